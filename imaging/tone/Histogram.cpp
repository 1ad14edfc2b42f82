// SPDX-License-Identifier: GPL-3.0-or-later
// Histogram extraction over every supported layout, and gap smoothing.
#include <pixelmill/Histogram.h>

#include <algorithm>
#include <memory>
#include <new>

#include "PixelAccess.h"

namespace {

using namespace pixelmill;

struct HistoLayout {
  int sampleBits;
  int samples;  // after the pad sample, when there is one
  bool pad;
};

// The layout of a buffer's pixels as the extraction reads them, or false
// for one it does not read.
bool DescribeLayout(const IMAGEBUF& b, HistoLayout& l) {
  const auto perSample = [&](int n) { return b.depth % n == 0 ? b.depth / n : 0; };
  switch (b.format) {
    case kIBFormatRGB:
      l = {b.depth, 1, false};
      break;
    case kIBFormatcrgb:
    case kIBFormatLAB:
    case kIBFormatLCH:
      l = {perSample(3), 3, false};
      break;
    case kIBFormat0rgb:
      if (b.depth != 24 && b.depth != 32) return false;
      l = {8, 3, true};
      break;
    case kIBFormatCMYK:
      l = {perSample(4), 4, false};
      break;
    default:
      return false;
  }
  if (l.sampleBits < 8 || l.sampleBits > 16) return false;
  const Size sampleBytes = l.sampleBits <= 8 ? 1 : 2;
  return PlaneBytes(b, 1) == sampleBytes * (l.samples + (l.pad ? 1 : 0));
}

// One counted sample of the pixel: where it lies, its histogram and map.
struct Channel {
  Size offset;
  UInt32* histo;
  const UInt16* map;
};

// Counts the channels of every pixel of the rectangle. A word's value is
// limited to its sample width before it indexes a map (a byte always fits
// its 256 entries); with kClamp the bin is limited to `lastBin`.
template <class S, bool kMapped, bool kClamp, int kChannels>
void CountRow(const unsigned char* p, SInt32 w, Size pixelBytes, const Channel* c, UInt32 sampleMax,
              UInt32 lastBin) {
  // Locals, not the channels' fields: a count stored could alias them, and
  // the compiler would otherwise reload both for every sample.
  Size offset[kChannels];
  UInt32* histo[kChannels];
  const UInt16* map[kChannels];
  for (int i = 0; i < kChannels; ++i) {
    offset[i] = c[i].offset;
    histo[i] = c[i].histo;
    map[i] = c[i].map;
  }
  SInt32 x = 0;
  // Lone samples counted as they come: eight bytes to a load, which leaves
  // the load ports to the counts (in any order: the samples of a load are
  // counted whichever way the host orders them).
  if constexpr (kChannels == 1 && !kMapped && !kClamp) {
    constexpr int kEach = 8 / sizeof(S);
    constexpr UInt64 kSample = sizeof(S) == 1 ? 0xFF : 0xFFFF;
    if (pixelBytes == sizeof(S))
      for (const unsigned char* s = p + offset[0]; x + kEach <= w; x += kEach, s += 8, p += 8) {
        const UInt64 eight = Load<UInt64>(s);
#pragma GCC unroll 8
        for (int k = 0; k < kEach; ++k) ++histo[0][(eight >> (8 * sizeof(S) * k)) & kSample];
      }
  }
  // The channel loop unrolled: left rolled, every sample reloads its
  // channel's offset, map and histogram from the stack.
  for (; x < w; ++x, p += pixelBytes) {
#pragma GCC unroll 4
    for (int i = 0; i < kChannels; ++i) {
      UInt32 v = Load<S>(p + offset[i]);
      if constexpr (kMapped) v = map[i][sizeof(S) == 2 ? std::min(v, sampleMax) : v];
      ++histo[i][kClamp ? std::min(v, lastBin) : v];
    }
  }
}

template <class S, bool kMapped, bool kClamp, int kChannels>
void CountRect(const IMAGEBUF& b, const LONGRECT& r, SInt32 w, SInt32 h, const Channel* channels,
               UInt32 sampleMax, UInt32 lastBin) {
  const Size pixelBytes = PlaneBytes(b, 1);
  Channel c[kChannels];
  std::copy_n(channels, kChannels, c);
  // Unmapped deep rows whose words all lie within the bins (samples within
  // their width, the usual case) are counted without limiting each sample.
  constexpr bool kMayFit = kClamp && !kMapped && sizeof(S) == 2;
  const bool binsArePowerOfTwo = (lastBin & (lastBin + 1)) == 0;
  for (SInt32 y = 0; y < h; ++y) {
    const unsigned char* p = PixelAt(b, 0, r.left, r.top + y);
    if (kMayFit && binsArePowerOfTwo && WordsWithin(p, Size(w) * pixelBytes / 2, lastBin))
      CountRow<S, false, false, kChannels>(p, w, pixelBytes, c, sampleMax, lastBin);
    else
      CountRow<S, kMapped, kClamp, kChannels>(p, w, pixelBytes, c, sampleMax, lastBin);
  }
}

using CountProc = void (*)(const IMAGEBUF&, const LONGRECT&, SInt32, SInt32, const Channel*,
                           UInt32, UInt32);

template <class S, bool kMapped, bool kClamp>
constexpr CountProc kByChannels[4] = {
    CountRect<S, kMapped, kClamp, 1>, CountRect<S, kMapped, kClamp, 2>,
    CountRect<S, kMapped, kClamp, 3>, CountRect<S, kMapped, kClamp, 4>};

// Bins from a map, or samples that may not fit the histogram, are limited;
// the common case of a histogram as wide as its samples needs no limit.
CountProc FindCounter(bool words, bool mapped, bool clamp, int channels) {
  const CountProc* row = words ? (mapped ? kByChannels<UInt16, true, true>
                                  : clamp ? kByChannels<UInt16, false, true>
                                          : kByChannels<UInt16, false, false>)
                               : (mapped ? kByChannels<UInt8, true, true>
                                  : clamp ? kByChannels<UInt8, false, true>
                                          : kByChannels<UInt8, false, false>);
  return row[channels - 1];
}

// A mapped count over a rectangle of at least as many samples as a channel
// has values: every value counted unmapped first, then each value's count
// added to its mapped bin (one lookup a value instead of one a sample).
// False, with nothing counted, for a smaller rectangle or when the counts
// find no memory; the caller then maps sample by sample.
bool CountThroughMaps(const IMAGEBUF& b, const LONGRECT& r, SInt32 w, SInt32 h, const Channel* channels,
                      int n, bool words, bool wordsFit, UInt32 sampleMax, UInt32 lastBin) {
  const Size values = Size(sampleMax) + 1;
  if (Size(w) * Size(h) < values) return false;
  std::unique_ptr<UInt32[]> counts(new (std::nothrow) UInt32[values * Size(n)]());
  if (!counts) return false;
  Channel unmapped[4];
  for (int i = 0; i < n; ++i) unmapped[i] = {channels[i].offset, counts.get() + values * Size(i), nullptr};
  FindCounter(words, false, !wordsFit, n)(b, r, w, h, unmapped, sampleMax, sampleMax);
  for (int i = 0; i < n; ++i)
    for (Size v = 0; v < values; ++v)
      channels[i].histo[std::min<UInt32>(channels[i].map[v], lastBin)] += unmapped[i].histo[v];
  return true;
}

// Spreads a, the count of the gap's first bin, over the g bins of the gap.
void SpreadGap(UInt32* bin, UInt32 a, UInt32 g) {
  UInt32 n = a % g;
  const UInt32 q = a / g;
  UInt32 m = g;
  if (n > 0) {
    *bin++ = q + 1;
    m = g - 1;
    --n;
  }
  UInt32 acc = n / 2;
  for (UInt32 i = 0; i < m; ++i) {
    bin[i] = q;
    if (n == 0) continue;
    acc += n;
    if (acc >= m) {
      bin[i] = q + 1;
      acc -= m;
    }
  }
}

}  // namespace

SInt32 IP2_ExtractHistoDataChannelsDifferent(const IMAGEBUF* buf, const LONGRECT* rect,
                                             SInt32 clear, SInt32 binCount, const UInt16* map1,
                                             const UInt16* map2, const UInt16* map3,
                                             const UInt16* map4, UInt32* histo1, UInt32* histo2,
                                             UInt32* histo3, UInt32* histo4) {
  const UInt16* const maps[4] = {map1, map2, map3, map4};
  UInt32* const histos[4] = {histo1, histo2, histo3, histo4};
  const bool anyMap = map1 || map2 || map3 || map4;
  for (int i = 0; i < 4; ++i)
    if (anyMap && histos[i] && !maps[i]) return 0;

  HistoLayout l;
  if (!buf || !DescribeLayout(*buf, l) || binCount < 1 || !rect) return 0;
  const int given = int(std::count_if(histos, histos + 4, [](UInt32* h) { return h != nullptr; }));
  if (l.samples == 1 ? given != 1 : l.samples == 3 && histo4) return 0;
  SInt32 w, h;
  if (!WorkSize(*buf, rect, w, h) || !BlockInside(*buf, rect, w, h)) return 0;

  if (clear)
    for (UInt32* histo : histos)
      if (histo) std::fill_n(histo, binCount, 0u);

  const Size sampleBytes = l.sampleBits <= 8 ? 1 : 2;
  Channel channels[4];
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    if (!histos[i]) continue;
    // A lone grey sample counts in whichever histogram was given.
    const Size sample = l.samples == 1 ? 0 : Size(i + (l.pad ? 1 : 0));
    channels[n++] = {sample * sampleBytes, histos[i], maps[i]};
  }
  if (n == 0) return 1;
  const UInt32 sampleMax = (UInt32(1) << l.sampleBits) - 1;
  UInt32 lastBin = UInt32(binCount - 1);
  // Words narrower than 16 bits may carry stray bits above their width;
  // unmapped, such a sample counts as the width's largest value.
  const bool wordsFit = sampleBytes == 1 || l.sampleBits == 16;
  if (anyMap && CountThroughMaps(*buf, *rect, w, h, channels, n, sampleBytes == 2, wordsFit, sampleMax, lastBin))
    return 1;
  const bool fits = wordsFit && sampleMax <= lastBin;
  if (!anyMap) lastBin = std::min(lastBin, sampleMax);
  FindCounter(sampleBytes == 2, anyMap, !fits, n)(*buf, *rect, w, h, channels, sampleMax, lastBin);
  return 1;
}

SInt32 IP2_ExtractHistoData(const IMAGEBUF* buf, const LONGRECT* rect, SInt32 clear,
                            SInt32 binCount, const UInt16* map, UInt32* histo1, UInt32* histo2,
                            UInt32* histo3, UInt32* histo4) {
  return IP2_ExtractHistoDataChannelsDifferent(buf, rect, clear, binCount, map, map, map, map,
                                               histo1, histo2, histo3, histo4);
}

SInt32 IP2_SmoothHistogramData(const UInt16* bins, SInt32 length, SInt32 binCount,
                               UInt32* histo1, UInt32* histo2, UInt32* histo3, UInt32* histo4) {
  bool any = false;
  for (UInt32* histo : {histo1, histo2, histo3, histo4}) {
    if (!histo) continue;
    any = true;
    for (SInt32 k = 0; bins && k + 1 < length; ++k) {
      const SInt32 from = bins[k], to = bins[k + 1];
      if (to - from < 2 || to > binCount || histo[from] == 0) continue;
      SpreadGap(histo + from, histo[from], UInt32(to - from));
    }
  }
  return any ? 1 : 0;
}
