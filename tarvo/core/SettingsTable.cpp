/*
 * One compile-time table ties each registry value name to a member of TPanelSettings, its default
 * and its places in the read and write orders. The two orders are arrays of pointers into that
 * table, and a static_assert proves them whole, so the spans handed out hold no null and stay
 * valid for the whole run. ResetSettings walks the same table, so a new row is reset, loaded and
 * saved once it has its two positions. The functions after it keep no state: they bring stored
 * numbers into range and put on or take off the quotes of the autostart value.
 */
#include "core/SettingsTable.h"

#include <algorithm>
#include <array>

#include "core/HotKey.h"

namespace core {

namespace {

using S = TPanelSettings;

// Rows in the fields' declaration order.
constexpr std::array<Setting, 17> kSettings{{
    //  name               field and default                           load save
    {L"Animated",      BoolSetting{&S::Animated, true},                 1,  1},
    {L"FlatBtns",      BoolSetting{&S::FlatBtns, true},                 5,  5},
    {L"HintBtn",       BoolSetting{&S::HintBtn, false},                 7,  7},
    {L"DescHint",      BoolSetting{&S::DescHint, false},                6,  6},
    {L"AutoStart",     BoolSetting{&S::AutoStart, true},                8,  9},
    {L"AutoHide",      BoolSetting{&S::AutoHide, true},                 9,  8},
    {L"AnimateSpeed",  IntSetting{&S::AnimateSpeed, 8},                 2,  2},
    {L"HintDelay",     IntSetting{&S::HintDelay, 100},                  3,  3},
    {L"AutoHideDelay", IntSetting{&S::AutoHideDelay, 2000},            10, 10},
    {L"BtnAlign",      IntSetting{&S::BtnAlign, 0},                    11, 11},
    {L"LeftBtn",       IntSetting{&S::LeftBtn, 0},                     12, 12},
    {L"LnkDir",        StringSetting{&S::LnkDir, L""},                  4,  4},
    {L"HotKey",        IntSetting{&S::HotKey, kDefaultHotKey},         13, 13},
    {L"AllMonitors",   BoolSetting{&S::AllMonitors, true},             14, 14},
    {L"NotOverFullScreen", BoolSetting{&S::NotOverFullScreen, true},   15, 15},
    {L"RevealDelay",   IntSetting{&S::RevealDelay, 0},                 16, 16},
    {L"KeepUnderPointer", BoolSetting{&S::KeepUnderPointer, true},     17, 17},
}};

using Order = std::array<const Setting*, kSettings.size()>;

// A position outside 1..17 fails to compile; a repeated one leaves a gap, caught below.
template <int Setting::* Position>
constexpr Order OrderBy() {
    Order order{};
    // Positions count from 1: AutoStart, with load 8 and save 9, lands at index 7 of one order and
    // index 8 of the other.
    for (const Setting& setting : kSettings) order[setting.*Position - 1] = &setting;
    return order;
}

// There are as many rows as slots, so two rows on one position must leave some slot null; finding
// no null proves that each row appears exactly once.
constexpr bool Complete(const Order& order) {
    return std::ranges::none_of(order, [](const Setting* setting) { return setting == nullptr; });
}

constexpr Order kLoadOrder = OrderBy<&Setting::LoadPosition>();
constexpr Order kSaveOrder = OrderBy<&Setting::SavePosition>();
static_assert(Complete(kLoadOrder) && Complete(kSaveOrder), "a position is used twice");

}  // namespace

std::span<const Setting* const> LoadOrder() { return kLoadOrder; }

std::span<const Setting* const> SaveOrder() { return kSaveOrder; }

void ResetSettings(TPanelSettings& settings) {
    // The visit is needed because each kind of field has its own member type; LnkDir's default is
    // a plain character pointer that is assigned into a std::wstring.
    for (const Setting& setting : kSettings)
        std::visit([&](const auto& field) { settings.*field.Member = field.Value; }, setting.Field);
}

int32_t ClampBtnAlign(int32_t btnAlign) {
    return std::clamp(btnAlign, 0, 4);
}

uint32_t SlidePauseMs(int32_t animateSpeed) {
    // The clamp comes before the cast: -1 cast first would be 4294967295 and end up as the longest
    // pause instead of none.
    return static_cast<uint32_t>(std::clamp(animateSpeed, 0, 20));
}

uint32_t DelayMs(int32_t delay) {
    return static_cast<uint32_t>(std::clamp(delay, 0, 20000));
}

std::wstring RunValueFor(std::wstring_view programPath) {
    std::wstring value;
    value.reserve(programPath.size() + 2);
    value += L'"';
    value += programPath;
    value += L'"';
    return value;
}

std::wstring_view RunValuePath(std::wstring_view value) {
    // The size test keeps a lone quote, which is both front and back, from counting as a pair; two
    // quotes alone give an empty path. The result is a view into the caller's text and must not
    // outlive it.
    if (value.size() >= 2 && value.front() == L'"' && value.back() == L'"')
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace core
