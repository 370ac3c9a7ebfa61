// The panel as a benchmark runs it: the real application and main form (MainFrm), shown, without
// the mouse hook, which is measured on its own.
#pragma once
#include <windows.h>

#include "framework/Application.h"
#include "panel/Main.h"
#include "world/OutsideWorld.h"

namespace bench {

class BenchPanel {
public:
    BenchPanel() {
        app_.Initialize();
        app_.SetTitle(L"Lumio Panel");
        app_.CreateForm(MainFrm);
        MainFrm->Show();
    }
    BenchPanel(const BenchPanel&) = delete;
    BenchPanel& operator=(const BenchPanel&) = delete;

    fw::TApplication& App() { return app_; }

private:
    // Before the application: the form installs the hook as it comes, and goes with the application.
    const TWorldOverride noHook_{{.InstallHook = [](HWND, int) { return true; }}};
    fw::TApplication app_;
};

}  // namespace bench
