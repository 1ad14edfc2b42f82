// SPDX-License-Identifier: GPL-3.0-or-later
// The device model's dispatch point, life cycle, lens and multi-sampling
// selection, and the requests it does not support.
#include "KsdEntry.h"

#include "KiiSCmd.h"

#include "../Mac/CallBack.h"

#include <algorithm>

// Serves requests for one scanner. A caller passes KsdEntry a record that begins with a function
// header; the function number picks the handler, and the outcome is written back into the same
// header. Handlers reach the device through the command set made here over the given transport.
// The lens, sample count and calibration mode set by one request stay in the object for later
// ones.
CKsdScanner::CKsdScanner(CInterface* transport) : cmd_(new CSCSICmd(transport)) {}

CKsdScanner::~CKsdScanner() {
  FreeBuffers();
  delete cmd_;
}

// The status block is 9 bytes, so the buffer must hold that many. With retryBusy 0 a busy device
// is reported at once instead of being waited for; writing always retries.
SInt16 CKsdScanner::ReadStatus(UInt8* status, int retryBusy) {
  return cmd_->AccessSystemStatus(kDataIn, status, 9, retryBusy);
}
SInt16 CKsdScanner::WriteStatus(UInt8* status) { return cmd_->AccessSystemStatus(kDataOut, status, 9, 1); }

void CKsdScanner::KsdEntry(void* request) {
  // Reading any request as a bare header works only because the header comes first in the record;
  // new record types must keep that layout.
  auto* header = static_cast<stFunctionHeader*>(request);
  switch (header->function) {
    case 0: vInitializeScanner(static_cast<stScannerInit*>(request)); break;
    case 1: vScannerCapability(static_cast<stScannerCapab*>(request)); break;
    case 2: vDefaultAttribute(static_cast<stScannerAttri*>(request)); break;
    case 3: vScannerStartScan(static_cast<stScannerAttri*>(request)); break;
    case 4: vScannerGetImage(static_cast<stGetImage*>(request)); break;
    case 5: vScannerAbortScan(static_cast<stAbort*>(request)); break;
    case 6: vScannerMutiLens(static_cast<stSetLens*>(request)); break;
    case 8: vGetLampStatus(static_cast<stLampStatus*>(request)); break;
    case 9: vSetLampStatus(static_cast<stLampStatus*>(request)); break;
    case 10: vScannerGetCompCapab(request); break;
    case 11: vScannerSetCompParam(request); break;
    case 12: vScanner35TACalibrateSupportedStatus(request); break;
    case 13: vScanner35TACalibrate(request); break;
    case 15: vScannerGetCalibrateMode(request); break;
    case 16: vScannerSetCalibrateMode(request); break;
    case 17: vScannerDoCalibrate(request); break;
    case 20: vGetSampleLines(static_cast<IMAGE_SAMPLE_LINES*>(request)); break;
    case 21: vSetSampleLines(static_cast<IMAGE_SAMPLE_LINES*>(request)); break;
    case 200: {
      auto* r = static_cast<stScannerAttri*>(request);
      SetScanWindow(r);
      break;
    }
    case 201: {
      auto* r = static_cast<stScannerAttri*>(request);
      // Success is written here, but on failure the result stays as SetScanSettings left it.
      if (SetScanSettings(r)) r->header.result = 1;
      break;
    }
    default: header->result = kKsdUnsupported;
  }
}

void CKsdScanner::vScannerMutiLens(stSetLens* r) {
  // With a single lens there is nothing to select, so even index 0 is refused. With three lenses,
  // index 2 is the highest accepted.
  if (lensCount_ <= 1 || r->lens >= lensCount_) {
    r->header.result = 0xFFFF;
    return;
  }
  lens_ = r->lens;
  r->header.result = 1;
}

// Read once: attribute byte 47 bit 3 of the flatbed block.
bool CKsdScanner::SampleSupport(IMAGE_SAMPLE_LINES* r) {
  // Negative means not asked yet. A failed read is stored as 0, just like a clear bit, so it is
  // not repeated on the next call. On refusal the result is already set, and callers simply
  // return.
  if (sampleSupport_ < 0) {
    UInt8 a[kAttributeBytes] = {};
    sampleSupport_ = cmd_->ReadScannerAttr(0, a, lens_, kAttributeBytes) == 1 && (a[47] & 0x08) ? 1 : 0;
  }
  if (sampleSupport_ != 1) r->header.result = kKsdUnsupported;
  return sampleSupport_ == 1;
}

void CKsdScanner::vSetSampleLines(IMAGE_SAMPLE_LINES* r) {
  if (!SampleSupport(r)) return;
  // Out-of-range counts are adjusted, not refused: 0 becomes 1 and anything above the maximum
  // becomes the maximum. The caller can learn the value kept through vGetSampleLines.
  sampleCount_ = UInt16(std::clamp<SInt32>(r->count, 1, maxSampleCount_));
  r->header.result = 1;
}

void CKsdScanner::vGetSampleLines(IMAGE_SAMPLE_LINES* r) {
  if (!SampleSupport(r)) return;
  r->count = SInt16(sampleCount_);
  r->maximum = SInt16(maxSampleCount_);
  r->header.result = 1;
}

void CKsdScanner::vScannerGetSupportedButtons(GET_SUPPORTED_BUTTONS* r) {
  // Having no buttons is a successful answer, not an unsupported request.
  r->count = 0;
  r->header.result = 1;
}

namespace {
void Unsupported(void* r) { static_cast<stFunctionHeader*>(r)->result = kKsdUnsupported; }
}  // namespace

void CKsdScanner::vScannerGetCompCapab(void* r) { Unsupported(r); }
void CKsdScanner::vScannerSetCompParam(void* r) { Unsupported(r); }
void CKsdScanner::vScanner35TACalibrateSupportedStatus(void* r) { Unsupported(r); }
void CKsdScanner::vScanner35TACalibrate(void* r) { Unsupported(r); }
void CKsdScanner::vScannerGetCalibrateMode(void* r) {
  auto* m = static_cast<stCalibrationMode*>(r);
  m->mode = calibrationMode_;
  m->header.result = 1;
}

void CKsdScanner::vScannerSetCalibrateMode(void* r) {
  auto* m = static_cast<stCalibrationMode*>(r);
  // Only modes 1 and 4 are accepted; a refused value leaves the earlier mode in force.
  if (m->mode != 1 && m->mode != 4) {
    m->header.result = kKsdUnsupported;
    return;
  }
  calibrationMode_ = m->mode;
  m->header.result = 1;
}

// A full calibration for the record's source and colour mode, now; the
// host's full-calibration procedure may stop it before it starts.
void CKsdScanner::vScannerDoCalibrate(void* request) {
  auto* r = static_cast<stScannerAttri*>(request);
  if (pFullCalibration(1, 0) == kUserCancelled) {
    r->header.result = kUserCancelled;
    return;
  }
  // Calibration depends on the settings, so it runs only once they succeed. If either step fails,
  // this line leaves the result untouched.
  if (SetScanSettings(r) && Calibrate(r)) r->header.result = 1;
}
