/*
 * Checks the name a dropped file or folder gets as a shortcut, and the numbering used when that
 * name is taken.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/DroppedName.h"

namespace {

TEST(DroppedName, TheShortcutsNameComesFromTheLastPartAndStaysInsideTheFolder) {
    // Only a file loses its extension, and a leading dot does not start one, so ".hidden" stays
    // whole. Trailing dots and blanks go, and a drive root keeps just its letter.
    const struct {
        const wchar_t* path;
        bool folder;
        const wchar_t* base;
    } cases[] = {
        {L"C:\\Tools\\Editor.exe", false, L"Editor"},
        {L"C:\\Links\\Editor.LNK", false, L"Editor"},
        {L"C:\\Docs\\my.report.txt", false, L"my.report"},
        {L"C:\\Docs\\Projects.2024", true, L"Projects.2024"},  // a folder keeps its dots
        {L"C:\\Docs\\Projects\\", true, L"Projects"},
        {L"D:\\", true, L"D"},
        {L"\\\\server\\share\\Дом.txt", false, L"Дом"},
        {L"C:\\x\\..", true, L""},   // no name to be had
        {L"C:\\x\\.hidden", false, L".hidden"},
        {L"C:\\x\\odd name. ", false, L"odd name"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::ShortcutBaseName(c.path, c.folder), c.base) << testing::PrintToString(std::wstring(c.path));
    EXPECT_TRUE(core::IsShortcutFile(L"C:\\a\\B.Lnk"));
    // Without a dot, "lnk" is the whole name and no extension.
    EXPECT_FALSE(core::IsShortcutFile(L"C:\\a\\lnk"));
}

TEST(DroppedName, ANameThatIsTakenGetsTheFirstFreeNumber) {
    std::set<std::wstring> taken;
    // The set is captured by reference, so the assignment below changes what the same predicate
    // answers.
    const auto isTaken = [&](const std::wstring& name) { return taken.count(name) > 0; };
    EXPECT_EQ(core::FreeShortcutName(L"Editor", isTaken), L"Editor.lnk");
    taken = {L"Editor.lnk", L"Editor (2).lnk", L"Editor (4).lnk"};
    // Numbers start at 2, and the gap at 3 is used although 4 is taken.
    EXPECT_EQ(core::FreeShortcutName(L"Editor", isTaken), L"Editor (3).lnk");
}

}  // namespace
