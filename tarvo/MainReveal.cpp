// Reveal, hide and auto-hide of the bar at the top screen edge.
#include "Main.h"
#include "core/Reveal.h"
#include "framework/TimerResolution.h"

namespace {

const wchar_t kHookFailed[] = L"Ошибка при регистрации перехватчика событий. Программа прервана.";

void RunSlide(fw::TForm* Form, const core::TSlidePlan& Plan) {
    if (!Plan.Animated) {
        Form->SetTop(Plan.Tops.back());
        return;
    }
    fw::FineTimerResolution resolution;
    for (int32_t top : Plan.Tops) {
        Form->SetTop(top);
        Form->Update();
        Sleep(Plan.PauseMs);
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
    state.BtnPressed = BtnPressed;
    state.ModalShown = ModalShown;
    return state;
}

void TMainFrm::WMShowPanel(fw::TMessage&) {
    const core::TShowPlan plan = core::PlanShow(RevealState());
    if (!plan.Move) return;
    BringWindowToTop(Handle());
    RunSlide(this, plan);
    if (plan.StartTimer) {
        Timer->SetInterval(plan.TimerInterval);
        Timer->SetEnabled(true);
    }
}

void TMainFrm::WMHidePanel(fw::TMessage&) {
    Timer->SetEnabled(false);
    const core::TSlidePlan plan = core::PlanHide(RevealState());
    if (plan.Move) RunSlide(this, plan);
}

void TMainFrm::TimerTimer(fw::TObject*) {
    SendMessageW(Handle(), WM_HIDEPANEL, 0, 0);
}

void TMainFrm::ApplicationEvents1Activate(fw::TObject*) {
    if (!hookInstalled_) {
        hookInstalled_ = true;
        if (!InstallHook(Handle(), ClientHeight())) {
            fw::ShowMessage(kHookFailed);
            Close();
        }
    }
    ShowWindow(fw::Application->Handle(), SW_HIDE);
}
