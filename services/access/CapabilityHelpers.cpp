// SPDX-License-Identifier: GPL-3.0-or-later
// Capability helpers: each wraps the engine commands one question needs and
// turns the engine's status into a result. Status 0 from an engine means the
// capability is not offered.
#include "EntryInformation.h"

#include <servicore/ScannerCapabilities.h>
#include <servicore/ServiceHooks.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Threads.h>
#include <toolbox/Time.h>

#include <utilkit/Units.h>

#include <cstring>

namespace {

// Answers questions about the scanner and changes its settings by sending numbered commands to the
// engine and judging the status that comes back. Wait turns seconds into ticks for
// SEMTestFuncReady, which polls until the engine is ready or time is up; several helpers stop
// there when the result is not 1. The exposure helpers read the engine's defaults, lay film values
// over them and store the outcome in the parameter block. The last part packs a scanner list entry
// and the engine's answers into one big-endian record.
constexpr long kTicksPerSecond = 60;
// The wait loop turns every tick but questions the engine once in 60 ticks, that is once a second.
constexpr long kPollInterval = 60;

// Between two looks at the engine the other threads run and the clock moves
// on by a tick: a loop that only yielded would spin, and on the toolbox's
// test clock, which moves only when someone waits, never reach its deadline.
void PauseBetweenPolls() {
  YieldToAnyThread();
  Delay(1, nullptr);
}

// Zero seconds means no wait and counts as ready. Otherwise the result is 1 when ready, or the
// engine's last status once time is up, so it has to be compared with 1 and not just tested for
// nonzero.
SInt16 Wait(SInt16 seconds) {
  return seconds ? SEMTestFuncReady(seconds * kTicksPerSecond, nullptr, 0, 0, 0) : SInt16(1);
}

// The sources the scanner offers (command 66, operation 0); status out.
UInt16 OfferedSources(SInt16* status) {
  UInt16 mask = 0;
  SECapAvail(kSECmdSource, 0, SEData(&mask), status);
  return mask;
}

// Default exposures of master, red, green and blue (low 16 bits each).
SInt16 DefaultExposures(SInt16 out[4]) {
  static constexpr UInt32 kChannels[4] = {kSEChannelMaster, kSEChannelRed, kSEChannelGreen, kSEChannelBlue};
  SInt16 result = 0;
  for (int i = 0; i < 4; ++i) {
    std::int32_t value = 0;
    SInt16 status = 0;
    result = SEGetDefault(kSECmdExposure, kChannels[i], SEData(&value), &status);
    out[i] = SInt16(value & 0xFFFF);
  }
  return result;
}

void StoreExposures(UIPB* uipb, const SInt16 words[4]) {
  for (int i = 0; i < 4; ++i) uipb->setS16(uipb::kExposureInUse + 2 * std::size_t(i), words[i]);
}

// Red, green and blue from the job's negative-film profile; the request's
// result, 0 without a profile manager.
SInt16 FilmExposures(const UISB* uisb, SInt16 words[4]) {
  if (!Hooks().NEGCFPM_GetExposure) return 0;
  // Works on a copy so that a request that fails leaves the caller's exposures as they were. The
  // master, words[0], is not changed here.
  SInt16 rgb[3] = {words[1], words[2], words[3]};
  const SInt16 result = Hooks().NEGCFPM_GetExposure(uisb->s16(uisb::kNegFilmType), rgb);
  if (result == 1) std::memcpy(words + 1, rgb, sizeof(rgb));
  return result;
}

}  // namespace

// Gives the lowest bit set, so 0x0014 yields 2, and -1 for an empty map. The unsigned copy lets
// bit 15 be tested when bits is negative.
SInt16 Bitmap2Index(SInt16 bits) {
  const UInt16 word = UInt16(bits);
  for (SInt16 i = 0; i < 16; ++i)
    if (word & (1u << i)) return i;
  return -1;
}

// The index wraps at 16: 5 gives 0x0020 and 16 gives 0x0001. Index 15 comes back as a negative
// number.
SInt16 Index2Bitmap(SInt16 index) { return SInt16(UInt16(1u << (index & 15))); }

// Fits a value to what the engine accepts: first the ends of the range, then the step the engine
// picks when the value is turned into an index and back. If the engine gives no range or cannot
// convert, the value returns unchanged.
UInt32 SEMAdjustValue(SInt16 code, UInt32 value) {
  _ERANGE range{};
  SInt16 status = 0;
  SECapAvail(code, 0, SEData(&range), &status);
  if (status != kSEStatusOK) return value;
  if (value >= UInt32(range.maximum)) return UInt32(range.maximum);
  if (value <= UInt32(range.minimum)) return UInt32(range.minimum);
  UInt32 index = 0;
  UInt32 snapped = value;
  SEValue2Index(code, value, SEData(&index), &status);
  if (status != kSEStatusOK) return value;
  SEIndex2Value(code, index, SEData(&snapped), &status);
  return status == kSEStatusOK ? snapped : value;
}

UInt16 SEMGetScannerType() {
  UInt16 words[4] = {};
  SInt16 status = 0;
  SECapAvail(kSECmdImage, 0, SEData(words), &status);
  return status > 0 ? words[0] : 0xFFFF;
}

// Polls with the given test, or with the engine's ready command when test is null. The first
// question is asked at once, even for zero or negative ticks. With 150 ticks and quick answers it
// asks at 0, 60 and 120 and gives up at 150 with the last status.
SInt16 SEMTestFuncReady(long ticks, SETestProc test, SInt16 code, std::uintptr_t value, std::uintptr_t data) {
  const UInt32 start = TickCount();
  const UInt32 deadline = start + UInt32(ticks > 0 ? ticks : 0);
  UInt32 nextTest = start;
  SInt16 status = 0;
  for (;;) {
    const UInt32 now = TickCount();
    // The unsigned difference is read as signed, so the comparison stays right when the 32-bit
    // tick counter wraps; a plain now >= nextTest would not.
    if (SInt32(now - nextTest) >= 0) {
      status = 0;
      if (test)
        test(code, value, data, &status);
      else
        SECapAvail(kSECmdTestReady, 0, 0, &status);
      if (status == kSEStatusOK) return 1;
      nextTest = now + kPollInterval;
    }
    if (SInt32(TickCount() - deadline) >= 0) return status;
    PauseBetweenPolls();
  }
}

SInt16 SEMTestSEReady(long ticks) {
  return SEMTestSEReadyOnScanner(ticks, SEM2_GetScannerList(), SEM2_GetCurrentScannerIndexNoLoadCheck());
}

SInt16 SEMTestSEReadyOnScanner(long ticks, const SEM2_SCANNER* list, SInt16 index) {
  if (!list || index < 0 || index >= kMaxScanners) return 0;
  const SEM2_SCANNER& entry = list[index];
  // The scanner in use is open through its engine: it is there. Asking its
  // engine again would load it anew, which closes the open device.
  if (IsScanner() && list == SEM2_GetScannerList() && index == SEM2_GetCurrentScannerIndexNoLoadCheck()) return 1;
  if (LoadExpert(entry.setID) != noErr) return 0;
  const UInt32 deadline = TickCount() + UInt32(ticks > 0 ? ticks : 0);
  // Unlike SEMTestFuncReady this asks on every turn, at least once, with a freshly zeroed record.
  // An engine that answers well but reports neither a SCSI ID nor a device is asked again until
  // the deadline.
  for (;;) {
    SEM2_SEJumboInfo info{};
    const SInt16 status = AskEngineAboutEntry(entry, &info);
    if (status == kSEStatusOK && (info.scsiBitmap != 0 || info.deviceCount > 0)) return 1;
    if (SInt32(TickCount() - deadline) >= 0) return 0;
    PauseBetweenPolls();
  }
}

SInt16 SEMSetpMaterialDefExposure(SInt16 out[4]) {
  if (!out) return 0;
  DefaultExposures(out);
  return 1;
}

SInt16 SEMGetSEDefaultExp(SInt16 out[4]) { return out ? DefaultExposures(out) : SInt16(0); }

// The record is filled twice: the first answer shows whether the command is offered, then the
// default is read over it and its second word decides: 255 gives 1, 254 gives 0.
SInt16 SEMIsWhiteBackground(SInt16 record[4]) {
  if (!record) return 0;
  SInt16 status = 0;
  SECapAvail(kSECmdBackground, 0, SEData(record), &status);
  if (status == 0) return 0;
  SEGetDefault(kSECmdBackground, 0, SEData(record), &status);
  return record[1] > 254 ? 1 : 0;
}

SInt16 SEMSetAPD(SInt16 wait, SInt16 a, SInt16 b) {
  if (SInt16 ready = Wait(wait); ready != 1) return ready;
  SInt16 record[3] = {a, b, 0};
  SInt16 status = 0;
  SESet(kSECmdAPD, SEData(record), 0, &status);
  return status;
}

SInt16 SEMGetAPD(SInt16 wait, SInt16* a, SInt16* b) {
  if (!a || !b) return 0;
  if (SInt16 ready = Wait(wait); ready != 1) return ready;
  // The layouts differ: setting sends a and b in words 0 and 1, while reading sends 1 in word 0
  // and finds a and b in words 1 and 2.
  SInt16 record[3] = {1, 0, 0};
  SInt16 status = 0;
  SEGet(kSECmdAPD, 0, SEData(record), &status);
  *a = record[1];
  *b = record[2];
  return status;
}

namespace {
SInt16 SetWord(SInt16 code, SInt16 wait, SInt16 value) {
  if (SInt16 ready = Wait(wait); ready != 1) return ready;
  SInt16 status = 0;
  // The value itself travels in the data argument, sign extended to its full width, whereas
  // GetWord passes an address there.
  SESet(code, std::uintptr_t(std::intptr_t(value)), 0, &status);
  return status;
}
SInt16 GetWord(SInt16 code, SInt16 wait, SInt16* value) {
  if (!value) return 0;
  if (SInt16 ready = Wait(wait); ready != 1) return ready;
  SInt16 status = 0;
  SEGet(code, 0, SEData(value), &status);
  return status;
}
}  // namespace

SInt16 SEMSetGoButton(SInt16 wait, SInt16 state) { return SetWord(kSECmdScanButton, wait, state); }
SInt16 SEMGetGoButton(SInt16 wait, SInt16* state) { return GetWord(kSECmdScanButton, wait, state); }
SInt16 SEMSetFunctionButton(SInt16 wait, SInt16 value) { return SetWord(kSECmdButtonStatus, wait, value); }
SInt16 SEMGetFunctionButton(SInt16 wait, SInt16* value) { return GetWord(kSECmdButtonStatus, wait, value); }

SInt16 SEMCheckDCR(const UISB*, const UIPB* uipb) { return uipb && uipb->s16(uipb::kMaterial) == 2 ? 1 : 0; }

// Joins two percentage changes by multiplying their factors: 20 and 50 give 120 * 150 / 100 - 100
// = 80, not 70. The division cuts fractions, so 10 and 5 give 15.
long SEMAdjustExpValue(long a, long b) { return (a + 100) * (b + 100) / 100 - 100; }

// Tries the film exposures for every material but 0, whereas the scan version does so for material
// 2 alone. The exposures are stored whatever the result.
SInt16 SEMSetUpPreviewDCRExposure(const UISB* uisb, UIPB* uipb) {
  if (!uisb || !uipb) return 0;
  SInt16 words[4];
  SInt16 result = DefaultExposures(words);
  // Film without a film profile (none loaded) is previewed at the scanner's
  // own exposure rather than refused.
  if (uipb->s16(uipb::kMaterial) != 0 && FilmExposures(uisb, words) == 1) result = 1;
  StoreExposures(uipb, words);
  return result;
}

SInt16 SEMSetUpScanDCRExposure(const UISB* uisb, UIPB* uipb) {
  if (!uisb || !uipb) return 0;
  SInt16 words[4];
  DefaultExposures(words);
  // Stays 0 for materials other than 2 although the exposures are stored all the same, so 0 does
  // not mean that nothing was written.
  SInt16 result = 0;
  if (uipb->s16(uipb::kMaterial) == 2) result = FilmExposures(uisb, words);
  // For image types 0 to 2 the master takes the chosen channel's exposure, or green's when the
  // channel is outside 1 to 3. This must follow the film request, which may change those words:
  // {100, 80, 90, 110} with channel 3 makes the master 110.
  if (const SInt16 type = uisb->s16(uisb::kImageType); type >= 0 && type <= 2) {
    const SInt16 channel = uisb->s16(uisb::kExposureChannel);
    words[0] = words[channel >= 1 && channel <= 3 ? channel : 2];
  }
  StoreExposures(uipb, words);
  return result;
}

SInt16 SEMSetMaterial(SInt16 type, SInt16 material) {
  Wait(20);
  SInt16 status = 0;
  const UInt16 offered = OfferedSources(&status);
  if (status != kSEStatusOK) return status;
  UInt16 source = 0;
  if (material == 1 && (offered & kSESourceTransparency)) {
    source = kSESourceTransparency;
  } else if (material == 2 && (offered & kSESourceTransparency)) {
    source = kSESourceNegative;
  } else {
    // Materials 1 and 2 also end here when transparency is not offered. The flatbed comes first,
    // but a feeder already in use is kept, the plain one for image types 0 to 2 only: with all
    // three offered, the plain feeder current and type 3, the flatbed is set.
    source = (offered & kSESourceFlatbed) ? kSESourceFlatbed
             : (offered & kSESourceColorFeeder) ? kSESourceColorFeeder
                                                : kSESourceFeeder;
    ESOURCEWORDS words{};
    SEGet(kSECmdSource, 0, SEData(&words), &status);
    if (status != kSEStatusOK) return status;
    if ((offered & kSESourceColorFeeder) && (words.current & kSESourceColorFeeder))
      source = kSESourceColorFeeder;
    else if ((offered & kSESourceFeeder) && (words.current & kSESourceFeeder) && type >= 0 && type <= 2)
      source = kSESourceFeeder;
  }
  SESet(kSECmdSource, source, 0, &status);
  return status;
}

SInt16 SEMIsADFReady() {
  if (Wait(10) == 0) return 0;
  ESOURCEWORDS words{};
  SInt16 status = 0;
  SEGet(kSECmdSource, 0, SEData(&words), &status);
  constexpr UInt16 kFeeders = kSESourceFeeder | kSESourceColorFeeder;
  return status == kSEStatusOK && (words.offered & kFeeders) && (words.current & kFeeders) ? 1 : 0;
}

// Success gives the flatbed bit itself and not a plain 1; otherwise the engine's status is
// returned.
SInt16 SEMIsFlatbed() {
  SInt16 status = 0;
  const UInt16 offered = OfferedSources(&status);
  return status == kSEStatusOK ? SInt16(offered & kSESourceFlatbed) : status;
}

SInt16 SEMIsTransmissive() {
  SInt16 status = 0;
  const UInt16 offered = OfferedSources(&status);
  if (status != kSEStatusOK) return status;
  return (offered & kSESourceTransparency) && !(offered & kSESourceFlatbed) ? 1 : 0;
}

SInt16 SEMIsColorADF() {
  ESOURCEWORDS words{};
  SInt16 status = 0;
  SEGet(kSECmdSource, 0, SEData(&words), &status);
  return status == kSEStatusOK ? SInt16((words.offered >> 3) & 1) : SInt16(0);
}

SInt16 SEMGetLutSize(const UISB* uisb, SInt16* entries, SInt16* bytes) {
  std::uint32_t words[4] = {};
  SInt16 status = 0;
  SECapAvail(kSECmdGamma, 0, SEData(words), &status);
  const UInt32 flags = status ? words[0] >> 16 : 0;
  // The flags sit in the upper half of the first word and the largest table wins: bits 11, 9 and 7
  // mean 4096, 1024 and 256 entries. With none of them a count of 0 is still written out and the
  // result is 0.
  const SInt16 count = (flags & (1u << 11)) ? 4096 : (flags & (1u << 9)) ? 1024 : (flags & (1u << 7)) ? 256 : 0;
  const SInt16 depth = uisb ? uisb->s16(uisb::kBitsPerChannel) : 0;
  const SInt16 width = depth == 10 || depth == 12 ? 2 : 1;
  if (entries) *entries = count;
  if (bytes) *bytes = width;
  return count != 0 && width != 0 ? 1 : 0;
}

SInt16 SEMGetScannerAttached() {
  Wait(20);
  SInt16 status = 0;
  const UInt16 offered = OfferedSources(&status);
  if (status != kSEStatusOK) return 0;
  constexpr UInt16 kReflective = kSESourceFlatbed | kSESourceFeeder | kSESourceColorFeeder;
  // The parts add up: 1 for reflective sources, 6 for transparency, 7 for both and 0 for neither.
  return SInt16(((offered & kReflective) ? 1 : 0) + ((offered & kSESourceTransparency) ? 6 : 0));
}

SInt16 SEMSetZp88Calibration(UInt32 value) {
  SInt16 status = 0;
  SECapAvail(kSECmdLidCalibration, 0, 0, &status);
  if (status == 0) return 0;
  SESet(kSECmdLidCalibration, value, 0, &status);
  return status;
}

SInt16 SEMSetAutoFocus(SInt16 on, SInt16 a, SInt16 b, LONGRECT first, LONGRECT second) {
  SInt16 status = 0;
  SECapAvail(kSECmdAutoFocus, 0, 0, &status);
  if (status != kSEStatusOK) return status;
  ESCANFRAMECAP frame{};
  SECapAvail(kSECmdScanFrame, 0, SEData(&frame), &status);
  const UInt32 resolution = UInt32(frame.baseResolution) & 0xFFFF;
  Rect firstPixels{}, secondPixels{};
  IURect2Rect(resolution, &first, &firstPixels);
  IURect2Rect(resolution, &second, &secondPixels);
  // Both ends of the focus line lie at the first rectangle's middle height, while left and right
  // come from the second: a first top of 100 and bottom of 300 put the line at 200.
  const SInt16 middle = SInt16(firstPixels.top + (firstPixels.bottom - firstPixels.top) / 2);
  EFOCUS record{SInt16(on ? 1 : 0), a, b, secondPixels.left, middle, secondPixels.right, middle};
  SESet(kSECmdAutoFocus, SEData(&record), 0, &status);
  return status;
}

SInt16 SEMGetMTFInfo(EMTFINFO* info) {
  SInt16 status = 0;
  SECapAvail(kSECmdMTFInfo, 0, 0, &status);
  if (status != kSEStatusOK) return status;
  SEGet(kSECmdMTFInfo, 0, SEData(info), &status);
  return status;
}

SInt16 VSE_WriteCapabilityFile(FSSpec*) { return SEM2_GetCurrentScannerIndex() < 0 ? 0 : 1; }

namespace {

// One capability answer of the loaded engine, or zeros when it is not given.
using CapabilityCall = SInt16 (*)(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status);

template <class T>
T Answer(CapabilityCall call, SInt16 code) {
  T answer{};
  SInt16 status = 0;
  call(code, 0, SEData(&answer), &status);
  // A fresh zero value is returned on failure, so nothing a failed call wrote into answer gets
  // out.
  return status == kSEStatusOK ? answer : T{};
}

template <int N>
struct Words {
  SInt16 w[N];
};

void PutWords(UInt8* at, const SInt16* words, int count) {
  for (int i = 0; i < count; ++i) be::Put16(at + 2 * i, UInt16(words[i]));
}

// The record's device field holds a pointer token. A refill for the same
// device keeps the token already there; a token is never released here, as
// the field may hold anything the caller left in the handle.
UInt32 DeviceToken(UInt32 old, std::uintptr_t device) {
  void* wanted = reinterpret_cast<void*>(device);
  if (!wanted) return 0;
  if (old && TBPointerFromToken(old) == wanted) return old;
  return TBNewPointerToken(wanted);
}

}  // namespace

SInt16 vseGetSECB(Handle record, const SEM2_SCANNER* entry) {
  if (!record || !entry) return 0;
  // A larger handle keeps its size. Growing can move the block, so the pointer is taken from the
  // handle only afterwards.
  if (std::size_t(GetHandleSize(record)) < kSECBSize) {
    SetHandleSize(record, kSECBSize);
    if (MemError() != noErr) return 0;
  }
  UInt8* r = reinterpret_cast<UInt8*>(*record);
  // Must be read before the memset, which would wipe the token that a refill for the same device
  // has to keep.
  const UInt32 oldToken = be::Get32(r + secb::kDeviceRef);
  std::memset(r, 0, kSECBSize);
  std::memcpy(r + secb::kName, entry->name, sizeof entry->name);
  r[secb::kName + sizeof entry->name - 1] = 0;
  be::Put32(r + secb::kVersion, UInt32(entry->version));
  be::Put16(r + secb::kBusKind, UInt16(entry->busKind));
  be::Put16(r + secb::kOne, 1);
  be::Put16(r + secb::kModelCode, UInt16(entry->modelCode));
  be::Put32(r + secb::kDeviceRef, DeviceToken(oldToken, entry->deviceRef));
  be::Put16(r + secb::kInfoWord, UInt16(entry->infoWord));
  const SInt16 scsiID = SInt16(entry->deviceID);
  const bool scsi = entry->busKind == kSEBusSCSI || entry->busKind == kSEBusOldInterface;
  // The two SCSI kinds get a bitmap, ID 5 giving 0x0020; on other buses it is 0, while the ID
  // itself is stored for every kind.
  const UInt16 bitmap = scsi ? UInt16(Index2Bitmap(scsiID)) : 0;
  be::Put16(r + secb::kScsiBitmap, bitmap);
  be::Put16(r + secb::kScsiBitmapAgain, bitmap);
  be::Put16(r + secb::kLocation, UInt16(entry->location));
  be::Put16(r + secb::kScsiID, UInt16(scsiID));
  be::Put16(r + secb::kLocationAgain, UInt16(entry->location));
  be::Put16(r + secb::kOneAgain, 1);

  // From here on the values come from the loaded engine and no longer from entry, so the record
  // describes one device only if that entry's engine is loaded. Answers not given leave zeros, and
  // the result is still 1.
  const auto sources = Answer<ESOURCEWORDS>(SEGet, kSECmdSource);
  be::Put16(r + secb::kSources, sources.offered);
  be::Put16(r + secb::kSources + 2, sources.current);
  be::Put16(r + secb::kDepthAvailable, Answer<UInt16>(SECapAvail, kSECmdDepth));
  be::Put16(r + secb::kDepthDefault, Answer<UInt16>(SEGetDefault, kSECmdDepth));
  PutWords(r + secb::kImageAvailable, Answer<Words<3>>(SECapAvail, kSECmdImage).w, 3);
  PutWords(r + secb::kImageDefault, Answer<Words<3>>(SEGetDefault, kSECmdImage).w, 3);
  be::Put32(r + secb::kBufferSize, Answer<UInt32>(SECapAvail, kSECmdIntBufferSize));
  be::Put32(r + secb::kOpticalRes, Answer<UInt32>(SECapAvail, kSECmdOpticalRes));
  const auto range = Answer<_ERANGE>(SECapAvail, kSECmdResolution);
  be::Put32(r + secb::kResolutionRange, UInt32(range.minimum));
  be::Put32(r + secb::kResolutionRange + 4, UInt32(range.maximum));
  be::Put32(r + secb::kResolutionRange + 8, UInt32(range.step));
  be::Put32(r + secb::kResolutionDefault, Answer<UInt32>(SEGetDefault, kSECmdResolution));
  const auto frame = Answer<ESCANFRAMECAP>(SECapAvail, kSECmdScanFrame);
  be::Put32(r + secb::kFrameAvailable, UInt32(frame.baseResolution));
  const SInt16 frameWords[4] = {frame.left, frame.top, frame.right, frame.bottom};
  PutWords(r + secb::kFrameAvailable + 4, frameWords, 4);
  PutWords(r + secb::kFrameDefault, Answer<Words<4>>(SEGetDefault, kSECmdScanFrame).w, 4);
  return 1;
}
