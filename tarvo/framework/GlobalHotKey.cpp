/*
 * Registers a hotkey value with Windows once core::HotKeyCombination has split it into modifiers
 * and a virtual key.
 */
#include "framework/GlobalHotKey.h"

#include <commctrl.h>

#include "core/HotKey.h"

namespace fw {

// These constants are used in place of the Windows ones, so a difference would register the wrong
// keys.
static_assert(core::kHotKeyShift == HOTKEYF_SHIFT && core::kHotKeyControl == HOTKEYF_CONTROL &&
              core::kHotKeyAlt == HOTKEYF_ALT && core::kHotKeyExt == HOTKEYF_EXT);
static_assert(core::kModAlt == MOD_ALT && core::kModControl == MOD_CONTROL && core::kModShift == MOD_SHIFT);

bool TGlobalHotKey::Register(int32_t Value) {
    // The old combination goes first, so a failed call leaves none held.
    Unregister();
    const auto combination = core::HotKeyCombination(Value);
    if (!combination) return false;
    registered_ = RegisterHotKey(wnd_, id_, combination->Modifiers, combination->VirtualKey) != FALSE;
    return registered_;
}

void TGlobalHotKey::Unregister() {
    if (registered_) UnregisterHotKey(wnd_, id_);
    registered_ = false;
}

bool HotKeyAvailable(HWND Wnd, int32_t Value) {
    // Above the ids a program's own hotkeys take (0 to 0xBFFF).
    constexpr int kTrialId = 0xBFFF;
    return TGlobalHotKey(Wnd, kTrialId).Register(Value);
}

}  // namespace fw
