// The strip's entries and buttons, their layout on the bar and the clicks on them.
#include "strip/Strip.h"

#include <algorithm>
#include <utility>

#include "core/ClickGuard.h"
#include "core/Separator.h"
#include "core/StripDrag.h"
#include "framework/Forms.h"
#include "framework/RedrawLock.h"
#include "strip/StripButton.h"
#include "world/OutsideWorld.h"

TStrip::TStrip(fw::TComponent* AOwner, const TStripArgs& Args)
    : fw::TPanel(AOwner, {.At = Args.At, .BevelOuter = fw::TBevelCut::bvNone}),
      events_(Args.Events),
      name_(Args.Name),
      popupMenu_(Args.PopupMenu),
      metrics_(core::StripMetrics(fw::ScreenPixelsPerInch())),
      images_(metrics_.IconSide) {
    SetPopupMenu(popupMenu_);
    const std::function<void(fw::TMessage&)> strip = [this](fw::TMessage& m) { StripMessage(m); };
    for (UINT message : {UINT(WM_KEYDOWN), UINT(WM_SYSKEYDOWN), UINT(WM_KEYUP), UINT(WM_SYSKEYUP), UINT(WM_KILLFOCUS),
                         UINT(WM_GETOBJECT), kOpenStripButton, kClickEntry})
        OnMessage(message, strip);
}

TStrip::~TStrip() {
    // The keyboard goes while the whole strip is there to hear of it.
    if (Handle() && GetFocus() == Handle()) ::SetFocus(nullptr);
}

TBtndata* TStrip::FindEntry(uint32_t Id) {
    if (Id == 0) return nullptr;
    const auto it = std::find_if(entries_.begin(), entries_.end(), [Id](const TBtndata& e) { return e.Id == Id; });
    return it == entries_.end() ? nullptr : &*it;
}

const TBtndata* TStrip::Entry(uint32_t Id) const {
    return const_cast<TStrip*>(this)->FindEntry(Id);
}

const TBtndata* TStrip::EntryOf(const fw::TComponent* Button) const {
    if (!dynamic_cast<const TStripButton*>(Button)) return nullptr;
    return Entry(static_cast<uint32_t>(Button->Tag));
}

void TStrip::SetEntries(std::vector<TBtndata> Shortcuts, const std::vector<core::TPlacement>& Placements,
                        const TStripLook& Look) {
    // The pictures that no entry keeps are released.
    std::vector<bool> kept(static_cast<size_t>(images_.Count()));
    for (const TBtndata& entry : Shortcuts)
        if (entry.Icon >= 0) kept[static_cast<size_t>(entry.Icon)] = true;
    for (const TBtndata& entry : entries_)
        if (entry.Icon >= 0 && !kept[static_cast<size_t>(entry.Icon)]) images_.Release(entry.Icon);
    entries_ = std::move(Shortcuts);
    for (TBtndata& entry : entries_) {
        if (entry.Id == 0) entry.Id = ++lastId_;
        entry.Order = 0;
    }
    for (const core::TPlacement& placement : Placements) {
        if (!placement.Entry) AddSeparator(placement.Position);
        (placement.Entry ? entries_[*placement.Entry] : entries_.back()).Order = placement.Position;
    }
    PlaceButtons(Look);
}

void TStrip::PlaceButtons(const TStripLook& Look) {
    const int focused = FocusedButton();
    fw::TRedrawLock update(Parent()->Handle());
    flat_ = Look.Flat;
    PlanOverflow(Look);
    overflow_.clear();
    // The entries by place: the places are 1 to their count, each once.
    std::vector<const TBtndata*> byPlace(entries_.size() + 1);
    for (const TBtndata& entry : entries_)
        if (entry.Order > 0 && static_cast<size_t>(entry.Order) < byPlace.size()) byPlace[static_cast<size_t>(entry.Order)] = &entry;
    // The strip's width is set once its buttons are placed (they are not shown in between).
    stripWidth_ = Width();
    std::vector<const TBtndata*> onStrip;  // the shortcuts with a button, left to right
    for (const TBtndata* entry : byPlace) {
        if (!entry) continue;
        const bool separator = entry->Target == core::kSeparatorMarker;
        if (chevronSlot_ > 0 && entry->Order >= chevronSlot_) {
            // The menu lists the shortcuts; the separators there have no place in it.
            if (!separator) overflow_.push_back(entry->Id);
            continue;
        }
        stripWidth_ = core::StripWidthAfter(stripWidth_, entry->Order, separator, metrics_);
        // A separator is an empty slot: no control that could take clicks, hints or the menu.
        if (!separator) onStrip.push_back(entry);
    }
    const core::TStripMetrics& m = metrics_;
    std::vector<bool> hasButton(onStrip.size());
    // No button runs code of its own while this runs: clicks and rebuilds are posted.
    for (int i = ComponentCount() - 1; i >= 0; --i) {
        auto* button = dynamic_cast<TStripButton*>(Components(i));
        if (!button) continue;
        const auto stays = std::find_if(onStrip.begin(), onStrip.end(), [button](const TBtndata* e) {
            return e->Id == static_cast<uint32_t>(button->Tag);
        });
        if (stays == onStrip.end()) {
            delete button;
            continue;
        }
        // Each change repaints: only what changes is set.
        const int left = core::SlotLeft((*stays)->Order, m);
        if (button->Left() != left) button->SetBounds(left, m.ButtonTop, m.Pitch, m.Pitch);
        if (button->Flat() != flat_) button->SetFlat(flat_);
        hasButton[static_cast<size_t>(stays - onStrip.begin())] = true;
    }
    for (size_t i = 0; i < onStrip.size(); ++i)
        if (!hasButton[i]) AddButton(*onStrip[i]);
    PlaceChevron();
    SetWidth(stripWidth_);
    LayOut(Look);
    if (keyboardHeld_) FocusButton(std::max(focused, 0));
}

void TStrip::AddSeparator(int32_t Position) {
    TBtndata separator;
    separator.Target = core::kSeparatorMarker;
    separator.Order = Position;
    separator.Id = ++lastId_;
    entries_.push_back(std::move(separator));
}

void TStrip::AddButton(const TBtndata& Entry) {
    const core::TStripMetrics& m = metrics_;
    auto* button = new TStripButton(
        this,
        {.At = {this, {core::SlotLeft(Entry.Order, m), m.ButtonTop, m.Pitch, m.Pitch}},
         .Flat = flat_,
         .IconGlyph = {&images_, Entry.Icon, m.GlyphSide},
         .Hint = Entry.Description,
         .PopupMenu = popupMenu_,
         .OnMouseDown = [this](fw::TObject* s, fw::TMouseButton b, fw::TShiftState sh, int x, int y) {
             BtnMouseDown(s, b, sh, x, y);
         },
         .OnMouseUp = [this](fw::TObject* s, fw::TMouseButton b, fw::TShiftState sh, int x, int y) {
             BtnMouseUp(s, b, sh, x, y);
         },
         .OnMouseCaptureLost = [this](fw::TObject* s) { BtnMouseCaptureLost(s); },
         .OnHeldMove = [this](fw::TObject* s) { ButtonHeldMove(s); }});
    button->Tag = static_cast<intptr_t>(Entry.Id);
}

void TStrip::LayOut(const TStripLook& Look) {
    if (const auto left = core::StripLeft(Look.BtnAlign, Look.Room, Width(), Look.LeftBtn, metrics_)) SetLeft(*left);
}

bool TStrip::HasButtons() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const TBtndata& entry) { return entry.Target != core::kSeparatorMarker; });
}

void TStrip::Clear() {
    fw::TRedrawLock update(Parent()->Handle());
    overflow_.clear();
    chevronSlot_ = 0;
    if (OverflowBtn) OverflowBtn->SetVisible(false);
    // No button runs code of its own while this runs: clicks and rebuilds are posted.
    for (int i = ComponentCount() - 1; i >= 0; --i)
        if (auto* button = dynamic_cast<TStripButton*>(Components(i))) delete button;
    entries_.clear();
    images_.Clear();
}

void TStrip::SetOrder(const std::vector<core::ListedEntry>& Listed) {
    // The separators have no button: they go, and the list's take their places.
    std::erase_if(entries_, [](const TBtndata& entry) { return entry.Target == core::kSeparatorMarker; });
    for (const core::ListedEntry& line : Listed) {
        if (line.Target == core::kSeparatorMarker) {
            AddSeparator(line.Order);
            continue;
        }
        for (TBtndata& entry : entries_)
            if (entry.FileName == line.FileName) entry.Order = line.Order;
    }
}

void TStrip::MoveEntryTo(const std::wstring& FileName, int32_t Gap) {
    for (const TBtndata& entry : entries_)
        if (entry.FileName == FileName) return MoveEntry(entry.Order, Gap);
}

void TStrip::RemoveEntry(const std::wstring& FileName) {
    const auto entry = std::ranges::find(entries_, FileName, &TBtndata::FileName);
    if (entry == entries_.end()) return;
    const int32_t removed = entry->Order;
    entries_.erase(entry);
    for (TBtndata& other : entries_)
        if (other.Order > removed) --other.Order;
}

void TStrip::MoveEntry(int32_t From, int32_t Gap) {
    const auto count = static_cast<int32_t>(entries_.size());
    const std::vector<int32_t> moved = core::MovedPositions(count, From, Gap);
    for (TBtndata& entry : entries_)
        if (entry.Order >= 1 && entry.Order <= count) entry.Order = moved[static_cast<size_t>(entry.Order - 1)];
}

std::vector<fw::TSpeedButton*> TStrip::StripButtons() const {
    std::vector<fw::TSpeedButton*> buttons;
    // Moved in place, the buttons are no longer in the order they were made.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* button = dynamic_cast<fw::TSpeedButton*>(Components(i)); button && button->Visible() && button->Enabled()) {
            auto at = buttons.begin();
            while (at != buttons.end() && (*at)->Left() < button->Left()) ++at;
            buttons.insert(at, button);
        }
    return buttons;
}

void TStrip::BtnMouseDown(fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState, int, int) {
    BtnPressed = true;
    if (events_.OnPressed) events_.OnPressed();
    if (Button == fw::TMouseButton::mbLeft) BeginButtonPress(Sender);
}

// The release will not come to the button: it no longer holds the bar in view, and a drag ends.
void TStrip::BtnMouseCaptureLost(fw::TObject*) {
    BtnPressed = false;
    CancelButtonDrag();
}

void TStrip::BtnMouseUp(fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState, int, int) {
    BtnPressed = false;
    auto* button = dynamic_cast<fw::TSpeedButton*>(Sender);
    if (Button != fw::TMouseButton::mbLeft || !button) {
        CancelButtonDrag();
        return;
    }
    EndButtonPress(button, World().ReadCursorPos());
}

void TStrip::PostClick(uint32_t Id, bool Launch) {
    PostMessageW(Handle(), kClickEntry, Id, Launch ? 1 : 0);
}

void TStrip::ClickEntry(uint32_t Id, bool Launch) {
    TBtndata* entry = FindEntry(Id);
    if (!entry || !core::ClickRepeatPasses(World().ReadTickCount(), entry->LastClick)) return;
    if (Launch && events_.OnLaunch) events_.OnLaunch(*entry);
    // Read after the shell and any message: releases that came meanwhile fall in the interval.
    // An entry gone meanwhile (a build, the close) takes its click along.
    if ((entry = FindEntry(Id))) entry->LastClick = World().ReadTickCount();
}
