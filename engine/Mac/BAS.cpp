// SPDX-License-Identifier: GPL-3.0-or-later
// The command engine: construction from the loaded tables and defaults, the
// command table, the stub commands and the translation of device results.
#include "BAS.h"

#include "Util.h"
#include "../Windows/KiiSCmd.h"
#include "../Windows/KsdEntry.h"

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
  for (int i = 0; i < 4; ++i) defaultExposure_[i] = SInt32(SInt16(set[i]));
  exposure_ = {defaultExposure_[1], defaultExposure_[2], defaultExposure_[3], defaultExposure_[0]};
  defInternalLut_ = 1;
  gETimeOutInfo = {7200, 60};
  device_->GetSCSICmdPtr(&cmd_);
  ready_ = GetScannerInformation();
  JpegInit();
}

EBase::~EBase() {
  FreeGammaDownload();
  for (stLUT& lut : luts_) FreeMemory(&lut.handle, reinterpret_cast<void**>(&lut.table));
  FreeMemory(&readBuffer_.handle, reinterpret_cast<void**>(&readBuffer_.address));
  delete device_;
}

SInt16 EBase::TransferErrCodePC2Mac(SInt16 code) {
  switch (code) {
    case kKsdReadFault: return -183;
    case -2000: return -184;
    case kKsdNoMemory: return kENoMemory;
    case kKsdDeviceError:
    case -1000: return -188;
    case kKsdNoScan: return -185;
    case -1002:
    case -1001: return kEBusy;
    case -704: return kSEErrNoDocument;
    case -3: return -143;
    default: break;
  }
  return code >= -4191 && code <= -4160 ? SInt16(-189) : code;
}

SInt16 EBase::Entry(ECDB* b) {
  SInt16 r = 0;
  switch (b->code) {
    case 32: r = StartScan(b); break;
    case 33:
      if (Compressing()) DecompressFinish();
      r = StopScan(b);
      break;
    case 34: r = ScanImage(b); break;
    case 35: r = DoScanCompressionImage(b); break;
    case 64: r = DoScannerInfo(b); break;
    case 65: r = DoDepth(b); break;
    case 66: r = DoAttached(b); break;
    case 67: r = DoResolution(b); break;
    case 68: r = DoPageLength(b); break;
    case 69: r = DoScanFrame(b); break;
    case 70: r = DoOffset(b); break;
    case 72: r = DoContrast(b); break;
    case 80: r = DoExposure(b); break;
    case 81: r = DoGamma(b); break;
    case 84: r = DoDither(b); break;
    case 85: r = DoImage(b); break;
    case 87: r = DoBacktrack(b); break;
    case 97: r = DoInternalLUT(b); break;
    case 99: r = DoOpticalRes(b); break;
    case 100: r = DoTestReady(b); break;
    case 101: r = DoIntBufferSize(b); break;
    case 102: r = ScanQualitySetting(b); break;
    case 103: r = DoExpMode(b); break;
    case 113: r = DoGetScanImageInfo(b); break;
    case 130: r = DoAutoLamp(b); break;
    case 131: r = DoLampControl(b); break;
    case 133: r = DoCalibrationMode(b); break;
    case 134: r = DoButtonStatus(b); break;
    case 135: r = DoCompression(b); break;
    case 136: r = DoExpMode_2(b); break;
    // Threshold, shadow/midtone/highlight, callback, error strings and
    // film-adapter backtracking are accepted and change nothing.
    case 73:
    case 82:
    case 83:
    case 89:
    case 96:
    case 121: r = 1; break;
    // Brightness, speed, apply, calibration and APD are not offered.
    default: r = 0; break;
  }
  return r == 1 ? r : TransferErrCodePC2Mac(r);
}

void EBase::FillFunctionHeader(void* request, UInt16 code) {
  auto* header = static_cast<stFunctionHeader*>(request);
  *header = {};
  header->function = code;
}

SInt16 EBase::Send(void* request, UInt16 function) {
  FillFunctionHeader(request, function);
  device_->KsdEntry(request);
  return SInt16(static_cast<stFunctionHeader*>(request)->result);
}

SInt16 EBase::ReadStatus(UInt8* status) { return cmd_->AccessSystemStatus(1, status, 9, 1); }
SInt16 EBase::WriteStatus(UInt8* status) { return cmd_->AccessSystemStatus(2, status, 9, 1); }

UInt32 EBase::DepthMax() const {
  UInt32 max = 0;
  return GetDepthMaxVal(depth_, &max) == 1 ? max : 0;
}
