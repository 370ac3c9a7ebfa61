// Measures BuildButtons over a folder of 200 shortcuts against a bare loop that does only the
// shell work of the same scan (load, resolve, target path, icon location, icon, description),
// side by side in rounds; the figure is the median of the rounds' ratios.
//
//   bench_catalog [ROUNDS]      default 9
//
// The registry's current user root is redirected to a private key for the run, so the bench
// reads and writes none of the user's settings.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "Main.h"
#include "framework/Forms.h"
#include "framework/Shell.h"
#include "tests/tools/ShortcutFiles.h"
#include "Timing.h"

namespace {

constexpr int kShortcuts = 200;
constexpr double kAim = 1.2;
constexpr wchar_t kPrivateRoot[] = L"Software\\LumioCatalogBench";

// Programs of the system folder, as the shortcuts of a real folder point at programs.
std::vector<std::wstring> SystemPrograms() {
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    std::vector<std::wstring> programs;
    for (fw::TFileSearch search(std::wstring(system) + L"\\*.exe"); search.Found() && programs.size() < 40;
         search.Next())
        programs.push_back(std::wstring(system) + L"\\" + search.Name());
    return programs;
}

// The shortcuts: half with an icon location, half taking the target's icon; a description each.
bool WriteFolder(const std::wstring& folder, std::vector<std::wstring>& targets) {
    const std::vector<std::wstring> programs = SystemPrograms();
    if (programs.empty()) return false;
    for (int i = 0; i < kShortcuts; ++i) {
        testfiles::TShortcut link;
        link.Target = programs[static_cast<size_t>(i) % programs.size()];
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
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Norvane Programs\\LumioPanel\\1.0\\Buttons", 0, nullptr, 0,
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

// The shell work of one scan and nothing else; the icons go at the end, as a rebuild frees the
// previous build's.
void BareScan(const std::wstring& folder) {
    std::vector<fw::UniqueIcon> icons;
    fw::ComScope com;
    fw::TShellLinkReader link;
    for (fw::TFileSearch search(folder + L"\\*.lnk"); search.Found(); search.Next()) {
        const std::wstring path = folder + L"\\" + search.Name();
        if (!link.Load(path)) continue;
        link.Resolve();
        const std::wstring target = link.Path();
        int index = 0;
        std::wstring iconFile = link.IconLocation(index);
        if (iconFile.empty()) iconFile = target;
        icons.push_back(iconFile.empty() ? fw::AssociatedIcon(path) : fw::ExtractSmallIcon(iconFile, index));
        link.Description();
    }
}

void RemoveFolder(const std::wstring& folder) {
    for (fw::TFileSearch search(folder + L"\\*.lnk"); search.Found(); search.Next())
        DeleteFileW((folder + L"\\" + search.Name()).c_str());
    RemoveDirectoryW(folder.c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int rounds = argc > 1 ? std::max(1, _wtoi(argv[1])) : 9;
    fw::ComScope com;

    HKEY privateRoot = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kPrivateRoot, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &privateRoot, nullptr) != ERROR_SUCCESS ||
        RegOverridePredefKey(HKEY_CURRENT_USER, privateRoot) != ERROR_SUCCESS) {
        std::fprintf(stderr, "cannot redirect the current user's registry root\n");
        return 1;
    }

    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"lumio-catalog-bench-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    std::vector<std::wstring> targets;
    if (!WriteFolder(folder, targets)) {
        std::fprintf(stderr, "cannot write the shortcut folder\n");
        RemoveFolder(folder);
        return 1;
    }
    StoreOrder(targets);

    int status = 0;
    {
        fw::TApplication app;
        app.Initialize();
        app.SetTitle(L"Lumio Panel");
        app.CreateForm(MainFrm);
        MainFrm->InstallHook = [](HWND, int) { return true; };
        MainFrm->Show();
        app.ProcessMessages();
        MainFrm->BuildButtons(folder);  // warms the caches of both
        BareScan(folder);
        app.ProcessMessages();
        if (MainFrm->BtnList.size() != static_cast<size_t>(kShortcuts + kShortcuts / 20)) {
            std::fprintf(stderr, "the build made %zu entries\n", MainFrm->BtnList.size());
            status = 1;
        }

        std::vector<double> bare, build, ratios;
        for (int round = 0; round < rounds && status == 0; ++round) {
            double start = bench::NowMs();
            BareScan(folder);
            const double bareMs = bench::NowMs() - start;
            app.ProcessMessages();
            start = bench::NowMs();
            MainFrm->BuildButtons(folder);
            const double buildMs = bench::NowMs() - start;
            app.ProcessMessages();
            bare.push_back(bareMs);
            build.push_back(buildMs);
            ratios.push_back(buildMs / bareMs);
        }
        if (status == 0) {
            const double ratio = bench::Median(ratios);
            std::printf("%d shortcuts, %d rounds (medians): shell work alone %.1f ms, BuildButtons %.1f ms\n",
                        kShortcuts, rounds, bench::Median(bare), bench::Median(build));
            std::printf("figure: catalog-build measured=%.2f aim=%.1f met=%s\n", ratio, kAim,
                        ratio <= kAim ? "yes" : "no");
        }
        MainFrm->ClearButtons();
    }

    RemoveFolder(folder);
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(privateRoot);
    RegDeleteTreeW(HKEY_CURRENT_USER, kPrivateRoot);
    RegDeleteKeyW(HKEY_CURRENT_USER, kPrivateRoot);
    return status;
}
