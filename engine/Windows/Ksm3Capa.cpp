// SPDX-License-Identifier: GPL-3.0-or-later
// Capabilities the command layer reports: value tables, resolutions,
// halftone patterns, converter, sources, lenses and the lamp timer.
#include "KsdEntry.h"
#include "RtnHalft.h"

// Fills the capability record from the attribute block and a status read, and on request reads or
// sets the lamp timer. SetParameters has to run first, because the later fields come from the
// members it stores. Several record fields carry a request in and an answer out, so sources, flags
// and lampTimer are each read before they are overwritten. The result becomes 1 only after the
// last step.
void CKsdScanner::vScannerCapability(stScannerCapab* r) {
  if (!r->tables[0] || !r->tables[1] || !r->tables[2]) {
    r->header.result = kKsdUnsupported;
    return;
  }
  const int mode = (r->sources & 8) ? 2 : (r->sources & 0x10) ? 1 : 0;
  UInt8 copy[32] = {};
  SInt16 c = SetParameters(mode, copy, 32);
  UInt8 s[9] = {};
  if (c == 1) c = ReadStatus(s, 1);
  if (c != 1) {
    r->header.result = c;
    return;
  }
  r->one1 = r->one2 = 1;
  for (int i = 0; i < 256; ++i) {
    r->tables[0][i] = i - 128;
    r->tables[1][i] = i - 128;
    r->tables[2][i] = 2 * i;
  }
  // Lists multiples of 10 up to the maximum and fills up with zeros: a maximum of 600 gives 60
  // entries.
  if (r->resolutions)
    for (int i = 0; i < 150; ++i) r->resolutions[i] = SInt16(i < maxXResolution_ / 10 ? (i + 1) * 10 : 0);
  r->maxXResolution = SInt16(maxXResolution_);
  r->capability = (attr_[0] & 0x80) ? 15 : 1;
  r->depthFlags = SInt16(0x8081);
  r->seven = 7;
  if (r->halftones) GetHTPatStruct(r->halftones, 0, kHalftonePatterns);
  const SInt16 fixed[7] = {8, 0, 1000, SInt16(maxLengthMils_), SInt16(maxWidthMils_), 8, 1};
  for (int i = 0; i < 7; ++i) r->fixed[i] = fixed[i];
  r->two = 2;
  r->converterCode = SInt16(gammaEntries_ >= 16384 ? 129 : gammaEntries_ == 4096 ? 17 : gammaEntries_ == 1024 ? 5 : 1);
  UInt16 flags = (r->flags & 0x8000) | 0x985 | 8;
  if (r->flags & 0x8000) {
    r->baseResolution = SInt16(baseResolution_);
    r->maxYResolution = SInt16(maxYResolution_);
  }
  if (lensCount_ >= 2) flags |= 0x400;
  r->lensCount = SInt16(lensCount_ >= 2 ? lensCount_ : 1);
  const bool timer = (attr_[18] & 0x10) != 0;
  if (timer || (attr_[29] & 2)) flags |= 0x200;
  r->flags = flags;
  r->sources = UInt16(1 | ((s[5] & 4) ? 4 : 0) | ((s[5] & 1) ? 2 : 0));
  if (timer) {
    // 0xFFFF asks for the current setting. Another nonzero value is stored with the on bit, so 30
    // is written as 0x9E, and zero switches the timer off.
    if (r->lampTimer == 0xFFFF) {
      r->lampTimer = UInt16((s[2] & 0x3F) | 0x80);
    } else {
      if (r->lampTimer) {
        s[2] = UInt8((r->lampTimer & 0x3F) | 0x80);
        s[0] = 1;
      } else {
        s[2] &= 0x3F;
      }
      c = WriteStatus(s);
      if (c != 1) {
        r->header.result = c;
        return;
      }
    }
  }
  r->header.result = 1;
}
