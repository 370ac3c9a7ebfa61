// The hint window of a form: one tooltip control that shows the hints of the form's controls.
#pragma once
#include <windows.h>

#include <string>

namespace fw {

// Where a hint belongs: a control's own window, or, for a control without one, the area it
// takes in its parent's window, which Id names there.
struct THintTool {
    HWND Window = nullptr;
    UINT_PTR Id = 0;  // 0: the whole of Window
    RECT Area{};
};

class THintWindow {
public:
    THintWindow() = default;
    ~THintWindow();
    THintWindow(const THintWindow&) = delete;
    THintWindow& operator=(const THintWindow&) = delete;

    // The hint of a tool, or its new area; an empty text removes it. CR LF breaks a line.
    void SetTool(const THintTool& Tool, const std::wstring& Text);
    void RemoveTool(const THintTool& Tool);
    // Hints show only while active, each after the pause in milliseconds.
    void SetActive(bool Active);
    void SetPause(UINT Milliseconds);
    HWND Handle() const { return tip_; }
    // The window whose child windows are the windowed tools.
    void SetOwner(HWND Owner) { owner_ = Owner; }

private:
    void CreateTip();

    HWND owner_ = nullptr;
    HWND tip_ = nullptr;
    bool active_ = false;
    UINT pause_ = 500;
};

}  // namespace fw
