// The hint of a shortcut's button.
#pragma once
#include <string>
#include <string_view>

namespace core {

// The file name without its last extension; with DescHint set and a description, CR LF and
// the description follow.
std::wstring ButtonHint(std::wstring_view FileName, std::wstring_view Description, bool DescHint);

}  // namespace core
