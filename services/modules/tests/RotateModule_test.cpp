// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModuleFixtures.h"

#include <servicore/RotateModule.h>
#include <servicore/UISB.h>

#include <toolbox/Memory.h>
#include <toolbox/UITestDriver.h>

namespace rotatemodule_test {

using namespace moduletest;

// Blocks of one kilobyte (a side of 32 grey or 18 colour pixels), so that
// small images span several blocks.
class SmallBlockRotate : public RotateModule {
 public:
  using RotateModule::RotateModule;
  static Size& MemoryAfterStart() {  // 0: no cap while rotating
    static Size bytes = 0;
    return bytes;
  }
  SInt16 doRotate(SSEQPacket* p) override {
    if (MemoryAfterStart()) TBSetMemoryLimit(TBBytesInUse() + MemoryAfterStart());
    const SInt16 r = RotateModule::doRotate(p);
    TBSetMemoryLimit(0);
    return r;
  }

 protected:
  long blockKilobytes() const override { return 1; }
};

using RotateSequence = SequenceWith<SmallBlockRotate, FourCC("rota")>;

// The whole image rotated by the rotation library in one block.
Image RotateWhole(const Image& src, SInt16 angle) {
  ROTATEINFO info{};
  info.angle = angle;
  info.srcOrder = 1;
  info.srcImage = src.buf;
  info.srcImage.format = GetRotateFormat(src.buf.depth);
  info.srcRect = LONGRECT{0, 0, src.buf.width, src.buf.height};
  Image out;
  EXPECT_EQ(IPRotateNegotiate(&info), 1);
  EXPECT_EQ(IPRotateStart(&info), 1);
  out.buf = info.srcImage;
  out.buf.width = info.dstImage.width;
  out.buf.height = info.dstImage.height;
  out.buf.format = src.buf.format;
  out.buf.rowBytes = SInt32(IP2_Pixels2Bytes(out.buf.depth, out.buf.format, kRowBytesRequest4, out.buf.width));
  out.bytes.assign(std::size_t(out.buf.rowBytes) * std::size_t(out.buf.height), 0);
  out.bind();
  info.srcImage.planes[0] = src.buf.planes[0];
  info.dstImage = out.buf;
  info.dstImage.format = info.srcImage.format;
  EXPECT_EQ(IPRotateContinue(&info), 1);
  IPRotateFinish(&info);
  return out;
}

struct Case {
  const char* name;
  SInt16 angle;
  SInt16 bits, type;
  SInt32 width, height;
};

class RotateModuleTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    Log().clear();
    FakeInput::RowsPerStrip() = 1 << 30;
    SmallBlockRotate::MemoryAfterStart() = 0;
  }
  // Input strips of 10 lines (the module's buffer), output bands of at most
  // 20 lines (the output buffer).
  Image Run(const Case& c, SInt16* result) {
    FakeInput::Size() = ImageInfo{c.width, c.height, 0};
    const SInt32 pixelBytes = c.type == 3 ? 3 * c.bits / 8 : c.bits / 8;
    const SInt32 inRow = (c.width * pixelBytes + 3) & ~3, outRow = (c.height * pixelBytes + 3) & ~3;
    const SInt32 longest = std::max(inRow, outRow);
    return RunModule<RotateSequence>(
        {{"fkin"}, {"rota", "a", -1, 0, 0, 0, inRow * 10}, {"mom ", "b", -1, 0, 0, 0, longest * 20}}, 3, result,
        [&](Settings& s) { s.uisb->setS16(uisb::kRotation, c.angle); }, c.bits, c.type);
  }
};

// Quarter turns of an image that arrives in strips and spans several
// blocks, with narrow last columns and rows, equal one whole-image rotation.
TEST_P(RotateModuleTest, BandsEqualTheWholeImageRotated) {
  const Case& c = GetParam();
  SInt16 result = 0;
  Image got = Run(c, &result);
  ASSERT_EQ(result, 1);
  IMAGEBUF like = got.buf;
  like.rowBytes = SInt32(IP2_Pixels2Bytes(like.depth, like.format, kRowBytesRequest4, c.width));
  const Image source = SourceImage(like, c.width, c.height);
  ExpectSamePixels(got, RotateWhole(source, c.angle));
}

INSTANTIATE_TEST_SUITE_P(Turns, RotateModuleTest,
                         ::testing::Values(Case{"Grey90", 90, 8, 2, 70, 45}, Case{"Grey180", 180, 8, 2, 70, 45},
                                           Case{"Grey270", 270, 8, 2, 70, 45}, Case{"Colour90", 90, 8, 3, 40, 23},
                                           Case{"Colour270", 270, 8, 3, 23, 40},
                                           Case{"GreyOneBlock", 90, 8, 2, 20, 11}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(RotateModuleBlocksTest, TheFactoryMakesTheModuleWithItsOwnOutputBuffer) {
  ModuleTableHdl table = MakeTable({{"fkin"}, {"rota", "a", 1}, {"mom ", "b", 1}});
  {
    TestSequence seq(table);
    BaseModule* m = reinterpret_cast<ModuleNode*>(*DLGetNextNode(DLGetFirst(seq.moduleList()), 1))->module;
    ASSERT_NE(dynamic_cast<RotateModule*>(m), nullptr);
    EXPECT_EQ(m->weight(), 12u);
    EXPECT_EQ(m->bufferUse(), BaseModule::kOwnOutputBuffer);
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
}

// Angle 0 passes the image unchanged; an angle off the quarter turns is
// refused at the scan parameters.
TEST(RotateModuleBlocksTest, AnglesOffTheQuarterTurns) {
  FakeInput::Size() = ImageInfo{9, 7, 0};
  SInt16 result = 0;
  Image got = RunModule({{"fkin"}, {"rota", "a", 1}, {"mom ", "b", 1}}, 2, &result,
                        [](Settings& s) { s.uisb->setS16(uisb::kRotation, 0); }, 8, 2);
  ASSERT_EQ(result, 1);
  ExpectSamePixels(got, SourceImage(got.buf, 9, 7));
  RunModule({{"fkin"}, {"rota", "a", 1}, {"mom ", "b", 1}}, 2, &result,
            [](Settings& s) { s.uisb->setS16(uisb::kRotation, 45); }, 8, 2);
  EXPECT_EQ(result, kRotateAngleErr);
}

// Memory that runs out while the blocks are made fails the rotation with
// -21624, and the task, its queues and every block are released.
TEST(RotateModuleBlocksTest, AFailedAllocationFailsAndReleasesEverything) {
  const Case c{"Grey90", 90, 8, 2, 70, 45};
  for (Size room : {Size(16), Size(3000)}) {  // no spare buffer; some blocks only
    SmallBlockRotate::MemoryAfterStart() = room;
    FakeInput::Size() = ImageInfo{c.width, c.height, 0};
    const Size before = TBBytesInUse();
    SInt16 result = 0;
    RunModule<RotateSequence>({{"fkin"}, {"rota", "a", -1, 0, 0, 0, 720}, {"mom ", "b", -1, 0, 0, 0, 960}}, 3,
                              &result, [&](Settings& s) { s.uisb->setS16(uisb::kRotation, c.angle); }, 8, 2);
    EXPECT_EQ(result, kRotateErr) << room;
    EXPECT_EQ(TBBytesInUse(), before) << room;
  }
  SmallBlockRotate::MemoryAfterStart() = 0;
}

// A cancel while the input comes in ends the rotation with the user's
// stop, without a beep; the finish still stops the task and frees the blocks.
TEST(RotateModuleBlocksTest, ACancelDuringTheInputIsPassedOnAndReleasesEverything) {
  FakeInput::Size() = ImageInfo{70, 45, 0};
  ModuleTableHdl table = MakeTable({{"fkin"},
                                    {"fkxf", "a", -1, 0, 0, 0, 720},
                                    {"rota", "b", -1, 0, 0, 0, 720},
                                    {"mom ", "c", -1, 0, 0, 0, 1440}});
  Settings s(8, 2);
  s.uisb->setS16(uisb::kRotation, 90);
  const Size before = TBBytesInUse();
  {
    RotateSequence seq(table);
    BufferListRef list = seq.allocation(1 << 16, 0, 0);
    ImageInfo info{70, 45, 0};
    ASSERT_EQ(seq.doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo, list, s.uisb, s.uipb, 0,
                             nullptr, &info, nullptr, nullptr),
              1);
    RecordingProgress progress(3);  // the start, the first strip, then stops at the second
    IMAGEBUF strip{};
    TBUITestClearEffects();
    EXPECT_EQ(seq.doSequence(kSeqRun | kSeqTerm, list, s.uisb, s.uipb, 0, &progress, &info, nullptr, &strip),
              kSSEQUserStopErr);
    EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 0u);
    seq.deallocation(list);
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
  EXPECT_LE(TBBytesInUse(), before);
}

}  // namespace rotatemodule_test
