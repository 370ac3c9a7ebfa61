/*
 * Shortens the quiet wait near the bound: at 800 ms, 200 are left. The early return keeps the
 * unsigned subtraction from wrapping.
 */
#include "core/LiveRebuild.h"

#include <algorithm>

namespace core {

uint32_t RebuildDelayMs(uint32_t SinceFirstMs) {
    if (SinceFirstMs >= kRebuildLatestMs) return 1;
    return std::max<uint32_t>(std::min(kRebuildQuietMs, kRebuildLatestMs - SinceFirstMs), 1);
}

}  // namespace core
