// Loading the settings and autostart from the real registry.
#include <functional>

#include "store/SettingsStore.h"
#include "test_settings_fixture.h"

namespace {

using settings_test::Bytes;
using settings_test::Describe;
using settings_test::ErrorOf;
using settings_test::kDefaults;

// Checks how a load overlays stored values on the defaults, and how it takes autostart from the
// Run value instead of the stored setting. The Store helpers put raw values under the fixture's
// registry root, Load reads them through At(), and Describe turns the result and the expected
// settings into comparable values. The tables call Fresh() before each row and fill the registry
// only after it, so a row's result depends on its own values alone. Some rows need the settings
// key to exist and others need it absent, because a missing key means a first start.
class SettingsLoad : public settings_test::SettingsStoreTest {
protected:
    core::TPanelSettings Load(const std::wstring& program = kProgram) {
        // Zeroed fields first, as before the panel's first load.
        core::TPanelSettings settings;
        store::LoadSettings(settings, At(program));
        return settings;
    }

    // The cast keeps the bits, so -3 is stored as 0xFFFFFFFD and the load has to turn it back into
    // a negative number.
    void StoreNumber(const std::wstring& name, int32_t number) {
        StoreSetting(name, REG_DWORD, Bytes(static_cast<DWORD>(number)));
    }

    void StoreText(const std::wstring& name, const std::wstring& text, DWORD type = REG_SZ) {
        StoreSetting(name, type, Bytes(text));
    }

    // A value of each setting that differs from its default.
    void StoreAllChanged() {
        StoreNumber(L"Animated", 0);
        StoreNumber(L"FlatBtns", 0);
        StoreNumber(L"HintBtn", 1);
        // Any number but zero loads as true, so 2 must give the same result as 1.
        StoreNumber(L"DescHint", 2);
        StoreNumber(L"AutoStart", 0);
        StoreNumber(L"AutoHide", 0);
        StoreNumber(L"AnimateSpeed", 12);
        StoreNumber(L"HintDelay", 300);
        StoreNumber(L"AutoHideDelay", 500);
        // Out of range on purpose: a complete load brings 7 down to 4, while a load that stops
        // early leaves the 7 visible.
        StoreNumber(L"BtnAlign", 7);
        StoreNumber(L"LeftBtn", 40);
        StoreText(L"LnkDir", L"C:\\Ярлыки");
        StoreNumber(L"HotKey", 0x0370);
        StoreNumber(L"AllMonitors", 0);
        StoreNumber(L"NotOverFullScreen", 0);
        StoreNumber(L"RevealDelay", 300);
        StoreNumber(L"KeepUnderPointer", 0);
    }
};

TEST_F(SettingsLoad, FirstStartGivesTheDefaultsWithAutoStartOn) {
    // The Run value names another program, which would turn autostart off if it were asked.
    // Autostart stays on because without a settings key the load returns the plain defaults.
    StoreRunValue(L"C:\\Other\\program.exe");
    EXPECT_EQ(Describe(Load()), Describe(kDefaults));
}

TEST_F(SettingsLoad, StoredValuesOverlayTheDefaults) {
    struct Case {
        const char* label;
        std::function<void()> store;
        std::function<void(core::TPanelSettings&)> expect;
    };
    // Each row names only what differs from the defaults. BtnAlign is held between 0 and 4, so 7
    // becomes 4, -3 becomes 0 and 3 stays. An expandable path comes back with its variable still
    // in it.
    const std::vector<Case> cases{
        {"empty key", [] {}, [](auto&) {}},
        {"BtnAlign 7", [&] { StoreNumber(L"BtnAlign", 7); },
         [](auto& s) { s.BtnAlign = 4; }},
        {"BtnAlign -3", [&] { StoreNumber(L"BtnAlign", -3); },
         [](auto& s) { s.BtnAlign = 0; }},
        {"BtnAlign 3", [&] { StoreNumber(L"BtnAlign", 3); },
         [](auto& s) { s.BtnAlign = 3; }},
        {"AnimateSpeed 0", [&] { StoreNumber(L"AnimateSpeed", 0); },
         [](auto& s) { s.AnimateSpeed = 0; }},
        {"AnimateSpeed 50", [&] { StoreNumber(L"AnimateSpeed", 50); },
         [](auto& s) { s.AnimateSpeed = 50; }},
        {"HotKey 0: none", [&] { StoreNumber(L"HotKey", 0); },
         [](auto& s) { s.HotKey = 0; }},
        {"HotKey Ctrl+Shift+F1", [&] { StoreNumber(L"HotKey", 0x0370); },
         [](auto& s) { s.HotKey = 0x0370; }},
        {"KeepUnderPointer 0", [&] { StoreNumber(L"KeepUnderPointer", 0); },
         [](auto& s) { s.KeepUnderPointer = false; }},
        {"unexpanded LnkDir",
         [&] { StoreText(L"LnkDir", L"%USERPROFILE%\\Links", REG_EXPAND_SZ); },
         [](auto& s) { s.LnkDir = L"%USERPROFILE%\\Links"; }},
        {"every value", [&] { StoreAllChanged(); },
         [](auto& s) {
             // The values follow the order of the structure's fields. BtnAlign is 4 here although
             // 7 was stored, and DescHint is true from a stored 2.
             s = {false, false, true, true, false, false, 12,   300,   500,
                  4,     40,    L"C:\\Ярлыки", 0x0370, false, false, 300, false};
         }},
    };
    for (const Case& c : cases) {
        Fresh();
        // The key must exist even when the row stores nothing. Without it the "empty key" row
        // would be a first start and autostart would come out on.
        RegCloseKey(settings_test::CreateKey(Root(), kSettingsPath));
        c.store();
        core::TPanelSettings expected = kDefaults;
        expected.AutoStart = false;  // the key exists and there is no Run value
        c.expect(expected);
        EXPECT_EQ(Describe(Load()), Describe(expected)) << c.label;
    }
}

TEST_F(SettingsLoad, AutoStartFollowsOnlyTheRunValue) {
    const std::wstring cyrillic = L"C:\\Программы\\Lumio\\tarvo.exe";
    struct Case {
        const char* label;
        std::wstring program;
        std::optional<std::wstring> runValue;
        bool autoStart;
    };
    // The Run value counts as ours only when the whole of it is the program's path, in any letter
    // case, bare or within one pair of quotes. Arguments, a longer path or a lone quote make it
    // another command.
    const std::vector<Case> cases{
        {"no Run value", kProgram, std::nullopt, false},
        {"bare path", kProgram, kProgram, true},
        {"bare, other case", kProgram, L"c:\\program files\\LUMIO PANEL\\Tarvo.EXE", true},
        {"quoted, other case", kProgram, L"\"C:\\PROGRAM FILES\\lumio panel\\tarvo.exe\"", true},
        {"Cyrillic, other case", cyrillic, L"c:\\ПРОГРАММЫ\\lumio\\TARVO.EXE", true},
        {"quoted with arguments", kProgram, L"\"" + std::wstring(kProgram) + L"\" /min", false},
        {"bare with arguments", kProgram, std::wstring(kProgram) + L" /min", false},
        {"another path", kProgram, L"C:\\Program Files\\Other\\tarvo.exe", false},
        {"longer path", kProgram, std::wstring(kProgram) + L".bak", false},
        {"one quote", kProgram, L"\"" + std::wstring(kProgram), false},
    };
    for (const Case& c : cases) {
        Fresh();
        // It is the opposite of the expected result, so a load that trusted it would fail in each
        // row. It also makes the settings key exist, which keeps the load off the first start
        // path.
        StoreNumber(L"AutoStart", c.autoStart ? 0 : 1);  // the stored value decides nothing
        if (c.runValue) StoreRunValue(*c.runValue);
        EXPECT_EQ(Load(c.program).AutoStart, c.autoStart) << c.label;
    }
}

TEST_F(SettingsLoad, NoRunKeyMeansAutoStartOff) {
    StoreNumber(L"AutoStart", 1);
    // This removes the Run key itself, not just its values. The assertion matters because an
    // existing key without our value would also load as off and hide a failed deletion.
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(kRoot) + L"\\" + kRunPath).c_str()),
              ERROR_SUCCESS);
    EXPECT_FALSE(Load().AutoStart);
}

// A key that may not be read counts as one that is not there, and says nothing: the stored
// settings, the order and the autostart value stay as they are for a later start.
TEST_F(SettingsLoad, KeysThatMayNotBeReadAreAsMissingOnes) {
    StoreAllChanged();
    {
        const settings_test::ReadsDenied denied(Root(), kSettingsPath);
        EXPECT_EQ(Describe(Load()), Describe(kDefaults)) << "settings key";
    }
    // This value alone would turn autostart on, so the result below can only come from the denied
    // key. The settings key is readable again by then: the defaults would have given true.
    StoreRunValue(kProgram);
    {
        const settings_test::ReadsDenied denied(Root(), kRunPath);
        EXPECT_FALSE(Load().AutoStart) << "Run key";
    }
    settings_test::SetRaw(Root(), kSettingsPath + L"\\" + store::kButtonsKey, L"1", REG_SZ, Bytes(std::wstring(L"C:\\a.exe")));
    // Reading one entry first shows that the order is there, so the empty list below comes from
    // the denial and not from missing data.
    ASSERT_EQ(store::LoadOrder(At()).Values.size(), 1u);
    const settings_test::ReadsDenied denied(Root(), kSettingsPath + L"\\" + store::kButtonsKey);
    const store::StoredOrder order = store::LoadOrder(At());
    EXPECT_TRUE(order.Values.empty()) << "order key";
    EXPECT_FALSE(order.ReadError);
}

// A value of the wrong type ends the load there: the later values, the clamp and the autostart
// check are skipped and the error reaches the caller.
TEST_F(SettingsLoad, WrongTypeStopsAtThatValue) {
    struct Case {
        const char* label;
        std::function<void()> spoil;
        std::wstring message;
        core::TPanelSettings loaded;
    };
    // These are the three values read before LnkDir, in the order Animated, AnimateSpeed,
    // HintDelay. A failure at LnkDir leaves them set and all others at their defaults.
    core::TPanelSettings firstThree = kDefaults;
    firstThree.Animated = false;
    firstThree.AnimateSpeed = 12;
    firstThree.HintDelay = 300;
    // Each row shows how far the load got. When LeftBtn fails, BtnAlign is still the stored 7,
    // HotKey and the fields after it keep their defaults, and AutoStart is the stored 0 although
    // the Run value is ours.
    const std::vector<Case> cases{
        {"first value as binary",
         [&] { StoreSetting(L"Animated", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8}); },
         L"Failed to get data for 'Animated'", kDefaults},
        {"number as long string",
         [&] { StoreText(L"AnimateSpeed", L"fast"); },
         L"Failed to get data for 'AnimateSpeed'",
         {false, true, false, false, true, true, 8, 100, 2000, 0, 0, L"", 0x064C, true, true, 0, true}},
        {"number as short string", [&] { StoreText(L"HintDelay", L"1"); },
         L"Invalid data type for 'HintDelay'",
         {false, true, false, false, true, true, 12, 100, 2000, 0, 0, L"", 0x064C, true, true, 0, true}},
        {"string as number", [&] { StoreNumber(L"LnkDir", 1); },
         L"Invalid data type for 'LnkDir'", firstThree},
        {"last value: BtnAlign not clamped, Run value not asked",
         [&] { StoreText(L"LeftBtn", L"forty"); },
         L"Failed to get data for 'LeftBtn'",
         {false, false, true, true, false, false, 12, 300, 500, 7, 0, L"C:\\Ярлыки", 0x064C, true, true, 0, true}},
    };
    for (const Case& c : cases) {
        Fresh();
        StoreAllChanged();
        StoreRunValue(kProgram);
        // It must come after the full set, since it replaces one valid value with a bad one. The
        // values behind it stay valid and would show in the result if the load went on.
        c.spoil();
        // Declared outside the lambda so that the fields filled before the exception can still be
        // examined.
        core::TPanelSettings settings;
        EXPECT_EQ(ErrorOf([&] { store::LoadSettings(settings, At()); }), c.message) << c.label;
        EXPECT_EQ(Describe(settings), Describe(c.loaded)) << c.label;
    }
}

}  // namespace
