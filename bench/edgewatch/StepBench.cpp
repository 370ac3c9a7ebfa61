// The hook's transition step per call, natively, against storing the pointer position alone
// (what any hook that tracks the pointer in the record does). The path mostly moves below the
// band, with an arrival and a departure every 512 calls.
//
//   bench_edgewatch_step [CALLS [ROUNDS]]      defaults: 100000000 calls, 5 rounds
//
// Each round times both back to back, the order turning round every other round; the figure
// is the median of the rounds' ratios, with their spread.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Figure.h"
#include "edgewatch/EdgeRecord.h"

namespace {

using edgewatch::TGlobalHandles;

struct Point {
    int32_t x;
    int32_t y;
};

std::vector<Point> PointerPath() {
    std::vector<Point> path(4096);
    for (size_t i = 0; i < path.size(); ++i) {
        const auto n = static_cast<int32_t>(i);
        path[i] = {(n * 37) % 1024, 40 + (n * 53) % 700};
        if (i % 512 == 0) path[i].y = 0;
        if (i % 512 == 1) path[i].y = 15;
    }
    return path;
}

template <class Call>
double NanosecondsPerCall(const std::vector<Point>& path, long calls, Call&& call) {
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < calls; ++i) {
        const Point& p = path[static_cast<size_t>(i) & (path.size() - 1)];
        call(p);
    }
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count() / static_cast<double>(calls);
}

}  // namespace

int main(int argc, char** argv) {
    const long calls = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000000;
    const int rounds = argc > 2 ? static_cast<int>(std::strtol(argv[2], nullptr, 10)) : 5;
    const std::vector<Point> path = PointerPath();

    TGlobalHandles record{};
    edgewatch::ResetOnAttach(record);
    record.PanelHeight = 31;
    long sent = 0;

    std::printf("transition step natively, %ld calls x %d rounds:\n", calls, rounds);
    std::fflush(stdout);
    const std::vector<double> ratios = bench::AlternatingRounds(rounds, [&](bool storeFirst) {
        const auto timeStep = [&] {
            return NanosecondsPerCall(path, calls, [&](const Point& p) {
                edgewatch::TransitionStep(record, nullptr, p.x, p.y, [&](uint32_t) { ++sent; });
            });
        };
        const auto timeStore = [&] {
            return NanosecondsPerCall(path, calls, [&](const Point& p) {
                edgewatch::detail::Store(record.LastX, p.x);
                edgewatch::detail::Store(record.LastY, p.y);
            });
        };
        double roundStep = 0, roundStore = 0;
        if (storeFirst) {
            roundStore = timeStore();
            roundStep = timeStep();
        } else {
            roundStep = timeStep();
            roundStore = timeStore();
        }
        std::printf("  step %.2f ns/call, position store %.2f ns/call\n", roundStep, roundStore);
        std::fflush(stdout);
        return roundStep / roundStore;
    });
    std::printf("%ld messages sent\n", sent);
    bench::PrintReportedRounds("hook-step-vs-position-store", ratios, "%.2fx");
    return 0;
}
