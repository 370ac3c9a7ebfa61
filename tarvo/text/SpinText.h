// How a spin box reads its text and which typed characters it takes.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace text {

// The integer that the whole text spells: an optional sign, then decimal digits, nothing else;
// nothing when the text is no such integer or it does not fit 32 bits.
std::optional<int32_t> ParseInteger(std::wstring_view text);

// A spin box's value: its text's integer clamped to min..max, or min when the text is no integer.
int32_t SpinValue(std::wstring_view text, int32_t min, int32_t max);

// Whether a spin box takes a typed character: control characters (Backspace, Ctrl+C/V/X, ...),
// digits, the two signs and the characters of the locale's decimal separator.
bool SpinAcceptsChar(wchar_t ch, std::wstring_view decimalSeparator);

}  // namespace text
