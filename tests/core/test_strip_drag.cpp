#include <gtest/gtest.h>

#include <vector>

#include "core/StripDrag.h"

namespace {

const core::TStripMetrics kDesign = core::StripMetrics(96);

TEST(StripDrag, ADragStartsBeyondHalfTheDragRectangleEitherWay) {
    const struct {
        int dx, dy;
        bool beyond;
    } cases[] = {{0, 0, false}, {2, 2, false}, {3, 0, true}, {-3, 0, true}, {0, -3, true}, {2, -2, false}};
    for (const auto& c : cases) EXPECT_EQ(core::BeyondDragDistance(c.dx, c.dy, 4, 4), c.beyond) << c.dx << "," << c.dy;
}

TEST(StripDrag, TheGapNearestThePointerWithinTheStrip) {
    const struct {
        int x;
        int32_t gaps, gap;
    } cases[] = {{0, 3, 0}, {11, 3, 0}, {12, 3, 1}, {34, 3, 1}, {35, 3, 2}, {68, 3, 3}, {500, 3, 3}, {-40, 3, 0}};
    for (const auto& c : cases) EXPECT_EQ(core::DropGap(c.x, c.gaps, kDesign), c.gap) << c.x;
}

TEST(StripDrag, TheMovedEntryTakesTheGapAndTheOthersCloseUp) {
    using V = std::vector<int32_t>;
    const struct {
        int32_t from, gap;
        V moved;
    } cases[] = {
        {1, 3, V{3, 1, 2, 4}},  // the first to the third slot
        {1, 4, V{4, 1, 2, 3}},  // to the end
        {4, 0, V{2, 3, 4, 1}},  // the last to the front
        {2, 1, V{1, 2, 3, 4}},  // its own gap before it: nothing moves
        {2, 2, V{1, 2, 3, 4}},  // its own gap after it: nothing moves
        {3, 1, V{1, 3, 2, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(core::MovedPositions(4, c.from, c.gap), c.moved) << c.from << " to " << c.gap;
}

TEST(StripDrag, OnlyADragReleasedOnAnotherGapOfTheStripMovesTheEntry) {
    const struct {
        const char* what;
        core::TButtonRelease release;
        bool moves;
    } cases[] = {
        {"a drag released on another gap", {.Dragged = true, .OnStrip = true, .From = 1, .Gap = 3}, true},
        {"a drag back to the front", {.Dragged = true, .OnStrip = true, .From = 3, .Gap = 0}, true},
        {"a drag released on the pressed button", {.OnButton = true, .Dragged = true, .OnStrip = true, .From = 1, .Gap = 3}, false},
        {"a drag to the gap before its own slot", {.Dragged = true, .OnStrip = true, .From = 2, .Gap = 1}, false},
        {"a drag to the gap after its own slot", {.Dragged = true, .OnStrip = true, .From = 2, .Gap = 2}, false},
        {"a drag released off the strip (the title, below the bar)", {.Dragged = true, .From = 1, .Gap = 0}, false},
        {"no drag, or a cancelled one", {.OnStrip = true, .From = 1, .Gap = 3}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(core::ReleaseMovesEntry(c.release), c.moves) << c.what;
}

}  // namespace
