/*
 * Checks the strip's geometry from density to position. StripMetrics turns a density into pixel
 * sizes, which the slot and alignment tests then pass on to place buttons, grow the strip and find
 * its left edge. Those tests use the 96 metrics throughout, so their expected numbers build on a
 * pitch of 23, an area left of 128 and a right margin of 10.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/StripLayout.h"

namespace {

const core::TStripMetrics k96 = core::StripMetrics(96);

// Sizes are rounded to the nearest pixel with halves going up: at 120 the pitch is 23 * 1.25 =
// 28.75, so 29, and the right margin is 12.5, so 13.
TEST(StripMetrics, AreTheDesignPixelsAt96AndScaleWithTheDensity) {
    const core::TStripMetrics at120 = core::StripMetrics(120);
    const core::TStripMetrics at144 = core::StripMetrics(144);
    using V = std::vector<int>;
    const auto values = [](const core::TStripMetrics& m) {
        return V{m.Pitch, m.ButtonTop, m.GlyphSide, m.IconSide, m.AreaLeft, m.RightMargin};
    };
    EXPECT_EQ(values(k96), (V{23, 4, 17, 16, 128, 10}));
    EXPECT_EQ(values(at120), (V{29, 5, 21, 20, 160, 13}));
    EXPECT_EQ(values(at144), (V{35, 6, 26, 24, 192, 15}));
}

// Each slot of a display order filled in turn: 'S' a separator, any other letter a shortcut.
struct SlotCase {
    std::wstring order;
    std::vector<int> buttonLefts;
    int width;
};

TEST(StripSlots, SeparatorsLeaveTheirSlotEmptyAndOnlyShortcutsWidenTheStrip) {
    const SlotCase cases[] = {
        {L"SAB", {23, 46}, 69},
        {L"ASB", {0, 46}, 69},
        {L"ABS", {0, 23}, 46},
        {L"SS", {}, 17},  // no shortcut: the width stays
    };
    for (const SlotCase& c : cases) {
        std::vector<int> lefts;
        // A starting width that the first shortcut replaces. For "SAB" the separator leaves 17, A
        // in slot 2 makes it 2 * 23 = 46 and B in slot 3 makes it 69; a separator at the end adds
        // nothing.
        int width = 17;
        for (size_t i = 0; i < c.order.size(); ++i) {
            // Positions count from 1, so slot 1 has its left edge at 0 and slot 3 at 2 * 23 = 46.
            const auto position = static_cast<int32_t>(i + 1);
            const bool separator = c.order[i] == L'S';
            width = core::StripWidthAfter(width, position, separator, k96);
            if (!separator) lefts.push_back(core::SlotLeft(position, k96));
        }
        EXPECT_EQ(lefts, c.buttonLefts) << c.order;
        EXPECT_EQ(width, c.width) << c.order;
    }
}

struct AlignCase {
    int32_t align;
    int panelWidth, stripWidth;
    int32_t leftBtn;
    // Empty for an alignment outside 0 to 4, which has no placement.
    std::optional<int> left;
};

TEST(StripLeft, PlacesTheStripForEachAlignmentWithoutClamping) {
    // With W = 1024 and S = 230: 0 gives 128; 1 centres in the rest, 128 + (1024 - 128 - 230) / 2
    // = 461; 2 gives 1024 - 230 - 10 = 784; 3 gives 128 + 40 = 168; 4 gives 1024 - 230 - 40 = 754.
    // LeftBtn counts only in 3 and 4, and the right margin only in 2.
    const AlignCase cases[] = {
        {0, 1024, 230, 40, 128},
        {1, 1024, 230, 40, 461},
        {2, 1024, 230, 40, 784},
        {3, 1024, 230, 40, 168},
        {4, 1024, 230, 40, 754},
        {1, 1024, 1225, 0, -36},  // (1024 - 128 - 1225) / 2 = -164, truncated toward zero
        {2, 100, 230, 0, -140},
        {4, 1024, 230, -50, 844},
        {5, 1024, 230, 40, std::nullopt},
        {-1, 1024, 230, 40, std::nullopt},
    };
    for (const AlignCase& c : cases)
        EXPECT_EQ(core::StripLeft(c.align, c.panelWidth, c.stripWidth, c.leftBtn, k96), c.left)
            << "align " << c.align << " W " << c.panelWidth << " S " << c.stripWidth;
}

// Stored settings may hold any 32-bit value: the left edge is computed wide and saturated to what
// a window's coordinates hold.
TEST(StripLeft, ExtremeSettingsSaturateInsteadOfOverflowing) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    // The limits are those of a signed 16-bit number. Alignment 4 with kMin gives 794 +
    // 2147483648, already too large for 32 bits, and ends at 32767, while 128 + 20000 = 20128 is
    // within the limits and stays exact.
    const AlignCase cases[] = {
        {3, 1024, 230, kMax, 32767},        {3, 1024, 230, kMax - 100, 32767}, {3, 1024, 230, kMin, -32768},
        {4, 1024, 230, kMin, 32767},        {4, 1024, 230, kMax, -32768},      {3, 1024, 230, 20000, 20128},
        {4, 1024, 230, -20000, 20794},      {1, kMax, 0, 0, 32767},            {2, kMin, kMax, 0, -32768},
    };
    for (const AlignCase& c : cases)
        EXPECT_EQ(core::StripLeft(c.align, c.panelWidth, c.stripWidth, c.leftBtn, k96), c.left)
            << "align " << c.align << " W " << c.panelWidth << " S " << c.stripWidth << " LeftBtn " << c.leftBtn;
}

}  // namespace
