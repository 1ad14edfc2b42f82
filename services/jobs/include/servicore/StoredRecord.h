// SPDX-License-Identifier: GPL-3.0-or-later
// A record the system stores exactly as it lies in memory: a byte-exact
// big-endian image reached through typed accessors by byte offset. Fields
// sit at their offsets whatever their alignment, so whole-record copies,
// byte-range comparisons and the files made from them stay exact.
#pragma once

#include <toolbox/Endian.h>
#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

#include <pixelmill/LongRectType.h>

#include <cstddef>

template <std::size_t N>
struct StoredRecord {
  static constexpr std::size_t kBytes = N;
  UInt8 bytes[N];

  UInt8* at(std::size_t off) { return bytes + off; }
  const UInt8* at(std::size_t off) const { return bytes + off; }

  UInt8 u8(std::size_t off) const { return bytes[off]; }
  SInt16 s16(std::size_t off) const { return be::GetS16(bytes + off); }
  UInt16 u16(std::size_t off) const { return be::Get16(bytes + off); }
  SInt32 s32(std::size_t off) const { return be::GetS32(bytes + off); }
  UInt32 u32(std::size_t off) const { return be::Get32(bytes + off); }
  double f64(std::size_t off) const { return be::GetDouble(bytes + off); }

  void set8(std::size_t off, UInt8 v) { bytes[off] = v; }
  void set16(std::size_t off, UInt16 v) { be::Put16(bytes + off, v); }
  void setS16(std::size_t off, SInt16 v) { be::Put16(bytes + off, UInt16(v)); }
  void set32(std::size_t off, UInt32 v) { be::Put32(bytes + off, v); }
  void setS32(std::size_t off, SInt32 v) { be::Put32(bytes + off, UInt32(v)); }
  void setF64(std::size_t off, double v) { be::PutDouble(bytes + off, v); }

  // Four signed 32-bit values, left, top, right, bottom.
  LONGRECT rect(std::size_t off) const {
    return LONGRECT{s32(off), s32(off + 4), s32(off + 8), s32(off + 12)};
  }
  void setRect(std::size_t off, const LONGRECT& r) {
    setS32(off, r.left);
    setS32(off + 4, r.top);
    setS32(off + 8, r.right);
    setS32(off + 12, r.bottom);
  }

  // The 70-byte stored FSSpec (volume, folder, Str63 name). A stored name
  // longer than 63 bytes loads as an empty FSSpec.
  FSSpec fsspec(std::size_t off) const {
    FSSpec spec{};
    if (TBLoadFSSpec(bytes + off, &spec) != noErr) spec = FSSpec{};
    return spec;
  }
  void setFSSpec(std::size_t off, const FSSpec& spec) { TBStoreFSSpec(spec, bytes + off); }
};
