// SPDX-License-Identifier: GPL-3.0-or-later
// The ground-truth reader on small files written straight with libtiff: each
// layout's white, black and a mid grey come out where a viewer shows them,
// and a profile that does not describe the samples is refused.
#include <testsupport/GroundTruth.h>
#include <testsupport/TempRoot.h>

#include <lcms2.h>
#include <tiffio.h>

#include <gtest/gtest.h>

namespace {

using testsupport::LabD50;
using testsupport::TruthImage;

// One row of the layout table: the TIFF tags and raw strip bytes that WriteTiff puts in a file,
// and the Lab colours the reader must then give for its three pixels, left to right.
struct Case {
  const char* name;
  uint16_t photometric, samples, bits, planar;
  std::vector<std::uint8_t> bytes;  // the strip: three pixels, as the file stores them
  LabD50 want[3];
  // Wins over rgbProfile in WriteTiff when both are set, as a file carries one profile.
  bool labProfile = false;          // embeds a Lab profile
  bool rgbProfile = false;          // embeds sRGB
};

// sRGB 119 of 255 (and its 16-bit and palette forms) is L* 50.0.
constexpr double kMidL = 50.0;

// The third pixel carries the conversion. CMYK black 136 is 255 - 119, the same mid grey. ICC Lab
// bytes 128, 148, 98 give L* 128 * 100 / 255 = 50.2, a* 148 - 128 = 20 and b* 98 - 128 = -30. The
// 16-bit CIE Lab words are little-endian here: 0x8000 is L* 50.0, 0x1400 / 256 is 20, and 0xE200,
// signed, / 256 is -30. In the line art, 0x40 is the bits 0, 1, 0, and 0 is white.
const Case kCases[] = {
    {"LineArtMinIsWhite", PHOTOMETRIC_MINISWHITE, 1, 1, PLANARCONFIG_CONTIG, {0x40}, {{100, 0, 0}, {0, 0, 0}, {100, 0, 0}}},
    {"Grey8Untagged", PHOTOMETRIC_MINISBLACK, 1, 8, PLANARCONFIG_CONTIG, {255, 0, 119}, {{100, 0, 0}, {0, 0, 0}, {kMidL, 0, 0}}},
    {"Rgb16Planes", PHOTOMETRIC_RGB, 3, 16, PLANARCONFIG_SEPARATE,
     // red plane, green plane, blue plane; native order as libtiff takes it
     {0xFF, 0xFF, 0, 0, 0x77, 0x77, 0xFF, 0xFF, 0, 0, 0x77, 0x77, 0xFF, 0xFF, 0, 0, 0x77, 0x77},
     {{100, 0, 0}, {0, 0, 0}, {kMidL, 0, 0}}, false, true},
    {"Palette", PHOTOMETRIC_PALETTE, 1, 8, PLANARCONFIG_CONTIG, {0, 1, 2}, {{100, 0, 0}, {0, 0, 0}, {kMidL, 0, 0}}},
    {"CmykUntagged", PHOTOMETRIC_SEPARATED, 4, 8, PLANARCONFIG_CONTIG, {0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 136},
     {{100, 0, 0}, {0, 0, 0}, {kMidL, 0, 0}}},
    {"IccLab8", PHOTOMETRIC_ICCLAB, 3, 8, PLANARCONFIG_CONTIG, {255, 128, 128, 0, 128, 128, 128, 148, 98},
     {{100, 0, 0}, {0, 0, 0}, {50.2, 20, -30}}},
    {"CieLab16WithLabProfile", PHOTOMETRIC_CIELAB, 3, 16, PLANARCONFIG_CONTIG,
     {0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x80, 0x00, 0x14, 0x00, 0xE2},
     {{100, 0, 0}, {0, 0, 0}, {50.0, 20, -30}}, true},
};

// Returns void because the ASSERT macros need it; a failed one leaves only this function, and the
// caller carries on.
void WriteTiff(const std::string& path, const Case& c) {
  TIFF* t = TIFFOpen(path.c_str(), "w");
  ASSERT_NE(t, nullptr);
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, 3);
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, 1);
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, c.photometric);
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, c.samples);
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, c.bits);
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, c.planar);
  TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 1);
  if (c.photometric == PHOTOMETRIC_SEPARATED) TIFFSetField(t, TIFFTAG_INKSET, INKSET_CMYK);
  std::vector<uint16_t> map(3 * 256);
  // Colour map entries are 16 bits wide, so 119 becomes 119 * 257 = 30583. Entry 0 is white, entry
  // 2 the mid grey, and entry 1 stays at the vector's zero, which is black.
  for (int c3 = 0; c3 < 3; ++c3) map[std::size_t(c3) * 256] = 65535, map[std::size_t(c3) * 256 + 2] = 119 * 257;
  if (c.photometric == PHOTOMETRIC_PALETTE) TIFFSetField(t, TIFFTAG_COLORMAP, map.data(), map.data() + 256, map.data() + 512);
  if (c.labProfile || c.rgbProfile) {
    cmsHPROFILE p = c.labProfile ? cmsCreateLab4Profile(nullptr) : cmsCreate_sRGBProfile();
    cmsUInt32Number n = 0;
    // With no buffer, lcms2 only reports the size needed; the second call fills the vector made to
    // that size.
    cmsSaveProfileToMem(p, nullptr, &n);
    std::vector<std::uint8_t> bytes(n);
    cmsSaveProfileToMem(p, bytes.data(), &n);
    cmsCloseProfile(p);
    TIFFSetField(t, TIFFTAG_ICCPROFILE, n, bytes.data());
  }
  // Separate planes take one strip for each sample: the 18 bytes of Rgb16Planes go out as three
  // strips of 6. Interleaved samples are a single strip.
  const std::size_t planes = c.planar == PLANARCONFIG_SEPARATE ? c.samples : 1;
  const std::size_t per = c.bytes.size() / planes;
  for (std::size_t p = 0; p < planes; ++p)
    ASSERT_GT(TIFFWriteEncodedStrip(t, uint32_t(p), const_cast<std::uint8_t*>(c.bytes.data()) + p * per, tmsize_t(per)), 0);
  // Closing writes the directory, so the file can be read only after this.
  TIFFClose(t);
}

class GroundTruthTest : public ::testing::TestWithParam<Case> {
 protected:
  testsupport::TempRoot root_;
};

TEST_P(GroundTruthTest, ReadsAsAViewerShowsIt) {
  const Case& c = GetParam();
  const std::string path = root_.Join("f.tif");
  WriteTiff(path, c);
  TruthImage image;
  ASSERT_TRUE(image.Read(path)) << image.Error();
  ASSERT_EQ(image.Width(), 3);
  for (long x = 0; x < 3; ++x) {
    const LabD50 got = image.At(x, 0);
    EXPECT_LT(testsupport::DeltaE00(got, c.want[x]), 0.6)
        << "pixel " << x << ": " << testsupport::Describe(got) << " wanted " << testsupport::Describe(c.want[x]);
  }
}

// The row's name becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, GroundTruthTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A Lab file that carries an RGB profile is not read as Lab.
TEST(GroundTruth, RefusesAProfileOfAnotherColourSpace) {
  testsupport::TempRoot root;
  // Taken by position: index 5 is IccLab8, which has no profile of its own. Rows put in before it
  // shift the index.
  Case c = kCases[5];
  c.rgbProfile = true;
  WriteTiff(root.Join("f.tif"), c);
  TruthImage image;
  EXPECT_FALSE(image.Read(root.Join("f.tif")));
  EXPECT_NE(image.Error().find("describes 'RGB ' samples, the file holds 'Lab '"), std::string::npos) << image.Error();
}

// The lightness differences are 1 and 4, so the mean is 5 / 2 = 2.5 and the worst pair is b.
TEST(GroundTruth, SummaryNamesTheWorstPair) {
  const std::vector<testsupport::Pair> pairs = {{"a", {50, 0, 0}, {51, 0, 0}}, {"b", {50, 0, 0}, {54, 0, 0}}};
  const testsupport::Summary s = testsupport::Summarise(pairs, testsupport::LightnessDifference, "L*");
  EXPECT_DOUBLE_EQ(s.mean, 2.5);
  EXPECT_DOUBLE_EQ(s.max, 4);
  EXPECT_EQ(s.text, "L* mean 2.50, max 4.00 over 2; worst b: Lab(50.00, 0.00, 0.00) read as Lab(54.00, 0.00, 0.00)");
}

}  // namespace
