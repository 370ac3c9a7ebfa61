// The About dialog.
#include "dialogs/About.h"

#include <windows.h>

#include <vector>

#include "world/OutsideWorld.h"
#include "core/VersionText.h"
#include "res/resource.h"

// Null until it is assigned; the constructor does not set it.
TAboutFrm* AboutFrm = nullptr;
// The label and the link both take their text from here, so the address shown is the one opened.
const wchar_t kContactAddress[] = L"lumio@norvane.test";

namespace {

fw::TFormParams AboutFormParams() {
    fw::TFormParams params;
    params.ClassName = L"TAboutFrm";
    params.Caption = L"О программе...";
    params.BorderStyle = fw::TFormBorderStyle::bsDialog;
    params.Position = fw::TPosition::poScreenCenter;
    params.DesignBounds = {471, 252, 310, 163};
    params.Scaled = false;
    return params;
}

// The version label's text from the file's fixed version information; empty without one.
std::wstring FileVersionText(const std::wstring& File) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(File.c_str(), &handle);
    // A file without version information has size 0, and the label then stays empty.
    if (size == 0) return {};
    std::vector<BYTE> buffer(size);
    if (!GetFileVersionInfoW(File.c_str(), 0, size, buffer.data())) return {};
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    // The root block "\\" is the fixed version structure. The length is checked too, so that a
    // shorter block is not read as a whole structure.
    if (!VerQueryValueW(buffer.data(), L"\\", reinterpret_cast<void**>(&info), &length) || !info ||
        length < sizeof *info)
        return {};
    // info points into buffer, so the text has to be built before buffer goes out of scope. Halves
    // of 0x00010002 and 0x00030004 give "1.2.3. Build 4."
    return core::VersionText(info->dwFileVersionMS, info->dwFileVersionLS);
}

}  // namespace

// Lays out the controls with their fixed texts. The version label gets no text here: FormCreate
// fills it through OnCreate, which is set last, when VerSt exists.
TAboutFrm::TAboutFrm(fw::TComponent* AOwner) : fw::TForm(AOwner, AboutFormParams()) {
    using fw::TAlignment;
    BitBtn1 = new fw::TBitBtn(this, {.At = {this, {176, 128, 89, 25}, 0}, .Kind = fw::TBitBtnKind::bkOK});
    Image1 = new fw::TImage(this, {this, {13, 11, 123, 150}});
    StaticText1 = new fw::TStaticText(this, {.At = {this, {152, 14, 137, 27}, 1}, .Caption = L"Lumio Panel"});
    StaticText3 = new fw::TStaticText(this, {.At = {this, {152, 44, 49, 17}, 3}, .Caption = L"Версия:"});
    VerSt = new fw::TStaticText(this, {.At = {this, {206, 44, 81, 17}, 4}, .Alignment = TAlignment::taCenter});
    StaticText4 = new fw::TStaticText(this, {.At = {this, {152, 73, 137, 33}, 5},
                                             .Caption = L"Отзывы и пожелания направляйте по адресу:",
                                             .Alignment = TAlignment::taCenter});
    StaticText2 = new fw::TStaticText(this, {.At = {this, {172, 104, 100, 17}, 2}, .Caption = kContactAddress, .AutoSize = true});

    // A program file without the emblem (a test's) shows the dialog without it.
    try {
        // A null module name means the running executable, so the emblem comes from whichever
        // program shows the dialog. Only fw::Exception is caught; other errors leave the
        // constructor.
        Image1->SetPicture(fw::TPicture::FromResource(GetModuleHandleW(nullptr), IDR_EMBLEM));
    } catch (const fw::Exception&) {
    }
    // The font is changed in a local copy, starting from the label's own, and takes effect only
    // with SetFont.
    fw::TFont titleFont = StaticText1->Font();
    titleFont.Height = -21;
    titleFont.Style = {.Bold = true, .Italic = true};
    titleFont.Color = fw::clNavy;
    StaticText1->SetFont(titleFont);
    fw::TFont linkFont = StaticText2->Font();
    linkFont.Style.Underline = true;
    linkFont.Color = fw::clBlue;
    StaticText2->SetFont(linkFont);
    StaticText2->SetCursor(fw::TCursor::crHandPoint);
    // The label is plain static text: the underline, the colour and the hand cursor only make it
    // look like a link, and this handler makes it act as one.
    StaticText2->OnClick = [this](fw::TObject* s) { StaticText2Click(s); };

    OnCreate = [this](fw::TObject* s) { FormCreate(s); };
}

void TAboutFrm::FormCreate(fw::TObject*) {
    // Read from the program's file on disk through its path, not from a constant in the code, so
    // the label follows the version resource.
    VerSt->SetText(FileVersionText(World().ProgramPath()));
}

void TAboutFrm::StaticText2Click(fw::TObject*) {
    // The dialog's own window handle goes along with the link.
    World().OpenLink(Handle(), std::wstring(L"mailto:") + kContactAddress);
}
