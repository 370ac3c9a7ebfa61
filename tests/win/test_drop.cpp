// Files dropped on the bar through its own OLE drop target, with the shell's data object of the
// files (CF_HDROP): a shortcut is copied, any other file gets a new shortcut, each goes to the
// gap under the drop point and the order is stored; a taken name gets a free one; no folder, a
// message and no file. A drag over the bar holds it in view.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "world/OutsideWorld.h"
#include "WinTestSupport.h"

namespace {

class DropTest : public CatalogTest {
protected:
    // The shell's data object for files of one folder, as Explorer hands it to a drag.
    static void ShellDataObject(const std::vector<std::wstring>& Paths, fw::ComPtr<IDataObject>& Data) {
        std::vector<PIDLIST_ABSOLUTE> absolute;
        std::vector<PCUITEMID_CHILD> children;
        fw::ComPtr<IShellFolder> parent;
        for (const std::wstring& path : Paths) {
            PIDLIST_ABSOLUTE pidl = nullptr;
            EXPECT_TRUE(SUCCEEDED(SHParseDisplayName(path.c_str(), nullptr, &pidl, 0, nullptr)));
            absolute.push_back(pidl);
            PCUITEMID_CHILD child = nullptr;
            EXPECT_TRUE(SUCCEEDED(SHBindToParent(pidl, IID_IShellFolder, reinterpret_cast<void**>(parent.put()), &child)));
            children.push_back(child);
        }
        EXPECT_TRUE(SUCCEEDED(parent->GetUIObjectOf(nullptr, static_cast<UINT>(children.size()), children.data(),
                                                    IID_IDataObject, nullptr, reinterpret_cast<void**>(Data.put()))));
        for (PIDLIST_ABSOLUTE pidl : absolute) CoTaskMemFree(pidl);
    }

    // The panel started and brought into view: from then on it takes drops.
    void StartAndShow() {
        StartPanel();
        Send(WM_SHOWPANEL);
        ASSERT_TRUE(form->BtnsPanel->DropTarget()) << "the bar takes drops once it has been in view";
    }

    // A drag over the strip's gap (the point in the middle of the bar's height) and a drop on the
    // bar's own target; the messages are handled until the bar's build that follows a drop.
    DWORD DropAtGap(const std::vector<std::wstring>& Paths, int Gap) {
        POINT at{Gap * 23, 15};
        ClientToScreen(form->BtnsPanel->Handle(), &at);
        IDropTarget* target = form->BtnsPanel->DropTarget();
        fw::ComPtr<IDataObject> data;
        ShellDataObject(Paths, data);
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
        EXPECT_EQ(target->DragEnter(data.get(), MK_LBUTTON, POINTL{at.x, at.y}, &effect), S_OK);
        EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY)) << "a copy is offered";
        EXPECT_TRUE(form->BtnsPanel->DragMark && form->BtnsPanel->DragMark->Visible()) << "the insertion mark shows where it goes";
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        EXPECT_EQ(target->DragOver(MK_LBUTTON, POINTL{at.x, at.y}, &effect), S_OK);
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        EXPECT_EQ(target->Drop(data.get(), MK_LBUTTON, POINTL{at.x, at.y}, &effect), S_OK);
        EXPECT_FALSE(form->BtnsPanel->DragMark->Visible());
        app.ProcessMessages();
        return effect;
    }

    std::vector<std::wstring> BarFiles() const {
        std::vector<std::wstring> files(form->BtnsPanel->Entries().size());
        for (const TBtndata& entry : form->BtnsPanel->Entries())
            files.at(static_cast<size_t>(entry.Order - 1)) = entry.FileName.substr(folder.size() + 1);
        return files;
    }

    // A folder beside the test's, where dragged files come from.
    std::wstring Source(const std::wstring& Name) {
        if (source.empty()) {
            source = folder + L"-src";
            EXPECT_TRUE(CreateDirectoryW(source.c_str(), nullptr));
        }
        return source + L"\\" + Name;
    }
    std::wstring SourceFile(const std::wstring& Name) {
        const std::wstring path = Source(Name);
        CloseHandle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        return path;
    }

    void TearDown() override {
        if (!source.empty()) DeleteFolder(source);
        CatalogTest::TearDown();
    }

    std::wstring source;
};

// A window that another has registered already: the bar goes on without drops, says nothing and
// does not try again at its next reveals.
TEST_F(DropTest, ABarWhoseWindowCannotBeRegisteredGoesOnWithoutDropsAndSaysNothing) {
    StartPanel();
    wintest::MessageBoxWatcher boxes;
    fw::ComPtr<IDropTarget> other;
    *other.put() = new wintest::TNoDropTarget;
    std::optional<fw::DropRegistration> taken(std::in_place, form->Handle(), other.get());
    ASSERT_TRUE(taken->Registered());
    for (int reveal = 0; reveal < 2; ++reveal) {
        Send(WM_SHOWPANEL);
        Send(WM_HIDEPANEL);
        app.ProcessMessages();
    }
    EXPECT_TRUE(form->BtnsPanel->DropTarget());
    EXPECT_FALSE(form->BtnsPanel->TakesDrops());
    taken.reset();
    Send(WM_SHOWPANEL);
    const fw::OleScope ole;
    EXPECT_EQ(RegisterDragDrop(form->Handle(), other.get()), S_OK) << "the bar did not register behind the other";
    RevokeDragDrop(form->Handle());
    EXPECT_TRUE(boxes.Seen().empty());
}

TEST_F(DropTest, DroppedFilesBecomeShortcutsAtTheGapUnderThePointerAndTheOrderIsStored) {
    const std::wstring a = WriteFile(L"a.exe"), b = WriteFile(L"b.exe");
    WriteShortcut(L"A.lnk", {.Target = a});
    WriteShortcut(L"B.lnk", {.Target = b});
    // Two of each name in two folders, with targets of their own: the stored order is keyed by
    // the target.
    const std::wstring c = WriteFile(L"c.exe"), d = WriteFile(L"d.exe");
    const std::wstring tool = SourceFile(L"Tool.exe"), editor = Source(L"Editor.lnk");
    ASSERT_TRUE(CreateDirectoryW(Source(L"other").c_str(), nullptr));
    const std::wstring otherTool = SourceFile(L"other\\Tool.exe"), otherEditor = Source(L"other\\Editor.lnk");
    ASSERT_TRUE(testfiles::WriteShortcut(editor, {.Target = c, .Description = L"копия"}));
    ASSERT_TRUE(testfiles::WriteShortcut(otherEditor, {.Target = d}));
    StoreSetting(L"LnkDir", folder);
    StoreOrder({{L"1", a}, {L"2", b}});
    StartAndShow();
    wintest::MessageBoxWatcher boxes;  // a failure's message answered, so that the case goes on
    EXPECT_EQ(RegisterDragDrop(form->Handle(), form->BtnsPanel->DropTarget()), DRAGDROP_E_ALREADYREGISTERED)
        << "the bar's target is registered";
    EXPECT_TRUE(form->BtnsPanel->TakesDrops());
    // Each drop reads only the shortcuts it made; the buttons that were there stay.
    NoteReads();
    std::vector<fw::TSpeedButton*> before = Buttons();
    const auto keptButtonsAndRead = [&](std::vector<std::wstring> made) {
        for (std::wstring& name : made) name = In(name);
        EXPECT_EQ(TakeReads(), made);
        const std::vector<fw::TSpeedButton*> now = Buttons();
        for (fw::TSpeedButton* button : before)
            EXPECT_NE(std::find(now.begin(), now.end(), button), now.end()) << "a button made anew";
        before = now;
    };

    EXPECT_EQ(DropAtGap({tool}, 1), static_cast<DWORD>(DROPEFFECT_COPY));
    ASSERT_TRUE(Pump([&] { return form->BtnsPanel->Entries().size() == 3; }, 5000)) << "a plain file becomes a button";
    EXPECT_EQ(BarFiles(), (std::vector<std::wstring>{L"A.lnk", L"Tool.lnk", L"B.lnk"}));
    EXPECT_EQ(Entry(L"Tool.lnk")->Target, tool) << "a shortcut to the dropped file";
    EXPECT_EQ(StoredOrder(), (std::vector<std::wstring>{a, tool, b}));
    EXPECT_EQ(Buttons().size(), 3u);
    keptButtonsAndRead({L"Tool.lnk"});

    DropAtGap({editor}, 0);
    ASSERT_TRUE(Pump([&] { return form->BtnsPanel->Entries().size() == 4; }, 5000)) << "a shortcut becomes a button";
    EXPECT_EQ(BarFiles(), (std::vector<std::wstring>{L"Editor.lnk", L"A.lnk", L"Tool.lnk", L"B.lnk"}));
    EXPECT_EQ(Entry(L"Editor.lnk")->Target, c) << "the shortcut itself, copied";
    EXPECT_EQ(StoredOrder(), (std::vector<std::wstring>{c, a, tool, b}));
    keptButtonsAndRead({L"Editor.lnk"});

    DropAtGap({otherTool, otherEditor}, 4);
    ASSERT_TRUE(Pump([&] { return form->BtnsPanel->Entries().size() == 6; }, 5000));
    EXPECT_EQ(BarFiles(), (std::vector<std::wstring>{L"Editor.lnk", L"A.lnk", L"Tool.lnk", L"B.lnk", L"Tool (2).lnk",
                                                     L"Editor (2).lnk"}))
        << "taken names get free ones, nothing is overwritten";
    EXPECT_EQ(Entry(L"Tool.lnk")->Target, tool);
    EXPECT_EQ(Entry(L"Tool (2).lnk")->Target, otherTool);
    EXPECT_EQ(Entry(L"Editor.lnk")->Target, c);
    EXPECT_EQ(Entry(L"Editor (2).lnk")->Target, d);
    EXPECT_EQ(StoredOrder(), (std::vector<std::wstring>{c, a, tool, b, otherTool, d}));
    keptButtonsAndRead({L"Editor (2).lnk", L"Tool (2).lnk"});
    EXPECT_TRUE(boxes.Seen().empty()) << testing::PrintToString(boxes.Seen().empty() ? L"" : boxes.Seen()[0].Text);
}

TEST_F(DropTest, WithoutAFolderToWriteToTheDropIsRefusedWithAMessageAndNothingIsMade) {
    const std::wstring tool = SourceFile(L"Tool.exe");
    const std::wstring aFile = WriteFile(L"not-a-folder");
    const struct {
        const char* what;
        std::wstring lnkDir;
        std::wstring message;
    } cases[] = {
        {"no folder set", L"", L"Ярлыки некуда положить: укажите каталог ярлыков в «Настройка», на странице «Ярлыки»."},
        {"a folder that is not there", In(L"gone"), L"Каталог ярлыков " + In(L"gone") + L" не найден."},
        {"a file where the folder should be", aFile, L"Каталог ярлыков " + aFile + L" не найден."},
    };
    StartAndShow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form->LnkDir = c.lnkDir;
        wintest::MessageBoxWatcher boxes;
        EXPECT_EQ(DropAtGap({tool}, 0), static_cast<DWORD>(DROPEFFECT_NONE)) << "the source hears that nothing was copied";
        ASSERT_TRUE(Pump([&] { return !boxes.Seen().empty(); }, 5000));
        EXPECT_EQ(boxes.Seen()[0].Text, c.message);
        EXPECT_TRUE(form->BtnsPanel->Entries().empty());
        EXPECT_EQ(GetFileAttributesW(In(L"gone").c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(GetFileAttributesW((aFile + L"\\Tool.lnk").c_str()), INVALID_FILE_ATTRIBUTES);
    }
    EXPECT_EQ(GetFileAttributesW(In(L"Tool.lnk").c_str()), INVALID_FILE_ATTRIBUTES) << "nothing made beside";
    EXPECT_TRUE(StoredOrder().empty());
}

TEST_F(DropTest, ADragOverTheBarHoldsItInViewAndItsEndLetsItGo) {
    StoreSetting(L"AutoHide", DWORD{0});
    StoreSetting(L"Animated", DWORD{0});
    StartAndShow();
    ASSERT_EQ(form->Top(), 0);
    pointer = {600, 15};
    const std::wstring tool = SourceFile(L"Tool.exe");
    fw::ComPtr<IDataObject> data;
    ShellDataObject({tool}, data);
    IDropTarget* target = form->BtnsPanel->DropTarget();
    DWORD effect = DROPEFFECT_COPY;
    target->DragEnter(data.get(), MK_LBUTTON, POINTL{pointer->x, pointer->y}, &effect);
    Send(WM_HIDEPANEL);  // as the edge hook sends it when the pointer goes below the bar
    EXPECT_EQ(form->Top(), 0) << "held in view under the drag";
    pointer = {600, 300};
    target->DragLeave();
    EXPECT_TRUE(Pump([&] { return form->Top() < 0; }, 3000)) << "the drag left: the bar goes";
}

}  // namespace
