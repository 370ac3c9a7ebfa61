// Measures BuildButtons over a folder of 200 shortcuts against a bare loop that does only the
// shell work of the same scan (load, resolve, target path, icon location, icon, description)
// serially, and BuildButtons over 1,000 shortcuts against the same over 200; each pair back to
// back in every round, the order turning round from round to round; the figures are the medians
// of the rounds' ratios. Every shortcut points at a program file of its own, as in a real folder;
// each build starts on an empty bar and the serial work's icons are freed after its timing, so
// that neither side pays for freeing what the other made. Also the GDI objects that a button holds,
// its picture included, from the walk of the handle table.
//
//   bench_catalog [ROUNDS]      default 9
//
// The registry's current user root is redirected to a private key for the run, so the bench
// reads and writes none of the user's settings.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "BenchPanel.h"
#include "DistinctPrograms.h"
#include "Figure.h"
#include "PrivateRegistryRoot.h"
#include "panel/Main.h"
#include "SerialShellWork.h"
#include "store/SettingsStore.h"
#include "Timing.h"
#include "core/DeviceName.h"
#include "framework/Application.h"
#include "framework/FileSearch.h"
#include "framework/Shell.h"
#include "framework/ShortcutReading.h"
#include "tests/tools/GuiObjects.h"
#include "tests/tools/ShortcutFiles.h"

namespace {

constexpr int kShortcuts = 200;
constexpr int kManyShortcuts = 1000;

// The shortcuts, each to a program of its own (bench/DistinctPrograms.h): half with an icon
// location, half taking the target's icon; a description each.
bool WriteFolder(const std::wstring& folder, const bench::DistinctPrograms& programs, std::vector<std::wstring>& targets) {
    if (!programs.Made() || !CreateDirectoryW(folder.c_str(), nullptr)) return false;
    const int count = static_cast<int>(programs.Paths().size());
    for (int i = 0; i < count; ++i) {
        testfiles::TShortcut link;
        link.Target = programs.Paths()[static_cast<size_t>(i)];
        link.Arguments = L"/n" + std::to_wstring(i);
        link.Description = L"Shortcut number " + std::to_wstring(i);
        if (i % 2) link.IconFile = link.Target;
        if (!testfiles::WriteShortcut(folder + L"\\Shortcut " + std::to_wstring(i) + L".lnk", link)) return false;
        targets.push_back(link.Target);
    }
    return true;
}

// A stored order of every target, last first, with a separator every 20.
void StoreOrder(const std::vector<std::wstring>& targets) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, store::OrderKeyPath().c_str(), 0, nullptr, 0,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    int name = 0;
    for (size_t i = targets.size(); i-- > 0;) {
        const std::wstring data = i % 20 == 0 ? L"<Разделитель>" : targets[i];
        RegSetValueExW(key, std::to_wstring(++name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                       static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(key);
}

void RemoveFolder(const std::wstring& folder) {
    for (fw::TFileSearch search(folder + L"\\*.lnk"); search.Found(); search.Next())
        DeleteFileW((folder + L"\\" + search.Name()).c_str());
    RemoveDirectoryW(folder.c_str());
}

// The panel's reading of the folder alone: the workers' shell work, taken in order; the icons
// are the caller's, as the serial work's are.
std::vector<fw::UniqueIcon> ParallelReading(const std::wstring& folder) {
    std::vector<std::wstring> paths;
    for (fw::TFileSearch search(folder + L"\\*.lnk"); search.Found(); search.Next())
        paths.push_back(folder + L"\\" + search.Name());
    std::vector<fw::UniqueIcon> icons;
    fw::ReadShortcuts(paths, [](const std::wstring& path) { return !core::NamesDevice(path); },
                      [](fw::TShellLinkReader& link, const std::wstring&) { return link.Resolve(); },
                      [&](size_t, fw::TShortcutRead& read) {
                          icons.push_back(std::move(read.Icon));
                          return true;
                      });
    return icons;
}

double TimeMs(const std::function<void()>& work) {
    const double start = bench::NowMs();
    work();
    return bench::NowMs() - start;
}

// GDI objects a button holds, its picture included: the counts with the strip built and with
// it cleared (the strip's image list stays, emptied).
double GdiObjectsPerButton(fw::TApplication& app, const std::wstring& folder) {
    MainFrm->PreviewButtons(folder);
    MainFrm->Update();  // every glyph drawn once
    app.ProcessMessages();
    const DWORD built = testfiles::CountGuiObjects().Gdi;
    size_t buttons = 0;
    for (const TBtndata& entry : MainFrm->BtnsPanel->Entries())
        if (entry.Icon >= 0) ++buttons;
    MainFrm->ClearButtons();
    app.ProcessMessages();
    const DWORD cleared = testfiles::CountGuiObjects().Gdi;
    return buttons ? (static_cast<double>(built) - cleared) / static_cast<double>(buttons) : 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int rounds = argc > 1 ? std::max(1, _wtoi(argv[1])) : 9;
    fw::ComScope com;

    const bench::PrivateRegistryRoot privateRoot(L"Software\\LumioCatalogBench");
    if (!privateRoot.Redirected()) {
        std::fprintf(stderr, "cannot redirect the current user's registry root\n");
        return 1;
    }

    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring base = std::wstring(temp) + L"lumio-catalog-bench-" + std::to_wstring(GetCurrentProcessId());
    const std::wstring folder = base + L"-200", many = base + L"-1000";
    std::vector<std::wstring> targets, manyTargets;
    int status = 0;
    const bench::DistinctPrograms programs(folder + L"-programs", kShortcuts),
        manyPrograms(many + L"-programs", kManyShortcuts);
    if (!WriteFolder(folder, programs, targets) || !WriteFolder(many, manyPrograms, manyTargets)) {
        std::fprintf(stderr, "cannot write the shortcut folders\n");
        status = 1;
    }
    StoreOrder(targets);

    if (status == 0) {
        bench::BenchPanel panel;
        fw::TApplication& app = panel.App();
        app.ProcessMessages();
        MainFrm->PreviewButtons(folder);  // warms the caches of all three
        MainFrm->PreviewButtons(many);
        bench::SerialShellWork(folder);
        app.ProcessMessages();
        if (MainFrm->BtnsPanel->Entries().size() != static_cast<size_t>(kManyShortcuts + kShortcuts / 20)) {
            std::fprintf(stderr, "the build made %zu entries\n", MainFrm->BtnsPanel->Entries().size());
            status = 1;
        }

        std::printf("%d and %d shortcuts, %d rounds; ms: serial shell work over %d, BuildButtons over %d, over %d\n",
                    kShortcuts, kManyShortcuts, rounds, kShortcuts, kShortcuts, kManyShortcuts);
        std::fflush(stdout);
        std::vector<double> againstSerial, againstFewer, readingAgainstSerial;
        for (int round = 0; round < rounds && status == 0; ++round) {
            double serialMs = 0, buildMs = 0, manyMs = 0, readingMs = 0;
            // Each from nothing: the serial work's icons are freed after its timing, and each
            // build starts on an empty bar, so that no side pays for freeing the other's.
            const auto serial = [&] {
                std::vector<fw::UniqueIcon> icons;
                serialMs = TimeMs([&] { icons = bench::SerialShellWork(folder); });
                icons.clear();
                readingMs = TimeMs([&] { icons = ParallelReading(folder); });
            };
            const auto build = [&] {
                MainFrm->ClearButtons();
                buildMs = TimeMs([&] { MainFrm->PreviewButtons(folder); });
            };
            const auto buildMany = [&] {
                MainFrm->ClearButtons();
                manyMs = TimeMs([&] { MainFrm->PreviewButtons(many); });
            };
            // Each pair back to back, the order turning round every other round.
            if (round % 2 == 0) {
                serial(), build(), buildMany();
            } else {
                buildMany(), build(), serial();
            }
            app.ProcessMessages();
            std::printf("  round %d/%d: %.1f %.1f %.1f (the reading alone %.1f)\n", round + 1, rounds, serialMs,
                        buildMs, manyMs, readingMs);
            std::fflush(stdout);
            againstSerial.push_back(buildMs / serialMs);
            readingAgainstSerial.push_back(readingMs / serialMs);
            againstFewer.push_back(manyMs / buildMs);
        }
        if (status == 0) {
            SYSTEM_INFO system;
            GetSystemInfo(&system);
            const std::string note =
                bench::Text("the reading alone, on the workers, takes %.2fx the serial loop here (%lu processors)",
                            bench::Median(readingAgainstSerial), system.dwNumberOfProcessors);
            bench::PrintRoundsFigure("catalog-build-vs-serial-shell-work", againstSerial, "%.2fx", "<=1.0x",
                                     [](double r) { return r <= 1.0; }, note);
            bench::PrintReportedRounds("catalog-reading-vs-serial-shell-work", readingAgainstSerial, "%.2fx");
            bench::PrintRoundsFigure("catalog-build-1000-vs-200", againstFewer, "%.2fx", "<=5.5x",
                                     [](double r) { return r <= 5.5; });
            const double perButton = GdiObjectsPerButton(app, folder);
            bench::PrintFigure("gdi-objects-per-button", bench::Text("%.2f", perButton), "<=1", perButton <= 1.0);
        }
        MainFrm->ClearButtons();
    }

    RemoveFolder(folder);
    RemoveFolder(many);
    return status;
}
