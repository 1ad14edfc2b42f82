// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic exposure and density range of negatives: per-channel histograms,
// clipping levels and their densities.
#include <pixelmill/FilmTables.h>
#include <pixelmill/NegAutoExposure.h>

#include <toolbox/Memory.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "NegFilmSupport.h"
#include "ToneTables.h"

namespace {

using namespace pixelmill;
using namespace pixelmill::negfilm;

// How a buffer's samples fall into a histogram: channels of `levels` bins
// each. Zero channels for a layout the histograms do not serve.
struct HistogramLayout {
  int channels = 0;
  SInt32 levels = 0;
};

// Depth 12 and 16 images count as one channel of 4096 or 65536 bins, and depth 36 and 48 images as
// three channels of the same sizes. Callers test `channels` before they use `levels`, which is 0
// for a refused layout.
HistogramLayout LayoutOf(const IMAGEBUF& b) {
  if ((b.depth == 12 || b.depth == 16) && b.format == kIBFormatRGB) return {1, SInt32(1) << b.depth};
  if ((b.depth == 36 || b.depth == 48) && b.format == kIBFormatcrgb)
    return {3, SInt32(1) << (b.depth / 3)};
  return {};
}

// Low and high are clipping levels, not densities: the low level is the dark end of the image and
// so gives the highest density.
struct Clipping {
  SInt32 low;
  SInt32 high;
  SInt32 median;
};

// Walks one channel's histogram upward over `total` pixels.
Clipping ClipChannel(const UInt32* histogram, SInt32 levels, UInt64 total, float lowFraction,
                     float highFraction) {
  bool haveLow = false, haveMedian = false;
  // These values stand when there are no pixels, and the high level also stands when no level
  // passes the limit, as with a bright fraction of 0.
  Clipping r{0, levels - 1, levels / 2};
  if (total > 0) {
    // The high level is the one just below the first level whose cumulative share exceeds this
    // limit. With 100 pixels all at level 7, low and median become 7 and high becomes 6, so high
    // may end up one below low.
    const float highLimit = 1.0f - highFraction;
    UInt64 sum = 0;
    for (SInt32 k = 0; k < levels; ++k) {
      sum += histogram[k];
      const float share = float(sum) / float(total);
      if (!haveLow && share >= lowFraction) {
        r.low = k;
        haveLow = true;
      }
      if (!haveMedian && share >= 0.5f) {
        r.median = k;
        haveMedian = true;
      }
      // This test comes after the other two because it ends the walk: a level that crosses several
      // thresholds at once must still be recorded as low and median.
      if (share > highLimit) {
        // A first level that already holds the bright share leaves no level
        // below it: the high level stays at 0.
        r.high = std::max<SInt32>(k - 1, 0);
        break;
      }
    }
  }
  // Both ends on the bottom level, or both on the top one, are moved two levels apart so that the
  // range does not collapse to a single level.
  if (r.low == 0 && r.high == 0) r.high = 2;
  if (r.low == levels - 1 && r.high == levels - 1) r.low = levels - 3;
  return r;
}

// Densities times 10000, truncated.
SInt64 DensityUnits(SInt32 level, SInt16 bits) { return tone::Trunc32(Level2Density(level, bits) * 10000); }

}  // namespace

// Density falls as the level rises. At 12 bits level 4095 gives 0.05, the floor used throughout,
// and level 0 gives about 3.66; the added 1 keeps the logarithm finite at level 0.
double Level2Density(double level, SInt16 bits) {
  return std::log10(std::pow(2.0, bits)) - std::log10(level + 1) + 0.05;
}

// Inverse of Level2Density: at 12 bits a density of 1.05 gives 409.6 - 1, cut to 408. Results
// below zero become 0, but the top is not capped: density 0 gives 4594 at 12 bits.
SInt32 Density2Level(double density, SInt16 bits) {
  const SInt32 level = tone::Trunc32(std::pow(10.0, std::log10(std::pow(2.0, bits)) + 0.05 - density) - 1);
  return std::max<SInt32>(level, 0);
}

// Adds to the counts already in `histogram`, so the caller clears it first and gives it channels
// times levels entries. A layout that is not served returns 1 with nothing counted; bad
// dimensions, a missing plane or short rows return 0.
SInt16 CountHistogram(const IMAGEBUF* image, UInt32* histogram) {
  if (!image || !histogram) return 0;
  const HistogramLayout layout = LayoutOf(*image);
  if (!layout.channels) return 1;
  // Samples take two bytes even when only 12 bits are used, and the product is formed in 64 bits
  // so that a large width cannot overflow it.
  const SInt64 rowBytes = SInt64(image->width) * layout.channels * 2;
  if (image->width < 0 || image->height < 0 || !image->planes[0] || image->rowBytes <= 0 ||
      image->rowBytes < rowBytes)
    return 0;
  const UInt32 last = UInt32(layout.levels - 1);
  for (SInt32 y = 0; y < image->height; ++y) {
    const unsigned char* sample = RowAt(*image, 0, y);
    for (SInt32 x = 0; x < image->width; ++x)
      for (int c = 0; c < layout.channels; ++c, sample += 2)
        ++histogram[c * layout.levels + TableIndex(Load<UInt16>(sample), last)];
  }
  return 1;
}

// Only the entries of channels present are read or written: a one-channel image uses index 0 and
// leaves the other output levels untouched.
SInt16 AutoSHClipping(const IMAGEBUF* image, const float lowFraction[4], const float highFraction[4],
                      SInt32 lowLevel[3], SInt32 highLevel[3], SInt32 medianLevel[3]) {
  if (!image || !lowFraction || !highFraction || !lowLevel || !highLevel || !medianLevel) return 0;
  const HistogramLayout layout = LayoutOf(*image);
  // CountHistogram reports success for such a layout without counting, so it has to be refused
  // here.
  if (!layout.channels) return 0;
  auto* histogram = reinterpret_cast<UInt32*>(
      NewPtrClear(Size(layout.channels) * layout.levels * Size(sizeof(UInt32))));
  if (!histogram) return 0;
  if (!CountHistogram(image, histogram)) {
    DisposePtr(reinterpret_cast<Ptr>(histogram));
    return 0;
  }
  // CountHistogram has already refused negative dimensions, so these casts keep the values.
  const UInt64 total = UInt64(image->width) * UInt64(image->height);
  for (int c = 0; c < layout.channels; ++c) {
    const Clipping clip = ClipChannel(histogram + Size(c) * layout.levels, layout.levels, total,
                                      lowFraction[c], highFraction[c]);
    lowLevel[c] = clip.low;
    highLevel[c] = clip.high;
    medianLevel[c] = clip.median;
  }
  DisposePtr(reinterpret_cast<Ptr>(histogram));
  return 1;
}

// The format test leaves only three-channel layouts, so on success AutoSHClipping has filled all
// three entries of each level array. `bits` sets the density scale and is not compared with the
// image's depth.
SInt16 AutoDensity(const IMAGEBUF* image, double minDensity[3], double maxDensity[3],
                   double medianDensity[3], SInt16 bits) {
  if (!image || image->format != kIBFormatcrgb || bits < 1 || bits > 16) return 0;
  if (!minDensity || !maxDensity || !medianDensity) return 0;
  const float low[4] = {0.002f, 0.002f, 0.002f, 0.002f};
  const float high[4] = {0.01f, 0.01f, 0.01f, 0.01f};
  SInt32 lowLevel[3], highLevel[3], medianLevel[3];
  if (!AutoSHClipping(image, low, high, lowLevel, highLevel, medianLevel)) return 0;
  bool flat = true;
  // The absolute value matters because a single-level channel can have its high level one below
  // its low level.
  for (int c = 0; c < 3; ++c) flat = flat && std::abs(highLevel[c] - lowLevel[c]) <= 14;
  // When every channel spans 14 levels or fewer, the measured ends are replaced by the full range,
  // 0.05 to about 3.66 at 12 bits. The medians stay as measured.
  if (flat) {
    std::fill(lowLevel, lowLevel + 3, 0);
    std::fill(highLevel, highLevel + 3, (SInt32(1) << bits) - 1);
  }
  for (int c = 0; c < 3; ++c) {
    minDensity[c] = std::max(Level2Density(highLevel[c], bits), 0.05);
    maxDensity[c] = Level2Density(lowLevel[c], bits);
    medianDensity[c] = Level2Density(medianLevel[c], bits);
  }
  return 1;
}

// Returns -1 for unsuitable arguments or record, 0 when the image cannot be measured and 1 on
// success; the caller's arrays are written only on success.
SInt16 NEG_AutoDRange(Handle record, const IMAGEBUF* image, double minDensity[3], double maxDensity[3]) {
  if (!image || !minDensity || !maxDensity) return -1;
  const SInt16 bits = SInt16(image->depth / 3);
  if (image->format != kIBFormatcrgb || (bits != 12 && bits != 16)) return -1;
  LockedRecord<FilmTableRecord> r(record);
  if (!r.get()) return -1;

  double found[2][3], median[3];
  if (!AutoDensity(image, found[0], found[1], median, bits)) return 0;
  double* minimum = found[0];
  // The record's densities are big-endian integers in ten-thousandths, so `g`, the green range, is
  // brought to the same unit before they are compared.
  const SInt64 tableRange = SInt64(be::GetS32(r->fileCopy + kFTUpperDensity)) -
                            be::GetS32(r->fileCopy + kFTLowerDensity);
  const SInt64 g = std::max<SInt32>(tone::Trunc32((found[1][1] - minimum[1]) * 10000), 0);
  if (g < tableRange && g <= 6999) {
    // A range below 5000 lowers the minimum by 0.2. From 5000 to 6999 that happens only if the
    // green median lies more than 0.1 above the middle of the range; g / 20000.0 is half the range
    // as a density. Otherwise the whole shortfall is taken: a table range of 12000 and g of 6000
    // give 0.6.
    const bool byFixedStep = g < 5000 || median[1] - 0.1 > g / 20000.0 + minimum[1];
    const double drop = byFixedStep ? 0.2 : double(tableRange - g) / 10000;
    for (int c = 0; c < 3; ++c) minimum[c] = std::max(minimum[c] - drop, 0.05);
  }
  std::copy(found[0], found[0] + 3, minDensity);
  std::copy(found[1], found[1] + 3, maxDensity);
  return 1;
}

// A result of 0 can mean either a failure or that no correction is needed.
SInt16 NEG_AutoExposure(Handle record, const IMAGEBUF* image) {
  if (!image) return 0;
  const HistogramLayout layout = LayoutOf(*image);
  if (!layout.channels) return 0;
  // Colour images are judged by green; one-channel images by their channel.
  const int channel = layout.channels == 3 ? 1 : 0;
  // `levels` is a power of two, so its trailing zeros are the sample bits: 4096 gives 12.
  const SInt16 bits = SInt16(std::countr_zero(UInt32(layout.levels)));
  LockedRecord<FilmTableRecord> r(record);
  if (!r.get()) return 0;

  const float fractions[4] = {0.001f, 0.001f, 0.001f, 0.001f};
  SInt32 low[3], high[3], median[3];
  if (!AutoSHClipping(image, fractions, fractions, low, high, median)) return 0;
  const SInt64 H = DensityUnits(high[channel], bits);
  const SInt64 L = DensityUnits(low[channel], bits);
  const SInt64 M = DensityUnits(median[channel], bits);
  const SInt64 range = L - H;
  const SInt64 ref = be::GetS32(r->fileCopy + kFTReferenceDensity);

  SInt64 e = 0;
  // A narrow range is judged by its minimum density alone, which should lie between 0.9 and 1.0: H
  // of 8000 gives e = -100, hence an exposure of +100 before clamping.
  if (range < 5000) {
    if (H < 9000)
      e = (H - 9000) / 10;
    else if (H > 10000)
      e = (H - 10000) / 10;
  } else if (range < 10000) {
    if (H > ref + 100) {
      e = (H - ref - 100) / 10;
    } else if (H < ref + 100) {
      // A median below the middle of the range lowers e further. With ref 2000, H 1900, range 8000
      // and M 5000, e is -10, then loses (4000 + 1900 - 5000) / 10 = 90 and ends at -100.
      e = (H - ref) / 10;
      if (M < range / 2 + H) e -= (range / 2 + H - M) / 10;
    }
  }
  // e is how much the negative was over-exposed (a dense negative needs a
  // darker positive): the correction is its opposite.
  const SInt16 exposure = SInt16(std::clamp<SInt64>(-e, kNegAutoExposureMin, kNegAutoExposureMax));
  NEG_ExposureCorrection(record, exposure);
  return exposure;
}
