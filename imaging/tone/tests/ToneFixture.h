// SPDX-License-Identifier: GPL-3.0-or-later
// Tables for the tone-builder tests: owned lookup tables pre-filled with a
// marker pattern (so an untouched table shows), the nine table shapes, and
// entry access by shape.
#pragma once

#include <pixelmill/Lut.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tonetest {

struct LutDeleter {
  void operator()(LUT* l) const { DisposLut(l); }
};
using OwnedLut = std::unique_ptr<LUT, LutDeleter>;

struct Shape {
  SInt32 entries;
  SInt16 outBytes;
  int inBits;
  int outBits;
  int OutMax() const { return (1 << outBits) - 1; }
  // The input shifted down to the output width: the identity of the shape.
  SInt32 Identity(SInt32 i) const { return i >> (inBits - outBits); }
};

inline const Shape kAllShapes[9] = {
    {256, 1, 8, 8},    {1024, 1, 10, 8},   {1024, 2, 10, 10}, {4096, 1, 12, 8},   {4096, 2, 12, 12},
    {16384, 1, 14, 8}, {16384, 2, 14, 14}, {65536, 1, 16, 8}, {65536, 2, 16, 16},
};

inline std::string Name(const Shape& s) {
  return std::to_string(s.entries) + "x" + std::to_string(s.outBits);
}

inline Size TableBytes(const LUT& lut) {
  return lut.entries == 256 || lut.outBytes == 1 ? Size(lut.entries) : 2 * Size(lut.entries);
}

constexpr unsigned char kMarker = 0xA5;

// Tables for every flag bit in `channels`, each byte set to kMarker.
inline OwnedLut MakeLut(SInt16 channels, SInt32 entries, SInt16 outBytes) {
  OwnedLut lut(NewLut(channels, entries, outBytes));
  if (lut)
    for (Ptr t : lut->tables)
      if (t) std::memset(t, kMarker, std::size_t(TableBytes(*lut)));
  return lut;
}
inline OwnedLut MakeLut(SInt16 channels, const Shape& s) {
  return MakeLut(channels, s.entries, s.outBytes);
}

// Entry i of table t (0 to 3): a byte for 8-bit outputs, else a 16-bit word.
inline SInt32 At(const LUT& lut, int t, SInt32 i) {
  const auto* p = reinterpret_cast<const unsigned char*>(lut.tables[t]);
  if (TableBytes(lut) == Size(lut.entries)) return p[i];
  UInt16 v;
  std::memcpy(&v, p + 2 * i, 2);
  return v;
}

inline std::vector<unsigned char> Bytes(const LUT& lut, int t) {
  const auto* p = reinterpret_cast<const unsigned char*>(lut.tables[t]);
  return {p, p + TableBytes(lut)};
}

inline bool Untouched(const LUT& lut, int t) {
  for (unsigned char b : Bytes(lut, t))
    if (b != kMarker) return false;
  return true;
}

// Fails at the first entry of table t that is not the shape's identity.
inline void ExpectIdentity(const LUT& lut, int t, const Shape& s) {
  for (SInt32 i = 0; i < s.entries; ++i)
    if (At(lut, t, i) != s.Identity(i)) {
      ADD_FAILURE() << Name(s) << " table " << t << " entry " << i << ": " << At(lut, t, i)
                    << ", identity " << s.Identity(i);
      return;
    }
}

}  // namespace tonetest
