// edgewatch.dll: a WH_MOUSE hook for every thread of the desktop that tells the panel window
// when the pointer reaches the top screen row and when it leaves the panel's band again.
// Loaded into every process that gets mouse input while the hook is set, so it has no runtime,
// allocates nothing and never touches the record without a view.
#include "Edgewatch.h"

#include "EdgeRecord.h"

using edgewatch::TEdgeList;
using edgewatch::TGlobalHandles;

namespace {

HANDLE MapHandle;
TGlobalHandles* GlobalHandles;
// The edges the panel publishes; without a view the hook keeps to screen row 0.
HANDLE EdgesMapHandle;
TEdgeList* Edges;
HHOOK LocalHook;
HINSTANCE ModuleHandle;

// User handles carry 32 significant bits in 32-bit and 64-bit processes alike; they are
// truncated for the record and sign-extended back, as Windows does between the two.
uint32_t ToRecordHandle(HANDLE handle) {
    return HandleToULong(handle);
}

template <class Handle>
Handle FromRecordHandle(uint32_t value) {
    return static_cast<Handle>(LongToHandle(static_cast<LONG>(value)));
}

// Whether Wnd is the panel's window now: its class and title, read without sending it anything.
bool IsPanelWindow(HWND Wnd) {
    wchar_t name[16];  // room for either name and a longer one's first letters
    return GetClassNameW(Wnd, name, 16) > 0 && edgewatch::SameName(name, edgewatch::kPanelClass) &&
           InternalGetWindowText(Wnd, name, 16) > 0 && edgewatch::SameName(name, edgewatch::kPanelTitle);
}

// Tells the panel, if the record names its window, without waiting on it: a notification that
// the panel's thread handles as soon as it is free (after a slide, between a build's reads). A
// send with a timeout would not do: Wine drops a message whose sender stopped waiting, so an
// arrival during a slide would be lost.
void SendToPanel(HWND Wnd, UINT Message) {
    if (IsPanelWindow(Wnd)) SendNotifyMessageA(Wnd, Message, 0, 0);
}

LRESULT CALLBACK MouseHookProc(int Code, WPARAM WParam, LPARAM LParam) {
    TGlobalHandles* const record = GlobalHandles;
    // Without a view there is no hook handle to pass on; the system does not need one.
    if (!record) return CallNextHookEx(nullptr, Code, WParam, LParam);

    const POINT pt = reinterpret_cast<const MOUSEHOOKSTRUCT*>(LParam)->pt;
    edgewatch::TransitionStep(*record, Edges, pt.x, pt.y, [record](uint32_t message) {
        SendToPanel(FromRecordHandle<HWND>(edgewatch::detail::Load(record->PanelWnd)), message);
    });
    return CallNextHookEx(FromRecordHandle<HHOOK>(edgewatch::detail::Load(record->HookHandle)),
                          Code, WParam, LParam);
}

void AttachStep() {
    MapHandle = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                   sizeof(TGlobalHandles), edgewatch::kMappingName);
    if (!MapHandle) return;
    GlobalHandles = static_cast<TGlobalHandles*>(
        MapViewOfFile(MapHandle, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(TGlobalHandles)));
    if (GlobalHandles) edgewatch::ResetOnAttach(*GlobalHandles);
    EdgesMapHandle = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(TEdgeList),
                                        edgewatch::kEdgesMappingName);
    if (!EdgesMapHandle) return;
    Edges = static_cast<TEdgeList*>(MapViewOfFile(EdgesMapHandle, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(TEdgeList)));
}

void DetachStep() {
    if (LocalHook) UnhookWindowsHookEx(LocalHook);
    if (GlobalHandles) UnmapViewOfFile(GlobalHandles);
    if (MapHandle) CloseHandle(MapHandle);
    if (Edges) UnmapViewOfFile(Edges);
    if (EdgesMapHandle) CloseHandle(EdgesMapHandle);
}

void LibraryAttachDetach(DWORD Reason) {
    if (Reason == DLL_PROCESS_ATTACH) AttachStep();
    else if (Reason == DLL_PROCESS_DETACH) DetachStep();
}

}  // namespace

// Without a view of the record a hook could tell the panel nothing: none is set.
extern "C" BOOLEAN WINAPI SetHook(HWND Wnd, INT Height) {
    TGlobalHandles* const record = GlobalHandles;
    if (!record) return FALSE;
    LocalHook = SetWindowsHookExA(WH_MOUSE, MouseHookProc, ModuleHandle, 0);
    const BOOLEAN installed = LocalHook ? TRUE : FALSE;
    edgewatch::detail::Store(record->PanelWnd, ToRecordHandle(Wnd));
    edgewatch::detail::Store(record->HookHandle, ToRecordHandle(LocalHook));
    edgewatch::detail::Store(record->PanelHeight, static_cast<int32_t>(Height));
    return installed;
}

// The entry point of a library without a C runtime.
extern "C" BOOL WINAPI DllEntry(HINSTANCE Instance, DWORD Reason, LPVOID) {
    if (Reason == DLL_PROCESS_ATTACH) ModuleHandle = Instance;
    LibraryAttachDetach(Reason);
    return TRUE;
}
