// Starts a GUI program, measures it once its message loop is idle and closes it again.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace bench {

struct Launched {
    bool ok = false;
    std::wstring error;     // why not ok
    double startMs = 0;     // from CreateProcess to the loop idle with the window there
    double privateMiB = 0;  // the process's committed private memory at that moment
    double workingSetMiB = 0;
    RECT window{};          // the window's bounds
    std::vector<std::wstring> libraries;  // the file names of the DLLs loaded at that moment
};

// Runs `commandLine` (the program's full path first) in the program's folder, waits until its
// message loop is idle and a top-level window of `windowClass` belongs to it (with
// `withButtonHints`, also until its tooltip control has a tool: the panel's strip buttons are
// made, which the panel does after reading its shortcuts, whose wait for the readers already
// counts as idle), samples its memory and loaded DLLs, then closes that window and waits for the process to end
// (ended by force after 15 s).
Launched LaunchAndClose(const std::wstring& program, const std::wstring& arguments,
                        const wchar_t* windowClass, bool withButtonHints = false);

}  // namespace bench
