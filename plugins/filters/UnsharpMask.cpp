// SPDX-License-Identifier: GPL-3.0-or-later
// The unsharp-mask filter: sharpens by adding back the difference between
// each sample and its Gaussian blur, scaled by the amount, wherever that
// difference reaches the threshold. It asks for the image in bands of rows
// with a margin of the kernel's radius, so a band-wise run gives exactly the
// pixels of a whole-image run.
#include "UnsharpMask.h"

#include "FilterImage.h"
#include "GaussianBlur.h"

#include <servicore/FilterRecord.h>

#include <algorithm>
#include <cmath>

namespace {

struct Parameters {
  float amount, sigma, threshold;
};

Parameters Read(const FilterRecord& r) {
  UInt32 amount = unsharp::kDefaultAmount, radius = unsharp::kDefaultRadius, threshold = unsharp::kDefaultThreshold;
  Handle h = r.parameters();
  if (h && *h && GetHandleSize(h) >= unsharp::kParameterBytes) {
    amount = be::Get32(*h + unsharp::kAmount);
    radius = be::Get32(*h + unsharp::kRadius);
    threshold = be::Get32(*h + unsharp::kThreshold);
  }
  return {float(std::min<UInt32>(amount, 500)) / 100.0f, float(std::min<UInt32>(radius, 2500)) / 10.0f,
          float(threshold)};
}

// Without a dialog, the parameters call leaves stored parameters as they are
// and gives a job without any the defaults.
SInt16 MakeParameters(FilterRecord& r) {
  Handle h = r.parameters();
  if (h && GetHandleSize(h) >= unsharp::kParameterBytes) return noErr;
  Handle fresh = NewHandleClear(unsharp::kParameterBytes);
  if (!fresh) return memFullErr;
  be::Put32(*fresh + unsharp::kAmount, unsharp::kDefaultAmount);
  be::Put32(*fresh + unsharp::kRadius, unsharp::kDefaultRadius);
  be::Put32(*fresh + unsharp::kThreshold, unsharp::kDefaultThreshold);
  r.setParameters(fresh);
  return noErr;
}

SInt16 Continue(FilterRecord& r) {
  filterimage::Strip strip;
  if (SInt16 err = filterimage::ReadStrip(r, filters::KernelRadius(Read(r).sigma), &strip)) return err;
  const Parameters p = Read(r);
  const std::vector<float> kernel = filters::GaussianKernel(p.sigma);
  const LONGRECT& in = strip.inArea;
  const LONGRECT& out = strip.outArea;
  const int w = out.right - out.left, h = out.bottom - out.top;
  std::vector<float> blurred;
  filters::Blur(strip.in, kernel, out.left - in.left, out.top - in.top, w, h, blurred);
  const int planes = strip.in.planes;
  const float top = strip.in.bytes == 1 ? 255.0f : 65535.0f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < planes; ++c) {
        const float orig = strip.in.at(out.left - in.left + x, out.top - in.top + y, c);
        const float diff = orig - blurred[std::size_t((y * w + x) * planes + c)];
        const float v = std::fabs(diff) < p.threshold ? orig : std::clamp(orig + p.amount * diff, 0.0f, top);
        filterimage::PutSample(strip, x, y, c, std::lround(v));
      }
  filterimage::NextBand(r, out, filters::KernelRadius(p.sigma), unsharp::kBandRows);
  return noErr;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void ENTRYPOINT1(SInt16 selector, UInt8* record, SInt32*,
                                                                   SInt16* result) {
  auto& r = *reinterpret_cast<FilterRecord*>(record);
  switch (selector) {
    case kFilterSelectorParameters: *result = MakeParameters(r); break;
    case kFilterSelectorStart:
      *result = filterimage::CheckImage(r);
      if (*result == noErr) filterimage::FirstBand(r, filters::KernelRadius(Read(r).sigma), unsharp::kBandRows);
      break;
    case kFilterSelectorContinue: *result = Continue(r); break;
    default: *result = noErr; break;
  }
}
