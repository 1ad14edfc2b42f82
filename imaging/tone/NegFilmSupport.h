// SPDX-License-Identifier: GPL-3.0-or-later
// What the negative-film and colour-temperature units share: reading a
// fixed-size record file named by a POSIX path, reaching a record handle
// safely while a call runs, and the row walk that passes a band from a
// source into a destination.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/WinPort.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include "PixelAccess.h"

namespace pixelmill::negfilm {

// Reads the first `size` bytes of the file at `path` through the File
// Manager. noErr; negFileNotOpenedErr when the path names no file or it
// cannot be opened or read; negFileDamagedErr when the file is shorter.
OSErr ReadRecordFile(const char* path, unsigned char* out, long size);

// True for a live, unpurged handle whose block has a Record's size.
template <class Record>
bool IsRecordHandle(Handle h) {
  return h && IsHandleValid(h) && *h && GetHandleSize(h) == Size(sizeof(Record));
}

// A record handle locked for the life of one call, then put back in the
// state it had. Empty (get() null) for a handle IsRecordHandle refuses.
template <class Record>
class LockedRecord {
 public:
  explicit LockedRecord(Handle h) {
    if (!IsRecordHandle<Record>(h)) return;
    handle_ = h;
    state_ = HGetState(h);
    record_ = reinterpret_cast<Record*>(GlobalLock(h));
  }
  ~LockedRecord() {
    if (handle_) HSetState(handle_, state_);
  }
  LockedRecord(const LockedRecord&) = delete;
  LockedRecord& operator=(const LockedRecord&) = delete;

  Record* get() const { return record_; }
  Record* operator->() const { return record_; }

 private:
  Handle handle_ = nullptr;
  SignedByte state_ = 0;
  Record* record_ = nullptr;
};

// A new cleared record in a relocatable block, or null.
template <class Record>
Handle NewRecord() {
  return NewHandleClear(Size(sizeof(Record)));
}

// Checks a pass of `src` into `dst` that writes `samples` samples of
// `sampleBytes` bytes per pixel over the source's width and height, after
// resolving the destination's row-bytes request: both buffers need their
// first plane, rows long enough for the pixels and (the destination) at
// least the source's height.
inline bool BandFits(const IMAGEBUF& src, IMAGEBUF& dst, int samples, int sampleBytes) {
  if (src.width < 0 || src.height < 0) return false;
  if (!SetImageBufRowBytes(&dst, src.width, src.height)) return false;
  const SInt64 rowBytes = SInt64(src.width) * samples * sampleBytes;
  auto holds = [&](const IMAGEBUF& b) {
    return b.planes[0] && b.rowBytes > 0 && b.rowBytes >= rowBytes;
  };
  return holds(src) && holds(dst) && dst.height >= src.height;
}

// Samples shallower than a record's tables (an 8-bit preview through
// tables made for the scanner's depth) are widened by repeating their bits,
// looked up, and the levels cut back to the samples' depth: what a record
// opened at the samples' depth gives.
struct SampleScale {
  int bits, gap;  // the samples' bits, and how many fewer they have than the tables
  // Samples of `bits` bits through tables of `count` entries.
  static SampleScale Between(int bits, SInt32 count) {
    int tableBits = 0;
    while ((SInt32(1) << tableBits) < count) ++tableBits;
    return {bits, tableBits - bits};
  }
  UInt32 Up(UInt32 v) const {
    UInt32 wide = 0;
    for (int shift = gap; shift > -bits; shift -= bits) wide |= shift >= 0 ? v << shift : v >> -shift;
    return wide;
  }
  UInt32 Down(UInt32 level) const { return level >> gap; }
};

// Calls row(in, out, width) for each row of the source, with `in` and `out`
// the rows' starts in the two buffers' first planes.
template <class RowFn>
void ForEachRow(const IMAGEBUF& src, IMAGEBUF& dst, RowFn row) {
  for (SInt32 y = 0; y < src.height; ++y) row(RowAt(src, 0, y), RowAt(dst, 0, y), src.width);
}

}  // namespace pixelmill::negfilm
