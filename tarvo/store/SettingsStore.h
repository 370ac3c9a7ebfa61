// The panel's registry store: the settings key, its "Buttons" order and the autostart value. The
// one place of their key paths and names, and of their reading and writing, for the panel, the
// tests and the benchmarks.
#pragma once
#include <windows.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/PanelSettings.h"
#include "framework/Registry.h"

namespace store {

// Below the user root: the publisher's key, which holds nothing but the panel's; below it the
// settings; below those, the order of the entries. Stored settings of every earlier version are
// found there: the paths and names are the stored format.
inline constexpr wchar_t kVendorKey[] = L"Software\\Norvane Programs";
inline constexpr wchar_t kProductKey[] = L"Software\\Norvane Programs\\LumioPanel";
inline constexpr wchar_t kSettingsKey[] = L"Software\\Norvane Programs\\LumioPanel\\1.0";
static_assert(std::wstring_view(kProductKey).starts_with(kVendorKey) &&
              std::wstring_view(kSettingsKey).starts_with(kProductKey));
inline constexpr wchar_t kButtonsKey[] = L"Buttons";
// Beside "Buttons" while a save replaces it: the new order while it is written, then the whole
// new order until it has taken the place of "Buttons".
inline constexpr wchar_t kOrderBeingWritten[] = L"Buttons.writing";
inline constexpr wchar_t kOrderWritten[] = L"Buttons.written";
// Below the machine root: the value that starts the panel at every user's logon.
inline constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr wchar_t kRunValue[] = L"LumioPanel";

// The order's key below the user root: kSettingsKey\\kButtonsKey.
inline std::wstring OrderKeyPath() {
    return std::wstring(kSettingsKey) + L"\\" + kButtonsKey;
}

// Where the store reads and writes, and the program that autostart names.
struct Location {
    HKEY UserRoot;
    HKEY MachineRoot;
    std::wstring ProgramPath;
    // Called before each change that a save makes to the registry; a test throws from it to
    // stop the save at that point, as a kill of the process would.
    std::function<void()> BeforeChange;
};

// HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE and the running program's full path.
Location ProgramLocation();

// One value of the stored order: an entry's Order and its Target.
struct OrderValue {
    int32_t Order;
    std::wstring_view Target;
};

// Defaults, overlaid with the stored values; BtnAlign clamped; AutoStart from the Run value.
// No settings key keeps all defaults. A value of the wrong type throws fw::Exception and leaves
// the later values at their defaults, with the clamp and the autostart check skipped.
void LoadSettings(core::TPanelSettings& settings, const Location& at);

// Writes the settings, replaces the order whole (none: the stored order stays as it is) and sets
// or removes the autostart value. The order is replaced so that a save cut short at any point
// leaves either the whole old order or the whole new one for the next read. A settings key that
// cannot be created, an order that cannot be put in place and a Run key that may not be written
// are passed over silently; a value that cannot be written throws fw::Exception and ends the
// save there.
void SaveSettings(const core::TPanelSettings& settings, std::optional<std::span<const OrderValue>> order,
                  const Location& at);

// The stored order as a build reads it.
struct StoredOrder {
    std::vector<std::wstring> Values;  // the data read, in numeric order of the value names
    std::exception_ptr ReadError;      // the fw::Exception that ended the reading, if one did
};

// The stored order's values in numeric order of their names, read from the new order of a
// replacement that was cut short once that order was complete, else from "Buttons"; none when
// neither exists. A name that is no number throws fw::Exception; a value that cannot be read as a
// string ends the list there (ReadError).
StoredOrder LoadOrder(const Location& at);

}  // namespace store
