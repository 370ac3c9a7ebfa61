// Files dropped on the bar from the shell: a shortcut is copied into the shortcut folder, any
// other file or folder gets a new shortcut there named after it; the new entries go to the gap
// under the drop point and the order is stored. A name that is taken gets a free one, never an
// overwrite; with no folder, or one that cannot be written, nothing is made and a message says
// why. The drop is taken once the drag's call is over, so a message never holds up the program
// the files came from.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <utility>

#include "panel/Main.h"
#include "core/DroppedName.h"
#include "framework/ComObject.h"
#include "framework/Dialogs.h"
#include "framework/Dispatch.h"

namespace {

const wchar_t kNoFolder[] =
    L"Ярлыки некуда положить: укажите каталог ярлыков в «Настройка», на странице «Ярлыки».";

bool Exists(const std::wstring& Path) {
    return GetFileAttributesW(Path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const std::wstring& Path) {
    const DWORD attributes = GetFileAttributesW(Path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A shortcut at Path to Target, in a file that did not exist: the name is taken first, so that
// nothing that comes meanwhile is overwritten; a shortcut not written whole is taken away.
bool WriteShortcut(const std::wstring& Path, const std::wstring& Target) {
    const HANDLE file = CreateFileW(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    fw::ComPtr<IShellLinkW> link;
    fw::ComPtr<IPersistFile> persist;
    const bool written =
        SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(link.put()))) &&
        SUCCEEDED(link->SetPath(Target.c_str())) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(persist.put()))) &&
        SUCCEEDED(persist->Save(Path.c_str(), TRUE));
    if (!written) DeleteFileW(Path.c_str());
    return written;
}

}  // namespace

// The bar's drop target: it takes drags that carry files, as a copy.
class TMainFrm::TDropTarget final : public fw::TComObject<TMainFrm::TDropTarget, IDropTarget> {
public:
    explicit TDropTarget(TMainFrm& Panel) : panel_(Panel) {}

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* Data, DWORD, POINTL At, DWORD* Effect) override {
        FORMATETC format = FileDropFormat();
        files_ = Data && Data->QueryGetData(&format) == S_OK;
        return DragOver(0, At, Effect);
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL At, DWORD* Effect) override {
        if (files_) fw::SafeCall([&] { panel_.DragOverBar(POINT{At.x, At.y}); });
        // A copy: the dragged files stay where they are.
        *Effect = files_ && (*Effect & DROPEFFECT_COPY) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override {
        if (std::exchange(files_, false)) fw::SafeCall([this] { panel_.DragEnded(); });
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* Data, DWORD, POINTL At, DWORD* Effect) override {
        DragLeave();
        panel_.dropped_ = DroppedPaths(Data);
        panel_.droppedAt_ = {At.x, At.y};
        const bool taken = !panel_.dropped_.empty() && (*Effect & DROPEFFECT_COPY);
        // Without a folder to put them in nothing is copied: the source hears so.
        *Effect = taken && IsFolder(panel_.LnkDir) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
        // Added, or refused with a message, once the drag's call is over.
        if (taken) PostMessageW(panel_.Handle(), WM_ADDDROPPED, 0, 0);
        return S_OK;
    }

    static FORMATETC FileDropFormat() { return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

private:
    TMainFrm& panel_;
    bool files_ = false;  // the drag over the bar carries files
};

std::vector<std::wstring> TMainFrm::DroppedPaths(IDataObject* Data) {
    std::vector<std::wstring> paths;
    FORMATETC format = TDropTarget::FileDropFormat();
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

void TMainFrm::MakeDropTarget() {
    *dropTarget_.put() = new TDropTarget(*this);  // its first reference
    dropRegistration_.emplace(Handle(), dropTarget_.get());
    if (!dropRegistration_->Registered()) return;
    OnMessage(WM_ADDDROPPED, [this](fw::TMessage&) { AddDroppedFiles(std::exchange(dropped_, {}), droppedAt_); });
}

void TMainFrm::DragOverBar(POINT At) {
    // The bar stays in view under the drag, as under a held button.
    dragOverBar_ = BtnPressed = true;
    ShowDragMark(GapAt(At));
}

void TMainFrm::DragEnded() {
    if (DragMark) DragMark->SetVisible(false);
    if (!std::exchange(dragOverBar_, false)) return;
    BtnPressed = false;
    ReleaseHold();
}

void TMainFrm::AddDroppedFiles(const std::vector<std::wstring>& Paths, POINT At) {
    if (Paths.empty()) return;
    const std::wstring folder = LnkDir;
    if (folder.empty() || !IsFolder(folder)) {
        fw::ShowMessage(folder.empty() ? std::wstring(kNoFolder) : L"Каталог ярлыков " + folder + L" не найден.");
        return;
    }
    const int32_t gap = GapAt(At);
    std::vector<std::wstring> made;
    for (const std::wstring& path : Paths) {
        const std::wstring base = core::ShortcutBaseName(path, IsFolder(path));
        if (base.empty()) continue;
        const std::wstring file = folder + L"\\" + core::FreeShortcutName(base, [&](const std::wstring& Name) {
                                      return Exists(folder + L"\\" + Name);
                                  });
        const bool written = core::IsShortcutFile(path) ? CopyFileW(path.c_str(), file.c_str(), TRUE) != FALSE
                                                        : WriteShortcut(file, path);
        if (!written) {
            fw::ShowMessage(L"Не удалось записать ярлык " + file + L": в каталог ярлыков нельзя писать.");
            break;
        }
        made.push_back(file);
    }
    if (made.empty()) return;
    // The new shortcuts come last in a build; from there they move to the gap, in the drag's order.
    BuildButtons(L"");
    int32_t at = gap;
    for (const std::wstring& file : made)
        for (const TBtndata& entry : BtnList)
            if (entry.FileName == file) {
                MoveEntry(entry.Order, at++);
                break;
            }
    SaveSettings();
    BuildButtons(L"");
}
