// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModuleFixtures.h"

#include <servicore/ScaleModule.h>
#include <servicore/UISB.h>

#include <pixelmill/ScaleBits.h>

namespace scalemodule_test {

using namespace moduletest;

constexpr UInt32 kScaleFlags = 0x80000001u;  // enabled; bit 0: factor from the settings

// Frame and output size given in pixels at 144 dpi (1000 internal units).
void Frame(Settings& s, LONGRECT frame, SInt32 outWidth, SInt32 outHeight) {
  constexpr SInt32 kUnits = 1000;
  s.uisb->set32(uisb::kResolution, 144);
  s.uisb->setRect(uisb::kScanFrame, LONGRECT{frame.left * kUnits, frame.top * kUnits, frame.right * kUnits,
                                             frame.bottom * kUnits});
  s.uisb->setS32(uisb::kOutputWidth, outWidth * kUnits);
  s.uisb->setS32(uisb::kOutputHeight, outHeight * kUnits);
}

// A scale module built alone, its parameters taken from `s`.
struct LoneScale {
  explicit LoneScale(Settings& s) : table(MakeTable({{"scal", "a", 1, 0, 0, 0, 0, kScaleFlags}})) {
    module = std::make_unique<ScaleModule>(&(*table)->entries[0], nullptr);
    SSEQPacket p{1, 0, nullptr, kActObject, 2, kObjScanParams, 0, 0, reinterpret_cast<std::intptr_t>(s.uisb),
                 reinterpret_cast<std::intptr_t>(s.uipb)};
    SSEQPacket spare{};
    result = 0;
    module->doPreScanParams(&p, &spare, result);
  }
  ~LoneScale() { DisposeHandle(reinterpret_cast<Handle>(table)); }
  ModuleTableHdl table;
  std::unique_ptr<ScaleModule> module;
  SInt16 result;
};

class ScaleModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    FakeInput::Size() = ImageInfo{9, 7, 0};
    FakeInput::RowsPerStrip() = 1 << 30;
  }
  void TearDown() override { FakeInput::RowsPerStrip() = 1 << 30; }
};

// The factor comes from the longer side of the frame.
TEST_F(ScaleModuleTest, TheFactorComesFromTheLongerSideOfTheFrame) {
  struct Case {
    LONGRECT frame;
    SInt32 outWidth, outHeight;
    double factor;
  } cases[] = {{{10, 5, 19, 12}, 15, 99, 15.0 / 9.0},  // wider than tall: widths
               {{0, 0, 8, 8}, 99, 4, 0.5},               // square: heights
               {{0, 0, 5, 10}, 99, 30, 3.0}};            // taller: heights
  for (const Case& c : cases) {
    Settings s(8, 2);
    Frame(s, c.frame, c.outWidth, c.outHeight);
    LoneScale lone(s);
    EXPECT_EQ(lone.result, 1);
    EXPECT_DOUBLE_EQ(lone.module->factor(), c.factor);
  }
}

// Each converted value is the product or quotient plus 0.5, cut to a whole
// number; the origin is taken off before and added after.
TEST_F(ScaleModuleTest, ConversionsRoundHalfUpAndMoveByTheFrameOrigin) {
  Settings s(8, 2);
  Frame(s, {10, 5, 30, 15}, 30, 15);  // factor 1.5, origin (10, 5)
  LoneScale lone(s);
  ScaleModule& m = *lone.module;
  LONGRECT r{7, 3, 17, 20};
  ASSERT_EQ(m.in2OutRect(&r, &r, 0), 1);
  EXPECT_EQ(r.left, 11);  // 10.5
  EXPECT_EQ(r.top, 5);    // 4.5
  EXPECT_EQ(r.right, 26);
  EXPECT_EQ(r.bottom, 30);
  LONGRECT in{0, 0, 15, 10}, back{};
  ASSERT_EQ(m.out2InRect(&in, &back, 1), 1);
  EXPECT_EQ(back.left, 10);
  EXPECT_EQ(back.top, 5);
  EXPECT_EQ(back.right, 20);
  EXPECT_EQ(back.bottom, 12);  // 6.67 + 5 after rounding 7.17 down
  LPoint p{15, 13}, q{};
  ASSERT_EQ(m.in2OutPoint(&p, &q, 1), 1);
  EXPECT_EQ(q.h, 8);  // (15 - 10) x 1.5 = 7.5
  EXPECT_EQ(q.v, 12);
  EXPECT_EQ(m.in2OutRect(nullptr, &r, 0), 0);
  EXPECT_EQ(m.out2InPoint(&p, nullptr, 0), 0);
}

// An empty frame would divide by zero: it is refused before a factor exists.
TEST_F(ScaleModuleTest, AnEmptyFrameOrOutputIsRefused) {
  for (LONGRECT frame : {LONGRECT{10, 5, 10, 12}, LONGRECT{10, 5, 19, 4}}) {
    Settings s(8, 2);
    Frame(s, frame, 15, 10);
    LoneScale lone(s);
    EXPECT_EQ(lone.result, kSSEQParamErr);
    EXPECT_EQ(lone.module->factor(), 1.0);
  }
  Settings s(8, 2);
  Frame(s, {10, 5, 19, 12}, 0, 0);
  LoneScale lone(s);
  EXPECT_EQ(lone.result, kSSEQParamErr);
}

// The whole input, pulled in strips of two rows, scaled to the output size
// equals IPScaleBits on the whole image.
TEST_F(ScaleModuleTest, ScalingMatchesThePixelmillFunctionOnTheWholeImage) {
  struct Case {
    const char* name;
    SInt16 bits, type;
    SInt32 outWidth, outHeight;  // pixels
  } cases[] = {{"grey up", 8, 2, 15, 12}, {"colour down", 8, 3, 5, 4}, {"deep colour", 16, 3, 13, 10}};
  for (const Case& c : cases) {
    FakeInput::RowsPerStrip() = 2;
    SInt16 result = 0;
    const ImageInfo request{c.outWidth, c.outHeight, 0};
    Image got = RunModule({{"fkin"}, {"scal", "a", 1, 0, 0, 0, 0, kScaleFlags}, {"mom ", "b", 1}}, 1, &result,
                          [&](Settings& s) { Frame(s, {10, 5, 19, 12}, c.outWidth, c.outHeight); },
                          c.bits, c.type, {}, 0, {}, &request);
    ASSERT_EQ(result, 1) << c.name;
    ASSERT_EQ(got.buf.width, c.outWidth) << c.name;
    IMAGEBUF like = got.buf;
    like.rowBytes = SInt32(IP2_Pixels2Bytes(like.depth, like.format, kRowBytesRequest4, 9));
    Image source = SourceImage(like, 9, 7);
    Image want;
    want.buf = got.buf;
    want.bytes.assign(got.bytes.size(), 0);
    want.bind();
    const LONGRECT from{0, 0, 9, 7}, to{0, 0, c.outWidth, c.outHeight};
    ASSERT_EQ(IPScaleBits(&source.buf, &want.buf, &from, &to), 1) << c.name;
    want.buf.height = got.buf.height;
    ExpectSamePixels(got, want);
  }
}

// The scale works on the whole input at once: an input buffer too small
// for it is an error, not a scaled top part of the image.
TEST_F(ScaleModuleTest, AnInputLargerThanTheBufferIsAnError) {
  SInt16 result = 0;
  const ImageInfo request{15, 12, 0};
  RunModule({{"fkin"}, {"scal", "a", -1, 0, 0, 0, 40, kScaleFlags}, {"mom ", "b", 1}}, 1, &result,
            [](Settings& s) { Frame(s, {10, 5, 19, 12}, 15, 12); }, 8, 2, {}, 0, {}, &request);
  EXPECT_EQ(result, kSSEQMemoryErr);
}

// A job rectangle passes upstream in input pixels measured from the bed and
// comes back unchanged.
TEST_F(ScaleModuleTest, AJobRectanglePassesUpstreamInInputPixels) {
  ModuleTableHdl table = MakeTable({{"fkin"}, {"scal", "a", 1, 0, 0, 0, 0, kScaleFlags}, {"mom ", "b", 1}});
  Settings s(8, 2);
  Frame(s, {10, 5, 19, 12}, 18, 14);  // factor 2, origin (10, 5)
  {
    TestSequence seq(table);
    BufferListRef list = seq.allocation(1 << 16, 0, 0);
    ASSERT_EQ(seq.doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters, list, s.uisb, s.uipb, 0, nullptr,
                             nullptr, nullptr, nullptr),
              1);
    LONGRECT job{0, 0, 18, 14};
    EXPECT_EQ(seq.setJobRect(&job), 1);
    EXPECT_EQ(job.right, 18);
    EXPECT_EQ(job.bottom, 14);
    BaseModule* scale = reinterpret_cast<ModuleNode*>(*DLGetNextNode(DLGetFirst(seq.moduleList()), 1))->module;
    const LONGRECT stored = (*scale->ownDesc())->jobRect;
    EXPECT_EQ(stored.left, 10);
    EXPECT_EQ(stored.top, 5);
    EXPECT_EQ(stored.right, 19);
    EXPECT_EQ(stored.bottom, 12);
    seq.doSequence(kSeqTerm, list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr);
    seq.deallocation(list);
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
}

}  // namespace scalemodule_test
