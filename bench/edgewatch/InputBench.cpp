// Mouse input through edgewatch.dll's hook against the same input through a pass-through hook
// of the same shape, and through no hook at all. Each move is sent with SendInput onto a window
// of this process and waited for until the window has had a mouse message since, so the hook
// runs in this thread. (Wine echoes each move through the X server as a further message, at
// times merged into the next one; that costs all variants alike.) The moves stay below the
// panel's band: the path that nearly every mouse message of the desktop takes.
//
//   bench_edgewatch_input [MOVES [ROUNDS]]      defaults: 3000 moves, 7 rounds
//
// The variants take turns within each round; the ratios are the medians of the rounds' ratios.
// The aim: edgewatch within 5% of the pass-through hook, with no edges published (screen row 0)
// and with the edges of three monitors published as the panel does.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "Figure.h"
#include "Timing.h"
#include "edgewatch/EdgeRecord.h"

namespace {

constexpr DWORD kMoveTimeoutMs = 5000;

struct Variant {
    const char* name;
    const wchar_t* library;  // nullptr: no hook
    const char* record;      // the record whose LastY the hook keeps, if it keeps one
    bool threeMonitors;      // the edges of three monitors published for the round
    std::vector<double> usPerMove;
};

// A 1024x768 primary with an 800x600 monitor at its right and another above it at x 112, as the
// panel publishes them; or none (the hook keeps to row 0).
void PublishEdges(bool threeMonitors) {
    static const HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                                     sizeof(edgewatch::TEdgeList), edgewatch::kEdgesMappingName);
    static auto* const edges = static_cast<edgewatch::TEdgeList*>(
        mapping ? MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(edgewatch::TEdgeList)) : nullptr);
    if (!edges) return;
    const edgewatch::TEdgeSegment segments[] = {
        {0, 0, 112, 31}, {0, 912, 1024, 31}, {0, 1024, 1824, 31}, {-600, 112, 912, -569}};
    std::copy(std::begin(segments), std::end(segments), edges->Segments);
    edges->Count = std::size(segments);
    edges->Version = threeMonitors ? edgewatch::kEdgeListVersion : 0;
}

// The pointer's last y as the library's record holds it, or -1 without a record.
int32_t RecordedY(const char* name) {
    const HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, name);
    if (!mapping) return -1;
    const auto* record = static_cast<const edgewatch::TGlobalHandles*>(
        MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(edgewatch::TGlobalHandles)));
    const int32_t y = record ? record->LastY : -1;
    if (record) UnmapViewOfFile(record);
    CloseHandle(mapping);
    return y;
}

long MouseMoves;  // WM_MOUSEMOVE messages the target window has had

LRESULT CALLBACK TargetProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEMOVE) ++MouseMoves;
    return DefWindowProcW(wnd, message, wParam, lParam);
}

void SendPointerTo(POINT p) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = (p.x * 65536 + width - 1) / width;
    input.mi.dy = (p.y * 65536 + height - 1) / height;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

bool WaitForMouseMoveAfter(long seen) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        if (MouseMoves > seen) return true;
        if (GetTickCount() - start >= kMoveTimeoutMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Consecutive points differ, and all lie well below the band, from y = 200 down.
std::vector<POINT> MovePath(int moves) {
    std::vector<POINT> path;
    for (int i = 0; i < moves; ++i) path.push_back({100 + (i * 7) % 800, 200 + (i * 13) % 400});
    return path;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

// One round of one variant; false if the hook could not be set or a move never arrived.
bool RunRound(Variant& variant, HWND panel, const std::vector<POINT>& path) {
    HMODULE library = nullptr;
    PublishEdges(variant.threeMonitors);
    if (variant.library) {
        using SetHookFn = BOOLEAN(WINAPI*)(HWND, INT);
        library = LoadLibraryW(variant.library);
        const auto setHook = library ? reinterpret_cast<SetHookFn>(reinterpret_cast<void*>(
                                           GetProcAddress(library, "SetHook")))
                                     : nullptr;
        if (!setHook || !setHook(panel, 31)) {
            std::printf("%s: the hook could not be set\n", variant.name);
            return false;
        }
    }
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    bool arrived = true;
    for (const POINT& p : path) {
        const long seen = MouseMoves;
        SendPointerTo(p);
        if (!WaitForMouseMoveAfter(seen)) {
            std::printf("%s: the move to %ld,%ld never arrived\n", variant.name, p.x, p.y);
            arrived = false;
            break;
        }
    }
    QueryPerformanceCounter(&end);
    if (variant.record && RecordedY(variant.record) < path.front().y) {
        std::printf("%s: the hook did not run\n", variant.name);
        arrived = false;
    }
    if (library) FreeLibrary(library);  // its detach removes the hook
    variant.usPerMove.push_back(Seconds(start, end) * 1e6 / static_cast<double>(path.size()));
    return arrived;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int moves = argc > 1 ? static_cast<int>(std::wcstol(argv[1], nullptr, 10)) : 3000;
    const int rounds = argc > 2 ? static_cast<int>(std::wcstol(argv[2], nullptr, 10)) : 7;

    WNDCLASSW wc{};
    wc.lpfnWndProc = TargetProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"EdgewatchBenchTarget";
    RegisterClassW(&wc);
    const HWND target = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"",
                                        WS_POPUP | WS_VISIBLE, 0, 0, 960, 640, nullptr, nullptr,
                                        wc.hInstance, nullptr);
    const HWND panel = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       nullptr, nullptr);

    Variant variants[] = {{"edgewatch", L"edgewatch.dll", edgewatch::kMappingName, false, {}},
                          {"edgewatch 3 monitors", L"edgewatch.dll", edgewatch::kMappingName, true, {}},
                          {"pass-through", L"edgewatch_passthrough.dll", nullptr, false, {}},
                          {"no hook", nullptr, nullptr, false, {}}};
    const std::vector<POINT> path = MovePath(moves);
    const std::vector<POINT> warmUp = MovePath(200);
    for (Variant& v : variants) {
        if (!RunRound(v, panel, warmUp)) return 1;
        v.usPerMove.clear();
    }

    constexpr int kVariants = sizeof variants / sizeof variants[0];
    std::printf("mouse input under Wine, %d moves x %d rounds:\n", moves, rounds);
    std::fflush(stdout);
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < kVariants; ++i) {
            if (!RunRound(variants[(round + i) % kVariants], panel, path)) return 1;
        }
        std::printf("  round %d/%d:", round + 1, rounds);
        for (const Variant& v : variants) std::printf("  %s %.1f us", v.name, v.usPerMove.back());
        std::printf("\n");
        std::fflush(stdout);
    }

    std::printf("per move:\n");
    for (const Variant& v : variants) {
        const auto [least, most] = std::minmax_element(v.usPerMove.begin(), v.usPerMove.end());
        std::printf("  %-20s median %8.2f us  (rounds %.2f to %.2f)\n", v.name,
                    bench::Median(v.usPerMove), *least, *most);
    }
    // Each round runs the variants back to back: its ratios are free of the machine's drift.
    auto roundRatios = [&](const Variant& a, const Variant& b) {
        std::vector<double> ratios;
        for (int round = 0; round < rounds; ++round) ratios.push_back(a.usPerMove[round] / b.usPerMove[round]);
        return ratios;
    };
    bench::PrintRoundsFigure("hook-input-vs-pass-through", roundRatios(variants[0], variants[2]), "%.3fx",
                             "<=1.05x", [](double ratio) { return ratio <= 1.05; });
    bench::PrintRoundsFigure("hook-input-three-monitors-vs-pass-through", roundRatios(variants[1], variants[2]),
                             "%.3fx", "<=1.05x", [](double ratio) { return ratio <= 1.05; });
    bench::PrintReportedRounds("pass-through-vs-no-hook", roundRatios(variants[2], variants[3]), "%.3fx");
    DestroyWindow(target);
    return 0;
}
