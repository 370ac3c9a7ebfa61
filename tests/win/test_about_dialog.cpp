// The About dialog: its version label from a file's version resource, the contact link, how
// it closes.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/About.h"
#include "FormFixture.h"
#include "world/OutsideWorld.h"

namespace {

// Drives the real About form inside the test process and judges it by its label text, its modal
// result and the link calls that reach a replaced outside world. NewAbout makes each form and
// keeps it in the global AboutFrm, from which TearDown deletes it. The modal cases prepare a
// Stepper before ShowModal, since that call returns only after a step run from its own message
// loop has closed the form.
std::wstring BesideThisProgram(const wchar_t* name) {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + name;
}

class AboutTest : public FormTest {
protected:
    TAboutFrm* NewAbout() {
        AboutFrm = new TAboutFrm(&app);
        return AboutFrm;
    }
    // Runs while app and links still live, and also after an ASSERT has left a case early. A case
    // that deletes its form itself must null the global, or the form would be deleted twice here.
    void TearDown() override {
        delete AboutFrm;
        AboutFrm = nullptr;
    }

    struct Opened {
        HWND Owner;
        std::wstring Link;
    };
    std::vector<Opened> opened;
    // Declared after opened, so it is destroyed first and its callback never finds a dead vector.
    TWorldOverride links{TOutsideWorld{
        .OpenLink = [this](HWND owner, const std::wstring& link) { opened.push_back({owner, link}); }}};
};

TEST_F(AboutTest, ShowsTheVersionOfTheProgramFileAndNothingForAFileWithoutOne) {
    const struct {
        std::wstring file;
        const wchar_t* label;
    } cases[] = {
        {BesideThisProgram(L"tarvo.exe"), L"1.0.0. Build 3."},
        {BesideThisProgram(L"probe.exe"), L""},  // built without a version resource
        {BesideThisProgram(L"no-such-file.exe"), L""},
    };
    for (const auto& c : cases) {
        // Set before the form is made and ended after the form is deleted, so each case sees only
        // its own path.
        TWorldOverride program(TOutsideWorld{.ProgramPath = [&] { return c.file; }});
        TAboutFrm* about = NewAbout();
        about->AfterConstruction();
        EXPECT_EQ(about->VerSt->Text(), c.label);
        delete about;
        AboutFrm = nullptr;
    }
}

TEST_F(AboutTest, TheAddressOpensAMailMessageAndTheDialogStaysOpen) {
    TAboutFrm* about = NewAbout();
    EXPECT_EQ(about->StaticText2->Text(), kContactAddress);
    bool stillOpen = false;
    // A click through the label's message queue: real input here would leave the next test's
    // process without the foreground under Wine.
    const auto click = [&] {
        HWND label = about->StaticText2->Handle();
        // The point is in the label's client coordinates. The button state is MK_LBUTTON with the
        // press and 0 with the release.
        PostMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        PostMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    };
    // stillOpen is read from inside the loop, after the link has arrived and before Enter is
    // posted. If no link came, the second step would go on returning false, and after four seconds
    // the Stepper would end the form with kStuck, which fails the mrOk check.
    Stepper steps({Do(click),
                   Until([&] { return !opened.empty(); }), Do([&] { stillOpen = about->Modal(); }),
                   Do([&] { PostKey(about->BitBtn1->Handle(), VK_RETURN); })},
                  about);
    EXPECT_EQ(about->ShowModal(), fw::mrOk);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Link, std::wstring(L"mailto:") + kContactAddress);
    EXPECT_EQ(opened[0].Owner, about->Handle());
    EXPECT_TRUE(stillOpen);
}

TEST_F(AboutTest, ClosesWithEnterAndWithTheCloseBox) {
    const struct {
        const char* how;
        std::function<void(TAboutFrm*)> close;
        fw::TModalResult result;
    } cases[] = {
        {"Enter", [](TAboutFrm* a) { PostKey(a->BitBtn1->Handle(), VK_RETURN); }, fw::mrOk},
        {"close box", [](TAboutFrm* a) { PostMessageW(a->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, fw::mrCancel},
    };
    for (const auto& c : cases) {
        TAboutFrm* about = NewAbout();
        Stepper steps({Do([&] { c.close(about); })}, about);
        EXPECT_EQ(about->ShowModal(), c.result) << c.how;
        delete about;
        AboutFrm = nullptr;
    }
}

}  // namespace
