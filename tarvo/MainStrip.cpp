// The strip of buttons on the bar.
#include "Main.h"

void TMainFrm::ClearButtons() {
    for (int i = BtnsPanel->ComponentCount() - 1; i >= 0; --i)
        if (BtnsPanel->Components(i)->Tag > 0) delete BtnsPanel->Components(i);
    for (const TBtndata& entry : BtnList)
        if (entry.Icon) DestroyIcon(entry.Icon);
    BtnList.clear();
}
