// A timer component; it runs only while enabled with an interval above 0.
#pragma once
#include <windows.h>

#include "framework/Classes.h"

namespace fw {

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    void SetEnabled(bool AEnabled);
    bool Enabled() const { return enabled_; }
    void SetInterval(UINT AInterval);
    UINT Interval() const { return interval_; }
    // Whether the system timer is counting now.
    bool Running() const { return running_; }

    TNotifyEvent OnTimer;

private:
    static LRESULT CALLBACK WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    void UpdateTimer();

    HWND window_ = nullptr;
    bool enabled_ = true;
    bool running_ = false;
    UINT interval_ = 1000;
    UINT_PTR timerId_ = 0;
};

}  // namespace fw
