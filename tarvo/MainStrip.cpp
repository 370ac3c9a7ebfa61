// The strip of buttons on the bar.
#include <algorithm>

#include "Main.h"
#include "core/Separator.h"
#include "framework/RedrawLock.h"
#include "framework/SpeedButton.h"

void TMainFrm::AddButton(size_t Index, int32_t Position) {
    TBtndata& entry = BtnList[Index];
    entry.Order = Position;
    const bool separator = entry.Target == core::kSeparatorMarker;
    // The strip's width is set once its buttons are made (they are not shown in between).
    stripWidth_ = core::StripWidthAfter(stripWidth_, Position, separator, stripMetrics_);
    if (separator) return;  // an empty slot: no control that could take clicks, hints or the menu

    const core::TStripMetrics& m = stripMetrics_;
    auto* button = new fw::TSpeedButton(BtnsPanel);
    button->Tag = static_cast<intptr_t>(Index) + 1;
    button->OnMouseUp = [this](fw::TObject* s, fw::TMouseButton b, fw::TShiftState sh, int x, int y) {
        BtnMouseUp(s, b, sh, x, y);
    };
    button->OnMouseDown = [this](fw::TObject* s, fw::TMouseButton b, fw::TShiftState sh, int x, int y) {
        BtnMouseDown(s, b, sh, x, y);
    };
    button->OnMouseCaptureLost = [this](fw::TObject* s) { BtnMouseCaptureLost(s); };
    button->SetBounds(core::SlotLeft(Position, m), m.ButtonTop, m.Pitch, m.Pitch);
    button->SetFlat(FlatBtns);
    button->Glyph().SetSize(m.GlyphSide, m.GlyphSide);
    button->SetHint(entry.Description);
    button->SetPopupMenu(PopupMenu);
    if (entry.Icon)
        DrawIconEx(button->Glyph().Canvas(), 0, 0, entry.Icon.get(), m.IconSide, m.IconSide, 0, nullptr, DI_NORMAL);
    button->SetParent(BtnsPanel);
}

void TMainFrm::LayOutStrip() {
    SetShowHint(HintBtn);
    fw::Application->SetHintPause(static_cast<UINT>(std::max(HintDelay, 0)));
    if (const auto left = core::StripLeft(BtnAlign, Panel1->Width(), BtnsPanel->Width(), LeftBtn, stripMetrics_))
        BtnsPanel->SetLeft(*left);
}

void TMainFrm::ClearButtons() {
    fw::TRedrawLock update(Panel1->Handle());
    for (int i = BtnsPanel->ComponentCount() - 1; i >= 0; --i)
        if (BtnsPanel->Components(i)->Tag > 0) delete BtnsPanel->Components(i);
    BtnList.clear();
}
