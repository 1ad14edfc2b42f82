// SPDX-License-Identifier: GPL-3.0-or-later
// The interpolation engine's calls: negotiation, start, band processing,
// prediction and finish over the caller's work handle. The job's stage says
// which of the sampling and enlargement steps run on each band.
#include <pixelmill/Interpolate.h>
#include <pixelmill/WinPort.h>

#include "InterpolateWork.h"

#include <toolbox/Memory.h>

namespace {

using namespace pixelmill::interp;

// A band is never longer than this; it bounds the search for the band limit.
constexpr UInt32 kMostLines = 1u << 24;

struct Job {
  UInt16 mode;
  int depth, format, bits, channels;
  Stage stage;
  SInt32 srcW, srcH, dstW, dstH;
};

// 0 when the engine serves the job, else the refusal code.
SInt16 Classify(UInt16 mode, const IMAGEBUF* s, const IMAGEBUF* d, Job& j) {
  if (!s || !d) return kInterpRefused;
  if (!DepthAccepted(s->depth)) return kInterpBadDepth;
  if (s->format < 0 || s->format > 7) return kInterpBadFormat;
  j = Job{mode, s->depth, s->format, ComponentBits(s->depth, s->format), Channels(s->format),
          kEnlarge, s->width, s->height, d->width, d->height};
  if (j.bits == 0 || (mode != 1 && mode != 2)) return kInterpRefused;
  if (j.srcW <= 0 || j.srcH <= 0 || j.dstW <= 0 || j.dstH <= 0) return kInterpRefused;
  // Rows must hold their samples: bands are read and written at these strides.
  const SInt64 sample = SampleBytes(j.bits) * SInt64(j.channels);
  if (s->rowBytes < sample * j.srcW || d->rowBytes < sample * j.dstW) return kInterpRefused;
  if (j.dstW >= j.srcW && j.dstH >= j.srcH)
    j.stage = kEnlarge;
  else if (j.dstW <= j.srcW && j.dstH <= j.srcH)
    j.stage = kReduce;
  else if (mode == 2)
    j.stage = j.dstW >= j.srcW ? kLinesThenWiden : kWidthThenLines;
  else
    return kInterpRefused;  // one axis up and the other down needs mode 2
  if (j.stage != kReduce && !EnlargeServes(mode, j.bits, j.format)) return kInterpRefused;
  return 0;
}

// Lines the enlargement step receives per call for bands of `lines`.
UInt32 EnlargeLines(const Job& j, UInt32 lines) {
  switch (j.stage) {
    case kLinesThenWiden:
      return UInt32((UInt64(lines) * UInt64(j.dstH) + UInt64(j.srcH)) / UInt64(j.srcH) + 1);
    case kWidthThenLines:
      return lines + 1;
    default:
      return lines;
  }
}

// The sampler's reduction: the whole job in stage 1, one axis in 2 and 3.
void SamplerTarget(const Job& j, SInt32& w, SInt32& h) {
  w = j.stage == kLinesThenWiden ? j.srcW : j.dstW;
  h = j.stage == kWidthThenLines ? j.srcH : j.dstH;
}

// The job header and the enlargement area: where the sampler's area starts.
Size HeaderAndEnlargement(const Job& j, UInt32 lines) {
  if (j.stage == kReduce) return kInterpHeader;
  IMAGEBUF image{}, destination{};
  image.depth = SInt16(j.depth);
  image.format = SInt16(j.format);
  destination.width = j.dstW;
  destination.height = j.dstH;
  return UpNegotiate(j.mode, &image, &destination, EnlargeLines(j, lines));
}

// Work bytes for bands of `lines`; 0 when refused.
Size JobBytes(const Job& j, UInt32 lines) {
  if (lines == 0) return 0;
  const Size upToSampler = HeaderAndEnlargement(j, lines);
  if (upToSampler == 0 || j.stage == kEnlarge) return upToSampler;
  SInt32 w, h;
  SamplerTarget(j, w, h);
  const Size sampler = SampleNegotiate(UInt8(j.mode), j.depth, j.format, j.srcW, j.srcH, w, h, SInt32(lines));
  return sampler == 0 ? 0 : upToSampler + sampler;
}

// Lines the enlargement step writes for a band of `lines`, without moving.
SInt32 PredictEnlargement(const INTERPSTATE* h, UInt32 lines) {
  return h->mode == 1 ? Linear_CaculateNextOutputLines(h, lines) : BiLinear_CaculateNextOutputLines(h, lines);
}

// Locks a work handle for one call and restores its state afterwards.
class WorkLock {
 public:
  explicit WorkLock(Handle h) : h_(h) {
    if (!h || !IsHandleValid(h)) return;
    state_ = HGetState(h);
    base_ = GlobalLock(h);
    if (!base_) HSetState(h, state_);
  }
  ~WorkLock() {
    if (base_) HSetState(h_, state_);
  }
  WorkLock(const WorkLock&) = delete;
  WorkLock& operator=(const WorkLock&) = delete;

  // The job header, when the handle holds one of at least `need` bytes.
  INTERPSTATE* Header() const {
    if (!base_ || GetHandleSize(h_) < kInterpHeader) return nullptr;
    auto* header = reinterpret_cast<INTERPSTATE*>(base_);
    return GetHandleSize(h_) >= header->workBytes ? header : nullptr;
  }
  Ptr base() const { return base_; }

 private:
  Handle h_;
  Ptr base_ = nullptr;
  SignedByte state_ = 0;
};

SAMPLESTR* Sampler(INTERPSTATE* h) {
  return reinterpret_cast<SAMPLESTR*>(reinterpret_cast<char*>(h) + h->sampler);
}

// The checks band processing and prediction share: 0 to go on.
SInt32 CheckBand(const INTERPSTATE* h, UInt32 lines) {
  if (!h) return kInterpNoHandle;
  if (lines > h->maxInLines) return kInterpTooManyLines;
  if (ComponentBits(h->bits * h->channels, h->format) == 0) return kInterpRefused;
  if (h->mode != 1 && h->mode != 2) return kInterpBadMode;
  return 0;
}

}  // namespace

SInt32 IP_InterpolateNegotiate(UInt16 mode, const IMAGEBUF* source, const IMAGEBUF* destination,
                               UInt32 inLines) {
  Job j;
  if (Classify(mode, source, destination, j) != 0) return 0;
  const Size bytes = JobBytes(j, inLines);
  return bytes > INT32_MAX ? 0 : SInt32(bytes);
}

SInt16 IP_InterpolateStart(Handle work, UInt16 mode, const IMAGEBUF* source,
                           const IMAGEBUF* destination) {
  if (!work) return kInterpNoHandle;
  Job j;
  if (const SInt16 refused = Classify(mode, source, destination, j)) return refused;
  // The band limit: the largest band whose work fits the handle.
  const Size have = GetHandleSize(work);
  const Size one = JobBytes(j, 1);
  if (one == 0) return kInterpRefused;
  if (one > have) return kInterpNoHandle;
  UInt32 lo = 1, hi = kMostLines;
  while (lo < hi) {
    const UInt32 mid = lo + (hi - lo + 1) / 2;
    const Size need = JobBytes(j, mid);
    if (need != 0 && need <= have)
      lo = mid;
    else
      hi = mid - 1;
  }
  WorkLock lock(work);
  if (!lock.base()) return kInterpNoHandle;
  auto* h = reinterpret_cast<INTERPSTATE*>(lock.base());
  *h = INTERPSTATE{};
  h->mode = mode;
  h->bits = UInt16(j.bits);
  h->format = UInt16(j.format);
  h->channels = UInt16(j.channels);
  h->srcRowBytes = source->rowBytes;
  h->dstRowBytes = destination->rowBytes;
  h->srcLinesRemaining = j.srcH;
  h->firstBand = 1;
  h->stage = j.stage;
  h->maxInLines = lo;
  h->iMaxInLines = EnlargeLines(j, lo);
  h->workBytes = JobBytes(j, lo);
  SInt32 enlargeW = j.srcW, enlargeH = j.srcH;
  if (j.stage != kEnlarge) {
    SInt32 w, ht;
    SamplerTarget(j, w, ht);
    h->sampler = HeaderAndEnlargement(j, lo);
    // Stage 2 reduces lines in place at the source's row bytes; stage 3
    // writes the narrowed lines at the destination's, which enlargement reads.
    const SInt32 outRowBytes = j.stage == kLinesThenWiden ? source->rowBytes : destination->rowBytes;
    if (!SampleStart(Sampler(h), UInt8(mode), j.depth, j.format, j.srcW, j.srcH, w, ht,
                     source->rowBytes, outRowBytes, SInt32(lo)))
      return kInterpRefused;
    if (j.stage == kWidthThenLines) h->srcRowBytes = destination->rowBytes;
    enlargeW = w;
    enlargeH = ht;
    h->srcLinesRemaining = ht;
  }
  if (j.stage != kReduce && UpStart(h, enlargeW, enlargeH, j.dstW, j.dstH) != 1)
    return kInterpRefused;
  return 1;
}

SInt32 IP_InterpolateBits(Handle work, const UInt8* source, UInt8* destination, UInt32 lines) {
  WorkLock lock(work);
  INTERPSTATE* h = lock.Header();
  if (const SInt32 refused = CheckBand(h, lines)) return refused;
  if (h->stage == kEnlarge) return EnlargeBand(h, source, destination, lines);
  // The enlargement's cache holds iMaxInLines lines; a band whose reduced
  // lines would not fit is refused before anything moves.
  if (h->stage != kReduce &&
      UInt32(Sample_CaculateNextOutputLines(Sampler(h), lines)) > h->iMaxInLines)
    return kInterpTooManyLines;
  const SInt32 reduced = SampleContinue(Sampler(h), source, destination, lines);
  if (h->stage == kReduce) return reduced;
  return EnlargeBand(h, destination, destination, UInt32(reduced));
}

SInt32 IP_CaculateNextOutputLines(Handle work, UInt32 lines) {
  WorkLock lock(work);
  INTERPSTATE* h = lock.Header();
  if (const SInt32 refused = CheckBand(h, lines)) return refused;
  if (h->stage == kEnlarge) return PredictEnlargement(h, lines);
  const SInt32 reduced = Sample_CaculateNextOutputLines(Sampler(h), lines);
  if (h->stage == kReduce) return reduced;
  return PredictEnlargement(h, UInt32(reduced));
}

void IP_InterpolateFinish(Handle work) {
  WorkLock lock(work);
  INTERPSTATE* h = lock.Header();
  if (h && h->stage != kEnlarge) SampleFinish(Sampler(h));
}
