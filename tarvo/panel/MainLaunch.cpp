// Opening shortcuts with the shell, and from the bar's menu a shortcut's Properties, its target's
// folder, its removal into the Recycle Bin, and the shortcut folder.
#include "panel/Main.h"
#include "world/OutsideWorld.h"
#include "core/DroppedName.h"
#include "core/LongPath.h"
#include "framework/Dialogs.h"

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

void TMainFrm::PopupMenuPopup(fw::TObject*) {
    // The chevron is a speed button too, but stands for no shortcut.
    const TBtndata* entry = BtnsPanel->EntryOf(PopupMenu->PopupComponent());
    Propmi->Visible = entry != nullptr;
    DeleteLnkmi->Visible = entry != nullptr;
    // A shortcut to no file (a shell item's) has itself as its target.
    FileLocationmi->Visible = entry != nullptr && entry->Target != entry->FileName;
    OpenLnkDirmi->Visible = !LnkDir.empty();
    // While a build reads, nothing may start another one.
    N1->Enabled = N5->Enabled = !building_;
}

void TMainFrm::PropmiClick(fw::TObject*) {
    const TBtndata* entry = BtnsPanel->EntryOf(PopupMenu->PopupComponent());
    if (!entry) return;
    const std::wstring file = ShellPath(entry->FileName);
    SHELLEXECUTEINFOW request = fw::ShellFileRequest(kPropertiesMask, L"properties", file.c_str());
    CallShell(request);
}

void TMainFrm::FileLocationmiClick(fw::TObject*) {
    const TBtndata* entry = BtnsPanel->EntryOf(PopupMenu->PopupComponent());
    if (!entry || entry->Target == entry->FileName) return;
    const std::wstring selection = L"/select,\"" + ShellPath(entry->Target) + L"\"";
    SHELLEXECUTEINFOW request = fw::ShellFileRequest(kLaunchMask, L"open", L"explorer.exe");
    request.lpParameters = selection.c_str();
    if (!CallShell(request)) fw::ShowMessage(L"Не удалось открыть расположение файла " + entry->Target + L".");
}

void TMainFrm::DeleteLnkmiClick(fw::TObject*) {
    const TBtndata* entry = BtnsPanel->EntryOf(PopupMenu->PopupComponent());
    if (!entry) return;
    // The entry may go while the question is open.
    const std::wstring file = entry->FileName;
    const std::wstring name = core::ShortcutBaseName(file, false);
    if (!World().Confirm(L"Удалить ярлык «" + name + L"»? Его можно будет восстановить из Корзины.")) return;
    if (!World().RecycleFile(ShellPath(file))) {
        fw::ShowMessage(L"Не удалось удалить ярлык " + file + L".");
        return;
    }
    BtnsPanel->RemoveEntry(file);
    SaveSettings();
    BuildButtons();
}

void TMainFrm::OpenLnkDirmiClick(fw::TObject*) {
    if (LnkDir.empty()) return;
    const std::wstring folder = ShellPath(LnkDir);
    SHELLEXECUTEINFOW request = fw::ShellFileRequest(kLaunchMask, L"open", folder.c_str());
    if (!CallShell(request)) fw::ShowMessage(L"Не удалось открыть папку ярлыков " + LnkDir + L".");
}
