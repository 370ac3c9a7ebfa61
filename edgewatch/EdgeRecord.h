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
// The longest that a program whose thread runs the hook waits on the panel for one message.
inline constexpr uint32_t kPanelAnswerMs = 50;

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

// What each process does to the record when it loads the library.
inline void ResetOnAttach(TGlobalHandles& record) {
    detail::Store(record.Shown, 0);
    detail::Store(record.Hidden, 1);
    detail::Store(record.LastY, 1);
}

// One hook call for the pointer at (x, y): `send(message)` delivers WM_SHOWPANEL or
// WM_HIDEPANEL, waiting for the panel's answer a bounded time; Shown and Hidden change only after
// it has returned.
//
// LastY is swapped in before the tests, so of several threads that see the pointer reach row 0
// at once exactly one sends WM_SHOWPANEL. A single thread sees the same messages and the same
// record after each call as with the position stored last.
template <class Send>
void TransitionStep(TGlobalHandles& record, int32_t x, int32_t y, Send&& send) {
    detail::Store(record.LastX, x);
    const int32_t lastY = std::atomic_ref<int32_t>(record.LastY).exchange(y);

    if (lastY != 0 && y == 0) {
        send(WM_SHOWPANEL);
        detail::Store(record.Hidden, 0);
        detail::Store(record.Shown, 1);
    }
    if (detail::Load(record.Shown) != 0 && y > detail::Load(record.PanelHeight)) {
        send(WM_HIDEPANEL);
        detail::Store(record.Shown, 0);
        detail::Store(record.Hidden, 1);
    }
}

}  // namespace edgewatch
