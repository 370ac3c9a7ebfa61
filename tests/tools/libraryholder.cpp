// libraryholder: keeps a library loaded for a while, as a process that a system-wide hook
// reached keeps the hook's library until it lets it go.
//
//   libraryholder DLL SECONDS
//
// Prints "loaded" once it holds DLL, frees it after SECONDS and ends. Exit code 0; 1 if the
// library does not load; 2 usage error.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        fwprintf(stderr, L"usage: libraryholder DLL SECONDS\n");
        return 2;
    }
    const HMODULE library = LoadLibraryW(argv[1]);
    if (!library) {
        fwprintf(stderr, L"libraryholder: cannot load %ls (error %lu)\n", argv[1], GetLastError());
        return 1;
    }
    std::fputs("loaded\n", stdout);
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(_wtoi(argv[2])) * 1000);
    FreeLibrary(library);
    return 0;
}
