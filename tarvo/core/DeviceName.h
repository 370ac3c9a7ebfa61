// File names that the system maps to a device, whatever folder they stand in: a file of such a
// name cannot be opened as a file, and opening it opens the device, whose reading may never end.
#pragma once
#include <string_view>

namespace core {

// Whether the last component of Path names a device: CON, PRN, AUX, NUL, COM1 to COM9 or LPT1
// to LPT9 (also with the superscript digits ¹ ² ³), in any letter case, followed by nothing, by
// spaces, or by an extension or a stream name ("AUX.lnk", "com1 .lnk", "NUL:x"), the trailing
// dots and spaces of the name left out as the system leaves them out.
bool NamesDevice(std::wstring_view Path);

}  // namespace core
