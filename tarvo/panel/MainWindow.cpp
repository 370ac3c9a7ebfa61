// The panel window: its layout, creation and close, and the menu commands.
#include <memory>

#include "panel/Main.h"

#include "dialogs/About.h"
#include "world/OutsideWorld.h"
#include "dialogs/Params.h"
#include "framework/Dialogs.h"
#include "framework/ScopeExit.h"

TMainFrm* MainFrm = nullptr;

namespace {

fw::TFormParams MainFormParams() {
    fw::TFormParams params;
    // The names by which edgewatch.dll knows the window.
    params.ClassName = edgewatch::kPanelClass;
    params.Caption = edgewatch::kPanelTitle;
    params.BorderStyle = fw::TFormBorderStyle::bsNone;
    params.StayOnTop = true;
    params.DesignBounds = {419, 110, 512, 31};
    return params;
}

}  // namespace

TMainFrm::TMainFrm(fw::TComponent* AOwner) : fw::TForm(AOwner, MainFormParams()) {
    SetShowHint(true);

    const auto on = fw::HandlersOf(this);

    PopupMenu = new fw::TPopupMenu(this);
    PopupMenu->OnPopup = on(&TMainFrm::PopupMenuPopup);
    Propmi =
        new fw::TMenuItem(this, {.Menu = PopupMenu, .Caption = L"Свойства", .OnClick = on(&TMainFrm::PropmiClick)});
    FileLocationmi = new fw::TMenuItem(
        this, {.Menu = PopupMenu, .Caption = L"Расположение файла", .OnClick = on(&TMainFrm::FileLocationmiClick)});
    DeleteLnkmi = new fw::TMenuItem(
        this, {.Menu = PopupMenu, .Caption = L"Удалить ярлык", .OnClick = on(&TMainFrm::DeleteLnkmiClick)});
    N1 = new fw::TMenuItem(this, {.Menu = PopupMenu, .Caption = L"Настройка", .OnClick = on(&TMainFrm::N1Click)});
    N5 = new fw::TMenuItem(
        this, {.Menu = PopupMenu, .Caption = L"Перестроить список кнопок", .OnClick = on(&TMainFrm::N5Click)});
    OpenLnkDirmi = new fw::TMenuItem(
        this, {.Menu = PopupMenu, .Caption = L"Открыть папку ярлыков", .OnClick = on(&TMainFrm::OpenLnkDirmiClick)});
    N2 = new fw::TMenuItem(this, {.Menu = PopupMenu, .Caption = L"О программе...", .OnClick = on(&TMainFrm::N2Click)});
    N3 = new fw::TMenuItem(this, {.Menu = PopupMenu, .Caption = L"-"});
    N4 = new fw::TMenuItem(this, {.Menu = PopupMenu, .Caption = L"Выход", .OnClick = on(&TMainFrm::N4Click)});
    SetPopupMenu(PopupMenu);

    ApplicationEvents1 = new fw::TApplicationEvents(this);
    ApplicationEvents1->OnActivate = on(&TMainFrm::ApplicationEvents1Activate);

    Panel1 = new fw::TPanel(this, {.At = {this, {0, 0, 512, 31}}, .Align = fw::TAlign::alClient});
    StaticText1 = new fw::TStaticText(this, {.At = {Panel1, {8, 6, 113, 17}}, .Caption = L"Lumio Panel"});
    fw::TFont titleFont;
    titleFont.Height = -16;
    titleFont.Style = {.Bold = true, .Italic = true};
    titleFont.Color = fw::clNavy;
    StaticText1->SetFont(titleFont);

    Timer = new fw::TTimer(this);
    Timer->SetEnabled(false);
    Timer->OnTimer = on(&TMainFrm::TimerTimer);
    RevealTimer = new fw::TTimer(this);
    RevealTimer->SetEnabled(false);
    RevealTimer->OnTimer = on(&TMainFrm::RevealTimerTimer);

    BtnsPanel = new TStrip(
        this, {.At = {Panel1, {128, 1, 17, 28}},
               .Name = StaticText1->Text(),
               .PopupMenu = PopupMenu,
               .Events = {.OnLaunch = [this](const TBtndata& Entry) { LaunchShortcut(Entry.FileName); },
                          .OnOrderChanged =
                              [this] {
                                  SaveSettings();
                                  RequestBuild(TStripWork::Order);
                              },
                          .OnFilesDropped = [this](std::vector<std::wstring> Paths,
                                                   int32_t Gap) { AddDroppedFiles(Paths, Gap); },
                          .TakesDrops = [this] { return TakesDroppedFiles(); },
                          .OnHoldReleased = [this] { ReleaseHold(); },
                          .OnDismiss =
                              [this] {
                                  GiveKeyboardBack();
                                  SendMessageW(Handle(), WM_HIDEPANEL, 0, 0);
                              },
                          .OnPressed =
                              [this] {
                                  if (BtnsPanel->KeyboardHeld()) pointerUsed_ = true;
                              }}});
    MakeEmptyBarHint();
    MakeLiveFolder();

    hotKey_ = std::make_unique<fw::TGlobalHotKey>(Handle(), kHotKeyId);
    OnMessage(WM_HOTKEY, [this](fw::TMessage& m) { WMHotKey(m); });
    OnMessage(WM_SHOWPANEL, [this](fw::TMessage& m) { WMShowPanel(m); });
    OnMessage(WM_HIDEPANEL, [this](fw::TMessage& m) { WMHidePanel(m); });
    OnMessage(WM_DISPLAYCHANGE, [this](fw::TMessage& m) { WMDisplayChange(m); });
    OnMessage(WM_REBUILDBUTTONS, [this](fw::TMessage&) { RequestedBuild(); });
    OnCreate = [this](fw::TObject* s) { FormCreate(s); };
    OnClose = [this](fw::TObject* s, fw::TCloseAction& a) { FormClose(s, a); };
}


void TMainFrm::FormCreate(fw::TObject*) {
    // Above the primary monitor at its width; the edges for the settings loaded: with none, the
    // hook keeps to screen row 0.
    ReadMonitors();
    PlaceOn(monitors_.front());
    LoadSettings();
    ReadMonitors();
    ApplyHotKey();
    BuildButtons();
    ModalShown = false;
}

void TMainFrm::FormClose(fw::TObject*, fw::TCloseAction&) {
    SaveSettings();
    closing_ = true;
    ClearButtons();
}

void TMainFrm::N4Click(fw::TObject*) {
    Close();
}

void TMainFrm::N5Click(fw::TObject*) {
    RequestBuild();
}

void TMainFrm::N2Click(fw::TObject*) {
    fw::ScopeExit forget([] {
        delete AboutFrm;
        AboutFrm = nullptr;
    });
    AboutFrm = new TAboutFrm(this);
    AboutFrm->ShowModal();
}

void TMainFrm::N1Click(fw::TObject*) {
    // Whatever happens inside, the dialog ends freed, the flag cleared and the bar sent away.
    fw::ScopeExit end([this] {
        delete ParamsFrm;
        ParamsFrm = nullptr;
        ModalShown = false;
        ApplyHotKey();
        SendMessageW(Handle(), WM_HIDEPANEL, 0, 0);
    });
    ModalShown = true;
    // The dialog's hot-key control gets the combination only while no hotkey holds it.
    SuspendHotKey();
    try {
        SendMessageW(Handle(), WM_SHOWPANEL, kShowInPlace, 0);
        ParamsFrm = new TParamsFrm(this, ParamsData(), [this](const std::wstring& AFolder) {
            PreviewButtons(AFolder);
            return ListedEntries();
        });
        const core::TPanelSettings before = *this;
        if (ParamsFrm->ShowModal() == fw::mrOk) {
            SettingsConfirmed(ParamsFrm->Result());
            SaveSettings();
        }
        // The strip still shows the whole folder and the entries read as before: the order
        // and the look go to its buttons. Another folder, or other hints, are read anew.
        if (listing_ && LnkDir == before.LnkDir && DescHint == before.DescHint)
            ApplyOrder();
        else
            BuildButtons();
    } catch (const fw::Exception& e) {
        fw::ShowMessage(e.Message());
    }
}
