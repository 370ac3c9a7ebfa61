// A real panel window in a test process, with the mouse hook installation replaced.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "panel/Main.h"
#include "world/OutsideWorld.h"
#include "store/SettingsStore.h"
#include "framework/Forms.h"

class PanelTest : public testing::Test {
protected:
    struct HookCall {
        HWND Wnd;
        int Height;
    };

    // Every case starts from the defaults of a first start and leaves nothing stored.
    static void ForgetStoredState() {
        RegDeleteTreeW(HKEY_CURRENT_USER, store::kVendorKey);
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, store::kRunKey, store::kRunValue);
    }

    void SetUp() override {
        ForgetStoredState();
        app.Initialize();
        app.SetTitle(L"Lumio Panel");
        world.emplace(PanelWorld());
        app.CreateForm(MainFrm);
        form = MainFrm;
    }

    // The hook installation noted, the pointer and the monitors as the case sets them.
    TOutsideWorld PanelWorld() {
        return {.InstallHook = [this](HWND Wnd, int Height) { return RecordHook(Wnd, Height); },
                .ReadCursorPos = [this] { return PointerForPanel(); },
                .ReadMonitors = [this] { return monitors; }};
    }

    // The hook installation that the panel gets: noted, and answered with hookResult.
    bool RecordHook(HWND Wnd, int Height) {
        hookCalls.push_back({Wnd, Height});
        return hookResult;
    }

    void TearDown() override { ForgetStoredState(); }

    // Runs the application's message handling until `done` holds or the time is up.
    bool Pump(const std::function<bool()>& done, DWORD timeoutMs) {
        const DWORD start = GetTickCount();
        for (;;) {
            app.ProcessMessages();
            if (done()) return true;
            if (GetTickCount() - start >= timeoutMs) return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }

    // WM_SHOWPANEL as the hook sends it: with the pointer at the top edge while it is handled.
    void Send(UINT Msg) {
        hookShow_ = Msg == WM_SHOWPANEL;
        SendMessageW(form->Handle(), Msg, 0, 0);
        hookShow_ = false;
    }

    POINT PointerForPanel() const {
        if (pointer) return *pointer;
        POINT at{512, 0};
        if (!hookShow_) GetCursorPos(&at);
        return at;
    }

    // The outside world of the forms the case makes; it outlives them.
    std::optional<TWorldOverride> world;
    fw::TApplication app;
    TMainFrm* form = nullptr;
    std::vector<HookCall> hookCalls;
    // Where the pointer is for the panel, once a case sets it; until then where it is, and at the
    // top edge during the fixture's WM_SHOWPANEL.
    std::optional<POINT> pointer;
    bool hookShow_ = false;
    // The monitors the panel finds, the primary first.
    std::vector<core::TScreenRect> monitors{{0, 0, 1024, 768}};
    bool hookResult = true;
};
