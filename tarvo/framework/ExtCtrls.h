// The framework's own drawn controls: the panel and the image.
#pragma once
#include <optional>

#include "framework/Controls.h"
#include "framework/Picture.h"

namespace fw {

enum class TBevelCut { bvNone, bvRaised };

struct TPanelArgs {
    TPlacement At;
    TBevelCut BevelOuter = TBevelCut::bvRaised;
    TAlign Align = TAlign::alNone;
};

// A face for other controls, with a raised edge or none.
class TPanel : public TWinControl {
public:
    TPanel(TComponent* AOwner, const TPanelArgs& Args);

    void SetBevelOuter(TBevelCut ABevel);
    TBevelCut BevelOuter() const { return bevelOuter_; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint(HDC DC, const RECT& Client) override;

private:
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
};

// A picture drawn with its transparency over the parent's face.
class TImage : public TWinControl {
public:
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
