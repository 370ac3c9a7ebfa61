#include "world/LibrarySearch.h"

#include <windows.h>
#include <delayimp.h>

namespace {

// The delay-load helper's notice before it loads a library by its bare name: the library is
// loaded from the system folder instead, its own imports looked for there first. Without a
// module the helper loads the name itself, under the search that the process has.
FARPROC WINAPI LoadFromSystemFolder(unsigned Notify, PDelayLoadInfo Info) {
    if (Notify != dliNotePreLoadLibrary) return nullptr;
    char path[MAX_PATH];
    const UINT folder = GetSystemDirectoryA(path, MAX_PATH);
    if (folder == 0 || folder + 1 + static_cast<UINT>(lstrlenA(Info->szDll)) >= MAX_PATH) return nullptr;
    path[folder] = '\\';
    lstrcpyA(path + folder + 1, Info->szDll);
    return reinterpret_cast<FARPROC>(LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

}  // namespace

PfnDliHook __pfnDliNotifyHook2 = LoadFromSystemFolder;

void SearchLibrariesInSystemFolderOnly() {
    // Windows 7 has the call with its update KB2533623 only; without it the current folder at
    // least leaves the search.
    using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);
    const auto restrict = reinterpret_cast<SetDefaultDllDirectoriesCall>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    if (!restrict || !restrict(LOAD_LIBRARY_SEARCH_SYSTEM32)) SetDllDirectoryW(L"");
}
