// Entry point: one running panel per logon, the application's start and end.
#include <windows.h>

#include "Main.h"
#include "framework/Dispatch.h"
#include "framework/Handles.h"

namespace {

HANDLE InstanceMutex = nullptr;

// Every wait result but a time-out lets this copy run: a free or abandoned mutex, or a failed
// wait on a mutex that could not be created.
bool IsFirstInstance() {
    InstanceMutex = CreateMutexW(nullptr, FALSE, L"LumioPanelMutex");
    return WaitForSingleObject(InstanceMutex, 0) != WAIT_TIMEOUT;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // The GUI thread is a single-threaded apartment for the whole run: the shell's launches and
    // its extensions may need one.
    fw::ComScope com;
    {
        fw::TApplication application;
        fw::SafeCall([&] {
            application.Initialize();
            application.SetTitle(L"Lumio Panel");
            InstanceMutex = nullptr;
            if (IsFirstInstance()) {
                application.CreateForm(MainFrm);
                application.Run();
            }
        });
    }
    if (InstanceMutex) {
        ReleaseMutex(InstanceMutex);
        CloseHandle(InstanceMutex);
    }
    return 0;
}
