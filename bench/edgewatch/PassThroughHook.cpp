// edgewatch_passthrough.dll: a WH_MOUSE hook of edgewatch.dll's shape that only passes each call
// on. Every process maps a record of the same layout under its own name, and the hook reads the
// handle for CallNextHookEx from it; only the transition step is missing.
#include <windows.h>

#include "edgewatch/EdgeRecord.h"

using edgewatch::TGlobalHandles;

namespace {

HANDLE MapHandle;
TGlobalHandles* GlobalHandles;
HHOOK LocalHook;
HINSTANCE ModuleHandle;

LRESULT CALLBACK PassThroughProc(int Code, WPARAM WParam, LPARAM LParam) {
    TGlobalHandles* const record = GlobalHandles;
    if (!record) return CallNextHookEx(nullptr, Code, WParam, LParam);
    const uint32_t hook = edgewatch::detail::Load(record->HookHandle);
    return CallNextHookEx(static_cast<HHOOK>(LongToHandle(static_cast<LONG>(hook))), Code, WParam,
                          LParam);
}

}  // namespace

extern "C" __declspec(dllexport) BOOLEAN WINAPI SetHook(HWND Wnd, INT Height) {
    TGlobalHandles* const record = GlobalHandles;
    if (!record) return FALSE;
    LocalHook = SetWindowsHookExA(WH_MOUSE, PassThroughProc, ModuleHandle, 0);
    edgewatch::detail::Store(record->PanelWnd, HandleToULong(Wnd));
    edgewatch::detail::Store(record->HookHandle, HandleToULong(LocalHook));
    edgewatch::detail::Store(record->PanelHeight, static_cast<int32_t>(Height));
    return LocalHook ? TRUE : FALSE;
}

extern "C" BOOL WINAPI DllEntry(HINSTANCE Instance, DWORD Reason, LPVOID) {
    if (Reason == DLL_PROCESS_ATTACH) {
        ModuleHandle = Instance;
        MapHandle = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                       sizeof(TGlobalHandles), "EdgewatchPassThroughBench");
        if (MapHandle) {
            GlobalHandles = static_cast<TGlobalHandles*>(
                MapViewOfFile(MapHandle, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(TGlobalHandles)));
        }
    } else if (Reason == DLL_PROCESS_DETACH) {
        if (LocalHook) UnhookWindowsHookEx(LocalHook);
        if (GlobalHandles) UnmapViewOfFile(GlobalHandles);
        if (MapHandle) CloseHandle(MapHandle);
    }
    return TRUE;
}
