#include "core/StripDrag.h"

#include <algorithm>
#include <cstdlib>

namespace core {

bool BeyondDragDistance(int DX, int DY, int DragWidth, int DragHeight) {
    return std::abs(DX) > DragWidth / 2 || std::abs(DY) > DragHeight / 2;
}

int32_t DropGap(int X, int32_t Gaps, const TStripMetrics& M) {
    // Left of the strip the division truncates toward zero; the clamp puts it at gap 0 anyway.
    return static_cast<int32_t>(std::clamp<int64_t>((int64_t{X} + M.Pitch / 2) / M.Pitch, 0, Gaps));
}

std::vector<int32_t> MovedPositions(int32_t Count, int32_t From, int32_t Gap) {
    std::vector<int32_t> order;  // old positions in their new order
    for (int32_t p = 1; p <= Count; ++p)
        if (p != From) order.push_back(p);
    // The gap counted among the others: past the moved entry's own slot it is one less.
    const int32_t at = std::clamp(Gap > From - 1 ? Gap - 1 : Gap, 0, Count - 1);
    order.insert(order.begin() + at, From);
    std::vector<int32_t> moved(static_cast<size_t>(Count));
    for (size_t i = 0; i < order.size(); ++i) moved[static_cast<size_t>(order[i] - 1)] = static_cast<int32_t>(i + 1);
    return moved;
}

bool ReleaseMovesEntry(const TButtonRelease& Release) {
    // The two gaps beside the entry's own slot leave it where it is.
    const bool gapMoves = Release.Gap != Release.From - 1 && Release.Gap != Release.From;
    return !Release.OnButton && Release.Dragged && Release.OnStrip && gapMoves;
}

}  // namespace core
