// The settings dialog's hotkey: a hot-key control with its label on the "Ярлыки" page below the
// order's buttons; while another program holds the combination, the label says so instead.
#pragma once
#include <cstdint>
#include <string>

#include "framework/ComCtrls.h"
#include "framework/Forms.h"
#include "framework/StdCtrls.h"

class TParamsHotKey {
public:
    // Puts the controls on Page; Owner (the dialog) owns them and is the window of the trials.
    TParamsHotKey(fw::TForm* Owner, fw::TWinControl* Page);

    // Shows a stored value, and whether its combination is taken.
    void Show(int32_t Value);
    int32_t Value() const { return HotKeyHk->Value(); }
    // Whether another program holds the control's combination.
    bool Taken() const;

    fw::TStaticText* HotKeySt;
    fw::THotKeyEdit* HotKeyHk;

private:
    void ShowAvailability();
    void ShowLabel(const std::wstring& Text);

    fw::TForm* owner_;
};
