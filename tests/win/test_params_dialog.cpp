// The settings dialog over a real panel window, real shortcut files and the real registry:
// the settings both ways, the dependent controls, the order list and its moves, the folder
// box's live preview, and the settings command's OK and Cancel.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CatalogFixture.h"
#include "FormFixture.h"
#include "dialogs/OrderListSeparators.h"
#include "world/OutsideWorld.h"
#include "dialogs/Params.h"
#include "WinTestSupport.h"
#include "core/Separator.h"

namespace {

// The same marker text stands for a separator in the stored order, in the dialog's list and as an
// entry's target, so one constant serves all three comparisons.
const std::wstring kSep = core::kSeparatorMarker;
// The stored order knows an entry by its target and not by its shortcut's name, so each shortcut
// of a case gets a target of its own.
const std::wstring kNotepad = L"C:\\windows\\system32\\notepad.exe";
const std::wstring kRegedit = L"C:\\windows\\regedit.exe";
const std::wstring kWinhlp = L"C:\\windows\\winhlp32.exe";

// Lines reads the dialog's list and BarOrder the panel's entries; comparing the two shows what a
// step has changed in the dialog alone and what has reached the bar. The dialog lives in the
// global ParamsFrm, which the settings command uses as well.
class ParamsTest : public CatalogTest {
protected:
    void TearDown() override {
        // The dialog holds a callback that uses the form, so it goes before the base class takes
        // its own things down. Deleting a null pointer does nothing, which covers cases that left
        // no dialog open.
        delete ParamsFrm;
        ParamsFrm = nullptr;
        CatalogTest::TearDown();
    }

    // The dialog as the settings command makes it, created but not shown.
    TParamsFrm* OpenDialog() {
        // Lets a case open the dialog again and again in a loop. A pointer returned by an earlier
        // call is dead after this.
        delete ParamsFrm;
        // The dialog calls this function when it needs another folder's list: the form rebuilds
        // its bar for the folder, and the entries that result go back to the dialog.
        ParamsFrm = new TParamsFrm(form, form->ParamsData(), [this](const std::wstring& Folder) {
            form->PreviewButtons(Folder);
            return form->ParamsData().Entries;
        });
        // A plain new runs only the constructor, so this second stage of the creation is called
        // here, before anyone uses the controls.
        ParamsFrm->AfterConstruction();
        return ParamsFrm;
    }

    // OK, and the panel takes the dialog's copy, as the settings command does.
    void Confirm(TParamsFrm* Dialog) {
        // The order matters: the click handler puts the values of the controls into the dialog's
        // copy, and only then is Result handed to the panel.
        Dialog->OkBtnClick(Dialog->OkBtn);
        form->SettingsConfirmed(Dialog->Result());
    }

    // Needs an open dialog, as it reads ParamsFrm without a check.
    std::vector<std::wstring> Lines() const {
        std::vector<std::wstring> lines;
        for (int i = 0; i < ParamsFrm->BtnsSecLb->Items.Count(); ++i) lines.push_back(ParamsFrm->BtnsSecLb->Items.Strings(i));
        return lines;
    }

    // The targets of the bar's entries in display order.
    std::vector<std::wstring> BarOrder() const {
        std::vector<std::wstring> targets(form->BtnsPanel->Entries().size());
        // Positions count from 1, so position 1 goes to index 0. An entry with a position outside
        // 1 to the number of entries is left out, and the empty string that remains in the result
        // makes the comparison fail.
        for (const TBtndata& entry : form->BtnsPanel->Entries())
            if (entry.Order >= 1 && entry.Order <= static_cast<int32_t>(targets.size())) targets[entry.Order - 1] = entry.Target;
        return targets;
    }

    // A second folder with one shortcut, Editor, to Target; returns its path.
    std::wstring OtherFolderWithAnEditor(const std::wstring& Target) {
        const std::wstring other = In(L"other");
        // CreateDirectoryW fails for a folder that exists, so a case can call this only once.
        EXPECT_TRUE(CreateDirectoryW(other.c_str(), nullptr));
        EXPECT_TRUE(testfiles::WriteShortcut(other + L"\\Editor.lnk", {.Target = Target}));
        return other;
    }

    // Three shortcuts in the stored folder, in the stored order Alpha, separator, Beta, Gamma.
    void ThreeShortcutsWithASeparator() {
        // Cases call this before StartPanel, so the panel's first build already finds the files,
        // the folder and the order.
        WriteShortcut(L"Alpha.lnk", {.Target = kNotepad});
        WriteShortcut(L"Beta.lnk", {.Target = kRegedit});
        WriteShortcut(L"Gamma.lnk", {.Target = kWinhlp});
        StoreSetting(L"LnkDir", folder);
        StoreOrder({{L"1", kNotepad}, {L"2", kSep}, {L"3", kRegedit}, {L"4", kWinhlp}});
    }
};

TEST_F(ParamsTest, ShowsEverySettingAndOkWritesItBackUnchanged) {
    StartPanel();
    core::TPanelSettings stored;
    stored.Animated = false;
    stored.FlatBtns = false;
    stored.HintBtn = false;   // its dependants are disabled, and still written
    stored.DescHint = true;
    stored.AutoStart = true;
    stored.AutoHide = false;
    stored.AnimateSpeed = 8;
    stored.HintDelay = 350;
    stored.AutoHideDelay = 3000;
    stored.BtnAlign = 3;
    stored.LeftBtn = 40;
    stored.LnkDir = L"C:\\Links\\";
    stored.AllMonitors = false;       // unchecked at design: shown
    stored.NotOverFullScreen = true;  // false after the reset below: written
    stored.RevealDelay = 300;
    stored.KeepUnderPointer = false;
    // The form derives from the settings structure; assigning through a reference to that base
    // replaces the settings and leaves the rest of the form alone.
    static_cast<core::TPanelSettings&>(*form) = stored;

    TParamsFrm* dialog = OpenDialog();
    EXPECT_FALSE(dialog->AnimatedCb->Checked());
    EXPECT_FALSE(dialog->FlatBtnsCb->Checked());
    EXPECT_FALSE(dialog->HintBtnCb->Checked());
    EXPECT_TRUE(dialog->DescHintCb->Checked());
    EXPECT_TRUE(dialog->AutoStartCb->Checked());
    EXPECT_FALSE(dialog->AutoHideCb->Checked());
    EXPECT_EQ(dialog->AnimateSpeedTb->Position(), 8);
    EXPECT_EQ(dialog->HintDelaySe->Value(), 350);
    EXPECT_EQ(dialog->AutoHideDelaySe->Value(), 3000);
    EXPECT_EQ(dialog->BtnAlignCb->ItemIndex(), 3);
    EXPECT_EQ(dialog->LeftBtnSe->Value(), 40);
    EXPECT_EQ(dialog->CatalogEd->Text(), L"C:\\Links\\");
    EXPECT_FALSE(dialog->AllMonitorsCb->Checked());
    EXPECT_TRUE(dialog->NotOverFullScreenCb->Checked());
    EXPECT_EQ(dialog->RevealDelaySe->Value(), 300);
    EXPECT_FALSE(dialog->KeepUnderPointerCb->Checked());

    // The form goes back to the defaults while the dialog stays open. Whatever is found in it
    // after OK can then come only from the controls, and a setting the dialog forgot to write
    // would show.
    static_cast<core::TPanelSettings&>(*form) = core::TPanelSettings{};
    Confirm(dialog);
    const core::TPanelSettings& written = *form;
    EXPECT_EQ(written.Animated, stored.Animated);
    EXPECT_EQ(written.FlatBtns, stored.FlatBtns);
    EXPECT_EQ(written.HintBtn, stored.HintBtn);
    EXPECT_EQ(written.DescHint, stored.DescHint);
    EXPECT_EQ(written.AutoStart, stored.AutoStart);
    EXPECT_EQ(written.AutoHide, stored.AutoHide);
    EXPECT_EQ(written.AnimateSpeed, stored.AnimateSpeed);
    EXPECT_EQ(written.HintDelay, stored.HintDelay);
    EXPECT_EQ(written.AutoHideDelay, stored.AutoHideDelay);
    EXPECT_EQ(written.BtnAlign, stored.BtnAlign);
    EXPECT_EQ(written.LeftBtn, stored.LeftBtn);
    EXPECT_EQ(written.LnkDir, stored.LnkDir);
    EXPECT_EQ(written.AllMonitors, stored.AllMonitors);
    EXPECT_EQ(written.NotOverFullScreen, stored.NotOverFullScreen);
    EXPECT_EQ(written.RevealDelay, stored.RevealDelay);
    EXPECT_EQ(written.KeepUnderPointer, stored.KeepUnderPointer);
}

// The page grows downwards for the later settings: each row below "Автозапуск…" and the one
// before it, within the page, the captions whole; OK and Cancel below the pages.
TEST_F(ParamsTest, TheLaterSettingsSitBelowAutostartWithinTheGrownPage) {
    StartPanel();
    TParamsFrm* dialog = OpenDialog();
    RECT page;
    GetClientRect(dialog->CommonTs->Handle(), &page);
    // Starts at the lower edge of the autostart box and moves down with each row, so the loop
    // checks the order of the rows and that none overlaps the one before.
    int bottom = dialog->AutoStartCb->Bounds().Top + dialog->AutoStartCb->Bounds().Height;
    for (fw::TWinControl* row : {static_cast<fw::TWinControl*>(dialog->AllMonitorsCb),
                                 static_cast<fw::TWinControl*>(dialog->NotOverFullScreenCb),
                                 static_cast<fw::TWinControl*>(dialog->RevealDelaySe),
                                 static_cast<fw::TWinControl*>(dialog->KeepUnderPointerCb)}) {
        const fw::TRectI r = row->Bounds();
        EXPECT_GE(r.Top, bottom) << "below the row above it";
        EXPECT_LE(r.Top + r.Height, page.bottom) << "within the page";
        EXPECT_LE(r.Left + r.Width, page.right) << "within the page";
        bottom = r.Top + r.Height;
    }
    const fw::TRectI label = dialog->StaticText7->Bounds(), spin = dialog->RevealDelaySe->Bounds();
    EXPECT_LE(label.Left + label.Width, spin.Left) << "the delay's label left of its box";
    const fw::TRectI pages = dialog->PageControl1->Bounds();
    // The buttons and the page control are both placed relative to the dialog, so their bounds can
    // be compared directly.
    EXPECT_GE(dialog->OkBtn->Bounds().Top, pages.Top + pages.Height);
    EXPECT_EQ(dialog->OkBtn->Bounds().Top, dialog->CancelBtn->Bounds().Top);
    EXPECT_LE(dialog->OkBtn->Bounds().Top + dialog->OkBtn->Bounds().Height, dialog->ClientHeight());
}

TEST_F(ParamsTest, ValuesOutsideAControlsRangeShowClampedAndAreWrittenSo) {
    StartPanel();
    // Pointers to members let one loop set and read different settings. A value goes straight into
    // the field, so only the control can bring it into range: 50 for the speed shows as 20, and a
    // delay of 0 comes back as 250.
    const struct {
        const char* field;
        int32_t TMainFrm::* member;
        int32_t stored, shown;
    } cases[] = {
        {"AnimateSpeed", &TMainFrm::AnimateSpeed, 50, 20}, {"AnimateSpeed", &TMainFrm::AnimateSpeed, 0, 1},
        {"HintDelay", &TMainFrm::HintDelay, 30000, 20000}, {"HintDelay", &TMainFrm::HintDelay, -1, 0},
        {"AutoHideDelay", &TMainFrm::AutoHideDelay, 100, 250}, {"AutoHideDelay", &TMainFrm::AutoHideDelay, 0, 250},
        {"LeftBtn", &TMainFrm::LeftBtn, 25000, 20000},
        {"BtnAlign", &TMainFrm::BtnAlign, 7, 4}, {"BtnAlign", &TMainFrm::BtnAlign, -3, 0},
    };
    for (const auto& c : cases) {
        form->*c.member = c.stored;
        // A new dialog for each value, because the controls take the settings over when it is
        // created.
        TParamsFrm* dialog = OpenDialog();
        Confirm(dialog);
        EXPECT_EQ(form->*c.member, c.shown) << c.field << " stored as " << c.stored;
    }
}

TEST_F(ParamsTest, DependentControlsFollowTheirBoxesAndTheAlignment) {
    StartPanel();
    for (const bool on : {false, true}) {
        form->HintBtn = on;
        form->AutoHide = on;
        // Alignment 4 uses the left offset and 1 does not, so the offset's label and box can be
        // checked in the same list as the controls that depend on the two check boxes.
        form->BtnAlign = on ? 4 : 1;
        TParamsFrm* dialog = OpenDialog();
        for (fw::TWinControl* c : {static_cast<fw::TWinControl*>(dialog->DescHintCb),
                                   static_cast<fw::TWinControl*>(dialog->StaticText3),
                                   static_cast<fw::TWinControl*>(dialog->HintDelaySe),
                                   static_cast<fw::TWinControl*>(dialog->StaticText4),
                                   static_cast<fw::TWinControl*>(dialog->AutoHideDelaySe),
                                   static_cast<fw::TWinControl*>(dialog->StaticText5),
                                   static_cast<fw::TWinControl*>(dialog->LeftBtnSe)}) {
            EXPECT_EQ(c->Enabled(), on) << "after the creation with the settings " << on;
            // The framework's flag and the state of the real window have to agree; a control that
            // only claims to be disabled would still take input.
            EXPECT_EQ(IsWindowEnabled(c->Handle()) != FALSE, on);
        }
        EXPECT_TRUE(dialog->AnimateSpeedTb->Enabled());

        // The user's changes.
        dialog->HintBtnCb->SetChecked(!on);
        // No handler is called here: setting the box from code must be enough to switch its
        // dependants.
        dialog->AutoHideCb->SetChecked(!on);
        EXPECT_EQ(dialog->DescHintCb->Enabled(), !on);
        EXPECT_EQ(dialog->HintDelaySe->Enabled(), !on);
        EXPECT_EQ(dialog->AutoHideDelaySe->Enabled(), !on);
    }
    const struct {
        int index;
        bool leftBtn;
    } alignments[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}};
    for (const auto& a : alignments) {
        // Uses the dialog left open by the last pass of the loop above.
        ParamsFrm->BtnAlignCb->SetItemIndex(a.index);
        // Unlike the check boxes, a combo box in Windows sends no change notification when its
        // selection is set from code, so the handler is called by hand.
        ParamsFrm->BtnAlignCbChange(ParamsFrm->BtnAlignCb);
        EXPECT_EQ(ParamsFrm->LeftBtnSe->Enabled(), a.leftBtn) << a.index;
    }
}

TEST_F(ParamsTest, UpAndDownFollowTheSelectionAndAMoveKeepsItsLineSelected) {
    ThreeShortcutsWithASeparator();
    StartPanel();
    TParamsFrm* dialog = OpenDialog();
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"Alpha", kSep, L"Beta", L"Gamma"}));
    // No selection allows neither move, the first line only down, the last only up, and a line in
    // between both.
    const struct {
        int selected;
        bool up, down;
    } cases[] = {{-1, false, false}, {0, false, true}, {2, true, true}, {3, true, false}};
    for (const auto& c : cases) {
        dialog->BtnsSecLb->SetItemIndex(c.selected);
        bool done = true;
        // The two buttons are brought up to date when the application is idle, not when the
        // selection changes. No message loop runs here, so the idle handler is called directly.
        dialog->AppEventsIdle(dialog->AppEvents, done);
        EXPECT_EQ(dialog->UpBtn->Enabled(), c.up) << c.selected;
        EXPECT_EQ(dialog->DownBtn->Enabled(), c.down) << c.selected;
    }

    // A window can take the focus only while it is visible.
    dialog->Show();
    dialog->BtnsSecLb->SetItemIndex(3);
    // Takes the focus away from the list, so that the check further down proves the move gave it
    // back.
    dialog->CancelBtn->SetFocus();
    dialog->UpBtnClick(dialog->UpBtn);
    dialog->UpBtnClick(dialog->UpBtn);
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"Alpha", L"Gamma", kSep, L"Beta"}));
    EXPECT_EQ(dialog->BtnsSecLb->ItemIndex(), 1);
    EXPECT_TRUE(dialog->BtnsSecLb->Focused());
    dialog->DownBtnClick(dialog->DownBtn);
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"Alpha", kSep, L"Gamma", L"Beta"}));
    EXPECT_EQ(dialog->BtnsSecLb->ItemIndex(), 2);
    // Nothing reaches the entries before OK.
    EXPECT_EQ(BarOrder(), (std::vector<std::wstring>{kNotepad, kSep, kRegedit, kWinhlp}));
}

TEST_F(ParamsTest, OkStoresExactlyTheListsOrderHoweverItsLinesWereMoved) {
    ThreeShortcutsWithASeparator();
    StartPanel();
    // Each move: the index of the line and the direction (-1 up, +1 down).
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> moves;
        std::vector<std::wstring> order;
    } cases[] = {
        {"no move", {}, {kNotepad, kSep, kRegedit, kWinhlp}},
        {"the separator to the end", {{1, +1}, {2, +1}}, {kNotepad, kRegedit, kWinhlp, kSep}},
        {"the separator to the top", {{1, -1}}, {kSep, kNotepad, kRegedit, kWinhlp}},
        {"a shortcut over the separator", {{2, -1}}, {kNotepad, kRegedit, kSep, kWinhlp}},
        {"the last one first", {{3, -1}, {2, -1}, {1, -1}}, {kWinhlp, kNotepad, kSep, kRegedit}},
    };
    for (const auto& c : cases) {
        // Each pass saves its own order, so the starting order is stored again and the bar rebuilt
        // from it before the dialog opens.
        StoreOrder({{L"1", kNotepad}, {L"2", kSep}, {L"3", kRegedit}, {L"4", kWinhlp}});
        form->BuildButtons();
        TParamsFrm* dialog = OpenDialog();
        for (const auto& [line, direction] : c.moves) {
            dialog->BtnsSecLb->SetItemIndex(line);
            if (direction < 0)
                dialog->UpBtnClick(dialog->UpBtn);
            else
                dialog->DownBtnClick(dialog->DownBtn);
        }
        Confirm(dialog);
        // The moved order is in the panel after Confirm, and this call writes it out, so the
        // stored order is read only afterwards.
        form->SaveSettings();
        EXPECT_EQ(StoredOrder(), c.order) << c.what;
        // Builds the bar from the stored order once more, which shows that the order survives
        // being written and read and is not just left in memory.
        form->BuildButtons();
        EXPECT_EQ(BarOrder(), c.order) << c.what;
    }
}

TEST_F(ParamsTest, LeavingTheFolderBoxShowsThatFoldersButtonsAtOnce) {
    ThreeShortcutsWithASeparator();
    const std::wstring other = OtherFolderWithAnEditor(kNotepad);
    std::optional<std::wstring> chosen;
    // The function reads chosen by reference each time it is called, so the case can change the
    // browser's answer later; an empty value stands for a browser that was cancelled.
    TWorldOverride browser(TOutsideWorld{.SelectFolder = [&](const std::wstring&) { return chosen; }});
    StartPanel();
    TParamsFrm* dialog = OpenDialog();

    dialog->CatalogEd->SetText(other);
    // The dialog is not shown and no focus moves, so the handler for leaving the box is called by
    // hand.
    dialog->CatalogEdExit(dialog->CatalogEd);
    EXPECT_EQ(Buttons().size(), 1u);
    // Editor's target has position 1 in the stored order, ahead of the separator at 2. The
    // separator belongs to the order and not to a folder, so it is listed here too, though it is
    // no button.
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"Editor", kSep}));
    // The preview changes the bar but not the setting, which waits for OK.
    EXPECT_EQ(form->LnkDir, folder);

    // Unchanged, it rebuilds all the same and discards the moves made in the list.
    dialog->BtnsSecLb->SetItemIndex(1);
    // Puts the separator above Editor; leaving the box must undo that.
    dialog->UpBtnClick(dialog->UpBtn);
    dialog->CatalogEdExit(dialog->CatalogEd);
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"Editor", kSep}));

    // Empty: the stored folder; OK then stores the empty folder.
    dialog->CatalogEd->SetText(L"");
    dialog->CatalogEdExit(dialog->CatalogEd);
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"Alpha", kSep, L"Beta", L"Gamma"}));
    EXPECT_EQ(Buttons().size(), 3u);
    Confirm(dialog);
    // The empty text itself is stored, not the folder whose buttons were shown for it.
    EXPECT_EQ(form->LnkDir, L"");

    // The browse button, with the folder browser replaced.
    chosen = other;
    // Confirm calls the OK handler outside a modal loop, so the dialog still exists and the case
    // can go on with it.
    dialog->BrowseBtnClick(dialog->BrowseBtn);
    EXPECT_EQ(dialog->CatalogEd->Text(), other);
    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"Editor", kSep}));
    chosen.reset();
    // Cancelled this time, so the box has to keep the folder chosen before.
    dialog->BrowseBtnClick(dialog->BrowseBtn);
    EXPECT_EQ(dialog->CatalogEd->Text(), other);
}

// The settings command with the dialog driven from inside its modal loop.
class SettingsCommandTest : public ParamsTest {
protected:
    // The pointer alone is not enough: the dialog exists for a while before its modal loop runs,
    // and only then can it be driven.
    bool DialogOpen() const { return ParamsFrm && ParamsFrm->Modal(); }
    // Runs the settings command from start to end with the given steps inside it. The steps must
    // close the dialog themselves, with a key, a message or a modal result, because N1Click does
    // not return before that. Afterwards the command has deleted the dialog, so a case copies what
    // it wants to check into its own variables during the steps.
    void RunCommand(std::vector<Step> steps) {
        // Put first for every caller, so no step can touch ParamsFrm before the dialog is there.
        steps.insert(steps.begin(), Until([this] { return DialogOpen(); }));
        Stepper stepper(std::move(steps));
        form->N1Click(form->N1);
        // Catches a dialog that closed early and left steps behind, whose checks would otherwise
        // pass or fail by their starting values.
        EXPECT_TRUE(stepper.Done());
        EXPECT_EQ(ParamsFrm, nullptr);
        EXPECT_FALSE(form->ModalShown);
    }
};

TEST_F(SettingsCommandTest, CancelAfterAnotherFolderRestoresTheBarAndStoresNothing) {
    ThreeShortcutsWithASeparator();
    const std::wstring other = OtherFolderWithAnEditor(kNotepad);
    TWorldOverride browser(
        TOutsideWorld{.SelectFolder = [&](const std::wstring&) { return std::optional<std::wstring>(other); }});
    StartPanel();
    size_t buttonsWhileOpen = 0;
    int topWhileOpen = 1;
    RunCommand({Do([&] {
                    ParamsFrm->BrowseBtnClick(ParamsFrm->BrowseBtn);
                    ParamsFrm->AnimatedCb->SetChecked(false);
                    buttonsWhileOpen = Buttons().size();
                    // An open dialog makes the panel refuse to hide, and the top read right after
                    // has to be 0 still.
                    SendMessageW(form->Handle(), WM_HIDEPANEL, 0, 0);
                    topWhileOpen = form->Top();
                }),
                Do([&] { PostKey(ParamsFrm->OkBtn->Handle(), VK_ESCAPE); })});
    EXPECT_EQ(buttonsWhileOpen, 1u);
    EXPECT_EQ(topWhileOpen, 0) << "the bar stays in view while the dialog is open";
    // The browse button had put the other folder's single button on the bar, so the cancel has to
    // build the stored folder's three again.
    EXPECT_EQ(Buttons().size(), 3u);
    EXPECT_TRUE(form->Animated);
    DWORD size = 0;
    // The value must not exist at all: the case stored none itself, and a cancel that saved the
    // settings would have created it.
    EXPECT_NE(RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, L"Animated", RRF_RT_REG_DWORD, nullptr, nullptr, &size),
              ERROR_SUCCESS)
        << "nothing is written";
    EXPECT_EQ(form->Top(), -form->ClientHeight());
}

TEST_F(SettingsCommandTest, OkStoresTheMovedOrderAndTheBarShowsIt) {
    ThreeShortcutsWithASeparator();
    StartPanel();
    const std::vector<fw::TSpeedButton*> buttons = Buttons();
    // Starts noting which shortcuts are read only now, so the reads of the panel's own start do
    // not count.
    NoteReads();
    RunCommand({Do([&] {
                    ParamsFrm->BtnsSecLb->SetItemIndex(2);
                    ParamsFrm->UpBtnClick(ParamsFrm->UpBtn);
                    ParamsFrm->UpBtnClick(ParamsFrm->UpBtn);
                }),
                Do([&] { PostKey(ParamsFrm->BtnsSecLb->Handle(), VK_RETURN); })});
    EXPECT_EQ(StoredOrder(), (std::vector<std::wstring>{kRegedit, kNotepad, kSep, kWinhlp}));
    EXPECT_EQ(BarOrder(), (std::vector<std::wstring>{kRegedit, kNotepad, kSep, kWinhlp}));
    EXPECT_TRUE(TakeReads().empty()) << "an OK that changed only the order reads no shortcut";
    EXPECT_EQ(Buttons(), buttons) << "the buttons are moved, not made anew";
}

TEST_F(SettingsCommandTest, EnterInTheFolderBoxConfirmsWithThePreviousFoldersList) {
    ThreeShortcutsWithASeparator();
    const std::wstring other = OtherFolderWithAnEditor(kRegedit);
    StartPanel();
    std::vector<std::wstring> linesAtOk;
    RunCommand({Do([&] {
        // Wraps the button's handler. The capture copies the old handler before the assignment
        // replaces it, so the wrapper can note the list as it is at the moment of OK and then go
        // on as usual.
        ParamsFrm->OkBtn->OnClick = [&, ok = ParamsFrm->OkBtn->OnClick](fw::TObject* sender) {
            linesAtOk = Lines();
            ok(sender);
        };
        ParamsFrm->PageControl1->SetActivePage(ParamsFrm->ButtonsTs);
        ParamsFrm->CatalogEd->SetFocus();
        // Changes the text but leaves the focus in the box, so the exit handler has not run when
        // Enter arrives and the list still shows the stored folder.
        SetWindowTextW(ParamsFrm->CatalogEd->Handle(), other.c_str());
        PostKey(ParamsFrm->CatalogEd->Handle(), VK_RETURN);
    })});
    EXPECT_EQ(linesAtOk, (std::vector<std::wstring>{L"Alpha", kSep, L"Beta", L"Gamma"}));
    EXPECT_EQ(form->LnkDir, other);
    // The order written is that of the old list, although the folder is already the new one. In it
    // Editor's target stands third, after the separator at 2, which gives the bar checked below.
    EXPECT_EQ(StoredOrder(), (std::vector<std::wstring>{kNotepad, kSep, kRegedit, kWinhlp}));
    // The new folder's shortcut takes the position stored for its target.
    EXPECT_EQ(BarOrder(), (std::vector<std::wstring>{kSep, kRegedit}));
}

// Whatever takes the focus from the folder box, the bar and the list show the typed folder: a
// click on a tab (the tab control is no control of the framework) or Shift+Tab included.
TEST_F(SettingsCommandTest, LeavingTheFolderBoxByATabClickOrShiftTabRebuildsTheBar) {
    ThreeShortcutsWithASeparator();
    const std::wstring other = OtherFolderWithAnEditor(kNotepad);
    StartPanel();
    // The framework's page control wraps a native tab control, so that child is looked up by its
    // class. The click goes to the middle of the first tab and is posted, which lets the modal
    // loop handle it like one from the mouse.
    const auto clickFirstTab = [] {
        HWND tabs = FindWindowExW(ParamsFrm->PageControl1->Handle(), nullptr, WC_TABCONTROLW, nullptr);
        RECT tab{};
        SendMessageW(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab));
        const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
        PostMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(tabs, WM_LBUTTONUP, 0, at);
    };
    // SetKeyboardState changes the key table of this thread only; with the high bit set for Shift,
    // the posted Tab is taken as Shift+Tab and no real key is pressed.
    const auto shiftTab = [] {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = 0x80;
        SetKeyboardState(keys);
        PostKey(GetFocus(), VK_TAB);
    };
    // The table keeps its state until it is changed again, so without this Shift would still count
    // as down for the Esc that follows and for later cases.
    const auto releaseShift = [] {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    };
    const struct {
        const char* how;
        std::function<void()> leave;
    } cases[] = {{"a click on the first tab", clickFirstTab}, {"Shift+Tab", shiftTab}};
    for (const auto& c : cases) {
        size_t buttons = 0;
        std::vector<std::wstring> lines;
        bool focusLeft = false;
        RunCommand({Do([&] {
                        ParamsFrm->PageControl1->SetActivePage(ParamsFrm->ButtonsTs);
                        ParamsFrm->CatalogEd->SetFocus();
                        SetWindowTextW(ParamsFrm->CatalogEd->Handle(), other.c_str());
                    }),
                    Do(c.leave), Do([&] {
                        // Shift is let go in a step of its own, after the one that posted Tab: if
                        // both happened in the same step, Tab would be handled with Shift already
                        // up.
                        releaseShift();
                        focusLeft = !ParamsFrm->CatalogEd->Focused();
                        // Read while the dialog is open, since the cancel that ends it brings the
                        // stored folder's buttons back.
                        buttons = Buttons().size();
                        lines = Lines();
                    }),
                    Do([&] { PostKey(GetFocus(), VK_ESCAPE); })});
        EXPECT_TRUE(focusLeft) << c.how;
        EXPECT_EQ(buttons, 1u) << c.how;
        EXPECT_EQ(lines, (std::vector<std::wstring>{L"Editor", kSep})) << c.how;
        EXPECT_EQ(Buttons().size(), 3u) << c.how << ": the cancel restores the stored folder's bar";
    }
}

// Called for each window of the thread: TRUE goes on to the next one, FALSE ends the search with
// this one. #32770 is the class of the system's dialog boxes. Hidden ones are passed over, because
// the browser's window exists before it can be used.
BOOL CALLBACK NoteVisibleDialogBox(HWND Wnd, LPARAM Found) {
    wchar_t name[16] = L"";
    GetClassNameW(Wnd, name, 16);
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(Wnd)) return TRUE;
    *reinterpret_cast<HWND*>(Found) = Wnd;
    return FALSE;
}

// The shell's folder browser of this thread, once it is shown.
HWND OpenFolderBrowser() {
    // Looks only at this thread's windows, so another program's dialog is not mistaken for the
    // browser. It stays null until the browser is visible, and the case repeats the call until
    // then.
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), NoteVisibleDialogBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Ends the settings dialog if it is still open after a while: a key that went nowhere fails the
// test instead of hanging it.
void CALLBACK EndStuckDialog(HWND, UINT, UINT_PTR Id, DWORD) {
    // Such a timer fires again and again until it is killed, and this callback is meant to act
    // once.
    KillTimer(nullptr, Id);
    // The dialog has usually closed by itself by now, so both its existence and its modal state
    // are checked first.
    if (ParamsFrm && ParamsFrm->Modal()) ParamsFrm->SetModalResult(Stepper::kStuck);
}

// A click on the browse button, from outside the step that makes it: the browser runs its own loop.
void CALLBACK ClickBrowseButton(HWND, UINT, UINT_PTR Id, DWORD) {
    // Has to come before the click: Click returns only when the browser is closed, and the
    // browser's own message loop would let the timer fire again and click once more.
    KillTimer(nullptr, Id);
    ParamsFrm->BrowseBtn->Click();
}

// The folder browser opens over the dialog; once it is closed, with a folder or without, the
// dialog is the active window again and its keys work: Enter confirms, Esc cancels.
TEST_F(SettingsCommandTest, AfterTheFolderBrowserTheDialogIsActiveAndAnswersEnterAndEsc) {
    ThreeShortcutsWithASeparator();
    StartPanel();
    const struct {
        const char* how;
        bool choose;
        UINT key;
    } cases[] = {{"the browser cancelled, then Esc", false, VK_ESCAPE}, {"a folder chosen, then Enter", true, VK_RETURN}};
    for (const auto& c : cases) {
        // Taken anew in each pass, as the panel's folder may differ by then; a cancelled pass has
        // to leave exactly this one.
        const std::wstring before = form->LnkDir;
        HWND browser = nullptr, dialog = nullptr, activeAfter = nullptr;
        RECT dialogRect{}, browserRect{};
        std::wstring shown;
        RunCommand({Do([&] {
                        dialog = ParamsFrm->Handle();
                        ParamsFrm->PageControl1->SetActivePage(ParamsFrm->ButtonsTs);
                        // A click made directly in the step would not return until the browser
                        // closed, and the steps that have to close it would never run. From a
                        // timer the click comes after this step has ended.
                        SetTimer(nullptr, 0, 1, ClickBrowseButton);
                    }),
                    Until([&] { return (browser = OpenFolderBrowser()) != nullptr; }), Do([&] {
                        GetWindowRect(dialog, &dialogRect);
                        GetWindowRect(browser, &browserRect);
                        // The same command that the browser's own OK or Cancel button would send.
                        PostMessageW(browser, WM_COMMAND, c.choose ? IDOK : IDCANCEL, 0);
                    }),
                    Until([&] { return !IsWindow(browser); }), Do([&] {
                        // Noted before the key is posted, as the key closes the dialog and the
                        // active window changes.
                        activeAfter = GetActiveWindow();
                        shown = ParamsFrm->CatalogEd->Text();
                        // If the key reaches no one, the modal loop would run on for ever; after
                        // three seconds this timer ends it and the checks below fail instead.
                        SetTimer(nullptr, 0, 3000, EndStuckDialog);
                        PostKey(GetFocus(), c.key);
                    })});
        // Only the centre is compared, because the browser may be larger than the dialog and reach
        // beyond it.
        const POINT browserCentre{(browserRect.left + browserRect.right) / 2, (browserRect.top + browserRect.bottom) / 2};
        EXPECT_TRUE(PtInRect(&dialogRect, browserCentre)) << c.how << ": the browser sits over the dialog";
        EXPECT_EQ(activeAfter, dialog) << c.how;
        EXPECT_EQ(shown != before, c.choose) << c.how << ": the folder box shows " << testing::PrintToString(shown);
        EXPECT_EQ(form->LnkDir, c.choose ? shown : before) << c.how;
    }
}

TEST_F(SettingsCommandTest, ABuildErrorWhenLeavingTheFolderBoxKeepsTheDialogOpen) {
    ThreeShortcutsWithASeparator();
    StartPanel();
    // Stored after StartPanel, so the first build succeeds. The position is no number, which makes
    // the next build fail, the one that leaving the folder box sets off.
    StoreOrder({{L"x", kNotepad}});
    wintest::MessageBoxWatcher boxes;
    bool openAfterError = false;
    RunCommand({Do([&] {
                    ParamsFrm->PageControl1->SetActivePage(ParamsFrm->ButtonsTs);
                    ParamsFrm->CatalogEd->SetFocus();
                    // Moving the focus to the list is what leaves the folder box; its text is
                    // unchanged, and the bar is rebuilt all the same.
                    ParamsFrm->BtnsSecLb->SetFocus();
                }),
                Until([&] { return !boxes.Seen().empty(); }), Do([&] { openAfterError = DialogOpen(); }),
                Do([&] { PostKey(ParamsFrm->BtnsSecLb->Handle(), VK_ESCAPE); })});
    EXPECT_TRUE(openAfterError);
    // An ASSERT, since the next line reads the first box and must not run without one.
    ASSERT_FALSE(boxes.Seen().empty());
    EXPECT_EQ(boxes.Seen()[0].Caption, L"Lumio Panel");
}

// The hot-key control on the "Ярлыки" page: the HotKey setting both ways, below "Вниз" in the
// page's free room, and its label's note while the combination is held elsewhere.
TEST_F(ParamsTest, HotKeyControlShowsAndWritesTheSetting) {
    StartPanel();
    form->SuspendHotKey();  // as the settings command does
    // Windows gives a combination to one holder at a time. Registered here under an id of the
    // test's own, it is refused to the dialog just as if another program had it.
    ASSERT_TRUE(RegisterHotKey(nullptr, 78, MOD_CONTROL | MOD_ALT, 'K'));  // held by "another program"
    struct Case {
        const char* name;
        int32_t stored;
        bool taken;
    };
    // The low byte is the virtual key and the high byte the modifiers of the hot-key control, with
    // Shift 1, Ctrl 2 and Alt 4. So 0x064C is 2 + 4 and the code of L, and 0x0370 is 1 + 2 and F1.
    // Zero means no combination.
    const Case cases[] = {
        {"the default Ctrl+Alt+L", 0x064C, false},
        {"none", 0, false},
        {"Ctrl+Shift+F1", 0x0370, false},
        {"Ctrl+Alt+K, held elsewhere", 0x064B, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->HotKey = c.stored;
        TParamsFrm* dialog = OpenDialog();
        EXPECT_EQ(dialog->HotKeyPart->HotKeyHk->Value(), c.stored);
        EXPECT_EQ(dialog->HotKeyPart->HotKeySt->Text(),
                  c.taken ? L"Сочетание занято другой программой" : L"Вызов панели:");
        // No combination has this value, so a setting equal to the stored one after OK must have
        // been written by the dialog.
        form->HotKey = -1;
        Confirm(dialog);
        EXPECT_EQ(form->HotKey, c.stored);
    }

    // A combination chosen in the control: its change shows the note and OK writes it.
    TParamsFrm* dialog = OpenDialog();
    fw::THotKeyEdit* edit = dialog->HotKeyPart->HotKeyHk;
    for (const auto& [value, taken] : {std::pair{0x064B, true}, std::pair{0x0648, false}}) {
        // Setting the value by message stands for the user's keys. The change notification is then
        // sent to the parent window by the case itself, and handling it is what updates the note.
        SendMessageW(edit->Handle(), HKM_SETHOTKEY, static_cast<WPARAM>(value), 0);
        SendMessageW(GetParent(edit->Handle()), WM_COMMAND, MAKEWPARAM(edit->ControlId(), EN_CHANGE),
                     reinterpret_cast<LPARAM>(edit->Handle()));
        EXPECT_EQ(dialog->HotKeyPart->Taken(), taken) << value;
    }
    Confirm(dialog);
    // The free combination was set last, so it is the one that OK writes.
    EXPECT_EQ(form->HotKey, 0x0648);
    // The registration belongs to the thread and not to the case. Left in place, it would make the
    // same registration in a later case fail.
    UnregisterHotKey(nullptr, 78);
}

TEST_F(ParamsTest, HotKeyControlsSitInTheFreeRoomBelowDown) {
    StartPanel();
    form->SuspendHotKey();
    ASSERT_TRUE(RegisterHotKey(nullptr, 78, MOD_CONTROL | MOD_ALT, 'K'));
    for (int32_t value : {0x064C, 0x064B}) {  // the label, then the longer note
        SCOPED_TRACE(value);
        // Set before the dialog is created, which then shows the plain label for the free
        // combination and the longer note for the one held above.
        form->HotKey = value;
        TParamsFrm* dialog = OpenDialog();
        RECT page;
        GetClientRect(dialog->ButtonsTs->Handle(), &page);
        const fw::TRectI down = dialog->DownBtn->Bounds(), list = dialog->BtnsSecLb->Bounds();
        // Moves down from the lower edge of the button to that of each control, so the label must
        // lie below the button and the edit box below the label.
        int top = down.Top + down.Height;
        for (fw::TWinControl* control : {static_cast<fw::TWinControl*>(dialog->HotKeyPart->HotKeySt),
                                         static_cast<fw::TWinControl*>(dialog->HotKeyPart->HotKeyHk)}) {
            const fw::TRectI r = control->Bounds();
            EXPECT_GE(r.Top, top) << "below the control above it";
            EXPECT_GE(r.Left, list.Left + list.Width) << "right of the list";
            EXPECT_LE(r.Left + r.Width, page.right) << "within the page";
            EXPECT_LE(r.Top + r.Height, page.bottom) << "within the page";
            // All these bounds are relative to a parent, so they can be compared only if the
            // controls are children of the same page; being its children also hides them with it.
            EXPECT_EQ(GetParent(control->Handle()), dialog->ButtonsTs->Handle());
            top = r.Top + r.Height;
        }
    }
    UnregisterHotKey(nullptr, 78);
}

// While the dialog is open the panel lets the combination go, so that the control can take it.
TEST_F(SettingsCommandTest, TheHotKeyIsLetGoWhileTheDialogIsOpen) {
    ThreeShortcutsWithASeparator();
    StartPanel();
    // Without this the case would prove nothing: a combination never held could not be let go.
    ASSERT_TRUE(form->HotKeyRegistered());
    // Starts at the value that fails, so a step that never ran is noticed.
    bool registeredWhileOpen = true;
    RunCommand({Do([&] {
        registeredWhileOpen = form->HotKeyRegistered();
        // Posted, so the step has returned before the dialog starts to close.
        PostMessageW(ParamsFrm->Handle(), WM_CLOSE, 0, 0);
    })});
    EXPECT_FALSE(registeredWhileOpen);
    EXPECT_TRUE(form->HotKeyRegistered());
}

// Separator lines put in and taken out with the list's keys and its context menu, inside the
// dialog's modal loop; OK stores them and Cancel does not.
TEST_F(SettingsCommandTest, TheListsKeysAndMenuInsertAndDeleteSeparatorsThatOkStores) {
    ThreeShortcutsWithASeparator();
    StartPanel();
    const std::vector<fw::TSpeedButton*> buttons = Buttons();
    NoteReads();
    HWND list = nullptr;
    // Makes a step instead of acting at once. The line is captured by value, because the step runs
    // long after this call has returned, while list is shared so that later steps know where to
    // post their keys.
    const auto select = [&](int line) {
        return Do([&, line] {
            list = ParamsFrm->BtnsSecLb->Handle();
            ParamsFrm->BtnsSecLb->SetFocus();
            ParamsFrm->BtnsSecLb->SetItemIndex(line);
        });
    };
    // #32768 is the window class of the system's popup menus. The menu runs a loop of its own, so
    // the case has to wait for its window to appear before it posts keys and to vanish before it
    // goes on.
    const auto menuOpen = [] { return FindWindowW(L"#32768", nullptr) != nullptr; };
    std::vector<std::wstring> afterKeys;
    RunCommand({select(3), Do([&] { PostKey(list, VK_INSERT); }),         // above Gamma
                select(1), Do([&] { PostKey(list, VK_DELETE); }),         // the stored one
                select(0), Do([&] { PostKey(list, VK_DELETE); }),         // Alpha is no separator
                Do([&] { afterKeys = Lines(); }),
                // The message that a right click, Shift+F10 and the menu key give the list.
                select(0), Do([&] { PostMessageW(list, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), -1); }),
                Until(menuOpen),
                Do([&] { PostKey(list, VK_DOWN), PostKey(list, VK_RETURN); }),  // its first item: insert
                Until([&] { return !menuOpen(); }),
                Do([&] { PostKey(list, VK_RETURN); })});                  // OK
    EXPECT_EQ(afterKeys, (std::vector<std::wstring>{L"Alpha", L"Beta", kSep, L"Gamma"}));
    // The lines noted after the keys, with the menu's separator in front, written as targets.
    const std::vector<std::wstring> expected{kSep, kNotepad, kRegedit, kSep, kWinhlp};
    EXPECT_EQ(StoredOrder(), expected);
    EXPECT_EQ(BarOrder(), expected);
    EXPECT_TRUE(TakeReads().empty()) << "separators put in and taken out read no shortcut";
    EXPECT_EQ(Buttons(), buttons);
}

TEST_F(SettingsCommandTest, SeparatorsPutInOrTakenOutAreDiscardedByCancel) {
    ThreeShortcutsWithASeparator();
    StartPanel();
    RunCommand({Do([&] {
                    fw::TListBox& list = *ParamsFrm->BtnsSecLb;
                    list.SetItemIndex(1);
                    // Called directly, without keys or a menu: this case is about what Cancel does
                    // with the changed list, not about how the list was changed.
                    DeleteSeparatorLine(list);
                    list.SetItemIndex(-1);
                    InsertSeparatorLine(list);  // none selected: at the end
                    EXPECT_EQ(Lines(), (std::vector<std::wstring>{L"Alpha", L"Beta", L"Gamma", kSep}));
                }),
                Do([&] { PostKey(ParamsFrm->OkBtn->Handle(), VK_ESCAPE); })});
    EXPECT_EQ(StoredOrder(), (std::vector<std::wstring>{kNotepad, kSep, kRegedit, kWinhlp})) << "nothing is written";
    // The stored separator is back at position 2 and the added one is gone, so the changes never
    // left the dialog's list.
    EXPECT_EQ(BarOrder(), (std::vector<std::wstring>{kNotepad, kSep, kRegedit, kWinhlp}));
}

}  // namespace
