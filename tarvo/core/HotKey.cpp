/*
 * Splits a stored value into key byte and flag byte, and refuses combinations that must not be
 * registered.
 */
#include "core/HotKey.h"

namespace core {

std::optional<THotKeyCombination> HotKeyCombination(int32_t Stored) {
    if (Stored <= 0 || Stored > 0xFFFF) return std::nullopt;
    const uint32_t key = static_cast<uint32_t>(Stored) & 0xFF;
    const uint32_t flags = static_cast<uint32_t>(Stored) >> 8;
    if (key == 0 || !(flags & (kHotKeyControl | kHotKeyAlt))) return std::nullopt;
    // The bits are mapped singly because Shift and Alt swap values between the two forms: stored
    // flags 0x06 become 0x03.
    uint32_t modifiers = 0;
    if (flags & kHotKeyShift) modifiers |= kModShift;
    if (flags & kHotKeyControl) modifiers |= kModControl;
    if (flags & kHotKeyAlt) modifiers |= kModAlt;
    return THotKeyCombination{modifiers, key};
}

}  // namespace core
