// What a save may write back: only what the run has loaded, built or had confirmed, so that a
// failed load, an unfinished build or a folder out of reach never overwrites what is stored.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace core {

// How the last build of the entries ended.
enum class TBuildOutcome {
    None,            // no build yet
    Unfinished,      // stopped by an error, or by the panel's close while it ran
    // The folder could not be listed whole (missing, out of reach), or it listed no shortcut
    // at all while the stored order names some (no folder chosen lists none).
    FolderUnlisted,
    Complete,  // the folder listed and the stored order applied
};

// How a build whose stored order was applied ends. A folder emptied or replaced by an empty
// one tells nothing of the shortcuts that the stored order names: their places are kept, as for
// a folder out of reach, so that they take them again when the shortcuts come back.
TBuildOutcome AppliedBuildOutcome(bool ListedToEnd, std::size_t ShortcutsFound,
                                  const std::vector<std::wstring>& StoredValues);

// What the run knows of the stored state.
struct TStoreKnowledge {
    bool SettingsKnown = false;  // loaded without an error, or confirmed in the settings dialog
    TBuildOutcome Build = TBuildOutcome::None;
    // The last build read the configured folder, or its folder was confirmed in the dialog;
    // false for a build of a folder only being tried in the dialog.
    bool BuildOfSettingsFolder = false;
};

struct TSaveScope {
    bool Settings = false;  // the settings' values and the autostart value
    bool Order = false;     // the "Buttons" order
};

TSaveScope SaveScope(const TStoreKnowledge& Knowledge);

}  // namespace core
