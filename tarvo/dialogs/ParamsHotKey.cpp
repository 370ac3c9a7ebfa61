#include "dialogs/ParamsHotKey.h"

#include <windows.h>

#include <algorithm>

#include "core/HotKey.h"
#include "framework/GlobalHotKey.h"
#include "framework/Handles.h"

namespace {

const wchar_t kHotKeyLabel[] = L"Вызов панели:";
const wchar_t kHotKeyTaken[] = L"Сочетание занято другой программой";

// In the room between "Вниз" (its bottom at 162) and the page's bottom, aligned with it; the
// label stands right above the control and grows upwards with its lines.
constexpr int kLeft = 268, kWidth = 75;
constexpr int kControlTop = 222, kControlHeight = 21;
constexpr int kRoomTop = 166, kGap = 2;

// The height of a text in a static's font, broken into lines of the given width.
int WrappedHeight(HWND Static, const std::wstring& Text, int Width) {
    RECT r{0, 0, Width, 0};
    HDC dc = GetDC(Static);
    {
        const fw::SelectedObject selected(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(Static, WM_GETFONT, 0, 0)));
        DrawTextW(dc, Text.c_str(), -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    }
    ReleaseDC(Static, dc);
    return r.bottom;
}

}  // namespace

TParamsHotKey::TParamsHotKey(fw::TForm* Owner, fw::TWinControl* Page) : owner_(Owner) {
    HotKeySt = new fw::TStaticText(Owner, {.At = {Page, {kLeft, kRoomTop, kWidth, kControlTop - kGap - kRoomTop}}});
    HotKeyHk = new fw::THotKeyEdit(Owner, {.At = {Page, {kLeft, kControlTop, kWidth, kControlHeight}, 5},
                                           .OnChange = [this](fw::TObject*) { ShowAvailability(); }});
    ShowLabel(kHotKeyLabel);
}

void TParamsHotKey::Show(int32_t Value) {
    HotKeyHk->SetValue(Value);
    ShowAvailability();
}

bool TParamsHotKey::Taken() const {
    const int32_t value = HotKeyHk->Value();
    return core::HotKeyCombination(value) && !fw::HotKeyAvailable(owner_->Handle(), value);
}

void TParamsHotKey::ShowAvailability() {
    ShowLabel(Taken() ? kHotKeyTaken : kHotKeyLabel);
}

void TParamsHotKey::ShowLabel(const std::wstring& Text) {
    HotKeySt->SetText(Text);
    const int height = std::min(WrappedHeight(HotKeySt->Handle(), Text, kWidth), kControlTop - kGap - kRoomTop);
    HotKeySt->SetBounds(kLeft, kControlTop - kGap - height, kWidth, height);
}
