#include "framework/Application.h"

#include <commctrl.h>

#include <algorithm>

#include "text/ErrorText.h"
#include "framework/AppEvents.h"
#include "framework/Dispatch.h"
#include "framework/Forms.h"

namespace fw {

TApplication* Application = nullptr;

namespace {

constexpr wchar_t kApplicationClass[] = L"TApplication";
// Posted to the application window when the program has become the active application.
constexpr UINT kActivateNotification = WM_APP + 0x100;

// Falls back to the application window when this thread has no active window, and to no owner
// before there is an Application.
HWND MessageBoxOwner() {
    HWND active = GetActiveWindow();
    if (active) return active;
    return Application ? Application->Handle() : nullptr;
}

}  // namespace

TApplication::TApplication() : TComponent(nullptr) {
    Application = this;
}

TApplication::~TApplication() {
    // The forms go first, while the application window that owns them still exists.
    while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
    if (handle_) DestroyWindow(handle_);
    // Cleared last, since components deleted above still use Application to take themselves off
    // its lists.
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    RegisterWindowClass(kApplicationClass, WindowProc, LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2, y = GetSystemMetrics(SM_CYSCREEN) / 2;
    handle_ = CreateWindowExW(0, kApplicationClass, title_.c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y,
                              0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!handle_) ThrowLastError(L"CreateWindowExW", L"Cannot create the application window");
}

void TApplication::SetTitle(const std::wstring& ATitle) {
    title_ = ATitle;
    // Before Initialize there is no window yet; the stored title is then used when it is created.
    if (handle_) SetWindowTextW(handle_, title_.c_str());
}

LRESULT CALLBACK TApplication::WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    // During CreateWindowExW handle_ is still null, so the creation messages go straight to the
    // default handling.
    if (Application && Application->handle_ == Wnd) {
        switch (Msg) {
        case kActivateNotification:
            Application->Activated();
            return 0;
        case WM_ACTIVATEAPP:
            Application->ActivateApp(WParam != 0);
            break;
        case WM_CLOSE:
            // Closing the application window closes the main form instead. Returning 0 keeps the
            // default handling from destroying this window.
            if (Application->mainForm_) SafeCall([] { Application->mainForm_->Close(); });
            return 0;
        default:
            break;
        }
    }
    return DefWindowProcW(Wnd, Msg, WParam, LParam);
}

void TApplication::SetMainForm(TForm* Form) {
    mainForm_ = Form;
    // The application window carries the taskbar button. It is shown before the main form's
    // creation runs, so that whatever hides it from then on (an activation inside a message
    // box of the start-up included) is not undone.
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
}

void TApplication::Run() {
    if (mainForm_) mainForm_->Show();
    while (!terminated_)
        if (!HandleMessage()) {
            Idle();
            // Checked again because an idle handler may have handled messages itself and taken
            // WM_QUIT; waiting then could block for good.
            if (!terminated_) WaitForWork(INFINITE);
        }
}

bool TApplication::HandleMessage() {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (msg.message == WM_QUIT) {
        // PeekMessageW removes WM_QUIT, so the flag is what tells the outer loops to stop when a
        // nested one took it.
        terminated_ = true;
        return true;
    }
    // A modal form gets the dialog keys: Tab, Enter, Esc, arrows and mnemonics.
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (auto* form = dynamic_cast<TForm*>(TWinControl::FromHandle(root)); form && form->Modal())
        if (IsDialogMessageW(root, &msg)) return true;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    return true;
}

void TApplication::ProcessMessages() {
    // A zero timeout just polls: at most one signalled action runs here before the messages are
    // handled.
    if (awaitedCount_) WaitForWork(0);
    while (!terminated_ && HandleMessage()) {
    }
}

void TApplication::WaitForWork(DWORD Timeout) {
    // Of several signals the lowest index is reported; the queue counts as index awaitedCount_.
    const DWORD got =
        MsgWaitForMultipleObjectsEx(awaitedCount_, awaited_, Timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE) - WAIT_OBJECT_0;
    // A message gives exactly awaitedCount_, while a timeout (258) or a failure gives a larger
    // number, so none of them runs an action.
    if (got >= awaitedCount_) return;
    // The action is taken out and its slot freed before it runs, so that it can call WaitFor again
    // for the same handle without that new entry being removed afterwards.
    const TNotifyEvent action = std::move(onSignal_[got]);
    ForgetAwaited(got);
    SafeCall([&] { action(this); });
}

void TApplication::WaitFor(HANDLE Handle, TNotifyEvent OnSignal) {
    // A handle is listed once: asking again replaces its action. Doing this before the limit check
    // also lets a full list renew an entry.
    StopWaitingFor(Handle);
    if (awaitedCount_ == kMostAwaited) throw Exception(L"Too many handles to wait for");
    awaited_[awaitedCount_] = Handle;
    onSignal_[awaitedCount_++] = std::move(OnSignal);
}

void TApplication::StopWaitingFor(HANDLE Handle) {
    for (DWORD i = 0; i < awaitedCount_; ++i)
        if (awaited_[i] == Handle) return ForgetAwaited(i);
}

// Fills the gap with the last entry, so the order is not kept: removing index 0 of 3 moves entry 2
// to the front. If Index is the last one, its slot is simply emptied.
void TApplication::ForgetAwaited(DWORD Index) {
    --awaitedCount_;
    awaited_[Index] = awaited_[awaitedCount_];
    onSignal_[Index] = std::move(onSignal_[awaitedCount_]);
    onSignal_[awaitedCount_] = nullptr;
}

void TApplication::Idle() {
    ForEachEvents([this](TApplicationEvents& events) {
        if (events.OnIdle) SafeCall([&] {
                bool done = true;
                events.OnIdle(this, done);
            });
    });
}

// A listener removed while the list is walked (by a handler, perhaps in a nested walk of a modal
// loop) leaves an empty slot, swept once no walk is running; one added meanwhile waits for the
// next walk.
void TApplication::ForEachEvents(const std::function<void(TApplicationEvents&)>& Action) {
    ++walking_;
    // The walk goes by index because AddEvents may reallocate the vector in the middle of it,
    // which would invalidate iterators.
    const size_t count = events_.size();
    for (size_t i = 0; i < count; ++i)
        if (TApplicationEvents* events = events_[i]) Action(*events);
    if (--walking_ == 0) std::erase(events_, nullptr);
}

// The run ends at once, from whatever loop the close came in: an open menu is ended (its loop
// may take the quit message for itself), and each of the framework's loops stops at the flag.
void TApplication::Terminate() {
    terminated_ = true;
    EndMenu();
    PostQuitMessage(0);
}

void TApplication::ActivateApp(bool Active) {
    // Several windows report the same activation, so just the change from inactive to active posts
    // the notification. Posting lets the listeners run after the activation message has been
    // handled.
    if (Active && !active_) PostMessageW(handle_, kActivateNotification, 0, 0);
    active_ = Active;
}

void TApplication::Activated() {
    ForEachEvents([this](TApplicationEvents& events) {
        if (events.OnActivate) SafeCall([&] { events.OnActivate(this); });
    });
}

void TApplication::AddEvents(TApplicationEvents* Events) {
    events_.push_back(Events);
}

void TApplication::RemoveEvents(TApplicationEvents* Events) {
    // Erasing during a walk would shift later entries and make the walk skip one, so the slot is
    // set to null instead.
    if (walking_ > 0)
        std::replace(events_.begin(), events_.end(), Events, static_cast<TApplicationEvents*>(nullptr));
    else
        std::erase(events_, Events);
}

void TApplication::AddForm(TForm* Form) {
    forms_.push_back(Form);
}

void TApplication::RemoveForm(TForm* Form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), Form), forms_.end());
    // Forgetting a destroyed main form keeps WM_CLOSE and Run from using a dangling pointer.
    if (mainForm_ == Form) mainForm_ = nullptr;
}

void TApplication::SetHintPause(UINT Milliseconds) {
    hintPause_ = Milliseconds;
    for (TForm* form : forms_) form->SetHintPause(Milliseconds);
}

void TApplication::ShowException(const std::wstring& Message) {
    ShowMessageBox(text::ErrorBoxText(Message), MB_OK | MB_ICONERROR);
}

int TApplication::ShowMessageBox(const std::wstring& Text, UINT Flags) {
    return MessageBoxW(MessageBoxOwner(), Text.c_str(), title_.c_str(), Flags);
}

BOOL CALLBACK TTaskWindowsDisabled::Collect(HWND Wnd, LPARAM Param) {
    auto* self = reinterpret_cast<TTaskWindowsDisabled*>(Param);
    // Windows that are already disabled are left out, so the destructor does not enable what
    // something else had disabled, such as an outer instance of this class.
    if (Wnd != self->except_ && IsWindowVisible(Wnd) && IsWindowEnabled(Wnd)) self->disabled_.push_back(Wnd);
    return TRUE;
}

TTaskWindowsDisabled::TTaskWindowsDisabled(HWND Except) : except_(Except) {
    // The list is completed before any window is disabled, so the enumeration sees the windows in
    // their original state.
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(this));
    for (HWND wnd : disabled_) EnableWindow(wnd, FALSE);
}

TTaskWindowsDisabled::~TTaskWindowsDisabled() {
    for (HWND wnd : disabled_) EnableWindow(wnd, TRUE);
}

}  // namespace fw
