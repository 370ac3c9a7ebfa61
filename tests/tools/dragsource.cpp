// dragsource: a second program that drags files as Explorer does: its window waits for a left
// press on it, then calls OLE's DoDragDrop with a data object of the files (CF_HDROP); the drag
// goes wherever the real pointer takes it and ends at the button's release (Esc cancels).
//
//   dragsource X Y W H FILE...    the window at (X, Y), W x H pixels, topmost
//
// Output lines: "ready" once the window is up; at the drag's end "result 0xHHHHHHHH effect N"
// (DoDragDrop's result, DRAGDROP_S_DROP 0x00040100 or DRAGDROP_S_CANCEL 0x00040101, and the
// effect the target chose: 1 copy, 0 none). Exit code 0 after a drag; 1 if none came within
// 60 s or OLE failed; 2 usage error.
#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tarvo/framework/ComObject.h"

namespace {

class TFileData final : public fw::TComObject<TFileData, IDataObject> {
public:
    explicit TFileData(const std::vector<std::wstring>& Paths) {
        // DROPFILES, then the paths one after the other, each ended by a NUL, and a NUL more.
        std::wstring list;
        for (const std::wstring& path : Paths) list += path + L'\0';
        list += L'\0';
        size_ = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
        drop_ = GlobalAlloc(GHND, size_);
        auto* head = static_cast<DROPFILES*>(GlobalLock(drop_));
        head->pFiles = sizeof(DROPFILES);
        head->fWide = TRUE;
        std::memcpy(reinterpret_cast<char*>(head) + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
        GlobalUnlock(drop_);
    }
    ~TFileData() { GlobalFree(drop_); }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* Format, STGMEDIUM* Medium) override {
        const HRESULT offered = QueryGetData(Format);
        if (offered != S_OK) return offered;
        HGLOBAL copy = GlobalAlloc(GHND, size_);
        std::memcpy(GlobalLock(copy), GlobalLock(drop_), size_);
        GlobalUnlock(drop_);
        GlobalUnlock(copy);
        Medium->tymed = TYMED_HGLOBAL;
        Medium->hGlobal = copy;
        Medium->pUnkForRelease = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* Format) override {
        if (!Format || Format->cfFormat != CF_HDROP) return DV_E_FORMATETC;
        if (!(Format->tymed & TYMED_HGLOBAL)) return DV_E_TYMED;
        return Format->dwAspect == DVASPECT_CONTENT ? S_OK : DV_E_DVASPECT;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* Out) override {
        Out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD Direction, IEnumFORMATETC** Formats) override {
        if (Direction != DATADIR_GET) return E_NOTIMPL;
        FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        return SHCreateStdEnumFmtEtc(1, &format, Formats);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    HGLOBAL drop_ = nullptr;
    size_t size_ = 0;
};

// The drag's source: it drops at the left button's release and cancels at Esc.
class TSource final : public fw::TComObject<TSource, IDropSource> {
public:
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL Escape, DWORD Keys) override {
        if (Escape) return DRAGDROP_S_CANCEL;
        return Keys & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

std::vector<std::wstring> files;
bool dragged = false;

LRESULT CALLBACK WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_LBUTTONDOWN && !dragged) {
        dragged = true;
        auto* data = new TFileData(files);
        auto* source = new TSource;
        DWORD effect = DROPEFFECT_NONE;
        const HRESULT result = DoDragDrop(data, source, DROPEFFECT_COPY | DROPEFFECT_LINK, &effect);
        source->Release();
        data->Release();
        std::printf("result 0x%08lX effect %lu\n", static_cast<unsigned long>(result), effect);
        std::fflush(stdout);
        PostQuitMessage(0);
        return 0;
    }
    if (Msg == WM_TIMER) {
        std::printf("no drag within 60 s\n");
        std::fflush(stdout);
        PostQuitMessage(1);
        return 0;
    }
    if (Msg == WM_PAINT) {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(Wnd, &paint);
        FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        EndPaint(Wnd, &paint);
        return 0;
    }
    return DefWindowProcW(Wnd, Msg, WParam, LParam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: dragsource X Y W H FILE...\n");
        return 2;
    }
    for (int i = 5; i < argc; ++i) files.emplace_back(argv[i]);
    if (FAILED(OleInitialize(nullptr))) {
        std::printf("OleInitialize failed\n");
        return 1;
    }
    WNDCLASSW type{};
    type.lpfnWndProc = WindowProc;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = L"LumioDragSource";
    RegisterClassW(&type);
    const HWND wnd = CreateWindowExW(WS_EX_TOPMOST, type.lpszClassName, L"dragsource", WS_POPUP | WS_VISIBLE,
                                     _wtoi(argv[1]), _wtoi(argv[2]), _wtoi(argv[3]), _wtoi(argv[4]), nullptr,
                                     nullptr, type.hInstance, nullptr);
    SetForegroundWindow(wnd);
    SetTimer(wnd, 1, 60000, nullptr);
    std::printf("ready\n");
    std::fflush(stdout);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    OleUninitialize();
    return static_cast<int>(msg.wParam);
}
