#include "framework/StdCtrls.h"

namespace fw {

TPanel::TPanel(TComponent* AOwner) : TControl(AOwner) {}

void TPanel::CreateParams(TCreateParams& Params) {
    TControl::CreateParams(Params);
    Params.OwnClassName = L"TPanel";
    Params.Style |= WS_CLIPCHILDREN;
}

void TPanel::SetBevelOuter(TBevelCut ABevel) {
    bevelOuter_ = ABevel;
    Invalidate();
}

void TPanel::Paint(HDC DC, const RECT& Client) {
    RECT r = Client;
    if (bevelOuter_ == TBevelCut::bvRaised)
        DrawEdge(DC, &r, BDR_RAISEDINNER, BF_RECT);
}

TStaticText::TStaticText(TComponent* AOwner) : TControl(AOwner) {}

void TStaticText::CreateParams(TCreateParams& Params) {
    TControl::CreateParams(Params);
    Params.ClassName = L"STATIC";
    Params.Style |= SS_LEFT | SS_NOTIFY | SS_NOPREFIX;
}

}  // namespace fw
