// A build over a thousand real shortcuts, read on worker threads, against the same folder read
// in one loop with one link object: the same entries in the same order, the messages in
// listing order.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "CatalogFixture.h"
#include "Edgewatch.h"
#include "strip/StandInIcon.h"
#include "WinTestSupport.h"
#include "core/ButtonHint.h"
#include "framework/FileSearch.h"
#include "framework/Shell.h"

namespace {

constexpr int kShortcuts = 1000;
const std::wstring kNotepad = L"C:\\windows\\system32\\notepad.exe";

struct Read {
    std::wstring FileName, Target, Description;
    bool HasIcon;
    COLORREF Centre;  // of the icon drawn at 16 x 16 on white, which tells the icons apart

    bool operator==(const Read&) const = default;
};

Read ReadOf(const std::wstring& FileName, const std::wstring& Target, const std::wstring& Description,
              HICON Icon) {
    return {FileName, Target, Description, Icon != nullptr, Icon ? IconPixel(Icon, 8, 8) : CLR_INVALID};
}

class CatalogScaleTest : public CatalogTest {
protected:
    // The folder read in listing order in one loop, with one link object on this thread; the
    // files whose resolve step fails are added to Unresolved.
    std::vector<Read> ReadSerially(std::vector<std::wstring>& Unresolved) {
        std::vector<Read> entries;
        fw::TShellLinkReader link;
        for (fw::TFileSearch search(folder + L"\\*.lnk"); search.Found(); search.Next()) {
            const std::wstring path = In(search.Name());
            std::wstring target, iconFile, description;
            int index = 0;
            if (link.Load(path)) {
                if (!resolve(link, path)) Unresolved.push_back(path);
                target = link.Path();
                iconFile = link.IconLocation(index);
                description = link.Description();
            }
            if (iconFile.empty()) iconFile = target;
            fw::UniqueIcon icon = iconFile.empty() ? fw::AssociatedIcon(path) : fw::ExtractSmallIcon(iconFile, index);
            const std::wstring shown = target.empty() ? path : target;
            if (IconDrawsNothing(icon.get())) icon = StandInIcon(shown);
            entries.push_back(ReadOf(path, shown, core::ButtonHint(search.Name(), description, true), icon.get()));
        }
        return entries;
    }
};

TEST_F(CatalogScaleTest, AThousandShortcutsReadOnWorkersGiveTheEntriesAndMessagesOfOneLoop) {
    std::vector<std::wstring> icons;
    for (int c = 0; c < 5; ++c) icons.push_back(WriteIcon(L"icon" + std::to_wstring(c) + L".ico", RGB(40 * c, 200, 0)));
    const std::wstring gone = WriteFile(L"gone.exe");
    for (int i = 0; i < kShortcuts; ++i) {
        const std::wstring name = L"Link " + std::to_wstring(i) + L".lnk";
        testfiles::TShortcut link{.Target = kNotepad, .Description = L"Number " + std::to_wstring(i)};
        if (i % 250 == 3) {
            WriteFile(name, "no shortcut");
            continue;
        }
        if (i % 100 == 50) link.Target = gone;            // cannot be resolved
        else if (i % 333 == 5) link = {.TargetFolder = CSIDL_DRIVES};  // no file: the link's own icon
        else if (i % 7 == 0) link.IconFile = icons[static_cast<size_t>(i) % icons.size()];
        else if (i % 7 == 1) link.Target = icons[static_cast<size_t>(i) % icons.size()];  // the target's icon
        WriteShortcut(name, link);
    }
    ASSERT_TRUE(DeleteFileW(gone.c_str()));
    StoreSetting(L"LnkDir", folder);
    StoreSetting(L"DescHint", 1);
    resolve = ResolveFailsForAMissingTarget;

    std::vector<std::wstring> unresolved;
    const std::vector<Read> serial = ReadSerially(unresolved);
    ASSERT_EQ(serial.size(), static_cast<size_t>(kShortcuts));
    ASSERT_EQ(unresolved.size(), 10u);

    wintest::MessageBoxWatcher boxes;
    StartPanel();

    ASSERT_EQ(form->BtnsPanel->Entries().size(), serial.size());
    for (size_t i = 0; i < serial.size() && !HasFailure(); ++i) {
        const TBtndata& entry = form->BtnsPanel->Entries()[i];
        EXPECT_EQ(ReadOf(entry.FileName, entry.Target, entry.Description, IconOf(entry).get()), serial[i])
            << "entry " << i << ": " << testing::PrintToString(entry.FileName);
        EXPECT_EQ(entry.Order, static_cast<int32_t>(i + 1));
    }
    std::vector<std::wstring> messages;
    for (const auto& box : boxes.Seen()) messages.push_back(box.Text);
    EXPECT_EQ(messages, unresolved);
    // The strip holds what fits, the chevron the rest.
    EXPECT_NE(form->BtnsPanel->OverflowBtn, nullptr);
    EXPECT_LT(Buttons().size(), serial.size());
}

// A program whose window lies over the top of the screen, on a thread of its own: it takes the
// pointer to row 0 and back until it is stopped, and notes how late its mouse messages were
// handled, queued to handled.
class TOtherProgram {
public:
    TOtherProgram() : thread_([this] { Run(); }) {}
    ~TOtherProgram() {
        stop_ = true;
        thread_.join();
    }
    int Arrivals() const { return arrivals_; }
    DWORD LongestWait() const { return longestWait_; }

private:
    static LRESULT CALLBACK WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
        if (Msg == WM_MOUSEMOVE) {
            auto* self = reinterpret_cast<TOtherProgram*>(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
            const DWORD wait = GetTickCount() - static_cast<DWORD>(GetMessageTime());
            if (self && wait > self->longestWait_) self->longestWait_ = wait;
        }
        return DefWindowProcW(Wnd, Msg, WParam, LParam);
    }

    void Run() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"OtherProgramWindow";
        RegisterClassW(&wc);
        const HWND wnd = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE,
                                         0, 0, GetSystemMetrics(SM_CXSCREEN), 300, nullptr, nullptr, wc.hInstance,
                                         nullptr);
        SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        for (int x = 300; !stop_; x += 2) {
            wintest::PointerTo({x, 200});
            if (wintest::PointerTo({x, 0})) ++arrivals_;
        }
        DestroyWindow(wnd);
    }

    std::atomic<bool> stop_{false};
    std::atomic<int> arrivals_{0};
    std::atomic<DWORD> longestWait_{0};
    std::thread thread_;
};

// The hook runs in the other program's thread when it gets the pointer at row 0 and tells the
// panel, which is busy with a long rebuild: the program does not wait on it.
TEST_F(CatalogScaleTest, ALongRebuildHoldsNoProgramAtTheTopRow) {
    StoreSetting(L"LnkDir", folder);
    StartPanel();
    WriteShortcut(L"Link 0.lnk", {.Target = kNotepad});
    for (int i = 1; i < 5000; ++i)
        ASSERT_TRUE(CopyFileW(In(L"Link 0.lnk").c_str(), In(L"Link " + std::to_wstring(i) + L".lnk").c_str(), TRUE));
    ASSERT_EQ(SetHook(form->Handle(), form->ClientHeight()), 1);

    DWORD building = 0;
    int arrivals = 0;
    DWORD longestWait = 0;
    {
        const TOtherProgram other;
        // Its window is up and the pointer has come to it before the build starts.
        ASSERT_TRUE(wintest::PumpUntil([&] { return other.Arrivals() > 0; }, 10000));
        const int before = other.Arrivals();
        const DWORD start = GetTickCount();
        form->BuildButtons();
        building = GetTickCount() - start;
        arrivals = other.Arrivals() - before;
        longestWait = other.LongestWait();
    }
    ASSERT_EQ(form->BtnsPanel->Entries().size(), 5000u);
    // It waits on nobody: what is left is Wine's whole milliseconds and a machine busy with the
    // build's readers.
    constexpr DWORD kSlackMs = 70;
    EXPECT_LE(longestWait, kSlackMs) << "a build of " << building << " ms";
    EXPECT_GE(arrivals, 3) << "arrivals while the panel built";
}

// A window of this thread that notes how long what another thread posts it waits in the queue.
// Its first message runs First, from inside whatever loop handles it.
class TQueueWatch {
public:
    explicit TQueueWatch(std::function<void()> First) : first_(std::move(First)) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"QueueWatchWindow";
        RegisterClassW(&wc);
        wnd_ = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 1, 1, HWND_MESSAGE, nullptr, wc.hInstance,
                               nullptr);
        SetWindowLongPtrW(wnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        poster_ = std::thread([this] {
            while (!stop_) {
                PostMessageW(wnd_, WM_APP, 0, 0);
                Sleep(10);
            }
        });
    }
    ~TQueueWatch() {
        stop_ = true;
        poster_.join();
        DestroyWindow(wnd_);
    }
    int Handled() const { return handled_; }
    DWORD LongestWait() const { return longestWait_; }

private:
    static LRESULT CALLBACK WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
        auto* self = reinterpret_cast<TQueueWatch*>(GetWindowLongPtrW(Wnd, GWLP_USERDATA));
        if (Msg != WM_APP || !self) return DefWindowProcW(Wnd, Msg, WParam, LParam);
        self->longestWait_ = std::max(self->longestWait_, GetTickCount() - static_cast<DWORD>(GetMessageTime()));
        if (self->handled_++ == 0) self->first_();
        return 0;
    }

    std::function<void()> first_;
    HWND wnd_ = nullptr;
    int handled_ = 0;
    DWORD longestWait_ = 0;
    std::atomic<bool> stop_{false};
    std::thread poster_;
};

// While a full build reads, the bar's thread handles what is posted to it. A build asked for
// meanwhile does not run inside it, and a shortcut written meanwhile shows after it, read alone.
TEST_F(CatalogScaleTest, AFullBuildAnswersPostedInputAndWhatComesMeanwhileFollowsIt) {
    constexpr size_t kCount = 300;
    WriteShortcut(L"Link 0.lnk", {.Target = kNotepad});
    for (size_t i = 1; i < kCount; ++i)
        ASSERT_TRUE(CopyFileW(In(L"Link 0.lnk").c_str(), In(L"Link " + std::to_wstring(i) + L".lnk").c_str(), TRUE));
    StoreSetting(L"LnkDir", folder);
    StartPanel();
    ASSERT_EQ(form->BtnsPanel->Entries().size(), kCount);

    std::mutex lock;
    std::set<std::wstring> firstPass;
    size_t reads = 0, readAgainEarly = 0;
    resolve = [&](fw::TShellLinkReader& Link, const std::wstring& Path) {
        Sleep(20);  // a slow share: four readers take over a second
        const std::lock_guard<std::mutex> hold(lock);
        ++reads;
        if (!firstPass.insert(Path).second && firstPass.size() < kCount) ++readAgainEarly;
        return Link.Resolve();
    };
    DWORD building = 0;
    int handled = 0;
    DWORD longestWait = 0;
    {
        TQueueWatch watch([&] {
            form->BuildButtons();
            WriteShortcut(L"Late.lnk", {.Target = kNotepad});
        });
        const DWORD start = GetTickCount();
        form->BuildButtons();
        building = GetTickCount() - start;
        handled = watch.Handled();
        longestWait = watch.LongestWait();
    }
    ASSERT_GT(building, 1000u);
    EXPECT_GE(handled, static_cast<int>(building / 100)) << "posted messages handled during a build of " << building << " ms";
    // The reading answers every 15 ms; the bound leaves room for a loaded machine.
    EXPECT_LE(longestWait, 250u) << "a build of " << building << " ms";
    EXPECT_EQ(readAgainEarly, 0u) << "a second build ran inside the first";
    EXPECT_EQ(form->BtnsPanel->Entries().size(), kCount);
    EXPECT_TRUE(Pump([&] { return Entry(L"Late.lnk") != nullptr; }, 10000)) << "the shortcut written meanwhile";
    Pump([] { return false; }, 500);
    const std::lock_guard<std::mutex> hold(lock);
    EXPECT_EQ(reads, kCount + 1) << "after the build, the new shortcut alone is read";
}

}  // namespace
