/*
 * Lists the exercise kinds and ties each to its check box, caption and hint in one table. The
 * window, the click handler and ReadTickedKind all work from that table, so they agree on which
 * box stands for which kind.
 */
#pragma once

#include "common/controls.h"
#include "common/text.h"

#include <array>
#include <optional>

namespace sumlark {

// The values count up from 0 and serve as indexes into kindBoxes. A kind that is added or moved
// here needs the same change there, or BoxOf gives the wrong row.
enum class ProblemKind {
    Addition,
    Subtraction,
    Multiplication,
    Division,
    MixedAddSub,
    MixedMulDiv,
    MixedFourOps,
    ChainedAddition,
    ChainedAddSub,
    Fraction,
    ReverseAddition,
    ReverseSubtraction,
};

struct KindBox {
    ProblemKind kind;
    ControlNumber box;
    GbkView caption; // Names the kind in the sheet's title line too.
    GbkView kindHint;
};

// In the order of ProblemKind.
inline constexpr auto kindBoxes = std::to_array<KindBox>({
    {ProblemKind::Addition, 选择框1, "加法", "  选择加法题库"},
    {ProblemKind::Subtraction, 选择框2, "减法", "  选择减法题库"},
    {ProblemKind::Multiplication, 选择框3, "乘法", "  选择乘法题库"},
    {ProblemKind::Division, 选择框4, "除法", "  选择除法题库"},
    {ProblemKind::MixedAddSub, 选择框5, "加减混合", "  选择加减混合题库"},
    {ProblemKind::MixedMulDiv, 选择框6, "乘除混合", "  选择乘除混合题库"},
    {ProblemKind::MixedFourOps, 选择框7, "加减乘除混合", "  选择加减乘除混合题库"},
    {ProblemKind::ChainedAddition, 选择框8, "连续加法", "  选择加法连续运算题库"},
    {ProblemKind::ChainedAddSub, 选择框9, "连续加减法", "  选择加减法连续运算题库"},
    {ProblemKind::Fraction, 选择框10, "分数", "  选择分数题库"},
    {ProblemKind::ReverseAddition, 选择框11, "逆向加法", "  选择逆向加法题库"},
    {ProblemKind::ReverseSubtraction, 选择框12, "逆向减法", "  选择逆向减法题库"},
});

// MixedAddSub is 4 and gives the fifth row, with 选择框5. A kind without a row throws
// std::out_of_range, or stops the build in a constant expression.
constexpr const KindBox& BoxOf(ProblemKind kind) {
    return kindBoxes.at(static_cast<std::size_t>(kind));
}

// The kind of the first ticked box.
std::optional<ProblemKind> ReadTickedKind();

} // namespace sumlark
