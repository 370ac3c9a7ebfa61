// The panel's start-up time and memory against a bare Win32 program with one window of the
// bar's size, all started the same way, by turns, in one run; each figure is the median of the
// rounds' values (the programs of a round run back to back, the order turning from round to
// round), printed with their spread:
//   start-up: from CreateProcess until the message loop is idle with the window created (with
//             shortcuts, and its strip built: the panel's wait for its readers counts as idle
//             already, so the bench also waits for the strip's first button hint), as the ratio
//             panel / bare; aim at most 1.15 with an empty shortcut folder against the bare
//             program with the panel's libraries; with 50 shortcuts against the bare program
//             plus the serial shell work over the same shortcuts in this process (what reading
//             them in one loop takes), aim at most 1.0;
//   memory:   committed private memory and working set at that moment, as panel minus bare;
//             aim at most 3 MiB more with an empty folder, and a working set at most 3 MiB above
//             the bare program with the panel's libraries with 200 shortcuts.
// The same bare program with the system libraries loaded that the panel has loaded at that
// moment and it has not (with shortcuts, the delay-loaded shell libraries too) is the second
// baseline. With 200 shortcuts a third, for the memory only: that program also reading the
// folder with the serial shell work on a thread of its own and keeping the icons; what is left
// against it is the panel's own share.
// Every shortcut points at a program file of its own (bench/DistinctPrograms.h), as in a real
// folder. The panel gets fresh settings naming the folder before every start; the stored
// settings and the autostart value are as before when the benchmark ends.
//
//   bench_startup [ROUNDS]      default 15 rounds with the empty folder, 5 with the others
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "Figure.h"
#include "SerialShellWork.h"
#include "Timing.h"
#include "Launch.h"
#include "Shortcuts.h"
#include "StoredSettings.h"

namespace {

using bench::Launched;

constexpr double kMemoryAimMiB = 3.0;

// The programs a round may have; the shell work is this process's serial reading of the folder.
enum Program { kPanel, kBare, kBareWithLibraries, kShellWork, kBareReading, kPrograms };

struct Round {
    Launched of[kPrograms];
};

struct Case {
    const char* name;  // in the figures' names
    int shortcuts;
    int rounds;
    bool startup;      // reports the start-up figures
    bool memory;       // reports the memory figures

    // The panel first: its first start tells the baselines' window size and libraries.
    std::vector<Program> Measured() const {
        std::vector<Program> programs{kPanel, kBare, kBareWithLibraries};
        if (startup && shortcuts > 0) programs.push_back(kShellWork);
        if (memory && shortcuts > 0) programs.push_back(kBareReading);
        return programs;
    }
};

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
        : bin_(bin), settings_(settings) {}

    // The baselines' window takes the size of the panel's, and they load the libraries that the
    // panel has loaded and the bare program has not (but the panel's own).
    void Like(const Launched& panel, const Launched& bare) {
        size_ = std::to_wstring(panel.window.right - panel.window.left) + L" " +
                std::to_wstring(panel.window.bottom - panel.window.top);
        libraries_.clear();
        for (const std::wstring& library : panel.libraries) {
            auto same = [&](const std::wstring& other) { return _wcsicmp(other.c_str(), library.c_str()) == 0; };
            if (!same(L"edgewatch.dll") && std::none_of(bare.libraries.begin(), bare.libraries.end(), same))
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

    const std::wstring& Size() const { return size_; }
    // The shortcuts of the case's folder: with any, the panel is measured once its strip is built.
    void ExpectShortcuts(int count) { shortcuts_ = count; }

    Launched Launch(Program program, const std::wstring& folder) {
        switch (program) {
        case kPanel:
            settings_.StartFresh(folder);
            return bench::LaunchAndClose(bin_ + L"\\tarvo.exe", L"", L"TMainFrm", shortcuts_ > 0);
        case kBare:
            return LaunchBare(L"bench_bare_window.exe", size_);
        case kShellWork: {
            Launched work;
            const double start = bench::NowMs();
            const std::vector<fw::UniqueIcon> icons = bench::SerialShellWork(folder);
            work.startMs = bench::NowMs() - start;
            work.ok = true;
            return work;
        }
        case kBareReading:
            return LaunchBare(L"bench_bare_reader.exe", size_ + L" \"" + folder + L"\"" + WithLibraries());
        default:
            return LaunchBare(L"bench_bare_window.exe", size_ + WithLibraries());
        }
    }

private:
    Launched LaunchBare(const wchar_t* file, const std::wstring& arguments) const {
        return bench::LaunchAndClose(bin_ + L"\\" + file, arguments, L"BenchBareWindow");
    }
    std::wstring WithLibraries() const {
        std::wstring arguments;
        for (const std::wstring& library : libraries_) arguments += L" " + library;
        return arguments;
    }

    std::wstring bin_;
    bench::StoredSettingsGuard& settings_;
    std::wstring size_;
    std::vector<std::wstring> libraries_;
    int shortcuts_ = 0;
};

const char* const kProgramNames[kPrograms] = {"panel", "bare", "bare+dlls", "shell work", "bare+dlls reading"};

void PrintRound(int index, int rounds, const Round& round, const std::vector<Program>& programs) {
    std::printf("  round %d/%d:", index + 1, rounds);
    for (const Program p : programs) {
        std::printf("  %s %.0f ms", kProgramNames[p], round.of[p].startMs);
        if (p != kShellWork) std::printf(" %.2f/%.2f MiB", round.of[p].privateMiB, round.of[p].workingSetMiB);
    }
    std::printf("\n");
    std::fflush(stdout);
}

template <class Measure>
std::vector<double> PerRound(const std::vector<Round>& rounds, Measure&& measure) {
    std::vector<double> values;
    for (const Round& round : rounds) values.push_back(measure(round));
    return values;
}

// The rounds' figures of a case. The note of a missed aim against the bare program says what
// the panel's libraries take by themselves.
void PrintFigures(const Case& c, const std::vector<Round>& rounds, const std::string& libraries) {
    auto name = [&](const char* figure, const char* against) {
        return std::string(figure) + "-" + c.name + against;
    };
    auto libraryNote = [&](const std::string& share) {
        return "the bare window with " + libraries + " loaded takes " + share + " by itself here";
    };
    auto ratio = [&](Program baseline) {
        return PerRound(rounds, [&](const Round& r) { return r.of[kPanel].startMs / r.of[baseline].startMs; });
    };
    auto more = [&](Program subject, Program baseline, double Launched::*measure) {
        return PerRound(rounds, [&](const Round& r) { return r.of[subject].*measure - r.of[baseline].*measure; });
    };
    const auto within = [](double aim) { return [aim](double value) { return value <= aim; }; };
    if (c.startup && c.shortcuts == 0) {
        const std::vector<double> libraryRatio = PerRound(rounds, [](const Round& r) {
            return r.of[kBareWithLibraries].startMs / r.of[kBare].startMs;
        });
        // The aim is against the bare program with the panel's libraries.
        bench::PrintReportedRounds(name("startup", "").c_str(), ratio(kBare), "%.2fx");
        bench::PrintRoundsFigure(name("startup", "-vs-bare-with-dlls").c_str(), ratio(kBareWithLibraries), "%.2fx",
                                 "<=1.15x", within(1.15),
                                 libraryNote(bench::Text("%.2fx", bench::Median(libraryRatio))));
    } else if (c.startup) {
        const std::vector<double> againstWork = PerRound(rounds, [](const Round& r) {
            return r.of[kPanel].startMs / (r.of[kBare].startMs + r.of[kShellWork].startMs);
        });
        bench::PrintRoundsFigure(name("startup", "-vs-bare-plus-serial-shell-work").c_str(), againstWork, "%.2fx",
                                 "<=1.0x", within(1.0));
        bench::PrintReportedRounds(name("startup", "").c_str(), ratio(kBare), "%.2fx");
    }
    if (!c.memory) return;
    for (auto [figure, measure] : {std::pair{"private-bytes", &Launched::privateMiB},
                                   std::pair{"working-set", &Launched::workingSetMiB}}) {
        const std::vector<double> againstBare = more(kPanel, kBare, measure);
        const std::vector<double> againstLibraries = more(kPanel, kBareWithLibraries, measure);
        const std::string share =
            bench::Text("%+.2fMiB", bench::Median(more(kBareWithLibraries, kBare, measure)));
        // With an empty folder against the bare program; with shortcuts the working set against
        // the bare program with the panel's libraries.
        const bool empty = c.shortcuts == 0;
        if (empty)
            bench::PrintRoundsFigure(name(figure, "").c_str(), againstBare, "%+.2fMiB", "<=+3MiB",
                                     within(kMemoryAimMiB), libraryNote(share));
        else
            bench::PrintReportedRounds(name(figure, "").c_str(), againstBare, "%+.2fMiB");
        if (!empty && measure == &Launched::workingSetMiB)
            bench::PrintRoundsFigure(name(figure, "-vs-bare-with-dlls").c_str(), againstLibraries, "%+.2fMiB",
                                     "<=+3MiB", within(kMemoryAimMiB),
                                     bench::Text("the bare window with the libraries, reading the shortcuts on a thread, takes %+.2fMiB more by itself here",
                                                 bench::Median(more(kBareReading, kBareWithLibraries, measure))));
        else
            bench::PrintReportedRounds(name(figure, "-vs-bare-with-dlls").c_str(), againstLibraries, "%+.2fMiB");
        if (!empty)
            bench::PrintReportedRounds(name(figure, "-vs-bare-with-dlls-reading").c_str(),
                                       more(kPanel, kBareReading, measure), "%+.2fMiB");
    }
}

// Runs one case; false if a program could not be measured.
bool RunCase(const Case& c, const std::wstring& work, Programs& programs) {
    bench::ShortcutFolder folder(work + L"\\" + Widen(c.name), c.shortcuts);
    if (!folder.Made()) {
        std::printf("%s: the shortcut folder could not be made\n", c.name);
        return false;
    }
    programs.ExpectShortcuts(c.shortcuts);
    // A first start of each, not counted: the caches warm up, and the panel and the bare program
    // tell the baselines their size and libraries.
    const Launched first = programs.Launch(kPanel, folder.Path());
    if (!first.ok) {
        std::printf("%s: the panel: %s\n", c.name, Narrow(first.error).c_str());
        return false;
    }
    const Launched bare = programs.Launch(kBare, folder.Path());
    if (!bare.ok) {
        std::printf("%s: the bare window: %s\n", c.name, Narrow(bare.error).c_str());
        return false;
    }
    programs.Like(first, bare);
    const std::vector<Program> measured = c.Measured();
    for (const Program p : measured)
        if (p != kPanel && p != kBare) programs.Launch(p, folder.Path());
    std::printf("%s (%d shortcuts), %d rounds; start-up ms, private/working set MiB; the bare "
                "window %ls:\n", c.name, c.shortcuts, c.rounds, programs.Size().c_str());
    std::fflush(stdout);

    std::vector<Round> rounds;
    for (int r = 0; r < c.rounds; ++r) {
        Round round;
        for (size_t turn = 0; turn < measured.size(); ++turn) {
            const Program program = measured[(turn + static_cast<size_t>(r)) % measured.size()];
            round.of[program] = programs.Launch(program, folder.Path());
            if (!round.of[program].ok) {
                std::printf("  %s: %s\n", kProgramNames[program], Narrow(round.of[program].error).c_str());
                return false;
            }
        }
        PrintRound(r, c.rounds, round, measured);
        rounds.push_back(round);
    }
    PrintFigures(c, rounds, programs.Libraries());
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int rounds = argc > 1 ? std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10))) : 0;
    const Case cases[] = {{"empty", 0, rounds ? rounds : 15, true, true},
                          {"50-shortcuts", 50, rounds ? rounds : 5, true, false},
                          {"200-shortcuts", 200, rounds ? rounds : 5, false, true}};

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
