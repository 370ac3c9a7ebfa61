// Entry point: one running panel per logon, the application's start and end.
#include <windows.h>

#include "panel/Main.h"
#include "world/LibrarySearch.h"
#include "framework/Dispatch.h"
#include "framework/Handles.h"
#include "framework/ScopeExit.h"

namespace {

// Every wait result but a time-out lets this copy run: a free or abandoned mutex, or a failed
// wait on a mutex that could not be created.
bool IsFirstInstance(fw::UniqueKernelHandle& Mutex) {
    Mutex.reset(CreateMutexW(nullptr, FALSE, L"LumioPanelMutex"));
    return WaitForSingleObject(Mutex.get(), 0) != WAIT_TIMEOUT;
}

// The programs started from the bar inherit the current folder when their shortcut names none:
// the user's profile folder, as for the shell's own launches, never the folder the panel was
// started in (the installation folder, which an uninstall could then not remove). A relative
// shortcut folder resolves against it too. Kept as it is when the profile is unknown.
void StartInProfileFolder() {
    wchar_t profile[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"USERPROFILE", profile, MAX_PATH);
    if (length > 0 && length < MAX_PATH) SetCurrentDirectoryW(profile);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    SearchLibrariesInSystemFolderOnly();
    // The GUI thread is a single-threaded apartment for the whole run: the shell's launches and
    // its extensions may need one.
    fw::ComScope com;
    // Held until the application and its forms are gone; declared first, so released last.
    fw::UniqueKernelHandle instanceMutex;
    fw::ScopeExit release([&] {
        if (instanceMutex) ReleaseMutex(instanceMutex.get());
    });
    fw::TApplication application;
    fw::SafeCall([&] {
        application.Initialize();
        application.SetTitle(L"Lumio Panel");
        if (IsFirstInstance(instanceMutex)) {
            StartInProfileFolder();
            application.CreateForm(MainFrm);
            application.Run();
        }
    });
    return 0;
}
