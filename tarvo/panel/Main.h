// The panel window: the bar with its title and strip, its menu, its reveal at the screen edge,
// the hotkey, its settings and where the strip's entries come from.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ListingDiff.h"
#include "core/Monitors.h"
#include "core/OrderList.h"
#include "core/PanelSettings.h"
#include "core/Reveal.h"
#include "core/SaveScope.h"
#include "dialogs/ParamsData.h"
#include "edgewatch/EdgeRecord.h"
#include "framework/AppEvents.h"
#include "framework/ExtCtrls.h"
#include "framework/Forms.h"
#include "framework/GlobalHotKey.h"
#include "framework/Menus.h"
#include "framework/StdCtrls.h"
#include "framework/Timer.h"
#include "strip/Strip.h"
#include "world/EdgePublication.h"
#include "world/FolderWatch.h"

using edgewatch::WM_HIDEPANEL;
using edgewatch::WM_SHOWPANEL;
// Posted to the panel window: its folder changed; the bar is to be built anew from the store.
constexpr UINT WM_FOLDERCHANGED = WM_APP + 2;
constexpr UINT WM_REBUILDBUTTONS = WM_APP + 3;
// The wParam of a WM_SHOWPANEL that the panel sends itself (the hotkey, the settings dialog): the
// bar comes on its monitor whatever the pointer does. The hook's show has 0: the pointer must be
// at an edge.
constexpr WPARAM kShowInPlace = 1;
// The wParam of the WM_HIDEPANEL that the end of the keyboard's hold posts: by the time it is
// handled the pointer may be back on the bar, which then stays.
constexpr WPARAM kHideIfPointerAway = 1;

class TMainFrm : public fw::TForm, public core::TPanelSettings {
public:
    explicit TMainFrm(fw::TComponent* AOwner);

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
    TStrip* BtnsPanel;
    fw::TMenuItem* Propmi;
    // Over a button: its target's folder with the target selected; its shortcut into the Recycle
    // Bin. Over the whole bar: the shortcut folder.
    fw::TMenuItem* FileLocationmi;
    fw::TMenuItem* DeleteLnkmi;
    fw::TMenuItem* OpenLnkDirmi;
    // Shown while the bar has no buttons.
    fw::TStaticText* EmptyBarHint;
    // Rebuilds the bar once its folder's changes have gone quiet.
    fw::TTimer* LiveRebuildTimer;
    // The RevealDelay: the pointer must still be at the edge when it fires.
    fw::TTimer* RevealTimer;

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
    void FileLocationmiClick(fw::TObject* Sender);
    void DeleteLnkmiClick(fw::TObject* Sender);
    void OpenLnkDirmiClick(fw::TObject* Sender);
    void LiveRebuildTimerTimer(fw::TObject* Sender);
    void RevealTimerTimer(fw::TObject* Sender);

    void WMShowPanel(fw::TMessage& Message);
    void WMHidePanel(fw::TMessage& Message);
    // The HotKey setting's system-wide hotkey: it brings the bar and gives the strip the keyboard.
    void WMHotKey(fw::TMessage& Message);
    // A monitor added, removed, moved or resized: the edges anew, the bar out of view.
    void WMDisplayChange(fw::TMessage& Message);

    void LoadSettings();
    void SaveSettings();

    // What the strip is to be brought up to, from the least to the most: its entries' new
    // places, its folder's changes, a full build.
    enum class TStripWork { None, Order, Changes, Full };

    // The strip built from the stored settings: the configured folder in the stored order.
    // While it reads, the bar answers its input (see ReadListed); a build asked for meanwhile
    // comes after it.
    void BuildButtons();
    // The folder's changes since the build that the strip shows: the files added, renamed or
    // rewritten are read, the others keep their entries, pictures, buttons and LastClick; the
    // stored order is placed on them as on a full build. A full build where the strip shows no
    // whole listing of the folder.
    void ApplyFolderChanges();
    // The entries' places (a drag, a drop, the settings dialog's order) and the look applied to
    // the buttons; nothing is read.
    void ApplyOrder();
    // The work asked for (a full build unless said), once the handler that asks for it is over
    // and no menu, modal window, held button or build is in the way.
    void RequestBuild(TStripWork Work = TStripWork::Full);
    // The strip built from another folder that the settings dialog shows, in the stored order;
    // the stored settings stay as they are.
    void PreviewButtons(const std::wstring& AFolder);
    void ClearButtons();

    bool ModalShown = false;

    // The settings and the entries as the settings dialog takes them, and the dialog's confirmed
    // copy taken back: its settings and order are the user's.
    TParamsData ParamsData() const;
    void SettingsConfirmed(const TParamsData& Confirmed);

    // Holds the combination of HotKey, or none; false when there is none or it is taken.
    bool ApplyHotKey();
    // Lets the combination go, so that the settings dialog's hot-key control can take it.
    void SuspendHotKey();
    bool HotKeyRegistered() const { return hotKey_->Registered(); }

private:
    core::TRevealState RevealState() const;
    // The bar in view on its monitor.
    bool InView() const;
    // The monitors and their edges read anew and published for the hook.
    void ReadMonitors();
    // The bar out of view above the monitor, at its width, the strip fitted to it.
    void PlaceOn(const core::TScreenRect& Monitor);
    // The monitor that a show of the panel's own brings the bar to.
    core::TScreenRect HomeMonitor() const;
    // A show of the hook's for the edge with that index: after the RevealDelay, or now.
    void ArriveAt(std::size_t Edge);
    // The bar brought in at the edge, unless a full-screen program holds its monitor.
    void RevealAt(std::size_t Edge);
    bool FullScreenProgramOn(const core::TScreenRect& Monitor) const;
    void ShowOn(const core::TScreenRect& Monitor);
    bool PointerOnBar() const;
    TStripLook StripLook() const;
    std::vector<core::ListedEntry> ListedEntries() const;
    void BuildFrom(const std::wstring& AFolder, bool SettingsFolder, bool AnswerInput);
    // The folder's shortcut files in listing order; whether it was listed to its end (an empty
    // folder is, a missing one is not). With AnswerInput the bar handles its messages meanwhile.
    static bool ListFolder(const std::wstring& AFolder, std::vector<core::TListedFile>& Listing, bool AnswerInput);
    // Reads the listed files at Indices into entries, their pictures in the strip's list; false
    // when stopped (by the close) or when no link object could be made. With AnswerInput the
    // bar handles its messages meanwhile: it paints, slides, takes the pointer and the keys,
    // shows its menu (with no command that builds) and closes; nothing starts a build.
    bool ReadListed(const std::wstring& AFolder, const std::vector<core::TListedFile>& Listing,
                    const std::vector<size_t>& Indices, bool AnswerInput, std::vector<TBtndata>& Read);
    // The shortcuts in the stored order on the strip: the order as read now, or with KnownOrder
    // as this run last read it, if it has not written it since. With AnswerInput the bar
    // handles its messages once the order is read.
    void ShowShortcuts(std::vector<TBtndata> Shortcuts, bool Listed, bool KnownOrder, bool AnswerInput);
    // The user locale's case-insensitive sort key of a target, kept from one build to the next
    // until the stored order is read again.
    const std::string& TargetKey(const std::wstring& Target);
    void RunRequested();
    void LayOutStrip();
    // Files or folders dropped on the strip at a gap: shortcuts to them in the shortcut folder.
    void AddDroppedFiles(const std::vector<std::wstring>& Paths, int32_t Gap);
    bool TakesDroppedFiles() const;
    // A hold of the bar in view (the keyboard's, a drag's over it) is over: with AutoHide the
    // timer starts anew, without it the bar goes unless the pointer is on it.
    void ReleaseHold();
    // The keyboard given back to the window that had it before the hotkey, or to none.
    void GiveKeyboardBack();
    void MakeEmptyBarHint();
    void MakeLiveFolder();
    // LnkDir is listed now: the changes pending are seen by the build.
    void ListingFolder();
    // Watches LnkDir from the end of a build on; a change that came while it read stays pending.
    void FollowFolder();
    void FolderChanged();
    // A build now would run inside a menu's or a modal window's loop, or under a held button.
    bool BuildMustWait() const;
    void RequestedBuild();
    void ShowEmptyBarHintIfNoButtons();
    void LaunchShortcut(const std::wstring& FileName);
    // Runs the request and closes the process handle it may bring; whether the shell succeeded.
    bool CallShell(SHELLEXECUTEINFOW& Request);

    static constexpr int kHotKeyId = 1;
    TEdgePublication edgePublication_;
    std::vector<core::TScreenRect> monitors_;
    std::vector<core::TEdge> edges_;
    core::TScreenRect barMonitor_;  // the monitor the bar serves now
    int32_t hiddenTop_ = 0;         // its top edge out of view there
    std::optional<std::size_t> pendingEdge_;  // the edge whose RevealDelay runs
    bool hookInstalled_ = false;
    // What this run has loaded, built or had confirmed: what a save may write back.
    core::TStoreKnowledge storeKnowledge_;
    // The window is closing: its settings are saved, and a build that is still running stops.
    bool closing_ = false;

    std::unique_ptr<fw::TGlobalHotKey> hotKey_;
    HWND keyboardOwner_ = nullptr;  // the window that had the keyboard before the bar took it
    // The pointer came to the bar (its edge, a press on a button) while the keyboard held it:
    // its departure then ends the hold.
    bool pointerUsed_ = false;

    std::unique_ptr<TFolderWatch> folderWatch_;
    bool changePending_ = false;
    TStripWork requested_ = TStripWork::None;  // what was asked for waits for the live timer
    // A build reads shortcuts: the bar answers meanwhile, and nothing builds inside it.
    bool building_ = false;
    // The listing that the strip's shortcut entries come from, in its order: a whole listing of
    // LnkDir; none after a build of another folder or one cut short.
    std::optional<std::vector<core::TListedFile>> listing_;
    // The stored order's values as this run last read them whole; none once it writes them. The
    // run is the order's one writer.
    std::optional<std::vector<std::wstring>> storedOrder_;
    std::unordered_map<std::wstring, size_t> targetKeyIndex_;  // into targetKeys_
    std::vector<std::string> targetKeys_;
    uint32_t firstChangeTick_ = 0;  // of the first change not yet rebuilt
};

extern TMainFrm* MainFrm;
