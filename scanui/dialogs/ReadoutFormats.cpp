// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadoutFormats.h"

#include <servicore/UIPB.h>

#include <utilkit/Units.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The user-interface strings of the labels: K, and R, G and B.
constexpr SInt16 kGreyLabel = 93;
constexpr SInt16 kRGBLabels[] = {11, 12, 13};

// Line art, halftone and grey: one grey value a pixel.
bool IsGreyKind(SInt16 imageType) { return imageType >= 0 && imageType <= 2; }

void ToPascal(const char* c, unsigned char* text) {
  const size_t n = std::min<size_t>(std::strlen(c), 255);
  std::memmove(text + 1, c, n);
  text[0] = UInt8(n);
}

}  // namespace

bool IsLCHReadout(const UIPB* params) {
  if (!params) return false;
  const SInt16 model = params->s16(uipb::kAutoCorrectionMode);
  // Mode 0 is never LCH and modes other than 0 and 1 are. Mode 1 depends on bits 4 to 7 of the
  // meter word: 0x0020 gives true, 0x000F false.
  return model != 0 && (model != 1 || (params->u16(uipb::kColorMeter) & 0xF0) != 0);
}

void FormatDensity(UInt16 density, unsigned char* text) {
  // The input is in ten-thousandths and is rounded half up: 12345 becomes 1235 and prints as
  // 1.235D, and 9996 becomes 1000 and prints as 1.000D.
  const unsigned t = (unsigned(density) + 5) / 10;  // thousandths, carried into the whole part
  char c[32];
  std::snprintf(c, sizeof c, "%u.%03uD", t / 1000, t % 1000);
  ToPascal(c, text);
}

void FormatBeforeAfter(unsigned char* text, UInt16 before, UInt16 after, SInt16 channel, SInt16 imageType,
                       SInt16 depth, bool percent, bool lch) {
  // A depth of 0 would make max 0 and the divisions below fail. Up to 16 bits the largest product,
  // 65535 * 3600, still fits 32 bits.
  if (depth < 1 || depth > 16) depth = 8;
  const UInt32 max = (1u << depth) - 1, half = max / 2;
  char c[64];
  if (lch) {
    // Values are worked out in tenths, channel 2 running to 360.0 and the others to 100.0. At 8
    // bits, 128 gives 180.7 in channel 2 and 50.2 elsewhere.
    const UInt32 scale = channel == 2 ? 3600 : 1000;
    const float b = float((before * scale + half) / max) / 10.0f, a = float((after * scale + half) / max) / 10.0f;
    std::snprintf(c, sizeof c, "%03.1f/%03.1f", double(b), double(a));
  } else if (imageType == 6 && (channel == 1 || channel == 2)) {
    // Deeper values are cut to 8 bits before the zero point is taken off, so 0x8000 at 16 bits
    // becomes 128 and prints as 0.
    const SInt16 shift = SInt16(depth > 8 ? depth - 8 : 0);
    std::snprintf(c, sizeof c, "%d/%d", int(before >> shift) - 128, int(after >> shift) - 128);
  } else {
    // Type 6 gets here only for channels other than 1 and 2. At 8 bits a value of 128 prints as
    // 50%.
    const bool pct = percent || imageType == 5 || imageType == 6;
    const UInt32 b = pct ? (before * 100u + half) / max : before, a = pct ? (after * 100u + half) / max : after;
    std::snprintf(c, sizeof c, pct ? "%u%%/%u%%" : "%u/%u", unsigned(b), unsigned(a));
  }
  ToPascal(c, text);
}

void FormatPosition(unsigned char* text, long offset, SInt16 unit, UInt32 resolution) {
  char c[48];
  // Unit -1 prints whole pixels at the given resolution; any other unit prints three decimals,
  // such as 2.500.
  if (unit == -1) std::snprintf(c, sizeof c, "%ld", long(InterUnits2Pixels(resolution, SInt32(offset))));
  else std::snprintf(c, sizeof c, "%05.3f", double(float(CalcUserUnits(SInt32(offset), unit))));
  ToPascal(c, text);
}

// Returns how many labels were written. An unknown type gives 0 and leaves the array alone.
SInt16 ChannelLabels(SInt16 imageType, bool lch, SInt16 labels[4]) {
  static constexpr SInt16 kGrey[] = {kGreyLabel}, kLCH[] = {173, 174, 175}, kCMYK[] = {90, 91, 92, 93},
                          kLab[] = {95, 96, 97};
  const SInt16* from = nullptr;
  SInt16 n = 0;
  // The order matters: grey types ignore lch, while for types 3 to 7 lch is tested before the
  // type's own labels.
  if (IsGreyKind(imageType)) from = kGrey, n = 1;
  else if (imageType >= 3 && imageType <= 7 && lch) from = kLCH, n = 3;
  else if (imageType == 3 || imageType == 4 || imageType == 7) from = kRGBLabels, n = 3;
  else if (imageType == 5) from = kCMYK, n = 4;
  else if (imageType == 6) from = kLab, n = 3;
  for (SInt16 i = 0; i < n; ++i) labels[i] = from[i];
  return n;
}

SInt16 DensityReadouts(SInt16 imageType, SInt16 channels[3], SInt16 labels[3]) {
  if (IsGreyKind(imageType)) {
    channels[0] = 1;
    labels[0] = kGreyLabel;
    return 1;
  }
  // Every type that is not grey, type 5 included, reads channels 0 to 2 with the R, G and B
  // labels; grey reads channel 1 alone.
  for (SInt16 i = 0; i < 3; ++i) {
    channels[i] = i;
    labels[i] = kRGBLabels[i];
  }
  return 3;
}
