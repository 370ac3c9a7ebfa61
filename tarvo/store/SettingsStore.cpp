#include "store/SettingsStore.h"

#include <variant>

#include "core/ButtonOrder.h"
#include "core/SettingsTable.h"
#include "framework/Exception.h"
#include "framework/Registry.h"
#include "framework/SysUtils.h"
#include "text/NumberText.h"

namespace store {

namespace {

using fw::TRegistryKey;

void Read(const TRegistryKey& key, const std::wstring& name, bool& field) {
    field = key.ReadBool(name);
}
void Read(const TRegistryKey& key, const std::wstring& name, int32_t& field) {
    field = key.ReadInteger(name);
}
void Read(const TRegistryKey& key, const std::wstring& name, std::wstring& field) {
    field = key.ReadString(name);
}

void Write(TRegistryKey& key, const std::wstring& name, bool value) {
    key.WriteBool(name, value);
}
void Write(TRegistryKey& key, const std::wstring& name, int32_t value) {
    key.WriteInteger(name, value);
}
void Write(TRegistryKey& key, const std::wstring& name, const std::wstring& value) {
    key.WriteString(name, value);
}

void Changing(const Location& at) {
    if (at.BeforeChange) at.BeforeChange();
}

// The key that `open` (one of TRegistryKey's) opens; a key that cannot be opened, because it may
// not be or for any other reason, is passed over as one that does not exist: the load keeps its
// defaults, the save leaves that part of the registry as it is.
template <class Opened>
std::optional<TRegistryKey> OpenOrPassOver(Opened (*open)(HKEY, const std::wstring&), HKEY root,
                                           const std::wstring& path) {
    try {
        return open(root, path);
    } catch (const fw::Exception&) {
        return std::nullopt;
    }
}

bool SubkeyExists(const TRegistryKey& key, const wchar_t* name) {
    return OpenOrPassOver(TRegistryKey::OpenReadOnly, key.Handle(), name).has_value();
}

// Whether the Run key's value names the program, bare or in quotes, with letter case compared
// under the user's locale. A value that is no string throws fw::Exception.
bool RunValueNamesProgram(const TRegistryKey& run, const std::wstring& programPath) {
    if (!run.ValueExists(kRunValue)) return false;
    const std::wstring value = run.ReadString(kRunValue);
    const std::wstring_view path = core::RunValuePath(value);
    return fw::SameText(path, programPath);
}

void LoadValues(const TRegistryKey& key, core::TPanelSettings& settings) {
    for (const core::Setting* setting : core::LoadOrder()) {
        const std::wstring name = setting->Name;
        if (!key.ValueExists(name)) continue;
        std::visit([&](const auto& field) { Read(key, name, settings.*field.Member); },
                   setting->Field);
    }
}

void SaveValues(TRegistryKey& key, const core::TPanelSettings& settings, const Location& at) {
    for (const core::Setting* setting : core::SaveOrder())
        std::visit(
            [&](const auto& field) {
                Changing(at);
                Write(key, setting->Name, settings.*field.Member);
            },
            setting->Field);
}

// Puts a completely written new order in the place of "Buttons". Until its rename the new order
// is what a read finds, however far the deletion of the old one got.
void FinishReplacement(TRegistryKey& settingsKey, const Location& at) {
    if (!SubkeyExists(settingsKey, kOrderWritten)) return;
    Changing(at);
    settingsKey.DeleteKey(kButtonsKey);
    Changing(at);
    RegRenameKey(settingsKey.Handle(), kOrderWritten, kButtonsKey);
}

// The new order goes into a key of its own, which becomes the whole new order in one rename and
// then replaces "Buttons": a read finds the old order up to that rename and the new one after it.
void ReplaceOrder(TRegistryKey& settingsKey, std::span<const OrderValue> order, const Location& at) {
    FinishReplacement(settingsKey, at);
    if (SubkeyExists(settingsKey, kOrderBeingWritten)) {
        Changing(at);
        settingsKey.DeleteKey(kOrderBeingWritten);  // what an earlier save left unfinished
    }
    {
        Changing(at);
        auto staged = OpenOrPassOver(TRegistryKey::OpenOrCreate, settingsKey.Handle(), kOrderBeingWritten);
        if (!staged) return;
        // In list order, so of two equal Orders the later entry's value stays.
        for (const OrderValue& value : order) {
            Changing(at);
            staged->WriteString(text::DecimalText(value.Order), std::wstring(value.Target));
        }
    }
    Changing(at);
    if (RegRenameKey(settingsKey.Handle(), kOrderBeingWritten, kOrderWritten) != ERROR_SUCCESS) return;
    FinishReplacement(settingsKey, at);
}

// The key that holds the stored order for reading: the new order of a replacement that was cut
// short once that order was complete, else "Buttons"; none when neither exists.
std::optional<TRegistryKey> OpenStoredOrder(const Location& at) {
    const auto settingsKey = OpenOrPassOver(TRegistryKey::OpenReadOnly, at.UserRoot, kSettingsKey);
    if (!settingsKey) return std::nullopt;
    if (auto written = OpenOrPassOver(TRegistryKey::OpenReadOnly, settingsKey->Handle(), kOrderWritten))
        return written;
    return OpenOrPassOver(TRegistryKey::OpenReadOnly, settingsKey->Handle(), kButtonsKey);
}

void SaveAutoStart(bool autoStart, const Location& at) {
    auto run = OpenOrPassOver(TRegistryKey::Open, at.MachineRoot, kRunKey);
    if (!run) return;
    if (autoStart) {
        Changing(at);
        run->WriteString(kRunValue, core::RunValueFor(at.ProgramPath));
        return;
    }
    // Only our own value goes; one that is no string names no program.
    bool ours = false;
    try {
        ours = RunValueNamesProgram(*run, at.ProgramPath);
    } catch (const fw::Exception&) {
    }
    if (!ours) return;
    Changing(at);
    run->DeleteValue(kRunValue);
}

}  // namespace

Location ProgramLocation() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);  // cut short: the path is longer
    }
    return {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, path, {}};
}

void LoadSettings(core::TPanelSettings& settings, const Location& at) {
    core::ResetSettings(settings);
    {
        const auto key = OpenOrPassOver(TRegistryKey::OpenReadOnly, at.UserRoot, kSettingsKey);
        if (!key) return;
        LoadValues(*key, settings);
    }
    settings.BtnAlign = core::ClampBtnAlign(settings.BtnAlign);
    settings.AutoStart = false;
    if (const auto run = OpenOrPassOver(TRegistryKey::OpenReadOnly, at.MachineRoot, kRunKey))
        settings.AutoStart = RunValueNamesProgram(*run, at.ProgramPath);
}

void SaveSettings(const core::TPanelSettings& settings, std::optional<std::span<const OrderValue>> order,
                  const Location& at) {
    {
        Changing(at);
        auto key = OpenOrPassOver(TRegistryKey::OpenOrCreate, at.UserRoot, kSettingsKey);
        if (!key) return;
        SaveValues(*key, settings, at);
        if (order) ReplaceOrder(*key, *order, at);
    }
    SaveAutoStart(settings.AutoStart, at);
}

StoredOrder LoadOrder(const Location& at) {
    StoredOrder order;
    const auto key = OpenStoredOrder(at);
    if (!key) return order;
    // Read in one pass: a call per value, however long the order.
    std::vector<fw::TRegistryKey::TStringValue> values = key->ReadStringValues();
    std::vector<std::wstring> names;
    for (const fw::TRegistryKey::TStringValue& value : values) names.push_back(value.Name);
    std::vector<std::size_t> sorted;
    try {
        sorted = core::OrderNameIndices(names);
    } catch (const core::TConvertError& e) {
        throw fw::Exception(e.Message());
    }
    try {
        for (std::size_t i : sorted) {
            fw::TRegistryKey::TStringValue& value = values[i];
            // No string: the read that says why.
            order.Values.push_back(value.Text ? std::move(*value.Text) : key->ReadString(value.Name));
        }
    } catch (const fw::Exception&) {
        order.ReadError = std::current_exception();
    }
    return order;
}

}  // namespace store
