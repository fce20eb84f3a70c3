#include "wordsheet/word_units.h"

#include "common/controls.h"

namespace sumlark {
namespace {

struct WordApp final : Unit {
    ComObject application;
    bool shown = false;

    void WriteProperty(Property property, const PropertyValue& value) override {
        if (property == Property::AppVisible) {
            const bool visible = std::get<std::int32_t>(value) != 0;
            shown = PutObjectProperty(application, "Visible", visible) && visible;
        }
    }
};

struct WordDocuments final : Unit {
    ComObject collection;
    ComObject document;
    ComObject selection;
    ComObject font;

    const ComObject& Selection() {
        if (!selection) {
            selection = GetObjectProperty(GetObjectProperty(collection, "Parent"), "Selection");
        }
        return selection;
    }

    const ComObject& Font() {
        if (!font) {
            font = GetObjectProperty(Selection(), "Font");
        }
        return font;
    }

    void WriteProperty(Property property, const PropertyValue& value) override {
        if (property == Property::SelectionFontSize) {
            PutObjectProperty(Font(), "Size", static_cast<float>(std::get<std::int32_t>(value)));
        }
    }
};

template <class Kind>
Kind& UnitOf(ControlNumber control) {
    return dynamic_cast<Kind&>(FindUnit(MainWindow, control));
}

void MoveSelection(ControlNumber documents, std::string_view method, std::int32_t unit,
                   std::int32_t count, std::int32_t extend) {
    CallObjectMethod(UnitOf<WordDocuments>(documents).Selection(), method, {unit, count, extend});
}

} // namespace

std::unique_ptr<Unit> MakeWordApp() {
    return std::make_unique<WordApp>();
}

std::unique_ptr<Unit> MakeWordDocuments() {
    return std::make_unique<WordDocuments>();
}

void StartWord(ControlNumber app) {
    ComObject& application = UnitOf<WordApp>(app).application;
    ReleaseObject(application);
    application = CreateServerObject("Word.Application");
}

bool WasWordShown(ControlNumber app) {
    return UnitOf<WordApp>(app).shown;
}

void AttachDocuments(ControlNumber documents, ControlNumber app) {
    ReleaseWordObjects(documents);
    UnitOf<WordDocuments>(documents).collection =
        GetObjectProperty(UnitOf<WordApp>(app).application, "Documents");
}

ComObject GetDocumentCollection(ControlNumber documents) {
    return UnitOf<WordDocuments>(documents).collection;
}

void MoveSelectionUp(ControlNumber documents, WdUnits unit, int count, WdMovementType extend) {
    MoveSelection(documents, "MoveUp", unit, count, extend);
}

void MoveSelectionDown(ControlNumber documents, WdUnits unit, int count, WdMovementType extend) {
    MoveSelection(documents, "MoveDown", unit, count, extend);
}

void MoveSelectionRight(ControlNumber documents, WdUnits unit, int count, WdMovementType extend) {
    MoveSelection(documents, "MoveRight", unit, count, extend);
}

bool TypeIntoSelection(ControlNumber documents, GbkView text) {
    return CallObjectMethod(UnitOf<WordDocuments>(documents).Selection(), "TypeText", {text});
}

void ReleaseWordObjects(ControlNumber documents) {
    auto& unit = UnitOf<WordDocuments>(documents);
    ReleaseObject(unit.document);
    ReleaseObject(unit.collection);
    ReleaseObject(unit.font);
    ReleaseObject(unit.selection);
}

void CloseDocument(ControlNumber documents) {
    CallObjectMethod(UnitOf<WordDocuments>(documents).document, "Close");
}

} // namespace sumlark
