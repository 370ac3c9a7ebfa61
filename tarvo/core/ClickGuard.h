// The repeat guard of a button's clicks.
#pragma once
#include <cstdint>

namespace core {

inline constexpr uint32_t kRepeatIntervalMs = 500;

// Whether a release at tick count Now is handled, the entry's last handled click being at
// LastClick: 500 ms or more between them, counted in unsigned 32-bit arithmetic so that the
// tick count's wrap changes nothing.
constexpr bool ClickRepeatPasses(uint32_t Now, uint32_t LastClick) {
    return static_cast<uint32_t>(Now - LastClick) >= kRepeatIntervalMs;
}

}  // namespace core
