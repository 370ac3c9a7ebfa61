// Application-wide events for a form: the activation of the application.
#pragma once
#include "framework/Classes.h"

namespace fw {

class TApplicationEvents : public TComponent {
public:
    explicit TApplicationEvents(TComponent* AOwner);
    ~TApplicationEvents() override;

    TNotifyEvent OnActivate;
};

}  // namespace fw
