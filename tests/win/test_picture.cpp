// The program's pictures: decoded by the system's imaging component, drawn with transparency.
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/Exception.h"
#include "framework/Picture.h"
#include "res/resource.h"

namespace {

// Checks pictures, bitmaps and icons by painting them into memory and reading single pixels back.
// The fixture first loads the executable as resource data, and the tests take what they need from
// that module, either through fw::TPicture or with LoadImageW. What is drawn goes onto a Canvas,
// often once on black and once on white, because the two results differ only where the background
// comes through. Other tests cover input that can't be decoded and the thread's COM state.
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// The pixels of a width x height canvas filled with `background` after `paint` drew on it.
class Canvas {
public:
    // Calls `paint` before returning and copies the pixels out, so a Canvas owns no GDI handles
    // and can be returned by value.
    Canvas(int width, int height, COLORREF background, const std::function<void(HDC)>& paint)
        : width_(width) {
        BITMAPINFO info{};
        // The negative height stores the rows from top to bottom, and 32-bit rows need no padding,
        // so At() can index with y * width_ + x.
        info.bmiHeader = {sizeof(info.bmiHeader), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(dc, bitmap);
        HBRUSH brush = CreateSolidBrush(background);
        const RECT all{0, 0, width, height};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        paint(dc);
        // GDI may batch drawing calls; without the flush the bits could be read before the drawing
        // has reached them.
        GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits);
        pixels_.assign(pixels, pixels + width * height);
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }

    // Puts red and blue into COLORREF order and drops the top byte, so alpha plays no part in
    // comparisons: 0x00FF8000 gives RGB(255, 128, 0). x must stay below the width, or the index
    // falls in a later row.
    COLORREF At(int x, int y) const {
        const DWORD p = pixels_[y * width_ + x];  // 0xAARRGGBB
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

private:
    int width_;
    std::vector<DWORD> pixels_;
};

// tarvo.exe, which lies beside this test, loaded for its resources only.
class ProgramPictures : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring path(self);
        path.resize(path.rfind(L'\\') + 1);
        path += L"tarvo.exe";
        module_ = LoadLibraryExW(path.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        // A fatal failure here skips the test body but TearDown still runs, which is why it checks
        // for null.
        ASSERT_NE(module_, nullptr) << GetLastError();
    }
    void TearDown() override {
        if (module_) FreeLibrary(module_);
    }

    // The emblem's resource bytes.
    std::string EmblemBytes() const {
        HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(IDR_EMBLEM), RT_RCDATA);
        const auto* data = static_cast<const char*>(LockResource(LoadResource(module_, found)));
        return std::string(data, SizeofResource(module_, found));
    }

    HMODULE module_ = nullptr;
};

TEST_F(ProgramPictures, EmblemShowsTheBackgroundOnlyAroundItsShield) {
    const fw::TPicture emblem = fw::TPicture::FromResource(module_, IDR_EMBLEM);
    ASSERT_EQ(emblem.Width(), 123);
    ASSERT_EQ(emblem.Height(), 150);

    // Drawn at (5, 7) onto black and onto white: a transparent pixel shows each background, an
    // opaque one is the same on both.
    const int dx = 5, dy = 7;
    auto drawnOn = [&](COLORREF background) {
        return Canvas(140, 170, background, [&](HDC dc) { emblem.Draw(dc, dx, dy); });
    };
    const Canvas onBlack = drawnOn(RGB(0, 0, 0)), onWhite = drawnOn(RGB(255, 255, 255));

    const POINT around[] = {{0, 0}, {122, 0}, {0, 149}, {122, 149}, {61, 149}, {0, 75}};
    for (const POINT& p : around) {
        EXPECT_EQ(onBlack.At(dx + p.x, dy + p.y), RGB(0, 0, 0)) << p.x << "," << p.y;
        EXPECT_EQ(onWhite.At(dx + p.x, dy + p.y), RGB(255, 255, 255)) << p.x << "," << p.y;
    }
    const POINT inside[] = {{61, 75}, {61, 12}, {10, 40}, {112, 40}, {61, 135}, {61, 57}};
    // A half-transparent pixel would mix with the background and fail the equality; the check
    // against black then rules out a spot that is black on both canvases.
    for (const POINT& p : inside) {
        const COLORREF shown = onBlack.At(dx + p.x, dy + p.y);
        EXPECT_EQ(shown, onWhite.At(dx + p.x, dy + p.y)) << p.x << "," << p.y;
        EXPECT_NE(shown, RGB(0, 0, 0)) << p.x << "," << p.y;
    }
    // Nothing is drawn outside the picture's own rectangle.
    const POINT beside[] = {{dx - 1, dy + 75}, {dx + 123, dy + 75}, {dx + 61, dy - 1}};
    for (const POINT& p : beside)
        EXPECT_EQ(onWhite.At(p.x, p.y), RGB(255, 255, 255)) << p.x << "," << p.y;
}

TEST_F(ProgramPictures, DecodesFromMemoryOnlyWhatHoldsAPicture) {
    const std::string emblem = EmblemBytes();
    // The 13 bytes are a GIF's 6-byte signature and 7-byte screen descriptor, 768 is 256 palette
    // entries of 3 bytes, and 0x3B is the trailer. The last case therefore ends properly but
    // contains no image.
    const struct {
        const char* label;
        std::string bytes;
        bool picture;
    } cases[] = {
        {"the emblem", emblem, true},
        {"nothing", "", false},
        {"text", "not a picture at all", false},
        {"a GIF's header alone", emblem.substr(0, 13), false},
        {"a GIF without its image", emblem.substr(0, 13 + 768) + "\x3B", false},
    };
    for (const auto& c : cases) {
        if (c.picture)
            EXPECT_EQ(fw::TPicture::FromMemory(c.bytes.data(), c.bytes.size()).Height(), 150);
        else
            EXPECT_THROW(fw::TPicture::FromMemory(c.bytes.data(), c.bytes.size()), fw::Exception)
                << c.label;
    }
    EXPECT_THROW(fw::TPicture::FromResource(module_, 999), fw::Exception);
    // The id that works with tarvo.exe must fail with the test's own module, so the lookup has to
    // use the module it is given.
    EXPECT_THROW(fw::TPicture::FromResource(GetModuleHandleW(nullptr), IDR_EMBLEM), fw::Exception);
}

// Decoding leaves the calling thread's COM as it found it, whatever apartment it was in.
TEST_F(ProgramPictures, LeavesTheThreadsComAsItWas) {
    const struct {
        const char* label;
        bool initialise;
        DWORD apartment;
        HRESULT afterwards;  // what a single-threaded initialisation then returns
    } cases[] = {
        {"no COM", false, 0, S_OK},
        {"single-threaded", true, COINIT_APARTMENTTHREADED, S_FALSE},
        {"multithreaded", true, COINIT_MULTITHREADED, RPC_E_CHANGED_MODE},
    };
    for (const auto& c : cases) {
        int width = 0;
        HRESULT afterwards = E_FAIL;
        // COM is initialised per thread, so each case gets a new one. Joining at once keeps the
        // captured locals alive and makes the results ready for the checks.
        std::thread([&] {
            if (c.initialise) CoInitializeEx(nullptr, c.apartment);
            // An exception leaving the thread would end the process; caught here, it leaves width
            // at 0 and the check for 123 fails instead.
            try {
                width = fw::TPicture::FromResource(module_, IDR_EMBLEM).Width();
            } catch (const fw::Exception&) {
            }
            afterwards = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
            // S_OK and S_FALSE both need a matching CoUninitialize; RPC_E_CHANGED_MODE does not,
            // so the multithreaded case uninitialises only once.
            if (SUCCEEDED(afterwards)) CoUninitialize();
            if (c.initialise) CoUninitialize();
        }).join();
        EXPECT_EQ(width, 123) << c.label;
        EXPECT_EQ(afterwards, c.afterwards) << c.label;
    }
}

TEST_F(ProgramPictures, GlyphsStandOnMagentaInTheirBottomLeftPixel) {
    const struct {
        const wchar_t* Resource;
        const char* Name;
    } glyphs[] = {{MAKEINTRESOURCEW(IDB_FOLDER), "folder"}, {L"BTN_OK", "ok"}, {L"BTN_CANCEL", "cancel"}};
    for (const auto& [resource, id] : glyphs) {
        // With a size of 0 x 0 and no LR_DEFAULTSIZE the bitmap keeps its stored size, which the
        // 16 x 16 checks rely on.
        HBITMAP glyph =
            static_cast<HBITMAP>(LoadImageW(module_, resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        ASSERT_NE(glyph, nullptr) << id;
        BITMAP info{};
        GetObjectW(glyph, sizeof(info), &info);
        EXPECT_EQ(info.bmWidth, 16) << id;
        EXPECT_EQ(info.bmHeight, 16) << id;
        // The canvas starts black, so a failed blit can't pass for magenta at (0, 15), which is
        // the bottom left because row 0 is the top.
        const Canvas shown(16, 16, RGB(0, 0, 0), [&](HDC dc) {
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ previous = SelectObject(source, glyph);
            BitBlt(dc, 0, 0, 16, 16, source, 0, 0, SRCCOPY);
            SelectObject(source, previous);
            DeleteDC(source);
        });
        EXPECT_EQ(shown.At(0, 15), kMagenta) << id;
        EXPECT_NE(shown.At(8, 8), kMagenta) << id;
        DeleteObject(glyph);
    }
}

TEST_F(ProgramPictures, GearIconIsOpaqueOnlyOnItsWheel) {
    HICON gear = static_cast<HICON>(
        LoadImageW(module_, MAKEINTRESOURCEW(IDI_GEAR), IMAGE_ICON, 32, 32, 0));
    ASSERT_NE(gear, nullptr);
    auto drawnOn = [&](COLORREF background) {
        return Canvas(32, 32, background,
                      [&](HDC dc) { DrawIconEx(dc, 0, 0, gear, 32, 32, 0, nullptr, DI_NORMAL); });
    };
    const Canvas onBlack = drawnOn(RGB(0, 0, 0)), onWhite = drawnOn(RGB(255, 255, 255));
    // The corners and the hole in the middle show the background; the wheel does not.
    for (const POINT& p : std::vector<POINT>{{0, 0}, {31, 0}, {0, 31}, {31, 31}, {16, 16}}) {
        EXPECT_EQ(onBlack.At(p.x, p.y), RGB(0, 0, 0)) << p.x << "," << p.y;
        EXPECT_EQ(onWhite.At(p.x, p.y), RGB(255, 255, 255)) << p.x << "," << p.y;
    }
    // Four points, each 9 pixels from the centre at (16, 16). A transparent one would be black on
    // one canvas and white on the other.
    for (const POINT& p : std::vector<POINT>{{16, 7}, {16, 25}, {7, 16}, {25, 16}}) {
        EXPECT_EQ(onBlack.At(p.x, p.y), onWhite.At(p.x, p.y)) << p.x << "," << p.y;
        EXPECT_NE(onWhite.At(p.x, p.y), RGB(255, 255, 255)) << p.x << "," << p.y;
    }
    DestroyIcon(gear);
}

}  // namespace
