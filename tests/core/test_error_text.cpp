/*
 * Checks when an error message gets a closing period.
 */
#include <gtest/gtest.h>

#include "text/ErrorText.h"

TEST(ErrorBoxText, AppendsAPeriodOnlyAfterCharactersThatSortAfterIt) {
    // The comparison is by character code: the apostrophe, comma and exclamation mark lie below
    // the period and add nothing, while digits and Cyrillic letters lie above it.
    const struct {
        const wchar_t* message;
        const wchar_t* shown;
    } cases[] = {
        {L"", L""},
        {L"Invalid data type for 'BtnAlign'", L"Invalid data type for 'BtnAlign'"},
        {L"Done.", L"Done."},
        {L"Ends with a comma,", L"Ends with a comma,"},
        {L"Ends with a digit 7", L"Ends with a digit 7."},
        {L"Ends with a bang!", L"Ends with a bang!"},
        {L"Не удалось", L"Не удалось."},
    };
    for (const auto& c : cases) EXPECT_EQ(text::ErrorBoxText(c.message), c.shown);
}
