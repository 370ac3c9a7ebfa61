// When the bar is rebuilt after its folder changed: once the changes have gone quiet, and not
// later than a bound after the first of them.
#pragma once
#include <cstdint>

namespace core {

// The quiet time after a change before the rebuild.
inline constexpr uint32_t kRebuildQuietMs = 300;
// A stream of changes (a long copy) still rebuilds this long after its first change.
inline constexpr uint32_t kRebuildLatestMs = 1000;
// While something holds the rebuild back (the settings dialog, a held button, a menu), it is
// tried again this often.
inline constexpr uint32_t kRebuildRetryMs = 250;

// The wait before the rebuild, counted from a change that came SinceFirstMs after the first
// change not yet rebuilt: the quiet time, cut short so as not to pass the bound; at least 1 ms.
uint32_t RebuildDelayMs(uint32_t SinceFirstMs);

}  // namespace core
