#include "framework/Graphics.h"

#include "framework/Handles.h"

namespace fw {

int ScreenPixelsPerInch() {
    ScreenDC dc;
    return GetDeviceCaps(dc.get(), LOGPIXELSY);
}

}  // namespace fw
