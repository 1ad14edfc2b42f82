// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/AutoSharpen.h>

#include "ColourRoot.h"

#include <testsupport/ResourceFiles.h>

#include <toolbox/Memory.h>

#include <cstring>

namespace {

using testsupport::FromPStr;

// Drives the automatic sharpening calls on one zeroed job record and reads the record's raw fields
// back. A level given with a model and material ends up as a stored setting name, a level and a
// filter-settings block that carries the name of a setting file. The tests plant setting files, a
// plug-in and a default-level file under a test root partway through, so the same call is seen
// first falling back and then finding the specific file. The record refers to its block by handle
// ID, so the fixture disposes of what a test leaves behind.
class AutoSharpenTest : public colourtest::ColourTest {
 protected:
  void TearDown() override {
    if (Handle h = job_.blockHandle(kBlockFilterSettings)) DisposeHandle(h);
  }
  void WriteSetting(const std::string& name) { root_.WriteFile(Settings() + name, "setting"); }
  static std::string Settings() { return "Local/Library/Application Support/Korvessa/Settings/"; }
  std::string Name() const { return FromPStr(job_.at(uisb::kNameFilter)); }
  std::string SettingFile() const {
    Handle h = job_.blockHandle(kBlockFilterSettings);
    // The block must hold a zero-terminated name at this offset, as the string is built up to the
    // first zero byte.
    return h ? std::string(*h + kSharpenFile) : "";
  }
  UISB job_{};
};

TEST_F(AutoSharpenTest, LevelsNameTheirSettingAndFillTheBlock) {
  struct Case {
    SInt16 level, stored;
    const char* name;
  } const cases[] = {{5, 4, "Sharpen High"}, {4, 4, "Sharpen High"}, {3, 3, "Sharpen Medium"},
                     {2, 2, "Sharpen Low"},  {1, 1, ""}};
  // The job is reused from case to case, so each pass also replaces the previous block. Level 1
  // comes after 2 because its empty name then proves that "Sharpen Low" was wiped.
  for (const Case& c : cases) {
    ASSERT_EQ(UF_SetASESettings2Job(&job_, 0x41, 0, c.level), 1);
    EXPECT_EQ(Name(), c.name) << c.level;
    EXPECT_EQ(UF_GetASEAutoLevelFlag(&job_), c.stored) << c.level;
    Handle block = job_.blockHandle(kBlockFilterSettings);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(job_.blockSize(kBlockFilterSettings), 76);
    EXPECT_EQ(be::GetS16(*block), 552);
  }
  ASSERT_EQ(UF_SetASESettings2Job(&job_, 0x41, 0, 0), 1);
  EXPECT_EQ(job_.blockHandle(kBlockFilterSettings), nullptr) << "level 0 removes the block";
  EXPECT_EQ(job_.blockSize(kBlockFilterSettings), 0);
  EXPECT_EQ(UF_GetASEAutoLevelFlag(&job_), 0);
  EXPECT_EQ(UF_SetASESettings2Job(nullptr, 0x41, 0, 3), 1);
}

TEST_F(AutoSharpenTest, TheModelsSettingFileElseTheGenericOne) {
  char name[24];
  ASSERT_EQ(UF_GetASESettingFilename(name, 0x41, 0), 1);
  // The model is written as four hex digits, 0x41 giving 0041, and the last letter follows the
  // material: r for 0, p for 1, n for 2.
  EXPECT_STREQ(name, "FTM0041r");
  UF_GetASESettingFilename(name, 0x41, 1);
  EXPECT_STREQ(name, "FTM0041p");
  UF_GetASEGenericSettingFilename(name, 2);
  EXPECT_STREQ(name, "FTMGenn");
  EXPECT_EQ(UF_GetASESettingFilename(nullptr, 0x41, 0), 0);

  UF_SetASESettings2Job(&job_, 0x41, 0, 3);
  EXPECT_EQ(SettingFile(), "FTMGenr");
  WriteSetting("FTM0041r");
  EXPECT_EQ(UF_IsASESettingFileAvailable(name, 0x41, 0), 1);
  UF_SetASESettings2Job(&job_, 0x41, 0, 3);
  EXPECT_EQ(SettingFile(), "FTM0041r");

  // The file name follows the preferences' model and material.
  UIPB prefs{};
  prefs.setS16(uipb::kModelCode, 0x41);
  prefs.setS16(uipb::kMaterial, 1);
  ASSERT_EQ(UF_SetASESettingFile2Job(&job_, &prefs), 1);
  EXPECT_EQ(SettingFile(), "FTMGenp");
  // With the level at 0, going back to material 0 would otherwise pick FTM0041r, which exists by
  // now; the old name staying shows that nothing was rewritten.
  UF_ClearASEAutoLevelFlag(&job_);
  prefs.setS16(uipb::kMaterial, 0);
  UF_SetASESettingFile2Job(&job_, &prefs);
  EXPECT_EQ(SettingFile(), "FTMGenp") << "level 0 keeps the name";
  EXPECT_EQ(UF_SetASEAutoLevelFlag(&job_, 0x102), 1);
  EXPECT_EQ(UF_GetASEAutoLevelFlag(&job_), 2) << "the low byte";
}

TEST_F(AutoSharpenTest, TheFilterPluginIsNamedWhenPresent) {
  UF_SetASESettings2Job(&job_, 0x41, 0, 2);
  EXPECT_EQ(job_.u8(uisb::kFilterName), 0) << "no plug-in folder";
  jobstest::MakeFolder(jobstest::MakerFolder(root_) + "/Support Bundles/Filters");
  root_.WriteFile("Local/Library/Application Support/Korvessa/Support Bundles/Filters/UnsharpMask.imagefilter", "");
  // The plug-in is looked up when settings are applied, so the call is repeated after the file
  // appears.
  UF_SetASESettings2Job(&job_, 0x41, 0, 2);
  EXPECT_EQ(colourtest::PathOf(job_.fsspec(uisb::kFilterSpec)),
            jobstest::MakerFolder(root_) + "/Support Bundles/Filters/UnsharpMask.imagefilter");
  UF_SetASESettings2Job(&job_, 0x41, 0, 0);
  const FSSpec cleared = job_.fsspec(uisb::kFilterSpec);
  EXPECT_EQ(cleared.name[0], 0);
  EXPECT_EQ(cleared.parID, 0);
}

std::string Word(SInt16 v) { return std::string{char(UInt16(v) >> 8), char(v & 0xFF)}; }

TEST_F(AutoSharpenTest, DefaultLevelsComeFromTheDefaultFile) {
  EXPECT_EQ(UF_GetASEDefaultAutoLevel(0x41, 0), 3) << "no file";
  const std::string path = colourtest::SettingsFolder(root_) + "/FTMASEDefr";
  // The resource ID is the model code, and ID 0 serves models without their own entry, such as
  // 0x35.
  ASSERT_EQ(testsupport::WriteResourceFile(path, {{FourCC("AsEd"), 0x41, "", Word(4)}, {FourCC("AsEd"), 0, "", Word(2)}}),
            noErr);
  EXPECT_EQ(UF_GetASEDefaultAutoLevel(0x41, 0), 4);
  EXPECT_EQ(UF_GetASEDefaultAutoLevel(0x35, 0), 2) << "the generic resource";
  EXPECT_EQ(UF_GetASEDefaultAutoLevel(0x41, 1), 3) << "no file for positive film";
}

}  // namespace
