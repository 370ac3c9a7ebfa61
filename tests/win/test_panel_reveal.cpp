/*
 * Sends the panel its show and hide messages and checks the path of its top edge, the auto-hide
 * timer, the installation of the hook and the settings command. The bar rests at -31, its own
 * height above the screen, and is in view at 0. A recorder on the window collects the positions of
 * the top edge, so a case can compare a whole slide and not just where it ended. The cases that
 * wait for the auto-hide also steer the fixture's pointer, since a pointer on the bar can hold it
 * back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FormFixture.h"
#include "PanelFixture.h"
#include "dialogs/Params.h"
#include "WinTestSupport.h"

namespace {

// Both ends are included and the direction follows from them: Range(-1, -31) gives 31 falling
// values, and equal ends give one.
std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    const int step = from <= to ? 1 : -1;
    for (int v = from; v != to + step; v += step) r.push_back(v);
    return r;
}

using RevealTest = PanelTest;

// A slide's first position is where the bar already rests, so the window sees no move there;
// its pause is counted in the slide's duration.

TEST_F(RevealTest, ShowSlidesInPixelByPixelWithAPauseAfterEachThenStartsTheTimer) {
    // Attached before the message, because the slide runs to its end inside Send.
    wintest::TopEdgeRecorder recorder(form->Handle());
    const DWORD start = GetTickCount();
    Send(WM_SHOWPANEL);
    const DWORD elapsed = GetTickCount() - start;
    EXPECT_EQ(recorder.Tops(), Range(-30, 0));
    // 32 positions, the resting one included, with 8 ms each make 256 ms; nine tenths of that,
    // 230, allows for inexact pauses.
    EXPECT_GE(elapsed, 32u * 8u * 9u / 10u);
    EXPECT_TRUE(form->Timer->Running());
    EXPECT_EQ(form->Timer->Interval(), 2000u);
}

TEST_F(RevealTest, ShowInViewNeitherMovesNorRestartsTheTimer) {
    form->Animated = false;
    Send(WM_SHOWPANEL);
    form->Timer->SetInterval(1234);  // a restart would set the delay again
    wintest::TopEdgeRecorder recorder(form->Handle());
    Send(WM_SHOWPANEL);
    EXPECT_TRUE(recorder.Tops().empty());
    EXPECT_EQ(form->Timer->Interval(), 1234u);
}

TEST_F(RevealTest, HideSlidesOutPixelByPixelAndStopsTheTimer) {
    Send(WM_SHOWPANEL);
    wintest::TopEdgeRecorder recorder(form->Handle());
    Send(WM_HIDEPANEL);
    EXPECT_EQ(recorder.Tops(), Range(-1, -31));
    EXPECT_FALSE(form->Timer->Enabled());
    // Emptied so that the second hide is judged alone: the bar is already out and must not move.
    recorder.Clear();
    Send(WM_HIDEPANEL);
    EXPECT_TRUE(recorder.Tops().empty());
}

TEST_F(RevealTest, WithoutAnimationEachMessageIsOneJump) {
    form->Animated = false;
    form->AnimateSpeed = 500;  // would make a slide take 16 s
    wintest::TopEdgeRecorder recorder(form->Handle());
    const DWORD start = GetTickCount();
    Send(WM_SHOWPANEL);
    Send(WM_HIDEPANEL);
    EXPECT_LT(GetTickCount() - start, 2000u);
    EXPECT_EQ(recorder.Tops(), (std::vector<int>{0, -31}));
}

TEST_F(RevealTest, AHeldButtonOrTheOpenDialogKeepsTheBarUntilTheNextHide) {
    // Both flags go through the same steps. The last hide of a pass leaves the bar out of view,
    // which the next pass needs for its show.
    for (bool* flag : {&form->BtnsPanel->BtnPressed, &form->ModalShown}) {
        form->Animated = false;
        Send(WM_SHOWPANEL);
        *flag = true;
        Send(WM_HIDEPANEL);
        EXPECT_EQ(form->Top(), 0);
        // The refused hide also stops the timer, so nothing tries again by itself and it takes
        // another hide message to send the bar away.
        EXPECT_FALSE(form->Timer->Enabled());
        *flag = false;
        wintest::PumpMessages(50);
        EXPECT_EQ(form->Top(), 0) << "clearing the flag alone does not hide";
        Send(WM_HIDEPANEL);
        EXPECT_EQ(form->Top(), -31);
    }
}

TEST_F(RevealTest, TheAutoHideDelayHidesTheBarByItself) {
    form->Animated = false;
    form->AutoHideDelay = 300;
    const DWORD start = GetTickCount();
    // The pointer is on row 0 for the show, then moves below the 31-pixel bar so that it does not
    // hold back the hide.
    pointer = POINT{400, 0};
    Send(WM_SHOWPANEL);
    pointer = POINT{400, 300};  // off the bar
    ASSERT_TRUE(Pump([&] { return form->Top() == -31; }, 5000));
    // A tenth less than the delay, since the timer and the tick count are both coarse.
    EXPECT_GE(GetTickCount() - start, 270u);
    EXPECT_FALSE(form->Timer->Enabled());
}

// With KeepUnderPointer the delay's hide waits while the pointer is on the bar and comes once
// the pointer is off it; without, it comes at the delay wherever the pointer is.
TEST_F(RevealTest, TheAutoHideWaitsForThePointerOnTheBarUnlessKeepUnderPointerIsOff) {
    form->Animated = false;
    form->AutoHideDelay = 300;
    ASSERT_TRUE(form->KeepUnderPointer) << "the default";
    pointer = POINT{400, 0};
    Send(WM_SHOWPANEL);
    pointer = POINT{400, 10};
    // Four times the delay passes, so the hide would have come if the pointer did not prevent it.
    EXPECT_FALSE(Pump([&] { return form->Top() != 0; }, 1200)) << "the pointer on the bar keeps it in view";
    EXPECT_TRUE(form->Timer->Running());
    pointer = POINT{400, 300};
    const DWORD off = GetTickCount();
    ASSERT_TRUE(Pump([&] { return form->Top() == -31; }, 2000));
    // Less than a whole delay: leaving the bar does not start the 300 ms afresh.
    EXPECT_LT(GetTickCount() - off, 300u) << "it goes soon after the pointer is off it";
    EXPECT_FALSE(form->Timer->Enabled());

    form->KeepUnderPointer = false;
    pointer = POINT{400, 0};
    const DWORD start = GetTickCount();
    Send(WM_SHOWPANEL);
    pointer = POINT{400, 10};
    ASSERT_TRUE(Pump([&] { return form->Top() == -31; }, 2000)) << "it goes with the pointer on it";
    EXPECT_GE(GetTickCount() - start, 270u);
}

TEST_F(RevealTest, TheTimerStaysIdleWithAutoHideOffOrADelayOfZero) {
    struct {
        bool autoHide;
        int delay;
    } cases[] = {{false, 2000}, {true, 0}, {true, -100}};
    for (const auto& c : cases) {
        form->Animated = false;
        form->AutoHide = c.autoHide;
        form->AutoHideDelay = c.delay;
        Send(WM_SHOWPANEL);
        EXPECT_FALSE(form->Timer->Running()) << c.autoHide << " " << c.delay;
        // Takes the bar out again, because a show that finds it in view does not touch the timer
        // and the next case would prove nothing.
        Send(WM_HIDEPANEL);
    }
}

TEST_F(RevealTest, TheFirstActivationInstallsTheHookOnceAndEveryOneHidesTheTaskbarButton) {
    form->Show();
    ASSERT_TRUE(Pump([&] { return !hookCalls.empty(); }, 5000));
    EXPECT_EQ(hookCalls[0].Wnd, form->Handle());
    EXPECT_EQ(hookCalls[0].Height, 31);
    EXPECT_FALSE(IsWindowVisible(app.Handle()));

    ShowWindow(app.Handle(), SW_SHOWNA);
    // Going inactive and active again makes a second activation. It has to hide the application's
    // window once more but must not install the hook again.
    app.ActivateApp(false);
    app.ActivateApp(true);
    ASSERT_TRUE(Pump([&] { return !IsWindowVisible(app.Handle()); }, 5000));
    EXPECT_EQ(hookCalls.size(), 1u);
}

TEST_F(RevealTest, AFailedHookInstallationIsReportedAndEndsTheProgramWithItsSettingsSaved) {
    // Set before Show, because the first activation already asks for the hook.
    hookResult = false;
    wintest::MessageBoxWatcher boxes;
    form->Show();
    ASSERT_TRUE(Pump([&] { return app.Terminated(); }, 10000));
    const auto seen = boxes.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Caption, L"Lumio Panel");
    EXPECT_EQ(seen[0].Text, L"Ошибка при регистрации перехватчика событий. Программа прервана.");
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, store::kSettingsKey, 0,
                            KEY_READ, &key),
              ERROR_SUCCESS);
    if (key) RegCloseKey(key);
}

TEST_F(RevealTest, TheSettingsCommandBringsTheBarInAndSendsItAwayAfterwards) {
    wintest::TopEdgeRecorder recorder(form->Handle());
    // Neither the place in view nor the one at rest, so the check fails if the step never ran.
    int topWithTheDialogOpen = 1;
    // N1Click returns only when the dialog is closed, so the steps are set up beforehand and run
    // inside its modal loop. The first waits until the dialog is modal, as ParamsFrm is null
    // before.
    Stepper steps({Until([] { return ParamsFrm && ParamsFrm->Modal(); }), Do([&] {
                       topWithTheDialogOpen = form->Top();
                       ParamsFrm->SetModalResult(fw::mrCancel);
                   })});
    form->N1Click(nullptr);
    EXPECT_EQ(topWithTheDialogOpen, 0);
    std::vector<int> expected = Range(-30, 0);
    const std::vector<int> out = Range(-1, -31);
    expected.insert(expected.end(), out.begin(), out.end());
    EXPECT_EQ(recorder.Tops(), expected);
    EXPECT_FALSE(form->ModalShown);
    EXPECT_FALSE(form->Timer->Enabled());
}

}  // namespace
