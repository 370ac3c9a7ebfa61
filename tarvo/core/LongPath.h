// Paths longer than the classic limit of MAX_PATH (260 characters with the terminating zero),
// which the shell and many of the platform's calls refuse, and their extended-length form.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace core {

inline constexpr std::size_t kMaxPath = 260;

// Whether the path, with its terminating zero, does not fit in MAX_PATH characters.
constexpr bool BeyondMaxPath(std::wstring_view path) {
    return path.size() >= kMaxPath;
}

// The extended-length form ("\\?\C:\...", "\\?\UNC\server\share\..."), which the platform's
// wide file calls take at any length. A relative path or one already in that form is returned
// as it is.
std::wstring ExtendedLengthPath(std::wstring_view path);

// The usual form of an extended-length path; any other path as it is.
std::wstring WithoutExtendedPrefix(std::wstring_view path);

}  // namespace core
