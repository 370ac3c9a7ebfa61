// Dragging an entry along the strip: the gap between slots where it would go, and the order
// that putting it there gives.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/StripLayout.h"

namespace core {

// Whether the pointer has gone from the press further than the system's drag distance (the
// platform's SM_CXDRAG and SM_CYDRAG: half each way).
bool BeyondDragDistance(int DX, int DY, int DragWidth, int DragHeight);

// The gap nearest to X (in the strip's coordinates): gap G lies before slot G + 1, from 0 (before
// the first slot) to Gaps (after the last one that takes a drop).
int32_t DropGap(int X, int32_t Gaps, const TStripMetrics& M);

// The new position (1-based) of each of Count positions when the entry at position From moves
// to gap Gap; the others close up around it. Index i holds the new position of position i + 1.
std::vector<int32_t> MovedPositions(int32_t Count, int32_t From, int32_t Gap);

// Where the left release of a pressed button happened.
struct TButtonRelease {
    bool OnButton = false;  // on the pressed button itself
    bool Dragged = false;   // a drag was under way (not cancelled)
    bool OnStrip = false;   // within the strip
    int32_t From = 0;       // the pressed entry's position
    int32_t Gap = 0;        // the gap nearest the release
};

// A release on the pressed button is a click, whatever the pointer did on the way; only a drag
// released elsewhere on the strip, at a gap that changes the order, moves the entry.
bool ReleaseMovesEntry(const TButtonRelease& Release);

}  // namespace core
