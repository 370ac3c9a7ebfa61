// A system-wide hotkey (RegisterHotKey): while it is held, pressing its combination anywhere
// posts WM_HOTKEY with its id to its window.
#pragma once
#include <windows.h>

#include <cstdint>

namespace fw {

class TGlobalHotKey {
public:
    TGlobalHotKey(HWND Wnd, int Id) : wnd_(Wnd), id_(Id) {}
    ~TGlobalHotKey() { Unregister(); }
    TGlobalHotKey(const TGlobalHotKey&) = delete;
    TGlobalHotKey& operator=(const TGlobalHotKey&) = delete;

    // Holds the combination of a value in the hot-key control's form in place of the one held
    // before; false when there is none (0) or another program holds it.
    bool Register(int32_t Value);
    void Unregister();
    bool Registered() const { return registered_; }

private:
    HWND wnd_;
    int id_;
    bool registered_ = false;
};

// Whether the combination of the value could be held now: a trial registration for the window,
// undone at once. A combination the process itself holds counts as taken.
bool HotKeyAvailable(HWND Wnd, int32_t Value);

}  // namespace fw
