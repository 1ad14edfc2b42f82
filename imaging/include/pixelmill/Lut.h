// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup-table record (up to four per-channel tables) in pointer,
// handle and temporary form, and the small numeric helpers the library
// shares: range clamps, the gamma check, dither tables, a bit counter.
#pragma once

#include <toolbox/MacTypes.h>

// Channel-flag bits selecting the tables: 1 grey/red/cyan/L, 2 green/magenta
// (chroma in the LCH saturation tables), 4 blue/yellow, 8 black.
enum : SInt16 { kLutChannel1 = 1, kLutChannel2 = 2, kLutChannel3 = 4, kLutChannel4 = 8 };

// An in-memory record only (never stored), so it keeps native layout.
// A table holds `entries` values: bytes when outBytes is 1 or entries is
// 256, host-order 16-bit words otherwise.
struct LUT {
  SInt32 entries;   // 256, 1024, 4096, 16384 or 65536
  SInt16 outBytes;  // 1 or 2
  Ptr tables[4];
  Handle tableHandles[4];  // the same tables in handle and temporary form
};
using LUTHdl = LUT**;

// ---- Creation and disposal -------------------------------------------------
// One table per flag bit, tables not cleared; null for another entry count
// or when memory runs out (everything allocated so far is freed).
LUT* NewLut(SInt16 channels, SInt32 entries, SInt16 outBytes);
SInt32 DisposLut(LUT* lut);
// Record and tables in relocatable handles; table pointers null until locked.
LUTHdl IP2_NewLutHdl(SInt16 channels, SInt32 entries, SInt16 outBytes);
// As IP2_NewLutHdl with the tables in temporary memory.
LUTHdl IP2_NewLutTempHdl(SInt16 channels, SInt32 entries, SInt16 outBytes);
SInt32 IP2_DisposLutHdl(LUTHdl lut);

// ---- Handle form ---------------------------------------------------------
// Locks the record and its tables and fills the table pointers; the record
// stays locked from then on. Null for null.
LUT* IP2_LockLutHdl(LUTHdl lut);
// Unlocks the tables and clears the table pointers.
SInt32 IP2_UnlockLutHdl(LUTHdl lut);
SInt32 IP2_HPurgeLutHdl(LUTHdl lut);
SInt32 IP2_HNoPurgeLutHdl(LUTHdl lut);
// 1 when any table has been purged.
SInt32 IP2_IsLutHdlPurged(LUTHdl lut);
// Gives purged tables memory again at their creation size (contents
// undefined): 1, the memory error of the first failure, or 0 for null.
SInt32 IP2_RecoverLutHdl(LUTHdl lut);

// ---- Caller-owned records --------------------------------------------------
SInt32 IP2_SetLut(LUT* lut, void* table1, void* table2, void* table3, void* table4,
                  SInt32 entries, SInt16 outBytes);
SInt32 SetLut(LUT* lut, void* table1, void* table2, void* table3, SInt32 entries,
              SInt16 outBytes);
// Widens the 8-bit tables of `src` into the 16-bit tables of `dst`: table 1,
// and tables 2 and 3 for mode 7. Refused (0, nothing written) for a null
// record or table, a source that is not 8-bit, or a destination without
// 16-bit tables of at least the source's entry count.
SInt32 LutCopy(SInt16 mode, const LUT* src, LUT* dst);

// ---- Numeric helpers -------------------------------------------------------
SInt16 Clamp8(SInt16 value);
SInt16 Clamp10(SInt16 value);
SInt16 Clamp12(SInt16 value);
SInt16 Clamp14(SInt16 value);
SInt32 Clamp16(SInt32 value);
// high when value >= high, value when value > low, else low.
SInt32 Clamp(SInt32 value, SInt32 low, SInt32 high);
// 1 for a gamma value (x100) of 1 to 999.
SInt16 ValidateGammaVal(SInt16 gamma);
// Two 256-entry tables: quotient[i] = i * (levels - 1) / range and
// remainder[i] = i mod (range / (levels - 1)). 1; -1 when memory runs out;
// 0 (nothing allocated, both outputs null) when a divisor would be zero.
SInt16 NewDitherTables(SInt16 range, SInt16 levels, SInt16** quotient, SInt16** remainder);
void DisposDitherTables(SInt16* quotient, SInt16* remainder);
// Number of bits set.
SInt16 NumBits(UInt16 value);
