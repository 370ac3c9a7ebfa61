// Measures how long the bar's slides take against (client height + 1) x AnimateSpeed, the
// length that the settings ask for, on a real panel window. The aim: within 10% for each speed;
// its figure is the median of five slides in or of five out, whichever is further off, with the
// spread of those five.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchPanel.h"
#include "Figure.h"
#include "Timing.h"
#include "panel/Main.h"
#include "framework/Application.h"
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
    bench::BenchPanel panel;
    fw::TApplication& app = panel.App();
    MainFrm->AutoHide = false;
    MainFrm->Animated = true;
    app.ProcessMessages();

    const int height = MainFrm->ClientHeight();
    const int positions = height + 1;
    // The durations of five slides in and five out at a speed, one after the other.
    struct Slides {
        std::vector<double> in, out;
    };
    auto slides = [&](int speed) {
        MainFrm->AnimateSpeed = speed;
        Slides taken;
        for (int round = 0; round < 5; ++round) {
            double start = bench::NowMs();
            SendMessageW(MainFrm->Handle(), WM_SHOWPANEL, kShowInPlace, 0);
            taken.in.push_back(bench::NowMs() - start);
            start = bench::NowMs();
            SendMessageW(MainFrm->Handle(), WM_HIDEPANEL, 0, 0);
            taken.out.push_back(bench::NowMs() - start);
            app.ProcessMessages();
        }
        return taken;
    };

    // Speed 0 pauses not at all: what the moves alone take. And what the shortest pause takes.
    const Slides bare = slides(0);
    const double moveMs = std::max(bench::Median(bare.in), bench::Median(bare.out)) / positions;
    const double sleepMs = ShortestSleepMs();
    std::printf("slide of %d positions; here a position's move alone takes %.2f ms, Sleep(1) "
                "%.2f ms\n", positions, moveMs, sleepMs);
    std::printf("ratio = measured / (%d x AnimateSpeed)\n", positions);
    std::printf("%-6s %-10s %-12s %-12s %s\n", "speed", "expected", "slide in", "slide out", "ratio");
    std::fflush(stdout);
    for (int speed : {1, 8, 20}) {
        const Slides taken = slides(speed);
        const double expected = positions * speed;
        auto ratios = [&](const std::vector<double>& durations) {
            std::vector<double> values;
            for (double ms : durations) values.push_back(ms / expected);
            return values;
        };
        const std::vector<double> in = ratios(taken.in), out = ratios(taken.out);
        const double inRatio = bench::Median(in), outRatio = bench::Median(out);
        std::printf("%-6d %-10.0f %-12.1f %-12.1f %.3f / %.3f\n", speed, expected, bench::Median(taken.in),
                    bench::Median(taken.out), inRatio, outRatio);
        std::fflush(stdout);
        const bool inWorse = std::abs(inRatio - 1) > std::abs(outRatio - 1);
        bench::PrintRoundsFigure(bench::Text("slide-speed-%d", speed).c_str(), inWorse ? in : out, "%.3fx",
                                 "0.90-1.10x", [](double ratio) { return std::abs(ratio - 1) <= 0.10; },
                                 bench::Text("here a position's move alone takes %.2f ms and Sleep(1) %.2f ms",
                                             moveMs, sleepMs));
    }
    return 0;
}
