/*
 * Turns one key press into an action and keeps no state: the caller passes the focus in and takes
 * the new one from the result.
 */
#include "core/StripKeys.h"

#include <algorithm>

namespace core {

std::optional<TStripAction> StripKeyAction(uint32_t VirtualKey, bool Shift, int Focus, int Count) {
    const int last = Count - 1;
    // When Count is 0, last is -1, so focus and all the targets below come out as -1, no button.
    const int focus = std::min(Focus, last);
    const auto to = [](int Target) { return TStripAction{TStripCommand::Focus, Target}; };
    const auto onFocused = [&](TStripCommand Command) -> std::optional<TStripAction> {
        if (focus < 0) return std::nullopt;
        return TStripAction{Command, focus};
    };
    switch (VirtualKey) {
    case kVkLeft:
        return to(focus < 0 ? last : std::max(focus - 1, 0));
    case kVkRight:
        // With no focus, Right enters at the first button, as Left enters at the last.
        return to(focus < 0 ? std::min(0, last) : std::min(focus + 1, last));
    case kVkHome:
        return to(std::min(0, last));
    case kVkEnd:
        return to(last);
    case kVkReturn:
    case kVkSpace:
        return onFocused(TStripCommand::Open);
    case kVkApps:
        return onFocused(TStripCommand::Menu);
    case kVkF10:
        if (!Shift) return std::nullopt;
        return onFocused(TStripCommand::Menu);
    case kVkEscape:
        return TStripAction{TStripCommand::Dismiss, focus};
    default:
        return std::nullopt;
    }
}

}  // namespace core
