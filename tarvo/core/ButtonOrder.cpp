#include "core/ButtonOrder.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <unordered_map>

#include "core/Separator.h"

namespace core {

int32_t OrderNumber(std::wstring_view name) {
    const auto invalid = [&] { return TConvertError(L"'" + std::wstring(name) + L"' is not a valid integer value"); };
    const bool negative = !name.empty() && name[0] == L'-';
    const std::size_t first = !name.empty() && (name[0] == L'-' || name[0] == L'+') ? 1 : 0;
    if (first == name.size()) throw invalid();
    // The digits are added up without their sign, so the bound depends on it: 2147483648 after a
    // minus, 2147483647 otherwise. The negation is done in 64 bits because it would overflow in
    // 32.
    const int64_t limit = negative ? -int64_t{INT32_MIN} : int64_t{INT32_MAX};
    int64_t value = 0;
    for (std::size_t i = first; i < name.size(); ++i) {
        if (name[i] < L'0' || name[i] > L'9') throw invalid();
        value = value * 10 + (name[i] - L'0');
        // Checked after each digit, so value stays far below the 64-bit range however long the
        // name is.
        if (value > limit) throw invalid();
    }
    return static_cast<int32_t>(negative ? -value : value);
}

int CompareOrder(std::span<const std::wstring> List, std::size_t Index1, std::size_t Index2) {
    const int32_t a = OrderNumber(List[Index1]);
    const int32_t b = OrderNumber(List[Index2]);
    return a > b ? 1 : a < b ? -1 : 0;
}

std::vector<std::size_t> OrderNameIndices(const std::vector<std::wstring>& names) {
    std::vector<std::size_t> indices(names.size());
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    std::stable_sort(indices.begin(), indices.end(),
                     [&](std::size_t a, std::size_t b) { return CompareOrder(names, a, b) < 0; });
    return indices;
}

std::vector<std::wstring> SortOrderNames(std::vector<std::wstring> names) {
    std::vector<std::wstring> sorted;
    sorted.reserve(names.size());
    for (std::size_t i : OrderNameIndices(names)) sorted.push_back(std::move(names[i]));
    return sorted;
}

std::vector<TPlacement> PlaceStoredOrder(std::span<const std::wstring> Targets,
                                         std::span<const std::wstring> Stored, const TTargetKey& Key) {
    // The shortcuts of each key in listing order, and how many of them are placed.
    struct TSameTarget {
        std::vector<std::size_t> Entries;
        std::size_t Placed = 0;
    };
    std::unordered_map<std::string, TSameTarget> byKey;
    for (std::size_t i = 0; i < Targets.size(); ++i) byKey[Key(Targets[i])].Entries.push_back(i);
    std::vector<TPlacement> placements;
    int32_t count = 0;
    for (const std::wstring& value : Stored) {
        if (value == kSeparatorMarker) {
            placements.push_back({std::nullopt, ++count});
            continue;
        }
        const auto same = byKey.find(Key(value));
        // Placed is also the index of the next free entry. With two shortcuts for one target, the
        // first two stored values naming it take them in listing order and a third is dropped.
        if (same == byKey.end() || same->second.Placed == same->second.Entries.size()) continue;
        placements.push_back({same->second.Entries[same->second.Placed++], ++count});
    }
    return placements;
}

void PlaceUnstored(std::size_t ShortcutCount, std::vector<TPlacement>& Placements) {
    std::vector<bool> placed(ShortcutCount, false);
    for (const TPlacement& p : Placements)
        if (p.Entry) placed[*p.Entry] = true;
    // Positions handed out so far run from 1 without gaps, so the size is also the last position.
    int32_t count = static_cast<int32_t>(Placements.size());
    for (std::size_t i = 0; i < ShortcutCount; ++i)
        if (!placed[i]) Placements.push_back({i, ++count});
}

}  // namespace core
