// SPDX-License-Identifier: GPL-3.0-or-later
// The longest road through the suite that exists so far: a synthetic 48-bit
// scan is cut into bands the way a scan sequence moves them, each band goes
// through a gamma table down to 24 bits and is re-laid into 0rgb pixels, and
// the result is drawn into an off-screen world and written as a PNG.
//
// Usage: scanpath [output.png]

#include <pixelmill/ApplyLut.h>
#include <pixelmill/ExtractBits.h>
#include <pixelmill/GammaTables.h>
#include <pixelmill/ImageBuf.h>
#include <pixelmill/Lut.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>

#include <cstdio>
#include <memory>

namespace {

constexpr SInt32 kWidth = 1200;
constexpr SInt32 kHeight = 800;
constexpr SInt32 kBandRows = 64;
constexpr SInt16 kGamma = 180;  // hundredths

struct ImageBufDeleter {
  void operator()(IMAGEBUF* b) const { DisposImageBuf(b); }
};
struct LutDeleter {
  void operator()(LUT* l) const { DisposLut(l); }
};
using ImageBufPtr = std::unique_ptr<IMAGEBUF, ImageBufDeleter>;
using LutPtr = std::unique_ptr<LUT, LutDeleter>;

// A colour chart as the scanner would deliver it: 16-bit samples, hue across,
// lightness down.
void ScanChart(IMAGEBUF* scan) {
  for (SInt32 y = 0; y < scan->height; ++y) {
    auto* row = reinterpret_cast<UInt16*>(scan->planes[0] + Size(y) * scan->rowBytes);
    double light = 1.0 - double(y) / double(scan->height);
    for (SInt32 x = 0; x < scan->width; ++x) {
      double h = 6.0 * double(x) / double(scan->width);
      int sector = int(h);
      double f = h - sector;
      double rgb[3];
      switch (sector) {
        case 0: rgb[0] = 1; rgb[1] = f; rgb[2] = 0; break;
        case 1: rgb[0] = 1 - f; rgb[1] = 1; rgb[2] = 0; break;
        case 2: rgb[0] = 0; rgb[1] = 1; rgb[2] = f; break;
        case 3: rgb[0] = 0; rgb[1] = 1 - f; rgb[2] = 1; break;
        case 4: rgb[0] = f; rgb[1] = 0; rgb[2] = 1; break;
        default: rgb[0] = 1; rgb[1] = 0; rgb[2] = 1 - f; break;
      }
      for (int c = 0; c < 3; ++c) row[3 * x + c] = UInt16(65535.0 * rgb[c] * light);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* out = argc > 1 ? argv[1] : "scan.png";

  ImageBufPtr scan(NewImageBuf(48, kIBFormatcrgb, kRowBytesRequest4, kWidth, kHeight));
  ImageBufPtr toned(NewImageBuf(24, kIBFormatcrgb, kRowBytesRequest4, kWidth, kBandRows));
  ImageBufPtr screen(NewImageBuf(24, kIBFormat0rgb, kRowBytesRequest4, kWidth, kHeight));
  LutPtr gamma(NewLut(kLutChannel1 | kLutChannel2 | kLutChannel3, 65536, 1));
  if (!scan || !toned || !screen || !gamma) {
    std::fprintf(stderr, "scanpath: out of memory\n");
    return 1;
  }
  if (!IPGamma2Lut(kGamma, kGamma, kGamma, kLutChannel1 | kLutChannel2 | kLutChannel3, gamma.get())) {
    std::fprintf(stderr, "scanpath: the gamma table was refused\n");
    return 1;
  }
  ScanChart(scan.get());

  int bands = 0;
  for (SInt32 top = 0; top < kHeight; top += kBandRows, ++bands) {
    SInt32 rows = top + kBandRows <= kHeight ? kBandRows : kHeight - top;
    LONGRECT band{0, top, kWidth, top + rows};
    LONGRECT origin{0, 0, kWidth, rows};
    LONGRECT place{0, top, kWidth, top + rows};
    if (!IPApplyLut(scan.get(), toned.get(), &band, &origin, gamma.get()) ||
        !IPExtractBits(toned.get(), screen.get(), &origin, &place)) {
      std::fprintf(stderr, "scanpath: band at row %d was refused\n", int(top));
      return 1;
    }
  }

  Rect bounds{0, 0, SInt16(kHeight), SInt16(kWidth)};
  GWorldPtr world = nullptr;
  OSErr err = NewGWorldFromPtr(&world, 32, &bounds, nullptr, nullptr, 0, screen->planes[0], screen->rowBytes);
  if (err == noErr) {
    err = TBSavePixMapPNG(GetGWorldPixMap(world), out);
    DisposeGWorld(world);
  }
  if (err != noErr) {
    std::fprintf(stderr, "scanpath: could not write %s (error %d)\n", out, int(err));
    return 1;
  }
  std::printf("scanpath: %d x %d pixels in %d bands, gamma %.2f, written to %s\n", int(kWidth),
              int(kHeight), bands, kGamma / 100.0, out);
  return 0;
}
