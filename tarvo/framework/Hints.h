// The hint window of a form: one tooltip control that shows the hints of the form's controls.
#pragma once
#include <windows.h>

#include <string>

namespace fw {

class THintWindow {
public:
    THintWindow() = default;
    ~THintWindow();
    THintWindow(const THintWindow&) = delete;
    THintWindow& operator=(const THintWindow&) = delete;

    // The hint of a control's window; an empty text removes it. CR LF breaks a line.
    void SetTool(HWND Tool, const std::wstring& Text);
    void RemoveTool(HWND Tool);
    // Hints show only while active, each after the pause in milliseconds.
    void SetActive(bool Active);
    void SetPause(UINT Milliseconds);
    HWND Handle() const { return tip_; }
    // The window whose child windows are the tools.
    void SetOwner(HWND Owner) { owner_ = Owner; }

private:
    void CreateTip();

    HWND owner_ = nullptr;
    HWND tip_ = nullptr;
    bool active_ = false;
    UINT pause_ = 500;
};

}  // namespace fw
