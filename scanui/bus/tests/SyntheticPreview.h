// SPDX-License-Identifier: GPL-3.0-or-later
// A synthetic preview whose pixels are known: the preview image and its
// display buffer filled from formulas of the pixel's place.
#pragma once

#include <glimmerset/PreviewBuffer.h>

#include <gtest/gtest.h>

namespace readouttest {

constexpr SInt32 kWidth = 40, kHeight = 30;

// The image as scanned, and the display buffer as the job's corrections
// show it.
inline UInt8 Before(int channel, SInt32 h, SInt32 v) {
  return channel == 0 ? UInt8(h * 6) : channel == 1 ? UInt8(v * 8) : UInt8(200);
}
inline UInt8 After(int channel, SInt32 h, SInt32 v) {
  return channel == 0 ? UInt8(255 - h * 6) : channel == 1 ? UInt8(v * 4) : UInt8(100);
}

// Fills both preview buffers from the formulas above.
inline void SyntheticPreview() {
  ASSERT_EQ(1, PRVMAllocatePreviewBuffers(SInt64(kWidth) * kHeight));
  ASSERT_EQ(1, PRVMSetPreviewLayout(kWidth, kHeight, 100));
  for (BufferType type : {kPreviewImageBuffer, kPreviewDisplayBuffer}) {
    IMAGEBUF image{};
    ASSERT_EQ(1, PRVMLockPreviewBuffer(type, &image));
    const bool display = type == kPreviewDisplayBuffer;
    for (SInt32 v = 0; v < kHeight; ++v)
      for (SInt32 h = 0; h < kWidth; ++h) {
        UInt8* p = reinterpret_cast<UInt8*>(image.planes[0]) + Size(v) * image.rowBytes + h * (display ? 4 : 3);
        if (display) *p++ = 0;
        for (int c = 0; c < 3; ++c) p[c] = display ? After(c, h, v) : Before(c, h, v);
      }
    PRVMUnlockPreviewBuffer(type);
  }
}

}  // namespace readouttest
