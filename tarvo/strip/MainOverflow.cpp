// The strip's overflow: what does not fit right of the title goes into the menu of a chevron
// button "»" in the last slot that fits.
#include <algorithm>

#include "panel/Main.h"
#include "world/OutsideWorld.h"
#include "strip/ChoiceMenu.h"
#include "core/OrderList.h"
#include "core/Separator.h"
#include "core/StripOverflow.h"
#include "framework/SpeedButton.h"


void TMainFrm::PlanOverflow(const std::vector<core::TPlacement>& Placements) {
    ForgetOverflow();
    int32_t lastShortcut = 0;
    for (const core::TPlacement& placement : Placements)
        if (placement.Entry) lastShortcut = std::max(lastShortcut, placement.Position);
    const int room = core::StripRoom(BtnAlign, Panel1->Width(), LeftBtn, stripMetrics_);
    chevronSlot_ = core::ChevronSlot(lastShortcut, room, stripMetrics_);
}

void TMainFrm::ForgetOverflow() {
    overflow_.clear();
    chevronSlot_ = 0;
    if (OverflowBtn) OverflowBtn->SetVisible(false);
}

bool TMainFrm::TakenByOverflow(size_t Index, int32_t Position) {
    if (chevronSlot_ == 0 || Position < chevronSlot_) return false;
    // The menu lists the shortcuts; the separators there have no place in it.
    if (BtnList[Index].Target != core::kSeparatorMarker) overflow_.push_back(Index);
    return true;
}

void TMainFrm::PlaceChevron() {
    if (chevronSlot_ == 0) return;
    const core::TStripMetrics& m = stripMetrics_;
    if (!OverflowBtn) {
        OverflowBtn = new fw::TSpeedButton(BtnsPanel, {.At = {BtnsPanel}, .OnClick = [this](fw::TObject* s) { OverflowBtnClick(s); }});
        // The chevron drawn as text on the glyph's white, which the button leaves clear.
        fw::TBitmap& glyph = OverflowBtn->Glyph();
        glyph.SetSize(m.GlyphSide, m.GlyphSide);
        fw::TFont font;
        font.Height = -m.GlyphSide;
        font.Style.Bold = true;
        const fw::TFontHandle handle = fw::FontHandleFor(font);
        const fw::SelectedObject selected(glyph.Canvas(), handle.get());
        SetBkMode(glyph.Canvas(), TRANSPARENT);
        SetTextColor(glyph.Canvas(), GetSysColor(COLOR_BTNTEXT));
        RECT all{0, 0, m.GlyphSide, m.GlyphSide - 1};
        DrawTextW(glyph.Canvas(), L"»", 1, &all, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    OverflowBtn->SetBounds(core::SlotLeft(chevronSlot_, m), m.ButtonTop, m.Pitch, m.Pitch);
    OverflowBtn->SetFlat(FlatBtns);
    OverflowBtn->SetVisible(true);
    stripWidth_ = core::StripWidthAfter(stripWidth_, chevronSlot_, false, m);
}

void TMainFrm::OverflowBtnClick(fw::TObject*) {
    std::vector<TMenuChoice> items;
    for (size_t index : overflow_) items.push_back({core::LineForFile(BtnList[index].FileName), BtnList[index].Icon.get()});
    const RECT chevron = OverflowBtn->ScreenRect();
    const std::optional<size_t> chosen = World().ChooseFromMenu(Handle(), items, POINT{chevron.left, chevron.bottom});
    // Nothing chosen, or the bar was rebuilt meanwhile and the entry is gone.
    if (!chosen || *chosen >= overflow_.size()) return;
    const size_t index = overflow_[*chosen];
    if (index < BtnList.size()) ClickEntry(index, true);
}
