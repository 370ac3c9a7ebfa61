/*
 * Pins what may be written back for six combinations of what the run knows: Settings follows
 * settingsKnown alone, while Order also needs a Complete build of the settings' own folder.
 */
#include <gtest/gtest.h>

#include "core/SaveScope.h"

namespace {

using core::TBuildOutcome;

TEST(SaveScope, WritesOnlyWhatTheRunLoadedBuiltOrHadConfirmed) {
    const struct {
        const char* name;
        bool settingsKnown;
        TBuildOutcome build;
        // False in the last row alone: the build there is Complete, yet Order stays false because
        // the folder built is not the one in the settings.
        bool ofSettingsFolder;
        bool settings, order;
    } cases[] = {
        {"loaded and built", true, TBuildOutcome::Complete, true, true, true},
        {"the load failed: nothing, whatever was built since", false, TBuildOutcome::Complete, true, false, false},
        {"loaded, never built", true, TBuildOutcome::None, true, true, false},
        {"loaded, the build stopped", true, TBuildOutcome::Unfinished, true, true, false},
        {"loaded, the folder out of reach", true, TBuildOutcome::FolderUnlisted, true, true, false},
        {"loaded, a folder only tried in the dialog", true, TBuildOutcome::Complete, false, true, false},
    };
    for (const auto& c : cases) {
        const core::TSaveScope scope = core::SaveScope({c.settingsKnown, c.build, c.ofSettingsFolder});
        EXPECT_EQ(scope.Settings, c.settings) << c.name;
        EXPECT_EQ(scope.Order, c.order) << c.name;
    }
}

}  // namespace
