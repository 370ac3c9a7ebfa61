// The panel window: the bar, its menu, its settings and its entries.
#pragma once
#include <windows.h>
#include <ole2.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "world/FolderWatch.h"
#include "strip/ChoiceMenu.h"
#include "core/ButtonOrder.h"
#include "core/PanelSettings.h"
#include "edgewatch/EdgeRecord.h"
#include "core/Reveal.h"
#include "core/SaveScope.h"
#include "core/StripLayout.h"
#include "framework/Accessible.h"
#include "framework/ExtCtrls.h"
#include "framework/Forms.h"
#include "framework/GlobalHotKey.h"
#include "framework/Handles.h"
#include "framework/Menus.h"
#include "framework/Shell.h"
#include "framework/SpeedButton.h"
#include "framework/StdCtrls.h"
#include "framework/AppEvents.h"
#include "framework/Timer.h"

namespace fw {
class TSpeedButton;
}

using edgewatch::WM_HIDEPANEL;
using edgewatch::WM_SHOWPANEL;
// Posted to the panel window: its folder changed; the bar is to be built anew from the store.
constexpr UINT WM_FOLDERCHANGED = WM_APP + 2;
constexpr UINT WM_REBUILDBUTTONS = WM_APP + 3;
// Posted to the panel window by a drop: the dropped files are to be added.
constexpr UINT WM_ADDDROPPED = WM_APP + 4;

// One entry of the panel: a shortcut or a separator.
struct TBtndata {
    std::wstring FileName;
    std::wstring Target;
    std::wstring Description;
    int32_t Order = 0;
    fw::UniqueIcon Icon;
    uint32_t LastClick = 0;
};

class TMainFrm : public fw::TForm, public core::TPanelSettings {
public:
    explicit TMainFrm(fw::TComponent* AOwner);
    ~TMainFrm() override;

    fw::TPopupMenu* PopupMenu;
    fw::TMenuItem* N1;
    fw::TMenuItem* N2;
    fw::TMenuItem* N3;
    fw::TMenuItem* N4;
    fw::TApplicationEvents* ApplicationEvents1;
    fw::TPanel* Panel1;
    fw::TStaticText* StaticText1;
    fw::TTimer* Timer;
    fw::TMenuItem* N5;
    fw::TPanel* BtnsPanel;
    fw::TMenuItem* Propmi;
    // Shown while the bar has no buttons.
    fw::TStaticText* EmptyBarHint;
    // The chevron "»" in the last slot that fits, while the strip does not fit; made at first need.
    fw::TSpeedButton* OverflowBtn = nullptr;
    // The insertion mark of a drag along the strip; made at first need.
    fw::TPanel* DragMark = nullptr;
    // Rebuilds the bar once its folder's changes have gone quiet.
    fw::TTimer* LiveRebuildTimer;

    void FormCreate(fw::TObject* Sender);
    void N4Click(fw::TObject* Sender);
    void ApplicationEvents1Activate(fw::TObject* Sender);
    void N1Click(fw::TObject* Sender);
    void FormClose(fw::TObject* Sender, fw::TCloseAction& Action);
    void N2Click(fw::TObject* Sender);
    void TimerTimer(fw::TObject* Sender);
    void N5Click(fw::TObject* Sender);
    void PropmiClick(fw::TObject* Sender);
    void PopupMenuPopup(fw::TObject* Sender);
    void LiveRebuildTimerTimer(fw::TObject* Sender);
    void OverflowBtnClick(fw::TObject* Sender);

    void WMShowPanel(fw::TMessage& Message);
    void WMHidePanel(fw::TMessage& Message);

    void BtnMouseDown(fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y);
    void BtnMouseUp(fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y);
    void BtnMouseCaptureLost(fw::TObject* Sender);

    void LoadSettings();
    void SaveSettings();

    void BuildButtons(const std::wstring& AFolder);
    void AddSeparator(int32_t Position);
    void ClearButtons();

    // Reached by the settings dialog through MainFrm.
    bool BtnPressed = false;
    bool ModalShown = false;
    std::vector<TBtndata> BtnList;

    // The bar by keyboard: the HotKey setting's system-wide hotkey brings the bar and gives its
    // strip the keyboard; the strip's keys move a focus mark over the buttons and open them.
    void WMHotKey(fw::TMessage& Message);
    // Holds the combination of HotKey, or none; false when there is none or it is taken.
    bool ApplyHotKey();
    // Lets the combination go, so that the settings dialog's hot-key control can take it.
    void SuspendHotKey();
    bool HotKeyRegistered() const { return hotKey_->Registered(); }
    // Whether the strip has the keyboard; the button with the focus mark (display order), or -1.
    bool KeyboardHeld() const { return keyboardHeld_; }
    int FocusedButton() const { return keyboardHeld_ ? focusedButton_ : -1; }
    // The buttons on the strip from left to right: what the keys and screen readers go over.
    std::vector<fw::TSpeedButton*> StripButtons() const;
    // The strip's accessible object, with a reference for the caller (WM_GETOBJECT answers it).
    IAccessible* StripAccessible() { return accessible_.Object(); }
    // The bar's drop target, made and registered when the bar first comes into view (before, no
    // drag can reach it); null until then. A registration that failed is not tried again: the
    // bar goes on without drops, and says nothing.
    IDropTarget* DropTarget() const { return dropTarget_.get(); }
    bool TakesDrops() const { return dropRegistration_ && dropRegistration_->Registered(); }

private:
    core::TRevealState RevealState() const;
    bool PointerOnBar() const;
    // The settings dialog was confirmed: its settings and the entries it shows are the user's.
    void SettingsConfirmed();
    // Reads the folder's shortcuts into BtnList; whether the folder was listed to its end (an
    // empty folder is, a missing one is not).
    bool ScanShortcuts(const std::wstring& AFolder);
    // Places the entries in the stored order; the order's values.
    std::vector<std::wstring> ApplyStoredOrder();
    void AddButton(size_t Index, int32_t Position);
    void LayOutStrip();
    // The overflow of a build: planned before its entries are placed, the entries from the
    // chevron's slot on taken into its menu instead of getting buttons, the chevron placed last.
    void PlanOverflow(const std::vector<core::TPlacement>& Placements);
    bool TakenByOverflow(size_t Index, int32_t Position);
    void PlaceChevron();
    void ForgetOverflow();
    // A click on an entry's button or its chevron menu item: within the repeat interval of the
    // entry's last handled click nothing; otherwise a launch if Launch is set, and the time noted
    // once the launch is over.
    void ClickEntry(size_t Index, bool Launch);
    // A press on a button, its moves while held and its left release at a screen point: a move
    // beyond the drag distance drags it along the strip; the release is a click on the button
    // and a move to a gap of the strip elsewhere, and goes through the repeat guard either way.
    void BeginButtonPress(fw::TObject* Sender);
    void ButtonHeldMove(fw::TObject* Sender);
    void CancelButtonDrag();
    void EndButtonPress(fw::TSpeedButton* Button, POINT At);
    // The gap between slots nearest a screen point.
    int32_t GapAt(POINT OnScreen) const;
    // Moves the entry in bar place From to the gap Gap, the others closing up behind it.
    void MoveEntry(int32_t From, int32_t Gap);
    void ShowDragMark(int32_t Gap);
    // Takes drops from the shell (MainDrop.cpp): OLE initialised on the thread and the target
    // registered, both undone when the form goes.
    void MakeDropTarget();
    void DragOverBar(POINT At);
    void DragEnded();
    class TDropTarget;
    // The paths of a data object's file drop (CF_HDROP); none when it carries no files.
    static std::vector<std::wstring> DroppedPaths(IDataObject* Data);
    // Files or folders dropped on the bar at a screen point: shortcuts to them in the shortcut
    // folder, at the gap there.
    void AddDroppedFiles(const std::vector<std::wstring>& Paths, POINT At);
    // A hold of the bar in view (the keyboard's, a drag's over it) is over: with AutoHide the
    // timer starts anew, without it the bar goes unless the pointer is on it.
    void ReleaseHold();
    void MakeEmptyBarHint();
    void MakeLiveFolder();
    // Watches LnkDir from the end of a build on, and forgets the changes that the build has seen.
    void FollowFolder();
    void FolderChanged();
    bool LiveRebuildMustWait() const;
    void ShowEmptyBarHintIfNoButtons();
    // The entry of a panel button, or null for any other component.
    TBtndata* EntryOf(fw::TComponent* Button);
    void LaunchShortcut(const std::wstring& FileName);
    // Runs the request and closes the process handle it may bring; whether the shell succeeded.
    bool CallShell(SHELLEXECUTEINFOW& Request);

    // The strip's pixels at the screen's density.
    core::TStripMetrics stripMetrics_;
    // The strip's width as the buttons made so far in a build leave it.
    int stripWidth_ = 0;

    bool hookInstalled_ = false;

    // What this run has loaded, built or had confirmed: what a save may write back.
    core::TStoreKnowledge storeKnowledge_;
    // The window is closing: its settings are saved, and a build that is still running stops.
    bool closing_ = false;
    // Button handlers running: a button cleared meanwhile may still be in its own handler, so
    // it is only hidden then, and freed by the next clearing outside any button handler.
    int buttonHandlers_ = 0;
    std::vector<fw::TComponent*> retiredButtons_;

    // Sent to the strip's window: open the button at WParam (display order).
    static constexpr UINT kOpenStripButton = WM_APP + 1;
    void InitKeyboard();
    // The keyboard hold: only the hotkey takes it; it ends when the strip loses the focus (Esc,
    // a click elsewhere, another window activated) and at the pointer's departure once the
    // pointer has been used on the bar meanwhile.
    void TakeKeyboard();
    void GiveKeyboardBack();
    void EndKeyboardHold();
    void StripMessage(fw::TMessage& Message);
    void StripFocusChanged(bool Gained);
    void StripKey(fw::TMessage& Message);
    void FocusButton(int Index);
    void OpenButton(fw::TSpeedButton* Button);
    void ShowButtonMenu(fw::TSpeedButton* Button);
    // The click repeat guard around a launch from the button: within the interval of its entry's
    // last handled request nothing happens; otherwise it opens if Launches, and the request's
    // time is taken once the shell and any message are done.
    void GuardedLaunch(fw::TSpeedButton* Button, bool Launches);

    // The strip's buttons for screen readers.
    class TStripAccess final : public fw::TAccessibleRow {
    public:
        explicit TStripAccess(TMainFrm& Panel) : panel_(Panel) {}
        HWND Window() override;
        int ElementCount() override;
        fw::TAccessibleItem Element(int Index) override;
        std::wstring Description(int Index) override;
        int FocusedElement() override;
        void DoDefaultAction(int Index) override;

    private:
        TMainFrm& panel_;
    };

    std::unique_ptr<fw::TGlobalHotKey> hotKey_;
    TStripAccess stripAccess_{*this};
    fw::TAccessibleHolder accessible_{stripAccess_};
    HWND keyboardOwner_ = nullptr;  // the window that had the keyboard before the bar took it
    bool keyboardHeld_ = false;
    // The pointer came to the bar (its edge, a press on a button) while the keyboard held it.
    bool pointerUsed_ = false;
    int focusedButton_ = -1;
    // Clearings of the entries so far: a handler that ran a message loop tells by it whether
    // its entry is still the same.
    uint32_t clearings_ = 0;

    enum class TDragState { None, Pressed, Dragging, Cancelled };
    struct TDrag {
        TDragState State = TDragState::None;
        int32_t From = 0;  // the pressed entry's position
        POINT Start{};     // where it was pressed, on the screen
    } drag_;

    int32_t chevronSlot_ = 0;     // 0: the strip fits
    std::vector<size_t> overflow_;  // the entries in the chevron's menu, in bar order

    std::unique_ptr<TFolderWatch> folderWatch_;
    fw::ComPtr<IDropTarget> dropTarget_;
    std::optional<fw::DropRegistration> dropRegistration_;  // after the target: revoked before it goes
    bool dragOverBar_ = false;  // a drag with files is over the bar
    std::vector<std::wstring> dropped_;  // the files of the last drop, till they are added
    POINT droppedAt_{};
    bool changePending_ = false;
    uint32_t firstChangeTick_ = 0;  // of the first change not yet rebuilt
};

extern TMainFrm* MainFrm;
