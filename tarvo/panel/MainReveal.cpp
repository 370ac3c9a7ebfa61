// Reveal, hide and auto-hide of the bar at the top screen edge.
#include "panel/Main.h"
#include "world/OutsideWorld.h"
#include "core/Reveal.h"
#include "core/SettingsTable.h"
#include "framework/Dialogs.h"
#include "framework/ScopeExit.h"
#include "framework/TimerResolution.h"

#include <utility>

namespace {

const wchar_t kHookFailed[] = L"Ошибка при регистрации перехватчика событий. Программа прервана.";

double MillisecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Each position (below the monitor's top row Origin) is shown at once and followed by its pause;
// the pauses absorb the cost of the moves and paints, so the slide lasts (positions x
// AnimateSpeed) ms as the settings say. The rows that a step brings into view are not yet invalid
// when the step ends (Wine reports the exposure only once the loop is left), so each step
// invalidates them itself, in the children too, and paints what is invalid while the slide is on
// time: at the fastest speeds a step has no time for a paint, and the rows wait for the next step
// that has. The rows already in view move with the window.
void RunSlide(fw::TForm* Form, const core::TSlidePlan& Plan, int32_t Origin) {
    if (!Plan.Animated) {
        Form->SetTop(Origin + Plan.Tops.back());
        return;
    }
    fw::FineTimerResolution resolution;
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    for (size_t step = 0; step < Plan.Tops.size(); ++step) {
        const int32_t from = Form->Top() - Origin;
        Form->SetTop(Origin + Plan.Tops[step]);
        const core::TRowSpan uncovered = core::RowsBroughtIntoView(from, Plan.Tops[step], Form->Height());
        if (uncovered.First < uncovered.End) {
            const RECT rows{0, uncovered.First, Form->Width(), uncovered.End};
            RedrawWindow(Form->Handle(), &rows, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        }
        // A step that still has time paints; its pause is what is left after the paint.
        if (core::PauseAfterStep(step, Plan.PauseMs, MillisecondsSince(start)) > 0) Form->Update();
        Sleep(core::PauseAfterStep(step, Plan.PauseMs, MillisecondsSince(start)));
    }
}

}  // namespace

core::TRevealState TMainFrm::RevealState() const {
    core::TRevealState state;
    // Out of view is one state, wherever no monitor shows the bar.
    state.Top = Top() == hiddenTop_ ? -ClientHeight() : Top() - barMonitor_.Top;
    state.ClientHeight = ClientHeight();
    state.Animated = Animated;
    state.AnimateSpeed = AnimateSpeed;
    state.AutoHide = AutoHide;
    state.AutoHideDelay = AutoHideDelay;
    state.BtnPressed = BtnsPanel->BtnPressed;
    state.ModalShown = ModalShown;
    state.KeyboardHeld = BtnsPanel->KeyboardHeld();
    state.KeepUnderPointer = KeepUnderPointer;
    return state;
}

bool TMainFrm::PointerOnBar() const {
    RECT bar;
    GetWindowRect(Handle(), &bar);
    return PtInRect(&bar, World().ReadCursorPos()) != FALSE;
}

bool TMainFrm::InView() const {
    return Top() == barMonitor_.Top;
}

void TMainFrm::WMShowPanel(fw::TMessage& Message) {
    if (Message.WParam == kShowInPlace) return ShowOn(HomeMonitor());
    // The hook's: the pointer may have gone from the edge while the message was on its way.
    const POINT at = World().ReadCursorPos();
    const std::optional<std::size_t> edge = core::EdgeAt(edges_, at.x, at.y);
    if (!edge) return;
    // The pointer at the edge while the keyboard holds the bar: its departure may end the hold.
    if (BtnsPanel->KeyboardHeld()) pointerUsed_ = true;
    ArriveAt(*edge);
}

void TMainFrm::ArriveAt(std::size_t Edge) {
    const uint32_t delay = core::DelayMs(RevealDelay);
    const bool there = InView() && barMonitor_ == monitors_[edges_[Edge].Monitor];
    if (delay == 0 || there) return RevealAt(Edge);
    // Each arrival starts the wait anew: only a pointer that rests on the edge brings the bar.
    pendingEdge_ = Edge;
    RevealTimer->SetEnabled(false);
    RevealTimer->SetInterval(delay);
    RevealTimer->SetEnabled(true);
}

void TMainFrm::RevealTimerTimer(fw::TObject*) {
    RevealTimer->SetEnabled(false);
    const std::optional<std::size_t> pending = std::exchange(pendingEdge_, std::nullopt);
    if (!pending) return;
    const POINT at = World().ReadCursorPos();
    const std::optional<std::size_t> edge = core::EdgeAt(edges_, at.x, at.y);
    if (edge && edges_[*edge].Monitor == edges_[*pending].Monitor) RevealAt(*edge);
}

void TMainFrm::RevealAt(std::size_t Edge) {
    const core::TScreenRect& monitor = monitors_[edges_[Edge].Monitor];
    if (NotOverFullScreen && FullScreenProgramOn(monitor)) return;
    ShowOn(monitor);
}

void TMainFrm::ShowOn(const core::TScreenRect& Monitor) {
    if (!(barMonitor_ == Monitor)) {
        // In view on another monitor: it leaves there at once; a held bar stays where it is.
        const core::TRevealState state = RevealState();
        if (InView() && (state.BtnPressed || state.ModalShown)) return;
        PlaceOn(Monitor);
    }
    const core::TShowPlan plan = core::PlanShow(RevealState());
    if (!plan.Move) return;
    // Drops are taken from the first time the bar is in view: OLE costs the start nothing.
    BtnsPanel->MakeDropTarget();
    BringWindowToTop(Handle());
    RunSlide(this, plan, barMonitor_.Top);
    if (plan.StartTimer) {
        Timer->SetInterval(plan.TimerInterval);
        Timer->SetEnabled(true);
    }
}

void TMainFrm::WMHidePanel(fw::TMessage& Message) {
    if (Message.WParam == kHideIfPointerAway && PointerOnBar()) return;
    if (BtnsPanel->KeyboardHeld() && pointerUsed_ && !PointerOnBar()) GiveKeyboardBack();
    Timer->SetEnabled(false);
    // The pointer has left before the RevealDelay was over.
    RevealTimer->SetEnabled(false);
    pendingEdge_.reset();
    const core::TSlidePlan plan = core::PlanHide(RevealState());
    if (!plan.Move) return;
    RunSlide(this, plan, barMonitor_.Top);
    // Where another monitor shows the place above the bar's, it waits where none does.
    SetTop(hiddenTop_);
}

void TMainFrm::TimerTimer(fw::TObject*) {
    const core::TAutoHideTick tick = core::PlanAutoHideTick(RevealState(), PointerOnBar());
    if (!tick.Hide) {
        Timer->SetInterval(tick.RecheckMs);
        return;
    }
    SendMessageW(Handle(), WM_HIDEPANEL, 0, 0);
}

void TMainFrm::ApplicationEvents1Activate(fw::TObject*) {
    // No taskbar button, also when the close after a failed installation raises an error.
    fw::ScopeExit hide([] { ShowWindow(fw::Application->Handle(), SW_HIDE); });
    if (!hookInstalled_) {
        hookInstalled_ = true;
        if (!World().InstallHook(Handle(), ClientHeight())) {
            fw::ShowMessage(kHookFailed);
            Close();
        }
    }
}
