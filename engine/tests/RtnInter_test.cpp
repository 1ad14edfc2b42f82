// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows/RtnInter.h"
#include "Windows/RtnMem.h"

#include <gtest/gtest.h>

#include <vector>

using Samples = std::vector<UInt32>;

namespace {

// Lines of samples in, lines of samples out, all through one state.
struct Scaler {
  // Checks the scaling of images in both directions, for bytes and words, grey and colour. A
  // scaler object derives the bytes per line from the sizes, opens one interpolation state and
  // closes it at the end. Samples are packed to bytes, fed through that state and unpacked again
  // for comparison. The state carries lines from one call to the next, so each image needs a
  // scaler of its own and its lines must arrive in order.
  Scaler(SInt16 method, UInt16 depth, bool colour, UInt32 sw, UInt32 sh, UInt32 dw, UInt32 dh) {
    const UInt32 ch = colour ? 3 : 1, w = depth > 8 ? 2 : 1;
    setUp = {method, depth, SInt16(colour), sw, sh, sw * ch * w, dw, dh, dw * ch * w};
    state = InterpStart(&handle, &setUp);
  }
  ~Scaler() { InterpEnd(&handle, &state); }
  int width() const { return setUp.bitDepth > 8 ? 2 : 1; }
  std::vector<UInt8> Pack(const Samples& samples) const {
    std::vector<UInt8> b(samples.size() * width());
    // Samples of more than 8 bits take two bytes, so i counts samples here and not bytes.
    for (std::size_t i = 0; i < samples.size(); ++i) PutSample(b.data(), i, width(), samples[i]);
    return b;
  }
  Samples Unpack(const std::vector<UInt8>& b, std::size_t n) const {
    Samples w(n);
    for (std::size_t i = 0; i < n; ++i) w[i] = GetSample(b.data(), i, width());
    return w;
  }
  // Feeds all source lines, one call per wanted line, source advancing by consumed.
  Samples All(const Samples& source) {
    const std::vector<UInt8> src = Pack(source);
    std::vector<UInt8> out(std::size_t(setUp.dh) * setUp.dstBytes);
    UInt32 at = 0, made = 0;
    while (made < setUp.dh) {
      // A call may finish a line without using up a source line, as when 2 lines become 4. The
      // source therefore moves on by what was consumed and not by one line a call.
      UInt32 consumed = 0, produced = 0;
      Interpolate(state, out.data() + std::size_t(made) * setUp.dstBytes, 1, src.data() + std::size_t(at) * setUp.srcBytes,
                  setUp.sh - at, &consumed, &produced);
      // Only a call that neither consumes nor produces has stalled. Leaving the loop then keeps
      // the test from hanging, and the count check below reports the missing lines.
      if (produced == 0 && consumed == 0) break;
      at += consumed;
      made += produced;
    }
    EXPECT_EQ(made, setUp.dh);
    return Unpack(out, out.size() / width());
  }
  InterpSetUp setUp{};
  std::uintptr_t handle = 0;
  InterpState* state = nullptr;
};

}  // namespace

struct ScaleCase {
  const char* name;
  SInt16 method;
  UInt16 depth;
  bool colour;
  UInt32 sw, sh, dw, dh;
  // Samples run line by line, with the three colours of a pixel side by side.
  Samples in, out;
};

class Scale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scale, Image) {
  const ScaleCase& c = GetParam();
  Scaler run(c.method, c.depth, c.colour, c.sw, c.sh, c.dw, c.dh);
  ASSERT_NE(run.state, nullptr);
  EXPECT_EQ(run.All(c.in), c.out);
}

// Result i of n lies at source position i · sw / n, counted from 1, so the last result falls on
// the last sample. For 3 to 5 the first lies at 0.6, between a made-up sample 2·10 - 20 = 0 and
// 10, giving 6; the second lies at 1.2, giving 12. For 3 to 2 the first lies at 1.5, halfway
// between 10 and 20. Fractions are cut off: blue at 13.3 in the colour case is stored as 13.
INSTANTIATE_TEST_SUITE_P(
    RtnInter, Scale,
    ::testing::Values(
        ScaleCase{"BilinearHorUp3To5", 1, 8, false, 3, 1, 5, 1, {10, 20, 30}, {6, 12, 18, 24, 30}},
        ScaleCase{"BilinearHorDown4To2", 1, 8, false, 4, 1, 2, 1, {10, 20, 30, 40}, {20, 40}},
        ScaleCase{"BilinearHorDown3To2", 1, 8, false, 3, 1, 2, 1, {10, 20, 40}, {15, 40}},
        ScaleCase{"BilinearColourUp", 1, 8, true, 2, 1, 3, 1, {0, 100, 10, 60, 100, 20},
                  {0, 100, 6, 20, 100, 13, 60, 100, 20}},
        ScaleCase{"BilinearWordUp", 1, 12, false, 3, 1, 5, 1, {1000, 2000, 3000}, {600, 1200, 1800, 2400, 3000}},
        ScaleCase{"LinearHorUp2To4", 2, 8, false, 2, 1, 4, 1, {0, 90}, {0, 0, 45, 90}},
        // 5 to 7: the groups of samples 2 and 4 blend one sample each, the
        // others are copied.
        ScaleCase{"LinearHorUp5To7", 2, 8, false, 5, 1, 7, 1, {10, 20, 30, 40, 50}, {10, 20, 25, 30, 40, 45, 50}},
        ScaleCase{"LinearColourWordUp5To7", 2, 12, true, 5, 1, 7, 1,
                  {10, 4000, 7, 20, 3000, 9, 30, 2000, 11, 40, 1000, 13, 50, 0, 15},
                  {10, 4000, 7, 20, 3000, 9, 25, 2500, 10, 30, 2000, 11, 40, 1000, 13, 45, 500, 14, 50, 0, 15}},
        // 2 to 5: one blended sample before the first, two before the second.
        ScaleCase{"LinearColourUp2To5", 2, 8, true, 2, 1, 5, 1, {30, 0, 200, 90, 3, 100},
                  {15, 0, 227, 30, 0, 200, 50, 1, 166, 70, 2, 133, 90, 3, 100}},
        ScaleCase{"LinearHorDown4To2", 2, 8, false, 4, 1, 2, 1, {1, 2, 3, 4}, {2, 4}},
        ScaleCase{"CopyUnchanged", 2, 8, false, 3, 2, 3, 2, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        // Lines 10 and 20 to 4 lines: previous line clamp(2·10 − 20) = 0.
        ScaleCase{"BilinearVerticalUp", 1, 8, false, 1, 2, 1, 4, {10, 20}, {5, 10, 15, 20}},
        ScaleCase{"LinearVerticalUp", 2, 8, false, 1, 2, 1, 4, {10, 20}, {5, 10, 15, 20}},
        ScaleCase{"BilinearVerticalDown", 1, 8, false, 1, 4, 1, 2, {10, 20, 30, 40}, {20, 40}},
        ScaleCase{"LinearVerticalDown", 2, 8, false, 1, 4, 1, 2, {10, 20, 30, 40}, {20, 40}},
        ScaleCase{"LinearVerticalUpThreeFold", 2, 8, false, 1, 2, 1, 6, {30, 60}, {10, 20, 30, 40, 50, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtnInter, WordExtrapolationClampsToTheDepth) {
  Scaler below(1, 12, false, 2, 1, 4, 1);
  Samples low = below.All({100, 4000});
  EXPECT_EQ(low[0], 50u);  // blend(clamp(2·100 − 4000) = 0, 100, 2, 4)
  Scaler above(2, 12, false, 2, 1, 4, 1);
  Samples high = above.All({4000, 100});
  // The made-up sample before the first would be 2·4000 - 100 = 7900. Held to the 12-bit limit it
  // is 4095, and the blend is 4047; clamping to the word's range instead would let 5950 through.
  EXPECT_EQ(high[0], (4095u + 4000u) / 2);  // blended with the clamped 4095
}

TEST(RtnInter, LinesArriveOneCallAtATime) {
  // The same image in one call and line by line gives the same lines.
  Scaler whole(1, 8, false, 2, 3, 3, 7), pieces(1, 8, false, 2, 3, 3, 7);
  const Samples in = {0, 50, 100, 150, 200, 250};
  std::vector<UInt8> src = whole.Pack(in), out(7 * 3);
  UInt32 consumed = 0, produced = 0;
  // The output has room for 7 lines of 3 bytes, and the full source is offered at once. The second
  // scaler gets the same image one wanted line at a time.
  Interpolate(whole.state, out.data(), 7, src.data(), 3, &consumed, &produced);
  EXPECT_EQ(produced, 7u);
  EXPECT_EQ(pieces.All(in), whole.Unpack(out, out.size()));
}

TEST(RtnInter, ZeroSizesAreRefused) {
  std::uintptr_t h = 0;
  // Only the source width is zero; the other sizes are valid, so the null state comes from that
  // field alone.
  InterpSetUp u{1, 8, 0, 0, 1, 1, 1, 1, 1};
  EXPECT_EQ(InterpStart(&h, &u), nullptr);
}
