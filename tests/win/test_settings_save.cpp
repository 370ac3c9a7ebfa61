// Saving the settings, the order and autostart to the real registry.
#include <algorithm>
#include <exception>
#include <span>
#include <utility>

#include "core/RegistryImage.h"
#include "core/RegistryLayout.h"
#include "core/SettingsTable.h"
#include "store/SettingsStore.h"
#include "test_settings_fixture.h"

namespace {

using settings_test::Bytes;
using settings_test::Describe;
using settings_test::ErrorOf;
using settings_test::GetRaw;
using settings_test::RawValue;
using settings_test::SetRaw;

// Checks what a save leaves in the registry: each setting with its type, the button order replaced
// as a whole, and the Run value written, removed or left alone. Most tests go through Save(),
// which also demands that no exception gets out, and then examine the raw values or load them
// back. For a save cut short, the same steps run on the real registry and on an image of it in
// memory, and both must agree. That image has to be taken before the steps run.
const core::TPanelSettings kChanged{false, false, true, true, true, false,
                                    12,    300,   500,  3,    40,   L"C:\\Ярлыки", 0x0370,
                                    false, false, 300,  false};

// It takes a copy, so the caller's list keeps its order. The names sort as text, which puts "10"
// before "2"; that is enough for comparing two sets of names.
std::vector<std::wstring> Sorted(std::vector<std::wstring> names) {
    std::ranges::sort(names);
    return names;
}

// Every key below `key` (at `path`) with its REG_DWORD and REG_SZ values, into `image`.
void AddToImage(HKEY key, core::TRegistryRoot root, const std::wstring& path, core::TRegistryImage& image) {
    // The root has an empty path and gets no entry of its own; only the keys below it belong to
    // the image.
    if (!path.empty()) {
        // Indexing makes the entry even when the key holds no values, so an empty key still
        // differs from a missing one.
        core::TKeyValues& values = image.Keys[{root, path}];
        for (const std::wstring& name : settings_test::Names(key, L"", false)) {
            const auto raw = GetRaw(key, L"", name);
            // The assertion returns from this function only, which is why it returns nothing and
            // fills a parameter instead. The caller carries on with the failure recorded.
            ASSERT_TRUE(raw);
            // Numbers and text go in as different types, so a value saved with the wrong type
            // makes the images differ even under the right name.
            if (raw->Type == REG_DWORD)
                values[name] = *reinterpret_cast<const uint32_t*>(raw->Data.data());
            else
                values[name] = std::wstring(reinterpret_cast<const wchar_t*>(raw->Data.data()));
        }
    }
    for (const std::wstring& name : settings_test::Names(key, L"", true)) {
        HKEY subkey = nullptr;
        ASSERT_EQ(RegOpenKeyExW(key, name.c_str(), 0, KEY_READ, &subkey), ERROR_SUCCESS);
        // Directly below the root the name is already the whole path; further down it is joined to
        // the parent's path. The handle stays open until the recursion is done, as the nested
        // calls read through it.
        AddToImage(subkey, root, path.empty() ? name : core::SubkeyPath(path, name), image);
        RegCloseKey(subkey);
    }
}

// The store's keys and names are the stored format: the settings of users of every earlier
// version are found under them.
TEST(SettingsStoreFormat, TheKeysAndNamesAreThoseOfTheStoredSettingsOfEarlierVersions) {
    // The texts are written out in full rather than built from the constants, so that changing a
    // constant fails here instead of passing unnoticed.
    EXPECT_STREQ(store::kVendorKey, L"Software\\Norvane Programs");
    EXPECT_STREQ(store::kProductKey, L"Software\\Norvane Programs\\LumioPanel");
    EXPECT_STREQ(store::kSettingsKey, L"Software\\Norvane Programs\\LumioPanel\\1.0");
    EXPECT_STREQ(store::kButtonsKey, L"Buttons");
    EXPECT_EQ(store::OrderKeyPath(), L"Software\\Norvane Programs\\LumioPanel\\1.0\\Buttons");
    EXPECT_STREQ(store::kOrderBeingWritten, L"Buttons.writing");
    EXPECT_STREQ(store::kOrderWritten, L"Buttons.written");
    EXPECT_STREQ(store::kRunKey, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    EXPECT_STREQ(store::kRunValue, L"LumioPanel");
}

class SettingsSave : public settings_test::SettingsStoreTest {
protected:
    // ErrorOf gives "(no error)" when nothing was thrown. Tests with denied keys use this helper
    // too, which is how they show that the save stays silent.
    void Save(const core::TPanelSettings& settings,
              const std::vector<core::TOrderValue>& order = {}) {
        EXPECT_EQ(ErrorOf([&] { store::SaveSettings(settings, order, At()); }), L"(no error)");
    }

    core::TPanelSettings Load() {
        core::TPanelSettings settings;
        store::LoadSettings(settings, At());
        return settings;
    }

    // The store's user and machine roots as the save's steps see them.
    core::TRegistryImage Image() const {
        core::TRegistryImage image;
        // User and machine roots are two subkeys of the test's own root. The same path may occur
        // in both, so the image tells them apart by the root in its key.
        for (const auto& [root, path] : {std::pair{core::TRegistryRoot::User, L"User"}, {core::TRegistryRoot::Machine, L"Machine"}}) {
            HKEY key = settings_test::CreateKey(Root(), path);
            AddToImage(key, root, L"", image);
            RegCloseKey(key);
        }
        return image;
    }

    std::vector<std::wstring> SettingNames() const {
        return Sorted(settings_test::Names(Root(), kSettingsPath, false));
    }

    // It expects the caller to have saved an order of exactly one entry, numbered 1. The settings
    // are only counted here; their names and types have a test of their own.
    void ExpectAllPerUserValuesWritten() {
        EXPECT_EQ(SettingNames().size(), core::SaveOrder().size());
        EXPECT_TRUE(settings_test::KeyExists(Root(), kButtonsPath));
        const auto buttons = settings_test::Names(Root(), kButtonsPath, false);
        EXPECT_EQ(buttons, std::vector<std::wstring>{L"1"});
    }
};

TEST_F(SettingsSave, WritesEveryValueUnderItsNameWithItsType) {
    Save(kChanged);
    const std::vector<std::pair<std::wstring, RawValue>> expected{
        {L"Animated", {REG_DWORD, Bytes(DWORD{0})}},
        {L"FlatBtns", {REG_DWORD, Bytes(DWORD{0})}},
        {L"HintBtn", {REG_DWORD, Bytes(DWORD{1})}},
        {L"DescHint", {REG_DWORD, Bytes(DWORD{1})}},
        {L"AutoStart", {REG_DWORD, Bytes(DWORD{1})}},
        {L"AutoHide", {REG_DWORD, Bytes(DWORD{0})}},
        {L"AnimateSpeed", {REG_DWORD, Bytes(DWORD{12})}},
        {L"HintDelay", {REG_DWORD, Bytes(DWORD{300})}},
        {L"AutoHideDelay", {REG_DWORD, Bytes(DWORD{500})}},
        {L"BtnAlign", {REG_DWORD, Bytes(DWORD{3})}},
        {L"LeftBtn", {REG_DWORD, Bytes(DWORD{40})}},
        {L"LnkDir", {REG_SZ, Bytes(std::wstring(L"C:\\Ярлыки"))}},
        {L"HotKey", {REG_DWORD, Bytes(DWORD{0x0370})}},
        {L"AllMonitors", {REG_DWORD, Bytes(DWORD{0})}},
        {L"NotOverFullScreen", {REG_DWORD, Bytes(DWORD{0})}},
        {L"RevealDelay", {REG_DWORD, Bytes(DWORD{300})}},
        {L"KeepUnderPointer", {REG_DWORD, Bytes(DWORD{0})}},
    };
    std::vector<std::wstring> names;
    for (const auto& [name, value] : expected) {
        names.push_back(name);
        const auto stored = GetRaw(Root(), kSettingsPath, name);
        ASSERT_TRUE(stored) << testing::PrintToString(name);
        EXPECT_EQ(stored->Type, value.Type) << testing::PrintToString(name);
        EXPECT_EQ(stored->Data, value.Data) << testing::PrintToString(name);
    }
    // The loop above finds only missing or wrong values; comparing the complete list of names also
    // finds values that should not be there.
    EXPECT_EQ(SettingNames(), Sorted(names));
}

TEST_F(SettingsSave, WhatIsSavedLoadsBack) {
    // A load takes autostart from the Run value, so the round trip works only if the save writes
    // that value when on and leaves none of ours when off. The other settings return unchanged
    // because BtnAlign is 3, within its limits.
    for (bool autoStart : {true, false}) {
        Fresh();
        core::TPanelSettings settings = kChanged;
        settings.AutoStart = autoStart;
        Save(settings);
        EXPECT_EQ(Describe(Load()), Describe(settings)) << autoStart;
    }
}

TEST_F(SettingsSave, RewritesTheOrderWholeWithTheLaterOfEqualOrders) {
    SetRaw(Root(), kButtonsPath, L"1", REG_SZ, Bytes(std::wstring(L"C:\\old.exe")));
    // Number 7 has no counterpart in the new order, and the subkey below belongs to no order at
    // all. Both would survive if the save only wrote over the old key.
    SetRaw(Root(), kButtonsPath, L"7", REG_SZ, Bytes(std::wstring(L"C:\\gone.exe")));
    SetRaw(Root(), kButtonsPath + L"\\Stale", L"1", REG_SZ, Bytes(std::wstring(L"x")));

    // The list is neither sorted nor free of duplicates. Number 1 comes first with a.exe and later
    // with c.exe, and the later one wins, which leaves three values from four entries.
    Save(kChanged, {{2, L"C:\\b.exe"}, {1, L"C:\\a.exe"}, {3, L"<Разделитель>"},
                    {1, L"C:\\Программы\\c.exe"}});

    const std::vector<std::pair<std::wstring, std::wstring>> expected{
        {L"1", L"C:\\Программы\\c.exe"}, {L"2", L"C:\\b.exe"}, {L"3", L"<Разделитель>"}};
    std::vector<std::wstring> names;
    for (const auto& [name, target] : expected) {
        names.push_back(name);
        const auto stored = GetRaw(Root(), kButtonsPath, name);
        ASSERT_TRUE(stored) << testing::PrintToString(name);
        EXPECT_EQ(stored->Type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(stored->Data, Bytes(target)) << testing::PrintToString(name);
    }
    EXPECT_EQ(Sorted(settings_test::Names(Root(), kButtonsPath, false)), names);
    EXPECT_TRUE(settings_test::Names(Root(), kButtonsPath, true).empty());
}

TEST_F(SettingsSave, AnEmptyListLeavesAnEmptyOrder) {
    SetRaw(Root(), kButtonsPath, L"1", REG_SZ, Bytes(std::wstring(L"C:\\old.exe")));
    // No order is passed, so the list is empty. The key has to remain without values: an empty
    // order is saved as such and does not mean keeping the old one.
    Save(kChanged);
    EXPECT_TRUE(settings_test::KeyExists(Root(), kButtonsPath));
    EXPECT_TRUE(settings_test::Names(Root(), kButtonsPath, false).empty());
}

// The order as a build reads it: the values of the key that the store names, in numeric order.
std::vector<std::wstring> ReadBackOrder(const store::Location& at) {
    store::StoredOrder stored = store::LoadOrder(at);
    // A failed read is handed back in the result rather than thrown. Throwing it here keeps a
    // partly read order from being compared as if it were whole.
    if (stored.ReadError) std::rethrow_exception(stored.ReadError);
    return stored.Values;
}

// A save whose steps stop after any number of them, as a kill of the process would stop it,
// changes the real registry as its steps change the image, and leaves the whole old order or the
// whole new one; the next save puts the new one in place.
TEST_F(SettingsSave, ASaveCutShortAfterAnyStepLeavesAWholeOrder) {
    std::vector<std::wstring> oldTargets, newTargets;
    std::vector<core::TOrderValue> oldOrder, newOrder;
    for (int i = 1; i <= 30; ++i) oldTargets.push_back(L"C:\\old\\" + std::to_wstring(i) + L".exe");
    // Each tenth entry is a separator, and the count and texts differ from those of the old order.
    // A mixture of both orders can therefore equal neither.
    for (int i = 1; i <= 40; ++i) newTargets.push_back(i % 10 ? L"C:\\new\\" + std::to_wstring(i) + L".exe" : L"<Разделитель>");
    for (size_t i = 0; i < oldTargets.size(); ++i) oldOrder.push_back({static_cast<int32_t>(i + 1), oldTargets[i]});
    for (size_t i = 0; i < newTargets.size(); ++i) newOrder.push_back({static_cast<int32_t>(i + 1), newTargets[i]});

    size_t stepCount = 0;
    int newFrom = -1;
    // The number of steps is known only after the first pass, so cut 0 is let in without it. With
    // n steps the loop makes n + 1 passes, from no step done to all of them.
    for (size_t cut = 0; cut == 0 || cut <= stepCount; ++cut) {
        Fresh();
        // Each cut starts again from the complete old order, so no pass builds on what the one
        // before it left.
        Save(kChanged, oldOrder);
        const std::vector<core::TRegistryStep> steps = store::SaveSteps(kChanged, newOrder, At());
        stepCount = steps.size();
        const std::span<const core::TRegistryStep> prefix = std::span(steps).first(cut);
        // Taken after the old order is saved and before any new step runs, since ApplySave works
        // out from it what the registry should look like afterwards.
        const core::TRegistryImage before = Image();
        EXPECT_EQ(ErrorOf([&] { store::RunSaveSteps(prefix, At()); }), L"(no error)");
        ASSERT_TRUE(Image() == core::ApplySave(before, prefix)) << "cut after " << cut << " steps";
        const std::vector<std::wstring> found = ReadBackOrder(At());
        ASSERT_TRUE(found == oldTargets || found == newTargets) << "cut after " << cut << " steps: " << found.size() << " entries";
        // Remembers the first cut at which the new order is read. From then on the next check
        // allows no return to the old one, so the change happens once and for good.
        if (found == newTargets && newFrom < 0) newFrom = static_cast<int>(cut);
        EXPECT_TRUE(found == newTargets || newFrom < 0) << "cut after " << cut << ": the old order came back";

        // A full save has to succeed from whatever the cut left behind, including an order that
        // was only partly written.
        Save(kChanged, newOrder);
        EXPECT_EQ(ReadBackOrder(At()), newTargets) << "after a save cut after " << cut;
        // The order key is the only subkey allowed to remain; those used while writing must be
        // gone.
        EXPECT_EQ(settings_test::Names(Root(), kSettingsPath, true), std::vector<std::wstring>{L"Buttons"})
            << "after a save cut after " << cut;
    }
    // Writing 40 entries takes more than 40 steps with the change itself, so an earlier switch
    // would show an unfinished order. It also fails if the new order was never read, as the number
    // is then still -1.
    EXPECT_GT(newFrom, 40) << "the new order takes effect only once written whole";
}

TEST_F(SettingsSave, AutoStartWritesTheQuotedProgramPath) {
    StoreRunValue(kProgram);  // as written before the path was quoted
    Save(kChanged);
    const auto run = RunValue();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->Type, static_cast<DWORD>(REG_SZ));
    // The path contains spaces, and without the quotes Windows could take the part before a space
    // for the program.
    EXPECT_EQ(run->Data, Bytes(L"\"" + std::wstring(kProgram) + L"\""));
}

TEST_F(SettingsSave, AutoStartOffRemovesOnlyOurRunValue) {
    const std::wstring quotedOtherCase = L"\"c:\\PROGRAM FILES\\lumio panel\\TARVO.exe\"";
    const std::wstring withArguments = L"\"" + std::wstring(kProgram) + L"\" /min";
    struct Case {
        const char* label;
        std::optional<RawValue> before;
        bool kept;
    };
    // The save removes what the load would accept as ours: the whole path, bare or quoted, in any
    // letter case. A value with arguments, another path or a number is not ours and must stay as
    // it was.
    const std::vector<Case> cases{
        {"ours, bare", RawValue{REG_SZ, Bytes(std::wstring(kProgram))}, false},
        {"ours, quoted in other case", RawValue{REG_SZ, Bytes(quotedOtherCase)}, false},
        {"ours with arguments", RawValue{REG_SZ, Bytes(withArguments)}, true},
        {"another program", RawValue{REG_SZ, Bytes(std::wstring(L"C:\\Other\\tarvo.exe"))}, true},
        {"a number", RawValue{REG_DWORD, Bytes(DWORD{1})}, true},
        {"none", std::nullopt, false},
    };
    core::TPanelSettings settings = kChanged;
    settings.AutoStart = false;
    for (const Case& c : cases) {
        Fresh();
        // Stored raw with its type, because one of the rows needs a number where a command is
        // expected.
        if (c.before) SetRaw(Root(), kRunPath, store::kRunValue, c.before->Type, c.before->Data);
        Save(settings);
        const auto after = RunValue();
        EXPECT_EQ(after.has_value(), c.kept) << c.label;
        // The check above does not end the test, so the value is tested again before it is used.
        if (c.kept && after) {
            EXPECT_EQ(after->Data, c.before->Data) << c.label;
        }
        // Whatever the Run value holds, even a number, it must not keep the settings from being
        // saved.
        EXPECT_EQ(SettingNames().size(), core::SaveOrder().size()) << c.label;
    }
}

// As for a user who may not write the machine-wide key.
TEST_F(SettingsSave, ARunKeyThatMayNotBeWrittenIsPassedOver) {
    // With autostart on the save wants to write the value, and with it off it wants to look for
    // ours. In both cases the settings and the order must still be saved.
    for (bool autoStart : {true, false}) {
        Fresh();
        StoreRunValue(L"C:\\Other\\program.exe");
        // The denial has to come after the value is stored, or the test's own write would be
        // refused.
        settings_test::DenyWrites(Root(), kRunPath);
        core::TPanelSettings settings = kChanged;
        settings.AutoStart = autoStart;
        Save(settings, {{1, L"C:\\a.exe"}});
        ExpectAllPerUserValuesWritten();
        const auto run = RunValue();
        ASSERT_TRUE(run) << autoStart;
        EXPECT_EQ(run->Data, Bytes(std::wstring(L"C:\\Other\\program.exe"))) << autoStart;
        // Even with autostart saved as on, it loads as off, because the Run value still names the
        // other program.
        EXPECT_FALSE(Load().AutoStart) << autoStart;
    }
}

TEST_F(SettingsSave, NoRunKeyIsNotCreated) {
    // Autostart is on in the settings saved below, so the save has a reason to write the value,
    // but it must not make the key for it.
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(kRoot) + L"\\" + kRunPath).c_str()),
              ERROR_SUCCESS);
    Save(kChanged, {{1, L"C:\\a.exe"}});
    ExpectAllPerUserValuesWritten();
    EXPECT_FALSE(settings_test::KeyExists(Root(), kRunPath));
}

TEST_F(SettingsSave, ASettingsKeyThatCannotBeCreatedStopsTheSaveSilently) {
    // The settings key lies below this one, so refusing writes here keeps it from being created.
    settings_test::DenyWrites(Root(), L"User\\Software");
    Save(kChanged, {{1, L"C:\\a.exe"}});
    EXPECT_FALSE(settings_test::KeyExists(Root(), kSettingsPath));
    // Autostart was on, yet no Run value appears: the program must not be set to start when its
    // settings could not be saved.
    EXPECT_FALSE(RunValue());
}

}  // namespace
