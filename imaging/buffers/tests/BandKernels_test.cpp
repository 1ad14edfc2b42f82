// Every kernel version this processor runs against the plain one, on the
// same rows: each row sits at the very end of its own allocation so that a
// read or write past it trips the address sanitizer, at every width up to
// a few vector steps and at odd start addresses.
#include <pixelmill/ApplyLut.h>
#include <pixelmill/ExtractBits.h>
#include <pixelmill/Lut.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "../BandKernels.h"
#include "BufferFixture.h"

namespace bandkernels_test {

using namespace pixelmill;

std::vector<KernelLevel> OtherLevels() {
  std::vector<KernelLevel> levels;
  for (int l = 1; l < int(KernelLevel::kCount); ++l)
    if (BandKernelsFor(KernelLevel(l))) levels.push_back(KernelLevel(l));
  return levels;
}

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
};

RowKernel Pick(const BandKernels& k, const RowCase& c) { return c.deep >= 0 ? k.deepTo0rgb[c.deep] : k.*(c.kernel); }

TEST(BandKernels, EveryVersionMatchesThePlainRows) {
  const RowCase cases[] = {
      {"crgb to 0rgb", 3, 4, &BandKernels::crgbTo0rgb, -1},  {"0rgb to crgb", 4, 3, &BandKernels::zeroRgbToCrgb, -1},
      {"deep>>2 to 0rgb", 6, 4, nullptr, 0},                 {"deep>>4 to 0rgb", 6, 4, nullptr, 1},
      {"deep>>6 to 0rgb", 6, 4, nullptr, 2},                 {"deep>>8 to 0rgb", 6, 4, nullptr, 3},
  };
  for (KernelLevel level : OtherLevels()) {
    const BandKernels& k = *BandKernelsFor(level);
    for (const RowCase& c : cases)
      for (Size width = 0; width <= 70; ++width)
        for (std::size_t skew : {0, 1, 3}) {
          Row src(width * c.srcPixel, skew, unsigned(width)), want(width * c.dstPixel, skew, 7),
              got(width * c.dstPixel, skew, 7);
          Pick(kPlainBandKernels, c)(src.data(), want.data(), width);
          Pick(k, c)(src.data(), got.data(), width);
          ASSERT_EQ(got.Bytes(), want.Bytes()) << c.name << ", level " << int(level) << ", width " << width;
        }
    for (Size width = 0; width <= 70; ++width) {
      Row r(width, 1, 1), g(width, 2, 2), b(width, 3, 3), want(width * 3, 0, 4), got(width * 3, 0, 4);
      kPlainBandKernels.planarTocrgb(r.data(), g.data(), b.data(), want.data(), width);
      k.planarTocrgb(r.data(), g.data(), b.data(), got.data(), width);
      ASSERT_EQ(got.Bytes(), want.Bytes()) << "planar to crgb, level " << int(level) << ", width " << width;
      Row want0(width * 4, 0, 4), got0(width * 4, 0, 4);
      kPlainBandKernels.planarTo0rgb(r.data(), g.data(), b.data(), want0.data(), width);
      k.planarTo0rgb(r.data(), g.data(), b.data(), got0.data(), width);
      ASSERT_EQ(got0.Bytes(), want0.Bytes()) << "planar to 0rgb, level " << int(level) << ", width " << width;
    }
  }
}

// The or of 16-bit words: a single stray bit anywhere in the run, at any
// length and alignment, shows in every version.
TEST(BandKernels, EveryVersionFindsEveryStrayBit) {
  for (KernelLevel level : OtherLevels()) {
    const BandKernels& k = *BandKernelsFor(level);
    for (Size n = 0; n <= 150; ++n)
      for (std::size_t skew : {0, 1}) {
        Row words(2 * n, skew, unsigned(n));
        unsigned char* s = words.data();
        for (Size i = 0; i < n; ++i) s[2 * i + 1] &= 0x0F;  // 12-bit samples (host order: little-endian)
        ASSERT_EQ(k.orWords(s, n), kPlainBandKernels.orWords(s, n)) << "level " << int(level) << ", " << n;
        for (Size at = 0; at < n; at += 7) {
          const unsigned char kept = s[2 * at + 1];
          s[2 * at + 1] |= 0x80;
          ASSERT_EQ(k.orWords(s, n), kPlainBandKernels.orWords(s, n)) << "level " << int(level) << ", " << at;
          s[2 * at + 1] = kept;
        }
      }
  }
}

// Byte tables over runs of one, three and four channels at every length up
// to a few vector steps, in place and apart.
TEST(BandKernels, EveryVersionLooksUpLikeThePlainTables) {
  std::mt19937 gen(5);
  std::vector<UInt8> tables(4 * 256);
  for (UInt8& v : tables) v = UInt8(gen());
  const UInt8* const t[4] = {&tables[0], &tables[256], &tables[512], &tables[768]};
  for (KernelLevel level : OtherLevels()) {
    const BandKernels& k = *BandKernelsFor(level);
    for (int channels : {1, 3, 4})
      for (Size n = 0; n <= 200; ++n) {
        Row src(n, 1, unsigned(n)), want(n, 0, 2), got(n, 0, 2);
        kPlainBandKernels.lut8(src.data(), want.data(), n, t, channels);
        k.lut8(src.data(), got.data(), n, t, channels);
        ASSERT_EQ(got.Bytes(), want.Bytes()) << "level " << int(level) << ", " << channels << " channels, " << n;
        k.lut8(src.data(), src.data(), n, t, channels);
        ASSERT_EQ(src.Bytes(), want.Bytes()) << "in place, level " << int(level) << ", " << n;
      }
  }
}

// 65536-entry tables of bytes and of words, each in its own allocation,
// over runs of one, three and four channels at every length up to a few
// vector steps, apart and (words) in place.
TEST(BandKernels, EveryVersionLooksUpLikeThePlainWideTables) {
  std::mt19937 gen(7);
  std::vector<std::vector<UInt16>> tables(4, std::vector<UInt16>(65536));
  for (auto& t : tables)
    for (UInt16& v : t) v = UInt16(gen());
  const void* const t[4] = {tables[0].data(), tables[1].data(), tables[2].data(), tables[3].data()};
  for (KernelLevel level : OtherLevels()) {
    const BandKernels& k = *BandKernelsFor(level);
    for (int outBytes : {1, 2})
      for (int channels : {1, 3, 4})
        for (Size n = 0; n <= 100; ++n) {
          Row src(2 * n, 1, unsigned(n)), want(outBytes * n, 0, 2), got(outBytes * n, 0, 2);
          ASSERT_TRUE(kPlainBandKernels.lut16(src.data(), want.data(), n, t, channels, outBytes));
          ASSERT_TRUE(k.lut16(src.data(), got.data(), n, t, channels, outBytes));
          ASSERT_EQ(got.Bytes(), want.Bytes())
              << "level " << int(level) << ", " << outBytes << " bytes out, " << channels << " channels, " << n;
          if (outBytes == 1) continue;
          ASSERT_TRUE(k.lut16(src.data(), src.data(), n, t, channels, outBytes));
          ASSERT_EQ(src.Bytes(), want.Bytes()) << "in place, level " << int(level) << ", " << n;
        }
  }
}

// Word shifts both ways by every count, at every length up to a few vector
// steps, apart and in place.
TEST(BandKernels, EveryVersionShiftsLikeThePlainWords) {
  for (KernelLevel level : OtherLevels()) {
    const BandKernels& k = *BandKernelsFor(level);
    for (int shift = -15; shift <= 15; ++shift)
      for (Size n = 0; n <= 80; ++n) {
        Row src(2 * n, 1, unsigned(n)), want(2 * n, 0, 2), got(2 * n, 0, 2);
        kPlainBandKernels.shiftWords(src.data(), want.data(), n, shift);
        k.shiftWords(src.data(), got.data(), n, shift);
        ASSERT_EQ(got.Bytes(), want.Bytes()) << "level " << int(level) << ", shift " << shift << ", " << n;
        k.shiftWords(src.data(), src.data(), n, shift);
        ASSERT_EQ(src.Bytes(), want.Bytes()) << "in place, level " << int(level) << ", shift " << shift;
      }
  }
}

// Through the public copy, forward and backward, separate and in place:
// every version leaves the bytes the plain one leaves.
TEST(BandKernels, CopiesGiveThePlainResultAtEveryLevel) {
  const struct {
    SInt16 srcDepth, srcFormat, dstDepth, dstFormat;
  } layouts[] = {{24, 1, 24, 2}, {24, 2, 24, 1}, {24, 0, 24, 1}, {24, 0, 24, 2}, {36, 1, 24, 2}, {48, 1, 24, 2}, {30, 1, 24, 2}};
  struct Result {
    buffertest::Snapshot separate, inPlace;
  };
  auto run = [](SInt16 sd, SInt16 sf, SInt16 dd, SInt16 df, bool back) {
    constexpr SInt32 w = 41, h = 5;
    buffertest::OwnedBuf src = buffertest::MakeBuf(sd, sf, w, h), dst = buffertest::MakeBuf(dd, df, w, h);
    buffertest::FillNoise(*src, 3);
    buffertest::FillNoise(*dst, 4);
    if (sd > 24) {
      // Samples within their depth, as the copy's callers hold them.
      auto* words = reinterpret_cast<UInt16*>(src->planes[0]);
      for (Size i = 0; i < Size(src->rowBytes) * h / 2; ++i) words[i] &= UInt16((1u << (sd / 3)) - 1);
    }
    const LONGRECT r{3, 1, 38, 5};
    const LONGRECT at{1, 0, 36, 4};
    EXPECT_EQ((back ? IPExtractBitsBack : IPExtractBits)(src.get(), dst.get(), &r, &at), 1);
    return buffertest::Snap(*dst);
  };
  for (const auto& l : layouts)
    for (bool back : {false, true}) {
      ASSERT_TRUE(ForceKernelLevel(KernelLevel::kPlain));
      const auto want = run(l.srcDepth, l.srcFormat, l.dstDepth, l.dstFormat, back);
      for (KernelLevel level : OtherLevels()) {
        ASSERT_TRUE(ForceKernelLevel(level));
        EXPECT_EQ(run(l.srcDepth, l.srcFormat, l.dstDepth, l.dstFormat, back), want)
            << l.srcDepth << "/" << l.srcFormat << " to " << l.dstDepth << "/" << l.dstFormat << (back ? " back" : "")
            << ", level " << int(level);
      }
    }
  // The processor's best level again for the tests that follow.
  for (int l = int(KernelLevel::kCount) - 1; l >= 0; --l)
    if (ForceKernelLevel(KernelLevel(l))) break;
}

// Through the public table application: byte layouts give the plain result
// at every level, between buffers and in place.
TEST(BandKernels, TablesGiveThePlainResultAtEveryLevel) {
  LUT* lut = NewLut(15, 256, 1);
  ASSERT_NE(lut, nullptr);
  std::mt19937 gen(6);
  for (Ptr t : lut->tables)
    for (int i = 0; i < 256; ++i) t[i] = char(gen());
  // The widest case spans more than one of the runs crgb is re-laid in.
  const struct {
    SInt16 depth, srcFormat, dstFormat;
    SInt32 width;
  } layouts[] = {{8, 0, 0, 77}, {24, 1, 1, 77}, {24, 0, 0, 77}, {32, 7, 7, 77}, {24, 1, 2, 77}, {24, 1, 2, 4200}};
  auto run = [&](SInt16 depth, SInt16 sf, SInt16 df, SInt32 w, bool inPlace) {
    constexpr SInt32 h = 4;
    buffertest::OwnedBuf src = buffertest::MakeBuf(depth, sf, w, h), dst = buffertest::MakeBuf(depth, df, w, h);
    buffertest::FillNoise(*src, 8);
    buffertest::FillNoise(*dst, 9);
    const LONGRECT r{2, 1, w - 2, 4};
    IMAGEBUF* to = inPlace ? src.get() : dst.get();
    EXPECT_EQ(IPApplyLut(src.get(), to, &r, &r, lut), 1);
    return buffertest::Snap(*to);
  };
  for (const auto& l : layouts)
    for (bool inPlace : {false, true}) {
      if (inPlace && l.srcFormat != l.dstFormat) continue;
      ASSERT_TRUE(ForceKernelLevel(KernelLevel::kPlain));
      const auto want = run(l.depth, l.srcFormat, l.dstFormat, l.width, inPlace);
      for (KernelLevel level : OtherLevels()) {
        ASSERT_TRUE(ForceKernelLevel(level));
        EXPECT_EQ(run(l.depth, l.srcFormat, l.dstFormat, l.width, inPlace), want)
            << l.depth << "/" << l.srcFormat << (inPlace ? " in place" : "") << ", level " << int(level);
      }
    }
  for (int l = int(KernelLevel::kCount) - 1; l >= 0; --l)
    if (ForceKernelLevel(KernelLevel(l))) break;
  DisposLut(lut);
}

// Through the public table application: 16-bit samples through 65536-entry
// tables of words and bytes, and 12-bit samples (some with stray high bits)
// through 4096-entry byte tables, into 0rgb too, give the plain result at
// every level.
TEST(BandKernels, WideTablesGiveThePlainResultAtEveryLevel) {
  std::mt19937 gen(8);
  const struct {
    SInt16 depth, format;
    SInt32 entries;
    SInt16 outBytes, dstDepth, dstFormat;
    SInt32 width;
  } layouts[] = {{48, 1, 65536, 2, 48, 1, 45}, {48, 1, 65536, 1, 24, 1, 45}, {64, 7, 65536, 2, 64, 7, 45},
                 {64, 7, 65536, 1, 32, 7, 45}, {16, 0, 65536, 2, 16, 0, 45}, {16, 0, 65536, 1, 8, 0, 45},
                 {12, 0, 4096, 1, 8, 0, 150},  {36, 1, 4096, 1, 24, 1, 150},  {36, 1, 4096, 1, 24, 2, 150},
                 {48, 7, 4096, 1, 32, 7, 150}, {36, 1, 4096, 1, 24, 2, 4200}};
  for (const auto& l : layouts) {
    LUT* lut = NewLut(15, l.entries, l.outBytes);
    ASSERT_NE(lut, nullptr);
    for (Ptr t : lut->tables)
      for (Size i = 0; i < l.entries * Size(l.outBytes); ++i) t[i] = char(gen());
    auto run = [&](bool inPlace) {
      constexpr SInt32 h = 3;
      const SInt32 w = l.width;
      buffertest::OwnedBuf src = buffertest::MakeBuf(l.depth, l.format, w, h),
                           dst = buffertest::MakeBuf(l.dstDepth, l.dstFormat, w, h);
      buffertest::FillNoise(*src, 10);
      // Most samples within 12 bits, some with stray bits above (host
      // order: little-endian), the same in every run.
      std::mt19937 strays(12);
      if (l.entries == 4096)
        for (Size i = 0; i + 1 < Size(src->rowBytes) * h; i += 2)
          if (strays() % 8) src->planes[0][i + 1] &= 0x0F;
      buffertest::FillNoise(*dst, 11);
      const LONGRECT r{2, 1, w - 1, h};
      IMAGEBUF* to = inPlace ? src.get() : dst.get();
      EXPECT_EQ(IPApplyLut(src.get(), to, &r, &r, lut), 1);
      return buffertest::Snap(*to);
    };
    for (bool inPlace : {false, true}) {
      if (inPlace && l.outBytes == 1) continue;
      ASSERT_TRUE(ForceKernelLevel(KernelLevel::kPlain));
      const auto want = run(inPlace);
      for (KernelLevel level : OtherLevels()) {
        ASSERT_TRUE(ForceKernelLevel(level));
        EXPECT_EQ(run(inPlace), want) << l.depth << "/" << l.format << " through " << l.entries << " entries of "
                                      << l.outBytes << " bytes into format " << l.dstFormat
                                      << (inPlace ? " in place" : "") << ", level " << int(level);
      }
    }
    DisposLut(lut);
  }
  for (int l = int(KernelLevel::kCount) - 1; l >= 0; --l)
    if (ForceKernelLevel(KernelLevel(l))) break;
}

}  // namespace bandkernels_test
