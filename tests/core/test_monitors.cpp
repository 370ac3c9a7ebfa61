// The bar over several monitors: the edges from a list of monitor rectangles, the edge a point is
// on, the hidden place that no monitor shows, and the full-screen test.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/Monitors.h"

namespace {

using core::TScreenRect;

constexpr int32_t kBar = 31;
// Edges are left, top, right, bottom, and right and bottom lie just outside the monitor: kPrimary
// ends at x 1024 where kRight begins, so the two share no column.
const TScreenRect kPrimary{0, 0, 1024, 768};
const TScreenRect kRight{1024, 0, 1824, 600};
// Stands on the primary's top edge: its bottom 0 meets the primary's top, so it hides columns 112
// to 911 of the primary's row 0 and leaves a free piece at each side.
const TScreenRect kAbove{112, -600, 912, 0};
const TScreenRect kLeftLower{-800, 200, 0, 800};

// A flat copy of a core::TEdge that can be compared and printed, so a whole list is checked at
// once, order included. BandBottom is Y plus the bar's height: -600 + 31 gives -569.
struct EdgeRun {
    int32_t Y, XFrom, XTo, BandBottom;
    std::size_t Monitor;
    bool operator==(const EdgeRun&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EdgeRun; otherwise a failed comparison prints raw bytes.
void PrintTo(const EdgeRun& r, std::ostream* os) {
    *os << "{y " << r.Y << ", x " << r.XFrom << ".." << r.XTo << ", band " << r.BandBottom << ", monitor "
        << r.Monitor << "}";
}

std::vector<EdgeRun> Runs(const std::vector<core::TEdge>& edges) {
    std::vector<EdgeRun> runs;
    for (const core::TEdge& e : edges)
        runs.push_back({e.Segment.Y, e.Segment.XFrom, e.Segment.XTo, e.Segment.BandBottom, e.Monitor});
    return runs;
}

TEST(TopEdges, EachMonitorsTopRowLessTheColumnsUnderAnotherMonitor) {
    struct Case {
        const char* layout;
        std::vector<TScreenRect> monitors;
        std::vector<EdgeRun> edges;
    };
    // Runs come in the order of the monitors, then from left to right, and the last number is the
    // monitor's index in the list. With kAbove, the row 0..1024 less 112..912 leaves 0..112 and
    // 912..1024, both of monitor 0. A monitor starting at x 1024 takes nothing away, since that
    // column is already outside the primary.
    const std::vector<Case> cases{
        {"one monitor", {kPrimary}, {{0, 0, 1024, 31, 0}}},
        {"a monitor at the right, same top", {kPrimary, kRight}, {{0, 0, 1024, 31, 0}, {0, 1024, 1824, 31, 1}}},
        {"a monitor above at x 112: the primary's row is split",
         {kPrimary, kAbove},
         {{0, 0, 112, 31, 0}, {0, 912, 1024, 31, 0}, {-600, 112, 912, -569, 1}}},
        {"a lower monitor at the left", {kPrimary, kLeftLower}, {{0, 0, 1024, 31, 0}, {200, -800, 0, 231, 1}}},
        {"a monitor above covering the whole row", {kPrimary, {-100, -768, 1200, 0}},
         {{-768, -100, 1200, -737, 1}}},
        {"a monitor above that only touches a corner", {kPrimary, {1024, -600, 1824, 0}},
         {{0, 0, 1024, 31, 0}, {-600, 1024, 1824, -569, 1}}},
        {"two monitors above, one gap between them",
         {kPrimary, {0, -300, 400, 0}, {600, -300, 1024, 0}},
         {{0, 400, 600, 31, 0}, {-300, 0, 400, -269, 1}, {-300, 600, 1024, -269, 2}}},
        {"no monitor", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Runs(core::TopEdges(c.monitors, kBar, true)), c.edges) << c.layout;
}

TEST(TopEdges, OnePrimaryEdgeAtRowZeroOfEveryColumnWhenNotOnAllMonitors) {
    const std::vector<TScreenRect> monitors{kPrimary, kRight, kAbove};
    // The single run spans the full int32_t range and ignores the other monitors: kAbove does not
    // split it here, though it would with the last argument true.
    EXPECT_EQ(Runs(core::TopEdges(monitors, kBar, false)), (std::vector<EdgeRun>{{0, INT32_MIN, INT32_MAX, 31, 0}}));
}

TEST(EdgeAt, FindsTheRunThatHoldsThePoint) {
    const std::vector<TScreenRect> monitors{kPrimary, kAbove};
    const std::vector<core::TEdge> edges = core::TopEdges(monitors, kBar, true);
    struct Case {
        int32_t x, y;
        std::optional<std::size_t> edge;
    };
    // The result is an index into the edges, not into the monitors: the primary owns edges 0 and
    // 1, so kAbove's is 2. A point counts only on the exact row, so y -599 and -601 both miss the
    // edge at -600, and XTo is exclusive: 1023 hits, 1024 does not.
    const std::vector<Case> cases{
        {0, 0, 0},      {111, 0, 0},     {112, 0, {}},   {911, 0, {}}, {912, 0, 1},   {1023, 0, 1},
        {1024, 0, {}},  {112, -600, 2},  {911, -600, 2}, {500, -599, {}}, {500, 1, {}}, {500, -601, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(core::EdgeAt(edges, c.x, c.y), c.edge) << c.x << "," << c.y;
}

TEST(PublishEdges, StampsTheVersionAndKeepsAtMostTheListsRoom) {
    std::vector<TScreenRect> monitors;
    // Forty monitors side by side give forty separate edges, more than the list is meant to hold.
    // The first ones are kept in order, so segment 31 starts at 31 * 100 = 3100.
    for (int32_t i = 0; i < 40; ++i) monitors.push_back({i * 100, 0, i * 100 + 100, 600});
    const std::vector<core::TEdge> edges = core::TopEdges(monitors, kBar, true);
    edgewatch::TEdgeList list{};
    core::PublishEdges(edges, list);
    EXPECT_EQ(list.Version, edgewatch::kEdgeListVersion);
    EXPECT_EQ(list.Count, edgewatch::kMaxEdges);
    EXPECT_EQ(list.Segments[31].XFrom, 3100);

    // The same list is filled again with fewer edges: Count has to drop to 2, or a reader would go
    // on using segments of the earlier publication.
    core::PublishEdges(std::span(edges).first(2), list);
    EXPECT_EQ(list.Count, 2u);
}

// The place out of view must meet no monitor: a point of each monitor's rows next to it.
TEST(HiddenTop, NoMonitorShowsTheBarOutOfView) {
    struct Case {
        const char* layout;
        std::vector<TScreenRect> monitors;
        std::size_t bar;
        int32_t top;
    };
    // Normally the bar goes just above its own monitor: 0 - 31 = -31. Under kAbove that place
    // would show on kAbove, so it moves over that one too: -600 - 31 = -631. For kLeftLower, 200 -
    // 31 = 169 is within the primary's rows but not its columns, so it can stay.
    const std::vector<Case> cases{
        {"one monitor", {kPrimary}, 0, -31},
        {"the right monitor", {kPrimary, kRight}, 1, -31},
        {"the primary under a monitor above", {kPrimary, kAbove}, 0, -631},
        {"the monitor above", {kPrimary, kAbove}, 1, -631},
        {"the lower left monitor, the primary beside its place", {kPrimary, kLeftLower}, 1, 169},
        {"a monitor above that only touches a corner", {kPrimary, {1024, -600, 1824, 0}}, 0, -31},
    };
    for (const Case& c : cases) {
        const int32_t top = core::HiddenTop(c.monitors, c.monitors[c.bar], kBar);
        EXPECT_EQ(top, c.top) << c.layout;
        const TScreenRect& m = c.monitors[c.bar];
        // The bar's own monitor is tested as well. The comparisons are strict, so a bar whose last
        // row merely touches a monitor, as rows -631 to -601 do above kAbove, does not count as
        // shown.
        for (const TScreenRect& other : c.monitors)
            EXPECT_FALSE(m.Left < other.Right && other.Left < m.Right && top < other.Bottom && other.Top < top + kBar)
                << c.layout;
    }
}

TEST(CoversMonitor, AWindowWithoutCaptionOverTheWholeMonitor) {
    struct Case {
        const char* window;
        TScreenRect rect;
        bool captioned;
        bool full;
    };
    // The maximised window's rectangle does contain kRight, so its caption alone makes the answer
    // false. The window one row short fails on its rectangle alone.
    const std::vector<Case> cases{
        {"exactly the monitor", kRight, false, true},
        {"larger than the monitor", {1000, -10, 1900, 700}, false, true},
        {"a maximised window with a caption, its frame beyond the monitor", {1016, -8, 1832, 608}, true, false},
        {"one row short", {1024, 0, 1824, 599}, false, false},
        {"another monitor", kPrimary, false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(core::CoversMonitor(c.rect, c.captioned, kRight), c.full) << c.window;
}

}  // namespace
