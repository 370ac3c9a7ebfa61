#include "framework/Graphics.h"

#include <cstring>

#include "framework/Handles.h"

namespace fw {

int ScreenPixelsPerInch() {
    ScreenDC dc;
    return GetDeviceCaps(dc.get(), LOGPIXELSY);
}

TBitmap::~TBitmap() {
    Release();
}

void TBitmap::Release() {
    if (dc_ && previous_) SelectObject(dc_.get(), previous_);
    previous_ = nullptr;
    dc_.reset();
    bitmap_.reset();
}

void TBitmap::SetSize(int AWidth, int AHeight) {
    Release();
    width_ = AWidth;
    height_ = AHeight;
    if (width_ <= 0 || height_ <= 0) return;
    // 32 bits a pixel, top-down: the screen's format wherever colour matters.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    dc_.reset(CreateCompatibleDC(nullptr));
    if (!bitmap_ || !dc_ || !bits) {
        Release();
        return;
    }
    std::memset(bits, 0xFF, static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);  // white
    previous_ = SelectObject(dc_.get(), bitmap_.get());
}

}  // namespace fw
