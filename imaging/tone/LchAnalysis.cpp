// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic LCH analysis: LCH histograms and levels, the colours at the
// shadow and highlight levels, colour-cast detection over a grid of cells,
// and the byte-histogram shadow/highlight/midtone measure. Fractions and
// the quotients compared with them are single precision.
#include <pixelmill/LchAnalysis.h>

#include <pixelmill/LabLch.h>

#include <cmath>
#include <memory>
#include <new>

#include "LchPixels.h"

namespace {

using namespace pixelmill;

// ---- LCH histograms ------------------------------------------------------------

template <class S>
void CountChannel(const IMAGEBUF& image, int channel, UInt32* histogram, UInt32 lastBin) {
  // The caller's array must hold lastBin + 1 counters. They are cleared here, so counts from an
  // earlier call are replaced and not added to.
  for (UInt32 i = 0; i <= lastBin; ++i) histogram[i] = 0;
  lch::VisitPixels<S>(image, [&](const S* px) { ++histogram[TableIndex(px[channel], lastBin)]; });
}

void CountHistogram8(const IMAGEBUF& image, int channel, UInt32* histogram) {
  CountChannel<UInt8>(image, channel, histogram, 255);
}
// Needs 2^bits counters for the sample bits of the image's depth, which is also how many
// LCH_AutoSHPoints reads for the same bits.
void CountHistogram16(const IMAGEBUF& image, int channel, UInt32* histogram) {
  CountChannel<UInt16>(image, channel, histogram,
                       (UInt32(1) << lch::SampleBits(image.depth)) - 1);
}

// ---- Colour cast ---------------------------------------------------------------

// The block of the lowest mean chroma among those lighter than limits.L and
// less chromatic than limits.C, visited row by row; ties keep the earlier.
// Means are plain integer means, the hue's too. Only depths 24 and 48 are
// measured; otherwise, or with no such block, all three are 65535.
template <class S>
LCHColor MinChromaBlock(const IMAGEBUF& image, LCHColor limits, UInt32 block) {
  // These start values double as the "nothing found" answer. A chroma of 65535 is at or above
  // whatever limit a UInt16 can hold, which is the test LCH_AutoColorCastDetects uses to drop a
  // cell.
  LCHColor best{65535, 65535, 65535};
  const UInt32 area = block * block;
  // Only whole blocks are measured, so rows and columns left over at the bottom and right edges
  // are skipped. The step is block itself, so block must be at least 1; the caller raises anything
  // below 2 to 3.
  for (SInt64 top = 0; top + block <= image.height; top += block)
    for (SInt64 left = 0; left + block <= image.width; left += block) {
      // The sums are 64-bit because a large block of 16-bit samples can exceed 32 bits: 300 × 300
      // samples of 65535 already add up to about 5.9 × 10^9.
      UInt64 sum[3] = {};
      for (UInt32 y = 0; y < block; ++y) {
        const unsigned char* s = RowAt(image, 0, SInt32(top + y)) + left * 3 * sizeof(S);
        for (UInt32 x = 0; x < block; ++x, s += 3 * sizeof(S))
          for (int c = 0; c < 3; ++c) sum[c] += Load<S>(s + c * sizeof(S));
      }
      const UInt64 L = sum[0] / area, C = sum[1] / area, H = sum[2] / area;
      // The strict C < best.C makes an equal later block lose, and the other two strict tests
      // reject a block that lies exactly on a limit.
      if (L > limits.L && C < limits.C && C < best.C) best = {UInt16(L), UInt16(C), UInt16(H)};
    }
  return best;
}

LCHColor LCHGetMinChroma(const IMAGEBUF& image, LCHColor limits, UInt16 block) {
  if (image.depth == 24) return MinChromaBlock<UInt8>(image, limits, block);
  if (image.depth == 48) return MinChromaBlock<UInt16>(image, limits, block);
  return {65535, 65535, 65535};
}

// ---- Shadow, highlight and midtone ---------------------------------------------------

struct ByteLayout {
  SInt16 depth;
  SInt16 format;
  int channels;
  bool words;  // 16-bit samples, counted by their top byte
};
// A depth and format pair that has no row here makes LCH_AutoShadowHiliteMidtone return 0. Format
// alone is not enough, since kIBFormatRGB stands for one grey sample here, of 8 or 16 bits.
constexpr ByteLayout kByteLayouts[] = {
    {8, kIBFormatRGB, 1, false},    {16, kIBFormatRGB, 1, true},
    {24, kIBFormatcrgb, 3, false},  {48, kIBFormatcrgb, 3, true},
    {24, kIBFormatLAB, 3, false},   {48, kIBFormatLAB, 3, true},
    {24, kIBFormatLCH, 3, false},   {48, kIBFormatLCH, 3, true},
    {32, kIBFormatCMYK, 4, false},  {64, kIBFormatCMYK, 4, true},
};

using ByteHistogram = UInt32[256];

// Both are bins from 0 to 255, even for 16-bit samples; the conversion to the wider scale comes
// only when the results are written.
struct BinLevels {
  SInt32 shadow, highlight;
};

// First bin from the bottom, and from the top, whose running count reaches
// its fraction of all pixels; 0 when none does.
BinLevels FindLevels(const ByteHistogram& h, UInt64 total, float shadowFraction,
                  float highlightFraction) {
  BinLevels l{0, 0};
  UInt64 run = 0;
  // With 1000 pixels and a fraction of 0.01 the target is 10, so counts of 4, 5 and 3 in the first
  // bins run 4, 9, 12 and give bin 2. A fraction of 0 is met at once, even by an empty bin.
  for (SInt32 bin = 0; bin < 256; ++bin)
    if (float(run += h[bin]) >= float(total) * shadowFraction) {
      l.shadow = bin;
      break;
    }
  run = 0;
  // The count restarts from the top, so the two searches are independent and large fractions can
  // put the shadow above the highlight.
  for (SInt32 bin = 255; bin >= 0; --bin)
    if (float(run += h[bin]) >= float(total) * highlightFraction) {
      l.highlight = bin;
      break;
    }
  return l;
}

// The gamma that brings the histogram's mean, stretched between the two
// levels to 0 to 255, to the middle of the scale. Only for highlight > shadow.
float MidtoneGamma(const ByteHistogram& h, UInt64 total, BinLevels l) {
  UInt64 weighted = 0;
  for (SInt32 bin = 0; bin < 256; ++bin) {
    // With levels 20 and 220, bin 120 weighs 100 × 254 / 200 = 127, bins up to 20 weigh 0 and bins
    // from 220 weigh 255.
    const SInt32 weight = bin >= l.highlight ? 255
                          : bin > l.shadow   ? (bin - l.shadow) * 254 / (l.highlight - l.shadow)
                                             : 0;
    weighted += UInt64(weight) * h[bin];
  }
  const double m = double(weighted) / double(total);
  // The divisor is the logarithm of 128/255, so a mean of 128 gives 1, a darker mean more than 1
  // and a lighter one less. A mean of 0 gives infinity, which the caller's upper clamp turns into
  // 9.99.
  return float(std::log(m / 255) / std::log(0.5019607843137255));
}

}  // namespace

SInt32 LCH_CountHistogram(IMAGEBUF* image, UInt16 flags, UInt32* histL, UInt32* histC,
                          UInt32* histH) {
  UInt32* const histograms[3] = {histL, histC, histH};
  if (!lch::Readable(image, kIBFormatLCH)) return 0;
  // Bits 0, 1 and 2 of flags ask for L, C and H. The pointers are checked before counting starts,
  // so a missing one leaves the other histograms untouched; a pointer whose bit is clear may be
  // null.
  for (int c = 0; c < 3; ++c)
    if ((flags >> c & 1) && !histograms[c]) return 0;
  for (int c = 0; c < 3; ++c) {
    if (!(flags >> c & 1)) continue;
    if (image->depth == 24) CountHistogram8(*image, c, histograms[c]);
    else CountHistogram16(*image, c, histograms[c]);
  }
  return 1;
}

SInt32 LCH_AutoSHPoints(UInt16 bits, const UInt32* histogram, float shadowFraction,
                        float highlightFraction, UInt16* shadowLevel, UInt16* highlightLevel) {
  if (!histogram || bits < 8 || bits > 16) return 0;
  // M is both the top level and the last index read, so the histogram must have 2^bits entries.
  const SInt32 M = (SInt32(1) << bits) - 1;
  UInt64 total = 0;
  for (SInt32 i = 0; i <= M; ++i) total += histogram[i];
  // These stand when the histogram is empty or a fraction above 1 is not reached: the full range,
  // unlike FindLevels, which falls back to 0 for both.
  SInt32 shadow = 0, highlight = M;
  if (total > 0) {
    bool shadowOpen = true, highlightOpen = true;
    UInt64 lower = 0, upper = 0;
    // One loop runs both searches, up from 0 and down from M, and ends once both are settled. With
    // 1000 pixels, a shadow fraction of 0.005 and counts of 3 and 4 at the bottom, the running
    // shares are 0.003 and 0.007, so the shadow level is 1.
    for (SInt32 i = 0; i <= M && (shadowOpen || highlightOpen); ++i) {
      lower += histogram[i];
      if (shadowOpen && shadowFraction <= float(lower) / float(total)) {
        shadow = i;
        shadowOpen = false;
      }
      upper += histogram[M - i];
      if (highlightOpen && highlightFraction <= float(upper) / float(total)) {
        highlight = M - i;
        highlightOpen = false;
      }
    }
  }
  // An image that is all black or all white would otherwise get two equal levels at the end of the
  // scale. Equal levels elsewhere, such as 100 and 100, are kept as they are.
  if (shadow == 0 && highlight == 0) highlight = 2;
  if (shadow == M && highlight == M) shadow = M - 2;
  *shadowLevel = UInt16(shadow);
  *highlightLevel = UInt16(highlight);
  return 1;
}

SInt32 LCH_AutoSHPointsPlusCH(IMAGEBUF* image, UInt16 shadowFraction, UInt16 highlightFraction,
                              UInt16* shadowL, UInt16* shadowC, UInt16* shadowH,
                              UInt16* highlightL, UInt16* highlightC, UInt16* highlightH) {
  if (!lch::Readable(image, kIBFormatLCH)) return 0;
  const int bits = lch::SampleBits(image->depth);
  // The size follows the sample bits, to match what the counting and the level search index.
  // Failed allocation returns 0, and the outputs are written only at the end, so a failure leaves
  // them unchanged.
  const std::unique_ptr<UInt32[]> histogram(new (std::nothrow) UInt32[Size(1) << bits]());
  if (!histogram) return 0;
  UInt16 levels[2];
  // The fractions arrive in ten-thousandths, so 50 means 0.005, or half a percent of the pixels.
  if (!LCH_CountHistogram(image, kLchHistL, histogram.get(), nullptr, nullptr) ||
      !LCH_AutoSHPoints(UInt16(bits), histogram.get(), float(shadowFraction) / 10000,
                        float(highlightFraction) / 10000, &levels[0], &levels[1]))
    return 0;

  // Group 0 holds the pixels at or below the shadow level, group 1 those at
  // or above the highlight level; a and b are summed through Lab.
  double sumA[2] = {}, sumB[2] = {};
  UInt64 count[2] = {};
  lch::WithSamples(image->depth, [&](auto sample) {
    using S = decltype(sample);
    lch::VisitPixels<S>(*image, [&](const S* px) {
      // A pixel can belong to both groups, for example when the two levels are equal, so the
      // groups are tested separately.
      const bool in[2] = {px[0] <= levels[0], px[0] >= levels[1]};
      if (!in[0] && !in[1]) return;
      UInt16 L, a, b;
      // The null table selects the formula path, so no prepared buffer is needed. Averaging a and
      // b avoids the wrap of the hue circle, where 359 and 1 degrees would average to 180 instead
      // of 0.
      LCH_PixelLCH2Lab(SInt16(bits), nullptr, px[0], px[1], px[2], &L, &a, &b);
      for (int g = 0; g < 2; ++g)
        if (in[g]) {
          sumA[g] += a;
          sumB[g] += b;
          ++count[g];
        }
    });
  });
  UInt16 C[2] = {0, 0}, H[2] = {0, 0};
  for (int g = 0; g < 2; ++g) {
    // A group can be empty: in an all-black image the highlight level is moved to 2 and no pixel
    // reaches it. Its chroma and hue then stay 0, and the division by zero is avoided.
    if (count[g] == 0) continue;
    // Adding 0.5 before the truncating cast rounds to the nearest sample value, as the means are
    // not negative.
    const UInt16 meanA = UInt16(sumA[g] / double(count[g]) + 0.5);
    const UInt16 meanB = UInt16(sumB[g] / double(count[g]) + 0.5);
    UInt16 L;
    LCH_PixelLab2LCH(SInt16(bits), nullptr, levels[g], meanA, meanB, &L, &C[g], &H[g]);
  }
  *shadowL = levels[0];
  *shadowC = C[0];
  *shadowH = H[0];
  *highlightL = levels[1];
  *highlightC = C[1];
  *highlightH = H[1];
  return 1;
}

SInt32 LCH_AutoColorCastDetects(IMAGEBUF* image, LCHColor* cast, LCHColor limits, SInt16 grid,
                                SInt16 block) {
  if (!cast || !lch::Readable(image, kIBFormatLCH)) return 0;
  // A limit of 0 means "use the default". The limits are on the 16-bit scale whatever the image
  // depth, so this must come before they are scaled down for 8-bit samples.
  if (limits.C == 0) limits.C = 4351;
  if (limits.L == 0) limits.L = 32767;
  if (grid < 1) grid = 3;
  if (block < 2) block = 3;
  // Guarantees at least one whole block per cell: width / grid is then no less than block, so
  // rounding it down to a multiple of block cannot give 0.
  if (image->width < grid * block || image->height < grid * block) return 0;

  // Reported, with a return value of 1, when no cell has a block within the limits: middle
  // lightness and no cast.
  LCHColor result{32767, 0, 0};
  // Brings the limits to the scale of the samples they are compared with; the defaults 32767 and
  // 4351 become 127 and 16.
  if (image->depth == 24) limits = {UInt16(limits.L * 255 / 65535), UInt16(limits.C * 255 / 65535),
                                    UInt16(limits.H * 255 / 65535)};
  // Cells are whole multiples of the block and the last row and column take the rest: width 100
  // with grid 3 and block 4 gives cells of 32, 32 and 36.
  const SInt32 cellWidth = image->width / grid / block * block;
  const SInt32 cellHeight = image->height / grid / block * block;
  UInt64 sum[3] = {};
  UInt32 kept = 0;
  for (SInt32 row = 0; row < grid; ++row)
    for (SInt32 col = 0; col < grid; ++col) {
      // Only the header is copied. The cell is a window on the same pixels, with the full image's
      // row stride and its own origin and size.
      IMAGEBUF cell = *image;
      cell.width = col < grid - 1 ? cellWidth : image->width - (grid - 1) * cellWidth;
      cell.height = row < grid - 1 ? cellHeight : image->height - (grid - 1) * cellHeight;
      cell.planes[0] = reinterpret_cast<Ptr>(RowAt(*image, 0, row * cellHeight)) +
                       Size(col) * cellWidth * lch::PixelBytes(image->depth);
      const LCHColor found = LCHGetMinChroma(cell, limits, UInt16(block));
      // Drops cells without a qualifying block, so they do not pull the mean.
      if (found.C >= limits.C) continue;
      sum[0] += found.L;
      sum[1] += found.C;
      sum[2] += found.H;
      ++kept;
    }
  if (kept > 0) {
    const bool bytes = image->depth <= 24;
    // The mean is taken over the kept cells only, then brought back to the 16-bit scale: an 8-bit
    // mean of 16 becomes 4112.
    const auto scaled = [&](UInt64 total) {
      const UInt64 mean = total / kept;
      return UInt16(bytes ? mean * 65535 / 255 : mean);
    };
    result = {scaled(sum[0]), scaled(sum[1]), scaled(sum[2])};
  }
  *cast = result;
  return 1;
}

SInt32 LCH_AutoShadowHiliteMidtone(IMAGEBUF* image, float shadowFraction, float highlightFraction,
                                   UInt16* shadow, UInt16* highlight, SInt16* midtone) {
  // The checks are made here because this measure also takes grey, crgb, Lab and CMYK images,
  // while the other entries require LCH.
  if (!image || image->width <= 0 || image->height <= 0 || !image->planes[0]) return 0;
  const ByteLayout* layout = FindLayout(kByteLayouts, image->depth, image->format);
  if (!layout) return 0;
  const int n = layout->channels;
  const Size sampleBytes = layout->words ? 2 : 1;
  // A row must hold all its samples, or the pixel loop would read past it: 100 pixels of three
  // 16-bit channels need 600 bytes.
  if (Size(image->rowBytes) < Size(image->width) * n * sampleBytes) return 0;

  // Channels 0 to n-1, then (for crgb) the luminance.
  ByteHistogram h[5] = {};
  for (SInt32 y = 0; y < image->height; ++y) {
    const unsigned char* s = RowAt(*image, 0, y);
    for (SInt32 x = 0; x < image->width; ++x, s += n * sampleBytes) {
      UInt32 v[4];
      for (int c = 0; c < n; ++c) {
        v[c] = layout->words ? Load<UInt16>(s + 2 * c) >> 8 : s[c];
        ++h[c][v[c]];
      }
      if (image->format == kIBFormatcrgb)
        ++h[4][TableIndex(UInt32(v[0] * 0.3 + v[1] * 0.59 + v[2] * 0.11), 255)];
    }
  }
  const UInt64 total = UInt64(image->width) * UInt64(image->height);
  // Grey, Lab and LCH are measured on their first channel (grey or L);
  // colour layouts span the levels of all their channels.
  BinLevels l = FindLevels(h[0], total, shadowFraction, highlightFraction);
  const bool allChannels = image->format == kIBFormatcrgb || image->format == kIBFormatCMYK;
  for (int c = 1; allChannels && c < n; ++c) {
    const BinLevels more = FindLevels(h[c], total, shadowFraction, highlightFraction);
    // Takes the widest span: channels with levels 12 to 240 and 8 to 230 give 8 to 240.
    l.shadow = more.shadow < l.shadow ? more.shadow : l.shadow;
    l.highlight = more.highlight > l.highlight ? more.highlight : l.highlight;
  }
  // Levels 10 bins apart or less are treated as unusable, and the full range with a gamma of 1 is
  // reported instead.
  const bool spread = l.highlight - l.shadow > 10;
  float gamma = 1;
  if (!spread) {
    l = {0, 255};
  } else if (image->format == kIBFormatCMYK) {
    // CMYK samples grow with ink, so the levels are mirrored and swapped to keep shadow below
    // highlight: 10 and 200 become 55 and 245. Gamma stays 1.
    l = {255 - l.highlight, 255 - l.shadow};
  } else if (image->format == kIBFormatcrgb) {
    // Averages the gammas of the second channel and the luminance, both stretched between the
    // levels shared by all channels.
    gamma = (MidtoneGamma(h[1], total, l) + MidtoneGamma(h[4], total, l)) / 2;
  } else {
    gamma = MidtoneGamma(h[0], total, l);
  }
  // Bounds the extremes of MidtoneGamma, infinity included, before gamma is stored in hundredths
  // as an SInt16, where 100 means no change.
  if (gamma < 0.1f) gamma = 0.1f;
  if (gamma > 9.99f) gamma = 9.99f;
  // LCH levels are always reported on the 16-bit scale.
  const int scale = image->format == kIBFormatLCH || layout->words ? 8 : 0;
  *shadow = UInt16(l.shadow << scale);
  *highlight = UInt16(l.highlight << scale);
  *midtone = SInt16(gamma * 100.0f);
  return 1;
}
