// The settings dialog.
#include "Params.h"

#include <windows.h>

#include "Main.h"
#include "OrderListSeparators.h"
#include "core/OrderList.h"
#include "core/Separator.h"
#include "core/SettingsTable.h"
#include "framework/Dialogs.h"
#include "framework/SysUtils.h"
#include "res/resource.h"

TParamsFrm* ParamsFrm = nullptr;

namespace {

const wchar_t kBrowsePrompt[] = L"Укажите каталог размещения ярлыков";

fw::TFormParams ParamsFormParams() {
    fw::TFormParams params;
    params.ClassName = L"TParamsFrm";
    params.Caption = L"Настройка";
    params.BorderStyle = fw::TFormBorderStyle::bsSingle;
    params.Position = fw::TPosition::poScreenCenter;
    params.DesignBounds = {507, 208, 382, 319};
    params.Scaled = false;
    // A shared icon belongs to the system and must not be destroyed by whoever uses it.
    params.Icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_GEAR), IMAGE_ICON, 32, 32, LR_SHARED));
    return params;
}

// Puts a control on its parent at its design bounds; a tab order of -1 means none.
template <class T>
T* Place(T* Control, fw::TControl* Parent, int Left, int Top, int Width, int Height, int TabOrder = -1) {
    Control->SetBounds(Left, Top, Width, Height);
    Control->SetParent(Parent);
    if (TabOrder >= 0) Control->SetTabOrder(TabOrder);
    return Control;
}

fw::TStaticText* Label(fw::TComponent* Owner, fw::TControl* Parent, const wchar_t* Text, int Left, int Top,
                       int Width, int Height, int TabOrder) {
    auto* label = new fw::TStaticText(Owner);
    label->SetText(Text);
    return Place(label, Parent, Left, Top, Width, Height, TabOrder);
}

fw::TCheckBox* CheckBox(fw::TComponent* Owner, fw::TControl* Parent, const wchar_t* Text, int Left, int Top,
                        int Width, int Height, int TabOrder) {
    auto* box = new fw::TCheckBox(Owner);
    box->SetText(Text);
    return Place(box, Parent, Left, Top, Width, Height, TabOrder);
}

fw::TSpinEdit* SpinEdit(fw::TComponent* Owner, fw::TControl* Parent, int32_t Min, int32_t Max, int Left, int Top,
                        int Width, int Height, int TabOrder) {
    auto* spin = new fw::TSpinEdit(Owner);
    spin->SetMinValue(Min);
    spin->SetMaxValue(Max);
    spin->SetValue(Min);
    Place(spin, Parent, Left, Top, Width, Height, TabOrder);
    spin->SetEnabled(false);
    return spin;
}

// The program's bitmap resource drawn into a glyph of its size.
void LoadGlyph(fw::TBitmap& Glyph, int Id) {
    fw::UniqueBitmap bitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(Id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    // If the resource cannot be loaded, the glyph stays as it was and the button is still usable.
    if (!bitmap) return;
    BITMAP info{};
    GetObjectW(bitmap.get(), sizeof info, &info);
    // The glyph takes the bitmap's own size first, so the copy below fills it exactly, without
    // scaling.
    Glyph.SetSize(info.bmWidth, info.bmHeight);
    fw::UniqueMemoryDC source(CreateCompatibleDC(Glyph.Canvas()));
    HGDIOBJ previous = SelectObject(source.get(), bitmap.get());
    BitBlt(Glyph.Canvas(), 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
    // The bitmap has to leave the memory DC before it is freed: GDI does not delete a bitmap that
    // is still selected.
    SelectObject(source.get(), previous);
}

}  // namespace

TParamsFrm::TParamsFrm(fw::TComponent* AOwner) : fw::TForm(AOwner, ParamsFormParams()) {
    OkBtn = Place(new fw::TBitBtn(this), this, 48, 288, 89, 25, 0);
    OkBtn->SetKind(fw::TBitBtnKind::bkOK);
    OkBtn->OnClick = [this](fw::TObject* s) { OkBtnClick(s); };
    CancelBtn = Place(new fw::TBitBtn(this), this, 232, 288, 89, 25, 1);
    CancelBtn->SetKind(fw::TBitBtnKind::bkCancel);

    PageControl1 = Place(new fw::TPageControl(this), this, 8, 8, 361, 273, 2);
    CommonTs = new fw::TTabSheet(this);
    CommonTs->SetText(L"Общие");
    CommonTs->SetParent(PageControl1);
    ButtonsTs = new fw::TTabSheet(this);
    ButtonsTs->SetText(L"Ярлыки");
    ButtonsTs->SetParent(PageControl1);

    AnimatedCb = CheckBox(this, CommonTs, L"Анимация открытия/закрытия панели", 8, 16, 233, 17, 0);
    AnimatedCb->SetChecked(true);
    StaticText1 = Label(this, CommonTs, L"Скорость анимации", 26, 45, 105, 17, 1);
    AnimateSpeedTb = new fw::TTrackBar(this);
    AnimateSpeedTb->SetMin(1);
    AnimateSpeedTb->SetMax(20);
    AnimateSpeedTb->SetFrequency(1);
    Place(AnimateSpeedTb, CommonTs, 136, 40, 201, 33, 2);
    AnimateSpeedTb->SetPosition(1);
    FlatBtnsCb = CheckBox(this, CommonTs, L"Плоские кнопки", 8, 76, 129, 17, 3);
    FlatBtnsCb->SetChecked(true);
    StaticText6 = Label(this, CommonTs, L"Выравнивание кнопок:", 8, 103, 129, 17, 13);
    BtnAlignCb = new fw::TComboBox(this);
    BtnAlignCb->SetStyle(fw::TComboBoxStyle::csOwnerDrawFixed);
    BtnAlignCb->SetItemHeight(16);
    Place(BtnAlignCb, CommonTs, 144, 100, 118, 22, 14);
    for (const wchar_t* item : {L"По левому краю", L"По центру", L"По правому краю", L"От левого края:",
                                L"От правого края:"})
        BtnAlignCb->Items.Add(item);
    BtnAlignCb->OnChange = [this](fw::TObject* s) { BtnAlignCbChange(s); };
    LeftBtnSe = SpinEdit(this, CommonTs, 0, 20000, 271, 100, 66, 22, 15);
    HintBtnCb = CheckBox(this, CommonTs, L"Всплывающие подсказки", 8, 126, 185, 17, 4);
    HintBtnCb->OnClick = [this](fw::TObject* s) { HintBtnCbClick(s); };
    DescHintCb = CheckBox(this, CommonTs, L"Отображать описания в подсказках", 24, 147, 217, 17, 5);
    DescHintCb->SetEnabled(false);
    StaticText3 = Label(this, CommonTs, L"Пауза перед выводом подсказки:", 24, 169, 177, 17, 7);
    StaticText3->SetEnabled(false);
    HintDelaySe = SpinEdit(this, CommonTs, 0, 20000, 207, 167, 74, 22, 6);
    StaticText4 = Label(this, CommonTs, L"мс", 288, 169, 25, 17, 8);
    StaticText4->SetEnabled(false);
    AutoHideCb = CheckBox(this, CommonTs, L"Автоматически прятать панель через", 8, 197, 217, 17, 9);
    AutoHideCb->OnClick = [this](fw::TObject* s) { AutoHideCbClick(s); };
    AutoHideDelaySe = SpinEdit(this, CommonTs, 250, 20000, 231, 195, 74, 22, 10);
    StaticText5 = Label(this, CommonTs, L"мс", 312, 197, 25, 17, 11);
    StaticText5->SetEnabled(false);
    AutoStartCb =
        CheckBox(this, CommonTs, L"Автозапуск при загрузке Windows (для всех пользователей)", 8, 221, 337, 17, 12);

    StaticText2 = Label(this, ButtonsTs, L"Каталог размещения ярлыков:", 8, 8, 225, 17, 0);
    CatalogEd = Place(new fw::TEdit(this), ButtonsTs, 8, 28, 305, 21, 1);
    CatalogEd->OnExit = [this](fw::TObject* s) { CatalogEdExit(s); };
    BrowseBtn = new fw::TSpeedButton(this);
    LoadGlyph(BrowseBtn->Glyph(), IDB_FOLDER);
    Place(BrowseBtn, ButtonsTs, 320, 28, 23, 22);
    BrowseBtn->OnClick = [this](fw::TObject* s) { BrowseBtnClick(s); };
    BtnsSecLb = new fw::TListBox(this);
    BtnsSecLb->SetItemHeight(13);
    Place(BtnsSecLb, ButtonsTs, 8, 64, 249, 174, 2);
    AddSeparatorCommands(BtnsSecLb);
    UpBtn = Place(new fw::TBitBtn(this), ButtonsTs, 268, 97, 75, 25, 3);
    UpBtn->SetText(L"Вверх");
    UpBtn->SetTabStop(false);
    UpBtn->OnClick = [this](fw::TObject* s) { UpBtnClick(s); };
    DownBtn = Place(new fw::TBitBtn(this), ButtonsTs, 268, 137, 75, 25, 4);
    DownBtn->SetText(L"Вниз");
    DownBtn->SetTabStop(false);
    DownBtn->OnClick = [this](fw::TObject* s) { DownBtnClick(s); };

    HotKeyPart = std::make_unique<TParamsHotKey>(this, ButtonsTs);

    AppEvents = new fw::TApplicationEvents(this);
    AppEvents->OnIdle = [this](fw::TObject* s, bool& done) { AppEventsIdle(s, done); };

    SelectFolder = [] { return fw::SelectDirectory(kBrowsePrompt); };
    OnCreate = [this](fw::TObject* s) { FormCreate(s); };
    OnShow = [this](fw::TObject* s) { FormShow(s); };
}

// Copies the panel's settings into the controls; OkBtnClick copies them back. A new setting needs
// a line in both, or it is either shown wrongly or lost on confirming. MainFrm must already be
// set.
void TParamsFrm::FormCreate(fw::TObject*) {
    AnimatedCb->SetChecked(MainFrm->Animated);
    FlatBtnsCb->SetChecked(MainFrm->FlatBtns);
    HintBtnCb->SetChecked(MainFrm->HintBtn);
    DescHintCb->SetChecked(MainFrm->DescHint);
    AnimateSpeedTb->SetPosition(MainFrm->AnimateSpeed);
    CatalogEd->SetText(MainFrm->LnkDir);
    HintDelaySe->SetValue(MainFrm->HintDelay);
    AutoHideCb->SetChecked(MainFrm->AutoHide);
    AutoHideDelaySe->SetValue(MainFrm->AutoHideDelay);
    AutoStartCb->SetChecked(MainFrm->AutoStart);
    // A value that no load clamped (one stopped by a later value) shows as the load would clamp it.
    BtnAlignCb->SetItemIndex(core::ClampBtnAlign(MainFrm->BtnAlign));
    // The distance is filled in whatever the alignment, so it is kept and written back even while
    // its field is disabled.
    LeftBtnSe->SetValue(MainFrm->LeftBtn);
    // Setting the index from code raises no change event.
    BtnAlignCbChange(BtnAlignCb);
    // The lines come from the panel's last build, not from reading the folder again.
    FillBtnsList();
    HotKeyPart->Show(MainFrm->HotKey);
}

void TParamsFrm::FormShow(fw::TObject*) {
    BringWindowToTop(Handle());
}

void TParamsFrm::HintBtnCbClick(fw::TObject*) {
    const bool on = HintBtnCb->Checked();
    // The casts give the braced list a single element type; with the different control classes
    // left as they are, the loop would not compile.
    for (fw::TControl* dependant : {static_cast<fw::TControl*>(DescHintCb), static_cast<fw::TControl*>(StaticText3),
                                    static_cast<fw::TControl*>(HintDelaySe), static_cast<fw::TControl*>(StaticText4)})
        dependant->SetEnabled(on);
}

void TParamsFrm::AutoHideCbClick(fw::TObject*) {
    AutoHideDelaySe->SetEnabled(AutoHideCb->Checked());
    StaticText5->SetEnabled(AutoHideCb->Checked());
}

void TParamsFrm::BtnAlignCbChange(fw::TObject*) {
    // Only the last two alignments, indexes 3 and 4, are measured from an edge and use the
    // distance; 0 to 2 leave the field disabled, and so does -1, no choice.
    LeftBtnSe->SetEnabled(BtnAlignCb->ItemIndex() >= 3);
}

// Replaces every line with what BtnList now holds. Moves and separators that were made in the list
// but not confirmed do not survive a refill.
void TParamsFrm::FillBtnsList() {
    std::vector<core::ListedEntry> entries;
    entries.reserve(MainFrm->BtnList.size());
    // The entries are passed with their order numbers, and core::OrderLines turns them into lines;
    // the sequence of BtnList itself need not be the one shown.
    for (const TBtndata& entry : MainFrm->BtnList) entries.push_back({entry.Target, entry.FileName, entry.Order});
    BtnsSecLb->Items.Clear();
    for (const std::wstring& line : core::OrderLines(entries)) BtnsSecLb->Items.Add(line);
}

void TParamsFrm::BrowseBtnClick(fw::TObject*) {
    const std::optional<std::wstring> folder = SelectFolder();
    if (!folder) return;
    CatalogEd->SetText(*folder);
    MainFrm->BuildButtons(*folder);
    FillBtnsList();
}

void TParamsFrm::CatalogEdExit(fw::TObject*) {
    // Runs each time the field loses the focus, whether or not its text was changed.
    MainFrm->BuildButtons(CatalogEd->Text());
    FillBtnsList();
}

void TParamsFrm::UpBtnClick(fw::TObject*) {
    const int index = BtnsSecLb->ItemIndex();
    // Covers both no selection (-1) and the first line (0), which has nothing above it.
    if (index < 1) return;
    BtnsSecLb->Items.Move(index, index - 1);
    // The click may have moved the focus to the button; giving it back lets the arrow, Insert and
    // Delete keys go on working in the list.
    BtnsSecLb->SetFocus();
    // The selection follows the moved line, so repeated clicks carry the same line further: from 3
    // to 2, then to 1.
    BtnsSecLb->SetItemIndex(index - 1);
}

void TParamsFrm::DownBtnClick(fw::TObject*) {
    const int index = BtnsSecLb->ItemIndex();
    if (index < 0 || index >= BtnsSecLb->Items.Count() - 1) return;
    BtnsSecLb->Items.Move(index, index + 1);
    BtnsSecLb->SetFocus();
    BtnsSecLb->SetItemIndex(index + 1);
}

// Brings the two buttons in line with the selection whenever the program is idle, so no code that
// moves, inserts or refills lines has to do it. The click handlers still test the index
// themselves, as the state here may lag behind the last change.
void TParamsFrm::AppEventsIdle(fw::TObject*, bool&) {
    const int index = BtnsSecLb->ItemIndex();
    UpBtn->SetEnabled(index >= 1);
    DownBtn->SetEnabled(index >= 0 && index < BtnsSecLb->Items.Count() - 1);
}

// Hands the dialog's values and the order of the lines to the panel in memory. Nothing is stored
// here: N1Click saves and rebuilds once ShowModal has returned mrOk, so all the fields must be set
// before this handler ends.
void TParamsFrm::OkBtnClick(fw::TObject*) {
    TMainFrm& panel = *MainFrm;
    panel.Animated = AnimatedCb->Checked();
    panel.FlatBtns = FlatBtnsCb->Checked();
    panel.HintBtn = HintBtnCb->Checked();
    panel.DescHint = DescHintCb->Checked();
    panel.AnimateSpeed = AnimateSpeedTb->Position();
    // Set only on confirming; until then the folder being tried out is passed to BuildButtons as
    // an argument.
    panel.LnkDir = CatalogEd->Text();
    panel.HintDelay = HintDelaySe->Value();
    panel.AutoHide = AutoHideCb->Checked();
    panel.AutoHideDelay = AutoHideDelaySe->Value();
    panel.AutoStart = AutoStartCb->Checked();
    panel.BtnAlign = BtnAlignCb->ItemIndex();
    panel.LeftBtn = LeftBtnSe->Value();
    panel.HotKey = HotKeyPart->Value();

    // The order is the list's, line for line. The separators of the last build go, so that none
    // keeps a number that a moved line now has; they come after the shortcuts in the list and
    // have no button, so no button's tag changes.
    std::erase_if(panel.BtnList, [](const TBtndata& entry) { return entry.Target == core::kSeparatorMarker; });
    // The lines are the wanted sequence, separators included; the files are the shortcuts in
    // BtnList order. Collecting the files only after the separators are gone makes index i mean
    // the same entry in both files and BtnList.
    std::vector<std::wstring> lines, files;
    for (int i = 0; i < BtnsSecLb->Items.Count(); ++i) lines.push_back(BtnsSecLb->Items.Strings(i));
    for (const TBtndata& entry : panel.BtnList) files.push_back(entry.FileName);
    const core::AppliedOrder applied = core::ApplyOrderLines(lines, files, [](const std::wstring& A, const std::wstring& B) {
        return fw::SameText(A, B);
    });
    // ShortcutOrders runs parallel to files, so BtnList must not gain, lose or reorder entries
    // between the collecting above and this loop.
    for (size_t i = 0; i < panel.BtnList.size(); ++i) panel.BtnList[i].Order = applied.ShortcutOrders[i];
    // Separators are added last, when every shortcut has its new number; adding them earlier could
    // upset the matching of indexes in the loop above.
    for (int32_t position : applied.SeparatorPositions) panel.AddSeparator(position);
}
