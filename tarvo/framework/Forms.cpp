#include "framework/Forms.h"

#include <commctrl.h>

#include <algorithm>

#include "core/ErrorText.h"
#include "framework/AppEvents.h"
#include "framework/Dispatch.h"

namespace fw {

TApplication* Application = nullptr;

namespace {

constexpr wchar_t kApplicationClass[] = L"TApplication";
// Posted to the application window when the program has become the active application.
constexpr UINT kActivateNotification = WM_APP + 0x100;

std::wstring Widen(const char* text) {
    std::wstring result;
    for (; *text; ++text) result += static_cast<wchar_t>(static_cast<unsigned char>(*text));
    return result;
}

HWND MessageBoxOwner() {
    HWND active = GetActiveWindow();
    if (active) return active;
    return Application ? Application->Handle() : nullptr;
}

}  // namespace

void HandleException() noexcept {
    std::wstring message;
    try {
        throw;
    } catch (const Exception& e) {
        message = e.Message();
    } catch (const std::exception& e) {
        message = Widen(e.what());
    } catch (...) {
        message = L"Unknown error";
    }
    try {
        if (Application)
            Application->ShowException(message);
        else
            MessageBoxW(nullptr, core::ErrorBoxText(message).c_str(), nullptr, MB_OK | MB_ICONERROR);
    } catch (...) {
    }
}

// --- TForm

TForm::TForm(TComponent* AOwner, TFormParams AParams) : TControl(AOwner), params_(std::move(AParams)) {
    SetText(params_.Caption);
    TCreateParams cp;
    CreateParams(cp);
    RECT r{0, 0, params_.DesignBounds.Width, params_.DesignBounds.Height};
    AdjustWindowRectEx(&r, cp.Style, FALSE, cp.ExStyle);
    SetBounds(params_.DesignBounds.Left, params_.DesignBounds.Top, r.right - r.left, r.bottom - r.top);
    CreateHandle();
}

void TForm::CreateParams(TCreateParams& Params) {
    Params.OwnClassName = params_.ClassName;
    Params.WndParent = Application ? Application->Handle() : nullptr;
    Params.Style = WS_POPUP | WS_CLIPCHILDREN;
    Params.ExStyle = 0;
    switch (params_.BorderStyle) {
    case TFormBorderStyle::bsNone:
        break;
    case TFormBorderStyle::bsSingle:
        Params.Style |= WS_CAPTION | WS_SYSMENU | WS_BORDER;
        break;
    case TFormBorderStyle::bsDialog:
        Params.Style |= WS_CAPTION | WS_SYSMENU;
        Params.ExStyle |= WS_EX_DLGMODALFRAME;
        break;
    }
    if (params_.StayOnTop) Params.ExStyle |= WS_EX_TOPMOST;
}

void TForm::AfterConstruction() {
    const int ppi = ScreenPixelsPerInch();
    if (params_.Scaled && ppi != 96) {
        TFont font = Font();
        font.Height = MulDiv(font.Height, ppi, 96);
        SetFont(font);
        for (int i = 0; i < ComponentCount(); ++i)
            if (auto* control = dynamic_cast<TControl*>(Components(i)); control && control->Parent() == this)
                control->ScaleBy(ppi, 96);
        SetClientSize(MulDiv(ClientWidth(), ppi, 96), MulDiv(ClientHeight(), ppi, 96));
    }
    if (OnCreate) SafeCall([this] { OnCreate(this); });
}

void TForm::SetClientSize(int AWidth, int AHeight) {
    RECT r{0, 0, AWidth, AHeight};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
    SetBounds(Left(), Top(), r.right - r.left, r.bottom - r.top);
}

void TForm::Show() {
    ShowWindow(Handle(), SW_SHOWNORMAL);
}

void TForm::Close() {
    const bool isMain = Application && Application->MainForm() == this;
    TCloseAction action = isMain ? TCloseAction::caFree : TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
    if (action == TCloseAction::caNone) return;
    if (isMain)
        Application->Terminate();
    else
        ShowWindow(Handle(), SW_HIDE);
}

bool TForm::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    switch (Msg) {
    case WM_CLOSE:
        Close();
        return true;
    case WM_ACTIVATEAPP:
        if (Application) Application->ActivateApp(WParam != 0);
        return false;
    default:
        return TControl::WndProc(Msg, WParam, LParam, Result);
    }
}

// --- TApplication

TApplication::TApplication() : TComponent(nullptr) {
    Application = this;
}

TApplication::~TApplication() {
    // The forms go first, while the application window that owns them still exists.
    while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
    if (handle_) DestroyWindow(handle_);
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    wc.lpszClassName = kApplicationClass;
    RegisterClassExW(&wc);
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2, y = GetSystemMetrics(SM_CYSCREEN) / 2;
    handle_ = CreateWindowExW(0, kApplicationClass, title_.c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y,
                              0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!handle_) throw Exception(L"Cannot create the application window");
}

void TApplication::SetTitle(const std::wstring& ATitle) {
    title_ = ATitle;
    if (handle_) SetWindowTextW(handle_, title_.c_str());
}

LRESULT CALLBACK TApplication::WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Application && Application->handle_ == Wnd) {
        switch (Msg) {
        case kActivateNotification:
            Application->Activated();
            return 0;
        case WM_ACTIVATEAPP:
            Application->ActivateApp(WParam != 0);
            break;
        case WM_CLOSE:
            if (Application->mainForm_) SafeCall([] { Application->mainForm_->Close(); });
            return 0;
        default:
            break;
        }
    }
    return DefWindowProcW(Wnd, Msg, WParam, LParam);
}

void TApplication::Run() {
    if (mainForm_) {
        // The application window carries the taskbar button, as long as it is shown.
        SetWindowPos(handle_, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE |
                                                       SWP_SHOWWINDOW);
        mainForm_->Show();
    }
    while (!terminated_)
        if (!HandleMessage()) WaitMessage();
}

bool TApplication::HandleMessage() {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (msg.message == WM_QUIT) {
        terminated_ = true;
        return true;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    return true;
}

void TApplication::ProcessMessages() {
    while (!terminated_ && HandleMessage()) {
    }
}

void TApplication::Terminate() {
    PostQuitMessage(0);
}

void TApplication::ActivateApp(bool Active) {
    if (Active && !active_) PostMessageW(handle_, kActivateNotification, 0, 0);
    active_ = Active;
}

void TApplication::Activated() {
    for (TApplicationEvents* events : std::vector<TApplicationEvents*>(events_))
        if (events->OnActivate) SafeCall([&] { events->OnActivate(this); });
}

void TApplication::AddEvents(TApplicationEvents* Events) {
    events_.push_back(Events);
}

void TApplication::RemoveEvents(TApplicationEvents* Events) {
    events_.erase(std::remove(events_.begin(), events_.end(), Events), events_.end());
}

void TApplication::ShowException(const std::wstring& Message) {
    ShowMessageBox(core::ErrorBoxText(Message), MB_OK | MB_ICONERROR);
}

int TApplication::ShowMessageBox(const std::wstring& Text, UINT Flags) {
    return MessageBoxW(MessageBoxOwner(), Text.c_str(), title_.c_str(), Flags);
}

void ShowMessage(const std::wstring& Text) {
    if (Application)
        Application->ShowMessageBox(Text, MB_OK);
    else
        MessageBoxW(nullptr, Text.c_str(), L"", MB_OK);
}

}  // namespace fw
