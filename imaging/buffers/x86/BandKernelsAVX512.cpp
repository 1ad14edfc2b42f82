// SPDX-License-Identifier: GPL-3.0-or-later
// Table lookups with AVX-512: byte tables through byte permutes (a 256-entry
// table fits four registers, so 64 samples go through it in two permutes and
// a blend), 65536-entry tables through gathers, which keep many lookups
// outside the first-level cache in flight at once.
// Compiled for AVX-512 alone, so this unit includes nothing with out-of-line
// code shared with the rest of the library.
#include <immintrin.h>

#include "BandKernels.h"

// GCC 12 reports its own AVX-512 intrinsics' undefined pass-through operands
// as uninitialised once they are inlined here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace pixelmill {
namespace {

struct Table {
  __m512i low;   // entries 0-63, then 64-127 in `lowHigh`
  __m512i lowHigh;
  __m512i high;  // entries 128-191, then 192-255
  __m512i highHigh;
  explicit Table(const UInt8* t)
      : low(_mm512_loadu_si512(t)),
        lowHigh(_mm512_loadu_si512(t + 64)),
        high(_mm512_loadu_si512(t + 128)),
        highHigh(_mm512_loadu_si512(t + 192)) {}
  __m512i Look(__m512i v) const {
    const __m512i a = _mm512_permutex2var_epi8(low, v, lowHigh);
    const __m512i b = _mm512_permutex2var_epi8(high, v, highHigh);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), a, b);
  }
};

// Bit j set where (phase + j) % channels == c (channels 3 or 4): every
// channels-th bit, from the first j of the channel.
__mmask64 ChannelMask(int channels, int phase, int c) {
  const unsigned long long every = channels == 3 ? 0x9249249249249249ull : 0x1111111111111111ull;
  return __mmask64(every << ((c - phase + channels) % channels));
}

}  // namespace

void Lut8AVX512(const unsigned char* s, unsigned char* d, Size n, const UInt8* const* tables, int channels) {
  if (n <= 0) return;
  const Table t0(tables[0]);
  if (channels == 1) {
    Size i = 0;
    for (; i + 64 <= n; i += 64)
      _mm512_storeu_si512(d + i, t0.Look(_mm512_loadu_si512(s + i)));
    if (i < n) {
      const __mmask64 tail = _cvtu64_mask64(~0ull >> (64 - (n - i)));
      _mm512_mask_storeu_epi8(d + i, tail, t0.Look(_mm512_maskz_loadu_epi8(tail, s + i)));
    }
    return;
  }
  const Table t1(tables[1]), t2(tables[2]);
  const Table t3(tables[channels == 4 ? 3 : 0]);
  // A 64-sample step moves the channel phase on by 64 % channels: one for
  // three channels, none for four.
  __mmask64 masks[3][4];
  for (int phase = 0; phase < 3; ++phase)
    for (int c = 0; c < 4; ++c) masks[phase][c] = c < channels ? ChannelMask(channels, phase, c) : 0;
  auto look = [&](__m512i v, int phase) {
    const __mmask64* m = masks[phase];
    __m512i out = t0.Look(v);
    out = _mm512_mask_mov_epi8(out, m[1], t1.Look(v));
    out = _mm512_mask_mov_epi8(out, m[2], t2.Look(v));
    if (channels == 4) out = _mm512_mask_mov_epi8(out, m[3], t3.Look(v));
    return out;
  };
  Size i = 0;
  int phase = 0;
  for (; i + 64 <= n; i += 64) {
    _mm512_storeu_si512(d + i, look(_mm512_loadu_si512(s + i), phase));
    phase = (phase + 64) % channels;
  }
  if (i < n) {
    const __mmask64 tail = _cvtu64_mask64(~0ull >> (64 - (n - i)));
    _mm512_mask_storeu_epi8(d + i, tail, look(_mm512_maskz_loadu_epi8(tail, s + i), phase));
  }
}

bool Lut16AVX512(const unsigned char* s, unsigned char* d, Size n, const void* const* tables, int channels,
                 int outBytes) {
  // Every lane reads from the first table's address plus a 32-bit offset:
  // the tables must lie within reach of it.
  const auto* base = static_cast<const unsigned char*>(tables[0]);
  constexpr long long kReach = (1ll << 31) - (1ll << 18);
  int offset[4] = {};
  for (int c = 1; c < channels; ++c) {
    const long long o = static_cast<const unsigned char*>(tables[c]) - base;
    if (o >= kReach || o <= -kReach) return false;
    offset[c] = int(o);
  }
  // Lane j of the step that starts at channel phase p reads the table of
  // channel (p + j) % channels. A step of 16 samples moves the phase on by
  // one for three channels, by none for one or four.
  __m512i offsets[3];
  for (int phase = 0; phase < 3; ++phase) {
    alignas(64) int o[16];
    for (int j = 0; j < 16; ++j) o[j] = offset[(phase + j) % channels];
    offsets[phase] = _mm512_load_si512(o);
  }
  // Whole aligned dwords, so no read leaves a table: the entry's byte or
  // word is shifted down out of its dword.
  const int entryShift = outBytes == 1 ? 0 : 1;
  const __m512i whole = _mm512_set1_epi32(~3), within = _mm512_set1_epi32(outBytes == 1 ? 3 : 2);
  auto look = [&](__m512i v, int phase, __mmask16 lanes) {
    const __m512i at = _mm512_slli_epi32(v, entryShift);
    const __m512i index = _mm512_add_epi32(offsets[phase], _mm512_and_si512(at, whole));
    const __m512i g = _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), lanes, index, base, 1);
    return _mm512_srlv_epi32(g, _mm512_slli_epi32(_mm512_and_si512(at, within), 3));
  };
  Size i = 0;
  int phase = 0;
  for (; i + 16 <= n; i += 16) {
    const __m512i v = _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 2 * i)));
    const __m512i out = look(v, phase, 0xFFFF);
    if (outBytes == 1)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm512_cvtepi32_epi8(out));
    else
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 2 * i), _mm512_cvtepi32_epi16(out));
    phase = (phase + 16) % channels;
  }
  if (i < n) {
    const __mmask16 tail = __mmask16((1u << (n - i)) - 1);
    const __m512i v = _mm512_cvtepu16_epi32(
        _mm512_castsi512_si256(_mm512_maskz_loadu_epi16(__mmask32(tail), s + 2 * i)));
    const __m512i out = look(v, phase, tail);
    if (outBytes == 1)
      _mm512_mask_cvtepi32_storeu_epi8(d + i, tail, out);
    else
      _mm512_mask_cvtepi32_storeu_epi16(d + 2 * i, tail, out);
  }
  return true;
}

}  // namespace pixelmill
