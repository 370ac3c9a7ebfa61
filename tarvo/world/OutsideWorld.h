// The panel's calls into the world outside it: the mouse hook, the shell, the clock, the
// pointer, the folder browser, the questions to the user, the Recycle Bin and the program's own
// file. The real ones serve unless a TWorldOverride is alive; a test installs one before it
// makes a form.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Monitors.h"
#include "world/ChoiceMenu.h"
#include "framework/Shell.h"

struct TOutsideWorld {
    // The mouse hook installation: the edge hook library's SetHook.
    std::function<bool(HWND Wnd, int Height)> InstallHook{};
    // The resolve step of the shortcut scan, given the link object with the shortcut at Path
    // loaded: the link object's own Resolve. It runs on the shortcut readers' threads, several
    // at a time.
    std::function<bool(fw::TShellLinkReader& Link, const std::wstring& Path)> ResolveShortcut{};
    // The shell call of a launch or a Properties request: ShellExecuteExW.
    std::function<BOOL(SHELLEXECUTEINFOW& Request)> RunShellRequest{};
    // The system's tick count.
    std::function<uint32_t()> ReadTickCount{};
    // The pointer's screen position.
    std::function<POINT()> ReadCursorPos{};
    // The monitors' rectangles, the primary first (ListMonitors).
    std::function<std::vector<core::TScreenRect>()> ReadMonitors{};
    // The shell's folder browser: the chosen folder, or nothing when cancelled.
    std::function<std::optional<std::wstring>(const std::wstring& Prompt)> SelectFolder{};
    // Opens a link (a "mailto:" address) with the shell.
    std::function<void(HWND Owner, const std::wstring& Link)> OpenLink{};
    // A popup menu of choices (the chevron's): the index of the one chosen (ChooseFromMenu).
    std::function<std::optional<size_t>(HWND Owner, const std::vector<TMenuChoice>& Items,
                                        const fw::TImageList* Images, POINT At)>
        ChooseFromMenu{};
    // A question to the user with the buttons Yes and No: whether Yes was chosen.
    std::function<bool(const std::wstring& Question)> Confirm{};
    // Moves a file into the Recycle Bin, from where the user may restore it: whether it left
    // its place.
    std::function<bool(const std::wstring& Path)> RecycleFile{};
    // The running program's full path.
    std::function<std::wstring()> ProgramPath{};
};

// The display monitors as the system lists them, the primary first; the primary screen alone if
// none is listed.
std::vector<core::TScreenRect> ListMonitors();
core::TScreenRect ScreenRectOf(const RECT& Rect);

// The calls in force: those of the innermost live override, the real ones for the rest.
const TOutsideWorld& World();

// While it lives, the calls it is given replace those in force; the ones left empty stay.
// Overrides end in the reverse order of their making.
class TWorldOverride {
public:
    explicit TWorldOverride(const TOutsideWorld& Replacements);
    ~TWorldOverride();
    TWorldOverride(const TWorldOverride&) = delete;
    TWorldOverride& operator=(const TWorldOverride&) = delete;

private:
    TOutsideWorld previous_;
};
