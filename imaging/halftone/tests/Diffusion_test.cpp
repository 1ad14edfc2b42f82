// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/Diffusion.h>

#include <testsupport/DiffusionKernels.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using testkernels::kFloydSteinberg;
using testkernels::kJarvisJudiceNinke;

// ---- A plain model of the diffusion over a whole image --------------------

struct Quantised {
  // Either 0 or 255 for two levels, otherwise the index of the level.
  int level;
  // What the pixel passes on, before any weight is applied.
  int error;
};

// c is the sample with its received error added, v the bare sample. Two levels compare c with the
// threshold but take the error from v, so received error is not passed on again. The other level
// counts take both level and error from the clamped c.
Quantised Quantise(int c, int v, int levels, int threshold) {
  if (levels == 2) {
    const int out = c >= threshold ? 255 : 0;
    return {out, v - out};
  }
  const int d = std::clamp(c, 0, 255);
  // With 16 levels the step is 17, so 254 gives q = 14 and r = 16; with 6 levels it is 51. At 255
  // the remainder is 0, so q + 1 cannot pass the top level.
  const int step = 255 / (levels - 1), q = d * (levels - 1) / 255, r = d % step;
  // A threshold of 128 gives up = 8 for 16 levels and 25 for 6. Rounding up takes off 16 at 16
  // levels, not the step of 17: 254 becomes level 15 with error 0.
  const int up = threshold / (levels - 1), s = levels == 16 ? 16 : 51;
  return r < up ? Quantised{q, r} : Quantised{q + 1, r - s};
}

// Levels (or 0/255 outputs) of one channel of a w x h image whose samples
// are plane[y * stride + x * step].
std::vector<int> Model(const DiffPattern& k, const UInt8* plane, int stride, int step, int w, int h,
                       int levels) {
  // The last image row still spreads error downwards, as far as row h + k.rows - 2. The extra rows
  // keep that index in range, and their sums are dropped.
  std::vector<std::vector<SInt16>> err(h + k.rows, std::vector<SInt16>(w, 0));
  std::vector<int> out(std::size_t(w) * h);
  const int half = k.columns >> 1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int v = plane[y * stride + x * step];
      // Errors are kept as undivided sums and divided only here, truncating toward zero: a sum of
      // 700 over 16 adds 43. A sample at or beyond either limit ignores the error it has received,
      // so with limits 0 and 255 black and white stay as they are.
      const int c = k.lowerLimit < v && v < k.upperLimit ? v + err[y][x] / k.divisor : v;
      const Quantised q = Quantise(c, v, levels, k.threshold & 0xFF);
      out[std::size_t(y) * w + x] = q.level;
      const SInt16* weights = x % 2 ? k.oddWeights : k.evenWeights;
      for (int r = 0; r < k.rows; ++r)
        for (int kc = 0; kc < k.columns; ++kc) {
          // The middle column of the kernel sits on x: with 3 columns, kc = 0, 1, 2 reach x - 1, x
          // and x + 1. Shares that fall outside the row are lost, not given to another pixel.
          const int col = x - half + kc;
          if (col < 0 || col >= w) continue;
          err[y + r][col] = SInt16(err[y + r][col] + q.error * weights[r * k.columns + kc]);
        }
    }
  return out;
}

// ---- Test images ------------------------------------------------------------

struct Image {
  std::vector<UInt8> bytes;
  IMAGEBUF buf{};
  Image(SInt16 depth, SInt16 format, SInt32 w, SInt32 h, SInt32 rowBytes) {
    // The 0xCD fill makes untouched bytes recognisable; the 16 spare bytes follow the last row.
    bytes.assign(std::size_t(rowBytes) * h + 16, 0xCD);
    // buf points into bytes. Moving an Image keeps that heap block, so returning one by value
    // works, but the buf of a copy would still point at the pixels of the original.
    SetImageBuf(&buf, depth, format, rowBytes, w, h, bytes.data(), nullptr, nullptr);
  }
  UInt8* Row(int y) { return bytes.data() + std::size_t(y) * buf.rowBytes; }
};

// Noise with smooth stretches, and the limits 0 and 255 now and then.
Image Source(SInt16 depth, SInt32 w, SInt32 h, unsigned seed) {
  const int bpp = depth / 8;
  // Five padding bytes per row make the stride differ from the pixel bytes, so code that mixes
  // them up reads 0xCD.
  Image img(depth, depth == 24 ? kIBFormatcrgb : 0, w, h, w * bpp + 5);
  std::mt19937 gen(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * bpp; ++x) {
      const unsigned r = gen() % 10;
      // About one byte in ten is 0 and one in ten is 255; the rest lie between 60 and 206 (60 +
      // 139 + 7).
      img.Row(y)[x] = r == 0 ? 0 : r == 1 ? 255 : UInt8(60 + (x * 7 + y * 3) % 140 + gen() % 8);
    }
  return img;
}

// GreyRow takes the same 3 padding bytes off again, so the two must change together.
SInt32 DstRowBytes(SInt16 depth, SInt16 format, SInt32 w) {
  return SInt32(IP2_Pixels2Bytes(depth, format, 1, w)) + 3;
}

struct Case {
  const char* name;
  // As Expected reads it, 1 means two levels, 2 sixteen levels and 3 six levels per channel.
  SInt16 method;
  SInt16 srcDepth;
  SInt16 dstDepth;
  SInt16 dstFormat;
  SInt16 channel;
  const DiffPattern* kernel;
};

// What the model says the destination holds.
std::vector<UInt8> Expected(const Case& c, const Image& src, SInt32 w, SInt32 h, SInt32 dstRB) {
  // Starts at zero because the packed depths below OR their bits in, and because DiffuseBands
  // zeroes its padding too.
  std::vector<UInt8> out(std::size_t(dstRB) * h, 0);
  const UInt8* p = src.bytes.data();
  const int stride = src.buf.rowBytes;
  auto at = [&](int y) { return out.data() + std::size_t(y) * dstRB; };
  if (c.srcDepth == 8) {
    const int levels = c.method == 1 ? 2 : 16;
    const auto m = Model(*c.kernel, p, stride, 1, w, h, levels);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int v = m[std::size_t(y) * w + x];
        // Sixteen levels are stored times 16, so the brightest is 240, not 255.
        if (c.dstDepth == 8) at(y)[x] = UInt8(levels == 2 ? v : v * 16);
        if (c.dstDepth == 4) at(y)[x / 2] |= UInt8(x % 2 ? v : v << 4);
        // The leftmost pixel takes the top bit, and a set bit means black: x = 8 sets 0x80 in the
        // second byte.
        if (c.dstDepth == 1 && v == 0) at(y)[x / 8] |= UInt8(0x80 >> (x % 8));
      }
    return out;
  }
  // From a 24-bit source, a destination of depth 8 leads to the six-level cube whatever the
  // method.
  if (c.method == 3 || c.dstDepth == 8) {
    std::vector<int> m[3];
    for (int ch = 0; ch < 3; ++ch) m[ch] = Model(*c.kernel, p + ch, stride, 3, w, h, 6);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::size_t i = std::size_t(y) * w + x;
        if (c.dstDepth == 8) {
          // The first sample counts in ones, the second in sixes and the third in 36s, so the
          // largest index is 5 + 30 + 180 = 215.
          at(y)[x] = UInt8(m[0][i] + 6 * m[1][i] + 36 * m[2][i]);
        } else {
          UInt8* q = at(y) + 4 * x;
          q[0] = 0;
          for (int ch = 0; ch < 3; ++ch) q[1 + ch] = UInt8(m[ch][i] * 51);
        }
      }
    return out;
  }
  const int levels = c.method == 1 ? 2 : 16;
  const int offset = c.channel == 0 || c.channel == 1 ? c.channel : 2;  // other values: blue
  const auto m = Model(*c.kernel, p + offset, stride, 3, w, h, levels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Two-level results are already byte values; only the sixteen-level indexes need scaling.
      const int v = m[std::size_t(y) * w + x] * (levels == 2 ? 1 : 16);
      if (c.dstFormat == kIBFormatcrgb) {
        std::fill_n(at(y) + 3 * x, 3, UInt8(v));
      } else {
        UInt8* q = at(y) + 4 * x;
        q[0] = 0;
        std::fill_n(q + 1, 3, UInt8(v));
      }
    }
  return out;
}

// Runs the image through IPDoDiffusion in bands of the given heights and
// returns the destination's pixel bytes (row padding cleared).
std::vector<UInt8> DiffuseBands(const Case& c, Image& src, const std::vector<int>& bands) {
  const SInt32 w = src.buf.width, h = src.buf.height;
  const SInt32 dstRB = DstRowBytes(c.dstDepth, c.dstFormat, w);
  Image dst(c.dstDepth, c.dstFormat, w, h, dstRB);
  std::fill(dst.bytes.begin(), dst.bytes.end(), 0);
  // One state serves every band: the first call creates it, and it carries the error rows across
  // the band edges.
  DIFFHdl state = nullptr;
  int top = 0;
  for (int band : bands) {
    const LONGRECT r{0, top, w, top + band};
    // EXPECT rather than ASSERT, because ASSERT only compiles in functions that return void.
    EXPECT_EQ(IPDoDiffusion(&state, c.method, c.channel, c.kernel, &src.buf, &dst.buf, &r, &r), 1);
    top += band;
  }
  // Null images end the job; no other call in this function disposes of the state.
  EXPECT_EQ(IPDoDiffusion(&state, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
  // Drops the spare bytes so that the size equals that of the vector from Expected.
  dst.bytes.resize(std::size_t(dstRB) * h);
  return dst.bytes;
}

class Routes : public ::testing::TestWithParam<Case> {};

TEST_P(Routes, MatchesTheModel) {
  const Case& c = GetParam();
  // 37 is odd and no multiple of 8, so 4-bit rows end in half a byte and 1-bit rows in five bits.
  Image src = Source(c.srcDepth, 37, 23, 7);
  const auto want = Expected(c, src, 37, 23, DstRowBytes(c.dstDepth, c.dstFormat, 37));
  EXPECT_EQ(DiffuseBands(c, src, {23}), want);
}

TEST_P(Routes, BandsGiveTheSameResultAsOneBand) {
  const Case& c = GetParam();
  Image src = Source(c.srcDepth, 37, 23, 11);
  // The heights add up to 23. The band of a single row hands all its downward error to the next
  // call, which works only if the state keeps it.
  EXPECT_EQ(DiffuseBands(c, src, {5, 1, 10, 7}), DiffuseBands(c, src, {23}));
}

const DiffPattern* const kFS = &kFloydSteinberg;
const DiffPattern* const kJJN = &kJarvisJudiceNinke;
// Floyd and Steinberg's shape over another divisor takes the next-pixel
// loop's general division rather than its shift by 16.
constexpr DiffPattern kFloydOver17 = {
    0, "Floyd and Steinberg over 17", 3, 2, {4, 4}, 17, testkernels::kFloydEven, testkernels::kFloydOdd, 128, 255, 0};
// Case holds a pointer, and the test parameters outlive this declaration, so the kernel needs
// static storage.
const DiffPattern* const kFS17 = &kFloydOver17;
// Each case runs through both Routes tests. Its name becomes part of the test name, so it must be
// unique and made of letters, digits and underscores. Channel 7 in RgbBlueTwoLevels32 checks that
// a value other than 0 and 1 selects the third sample.
INSTANTIATE_TEST_SUITE_P(
    Diffusion, Routes,
    ::testing::Values(Case{"Grey8TwoLevelsFS", 1, 8, 8, 0, 0, kFS},
                      Case{"Grey8TwoLevelsJJN", 1, 8, 8, 0, 0, kJJN},
                      Case{"Grey1BitFS", 1, 8, 1, 0, 0, kFS},
                      Case{"Grey1BitJJN", 1, 8, 1, 0, 0, kJJN},
                      Case{"Grey1BitFSOver17", 1, 8, 1, 0, 0, kFS17},
                      Case{"RgbBlueTwoLevels32FSOver17", 1, 24, 24, kIBFormat0rgb, 2, kFS17},
                      Case{"Grey16LevelsDepth8", 2, 8, 8, 0, 0, kJJN},
                      Case{"Grey16LevelsDepth4", 2, 8, 4, 0, 0, kFS},
                      Case{"RgbGreenTwoLevels24", 1, 24, 24, kIBFormatcrgb, 1, kJJN},
                      Case{"RgbBlueTwoLevels32", 1, 24, 24, kIBFormat0rgb, 7, kFS},
                      Case{"RgbRed16Levels32", 2, 24, 24, kIBFormat0rgb, 0, kJJN},
                      Case{"RgbCube32", 3, 24, 24, kIBFormat0rgb, 0, kFS},
                      Case{"RgbCubeIndex8", 3, 24, 8, 0, 0, kJJN}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Single pixels and rows -------------------------------------------------

std::vector<UInt8> GreyRow(std::vector<UInt8> samples, SInt16 method, SInt16 dstDepth,
                           const DiffPattern& k = kFloydSteinberg) {
  const SInt32 w = SInt32(samples.size());
  Image src(8, 0, w, 1, w);
  std::copy(samples.begin(), samples.end(), src.bytes.begin());
  const SInt32 rb = DstRowBytes(dstDepth, 0, w);
  Image dst(dstDepth, 0, w, 1, rb);
  DIFFHdl state = nullptr;
  EXPECT_EQ(IPDoDiffusion(&state, method, 0, &k, &src.buf, &dst.buf, nullptr, nullptr), 1);
  DisposeDIFF(state);
  return {dst.bytes.begin(), dst.bytes.begin() + rb - 3};
}

TEST(Diffusion, SixteenLevelsStepUpAtEight) {
  // A remainder of 8 rounds up, as 128 / 15 = 8. 254 leaves 16 after 14 steps of 17, so it becomes
  // level 15, stored as 15 * 16 = 240.
  EXPECT_EQ(GreyRow({7}, 2, 8), std::vector<UInt8>{0});
  EXPECT_EQ(GreyRow({8}, 2, 8), std::vector<UInt8>{16});
  EXPECT_EQ(GreyRow({254}, 2, 8), std::vector<UInt8>{240});
}

// 128 just reaches the threshold. Only the first pixel is checked, as the second also receives a
// share of the error 128 - 255 = -127.
TEST(Diffusion, MidGreyStartsWhite) { EXPECT_EQ(GreyRow({128, 128}, 1, 8)[0], 255); }

// The destination starts out as 0xCD, so the expected 0x80 also shows that the seven unused bits
// are written as zero.
TEST(Diffusion, NineBitRowStoresTwoBytes) {
  // Dark pixels are 1 bits; the ninth lands in the top bit of the second byte.
  EXPECT_EQ(GreyRow({0, 255, 0, 255, 0, 255, 0, 255, 0}, 1, 1), (std::vector<UInt8>{0xAA, 0x80}));
  // Levels 0, 15, 0 pack to 0x0F and 0x00, again with the unused half byte cleared.
  EXPECT_EQ(GreyRow({0, 255, 0}, 2, 4), (std::vector<UInt8>{0x0F, 0x00}));
}

TEST(Diffusion, NegativeThresholdInvertsTheBitSense) {
  DiffPattern k = kFloydSteinberg;
  // The low byte of -128 is 128, the same cut as before; the sign alone flips the output, so light
  // pixels become the 1 bits.
  k.threshold = SInt16(-128);
  EXPECT_EQ(GreyRow({0, 255, 0, 255, 0, 255, 0, 255, 0}, 1, 1, k),
            (std::vector<UInt8>{0x55, 0x00}));
}

// The last pixel of a Floyd and Steinberg row at an even column sends 3/16
// below-left and 5/16 below, nothing right; the limits send nothing at all.
TEST(Diffusion, LastPixelSpreadsOnlyBelow) {
  Image src(8, 0, 3, 1, 3);
  const UInt8 row[] = {255, 0, 100};
  std::copy(row, row + 3, src.bytes.begin());
  Image dst(8, 0, 3, 1, 3);
  DIFFHdl state = nullptr;
  ASSERT_EQ(IPDoDiffusion(&state, 1, 0, &kFloydSteinberg, &src.buf, &dst.buf, nullptr, nullptr), 1);
  // After the single row the cursor has moved on, so the current unit holds the error meant for
  // the row below.
  RBUFHdl rb = (*state)->errorRows[0];
  const auto* below = reinterpret_cast<const SInt16*>(RBUFGetCurUnit(rb));
  EXPECT_EQ(below[0], 0);
  // 100 is under the threshold and becomes 0, which leaves an error of 100. The stored sums are
  // not yet divided by 16.
  EXPECT_EQ(below[1], 100 * 3);
  EXPECT_EQ(below[2], 100 * 5);
  DisposeDIFF(state);
}

TEST(Diffusion, ZeroWidthBandStillAdvancesTheRows) {
  Image src(8, 0, 4, 5, 4);
  Image dst(8, 0, 4, 5, 4);
  const std::vector<UInt8> before = dst.bytes;
  DIFFHdl state = nullptr;
  // Left equals right: five rows without a single pixel.
  const LONGRECT r{2, 0, 2, 5};
  ASSERT_EQ(IPDoDiffusion(&state, 1, 0, &kJarvisJudiceNinke, &src.buf, &dst.buf, &r, &r), 1);
  // The kernel's three rows need a ring of three units, so five advances leave the cursor on unit
  // 2.
  EXPECT_EQ((*(*state)->errorRows[0])->current, 5 % 3);
  EXPECT_EQ(dst.bytes, before);
  DisposeDIFF(state);
}

TEST(Diffusion, ReleaseWithoutStateIsHarmless) {
  DIFFHdl state = nullptr;
  // Null images with no state leave nothing to release, which counts as success; a null state
  // pointer is an error.
  EXPECT_EQ(IPDoDiffusion(&state, 1, 0, &kFloydSteinberg, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(IPDoDiffusion(nullptr, 1, 0, &kFloydSteinberg, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST(Diffusion, BandOffsetsPlaceTheBand) {
  Image src = Source(8, 20, 6, 3);
  Image whole(8, 0, 8, 6, 8), placed(8, 0, 12, 6, 12);
  // 0x11 is neither of the two output values, so a stray write beside the band shows up.
  std::fill(placed.bytes.begin(), placed.bytes.end(), 0x11);
  DIFFHdl a = nullptr, b = nullptr;
  // Both rectangles are 8 wide. The first call passes no destination rectangle, which puts its
  // band at the origin.
  const LONGRECT in{5, 0, 13, 6}, at{3, 0, 11, 6};
  ASSERT_EQ(IPDoDiffusion(&a, 1, 0, &kFloydSteinberg, &src.buf, &whole.buf, &in, nullptr), 1);
  ASSERT_EQ(IPDoDiffusion(&b, 1, 0, &kFloydSteinberg, &src.buf, &placed.buf, &in, &at), 1);
  for (int y = 0; y < 6; ++y) {
    EXPECT_TRUE(std::equal(whole.Row(y), whole.Row(y) + 8, placed.Row(y) + 3)) << y;
    // The band fills columns 3 to 10, so 2 and 11 are the bytes right beside it.
    EXPECT_EQ(placed.Row(y)[2], 0x11);
    EXPECT_EQ(placed.Row(y)[11], 0x11);
  }
  DisposeDIFF(a);
  DisposeDIFF(b);
}

// ---- Refusals ---------------------------------------------------------------

struct Refusal {
  const char* name;
  SInt16 srcDepth, srcFormat, dstDepth, dstFormat, method;
};
class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, WritesNothingAndMakesNoState) {
  const Refusal& c = GetParam();
  // 64 bytes hold 8 pixels at every depth used here, so a refusal cannot come from the row size.
  Image src(c.srcDepth, c.srcFormat, 8, 2, 64);
  Image dst(c.dstDepth, c.dstFormat, 8, 2, 64);
  const std::vector<UInt8> before = dst.bytes;
  DIFFHdl state = nullptr;
  EXPECT_EQ(IPDoDiffusion(&state, c.method, 0, &kFloydSteinberg, &src.buf, &dst.buf, nullptr,
                          nullptr),
            0);
  EXPECT_EQ(state, nullptr);
  EXPECT_EQ(dst.bytes, before);
}

// At depth 24, sixteen levels and the cube are accepted only with kIBFormat0rgb, while two levels
// also go into kIBFormatcrgb, as the Routes cases show.
INSTANTIATE_TEST_SUITE_P(
    Diffusion, Refused,
    ::testing::Values(Refusal{"Source16Bit", 16, 0, 8, 0, 1},
                      Refusal{"Source0rgbIsNotGrey", 24, kIBFormat0rgb, 8, 0, 1},
                      Refusal{"GreyTo4BitTwoLevels", 8, 0, 4, 0, 1},
                      Refusal{"GreyTo24Bit", 8, 0, 24, kIBFormat0rgb, 1},
                      Refusal{"RgbUnknownMethodTo24", 24, kIBFormatcrgb, 24, kIBFormat0rgb, 4},
                      Refusal{"SixteenLevelsInto3Bytes", 24, kIBFormatcrgb, 24, kIBFormatcrgb, 2},
                      Refusal{"CubeInto3Bytes", 24, kIBFormatcrgb, 24, kIBFormatcrgb, 3},
                      Refusal{"RgbTo1Bit", 24, kIBFormatcrgb, 1, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Diffusion, RefusesBadBandsAndKeepsTheState) {
  Image src = Source(8, 16, 4, 1);
  Image wide = Source(8, 20, 4, 2);
  Image dst(8, 0, 20, 4, 20);
  DIFFHdl state = nullptr;
  // This band ties the state to a width of 16, a grey source and this kernel. Later calls that
  // differ in one of these must be refused, not restart the state.
  const LONGRECT first{0, 0, 16, 2};
  ASSERT_EQ(IPDoDiffusion(&state, 1, 0, &kFloydSteinberg, &src.buf, &dst.buf, &first, nullptr), 1);
  const DIFFHdl kept = state;
  // Taken after the accepted band, so a difference at the end can only come from a refused call.
  const std::vector<UInt8> before = dst.bytes;
  const LONGRECT tooWide{0, 2, 20, 4};
  const LONGRECT outside{0, 2, 16, 5};
  EXPECT_EQ(IPDoDiffusion(&state, 1, 0, &kFloydSteinberg, &wide.buf, &dst.buf, &tooWide, nullptr), 0);
  EXPECT_EQ(IPDoDiffusion(&state, 1, 0, &kJarvisJudiceNinke, &src.buf, &dst.buf, &first, nullptr), 0);
  EXPECT_EQ(IPDoDiffusion(&state, 1, 0, &kFloydSteinberg, &src.buf, &dst.buf, &outside, nullptr), 0);
  // A missing destination alone is refused; it does not release the state as a call with both
  // images null does.
  EXPECT_EQ(IPDoDiffusion(&state, 1, 0, &kFloydSteinberg, &src.buf, nullptr, &first, nullptr), 0);
  // The copy still points at the pixels of dst, so a write through it would show in dst.bytes.
  IMAGEBUF narrow = dst.buf;
  narrow.rowBytes = 8;  // rows of 8 bytes cannot hold 16 pixels
  narrow.width = 16;
  EXPECT_EQ(IPDoDiffusion(&state, 1, 0, &kFloydSteinberg, &src.buf, &narrow, &first, nullptr), 0);
  Image rgb = Source(24, 16, 4, 3);
  EXPECT_EQ(IPDoDiffusion(&state, 3, 0, &kFloydSteinberg, &rgb.buf, &dst.buf, &first, nullptr), 0);
  EXPECT_EQ(state, kept);
  EXPECT_EQ(dst.bytes, before);
  DisposeDIFF(state);
}

TEST(Diffusion, UnusableKernelMakesNoState) {
  Image src = Source(8, 8, 2, 1);
  DiffPattern even = kFloydSteinberg;
  // An even number of columns has no middle one to place on the pixel.
  even.columns = 4;
  DiffPattern noDivisor = kFloydSteinberg;
  noDivisor.divisor = 0;
  const DiffPattern* const kernels[] = {nullptr, &even, &noDivisor};
  for (const DiffPattern* k : kernels) EXPECT_EQ(NewDiff(k, &src.buf), nullptr);
}

TEST(RingBuffer, CursorWrapsAndNullIsZero) {
  RBUFHdl rb = NewRBuffer(3, 10);
  ASSERT_NE(rb, nullptr);
  // Next returns the unit it is leaving, so three calls give offsets 0, 10 and 20, and the cursor
  // is back at the start.
  Ptr first = RBUFGetCurUnit(rb);
  EXPECT_EQ(RBUFGetNextUnit(rb), first);
  EXPECT_EQ(RBUFGetNextUnit(rb), first + 10);
  EXPECT_EQ(RBUFGetNextUnit(rb), first + 20);
  EXPECT_EQ(RBUFGetCurUnit(rb), first);
  EXPECT_EQ(RBUFGetUnits(rb), 3);
  EXPECT_EQ(RBUFGetUnitSize(rb), 10);
  DisposeRBuffer(rb);
  EXPECT_EQ(RBUFGetCurUnit(nullptr), nullptr);
  EXPECT_EQ(RBUFGetNextUnit(nullptr), nullptr);
  EXPECT_EQ(RBUFGetUnits(nullptr), 0);
  DisposeRBuffer(nullptr);
}

}  // namespace
