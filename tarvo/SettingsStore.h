// The panel's registry store: the settings key, its "Buttons" order and the autostart value.
#pragma once
#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/PanelSettings.h"

namespace store {

// Below the user root: the twelve settings; below that, the order of the entries.
inline constexpr wchar_t kSettingsKey[] = L"Software\\Norvane Programs\\LumioPanel\\1.0";
inline constexpr wchar_t kButtonsKey[] = L"Buttons";
// Below the machine root: the value that starts the panel at every user's logon.
inline constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr wchar_t kRunValue[] = L"LumioPanel";

// Where the store reads and writes, and the program that autostart names.
struct Location {
    HKEY UserRoot;
    HKEY MachineRoot;
    std::wstring ProgramPath;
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

// Writes the settings, rewrites the order whole and sets or removes the autostart value. A
// settings key that cannot be created, a "Buttons" key that cannot be created and a Run key that
// may not be written are passed over silently; a value that cannot be written throws
// fw::Exception and ends the save there.
void SaveSettings(const core::TPanelSettings& settings, std::span<const OrderValue> order,
                  const Location& at);

}  // namespace store
