// SPDX-License-Identifier: GPL-3.0-or-later
// Set-up steps of the indexed-colour conversion: channel bounds and level
// tables of a uniform palette, the adaptive lookup table grown box by box
// around the palette's colours, and the diffusion weight tables.
#include <pixelmill/IndexedColor.h>

#include <pixelmill/Palette.h>

#include "IndexedColorLayout.h"

#include <cstring>

using namespace indexed;

UInt16 SearchPaletteBoundary(SInt16 colourCount, const unsigned char* palette, SInt16 channel,
                             UInt16* low, UInt16* high) {
  const unsigned char* v = palette + channel;
  *low = v[0];
  int last = colourCount - 1;
  while (last > 0 && v[3 * last] == 0) --last;
  *high = v[3 * last];
  for (int i = 1; i < colourCount; ++i)
    if (v[3 * i] != v[0]) return UInt16(v[3 * i] - v[0]);
  return 0;
}

void SetUniformError(SInt16 colourCount, const unsigned char* palette, SInt16 channel,
                     unsigned char* excessTable, unsigned char* baseTable) {
  bool isLevel[256] = {};
  int number = 0, highest = -1;
  std::memset(excessTable, 0, kTable);
  std::memset(baseTable, 0, kTable);
  for (int i = 0; i < colourCount; ++i) {
    const int v = palette[3 * i + channel];
    if (v <= highest) continue;
    highest = v;
    isLevel[v] = true;
    baseTable[v] = UInt8(number++);
  }
  int below = -1;  // the largest level seen so far
  for (int v = 0; v < 256; ++v) {
    if (isLevel[v]) {
      below = v;
      continue;
    }
    if (v == 0) continue;
    excessTable[v] = UInt8(below < 0 ? v : v - below);
    baseTable[v] = below < 0 ? 0 : baseTable[below];
  }
}

void InitializeLookUpTable(Ptr work) {
  auto* w = reinterpret_cast<unsigned char*>(work);
  const DiffusionParts parts = DiffusionLayout(SInt16(Get16(w, kPaletteType)));
  static constexpr SInt32 kSixteenths[] = {7, 5, 3, 1};
  for (int t = 0; t < 4; ++t) {
    SInt32* table = Weights(w, parts.weights, t);
    for (int i = 0; i < int(kTable); ++i) table[i] = i * kSixteenths[t] * 4096;
  }
}

namespace {

// Faces of an entry's box, in the order they are visited.
struct Face {
  int axis;  // 0 red, 1 green, 2 blue
  bool high;
};
constexpr Face kFaces[6] = {{2, true}, {2, false}, {1, false}, {1, true}, {0, true}, {0, false}};

struct Grower {
  int centre[3];
  bool frozen[6];
  int bound[6];
};

int Cell(const int c[3]) { return (c[0] * 32 + c[1]) * 32 + c[2]; }

// Claims every unclaimed cell of the face's plane of box [lo, hi]; true
// when any was claimed.
bool ClaimPlane(unsigned char* lookup, int entry, const Face& f, const int lo[3], const int hi[3]) {
  const int a = f.axis, b = (a + 1) % 3, c = (a + 2) % 3;
  int at[3];
  at[a] = f.high ? hi[a] : lo[a];
  bool claimed = false;
  for (at[b] = lo[b]; at[b] <= hi[b]; ++at[b])
    for (at[c] = lo[c]; at[c] <= hi[c]; ++at[c]) {
      unsigned char* cell = lookup + 2 * Cell(at);
      if (cell[1]) continue;
      cell[0] = UInt8(entry);
      cell[1] = 1;
      claimed = true;
    }
  return claimed;
}

}  // namespace

// Every palette entry claims its own 5-bit cell, then grows a box around
// it one cell a pass, claiming what no entry reached first; a face that
// claims nothing stops where it is.
void indexed::GrowLookup(SInt16 colourCount, const unsigned char* palette, unsigned char* lookup) {
  Grower g[kPaletteEntries];
  for (int i = 0; i < colourCount; ++i) {
    Grower& e = g[i];
    for (int k = 0; k < 3; ++k) e.centre[k] = palette[3 * i + k] >> 3;
    std::memset(e.frozen, 0, sizeof e.frozen);
    unsigned char* cell = lookup + 2 * Cell(e.centre);
    cell[0] = UInt8(i);
    cell[1] = 1;
  }
  bool finished[kPaletteEntries] = {};
  int unfinished = colourCount;
  for (int d = 1; unfinished > 0; ++d) {
    for (int i = 0; i < colourCount; ++i) {
      if (finished[i]) continue;
      Grower& e = g[i];
      int lo[3], hi[3];
      for (int k = 0; k < 3; ++k) {
        lo[k] = e.centre[k] - d < 0 ? 0 : e.centre[k] - d;
        hi[k] = e.centre[k] + d > 31 ? 31 : e.centre[k] + d;
      }
      for (int f = 0; f < 6; ++f)
        if (e.frozen[f]) (kFaces[f].high ? hi : lo)[kFaces[f].axis] = e.bound[f];
      bool allFrozen = true;
      for (int f = 0; f < 6; ++f) {
        if (e.frozen[f]) continue;
        if (!ClaimPlane(lookup, i, kFaces[f], lo, hi)) {
          e.frozen[f] = true;
          e.bound[f] = (kFaces[f].high ? hi : lo)[kFaces[f].axis];
        } else {
          allFrozen = false;
        }
      }
      if (allFrozen) {
        finished[i] = true;
        --unfinished;
      }
    }
  }
}

void SetAdaptiveBase(SInt16 colourCount, const unsigned char* palette, Ptr work) {
  auto* w = reinterpret_cast<unsigned char*>(work);
  GrowLookup(colourCount, palette, w + kLookup);
  for (int ch = 0; ch < 3; ++ch)
    for (int i = 0; i < colourCount; ++i)
      w[kQuantised + ch * kTable + i] = Expand5(palette[3 * i + ch] >> 3);
}
