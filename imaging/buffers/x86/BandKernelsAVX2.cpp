// SPDX-License-Identifier: GPL-3.0-or-later
// The layout-copy row kernels with AVX2 byte shuffles. Compiled for AVX2
// alone, so this unit includes nothing with out-of-line code shared with the
// rest of the library, and everything but the kernel table is local to it.
// Each kernel converts whole groups of pixels while its loads stay inside
// the row and leaves the tail to the plain kernel.
#include <immintrin.h>

#include "BandKernels.h"

namespace pixelmill {
namespace {

inline __m256i Load2(const unsigned char* lo, const unsigned char* hi) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lo))),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(hi)), 1);
}

// Eight pixels a step: each 16-byte half takes four pixels from its own
// load (the second starting 12 bytes in), so a step reads 28 bytes.
void crgbTo0rgb(const unsigned char* s, unsigned char* d, Size width) {
  const __m256i spread = _mm256_setr_epi8(-1, 0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11,  //
                                          -1, 0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11);
  Size i = 0;
  for (; i + 10 <= width; i += 8) {
    const __m256i v = Load2(s + 3 * i, s + 3 * i + 12);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 4 * i), _mm256_shuffle_epi8(v, spread));
  }
  kPlainBandKernels.crgbTo0rgb(s + 3 * i, d + 4 * i, width - i);
}

void zeroRgbToCrgb(const unsigned char* s, unsigned char* d, Size width) {
  const __m256i pack = _mm256_setr_epi8(1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, -1, -1, -1, -1,  //
                                        1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, -1, -1, -1, -1);
  const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7);
  Size i = 0;
  for (; i + 8 <= width; i += 8) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 4 * i));
    const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(v, pack), join);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 3 * i), _mm256_castsi256_si128(packed));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 3 * i + 16), _mm256_extracti128_si256(packed, 1));
  }
  kPlainBandKernels.zeroRgbToCrgb(s + 4 * i, d + 3 * i, width - i);
}

// Sixteen pixels a step: byte j of the 48 output bytes is sample j % 3 of
// pixel j / 3.
void planarTocrgb(const unsigned char* r, const unsigned char* g, const unsigned char* b, unsigned char* d,
                  Size width) {
  alignas(16) static constexpr signed char kMasks[3][3][16] = {
      {{0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1, -1, 5},
       {-1, 0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1, -1},
       {-1, -1, 0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1}},
      {{-1, -1, 6, -1, -1, 7, -1, -1, 8, -1, -1, 9, -1, -1, 10, -1},
       {5, -1, -1, 6, -1, -1, 7, -1, -1, 8, -1, -1, 9, -1, -1, 10},
       {-1, 5, -1, -1, 6, -1, -1, 7, -1, -1, 8, -1, -1, 9, -1, -1}},
      {{-1, 11, -1, -1, 12, -1, -1, 13, -1, -1, 14, -1, -1, 15, -1, -1},
       {-1, -1, 11, -1, -1, 12, -1, -1, 13, -1, -1, 14, -1, -1, 15, -1},
       {10, -1, -1, 11, -1, -1, 12, -1, -1, 13, -1, -1, 14, -1, -1, 15}}};
  Size i = 0;
  for (; i + 16 <= width; i += 16) {
    const __m128i planes[3] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + i)),
                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + i)),
                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i))};
    for (int k = 0; k < 3; ++k) {
      __m128i out = _mm_setzero_si128();
      for (int c = 0; c < 3; ++c)
        out = _mm_or_si128(out, _mm_shuffle_epi8(planes[c], _mm_load_si128(reinterpret_cast<const __m128i*>(kMasks[k][c]))));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 3 * i + 16 * k), out);
    }
  }
  kPlainBandKernels.planarTocrgb(r + i, g + i, b + i, d + 3 * i, width - i);
}

// Sixteen pixels a step: zero beside red and green beside blue as 16-bit
// pairs, the pairs then joined into 0rgb words.
void planarTo0rgb(const unsigned char* r, const unsigned char* g, const unsigned char* b, unsigned char* d,
                  Size width) {
  const __m128i zero = _mm_setzero_si128();
  Size i = 0;
  for (; i + 16 <= width; i += 16) {
    const __m128i rv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + i));
    const __m128i gv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + i));
    const __m128i bv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    const __m128i zr[2] = {_mm_unpacklo_epi8(zero, rv), _mm_unpackhi_epi8(zero, rv)};
    const __m128i gb[2] = {_mm_unpacklo_epi8(gv, bv), _mm_unpackhi_epi8(gv, bv)};
    for (int h = 0; h < 2; ++h) {
      const __m256i px = _mm256_setr_m128i(_mm_unpacklo_epi16(zr[h], gb[h]), _mm_unpackhi_epi16(zr[h], gb[h]));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 4 * i + 32 * h), px);
    }
  }
  kPlainBandKernels.planarTo0rgb(r + i, g + i, b + i, d + 4 * i, width - i);
}

// Four deep pixels (12 words) into 16 bytes: each half of a 32-byte load
// holds two pixels at words 0-5 (the second half starts 12 bytes in); the
// words are shifted down, their low bytes picked and the halves merged.
template <int kShift>
inline __m128i DeepFour(const unsigned char* s) {
  const __m256i pick = _mm256_setr_epi8(-1, 0, 2, 4, -1, 6, 8, 10, -1, -1, -1, -1, -1, -1, -1, -1,  //
                                        -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 2, 4, -1, 6, 8, 10);
  const __m256i v = _mm256_shuffle_epi8(_mm256_srli_epi16(Load2(s, s + 12), kShift), pick);
  return _mm_or_si128(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
}

template <int kShift>
void deepTo0rgb(const unsigned char* s, unsigned char* d, Size width) {
  Size i = 0;
  // A step reads 28 bytes past its first pixel's 48: one pixel of slack.
  for (; i + 9 <= width; i += 8) {
    const __m128i lo = DeepFour<kShift>(s + 6 * i), hi = DeepFour<kShift>(s + 6 * i + 24);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 4 * i),
                        _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1));
  }
  kPlainBandKernels.deepTo0rgb[kShift / 2 - 1](s + 6 * i, d + 4 * i, width - i);
}

// Four accumulators of sixteen words each, folded at the end.
UInt32 orWords(const unsigned char* s, Size n) {
  __m256i acc[4] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
  Size i = 0;
  for (; i + 64 <= n; i += 64)
    for (int k = 0; k < 4; ++k)
      acc[k] = _mm256_or_si256(acc[k], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 2 * i + 32 * k)));
  for (; i + 16 <= n; i += 16)
    acc[0] = _mm256_or_si256(acc[0], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 2 * i)));
  const __m256i all = _mm256_or_si256(_mm256_or_si256(acc[0], acc[1]), _mm256_or_si256(acc[2], acc[3]));
  __m128i x = _mm_or_si128(_mm256_castsi256_si128(all), _mm256_extracti128_si256(all, 1));
  x = _mm_or_si128(x, _mm_srli_si128(x, 8));
  x = _mm_or_si128(x, _mm_srli_si128(x, 4));
  x = _mm_or_si128(x, _mm_srli_si128(x, 2));
  return (UInt32(_mm_cvtsi128_si32(x)) & 0xFFFFu) | kPlainBandKernels.orWords(s + 2 * i, n - i);
}

// Two vectors a step; every load of a step comes before its stores, so a
// run may be shifted in place.
void shiftWords(const unsigned char* s, unsigned char* d, Size n, int shift) {
  const __m128i count = _mm_cvtsi32_si128(shift < 0 ? -shift : shift);
  Size i = 0;
  auto run = [&](auto op) {
    for (; i + 32 <= n; i += 32) {
      const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 2 * i));
      const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 2 * i + 32));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 2 * i), op(a, count));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 2 * i + 32), op(b, count));
    }
  };
  if (shift < 0) run([](__m256i v, __m128i c) { return _mm256_sll_epi16(v, c); });
  else run([](__m256i v, __m128i c) { return _mm256_srl_epi16(v, c); });
  kPlainBandKernels.shiftWords(s + 2 * i, d + 2 * i, n - i, shift);
}

}  // namespace

const BandKernels kAVX2BandKernels{crgbTo0rgb,
                                   zeroRgbToCrgb,
                                   planarTocrgb,
                                   planarTo0rgb,
                                   {deepTo0rgb<2>, deepTo0rgb<4>, deepTo0rgb<6>, deepTo0rgb<8>},
                                   orWords,
                                   nullptr,
                                   shiftWords,
                                   nullptr};

}  // namespace pixelmill
