// The settings dialog's list of the panel's entries: its lines in panel order, and the
// positions that the lines give the entries when the dialog is confirmed.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace core {

// What the list needs of one entry of the panel.
struct ListedEntry {
    std::wstring Target;    // the separator marker for a separator
    std::wstring FileName;  // the shortcut file's path
    int32_t Order = 0;
};

// The text after the last backslash or colon, without its last extension.
std::wstring LineForFile(const std::wstring& FileName);

// The lines in panel order: Order 1, 2, 3 ... as far as the sequence goes; a separator is the
// marker, a shortcut its LineForFile.
std::vector<std::wstring> OrderLines(const std::vector<ListedEntry>& Entries);

// Compares two texts as the user's locale does, ignoring letter case.
using SameTextFn = std::function<bool(const std::wstring&, const std::wstring&)>;

struct AppliedOrder {
    std::vector<int32_t> ShortcutOrders;      // the new Order of each shortcut, in input order
    std::vector<int32_t> SeparatorPositions;  // one new separator entry per position
};

// The positions that the list's lines, top to bottom from 1, give the entries. A separator line
// (the marker in any letter case) makes a new separator at its position. A shortcut line gives
// its position to every shortcut whose file name is the line plus ".lnk". The result is the
// list's order exactly: earlier separators are replaced, and shortcuts that no line names
// follow the last line in their input order.
AppliedOrder ApplyOrderLines(const std::vector<std::wstring>& Lines,
                             const std::vector<std::wstring>& ShortcutFileNames, const SameTextFn& SameText);

}  // namespace core
