// Where the panel's state lies in the registry: the key paths and value names, which are the
// stored format (the settings of every earlier version are found there), and the rule by which
// a load finds the stored order.
#pragma once
#include <string>
#include <string_view>

namespace core {

// Below the user root: the publisher's key, which holds nothing but the panel's; below it the
// settings; below those, the order of the entries.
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

// The subkeys of the settings key that a load reads the order from, in this order: the first
// that exists holds it. A whole new order that a save cut short did not yet put in place comes
// before "Buttons".
inline constexpr const wchar_t* kOrderKeysToRead[] = {kOrderWritten, kButtonsKey};

// A subkey's path below the root: `key`\\`name`.
inline std::wstring SubkeyPath(std::wstring_view key, std::wstring_view name) {
    return std::wstring(key) + L"\\" + std::wstring(name);
}

// The order's key below the user root: kSettingsKey\\kButtonsKey.
inline std::wstring OrderKeyPath() {
    return SubkeyPath(kSettingsKey, kButtonsKey);
}

}  // namespace core
