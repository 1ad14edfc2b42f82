// SPDX-License-Identifier: GPL-3.0-or-later
// Start of a scan: the current settings become the device model's
// start-scan request; a compressed scan also opens the scanner's stream.
#include "../BAS.h"
#include "../SE API Capabilities/Requests.h"

#include "../Util.h"
#include "../../Windows/KsdEntry.h"

namespace {

UInt16 BitsPerSample(UInt16 depth) {
  switch (depth) {
    case 1: return 1;
    case 8: return 4;
    case 128: return 8;
    case 512: return 10;
    case 2048: return 12;
    case 8192:
    case 32768: return 16;
    default: return 8;
  }
}

}  // namespace

SInt16 EBase::PrepareStartScan(stScannerAttri* r) {
  r->header.function = 3;
  PrepareFullCalibration(r);  // the colour mode and the source, as calibration takes them
  if (Colour()) {
    for (int p = 0; p < 3; ++p) {
      r->contrast[p] = contrast_[p];
      r->offset[p] = offset_[p];
      r->exposure[p] = exposure_[p];
    }
  } else {
    // The master settings go into the entry the device model reads for the
    // scan's channel (a grey scan's is the first), the others stay 0.
    const int entry = ScannerChannelEntry(r->channel);
    for (int p = 0; p < 3; ++p) {
      r->contrast[p] = p == entry ? contrast_[kMaster] : 0;
      r->offset[p] = p == entry ? offset_[kMaster] : 0;
      r->exposure[p] = p == entry ? exposure_[kMaster] : 0;
    }
  }
  r->bitDepth = BitsPerSample(depth_);
  r->singleBitKind = 1;
  r->halftonePattern = 5;
  r->patternSize = 0;
  r->pattern = nullptr;
  r->resolution = UInt16(resolution_);
  r->left = UInt16(frame_[0]);
  r->top = UInt16(frame_[1]);
  r->right = UInt16(frame_[2]);
  r->bottom = UInt16(frame_[3]);
  r->reserved1 = 0;
  r->reserved2 = 0;
  r->reserved3 = 8;
  r->reserved4 = 1;
  r->reserved5 = 2;
  if (depth_ <= 128) changed_ &= UInt16(~0x100);
  r->options = changed_;
  r->shadowMidHigh = nullptr;
  r->gammaEntryCode = gammaRatio_;
  r->gammaTable = gammaDownload_.address;
  r->resolutionCopies[0] = r->resolutionCopies[1] = SInt16(resolution_);
  device_->setLampStatus4Mac(autoOffEnable_, UInt16(autoOffSeconds_ / 60));
  return 1;
}

SInt16 EBase::StartScan(ECDB* b) {
  linesDelivered_ = 0;
  startRecord_ = stScannerAttri{};
  PrepareFullCalibration(&startRecord_);
  SInt16 r = Send(&startRecord_, 2);
  if (r == 1) {
    PrepareStartScan(&startRecord_);
    r = Send(&startRecord_, 3);
    FreeGammaDownload();
    if (auto* host = DataAs<EImageInfo>(b)) *host = {imageInfo_[0], imageInfo_[1], imageInfo_[2]};
  }
  // The scanner starts a scan only once the lamp is warm.
  if (r == 1) warmLamps_ |= LampBit();
  if (r != 1 || !Compressing()) return r;
  if (const SInt16 c = ReadRawCompressedImageCmd(); c != 1) return c;
  scannerHoldsData_ = 1;
  FreeMemory(&readBuffer_.handle, reinterpret_cast<void**>(&readBuffer_.address));
  readBuffer_.address = static_cast<UInt8*>(AllocateMemory(&readBuffer_.handle, 65536));
  readCursor_ = readLeft_ = 0;
  if (!readBuffer_.address) return kSEErrNoMemory;
  readBuffer_.size = 65536;
  return 1;
}
