// Settings of the panel window and their registry store.
#include "Main.h"

void TMainFrm::ResetSettings() {}
void TMainFrm::LoadSettings() {}
void TMainFrm::SaveSettings() {}
