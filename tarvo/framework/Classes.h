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

// Makes notify events of an object's methods: on = HandlersOf(this), then
// OnClick = on(&TForm1::Button1Click).
template <class T>
auto HandlersOf(T* Object) {
    return [Object](void (T::*Method)(TObject*)) -> TNotifyEvent {
        return [Object, Method](TObject* Sender) { (Object->*Method)(Sender); };
    };
}

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

struct TShiftState {
    bool Shift = false, Ctrl = false, Alt = false;
    bool Left = false, Right = false, Middle = false;
};

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

struct TMessage {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
    LRESULT Result;
};

enum class TCloseAction { caNone, caHide, caFree };

enum class TOperation { opRemove };

// A component is freed by its owner; freeing it first takes it out of the owner's list.
// Components that asked for it (FreeNotification) are told when it goes.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int Index) const { return components_.at(static_cast<size_t>(Index)); }

    // AComponent's Notification runs when this component is freed. Each call is undone by one
    // RemoveFreeNotification, so two reasons to watch the same component stay apart.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    intptr_t Tag = 0;

protected:
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    // Watches AComponent in place of Previous (either may be null), so that Notification can
    // forget the one a field points at when it goes.
    void Rewatch(TComponent* Previous, TComponent* AComponent);

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;  // told when this one goes
    std::vector<TComponent*> watched_;       // those whose going this one is told of
};

}  // namespace fw
