// The record that every loaded copy of edgewatch.dll shares through a named paging-file
// mapping, and the pointer transition step that the hook runs on it. Platform-free: the DLL
// and the native tests compile the same code.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace edgewatch {

inline constexpr char kMappingName[] = "TarvoGlobalHandlesFile";

inline constexpr uint32_t WM_SHOWPANEL = 0x0464;  // WM_USER + 100
inline constexpr uint32_t WM_HIDEPANEL = 0x0465;  // WM_USER + 101

// The panel's window, by its class and title: the one window the messages go to.
inline constexpr wchar_t kPanelClass[] = L"TMainFrm";
inline constexpr wchar_t kPanelTitle[] = L"LumioPanel";

// Whether two zero-terminated names are the same, letter for letter (no runtime in the hook).
constexpr bool SameName(const wchar_t* a, const wchar_t* b) {
    for (; *a && *a == *b; ++a, ++b) {
    }
    return *a == *b;
}

// Same layout in 32-bit and 64-bit processes: handles are stored as their 32 significant bits.
struct TGlobalHandles {
    uint32_t PanelWnd;
    uint32_t HookHandle;
    int32_t PanelHeight;
    uint8_t Shown;
    uint8_t Hidden;
    uint8_t Reserved[2];
    int32_t LastX;
    int32_t LastY;
};

static_assert(sizeof(TGlobalHandles) == 24);
static_assert(alignof(TGlobalHandles) == 4);
static_assert(offsetof(TGlobalHandles, PanelWnd) == 0);
static_assert(offsetof(TGlobalHandles, HookHandle) == 4);
static_assert(offsetof(TGlobalHandles, PanelHeight) == 8);
static_assert(offsetof(TGlobalHandles, Shown) == 12);
static_assert(offsetof(TGlobalHandles, Hidden) == 13);
static_assert(offsetof(TGlobalHandles, Reserved) == 14);
static_assert(offsetof(TGlobalHandles, LastX) == 16);
static_assert(offsetof(TGlobalHandles, LastY) == 20);

// The record is read and written by hook calls in many threads of many processes at once:
// every access is a whole aligned load or store, and a store is seen no earlier than the ones
// before it.
namespace detail {
template <class T>
T Load(T& field) {
    return std::atomic_ref<T>(field).load(std::memory_order_acquire);
}
template <class T>
void Store(T& field, std::type_identity_t<T> value) {
    std::atomic_ref<T>(field).store(value, std::memory_order_release);
}
}  // namespace detail

// Beside the record, in a mapping of its own: the top edges of the monitors that the panel
// publishes, each a run of one pixel row where the pointer stops. The panel writes the segments;
// the hook reads them and notes the band of the edge it last reported.
inline constexpr char kEdgesMappingName[] = "TarvoEdgesFile";
inline constexpr uint32_t kEdgeListVersion = 1;
inline constexpr uint32_t kMaxEdges = 32;

struct TEdgeSegment {
    int32_t Y;           // the monitor's top row
    int32_t XFrom;       // the first column of the run
    int32_t XTo;         // the column after its last
    int32_t BandBottom;  // the pointer below this row has left the bar brought at this edge
};

struct TEdgeList {
    uint32_t Version;     // kEdgeListVersion once the panel has published; 0 in a fresh mapping
    uint32_t Count;       // segments in use; more than kMaxEdges counts as kMaxEdges
    int32_t ArrivalBand;  // the BandBottom of the edge the hook reported last
    uint32_t Reserved;
    TEdgeSegment Segments[kMaxEdges];
};

static_assert(sizeof(TEdgeSegment) == 16);
static_assert(offsetof(TEdgeSegment, Y) == 0 && offsetof(TEdgeSegment, XFrom) == 4 &&
              offsetof(TEdgeSegment, XTo) == 8 && offsetof(TEdgeSegment, BandBottom) == 12);
static_assert(sizeof(TEdgeList) == 16 + 16 * kMaxEdges);
static_assert(alignof(TEdgeList) == 4);
static_assert(offsetof(TEdgeList, Version) == 0 && offsetof(TEdgeList, Count) == 4 &&
              offsetof(TEdgeList, ArrivalBand) == 8 && offsetof(TEdgeList, Reserved) == 12 &&
              offsetof(TEdgeList, Segments) == 16);

constexpr bool OnSegment(const TEdgeSegment& segment, int32_t x, int32_t y) {
    return y == segment.Y && x >= segment.XFrom && x < segment.XTo;
}

// What each process does to the record when it loads the library.
inline void ResetOnAttach(TGlobalHandles& record) {
    detail::Store(record.Shown, 0);
    detail::Store(record.Hidden, 1);
    detail::Store(record.LastY, 1);
}

namespace detail {
// Whether the edge list has a segment that holds (x, y), copied into `found`. Read field by field
// as the panel may be rewriting it: a torn segment gives at worst a message the panel's own
// check drops.
inline bool PublishedSegmentAt(TEdgeList& edges, int32_t x, int32_t y, TEdgeSegment& found) {
    uint32_t count = Load(edges.Count);
    if (count > kMaxEdges) count = kMaxEdges;
    for (uint32_t i = 0; i < count; ++i) {
        TEdgeSegment& segment = edges.Segments[i];
        found = {Load(segment.Y), Load(segment.XFrom), Load(segment.XTo), Load(segment.BandBottom)};
        if (OnSegment(found, x, y)) return true;
    }
    return false;
}

// Both positions in one 8-byte exchange: LastX and LastY lie side by side at an 8-byte offset.
inline uint64_t ExchangeLastPosition(TGlobalHandles& record, int32_t x, int32_t y) {
    const uint64_t now = uint64_t{static_cast<uint32_t>(x)} | uint64_t{static_cast<uint32_t>(y)} << 32;
    return __atomic_exchange_n(reinterpret_cast<uint64_t*>(&record.LastX), now, __ATOMIC_ACQ_REL);
}
static_assert(offsetof(TGlobalHandles, LastX) % 8 == 0 && offsetof(TGlobalHandles, LastY) == offsetof(TGlobalHandles, LastX) + 4);
}  // namespace detail

// One hook call for the pointer at (x, y): `send(message)` delivers WM_SHOWPANEL or
// WM_HIDEPANEL without waiting for the panel; Shown and Hidden change only after it has returned.
//
// An arrival is the pointer on an edge segment that its previous position was not on; the
// departure is the pointer below the band of the edge last reported. Without a published list
// (`edges` null, or not yet written) the one edge is screen row 0 with the band PanelHeight.
//
// The last position is swapped in before the tests, so of several threads that see the pointer
// reach an edge at once exactly one sends WM_SHOWPANEL. A single thread sees the same messages
// and the same record after each call as with the position stored last.
template <class Send>
void TransitionStep(TGlobalHandles& record, TEdgeList* edges, int32_t x, int32_t y, Send&& send) {
    const uint64_t last = detail::ExchangeLastPosition(record, x, y);
    const auto lastX = static_cast<int32_t>(static_cast<uint32_t>(last));
    const auto lastY = static_cast<int32_t>(static_cast<uint32_t>(last >> 32));

    const bool published = edges && detail::Load(edges->Version) == kEdgeListVersion;
    bool arrived;
    int32_t band;
    if (published) {
        TEdgeSegment segment;
        arrived = detail::PublishedSegmentAt(*edges, x, y, segment) && !OnSegment(segment, lastX, lastY);
        if (arrived) detail::Store(edges->ArrivalBand, segment.BandBottom);
        band = detail::Load(edges->ArrivalBand);
    } else {
        arrived = lastY != 0 && y == 0;
        band = detail::Load(record.PanelHeight);
    }

    if (arrived) {
        send(WM_SHOWPANEL);
        detail::Store(record.Hidden, 0);
        detail::Store(record.Shown, 1);
    }
    if (detail::Load(record.Shown) != 0 && y > band) {
        send(WM_HIDEPANEL);
        detail::Store(record.Shown, 0);
        detail::Store(record.Hidden, 1);
    }
}

}  // namespace edgewatch
