// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/ResourceConverter.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include "HandleBlock.h"

#include <initializer_list>

namespace {

constexpr Size kCountSize = 4;
constexpr Size kModuleEntrySize = 32;
constexpr Size kGSDataSize = 10;

// The block of a detached record of at least headerSize bytes; whether it
// holds the whole record is checked once its count is known.
OSErr RecordBlock(Handle h, Size headerSize, unsigned char** block) {
  *block = nullptr;
  if (!h) return noErr;
  if (HGetState(h) & kHandleIsResourceMask) return resAttrErr;
  *block = reinterpret_cast<unsigned char*>(utilkit::CheckedBlock(h, headerSize, false));
  return *block ? noErr : paramErr;
}

// The stored count of a counted record, when the block holds that many
// entries of entrySize bytes after it.
bool HoldsCount(Handle h, const unsigned char* block, Size entrySize, UInt32* count) {
  *count = be::Get32(block);
  return GetHandleSize(h) - kCountSize >= Size(*count) * entrySize;
}

}  // namespace

OSErr CResourceConverter::Cnvt_hMT(Handle moduleTable) {
  unsigned char* p;
  UInt32 count;
  if (OSErr err = RecordBlock(moduleTable, kCountSize, &p); err || !p) return err;
  if (!HoldsCount(moduleTable, p, kModuleEntrySize, &count)) return paramErr;
  be::FixField32(p);
  for (UInt32 i = 0; i < count; ++i) {
    unsigned char* entry = p + kCountSize + Size(i) * kModuleEntrySize;
    for (int off : {0, 4, 12, 24}) be::FixField32(entry + off);
    for (int off : {16, 18, 20, 22}) be::FixField16(entry + off);
  }
  return noErr;
}

OSErr CResourceConverter::Cnvt_HGSData(Handle gsData) {
  unsigned char* p;
  if (OSErr err = RecordBlock(gsData, kGSDataSize, &p); err || !p) return err;
  for (int off = 0; off < kGSDataSize; off += 2) be::FixField16(p + off);
  return noErr;
}

OSErr CResourceConverter::Cnvt_HLutSequence(Handle lutSequence) {
  unsigned char* p;
  UInt32 count;
  if (OSErr err = RecordBlock(lutSequence, kCountSize, &p); err || !p) return err;
  if (!HoldsCount(lutSequence, p, 4, &count)) return paramErr;
  for (UInt32 i = 0; i <= count; ++i) be::FixField32(p + Size(i) * 4);
  return noErr;
}
