#include "store/SettingsStore.h"

#include <variant>

#include "core/ButtonOrder.h"
#include "core/SettingsTable.h"
#include "framework/Exception.h"
#include "framework/Registry.h"
#include "framework/SysUtils.h"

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

// The key that holds the stored order for reading: the new order of a replacement that was cut
// short once that order was complete, else "Buttons"; none when neither exists.
std::optional<TRegistryKey> OpenStoredOrder(const Location& at) {
    const auto settingsKey = OpenOrPassOver(TRegistryKey::OpenReadOnly, at.UserRoot, kSettingsKey);
    if (!settingsKey) return std::nullopt;
    for (const wchar_t* name : core::kOrderKeysToRead)
        if (auto key = OpenOrPassOver(TRegistryKey::OpenReadOnly, settingsKey->Handle(), name)) return key;
    return std::nullopt;
}

HKEY RootOf(core::TRegistryRoot root, const Location& at) {
    return root == core::TRegistryRoot::User ? at.UserRoot : at.MachineRoot;
}

// What a save's steps depend on: the keys that an earlier save left beside "Buttons" and whether
// the Run value names the program (one that is no string names none).
core::TSaveStart FindSaveStart(const Location& at) {
    core::TSaveStart start;
    if (const auto settingsKey = OpenOrPassOver(TRegistryKey::OpenReadOnly, at.UserRoot, kSettingsKey)) {
        start.OrderWritten = SubkeyExists(*settingsKey, kOrderWritten);
        start.OrderBeingWritten = SubkeyExists(*settingsKey, kOrderBeingWritten);
    }
    if (const auto run = OpenOrPassOver(TRegistryKey::OpenReadOnly, at.MachineRoot, kRunKey)) {
        try {
            start.RunValueNamesProgram = RunValueNamesProgram(*run, at.ProgramPath);
        } catch (const fw::Exception&) {
        }
    }
    return start;
}

core::TStepOutcome OutcomeOf(bool done) {
    return done ? core::TStepOutcome::Done : core::TStepOutcome::Failed;
}

// A step's change made to its open key.
struct TChangeOnKey {
    TRegistryKey& Key;

    core::TStepOutcome operator()(const core::TCreateKey&) const { return core::TStepOutcome::Done; }

    // Throws fw::Exception when the value cannot be written.
    core::TStepOutcome operator()(const core::TSetValue& set) const {
        if (const auto* number = std::get_if<uint32_t>(&set.Data))
            Key.WriteInteger(set.Name, static_cast<int32_t>(*number));
        else
            Key.WriteString(set.Name, std::get<std::wstring>(set.Data));
        return core::TStepOutcome::Done;
    }

    core::TStepOutcome operator()(const core::TDeleteValue& deletion) const {
        return OutcomeOf(Key.DeleteValue(deletion.Name));
    }

    core::TStepOutcome operator()(const core::TDeleteSubkey& deletion) const {
        return OutcomeOf(Key.DeleteKey(deletion.Name));
    }

    core::TStepOutcome operator()(const core::TRenameSubkey& rename) const {
        return OutcomeOf(RegRenameKey(Key.Handle(), rename.Name.c_str(), rename.NewName.c_str()) == ERROR_SUCCESS);
    }
};

// Runs the steps of one save on the registry. The key of a step stays open for the steps after
// it on the same key; a key that cannot be opened with full access (missing, or one that the
// user may not write) is a step's NoKey.
class TSaveRun {
public:
    explicit TSaveRun(const Location& at) : at_(at) {}

    core::TStepOutcome Run(const core::TRegistryStep& step) {
        const bool create = std::holds_alternative<core::TCreateKey>(step.Change);
        if (create || !key_ || root_ != step.Root || path_ != step.Key) {
            key_.reset();  // closed before the key is renamed or deleted
            root_ = step.Root;
            path_ = step.Key;
            const HKEY root = RootOf(step.Root, at_);
            if (create) {
                key_ = OpenOrPassOver(TRegistryKey::OpenOrCreate, root, step.Key);
                if (!key_) return core::TStepOutcome::Failed;
            } else {
                key_ = OpenOrPassOver(TRegistryKey::Open, root, step.Key);
                if (!key_) return core::TStepOutcome::NoKey;
            }
        }
        return std::visit(TChangeOnKey{*key_}, step.Change);
    }

private:
    const Location& at_;
    std::optional<TRegistryKey> key_;
    core::TRegistryRoot root_ = core::TRegistryRoot::User;
    std::wstring path_;
};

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
    return {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, path};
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

std::vector<core::TRegistryStep> SaveSteps(const core::TPanelSettings& settings,
                                           std::optional<std::span<const core::TOrderValue>> order,
                                           const Location& at) {
    return core::PlanSave(settings, order, FindSaveStart(at), at.ProgramPath);
}

void RunSaveSteps(std::span<const core::TRegistryStep> steps, const Location& at) {
    TSaveRun run(at);
    for (std::size_t index = 0; index < steps.size();) index = core::NextStep(steps, index, run.Run(steps[index]));
}

void SaveSettings(const core::TPanelSettings& settings,
                  std::optional<std::span<const core::TOrderValue>> order, const Location& at) {
    RunSaveSteps(SaveSteps(settings, order, at), at);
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
