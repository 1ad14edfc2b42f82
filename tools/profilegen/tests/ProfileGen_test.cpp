// SPDX-License-Identifier: GPL-3.0-or-later
#include <profilegen/ProfileGen.h>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <string>

// Every profile the package installs names the licence debian/copyright
// gives all of the suite's files.
TEST(InstalledProfiles, CarryTheSuitesCopyright) {
  for (const profilegen::NamedProfile& p : profilegen::InstalledProfiles()) {
    cmsHPROFILE h = cmsOpenProfileFromMem(p.bytes.data(), cmsUInt32Number(p.bytes.size()));
    ASSERT_NE(h, nullptr) << p.name;
    const auto* notice = static_cast<const cmsMLU*>(cmsReadTag(h, cmsSigCopyrightTag));
    char text[128] = {};
    if (notice) cmsMLUgetASCII(notice, cmsNoLanguage, cmsNoCountry, text, sizeof text);
    EXPECT_EQ(std::string(text), "Copyright 2026 Scanner suite developers. License: GPL-3.0-or-later") << p.name;
    cmsCloseProfile(h);
  }
}
