// The strip takes drags from the shell that carry files, as a copy: the insertion mark follows
// the drag and the bar stays in view under it; the dropped files go to the bar with the gap
// under the drop point once the drag's call is over, so that nothing the bar does with them
// (a message, a build) holds up the program they came from.
#include <windows.h>
#include <shellapi.h>

#include <utility>

#include "framework/ComObject.h"
#include "framework/Dispatch.h"
#include "strip/Strip.h"

namespace {

FORMATETC FileDropFormat() {
    return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

// The paths of a data object's file drop (CF_HDROP); none when it carries no files.
std::vector<std::wstring> DroppedPaths(IDataObject* Data) {
    std::vector<std::wstring> paths;
    FORMATETC format = FileDropFormat();
    STGMEDIUM medium{};
    if (!Data || FAILED(Data->GetData(&format, &medium))) return paths;
    if (auto* drop = static_cast<HDROP>(GlobalLock(medium.hGlobal))) {
        const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
            path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
            paths.push_back(std::move(path));
        }
        GlobalUnlock(medium.hGlobal);
    }
    ReleaseStgMedium(&medium);
    return paths;
}

}  // namespace

class TStrip::TDropTarget final : public fw::TComObject<TStrip::TDropTarget, IDropTarget> {
public:
    explicit TDropTarget(TStrip& Strip) : strip_(Strip) {}

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* Data, DWORD, POINTL At, DWORD* Effect) override {
        FORMATETC format = FileDropFormat();
        files_ = Data && Data->QueryGetData(&format) == S_OK;
        return DragOver(0, At, Effect);
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL At, DWORD* Effect) override {
        if (files_) fw::SafeCall([&] { strip_.DragOverStrip(POINT{At.x, At.y}); });
        // A copy: the dragged files stay where they are.
        *Effect = files_ && (*Effect & DROPEFFECT_COPY) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override {
        if (std::exchange(files_, false)) fw::SafeCall([this] { strip_.DragEnded(); });
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* Data, DWORD, POINTL At, DWORD* Effect) override {
        DragLeave();
        strip_.dropped_ = DroppedPaths(Data);
        strip_.droppedAt_ = strip_.GapAt(POINT{At.x, At.y});
        const bool taken = !strip_.dropped_.empty() && (*Effect & DROPEFFECT_COPY);
        // Without a folder to put them in nothing is copied: the source hears so.
        bool folder = false;
        fw::SafeCall([&] { folder = strip_.events_.TakesDrops && strip_.events_.TakesDrops(); });
        *Effect = taken && folder ? DROPEFFECT_COPY : DROPEFFECT_NONE;
        // Added, or refused with a message, once the drag's call is over.
        if (taken) PostMessageW(strip_.Handle(), kAddDropped, 0, 0);
        return S_OK;
    }

private:
    TStrip& strip_;
    bool files_ = false;  // the drag over the strip carries files
};

// The target takes drops anywhere on the bar, whose empty hint asks for them. A registration
// that failed is not tried again: the bar goes on without drops, and says nothing.
void TStrip::MakeDropTarget() {
    if (dropTarget_) return;
    *dropTarget_.put() = new TDropTarget(*this);  // its first reference
    dropRegistration_.emplace(GetAncestor(Handle(), GA_ROOT), dropTarget_.get());
    if (!dropRegistration_->Registered()) return;
    OnMessage(kAddDropped, [this](fw::TMessage&) {
        if (events_.OnFilesDropped) events_.OnFilesDropped(std::exchange(dropped_, {}), droppedAt_);
    });
    // The bar's window goes before the strip object: the registration goes with the window.
    OnMessage(WM_DESTROY, [this](fw::TMessage&) { dropRegistration_.reset(); });
}

void TStrip::DragOverStrip(POINT At) {
    // The bar stays in view under the drag, as under a held button.
    dragOver_ = BtnPressed = true;
    ShowDragMark(GapAt(At));
}

void TStrip::DragEnded() {
    if (DragMark) DragMark->SetVisible(false);
    if (!std::exchange(dragOver_, false)) return;
    BtnPressed = false;
    if (events_.OnHoldReleased) events_.OnHoldReleased();
}
