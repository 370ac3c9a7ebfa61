// The button strip's geometry: slots, the strip's width and where the alignment puts it.
#pragma once
#include <cstdint>
#include <optional>

namespace core {

// The strip's constants in pixels, at the screen's density; at 96 pixels per inch they are
// the design values.
struct TStripMetrics {
    int Pitch;        // slot pitch and button side
    int ButtonTop;
    int GlyphSide;
    int IconSide;     // the icon is drawn at this size in the glyph's top-left corner
    int AreaLeft;     // the left edge of the button area, right of the title
    int RightMargin;  // for right alignment
};

TStripMetrics StripMetrics(int PixelsPerInch);

// The left edge of a slot in the strip's coordinates.
int SlotLeft(int32_t Position, const TStripMetrics& M);
// The strip's width after the slot at Position is filled: a shortcut's button widens it to the
// slot's right edge, a separator leaves it as it was.
int StripWidthAfter(int WidthBefore, int32_t Position, bool Separator, const TStripMetrics& M);

// What a window's position can hold: window messages carry it as two 16-bit halves.
constexpr int kMinWindowCoordinate = -32768;
constexpr int kMaxWindowCoordinate = 32767;

// The strip's left edge for the alignment setting, with PanelWidth the bar's inner width and
// StripWidth the strip's; nothing for an alignment outside 0 to 4 (the strip stays put).
// Centring truncates toward zero; the result is computed wide and only saturated to the window
// coordinates, never clamped to the bar.
std::optional<int> StripLeft(int32_t BtnAlign, int PanelWidth, int StripWidth, int32_t LeftBtn,
                             const TStripMetrics& M);

}  // namespace core
