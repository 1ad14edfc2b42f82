// SPDX-License-Identifier: GPL-3.0-or-later
// The instruction-set reader: applies a stored set to a settings block,
// clamping each field to its limits. A set is checked whole before anything
// is applied, so a set that runs past its end or holds an instruction too
// short for its code changes nothing.
#include <servicore/AutoDensityRange.h>
#include <servicore/DensityTables.h>
#include <servicore/FolderUtils.h>
#include <toolbox/Endian.h>
#include <toolbox/Errors.h>
#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <widgetry/InstructionSets.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// The program's own value of pi, used in both directions of the conversion.
constexpr double kPi = 3.1415962;
// Carries radius and angle together. It has no entry in the field table, so BytesRead and Apply
// have to look for it before they search there.
constexpr OSType kRadiusAngle = FourCC("RdAg");

struct CurvePoint {
  UInt16 output;
  UInt16 input;
};
using Curve = std::array<CurvePoint, kCurvePoints>;

CurvePoint PointAt(const UInt8* p, std::size_t k) { return CurvePoint{be::Get16(p + 4 * k), be::Get16(p + 4 * k + 2)}; }
void PutPoint(UInt8* p, std::size_t k, CurvePoint v) {
  be::Put16(p + 4 * k, v.output);
  be::Put16(p + 4 * k + 2, v.input);
}

// The bytes of data a code reads; -1 for an element size or count that no
// instruction of the code can have.
SInt64 BytesRead(OSType code, SInt16 size, SInt16 count) {
  if (code == kRadiusAngle) return 4;
  const IPField* f = FindIPField(code);
  // An unknown code needs no data, so ParseIP accepts it and steps over it by its stored length.
  if (!f) return 0;
  switch (f->kind) {
    // DoHandleField reads points 4 bytes apart whatever the element size, so a size of at least 4
    // ensures that count points are there.
    case IPFieldKind::kCurve: return size >= 4 && count >= 1 ? SInt64(size) * count : -1;
    case IPFieldKind::kFilter: return size >= SInt16(kIPFilterHeaderSize) && count >= 1 ? size : -1;
    case IPFieldKind::kFrame: return 16;
    case IPFieldKind::kS32:
    case IPFieldKind::kU32: return 4;
    default: return 2;
  }
}

SInt64 Clamp(SInt64 v, SInt64 lo, SInt64 hi) { return v > hi ? hi : (v < lo ? lo : v); }

// The store for one plain field: 'ISet' takes the value, 'IAdd' the source
// field plus the value wrapped in the field's width; any other action keeps
// the target. The target is then clamped to the field's limits.
void DoPlainField(const IPField& f, OSType action, const UISB& source, UISB* target, const UInt8* data) {
  const bool wide = f.kind == IPFieldKind::kS32 || f.kind == IPFieldKind::kU32;
  const bool isSigned = f.kind == IPFieldKind::kS16 || f.kind == IPFieldKind::kS32;
  const UInt32 mask = wide ? 0xFFFFFFFFu : 0xFFFFu;
  const UInt32 value = wide ? be::Get32(data) : be::Get16(data);
  const UInt32 sourceBits = wide ? source.u32(f.offset) : source.u16(f.offset);
  UInt32 bits = wide ? target->u32(f.offset) : target->u16(f.offset);
  if (action == kIPActionSet)
    bits = value;
  else if (action == kIPActionAdd)
    bits = (sourceBits + value) & mask;
  SInt64 v = bits;
  // The bits are sign-extended before the clamp, so 0xFFFF in a signed 16-bit field counts as -1
  // and not as 65535. Adding 20 to 90 under limits of -100 and 100 gives 110, stored as 100.
  if (isSigned) v = wide ? SInt64(SInt32(bits)) : SInt64(SInt16(UInt16(bits)));
  v = Clamp(v, f.minimum, f.maximum);
  if (wide)
    target->set32(f.offset, UInt32(v));
  else
    target->set16(f.offset, UInt16(v));
}

void DoFrame(const IPField& f, OSType action, const UISB& source, UISB* target, const UInt8* data) {
  for (std::size_t i = 0; i < 4; ++i) {
    IPField corner = f;
    corner.offset = UInt16(f.offset + 4 * i);
    corner.kind = IPFieldKind::kS32;
    DoPlainField(corner, action, source, target, data + 4 * i);
  }
}

void DoDensity(const IPField& f, OSType action, const UISB& source, UISB* target, const UInt8* data) {
  IPField plain = f;
  plain.kind = IPFieldKind::kU16;
  DoPlainField(plain, action, source, target, data);
  // Read back from the target, so the density range code gets the clamped value and not the one in
  // the instruction.
  const UInt16 density = target->u16(f.offset);
  if (f.kind == IPFieldKind::kDMax)
    ADR_SetDMaxLevel(target, nullptr, DCTMGetCurrentDensityCorrectionRef(), 16, f.channel, density);
  else
    ADR_SetDMinLevel(target, nullptr, DCTMGetCurrentDensityCorrectionRef(), 16, f.channel, density);
}

// An add onto a source with some radius is worked out by AddRadAngle and then stored as a set.
// With a source radius of zero the add runs field by field: the radius becomes the instruction's
// own and the angles are summed. The table must keep its Radi and Angl entries for the lookups
// here.
void DoRadiusAngle(OSType action, const UISB& source, UISB* target, const UInt8* data) {
  UInt16 radius = be::Get16(data);
  SInt16 angle = SInt16(be::Get16(data + 2));
  if (action == kIPActionAdd && source.u16(uisb::kRadius) != 0) {
    AddRadAngle(&source, radius, angle, &radius, &angle);
    action = kIPActionSet;
  }
  UInt8 bytes[2];
  be::Put16(bytes, radius);
  DoPlainField(*FindIPField(FourCC("Radi")), action, source, target, bytes);
  be::Put16(bytes, UInt16(angle));
  DoPlainField(*FindIPField(FourCC("Angl")), action, source, target, bytes);
}

void Apply(OSType code, OSType action, const UISB& source, UISB* target, SInt16 size, SInt16 count, const UInt8* data) {
  if (code == kRadiusAngle) return DoRadiusAngle(action, source, target, data);
  const IPField* f = FindIPField(code);
  // Unknown codes, and actions other than a set on a set-only field, are skipped without an error;
  // the rest of the set still applies.
  if (!f || (f->setOnly && action != kIPActionSet)) return;
  switch (f->kind) {
    case IPFieldKind::kCurve: DoHandleField(code, action, &source, target, count, data); return;
    case IPFieldKind::kFilter: DoExternalFilterField(action, target, UInt16(size), data); return;
    case IPFieldKind::kFrame: DoFrame(*f, action, source, target, data); return;
    case IPFieldKind::kDMax:
    case IPFieldKind::kDMin: DoDensity(*f, action, source, target, data); return;
    default: DoPlainField(*f, action, source, target, data); return;
  }
}

// A double held to the range of an int before it is truncated.
int Truncate(double v) {
  // NaN is the one value not equal to itself; std::clamp would let it through, and its conversion
  // to int is undefined.
  if (!(v == v)) return 0;
  return int(std::clamp(v, -2147483648.0, 2147483647.0));
}

// A stored filter file name names one file in a folder.
bool IsSingleName(const FSSpec& spec) {
  const std::size_t n = spec.name[0];
  if (n == 0 || n > 63) return false;
  const char* name = reinterpret_cast<const char*>(spec.name + 1);
  if ((n == 1 && name[0] == '.') || (n == 2 && name[0] == '.' && name[1] == '.')) return false;
  return std::none_of(name, name + n, [](char c) { return c == '/' || c == ':' || c == '\0'; });
}

// The same name in the maker's "Support Bundles/Filters" folder.
bool FindInFiltersFolder(const FSSpec& wanted, FSSpec* found) {
  FSSpec folder{}, filters{};
  if (SJFMGetSupportBundlesFolder(&folder) != noErr) return false;
  // The leading \007 is the length byte of the Pascal string. The folder must already exist, as
  // FSMakeFSSpec otherwise reports an error.
  if (FSMakeFSSpec(folder.vRefNum, folder.parID, reinterpret_cast<ConstStr255Param>("\007Filters"), &filters) != noErr ||
      SJFMMakeDirFSSp(&filters) != noErr)
    return false;
  folder = filters;
  return FSMakeFSSpec(folder.vRefNum, folder.parID, wanted.name, found) == noErr;
}

}  // namespace

// Moves the source point by radius towards the rim point at angle, in polar coordinates with 65535
// as the rim. From radius one half at 0 degrees, a step of one half towards 90 degrees ends near
// radius 0.526 at 58 degrees. Returns 0 if the step would pass the rim point; the results are set
// even then.
SInt16 AddRadAngle(const UISB* source, UInt16 radius, SInt16 angle, UInt16* newRadius, SInt16* newAngle) {
  const SInt16 a0 = source->s16(uisb::kAngle);
  const UInt16 r0 = source->u16(uisb::kRadius);
  const int diff = SInt16(UInt16(a0 - angle));
  const int e = diff < 0 ? -diff : diff;
  // The smaller of the two angles between the directions: 350 apart counts as 10.
  const int phiDegrees = e <= 180 ? e : 360 - e;
  if (e == 0) {
    *newRadius = UInt16(std::min(int(r0) + int(radius), 65535));
    *newAngle = angle;
    return 1;
  }
  // Opposite directions subtract, and the longer one gives the angle: 100 against 40 leaves 60 at
  // the source's angle. Equal radii leave 0 at the new angle.
  if (e == 180) {
    const SInt16 d = SInt16(UInt16(r0 - radius));
    *newRadius = UInt16(d < 0 ? -int(d) : int(d));
    *newAngle = d > 0 ? a0 : angle;
    return 1;
  }
  const double g = r0 / 65535.0, h = radius / 65535.0;
  const double phi = phiDegrees * kPi / 180.0;
  // Distance from the source point to the rim point, by the law of cosines. The max keeps a
  // rounding error below zero out of the square root.
  const double m = std::sqrt(std::max(0.0, 1 + g * g - 2 * g * std::cos(phi)));
  if (h > m) {
    *newRadius = 65535;
    *newAngle = angle;
    return 0;
  }
  const double o = m > 0 ? std::sqrt(std::max(0.0, h * h + g * g - 2 * h * g * (g - std::cos(phi)) / m)) : g;
  *newRadius = UInt16(std::clamp(Truncate(o * 65535 + 0.5), 0, 65535));
  const double sine = o * m > 0 ? std::clamp(h * std::sin(phi) / (o * m), -1.0, 1.0) : 0.0;
  const int delta = Truncate(std::asin(sine) * 180 / kPi + 0.5);
  // Turns the short way round. More than 180 degrees apart, that way crosses zero: from 350
  // towards 10 delta is added, and a sum of 365 becomes 5.
  const bool towardsLower = e <= 179 ? a0 > angle : a0 <= angle;
  int result = towardsLower ? a0 - delta : a0 + delta;
  if (result < 0)
    result += 360;
  else if (result > 359)
    result -= 360;
  *newAngle = SInt16(result);
  return 1;
}

// Linear interpolation with half the span added for rounding, for inputs in either order: x 15
// between 10 and 20 with outputs 0 and 100 gives (500 + 5) / 10 = 50. Above both inputs the larger
// output is returned, below both the smaller, and equal inputs give a without a division.
UInt16 InterpHandle(UInt16 a, UInt16 b, UInt16 x, UInt16 xa, UInt16 xb) {
  if (xa == xb) return a;
  if (x > std::max(xa, xb)) return std::max(a, b);
  if (x < std::min(xa, xb)) return std::min(a, b);
  // Signed 32-bit arithmetic as stored curves were made with: the product
  // wraps modulo 2^32 before the divisions.
  const SInt32 span = SInt32(xb) - SInt32(xa);
  const SInt32 product = SInt32(UInt32(SInt32(x) - SInt32(xa)) * UInt32(SInt32(b) - SInt32(a)));
  const SInt32 sum = SInt32(UInt32(product) + UInt32(span / 2));
  return UInt16(UInt32(SInt32(a) + sum / span));
}

SInt16 DoHandleField(OSType code, OSType action, const UISB* source, UISB* target, SInt16 count, const UInt8* points) {
  const IPField* f = FindIPField(code);
  if (!f || f->kind != IPFieldKind::kCurve || !source || !target || count < 1) return 0;
  const std::size_t n = std::size_t(count);
  Curve s;
  for (std::size_t k = 0; k < kCurvePoints; ++k) s[k] = PointAt(source->at(f->offset), k);
  UInt8* t = target->at(f->offset);
  // A source curve whose first input is not zero is not composed; the new points replace the curve
  // whatever the action.
  if (action == kIPActionSet || s[0].input != 0) {
    for (std::size_t k = 0; k < std::min(n, kCurvePoints); ++k) PutPoint(t, k, PointAt(points, k));
    // A point whose input does not exceed the one before ends a curve, so a zero input closes a
    // short one. GetNumHandleBlockPoints relies on this.
    if (n < kCurvePoints) be::Put16(t + 4 * n + 2, 0);
    return 1;
  }
  if (action != kIPActionAdd) return 0;

  // Compose: each input x maps to P(S(x)). The source is read from the
  // copy above, so source and target may be the same block.
  target->setS16(uisb::kCurveMethod, 2);
  const std::size_t m = std::size_t(GetNumHandleBlockPoints(source->at(f->offset)));
  auto p = [points](long j) { return PointAt(points, std::size_t(j)); };
  const long last = long(n) - 1;
  Curve out{};
  std::size_t written = 0;
  bool overflow = false;
  for (std::size_t k = 0; k < m; ++k) {
    // A falling segment meets the instruction's points from high input to low, so the search and
    // the insertion below run backwards through them.
    const bool falling = k < kCurvePoints - 1 && s[k + 1].input >= s[k].input && s[k + 1].output < s[k].output;
    const UInt16 y = s[k].output;
    long j;
    UInt16 value;
    if (!falling) {
      // j ends at the next point to use. On an exact hit it moves past that point, which would
      // otherwise be inserted a second time.
      j = 0;
      while (j <= last && p(j).input < y) ++j;
      if (j > last)
        value = p(last).output;
      else if (p(j).input == y)
        value = p(j++).output;
      else if (j == 0)
        value = p(0).output;
      else
        value = InterpHandle(p(j - 1).output, p(j).output, y, p(j - 1).input, p(j).input);
    } else {
      j = last;
      while (j >= 0 && p(j).input > y) --j;
      if (j < 0)
        value = p(0).output;
      else if (p(j).input == y)
        value = p(j--).output;
      else if (j == last)
        value = p(last).output;
      else
        value = InterpHandle(p(j).output, p(j + 1).output, y, p(j).input, p(j + 1).input);
    }
    out[written++] = CurvePoint{value, s[k].input};

    // Between two source points the result bends wherever the source output crosses one of the
    // instruction's inputs, so a point is inserted there.
    if (k < kCurvePoints - 1 && s[k + 1].input > s[k].input) {
      const long limit = long(s[k + 1].input) - long(s[k].input) - 1;
      const UInt16 end = s[k + 1].output;
      for (long inserted = 0; inserted < limit && written < kCurvePoints; ++inserted) {
        if (falling ? !(j >= 0 && p(j).input > end) : !(j <= last && p(j).input < end)) break;
        // Finds the input at which the source reaches that output: from input 0, output 0 to input
        // 100, output 200, a point at 50 falls on input 25.
        UInt16 input = InterpHandle(s[k].input, s[k + 1].input, p(j).input, s[k].output, s[k + 1].output);
        // Inputs must keep rising, since an equal one would be taken for the end of the curve.
        if (input <= out[written - 1].input) input = UInt16(out[written - 1].input + 1);
        out[written++] = CurvePoint{p(j).output, input};
        j += falling ? -1 : 1;
      }
    }
    if (written == kCurvePoints && k + 1 < m) {
      overflow = true;
      break;
    }
  }
  if (overflow) {
    // The composed curve does not fit, so the target gets the source curve unchanged.
    for (std::size_t k = 0; k < m; ++k) PutPoint(t, k, s[k]);
    if (m < kCurvePoints) be::Put16(t + 4 * m + 2, 0);
    return 0;
  }
  for (std::size_t k = 0; k < written; ++k) PutPoint(t, k, out[k]);
  if (written < kCurvePoints) be::Put16(t + 4 * written + 2, 0);
  return 1;
}

// The checks and the new settings handle come before the first write, so a failure keeps the old
// filter.
SInt16 DoExternalFilterField(OSType action, UISB* target, UInt16 size, const UInt8* data) {
  if (action != kIPActionSet || !target || !data || size < kIPFilterHeaderSize) return 0;
  const Size n = Size(size) - Size(kIPFilterHeaderSize);
  FSSpec stored{};
  if (TBLoadFSSpec(data + 4, &stored) != noErr || !IsSingleName(stored)) return 0;
  FSSpec found{};
  if (FSMakeFSSpec(stored.vRefNum, stored.parID, stored.name, &found) != noErr && !FindInFiltersFolder(stored, &found))
    return 0;
  Handle settings = nullptr;
  if (n > 0) {
    if (!(settings = NewHandle(n))) return 0;
    std::memcpy(*settings, data + kIPFilterHeaderSize, std::size_t(n));
  }
  std::memcpy(target->at(uisb::kFilterExtra), data, 4);
  target->setFSSpec(uisb::kFilterSpec, found);
  // The target owns its settings handle, so the old one is freed before it is replaced. Without
  // settings, a null handle and size 0 are stored.
  if (Handle old = target->blockHandle(kBlockFilterSettings)) DisposeHandle(old);
  target->setBlock(kBlockFilterSettings, settings, SInt32(n));
  return 1;
}

SInt16 ParseIP(const UISB* source, UISB* target, const UInt8* instruction, const UInt8* end, const UInt8** next,
               SInt16 flags) {
  if (!instruction || !end || instruction > end || std::size_t(end - instruction) < kIPInstrHeaderSize) return 0;
  const OSType code = be::Get32(instruction);
  const OSType action = be::Get32(instruction + 4);
  const SInt16 size = SInt16(be::Get16(instruction + 8));
  const SInt16 count = SInt16(be::Get16(instruction + 10));
  const SInt64 bytes = SInt64(size) * count;
  const SInt64 read = BytesRead(code, size, count);
  // Data longer than its code needs is allowed, shorter is not: a 16-bit field passes with size 2
  // and count 1, but fails with size 1 and count 1.
  if (size < 0 || count < 0 || read < 0 || bytes < read) return 0;
  const UInt8* data = instruction + kIPInstrHeaderSize;
  if (SInt64(end - data) < bytes) return 0;
  if ((flags & kIPBlockApply) && source && target) Apply(code, action, *source, target, size, count, data);
  if (next) *next = data + bytes;
  return 1;
}

// Returns the position after the block, or null. A failure part-way leaves the instructions before
// it applied, so the block has to be checked first. flags, if given, replaces the block's own.
const UInt8* IPBlock2UISB(const UISB* source, UISB* target, const UInt8* block, const UInt8* end, const UInt16* flags) {
  if (!block || !end || block > end || std::size_t(end - block) < kIPBlockHeaderSize) return nullptr;
  const UInt16 blockFlags = flags ? *flags : be::Get16(block + 32);
  const UInt16 count = be::Get16(block + 34);
  const UInt8* p = block + kIPBlockHeaderSize;
  for (UInt16 i = 0; i < count; ++i)
    if (!ParseIP(source, target, p, end, &p, SInt16(blockFlags))) return nullptr;
  return p;
}

// Flags of zero turn off applying, so this only checks the block and steps over it.
const UInt8* GetNextIPBlockPtr(const UInt8* block, const UInt8* end) {
  const UInt16 none = 0;
  return IPBlock2UISB(nullptr, nullptr, block, end, &none);
}

SInt16 IPInstrs2UISB(const UISB* source, UISB* target, const void* set, UInt32 length) {
  if (!source || !target || !set || length < kIPSetHeaderSize) return 0;
  const UInt8* bytes = static_cast<const UInt8*>(set);
  if (be::Get32(bytes) != kIPSetMagic) return 0;
  const UInt8* end = bytes + length;
  // The writer stores a 32-bit 1 at offset 4, whose low half is read here as the number of blocks.
  const UInt16 blocks = be::Get16(bytes + 6);
  const UInt8* p = bytes + kIPSetHeaderSize;
  for (UInt16 i = 0; i < blocks; ++i)
    if (!(p = GetNextIPBlockPtr(p, end))) return 0;
  p = bytes + kIPSetHeaderSize;
  // p cannot become null here: the first pass took the same steps through the same bytes, and the
  // flags do not affect the parsing.
  for (UInt16 i = 0; i < blocks; ++i) p = IPBlock2UISB(source, target, p, end, nullptr);
  return 1;
}
