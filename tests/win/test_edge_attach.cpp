// edgewatch.dll's attach step on the shared record, seen from a test process that loads the
// library itself and maps the record by name as any other process would.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <vector>

#include "edgewatch/EdgeRecord.h"

namespace {

using edgewatch::kMappingName;
using edgewatch::TGlobalHandles;

// Owns both the mapping handle and the view of it. A null handle leaves the view null as well, so
// callers test the object before they dereference it. Copying is barred because two owners would
// unmap and close twice; Open and Create still return by value, since the result is built in
// place.
class RecordView {
public:
    explicit RecordView(HANDLE mapping)
        : mapping_(mapping),
          view_(mapping ? static_cast<TGlobalHandles*>(MapViewOfFile(
                              mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(TGlobalHandles)))
                        : nullptr) {}
    RecordView(const RecordView&) = delete;
    RecordView& operator=(const RecordView&) = delete;
    ~RecordView() {
        if (view_) UnmapViewOfFile(view_);
        if (mapping_) CloseHandle(mapping_);
    }

    static RecordView Open() {
        return RecordView(OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, kMappingName));
    }
    // If the name already exists, the system hands back the existing mapping, so the caller gets a
    // view of the shared record either way; a new one starts zeroed.
    static RecordView Create() {
        return RecordView(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                             sizeof(TGlobalHandles), kMappingName));
    }

    explicit operator bool() const { return view_ != nullptr; }
    TGlobalHandles& operator*() const { return *view_; }
    TGlobalHandles* operator->() const { return view_; }
    std::vector<uint8_t> Bytes() const {
        const auto* bytes = reinterpret_cast<const uint8_t*>(view_);
        return {bytes, bytes + sizeof(TGlobalHandles)};
    }

private:
    HANDLE mapping_;
    TGlobalHandles* view_;
};

// The library loaded into this process for the length of a test.
class Library {
public:
    Library() : module_(LoadLibraryW(L"edgewatch.dll")) {}
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        if (module_) FreeLibrary(module_);
    }
    HMODULE get() const { return module_; }

private:
    HMODULE module_;
};

TEST(EdgeAttach, FirstAttachCreatesRecordWithOnlyHiddenAndLastYSet) {
    // This temporary closes its handle and view before the library loads, so the probe itself does
    // not keep an old record alive.
    if (RecordView::Open()) {
        GTEST_SKIP() << "a process that the hook reached earlier in this Wine session still "
                        "holds the record";
    }
    Library library;
    ASSERT_TRUE(library.get());
    const RecordView record = RecordView::Open();
    ASSERT_TRUE(record);

    // The whole record is compared byte by byte, so a stray write to any field fails too. A 1 at a
    // field's first byte is the little-endian value 1.
    std::vector<uint8_t> expected(sizeof(TGlobalHandles), 0);
    expected[offsetof(TGlobalHandles, Hidden)] = 1;
    expected[offsetof(TGlobalHandles, LastY)] = 1;
    EXPECT_EQ(record.Bytes(), expected);
}

TEST(EdgeAttach, FurtherAttachResetsOnlyShownHiddenAndLastY) {
    // The record must exist before the library loads. Shown, Hidden and LastY start at 1, 0 and
    // 300, all different from the 0, 1 and 1 expected afterwards, so each reset is visible.
    const RecordView record = RecordView::Create();
    ASSERT_TRUE(record);
    *record = TGlobalHandles{0x10086, 0x2004e, 31, 1, 0, {0, 0}, 640, 300};

    Library library;
    ASSERT_TRUE(library.get());
    EXPECT_EQ(record->PanelWnd, 0x10086u);
    EXPECT_EQ(record->HookHandle, 0x2004eu);
    EXPECT_EQ(record->PanelHeight, 31);
    EXPECT_EQ(record->Shown, 0);
    EXPECT_EQ(record->Hidden, 1);
    EXPECT_EQ(record->Reserved[0] | record->Reserved[1], 0);
    EXPECT_EQ(record->LastX, 640);
    EXPECT_EQ(record->LastY, 1);
}

// Another object holding the record's name: the library cannot create the mapping.
TEST(EdgeAttach, WithoutRecordLibraryLoadsAndSetHookFails) {
    // Named mutexes and mappings share one namespace, so while this mutex lives a mapping of the
    // same name cannot be created.
    const HANDLE squatter = CreateMutexA(nullptr, FALSE, kMappingName);
    if (!squatter || GetLastError() == ERROR_ALREADY_EXISTS) {
        GTEST_SKIP() << "the record's name is taken in this Wine session";
    }
    {
        // The inner scope unloads the library before the mutex gives up the name.
        Library library;
        ASSERT_TRUE(library.get());
        using SetHookFn = BOOLEAN(WINAPI*)(HWND, INT);
        const auto setHook = reinterpret_cast<SetHookFn>(
            reinterpret_cast<void*>(GetProcAddress(library.get(), "SetHook")));
        ASSERT_TRUE(setHook);
        // A real message-only window, so a bad window handle cannot be the reason for the 0.
        const HWND panel = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                           nullptr, nullptr, nullptr);
        EXPECT_EQ(setHook(panel, 31), 0);
        DestroyWindow(panel);
    }
    CloseHandle(squatter);
}

}  // namespace
