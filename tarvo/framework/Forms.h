// Forms: top-level windows that own their components, shown plainly or modally.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Exception.h"
#include "framework/Hints.h"

namespace fw {

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = IDOK;
constexpr TModalResult mrCancel = IDCANCEL;

enum class TFormBorderStyle { bsNone, bsSingle, bsDialog };
enum class TPosition { poDesigned, poScreenCenter };

struct TFormParams {
    std::wstring ClassName;  // the window class, by custom the form's class name
    std::wstring Caption;
    TFormBorderStyle BorderStyle = TFormBorderStyle::bsSingle;
    TPosition Position = TPosition::poDesigned;
    bool StayOnTop = false;
    TRectI DesignBounds;      // left, top and client size at design time
    bool Scaled = true;       // scale by the screen's pixels per inch against 96
    HICON Icon = nullptr;     // the window's icon; the form does not own it
};

class TForm : public TWinControl {
public:
    TForm(TComponent* AOwner, TFormParams AParams);
    ~TForm() override;

    // Finishes construction once: scaling, then OnCreate. CreateForm calls it after the
    // constructor, as the form's components exist only then; Show and ShowModal call it for a
    // form made otherwise.
    void AfterConstruction();

    void Show();
    // Shows the form with the program's other windows disabled until ModalResult is set;
    // returns it.
    TModalResult ShowModal();
    bool Modal() const { return modal_; }
    void SetModalResult(TModalResult AResult) { modalResult_ = AResult; }
    TModalResult ModalResult() const { return modalResult_; }
    // Runs OnClose; for the main form a close that is not refused ends the application, for a
    // modal form it sets the result mrCancel, any other is hidden.
    void Close();
    void SetClientSize(int AWidth, int AHeight);

    // The button that Enter presses and the one that Esc and the close box press.
    void SetDefaultButton(TWinControl* AButton);
    TWinControl* DefaultButton() const { return defaultButton_; }
    void SetCancelButton(TWinControl* AButton);
    TWinControl* CancelButton() const { return cancelButton_; }

    // Hints of the form's controls show only while ShowHint is on.
    void SetShowHint(bool AShowHint);
    bool ShowHint() const { return showHint_; }
    void SetHintTool(const THintTool& Tool, const std::wstring& Text);
    void RemoveHintTool(const THintTool& Tool);
    void SetHintPause(UINT Milliseconds);
    HWND HintHandle() const { return hints_.Handle(); }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    std::function<void(TObject* Sender, TCloseAction& Action)> OnClose;

protected:
    void CreateParams(TCreateParams& Params) override;
    bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void FormCreateParams(TCreateParams& Params) const;
    void PlaceOnScreen();
    bool HandleCommand(WPARAM WParam, LPARAM LParam);

    TFormParams params_;
    THintWindow hints_;
    bool constructed_ = false;
    bool showHint_ = false;
    bool modal_ = false;
    TModalResult modalResult_ = mrNone;
    TWinControl* defaultButton_ = nullptr;
    TWinControl* cancelButton_ = nullptr;
    HWND lastFocus_ = nullptr;
};

}  // namespace fw
