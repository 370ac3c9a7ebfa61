// Settings of the panel window and their registry store.
#include <optional>
#include <span>
#include <vector>

#include "panel/Main.h"
#include "store/SettingsStore.h"

void TMainFrm::LoadSettings() {
    storeKnowledge_.SettingsKnown = false;
    store::LoadSettings(*this, store::ProgramLocation());
    storeKnowledge_.SettingsKnown = true;
}

TParamsData TMainFrm::ParamsData() const {
    return {.Settings = *this, .Entries = ListedEntries()};
}

void TMainFrm::SettingsConfirmed(const TParamsData& Confirmed) {
    static_cast<core::TPanelSettings&>(*this) = Confirmed.Settings;
    ReadMonitors();  // AllMonitors may have changed
    BtnsPanel->SetOrder(Confirmed.Entries);
    storeKnowledge_.SettingsKnown = true;
    storeKnowledge_.BuildOfSettingsFolder = true;
}

void TMainFrm::SaveSettings() {
    const core::TSaveScope scope = core::SaveScope(storeKnowledge_);
    if (!scope.Settings) return;
    std::vector<core::TOrderValue> order;
    order.reserve(BtnsPanel->Entries().size());
    for (const TBtndata& entry : BtnsPanel->Entries()) order.push_back({entry.Order, entry.Target});
    std::optional<std::span<const core::TOrderValue>> written;
    if (scope.Order) {
        written = order;
        storedOrder_.reset();
    }
    store::SaveSettings(*this, written, store::ProgramLocation());
}
