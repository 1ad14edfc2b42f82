// SPDX-License-Identifier: GPL-3.0-or-later
// Source colour-mode detection by comparing a luminance channel's
// statistics with each colour channel's.
#include <pixelmill/SourceColorMode.h>

#include <toolbox/Memory.h>

#include "PixelAccess.h"

#include <cmath>
#include <cstdlib>

// Sorts an image area into colour, grey or line art by copying it into four byte planes, luminance
// first and then the three colour channels, and comparing their statistics. GetSourceColorMode
// fills buffers and sampleCount, then runs the mean, deviation and median methods on channels 1 to
// 4, whose results land at index channel - 1. The buffers stay with the object until the next
// accepted call or its destruction.
CDiffColor::CDiffColor() : CDiffColor(5.0, 5.0, 5.0) {}

CDiffColor::CDiffColor(double mean, double deviation, double median)
    : meanThreshold(mean), deviationThreshold(deviation), medianThreshold(median) {}

CDiffColor::~CDiffColor() { ReleaseBuffers(); }

void CDiffColor::ReleaseBuffers() {
  for (Ptr& b : buffers) {
    if (b) DisposePtr(b);
    b = nullptr;
  }
  sampleCount = 0;
}

int compare(const void* a, const void* b) {
  return *static_cast<const unsigned char*>(a) - *static_cast<const unsigned char*>(b);
}

namespace {

const unsigned char* Samples(const CDiffColor& d, SInt16 channel) {
  return reinterpret_cast<const unsigned char*>(d.buffers[channel - 1]);
}

bool ValidChannel(const CDiffColor& d, SInt16 channel) {
  return channel >= 1 && channel <= 4 && d.buffers[channel - 1];
}

}  // namespace

void CDiffColor::CaculateHistMean(SInt16 channel) {
  if (!ValidChannel(*this, channel)) return;
  const unsigned char* s = Samples(*this, channel);
  double sum = 0;
  for (SInt32 i = 0; i < sampleCount; ++i) sum += s[i];
  means[channel - 1] = sampleCount ? sum / sampleCount : 0.0;
}

void CDiffColor::CaculateHistStdDev(SInt16 channel) {
  if (!ValidChannel(*this, channel)) return;
  const unsigned char* s = Samples(*this, channel);
  double sum = 0, squares = 0;
  for (SInt32 i = 0; i < sampleCount; ++i) {
    sum += s[i];
    squares += double(s[i]) * s[i];
  }
  const double n = sampleCount;
  // The sample deviation needs two samples; one sample deviates by nothing.
  deviations[channel - 1] = n < 2 ? 0.0 : std::sqrt((n * squares - sum * sum) / (n * (n - 1)));
}

// Sorts the channel's buffer in place, so its pixel order is lost; the mean and deviation do not
// depend on that order. An even count takes the lower middle value: four samples give index 1.
void CDiffColor::CaculateHistMedian(SInt16 channel) {
  if (!ValidChannel(*this, channel) || sampleCount == 0) return;
  unsigned char* s = reinterpret_cast<unsigned char*>(buffers[channel - 1]);
  std::qsort(s, std::size_t(sampleCount), 1, compare);
  medians[channel - 1] = s[(sampleCount - 1) / 2];
}

SInt32 CDiffColor::GetSourceColorMode(const IMAGEBUF* image, const LONGRECT* rect) {
  if (!image || !image->planes[0] || image->depth != 24 || image->format != kIBFormatcrgb ||
      image->width <= 0 || image->height <= 0 ||
      SInt64(image->rowBytes) < 3 * SInt64(image->width))
    return kSourceNoImage;
  LONGRECT area{0, 0, image->width - 1, image->height - 1};
  // The edges are inclusive. A rectangle one pixel wide or high, or one reaching outside the
  // image, is not refused: the whole image is used instead.
  if (rect && rect->right > rect->left && rect->bottom > rect->top && rect->left >= 0 &&
      rect->top >= 0 && rect->right < image->width && rect->bottom < image->height)
    area = *rect;
  const SInt64 n = SInt64(area.right - area.left + 1) * (area.bottom - area.top + 1);
  // The count must fit the signed 32-bit sampleCount.
  if (n > 0x7FFFFFFF) return kSourceNoImage;
  ReleaseBuffers();
  for (Ptr& b : buffers)
    if (!(b = NewPtrClear(Size(n)))) {
      ReleaseBuffers();
      return kSourceNoImage;
    }
  sampleCount = SInt32(n);
  unsigned char* out[4];
  for (int c = 0; c < 4; ++c) out[c] = reinterpret_cast<unsigned char*>(buffers[c]);
  Size i = 0;
  for (SInt32 y = area.top; y <= area.bottom; ++y) {
    const unsigned char* p = pixelmill::RowAt(*image, 0, y) + 3 * Size(area.left);
    for (SInt32 x = area.left; x <= area.right; ++x, p += 3, ++i) {
      // The weights add up to 255, so a neutral pixel's luminance equals its channels: 100, 100,
      // 100 gives 25500 / 255 = 100, and a purely grey image shows no difference.
      out[0][i] = UInt8(long((77 * p[0] + 150 * p[1] + 28 * p[2]) / 255.0));
      out[1][i] = p[0];
      out[2][i] = p[1];
      out[3][i] = p[2];
    }
  }
  for (SInt16 c = 1; c <= 4; ++c) {
    CaculateHistMean(c);
    CaculateHistStdDev(c);
    CaculateHistMedian(c);
  }
  const double* stats[3] = {means, deviations, medians};
  const double thresholds[3] = {meanThreshold, deviationThreshold, medianThreshold};
  // The difference is cut to a whole number before the test, so at the default threshold of 5 a
  // gap of 5.9 counts as 5 and passes, while 6 means colour.
  for (int s = 0; s < 3; ++s)
    for (int c = 1; c < 4; ++c)
      if (double(std::labs(long(stats[s][0] - stats[s][c]))) > thresholds[s]) return kSourceColour;
  // A luminance median at either extreme means that at least half the samples are pure black or
  // pure white.
  return medians[0] == 255.0 || medians[0] == 0.0 ? kSourceLineArt : kSourceGrey;
}

SInt16 GetColorMode(const IMAGEBUF* image, const LONGRECT* rect) {
  CDiffColor d;
  return SInt16(d.GetSourceColorMode(image, rect));
}
