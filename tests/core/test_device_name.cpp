#include <gtest/gtest.h>

#include "core/DeviceName.h"

namespace {

TEST(DeviceName, NamesThatTheSystemMapsToADeviceWhereverTheyStand) {
    const struct {
        const wchar_t* path;
        bool device;
    } cases[] = {
        {L"C:\\Links\\AUX.lnk", true},
        {L"C:\\Links\\COM1.lnk", true},
        {L"C:\\Links\\con.lnk", true},
        {L"C:\\Links\\Prn.lnk", true},
        {L"C:\\Links\\nul.txt.lnk", true},  // the name ends at the first dot
        {L"C:\\Links\\LPT9.lnk", true},
        {L"C:\\Links\\COM\u00B2.lnk", true},  // a superscript digit counts as one
        {L"C:\\Links\\AUX .lnk", true},       // spaces before the extension
        {L"C:\\Links\\AUX.lnk. . ", true},    // trailing dots and spaces go
        {L"C:\\Links\\AUX", true},
        {L"C:\\Links\\AUX:stream", true},
        {L"Links/COM3.lnk", true},
        {L"COM4", true},
        {L"C:\\Links\\COM0.lnk", false},
        {L"C:\\Links\\COM10.lnk", false},
        {L"C:\\Links\\LPT.lnk", false},
        {L"C:\\Links\\AUXILIARY.lnk", false},
        {L"C:\\Links\\CONSOLE.lnk", false},
        {L"C:\\Links\\ AUX.lnk", false},  // a leading space is part of the name
        {L"C:\\Links\\Editor.lnk", false},
        {L"C:\\AUX\\Editor.lnk", false},  // only the last component counts
        {L"C:\\Links\\", false},
        {L"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(core::NamesDevice(c.path), c.device) << testing::PrintToString(std::wstring(c.path));
}

}  // namespace
