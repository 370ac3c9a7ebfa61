// The bar follows its folder while it runs: shortcuts written or deleted there show without a
// command, a stream of changes rebuilds once or twice, and nothing is rebuilt under a held
// button or the open settings dialog.
#include <gtest/gtest.h>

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
