#pragma once

#include "platform/controls.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace sumlark {

using EventHandler = void (*)();

struct Place {
    int left;
    int top;
    int width;
    int height;
};

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};

// The settings of each kind of control. EditBox, CheckBox, RadioBox and SuperBtn are tab stops;
// Timer and UnitHost are never shown.

struct GroupBox {};

struct Label {};

struct EditBox {
    Colour textColour = black;
    Colour backgroundColour = white;
    bool centred = false;
    std::optional<std::size_t> maxBytes{};
    bool digitsOnly = false; // Of typed characters, only digits and the minus sign are entered.
};

struct CheckBox {
    bool ticked = false;
    EventHandler onClicked = nullptr;
};

struct RadioBox {
    bool ticked = false;
};

struct SuperBtn {
    std::string_view fontFace;
    int fontPixels;
    bool bold;
    std::string_view tooltip;
    EventHandler onClicked;
};

struct HyperLinker {
    std::string_view address;
    Colour normalColour;
    Colour visitedColour;
    Colour hoveredColour;
};

struct StatusPane {
    int width;
    std::string_view text{};
};

struct StatusBar {
    std::span<const StatusPane> panes;
};

struct PicBox {
    std::string_view jpegResource;
};

struct Timer {
    std::uint32_t intervalMs;
    EventHandler onTick;
};

struct UnitHost {
    std::unique_ptr<Unit> (*makeUnit)();
};

using ControlKind = std::variant<GroupBox, Label, EditBox, CheckBox, RadioBox, SuperBtn,
                                 HyperLinker, StatusBar, PicBox, Timer, UnitHost>;

struct ControlDefinition {
    ControlNumber number;
    std::optional<ControlNumber> parent{}; // A group box; without one, the window itself.
    Place place;                           // In the parent's client area.
    std::string_view caption{};
    ControlKind kind;
};

// A fixed-size window, centred on the primary screen, that a plain Escape closes.
struct WindowDefinition {
    WindowNumber number;
    std::string_view title;
    int width; // With the frame, as is the height.
    int height;
    std::string_view iconResource;
    std::size_t iconImage; // The image, counted from 1, that both window icons are made from.

    // From the top of the stack down. Creation and the Tab key run the other way.
    std::span<const ControlDefinition> controls;

    EventHandler onCreated = nullptr;    // All controls exist; the window is still hidden.
    EventHandler onDestroying = nullptr; // All controls still exist.
};

// Builds and shows the program's one window. The definition must outlive it.
void LoadWindow(const WindowDefinition& definition);

// Returns when the window is gone. A request to close it waits for the running handler to return.
void RunMessageLoop();

} // namespace sumlark
