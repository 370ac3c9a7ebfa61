// Small forms for the framework's tests, and a way to act from inside a running message loop
// (a modal form's) with keys and clicks that go through the message queue.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "WinTestSupport.h"
#include "framework/Forms.h"

// A dialog-like form with the given client size, centred on the screen and not scaled.
inline fw::TFormParams TestFormParams(int Width = 320, int Height = 240) {
    fw::TFormParams params;
    params.ClassName = L"TTestForm";
    params.Caption = L"Test";
    params.BorderStyle = fw::TFormBorderStyle::bsDialog;
    params.Position = fw::TPosition::poScreenCenter;
    params.DesignBounds = {0, 0, Width, Height};
    params.Scaled = false;
    return params;
}

class FormTest : public testing::Test {
protected:
    void SetUp() override {
        app.Initialize();
        app.SetTitle(L"Lumio Panel");
    }

    // A form owned by the application, or by Owner.
    fw::TForm* NewForm(fw::TComponent* Owner = nullptr, int Width = 320, int Height = 240) {
        return new fw::TForm(Owner ? Owner : &app, TestFormParams(Width, Height));
    }

    static bool Pump(const std::function<bool()>& done, DWORD timeoutMs) {
        return wintest::PumpUntil(done, timeoutMs);
    }
    static void PumpFor(DWORD ms) { wintest::PumpMessages(ms); }

    fw::TApplication app;
};

// A step of a Stepper: it is run again at each tick until it returns true.
using Step = std::function<bool()>;
// An action that is done once.
inline Step Do(std::function<void()> Action) {
    return [Action] {
        Action();
        return true;
    };
}
// Waits for a state.
inline Step Until(std::function<bool()> Done) {
    return Done;
}

// Runs the steps one by one from whichever message loop runs: each step once the messages that
// the one before posted have been handled (the tick of a thread timer comes only when the queue
// holds nothing else). A modal form that is still open four seconds after the last step that
// was done is ended with kStuck, so that a fault fails the test instead of hanging it.
class Stepper {
public:
    static constexpr fw::TModalResult kStuck = 1000;

    explicit Stepper(std::vector<Step> Steps, fw::TForm* Modal = nullptr)
        : steps_(std::move(Steps)), modal_(Modal) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 20, Tick);
    }
    ~Stepper() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    Stepper(const Stepper&) = delete;
    Stepper& operator=(const Stepper&) = delete;

    bool Done() const { return next_ >= steps_.size(); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        Stepper* self = current_;
        if (!self || self->busy_) return;
        if (!self->Done()) {
            self->busy_ = true;
            if (self->steps_[self->next_]()) {
                ++self->next_;
                self->progress_ = GetTickCount();
            }
            self->busy_ = false;
        }
        if (self->modal_ && self->modal_->Modal() && GetTickCount() - self->progress_ > 4000)
            self->modal_->SetModalResult(kStuck);
    }

    static inline Stepper* current_ = nullptr;
    std::vector<Step> steps_;
    fw::TForm* modal_;
    size_t next_ = 0;
    bool busy_ = false;
    DWORD progress_ = GetTickCount();
    UINT_PTR timer_ = 0;
};

// A key pressed and released in the window, through its message queue.
inline void PostKey(HWND Wnd, UINT Vk) {
    PostMessageW(Wnd, WM_KEYDOWN, Vk, 1);
    PostMessageW(Wnd, WM_KEYUP, Vk, static_cast<LPARAM>(0xC0000001u));
}

// Characters typed into the window, through its message queue.
inline void PostChars(HWND Wnd, const std::wstring& Chars) {
    for (wchar_t c : Chars) PostMessageW(Wnd, WM_CHAR, c, 1);
}

inline POINT CentreOf(HWND Wnd) {
    RECT r;
    GetWindowRect(Wnd, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A click of the real pointer at the screen point, as the system's input.
inline void ClickAt(POINT At, DWORD Down = MOUSEEVENTF_LEFTDOWN, DWORD Up = MOUSEEVENTF_LEFTUP) {
    EXPECT_TRUE(wintest::PointerTo(At));
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = Down;
    input[1].mi.dwFlags = Up;
    SendInput(2, input, sizeof(INPUT));
}
