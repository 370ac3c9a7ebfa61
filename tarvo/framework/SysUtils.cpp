/*
 * Compares by length, so neither text needs a terminator; a failed comparison counts as not equal.
 */
#include "framework/SysUtils.h"

#include <windows.h>

namespace fw {

bool SameText(std::wstring_view A, std::wstring_view B) {
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, A.data(), static_cast<int>(A.size()), B.data(),
                          static_cast<int>(B.size())) == CSTR_EQUAL;
}

}  // namespace fw
