// A folder's change as a difference of two listings: the files that keep what was read of them
// (the same name, size and write time) and those to be read, and the entries of the new listing
// merged from both, in its order, so that placing the stored order on them gives what a reading
// of the whole folder gives.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace core {

// A file as the folder listing gives it.
struct TListedFile {
    std::wstring Name;
    uint64_t Size = 0;
    uint64_t WriteTime = 0;
    bool operator==(const TListedFile&) const = default;
};

struct TListingDiff {
    // Per file of the new listing: the index of the old listing's file it keeps, or none for a
    // file to be read (added, renamed to it, or rewritten).
    std::vector<std::optional<std::size_t>> Kept;
    // The old listing's files that nothing keeps (deleted, renamed away, or rewritten), ascending.
    std::vector<std::size_t> Gone;
    // The new listing's files to be read, ascending.
    std::vector<std::size_t> ToRead;
};

// A file is kept when the old listing has one of exactly its name (the listing's own letters)
// with the same size and write time.
TListingDiff DiffListings(std::span<const TListedFile> Old, std::span<const TListedFile> New);

// The entries of the new listing in its order: for a kept file the old entry of its old index,
// for a file read the next of Read (which holds one per ToRead, in that order).
template <class T>
std::vector<T> MergeListing(const TListingDiff& Diff, std::vector<T> Old, std::vector<T> Read) {
    std::vector<T> merged;
    merged.reserve(Diff.Kept.size());
    std::size_t next = 0;
    for (const std::optional<std::size_t>& kept : Diff.Kept) merged.push_back(std::move(kept ? Old[*kept] : Read[next++]));
    return merged;
}

}  // namespace core
