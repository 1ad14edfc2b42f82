// SPDX-License-Identifier: GPL-3.0-or-later
// Gamma table building and conversion.
#include "RtnGamma.h"

#include "RtnMem.h"

#include <algorithm>
#include <cstring>

namespace {

bool Used(const GammaTable* g, int plane) { return g && (g->planes >> plane & 1) && g->table[plane]; }

// Source byte s widened to 16 bits for g = n / 256 entries per source value.
UInt32 Widen(UInt32 v, UInt32 g) { return g * v + v / (256 / g); }

// Each source entry b yields g entries: g − 1 blended from its predecessor a
// and b itself last.
void InterpolatePlane(UInt8* d, int wd, UInt32 n, const UInt8* s, UInt32 m) {
  const UInt32 g = n / 256;
  if (g == 0) return;
  UInt32 k = 0;
  for (UInt32 i = 0; i < m && k < n; ++i) {
    const UInt32 b = s[i], a = i ? s[i - 1] : b;
    for (UInt32 j = 0; j < g && k < n; ++j, ++k) {
      const UInt32 v = j + 1 == g ? b : ((g - 1 - j) * a + (j + 1) * b) / g;
      PutSample(d, k, wd, wd == 2 ? Widen(v, g) : v);
    }
  }
}

// Runs convert(destination plane, n, width, source plane) for each plane the
// destination uses; a plane the source lacks becomes linear.
template <class Convert>
void EachPlane(GammaTable* destination, const GammaTable* source, Convert convert) {
  for (int p = 0; p < 3; ++p) {
    if (!Used(destination, p)) continue;
    if (Used(source, p))
      convert(destination->table[p], destination->entries, destination->width, source->table[p]);
    else
      LinearGammaPlane(destination->table[p], destination->entries, destination->width);
  }
}

}  // namespace

void LinearGammaPlane(UInt8* table, UInt32 entries, int width) {
  if (width == 2) {
    for (UInt32 i = 0; i < entries; ++i) PutWord(table + 2 * i, i);
    return;
  }
  const UInt32 repeat = std::max<UInt32>(entries / 256, 1);
  for (UInt32 i = 0; i < entries; ++i) table[i] = UInt8(i / repeat);
}

void GetLinearGamma(GammaTable* gamma) {
  for (int p = 0; p < 3; ++p)
    if (Used(gamma, p)) LinearGammaPlane(gamma->table[p], gamma->entries, gamma->width);
}

void ExpandGamma(GammaTable* destination, const GammaTable* source) {
  const UInt32 m = source ? source->entries : 0;
  const int ws = source ? source->width : 1;
  EachPlane(destination, source, [&](UInt8* d, UInt32 n, int wd, const UInt8* s) {
    if (ws == 1 && m < n) {
      InterpolatePlane(d, wd, n, s, m);
    } else if (wd == 1 && ws == 1) {
      std::memcpy(d, s, n);
    } else if (wd == 2 && ws == 1) {
      const UInt32 g = std::max<UInt32>(n / 256, 1);
      for (UInt32 i = 0; i < n; ++i) PutWord(d + 2 * i, Widen(s[i], g));
    } else if (wd == 2 && ws == 2) {
      std::memcpy(d, s, 2 * std::size_t(std::min(m, n)));
    }
  });
}

void To14Gamma(GammaTable* destination, const GammaTable* source) {
  EachPlane(destination, source, [&](UInt8* d, UInt32 n, int wd, const UInt8* s) {
    for (UInt32 i = 0; i < n && 4 * i < source->entries; ++i) {
      const UInt32 v = source->width == 2 ? UInt32(GetWord(s + 8 * i)) >> 2 : UInt32(s[4 * i]) << 6;
      PutSample(d, i, wd, v);
    }
  });
}
