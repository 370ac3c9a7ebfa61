/*
 * Builds the hint in one pass; a name without a dot stays whole, since substr then gets npos as
 * its length.
 */
#include "core/ButtonHint.h"

namespace core {

std::wstring ButtonHint(std::wstring_view FileName, std::wstring_view Description, bool DescHint) {
    std::wstring hint(FileName.substr(0, FileName.rfind(L'.')));
    if (DescHint && !Description.empty()) {
        hint += L"\r\n";
        hint += Description;
    }
    return hint;
}

}  // namespace core
