// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/Saturation.h>

#include <toolbox/Memory.h>

#include "BufferFixture.h"

#include <algorithm>
#include <array>
#include <string>

namespace saturation_test {

using namespace buffertest;

// Checks IPApplySat against a model in plain arithmetic. A Layout tells SampleOffset where a
// sample lies, Read and Write use that to turn bytes into pixels and back, and Saturate gives the
// expected colour. The route tests draw the expected pixels into a snapshot of the destination
// taken before the call and then compare whole buffers, so a stray write shows up as well as a
// wrong colour. Other tests cover fixed pixels, row alignment, refusals, a destination size left
// for the call to fill in, and failed allocation.
struct Layout {
  SInt16 depth, format;
  int sampleBytes;
  bool planar;
  bool pad;  // a leading pad sample (0rgb)
  // Highest sample value, one less than a power of two, so it serves as a bit mask as well as a
  // clamp limit.
  SInt32 max;
};

constexpr Layout kPlanar{24, 0, 1, true, false, 255};
constexpr Layout kCrgb{24, 1, 1, false, false, 255};
constexpr Layout kZrgb{24, 2, 1, false, true, 255};
constexpr Layout kCrgb30{30, 1, 2, false, false, 1023};
constexpr Layout kCrgb36{36, 1, 2, false, false, 4095};
constexpr Layout kCrgb42{42, 1, 2, false, false, 16383};
constexpr Layout kCrgb48{48, 1, 2, false, false, 65535};
constexpr Layout kLab36{36, 8, 2, false, false, 4095};  // read as crgb, whatever the code

using Pixel = std::array<SInt32, 3>;

// In a planar buffer c is ignored, as the caller picks the plane. Otherwise c counts samples after
// the pad: in 0rgb, pixel 3 of row 0 has its second colour (c = 1) at 3 * 4 + 1 + 1 = 14, and c =
// -1 gives the pad itself at 12.
Size SampleOffset(const IMAGEBUF& b, const Layout& l, SInt32 x, SInt32 y, int c) {
  if (l.planar) return y * b.rowBytes + x;
  const int samples = l.pad ? 4 : 3;
  return y * b.rowBytes + (Size(x) * samples + (l.pad ? 1 : 0) + c) * l.sampleBytes;
}

Pixel Read(const IMAGEBUF& b, const Layout& l, SInt32 x, SInt32 y) {
  Pixel p;
  for (int c = 0; c < 3; ++c) {
    const unsigned char* s = At(b, l.planar ? c : 0, SampleOffset(b, l, x, y, c));
    p[c] = l.sampleBytes == 1 ? *s : Word(s);
  }
  return p;
}

// The pad sample of 0rgb is left alone, so a caller that expects it cleared must do so itself.
void Write(IMAGEBUF& b, const Layout& l, SInt32 x, SInt32 y, const Pixel& p) {
  for (int c = 0; c < 3; ++c) {
    unsigned char* d = At(b, l.planar ? c : 0, SampleOffset(b, l, x, y, c));
    if (l.sampleBytes == 1)
      *d = UInt8(p[c]);
    else
      PutWord(d, UInt16(p[c]));
  }
}

// The rule in plain doubles, per pixel: each term truncated toward zero,
// the sum clamped to the sample range.
Pixel Saturate(Pixel v, SInt16 amount, SInt32 max) {
  const double f = amount / 300.0;
  const auto T = [f](SInt32 d) { return SInt32(d * f); };
  for (SInt32& s : v) s = std::min(s, max);
  Pixel out;
  for (int c = 0; c < 3; ++c) {
    const SInt32 a = v[(c + 1) % 3], b = v[(c + 2) % 3];
    // The terms are truncated one by one: 200 in {200, 100, 0} at amount -100 becomes 200 - 33 -
    // 66 = 101, where truncating their total of -100 would give 100. Clamping waits for the full
    // 32-bit sum, so one term's overshoot can still be cancelled by the other.
    out[c] = std::clamp(v[c] + T(v[c] - a) + T(v[c] - b), 0, max);
  }
  return out;
}

struct SatCase {
  // Becomes part of the test name, so GoogleTest needs it unique and made of letters, digits or
  // underscores.
  const char* name;
  Layout src, dst;
};

// SatInPlace picks entries 3, 5, 7 and 9 by position, so new cases belong at the end.
const SatCase kCases[] = {
    {"RGBtoRGB", kPlanar, kPlanar},         {"RGBtocrgb", kPlanar, kCrgb},
    {"RGBto0rgb", kPlanar, kZrgb},          {"crgbtocrgb", kCrgb, kCrgb},
    {"crgbto0rgb", kCrgb, kZrgb},           {"0rgbto0rgb", kZrgb, kZrgb},
    {"10x10crgbtocrgb", kCrgb30, kCrgb30},  {"12x12crgbtocrgb", kCrgb36, kCrgb36},
    {"14x14crgbtocrgb", kCrgb42, kCrgb42},  {"16x16crgbtocrgb", kCrgb48, kCrgb48},
    {"LabCodedAsDeepcrgb", kLab36, kLab36},
};

class SatRoutes : public ::testing::TestWithParam<SatCase> {};

// Noise pixels (deep samples within their depth) through a source
// rectangle to another origin, for amounts that push, pull, grey out and
// overflow; every byte outside the written pixels stays.
TEST_P(SatRoutes, EveryPixelFollowsTheRule) {
  const SatCase& c = GetParam();
  for (SInt16 amount : {SInt16(-100), SInt16(-37), SInt16(0), SInt16(55), SInt16(300), SInt16(-300),
                        SInt16(32767)}) {
    OwnedBuf src = MakeBuf(c.src.depth, c.src.format, 7, 5);
    OwnedBuf dst = MakeBuf(c.dst.depth, c.dst.format, 9, 4);
    ASSERT_TRUE(src && dst);
    FillNoise(*src, 1);
    FillNoise(*dst, 2);
    for (SInt32 y = 0; y < 5; ++y)
      for (SInt32 x = 0; x < 7; ++x) {
        Pixel p = Read(*src, c.src, x, y);
        // Masks the noise to the sample's depth. This must come before the source snapshot below,
        // which is compared after the call.
        for (SInt32& s : p) s &= c.src.max;
        Write(*src, c.src, x, y, p);
      }
    const Snapshot source = Snap(*src);
    Snapshot want = Snap(*dst);
    // The model shares the destination's geometry, but its planes point into want, so Write places
    // expected pixels without touching dst. The pointers hold only while want's storage is not
    // reallocated.
    IMAGEBUF model = *dst;
    for (int i = 0; i < PlaneCount(model); ++i)
      model.planes[i] = reinterpret_cast<Ptr>(want[i].data());
    // The source block is 5 by 3 pixels. dr gives just an origin: its right and bottom are 0, and
    // the size comes from the source. The block ends flush with the destination's bottom, 1 + 3 =
    // 4.
    const LONGRECT sr{1, 1, 6, 4}, dr{3, 1, 0, 0};
    for (SInt32 y = 0; y < 3; ++y)
      for (SInt32 x = 0; x < 5; ++x) {
        Write(model, c.dst, 3 + x, 1 + y,
              Saturate(Read(*src, c.src, 1 + x, 1 + y), amount, c.src.max));
        if (c.dst.pad) *At(model, 0, SampleOffset(model, c.dst, 3 + x, 1 + y, -1)) = 0;
      }
    EXPECT_EQ(1, IPApplySat(src.get(), dst.get(), &sr, &dr, amount)) << amount;
    ExpectSameBytes(want, *dst);
    ExpectSameBytes(source, *src);
  }
}

INSTANTIATE_TEST_SUITE_P(, SatRoutes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SatInPlace : public ::testing::TestWithParam<SatCase> {};

TEST_P(SatInPlace, MatchesSeparateBuffers) {
  const SatCase& c = GetParam();
  OwnedBuf b = MakeBuf(c.src.depth, c.src.format, 6, 4);
  OwnedBuf separate = MakeBuf(c.src.depth, c.src.format, 6, 4);
  FillNoise(*b, 3);
  // The same seed makes both buffers equal, bytes outside the rectangle included, which the final
  // whole-buffer comparison relies on.
  FillNoise(*separate, 3);
  const LONGRECT r{1, 1, 6, 4};
  // The call into the separate buffer must come first, while b still holds the unchanged pixels.
  EXPECT_EQ(1, IPApplySat(b.get(), separate.get(), &r, &r, 80));
  EXPECT_EQ(1, IPApplySat(b.get(), b.get(), &r, &r, 80));
  ExpectSameBytes(Snap(*separate), *b);
}

INSTANTIATE_TEST_SUITE_P(, SatInPlace,
                         ::testing::Values(kCases[3], kCases[5], kCases[7], kCases[9]),
                         [](const auto& info) { return std::string(info.param.name); });

struct Hand {
  const char* what;
  Layout layout;
  SInt16 amount;
  Pixel in, out;
};

// The 16-bit row has factor 150 / 300 = 0.5: red is 60000 + 20000 + 25000 = 105000, clamped to
// 65535; green is 20000 - 20000 + 5000 = 5000; blue is 10000 - 25000 - 5000 = -20000, clamped to
// 0.
TEST(ApplySat, HandComputedPixels) {
  const Hand cases[] = {
      // T(100) = -33 and T(200) = -66, truncated toward zero.
      {"amount -100 greys by truncated steps", kCrgb, -100, {200, 100, 0}, {101, 100, 99}},
      {"factor 1 clamps both ways", kCrgb, 300, {255, 0, 0}, {255, 0, 0}},
      {"amount 0 leaves the pixel", kCrgb, 0, {12, 200, 7}, {12, 200, 7}},
      {"grey stays grey", kCrgb, 250, {90, 90, 90}, {90, 90, 90}},
      {"grey stays grey, 16-bit", kCrgb48, -77, {40000, 40000, 40000}, {40000, 40000, 40000}},
      // 100 doubles each channel's distance from the mean (100): 200 - 100 -> 300, clamped.
      {"amount 100", kCrgb, 100, {200, 100, 0}, {255, 100, 0}},
      {"amount 100, 10-bit", kCrgb30, 100, {600, 300, 0}, {900, 300, 0}},
      // R + T(R - G) + T(R - B) = 16383 + 16383 + 16383 is beyond 16 bits: it
      // must clamp to the top, not wrap to black.
      {"bright 14-bit colour does not wrap", kCrgb42, 300, {16383, 0, 0}, {16383, 0, 0}},
      {"bright 12-bit colour does not wrap", kCrgb36, 32767, {4095, 0, 4095}, {4095, 0, 4095}},
      {"bright 8-bit colour does not wrap", kCrgb, 32767, {255, 0, 0}, {255, 0, 0}},
      {"16-bit", kCrgb48, 150, {60000, 20000, 10000}, {65535, 5000, 0}},
      // A sample above 12 bits counts as 4095.
      {"stray bits count as the maximum", kCrgb36, 0, {0xF123, 5, 6}, {4095, 5, 6}},
  };
  for (const Hand& h : cases) {
    OwnedBuf b = MakeBuf(h.layout.depth, h.layout.format, 1, 1);
    Write(*b, h.layout, 0, 0, h.in);
    EXPECT_EQ(1, IPApplySat(b.get(), b.get(), nullptr, nullptr, h.amount)) << h.what;
    const Pixel got = Read(*b, h.layout, 0, 0);
    EXPECT_EQ(h.out, got) << h.what;
  }
}

TEST(ApplySat, PlanarInto0rgbAtEveryRowAlignment) {
  OwnedBuf src = MakeBuf(24, 0, 9, 3);
  FillNoise(*src, 5);
  for (SInt32 width : {4, 5, 6, 7}) {
    // Row lengths that are no multiple of four make later rows start at shifting alignments: at 4
    // * width + 1, row 1 is one byte off and row 2 two.
    for (SInt32 rowBytes : {4 * width, 4 * width + 1, 4 * width + 2}) {
      std::vector<char> memory(std::size_t(rowBytes) * 3 + 4, 0x33);
      IMAGEBUF dst{};
      SetImageBuf(&dst, 24, 2, rowBytes, width, 3, memory.data(), nullptr, nullptr);
      const LONGRECT r{1, 0, 1 + width, 3};
      ASSERT_EQ(1, IPApplySat(src.get(), &dst, &r, nullptr, 120));
      for (SInt32 y = 0; y < 3; ++y)
        for (SInt32 x = 0; x < width; ++x) {
          const Pixel want = Saturate(Read(*src, kPlanar, 1 + x, y), 120, 255);
          const auto* d = reinterpret_cast<unsigned char*>(memory.data()) + y * rowBytes + 4 * x;
          EXPECT_EQ(0, d[0]);
          EXPECT_EQ(want, (Pixel{d[1], d[2], d[3]})) << width << " " << rowBytes;
        }
    }
  }
}

TEST(ApplySat, RefusedPairingsWriteNothing) {
  struct Refusal {
    const char* why;
    SInt16 srcDepth, srcFormat, dstDepth, dstFormat;
  } const refusals[] = {
      {"crgb into planar", 24, 1, 24, 0},
      {"0rgb into crgb", 24, 2, 24, 1},
      {"8-bit Lab", 24, 8, 24, 8},
      {"36-bit into 48-bit", 36, 1, 48, 1},
      {"deep 0rgb, four samples a pixel", 48, 2, 48, 2},
      {"deep CMYK", 48, 7, 48, 7},
      {"8-bit grey", 8, 0, 8, 0},
      {"16-bit grey", 16, 0, 16, 0},
      {"crgb into 8-bit grey", 24, 1, 8, 0},
      {"CMYK", 32, 7, 32, 7},
  };
  for (const Refusal& r : refusals) {
    OwnedBuf src = MakeBuf(r.srcDepth, r.srcFormat, 4, 2);
    OwnedBuf dst = MakeBuf(r.dstDepth, r.dstFormat, 4, 2);
    // Both buffers must exist, so that the 0 below comes from the pairing and not from a missing
    // buffer.
    ASSERT_TRUE(src && dst) << r.why;
    FillNoise(*src, 1);
    FillNoise(*dst, 2);
    const Snapshot before = Snap(*dst);
    EXPECT_EQ(0, IPApplySat(src.get(), dst.get(), nullptr, nullptr, 50)) << r.why;
    ExpectSameBytes(before, *dst);
  }
}

// A bilevel source is refused before the destination's size request is resolved, so width, height
// and row bytes stay as set. The next test has a refusal that comes after that step.
TEST(ApplySat, BilevelSourceLeavesTheDestinationRecordAlone) {
  OwnedBuf src = MakeBuf(1, 0, 16, 2);
  std::vector<char> memory(64);
  IMAGEBUF dst{};
  SetImageBuf(&dst, 24, 1, kRowBytesRequest4, 0, 0, memory.data(), nullptr, nullptr);
  const IMAGEBUF before = dst;
  EXPECT_EQ(0, IPApplySat(src.get(), &dst, nullptr, nullptr, 50));
  EXPECT_EQ(0, std::memcmp(&before, &dst, sizeof dst));
}

TEST(ApplySat, ResolvesTheDestinationRequestEvenWhenRefused) {
  OwnedBuf src = MakeBuf(24, 1, 5, 3);
  std::vector<char> memory(128, 0x55);
  IMAGEBUF dst{};
  SetImageBuf(&dst, 24, 0, kRowBytesRequest4, 0, 0, memory.data(), memory.data(), memory.data());
  EXPECT_EQ(0, IPApplySat(src.get(), &dst, nullptr, nullptr, 50));
  EXPECT_EQ(5, dst.width);
  EXPECT_EQ(3, dst.height);
  // One byte a sample gives 5 bytes a row, rounded up to a multiple of 4.
  EXPECT_EQ(8, dst.rowBytes);
  EXPECT_EQ(std::vector<char>(128, 0x55), memory);
}

TEST(ApplySat, RectanglesOutsideEitherBufferAreRefused) {
  ExpectRefusesBlocksOutside(
      {24, 1}, [](IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect, const LONGRECT* dstRect) {
        return IPApplySat(src, dst, srcRect, dstRect, 50);
      });
}

TEST(ApplySat, EmptyRectangleWritesNothing) {
  OwnedBuf src = MakeBuf(24, 1, 4, 4), dst = MakeBuf(24, 1, 4, 4);
  FillNoise(*dst, 2);
  const Snapshot before = Snap(*dst);
  // Left equals right, so the block has no columns; that counts as success, not as a refusal.
  const LONGRECT empty{1, 1, 1, 3};
  EXPECT_EQ(1, IPApplySat(src.get(), dst.get(), &empty, nullptr, 50));
  ExpectSameBytes(before, *dst);
}

// The products table is the call's only allocation (8 x 65536 bytes at
// 16 bits); without it nothing is written and nothing is kept.
TEST(ApplySat, NoMemoryForTheTableWritesNothing) {
  OwnedBuf src = MakeBuf(48, 1, 4, 2), dst = MakeBuf(48, 1, 4, 2);
  FillNoise(*src, 1);
  FillNoise(*dst, 2);
  const Snapshot before = Snap(*dst);
  // Taken after the buffers exist, so the limit leaves just 4096 more bytes, far below the table's
  // 524288.
  const Size baseline = TBBytesInUse();
  TBSetMemoryLimit(baseline + 4096);
  EXPECT_EQ(0, IPApplySat(src.get(), dst.get(), nullptr, nullptr, 50));
  // Lifts the limit, so the second call can show that the failure left nothing behind that blocks
  // a retry.
  TBSetMemoryLimit(0);
  ExpectSameBytes(before, *dst);
  EXPECT_EQ(1, IPApplySat(src.get(), dst.get(), nullptr, nullptr, 50));
  EXPECT_EQ(baseline, TBBytesInUse());
}

TEST(ApplySat, FactorAndLength) {
  EXPECT_DOUBLE_EQ(-100 / 300.0, calcSatFactor(-100));
  EXPECT_DOUBLE_EQ(1.0, calcSatFactor(300));
  // The length is 2 to the power depth / 3 in whole numbers: 24 gives 2^8 = 256 and 8 gives 2^2 =
  // 4. Depths -3 and 99 are out of range and give 0.
  const std::pair<SInt16, SInt32> lengths[] = {{24, 256},   {30, 1024}, {36, 4096}, {42, 16384},
                                               {48, 65536}, {8, 4},     {-3, 0},    {99, 0}};
  for (const auto& [depth, length] : lengths) EXPECT_EQ(length, DepthToLength(depth)) << depth;
}

}  // namespace saturation_test
