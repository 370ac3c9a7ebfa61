// How the error box words an error message.
#pragma once
#include <string>

namespace text {

// The message with "." appended when it is not empty and its last character sorts after ".".
std::wstring ErrorBoxText(const std::wstring& message);

}  // namespace text
