// uninstall.exe, the uninstaller that the system and scripts run: it returns when the uninstall
// is done, with its exit code. The NSIS uninstaller that does the work, uninstall.bin beside this
// program, would, started plainly, copy itself into the temporary folder, start the copy and
// return at once. So this program copies it into a folder of its own in the temporary folder,
// runs the copy there in place of the installation folder (_?=FOLDER, last) with this program's
// arguments (/S: silent), waits for it, deletes the copy and ends with its exit code. The copy
// deletes the installation folder; this program's file, in use, it moves out of the way.
#include <windows.h>

namespace {

// When the uninstaller cannot be started, as NSIS ends an aborted run.
constexpr DWORD kNotStarted = 2;
// Room for the longest path and command line.
constexpr DWORD kRoom = 32768;

// This program's arguments: its command line after the program's name.
const wchar_t* Arguments() {
    const wchar_t* line = GetCommandLineW();
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"') ++line;
        if (*line) ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t') ++line;
    }
    while (*line == L' ' || *line == L'\t') ++line;
    return line;
}

// This program's folder into Folder; false when its path does not fit.
bool ProgramFolder(wchar_t* Folder) {
    const DWORD length = GetModuleFileNameW(nullptr, Folder, kRoom);
    if (length == 0 || length >= kRoom) return false;
    wchar_t* slash = nullptr;
    for (wchar_t* c = Folder; *c; ++c)
        if (*c == L'\\') slash = c;
    if (!slash) return false;
    *slash = 0;
    return true;
}

// A new folder of this program's in the temporary folder, into Folder.
bool NewTemporaryFolder(wchar_t* Folder) {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0 || length > MAX_PATH) return false;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        wsprintfW(Folder, L"%sLumioPanelUninstall%lu-%u", temp, GetCurrentProcessId(), attempt);
        if (CreateDirectoryW(Folder, nullptr)) return true;
    }
    return false;
}

STARTUPINFOW startup;
PROCESS_INFORMATION process;

DWORD RunAndWait(wchar_t* Command) {
    startup.cb = sizeof startup;
    if (!CreateProcessW(nullptr, Command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return kNotStarted;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = kNotStarted;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// The paths and the command line, in memory of their own (zeroed).
struct TBuffers {
    wchar_t folder[kRoom], worker[kRoom], command[kRoom];
    wchar_t work[MAX_PATH + 64], copy[MAX_PATH + 80];
};

}  // namespace

// The entry point: no runtime library.
extern "C" void WINAPI Start() {
    auto* buffers = static_cast<TBuffers*>(VirtualAlloc(nullptr, sizeof(TBuffers), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!buffers) ExitProcess(kNotStarted);
    auto& [folder, worker, command, work, copy] = *buffers;
    if (!ProgramFolder(folder) || !NewTemporaryFolder(work)) ExitProcess(kNotStarted);
    wsprintfW(copy, L"%s\\uninstall.exe", work);
    DWORD code = kNotStarted;
    const wchar_t* arguments = Arguments();
    if (lstrlenW(folder) + lstrlenW(arguments) + lstrlenW(copy) + 16 < static_cast<int>(kRoom)) {
        lstrcpyW(worker, folder);
        lstrcatW(worker, L"\\uninstall.bin");
        if (CopyFileW(worker, copy, TRUE)) {
            // "COPY" ARGUMENTS _?=FOLDER: _?= comes last, the rest of the line is the folder.
            const wchar_t* const parts[] = {L"\"", copy, L"\" ", arguments, *arguments ? L" " : L"", L"_?=", folder};
            for (const wchar_t* part : parts) lstrcatW(command, part);
            code = RunAndWait(command);
        }
    }
    DeleteFileW(copy);
    RemoveDirectoryW(work);
    ExitProcess(code);
}
