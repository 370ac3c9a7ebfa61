// Sixty shortcuts on a 1024-pixel bar: the last slot that fits is a chevron whose menu holds the
// rest, in bar order with their icons, and choosing one launches it as a click would.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CatalogFixture.h"
#include "WinTestSupport.h"
#include "world/OutsideWorld.h"

namespace {

class OverflowTest : public CatalogTest {
protected:
    // S01 ... S60, stored in that order with a separator after S44 (at position 45).
    void WriteSixtyShortcuts() {
        std::vector<std::pair<std::wstring, std::wstring>> order;
        for (int i = 1; i <= 60; ++i) {
            const std::wstring name = (i < 10 ? L"S0" : L"S") + std::to_wstring(i);
            const std::wstring target = WriteFile(name + L".exe");
            WriteShortcut(name + L".lnk", {.Target = target});
            order.push_back({std::to_wstring(order.size() + 1), target});
            if (i == 44) order.push_back({std::to_wstring(order.size() + 1), L"<Разделитель>"});
        }
        StoreSetting(L"LnkDir", folder);
        StoreOrder(order);
    }

    // Launches go nowhere; the menu's choice is the test's.
    void TakeOverLaunchesAndTheMenu() {
        overrides.emplace(TOutsideWorld{
            .RunShellRequest = RecordingShell(launched),
            .ChooseFromMenu =
                [this](HWND, const std::vector<TMenuChoice>& items, const fw::TImageList*, POINT at) {
                    shownItems = items;
                    shownAt = at;
                    return choice;
                },
        });
    }

    std::optional<TWorldOverride> overrides;
    std::vector<std::wstring> launched;
    std::vector<TMenuChoice> shownItems;
    POINT shownAt{};
    std::optional<size_t> choice;
};

TEST_F(OverflowTest, TheChevronHoldsWhatDoesNotFitAndItsMenuLaunchesAsAClickWould) {
    WriteSixtyShortcuts();
    StartPanel();
    TakeOverLaunchesAndTheMenu();
    ASSERT_EQ(form->Panel1->Width(), 1024);

    // 896 pixels right of the title: 38 slots, the last of them the chevron.
    EXPECT_EQ(Buttons().size(), 37u + 1u);
    ASSERT_TRUE(form->BtnsPanel->OverflowBtn);
    EXPECT_TRUE(form->BtnsPanel->OverflowBtn->Visible());
    EXPECT_EQ(form->BtnsPanel->OverflowBtn->Left(), 37 * 23);
    EXPECT_EQ(form->BtnsPanel->OverflowBtn->Tag, 0) << "it stands for no entry";
    EXPECT_EQ(form->BtnsPanel->Width(), 38 * 23);
    EXPECT_EQ(Entry(L"S38.lnk")->Order, 38) << "the entries behind the chevron keep their positions";

    form->BtnsPanel->OverflowBtn->Click();
    ASSERT_EQ(shownItems.size(), 23u) << "S38 to S60; the separator among them has no line";
    EXPECT_EQ(shownItems.front().Caption, L"S38");
    EXPECT_EQ(shownItems[7].Caption, L"S45");
    EXPECT_EQ(shownItems.back().Caption, L"S60");
    for (const TMenuChoice& item : shownItems) EXPECT_GE(item.Image, 0) << testing::PrintToString(item.Caption);
    const RECT chevron = form->BtnsPanel->OverflowBtn->ScreenRect();
    EXPECT_EQ((std::pair{shownAt.x, shownAt.y}), (std::pair{chevron.left, chevron.bottom})) << "below the chevron";

    // The chosen entry's click is posted: it runs once the chevron's own click is over.
    const auto choose = [&] {
        form->BtnsPanel->OverflowBtn->Click();
        wintest::DispatchPending();
    };
    choice = 7;  // S45
    choose();
    EXPECT_EQ(launched, std::vector<std::wstring>{In(L"S45.lnk")});
    choose();
    EXPECT_EQ(launched.size(), 1u) << "the repeat guard";
    choice = 0;
    choose();
    EXPECT_EQ(launched.back(), In(L"S38.lnk")) << "another entry has its own interval";
    choice.reset();
    choose();
    EXPECT_EQ(launched.size(), 2u) << "the menu closed without a choice";
}

TEST_F(OverflowTest, EveryAlignmentPlacesTheShownPartOnTheBar) {
    WriteSixtyShortcuts();
    StartPanel();
    struct Case {
        int32_t align;
        int chevronSlot, left;
    };
    // LeftBtn 40; the right alignment keeps its 10-pixel margin.
    for (const Case& c : {Case{0, 38, 128}, Case{1, 38, 139}, Case{2, 38, 140}, Case{3, 37, 168}, Case{4, 37, 133}}) {
        form->BtnAlign = c.align;
        form->LeftBtn = 40;
        form->BuildButtons();
        EXPECT_EQ(form->BtnsPanel->OverflowBtn->Left(), (c.chevronSlot - 1) * 23) << "alignment " << c.align;
        EXPECT_EQ(form->BtnsPanel->Width(), c.chevronSlot * 23) << "alignment " << c.align;
        EXPECT_EQ(form->BtnsPanel->Left(), c.left) << "alignment " << c.align;
    }
    // A folder that fits has no chevron.
    form->PreviewButtons(In(L"sub"));
    EXPECT_FALSE(form->BtnsPanel->OverflowBtn->Visible());
}

TEST_F(OverflowTest, TheChevronOffersNoPropertiesOnTheBarsMenu) {
    WriteSixtyShortcuts();
    StartPanel();
    form->PopupMenu->SetPopupComponent(form->BtnsPanel->OverflowBtn);
    form->PopupMenuPopup(form->PopupMenu);
    EXPECT_FALSE(form->Propmi->Visible);
    form->PopupMenu->SetPopupComponent(Buttons().front());
    form->PopupMenuPopup(form->PopupMenu);
    EXPECT_TRUE(form->Propmi->Visible);
}

}  // namespace
