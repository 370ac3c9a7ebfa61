// The line of grey text that the bar shows while it has no buttons: how to get some.
#include <algorithm>

#include "panel/Main.h"

namespace {

const wchar_t kEmptyBarHint[] =
    L"Кнопок пока нет: укажите каталог ярлыков в «Настройка» (правый щелчок здесь) или перетащите ярлыки сюда";

}  // namespace

void TMainFrm::MakeEmptyBarHint() {
    EmptyBarHint = new fw::TStaticText(
        this, {.At = {.Parent = Panel1, .Bounds = {128, 8, 500, 15}, .Visible = false}, .Caption = kEmptyBarHint});
    fw::TFont font;
    font.Color = GetSysColor(COLOR_GRAYTEXT);
    EmptyBarHint->SetFont(font);
}

void TMainFrm::ShowEmptyBarHintIfNoButtons() {
    const bool empty = !BtnsPanel->HasButtons();
    if (empty) {
        const int right = Panel1->Width() - BtnsPanel->Metrics().RightMargin;
        EmptyBarHint->SetWidth(std::max(right - EmptyBarHint->Left(), 0));
        // Above the empty strip, which lies over the same place.
        SetWindowPos(EmptyBarHint->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    EmptyBarHint->SetVisible(empty);
}
