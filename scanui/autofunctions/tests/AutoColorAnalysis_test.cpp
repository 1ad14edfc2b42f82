// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoFixtures.h"

#include <pixelmill/LchAnalysis.h>

#include <algorithm>
#include <tuple>

namespace autocolor_test {

using namespace autotest;

// Checks the clip search on hand-made cumulative histograms, then runs colour restoration and both
// colour-cast analyses on small synthetic images whose levels are known in advance. Most tests
// build a job, a record and an image, run one analysis and read the result from the settings
// block; some also read it from the record or from the sequence's own copy of the settings. The
// tests that depend on a job's frame register a base preview image first and withdraw it at the
// end, since that registration is shared state outside the fixtures.
TEST(AutoClipPosition, WalksStopAtTheClippedShareAndStayInsideTheHistogram) {
  struct Case {
    const char* name;
    std::vector<UInt32> cumulative;
    SInt16 shadowClip, highlightClip;
    UInt16 shadow, highlight;
  };
  // In the one percent case, bins 0 to 2 hold 10 pixels and bins 0 to 1 only 9, so the shadow is
  // 2; bins 6 to 7 hold 1000 - 990 = 10 and bin 7 only 5, so the highlight is 6. With nothing
  // counted, each walk ends at the far end of the histogram: the shadow at the last bin, the
  // highlight at 0.
  const Case cases[] = {
      {"empty ends skipped", {0, 0, 5, 5, 10}, 0, 0, 2, 4},
      {"every pixel in bin 0", {7, 7, 7, 7}, 0, 0, 0, 0},
      {"every pixel in bin 0, all clipped", {7, 7, 7, 7}, 10000, 10000, 0, 0},
      // 1000 pixels, 1 % clipped each end: 10 pixels.
      {"one percent", {5, 9, 10, 500, 989, 990, 995, 1000}, 100, 100, 2, 6},
      {"nothing counted", {0, 0, 0}, 0, 0, 2, 0},
  };
  for (const Case& c : cases) {
    // No case expects 0xFFFF, so an output that was never written fails the comparison.
    UInt16 shadow = 0xFFFF, highlight = 0xFFFF;
    ASSERT_EQ(getAutoClipPosition(c.cumulative.data(), UInt32(c.cumulative.size()), &shadow, c.shadowClip,
                                  &highlight, c.highlightClip),
              1)
        << c.name;
    EXPECT_EQ(shadow, c.shadow) << c.name;
    EXPECT_EQ(highlight, c.highlight) << c.name;
  }
  // One output may be null, but null for both is refused, as are a missing histogram and one
  // without bins.
  const UInt32 one[] = {1};
  UInt16 out = 0;
  EXPECT_EQ(getAutoClipPosition(nullptr, 4, &out, 0, &out, 0), 0);
  EXPECT_EQ(getAutoClipPosition(one, 0, &out, 0, &out, 0), 0);
  EXPECT_EQ(getAutoClipPosition(one, 1, nullptr, 0, nullptr, 0), 0);
}

// ---- Colour restoration ---------------------------------------------------------

TEST(AutoColorRestoration, EachChannelGetsItsOwnEndsWidenedToSixteenBits) {
  Restoration r;
  PreviewSequence seq({{"fkin"}, {"acrl", "a", 1}, {"mom ", "a", 1}}, r.job.uisb(), r.job.uipb());
  Rec<AutoColorRestoreData>(r.record)->sequence = seq.get();
  TestImage image = CastImage();
  ASSERT_EQ(r.Run(image), 1);
  // The order is combined, red, green, blue. The combined shadow is the lowest of the three, 10
  // from blue, and the combined highlight the highest, 220 from green. The factor 257 is the 8-bit
  // to 16-bit widening, so 10 is stored as 2570.
  const UInt16 shadows[] = {10 * 257, 20 * 257, 30 * 257, 10 * 257};
  const UInt16 highlights[] = {220 * 257, 200 * 257, 220 * 257, 180 * 257};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(r.Shadow(c), shadows[c]) << "channel " << c;
    EXPECT_EQ(r.Highlight(c), highlights[c]) << "channel " << c;
    EXPECT_EQ(Rec<AutoColorRestoreData>(r.record)->shadow[c], shadows[c]);
    // Reading the sequence's own settings shows that the levels were handed over, not just written
    // to the job.
    EXPECT_EQ(seq.get()->settingsClone()->u16(uisb::kRestoreValues + 2 * std::size_t(c)), shadows[c])
        << "the running sequence takes the levels";
  }
  // The expected word is 0x0105: the on bit, the tool's bit 0x0100 left alone, and stage 2 in bits
  // 1 to 4.
  EXPECT_EQ(r.job.uisb()->u16(uisb::kRestoreAuto), 0x0101 | (kAutoStageOverview << 1));
}

TEST(AutoColorRestoration, PixelsAtZeroCountTowardTheCombinedShadow) {
  Restoration r;
  TestImage image = CastImage();
  // Eight black pixels must bring every shadow down to 0, so bin 0 has to be counted like any
  // other.
  for (SInt32 x = 0; x < 8; ++x) image.Set(x, 0, {0, 0, 0});
  ASSERT_EQ(r.Run(image), 1);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(r.Shadow(c), 0) << "channel " << c;
}

// The white/black-point preferences keep each group's master clip last
// (words 562 and 570), after red, green and blue: the combined channel clips
// by the master amounts, each colour by its own.
TEST(AutoColorRestoration, TheCombinedChannelClipsByTheMasterAmounts) {
  Restoration r;
  UIPB* pb = r.job.uipb();
  // Each group is eight words in the order of ClipOfChannel. The shadow group starts at 555, so
  // blue is 555 + 2 = 557 and the master 555 + 7 = 562; the highlight group's master is eight
  // further on, at 570. An amount of 1000 hundredths of a percent is 10 %.
  pb->set16(UIPB::whiteBlackWordAt(562), 1000);  // master shadow clip 10 %
  pb->set16(UIPB::whiteBlackWordAt(570), 1000);  // master highlight clip 10 %
  pb->set16(UIPB::whiteBlackWordAt(557), 1000);  // blue shadow clip 10 %
  TestImage image = CastImage();
  ASSERT_EQ(r.Run(image), 1);
  EXPECT_GT(r.Shadow(0), 10 * 257) << "the combined shadow clips 10 %";
  EXPECT_LT(r.Highlight(0), 220 * 257) << "the combined highlight clips 10 %";
  EXPECT_EQ(r.Shadow(1), 20 * 257) << "red keeps its 0.01 %";
  EXPECT_EQ(r.Highlight(1), 200 * 257);
  EXPECT_EQ(r.Shadow(2), 30 * 257) << "green keeps its 0.01 %";
  EXPECT_GT(r.Shadow(3), 10 * 257) << "blue clips its own 10 %";
  EXPECT_EQ(r.Highlight(3), 180 * 257) << "blue's highlight keeps its 0.01 %";
}

TEST(AutoColorRestoration, SixteenBitLevelsAreStoredAsTheyAre) {
  Restoration r;
  TestImage image(48, kIBFormatcrgb, 8, 8, 3);
  image.Fill({1000, 2000, 3000});
  // One pixel of 64 is about 1.6 %, far above the 0.01 % clip, so this pixel alone sets every
  // highlight.
  image.Set(7, 7, {65535, 60000, 50000});
  ASSERT_EQ(r.Run(image), 1);
  EXPECT_EQ(r.Shadow(1), 1000);
  EXPECT_EQ(r.Highlight(1), 65535);
  EXPECT_EQ(r.Shadow(3), 3000);
  EXPECT_EQ(r.Highlight(3), 50000);
}

TEST(AutoColorRestoration, GreyAndCMYKPreviewsChangeNothing) {
  for (auto [depth, format, samples] : {std::tuple{8, kIBFormatRGB, 1}, std::tuple{32, kIBFormatCMYK, 4}}) {
    Restoration r;
    TestImage image(SInt16(depth), format, 8, 8, samples);
    image.Fill({50, 60, 70, 80});
    // The snapshot covers the whole block, so a stage that moved on without a result would fail
    // too.
    const std::vector<UInt8> before(r.job.uisb()->bytes, r.job.uisb()->bytes + kUISBSize);
    EXPECT_EQ(r.Run(image), 0);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), r.job.uisb()->bytes)) << "format " << format;
  }
}

TEST(AutoColorRestoration, TheDetectionAreaChoosesWhatIsCounted) {
  // Dark outside, a lighter square at pixels (4, 2) to (12, 10).
  auto image = [] {
    TestImage im(24, kIBFormatcrgb, 16, 12, 3);
    im.Fill({5, 5, 5});
    // Red runs from 104 to 111 across the square, so the expected ends show exactly which columns
    // were counted.
    for (SInt32 y = 2; y < 10; ++y)
      for (SInt32 x = 4; x < 12; ++x) im.Set(x, y, {UInt16(100 + x), 100, UInt16(90 + y)});
    return im;
  };
  PREVIEWIMAGE preview{};
  preview.resolution = 100;
  // Rect lists top, left, bottom, right, while LONGRECT lists left, top, right, bottom: this is 16
  // wide and 12 high.
  preview.bounds = Rect{0, 0, 12, 16};
  PRVMInitBasePreviewImage(&preview);
  struct Case {
    const char* name;
    LONGRECT rect;
    LONGRECT frame;  // the job's frame, pixels at 100 dpi
    UInt16 redShadow, redHighlight;
  };
  // A shadow of 5 means the dark border was counted. A rectangle reaching past the band is cut to
  // it and so ends up as the whole band.
  const Case cases[] = {
      {"the record's rectangle", {4, 2, 12, 10}, {0, 0, 0, 0}, 104, 111},
      {"a rectangle as large as the band", {0, 0, 16, 12}, {0, 0, 0, 0}, 5, 111},
      {"a rectangle larger than the band", {-5, -5, 40, 40}, {0, 0, 0, 0}, 5, 111},
      {"no rectangle: the job's frame", {0, 0, 0, 0}, {4, 2, 12, 10}, 104, 111},
      {"no rectangle and no frame: the band", {0, 0, 0, 0}, {0, 0, 0, 0}, 5, 111},
  };
  for (const Case& c : cases) {
    Restoration r;
    // The frame is stored at 1440 units to a pixel of 100 dpi, or 144000 to the inch: column 4
    // becomes 5760.
    r.job.uisb()->setRect(uisb::kScanFrame, LONGRECT{c.frame.left * 1440, c.frame.top * 1440,
                                                     c.frame.right * 1440, c.frame.bottom * 1440});
    TestImage im = image();
    ASSERT_EQ(r.Run(im, c.rect), 1) << c.name;
    EXPECT_EQ(r.Shadow(1), c.redShadow * 257) << c.name;
    EXPECT_EQ(r.Highlight(1), c.redHighlight * 257) << c.name;
  }
  // Withdraws the preview, so that a later test does not turn a frame into pixels by it.
  PRVMInitBasePreviewImage(nullptr);
}

// The preview buffer holds the image as turned and mirrored: the job's
// frame is looked for where the turn put it. The bed image is 16 x 12
// pixels at 100 dpi, the frame (3, 1) to (9, 8) on it.
TEST(AutoColorRestoration, TheJobsFrameIsFoundInATurnedOrMirroredPreview) {
  struct Case {
    const char* name;
    UInt32 flags;    // quarter turns (bits 20-21) and mirror (0x400000)
    bool upright;    // the stored image is 16 wide (else 12)
    LONGRECT where;  // the frame in the stored image
  };
  // The quarter turn is clockwise: x becomes 12 - y and y becomes x, so rows 1 to 8 give columns 4
  // to 11 and columns 3 to 9 give rows 3 to 9. The mirror acts on the bed image before the turn:
  // columns 3 to 9 become 16 - 9 = 7 to 16 - 3 = 13.
  const Case cases[] = {
      {"a quarter turn", 1u << 20, false, {4, 3, 11, 9}},
      {"three quarters, mirrored", (3u << 20) | 0x400000, false, {1, 3, 8, 9}},
      {"mirrored", 0x400000, true, {7, 1, 13, 8}},
  };
  for (const Case& c : cases) {
    // A quarter or three-quarter turn swaps the sides of the stored image.
    const SInt32 width = c.upright ? 16 : 12, height = c.upright ? 12 : 16;
    PREVIEWIMAGE preview{};
    preview.resolution = 100;
    preview.bounds = Rect{0, 0, SInt16(height), SInt16(width)};
    preview.flags = kPVKindOverview | c.flags;
    PRVMInitBasePreviewImage(&preview);
    Restoration r;
    // The frame stays in bed coordinates for every case; only the preview's flags say how to turn
    // it.
    r.job.uisb()->setRect(uisb::kScanFrame, LONGRECT{3 * 1440, 1 * 1440, 9 * 1440, 8 * 1440});
    TestImage im(24, kIBFormatcrgb, width, height, 3);
    im.Fill({5, 5, 5});
    for (SInt32 y = c.where.top; y < c.where.bottom; ++y)
      for (SInt32 x = c.where.left; x < c.where.right; ++x) im.Set(x, y, {150, 160, 170});
    ASSERT_EQ(r.Run(im), 1) << c.name;
    EXPECT_EQ(r.Shadow(1), 150 * 257) << c.name << ": only the frame is counted";
    EXPECT_EQ(r.Highlight(3), 170 * 257) << c.name;
    PRVMInitBasePreviewImage(nullptr);
  }
}

TEST(AutoColorRestoration, ALaterBandIsReadAtItsOwnPlace) {
  // The record's rectangle is in preview pixels; the band holds rows 20 to
  // 32 of the preview, so the rectangle's rows 22 to 30 are rows 2 to 10 of
  // the band.
  Restoration r;
  TestImage im(24, kIBFormatcrgb, 16, 12, 3);
  im.Fill({5, 5, 5});
  for (SInt32 y = 2; y < 10; ++y)
    for (SInt32 x = 4; x < 12; ++x) im.Set(x, y, {150, 150, 150});
  Rec<AutoColorRestoreData>(r.record)->rect = LONGRECT{4, 22, 12, 30};
  // If the band's top were not subtracted, rows 22 to 30 would miss this 12-row image, the whole
  // band would be used instead and the shadow would be 5.
  LONGRECT image{0, 0, 16, 40}, band{0, 20, 16, 32};
  ASSERT_EQ(doAutoColorRestoration(reinterpret_cast<AutoColorRestoreData**>(r.record), &image, &band, &im.buf), 1);
  EXPECT_EQ(r.Shadow(0), 150 * 257);
}

// ---- Colour cast ---------------------------------------------------------------------

// A 48-bit LCH preview: light, nearly neutral areas carrying a cast of
// (50000, 2000, 12000), a saturated patch and a dark patch the detection
// must pass over.
TestImage LchCastImage() {
  TestImage image(48, kIBFormatLCH, 30, 30, 3);
  image.Fill({50000, 2000, 12000});
  // Each patch breaks just one limit used below: the first has chroma 30000 against at most 4112,
  // the second lightness 8000 against at least 32896. Together they cover 200 of the 900 pixels.
  for (SInt32 y = 0; y < 10; ++y)
    for (SInt32 x = 0; x < 10; ++x) {
      image.Set(x, y, {50000, 30000, 40000});
      image.Set(x + 20, y + 20, {8000, 1000, 12000});
    }
  return image;
}

// Owns the record, which points into the job's settings and parameter blocks. The destructor frees
// the record before the job member goes away. A Cast must not be copied, as both copies would
// dispose of the same handle.
struct Cast {
  explicit Cast(bool negative) {
    record = negative ? AUTMNewAutoNegColorCastCallbackRef() : AUTMNewAutoColorCastCallbackRef();
    AutoCCData* r = Rec<AutoCCData>(record);
    r->uisb = job.uisb();
    r->uipb = job.uipb();
  }
  ~Cast() { DisposeHandle(record); }
  Job job;
  Handle record;
};

TEST(AutoColorCast, TheCastOfTheLightNeutralAreasIsStoredAndHandedToTheSequence) {
  struct Case {
    bool negative;
    std::size_t fields;
    SInt16 (*analysis)(AutoCCData**, LONGRECT*, LONGRECT*, IMAGEBUF*);
  };
  // Both analyses store lightness, chroma and hue in three consecutive words, so one set of checks
  // serves both, given the first word's offset.
  for (const Case& c : {Case{false, uisb::kCastLightness, doAutoColorCast},
                        Case{true, uisb::kNegCast, doAutoNegColorCast}}) {
    Cast cast(c.negative);
    PreviewSequence seq({{"fkin"}, {c.negative ? "ancc" : "alcc", "a", 1}, {"mom ", "a", 1}}, cast.job.uisb(),
                        cast.job.uipb());
    Rec<AutoCCData>(cast.record)->sequence = seq.get();
    TestImage image = LchCastImage();
    LONGRECT bounds = image.Bounds();
    ASSERT_NE(c.analysis(reinterpret_cast<AutoCCData**>(cast.record), &bounds, &bounds, &image.buf), 0);
    // The detection with the default limits on the 16-bit scale (127 and 16
    // of 255) finds the cast, not the saturated or the dark patch.
    LCHColor want{};
    ASSERT_EQ(LCH_AutoColorCastDetects(&image.buf, &want, LCHColor{32896, 4112, 0}, 3, 3), 1);
    // The tolerance is 5 % of each component of the cast. The stored words must then equal the
    // detector's own answer exactly.
    EXPECT_NEAR(want.L, 50000, 2500);
    EXPECT_NEAR(want.C, 2000, 100);
    EXPECT_NEAR(want.H, 12000, 600);
    EXPECT_EQ(cast.job.uisb()->u16(c.fields), want.L) << c.negative;
    EXPECT_EQ(cast.job.uisb()->u16(c.fields + 2), want.C) << c.negative;
    EXPECT_EQ(cast.job.uisb()->u16(c.fields + 4), want.H) << c.negative;
    EXPECT_EQ(seq.get()->settingsClone()->u16(c.fields + 2), want.C) << c.negative;
    EXPECT_EQ(Rec<AutoCCData>(cast.record)->chroma, want.C);
  }
}

TEST(AutoColorCast, TheRecordKeepsItsEightBitLimitsAcrossBands) {
  Cast cast(false);
  TestImage image = LchCastImage();
  LONGRECT bounds = image.Bounds();
  auto** data = reinterpret_cast<AutoCCData**>(cast.record);
  UInt16 chroma = 0;
  // The second pass reuses the record. Limits widened to 16 bits in place would still be wide here
  // and change the detection; the chroma of the first pass is the reference.
  for (int band = 0; band < 2; ++band) {
    ASSERT_NE(doAutoColorCast(data, &bounds, &bounds, &image.buf), 0) << "band " << band;
    EXPECT_EQ((*data)->minLightness, 127) << "band " << band;
    EXPECT_EQ((*data)->maxChroma, 16) << "band " << band;
    if (band == 0) chroma = cast.job.uisb()->u16(uisb::kCastChroma);
    EXPECT_EQ(cast.job.uisb()->u16(uisb::kCastChroma), chroma) << "band " << band;
    EXPECT_NEAR(chroma, 2000, 100);
  }
}

TEST(AutoColorCast, ARecordOfAnotherFamilyChangesNothing) {
  // Both families use the same struct and so the same size, which leaves the family tag as the
  // only thing that tells the records apart.
  Cast negative(true);
  TestImage image = LchCastImage();
  LONGRECT bounds = image.Bounds();
  EXPECT_EQ(doAutoColorCast(reinterpret_cast<AutoCCData**>(negative.record), &bounds, &bounds, &image.buf), 0);
  // Neither the colour cast's chroma nor the negative's own may be written.
  EXPECT_EQ(negative.job.uisb()->u16(uisb::kCastChroma), 0);
  EXPECT_EQ(negative.job.uisb()->u16(uisb::kNegCast + 2), 0);
}

}  // namespace autocolor_test
