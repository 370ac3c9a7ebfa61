// Application-wide events for a form: activation of the application, an empty message queue.
#pragma once
#include "framework/Classes.h"

namespace fw {

class TApplicationEvents : public TComponent {
public:
    explicit TApplicationEvents(TComponent* AOwner);
    ~TApplicationEvents() override;

    TNotifyEvent OnActivate;
    std::function<void(TObject* Sender, bool& Done)> OnIdle;
};

}  // namespace fw
