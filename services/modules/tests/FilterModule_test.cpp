// SPDX-License-Identifier: GPL-3.0-or-later
// The filter module in a sequence (fake input, 'filt', memory output) with
// the unsharp-mask bundle: strips against the filter run over the whole
// image by the host, the plain copy without a filter, the host values of the
// parameter block, and the checks on the areas a plug-in chooses.
#include "ModuleFixtures.h"

#include "FrameworkFiles.h"

#include <servicore/FilterModule.h>
#include <servicore/UISB.h>

#include <testsupport/FileModules.h>

#include <toolbox/Endian.h>

namespace filtermodule_test {

using namespace moduletest;

constexpr SInt32 kWidth = 23, kHeight = 150;  // three bands of the unsharp mask

// The unsharp mask's own parameters: amount (percent), radius (tenths of a
// pixel), threshold, big-endian, in a block of `size` bytes.
Handle SharpenParameters(Size size) {
  Handle h = NewHandleClear(size);
  be::Put32(*h + 0, 180);
  be::Put32(*h + 4, 15);
  be::Put32(*h + 8, 0);
  return h;
}

class FilterModuleTest : public jobstest::JobServicesTest {
 protected:
  void SetUp() override {
    Log().clear();
    FakeInput::Size() = ImageInfo{kWidth, kHeight, 0};
    FakeInput::RowsPerStrip() = 1 << 30;
    testsupport::InstallFilter(root_, "Filters", "UnsharpMask");
    ASSERT_EQ(FM2_Init(nullptr), 1);
    ASSERT_EQ(FM2_AddFilter(nullptr, nullptr, 0, nullptr), 1);
    const FM2FilterID id = FM2_FindFilterID(nullptr, "Unsharp Mask", nullptr);
    ASSERT_NE(id, 0u);
    FM2FilterInfo info{};
    ASSERT_EQ(FM2_GetFilterInfo(id, &info), 1);
    file_ = info.file;
    id_ = id;
  }
  void TearDown() override { FM2_Term(); }

  // Names the filter in the job with a parameter block of `size` bytes.
  void NameFilter(Settings& s, Size size = 12) {
    s.uisb->setFSSpec(uisb::kFilterSpec, file_);
    s.uisb->setBlock(kBlockFilterSettings, SharpenParameters(size), SInt32(size));
  }

  // The filter run by the host over the whole image in one buffer.
  Image WholeImageReference(const IMAGEBUF& like) {
    Image src = SourceImage(like, kWidth, kHeight);
    Image dst = src;
    dst.bind();
    Handle params = SharpenParameters(12);
    FMImageInfo info{};
    info.bitsPerPixel = like.depth;
    info.pixelFormat = like.format;
    info.inRowBytes = info.outRowBytes = like.rowBytes;
    info.width = kWidth;
    info.height = kHeight;
    SInt16 result = 0;
    const FM2Run run = FM2_Start(id_, 12, params, &info, &result);
    EXPECT_NE(run, 0u);
    LONGRECT in = info.inArea, out = info.outArea;
    for (int guard = 0; run && out.bottom > out.top && guard < kHeight; ++guard) {
      UInt8* inData = src.bytes.data() + IPGetPixelOffset(&src.buf, in.left, in.top);
      UInt8* outData = dst.bytes.data() + IPGetPixelOffset(&dst.buf, out.left, out.top);
      EXPECT_EQ(FM2_Continue(run, inData, &in, outData, &out), 1);
    }
    if (run) {
      EXPECT_EQ(FM2_Finish(run), 1);
    }
    DisposeHandle(params);
    return dst;
  }

  FSSpec file_{};
  FM2FilterID id_ = 0;
};

struct StripCase {
  const char* name;
  SInt16 strips;      // continue steps the caller makes
  SInt32 rowsPerStrip;  // rows upstream delivers at most per request
  SInt16 bits;
  SInt16 type;
};

class FilterModuleStrips : public FilterModuleTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(FilterModuleStrips, StripsGiveTheFilterRunOverTheWholeImage) {
  const StripCase& c = GetParam();
  FakeInput::RowsPerStrip() = c.rowsPerStrip;
  SInt16 result = 0;
  Image got = RunModule({{"fkin"}, {"filt", "a", 1}, {"mom ", "b", 1}}, c.strips, &result,
                        [&](Settings& s) { NameFilter(s); }, c.bits, c.type);
  ASSERT_EQ(result, 1);
  const Image source = SourceImage(got.buf, kWidth, kHeight);
  const Image want = WholeImageReference(got.buf);
  ExpectSamePixels(got, want);
  EXPECT_NE(got.bytes, source.bytes);  // it did sharpen
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FilterModuleStrips,
    ::testing::Values(StripCase{"OneStep", 1, 1 << 30, 8, 3}, StripCase{"ThreeSteps", 3, 1 << 30, 8, 3},
                      StripCase{"SmallSteps", 11, 1 << 30, 8, 3}, StripCase{"UpstreamInPieces", 4, 9, 8, 3},
                      StripCase{"GreySmallSteps", 7, 1 << 30, 8, 2}, StripCase{"Rgb48", 5, 40, 16, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilterModuleTest, WithoutAFilterTheStripsAreCopied) {
  for (bool named : {false, true}) {
    SInt16 result = 0;
    Image got = RunModule({{"fkin"}, {"filt", "a", 1}, {"mom ", "b", 1}}, 3, &result, [&](Settings& s) {
      if (!named) return;
      FSSpec missing = file_;
      std::memcpy(missing.name, "\x0bGone.filter", 12);
      s.uisb->setFSSpec(uisb::kFilterSpec, missing);
    });
    ASSERT_EQ(result, 1) << named;
    ExpectSamePixels(got, SourceImage(got.buf, kWidth, kHeight));
  }
}

// Keeps the parameter block as it stood when the run opened.
class ParameterRecorder : public FilterModule {
 public:
  using FilterModule::FilterModule;
  static std::vector<UInt8>& Seen() {
    static std::vector<UInt8> seen;
    return seen;
  }
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override {
    SSEQPacket* next = FilterModule::doPreStart(p, spare, result);
    Handle h = fUISB->blockHandle(kBlockFilterSettings);
    Seen().assign(*h, *h + GetHandleSize(h));
    return next;
  }
};

using RecorderSequence = SequenceWith<ParameterRecorder, kFilterModuleType>;

TEST_F(FilterModuleTest, HostValuesGoOnlyIntoABlockLargeEnoughForThem) {
  using namespace filtparams;
  for (Size size : {Size(12), Size(kHostValuesSize)}) {
    SInt16 result = 0;
    Image got = RunModule<RecorderSequence>({{"fkin"}, {"filt", "a", 1}, {"mom ", "b", 1}}, 2, &result,
                                            [&](Settings& s) {
                                              NameFilter(s, size);
                                              s.uisb->setS16(uisb::kSharpening, 33);
                                              s.uisb->setRect(uisb::kScanFrame, LONGRECT{0, 0, 14400, 14400});
                                            });
    ASSERT_EQ(result, 1) << size;
    const std::vector<UInt8>& seen = ParameterRecorder::Seen();
    ASSERT_EQ(seen.size(), size);
    EXPECT_EQ(be::Get32(seen.data()), 180u);  // the plug-in's own values untouched
    if (size < Size(kHostValuesSize)) continue;
    // "UnsharpMask" holds "sharp": it gets the sharpening value.
    EXPECT_EQ(be::GetS16(seen.data() + kSharpening), 33);
    EXPECT_EQ(seen[kSimulating], 0);
    EXPECT_EQ(be::GetS16(seen.data() + kSimulation), 0);
    // 100 dpi x an output 10 px wide over a frame of 0.1 inch.
    EXPECT_EQ(be::GetS16(seen.data() + kOutputResolution), 100 * 14400 / 14400);
  }
}

struct AreaCase {
  const char* name;
  LONGRECT area;
  SInt16 bytesPerPixel;
  Size budget;
  SInt16 want;
};

class FilterModuleAreas : public ::testing::TestWithParam<AreaCase> {};

TEST_P(FilterModuleAreas, AnAreaMustLieInTheImageAndFitItsBudget) {
  const AreaCase& c = GetParam();
  ModuleTableHdl table = MakeTable({{"fkin"}, {"filt", "a", 1}, {"mom ", "b", 1}});
  {
    TestSequence seq(table);
    auto* m = dynamic_cast<FilterModule*>(
        reinterpret_cast<ModuleNode*>(*DLGetNextNode(DLGetFirst(seq.moduleList()), 1))->module);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->checkRequestedRects(&c.area, c.bytesPerPixel, c.budget, LONGRECT{0, 0, 100, 50}), c.want);
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
}

INSTANTIATE_TEST_SUITE_P(
    Areas, FilterModuleAreas,
    ::testing::Values(AreaCase{"Inside", {0, 10, 100, 20}, 3, 3000, 1},
                      AreaCase{"OverBudget", {0, 10, 100, 20}, 3, 2999, 0},
                      AreaCase{"SixteenBitDoublesTheBytes", {0, 10, 100, 20}, 6, 3000, 0},
                      AreaCase{"AboveTheImage", {0, -5, 100, 5}, 1, 1 << 20, 0},
                      AreaCase{"LeftOfTheImage", {-1, 0, 99, 10}, 1, 1 << 20, 0},
                      AreaCase{"BeyondTheRightEdge", {10, 0, 101, 10}, 1, 1 << 20, 0},
                      AreaCase{"BelowTheImage", {0, 45, 100, 51}, 1, 1 << 20, 0},
                      AreaCase{"Inverted", {0, 20, 100, 10}, 1, 1 << 20, 0},
                      AreaCase{"EmptyAtTheEnd", {0, 0, 0, 0}, 1, 0, 1},
                      // Corners far apart: their difference overflowed 32 bits.
                      AreaCase{"EmptyButWiderThanTheImage", {-2147483647 - 1, 5, 2147483647, 5}, 1, 1 << 20, 0},
                      AreaCase{"EmptyButTallerThanTheImage", {3, -2147483647 - 1, 3, 2147483647}, 1, 1 << 20, 0},
                      AreaCase{"NegativeBudget", {0, 0, 0, 0}, 1, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace filtermodule_test
