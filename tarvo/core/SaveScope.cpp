#include "core/SaveScope.h"

namespace core {

TSaveScope SaveScope(const TStoreKnowledge& Knowledge) {
    TSaveScope scope;
    scope.Settings = Knowledge.SettingsKnown;
    // The order belongs to the stored folder: it is written only with the settings that name it.
    scope.Order = scope.Settings && Knowledge.Build == TBuildOutcome::Complete && Knowledge.BuildOfSettingsFolder;
    return scope;
}

}  // namespace core
