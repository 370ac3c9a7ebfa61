// Where the strip's entries come from: the shortcut folder read and put in the stored order.
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "panel/Main.h"
#include "world/OutsideWorld.h"
#include "store/SettingsStore.h"
#include "strip/StandInIcon.h"
#include "core/ButtonHint.h"
#include "core/ButtonOrder.h"
#include "core/DeviceName.h"
#include "core/SaveScope.h"
#include "core/SettingsTable.h"
#include "core/Separator.h"
#include "framework/Dialogs.h"
#include "framework/Exception.h"
#include "framework/FileSearch.h"
#include "framework/RedrawLock.h"
#include "framework/ShortcutReading.h"

namespace {

// The user locale's case-insensitive sort key: equal keys, equal under CompareStringW.
std::string TargetKey(const std::wstring& Target) {
    const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    const int size = LCMapStringW(LOCALE_USER_DEFAULT, flags, Target.c_str(), -1, nullptr, 0);
    std::string key(static_cast<size_t>(size > 0 ? size : 0), '\0');
    if (size > 0 && LCMapStringW(LOCALE_USER_DEFAULT, flags, Target.c_str(), -1,
                                 reinterpret_cast<wchar_t*>(key.data()), size) == size)
        return key;
    // No key to be had: the text itself, kept apart from every key.
    return std::string(1, '\0') + std::string(reinterpret_cast<const char*>(Target.data()), Target.size() * sizeof(wchar_t));
}

}  // namespace

void TMainFrm::BuildButtons() {
    BuildFrom(LnkDir, true);
}

void TMainFrm::PreviewButtons(const std::wstring& AFolder) {
    // An empty folder box shows the stored folder.
    if (AFolder.empty()) return BuildButtons();
    BuildFrom(AFolder, AFolder == LnkDir);
}

void TMainFrm::BuildFrom(const std::wstring& AFolder, bool SettingsFolder) {
    if (closing_) return;
    ClearButtons();
    // Unfinished until its last step: an error or the close ends it as that.
    storeKnowledge_.Build = core::TBuildOutcome::Unfinished;
    storeKnowledge_.BuildOfSettingsFolder = SettingsFolder;
    std::vector<TBtndata> shortcuts;
    // No folder chosen is an empty folder: an empty name would list the current drive's root.
    const bool listed = AFolder.empty() || ScanShortcuts(AFolder, shortcuts);
    if (closing_) return;
    const size_t found = shortcuts.size();
    fw::TRedrawLock update(Panel1->Handle());
    // An order that cannot be read ends the build with the shortcuts unplaced, after the ones
    // read before the error are placed.
    store::StoredOrder stored;
    try {
        stored = store::LoadOrder(store::ProgramLocation());
    } catch (const fw::Exception&) {
        stored.ReadError = std::current_exception();
    }
    std::vector<std::wstring> targets;
    targets.reserve(shortcuts.size());
    for (const TBtndata& entry : shortcuts) targets.push_back(entry.Target);
    std::vector<core::TPlacement> placements = core::PlaceStoredOrder(targets, stored.Values, TargetKey);
    if (!stored.ReadError) core::PlaceUnstored(targets.size(), placements);
    BtnsPanel->SetEntries(std::move(shortcuts), placements, StripLook());
    if (stored.ReadError) std::rethrow_exception(stored.ReadError);
    LayOutStrip();
    storeKnowledge_.Build = core::AppliedBuildOutcome(listed, found, stored.Values);
    FollowFolder();
}

bool TMainFrm::ScanShortcuts(const std::wstring& AFolder, std::vector<TBtndata>& Shortcuts) {
    std::vector<std::wstring> names;
    fw::TFileSearch search(AFolder + L"\\*.lnk");
    for (; search.Found(); search.Next()) names.push_back(search.Name());
    // The search's last call left its reason: the end of the listing, or a folder without a
    // match; anything else (no such folder, a file, a drive or share out of reach) is a folder
    // that could not be listed.
    const DWORD end = GetLastError();
    const bool listed = end == ERROR_NO_MORE_FILES || end == ERROR_FILE_NOT_FOUND;
    std::vector<std::wstring> paths;
    paths.reserve(names.size());
    for (const std::wstring& name : names) paths.push_back(AFolder + L"\\" + name);
    const auto mayOpen = [](const std::wstring& Path) { return !core::NamesDevice(Path); };
    const bool read = fw::ReadShortcuts(paths, mayOpen, World().ResolveShortcut, [&](size_t Index, fw::TShortcutRead& Link) {
        if (!Link.Resolved) fw::ShowMessage(paths[Index]);
        // The panel was closed while the message was up: what is left is not taken.
        if (closing_) return false;
        TBtndata entry;
        entry.FileName = paths[Index];
        entry.Target = Link.Target.empty() ? paths[Index] : Link.Target;
        entry.Description = core::ButtonHint(names[Index], Link.Description, DescHint);
        entry.Icon = std::move(Link.Icon);
        if (IconDrawsNothing(entry.Icon.get())) entry.Icon = StandInIcon(entry.Target);
        Shortcuts.push_back(std::move(entry));
        return true;
    });
    return read && listed;
}

TStripLook TMainFrm::StripLook() const {
    return {.Flat = FlatBtns, .BtnAlign = BtnAlign, .LeftBtn = LeftBtn, .Room = Panel1->Width()};
}

void TMainFrm::LayOutStrip() {
    SetShowHint(HintBtn);
    fw::Application->SetHintPause(core::DelayMs(HintDelay));
    BtnsPanel->LayOut(StripLook());
    ShowEmptyBarHintIfNoButtons();
}

void TMainFrm::ClearButtons() {
    BtnsPanel->Clear();
    // No entries, so no order to write (a second close, as the system sends one to each window).
    storeKnowledge_.Build = core::TBuildOutcome::None;
}

std::vector<core::ListedEntry> TMainFrm::ListedEntries() const {
    std::vector<core::ListedEntry> listed;
    for (const TBtndata& entry : BtnsPanel->Entries()) listed.push_back({entry.Target, entry.FileName, entry.Order});
    return listed;
}
