// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup-table record in its three storage forms, table widening, and
// the numeric helpers shared by the table builders.
#include <pixelmill/Lut.h>

#include <toolbox/Memory.h>

#include <bit>
#include <new>

#include "PixelAccess.h"

namespace {

using pixelmill::LutTableBytes;

// The record inside a handle-form table. The master pointer is read as the
// char* it is and only then converted.
LUT* Record(LUTHdl h) { return reinterpret_cast<LUT*>(*reinterpret_cast<Handle>(h)); }

// Bit n of channels stands for table n, counted from zero, so 5 (binary 101) selects tables 0 and
// 2.
bool Selected(SInt16 channels, int table) { return (channels >> table) & 1; }

// Shared by the handle and temporary forms: only the table allocator differs.
LUTHdl NewLutInHandles(SInt16 channels, SInt32 entries, SInt16 outBytes, bool temporary) {
  // A zero size marks an entry count and width that no table can have, and is refused before
  // anything is allocated.
  const Size bytes = LutTableBytes(entries, outBytes);
  if (bytes == 0) return nullptr;
  Handle rec = NewHandleClear(sizeof(LUT));
  if (!rec) return nullptr;
  new (*rec) LUT{};
  auto lut = reinterpret_cast<LUTHdl>(rec);
  for (int i = 0; i < 4; ++i) {
    if (!Selected(channels, i)) continue;
    OSErr err = noErr;
    Handle table = temporary ? TempNewHandle(bytes, &err) : NewHandle(bytes);
    if (!table) {
      // Disposal copes with a half-built record, because tables not yet allocated are still null
      // and are skipped.
      IP2_DisposLutHdl(lut);
      return nullptr;
    }
    // The record is looked up again after each allocation, since allocating can move an unlocked
    // block. A LUT pointer kept across the loop could go stale.
    Record(lut)->tableHandles[i] = table;
  }
  Record(lut)->entries = entries;
  Record(lut)->outBytes = outBytes;
  return lut;
}

// Runs f on every table handle the record holds.
template <class F>
void ForEachTableHandle(LUTHdl lut, F f) {
  // The loop holds pointers into the record's block, so f must not do anything that could move an
  // unlocked record.
  for (Handle& h : Record(lut)->tableHandles)
    if (h) f(h);
}

}  // namespace

// ---- Creation and disposal ----------------------------------------------------

LUT* NewLut(SInt16 channels, SInt32 entries, SInt16 outBytes) {
  const Size bytes = LutTableBytes(entries, outBytes);
  if (bytes == 0) return nullptr;
  Ptr mem = NewPtrClear(sizeof(LUT));
  if (!mem) return nullptr;
  LUT* lut = new (mem) LUT{};
  for (int i = 0; i < 4; ++i) {
    // An unselected table keeps its null pointer, which is how the other functions recognise an
    // absent channel.
    if (!Selected(channels, i)) continue;
    // Only the record is cleared. The table's contents are undefined until the caller fills them.
    lut->tables[i] = NewPtr(bytes);
    if (!lut->tables[i]) {
      DisposLut(lut);
      return nullptr;
    }
  }
  lut->entries = entries;
  lut->outBytes = outBytes;
  return lut;
}

SInt32 DisposLut(LUT* lut) {
  if (!lut) return 0;
  // The tables go first because their pointers live in the record. A record filled by IP2_SetLut
  // does not belong here unless its tables and the record itself came from NewPtr.
  for (Ptr t : lut->tables)
    if (t) DisposePtr(t);
  DisposePtr(reinterpret_cast<Ptr>(lut));
  return 1;
}

LUTHdl IP2_NewLutHdl(SInt16 channels, SInt32 entries, SInt16 outBytes) {
  return NewLutInHandles(channels, entries, outBytes, false);
}

LUTHdl IP2_NewLutTempHdl(SInt16 channels, SInt32 entries, SInt16 outBytes) {
  return NewLutInHandles(channels, entries, outBytes, true);
}

SInt32 IP2_DisposLutHdl(LUTHdl lut) {
  if (!lut) return 0;
  ForEachTableHandle(lut, [](Handle h) { DisposeHandle(h); });
  DisposeHandle(reinterpret_cast<Handle>(lut));
  return 1;
}

// ---- Handle form --------------------------------------------------------------

LUT* IP2_LockLutHdl(LUTHdl lut) {
  if (!lut) return nullptr;
  // The record is locked before its address is taken, so the returned pointer stays good while the
  // tables are locked in turn.
  HLock(reinterpret_cast<Handle>(lut));
  LUT* rec = Record(lut);
  for (int i = 0; i < 4; ++i) {
    if (!rec->tableHandles[i]) continue;
    HLock(rec->tableHandles[i]);
    // A purged table has a null master pointer and so gives a null table here; recover purged
    // tables before locking.
    rec->tables[i] = *rec->tableHandles[i];
  }
  return rec;
}

SInt32 IP2_UnlockLutHdl(LUTHdl lut) {
  if (!lut) return 0;
  LUT* rec = Record(lut);
  for (int i = 0; i < 4; ++i) {
    if (!rec->tableHandles[i]) continue;
    HUnlock(rec->tableHandles[i]);
    // Once unlocked, the block may move, so the cached address is dropped rather than left to
    // dangle.
    rec->tables[i] = nullptr;
  }
  return 1;
}

SInt32 IP2_HPurgeLutHdl(LUTHdl lut) {
  if (!lut) return 0;
  ForEachTableHandle(lut, [](Handle h) { HPurge(h); });
  return 1;
}

// This only prevents later purging. A table already purged stays empty, so follow with
// IP2_IsLutHdlPurged and, if needed, IP2_RecoverLutHdl.
SInt32 IP2_HNoPurgeLutHdl(LUTHdl lut) {
  if (!lut) return 0;
  ForEachTableHandle(lut, [](Handle h) { HNoPurge(h); });
  return 1;
}

SInt32 IP2_IsLutHdlPurged(LUTHdl lut) {
  if (!lut) return 0;
  bool purged = false;
  ForEachTableHandle(lut, [&](Handle h) { purged = purged || *h == nullptr; });
  return purged ? 1 : 0;
}

// Gives purged tables new storage but not their old contents, which the caller must rebuild.
// Success is exactly 1; failures return a nonzero error code, so testing for nonzero is not
// enough. Tables recovered before a failure keep their new blocks.
SInt32 IP2_RecoverLutHdl(LUTHdl lut) {
  if (!lut) return 0;
  LUT* rec = Record(lut);
  // The size creation gave the tables, so a 256-entry table marked 16-bit
  // gets its 256 bytes back and a deep one all of its entries.
  const Size bytes = LutTableBytes(rec->entries, rec->outBytes);
  if (bytes == 0) return paramErr;
  for (Handle h : rec->tableHandles) {
    if (!h || *h) continue;
    ReallocateHandle(h, bytes);
    if (OSErr err = MemError()) return err;
  }
  return 1;
}

// ---- Caller-owned records -------------------------------------------------------

SInt32 IP2_SetLut(LUT* lut, void* table1, void* table2, void* table3, void* table4,
                  SInt32 entries, SInt16 outBytes) {
  if (!lut) return 0;
  lut->tables[0] = static_cast<Ptr>(table1);
  lut->tables[1] = static_cast<Ptr>(table2);
  lut->tables[2] = static_cast<Ptr>(table3);
  lut->tables[3] = static_cast<Ptr>(table4);
  lut->entries = entries;
  lut->outBytes = outBytes;
  return 1;
}

SInt32 SetLut(LUT* lut, void* table1, void* table2, void* table3, SInt32 entries,
              SInt16 outBytes) {
  return IP2_SetLut(lut, table1, table2, table3, nullptr, entries, outBytes);
}

SInt32 LutCopy(SInt16 mode, const LUT* src, LUT* dst) {
  if (!src || !dst) return 0;
  // The source must hold bytes, the destination 16-bit words for every
  // source index; anything else would read or write past a table.
  const Size srcBytes = LutTableBytes(src->entries, src->outBytes);
  if (srcBytes == 0 || srcBytes != src->entries || src->entries > 32767) return 0;
  // A 256-entry destination fails here even when marked 16-bit, because its tables hold 256 bytes
  // and not 512.
  if (LutTableBytes(dst->entries, dst->outBytes) != 2 * Size(dst->entries)) return 0;
  if (dst->entries < src->entries) return 0;
  // Mode 7 copies three tables and every other mode just the first; the fourth is never copied.
  const int count = mode == 7 ? 3 : 1;
  for (int t = 0; t < count; ++t)
    if (!src->tables[t] || !dst->tables[t]) return 0;

  // 8-bit outputs move to the top of the destination's sample width.
  const int shift = std::countr_zero(UInt32(dst->entries)) - 8;
  // With a 4096-entry destination the shift is 4, so a source byte of 200 at index 1000 becomes
  // 3200 + 3 = 3203. Destination entries past the source's count are left as they were.
  for (int t = 0; t < count; ++t) {
    const auto* in = reinterpret_cast<const UInt8*>(src->tables[t]);
    auto* out = reinterpret_cast<unsigned char*>(dst->tables[t]);
    for (SInt32 i = 0; i < src->entries; ++i)
      pixelmill::Store<UInt16>(out + 2 * i, UInt16((in[i] << shift) + i / 256));
  }
  return 1;
}

// ---- Numeric helpers -------------------------------------------------------------

SInt16 Clamp8(SInt16 value) { return pixelmill::ClampTo<SInt16>(value, 0, 255); }
SInt16 Clamp10(SInt16 value) { return pixelmill::ClampTo<SInt16>(value, 0, 1023); }
SInt16 Clamp12(SInt16 value) { return pixelmill::ClampTo<SInt16>(value, 0, 4095); }
SInt16 Clamp14(SInt16 value) { return pixelmill::ClampTo<SInt16>(value, 0, 16383); }
// Takes 32 bits because the upper limit of 65535 does not fit in SInt16.
SInt32 Clamp16(SInt32 value) { return pixelmill::ClampTo<SInt32>(value, 0, 65535); }
SInt32 Clamp(SInt32 value, SInt32 low, SInt32 high) {
  return pixelmill::ClampTo(value, low, high);
}

SInt16 ValidateGammaVal(SInt16 gamma) { return gamma >= 1 && gamma <= 999 ? 1 : 0; }

SInt16 NewDitherTables(SInt16 range, SInt16 levels, SInt16** quotient, SInt16** remainder) {
  if (!quotient || !remainder) return 0;
  *quotient = *remainder = nullptr;
  const int steps = levels - 1;
  // The last test catches more steps than the range has values, which would make the step width
  // zero.
  if (range == 0 || steps == 0 || range / steps == 0) return 0;  // each is a divisor below
  auto* q = reinterpret_cast<SInt16*>(NewPtr(256 * sizeof(SInt16)));
  auto* r = reinterpret_cast<SInt16*>(NewPtr(256 * sizeof(SInt16)));
  if (!q || !r) {
    // Either pointer may be null here, and the caller's outputs are still null when -1 is
    // returned.
    DisposDitherTables(q, r);
    return -1;
  }
  const int step = range / steps;
  for (int i = 0; i < 256; ++i) {
    // With range 255 and 6 levels there are 5 steps of width 51, so entry 100 gets quotient 500 /
    // 255 = 1 and remainder 100 % 51 = 49.
    q[i] = SInt16(i * steps / range);
    r[i] = SInt16(i % step);
  }
  *quotient = q;
  *remainder = r;
  return 1;
}

void DisposDitherTables(SInt16* quotient, SInt16* remainder) {
  if (quotient) DisposePtr(reinterpret_cast<Ptr>(quotient));
  if (remainder) DisposePtr(reinterpret_cast<Ptr>(remainder));
}

// Counts the set bits, not the width of the value: 0x0101 gives 2.
SInt16 NumBits(UInt16 value) { return SInt16(std::popcount(value)); }
