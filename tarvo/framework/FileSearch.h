// Listing a folder: the entries that match a pattern.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/Handles.h"

namespace fw {

// The file search pair over a pattern: every entry that matches, whatever its attributes.
class TFileSearch {
public:
    explicit TFileSearch(const std::wstring& Pattern);
    TFileSearch(const TFileSearch&) = delete;
    TFileSearch& operator=(const TFileSearch&) = delete;

    // Whether the search stands on an entry; Next moves on and returns the same.
    bool Found() const { return found_; }
    bool Next();
    const wchar_t* Name() const { return data_.cFileName; }
    // The entry's size in bytes and its last write time (100 ns units since 1601).
    uint64_t Size() const { return (uint64_t{data_.nFileSizeHigh} << 32) | data_.nFileSizeLow; }
    uint64_t WriteTime() const {
        return (uint64_t{data_.ftLastWriteTime.dwHighDateTime} << 32) | data_.ftLastWriteTime.dwLowDateTime;
    }

private:
    WIN32_FIND_DATAW data_{};  // before the handle: the search fills it as it starts
    UniqueHandleOf<HANDLE, CloseFind> find_;
    bool found_ = false;
};

}  // namespace fw
