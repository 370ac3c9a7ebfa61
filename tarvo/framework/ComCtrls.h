// Common controls: the spin edit, the track bar, tab pages.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/StdCtrls.h"

namespace fw {

// An edit with an up-down control at its right; the bounds are those of the pair. The value
// is kept as the edit's text.
// The value starts at the minimum.
struct TSpinEditArgs {
    TPlacement At;
    int32_t MinValue = 0;
    int32_t MaxValue = 0;
    bool Enabled = true;
};

class TSpinEdit : public TEdit {
public:
    explicit TSpinEdit(TComponent* AOwner);
    TSpinEdit(TComponent* AOwner, const TSpinEditArgs& Args);
    ~TSpinEdit() override;

    void SetMinValue(int32_t AValue);
    int32_t MinValue() const { return minValue_; }
    void SetMaxValue(int32_t AValue);
    int32_t MaxValue() const { return maxValue_; }
    // The step of one press of an arrow.
    void SetIncrement(int32_t AValue);
    int32_t Increment() const { return increment_; }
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
    void ApplyRange();
    void PlaceUpDown();

    HWND upDown_ = nullptr;
    int upDownWidth_ = 0;
    bool arranging_ = false;
    int32_t minValue_ = 0;
    int32_t maxValue_ = 100;
    int32_t increment_ = 1;
};

// A horizontal track bar with ticks below it; the position is clamped to the range.
struct TTrackBarArgs {
    TPlacement At;
    int Min = 0;
    int Max = 10;
    int Frequency = 1;
    int Position = 0;
};

class TTrackBar : public TControl {
public:
    explicit TTrackBar(TComponent* AOwner);
    TTrackBar(TComponent* AOwner, const TTrackBarArgs& Args);

    void SetMin(int AValue);
    int Min() const { return min_; }
    void SetMax(int AValue);
    int Max() const { return max_; }
    void SetPosition(int AValue);
    int Position() const;
    // One tick every Frequency positions.
    void SetFrequency(int AValue);
    int Frequency() const { return frequency_; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;

private:
    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    int frequency_ = 1;
};

class TTabSheet;

// A tab control with a page for each tab; only the page of the selected tab shows. The pages
// are the TTabSheet controls given the page control as their parent, in that order; the first
// one shows first. The Tab key goes from the tabs into the shown page.
class TPageControl : public TControl {
public:
    explicit TPageControl(TComponent* AOwner);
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

// A page of a TPageControl; its text is the tab's caption.
class TTabSheet : public TControl {
public:
    explicit TTabSheet(TComponent* AOwner);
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
