// SPDX-License-Identifier: GPL-3.0-or-later
// String resources: 'STR ' (one length-prefixed string) and 'STR#' (a 16-bit
// count followed by that many length-prefixed strings).
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

StringHandle GetString(SInt16 stringID) {
  return reinterpret_cast<StringHandle>(GetResource(FourCC("STR "), stringID));
}

void GetIndString(Str255 theString, SInt16 strListID, SInt16 index) {
  if (!theString) return;
  theString[0] = 0;
  Handle list = GetResource(FourCC("STR#"), strListID);
  if (!list) return;
  if (!*list) {
    LoadResource(list);
    if (ResError() != noErr) return;
  }
  // The list comes from a file: its count and lengths are checked against
  // the block before any byte is copied.
  be::Reader r(*list, std::size_t(GetHandleSize(list)));
  const UInt16 count = r.U16();
  if (index < 1 || index > count) return;
  for (SInt16 i = 1; i < index; ++i) r.Take(r.U8());
  const UInt8 len = r.U8();
  if (const unsigned char* text = r.Take(len)) {
    theString[0] = len;
    for (UInt8 i = 0; i < len; ++i) theString[i + 1] = text[i];
  }
}
