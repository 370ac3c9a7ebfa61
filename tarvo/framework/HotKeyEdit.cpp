/*
 * Wraps the system hot-key control. A value set before the window exists waits in a field and
 * reaches the control when the window is made.
 */
#include "framework/HotKeyEdit.h"

#include <commctrl.h>

namespace fw {

THotKeyEdit::THotKeyEdit(TComponent* AOwner) : TControl(AOwner) {
    SetTabStop(true);
}

void THotKeyEdit::CreateParams(TCreateParams& Params) {
    TControl::CreateParams(Params);
    Params.ClassName = HOTKEY_CLASSW;
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void THotKeyEdit::CreateWnd() {
    // With these rules a bare A becomes 0x0641: HOTKEYF_CONTROL (2) and HOTKEYF_ALT (4) above the
    // key 0x41.
    SendMessageW(Handle(), HKM_SETRULES, HKCOMB_NONE | HKCOMB_S, MAKELPARAM(HOTKEYF_CONTROL | HOTKEYF_ALT, 0));
    SendMessageW(Handle(), HKM_SETHOTKEY, static_cast<WPARAM>(value_ & 0xFFFF), 0);
}

void THotKeyEdit::SetValue(int32_t AValue) {
    value_ = AValue;
    if (Handle()) SendMessageW(Handle(), HKM_SETHOTKEY, static_cast<WPARAM>(AValue & 0xFFFF), 0);
}

int32_t THotKeyEdit::Value() const {
    // The user's edits do not reach value_, so once there is a window the control is asked.
    if (!Handle()) return value_;
    return static_cast<int32_t>(LOWORD(SendMessageW(Handle(), HKM_GETHOTKEY, 0, 0)));
}

bool THotKeyEdit::Reflected(UINT Msg, WPARAM WParam, LPARAM, LRESULT&) {
    if (Msg != WM_COMMAND || HIWORD(WParam) != EN_CHANGE) return false;
    if (OnChange) OnChange(this);
    return true;
}

}  // namespace fw
