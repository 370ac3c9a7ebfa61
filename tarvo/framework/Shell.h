// The shell: reading shortcut files, icons of files, shell requests.
#pragma once
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <string>

#include "framework/Handles.h"

namespace fw {

// One shell link object that reads shortcut files in turn (IShellLinkW with its IPersistFile).
// Needs COM on the thread.
class TShellLinkReader {
public:
    TShellLinkReader();
    TShellLinkReader(const TShellLinkReader&) = delete;
    TShellLinkReader& operator=(const TShellLinkReader&) = delete;

    // Whether the link object could be made.
    bool Created() const { return static_cast<bool>(persist_); }

    bool Load(const std::wstring& Path);
    // Resolves the loaded link without any window: SLR_NO_UI.
    bool Resolve();
    // The target path (SLGP_UNCPRIORITY); empty for a link to something that is no file.
    std::wstring Path();
    std::wstring IconLocation(int& Index);
    std::wstring Description();

private:
    ComPtr<IShellLinkW> link_;
    ComPtr<IPersistFile> persist_;
};

// The small icon at Index of a file (ExtractIconExW; the large one is not kept), or none.
UniqueIcon ExtractSmallIcon(const std::wstring& File, int Index);
// The icon that the shell associates with a file, or none.
UniqueIcon AssociatedIcon(const std::wstring& File);
// The shell's small icon for the type of a file or folder of that name and those attributes,
// whether or not it exists (SHGFI_USEFILEATTRIBUTES), or none.
UniqueIcon FileTypeIcon(const std::wstring& File, DWORD Attributes);
// The shell's small stock icon, or none.
UniqueIcon StockIcon(SHSTOCKICONID Id);

// A request for ShellExecuteExW on one file: zero but for the size, the mask, the verb (null:
// the file's default), the file and SW_SHOW.
SHELLEXECUTEINFOW ShellFileRequest(ULONG Mask, const wchar_t* Verb, const wchar_t* File);
// Whether the shell reported success in the request's instance value (above 32).
bool ShellRequestSucceeded(const SHELLEXECUTEINFOW& Request);

}  // namespace fw
