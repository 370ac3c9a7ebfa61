// The About dialog: the program's name, emblem and version, and the contact address.
#pragma once

#include "framework/Buttons.h"
#include "framework/ExtCtrls.h"
#include "framework/Forms.h"
#include "framework/StdCtrls.h"

class TAboutFrm : public fw::TForm {
public:
    explicit TAboutFrm(fw::TComponent* AOwner);

    fw::TBitBtn* BitBtn1;
    fw::TImage* Image1;
    fw::TStaticText* StaticText1;
    fw::TStaticText* StaticText2;
    fw::TStaticText* StaticText3;
    fw::TStaticText* VerSt;
    fw::TStaticText* StaticText4;

    void FormCreate(fw::TObject* Sender);
    void StaticText2Click(fw::TObject* Sender);
};

extern TAboutFrm* AboutFrm;

// The address that the dialog shows and opens as a "mailto:" link.
extern const wchar_t kContactAddress[];
