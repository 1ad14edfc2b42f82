// SPDX-License-Identifier: GPL-3.0-or-later
// Translation of a job's settings block and the preferences into the engine
// settings block, one translator per setting, called in a fixed order.
#include <devicecodes/ModelCodes.h>

#include <servicore/EngineCalls.h>
#include <servicore/FrameEngine.h>
#include <servicore/ScanTask.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>

#include <utilkit/Units.h>

namespace {

constexpr long kSourceReadyTicks = 1200;

// Preference and job words this translation reads that the blocks' headers
// do not name.
constexpr std::size_t kUIPBQualityOption = 1234;  // s16: the 16-bit quality choice
constexpr std::size_t kUISBQuality16 = 3038;      // s16: the 16-bit quality code

SInt16 ImageType(const UISB* uisb) { return uisb->s16(uisb::kImageType); }

SInt16 ExpModes(SInt16* status) {
  SInt16 modes = 0;
  SECapAvail(kSECmdExpMode2, 0, SEData(&modes), status);
  return modes;
}

// A job's exposure word v (a percentage scale, 10000 = 100 %) as an
// exposure correction in percent; 0 means no correction.
SInt32 ExposureCorrection(UInt16 v) { return v == 0 ? 0 : SInt32(6553500 / v) - 100; }

// (maximum - minimum) x (value + 100) / 200 + minimum for a -100..100 value.
SInt16 ScaledSetting(SInt16 code, SInt16 value, SInt32* out) {
  _ERANGE range{};
  SInt16 status = 0;
  SECapAvail(code, 0, SEData(&range), &status);
  if (status == kSEStatusOK)
    *out = SInt32((std::int64_t(range.maximum) - range.minimum) * (value + 100) / 200 + range.minimum);
  return status;
}

}  // namespace

SInt16 TranslateUI2Scan(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final) {
  if (!s || !uisb) return 0;
  setResolution(s, uisb, uipb, final);
  setMaterial(s, uisb, uipb, final);
  setDepth(s, uisb, uipb, final);
  setImage(s, uisb, uipb, final);
  setScanFrame(s, uisb, uipb, final);
  setScanQuality(s, uisb, uipb, final);
  setIntLut(s, uisb, uipb, final);
  setPageLength(s, uisb, uipb, final);
  const bool negative = uipb && uipb->s16(uipb::kMaterial) == 2;
  setExposure(s, uisb, uipb, negative ? SInt16(0) : final);
  setBrightness(s, uisb, uipb, final);
  setContrast(s, uisb, uipb, final);
  setDither(s, uisb, uipb, final);
  setThreshold(s, uisb, uipb, final);
  setCalibrateMode(s, uisb, uipb, final);
  setScannerSpecialFeatures(s, uisb, uipb, final);
  return 1;
}

SInt16 setResolution(ScanSettings* s, const UISB* uisb, const UIPB*, SInt16) {
  UInt32 resolution = 0;
  FEFrameFromUI(uisb, 0);
  const SInt16 result = FEGetParam(1, 0, &resolution);
  s->resolution = resolution;
  return result;
}

SInt16 setMaterial(ScanSettings* s, const UISB*, const UIPB* uipb, SInt16) {
  if (!uipb) return 0;
  SEMTestFuncReady(kSourceReadyTicks, nullptr, 0, 0, 0);
  UInt16 mask = 0;
  SInt16 status = 0;
  SECapAvail(kSECmdSource, 0, SEData(&mask), &status);
  if (status != kSEStatusOK) return status;
  const SInt16 material = uipb->s16(uipb::kMaterial);
  if (material == 1 || material == 2) {
    if (mask & kSESourceTransparency) s->source = SInt16(material == 1 ? kSESourceTransparency : kSESourceNegative);
  } else {
    s->source = uipb->s16(uipb::kMediaCode);
  }
  return status;
}

SInt16 setDepth(ScanSettings* s, const UISB* uisb, const UIPB*, SInt16) {
  s->bitsPerSample = uisb->s16(uisb::kBitsPerChannel);
  return 1;
}

SInt16 setImage(ScanSettings* s, const UISB* uisb, const UIPB*, SInt16) {
  const SInt16 type = ImageType(uisb);
  s->imageType = type;
  switch (type) {
    case 0: s->scanMode = 1; break;
    case 1: s->scanMode = 2; break;
    case 2:
      switch (uisb->s16(uisb::kExposureChannel)) {
        case 1: s->scanMode = 32; break;
        case 2: s->scanMode = 16; break;
        case 3: s->scanMode = 8; break;
        default: s->scanMode = 4; break;
      }
      break;
    case 3: case 4: s->scanMode = 64; break;
    default: break;
  }
  return 1;
}

SInt16 setScanFrame(ScanSettings* s, const UISB* uisb, const UIPB*, SInt16) {
  ESCANFRAMECAP cap{};
  SInt16 status = 0;
  SECapAvail(kSECmdScanFrame, 0, SEData(&cap), &status);
  const LONGRECT frame = uisb->rect(uisb::kScanFrame);
  // Only whole pixels inside the frame: one rounded outward would bring in
  // what lies beyond its edge (a film holder's frame line).
  Rect pixels{};
  IURect2RectInside(UInt32(cap.baseResolution) & 0xFFFF, &frame, &pixels);
  s->frame[0] = pixels.left;
  s->frame[1] = pixels.top;
  s->frame[2] = SInt16(pixels.right - 1);
  s->frame[3] = SInt16(pixels.bottom - 1);
  return status;
}

SInt16 setScanQuality(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final) {
  if (!uipb) return 0;
  if (final == 0) {
    const bool fast = uipb->s16(uipb::kPreviewMode) != 0;
    s->exposureMode = fast ? 0 : 1;
    s->quality = fast ? 1 : 8;
    s->options &= ~UInt32(kScanOptionBacktrack);
    return 1;
  }
  const SInt16 mode = uipb->s16(uipb::kScanQuality);
  SInt16 status = 0;
  if (s->bitsPerSample <= 8) {
    s->options |= kScanOptionBacktrack;
    SECapAvail(kSECmdExpMode, 0, 0, &status);
    const SInt16 modes = ExpModes(&status);
    switch (mode) {
      case 1:
        s->exposureMode = status != 0 && modes > 1 ? 2 : 1;
        s->quality = 8;
        break;
      case 2:
        s->exposureMode = 1;
        s->quality = 8;
        break;
      case 0:
        s->exposureMode = 0;
        s->quality = 1;
        s->options &= ~UInt32(kScanOptionBacktrack);
        break;
      default: break;
    }
  } else {
    const SInt16 modes = ExpModes(&status);
    s->exposureMode = status != 0 && modes > 1 ? 2 : 1;
    s->quality = 8;
  }
  SECapAvail(kSECmdTMABacktracking, 0, 0, &status);
  if (status != 0)
    s->options |= kScanOptionBacktrack;
  else if (SEMIsFlatbed() == 1 && uipb->s16(uipb::kMaterial) != 0)
    s->options &= ~UInt32(kScanOptionBacktrack);

  const SInt16 model = GetCurrentModelCode();
  const SInt16 quality16 = uisb->s16(kUISBQuality16);
  const bool chosen = uipb->s16(kUIPBQualityOption) != 0 && mode == 1 && quality16 > 1;
  const bool modelDefault = IsDualFrameModel(model);
  if ((chosen || modelDefault) && uisb->s16(uisb::kDustRemoval) == 0) {
    s->quality = 16;
    s->quality16 = quality16;
  } else {
    s->quality16 = 0;
  }
  return 1;
}

SInt16 setIntLut(ScanSettings* s, const UISB*, const UIPB*, SInt16) {
  s->options &= ~UInt32(kScanOptionInternalLut);
  return 1;
}

SInt16 setPageLength(ScanSettings* s, const UISB*, const UIPB*, SInt16) {
  EPAGELENGTH page{};
  SInt16 status = 0;
  SECapAvail(kSECmdPageLength, 0, SEData(&page), &status);
  if (status == kSEStatusOK) s->pageLength = page.pageLength;
  return status;
}

SInt16 setExposure(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final) {
  for (int i = 0; i < 4; ++i) {
    const SInt32 job = final ? ExposureCorrection(uisb->u16(uisb::kExposure + 2 * std::size_t(i))) : 0;
    const SInt32 engine = uipb ? uipb->s16(uipb::kExposureInUse + 2 * std::size_t(i)) : 0;
    s->exposure[i] = SInt32(SEMAdjustExpValue(job, engine));
  }
  return 1;
}

// A halftone job's brightness and contrast are applied by the tone module of
// its final-scan sequence, before the image is halftoned; the engine is
// given the middle of its ranges, so the image gets them once whether or
// not the engine applies what it is sent.
SInt16 setBrightness(ScanSettings* s, const UISB* uisb, const UIPB*, SInt16) {
  if (ImageType(uisb) != 1) return 0;
  return ScaledSetting(kSECmdOffset, 0, &s->brightness);
}

SInt16 setContrast(ScanSettings* s, const UISB* uisb, const UIPB*, SInt16) {
  if (ImageType(uisb) != 1) return 0;
  return ScaledSetting(kSECmdContrast, 0, &s->contrast);
}

SInt16 setDither(ScanSettings* s, const UISB* uisb, const UIPB*, SInt16) {
  s->dither = uisb->s16(uisb::kHalftone);
  return 1;
}

SInt16 setThreshold(ScanSettings* s, const UISB* uisb, const UIPB*, SInt16) {
  // Line art sends the job's threshold too: the engine needs one for it.
  s->threshold = uisb->u16(uisb::kThreshold);
  return ImageType(uisb) == 0 ? 0 : 1;
}

SInt16 setCalibrateMode(ScanSettings* s, const UISB*, const UIPB* uipb, SInt16) {
  if (uipb && uipb->s16(uipb::kCalibrationMode) != 0)
    s->options |= kScanOptionCalibrate;
  else
    s->options &= ~UInt32(kScanOptionCalibrate);
  return 1;
}

SInt16 setScannerSpecialFeatures(ScanSettings* s, const UISB*, const UIPB* uipb, SInt16) {
  if (uipb) s->specialFeatures = uipb->u16(uipb::kSpecialFeatures);
  return 1;
}
