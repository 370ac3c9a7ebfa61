/*
 * Splits each 32-bit half into its upper and lower 16 bits: 0x00010002 and 0x00030004 give "1.2.3.
 * Build 4."
 */
#include "core/VersionText.h"

#include "text/NumberText.h"

namespace core {

namespace {

std::wstring High(uint32_t value) { return text::DecimalText(value >> 16); }
std::wstring Low(uint32_t value) { return text::DecimalText(value & 0xFFFFu); }

}  // namespace

std::wstring VersionText(uint32_t fileVersionMS, uint32_t fileVersionLS) {
    return High(fileVersionMS) + L"." + Low(fileVersionMS) + L"." + High(fileVersionLS) +
           L". Build " + Low(fileVersionLS) + L".";
}

}  // namespace core
