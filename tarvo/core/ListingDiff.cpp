#include "core/ListingDiff.h"

#include <unordered_map>

namespace core {

TListingDiff DiffListings(std::span<const TListedFile> Old, std::span<const TListedFile> New) {
    std::unordered_map<std::wstring, std::size_t> oldByName;
    for (std::size_t i = 0; i < Old.size(); ++i) oldByName.emplace(Old[i].Name, i);
    TListingDiff diff;
    std::vector<bool> kept(Old.size(), false);
    for (std::size_t i = 0; i < New.size(); ++i) {
        const auto old = oldByName.find(New[i].Name);
        if (old != oldByName.end() && Old[old->second] == New[i] && !kept[old->second]) {
            kept[old->second] = true;
            diff.Kept.emplace_back(old->second);
        } else {
            diff.Kept.emplace_back();
            diff.ToRead.push_back(i);
        }
    }
    for (std::size_t i = 0; i < Old.size(); ++i)
        if (!kept[i]) diff.Gone.push_back(i);
    return diff;
}

}  // namespace core
