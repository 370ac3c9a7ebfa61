// The panel's registry store: the settings key, its "Buttons" order and the autostart value, read
// and written for the panel, the tests and the benchmarks, with their key paths and names.
#pragma once
#include <windows.h>

#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/PanelSettings.h"
#include "core/RegistryLayout.h"
#include "core/SavePlan.h"
#include "framework/Registry.h"

namespace store {

// The key paths and names, which the panel, the tests and the benchmarks take from here.
using core::kButtonsKey;
using core::kOrderBeingWritten;
using core::kOrderWritten;
using core::kProductKey;
using core::kRunKey;
using core::kRunValue;
using core::kSettingsKey;
using core::kVendorKey;
using core::OrderKeyPath;

// Where the store reads and writes, and the program that autostart names.
struct Location {
    HKEY UserRoot;
    HKEY MachineRoot;
    std::wstring ProgramPath;
};

// HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE and the running program's full path.
Location ProgramLocation();

// Defaults, overlaid with the stored values; BtnAlign clamped; AutoStart from the Run value.
// No settings key keeps all defaults. A value of the wrong type throws fw::Exception and leaves
// the later values at their defaults, with the clamp and the autostart check skipped.
void LoadSettings(core::TPanelSettings& settings, const Location& at);

// Writes the settings, replaces the order whole (none: the stored order stays as it is) and sets
// or removes the autostart value. The order is replaced so that a save cut short at any point
// leaves either the whole old order or the whole new one for the next read. A settings key that
// cannot be created, an order that cannot be put in place and a Run key that may not be written
// are passed over silently; a value that cannot be written throws fw::Exception and ends the
// save there.
void SaveSettings(const core::TPanelSettings& settings,
                  std::optional<std::span<const core::TOrderValue>> order, const Location& at);

// The two halves of SaveSettings: the steps that save into the registry at `at` as it is now
// (core::PlanSave), and their run, in which each step's outcome decides the next; a value that
// cannot be written throws fw::Exception there.
std::vector<core::TRegistryStep> SaveSteps(const core::TPanelSettings& settings,
                                           std::optional<std::span<const core::TOrderValue>> order,
                                           const Location& at);
void RunSaveSteps(std::span<const core::TRegistryStep> steps, const Location& at);

// The stored order as a build reads it.
struct StoredOrder {
    std::vector<std::wstring> Values;  // the data read, in numeric order of the value names
    std::exception_ptr ReadError;      // the fw::Exception that ended the reading, if one did
};

// The stored order's values in numeric order of their names, read from the new order of a
// replacement that was cut short once that order was complete, else from "Buttons"; none when
// neither exists. A name that is no number throws fw::Exception; a value that cannot be read as a
// string ends the list there (ReadError).
StoredOrder LoadOrder(const Location& at);

}  // namespace store
