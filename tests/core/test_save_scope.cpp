/*
 * Checks what a save is allowed to write, so that a failed load or an incomplete build does not
 * overwrite good stored data. AppliedBuildOutcome judges a build by its folder listing and the
 * stored order, and SaveScope takes such an outcome, with what is known of the settings, to decide
 * on settings and order separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveScope.h"

namespace {

using core::TBuildOutcome;

TEST(SaveScope, WritesOnlyWhatTheRunLoadedBuiltOrHadConfirmed) {
    const struct {
        const char* name;
        bool settingsKnown;
        TBuildOutcome build;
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
    // Settings depend on the load alone. The order needs all three: settings loaded, a Complete
    // build, and that build made from the settings' own folder.
    for (const auto& c : cases) {
        const core::TSaveScope scope = core::SaveScope({c.settingsKnown, c.build, c.ofSettingsFolder});
        EXPECT_EQ(scope.Settings, c.settings) << c.name;
        EXPECT_EQ(scope.Order, c.order) << c.name;
    }
}

// A folder that lists no shortcut while the stored order names some keeps the order, as a folder
// out of reach does; one with some of them, or an order of separators only, is a whole build.
TEST(SaveScope, ABuildThatFindsNoShortcutOfTheStoredOrderKeepsIt) {
    const std::wstring a = L"C:\\a.exe", separator = L"<Разделитель>";
    const struct {
        const char* name;
        bool listed;
        size_t found;
        std::vector<std::wstring> stored;
        TBuildOutcome outcome;
    } cases[] = {
        {"some of the stored shortcuts", true, 1, {a, separator, L"C:\\b.exe"}, TBuildOutcome::Complete},
        {"none of them", true, 0, {a, separator}, TBuildOutcome::FolderUnlisted},
        {"none, the order only separators", true, 0, {separator}, TBuildOutcome::Complete},
        {"none, nothing stored", true, 0, {}, TBuildOutcome::Complete},
        {"new shortcuts only", true, 2, {a}, TBuildOutcome::Complete},
        {"not listed to its end", false, 3, {a}, TBuildOutcome::FolderUnlisted},
    };
    for (const auto& c : cases) EXPECT_EQ(core::AppliedBuildOutcome(c.listed, c.found, c.stored), c.outcome) << c.name;
}

}  // namespace
