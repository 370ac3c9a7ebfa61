// The panel's start-up time and memory against a bare Win32 program with one window of the
// bar's size, all started the same way, by turns, in one run:
//   start-up: from CreateProcess until the message loop is idle with the window created, as
//             the ratio panel / bare (the median of the rounds' ratios); aim at most 1.25 with
//             an empty shortcut folder, reported with 50 shortcuts;
//   memory:   committed private memory and working set at that moment, as panel minus bare
//             (the median of the rounds' differences); aim at most 3 MiB more with an empty
//             folder, reported with 200 shortcuts.
// The same bare program with the system libraries loaded that the panel imports and it does not
// is a second baseline: what is left against it is the panel's own share.
// The panel gets fresh settings naming the folder before every start; the stored settings and
// the autostart value are as before when the benchmark ends.
//
//   bench_startup [ROUNDS]      default 9 rounds with the empty folder, 5 with the others
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "Figure.h"
#include "Timing.h"
#include "Imports.h"
#include "Launch.h"
#include "Shortcuts.h"
#include "StoredSettings.h"

namespace {

using bench::Launched;
using bench::Text;

constexpr double kStartupAim = 1.25;
constexpr double kMemoryAimMiB = 3.0;

struct Case {
    const char* name;  // in the figures' names
    int shortcuts;
    int rounds;
    bool startup;      // reports the start-up figures
    bool memory;       // reports the memory figures
    bool aimed;        // the figures against the bare program have their aims
};

enum Program { kPanel, kBare, kBareWithLibraries, kPrograms };

struct Round {
    Launched of[kPrograms];
};

template <class Measure>
double MedianOver(const std::vector<Round>& rounds, Measure&& measure) {
    std::vector<double> values;
    for (const Round& round : rounds) values.push_back(measure(round));
    return bench::Median(values);
}

std::wstring ModuleFolder() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L'\\'));
}

// The texts here are ASCII.
std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}
std::wstring Widen(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

class Programs {
public:
    Programs(const std::wstring& bin, bench::StoredSettingsGuard& settings)
        : bin_(bin), settings_(settings) {
        // The panel's imports but its own library and what the bare program loads anyway.
        const std::vector<std::wstring> bare = bench::ImportedLibraries(bin_ + L"\\" + kBareFile);
        for (const std::wstring& library : bench::ImportedLibraries(bin_ + L"\\tarvo.exe")) {
            auto same = [&](const std::wstring& other) { return _wcsicmp(other.c_str(), library.c_str()) == 0; };
            if (!same(L"edgewatch.dll") && std::none_of(bare.begin(), bare.end(), same))
                libraries_.push_back(library);
        }
    }

    // The libraries of the second baseline, for the reader.
    std::string Libraries() const {
        std::string list;
        for (const std::wstring& library : libraries_)
            list += (list.empty() ? "" : ",") + Narrow(library);
        return list;
    }

    // The panel's window tells the size of the bare ones.
    void SizeLike(const RECT& window) {
        size_ = std::to_wstring(window.right - window.left) + L" " +
                std::to_wstring(window.bottom - window.top);
    }
    const std::wstring& Size() const { return size_; }

    Launched Launch(Program program, const std::wstring& folder) {
        switch (program) {
        case kPanel:
            settings_.StartFresh(folder);
            return bench::LaunchAndClose(bin_ + L"\\tarvo.exe", L"", L"TMainFrm");
        case kBare:
            return bench::LaunchAndClose(bin_ + L"\\" + kBareFile, size_, L"BenchBareWindow");
        default: {
            std::wstring arguments = size_;
            for (const std::wstring& library : libraries_) arguments += L" " + library;
            return bench::LaunchAndClose(bin_ + L"\\" + kBareFile, arguments, L"BenchBareWindow");
        }
        }
    }

private:
    static constexpr const wchar_t* kBareFile = L"bench_bare_window.exe";
    std::wstring bin_;
    bench::StoredSettingsGuard& settings_;
    std::wstring size_;
    std::vector<std::wstring> libraries_;
};

const char* const kProgramNames[kPrograms] = {"panel", "bare", "bare+dlls"};

void PrintRound(int index, int rounds, const Round& round) {
    std::printf("  round %d/%d:", index + 1, rounds);
    for (int p = 0; p < kPrograms; ++p)
        std::printf("  %s %.0f ms %.2f/%.2f MiB", kProgramNames[p], round.of[p].startMs,
                    round.of[p].privateMiB, round.of[p].workingSetMiB);
    std::printf("\n");
    std::fflush(stdout);
}

// The rounds' figures: against the bare program with the case's aims, against the bare program
// with the panel's libraries reported.
void PrintFigures(const Case& c, const std::vector<Round>& rounds, const std::string& libraries) {
    auto report = [&](const std::string& figure, const std::string& measured, const char* aim,
                      bool met, const std::string& note) {
        const std::string name = figure + "-" + c.name;
        if (c.aimed)
            bench::PrintFigure(name.c_str(), measured, aim, met, met ? "" : note);
        else
            bench::PrintReportedFigure(name.c_str(), measured);
    };
    // Why an aim against the bare program is missed, when the panel's libraries by themselves
    // take most of the difference.
    auto libraryNote = [&](bool metWithLibraries, const std::string& librariesShare) {
        return metWithLibraries ? "met against the bare window with " + libraries +
                                      " loaded (these alone: " + librariesShare + " here)"
                                : std::string();
    };
    auto reportShare = [&](const std::string& figure, const std::string& measured) {
        bench::PrintReportedFigure((figure + "-" + c.name + "-vs-bare-with-dlls").c_str(), measured);
    };
    auto ratio = [&](Program baseline) {
        return MedianOver(rounds, [&](const Round& r) {
            return r.of[kPanel].startMs / r.of[baseline].startMs;
        });
    };
    auto more = [&](Program baseline, double Launched::*measure) {
        return MedianOver(rounds, [&](const Round& r) {
            return r.of[kPanel].*measure - r.of[baseline].*measure;
        });
    };
    auto libraryShare = [&](double Launched::*measure) {
        return MedianOver(rounds, [&](const Round& r) {
            return r.of[kBareWithLibraries].*measure - r.of[kBare].*measure;
        });
    };
    if (c.startup) {
        const double startup = ratio(kBare), withLibrary = ratio(kBareWithLibraries);
        const double libraryRatio = MedianOver(rounds, [](const Round& r) {
            return r.of[kBareWithLibraries].startMs / r.of[kBare].startMs;
        });
        report("startup", Text("%.2fx", startup), "<=1.25x", startup <= kStartupAim,
               libraryNote(withLibrary <= kStartupAim, Text("%.2fx", libraryRatio)));
        reportShare("startup", Text("%.2fx", withLibrary));
    }
    if (c.memory) {
        for (auto [figure, measure] : {std::pair{"private-bytes", &Launched::privateMiB},
                                       std::pair{"working-set", &Launched::workingSetMiB}}) {
            const double againstBare = more(kBare, measure);
            const double withLibrary = more(kBareWithLibraries, measure);
            report(figure, Text("%+.2fMiB", againstBare), "<=+3MiB", againstBare <= kMemoryAimMiB,
                   libraryNote(withLibrary <= kMemoryAimMiB,
                               Text("%+.2fMiB", libraryShare(measure))));
            reportShare(figure, Text("%+.2fMiB", withLibrary));
        }
    }
}

// Runs one case; false if a program could not be measured.
bool RunCase(const Case& c, const std::wstring& work, Programs& programs) {
    bench::ShortcutFolder folder(work + L"\\" + Widen(c.name), c.shortcuts);
    if (!folder.Made()) {
        std::printf("%s: the shortcut folder could not be made\n", c.name);
        return false;
    }
    // A first start of each, not counted: the caches warm up, and the panel tells its size.
    const Launched first = programs.Launch(kPanel, folder.Path());
    if (!first.ok) {
        std::printf("%s: the panel: %s\n", c.name, Narrow(first.error).c_str());
        return false;
    }
    programs.SizeLike(first.window);
    programs.Launch(kBare, folder.Path());
    programs.Launch(kBareWithLibraries, folder.Path());
    std::printf("%s (%d shortcuts), %d rounds; start-up ms, private/working set MiB; the bare "
                "window %ls:\n", c.name, c.shortcuts, c.rounds, programs.Size().c_str());
    std::fflush(stdout);

    std::vector<Round> rounds;
    for (int r = 0; r < c.rounds; ++r) {
        Round round;
        for (int turn = 0; turn < kPrograms; ++turn) {
            const auto program = static_cast<Program>((turn + r) % kPrograms);
            round.of[program] = programs.Launch(program, folder.Path());
            if (!round.of[program].ok) {
                std::printf("  %s: %s\n", kProgramNames[program],
                            Narrow(round.of[program].error).c_str());
                return false;
            }
        }
        PrintRound(r, c.rounds, round);
        rounds.push_back(round);
    }
    PrintFigures(c, rounds, programs.Libraries());
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int rounds = argc > 1 ? std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10))) : 0;
    const Case cases[] = {{"empty", 0, rounds ? rounds : 9, true, true, true},
                          {"50-shortcuts", 50, rounds ? rounds : 5, true, false, false},
                          {"200-shortcuts", 200, rounds ? rounds : 5, false, true, false}};

    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    bench::StoredSettingsGuard settings;
    Programs programs(ModuleFolder(), settings);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring work = std::wstring(temp) + L"lumio-startup-" +
                              std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(work.c_str(), nullptr);

    int failures = 0;
    for (const Case& c : cases) failures += RunCase(c, work, programs) ? 0 : 1;

    RemoveDirectoryW(work.c_str());
    CoUninitialize();
    return failures ? 1 : 0;
}
