// SPDX-License-Identifier: GPL-3.0-or-later
// The record an image-filter plug-in receives from its host, and the block of
// wide coordinates beside it: byte-exact big-endian images shared by the host
// and the plug-ins. Addresses and procedures travel as pointer tokens, the
// parameter handle as its handle ID.
#pragma once

#include <servicore/StoredRecord.h>

#include <pixelmill/LongRectType.h>

#include <toolbox/Memory.h>

// Selectors of the plug-in entry "ENTRYPOINT1".
enum : SInt16 {
  kFilterSelectorParameters = 1,
  kFilterSelectorPrepare = 2,
  kFilterSelectorStart = 3,
  kFilterSelectorContinue = 4,
  kFilterSelectorFinish = 5,
};

// The entry every filter bundle exports with C linkage.
using FilterEntryProc = void (*)(SInt16 selector, UInt8* record, SInt32* data, SInt16* result);
inline constexpr char kFilterEntryName[] = "ENTRYPOINT1";

using FilterAbortProc = SInt16 (*)();
using FilterProgressProc = void (*)(SInt32 done, SInt32 total);

namespace filterrec {
enum : std::size_t {
  kAbortProc = 4,
  kProgressProc = 8,
  kParameters = 12,
  kFilterWidth = 16,
  kFilterHeight = 20,
  kPlanes = 24,
  kFilterArea = 28,
  kBackground = 44,
  kMaxMemory = 56,
  kInArea = 64,
  kOutArea = 84,
  kInData = 104,
  kInRowBytes = 108,
  kOutData = 112,
  kOutRowBytes = 116,
  kBackgroundBytes = 148,
  kHostProc = 160,
  kImageMode = 164,
  kImageWidth = 184,
  kImageHeight = 188,
  kProcessEvent = 244,
  kDisplayPixels = 248,
  kWideBlock = 460,
};
// The wide-coordinate block (rectangles as VRect: top, left, bottom, right).
enum : std::size_t {
  kWideFlag = 0,
  kWideFilterHeight = 4,
  kWideFilterWidth = 8,
  kWideFilterArea = 12,
  kWideInArea = 28,
  kWideOutArea = 44,
  kWideImageHeight = 84,
  kWideImageWidth = 88,
};
}  // namespace filterrec

// A record handed to a plug-in, with its addresses kept as pointer tokens.
template <std::size_t N>
struct PlugInRecord : StoredRecord<N> {
  void* pointer(std::size_t off) const { return TBPointerFromToken(this->u32(off)); }
  // Replaces the pointer at off, releasing the token it held.
  void setPointer(std::size_t off, void* p) {
    if (UInt32 old = this->u32(off)) TBReleasePointerToken(old);
    this->set32(off, TBNewPointerToken(p));
  }
};

inline constexpr Size kFilterRecordSize = 512;
inline constexpr Size kWideBlockSize = 92;

struct FilterRecord : PlugInRecord<kFilterRecordSize> {
  LONGRECT rect(std::size_t off) const { return {s32(off), s32(off + 4), s32(off + 8), s32(off + 12)}; }
  void setRect(std::size_t off, const LONGRECT& r) {
    setS32(off, r.left);
    setS32(off + 4, r.top);
    setS32(off + 8, r.right);
    setS32(off + 12, r.bottom);
  }
  Handle parameters() const { return u32(filterrec::kParameters) ? IDToHandle(u32(filterrec::kParameters)) : nullptr; }
  void setParameters(Handle h) { set32(filterrec::kParameters, HandleToID(h)); }
};
static_assert(sizeof(FilterRecord) == kFilterRecordSize);

// The wide block's rectangles, converted from and to LONGRECT.
inline LONGRECT GetWideRect(const UInt8* block, std::size_t off) {
  return {be::GetS32(block + off + 4), be::GetS32(block + off), be::GetS32(block + off + 12), be::GetS32(block + off + 8)};
}
inline void PutWideRect(UInt8* block, std::size_t off, const LONGRECT& r) {
  be::Put32(block + off, UInt32(r.top));
  be::Put32(block + off + 4, UInt32(r.left));
  be::Put32(block + off + 8, UInt32(r.bottom));
  be::Put32(block + off + 12, UInt32(r.right));
}
