// SPDX-License-Identifier: GPL-3.0-or-later
// Command-API scan-setting and image-processing commands: they read and
// change the current job's settings block or two scanning preferences;
// the next scan of the job uses them. Values a client sets are checked
// against the ranges the same command reports.
#include "CommandAPIState.h"

#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>
#include <servicore/FrameEngine.h>
#include <servicore/ScanPolicy.h>
#include <servicore/ScanTask.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/UIStrings.h>

#include <utilkit/Units.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using namespace capiblock;

// Each handler answers one command code through the parameter block: it checks the action word,
// picks the settings to work on, reads or writes a few fields and ends with a status.
// kSettingCommands maps the codes to the handlers, and CAPISettingCommand looks them up. Several
// handlers go through JobFor, so reading a default uses a temporary block while the other actions
// use the current job. Scan quality, interpolation and colour matching work on the PB()
// preferences instead, and the pixel flavour on two globals. Values are checked or clamped before
// they are written, so a refused set leaves the settings as they were.
constexpr SInt16 kAllTypes = 0xFF;
constexpr SInt16 kGammaCurve = 3;
constexpr SInt16 kDescreenNameString = 16802;
// Answered as both halves of the scale fraction, so the default is 1000/1000, or 100 percent.
constexpr SInt32 kDefaultScale = 1000;
// Rotation codes 0 to 3 stand for 0, 90, 180 and 270 degrees.
constexpr SInt16 kLastRotationCode = 3;

struct UISBDeleter {
  void operator()(UISB* s) const { DisposeUISBPtr(s, kAllBlocksMask); }
};
using UISBPtr = std::unique_ptr<UISB, UISBDeleter>;

// A freshly defaulted settings block, for the default action.
UISBPtr DefaultJob() {
  UISBPtr s(NewUISBPtrClear());
  // A failed allocation stays null and reaches the handler as JobFor::job, which then answers
  // kCAPINoJob.
  if (s) SetDefaultUISB(s.get());
  return s;
}

// The job an action reads: the current job for 1 and 3, a default block for 2.
struct JobFor {
  // Callers check the action's range first, because every value but kActionDefault ends up on the
  // current job here.
  explicit JobFor(SInt16 action) {
    if (action == kActionDefault) {
      owned = DefaultJob();
      job = owned.get();
    } else {
      job = CAPICurrentJob();
    }
  }
  // Filled only for the default action. It frees the temporary block at the end of the handler, so
  // `job` must not be kept longer.
  UISBPtr owned;
  // Borrowed: it points into `owned` or at the current job, and is null when neither could be had.
  UISB* job = nullptr;
};

// Writes a range record to the block's data.
SInt16 PutRange(CAPIParamBlock* b, SInt32 minimum, SInt32 maximum, SInt32 count) {
  auto* out = static_cast<UInt8*>(CAPIData(b));
  if (!out) return CAPIDone(b, kCAPIBadValue);
  // Three 32-bit words at offsets 0, 4 and 8: the client's buffer must hold 12 bytes.
  be::Put32(out, UInt32(minimum));
  be::Put32(out + 4, UInt32(maximum));
  be::Put32(out + 8, UInt32(count));
  return CAPIDone(b, 0);
}

// The largest frame of the bed in internal units, from the engine's
// scan-frame capability.
bool BedFrame(SInt32* base, LONGRECT* bed) {
  // `base` and `bed` are written only when the answer is true. The capability's right and bottom
  // are taken as the last pixel, so one is added to get the edge: a last pixel of 5099 makes 5100
  // pixels.
  if (!IsScanner()) return false;
  ESCANFRAMECAP cap{};
  SInt16 status = 0;
  SECapAvail(kSECmdScanFrame, 0, SEData(&cap), &status);
  // Pixels can't be converted without a positive base resolution, so 0 or less counts as a failure
  // like a bad status.
  if (status != kSEStatusOK || cap.baseResolution <= 0) return false;
  *base = cap.baseResolution;
  *bed = LONGRECT{0, 0, Pixels2InterUnits(UInt32(cap.baseResolution), cap.right + 1),
                  Pixels2InterUnits(UInt32(cap.baseResolution), cap.bottom + 1)};
  return true;
}

// Output size of `frame` at `scale` percent.
void ApplyScale(UISB* job, const LONGRECT& frame, double scale) {
  // The percentage itself is not stored, only the size it leads to. That is why the frame command
  // has to work the scale out again from the job's output width.
  SInt32 width = 0, height = 0;
  FECalOutputWidthHeight(frame, scale, &width, &height);
  job->setS32(uisb::kOutputWidth, width);
  job->setS32(uisb::kOutputHeight, height);
}

// The buffer's layout depends on the action: the range is five 32-bit words, the other actions use
// a bare 16-byte rectangle. A set also recomputes the output size, so that the job keeps its scale
// with the new frame.
SInt16 CAPI_SCN_ScanFrame(CAPIParamBlock* b) {
  const SInt16 action = Action(b);
  if (action < kActionRange || action > kActionSet) return CAPIDone(b, kCAPIBadAction);
  auto* data = static_cast<UInt8*>(CAPIData(b));
  if (!data) return CAPIDone(b, kCAPIBadValue);
  SInt32 base = 0;
  LONGRECT bed{};
  // Answered before a job is looked for, so the range needs a scanner but no job.
  if (action == kActionRange) {
    if (!BedFrame(&base, &bed)) return CAPIDone(b, kCAPINoScanner);
    // The base resolution comes first and the bed's four edges follow at offsets 4 to 16, 20 bytes
    // in all.
    be::Put32(data, UInt32(base));
    const SInt32 v[4] = {0, 0, bed.right, bed.bottom};
    for (int i = 0; i < 4; ++i) be::Put32(data + 4 + 4 * i, UInt32(v[i]));
    return CAPIDone(b, 0);
  }
  JobFor source(action);
  if (!source.job) return CAPIDone(b, kCAPINoJob);
  auto* frame = reinterpret_cast<StoredRecord<16>*>(data);
  if (action != kActionSet) {
    frame->setRect(0, source.job->rect(uisb::kScanFrame));
    return CAPIDone(b, 0);
  }
  const LONGRECT wanted = frame->rect(0);
  if (!BedFrame(&base, &bed)) return CAPIDone(b, kCAPINoScanner);
  // The frame may touch the bed's edges but not pass them, and must have a width and a height
  // above 0.
  if (wanted.left < bed.left || wanted.top < bed.top || wanted.right > bed.right || wanted.bottom > bed.bottom ||
      wanted.right <= wanted.left || wanted.bottom <= wanted.top)
    return CAPIDone(b, kCAPIBadValue);
  UISB* job = source.job;
  // The old frame has to be read before setRect replaces it. An old width of 2000 with an output
  // width of 1000 gives 50 percent, which is then applied to the new frame.
  const LONGRECT old = job->rect(uisb::kScanFrame);
  // A job without a frame width had no scale: it keeps 100 percent.
  const double scale =
      old.right > old.left ? double(job->s32(uisb::kOutputWidth)) * 100.0 / double(old.right - old.left) : 100.0;
  job->setRect(uisb::kScanFrame, wanted);
  ApplyScale(job, wanted, scale);
  return CAPIDone(b, 0);
}

SInt16 CAPI_SCN_Resolution(CAPIParamBlock* b) {
  const SInt16 action = Action(b);
  // The limits come from the scan policy, not from the scanner; the scanner's optical resolution
  // is only reported beside the range, as 0 when there is no scanner.
  const UInt32 lowest = Policy().Policy_MinScanRes(), highest = Policy().Policy_MaxScanRes();
  if (action == kActionRange) {
    b->setS16(kValue, IsScanner() ? SInt16(STGetOpticalRes(0)) : SInt16(0));
    // Both ends count: 50 to 1200 would be 1151 values.
    return PutRange(b, SInt32(lowest), SInt32(highest), SInt32(highest - lowest + 1));
  }
  if (action < kActionRange || action > kActionSet) return CAPIDone(b, kCAPIBadAction);
  JobFor source(action);
  if (!source.job) return CAPIDone(b, kCAPINoJob);
  if (action != kActionSet) {
    b->setS16(kValue, SInt16(source.job->u32(uisb::kResolution)));
    return CAPIDone(b, 0);
  }
  const SInt32 wanted = Value(b);
  if (wanted < SInt32(lowest) || wanted > SInt32(highest)) return CAPIDone(b, kCAPIBadValue);
  source.job->set32(uisb::kResolution, UInt32(wanted));
  return CAPIDone(b, 0);
}

// A word of the parameter block: read, read the default, or set through `map`.
SInt16 PreferenceWord(CAPIParamBlock* b, std::size_t offset, SInt16 (*map)(SInt16 value)) {
  switch (Action(b)) {
    case kActionCurrent: b->setS16(kValue, PB().s16(offset)); break;
    case kActionDefault: {
      // The defaults go into a temporary block, so PB() stays untouched.
      std::unique_ptr<UIPB> defaults(new UIPB{});
      GetDefaultUIPB(defaults.get());
      b->setS16(kValue, defaults->s16(offset));
      break;
    }
    // Only a set runs the value through `map`; a read answers the stored word as it is.
    case kActionSet: PB().setS16(offset, map(Value(b))); break;
    default: return CAPIDone(b, kCAPIBadAction);
  }
  return CAPIDone(b, 0);
}

// Any word but 0 and 1 is stored as 2, so 5 and -1 both become 2 and no value is refused.
SInt16 CAPI_SCN_ScanQuality(CAPIParamBlock* b) {
  return PreferenceWord(b, uipb::kScanQuality,
                        [](SInt16 v) -> SInt16 { return v == 1 ? 1 : v == 0 ? 0 : 2; });
}

SInt16 CAPI_SCN_Interpolation(CAPIParamBlock* b) {
  constexpr std::size_t kInterpolation = 126;
  return PreferenceWord(b, kInterpolation, [](SInt16 v) -> SInt16 { return v != 0 ? 1 : 0; });
}

// Higher bits are ignored: 12 (bits 2 and 3) gives 2. No bit at all gives -1, which callers must
// refuse.
SInt16 LowestBit(SInt16 bits) {
  for (SInt16 n = 0; n < 16; ++n)
    if (bits & (1 << n)) return n;
  return -1;
}

// The command interface names image type n by the bit 1 << n.
SInt16 capiUIIType2CAPIIType(SInt16 type) { return SInt16(1 << type); }
SInt16 capiCAPIIType2UIIType(SInt16 bits) { return LowestBit(bits); }

// Whether `depth` suits image type `type` on a scanner of at most `most` bits.
// Grey, colour, CMYK and Lab come at 8 bits or the scanner's most; indexed
// colours at 8.
bool DepthSuits(SInt16 type, SInt16 depth, SInt16 most) {
  if (type <= 1) return depth == 1;
  if (type == 4 || type == 7) return depth == 8;
  // With a 16-bit scanner 8 and 16 suit, but 12 does not.
  return depth == 8 || depth == most;
}

// A client may set the type, the depth or both: a word of 0 means that one is not given.
SInt16 CAPI_SCN_ImageTypeDepth(CAPIParamBlock* b) {
  const SInt16 action = Action(b);
  if (action == kActionRange) {
    b->setS16(kValue, kAllTypes);
    b->setS16(kValue2, STGetMaxDepth(0));
    return CAPIDone(b, 0);
  }
  if (action < kActionRange || action > kActionSet) return CAPIDone(b, kCAPIBadAction);
  const SInt16 most = STGetMaxDepth(0);
  JobFor source(action);
  UISB* job = source.job;
  if (!job) return CAPIDone(b, kCAPINoJob);
  if (action != kActionSet) {
    b->setS16(kValue, capiUIIType2CAPIIType(job->s16(uisb::kImageType)));
    b->setS16(kValue2, job->s16(uisb::kBitsPerChannel));
    return CAPIDone(b, 0);
  }
  const SInt16 typeBits = Value(b), wantedDepth = b->s16(kValue2);
  if (!typeBits && !wantedDepth) return CAPIDone(b, kCAPIBadValue);
  // A depth sent alone is judged against the type the job already has.
  const SInt16 type = typeBits ? capiCAPIIType2UIIType(typeBits) : job->s16(uisb::kImageType);
  // LowestBit answers -1 to 15, but types end at 7: bit value 0x100 gives 8 and is refused.
  if (type < 0 || type > 7) return CAPIDone(b, kCAPIBadValue);
  SInt16 depth = wantedDepth;
  // With no depth given the job's own is kept if the new type allows it. Going from a 1-bit type
  // to colour, depth 1 does not suit and becomes 8.
  if (!wantedDepth) {
    depth = job->s16(uisb::kBitsPerChannel);
    if (type <= 1) depth = 1;
    else if (!DepthSuits(type, depth, most)) depth = 8;
  } else if (!DepthSuits(type, depth, most)) {
    // Refused through the status alone: the job keeps its type and depth.
    b->setS16(kStatus, kCAPIBadValue);
    return 0;
  }
  job->setS16(uisb::kImageType, type);
  job->setS16(uisb::kBitsPerChannel, depth);
  return CAPIDone(b, 0);
}

// The scale travels as a fraction, kData over kData2. A read answers the output width over the
// frame width, so 1500 over 3000 means half size; a set takes any positive pair.
SInt16 CAPI_SCN_Scaling(CAPIParamBlock* b) {
  const SInt16 action = Action(b);
  if (action < kActionCurrent || action > kActionSet) return CAPIDone(b, kCAPIBadAction);
  if (action == kActionDefault) {
    b->setS32(kData, kDefaultScale);
    b->setS32(kData2, kDefaultScale);
    return CAPIDone(b, 0);
  }
  UISB* job = CAPICurrentJob();
  if (!job) return CAPIDone(b, kCAPINoJob);
  const LONGRECT frame = job->rect(uisb::kScanFrame);
  if (action == kActionCurrent) {
    b->setS32(kData, job->s32(uisb::kOutputWidth));
    b->setS32(kData2, frame.right - frame.left);
    return CAPIDone(b, 0);
  }
  const SInt32 numerator = b->s32(kData), denominator = b->s32(kData2);
  if (numerator <= 0 || denominator <= 0) return CAPIDone(b, kCAPIBadValue);
  ApplyScale(job, frame, double(numerator) * 100.0 / double(denominator));
  return CAPIDone(b, 0);
}

SInt16 CAPI_SCN_Transform(CAPIParamBlock* b) {
  const SInt16 action = Action(b);
  if (action < kActionCurrent || action > kActionSet) return CAPIDone(b, kCAPIBadAction);
  JobFor source(action);
  UISB* job = source.job;
  if (!job) return CAPIDone(b, kCAPINoJob);
  if (action != kActionSet) {
    // The angle becomes one bit: 270 / 90 is 3, so the client sees 8.
    b->setS16(kValue, SInt16(1 << (job->s16(uisb::kRotation) / 90)));
    b->setS16(kValue2, job->s16(uisb::kMirror));
    return CAPIDone(b, 0);
  }
  // The way back: 4 gives code 2, or 180 degrees. A word of 0 gives -1 and 16 gives 4, and both
  // are refused.
  const SInt16 code = LowestBit(Value(b));
  if (code < 0 || code > kLastRotationCode) return CAPIDone(b, kCAPIBadValue);
  job->setS16(uisb::kRotation, SInt16(90 * code));
  // Every set writes both words, so a client that changes only the rotation must send the present
  // mirror word too.
  job->setS16(uisb::kMirror, b->s16(kValue2));
  return CAPIDone(b, 0);
}

SInt16 CAPI_IPS_ColorMatching(CAPIParamBlock* b) {
  const UInt16 word = PB().u16(uipb::kCMSFlags);
  switch (Action(b)) {
    case kActionCurrent: b->setS16(kValue, SInt16(word & 1)); break;
    // Only bit 0 belongs to this command; the other flags are kept, so 0x6 becomes 0x7 when
    // switched on and 0x6 again when off.
    case kActionSet: PB().set16(uipb::kCMSFlags, Value(b) == 1 ? UInt16(word | 1) : UInt16(word & ~1u)); break;
    default: return CAPIDone(b, kCAPIBadAction);
  }
  return CAPIDone(b, 0);
}

SInt16 CAPI_IPS_DCR(CAPIParamBlock* b) {
  const SInt16 action = Action(b);
  if (action != kActionCurrent && action != kActionSet) return CAPIDone(b, kCAPIBadAction);
  UISB* job = CAPICurrentJob();
  if (!job) return CAPIDone(b, kCAPINoJob);
  if (action == kActionCurrent) b->setS16(kValue, job->s16(uisb::kDCRSwitch));
  else job->setS16(uisb::kDCRSwitch, Value(b) == 1 ? 1 : 0);
  return CAPIDone(b, 0);
}

// A clamped job word: its range, and what reading or setting it also does.
struct ClampedField {
  SInt16 code;
  std::size_t offset;
  SInt16 minimum, maximum;
  // Optional. Runs before the field is read or written, and on a set receives the clamped value.
  void (*onAccess)(UISB* job, SInt16 action, SInt16 value);
};

// Reading the current gamma also puts the job on this curve method, not just setting it.
void GammaCurve(UISB* job, SInt16 action, SInt16) {
  if (action == kActionCurrent || action == kActionSet) job->setS16(uisb::kCurveMethod, kGammaCurve);
}

// Keeps the stored name in step with the value: 0 empties it, any other value takes the UI string.
void DescreenName(UISB* job, SInt16 action, SInt16 value) {
  if (action != kActionSet) return;
  unsigned char name[32]{};
  if (value != 0) {
    SInt16 length = 0, found = 0;
    if (const unsigned char* s = UISM_GetUIString(kDescreenNameString, 0, &length, &found, 0); s && found) {
      // A Pascal string: the length byte leaves room for 31 characters in the 32 bytes, and longer
      // names are cut.
      name[0] = std::min<UInt8>(s[0], 31);
      std::memcpy(name + 1, s + 1, name[0]);
    }
  }
  // All 32 bytes are copied, so nothing of a former name remains.
  std::memcpy(job->bytes + uisb::kNameDescreen, name, sizeof name);
}

// Every code routed to Clamped needs a row here, because Clamped uses the row it finds without a
// test.
constexpr ClampedField kClampedFields[] = {
    {kIpsLutGamma, uisb::kGamma, 1, 999, GammaCurve},
    {kIpsBrightness, uisb::kBrightness, -100, 100, nullptr},
    {kIpsContrast, uisb::kContrast, -100, 100, nullptr},
    {kIpsThreshold, uisb::kThreshold, 0, 255, nullptr},
    {kIpsDescreen, uisb::kDescreen, 50, 250, DescreenName},
};

// Serves five codes and reads the code back from the block to find its row. A value outside the
// range is moved to the nearest limit, not refused.
SInt16 Clamped(CAPIParamBlock* b) {
  const SInt16 code = b->s16(kCommand);
  const ClampedField& f = *std::find_if(std::begin(kClampedFields), std::end(kClampedFields),
                                        [code](const ClampedField& c) { return c.code == code; });
  const SInt16 action = Action(b);
  if (action == kActionRange) return PutRange(b, f.minimum, f.maximum, f.maximum - f.minimum + 1);
  if (action < kActionRange || action > kActionSet) return CAPIDone(b, kCAPIBadAction);
  JobFor source(action);
  UISB* job = source.job;
  if (!job) return CAPIDone(b, kCAPINoJob);
  SInt16 value = Value(b);
  if (action == kActionSet) {
    // Descreening 0 is "off", outside its range.
    if (!(code == kIpsDescreen && value == 0)) value = std::clamp(value, f.minimum, f.maximum);
    // Tells the client what was really set: a brightness of 150 comes back as 100.
    b->setS16(kValue, value);
  }
  if (f.onAccess) f.onAccess(job, action, value);
  if (action == kActionSet) job->setS16(f.offset, value);
  else b->setS16(kValue, job->s16(f.offset));
  return CAPIDone(b, 0);
}

SInt16 CAPI_IPS_PixelFlavor(CAPIParamBlock* b) {
  const SInt16 action = Action(b);
  if (action != kActionCurrent && action != kActionSet) return CAPIDone(b, kCAPIBadAction);
  UISB* job = CAPICurrentJob();
  if (!job) return CAPIDone(b, kCAPINoJob);
  const SInt16 type = job->s16(uisb::kImageType);
  // The job only chooses which global applies, so a set holds for other jobs of the same group of
  // types too.
  SInt16* flavour = type <= 1 ? &gCAPIPixelFlavorBW : type <= 7 ? &gCAPIPixelFlavor : nullptr;
  if (action == kActionCurrent) {
    if (flavour) b->setS16(kValue, *flavour);
    return CAPIDone(b, 0);
  }
  const SInt16 value = Value(b);
  if (value != 1 && value != 2) return CAPIDone(b, kCAPIBadValue);
  if (flavour) *flavour = value;
  return CAPIDone(b, 0);
}

// NoAction gives a known code that answers kCAPIBadAction, where a code outside the table has no
// handler.
constexpr CAPICommand kSettingCommands[] = {
    {kScnScanFrame, CAPI_SCN_ScanFrame},
    {kScnResolution, CAPI_SCN_Resolution},
    {kScnScanQuality, CAPI_SCN_ScanQuality},
    {kScnInterpolation, CAPI_SCN_Interpolation},
    {kScnImageTypeDepth, CAPI_SCN_ImageTypeDepth},
    {kScnScaling, CAPI_SCN_Scaling},
    {kScnTransform, CAPI_SCN_Transform},
    {kIpsColorMatching, CAPI_IPS_ColorMatching},
    {kIpsDCR, CAPI_IPS_DCR},
    {kIpsLutGamma, Clamped},
    {kIpsBrightness, Clamped},
    {kIpsContrast, Clamped},
    {kIpsThreshold, Clamped},
    {kIpsPixelFlavor, CAPI_IPS_PixelFlavor},
    {kIpsDescreen, Clamped},
    {kIpsFilter, NoAction},
};

}  // namespace

CAPICommandProc CAPISettingCommand(SInt16 code) {
  return CAPIFindCommand(kSettingCommands, code);
}
