/*
 * Holds the settings tree and the autostart value in a second registry key while a benchmark
 * overwrites the originals. The copy lives in the registry, not in memory, so it outlasts a killed
 * process and the next guard can restore from it. The existence of that key is the only sign that
 * something is kept: restoring does nothing without it and deletes it at the end.
 */
#include "StoredSettings.h"

#include <windows.h>

#include <string>
#include <vector>

#include "store/SettingsStore.h"

namespace bench {

namespace {

using store::kRunKey;
using store::kRunValue;  // also the name of its copy in kKeptKey
using store::kSettingsKey;
// Must lie outside kSettingsKey, whose whole tree StartFresh deletes.
const std::wstring kKeptKeyPath = std::wstring(store::kProductKey) + L"\\benchmark-kept";
const wchar_t* const kKeptKey = kKeptKeyPath.c_str();
constexpr wchar_t kKeptSettings[] = L"settings";  // subkey of kKeptKey: a copy, if there were any

HKEY OpenKey(HKEY root, const wchar_t* path) {
    HKEY key = nullptr;
    return RegOpenKeyExW(root, path, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS ? key : nullptr;
}

HKEY CreateKey(HKEY root, const wchar_t* path) {
    HKEY key = nullptr;
    return RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
                   ERROR_SUCCESS
               ? key
               : nullptr;
}

// Copies value `name` from one key to another; false if it is not there.
bool CopyValue(HKEY from, HKEY to, const wchar_t* name) {
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(from, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
    std::vector<BYTE> data(size);
    RegQueryValueExW(from, name, nullptr, &type, data.data(), &size);
    RegSetValueExW(to, name, 0, type, data.data(), size);
    return true;
}

void KeepPresentState() {
    const HKEY kept = CreateKey(HKEY_CURRENT_USER, kKeptKey);
    if (!kept) return;
    if (const HKEY settings = OpenKey(HKEY_CURRENT_USER, kSettingsKey)) {
        if (const HKEY copy = CreateKey(kept, kKeptSettings)) {
            RegCopyTreeW(settings, nullptr, copy);
            RegCloseKey(copy);
        }
        RegCloseKey(settings);
    }
    if (const HKEY run = OpenKey(HKEY_LOCAL_MACHINE, kRunKey)) {
        CopyValue(run, kept, kRunValue);
        RegCloseKey(run);
    }
    RegCloseKey(kept);
}

// With no kept key the present settings stay untouched, as on a first run.
void PutKeptStateBack() {
    const HKEY kept = OpenKey(HKEY_CURRENT_USER, kKeptKey);
    if (!kept) return;
    // RegCopyTreeW merges into its target, so values written since, such as LnkDir, would survive
    // without this.
    RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey);
    if (const HKEY copy = OpenKey(kept, kKeptSettings)) {
        if (const HKEY settings = CreateKey(HKEY_CURRENT_USER, kSettingsKey)) {
            RegCopyTreeW(copy, nullptr, settings);
            RegCloseKey(settings);
        }
        RegCloseKey(copy);
    }
    if (const HKEY run = OpenKey(HKEY_LOCAL_MACHINE, kRunKey)) {
        // No kept value means there was no autostart before, so one added since goes.
        if (!CopyValue(kept, run, kRunValue)) RegDeleteValueW(run, kRunValue);
        RegCloseKey(run);
    }
    RegCloseKey(kept);
    // Last, so that a restore cut short can be repeated from the copy.
    RegDeleteTreeW(HKEY_CURRENT_USER, kKeptKey);
}

}  // namespace

StoredSettingsGuard::StoredSettingsGuard() {
    // The other order would copy an interrupted run's settings over the kept ones.
    PutKeptStateBack();
    KeepPresentState();
}

StoredSettingsGuard::~StoredSettingsGuard() {
    PutKeptStateBack();
}

void StoredSettingsGuard::StartFresh(const std::wstring& lnkDir) {
    RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey);
    if (const HKEY settings = CreateKey(HKEY_CURRENT_USER, kSettingsKey)) {
        // The size is in bytes with the terminating null: 10 characters give 22.
        RegSetValueExW(settings, L"LnkDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(lnkDir.c_str()),
                       static_cast<DWORD>((lnkDir.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(settings);
    }
}

}  // namespace bench
