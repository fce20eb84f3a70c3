#include "generator/settings_checks.h"

#include "common/controls.h"
#include "common/number.h"
#include "common/problem_kind.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sumlark {
namespace {

double DecimalPlaces() {
    return ToNumber(ReadBoxText(编辑框3));
}

bool NoKindTicked() {
    return std::ranges::all_of(
        kindBoxes, [](const KindBox& kindBox) { return ReadTickState(kindBox.box) == 0; });
}

bool PlacesMissing() {
    return IsTicked(单选框5) && ReadBoxText(编辑框3).empty();
}

// This check and the next hold even when no decimals are wanted.
bool PlacesOutOfRange() {
    return IsGreater(DecimalPlaces(), 5) || !IsGreater(std::abs(DecimalPlaces()), 0);
}

bool PlacesTooManyForSheet30() {
    return IsTicked(单选框3) && IsGreater(DecimalPlaces(), 3);
}

template <ProblemKind kind>
bool DecimalsWith() {
    return IsTicked(BoxOf(kind).box) && IsTicked(单选框5);
}

struct SettingsCheck {
    bool (*fails)();
    GbkView message;
    GbkView title; // The first three end in a blank.
};

constexpr auto settingsChecks = std::to_array<SettingsCheck>({
    {NoKindTicked, "没有选择要生成的加、减、乘、除、分数、连续加减法题库！", "提示： "},
    {PlacesMissing, "没有输入生成 几位小数点！", "提示： "},
    {PlacesOutOfRange, "支持输入的小数点位数范围 1－－5位 之间！", "提示： "},
    {PlacesTooManyForSheet30, "30题的作业，小数点如果大于3位，将无法显示出来！", "提示："},
    {DecimalsWith<ProblemKind::ChainedAddition>, "连续加减法题型不支持小数点生成！", "提示："},
    {DecimalsWith<ProblemKind::ChainedAddSub>, "连续加减法题型不支持小数点生成！", "提示："},
    {DecimalsWith<ProblemKind::Fraction>, "分数题型不支持小数点生成！", "提示："},
    {DecimalsWith<ProblemKind::ReverseAddition>, "逆向题型不支持小数点生成！", "提示："},
    {DecimalsWith<ProblemKind::ReverseSubtraction>, "逆向题型不支持小数点生成！", "提示："},
});

} // namespace

bool ValidateSettings() {
    const auto failed = std::ranges::find_if(
        settingsChecks, [](const SettingsCheck& check) { return check.fails(); });
    if (failed == settingsChecks.end()) {
        return true;
    }
    ShowMessageBox(failed->message, failed->title);
    return false;
}

} // namespace sumlark
