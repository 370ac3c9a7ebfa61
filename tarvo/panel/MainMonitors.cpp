// The bar on a desk of several monitors: the edges it comes in at, its place out of view, the
// monitors changing while it runs, and the full-screen programs it does not come over.
#include <algorithm>

#include "panel/Main.h"
#include "world/OutsideWorld.h"

namespace {

// The monitor that holds the point, else the nearest one: what the system's MonitorFromPoint
// gives, over the list the bar knows.
const core::TScreenRect& MonitorNearest(const std::vector<core::TScreenRect>& Monitors, POINT At) {
    const auto distance = [&](const core::TScreenRect& m) {
        const int64_t dx = At.x < m.Left ? m.Left - At.x : At.x >= m.Right ? At.x - m.Right + 1 : 0;
        const int64_t dy = At.y < m.Top ? m.Top - At.y : At.y >= m.Bottom ? At.y - m.Bottom + 1 : 0;
        return dx * dx + dy * dy;
    };
    return *std::ranges::min_element(Monitors, {}, distance);
}

}  // namespace

void TMainFrm::ReadMonitors() {
    // A reveal that waits names an edge of the list that goes.
    pendingEdge_.reset();
    monitors_ = World().ReadMonitors();
    edges_ = core::TopEdges(monitors_, ClientHeight(), AllMonitors);
    edgePublication_.Publish(edges_);
}

void TMainFrm::PlaceOn(const core::TScreenRect& Monitor) {
    barMonitor_ = Monitor;
    hiddenTop_ = core::HiddenTop(monitors_, Monitor, ClientHeight());
    SetBounds(Monitor.Left, hiddenTop_, Monitor.Width(), Height());
    if (BtnsPanel->PlannedFor(StripLook())) return LayOutStrip();
    // No button may go while a menu, a modal window or a held button is in the way: the strip
    // keeps its buttons until the build that then follows.
    if (BuildMustWait()) {
        LayOutStrip();
        return RequestBuild();
    }
    BtnsPanel->Replan(StripLook());
    LayOutStrip();
}

core::TScreenRect TMainFrm::HomeMonitor() const {
    if (InView()) return barMonitor_;
    if (!AllMonitors) return monitors_.front();
    return MonitorNearest(monitors_, World().ReadCursorPos());
}

bool TMainFrm::FullScreenProgramOn(const core::TScreenRect& Monitor) const {
    HWND window = GetForegroundWindow();
    if (!window) return false;
    window = GetAncestor(window, GA_ROOT);
    // Nor the desktop nor the shell's windows (the taskbar, the desktop's own layers) are programs
    // shown full-screen, nor the bar's, nor a window that takes no activation (an overlay, a
    // backdrop).
    DWORD process = 0, shellProcess = 0;
    GetWindowThreadProcessId(window, &process);
    if (HWND shell = GetShellWindow()) GetWindowThreadProcessId(shell, &shellProcess);
    if (window == GetDesktopWindow() || process == GetCurrentProcessId() || process == shellProcess ||
        (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE))
        return false;
    RECT bounds;
    if (!GetWindowRect(window, &bounds)) return false;
    const bool captioned = (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
    return core::CoversMonitor(ScreenRectOf(bounds), captioned, Monitor);
}

void TMainFrm::WMDisplayChange(fw::TMessage&) {
    Timer->SetEnabled(false);
    RevealTimer->SetEnabled(false);
    ReadMonitors();
    // A bar held in view (a button down, the settings dialog, the keyboard) on a monitor that is
    // still there stays; any other waits out of view above the primary monitor.
    const bool held = ModalShown || BtnsPanel->BtnPressed || BtnsPanel->KeyboardHeld();
    if (InView() && held && std::ranges::count(monitors_, barMonitor_) > 0) {
        hiddenTop_ = core::HiddenTop(monitors_, barMonitor_, ClientHeight());
        return;
    }
    PlaceOn(monitors_.front());
}
