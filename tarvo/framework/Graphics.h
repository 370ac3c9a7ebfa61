// Colours, fonts and bitmaps of the controls.
#pragma once
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "framework/Handles.h"

namespace fw {

using TColor = COLORREF;

constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clBlue = RGB(0, 0, 255);
inline TColor clBtnFace() { return GetSysColor(COLOR_BTNFACE); }
inline TColor clWindowText() { return GetSysColor(COLOR_WINDOWTEXT); }

struct TFontStyle {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

struct TFont {
    std::wstring Name = L"Tahoma";
    int Height = -11;  // negative: character height in pixels, as in LOGFONT
    TFontStyle Style;
    TColor Color = clWindowText();
};

// The GDI font of a TFont (its colour aside), shared by every control that uses the same one:
// a build of many controls creates each font once. It goes with its last user.
using TFontHandle = std::shared_ptr<std::remove_pointer_t<HFONT>>;
TFontHandle FontHandleFor(const TFont& Font);

// The screen's pixels per inch (96 at 100%).
int ScreenPixelsPerInch();

// A bitmap with a device context to draw into. Setting its size makes it white; its content is
// not kept.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    void SetSize(int AWidth, int AHeight);
    void SetWidth(int AWidth) { SetSize(AWidth, height_); }
    void SetHeight(int AHeight) { SetSize(width_, AHeight); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return !bitmap_; }

    // A memory device context with the bitmap selected, valid until the size changes; null
    // while the bitmap is empty.
    HDC Canvas() const { return dc_.get(); }
    HBITMAP Handle() const { return bitmap_.get(); }

private:
    void Release();

    int width_ = 0;
    int height_ = 0;
    UniqueBitmap bitmap_;
    UniqueMemoryDC dc_;
    std::optional<SelectedObject> selected_;  // the bitmap in dc_, until either goes
};

}  // namespace fw
