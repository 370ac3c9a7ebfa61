// The strip's overflow: what does not fit on the bar goes into the menu of a chevron button "»"
// in the last slot that fits.
#include <algorithm>

#include "core/OrderList.h"
#include "core/Separator.h"
#include "core/StripOverflow.h"
#include "world/ChoiceMenu.h"
#include "strip/Strip.h"
#include "world/OutsideWorld.h"

int32_t TStrip::ChevronSlotFor(const TStripLook& Look) const {
    int32_t lastShortcut = 0;
    for (const TBtndata& entry : entries_)
        if (entry.Target != core::kSeparatorMarker) lastShortcut = std::max(lastShortcut, entry.Order);
    const int room = core::StripRoom(Look.BtnAlign, Look.Room, Look.LeftBtn, metrics_);
    return core::ChevronSlot(lastShortcut, room, metrics_);
}

void TStrip::PlanOverflow(const TStripLook& Look) {
    chevronSlot_ = ChevronSlotFor(Look);
}

bool TStrip::PlannedFor(const TStripLook& Look) const {
    return ChevronSlotFor(Look) == chevronSlot_;
}

// The buttons placed anew for the look's room, in the same order: no shortcut is read.
void TStrip::Replan(const TStripLook& Look) {
    PlaceButtons(Look);
}

void TStrip::PlaceChevron() {
    if (chevronSlot_ == 0) {
        if (OverflowBtn) OverflowBtn->SetVisible(false);
        return;
    }
    const core::TStripMetrics& m = metrics_;
    if (!OverflowBtn) {
        OverflowBtn = new fw::TSpeedButton(this, {.At = {this}, .OnClick = [this](fw::TObject* s) { OverflowBtnClick(s); }});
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
    OverflowBtn->SetFlat(flat_);
    OverflowBtn->SetVisible(true);
    stripWidth_ = core::StripWidthAfter(stripWidth_, chevronSlot_, false, m);
}

void TStrip::OverflowBtnClick(fw::TObject*) {
    std::vector<TMenuChoice> items;
    const std::vector<uint32_t> ids = overflow_;
    for (uint32_t id : ids) {
        const TBtndata* entry = Entry(id);
        items.push_back({core::LineForFile(entry->FileName), entry->Icon});
    }
    const RECT chevron = OverflowBtn->ScreenRect();
    const std::optional<size_t> chosen =
        World().ChooseFromMenu(GetAncestor(Handle(), GA_ROOT), items, &images_, POINT{chevron.left, chevron.bottom});
    // An entry gone meanwhile (the bar rebuilt) takes its click along.
    if (chosen && *chosen < ids.size()) PostClick(ids[*chosen], true);
}
