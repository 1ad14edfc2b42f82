// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModuleFixtures.h"

#include <servicore/HalftoneModules.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/ImageMode.h>

namespace halftonemodules_test {

using namespace moduletest;

constexpr UInt32 kGreyInput = 0x80000001u;  // enabled; low bits: grey input

class HalftoneModulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    FakeInput::Size() = ImageInfo{21, 13, 0};
    FakeInput::RowsPerStrip() = 1 << 30;
  }
};

// The 8-bit grey source the modules before them deliver, and an empty
// image of the output's layout.
Image GreySource() {
  const ImageInfo size = FakeInput::Size();
  IMAGEBUF grey{};
  grey.depth = 8;
  grey.rowBytes = (size.width + 3) & ~3;
  return SourceImage(grey, size.width, size.height);
}
Image Blank(const Image& like) {
  Image im;
  im.buf = like.buf;
  im.bytes.assign(like.bytes.size(), 0);
  im.bind();
  return im;
}

// The bytes of each packed bilevel row that hold its pixels (every one of
// them is written), rows joined.
std::vector<UInt8> LineArt(const Image& im) {
  const std::size_t bytes = std::size_t((im.buf.width + 7) / 8);
  std::vector<UInt8> rows;
  for (SInt32 y = 0; y < im.buf.height; ++y) {
    const auto row = im.bytes.begin() + std::ptrdiff_t(y * im.buf.rowBytes);
    rows.insert(rows.end(), row, row + std::ptrdiff_t(bytes));
  }
  return rows;
}

void ExpectSameLineArt(const Image& got, const Image& want) {
  ASSERT_EQ(got.buf.width, want.buf.width);
  ASSERT_EQ(got.buf.height, want.buf.height);
  EXPECT_EQ(LineArt(got), LineArt(want));
}

// Line art (1 bit) from grey, in three strips, equals the threshold of the
// whole image; a negative's is inverted (unless a film module turned it
// positive before, as on the preview), and the preview's effect preference
// (the word at the invert setting's place) changes nothing.
TEST_F(HalftoneModulesTest, ThresholdLineArtMatchesTheWholeImage) {
  struct Case {
    const char* name;
    SInt16 invert, material;
    UInt16 level;
    UInt32 flags = kGreyInput;
  } cases[] = {{"plain", 0, 0, 100},
               {"preview effect on", 1, 0, 100},
               {"negative", 0, 2, 100},
               {"negative, preview effect on", 1, 2, 100},
               {"negative turned positive before", 0, 2, 100, kGreyInput | ThresholdModule::kPositiveInput}};
  for (const Case& c : cases) {
    SInt16 result = 0;
    Image got = RunModule({{"fkin"}, {"tshl", "a", 1, 0, 0, 0, 0, c.flags}, {"mom ", "b", 1}}, 3, &result,
                          [&](Settings& s) {
                            s.uisb->setS16(uisb::kThreshold, SInt16(c.level));
                            s.uisb->setS16(uisb::kDescreen, 133);
                            s.uipb->setS16(uipb::kInvertSetting, c.invert);
                            s.uipb->setS16(uipb::kMaterial, c.material);
                          },
                          1, 0);
    ASSERT_EQ(result, 1) << c.name;
    ASSERT_EQ(got.buf.depth, 1);
    Image source = GreySource();
    Image want = Blank(got);
    const bool inverted = c.material == 2 && !(c.flags & ThresholdModule::kPositiveInput);
    const UInt16 word = UInt16(c.level | (inverted ? kIPThresholdInvert : 0));
    ASSERT_EQ(IPImageMode(kIPModeText, 0, word, &source.buf, &want.buf, nullptr, nullptr), 1);
    ExpectSameLineArt(got, want);
  }
}

// Error diffusion over several strips equals one diffusion of the whole
// image: the error rows carry from strip to strip. The error is that of the
// sample as read, so only samples near the threshold turn: the image ramps
// past it.
TEST_F(HalftoneModulesTest, DiffusionOverStripsMatchesTheWholeImage) {
  FakeInput::Size() = ImageInfo{64, 40, 0};  // samples x + 3y, 0 to 180
  SInt16 result = 0;
  Image got = RunModule({{"fkin"}, {"dffs", "a", 1, 0, 0, 0, 0, kGreyInput}, {"mom ", "b", 1}}, 4, &result,
                        [](Settings&) {}, 1, 1);
  ASSERT_EQ(result, 1);
  Image source = GreySource();
  Image want = Blank(got);
  DIFFHdl state = nullptr;
  ASSERT_EQ(IPDoDiffusion(&state, kDiffTwoLevels, 1, &diffPatBW, &source.buf, &want.buf, nullptr, nullptr), 1);
  IPDoDiffusion(&state, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
  ExpectSameLineArt(got, want);
  // Not a plain threshold: diffusion spreads the error.
  Image threshold = Blank(got);
  IPImageMode(kIPModeText, 0, 128, &source.buf, &threshold.buf, nullptr, nullptr);
  EXPECT_NE(LineArt(got), LineArt(threshold));
}

TEST_F(HalftoneModulesTest, TheKernelsAreTheFrameworksOwn) {
  EXPECT_STREQ(diffPatBW.name, "Jarvis, Judice, and Ninke");
  EXPECT_EQ(diffPatBW.divisor, 45);
  EXPECT_EQ(diffPatBW.columns * diffPatBW.rows, 15);
  EXPECT_EQ(diffPatBW.oddWeights[7], 8);
  EXPECT_STREQ(diffPatColor.name, "Floyd and Steinberg");
  EXPECT_EQ(diffPatColor.divisor, 16);
  EXPECT_EQ(diffPatColor.evenWeights[2], 7);
}

// Colour input (no low init-flag bits) asks the modules before for 24-bit
// colour and clears the descreen ruling for the threshold module.
TEST_F(HalftoneModulesTest, TheModulesAskForTheirInputDepth) {
  for (UInt32 flags : {0x80000000u, kGreyInput}) {
    ModuleTableHdl table = MakeTable({{"fkin"}, {"tshl", "a", 1, 0, 0, 0, 0, flags}, {"mom ", "b", 1}});
    Settings s(1, 0);
    s.uisb->setS16(uisb::kDescreen, 133);
    {
      TestSequence seq(table);
      BufferListRef list = seq.allocation(1 << 16, 0, 0);
      ASSERT_EQ(seq.doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqTerm, list, s.uisb, s.uipb, 0,
                               nullptr, nullptr, nullptr, nullptr),
                1);
      BaseModule* m = reinterpret_cast<ModuleNode*>(*DLGetNextNode(DLGetFirst(seq.moduleList()), 1))->module;
      EXPECT_EQ((*m->ownDesc())->image.depth, flags == kGreyInput ? 8 : 24);
      EXPECT_EQ(m->weight(), 2u);
      seq.deallocation(list);
    }
    DisposeHandle(reinterpret_cast<Handle>(table));
  }
}

}  // namespace halftonemodules_test
