// Objects, components and the event and message types that the forms are made of.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace fw {

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

struct TMessage {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
    LRESULT Result;
};

enum class TCloseAction { caNone, caHide, caFree };

// A component is freed by its owner; freeing it first takes it out of the owner's list.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int Index) const { return components_.at(static_cast<size_t>(Index)); }

    intptr_t Tag = 0;

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
};

}  // namespace fw
