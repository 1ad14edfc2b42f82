// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoFixtures.h"

#include <simscanner/originals/Chart.h>
#include <simscanner/originals/Film.h>

#include <pixelmill/LchAnalysis.h>

#include <cmath>

namespace autotone_test {

using namespace autotest;
namespace originals = simscanner::originals;

// A 48-bit RGB image of an original's samples (host-order 16-bit words, as
// the preview buffer holds them).
TestImage Render(const originals::Original& original, const originals::Sampling& s) {
  TestImage image(48, kIBFormatcrgb, SInt32(s.pixels), SInt32(s.lines), 3);
  std::vector<std::uint16_t> rgb(std::size_t(s.pixels) * s.lines * 3);
  originals::Strip strip;
  strip.first = 0;
  strip.count = s.lines;
  strip.rgb = rgb.data();
  // EXPECT and not ASSERT: a fatal assertion needs a function that returns void, and this one
  // returns the image.
  EXPECT_TRUE(original.Render(s, strip));
  // Both sides have the same size, with no row padding: for 40 x 20 pixels, 2400 words in rgb and
  // 40 * 3 * 2 * 20 = 4800 bytes in the image.
  std::memcpy(image.bytes.data(), rgb.data(), image.bytes.size());
  // buf points into bytes, and moving a vector hands over its storage, so the pointer still holds
  // in the returned image. A copy's buf would point into the source image.
  return image;
}

// Reads channel c (0 red, 1 green, 2 blue) and fits 48-bit images only, since it steps 6 bytes a
// pixel. With 240-byte rows, pixel 12 of row 11 begins at 11 * 240 + 12 * 6 = 2712. The copy
// avoids a misaligned 16-bit read.
UInt16 Sample(const TestImage& image, SInt32 x, SInt32 y, int c) {
  UInt16 v;
  std::memcpy(&v, image.bytes.data() + std::size_t(y) * std::size_t(image.buf.rowBytes) + std::size_t(x) * 6 + 2 * std::size_t(c), 2);
  return v;
}

// ---- Picker ----------------------------------------------------------------------

struct Picker {
  // The point is written twice and both places must agree: the settings' copy is what the on/off
  // check looks at, the record's copy goes to the analysis.
  Picker(SInt32 x, SInt32 y) {
    job.uisb()->setS32(uisb::kNegCastPoint, x);
    job.uisb()->setS32(uisb::kNegCastPoint + 4, y);
    record = AUTMNewPickerNegColorCastCallbackRef();
    PickerNegCCData* r = Rec<PickerNegCCData>(record);
    r->uisb = job.uisb();
    r->uipb = job.uipb();
    r->pickH = x;
    r->pickV = y;
  }
  ~Picker() { AUTMDisposePickerNegColorCastCallbackRef(record); }
  SInt16 Run(LONGRECT band, IMAGEBUF* image) {
    LONGRECT whole{0, 0, 1 << 20, 1 << 20};
    return doPickerNegColorCast(reinterpret_cast<PickerNegCCData**>(record), &whole, &band, image);
  }
  UInt16 Cast(int c) { return job.uisb()->u16(uisb::kNegCast + 2 * std::size_t(c)); }
  Job job;
  Handle record;
};

TEST(AutoPicker, TheColourOfTheUnexposedNegativeIsTakenOnceInTheBandThatHoldsIt) {
  // A colour negative at 50 dpi from the top left of the first strip's
  // window, in two bands of ten rows; the point lies in the film's margin
  // above the first frame, in the second band.
  const originals::Film film(originals::FilmKind::ColourNegative);
  const originals::Sampling s{0.5, 0.3, 50, 50, 40, 20};
  const TestImage preview = Render(film, s);
  Picker picker(12, 11);
  PreviewSequence seq({{"fkin"}, {"nlcc", "a", 1}, {"mom ", "a", 1}}, picker.job.uisb(), picker.job.uipb());
  Rec<PickerNegCCData>(picker.record)->sequence = seq.get();
  TestImage bands[2] = {TestImage(48, kIBFormatcrgb, 40, 10, 3), TestImage(48, kIBFormatcrgb, 40, 10, 3)};
  for (int b = 0; b < 2; ++b)
    std::memcpy(bands[b].bytes.data(), preview.bytes.data() + bands[b].bytes.size() * std::size_t(b),
                bands[b].bytes.size());

  EXPECT_EQ(picker.Run(LONGRECT{0, 0, 40, 10}, &bands[0].buf), 0);
  EXPECT_EQ(picker.Cast(0), 0) << "the first band does not hold the point";
  EXPECT_EQ(AUTMCheckPickerNegColorCastOn(picker.job.uisb(), nullptr, 0), 1);

  // The point's row is counted over the whole image, so row 11 is row 1 of this band, whose
  // rectangle starts at 10.
  picker.Run(LONGRECT{0, 10, 40, 20}, &bands[1].buf);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(picker.Cast(c), Sample(preview, 12, 11, c)) << "channel " << c;
    EXPECT_EQ(seq.get()->settingsClone()->u16(uisb::kNegCast + 2 * std::size_t(c)), picker.Cast(c));
  }
  // The orange mask: red passes most, blue least.
  EXPECT_GT(picker.Cast(0), picker.Cast(1));
  EXPECT_GT(picker.Cast(1), picker.Cast(2));
  // Taking the colour puts both coordinates back to -1, which is what switches the picker off for
  // the check below.
  EXPECT_EQ(picker.job.uisb()->s32(uisb::kNegCastPoint), -1);
  EXPECT_EQ(picker.job.uisb()->s32(uisb::kNegCastPoint + 4), -1);
  EXPECT_EQ(AUTMCheckPickerNegColorCastOn(picker.job.uisb(), nullptr, 0), 0);
}

TEST(AutoPicker, EightBitSamplesAreWidenedAndPointsOutsideTheImageReadNothing) {
  TestImage image(24, kIBFormatcrgb, 6, 4, 3);
  // Widening multiplies by 257, so the ends of the 8-bit range meet those of 16 bits: 255 gives
  // 65535, 0 gives 0 and 128 gives 32896.
  image.Set(5, 3, {255, 0, 128});
  {
    Picker picker(5, 3);
    picker.Run(LONGRECT{0, 0, 6, 4}, &image.buf);
    EXPECT_EQ(picker.Cast(0), 65535);
    EXPECT_EQ(picker.Cast(1), 0);
    EXPECT_EQ(picker.Cast(2), 32896);
  }
  // Beyond the band's image, though inside the band's rectangle.
  for (auto [x, y] : {std::pair{6, 0}, std::pair{0, 4}, std::pair{2, 9}}) {
    Picker picker(x, y);
    picker.job.uisb()->set16(uisb::kNegCast, 7);
    EXPECT_EQ(picker.Run(LONGRECT{0, 0, 6, 10}, &image.buf), 0);
    EXPECT_EQ(picker.Cast(0), 7) << x << "," << y;
    EXPECT_EQ(picker.job.uisb()->s32(uisb::kNegCastPoint), x) << "still picked";
  }
}

// ---- Shadow, highlight and midtone ----------------------------------------------------

struct SHMidtone {
  // Fills the record by hand instead of through the setter, so the clips and neutrals are known. A
  // test that wants the sequence's clone updated adds the sequence itself.
  explicit SHMidtone(SInt16 toolMode) : job(toolMode) {
    record = AUTMNewAutoSHMidtoneCallbackRef();
    AutoSHMidtoneData* r = Rec<AutoSHMidtoneData>(record);
    r->uisb = job.uisb();
    r->uipb = job.uipb();
    r->stage = kAutoStagePrescan;
    r->blackClip = r->whiteClip = 1;
    r->shadowNeutral = r->highlightNeutral = 100;
  }
  ~SHMidtone() { AUTMDisposeSHMidtoneCallbackRef(record); }
  SInt16 Run(TestImage& image) {
    LONGRECT bounds = image.Bounds();
    return doAutoSHMidtone(reinterpret_cast<AutoSHMidtoneData**>(record), &bounds, &bounds, &image.buf);
  }
  const AutoSHMidtoneData& R() { return *Rec<AutoSHMidtoneData>(record); }
  UISB* S() { return job.uisb(); }
  Job job;
  Handle record;
};

// The chart's grey wedge at 30 dpi, from its lightest step (left) to its
// darkest; each step is ten whole pixels wide.
TestImage GreyWedge() {
  const originals::Chart chart;
  // The window starts at the first step's left edge, a little below its top. Each step gives 10 *
  // 9 = 90 pixels, so every grey weighs the same in the analysis.
  const originals::Rect first = originals::Chart::WedgeStep(0);
  return Render(chart, originals::Sampling{first.left, first.top + 0.1, 30, 30,
                                           std::uint32_t(originals::Chart::kWedgeSteps * 10), 9});
}

TEST(AutoSHMidtone, TheGreyWedgeSetsTheClassicInputLevelsToItsEnds) {
  SHMidtone sh(0);
  sh.S()->set16(uisb::kWhiteBlackAuto, 0x0201);
  sh.S()->set16(uisb::kCurveAuto, 0x0001);
  PreviewSequence seq({{"fkin"}, {"ashm", "a", 1}, {"mom ", "a", 1}}, sh.S(), sh.job.uipb());
  Rec<AutoSHMidtoneData>(sh.record)->sequence = seq.get();
  TestImage wedge = GreyWedge();
  ASSERT_EQ(sh.Run(wedge), 1);

  // 16-bit samples: the levels are whole byte levels of the wedge's ends.
  const double darkest = originals::Chart::Encode(std::pow(10.0, -originals::Chart::WedgeDensity(20)));
  const double lightest = originals::Chart::Encode(std::pow(10.0, -originals::Chart::WedgeDensity(0)));
  // A density D reflects 10 to the power -D of the light, so density 1 gives 0.1, which Encode
  // turns into a sample value. The tolerance of 256 is one byte level, because the levels found
  // are multiples of 256.
  EXPECT_NEAR(sh.R().shadow, darkest, 256.0);
  EXPECT_NEAR(sh.R().highlight, lightest, 256.0);
  EXPECT_EQ(sh.R().shadow % 256, 0);
  for (std::size_t at : {std::size_t(uisb::kShadow), std::size_t(uisb::kCMYKShadow), std::size_t(uisb::kLabShadow)})
    EXPECT_EQ(sh.S()->u16(at), sh.R().shadow) << "at " << at;
  for (std::size_t at : {std::size_t(uisb::kHighlight), std::size_t(uisb::kCMYKHighlight), std::size_t(uisb::kLabHighlight)})
    EXPECT_EQ(sh.S()->u16(at), sh.R().highlight) << "at " << at;
  // The levels sit in entry 0, the combined one. The single channels are opened to the full range,
  // so they add no correction of their own.
  for (std::size_t c = 1; c <= 3; ++c) {
    EXPECT_EQ(sh.S()->u16(uisb::kShadow + 2 * c), 0);
    EXPECT_EQ(sh.S()->u16(uisb::kHighlight + 2 * c), 65535);
  }
  for (std::size_t c = 1; c <= 4; ++c) {
    EXPECT_EQ(sh.S()->u16(uisb::kCMYKShadow + 2 * c), 0);
    EXPECT_EQ(sh.S()->u16(uisb::kCMYKHighlight + 2 * c), 65535);
  }
  // The midtone is a gamma in hundredths.
  EXPECT_GE(sh.R().midtone, 10);
  EXPECT_LE(sh.R().midtone, 999);
  EXPECT_EQ(sh.S()->u16(uisb::kGamma), UInt16(sh.R().midtone));
  EXPECT_EQ(sh.S()->s16(uisb::kCurveMethod), 3);
  EXPECT_EQ(seq.get()->settingsClone()->u16(uisb::kShadow), sh.R().shadow) << "handed to the sequence";
  EXPECT_EQ(sh.S()->u16(uisb::kWhiteBlackAuto), 0x0201 | (kAutoStagePrescan << 1)) << "tool bits kept";
  EXPECT_EQ(sh.S()->u16(uisb::kCurveAuto), 0x0001 | (kAutoStagePrescan << 1));
}

// With the white/black word off the midtone is still computed and stored, but the markers 1234 and
// 4321 must survive, and the off word must not be given a stage.
TEST(AutoSHMidtone, OnlyTheCurvesWordLeavesTheInputLevelsAlone) {
  SHMidtone sh(0);
  sh.S()->set16(uisb::kCurveAuto, 1);
  sh.S()->set16(uisb::kShadow, 1234);
  sh.S()->set16(uisb::kHighlight + 2, 4321);
  TestImage wedge = GreyWedge();
  ASSERT_EQ(sh.Run(wedge), 1);
  EXPECT_EQ(sh.S()->u16(uisb::kShadow), 1234);
  EXPECT_EQ(sh.S()->u16(uisb::kHighlight + 2), 4321);
  EXPECT_EQ(sh.S()->u16(uisb::kGamma), UInt16(sh.R().midtone));
  for (std::size_t c = 1; c <= 3; ++c) EXPECT_EQ(sh.S()->u16(uisb::kGamma + 2 * c), 100);
  EXPECT_EQ(sh.S()->u16(uisb::kWhiteBlackAuto), 0) << "off, and stays off";
}

TEST(AutoSHMidtone, EightBitLevelsAreWidenedTo16Bits) {
  SHMidtone sh(0);
  sh.S()->set16(uisb::kWhiteBlackAuto, 1);
  TestImage image(24, kIBFormatcrgb, 20, 10, 3);
  for (SInt32 x = 0; x < 20; ++x)
    for (SInt32 y = 0; y < 10; ++y) image.Set(x, y, {UInt16(10 + 10 * x), UInt16(10 + 10 * x), UInt16(10 + 10 * x)});
  ASSERT_EQ(sh.Run(image), 1);
  EXPECT_EQ(sh.R().shadow, 10);
  // The record keeps the level in the image's own 8-bit scale and the settings get the widened
  // one: 10 * 257 = 2570.
  EXPECT_EQ(sh.S()->u16(uisb::kShadow), 2570);
  EXPECT_EQ(sh.S()->u16(uisb::kHighlight), sh.R().highlight * 257);
}

TEST(AutoSHMidtone, TheLchToolsTakeLevelsOfLchImagesAndOfGreyJobsOnly) {
  struct Case {
    const char* name;
    SInt16 imageType;  // of the job
    bool lchImage;
    bool stored;
  };
  // Levels are stored for an LCH image, or for an RGB image when the job is grey (type 2). For an
  // RGB preview of a colour job the run still returns 1, but the word keeps stage 0, so the
  // function is not marked as done.
  const Case cases[] = {
      {"LCH preview", 3, true, true},
      {"RGB preview of a grey job", 2, false, true},
      {"RGB preview of a colour job", 3, false, false},
  };
  for (const Case& c : cases) {
    SHMidtone sh(1);
    sh.S()->setS16(uisb::kImageType, c.imageType);
    sh.S()->set16(uisb::kLchWBAuto, 1);
    sh.S()->set16(uisb::kLchShadowL, 777);
    sh.S()->set16(uisb::kLchShadowC, 555);
    TestImage image = GreyWedge();
    if (c.lchImage) {
      image.buf.format = kIBFormatLCH;
      // Keeps the first 16-bit sample of each 6-byte pixel, the lightness, and zeroes the other
      // two, so the wedge becomes an LCH image without chroma.
      for (std::size_t i = 0; i + 5 < image.bytes.size(); i += 6) std::memset(&image.bytes[i + 2], 0, 4);
    }
    ASSERT_EQ(sh.Run(image), 1) << c.name;
    if (c.stored) {
      EXPECT_EQ(sh.S()->u16(uisb::kLchShadowL), sh.R().shadow) << c.name;
      EXPECT_EQ(sh.S()->u16(uisb::kLchHighlightL), sh.R().highlight) << c.name;
      EXPECT_EQ(sh.S()->u16(uisb::kLchWBAuto), 1 | (kAutoStagePrescan << 1)) << c.name;
    } else {
      EXPECT_EQ(sh.S()->u16(uisb::kLchShadowL), 777) << c.name;
      EXPECT_EQ(sh.S()->u16(uisb::kLchWBAuto), 1) << c.name;
    }
    // The record's chroma stays 0, so only an LCH preview clears the job's.
    EXPECT_EQ(sh.S()->u16(uisb::kLchShadowC), c.lchImage ? 0 : 555) << c.name;
    EXPECT_EQ(sh.S()->u16(uisb::kShadow), 0) << c.name << ": the classic levels are not touched";
  }
}

TEST(AutoSHMidtone, TheLchGradationTakesTheMidtoneWithMethodThree) {
  SHMidtone sh(1);
  sh.S()->set16(uisb::kGradAuto, 1);
  TestImage wedge = GreyWedge();
  ASSERT_EQ(sh.Run(wedge), 1);
  // In LCH mode the midtone goes to the gradation's gamma instead of the classic curves' one, with
  // the same method number 3.
  EXPECT_EQ(sh.S()->u16(uisb::kGradGamma), UInt16(sh.R().midtone));
  EXPECT_EQ(sh.S()->u16(uisb::kGradMode), 3);
  EXPECT_EQ(sh.S()->u16(uisb::kGradAuto), 1 | (kAutoStagePrescan << 1));
  EXPECT_EQ(sh.S()->u16(uisb::kGamma), 0) << "the classic curves are not touched";
}

}  // namespace autotone_test
