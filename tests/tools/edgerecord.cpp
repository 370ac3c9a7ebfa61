// edgerecord: prints edgewatch.dll's shared record as a running session holds it.
//
//   edgerecord               prints the record
//   edgerecord load          loads edgewatch.dll into this process first (a further attach)
//   edgerecord wait X Y [MS] waits until the hook has seen the pointer at (X, Y), then prints
//
// Output: "PanelWnd=0x... HookHandle=0x... PanelHeight=N Shown=N Hidden=N Reserved=N LastX=N
// LastY=N". Exit code 0; 1 if there is no record or the wait timed out; 2 usage error.
#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "../../edgewatch/EdgeRecord.h"

namespace {

using edgewatch::TGlobalHandles;

void Print(const volatile TGlobalHandles& r) {
    std::printf("PanelWnd=0x%X HookHandle=0x%X PanelHeight=%d Shown=%u Hidden=%u "
                "Reserved=%u LastX=%d LastY=%d\n",
                r.PanelWnd, r.HookHandle, r.PanelHeight, r.Shown, r.Hidden,
                r.Reserved[0] | r.Reserved[1] << 8, r.LastX, r.LastY);
    std::fflush(stdout);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const bool load = argc == 2 && std::wcscmp(argv[1], L"load") == 0;
    const bool wait = (argc == 4 || argc == 5) && std::wcscmp(argv[1], L"wait") == 0;
    if (argc != 1 && !load && !wait) {
        std::fprintf(stderr, "usage: edgerecord [load | wait X Y [MS]]\n");
        return 2;
    }
    if (load && !LoadLibraryW(L"edgewatch.dll")) {
        std::printf("edgewatch.dll not loaded, error %lu\n", GetLastError());
        return 1;
    }

    const HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, edgewatch::kMappingName);
    const auto* record = mapping ? static_cast<const volatile TGlobalHandles*>(
                                       MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(TGlobalHandles)))
                                 : nullptr;
    if (!record) {
        std::printf("no record, error %lu\n", GetLastError());
        return 1;
    }

    if (wait) {
        const long x = std::wcstol(argv[2], nullptr, 10);
        const long y = std::wcstol(argv[3], nullptr, 10);
        const DWORD timeoutMs = argc == 5 ? std::wcstoul(argv[4], nullptr, 10) : 10000;
        const DWORD start = GetTickCount();
        while (record->LastX != x || record->LastY != y) {
            if (GetTickCount() - start >= timeoutMs) {
                Print(*record);
                return 1;
            }
            Sleep(5);
        }
    }
    Print(*record);
    return 0;
}
