// SPDX-License-Identifier: GPL-3.0-or-later
// Lamp status and lamp timer.
#include "KsdEntry.h"

// Reads and changes the lamp fields of the device's status block. The setter also keeps its values
// in lampMinutes_ and lampTimer_, which SetSystemStatus writes again when a scan starts.
void CKsdScanner::vGetLampStatus(stLampStatus* r) {
  UInt8 s[9] = {};
  SInt16 c = ReadStatus(s, 1);
  if (c != 1) {
    r->header.result = c;
    return;
  }
  r->flags = UInt16((s[0] & 3) | ((s[4] & 0x80) ? 0x8000 : 0));
  // Bit 0x10 decides which time byte 4 holds. If the bit doesn't stay set after the write, the
  // byte is reported as the off time.
  if (!(s[1] & 0x10)) {
    s[1] |= 0x10;
    if ((c = WriteStatus(s)) == 1) c = ReadStatus(s, 1);
    if (c != 1) {
      r->header.result = c;
      return;
    }
    if (!(s[1] & 0x10)) {
      r->offTime = UInt32(s[4] & 0x7F) * 60;
      r->header.result = 1;
      return;
    }
  }
  r->flags |= 0x4000;
  r->onTime = SInt32(s[4] & 0x7F) * 60;
  r->header.result = 1;
}

void CKsdScanner::vSetLampStatus(stLampStatus* r) {
  UInt8 s[9] = {};
  SInt16 c = ReadStatus(s, 1);
  if (c != 1) {
    r->header.result = c;
    return;
  }
  s[0] = UInt8((s[0] & ~3) | (r->flags & 3));
  // Rounds to the nearest minute: 89 seconds give 1, 90 give 2. The cap of 127 leaves bit 7 for
  // the timer.
  const UInt64 minutes = (UInt64(r->offTime) + 30) / 60;
  lampMinutes_ = UInt8(minutes >= 128 ? 127 : minutes);
  lampTimer_ = (r->flags & 0x8000) ? 1 : 0;
  s[4] = UInt8(lampMinutes_ | (lampTimer_ ? 0x80 : 0));
  s[1] &= UInt8(~0x10);
  r->header.result = WriteStatus(s);
}
