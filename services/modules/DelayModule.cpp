// SPDX-License-Identifier: GPL-3.0-or-later
// The delay module: strips copied unchanged, handed on no sooner than the
// pacing record's time per line allows.
#include <servicore/DelayModule.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UISB.h>

#include "PacketArgs.h"
#include "ModuleGeometry.h"

#include <toolbox/Memory.h>
#include <toolbox/Time.h>
#include <utilkit/ResourceConverter.h>

using modules::Height;
using pipeline::Arg;

namespace {

// Holds finished strips back until a tick count worked out from the pacing record. The record is
// loaded and the clock started at init, the time per line is derived once the scan resolution is
// known, and processing then waits until the running line total falls due. pacing() is the shared
// gate: while it answers false, strips pass without a wait. Init has to come before the scan
// parameters, since the time per line is read from the record.
constexpr ResType kPacingType = FourCC("GSdt");
constexpr SInt16 kPacingID = 128;
constexpr UInt32 kStepTicks = 10;

// Value i of the converted record (five 16-bit values in host order).
SInt16 Value(Handle record, int i) { return reinterpret_cast<const SInt16*>(*record)[i]; }

}  // namespace

DelayModule::DelayModule(const ModuleDesc* entry, KVsaNode** node) : TransferModule(entry, node) {
  fBufferUse = kInPlace;
  fWeight = 0;
}

DelayModule::~DelayModule() { releaseRecord(); }

void DelayModule::releaseRecord() {
  if (fRecord) DisposeHandle(fRecord);
  fRecord = nullptr;
}

void DelayModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  TransferModule::prepareEntry(p, pre, forward, post);
  if (p->action == kActContinue) *pre = AsPre(&DelayModule::doPreContinue);
}

// Values 2 and 3 are divisors in the time per line, so a zero in either turns pacing off. The
// handle is tested first because Value() dereferences it.
bool DelayModule::pacing() const {
  return fRecord && Value(fRecord, 0) != 0 && Value(fRecord, 2) != 0 && Value(fRecord, 3) != 0 &&
         fResolution >= Value(fRecord, 3);
}

bool DelayModule::isModuleEnable() { return pacing(); }

SSEQPacket* DelayModule::doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  fStartTick = TickCount();
  fFirstContinue = 1;
  fLines = 0;
  releaseRecord();
  fRecord = SQUTILGetConvertedRecord(kPacingType, kPacingID, CResourceConverter::Cnvt_HGSData);
  return TransferModule::doPreInit(p, spare, result);
}

SSEQPacket* DelayModule::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  TransferModule::doPreScanParams(p, spare, result);
  fResolution = fUISB ? SInt16(fUISB->u32(uisb::kResolution) & 0xFFFF) : 0;
  if (pacing()) {
    // With values 4, 2 and 3 of 11, 10 and 300 this gives 66000 / 3000 = 22 ticks per line.
    fTicksPerLine = double(Value(fRecord, 4)) * 6000.0 / (double(Value(fRecord, 2)) * double(Value(fRecord, 3)));
    fWeight = UInt32(fPacingWeight);
  }
  return p;
}

SSEQPacket* DelayModule::doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  auto* info = Arg<SSEQContinueInfo>(p->data);
  // The first strip covers at most half the image, so the later ones keep
  // the progress bar moving while the sequence is paced.
  if (info && fFirstContinue && pacing() && info->requested.bottom >= fInput.height)
    info->requested.bottom = (info->requested.top + fInput.height) / 2;
  // Cleared even when nothing was cut, so that just the first strip after init can be shortened.
  fFirstContinue = 0;
  return TransferModule::doPreContinue(p, spare, result);
}

SInt16 DelayModule::doProcessing(SSEQPacket* p) {
  auto* info = Arg<SSEQContinueInfo>(p->data);
  if (info && pacing()) {
    auto* progress = Arg<ProgBase>(p->data2);
    const SInt32 n = Height(info->returned);
    fLines += n;
    // Counted from the start tick and the line total, not from the previous strip, so time spent
    // scanning counts towards the wait and rounding does not add up.
    const UInt32 target = fStartTick + UInt32(SInt64(double(fLines) * fTicksPerLine));
    UInt32 now = TickCount();
    // Signed differences, so that a tick count that wraps still compares.
    if (SInt32(target - now) > 0) {
      const SInt32 steps = SInt32((target - now) / kStepTicks);
      // With 45 ticks to wait and 100 lines, steps is 4 and perStep 25: the loop reports three
      // shares and the last follows the final 5 ticks, so the reports add up to n.
      const SInt32 perStep = steps > 0 ? n / steps : 0;
      SInt32 reported = 0;
      fWeight = UInt32(fPacingWeight);
      while (SInt32(target - kStepTicks - now) > 0) {
        Delay(kStepTicks, &now);
        if (perStep && reported < n - perStep) {
          updateProgBar(progress, perStep);
          reported += perStep;
        }
      }
      if (SInt32(target - now) > 0) Delay(target - now, &now);
      if (n > reported) updateProgBar(progress, n - reported);
    }
  }
  fWeight = 0;
  return TransferModule::doProcessing(p);
}

SSEQPacket* DelayModule::doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  releaseRecord();
  return TransferModule::doPreTerm(p, spare, result);
}
