// The panel's entries: the shortcut folder read into BtnList.
#include "Main.h"
#include "core/Separator.h"

void TMainFrm::BuildButtons(const std::wstring&) {
    ClearButtons();
}

void TMainFrm::AddSeparator(int32_t Position) {
    TBtndata entry;
    entry.Target = core::kSeparatorMarker;
    entry.Order = Position;
    BtnList.push_back(entry);
}
