// The hot-key control (msctls_hotkey32): the user presses a combination and the control shows
// it; its value is in the control's form, the virtual key in the low byte and the HOTKEYF_
// modifiers in the next one, 0 for none. A key pressed without a modifier or with Shift alone
// gets Ctrl+Alt: as a hotkey it would take the key from ordinary typing.
#pragma once
#include <windows.h>

#include <cstdint>

#include "framework/Controls.h"

namespace fw {

class THotKeyEdit : public TControl {
public:
    explicit THotKeyEdit(TComponent* AOwner);

    void SetValue(int32_t AValue);
    int32_t Value() const;

    // The user changed the combination.
    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    bool Reflected(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;

private:
    int32_t value_ = 0;
};

}  // namespace fw
