// Reveal, hide and auto-hide of the bar at the top screen edge.
#include "panel/Main.h"
#include "world/OutsideWorld.h"
#include "core/Reveal.h"
#include "framework/Dialogs.h"
#include "framework/ScopeExit.h"
#include "framework/TimerResolution.h"

namespace {

const wchar_t kHookFailed[] = L"Ошибка при регистрации перехватчика событий. Программа прервана.";

double MillisecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Each position is shown at once and followed by its pause; the pauses absorb the cost of the
// moves and paints, so the slide lasts (positions x AnimateSpeed) ms as the settings say. The rows
// that a step brings into view are not yet invalid when the step ends (Wine reports the exposure
// only once the loop is left), so each step invalidates them itself, in the children too, and
// paints what is invalid while the slide is on time: at the fastest speeds a step has no time
// for a paint, and the rows wait for the next step that has. The rows already in view move with
// the window.
void RunSlide(fw::TForm* Form, const core::TSlidePlan& Plan) {
    if (!Plan.Animated) {
        Form->SetTop(Plan.Tops.back());
        return;
    }
    fw::FineTimerResolution resolution;
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    for (size_t step = 0; step < Plan.Tops.size(); ++step) {
        const int32_t from = Form->Top();
        Form->SetTop(Plan.Tops[step]);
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
    state.Top = Top();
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

void TMainFrm::WMShowPanel(fw::TMessage&) {
    // The pointer at the edge while the keyboard holds the bar: its departure may end the hold.
    if (BtnsPanel->KeyboardHeld()) pointerUsed_ = true;
    const core::TShowPlan plan = core::PlanShow(RevealState());
    if (!plan.Move) return;
    // Drops are taken from the first time the bar is in view: OLE costs the start nothing.
    BtnsPanel->MakeDropTarget();
    BringWindowToTop(Handle());
    RunSlide(this, plan);
    if (plan.StartTimer) {
        Timer->SetInterval(plan.TimerInterval);
        Timer->SetEnabled(true);
    }
}

void TMainFrm::WMHidePanel(fw::TMessage&) {
    if (BtnsPanel->KeyboardHeld() && pointerUsed_ && !PointerOnBar()) GiveKeyboardBack();
    Timer->SetEnabled(false);
    const core::TSlidePlan plan = core::PlanHide(RevealState());
    if (plan.Move) RunSlide(this, plan);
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
