// The settings dialog.
#include "dialogs/Params.h"

#include <windows.h>

#include <optional>

#include "dialogs/OrderListSeparators.h"
#include "world/OutsideWorld.h"
#include "core/OrderList.h"
#include "core/Separator.h"
#include "core/SettingsTable.h"
#include "framework/Dialogs.h"
#include "framework/SysUtils.h"
#include "res/resource.h"

// Null until it is assigned; the constructor does not set it.
TParamsFrm* ParamsFrm = nullptr;

namespace {

const wchar_t kBrowsePrompt[] = L"Укажите каталог размещения ярлыков";

// The rows added below "Автозапуск…" on the "Общие" page: the page, the dialog and the buttons
// below it grow by their height.
constexpr int kRowTop = 245, kRowPitch = 24, kGrowth = 4 * kRowPitch;

fw::TFormParams ParamsFormParams() {
    fw::TFormParams params;
    params.ClassName = L"TParamsFrm";
    params.Caption = L"Настройка";
    params.BorderStyle = fw::TFormBorderStyle::bsSingle;
    params.Position = fw::TPosition::poScreenCenter;
    // With four rows of 24 pixels kGrowth is 96, which makes the form 415 high. The page control
    // and the OK and Cancel buttons add the same amount, so a further row needs only the factor in
    // kGrowth changed.
    params.DesignBounds = {507, 208, 382, 319 + kGrowth};
    params.Scaled = false;
    // A shared icon belongs to the system and must not be destroyed by the program.
    params.Icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_GEAR), IMAGE_ICON, 32, 32, LR_SHARED));
    return params;
}

// The program's bitmap resource drawn into a glyph of its size.
void LoadGlyph(fw::TBitmap& Glyph, int Id) {
    // The size arguments of 0 load the bitmap at its own size, which is read back below.
    fw::UniqueBitmap bitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(Id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    // Without the resource the glyph is left as it was, and the button still works.
    if (!bitmap) return;
    BITMAP info{};
    GetObjectW(bitmap.get(), sizeof info, &info);
    // The glyph gets its size before anything is drawn, so that the whole bitmap fits on its
    // canvas.
    Glyph.SetSize(info.bmWidth, info.bmHeight);
    fw::UniqueMemoryDC source(CreateCompatibleDC(Glyph.Canvas()));
    // The order of these locals matters: they are destroyed in reverse, so the bitmap is out of
    // the memory DC before the DC and then the bitmap are freed. GDI does not delete a bitmap that
    // is still selected into a DC.
    const fw::SelectedObject selected(source.get(), bitmap.get());
    BitBlt(Glyph.Canvas(), 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
}

}  // namespace

// Builds the controls and ties their events to the methods below; the settings are not shown until
// FormCreate copies them in. From then on edits live in the controls, and OkBtnClick alone writes
// them back to data_.Settings, so a cancelled dialog leaves those settings as they were passed in.
// data_.Entries differs: a preview of another folder replaces it at once.
TParamsFrm::TParamsFrm(fw::TComponent* AOwner, TParamsData Data, TFolderPreview Preview)
    : fw::TForm(AOwner, ParamsFormParams()), data_(std::move(Data)), preview_(std::move(Preview)) {
    const auto on = fw::HandlersOf(this);
    using fw::TBitBtnKind, fw::TComboBoxStyle;

    OkBtn = new fw::TBitBtn(
        this,
        {.At = {this, {48, 288 + kGrowth, 89, 25}, 0}, .Kind = TBitBtnKind::bkOK, .OnClick = on(&TParamsFrm::OkBtnClick)});
    // Cancel has no click handler of its own, so nothing is copied from the controls.
    CancelBtn = new fw::TBitBtn(this, {.At = {this, {232, 288 + kGrowth, 89, 25}, 1}, .Kind = TBitBtnKind::bkCancel});
    // The page control comes before its two pages, and the pages before the controls placed on
    // them, as each is passed to the next as its parent.
    PageControl1 = new fw::TPageControl(this, {this, {8, 8, 361, 273 + kGrowth}, 2});
    CommonTs = new fw::TTabSheet(this, PageControl1, L"Общие");
    ButtonsTs = new fw::TTabSheet(this, PageControl1, L"Ярлыки");

    AnimatedCb = new fw::TCheckBox(
        this,
        {.At = {CommonTs, {8, 16, 233, 17}, 0}, .Caption = L"Анимация открытия/закрытия панели", .Checked = true});
    StaticText1 = new fw::TStaticText(this, {.At = {CommonTs, {26, 45, 105, 17}, 1}, .Caption = L"Скорость анимации"});
    // The position is the pause in milliseconds after each step of a slide, so a higher one is
    // slower. The range of 1 to 20 lies within what SlidePauseMs lets through, so a speed chosen
    // here is used unchanged.
    AnimateSpeedTb = new fw::TTrackBar(
        this, {.At = {CommonTs, {136, 40, 201, 33}, 2}, .Min = 1, .Max = 20, .Frequency = 1, .Position = 1});
    FlatBtnsCb =
        new fw::TCheckBox(this, {.At = {CommonTs, {8, 76, 129, 17}, 3}, .Caption = L"Плоские кнопки", .Checked = true});
    StaticText6 =
        new fw::TStaticText(this, {.At = {CommonTs, {8, 103, 129, 17}, 13}, .Caption = L"Выравнивание кнопок:"});
    // An item's index is the BtnAlign value itself, so the items must keep their order.
    // BtnAlignCbChange relies on the last two, 3 and 4, being the ones that take a distance.
    BtnAlignCb = new fw::TComboBox(
        this, {.At = {CommonTs, {144, 100, 118, 22}, 14},
               .Style = TComboBoxStyle::csOwnerDrawFixed,
               .ItemHeight = 16,
               .Items = {L"По левому краю", L"По центру", L"По правому краю", L"От левого края:", L"От правого края:"},
               .OnChange = on(&TParamsFrm::BtnAlignCbChange)});
    LeftBtnSe = new fw::TSpinEdit(
        this, {.At = {CommonTs, {271, 100, 66, 22}, 15}, .MinValue = 0, .MaxValue = 20000, .Enabled = false});
    // The four controls that follow start disabled; HintBtnCbClick switches them together with
    // this box.
    HintBtnCb = new fw::TCheckBox(this, {.At = {CommonTs, {8, 126, 185, 17}, 4},
                                         .Caption = L"Всплывающие подсказки",
                                         .OnClick = on(&TParamsFrm::HintBtnCbClick)});
    DescHintCb = new fw::TCheckBox(
        this,
        {.At = {CommonTs, {24, 147, 217, 17}, 5}, .Caption = L"Отображать описания в подсказках", .Enabled = false});
    StaticText3 = new fw::TStaticText(
        this,
        {.At = {CommonTs, {24, 169, 177, 17}, 7}, .Caption = L"Пауза перед выводом подсказки:", .Enabled = false});
    HintDelaySe = new fw::TSpinEdit(
        this, {.At = {CommonTs, {207, 167, 74, 22}, 6}, .MinValue = 0, .MaxValue = 20000, .Enabled = false});
    StaticText4 =
        new fw::TStaticText(this, {.At = {CommonTs, {288, 169, 25, 17}, 8}, .Caption = L"мс", .Enabled = false});
    AutoHideCb = new fw::TCheckBox(this, {.At = {CommonTs, {8, 197, 217, 17}, 9},
                                          .Caption = L"Автоматически прятать панель через",
                                          .OnClick = on(&TParamsFrm::AutoHideCbClick)});
    // The minimum of 250 is a limit of this dialog only: DelayMs accepts a stored value from 0 up.
    // The maximum is the same 20000 in both.
    AutoHideDelaySe = new fw::TSpinEdit(
        this, {.At = {CommonTs, {231, 195, 74, 22}, 10}, .MinValue = 250, .MaxValue = 20000, .Enabled = false});
    StaticText5 =
        new fw::TStaticText(this, {.At = {CommonTs, {312, 197, 25, 17}, 11}, .Caption = L"мс", .Enabled = false});
    AutoStartCb = new fw::TCheckBox(this, {.At = {CommonTs, {8, 221, 337, 17}, 12},
                                           .Caption = L"Автозапуск при загрузке Windows (для всех пользователей)"});
    AllMonitorsCb = new fw::TCheckBox(
        this, {.At = {CommonTs, {8, kRowTop, 337, 17}, 16}, .Caption = L"На всех мониторах", .Checked = true});
    // The added rows start at 245 and follow every 24 pixels: 245, 269, 293 and 317.
    NotOverFullScreenCb = new fw::TCheckBox(this, {.At = {CommonTs, {8, kRowTop + kRowPitch, 337, 17}, 17},
                                                   .Caption = L"Не показывать поверх полноэкранных программ",
                                                   .Checked = true});
    StaticText7 = new fw::TStaticText(
        this, {.At = {CommonTs, {8, kRowTop + 2 * kRowPitch, 193, 17}, 19}, .Caption = L"Задержка появления"});
    // Two pixels above its row, at 291 against 293, because the box is 22 high and the labels
    // beside it are 17.
    RevealDelaySe = new fw::TSpinEdit(
        this, {.At = {CommonTs, {207, kRowTop + 2 * kRowPitch - 2, 74, 22}, 18}, .MinValue = 0, .MaxValue = 20000});
    StaticText8 =
        new fw::TStaticText(this, {.At = {CommonTs, {288, kRowTop + 2 * kRowPitch, 25, 17}, 20}, .Caption = L"мс"});
    KeepUnderPointerCb = new fw::TCheckBox(this, {.At = {CommonTs, {8, kRowTop + 3 * kRowPitch, 337, 17}, 21},
                                                  .Caption = L"Не прятать, пока указатель на панели",
                                                  .Checked = true});

    StaticText2 =
        new fw::TStaticText(this, {.At = {ButtonsTs, {8, 8, 225, 17}, 0}, .Caption = L"Каталог размещения ярлыков:"});
    // A path typed by hand is previewed when the field is left, not at each character.
    CatalogEd = new fw::TEdit(this, {.At = {ButtonsTs, {8, 28, 305, 21}, 1}, .OnExit = on(&TParamsFrm::CatalogEdExit)});
    BrowseBtn = new fw::TSpeedButton(this, {.At = {ButtonsTs, {320, 28, 23, 22}}, .OnClick = on(&TParamsFrm::BrowseBtnClick)});
    LoadGlyph(BrowseBtn->Glyph(), IDB_FOLDER);
    BtnsSecLb = new fw::TListBox(this, {.At = {ButtonsTs, {8, 64, 249, 174}, 2}, .ItemHeight = 13});
    // The list must exist before its message handlers can be attached.
    AddSeparatorCommands(BtnsSecLb);
    // Up and Down are no tab stops, and their handlers give the focus back to the list, so the
    // keyboard stays with the line being moved.
    UpBtn = new fw::TBitBtn(this, {.At = {ButtonsTs, {268, 97, 75, 25}, 3},
                                   .Caption = L"Вверх",
                                   .TabStop = false,
                                   .OnClick = on(&TParamsFrm::UpBtnClick)});
    DownBtn = new fw::TBitBtn(this, {.At = {ButtonsTs, {268, 137, 75, 25}, 4},
                                     .Caption = L"Вниз",
                                     .TabStop = false,
                                     .OnClick = on(&TParamsFrm::DownBtnClick)});

    // Made here because FormCreate calls its Show and OkBtnClick its Value; it needs the page it
    // is placed on.
    HotKeyPart = std::make_unique<TParamsHotKey>(this, ButtonsTs);

    AppEvents = new fw::TApplicationEvents(this);
    AppEvents->OnIdle = [this](fw::TObject* s, bool& done) { AppEventsIdle(s, done); };

    // Set at the end, when the controls that FormCreate fills have all been made.
    OnCreate = on(&TParamsFrm::FormCreate);
    OnShow = on(&TParamsFrm::FormShow);
}

// Copies data_ into the controls, the mirror of OkBtnClick. A new setting needs a line in both:
// without one here the dialog shows the control's initial state, and OK would store that.
void TParamsFrm::FormCreate(fw::TObject*) {
    AnimatedCb->SetChecked(data_.Settings.Animated);
    FlatBtnsCb->SetChecked(data_.Settings.FlatBtns);
    HintBtnCb->SetChecked(data_.Settings.HintBtn);
    DescHintCb->SetChecked(data_.Settings.DescHint);
    AnimateSpeedTb->SetPosition(data_.Settings.AnimateSpeed);
    CatalogEd->SetText(data_.Settings.LnkDir);
    HintDelaySe->SetValue(data_.Settings.HintDelay);
    AutoHideCb->SetChecked(data_.Settings.AutoHide);
    AutoHideDelaySe->SetValue(data_.Settings.AutoHideDelay);
    AutoStartCb->SetChecked(data_.Settings.AutoStart);
    // A value that no load clamped (one stopped by a later value) shows as the load would clamp it.
    BtnAlignCb->SetItemIndex(core::ClampBtnAlign(data_.Settings.BtnAlign));
    LeftBtnSe->SetValue(data_.Settings.LeftBtn);
    AllMonitorsCb->SetChecked(data_.Settings.AllMonitors);
    NotOverFullScreenCb->SetChecked(data_.Settings.NotOverFullScreen);
    RevealDelaySe->SetValue(data_.Settings.RevealDelay);
    KeepUnderPointerCb->SetChecked(data_.Settings.KeepUnderPointer);
    // Setting the index from code raises no change event.
    BtnAlignCbChange(BtnAlignCb);
    // Uses the entries handed to the constructor; the folder is not previewed again when the
    // dialog opens.
    FillBtnsList();
    HotKeyPart->Show(data_.Settings.HotKey);
}

void TParamsFrm::FormShow(fw::TObject*) {
    BringWindowToTop(Handle());
}

void TParamsFrm::HintBtnCbClick(fw::TObject*) {
    const bool on = HintBtnCb->Checked();
    // The casts give the braced list one element type, since the controls are of different
    // classes.
    for (fw::TControl* dependant : {static_cast<fw::TControl*>(DescHintCb), static_cast<fw::TControl*>(StaticText3),
                                    static_cast<fw::TControl*>(HintDelaySe), static_cast<fw::TControl*>(StaticText4)})
        dependant->SetEnabled(on);
}

void TParamsFrm::AutoHideCbClick(fw::TObject*) {
    AutoHideDelaySe->SetEnabled(AutoHideCb->Checked());
    StaticText5->SetEnabled(AutoHideCb->Checked());
}

void TParamsFrm::BtnAlignCbChange(fw::TObject*) {
    // The distance counts only for alignments 3 and 4. For the others the box is disabled but
    // keeps its number, which OkBtnClick still stores.
    LeftBtnSe->SetEnabled(BtnAlignCb->ItemIndex() >= 3);
}

void TParamsFrm::FillBtnsList() {
    // The list is rebuilt from data_.Entries, so moves and separators made only in the list are
    // gone afterwards.
    BtnsSecLb->Items.Clear();
    for (const std::wstring& line : core::OrderLines(data_.Entries)) BtnsSecLb->Items.Add(line);
}

void TParamsFrm::BrowseBtnClick(fw::TObject*) {
    const std::optional<std::wstring> folder = World().SelectFolder(kBrowsePrompt);
    // No folder was chosen: the path, the entries and the list stay as they are.
    if (!folder) return;
    CatalogEd->SetText(*folder);
    // preview_ supplies the entries for the folder; they replace the old ones before the list is
    // drawn from them, since FillBtnsList reads nothing else.
    data_.Entries = preview_(*folder);
    FillBtnsList();
}

void TParamsFrm::CatalogEdExit(fw::TObject*) {
    data_.Entries = preview_(CatalogEd->Text());
    FillBtnsList();
}

void TParamsFrm::UpBtnClick(fw::TObject*) {
    const int index = BtnsSecLb->ItemIndex();
    // Covers both the first line, 0, and no selection, -1. The check stands here as well because
    // the button is only disabled at the next idle moment.
    if (index < 1) return;
    BtnsSecLb->Items.Move(index, index - 1);
    BtnsSecLb->SetFocus();
    // The selection follows the moved line, so repeated clicks carry the same line further up.
    BtnsSecLb->SetItemIndex(index - 1);
}

void TParamsFrm::DownBtnClick(fw::TObject*) {
    const int index = BtnsSecLb->ItemIndex();
    // In a list of five lines index 4 is the last and stays put; in an empty list the index is -1.
    if (index < 0 || index >= BtnsSecLb->Items.Count() - 1) return;
    BtnsSecLb->Items.Move(index, index + 1);
    BtnsSecLb->SetFocus();
    BtnsSecLb->SetItemIndex(index + 1);
}

// Runs whenever the program is idle, so the two buttons follow each change of the selection or of
// the number of lines, whether by mouse, keys, menu, a move or a new folder, without a handler for
// each. The conditions are the opposites of the early returns in UpBtnClick and DownBtnClick and
// must change with them.
void TParamsFrm::AppEventsIdle(fw::TObject*, bool&) {
    const int index = BtnsSecLb->ItemIndex();
    UpBtn->SetEnabled(index >= 1);
    DownBtn->SetEnabled(index >= 0 && index < BtnsSecLb->Items.Count() - 1);
}

// Takes the controls' state into data_: first the settings, then the order of the entries. Moves
// in the list touch only its lines until this point, so the entries get their new Order values
// here.
void TParamsFrm::OkBtnClick(fw::TObject*) {
    core::TPanelSettings& settings = data_.Settings;
    settings.Animated = AnimatedCb->Checked();
    settings.FlatBtns = FlatBtnsCb->Checked();
    settings.HintBtn = HintBtnCb->Checked();
    settings.DescHint = DescHintCb->Checked();
    settings.AnimateSpeed = AnimateSpeedTb->Position();
    settings.LnkDir = CatalogEd->Text();
    settings.HintDelay = HintDelaySe->Value();
    settings.AutoHide = AutoHideCb->Checked();
    settings.AutoHideDelay = AutoHideDelaySe->Value();
    settings.AutoStart = AutoStartCb->Checked();
    // FormCreate selected an item from 0 to 4, so the index is a valid placement.
    settings.BtnAlign = BtnAlignCb->ItemIndex();
    settings.LeftBtn = LeftBtnSe->Value();
    settings.HotKey = HotKeyPart->Value();
    settings.AllMonitors = AllMonitorsCb->Checked();
    settings.NotOverFullScreen = NotOverFullScreenCb->Checked();
    settings.RevealDelay = RevealDelaySe->Value();
    settings.KeepUnderPointer = KeepUnderPointerCb->Checked();

    // The order is the list's, line for line. The separators shown go, so that none keeps a
    // number that a moved line now has, and the list's take their places.
    std::vector<core::ListedEntry>& entries = data_.Entries;
    // This has to come before files is built: only shortcuts may be matched by file name, and the
    // indexes of files and entries must agree.
    std::erase_if(entries, [](const core::ListedEntry& entry) { return entry.Target == core::kSeparatorMarker; });
    std::vector<std::wstring> lines, files;
    for (int i = 0; i < BtnsSecLb->Items.Count(); ++i) lines.push_back(BtnsSecLb->Items.Strings(i));
    // files runs parallel to entries: files[i] is the name of entries[i].
    for (const core::ListedEntry& entry : entries) files.push_back(entry.FileName);
    const core::AppliedOrder applied = core::ApplyOrderLines(lines, files, [](const std::wstring& A, const std::wstring& B) {
        return fw::SameText(A, B);
    });
    // ShortcutOrders follows the order of files, so entries must not be sorted, shortened or added
    // to between building files and this loop.
    for (size_t i = 0; i < entries.size(); ++i) entries[i].Order = applied.ShortcutOrders[i];
    // Added only now, after the loop above, so that they do not shift the shortcuts' indexes. They
    // stand at the end of the vector whatever their place on the strip: for the lines A,
    // separator, B the vector holds A, B, separator, if A came before B in it, and the position
    // alone puts the separator between them.
    for (int32_t position : applied.SeparatorPositions) entries.push_back({core::kSeparatorMarker, L"", position});
}
