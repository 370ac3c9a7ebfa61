// Numbers as text, without the C library's formatted output.
#pragma once
#include <cstdint>
#include <string>

namespace text {

// Plain decimal, a minus sign for a negative number.
std::wstring DecimalText(int64_t Value);

// Upper-case hexadecimal with at least MinDigits digits, zero-filled, no prefix.
std::wstring HexText(uint64_t Value, int MinDigits = 1);

}  // namespace text
