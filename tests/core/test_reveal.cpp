/*
 * Checks the plans by which the bar slides into and out of view. A TRevealState goes in, holding
 * the bar's top, the settings and whatever holds the bar in place; a plan comes out with the tops
 * to pass through, the pause between them and the auto-hide timer to start. The tests mostly begin
 * with State(), change a few fields and compare the plan, so no window has to move and no time has
 * to pass. The helpers that plans depend on, such as the slide positions, the rows uncovered and
 * the pause after a step, are also checked on their own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/Reveal.h"

namespace {

using core::PlanHide;
using core::PlanShow;
using core::TRevealState;

// With a height of 31, top 0 is fully in view and -31 is just out of view. The pressed button, the
// open dialog, the held keyboard and KeepUnderPointer are left as TRevealState starts them; the
// hide tests built on this state need the first three to be off.
TRevealState State(int32_t top) {
    TRevealState s;
    s.Top = top;
    s.ClientHeight = 31;
    s.Animated = true;
    s.AnimateSpeed = 8;
    s.AutoHide = true;
    s.AutoHideDelay = 2000;
    return s;
}

// Both ends are included and the direction follows from their order, so Range(0, -31) counts down
// through 32 values. Equal ends give one value.
std::vector<int32_t> Range(int32_t from, int32_t to) {
    std::vector<int32_t> r;
    for (int32_t v = from; from <= to ? v <= to : v >= to; from <= to ? ++v : --v) r.push_back(v);
    return r;
}

TEST(SlidePositions, CoverEveryPixelRowBothEndsIncluded) {
    // A bar of 31 rows has 32 positions, because the hidden and the shown place both belong to the
    // slide. Height 0 still gives one position rather than an empty list.
    EXPECT_EQ(core::SlidePositions(31, true), Range(-31, 0));
    EXPECT_EQ(core::SlidePositions(31, false), Range(0, -31));
    EXPECT_EQ(core::SlidePositions(0, true), std::vector<int32_t>{0});
}

// A step down uncovers the row that crosses the screen's top edge; a step up, a step that stays
// out of view or one wholly in view uncovers none; a jump in from out of view uncovers all.
TEST(RowsBroughtIntoView, AreTheRowsThatCrossTheTopEdge) {
    // The tops before and after a step, then the half-open span of the bar's own rows that it
    // uncovers.
    struct Case {
        int32_t from, to, first, end;
    };
    // From -31 to -30 the bar's lowest row, 30, arrives at screen row 0, so the span is 30..31. In
    // general it runs from -to up to -from, both held within 0..31. When nothing is uncovered,
    // First equals End: -12 to -13 gives 13..13, and -40 to -35 gives 31..31.
    const Case cases[] = {
        {-31, -30, 30, 31}, {-13, -12, 12, 13}, {-1, 0, 0, 1}, {-31, 0, 0, 31},  // in
        {-12, -13, 13, 13}, {0, -1, 1, 1}, {0, -31, 31, 31},                      // out
        {-40, -35, 31, 31}, {0, 0, 0, 0}, {5, 10, 0, 0},                           // none
    };
    for (const Case& c : cases) {
        const core::TRowSpan rows = core::RowsBroughtIntoView(c.from, c.to, 31);
        EXPECT_EQ(rows.First, c.first) << c.from << " -> " << c.to;
        EXPECT_EQ(rows.End, c.end) << c.from << " -> " << c.to;
    }
}

TEST(PlanShow, SlidesInFromAboveAndStartsTheTimer) {
    const core::TShowPlan plan = PlanShow(State(-31));
    EXPECT_TRUE(plan.Move);
    EXPECT_TRUE(plan.Animated);
    EXPECT_EQ(plan.Tops, Range(-31, 0));
    EXPECT_EQ(plan.PauseMs, 8u);
    EXPECT_TRUE(plan.StartTimer);
    EXPECT_EQ(plan.TimerInterval, 2000u);
}

TEST(PlanShow, AlwaysStartsAtMinusTheHeightWhereverTheEdgeIs) {
    // A bar caught at -12 in the middle of a slide still gets the full list of 32 tops, not just
    // the remaining 13.
    EXPECT_EQ(PlanShow(State(-12)).Tops, Range(-31, 0));
}

TEST(PlanHide, SlidesOutFromZeroWhereverTheEdgeIs) {
    EXPECT_EQ(PlanHide(State(0)).Tops, Range(0, -31));
    // A bar only partly in view, here with 26 of its 31 rows showing, still counts as one that can
    // be hidden.
    EXPECT_EQ(PlanHide(State(-5)).Tops, Range(0, -31));
}

// Steps count from 0, and step n is due to end at (n + 1) * pause after the slide began. Step 3 at
// 8 ms is due at 32 ms, so 30 ms elapsed leaves 2. A slow move thus shortens later pauses instead
// of delaying the whole slide. The fraction is dropped, 6.4 becoming 6, and a late step gets 0
// rather than a negative pause.
TEST(PauseAfterStep, KeepsEveryStepOnItsScheduleWhateverTheMovesCost) {
    EXPECT_EQ(core::PauseAfterStep(0, 8, 0.0), 8u);
    EXPECT_EQ(core::PauseAfterStep(0, 8, 1.6), 6u);   // the move took 1.6 ms
    EXPECT_EQ(core::PauseAfterStep(3, 8, 30.0), 2u);  // step 4 ends at 32 ms
    EXPECT_EQ(core::PauseAfterStep(3, 8, 33.0), 0u);  // late: no pause, catch up
    EXPECT_EQ(core::PauseAfterStep(5, 0, 0.0), 0u);
}

struct GuardCase {
    const char* name;
    int32_t top;
    bool btnPressed, modalShown;
    bool showMoves, hideMoves;
    // Defaulted so that only the rows about the keyboard have to name it.
    bool keyboardHeld = false;
};

TEST(PlanShowHide, Guards) {
    // Showing depends on the top alone: a button, dialog or keyboard never stops a hidden bar from
    // appearing. Hiding needs the bar in view and none of the three holding it.
    const GuardCase cases[] = {
        {"in view", 0, false, false, false, true},
        {"out of view", -31, false, false, true, false},
        {"button held in view", 0, true, false, false, false},
        {"dialog open in view", 0, false, true, false, false},
        {"button held out of view", -31, true, false, true, false},
        {"dialog open out of view", -31, false, true, true, false},
        {"keyboard held in view", 0, false, false, false, false, true},
        {"keyboard held out of view", -31, false, false, true, false, true},
    };
    for (const GuardCase& c : cases) {
        TRevealState s = State(c.top);
        s.BtnPressed = c.btnPressed;
        s.ModalShown = c.modalShown;
        s.KeyboardHeld = c.keyboardHeld;
        EXPECT_EQ(PlanShow(s).Move, c.showMoves) << c.name;
        // A show that has nothing to move must not start the timer either, so asking again for a
        // visible bar does not restart its delay.
        EXPECT_EQ(PlanShow(s).StartTimer, c.showMoves) << c.name;
        EXPECT_EQ(PlanHide(s).Move, c.hideMoves) << c.name;
    }
}

TEST(PlanShowHide, WithoutAnimationJumpsWithoutPause) {
    TRevealState s = State(-31);
    s.Animated = false;
    const core::TShowPlan show = PlanShow(s);
    EXPECT_FALSE(show.Animated);
    EXPECT_EQ(show.Tops, std::vector<int32_t>{0});
    // The hide needs a bar in view; with the top still at -31 the plan would not move at all.
    s.Top = 0;
    const core::TSlidePlan hide = PlanHide(s);
    EXPECT_FALSE(hide.Animated);
    EXPECT_EQ(hide.Tops, std::vector<int32_t>{-31});
}

struct SettingCase {
    const char* name;
    bool autoHide;
    int32_t autoHideDelay, animateSpeed;
    bool startTimer;
    uint32_t interval, pause;
};

TEST(PlanShow, TimerAndPauseFromTheSettings) {
    // Speed is held to 0..20 and delay to 0..20000 when the plan is made, whatever value is
    // stored. The lower bound matters because the plan's numbers are unsigned: -5 converted
    // directly would become a wait of over four billion milliseconds. A delay of 0 still sets
    // StartTimer, with interval 0.
    const SettingCase cases[] = {
        {"auto-hide off", false, 2000, 8, false, 2000, 8},
        {"delay 0 leaves the timer idle", true, 0, 8, true, 0, 8},
        {"negative delay counts as 0", true, -5, 8, true, 0, 8},
        {"speed 0 slides without pauses", true, 2000, 0, true, 2000, 0},
        {"speed 20, the dialog's slowest, used as it is", true, 2000, 20, true, 2000, 20},
        {"speed 50 slows no further than 20", true, 2000, 50, true, 2000, 20},
        {"speed 0x7FFFFFFF slows no further than 20", true, 2000, INT32_MAX, true, 2000, 20},
        {"negative speed counts as 0", true, 2000, -3, true, 2000, 0},
        {"delay 20000, the dialog's longest, used as it is", true, 20000, 8, true, 20000, 8},
        {"delay 0x7FFFFFFF waits no longer than 20000", true, INT32_MAX, 8, true, 20000, 8},
    };
    for (const SettingCase& c : cases) {
        TRevealState s = State(-31);
        s.AutoHide = c.autoHide;
        s.AutoHideDelay = c.autoHideDelay;
        s.AnimateSpeed = c.animateSpeed;
        const core::TShowPlan plan = PlanShow(s);
        EXPECT_EQ(plan.StartTimer, c.startTimer) << c.name;
        // Without auto-hide no timer starts, so the interval of that row is not compared; the
        // pause still is, since the slide needs it either way.
        if (c.startTimer) {
            EXPECT_EQ(plan.TimerInterval, c.interval) << c.name;
        }
        EXPECT_EQ(plan.PauseMs, c.pause) << c.name;
    }
}

// When the auto-hide delay is over, the bar goes unless KeepUnderPointer holds and the pointer
// is on it; then the timer looks again shortly, so the bar goes once the pointer is off it.
TEST(PlanAutoHideTick, WaitsOnlyForThePointerOnTheBar) {
    struct Case {
        bool keepUnderPointer, pointerOnBar;
        bool hide;
    };
    // All four combinations: only the setting and the pointer together put off the hide.
    const Case cases[] = {{true, true, false}, {true, false, true}, {false, true, true}, {false, false, true}};
    for (const Case& c : cases) {
        TRevealState s = State(0);
        s.KeepUnderPointer = c.keepUnderPointer;
        const core::TAutoHideTick tick = core::PlanAutoHideTick(s, c.pointerOnBar);
        EXPECT_EQ(tick.Hide, c.hide) << c.keepUnderPointer << c.pointerOnBar;
        // A tick either hides or asks for another look, never both, so RecheckMs is 0 whenever
        // Hide is set.
        EXPECT_EQ(tick.RecheckMs, c.hide ? 0u : core::kPointerRecheckMs) << c.keepUnderPointer << c.pointerOnBar;
    }
}

// Once the bar lets the keyboard go: the auto-hide counts anew, or without it the bar goes
// unless the pointer is on it; a bar out of view stays so.
TEST(PlanKeyboardRelease, AutoHideAppliesAgain) {
    struct Case {
        const char* name;
        int32_t top;
        bool autoHide, pointerOnBar;
        bool startTimer, hide;
    };
    const Case cases[] = {
        {"auto-hide, pointer away", 0, true, false, true, false},
        {"auto-hide, pointer on the bar", 0, true, true, true, false},
        {"no auto-hide, pointer away", 0, false, false, false, true},
        {"no auto-hide, pointer on the bar", 0, false, true, false, false},
        {"out of view", -31, true, false, false, false},
        {"out of view, no auto-hide", -31, false, false, false, false},
    };
    for (const Case& c : cases) {
        TRevealState s = State(c.top);
        s.AutoHide = c.autoHide;
        // Differs from the 2000 of State(), so the interval is shown to come from this setting.
        s.AutoHideDelay = 1500;
        const core::TReleasePlan plan = core::PlanKeyboardRelease(s, c.pointerOnBar);
        EXPECT_EQ(plan.StartTimer, c.startTimer) << c.name;
        // With auto-hide on, the full 1500 starts even with the pointer on the bar; the pointer
        // only decides at once when auto-hide is off.
        EXPECT_EQ(plan.TimerInterval, c.startTimer ? 1500u : 0u) << c.name;
        EXPECT_EQ(plan.Hide, c.hide) << c.name;
    }
}

}  // namespace
