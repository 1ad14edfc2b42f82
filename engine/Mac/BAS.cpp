// SPDX-License-Identifier: GPL-3.0-or-later
// The command engine: construction from the loaded tables and defaults, the
// command table, the stub commands and the translation of device results.
#include "BAS.h"

#include "Util.h"
#include "../Windows/KiiSCmd.h"
#include "../Windows/KsdEntry.h"

#include <devicecodes/CommandRecords.h>
#include <devicecodes/SenseTables.h>

#include <cstring>

namespace {

// Indices of the 'DEFV' words.
enum {
  kDefContrast = 1,
  kDefDither = 3,
  kDefOffset = 4,
  kDefResolution = 6,
  kDefThreshold = 7,
  kDefExpMode = 8,
  kDefDepth = 9,
  kDefBacktrack = 10,
  kDefSource = 11,
};

// The engine's tables in gEngine: exposure, resolution, brightness,
// threshold, contrast, offset.
ValueTable Table(int index) { return ToValueTable(gEngine.valueTables[index]); }

}  // namespace

// The tables and defaults are copied out of gEngine, so it must be loaded before an engine is
// constructed. A scanner that cannot be read does not stop construction: the result is kept in
// ready_, and the caller has to ask Ready().
EBase::EBase(CInterface* transport, SInt16 id)
    : id_(id), transport_(transport), device_(new CKsdScanner(transport)) {
  const EngineGlobals& g = gEngine;
  exposureTable_ = Table(0);
  resolutionTable_ = Table(1);
  brightnessTable_ = Table(2);
  thresholdTable_ = Table(3);
  contrastTable_ = Table(4);
  offsetTable_ = Table(5);
  defSource_ = source_ = UInt16(g.defaults[kDefSource]);
  defBacktrack_ = backtrack_ = UInt16(g.defaults[kDefBacktrack]);
  defContrast_ = g.defaults[kDefContrast];
  // The table has one contrast and one offset, which all four planes start from.
  contrast_.fill(defContrast_);
  defDepth_ = depth_ = UInt16(g.defaults[kDefDepth]);
  defDither_ = dither_ = UInt16(g.defaults[kDefDither]);
  defOffset_ = g.defaults[kDefOffset];
  offset_.fill(defOffset_);
  defResolution_ = resolution_ = UInt32(g.defaults[kDefResolution]);
  threshold_ = UInt16(g.defaults[kDefThreshold]);
  defExpMode_ = expMode_ = UInt16(g.defaults[kDefExpMode]);
  for (int i = 0; i < 3; ++i) defImage_[i] = image_[i] = SInt16(g.imageAttributes[i]);
  for (int p = 0; p < 4; ++p) {
    smhIn_[p] = g.smhInput;
    smhOut_[p] = g.smhOutput;
  }
  const auto& set = g.exposureSets[0];
  // The cast through SInt16 keeps the sign of a 16-bit word, so 0xFFFF becomes -1.
  for (int i = 0; i < 4; ++i) defaultExposure_[i] = SInt32(SInt16(set[i]));
  // The defaults are kept master first, but exposure_ is indexed by kRed to kMaster, so the first
  // element moves to the end.
  exposure_ = {defaultExposure_[1], defaultExposure_[2], defaultExposure_[3], defaultExposure_[0]};
  defInternalLut_ = 1;
  gETimeOutInfo = {7200, 60};
  // ReadStatus and WriteStatus go through cmd_, so it is fetched before the scanner is first read.
  device_->GetSCSICmdPtr(&cmd_);
  ready_ = GetScannerInformation();
  JpegInit();
}

// Host memory goes back through FreeMemory and the device model is deleted. The transport was
// handed in by the caller and is not deleted here.
EBase::~EBase() {
  FreeGammaDownload();
  for (stLUT& lut : luts_) FreeMemory(&lut.handle, reinterpret_cast<void**>(&lut.table));
  FreeMemory(&readBuffer_.handle, reinterpret_cast<void**>(&readBuffer_.address));
  delete device_;
}

// A busy wait of the transport that ends reaches the host as its busy: one
// result, as the SInt16 the transport and the engine both answer.
static_assert(SInt16(kUSBBusyTimeOut) == SInt16(kSEErrBusy));

// Looks for the code in the table first, then in the device fault range, and otherwise answers it
// unchanged.
SInt16 EBase::TransferErrCodePC2Mac(SInt16 code) {
  // The device half's results that the host knows by other numbers; every
  // other result reaches the host as it is.
  static constexpr struct {
    SInt16 device, host;
  } kHostCodes[] = {
      {kKsdReadFault, kSEErrFunctionButton},
      {kKsdNoMemory, kSEErrNoMemory},
      {kCommandFailed, kCommandTimedOut},
      {kKsdNoScan, kSEErrScanStopped},
      {kSenseNoMedium, kSEErrNoDocument},
      {kSenseDiagnosticFailure, kSEErrMechanism},
  };
  for (const auto& c : kHostCodes)
    if (c.device == code) return c.host;
  // Both bounds belong to the range. A code listed in the table has already returned, so it keeps
  // its own host number even if it lies between them.
  return code >= kKsdFaultLowest && code <= kKsdFaultHighest ? SInt16(kSEErrDeviceFault) : code;
}

// Picks the handler by the block's code. Handlers answer 1 for success; any other result goes
// through TransferErrCodePC2Mac on its way to the host.
SInt16 EBase::Entry(ECDB* b) {
  SInt16 r = 0;
  switch (b->code) {
    case kSECmdStartScan: r = StartScan(b); break;
    case kSECmdStopScan:
      // Decompression is ended before the scan is stopped. Its own result is dropped, so the host
      // sees only what StopScan answers.
      if (Compressing()) DecompressFinish();
      r = StopScan(b);
      break;
    case kSECmdReadImage: r = ScanImage(b); break;
    case kSECmdReadCompressed: r = DoScanCompressionImage(b); break;
    case kSECmdScannerInfo: r = DoScannerInfo(b); break;
    case kSECmdDepth: r = DoDepth(b); break;
    case kSECmdSource: r = DoAttached(b); break;
    case kSECmdResolution: r = DoResolution(b); break;
    case kSECmdPageLength: r = DoPageLength(b); break;
    case kSECmdScanFrame: r = DoScanFrame(b); break;
    case kSECmdOffset: r = DoOffset(b); break;
    case kSECmdContrast: r = DoContrast(b); break;
    case kSECmdExposure: r = DoExposure(b); break;
    case kSECmdGamma: r = DoGamma(b); break;
    case kSECmdDither: r = DoDither(b); break;
    case kSECmdImage: r = DoImage(b); break;
    case kSECmdBacktrack: r = DoBacktrack(b); break;
    case kSECmdInternalLUT: r = DoInternalLUT(b); break;
    case kSECmdOpticalRes: r = DoOpticalRes(b); break;
    case kSECmdTestReady: r = DoTestReady(b); break;
    case kSECmdIntBufferSize: r = DoIntBufferSize(b); break;
    case kSECmdScanQuality: r = ScanQualitySetting(b); break;
    case kSECmdExpMode: r = DoExpMode(b); break;
    case kSECmdImageInfo: r = DoGetScanImageInfo(b); break;
    case kSECmdAutoLamp: r = DoAutoLamp(b); break;
    case kSECmdLampControl: r = DoLampControl(b); break;
    case kSECmdCalibrationMode: r = DoCalibrationMode(b); break;
    case kSECmdButtonStatus: r = DoButtonStatus(b); break;
    case kSECmdCompression: r = DoCompression(b); break;
    case kSECmdExpMode2: r = DoExpMode_2(b); break;
    // Threshold, shadow/midtone/highlight, callback, error strings and
    // film-adapter backtracking are accepted and change nothing.
    case kSECmdThreshold:
    case kSECmdSmhInput:
    case kSECmdSmhOutput:
    case kSECmdCallback:
    case kSECmdErrString:
    case kSECmdTMABacktracking: r = 1; break;
    // Brightness, speed, apply, calibration and APD are not offered.
    default: r = 0; break;
  }
  return r == 1 ? r : TransferErrCodePC2Mac(r);
}

// Only the header is cleared, which also wipes the result of an earlier use. The fields behind it
// stay as the caller filled them, so a record can be filled first and sent afterwards. The record
// must begin with an stFunctionHeader.
void EBase::FillFunctionHeader(void* request, UInt16 code) {
  auto* header = static_cast<stFunctionHeader*>(request);
  *header = {};
  header->function = code;
}

// The answer comes back inside the record: the result is read from the same header after KsdEntry
// returns, cut to 16 bits.
SInt16 EBase::Send(void* request, UInt16 function) {
  FillFunctionHeader(request, function);
  device_->KsdEntry(request);
  return SInt16(static_cast<stFunctionHeader*>(request)->result);
}

SInt16 EBase::ReadStatus(UInt8* status) { return cmd_->AccessSystemStatus(1, status, 9, 1); }
SInt16 EBase::WriteStatus(UInt8* status) { return cmd_->AccessSystemStatus(2, status, 9, 1); }

// Answers 0 when no maximum can be found for the current depth, so a caller must test for 0 before
// dividing by it, as DoTransferDownloadGamma does.
UInt32 EBase::DepthMax() const {
  UInt32 max = 0;
  return GetDepthMaxVal(depth_, &max) == 1 ? max : 0;
}
