// The marker that stands for a separator entry: its Target and its line in the stored order.
#pragma once

namespace core {
inline constexpr wchar_t kSeparatorMarker[] = L"<Разделитель>";
}
