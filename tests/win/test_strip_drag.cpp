// Dragging a button along the strip: the insertion mark follows the pointer, the release puts
// the entry there and stores the order at once; Esc, a release off the bar and a move within
// the drag distance do not reorder, and a drag launches nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "OutsideWorld.h"

namespace {

class StripDragTest : public CatalogTest {
protected:
    // A, B and C in that stored order; launches and the pointer are the test's.
    void StartWithThreeShortcuts() {
        for (const wchar_t* name : {L"a", L"b", L"c"}) {
            targets.push_back(WriteFile(std::wstring(name) + L".exe"));
            WriteShortcut(std::wstring(1, static_cast<wchar_t>(towupper(name[0]))) + L".lnk", {.Target = targets.back()});
        }
        StoreSetting(L"LnkDir", folder);
        StoreOrder({{L"1", targets[0]}, {L"2", targets[1]}, {L"3", targets[2]}});
        StartPanel();
        overrides.emplace(TOutsideWorld{
            .RunShellRequest = RecordingShell(launched),
            .ReadCursorPos = [this] { return pointer; },
        });
    }

    // The mouse as the strip's window gets it, at a point of the strip; the pointer goes there.
    void Mouse(UINT Msg, POINT InStrip, WPARAM Held = MK_LBUTTON) {
        pointer = InStrip;
        ClientToScreen(form->BtnsPanel->Handle(), &pointer);
        SendMessageW(form->BtnsPanel->Handle(), Msg, Held, MAKELPARAM(InStrip.x, InStrip.y));
    }

    std::vector<std::wstring> BarTargets() const {
        std::vector<std::wstring> order(form->BtnList.size());
        for (const TBtndata& entry : form->BtnList) order.at(static_cast<size_t>(entry.Order - 1)) = entry.Target;
        return order;
    }

    std::vector<std::wstring> targets;
    std::optional<TWorldOverride> overrides;
    std::vector<std::wstring> launched;
    POINT pointer{};
};

TEST_F(StripDragTest, TheReleasePutsTheEntryAtTheMarkAndStoresTheOrderAtOnce) {
    StartWithThreeShortcuts();
    const std::wstring a = targets[0], b = targets[1], c3 = targets[2];
    const struct {
        const char* what;
        int fromSlot;
        int toX;  // in the strip
        int markLeft;
        std::vector<std::wstring> order;
    } cases[] = {
        {"the first into the third slot's right half", 1, 2 * 23 + 17, 3 * 23 - 1, {b, c3, a}},
        {"the last to the front", 3, 2, -1, {c3, a, b}},
        {"the middle one back onto its own place", 2, 23 + 2, 23 - 1, {a, b, c3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreOrder({{L"1", a}, {L"2", b}, {L"3", c3}});
        form->BuildButtons(L"");
        const int pressX = (c.fromSlot - 1) * 23 + 11;
        Mouse(WM_LBUTTONDOWN, {pressX, 15});
        Mouse(WM_MOUSEMOVE, {pressX + 1, 15});  // within the drag distance
        EXPECT_TRUE(!form->DragMark || !form->DragMark->Visible());
        Mouse(WM_MOUSEMOVE, {c.toX, 15});
        ASSERT_TRUE(form->DragMark);
        EXPECT_TRUE(form->DragMark->Visible());
        EXPECT_EQ(form->DragMark->Left(), c.markLeft);
        Mouse(WM_LBUTTONUP, {c.toX, 15}, 0);
        EXPECT_FALSE(form->DragMark->Visible());
        EXPECT_FALSE(form->BtnPressed);
        EXPECT_EQ(StoredOrder(), c.order) << "stored at the release";
        EXPECT_TRUE(Pump([&] { return BarTargets() == c.order && Buttons().size() == 3; }, 1000)) << "the bar shows it";
    }
    EXPECT_TRUE(launched.empty()) << "a drag launches nothing";
}

TEST_F(StripDragTest, EscAReleaseOffTheBarOrNoDragLeaveTheOrder) {
    StartWithThreeShortcuts();
    RegDeleteTreeW(HKEY_CURRENT_USER, kOrderKey.c_str());
    const struct {
        const char* what;
        POINT moveTo;
        bool escape;
        POINT releaseAt;
        size_t launches;
    } cases[] = {
        {"Esc during the drag", {60, 15}, true, {60, 15}, 0},
        {"a release below the bar", {60, 15}, false, {60, 200}, 0},
        {"a move within the drag distance is a click", {12, 16}, false, {12, 16}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        launched.clear();
        form->BuildButtons(L"");
        Mouse(WM_LBUTTONDOWN, {11, 15});
        Mouse(WM_MOUSEMOVE, c.moveTo);
        if (c.escape) {
            SendMessageW(form->BtnsPanel->Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
            EXPECT_FALSE(form->DragMark->Visible()) << "the mark goes at once";
        }
        Mouse(WM_LBUTTONUP, c.releaseAt, 0);
        EXPECT_FALSE(form->BtnPressed);
        EXPECT_TRUE(StoredOrder().empty()) << "nothing stored";
        EXPECT_EQ(launched.size(), c.launches);
        Pump([] { return false; }, 100);
        EXPECT_EQ(BarTargets(), targets);
    }
}

}  // namespace
