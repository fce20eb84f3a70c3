#include "wordsheet/sheet_opening.h"

#include "common/controls.h"
#include "common/program_state.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "wordsheet/word_units.h"

#include <utility>

namespace sumlark {
namespace {

constexpr GbkView wordFolderValue =
    R"(SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\Winword.exe\Path)";
constexpr GbkView failureTitle = "无法打开表格：";

void ShowWord() {
    WriteControlProperty(MainWindow, Word程序, Property::AppVisible, 1);
}

// A Word that did start is shown, or it would run on where the user can't close it.
void AbandonSheet(GbkView message) {
    ShowWord();
    ReleaseWordObjects(Word文档集);
    ShowMessageBox(message, failureTitle);
    // A Word that was too busy for even that has had time to recover while the user was reading.
    if (!WasWordShown(Word程序)) {
        ShowWord();
    }
}

// An earlier Word may still hold the file, which is as good as a new one if its bytes are right.
bool EnsureFile(const FilePath& path, Bytes bytes) {
    return WriteBytesToFile(path, bytes) || FileHoldsBytes(path, bytes);
}

// Ordinary users can't write to the fixed path, so their temporary folder stands in for it.
std::optional<FilePath> PlaceTemplate(const SheetLayout& layout) {
    const Bytes bytes = ResourceBytes(layout.sheetTemplate);
    FilePath path{layout.templatePath};
    if (EnsureFile(path, bytes)) {
        return path;
    }
    if (const std::optional<FilePath> folder = TemporaryFolder()) {
        path = *folder + path.substr(path.rfind(L'\\') + 1);
        if (EnsureFile(path, bytes)) {
            return path;
        }
    }
    return std::nullopt;
}

} // namespace

bool DetectWord() {
    WriteControlProperty(MainWindow, 编辑框19, Property::BoxText,
                         ReadRegistryText(RegistryRoot::LocalMachine, wordFolderValue));
    if (FindText(ReadBoxText(编辑框19), "ffice", 1, LetterCase::Folded) == notFound) {
        ShowMessageBox("电 脑 没 有 安 装 WORD 软 件.", failureTitle);
        return false;
    }
    return true;
}

bool ConnectWord() {
    StartWord(Word程序);
    AttachDocuments(Word文档集, Word程序);
    ComObject collection = GetDocumentCollection(Word文档集);
    ReleaseObject(programState.documentCollection);
    programState.documentCollection = std::move(collection);

    if (!programState.documentCollection) {
        AbandonSheet("无法启动 WORD 软件，请检查 WORD 是否安装正确。");
        return false;
    }
    return true;
}

bool OpenSheetDocument(const SheetLayout& layout) {
    const std::optional<FilePath> path = PlaceTemplate(layout);
    if (!path) {
        AbandonSheet("无法写入作业模板文件。");
        return false;
    }
    if (!CallObjectMethod(programState.documentCollection, "add", {*path})) {
        AbandonSheet("WORD 无法新建作业文档。");
        return false;
    }
    ShowWord();
    MoveSelectionUp(Word文档集, wdScreen, 1, wdMove);
    MoveSelectionDown(Word文档集, wdParagraph, 2, wdMove);
    return true;
}

} // namespace sumlark
