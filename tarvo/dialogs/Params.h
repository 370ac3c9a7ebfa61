// The settings dialog: every setting of the panel, the shortcut folder and the order of the
// panel's entries.
#pragma once
#include <memory>
#include <string>

#include "framework/AppEvents.h"
#include "framework/Buttons.h"
#include "framework/ComCtrls.h"
#include "framework/Forms.h"
#include "framework/SpeedButton.h"
#include "framework/StdCtrls.h"
#include "dialogs/ParamsData.h"
#include "dialogs/ParamsHotKey.h"

class TParamsFrm : public fw::TForm {
public:
    // Shows a copy of the settings and the entries; a folder chosen or typed is shown through
    // Preview.
    TParamsFrm(fw::TComponent* AOwner, TParamsData Data, TFolderPreview Preview);

    fw::TBitBtn* OkBtn;
    fw::TBitBtn* CancelBtn;
    fw::TPageControl* PageControl1;
    fw::TTabSheet* CommonTs;
    fw::TTabSheet* ButtonsTs;
    fw::TCheckBox* AnimatedCb;
    fw::TStaticText* StaticText1;
    fw::TTrackBar* AnimateSpeedTb;
    fw::TCheckBox* FlatBtnsCb;
    fw::TStaticText* StaticText2;
    fw::TEdit* CatalogEd;
    fw::TSpeedButton* BrowseBtn;
    fw::TCheckBox* HintBtnCb;
    fw::TCheckBox* DescHintCb;
    fw::TSpinEdit* HintDelaySe;
    fw::TStaticText* StaticText3;
    fw::TStaticText* StaticText4;
    fw::TCheckBox* AutoHideCb;
    fw::TSpinEdit* AutoHideDelaySe;
    fw::TStaticText* StaticText5;
    fw::TCheckBox* AutoStartCb;
    fw::TListBox* BtnsSecLb;
    fw::TBitBtn* UpBtn;
    fw::TBitBtn* DownBtn;
    fw::TApplicationEvents* AppEvents;
    fw::TStaticText* StaticText6;
    fw::TComboBox* BtnAlignCb;
    fw::TSpinEdit* LeftBtnSe;
    // Below "Автозапуск…": the monitors, full-screen programs, the reveal's delay and the
    // pointer on the bar.
    fw::TCheckBox* AllMonitorsCb;
    fw::TCheckBox* NotOverFullScreenCb;
    fw::TStaticText* StaticText7;
    fw::TSpinEdit* RevealDelaySe;
    fw::TStaticText* StaticText8;
    fw::TCheckBox* KeepUnderPointerCb;

    void FormShow(fw::TObject* Sender);
    void BrowseBtnClick(fw::TObject* Sender);
    void FormCreate(fw::TObject* Sender);
    void OkBtnClick(fw::TObject* Sender);
    void HintBtnCbClick(fw::TObject* Sender);
    void AutoHideCbClick(fw::TObject* Sender);
    void UpBtnClick(fw::TObject* Sender);
    void AppEventsIdle(fw::TObject* Sender, bool& Done);
    void DownBtnClick(fw::TObject* Sender);
    void BtnAlignCbChange(fw::TObject* Sender);
    void CatalogEdExit(fw::TObject* Sender);

    // The panel's hotkey, beside the shortcut folder and the order.
    std::unique_ptr<TParamsHotKey> HotKeyPart;

    // The edited copy, once OK has been pressed.
    const TParamsData& Result() const { return data_; }

private:
    void FillBtnsList();

    TParamsData data_;
    TFolderPreview preview_;
};

extern TParamsFrm* ParamsFrm;
