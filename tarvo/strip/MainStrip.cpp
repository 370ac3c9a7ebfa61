// The strip of buttons on the bar.
#include "panel/Main.h"
#include "strip/StripButton.h"
#include "core/Separator.h"
#include "core/SettingsTable.h"
#include "framework/RedrawLock.h"
#include "framework/SpeedButton.h"

void TMainFrm::AddButton(size_t Index, int32_t Position) {
    TBtndata& entry = BtnList[Index];
    entry.Order = Position;
    if (TakenByOverflow(Index, Position)) return;
    const bool separator = entry.Target == core::kSeparatorMarker;
    // The strip's width is set once its buttons are made (they are not shown in between).
    stripWidth_ = core::StripWidthAfter(stripWidth_, Position, separator, stripMetrics_);
    if (separator) return;  // an empty slot: no control that could take clicks, hints or the menu

    const core::TStripMetrics& m = stripMetrics_;
    auto* button = new TStripButton(
        BtnsPanel,
        {.At = {BtnsPanel, {core::SlotLeft(Position, m), m.ButtonTop, m.Pitch, m.Pitch}},
         .Flat = FlatBtns,
         .IconGlyph = {entry.Icon.get(), m.IconSide, m.GlyphSide},
         .Hint = entry.Description,
         .PopupMenu = PopupMenu,
         .OnMouseDown = [this](fw::TObject* s, fw::TMouseButton b, fw::TShiftState sh, int x, int y) {
             BtnMouseDown(s, b, sh, x, y);
         },
         .OnMouseUp = [this](fw::TObject* s, fw::TMouseButton b, fw::TShiftState sh, int x, int y) {
             BtnMouseUp(s, b, sh, x, y);
         },
         .OnMouseCaptureLost = [this](fw::TObject* s) { BtnMouseCaptureLost(s); },
         .OnHeldMove = [this](fw::TObject* s) { ButtonHeldMove(s); },
         .OnMouseLost = [this](fw::TObject*) { CancelButtonDrag(); }});
    button->Tag = static_cast<intptr_t>(Index) + 1;
}

void TMainFrm::LayOutStrip() {
    SetShowHint(HintBtn);
    fw::Application->SetHintPause(core::DelayMs(HintDelay));
    if (const auto left = core::StripLeft(BtnAlign, Panel1->Width(), BtnsPanel->Width(), LeftBtn, stripMetrics_))
        BtnsPanel->SetLeft(*left);
    ShowEmptyBarHintIfNoButtons();
}

void TMainFrm::ClearButtons() {
    fw::TRedrawLock update(Panel1->Handle());
    ForgetOverflow();
    ++clearings_;
    if (buttonHandlers_ == 0) {
        for (fw::TComponent* button : retiredButtons_) delete button;
        retiredButtons_.clear();
    }
    for (int i = BtnsPanel->ComponentCount() - 1; i >= 0; --i) {
        auto* button = dynamic_cast<fw::TSpeedButton*>(BtnsPanel->Components(i));
        if (!button || button->Tag <= 0) continue;
        if (buttonHandlers_ == 0) {
            delete button;
            continue;
        }
        // Out of sight and of the strip's hints, and standing for no entry any more.
        button->SetVisible(false);
        button->SetHint(L"");
        button->SetIconGlyph(nullptr, 0, 0);  // its entry's icon goes below
        button->Tag = 0;
        retiredButtons_.push_back(button);
    }
    BtnList.clear();
    // No entries, so no order to write (a second close, as the system sends one to each window).
    storeKnowledge_.Build = core::TBuildOutcome::None;
}
