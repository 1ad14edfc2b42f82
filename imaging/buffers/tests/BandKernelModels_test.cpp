// SPDX-License-Identifier: GPL-3.0-or-later
// Every kernel version this processor runs, the plain one included, against
// the loop each kernel stands for, written out here once more, on the same
// rows: each row sits at the very end of its own allocation so that a read
// or write past it trips the address sanitizer, at every width up to a few
// vector steps (so every tail length is reached) and at odd start addresses.
// The kernels alone: these tests also run on the plain versions built
// without the others (portable/).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "../BandKernels.h"
#include "BufferFixture.h"
#include "KernelLevels.h"

namespace bandkernels_test {

using namespace pixelmill;
using buffertest::PutWord;
using buffertest::Word;

// What each kernel computes, one sample at a time (host-order words).
namespace model {

void CrgbTo0rgb(const unsigned char* s, unsigned char* d, Size width) {
  for (Size i = 0; i < width; ++i) {
    d[4 * i] = 0;
    for (int c = 0; c < 3; ++c) d[4 * i + 1 + c] = s[3 * i + c];
  }
}
void ZeroRgbToCrgb(const unsigned char* s, unsigned char* d, Size width) {
  for (Size i = 0; i < width; ++i)
    for (int c = 0; c < 3; ++c) d[3 * i + c] = s[4 * i + 1 + c];
}
void PlanarTocrgb(const unsigned char* r, const unsigned char* g, const unsigned char* b, unsigned char* d,
                  Size width) {
  for (Size i = 0; i < width; ++i) {
    d[3 * i] = r[i];
    d[3 * i + 1] = g[i];
    d[3 * i + 2] = b[i];
  }
}
void PlanarTo0rgb(const unsigned char* r, const unsigned char* g, const unsigned char* b, unsigned char* d,
                  Size width) {
  for (Size i = 0; i < width; ++i) {
    d[4 * i] = 0;
    d[4 * i + 1] = r[i];
    d[4 * i + 2] = g[i];
    d[4 * i + 3] = b[i];
  }
}
// Bits kShift to kShift + 7 of each 16-bit sample.
template <int kShift>
void DeepTo0rgb(const unsigned char* s, unsigned char* d, Size width) {
  for (Size i = 0; i < width; ++i) {
    d[4 * i] = 0;
    for (int c = 0; c < 3; ++c) d[4 * i + 1 + c] = UInt8(Word(s + 6 * i + 2 * c) >> kShift);
  }
}
UInt32 OrWords(const unsigned char* s, Size n) {
  UInt32 any = 0;
  for (Size i = 0; i < n; ++i) any |= Word(s + 2 * i);
  return any;
}
void Lut8(const unsigned char* s, unsigned char* d, Size n, const UInt8* const* tables, int channels) {
  for (Size i = 0; i < n; ++i) d[i] = tables[i % channels][s[i]];
}
void Lut16(const unsigned char* s, unsigned char* d, Size n, const void* const* tables, int channels,
           int outBytes) {
  for (Size i = 0; i < n; ++i) {
    const void* t = tables[i % channels];
    const UInt16 v = Word(s + 2 * i);
    if (outBytes == 1) d[i] = static_cast<const UInt8*>(t)[v];
    else PutWord(d + 2 * i, static_cast<const UInt16*>(t)[v]);
  }
}
void ShiftWords(const unsigned char* s, unsigned char* d, Size n, int shift) {
  for (Size i = 0; i < n; ++i) {
    const UInt32 v = Word(s + 2 * i);
    PutWord(d + 2 * i, UInt16(shift < 0 ? v << -shift : v >> shift));
  }
}

}  // namespace model

// n bytes of noise ending exactly at the end of their allocation, starting
// `skew` bytes into it.
struct Row {
  std::vector<unsigned char> bytes;
  std::size_t skew;
  Row(Size n, std::size_t skewBy, unsigned seed) : bytes(std::size_t(n) + skewBy), skew(skewBy) {
    std::mt19937 gen(seed);
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(gen());
  }
  unsigned char* data() { return bytes.data() + skew; }
  std::vector<unsigned char> Bytes() const { return {bytes.begin() + std::ptrdiff_t(skew), bytes.end()}; }
};

struct RowCase {
  const char* name;
  Size srcPixel, dstPixel;
  RowKernel BandKernels::*kernel;
  int deep;  // index into deepTo0rgb, or -1
  RowKernel model;
};

RowKernel Pick(const BandKernels& k, const RowCase& c) { return c.deep >= 0 ? k.deepTo0rgb[c.deep] : k.*(c.kernel); }

TEST(BandKernels, EveryVersionMatchesTheRowModels) {
  const RowCase cases[] = {
      {"crgb to 0rgb", 3, 4, &BandKernels::crgbTo0rgb, -1, model::CrgbTo0rgb},
      {"0rgb to crgb", 4, 3, &BandKernels::zeroRgbToCrgb, -1, model::ZeroRgbToCrgb},
      {"deep>>2 to 0rgb", 6, 4, nullptr, 0, model::DeepTo0rgb<2>},
      {"deep>>4 to 0rgb", 6, 4, nullptr, 1, model::DeepTo0rgb<4>},
      {"deep>>6 to 0rgb", 6, 4, nullptr, 2, model::DeepTo0rgb<6>},
      {"deep>>8 to 0rgb", 6, 4, nullptr, 3, model::DeepTo0rgb<8>},
  };
  for (KernelLevel level : AllLevels()) {
    const BandKernels& k = *BandKernelsFor(level);
    for (const RowCase& c : cases)
      for (Size width = 0; width <= 70; ++width)
        for (std::size_t skew : {0, 1, 3}) {
          Row src(width * c.srcPixel, skew, unsigned(width)), want(width * c.dstPixel, skew, 7),
              got(width * c.dstPixel, skew, 7);
          c.model(src.data(), want.data(), width);
          Pick(k, c)(src.data(), got.data(), width);
          ASSERT_EQ(got.Bytes(), want.Bytes()) << c.name << ", level " << int(level) << ", width " << width;
        }
    for (Size width = 0; width <= 70; ++width) {
      Row r(width, 1, 1), g(width, 2, 2), b(width, 3, 3), want(width * 3, 0, 4), got(width * 3, 0, 4);
      model::PlanarTocrgb(r.data(), g.data(), b.data(), want.data(), width);
      k.planarTocrgb(r.data(), g.data(), b.data(), got.data(), width);
      ASSERT_EQ(got.Bytes(), want.Bytes()) << "planar to crgb, level " << int(level) << ", width " << width;
      Row want0(width * 4, 0, 4), got0(width * 4, 0, 4);
      model::PlanarTo0rgb(r.data(), g.data(), b.data(), want0.data(), width);
      k.planarTo0rgb(r.data(), g.data(), b.data(), got0.data(), width);
      ASSERT_EQ(got0.Bytes(), want0.Bytes()) << "planar to 0rgb, level " << int(level) << ", width " << width;
    }
  }
}

// The or of 16-bit words: a single stray bit anywhere in the run, at any
// length and alignment, shows in every version.
TEST(BandKernels, EveryVersionFindsEveryStrayBit) {
  for (KernelLevel level : AllLevels()) {
    const BandKernels& k = *BandKernelsFor(level);
    for (Size n = 0; n <= 150; ++n)
      for (std::size_t skew : {0, 1}) {
        Row words(2 * n, skew, unsigned(n));
        unsigned char* s = words.data();
        for (Size i = 0; i < n; ++i) PutWord(s + 2 * i, UInt16(Word(s + 2 * i) & 0x0FFF));  // 12-bit samples
        ASSERT_EQ(k.orWords(s, n), model::OrWords(s, n)) << "level " << int(level) << ", " << n;
        for (Size at = 0; at < n; at += 7) {
          const UInt16 kept = Word(s + 2 * at);
          PutWord(s + 2 * at, UInt16(kept | 0x8000));
          ASSERT_EQ(k.orWords(s, n), model::OrWords(s, n)) << "level " << int(level) << ", " << at;
          PutWord(s + 2 * at, kept);
        }
      }
  }
}

// Byte tables over runs of one, three and four channels at every length up
// to a few vector steps, in place and apart.
TEST(BandKernels, EveryVersionLooksUpLikeTheTableModel) {
  std::mt19937 gen(5);
  std::vector<UInt8> tables(4 * 256);
  for (UInt8& v : tables) v = UInt8(gen());
  const UInt8* const t[4] = {&tables[0], &tables[256], &tables[512], &tables[768]};
  for (KernelLevel level : AllLevels()) {
    const BandKernels& k = *BandKernelsFor(level);
    for (int channels : {1, 3, 4})
      for (Size n = 0; n <= 200; ++n) {
        Row src(n, 1, unsigned(n)), want(n, 0, 2), got(n, 0, 2);
        model::Lut8(src.data(), want.data(), n, t, channels);
        k.lut8(src.data(), got.data(), n, t, channels);
        ASSERT_EQ(got.Bytes(), want.Bytes()) << "level " << int(level) << ", " << channels << " channels, " << n;
        k.lut8(src.data(), src.data(), n, t, channels);
        ASSERT_EQ(src.Bytes(), want.Bytes()) << "in place, level " << int(level) << ", " << n;
      }
  }
}

// 65536-entry tables of bytes and of words over runs of one, three and four
// channels at every length up to a few vector steps, apart and (words) in
// place. The tables share one allocation, so they lie within the reach of
// every version (some below the first table, some above it), and the last
// one ends the allocation.
TEST(BandKernels, EveryVersionLooksUpLikeTheWideTableModel) {
  std::mt19937 gen(7);
  std::vector<UInt16> block(4 * 65536);
  for (UInt16& v : block) v = UInt16(gen());
  const void* const t[4] = {&block[65536], &block[3 * 65536], &block[0], &block[2 * 65536]};
  for (KernelLevel level : AllLevels()) {
    const BandKernels& k = *BandKernelsFor(level);
    for (int outBytes : {1, 2})
      for (int channels : {1, 3, 4})
        for (Size n = 0; n <= 100; ++n) {
          Row src(2 * n, 1, unsigned(n)), want(outBytes * n, 0, 2), got(outBytes * n, 0, 2);
          model::Lut16(src.data(), want.data(), n, t, channels, outBytes);
          ASSERT_TRUE(k.lut16(src.data(), got.data(), n, t, channels, outBytes));
          ASSERT_EQ(got.Bytes(), want.Bytes())
              << "level " << int(level) << ", " << outBytes << " bytes out, " << channels << " channels, " << n;
          if (outBytes == 1) continue;
          ASSERT_TRUE(k.lut16(src.data(), src.data(), n, t, channels, outBytes));
          ASSERT_EQ(src.Bytes(), want.Bytes()) << "in place, level " << int(level) << ", " << n;
        }
  }
}

// A version that reaches the tables from the first one's address refuses
// tables farther away (separate allocations can lie gigabytes apart) and
// writes nothing: the caller then takes the plain loop. The far table is
// never read.
TEST(BandKernels, WideTablesOutOfReachAreRefused) {
  std::vector<UInt16> table(65536, 7);
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(table.data());
  // 4 GB on (where addresses are 32 bits wide, the same address: no
  // version reaches tables this way there).
  const auto far = reinterpret_cast<const void*>(at + std::uintptr_t(std::uint64_t(1) << 32));
  const void* const t[3] = {table.data(), far, table.data()};
  for (KernelLevel level : AllLevels()) {
    const BandKernels& k = *BandKernelsFor(level);
    if (k.lut16 == kPlainBandKernels.lut16) continue;
    for (int outBytes : {1, 2}) {
      Row src(2 * 40, 0, 1), got(outBytes * 40, 0, 2);
      const auto before = got.Bytes();
      EXPECT_FALSE(k.lut16(src.data(), got.data(), 40, t, 3, outBytes)) << "level " << int(level);
      EXPECT_EQ(got.Bytes(), before) << "level " << int(level);
    }
  }
}

// Word shifts both ways by every count, at every length up to a few vector
// steps, apart and in place.
TEST(BandKernels, EveryVersionShiftsLikeTheWordModel) {
  for (KernelLevel level : AllLevels()) {
    const BandKernels& k = *BandKernelsFor(level);
    for (int shift = -15; shift <= 15; ++shift)
      for (Size n = 0; n <= 80; ++n) {
        Row src(2 * n, 1, unsigned(n)), want(2 * n, 0, 2), got(2 * n, 0, 2);
        model::ShiftWords(src.data(), want.data(), n, shift);
        k.shiftWords(src.data(), got.data(), n, shift);
        ASSERT_EQ(got.Bytes(), want.Bytes()) << "level " << int(level) << ", shift " << shift << ", " << n;
        k.shiftWords(src.data(), src.data(), n, shift);
        ASSERT_EQ(src.Bytes(), want.Bytes()) << "in place, level " << int(level) << ", shift " << shift;
      }
  }
}

}  // namespace bandkernels_test
