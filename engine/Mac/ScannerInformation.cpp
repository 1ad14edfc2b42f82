// SPDX-License-Identifier: GPL-3.0-or-later
// What the command engine learns from the scanner's attribute block and
// system status: scan area, resolutions, depths, gamma formats, image types,
// compression and the lamp's starting state.
#include "BAS.h"

#include "../Windows/KiiSCmd.h"

#include <toolbox/Time.h>

namespace {
constexpr int kAttrBytes = 50;
}

// High byte first: 0x12, 0x34 gives 0x1234.
void EBase::getUINT16(const UInt8* bytes, UInt16* out) { *out = UInt16(bytes[0] << 8 | bytes[1]); }

SInt16 EBase::getScannerAttribute(UInt16 source, UInt8* buffer) {
  // Bit 2 wins over the other source bits, so source 6 is treated as 4.
  const UInt16 kind = (source & 0x04) ? 4 : source;
  int mode = 0;
  if (kind == 2) {
    mode = 1;
  } else if (kind == 4) {
    mode = 2;
    UInt8 status[9] = {};
    // With lid support and both of these status bits clear, the attributes are read in mode 0
    // instead of 2. A failed status read keeps mode 2.
    if (gIsSupportLid && ReadStatus(status) == 1 && !(status[5] & 0x44)) mode = 0;
  }
  return cmd_->ReadScannerAttr(mode, buffer, gEngine.defaults[12], kAttrBytes);
}

// Needs the area size and base resolution already read. Corners are inclusive, so a width of 2550
// gives a right edge of 2549.
void EBase::getScanFrame() {
  defFrame_ = {0, 0, SInt16(areaWidth_ - 1), SInt16(areaLength_ - 1)};
  frameCap_ = {baseRes_, defFrame_[0], defFrame_[1], defFrame_[2], defFrame_[3]};
  pageLengthCap_ = {baseRes_, 3u * baseRes_, areaLength_};
  frame_ = defFrame_;
  defPageLength_ = areaLength_;
}

void EBase::getDepthGammaCap(const UInt8* byte) {
  depthCap_ = 0x8081;
  largestDepth_ = 16;
  gammaDepth_ = (*byte & 0x02) ? 1 : 0;
}

void EBase::getGammaSupCap(const UInt8* byte) {
  gammaSupport_ = 0x181;
  scannerGammaSupport_ = 0x101;
  UInt32 high = 0x8080;
  if (*byte & 0x01) high += 0x80;
  if (*byte & 0x06) high += 0x280;
  // The formats fill the high word and 60 the low one: a byte of 0x03 gives 0x8080 + 0x80 + 0x280
  // = 0x8380 above.
  gammaCap_ = high * 0x10000 + 60;
}

// A colour scanner sets bit 3 of the depth byte (13), as the device model
// reads it; byte 0 holds the colour format.
void EBase::getImageCap(const UInt8* byte) { imageCap_ = {UInt16((*byte & 0x08) ? 71 : 7), 0, 0}; }

SInt16 EBase::GetScannerInformation() {
  UInt8 a[kAttrBytes] = {};
  SInt16 r = getScannerAttribute(source_, a);
  if (r != 1) return r;
  mirror_ = a[1] & 1;
  getUINT16(a + 3, &maxXRes_);
  getUINT16(a + 5, &maxYRes_);
  getUINT16(a + 7, &areaWidth_);
  getUINT16(a + 9, &areaLength_);
  getUINT16(a + 11, &baseRes_);
  opticalRes_ = baseRes_;
  compressionCap_ = (a[36] & 1) ? 3 : 0;
  getScanFrame();
  getDepthGammaCap(a + 13);
  getGammaSupCap(a + 16);
  getImageCap(a + 13);

  UInt8 s[9] = {};
  if ((r = ReadStatus(s)) != 1) return r;
  auto lampOnFor = [&] {
    lampTimeFlag_ = 1;
    lampMinutes_ = s[4] & 0x7F;
    lampState_ = 3;
    warmUpLeft_ = 180;
  };
  if (s[1] & 0x10) {
    lampOnFor();
  } else {
    s[1] |= 0x10;
    // The bit is set and then read back, so the lamp timing is taken up only if the scanner kept
    // it.
    if ((r = WriteStatus(s)) != 1 || (r = ReadStatus(s)) != 1) return r;
    if (s[1] & 0x10) lampOnFor();
  }
  lampCheck_ = TickCount();
  // Ticks run at 60 a second, 3600 a minute: a lamp on for 5 minutes moves the start back 18000
  // ticks.
  if (lampTimeFlag_) warmUpStart_ = lampCheck_ - UInt32(lampMinutes_) * 3600;
  if (s[0] & 0x03) return 1;
  s[0] |= 0x03;
  r = WriteStatus(s);
  if (r == 1) {
    // Neither low bit was set, so both are now, and the warm-up count starts afresh, replacing the
    // start worked out above.
    warmUpStart_ = TickCount();
    lampMinutes_ = 0;
  }
  return r;
}
