// SPDX-License-Identifier: GPL-3.0-or-later
// The older band interpolation entry: three interpolators over 8-bit
// samples (one or three interleaved channels), each keeping its record in a
// pointer block and its buffers in locked handles until the job ends.
#include <pixelmill/OldInterpolate.h>

#include <toolbox/Memory.h>

#include <algorithm>
#include <cstring>
#include <vector>

// Resizes 8-bit images band by band, with state carried from call to call. IPInterpolateStart has
// KindOf pick an interpolator, then allocates its record and locked buffers and hands the record's
// address back as the job. IPInterpolateBits casts the job back by the kind in its header, feeds
// one band to that interpolator and returns the destination lines written or kOldInterpRefused.
// Bands must arrive in order from the top, because counters, remainders and kept lines in the
// record continue where the last band stopped. IPInterpolateFinish frees the buffers, then the
// record.
Handle SmartAlloc(Size size) { return NewHandle(size); }
void SmartFree(Handle h) {
  if (h) DisposeHandle(h);
}
Ptr SmartLock(Handle h) {
  if (!h) return nullptr;
  HLock(h);
  return *h;
}
void SmartUnlock(Handle h) {
  if (h) HUnlock(h);
}
void SmartResize(Handle h, Size size) {
  if (h) SetHandleSize(h, size);
}
Size SmartFreeSpace() { return FreeMem(); }
Handle AllocMemHadle(Size size, Handle* out) {
  Handle h = SmartAlloc(size);
  if (out) *out = h;
  return h;
}
// Uses memmove because LinearInterp shifts its overflow down within one buffer, where source and
// destination may overlap. A length of zero or less does nothing.
void Block2MoveTemp(const void* source, void* destination, Size length) {
  if (length > 0) std::memmove(destination, source, std::size_t(length));
}
// Takes the destination first, the reverse of Block2MoveTemp, so the arguments are swapped on the
// way through.
void hmemcpy(void* destination, const void* source, Size length) {
  Block2MoveTemp(source, destination, length);
}

namespace {

enum Kind : SInt16 { kLinear, kBilinear, kBox };

constexpr SInt32 kMostLinesPerSourceLine = 16;

// A buffer held locked for the whole job.
struct Locked {
  Handle h = nullptr;
  UInt8* p = nullptr;
  bool Make(Size size) {
    // An empty buffer still gets one byte. On failure h is left null, which Free accepts.
    if (!AllocMemHadle(size > 0 ? size : 1, &h)) return false;
    p = reinterpret_cast<UInt8*>(SmartLock(h));
    return true;
  }
  // Both calls skip a null handle, so FreeBuffers can run after MakeBuffers stopped halfway.
  void Free() {
    SmartUnlock(h);
    SmartFree(h);
    h = nullptr;
    p = nullptr;
  }
};

// Fields every record starts with.
struct JobHeader {
  SInt16 method;
  Kind kind;
  SInt16 channels;
  SInt32 srcW, srcH, dstW, dstH, srcRowBytes, dstRowBytes;
  // Widened lines are packed without padding; only the copy to the destination steps by
  // dstRowBytes.
  Size Line() const { return Size(dstW) * channels; }  // bytes of a widened line
};

// ---- Method 0: linear by integer counts -------------------------------------------------

struct LINEARSTR {
  // The header must stay the first member here and in the other two records: Header and the casts
  // on kind read it at the record's own address.
  JobHeader hdr;
  Locked previous, current, overflow;
  SInt32 overflowLines;
  SInt16 firstLine;
  SInt32 totalWritten;
  // Carries the fraction of dstH / srcH from line to line, so the counts add up to dstH. With 3
  // source and 5 destination lines the counts are 1, 2 and 2.
  UInt32 vRemainder;
};

// Source pixel i owns (dstW + r) / srcW destination pixels; between the
// previous pixel and this one they step linearly in 8 bits.
void vWideLinearInterpolator(const JobHeader& h, const UInt8* in, UInt8* out) {
  // Each channel gets its own pass, with the remainder restarted so all channels use the same
  // counts. Two pixels 10 and 40 widened to 5: the first owns 5 / 2 = 2 pixels, the second (5 + 1)
  // / 2 = 3, giving 10, 10, 20, 30, 40.
  const int C = h.channels;
  for (int c = 0; c < C; ++c) {
    UInt32 r = 0;
    SInt32 x = 0;
    for (SInt32 i = 0; i < h.srcW && x < h.dstW; ++i) {
      const UInt32 n = (UInt32(h.dstW) + r) / UInt32(h.srcW);
      r = (UInt32(h.dstW) + r) % UInt32(h.srcW);
      // The first pixel has no left neighbour and stands in for it, so the row starts flat.
      const int p = in[Size(i > 0 ? i - 1 : 0) * C + c], cur = in[Size(i) * C + c];
      auto put = [&](int v) {
        if (x < h.dstW) out[Size(x++) * C + c] = UInt8(v);
      };
      if (n == 2) put((p + cur) / 2);
      if (n > 2) {
        // The step truncates toward zero, and the exact pixel written afterwards absorbs the loss:
        // from 0 to 10 with n = 4 the values are 2, 4, 6, then 10.
        const int step = (cur - p) / int(n);
        UInt8 v = UInt8(p);
        for (UInt32 k = 1; k < n; ++k) put(v = UInt8(v + step));
      }
      // When the width shrinks, n can be 0 and the pixel is dropped.
      if (n >= 1) put(cur);
    }
  }
}

// Writes one line to the destination while it has room, else keeps it in
// the overflow, which grows to the lines it holds.
bool Emit(LINEARSTR& s, const UInt8* line, UInt8* dst, SInt32 room, SInt32& written) {
  const Size L = s.hdr.Line();
  // Once the room is used up, written no longer changes, so all later lines of the call join the
  // overflow in order.
  if (written < room) {
    std::memcpy(dst + Size(written++) * s.hdr.dstRowBytes, line, std::size_t(L));
    return true;
  }
  const Size need = L * (s.overflowLines + 1);
  if (GetHandleSize(s.overflow.h) < need) {
    // The block may have to move to grow, so it is unlocked first and its pointer read again after
    // relocking.
    SmartUnlock(s.overflow.h);
    SmartResize(s.overflow.h, need);
    // MemError must be read before SmartLock, because HLock sets it too.
    const bool grown = MemError() == noErr;
    s.overflow.p = reinterpret_cast<UInt8*>(SmartLock(s.overflow.h));
    if (!grown) return false;
  }
  std::memcpy(s.overflow.p + L * s.overflowLines++, line, std::size_t(L));
  return true;
}

// The destination lines of one widened source line: the first n - 1 step
// from the previous line toward it, the last is the line itself.
SInt32 whighIntpolate(LINEARSTR& s, UInt8* dst, SInt32 room, SInt32& written) {
  const JobHeader& h = s.hdr;
  s.vRemainder += UInt32(h.dstH);
  const UInt32 n = s.vRemainder / UInt32(h.srcH);
  s.vRemainder %= UInt32(h.srcH);
  // The count varies by line, so this can refuse in mid-job: from 10 lines to 165, the first
  // source line owns 16 and passes, the second (165 + 5) / 10 = 17 and is refused.
  if (n > kMostLinesPerSourceLine) return kOldInterpRefused;
  const Size L = h.Line();
  std::vector<UInt8> line(static_cast<std::size_t>(L));
  for (UInt32 k = 1; k < n; ++k) {
    for (Size i = 0; i < L; ++i) {
      const int p = s.previous.p[i], c = s.current.p[i];
      line[std::size_t(i)] = n == 2 ? UInt8((p + c) / 2) : UInt8(p + int(k) * ((c - p) / int(n)));
    }
    if (!Emit(s, line.data(), dst, room, written)) return kOldInterpRefused;
  }
  // With n = 0 the line is not written, yet it still becomes the previous line for the next step.
  if (n >= 1 && !Emit(s, s.current.p, dst, room, written)) return kOldInterpRefused;
  // Swaps handles and pointers together, not pixels; the old previous buffer is overwritten by the
  // next widening.
  std::swap(s.previous, s.current);
  return 0;
}

// Returns the lines written, kept ones included. A band of zero lines only drains the overflow;
// lines still there at IPInterpolateFinish are freed unwritten.
SInt32 LinearInterp(LINEARSTR& s, const UInt8* src, SInt32 lines, UInt8* dst, SInt32 room) {
  const Size L = s.hdr.Line();
  SInt32 written = 0;
  // Lines kept from the last band come first.
  const SInt32 flushed = std::min(s.overflowLines, room);
  for (SInt32 i = 0; i < flushed; ++i)
    std::memcpy(dst + Size(written++) * s.hdr.dstRowBytes, s.overflow.p + L * i, std::size_t(L));
  Block2MoveTemp(s.overflow.p + L * flushed, s.overflow.p, L * (s.overflowLines - flushed));
  s.overflowLines -= flushed;
  for (SInt32 r = 0; r < lines; ++r) {
    vWideLinearInterpolator(s.hdr, src + Size(r) * s.hdr.srcRowBytes, s.current.p);
    // The first line is its own predecessor, so the destination lines leading up to it are plain
    // copies and the fresh previous buffer is not read before it is filled.
    if (s.firstLine) {
      std::memcpy(s.previous.p, s.current.p, std::size_t(L));
      s.firstLine = 0;
    }
    if (whighIntpolate(s, dst, room, written) < 0) return kOldInterpRefused;
  }
  s.totalWritten += written;
  return written;
}

// ---- Method 1: centre-aligned bilinear --------------------------------------------------

struct NEWBILINEARSTR {
  JobHeader hdr;
  SInt16 weightShift;
  SInt32 divisor;  // 2 x destination width, halved with the weights
  Locked lines[2];
  // Source line held by each slot of lines, counted from the top of the image, not of the band.
  SInt32 lineIndex[2];
  Locked colIndex, colWeight;
  // Both count over the whole job; a source line's row in the current band is its index minus
  // consumed.
  SInt32 written, consumed;
};

// Halves a weight and its divisor together until the divisor is below
// 32768 and the weight below 256; returns the number of halvings.
SInt16 Halve(SInt32& weight, SInt32& divisor) {
  SInt16 n = 0;
  // Halving both keeps their ratio nearly unchanged: 700 / 1000 becomes 350 / 500, then 175 / 250,
  // and n is 2. A weight below 256 times a sample difference of at most 255 fits easily in an int.
  while (divisor >= 32768 || weight >= 256) {
    divisor >>= 1;
    weight >>= 1;
    ++n;
  }
  return n;
}

void vBiLiWideIntpIndV(NEWBILINEARSTR& s) {
  const JobHeader& h = s.hdr;
  auto* index = reinterpret_cast<SInt32*>(s.colIndex.p);
  auto* weight = reinterpret_cast<SInt32*>(s.colWeight.p);
  const SInt32 d = 2 * h.dstW;
  SInt32 most = 0;
  for (SInt32 i = 0; i < h.dstW; ++i) {
    // Puts the centre of destination pixel i on the source grid in units of 1 / d. From 2 pixels
    // to 4, d is 8 and v runs -2, 2, 6, 10; pixels 0 and 80 then give 0, 20, 60, 80. A negative v
    // truncates to index 0 with a weight below zero, which vBiLiWideIntp treats as a plain copy.
    const SInt64 v = SInt64(2 * i + 1) * h.srcW - h.dstW;
    index[i] = SInt32(v / d);
    weight[i] = SInt32(v % d);
    most = std::max(most, weight[i]);
  }
  s.divisor = d;
  // The largest weight sets one shift for all columns, so a single divisor serves the whole row.
  s.weightShift = Halve(most, s.divisor);
  for (SInt32 i = 0; i < h.dstW; ++i) weight[i] >>= s.weightShift;
}

void vBiLiWideIntp(const NEWBILINEARSTR& s, const UInt8* in, UInt8* out) {
  const JobHeader& h = s.hdr;
  const auto* index = reinterpret_cast<const SInt32*>(s.colIndex.p);
  const auto* weight = reinterpret_cast<const SInt32*>(s.colWeight.p);
  const int C = h.channels;
  for (SInt32 i = 0; i < h.dstW; ++i)
    for (int c = 0; c < C; ++c) {
      const SInt32 k = index[i];
      const int left = in[Size(k) * C + c];
      // The last column has no right neighbour, so positions at or past it repeat the last pixel.
      if (weight[i] <= 0 || k >= h.srcW - 1) {
        out[Size(i) * C + c] = UInt8(k >= h.srcW - 1 ? in[Size(h.srcW - 1) * C + c] : left);
        continue;
      }
      const int right = in[Size(k + 1) * C + c];
      out[Size(i) * C + c] = UInt8(left + (weight[i] * (right - left)) / s.divisor);
    }
}

// Source line idx widened, from the band or from the line kept from the
// band before; the slot holding `keep` is never reused.
const UInt8* Widened(NEWBILINEARSTR& s, const UInt8* band, SInt32 idx, SInt32 keep) {
  for (int i = 0; i < 2; ++i)
    if (s.lineIndex[i] == idx) return s.lines[i].p;
  // With neither slot protected, the lower index is replaced, since lines are asked for from the
  // top down.
  const int slot = s.lineIndex[0] == keep ? 1 : s.lineIndex[1] == keep ? 0
                   : s.lineIndex[0] < s.lineIndex[1] ? 0 : 1;
  vBiLiWideIntp(s, band + Size(idx - s.consumed) * s.hdr.srcRowBytes, s.lines[slot].p);
  s.lineIndex[slot] = idx;
  return s.lines[slot].p;
}

SInt32 wBiLiColorIntp(NEWBILINEARSTR& s, const UInt8* band, SInt32 n, UInt8* dst) {
  const JobHeader& h = s.hdr;
  const Size L = h.Line();
  const SInt32 end = s.consumed + n;
  SInt32 written = 0;
  for (; s.written < h.dstH; ++s.written) {
    const SInt64 v = SInt64(2 * s.written + 1) * h.srcH - h.dstH;
    SInt32 w = SInt32(v / (2 * h.dstH));
    SInt32 rem = SInt32(v % (2 * h.dstH));
    const bool blend = rem > 0 && w < h.srcH - 1;
    // Breaking here leaves s.written unchanged, so the next band resumes at this same line.
    if ((blend ? w + 1 : w) >= end) break;  // waits for the next band
    UInt8* out = dst + Size(written++) * h.dstRowBytes;
    const UInt8* upper = Widened(s, band, std::min(w, h.srcH - 1), -1);
    if (!blend) {
      std::memcpy(out, upper, std::size_t(L));
      continue;
    }
    const UInt8* lower = Widened(s, band, w + 1, w);
    // Halve changes the divisor along with rem, so both start afresh for each line.
    SInt32 divisor = 2 * h.dstH;
    Halve(rem, divisor);
    for (Size i = 0; i < L; ++i) out[i] = UInt8(upper[i] + (rem * (lower[i] - upper[i])) / divisor);
  }
  // The band's last line stays widened for the next band.
  if (n > 0) Widened(s, band, end - 1, -1);
  s.consumed = end;
  return written;
}

// ---- Method 1: box averaging ------------------------------------------------------------

struct BILISCALDW {
  JobHeader hdr;
  Locked sums, colStart, colCount;
  SInt32 boxLines;  // source lines summed for the line in progress
  SInt32 written, consumed;
};

void vBiLiScaldw2WideIntIndV(BILISCALDW& s) {
  const JobHeader& h = s.hdr;
  auto* start = reinterpret_cast<SInt32*>(s.colStart.p);
  auto* count = reinterpret_cast<SInt32*>(s.colCount.p);
  for (SInt32 i = 0; i < h.dstW; ++i) {
    start[i] = SInt32(SInt64(h.srcW) * i / h.dstW);
    // Each box ends where the next begins, so no source column is skipped or counted twice: 7
    // columns to 3 give starts 0, 2, 4 and counts 2, 2, 3.
    const SInt32 next = i == h.dstW - 1 ? h.srcW : SInt32(SInt64(h.srcW) * (i + 1) / h.dstW);
    count[i] = next - start[i];
  }
}

SInt32 wBiLiScalDw2Intp(BILISCALDW& s, const UInt8* band, SInt32 n, UInt8* dst) {
  const JobHeader& h = s.hdr;
  const int C = h.channels;
  const auto* start = reinterpret_cast<const SInt32*>(s.colStart.p);
  const auto* count = reinterpret_cast<const SInt32*>(s.colCount.p);
  auto* sums = reinterpret_cast<UInt32*>(s.sums.p);
  SInt32 written = 0;
  for (SInt32 r = 0; r < n && s.written < h.dstH; ++r) {
    const UInt8* in = band + Size(r) * h.srcRowBytes;
    for (SInt32 i = 0; i < h.dstW; ++i)  // vGetGrayV / vGetColorV
      for (SInt32 x = start[i]; x < start[i] + count[i]; ++x)
        for (int c = 0; c < C; ++c) sums[Size(i) * C + c] += in[Size(x) * C + c];
    ++s.boxLines;
    const SInt32 lineEnd = SInt32(SInt64(s.written + 1) * h.srcH / h.dstH);
    // A box may span bands: sums and boxLines stay in the record until its last source line has
    // come.
    if (s.consumed + r + 1 < lineEnd) continue;
    UInt8* out = dst + Size(written++) * h.dstRowBytes;
    for (SInt32 i = 0; i < h.dstW; ++i) {
      const UInt32 area = UInt32(s.boxLines) * UInt32(count[i]);
      for (int c = 0; c < C; ++c) {
        UInt32& sum = sums[Size(i) * C + c];
        // Adding half the area rounds to nearest: a sum of 10 over 4 pixels gives 12 / 4 = 3. The
        // area is at least 1, since KindOf picks boxes only when neither axis grows.
        out[Size(i) * C + c] = UInt8((sum + area / 2) / area);
        sum = 0;
      }
    }
    s.boxLines = 0;
    ++s.written;
  }
  s.consumed += n;
  return written;
}

// ---- Records ------------------------------------------------------------------------------

Kind KindOf(SInt16 method, SInt32 sW, SInt32 sH, SInt32 dW, SInt32 dH) {
  if (method == 0) return kLinear;
  // Multiplies the whole-number reduction factors, each plus one. Halving both axes gives 3 * 3 =
  // 9 and takes boxes; 300 to 200 on both gives 4 and stays bilinear. The product also bounds the
  // area of a box, so below 256 the sums stay far inside 32 bits.
  const SInt32 product = (sH / dH + 1) * (sW / dW + 1);
  // Boxes need both axes to shrink: a growing axis has boxes of no lines.
  return product >= 9 && product < 256 && dW <= sW && dH <= sH ? kBox : kBilinear;
}

template <class Record>
Record* NewRecord(const JobHeader& h) {
  Ptr p = NewPtrClear(Size(sizeof(Record)));
  if (!p) return nullptr;
  auto* r = new (p) Record{};
  r->hdr = h;
  return r;
}

template <class Record>
void FreeRecord(Record* r) {
  // Locked has no destructor, so FreeBuffers must run first or the handles would be lost with the
  // record.
  r->~Record();
  DisposePtr(reinterpret_cast<Ptr>(r));
}

void FreeBuffers(LINEARSTR& s) {
  s.previous.Free();
  s.current.Free();
  s.overflow.Free();
}
void FreeBuffers(NEWBILINEARSTR& s) {
  s.lines[0].Free();
  s.lines[1].Free();
  s.colIndex.Free();
  s.colWeight.Free();
}
void FreeBuffers(BILISCALDW& s) {
  s.sums.Free();
  s.colStart.Free();
  s.colCount.Free();
}

bool MakeBuffers(LINEARSTR& s) {
  const Size L = s.hdr.Line();
  s.firstLine = 1;
  // Room for three overflow lines to begin with; Emit grows it one line at a time after that.
  return s.previous.Make(L) && s.current.Make(L) && s.overflow.Make(3 * L);
}
bool MakeBuffers(NEWBILINEARSTR& s) {
  const Size L = s.hdr.Line();
  // Neither value matches a source line, so the first lookups in Widened miss and fill the slots.
  s.lineIndex[0] = -1;
  s.lineIndex[1] = -2;
  if (!s.lines[0].Make(L) || !s.lines[1].Make(L) || !s.colIndex.Make(4 * Size(s.hdr.dstW)) ||
      !s.colWeight.Make(4 * Size(s.hdr.dstW)))
    return false;
  vBiLiWideIntpIndV(s);
  return true;
}
bool MakeBuffers(BILISCALDW& s) {
  if (!s.sums.Make(4 * s.hdr.Line()) || !s.colStart.Make(4 * Size(s.hdr.dstW)) ||
      !s.colCount.Make(4 * Size(s.hdr.dstW)))
    return false;
  // wBiLiScalDw2Intp adds into the sums and clears them only after writing a line, so they must
  // start at zero.
  std::memset(s.sums.p, 0, std::size_t(4 * s.hdr.Line()));
  vBiLiScaldw2WideIntIndV(s);
  return true;
}

template <class Record>
SInt32 Start(const JobHeader& h, IPInterpJob* job) {
  Record* r = NewRecord<Record>(h);
  if (!r) return kOldInterpRefused;
  // The caller's job value is set only after all buffers exist; a refused start leaves it
  // untouched.
  if (!MakeBuffers(*r)) {
    FreeBuffers(*r);
    FreeRecord(r);
    return kOldInterpRefused;
  }
  *job = reinterpret_cast<IPInterpJob>(r);
  return 1;
}

// The header of a live job, or null: a job value that is no live record
// is never followed.
JobHeader* Header(IPInterpJob job) {
  Ptr p = reinterpret_cast<Ptr>(job);
  if (!p || !IsPointerValid(p) || GetPtrSize(p) < Size(sizeof(JobHeader))) return nullptr;
  return reinterpret_cast<JobHeader*>(p);
}

}  // namespace

SInt32 IPInterpolateStart(SInt16 method, SInt32 depth, SInt16 format, SInt32 sourceWidth,
                          SInt32 sourceHeight, SInt32 destinationWidth, SInt32 destinationHeight,
                          SInt32 sourceRowBytes, SInt32 destinationRowBytes, IPInterpJob* job) {
  const bool grey = depth == 8 && format == 0, rgb = depth == 24 && format == 1;
  if (!job || (!grey && !rgb) || (method != 0 && method != 1)) return kOldInterpRefused;
  if (sourceWidth <= 0 || sourceHeight <= 0 || destinationWidth <= 0 || destinationHeight <= 0)
    return kOldInterpRefused;
  // KindOf divides by the destination sizes, so the check for sizes of zero or less has to come
  // first.
  JobHeader h{method, KindOf(method, sourceWidth, sourceHeight, destinationWidth, destinationHeight),
              SInt16(grey ? 1 : 3), sourceWidth, sourceHeight, destinationWidth, destinationHeight,
              sourceRowBytes, destinationRowBytes};
  switch (h.kind) {
    case kLinear:
      return Start<LINEARSTR>(h, job);
    case kBilinear:
      return Start<NEWBILINEARSTR>(h, job);
    default:
      return Start<BILISCALDW>(h, job);
  }
}

// The source height is the number of lines in this band, not in the image, and samples are read
// from plane 0 only. The destination height limits the linear method alone.
SInt32 IPInterpolateBits(IPInterpJob job, const IMAGEBUF* source, IMAGEBUF* destination) {
  JobHeader* h = Header(job);
  if (!h || !source || !destination) return kOldInterpRefused;
  const auto* src = reinterpret_cast<const UInt8*>(source->planes[0]);
  auto* dst = reinterpret_cast<UInt8*>(destination->planes[0]);
  switch (h->kind) {
    case kLinear:
      return LinearInterp(*reinterpret_cast<LINEARSTR*>(h), src, source->height, dst,
                          destination->height);
    case kBilinear:
      return wBiLiColorIntp(*reinterpret_cast<NEWBILINEARSTR*>(h), src, source->height, dst);
    case kBox:
      return wBiLiScalDw2Intp(*reinterpret_cast<BILISCALDW*>(h), src, source->height, dst);
  }
  return 0;
}

SInt32 IPInterpolateFinish(IPInterpJob job) {
  JobHeader* h = Header(job);
  // Returns 1 even when there is no job to finish.
  if (!h) return 1;
  switch (h->kind) {
    case kLinear: {
      auto* r = reinterpret_cast<LINEARSTR*>(h);
      FreeBuffers(*r);  // vEndLinearInterpolator
      FreeRecord(r);
      break;
    }
    case kBilinear: {
      auto* r = reinterpret_cast<NEWBILINEARSTR*>(h);
      FreeBuffers(*r);  // vBiLiEndIntp
      FreeRecord(r);
      break;
    }
    case kBox: {
      auto* r = reinterpret_cast<BILISCALDW*>(h);
      FreeBuffers(*r);  // vBiLiScalDwEndIntp
      FreeRecord(r);
      break;
    }
  }
  return 1;
}
