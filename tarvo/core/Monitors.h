// The bar on a desk of several monitors: the top edges where the pointer stops, which edge a
// point is on, where the bar waits out of view, and whether a window covers a whole monitor.
// Rectangles in virtual-screen pixels; the primary monitor is the first of a list.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "edgewatch/EdgeRecord.h"

namespace core {

struct TScreenRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;   // the column after the last
    int32_t Bottom = 0;  // the row after the last
    int32_t Width() const { return Right - Left; }
    bool operator==(const TScreenRect&) const = default;
};

// One run of a monitor's top row with no monitor directly above it, and its band: the rows of
// the bar brought there and the one below them.
struct TEdge {
    edgewatch::TEdgeSegment Segment;
    std::size_t Monitor = 0;  // index in the monitor list
};

// Every monitor's top row less the columns where another monitor lies directly above it. With
// AllMonitors false, only screen row 0 at every column, for the primary monitor, as one screen
// knows it.
std::vector<TEdge> TopEdges(std::span<const TScreenRect> Monitors, int32_t BarHeight, bool AllMonitors);

// The edge (index in Edges) that the point is on.
std::optional<std::size_t> EdgeAt(std::span<const TEdge> Edges, int32_t X, int32_t Y);

// The edges as the hook reads them: the first kMaxEdges, stamped with the layout's version.
void PublishEdges(std::span<const TEdge> Edges, edgewatch::TEdgeList& List);

// The bar in view on a monitor: its top rows at the monitor's width.
TScreenRect BarInView(const TScreenRect& Monitor, int32_t BarHeight);

// The top edge at which the bar of a monitor is out of view: its height above the monitor, or,
// where another monitor shows that place, its height above every monitor.
int32_t HiddenTop(std::span<const TScreenRect> Monitors, const TScreenRect& Monitor, int32_t BarHeight);

// Whether a window is a full-screen program's on the monitor: it covers the whole monitor and
// has no caption (a maximised window with one is not full-screen).
bool CoversMonitor(const TScreenRect& Window, bool Captioned, const TScreenRect& Monitor);

}  // namespace core
