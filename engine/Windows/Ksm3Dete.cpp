// SPDX-License-Identifier: GPL-3.0-or-later
// Event detection: buttons, feeder and adapter events read from the status.
#include "KsdEntry.h"

// Polls the status and packs what it finds into one word: a serial number for a new event, plus
// 300 for feeder events, and flag bits above it. Reported flags are cleared in the scanner, so the
// next poll does not repeat them.
SInt32 CKsdScanner::vPaperReady() {
  if (scanPrepared_) return 200;
  UInt8 s[9] = {};
  const SInt16 c = ReadStatus(s, 0);
  if (c != 1) return c == 3 ? 0 : -1;
  SInt32 word = 0;
  if ((s[2] & 0x40) || (s[5] & 0x02)) {
    // The serial runs from 1 to 99 and restarts at 1 after four quiet polls.
    if (pollsSinceEvent_ > 4 || ++eventSerial_ >= 100) eventSerial_ = 1;
    pollsSinceEvent_ = 0;
    word = eventSerial_ + ((s[5] & 0x02) ? 300 : 0);
  }
  if (pollsSinceEvent_ < 5) ++pollsSinceEvent_;
  word &= ~SInt32(0x3FE00);  // bits 9 to 17
  if (s[6] & 0xF8) {
    static const SInt32 kBits6[5] = {0x2000, 0x20000, 0x4000, 0x8000, 0x10000};
    for (int b = 0; b < 5; ++b)
      if (s[6] & (0x08 << b)) word |= kBits6[b];
    s[6] &= 7;
  } else if (s[1] & 0xC0) {
    if (s[1] & 0x40) word |= 0x40000;
    if (s[1] & 0x80) word |= 0x80000;
    s[1] &= 0x3F;
  } else {
    return word;
  }
  s[7] = 0;
  WriteStatus(s);
  return word;
}
