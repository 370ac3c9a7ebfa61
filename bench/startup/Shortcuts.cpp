/*
 * Fills a folder with numbered .lnk files through the shell's COM link object and deletes them in
 * the destructor. The constructor makes the folder, then the target programs, then one shortcut at
 * a time, and returns at the first failure with made_ still false. The destructor cleans up after
 * such a partial build too.
 */
#include "Shortcuts.h"

#include <windows.h>
#include <shlobj.h>

namespace bench {

namespace {

bool SaveShortcut(const std::wstring& file, const std::wstring& target,
                  const std::wstring& description) {
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return false;
    IPersistFile* persist = nullptr;
    bool saved = SUCCEEDED(link->SetPath(target.c_str())) &&
                 SUCCEEDED(link->SetDescription(description.c_str())) &&
                 SUCCEEDED(link->QueryInterface(IID_IPersistFile,
                                                reinterpret_cast<void**>(&persist)));
    // Set only if every earlier step succeeded, since the && chain stops at the first failure.
    if (persist) {
        saved = saved && SUCCEEDED(persist->Save(file.c_str(), TRUE));
        persist->Release();
    }
    link->Release();
    return saved;
}

}  // namespace

ShortcutFolder::ShortcutFolder(std::wstring path, int count) : path_(std::move(path)) {
    if (!CreateDirectoryW(path_.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return;
    programs_ = std::make_unique<DistinctPrograms>(path_ + L"-programs", count);
    if (!programs_->Made()) return;
    const std::vector<std::wstring>& targets = programs_->Paths();
    for (int i = 0; i < count; ++i) {
        wchar_t name[32];
        swprintf(name, 32, L"\\Shortcut %03d.lnk", i + 1);
        // Recorded before saving, so the destructor also deletes a file whose saving failed.
        files_.push_back(path_ + name);
        // Targets repeat if there are fewer than shortcuts: with 3, index 4 takes target 1.
        if (!SaveShortcut(files_.back(), targets[static_cast<size_t>(i) % targets.size()],
                          L"Benchmark shortcut " + std::to_wstring(i + 1)))
            return;
    }
    made_ = true;
}

ShortcutFolder::~ShortcutFolder() {
    for (const std::wstring& file : files_) DeleteFileW(file.c_str());
    // Removes only an empty folder, so the files must go first.
    RemoveDirectoryW(path_.c_str());
}

}  // namespace bench
