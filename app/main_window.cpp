/*
 * Describes the main window as constant data: a table gives each control its number, parent,
 * place, caption and settings, and the window definition gathers the table with the creation and
 * destruction handlers. Behaviour hangs on callbacks in the table: the kind boxes lead to
 * OnKindBoxClicked, the button to GenerateSheet and the timer to OnClockTick.
 */
#include "app/main_window.h"

#include "app/handlers.h"
#include "app/maker.h"
#include "common/controls.h"
#include "common/problem_kind.h"
#include "generator/generate_sheet.h"
#include "wordsheet/word_units.h"

#include <array>

namespace sumlark {
namespace {

using enum ProblemKind;

// The kind is a template parameter so that the click handler can name it without a capture. Number
// and caption come from kindBoxes, and Addition alone starts ticked.
template <ProblemKind kind>
constexpr ControlDefinition KindCheckBox(Place place) {
    return {
        .number = BoxOf(kind).box,
        .parent = 分组框1,
        .place = place,
        .caption = BoxOf(kind).caption,
        .kind = CheckBox{.ticked = kind == Addition, .onClicked = [] { OnKindBoxClicked(kind); }},
    };
}

// Sets neither maxBytes nor digitsOnly, so RangeBound has to cope with whatever text it reads from
// these boxes.
constexpr EditBox rangeBox{.textColour = white, .backgroundColour = black, .centred = true};

// Narrows the entry to one digit. An empty box and the digits 0 and 6 to 9 remain possible, and
// suffixBounds has no row for them.
constexpr EditBox placesBox{
    .textColour = white,
    .backgroundColour = black,
    .centred = true,
    .maxBytes = 1,
    .digitsOnly = true,
};

constexpr SuperBtn generateButton{
    .fontFace = "宋体",
    .fontPixels = 16,
    .bold = true,
    .tooltip = "汇聚全国各大院校百万数学题库，随机抽取，生成每篇作业题目皆不相同！",
    .onClicked = GenerateSheet,
};

// OnMainWindowDestroying opens this same address.
constexpr HyperLinker makerLink{
    .address = makerWebAddress,
    .normalColour = {0, 0, 255},
    .visitedColour = {128, 0, 0},
    .hoveredColour = {49, 106, 197},
};

// The order matters: handlers.cpp writes the time to pane 0 and the kind's hint to pane 1. The
// text given here stays until the first kind box is ticked.
constexpr auto statusPanes = std::to_array<StatusPane>({
    {.width = 188},
    {.width = 170, .text = " 不要让童年太累..."},
});

// The edit boxes lie over the blanks in these captions.
constexpr GbkView rangeCaption = "生成范围从：               到            ";
// 编辑框3 covers 39 to 61 across its group, inside this radio box's 8 to 112, so a changed caption or
// place must keep the blanks under it.
constexpr GbkView decimalsCaption = "加    位小数点";

// Marks a control that sits directly on the window. Places count from the parent's corner: 编辑框3 at
// 39, 35 fits the 114 by 59 of 分组框3.
constexpr std::nullopt_t onWindow = std::nullopt;

// clang-format off
constexpr auto controls = std::to_array<ControlDefinition>({
    // number     parent     left  top width height caption         kind
    KindCheckBox<ReverseSubtraction>({62, 80, 69, 24}),
    KindCheckBox<ReverseAddition>({62, 52, 69, 24}),
    KindCheckBox<Fraction>({338, 52, 48, 24}),
    {编辑框3,     分组框3,  { 39,  35,  22,  20}, "2",              placesBox},
    {分组框3,     onWindow, {437, 204, 114,  59}, "小数点选择：",   GroupBox{}},
    {单选框4,     分组框3,  {  8,  17,  84,  17}, "不加小数点",     RadioBox{.ticked = true}},
    {单选框5,     分组框3,  {  8,  37, 104,  17}, decimalsCaption,  RadioBox{}},
    {单选框1,     分组框2,  {  8,  17,  48,  17}, "18题",           RadioBox{.ticked = true}},
    {单选框2,     分组框2,  { 63,  17,  48,  17}, "24题",           RadioBox{}},
    {单选框3,     分组框2,  {  8,  37,  48,  17}, "30题",           RadioBox{}},
    {分组框2,     分组框1,  {  2, 116, 114,  59}, "生成题数：",     GroupBox{}},
    KindCheckBox<ChainedAddSub>({143, 75, 82, 32}),
    KindCheckBox<ChainedAddition>({143, 52, 74, 24}),
    KindCheckBox<MixedAddSub>({393, 52, 48, 24}),
    KindCheckBox<MixedMulDiv>({449, 52, 48, 24}),
    KindCheckBox<MixedFourOps>({505, 44, 44, 39}),
    {超级链接框1, onWindow, {406, 268, 136,  17}, makerLinkCaption, makerLink},
    {时钟1,       分组框1,  {432,   8,  26,  26}, "",               Timer{1000, OnClockTick}},
    {编辑框19,    分组框1,  {552,  24,  80,  20}, "",               EditBox{}},
    {Word程序,    onWindow, { 40,   8,  32,  32}, "",               UnitHost{MakeWordApp}},
    {Word文档集,  onWindow, {  8,   8,  32,  32}, "",               UnitHost{MakeWordDocuments}},
    {超级按钮1,   分组框1,  {162, 116, 228,  54}, "生 成 题 库",    generateButton},
    KindCheckBox<Division>({282, 52, 48, 24}),
    KindCheckBox<Multiplication>({226, 52, 48, 24}),
    KindCheckBox<Subtraction>({6, 80, 48, 24}),
    KindCheckBox<Addition>({6, 52, 48, 24}),
    {编辑框2,     分组框1,  {327,  17,  80,  20}, "100",            rangeBox},
    {编辑框1,     分组框1,  {218,  17,  80,  20}, "1",              rangeBox},
    {标签1,       分组框1,  {145,  15, 256,  24}, rangeCaption,     Label{}},
    {状态条1,     onWindow, {  0, 266, 392,  20}, "",               StatusBar{statusPanes}},
    {图片框1,     onWindow, {-13,  -7, 566, 100}, "",               PicBox{"BANNER"}},
    {分组框1,     onWindow, {  0,  88, 553, 178}, "",               GroupBox{}},
});
// clang-format on

} // namespace

// The extern declaration in main_window.h gives this constant external linkage. Without that
// include, constexpr would keep it local to this source and ProgramEntry could not link to it.
constexpr WindowDefinition mainWindowDefinition{
    .number = MainWindow,
    .title = "Marenvo系列软件之 --- Sumlark V1.7",
    .width = 557,
    .height = 317,
    .iconResource = "PROGRAM",
    .iconImage = 8,
    .controls = controls,
    .onCreated = OnMainWindowCreated,
    .onDestroying = OnMainWindowDestroying,
};

} // namespace sumlark
