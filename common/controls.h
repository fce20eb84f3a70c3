/*
 * Numbers the main window and its controls and reads their properties by number. The table in
 * main_window.cpp creates each control under its constant, and the handlers and the generator
 * reach it through the same one. The read helpers fill in MainWindow themselves, so they serve
 * that window's controls only.
 */
#pragma once

#include "common/text.h"
#include "platform/controls.h"

#include <cstdint>

namespace sumlark {

inline constexpr WindowNumber MainWindow{1375797249};

// The exercise kinds.
inline constexpr ControlNumber 选择框1{369164300};
inline constexpr ControlNumber 选择框2{369164301};
inline constexpr ControlNumber 选择框3{369164302};
inline constexpr ControlNumber 选择框4{369164303};
// The numbers jump here and again further down, so a box can't be found by counting up from the
// first. kindBoxes pairs each box with its kind.
inline constexpr ControlNumber 选择框5{369164606};
inline constexpr ControlNumber 选择框6{369164607};
inline constexpr ControlNumber 选择框7{369164608};
inline constexpr ControlNumber 选择框8{369164930};
inline constexpr ControlNumber 选择框9{369164931};
inline constexpr ControlNumber 选择框10{369165968};
inline constexpr ControlNumber 选择框11{369166579};
inline constexpr ControlNumber 选择框12{369166580};

inline constexpr ControlNumber 单选框1{369165339}; // 18 problems
inline constexpr ControlNumber 单选框2{369165340}; // 24 problems
inline constexpr ControlNumber 单选框3{369165341}; // 30 problems
inline constexpr ControlNumber 单选框4{369165604}; // whole numbers
inline constexpr ControlNumber 单选框5{369165606}; // decimalsOn

inline constexpr ControlNumber 编辑框1{369164294};  // rangeFrom
inline constexpr ControlNumber 编辑框2{369164295};  // rangeTo
inline constexpr ControlNumber 编辑框3{369165607};  // decimalPlaces
inline constexpr ControlNumber 编辑框19{369164335}; // Word's folder, out of sight

inline constexpr ControlNumber 分组框1{369164291}; // everything below the banner
inline constexpr ControlNumber 分组框2{369165338}; // the sheet sizes
inline constexpr ControlNumber 分组框3{369165603}; // the decimals

inline constexpr ControlNumber 图片框1{369164290};
inline constexpr ControlNumber 标签1{369164293};
inline constexpr ControlNumber 超级按钮1{369164304};
inline constexpr ControlNumber 超级链接框1{369164579};
inline constexpr ControlNumber 状态条1{369164292};
inline constexpr ControlNumber 时钟1{369164577};
inline constexpr ControlNumber Word程序{369164333};
// WriteProblems sets the font size and types the problems through this control.
inline constexpr ControlNumber Word文档集{369164334};

// std::get throws std::bad_variant_access if the property comes back as another type, so this is
// for controls whose tick state is a 32-bit integer.
inline std::int32_t ReadTickState(ControlNumber box) {
    return std::get<std::int32_t>(ReadControlProperty(MainWindow, box, Property::TickState));
}

// Exactly 1 counts as ticked, and every other value as unticked.
inline bool IsTicked(ControlNumber box) {
    return ReadTickState(box) == 1;
}

inline GbkText ReadBoxText(ControlNumber box) {
    return std::get<GbkText>(ReadControlProperty(MainWindow, box, Property::BoxText));
}

} // namespace sumlark
