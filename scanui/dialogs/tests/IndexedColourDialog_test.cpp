// SPDX-License-Identifier: GPL-3.0-or-later
// The indexed-colour set-up: the palette and dithering shown and stored,
// the adaptive palette's need of a preview, the default kept on request,
// and the adaptive palette made from the part of the preview a job covers.
#include "PrefDialogDriving.h"

#include <glimmerset/PalettePreview.h>
#include <glimmerset/PreferenceDialogs.h>

#include <servicore/ColorModules.h>
#include <servicore/PreviewImage.h>

#include <toolbox/Memory.h>

namespace preftest {
namespace {

class IndexedColourTest : public PrefDialogTest {
 protected:
  void SetUp() override {
    PrefDialogTest::SetUp();
    preview_.resolution = 100;
    preview_.bounds = Rect{0, 0, 20, 40};
    preview_.flags = kPVKindOverview | kPVStateScanned;
    PRVMInitBasePreviewImage(&preview_);
  }
  void TearDown() override {
    PRVMInitBasePreviewImage(nullptr);
    PrefDialogTest::TearDown();
  }
  SInt16 Run(Steps steps) {
    WhenUp(std::move(steps));
    return IdxColorSetupDlg(job_, &pb_);
  }
  void Store(SInt16 palette, SInt16 dither) {
    job_->setS16(uisb::kPaletteMethod, palette);
    job_->setS16(uisb::kDithering, dither);
  }
  std::pair<SInt16, SInt16> Stored() const { return {job_->s16(uisb::kPaletteMethod), job_->s16(uisb::kDithering)}; }
  PREVIEWIMAGE preview_{};
};

TEST_F(IndexedColourTest, StoredValuesOutsideTheChoicesOpenAsAdaptiveWithDiffusion) {
  for (const auto& [palette, dither] : {std::pair{0, 0}, std::pair{7, 104}}) {
    Store(SInt16(palette), SInt16(dither));
    EXPECT_EQ(1, Run({[](DialogRef dialog) {
      EXPECT_EQ(1, ItemValue(dialog, 7));
      EXPECT_EQ(1, ItemValue(dialog, 10));
      EXPECT_FALSE(ItemEnabled(dialog, 9));
      ClickItem(dialog, 1);
    }}));
    EXPECT_EQ((std::pair<SInt16, SInt16>{2, 103}), Stored());
  }
}

TEST_F(IndexedColourTest, TheAdaptivePaletteMovesPatternDitheringToDiffusion) {
  Store(1, 102);
  EXPECT_EQ(1, Run({[](DialogRef dialog) {
                      EXPECT_EQ(1, ItemValue(dialog, 9));
                      ClickItem(dialog, 7);
                    },
                    [](DialogRef dialog) {
                      EXPECT_EQ(1, ItemValue(dialog, 10));
                      EXPECT_EQ(0, ItemValue(dialog, 9));
                      EXPECT_FALSE(ItemEnabled(dialog, 9));
                      ClickItem(dialog, 6);
                    },
                    [](DialogRef dialog) {
                      EXPECT_TRUE(ItemEnabled(dialog, 9));
                      ClickItem(dialog, 9);
                    },
                    [](DialogRef dialog) {
                      SavePicture(dialog, "indexed_colour.png");
                      ClickItem(dialog, 1);
                    }}));
  EXPECT_EQ((std::pair<SInt16, SInt16>{1, 102}), Stored());
}

// Without a preview the adaptive palette cannot be chosen, and OK with it
// stays open on the fixed palette instead of closing with nothing stored.
TEST_F(IndexedColourTest, WithoutAPreviewTheAdaptivePaletteIsRefused) {
  preview_.flags = kPVKindNone;
  Store(1, 101);
  EXPECT_EQ(1, Run({[](DialogRef dialog) {
                      TBUITestAnswerAlert(1);
                      ClickItem(dialog, 7);
                    },
                    [](DialogRef dialog) {
                      EXPECT_EQ(1, ItemValue(dialog, 6));
                      ClickItem(dialog, 1);
                    }}));
  EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_EQ((std::pair<SInt16, SInt16>{1, 101}), Stored());

  Store(2, 101);
  TBUITestClearEffects();
  EXPECT_EQ(1, Run({[](DialogRef dialog) {
                      TBUITestAnswerAlert(1);
                      ClickItem(dialog, 1);
                    },
                    [](DialogRef dialog) {
                      EXPECT_EQ(1, ItemValue(dialog, 6));  // still open, on the fixed palette
                      ClickItem(dialog, 1);
                    }}));
  EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_EQ((std::pair<SInt16, SInt16>{1, 101}), Stored());
}

TEST_F(IndexedColourTest, TheDefaultIsKeptOnlyOnOKWhileTheBoxIsOn) {
  pb_.setS16(uipb::kPaletteMethod, 2);
  pb_.setS16(uipb::kDithering, 103);
  Store(1, 101);
  EXPECT_EQ(0, Run({[](DialogRef dialog) { ClickItem(dialog, 3); }, [](DialogRef dialog) { ClickItem(dialog, 2); }}));
  EXPECT_EQ(2, pb_.s16(uipb::kPaletteMethod));
  EXPECT_EQ(1, Run({[](DialogRef dialog) {
    EXPECT_EQ(1, ItemValue(dialog, 3));  // kept from the last dialog
    ClickItem(dialog, 1);
  }}));
  EXPECT_EQ(1, pb_.s16(uipb::kPaletteMethod));
  EXPECT_EQ(101, pb_.s16(uipb::kDithering));
  EXPECT_EQ(1, Run({[](DialogRef dialog) { ClickItem(dialog, 3); }, [](DialogRef dialog) { ClickItem(dialog, 1); }}));
}

// A preview red on its left half and blue on its right half.
struct TwoColourPreview {
  static constexpr SInt32 kWidth = 40, kHeight = 20;
  UInt8 pixels[kWidth * kHeight * 3]{};
  IMAGEBUF image{24, 1, kWidth * 3, kWidth, kHeight, {}, {}};
  TwoColourPreview() {
    for (SInt32 i = 0; i < kWidth * kHeight; ++i) pixels[3 * i + (i % kWidth < kWidth / 2 ? 0 : 2)] = 255;
    image.planes[0] = reinterpret_cast<Ptr>(pixels);
  }
};

// Whether the palette is the adaptive palette of that rectangle of the image.
bool MadeFrom(Handle palette, IMAGEBUF* image, LONGRECT rect) {
  IMAGEBUF part{};
  if (ImageBufRect2ImageBuf(image, &rect, &part) != 1) return false;
  Handle expected = NewHandleClear(768);
  const bool same = ICMCreatePalette(2, &part, expected) == 1 && std::memcmp(*expected, *palette, 768) == 0;
  DisposeHandle(expected);
  return same;
}

// A frame reaching past the preview takes the part inside it.
TEST_F(IndexedColourTest, TheAdaptivePaletteComesFromThePartTheJobCovers) {
  TwoColourPreview preview;
  Store(2, 103);
  constexpr SInt32 kPixel = 1440;  // internal units at 100 dpi
  job_->setRect(uisb::kScanFrame, LONGRECT{20 * kPixel, 0, 60 * kPixel, 20 * kPixel});
  UISB* job = job_;
  ICMPaletteContext context{nullptr, &job, 0};
  LONGRECT area{0, 0, 40, 20};
  ASSERT_EQ(1, ICM256ColorPalettePreview(long(&context), &area, nullptr, &preview.image));
  ASSERT_NE(nullptr, context.palette);
  EXPECT_TRUE(MadeFrom(context.palette, &preview.image, LONGRECT{20, 0, 40, 20}));
  EXPECT_FALSE(MadeFrom(context.palette, &preview.image, LONGRECT{0, 0, 40, 20}));
  Handle kept = job_->blockHandle(kBlockPalette);
  ASSERT_NE(nullptr, kept);
  EXPECT_EQ(0, std::memcmp(*kept, *context.palette, 768));
  DisposeHandle(context.palette);

  job_->setRect(uisb::kScanFrame, LONGRECT{0, 0, 10 * kPixel, 10 * kPixel});
  context = ICMPaletteContext{nullptr, &job, 1};  // kept out of the job
  ASSERT_EQ(1, ICM256ColorPalettePreview(long(&context), &area, nullptr, &preview.image));
  EXPECT_TRUE(MadeFrom(context.palette, &preview.image, LONGRECT{0, 0, 10, 10}));
  EXPECT_EQ(kept, job_->blockHandle(kBlockPalette));
  DisposeHandle(context.palette);
  EXPECT_EQ(-21626, ICM256ColorPalettePreview(0, &area, nullptr, &preview.image));
}

}  // namespace
}  // namespace preftest
