// The bar on several monitors, in process, with the monitors and the pointer as the case sets
// them: where a show from the hook brings it, at what width, where it waits out of view, what a
// change of the monitors does, the reveal delay, and the edges published for the hook.
#include <gtest/gtest.h>

#include <vector>

#include "PanelFixture.h"
#include "WinTestSupport.h"

namespace {

// The four numbers are left, top, right and bottom, with right and bottom exclusive: kRight is 800
// wide and 600 tall and meets the primary at x = 1024.
const core::TScreenRect kPrimary{0, 0, 1024, 768};
const core::TScreenRect kRight{1024, 0, 1824, 600};
// Its bottom edge lies on the primary's row 0 from x = 112 to 911. Only the stretches left of 112
// and from 912 on remain a free top edge of the primary.
const core::TScreenRect kAbove{112, -600, 912, 0};

class MonitorsTest : public PanelTest {
protected:
    void SetUp() override {
        // The base set-up creates the form, so the settings can be changed only after it. Without
        // animation a show is one jump, and without auto-hide no timer takes the bar away between
        // two checks.
        PanelTest::SetUp();
        form->Animated = false;
        form->AutoHide = false;
    }

    // The monitors changed as the system tells it.
    void Layout(std::vector<core::TScreenRect> Monitors) {
        // The new list has to be in place before the message, because the panel lays itself out
        // while handling it.
        monitors = std::move(Monitors);
        Send(WM_DISPLAYCHANGE);
    }

    // The hook's show with the pointer there.
    void ShowAt(POINT At) {
        // The pointer is set first: the panel looks at where it is when the message is handled and
        // drops a show whose pointer is on no edge.
        pointer = At;
        Send(WM_SHOWPANEL);
    }

    RECT Bar() const {
        RECT r;
        GetWindowRect(form->Handle(), &r);
        return r;
    }
    // Takes a width and a height, unlike the monitor constants: Rect(1024, 0, 800, 31) is {1024,
    // 0, 1824, 31}.
    static RECT Rect(int Left, int Top, int Width, int Height) { return {Left, Top, Left + Width, Top + Height}; }
};

// Prints the actual place as left, top and size, so a failure can be compared directly with the
// arguments given to Rect.
void ExpectRect(const RECT& actual, const RECT& expected, const char* what) {
    EXPECT_TRUE(EqualRect(&actual, &expected)) << what << ": " << actual.left << "," << actual.top << " "
                                               << actual.right - actual.left << "x" << actual.bottom - actual.top;
}

TEST_F(MonitorsTest, EachMonitorsTopRowBringsTheBarThereAtItsWidth) {
    Layout({kPrimary, kRight});
    ShowAt({1300, 0});
    ExpectRect(Bar(), Rect(1024, 0, 800, 31), "the right monitor's edge");
    EXPECT_EQ(form->Panel1->Width(), 800) << "the strip is laid out for that width";
    ShowAt({300, 0});
    ExpectRect(Bar(), Rect(0, 0, 1024, 31), "an arrival on the primary's edge while in view moves it there");
    Send(WM_HIDEPANEL);
    ShowAt({300, 5});
    ExpectRect(Bar(), Rect(0, -31, 1024, 31), "a show whose pointer has left the edge is dropped");
}

TEST_F(MonitorsTest, TheMonitorAboveThePrimary) {
    Layout({kPrimary, kAbove});
    // At the usual -31 the bar would lie on the lowest rows of the monitor above. It therefore
    // waits above that monitor as well: -600 - 31 = -631.
    ExpectRect(Bar(), Rect(0, -631, 1024, 31), "out of view where the monitor above does not show it");
    ShowAt({500, 0});
    ExpectRect(Bar(), Rect(0, -631, 1024, 31), "the primary's row 0 under the monitor above is no edge");
    ShowAt({500, -600});
    ExpectRect(Bar(), Rect(112, -600, 800, 31), "the monitor above's top row");
    Send(WM_HIDEPANEL);
    ExpectRect(Bar(), Rect(112, -631, 800, 31), "out of view above it");
    // x = 50 is left of 112, where no monitor lies above row 0, so this is an edge again.
    ShowAt({50, 0});
    ExpectRect(Bar(), Rect(0, 0, 1024, 31), "the primary's row 0 beside the monitor above");
}

TEST_F(MonitorsTest, OnlyScreenRowZeroOfThePrimaryWhenNotOnAllMonitors) {
    form->AllMonitors = false;
    Layout({kPrimary, kRight});
    ShowAt({1300, 0});
    ExpectRect(Bar(), Rect(0, 0, 1024, 31), "row 0 anywhere brings the bar onto the primary");
}

TEST_F(MonitorsTest, AMonitorThatGoesWhileTheBarIsOnItLeavesItOutOfViewAboveThePrimary) {
    Layout({kPrimary, kRight});
    ShowAt({1300, 0});
    // Noted before the monitor goes, to show that moving and narrowing the bar loses no entry.
    const size_t entries = form->BtnsPanel->Entries().size();
    Layout({kPrimary});
    ExpectRect(Bar(), Rect(0, -31, 1024, 31), "out of view at the primary's width");
    EXPECT_FALSE(form->Timer->Enabled());
    EXPECT_EQ(form->BtnsPanel->Entries().size(), entries);
    ShowAt({300, 0});
    ExpectRect(Bar(), Rect(0, 0, 1024, 31), "the next arrival");
}

TEST_F(MonitorsTest, TheHotkeysShowComesOnThePointersMonitorWherever) {
    Layout({kPrimary, kRight});
    // Row 300 is no edge, so a plain show from the hook would be dropped here; kShowInPlace makes
    // the panel go by the pointer's monitor alone.
    pointer = {1500, 300};
    SendMessageW(form->Handle(), WM_SHOWPANEL, kShowInPlace, 0);
    ExpectRect(Bar(), Rect(1024, 0, 800, 31), "the panel's own show");
}

TEST_F(MonitorsTest, WithARevealDelayOnlyAPointerThatStaysBringsTheBar) {
    form->RevealDelay = 300;
    ShowAt({300, 0});
    EXPECT_EQ(form->Top(), -31) << "not at once";
    EXPECT_TRUE(form->RevealTimer->Enabled());
    pointer = {300, 200};
    // Waits twice the delay for something that must not happen; the pointer left the edge before
    // the 300 ms were over.
    EXPECT_FALSE(Pump([&] { return form->Top() == 0; }, 600)) << "the pointer passed";
    EXPECT_FALSE(form->RevealTimer->Enabled());

    const DWORD start = GetTickCount();
    ShowAt({300, 0});
    EXPECT_TRUE(Pump([&] { return form->Top() == 0; }, 2000)) << "the pointer rests there";
    // 280 instead of 300 leaves room for the coarse steps in which GetTickCount advances.
    EXPECT_GE(GetTickCount() - start, 280u);
}

TEST_F(MonitorsTest, TheEdgesArePublishedBesideTheHooksRecord) {
    Layout({kPrimary, kAbove});
    const HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, edgewatch::kEdgesMappingName);
    ASSERT_TRUE(mapping);
    const auto* edges = static_cast<const edgewatch::TEdgeList*>(
        MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(edgewatch::TEdgeList)));
    ASSERT_TRUE(edges);
    EXPECT_EQ(edges->Version, edgewatch::kEdgeListVersion);
    // The monitor above splits the primary's row 0 into a left and a right part; with its own top
    // row that makes three.
    ASSERT_EQ(edges->Count, 3u);
    const edgewatch::TEdgeSegment& above = edges->Segments[2];
    EXPECT_EQ(above.Y, -600);
    EXPECT_EQ(above.XFrom, 112);
    EXPECT_EQ(above.XTo, 912);
    // The band ends one bar height below the edge: -600 + 31 = -569.
    EXPECT_EQ(above.BandBottom, -569);
    UnmapViewOfFile(edges);
    CloseHandle(mapping);
}

}  // namespace
