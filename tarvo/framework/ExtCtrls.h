// An image control: a picture drawn with its transparency over the parent's face.
#pragma once
#include <optional>

#include "framework/Controls.h"
#include "framework/Picture.h"

namespace fw {

class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);
    TImage(TComponent* AOwner, const TPlacement& At);

    // The control takes the picture's size.
    void SetPicture(TPicture APicture);

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint(HDC DC, const RECT& Client) override;

private:
    std::optional<TPicture> picture_;
};

}  // namespace fw
