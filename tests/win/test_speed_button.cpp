// The windowless speed button under real mouse input: it holds the mouse from press to release,
// draws its face and glyph, a disabled one takes no clicks, and its hint follows its area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WinTestSupport.h"
#include "framework/Forms.h"
#include "framework/SpeedButton.h"

namespace {

constexpr DWORD kTimeoutMs = 5000;
constexpr COLORREF kRed = RGB(255, 0, 0);

void SendMouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

fw::TFormParams TestFormParams() {
    fw::TFormParams params;
    params.ClassName = L"SpeedButtonTestForm";
    params.BorderStyle = fw::TFormBorderStyle::bsNone;
    params.StayOnTop = true;
    params.DesignBounds = {100, 100, 200, 100};
    params.Scaled = false;
    return params;
}

// A form at (100, 100) with one speed button at (10, 10), 23 x 23, whose glyph is white with a
// red square in its middle; the events it raises are recorded as "down L", "up R" and so on.
class SpeedButtonTest : public testing::Test {
protected:
    void SetUp() override {
        PointerTo(300, 300);  // away from where the button will be
        app.Initialize();
        form = new fw::TForm(&app, TestFormParams());
        const auto record = [this](const char* what) {
            return [this, what](fw::TObject*, fw::TMouseButton b, fw::TShiftState, int x, int y) {
                const char* name = b == fw::TMouseButton::mbLeft ? "L" : b == fw::TMouseButton::mbRight ? "R" : "M";
                events.push_back(std::string(what) + " " + name);
                lastX = x, lastY = y;
                captureAtEvent = GetCapture();
            };
        };
        button = new fw::TSpeedButton(form, {.At = {form, {10, 10, 23, 23}},
                                             .OnClick = [this](fw::TObject*) { events.push_back("click"); }});
        button->OnMouseDown = record("down");
        button->OnMouseUp = record("up");
        button->Glyph().SetSize(17, 17);
        RECT square{4, 4, 13, 13};
        HBRUSH red = CreateSolidBrush(kRed);
        FillRect(button->Glyph().Canvas(), &square, red);
        DeleteObject(red);
        form->Show();
        SetForegroundWindow(form->Handle());
        wintest::PumpMessages(50);
    }

    void TearDown() override {
        SendMouse(MOUSEEVENTF_LEFTUP);
        SendMouse(MOUSEEVENTF_RIGHTUP);
        app.ProcessMessages();
    }

    void PointerTo(int x, int y) { EXPECT_TRUE(wintest::PointerTo({x, y})); }

    bool WaitForEvents(size_t count) {
        return wintest::PumpUntil([&] { return events.size() >= count; }, kTimeoutMs);
    }

    // A pixel of the button as it is drawn now on the form, in the button's coordinates.
    COLORREF Pixel(int x, int y) {
        button->Update();
        HDC dc = GetDC(form->Handle());
        const COLORREF colour = GetPixel(dc, button->Left() + x, button->Top() + y);
        ReleaseDC(form->Handle(), dc);
        return colour;
    }

    fw::TApplication app;
    fw::TForm* form = nullptr;
    fw::TSpeedButton* button = nullptr;
    std::vector<std::string> events;
    int lastX = 0, lastY = 0;
    HWND captureAtEvent = nullptr;
};

// The button sits at screen (110, 110) to (133, 133).
TEST_F(SpeedButtonTest, HoldsTheMouseFromPressToReleaseWhereverThePointerGoes) {
    PointerTo(120, 120);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(WaitForEvents(1));
    EXPECT_EQ(GetCapture(), form->Handle()) << "the form holds the mouse for its windowless button";
    EXPECT_TRUE(button->Down());
    PointerTo(250, 160);
    EXPECT_FALSE(button->Down()) << "drawn up while the pointer is off it";
    EXPECT_EQ(GetCapture(), form->Handle()) << "the form holds the mouse for its windowless button";
    SendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(WaitForEvents(2));
    wintest::PumpMessages(100);
    EXPECT_EQ(events, (std::vector<std::string>{"down L", "up L"})) << "released off it: no click";
    EXPECT_EQ(lastX, 250 - 110);
    EXPECT_EQ(lastY, 160 - 110);
    EXPECT_EQ(captureAtEvent, nullptr) << "the mouse is let go before the event runs";
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SpeedButtonTest, ALeftPressReleasedOverTheButtonIsAClickAfterTheMouseUp) {
    PointerTo(120, 120);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    PointerTo(125, 128);
    SendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(WaitForEvents(3));
    EXPECT_EQ(events, (std::vector<std::string>{"down L", "up L", "click"}));
}

TEST_F(SpeedButtonTest, AnyMouseButtonIsHeldAndItsReleaseComesBackToTheButton) {
    PointerTo(120, 120);
    SendMouse(MOUSEEVENTF_MIDDLEDOWN);
    ASSERT_TRUE(WaitForEvents(1));
    EXPECT_EQ(GetCapture(), form->Handle()) << "the form holds the mouse for its windowless button";
    EXPECT_FALSE(button->Down()) << "only the left button presses it";
    PointerTo(250, 160);
    SendMouse(MOUSEEVENTF_MIDDLEUP);
    ASSERT_TRUE(WaitForEvents(2));
    EXPECT_EQ(events, (std::vector<std::string>{"down M", "up M"}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SpeedButtonTest, ADisabledButtonTakesNoClicks) {
    button->SetEnabled(false);
    PointerTo(120, 120);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    wintest::PumpMessages(300);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SpeedButtonTest, DrawsItsGlyphCentredWithTheBottomLeftColourTransparent) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    button->SetFlat(true);
    // The glyph's 17 x 17 lie at (3, 3); its red square at (7, 7) to (15, 15).
    EXPECT_EQ(Pixel(11, 11), kRed);
    EXPECT_EQ(Pixel(7, 7), kRed);
    EXPECT_EQ(Pixel(6, 11), face) << "the glyph's white is not drawn";
    EXPECT_EQ(Pixel(4, 4), face);
    EXPECT_EQ(Pixel(0, 0), face) << "flat, the pointer away: no frame";
    button->SetFlat(false);
    EXPECT_NE(Pixel(0, 0), face) << "raised frame";
    EXPECT_NE(Pixel(22, 22), face);
    EXPECT_EQ(Pixel(11, 11), kRed);
}

TEST_F(SpeedButtonTest, AFlatButtonShowsItsFrameOnlyWhileThePointerIsOverIt) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    button->SetFlat(true);
    EXPECT_EQ(Pixel(0, 0), face);
    PointerTo(120, 120);
    ASSERT_TRUE(wintest::PumpUntil([&] { return Pixel(0, 0) != face; }, kTimeoutMs)) << "a frame under the pointer";
    EXPECT_NE(Pixel(22, 22), face);
    PointerTo(300, 300);
    EXPECT_TRUE(wintest::PumpUntil([&] { return Pixel(0, 0) == face; }, kTimeoutMs)) << "gone with the pointer";
}

// The button has no window: its hint is an area of the form's window, which follows the button.
TEST_F(SpeedButtonTest, ItsHintShowsOverItsAreaAndFollowsItsMoves) {
    app.SetHintPause(100);
    form->SetShowHint(true);
    button->SetHint(L"Ярлык");
    HWND tip = form->HintHandle();
    ASSERT_NE(tip, nullptr);
    const auto shown = [&] { return IsWindowVisible(tip) != FALSE; };
    button->SetLeft(60);  // now at screen (160, 110) to (183, 133)
    PointerTo(120, 120);
    wintest::PumpMessages(400);
    EXPECT_FALSE(shown()) << "not over the button's former place";
    PointerTo(170, 120);
    EXPECT_TRUE(wintest::PumpUntil(shown, kTimeoutMs)) << "over the button";
    PointerTo(300, 300);
    EXPECT_TRUE(wintest::PumpUntil([&] { return !shown(); }, kTimeoutMs)) << "gone with the pointer";
}

TEST_F(SpeedButtonTest, DrawsTheFocusMarkWhileItHasTheKeyboardFocus) {
    // The mark is dotted, two pixels inside the frame: read along its top edge.
    const auto markRow = [&] {
        std::vector<COLORREF> row;
        for (int x = 2; x < 21; ++x) row.push_back(Pixel(x, 2));
        return row;
    };
    const std::vector<COLORREF> without = markRow();
    button->SetFocus();
    EXPECT_TRUE(button->Focused());
    EXPECT_TRUE(button->FocusMark());
    EXPECT_NE(markRow(), without) << "the mark is drawn";
    ::SetFocus(nullptr);
    EXPECT_FALSE(button->Focused());
    EXPECT_EQ(markRow(), without) << "the mark goes with the window's focus";
    SetFocus(form->Handle());
    EXPECT_TRUE(button->Focused()) << "and comes back with it";
    EXPECT_NE(markRow(), without);
}

}  // namespace
