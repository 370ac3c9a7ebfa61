// The system's standard controls: static texts, check boxes, edits, list boxes and combo boxes.
#pragma once
#include <string>
#include <vector>

#include "framework/Controls.h"

namespace fw {

enum class TAlignment { taLeftJustify, taCenter };

struct TStaticTextArgs {
    TPlacement At;
    std::wstring Caption = {};
    TAlignment Alignment = TAlignment::taLeftJustify;
    bool Enabled = true;
    // The control takes the size of its text in its font, now and at each change of them.
    bool AutoSize = false;
};

// A text; with a fixed size it wraps at word breaks. Greyed while disabled. A click raises
// OnClick.
class TStaticText : public TWinControl {
public:
    TStaticText(TComponent* AOwner, const TStaticTextArgs& Args);

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;
    bool Reflected(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;

private:
    void FitToText();

    const TAlignment alignment_;
    const bool autoSize_;
};

struct TCheckBoxArgs {
    TPlacement At;
    std::wstring Caption = {};
    bool Checked = false;
    bool Enabled = true;
    TNotifyEvent OnClick = {};
};

// The window holds the state.
class TCheckBox : public TWinControl {
public:
    TCheckBox(TComponent* AOwner, const TCheckBoxArgs& Args);

    bool Checked() const;
    // Raises OnClick when, and only when, the state changes, as a user's click does.
    void SetChecked(bool AChecked);

protected:
    void CreateParams(TCreateParams& Params) override;
    bool Reflected(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;
};

struct TEditArgs {
    TPlacement At;
    TNotifyEvent OnExit = {};
};

// A one-line edit without a length limit.
class TEdit : public TWinControl {
public:
    TEdit(TComponent* AOwner, const TEditArgs& Args);

protected:
    // An edit that a derived kind places itself.
    explicit TEdit(TComponent* AOwner);
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    HBRUSH CtlColor(HDC DC) override;
};

// The lines of a list box or of a combo box's list. An index out of range throws.
class TItems {
public:
    int Count() const { return static_cast<int>(lines_.size()); }
    const std::wstring& Strings(int Index) const;
    void Add(const std::wstring& S);
    void Insert(int Index, const std::wstring& S);
    void Delete(int Index);
    // Takes the line at CurIndex out and puts it in at NewIndex.
    void Move(int CurIndex, int NewIndex);
    void Clear();

private:
    friend class TListControl;
    struct TMessages {
        UINT Add, Insert, Delete, Reset;
    };
    TItems(const TWinControl& AControl, TMessages AMessages) : control_(AControl), messages_(AMessages) {}
    void CheckIndex(int Index, int Limit) const;
    void FillWindow() const;

    const TWinControl& control_;
    TMessages messages_;
    std::vector<std::wstring> lines_;
};

// What list boxes and combo boxes share: the lines, the selected line, the line height.
class TListControl : public TWinControl {
public:
    TItems Items;

    // The selected line, -1 for none, as the window holds it. Setting it from code raises no
    // event.
    int ItemIndex() const;
    void SetItemIndex(int AIndex);
    // The height of a line in pixels; 0 leaves the font's.
    void SetItemHeight(int AHeight);
    int ItemHeight() const { return itemHeight_; }

protected:
    struct TListMessages {
        TItems::TMessages Lines;
        UINT GetCurSel, SetCurSel, SetItemHeight;
    };
    TListControl(TComponent* AOwner, const TListMessages& AMessages);
    void CreateWnd() override;

private:
    TListMessages messages_;
    int itemHeight_ = 0;  // for WM_MEASUREITEM, which comes while the window is being made
};

struct TListBoxArgs {
    TPlacement At;
    int ItemHeight = 0;  // 0: the system's
};

// Single selection, unsorted.
class TListBox : public TListControl {
public:
    TListBox(TComponent* AOwner, const TListBoxArgs& Args);

protected:
    void CreateParams(TCreateParams& Params) override;
};

enum class TComboBoxStyle { csDropDownList, csOwnerDrawFixed };

struct TComboBoxArgs {
    TPlacement At;
    TComboBoxStyle Style = TComboBoxStyle::csDropDownList;
    int ItemHeight = 0;  // 0: the system's
    std::vector<std::wstring> Items = {};
    TNotifyEvent OnChange = {};
};

// A drop-down list without an edit field. Owner-drawn fixed items are drawn as plain text.
class TComboBox : public TListControl {
public:
    TComboBox(TComponent* AOwner, const TComboBoxArgs& Args);

    // The user chose another item (not raised by SetItemIndex).
    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    bool Reflected(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;

private:
    void DrawItem(const DRAWITEMSTRUCT& Item);

    const TComboBoxStyle style_;
};

}  // namespace fw
