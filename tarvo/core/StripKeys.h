// What a key does on the bar while the bar has the keyboard: the focus moves over the strip's
// buttons, or the focused one opens or shows its menu, or the bar lets the keyboard go.
#pragma once
#include <cstdint>
#include <optional>

namespace core {

// The virtual keys the strip takes.
inline constexpr uint32_t kVkReturn = 0x0D;
inline constexpr uint32_t kVkEscape = 0x1B;
inline constexpr uint32_t kVkSpace = 0x20;
inline constexpr uint32_t kVkEnd = 0x23;
inline constexpr uint32_t kVkHome = 0x24;
inline constexpr uint32_t kVkLeft = 0x25;
inline constexpr uint32_t kVkRight = 0x27;
inline constexpr uint32_t kVkApps = 0x5D;
inline constexpr uint32_t kVkF10 = 0x79;

enum class TStripCommand { Focus, Open, Menu, Dismiss };

struct TStripAction {
    TStripCommand Command;
    int Focus;  // the focused button afterwards, 0-based; -1 for none
    bool operator==(const TStripAction&) const = default;
};

// The action of a key pressed with the focus on button Focus (-1: none) of Count buttons; none
// for a key the strip leaves alone. The focus stops at the ends; one out of range (the strip was
// rebuilt) is taken back to the last button. Open and Menu need a focused button.
std::optional<TStripAction> StripKeyAction(uint32_t VirtualKey, bool Shift, int Focus, int Count);

}  // namespace core
