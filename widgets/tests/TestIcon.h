// SPDX-License-Identifier: GPL-3.0-or-later
// Colour icons over plain buffers for the indicator tests.
#pragma once

#include <toolbox/Endian.h>
#include <toolbox/Icons.h>

#include <vector>

namespace widgettest {

// An icon of w x h in one colour (0xRRGGBB, red unless given) whose
// top-left pixel is transparent.
class TestIcon {
 public:
  TestIcon(short w, short h, UInt32 rgb = 0xFF0000u) : pixels_(size_t(w) * h, 0x00FF0000u), mask_(size_t(h) * 2, 0xFF) {
    icon_.iconPMap = PixMap{};
    icon_.iconPMap.baseAddr = reinterpret_cast<Ptr>(pixels_.data());
    icon_.iconPMap.rowBytes = SInt16(0x8000 | (w * 4));
    icon_.iconPMap.bounds = Rect{0, 0, h, w};
    icon_.iconPMap.pixelType = RGBDirect;
    icon_.iconPMap.pixelSize = 32;
    icon_.iconPMap.cmpCount = 3;
    icon_.iconPMap.cmpSize = 8;
    icon_.iconPMap.pixelFormat = k32ARGBPixelFormat;
    for (auto& p : pixels_) p = be::Swap32(rgb);  // stored big-endian xRGB
    mask_[0] = 0x7F;
    icon_.iconMask = BitMap{reinterpret_cast<Ptr>(mask_.data()), 2, Rect{0, 0, h, w}};
    ptr_ = &icon_;
  }
  CIcon** Handle() { return &ptr_; }

 private:
  std::vector<UInt32> pixels_;
  std::vector<UInt8> mask_;  // rows of 16 bits
  CIcon icon_{};
  CIcon* ptr_ = nullptr;
};

}  // namespace widgettest
