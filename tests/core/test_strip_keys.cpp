/*
 * Drives the strip's keyboard rules as a table, from a key, the Shift state, the focused index and
 * the entry count to an optional command with its index. No window is involved, and focus is an
 * input here, so a caller has to carry the returned index into the next call. An empty optional
 * means that the key is not one for the strip.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/StripKeys.h"

namespace {

using core::StripKeyAction;
using core::TStripAction;
using core::TStripCommand;

constexpr auto Focus = TStripCommand::Focus;
constexpr auto Open = TStripCommand::Open;
constexpr auto Menu = TStripCommand::Menu;
constexpr auto Dismiss = TStripCommand::Dismiss;

TEST(StripKeyAction, KeyTable) {
    struct Case {
        const char* name;
        // A virtual-key code, not a character; 'A' can stand for its key because letter keys have
        // the codes of the capital letters.
        uint32_t key;
        bool shift;
        // Focus is zero-based and -1 when no entry has it. An index past the end is first brought
        // back to the last entry: with focus 7 of 3, Left starts from 2 and gives 1.
        int focus, count;
        // With no entries, Enter and the menu key give no action, as they need an entry to act on,
        // whereas arrows and Esc still give one, with index -1.
        std::optional<TStripAction> action;
    };
    const Case cases[] = {
        {"Right moves on", core::kVkRight, false, 0, 3, TStripAction{Focus, 1}},
        {"Right stops at the end", core::kVkRight, false, 2, 3, TStripAction{Focus, 2}},
        {"Left moves back", core::kVkLeft, false, 2, 3, TStripAction{Focus, 1}},
        {"Left stops at the start", core::kVkLeft, false, 0, 3, TStripAction{Focus, 0}},
        {"Home", core::kVkHome, false, 2, 3, TStripAction{Focus, 0}},
        {"End", core::kVkEnd, false, 0, 3, TStripAction{Focus, 2}},
        {"Right without a focus takes the first", core::kVkRight, false, -1, 3, TStripAction{Focus, 0}},
        {"Left without a focus takes the last", core::kVkLeft, false, -1, 3, TStripAction{Focus, 2}},
        {"a focus past a shrunk strip", core::kVkLeft, false, 7, 3, TStripAction{Focus, 1}},
        {"Enter opens", core::kVkReturn, false, 1, 3, TStripAction{Open, 1}},
        {"Space opens", core::kVkSpace, false, 1, 3, TStripAction{Open, 1}},
        {"menu key", core::kVkApps, false, 2, 3, TStripAction{Menu, 2}},
        {"Shift+F10", core::kVkF10, true, 0, 3, TStripAction{Menu, 0}},
        {"F10 alone is not the menu", core::kVkF10, false, 0, 3, std::nullopt},
        {"Esc", core::kVkEscape, false, 1, 3, TStripAction{Dismiss, 1}},
        {"an empty strip: arrows", core::kVkRight, false, -1, 0, TStripAction{Focus, -1}},
        {"an empty strip: Enter", core::kVkReturn, false, -1, 0, std::nullopt},
        {"an empty strip: menu key", core::kVkApps, false, -1, 0, std::nullopt},
        {"an empty strip: Esc", core::kVkEscape, false, -1, 0, TStripAction{Dismiss, -1}},
        {"another key", 'A', false, 0, 3, std::nullopt},
        {"Tab", 0x09, false, 0, 3, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripKeyAction(c.key, c.shift, c.focus, c.count), c.action) << c.name;
}

}  // namespace
