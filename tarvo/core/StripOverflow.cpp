/*
 * Works out how much width the alignment leaves for the strip and, from that, which slot must hold
 * the chevron.
 */
#include "core/StripOverflow.h"

#include <algorithm>

namespace core {

int StripRoom(int32_t BtnAlign, int PanelWidth, int32_t LeftBtn, const TStripMetrics& M) {
    const int64_t room = int64_t{PanelWidth} - M.AreaLeft;
    switch (BtnAlign) {
    case 2:
        return static_cast<int>(room - M.RightMargin);
    case 3:
    case 4:
        return static_cast<int>(std::clamp<int64_t>(room - LeftBtn, INT32_MIN, INT32_MAX));
    default:
        return static_cast<int>(room);
    }
}

int32_t ChevronSlot(int32_t LastSlot, int Room, const TStripMetrics& M) {
    if (LastSlot <= 0 || int64_t{LastSlot} * M.Pitch <= Room) return 0;
    // With 5 slots of 23 in a room of 100, 115 does not fit and the chevron takes slot 4.
    return std::max(Room / M.Pitch, 1);
}

}  // namespace core
