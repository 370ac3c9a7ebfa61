// What a save may write back: only what the run has loaded, built or had confirmed, so that a
// failed load, an unfinished build or a folder out of reach never overwrites what is stored.
#pragma once

namespace core {

// How the last build of the entries ended.
enum class TBuildOutcome {
    None,            // no build yet
    Unfinished,      // stopped by an error, or by the panel's close while it ran
    FolderUnlisted,  // the folder could not be listed whole: missing, no folder, out of reach
    Complete,        // the folder listed (empty or not) and the stored order applied
};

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
