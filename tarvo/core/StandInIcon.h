// Which generic icon stands in for a shortcut whose own icon cannot be had.
#pragma once
#include <string_view>

namespace core {

enum class TStandIn { Application, Document };

// A target whose type runs as a program gets the generic application icon, anything else the
// generic document icon. The type is the extension after the last dot of the last path part.
TStandIn StandInFor(std::wstring_view Target);

}  // namespace core
