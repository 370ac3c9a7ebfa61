// Files dropped on the bar from the shell: a shortcut is copied into the shortcut folder, any
// other file or folder gets a new shortcut there named after it; the new entries go to the gap
// of the drop and the order is stored. A name that is taken gets a free one, never an
// overwrite; with no folder, or one that cannot be written, nothing is made and a message says
// why.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <utility>

#include "panel/Main.h"
#include "core/DroppedName.h"
#include "framework/Dialogs.h"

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

// While a build reads, the bar takes no drop: its entries are not there to place the new ones.
bool TMainFrm::TakesDroppedFiles() const {
    return !building_ && IsFolder(LnkDir);
}

void TMainFrm::AddDroppedFiles(const std::vector<std::wstring>& Paths, int32_t Gap) {
    if (Paths.empty() || building_) return;
    const std::wstring folder = LnkDir;
    if (folder.empty() || !IsFolder(folder)) {
        fw::ShowMessage(folder.empty() ? std::wstring(kNoFolder) : L"Каталог ярлыков " + folder + L" не найден.");
        return;
    }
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
    // Only the new shortcuts are read; they come last, and from there they move to the gap, in
    // the drag's order.
    ApplyFolderChanges();
    int32_t at = Gap;
    for (const std::wstring& file : made) BtnsPanel->MoveEntryTo(file, at++);
    SaveSettings();
    ApplyOrder();
}
