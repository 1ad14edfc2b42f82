// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../jobs/tests/ColourRoot.h"
#include "ModuleFixtures.h"

#include <servicore/LchBuffers.h>
#include <servicore/LchModules.h>

#include <pixelmill/LabLch.h>
#include <pixelmill/LchColorCast.h>
#include <pixelmill/LchTables.h>
#include <pixelmill/SelectiveColor.h>
#include <pixelmill/ShadowHighlight.h>
#include <testsupport/ResourceFiles.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <cstring>

namespace lchmodules_test {

using namespace moduletest;

// Run() ORs this bit into the init flags of the module under test; jobs that build their own
// module list have to add it themselves.
constexpr UInt32 kOn = 0x80000000u;
// Nine rows at the three rows per strip set in SetUp() make strips starting at rows 0, 3 and 6.
// The references below that work strip by strip count on this, so the height and the strip size
// have to change together.
constexpr SInt32 kWidth = 7, kHeight = 9;
// Image types of a job, as passed to RunModule(). They are separate from the pixel formats
// kIBFormatLAB and kIBFormatLCH that describe a buffer, so the two sets must not be mixed up.
constexpr SInt16 kLab = 6, kLch = 8;

// The LCH table sequence: white and black points, gradation, saturation.
std::string LchSequence() {
  // A big-endian count followed by that many four-byte table types: 4 + 3 * 4 = 16 bytes. A
  // further table needs both a longer string and a higher count.
  std::string bytes(16, '\0');
  be::Put32(bytes.data(), 3);
  be::Put32(bytes.data() + 4, LutModuleLCHWBP::kWhiteBlackTable);
  be::Put32(bytes.data() + 8, LutModuleLCHGRD::kGradationTable);
  be::Put32(bytes.data() + 12, LutModuleLCHSAT::kSaturationTable);
  return bytes;
}

// The 24-bit source in a format, and a copy the reference writes over.
Image Source(SInt16 format) {
  // This descriptor passes on only depth, format and row length. It has no planes and a height of
  // 1; the real size goes to SourceImage() as arguments.
  Image like;
  like.buf = IMAGEBUF{24, format, SInt32(Pixels2Bytes(24, 1, kWidth)), kWidth, 1, {}, {}};
  return SourceImage(like.buf, kWidth, kHeight);
}
Image Copy(const Image& from) {
  Image c = from;
  // The copied descriptor has to be bound to the copy's own bytes; otherwise a reference function
  // writing to the copy could reach the pixels of `from`.
  c.bind();
  return c;
}

// The conversion tables of 8-bit samples, made as the cache makes them.
struct Tables {
  // The vectors get the size the library asks for before the Prepare calls fill them, and those
  // calls are told the same size. Both sizes and both fills use 8 bits, so the tables fit only
  // jobs with 8-bit samples.
  Tables() : lab2lch(LCH_GetLab2LCHBufferSize(8)), lch2lab(LCH_GetLCH2LabBufferSize(8)) {
    LCH_PrepareLab2LCHBuffer(8, UInt32(lab2lch.size()), lab2lch.data());
    LCH_PrepareLCH2LabBuffer(8, UInt32(lch2lab.size()), lch2lab.data());
  }
  std::vector<UInt8> lab2lch, lch2lab;
};

// Stores a colour as three consecutive 16-bit values, L, C, H, so it takes six bytes from `at`.
// Arrays of colours in the settings are therefore stepped through in sixes.
void PutColor(UISB* s, std::size_t at, LCHColor c) {
  s->set16(at, c.L);
  s->set16(at + 2, c.C);
  s->set16(at + 4, c.H);
}

// Fixture for jobs with a single LCH module between the fake input and the memory output. The
// expected image comes from calling the pixel functions directly on the same source, so a test
// checks the module's reading of the settings and its handling of strips, not the colour
// arithmetic itself.
class LchModulesTest : public colourtest::ColourTest {
 protected:
  void SetUp() override {
    Log().clear();
    // The fake input's size and strip length are static and outlive a test, so they are set again
    // each time.
    FakeInput::Size() = ImageInfo{kWidth, kHeight, 0};
    FakeInput::RowsPerStrip() = 3;
    ASSERT_EQ(T3_LCH2LABInit(nullptr), 1);
    const std::string path = root_.Join("lch.rsrc");
    // The file must be written before it is opened, and it stays open for the whole test so that
    // the Resource Manager can find the table sequence in it.
    ASSERT_EQ(testsupport::WriteResourceFile(path, {{LutModuleBase::kLutSequenceType, 129, "", LchSequence()}}), noErr);
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_NE(file_, -1);
  }
  void TearDown() override {
    // TearDown() also runs when an assertion has ended SetUp() early; file_ is then still -1 and
    // there is nothing to close.
    if (file_ != -1) CloseResFile(file_);
    T3_LCH2LABTerm();
  }
  // One module over a 24-bit job of `type`.
  Image Run(const char* module, UInt32 flags, SInt16 type, const std::function<void(Settings&)>& edit,
            SInt16* result, const std::function<void(TestSequence&)>& prepare = nullptr) {
    // `edit` fills in the settings and `prepare`, if given, gets the sequence itself, for example
    // to install a callback. The job's status comes back only through `result`, so a caller has to
    // check it before comparing pixels.
    return RunModule({{"fkin"}, {module, "a", 1, 0, 0, 0, 0, kOn | flags}, {"mom ", "b", 1}}, 3, result, edit, 8, type,
                     {}, 0, prepare);
  }
  SInt16 file_ = -1;
  Tables tables_;
};

// ---- Conversion, colour cast, selective colour -------------------------------------------

TEST_F(LchModulesTest, ConversionMatchesTheLabLchFunctionsBothWays) {
  SInt16 result = 0;
  Image lch = Run("lchc", LABLCHConvertModule::kLabToLch, kLch, [](Settings&) {}, &result);
  ASSERT_EQ(result, 1);
  // Only the layout of this image matters, as the conversion writes its result over the pixels.
  Image want = Copy(Source(kIBFormatLCH));
  Image lab = Source(kIBFormatLAB);
  ASSERT_EQ(LCH_Lab2LCH(&lab.buf, &want.buf, tables_.lab2lch.data()), 1);
  ExpectSamePixels(lch, want);

  Image back = Run("lchc", LABLCHConvertModule::kLchToLab, kLab, [](Settings&) {}, &result);
  ASSERT_EQ(result, 1);
  Image fromLch = Source(kIBFormatLCH);
  want = Copy(Source(kIBFormatLAB));
  ASSERT_EQ(LCH_LCH2Lab(&fromLch.buf, &want.buf, tables_.lch2lab.data()), 1);
  ExpectSamePixels(back, want);
}

// Each direction's table is borrowed from the cache and given up on its own;
// the cache keeps it, so the next job borrows the same table again.
TEST_F(LchModulesTest, ConversionTablesAreBorrowedAndGivenUpByDirection) {
  LchConversionTables tables;
  ASSERT_EQ(1, tables.allocate_LCH2LAB_Buffer(8));
  ASSERT_EQ(1, tables.allocate_LAB2LCH_Buffer(8));
  ASSERT_EQ(1, tables.prepare_LCH2LAB_Buffer(8));
  ASSERT_EQ(1, tables.prepare_LAB2LCH_Buffer(8));
  // The handles are kept because the accessors return null once a direction is given up. Comparing
  // them later shows whether the very same table is borrowed again, which equal contents alone
  // would not prove.
  char** const lch2lab = tables.lch2labHandle();
  char** const lab2lch = tables.lab2lchHandle();
  ASSERT_NE(nullptr, lch2lab);
  ASSERT_NE(nullptr, lab2lch);
  tables.dispose_LAB2LCH_Buffer();
  EXPECT_EQ(nullptr, tables.lab2lch());
  EXPECT_EQ(lch2lab, tables.lch2labHandle());
  tables.dispose_LCH2LAB_Buffer();
  EXPECT_EQ(nullptr, tables.lch2lab());
  // Both directions have been given up by now, so a handle that is still valid must be held by the
  // cache.
  EXPECT_TRUE(IsHandleValid(lab2lch));
  ASSERT_EQ(1, tables.prepare_LAB2LCH_Buffer(8));
  EXPECT_EQ(lab2lch, tables.lab2lchHandle());
  const Tables made;
  EXPECT_EQ(0, std::memcmp(*lab2lch, made.lab2lch.data(), made.lab2lch.size()));
}

TEST_F(LchModulesTest, AConversionForAnotherImageTypeRefusesTheParameters) {
  SInt16 result = 0;
  // The job's type is 3 here, where the conversion test uses kLch for this direction. The image is
  // dropped, since only the status counts.
  Run("lchc", LABLCHConvertModule::kLabToLch, 3, [](Settings&) {}, &result);
  EXPECT_EQ(result, -21609);
}

struct CastCase {
  const char* name;
  SInt16 mode;
  LCHColor cast;
};

class ColorCastTest : public LchModulesTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(ColorCastTest, StripsMatchTheCastFunctions) {
  const CastCase& c = GetParam();
  SInt16 result = 0;
  Image got = Run("lccc", 0, kLch, [&](Settings& s) {
    // The mode comes first and the cast's L, C and H follow it directly, at 2336, 2338 and 2340.
    s.uisb->setS16(2334, c.mode);
    PutColor(s.uisb, 2336, c.cast);
  }, &result);
  ASSERT_EQ(result, 1);
  Image want = Source(kIBFormatLCH);
  if (c.mode == 0) {
    ASSERT_EQ(LCH_RemoveColorCast(&want.buf, &want.buf, c.cast), 1);
  } else {
    // Applying a cast is expressed as moving a colour: from the neutral of the same lightness,
    // {30000, 0, 0} in the "Apply" case, to the cast {30000, 9000, 40000}. Unlike removal, this
    // needs both conversion tables.
    const LCHFromTo shift{LCHColor{c.cast.L, 0, 0}, c.cast};
    ASSERT_EQ(LCH_ApplyColorCast(&want.buf, &want.buf, 1, &shift, tables_.lab2lch.data(), tables_.lch2lab.data()), 1);
  }
  ExpectSamePixels(got, want);
}

INSTANTIATE_TEST_SUITE_P(Casts, ColorCastTest,
                         ::testing::Values(CastCase{"Remove", 0, {30000, 5000, 20000}},
                                           CastCase{"Apply", 1, {30000, 9000, 40000}},
                                           CastCase{"NoChromaStandsAside", 0, {30000, 0, 20000}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The callback measures a cast per strip into the settings; each strip loses
// its own.
TEST_F(LchModulesTest, NegativeCastIsMeasuredAndRemovedStripByStrip) {
  SInt16 result = 0;
  Image got = Run("nlcc", 0, kLch, [](Settings& s) { s.uisb->set16(3040, 1); }, &result, [](TestSequence& seq) {
    seq.setModule(nullptr, kNegLchColorCorrModuleType, kObjCallBacks, 0, 0,
                  reinterpret_cast<std::intptr_t>(+[](long refCon, LONGRECT, LONGRECT rows, IMAGEBUF) -> SInt16 {
                    // A lambda without captures is needed to get a plain function pointer, so the
                    // settings arrive through refCon. They are the sequence's clone, not the `s`
                    // edited before the run. The strips at rows 0, 3 and 6 get chroma 2000, 8000
                    // and 14000, so a cast kept from an earlier strip would show.
                    PutColor(reinterpret_cast<UISB*>(refCon), 3042,
                             LCHColor{0, UInt16(2000 * (rows.top + 1)), 0});
                    return 1;
                  }),
                  reinterpret_cast<std::intptr_t>(seq.settingsClone()));
  });
  ASSERT_EQ(result, 1);
  Image want = Source(kIBFormatLCH);
  for (SInt32 top = 0; top < kHeight; top += 3) {
    // Copies the descriptor only: moved down by `top` rows and cut to three, it still points into
    // `want`, which is changed in place.
    IMAGEBUF strip = want.buf;
    strip.planes[0] += top * strip.rowBytes;
    strip.height = 3;
    ASSERT_EQ(LCH_RemoveColorCast(&strip, &strip, LCHColor{0, UInt16(2000 * (top + 1)), 0}), 1);
  }
  ExpectSamePixels(got, want);
}

// A set's range: lightness and chroma stop at the top, hue wraps past it.
TEST_F(LchModulesTest, SelectiveColourRangesWrapInHueOnly) {
  const LCHColor low{60000, 1000, 64000}, width{9000, 70, 3000};
  const LCHFromTo shift{{0, 0, 0}, {0, 2560, 1280}};
  SInt16 result = 0;
  Image got = Run("lslc", 0, kLch, [&](Settings& s) {
    s.uisb->set16(2476, 2);
    // Each set has one word here and six bytes in every colour array, hence + 2 and + 6 for set 1.
    // The arrays start 48 bytes apart, which is room for eight colours.
    s.uisb->set16(2482 + 2, 1);  // set 0 unused, set 1 in use
    PutColor(s.uisb, 2498 + 6, shift.from);
    PutColor(s.uisb, 2546 + 6, shift.to);
    PutColor(s.uisb, 2594 + 6, LCHColor{0, 0, low.H});
    // The job stores a range as its low end and a width, whereas the reference below takes a low
    // and a high end. Lightness and chroma run from 0 over the full 65535, so hue alone selects
    // the pixels.
    PutColor(s.uisb, 2642 + 6, LCHColor{65535, 65535, width.H});
  }, &result);
  ASSERT_EQ(result, 1);
  Image want = Source(kIBFormatLCH);
  // The cast makes the hue wrap: 64000 + 3000 = 67000, less 65536 gives 1464. The range thus runs
  // from 64000 over the top to 1464.
  const LCHRange range{{0, 0, low.H}, {65535, 65535, UInt16(low.H + width.H)}};
  ASSERT_EQ(LCH_ApplySelectiveColor(&want.buf, &want.buf, 1, &range, &shift, nullptr), 1);
  ExpectSamePixels(got, want);
  // The first row, 3 * 7 = 21 bytes, must differ from the source. Otherwise a shift that touched
  // no pixel would let a module that does nothing pass.
  EXPECT_NE(0, std::memcmp(got.bytes.data(), Source(kIBFormatLCH).bytes.data(), std::size_t(3 * kWidth)));
}

// ---- Table modules ------------------------------------------------------------------------

LUT* NewLchLut() { return NewLut(7, 256, 1); }

// `image` through the LCH gamma table, as the gradation applies it.
void ApplyGamma(Image& image, SInt16 gamma) {
  // The caller owns the table from NewLchLut() and has to give it back with DisposLut().
  LUT* lut = NewLchLut();
  EXPECT_EQ(LCH_Gamma2Lut(gamma, 100, 100, 1, lut), 1);
  EXPECT_EQ(LCH_ApplyGradationLut(&image.buf, &image.buf, 0, 255, lut), 1);
  DisposLut(lut);
}

TEST_F(LchModulesTest, GradationGammaMatchesTheLchTableAndStandsAsideAt100) {
  SInt16 result = 0;
  Image got = Run("lgrd", LutModuleLCHGRD::kGradationTable, kLch, [](Settings& s) { s.uisb->setS16(2196, 150); },
                  &result);
  ASSERT_EQ(result, 1);
  Image want = Source(kIBFormatLCH);
  ApplyGamma(want, 150);
  ExpectSamePixels(got, want);

  got = Run("lgrd", LutModuleLCHGRD::kGradationTable, kLch, [](Settings& s) { s.uisb->setS16(2196, 100); }, &result);
  ASSERT_EQ(result, 1);
  // Compared with the source itself rather than with a table made for gamma 100, so any rounding
  // by such a table would fail the test.
  ExpectSamePixels(got, Source(kIBFormatLCH));
}

// With the automatic update on, a gamma changed between strips (here by an
// image-data module upstream) is used from the next strip on.
TEST_F(LchModulesTest, AutomaticGradationFollowsSettingsChangedBetweenStrips) {
  SInt16 result = 0;
  Image got = RunModule({{"fkin"}, {"idat"}, {"lgrd", "a", 1, 0, 0, 0, 0, kOn | LutModuleLCHGRD::kGradationTable},
                         {"mom ", "b", 1}},
                        3, &result, [](Settings& s) {
                          s.uisb->set16(2192, 1);
                          s.uisb->setS16(2196, 120);
                        }, 8, kLch, {}, 0, [](TestSequence& seq) {
                          seq.setModule(nullptr, kImageDataModuleType, kObjCallBacks, 0, 0,
                                        reinterpret_cast<std::intptr_t>(
                                            +[](long refCon, LONGRECT, LONGRECT rows, IMAGEBUF) -> SInt16 {
                                              // The callback sits upstream of the gradation, so a
                                              // strip's gamma is already set when that strip
                                              // reaches it: 120, 150 and 180 for the strips at
                                              // rows 0, 3 and 6. The first equals the starting
                                              // value, so only the later two show that the table
                                              // is made anew.
                                              reinterpret_cast<UISB*>(refCon)->setS16(2196, SInt16(120 + 10 * rows.top));
                                              return 1;
                                            }),
                                        reinterpret_cast<std::intptr_t>(seq.settingsClone()));
                        });
  ASSERT_EQ(result, 1);
  Image want = Source(kIBFormatLCH);
  for (SInt32 top = 0; top < kHeight; top += 3) {
    IMAGEBUF strip = want.buf;
    strip.planes[0] += top * strip.rowBytes;
    strip.height = 3;
    LUT* lut = NewLchLut();
    ASSERT_EQ(LCH_Gamma2Lut(SInt16(120 + 10 * top), 100, 100, 1, lut), 1);
    ASSERT_EQ(LCH_ApplyGradationLut(&strip, &strip, 0, 255, lut), 1);
    DisposLut(lut);
  }
  ExpectSamePixels(got, want);
}

// A curve that lifts the middle, as the settings store it.
void PutCurve(UISB* s, std::size_t at) {
  // These points must stay the same as those in Curve(): this function feeds the job, the other
  // the reference. Each point takes four bytes, with the output before the input.
  const UPOINT points[] = {{0, 0}, {40000, 30000}, {65535, 65535}};
  for (std::size_t i = 0; i < 3; ++i) {
    s->set16(at + 4 * i, points[i].output);
    s->set16(at + 4 * i + 2, points[i].input);
  }
}
std::vector<UPOINT> Curve() {
  // Has the full kMaxCurvePoints entries, zeros after the third point, because LCH_Pts2Lut()
  // receives a bare pointer to it. Point 0 is already {0, 0} and needs no assignment.
  std::vector<UPOINT> c(kMaxCurvePoints, UPOINT{0, 0});
  c[1] = {40000, 30000};
  c[2] = {65535, 65535};
  return c;
}

// `image` through the chroma table of that curve over all lightness.
void ApplySaturationCurve(Image& image) {
  LUT* lut = NewLchLut();
  const std::vector<UPOINT> curve = Curve();
  // The curve goes in the second curve argument, for chroma; the negative gradation passes the
  // same points in the first, for lightness.
  EXPECT_EQ(LCH_Pts2Lut(1, 2, nullptr, curve.data(), nullptr, lut), 1);
  EXPECT_EQ(LCH_ApplySaturationLut(&image.buf, &image.buf, kLchRangeAll, lut, nullptr, nullptr, nullptr), 1);
  DisposLut(lut);
}

// Saturation operation 7 acts as 0: the curve on chroma over all lightness.
TEST_F(LchModulesTest, SaturationCurveOfAnUnknownOperationActsOnAllLightness) {
  SInt16 result = 0;
  Image got = Run("lsat", LutModuleLCHSAT::kSaturationTable, kLch, [](Settings& s) {
    s.uisb->setS16(2344, 1);
    s.uisb->set16(2474, 7);
    PutCurve(s.uisb, 2346);
  }, &result);
  ASSERT_EQ(result, 1);
  Image want = Source(kIBFormatLCH);
  ApplySaturationCurve(want);
  ExpectSamePixels(got, want);
}

// A gradation that asks to take its neighbour's table (init bits 0 and 17)
// followed by a saturation curve: on LCH pixels each applies its own table,
// lightness then chroma, as the two would one after the other.
TEST_F(LchModulesTest, AGradationAndASaturationInARowApplyBothTables) {
  constexpr UInt32 kTakesForward = 0x20001u;
  SInt16 result = 0;
  Image got = RunModule({{"fkin"},
                         {"lgrd", "a", 1, 0, 0, 0, 0, kOn | kTakesForward | LutModuleLCHGRD::kGradationTable},
                         {"lsat", "b", 1, 0, 0, 0, 0, kOn | LutModuleLCHSAT::kSaturationTable},
                         {"mom ", "c", 1}},
                        3, &result, [](Settings& s) {
                          s.uisb->setS16(2196, 150);
                          s.uisb->setS16(2344, 1);
                          PutCurve(s.uisb, 2346);
                        }, 8, kLch, {}, 0, [](TestSequence& seq) {
                          ImageInfo info{kWidth, kHeight, 0};
                          seq.bufferInfo(&info);  // where the gradation would take the saturation's table
                        });
  ASSERT_EQ(result, 1);
  Image want = Source(kIBFormatLCH);
  ApplyGamma(want, 150);
  // Kept to prove that the saturation changes pixels after the gradation. Without that check, a
  // job that lost the second table could still match.
  const std::vector<UInt8> gradationAlone = want.bytes;
  ApplySaturationCurve(want);
  ASSERT_NE(gradationAlone, want.bytes) << "the saturation curve shows";
  ExpectSamePixels(got, want);
}

TEST_F(LchModulesTest, NegativeGradationWorksOnlyForNegativesWithItsCurveOn) {
  auto job = [](SInt16 material) {
    // The returned lambda outlives this call, so it has to hold `material` by value. The curve is
    // switched on for both materials, which leaves the material as the only difference between the
    // two runs.
    return [material](Settings& s) {
      s.uipb->setS16(uipb::kMaterial, material);
      s.uisb->setS16(3048, 1);
      PutCurve(s.uisb, 3050);
    };
  };
  SInt16 result = 0;
  Image got = Run("nlgd", LutModuleLCHGRD::kGradationTable, kLch, job(kMaterialReflective), &result);
  ASSERT_EQ(result, 1);
  ExpectSamePixels(got, Source(kIBFormatLCH));

  got = Run("nlgd", LutModuleLCHGRD::kGradationTable, kLch, job(kMaterialNegative), &result);
  ASSERT_EQ(result, 1);
  Image want = Source(kIBFormatLCH);
  LUT* lut = NewLchLut();
  const std::vector<UPOINT> curve = Curve();
  ASSERT_EQ(LCH_Pts2Lut(1, 1, curve.data(), nullptr, nullptr, lut), 1);
  ASSERT_EQ(LCH_ApplyGradationLut(&want.buf, &want.buf, 0, 255, lut), 1);
  DisposLut(lut);
  ExpectSamePixels(got, want);
}

struct PointCase {
  const char* name;
  UInt16 flags;
  LCHColor highlight;
};

class WhiteBlackTest : public LchModulesTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(WhiteBlackTest, StripsMatchTheWhiteBlackFunction) {
  const PointCase& c = GetParam();
  const LCHColor shadow{5000, 0, 0};
  SInt16 result = 0;
  Image got = Run("lwbp", LutModuleLCHWBP::kWhiteBlackTable, kLch, [&](Settings& s) {
    s.uisb->set16(2170, shadow.L);
    s.uisb->set16(2172, c.highlight.L);
    // The highlight's chroma and hue are stored in both cases. With flags 0 the module has to
    // ignore the 4000 and 9000 found here, as the reference does by setting them to zero; with bit
    // 2 set it has to use them.
    s.uisb->set16(2178, c.highlight.C);
    s.uisb->set16(2180, c.highlight.H);
    s.uisb->set16(2182, c.flags);
    s.uipb->set16(1172, 65535);
  }, &result);
  ASSERT_EQ(result, 1);
  const LCHColor highlight = c.flags & 2 ? c.highlight : LCHColor{c.highlight.L, 0, 0};
  Image want = Source(kIBFormatLCH);
  LUT* lut = NewLchLut();
  // The arguments form four groups of five. The first three carry the end points of lightness,
  // chroma and hue; the shadow is above zero only in lightness, so the other groups start at 0.
  ASSERT_EQ(IP2_IPSH2Lut(shadow.L, 100, highlight.L, 0, 65535, 0, 100, highlight.C, 0, 65535, 0, 100, highlight.H, 0,
                         65535, 0, 100, 65535, 0, 65535, 1, 1, lut),
            1);
  ASSERT_EQ(LCH_ApplyWBLut(&want.buf, &want.buf, &shadow, &highlight, lut, tables_.lab2lch.data(),
                           tables_.lch2lab.data()),
            1);
  DisposLut(lut);
  ExpectSamePixels(got, want);
}

INSTANTIATE_TEST_SUITE_P(Points, WhiteBlackTest,
                         ::testing::Values(PointCase{"LightnessOnly", 0, {60000, 4000, 9000}},
                                           PointCase{"HighlightColour", 2, {60000, 4000, 9000}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace lchmodules_test
