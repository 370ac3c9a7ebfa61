// Measures what a change of the bar costs against what it changes, in rounds that take each
// subject and its baseline back to back, the one that goes first turning from round to round:
// one shortcut moved into a folder of 1,000 and applied (the work after the rebuild's quiet
// delay, to the new entry in place) against a full build of the 1,000 and against the same
// change at 10; a drag's move at 1,000 applied to the buttons against the full build; the
// longest time an input message posted to the bar waits in its queue while a full build of
// 1,000 runs. Also the GDI and USER objects of the process with a bar of 5,000 shortcuts, the
// chevron's menu closed and open, against a bar of 10 (the handle-table walk of
// tests/tools/GuiObjects.h). Every shortcut of the 10 and the 1,000 points at a program of its
// own, as in a real folder.
//
//   bench_strip [ROUNDS]      default 7
//
// The registry's current user root is redirected to a private key for the run, so the bench
// reads and writes none of the user's settings.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "BenchPanel.h"
#include "DistinctPrograms.h"
#include "Figure.h"
#include "PrivateRegistryRoot.h"
#include "Timing.h"
#include "framework/Application.h"
#include "framework/FileSearch.h"
#include "framework/Shell.h"
#include "panel/Main.h"
#include "store/SettingsStore.h"
#include "tests/tools/GuiObjects.h"
#include "tests/tools/ShortcutFiles.h"

namespace {

constexpr int kFew = 10;
constexpr int kMany = 1000;
constexpr int kMost = 5000;

// Count shortcuts, each to a program of its own (one more program for the shortcut added),
// half with an icon location, a description each; the added one is written beside the folder.
struct ShortcutFolder {
    std::wstring Path, Added, AddedAside;
    std::vector<std::wstring> Targets;

    ShortcutFolder(std::wstring path, const bench::DistinctPrograms& programs, int count) : Path(std::move(path)) {
        if (!programs.Made() || !CreateDirectoryW(Path.c_str(), nullptr)) return;
        for (int i = 0; i <= count; ++i) {
            testfiles::TShortcut link;
            link.Target = programs.Paths()[static_cast<size_t>(i)];
            link.Description = L"Shortcut number " + std::to_wstring(i);
            if (i % 2) link.IconFile = link.Target;
            const std::wstring name = L"\\Shortcut " + std::to_wstring(i) + L".lnk";
            const std::wstring file = (i < count ? Path : Path + L"-aside") + name;
            if (i == count) {
                CreateDirectoryW((Path + L"-aside").c_str(), nullptr);
                Added = Path + name;
                AddedAside = file;
            }
            if (!testfiles::WriteShortcut(file, link)) return;
            if (i < count) Targets.push_back(link.Target);
        }
    }
    bool Made() const { return Targets.size() > 0 && !Added.empty(); }
};

// The stored order of the folder's targets, last first, with a separator every 20.
void StoreOrder(const ShortcutFolder& folder) {
    RegDeleteTreeW(HKEY_CURRENT_USER, store::OrderKeyPath().c_str());
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, store::OrderKeyPath().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    int name = 0;
    for (size_t i = folder.Targets.size(); i-- > 0;) {
        const std::wstring data = i % 20 == 0 ? L"<Разделитель>" : folder.Targets[i];
        RegSetValueExW(key, std::to_wstring(++name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                       static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(key);
}

void RemoveFolder(const std::wstring& folder) {
    for (fw::TFileSearch search(folder + L"\\*"); search.Found(); search.Next())
        DeleteFileW((folder + L"\\" + search.Name()).c_str());
    RemoveDirectoryW(folder.c_str());
}

double TimeMs(const std::function<void()>& work) {
    const double start = bench::NowMs();
    work();
    return bench::NowMs() - start;
}

// The folder on the bar, in a stored order of its own.
void ShowFolder(fw::TApplication& app, const ShortcutFolder& folder) {
    StoreOrder(folder);
    MainFrm->LnkDir = folder.Path;
    MainFrm->BuildButtons();
    app.ProcessMessages();
}

// The added shortcut moved into the folder and applied; false unless it got its entry.
bool AddOne(const ShortcutFolder& folder, double& ms) {
    const size_t before = MainFrm->BtnsPanel->Entries().size();
    if (!MoveFileW(folder.AddedAside.c_str(), folder.Added.c_str())) return false;
    ms = TimeMs([] { MainFrm->ApplyFolderChanges(); });
    const bool placed = MainFrm->BtnsPanel->Entries().size() == before + 1;
    MoveFileW(folder.Added.c_str(), folder.AddedAside.c_str());
    MainFrm->ApplyFolderChanges();
    return placed;
}

// A drag's move of the first entry to the middle, applied to the buttons; then moved back.
double Reorder(const ShortcutFolder& folder) {
    const std::wstring first = folder.Path + L"\\Shortcut " + std::to_wstring(folder.Targets.size() - 1) + L".lnk";
    const auto middle = static_cast<int32_t>(MainFrm->BtnsPanel->Entries().size() / 2);
    const double ms = TimeMs([&] {
        MainFrm->BtnsPanel->MoveEntryTo(first, middle);
        MainFrm->ApplyOrder();
    });
    MainFrm->BtnsPanel->MoveEntryTo(first, 0);
    MainFrm->ApplyOrder();
    return ms;
}

// The longest wait of a mouse move posted to the bar while Work runs: another thread posts
// one, waits till the bar's thread takes it out of its queue (seen by a message hook of that
// thread), and posts the next.
struct StallProbe {
    static inline StallProbe* current = nullptr;
    static constexpr LPARAM kMark = MAKELPARAM(3, 3);
    HWND Target = nullptr;
    HANDLE Taken = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    std::atomic<double> TakenAt{0};

    static LRESULT CALLBACK Hook(int code, WPARAM wparam, LPARAM lparam) {
        const auto* msg = reinterpret_cast<const MSG*>(lparam);
        if (code == HC_ACTION && wparam == PM_REMOVE && current && msg->hwnd == current->Target &&
            msg->message == WM_MOUSEMOVE && msg->lParam == kMark) {
            current->TakenAt = bench::NowMs();
            SetEvent(current->Taken);
        }
        return CallNextHookEx(nullptr, code, wparam, lparam);
    }

    double Longest(const std::function<void()>& Work) {
        current = this;
        const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, Hook, nullptr, GetCurrentThreadId());
        std::atomic<bool> running{true}, ended{false};
        double longest = 0;
        std::thread poster([&] {
            while (running) {
                const double posted = bench::NowMs();
                PostMessageW(Target, WM_MOUSEMOVE, 0, kMark);
                if (WaitForSingleObject(Taken, 60000) != WAIT_OBJECT_0) break;
                longest = std::max(longest, TakenAt.load() - posted);
                Sleep(5);  // a mouse's pace
            }
            ended = true;
        });
        Work();
        running = false;
        while (!ended) {
            fw::Application->ProcessMessages();
            Sleep(1);
        }
        poster.join();
        UnhookWindowsHookEx(hook);
        current = nullptr;
        return longest;
    }
};

// The process's objects with the bar as it is and while the chevron's menu is open (counted
// from a timer of the menu's loop, which then closes it); with no chevron, the bar's alone.
struct ObjectCounts {
    testfiles::GuiObjects Closed{}, Open{};
};

testfiles::GuiObjects* openCount = nullptr;
void CALLBACK CountInMenu(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    *openCount = testfiles::CountGuiObjects();
    EndMenu();
}

ObjectCounts CountObjects(fw::TApplication& app, const std::wstring& folder) {
    RegDeleteTreeW(HKEY_CURRENT_USER, store::OrderKeyPath().c_str());  // the folder's listing order
    MainFrm->LnkDir = folder;
    MainFrm->BuildButtons();
    app.ProcessMessages();
    MainFrm->Update();
    ObjectCounts counts;
    counts.Closed = testfiles::CountGuiObjects();
    counts.Open = counts.Closed;
    fw::TSpeedButton* chevron = MainFrm->BtnsPanel->OverflowBtn;
    if (chevron && chevron->Visible()) {
        openCount = &counts.Open;
        SetTimer(nullptr, 0, 500, CountInMenu);
        chevron->Click();
        app.ProcessMessages();
    }
    return counts;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int rounds = argc > 1 ? std::max(1, _wtoi(argv[1])) : 7;
    fw::ComScope com;

    const bench::PrivateRegistryRoot privateRoot(L"Software\\LumioStripBench");
    if (!privateRoot.Redirected()) {
        std::fprintf(stderr, "cannot redirect the current user's registry root\n");
        return 1;
    }

    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring base = std::wstring(temp) + L"lumio-strip-bench-" + std::to_wstring(GetCurrentProcessId());
    const bench::DistinctPrograms fewPrograms(base + L"-programs-10", kFew + 1),
        manyPrograms(base + L"-programs-1000", kMany + 1);
    const ShortcutFolder few(base + L"-10", fewPrograms, kFew), many(base + L"-1000", manyPrograms, kMany);
    // The most: one shortcut's copies, each read as its own.
    const std::wstring most = base + L"-5000";
    bool made = few.Made() && many.Made() && CreateDirectoryW(most.c_str(), nullptr);
    for (int i = 0; made && i < kMost; ++i)
        made = CopyFileW(many.AddedAside.c_str(), (most + L"\\Copy " + std::to_wstring(i) + L".lnk").c_str(), TRUE);
    int status = 0;
    if (!made) {
        std::fprintf(stderr, "cannot write the shortcut folders\n");
        status = 1;
    }

    if (status == 0) {
        bench::BenchPanel panel;
        fw::TApplication& app = panel.App();
        app.ProcessMessages();
        ShowFolder(app, few);  // warms the caches
        ShowFolder(app, many);
        double warm = 0;
        if (!AddOne(many, warm)) {
            std::fprintf(stderr, "the added shortcut got no entry\n");
            status = 1;
        }

        std::printf("%d and %d shortcuts, %d rounds; ms: full build of %d, one added at %d, at %d, a reorder at %d, "
                    "the longest input wait during the build\n",
                    kFew, kMany, rounds, kMany, kMany, kFew, kMany);
        std::fflush(stdout);
        std::vector<double> addVsFull, addVsFew, reorderVsFull, stalls;
        StallProbe probe;
        probe.Target = MainFrm->Handle();
        for (int round = 0; round < rounds && status == 0; ++round) {
            double fullMs = 0, addManyMs = 0, addFewMs = 0, reorderMs = 0, stallMs = 0;
            const auto atMany = [&] {
                StoreOrder(many);
                MainFrm->LnkDir = many.Path;
                stallMs = probe.Longest([&] { fullMs = TimeMs([] { MainFrm->BuildButtons(); }); });
                app.ProcessMessages();
                if (!AddOne(many, addManyMs)) status = 1;
                reorderMs = Reorder(many);
            };
            const auto atFew = [&] {
                ShowFolder(app, few);
                if (!AddOne(few, addFewMs)) status = 1;
            };
            if (round % 2 == 0) {
                atMany(), atFew();
            } else {
                atFew(), atMany();
            }
            app.ProcessMessages();
            std::printf("  round %d/%d: %.1f %.2f %.2f %.2f %.1f\n", round + 1, rounds, fullMs, addManyMs, addFewMs,
                        reorderMs, stallMs);
            std::fflush(stdout);
            addVsFull.push_back(addManyMs / fullMs);
            addVsFew.push_back(addManyMs / addFewMs);
            reorderVsFull.push_back(reorderMs / fullMs);
            stalls.push_back(stallMs);
        }
        if (status == 0) {
            bench::PrintRoundsFigure("live-add-one-at-1000-vs-full-build-1000", addVsFull, "%.3fx", "<=0.05x",
                                     [](double r) { return r <= 0.05; });
            bench::PrintRoundsFigure("live-add-one-at-1000-vs-at-10", addVsFew, "%.2fx", "<=2x",
                                     [](double r) { return r <= 2.0; });
            bench::PrintRoundsFigure("reorder-at-1000-vs-full-build-1000", reorderVsFull, "%.3fx", "<=0.05x",
                                     [](double r) { return r <= 0.05; });
            bench::PrintRoundsFigure("longest-input-stall-during-build-1000", stalls, "%.0fms", "<=100ms",
                                     [](double ms) { return ms <= 100; });

            const ObjectCounts at10 = CountObjects(app, few.Path), at5000 = CountObjects(app, most);
            std::printf("objects at %d: GDI %lu, USER %lu; at %d: GDI %lu (menu open %lu), USER %lu (menu open %lu)\n",
                        kFew, at10.Closed.Gdi, at10.Closed.User, kMost, at5000.Closed.Gdi, at5000.Open.Gdi,
                        at5000.Closed.User, at5000.Open.User);
            const double gdi = std::max(at5000.Closed.Gdi, at5000.Open.Gdi) / static_cast<double>(at10.Closed.Gdi);
            const double user = std::max(at5000.Closed.User, at5000.Open.User) / static_cast<double>(at10.Closed.User);
            bench::PrintFigure("gdi-objects-at-5000-vs-at-10", bench::Text("%.2fx", gdi), "<=1.5x", gdi <= 1.5);
            bench::PrintFigure("user-objects-at-5000-vs-at-10", bench::Text("%.2fx", user), "<=1.5x", user <= 1.5);
        }
        MainFrm->ClearButtons();
    }

    for (const std::wstring& folder : {few.Path, few.Path + L"-aside", many.Path, many.Path + L"-aside", most})
        RemoveFolder(folder);
    return status;
}
