// Text comparison as the user's locale does it.
#pragma once
#include <string_view>

namespace fw {

// Equal ignoring letter case under the user's locale.
bool SameText(std::wstring_view A, std::wstring_view B);

}  // namespace fw
