// A save of the settings, the order and the autostart value as a list of registry steps, which
// the store runs in list order against the registry. Computed here, without the registry, so that
// every point at which a kill can cut the save is known and checked: a load after any prefix of
// the steps finds the whole old order or the whole new one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/PanelSettings.h"

namespace core {

enum class TRegistryRoot { User, Machine };

// A value's data: a REG_DWORD or a REG_SZ.
using TRegistryData = std::variant<uint32_t, std::wstring>;

// The changes a step makes to its key.
struct TCreateKey {};  // creates the key with any missing parents
struct TSetValue {
    std::wstring Name;
    TRegistryData Data;
};
struct TDeleteValue {
    std::wstring Name;
};
struct TDeleteSubkey {  // with everything below it
    std::wstring Name;
};
struct TRenameSubkey {  // fails when a subkey of the new name exists
    std::wstring Name;
    std::wstring NewName;
};
using TRegistryChange = std::variant<TCreateKey, TSetValue, TDeleteValue, TDeleteSubkey, TRenameSubkey>;

// The parts of a save, each a run of consecutive steps.
enum class TSavePart { Settings, Order, AutoStart };

// What a step's failure does to the save.
enum class TStepFailure {
    Throws,      // the write's error ends the save
    PassedOver,  // the save goes on with the next step
    EndsPart,    // the save goes on after the step's part
    EndsSave,    // the save ends silently
};

struct TRegistryStep {
    TRegistryRoot Root;
    std::wstring Key;  // the path below Root
    TRegistryChange Change;
    TSavePart Part;
    TStepFailure IfFailed;
};

// How a step went.
enum class TStepOutcome {
    Done,
    Failed,
    NoKey,  // its key could not be opened: the rest of its part is passed over
};

// The index of the step to run after steps[index] went as `outcome`; steps.size() when the
// save ends there.
std::size_t NextStep(std::span<const TRegistryStep> steps, std::size_t index, TStepOutcome outcome);

// One value of the stored order: an entry's Order and its Target.
struct TOrderValue {
    int32_t Order;
    std::wstring_view Target;
};

// What the registry holds when a save starts, as far as its steps depend on it.
struct TSaveStart {
    bool OrderWritten = false;       // "Buttons.written": a whole new order not yet in place
    bool OrderBeingWritten = false;  // "Buttons.writing": an order whose writing was cut short
    bool RunValueNamesProgram = false;
};

// The steps that write the settings, replace the order whole (none: the stored order stays as it
// is) and set or remove the autostart value of the program at `programPath`.
//
// The settings key is created first; the values follow in the table's save order. The new order
// goes into "Buttons.writing" in list order (of two equal Orders the later entry's value stays),
// which one rename makes "Buttons.written", the whole new order; "Buttons" is then deleted and
// "Buttons.written" renamed to take its place. A "Buttons.written" found at the start is put in
// place first, and a "Buttons.writing" found is deleted. Autostart writes the quoted path, or
// removes a value that names the program.
//
// A settings key that cannot be created ends the save; an order key that cannot be created or
// renamed into "Buttons.written" passes over the rest of the order; a deletion, or a rename of
// "Buttons.written" into "Buttons", that fails is passed over; a value that cannot be written
// ends the save with its error.
std::vector<TRegistryStep> PlanSave(const TPanelSettings& settings,
                                    std::optional<std::span<const TOrderValue>> order,
                                    const TSaveStart& start, std::wstring_view programPath);

}  // namespace core
