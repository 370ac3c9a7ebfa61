// Launching shortcuts and their Properties from the bar's menu.
#include "Main.h"
#include "framework/SpeedButton.h"

void TMainFrm::BtnMouseDown(fw::TObject*, fw::TMouseButton, fw::TShiftState, int, int) {
    BtnPressed = true;
}

void TMainFrm::BtnMouseUp(fw::TObject*, fw::TMouseButton, fw::TShiftState, int, int) {
    BtnPressed = false;
}

void TMainFrm::PopupMenuPopup(fw::TObject*) {
    Propmi->Visible = dynamic_cast<fw::TSpeedButton*>(PopupMenu->PopupComponent()) != nullptr;
}

void TMainFrm::PropmiClick(fw::TObject*) {}
