// What the panel does with a show or hide request: pure decisions over the panel's state.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

struct TRevealState {
    int32_t Top = 0;           // the window's top edge
    int32_t ClientHeight = 0;  // the slide length
    bool Animated = false;
    int32_t AnimateSpeed = 0;  // pause after each step, ms
    bool AutoHide = false;
    int32_t AutoHideDelay = 0;
    bool BtnPressed = false;
    bool ModalShown = false;
    bool KeyboardHeld = false;  // the bar has the keyboard
    bool KeepUnderPointer = false;  // the auto-hide waits while the pointer is on the bar
};

struct TSlidePlan {
    bool Move = false;            // false: the request changes nothing
    std::vector<int32_t> Tops;    // the top edges to take, in order
    bool Animated = false;        // repaint and pause after each position
    uint32_t PauseMs = 0;
};

struct TShowPlan : TSlidePlan {
    bool StartTimer = false;
    uint32_t TimerInterval = 0;   // 0 leaves the timer idle
};

// The top edges of a slide between 0 and minus the height, one pixel a step, both ends included.
std::vector<int32_t> SlidePositions(int32_t ClientHeight, bool Inward);

// The rows of a window of the given height, in its own coordinates from First to before End, that
// come into view below the screen's top edge when the window's top edge moves from FromTop to
// ToTop; none (First == End) when the move uncovers nothing.
struct TRowSpan {
    int32_t First = 0;
    int32_t End = 0;
};
TRowSpan RowsBroughtIntoView(int32_t FromTop, int32_t ToTop, int32_t Height);

// How long to pause after the step with the given index (0-based) so that, whatever the moves
// and paints cost, step N of a slide ends PauseMs x (N + 1) after the slide began.
uint32_t PauseAfterStep(std::size_t Step, uint32_t PauseMs, double ElapsedMs);

TShowPlan PlanShow(const TRevealState& State);
// The auto-hide timer stops at every hide request, before any of these decisions.
TSlidePlan PlanHide(const TRevealState& State);

// What the auto-hide timer does when it fires: hide the bar, or, while the pointer is on it and
// KeepUnderPointer holds, look again after RecheckMs, so that the bar goes as soon as the
// pointer is off it.
struct TAutoHideTick {
    bool Hide = false;
    uint32_t RecheckMs = 0;
};
inline constexpr uint32_t kPointerRecheckMs = 100;
TAutoHideTick PlanAutoHideTick(const TRevealState& State, bool PointerOnBar);

// What the auto-hide does once the bar lets the keyboard go: in view with AutoHide, the timer
// starts anew; in view without it, the bar hides at once unless the pointer is on it (the edge
// hook hides only a bar it brought).
struct TReleasePlan {
    bool StartTimer = false;
    uint32_t TimerInterval = 0;
    bool Hide = false;
};
TReleasePlan PlanKeyboardRelease(const TRevealState& State, bool PointerOnBar);

}  // namespace core
