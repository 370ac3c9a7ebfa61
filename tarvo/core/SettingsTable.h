// The table of the panel's settings: registry value names, kinds, defaults and the orders in
// which the store reads and writes them; the BtnAlign clamp; the form of the autostart value.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/PanelSettings.h"

namespace core {

// A field of the settings and its default.
template <class Field, class Default = Field>
struct SettingField {
    Field TPanelSettings::* Member;
    Default Value;
};

using BoolSetting = SettingField<bool>;            // REG_DWORD 0 or 1
using IntSetting = SettingField<int32_t>;          // REG_DWORD
using StringSetting = SettingField<std::wstring, const wchar_t*>;  // REG_SZ

// One setting, stored under the registry value of its name.
struct Setting {
    const wchar_t* Name;
    std::variant<BoolSetting, IntSetting, StringSetting> Field;
    int LoadPosition;  // 1-based place in the order of reading
    int SavePosition;  // 1-based place in the order of writing
};

// Every setting, in the order a load reads them.
std::span<const Setting* const> LoadOrder();
// Every setting, in the order a save writes them.
std::span<const Setting* const> SaveOrder();

// Sets every field to its default.
void ResetSettings(TPanelSettings& settings);

// A loaded BtnAlign brought into the placements 0 to 4.
int32_t ClampBtnAlign(int32_t btnAlign);

// The pause after each step of a slide, as used: at most the settings dialog's slowest speed,
// 20 ms, so that no stored value stalls the panel; a negative one is no pause.
uint32_t SlidePauseMs(int32_t animateSpeed);
// A waiting time of the panel (the auto-hide delay, the hint pause), as used: at most the
// dialog's longest, 20000 ms; a negative one is 0.
uint32_t DelayMs(int32_t delay);

// The autostart value written for the program: its full path in double quotes, so that no
// program placed at a space of the path runs instead.
std::wstring RunValueFor(std::wstring_view programPath);

// The program path that an autostart value names: the value without one pair of enclosing
// double quotes, or the value itself.
std::wstring_view RunValuePath(std::wstring_view value);

}  // namespace core
