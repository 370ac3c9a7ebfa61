#include "core/Reveal.h"

#include <algorithm>

#include "core/SettingsTable.h"

namespace core {

namespace {

TSlidePlan Slide(const TRevealState& State, bool Inward) {
    TSlidePlan plan;
    plan.Move = true;
    plan.Animated = State.Animated;
    if (State.Animated) {
        plan.Tops = SlidePositions(State.ClientHeight, Inward);
        plan.PauseMs = SlidePauseMs(State.AnimateSpeed);
    } else {
        plan.Tops = {Inward ? 0 : -State.ClientHeight};
    }
    return plan;
}

uint32_t AutoHideInterval(const TRevealState& State) {
    return DelayMs(State.AutoHideDelay);
}

}  // namespace

std::vector<int32_t> SlidePositions(int32_t ClientHeight, bool Inward) {
    std::vector<int32_t> tops;
    // A negative height counts as 0, which leaves the single position 0 and keeps the reserve
    // below from getting a huge size.
    const int32_t height = std::max<int32_t>(ClientHeight, 0);
    tops.reserve(static_cast<size_t>(height) + 1);
    // Height 3 gives -3, -2, -1, 0 inward and 0, -1, -2, -3 outward.
    for (int32_t step = 0; step <= height; ++step) tops.push_back(Inward ? step - height : -step);
    return tops;
}

TRowSpan RowsBroughtIntoView(int32_t FromTop, int32_t ToTop, int32_t Height) {
    const int32_t first = std::clamp<int32_t>(-ToTop, 0, std::max<int32_t>(Height, 0));
    const int32_t end = std::clamp<int32_t>(-FromTop, first, std::max<int32_t>(Height, 0));
    return {first, end};
}

uint32_t PauseAfterStep(std::size_t Step, uint32_t PauseMs, double ElapsedMs) {
    // Measured from the slide's start, so one slow step shortens later pauses: with PauseMs 8,
    // step 2 is due at 24 ms, and 21.2 ms elapsed leaves 2.8, rounded to 3.
    const double due = static_cast<double>(PauseMs) * static_cast<double>(Step + 1);
    return due > ElapsedMs ? static_cast<uint32_t>(due - ElapsedMs + 0.5) : 0;
}

TShowPlan PlanShow(const TRevealState& State) {
    TShowPlan plan;
    if (State.Top == 0) return plan;
    static_cast<TSlidePlan&>(plan) = Slide(State, true);
    plan.StartTimer = State.AutoHide;
    plan.TimerInterval = AutoHideInterval(State);
    return plan;
}

TSlidePlan PlanHide(const TRevealState& State) {
    if (State.Top == -State.ClientHeight || State.BtnPressed || State.ModalShown || State.KeyboardHeld)
        return {};
    return Slide(State, false);
}

TAutoHideTick PlanAutoHideTick(const TRevealState& State, bool PointerOnBar) {
    if (State.KeepUnderPointer && PointerOnBar) return {.Hide = false, .RecheckMs = kPointerRecheckMs};
    return {.Hide = true};
}

TReleasePlan PlanKeyboardRelease(const TRevealState& State, bool PointerOnBar) {
    TReleasePlan plan;
    if (State.Top != 0) return plan;
    if (State.AutoHide) {
        plan.StartTimer = true;
        plan.TimerInterval = AutoHideInterval(State);
    } else {
        plan.Hide = !PointerOnBar;
    }
    return plan;
}

}  // namespace core
