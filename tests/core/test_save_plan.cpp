/*
 * Checks that saving settings, button order and autostart survives being cut off or failing at any
 * step. Everything runs on a TRegistryImage, a registry held in memory: StartOf reads what is
 * there, PlanSave turns that and the new state into a list of steps, ApplySave carries out some or
 * all of them, and Load reads the result back. The first test cuts each plan after every possible
 * number of steps and then saves again on top of the remains. The second asks NextStep where a
 * save continues after a given step fails.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/ButtonOrder.h"
#include "core/RegistryImage.h"
#include "core/RegistryLayout.h"
#include "core/SavePlan.h"
#include "core/SettingsTable.h"

namespace {

using core::TRegistryData;
using core::TRegistryImage;
using core::TRegistryRoot;
using core::TRegistryStep;

constexpr wchar_t kProgram[] = L"C:\\Program Files\\Lumio Panel\\tarvo.exe";
const std::wstring kSettings = core::kSettingsKey;

std::optional<TRegistryData> ValueIn(const TRegistryImage& image, TRegistryRoot root, const std::wstring& key,
                                     const std::wstring& name) {
    // A missing key and a missing value both come back as nullopt, so a comparison of two loads
    // does not tell them apart.
    const auto found = image.Keys.find({root, key});
    if (found == image.Keys.end() || !found->second.contains(name)) return std::nullopt;
    return found->second.at(name);
}

// What a load reads: the order from the first of its keys that exists, every setting, the Run value.
struct TLoaded {
    std::vector<std::wstring> Order;
    std::vector<std::optional<TRegistryData>> Settings;  // in the table's save order
    std::optional<TRegistryData> Run;
};

TLoaded Load(const TRegistryImage& image) {
    TLoaded loaded;
    // The first key that exists decides, even when it holds no values: the break comes after it
    // either way. An order saved as empty therefore stays empty and does not fall back to an older
    // key.
    for (const wchar_t* name : core::kOrderKeysToRead) {
        const auto key = image.Keys.find({TRegistryRoot::User, core::SubkeyPath(kSettings, name)});
        if (key == image.Keys.end()) continue;
        std::vector<std::wstring> names;
        for (const auto& [valueName, data] : key->second) names.push_back(valueName);
        // The values are named by their numbers, and sorted as text "10" would come before "2".
        // The twelve-entry order of the first test depends on SortOrderNames putting them right.
        // Order data has to be a string, or std::get throws.
        for (const std::wstring& valueName : core::SortOrderNames(names))
            loaded.Order.push_back(std::get<std::wstring>(key->second.at(valueName)));
        break;
    }
    for (const core::Setting* setting : core::SaveOrder())
        loaded.Settings.push_back(ValueIn(image, TRegistryRoot::User, kSettings, setting->Name));
    loaded.Run = ValueIn(image, TRegistryRoot::Machine, core::kRunKey, core::kRunValue);
    return loaded;
}

// What the store finds in the registry before it plans a save.
core::TSaveStart StartOf(const TRegistryImage& image) {
    const auto exists = [&](const wchar_t* name) {
        return image.Keys.contains({TRegistryRoot::User, core::SubkeyPath(kSettings, name)});
    };
    // The last member tells whether the Run value already holds exactly what this program would
    // write. A missing value is an empty optional, which never equals the expected data, so it
    // counts as not set.
    return {exists(core::kOrderWritten), exists(core::kOrderBeingWritten),
            ValueIn(image, TRegistryRoot::Machine, core::kRunKey, core::kRunValue) ==
                TRegistryData(core::RunValueFor(kProgram))};
}

std::vector<TRegistryStep> Plan(const TRegistryImage& image, const core::TPanelSettings& settings,
                                std::optional<std::span<const core::TOrderValue>> order) {
    // The start is read from the same image the steps will be applied to. An order of nullopt
    // leaves the stored order alone, while an empty span replaces it with an order of no entries.
    return core::PlanSave(settings, order, StartOf(image), kProgram);
}

// The keys below the settings key, by their paths below it.
std::set<std::wstring> KeysBelowSettings(const TRegistryImage& image) {
    std::set<std::wstring> keys;
    // The prefix includes the backslash, so the settings key itself is left out. Deeper keys count
    // on their own: a leftover below "Buttons" would appear as "Buttons\Stale" and fail a
    // comparison with "Buttons" alone.
    for (const auto& [path, values] : image.Keys)
        if (path.first == TRegistryRoot::User && path.second.starts_with(kSettings + L"\\"))
            keys.insert(path.second.substr(kSettings.size() + 1));
    return keys;
}

std::vector<std::wstring> Targets(const wchar_t* folder, int count) {
    std::vector<std::wstring> targets;
    // Every fourth entry is a separator: of twelve, numbers 4, 8 and 12. The list thus holds equal
    // texts, which only survive if entries are told apart by number. The folder must bring its own
    // trailing backslash.
    for (int i = 1; i <= count; ++i)
        targets.push_back(i % 4 ? std::wstring(folder) + std::to_wstring(i) + L".exe" : L"<Разделитель>");
    return targets;
}

std::vector<core::TOrderValue> Numbered(const std::vector<std::wstring>& targets) {
    std::vector<core::TOrderValue> order;
    // Numbers start at 1, so targets[0] ends up in the value named "1".
    for (size_t i = 0; i < targets.size(); ++i) order.push_back({static_cast<int32_t>(i + 1), targets[i]});
    return order;
}

// `image` with an order written into the subkey `name` of the settings key.
TRegistryImage WithOrderKey(TRegistryImage image, const wchar_t* name, const std::vector<std::wstring>& targets) {
    const std::wstring key = core::SubkeyPath(kSettings, name);
    // The key is created before its values, so that they have somewhere to go. The image is a
    // copy, which leaves the caller's start untouched.
    std::vector<TRegistryStep> steps{{TRegistryRoot::User, key, core::TCreateKey{}, core::TSavePart::Order,
                                      core::TStepFailure::EndsSave}};
    for (const core::TOrderValue& value : Numbered(targets))
        steps.push_back({TRegistryRoot::User, key, core::TSetValue{std::to_wstring(value.Order), std::wstring(value.Target)},
                         core::TSavePart::Order, core::TStepFailure::Throws});
    return core::ApplySave(std::move(image), steps);
}

core::TPanelSettings Settings(bool autoStart, int32_t speed, const wchar_t* folder) {
    core::TPanelSettings settings;
    // Everything else gets its default first, so two results differ only in the three values set
    // below.
    core::ResetSettings(settings);
    settings.AutoStart = autoStart;
    settings.AnimateSpeed = speed;
    settings.LnkDir = folder;
    return settings;
}

// A save cut after any prefix of its steps, as a kill would cut it, leaves for a load the whole
// old order or the whole new one, and each setting and the Run value old or new; the new order,
// once read, stays; the next whole save leaves the new state and "Buttons" alone.
TEST(SavePlan, ASaveCutAfterAnyStepLeavesWholeOrdersAndOldOrNewValues) {
    // Three orders that differ in folder and length, so a load that mixed two of them would equal
    // none.
    const std::vector<std::wstring> older = Targets(L"C:\\older\\", 6), old = Targets(L"C:\\old\\", 9),
                                     fresh = Targets(L"C:\\new\\", 12);
    const std::vector<core::TOrderValue> olderOrder = Numbered(older), oldOrder = Numbered(old),
                                         newOrder = Numbered(fresh);
    // Holds the machine's Run key without a value, the common base of all starts.
    TRegistryImage runKeyOnly;
    core::ApplyStep(runKeyOnly, {TRegistryRoot::Machine, core::kRunKey, core::TCreateKey{}, core::TSavePart::AutoStart,
                                 core::TStepFailure::EndsPart});
    const core::TPanelSettings oldSettings = Settings(true, 5, L"C:\\Ярлыки");
    // Builds a start by a whole save of the old settings, so all starts but the first already have
    // settings and a Run value.
    const auto saved = [&](const TRegistryImage& image, const std::vector<core::TOrderValue>& order) {
        return core::ApplySave(image, Plan(image, oldSettings, order));
    };
    const TRegistryImage olderSaved = saved(runKeyOnly, olderOrder);
    // Puts a subkey inside the old "Buttons", so replacing the order has to remove a key that has
    // a key below it.
    const TRegistryImage olderWithStale = WithOrderKey(olderSaved, L"Buttons\\Stale", {L"x"});
    const struct {
        const char* label;
        TRegistryImage image;
    } starts[] = {
        {"no settings key", runKeyOnly},
        {"an old order", saved(runKeyOnly, oldOrder)},
        {"an earlier swap cut after its commit", WithOrderKey(olderWithStale, core::kOrderWritten, old)},
        {"an earlier swap cut while writing", WithOrderKey(saved(runKeyOnly, oldOrder), core::kOrderBeingWritten, older)},
        {"both left", WithOrderKey(WithOrderKey(olderWithStale, core::kOrderWritten, old), core::kOrderBeingWritten,
                                   {L"C:\\part.exe"})},
    };
    // Gives a span of no entries, which is not the same as the missing span of the third row.
    const std::vector<core::TOrderValue> none;
    const struct {
        const char* label;
        std::optional<std::span<const core::TOrderValue>> order;
    } orders[] = {{"a new order", newOrder}, {"an empty order", none}, {"the order kept", std::nullopt}};

    for (const auto& start : starts)
        for (const auto& order : orders)
            for (bool autoStart : {true, false}) {
                const std::string label = std::string(start.label) + ", " + order.label + ", autostart " +
                                          (autoStart ? "on" : "off");
                const core::TPanelSettings newSettings = Settings(autoStart, 12, L"D:\\Ярлыки");
                const std::vector<TRegistryStep> steps = Plan(start.image, newSettings, order.order);
                // The cuts below are judged against these two loads: the state before the save and
                // the state after all of its steps.
                const TLoaded before = Load(start.image), after = Load(core::ApplySave(start.image, steps));

                // With the order kept, the expected order is whatever was there before, which is
                // empty when there was no settings key.
                std::vector<std::wstring> newTargets = before.Order;
                if (order.order) {
                    newTargets.clear();
                    for (const core::TOrderValue& value : *order.order) newTargets.emplace_back(value.Target);
                }
                EXPECT_EQ(after.Order, newTargets) << label;
                EXPECT_EQ(after.Run.has_value(), autoStart) << label;
                for (const auto& value : after.Settings) EXPECT_TRUE(value.has_value()) << label;

                bool newOrderRead = false;
                // Runs from 0, where nothing has been applied, up to and including steps.size(),
                // the whole save.
                for (size_t cut = 0; cut <= steps.size(); ++cut) {
                    const TRegistryImage image = core::ApplySave(start.image, std::span(steps).first(cut));
                    const TLoaded loaded = Load(image);
                    const std::string at = label + ", cut after " + std::to_string(cut);
                    // Fatal, unlike the checks around it: an order that is neither old nor new
                    // ends the test here.
                    ASSERT_TRUE(loaded.Order == before.Order || loaded.Order == after.Order) << at;
                    // Has to come before the next line updates the flag, which here still speaks
                    // of the earlier, shorter cuts. Once a cut shows the new order, no longer cut
                    // may show the old one again.
                    EXPECT_FALSE(newOrderRead && loaded.Order != after.Order) << at << ": the old order came back";
                    newOrderRead = loaded.Order == after.Order;
                    // Each setting is compared on its own, since a cut may leave some new and
                    // others old; only the order must change as a whole.
                    for (size_t i = 0; i < loaded.Settings.size(); ++i)
                        EXPECT_TRUE(loaded.Settings[i] == before.Settings[i] || loaded.Settings[i] == after.Settings[i])
                            << at << ", setting " << i;
                    EXPECT_TRUE(loaded.Run == before.Run || loaded.Run == after.Run) << at;

                    // Planned from the cut image, not from the start, so the plan has to cope with
                    // whatever keys the cut left behind.
                    const TRegistryImage next = core::ApplySave(image, Plan(image, newSettings, order.order));
                    const TLoaded nextLoaded = Load(next);
                    EXPECT_EQ(nextLoaded.Order, after.Order) << at;
                    EXPECT_EQ(nextLoaded.Settings, after.Settings) << at;
                    EXPECT_EQ(nextLoaded.Run, after.Run) << at;
                    // Leftover keys are checked only when an order is written; a save that keeps
                    // the order makes no such promise here.
                    if (order.order) {
                        EXPECT_EQ(KeysBelowSettings(next), std::set<std::wstring>{L"Buttons"}) << at;
                    }
                }
            }
}

// The first step of `part` whose change is a Change that `matches`.
template <class Change, class Matches>
size_t FirstStep(const std::vector<TRegistryStep>& steps, core::TSavePart part, Matches matches) {
    for (size_t i = 0; i < steps.size(); ++i) {
        // get_if gives null when the step holds another kind of change, so the pointer is tested
        // before matches uses it.
        const auto* change = std::get_if<Change>(&steps[i].Change);
        if (steps[i].Part == part && change && matches(*change)) return i;
    }
    // A non-fatal failure, because GoogleTest's fatal ones return without a value and cannot be
    // used in a function that returns one.
    ADD_FAILURE() << "no such step";
    return steps.size();
}

// Which step runs after one that failed: the settings key and a written value end the save, the
// order's own key and its commit pass over the rest of the order, a deletion or the rename into
// "Buttons" passes over itself, a Run key out of reach passes over autostart.
TEST(SavePlan, AFailedStepGoesOnSkipsItsPartOrEndsTheSave) {
    const std::vector<std::wstring> targets = Targets(L"C:\\new\\", 3);
    const std::vector<core::TOrderValue> order = Numbered(targets);
    // The start claims that both temporary order keys exist and the Run value does not, so the
    // plan contains deletions as well as an autostart step to find below.
    const std::vector<TRegistryStep> steps =
        core::PlanSave(Settings(true, 8, L""), order, {true, true, false}, kProgram);
    using core::TSavePart;
    using core::TStepOutcome;
    const auto any = [](const auto&) { return true; };
    // Autostart comes after the order, so this index is also where a save goes on once it gives up
    // the rest of the order.
    const size_t run = FirstStep<core::TSetValue>(steps, TSavePart::AutoStart, any), end = steps.size();
    const size_t staged = FirstStep<core::TCreateKey>(steps, TSavePart::Order, any);
    const size_t deletion = FirstStep<core::TDeleteSubkey>(steps, TSavePart::Order, any);
    // Picked by its source name, because the plan holds a second rename, the one into "Buttons"
    // just before the autostart step.
    const size_t commit = FirstStep<core::TRenameSubkey>(
        steps, TSavePart::Order, [](const core::TRenameSubkey& rename) { return rename.Name == core::kOrderBeingWritten; });
    // A failed commit jumps to `run` and so passes over the rename into "Buttons" that would
    // follow it. When that last rename fails, at run - 1, the next step is `run` anyway. An
    // unwritten order value ends the save, so a partly written order never reaches the commit.
    const struct {
        const char* label;
        size_t index;
        TStepOutcome outcome;
        size_t next;
    } cases[] = {
        {"a step done", 3, TStepOutcome::Done, 4},
        {"the settings key not created", 0, TStepOutcome::Failed, end},
        {"a setting not written", 1, TStepOutcome::Failed, end},
        {"an old order not deleted", deletion, TStepOutcome::Failed, deletion + 1},
        {"the order's key not created", staged, TStepOutcome::Failed, run},
        {"an order value not written", staged + 1, TStepOutcome::Failed, end},
        {"the commit", commit, TStepOutcome::Failed, run},
        {"the rename into Buttons", run - 1, TStepOutcome::Failed, run},
        {"the Run key out of reach", run, TStepOutcome::NoKey, end},
    };
    for (const auto& c : cases) EXPECT_EQ(core::NextStep(steps, c.index, c.outcome), c.next) << c.label;
}

}  // namespace
