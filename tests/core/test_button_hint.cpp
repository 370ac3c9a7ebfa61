/*
 * Checks the button hint made from a shortcut's file name and description, row by row.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ButtonHint.h"

namespace {

struct HintCase {
    std::wstring fileName, description;
    bool descHint;
    std::wstring hint;
};

TEST(ButtonHint, IsTheNameWithoutItsLastExtensionAndTheDescriptionWhenAsked) {
    // A requested but empty description must add no line break, and a name that is nothing but the
    // extension gives an empty hint.
    const HintCase cases[] = {
        {L"Editor.lnk", L"Edits text", false, L"Editor"},
        {L"My.App.lnk", L"", false, L"My.App"},
        {L"Editor.lnk", L"Edits text", true, L"Editor\r\nEdits text"},
        {L"Editor.lnk", L"", true, L"Editor"},
        {L"Редактор.lnk", L"Правка текста", true, L"Редактор\r\nПравка текста"},
        {L".lnk", L"", false, L""},
    };
    for (const HintCase& c : cases)
        EXPECT_EQ(core::ButtonHint(c.fileName, c.description, c.descHint), c.hint);
}

}  // namespace
