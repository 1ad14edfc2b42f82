// SPDX-License-Identifier: GPL-3.0-or-later
// Lab and LCH conversion: table preparation, the per-pixel rules of both
// paths, and the image and single-pixel entries that run them.
#include <pixelmill/LabLch.h>

#include <cmath>
#include <cstring>

#include "LchPixels.h"

namespace {

using namespace pixelmill;
using lch::Scale;

// The encoding's constants as the stored tables were made with them.
constexpr double kSqrt2 = 1.414213562;
constexpr double k360Pi = 1130.97335544;  // 360 × π with π as 3.141592654
constexpr double kDegreesPerRadian = 57.29577950560105;
constexpr double kRadiansPerDegree = 0.017453292522222223;

constexpr bool ValidBits(SInt16 bits) { return bits >= 8 && bits <= 16; }

// Bytes of one table entry for `bits`: 1 for 8 bits, 2 for 9 to 16.
constexpr Size EntryBytes(SInt16 bits) { return (bits + 7) / 8; }

template <class T>
inline UInt32 TableEntry(const unsigned char* table, UInt32 i) {
  return Load<T>(table + Size(i) * Size(sizeof(T)));
}

// ---- Octant reduction --------------------------------------------------------

struct Octant {
  SInt32 larger;
  SInt32 smaller;
  SInt32 base;  // hue = base × N/4 plus (or, reflected, minus) the table angle
  bool reflect;
};

// The first matching row of the reduction table; false only for 0, 0.
inline bool Reduce(SInt32 da, SInt32 db, Octant& o) {
  if (da > 0 && db >= 0) {
    o = da >= db ? Octant{da, db, 0, false} : Octant{db, da, 1, true};
  } else if (da <= 0 && db > 0) {
    o = -da < db ? Octant{db, -da, 1, false} : Octant{-da, db, 2, true};
  } else if (da < 0 && db <= 0) {
    o = -da < -db ? Octant{-db, -da, 3, true} : Octant{-da, -db, 2, false};
  } else {
    o = da < -db ? Octant{-db, da, 3, false} : Octant{da, -db, 4, true};
  }
  return o.larger != 0;
}

// ---- Lab to LCH ----------------------------------------------------------------

struct ChromaHue {
  UInt32 C;
  UInt32 H;
};

// Tables of entry type T: hue first, chroma after it. Only indices that the
// preparation reached are formed: the reduced pair (smaller, larger) is one
// of its (m, n) pairs whenever the samples lie within their bits.
template <class T>
inline ChromaHue Lab2LchByTable(const Scale& s, const unsigned char* tables, SInt32 a, SInt32 b) {
  Octant o;
  if (!Reduce(a - s.mid, b - s.mid, o)) return {0, 0};
  // smaller <= larger, so the index stays within the table even for stray
  // samples; in double as the tables were indexed when they were filled.
  const UInt32 i = UInt32(double(o.smaller) * double(s.M) / double(o.larger));
  const UInt32 angle = TableEntry<T>(tables, i);
  const UInt32 chroma = TableEntry<T>(tables + Size(s.N) * Size(sizeof(T)), i);
  const UInt32 C = UInt32((UInt64(chroma) * UInt64(o.larger)) >> (s.bits - 1));
  const SInt32 H = o.base * s.Q + (o.reflect ? -SInt32(angle) : SInt32(angle));
  return {C, UInt32(H) & UInt32(s.M)};  // a full turn (N) is hue 0
}

inline ChromaHue Lab2LchByFormula(const Scale& s, SInt32 a, SInt32 b) {
  const double da = a - s.mid, db = b - s.mid;
  const UInt32 C = UInt32(std::sqrt(da * da + db * db) * s.M / (s.mid * kSqrt2));
  SInt32 H = SInt32(std::atan2(db, da) * s.N * kDegreesPerRadian / 360);
  if (H < 0) H += s.N;
  return {C, UInt32(H)};
}

// ---- LCH to Lab ----------------------------------------------------------------

struct AB {
  SInt64 a;
  SInt64 b;
};

// Pulls a point outside the a/b square back onto its edge along the line
// through the origin of the sample scale, one axis after the other.
inline AB Clip(const Scale& s, AB v) {
  const SInt64 M = s.M;
  if (v.a < 0) {
    v.b = M * v.b / (M - v.a);
    v.a = 0;
  } else if (v.a >= s.N) {
    v.b = M * v.b / v.a;
    v.a = M;
  }
  if (v.b < 0) {
    v.a = M * v.a / (M - v.b);
    v.b = 0;
  } else if (v.b >= s.N) {
    v.a = M * v.a / v.b;
    v.b = M;
  }
  return v;
}

// The cosine table holds |cos| of every hue, so each quadrant picks its
// signs and reads the sine as the cosine a quarter turn away.
template <class T>
inline AB Lch2LabByTable(const Scale& s, const unsigned char* cosines, UInt32 C, UInt32 H) {
  H &= UInt32(s.M);  // hue is circular; bits above the depth would read past the table
  const UInt32 Q = UInt32(s.Q);
  const auto part = [&](UInt32 i) { return SInt64((UInt64(C) * TableEntry<T>(cosines, i)) >> s.bits); };
  AB v;
  if (H < Q) {
    v = {s.mid + part(H), s.mid + part(Q - H)};
  } else if (H < 2 * Q) {
    v = {s.mid - part(H), s.mid + part(H - Q)};
  } else if (H < 3 * Q) {
    v = {s.mid - part(H), s.mid - part(H - Q)};
  } else {
    v = {s.mid + part(H), s.mid - part(H - Q)};
  }
  return Clip(s, v);
}

inline AB Lch2LabByFormula(const Scale& s, UInt32 C, UInt32 H) {
  const double k = s.mid * kSqrt2 / s.M;
  const double theta = H * (360.0 / s.N) * kRadiansPerDegree;
  return Clip(s,
              {SInt64(C * k * std::cos(theta) + s.mid), SInt64(C * k * std::sin(theta) + s.mid)});
}

// ---- Per-pixel converters --------------------------------------------------------
// One object per path and table width, so the image loops and the pixel
// entries share the very same rule.

template <class T>
struct Lab2LchTable {
  Scale s;
  const unsigned char* tables;
  ChromaHue operator()(SInt32 a, SInt32 b) const { return Lab2LchByTable<T>(s, tables, a, b); }
};
struct Lab2LchFormula {
  Scale s;
  ChromaHue operator()(SInt32 a, SInt32 b) const { return Lab2LchByFormula(s, a, b); }
};
template <class T>
struct Lch2LabTable {
  Scale s;
  const unsigned char* cosines;
  AB operator()(UInt32 C, UInt32 H) const { return Lch2LabByTable<T>(s, cosines, C, H); }
};
struct Lch2LabFormula {
  Scale s;
  AB operator()(UInt32 C, UInt32 H) const { return Lch2LabByFormula(s, C, H); }
};

// Runs fn with the converter that `buffer` and `bits` select.
template <class Fn>
void WithLab2Lch(SInt16 bits, const void* buffer, Fn&& fn) {
  const Scale s = lch::MakeScale(bits);
  const auto* t = static_cast<const unsigned char*>(buffer);
  if (!t)
    fn(Lab2LchFormula{s});
  else if (bits == 8)
    fn(Lab2LchTable<UInt8>{s, t});
  else
    fn(Lab2LchTable<UInt16>{s, t});
}
template <class Fn>
void WithLch2Lab(SInt16 bits, const void* buffer, Fn&& fn) {
  const Scale s = lch::MakeScale(bits);
  const auto* t = static_cast<const unsigned char*>(buffer);
  if (!t)
    fn(Lch2LabFormula{s});
  else if (bits == 8)
    fn(Lch2LabTable<UInt8>{s, t});
  else
    fn(Lch2LabTable<UInt16>{s, t});
}

// ---- Table preparation -------------------------------------------------------------

// The Lab-to-LCH tables are defined by a walk over every ratio m / n with n
// from N/2 down to 1 and m from n down to 0: index i = trunc(m (N−1) / n)
// takes its chroma from the first pair that reaches it and its hue from the
// first pair that gives a non-zero angle. That walk is N²/8 steps (5 × 10^8
// at 16 bits); this fill visits each index instead and asks, for n in the
// same order, whether some m lands on it, which gives the same tables in a
// few steps per index. Within one n distinct m give distinct indices (their
// spacing (N−1)/n exceeds 1), so the first n that reaches i holds the first
// pair. The double quotient of the definition truncates exactly like the
// integer one here: m (N−1) < 2^32 is exact and a non-integer quotient below
// 2^16 lies at least 1/n below the next integer.
template <class T>
void FillLab2Lch(const Scale& s, unsigned char* buffer) {
  unsigned char* hue = buffer;
  unsigned char* chroma = buffer + Size(s.N) * Size(sizeof(T));
  const SInt64 M = s.M;
  for (SInt64 i = 0; i < s.N; ++i) {
    bool reached = false;
    UInt32 angle = 0;
    for (SInt64 n = s.N / 2; n >= 1; --n) {
      const SInt64 m = (i * n + M - 1) / M;  // the least m with m (N−1) / n >= i
      if (m > n || m * M >= (i + 1) * n) continue;
      if (!reached) {
        const double ratio = double(m) / double(n);
        Store<T>(chroma + i * Size(sizeof(T)), T(std::sqrt(ratio * ratio + 1) * M / kSqrt2));
        reached = true;
      }
      angle = UInt32(std::atan2(double(m), double(n)) * s.N * 180 / k360Pi);
      if (angle != 0) break;
    }
    Store<T>(hue + i * Size(sizeof(T)), T(angle));
  }
}

template <class T>
void FillLch2Lab(const Scale& s, unsigned char* buffer) {
  for (SInt32 i = 0; i < s.N; ++i) {
    const double c = std::fabs(std::cos(i * k360Pi / (180.0 * s.N)));
    Store<T>(buffer + Size(i) * Size(sizeof(T)), T(c * s.mid * kSqrt2 * s.N / s.M));
  }
}

// ---- Image loops -----------------------------------------------------------------

template <class S, class Conv>
void Lab2LchImage(const IMAGEBUF& src, const IMAGEBUF& dst, const Conv& conv) {
  lch::MapPixels<S>(src, dst, [&](const S* in, S* out) {
    const ChromaHue ch = conv(in[1], in[2]);
    out[1] = S(ch.C);
    out[2] = S(ch.H);
  });
}

template <class S, class Conv>
void Lch2LabImage(const IMAGEBUF& src, const IMAGEBUF& dst, const Conv& conv) {
  lch::MapPixels<S>(src, dst, [&](const S* in, S* out) {
    const AB ab = conv(in[1], in[2]);
    out[1] = S(ab.a);
    out[2] = S(ab.b);
  });
}

Size TableEntries(SInt16 bits) { return bits >= 0 && bits <= 32 ? Size(1) << bits : 0; }

}  // namespace

Size GetLab2LCHBufferSize(SInt16 bits) { return 2 * EntryBytes(bits) * TableEntries(bits); }
Size GetLCH2LabBufferSize(SInt16 bits) { return EntryBytes(bits) * TableEntries(bits); }
Size LCH_GetLab2LCHBufferSize(SInt16 bits) { return GetLab2LCHBufferSize(bits); }
Size LCH_GetLCH2LabBufferSize(SInt16 bits) { return GetLCH2LabBufferSize(bits); }

SInt32 LCH_PrepareLab2LCHBuffer(SInt16 bits, UInt32 bufferSize, void* buffer) {
  if (!ValidBits(bits) || !buffer || Size(bufferSize) < GetLab2LCHBufferSize(bits)) return 0;
  auto* b = static_cast<unsigned char*>(buffer);
  std::memset(b, 0, std::size_t(GetLab2LCHBufferSize(bits)));
  const Scale s = lch::MakeScale(bits);
  if (bits == 8)
    FillLab2Lch<UInt8>(s, b);
  else
    FillLab2Lch<UInt16>(s, b);
  return 1;
}

SInt32 LCH_PrepareLCH2LabBuffer(SInt16 bits, UInt32 bufferSize, void* buffer) {
  if (!ValidBits(bits) || !buffer || Size(bufferSize) < GetLCH2LabBufferSize(bits)) return 0;
  auto* b = static_cast<unsigned char*>(buffer);
  std::memset(b, 0, std::size_t(GetLCH2LabBufferSize(bits)));
  const Scale s = lch::MakeScale(bits);
  if (bits == 8)
    FillLch2Lab<UInt8>(s, b);
  else
    FillLch2Lab<UInt16>(s, b);
  return 1;
}

SInt32 LCH_Lab2LCH(IMAGEBUF* src, IMAGEBUF* dst, const void* lab2lchBuffer) {
  if (!lch::Pair(src, kIBFormatLAB, dst, kIBFormatLCH, lch::Fit::AtLeast)) return 0;
  lch::WithSamples(src->depth, [&](auto sample) {
    using S = decltype(sample);
    WithLab2Lch(SInt16(lch::SampleBits(src->depth)), lab2lchBuffer,
                [&](const auto& conv) { Lab2LchImage<S>(*src, *dst, conv); });
  });
  return 1;
}

SInt32 LCH_LCH2Lab(IMAGEBUF* src, IMAGEBUF* dst, const void* lch2labBuffer) {
  if (!lch::Pair(src, kIBFormatLCH, dst, kIBFormatLAB, lch::Fit::AtLeast)) return 0;
  lch::WithSamples(src->depth, [&](auto sample) {
    using S = decltype(sample);
    WithLch2Lab(SInt16(lch::SampleBits(src->depth)), lch2labBuffer,
                [&](const auto& conv) { Lch2LabImage<S>(*src, *dst, conv); });
  });
  return 1;
}

SInt32 LCH_PixelLab2LCH(SInt16 bits, const void* lab2lchBuffer, UInt16 L, UInt16 a, UInt16 b,
                        UInt16* outL, UInt16* outC, UInt16* outH) {
  if (!ValidBits(bits)) return 0;
  WithLab2Lch(bits, lab2lchBuffer, [&](const auto& conv) {
    const ChromaHue ch = conv(a, b);
    *outL = L;
    *outC = UInt16(ch.C);
    *outH = UInt16(ch.H);
  });
  return 1;
}

SInt32 LCH_PixelLCH2Lab(SInt16 bits, const void* lch2labBuffer, UInt16 L, UInt16 C, UInt16 H,
                        UInt16* outL, UInt16* outA, UInt16* outB) {
  if (!ValidBits(bits)) return 0;
  WithLch2Lab(bits, lch2labBuffer, [&](const auto& conv) {
    const AB ab = conv(C, H);
    *outL = L;
    *outA = UInt16(ab.a);
    *outB = UInt16(ab.b);
  });
  return 1;
}

Boolean FindABQuad(SInt32 da, SInt32 db, SInt32* larger, SInt32* smaller, SInt32* octant,
                   SInt16* reflect) {
  Octant o;
  const bool nonZero = Reduce(da, db, o);
  *larger = o.larger;
  *smaller = o.smaller;
  *octant = o.base;
  *reflect = o.reflect ? 1 : 0;
  return nonZero;
}
