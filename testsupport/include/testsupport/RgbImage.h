// SPDX-License-Identifier: GPL-3.0-or-later
// A 24-bit interleaved RGB image (format 1) owned by a test, with optional
// padding after each row so that reads past a row's pixels show.
#pragma once

#include <pixelmill/ImageBuf.h>

#include <array>
#include <vector>

namespace testsupport {

struct RgbImage {
  using Colour = std::array<UInt8, 3>;
  std::vector<UInt8> bytes;
  IMAGEBUF buf{};

  RgbImage(SInt32 w, SInt32 h, SInt32 pad = 0) : bytes(std::size_t(3 * w + pad) * h) {
    SetImageBuf(&buf, 24, kIBFormatcrgb, 3 * w + pad, w, h, bytes.data(), nullptr, nullptr);
  }
  UInt8* At(SInt32 x, SInt32 y) { return bytes.data() + std::size_t(y) * buf.rowBytes + 3 * std::size_t(x); }
  void Set(SInt32 x, SInt32 y, Colour c) {
    UInt8* p = At(x, y);
    p[0] = c[0], p[1] = c[1], p[2] = c[2];
  }
  // The i-th pixel in raster order.
  void SetPixel(std::size_t i, Colour c) { Set(SInt32(i % std::size_t(buf.width)), SInt32(i / std::size_t(buf.width)), c); }
  void Fill(Colour c) {
    for (SInt32 y = 0; y < buf.height; ++y)
      for (SInt32 x = 0; x < buf.width; ++x) Set(x, y, c);
  }
};

}  // namespace testsupport
