/*
 * Turns the panel's entries into lines of text, and edited lines back into positions. The two
 * directions meet in the name alone: OrderLines drops the extension and ApplyOrderLines adds
 * ".lnk" again before it compares.
 */
#include "core/OrderList.h"

#include "core/Separator.h"

namespace core {

namespace {

std::wstring FileNamePart(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\:");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::wstring LineForFile(const std::wstring& FileName) {
    std::wstring name = FileNamePart(FileName);
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos) name.erase(dot);
    return name;
}

std::vector<std::wstring> OrderLines(const std::vector<ListedEntry>& Entries) {
    std::vector<std::wstring> lines;
    int32_t next = 1;
    // Entries may come in any order, so passes repeat: with Orders 3, 1, 2 the first pass takes 1
    // and 2, the second 3. As many passes as entries are enough, and whatever follows a gap in the
    // numbers is left out.
    for (size_t round = 0; round < Entries.size(); ++round)
        for (const ListedEntry& entry : Entries) {
            if (entry.Order != next) continue;
            ++next;
            lines.push_back(entry.Target == kSeparatorMarker ? std::wstring(kSeparatorMarker)
                                                             : LineForFile(entry.FileName));
        }
    return lines;
}

AppliedOrder ApplyOrderLines(const std::vector<std::wstring>& Lines,
                             const std::vector<std::wstring>& ShortcutFileNames, const SameTextFn& SameText) {
    AppliedOrder applied;
    applied.ShortcutOrders.assign(ShortcutFileNames.size(), 0);
    int32_t position = 0;
    for (const std::wstring& line : Lines) {
        // Counted before any match, so a line that names no shortcut still uses up its position.
        ++position;
        if (SameText(line, kSeparatorMarker)) {
            applied.SeparatorPositions.push_back(position);
            continue;
        }
        const std::wstring name = line + L".lnk";
        for (size_t i = 0; i < ShortcutFileNames.size(); ++i)
            if (SameText(FileNamePart(ShortcutFileNames[i]), name)) applied.ShortcutOrders[i] = position;
    }
    // Positions start at 1, so 0 can only mean that no line named the shortcut.
    for (int32_t& order : applied.ShortcutOrders)
        if (order == 0) order = ++position;
    return applied;
}

}  // namespace core
