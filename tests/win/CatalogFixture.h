// A real panel window over a real shortcut folder: shortcut files written with the shell's link
// object into a fresh temporary folder, settings and order in the real registry. The panel is
// made by the test (StartPanel), so that what the registry holds at that moment is what its
// creation reads; its hook installation and resolve step are the fixture's from the start.
#pragma once
#include <windows.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "PanelFixture.h"
#include "WinTestSupport.h"
#include "framework/Handles.h"
#include "framework/SpeedButton.h"
#include "tests/tools/ShortcutFiles.h"

class CatalogTest : public PanelTest {
protected:
    // The threads of this process, from the system's snapshot.
    static DWORD ThreadCount() {
        DWORD count = 0;
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
        if (snapshot == INVALID_HANDLE_VALUE) return 0;
        THREADENTRY32 entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
            if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
        CloseHandle(snapshot);
        return count;
    }

    // A link object's resolve step that fails, as on Windows, when the link's target is gone.
    static bool ResolveFailsForAMissingTarget(fw::TShellLinkReader& Link, const std::wstring&) {
        if (!Link.Resolve()) return false;
        const std::wstring target = Link.Path();
        return target.empty() || GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    void SetUp() override {
        ForgetStoredState();
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder = std::wstring(temp) + L"lumio-catalog-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(GetTickCount());
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
        TOutsideWorld catalogWorld = PanelWorld();
        catalogWorld.ResolveShortcut = [this](fw::TShellLinkReader& Link, const std::wstring& Path) {
            return resolve ? resolve(Link, Path) : Link.Resolve();
        };
        world.emplace(catalogWorld);
    }

    void TearDown() override {
        // The form goes with the application; its close is not run.
        DeleteFolder(folder);
        PanelTest::TearDown();
    }

    // The folder with all it holds.
    static void DeleteFolder(const std::wstring& Path) {
        std::wstring from = Path + L'\0';
        SHFILEOPSTRUCTW op{};
        op.wFunc = FO_DELETE;
        op.pFrom = from.c_str();
        op.fFlags = FOF_NO_UI;
        SHFileOperationW(&op);
    }

    // Makes the panel window as the start-up does: its creation loads the settings and builds.
    void StartPanel() {
        app.Initialize();
        app.SetTitle(L"Lumio Panel");
        app.CreateForm(MainFrm);
        form = MainFrm;
    }

    // Writes the settings key's values for the next start.
    void StoreSetting(const wchar_t* Name, DWORD Value) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, Name, REG_DWORD, &Value, sizeof Value),
                  ERROR_SUCCESS);
    }
    void StoreSetting(const wchar_t* Name, const std::wstring& Value) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, Name, REG_SZ, Value.c_str(),
                                  static_cast<DWORD>((Value.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }
    // The stored order: value names with their string data, written in the given order.
    void StoreOrder(const std::vector<std::pair<std::wstring, std::wstring>>& Values) {
        for (const auto& [name, data] : Values)
            ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kOrderKey.c_str(), name.c_str(), REG_SZ, data.c_str(),
                                      static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))),
                      ERROR_SUCCESS);
    }

    // The stored order's data, in the order of the value names 1, 2, ... as far as they go.
    static std::vector<std::wstring> StoredOrder() {
        std::vector<std::wstring> order;
        for (int i = 1;; ++i) {
            wchar_t data[1024];
            DWORD size = sizeof data;
            if (RegGetValueW(HKEY_CURRENT_USER, kOrderKey.c_str(), std::to_wstring(i).c_str(), RRF_RT_REG_SZ, nullptr, data,
                             &size) != ERROR_SUCCESS)
                return order;
            order.push_back(data);
        }
    }

    // Paths inside the test's folder.
    std::wstring In(const std::wstring& Name) const { return folder + L"\\" + Name; }

    // A file in the folder with that content; returns its path.
    std::wstring WriteFile(const std::wstring& Name, const std::string& Content = {}) {
        const std::wstring path = In(Name);
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE) << "writing " << testing::PrintToString(Name);
        DWORD written = 0;
        if (!Content.empty()) ::WriteFile(file, Content.data(), static_cast<DWORD>(Content.size()), &written, nullptr);
        CloseHandle(file);
        return path;
    }

    void WriteShortcut(const std::wstring& Name, const testfiles::TShortcut& Link) {
        ASSERT_TRUE(testfiles::WriteShortcut(In(Name), Link)) << "writing " << testing::PrintToString(Name);
    }
    // A solid-colour icon file in the folder; returns its path.
    std::wstring WriteIcon(const std::wstring& Name, COLORREF Colour) {
        const std::wstring path = In(Name);
        EXPECT_TRUE(testfiles::WriteIconFile(path, Colour));
        return path;
    }

    // A shell that opens nothing: the file of each request is noted in Launched, and the
    // request answered as a success.
    static std::function<BOOL(SHELLEXECUTEINFOW&)> RecordingShell(std::vector<std::wstring>& Launched) {
        return [&Launched](SHELLEXECUTEINFOW& Request) {
            Launched.push_back(Request.lpFile ? Request.lpFile : L"");
            Request.hInstApp = reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));
            return TRUE;
        };
    }

    // The entry with that shortcut file, or null.
    const TBtndata* Entry(const std::wstring& Name) const {
        for (const TBtndata& entry : form->BtnsPanel->Entries())
            if (entry.FileName == In(Name)) return &entry;
        return nullptr;
    }

    // An icon of the entry's picture.
    fw::UniqueIcon IconOf(const TBtndata& AEntry) const { return form->BtnsPanel->Images().Icon(AEntry.Icon); }

    // The panel's buttons, in their order in BtnsPanel.
    std::vector<fw::TSpeedButton*> Buttons() const {
        std::vector<fw::TSpeedButton*> buttons;
        for (int i = 0; i < form->BtnsPanel->ComponentCount(); ++i)
            if (auto* b = dynamic_cast<fw::TSpeedButton*>(form->BtnsPanel->Components(i))) buttons.push_back(b);
        return buttons;
    }

    // The mouse as the strip's window gets it, at a point of the strip; Pointer, which the
    // test's world reports, goes there first. The click that a release posts is handled.
    void StripMouse(UINT Msg, POINT InStrip, POINT& Pointer, WPARAM Held = MK_LBUTTON) const {
        Pointer = InStrip;
        ClientToScreen(form->BtnsPanel->Handle(), &Pointer);
        SendMessageW(form->BtnsPanel->Handle(), Msg, Held, MAKELPARAM(InStrip.x, InStrip.y));
        wintest::DispatchPending();
    }

    // From now on the shortcuts that builds read are noted, from whichever reader thread.
    void NoteReads() {
        resolve = [this](fw::TShellLinkReader& Link, const std::wstring& Path) {
            {
                const std::lock_guard<std::mutex> hold(readsLock_);
                reads_.push_back(Path);
            }
            return Link.Resolve();
        };
    }

    // The shortcuts read since the last call, sorted.
    std::vector<std::wstring> TakeReads() {
        const std::lock_guard<std::mutex> hold(readsLock_);
        std::sort(reads_.begin(), reads_.end());
        return std::exchange(reads_, {});
    }

    static constexpr const wchar_t* kSettingsKey = store::kSettingsKey;
    static inline const std::wstring kOrderKey = store::OrderKeyPath();

    fw::ComScope com;
    std::wstring folder;
    // The resolve step of the shortcut scans from now on; null: the link object's own.
    std::function<bool(fw::TShellLinkReader&, const std::wstring&)> resolve;

private:
    std::mutex readsLock_;
    std::vector<std::wstring> reads_;
};

// The colour of the pixel (X, Y) of an icon drawn at 16 x 16 on white.
inline COLORREF IconPixel(HICON Icon, int X, int Y) {
    fw::TBitmap canvas;
    canvas.SetSize(16, 16);
    DrawIconEx(canvas.Canvas(), 0, 0, Icon, 16, 16, 0, nullptr, DI_NORMAL);
    return GetPixel(canvas.Canvas(), X, Y);
}
