// A button that shows a glyph, flat or raised, and the mark of the keyboard focus.
#pragma once
#include "framework/Controls.h"
#include "framework/Graphics.h"
#include "framework/ImgList.h"

namespace fw {

// A picture of an image list drawn as the glyph: see TSpeedButton::SetIconGlyph.
struct TIconGlyph {
    const TImageList* Images = nullptr;
    int Index = -1;
    int GlyphSide = 0;
};

struct TSpeedButtonArgs {
    TPlacement At;
    bool Flat = false;
    TIconGlyph IconGlyph = {};
    TNotifyEvent OnClick = {};
};

// A windowless control, painted by its parent: it holds the mouse from a button's press to its
// release, so the release reaches it wherever the pointer is; it is drawn down while the left
// button is held over it, and a left press released over it is a click (OnClick, after
// OnMouseUp). The glyph is centred, with the colour of its bottom-left pixel transparent. A
// click does not take the keyboard focus; SetFocus gives it, and the button then draws the mark
// of it and leaves the keys to its parent's window (a derived class may take them in WndProc).
class TSpeedButton : public TGraphicControl {
public:
    TSpeedButton(TComponent* AOwner, const TSpeedButtonArgs& Args);

    // Flat: no frame except while the pointer is over the button or it is down; otherwise a
    // raised button frame.
    void SetFlat(bool AFlat);
    bool Flat() const { return flat_; }

    // Draw into Glyph().Canvas(), then Invalidate if the button is already shown.
    TBitmap& Glyph() { return glyph_; }
    // A picture of an image list as the glyph instead, drawn at each paint at the top left of a
    // white GlyphSide square, as if drawn into Glyph() of that size, so the button holds no GDI
    // object of its own. The list outlives the button; no list or index -1 takes it away.
    void SetIconGlyph(const TIconGlyph& Glyph);

    // The glyph's size (0 x 0 without one), and the glyph drawn with its top left at (X, Y),
    // its transparent colour leaving the DC as it is.
    SIZE GlyphSize() const;
    void DrawGlyph(HDC DC, int X, int Y) const;

    // Whether it is drawn pressed.
    bool Down() const;
    // Whether the pointer is over it.
    bool Hot() const { return MouseInside(); }

    // The mark of the keyboard focus, drawn while the button has the focus.
    bool FocusMark() const { return Focused(); }

    // The mouse was taken from the button between a press and its release (another window
    // took it, or it was let go): no mouse-up follows.
    TNotifyEvent OnMouseCaptureLost;

protected:
    bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;
    void Paint(HDC DC, const RECT& Client) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void DoEnter() override;
    void DoExit() override;

private:
    bool PointerOver() const;

    TBitmap glyph_;
    TIconGlyph icon_;
    bool flat_ = false;
    bool leftHeld_ = false;  // pressed on this button and not yet released
    bool anyHeld_ = false;   // some mouse button pressed on it, not all of them released yet
    bool drawnDown_ = false;
};

}  // namespace fw
