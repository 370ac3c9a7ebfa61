// Push buttons: a click that gives its form a modal result, the form's default and cancel
// buttons, bit buttons with a standard glyph beside the caption.
#pragma once
#include <windows.h>

#include <string>

#include "framework/Forms.h"
#include "framework/Handles.h"

namespace fw {

// The push button that the kinds of button build on.
class TButton : public TWinControl {
public:
    // A click sets this result on the form (mrNone sets nothing), once OnClick has run.
    void SetModalResult(TModalResult AResult) { modalResult_ = AResult; }
    TModalResult ModalResult() const { return modalResult_; }
    // The form's default button: Enter presses it unless the focus is on another button.
    void SetDefault(bool ADefault);
    // The form's cancel button: Esc presses it.
    void SetCancel(bool ACancel);

    void Click() override;

protected:
    explicit TButton(TComponent* AOwner);
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;
    bool Reflected(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;

private:
    void TellForm();
    void ShowDefaultFrame(bool AShown);
    TButton* FormDefault();

    TModalResult modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
};

enum class TBitBtnKind { bkCustom, bkOK, bkCancel };

struct TBitBtnArgs {
    TPlacement At;
    TBitBtnKind Kind = TBitBtnKind::bkCustom;
    std::wstring Caption = {};  // empty: the kind's
    bool TabStop = true;
    TNotifyEvent OnClick = {};
};

class TBitBtn : public TButton {
public:
    TBitBtn(TComponent* AOwner, const TBitBtnArgs& Args);

    // bkOK: caption "OK", result mrOk, the default (not the cancel) button, the check-mark
    // glyph; bkCancel: caption "Отмена", result mrCancel, the cancel (not the default) button,
    // the cross glyph; bkCustom changes nothing. A glyph comes from the program's bitmap
    // resource BTN_OK or BTN_CANCEL; without the resource the button has none.
    void SetKind(TBitBtnKind AKind);
    // The picture left of the caption, drawn with its bottom-left pixel's colour transparent;
    // the button keeps a copy, null removes it. Shown where the common controls are of
    // version 6; older buttons take no picture and show the caption alone.
    void SetGlyph(HBITMAP Glyph);

protected:
    void CreateWnd() override;

private:
    void ShowGlyph();

    UniqueImageList glyph_;
};

}  // namespace fw
