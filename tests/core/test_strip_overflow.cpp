/*
 * Checks how much width the strip may take and which slot, if any, becomes the chevron when the
 * shortcuts need more.
 */
#include <gtest/gtest.h>

#include "core/StripOverflow.h"

namespace {

const core::TStripMetrics kDesign = core::StripMetrics(96);

// The room is 1024 - 128 = 896, less the margin 10 for alignment 2 or LeftBtn for 3 and 4. It may
// turn negative, and an unknown alignment keeps nothing free.
TEST(StripOverflow, TheRoomRightOfTheTitleLessWhatTheAlignmentKeepsFree) {
    const struct {
        int32_t align, leftBtn;
        int room;
    } cases[] = {
        {0, 40, 896}, {1, 40, 896}, {2, 40, 886}, {3, 40, 856}, {4, 40, 856}, {3, -100, 996}, {9, 40, 896},
        {4, 20000, -19104},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::StripRoom(c.align, 1024, c.leftBtn, kDesign), c.room) << c.align << " " << c.leftBtn;
}

// Slots are 23 wide, so 896 holds 38 of them. The result 0 means no chevron; otherwise it is the
// last whole slot, but at least 1 even without room.
TEST(StripOverflow, TheLastSlotThatFitsBecomesTheChevronOnlyWhenTheStripDoesNotFit) {
    const struct {
        int32_t lastSlot;
        int room;
        int32_t chevron;
    } cases[] = {
        {38, 896, 0},   // 874 pixels fit
        {39, 896, 38},  // 897 pixels: one too many
        {60, 896, 38},  // the 60 shortcuts on a 1024-pixel screen
        {100, 896, 38},
        {0, 896, 0},    // no shortcut
        {5, 40, 1},     // room for one slot: the chevron alone
        {5, -500, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::ChevronSlot(c.lastSlot, c.room, kDesign), c.chevron) << c.lastSlot << " in " << c.room;
}

}  // namespace
