// Clicks on real panel buttons, with the shell call, the clock and the pointer position
// replaced: what is launched, when, and what the menu offers over a button.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "WinTestSupport.h"
#include "core/LongPath.h"
#include "core/Separator.h"

namespace {

// What a test's shell call was asked.
struct Request {
    DWORD size;
    ULONG mask;
    std::wstring verb;  // "" for none
    std::wstring file;
    std::wstring parameters;
    int show;
};

// Closes the open menu from a timer that runs inside the menu's own loop.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR Id, DWORD) {
    // A timer set without a window keeps firing until it is killed, so it goes first; left
    // running, it would end a menu that is opened later.
    KillTimer(nullptr, Id);
    EndMenu();
}

// What the menu showed while it was open: the Properties item, and whether a button was held.
TMainFrm* MenuPanel = nullptr;
// Both start at the opposite of what the menu test expects, so a menu that never opened fails the
// test instead of passing unnoticed.
bool PropertiesShown = false, PressedInMenu = true;
void CALLBACK NoteMenuAndClose(HWND, UINT, UINT_PTR Id, DWORD) {
    PropertiesShown = MenuPanel->Propmi->Visible;
    PressedInMenu = MenuPanel->BtnsPanel->BtnPressed;
    // Called directly with this timer's own Id, so the one function both stops the timer and ends
    // the menu. The two values are read before that, while the menu is still open.
    CloseMenu(nullptr, 0, Id, 0);
}

class LaunchTest : public CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        // A and B share one target, so only the path of the shortcut file tells their launches
        // apart.
        WriteShortcut(L"A.lnk", {.Target = L"C:\\windows\\system32\\notepad.exe"});
        WriteShortcut(L"B.lnk", {.Target = L"C:\\windows\\system32\\notepad.exe", .Arguments = L"b.txt"});
        StoreSetting(L"LnkDir", folder);
        // In place before StartPanel, so no launch reaches the real shell. The lambdas read now
        // and pointer at the time of each call, which lets a test move the clock and the pointer
        // by assigning the fields.
        shell.emplace(TOutsideWorld{.RunShellRequest = [this](SHELLEXECUTEINFOW& r) { return RunShell(r); },
                                    .ReadTickCount = [this] { return now; },
                                    .ReadCursorPos = [this] { return pointer; }});
        StartPanel();
        form->Show();
    }

    // The shell call of the panel: noted, answered as shellResults say, taking shellBusyMs.
    BOOL RunShell(SHELLEXECUTEINFOW& r) {
            // Null strings become L"", as a std::wstring cannot be built from a null pointer. A
            // recorded L"" therefore means either null or empty.
            requests.push_back({r.cbSize, r.fMask, r.lpVerb ? r.lpVerb : L"", r.lpFile ? r.lpFile : L"",
                                r.lpParameters ? r.lpParameters : L"", r.nShow});
            // The request is already in the list, hence the - 1: the first call takes result 0.
            // With {false, true} the calls go false, true, false and so on. The empty test also
            // keeps the modulo from dividing by zero.
            const bool ok = shellResults.empty() || shellResults[(requests.size() - 1) % shellResults.size()];
            // ShellExecuteEx reports success in hInstApp as a value above 32, so 42 reads as
            // success and 2 as an error, in step with the BOOL returned.
            r.hInstApp = reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(ok ? 42 : 2));
            if (ok && (r.fMask & SEE_MASK_NOCLOSEPROCESS)) {
                // An event stands in for the process: it is a real kernel handle, so the caller
                // can close it and a test can ask the system whether it did.
                r.hProcess = CreateEventW(nullptr, FALSE, FALSE, nullptr);
                processes.push_back(r.hProcess);
            }
            // The clock moves on a failed call too: two failed attempts of 100 ms starting at
            // 20000 end at 20200.
            now += shellBusyMs;
            return ok ? TRUE : FALSE;
    }

    // Finds the button through its entry's full path and gives nullptr when no button has that
    // shortcut. BuildButtons gives new entries, so look the button up again after a build.
    fw::TSpeedButton* ButtonOf(char Name) const {
        for (fw::TSpeedButton* button : Buttons())
            if (form->BtnsPanel->EntryOf(button)->FileName == In(std::wstring(1, Name) + L".lnk"))
                return button;
        return nullptr;
    }

    // A press and a release on the button as the strip's window receives them.
    void Click(fw::TSpeedButton* Button, UINT Down, UINT Up, WPARAM Held) {
        // The position in the message stays 11 pixels inside the button whatever pointer holds.
        // Where the release counts as landing is decided by ReadCursorPos, so a test steers that
        // through pointer alone.
        const LPARAM at = MAKELPARAM(Button->Left() + 11, Button->Top() + 11);
        SendMessageW(form->BtnsPanel->Handle(), Down, Held, at);
        // Taken between the two messages, the only moment at which the held state can be seen from
        // here.
        pressedBetween = form->BtnsPanel->BtnPressed;
        SendMessageW(form->BtnsPanel->Handle(), Up, 0, at);
        wintest::DispatchPending();  // the click that the release posts
    }

    // Optional because the override needs its lambdas, which SetUp supplies.
    std::optional<TWorldOverride> shell;
    std::vector<Request> requests;
    std::vector<bool> shellResults;  // per call, round and round; empty: every call succeeds
    // Handle values as given out, kept to check afterwards that they are closed; the fixture does
    // not close them itself.
    std::vector<HANDLE> processes;
    // Far enough from the LastClick of 0 in a fresh entry that the 500 ms guard does not swallow
    // the first click.
    uint32_t now = 10000;
    uint32_t shellBusyMs = 0;
    POINT pointer{};
    bool pressedBetween = false;
};

// Points on and around the button's screen rectangle. Left and top belong to the button, right and
// bottom are already outside, as is usual for a RECT.
enum class Where { Middle, TopLeft, RightEdge, BottomEdge, Off };

struct Step {
    char button;   // 'A' or 'B'
    char mouse;    // 'L', 'R' or 'M'
    uint32_t at;   // the tick count of the release
    Where where = Where::Middle;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
    std::string launched;  // the buttons whose shortcut was launched, in order
    uint32_t shellBusyMs = 0;
};

// The guard compares the click's tick count with the entry's LastClick, so each button has its own
// interval. For the dropped click: 10300 is 300 ms after 10000 and is refused, 10500 is 500 ms
// after it and launches; had the refused click been stored, only 200 ms would have passed. Across
// the wrap, 0x50 - 0xFFFFFF00 is 336 in 32-bit unsigned arithmetic and is refused, while 0x100
// gives 512 and launches.
TEST_F(LaunchTest, ClickSequencesLaunchWhatTheRepeatGuardAndThePointerLetThrough) {
    const Sequence sequences[] = {
        {"single click", {{'A', 'L', 10000}}, "A"},
        {"double click within 500 ms", {{'A', 'L', 10000}, {'A', 'L', 10300}}, "A"},
        {"two clicks 500 ms apart", {{'A', 'L', 10000}, {'A', 'L', 10500}}, "AA"},
        {"a dropped click does not extend the interval",
         {{'A', 'L', 10000}, {'A', 'L', 10300}, {'A', 'L', 10500}}, "AA"},
        {"two buttons within 500 ms", {{'A', 'L', 10000}, {'B', 'L', 10100}}, "AB"},
        {"released off the button: nothing, and the interval starts",
         {{'A', 'L', 10000, Where::Off}, {'A', 'L', 10300}, {'A', 'L', 10500}}, "A"},
        {"the right and bottom edges are off the button",
         {{'A', 'L', 10000, Where::RightEdge}, {'B', 'L', 10000, Where::BottomEdge}}, ""},
        {"the top-left corner is on it", {{'A', 'L', 10000, Where::TopLeft}}, "A"},
        {"right and middle releases launch nothing and keep no interval",
         {{'A', 'M', 10000}, {'A', 'R', 10000}, {'A', 'L', 10100}}, "A"},
        {"the tick count wraps past 2^32",
         {{'A', 'L', 0xFFFFFF00u}, {'A', 'L', 0x50}, {'A', 'L', 0x100}}, "AA"},
        {"the interval counts from the end of a busy launch",
         {{'A', 'L', 10000}, {'A', 'L', 10600}, {'A', 'L', 10900}}, "AA", 400},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        form->BuildButtons();  // every entry's LastClick is 0 again
        requests.clear();
        shellBusyMs = s.shellBusyMs;
        std::string launched;
        for (const Step& step : s.steps) {
            fw::TSpeedButton* button = ButtonOf(step.button);
            ASSERT_TRUE(button);
            // Screen coordinates, as pointer takes the place of the cursor position, while Click
            // works in the strip's own coordinates.
            const RECT r = button->ScreenRect();
            switch (step.where) {
            case Where::Middle: pointer = {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; break;
            case Where::TopLeft: pointer = {r.left, r.top}; break;
            // Five pixels down from the top, so that the right edge alone puts the point outside;
            // BottomEdge does the same with the other axis.
            case Where::RightEdge: pointer = {r.right, r.top + 5}; break;
            case Where::BottomEdge: pointer = {r.left + 5, r.bottom}; break;
            case Where::Off: pointer = {r.right + 40, r.bottom + 100}; break;
            }
            // Sets the clock outright, so time added by an earlier step's busy launch does not
            // carry over into this one.
            now = step.at;
            const size_t before = requests.size();
            if (step.mouse == 'L') Click(button, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
            if (step.mouse == 'M') Click(button, WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON);
            if (step.mouse == 'R') {
                // The release opens the menu: it is closed from inside its own loop.
                SetTimer(nullptr, 0, 50, CloseMenu);
                // The timer has to be set before this call, which does not return until the menu
                // is closed.
                Click(button, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);
            }
            EXPECT_TRUE(pressedBetween) << "held from the press";
            EXPECT_FALSE(form->BtnsPanel->BtnPressed) << "let go at the release";
            // Compares counts instead of adding one letter per request, so a click adds its button
            // once at most.
            if (requests.size() > before) launched += step.button;
        }
        EXPECT_EQ(launched, s.launched);
    }
}

// The mouse taken from a pressed button before its release, and the release landing off every
// button: the button is no longer held, and the bar may hide again.
TEST_F(LaunchTest, AButtonThatLosesTheMouseBeforeItsReleaseIsNoLongerHeld) {
    fw::TSpeedButton* button = ButtonOf('A');
    ASSERT_NE(button, nullptr);
    const struct {
        const char* how;
        std::function<void()> take;
    } cases[] = {{"another window takes the mouse", [this] { SetCapture(form->Handle()); }},
                 {"the mouse is let go", [] { ReleaseCapture(); }}};
    for (const auto& c : cases) {
        // Without animation the bar is in its final place when the show or hide message returns,
        // so Top can be checked straight away.
        form->Animated = false;
        SendMessageW(form->Handle(), WM_SHOWPANEL, 0, 0);
        SendMessageW(form->BtnsPanel->Handle(), WM_LBUTTONDOWN, MK_LBUTTON,
                     MAKELPARAM(button->Left() + 11, button->Top() + 11));
        ASSERT_TRUE(form->BtnsPanel->BtnPressed) << c.how;
        c.take();
        // Sent to the form and not to the strip, so the strip never receives the release that
        // would normally let the button go.
        SendMessageW(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        // The first case leaves the capture with the form; giving it back lets the second case
        // start like the first.
        ReleaseCapture();
        EXPECT_FALSE(form->BtnsPanel->BtnPressed) << c.how;
        SendMessageW(form->Handle(), WM_HIDEPANEL, 0, 0);
        // Hidden means moved up by its whole height, just above the top edge. A button still
        // counted as held would keep the bar down.
        EXPECT_EQ(form->Top(), -form->ClientHeight()) << c.how;
    }
    EXPECT_TRUE(requests.empty());
}

TEST_F(LaunchTest, ALaunchAsksTheShellToOpenTheShortcutFileAndClosesTheProcessHandle) {
    fw::TSpeedButton* b = ButtonOf('B');
    const RECT r = b->ScreenRect();
    // The pointer must lie on the button, or the release launches nothing.
    pointer = {r.left + 3, r.top + 3};
    Click(b, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
    ASSERT_EQ(requests.size(), 1u);
    const Request& q = requests[0];
    EXPECT_EQ(q.size, sizeof(SHELLEXECUTEINFOW));
    // Compared as a whole, so an extra flag fails as well. NO_UI keeps the shell from showing its
    // own error box, and NOCLOSEPROCESS returns a process handle that the caller must close.
    EXPECT_EQ(q.mask, static_cast<ULONG>(SEE_MASK_FLAG_NO_UI | SEE_MASK_NOCLOSEPROCESS));
    EXPECT_EQ(q.verb, L"") << "the file's default verb";
    EXPECT_EQ(q.file, In(L"B.lnk")) << "the shortcut itself, not its target";
    EXPECT_EQ(q.show, SW_SHOW);
    ASSERT_EQ(processes.size(), 1u);
    DWORD flags = 0;
    // GetHandleInformation fails on a closed handle. Windows may reuse handle values, so the check
    // comes soon after the launch.
    EXPECT_FALSE(GetHandleInformation(processes[0], &flags)) << "the process handle is closed";
    // shellBusyMs is 0 here, so the clock still shows the time of the click.
    EXPECT_EQ(form->BtnsPanel->EntryOf(b)->LastClick, now);
}

// The first attempt uses the default verb and the second asks for "open" explicitly; only when
// both fail does the panel show its message.
TEST_F(LaunchTest, AFailedLaunchIsRetriedWithOpenAndThenReported) {
    struct Case {
        std::vector<bool> results;
        std::vector<std::wstring> verbs;
        bool message;
    };
    fw::TSpeedButton* a = ButtonOf('A');
    const RECT r = a->ScreenRect();
    pointer = {r.left + 3, r.top + 3};
    for (const Case& c : {Case{{false, true}, {L"", L"open"}, false}, Case{{false, false}, {L"", L"open"}, true}}) {
        form->BuildButtons();
        a = ButtonOf('A');
        // Also restarts shellResults, since RunShell derives its index from the number of
        // requests.
        requests.clear();
        shellResults = c.results;
        shellBusyMs = 100;
        now = 20000;
        // Has to exist before the click, because a message box would hold up the click until it is
        // closed.
        wintest::MessageBoxWatcher boxes;
        Click(a, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
        std::vector<std::wstring> verbs;
        for (const Request& q : requests) {
            verbs.push_back(q.verb);
            EXPECT_EQ(q.file, In(L"A.lnk"));
            EXPECT_EQ(q.mask, static_cast<ULONG>(SEE_MASK_FLAG_NO_UI | SEE_MASK_NOCLOSEPROCESS));
        }
        EXPECT_EQ(verbs, c.verbs);
        const auto seen = boxes.Seen();
        ASSERT_EQ(seen.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(seen[0].Text, L"Не удалось запустить " + In(L"A.lnk") + L".");
            EXPECT_EQ(seen[0].Caption, L"Lumio Panel");
        }
        // 20000 plus two attempts of 100 ms, the same whether the second one succeeded or not.
        EXPECT_EQ(form->BtnsPanel->EntryOf(a)->LastClick, 20200u) << "set after the attempts";
    }
}

TEST_F(LaunchTest, PropertiesIsOfferedOverAButtonOnlyAndAsksForTheShortcutsProperties) {
    fw::TSpeedButton* b = ButtonOf('B');
    struct Over {
        fw::TComponent* component;
        bool visible;
    };
    // The expected visibility switches on, off, on and off again, so an item left as the previous
    // popup set it is caught.
    for (const Over& o : {Over{b, true}, Over{form->StaticText1, false}, Over{form->BtnsPanel, false},
                          Over{form->Panel1, false}, Over{ButtonOf('A'), true}, Over{form, false}}) {
        // Choosing the component and calling the popup handler prepares the items without a menu
        // loop, so no timer is needed here.
        form->PopupMenu->SetPopupComponent(o.component);
        form->PopupMenuPopup(form->PopupMenu);
        EXPECT_EQ(form->Propmi->Visible, o.visible);
        EXPECT_EQ(form->FileLocationmi->Visible, o.visible) << "the shortcuts have targets";
        EXPECT_EQ(form->DeleteLnkmi->Visible, o.visible);
        EXPECT_TRUE(form->OpenLnkDirmi->Visible) << "a folder is chosen";
    }
    form->LnkDir.clear();
    form->PopupMenuPopup(form->PopupMenu);
    EXPECT_FALSE(form->OpenLnkDirmi->Visible) << "no folder chosen";
    form->LnkDir = folder;
    form->PopupMenu->SetPopupComponent(b);
    form->Propmi->Click();
    // Exactly one request also shows that preparing the menu seven times asked the shell for
    // nothing.
    ASSERT_EQ(requests.size(), 1u);
    // "properties" is a verb of the shell's context menu, which INVOKEIDLIST makes reachable. No
    // process handle is requested, so there is none to close.
    EXPECT_EQ(requests[0].mask, static_cast<ULONG>(SEE_MASK_FLAG_NO_UI | SEE_MASK_INVOKEIDLIST));
    EXPECT_EQ(requests[0].verb, L"properties");
    EXPECT_EQ(requests[0].file, In(L"B.lnk"));
    EXPECT_EQ(requests[0].show, SW_SHOW);
    form->PopupMenu->SetPopupComponent(form->BtnsPanel);
    form->Propmi->Click();
    EXPECT_EQ(requests.size(), 1u) << "nothing over the strip";
}

// "Расположение файла" has Explorer open the target's folder with the target selected;
// "Открыть папку ярлыков" opens the shortcut folder.
TEST_F(LaunchTest, TheMenuOpensTheTargetsFolderAndTheShortcutFolder) {
    fw::TSpeedButton* b = ButtonOf('B');
    const std::wstring target = form->BtnsPanel->EntryOf(b)->Target;
    form->PopupMenu->SetPopupComponent(b);
    form->FileLocationmi->Click();
    // The folder command works from the panel's LnkDir, so it needs no button under the menu.
    form->PopupMenu->SetPopupComponent(form->StaticText1);
    form->OpenLnkDirmi->Click();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].verb, L"open");
    EXPECT_EQ(requests[0].file, L"explorer.exe");
    // The quotes keep a path with spaces together as one argument for Explorer.
    EXPECT_EQ(requests[0].parameters, L"/select,\"" + target + L"\"");
    EXPECT_EQ(requests[1].verb, L"open");
    EXPECT_EQ(requests[1].file, folder);
    EXPECT_EQ(requests[1].parameters, L"");
    DWORD flags = 0;
    for (HANDLE process : processes) EXPECT_FALSE(GetHandleInformation(process, &flags)) << "closed";
}

// "Удалить ярлык": after a Yes the shortcut goes to the Recycle Bin, its button goes and the
// stored order loses exactly its entry; a No or a shortcut that the Recycle Bin did not take
// changes nothing (the latter says so).
TEST_F(LaunchTest, DeletingAShortcutRecyclesItAndTakesOnlyItsEntryOut) {
    WriteShortcut(L"C.lnk", {.Target = L"C:\\windows\\system32\\regedit.exe"});
    // A and B are stored with the same target, so a removal that took out more than C's entry, or
    // treated equal targets as one, would show in the order.
    StoreOrder({{L"1", L"C:\\windows\\system32\\regedit.exe"}, {L"2", core::kSeparatorMarker},
                {L"3", L"C:\\windows\\system32\\notepad.exe"}, {L"4", L"C:\\windows\\system32\\notepad.exe"}});
    // C was written after the panel started; this build puts it on the bar before the stored order
    // is read.
    form->BuildButtons();
    const std::vector<std::wstring> before = StoredOrder();
    struct Case {
        const char* name;
        bool yes, recycled;
        // A, B and C make three; the separator has an entry in the order but no button.
        size_t buttons;
        bool message;
    };
    std::vector<std::wstring> questions, recycled;
    bool answer = false, recycles = false;
    TWorldOverride ask(TOutsideWorld{.Confirm = [&](const std::wstring& Question) {
                                         questions.push_back(Question);
                                         return answer;
                                     },
                                     .RecycleFile = [&](const std::wstring& Path) {
                                         recycled.push_back(Path);
                                         // The file is deleted only when the case allows it. On a
                                         // refusal the && stops first and C.lnk stays for the next
                                         // case.
                                         return recycles && DeleteFileW(Path.c_str());
                                     }});
    // The case that really removes C comes last, because the others need its button.
    for (const Case& c : {Case{"no", false, false, 3, false}, Case{"not taken", true, false, 3, true},
                          Case{"recycled", true, true, 2, false}}) {
        questions.clear();
        recycled.clear();
        answer = c.yes;
        recycles = c.recycled;
        wintest::MessageBoxWatcher boxes;
        form->PopupMenu->SetPopupComponent(ButtonOf('C'));
        form->DeleteLnkmi->Click();
        EXPECT_EQ(questions, std::vector<std::wstring>{L"Удалить ярлык «C»? Его можно будет восстановить из Корзины."})
            << c.name;
        // After a No the recycling call must not be made at all, so its list stays empty.
        EXPECT_EQ(recycled, c.yes ? std::vector<std::wstring>{In(L"C.lnk")} : std::vector<std::wstring>{}) << c.name;
        EXPECT_EQ(Buttons().size(), c.buttons) << c.name;
        EXPECT_EQ(boxes.Seen().size(), c.message ? 1u : 0u) << c.name;
        if (c.recycled) {
            EXPECT_EQ(ButtonOf('C'), nullptr);
            // C's entry is the first of the stored four, so what remains is the list from the
            // second one on, separator included.
            EXPECT_EQ(StoredOrder(), std::vector<std::wstring>(before.begin() + 1, before.end()))
                << "the rest in its stored order";
        } else {
            EXPECT_EQ(StoredOrder(), before) << c.name;
        }
    }
    EXPECT_EQ(before.size(), 4u);
}

// The callback reads the panel while the menu is open. That is why MenuPanel is set before the
// timer starts, and the timer before the click that blocks in the menu.
TEST_F(LaunchTest, ARightReleaseOnAButtonOpensTheMenuWithPropertiesAfterLettingGo) {
    MenuPanel = form;
    SetTimer(nullptr, 0, 100, NoteMenuAndClose);
    fw::TSpeedButton* a = ButtonOf('A');
    Click(a, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);
    EXPECT_TRUE(PropertiesShown);
    EXPECT_FALSE(PressedInMenu);
    // The component is still remembered after the menu has closed, and the menu commands act on
    // it.
    EXPECT_EQ(form->PopupMenu->PopupComponent(), a);
    EXPECT_TRUE(requests.empty());
}

// A shortcut in a folder whose path is over 300 characters, clicked with the real shell: it
// launches, or its message says why it cannot; the shell is only handed the shortcut under a
// path that fits in MAX_PATH.
TEST_F(CatalogTest, AShortcutBeyondMaxPathLaunchesOrItsMessageSaysWhy) {
    std::vector<std::wstring> levels{folder};
    // Each level adds 48 characters while its number has one digit. From a folder of 60 the
    // lengths run 108, 156, 204, 252, 300 and then 348, as 300 itself still continues the loop.
    while (levels.back().size() <= 300)
        levels.push_back(levels.back() + L"\\a folder with a name of some fifty characters " + std::to_wstring(levels.size()));
    // Parents come first, and level 0 is the test folder that already exists. The extended form is
    // needed because CreateDirectoryW refuses plain paths well before this length.
    for (size_t i = 1; i < levels.size(); ++i)
        ASSERT_TRUE(CreateDirectoryW(core::ExtendedLengthPath(levels[i]).c_str(), nullptr)) << i;
    const std::wstring deep = levels.back();
    const std::wstring shortcut = deep + L"\\Winver.lnk";
    ASSERT_TRUE(testfiles::WriteShortcut(shortcut, {.Target = L"C:\\windows\\system32\\winver.exe"}));
    StoreSetting(L"LnkDir", deep);
    StartPanel();
    ASSERT_EQ(Buttons().size(), 1u);

    std::vector<std::wstring> handed;
    bool launched = false;
    fw::TSpeedButton* button = Buttons()[0];
    const RECT onScreen = button->ScreenRect();
    TWorldOverride shell(TOutsideWorld{.RunShellRequest =
                                           [&](SHELLEXECUTEINFOW& Request) {
                                               handed.push_back(Request.lpFile);
                                               const BOOL ok = ShellExecuteExW(&Request);
                                               // Ends the started program so that its window does
                                               // not stay open. The handle is left for the panel to
                                               // close.
                                               if (ok && Request.hProcess) TerminateProcess(Request.hProcess, 0);
                                               // One successful attempt is enough; a later call
                                               // cannot turn it back to false.
                                               launched = launched || fw::ShellRequestSucceeded(Request);
                                               return ok;
                                           },
                                       .ReadCursorPos = [&] { return POINT{onScreen.left + 5, onScreen.top + 5}; }});
    std::vector<wintest::MessageBoxWatcher::Box> seen;
    {
        wintest::MessageBoxWatcher boxes;
        const LPARAM at = MAKELPARAM(button->Left() + 5, button->Top() + 5);
        SendMessageW(form->BtnsPanel->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(form->BtnsPanel->Handle(), WM_LBUTTONUP, 0, at);
        wintest::DispatchPending();
        // Copied out while the watcher still exists, for the checks after the block.
        seen = boxes.Seen();
    }

    ASSERT_FALSE(handed.empty());
    for (const std::wstring& file : handed) {
        EXPECT_FALSE(core::BeyondMaxPath(file)) << testing::PrintToString(file);
        // The path handed over may be a short form, so it is expanded before the comparison. The
        // buffer holds the longest path Windows allows; a failed call returns 0, which leaves an
        // empty string that fails the check.
        std::wstring full(32768, L'\0');
        full.resize(GetLongPathNameW(file.c_str(), full.data(), static_cast<DWORD>(full.size())));
        // TRUE ignores case, as file names on Windows normally do.
        EXPECT_EQ(CompareStringOrdinal(full.c_str(), -1, shortcut.c_str(), -1, TRUE), CSTR_EQUAL)
            << "the shortcut itself: " << testing::PrintToString(file);
    }
    // Whether the shell opens such a path depends on the system, so both outcomes pass, but a
    // failure must come with exactly one message. Its 259 is MAX_PATH less the closing null.
    if (!launched) {
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].Text, L"Не удалось запустить " + shortcut +
                                    L".\r\nПуть к ярлыку длиннее 259 символов, а оболочка Windows открывает не всякий такой путь.");
    }
    // The folder's removal at the end of the test may not reach this deep.
    DeleteFileW(core::ExtendedLengthPath(shortcut).c_str());
    // Deepest first, as RemoveDirectoryW removes only empty folders. Stopping at 1 leaves the test
    // folder itself alone and keeps the unsigned index from going below zero.
    for (size_t i = levels.size() - 1; i >= 1; --i) RemoveDirectoryW(core::ExtendedLengthPath(levels[i]).c_str());
}

}  // namespace
