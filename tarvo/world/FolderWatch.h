// The system's change notification on the shortcut folder, awaited by the application's message
// waits (no thread of its own) and reported to a window by a posted message: names or contents
// of its files changed, or, while it is missing, its nearest existing parent's folders changed,
// so that it may have appeared.
#pragma once
#include <windows.h>

#include <string>

#include "framework/Handles.h"

class TFolderWatch {
public:
    TFolderWatch(HWND Wnd, UINT Msg);
    ~TFolderWatch();
    TFolderWatch(const TFolderWatch&) = delete;
    TFolderWatch& operator=(const TFolderWatch&) = delete;

    // Watches AFolder from now on; an empty one watches nothing. Another folder, or the same one
    // since it appeared or went, is watched anew; otherwise the watch stays as it is.
    void Follow(const std::wstring& AFolder);
    // Whether the folder itself is watched (it exists), rather than a parent for its coming.
    bool WatchesFolder() const { return watchesFolder_; }

private:
    void Await();
    void Signalled();
    void Stop();

    HWND wnd_;
    UINT msg_;
    std::wstring folder_;
    bool watchesFolder_ = false;
    fw::UniqueChangeNotification change_;  // null while nothing is watched
};
