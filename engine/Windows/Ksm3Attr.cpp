// SPDX-License-Identifier: GPL-3.0-or-later
// Device parameters decoded from the attribute block, and the default
// start-scan record.
#include "KsdEntry.h"
#include "KiiSCmd.h"
#include "RtnMem.h"

#include <algorithm>
#include <cstring>

namespace {

// Converter byte 16: gamma entry count and width.
SInt32 GammaEntries(UInt8 c) {
  // The first match decides when several bits are set: 0x1A meets both of the first two tests and
  // gives 4096.
  if (c & 0x18) return 4096;
  if (c & 0x06) return 1024;
  if (c & 0x40) return 16384;
  if (c & 0x20) return 65536;
  return 256;
}

}  // namespace

// The block is read into a local copy and checked before a member changes, so a failed read or a
// rejected block leaves the earlier parameters in force. Answers 1 or the failure code; copy may
// be null.
SInt16 CKsdScanner::SetParameters(int mode, UInt8* copy, int copyLength) {
  std::array<UInt8, kAttributeBytes> a{};
  const SInt16 r = cmd_->ReadScannerAttr(mode, a.data(), lens_, kAttributeBytes);
  if (r != 1) return r;
  // A block that names no base resolution or no bed cannot describe a scan;
  // nothing is taken from it.
  const UInt32 base = GetWord(&a[11]), width = GetWord(&a[7]), length = GetWord(&a[9]);
  if (base == 0 || width == 0 || length == 0) return kCommandFailed;
  attr_ = a;
  colourFormat_ = a[0] & 7;
  if (colourFormat_ == 4) colourFormat_ = 1;
  mirror_ = a[1] & 1;
  lineSpacing_ = a[2];
  maxXResolution_ = GetWord(&a[3]);
  maxYResolution_ = GetWord(&a[5]);
  maxWidth_ = width;
  maxLength_ = length;
  baseResolution_ = SInt32(base);
  // With a base of 600 and a width of 5100 this gives 8500 mils.
  maxWidthMils_ = SInt32(width * 1000 / base);
  maxLengthMils_ = SInt32(length * 1000 / base);
  singleBitCapability_ = SInt16((a[13] & 3) | (a[17] & 0x80));
  colourCapable_ = (a[13] & 0x08) ? 1 : 0;
  gammaEntries_ = GammaEntries(a[16]);
  // The width is coded apart from the count: bit 0x08 stands for 4096 one-byte entries, bit 0x10
  // for 4096 two-byte entries.
  gammaWidth_ = (a[16] & 0x74) ? 2 : 1;
  shadingStrip_ = std::min<SInt32>(SInt32(GetLong(&a[19])), 0);
  lensCount_ = a[27];
  largeBuffer_ = a[29] & 1;
  // Bits 0 and 1 are separate flags and drop out here; a byte of 0x44 gives method 17.
  calibrationMethod_ = a[29] >> 2;
  for (int c = 0; c < 3; ++c) targets_[c] = SInt16(GetWord(&a[30 + 2 * c]));
  skipCalibrationGamma_ = a[47] & 1;
  shadingSteps_ = UInt16((a[49] >> 1) & 3);
  if (copy && copyLength > 0) std::memcpy(copy, a.data(), std::size_t(std::min(copyLength, kAttributeBytes)));
  return 1;
}

void CKsdScanner::vDefaultAttribute(stScannerAttri* r) {
  const int mode = r->source == 4 ? 2 : r->source == 2 ? 1 : 0;
  const SInt16 p = SetParameters(mode, nullptr, 0);
  if (p != 1) {
    r->header.result = p;
    return;
  }
  r->resolution = 150;
  // At a base of 600, a bed 5100 wide becomes 1275 pixels at 150.
  r->lineWidth = SInt16(maxWidth_ * 150 / UInt32(baseResolution_));
  r->lineCount = SInt16(maxLength_ * 150 / UInt32(baseResolution_));
  r->channel = colourCapable_ ? 14 : 1;
  for (int c = 0; c < 3; ++c) r->contrast[c] = r->offset[c] = r->exposure[c] = 0;
  r->bitDepth = 8;
  r->left = r->top = 0;
  // Positions count from 0, so a bed 8500 mils wide ends at 8499.
  r->right = UInt16(maxWidthMils_ - 1);
  r->bottom = UInt16(maxLengthMils_ - 1);
  r->source = 1;
  r->singleBitKind = 1;
  r->halftonePattern = 5;
  r->patternSize = 0;
  r->pattern = nullptr;
  r->reserved1 = 0;
  r->reserved2 = 0;
  r->reserved3 = 8;
  r->reserved4 = 1;
  r->reserved5 = 2;
  r->options = 0x20;
  r->gammaEntryCode = 0;
  r->gammaTable = nullptr;
  r->shadowMidHigh = nullptr;
  r->header.result = 1;
}
