// Panels and static texts.
#pragma once
#include "framework/Controls.h"

namespace fw {

enum class TBevelCut { bvNone, bvRaised, bvLowered };

class TPanel : public TControl {
public:
    explicit TPanel(TComponent* AOwner);

    void SetBevelOuter(TBevelCut ABevel);
    TBevelCut BevelOuter() const { return bevelOuter_; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint(HDC DC, const RECT& Client) override;

private:
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
};

enum class TAlignment { taLeftJustify, taCenter, taRightJustify };

class TStaticText : public TControl {
public:
    TStaticText(TComponent* AOwner, TAlignment AAlignment = TAlignment::taLeftJustify);

protected:
    void CreateParams(TCreateParams& Params) override;

private:
    TAlignment alignment_;
};

}  // namespace fw
