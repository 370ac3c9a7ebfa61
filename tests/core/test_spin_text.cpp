/*
 * Covers the two stages of a number field, the filter on each typed character and the reading of
 * the finished text. The filter is the looser one: it lets a sign or separator through anywhere,
 * so text such as "1,5" can be typed and is then read as the minimum.
 */
#include <gtest/gtest.h>

#include "text/SpinText.h"

TEST(SpinValue, ClampsAnIntegerAndReadsAnyOtherTextAsTheMinimum) {
    // Clamping applies only to text that fits 32 bits: 20001 becomes the maximum 20000, but
    // 2147483648 counts as no integer and gives the minimum 5. The lowest value is written as
    // -2147483647 - 1 because the literal 2147483648 does not fit an int.
    const struct {
        const wchar_t* text;
        int32_t min, max, value;
    } cases[] = {
        {L"250", 250, 20000, 250},
        {L"1234", 0, 20000, 1234},
        {L"+17", 0, 20000, 17},
        {L"007", 0, 20000, 7},
        {L"20001", 0, 20000, 20000},
        {L"-5", 0, 20000, 0},
        {L"-5", -10, 10, -5},
        {L"100", 250, 20000, 250},
        {L"2147483647", 0, 20000, 20000},
        {L"-2147483648", -2147483647 - 1, 0, -2147483647 - 1},
        // no integer: the minimum, whatever the range
        {L"", 250, 20000, 250},
        {L"abc", 0, 20000, 0},
        {L"12a", 0, 20000, 0},
        {L"1,5", 0, 20000, 0},
        {L"1.5", 7, 20000, 7},
        {L" 12", 0, 20000, 0},
        {L"12 ", 0, 20000, 0},
        {L"+", 3, 20000, 3},
        {L"--1", 3, 20000, 3},
        {L"1-", 3, 20000, 3},
        {L"2147483648", 5, 20000, 5},
        {L"99999999999999999999", 5, 20000, 5},
        {L"-2147483649", 5, 20000, 5},
        {L"١٢", 5, 20000, 5},  // digits of another script are no decimal digits here
    };
    // The loop must bind by reference: the zero-based case number comes from the element's address
    // within the array.
    for (const auto& c : cases)
        EXPECT_EQ(text::SpinValue(c.text, c.min, c.max), c.value) << "case " << (&c - cases);
}

TEST(SpinAcceptsChar, TakesControlCharactersDigitsSignsAndTheDecimalSeparatorOnly) {
    const struct {
        wchar_t ch;
        // Decides between ',' and '.': only the one passed here is accepted. '/' and ':' are the
        // neighbours of '0' and '9' in the character set and guard the ends of the digit range.
        const wchar_t* separator;
        bool accepted;
    } cases[] = {
        {L'0', L",", true},   {L'9', L",", true},   {L'+', L",", true},   {L'-', L",", true},
        {L',', L",", true},   {L'.', L",", false},  {L'.', L".", true},   {L',', L".", false},
        {L'a', L",", false},  {L'Z', L",", false},  {L' ', L",", false},  {L'e', L",", false},
        {L'ж', L",", false},  {L'٣', L",", false},  {L'/', L",", false},  {L':', L",", false},
        {L'\b', L",", true},  // Backspace
        {0x03, L",", true},   // Ctrl+C
        {0x16, L",", true},   // Ctrl+V
        {0x18, L",", true},   // Ctrl+X
        {0x01, L",", true},   // Ctrl+A
        {0x7F, L",", true},   // Ctrl+Backspace
        {L'\r', L",", true},
        {L'\t', L",", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::SpinAcceptsChar(c.ch, c.separator), c.accepted) << "case " << (&c - cases);
}
