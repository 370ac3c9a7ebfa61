#include "core/SaveScope.h"

#include <algorithm>

#include "core/Separator.h"

namespace core {

TBuildOutcome AppliedBuildOutcome(bool ListedToEnd, std::size_t ShortcutsFound,
                                  const std::vector<std::wstring>& StoredValues) {
    if (!ListedToEnd) return TBuildOutcome::FolderUnlisted;
    const bool namesShortcuts = std::any_of(StoredValues.begin(), StoredValues.end(),
                                            [](const std::wstring& value) { return value != kSeparatorMarker; });
    return ShortcutsFound == 0 && namesShortcuts ? TBuildOutcome::FolderUnlisted : TBuildOutcome::Complete;
}

TSaveScope SaveScope(const TStoreKnowledge& Knowledge) {
    TSaveScope scope;
    scope.Settings = Knowledge.SettingsKnown;
    // The order belongs to the stored folder: it is written only with the settings that name it.
    scope.Order = scope.Settings && Knowledge.Build == TBuildOutcome::Complete && Knowledge.BuildOfSettingsFolder;
    return scope;
}

}  // namespace core
