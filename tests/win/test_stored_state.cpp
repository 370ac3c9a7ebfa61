// What a run of the panel leaves of the stored settings and order in the real registry, when the
// stored values are bad, the folder is out of reach, or the panel is closed while one of its
// message boxes is up: the settings key compared value by value with what it held before.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "FormFixture.h"
#include "world/OutsideWorld.h"
#include "dialogs/Params.h"
#include "WinTestSupport.h"
#include "core/Separator.h"
#include "test_settings_fixture.h"

namespace {

using settings_test::Bytes;
using settings_test::RawValue;

const std::wstring kNotepad = L"C:\\windows\\system32\\notepad.exe";
const std::wstring kRegedit = L"C:\\windows\\regedit.exe";
const std::wstring kSep = core::kSeparatorMarker;
const std::wstring kSettingsPath = store::kSettingsKey;
const std::wstring kOrderPath = kSettingsPath + L"\\" + store::kButtonsKey;

// A key's values by name, as type and bytes.
using Values = std::map<std::wstring, RawValue>;

std::wstring Describe(const Values& values) {
    std::wstring text;
    for (const auto& [name, value] : values) {
        text += name + L" type " + std::to_wstring(value.Type) + L":";
        for (BYTE b : value.Data) text += L" " + std::to_wstring(b);
        text += L"\n";
    }
    return text;
}

// Everything of the panel in the registry: the settings key's values, its subkeys, the order's
// values and the autostart value.
struct Stored {
    Values Settings;
    std::vector<std::wstring> Subkeys;
    Values Order;
    bool RunValue;
};

Values ReadValues(const std::wstring& path) {
    Values values;
    for (const std::wstring& name : settings_test::Names(HKEY_CURRENT_USER, path, false))
        values[name] = *settings_test::GetRaw(HKEY_CURRENT_USER, path, name);
    return values;
}

Stored ReadStored() {
    return {ReadValues(kSettingsPath), settings_test::Names(HKEY_CURRENT_USER, kSettingsPath, true),
            ReadValues(kOrderPath), settings_test::GetRaw(HKEY_LOCAL_MACHINE, store::kRunKey, store::kRunValue).has_value()};
}

RawValue Dword(DWORD number) {
    return {REG_DWORD, Bytes(number)};
}
RawValue Text(const std::wstring& text) {
    return {REG_SZ, Bytes(text)};
}

class StoredStateTest;

struct StoredStateCase {
    const char* name;
    // Changes the stored state and the folder before the start.
    std::function<void(StoredStateTest&)> setUp;
    // What the run does between its start and its end.
    std::function<void(StoredStateTest&)> act;
    // The close comes while the first message box of the run is up.
    bool closeAtTheBox;
    // What legitimately changes, over the state after setUp.
    Values settingsAfter, orderAfter;
};

void PrintTo(const StoredStateCase& Case, std::ostream* Out) {
    *Out << Case.name;
}

class StoredStateTest : public CatalogTest, public testing::WithParamInterface<StoredStateCase> {
public:
    using CatalogTest::Buttons;
    using CatalogTest::Pump;
    using CatalogTest::form;
    using CatalogTest::In;
    using CatalogTest::resolve;
    using CatalogTest::Send;
    using CatalogTest::WriteFile;

    // The shell call as a case replaces it for the rest of its run.
    std::optional<TWorldOverride> shell;

    // Two shortcuts of the stored folder in the stored order Alpha, separator, Beta, and every
    // setting stored; autostart off, so that no Run value comes into it.
    void StoreEverything() {
        WriteShortcut(L"Alpha.lnk", {.Target = kNotepad});
        WriteShortcut(L"Beta.lnk", {.Target = kRegedit});
        for (const auto& [name, number] : std::vector<std::pair<const wchar_t*, DWORD>>{
                 {L"Animated", 1}, {L"FlatBtns", 0}, {L"HintBtn", 1}, {L"DescHint", 1}, {L"AutoStart", 0},
                 {L"AutoHide", 0}, {L"AnimateSpeed", 3}, {L"HintDelay", 400}, {L"AutoHideDelay", 900},
                 {L"BtnAlign", 1}, {L"LeftBtn", 12}, {L"HotKey", 0x0370}, {L"AllMonitors", 1},
                 {L"NotOverFullScreen", 1}, {L"RevealDelay", 0}, {L"KeepUnderPointer", 0}})
            StoreSetting(name, number);
        StoreSetting(L"LnkDir", folder);
        StoreOrder({{L"1", kNotepad}, {L"2", kSep}, {L"3", kRegedit}});
    }

    void StoreRaw(const std::wstring& path, const std::wstring& name, const RawValue& value) {
        settings_test::SetRaw(HKEY_CURRENT_USER, path, name, value.Type, value.Data);
    }

    // A resolve step that fails for Beta.lnk, as for a shortcut whose target is gone.
    static bool BetaUnresolved(fw::TShellLinkReader& Link, const std::wstring& Path) {
        return Link.Resolve() && !Path.ends_with(L"\\Beta.lnk");
    }

    // The settings command with OK pressed once the dialog is open; the dialog's lines then.
    std::vector<std::wstring> ConfirmSettings() {
        std::vector<std::wstring> lines;
        Stepper stepper({Until([] { return ParamsFrm && ParamsFrm->Modal(); }), Do([&] {
                             for (int i = 0; i < ParamsFrm->BtnsSecLb->Items.Count(); ++i)
                                 lines.push_back(ParamsFrm->BtnsSecLb->Items.Strings(i));
                             PostKey(ParamsFrm->OkBtn->Handle(), VK_RETURN);
                         })});
        form->N1Click(form->N1);
        EXPECT_TRUE(stepper.Done());
        return lines;
    }

    // The settings dialog showing another folder's shortcuts when the panel is closed.
    void CloseWhileTheDialogShowsAnotherFolder() {
        const std::wstring other = In(L"other");
        ASSERT_TRUE(CreateDirectoryW(other.c_str(), nullptr));
        WriteShortcut(L"other\\Editor.lnk", {.Target = kRegedit});
        TWorldOverride browser(
            TOutsideWorld{.SelectFolder = [other](const std::wstring&) { return std::optional<std::wstring>(other); }});
        Stepper stepper({Until([] { return ParamsFrm && ParamsFrm->Modal(); }), Do([&] {
                             ParamsFrm->BrowseBtnClick(ParamsFrm->BrowseBtn);
                             PostMessageW(form->Handle(), WM_CLOSE, 0, 0);
                         })});
        form->N1Click(form->N1);
        EXPECT_TRUE(stepper.Done());
    }

    // A left click of the real pointer on the first button, with the bar in view.
    void ClickFirstButton() {
        form->Show();
        Send(WM_SHOWPANEL);
        ASSERT_FALSE(Buttons().empty());
        const RECT r = Buttons()[0]->ScreenRect();
        ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
};

TEST_P(StoredStateTest, WhatTheRunLeavesStored) {
    const StoredStateCase& c = GetParam();
    StoreEverything();
    if (c.setUp) c.setUp(*this);
    Stored expected = ReadStored();
    for (const auto& [name, value] : c.settingsAfter) expected.Settings[name] = value;
    if (!c.orderAfter.empty()) expected.Order = c.orderAfter;

    // The close as taskkill sends it while the box is up: to the panel's window, then to the
    // application's hidden window, which closes the panel again.
    const auto close = [](HWND) {
        PostMessageW(FindWindowW(L"TMainFrm", L"LumioPanel"), WM_CLOSE, 0, 0);
        PostMessageW(FindWindowW(L"TApplication", L"Lumio Panel"), WM_CLOSE, 0, 0);
    };
    wintest::MessageBoxWatcher boxes(c.closeAtTheBox ? wintest::MessageBoxWatcher::Answer(close)
                                                     : wintest::MessageBoxWatcher::PressOk);
    StartPanel();
    if (c.act) c.act(*this);
    if (!c.closeAtTheBox && !app.Terminated()) PostMessageW(form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(Pump([&] { return app.Terminated(); }, 10000)) << "the panel ends";
    if (c.closeAtTheBox) {
        EXPECT_FALSE(boxes.Seen().empty()) << "the box was up";
    }

    const Stored after = ReadStored();
    EXPECT_EQ(Describe(after.Settings), Describe(expected.Settings));
    EXPECT_EQ(after.Subkeys, std::vector<std::wstring>{L"Buttons"});
    EXPECT_EQ(Describe(after.Order), Describe(expected.Order));
    EXPECT_EQ(after.RunValue, expected.RunValue);
}

const StoredStateCase kCases[] = {
    {"NothingAmiss", nullptr, nullptr, false, {}, {}},
    {"WrongTypedSetting", [](StoredStateTest& t) { t.StoreRaw(kSettingsPath, L"Animated", Text(L"1")); },
     nullptr, false, {}, {}},
    {"MissingFolder",
     [](StoredStateTest& t) { t.StoreRaw(kSettingsPath, L"LnkDir", Text(t.In(L"not there"))); }, nullptr,
     false, {}, {}},
    {"FolderIsAFile",
     [](StoredStateTest& t) { t.StoreRaw(kSettingsPath, L"LnkDir", Text(t.WriteFile(L"file"))); }, nullptr,
     false, {}, {}},
    // A folder that lists none of the shortcuts that the order names keeps the order, as a missing
    // one does: they take their places again when they come back.
    {"EmptyFolder",
     [](StoredStateTest& t) {
         const std::wstring empty = t.In(L"empty");
         CreateDirectoryW(empty.c_str(), nullptr);
         t.StoreRaw(kSettingsPath, L"LnkDir", Text(empty));
     },
     nullptr, false, {}, {}},
    {"FolderEmptiedAndRebuilt", nullptr,
     [](StoredStateTest& t) {
         DeleteFileW(t.In(L"Alpha.lnk").c_str());
         DeleteFileW(t.In(L"Beta.lnk").c_str());
         t.form->N5Click(t.form->N5);
         EXPECT_TRUE(t.Pump([&] { return t.Buttons().empty(); }, 1000)) << "the rebuild comes once the menu is over";
     },
     false, {}, {}},
    // No folder chosen lists nothing (not the drive's root): the bar is empty with its hint.
    {"NoFolderChosen", [](StoredStateTest& t) { t.StoreRaw(kSettingsPath, L"LnkDir", Text(L"")); },
     [](StoredStateTest& t) {
         for (const TBtndata& entry : t.form->BtnsPanel->Entries()) EXPECT_EQ(entry.Target, kSep);
         EXPECT_TRUE(GetWindowLongW(t.form->EmptyBarHint->Handle(), GWL_STYLE) & WS_VISIBLE);
     },
     false, {}, {}},
    // A folder with some of the order's shortcuts prunes the others.
    {"OneShortcutGone", [](StoredStateTest& t) { DeleteFileW(t.In(L"Beta.lnk").c_str()); }, nullptr, false, {},
     {{L"1", Text(kNotepad)}, {L"2", Text(kSep)}}},
    {"OrderNameNoNumber", [](StoredStateTest& t) { t.StoreRaw(kOrderPath, L"abc", Text(kRegedit)); },
     nullptr, false, {}, {}},
    {"OrderDataNoString", [](StoredStateTest& t) { t.StoreRaw(kOrderPath, L"4", Dword(7)); }, nullptr,
     false, {}, {}},
    {"CloseAtTheStartsResolveBox", [](StoredStateTest& t) { t.resolve = StoredStateTest::BetaUnresolved; }, nullptr,
     true, {}, {}},
    {"CloseAtTheRebuildsResolveBox", nullptr,
     [](StoredStateTest& t) {
         t.resolve = StoredStateTest::BetaUnresolved;
         t.form->N5Click(t.form->N5);
     },
     true, {}, {}},
    {"CloseAtTheLaunchFailure", nullptr,
     [](StoredStateTest& t) {
         t.shell.emplace(TOutsideWorld{.RunShellRequest = [](SHELLEXECUTEINFOW& r) {
             r.hInstApp = reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(2));
             return FALSE;
         }});
         t.ClickFirstButton();
     },
     true, {}, {}},
    // The shortcuts of a folder only tried in the dialog are not the stored folder's order.
    {"CloseWhileTheDialogShowsAnotherFolder", nullptr,
     [](StoredStateTest& t) { t.CloseWhileTheDialogShowsAnotherFolder(); }, false, {}, {}},
    {"AnimateSpeedHuge", [](StoredStateTest& t) { t.StoreRaw(kSettingsPath, L"AnimateSpeed", Dword(0x7FFFFFFF)); },
     [](StoredStateTest& t) {
         const DWORD start = GetTickCount();
         t.Send(WM_SHOWPANEL);
         EXPECT_LT(GetTickCount() - start, 3000u) << "the slide ends";
         EXPECT_EQ(t.form->Top(), 0) << "the bar is in view";
     },
     false, {}, {}},
    // The load stops at LeftBtn before BtnAlign is clamped (HotKey and KeepUnderPointer, read
    // after it, keep their defaults); the dialog still shows the whole order, and OK writes what
    // it shows.
    {"BtnAlignOutOfRangeConfirmed",
     [](StoredStateTest& t) {
         t.StoreRaw(kSettingsPath, L"BtnAlign", Dword(7));
         t.StoreRaw(kSettingsPath, L"LeftBtn", Text(L"x"));
     },
     [](StoredStateTest& t) {
         t.form->N5Click(t.form->N5);
         EXPECT_TRUE(t.Pump([&] { return !t.Buttons().empty(); }, 1000)) << "rebuilt once the menu is over";
         EXPECT_EQ(t.ConfirmSettings(), (std::vector<std::wstring>{L"Alpha", kSep, L"Beta"}));
     },
     false,
     {{L"BtnAlign", Dword(4)}, {L"LeftBtn", Dword(0)}, {L"HotKey", Dword(0x064C)}, {L"KeepUnderPointer", Dword(1)}},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, StoredStateTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StoredStateCase>& p) { return std::string(p.param.name); });

}  // namespace
