/*
 * Keeps the ownership lists and the watch lists of components consistent while components are
 * freed. A watch is entered twice, in the watched component's freeNotifies_ and in the watcher's
 * watched_, so whichever of the two goes first can take itself out of the other's list.
 */
#include "framework/Classes.h"

#include <algorithm>

namespace fw {

namespace {

void EraseAll(std::vector<TComponent*>& list, TComponent* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

void EraseOne(std::vector<TComponent*>& list, TComponent* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    for (TComponent* watchedOne : watched_) EraseAll(watchedOne->freeNotifies_, this);
    watched_.clear();
    while (!freeNotifies_.empty()) {
        TComponent* watcher = freeNotifies_.back();
        // All entries of the watcher go before it is told, so one that registered twice hears
        // once, and a RemoveFreeNotification call from its Notification finds nothing left to
        // undo.
        EraseAll(freeNotifies_, watcher);
        EraseAll(watcher->watched_, this);
        watcher->Notification(this, TOperation::opRemove);
    }
    while (!components_.empty()) delete components_.back();
    if (owner_) EraseAll(owner_->components_, this);
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    freeNotifies_.push_back(AComponent);
    AComponent->watched_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    EraseOne(freeNotifies_, AComponent);
    EraseOne(AComponent->watched_, this);
}

void TComponent::Rewatch(TComponent* Previous, TComponent* AComponent) {
    if (Previous) Previous->RemoveFreeNotification(this);
    if (AComponent) AComponent->FreeNotification(this);
}

void TComponent::Notification(TComponent*, TOperation) {}

}  // namespace fw
