// Shortcuts without an icon of their own get the shell's icon for their target's type or a
// generic one: no button is blank.
#include <gtest/gtest.h>

#include <string>

#include "CatalogFixture.h"

namespace {

// The non-white pixels of a button's 17 x 17 glyph.
int PaintedPixels(fw::TSpeedButton& Button) {
    int painted = 0;
    for (int y = 0; y < Button.Glyph().Height(); ++y)
        for (int x = 0; x < Button.Glyph().Width(); ++x)
            if (GetPixel(Button.Glyph().Canvas(), x, y) != RGB(255, 255, 255)) ++painted;
    return painted;
}

TEST_F(CatalogTest, AShortcutWhoseIconCannotBeFoundShowsAStandInIcon) {
    // A program and a folder without icon resources, a document whose icon file is gone, a
    // target that is gone and of no known type, and a system program whose file has no icon here.
    WriteShortcut(L"Tool.lnk", {.Target = WriteFile(L"tool.exe", "MZ")});
    ASSERT_TRUE(CreateDirectoryW(In(L"sub").c_str(), nullptr));
    WriteShortcut(L"Folder.lnk", {.Target = In(L"sub")});
    WriteShortcut(L"Notes.lnk", {.Target = WriteFile(L"notes.txt", "text"), .IconFile = In(L"missing.ico")});
    WriteShortcut(L"Gone.lnk", {.Target = In(L"gone.qqq")});
    WriteShortcut(L"Control.lnk", {.Target = L"C:\\windows\\system32\\control.exe"});
    StoreSetting(L"LnkDir", folder);
    StartPanel();

    ASSERT_EQ(Buttons().size(), 5u);
    for (fw::TSpeedButton* button : Buttons()) {
        const TBtndata& entry = form->BtnList.at(static_cast<size_t>(button->Tag - 1));
        SCOPED_TRACE(testing::PrintToString(entry.FileName));
        EXPECT_TRUE(entry.Icon);
        EXPECT_GT(PaintedPixels(*button), 16) << "the glyph shows an icon";
    }
}

}  // namespace
