// The About box's version label.
#pragma once
#include <cstdint>
#include <string>

namespace core {

// "major.minor.release. Build build." from the two halves of a fixed file version, the most
// significant first; each piece is a 16-bit number in plain decimal.
std::wstring VersionText(uint32_t fileVersionMS, uint32_t fileVersionLS);

}  // namespace core
