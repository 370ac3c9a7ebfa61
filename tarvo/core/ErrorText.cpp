/*
 * Adds a full stop only after a last character with a higher code, so "!" stays as it is.
 */
#include "core/ErrorText.h"

namespace core {

std::wstring ErrorBoxText(const std::wstring& message) {
    if (!message.empty() && message.back() > L'.') return message + L".";
    return message;
}

}  // namespace core
