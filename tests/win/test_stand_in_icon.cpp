// Shortcuts without an icon of their own get the shell's icon for their target's type or a
// generic one: no button is blank.
#include <gtest/gtest.h>

#include <string>

#include "CatalogFixture.h"

namespace {

// The non-white pixels of a button's glyph as it draws it on white.
int PaintedPixels(const fw::TSpeedButton& Button) {
    const SIZE size = Button.GlyphSize();
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP surface = CreateCompatibleBitmap(screen, size.cx, size.cy);
    ReleaseDC(nullptr, screen);
    HGDIOBJ before = SelectObject(dc, surface);
    PatBlt(dc, 0, 0, size.cx, size.cy, WHITENESS);
    Button.DrawGlyph(dc, 0, 0);
    int painted = 0;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (GetPixel(dc, x, y) != RGB(255, 255, 255)) ++painted;
    SelectObject(dc, before);
    DeleteObject(surface);
    DeleteDC(dc);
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
        const TBtndata& entry = *form->BtnsPanel->EntryOf(button);
        SCOPED_TRACE(testing::PrintToString(entry.FileName));
        EXPECT_GE(entry.Icon, 0);
        EXPECT_GT(PaintedPixels(*button), 16) << "the glyph shows an icon";
    }
}

}  // namespace
