// The plain message box and the folder browse dialog.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

namespace fw {

// The plain message box: the text, an OK button, the application title as caption.
void ShowMessage(const std::wstring& Text);

// The shell's folder browser, owned by the application window, rooted at the desktop and
// limited to file-system folders; the program's other windows are disabled while it is open.
// It opens centred over the active window, which is active again once it closes.
// Returns the chosen folder's path, or nothing when the user cancels.
std::optional<std::wstring> SelectDirectory(const std::wstring& Prompt);

}  // namespace fw
