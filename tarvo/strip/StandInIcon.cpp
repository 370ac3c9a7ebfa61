#include "strip/StandInIcon.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/StandInIcon.h"
#include "framework/Handles.h"
#include "framework/Shell.h"

namespace {

// Whether the icon changes any pixel of a 16 x 16 canvas of that colour; the canvas is read
// straight from its memory.
bool DrawsOn(HICON Icon, COLORREF Ground) {
    constexpr int side = 16;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, side, -side, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    fw::UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    fw::UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    if (!bitmap || !dc) return true;
    const fw::SelectedObject selected(dc.get(), bitmap.get());
    const uint32_t ground = (GetRValue(Ground) << 16) | (GetGValue(Ground) << 8) | GetBValue(Ground);
    auto* pixels = static_cast<uint32_t*>(bits);
    std::fill(pixels, pixels + side * side, ground);
    DrawIconEx(dc.get(), 0, 0, Icon, side, side, 0, nullptr, DI_NORMAL);
    GdiFlush();
    return std::any_of(pixels, pixels + side * side, [&](uint32_t p) { return (p & 0xFFFFFF) != ground; });
}

}  // namespace

bool IconDrawsNothing(HICON Icon) {
    return !Icon || (!DrawsOn(Icon, RGB(255, 255, 255)) && !DrawsOn(Icon, RGB(0, 0, 0)));
}

fw::UniqueIcon StandInIcon(const std::wstring& Target) {
    fw::UniqueIcon icon;
    const auto drawn = [&icon](fw::UniqueIcon Candidate) {
        icon = std::move(Candidate);
        return !IconDrawsNothing(icon.get());
    };
    // A program's type names no icon of its own ("%1": the file's, which is what failed).
    const bool program = core::StandInFor(Target) == core::TStandIn::Application;
    if (program && drawn(fw::StockIcon(SIID_APPLICATION))) return icon;
    // Only the type is asked for: a target out of reach (a share, a removed drive) costs no wait.
    const DWORD attributes = GetFileAttributesW(Target.c_str());
    const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    if (drawn(fw::FileTypeIcon(Target, folder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL))) return icon;
    if (!program && drawn(fw::StockIcon(SIID_DOCNOASSOC))) return icon;
    return fw::UniqueIcon(CopyIcon(static_cast<HICON>(LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, 16, 16, LR_SHARED))));
}
