// SPDX-License-Identifier: GPL-3.0-or-later
// The grey profile of a scanner profile: LittleCMS reads it as grey over
// XYZ with the scanner profile's green curve and the suite's copyright; a
// profile without a green curve, or one whose curve reaches past its end,
// gives none.
#include "GreyProfile.h"

#include <profilegen/ProfileGen.h>

#include <toolbox/Endian.h>

#include <lcms2.h>

#include <gtest/gtest.h>

namespace {

TEST(GreyProfile, IsGreyOnTheScannersGreenCurve) {
  const profilegen::Bytes scanner = profilegen::ScannerProfile(0x35, false);
  const std::vector<UInt8> grey = GreyProfileFor(scanner.data(), scanner.size());
  ASSERT_FALSE(grey.empty());
  EXPECT_EQ(grey.size(), be::Get32(grey.data()));
  cmsHPROFILE g = cmsOpenProfileFromMem(grey.data(), cmsUInt32Number(grey.size()));
  cmsHPROFILE s = cmsOpenProfileFromMem(scanner.data(), cmsUInt32Number(scanner.size()));
  ASSERT_NE(g, nullptr);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(cmsSigGrayData, cmsGetColorSpace(g));
  EXPECT_EQ(cmsSigInputClass, cmsGetDeviceClass(g));
  auto* greyCurve = static_cast<cmsToneCurve*>(cmsReadTag(g, cmsSigGrayTRCTag));
  auto* greenCurve = static_cast<cmsToneCurve*>(cmsReadTag(s, cmsSigGreenTRCTag));
  ASSERT_NE(greyCurve, nullptr);
  ASSERT_NE(greenCurve, nullptr);
  for (float v : {0.1f, 0.5f, 0.9f}) EXPECT_FLOAT_EQ(cmsEvalToneCurveFloat(greenCurve, v), cmsEvalToneCurveFloat(greyCurve, v));
  cmsCloseProfile(g);
  cmsCloseProfile(s);
}

// It goes into people's scans under the licence of the profiles the suite
// ships.
TEST(GreyProfile, SaysWhatTheShippedProfilesSayOfItsCopyright) {
  const profilegen::Bytes scanner = profilegen::ScannerProfile(0x35, false);
  const std::vector<UInt8> grey = GreyProfileFor(scanner.data(), scanner.size());
  cmsHPROFILE g = cmsOpenProfileFromMem(grey.data(), cmsUInt32Number(grey.size()));
  ASSERT_NE(g, nullptr);
  const auto* notice = static_cast<const cmsMLU*>(cmsReadTag(g, cmsSigCopyrightTag));
  char text[128] = {};
  if (notice) cmsMLUgetASCII(notice, cmsNoLanguage, cmsNoCountry, text, sizeof text);
  EXPECT_STREQ(text, profilegen::kCopyright);
  cmsCloseProfile(g);
}

TEST(GreyProfile, NoneWithoutAWholeGreenCurve) {
  const profilegen::Bytes lab = profilegen::LabProfile();
  EXPECT_TRUE(GreyProfileFor(lab.data(), lab.size()).empty()) << "no green curve";
  profilegen::Bytes scanner = profilegen::ScannerProfile(0x35, false);
  // The green curve's tag entry pointed past the profile's end.
  const UInt32 count = be::Get32(scanner.data() + 128);
  for (UInt32 i = 0; i < count; ++i) {
    UInt8* entry = scanner.data() + 132 + 12 * i;
    if (be::Get32(entry) == FourCC("gTRC")) be::Put32(entry + 4, UInt32(scanner.size() - 4));
  }
  EXPECT_TRUE(GreyProfileFor(scanner.data(), scanner.size()).empty()) << "a curve past the end";
  EXPECT_TRUE(GreyProfileFor(scanner.data(), 100).empty()) << "shorter than a header";
}

}  // namespace
