#include "framework/ExtCtrls.h"

namespace fw {

TImage::TImage(TComponent* AOwner) : TControl(AOwner) {}

TImage::TImage(TComponent* AOwner, const TPlacement& At) : TImage(AOwner) {
    Place(At);
}

void TImage::CreateParams(TCreateParams& Params) {
    TControl::CreateParams(Params);
    Params.OwnClassName = L"TImage";
}

void TImage::SetPicture(TPicture APicture) {
    picture_.emplace(std::move(APicture));
    SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
    Invalidate();
}

// The background is erased with the parent's face colour, so the transparent pixels show it.
void TImage::Paint(HDC DC, const RECT&) {
    if (picture_) picture_->Draw(DC, 0, 0);
}

}  // namespace fw
