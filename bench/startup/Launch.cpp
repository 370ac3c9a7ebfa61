/*
 * Starts a program, waits for its message loop to settle, samples it from outside through its
 * process handle, and then closes it. LaunchAndClose drives the steps in a fixed order: the clock
 * stops first, the samples are taken while the process still runs, and only then is its window
 * asked to close. Windows are found by process id and class name, both for the program's own
 * window and for the tooltip control that WaitForHintTool polls. A failed step leaves ok false and
 * a text in error, and the process is still ended.
 */
#include "Launch.h"

#include <commctrl.h>
#include <psapi.h>

#include <algorithm>

#include "Timing.h"

namespace bench {

namespace {

constexpr DWORD kIdleTimeoutMs = 30000;
constexpr DWORD kExitTimeoutMs = 15000;
constexpr double kMiB = 1024.0 * 1024.0;

struct WindowSearch {
    DWORD processId;
    const wchar_t* windowClass;
    HWND found;
};

// Returning FALSE stops EnumWindows at the first match; without a match, found stays null.
BOOL CALLBACK MatchWindow(HWND wnd, LPARAM lParam) {
    auto& search = *reinterpret_cast<WindowSearch*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(wnd, &processId);
    wchar_t className[64];
    if (processId == search.processId && GetClassNameW(wnd, className, 64) &&
        wcscmp(className, search.windowClass) == 0) {
        search.found = wnd;
        return FALSE;
    }
    return TRUE;
}

HWND FindProcessWindow(DWORD processId, const wchar_t* windowClass) {
    WindowSearch search{processId, windowClass, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The process's committed private memory, summed over its address space: what Windows counts as
// its private bytes. (Wine reports no PrivateUsage for another process.)
SIZE_T CommittedPrivateBytes(HANDLE process) {
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION region;
    // Each query starts where the last region ended, and the loop ends when a query fails past the
    // end of the address space. Reserved memory, mapped files and images are not counted.
    for (const char* at = nullptr;
         VirtualQueryEx(process, at, &region, sizeof region) == sizeof region;
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    }
    return total;
}

// Waits until a tooltip control of the process has a tool. The answer comes only where the
// process's GUI thread looks at its messages: in the panel, during the reading or after the build.
bool WaitForHintTool(DWORD processId, double until) {
    while (bench::NowMs() < until) {
        if (const HWND tip = FindProcessWindow(processId, L"tooltips_class32")) {
            DWORD_PTR tools = 0;
            // The timeout keeps a program that does not answer from blocking the benchmark for
            // good. A reply of zero tools leads to another try after 1 ms.
            if (SendMessageTimeoutW(tip, TTM_GETTOOLCOUNT, 0, 0, SMTO_ABORTIFHUNG, kIdleTimeoutMs, &tools) && tools > 0)
                return true;
        }
        Sleep(1);
    }
    return false;
}

// The file names of the DLLs loaded in the process (its own program file is the first module).
std::vector<std::wstring> LoadedLibraries(HANDLE process) {
    std::vector<HMODULE> modules(512);
    DWORD needed = 0;
    std::vector<std::wstring> names;
    if (!EnumProcessModulesEx(process, modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)),
                              &needed, LIST_MODULES_ALL))
        return names;
    // The needed size covers all modules, even those that did not fit: with 8-byte handles, 600
    // modules give 4800 bytes, but only 512 entries were filled.
    modules.resize(std::min<size_t>(modules.size(), needed / sizeof(HMODULE)));
    for (size_t i = 1; i < modules.size(); ++i) {
        wchar_t name[MAX_PATH];
        if (GetModuleBaseNameW(process, modules[i], name, MAX_PATH)) names.emplace_back(name);
    }
    return names;
}

std::wstring Folder(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

}  // namespace

Launched LaunchAndClose(const std::wstring& program, const std::wstring& arguments,
                        const wchar_t* windowClass, bool withButtonHints) {
    Launched result;
    // CreateProcessW may write to its command line, so it gets a mutable string; the quotes keep a
    // path with spaces as one argument.
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    const std::wstring folder = Folder(program);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};

    const double start = bench::NowMs();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process)) {
        result.error = L"cannot start " + program;
        return result;
    }
    // Zero means idle; a timeout or a failure is nonzero. A hint tool still missing at the
    // deadline, counted from the start, is turned into a timeout, so both end in the same error
    // below.
    DWORD idle = WaitForInputIdle(process.hProcess, kIdleTimeoutMs);
    if (idle == 0 && withButtonHints && !WaitForHintTool(process.dwProcessId, start + kIdleTimeoutMs)) idle = WAIT_TIMEOUT;
    // Read before the window search and the sampling, so that their cost stays out of startMs.
    const double idleAt = bench::NowMs();
    const HWND window = FindProcessWindow(process.dwProcessId, windowClass);

    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    if (idle != 0) {
        result.error = L"the message loop did not become idle";
    } else if (exitCode != STILL_ACTIVE) {
        result.error = L"the program ended at start (exit code " + std::to_wstring(exitCode) +
                       L"; is another copy running?)";
    } else if (!window) {
        result.error = std::wstring(L"no window of class ") + windowClass;
    } else {
        PROCESS_MEMORY_COUNTERS counters{};
        counters.cb = sizeof counters;
        GetProcessMemoryInfo(process.hProcess, &counters, sizeof counters);
        result.ok = true;
        result.startMs = idleAt - start;
        result.privateMiB = static_cast<double>(CommittedPrivateBytes(process.hProcess)) / kMiB;
        result.workingSetMiB = static_cast<double>(counters.WorkingSetSize) / kMiB;
        GetWindowRect(window, &result.window);
        result.libraries = LoadedLibraries(process.hProcess);
    }

    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    // Without a window nothing can be asked to close, so the wait is 0 and a process still running
    // is terminated at once. Termination is asynchronous, hence the second wait.
    if (WaitForSingleObject(process.hProcess, window ? kExitTimeoutMs : 0) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, kExitTimeoutMs);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}

}  // namespace bench
