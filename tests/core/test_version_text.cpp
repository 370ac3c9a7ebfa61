/*
 * Checks that the high and low halves of ms, then of ls, become the four numbers of the text in
 * that order.
 */
#include <gtest/gtest.h>

#include "core/VersionText.h"

TEST(VersionText, JoinsTheFourSixteenBitPiecesInDecimal) {
    // 0x0002000A splits into 2 and 10, 0x0000007D into 0 and 125. Pieces from 0x8000 up must stay
    // positive.
    const struct {
        uint32_t ms, ls;
        const wchar_t* text;
    } cases[] = {
        {0x00010000, 0x00000003, L"1.0.0. Build 3."},
        {0x0002000A, 0x0000007D, L"2.10.0. Build 125."},
        {0xFFFF0000, 0x00000000, L"65535.0.0. Build 0."},
        {0x00000000, 0x00000000, L"0.0.0. Build 0."},
        {0x0000FFFF, 0xFFFF0000, L"0.65535.65535. Build 0."},
        {0x00070008, 0x0009FFFF, L"7.8.9. Build 65535."},
        {0x80008000, 0x80008000, L"32768.32768.32768. Build 32768."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::VersionText(c.ms, c.ls), c.text) << std::hex << c.ms << " " << c.ls;
}
