/*
 * Builds numbers as text digit by digit, lowest digit first, and reverses the result at the end.
 */
#include "text/NumberText.h"

#include <algorithm>

namespace text {

std::wstring DecimalText(int64_t Value) {
    // The magnitude in unsigned arithmetic, so the most negative value has one too.
    uint64_t magnitude = Value < 0 ? 0 - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
    std::wstring text;
    // The loop body runs once even for zero, which gives "0" and not an empty string.
    do {
        text += static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    // The sign goes last because of the reversal: -7 is built as "7-".
    if (Value < 0) text += L'-';
    std::reverse(text.begin(), text.end());
    return text;
}

std::wstring HexText(uint64_t Value, int MinDigits) {
    std::wstring text;
    do {
        text += L"0123456789ABCDEF"[Value % 16];
        Value /= 16;
    } while (Value != 0);
    while (static_cast<int>(text.size()) < MinDigits) text += L'0';
    std::reverse(text.begin(), text.end());
    return text;
}

}  // namespace text
