// Launching shortcuts and their Properties from the bar's menu.
#include "Main.h"

void TMainFrm::PopupMenuPopup(fw::TObject*) {
    // Only a panel button (tag: entry index + 1) has a shortcut whose Properties can be shown.
    Propmi->Visible = PopupMenu->PopupComponent() && PopupMenu->PopupComponent()->Tag > 0;
}

void TMainFrm::PropmiClick(fw::TObject*) {}
