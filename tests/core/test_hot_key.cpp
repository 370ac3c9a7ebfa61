/*
 * Checks the conversion of a stored hot key value, with the key in the low byte and the modifiers
 * in the second, into the modifier bits and key of a registered hot key.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/HotKey.h"

namespace {

using core::THotKeyCombination;

// MOD_ALT 1, MOD_CONTROL 2, MOD_SHIFT 4; HOTKEYF_SHIFT 1, HOTKEYF_CONTROL 2, HOTKEYF_ALT 4,
// HOTKEYF_EXT 8 in the value's second byte.
TEST(HotKeyCombination, FromTheControlsForm) {
    struct Case {
        const char* name;
        int32_t stored;
        std::optional<THotKeyCombination> combination;
    };
    // In 0x0370 the second byte is 3, Shift 1 plus Control 2, which becomes 4 + 2 = 6. In 0x0A27
    // the extended bit 8 is dropped and only Control remains. Shift alone does not count as enough
    // of a modifier.
    const Case cases[] = {
        {"default Ctrl+Alt+L", core::kDefaultHotKey, THotKeyCombination{3, 'L'}},
        {"Ctrl+Shift+F1", 0x0370, THotKeyCombination{6, 0x70}},
        {"Alt+Shift+1", 0x0531, THotKeyCombination{5, '1'}},
        {"Ctrl+Alt+Shift+Z", 0x075A, THotKeyCombination{7, 'Z'}},
        {"Ctrl+extended Right", 0x0A27, THotKeyCombination{2, 0x27}},
        {"none", 0, std::nullopt},
        {"modifiers without a key", 0x0600, std::nullopt},
        {"a key alone", 0x004C, std::nullopt},
        {"Shift alone", 0x014C, std::nullopt},
        {"beyond two bytes", 0x1064C, std::nullopt},
        {"negative", -1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(core::HotKeyCombination(c.stored), c.combination) << c.name;
}

}  // namespace
