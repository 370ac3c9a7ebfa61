// The framework's services around the controls: hints, focus events, idle time, waits on
// kernel handles, the popup menu's component and the timer.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FormFixture.h"
#include "framework/AppEvents.h"
#include "framework/Exception.h"
#include "framework/Buttons.h"
#include "framework/Menus.h"
#include "framework/StdCtrls.h"
#include "framework/Timer.h"

namespace {

using EventsTest = FormTest;

std::wstring ClassOf(HWND wnd) {
    wchar_t name[64] = L"";
    GetClassNameW(wnd, name, 64);
    return name;
}

TEST_F(EventsTest, AHintShowsAfterTheHintPauseAndOnlyWhileTheFormsShowHintIsOn) {
    // The pause is long enough to look twice: after a third of it, about 233 ms, nothing may show,
    // and then up to 2100 ms are allowed for the hint. With ShowHint off that whole wait runs out,
    // and that is the proof that none comes.
    constexpr UINT kPause = 700;
    app.SetHintPause(kPause);
    for (bool showHint : {true, false}) {
        SCOPED_TRACE(showHint ? "ShowHint on" : "ShowHint off");
        fw::TForm* form = NewForm();
        form->SetShowHint(showHint);
        auto* button = new fw::TBitBtn(form, {.At = {form, {20, 20, 120, 30}}, .Caption = L"Кнопка"});
        button->SetHint(L"Ярлык\r\nего описание");
        form->Show();
        // Parks the pointer in the corner of the screen first, so that the later move on to the
        // button is a real entry and starts the pause then.
        EXPECT_TRUE(wintest::PointerTo({0, GetSystemMetrics(SM_CYSCREEN) - 1}));
        PumpFor(100);

        HWND tip = form->HintHandle();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(ClassOf(tip), TOOLTIPS_CLASSW);
        EXPECT_EQ(GetWindow(tip, GW_OWNER), form->Handle());
        const DWORD start = GetTickCount();
        EXPECT_TRUE(wintest::PointerTo(CentreOf(button->Handle())));
        PumpFor(kPause / 3);
        EXPECT_FALSE(IsWindowVisible(tip)) << "not before the pause";
        const bool shown = Pump([&] { return IsWindowVisible(tip) != FALSE; }, kPause * 3);
        EXPECT_EQ(shown, showHint);
        if (shown) {
            // The 50 ms of slack allow for the coarse steps in which GetTickCount advances.
            EXPECT_GE(GetTickCount() - start, kPause - 50);
            // Two lines of the tooltip's font.
            HDC dc = GetDC(tip);
            HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(tip, WM_GETFONT, 0, 0)));
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            SelectObject(dc, old);
            ReleaseDC(tip, dc);
            RECT r;
            GetClientRect(tip, &r);
            // The hint contains a line break, so a window lower than two lines would mean that it
            // was drawn as one.
            EXPECT_GE(r.bottom - r.top, 2 * metrics.tmHeight);
        }
        delete form;
    }
}

// The tooltip takes its pause as 16 bits: a longer one waits the longest it can, not the rest of
// a division by 65,536. Forms made after the change take it too.
TEST_F(EventsTest, AHintPauseBeyondWhatTheTooltipHoldsIsItsLongestNotAWrappedOne) {
    const auto formWithAHint = [this] {
        fw::TForm* form = NewForm();
        auto* button = new fw::TBitBtn(form, {.At = {form, {20, 20, 120, 30}}});
        button->SetHint(L"Ярлык");
        return form;
    };
    const auto initialDelay = [](fw::TForm* form) {
        return SendMessageW(form->HintHandle(), TTM_GETDELAYTIME, TTDT_INITIAL, 0);
    };
    fw::TForm* form = formWithAHint();
    // Cut to 16 bits, 70000 would turn into 4464 and 65536 into 0, that is, no pause at all. The
    // application still reports the pause it was given; only the value handed to the tooltip is
    // limited.
    const struct {
        UINT pause;
        LRESULT initial;
    } cases[] = {{70000, 65535}, {65536, 65535}, {65535, 65535}, {UINT_MAX, 65535}, {700, 700}, {0, 0}};
    for (const auto& c : cases) {
        app.SetHintPause(c.pause);
        EXPECT_EQ(app.HintPause(), c.pause);
        EXPECT_EQ(initialDelay(form), c.initial) << c.pause;
        // Covers the second path. The first form was there before the change and has to be
        // updated, while this one has to pick up the current pause as it is made.
        fw::TForm* later = formWithAHint();
        EXPECT_EQ(initialDelay(later), c.initial) << c.pause << ", a form made afterwards";
        delete later;
    }
}

TEST_F(EventsTest, OnExitRunsWhenTheFocusMovesToAnotherControlOfTheSameForm) {
    fw::TForm* form = NewForm();
    fw::TForm* other = NewForm();
    std::vector<std::wstring> events;
    // The events are noted by name in one shared list, so their order across both forms can be
    // checked. The name is captured as a pointer, which is enough because the callers pass string
    // literals.
    const auto edit = [&](fw::TForm* on, const wchar_t* name, int top) {
        auto* e = new fw::TEdit(on, {.At = {on, {10, top, 100, 21}}});
        e->OnEnter = [&events, name](fw::TObject*) { events.push_back(std::wstring(L"enter ") + name); };
        e->OnExit = [&events, name](fw::TObject*) { events.push_back(std::wstring(L"exit ") + name); };
        return e;
    };
    fw::TEdit* first = edit(form, L"first", 10);
    fw::TEdit* second = edit(form, L"second", 40);
    fw::TEdit* elsewhere = edit(other, L"elsewhere", 10);
    form->Show();
    other->Show();

    first->SetFocus();
    second->SetFocus();
    elsewhere->SetFocus();
    PumpFor(50);
    // There is no "exit second": moving to a control of another form is not leaving the control
    // within its own form. That is why `second` gets the focus back when its form is activated
    // again.
    EXPECT_EQ(events, (std::vector<std::wstring>{L"enter first", L"exit first", L"enter second", L"enter elsewhere"}));

    events.clear();
    SetActiveWindow(form->Handle());
    PumpFor(50);
    EXPECT_TRUE(second->Focused()) << "the control that had the focus has it back";
}

TEST_F(EventsTest, OnIdleRunsWhenTheQueueRunsEmptyInAModalLoopUntilItsComponentGoes) {
    fw::TForm* dialog = NewForm();
    auto* events = new fw::TApplicationEvents(dialog);
    int idles = 0;
    events->OnIdle = [&](fw::TObject* sender, bool& done) {
        EXPECT_EQ(sender, &app);
        EXPECT_TRUE(done);
        ++idles;
    };
    // The steps are set up before ShowModal, which does not return until the dialog closes. The
    // closing step waits for the first idle call, so the loop ends only after the handler has run.
    Stepper steps({Until([&] { return idles > 0; }), Do([&] { dialog->Close(); })}, dialog);
    EXPECT_EQ(dialog->ShowModal(), fw::mrCancel);
    EXPECT_GT(idles, 0);
    // Freeing the component has to remove it from the application's listeners. Calling Idle by
    // hand then shows that its handler is no longer reached.
    delete events;
    idles = 0;
    app.Idle();
    EXPECT_EQ(idles, 0);
}

DWORD WINAPI SignalAfterAPause(void* Event) {
    // The pause gives the main thread time to get into its wait, so that the signal arrives during
    // it and not before.
    Sleep(50);
    return SetEvent(static_cast<HANDLE>(Event));
}

// A handle signalled by another thread runs its action on the application's thread, from its
// wait as from ProcessMessages, once per asking; one no longer asked for runs nothing.
TEST_F(EventsTest, AnAwaitedHandleRunsItsActionOnTheApplicationsThreadOncePerAsking) {
    const HANDLE signal = CreateEventW(nullptr, TRUE, FALSE, nullptr);  // stays signalled
    ASSERT_NE(signal, nullptr);
    std::vector<DWORD> ranOn;
    const auto note = [&](fw::TObject*) { ranOn.push_back(GetCurrentThreadId()); };
    app.WaitFor(signal, note);
    app.ProcessMessages();
    EXPECT_TRUE(ranOn.empty()) << "not signalled yet";

    const HANDLE setter = CreateThread(nullptr, 0, SignalAfterAPause, signal, 0, nullptr);
    ASSERT_NE(setter, nullptr);
    app.WaitForWork(5000);
    // The thread must have finished with the event before the test ends and closes it.
    WaitForSingleObject(setter, INFINITE);
    CloseHandle(setter);
    ASSERT_EQ(ranOn, std::vector<DWORD>{GetCurrentThreadId()}) << "the wait runs it, on this thread";
    app.ProcessMessages();
    EXPECT_EQ(ranOn.size(), 1u) << "once per asking, though the handle stays signalled";

    // The event is still signalled, so this action would run at the next ProcessMessages if
    // StopWaitingFor did not withdraw it.
    app.WaitFor(signal, note);
    app.StopWaitingFor(signal);
    app.ProcessMessages();
    EXPECT_EQ(ranOn.size(), 1u) << "no longer asked for";

    // The action asks again for itself, which it can do because it is captured by reference and
    // lives until the test ends. The count goes from 1 to 2, which asks again, then to 3, which
    // does not, so the third ProcessMessages adds nothing.
    fw::TNotifyEvent again = [&](fw::TObject* Sender) {
        note(Sender);
        if (ranOn.size() < 3) app.WaitFor(signal, again);
    };
    app.WaitFor(signal, again);
    app.ProcessMessages();
    app.ProcessMessages();
    app.ProcessMessages();
    EXPECT_EQ(ranOn.size(), 3u) << "an action that asks again runs again";
    CloseHandle(signal);
}

// A handler may free another listener, of either event, while the application runs them: the
// freed one is not run, the others are, and a listener made meanwhile waits for the next round.
TEST_F(EventsTest, AnIdleOrActivationHandlerMayFreeAnotherListener) {
    for (const bool idle : {true, false}) {
        SCOPED_TRACE(idle ? "idle" : "activation");
        std::vector<std::string> ran;
        fw::TApplicationEvents* freed = nullptr;
        fw::TApplicationEvents* made = nullptr;
        const auto listener = [&](const char* name, std::function<void()> also = {}) {
            auto* events = new fw::TApplicationEvents(&app);
            const auto run = [&ran, name, also] {
                ran.push_back(name);
                if (also) also();
            };
            if (idle)
                events->OnIdle = [run](fw::TObject*, bool&) { run(); };
            else
                events->OnActivate = [run](fw::TObject*) { run(); };
            return events;
        };
        // The first listener frees one that is still to come in the same round, and makes another.
        // `exchange` leaves null behind, so in the second round the delete does nothing, and
        // `made` is created only once. It joins at the end, hence "first", "last", "made".
        fw::TApplicationEvents* first = listener("first", [&] {
            delete std::exchange(freed, nullptr);
            if (!made) made = listener("made");
        });
        freed = listener("freed");
        fw::TApplicationEvents* last = listener("last");
        const auto round = [&] {
            if (idle) {
                app.Idle();
                return;
            }
            // Deactivates first, so that the activation is a change. Only the activation writes to
            // the log.
            app.ActivateApp(false);
            app.ActivateApp(true);
            PumpFor(50);
        };
        round();
        EXPECT_EQ(ran, (std::vector<std::string>{"first", "last"}));
        ran.clear();
        round();
        EXPECT_EQ(ran, (std::vector<std::string>{"first", "last", "made"}));
        delete first;
        delete last;
        delete made;
    }
}

TEST_F(EventsTest, APopupMenuKnowsTheControlItWasOpenedOverUntilThatControlGoes) {
    fw::TForm* form = NewForm();
    auto* menu = new fw::TPopupMenu(form);
    menu->Add(new fw::TMenuItem(form, L"Выход"));
    form->SetPopupMenu(menu);
    auto* label = new fw::TStaticText(form, {.At = {form, {20, 20, 120, 20}}, .Caption = L"Надпись"});
    form->Show();
    fw::TComponent* openedOver = nullptr;
    menu->OnPopup = [&](fw::TObject*) { openedOver = menu->PopupComponent(); };
    const auto menuShown = [] {
        HWND m = FindWindowW(L"#32768", nullptr);
        return m && IsWindowVisible(m);
    };
    // An open menu runs its own message loop, so the steps that wait for it and end it are
    // arranged beforehand. The class name #32768 is the one Windows gives its menu windows.
    Stepper steps({Do([&] { ClickAt(CentreOf(label->Handle()), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); }),
                   Until(menuShown), Do([] { EndMenu(); })});
    ASSERT_TRUE(Pump([&] { return steps.Done() && !menuShown(); }, 5000));
    EXPECT_EQ(openedOver, label);
    EXPECT_EQ(menu->PopupComponent(), label);
    delete label;
    EXPECT_EQ(menu->PopupComponent(), nullptr);

    // A component named later is not cleared by the going of an earlier one.
    auto* a = new fw::TBitBtn(form, {});
    auto* b = new fw::TBitBtn(form, {});
    menu->SetPopupComponent(a);
    menu->SetPopupComponent(b);
    // The menu has moved on to `b`, so the end of `a` must not clear it. The end of `b` must, or
    // the menu would keep a pointer to a freed control.
    delete a;
    EXPECT_EQ(menu->PopupComponent(), b);
    delete b;
    EXPECT_EQ(menu->PopupComponent(), nullptr);

    delete menu;
    EXPECT_EQ(form->GetPopupMenu(), nullptr) << "the form forgets a menu that goes";
}

TEST_F(EventsTest, NoTimerHandlerRunsForATickTakenBeforeTheTimerWasStoppedOrRestarted) {
    // `ticksAtDispatch` counts the handler calls for one tick that was taken from the queue before
    // the change, `ticksLater` tells whether new ticks follow. A restarted timer has to ignore the
    // old tick and still deliver later ones. Interval 0 acts like stopping.
    const struct {
        const char* what;
        std::function<void(fw::TTimer&)> change;
        int ticksAtDispatch;
        bool ticksLater;
    } cases[] = {
        {"left running", [](fw::TTimer&) {}, 1, true},
        {"stopped", [](fw::TTimer& t) { t.SetEnabled(false); }, 0, false},
        {"restarted with another interval", [](fw::TTimer& t) { t.SetInterval(20); }, 0, true},
        {"stopped and started again", [](fw::TTimer& t) { t.SetEnabled(false), t.SetEnabled(true); }, 0, true},
        {"interval 0", [](fw::TTimer& t) { t.SetInterval(0); }, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* timer = new fw::TTimer(&app);
        timer->SetInterval(10);
        int ticks = 0;
        timer->OnTimer = [&](fw::TObject*) { ++ticks; };
        MSG tick{};
        const DWORD start = GetTickCount();
        // Takes a WM_TIMER out of the queue without dispatching it, so that the timer can be
        // changed while the tick is in hand. If none comes within two seconds the message stays
        // zero and the assertion below fails.
        while (!PeekMessageW(&tick, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE) && GetTickCount() - start < 2000)
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_TIMER);
        ASSERT_EQ(tick.message, static_cast<UINT>(WM_TIMER));
        c.change(*timer);
        DispatchMessageW(&tick);
        EXPECT_EQ(ticks, c.ticksAtDispatch);
        ticks = 0;
        // At intervals of 10 or 20 ms, 250 ms leave room for many ticks, so a count of zero means
        // that the timer is not running.
        PumpFor(250);
        EXPECT_EQ(ticks > 0, c.ticksLater);
        delete timer;
    }
}

TEST_F(EventsTest, ASecondHandlerForTheSameMessageIsRefusedAndTheFirstKeepsWorking) {
    fw::TForm* form = NewForm();
    constexpr UINT kMessage = WM_APP + 40;
    int first = 0, second = 0;
    form->OnMessage(kMessage, [&](fw::TMessage&) { ++first; });
    // A second handler is refused with an exception; it neither replaces the first nor joins it.
    // The message sent afterwards must therefore reach the first handler once and the second not
    // at all.
    EXPECT_THROW(form->OnMessage(kMessage, [&](fw::TMessage&) { ++second; }), fw::Exception);
    SendMessageW(form->Handle(), kMessage, 0, 0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

}  // namespace
