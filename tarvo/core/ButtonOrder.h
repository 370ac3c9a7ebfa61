// The order of the panel's entries: the stored order's value names sorted as numbers, and the
// positions that a build hands out from the stored targets and the scanned shortcuts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A value name that is no decimal 32-bit integer.
class TConvertError : public std::exception {
public:
    explicit TConvertError(std::wstring message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return "invalid integer"; }
    const std::wstring& Message() const noexcept { return message_; }

private:
    std::wstring message_;
};

// The value name as a number: an optional sign and decimal digits; throws TConvertError.
int32_t OrderNumber(std::wstring_view name);

// 1, -1 or 0 as the name at Index1 is numerically greater than, less than or equal to the one
// at Index2; throws TConvertError for either name that is no number.
int CompareOrder(std::span<const std::wstring> List, std::size_t Index1, std::size_t Index2);

// The names in ascending numeric order. A name that is no number throws TConvertError as soon
// as the sort compares it, which it does in every list of two or more names.
std::vector<std::wstring> SortOrderNames(std::vector<std::wstring> names);
// The same order as the names' indices.
std::vector<std::size_t> OrderNameIndices(const std::vector<std::wstring>& names);

// One place in the strip: a scanned shortcut (its index among them) or a separator.
struct TPlacement {
    std::optional<std::size_t> Entry;  // none: a separator
    int32_t Position;                  // 1-based
    bool operator==(const TPlacement&) const = default;
};

// The key under which targets are compared: two are the same exactly when their keys are
// (the platform's case-insensitive comparison, as a sort key).
using TTargetKey = std::function<std::string(const std::wstring& Target)>;

// The places that the stored values give, in their sorted order, numbered from 1: the
// separator marker (exact letter case) is a separator; any other value places the first
// shortcut not yet placed whose target it names, or is dropped without using a position.
std::vector<TPlacement> PlaceStoredOrder(std::span<const std::wstring> Targets,
                                         std::span<const std::wstring> Stored, const TTargetKey& Key);

// Appends the shortcuts that no placement names, in listing order, after the last position.
void PlaceUnstored(std::size_t ShortcutCount, std::vector<TPlacement>& Placements);

}  // namespace core
