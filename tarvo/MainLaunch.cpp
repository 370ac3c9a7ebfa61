// Launching shortcuts and their Properties from the bar's menu.
#include "Main.h"
#include "OutsideWorld.h"
#include "core/ClickGuard.h"
#include "framework/Dialogs.h"
#include "framework/SpeedButton.h"

namespace {

constexpr ULONG kLaunchMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOCLOSEPROCESS;
// No file type registers a "properties" verb: the shell finds it in the item's context menu,
// which SEE_MASK_INVOKEIDLIST asks for.
constexpr ULONG kPropertiesMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_INVOKEIDLIST;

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
    SHELLEXECUTEINFOW request = fw::ShellFileRequest(kLaunchMask, nullptr, FileName.c_str());
    if (CallShell(request)) return;
    request.lpVerb = L"open";
    if (CallShell(request)) return;
    fw::ShowMessage(L"Не удалось запустить " + FileName + L".");
}

void TMainFrm::BtnMouseDown(fw::TObject*, fw::TMouseButton, fw::TShiftState, int, int) {
    BtnPressed = true;
}

// The release will not come to the button: it no longer holds the bar in view.
void TMainFrm::BtnMouseCaptureLost(fw::TObject*) {
    BtnPressed = false;
}

void TMainFrm::BtnMouseUp(fw::TObject* Sender, fw::TMouseButton Button, fw::TShiftState, int, int) {
    BtnPressed = false;
    if (Button != fw::TMouseButton::mbLeft) return;
    auto* button = dynamic_cast<fw::TSpeedButton*>(Sender);
    const TBtndata* entry = EntryOf(button);
    if (!entry || !core::ClickRepeatPasses(World().ReadTickCount(), entry->LastClick)) return;
    const size_t index = static_cast<size_t>(entry - BtnList.data());
    const RECT onScreen = button->ScreenRect();
    if (PtInRect(&onScreen, World().ReadCursorPos())) LaunchShortcut(std::wstring(entry->FileName));
    // Read after the shell and any message: releases that came meanwhile fall in the interval.
    if (index < BtnList.size()) BtnList[index].LastClick = World().ReadTickCount();
}

void TMainFrm::PopupMenuPopup(fw::TObject*) {
    Propmi->Visible = dynamic_cast<fw::TSpeedButton*>(PopupMenu->PopupComponent()) != nullptr;
}

void TMainFrm::PropmiClick(fw::TObject*) {
    const TBtndata* entry = EntryOf(PopupMenu->PopupComponent());
    if (!entry) return;
    const std::wstring file = entry->FileName;
    SHELLEXECUTEINFOW request = fw::ShellFileRequest(kPropertiesMask, L"properties", file.c_str());
    CallShell(request);
}
