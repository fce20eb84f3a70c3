#include "tests/unit/fake_platform.h"

#include "app/main_window.h"
#include "common/program_state.h"
#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/runtime.h"

#include <sstream>

namespace sumlark {

using fake::machine;

struct AutomationObject {
    std::string type;
    std::string instance;
    std::multiset<std::string>::iterator entry;
};

namespace {

ComObject MakeObject(const std::string& type, const std::string& instance) {
    const auto entry = machine.liveObjects.insert(type + instance);
    return {new AutomationObject{type, instance, entry}, [](const AutomationObject* object) {
                machine.liveObjects.erase(object->entry);
                machine.journal.push_back("Release " + object->type + object->instance);
                delete object;
            }};
}

std::string Narrow(std::wstring_view ascii) {
    return {ascii.begin(), ascii.end()};
}

std::string Show(const AutomationValue& value) {
    std::ostringstream text;
    text << std::boolalpha << std::showpoint;
    text.precision(3);
    std::visit(
        [&]<class Type>(Type held) {
            if constexpr (std::is_same_v<Type, std::wstring_view>) {
                text << Narrow(held);
            } else {
                text << held;
            }
        },
        value);
    return text.str();
}

bool Offer(const std::string& call) {
    machine.journal.push_back(call);
    return machine.wordAccepts(call);
}

bool Offer(const ComObject& object, std::string_view name, const std::string& rest = "") {
    return object && Offer(object->type + '.' + std::string{name} + rest);
}

std::string AsText(Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

fake::Control& ControlOf(WindowNumber window, ControlNumber control) {
    EXPECT_EQ(window, machine.window->number);
    return machine.controls.at(control);
}

} // namespace

void fake::Reset() {
    programState = {};
    machine.controls.clear();
    machine = {};
}

void fake::Restart() {
    Reset();
    LoadWindow(mainWindowDefinition);
}

void fake::Click(ControlNumber control) {
    Control& clicked = machine.controls.at(control);
    if (const auto* box = std::get_if<CheckBox>(&clicked.definition->kind)) {
        clicked.tickState = 1 - clicked.tickState;
        box->onClicked();
    } else {
        std::get<SuperBtn>(clicked.definition->kind).onClicked();
    }
}

void fake::Choose(const Settings& settings) {
    const auto tick = [](ControlNumber box, bool on) { machine.controls.at(box).tickState = on; };
    for (const KindBox& kindBox : kindBoxes) {
        tick(kindBox.box, kindBox.kind == settings.kind);
    }
    tick(单选框1, settings.problemCount == 18);
    tick(单选框2, settings.problemCount == 24);
    tick(单选框3, settings.problemCount == 30);
    tick(单选框5, settings.decimalsOn);
    machine.controls.at(编辑框1).text = settings.rangeFrom;
    machine.controls.at(编辑框2).text = settings.rangeTo;
    machine.controls.at(编辑框3).text = settings.decimalPlaces;
}

void LoadWindow(const WindowDefinition& definition) {
    machine.window = &definition;
    for (const ControlDefinition& row : definition.controls) {
        fake::Control& control = machine.controls[row.number];
        control.definition = &row;
        control.text = row.caption;
        if (const auto* checkBox = std::get_if<CheckBox>(&row.kind)) {
            control.tickState = checkBox->ticked;
        } else if (const auto* radioBox = std::get_if<RadioBox>(&row.kind)) {
            control.tickState = radioBox->ticked;
        } else if (const auto* host = std::get_if<UnitHost>(&row.kind)) {
            control.unit = host->makeUnit();
        }
    }
    definition.onCreated();
}

void RunMessageLoop() {
    machine.user();
    machine.journal.emplace_back("Close");
    machine.window->onDestroying();
    machine.controls.clear();
}

PropertyValue ReadControlProperty(WindowNumber window, ControlNumber control, Property property) {
    machine.beforeRead(control);
    const fake::Control& read = ControlOf(window, control);
    return property == Property::BoxText ? PropertyValue{read.text} : read.tickState;
}

void WriteControlProperty(WindowNumber window, ControlNumber control, Property property,
                          const PropertyValue& value) {
    fake::Control& written = ControlOf(window, control);
    if (written.unit) {
        written.unit->WriteProperty(property, value);
    } else if (property == Property::BoxText) {
        written.text = std::get<std::string>(value);
    } else {
        written.tickState = std::get<std::int32_t>(value);
    }
}

void SetStatusPaneText(WindowNumber window, ControlNumber statusBar, std::int32_t paneIndex,
                       std::string_view text) {
    EXPECT_TRUE(std::holds_alternative<StatusBar>(ControlOf(window, statusBar).definition->kind));
    machine.panes[paneIndex] = text;
}

Unit& FindUnit(WindowNumber window, ControlNumber control) {
    return *ControlOf(window, control).unit;
}

void ShowMessageBox(std::string_view message, std::string_view title) {
    machine.journal.emplace_back("MessageBox");
    machine.messageBoxes.push_back(ConcatTexts(title, "|", message));
}

ComObject CreateServerObject(std::string_view programId) {
    if (!Offer(ConcatTexts("Create ", programId))) {
        return nullptr;
    }
    return MakeObject("Application", '#' + std::to_string(++machine.wordInstances));
}

bool CallObjectMethod(const ComObject& object, std::string_view name,
                      std::initializer_list<AutomationValue> arguments) {
    std::string list;
    for (const AutomationValue& argument : arguments) {
        list += (list.empty() ? "" : ",") + Show(argument);
    }
    const bool accepted = Offer(object, name, '(' + list + ')');
    if (accepted && name == "TypeText") {
        machine.typed.push_back(list);
    }
    return accepted;
}

ComObject GetObjectProperty(const ComObject& object, std::string_view name) {
    if (!Offer(object, name)) {
        return nullptr;
    }
    return MakeObject(name == "Parent" ? "Application" : std::string{name}, object->instance);
}

bool PutObjectProperty(const ComObject& object, std::string_view name, AutomationValue value) {
    return Offer(object, name, '=' + Show(value));
}

class BusyCallRetries::Filter {};

BusyCallRetries::BusyCallRetries(std::chrono::milliseconds budget) {
    machine.journal.push_back("Retries on(" + std::to_string(budget.count()) + ')');
}

BusyCallRetries::~BusyCallRetries() {
    machine.journal.emplace_back("Retries off");
}

std::uint32_t UptimeMs() {
    return machine.uptimeMs;
}

std::chrono::local_seconds LocalTime() {
    return machine.localTime;
}

void SleepMs(std::int32_t milliseconds) {
    machine.journal.push_back("Sleep(" + std::to_string(milliseconds) + ')');
}

bool WriteBytesToFile(const FilePath& path, Bytes bytes) {
    machine.journal.push_back("Write " + Narrow(path));
    if (machine.unwritable.contains(path)) {
        return false;
    }
    machine.files[path] = AsText(bytes);
    return true;
}

bool FileHoldsBytes(const FilePath& path, Bytes bytes) {
    return machine.files.contains(path) && machine.files[path] == AsText(bytes);
}

std::optional<FilePath> TemporaryFolder() {
    return machine.temporaryFolder;
}

// A resource holds its own name.
Bytes ResourceBytes(std::string_view name) {
    return std::as_bytes(std::span{name});
}

std::string ReadRegistryText(RegistryRoot root, std::string_view path,
                             std::string_view defaultText) {
    const bool isWord =
        root == RegistryRoot::LocalMachine &&
        path == R"(SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\Winword.exe\Path)";
    return isWord ? machine.wordFolder : std::string{defaultText};
}

bool RunProgram(std::string_view commandLine) {
    machine.journal.push_back(ConcatTexts("Run ", commandLine));
    return true;
}

void InitRuntime() {}

void RegisterExitRoutine(void (*routine)()) {
    machine.exitRoutine = routine;
}

} // namespace sumlark
