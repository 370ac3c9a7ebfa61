// The panel window: its layout, creation and close, and the menu commands.
#include <memory>

#include "Edgewatch.h"
#include "Main.h"

#include "About.h"
#include "Params.h"
#include "framework/Dialogs.h"

TMainFrm* MainFrm = nullptr;

namespace {

// These bounds are only the design's: FormCreate moves the bar to the left edge and gives it the
// width of the primary screen.
fw::TFormParams MainFormParams() {
    fw::TFormParams params;
    params.ClassName = L"TMainFrm";
    params.Caption = L"LumioPanel";
    params.BorderStyle = fw::TFormBorderStyle::bsNone;
    params.StayOnTop = true;
    params.DesignBounds = {419, 110, 512, 31};
    return params;
}

fw::TMenuItem* AddItem(fw::TPopupMenu* Menu, fw::TComponent* Owner, const wchar_t* Caption) {
    auto* item = new fw::TMenuItem(Owner, Caption);
    Menu->Add(item);
    return item;
}

}  // namespace

TMainFrm::TMainFrm(fw::TComponent* AOwner) : fw::TForm(AOwner, MainFormParams()) {
    SetShowHint(true);

    PopupMenu = new fw::TPopupMenu(this);
    PopupMenu->OnPopup = [this](fw::TObject* s) { PopupMenuPopup(s); };
    Propmi = AddItem(PopupMenu, this, L"Свойства");
    N1 = AddItem(PopupMenu, this, L"Настройка");
    N5 = AddItem(PopupMenu, this, L"Перестроить список кнопок");
    N2 = AddItem(PopupMenu, this, L"О программе...");
    N3 = AddItem(PopupMenu, this, L"-");
    N4 = AddItem(PopupMenu, this, L"Выход");
    Propmi->OnClick = [this](fw::TObject* s) { PropmiClick(s); };
    N1->OnClick = [this](fw::TObject* s) { N1Click(s); };
    N5->OnClick = [this](fw::TObject* s) { N5Click(s); };
    N2->OnClick = [this](fw::TObject* s) { N2Click(s); };
    N4->OnClick = [this](fw::TObject* s) { N4Click(s); };
    SetPopupMenu(PopupMenu);

    ApplicationEvents1 = new fw::TApplicationEvents(this);
    ApplicationEvents1->OnActivate = [this](fw::TObject* s) { ApplicationEvents1Activate(s); };

    Panel1 = new fw::TPanel(this);
    Panel1->SetBounds(0, 0, 512, 31);
    Panel1->SetBevelOuter(fw::TBevelCut::bvRaised);
    Panel1->SetParent(this);
    Panel1->SetAlign(fw::TAlign::alClient);

    StaticText1 = new fw::TStaticText(this);
    StaticText1->SetBounds(8, 6, 113, 17);
    StaticText1->SetText(L"Lumio Panel");
    fw::TFont titleFont;
    titleFont.Height = -16;
    titleFont.Style = {.Bold = true, .Italic = true};
    titleFont.Color = fw::clNavy;
    StaticText1->SetFont(titleFont);
    StaticText1->SetParent(Panel1);

    Timer = new fw::TTimer(this);
    Timer->SetEnabled(false);
    Timer->OnTimer = [this](fw::TObject* s) { TimerTimer(s); };

    BtnsPanel = new fw::TPanel(this);
    BtnsPanel->SetBounds(128, 1, 17, 28);
    BtnsPanel->SetBevelOuter(fw::TBevelCut::bvNone);
    BtnsPanel->SetParent(Panel1);
    MakeEmptyBarHint();
    MakeLiveFolder();

    OnMessage(WM_SHOWPANEL, [this](fw::TMessage& m) { WMShowPanel(m); });
    OnMessage(WM_HIDEPANEL, [this](fw::TMessage& m) { WMHidePanel(m); });
    OnMessage(WM_REBUILDBUTTONS, [this](fw::TMessage&) { BuildButtons(L""); });
    OnCreate = [this](fw::TObject* s) { FormCreate(s); };
    OnClose = [this](fw::TObject* s, fw::TCloseAction& a) { FormClose(s, a); };

    InstallHook = [](HWND Wnd, int Height) { return SetHook(Wnd, Height) != 0; };
    ResolveShortcut = [](fw::TShellLinkReader& Link, const std::wstring&) { return Link.Resolve(); };
    RunShellRequest = [](SHELLEXECUTEINFOW& Request) { return ShellExecuteExW(&Request); };
    ReadTickCount = [] { return static_cast<uint32_t>(GetTickCount()); };
    ReadCursorPos = [] {
        POINT at{};
        GetCursorPos(&at);
        return at;
    };
    ChooseFromOverflow = ChooseFromMenu;
    stripMetrics_ = core::StripMetrics(fw::ScreenPixelsPerInch());
    InitKeyboard();
}

TMainFrm::~TMainFrm() {
    // The strip lets the keyboard go while the whole panel is there to hear of it.
    if (GetFocus() == BtnsPanel->Handle()) ::SetFocus(nullptr);
    for (const TBtndata& entry : BtnList)
        if (entry.Icon) DestroyIcon(entry.Icon);
}

void TMainFrm::FormCreate(fw::TObject*) {
    SetLeft(0);
    SetWidth(GetSystemMetrics(SM_CXSCREEN));
    // Puts the bar just above the screen: with a client height of 31 its top is -31, and the first
    // show slides it down from there.
    SetTop(-ClientHeight());
    // The load comes first because the hotkey and the build work from the loaded values.
    LoadSettings();
    ApplyHotKey();
    BuildButtons(L"");
    ModalShown = false;
}

void TMainFrm::FormClose(fw::TObject*, fw::TCloseAction&) {
    // The save must precede ClearButtons, which empties BtnList and marks the build as None; after
    // that there would be no order to write.
    SaveSettings();
    closing_ = true;
    ClearButtons();
}

void TMainFrm::N4Click(fw::TObject*) {
    Close();
}

void TMainFrm::N5Click(fw::TObject*) {
    BuildButtons(L"");
}

void TMainFrm::N2Click(fw::TObject*) {
    struct Forget {
        ~Forget() {
            delete AboutFrm;
            AboutFrm = nullptr;
        }
    } forget;
    AboutFrm = new TAboutFrm(this);
    AboutFrm->ShowModal();
}

void TMainFrm::N1Click(fw::TObject*) {
    // Whatever happens inside, the dialog ends freed, the flag cleared and the bar sent away.
    struct EndOfSettings {
        TMainFrm* Form;
        ~EndOfSettings() {
            delete ParamsFrm;
            ParamsFrm = nullptr;
            Form->ModalShown = false;
            Form->ApplyHotKey();
            SendMessageW(Form->Handle(), WM_HIDEPANEL, 0, 0);
        }
    } end{this};
    ModalShown = true;
    // The dialog's hot-key control gets the combination only while no hotkey holds it.
    SuspendHotKey();
    try {
        SendMessageW(Handle(), WM_SHOWPANEL, 0, 0);
        ParamsFrm = new TParamsFrm(this);
        if (ParamsFrm->ShowModal() == fw::mrOk) {
            SettingsConfirmed();
            SaveSettings();
        }
        BuildButtons(L"");
    } catch (const fw::Exception& e) {
        fw::ShowMessage(e.Message());
    }
}
