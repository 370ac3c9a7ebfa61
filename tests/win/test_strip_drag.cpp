// Dragging a button along the strip: the insertion mark follows the pointer, a release at
// another gap of the strip puts the entry there and stores the order at once; a release on the
// pressed button is a click however the pointer wandered; Esc and a release off the strip move
// nothing; every release goes through the repeat guard; a drag takes no keyboard hold.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "world/OutsideWorld.h"

namespace {

// The tests send mouse messages in the strip's coordinates and check the outcome in three places:
// the stored order, the entries on the bar and the recorded launches. Clock and pointer are plain
// members that the panel reads through the overrides, so time stands still until a test moves it
// on.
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
        // Put in place after the start, so that only what the test does from here on runs against
        // the recorded shell, the fixed clock and the set pointer.
        overrides.emplace(TOutsideWorld{
            .RunShellRequest = RecordingShell(launched),
            .ReadTickCount = [this] { return now; },
            .ReadCursorPos = [this] { return pointer; },
        });
    }

    // Held is the message's button state; a release passes 0, as the left button is no longer down
    // by then.
    void Mouse(UINT Msg, POINT InStrip, WPARAM Held = MK_LBUTTON) { StripMouse(Msg, InStrip, pointer, Held); }

    // A press at one point of the strip, moves through the others held, a release at the last.
    void PressMoveRelease(const std::vector<POINT>& Path) {
        // The path needs at least one point. With two or more, the last also gets a move before
        // the release, so two equal points make a plain click with a move of no distance.
        Mouse(WM_LBUTTONDOWN, Path.front());
        for (size_t i = 1; i < Path.size(); ++i) Mouse(WM_MOUSEMOVE, Path[i]);
        Mouse(WM_LBUTTONUP, Path.back(), 0);
    }

    std::vector<std::wstring> BarTargets() const {
        std::vector<std::wstring> order(form->BtnsPanel->Entries().size());
        // Order counts from 1 and is the entry's place on the bar, whatever its place in the list.
        // An Order outside the range makes at() throw, which fails the test instead of writing
        // past the vector.
        for (const TBtndata& entry : form->BtnsPanel->Entries()) order.at(static_cast<size_t>(entry.Order - 1)) = entry.Target;
        return order;
    }

    std::vector<std::wstring> targets;
    std::optional<TWorldOverride> overrides;
    std::vector<std::wstring> launched;
    POINT pointer{};
    uint32_t now = 10000;
};

TEST_F(StripDragTest, TheReleasePutsTheEntryAtTheMarkAndStoresTheOrderAtOnce) {
    StartWithThreeShortcuts();
    const std::wstring a = targets[0], b = targets[1], c3 = targets[2];
    // The half of the slot under the pointer picks the gap. The third slot runs from 46 to 69, so
    // x = 63 means the gap after it, at 69; x = 2 is in the first slot's left half and means the
    // gap at 0. The mark stands one pixel left of the gap, at 68 and at -1.
    const struct {
        const char* what;
        int fromSlot;
        int toX;  // in the strip
        int markLeft;
        std::vector<std::wstring> order;
    } cases[] = {
        {"the first into the third slot's right half", 1, 2 * 23 + 17, 3 * 23 - 1, {b, c3, a}},
        {"the last to the front", 3, 2, -1, {c3, a, b}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from A, B, C, or the second would work on the order the first one
        // left.
        StoreOrder({{L"1", a}, {L"2", b}, {L"3", c3}});
        form->BuildButtons();
        const int pressX = (c.fromSlot - 1) * 23 + 11;
        Mouse(WM_LBUTTONDOWN, {pressX, 15});
        Mouse(WM_MOUSEMOVE, {pressX + 1, 15});  // within the drag distance
        // The mark may not exist before the first drag; in the second case it exists already and
        // must be hidden.
        EXPECT_TRUE(!form->BtnsPanel->DragMark || !form->BtnsPanel->DragMark->Visible());
        Mouse(WM_MOUSEMOVE, {c.toX, 15});
        ASSERT_TRUE(form->BtnsPanel->DragMark);
        EXPECT_TRUE(form->BtnsPanel->DragMark->Visible());
        EXPECT_EQ(form->BtnsPanel->DragMark->Left(), c.markLeft);
        const std::vector<fw::TSpeedButton*> before = Buttons();
        // Reads are noted from just before the release, so the reads of the build above do not
        // count.
        NoteReads();
        Mouse(WM_LBUTTONUP, {c.toX, 15}, 0);
        EXPECT_FALSE(form->BtnsPanel->DragMark->Visible());
        EXPECT_FALSE(form->BtnsPanel->BtnPressed);
        // Checked before any message is pumped: the order is stored within the release itself,
        // while the bar may take until later to show it.
        EXPECT_EQ(StoredOrder(), c.order) << "stored at the release";
        EXPECT_TRUE(Pump([&] { return BarTargets() == c.order && Buttons().size() == 3; }, 1000)) << "the bar shows it";
        // The list also keeps its sequence. After the first case A's button is still first in it,
        // but with Order 3 it stands at 46.
        EXPECT_EQ(Buttons(), before) << "the buttons are moved, not made anew";
        for (fw::TSpeedButton* button : Buttons())
            EXPECT_EQ(button->Left(), (form->BtnsPanel->EntryOf(button)->Order - 1) * 23);
        EXPECT_TRUE(TakeReads().empty()) << "no shortcut is read";
        resolve = nullptr;
    }
    EXPECT_TRUE(launched.empty()) << "a drag to another gap launches nothing";
}

TEST_F(StripDragTest, EscAReleaseOffTheBarOrNoDragLeaveTheOrder) {
    StartWithThreeShortcuts();
    // With no stored order to begin with, even storing the same order again would show up.
    RegDeleteTreeW(HKEY_CURRENT_USER, kOrderKey.c_str());
    // The first two cases move to the third slot, where a release on the strip would have moved A;
    // the last moves one pixel each way and stays a click.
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
        form->BuildButtons();
        Mouse(WM_LBUTTONDOWN, {11, 15});
        Mouse(WM_MOUSEMOVE, c.moveTo);
        if (c.escape) {
            SendMessageW(form->BtnsPanel->Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
            EXPECT_FALSE(form->BtnsPanel->DragMark->Visible()) << "the mark goes at once";
        }
        Mouse(WM_LBUTTONUP, c.releaseAt, 0);
        EXPECT_FALSE(form->BtnsPanel->BtnPressed);
        EXPECT_TRUE(StoredOrder().empty()) << "nothing stored";
        EXPECT_EQ(launched.size(), c.launches);
        // A condition that is never true pumps for the whole 100 ms, giving a late rebuild the
        // time to show a wrong order.
        Pump([] { return false; }, 100);
        EXPECT_EQ(BarTargets(), targets);
    }
}

TEST_F(StripDragTest, AReleaseOnThePressedButtonLaunchesItOnceHoweverThePointerWandered) {
    StartWithThreeShortcuts();
    // The paths all go beyond the drag distance, so the mark is up when the button is released.
    // The last goes from 34 to 25, from the middle of the second slot into its left half, where
    // the gap is the button's own place.
    const struct {
        const char* what;
        std::vector<POINT> path;  // press, moves, release: all in the strip
    } cases[] = {
        {"a 6-pixel move on the button", {{8, 15}, {11, 15}, {14, 15}}},
        {"a 12-pixel move inside the button", {{5, 12}, {11, 14}, {17, 16}}},
        {"out to the third slot and back", {{11, 15}, {30, 15}, {60, 15}, {12, 15}}},
        {"the second button moved onto its own place", {{23 + 11, 15}, {23 + 2, 15}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        launched.clear();
        // Moves the clock past the repeat guard, which would otherwise drop this launch as a
        // repeat of the previous case's.
        now += 1000;
        Mouse(WM_LBUTTONDOWN, c.path.front());
        for (size_t i = 1; i < c.path.size(); ++i) Mouse(WM_MOUSEMOVE, c.path[i]);
        EXPECT_TRUE(form->BtnsPanel->DragMark && form->BtnsPanel->DragMark->Visible()) << "a drag is under way";
        Mouse(WM_LBUTTONUP, c.path.back(), 0);
        // The slot number also serves as the index into the entries, as no case changes the order:
        // 34 / 23 = 1, the second entry.
        const size_t pressed = static_cast<size_t>(c.path.front().x / 23);
        ASSERT_EQ(launched.size(), 1u);
        // What is launched is the shortcut file, not its target.
        EXPECT_EQ(launched[0], form->BtnsPanel->Entries()[pressed].FileName);
        EXPECT_TRUE(StoredOrder() == std::vector<std::wstring>(targets)) << "the order stays";
        EXPECT_FALSE(form->BtnsPanel->DragMark && form->BtnsPanel->DragMark->Visible());
    }
}

TEST_F(StripDragTest, ADragReleasedOffTheStripMovesNothingAndTheRepeatGuardCountsFromIt) {
    StartWithThreeShortcuts();
    const POINT third{2 * 23 + 11, 15};
    const struct {
        const char* what;
        POINT releaseAt;
    } cases[] = {{"on the bar's title", {-60, 15}}, {"below the bar", {2 * 23 + 11, 200}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        launched.clear();
        now += 1000;
        // The first move, from 57 to 37, makes it a real drag while still on the strip; only then
        // does the pointer leave.
        PressMoveRelease({third, {third.x - 20, 15}, c.releaseAt});
        EXPECT_TRUE(launched.empty());
        EXPECT_TRUE(StoredOrder() == std::vector<std::wstring>(targets)) << "the stored order unchanged";
        Pump([] { return false; }, 100);
        EXPECT_EQ(BarTargets(), targets);
        // The clock has not moved since the drag's release. That release launched nothing, yet the
        // guard counts from it and drops this click; 500 ms later the same click goes through.
        PressMoveRelease({third, third});
        EXPECT_TRUE(launched.empty()) << "a click at once after the release is dropped";
        now += 500;
        PressMoveRelease({third, third});
        EXPECT_EQ(launched.size(), 1u) << "a later one launches";
    }
}

TEST_F(StripDragTest, AfterADragTheBarHidesAndTheStripsEscStillCancelsTheNextOne) {
    StoreSetting(L"AutoHide", 0);
    StoreSetting(L"Animated", 0);
    StartWithThreeShortcuts();
    form->Show();
    SetForegroundWindow(form->Handle());
    // The second round repeats everything on a bar that has already been through a drag, a
    // cancelled drag and a hide, so state left over from them would show.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SendMessageW(form->Handle(), WM_SHOWPANEL, kShowInPlace, 0);
        ASSERT_EQ(form->Top(), 0);
        PressMoveRelease({{11, 15}, {30, 15}, {2 * 23 + 17, 15}});
        EXPECT_FALSE(form->BtnsPanel->KeyboardHeld()) << "a drag takes no keyboard hold";
        Pump([] { return false; }, 200);  // the rebuild
        Mouse(WM_LBUTTONDOWN, {11, 15});
        Mouse(WM_MOUSEMOVE, {40, 15});
        // Sent straight to the strip's window, so the test does not depend on where the keyboard
        // focus is.
        SendMessageW(form->BtnsPanel->Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
        EXPECT_FALSE(form->BtnsPanel->DragMark->Visible()) << "Esc reaches the drag";
        // Esc ends the drag but the mouse button is still down; this release ends the press before
        // the bar is told to hide.
        Mouse(WM_LBUTTONUP, {60, 15}, 0);
        // Set after the last mouse message and away from the bar, so that the hide finds the
        // pointer gone.
        pointer = {600, 600};
        SendMessageW(form->Handle(), WM_HIDEPANEL, 0, 0);
        // The whole height lies above the screen's top edge. Animation is off, so the bar is there
        // as soon as the message returns.
        EXPECT_EQ(form->Top(), -form->ClientHeight()) << "the pointer's departure hides the bar";
    }
}

}  // namespace
