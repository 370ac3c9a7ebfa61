/*
 * Two window controls that paint themselves: each names its own window class in CreateParams and
 * draws from stored state, which its setters change before they invalidate the window.
 */
#include "framework/ExtCtrls.h"

namespace fw {

// --- TPanel

TPanel::TPanel(TComponent* AOwner, const TPanelArgs& Args) : TWinControl(AOwner) {
    SetBevelOuter(Args.BevelOuter);
    Place(Args.At);
    SetAlign(Args.Align);
}

void TPanel::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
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

// --- TImage

TImage::TImage(TComponent* AOwner, const TPlacement& At) : TWinControl(AOwner) {
    Place(At);
}

void TImage::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.OwnClassName = L"TImage";
}

void TImage::SetPicture(TPicture APicture) {
    picture_.emplace(std::move(APicture));
    // The picture decides the size, so a width or height given at construction lasts only until
    // the first picture is set.
    SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
    Invalidate();
}

// The background is erased with the parent's face colour, so the transparent pixels show it.
void TImage::Paint(HDC DC, const RECT&) {
    // Until SetPicture has run there is nothing to draw.
    if (picture_) picture_->Draw(DC, 0, 0);
}

}  // namespace fw
