#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// Here and in every other platform header, a narrow text is GBK (code page 936).

namespace sumlark {

enum class WindowNumber : std::uint32_t {};
enum class ControlNumber : std::uint32_t {};

enum class Property {
    BoxText = 8,
    AppVisible = 14,
    TickState = 18,
    SelectionFontSize = 27,
};

using PropertyValue = std::variant<std::int32_t, std::string>;

// What an invisible control holds when its work is done above the toolkit.
// It is destroyed with its control.
class Unit {
public:
    virtual ~Unit() = default;
    virtual void WriteProperty(Property property, const PropertyValue& value) = 0;
};

// Addressing a control that doesn't exist, or a property that it lacks, is a fatal error.
PropertyValue ReadControlProperty(WindowNumber window, ControlNumber control, Property property);

// A write raises no event.
void WriteControlProperty(WindowNumber window, ControlNumber control, Property property,
                          const PropertyValue& value);

// An index outside the bar's panes changes nothing.
void SetStatusPaneText(WindowNumber window, ControlNumber statusBar, std::int32_t paneIndex,
                       std::string_view text);

Unit& FindUnit(WindowNumber window, ControlNumber control);

// Task-modal, without an owner, with one OK button. Returns when the user has closed it.
void ShowMessageBox(std::string_view message, std::string_view title);

} // namespace sumlark
