// A picture decoded by the system's imaging component, kept with its transparency.
#pragma once
#include <windows.h>

#include <cstddef>

#include "framework/Handles.h"

namespace fw {

// The first frame of an image file (GIF, PNG, BMP, ...) as a 32-bit premultiplied DIB section.
class TPicture {
public:
    // Throw fw::Exception when the bytes or the resource hold no picture.
    static TPicture FromMemory(const void* Data, size_t Size);
    static TPicture FromResource(HMODULE Module, int RcdataId);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Draws the picture with its top left at (X, Y); its transparent pixels leave the DC as it is.
    void Draw(HDC Dc, int X, int Y) const;

private:
    TPicture(UniqueBitmap Bitmap, int Width, int Height);

    UniqueBitmap bitmap_;
    int width_;
    int height_;
};

}  // namespace fw
