// Table lookups of bytes with AVX-512 byte permutes: a 256-entry table fits
// four registers, so 64 samples go through it in two permutes and a blend.
// Compiled for AVX-512 alone, so this unit includes nothing with out-of-line
// code shared with the rest of the library.
#include <immintrin.h>

#include "BandKernels.h"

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

}  // namespace pixelmill
