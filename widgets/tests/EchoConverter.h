// SPDX-License-Identifier: GPL-3.0-or-later
// A Lab converter for the drawn-plane tests: the conversion leaves the
// bytes as they are, so a converted pixel reads L, a, b.
#pragma once

#include <widgetry/LabConverter.h>

#include <toolbox/QDOffscreen.h>

namespace widgettest {

class EchoConverter : public QLabConverter {
 public:
  int Lab2DisplayRGB(IMAGEBUF*, IMAGEBUF*) override {
    ++calls;
    return fail ? 0 : 1;
  }
  int calls = 0;
  bool fail = false;
};

// A 32-bit world pixel as 0xRRGGBB.
inline UInt32 WorldPixel(GWorldPtr world, int h, int v) {
  PixMapHandle pm = GetGWorldPixMap(world);
  const auto* p = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) + v * GetPixRowBytes(pm) + 4 * h;
  return (UInt32(p[1]) << 16) | (UInt32(p[2]) << 8) | p[3];
}

}  // namespace widgettest
