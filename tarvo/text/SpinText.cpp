/*
 * Turns a spin box's text into a number in range and filters its typed characters; the filter is
 * looser than the parser, so text it let through can still fail to parse.
 */
#include "text/SpinText.h"

#include <algorithm>

namespace text {

std::optional<int32_t> ParseInteger(std::wstring_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == L'+' || text.front() == L'-')) {
        negative = text.front() == L'-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return std::nullopt;
        value = value * 10 + (c - L'0');
        // One more than INT32_MAX may pass here so that "-2147483648" parses; stopping at once
        // also keeps the 64-bit value from overflowing.
        if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t SpinValue(std::wstring_view text, int32_t min, int32_t max) {
    const std::optional<int32_t> value = ParseInteger(text);
    if (!value) return min;
    // std::clamp needs min <= max; with min 5 and max 3 the upper bound becomes 5 and the result
    // is 5.
    return std::clamp(*value, min, std::max(min, max));
}

bool SpinAcceptsChar(wchar_t ch, std::wstring_view decimalSeparator) {
    if (ch < L' ' || ch == 0x7F) return true;
    if (ch >= L'0' && ch <= L'9') return true;
    if (ch == L'+' || ch == L'-') return true;
    return decimalSeparator.find(ch) != std::wstring_view::npos;
}

}  // namespace text
