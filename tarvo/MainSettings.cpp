// Settings of the panel window and their registry store.
#include <vector>

#include "Main.h"
#include "SettingsStore.h"

void TMainFrm::LoadSettings() {
    store::LoadSettings(*this, store::ProgramLocation());
}

void TMainFrm::SaveSettings() {
    std::vector<store::OrderValue> order;
    order.reserve(BtnList.size());
    for (const TBtndata& entry : BtnList) order.push_back({entry.Order, entry.Target});
    store::SaveSettings(*this, order, store::ProgramLocation());
}
