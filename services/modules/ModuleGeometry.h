// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangle and row arithmetic shared by the pixel modules: strip sizes,
// strips moved to the origin, and row bytes aligned to 4.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>

namespace modules {

inline SInt32 Width(const LONGRECT& r) { return r.right - r.left; }
inline SInt32 Height(const LONGRECT& r) { return r.bottom - r.top; }

// The rectangle moved so that its top-left corner is (0, 0).
inline LONGRECT AtOrigin(const LONGRECT& r) { return LONGRECT{0, 0, Width(r), Height(r)}; }

// Row bytes of `pixels` pixels at the depth and format, aligned to 4.
inline SInt32 RowBytes4(SInt16 depth, SInt16 format, SInt32 pixels) {
  return SInt32(IP2_Pixels2Bytes(depth, format, kRowBytesRequest4, pixels));
}

// The same by depth alone (the rotation library's pixel formats are no
// buffer layouts).
inline SInt32 RowBytes4(SInt16 depth, SInt32 pixels) { return SInt32(Pixels2Bytes(depth, kRowBytesRequest4, pixels)); }

}  // namespace modules
