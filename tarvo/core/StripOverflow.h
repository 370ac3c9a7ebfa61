// The strip's overflow: when its slots do not fit right of the title, the last slot that fits
// becomes a chevron that holds the rest.
#pragma once
#include <cstdint>

#include "core/StripLayout.h"

namespace core {

// The pixels the strip may take so that the alignment keeps it right of the title and on the
// bar (the right margin or the LeftBtn distance counted off); an alignment outside 0 to 4 has
// the whole room right of the title.
int StripRoom(int32_t BtnAlign, int PanelWidth, int32_t LeftBtn, const TStripMetrics& M);

// The chevron's slot for a strip whose last shortcut is in slot LastSlot: 0 when every slot
// fits in Room, else the last slot that fits (the first one when none does).
int32_t ChevronSlot(int32_t LastSlot, int Room, const TStripMetrics& M);

}  // namespace core
