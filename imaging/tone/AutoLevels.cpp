// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic levels: histogram clipping for shadow and highlight levels, and
// the densities of the darkest and brightest samples.
#include <pixelmill/AutoLevels.h>

#include <pixelmill/BufferStats.h>
#include <pixelmill/DensityRange.h>
#include <pixelmill/Histogram.h>
#include <toolbox/Memory.h>

#include <algorithm>

#include "DensityScale.h"

namespace {

using pixelmill::density::IsLevelDepth;
using pixelmill::density::WidenTo16;

// Stands in for a divisor of 0, so the default clip is one sample in 100000: of 3,000,000 samples,
// 30.
constexpr UInt32 kDefaultDivisor = 100000;

// Histograms of one call, freed with it.
class Histograms {
 public:
  // Makes `count` zeroed tables of 2^bits counters. Slots past `count` stay null, which lets
  // callers pass them on as channels that are not wanted.
  Histograms(int count, SInt16 bits) : bins_(UInt32(1) << bits) {
    for (int i = 0; i < count; ++i) {
      h_[i] = reinterpret_cast<UInt32*>(NewPtrClear(Size(bins_) * Size(sizeof(UInt32))));
      // One failed allocation marks the whole set unusable; the loop goes on, and the destructor
      // frees whichever tables were made.
      ok_ = ok_ && h_[i];
    }
  }
  ~Histograms() {
    for (UInt32* h : h_)
      if (h) DisposePtr(reinterpret_cast<Ptr>(h));
  }
  // A copy would dispose of the same blocks a second time.
  Histograms(const Histograms&) = delete;
  Histograms& operator=(const Histograms&) = delete;

  bool ok() const { return ok_; }
  UInt32 bins() const { return bins_; }
  // Hands out writable counters even from a const object, since only the table pointers are fixed.
  // Null for an index at or past `count`.
  UInt32* operator[](int i) const { return h_[i]; }

 private:
  UInt32 bins_;
  UInt32* h_[4] = {};
  bool ok_ = true;
};

// Bin numbers at the histogram's own depth, not yet widened to 16 bits.
struct Levels {
  UInt32 shadow;
  UInt32 highlight;
};

// Samples clipped at the dark end, and samples allowed below the highlight.
UInt64 ShadowClip(UInt64 total, UInt32 divisor) {
  // Rounds to the nearest whole sample: 250,000 samples over 100,000 give 300,000 / 100,000 = 3,
  // while 40,000 give 0 and clip nothing.
  if (divisor == 0) divisor = kDefaultDivisor;
  return (total + divisor / 2) / divisor;
}
// Cannot wrap below zero, because the clip is at most `total` for a divisor of 1 or more.
UInt64 HighlightAllowance(UInt64 total, UInt32 divisor) { return total - ShadowClip(total, divisor); }

// The shadow and highlight search over one histogram of `total` samples.
Levels Search(const UInt32* h, UInt32 bins, UInt64 total, UInt64 low, UInt64 high) {
  // `total` has to be the sum of the counters: the highlight walk works down from it in unsigned
  // arithmetic.
  const UInt32* first = std::find_if(h, h + bins, [](UInt32 v) { return v != 0; });
  // An empty histogram yields the full scale. Leaving here also guarantees that the downward scan
  // for the last filled bin finds one.
  if (first == h + bins) return {0, bins - 1};
  UInt32 s = UInt32(first - h);
  // `running` counts the samples up to and including bin s. With counts 0, 3, 5, 2 and low = 4,
  // bin 1 gives 3, bin 2 gives 8, so the shadow is 2. A low of 0 stays on the first filled bin.
  for (UInt64 running = h[s]; running < low && s < bins - 1;) running += h[++s];
  UInt32 t = bins - 1;
  while (h[t] == 0) --t;
  // `below` counts the samples under bin t, without t itself. With the same counts and high = 6,
  // bin 3 has 8 below it, bin 2 has 3, so the highlight is 2. A high equal to `total` stays on the
  // last filled bin.
  for (UInt64 below = total - h[t]; below > high && t > 0;) below -= h[--t];
  return {s, t};
}

// Sets a clashing pair 2 bins apart: the highlight moves up when it lies at
// the bottom of the scale, else the shadow moves down; neither leaves it.
void SeparateLevels(Levels& l, UInt32 bins) {
  // At 8 bits, 100 and 100 become shadow 98 and highlight 100, while 1 and 1 become 1 and 3.
  if (l.highlight > 2) {
    l.shadow = l.highlight - 2;
  } else if (l.shadow + 2 <= bins - 1) {
    l.highlight = l.shadow + 2;
  } else {
    // Reached when the levels have crossed over the whole scale: shadow 255 and highlight 0 become
    // 253 and 255.
    l.highlight = bins - 1;
    l.shadow = bins - 3;
  }
}

// Right and bottom are exclusive here. Each side is widened before multiplying, so a large area
// does not overflow 32 bits.
UInt64 Area(const LONGRECT& r) { return UInt64(r.right - r.left) * UInt64(r.bottom - r.top); }

// The channel flag whose count dominates a bin of the combined histogram.
SInt16 DominantChannel(const Histograms& h, UInt32 bin) {
  // Needs the three-table layout after the tables were added up: bin 0 of the set then holds the
  // sum, and red is what remains after taking off green and blue.
  const UInt32 g = h[1][bin], b = h[2][bin], r = h[0][bin] - g - b;
  // Ties with red go to red, and green wins over an equal blue: red 5, green 7, blue 7 gives 2. An
  // empty bin gives 1.
  if (b > g) return b > r ? 4 : 1;
  return g > r ? 2 : 1;
}

// The darkest and brightest samples over channels 1, 2 and 4, each with the
// channel that held it first (red unless another is strictly more extreme);
// the status of the last search.
struct Extremes {
  // Starting from the opposite ends lets any sample replace them; a sample equal to the starting
  // value gives the same result anyway.
  UInt16 darkest = 0xFFFF, brightest = 0;
  SInt16 darkChannel = 1, brightChannel = 1;
  SInt32 status = 0;
};
Extremes FindExtremes(const IMAGEBUF* buf, const LONGRECT* rect) {
  Extremes e;
  for (SInt16 c : {1, 2, 4}) {
    UInt16 min, max;
    e.status = IP2_GetMinMaxPixel(buf, rect, UInt16(c), &min, nullptr, nullptr, &max, nullptr,
                                  nullptr);
    // `min` and `max` are not initialised, so they are read only after a successful search.
    if (!e.status) continue;
    if (min < e.darkest) {
      e.darkest = min;
      e.darkChannel = c;
    }
    if (max > e.brightest) {
      e.brightest = max;
      e.brightChannel = c;
    }
  }
  return e;
}

template <class ToDensity>
SInt32 AutoDensity(const IMAGEBUF* buf, const LONGRECT* rect, UInt16* darkest, UInt16* brightest,
                   ToDensity toDensity) {
  // Both outputs are required, and they are written only when the search status is nonzero; on
  // failure they keep the caller's values.
  if (!buf || buf->format != kIBFormatcrgb || !darkest || !brightest) return 0;
  const Extremes e = FindExtremes(buf, rect);
  if (e.status) {
    *darkest = toDensity(e.darkest, e.darkChannel);
    *brightest = toDensity(e.brightest, e.brightChannel);
  }
  return e.status;
}

}  // namespace

SInt32 IP2_AutoDensityLevelChannelInfo(const IMAGEBUF* buf, const LONGRECT* rect, SInt16 bits,
                                       UInt16* highlight, UInt16* shadow,
                                       SInt16* highlightChannel, SInt16* shadowChannel,
                                       UInt32 highlightDivisor, UInt32 shadowDivisor) {
  if (!buf || buf->format != kIBFormatcrgb || !highlight || !shadow) return 0;
  *highlight = 65535;
  *shadow = 0;
  // The outputs already hold the full range, so a caller who ignores a 0 from here on still has
  // usable levels. The refusals above write nothing.
  if (!IsLevelDepth(bits) || !rect) return 0;
  // Separate tables are needed only to name a channel. Otherwise the same table is passed three
  // times, to gather all three channels in one.
  const bool perChannel = highlightChannel || shadowChannel;
  const Histograms h(perChannel ? 3 : 1, bits);
  if (!h.ok()) return 0;
  UInt32* const green = perChannel ? h[1] : h[0];
  UInt32* const blue = perChannel ? h[2] : h[0];
  if (!IP2_ExtractHistoDataChannelsDifferent(buf, rect, 0, SInt32(h.bins()), nullptr, nullptr,
                                             nullptr, nullptr, h[0], green, blue, nullptr))
    return 0;
  // Must come before the search, which wants the pooled counts, and before the channel lookup,
  // which subtracts green and blue again.
  if (perChannel)
    for (UInt32 i = 0; i < h.bins(); ++i) h[0][i] += h[1][i] + h[2][i];

  // Three samples a pixel: a 1000 x 1000 rectangle has 3,000,000, and the default divisor then
  // clips 30 at each end.
  const UInt64 total = 3 * Area(*rect);
  Levels l = Search(h[0], h.bins(), total, ShadowClip(total, shadowDivisor),
                    HighlightAllowance(total, highlightDivisor));
  // Only equal or crossed levels are moved; a pair one bin apart stays.
  if (l.shadow >= l.highlight) SeparateLevels(l, h.bins());
  // Looked up after the separation, so it describes the bin being returned, which may be empty.
  if (highlightChannel) *highlightChannel = DominantChannel(h, l.highlight);
  if (shadowChannel) *shadowChannel = DominantChannel(h, l.shadow);
  *highlight = WidenTo16(bits, UInt16(l.highlight));
  *shadow = WidenTo16(bits, UInt16(l.shadow));
  return 1;
}

SInt32 IP2_AutoDensityLevel(const IMAGEBUF* buf, const LONGRECT* rect, SInt16 bits,
                            UInt16* highlight, UInt16* shadow, UInt32 divisor) {
  // Without channel pointers the single pooled histogram is used, and one divisor serves both
  // ends.
  return IP2_AutoDensityLevelChannelInfo(buf, rect, bits, highlight, shadow, nullptr, nullptr,
                                         divisor, divisor);
}

SInt32 IP2_AutoDensityLevelRGBChannels(const IMAGEBUF* buf, const LONGRECT* rect, SInt16 bits,
                                       UInt16 highlight[3], UInt16 shadow[3],
                                       UInt32 highlightDivisor, UInt32 shadowDivisor) {
  if (!buf || buf->format != kIBFormatcrgb || !highlight || !shadow || !IsLevelDepth(bits))
    return 0;
  const Histograms h(3, bits);
  if (!h.ok() || !IP2_ExtractHistoDataChannelsDifferent(buf, rect, 0, SInt32(h.bins()), nullptr,
                                                        nullptr, nullptr, nullptr, h[0], h[1],
                                                        h[2], nullptr))
    return 0;
  // One sample a pixel here, because every channel is searched in its own histogram and may get
  // different levels.
  const UInt64 total = Area(*rect);
  for (int c = 0; c < 3; ++c) {
    Levels l = Search(h[c], h.bins(), total, ShadowClip(total, shadowDivisor),
                      HighlightAllowance(total, highlightDivisor));
    if (l.shadow >= l.highlight) SeparateLevels(l, h.bins());
    highlight[c] = WidenTo16(bits, UInt16(l.highlight));
    shadow[c] = WidenTo16(bits, UInt16(l.shadow));
  }
  return 1;
}

SInt32 IP2_AutoShadHighLevels(const IMAGEBUF* buf, const LONGRECT* rect, SInt16 bits,
                              SInt16 channels, UInt16* shadow, UInt16* highlight,
                              const SInt16* shadowClips, const SInt16* highlightClips) {
  // The limit of 4 matches the table slots; the depth sets the number of bins.
  if (!buf || channels < 1 || channels > 4 || !IsLevelDepth(bits)) return 0;
  const bool accepted = buf->format == kIBFormatcrgb || buf->format == kIBFormatCMYK ||
                        (buf->format == kIBFormatRGB && channels == 1);
  if (!accepted) return 0;
  const Histograms h(channels, bits);
  if (!h.ok()) return 0;
  UInt32* histos[4] = {h[0], h[1], h[2], h[3]};
  // For a single channel the only table moves to the second place, so it is filled from green. The
  // search still reads it as h[0], and the result lands in element 0.
  if (channels == 1 && buf->format == kIBFormatcrgb) std::swap(histos[0], histos[1]);
  const LONGRECT whole{0, 0, buf->width, buf->height};
  const LONGRECT& r = rect ? *rect : whole;
  if (!IP2_ExtractHistoDataChannelsDifferent(buf, &r, 0, SInt32(h.bins()), nullptr, nullptr,
                                             nullptr, nullptr, histos[0], histos[1], histos[2],
                                             histos[3]))
    return 0;

  const UInt64 total = Area(r);
  // Samples a clip of hundredths of a percent takes, at most all of them.
  const auto clipped = [total](const SInt16* clips, int i) {
    // A clip of 50 is 0.5 percent: 5,000 of 1,000,000 samples. A missing array, zero or a negative
    // entry clips nothing.
    return clips && clips[i] > 0 ? total * std::min<UInt64>(UInt64(clips[i]), 10000) / 10000 : 0;
  };
  for (int i = 0; i < channels; ++i) {
    Levels l = Search(h[i], h.bins(), total, clipped(shadowClips, i),
                      total - clipped(highlightClips, i));
    // Stricter than the density functions: levels one bin apart are moved too, 100 and 101
    // becoming 99 and 101. With only one output requested there is no pair to keep apart.
    if (shadow && highlight && l.highlight < l.shadow + 2) SeparateLevels(l, h.bins());
    // Stored as plain bin numbers, without widening to 16 bits.
    if (shadow) shadow[i] = UInt16(l.shadow);
    if (highlight) highlight[i] = UInt16(l.highlight);
  }
  return 1;
}

SInt32 IP2_AutoDensity(const IMAGEBUF* buf, const LONGRECT* rect, SInt16 bits,
                       UInt16* darkestDensity, UInt16* brightestDensity) {
  return AutoDensity(buf, rect, darkestDensity, brightestDensity,
                     [bits](UInt16 level, SInt16) { return IP2_Level2Density(bits, level); });
}

SInt32 IP2_CorrectedAutoDensity(const IMAGEBUF* buf, const LONGRECT* rect, SInt16 bits,
                                UInt16* darkestDensity, UInt16* brightestDensity, DCRef ref) {
  // The correction depends on the channel, so the flag (1, 2 or 4) of the channel that held the
  // extreme goes along with its level.
  return AutoDensity(buf, rect, darkestDensity, brightestDensity,
                     [bits, ref](UInt16 level, SInt16 channel) {
                       return IP2_CorrectedLevel2Density(bits, level, channel, ref);
                     });
}
