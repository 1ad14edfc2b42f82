// SPDX-License-Identifier: GPL-3.0-or-later
// The device state commands: scanner identity, readiness, source selection,
// lamp and warm-up, automatic lamp switch-off, front-panel buttons and the
// calibration mode, all on the scanner's 9 system-status bytes.
#include "../BAS.h"
#include "Requests.h"

#include "../CallBack.h"
#include "../main.h"
#include "../../Windows/KiiSCmd.h"
#include "../../Windows/KsdEntry.h"

#include <toolbox/Time.h>

#include <algorithm>

namespace {

// Reads the scanner's status bytes to answer the host, and changes the scanner by altering a few
// bits and writing the block back, so that the other bits survive. Handlers take the operation and
// the host's data from the ECDB and answer 1 for success. DoAttSet tests a source against the
// attachedCap_ that DoAttGet stored, so the capability must be known before a source is chosen.
// Get and Set of the lamp share the start time and warm-up length from which the count-down is
// worked out.
constexpr int kAttrBytes = 50;
// Warm-up and auto-off times: 0 to 3600 seconds in whole minutes.
const ValueTable kLampTable{{{0, 3600, 61}}};

// Status byte 5: the feeder and the two transparency-adapter bits.
constexpr UInt8 kFeeder = 0x01, kFeederEvent = 0x02, kAdapter = 0x04, kAdapter2 = 0x40;

}  // namespace

// Works on the caller's copy of the status, so a bit the caller has patched in, as DoAttGet does
// for the lid, counts as if the scanner had sent it.
SInt16 EBase::CheckInquiry(const UInt8* status, int kind) const {
  switch (kind) {
    case 1: return (status[5] & (kAdapter | kAdapter2)) ? 1 : 0;
    case 2: return status[5] & kFeeder;
    case 3: return (status[5] & kFeederEvent) ? 1 : 0;
    case 4: return 1;
    default: return 0;
  }
}

SInt16 EBase::DoScannerInfo(ECDB* b) {
  if (b->operation != kSEOpAvailable) return 0;
  UInt8 inquiry[37] = {};
  const SInt16 r = cmd_->Inquiry(inquiry, sizeof inquiry);
  if (r != 1) return r;
  PutData<UInt16>(b, GetScannerVer(inquiry), 0);
  PutData<UInt16>(b, UInt16(inquiry[2] * 16), 1);
  PutData<UInt16>(b, UInt16(id_), 2);
  return 1;
}

SInt16 EBase::DoTestReady(ECDB* b) {
  // DoAttSet ends its codes with -1, so -1 in the first place leaves the list empty. This happens
  // even when the operation is refused below.
  EffFncCodeBuf[0] = -1;
  if (b->operation != kSEOpAvailable) return 0;
  switch (cmd_->TestUnitReady(60)) {
    case 1: return 1;
    case 8: return kSEErrBusy;
    case -2: return kSEErrNotReady;
    // Results other than 1, 8 and -2 all end up here as missing media.
    default: return kSEErrNoMedia;
  }
}

SInt16 EBase::DoAttached(ECDB* b) {
  EffFncCodeBuf[0] = -1;
  switch (b->operation) {
    case kSEOpGetDefault: PutData<UInt16>(b, defSource_); return 1;
    case kSEOpAvailable:
    case kSEOpGet: return DoAttGet(b);
    case kSEOpSet: return DoAttSet(b);
    default: return 0;
  }
}

SInt16 EBase::DoAttGet(ECDB* b) {
  UInt8 s[9] = {};
  SInt16 r = ReadStatus(s);
  if (r != 1) return r;
  // Status byte 5 bit 0 marks the feeder. Attribute byte 13 bit 3 marks a
  // colour scanner, so it says nothing of the feeder's kind: a feeder is
  // always reported as source 2.
  feederPresent_ = CheckInquiry(s, 2);
  // With lid support the adapter bit is set in the local copy when neither adapter bit is there.
  // Nothing is written back to the scanner.
  if (gIsSupportLid && !(s[5] & (kAdapter | kAdapter2))) s[5] |= kAdapter;
  const bool transparency = CheckInquiry(s, 1);
  // The word is a sum of source bits: 263 is 256 + 4 + 2 + 1, 261 is the same without the feeder's
  // 2, and 3 is 2 + 1. Bit 1 is present in every case.
  attachedCap_ = transparency && feederPresent_ ? 263 : feederPresent_ ? 3 : transparency ? 261 : 1;
  PutData<UInt16>(b, attachedCap_, 0);
  if (b->operation == kSEOpGet) {
    UInt16 state;
    if (s[5] & kFeederEvent) {
      state = transparencyRequested_ ? 5 : 3;
      // The request is used up by this answer: with the event bit still set, the first Get gives 5
      // and the next gives 3, unless a Set has renewed the request.
      transparencyRequested_ = 0;
    } else {
      state = transparency ? 5 : 1;
    }
    PutData<UInt16>(b, state, 1);
  }
  return 1;
}

SInt16 EBase::DoAttSet(ECDB* b) {
  UInt16 v = UInt16(b->value);
  UInt8 s[9] = {};
  SInt16 r = ReadStatus(s);
  if (r != 1) return r;
  // One shared bit is enough here, so combined values such as 260 pass and are sorted out below; 0
  // is refused.
  if (!(v & attachedCap_)) return kEOutOfRange;
  // Choosing the current source again just renews or drops the transparency request; the default
  // exposures and the code list stay as they are.
  if (v == source_) {
    transparencyRequested_ = (v & 4) ? 1 : 0;
  } else {
    if (v == 2) {
      if (!CheckInquiry(s, 2)) return kEOutOfRange;
      transparencyRequested_ = 0;
    } else if (v & 4) {
      // This status copy lacks the bit that DoAttGet patches in, so lid support has to be accepted
      // separately.
      if (!CheckInquiry(s, 1) && !gIsSupportLid) return kEOutOfRange;
      transparencyRequested_ = 1;
    } else if (v == 1) {
      transparencyRequested_ = 0;
      // With the feeder event bit set, a request for source 1 is turned into source 2.
      if (s[5] & kFeederEvent) v = 2;
    } else {
      // Values that pass the capability test but match no branch, such as 3 or 256, keep the
      // current source.
      v = source_;
    }
    // Reached after the refusals above, so a refused request leaves the source unchanged.
    source_ = v;
    SetDefaultExpo(source_);
    EffFncCodeBuf[0] = 69;
    EffFncCodeBuf[1] = 80;
    EffFncCodeBuf[2] = -1;
  }
  return GetScannerInformation();
}

// lampState_ is 0 for a lamp that is out, 3 while it warms up and 5 once it is warm.
SInt16 EBase::DoLampControl(ECDB* b) {
  switch (b->operation) {
    case kSEOpAvailable: if (b->data) GetCapab(DataAs<SInt32>(b), kLampTable); return 1;
    case kSEOpGet: {
      UInt8 s[9] = {};
      const SInt16 r = ReadStatus(s);
      if (r != 1) return r;
      const UInt8 lampBit = LampBit();
      warmLamps_ &= s[0];  // a lamp gone out must warm up again
      if (!(s[0] & lampBit)) {
        lampState_ = 0;
      } else if (warmLamps_ & lampBit) {
        lampState_ = 5;
        warmUpLeft_ = 0;
      } else if (lampRestart_ != 0 && !warmUpSet_) {
        lampState_ = 3;
        warmUpLeft_ = 0;
        // Setting this flag makes the branch a one-time step: the next Get, with the state still
        // 3, goes to the count-down below.
        warmUpSet_ = 1;
      } else if (lampRestart_ == 0 || lampState_ == 3) {
        // The count-down runs from the lamp's start as the scanner's on-time
        // and the switch-on gave it; a question does not move it.
        lampRestart_ = 1;
        lampState_ = 3;
        // Ticks are sixtieths of a second. With a warm-up of 180 and 1500 ticks gone, 25 seconds
        // have passed and 155 are left.
        warmUpLeft_ = callerWarmUp_ - SInt32((TickCount() - warmUpStart_) / 60);
        // The remainder goes out as an unsigned word, so a negative value must become 0 first; -5
        // would read as 65531.
        if (warmUpLeft_ <= 0) {
          warmUpLeft_ = 0;
          lampState_ = 5;
        }
      }
      PutData<UInt16>(b, UInt16(lampState_), 0);
      PutData<UInt16>(b, UInt16(warmUpLeft_), 1);
      return 1;
    }
    case kSEOpGetDefault: PutData<UInt16>(b, 180, 1); return 1;
    case kSEOpSet: {
      // The value holds a pointer to two words, the on/off switch and the warm-up seconds.
      const auto* words = reinterpret_cast<const UInt16*>(b->value);
      if (!words) return 0;
      const UInt16 on = words[0], seconds = words[1];
      UInt8 s[9] = {};
      SInt16 r;
      if (on == 1) {
        // A lit lamp gets a new warm-up length without a write to the scanner, and the start time
        // stays. If it has been warming for 100 seconds, a new length of 120 leaves 20.
        if (lampState_ == 3 || lampState_ == 5) {
          warmUpLeft_ = callerWarmUp_ = seconds;
          warmUpSet_ = 1;
          return 1;
        }
        if (lampState_ != 0) return 0;
        if ((r = ReadStatus(s)) != 1) return r;
        // A lamp already lit for the other source has been on since the
        // start the scanner's on-time gave; a lamp that was out starts now.
        const bool wasLit = (s[0] & 0x03) != 0;
        // Both lamp bits are switched together, whichever source is in use.
        s[0] |= 0x03;
        if ((r = WriteStatus(s)) != 1) return r;
        if (!wasLit || !lampTimeFlag_) warmUpStart_ = TickCount();
        // The state changes after the write has succeeded, so a failed write leaves it at 0 and
        // the host can try again. Clearing lampRestart_ sends the next Get to the count-down.
        lampState_ = 3;
        warmUpLeft_ = callerWarmUp_ = seconds;
        warmUpSet_ = 1;
        lampRestart_ = 0;
        return 1;
      }
      if (on == 0) {
        if ((r = ReadStatus(s)) != 1) return r;
        s[0] &= UInt8(~0x03);
        if ((r = WriteStatus(s)) != 1) return r;
        warmLamps_ = 0;
        lampState_ = 0;
        // Get leaves this value alone while the lamp is out, so it then reports state 0 with 180
        // seconds, the same figure as the default.
        warmUpLeft_ = 180;
        lampRestart_ = 0;
        warmUpStart_ = 0;
        return 1;
      }
      return 0;
    }
    default: return 0;
  }
}

SInt16 EBase::DoAutoLamp(ECDB* b) {
  switch (b->operation) {
    case kSEOpAvailable: if (b->data) GetCapab(DataAs<SInt32>(b), kLampTable); return 1;
    case kSEOpGet: {
      UInt8 s[9] = {};
      SInt16 r = ReadStatus(s);
      if (r != 1) return r;
      if (s[1] & 0x10) {
        s[1] &= UInt8(~0x10);
        // The status is read again after the write, so the timer below comes from what the scanner
        // holds once the bit is cleared.
        if ((r = WriteStatus(s)) != 1 || (r = ReadStatus(s)) != 1) return r;
      }
      autoOffEnable_ = s[4] & 0x80;
      // Bit 7 is the switch and the low seven bits are minutes: 0x8F means enabled with 15
      // minutes, or 900 seconds.
      autoOffSeconds_ = UInt16((s[4] & 0x7F) * 60);
      PutData<UInt16>(b, autoOffEnable_, 0);
      PutData<UInt16>(b, autoOffSeconds_, 1);
      return 1;
    }
    case kSEOpGetDefault:
      PutData<UInt16>(b, 1, 0);
      PutData<UInt16>(b, 900, 1);
      return 1;
    case kSEOpSet: {
      const auto* words = reinterpret_cast<const UInt16*>(b->value);
      if (!words) return 0;
      SInt32 seconds = 0;
      DoConverSetting(words[1], &seconds, kLampTable);
      autoOffEnable_ = words[0];
      autoOffSeconds_ = UInt16(seconds);
      UInt8 s[9] = {};
      const SInt16 r = ReadStatus(s);
      if (r != 1) return r;
      s[1] &= UInt8(~0x10);
      // Reverses the unpacking in Get: words 1 and 900 give 128 + 15 = 143, or 0x8F.
      s[4] = UInt8(((words[0] & 1) << 7) + seconds / 60);
      return WriteStatus(s);
    }
    default: return 0;
  }
}

SInt16 EBase::DoButtonStatus(ECDB* b) {
  switch (b->operation) {
    case kSEOpAvailable: {
      // Zero is stored first, so a host whose attribute read fails still gets a defined answer of
      // no buttons.
      PutData<UInt16>(b, 0);
      UInt8 a[kAttrBytes] = {};
      if (cmd_->ReadScannerAttr(0, a, gEngine.defaults[12], kAttrBytes) != 1) return 1;
      if (!(a[29] & 0x02)) return 0;
      // The sum of the button codes that Get can report: 4 + 8 + 16 + 32 + 64.
      PutData<UInt16>(b, 124);
      return 1;
    }
    case kSEOpGet: {
      UInt8 s[9] = {};
      const SInt16 r = ReadStatus(s);
      UInt16 buttons = 0;
      if (r == 1) {
        if (s[6] & 0x10) buttons = 4;
        if (s[6] & 0x20) buttons += 0x10;
        if (s[6] & 0x40) buttons += 0x08;
        if (s[1] & 0x40) buttons = 64;
        if (s[1] & 0x80) buttons += 0x20;
        // Byte 7 counts as code 4 when the bits above gave nothing.
        if (s[7] && buttons == 0) buttons = 4;
      }
      PutData<UInt16>(b, buttons);
      return r;
    }
    case kSEOpSet: return b->value ? ClearButtonStatus() : 1;
    default: return 0;
  }
}

SInt16 EBase::ClearButtonStatus() {
  UInt8 s[9] = {};
  const SInt16 r = ReadStatus(s);
  if (r != 1) return r;
  s[1] &= 0x3F;
  // The mask clears bits 4 to 6 and keeps bit 7, the one CheckCancelButton tests.
  s[6] &= 0x8F;
  s[7] = 0;
  return WriteStatus(s);
}

// A failed status read counts as not pressed, so a transport error does not look like a cancel.
SInt16 EBase::CheckCancelButton() {
  UInt8 s[9] = {};
  return ReadStatus(s) == 1 && (s[6] & 0x80) ? 1 : 0;
}

void EBase::PrepareFullCalibration(stScannerAttri* r) const {
  // DoImage stores a single-colour request as type 4 and keeps the colour in colourFilter_, so the
  // filter has to be looked at first.
  const SInt16 type = colourFilter_ ? SInt16(colourFilter_) : image_[0];
  // Type 64 gives 14, the sum of the three single-colour codes 8, 4 and 2.
  r->channel = type == 8 ? 8 : type == 16 ? 4 : type == 32 ? 2 : type == 64 ? 14 : 1;
  r->source = transparencyRequested_                ? 4
              : (source_ == 2 || source_ == 8)      ? 2
              : (source_ == 4 || source_ == 260)    ? 4
                                                    : 1;
}

SInt16 EBase::DoCalibrationMode(ECDB* b) {
  if (calibrationCap_ == 0) return 0;
  struct ModeRequest {
    stFunctionHeader header;
    UInt16 mode;
  };
  switch (b->operation) {
    case kSEOpAvailable: return 1;
    case kSEOpGetDefault: PutData<UInt16>(b, 0); return 1;
    case kSEOpGet: {
      ModeRequest m{};
      const SInt16 r = Send(&m, 15);
      // Bit 1 is tested before bit 2, so a mode of 6 reports 0x8000.
      if (r == 1) PutData<UInt16>(b, (m.mode & 2) ? 0x8000 : (m.mode & 4) ? 4096 : 0);
      return r;
    }
    case kSEOpSet: {
      const SInt16 v = SInt16(b->value);
      if (v == 0) {
        ModeRequest m{};
        m.mode = 1;
        return Send(&m, 16);
      }
      // 4096 (keep the calibration) is the mode the host sets; it lies
      // outside the capability word, which lists the modes it reports.
      if (v != 4096 && !(UInt16(v) & calibrationCap_)) return kEOutOfRange;
      // 0x8000 turns negative as a signed word, which is how a full calibration request is
      // recognised.
      if (v < 0) {
        stScannerAttri r{};
        // Request 2 goes before the preparation, which then sets the channel and source and leaves
        // the other attributes as they were.
        if (const SInt16 d = Send(&r, 2); d != 1) return d;
        PrepareFullCalibration(&r);
        // The host's procedure is asked between the steps of the calibration;
        // a stop it asks for ends the calibration without an error.
        SetCallBackfunc(reinterpret_cast<void (*)()>(b->data), kCBFullCalibration);
        const SInt16 result = Send(&r, 17);
        return result == kUserCancelled ? SInt16(1) : result;
      }
      if (v == 4096) {
        ModeRequest m{};
        m.mode = 4;
        return Send(&m, 16);
      }
      // The other modes the capability allows (1 and 4) have no device
      // meaning of their own.
      return kEOutOfRange;
    }
    default: return 1;
  }
}

// Builds a ten-byte SCSI command with a 24-bit big-endian length: 0x012345 becomes 01 23 45 in
// bytes 6 to 8. Bits above the 24th are dropped, so lengths must stay below 16 MB.
void EBase::Prepare2Ah(UInt8* cdb, UInt32 length) {
  std::fill(cdb, cdb + 10, 0);
  cdb[0] = 0x2A;
  cdb[6] = UInt8(length >> 16);
  cdb[7] = UInt8(length >> 8);
  cdb[8] = UInt8(length);
}
