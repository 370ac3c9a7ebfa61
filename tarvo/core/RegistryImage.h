// The registry as the save's steps see it, in memory: the keys with their values, and the steps
// applied to it as the store applies them to the registry. A save cut after any prefix of its
// steps can so be looked at without the registry.
#pragma once
#include <map>
#include <span>
#include <string>
#include <utility>

#include "core/SavePlan.h"

namespace core {

// A key: its root and its path below the root. Names are compared exactly, as the panel's
// keys and values are written under one spelling each.
using TKeyPath = std::pair<TRegistryRoot, std::wstring>;
using TKeyValues = std::map<std::wstring, TRegistryData>;

struct TRegistryImage {
    std::map<TKeyPath, TKeyValues> Keys;  // every key, its parents included
    bool operator==(const TRegistryImage&) const = default;
};

// What the step does to `image`: a change whose key does not exist is NoKey; the deletion of
// what does not exist, and a rename from a missing subkey or onto an existing one, fail.
TStepOutcome ApplyStep(TRegistryImage& image, const TRegistryStep& step);

// `image` after the steps, run as the store runs them: each step's outcome decides the next.
TRegistryImage ApplySave(TRegistryImage image, std::span<const TRegistryStep> steps);

}  // namespace core
