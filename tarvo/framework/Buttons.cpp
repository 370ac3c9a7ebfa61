#include "framework/Buttons.h"

namespace fw {

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    SetTabStop(true);
}

void TButton::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.ClassName = L"BUTTON";
    Params.Style |= default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::CreateWnd() {
    TellForm();
}

void TButton::SetDefault(bool ADefault) {
    default_ = ADefault;
    TellForm();
}

void TButton::SetCancel(bool ACancel) {
    cancel_ = ACancel;
    TellForm();
}

// The form learns its default and cancel buttons once the button is on it.
void TButton::TellForm() {
    TForm* form = Handle() ? ParentForm() : nullptr;
    if (!form) return;
    if (default_) {
        if (TButton* previous = FormDefault(); previous && previous != this) {
            // The flag is cleared directly: SetDefault would run TellForm for the old button while
            // the form still names it.
            previous->default_ = false;
            previous->ShowDefaultFrame(false);
        }
        form->SetDefaultButton(this);
    } else if (form->DefaultButton() == this) {
        form->SetDefaultButton(nullptr);
    }
    if (cancel_) {
        if (auto* previous = dynamic_cast<TButton*>(form->CancelButton()); previous && previous != this)
            previous->cancel_ = false;
        form->SetCancelButton(this);
    } else if (form->CancelButton() == this) {
        form->SetCancelButton(nullptr);
    }
    ShowDefaultFrame(default_);
}

TButton* TButton::FormDefault() {
    TForm* form = ParentForm();
    return form ? dynamic_cast<TButton*>(form->DefaultButton()) : nullptr;
}

void TButton::ShowDefaultFrame(bool AShown) {
    if (!Handle()) return;
    // BS_PUSHBUTTON is 0 and BS_DEFPUSHBUTTON is 1, so the whole type field is compared; a style
    // that is already right gets no message and no repaint.
    const bool shown = (GetWindowLongPtrW(Handle(), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    if (shown != AShown) SendMessageW(Handle(), BM_SETSTYLE, AShown ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void TButton::Click() {
    TControl::Click();
    // The result is read after the handler has run, so a handler that sets it to mrNone keeps this
    // click from reaching the form.
    if (modalResult_ == mrNone) return;
    if (TForm* form = ParentForm()) form->SetModalResult(modalResult_);
}

// As in a dialog, the button with the focus is the one that Enter presses, and it shows the
// default frame meanwhile; with the focus elsewhere the default button has it back.
bool TButton::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    switch (Msg) {
    case WM_SETFOCUS:
        if (TButton* def = FormDefault(); def && def != this) def->ShowDefaultFrame(false);
        ShowDefaultFrame(true);
        break;
    case WM_KILLFOCUS:
        ShowDefaultFrame(default_);
        // When the focus goes from one plain button to another, the default button gets its frame
        // here and loses it again in the other's WM_SETFOCUS, so one frame is left.
        if (TButton* def = FormDefault(); def && def != this) def->ShowDefaultFrame(true);
        break;
    default:
        break;
    }
    return TWinControl::WndProc(Msg, WParam, LParam, Result);
}

bool TButton::Reflected(UINT Msg, WPARAM WParam, LPARAM, LRESULT&) {
    if (Msg != WM_COMMAND || HIWORD(WParam) != BN_CLICKED) return false;
    Click();
    return true;
}

namespace {

// The glyph as a one-picture image list whose mask is the bitmap's bottom-left pixel colour.
UniqueImageList MaskedImageList(HBITMAP glyph) {
    BITMAP info{};
    if (!GetObjectW(glyph, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0) return nullptr;
    // The image list alters the bitmap that it takes a mask from; it gets a copy.
    UniqueBitmap copy(static_cast<HBITMAP>(CopyImage(glyph, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!copy) return nullptr;
    COLORREF transparent = CLR_NONE;
    {
        UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
        const SelectedObject selected(dc.get(), copy.get());
        transparent = GetPixel(dc.get(), 0, info.bmHeight - 1);
    }
    UniqueImageList images(ImageList_Create(info.bmWidth, info.bmHeight, ILC_COLOR24 | ILC_MASK, 1, 0));
    if (!images || ImageList_AddMasked(images.get(), copy.get(), transparent) < 0) return nullptr;
    return images;
}

}  // namespace

TBitBtn::TBitBtn(TComponent* AOwner, const TBitBtnArgs& Args) : TButton(AOwner) {
    Place(Args.At);
    // The kind writes its own caption first, so that one given in Args can replace it.
    SetKind(Args.Kind);
    if (!Args.Caption.empty()) SetText(Args.Caption);
    SetTabStop(Args.TabStop);
    OnClick = Args.OnClick;
}

void TBitBtn::SetKind(TBitBtnKind AKind) {
    const wchar_t* glyph = nullptr;
    switch (AKind) {
    case TBitBtnKind::bkCustom:
        return;
    case TBitBtnKind::bkOK:
        SetText(L"OK");
        SetModalResult(mrOk);
        SetCancel(false);
        SetDefault(true);
        glyph = L"BTN_OK";
        break;
    case TBitBtnKind::bkCancel:
        SetText(L"Отмена");
        SetModalResult(mrCancel);
        SetDefault(false);
        SetCancel(true);
        glyph = L"BTN_CANCEL";
        break;
    }
    // Without the resource this is null, and SetGlyph then removes an earlier glyph as well.
    UniqueBitmap picture(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), glyph, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    SetGlyph(picture.get());
}

void TBitBtn::SetGlyph(HBITMAP Glyph) {
    glyph_ = Glyph ? MaskedImageList(Glyph) : nullptr;
    ShowGlyph();
}

void TBitBtn::CreateWnd() {
    TButton::CreateWnd();
    if (glyph_) ShowGlyph();
}

void TBitBtn::ShowGlyph() {
    if (!Handle()) return;
    BUTTON_IMAGELIST list{};
    list.himl = glyph_ ? glyph_.get() : nullptr;
    list.margin = {2, 0, 2, 0};
    list.uAlign = BUTTON_IMAGELIST_ALIGN_LEFT;
    // Buttons of comctl32 before version 6 do not know the message and answer 0.
    if (!SendMessageW(Handle(), BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&list))) glyph_.reset();
    Invalidate();
}

}  // namespace fw
