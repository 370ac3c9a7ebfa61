// The panel window: the bar, its menu, its settings and its entries.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/PanelSettings.h"
#include "core/Reveal.h"
#include "framework/Forms.h"
#include "framework/Menus.h"
#include "framework/StdCtrls.h"
#include "framework/AppEvents.h"
#include "framework/Timer.h"

constexpr UINT WM_SHOWPANEL = WM_USER + 100;
constexpr UINT WM_HIDEPANEL = WM_USER + 101;

// One entry of the panel: a shortcut or a separator.
struct TBtndata {
    std::wstring FileName;
    std::wstring Target;
    std::wstring Description;
    int32_t Order = 0;
    HICON Icon = nullptr;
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

    void ResetSettings();
    void LoadSettings();
    void SaveSettings();

    void BuildButtons(const std::wstring& Folder);
    void AddSeparator(int32_t Position);
    void ClearButtons();

    // Reached by the settings dialog through MainFrm.
    bool BtnPressed = false;
    bool ModalShown = false;
    std::vector<TBtndata> BtnList;

    // The mouse hook installation; the edge hook library's SetHook unless a test replaces it.
    std::function<bool(HWND Wnd, int Height)> InstallHook;

private:
    core::TRevealState RevealState() const;

    bool hookInstalled_ = false;
};

extern TMainFrm* MainFrm;
