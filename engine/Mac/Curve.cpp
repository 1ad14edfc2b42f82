// SPDX-License-Identifier: GPL-3.0-or-later
// Tone curves of the command engine: transfer tables built from a plane's
// exposure, contrast, offset and shadow/midtone/highlight points, composed
// with the plane's lookup table and applied to image samples.
#include "BAS.h"

#include "Util.h"

#include <algorithm>

namespace {

// Builds a tone table for one plane and runs image samples through it. InitGammaTab fills the
// table, then brightness, contrast, offset and the shadow, midtone and highlight points each
// rewrite it in place, so their order shapes the curve. DoTransferGamma finishes with the plane's
// lookup table, while DoTransferDownloadGamma leaves that out and scales the points to a larger
// range. SetApply checks the host's request, builds a table for each plane concerned and maps the
// samples in the host's own buffers.
UInt32 EntryAt(const UInt8* t, SInt16 width, UInt32 i) {
  return width == 1 ? t[i] : reinterpret_cast<const UInt16*>(t)[i];
}
// Any width other than 1 is treated as two bytes, and the value is cut to the entry's size.
void SetEntry(UInt8* t, SInt16 width, UInt32 i, UInt32 v) {
  if (width == 1)
    t[i] = UInt8(v);
  else
    reinterpret_cast<UInt16*>(t)[i] = UInt16(v);
}
SInt64 ReMap(SInt64 x, UInt32 max) { return std::clamp<SInt64>(x, 0, max); }

// The function works on signed 64-bit values, so it may go below 0 or above max; ReMap brings the
// result back into range. The mask keeps an entry intact only if max is all one bits, such as 255
// or 4095.
template <class F>
void Transform(UInt8* t, UInt32 entries, SInt16 width, UInt32 max, F f) {
  for (UInt32 i = 0; i < entries; ++i) SetEntry(t, width, i, UInt32(ReMap(f(SInt64(EntryAt(t, width, i) & max)), max)));
}

// The setting is a percentage: with b = 50 and max = 255, 100 becomes 150, and 200 becomes 300,
// which is clamped to 255.
void Brightness(UInt8* t, UInt32 n, SInt16 w, UInt32 max, SInt32 b) {
  if (b) Transform(t, n, w, max, [&](SInt64 v) { return v * (100 + b) / 100; });
}
// Spreads values away from the middle or pulls them towards it. With max = 255 the middle is 128,
// so c = 50 turns 200 into 128 + 150 * 72 / 100 = 236.
void Contrast(UInt8* t, UInt32 n, SInt16 w, UInt32 max, SInt32 c) {
  const SInt64 mid = (SInt64(max) + 1) / 2;
  if (c) Transform(t, n, w, max, [&](SInt64 v) { return mid + (100 + c) * (v - mid) / 100; });
}
// Shifts by a percentage of half the range: with max = 255, o = 25 adds 25 * 128 / 100 = 32.
void Offset(UInt8* t, UInt32 n, SInt16 w, UInt32 max, SInt32 o) {
  if (o) Transform(t, n, w, max, [&](SInt64 v) { return v + o * ((SInt64(max) + 1) / 2) / 100; });
}

// Entries below the shadow input take the shadow output; between two
// points they follow the line through them; the rest take the highlight
// output. Differences and products are unsigned 16-bit, as the points are.
void ApplySHMtoGamma(UInt8* t, UInt32 n, SInt16 w, const stSHM& p) {
  auto line = [](UInt32 v, UInt16 x0, UInt16 y0, UInt16 x1, UInt16 y1) {
    const UInt16 dx = UInt16(x1 - x0);
    // Two points with the same input would divide by zero; the later point's output is taken
    // instead.
    if (dx == 0) return UInt32(y1);
    return UInt32(y0 + SInt32(SInt32(y1) - y0) * SInt32(UInt16(v - x0)) / dx);
  };
  UInt32 previous = 0;
  for (UInt32 i = 0; i < n; ++i) {
    const UInt32 v = EntryAt(t, w, i);
    // The points are applied only while the table rises or stays level. From the first entry that
    // drops, the rest keeps its values. A contrast below -100 produces such a table, because its
    // factor turns negative.
    if (i > 0 && v < previous) break;
    previous = v;
    UInt32 out;
    if (v < p.shadowIn)
      out = p.shadowOut;
    else if (p.points == 3 && v < p.midtoneIn)
      out = line(v, p.shadowIn, p.shadowOut, p.midtoneIn, p.midtoneOut);
    else if (v < p.highlightIn)
      out = p.points == 3 ? line(v, p.midtoneIn, p.midtoneOut, p.highlightIn, p.highlightOut)
                          : line(v, p.shadowIn, p.shadowOut, p.highlightIn, p.highlightOut);
    else
      out = p.highlightOut;
    SetEntry(t, w, i, out);
  }
}

}  // namespace

// Composes the two tables by using each entry as an index into the lookup table. Entries past its
// end keep their value, and without a lookup table nothing changes.
void EBase::ApplyGammaToGamma(UInt8* table, UInt32 entries, SInt16 width, const stLUT& lut) {
  if (!lut.table) return;
  for (UInt32 i = 0; i < entries; ++i) {
    const UInt32 v = EntryAt(table, width, i);
    if (v < lut.entries) SetEntry(table, width, i, EntryAt(lut.table, lut.width, v));
  }
}

// Unlike ApplyGammaToGamma, a missing table or a value past its end gives 0 here.
void EBase::ApplyToTransferGamma(UInt8* out, const UInt16* values, UInt32 count, int plane) const {
  const stLUT& lut = Lut(plane);
  for (UInt32 i = 0; i < count; ++i) out[i] = lut.table && values[i] < lut.entries ? UInt8(EntryAt(lut.table, lut.width, values[i])) : 0;
}

// The step is counted in samples, not bytes, and count is the number of samples to change. The
// table must have an entry for every value a sample can hold, as the lookup has no bounds check.
void EBase::DoGammaMapping(UInt8* samples, UInt32 count, UInt32 step, SInt16 width, const UInt8* table) {
  for (UInt32 i = 0; i < count; ++i) {
    UInt8* s = samples + std::size_t(i) * step * width;
    SetEntry(s, width, 0, EntryAt(table, width, EntryAt(s, width, 0)));
  }
}

SInt16 EBase::DoTransferDownloadGamma(UInt8* table, UInt32 entries, SInt16 width, UInt32 max, int plane, int mode) {
  const UInt32 depthMax = DepthMax();
  // Refused before the table is touched, since the scaling below divides by this value.
  if (depthMax == 0) return kSEErrBadValue;
  InitGammaTab(table, long(entries), width, long(max));
  if (mode == 1) Brightness(table, entries, width, max, exposure_[plane]);
  Contrast(table, entries, width, max, contrast_[plane]);
  Offset(table, entries, width, max, offset_[plane]);
  // The record wants shadow, highlight, midtone, but the settings are kept as shadow, midtone,
  // highlight; hence the index order 0, 2, 1.
  stSHM p{UInt16(depth_),          smhIn_[plane][0],  smhIn_[plane][2], smhIn_[plane][1],
          smhOut_[plane][0],       smhOut_[plane][2], smhOut_[plane][1], smhPoints_};
  if (max > depthMax) {
    // Points are given at the depth's scale.
    const UInt32 u = max / depthMax;
    p.shadowIn = UInt16(p.shadowIn * u);
    p.midtoneIn = UInt16(p.midtoneIn * u);
    p.shadowOut = UInt16(p.shadowOut * u);
    p.midtoneOut = UInt16(p.midtoneOut * u);
    // Highlights scale so that full scale stays full scale. With max = 4095 and a depth maximum of
    // 255, u is 16: a shadow of 10 becomes 160, and a highlight of 255 becomes 16 * 256 - 1 =
    // 4095, where plain multiplication would give 4080.
    p.highlightIn = UInt16(u * (p.highlightIn + 1) - 1);
    p.highlightOut = UInt16(u * (p.highlightOut + 1) - 1);
  }
  ApplySHMtoGamma(table, entries, width, p);
  return 1;
}

SInt16 EBase::DoTransferGamma(UInt8* table, UInt32 entries, SInt16 width, UInt32 max, int plane, int mode) {
  InitGammaTab(table, long(entries), width, long(max));
  if (mode == 1) Brightness(table, entries, width, max, exposure_[plane]);
  Contrast(table, entries, width, max, contrast_[plane]);
  Offset(table, entries, width, max, offset_[plane]);
  const stSHM p{UInt16(depth_),    smhIn_[plane][0],  smhIn_[plane][2], smhIn_[plane][1],
                smhOut_[plane][0], smhOut_[plane][2], smhOut_[plane][1], smhPoints_};
  ApplySHMtoGamma(table, entries, width, p);
  // Coming last, the lookup table is indexed with values that already carry the tone settings.
  ApplyGammaToGamma(table, entries, width, Lut(plane));
  return 1;
}

// All checks come before the first sample is changed, so a refused request leaves the image as it
// was.
SInt16 EBase::SetApply(ECDB* b) {
  struct ApplyRecord {
    UInt16 selector;
    UInt16 fourBytes;
    UInt32 word;
    UInt32 samples;
    UInt32 rows;
    std::uintptr_t buffers[3];
  };
  const auto* a = reinterpret_cast<const ApplyRecord*>(b->data);
  if (!a) return kEGammaMismatch;
  UInt32 entries = 0;
  GetGammaEntry(depth_, &entries);
  const SInt16 width = depth_ <= 128 ? 1 : 2;
  const bool all = a->selector == 64 || a->selector == 56;
  const SInt16 single = PlaneToIndex(a->selector);
  if (!all && single < 0) return kEOutOfRange;
  for (int p = 0; p < 4; ++p) {
    const bool used = all ? p < 3 : p == single;
    // Each plane in use needs a lookup table of the current depth's size and width, because the
    // transfer table is composed with it.
    if (used && (Lut(p).entries != entries || Lut(p).width != width)) return kEGammaMismatch;
  }
  // A value above 1 asks only for the checks. Value 1 includes the exposure setting in the curve,
  // and 0 leaves it out.
  if (b->value > 1) return 1;
  std::uintptr_t handle = 0;
  auto* table = static_cast<UInt8*>(AllocateMemory(&handle, long(entries) * width));
  if (!table) return kSEErrNoMemory;
  const UInt32 count = a->samples * a->rows;
  const UInt32 max = entries - 1;
  const int mode = int(b->value);
  if (a->selector == 64) {
    // In interleaved data the samples of a plane lie 3 apart, or 4 with a fourth sample that stays
    // untouched. As count covers all samples, 300 per row over 2 rows with step 3 gives 200 per
    // plane.
    const UInt32 step = a->fourBytes ? 4 : 3;
    for (int p = 0; p < 3; ++p) {
      // The one table is rebuilt for every plane, since each has its own settings.
      DoTransferGamma(table, entries, width, max, p, mode);
      DoGammaMapping(reinterpret_cast<UInt8*>(a->buffers[0]) + p * width, count / step, step, width, table);
    }
  } else if (a->selector == 56) {
    for (int p = 0; p < 3; ++p) {
      DoTransferGamma(table, entries, width, max, p, mode);
      // Here every plane has its own buffer, each holding the full count of samples side by side.
      DoGammaMapping(reinterpret_cast<UInt8*>(a->buffers[p]), count, 1, width, table);
    }
  } else {
    DoTransferGamma(table, entries, width, max, single, mode);
    DoGammaMapping(reinterpret_cast<UInt8*>(a->buffers[0]), count, 1, width, table);
  }
  void* address = table;
  FreeMemory(&handle, &address);
  return 1;
}
