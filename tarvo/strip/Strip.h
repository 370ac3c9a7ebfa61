// The bar's strip: its entries in bar order, a button for each shortcut that fits and the
// chevron "»" with a menu for those that do not, the drag of a button along the strip, the
// target of shell drops, the keyboard focus with its keys, and the accessible object. It is a
// child window of the bar; the bar hears of what the user did through its events.
#pragma once
#include <windows.h>
#include <ole2.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ButtonOrder.h"
#include "core/OrderList.h"
#include "core/StripLayout.h"
#include "framework/Accessible.h"
#include "framework/ComObject.h"
#include "framework/ExtCtrls.h"
#include "framework/Handles.h"
#include "framework/ImgList.h"
#include "framework/Menus.h"
#include "framework/SpeedButton.h"
#include "strip/Entry.h"

// How the strip looks and where it stands on the bar.
struct TStripLook {
    bool Flat = false;
    int32_t BtnAlign = 0;
    int32_t LeftBtn = 0;
    int Room = 0;  // the bar's width the strip is laid out in
};

// What the strip tells the bar.
struct TStripEvents {
    // An entry's click that passed the repeat guard: the bar opens its shortcut.
    std::function<void(const TBtndata& Entry)> OnLaunch;
    // The user moved entries (a drag along the strip): the bar stores the order and has the
    // buttons placed anew.
    std::function<void()> OnOrderChanged;
    // Files dropped from the shell at a gap of the strip.
    std::function<void(std::vector<std::wstring> Paths, int32_t Gap)> OnFilesDropped;
    // Whether there is a folder that takes dropped files, asked while a drop is made.
    std::function<bool()> TakesDrops;
    // A hold of the bar in view is over (a drag over the strip, the keyboard's hold).
    std::function<void()> OnHoldReleased;
    // Esc with the keyboard held: the bar gives the keyboard back and goes.
    std::function<void()> OnDismiss;
    // A mouse press on a button.
    std::function<void()> OnPressed;
};

struct TStripArgs {
    fw::TPlacement At;
    std::wstring Name;  // for screen readers: the bar's title
    fw::TPopupMenu* PopupMenu = nullptr;  // the bar's, for the buttons and the strip
    TStripEvents Events;
};

class TStrip : public fw::TPanel {
public:
    TStrip(fw::TComponent* AOwner, const TStripArgs& Args);
    ~TStrip() override;

    // The entries in the catalog's order, each with its bar place (Order) and a stable id.
    const std::vector<TBtndata>& Entries() const { return entries_; }
    // The entry with that id, or null.
    const TBtndata* Entry(uint32_t Id) const;
    // The entry of one of the strip's buttons (its Tag is the entry's id), or null.
    const TBtndata* EntryOf(const fw::TComponent* Button) const;

    // The entries of a build, placed as Placements say (separators get entries of their own),
    // with their buttons placed and the chevron planned for the look's room. A shortcut with the
    // id of one of the strip's entries is that entry: it keeps its button and LastClick; the
    // pictures of the entries that are not kept are released.
    void SetEntries(std::vector<TBtndata> Shortcuts, const std::vector<core::TPlacement>& Placements,
                    const TStripLook& Look);
    // The buttons where the entries' places (Order) say: those that stay on the strip moved,
    // those that come made, those that go into the chevron's menu freed; nothing is read. Runs
    // outside the buttons' own handlers.
    void PlaceButtons(const TStripLook& Look);
    // Every entry, picture and button gone.
    void Clear();
    // The icons of the entries, each kept at the strip's icon size: TBtndata::Icon indexes it.
    fw::TImageList& Images() { return images_; }
    const fw::TImageList& Images() const { return images_; }
    // The bar places of the shortcuts (by file) and the separators that the settings dialog's
    // list gives; the buttons follow with PlaceButtons.
    void SetOrder(const std::vector<core::ListedEntry>& Listed);
    // Moves the entry with that shortcut file to the gap, the others closing up behind it; the
    // buttons follow with PlaceButtons.
    void MoveEntryTo(const std::wstring& FileName, int32_t Gap);
    // Takes the entry with that shortcut file out, the others closing up behind it; its button
    // goes at the next build.
    void RemoveEntry(const std::wstring& FileName);
    // The strip placed on the bar for the look.
    void LayOut(const TStripLook& Look);
    // Whether the chevron stands where the look's room wants it: the strip then needs a new place
    // at most, else its buttons made anew (Replan).
    bool PlannedFor(const TStripLook& Look) const;
    // The entries' buttons made anew for the look's room, in the same order.
    void Replan(const TStripLook& Look);
    bool HasButtons() const;
    // The strip's pixels at the screen's density.
    const core::TStripMetrics& Metrics() const { return metrics_; }

    // A button held down, or files dragged over the strip: the bar stays in view.
    bool BtnPressed = false;

    // The buttons from left to right: what the keys and screen readers go over.
    std::vector<fw::TSpeedButton*> StripButtons() const;

    // The keyboard: taken with the first button marked (false when the focus did not come);
    // held until the strip loses the focus, which raises OnHoldReleased.
    bool TakeKeyboard();
    // Ends the hold, if there is one, as the loss of the focus does.
    void LetKeyboardGo();
    bool KeyboardHeld() const { return keyboardHeld_; }
    // The button with the focus mark (display order), or -1.
    int FocusedButton() const;

    // The accessible object, with a reference for the caller (WM_GETOBJECT answers it).
    IAccessible* StripAccessible() { return accessible_.Object(); }
    // Takes drops from the shell: OLE initialised on the thread and the target registered, both
    // undone with the strip. Null until made.
    void MakeDropTarget();
    IDropTarget* DropTarget() const { return dropTarget_.get(); }
    bool TakesDrops() const { return dropRegistration_ && dropRegistration_->Registered(); }

    // The chevron, while the strip does not fit; the insertion mark of a drag. Made at first need.
    fw::TSpeedButton* OverflowBtn = nullptr;
    fw::TPanel* DragMark = nullptr;

    // The buttons' mouse handlers.
    void BtnMouseDown(fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y);
    void BtnMouseUp(fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y);
    void BtnMouseCaptureLost(fw::TObject* Sender);
    void OverflowBtnClick(fw::TObject* Sender);

    // The gap between slots nearest a screen point (up to the chevron).
    int32_t GapAt(POINT OnScreen) const;

private:
    TBtndata* FindEntry(uint32_t Id);
    void AddSeparator(int32_t Position);
    void AddButton(const TBtndata& Entry);
    void PlanOverflow(const TStripLook& Look);
    int32_t ChevronSlotFor(const TStripLook& Look) const;
    void PlaceChevron();
    // A click on an entry: posted, so that it runs once the button's handler is over; within the
    // repeat interval of the entry's last handled click nothing; otherwise a launch if Launch is
    // set, and the time noted once the launch is over.
    void PostClick(uint32_t Id, bool Launch);
    void ClickEntry(uint32_t Id, bool Launch);

    // The drag along the strip (StripDrag.cpp).
    void BeginButtonPress(fw::TObject* Sender);
    void ButtonHeldMove(fw::TObject* Sender);
    void CancelButtonDrag();
    void EndButtonPress(fw::TSpeedButton* Button, POINT At);
    void MoveEntry(int32_t From, int32_t Gap);
    void ShowDragMark(int32_t Gap);

    // The drop target (StripDrop.cpp).
    class TDropTarget;
    void DragOverStrip(POINT At);
    void DragEnded();

    // The keys (StripKeys.cpp).
    void StripMessage(fw::TMessage& Message);
    void StripKey(fw::TMessage& Message);
    void EndKeyboardHold();
    void FocusButton(int Index);
    void OpenButton(fw::TSpeedButton* Button);
    void ShowButtonMenu(fw::TSpeedButton* Button);

    // The strip's buttons for screen readers (StripAccess.cpp).
    class TStripAccess final : public fw::TAccessibleRow {
    public:
        explicit TStripAccess(TStrip& Strip) : strip_(Strip) {}
        HWND Window() override;
        int ElementCount() override;
        fw::TAccessibleItem Element(int Index) override;
        std::wstring Description(int Index) override;
        int FocusedElement() override;
        void DoDefaultAction(int Index) override;

    private:
        TStrip& strip_;
    };

    // Posted to the strip's window: open the button at WParam (display order); click the entry
    // with the id WParam, launching it if LParam is 1.
    static constexpr UINT kOpenStripButton = WM_APP + 1;
    static constexpr UINT kClickEntry = WM_APP + 5;
    // Posted to the strip's window by a drop: the dropped files are to be added.
    static constexpr UINT kAddDropped = WM_APP + 4;

    TStripEvents events_;
    std::wstring name_;
    fw::TPopupMenu* popupMenu_;
    bool flat_ = false;
    core::TStripMetrics metrics_;
    fw::TImageList images_;
    std::vector<TBtndata> entries_;
    uint32_t lastId_ = 0;
    int stripWidth_ = 0;  // as the buttons placed so far leave it

    enum class TDragState { None, Pressed, Dragging, Cancelled };
    struct TDrag {
        TDragState State = TDragState::None;
        int32_t From = 0;  // the pressed entry's position
        POINT Start{};     // where it was pressed, on the screen
    } drag_;

    int32_t chevronSlot_ = 0;        // 0: the strip fits
    std::vector<uint32_t> overflow_;  // the ids of the entries in the chevron's menu, in bar order

    fw::ComPtr<IDropTarget> dropTarget_;
    std::optional<fw::DropRegistration> dropRegistration_;  // after the target: revoked before it goes
    bool dragOver_ = false;  // a drag with files is over the strip
    std::vector<std::wstring> dropped_;  // the files of the last drop, till they are added
    int32_t droppedAt_ = 0;              // the gap they were dropped at

    bool keyboardHeld_ = false;
    TStripAccess stripAccess_{*this};
    fw::TAccessibleHolder accessible_{stripAccess_};
};
