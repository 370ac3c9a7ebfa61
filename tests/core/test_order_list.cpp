/*
 * Checks the round trip between the panel's entries and an editable list of lines. Entries sorted
 * by position become lines, and an edited list of lines gives each shortcut and separator its new
 * position. The text comparison is passed in, so the tests supply their own.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>

#include "core/OrderList.h"
#include "core/Separator.h"

namespace {

using core::ListedEntry;
const std::wstring kSep = core::kSeparatorMarker;

// Stands in for the user locale's comparison; Cyrillic letters fold in a UTF-8 locale.
bool SameTextIgnoringCase(const std::wstring& a, const std::wstring& b) {
    // The static makes the locale call happen once, on the first comparison; it changes the locale
    // of the whole process.
    static const bool localeSet = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    (void)localeSet;
    // Equal lengths are required first, since the loop indexes both strings by the size of a.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    return true;
}

TEST(OrderList, LineIsTheFileNameWithoutItsLastExtension) {
    // A colon ends the folder part just as a backslash does, and a dot inside a folder's name does
    // not count as the start of an extension.
    const struct {
        const wchar_t* file;
        const wchar_t* line;
    } cases[] = {
        {L"C:\\Links\\Editor.lnk", L"Editor"},
        {L"C:\\Links\\My.App.lnk", L"My.App"},
        {L"C:\\Links\\Plain", L"Plain"},
        {L"D:Odd.lnk", L"Odd"},
        {L"C:\\Dotted.dir\\Tool.lnk", L"Tool"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::LineForFile(c.file), c.line) << c.file;
}

TEST(OrderList, ListsTheEntriesInPanelOrderAsFarAsTheSequenceGoes) {
    // The entries are out of order on purpose: the third field, not the place in the vector,
    // decides the line.
    const std::vector<ListedEntry> entries = {
        {L"C:\\b.exe", L"C:\\L\\B.lnk", 3},
        {L"C:\\a.exe", L"C:\\L\\A.lnk", 1},
        {kSep, L"", 2},
    };
    EXPECT_EQ(core::OrderLines(entries), (std::vector<std::wstring>{L"A", kSep, L"B"}));

    // A gap, a repeat or an unplaced entry ends or skips the listing.
    const std::vector<ListedEntry> broken = {
        {L"x", L"C:\\L\\A.lnk", 1}, {L"y", L"C:\\L\\B.lnk", 3}, {L"z", L"C:\\L\\C.lnk", 0}};
    // Position 2 is missing, so the listing stops after A and never reaches the entry at 3; the
    // one at 0 is unplaced.
    EXPECT_EQ(core::OrderLines(broken), (std::vector<std::wstring>{L"A"}));
    EXPECT_TRUE(core::OrderLines({}).empty());
}

TEST(OrderList, TheLinesGiveTheirPositionsAndTheOrderIsExactlyTheList) {
    const std::vector<std::wstring> files = {L"C:\\L\\A.lnk", L"C:\\L\\B.lnk", L"C:\\L\\EDITOR.LNK"};
    // The orders follow the files, not the lines: for the lines B, A, Editor, file A gets 2, B
    // gets 1 and EDITOR gets 3. In the last row "Gone" matches no file yet still uses up position
    // 2, so Editor gets 3 and the unnamed A comes last with 4.
    const struct {
        const char* what;
        std::vector<std::wstring> lines;
        std::vector<int32_t> orders;
        std::vector<int32_t> separators;
    } cases[] = {
        {"unchanged", {L"A", kSep, L"B", L"Editor"}, {1, 3, 4}, {2}},
        {"B moved above A", {L"B", L"A", L"Editor"}, {2, 1, 3}, {}},
        {"separator moved to the top", {kSep, L"A", L"B", L"Editor"}, {2, 3, 4}, {1}},
        {"separator moved to the end", {L"A", L"B", L"Editor", kSep}, {1, 2, 3}, {4}},
        {"two separators swapped with shortcuts", {kSep, L"Editor", kSep, L"A", L"B"}, {4, 5, 2}, {1, 3}},
        {"marker in other case is a separator", {L"<разделитель>", L"A", L"B", L"Editor"}, {2, 3, 4}, {1}},
        {"a shortcut no line names comes last", {L"B", L"Gone", L"Editor"}, {4, 1, 3}, {}},
    };
    for (const auto& c : cases) {
        const core::AppliedOrder applied = core::ApplyOrderLines(c.lines, files, SameTextIgnoringCase);
        EXPECT_EQ(applied.ShortcutOrders, c.orders) << c.what;
        EXPECT_EQ(applied.SeparatorPositions, c.separators) << c.what;
    }
}

}  // namespace
