#include "world/FolderWatch.h"

#include "framework/Application.h"

namespace {

constexpr DWORD kFolderChanges =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE;

bool IsFolder(const std::wstring& Path) {
    const DWORD attributes = GetFileAttributesW(Path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The folder that holds Path: the text before its last separator, keeping a drive's root
// whole ("C:\"); empty when there is none.
std::wstring ParentOf(const std::wstring& Path) {
    std::wstring path = Path;
    while (path.size() > 1 && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
    const size_t cut = path.find_last_of(L"\\/");
    if (cut == std::wstring::npos) return {};
    if (cut > 0 && path[cut - 1] == L':') return path.substr(0, cut + 1);
    return cut == 0 ? std::wstring() : path.substr(0, cut);
}

}  // namespace

TFolderWatch::TFolderWatch(HWND Wnd, UINT Msg) : wnd_(Wnd), msg_(Msg) {}

TFolderWatch::~TFolderWatch() {
    Stop();
}

void TFolderWatch::Stop() {
    if (!change_) return;
    if (fw::Application) fw::Application->StopWaitingFor(change_.get());
    change_.reset();
}

void TFolderWatch::Follow(const std::wstring& AFolder) {
    const bool present = !AFolder.empty() && IsFolder(AFolder);
    if (AFolder == folder_ && present == watchesFolder_ && (change_ || AFolder.empty()))
        return;
    Stop();
    folder_ = AFolder;
    watchesFolder_ = present;
    if (AFolder.empty()) return;
    std::wstring watched = AFolder;
    DWORD changes = kFolderChanges;
    if (!present) {
        // Its coming shows as a new folder name in the nearest parent that exists.
        do watched = ParentOf(watched);
        while (!watched.empty() && !IsFolder(watched));
        if (watched.empty()) return;  // not even the drive: a device's arrival follows anew
        changes = FILE_NOTIFY_CHANGE_DIR_NAME;
    }
    const HANDLE change = FindFirstChangeNotificationW(watched.c_str(), FALSE, changes);
    if (change == INVALID_HANDLE_VALUE) return;
    change_.reset(change);
    Await();
}

void TFolderWatch::Await() {
    fw::Application->WaitFor(change_.get(), [this](fw::TObject*) { Signalled(); });
}

void TFolderWatch::Signalled() {
    // Rearmed here, so the wait goes on; the changes themselves are read by the rebuild. A
    // notification that cannot be rearmed (its folder went) is closed, so that the rebuild's
    // Follow watches anew instead of the wait firing on a handle that stays signalled.
    if (FindNextChangeNotification(change_.get()))
        Await();
    else
        Stop();
    PostMessageW(wnd_, msg_, 0, 0);
}
