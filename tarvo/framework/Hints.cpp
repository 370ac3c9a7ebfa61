/*
 * Runs one Windows tooltip control for an owner window. The control is made when the first tool
 * with a text arrives; the pause and active state set before that wait in fields and are applied
 * then. Adding, changing and removing a tool all go through ToolInfo, because the control
 * recognises a tool by its window and ID together.
 */
#include "framework/Hints.h"

#include <commctrl.h>

#include <algorithm>

namespace fw {

namespace {

TOOLINFOW ToolInfo(HWND owner, const THintTool& tool) {
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_SUBCLASS;
    // An ID of 0 stands for the whole of the tool's window; any other ID names a rectangle inside
    // it.
    if (tool.Id == 0) {
        info.uFlags |= TTF_IDISHWND;
        info.hwnd = owner;
        info.uId = reinterpret_cast<UINT_PTR>(tool.Window);
    } else {
        info.hwnd = tool.Window;
        info.uId = tool.Id;
        info.rect = tool.Area;
    }
    return info;
}

// The tooltip takes a delay as 16 bits; a longer pause is held at the longest it can wait.
LPARAM InitialDelay(UINT Milliseconds) {
    return MAKELPARAM(std::min<UINT>(Milliseconds, 0xFFFF), 0);
}

}  // namespace

THintWindow::~THintWindow() {
    // Windows destroys an owned popup along with its owner, so the tooltip may be gone already.
    if (tip_ && IsWindow(tip_)) DestroyWindow(tip_);
}

void THintWindow::CreateTip() {
    tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner_, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    if (!tip_) return;
    // A maximum width makes the tooltip break lines at CR LF.
    SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, 600);
    SendMessageW(tip_, TTM_SETDELAYTIME, TTDT_INITIAL, InitialDelay(pause_));
    SendMessageW(tip_, TTM_ACTIVATE, active_, 0);
}

void THintWindow::SetTool(const THintTool& Tool, const std::wstring& Text) {
    if (Text.empty()) {
        RemoveTool(Tool);
        return;
    }
    if (!tip_) CreateTip();
    if (!tip_) return;
    TOOLINFOW info = ToolInfo(owner_, Tool);
    info.lpszText = const_cast<wchar_t*>(Text.c_str());
    if (SendMessageW(tip_, TTM_GETTOOLCOUNT, 0, 0) > 0) {
        // The query writes into the structure it is given, so a separate one is used and info
        // keeps the new text and area.
        TOOLINFOW probe = ToolInfo(owner_, Tool);
        if (SendMessageW(tip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&probe))) {
            SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
            // A rectangle may have moved since it was added; a tool that is a whole window has
            // none to update.
            if (Tool.Id != 0) SendMessageW(tip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
            return;
        }
    }
    SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void THintWindow::RemoveTool(const THintTool& Tool) {
    if (!tip_) return;
    TOOLINFOW info = ToolInfo(owner_, Tool);
    SendMessageW(tip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void THintWindow::SetActive(bool Active) {
    active_ = Active;
    if (tip_) SendMessageW(tip_, TTM_ACTIVATE, Active, 0);
}

void THintWindow::SetPause(UINT Milliseconds) {
    pause_ = Milliseconds;
    if (tip_) SendMessageW(tip_, TTM_SETDELAYTIME, TTDT_INITIAL, InitialDelay(Milliseconds));
}

}  // namespace fw
