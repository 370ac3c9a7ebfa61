#include "framework/Graphics.h"

#include <cstring>
#include <map>
#include <tuple>

#include "framework/Handles.h"

namespace fw {

TFontHandle FontHandleFor(const TFont& Font) {
    using Key = std::tuple<std::wstring, int, bool, bool, bool>;
    // Weak pointers let a font go with its last user; the expired entry stays and is filled again
    // when the same key returns.
    static std::map<Key, std::weak_ptr<std::remove_pointer_t<HFONT>>> fonts;
    const Key key{Font.Name, Font.Height, Font.Style.Bold, Font.Style.Italic, Font.Style.Underline};
    if (TFontHandle shared = fonts[key].lock()) return shared;
    LOGFONTW lf{};
    lf.lfHeight = Font.Height;
    lf.lfWeight = Font.Style.Bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = Font.Style.Italic;
    lf.lfUnderline = Font.Style.Underline;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(lf.lfFaceName, Font.Name.c_str(), LF_FACESIZE);
    TFontHandle created(CreateFontIndirectW(&lf), [](HFONT font) {
        if (font) DeleteObject(font);
    });
    fonts[key] = created;
    return created;
}

int ScreenPixelsPerInch() {
    ScreenDC dc;
    return GetDeviceCaps(dc.get(), LOGPIXELSY);
}

void TBitmap::Release() {
    selected_.reset();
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
    selected_.emplace(dc_.get(), bitmap_.get());
}

}  // namespace fw
