#include "framework/Picture.h"

#include <wincodec.h>

#include <string>

#include "text/NumberText.h"
#include "framework/Exception.h"
#include "framework/Handles.h"

namespace fw {

namespace {

[[noreturn]] void Fail(const wchar_t* step, HRESULT hr) {
    throw Exception(std::wstring(L"The picture cannot be decoded: ") + step + L" failed with 0x" +
                        text::HexText(static_cast<uint32_t>(hr), 8),
                    step, static_cast<uint32_t>(hr));
}

void Check(HRESULT hr, const wchar_t* step) {
    if (FAILED(hr)) Fail(step, hr);
}

}  // namespace

TPicture::TPicture(UniqueBitmap Bitmap, int Width, int Height)
    : bitmap_(std::move(Bitmap)), width_(Width), height_(Height) {}

TPicture TPicture::FromMemory(const void* Data, size_t Size) {
    if (Size > MAXDWORD) Fail(L"InitializeFromMemory", E_INVALIDARG);  // its size is a DWORD
    const ComScope com;
    ComPtr<IWICImagingFactory> factory;
    Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_PPV_ARGS(factory.put())),
          L"CoCreateInstance");
    ComPtr<IWICStream> stream;
    Check(factory->CreateStream(stream.put()), L"CreateStream");
    Check(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(Data)),
                                       static_cast<DWORD>(Size)),
          L"InitializeFromMemory");
    ComPtr<IWICBitmapDecoder> decoder;
    Check(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                           decoder.put()),
          L"CreateDecoderFromStream");
    ComPtr<IWICBitmapFrameDecode> frame;
    Check(decoder->GetFrame(0, frame.put()), L"GetFrame");
    ComPtr<IWICFormatConverter> converter;
    Check(factory->CreateFormatConverter(converter.put()), L"CreateFormatConverter");
    Check(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA,
                                WICBitmapDitherTypeNone, nullptr, 0.0,
                                WICBitmapPaletteTypeCustom),
          L"Initialize");

    UINT width = 0, height = 0;
    Check(converter->GetSize(&width, &height), L"GetSize");
    if (width == 0 || height == 0 || width > 0x4000 || height > 0x4000)  // bytes fit a UINT
        Fail(L"GetSize", E_UNEXPECTED);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down, as WIC copies rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) Fail(L"CreateDIBSection", HRESULT_FROM_WIN32(GetLastError()));
    const UINT stride = width * 4;
    Check(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)),
          L"CopyPixels");
    return TPicture(std::move(bitmap), static_cast<int>(width), static_cast<int>(height));
}

TPicture TPicture::FromResource(HMODULE Module, int RcdataId) {
    HRSRC found = FindResourceW(Module, MAKEINTRESOURCEW(RcdataId), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(Module, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    // A null from an earlier step is carried down to this one test.
    if (!data) Fail(L"FindResource", HRESULT_FROM_WIN32(GetLastError()));
    return FromMemory(data, SizeofResource(Module, found));
}

void TPicture::Draw(HDC Dc, int X, int Y) const {
    const UniqueMemoryDC source(CreateCompatibleDC(Dc));
    const SelectedObject selected(source.get(), bitmap_.get());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(Dc, X, Y, width_, height_, source.get(), 0, 0, width_, height_, blend);
}

}  // namespace fw
