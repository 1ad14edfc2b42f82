// SPDX-License-Identifier: GPL-3.0-or-later
// Preprocessing and whole-area classification of the image-type detection:
// dynamic ranges, contrast stretches, the 3-3-2 colour index image, and
// the grid of blocks each judged colour, grey or black-and-white.
#include <toolbox/Memory.h>

#include "ImageTypeContext.h"
#include "PixelAccess.h"

#include <algorithm>
#include <cmath>

namespace imagetype {

namespace {

// Prepares an image for type detection and then judges a rectangle of it as colour, grey or
// black-and-white. PreProcessImage comes first: for 24-bit input it stores the channel ranges in
// the shared Context and can build the index image from them, while other input is stretched in
// place and serves as its own index image. GetTypeFlag then cuts the rectangle into blocks, has
// GetRectType judge them from sampled pixels and combines the verdicts. For 24-bit images it reads
// the stored ranges, so they must be measured before it runs.
int PixelBytes(const IMAGEBUF& b) { return b.depth == 8 ? 1 : 3; }

// The stretch of [low, high] to [0, 255]: at or below low 0, at or above
// high 255 (which wins when low >= high), rounded in between.
void StretchTable(int low, int high, double factor, UInt8 table[256]) {
  for (int v = 0; v < 256; ++v) {
    if (v <= low) table[v] = 0;
    if (v >= high) table[v] = 255;
    if (v > low && v < high) table[v] = UInt8(long((v - low) * factor + 0.5));
  }
}

// Levels below which (and above which) a share of the samples lies, as the
// running totals reach (n / divisor) x mean / 128 and its mirror.
void MeasureRange(const IMAGEBUF& image, int offset, int divisor, UInt8 range[2]) {
  const int bpp = PixelBytes(image);
  SInt64 hist[256] = {}, sum = 0, n = 0;
  for (SInt32 y = 0; y < image.height; y += 2) {
    const UInt8* p = pixelmill::RowAt(image, 0, y) + offset;
    for (SInt32 x = 0; x < image.width; x += 2) {
      const UInt8 v = p[Size(x) * bpp];
      ++hist[v];
      sum += v;
      ++n;
    }
  }
  const SInt64 mean = n ? sum / n : 0;
  // Bright images give up more at the dark end, dark ones at the bright end: 22000 samples,
  // divisor 220 and mean 200 give lowT = 100 x 200 / 128 = 156 and highT = 100 x 55 / 128 = 42.
  // Fewer samples than the divisor make both 0, so the range is the full 0 to 255.
  const SInt64 lowT = ((n / divisor) * mean) / 128, highT = ((n / divisor) * (255 - mean)) / 128;
  SInt64 total = 0;
  int low = 255, high = 0;
  for (int v = 0; v < 256; ++v)
    if ((total += hist[v]) >= lowT) {
      low = v;
      break;
    }
  total = 0;
  for (int v = 255; v >= 0; --v)
    if ((total += hist[v]) >= highT) {
      high = v;
      break;
    }
  range[0] = UInt8(low);
  range[1] = UInt8(high);
}

// Stretches one byte of every pixel of the measured image.
SInt32 Disperse(IMAGEBUF* image, int offset, int divisor) {
  UInt8 range[2];
  MeasureRange(*image, offset, divisor, range);
  const int low = range[0], high = range[1];
  if (high > low && 255.0 / (high - low) == 1.0) return 1;
  UInt8 table[256];
  StretchTable(low, high, high > low ? 255.0 / (high - low) : 0.0, table);
  const int bpp = PixelBytes(*image);
  for (SInt32 y = 0; y < image->height; ++y) {
    UInt8* p = pixelmill::RowAt(*image, 0, y) + offset;
    for (SInt32 x = 0; x < image->width; ++x) p[Size(x) * bpp] = table[p[Size(x) * bpp]];
  }
  return 1;
}

}  // namespace

SInt32 GetDynRange(UInt8 range[2], SInt16 offset, const IMAGEBUF* image) {
  MeasureRange(*image, offset, 220, range);
  return 1;
}

SInt32 HistDisperse(SInt16 offset, IMAGEBUF* image) { return Disperse(image, offset, 220); }

SInt32 HistDisperse256(IMAGEBUF* image) {
  return image->depth == 24 ? 0 : Disperse(image, 0, 150);
}

// Lifts levels 241 to 255 to full white. The loop runs over rowBytes, so bytes past the image
// width change too.
SInt32 ClearGrayImpurity(IMAGEBUF* image) {
  if (image->depth == 24) return 0;
  for (SInt32 y = 0; y < image->height; ++y) {
    UInt8* row = pixelmill::RowAt(*image, 0, y);
    for (SInt32 i = 0; i < image->rowBytes; ++i)
      if (row[i] > 240) row[i] = 255;
  }
  return 1;
}

SInt32 RGBToIndex256(IMAGEBUF* image) {
  Context& c = Ctx();
  const UInt8* ranges[3] = {c.RedRange, c.GreenRange, c.BlueRange};
  UInt8 tables[3][256];
  for (int ch = 0; ch < 3; ++ch) {
    const int low = ranges[ch][0], high = ranges[ch][1];
    if (high > low && 255.0 / (high - low) <= 1.0) {
      for (int v = 0; v < 256; ++v) tables[ch][v] = UInt8(v);
    } else if (high >= low) {
      StretchTable(low, high, high > low ? 255.0 / (high - low) : 0.0, tables[ch]);
    } else {
      for (int v = 0; v < 256; ++v) tables[ch][v] = UInt8(v);  // a negative factor: identity
    }
  }
  // Cleared memory leaves the bytes between the width and the stride at 0. On failure planes[1]
  // and ownsIndex keep their values.
  Ptr index = NewPtrClear(Size(c.indexStride) * image->height);
  if (!index) return 0;
  for (SInt32 y = 0; y < image->height; ++y) {
    const UInt8* p = pixelmill::RowAt(*image, 0, y);
    UInt8* out = reinterpret_cast<UInt8*>(index) + Size(y) * c.indexStride;
    for (SInt32 x = 0; x < image->width; ++x, p += 3) {
      const int r = tables[0][p[0]], g = tables[1][p[1]], b = tables[2][p[2]];
      // Blue takes bits 0 to 2, green 3 to 5, red 6 and 7, each rounded to its nearest step:
      // stretched (200, 100, 30) gives 242 / 85 = 2, 118 / 36 = 3 and 48 / 36 = 1, so 128 + 24 + 1
      // = 153.
      out[x] = UInt8((b + 18) / 36 | ((g + 18) / 36) << 3 | ((r + 42) / 85) << 6);
    }
  }
  image->planes[1] = index;
  c.ownsIndex = true;
  return 1;
}

SInt32 PreProcessImage(SInt32, SInt32, SInt32, SInt32, IMAGEBUF* image, SInt16 flags) {
  Context& c = Ctx();
  if (image->depth == 24) {
    UInt8* ranges[3] = {c.RedRange, c.GreenRange, c.BlueRange};
    for (SInt16 ch = 0; ch < 3; ++ch) {
      GetDynRange(ranges[ch], ch, image);
      // A stop also returns 1 and leaves no new index image, so a caller has to ask Stopped()
      // itself.
      if (Stopped()) return 1;
    }
    return flags ? RGBToIndex256(image) : 1;
  }
  // Near-white goes to 255 before the range is measured, so those samples all count at the top
  // level.
  ClearGrayImpurity(image);
  HistDisperse256(image);
  image->planes[1] = image->planes[0];
  return 1;
}

SInt32 GetRectType(double factor, const UInt8 lut[256], SInt32 left, SInt32 top, SInt32 right,
                   SInt32 bottom, const IMAGEBUF* image) {
  const SInt64 area = SInt64(right - left + 1) * (bottom - top + 1);
  const SInt64 budget = std::min<SInt64>(SInt64(double(area) * 0.25), 255500);
  // The grid aims at a quarter of the pixels, at most 255500: 1000 x 1000 has a budget of 250000,
  // ratio 4 and step 2 both ways. Areas below 4 have no budget and are read in full.
  const SInt32 step = budget > 0 ? std::max<SInt32>(1, SInt32(std::sqrt(double(area / budget)))) : 1;
  const bool rgb = image->depth == 24;
  SInt64 extremes = 0, mass = 0, neutral = 0, colourMass = 0;
  for (SInt32 y = top; y <= bottom; y += step) {
    const UInt8* row = pixelmill::RowAt(*image, 0, y);
    for (SInt32 x = left; x <= right; x += step) {
      if (!rgb) {
        const int v = row[x];
        if (v < 60 || v > 225) ++extremes;
        else mass += std::min(v - 60, 225 - v);
        continue;
      }
      const UInt8* p = row + 3 * Size(x);
      const int mx = std::max({p[0], p[1], p[2]}), mn = std::min({p[0], p[1], p[2]});
      const int u = lut[mx], t = lut[mn];
      const int v = UInt8(long((mx - mn) * factor));
      // A strong spread against the brightness counts as colour: at factor 1, (200, 100, 50) has
      // 150 / 200 = 0.75. (120, 110, 100) has only 20 / 120 and goes on as neutral with w = 110,
      // adding 50 to mass.
      if (u >= 60 && float(v) / float(u) >= 0.47f) {
        colourMass += v;
        continue;
      }
      if (u >= 60) ++neutral;
      const int w = (u + t) / 2;
      if (w <= 60 || w > 224) ++extremes;
      else mass += std::min(w - 60, 225 - w);
    }
  }
  // mass weighs mid-tones by their distance from the nearer limit, so a few of them outweigh many
  // extremes: in an 8-bit block 900 extremes and 100 samples at 130 give 900 / 7000 = 0.13, which
  // is grey.
  const double toneRatio = mass ? double(extremes) / double(mass) : 1.0;
  if (!rgb) return toneRatio > 0.34 ? kImageTypeBlackWhite : kImageTypeGrey;
  const double colourRatio = colourMass ? 2.0 * double(neutral) / double(colourMass) : 1.0;
  if (colourRatio < 0.45) return kImageTypeColour;
  return toneRatio > 0.1 ? kImageTypeBlackWhite : kImageTypeGrey;
}

SInt32 GetTypeFlag(SInt32 left, SInt32 top, SInt32 right, SInt32 bottom, const IMAGEBUF* image) {
  const Context& c = Ctx();
  int low = 0, high = 255;
  double factor = 1.0;
  if (image->depth == 24) {
    low = (c.RedRange[0] + c.BlueRange[0] + c.GreenRange[0]) / 3;
    high = (c.RedRange[1] + c.BlueRange[1] + c.GreenRange[1]) / 3;
    factor = high > low ? 255.0 / (high - low) : 0.0;
  }
  UInt8 table[256];
  StretchTable(low, high, factor, table);
  const SInt32 w = right - left + 1, h = bottom - top + 1;
  const int n = w < 150 || h < 150 ? 2 : 3;
  const SInt32 bw = w / n, bh = h / n;
  int colour = 0, grey = 0;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const SInt32 l = left + i * bw, t = top + j * bh;
      const SInt32 type = GetRectType(factor, table, l, t, l + bw - 1, t + bh - 1, image);
      colour += type == kImageTypeColour;
      grey += type == kImageTypeGrey;
      if (Stopped()) return 0;
    }
  if (colour == 0) return grey > 0 ? kImageTypeGrey : kImageTypeBlackWhite;
  // One colour block is enough for colour. The extra flag needs 8 of 9 blocks (0.8 x 9 = 7.2) or
  // all 4 of 4 (3.2).
  return colour >= 0.8 * n * n ? kImageTypeColour | kMostlyColour : kImageTypeColour;
}

}  // namespace imagetype
