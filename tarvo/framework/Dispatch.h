// The boundary between event handlers and Windows: nothing escapes into a Windows callback.
#pragma once

namespace fw {

// Shows the error box for the exception being handled; the program goes on.
void HandleException() noexcept;

// Runs an event handler; an error that escapes it goes to the error box.
template <class F>
void SafeCall(F&& Handler) noexcept {
    try {
        Handler();
    } catch (...) {
        HandleException();
    }
}

}  // namespace fw
