// The shortcut catalog against real shortcut files and the real registry.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "WinTestSupport.h"
#include "framework/Shell.h"
#include "tests/tools/GuiObjects.h"
#include "framework/Exception.h"

namespace {

// Builds the panel from shortcut files, icons and registry values that the cases write themselves,
// then checks the entries, buttons, message boxes and system object counts that result. Settings
// and the stored order are written before StartPanel, because it runs the first build;
// BuildButtons repeats a build, and PreviewButtons builds from a given folder. Where a build is
// expected to show a message box, a watcher on its own thread must already be running to answer
// it.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

const std::wstring kNotepad = L"C:\\windows\\system32\\notepad.exe";

// Works on its own copy. It lets a case store a target in other letter case than the shortcut has,
// to show that the two still match.
std::wstring Upper(std::wstring s) {
    CharUpperBuffW(s.data(), static_cast<DWORD>(s.size()));
    return s;
}

using testfiles::CountGuiObjects;
using testfiles::GuiObjects;

// Keeps the sequence of the entries, so a comparison checks the list's own order as well as the
// numbers.
std::vector<int32_t> Orders(const std::vector<TBtndata>& list) {
    std::vector<int32_t> orders;
    for (const TBtndata& entry : list) orders.push_back(entry.Order);
    return orders;
}

TEST_F(CatalogTest, ReadsEveryListedFileIntoAnEntry) {
    const std::wstring red = WriteIcon(L"red.ico", kRed);
    const std::wstring green = WriteIcon(L"green.ico", kGreen);
    WriteShortcut(L"Paint.lnk", {.Target = kNotepad, .Arguments = L"-x", .Description = L"Рисует", .IconFile = red});
    WriteShortcut(L"Green.Icon.lnk", {.Target = green});  // no icon location: the target's icon
    WriteShortcut(L"Нет описания.lnk", {.Target = kNotepad});
    // A shell folder has no file path to give as a target, so the entry is expected to fall back
    // to the path of the shortcut itself, as the broken file and the directory do.
    WriteShortcut(L"Computer.lnk", {.TargetFolder = CSIDL_DRIVES});
    // Files that are no shortcut, listed among the others.
    WriteFile(L"Broken.lnk", "no shortcut");
    ASSERT_TRUE(CreateDirectoryW(In(L"Folder.lnk").c_str(), nullptr));
    StoreSetting(L"LnkDir", folder);
    StoreSetting(L"DescHint", 1);

    StartPanel();

    struct Expected {
        std::wstring name, target, description;
    };
    // Only the last extension is cut from the name: Green.Icon.lnk becomes Green.Icon. A
    // shortcut's own description follows the name after a line break; without one the name stands
    // alone.
    const Expected expected[] = {
        {L"Paint.lnk", kNotepad, L"Paint\r\nРисует"},
        {L"Green.Icon.lnk", green, L"Green.Icon"},
        {L"Нет описания.lnk", kNotepad, L"Нет описания"},
        {L"Computer.lnk", In(L"Computer.lnk"), L"Computer"},
        {L"Broken.lnk", In(L"Broken.lnk"), L"Broken"},
        {L"Folder.lnk", In(L"Folder.lnk"), L"Folder"},
    };
    ASSERT_EQ(form->BtnsPanel->Entries().size(), std::size(expected));
    for (const Expected& e : expected) {
        const TBtndata* entry = Entry(e.name);
        // Stops the case here, since the checks below go through the pointer.
        ASSERT_TRUE(entry) << testing::PrintToString(e.name);
        EXPECT_EQ(entry->Target, e.target) << testing::PrintToString(e.name);
        EXPECT_EQ(entry->Description, e.description) << testing::PrintToString(e.name);
        EXPECT_EQ(entry->LastClick, 0u);
    }
    // The target is Notepad, so red at this point shows that the icon location is preferred to the
    // target's icon.
    EXPECT_EQ(IconPixel(IconOf(*Entry(L"Paint.lnk")).get(), 8, 8), kRed) << "from the icon location";
    EXPECT_EQ(IconPixel(IconOf(*Entry(L"Paint.lnk")).get(), 1, 1), kWhite) << "its clear corner";
    EXPECT_EQ(IconPixel(IconOf(*Entry(L"Green.Icon.lnk")).get(), 8, 8), kGreen) << "from the target";
    EXPECT_TRUE(Entry(L"Нет описания.lnk")->Icon) << "the target program's own icon";
    // New shortcuts take the listing order.
    std::vector<int32_t> orders = Orders(form->BtnsPanel->Entries());
    EXPECT_EQ(orders, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(CatalogTest, AShortcutThatCannotBeResolvedShowsItsPathOncePerBuildAndKeepsItsButton) {
    const std::wstring gone = WriteFile(L"gone.exe");
    WriteShortcut(L"Gone.lnk", {.Target = gone});
    WriteShortcut(L"Here.lnk", {.Target = kNotepad});
    // Deleted only once the shortcut is written, so the link holds a path that no longer leads to
    // a file.
    ASSERT_TRUE(DeleteFileW(gone.c_str()));
    StoreSetting(L"LnkDir", folder);
    resolve = ResolveFailsForAMissingTarget;

    // Must exist before StartPanel: a message box holds up the thread that shows it, and the
    // watcher presses OK from another one.
    wintest::MessageBoxWatcher boxes;
    StartPanel();
    form->BuildButtons();

    const auto seen = boxes.Seen();
    // StartPanel makes the first build and BuildButtons the second. Here.lnk resolves and adds no
    // box.
    ASSERT_EQ(seen.size(), 2u) << "one message in each of the two builds";
    for (const auto& box : seen) {
        EXPECT_EQ(box.Caption, L"Lumio Panel");
        EXPECT_EQ(box.Text, In(L"Gone.lnk"));
    }
    ASSERT_TRUE(Entry(L"Gone.lnk"));
    // The failed resolution costs neither the stored target nor the button.
    EXPECT_EQ(Entry(L"Gone.lnk")->Target, gone);
    EXPECT_EQ(Buttons().size(), 2u);
}

TEST_F(CatalogTest, AStartUpWithAnUnresolvableShortcutShowsItsMessageAndLeavesNoTaskbarButton) {
    WriteShortcut(L"Gone.lnk", {.Target = In(L"never-there.exe")});
    StoreSetting(L"LnkDir", folder);
    resolve = ResolveFailsForAMissingTarget;

    wintest::MessageBoxWatcher boxes;
    StartPanel();
    form->Show();  // as the message loop's start does
    // A program the user starts takes the foreground; Wine sometimes gives none to a test process
    // started right after others, and then the test runs the activation's handler itself.
    if (!Pump([&] { return !hookCalls.empty(); }, 2000)) form->ApplicationEvents1Activate(form->ApplicationEvents1);
    ASSERT_TRUE(Pump([&] { return !hookCalls.empty(); }, 5000)) << "the application became active";
    // The condition never holds, so this handles messages for the full 300 ms. A second box or a
    // repeated hook installation would have time to appear in the counts below.
    Pump([] { return false; }, 300);

    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].Text, In(L"Gone.lnk"));
    EXPECT_FALSE(IsWindowVisible(app.Handle())) << "the application's taskbar window is hidden";
    EXPECT_EQ(hookCalls.size(), 1u);
}

TEST_F(CatalogTest, TheStoredOrderPlacesShortcutsAndSeparatorsAndNewShortcutsComeLast) {
    const std::wstring a = WriteFile(L"Editor.exe"), c = WriteFile(L"c.exe"), d = WriteFile(L"d.exe");
    WriteShortcut(L"A.lnk", {.Target = a});
    WriteShortcut(L"C.lnk", {.Target = c});
    WriteShortcut(L"D.lnk", {.Target = d});
    StoreSetting(L"LnkDir", folder);
    // The names sort as numbers: 1, 2, 3, 4, 10. A takes 1 despite its upper case, and the first
    // separator takes 2. The values named 3 and 4 yield no entry and use up no number, so C,
    // stored as 10, becomes 3, and D, which is not stored, becomes 4. Sorted as text, 10 would
    // come before 2 and C would land ahead of the separator.
    StoreOrder({{L"10", c},
                {L"1", Upper(a)},
                {L"2", L"<Разделитель>"},
                {L"3", L"<РАЗДЕЛИТЕЛЬ>"},
                {L"4", In(L"deleted.exe")}});

    StartPanel();

    ASSERT_EQ(form->BtnsPanel->Entries().size(), 4u);
    EXPECT_EQ(Entry(L"A.lnk")->Order, 1);
    // The separator stands last in the list though its Order is 2: the place on the strip comes
    // from Order, not from the position in Entries.
    EXPECT_EQ(form->BtnsPanel->Entries().back().Target, L"<Разделитель>");
    EXPECT_EQ(form->BtnsPanel->Entries().back().Order, 2);
    EXPECT_TRUE(form->BtnsPanel->Entries().back().FileName.empty());
    EXPECT_EQ(Entry(L"C.lnk")->Order, 3);
    EXPECT_EQ(Entry(L"D.lnk")->Order, 4);
    std::vector<int> lefts;
    for (const fw::TSpeedButton* b : Buttons()) lefts.push_back(b->Left());
    std::sort(lefts.begin(), lefts.end());
    // Each place is 23 pixels wide: A at 0, the separator's gap at 23, C at 46 and D at 69, which
    // makes the width 4 * 23 = 92. The positions are sorted first, so the sequence of Buttons does
    // not matter.
    EXPECT_EQ(lefts, (std::vector<int>{0, 46, 69}));
    EXPECT_EQ(form->BtnsPanel->Width(), 92);
}

TEST_F(CatalogTest, AnEmptyFolderKeepsTheStoredSeparatorWithoutAButton) {
    StoreSetting(L"LnkDir", folder);
    StoreOrder({{L"1", In(L"a.exe")}, {L"2", L"<Разделитель>"}, {L"3", In(L"b.exe")}});
    StartPanel();
    ASSERT_EQ(form->BtnsPanel->Entries().size(), 1u);
    // Neither stored file has a shortcut, so both drop out and the separator moves up from 2 to 1.
    EXPECT_EQ(form->BtnsPanel->Entries()[0].Order, 1);
    EXPECT_TRUE(Buttons().empty());
    EXPECT_EQ(form->BtnsPanel->Width(), 17);
    EXPECT_EQ(form->BtnsPanel->Left(), 128);
}

TEST_F(CatalogTest, RebuildsLeaveNoGdiOrUserObjectBehind) {
    std::vector<std::pair<std::wstring, std::wstring>> order;
    for (int i = 0; i < 20; ++i) {
        // Half with an icon location, half taking the icon of their target.
        const std::wstring icon = WriteIcon(L"icon" + std::to_wstring(i) + L".ico", RGB(10 * i, 0, 0));
        WriteShortcut(L"Link" + std::to_wstring(i) + L".lnk",
                      {.Target = i % 2 ? kNotepad : icon, .Description = L"d", .IconFile = i % 2 ? icon : L""});
        if (i == 10) order.push_back({std::to_wstring(order.size() + 1), L"<Разделитель>"});
    }
    StoreSetting(L"LnkDir", folder);
    StoreSetting(L"HintBtn", 1);
    StoreOrder(order);
    StartPanel();
    form->Show();
    // One rebuild goes before the first count, so that whatever is made once and then kept is
    // already in the baseline.
    form->BuildButtons();
    Pump([] { return false; }, 100);
    const GuiObjects first = CountGuiObjects();
    // Two objects for each of the twenty buttons. Without this bound a counter stuck at zero would
    // satisfy both equalities at the end.
    ASSERT_GT(first.Gdi, 20u * 2) << "the counts see the glyphs";
    // A single object lost in each build would add up to a difference of 100.
    for (int i = 0; i < 100; ++i) {
        form->BuildButtons();
        app.ProcessMessages();
    }
    Pump([] { return false; }, 100);
    EXPECT_EQ(Buttons().size(), 20u);
    const GuiObjects last = CountGuiObjects();
    EXPECT_EQ(last.Gdi, first.Gdi);
    EXPECT_EQ(last.User, first.User);
}

TEST_F(CatalogTest, AButtonHoldsNoGdiObjectBesideItsIcon) {
    constexpr DWORD kShortcuts = 30;  // all on the strip: no chevron
    const std::wstring icon = WriteIcon(L"red.ico", kRed);
    for (DWORD i = 0; i < kShortcuts; ++i)
        WriteShortcut(L"Link" + std::to_wstring(i) + L".lnk", {.Target = kNotepad, .IconFile = icon});
    // What the icons take by themselves.
    const DWORD before = CountGuiObjects().Gdi;
    std::vector<fw::UniqueIcon> icons;
    // All icons are held at once until they are counted, then released before the panel starts, so
    // that they do not enter its counts.
    for (DWORD i = 0; i < kShortcuts; ++i) icons.push_back(fw::ExtractSmallIcon(icon, 0));
    const DWORD iconsAlone = CountGuiObjects().Gdi - before;
    icons.clear();

    StartPanel();  // an empty folder: no button
    form->Show();
    // Painted before the count, so that the objects of the empty window fall into the baseline and
    // not into the share of the buttons.
    form->Update();
    const DWORD empty = CountGuiObjects().Gdi;
    form->PreviewButtons(folder);
    ASSERT_EQ(Buttons().size(), kShortcuts);
    form->Update();  // every glyph drawn
    const DWORD built = CountGuiObjects().Gdi;
    // If the icons took 60 objects by themselves, the thirty buttons could add up to 90.
    EXPECT_LE(built - empty, iconsAlone + kShortcuts) << "at most one GDI object a button beside its icon";
}

TEST_F(CatalogTest, NoReaderThreadOutlivesTheBuild) {
    for (int i = 0; i < 20; ++i) WriteShortcut(L"Link" + std::to_wstring(i) + L".lnk", {.Target = kNotepad});
    StartPanel();  // an empty folder: no reading, no reader
    // Taken after the start, so that threads the panel itself keeps are not mistaken for readers.
    const DWORD before = ThreadCount();
    ASSERT_GT(before, 0u);
    for (int build = 0; build < 3; ++build) {
        form->PreviewButtons(folder);
        ASSERT_EQ(Buttons().size(), 20u);
        // The readers end by themselves once the last file is taken; a moment is theirs.
        DWORD now = ThreadCount();
        // Polls for at most 200 * 10 ms, about two seconds, and stops as soon as the count is back
        // at the baseline.
        for (int wait = 0; wait < 200 && now > before; ++wait) {
            Sleep(10);
            now = ThreadCount();
        }
        // Every build is held to the same baseline, so a thread left by an earlier one cannot hide
        // in a later comparison.
        EXPECT_EQ(now, before) << "after build " << build + 1;
    }
}

// One stored order whose first value is good and whose second cannot be read, either by its name
// or by its data.
struct UnreadableOrder {
    const char* what;
    DWORD secondType;  // of the value named second: REG_SZ or REG_DWORD
    const wchar_t* secondName;
    const wchar_t* message;
    size_t placed;     // entries placed and buttons made before the error
};

class UnreadableOrderTest : public CatalogTest, public testing::WithParamInterface<UnreadableOrder> {};

TEST_P(UnreadableOrderTest, EndsTheBuildAndReachesTheErrorBox) {
    const UnreadableOrder& c = GetParam();
    const std::wstring a = WriteFile(L"a.exe");
    WriteShortcut(L"A.lnk", {.Target = a});
    WriteShortcut(L"B.lnk", {.Target = kNotepad});
    StoreSetting(L"LnkDir", folder);
    StoreOrder({{L"1", a}});
    if (c.secondType == REG_DWORD) {
        const DWORD number = 7;
        RegSetKeyValueW(HKEY_CURRENT_USER, kOrderKey.c_str(), c.secondName, REG_DWORD, &number, sizeof number);
    } else {
        StoreOrder({{c.secondName, kNotepad}});
    }

    {
        // The watcher's scope ends before the rebuild below. During the start the error ends in a
        // box that must be answered; from a direct BuildButtons call it reaches the caller as an
        // exception.
        wintest::MessageBoxWatcher boxes;
        StartPanel();
        const auto seen = boxes.Seen();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].Caption, L"Lumio Panel");
        EXPECT_EQ(seen[0].Text, c.message);
    }
    EXPECT_EQ(form->BtnsPanel->Entries().size(), 2u) << "the scanned shortcuts";
    size_t placed = 0;
    // Order stays 0 for an entry that was scanned but not yet placed when the error came.
    for (const TBtndata& entry : form->BtnsPanel->Entries()) placed += entry.Order != 0;
    EXPECT_EQ(placed, c.placed);
    EXPECT_EQ(Buttons().size(), c.placed);
    EXPECT_THROW(form->BuildButtons(), fw::Exception) << "a rebuild ends the same way";
}

// A bad name leaves nothing placed, even though value 1 is good; bad data is met only after value
// 1 has been placed, hence 0 and 1. The first field becomes part of the test's name, so it may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableOrderTest,
    testing::Values(UnreadableOrder{"NameNoNumber", REG_SZ, L"x", L"'x' is not a valid integer value.", 0},
                    UnreadableOrder{"DataNoString", REG_DWORD, L"2", L"Invalid data type for '2'", 1}),
    [](const testing::TestParamInfo<UnreadableOrder>& p) { return std::string(p.param.what); });

}  // namespace
