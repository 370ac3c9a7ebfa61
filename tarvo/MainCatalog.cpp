// The panel's entries: the shortcut folder read into BtnList and put in the stored order.
#include <exception>
#include <optional>

#include "Main.h"
#include "OutsideWorld.h"
#include "SettingsStore.h"
#include "StandInIcon.h"
#include "core/ButtonHint.h"
#include "core/ButtonOrder.h"
#include "core/SaveScope.h"
#include "core/Separator.h"
#include "framework/Dialogs.h"
#include "framework/Exception.h"
#include "framework/RedrawLock.h"
#include "framework/Registry.h"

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

struct TStoredOrder {
    std::vector<std::wstring> Values;  // the data read, in sorted order
    std::exception_ptr ReadError;      // what stopped the reading, if anything did
};

// The stored order's values in numeric order of their names. A name that is no number throws;
// a value that cannot be read as a string ends the list there.
TStoredOrder ReadStoredOrder() {
    TStoredOrder order;
    const auto key = store::OpenStoredOrder(store::ProgramLocation());
    if (!key) return order;
    std::vector<std::wstring> names;
    try {
        names = core::SortOrderNames(key->GetValueNames());
    } catch (const core::TConvertError& e) {
        throw fw::Exception(e.Message());
    }
    try {
        for (const std::wstring& name : names) order.Values.push_back(key->ReadString(name));
    } catch (const fw::Exception&) {
        order.ReadError = std::current_exception();
    }
    return order;
}

}  // namespace

void TMainFrm::BuildButtons(const std::wstring& AFolder) {
    if (closing_) return;
    ClearButtons();
    // Unfinished until its last step: an error or the close ends it as that.
    storeKnowledge_.Build = core::TBuildOutcome::Unfinished;
    storeKnowledge_.BuildOfSettingsFolder = AFolder.empty() || AFolder == LnkDir;
    const bool listed = ScanShortcuts(AFolder.empty() ? LnkDir : AFolder);
    if (closing_) return;
    fw::TRedrawLock update(Panel1->Handle());
    ApplyStoredOrder();
    LayOutStrip();
    storeKnowledge_.Build = listed ? core::TBuildOutcome::Complete : core::TBuildOutcome::FolderUnlisted;
    FollowFolder();
}

bool TMainFrm::ScanShortcuts(const std::wstring& AFolder) {
    fw::ComScope com;
    // One link object for the folder, made at the first match: a folder without shortcuts (the
    // first start's) needs none, and making one is the dearest step of a start.
    std::optional<fw::TShellLinkReader> reader;
    fw::TFileSearch search(AFolder + L"\\*.lnk");
    for (; search.Found(); search.Next()) {
        if (!reader) reader.emplace();
        if (!reader->Created()) return false;
        fw::TShellLinkReader& link = *reader;
        const std::wstring name = search.Name();
        const std::wstring path = AFolder + L"\\" + name;
        std::wstring target, iconFile, description;
        int iconIndex = 0;
        // A file that is no shortcut leaves the previous one's data in the link object.
        if (link.Load(path)) {
            if (!World().ResolveShortcut(link, path)) fw::ShowMessage(path);
            // The panel was closed while the message was up: what is left is not read.
            if (closing_) return false;
            target = link.Path();
            iconFile = link.IconLocation(iconIndex);
            description = link.Description();
        }
        if (iconFile.empty()) iconFile = target;
        fw::UniqueIcon icon = iconFile.empty() ? fw::AssociatedIcon(path) : fw::ExtractSmallIcon(iconFile, iconIndex);
        TBtndata entry;
        entry.FileName = path;
        entry.Target = target.empty() ? path : target;
        if (IconDrawsNothing(icon.get())) icon = StandInIcon(entry.Target);
        entry.Description = core::ButtonHint(name, description, DescHint);
        entry.Icon = std::move(icon);
        BtnList.push_back(std::move(entry));
    }
    // The search's last call left its reason: the end of the listing, or a folder without a
    // match; anything else (no such folder, a file, a drive or share out of reach) is a folder
    // that could not be listed.
    const DWORD end = GetLastError();
    return end == ERROR_NO_MORE_FILES || end == ERROR_FILE_NOT_FOUND;
}

void TMainFrm::ApplyStoredOrder() {
    const TStoredOrder stored = ReadStoredOrder();
    std::vector<std::wstring> targets;
    targets.reserve(BtnList.size());
    for (const TBtndata& entry : BtnList) targets.push_back(entry.Target);
    std::vector<core::TPlacement> placements = core::PlaceStoredOrder(targets, stored.Values, TargetKey);
    if (!stored.ReadError) core::PlaceUnstored(targets.size(), placements);
    stripWidth_ = BtnsPanel->Width();
    PlanOverflow(placements);
    for (const core::TPlacement& placement : placements) {
        if (!placement.Entry) AddSeparator(placement.Position);
        AddButton(placement.Entry ? *placement.Entry : BtnList.size() - 1, placement.Position);
    }
    PlaceChevron();
    BtnsPanel->SetWidth(stripWidth_);
    if (stored.ReadError) std::rethrow_exception(stored.ReadError);
}

void TMainFrm::AddSeparator(int32_t Position) {
    TBtndata entry;
    entry.Target = core::kSeparatorMarker;
    entry.Order = Position;
    BtnList.push_back(std::move(entry));
}
