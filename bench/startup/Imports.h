// The libraries that a Windows program imports, read from its file.
#pragma once
#include <string>
#include <vector>

namespace bench {

// The DLL names of the program's import directory, in its order; empty if the file cannot be
// read as a PE image.
std::vector<std::wstring> ImportedLibraries(const std::wstring& program);

}  // namespace bench
