#include "ParamsHotKey.h"

#include "core/HotKey.h"
#include "framework/GlobalHotKey.h"

namespace {

const wchar_t kHotKeyLabel[] = L"Вызов панели:";
const wchar_t kHotKeyTaken[] = L"Сочетание занято другой программой";

}  // namespace

// Left-aligned with the buttons above, in the room between "Вниз" and the page's bottom.
TParamsHotKey::TParamsHotKey(fw::TForm* Owner, fw::TControl* Page) : owner_(Owner) {
    HotKeySt = new fw::TStaticText(Owner);
    HotKeySt->SetText(kHotKeyLabel);
    HotKeySt->SetBounds(268, 168, 75, 13);
    HotKeySt->SetParent(Page);
    HotKeyHk = new fw::THotKeyEdit(Owner);
    HotKeyHk->SetBounds(268, 183, 75, 21);
    HotKeyHk->SetParent(Page);
    HotKeyHk->SetTabOrder(5);
    HotKeyHk->OnChange = [this](fw::TObject*) { ShowAvailability(); };
    HotKeyTakenSt = new fw::TStaticText(Owner);
    HotKeyTakenSt->SetText(kHotKeyTaken);
    HotKeyTakenSt->SetBounds(268, 207, 75, 39);
    HotKeyTakenSt->SetVisible(false);
    HotKeyTakenSt->SetParent(Page);
}

void TParamsHotKey::Show(int32_t Value) {
    HotKeyHk->SetValue(Value);
    ShowAvailability();
}

void TParamsHotKey::ShowAvailability() {
    const int32_t value = HotKeyHk->Value();
    const bool taken = core::HotKeyCombination(value) && !fw::HotKeyAvailable(owner_->Handle(), value);
    HotKeyTakenSt->SetVisible(taken);
}
