/*
 * Puts the component on Application's event list when it is built and takes it off when it is
 * destroyed.
 */
#include "framework/AppEvents.h"

#include "framework/Application.h"

namespace fw {

TApplicationEvents::TApplicationEvents(TComponent* AOwner) : TComponent(AOwner) {
    Application->AddEvents(this);
}

TApplicationEvents::~TApplicationEvents() {
    if (Application) Application->RemoveEvents(this);
}

}  // namespace fw
