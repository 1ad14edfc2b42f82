// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/ApplyLut.h>
#include <pixelmill/ColorManagement.h>
#include <pixelmill/Lut.h>

#include <toolbox/Memory.h>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ColorFixture.h"

namespace colormanagement_test {

using colortest::ColorTest;
using colortest::MakeBuf;
using colortest::OwnedBuf;

// FSSpec names are Pascal strings: byte 0 holds the length and the characters start at byte 1 with
// no terminator, so the length has to be passed explicitly.
std::string Name(const FSSpec& s) { return std::string(reinterpret_cast<const char*>(s.name + 1), s.name[0]); }

// The pixels of a buffer's rows, without the row padding.
std::vector<UInt8> Pixels(const IMAGEBUF& b, Size rowPixelBytes) {
  // Rows start rowBytes apart, but only rowPixelBytes of each are kept. A 29-pixel row of 8-bit
  // RGB has 87 bytes of pixels in an 88-byte row, and the last byte must stay out of the
  // comparisons because a conversion need not write it. The result is packed without gaps, the
  // layout the LittleCMS helpers are given.
  std::vector<UInt8> out;
  for (SInt32 y = 0; y < b.height; ++y) {
    const auto* row = reinterpret_cast<const UInt8*>(b.planes[0]) + Size(y) * b.rowBytes;
    out.insert(out.end(), row, row + rowPixelBytes);
  }
  return out;
}

// Samples of 8 bits (one byte) or 16 (host-order words).
std::vector<UInt16> Samples(const std::vector<UInt8>& bytes, int bits) {
  // The depth must be 8 or 16. With 12, the division would give 1, the vector would have one
  // element for each byte, and the word branch would read past the end of the input.
  std::vector<UInt16> v(bytes.size() / std::size_t(bits / 8));
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (bits == 8) v[i] = bytes[i];
    else std::memcpy(&v[i], &bytes[2 * i], 2);
  }
  return v;
}

// Pixels converted between two matrix/shaper profiles: within a level of
// LittleCMS's exact evaluation at 8 bits, 0.1 % of the scale at 16.
void ExpectNearExact(const std::string& from, int inBits, const std::vector<UInt8>& in, const std::string& to,
                     int outBits, const std::vector<UInt8>& out) {
  // The input is widened to one word for each sample, whatever its depth, so the same helper
  // serves pairs of mixed depth such as 8 bits in and 16 bits out.
  const auto exact = testsupport::LcmsExactRGB(from, inBits, to, outBits, Samples(in, inBits));
  // The limit is counted in levels of the output depth: 1 at 8 bits, and 0.001 * 65535, about
  // 65.5, at 16.
  EXPECT_LE(testsupport::WorstLevelError(Samples(out, outBits), exact), outBits == 16 ? 0.001 * 65535 : 1);
}

// ---- Opening -------------------------------------------------------------------

// A built-in profile loaded before a failure stays usable.
TEST_F(ColorTest, InitializeNeedsAFolderWithBothBuiltInProfiles) {
  // The return value and the usable Lab slot are listed apart because opening can fail after the
  // Lab profile has loaded. The .ICM name stands in only for an absent .PF: where PSLABPCS.PF
  // exists but holds RGB, the good PSLABPCS.ICM beside it does not rescue the opening.
  const struct {
    const char* what;
    std::vector<std::pair<std::string, profilegen::Bytes>> files;
    SInt32 expected;
    bool labUsable;
  } cases[] = {
      {"both .PF", {{"PSLABPCS.PF", profilegen::LabProfile()}, {"SRGB.PF", profilegen::SRGBProfile()}}, 1, true},
      {"Lab only as .ICM", {{"PSLABPCS.ICM", profilegen::LabProfile()}, {"SRGB.PF", profilegen::SRGBProfile()}}, 1, true},
      {"both .ICM", {{"PSLABPCS.ICM", profilegen::LabProfile()}, {"SRGB.ICM", profilegen::SRGBProfile()}}, 1, true},
      {"PSLABPCS.PF is RGB",
       {{"PSLABPCS.PF", profilegen::SRGBProfile()}, {"PSLABPCS.ICM", profilegen::LabProfile()},
        {"SRGB.PF", profilegen::SRGBProfile()}},
       0, false},
      {"SRGB.PF is Lab", {{"PSLABPCS.PF", profilegen::LabProfile()}, {"SRGB.PF", profilegen::LabProfile()}}, 0, true},
      {"no web RGB", {{"PSLABPCS.PF", profilegen::LabProfile()}}, 0, true},
      {"empty", {}, 0, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string folder = "Cases/" + std::to_string(n++);
    // The marker file makes the folder exist even in the empty case, where the profile loop below
    // writes nothing. That case then tests a folder without profiles and not a missing folder.
    root_.WriteFile(folder + "/.keep", "");
    for (const auto& [name, bytes] : c.files) testsupport::WriteProfile(root_, folder + "/" + name, bytes);
    FSSpec spec = Spec(folder);
    EXPECT_EQ(CM_Initialize(&spec), c.expected) << c.what;
    // The display profile comes from the fixture's installed set and not from the case's folder,
    // so this transform depends only on whether the Lab slot was filled.
    FSSpec display = Profile("Display.PF");
    CMXformRef x = CM_GetXform(nullptr, &display, nullptr, nullptr, nullptr, kCMLabToDisplay);
    // Valid transforms are positive; 0 and the negative error codes both mean there is nothing to
    // dispose.
    EXPECT_EQ(x > 0, c.labUsable) << c.what;
    if (x > 0) CM_DisposeXform(&x);
    CMXformRef web = CM_GetXform(nullptr, nullptr, nullptr, nullptr, nullptr, kCMWebRGBAlone);
    EXPECT_EQ(web > 0, c.expected == 1) << c.what;
    if (web > 0) CM_DisposeXform(&web);
    // Closing after each case empties the slots, so a profile loaded by one case cannot make the
    // next one pass.
    CM_Terminate();
  }
}

// A null folder gives the failure result but still leaves the module open, so the caller has to
// close it. Transforms built wholly from profiles passed as arguments work in this state.
TEST_F(ColorTest, InitializeWithoutFolderOpensButFails) {
  EXPECT_EQ(CM_Initialize(nullptr), 0);
  EXPECT_EQ(isKODAK_CMM_SHLB_Loaded(), 1);
  // Open, but the built-in slots are empty.
  FSSpec display = Profile("Display.PF");
  // The same empty web RGB slot gives two different codes: paired with a display profile it is
  // reported as a profile error, while on its own it is reported as a failure to combine.
  EXPECT_EQ(CM_GetXform(nullptr, &display, nullptr, nullptr, nullptr, kCMWebRGBToDisplay), kCMErrProfileXform);
  EXPECT_EQ(CM_GetXform(nullptr, nullptr, nullptr, nullptr, nullptr, kCMWebRGBAlone), kCMErrCombine);
  FSSpec scanner = Profile("VG35RK.PF");
  // Both ends are passed in, so neither built-in slot is needed and the transform succeeds
  // although the opening failed.
  const CMXformRef x = CM_GetXform(&scanner, &display, nullptr, nullptr, nullptr, kCMScannerToDisplay);
  EXPECT_GT(x, 0);
  // Disposing writes 0 through its pointer, so it is given a copy of the constant.
  CMXformRef dispose = x;
  CM_DisposeXform(&dispose);
  EXPECT_EQ(CM_Terminate(), 0);
  EXPECT_EQ(isKODAK_CMM_SHLB_Loaded(), 0);
}

// Opening again without closing releases the first opening's profiles (the
// leak checker would see them otherwise).
TEST_F(ColorTest, OpeningTwiceKeepsNothingOfTheFirst) {
  Open();
  // The scanner slot is filled by hand because opening does not fill it. That makes it a witness
  // of whether anything survives the second opening.
  FSSpec scanner = Profile("VG35RK.PF");
  ASSERT_EQ(CM_SetScannerProfile(&scanner), 0);
  Open();
  // With no scanner profile passed, the selector falls back on the slot, so the error shows that
  // the slot was emptied.
  EXPECT_EQ(CM_GetXform(nullptr, nullptr, nullptr, nullptr, nullptr, kCMScannerAlone), kCMErrProfileXform);
}

// ---- Slots ---------------------------------------------------------------------

TEST_F(ColorTest, AProfileOfTheWrongSpaceNeverStaysInItsSlot) {
  Open();
  FSSpec rgb = Profile("OutputRGB.PF"), cmyk = Profile("OutputCMYK.PF"), missing = Profile("Nope.PF");
  // The slot gets a valid CMYK profile first, so the failed call that follows has something to
  // lose.
  ASSERT_EQ(CM_SetCMYKOutputProfile(&cmyk), 0);
  EXPECT_EQ(CM_SetCMYKOutputProfile(&rgb), kCMErrLoadProfile);
  // The rejected RGB profile has not been stored, and the earlier CMYK one is gone too: a failed
  // set with a real FSSpec empties the slot and does not restore what it held.
  EXPECT_EQ(CM_GetXform(nullptr, nullptr, nullptr, nullptr, nullptr, kCMCMYKOutputAlone), kCMErrProfileXform);
  EXPECT_EQ(CM_SetScannerProfile(&cmyk), kCMErrLoadProfile);
  EXPECT_EQ(CM_GetXform(nullptr, nullptr, nullptr, nullptr, nullptr, kCMScannerAlone), kCMErrProfileXform);
  // The proof slot takes CMYK, as the selector tests show by setting it from OutputCMYK.PF, so an
  // RGB file is refused.
  EXPECT_EQ(CM_SetProofProfile(&rgb), kCMErrLoadProfile);
  EXPECT_EQ(CM_SetDisplayProfile(&missing), kCMErrLoadProfile);
  EXPECT_EQ(CM_SetRGBOutputProfile(nullptr), kCMErrLoadProfile);
  // A null FSSpec leaves the slot as it was.
  ASSERT_EQ(CM_SetDisplayProfile(&rgb), 0);
  EXPECT_EQ(CM_SetDisplayProfile(nullptr), kCMErrLoadProfile);
  // No display profile is passed, so this works only if the RGB profile set before the null call
  // is still in the slot.
  CMXformRef x = CM_GetXform(nullptr, nullptr, nullptr, nullptr, nullptr, kCMWebRGBToDisplay);
  EXPECT_GT(x, 0);
  CM_DisposeXform(&x);
}

// ---- Transforms against LittleCMS ------------------------------------------

struct SelectorCase {
  // The selector decides which slots are combined; from and to name the files those slots should
  // lead to, so that LittleCMS can build the same conversion on its own.
  SInt16 selector;
  const char* from;  // profile file; "" the connection space
  const char* to;
  SInt16 srcDepth, srcFormat, dstDepth, dstFormat;
  // These describe the same pixel layout as the depths and formats above, in LittleCMS's terms.
  // They must agree, because the test takes its row byte counts from them: TYPE_CMYK_16 is 4
  // channels of 2 bytes and so belongs with a depth of 64.
  cmsUInt32Number inFormat, outFormat;
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing case in place of
// a dump of the struct's bytes.
void PrintTo(const SelectorCase& c, std::ostream* os) { *os << "selector " << c.selector; }

class SelectorTest : public ColorTest, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(SelectorTest, MatchesLittleCMS) {
  const SelectorCase& c = GetParam();
  Open();
  FSSpec scanner = Profile("VG35RK.PF"), display = Profile("Display.PF"), rgb = Profile("OutputRGB.PF"),
         cmyk = Profile("OutputCMYK.PF");
  // The proof profile is set beforehand: the transform sets only the four.
  ASSERT_EQ(CM_SetProofProfile(&cmyk), 0);
  // All four profiles are passed for each selector, whichever of them it uses. A selector that
  // picked the wrong slot would therefore still succeed here and be caught by the pixel
  // comparison.
  CMXformRef x = CM_GetXform(&scanner, &display, &rgb, &cmyk, nullptr, c.selector);
  ASSERT_GT(x, 0);
  EXPECT_EQ(CM_Start(x), 1);
  // An odd width makes 8-bit RGB rows 87 bytes long, rounded up to 88, and three rows make any
  // mistake in stepping from row to row show up as shifted pixels.
  constexpr SInt32 w = 29, h = 3;
  OwnedBuf src = MakeBuf(c.srcDepth, c.srcFormat, w, h), dst = MakeBuf(c.dstDepth, c.dstFormat, w, h);
  // The selector seeds the noise, so a failing case repeats with the same pixels. Depths 24 and 32
  // have one-byte samples; the other depths in the table, 48 and 64, are filled as full 16-bit
  // words.
  colortest::FillNoise(*src, unsigned(c.selector), c.srcDepth == 24 || c.srcDepth == 32 ? 8 : 16);
  ASSERT_EQ(CM_Continue(x, src.get(), dst.get()), 0);
  CM_Finish(x);
  // Channels times bytes times width gives the row without padding. For selector 6 that is 4 * 2 *
  // 29 = 232 bytes in and 3 * 1 * 29 = 87 out.
  const Size inBytes = T_CHANNELS(c.inFormat) * T_BYTES(c.inFormat) * w;
  const Size outBytes = T_CHANNELS(c.outFormat) * T_BYTES(c.outFormat) * w;
  const std::vector<UInt8> in = Pixels(*src, inBytes);
  if (T_COLORSPACE(c.inFormat) == PT_RGB && T_COLORSPACE(c.outFormat) == PT_RGB) {
    // Two matrix/shaper profiles: evaluated exactly, so compared with
    // LittleCMS's exact evaluation, within a level (0.1 % at 16 bits).
    ExpectNearExact(PathOf(c.from), int(T_BYTES(c.inFormat)) * 8, in, PathOf(c.to), int(T_BYTES(c.outFormat)) * 8,
                    Pixels(*dst, outBytes));
  } else {
    // With Lab or CMYK on either side the bytes must equal LittleCMS's own, with no tolerance. The
    // reference is computed from the packed source pixels, 29 * 3 = 87 of them in one run.
    const auto ref = testsupport::LcmsConvert(*c.from ? PathOf(c.from) : "", c.inFormat,
                                              *c.to ? PathOf(c.to) : "", c.outFormat, in.data(), std::size_t(w) * h);
    EXPECT_EQ(Pixels(*dst, outBytes), ref);
  }
  // A successful release returns 0 and also clears the caller's variable.
  EXPECT_EQ(CM_DisposeXform(&x), 0);
  EXPECT_EQ(x, 0);
}

// Selectors 0 to 8 and 10 to 18 are covered. Several cases change the sample depth on the way,
// such as selector 2 from 8 to 16 bits and selector 12 the other way. The names are built from the
// selector because GoogleTest needs them unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    AllSelectors, SelectorTest,
    ::testing::Values(SelectorCase{0, "VG35RK.PF", "Display.PF", 24, 1, 24, 1, TYPE_RGB_8, TYPE_RGB_8},
                      SelectorCase{1, "VG35RK.PF", "OutputRGB.PF", 48, 1, 48, 1, TYPE_RGB_16, TYPE_RGB_16},
                      SelectorCase{2, "OutputRGB.PF", "Display.PF", 24, 1, 48, 1, TYPE_RGB_8, TYPE_RGB_16},
                      SelectorCase{3, "VG35RK.PF", "OutputCMYK.PF", 24, 1, 32, 7, TYPE_RGB_8, TYPE_CMYK_8},
                      SelectorCase{4, "VG35RK.PF", "", 24, 1, 24, 8, TYPE_RGB_8, TYPE_Lab_8},
                      SelectorCase{5, "OutputCMYK.PF", "Display.PF", 32, 7, 24, 1, TYPE_CMYK_8, TYPE_RGB_8},
                      SelectorCase{6, "OutputCMYK.PF", "", 64, 7, 24, 8, TYPE_CMYK_16, TYPE_Lab_8},
                      SelectorCase{7, "PSLABPCS.PF", "Display.PF", 24, 8, 24, 1, TYPE_Lab_8, TYPE_RGB_8},
                      SelectorCase{8, "", "OutputCMYK.PF", 24, 8, 32, 7, TYPE_Lab_8, TYPE_CMYK_8},
                      SelectorCase{10, "OutputCMYK.PF", "OutputCMYK.PF", 32, 7, 64, 7, TYPE_CMYK_8, TYPE_CMYK_16},
                      SelectorCase{11, "VG35RK.PF", "SRGB.PF", 24, 1, 24, 1, TYPE_RGB_8, TYPE_RGB_8},
                      SelectorCase{12, "SRGB.PF", "Display.PF", 48, 1, 24, 1, TYPE_RGB_16, TYPE_RGB_8},
                      SelectorCase{13, "PSLABPCS.PF", "OutputRGB.PF", 24, 8, 24, 1, TYPE_Lab_8, TYPE_RGB_8},
                      SelectorCase{14, "PSLABPCS.PF", "SRGB.PF", 24, 8, 48, 1, TYPE_Lab_8, TYPE_RGB_16},
                      SelectorCase{15, "OutputRGB.PF", "PSLABPCS.PF", 24, 1, 24, 8, TYPE_RGB_8, TYPE_Lab_8},
                      SelectorCase{16, "SRGB.PF", "", 24, 1, 24, 8, TYPE_RGB_8, TYPE_Lab_8},
                      SelectorCase{17, "SRGB.PF", "OutputCMYK.PF", 24, 1, 32, 7, TYPE_RGB_8, TYPE_CMYK_8},
                      SelectorCase{18, "SRGB.PF", "OutputRGB.PF", 24, 1, 24, 1, TYPE_RGB_8, TYPE_RGB_8}),
    [](const ::testing::TestParamInfo<SelectorCase>& info) { return "Selector" + std::to_string(info.param.selector); });

// Asking for no transform is a valid request that gives 0, whereas 19 and -1, just outside the
// table's ends, give an error code. CM_Start answers 0 for either kind of result, so it can be
// handed what CM_GetXform returned without a check in between.
TEST_F(ColorTest, SelectorsOutsideTheTable) {
  Open();
  EXPECT_EQ(CM_GetXform(nullptr, nullptr, nullptr, nullptr, nullptr, kCMNoTransform), 0);
  EXPECT_EQ(CM_GetXform(nullptr, nullptr, nullptr, nullptr, nullptr, 19), kCMErrSelector);
  EXPECT_EQ(CM_GetXform(nullptr, nullptr, nullptr, nullptr, nullptr, -1), kCMErrSelector);
  EXPECT_EQ(CM_Start(0), 0);
  EXPECT_EQ(CM_Start(kCMErrSelector), 0);
}

// Web RGB to Lab and back through 16-bit Lab bands (the whole web RGB gamut
// lies inside the Lab encoding's range): within one step at 8 bits, 0.2% of
// the scale at 12 bits and 0.4% at 16 bits, the way into Lab running on
// LittleCMS's precalculated tables.
TEST_F(ColorTest, RoundTripThroughLab) {
  Open();
  CMXformRef toLab = CM_GetXform(nullptr, nullptr, nullptr, nullptr, nullptr, kCMWebRGBAlone);
  CMXformRef fromLab = CM_GetXform(nullptr, nullptr, nullptr, nullptr, nullptr, kCMLabToWebRGB);
  ASSERT_GT(toLab, 0);
  ASSERT_GT(fromLab, 0);
  // The tolerances are in steps of the sample depth: 8 of 4095 is about 0.2 %, and 256 of 65535
  // about 0.4 %.
  const struct {
    SInt16 depth;
    int bits;
    int tolerance;
  } cases[] = {{24, 8, 1}, {36, 12, 8}, {48, 16, 256}};
  for (const auto& c : cases) {
    constexpr SInt32 w = 256, h = 4;
    OwnedBuf src = MakeBuf(c.depth, kIBFormatcrgb, w, h), lab = MakeBuf(48, kIBFormatLAB, w, h),
             back = MakeBuf(c.depth, kIBFormatcrgb, w, h);
    // The noise is masked to the depth under test. Bits above a 12-bit sample would not come back
    // from the conversion and would be counted as error.
    colortest::FillNoise(*src, 7, c.bits);
    ASSERT_EQ(CM_Continue(toLab, src.get(), lab.get()), 0);
    ASSERT_EQ(CM_Continue(fromLab, lab.get(), back.get()), 0);
    int worst = 0;
    // Rows are addressed separately through each buffer's own rowBytes and only w * 3 = 768
    // samples are read from each, so padding never enters the result.
    for (SInt32 y = 0; y < h; ++y)
      for (SInt32 i = 0; i < w * 3; ++i) {
        const auto* a = reinterpret_cast<const UInt8*>(src->planes[0]) + Size(y) * src->rowBytes;
        const auto* b = reinterpret_cast<const UInt8*>(back->planes[0]) + Size(y) * back->rowBytes;
        int va, vb;
        if (c.bits == 8) {
          va = a[i];
          vb = b[i];
        } else {
          // Samples of 12 bits are stored in two-byte words like those of 16, so sample i lies at
          // byte 2 * i for both depths.
          UInt16 wa, wb;
          std::memcpy(&wa, a + 2 * i, 2);
          std::memcpy(&wb, b + 2 * i, 2);
          va = wa;
          vb = wb;
        }
        worst = std::max(worst, std::abs(va - vb));
      }
    EXPECT_LE(worst, c.tolerance) << c.bits << " bits";
  }
  CM_DisposeXform(&toLab);
  CM_DisposeXform(&fromLab);
}

// Web RGB into the printer: paper white takes no ink, black is mostly black
// ink, a neutral grey has equal colour inks under its black.
TEST_F(ColorTest, CMYKOutputOfKnownColours) {
  Open();
  FSSpec cmyk = Profile("OutputCMYK.PF");
  // Only the printer profile is passed; the web RGB side comes from the slot that opening filled.
  CMXformRef x = CM_GetXform(nullptr, nullptr, nullptr, &cmyk, nullptr, kCMWebRGBToCMYKOutput);
  ASSERT_GT(x, 0);
  // Three pixels in one row: white, black and a mid grey. Their inks land in bytes 0 to 3, 4 to 7
  // and 8 to 11, each group in the order C, M, Y, K.
  UInt8 rgb[9] = {255, 255, 255, 0, 0, 0, 128, 128, 128};
  UInt8 inks[12] = {};
  IMAGEBUF src, dst;
  // These buffers are set up over the local arrays with exact row lengths, 3 * 3 = 9 and 3 * 4 =
  // 12 bytes, so they are not held in an OwnedBuf.
  SetImageBuf(&src, 24, kIBFormatcrgb, 9, 3, 1, rgb, nullptr, nullptr);
  SetImageBuf(&dst, 32, kIBFormatCMYK, 12, 3, 1, inks, nullptr, nullptr);
  ASSERT_EQ(CM_Continue(x, &src, &dst), 0);
  for (int c = 0; c < 4; ++c) EXPECT_LE(inks[c], 2) << c;
  // Byte 7 is the black ink of the black pixel; 150 of 255 is about 59 % coverage.
  EXPECT_GE(inks[7], 150);
  // Bytes 8 to 10 are the colour inks of the grey pixel, compared in neighbouring pairs, and byte
  // 11 is its black.
  EXPECT_NEAR(inks[8], inks[9], 3);
  EXPECT_NEAR(inks[9], inks[10], 3);
  EXPECT_GT(inks[11], 0);
  CM_DisposeXform(&x);
}

// ---- Applying transforms ------------------------------------------------------

TEST_F(ColorTest, ContinueRefusesWhatItCannotConvert) {
  Open();
  FSSpec scanner = Profile("VG35RK.PF"), display = Profile("Display.PF");
  CMXformRef x = CM_GetXform(&scanner, &display, nullptr, nullptr, nullptr, kCMScannerToDisplay);
  ASSERT_GT(x, 0);
  // Depth counts the bits of a whole pixel, so the sample size follows from the channel count: 30
  // / 3 = 10 and 24 / 4 = 6 are refused, while 36 / 3 = 12 is converted. CMYK at 32 bits has a
  // valid format and depth, and fails only at evaluation because the transform expects RGB.
  const struct {
    const char* what;
    SInt16 srcDepth, srcFormat, dstDepth, dstFormat;
    SInt32 dstWidth;
    SInt32 expected;
  } cases[] = {
      {"planar RGB", 24, kIBFormatRGB, 24, 1, 8, kCMErrFormat},
      {"LCH destination", 24, 1, 24, kIBFormatLCH, 8, kCMErrFormat},
      {"10-bit samples", 30, 1, 24, 1, 8, kCMErrDepth},
      {"16-bit grey", 16, 1, 24, 1, 8, kCMErrDepth},
      {"CMYK of 6-bit inks", 24, 7, 24, 1, 8, kCMErrDepth},
      {"destination narrower", 24, 1, 24, 1, 7, kCMErrEvaluate},
      {"CMYK into an RGB transform", 32, 7, 24, 1, 8, kCMErrEvaluate},
      {"24 into 48 bits", 24, 1, 48, 1, 8, 0},
      {"12 into 8 bits", 36, 1, 24, 1, 8, 0},
  };
  for (const auto& c : cases) {
    OwnedBuf src = MakeBuf(c.srcDepth, c.srcFormat, 8, 2), dst = MakeBuf(c.dstDepth, c.dstFormat, c.dstWidth, 2);
    ASSERT_TRUE(src && dst) << c.what;
    // Only the status is checked in this loop, so the fill matters little; the 12-bit source is
    // still masked to give it samples in range.
    colortest::FillNoise(*src, 3, c.srcDepth == 36 ? 12 : 8);
    EXPECT_EQ(CM_Continue(x, src.get(), dst.get()), c.expected) << c.what;
  }
  OwnedBuf src = MakeBuf(24, 1, 8, 2), dst = MakeBuf(24, 1, 8, 2);
  EXPECT_EQ(CM_Continue(0, src.get(), dst.get()), kCMErrEvaluate);
  EXPECT_EQ(CM_Continue(-5, src.get(), dst.get()), kCMErrEvaluate);
  EXPECT_EQ(CM_Continue(x, nullptr, dst.get()), kCMErrEvaluate);
  EXPECT_EQ(CM_Continue(x, src.get(), nullptr), kCMErrEvaluate);
  // Disposing clears x, so its value is kept here to try the transform again after its release.
  CMXformRef stale = x;
  EXPECT_EQ(CM_DisposeXform(&x), 0);
  EXPECT_EQ(CM_Continue(stale, src.get(), dst.get()), kCMErrEvaluate);
  const CMXformRef before = stale;
  // A second release is reported as a failure. Unlike a successful one it does not write 0, so a
  // caller must not take the variable alone as proof of the outcome.
  EXPECT_NE(CM_DisposeXform(&stale), 0);
  EXPECT_EQ(stale, before);  // a failed release leaves the variable
}

// A destination that asks for its row bytes gets them from the work's size
// before its rows are addressed.
TEST_F(ColorTest, ContinueResolvesTheDestinationRowRequest) {
  Open();
  FSSpec scanner = Profile("VG35RK.PF"), display = Profile("Display.PF");
  CMXformRef x = CM_GetXform(&scanner, &display, nullptr, nullptr, nullptr, kCMScannerToDisplay);
  constexpr SInt32 w = 5, h = 3;
  OwnedBuf src = MakeBuf(24, 1, w, h);
  colortest::FillNoise(*src, 9, 8);
  // The memory is larger than needed, 192 bytes against the 3 * 32 = 96 that the resolved rows
  // take, and is filled with a marker so that writes outside the pixels can be seen.
  std::vector<UInt8> memory(64 * h, 0xEE);
  IMAGEBUF dst;
  // Width and height are passed as 0 along with the row request, so all three must be filled in
  // from the source during the call.
  SetImageBuf(&dst, 48, kIBFormatcrgb, kRowBytesRequest4, 0, 0, memory.data(), nullptr, nullptr);
  ASSERT_EQ(CM_Continue(x, src.get(), &dst), 0);
  EXPECT_EQ(dst.rowBytes, 32);  // 5 pixels of 6 bytes, rounded up to 4
  EXPECT_EQ(dst.width, w);
  EXPECT_EQ(dst.height, h);
  ExpectNearExact(PathOf("VG35RK.PF"), 8, Pixels(*src, w * 3), PathOf("Display.PF"), 16, Pixels(dst, w * 6));
  EXPECT_EQ(memory[30], 0xEE);  // the row's padding
  // Byte 96 is the first one after the last row; it still holds the marker if the conversion
  // stopped in time.
  EXPECT_EQ(memory[std::size_t(32 * h)], 0xEE);
  CM_DisposeXform(&x);
}

// A band through tone tables and then the transform in one call gives the
// bytes of the two steps done one after the other, and leaves the band as
// it was: tables as wide as the samples over a large band (folded into the
// transform's curves), and every other pairing (applied row by row),
// through our own tables and through LittleCMS, with stray bits above
// 12-bit samples.
TEST_F(ColorTest, ContinueTonedIsTheTableThenTheTransform) {
  Open();
  FSSpec scanner = Profile("VG35RK.PF"), display = Profile("Display.PF"), cmyk = Profile("OutputCMYK.PF");
  CMXformRef shaper = CM_GetXform(&scanner, &display, nullptr, nullptr, nullptr, kCMScannerToDisplay);
  CMXformRef lcms = CM_GetXform(nullptr, nullptr, nullptr, &cmyk, nullptr, kCMWebRGBToCMYKOutput);
  ASSERT_GT(shaper, 0);
  ASSERT_GT(lcms, 0);
  // The band sizes decide the route. 256 * 257 = 65792 pixels just exceed 65536 entries and 70 *
  // 60 = 4200 just exceed 4096, so those two matching pairs count as large; 9 * 3 = 27 pixels do
  // not. The two middle rows pair samples and tables of different width.
  const struct {
    const char* what;
    SInt16 depth;
    SInt32 entries, w, h;
  } cases[] = {
      {"16-bit samples, 65536 entries", 48, 65536, 256, 257},
      {"12-bit samples, 4096 entries", 36, 4096, 70, 60},
      {"12-bit samples, 65536 entries", 36, 65536, 70, 60},
      {"16-bit samples, 4096 entries", 48, 4096, 70, 60},
      {"a small band", 48, 65536, 9, 3},
  };
  for (const auto& c : cases) {
    LUT* tone = NewLut(kLutChannel1 | kLutChannel2 | kLutChannel3, c.entries, 2);
    ASSERT_NE(tone, nullptr);
    // Random entries have no smoothness, so reading a neighbouring entry or interpolating between
    // entries would give clearly different bytes.
    std::mt19937 gen(unsigned(c.entries + c.depth));
    for (Ptr t : {tone->tables[0], tone->tables[1], tone->tables[2]})
      for (SInt32 i = 0; i < c.entries; ++i) {
        const UInt16 v = UInt16(gen());
        std::memcpy(t + 2 * i, &v, 2);
      }
    // Comparing with lcms tells which destination is needed: 32-bit CMYK with 4 bytes for a pixel,
    // or 24-bit RGB with 3.
    for (CMXformRef x : {shaper, lcms}) {
      const bool toCMYK = x == lcms;
      OwnedBuf src = MakeBuf(c.depth, kIBFormatcrgb, c.w, c.h), toned = MakeBuf(c.depth, kIBFormatcrgb, c.w, c.h);
      OwnedBuf want = MakeBuf(toCMYK ? 32 : 24, toCMYK ? kIBFormatCMYK : kIBFormatcrgb, c.w, c.h);
      OwnedBuf got = MakeBuf(toCMYK ? 32 : 24, toCMYK ? kIBFormatCMYK : kIBFormatcrgb, c.w, c.h);
      // The mask is 16 bits even for the 12-bit cases. That is what puts stray bits above their
      // samples, and both routes must treat those bits alike.
      colortest::FillNoise(*src, 5, 16);
      const std::vector<UInt8> before = Pixels(*src, c.w * c.depth / 8);
      // The reference is made first, in two separate steps. IPApplyLut reports success as 1,
      // whereas the CM calls use 0.
      ASSERT_EQ(IPApplyLut(src.get(), toned.get(), nullptr, nullptr, tone), 1);
      ASSERT_EQ(CM_Continue(x, toned.get(), want.get()), 0) << c.what;
      ASSERT_EQ(CM_ContinueToned(x, src.get(), got.get(), tone), 0) << c.what;
      EXPECT_EQ(Pixels(*got, c.w * (toCMYK ? 4 : 3)), Pixels(*want, c.w * (toCMYK ? 4 : 3)))
          << c.what << (toCMYK ? " into CMYK" : "");
      EXPECT_EQ(Pixels(*src, c.w * c.depth / 8), before) << c.what;
    }
    DisposLut(tone);
  }
  // What the tone tables cannot serve.
  LUT* bytes = NewLut(kLutChannel1 | kLutChannel2 | kLutChannel3, 4096, 1);
  LUT* words = NewLut(kLutChannel1 | kLutChannel2 | kLutChannel3, 4096, 2);
  OwnedBuf deep = MakeBuf(36, kIBFormatcrgb, 4, 2), eight = MakeBuf(24, kIBFormatcrgb, 4, 2),
           out = MakeBuf(24, kIBFormatcrgb, 4, 2);
  colortest::FillNoise(*deep, 6, 12);
  EXPECT_EQ(CM_ContinueToned(shaper, eight.get(), out.get(), words), kCMErrFormat);
  EXPECT_EQ(CM_ContinueToned(shaper, deep.get(), out.get(), bytes), kCMErrEvaluate);
  EXPECT_EQ(CM_ContinueToned(shaper, deep.get(), out.get(), nullptr), kCMErrEvaluate);
  DisposLut(bytes);
  DisposLut(words);
  CM_DisposeXform(&shaper);
  CM_DisposeXform(&lcms);
}

// The folded tables are kept between calls by the tone tables' contents: a
// table changed in place after a call is folded anew, and threads calling
// the same transform with tables of their own each get their own tables'
// result.
TEST_F(ColorTest, ContinueTonedFollowsTheToneTablesContents) {
  Open();
  FSSpec scanner = Profile("VG35RK.PF"), display = Profile("Display.PF");
  CMXformRef x = CM_GetXform(&scanner, &display, nullptr, nullptr, nullptr, kCMScannerToDisplay);
  ASSERT_GT(x, 0);
  constexpr SInt32 w = 256, h = 257;  // more pixels than the tables hold: folded
  OwnedBuf src = MakeBuf(48, kIBFormatcrgb, w, h);
  colortest::FillNoise(*src, 7, 16);
  // Entry i of table c is i * (step + c), cut to 16 bits. With step 1, entry 40000 of the second
  // table is 80000 - 65536 = 14464. The slopes differ between the three tables, so swapping two of
  // them would change the result.
  auto ramp = [](UInt16 step) {
    LUT* t = NewLut(kLutChannel1 | kLutChannel2 | kLutChannel3, 65536, 2);
    for (int c = 0; c < 3; ++c)
      for (SInt32 i = 0; i < 65536; ++i) {
        const UInt16 v = UInt16(i * (step + c));
        std::memcpy(t->tables[c] + 2 * i, &v, 2);
      }
    return t;
  };
  // The expected bytes, made by table and transform in turn. The checks are EXPECT because ASSERT
  // returns without a value and so cannot be used in a lambda that returns one.
  auto twoSteps = [&](const LUT* tone) {
    OwnedBuf toned = MakeBuf(48, kIBFormatcrgb, w, h), out = MakeBuf(24, kIBFormatcrgb, w, h);
    EXPECT_EQ(IPApplyLut(src.get(), toned.get(), nullptr, nullptr, tone), 1);
    EXPECT_EQ(CM_Continue(x, toned.get(), out.get()), 0);
    return Pixels(*out, w * 3);
  };
  // Each call has a destination of its own and shares only the source, which it reads, and the
  // transform. That is what lets the threads below run it at the same time.
  auto oneCall = [&](const LUT* tone) {
    OwnedBuf out = MakeBuf(24, kIBFormatcrgb, w, h);
    EXPECT_EQ(CM_ContinueToned(x, src.get(), out.get(), tone), 0);
    return Pixels(*out, w * 3);
  };
  LUT* tone = ramp(1);
  EXPECT_EQ(oneCall(tone), twoSteps(tone));
  // The repeated call can be served from the tables folded by the first one and must give the same
  // bytes.
  EXPECT_EQ(oneCall(tone), twoSteps(tone));
  // One entry of the last table changed in place, one the band uses.
  const UInt16 changed = 0x1234;
  UInt16 first;
  // Byte 4 is the third 16-bit sample of the first pixel, which indexes the third table. Changing
  // the entry it selects is certain to touch a pixel of this band.
  std::memcpy(&first, src->planes[0] + 4, 2);
  // The table keeps its address and size and only its contents change, so a lookup by pointer
  // would wrongly return the earlier folding.
  std::memcpy(tone->tables[2] + 2 * Size(first), &changed, 2);
  EXPECT_EQ(oneCall(tone), twoSteps(tone));
  LUT* other[2] = {ramp(3), ramp(5)};
  // The expected results are computed before the threads start, so that the threads do nothing but
  // the call under test and the comparison.
  const std::vector<UInt8> want[2] = {twoSteps(other[0]), twoSteps(other[1])};
  // Both threads may count a mismatch, hence the atomic; assertions on the totals wait until after
  // the joins.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  // Each thread repeats its call four times to let the two sets of tables alternate. The index is
  // captured by value because the loop variable changes while the threads run.
  for (int t = 0; t < 2; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 4; ++i)
        if (oneCall(other[t]) != want[t]) ++wrong;
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
  for (LUT* t : {tone, other[0], other[1]}) DisposLut(t);
  CM_DisposeXform(&x);
}

// ---- Descriptions ---------------------------------------------------------------

TEST_F(ColorTest, ProfileInfoOfAScannerProfile) {
  Open();
  FSSpec spec = Profile("VG35TK.PF");
  PROFILE_INFO info;
  // The pattern fills the struct beforehand, so a field that the call left unwritten would not
  // pass for a zero or an empty text.
  std::memset(&info, 0x55, sizeof info);
  ASSERT_EQ(CM_GetProfileInfo(&spec, &info), 0);
  EXPECT_STREQ(info.description, "Scanner 35 transparency");
  EXPECT_STREQ(info.manufacturer, "Scanner Suite");
  EXPECT_STREQ(info.model, "Model 35");
  EXPECT_STREQ(info.version, "1.0");
  // Colour spaces are four-character signatures, so the trailing blank belongs to the value.
  EXPECT_STREQ(info.colorSpace, "RGB ");
  EXPECT_STREQ(info.date, "6/15/2004");
  EXPECT_EQ(info.deviceModel, 0x35);
  EXPECT_EQ(info.attributesHigh, 0);
  EXPECT_EQ(info.attributesLow, 1);
  EXPECT_EQ(info.deviceClass, FourCC("scnr"));
  EXPECT_EQ(Name(info.file), "VG35TK.PF");
  EXPECT_EQ(info.file.parID, spec.parID);
}

// Texts longer than their fields are cut and terminated.
TEST_F(ColorTest, LongTagTextsAreCutToTheirFields) {
  Open();
  const profilegen::Texts texts = {std::string(100, 'D'), std::string(80, 'M'), std::string(300, 'X'), "1.2.3.4.5"};
  testsupport::WriteProfile(root_, std::string(testsupport::kProfilesFolder) + "/Long.PF",
                            profilegen::ScannerProfile(7, false, texts));
  FSSpec spec = Profile("Long.PF");
  PROFILE_INFO info;
  // With no zero bytes left in the struct, a text that was cut but not terminated would run on
  // into the next field and fail the comparison.
  std::memset(&info, 0x55, sizeof info);
  ASSERT_EQ(CM_GetProfileInfo(&spec, &info), 0);
  EXPECT_EQ(std::string(info.description), std::string(63, 'D'));
  EXPECT_EQ(std::string(info.manufacturer), std::string(63, 'M'));
  EXPECT_EQ(std::string(info.model), std::string(255, 'X'));
  EXPECT_EQ(std::string(info.version), "1.2.3.4");
  EXPECT_STREQ(info.colorSpace, "RGB ");  // the neighbouring fields are intact
  EXPECT_STREQ(info.date, "6/15/2004");
}

TEST_F(ColorTest, ProfileInfoFailures) {
  Open();
  FSSpec spec = Profile("Display.PF"), missing = Profile("Nope.PF");
  PROFILE_INFO info;
  // Null arguments and a file that cannot be opened have separate codes, so a caller can tell a
  // misuse from a missing profile.
  EXPECT_EQ(CM_GetProfileInfo(nullptr, &info), kCMErrNullArgument);
  EXPECT_EQ(CM_GetProfileInfo(&spec, nullptr), kCMErrNullArgument);
  EXPECT_EQ(CM_GetProfileInfo(&missing, &info), kCMErrProfileFile);
  EXPECT_EQ(ParseProfileInfo(0, &info), kCMErrNullArgument);
}

TEST_F(ColorTest, RecognisingProfiles) {
  Open();
  testsupport::WriteProfile(root_, std::string(testsupport::kProfilesFolder) + "/High.PF",
                            profilegen::ScannerProfile(0x80A0, false));
  // The columns are independent: Display.PF and SRGB.PF count both as display and as RGB output,
  // OutputRGB.PF only as output. VG41RK.PF is refused by the scanner check for 0x35, and a missing
  // file gives 0 like any profile that does not match.
  const struct {
    const char* file;
    SInt32 scanner35Reflective, scanner35Film, rgbOutput, cmykOutput, display;
  } cases[] = {
      {"VG35RK.PF", 1, 0, 0, 0, 0},   {"VG35TK.PF", 0, 1, 0, 0, 0},    {"VG41RK.PF", 0, 0, 0, 0, 0},
      {"Display.PF", 0, 0, 1, 0, 1},  {"SRGB.PF", 0, 0, 1, 0, 1},      {"OutputRGB.PF", 0, 0, 1, 0, 0},
      {"OutputCMYK.PF", 0, 0, 0, 1, 0}, {"PSLABPCS.PF", 0, 0, 0, 0, 0}, {"Nope.PF", 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    FSSpec s = Profile(c.file);
    EXPECT_EQ(CM_IsScannerProfile(&s, 0x35, 0), c.scanner35Reflective) << c.file;
    EXPECT_EQ(CM_IsScannerProfile(&s, 0x35, 1), c.scanner35Film) << c.file;
    EXPECT_EQ(CM_IsRGBOutputProfile(&s), c.rgbOutput) << c.file;
    EXPECT_EQ(CM_IsCMYKOutputProfile(&s), c.cmykOutput) << c.file;
    EXPECT_EQ(CM_IsDisplayProfile(&s), c.display) << c.file;
  }
  // A model code with its top bit set compares as the unsigned word it is.
  FSSpec high = Profile("High.PF");
  // As a signed 16-bit argument 0x80A0 is -32608, while the unsigned word is 32928. Comparing the
  // two after sign extension would never match.
  EXPECT_EQ(CM_IsScannerProfile(&high, SInt16(0x80A0), 0), 1);
}

// ---- Lists -------------------------------------------------------------------

std::vector<std::string> Names(CMSProfilesDesc** list) {
  std::vector<std::string> names;
  // A null list counts as empty, since that is how a search without results is returned.
  if (!list) return names;
  for (SInt16 i = 0; i < (*list)->count; ++i) names.push_back(Name(CMSProfileAt(*list, i)->file));
  return names;
}

TEST_F(ColorTest, ListsByPurpose) {
  Open();
  FSSpec folder = Folder();
  const struct {
    const char* what;
    // Lambdas without captures convert to this plain function pointer, which gives enumerators
    // with different parameters one common form.
    SInt32 (*enumerate)(CMSProfilesDesc***, FSSpec*);
    std::vector<std::string> names;
  } cases[] = {
      {"scanner 0x35 reflective", [](CMSProfilesDesc*** l, FSSpec* f) { return CM_EnumScannerProfile(l, f, 0, 0x35, 0); },
       {"VG35RK.PF"}},
      {"scanner 0x35 film", [](CMSProfilesDesc*** l, FSSpec* f) { return CM_EnumScannerProfile(l, f, 0, 0x35, 1); },
       {"VG35TK.PF"}},
      {"generic film", [](CMSProfilesDesc*** l, FSSpec* f) { return CM_EnumScannerProfile(l, f, 0, 0, 1); },
       {"VGGenTK.PF", "VGNEGRK.PF"}},
      {"display", [](CMSProfilesDesc*** l, FSSpec* f) { return CM_EnumDisplayProfile(l, f); },
       {"Display.PF", "SRGB.PF"}},
      {"RGB output", [](CMSProfilesDesc*** l, FSSpec* f) { return CM_EnumRGBOutputProfile(l, f); },
       {"Display.PF", "OutputRGB.PF", "SRGB.PF"}},
      {"CMYK output", [](CMSProfilesDesc*** l, FSSpec* f) { return CM_EnumCMYKOutputProfile(l, f); },
       {"OutputCMYK.PF"}},
  };
  // The names are compared in order as well as in content, so the listing order is part of what is
  // checked. The handle must be sized exactly for its entries and come back unlocked, and the
  // caller has to dispose of it.
  for (const auto& c : cases) {
    CMSProfilesDesc** list = nullptr;
    EXPECT_EQ(c.enumerate(&list, &folder), SInt32(c.names.size())) << c.what;
    ASSERT_NE(list, nullptr) << c.what;
    EXPECT_EQ(Names(list), c.names) << c.what;
    EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(list)), CMSProfilesDescSize(SInt32(c.names.size())));
    EXPECT_FALSE(HGetState(reinterpret_cast<Handle>(list)) & kHandleLockedMask) << c.what;
    EXPECT_STREQ(CMSProfileAt(*list, 0)->date, "6/15/2004") << c.what;
    DisposeHandle(reinterpret_cast<Handle>(list));
  }
}

TEST_F(ColorTest, ListOfNothingIsNull) {
  Open();
  root_.WriteFile("Empty/.keep", "");
  FSSpec empty = Spec("Empty"), gone = Spec("Gone");
  // A value that is neither null nor a real handle, and is never dereferenced. It separates a list
  // set to null, as for an empty folder, from one left untouched, as for a folder that does not
  // exist.
  auto sentinel = reinterpret_cast<CMSProfilesDesc**>(0x1);
  CMSProfilesDesc** list = sentinel;
  EXPECT_EQ(CM_EnumDisplayProfile(&list, &empty), 0);
  EXPECT_EQ(list, nullptr);
  list = sentinel;
  EXPECT_EQ(CM_EnumDisplayProfile(&list, &gone), 0);  // not a folder: nothing searched, nothing touched
  EXPECT_EQ(list, sentinel);
  EXPECT_EQ(CM_EnumDisplayProfile(&list, nullptr), 0);
  EXPECT_EQ(CM_EnumDisplayProfile(nullptr, &empty), 0);
}

TEST_F(ColorTest, ListsHoldAtMost128) {
  Open();
  const profilegen::Bytes display = profilegen::DisplayProfile();
  // Starting at 1000 gives all names four digits, so alphabetical order is also numerical order.
  for (int i = 0; i < 130; ++i) testsupport::WriteProfile(root_, "Many/D" + std::to_string(1000 + i) + ".PF", display);
  FSSpec many = Spec("Many");
  CMSProfilesDesc** list = nullptr;
  EXPECT_EQ(CM_EnumDisplayProfile(&list, &many), 128);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ((*list)->count, 128);
  // The last slot holds D1127, so the first 128 names were kept and D1128 and D1129 dropped.
  EXPECT_EQ(Name(CMSProfileAt(*list, 127)->file), "D1127.PF");
  DisposeHandle(reinterpret_cast<Handle>(list));
}

// Running out of memory for the list leaves the caller's list as it was.
TEST_F(ColorTest, AFailedListKeepsTheOldOne) {
  Open();
  FSSpec folder = Folder();
  CMSProfilesDesc** list = nullptr;
  ASSERT_EQ(CM_EnumCMYKOutputProfile(&list, &folder), 1);
  CMSProfilesDesc** const old = list;
  // The search is written out by hand because it goes straight to EnumProfile and EnumProfile2.
  // The two criteria ask for RGB profiles of the display class, which matches two installed files.
  SpSearchCriterion_t rgb[2];
  std::memset(rgb, 0, sizeof rgb);
  rgb[0].criterion = SpSearchProfileClass;
  rgb[0].u.value = FourCC("mntr");
  rgb[1].criterion = SpSearchDataColorSpace;
  rgb[1].u.value = FourCC("RGB ");
  const SpSearch_t search{2, rgb, SInt32(sizeof(SpSearchCriterion_t))};
  // Room for the search block, not for a list of two.
  TBSetMemoryLimit(TBBytesInUse() + 1024);
  // Both the replacing and the appending form must fail before they touch the caller's handle.
  EXPECT_EQ(EnumProfile(&list, &search, kCMListDisplay, &folder), kCMErrMemory);
  EXPECT_EQ(list, old);
  EXPECT_EQ(EnumProfile2(1, &list, &search, kCMListDisplay, &folder), kCMErrMemory);
  EXPECT_EQ(list, old);
  TBSetMemoryLimit(0);
  // An unchanged pointer alone would not show that the old list was kept, as its memory could have
  // been released. The handle is therefore tested and its entry read back.
  ASSERT_TRUE(IsHandleValid(reinterpret_cast<Handle>(list)));
  EXPECT_EQ(Names(list), std::vector<std::string>{"OutputCMYK.PF"});
  DisposeHandle(reinterpret_cast<Handle>(list));
}

TEST_F(ColorTest, AppendingToAList) {
  Open();
  FSSpec folder = Folder();
  CMSProfilesDesc** list = nullptr;
  ASSERT_EQ(CM_EnumCMYKOutputProfile(&list, &folder), 1);
  SpSearchCriterion_t mntr;
  std::memset(&mntr, 0, sizeof mntr);
  mntr.criterion = SpSearchProfileClass;
  mntr.u.value = FourCC("mntr");
  const SpSearch_t search{1, &mntr, SInt32(sizeof mntr)};
  // The first argument says how many entries of the current list to keep in front. The return
  // value counts only the profiles found, 2 here, although the list now has 3.
  EXPECT_EQ(EnumProfile2(1, &list, &search, kCMListDisplay, &folder), 2);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"OutputCMYK.PF", "Display.PF", "SRGB.PF"}));
  // A count larger than the list holds copies only what is there.
  EXPECT_EQ(EnumProfile2(50, &list, &search, kCMListDisplay, &folder), 2);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"OutputCMYK.PF", "Display.PF", "SRGB.PF", "Display.PF", "SRGB.PF"}));
  // Nothing found: the list stays.
  SpSearchCriterion_t link = mntr;
  link.u.value = FourCC("link");
  const SpSearch_t none{1, &link, SInt32(sizeof link)};
  // The handle is remembered to show that a search without results returns the very same list,
  // neither reallocated nor shortened.
  CMSProfilesDesc** const before = list;
  EXPECT_EQ(EnumProfile2(5, &list, &none, kCMListDisplay, &folder), 0);
  EXPECT_EQ(list, before);
  // No entries yet: a new list; the handle passed is neither read nor
  // released.
  for (SInt32 count : {0, -3}) {
    // The variable starts out holding the existing list's handle. A count of 0 or less must
    // replace it with a new handle while the old list stays valid with its 5 entries, so both have
    // to be disposed of separately.
    CMSProfilesDesc** fresh = list;
    EXPECT_EQ(EnumProfile2(count, &fresh, &search, kCMListDisplay, &folder), 2) << count;
    EXPECT_EQ(Names(fresh), (std::vector<std::string>{"Display.PF", "SRGB.PF"})) << count;
    ASSERT_TRUE(IsHandleValid(reinterpret_cast<Handle>(list))) << count;
    EXPECT_EQ(Names(list).size(), 5u) << count;
    DisposeHandle(reinterpret_cast<Handle>(fresh));
  }
  DisposeHandle(reinterpret_cast<Handle>(list));
}

// The module is not opened here: the call works from the FSSpec alone.
TEST_F(ColorTest, CurrentDirOfFilesAndFolders) {
  FSSpec file = Profile("SRGB.PF"), folder = Folder();
  // The call writes its result into the parID of the FSSpec it is given, so the expected directory
  // is saved first.
  const SInt32 holder = file.parID;
  EXPECT_EQ(MAC_GetCurrentDir(&file), noErr);
  EXPECT_EQ(file.parID, holder);
  EXPECT_EQ(MAC_GetCurrentDir(&folder), noErr);
  EXPECT_EQ(folder.parID, holder);  // the folder's own ID is where the file lies
  FSSpec gone = Spec("Gone");
  EXPECT_EQ(MAC_GetCurrentDir(&gone), fnfErr);
}

}  // namespace colormanagement_test
