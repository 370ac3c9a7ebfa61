// Launching shortcuts and their Properties from the bar's menu.
#include "panel/Main.h"
#include "world/OutsideWorld.h"
#include "core/ClickGuard.h"
#include "core/LongPath.h"
#include "framework/Dialogs.h"
#include "framework/ScopeExit.h"
#include "framework/SpeedButton.h"

namespace {

constexpr ULONG kLaunchMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOCLOSEPROCESS;
// No file type registers a "properties" verb: the shell finds it in the item's context menu,
// which SEE_MASK_INVOKEIDLIST asks for.
constexpr ULONG kPropertiesMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_INVOKEIDLIST;

const wchar_t kPathTooLong[] = L"Путь к ярлыку длиннее 259 символов, а оболочка Windows открывает не всякий такой путь.";

// The path under which the shell is handed a file: where the full path is too long for the
// shell, the same file's short form (8.3 names) if the volume has one, else the path itself.
std::wstring ShellPath(const std::wstring& File) {
    if (!core::BeyondMaxPath(File)) return File;
    const std::wstring extended = core::ExtendedLengthPath(File);
    const DWORD size = GetShortPathNameW(extended.c_str(), nullptr, 0);
    if (size == 0) return File;
    std::wstring shortForm(size, L'\0');
    const DWORD length = GetShortPathNameW(extended.c_str(), shortForm.data(), size);
    if (length == 0 || length >= size) return File;
    shortForm.resize(length);
    return core::WithoutExtendedPrefix(shortForm);
}

}  // namespace

TBtndata* TMainFrm::EntryOf(fw::TComponent* Button) {
    if (!dynamic_cast<fw::TSpeedButton*>(Button) || Button->Tag <= 0) return nullptr;
    const auto index = static_cast<size_t>(Button->Tag - 1);
    return index < BtnList.size() ? &BtnList[index] : nullptr;
}

bool TMainFrm::CallShell(SHELLEXECUTEINFOW& Request) {
    Request.hProcess = nullptr;
    World().RunShellRequest(Request);
    // The panel has no use for the started process.
    if (Request.hProcess) CloseHandle(Request.hProcess);
    Request.hProcess = nullptr;
    return fw::ShellRequestSucceeded(Request);
}

void TMainFrm::LaunchShortcut(const std::wstring& FileName) {
    const std::wstring file = ShellPath(FileName);
    SHELLEXECUTEINFOW request = fw::ShellFileRequest(kLaunchMask, nullptr, file.c_str());
    if (CallShell(request)) return;
    request.lpVerb = L"open";
    if (CallShell(request)) return;
    std::wstring message = L"Не удалось запустить " + FileName + L".";
    if (core::BeyondMaxPath(FileName)) message += std::wstring(L"\r\n") + kPathTooLong;
    fw::ShowMessage(message);
}

void TMainFrm::BtnMouseDown(fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState, int, int) {
    BtnPressed = true;
    if (keyboardHeld_) pointerUsed_ = true;
    if (Button == fw::TMouseButton::mbLeft) BeginButtonPress(Sender);
}

void TMainFrm::ClickEntry(size_t Index, bool Launch) {
    if (!core::ClickRepeatPasses(World().ReadTickCount(), BtnList[Index].LastClick)) return;
    const uint32_t clearings = clearings_;
    if (Launch) LaunchShortcut(std::wstring(BtnList[Index].FileName));
    // Read after the shell and any message: releases that came meanwhile fall in the interval.
    // Entries cleared meanwhile are gone, and so is the click's.
    if (clearings == clearings_) BtnList[Index].LastClick = World().ReadTickCount();
}

// The release will not come to the button: it no longer holds the bar in view.
void TMainFrm::BtnMouseCaptureLost(fw::TObject*) {
    BtnPressed = false;
}

void TMainFrm::BtnMouseUp(fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState, int, int) {
    // The launch's message runs a message loop, in which the bar may be rebuilt or closed. The
    // button goes on running its own code after this handler, so it is not freed meanwhile;
    // nothing else that it does after the handler clears buttons.
    ++buttonHandlers_;
    fw::ScopeExit leave([this] { --buttonHandlers_; });
    BtnPressed = false;
    auto* button = dynamic_cast<fw::TSpeedButton*>(Sender);
    if (Button != fw::TMouseButton::mbLeft || !button) {
        CancelButtonDrag();
        return;
    }
    EndButtonPress(button, World().ReadCursorPos());
}

void TMainFrm::GuardedLaunch(fw::TSpeedButton* Button, bool Launches) {
    // The launch's message runs a message loop, in which the bar may be rebuilt or closed: the
    // button stays (hidden) until this is done.
    ++buttonHandlers_;
    fw::ScopeExit leave([this] { --buttonHandlers_; });
    if (const TBtndata* entry = EntryOf(Button)) ClickEntry(static_cast<size_t>(entry - BtnList.data()), Launches);
}

void TMainFrm::PopupMenuPopup(fw::TObject*) {
    // The chevron is a speed button too, but stands for no shortcut.
    Propmi->Visible = EntryOf(PopupMenu->PopupComponent()) != nullptr;
}

void TMainFrm::PropmiClick(fw::TObject*) {
    const TBtndata* entry = EntryOf(PopupMenu->PopupComponent());
    if (!entry) return;
    const std::wstring file = ShellPath(entry->FileName);
    SHELLEXECUTEINFOW request = fw::ShellFileRequest(kPropertiesMask, L"properties", file.c_str());
    CallShell(request);
}
