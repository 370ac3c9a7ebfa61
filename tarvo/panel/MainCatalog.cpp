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
#include "core/ListingDiff.h"
#include "framework/Application.h"
#include "framework/Dialogs.h"
#include "framework/Exception.h"
#include "framework/FileSearch.h"
#include "framework/RedrawLock.h"
#include "framework/ScopeExit.h"
#include "framework/ShortcutReading.h"

namespace {

// The user locale's case-insensitive sort key: equal keys, equal under CompareStringW.
std::string SortKey(const std::wstring& Target) {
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
    BuildFrom(LnkDir, true, true);
}

void TMainFrm::PreviewButtons(const std::wstring& AFolder) {
    // An empty folder box shows the stored folder.
    if (AFolder.empty()) return BuildButtons();
    // Inside the settings dialog's handler: its window waits, as for a message box.
    BuildFrom(AFolder, AFolder == LnkDir, false);
}

void TMainFrm::BuildFrom(const std::wstring& AFolder, bool SettingsFolder, bool AnswerInput) {
    if (closing_) return;
    // A build never starts inside another one: it comes once that one is over.
    if (building_) return RequestBuild();
    ClearButtons();
    // Unfinished until its last step: an error or the close ends it as that.
    storeKnowledge_.Build = core::TBuildOutcome::Unfinished;
    storeKnowledge_.BuildOfSettingsFolder = SettingsFolder;
    building_ = true;
    const fw::ScopeExit built([this] { building_ = false; });
    std::vector<core::TListedFile> listing;
    if (SettingsFolder) ListingFolder();
    // No folder chosen is an empty folder: an empty name would list the current drive's root.
    bool listed = AFolder.empty() || ListFolder(AFolder, listing, AnswerInput);
    std::vector<size_t> all(listing.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;
    std::vector<TBtndata> shortcuts;
    listed = ReadListed(AFolder, listing, all, AnswerInput, shortcuts) && listed;
    if (AnswerInput) fw::Application->ProcessMessages();
    if (closing_) return;
    ShowShortcuts(std::move(shortcuts), listed, false, AnswerInput);
    if (SettingsFolder && listed) listing_ = std::move(listing);
    requested_ = TStripWork::None;
    FollowFolder();
}

void TMainFrm::ApplyFolderChanges() {
    if (closing_) return;
    if (building_) return RequestBuild(TStripWork::Changes);
    // The strip shows a whole listing of the folder: what changed is read, the rest kept. Any
    // other case is the full build's (the folder gone or out of reach among them).
    if (!listing_ || BtnsPanel->Entries().size() < listing_->size() || LnkDir.empty()) return BuildButtons();
    std::vector<core::TListedFile> listing;
    core::TListingDiff diff;
    std::vector<TBtndata> reads;
    bool read = false;
    {
        building_ = true;
        const fw::ScopeExit built([this] { building_ = false; });
        ListingFolder();
        if (ListFolder(LnkDir, listing, true)) {
            diff = core::DiffListings(*listing_, listing);
            read = ReadListed(LnkDir, listing, diff.ToRead, true, reads);
        }
    }
    if (closing_) return;
    if (!read) return BuildButtons();
    // The strip holds the shortcuts in the order of the listing they came from, then the
    // separators; the copies are taken now, with what clicks meanwhile noted.
    const std::vector<TBtndata>& entries = BtnsPanel->Entries();
    std::vector<TBtndata> kept(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(listing_->size()));
    storeKnowledge_.Build = core::TBuildOutcome::Unfinished;
    ShowShortcuts(core::MergeListing(diff, std::move(kept), std::move(reads)), true, true, false);
    listing_ = std::move(listing);
    if (requested_ != TStripWork::Full) requested_ = TStripWork::None;
    FollowFolder();
}

void TMainFrm::ApplyOrder() {
    BtnsPanel->PlaceButtons(StripLook());
    LayOutStrip();
}

void TMainFrm::ShowShortcuts(std::vector<TBtndata> Shortcuts, bool Listed, bool KnownOrder, bool AnswerInput) {
    const size_t found = Shortcuts.size();
    // An order that cannot be read ends the build with the shortcuts unplaced, after the ones
    // read before the error are placed.
    store::StoredOrder stored;
    if (KnownOrder && storedOrder_) {
        stored.Values = *storedOrder_;
    } else {
        storedOrder_.reset();
        targetKeyIndex_.clear();
        targetKeys_.clear();
        try {
            stored = store::LoadOrder(store::ProgramLocation());
        } catch (const fw::Exception&) {
            stored.ReadError = std::current_exception();
        }
        if (!stored.ReadError) storedOrder_ = stored.Values;
        // A long order is read: the bar answers before its strip is made.
        if (AnswerInput) fw::Application->ProcessMessages();
        if (closing_) return;
    }
    fw::TRedrawLock update(Panel1->Handle());
    std::vector<std::wstring> targets;
    targets.reserve(Shortcuts.size());
    for (const TBtndata& entry : Shortcuts) targets.push_back(entry.Target);
    std::vector<core::TPlacement> placements =
        core::PlaceStoredOrder(targets, stored.Values, [this](const std::wstring& Target) { return TargetKey(Target); });
    if (!stored.ReadError) core::PlaceUnstored(targets.size(), placements);
    BtnsPanel->SetEntries(std::move(Shortcuts), placements, StripLook());
    if (stored.ReadError) std::rethrow_exception(stored.ReadError);
    LayOutStrip();
    storeKnowledge_.Build = core::AppliedBuildOutcome(Listed, found, stored.Values);
}

const std::string& TMainFrm::TargetKey(const std::wstring& Target) {
    const auto [known, added] = targetKeyIndex_.emplace(Target, targetKeys_.size());
    if (added) targetKeys_.push_back(SortKey(Target));
    return targetKeys_[known->second];
}

bool TMainFrm::ListFolder(const std::wstring& AFolder, std::vector<core::TListedFile>& Listing, bool AnswerInput) {
    fw::TFileSearch search(AFolder + L"\\*.lnk");
    DWORD answered = GetTickCount();
    for (; search.Found(); search.Next()) {
        Listing.push_back({search.Name(), search.Size(), search.WriteTime()});
        if (AnswerInput && GetTickCount() - answered >= fw::kAnswerEveryMs) {
            // The reason of the listing's end is left by the Next that follows.
            fw::Application->ProcessMessages();
            answered = GetTickCount();
        }
    }
    // The search's last call left its reason: the end of the listing, or a folder without a
    // match; anything else (no such folder, a file, a drive or share out of reach) is a folder
    // that could not be listed.
    const DWORD end = GetLastError();
    return end == ERROR_NO_MORE_FILES || end == ERROR_FILE_NOT_FOUND;
}

bool TMainFrm::ReadListed(const std::wstring& AFolder, const std::vector<core::TListedFile>& Listing,
                          const std::vector<size_t>& Indices, bool AnswerInput, std::vector<TBtndata>& Read) {
    std::vector<std::wstring> paths;
    paths.reserve(Indices.size());
    for (size_t index : Indices) paths.push_back(AFolder + L"\\" + Listing[index].Name);
    const auto mayOpen = [](const std::wstring& Path) { return !core::NamesDevice(Path); };
    const auto answer = [] { fw::Application->ProcessMessages(); };
    return fw::ReadShortcuts(
        paths, mayOpen, World().ResolveShortcut,
        [&](size_t Index, fw::TShortcutRead& Link) {
            if (!Link.Resolved) fw::ShowMessage(paths[Index]);
            // The panel was closed meanwhile: what is left is not taken.
            if (closing_) return false;
            TBtndata entry;
            entry.FileName = paths[Index];
            entry.Target = Link.Target.empty() ? paths[Index] : Link.Target;
            entry.Description = core::ButtonHint(Listing[Indices[Index]].Name, Link.Description, DescHint);
            if (IconDrawsNothing(Link.Icon.get())) Link.Icon = StandInIcon(entry.Target);
            entry.Icon = BtnsPanel->Images().Add(Link.Icon.get());
            Link.Icon.reset();  // the list holds a copy
            Read.push_back(std::move(entry));
            return true;
        },
        AnswerInput ? fw::TAnswerMessages(answer) : fw::TAnswerMessages());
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
    listing_.reset();
    // No entries, so no order to write (a second close, as the system sends one to each window).
    storeKnowledge_.Build = core::TBuildOutcome::None;
}

std::vector<core::ListedEntry> TMainFrm::ListedEntries() const {
    std::vector<core::ListedEntry> listed;
    for (const TBtndata& entry : BtnsPanel->Entries()) listed.push_back({entry.Target, entry.FileName, entry.Order});
    return listed;
}
