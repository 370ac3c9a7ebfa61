// The panel window: the bar, its menu, its settings and its entries.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/PanelSettings.h"
#include "edgewatch/EdgeRecord.h"
#include "core/Reveal.h"
#include "core/SaveScope.h"
#include "core/StripLayout.h"
#include "framework/Forms.h"
#include "framework/Handles.h"
#include "framework/Menus.h"
#include "framework/Shell.h"
#include "framework/StdCtrls.h"
#include "framework/AppEvents.h"
#include "framework/Timer.h"

using edgewatch::WM_HIDEPANEL;
using edgewatch::WM_SHOWPANEL;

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

    // The mouse hook installation: the world's when the window was made. The benchmarks still
    // replace it here after the creation.
    std::function<bool(HWND Wnd, int Height)> InstallHook;

private:
    core::TRevealState RevealState() const;
    // The settings dialog was confirmed: its settings and the entries it shows are the user's.
    void SettingsConfirmed();
    // Reads the folder's shortcuts into BtnList; whether the folder was listed to its end (an
    // empty folder is, a missing one is not).
    bool ScanShortcuts(const std::wstring& AFolder);
    void ApplyStoredOrder();
    void AddButton(size_t Index, int32_t Position);
    void LayOutStrip();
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
};

extern TMainFrm* MainFrm;
