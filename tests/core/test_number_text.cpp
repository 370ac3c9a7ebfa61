/*
 * Checks both number formats at zero, at the ends of the range and around the minimum width.
 */
#include <gtest/gtest.h>

#include <limits>

#include "text/NumberText.h"

TEST(NumberText, DecimalAndHexadecimal) {
    // The lowest 64-bit value matters because its magnitude does not fit the signed type.
    const struct {
        int64_t value;
        const wchar_t* text;
    } decimals[] = {{0, L"0"}, {7, L"7"}, {-7, L"-7"}, {20000, L"20000"}, {65535, L"65535"},
                    {std::numeric_limits<int64_t>::min(), L"-9223372036854775808"},
                    {std::numeric_limits<int64_t>::max(), L"9223372036854775807"}};
    for (const auto& c : decimals) EXPECT_EQ(text::DecimalText(c.value), c.text) << c.value;

    // The digit count is only a minimum: 0xABCDEF asked for with 2 digits still shows all six.
    const struct {
        uint64_t value;
        int digits;
        const wchar_t* text;
    } hexes[] = {{0, 1, L"0"}, {0x80070057u, 8, L"80070057"}, {0x2Au, 8, L"0000002A"}, {0xABCDEFu, 2, L"ABCDEF"}};
    for (const auto& c : hexes) EXPECT_EQ(text::HexText(c.value, c.digits), c.text) << c.value;
}
