#include "core/SavePlan.h"

#include "core/RegistryLayout.h"
#include "core/SettingsTable.h"
#include "text/NumberText.h"

namespace core {

namespace {

TRegistryData DataOf(bool value) { return uint32_t{value ? 1u : 0u}; }
TRegistryData DataOf(int32_t value) { return static_cast<uint32_t>(value); }
TRegistryData DataOf(const std::wstring& value) { return value; }

// Adds the steps of one part to the save's list; their keys are below the user root unless
// said otherwise.
class TPartSteps {
public:
    TPartSteps(std::vector<TRegistryStep>& steps, TSavePart part) : steps_(steps), part_(part) {}

    void Add(std::wstring_view key, TRegistryChange change, TStepFailure ifFailed,
             TRegistryRoot root = TRegistryRoot::User) {
        steps_.push_back({root, std::wstring(key), std::move(change), part_, ifFailed});
    }

private:
    std::vector<TRegistryStep>& steps_;
    TSavePart part_;
};

void AddSettings(TPartSteps part, const TPanelSettings& settings) {
    part.Add(kSettingsKey, TCreateKey{}, TStepFailure::EndsSave);
    for (const Setting* setting : SaveOrder())
        std::visit(
            [&](const auto& field) {
                part.Add(kSettingsKey, TSetValue{setting->Name, DataOf(settings.*field.Member)},
                         TStepFailure::Throws);
            },
            setting->Field);
}

// Puts the whole new order in "Buttons.written" in the place of "Buttons". Until the rename a
// load reads the new order from "Buttons.written", however far the deletion got.
void AddPutInPlace(TPartSteps part) {
    part.Add(kSettingsKey, TDeleteSubkey{kButtonsKey}, TStepFailure::PassedOver);
    part.Add(kSettingsKey, TRenameSubkey{kOrderWritten, kButtonsKey}, TStepFailure::PassedOver);
}

void AddOrder(TPartSteps part, std::span<const TOrderValue> order, const TSaveStart& start) {
    if (start.OrderWritten) AddPutInPlace(part);  // an earlier save's whole order, not yet in place
    if (start.OrderBeingWritten)  // what an earlier save left unfinished
        part.Add(kSettingsKey, TDeleteSubkey{kOrderBeingWritten}, TStepFailure::PassedOver);
    const std::wstring staged = SubkeyPath(kSettingsKey, kOrderBeingWritten);
    part.Add(staged, TCreateKey{}, TStepFailure::EndsPart);
    for (const TOrderValue& value : order)
        part.Add(staged, TSetValue{text::DecimalText(value.Order), std::wstring(value.Target)},
                 TStepFailure::Throws);
    // The commit: from here on a load reads the new order.
    part.Add(kSettingsKey, TRenameSubkey{kOrderBeingWritten, kOrderWritten}, TStepFailure::EndsPart);
    AddPutInPlace(part);
}

void AddAutoStart(TPartSteps part, bool autoStart, const TSaveStart& start, std::wstring_view programPath) {
    if (autoStart)
        part.Add(kRunKey, TSetValue{kRunValue, RunValueFor(programPath)}, TStepFailure::Throws,
                 TRegistryRoot::Machine);
    else if (start.RunValueNamesProgram)  // only our own value goes
        part.Add(kRunKey, TDeleteValue{kRunValue}, TStepFailure::PassedOver, TRegistryRoot::Machine);
}

// The first step after `index` that belongs to another part.
std::size_t EndOfPart(std::span<const TRegistryStep> steps, std::size_t index) {
    const TSavePart part = steps[index].Part;
    while (index < steps.size() && steps[index].Part == part) ++index;
    return index;
}

}  // namespace

std::size_t NextStep(std::span<const TRegistryStep> steps, std::size_t index, TStepOutcome outcome) {
    switch (outcome) {
    case TStepOutcome::Done:
        return index + 1;
    case TStepOutcome::NoKey:
        return EndOfPart(steps, index);
    case TStepOutcome::Failed:
        break;
    }
    switch (steps[index].IfFailed) {
    case TStepFailure::PassedOver:
        return index + 1;
    case TStepFailure::EndsPart:
        return EndOfPart(steps, index);
    case TStepFailure::Throws:
    case TStepFailure::EndsSave:
        break;
    }
    return steps.size();
}

std::vector<TRegistryStep> PlanSave(const TPanelSettings& settings,
                                    std::optional<std::span<const TOrderValue>> order,
                                    const TSaveStart& start, std::wstring_view programPath) {
    std::vector<TRegistryStep> steps;
    AddSettings({steps, TSavePart::Settings}, settings);
    if (order) AddOrder({steps, TSavePart::Order}, *order, start);
    AddAutoStart({steps, TSavePart::AutoStart}, settings.AutoStart, start, programPath);
    return steps;
}

}  // namespace core
