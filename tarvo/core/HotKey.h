// The panel's hotkey in the hot-key control's form: the virtual key in the low byte, the
// HOTKEYF_ modifiers in the next one; 0 for none.
#pragma once
#include <cstdint>
#include <optional>

namespace core {

// The hot-key control's modifier bits (HOTKEYF_SHIFT, HOTKEYF_CONTROL, HOTKEYF_ALT, HOTKEYF_EXT).
inline constexpr uint32_t kHotKeyShift = 0x01;
inline constexpr uint32_t kHotKeyControl = 0x02;
inline constexpr uint32_t kHotKeyAlt = 0x04;
inline constexpr uint32_t kHotKeyExt = 0x08;
// RegisterHotKey's modifier bits (MOD_ALT, MOD_CONTROL, MOD_SHIFT).
inline constexpr uint32_t kModAlt = 0x01;
inline constexpr uint32_t kModControl = 0x02;
inline constexpr uint32_t kModShift = 0x04;

// Ctrl+Alt+L.
inline constexpr int32_t kDefaultHotKey = static_cast<int32_t>((kHotKeyControl | kHotKeyAlt) << 8 | 'L');

// A combination as RegisterHotKey takes it.
struct THotKeyCombination {
    uint32_t Modifiers;   // MOD_ bits
    uint32_t VirtualKey;
    bool operator==(const THotKeyCombination&) const = default;
};

// The combination of a stored value; none for 0, for a value without a key, for one beyond the
// control's two bytes and for one with neither Ctrl nor Alt, which would take a key of ordinary
// typing from every program. The extended-key bit only tells keys apart on the keyboard and adds
// nothing to the combination.
std::optional<THotKeyCombination> HotKeyCombination(int32_t Stored);

}  // namespace core
