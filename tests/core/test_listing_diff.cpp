#include <gtest/gtest.h>

#include <cstdint>
#include <cwctype>
#include <optional>
#include <string>
#include <vector>

#include "core/ButtonOrder.h"
#include "core/ListingDiff.h"
#include "core/Separator.h"

namespace {

using core::TListedFile;
using Indices = std::vector<std::size_t>;

// A shortcut file of a folder: its listing and what reading it gives.
struct File {
    TListedFile Listed;
    std::wstring Target, Icon;
};
// What a build keeps of a file.
struct Read {
    std::wstring Name, Target, Icon;
    bool operator==(const Read&) const = default;
};

File F(const wchar_t* Name, uint64_t Time, const wchar_t* Target, const wchar_t* Icon) {
    File f;
    f.Listed = {Name, 1, Time};
    f.Target = Target;
    f.Icon = Icon;
    return f;
}

Read ReadOf(const File& F) {
    return {F.Listed.Name, F.Target, F.Icon};
}

std::vector<TListedFile> Listing(const std::vector<File>& Folder) {
    std::vector<TListedFile> listing;
    for (const File& f : Folder) listing.push_back(f.Listed);
    return listing;
}

std::string LowerKey(const std::wstring& Target) {
    std::string key;
    for (wchar_t c : Target) key += static_cast<char>(std::towlower(c));
    return key;
}

std::vector<core::TPlacement> Placed(const std::vector<Read>& Entries, const std::vector<std::wstring>& Stored) {
    std::vector<std::wstring> targets;
    for (const Read& r : Entries) targets.push_back(r.Target);
    std::vector<core::TPlacement> placements = core::PlaceStoredOrder(targets, Stored, LowerKey);
    core::PlaceUnstored(targets.size(), placements);
    return placements;
}

TEST(DiffListings, KeepsAFileOnlyWithItsNameSizeAndTimeAndReadsTheRest) {
    const std::vector<TListedFile> old{{L"A.lnk", 10, 1}, {L"B.lnk", 20, 2}, {L"C.lnk", 30, 3}, {L"D.lnk", 40, 4}};
    const std::vector<TListedFile> now{{L"D.lnk", 40, 4},   // moved in the listing: kept
                                       {L"a.lnk", 10, 1},   // another name's letters: read
                                       {L"B.lnk", 21, 2},   // another size
                                       {L"C.lnk", 30, 5},   // another time
                                       {L"E.lnk", 50, 6}};  // new
    const core::TListingDiff diff = core::DiffListings(old, now);
    EXPECT_EQ(diff.Kept, (std::vector<std::optional<std::size_t>>{3, {}, {}, {}, {}}));
    EXPECT_EQ(diff.ToRead, (Indices{1, 2, 3, 4}));
    EXPECT_EQ(diff.Gone, (Indices{0, 1, 2}));

    const core::TListingDiff same = core::DiffListings(old, old);
    EXPECT_TRUE(same.ToRead.empty());
    EXPECT_TRUE(same.Gone.empty());
    EXPECT_EQ(core::DiffListings({}, old).ToRead, (Indices{0, 1, 2, 3}));
    EXPECT_EQ(core::DiffListings(old, {}).Gone, (Indices{0, 1, 2, 3}));
}

// Every change, applied as a difference, gives the entries and places of a reading of the
// whole folder: the kept entries from the last build, the changed files read anew, the stored
// order placed on them as on a full build.
TEST(MergeListing, GivesTheEntriesAndPlacesOfAFullBuildForEveryChange) {
    const std::wstring sep = core::kSeparatorMarker;
    const std::vector<File> before{F(L"A.lnk", 1, L"a.exe", L"a"),
                                   F(L"B.lnk", 1, L"b.exe", L"b"),
                                   F(L"C.lnk", 1, L"c.exe", L"c"),
                                   F(L"D.lnk", 1, L"d.exe", L"d")};
    const std::vector<std::wstring> stored{L"C.EXE", L"a.exe", sep, L"b.exe", L"gone.exe", L"d.exe", sep};
    struct Change {
        const char* What;
        std::vector<File> After;
        Indices Read;  // of the new listing
    };
    const std::vector<Change> changes{
        {"a shortcut added among the others",
         {before[0], before[1], F(L"BB.lnk", 2, L"bb.exe", L"bb"), before[2], before[3]},
         {2}},
        {"the first of the order deleted", {before[0], before[1], before[3]}, {}},
        {"the separator's neighbour deleted: the separators keep their places", {before[0], before[2], before[3]}, {}},
        {"a shortcut renamed", {F(L"Z.lnk", 1, L"a.exe", L"a"), before[1], before[2], before[3]}, {0}},
        {"a shortcut rewritten with another target",
         {before[0], F(L"B.lnk", 5, L"other.exe", L"b"), before[2], before[3]},
         {1}},
        {"a shortcut rewritten with another icon", {before[0], before[1], F(L"C.lnk", 7, L"c.exe", L"new"), before[3]}, {2}},
        {"a shortcut that the order knows comes back", {before[0], before[1], before[2], before[3], F(L"G.lnk", 1, L"gone.exe", L"g")}, {4}},
        {"nothing changed", before, {}},
    };
    std::vector<Read> built;
    for (const File& f : before) built.push_back(ReadOf(f));
    for (const Change& change : changes) {
        SCOPED_TRACE(change.What);
        const core::TListingDiff diff = core::DiffListings(Listing(before), Listing(change.After));
        EXPECT_EQ(diff.ToRead, change.Read);
        std::vector<Read> read;
        for (std::size_t i : diff.ToRead) read.push_back(ReadOf(change.After[i]));
        const std::vector<Read> merged = core::MergeListing(diff, built, read);

        std::vector<Read> full;
        for (const File& f : change.After) full.push_back(ReadOf(f));
        EXPECT_EQ(merged, full);
        EXPECT_EQ(Placed(merged, stored), Placed(full, stored));
    }
}

}  // namespace
