// Measures how long the bar's slides take against (client height + 1) x AnimateSpeed, the
// length that the settings ask for, on a real panel window.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Main.h"
#include "framework/Forms.h"

namespace {

double NowMs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int wmain() {
    fw::TApplication app;
    app.Initialize();
    app.SetTitle(L"Lumio Panel");
    app.CreateForm(MainFrm);
    MainFrm->InstallHook = [](HWND, int) { return true; };
    MainFrm->Show();
    MainFrm->AutoHide = false;
    MainFrm->Animated = true;
    app.ProcessMessages();

    const int height = MainFrm->ClientHeight();
    std::printf("slide of %d positions; ratio = measured / ((height + 1) x AnimateSpeed)\n", height + 1);
    std::printf("%-6s %-10s %-12s %-12s %s\n", "speed", "expected", "slide in", "slide out", "ratio");
    for (int speed : {1, 8, 20}) {
        MainFrm->AnimateSpeed = speed;
        std::vector<double> in, out;
        for (int round = 0; round < 5; ++round) {
            double start = NowMs();
            SendMessageW(MainFrm->Handle(), WM_SHOWPANEL, 0, 0);
            in.push_back(NowMs() - start);
            start = NowMs();
            SendMessageW(MainFrm->Handle(), WM_HIDEPANEL, 0, 0);
            out.push_back(NowMs() - start);
            app.ProcessMessages();
        }
        const double expected = (height + 1) * speed;
        const double inMs = Median(in), outMs = Median(out);
        std::printf("%-6d %-10.0f %-12.1f %-12.1f %.3f / %.3f\n", speed, expected, inMs, outMs,
                    inMs / expected, outMs / expected);
    }
    return 0;
}
