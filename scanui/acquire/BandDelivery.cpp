// SPDX-License-Identifier: GPL-3.0-or-later
// The image description in the acquire record and the delivery of one band
// per continue selector, with 16-bit samples moved to the top of their
// words and CMYK bands inverted as hosts expect.
//
// The acquire protocol's senses: a set bit of a bilevel band is black (as
// the pipeline's threshold and diffusion make it, and as the file modules
// take it); a CMYK sample is 255 (or 65535) for no ink, the inverse of the
// ink amount the pipeline makes. A host that writes a file undoes that
// (the standalone host's export front end inverts CMYK for every format but
// JPEG, whose CMYK is stored the acquire protocol's way).
#include "AcquireFields.h"
#include "AcquireState.h"
#include "GreyProfile.h"

#include <glimmerset/ScanManager.h>

#include <servicore/ColorProfiles.h>
#include <servicore/FrameEngine.h>
#include <servicore/ProgBar.h>
#include <servicore/SequencePacket.h>
#include <servicore/UIStrings.h>

#include <pixelmill/Invert.h>
#include <pixelmill/WordShift.h>

#include <toolbox/Memory.h>

#include <cstring>

namespace {

constexpr SInt32 kLargest16 = 32766;
constexpr Size kPaletteBytes = 768;
constexpr SInt16 kAdaptivePalette = 2;

struct Description {
  SInt16 mode, depth, planes;
};

Description Describe(SInt16 imageType, SInt16 bits, SInt16 currentMode) {
  const bool deep = bits > 8;
  switch (imageType) {
    case 0:
    case 1: return {0, 1, 1};
    case 2: return {SInt16(deep ? 10 : 1), SInt16(deep ? 16 : 8), 1};
    case 3: return {SInt16(deep ? 11 : 3), SInt16(deep ? 16 : 8), 3};
    case 4:
    case 7: return {2, 8, 1};
    case 5: return {4, SInt16(deep ? 16 : 8), 4};
    case 6: return {9, SInt16(deep ? 16 : 8), 3};
    default: return {currentMode, 8, 3};
  }
}

SInt16 LastPlane(SInt16 mode) {
  switch (mode) {
    case 3:
    case 9:
    case 11: return 2;
    case 4: return 3;
    default: return 0;
  }
}

SInt32 PlaneBytes(SInt16 mode, SInt16 depth) {
  switch (mode) {
    case 3:
    case 4:
    case 9: return depth == 16 ? 2 : 1;
    case 11: return 2;
    default: return 0;
  }
}

bool Fits16(SInt32 width, SInt32 height) { return width <= kLargest16 && height <= kLargest16; }

void SetRect16(AcquireRecord* r, SInt32 top, SInt32 left, SInt32 bottom, SInt32 right) {
  using namespace acquirerecord;
  const SInt32 v[4] = {top, left, bottom, right};
  for (int i = 0; i < 4; ++i) r->setS16(kRect16 + 2 * i, SInt16(v[i]));
}

void SetRect32(AcquireRecord* r, SInt32 top, SInt32 left, SInt32 bottom, SInt32 right) {
  using namespace acquirerecord;
  const SInt32 v[4] = {top, left, bottom, right};
  for (int i = 0; i < 4; ++i) r->setS32(kRect32 + 4 * i, v[i]);
}

void SetBandData(AcquireRecord* r, void* data) {
  using namespace acquirerecord;
  TBReleasePointerToken(r->u32(kData));
  r->set32(kData, data ? TBNewPointerToken(data) : 0);
}

void ClearBand(AcquireRecord* r) {
  SetBandData(r, nullptr);
  SetRect16(r, 0, 0, 0, 0);
  SetRect32(r, 0, 0, 0, 0);
}

// The profile a host that takes one gets with the image, by image mode: RGB
// and indexed colour (whose palette holds RGB colours) the profile their
// samples are in (the RGB destination profile, or the scanner profile when
// the transform to it is off), CMYK the CMYK destination profile. A Lab
// image needs none (its samples are CIELab D50 by their mode); a grey one
// gets the grey profile of the job's scanner profile (GreyProfile.h), made
// below.
bool ChooseProfile(SInt16 mode, const UIPB& uipb, const UISB& job, FSSpec* profile) {
  const UInt16 options = uipb.u16(uipb::kCMSFlags);
  if (!(options & 0x40)) return false;
  if ((mode == 2 || mode == 3 || mode == 11) && (options & 0x1)) {
    *profile = (options & 0x80) ? job.fsspec(uisb::kScannerProfile) : uipb.fsspec(uipb::kRGBProfile);
    return true;
  }
  if (mode == 4) {
    *profile = uipb.fsspec(uipb::kCMYKProfile);
    return true;
  }
  if (mode == 1 || mode == 10) {
    *profile = job.fsspec(uisb::kScannerProfile);
    return true;
  }
  return false;
}

void AttachProfile(AcquireRecord* r, SInt16 mode, FSSpec* profile) {
  using namespace acquirerecord;
  const SInt32 size = CMSM_GetProfileDataSize(profile);
  if (size <= 0) return;
  Handle data = NewHandleClear(size);
  if (!data) return;
  if (CMSM_LoadProfileData(profile, &data, size) != size) {
    DisposeHandle(data);
    return;
  }
  if (mode == 1 || mode == 10) {
    const std::vector<UInt8> grey = GreyProfileFor(reinterpret_cast<const UInt8*>(*data), std::size_t(size));
    SetHandleSize(data, Size(grey.size()));
    if (grey.empty() || MemError() != noErr) {
      DisposeHandle(data);
      return;
    }
    std::memcpy(*data, grey.data(), grey.size());
  }
  r->set32(kProfile, HandleToID(data));
  r->setS32(kProfileSize, SInt32(GetHandleSize(data)));
}

}  // namespace

SInt16 AIMSetupAquireRecord(UISB* job, AcquireRecord* r) {
  using namespace acquirerecord;
  const SInt16 type = job->s16(uisb::kImageType);
  const Description d = Describe(type, job->s16(uisb::kBitsPerChannel), r->s16(kImageMode));
  if (type == 4 || type == 7) {
    Handle palette = job->blockHandle(kBlockPalette);
    if (!palette || GetHandleSize(palette) < kPaletteBytes) return paramErr;
    const SInt8 state = HGetState(palette);
    HLock(palette);
    const auto* rgb = reinterpret_cast<const UInt8*>(*palette);
    for (int i = 0; i < 256; ++i) {
      r->set8(kRedTable + i, rgb[3 * i]);
      r->set8(kGreenTable + i, rgb[3 * i + 1]);
      r->set8(kBlueTable + i, rgb[3 * i + 2]);
    }
    HSetState(palette, state);
  }
  r->setS16(kImageMode, d.mode);
  r->setS16(kDepth, d.depth);
  r->setS16(kPlanes, d.planes);
  const SInt16 last = LastPlane(d.mode);
  r->setS16(kLoPlane, 0);
  r->setS16(kHiPlane, last);
  r->setS32(kPlaneBytes, PlaneBytes(d.mode, d.depth));
  r->setS16(kColBytes, SInt16((last + 1) * (d.depth == 16 ? 2 : 1)));
  const UInt32 res = FECalOutputRes(job->u32(uisb::kResolution), job->s16(uisb::kOutputResMode));
  r->set32(kHRes, res << 16);
  r->set32(kVRes, res << 16);
  const bool fits = Fits16(gAIM.width, gAIM.height);
  r->setS16(kHeight16, fits ? SInt16(gAIM.height) : 0);
  r->setS16(kWidth16, fits ? SInt16(gAIM.width) : 0);
  r->setS32(kHeight32, gAIM.height);
  r->setS32(kWidth32, gAIM.width);
  r->setS32(kRowBytes, gAIM.rowBytes);
  r->set8(kDescribed, 0);
  r->set32(kProfile, 0);
  r->setS32(kProfileSize, 0);
  FSSpec profile{};
  if (r->s32(kAcceptsProfile) && ChooseProfile(d.mode, gAIM.uipb, *job, &profile)) AttachProfile(r, d.mode, &profile);
  return 1;
}

void SetGlobalValues(UISB*) { gAIM.rowsDelivered = gAIM.nextRow = 0; }

SInt16 acquireDoContinue(AcquireRecord* r) {
  using namespace acquirerecord;
  const SInt16 step = SMContinueScan(gSMRef);
  IMAGEBUF out{};
  if (step == 1 && SMGetOutBuffer(gSMRef, &out)) {
    // An empty band before the last row would end a truncated image.
    if (out.height <= 0) {
      ClearBand(r);
      return gResult = kSSEQNoRowsErr;
    }
    const SInt32 h = out.height;
    gAIM.rowsDelivered += h;
    const SInt32 top = gAIM.nextRow;
    gAIM.nextRow += h;
    const SInt32 width = r->s32(kWidth32);
    SetRect32(r, top, 0, gAIM.nextRow, width);
    if (Fits16(width, r->s32(kHeight32)))
      SetRect16(r, top, 0, gAIM.nextRow, width);
    else
      SetRect16(r, 0, 0, 0, 0);
    SetBandData(r, out.planes[0]);
    const SInt16 bits = AIMJob()->s16(uisb::kBitsPerChannel);
    if (bits > 8) IPWordShift(SInt16(bits - 16), &out, nullptr);
    if (out.format == kIBFormatCMYK) IPNotBWImage(&out, nullptr);
    return gResult = 0;
  }
  ClearBand(r);
  return gResult = (step != 1 && step != 0) ? step : 0;
}

SInt16 AIMSetupPalette(long smRef, long bufferRef, Handle job, UIPB* uipb, SInt16 model, ProgBase* bar,
                       long palData) {
  const UISB* s = reinterpret_cast<UISB*>(*job);
  const SInt16 type = s->s16(uisb::kImageType);
  if (type != 4 && type != 7) return 0;
  if (s->s16(uisb::kPaletteMethod) == kAdaptivePalette) {
    AIMSetProgressBarStatusString(16205);
    const SInt16 answer = SMSetupPalette(smRef, bufferRef, job, uipb, model, bar, palData);
    AIMSetProgressBarStatusString(16206);
    AIMResetProgressBar(bar);
    return answer;
  }
  return SMSetupPaletteUniform(smRef, bufferRef, job, uipb, model, bar, palData);
}
