// Modal forms: how they close and with which result, their owner, the dialog keys, bit buttons.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "WinTestSupport.h"
#include "framework/Buttons.h"
#include "framework/ComCtrls.h"
#include "framework/StdCtrls.h"

namespace {

// A dialog as the program has them: OK and Cancel, an edit, a check box, a list and a button
// that the Tab key skips, made in another order than their tab order.
class TTestDialog : public fw::TForm {
public:
    // Creation order is Up, Edit, Label, Check, List, Cancel, OK, while the numbers in .At give OK
    // 0, Cancel 1, Edit 2, Check 3, Up 4, List 5. A form that tabbed in creation order would
    // therefore start on Up and fail the Tab test.
    explicit TTestDialog(fw::TComponent* AOwner) : fw::TForm(AOwner, TestFormParams(300, 230)) {
        // Number 4 lies between the check box and the list, so a Tab that failed to skip this
        // button would show up in the middle of the visited sequence.
        UpBtn = new fw::TBitBtn(this, {.At = {this, {200, 60, 75, 25}, 4}, .Caption = L"Вверх", .TabStop = false});

        Edit = new fw::TEdit(this, {.At = {this, {10, 10, 180, 21}, 2}});

        Label = new fw::TStaticText(this, {.At = {this, {10, 40, 100, 17}}, .Caption = L"Подпись"});

        Check = new fw::TCheckBox(this, {.At = {this, {10, 60, 150, 17}, 3}, .Caption = L"Флажок"});

        List = new fw::TListBox(this, {.At = {this, {10, 90, 180, 60}, 5}});

        // No caption is given here; the kind supplies the caption, the modal result and the role
        // of the form's cancel button.
        CancelBtn = new fw::TBitBtn(this, {.At = {this, {160, 195, 89, 25}, 1},
                                           .Kind = fw::TBitBtnKind::bkCancel,
                                           .OnClick = [this](fw::TObject*) { Clicks.push_back(L"Cancel"); }});

        OkBtn = new fw::TBitBtn(this, {.At = {this, {40, 195, 89, 25}, 0},
                                       .Kind = fw::TBitBtnKind::bkOK,
                                       .OnClick = [this](fw::TObject*) {
                                           Clicks.push_back(L"OK");
                                           // Read inside the handler, while the dialog is still
                                           // open; once ShowModal has returned, the focus would
                                           // tell nothing about the moment of the press.
                                           FocusAtOk = GetFocus();
                                       }});

        // Setting the handler as late as the constructor is early enough, because creation runs
        // after construction: the tests find Creates still 0 when new returns.
        OnCreate = [this](fw::TObject*) {
            ++Creates;
            VisibleAtCreate = IsWindowVisible(Handle()) != FALSE;
        };
    }

    fw::TBitBtn* OkBtn;
    fw::TBitBtn* CancelBtn;
    fw::TBitBtn* UpBtn;
    fw::TEdit* Edit;
    fw::TStaticText* Label;
    fw::TCheckBox* Check;
    fw::TListBox* List;
    std::vector<std::wstring> Clicks;
    HWND FocusAtOk = nullptr;
    int Creates = 0;
    // Starts as true, the opposite of what is expected, so the check on it also fails if OnCreate
    // never ran.
    bool VisibleAtCreate = true;
};

using ModalFormTest = FormTest;

// Every row gets a fresh dialog and performs its way of closing from inside the modal loop. The
// result and the recorded clicks are compared separately, since a dialog can close with mrCancel
// without any button's handler having run.
TEST_F(ModalFormTest, ClosesWithTheResultOfTheButtonOrKeyThatClosesIt) {
    const struct {
        const char* way;
        std::function<void(TTestDialog&)> close;
        fw::TModalResult result;
        std::vector<std::wstring> clicks;
    } cases[] = {
        {"a click on OK", [](TTestDialog& d) { ClickAt(CentreOf(d.OkBtn->Handle())); }, fw::mrOk, {L"OK"}},
        {"a click on Cancel", [](TTestDialog& d) { ClickAt(CentreOf(d.CancelBtn->Handle())); }, fw::mrCancel,
         {L"Cancel"}},
        {"Enter in the edit",
         [](TTestDialog& d) {
             d.Edit->SetFocus();
             PostKey(d.Edit->Handle(), VK_RETURN);
         },
         fw::mrOk, {L"OK"}},
        {"Enter on the check box",
         [](TTestDialog& d) {
             d.Check->SetFocus();
             PostKey(d.Check->Handle(), VK_RETURN);
         },
         fw::mrOk, {L"OK"}},
        {"Enter with the focus on Cancel",
         [](TTestDialog& d) {
             // The focused button takes Enter before the default one: OK is the form's default
             // button, yet this row expects mrCancel and only Cancel's click.
             d.CancelBtn->SetFocus();
             PostKey(d.CancelBtn->Handle(), VK_RETURN);
         },
         fw::mrCancel, {L"Cancel"}},
        {"Space on the focused OK",
         [](TTestDialog& d) {
             d.OkBtn->SetFocus();
             PostKey(d.OkBtn->Handle(), VK_SPACE);
         },
         fw::mrOk, {L"OK"}},
        {"Esc in the edit",
         [](TTestDialog& d) {
             d.Edit->SetFocus();
             PostKey(d.Edit->Handle(), VK_ESCAPE);
         },
         fw::mrCancel, {L"Cancel"}},
        {"the close box", [](TTestDialog& d) { PostMessageW(d.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); },
         fw::mrCancel, {}},
        {"Esc once the cancel button is gone",
         [](TTestDialog& d) {
             // With the button gone the form has nothing to press, so Esc has to close it
             // directly: mrCancel with no click recorded. The pointer d.CancelBtn is dead from
             // here on and must not be used by later steps.
             delete d.CancelBtn;
             d.Edit->SetFocus();
             PostKey(d.Edit->Handle(), VK_ESCAPE);
         },
         fw::mrCancel, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        auto* dialog = new TTestDialog(&app);
        // The step must be set up before ShowModal, which does not return until the dialog has
        // been closed.
        Stepper steps({Do([&] { c.close(*dialog); })}, dialog);
        EXPECT_EQ(dialog->ShowModal(), c.result);
        EXPECT_EQ(dialog->Clicks, c.clicks);
        // Closing hides the form but does not free it, so its handle, result and clicks can still
        // be read until the delete below.
        EXPECT_FALSE(IsWindowVisible(dialog->Handle()));
        delete dialog;
    }
}

// A panel that runs for months makes and frees controls by the hundred thousand; the dialog
// manager names a control by the low word of its ID.
TEST_F(ModalFormTest, EnterFindsOkAfterSeventyThousandControlsWereMadeAndFreed) {
    // A low word has 65536 values, so 70000 controls take a plain counter once round and 4464
    // further. IDs handed out that way could then collide with those of the dialog made next, or
    // with the dialog manager's own IDOK and IDCANCEL.
    for (int i = 0; i < 70000; ++i) delete new fw::TStaticText(nullptr, {});
    auto* dialog = new TTestDialog(&app);
    Stepper steps({Do([&] {
                      dialog->Edit->SetFocus();
                      PostKey(dialog->Edit->Handle(), VK_RETURN);
                  })},
                  dialog);
    EXPECT_EQ(dialog->ShowModal(), fw::mrOk);
    EXPECT_EQ(dialog->Clicks, (std::vector<std::wstring>{L"OK"}));
    delete dialog;
}

TEST_F(ModalFormTest, EnterPressesTheDefaultButtonWhileTheFocusStaysInTheEditWhichIsNotLeft) {
    auto* dialog = new TTestDialog(&app);
    int exits = 0;
    // Counts exits for the whole run, including those that hiding the window or handing activation
    // back might cause.
    dialog->Edit->OnExit = [&](fw::TObject*) { ++exits; };
    Stepper steps({Do([&] {
                      dialog->Edit->SetFocus();
                      PostKey(dialog->Edit->Handle(), VK_RETURN);
                  })},
                  dialog);
    EXPECT_EQ(dialog->ShowModal(), fw::mrOk);
    EXPECT_EQ(dialog->FocusAtOk, dialog->Edit->Handle());
    // Gives messages left over from the closing a chance to be handled, so that a late OnExit
    // would still be counted.
    PumpFor(50);
    EXPECT_EQ(exits, 0) << "closing the dialog is no exit from the edit";
}

TEST_F(ModalFormTest, DisablesTheProgramsOtherWindowsWhileItRunsAndEnablesThemAfter) {
    fw::TForm* owner = NewForm();
    owner->Show();
    // This form has no tie to the dialog, so it shows that the disabling reaches beyond the owner.
    fw::TForm* other = NewForm();
    other->Show();
    auto* dialog = new TTestDialog(owner);
    // Each flag starts as the opposite of its expected value, so a step that never ran cannot pass
    // the checks.
    bool ownerEnabled = true, otherEnabled = true, dialogEnabled = false, ownerSaysEnabled = true;
    Stepper steps({Do([&] {
                       ownerEnabled = IsWindowEnabled(owner->Handle()) != FALSE;
                       otherEnabled = IsWindowEnabled(other->Handle()) != FALSE;
                       dialogEnabled = IsWindowEnabled(dialog->Handle()) != FALSE;
                       // Asks the form object as well as the window: the disabling is done from
                       // outside, and Enabled() must not answer from a stale value of its own.
                       ownerSaysEnabled = owner->Enabled();
                       PostKey(GetFocus(), VK_ESCAPE);
                   })},
                  dialog);
    EXPECT_EQ(dialog->ShowModal(), fw::mrCancel);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_FALSE(ownerSaysEnabled) << "the form tells what its window holds";
    EXPECT_FALSE(otherEnabled);
    EXPECT_TRUE(dialogEnabled);
    // The form passed as AOwner is also the Win32 owner of the dialog's window, which keeps the
    // dialog above it.
    EXPECT_EQ(GetWindow(dialog->Handle(), GW_OWNER), owner->Handle());
    EXPECT_TRUE(IsWindowEnabled(owner->Handle()));
    EXPECT_TRUE(owner->Enabled());
    EXPECT_TRUE(IsWindowEnabled(other->Handle()));
}

TEST_F(ModalFormTest, AnErrorInTheOkHandlerShowsTheErrorBoxAndKeepsTheDialogOpen) {
    auto* dialog = new TTestDialog(&app);
    // Replaces the handler set by the constructor, so this click records nothing in Clicks.
    dialog->OkBtn->OnClick = [](fw::TObject*) { throw fw::Exception(L"Сломано"); };
    wintest::MessageBoxWatcher boxes;
    bool openAfterError = false;
    Stepper steps({Do([&] { ClickAt(CentreOf(dialog->OkBtn->Handle())); }),
                   Until([&] { return !boxes.Seen().empty() && IsWindowEnabled(dialog->Handle()); }),
                   Do([&] {
                       // Runs only after a box was seen and the dialog is enabled again, that is,
                       // once the box no longer blocks it. Esc sent earlier could reach the box
                       // instead.
                       openAfterError = dialog->Modal() && IsWindowVisible(dialog->Handle());
                       PostKey(GetFocus(), VK_ESCAPE);
                   })},
                  dialog);
    // The result is that of the later Esc; the mrOk belonging to the failed click must not survive
    // the exception.
    EXPECT_EQ(dialog->ShowModal(), fw::mrCancel);
    EXPECT_TRUE(openAfterError);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    // The handler throws the text without a full stop, and the error box adds one.
    EXPECT_EQ(boxes.Seen()[0].Text, L"Сломано.");
    EXPECT_EQ(boxes.Seen()[0].Caption, L"Lumio Panel");
}

TEST_F(ModalFormTest, AFormMadeWithNewRunsItsCreationOnceBeforeItFirstShows) {
    auto* dialog = new TTestDialog(&app);
    EXPECT_EQ(dialog->Creates, 0);
    // Shows the same object twice: the second ShowModal must neither run OnCreate again nor start
    // with the result left by the first.
    for (int round = 0; round < 2; ++round) {
        Stepper steps({Do([&] { PostKey(GetFocus(), VK_ESCAPE); })}, dialog);
        EXPECT_EQ(dialog->ShowModal(), fw::mrCancel);
    }
    EXPECT_EQ(dialog->Creates, 1);
    EXPECT_FALSE(dialog->VisibleAtCreate);
}

// The name of the control that has the focus, as the test dialogs name them.
std::wstring FocusName(const std::map<HWND, std::wstring>& names) {
    auto it = names.find(GetFocus());
    // A question mark stands for no focus at all or for a window not in the map, such as the
    // static text, so a stray stop shows up in the comparison.
    return it == names.end() ? L"?" : it->second;
}

TEST_F(ModalFormTest, TabVisitsTheControlsInTabOrderAndSkipsTheButtonsMarkedSo) {
    auto* dialog = new TTestDialog(&app);
    // Number 6 puts the page control after the list, making its tabs and the active page the last
    // stops before the round starts again.
    auto* pages = new fw::TPageControl(dialog, {dialog, {200, 90, 95, 100}, 6});
    std::vector<fw::TCheckBox*> boxes;
    for (const wchar_t* caption : {L"Один", L"Два"}) {
        auto* sheet = new fw::TTabSheet(dialog, pages, caption);
        boxes.push_back(new fw::TCheckBox(dialog, {.At = {sheet, {4, 4, 60, 17}}, .Caption = caption}));
    }
    // The handles are taken before ShowModal, so the names hold only as long as showing the dialog
    // does not recreate the windows. The focus goes to the native tab control inside the page
    // control, which is why that child is looked up. Up is listed although it must never be
    // visited.
    const std::map<HWND, std::wstring> names = {
        {dialog->OkBtn->Handle(), L"OK"},
        {dialog->CancelBtn->Handle(), L"Cancel"},
        {dialog->Edit->Handle(), L"Edit"},
        {dialog->Check->Handle(), L"Check"},
        {dialog->UpBtn->Handle(), L"Up"},
        {dialog->List->Handle(), L"List"},
        {FindWindowExW(pages->Handle(), nullptr, WC_TABCONTROLW, nullptr), L"Tabs"},
        {boxes[0]->Handle(), L"Один"},
        {boxes[1]->Handle(), L"Два"},
    };
    std::vector<std::wstring> visited;
    // The first entry is noted before any Tab: the focus the dialog gives by itself, to the
    // control with the lowest tab order.
    std::vector<Step> steps = {Do([&] { visited.push_back(FocusName(names)); })};
    // Pressing and noting are separate steps, so the loop can handle the key before the focus is
    // read.
    const auto tab = [&] {
        steps.push_back(Do([&] { PostKey(GetFocus(), VK_TAB); }));
        steps.push_back(Do([&] { visited.push_back(FocusName(names)); }));
    };
    // Seven tabs from OK pass Cancel, Edit, Check, List, Tabs and Один and come back to OK. The
    // page is thus changed while the focus is outside it.
    for (int i = 0; i < 7; ++i) tab();
    steps.push_back(Do([&] { pages->SetActivePage(pages->Pages(1)); }));
    // Six more tabs run from Cancel to Два: the check box of the hidden first page must drop out
    // and that of the second take its place. With the first entry that makes 1 + 7 + 6 = 14 names.
    for (int i = 0; i < 6; ++i) tab();
    steps.push_back(Do([&] { PostKey(GetFocus(), VK_ESCAPE); }));
    Stepper stepper(steps, dialog);
    EXPECT_EQ(dialog->ShowModal(), fw::mrCancel);
    EXPECT_EQ(visited, (std::vector<std::wstring>{L"OK", L"Cancel", L"Edit", L"Check", L"List", L"Tabs", L"Один",
                                                  L"OK", L"Cancel", L"Edit", L"Check", L"List", L"Tabs", L"Два"}));
}

// A button "Вверх" made with the kind, or made plain and given the kind afterwards.
fw::TBitBtn* NewBitBtn(fw::TForm* form, fw::TBitBtnKind kind, bool madeWithKind) {
    auto* button = new fw::TBitBtn(form, {.At = {form, {10, 10, 89, 25}},
                                          .Kind = madeWithKind ? kind : fw::TBitBtnKind::bkCustom,
                                          .Caption = madeWithKind && kind != fw::TBitBtnKind::bkCustom ? L"" : L"Вверх"});
    // The button already carries the caption Вверх here, so SetKind(bkOK) has to replace it with
    // OK, while bkCustom has to leave it alone.
    if (!madeWithKind) button->SetKind(kind);
    return button;
}

HIMAGELIST GlyphOf(const fw::TButton* button) {
    // Zeroed first, so a button that does not answer the message yields a null list instead of
    // garbage. The returned list is only looked at; callers here do not destroy it.
    BUTTON_IMAGELIST list{};
    SendMessageW(button->Handle(), BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&list));
    return list.himl;
}

TEST_F(ModalFormTest, ABitButtonsKindGivesItsCaptionResultAndPlaceOnTheForm) {
    const struct {
        fw::TBitBtnKind kind;
        const wchar_t* caption;
        fw::TModalResult result;
        bool isDefault, isCancel;
    } cases[] = {
        {fw::TBitBtnKind::bkOK, L"OK", fw::mrOk, true, false},
        {fw::TBitBtnKind::bkCancel, L"Отмена", fw::mrCancel, false, true},
        {fw::TBitBtnKind::bkCustom, L"Вверх", fw::mrNone, false, false},
    };
    // Three kinds made in two ways give six cases, each on its own form, because the default and
    // cancel buttons are kept per form and would carry over.
    for (const auto& c : cases)
        for (bool madeWithKind : {true, false}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << (madeWithKind ? " made with it" : " given after"));
            fw::TForm* form = NewForm();
            fw::TBitBtn* button = NewBitBtn(form, c.kind, madeWithKind);
            EXPECT_EQ(button->Text(), c.caption);
            EXPECT_EQ(button->ModalResult(), c.result);
            EXPECT_EQ(form->DefaultButton() == button, c.isDefault);
            EXPECT_EQ(form->CancelButton() == button, c.isCancel);
            const auto style = static_cast<DWORD>(GetWindowLongPtrW(button->Handle(), GWL_STYLE));
            // The button type is a number in the low bits, not a flag: BS_DEFPUSHBUTTON is 1, and
            // BS_AUTOCHECKBOX, 3, contains that bit too. Hence the mask and the comparison for
            // equality.
            EXPECT_EQ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON, c.isDefault);
            // The test program carries no glyph resources.
            EXPECT_EQ(GlyphOf(button), nullptr);
            delete form;
        }
}

TEST_F(ModalFormTest, TheGlyphIsDrawnWithItsBottomLeftPixelsColourTransparent) {
    constexpr int kSize = 16;
    constexpr COLORREF kMagenta = RGB(255, 0, 255), kRed = RGB(255, 0, 0), kBlack = RGB(0, 0, 0),
                       kWhite = RGB(255, 255, 255);
    HDC screen = GetDC(nullptr);
    // Made from the screen DC, because a new memory DC holds a monochrome bitmap and a bitmap
    // compatible with it would have no colours.
    fw::UniqueBitmap glyph(CreateCompatibleBitmap(screen, kSize, kSize));
    fw::UniqueBitmap canvas(CreateCompatibleBitmap(screen, kSize, kSize));
    ReleaseDC(nullptr, screen);
    fw::UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    HGDIOBJ old = SelectObject(dc.get(), glyph.get());
    // Paints magenta with one red pixel at the top left and a black square over 6 to 9 both ways.
    // The two left corners differ, so taking the transparent colour from the wrong one would be
    // noticed.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            SetPixel(dc.get(), x, y, x == 0 && y == 0 ? kRed : x >= 6 && x < 10 && y >= 6 && y < 10 ? kBlack : kMagenta);
    // A bitmap can be selected into only one DC at a time, so the glyph is released before the
    // button gets to work with it.
    SelectObject(dc.get(), old);

    fw::TForm* form = NewForm();
    fw::TBitBtn* button = NewBitBtn(form, fw::TBitBtnKind::bkCustom, true);
    button->SetGlyph(glyph.get());
    HIMAGELIST images = GlyphOf(button);
    ASSERT_NE(images, nullptr) << "a button of the common controls 6 takes a glyph";
    EXPECT_EQ(ImageList_GetImageCount(images), 1);

    old = SelectObject(dc.get(), canvas.get());
    RECT all{0, 0, kSize, kSize};
    // White occurs nowhere in the glyph, so a white pixel after drawing means that nothing was
    // painted there.
    FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ImageList_Draw(images, 0, dc.get(), 0, 0, ILD_TRANSPARENT);
    // The bottom left pixel, (0, 15), is the one that sets the colour; the next two checks show
    // that the same colour vanishes elsewhere too.
    EXPECT_EQ(GetPixel(dc.get(), 0, kSize - 1), kWhite);
    EXPECT_EQ(GetPixel(dc.get(), kSize - 1, kSize - 1), kWhite);
    EXPECT_EQ(GetPixel(dc.get(), 3, 12), kWhite);
    // Red would have vanished, and magenta stayed, had the top left pixel been taken.
    EXPECT_EQ(GetPixel(dc.get(), 0, 0), kRed);
    EXPECT_EQ(GetPixel(dc.get(), 7, 7), kBlack);
    // Selects the source bitmap again to read it: making the colour transparent must not repaint
    // the pixels of the caller's bitmap.
    SelectObject(dc.get(), glyph.get());
    EXPECT_EQ(GetPixel(dc.get(), 3, 12), kMagenta) << "the caller's bitmap is left as it was";
    SelectObject(dc.get(), old);

    // A null bitmap takes the glyph away, after which the list handle read earlier must no longer
    // be used.
    button->SetGlyph(nullptr);
    EXPECT_EQ(GlyphOf(button), nullptr);
}

}  // namespace
