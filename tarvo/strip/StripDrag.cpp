// Dragging a button along the strip to reorder the bar: a press and a move beyond the system's
// drag distance, an insertion mark between the slots that follows the pointer. A release on the
// pressed button is a click whatever the pointer did on the way; a release elsewhere on the
// strip, at a gap that changes the order, puts the entry there and stores the order at once;
// anywhere else nothing moves. Esc and the loss of the mouse cancel the drag.
#include <algorithm>
#include <utility>

#include "strip/Strip.h"
#include "world/OutsideWorld.h"
#include "core/StripDrag.h"

void TStrip::BeginButtonPress(fw::TObject* Sender) {
    const TBtndata* entry = EntryOf(dynamic_cast<fw::TComponent*>(Sender));
    drag_ = {};
    if (!entry) return;
    drag_.State = TDragState::Pressed;
    drag_.From = entry->Order;
    drag_.Start = World().ReadCursorPos();
}

void TStrip::ButtonHeldMove(fw::TObject*) {
    if (drag_.State == TDragState::Pressed) {
        const POINT at = World().ReadCursorPos();
        if (!core::BeyondDragDistance(at.x - drag_.Start.x, at.y - drag_.Start.y, GetSystemMetrics(SM_CXDRAG),
                                      GetSystemMetrics(SM_CYDRAG)))
            return;
        drag_.State = TDragState::Dragging;
        // Esc reaches the strip's keys, if the bar has the keyboard; the keyboard hold stays as it was.
        if (GetActiveWindow() == GetAncestor(Handle(), GA_ROOT)) ::SetFocus(Handle());
    }
    if (drag_.State != TDragState::Dragging) return;
    if (GetAsyncKeyState(VK_ESCAPE) & 0x8000) {
        CancelButtonDrag();
        return;
    }
    ShowDragMark(GapAt(World().ReadCursorPos()));
}

void TStrip::CancelButtonDrag() {
    if (drag_.State != TDragState::Dragging) return;
    drag_.State = TDragState::Cancelled;
    if (DragMark) DragMark->SetVisible(false);
}

void TStrip::EndButtonPress(fw::TSpeedButton* Button, POINT At) {
    const TDrag drag = std::exchange(drag_, {});
    if (DragMark) DragMark->SetVisible(false);
    RECT strip;
    GetWindowRect(Handle(), &strip);
    const RECT onScreen = Button->ScreenRect();
    const bool onButton = PtInRect(&onScreen, At) != FALSE;
    const core::TButtonRelease release{.OnButton = onButton,
                                       .Dragged = drag.State == TDragState::Dragging,
                                       .OnStrip = PtInRect(&strip, At) != FALSE,
                                       .From = drag.From,
                                       .Gap = GapAt(At)};
    if (core::ReleaseMovesEntry(release)) {
        MoveEntry(release.From, release.Gap);
        if (events_.OnOrderChanged) events_.OnOrderChanged();
    }
    if (const TBtndata* entry = EntryOf(Button)) PostClick(entry->Id, onButton);
}

int32_t TStrip::GapAt(POINT OnScreen) const {
    POINT inStrip = OnScreen;
    ScreenToClient(Handle(), &inStrip);
    // The gaps that take a drop: up to the chevron, if there is one.
    const int32_t gaps = chevronSlot_ > 0 ? chevronSlot_ - 1 : static_cast<int32_t>(entries_.size());
    return core::DropGap(inStrip.x, gaps, metrics_);
}

void TStrip::ShowDragMark(int32_t Gap) {
    const core::TStripMetrics& m = metrics_;
    if (!DragMark) {
        DragMark = new fw::TPanel(this, {.At = {this, {}}, .BevelOuter = fw::TBevelCut::bvNone});
        DragMark->SetVisible(false);
        DragMark->SetColor(GetSysColor(COLOR_WINDOWTEXT));
    }
    // On the boundary between the slots, a little taller than the buttons.
    const int width = std::max(2, m.Pitch / 11);
    DragMark->SetBounds(Gap * m.Pitch - width / 2, m.ButtonTop - 2, width, m.Pitch + 4);
    DragMark->SetVisible(true);
    DragMark->Update();
}
