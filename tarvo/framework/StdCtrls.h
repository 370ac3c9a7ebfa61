// Panels and static texts.
#pragma once
#include "framework/Controls.h"

namespace fw {

enum class TBevelCut { bvNone, bvRaised };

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

class TStaticText : public TControl {
public:
    explicit TStaticText(TComponent* AOwner);

protected:
    void CreateParams(TCreateParams& Params) override;
};

}  // namespace fw
