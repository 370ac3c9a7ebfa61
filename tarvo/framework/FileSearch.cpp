/*
 * Walks directory entries; the constructor already stands on the first match.
 */
#include "framework/FileSearch.h"

namespace fw {

TFileSearch::TFileSearch(const std::wstring& Pattern)
    : find_(FindFirstFileExW(Pattern.c_str(), FindExInfoBasic, &data_, FindExSearchNameMatch, nullptr,
                             FIND_FIRST_EX_LARGE_FETCH)) {
    found_ = find_.get() != INVALID_HANDLE_VALUE;
}

bool TFileSearch::Next() {
    // The short circuit keeps a failed or finished search from calling FindNextFileW again.
    found_ = found_ && FindNextFileW(find_.get(), &data_);
    return found_;
}

}  // namespace fw
