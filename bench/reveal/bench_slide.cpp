// Measures how long the bar's slides take against (client height + 1) x AnimateSpeed, the
// length that the settings ask for, on a real panel window. The aim: within 10% for each speed;
// its figure is the slide of the two that is further off.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Figure.h"
#include "Timing.h"
#include "Main.h"
#include "framework/Forms.h"
#include "framework/TimerResolution.h"

namespace {

// The median length of Sleep(1) at the fine timer resolution that a slide runs at.
double ShortestSleepMs() {
    fw::FineTimerResolution resolution;
    std::vector<double> lengths;
    for (int i = 0; i < 50; ++i) {
        const double start = bench::NowMs();
        Sleep(1);
        lengths.push_back(bench::NowMs() - start);
    }
    return bench::Median(lengths);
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
    const int positions = height + 1;
    // Median durations of five slides in and five out at a speed.
    auto slides = [&](int speed) {
        MainFrm->AnimateSpeed = speed;
        std::vector<double> in, out;
        for (int round = 0; round < 5; ++round) {
            double start = bench::NowMs();
            SendMessageW(MainFrm->Handle(), WM_SHOWPANEL, 0, 0);
            in.push_back(bench::NowMs() - start);
            start = bench::NowMs();
            SendMessageW(MainFrm->Handle(), WM_HIDEPANEL, 0, 0);
            out.push_back(bench::NowMs() - start);
            app.ProcessMessages();
        }
        return std::pair{bench::Median(in), bench::Median(out)};
    };

    // Speed 0 pauses not at all: what the moves alone take. And what the shortest pause takes.
    const auto [bareIn, bareOut] = slides(0);
    const double moveMs = std::max(bareIn, bareOut) / positions;
    const double sleepMs = ShortestSleepMs();
    std::printf("slide of %d positions; here a position's move alone takes %.2f ms, Sleep(1) "
                "%.2f ms\n", positions, moveMs, sleepMs);
    std::printf("ratio = measured / (%d x AnimateSpeed)\n", positions);
    std::printf("%-6s %-10s %-12s %-12s %s\n", "speed", "expected", "slide in", "slide out", "ratio");
    std::fflush(stdout);
    for (int speed : {1, 8, 20}) {
        const auto [inMs, outMs] = slides(speed);
        const double expected = positions * speed;
        const double inRatio = inMs / expected, outRatio = outMs / expected;
        std::printf("%-6d %-10.0f %-12.1f %-12.1f %.3f / %.3f\n", speed, expected, inMs, outMs,
                    inRatio, outRatio);
        std::fflush(stdout);
        const double worse = std::abs(inRatio - 1) > std::abs(outRatio - 1) ? inRatio : outRatio;
        const bool met = std::abs(worse - 1) <= 0.10;
        bench::PrintFigure(bench::Text("slide-speed-%d", speed).c_str(),
                           bench::Text("%.3fx", worse), "0.90-1.10x", met,
                           met ? std::string()
                               : bench::Text("here a position's move alone takes %.2f ms and "
                                             "Sleep(1) %.2f ms", moveMs, sleepMs));
    }
    return 0;
}
