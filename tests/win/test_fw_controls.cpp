// The native controls' wrappers: their state, their events from code and from the user.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormFixture.h"
#include "framework/ComCtrls.h"
#include "framework/ExtCtrls.h"
#include "framework/StdCtrls.h"

namespace {

// Gives each test a form that is already on the screen. The controls are made with `new` and owned
// by the form, so a test deletes one only when it needs it gone before the end. The form has to be
// shown: IsWindowVisible is false for a child of a hidden window, and pointer clicks and pixel
// reads need something on the screen.
class ControlsTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form = NewForm(nullptr, 360, 260);
        form->Show();
    }

    fw::TForm* form = nullptr;
};

RECT ScreenRectOf(HWND wnd) {
    RECT r;
    GetWindowRect(wnd, &r);
    return r;
}

// MapWindowPoints takes the RECT as two points, so both corners move from screen to parent client
// coordinates. That is the system in which a child control reports its Bounds, so the two can be
// compared directly.
RECT RectInParent(HWND wnd) {
    RECT r = ScreenRectOf(wnd);
    MapWindowPoints(HWND_DESKTOP, GetParent(wnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Turns right and bottom into width and height, so that a native RECT compares with the
// framework's rectangle: left 10 and right 110 give 10 and 100. As a vector the four numbers are
// also printed when a comparison fails.
std::vector<int> Edges(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::vector<int> Edges(const fw::TRectI& r) {
    return {r.Left, r.Top, r.Width, r.Height};
}

// --- bounds and state

// What a windowed control tells of its bounds and state is what its window holds, whoever
// changed the window.
TEST_F(ControlsTest, AWindowedControlsBoundsAndStateAreItsWindows) {
    auto* edit = new fw::TEdit(form, {.At = {form, {10, 20, 100, 21}}});
    auto* form2 = NewForm(nullptr, 200, 100);
    EXPECT_EQ(Edges(edit->Bounds()), (std::vector<int>{10, 20, 100, 21}));
    // The window is moved without the wrapper being told. A wrapper that kept its own copy of the
    // bounds would still answer 10, 20, 100, 21.
    SetWindowPos(edit->Handle(), nullptr, 30, 40, 120, 25, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(Edges(edit->Bounds()), (std::vector<int>{30, 40, 120, 25})) << "moved by its window";
    // Changing one edge must take the other three from the window as it is now. The result is 5,
    // 40, 120, 25; built from the placement given at construction it would be 5, 20, 100, 21.
    edit->SetLeft(5);
    EXPECT_EQ(Edges(RectInParent(edit->Handle())), (std::vector<int>{5, 40, 120, 25}));
    EnableWindow(edit->Handle(), FALSE);
    EXPECT_FALSE(edit->Enabled());
    ShowWindow(edit->Handle(), SW_HIDE);
    EXPECT_FALSE(edit->Visible());
    edit->SetVisible(true);
    edit->SetEnabled(true);
    EXPECT_TRUE(IsWindowVisible(edit->Handle()) && IsWindowEnabled(edit->Handle()));

    EXPECT_FALSE(form2->Visible()) << "a form not shown yet";
    form2->Show();
    EXPECT_TRUE(form2->Visible());
    // A top-level form has no parent to be relative to, so its bounds are compared with the plain
    // screen rectangle, without mapping.
    EXPECT_EQ(Edges(form2->Bounds()), Edges(ScreenRectOf(form2->Handle()))) << "a form's, on the screen";
    form2->SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(form2->Handle()));
}

// --- check box

TEST_F(ControlsTest, ACheckBoxRaisesItsClickWhenItsStateChangesFromCodeAndAtEachUserClick) {
    // Each case starts from a new, unchecked box. `clicks` counts real changes of state when code
    // sets it, so setting the same state twice counts once, while on and off counts two. A user's
    // click or Space changes the state and counts one.
    const struct {
        const char* what;
        std::function<void(fw::TCheckBox&)> act;
        bool checked;
        int clicks;
    } cases[] = {
        {"set to the state it has", [](fw::TCheckBox& b) { b.SetChecked(false); }, false, 0},
        {"set to the other state", [](fw::TCheckBox& b) { b.SetChecked(true); }, true, 1},
        {"set on and on again", [](fw::TCheckBox& b) { b.SetChecked(true), b.SetChecked(true); }, true, 1},
        {"set on and off", [](fw::TCheckBox& b) { b.SetChecked(true), b.SetChecked(false); }, false, 2},
        {"a click of the pointer", [](fw::TCheckBox& b) { ClickAt(CentreOf(b.Handle())); }, true, 1},
        {"Space with the focus",
         [](fw::TCheckBox& b) {
             b.SetFocus();
             PostKey(b.Handle(), VK_SPACE);
         },
         true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* box = new fw::TCheckBox(form, {.At = {form, {10, 10, 150, 17}}, .Caption = L"Флажок"});
        int clicks = 0;
        box->OnClick = [&](fw::TObject* sender) {
            EXPECT_EQ(sender, box);
            ++clicks;
        };
        c.act(*box);
        // Waits for the expected result, up to five seconds. Where no click is expected the
        // condition holds at once, so the further 50 ms are what give a surplus click time to
        // arrive and be counted. The result of the wait is not used, because the two checks below
        // report a time-out as well.
        Pump([&] { return clicks >= c.clicks && box->Checked() == c.checked; }, 5000);
        PumpFor(50);
        EXPECT_EQ(box->Checked(), c.checked);
        EXPECT_EQ(clicks, c.clicks);
        // The box goes before the next case puts another at the same place, where the pointer case
        // must hit the new one. Its handler also refers to `clicks`, which ends with this round.
        delete box;
    }
}

TEST_F(ControlsTest, ACheckBoxMadeCheckedShowsItInItsWindowWithoutAClick) {
    int clicks = 0;
    // The handler is passed in with the checked state, so a click raised while the box is being
    // made would already be counted. BM_GETCHECK then asks the window itself, which shows that the
    // state reached the native control and not just the wrapper.
    auto* box = new fw::TCheckBox(form, {.At = {form, {10, 10, 150, 17}}, .Checked = true,
                                         .OnClick = [&](fw::TObject*) { ++clicks; }});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(SendMessageW(box->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(box->Checked());
}

// --- combo box

fw::TComboBox* AlignmentCombo(fw::TForm* form) {
    // Builds the combo box shared by the three tests below: five items, each 16 pixels high, with
    // none selected to begin with. The form owns it.
    return new fw::TComboBox(
        form, {.At = {form, {10, 10, 118, 22}},
               .Style = fw::TComboBoxStyle::csOwnerDrawFixed,
               .ItemHeight = 16,
               .Items = {L"По левому краю", L"По центру", L"По правому краю", L"От левого края:", L"От правого края:"}});
}

TEST_F(ControlsTest, AComboBoxRaisesItsChangeForTheUsersChoiceButNotForAnIndexSetFromCode) {
    fw::TComboBox* combo = AlignmentCombo(form);
    int changes = 0;
    combo->OnChange = [&](fw::TObject*) { ++changes; };
    // A selection set by code must stay silent, as it does in the native control, where
    // CB_SETCURSEL sends no CBN_SELCHANGE. The pause lets a change that was posted by mistake
    // arrive before the count is checked.
    combo->SetItemIndex(2);
    PumpFor(50);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(changes, 0);

    combo->SetFocus();
    // With the list closed, Down moves the selection by one, from index 2 to 3. The pause after
    // the first change shows that the press raises exactly one, and not another for the key's
    // release.
    PostKey(combo->Handle(), VK_DOWN);
    EXPECT_TRUE(Pump([&] { return changes > 0; }, 5000));
    PumpFor(50);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo->ItemIndex(), 3);
}

TEST_F(ControlsTest, AnOwnerDrawnComboBoxHasItsItemHeightAndListsItsItemsWithoutScrolling) {
    fw::TComboBox* combo = AlignmentCombo(form);
    // Index 0 asks for the height of a list item; the selection field would be asked for with -1.
    EXPECT_EQ(SendMessageW(combo->Handle(), CB_GETITEMHEIGHT, 0, 0), 16);
    EXPECT_EQ(combo->Width(), 118);
    wchar_t text[64] = L"";
    SendMessageW(combo->Handle(), CB_GETLBTEXT, 4, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, L"От правого края:");
    RECT dropped{};
    SendMessageW(combo->Handle(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    // The dropped rectangle takes in the closed box as well as the list. It must therefore be at
    // least the box's own height plus 5 * 16 = 80 pixels, otherwise the list could not show its
    // five items at once.
    EXPECT_GE(dropped.bottom - dropped.top, combo->Height() + 5 * 16);
}

// How many pixels of the window's inner part (a margin of `inset` left out) are dark.
int DarkPixels(HWND wnd, int inset, int rightInset) {
    // Paints what is still pending first, since the pixels are read from the screen and would
    // otherwise show the state before the last change.
    UpdateWindow(wnd);
    RECT client;
    GetClientRect(wnd, &client);
    HDC dc = GetDC(wnd);
    int dark = 0;
    // The left, top and bottom margins are `inset`, but the right one is `rightInset`, so that a
    // caller can leave out the drop-down button, whose arrow is dark too.
    for (int y = client.top + inset; y < client.bottom - inset; ++y)
        for (int x = client.left + inset; x < client.right - rightInset; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            // A pixel is dark when its three channels add up to less than 330, on a scale from 0
            // for black to 765 for white. GetPixel returns CLR_INVALID for a point outside the
            // clipping region, and such a point is not counted.
            if (c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 110) ++dark;
        }
    ReleaseDC(wnd, dc);
    return dark;
}

TEST_F(ControlsTest, AnOwnerDrawnComboBoxDrawsTheSelectedItemsText) {
    fw::TComboBox* combo = AlignmentCombo(form);
    const int buttonWidth = GetSystemMetrics(SM_CXVSCROLL) + 4;
    PumpFor(50);
    // The zero is the control measurement: it proves that the margins leave out the frame and the
    // arrow. The dark pixels found after the selection must then come from drawing the selected
    // item.
    EXPECT_EQ(DarkPixels(combo->Handle(), 4, buttonWidth), 0) << "nothing selected";
    combo->SetItemIndex(1);
    PumpFor(50);
    EXPECT_GT(DarkPixels(combo->Handle(), 4, buttonWidth), 10) << "\"По центру\" selected";
}

// --- list box

std::vector<std::wstring> WindowLines(HWND list) {
    // Reads the lines with list box messages, past the wrapper, so that they can be compared with
    // what `ItemLines` reads through the wrapper. An empty list gives an empty vector.
    std::vector<std::wstring> lines;
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // LB_GETTEXTLEN leaves out the terminating null, but LB_GETTEXT writes it. It lands on the
        // string's own terminator, just past its `size()` characters, so the buffer is long enough
        // and the line compares without a trailing null.
        std::wstring line(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)), L'\0');
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line.data()));
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::wstring> ItemLines(const fw::TItems& items) {
    std::vector<std::wstring> lines;
    for (int i = 0; i < items.Count(); ++i) lines.push_back(items.Strings(i));
    return lines;
}

TEST_F(ControlsTest, AListBoxsLinesAreAddedInsertedDeletedMovedAndClearedInItsWindow) {
    auto* list = new fw::TListBox(form, {.At = {form, {10, 10, 200, 120}}, .ItemHeight = 13});
    list->Items.Add(L"A");
    list->Items.Add(L"B");
    list->SetItemIndex(1);
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETITEMHEIGHT, 0, 0), 13);
    EXPECT_EQ(list->ItemIndex(), 1) << "the selection set from code";

    // The steps build on one another: `lines` is the whole list after this change and those before
    // it, so a step can't be moved or removed alone. Insert takes the count as an index and then
    // appends, as with 4 in a list of four. Move's second index is where the line ends up: Move(0,
    // 3) on X, <Разделитель>, B, Z leaves X last, at index 3.
    const struct {
        const char* what;
        std::function<void(fw::TItems&)> change;
        std::vector<std::wstring> lines;
    } steps[] = {
        {"lines given first", [](fw::TItems&) {}, {L"A", L"B"}},
        {"add", [](fw::TItems& i) { i.Add(L"<Разделитель>"); }, {L"A", L"B", L"<Разделитель>"}},
        {"insert", [](fw::TItems& i) { i.Insert(1, L"X"); }, {L"A", L"X", L"B", L"<Разделитель>"}},
        {"insert at the end", [](fw::TItems& i) { i.Insert(4, L"Z"); }, {L"A", L"X", L"B", L"<Разделитель>", L"Z"}},
        {"delete", [](fw::TItems& i) { i.Delete(0); }, {L"X", L"B", L"<Разделитель>", L"Z"}},
        {"move up", [](fw::TItems& i) { i.Move(2, 1); }, {L"X", L"<Разделитель>", L"B", L"Z"}},
        {"move down", [](fw::TItems& i) { i.Move(0, 3); }, {L"<Разделитель>", L"B", L"Z", L"X"}},
        {"clear", [](fw::TItems& i) { i.Clear(); }, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.change(list->Items);
        // Both views are compared after each step, so a change that reached only the wrapper or
        // only the window is caught at the step that made it.
        EXPECT_EQ(ItemLines(list->Items), s.lines);
        EXPECT_EQ(WindowLines(list->Handle()), s.lines);
    }
}

TEST_F(ControlsTest, AListBoxsSelectionIsSetFromCodeAndFollowsTheUser) {
    auto* list = new fw::TListBox(form, {.At = {form, {10, 10, 200, 120}}});
    for (const wchar_t* line : {L"A", L"B", L"C"}) list->Items.Add(line);
    EXPECT_EQ(list->ItemIndex(), -1);
    list->SetItemIndex(2);
    EXPECT_EQ(SendMessageW(list->Handle(), LB_GETCURSEL, 0, 0), 2);
    list->SetFocus();
    PostKey(list->Handle(), VK_UP);
    EXPECT_TRUE(Pump([&] { return list->ItemIndex() == 1; }, 5000));
    // Here -1 is a valid argument that clears the selection, and it is also what ItemIndex returns
    // when nothing is selected. The next test shows that -2 is refused.
    list->SetItemIndex(-1);
    EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(ControlsTest, ALineIndexOutOfRangeIsAnError) {
    auto* list = new fw::TListBox(form, {.At = {form, {10, 10, 200, 120}}});
    for (const wchar_t* line : {L"A", L"B", L"C"}) list->Items.Add(line);
    // With three lines the valid indexes are 0 to 2. Two calls allow one more value: Insert
    // accepts 3, the end of the list, so 4 is its first error, and SetItemIndex accepts -1 for no
    // selection, so -2 is its first error below the range.
    const std::function<void()> faults[] = {
        [&] { list->Items.Strings(3); },   [&] { list->Items.Strings(-1); },
        [&] { list->Items.Delete(3); },    [&] { list->Items.Insert(4, L"D"); },
        [&] { list->Items.Move(0, 3); },   [&] { list->Items.Move(3, 0); },
        [&] { list->SetItemIndex(3); },    [&] { list->SetItemIndex(-2); },
    };
    for (size_t i = 0; i < std::size(faults); ++i) EXPECT_THROW(faults[i](), fw::Exception) << "fault " << i;
    // A refused call must leave the list as it was. Move(0, 3) is the telling case: if the line
    // were taken out before the target index was checked, A would be lost when the exception came.
    EXPECT_EQ(WindowLines(list->Handle()), (std::vector<std::wstring>{L"A", L"B", L"C"}));
}

// --- edit

TEST_F(ControlsTest, AnEditTakesTypingBeyondTheSystemsDefaultLimit) {
    auto* edit = new fw::TEdit(form, {.At = {form, {10, 10, 200, 21}}});
    // A native edit stops typing at 32,767 characters unless its limit is raised, but text set by
    // code may be longer. Starting from 40,000 characters, the two typed ones can arrive only if
    // the wrapper has raised the limit.
    edit->SetText(std::wstring(40000, L'a'));
    edit->SetFocus();
    // Puts the caret behind the last character, so the typed letters are appended. The last check
    // starts at index 39999, the final `a`, and so proves their place as well as the length.
    SendMessageW(edit->Handle(), EM_SETSEL, 40000, 40000);
    PostChars(edit->Handle(), L"bc");
    EXPECT_TRUE(Pump([&] { return edit->Text().size() == 40002; }, 5000));
    EXPECT_EQ(edit->Text().substr(39999), L"abc");
}

// --- spin edit

fw::TSpinEdit* NewSpin(fw::TForm* form, int32_t min, int32_t max) {
    return new fw::TSpinEdit(form, {.At = {form, {20, 30, 66, 22}}, .MinValue = min, .MaxValue = max});
}

HWND UpDownOf(const fw::TSpinEdit* spin) {
    // The arrows are a window beside the edit, not inside it, so they are looked up among the
    // children of the edit's parent. The search returns the first up-down control it finds, so the
    // form may hold only one spin edit at a time. The result is null if there is none.
    return FindWindowExW(GetParent(spin->Handle()), nullptr, UPDOWN_CLASSW, nullptr);
}

TEST_F(ControlsTest, ASpinEditClampsASetValueAndReadsItsTextAsAnIntegerWithinItsRange) {
    fw::TSpinEdit* spin = NewSpin(form, 250, 20000);
    // SetValue clamps before it writes the text: 100 becomes 250 and 50000 becomes 20000, while
    // both limits themselves are allowed.
    const struct {
        int32_t set;
        const wchar_t* text;
    } sets[] = {{1000, L"1000"}, {100, L"250"}, {50000, L"20000"}, {250, L"250"}, {-7, L"250"}};
    for (const auto& s : sets) {
        spin->SetValue(s.set);
        EXPECT_EQ(spin->Text(), s.text) << s.set;
    }
    // SetText may leave text that is no valid value, and Value must still answer within the range.
    // Text that is not an integer as a whole gives 250 here, so "12,5" is not read as 12, and a
    // number that is too large gives the upper limit.
    const struct {
        const wchar_t* text;
        int32_t value;
    } reads[] = {{L"300", 300}, {L"", 250}, {L"abc", 250}, {L"12,5", 250}, {L"99999", 20000}};
    for (const auto& r : reads) {
        spin->SetText(r.text);
        EXPECT_EQ(spin->Value(), r.value) << testing::PrintToString(std::wstring(r.text));
    }
}

TEST_F(ControlsTest, ASpinEditClampsATypedValueOutOfRangeWhenTheFocusLeaves) {
    // Only text that reads as an integer is corrected on leaving: "99999" becomes "20000" and "-3"
    // becomes "250", but "abc" stays as the user left it.
    const struct {
        const wchar_t* typed;
        const wchar_t* left;
    } cases[] = {{L"99999", L"20000"}, {L"100", L"250"}, {L"-3", L"250"}, {L"300", L"300"}, {L"abc", L"abc"}};
    fw::TSpinEdit* spin = NewSpin(form, 250, 20000);
    auto* other = new fw::TEdit(form, {.At = {form, {10, 100, 100, 21}}});
    std::wstring textAtExit;
    // Records the text at the moment the event runs. The clamping has to come before OnExit, or a
    // handler that reads the field would still see the number out of range.
    spin->OnExit = [&](fw::TObject*) { textAtExit = spin->Text(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.typed)));
        spin->SetFocus();
        spin->SetText(c.typed);
        // Windows sends the focus messages during this call, so the text is checked straight away,
        // without pumping.
        other->SetFocus();
        EXPECT_EQ(spin->Text(), c.left);
        EXPECT_EQ(textAtExit, c.left) << "OnExit sees the clamped text";
    }
}

TEST_F(ControlsTest, ASpinEditRefusesTypedCharactersOtherThanDigitsSignsAndTheDecimalSeparator) {
    fw::TSpinEdit* spin = NewSpin(form, 0, 20000);
    // The separator comes from the user's regional settings, so it is asked for and not written
    // into the expected text. A fixed comma would fail where the point is used.
    wchar_t separator[8] = L"";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    spin->SetText(L"");
    spin->SetFocus();
    // The letters, the percent sign and the space are dropped. The 3 is accepted and then removed
    // by the backspace, which the filter must let through, and the 4 takes its place. With a comma
    // as separator the field holds "12+-,4": the filter judges single characters, not whether they
    // make a number.
    PostChars(spin->Handle(), std::wstring(L"1a2+ж-") + separator + L"% 3\b4");
    const std::wstring expected = std::wstring(L"12+-") + separator + L"4";
    EXPECT_TRUE(Pump([&] { return spin->Text() == expected; }, 5000)) << testing::PrintToString(spin->Text());
    EXPECT_EQ(spin->Value(), 0) << "no integer";
}

TEST_F(ControlsTest, ASpinEditsArrowsStepByTheIncrementWithinTheRange) {
    fw::TSpinEdit* spin = NewSpin(form, 0, 12);
    spin->SetIncrement(5);
    spin->SetValue(4);
    spin->SetFocus();
    // From 4, in steps of 5 within 0 to 12: up gives 9, then 14 cut to 12; down gives 7, 2, then
    // -3 cut to 0. A step that would pass a limit stops at it and is not refused, so the next step
    // counts from the limit.
    const struct {
        UINT key;
        const wchar_t* text;
    } presses[] = {{VK_UP, L"9"}, {VK_UP, L"12"}, {VK_DOWN, L"7"}, {VK_DOWN, L"2"}, {VK_DOWN, L"0"}};
    for (const auto& p : presses) {
        PostKey(spin->Handle(), p.key);
        EXPECT_TRUE(Pump([&] { return spin->Text() == p.text; }, 5000)) << testing::PrintToString(spin->Text());
    }
    RECT arrows = ScreenRectOf(UpDownOf(spin));
    // Four pixels below the top edge lies within the upper arrow, so this is a step up with the
    // pointer, from the 0 left by the last key to 5.
    ClickAt({(arrows.left + arrows.right) / 2, arrows.top + 4});
    EXPECT_TRUE(Pump([&] { return spin->Text() == L"5"; }, 5000)) << testing::PrintToString(spin->Text());
}

TEST_F(ControlsTest, ASpinEditsEditAndUpDownShareItsBoundsAndItsState) {
    fw::TSpinEdit* spin = NewSpin(form, 0, 100);
    HWND upDown = UpDownOf(spin);
    ASSERT_NE(upDown, nullptr);
    for (const fw::TRectI bounds : {fw::TRectI{20, 30, 66, 22}, fw::TRectI{40, 60, 120, 24}}) {
        spin->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
        EXPECT_EQ(Edges(spin->Bounds()), Edges(bounds));
        const RECT edit = RectInParent(spin->Handle()), arrows = RectInParent(upDown);
        EXPECT_EQ(edit.left, bounds.Left);
        // The edit ends exactly where the arrows begin, and the arrows end at the right of the
        // whole. The two windows thus share the given width without a gap or an overlap, while
        // Bounds reports them as one control.
        EXPECT_EQ(edit.right, arrows.left);
        EXPECT_EQ(arrows.right, bounds.Left + bounds.Width);
        EXPECT_EQ(Edges(edit)[1], bounds.Top);
        EXPECT_EQ(Edges(arrows)[1], bounds.Top);
        EXPECT_EQ(Edges(edit)[3], bounds.Height);
        EXPECT_EQ(Edges(arrows)[3], bounds.Height);
        EXPECT_GT(arrows.right - arrows.left, 0);
    }
    // Windows does not pass the state of one sibling on to another. The wrapper has to disable,
    // hide and show the arrows itself, or they would stay usable beside an edit that is not.
    spin->SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(upDown));
    spin->SetEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(upDown));
    spin->SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(upDown));
    spin->SetVisible(true);
    EXPECT_TRUE(IsWindowVisible(upDown));
    // Destroying a window takes its children with it but not its siblings, so the wrapper has to
    // destroy the arrows too.
    delete spin;
    EXPECT_FALSE(IsWindow(upDown));
}

// --- track bar

TEST_F(ControlsTest, ATrackBarClampsItsPositionToItsRange) {
    const struct {
        int set, position;
    } cases[] = {{8, 8}, {50, 20}, {0, 1}, {-5, 1}, {20, 20}, {1, 1}};
    // Runs the cases along both paths, the setter and the construction parameters. In the second
    // one the range has to be taken into account when the first position is applied: 50 must give
    // 20, and 0 must give 1.
    for (bool setLater : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.set << (setLater ? " set later" : " made with it"));
            auto* bar = new fw::TTrackBar(form, {.At = {form, {136, 40, 201, 33}}, .Min = 1, .Max = 20,
                                                 .Position = setLater ? 1 : c.set});
            if (setLater) bar->SetPosition(c.set);
            EXPECT_EQ(bar->Position(), c.position);
            EXPECT_EQ(bar->Min(), 1);
            EXPECT_EQ(bar->Max(), 20);
            EXPECT_EQ(SendMessageW(bar->Handle(), TBM_GETPOS, 0, 0), c.position);
            // Positions 1 to 20 make 20 ticks, with the two at the ends included.
            EXPECT_EQ(SendMessageW(bar->Handle(), TBM_GETNUMTICS, 0, 0), 20) << "a tick per position";
            delete bar;
        }
}

// --- static text

TEST_F(ControlsTest, AStaticTextSizedToItsTextFollowsItsTextAndFont) {
    auto* text = new fw::TStaticText(
        form, {.At = {form, {172, 104, 100, 17}}, .Caption = L"mail@example.com", .AutoSize = true});
    fw::TFont font = text->Font();
    font.Style.Underline = true;
    text->SetFont(font);
    // Works out the expected bounds independently, by measuring the text in the font that the
    // window itself reports. The font has to be selected first, because a device context from
    // GetDC starts with the system font. The position stays 172, 104; only the size follows the
    // text, so the given 100 by 17 does not last.
    const auto extent = [&](const std::wstring& s) {
        HDC dc = GetDC(text->Handle());
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(text->Handle(), WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &size);
        SelectObject(dc, old);
        ReleaseDC(text->Handle(), dc);
        return std::vector<int>{172, 104, size.cx, size.cy};
    };
    EXPECT_EQ(Edges(text->Bounds()), extent(L"mail@example.com"));
    text->SetText(L"a.much.longer.address@example.com");
    EXPECT_EQ(Edges(text->Bounds()), extent(L"a.much.longer.address@example.com"));
    // A change of font alone must resize the control as well, with the text left as it is.
    font.Height = -21;
    text->SetFont(font);
    EXPECT_EQ(Edges(text->Bounds()), extent(L"a.much.longer.address@example.com"));

    // Without AutoSize the given size stands, even though this text is much wider than 137 pixels.
    auto* fixed = new fw::TStaticText(form, {.At = {form, {152, 73, 137, 33}}});
    fixed->SetText(L"Отзывы и пожелания направляйте по адресу:");
    EXPECT_EQ(Edges(fixed->Bounds()), (std::vector<int>{152, 73, 137, 33}));
}

// The leftmost column of the window that holds a dark pixel, and the darkest pixel's brightness.
struct Ink {
    // The initial values stand for an empty window: -1 when no column holds ink, and 765, pure
    // white, as the brightness to improve on. The -1 makes the test below fail if no text was
    // drawn, since its lowest limit is 0.
    int firstColumn = -1;
    int darkest = 255 * 3;
};

Ink InkOf(HWND wnd) {
    UpdateWindow(wnd);
    RECT client;
    GetClientRect(wnd, &client);
    HDC dc = GetDC(wnd);
    Ink ink;
    for (int x = 0; x < client.right; ++x)
        for (int y = 0; y < client.bottom; ++y) {
            const COLORREF c = GetPixel(dc, x, y);
            const int brightness = GetRValue(c) + GetGValue(c) + GetBValue(c);
            if (brightness < ink.darkest) ink.darkest = brightness;
            // Columns are scanned from left to right, so the first hit is the leftmost. The limit
            // of 600 is loose enough to catch grey text, so the position can be measured for a
            // disabled control too.
            if (brightness < 3 * 200 && ink.firstColumn < 0) ink.firstColumn = x;
        }
    ReleaseDC(wnd, dc);
    return ink;
}

TEST_F(ControlsTest, AStaticTextIsAlignedAsSetAndGreyWhileDisabled) {
    // The text is short against the width of 150. If it were 14 pixels wide, centring would start
    // it at (150 - 14) / 2 = 68, within 40 to 80, whereas left-aligned text starts in the first
    // few columns.
    const struct {
        fw::TAlignment alignment;
        bool enabled;
        int minColumn, maxColumn;
        bool black;
    } cases[] = {
        {fw::TAlignment::taLeftJustify, true, 0, 3, true},
        {fw::TAlignment::taCenter, true, 40, 80, true},
        {fw::TAlignment::taLeftJustify, false, 0, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.alignment) << (c.enabled ? " enabled" : " disabled"));
        auto* text = new fw::TStaticText(form, {.At = {form, {10, 10, 150, 17}},
                                                .Caption = L"мс",
                                                .Alignment = c.alignment,
                                                .Enabled = c.enabled});
        PumpFor(50);
        const Ink ink = InkOf(text->Handle());
        EXPECT_GE(ink.firstColumn, c.minColumn);
        EXPECT_LE(ink.firstColumn, c.maxColumn);
        // Enabled text must contain a pixel with a sum below 120, close to black. A grey of 109 in
        // each channel adds up to 327 and so counts as not black.
        EXPECT_EQ(ink.darkest < 3 * 40, c.black) << ink.darkest;
        delete text;
    }
}

TEST_F(ControlsTest, AStaticTextTakesClicksOnlyWhileEnabledAndShowsItsCursor) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        auto* text = new fw::TStaticText(form, {.At = {form, {10, 10, 150, 17}}, .Caption = L"mail@example.com"});
        text->SetCursor(fw::TCursor::crHandPoint);
        text->SetEnabled(enabled);
        int clicks = 0;
        text->OnClick = [&](fw::TObject*) { ++clicks; };
        PumpFor(50);
        ClickAt(CentreOf(text->Handle()));
        if (enabled) Pump([&] { return clicks > 0; }, 5000);
        // The wait matters in both cases: it gives a click that should not come, from the disabled
        // control or as a second one from the enabled control, the time to be counted.
        PumpFor(200);
        EXPECT_EQ(clicks, enabled ? 1 : 0);
        delete text;
    }
    auto* text = new fw::TStaticText(form, {.At = {form, {10, 10, 150, 17}}});
    text->SetCursor(fw::TCursor::crHandPoint);
    // Asks the control for its cursor directly, as Windows does when the pointer moves over a
    // client area, so the pointer itself need not move. The comparison works by handle because
    // LoadCursorW returns the same shared handle for a system cursor.
    SendMessageW(text->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(text->Handle()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
}

// --- tab pages

std::wstring TabText(HWND tabs, int index) {
    wchar_t text[64] = L"";
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return text;
}

TEST_F(ControlsTest, APageControlShowsOnlyTheSelectedTabsPageTheFirstOneFirst) {
    auto* pages = new fw::TPageControl(form, {form, {8, 8, 300, 200}});
    std::vector<fw::TTabSheet*> sheets;
    for (const wchar_t* caption : {L"Общие", L"Ярлыки", L"Третья"}) sheets.push_back(new fw::TTabSheet(form, pages, caption));
    HWND tabs = FindWindowExW(pages->Handle(), nullptr, WC_TABCONTROLW, nullptr);
    ASSERT_NE(tabs, nullptr);
    const auto shown = [&] {
        std::vector<bool> visible;
        for (fw::TTabSheet* s : sheets) visible.push_back(IsWindowVisible(s->Handle()) != FALSE);
        return visible;
    };
    EXPECT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(TabText(tabs, 1), L"Ярлыки");
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

    // TCM_ADJUSTRECT with FALSE turns the tab control's whole area into the part left for a page.
    // The sheet must fill exactly that part.
    RECT area;
    GetClientRect(tabs, &area);
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    EXPECT_EQ(Edges(sheets[0]->Bounds()), Edges(area));
    POINT inside{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    ClientToScreen(pages->Handle(), &inside);
    // The sheets lie over the tab control, so their order in depth matters: behind it, a page
    // would get no pointer input even though its window counts as visible.
    EXPECT_EQ(WindowFromPoint(inside), sheets[0]->Handle()) << "the page, not the tab control, is under the pointer";

    RECT tab;
    SendMessageW(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
    MapWindowPoints(tabs, HWND_DESKTOP, reinterpret_cast<POINT*>(&tab), 2);
    ClickAt({(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    EXPECT_TRUE(Pump([&] { return pages->ActivePage() == sheets[1]; }, 5000));
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));

    // The native control sends no TCN_SELCHANGE when code selects a tab, so SetActivePage has to
    // do both halves itself: select the tab and swap the visible pages.
    pages->SetActivePage(sheets[2]);
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));

    sheets[1]->SetText(L"Кнопки");
    EXPECT_EQ(TabText(tabs, 1), L"Кнопки");

    // Deletes the sheet that is showing. The pointer leaves the vector as well, because `shown`
    // goes through all of its entries. The choice then falls on the first page, not on the
    // neighbour at index 1.
    delete sheets[2];
    sheets.pop_back();
    EXPECT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(pages->ActivePage(), sheets[0]) << "the first page shows when the shown one goes";
    EXPECT_EQ(shown(), (std::vector<bool>{true, false}));
}

// --- windowless focus

// A windowless child that records the keys it gets and takes the arrows; its focus is recorded
// through its events.
class TKeyedChild : public fw::TGraphicControl {
public:
    // The log is held by reference and belongs to the fixture, so the children and the panel write
    // into one list and their order can be compared. It has to outlive the child.
    TKeyedChild(fw::TComponent* AOwner, const fw::TPlacement& At, std::string AName, std::vector<std::string>& ALog)
        : fw::TGraphicControl(AOwner), name_(std::move(AName)), log_(ALog) {
        Place(At);
        SetTabStop(true);
        OnEnter = [this](fw::TObject*) { log_.push_back("enter " + name_); };
        OnExit = [this](fw::TObject*) { log_.push_back("exit " + name_); };
    }

protected:
    bool WndProc(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override {
        // Returning true means the key is used up, which holds for Left and Right. The other keys
        // are logged and returned as not handled, so that the window can have them next. Messages
        // that are no keys go to the base class.
        if (const char* key = KeyMessageName(Msg)) {
            log_.push_back(name_ + " " + key + " " + std::to_string(WParam));
            return WParam == VK_LEFT || WParam == VK_RIGHT;
        }
        return fw::TGraphicControl::WndProc(Msg, WParam, LParam, Result);
    }

public:
    // Returns null for a message that is no key, so it serves WndProc as a test as well as a name.
    // It is public because the fixture labels the panel's entries with it.
    static const char* KeyMessageName(UINT Msg) {
        switch (Msg) {
        case WM_KEYDOWN: return "down";
        case WM_KEYUP: return "up";
        case WM_SYSKEYDOWN: return "sysdown";
        case WM_SYSKEYUP: return "sysup";
        case WM_CHAR: return "char";
        default: return nullptr;
        }
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// A panel of the form holding windowless children, whose window records the keys that reach
// its own handling.
class WindowlessFocusTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        panel = new fw::TPanel(form, {.At = {form, {10, 10, 200, 40}}});
        for (UINT message : {UINT(WM_KEYDOWN), UINT(WM_KEYUP), UINT(WM_SYSKEYDOWN), UINT(WM_SYSKEYUP), UINT(WM_CHAR)})
            panel->OnMessage(message, [this](fw::TMessage& m) {
                log.push_back(std::string("panel ") + TKeyedChild::KeyMessageName(m.Msg) + " " + std::to_string(m.WParam));
            });
        edit = new fw::TEdit(form, {.At = {form, {10, 100, 100, 21}}});
    }

    // The child is owned by the form but placed on the panel, which is the window that gets the
    // keys for it. A `left` in steps of 40 keeps children 30 pixels wide apart.
    TKeyedChild* Child(const std::string& name, int left) {
        return new TKeyedChild(form, {panel, {left, 5, 30, 30}}, name, log);
    }

    // The messages posted to the panel's window, and what they led to.
    std::vector<std::string> Handled(const std::function<void()>& post) {
        // Each call starts with an empty log, so its result holds only what `post` caused. The
        // pumping delivers the messages that were posted and not sent.
        log.clear();
        post();
        PumpFor(50);
        return log;
    }

    fw::TPanel* panel = nullptr;
    fw::TEdit* edit = nullptr;
    std::vector<std::string> log;
};

TEST_F(WindowlessFocusTest, KeysGoToTheFocusedChildFirstAndWhatItLeavesToItsWindow) {
    TKeyedChild* a = Child("a", 0);
    TKeyedChild* b = Child("b", 40);
    EXPECT_EQ(Handled([&] { PostKey(panel->Handle(), VK_HOME); }), (std::vector<std::string>{"panel down 36", "panel up 36"}))
        << "no child has the focus";

    // A windowless child can't hold the system's focus, so focusing it gives the focus to the
    // panel's window, and the panel remembers which child it is for.
    EXPECT_EQ(Handled([&] { b->SetFocus(); }), std::vector<std::string>{"enter b"});
    EXPECT_EQ(GetFocus(), panel->Handle()) << "the window took the focus for it";
    EXPECT_TRUE(b->Focused());
    EXPECT_FALSE(a->Focused());
    EXPECT_EQ(panel->FocusedChild(), b);

    EXPECT_EQ(Handled([&] { PostKey(panel->Handle(), VK_RIGHT); }), (std::vector<std::string>{"b down 39", "b up 39"}))
        << "the keys it takes stay with it";
    // Each message shows up twice, first at b and then at the panel, because b uses up only the
    // arrows. In the last one 0xC0000001 has the top two bits set, as they are when a key is
    // released.
    EXPECT_EQ(Handled([&] {
                  PostKey(panel->Handle(), VK_HOME);
                  PostChars(panel->Handle(), L"a");
                  PostMessageW(panel->Handle(), WM_SYSKEYDOWN, VK_F10, 1);
                  PostMessageW(panel->Handle(), WM_SYSKEYUP, VK_F10, static_cast<LPARAM>(0xC0000001u));
              }),
              (std::vector<std::string>{"b down 36", "panel down 36", "b up 36", "panel up 36", "b char 97",
                                        "panel char 97", "b sysdown 121", "panel sysdown 121", "b sysup 121",
                                        "panel sysup 121"}))
        << "the others go on to the window";
}

TEST_F(WindowlessFocusTest, TheFocusMovesAmongTheTabStopsInTheOrderTheChildrenWereMade) {
    TKeyedChild* a = Child("a", 0);
    TKeyedChild* b = Child("b", 40);
    TKeyedChild* c = Child("c", 80);
    TKeyedChild* d = Child("d", 120);
    b->SetTabStop(false);
    d->SetEnabled(false);
    // The steps run in order on the same four children, and each starts from the focus the one
    // before left. `told` is what the events report, `focused` what the panel remembers. The two
    // differ when the window loses the focus: b gets its exit but stays remembered, so it is
    // entered again when the window returns. Near the end only a is left to tab to, as b is hidden
    // and c and d are disabled.
    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> told;
        fw::TGraphicControl* focused;
    } steps[] = {
        {"the window takes the focus: the first tab stop has it", [&] { panel->SetFocus(); }, {"enter a"}, a},
        {"on, past one that stops no tabs", [&] { EXPECT_TRUE(panel->SelectNext(true)); }, {"exit a", "enter c"}, c},
        {"not on to a disabled one", [&] { EXPECT_FALSE(panel->SelectNext(true)); }, {}, c},
        {"back", [&] { EXPECT_TRUE(panel->SelectNext(false)); }, {"exit c", "enter a"}, a},
        {"not back from the first", [&] { EXPECT_FALSE(panel->SelectNext(false)); }, {}, a},
        {"given to one that stops no tabs", [&] { b->SetFocus(); }, {"exit a", "enter b"}, b},
        {"not given to a disabled one", [&] { d->SetFocus(); }, {}, b},
        {"the window loses the focus", [&] { edit->SetFocus(); }, {"exit b"}, b},
        {"and has it again", [&] { panel->SetFocus(); }, {"enter b"}, b},
        {"hidden, it loses the focus", [&] { b->SetVisible(false); }, {"exit b"}, nullptr},
        {"disabled, it loses the focus", [&] { c->SetFocus(), c->SetEnabled(false); }, {"enter c", "exit c"}, nullptr},
        {"from none, back to the last tab stop that can have it", [&] { EXPECT_TRUE(panel->SelectNext(false)); },
         {"enter a"}, a},
        {"freed, it is told nothing", [&] { delete a; }, {}, nullptr},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Handled(step.act), step.told) << step.what;
        EXPECT_EQ(panel->FocusedChild(), step.focused) << step.what;
    }
    EXPECT_EQ(Handled([&] { PostKey(panel->Handle(), VK_RIGHT); }), (std::vector<std::string>{"panel down 39", "panel up 39"}))
        << "with none focused the window has the keys";
}

// --- drop registration

TEST_F(ControlsTest, ADropRegistrationRevokesOnlyTheRegistrationItMade) {
    fw::ComPtr<IDropTarget> target;
    *target.put() = new wintest::TNoDropTarget;
    {
        const fw::DropRegistration first(form->Handle(), target.get());
        ASSERT_TRUE(first.Registered());
        {
            // The window already has a drop target, so this registration fails. Its destructor
            // must know that and revoke nothing, since RevokeDragDrop goes by window and would
            // remove the first one's registration.
            const fw::DropRegistration second(form->Handle(), target.get());
            EXPECT_EQ(second.Result(), DRAGDROP_E_ALREADYREGISTERED);
        }
        EXPECT_EQ(RegisterDragDrop(form->Handle(), target.get()), DRAGDROP_E_ALREADYREGISTERED)
            << "the failed one's end leaves the first in place";
    }
    // RegisterDragDrop needs OLE initialized on the calling thread, and this scope provides it for
    // the direct call below. S_OK can come back only if the window has no target left. The
    // registration is then revoked by hand, as no wrapper looks after it.
    const fw::OleScope ole;
    EXPECT_EQ(RegisterDragDrop(form->Handle(), target.get()), S_OK) << "the first one's end revoked it";
    RevokeDragDrop(form->Handle());
}

}  // namespace
