#include "core/Monitors.h"

#include <algorithm>
#include <climits>

namespace core {

namespace {

bool Intersect(const TScreenRect& a, const TScreenRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The columns [From, To) of Row that lie on no monitor above it, as runs from left to right.
std::vector<std::pair<int32_t, int32_t>> UncoveredRuns(std::span<const TScreenRect> Monitors, int32_t Row,
                                                      int32_t From, int32_t To) {
    std::vector<std::pair<int32_t, int32_t>> covers;
    for (const TScreenRect& other : Monitors)
        if (other.Top <= Row - 1 && Row - 1 < other.Bottom && other.Left < To && From < other.Right)
            covers.emplace_back(std::max(other.Left, From), std::min(other.Right, To));
    std::sort(covers.begin(), covers.end());
    std::vector<std::pair<int32_t, int32_t>> runs;
    int32_t x = From;
    for (const auto& [left, right] : covers) {
        if (left > x) runs.emplace_back(x, left);
        x = std::max(x, right);
    }
    if (x < To) runs.emplace_back(x, To);
    return runs;
}

}  // namespace

std::vector<TEdge> TopEdges(std::span<const TScreenRect> Monitors, int32_t BarHeight, bool AllMonitors) {
    if (Monitors.empty()) return {};
    if (!AllMonitors) return {{{0, INT32_MIN, INT32_MAX, BarHeight}, 0}};
    std::vector<TEdge> edges;
    for (std::size_t i = 0; i < Monitors.size(); ++i) {
        const TScreenRect& monitor = Monitors[i];
        for (const auto& [from, to] : UncoveredRuns(Monitors, monitor.Top, monitor.Left, monitor.Right))
            edges.push_back({{monitor.Top, from, to, monitor.Top + BarHeight}, i});
    }
    return edges;
}

std::optional<std::size_t> EdgeAt(std::span<const TEdge> Edges, int32_t X, int32_t Y) {
    for (std::size_t i = 0; i < Edges.size(); ++i)
        if (edgewatch::OnSegment(Edges[i].Segment, X, Y)) return i;
    return std::nullopt;
}

void PublishEdges(std::span<const TEdge> Edges, edgewatch::TEdgeList& List) {
    const std::size_t count = std::min<std::size_t>(Edges.size(), edgewatch::kMaxEdges);
    for (std::size_t i = 0; i < count; ++i) List.Segments[i] = Edges[i].Segment;
    List.Count = static_cast<uint32_t>(count);
    List.Version = edgewatch::kEdgeListVersion;
}

TScreenRect BarInView(const TScreenRect& Monitor, int32_t BarHeight) {
    return {Monitor.Left, Monitor.Top, Monitor.Right, Monitor.Top + BarHeight};
}

int32_t HiddenTop(std::span<const TScreenRect> Monitors, const TScreenRect& Monitor, int32_t BarHeight) {
    const TScreenRect above{Monitor.Left, Monitor.Top - BarHeight, Monitor.Right, Monitor.Top};
    if (std::none_of(Monitors.begin(), Monitors.end(), [&](const TScreenRect& m) { return Intersect(m, above); }))
        return above.Top;
    int32_t top = Monitor.Top;
    for (const TScreenRect& m : Monitors) top = std::min(top, m.Top);
    return top - BarHeight;
}

bool CoversMonitor(const TScreenRect& Window, bool Captioned, const TScreenRect& Monitor) {
    return !Captioned && Window.Left <= Monitor.Left && Window.Top <= Monitor.Top && Window.Right >= Monitor.Right &&
           Window.Bottom >= Monitor.Bottom;
}

}  // namespace core
