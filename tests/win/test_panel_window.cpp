/*
 * Checks the panel's main window as the fixture leaves it: its place and styles, the controls on
 * it, its context menu and what the exit command does. Much of this is read back from Windows
 * through the window handles, so it shows what the system really has and not just what the form's
 * properties say. Commands and menu handlers are called directly, and only the exit needs messages
 * to be pumped before its result can be seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelFixture.h"

namespace {

// The buffer starts empty, so a failed call gives an empty string; a name longer than 63
// characters would be cut.
std::wstring ClassOf(HWND wnd) {
    wchar_t name[64] = L"";
    GetClassNameW(wnd, name, 64);
    return name;
}

std::wstring TextOf(HWND wnd) {
    wchar_t text[256] = L"";
    GetWindowTextW(wnd, text, 256);
    return text;
}

using PanelWindowTest = PanelTest;

TEST_F(PanelWindowTest, IsABorderlessTopmostBarAboveTheScreenAcrossItsWidth) {
    HWND wnd = form->Handle();
    RECT r;
    GetWindowRect(wnd, &r);
    EXPECT_EQ(r.left, 0);
    // The bar is 31 pixels high, so this top puts it just above the screen with its lower edge on
    // row 0.
    EXPECT_EQ(r.top, -31);
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(form->ClientHeight(), 31);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(wnd, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(wnd, GWL_EXSTYLE));
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER));
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_EQ(TextOf(wnd), L"LumioPanel");
    EXPECT_EQ(ClassOf(wnd), L"TMainFrm");
    // An owned window gets no taskbar button of its own; the one that shows belongs to the
    // application's window, which is why that window's title is checked too.
    EXPECT_EQ(GetWindow(wnd, GW_OWNER), app.Handle());
    EXPECT_EQ(TextOf(app.Handle()), L"Lumio Panel");
}

TEST_F(PanelWindowTest, HoldsTheTitleAndTheButtonPanelOnAPanelThatFillsTheBar) {
    EXPECT_EQ(form->Panel1->Width(), form->ClientWidth());
    EXPECT_EQ(form->Panel1->Height(), 31);
    EXPECT_EQ(form->Panel1->BevelOuter(), fw::TBevelCut::bvRaised);
    const fw::TRectI title = form->StaticText1->Bounds();
    // As a vector the four numbers are compared at once and all printed when they differ.
    EXPECT_EQ((std::vector<int>{title.Left, title.Top, title.Width, title.Height}),
              (std::vector<int>{8, 6, 113, 17}));
    EXPECT_EQ(TextOf(form->StaticText1->Handle()), L"Lumio Panel");
    EXPECT_EQ(form->StaticText1->Font().Height, -16);
    EXPECT_TRUE(form->StaticText1->Font().Style.Bold && form->StaticText1->Font().Style.Italic);
    EXPECT_EQ(form->StaticText1->Font().Color, fw::clNavy);
    const fw::TRectI buttons = form->BtnsPanel->Bounds();
    EXPECT_EQ((std::vector<int>{buttons.Left, buttons.Top, buttons.Width, buttons.Height}),
              (std::vector<int>{128, 1, 17, 28}));
    EXPECT_EQ(form->BtnsPanel->BevelOuter(), fw::TBevelCut::bvNone);
    EXPECT_EQ(GetParent(form->BtnsPanel->Handle()), form->Panel1->Handle());
    EXPECT_FALSE(form->Timer->Enabled());
}

TEST_F(PanelWindowTest, TheMenuListsItsItemsInOrderAndShowsPropertiesOnlyOverAButton) {
    std::vector<std::wstring> captions;
    for (const fw::TMenuItem* item : form->PopupMenu->Items()) captions.push_back(item->Caption);
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"Свойства", L"Расположение файла", L"Удалить ярлык", L"Настройка",
                                                   L"Перестроить список кнопок", L"Открыть папку ярлыков",
                                                   L"О программе...", L"-", L"Выход"}));
    EXPECT_EQ(form->GetPopupMenu(), form->PopupMenu);
    // Stands for a right click on the title: the handler decides by this component which items to
    // show, so it is set before the call and no menu has to open.
    form->PopupMenu->SetPopupComponent(form->StaticText1);
    form->PopupMenuPopup(form->PopupMenu);
    EXPECT_FALSE(form->Propmi->Visible);
    EXPECT_FALSE(form->FileLocationmi->Visible);
    EXPECT_FALSE(form->DeleteLnkmi->Visible);
    EXPECT_FALSE(form->OpenLnkDirmi->Visible) << "no folder chosen";
}

TEST_F(PanelWindowTest, ExitClosesTheWindowThroughItsCloseHandlerAndEndsTheApplication) {
    form->N4->Click();
    // The click only starts the closing; the end of the application is seen once the messages are
    // handled.
    ASSERT_TRUE(Pump([&] { return app.Terminated(); }, 5000));
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, store::kSettingsKey, 0,
                            KEY_READ, &key),
              ERROR_SUCCESS)
        << "the close saves the settings";
    if (key) RegCloseKey(key);
}

}  // namespace
