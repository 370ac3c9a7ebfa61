// The bar follows its folder while it runs: shortcuts written or deleted there show without a
// command, a stream of changes rebuilds once or twice, and nothing is rebuilt under a held
// button or the open settings dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "CatalogFixture.h"

namespace {

class LiveFolderTest : public CatalogTest {
protected:
    // Marks the entries of the build that shows now: a rebuild makes new ones, with new ids.
    void MarkBuild() {
        const std::vector<TBtndata>& entries = form->BtnsPanel->Entries();
        markedId = entries.empty() ? 0 : entries.front().Id;
    }
    bool RebuiltSinceMark() const {
        const std::vector<TBtndata>& entries = form->BtnsPanel->Entries();
        if (entries.empty()) return markedId != 0;
        return entries.front().Id != markedId;
    }
    // The shortcut file names on the bar, in bar order.
    std::vector<std::wstring> BarOrder() const {
        std::vector<std::wstring> names(form->BtnsPanel->Entries().size());
        for (const TBtndata& entry : form->BtnsPanel->Entries())
            if (entry.Order >= 1 && static_cast<size_t>(entry.Order) <= names.size())
                names[static_cast<size_t>(entry.Order - 1)] = entry.FileName.substr(folder.size() + 1);
        return names;
    }
    using Names = std::vector<std::wstring>;

    uint32_t markedId = 0;
};

// What a build gives an entry, its picture told by its centre.
struct Built {
    std::wstring FileName, Target, Description;
    int32_t Order;
    COLORREF Centre;
    bool operator==(const Built&) const = default;
};

TEST_F(LiveFolderTest, EachChangeReadsOnlyWhatChangedAndGivesTheEntriesOfAFullBuild) {
    std::vector<std::wstring> targets;
    for (const wchar_t* name : {L"a", L"b", L"c", L"d"}) {
        targets.push_back(WriteFile(std::wstring(name) + L".exe"));
        WriteShortcut(std::wstring(1, static_cast<wchar_t>(towupper(name[0]))) + L".lnk",
                      {.Target = targets.back(), .Description = name});
    }
    const std::wstring red = WriteIcon(L"red.ico", RGB(255, 0, 0));
    StoreSetting(L"LnkDir", folder);
    StoreSetting(L"DescHint", 1);
    const std::wstring sep = L"<Разделитель>";
    StoreOrder({{L"1", targets[2]}, {L"2", targets[0]}, {L"3", sep}, {L"4", targets[1]}, {L"5", In(L"gone.exe")},
                {L"6", targets[3]}, {L"7", sep}});
    StartPanel();
    NoteReads();
    const auto built = [&] {
        std::vector<Built> entries;
        for (const TBtndata& e : form->BtnsPanel->Entries())
            entries.push_back({e.FileName, e.Target, e.Description, e.Order,
                               e.Icon < 0 ? CLR_INVALID : IconPixel(IconOf(e).get(), 8, 8)});
        return entries;
    };
    const auto idOf = [&](const std::wstring& Name) { return Entry(Name) ? Entry(Name)->Id : 0; };
    // A click on C, first on the bar: its LastClick survives every change that leaves C as it is.
    POINT at{};
    std::vector<std::wstring> launched;
    const TWorldOverride clock({.RunShellRequest = RecordingShell(launched),
                                .ReadTickCount = [] { return 50000u; },
                                .ReadCursorPos = [&at] { return at; }});
    const auto clickC = [&] {
        StripMouse(WM_LBUTTONDOWN, {11, 15}, at);
        StripMouse(WM_LBUTTONUP, {11, 15}, at, 0);
        ASSERT_EQ(Entry(L"C.lnk")->LastClick, 50000u);
    };
    const auto buttonOf = [&](const std::wstring& Name) -> fw::TSpeedButton* {
        for (fw::TSpeedButton* button : Buttons())
            if (form->BtnsPanel->EntryOf(button) == Entry(Name)) return button;
        return nullptr;
    };
    clickC();

    const struct {
        const char* what;
        std::function<void()> change;
        std::vector<std::wstring> read;  // the files read
    } changes[] = {
        {"a shortcut added", [&] { WriteShortcut(L"BB.lnk", {.Target = WriteFile(L"bb.exe")}); }, {L"BB.lnk"}},
        {"a separator's neighbour deleted", [&] { DeleteFileW(In(L"B.lnk").c_str()); }, {}},
        {"a shortcut renamed", [&] { MoveFileW(In(L"A.lnk").c_str(), In(L"Z.lnk").c_str()); }, {L"Z.lnk"}},
        {"a shortcut rewritten with another target",
         [&] { WriteShortcut(L"BB.lnk", {.Target = WriteFile(L"other.exe"), .Description = L"rewritten"}); },
         {L"BB.lnk"}},
        {"a shortcut rewritten with another icon",
         [&] { WriteShortcut(L"D.lnk", {.Target = targets[3], .Description = L"d", .IconFile = red}); },
         {L"D.lnk"}},
        {"a shortcut that the order knows comes", [&] { WriteShortcut(L"G.lnk", {.Target = In(L"gone.exe")}); }, {L"G.lnk"}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const uint32_t keptId = idOf(L"C.lnk");
        fw::TSpeedButton* keptButton = buttonOf(L"C.lnk");
        Sleep(20);  // a rewrite's time differs from the last one's
        c.change();
        TakeReads();  // what the last full build read
        form->ApplyFolderChanges();
        std::vector<std::wstring> expected;
        for (const std::wstring& name : c.read) expected.push_back(In(name));
        EXPECT_EQ(TakeReads(), expected);
        EXPECT_EQ(idOf(L"C.lnk"), keptId) << "an entry that did not change is kept";
        EXPECT_EQ(buttonOf(L"C.lnk"), keptButton) << "with its button";
        EXPECT_EQ(Entry(L"C.lnk")->LastClick, 50000u) << "and its last click";
        const std::vector<Built> applied = built();
        const size_t buttons = Buttons().size();
        form->BuildButtons();
        EXPECT_EQ(applied, built()) << "as a full build gives them";
        EXPECT_EQ(Buttons().size(), buttons);
        clickC();  // the full build forgot it
    }
}

TEST_F(LiveFolderTest, AShortcutWrittenOrDeletedShowsWithinASecondAndTheOrderOfTheRestHolds) {
    WriteShortcut(L"A.lnk", {.Target = WriteFile(L"a.exe")});
    WriteShortcut(L"B.lnk", {.Target = WriteFile(L"b.exe")});
    StoreSetting(L"LnkDir", folder);
    StoreOrder({{L"1", In(L"b.exe")}, {L"2", In(L"a.exe")}});
    StartPanel();
    ASSERT_EQ(BarOrder(), (Names{L"B.lnk", L"A.lnk"}));

    WriteShortcut(L"C.lnk", {.Target = WriteFile(L"c.exe")});
    ASSERT_TRUE(Pump([&] { return form->BtnsPanel->Entries().size() == 3; }, 2000)) << "the new shortcut shows";
    EXPECT_EQ(BarOrder(), (Names{L"B.lnk", L"A.lnk", L"C.lnk"})) << "a new shortcut goes last";
    EXPECT_EQ(Buttons().size(), 3u);

    ASSERT_TRUE(DeleteFileW(In(L"A.lnk").c_str()));
    ASSERT_TRUE(Pump([&] { return form->BtnsPanel->Entries().size() == 2; }, 2000)) << "the deleted shortcut goes";
    EXPECT_EQ(BarOrder(), (Names{L"B.lnk", L"C.lnk"}));
}

// The folder is awaited by the bar's own message loop: watching it takes no thread.
TEST_F(LiveFolderTest, TheWatchTakesNoThreadOfItsOwn) {
    StartPanel();  // no folder set: nothing watched
    const DWORD unwatched = ThreadCount();
    form->LnkDir = folder;
    form->PreviewButtons(folder);  // an empty folder: no reading, so no reader either
    EXPECT_EQ(ThreadCount(), unwatched);
    WriteShortcut(L"A.lnk", {.Target = WriteFile(L"a.exe")});
    EXPECT_TRUE(Pump([&] { return form->BtnsPanel->Entries().size() == 1; }, 2000)) << "and the folder is watched";
}

TEST_F(LiveFolderTest, ACopyOfFiftyShortcutsRebuildsOnceOrTwice) {
    WriteShortcut(L"First.lnk", {.Target = WriteFile(L"first.exe")});
    StoreSetting(L"LnkDir", folder);
    StartPanel();
    MarkBuild();
    // Fifty shortcuts made beforehand elsewhere and copied in by another thread while the
    // panel's loop runs, as the shell's copy would.
    const std::wstring staging = folder + L"-staging";
    ASSERT_TRUE(CreateDirectoryW(staging.c_str(), nullptr));
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(testfiles::WriteShortcut(staging + L"\\Copy " + std::to_wstring(i) + L".lnk",
                                             {.Target = In(L"first.exe")}));
    std::thread copy([&] {
        for (int i = 0; i < 50; ++i) {
            const std::wstring name = L"\\Copy " + std::to_wstring(i) + L".lnk";
            CopyFileW((staging + name).c_str(), (folder + name).c_str(), TRUE);
            DeleteFileW((staging + name).c_str());
        }
        RemoveDirectoryW(staging.c_str());
    });
    int rebuilds = 0;
    const bool all = Pump(
        [&] {
            if (RebuiltSinceMark()) {
                ++rebuilds;
                MarkBuild();
            }
            return form->BtnsPanel->Entries().size() == 51;
        },
        5000);
    copy.join();
    ASSERT_TRUE(all) << form->BtnsPanel->Entries().size() << " entries";
    Pump([] { return false; }, 700);  // a rebuild still to come is counted too
    if (RebuiltSinceMark()) ++rebuilds;
    EXPECT_GE(rebuilds, 1);
    EXPECT_LE(rebuilds, 2);
}

TEST_F(LiveFolderTest, AHeldButtonOrTheOpenDialogPutsTheRebuildOffUntilItEnds) {
    WriteShortcut(L"A.lnk", {.Target = WriteFile(L"a.exe")});
    StoreSetting(L"LnkDir", folder);
    StartPanel();
    for (bool* flag : {&form->BtnsPanel->BtnPressed, &form->ModalShown}) {
        const size_t before = form->BtnsPanel->Entries().size();
        *flag = true;
        WriteShortcut(L"New " + std::to_wstring(before) + L".lnk", {.Target = In(L"a.exe")});
        EXPECT_FALSE(Pump([&] { return form->BtnsPanel->Entries().size() != before; }, 1500)) << "held back";
        *flag = false;
        EXPECT_TRUE(Pump([&] { return form->BtnsPanel->Entries().size() == before + 1; }, 1000)) << "right after";
    }
}

TEST_F(LiveFolderTest, AFolderThatIsMissingAtTheStartShowsItsShortcutsWhenItAppears) {
    const std::wstring later = In(L"later");
    StoreSetting(L"LnkDir", later);
    StartPanel();
    ASSERT_TRUE(form->BtnsPanel->Entries().empty());
    ASSERT_TRUE(CreateDirectoryW(later.c_str(), nullptr));
    ASSERT_TRUE(testfiles::WriteShortcut(later + L"\\A.lnk", {.Target = WriteFile(L"a.exe")}));
    EXPECT_TRUE(Pump([&] { return form->BtnsPanel->Entries().size() == 1; }, 3000));
    // From then on the folder itself is watched.
    ASSERT_TRUE(testfiles::WriteShortcut(later + L"\\B.lnk", {.Target = In(L"a.exe")}));
    EXPECT_TRUE(Pump([&] { return form->BtnsPanel->Entries().size() == 2; }, 2000));
}

}  // namespace
