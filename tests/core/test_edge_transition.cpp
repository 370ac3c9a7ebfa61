// The hook's transition step on the shared record: which panel messages a run of pointer
// positions sends, and when the record changes relative to the send.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "edgewatch/EdgeRecord.h"

namespace {

using edgewatch::TGlobalHandles;
using edgewatch::TransitionStep;
using edgewatch::WM_HIDEPANEL;
using edgewatch::WM_SHOWPANEL;

// A pointer position, or (y = kAttach) the library being loaded into a further process.
struct Event {
    int32_t x;
    int32_t y;
};
constexpr int32_t kAttach = INT32_MIN;
constexpr Event Attach{0, kAttach};

// The record as the panel leaves it: mapped fresh, attached, SetHook(panel, height) done.
TGlobalHandles HookedRecord(int32_t height) {
    TGlobalHandles record{};
    edgewatch::ResetOnAttach(record);
    record.PanelWnd = 0x10086;
    record.HookHandle = 0x2004e;
    record.PanelHeight = height;
    return record;
}

// "S" for WM_SHOWPANEL, "H" for WM_HIDEPANEL, in sending order.
std::string Replay(TGlobalHandles& record, const std::vector<Event>& events) {
    std::string sent;
    for (const Event& e : events) {
        if (e.y == kAttach) {
            edgewatch::ResetOnAttach(record);
            continue;
        }
        TransitionStep(record, e.x, e.y, [&](uint32_t message) {
            sent += message == WM_SHOWPANEL ? "S" : message == WM_HIDEPANEL ? "H" : "?";
        });
    }
    return sent;
}

struct TransitionCase {
    const char* name;
    int32_t height;
    std::vector<Event> events;
    const char* sent;
    uint8_t shownAfter;
};

const TransitionCase kCases[] = {
    {"FirstMessageAfterAttachInRowZero", 31, {{200, 0}}, "S", 1},
    {"RestingInRowZeroSendsOneShow", 31, {{200, 300}, {200, 0}, {201, 0}, {500, 0}, {500, 0}},
     "S", 1},
    {"BandKeepsQuietFirstRowBelowHidesOnce", 31,
     {{10, 0}, {10, 1}, {10, 31}, {10, 32}, {10, 33}, {10, 500}}, "SH", 0},
    {"ReturnFromBandShowsAgainWithoutHide", 31, {{10, 0}, {10, 15}, {10, 31}, {10, 0}}, "SS", 1},
    {"JumpFromRowZeroFarBelowHides", 31, {{10, 0}, {10, 767}}, "SH", 0},
    {"JumpFromFarBelowToRowZeroShows", 31, {{10, 767}, {10, 0}}, "S", 1},
    {"NegativeRowsNeverHide", 31, {{10, -400}, {10, 0}, {10, -1}, {10, -768}, {10, 0}}, "SS", 1},
    {"DepartureWithoutArrivalSendsNothing", 31, {{10, 400}, {10, 32}, {10, 700}}, "", 0},
    {"AttachWhileShownLosesTheDeparture", 31, {{10, 0}, Attach, {10, 500}, {10, 0}}, "SS", 1},
    {"AttachMakesRowZeroAnArrival", 31, {{10, 0}, Attach, {10, 0}}, "SS", 1},
    {"NegativeHeightHidesInTheArrivingCall", -1, {{10, 300}, {10, 0}, {10, 0}}, "SH", 0},
};

void PrintTo(const TransitionCase& c, std::ostream* os) {
    *os << c.name;
}

class Transition : public testing::TestWithParam<TransitionCase> {};

TEST_P(Transition, SendsAndEndsAsExpected) {
    const TransitionCase& c = GetParam();
    TGlobalHandles record = HookedRecord(c.height);
    EXPECT_EQ(Replay(record, c.events), c.sent);
    EXPECT_EQ(record.Shown, c.shownAfter);
    EXPECT_EQ(record.Hidden, 1 - c.shownAfter);
    EXPECT_EQ(record.LastX, c.events.back().x);
    EXPECT_EQ(record.LastY, c.events.back().y);
}

INSTANTIATE_TEST_SUITE_P(EdgeRecord, Transition, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(EdgeRecord, AttachResetsOnlyShownHiddenAndLastY) {
    TGlobalHandles record = HookedRecord(31);
    Replay(record, {{640, 0}});
    edgewatch::ResetOnAttach(record);
    EXPECT_EQ(record.PanelWnd, 0x10086u);
    EXPECT_EQ(record.HookHandle, 0x2004eu);
    EXPECT_EQ(record.PanelHeight, 31);
    EXPECT_EQ(record.Shown, 0);
    EXPECT_EQ(record.Hidden, 1);
    EXPECT_EQ(record.Reserved[0] | record.Reserved[1], 0);
    EXPECT_EQ(record.LastX, 640);
    EXPECT_EQ(record.LastY, 1);
}

// Another hook call while a send is still waiting on the panel sees the state of before.
TEST(EdgeRecord, ShownChangesOnlyAfterTheSendReturns) {
    TGlobalHandles record = HookedRecord(31);
    std::vector<uint8_t> shownDuringSend;
    auto watch = [&](uint32_t) { shownDuringSend.push_back(record.Shown); };
    TransitionStep(record, 10, 0, watch);
    TransitionStep(record, 10, 40, watch);
    EXPECT_EQ(shownDuringSend, (std::vector<uint8_t>{0, 1}));
    EXPECT_EQ(record.Shown, 0);
}

// A second thread reaching row 0 while the first one's WM_SHOWPANEL is on its way.
TEST(EdgeRecord, ConcurrentArrivalSendsOneShow) {
    TGlobalHandles record = HookedRecord(31);
    std::string sent;
    TransitionStep(record, 10, 200, [&](uint32_t) { sent += "?"; });
    TransitionStep(record, 10, 0, [&](uint32_t message) {
        sent += message == WM_SHOWPANEL ? "S" : "H";
        TransitionStep(record, 90, 0, [&](uint32_t) { sent += "+"; });
    });
    EXPECT_EQ(sent, "S");
    EXPECT_EQ(record.Shown, 1);
}

}  // namespace
