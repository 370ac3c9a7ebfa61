/*
 * Checks the length limit for ordinary paths and the conversion to the extended-length form and
 * back.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LongPath.h"

namespace {

TEST(LongPath, BeyondMaxPathWhenTheTerminatingZeroNoLongerFits) {
    // MAX_PATH is 260 and counts the terminating zero, so 259 characters are the most that fit.
    EXPECT_FALSE(core::BeyondMaxPath(std::wstring(259, L'a')));
    EXPECT_TRUE(core::BeyondMaxPath(std::wstring(260, L'a')));
}

TEST(LongPath, ExtendedLengthFormAndBack) {
    // A path that already has the prefix comes back unchanged, so converting twice does no harm.
    const struct {
        const wchar_t* path;
        const wchar_t* extended;
    } cases[] = {
        {L"C:\\Links\\A.lnk", L"\\\\?\\C:\\Links\\A.lnk"},
        {L"\\\\server\\share\\A.lnk", L"\\\\?\\UNC\\server\\share\\A.lnk"},
        {L"\\\\?\\C:\\Links", L"\\\\?\\C:\\Links"},
        {L"\\\\?\\UNC\\server\\share", L"\\\\?\\UNC\\server\\share"},
        // Relative and device paths have no extended form of their own.
        {L"Links\\A.lnk", L"Links\\A.lnk"},
        {L"C:Links", L"C:Links"},
        {L"\\\\.\\pipe\\x", L"\\\\.\\pipe\\x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::ExtendedLengthPath(c.path), c.extended) << testing::PrintToString(std::wstring(c.path));
    // For a share, the prefix and "UNC" give way to the two leading backslashes; a plain prefix is
    // simply cut off.
    EXPECT_EQ(core::WithoutExtendedPrefix(L"\\\\?\\UNC\\server\\share\\A.lnk"), L"\\\\server\\share\\A.lnk");
    EXPECT_EQ(core::WithoutExtendedPrefix(L"\\\\?\\C:\\LONG~1\\A.lnk"), L"C:\\LONG~1\\A.lnk");
    EXPECT_EQ(core::WithoutExtendedPrefix(L"C:\\Links"), L"C:\\Links");
}

}  // namespace
