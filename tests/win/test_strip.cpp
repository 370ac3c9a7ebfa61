// The strip of buttons on a real bar: positions, properties, glyphs, hints and alignment.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "CatalogFixture.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// Neither white nor one of the icon colours, so a pixel left undrawn by the glyph can be told from
// one that was painted.
constexpr COLORREF kFace = RGB(90, 100, 110);

// The tests write shortcuts and settings first, then start the panel, which reads them. Later
// changes go straight into the form's fields and take effect through BuildButtons. A slot is 23
// pixels wide, so two shortcuts and a separator make a strip of 3 x 23 = 69.
class StripTest : public CatalogTest {
protected:
    // Two shortcuts with a separator between them: A red, B blue.
    void WriteTwoShortcutsAroundASeparator() {
        a = WriteFile(L"a.exe");
        b = WriteFile(L"b.exe");
        WriteShortcut(L"A.lnk", {.Target = a, .Description = L"Первый", .IconFile = WriteIcon(L"red.ico", kRed)});
        WriteShortcut(L"B.lnk", {.Target = b, .IconFile = WriteIcon(L"blue.ico", kBlue)});
        StoreSetting(L"LnkDir", folder);
        // The order names shortcuts by their target, not by their .lnk file, so these strings must
        // be the same ones the shortcuts were written with.
        StoreOrder({{L"1", a}, {L"2", L"<Разделитель>"}, {L"3", b}});
    }

    // Matches on the full path of the .lnk file, and gives null when no button has it.
    fw::TSpeedButton* ButtonOf(const std::wstring& Name) const {
        for (fw::TSpeedButton* button : Buttons())
            if (form->BtnsPanel->EntryOf(button)->FileName == In(Name)) return button;
        return nullptr;
    }

    // The hint of a windowless button: an area of the strip's window, named by the button.
    std::wstring ToolText(const fw::TControl* Button) const {
        // Starts empty, so a tool without text reads as an empty hint.
        wchar_t text[256] = L"";
        TOOLINFOW info{};
        info.cbSize = sizeof info;
        info.hwnd = form->BtnsPanel->Handle();
        // The strip's window carries several hint areas; the button's address as the id picks out
        // this one.
        info.uId = reinterpret_cast<UINT_PTR>(Button);
        info.lpszText = text;
        SendMessageW(form->HintHandle(), TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&info));
        return text;
    }

    std::wstring a, b;
};

TEST_F(StripTest, EachShortcutGetsAButtonInItsSlotWithItsEntrysHintIconAndTheMenu) {
    WriteTwoShortcutsAroundASeparator();
    StoreSetting(L"DescHint", 1);
    StoreSetting(L"HintBtn", 1);
    StoreSetting(L"HintDelay", 300);
    StoreSetting(L"FlatBtns", 0);
    StartPanel();

    ASSERT_EQ(Buttons().size(), 2u);
    struct Expected {
        std::wstring name;
        int left;
        std::wstring hint;
        COLORREF colour;
    };
    // B comes at 46 because the separator takes the slot from 23 to 46. B has no description, so
    // its hint is the name alone even with DescHint on.
    for (const Expected& e : {Expected{L"A.lnk", 0, L"A\r\nПервый", kRed}, Expected{L"B.lnk", 46, L"B", kBlue}}) {
        SCOPED_TRACE(testing::PrintToString(e.name));
        fw::TSpeedButton* button = ButtonOf(e.name);
        ASSERT_TRUE(button);
        const fw::TRectI r = button->Bounds();
        EXPECT_EQ((std::vector<int>{r.Left, r.Top, r.Width, r.Height}), (std::vector<int>{e.left, 4, 23, 23}));
        EXPECT_EQ(button->Owner(), form->BtnsPanel);
        EXPECT_EQ(button->Parent(), form->BtnsPanel);
        EXPECT_FALSE(button->Flat());
        EXPECT_EQ(button->Hint(), e.hint);
        EXPECT_EQ(ToolText(button), e.hint);
        EXPECT_EQ(button->GetPopupMenu(), form->PopupMenu);
        EXPECT_TRUE(button->Text().empty());
        // The 17 x 17 glyph: the icon at 16 x 16 in its top-left corner, the rest transparent.
        const SIZE size = button->GlyphSize();
        ASSERT_EQ((std::vector<LONG>{size.cx, size.cy}), (std::vector<LONG>{17, 17}));
        // Drawn, as on the bar, onto a surface in the screen's format.
        const fw::ScreenDC screen;
        const fw::UniqueMemoryDC face(CreateCompatibleDC(screen.get()));
        const fw::UniqueBitmap faceBitmap(CreateCompatibleBitmap(screen.get(), 17, 17));
        const HGDIOBJ previous = SelectObject(face.get(), faceBitmap.get());
        const RECT all{0, 0, 17, 17};
        const fw::UniqueBrush faceBrush(CreateSolidBrush(kFace));
        FillRect(face.get(), &all, faceBrush.get());
        button->DrawGlyph(face.get(), 0, 0);
        EXPECT_EQ(GetPixel(face.get(), 8, 8), e.colour);
        // The icon's last pixel; column 16 and row 16, read below, already lie outside it. An icon
        // stretched to the full 17 x 17 would colour them.
        EXPECT_EQ(GetPixel(face.get(), 15, 15), e.colour);
        EXPECT_EQ(GetPixel(face.get(), 1, 1), kFace) << "the icon's clear corner";
        EXPECT_EQ(GetPixel(face.get(), 16, 8), kFace);
        EXPECT_EQ(GetPixel(face.get(), 8, 16), kFace);
        EXPECT_EQ(GetPixel(face.get(), 0, 16), kFace);
        // The bitmap's wrapper is destroyed before the memory DC's, and GDI does not delete a
        // bitmap that is still selected into a DC.
        SelectObject(face.get(), previous);
    }
    EXPECT_EQ(form->BtnsPanel->Width(), 69);
    EXPECT_TRUE(form->ShowHint());
    EXPECT_EQ(app.HintPause(), 300u);
    // The separator's slot holds no control: clicks, hints and the menu there are the strip's.
    EXPECT_EQ(form->BtnsPanel->ControlAt(23 + 11, 4 + 11), nullptr);
    EXPECT_NE(form->BtnsPanel->ControlAt(11, 4 + 11), nullptr);
}

TEST_F(StripTest, FlatLookAndHintSwitchFollowTheSettingsAtEachBuild) {
    WriteTwoShortcutsAroundASeparator();
    StartPanel();  // defaults: flat buttons, no hints
    EXPECT_TRUE(ButtonOf(L"A.lnk")->Flat());
    EXPECT_FALSE(form->ShowHint());
    EXPECT_EQ(app.HintPause(), 100u);
    form->FlatBtns = false;
    form->HintBtn = true;
    form->HintDelay = 2500;
    form->BuildButtons();
    EXPECT_FALSE(ButtonOf(L"A.lnk")->Flat());
    EXPECT_TRUE(form->ShowHint());
    EXPECT_EQ(app.HintPause(), 2500u);
}

TEST_F(StripTest, TheAlignmentPlacesTheStripOnTheBar) {
    WriteTwoShortcutsAroundASeparator();
    StartPanel();
    ASSERT_EQ(form->Panel1->Width(), 1024);
    // The strip's left limit is 128. Alignment 0 puts it there, 1 centres it between 128 and 1024,
    // (128 + 1024 - 69) / 2 = 541, and 2 leaves 10 pixels at the right, 1024 - 69 - 10 = 945. Only
    // 3 and 4 use LeftBtn, from the left as 128 + 40 = 168 and from the right as 1024 - 69 - 40 =
    // 915. A negative offset is not clamped to the limit: 128 - 200 = -72.
    struct Case {
        int32_t align, leftBtn;
        int left;
    };
    // The strip is 69 wide; 7 is no alignment and leaves it where the previous build put it.
    for (const Case& c : {Case{0, 40, 128}, Case{1, 40, 541}, Case{2, 40, 945}, Case{3, 40, 168}, Case{4, 40, 915},
                          Case{7, 40, 915}, Case{3, -200, -72}}) {
        form->BtnAlign = c.align;
        form->LeftBtn = c.leftBtn;
        form->BuildButtons();
        EXPECT_EQ(form->BtnsPanel->Left(), c.left) << "alignment " << c.align;
        EXPECT_EQ(form->BtnsPanel->Width(), 69);
    }
}

// Stored values beyond what the panel waits and what window coordinates hold: the longest pause,
// the farthest edge, never a wrapped value.
TEST_F(StripTest, ExtremeStoredPauseAndOffsetSaturate) {
    WriteTwoShortcutsAroundASeparator();
    StartPanel();
    form->HintBtn = true;
    // The sums leave the 32-bit range before they are cut to 16 bits: 128 + INT32_MAX would wrap
    // to a negative left, and 955 - INT32_MIN, counted from the right, is far above 32767. Pauses
    // are held between 0 and 20000, and 300 passes unchanged.
    const struct {
        int32_t hintDelay, align, leftBtn;
        LRESULT initial;
        int left;
    } cases[] = {{70000, 3, INT32_MAX, 20000, 32767}, {INT32_MAX, 3, INT32_MIN, 20000, -32768},
                 {-5, 4, INT32_MIN, 0, 32767}, {300, 4, INT32_MAX, 300, -32768}};
    for (const auto& c : cases) {
        form->HintDelay = c.hintDelay;
        form->BtnAlign = c.align;
        form->LeftBtn = c.leftBtn;
        form->BuildButtons();
        // Asks the tooltip control itself, so the value checked is the one it really uses.
        EXPECT_EQ(SendMessageW(form->HintHandle(), TTM_GETDELAYTIME, TTDT_INITIAL, 0), c.initial) << c.hintDelay;
        EXPECT_EQ(form->BtnsPanel->Left(), c.left) << "alignment " << c.align << ", LeftBtn " << c.leftBtn;
    }
}

TEST_F(StripTest, ABuildWithoutAShortcutButtonKeepsTheStripsWidth) {
    WriteTwoShortcutsAroundASeparator();
    StartPanel();
    ASSERT_EQ(form->BtnsPanel->Width(), 69);
    // The right alignment shows that the kept width is also used for placing: 1024 - 69 - 10 =
    // 945, not the place for the 23 pixels of the one separator left.
    form->BtnAlign = 2;
    form->PreviewButtons(In(L"no such folder"));
    EXPECT_TRUE(Buttons().empty());
    ASSERT_EQ(form->BtnsPanel->Entries().size(), 1u) << "the stored separator";
    EXPECT_EQ(form->BtnsPanel->Width(), 69);
    EXPECT_EQ(form->BtnsPanel->Left(), 1024 - 69 - 10);
}

}  // namespace
