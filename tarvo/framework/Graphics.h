// Colours and fonts of the controls.
#pragma once
#include <windows.h>

#include <string>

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

// The screen's pixels per inch (96 at 100%).
int ScreenPixelsPerInch();

}  // namespace fw
