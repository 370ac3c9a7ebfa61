// The application object: the hidden application window, the message loop with its waits on
// kernel handles, idle and activation events, the hint pause, message boxes and the error box.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Classes.h"

namespace fw {

class TApplicationEvents;
class TForm;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();
    void SetTitle(const std::wstring& ATitle);
    // The hidden window that owns the forms and the taskbar button.
    HWND Handle() const { return handle_; }

    // Makes the form; the first one made is the main form, whose close ends the application.
    template <class T>
    void CreateForm(T*& Reference) {
        Reference = new T(this);
        if (!mainForm_) SetMainForm(Reference);
        Reference->AfterConstruction();
    }
    TForm* MainForm() const { return mainForm_; }

    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Handles the pending messages, then returns.
    void ProcessMessages();
    // Takes one message from the queue and handles it; false when the queue was empty.
    bool HandleMessage();
    // Runs the idle events: the queue has run empty.
    void Idle();
    // Waits up to Timeout for a message, or for one of the awaited handles, whose action then runs.
    void WaitForWork(DWORD Timeout);

    // Runs OnSignal on this thread once Handle is signalled, from the application's waits (its
    // loop, a modal form's loop, ProcessMessages): no thread waits for it. An action runs once;
    // it may ask again. At most MAXIMUM_WAIT_OBJECTS - 1 handles are awaited at a time.
    void WaitFor(HANDLE Handle, TNotifyEvent OnSignal);
    void StopWaitingFor(HANDLE Handle);

    void SetHintPause(UINT Milliseconds);
    UINT HintPause() const { return hintPause_; }

    void ShowException(const std::wstring& Message);
    int ShowMessageBox(const std::wstring& Text, UINT Flags);

    void AddEvents(TApplicationEvents* Events);
    void RemoveEvents(TApplicationEvents* Events);
    // Called for WM_ACTIVATEAPP by every top-level window of the program.
    void ActivateApp(bool Active);

    void AddForm(TForm* Form);
    void RemoveForm(TForm* Form);

private:
    static LRESULT CALLBACK WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    void SetMainForm(TForm* Form);
    void Activated();
    void ForEachEvents(const std::function<void(TApplicationEvents&)>& Action);

    HWND handle_ = nullptr;
    std::wstring title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool active_ = false;
    UINT hintPause_ = 500;
    std::vector<TApplicationEvents*> events_;  // null: removed while being walked
    int walking_ = 0;                          // walks of events_ under way
    std::vector<TForm*> forms_;
    void ForgetAwaited(DWORD Index);

    static constexpr DWORD kMostAwaited = MAXIMUM_WAIT_OBJECTS - 1;  // the queue is one more
    HANDLE awaited_[kMostAwaited] = {};
    TNotifyEvent onSignal_[kMostAwaited];
    DWORD awaitedCount_ = 0;
};

extern TApplication* Application;

// While it lives, the enabled and visible top-level windows of this thread but one are
// disabled, as under a modal window; they are enabled again when it goes.
class TTaskWindowsDisabled {
public:
    explicit TTaskWindowsDisabled(HWND Except = nullptr);
    ~TTaskWindowsDisabled();
    TTaskWindowsDisabled(const TTaskWindowsDisabled&) = delete;
    TTaskWindowsDisabled& operator=(const TTaskWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK Collect(HWND Wnd, LPARAM Param);

    HWND except_;
    std::vector<HWND> disabled_;
};

}  // namespace fw
