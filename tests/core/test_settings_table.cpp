#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/SettingsTable.h"

namespace {

std::vector<std::wstring> Names(std::span<const core::Setting* const> order) {
    std::vector<std::wstring> names;
    for (const core::Setting* setting : order) names.emplace_back(setting->Name);
    return names;
}

TEST(SettingsTable, LoadReadsInTheStoredOrder) {
    const std::vector<std::wstring> expected{
        L"Animated", L"AnimateSpeed", L"HintDelay", L"LnkDir",        L"FlatBtns", L"DescHint",
        L"HintBtn",  L"AutoStart",    L"AutoHide",  L"AutoHideDelay", L"BtnAlign", L"LeftBtn",
        L"HotKey",   L"AllMonitors",  L"NotOverFullScreen", L"RevealDelay", L"KeepUnderPointer"};
    EXPECT_EQ(Names(core::LoadOrder()), expected);
}

TEST(SettingsTable, SaveWritesAutoHideBeforeAutoStart) {
    const std::vector<std::wstring> expected{
        L"Animated", L"AnimateSpeed", L"HintDelay", L"LnkDir",        L"FlatBtns", L"DescHint",
        L"HintBtn",  L"AutoHide",     L"AutoStart", L"AutoHideDelay", L"BtnAlign", L"LeftBtn",
        L"HotKey",   L"AllMonitors",  L"NotOverFullScreen", L"RevealDelay", L"KeepUnderPointer"};
    EXPECT_EQ(Names(core::SaveOrder()), expected);
}

TEST(SettingsTable, ResetGivesEveryDefault) {
    core::TPanelSettings settings{true, false, true, true, false, false, 1, 2, 3, 4, 5, L"C:\\x", 6, false, false, 7, false};
    core::ResetSettings(settings);
    EXPECT_TRUE(settings.Animated);
    EXPECT_TRUE(settings.FlatBtns);
    EXPECT_FALSE(settings.HintBtn);
    EXPECT_FALSE(settings.DescHint);
    EXPECT_TRUE(settings.AutoStart);
    EXPECT_TRUE(settings.AutoHide);
    EXPECT_EQ(settings.AnimateSpeed, 8);
    EXPECT_EQ(settings.HintDelay, 100);
    EXPECT_EQ(settings.AutoHideDelay, 2000);
    EXPECT_EQ(settings.BtnAlign, 0);
    EXPECT_EQ(settings.LeftBtn, 0);
    EXPECT_EQ(settings.LnkDir, L"");
    EXPECT_EQ(settings.HotKey, 0x064C);  // Ctrl+Alt+L
    EXPECT_TRUE(settings.AllMonitors);
    EXPECT_TRUE(settings.NotOverFullScreen);
    EXPECT_EQ(settings.RevealDelay, 0);
    EXPECT_TRUE(settings.KeepUnderPointer);
}

TEST(SettingsTable, BtnAlignIsClampedToThePlacements) {
    // Values just outside the range 0 to 4 go to the nearer end: -1 gives 0 and 5 gives 4.
    const std::vector<std::pair<int32_t, int32_t>> cases{
        {INT_MIN, 0}, {-3, 0}, {-1, 0}, {0, 0}, {2, 2}, {4, 4}, {5, 4}, {7, 4}, {INT_MAX, 4}};
    for (const auto& [stored, loaded] : cases)
        EXPECT_EQ(core::ClampBtnAlign(stored), loaded) << stored;
}

TEST(AutoStartValue, IsThePathInDoubleQuotes) {
    EXPECT_EQ(core::RunValueFor(L"C:\\Program Files\\Lumio Panel\\tarvo.exe"),
              L"\"C:\\Program Files\\Lumio Panel\\tarvo.exe\"");
}

// Quotes come off only when they are both the first and the last of at least two characters. A
// lone quote therefore stays, a pair with nothing inside gives an empty path, doubled quotes lose
// the outer pair only, and a value with arguments after the closing quote is returned whole.
TEST(AutoStartValue, NamesThePathBareOrInOnePairOfQuotes) {
    const std::vector<std::pair<std::wstring, std::wstring>> cases{
        {L"C:\\P F\\tarvo.exe", L"C:\\P F\\tarvo.exe"},
        {L"\"C:\\P F\\tarvo.exe\"", L"C:\\P F\\tarvo.exe"},
        {L"\"C:\\P F\\tarvo.exe\" /min", L"\"C:\\P F\\tarvo.exe\" /min"},
        {L"\"C:\\P F\\tarvo.exe", L"\"C:\\P F\\tarvo.exe"},
        {L"C:\\P F\\tarvo.exe\"", L"C:\\P F\\tarvo.exe\""},
        {L"\"\"C:\\P F\\tarvo.exe\"\"", L"\"C:\\P F\\tarvo.exe\""},
        {L"\"", L"\""},
        {L"\"\"", L""},
        {L"", L""},
    };
    for (const auto& [value, path] : cases)
        EXPECT_EQ(core::RunValuePath(value), path) << testing::PrintToString(value);
}

}  // namespace
