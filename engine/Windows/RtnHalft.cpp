// SPDX-License-Identifier: GPL-3.0-or-later
// Halftone patterns and single-bit conversion.
#include "RtnHalft.h"

#include "RtnMem.h"

#include <algorithm>
#include <cstring>

namespace {

// Turns 8-bit lines into packed single-bit lines, by a fixed threshold or a tiled threshold
// pattern, and hands out the built-in patterns. SingleBitProcessPrologue allocates a state and
// settles its mask, pattern and routine; SingleBitProcess runs that routine on one line;
// SingleBitEpilogue frees the state. The state carries the pattern row from one line to the next,
// so a halftoned image must pass its lines in order. The map is kept as a pointer and must stay
// valid until the last line is done.
struct Pattern {
  int size;
  UInt8 bytes[64];
};

// Thresholds are stored row by row, and only the first size × size bytes of an entry count. They
// all lie between 18 and 238, so a mapped value of 0 sets every bit and 255 sets none.
const Pattern kPatterns[kHalftonePatterns] = {
    {8, {98,  77,  49,  105, 154, 175, 203, 144, 46,  28,  32,  84,  210, 228, 224, 168,
         70,  39,  35,  56,  182, 217, 221, 196, 119, 42,  63,  91,  130, 214, 189, 161,
         158, 179, 207, 151, 102, 81,  53,  112, 210, 228, 224, 172, 46,  28,  32,  88,
         186, 217, 221, 200, 74,  39,  35,  60,  137, 214, 193, 165, 126, 42,  67,  95}},
    {8, {18,  32,  21,  35,  25,  39,  28,  42,  46,  60,  49,  63,  53,  67,  56,  70,
         74,  88,  77,  91,  81,  95,  84,  98,  102, 116, 105, 119, 109, 123, 112, 126,
         130, 144, 133, 147, 137, 151, 140, 154, 158, 172, 161, 175, 165, 179, 168, 182,
         186, 200, 189, 203, 193, 207, 196, 210, 214, 228, 217, 231, 221, 235, 224, 238}},
    {8, {18, 46, 74, 102, 130, 158, 186, 214, 21, 49, 77, 105, 133, 161, 189, 217,
         25, 53, 81, 109, 137, 165, 193, 221, 28, 56, 84, 112, 140, 168, 196, 224,
         32, 60, 88, 116, 144, 172, 200, 228, 35, 63, 91, 119, 147, 175, 203, 231,
         39, 67, 95, 123, 151, 179, 207, 235, 42, 70, 98, 126, 154, 182, 210, 238}},
    {8, {21,  130, 49,  158, 28,  137, 56,  165, 186, 77,  214, 105, 193, 84,  221, 112,
         63,  172, 35,  144, 70,  179, 42,  151, 228, 119, 200, 91,  235, 126, 207, 98,
         28,  137, 56,  165, 21,  130, 49,  158, 193, 84,  221, 112, 186, 77,  214, 105,
         70,  179, 42,  151, 63,  172, 35,  144, 235, 126, 207, 98,  228, 119, 200, 91}},
    {6, {36, 44,  52,  132, 228, 220, 28,  20,  68,  148, 236, 212, 116, 100, 84,  164, 180, 196,
         140, 228, 220, 36, 44,  60,  156, 236, 212, 28,  20,  76,  172, 188, 204, 124, 108, 92}},
    {5, {236, 101, 110, 119, 128, 227, 91,  29,  38,  137, 218, 83, 20,
         47,  146, 209, 74,  65,  56,  155, 200, 191, 182, 173, 164}},
    {5, {227, 191, 119, 155, 236, 146, 83,  56,  91,  200, 110, 47, 20,
         29,  128, 182, 74,  38,  65,  164, 218, 137, 101, 173, 209}},
    {4, {107, 121, 135, 149, 93, 23, 37, 163, 79, 65, 51, 177, 233, 219, 205, 191}},
    {4, {149, 135, 107, 65, 121, 93, 51, 191, 79, 37, 177, 219, 23, 163, 205, 233}},
    {4, {219, 163, 107, 233, 93, 37, 51, 177, 149, 23, 65, 121, 205, 79, 135, 191}},
    {3, {40, 150, 84, 216, 128, 172, 106, 194, 62}},
    {2, {44, 212, 156, 100}},
};

// Packs one bit per pixel, first pixel in the top bit; a partial last byte
// is zero-filled before the mask.
template <class Decide>
void Pack(const SingleBitState* s, UInt8* d, const UInt8* src, long pixels, Decide bit) {
  UInt8 byte = 0;
  for (long x = 0; x < pixels; ++x) {
    if (bit(s->map[src[x]], x)) byte |= UInt8(0x80 >> (x & 7));
    // The second test flushes the last byte when the width is no multiple of 8. Ten pixels give
    // two bytes, and the six unused bits of the second come out as 1 when the mask inverts.
    if ((x & 7) == 7 || x + 1 == pixels) {
      *d++ = UInt8(byte ^ s->mask);
      byte = 0;
    }
  }
}

// The threshold applies after the map: a mapped 127 sets the bit, 128 leaves it clear.
void lineartProcess(SingleBitState* s, UInt8* d, const UInt8* src, long pixels) {
  Pack(s, d, src, pixels, [](UInt8 v, long) { return v < 128; });
}

void halftoneProcess(SingleBitState* s, UInt8* d, const UInt8* src, long pixels) {
  const UInt8* row = s->pattern + std::size_t(s->row) * s->size;
  Pack(s, d, src, pixels, [&](UInt8 v, long x) { return v < row[x % s->size]; });
  // Each call moves down one pattern row and wraps, so size 3 runs 0, 1, 2, 0. The modulo needs a
  // non-zero size, which the prologue ensures before it picks this routine.
  s->row = UInt16((s->row + 1) % s->size);
}

}  // namespace

SInt16 GetNumOfHTPattern() { return kHalftonePatterns; }

SInt16 GetHTPatStruct(SInt16* out, int first, int count) {
  if (first < 0 || first >= kHalftonePatterns || count <= 0) return 0;
  // Cuts the count at the end of the table: first 10 with count 5 copies two descriptors.
  count = std::min(count, kHalftonePatterns - first);
  // The index lands in the high byte and the size in both halves of the low byte: index 1 with
  // size 8 gives 256 + 136 = 392, or 0x0188.
  for (int i = 0; i < count; ++i) out[i] = SInt16((first + i) * 256 + kPatterns[first + i].size * 17);
  return SInt16(count);
}

// The caller's buffer must hold size × size bytes, up to 64 for the 8 × 8 patterns.
int GetHTPattern(void* out, int index) {
  if (index < 0 || index >= kHalftonePatterns) return 0;
  const Pattern& p = kPatterns[index];
  std::memcpy(out, p.bytes, std::size_t(p.size) * p.size);
  return p.size;
}

SingleBitState* SingleBitProcessPrologue(int polarity, const UInt8* map, int index, UInt8* patternBuffer, int size,
                                         std::uintptr_t* handle) {
  const bool builtIn = index >= 0 && index < kHalftonePatterns;
  // A valid built-in index takes precedence over the caller's pattern. A size without a buffer
  // falls through to line art.
  const bool own = !builtIn && patternBuffer && size != 0;
  // Checked before the allocation, so nothing has to be freed here. A larger size would overrun
  // the 256 bytes of own.
  if (own && (size < 1 || size > kMaxPatternSize)) return nullptr;
  auto* s = static_cast<SingleBitState*>(lpMyGlobalAlloc(handle, sizeof(SingleBitState)));
  if (!s) return nullptr;
  std::memset(s, 0, sizeof *s);
  // Any polarity other than 1 inverts. Pack keeps only the low byte of the XOR, so 0xFFFF flips
  // all eight pixels.
  s->mask = SInt16(polarity == 1 ? 0 : 0xFFFF);
  s->map = map;
  s->routine = lineartProcess;
  if (builtIn) {
    const Pattern& p = kPatterns[index];
    s->size = UInt16(p.size);
    // Points into the constant table, so there is nothing to free for it.
    s->pattern = p.bytes;
    s->routine = halftoneProcess;
    // Here the buffer is an output and size is ignored; it needs room for 1 + size × size bytes,
    // at most 65.
    if (patternBuffer) {
      patternBuffer[0] = UInt8(p.size);
      std::memcpy(patternBuffer + 1, p.bytes, std::size_t(p.size) * p.size);
    }
  } else if (own) {
    s->size = UInt16(size);
    // The caller's pattern is copied into the state, so its buffer may be reused after this call.
    std::memcpy(s->own, patternBuffer, std::size_t(size) * size);
    s->pattern = s->own;
    s->routine = halftoneProcess;
  }
  return s;
}

// A null state or an empty line does nothing, and the pattern row does not advance.
void SingleBitProcess(SingleBitState* state, UInt8* destination, const UInt8* source, long pixels) {
  if (state && pixels > 0) state->routine(state, destination, source, pixels);
}

void SingleBitEpilogue(std::uintptr_t* handle, SingleBitState** state) { vMyGlobalFree(handle, state); }
