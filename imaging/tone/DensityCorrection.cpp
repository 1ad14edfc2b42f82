// SPDX-License-Identifier: GPL-3.0-or-later
// Density-correction references: a measured correction table decoded and
// checked once, then held as per-channel lookup tables (methods 1 and 2) or
// as points that every conversion interpolates (methods 1, 3 and 4).
#include <pixelmill/DensityCorrection.h>
#include <pixelmill/Lut.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "DensityScale.h"
#include "PixelAccess.h"
#include "ToneTables.h"

namespace {

using namespace pixelmill;
using density::DensityBelowFullScale;
using density::IsLevelDepth;
using density::kLog10Of2;
using density::RescaleLevel;
using tone::Trunc32;

constexpr OSType kTag = FourCC("IPdc");
constexpr int kMaxOrder = 5;
constexpr SInt32 kExtensionPoints = 20;
// Densities of the corrected scale: 0.05 to 4.00.
constexpr SInt32 kMinDensity = 500;
constexpr SInt32 kMaxDensity = 40000;

// One point as ten host-order words, in the stored field order, so a column
// (one field of one channel) is every tenth word.
struct DCPoint {
  UInt16 w[10];
};
constexpr int kFlagsWord = 0;
constexpr int RawWord(int c) { return 1 + c; }
constexpr int CorrectedWord(int c) { return 4 + c; }
constexpr int DensityWord(int c) { return 7 + c; }
constexpr UInt16 kExtendedPoint = 1;

struct PolyEq {
  UInt16 order;
  UInt16 start;      // point below which a table follows the polynomial; 0: all of it
  UInt16 extension;  // point a table above 13 bits is drawn to from level 80
  double coef[3][6];
};

struct DCPrivate {
  OSType tag;
  UInt16 method;
  UInt16 threshold[3];  // density of each channel's last table entry
  SInt16 depth;
  // Wider than the header's count: the high-density extension adds up to 20
  // points to a table of up to 32767.
  SInt32 pointCount;
  DCPoint* points;  // owned pointer block (methods 1, 3, 4)
  PolyEq poly;
  LUTHdl lut;  // owned, locked for life (methods 1 and 2)
};

UInt16 gDefaultMethod = 0;

DCPrivate& Record(DCRef ref) { return *reinterpret_cast<DCPrivate*>(*ref); }

bool IsRefBlock(DCRef ref) {
  return ref && IsHandleValid(ref) && GetHandleSize(ref) == Size(sizeof(DCPrivate)) && *ref;
}

const DCPrivate* Valid(DCRef ref) {
  return IsRefBlock(ref) && Record(ref).tag == kTag ? &Record(ref) : nullptr;
}

// 0, 1, 2 for the channel flags 1, 2, 4; -1 otherwise.
int ChannelIndex(SInt16 channel) {
  switch (channel) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 4:
      return 2;
    default:
      return -1;
  }
}

struct PtrDeleter {
  void operator()(DCPoint* p) const { DisposePtr(reinterpret_cast<Ptr>(p)); }
};
using OwnedPoints = std::unique_ptr<DCPoint, PtrDeleter>;

OwnedPoints NewPoints(SInt32 count) {
  return OwnedPoints(reinterpret_cast<DCPoint*>(NewPtrClear(Size(count) * Size(sizeof(DCPoint)))));
}

// The table as handed over, decoded once.
struct Table {
  SInt16 depth;
  SInt32 count;
  PolyEq poly;
  OwnedPoints points;  // null when count is 0
};

// Horner's rule from the highest coefficient down.
double EvalPoly(const PolyEq& p, int c, double x) {
  double v = p.coef[c][p.order];
  for (int i = p.order - 1; i >= 0; --i) v = v * x + p.coef[c][i];
  return v;
}

// The polynomial's corrected level for raw level x, within 0..maximum; an
// order of 0 stands for no polynomial and gives 0.
SInt32 CorrectedByPoly(const PolyEq& p, int c, SInt32 maximum, UInt16 x) {
  if (p.order == 0) return 0;
  const double v = EvalPoly(p, c, x);
  if (v < 0) return 0;
  if (v >= maximum) return maximum;
  return Trunc32(v + 0.5);
}

// ---- Lookup tables -----------------------------------------------------------

// One channel table of a reference's LUT: bytes up to 8 bits, words above.
class ChannelTable {
 public:
  ChannelTable(const LUT& lut, int c)
      : data_(lut.tables[c]), entries_(lut.entries), bytes_(lut.outBytes == 1) {}
  SInt32 entries() const { return entries_; }
  // The largest entry the polynomial and the extrapolation may write: 255,
  // or the table's own full scale.
  SInt32 Max() const { return bytes_ ? 255 : entries_ - 1; }
  SInt32 Get(SInt32 i) const {
    return bytes_ ? tone::GetEntry<UInt8>(data_, i) : tone::GetEntry<UInt16>(data_, i);
  }
  // v within 0..65535; a byte entry takes at most 255.
  void Put(SInt32 i, SInt32 v) const {
    if (bytes_)
      tone::PutEntry<UInt8>(data_, i, std::min<SInt32>(v, 255));
    else
      tone::PutEntry<UInt16>(data_, i, v);
  }
  void* data() const { return data_; }
  bool bytes() const { return bytes_; }

 private:
  void* data_;
  SInt32 entries_;
  bool bytes_;
};

const LUT& Lut(const DCPrivate& r) {
  return *reinterpret_cast<const LUT*>(*reinterpret_cast<Handle>(r.lut));
}

// The polynomial over entries [0, count).
void ComputeLut(const PolyEq& p, int c, const ChannelTable& t, SInt32 count) {
  const SInt32 max = t.Max();
  for (SInt32 i = 0; i < count; ++i) {
    const double v = EvalPoly(p, c, i);
    t.Put(i, v < 0 ? 0 : v > max ? max : Trunc32(v + 0.5));
  }
}

// Joins point a to the brighter point b in every channel; for k == 1 the
// line goes on past b to the end of the table. Only entries inside the
// table are written, whatever levels the points hold. Nothing is written
// when the points share a raw level in any channel.
bool LinearInterpolate(const ChannelTable (&t)[3], const DCPoint& a, const DCPoint& b, int k) {
  for (int c = 0; c < 3; ++c)
    if (a.w[RawWord(c)] == b.w[RawWord(c)]) return false;
  for (int c = 0; c < 3; ++c) {
    const SInt32 ar = a.w[RawWord(c)], br = b.w[RawWord(c)];
    const SInt32 ac = a.w[CorrectedWord(c)], bc = b.w[CorrectedWord(c)];
    const SInt32 n = t[c].entries();
    const double slope = double(bc - ac) / double(br - ar);
    for (SInt32 i = ar; i < std::min(br, n); ++i) t[c].Put(i, ac + Trunc32((i - ar) * slope));
    if (k != 1) continue;
    // Taken as unsigned, a line falling below 0 saturates at the maximum.
    const SInt32 max = t[c].Max();
    for (SInt32 i = br; i < n; ++i) {
      const double v = ac + std::trunc((i - ar) * slope);
      t[c].Put(i, v < 0 || v > max ? max : SInt32(v));
    }
  }
  return true;
}

void CreateLut(const Table& tab, const ChannelTable (&t)[3]) {
  const PolyEq& p = tab.poly;
  const SInt32 s = p.start;
  if (s == 0) {
    for (int c = 0; c < 3; ++c) ComputeLut(p, c, t[c], t[c].entries());
    return;
  }
  const DCPoint* pts = tab.points.get();
  for (int c = 0; c < 3; ++c)
    ComputeLut(p, c, t[c], std::min<SInt32>(pts[s].w[RawWord(c)], t[c].entries()));
  for (SInt32 k = s; k >= 1; --k) LinearInterpolate(t, pts[k], pts[k - 1], k);
  if (t[0].entries() > (1 << 13)) {
    const DCPoint dark{{0, 80, 80, 80, 0, 0, 0, 0, 0, 0}};
    LinearInterpolate(t, dark, pts[p.extension], 999);
  }
}

// A table of 2^lutDepth entries per channel and the density of each
// channel's last entry at `thresholdDepth`, the depth conversions read the
// entries at.
bool MakeLut(DCPrivate& r, const Table& tab, SInt16 lutDepth, SInt16 thresholdDepth) {
  r.lut = IP2_NewLutHdl(7, SInt32(1) << lutDepth, lutDepth <= 8 ? 1 : 2);
  if (!r.lut) return false;
  const LUT* lut = IP2_LockLutHdl(r.lut);
  // Entries no segment reaches (points sharing a raw level) read as level 0.
  for (int c = 0; c < 3; ++c) BlockZero(lut->tables[c], LutTableBytes(lut->entries, lut->outBytes));
  const ChannelTable t[3] = {{*lut, 0}, {*lut, 1}, {*lut, 2}};
  CreateLut(tab, t);
  for (int c = 0; c < 3; ++c)
    r.threshold[c] =
        IPDC_CorrectedRGBtoDensity(thresholdDepth, UInt16(t[c].Get(t[c].entries() - 1)));
  return true;
}

// ---- Points ------------------------------------------------------------------

// Up to 20 darker points below the table's darkest one, spaced evenly in
// density toward level 0; their corrected levels and densities follow.
bool ExtendTableToHighDensity(DCPrivate& r, const Table& tab) {
  OwnedPoints p = NewPoints(tab.count + kExtensionPoints);
  if (!p) return false;
  DCPoint* pts = p.get();
  std::copy_n(tab.points.get(), tab.count, pts);
  const DCPoint& last = pts[tab.count - 1];
  SInt32 fewest = kExtensionPoints;
  for (int c = 0; c < 3; ++c) {
    const SInt32 d = IPDC_CorrectedRGBtoDensity(r.depth, last.w[CorrectedWord(c)]);
    const double ratio = std::pow(10.0, (r.depth * kLog10Of2 - d * 0.0001) / 20);
    double x = last.w[RawWord(c)];
    SInt32 taken = 0;
    SInt32 j = tab.count;  // at most 20 steps: j never passes the last new record
    for (int step = 0; step < kExtensionPoints; ++step) {
      x = (x + 1) / ratio - 1;
      const UInt16 v = UInt16(std::clamp<SInt32>(Trunc32(x + 0.5), 0, 65535));
      pts[j].w[RawWord(c)] = v;
      if (v != pts[j - 1].w[RawWord(c)]) {
        pts[j].w[kFlagsWord] |= kExtendedPoint;
        ++taken;
        ++j;
      }
      if (v == 0) break;
    }
    fewest = std::min(fewest, taken);
  }
  r.points = p.release();
  r.pointCount = tab.count + fewest;
  return true;
}

void FillInXYZValues(DCPrivate& r) {
  const SInt32 max = (SInt32(1) << r.depth) - 1;
  for (SInt32 k = 0; k < r.pointCount; ++k) {
    DCPoint& p = r.points[k];
    if (!(p.w[kFlagsWord] & kExtendedPoint)) continue;
    for (int c = 0; c < 3; ++c)
      p.w[CorrectedWord(c)] = UInt16(CorrectedByPoly(r.poly, c, max, p.w[RawWord(c)]));
  }
}

void FillInDensityValues(DCPrivate& r) {
  for (SInt32 k = 0; k < r.pointCount; ++k)
    for (int c = 0; c < 3; ++c) {
      UInt16& d = r.points[k].w[DensityWord(c)];
      if (d == 0) d = IPDC_CorrectedRGBtoDensity(r.depth, r.points[k].w[CorrectedWord(c)]);
    }
}

// The points of the table, extended to high densities when the method word
// asks for it (falling back to the table's own points when memory runs out).
void MakePoints(DCPrivate& r, Table& tab, UInt16 method) {
  if ((method & kDCHighDensityFlag) && ExtendTableToHighDensity(r, tab)) FillInXYZValues(r);
  if (!r.points) {
    r.points = tab.points.release();
    r.pointCount = tab.count;
  }
  FillInDensityValues(r);
}

// ---- Searches and interpolation --------------------------------------------

// The segment [i, i + 1] of a rising list that holds target: i + 1 when that
// value equals the target, count - 1 when the last value lies below the
// target, -2 when the first lies above it. Never reads past the list.
template <class Get>
SInt32 BinarySearchSkip(Get value, SInt32 count, UInt32 target) {
  if (count <= 0) return -2;
  if (value(count - 1) < target) return count - 1;
  SInt32 lo = 0, hi = count - 1;
  while (hi >= lo) {
    const SInt32 mid = (lo + hi) / 2;
    if (target < value(mid)) {
      hi = mid - 1;
    } else if (mid == count - 1) {
      return mid;  // the target equals the last value
    } else if (value(mid + 1) >= target) {
      return value(mid + 1) == target ? mid + 1 : mid;
    } else {
      lo = mid + 1;
    }
  }
  return -2;
}

SInt32 BinarySearch8Skip(const UInt8* values, SInt32 count, UInt8 target) {
  return BinarySearchSkip([values](SInt32 i) { return UInt32(values[i]); }, count, target);
}
SInt32 BinarySearch16Skip(const UInt16* values, SInt32 count, UInt16 target) {
  return BinarySearchSkip([values](SInt32 i) { return UInt32(Load<UInt16>(values + i)); }, count,
                          target);
}

// Interpolates column yw against column xw (rising or falling) at `value`;
// values outside the column extend its end segments, and the result is kept
// within [low, high]. Needs at least two points.
SInt32 DoSimpleInterpolation(const DCPoint* p, SInt32 count, int xw, int yw, UInt16 value,
                             SInt32 low, SInt32 high) {
  const auto x = [&](SInt32 k) { return UInt32(p[k].w[xw]); };
  const auto y = [&](SInt32 k) { return SInt32(p[k].w[yw]); };
  const SInt32 last = count - 1;
  SInt32 f;
  if (x(0) < x(1)) {
    f = value < x(0) ? 0 : value > x(last) ? count - 2 : BinarySearchSkip(x, count, value);
  } else if (value > x(0)) {
    f = 0;
  } else if (value < x(last)) {
    f = count - 2;
  } else {
    f = count - BinarySearchSkip([&](SInt32 k) { return x(last - k); }, count, value) - 2;
  }
  f = std::clamp<SInt32>(f, 0, count - 2);
  // Far outside a steep end segment the step alone fills 32 bits: the sum is
  // taken in 64 bits and then held within [low, high].
  SInt64 v = y(f);
  if (x(f) != x(f + 1) && y(f) != y(f + 1))
    v += Trunc32(double(SInt32(value) - SInt32(x(f))) * double(y(f + 1) - y(f)) /
                     double(SInt32(x(f + 1)) - SInt32(x(f))) +
                 0.5);
  return SInt32(std::clamp<SInt64>(v, low, high));
}

// ---- Per-method conversions -------------------------------------------------

UInt16 Level2DensityLut(const DCPrivate& r, int c, UInt16 level) {
  const ChannelTable t(Lut(r), c);
  return IPDC_CorrectedRGBtoDensity(r.depth, UInt16(t.Get(TableIndex(level, t.entries() - 1))));
}

UInt16 Level2DensityPoints(const DCPrivate& r, int c, UInt16 level) {
  return UInt16(DoSimpleInterpolation(r.points, r.pointCount, RawWord(c), DensityWord(c), level,
                                      kMinDensity, kMaxDensity));
}

UInt16 Density2LevelLut(const DCPrivate& r, int c, UInt16 density) {
  const ChannelTable t(Lut(r), c);
  const UInt16 target = IPDC_DensitytoCorrectedRGB(r.depth, density);
  // A byte table holds nothing above 255: a brighter target lands past its end.
  const SInt32 found =
      t.bytes() ? BinarySearch8Skip(static_cast<const UInt8*>(t.data()), t.entries(),
                                    UInt8(std::min<UInt16>(target, 255)))
                : BinarySearch16Skip(static_cast<const UInt16*>(t.data()), t.entries(), target);
  return found < 0 ? 0 : UInt16(found);  // darker than the table's level 0
}

UInt16 Density2LevelPoints(const DCPrivate& r, int c, UInt16 density) {
  return UInt16(DoSimpleInterpolation(r.points, r.pointCount, DensityWord(c), RawWord(c), density,
                                      0, (SInt32(1) << r.depth) - 1));
}

// ---- Set-up --------------------------------------------------------------------

// Depth of the dark-end table of method 1.
SInt16 SmartLutDepth(SInt16 depth) { return depth < 12 ? 8 : SInt16(depth - 4); }

bool IsTableDepth(SInt32 bits) { return LutTableBytes(SInt32(1) << bits, 1) != 0; }

// Decodes the table and checks everything the method will read.
bool DecodeTable(const DCTFileHeader& h, const DC_DATA* points, UInt16 method, Table& tab) {
  const UInt16 m = method & kDCMethodMask;
  tab.depth = h.depth();
  tab.count = h.pointCount();
  tab.poly.order = h.polyOrder();
  tab.poly.start = h.polyStart();
  tab.poly.extension = h.polyExtension();
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 6; ++i) tab.poly.coef[c][i] = h.coefficient(c, i);
  if (m < 1 || m > 4 || !IsLevelDepth(tab.depth) || tab.count < 0 || tab.poly.order > kMaxOrder)
    return false;
  const bool usesPoints = m != kDCMethodLut;
  if (usesPoints && tab.count < 2) return false;
  if (m == kDCMethodLut || m == kDCMethodSmart) {
    const SInt16 lutDepth = m == kDCMethodLut ? tab.depth : SmartLutDepth(tab.depth);
    if (!IsTableDepth(lutDepth)) return false;
    if (tab.poly.start != 0 &&
        (tab.poly.start >= tab.count || (lutDepth > 13 && tab.poly.extension >= tab.count)))
      return false;
  }
  if (tab.count == 0) return true;
  tab.points = NewPoints(tab.count);
  if (!tab.points) return false;
  for (SInt32 k = 0; k < tab.count; ++k) {
    const DC_DATA& d = points[k];
    DCPoint& p = tab.points.get()[k];
    p.w[kFlagsWord] = d.flags();
    for (int c = 0; c < 3; ++c) {
      p.w[RawWord(c)] = d.raw(c);
      p.w[CorrectedWord(c)] = d.corrected(c);
      p.w[DensityWord(c)] = d.density(c);
    }
  }
  return true;
}

}  // namespace

SInt32 IPDCInit(SInt32* workSize, UInt16 method) {
  gDefaultMethod = method;
  const UInt16 m = method & kDCMethodMask;
  if (m < 1 || m > 4) return 0;
  if (!workSize) return 1;
  SInt32 need = m == kDCMethodSmart ? 12944 : m == kDCMethodLut ? 196784 : 656;
  if (method & 1) need += 400;
  if (*workSize != 0 && *workSize < need) return 0;
  *workSize = need;
  return 1;
}

DCRef IPDCSetup(const DCTFileHeader* header, const DC_DATA* points, UInt16 method) {
  if (!header || !points) return nullptr;
  if (method == 0) method = gDefaultMethod;
  Table tab;
  if (!DecodeTable(*header, points, method, tab)) return nullptr;
  DCRef ref = NewDCRef();
  if (!ref) return nullptr;
  DCPrivate& r = Record(ref);
  r.tag = kTag;
  r.method = method;
  r.depth = tab.depth;
  r.pointCount = tab.count;
  r.poly = tab.poly;
  bool ok = false;
  switch (method & kDCMethodMask) {
    case kDCMethodLut:
      ok = MakeLut(r, tab, tab.depth, tab.depth);
      break;
    case kDCMethodSimple:
    case kDCMethodAdvanced:
      MakePoints(r, tab, method);
      ok = true;
      break;
    case kDCMethodSmart:
      // The thresholds are read at the full depth, the depth at which the
      // conversions turn the table's entries into densities.
      ok = MakeLut(r, tab, SmartLutDepth(tab.depth), tab.depth);
      if (ok) MakePoints(r, tab, UInt16((method & ~kDCMethodMask) | kDCMethodSimple));
      break;
  }
  if (!ok) {
    DisposeDCRef(ref);
    return nullptr;
  }
  return ref;
}

void IPDCUnsetup(DCRef ref) {
  if (Valid(ref)) DisposeDCRef(ref);
}

void IPDCTerm() {}

UInt16 IPDCLevel2Density(DCRef ref, SInt16 bits, UInt16 level, SInt16 channel) {
  const DCPrivate* r = Valid(ref);
  const int c = ChannelIndex(channel);
  if (!r || c < 0 || !IsLevelDepth(bits)) return 0;
  if (bits != r->depth) level = RescaleLevel(bits, r->depth, level);
  switch (r->method & kDCMethodMask) {
    case kDCMethodLut:
      return Level2DensityLut(*r, c, level);
    case kDCMethodSmart:
      return level < Lut(*r).entries ? Level2DensityLut(*r, c, level)
                                     : Level2DensityPoints(*r, c, level);
    default:
      return Level2DensityPoints(*r, c, level);
  }
}

UInt16 IPDCDensity2Level(DCRef ref, SInt16 bits, UInt16 density, SInt16 channel) {
  const DCPrivate* r = Valid(ref);
  const int c = ChannelIndex(channel);
  if (!r || c < 0 || !IsLevelDepth(bits)) return 0;
  UInt16 level;
  switch (r->method & kDCMethodMask) {
    case kDCMethodLut:
      level = Density2LevelLut(*r, c, density);
      break;
    case kDCMethodSmart:
      level = density < r->threshold[c] ? Density2LevelPoints(*r, c, density)
                                        : Density2LevelLut(*r, c, density);
      break;
    default:
      level = Density2LevelPoints(*r, c, density);
      break;
  }
  return bits == r->depth ? level : RescaleLevel(r->depth, bits, level);
}

SInt32 IPDC_RGB2CorrectedRGB(DCRef ref, SInt32 maximum, SInt16 channel, UInt16 x) {
  const DCPrivate* r = Valid(ref);
  const int c = ChannelIndex(channel);
  if (!r || c < 0) return 0;
  return CorrectedByPoly(r->poly, c, maximum, x);
}

UInt16 IPDC_CorrectedRGBtoDensity(SInt16 depth, UInt16 corrected) {
  return UInt16(std::clamp(DensityBelowFullScale(depth, corrected), kMinDensity, kMaxDensity));
}

UInt16 IPDC_DensitytoCorrectedRGB(SInt16 depth, UInt16 density) {
  const double v = std::pow(10.0, depth * kLog10Of2 - density * 0.0001) - 0.5;
  return UInt16(std::clamp<SInt32>(Trunc32(v), 0, 65535));
}

DCRef NewDCRef() { return NewHandleClear(sizeof(DCPrivate)); }

void DisposeDCRef(DCRef ref) {
  if (!IsRefBlock(ref)) return;
  DCPrivate& r = Record(ref);
  if (r.lut) IP2_DisposLutHdl(r.lut);
  if (r.points) DisposePtr(reinterpret_cast<Ptr>(r.points));
  DisposeHandle(ref);
}
