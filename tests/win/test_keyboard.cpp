// The bar by keyboard over real panel buttons, with the shell call and the clock replaced: the
// hotkey's registration and WM_HOTKEY, the keys of the strip through the system's input, the
// hold while the strip has the keyboard, the keyboard given back, and the strip's accessible
// object asked in-process (Wine marshals no custom IAccessible across processes).
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "world/OutsideWorld.h"
#include "WinTestSupport.h"

namespace {

// The panel's last menu, noted from inside its loop and then closed.
TMainFrm* MenuPanel = nullptr;
bool PropertiesShown = false;
fw::TComponent* MenuComponent = nullptr;
void CALLBACK NoteMenuAndClose(HWND, UINT, UINT_PTR Id, DWORD) {
    KillTimer(nullptr, Id);
    PropertiesShown = MenuPanel->Propmi->Visible;
    MenuComponent = MenuPanel->PopupMenu->PopupComponent();
    EndMenu();
}

// Focus events as a screen reader gets them.
struct FocusEvent {
    HWND Wnd;
    LONG Object, Child;
};
std::vector<FocusEvent> FocusEvents;
void CALLBACK NoteFocusEvent(HWINEVENTHOOK, DWORD, HWND Wnd, LONG Object, LONG Child, DWORD, DWORD) {
    FocusEvents.push_back({Wnd, Object, Child});
}

class KeyboardTest : public CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        for (const wchar_t* name : {L"Alpha", L"Beta", L"Gamma"})
            WriteShortcut(std::wstring(name) + L".lnk",
                          {.Target = L"C:\\windows\\system32\\notepad.exe", .Description = std::wstring(name) + L" notes"});
        StoreSetting(L"LnkDir", folder);
        StoreOrder({{L"1", L"C:\\windows\\system32\\notepad.exe"}, {L"2", L"<Разделитель>"}});
    }

    void TearDown() override {
        if (other) DestroyWindow(other);
        CatalogTest::TearDown();
    }

    // The panel with the fixture's shell and clock, shown, and another window of the test's
    // own in the foreground with the keyboard.
    void Start() {
        shell.emplace(TOutsideWorld{.RunShellRequest = RecordingShell(launched),
                                    .ReadTickCount = [this] { return now; },
                                    .ReadCursorPos = [this] { return pointer; }});
        StartPanel();
        form->Show();
        other = CreateWindowExW(0, L"EDIT", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 200, 300, 200, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_TRUE(other);
        SetForegroundWindow(other);
        SetFocus(other);
        Pump([&] { return GetFocus() == other; }, 2000);
    }

    // The hotkey as the system delivers it.
    void HotKey() {
        PostMessageW(form->Handle(), WM_HOTKEY, 1, 0);
        ASSERT_TRUE(Pump([&] { return form->BtnsPanel->KeyboardHeld(); }, 3000));
    }

    // A key pressed and released through the system's input, with Shift held if asked.
    void Press(WORD Key, bool Shift = false) {
        std::vector<INPUT> input;
        const auto add = [&](WORD vk, bool up) {
            INPUT i{};
            i.type = INPUT_KEYBOARD;
            i.ki.wVk = vk;
            i.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
            input.push_back(i);
        };
        if (Shift) add(VK_SHIFT, false);
        add(Key, false);
        add(Key, true);
        if (Shift) add(VK_SHIFT, true);
        SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
        wintest::PumpMessages(150);
    }

    // The names of the launched shortcut files, without folder and extension.
    std::vector<std::wstring> Launched() const {
        std::vector<std::wstring> names;
        for (const std::wstring& file : launched) names.push_back(file.substr(folder.size() + 1, file.size() - folder.size() - 5));
        return names;
    }

    std::vector<bool> Marks() const {
        std::vector<bool> marks;
        for (fw::TSpeedButton* button : form->BtnsPanel->StripButtons()) marks.push_back(button->FocusMark());
        return marks;
    }

    std::optional<TWorldOverride> shell;
    HWND other = nullptr;
    std::vector<std::wstring> launched;
    uint32_t now = 10000;
    POINT pointer{600, 600};
};

TEST_F(KeyboardTest, HotKeyBringsTheBarWithTheFirstButtonFocused) {
    Start();
    EXPECT_TRUE(form->HotKeyRegistered());
    ASSERT_EQ(form->Top(), -form->ClientHeight());
    HotKey();
    EXPECT_EQ(form->Top(), 0);
    EXPECT_EQ(GetFocus(), form->BtnsPanel->Handle());
    EXPECT_EQ(form->BtnsPanel->FocusedButton(), 0);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));
}

TEST_F(KeyboardTest, KeysMoveTheMarkAndOpenThroughTheRepeatGuard) {
    Start();
    HotKey();
    struct Step {
        const char* name;
        WORD key;
        uint32_t at;
        int focus;
        std::vector<std::wstring> launched;
    };
    // The separator has no button: the three shortcuts are next to each other for the keys.
    const Step steps[] = {
        {"Right", VK_RIGHT, 10000, 1, {}},
        {"Right", VK_RIGHT, 10000, 2, {}},
        {"Right at the end", VK_RIGHT, 10000, 2, {}},
        {"Enter", VK_RETURN, 10000, 2, {L"Gamma"}},
        {"Space within 500 ms", VK_SPACE, 10300, 2, {L"Gamma"}},
        {"Space 500 ms after", VK_SPACE, 10500, 2, {L"Gamma", L"Gamma"}},
        {"Home", VK_HOME, 10500, 0, {L"Gamma", L"Gamma"}},
        {"Enter on another button", VK_RETURN, 10600, 0, {L"Gamma", L"Gamma", L"Alpha"}},
        {"End", VK_END, 10600, 2, {L"Gamma", L"Gamma", L"Alpha"}},
        {"Left", VK_LEFT, 10600, 1, {L"Gamma", L"Gamma", L"Alpha"}},
        {"Space", VK_SPACE, 10600, 1, {L"Gamma", L"Gamma", L"Alpha", L"Beta"}},
    };
    for (const Step& s : steps) {
        now = s.at;
        Press(s.key);
        EXPECT_EQ(form->BtnsPanel->FocusedButton(), s.focus) << s.name;
        EXPECT_EQ(Launched(), s.launched) << s.name;
    }
    std::vector<bool> marks(3, false);
    marks[1] = true;
    EXPECT_EQ(Marks(), marks);
    EXPECT_TRUE(form->BtnsPanel->KeyboardHeld());
}

TEST_F(KeyboardTest, ShiftF10AndTheMenuKeyOpenTheFocusedButtonsMenu) {
    Start();
    HotKey();
    Press(VK_RIGHT);
    MenuPanel = form;
    for (bool shiftF10 : {true, false}) {
        SCOPED_TRACE(shiftF10 ? "Shift+F10" : "menu key");
        PropertiesShown = false;
        MenuComponent = nullptr;
        SetTimer(nullptr, 0, 300, NoteMenuAndClose);
        Press(shiftF10 ? VK_F10 : VK_APPS, shiftF10);
        ASSERT_TRUE(Pump([] { return MenuComponent != nullptr; }, 3000));
        EXPECT_TRUE(PropertiesShown);
        EXPECT_EQ(MenuComponent, form->BtnsPanel->StripButtons()[1]);
        wintest::PumpMessages(300);  // no second menu from the key's release
        EXPECT_TRUE(form->BtnsPanel->KeyboardHeld());
        EXPECT_EQ(form->BtnsPanel->FocusedButton(), 1);
    }
}

TEST_F(KeyboardTest, TheBarStaysWhileItHasTheKeyboardAndEscGivesItBack) {
    Start();
    HotKey();
    Send(WM_HIDEPANEL);
    EXPECT_EQ(form->Top(), 0) << "held while the strip has the keyboard";
    Press(VK_ESCAPE);
    EXPECT_TRUE(Pump([&] { return GetFocus() == other; }, 2000));
    EXPECT_FALSE(form->BtnsPanel->KeyboardHeld());
    EXPECT_EQ(form->Top(), -form->ClientHeight());
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
}

TEST_F(KeyboardTest, LosingTheKeyboardStartsTheAutoHideAnew) {
    StoreSetting(L"AutoHideDelay", 300);
    Start();
    HotKey();
    wintest::PumpMessages(600);  // the timer's hide is refused while the strip has the keyboard
    ASSERT_EQ(form->Top(), 0);
    SetForegroundWindow(other);
    SetFocus(other);
    ASSERT_TRUE(Pump([&] { return !form->BtnsPanel->KeyboardHeld(); }, 2000));
    EXPECT_EQ(form->Top(), 0);
    EXPECT_TRUE(Pump([&] { return form->Top() == -form->ClientHeight(); }, 3000));
}

TEST_F(KeyboardTest, TheStripsKeysOutliveADragAndOnlyTheHotKeyHoldsTheBar) {
    StoreSetting(L"AutoHide", 0);
    Start();
    SendMessageW(form->Handle(), WM_SHOWPANEL, 0, 0);
    SetForegroundWindow(form->Handle());
    // A drag of the first button onto the third slot, and one that goes back onto its own place.
    for (int x : {2 * 23 + 17, 12}) {
        StripMouse(WM_LBUTTONDOWN, {11, 15}, pointer);
        StripMouse(WM_MOUSEMOVE, {30, 15}, pointer);
        StripMouse(WM_MOUSEMOVE, {x, 15}, pointer);
        StripMouse(WM_LBUTTONUP, {x, 15}, pointer, 0);
        wintest::PumpMessages(200);
        EXPECT_FALSE(form->BtnsPanel->KeyboardHeld()) << "the drag gave the strip the focus, not the hold";
    }
    SetForegroundWindow(other);
    Pump([&] { return GetFocus() == other; }, 2000);
    launched.clear();
    now += 1000;
    HotKey();
    Press(VK_RIGHT);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false}));
    Press(VK_RETURN);
    ASSERT_EQ(launched.size(), 1u) << "Enter opens the marked button";
    Press(VK_ESCAPE);
    EXPECT_FALSE(form->BtnsPanel->KeyboardHeld());
    pointer = {600, 600};
    EXPECT_TRUE(Pump([&] { return form->Top() == -form->ClientHeight(); }, 3000)) << "Esc sends the bar away";
}

TEST_F(KeyboardTest, ThePointersDepartureEndsTheHoldOnceThePointerWasOnTheBar) {
    StoreSetting(L"AutoHide", 0);
    Start();
    HotKey();
    SendMessageW(form->Handle(), WM_HIDEPANEL, 0, 0);
    EXPECT_TRUE(form->BtnsPanel->KeyboardHeld()) << "a hide with the pointer never on the bar is refused";
    EXPECT_EQ(form->Top(), 0);
    pointer = {5, 0};
    SendMessageW(form->Handle(), WM_SHOWPANEL, 0, 0);  // the pointer at the edge
    pointer = {5, 300};
    SendMessageW(form->Handle(), WM_HIDEPANEL, 0, 0);
    EXPECT_FALSE(form->BtnsPanel->KeyboardHeld());
    EXPECT_EQ(form->Top(), -form->ClientHeight());
    EXPECT_TRUE(Pump([&] { return GetForegroundWindow() == other; }, 2000)) << "the keyboard goes back";

    // Once more, with the pointer back at the edge before the hold's end is handled to its last
    // message: the bar stays under it.
    HotKey();
    pointer = {5, 0};
    SendMessageW(form->Handle(), WM_SHOWPANEL, 0, 0);
    pointer = {5, 300};
    SendMessageW(form->Handle(), WM_HIDEPANEL, 0, 0);
    ASSERT_FALSE(form->BtnsPanel->KeyboardHeld());
    pointer = {5, 0};
    SendMessageW(form->Handle(), WM_SHOWPANEL, 0, 0);
    wintest::PumpMessages(200);
    EXPECT_EQ(form->Top(), 0) << "the bar stays under the pointer that came back";
}

TEST_F(KeyboardTest, ATakenCombinationLeavesThePanelWithoutIt) {
    ASSERT_TRUE(RegisterHotKey(nullptr, 77, MOD_CONTROL | MOD_ALT, 'L'));
    Start();
    EXPECT_FALSE(form->HotKeyRegistered());
    UnregisterHotKey(nullptr, 77);
    EXPECT_TRUE(form->ApplyHotKey());
    form->HotKey = 0;
    EXPECT_FALSE(form->ApplyHotKey());
    EXPECT_FALSE(form->HotKeyRegistered());
}

// In-process: the object that WM_GETOBJECT answers with.
TEST_F(KeyboardTest, AccessibleObjectListsTheButtons) {
    Start();
    IAccessible* acc = form->BtnsPanel->StripAccessible();
    ASSERT_TRUE(acc);
    LONG count = 0;
    ASSERT_EQ(acc->get_accChildCount(&count), S_OK);
    ASSERT_EQ(count, 3);
    const std::vector<fw::TSpeedButton*> buttons = form->BtnsPanel->StripButtons();
    const wchar_t* names[] = {L"Alpha", L"Beta", L"Gamma"};
    for (LONG id = 1; id <= count; ++id) {
        SCOPED_TRACE(id);
        VARIANT child{};
        child.vt = VT_I4;
        child.lVal = id;
        BSTR text = nullptr;
        ASSERT_EQ(acc->get_accName(child, &text), S_OK);
        EXPECT_STREQ(text, names[id - 1]);
        SysFreeString(text);
        ASSERT_EQ(acc->get_accDescription(child, &text), S_OK);
        EXPECT_EQ(std::wstring(text), std::wstring(names[id - 1]) + L" notes");
        SysFreeString(text);
        ASSERT_EQ(acc->get_accDefaultAction(child, &text), S_OK);
        EXPECT_STREQ(text, L"Открыть");
        SysFreeString(text);
        VARIANT role{};
        ASSERT_EQ(acc->get_accRole(child, &role), S_OK);
        EXPECT_EQ(role.lVal, ROLE_SYSTEM_PUSHBUTTON);
        LONG x, y, w, h;
        ASSERT_EQ(acc->accLocation(&x, &y, &w, &h, child), S_OK);
        const RECT r = buttons[static_cast<size_t>(id - 1)]->ScreenRect();
        EXPECT_EQ((std::vector<LONG>{x, y, w, h}), (std::vector<LONG>{r.left, r.top, r.right - r.left, r.bottom - r.top}));
        VARIANT hit{};
        ASSERT_EQ(acc->accHitTest(x + 5, y + 5, &hit), S_OK);
        EXPECT_EQ(hit.lVal, id);
    }
    VARIANT beyond{};
    beyond.vt = VT_I4;
    beyond.lVal = 4;
    BSTR none = nullptr;
    EXPECT_EQ(acc->get_accName(beyond, &none), E_INVALIDARG);

    // The focus and its events follow the keys.
    FocusEvents.clear();
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, NoteFocusEvent,
                                         GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    HotKey();
    Press(VK_RIGHT);
    wintest::PumpMessages(200);
    UnhookWinEvent(hook);
    std::vector<LONG> children;
    for (const FocusEvent& e : FocusEvents)
        if (e.Wnd == form->BtnsPanel->Handle() && e.Object == OBJID_CLIENT) children.push_back(e.Child);
    ASSERT_FALSE(children.empty());
    EXPECT_EQ(children.back(), 2);
    VARIANT focus{};
    ASSERT_EQ(acc->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.lVal, 2);
    VARIANT second{};
    second.vt = VT_I4;
    second.lVal = 2;
    VARIANT state{};
    ASSERT_EQ(acc->get_accState(second, &state), S_OK);
    EXPECT_TRUE(state.lVal & STATE_SYSTEM_FOCUSED);

    // The default action opens the shortcut as a click would, once the caller is answered.
    VARIANT third{};
    third.vt = VT_I4;
    third.lVal = 3;
    ASSERT_EQ(acc->accDoDefaultAction(third), S_OK);
    EXPECT_TRUE(Pump([&] { return !launched.empty(); }, 2000));
    EXPECT_EQ(Launched(), std::vector<std::wstring>{L"Gamma"});
    acc->Release();
}

// What a screen reader in this process gets for the strip's window.
TEST_F(KeyboardTest, WindowAnswersForItsClient) {
    Start();
    IAccessible* acc = nullptr;
    const HRESULT hr = AccessibleObjectFromWindow(form->BtnsPanel->Handle(), static_cast<DWORD>(OBJID_CLIENT),
                                                  IID_IAccessible, reinterpret_cast<void**>(&acc));
    ASSERT_EQ(hr, S_OK);
    LONG count = 0;
    EXPECT_EQ(acc->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 3);
    acc->Release();
}

}  // namespace
