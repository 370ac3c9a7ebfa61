/*
 * Checks how stored order values are sorted and then matched to the shortcuts found in a folder.
 * The sort tests cover numeric order and the error for a name that is no number. The placement
 * table runs PlaceStoredOrder and PlaceUnstored on one shared vector, as the second continues the
 * numbering of the first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cwctype>
#include <string>
#include <vector>

#include "core/ButtonOrder.h"
#include "core/Separator.h"

namespace {

using core::TPlacement;
using Strings = std::vector<std::wstring>;

const std::wstring kSep = core::kSeparatorMarker;

// A stand-in for the platform's case-insensitive sort key.
std::string LowerKey(const std::wstring& target) {
    // Each character adds four bytes, low byte first, so two keys are equal exactly when the
    // lowered texts are equal.
    std::string key;
    for (wchar_t c : target) {
        const auto lower = static_cast<uint32_t>(std::towlower(c));
        for (int shift = 0; shift < 32; shift += 8) key += static_cast<char>(lower >> shift);
    }
    return key;
}

TEST(SortOrderNames, SortsAsNumbers) {
    // As text, "10" would come before "2"; the names themselves come back unchanged, so "+2" keeps
    // its sign.
    EXPECT_EQ(core::SortOrderNames({L"10", L"2", L"1"}), (Strings{L"1", L"2", L"10"}));
    EXPECT_EQ(core::SortOrderNames({L"3", L"-1", L"+2", L"0"}), (Strings{L"-1", L"0", L"+2", L"3"}));
    EXPECT_EQ(core::SortOrderNames({L"2147483647", L"-2147483648"}), (Strings{L"-2147483648", L"2147483647"}));
}

TEST(SortOrderNames, ANameThatIsNoNumberEndsTheSortOnceCompared) {
    // The value 2147483648 is one past the 32-bit maximum, and the leading space shows that blanks
    // are not skipped.
    for (const std::wstring bad : {L"x", L"", L"1a", L"-", L"2147483648", L"1.5", L" 1"}) {
        EXPECT_THROW(core::SortOrderNames({L"1", bad}), core::TConvertError) << bad;
        EXPECT_NO_THROW(core::SortOrderNames({bad})) << "a lone name is never compared: " << bad;
    }
    try {
        core::SortOrderNames({L"1", L"abc"});
    } catch (const core::TConvertError& e) {
        EXPECT_EQ(e.Message(), L"'abc' is not a valid integer value");
    }
}

TEST(CompareOrder, ComparesTheNamesAtTwoIndices) {
    const Strings list{L"10", L"9", L"10"};
    // Compared as text, "10" would sort before "9" and give the opposite sign.
    EXPECT_EQ(core::CompareOrder(list, 0, 1), 1);
    EXPECT_EQ(core::CompareOrder(list, 1, 0), -1);
    EXPECT_EQ(core::CompareOrder(list, 0, 2), 0);
}

// A placement pairs a shortcut's index in targets with its position, counted from 1; a separator
// has no index.
struct OrderCase {
    const char* name;
    Strings targets;  // of the scanned shortcuts, in listing order
    Strings stored;   // the stored values' data, in sorted order
    std::vector<TPlacement> placements;
};

TEST(PlaceOrder, StoredValuesFirstThenNewShortcutsInListingOrder) {
    const std::wstring a = L"C:\\Apps\\A.exe", b = L"C:\\Apps\\B.exe", d = L"C:\\Apps\\D.exe",
                       e = L"C:\\Apps\\E.exe", self = L"C:\\Links\\Computer.lnk";
    // For stored {a, b, e} and shortcuts {e, a}, a takes position 1, b matches nothing and uses up
    // no position, and e takes 2. With a repeated target, each stored value takes one shortcut,
    // the earliest listed first.
    const OrderCase cases[] = {
        {"stored order kept", {b, a}, {a, b}, {{1, 1}, {0, 2}}},
        {"a deleted middle shortcut closes up", {e, a}, {a, b, e}, {{1, 1}, {0, 2}}},
        {"a new shortcut comes last", {d, e, a}, {a, b, e}, {{2, 1}, {1, 2}, {0, 3}}},
        {"a stored target in capitals matches", {L"C:\\Apps\\Editor.exe"}, {L"C:\\APPS\\EDITOR.EXE"}, {{0, 1}}},
        {"separators use positions", {a, b}, {a, kSep, b, kSep}, {{0, 1}, {std::nullopt, 2}, {1, 3}, {std::nullopt, 4}}},
        {"the marker in other letter case is dropped", {a}, {L"<разделитель>", a}, {{0, 1}}},
        {"two shortcuts with one target, in listing order", {a, a, b}, {b, a, a}, {{2, 1}, {0, 2}, {1, 3}}},
        {"one stored value places one of two", {a, a}, {a}, {{0, 1}, {1, 2}}},
        {"an empty folder keeps the stored separator", {}, {a, kSep, b}, {{std::nullopt, 1}}},
        {"a shell object is keyed by its own path", {self, a}, {self}, {{0, 1}, {1, 2}}},
        {"no stored order", {b, a}, {}, {{0, 1}, {1, 2}}},
    };
    for (const OrderCase& c : cases) {
        std::vector<TPlacement> placements = core::PlaceStoredOrder(c.targets, c.stored, LowerKey);
        // This has to run second: it appends the shortcuts that have no placement yet, after the
        // last position given.
        core::PlaceUnstored(c.targets.size(), placements);
        EXPECT_EQ(placements, c.placements) << c.name;
    }
}

}  // namespace
