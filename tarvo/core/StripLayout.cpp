/*
 * Computes the strip's geometry from numbers alone: the design sizes are scaled to the screen's
 * density once, and the other functions work on the resulting metrics.
 */
#include "core/StripLayout.h"

#include <algorithm>

namespace core {

namespace {

// v * ppi / 96, rounded half away from zero (as the form scales its controls).
int Scaled(int v, int ppi) {
    // The product is taken in 64 bits so that it cannot overflow. At 120 ppi, 23 gives (2760 + 48)
    // / 96 = 29.
    const int64_t n = int64_t{v} * ppi;
    return static_cast<int>(n >= 0 ? (n + 48) / 96 : (n - 48) / 96);
}

}  // namespace

TStripMetrics StripMetrics(int PixelsPerInch) {
    const int ppi = PixelsPerInch;
    // The values follow the field order of TStripMetrics, so both must change together.
    return {Scaled(23, ppi), Scaled(4, ppi), Scaled(17, ppi), Scaled(16, ppi), Scaled(128, ppi), Scaled(10, ppi)};
}

int SlotLeft(int32_t Position, const TStripMetrics& M) {
    // Positions count from 1: at pitch 23, slot 3 starts at 46.
    return (Position - 1) * M.Pitch;
}

int StripWidthAfter(int WidthBefore, int32_t Position, bool Separator, const TStripMetrics& M) {
    return Separator ? WidthBefore : Position * M.Pitch;
}

namespace {

int SaturatedCoordinate(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, kMinWindowCoordinate, kMaxWindowCoordinate));
}

std::optional<int64_t> WideStripLeft(int32_t BtnAlign, int64_t PanelWidth, int64_t StripWidth, int64_t LeftBtn,
                                     const TStripMetrics& M) {
    switch (BtnAlign) {
    case 0:
        return M.AreaLeft;
    case 1:
        // With a panel of 400, AreaLeft 128 and a strip of 92, this is 128 + 180 / 2 = 218.
        return M.AreaLeft + (PanelWidth - M.AreaLeft - StripWidth) / 2;  // C++ division truncates
    case 2:
        return PanelWidth - StripWidth - M.RightMargin;
    case 3:
        return M.AreaLeft + LeftBtn;
    case 4:
        return PanelWidth - StripWidth - LeftBtn;
    default:
        return std::nullopt;
    }
}

}  // namespace

std::optional<int> StripLeft(int32_t BtnAlign, int PanelWidth, int StripWidth, int32_t LeftBtn,
                             const TStripMetrics& M) {
    const std::optional<int64_t> left = WideStripLeft(BtnAlign, PanelWidth, StripWidth, LeftBtn, M);
    if (!left) return std::nullopt;
    return SaturatedCoordinate(*left);
}

}  // namespace core
