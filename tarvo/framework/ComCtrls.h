// Common controls: the spin edit, the track bar, tab pages, the hot-key control.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/StdCtrls.h"

namespace fw {

// An edit with an up-down control at its right; the bounds are those of the pair. The value
// is kept as the edit's text, the range and the step in the up-down control.
// The value starts at the minimum.
struct TSpinEditArgs {
    TPlacement At;
    int32_t MinValue = 0;
    int32_t MaxValue = 0;
    bool Enabled = true;
};

class TSpinEdit : public TEdit {
public:
    TSpinEdit(TComponent* AOwner, const TSpinEditArgs& Args);
    ~TSpinEdit() override;

    // The edit's window and the up-down control's beside it.
    TRectI Bounds() const override;
    // The step of one press of an arrow (at least 1).
    void SetIncrement(int32_t AValue);
    // The text's integer clamped to the range; a text that is no integer reads as MinValue.
    int32_t Value() const;
    // Writes the value, clamped to the range, as the text.
    void SetValue(int32_t AValue);

protected:
    void CreateWnd() override;
    // Typing takes digits, signs and the decimal separator and refuses any other character
    // with a beep; a typed value outside the range is clamped when the focus leaves.
    bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;

private:
    struct TRange {
        int32_t Min = 0, Max = 0;
    };
    // The up-down control's range, and the range and step given to it.
    TRange Range() const;
    void SetRange(TRange ARange, int32_t AIncrement);
    void PlaceUpDown();

    HWND upDown_ = nullptr;
    int upDownWidth_ = 0;  // 0 until the up-down control is made
    bool arranging_ = false;
};

// A horizontal track bar with ticks below it; the position is clamped to the range. The window
// holds the range and the position.
struct TTrackBarArgs {
    TPlacement At;
    int Min = 0;
    int Max = 10;
    int Frequency = 1;
    int Position = 0;
};

class TTrackBar : public TWinControl {
public:
    TTrackBar(TComponent* AOwner, const TTrackBarArgs& Args);

    void SetMin(int AValue);
    int Min() const;
    void SetMax(int AValue);
    int Max() const;
    void SetPosition(int AValue);
    int Position() const;
    // One tick every Frequency positions.
    void SetFrequency(int AValue);

protected:
    void CreateParams(TCreateParams& Params) override;
};

class TTabSheet;

// A tab control with a page for each tab; only the page of the selected tab shows. The pages
// are the TTabSheet controls given the page control as their parent, in that order; the first
// one shows first. The Tab key goes from the tabs into the shown page.
class TPageControl : public TWinControl {
public:
    TPageControl(TComponent* AOwner, const TPlacement& At);

    TTabSheet* ActivePage() const { return activePage_; }
    void SetActivePage(TTabSheet* APage);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int Index) const { return pages_.at(static_cast<size_t>(Index)); }

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* Page);
    void RemovePage(TTabSheet* Page);
    void RenamePage(TTabSheet* Page);
    void SendCaption(UINT Message, int Index, const TTabSheet* Page);
    int IndexOf(const TTabSheet* Page) const;
    void ShowSelectedPage();
    void LayOut();
    RECT PageRect() const;

    HWND tabs_ = nullptr;
    std::vector<TTabSheet*> pages_;
    TTabSheet* activePage_ = nullptr;
};

// The hot-key control (msctls_hotkey32): the user presses a combination and the control shows
// it; its value is in the control's form, the virtual key in the low byte and the HOTKEYF_
// modifiers in the next one, 0 for none. A key pressed without a modifier or with Shift alone
// gets Ctrl+Alt: as a hotkey it would take the key from ordinary typing. The window holds the
// value.
struct THotKeyEditArgs {
    TPlacement At;
    // The user changed the combination.
    TNotifyEvent OnChange = {};
};

class THotKeyEdit : public TWinControl {
public:
    THotKeyEdit(TComponent* AOwner, const THotKeyEditArgs& Args);

    void SetValue(int32_t AValue);
    int32_t Value() const;

    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    bool Reflected(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;
};

// A page of a TPageControl; its text is the tab's caption.
class TTabSheet : public TWinControl {
public:
    // The page, with its caption, after the others of the page control.
    TTabSheet(TComponent* AOwner, TPageControl* APageControl, const std::wstring& ACaption);
    ~TTabSheet() override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;

private:
    TPageControl* PageControl() const;
};

}  // namespace fw
