#include "world/OutsideWorld.h"

#include "Edgewatch.h"
#include "store/SettingsStore.h"
#include "framework/Application.h"
#include "framework/Dialogs.h"

namespace {

bool AskYesNo(const std::wstring& Question) {
    return fw::Application->ShowMessageBox(Question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Undoable; the user has confirmed already, and a file that the Recycle Bin cannot take (on a
// volume without one) is deleted for good only after the shell's own warning.
bool MoveToRecycleBin(const std::wstring& Path) {
    const std::wstring from = Path + L'\0';  // a list of names, ended by an empty one
    SHFILEOPSTRUCTW operation{};
    operation.hwnd = fw::Application->Handle();
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_WANTNUKEWARNING | FOF_SILENT;
    return SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted &&
           GetFileAttributesW(Path.c_str()) == INVALID_FILE_ATTRIBUTES;
}

BOOL CALLBACK AddMonitor(HMONITOR Monitor, HDC, LPRECT, LPARAM List) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(Monitor, &info)) return TRUE;
    auto& monitors = *reinterpret_cast<std::vector<core::TScreenRect>*>(List);
    if (info.dwFlags & MONITORINFOF_PRIMARY)
        monitors.insert(monitors.begin(), ScreenRectOf(info.rcMonitor));
    else
        monitors.push_back(ScreenRectOf(info.rcMonitor));
    return TRUE;
}

TOutsideWorld RealWorld() {
    return {
        .InstallHook = [](HWND Wnd, int Height) { return SetHook(Wnd, Height) != 0; },
        .ResolveShortcut = [](fw::TShellLinkReader& Link, const std::wstring&) { return Link.Resolve(); },
        .RunShellRequest = [](SHELLEXECUTEINFOW& Request) { return ShellExecuteExW(&Request); },
        .ReadTickCount = [] { return static_cast<uint32_t>(GetTickCount()); },
        .ReadCursorPos =
            [] {
                POINT at{};
                GetCursorPos(&at);
                return at;
            },
        .ReadMonitors = ListMonitors,
        .SelectFolder = [](const std::wstring& Prompt) { return fw::SelectDirectory(Prompt); },
        .OpenLink = [](HWND Owner, const std::wstring& Link) {
            ShellExecuteW(Owner, L"open", Link.c_str(), L"", L"", SW_SHOW);
        },
        .ChooseFromMenu = ChooseFromMenu,
        .Confirm = AskYesNo,
        .RecycleFile = MoveToRecycleBin,
        .ProgramPath = [] { return store::ProgramLocation().ProgramPath; },
    };
}

TOutsideWorld& Current() {
    static TOutsideWorld world = RealWorld();
    return world;
}

template <class F>
void Replace(F& Field, const F& Replacement) {
    if (Replacement) Field = Replacement;
}

}  // namespace

core::TScreenRect ScreenRectOf(const RECT& Rect) {
    return {Rect.left, Rect.top, Rect.right, Rect.bottom};
}

std::vector<core::TScreenRect> ListMonitors() {
    std::vector<core::TScreenRect> monitors;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    if (monitors.empty()) monitors.push_back({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    return monitors;
}

const TOutsideWorld& World() {
    return Current();
}

TWorldOverride::TWorldOverride(const TOutsideWorld& Replacements) : previous_(Current()) {
    TOutsideWorld& world = Current();
    Replace(world.InstallHook, Replacements.InstallHook);
    Replace(world.ResolveShortcut, Replacements.ResolveShortcut);
    Replace(world.RunShellRequest, Replacements.RunShellRequest);
    Replace(world.ReadTickCount, Replacements.ReadTickCount);
    Replace(world.ReadCursorPos, Replacements.ReadCursorPos);
    Replace(world.ReadMonitors, Replacements.ReadMonitors);
    Replace(world.SelectFolder, Replacements.SelectFolder);
    Replace(world.OpenLink, Replacements.OpenLink);
    Replace(world.ChooseFromMenu, Replacements.ChooseFromMenu);
    Replace(world.Confirm, Replacements.Confirm);
    Replace(world.RecycleFile, Replacements.RecycleFile);
    Replace(world.ProgramPath, Replacements.ProgramPath);
}

TWorldOverride::~TWorldOverride() {
    Current() = previous_;
}
