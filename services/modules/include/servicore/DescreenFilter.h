// SPDX-License-Identifier: GPL-3.0-or-later
// The record the descreen engine hands its blur filter, and the blur's
// parameters: byte-exact big-endian images shared by the engine and the
// filter bundle. Addresses travel as pointer tokens; rectangles are 16-bit
// (top, left, bottom, right).
#pragma once

#include <servicore/FilterRecord.h>

namespace dscrnrec {
enum : std::size_t {
  kAbortProc = 4,
  kProgressProc = 8,
  kImageRows = 16,
  kImageColumns = 18,
  kPlanes = 20,
  kFilterRect = 22,
  kBackground = 30,
  kInRect = 52,
  kOutRect = 64,
  kInData = 76,
  kInRowBytes = 80,
  kOutData = 84,
  kOutRowBytes = 88,
  kBackgroundBytes = 112,
  kSignature = 120,
  kHostProc = 124,
  kImageMode = 128,
  kHorizontalResolution = 132,
  kVerticalResolution = 136,
  kFilterData = 440,
};
// DescreenFilterData: four 16-bit words.
enum : std::size_t { kKernelWidth = 0, kKernelHeight = 2, kConstant = 4, kPhase = 6 };
inline constexpr Size kFilterDataSize = 8;
}  // namespace dscrnrec

inline constexpr Size kDescreenFilterRecordSize = 444;

struct DescreenFilterRecord : PlugInRecord<kDescreenFilterRecordSize> {
  // Rows and columns of a 16-bit rectangle as a LONGRECT.
  LONGRECT rect(std::size_t off) const { return {s16(off + 2), s16(off), s16(off + 6), s16(off + 4)}; }
  void setRect(std::size_t off, const LONGRECT& r) {
    setS16(off, SInt16(r.top));
    setS16(off + 2, SInt16(r.left));
    setS16(off + 4, SInt16(r.bottom));
    setS16(off + 6, SInt16(r.right));
  }
};
static_assert(sizeof(DescreenFilterRecord) == kDescreenFilterRecordSize);
