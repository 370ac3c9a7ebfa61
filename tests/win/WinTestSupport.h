// Helpers shared by the in-process Windows tests.
#pragma once
#include <windows.h>
#include <ole2.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/ComObject.h"

namespace wintest {

// A drop target that takes nothing, for a window that is registered by someone else.
class TNoDropTarget final : public fw::TComObject<TNoDropTarget, IDropTarget> {
public:
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* Effect) override { return Refuse(Effect); }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* Effect) override { return Refuse(Effect); }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL, DWORD* Effect) override { return Refuse(Effect); }

private:
    static HRESULT Refuse(DWORD* Effect) {
        *Effect = DROPEFFECT_NONE;
        return S_OK;
    }
};

// Dispatches this thread's messages for at least `ms` milliseconds.
// Handles what the queue holds now.
void DispatchPending();
void PumpMessages(DWORD ms);

// Dispatches messages until `done` holds or `timeoutMs` passes; returns whether it held.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);

// Moves the real pointer to the screen point by the system's input (from a pixel away when it
// is there already, so that the window under it hears of a move) and returns whether it is
// there once the input still on its way has come in.
bool PointerTo(POINT At);

// Answers, from a thread of its own, every message box of this process that appears while it
// lives, once each, and keeps the text that each one showed. By default the answer is OK.
class MessageBoxWatcher {
public:
    using Answer = std::function<void(HWND Box)>;
    explicit MessageBoxWatcher(Answer Respond = PressOk);
    static void PressOk(HWND Box);
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    struct Box {
        std::wstring Caption;
        std::wstring Text;
    };
    std::vector<Box> Seen() const;

private:
    void Watch();

    Answer answer_;
    std::vector<HWND> answered_;
    std::atomic<bool> stop_{false};
    mutable CRITICAL_SECTION lock_;
    std::vector<Box> seen_;
    std::thread thread_;
};

// Records the top edge that a window takes at each move, as its window procedure sees it.
class TopEdgeRecorder {
public:
    explicit TopEdgeRecorder(HWND Wnd);
    ~TopEdgeRecorder();
    TopEdgeRecorder(const TopEdgeRecorder&) = delete;
    TopEdgeRecorder& operator=(const TopEdgeRecorder&) = delete;

    const std::vector<int>& Tops() const { return tops_; }
    void Clear() { tops_.clear(); }

private:
    static LRESULT CALLBACK Hook(int Code, WPARAM WParam, LPARAM LParam);

    HWND wnd_;
    HHOOK hook_;
    std::vector<int> tops_;
};

}  // namespace wintest
