// runline: runs its one argument as a command line, as the system runs a registered command
// (CreateProcess with no application name), waits for it and ends with its exit code; 255 when
// it cannot be started. The line reaches the program as written: a program's argument may hold
// spaces unquoted, as an uninstaller's "_?=FOLDER" does.
#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 255;
    std::wstring command(argv[1]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 255;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 255;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
