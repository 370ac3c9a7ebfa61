/*
 * Checks the wait before a rebuild: 300 ms, cut to what is left of 1000 ms since the first change
 * (800 leaves 200), and at least 1.
 */
#include <gtest/gtest.h>

#include "core/LiveRebuild.h"

namespace {

TEST(LiveRebuild, WaitsForQuietButNotPastTheBoundAfterTheFirstChange) {
    const struct {
        uint32_t sinceFirst, delay;
    } cases[] = {
        {0, 300}, {500, 300}, {700, 300}, {800, 200}, {999, 1}, {1000, 1}, {60000, 1},
        {UINT32_MAX, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(core::RebuildDelayMs(c.sinceFirst), c.delay) << c.sinceFirst;
}

}  // namespace
