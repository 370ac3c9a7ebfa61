// Forms and the application object: the hidden application window, the message loop,
// message boxes and the error box.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "framework/Controls.h"
#include "framework/Exception.h"

namespace fw {

class TApplicationEvents;

enum class TFormBorderStyle { bsNone, bsSingle, bsDialog };

struct TFormParams {
    std::wstring ClassName;  // the window class, by custom the form's class name
    std::wstring Caption;
    TFormBorderStyle BorderStyle = TFormBorderStyle::bsSingle;
    bool StayOnTop = false;
    TRectI DesignBounds;      // left, top and client size at design time
    bool Scaled = true;       // scale by the screen's pixels per inch against 96
};

class TForm : public TControl {
public:
    TForm(TComponent* AOwner, TFormParams AParams);

    // Finishes construction: scaling, then OnCreate. The application calls it after the
    // constructor, as the form's components exist only then.
    void AfterConstruction();

    void Show();
    // Runs OnClose; for the main form a close that is not refused ends the application.
    void Close();
    void SetClientSize(int AWidth, int AHeight);

    bool ShowHint = false;

    TNotifyEvent OnCreate;
    std::function<void(TObject* Sender, TCloseAction& Action)> OnClose;

protected:
    void CreateParams(TCreateParams& Params) override;
    bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;

private:
    TFormParams params_;
};

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();
    void SetTitle(const std::wstring& ATitle);
    const std::wstring& Title() const { return title_; }
    // The hidden window that owns the forms and the taskbar button.
    HWND Handle() const { return handle_; }

    template <class T>
    void CreateForm(T*& Reference) {
        Reference = new T(this);
        if (!mainForm_) mainForm_ = Reference;
        Reference->AfterConstruction();
    }
    TForm* MainForm() const { return mainForm_; }

    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Handles the pending messages, then returns.
    void ProcessMessages();

    UINT HintPause = 500;

    void ShowException(const std::wstring& Message);
    int ShowMessageBox(const std::wstring& Text, UINT Flags);

    void AddEvents(TApplicationEvents* Events);
    void RemoveEvents(TApplicationEvents* Events);
    // Called for WM_ACTIVATEAPP by every top-level window of the program.
    void ActivateApp(bool Active);

private:
    static LRESULT CALLBACK WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    bool HandleMessage();
    void Activated();

    HWND handle_ = nullptr;
    std::wstring title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool active_ = false;
    std::vector<TApplicationEvents*> events_;
};

extern TApplication* Application;

// The plain message box: the text, an OK button, the application title as caption.
void ShowMessage(const std::wstring& Text);

}  // namespace fw
