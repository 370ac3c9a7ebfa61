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
std::string Replay(TGlobalHandles& record, const std::vector<Event>& events, edgewatch::TEdgeList* edges = nullptr) {
    std::string sent;
    for (const Event& e : events) {
        if (e.y == kAttach) {
            edgewatch::ResetOnAttach(record);
            continue;
        }
        TransitionStep(record, edges, e.x, e.y, [&](uint32_t message) {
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
    TransitionStep(record, nullptr, 10, 0, watch);
    TransitionStep(record, nullptr, 10, 40, watch);
    EXPECT_EQ(shownDuringSend, (std::vector<uint8_t>{0, 1}));
    EXPECT_EQ(record.Shown, 0);
}

// A second thread reaching row 0 while the first one's WM_SHOWPANEL is on its way.
TEST(EdgeRecord, ConcurrentArrivalSendsOneShow) {
    TGlobalHandles record = HookedRecord(31);
    std::string sent;
    TransitionStep(record, nullptr, 10, 200, [&](uint32_t) { sent += "?"; });
    TransitionStep(record, nullptr, 10, 0, [&](uint32_t message) {
        sent += message == WM_SHOWPANEL ? "S" : "H";
        TransitionStep(record, nullptr, 90, 0, [&](uint32_t) { sent += "+"; });
    });
    EXPECT_EQ(sent, "S");
    EXPECT_EQ(record.Shown, 1);
}

// The edges the panel publishes: each monitor's top runs with the band of its bar.
edgewatch::TEdgeList Published(const std::vector<edgewatch::TEdgeSegment>& segments) {
    edgewatch::TEdgeList list{};
    list.Version = edgewatch::kEdgeListVersion;
    list.Count = static_cast<uint32_t>(segments.size());
    for (size_t i = 0; i < segments.size(); ++i) list.Segments[i] = segments[i];
    return list;
}

struct EdgesCase {
    const char* name;
    std::vector<edgewatch::TEdgeSegment> segments;
    std::vector<Event> events;
    const char* sent;
};

// 1024x768 primary with 800x600 at its right, or the 800x600 above it at x 112.
const std::vector<edgewatch::TEdgeSegment> kSideBySide{{0, 0, 1024, 31}, {0, 1024, 1824, 31}};
const std::vector<edgewatch::TEdgeSegment> kAboveAt112{{0, 0, 112, 31}, {0, 912, 1024, 31}, {-600, 112, 912, -569}};

const EdgesCase kEdgesCases[] = {
    {"EachMonitorsTopRowArrives", kSideBySide, {{500, 300}, {500, 0}, {500, 300}, {1500, 300}, {1500, 0}}, "SHS"},
    {"AlongTheTopRowOntoAnotherMonitorArrivesThere", kSideBySide, {{1000, 0}, {1010, 0}, {1100, 0}, {1200, 0}}, "SS"},
    {"RowZeroUnderTheMonitorAboveIsNoEdge", kAboveAt112, {{500, 300}, {500, 0}, {500, -1}}, ""},
    {"TheMonitorAboveArrivesAndDepartsBelowItsBand", kAboveAt112,
     {{500, -300}, {500, -600}, {500, -569}, {500, -568}, {500, -500}}, "SH"},
    {"TheBandIsTheLastArrivalsEdge", kAboveAt112, {{500, -600}, {50, 0}, {50, 20}, {50, 32}}, "SSH"},
    {"AnEmptyListBringsNothing", {}, {{10, 300}, {10, 0}, {10, 40}}, ""},
};

void PrintTo(const EdgesCase& c, std::ostream* os) {
    *os << c.name;
}

class PublishedEdges : public testing::TestWithParam<EdgesCase> {};

TEST_P(PublishedEdges, SendAsExpected) {
    const EdgesCase& c = GetParam();
    TGlobalHandles record = HookedRecord(31);
    edgewatch::TEdgeList edges = Published(c.segments);
    EXPECT_EQ(Replay(record, c.events, &edges), c.sent);
}

INSTANTIATE_TEST_SUITE_P(EdgeRecord, PublishedEdges, testing::ValuesIn(kEdgesCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A mapping the panel has not written yet, and a count beyond the list's room.
TEST(EdgeRecord, AnUnwrittenListKeepsRowZeroAndACountIsBounded) {
    TGlobalHandles record = HookedRecord(31);
    edgewatch::TEdgeList fresh{};
    EXPECT_EQ(Replay(record, {{600, 300}, {600, 0}, {600, 40}}, &fresh), "SH");

    edgewatch::TEdgeList wild = Published({});
    wild.Count = UINT32_MAX;
    wild.Segments[edgewatch::kMaxEdges - 1] = {0, 0, 100, 31};
    EXPECT_EQ(Replay(record, {{50, 300}, {50, 0}, {500, 0}}, &wild), "S");
}

}  // namespace
