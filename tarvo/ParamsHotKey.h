// The settings dialog's hotkey: a hot-key control with its label on the "Ярлыки" page below the
// order's buttons, and a note while another program holds the combination.
#pragma once
#include <cstdint>

#include "framework/Forms.h"
#include "framework/HotKeyEdit.h"
#include "framework/StdCtrls.h"

class TParamsHotKey {
public:
    // Puts the controls on Page; Owner (the dialog) owns them and is the window of the trials.
    TParamsHotKey(fw::TForm* Owner, fw::TControl* Page);

    // Shows a stored value, and the note if the combination is taken.
    void Show(int32_t Value);
    int32_t Value() const { return HotKeyHk->Value(); }

    fw::TStaticText* HotKeySt;
    fw::THotKeyEdit* HotKeyHk;
    fw::TStaticText* HotKeyTakenSt;

private:
    void ShowAvailability();

    fw::TForm* owner_;
};
