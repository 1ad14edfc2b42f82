// SPDX-License-Identifier: GPL-3.0-or-later
// The descreen engine's blur: a Gaussian as wide as one halftone cell of B
// pixels (sigma B / 2 damps the screen's period below one percent), run over
// blocks of rows. Each block the engine hands over holds the rows the filter
// asked for; the filter produces the rows whose whole kernel lies in them
// (or reaches the image's edge), so a block-wise run gives the pixels of a
// whole-image run.
#include "FilterImage.h"
#include "GaussianBlur.h"

#include <servicore/DescreenFilter.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace dscrnrec;

constexpr UInt16 kMaxKernel = 64;

UInt16 KernelSize(const DescreenFilterRecord& r) {
  const auto* data = static_cast<const UInt8*>(r.pointer(kFilterData));
  return data ? be::Get16(data + kKernelWidth) : 0;
}

float Sigma(const DescreenFilterRecord& r) { return float(KernelSize(r)) / 2.0f; }

int Margin(const DescreenFilterRecord& r) { return filters::KernelRadius(Sigma(r)); }

SInt16 CheckImage(const DescreenFilterRecord& r) {
  const UInt16 b = KernelSize(r);
  const SInt16 planes = r.s16(kPlanes);
  if (b < 1 || b > kMaxKernel || planes < 1 || planes > 4 || r.s16(kImageMode) == 0) return paramErr;
  if (r.s16(kImageRows) <= 0 || r.s16(kImageColumns) <= 0) return paramErr;
  return noErr;
}

// Asks for `rows` input rows from `top` on and names the rows they yield.
void Ask(DescreenFilterRecord& r, SInt32 produced, SInt32 rows) {
  const SInt32 height = r.s16(kImageRows), width = r.s16(kImageColumns), m = Margin(r);
  if (produced >= height) {
    r.setRect(kInRect, {});
    r.setRect(kOutRect, {});
    return;
  }
  // Enough rows that every block yields at least one.
  rows = std::max(rows, 2 * m + 1);
  const SInt32 top = std::max(0, produced - m), bottom = std::min(height, top + rows);
  r.setRect(kInRect, {0, top, width, bottom});
  r.setRect(kOutRect, {0, produced, width, bottom == height ? height : bottom - m});
}

SInt16 Start(DescreenFilterRecord& r) {
  if (SInt16 err = CheckImage(r)) return err;
  const LONGRECT proposed = r.rect(kInRect);
  const SInt32 rows = proposed.bottom > proposed.top ? proposed.bottom - proposed.top : 32;
  Ask(r, 0, rows);
  return noErr;
}

SInt16 Continue(DescreenFilterRecord& r) {
  if (SInt16 err = CheckImage(r)) return err;
  const LONGRECT in = r.rect(kInRect), out = r.rect(kOutRect);
  const SInt32 height = r.s16(kImageRows), width = r.s16(kImageColumns), m = Margin(r);
  // The rows handed over must hold every row the output's kernel reaches.
  if (out.top >= out.bottom || in.top > std::max(0, out.top - m) || in.bottom < std::min(height, out.bottom + m) ||
      in.top < 0 || in.bottom > height || in.left != 0 || in.right != width)
    return paramErr;
  const int bytes = filterimage::BytesPerSample(r.s16(kImageMode));
  const int planes = r.s16(kPlanes);
  const auto* inData = static_cast<const UInt8*>(r.pointer(kInData));
  auto* outData = static_cast<UInt8*>(r.pointer(kOutData));
  const SInt32 inRowBytes = r.s32(kInRowBytes), outRowBytes = r.s32(kOutRowBytes);
  const SInt32 line = width * planes * bytes;
  if (!inData || !outData || inRowBytes < line || outRowBytes < line) return paramErr;

  const filters::SampleBlock src{inData, inRowBytes, width, in.bottom - in.top, planes, bytes};
  std::vector<float> blurred;
  filters::Blur(src, filters::GaussianKernel(Sigma(r)), 0, out.top - in.top, width, out.bottom - out.top, blurred);
  const filterimage::Strip strip{src, outData, outRowBytes, in, out};
  const float top = bytes == 1 ? 255.0f : 65535.0f;
  std::size_t i = 0;
  for (int y = 0; y < out.bottom - out.top; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < planes; ++c) filterimage::PutSample(strip, x, y, c, std::lround(std::clamp(blurred[i++], 0.0f, top)));
  Ask(r, out.bottom, in.bottom - in.top);
  return noErr;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void ENTRYPOINT1(SInt16 selector, UInt8* record, SInt32*,
                                                                   SInt16* result) {
  auto& r = *reinterpret_cast<DescreenFilterRecord*>(record);
  switch (selector) {
    case kFilterSelectorParameters:
    case kFilterSelectorPrepare: *result = CheckImage(r); break;
    case kFilterSelectorStart: *result = Start(r); break;
    case kFilterSelectorContinue: *result = Continue(r); break;
    default: *result = noErr; break;
  }
}
