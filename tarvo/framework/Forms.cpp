/*
 * Creates top-level windows, finishes and scales them once, and runs them plainly or in a nested
 * message loop. The constructor makes the window at its design size; the first Show or ShowModal
 * completes it if AfterConstruction has not run yet. A modal run is steered by modalResult_:
 * Close, a button or a handler sets it, and the loop in ShowModal sees the change and returns.
 * WndProc turns dialog keys into clicks on the default and cancel buttons and keeps track of the
 * focus while the form is inactive.
 */
#include "framework/Forms.h"

#include "framework/Dispatch.h"
#include "framework/ScopeExit.h"

namespace fw {

namespace {

// IsChild is false for the window itself, so equality is tested apart; a null window is no
// descendant.
bool IsDescendant(HWND ancestor, HWND wnd) {
    return wnd && (wnd == ancestor || IsChild(ancestor, wnd));
}

}  // namespace

TForm::TForm(TComponent* AOwner, TFormParams AParams)
    : TWinControl(AOwner), params_(std::move(AParams)) {
    TCreateParams cp;
    FormCreateParams(cp);
    cp.Caption = params_.Caption;
    RECT r{0, 0, params_.DesignBounds.Width, params_.DesignBounds.Height};
    // The design size is that of the client area, so the frame is added before the window is made.
    AdjustWindowRectEx(&r, cp.Style, FALSE, cp.ExStyle);
    CreateWindowFrom(cp, {params_.DesignBounds.Left, params_.DesignBounds.Top, r.right - r.left, r.bottom - r.top});
    // The hints need the window's handle as their owner, so this has to follow the creation.
    hints_.SetOwner(Handle());
    if (Application) hints_.SetPause(Application->HintPause());
    if (params_.Icon) {
        SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(params_.Icon));
        SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(params_.Icon));
    }
    if (Application) Application->AddForm(this);
}

TForm::~TForm() {
    if (Application) Application->RemoveForm(this);
}

void TForm::FormCreateParams(TCreateParams& Params) const {
    Params.OwnClassName = params_.ClassName;
    // A form made by another form stays above it; the others belong to the application window.
    auto* ownerForm = dynamic_cast<TForm*>(Owner());
    Params.WndParent = ownerForm ? ownerForm->Handle() : (Application ? Application->Handle() : nullptr);
    Params.Style = WS_POPUP | WS_CLIPCHILDREN;
    Params.ExStyle = WS_EX_CONTROLPARENT;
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

void TForm::CreateParams(TCreateParams& Params) {
    FormCreateParams(Params);
}

void TForm::AfterConstruction() {
    if (constructed_) return;
    // Set before OnCreate runs, so that a Show called from the handler does not scale the form
    // again.
    constructed_ = true;
    const int ppi = ScreenPixelsPerInch();
    if (params_.Scaled && ppi != 96) {
        // At 120 pixels per inch a font height of -11 becomes -14 and a client width of 400
        // becomes 500.
        TFont font = Font();
        font.Height = MulDiv(font.Height, ppi, 96);
        SetFont(font);
        // The list holds what the form owns, whatever its parent; only controls placed directly on
        // the form are asked to scale from here.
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

void TForm::PlaceOnScreen() {
    if (params_.Position != TPosition::poScreenCenter) return;
    SetBounds((GetSystemMetrics(SM_CXSCREEN) - Width()) / 2, (GetSystemMetrics(SM_CYSCREEN) - Height()) / 2,
              Width(), Height());
}

void TForm::Show() {
    AfterConstruction();
    // Centring uses the outer size, so it comes after the scaling in AfterConstruction.
    PlaceOnScreen();
    ShowWindow(Handle(), SW_SHOWNORMAL);
    if (OnShow) SafeCall([this] { OnShow(this); });
}

TModalResult TForm::ShowModal() {
    // Thrown before anything is changed, so a refused call leaves a running modal state as it was.
    if (modal_ || IsWindowVisible(Handle())) throw Exception(L"Cannot make a visible window modal");
    AfterConstruction();
    ScopeExit restore([this] {
        ShowWindow(Handle(), SW_HIDE);
        modal_ = false;
    });
    // Declared after the restore step: the others are enabled before this one hides, so the
    // activation goes back to them.
    TTaskWindowsDisabled disabled(Handle());
    modal_ = true;
    // Cleared before Show, so a result that OnShow sets is kept and the loop below ends at once.
    modalResult_ = mrNone;
    Show();
    // The activation gives the focus to the form's own window; it belongs to the first control.
    const HWND focus = GetFocus();
    if (HWND first = GetNextDlgTabItem(Handle(), nullptr, FALSE);
        first && (focus == Handle() || !IsDescendant(Handle(), focus)))
        ::SetFocus(first);
    while (modalResult_ == mrNone) {
        // The end of the application also ends the modal run, as a cancel, so nested runs unwind
        // one after another.
        if (Application->Terminated()) {
            modalResult_ = mrCancel;
            break;
        }
        if (!Application->HandleMessage()) {
            Application->Idle();
            // Idle work may set the result itself; without this test the wait could block until
            // some later message came.
            if (modalResult_ == mrNone) Application->WaitForWork(INFINITE);
        }
    }
    return modalResult_;
}

void TForm::Close() {
    const bool isMain = Application && Application->MainForm() == this;
    TCloseAction action = isMain ? TCloseAction::caFree : TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
    // Apart from caNone the value of the action makes no difference: the form's own state picks
    // what follows. A modal form only gets its result here, and ShowModal hides it on the way out.
    if (action == TCloseAction::caNone) return;
    if (modal_)
        modalResult_ = mrCancel;
    else if (isMain)
        Application->Terminate();
    else
        ShowWindow(Handle(), SW_HIDE);
}

void TForm::SetDefaultButton(TWinControl* AButton) {
    Rewatch(defaultButton_, AButton);
    defaultButton_ = AButton;
}

void TForm::SetCancelButton(TWinControl* AButton) {
    Rewatch(cancelButton_, AButton);
    cancelButton_ = AButton;
}

void TForm::SetShowHint(bool AShowHint) {
    showHint_ = AShowHint;
    hints_.SetActive(AShowHint);
}

void TForm::SetHintTool(const THintTool& Tool, const std::wstring& Text) {
    hints_.SetTool(Tool, Text);
    hints_.SetActive(showHint_);
}

void TForm::RemoveHintTool(const THintTool& Tool) {
    hints_.RemoveTool(Tool);
}

void TForm::SetHintPause(UINT Milliseconds) {
    hints_.SetPause(Milliseconds);
}

void TForm::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    // One button may hold both roles, so both pointers are checked; one left behind would dangle
    // once the component is gone.
    if (AComponent == defaultButton_) defaultButton_ = nullptr;
    if (AComponent == cancelButton_) cancelButton_ = nullptr;
}

// Commands that the dialog manager sends for Enter and Esc name an ID, not always a window.
bool TForm::HandleCommand(WPARAM WParam, LPARAM LParam) {
    // A notification from a real control carries its window in LParam and is left to the base
    // class.
    if (LParam != 0 || HIWORD(WParam) != BN_CLICKED) return false;
    const int id = LOWORD(WParam);
    // Esc is used up here even when it does nothing, as on a form that is not modal and has no
    // cancel button.
    if (id == IDCANCEL) {
        if (cancelButton_)
            cancelButton_->Click();
        else if (modal_)
            Close();
        return true;
    }
    TWinControl* control = id == IDOK ? defaultButton_ : TWinControl::FromId(id);
    // The lookup by ID is not told which form is meant, so a control of another form is turned
    // away here, as is a disabled one.
    if (!control || control->ParentForm() != this || !control->Enabled()) return false;
    control->Click();
    return true;
}

bool TForm::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    switch (Msg) {
    case WM_CLOSE:
        Close();
        return true;
    case WM_ACTIVATEAPP:
        if (Application) Application->ActivateApp(WParam != 0);
        return false;
    case DM_GETDEFID:
        if (!defaultButton_) return false;
        // The dialog manager asks for this on Enter and sends the ID back as WM_COMMAND, where
        // HandleCommand finds the button by it.
        Result = MAKELONG(defaultButton_->ControlId(), DC_HASDEFID);
        return true;
    case WM_COMMAND:
        if (HandleCommand(WParam, LParam)) return true;
        return TWinControl::WndProc(Msg, WParam, LParam, Result);
    case WM_ACTIVATE:
        // The focus goes back to the control that had it when the form was left.
        if (LOWORD(WParam) == WA_INACTIVE) {
            // The form's own window is not remembered, as giving the focus back to it would leave
            // no control focused.
            if (IsDescendant(Handle(), GetFocus()) && GetFocus() != Handle()) lastFocus_ = GetFocus();
            return false;
        }
        // The remembered window may have been destroyed or moved elsewhere since. When it is
        // focused the message counts as handled, as the default handling would put the focus on
        // the form itself.
        if (lastFocus_ && IsWindow(lastFocus_) && IsDescendant(Handle(), lastFocus_)) {
            ::SetFocus(lastFocus_);
            return true;
        }
        return false;
    default:
        return TWinControl::WndProc(Msg, WParam, LParam, Result);
    }
}

}  // namespace fw
