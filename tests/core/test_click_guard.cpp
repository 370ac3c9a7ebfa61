#include <gtest/gtest.h>

#include <cstdint>

#include "core/ClickGuard.h"

namespace {

struct GuardCase {
    uint32_t now, lastClick;
    bool passes;
};

TEST(ClickRepeatPasses, NeedsHalfASecondSinceTheLastHandledClickAcrossTheTickCountsWrap) {
    const GuardCase cases[] = {
        {1000, 0, true},
        {1300, 1000, false},
        {1499, 1000, false},
        {1500, 1000, true},
        {0x50, 0xFFFFFF00u, false},   // 336 ms after the wrap
        {0x100, 0xFFFFFF00u, true},   // 512 ms after the wrap
        {100, 0, false},              // the first 500 ms after a build at a system start
    };
    for (const GuardCase& c : cases)
        EXPECT_EQ(core::ClickRepeatPasses(c.now, c.lastClick), c.passes) << c.now << " after " << c.lastClick;
}

}  // namespace
