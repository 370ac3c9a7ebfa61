// Application-wide events for a form: the activation of the application and its idle time.
#pragma once
#include <functional>

#include "framework/Classes.h"

namespace fw {

using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;

class TApplicationEvents : public TComponent {
public:
    explicit TApplicationEvents(TComponent* AOwner);
    ~TApplicationEvents() override;

    TNotifyEvent OnActivate;
    // Runs each time the message queue has run empty.
    TIdleEvent OnIdle;
};

}  // namespace fw
