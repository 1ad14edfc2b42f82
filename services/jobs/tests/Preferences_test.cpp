// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/Contexts.h>

#include "JobFilesFixture.h"

#include <testsupport/FakeScanner.h>
#include <testsupport/ProfileFiles.h>

#include <toolbox/Endian.h>

#include <filesystem>

namespace {

using testsupport::FromPStr;

// Exercises saving and loading the preference block at its general, model and context levels.
// Tests save a block through the services, often alter the stored bytes or file type, then load it
// again to see which values survive. A loaded block is a mix: most fields come from the file, some
// are put back in range, and run-time words stay as the caller had them. State also passes between
// loads, since a missing general file affects the next load of the other levels.
class PreferencesTest : public jobstest::JobFilesTest {
 protected:
  std::string PrefPath(const std::string& name) {
    return jobstest::PreferencesFolder(root_) + "/Korvessa Preferences/" + name;
  }
  // A preference file of 1808 bytes written through the services.
  void Save(SInt16 level, SInt16 model) {
    // Ruler unit 3 serves as the marker: the default is 0, so a later read of 3 shows that the
    // values came from the file.
    UIPB p{};
    GetDefaultUIPB(&p);
    p.setS16(uipb::kRulerUnit, 3);
    ASSERT_EQ(CXMSavePreference(level, model, &p), noErr);
  }
  // The error goes out through a pointer because the block is the return value, and gtest's ASSERT
  // macros cannot be used in a function that returns one.
  UIPB Loaded(SInt16 level, SInt16 model, OSErr* result) {
    UIPB p{};
    *result = CXMLoadPreference(level, model, &p);
    return p;
  }
};

TEST_F(PreferencesTest, FileNamesCarryTheModelCode) {
  Str255 name{};
  FSSpec spec{};
  // The name is filled in even though the file is missing. The model is written in hex with at
  // least two digits, so 0x1A3 gives 1A3 and 0x0C gives 0C.
  EXPECT_EQ(getPrefFileInfo(kPrefModel, 0x1A3, &spec, nullptr, name), fnfErr);
  EXPECT_EQ(FromPStr(name), "Scanner Preferences 1A3");
  getPrefFileInfo(kPrefModel, 0x0C, nullptr, nullptr, name);
  EXPECT_EQ(FromPStr(name), "Scanner Preferences 0C");
  // The general level ignores the model in its name: 0x12 still gives 00.
  getPrefFileInfo(kPrefGeneral, 0x12, nullptr, nullptr, name);
  EXPECT_EQ(FromPStr(name), "Scanner Preferences 00");
  EXPECT_EQ(getPrefFileInfo(4, 1, &spec, nullptr, name), paramErr);
}

// A context's preference file needs a current context, which a program has
// only once one was set: the call runs in a fresh copy of this program.
TEST_F(PreferencesTest, ContextLevelNeedsACurrentContext) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child exits with 0 only if the call returned kNoContextErr and also emptied the name.
  EXPECT_EXIT(
      {
        Str255 name{};
        FSSpec spec{};
        const bool refused = getPrefFileInfo(kPrefContext, 1, &spec, nullptr, name) == kNoContextErr && name[0] == 0;
        std::_Exit(refused ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(PreferencesTest, GeneralLevelKeepsTheModelInside) {
  UIPB p{};
  GetDefaultUIPB(&p);
  p.set32(uipb::kGroupManager, 0xCAFE);
  ASSERT_EQ(CXMSavePreference(kPrefGeneral, 0x12, &p), noErr);
  // ReadFile takes a path relative to the test root, so the root and the slash after it are cut
  // off.
  const std::string bytes = root_.ReadFile(PrefPath("Scanner Preferences 00").substr(root_.path().size() + 1));
  ASSERT_EQ(bytes.size(), 1808u);
  // The file name says 00, so the model has to be found in the block itself, at byte 8 in
  // big-endian order.
  EXPECT_EQ(be::GetS16(bytes.data() + 8), 0x12);
  EXPECT_EQ(be::Get32(bytes.data() + uipb::kGroupManager), 0u) << "stored as 0";
  EXPECT_EQ(p.u32(uipb::kGroupManager), 0xCAFEu) << "the caller's block keeps it";
  FInfo info{};
  const FSSpec file = jobstest::SpecOf(PrefPath("Scanner Preferences 00"));
  ASSERT_EQ(FSpGetFInfo(&file, &info), noErr);
  EXPECT_EQ(info.fdType, FourCC("pref"));
  EXPECT_EQ(info.fdCreator, FourCC("zrQ5"));
}

// Loading into the shared block never loses what lives only in this run.
TEST_F(PreferencesTest, LoadingKeepsTheRunTimeWords) {
  Save(kPrefModel, 0x30);
  UIPB p{};
  p.set32(uipb::kGroupManager, 0xBEEF);
  ASSERT_EQ(CXMLoadPreference(kPrefModel, 0x30, &p), noErr);
  EXPECT_EQ(p.s16(uipb::kRulerUnit), 3);
  // The file holds 0 for this word, so 0xBEEF can only be the value the caller had before loading.
  EXPECT_EQ(p.u32(uipb::kGroupManager), 0xBEEFu);
  // A refused file leaves the defaults, still with the run-time words.
  const FSSpec file = jobstest::SpecOf(PrefPath("Scanner Preferences 30"));
  std::string bytes = root_.ReadFile(PrefPath("Scanner Preferences 30").substr(root_.path().size() + 1));
  be::Put16(bytes.data(), 1807);
  root_.WriteFile(PrefPath("Scanner Preferences 30").substr(root_.path().size() + 1), bytes);
  // Neither the stored 3 nor the default 0, so the check for 0 proves that the refused read reset
  // the field.
  p.setS16(uipb::kRulerUnit, 9);
  EXPECT_EQ(readPreferenceFile(&file, &p), fnfErr);
  EXPECT_EQ(p.s16(uipb::kRulerUnit), 0) << "defaults";
  EXPECT_EQ(p.u32(uipb::kGroupManager), 0xBEEFu);
}

// A destination profile the file names through a folder that is gone (the
// profiles folder of a removed install) is found again by its name in the
// running install's profiles folder; one found nowhere stays as stored.
TEST_F(PreferencesTest, DestinationProfilesAreFoundAgainByName) {
  root_.WriteFile(std::string(testsupport::kProfilesFolder) + "/OutputRGB.PF", "profile");
  root_.WriteFile("Removed Install/Profiles/OutputRGB.PF", "profile");
  // Both specs are made while their folder exists and the folder is removed afterwards, so the
  // saved block refers to a parent that is gone.
  FSSpec elsewhere = jobstest::SpecOf(root_.Join("Removed Install/Profiles/OutputRGB.PF"));
  FSSpec nowhere = jobstest::SpecOf(root_.Join("Removed Install/Profiles/Gone.PF"));
  std::filesystem::remove_all(root_.Join("Removed Install"));
  UIPB p{};
  GetDefaultUIPB(&p);
  p.setFSSpec(uipb::kRGBProfile, elsewhere);
  p.setFSSpec(uipb::kCMYKProfile, nowhere);
  ASSERT_EQ(CXMSavePreference(kPrefModel, 0x30, &p), noErr);
  OSErr result = 0;
  const UIPB loaded = Loaded(kPrefModel, 0x30, &result);
  ASSERT_EQ(noErr, result);
  FSSpec rgb = loaded.fsspec(uipb::kRGBProfile);
  std::string path;
  ASSERT_EQ(noErr, FSSpecToPath(&rgb, &path));
  // canonical resolves symbolic links in the test root, so the expected path is compared in its
  // resolved form.
  EXPECT_EQ(std::filesystem::canonical(root_.Join(testsupport::kProfilesFolder)).string() + "/OutputRGB.PF", path);
  const FSSpec cmyk = loaded.fsspec(uipb::kCMYKProfile);
  EXPECT_EQ(nowhere.parID, cmyk.parID);
  EXPECT_EQ("Gone.PF", FromPStr(cmyk.name));
}

// Numbers that choose a record, a menu item or a panel are kept in range;
// the rest of a damaged file is taken as it is.
TEST_F(PreferencesTest, FieldsOutOfRangeTakeTheirDefaults) {
  UIPB defaults{};
  GetDefaultUIPB(&defaults);
  // For each field, one accepted value is paired with refused ones on both sides. Material 2, for
  // example, is kept, while 3 and -1 fall back to the default.
  const struct {
    std::size_t at;
    SInt16 stored;
    bool kept;
  } cases[] = {{uipb::kMaterial, 2, true},  {uipb::kMaterial, 3, false},   {uipb::kMaterial, -1, false},
               {uipb::kDropperSize, 5, true}, {uipb::kDropperSize, 0, false}, {uipb::kDropperSize, 9, false},
               {uipb::kRulerUnit, -1, true},  {uipb::kRulerUnit, 5, false},   {uipb::kRulerUnit, -2, false},
               {uipb::kWBPanel, 3, true},     {uipb::kWBPanel, 0, false},     {uipb::kWBPanel, 4, false}};
  for (const auto& c : cases) {
    UIPB p{};
    GetDefaultUIPB(&p);
    p.setS16(c.at, c.stored);
    // An unrelated field that must come through unchanged, showing that one bad value does not
    // reset the whole block.
    p.setS16(uipb::kScanQuality, 77);
    ASSERT_EQ(CXMSavePreference(kPrefModel, 0x30, &p), noErr);
    OSErr result = 0;
    const UIPB loaded = Loaded(kPrefModel, 0x30, &result);
    EXPECT_EQ(noErr, result);
    EXPECT_EQ(c.kept ? c.stored : defaults.s16(c.at), loaded.s16(c.at)) << c.at << " " << c.stored;
    EXPECT_EQ(77, loaded.s16(uipb::kScanQuality));
  }
}

TEST_F(PreferencesTest, WrongSizeVersionTypeOrLengthIsRefused) {
  Save(kPrefModel, 0x30);
  const std::string relative = PrefPath("Scanner Preferences 30").substr(root_.path().size() + 1);
  const std::string good = root_.ReadFile(relative);
  const FSSpec file = jobstest::SpecOf(PrefPath("Scanner Preferences 30"));
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string v6 = good;
  be::Put32(v6.data() + 4, 6);
  // Alters just the size field and leaves the file 1808 bytes long. The short case is the reverse:
  // its size field still says 1808, but only 1000 bytes are there.
  std::string s1807 = good;
  be::Put16(s1807.data(), 1807);
  const Case cases[] = {{"version 6", v6}, {"size 1807", s1807}, {"short", good.substr(0, 1000)}, {"empty", ""}};
  for (const Case& c : cases) {
    root_.WriteFile(relative, c.bytes);
    UIPB p{};
    EXPECT_EQ(readPreferenceFile(&file, &p), fnfErr) << c.what;
    EXPECT_EQ(p.s16(uipb::kSize), 1808) << c.what << ": the defaults";
    EXPECT_EQ(p.s16(uipb::kRulerUnit), 0) << c.what;
  }
  // The good bytes go back first, so the file type is the one thing left to refuse. Unlike the
  // cases above, this refusal does not write defaults into the block.
  root_.WriteFile(relative, good);
  FInfo info{};
  FSpGetFInfo(&file, &info);
  info.fdType = FourCC("TEXT");
  FSpSetFInfo(&file, &info);
  UIPB untouched{};
  untouched.setS16(uipb::kRulerUnit, 7);
  EXPECT_EQ(readPreferenceFile(&file, &untouched), fnfErr);
  EXPECT_EQ(untouched.s16(uipb::kRulerUnit), 7) << "refused without being opened";
}

TEST_F(PreferencesTest, AMissingGeneralFileMakesTheNextLevelsDefaultOnce) {
  testsupport::FakeScanner scanner;
  FSSpec context = jobstest::SpecOf(root_.Join("Ctx"));
  // Must come before the context-level save, which needs a current context.
  ASSERT_EQ(CXMSetCurrentContext(&context), noErr);
  Save(kPrefModel, 0x30);
  Save(kPrefContext, 0x30);
  OSErr result = 0;
  // No general file was saved, so this load returns 1 and arms one default load for the model
  // level and one for the context level. The model file holds 3, yet its first load gives 0 and
  // its second gives 3.
  Loaded(kPrefGeneral, 0x30, &result);
  EXPECT_EQ(result, 1);
  UIPB p = Loaded(kPrefModel, 0x30, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(p.s16(uipb::kRulerUnit), 0);
  // The context level still gets its own default load after the model level has used up its one,
  // so the two are tracked separately.
  Loaded(kPrefContext, 0x30, &result);
  EXPECT_EQ(result, 1);
  p = Loaded(kPrefModel, 0x30, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(p.s16(uipb::kRulerUnit), 3);
  Loaded(kPrefContext, 0x30, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(CXMLoadPreference(kPrefModel, 0x30, nullptr), kLoadPrefNullErr);
  EXPECT_EQ(CXMSavePreference(kPrefModel, 0x30, nullptr), kSavePrefNullErr);
}

}  // namespace
