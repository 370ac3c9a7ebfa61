// The bar without buttons says how to get some; with buttons it says nothing.
#include <gtest/gtest.h>

#include "CatalogFixture.h"

namespace {

bool HintShown(TMainFrm& Form) {
    return IsWindowVisible(Form.EmptyBarHint->Handle()) && !Form.EmptyBarHint->Text().empty();
}

TEST_F(CatalogTest, TheEmptyBarShowsItsHintUntilItHasAButton) {
    StoreOrder({{L"1", L"<Разделитель>"}});
    StartPanel();  // no folder set: a separator alone
    form->Show();
    EXPECT_TRUE(HintShown(*form));
    const fw::TRectI r = form->EmptyBarHint->Bounds();
    EXPECT_GE(r.Left, 128) << "right of the title";
    EXPECT_LE(r.Left + r.Width, form->Panel1->Width());

    WriteShortcut(L"A.lnk", {.Target = WriteFile(L"a.exe")});
    form->PreviewButtons(folder);
    EXPECT_FALSE(HintShown(*form));

    form->PreviewButtons(In(L"no such folder"));
    EXPECT_TRUE(HintShown(*form));
}

}  // namespace
