// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/Contexts.h>

#include "JobFilesFixture.h"

#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/UIStrings.h>
#include <servicore/WindowLayers.h>

#include <testsupport/FakeScanner.h>

#include <toolbox/UITestDriver.h>

#include <filesystem>
#include <vector>

namespace {

using testsupport::FromPStr;
using testsupport::PStr;

// Drives the calls that set, name, validate, load, copy and delete contexts, the folders in which
// the suite keeps job files and preferences. A test builds folders under root_, giving files a
// type and creator through SuiteFile where the code goes by them, and hands their FSSpecs to the
// calls. It then checks the disk, the FSSpec as the call rewrote it, or the alerts recorded by the
// UI test driver. The fake scanner supplies the current model, 0x30, and closing it shows which
// calls cannot do without one.
class ContextsTest : public jobstest::JobFilesTest {
 protected:
  // A file of the suite with the type, as the job services make them.
  void SuiteFile(const std::string& relative, OSType type, const std::string& bytes = "x") {
    // The file has to be on disk before its Finder info can be read. The info is read first and
    // then changed, so that only the type and creator differ afterwards.
    root_.WriteFile(relative, bytes);
    const FSSpec spec = jobstest::SpecOf(root_.Join(relative));
    FInfo info{};
    FSpGetFInfo(&spec, &info);
    info.fdType = type;
    info.fdCreator = kSuiteCreator;
    FSpSetFInfo(&spec, &info);
  }
  bool Has(const std::string& relative) { return std::filesystem::exists(root_.Join(relative)); }
  void SaveModelPrefs(SInt16 model) {
    UIPB p{};
    GetDefaultUIPB(&p);
    // A failed ASSERT in a helper leaves only the helper; the test that called it goes on with the
    // failure recorded.
    ASSERT_EQ(CXMSavePreference(kPrefModel, model, &p), noErr);
  }
  testsupport::FakeScanner scanner_;  // model 0x30
};

TEST_F(ContextsTest, SettingAContextMakesItTheWorkingFolder) {
  // No folder of this name has been made yet, so the directory found after the call is one the
  // call made.
  FSSpec context = jobstest::SpecOf(root_.Join("Mine"));
  ASSERT_EQ(CXMSetCurrentContext(&context), noErr);
  EXPECT_TRUE(std::filesystem::is_directory(root_.Join("Mine")));
  FSSpec current{}, working{};
  ASSERT_EQ(CXMGetCurrentContext(&current), noErr);
  EXPECT_EQ(FromPStr(current.name), "Mine");
  SJFGetWDir(&working);
  EXPECT_EQ(FromPStr(working.name), "Mine");
  EXPECT_EQ(CXMSetCurrentContext(nullptr), kNoContextErr);
}

TEST_F(ContextsTest, ANameTakenByAFileFallsBackToTheDefaultContext) {
  root_.WriteFile("Taken", "a file");
  FSSpec context = jobstest::SpecOf(root_.Join("Taken"));
  ASSERT_EQ(CXMSetCurrentContext(&context), noErr);
  // The call reports success and rewrites the caller's FSSpec in place. A caller must read the
  // name back instead of taking for granted that its own choice is in use.
  EXPECT_EQ(FromPStr(context.name), "Fake Scanner");
  EXPECT_TRUE(std::filesystem::is_directory(jobstest::UserWorkFolder(root_) + "/Fake Scanner"));
  FSSpec bad = context;
  // A Pascal string: the length byte 3 and three characters, four bytes in all. What is left of
  // the longer old name lies beyond the length and does not count. The colon separates folders in
  // a Mac path.
  std::memcpy(bad.name, "\003a:b", 4);
  ASSERT_EQ(CXMSetCurrentContext(&bad), noErr);
  EXPECT_EQ(FromPStr(bad.name), "Fake Scanner") << "a name that is a path is not taken";
}

// The settings in use are named as a person named them; the scanner's
// default context, named after the scanner by the suite, as the settings
// of the scanner (user-interface string 102), not as the scanner.
TEST_F(ContextsTest, TheSettingsInUseAreNamedAsTheirOwn) {
  Str255 name{};
  // This has to come before the loop, while the test has not yet set a context.
  EXPECT_EQ(CXMGetCurrentContextName(nullptr), kNoContextErr);
  const std::string standard = FromPStr(GetUIString(kUIStrDefaultContext, 0, nullptr, nullptr));
  // An empty string here would let a blank name pass as the right answer in the second case.
  ASSERT_FALSE(standard.empty());
  const struct {
    const char* folder;  // empty: the default context
    std::string shown;
  } cases[] = {{"Mine", "Mine"}, {"", standard}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    // An FSSpec of zeros, with no parent and no name, asks for the default context.
    FSSpec context = *c.folder ? jobstest::SpecOf(root_.Join(c.folder)) : FSSpec{};
    ASSERT_EQ(CXMSetCurrentContext(&context), noErr);
    ASSERT_EQ(CXMGetCurrentContextName(name), noErr);
    EXPECT_EQ(FromPStr(name), c.shown);
  }
}

// Settings whose folder cannot be found, because it is gone or because the
// folder ID naming it is no longer known (a lost catalogue), give way to the
// default, said once; nothing is made where they were. The default asked
// for by its own name is no news.
TEST_F(ContextsTest, SettingsThatCannotBeFoundGiveWayToTheDefaultSaidOnce) {
  ASSERT_EQ(InitKVSAWindows(), 1);
  TBUITestSession session;
  SetErrorMessageDlgFeature(0);
  // The folders must exist while their FSSpecs are taken, so that each spec holds the ID of a real
  // parent folder. They are lost only afterwards.
  jobstest::MakeFolder(root_.Join("Gone/Studio"));
  jobstest::MakeFolder(root_.Join("Kept/Archive"));
  jobstest::MakeFolder(jobstest::UserWorkFolder(root_) + "/Fake Scanner");
  const FSSpec inGone = jobstest::SpecOf(root_.Join("Gone/Studio"));
  const FSSpec inKept = jobstest::SpecOf(root_.Join("Kept/Archive"));
  const FSSpec standard = jobstest::SpecOf(jobstest::UserWorkFolder(root_) + "/Fake Scanner");
  // Two different losses are set up. Gone is deleted from the disk, while Kept stays there and
  // only the record of directory IDs goes, so the parent ID held in inKept no longer leads to it.
  std::filesystem::remove_all(root_.Join("Gone"));
  std::filesystem::remove(root_.Join("Library/State/directory-ids"));
  TBResetDirectoryCatalog();
  const std::string shown = FromPStr(GetUIString(kUIStrDefaultContext, 0, nullptr, nullptr));
  const struct {
    const char* why;
    FSSpec stored;
    std::string told;  // empty: nothing said
  } cases[] = {
      {"folder gone", inGone, "The settings \"Studio\" are missing; \"" + shown + "\" are used instead."},
      {"the same again", inGone, ""},
      {"ID no longer known", inKept, "The settings \"Archive\" are missing; \"" + shown + "\" are used instead."},
      {"the default by its own name", standard, ""},
  };
  // The order of the cases matters: the second repeats the FSSpec of the first and expects
  // silence, because the loss has already been told.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TBUITestClearEffects();
    // The call overwrites the FSSpec it is given, so each case works on a copy and the table stays
    // as written.
    FSSpec context = c.stored;
    ASSERT_EQ(CXMSetCurrentContext(&context), noErr);
    EXPECT_EQ(jobstest::PathOf(context), jobstest::UserWorkFolder(root_) + "/Fake Scanner");
    std::vector<std::string> alerts;
    // Other kinds of effect may be recorded too; only alerts count as something said to the
    // person.
    for (const TBEffect& effect : TBUITestEffects())
      if (effect.kind == kTBEffectAlert) alerts.push_back(effect.text);
    if (c.told.empty()) {
      EXPECT_TRUE(alerts.empty());
    } else {
      // Comparing whole lists proves that there was exactly one alert, with the general line first
      // and the names of both settings after it.
      EXPECT_EQ(alerts, std::vector<std::string>{"The settings in use could not be found.\n" + c.told});
    }
  }
  EXPECT_FALSE(Has("Gone"));
  // Archive is still on disk though its ID was lost, so it must be as empty as it was made: the
  // default was not written into it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_.Join("Kept/Archive")), {}), 0);
  TermKVSAWindows();
}

// With a file in the way of the default name, the context becomes "Fake Scanner-1". With files at
// both names the call fails; it does not go on to a third name.
TEST_F(ContextsTest, DefaultContextNamesTakenByFiles) {
  // Below the root: the user's work folder.
  auto file = [&](const std::string& name) { root_.WriteFile("Library/Application Support/Korvessa/" + name, "f"); };
  jobstest::MakeFolder(jobstest::UserWorkFolder(root_));
  file("Fake Scanner");
  FSSpec context{};
  ASSERT_EQ(CXMSetCurrentContext(&context), noErr);
  EXPECT_EQ(FromPStr(context.name), "Fake Scanner-1");
  // The folder just made has to go before a file can take its name. This remove deletes a folder
  // only when it is empty.
  std::filesystem::remove(jobstest::UserWorkFolder(root_) + "/Fake Scanner-1");
  file("Fake Scanner-1");
  // The last call left "Fake Scanner-1" in the FSSpec. Clearing it asks for the default again and
  // not for that name.
  context = FSSpec{};
  EXPECT_NE(CXMSetCurrentContext(&context), noErr);
}

TEST_F(ContextsTest, ValidationNeedsTheModelsPreferenceFile) {
  jobstest::MakeFolder(root_.Join("Ctx"));
  // The name ends in the model in hex, 30 for 0x30. The context's own preferences are thus in
  // place from the start, and the first 0 below comes from the model's file alone.
  SuiteFile("Ctx/Scanner Preferences 30", kPrefFileType, std::string(1808, '\0'));
  const FSSpec context = jobstest::SpecOf(root_.Join("Ctx"));
  EXPECT_EQ(CXMValidateContext(&context), 0) << "the model's level-2 file is not in the maker's folder";
  SaveModelPrefs(0x30);
  EXPECT_EQ(CXMValidateContext(&context), 1);
  // Both preference files are still there, so the change from 1 to 0 is due to the closed scanner
  // alone.
  scanner_.open = false;
  EXPECT_EQ(CXMValidateContext(&context), 0) << "no scanner";
}

TEST_F(ContextsTest, OnlyAFolderThatIsAContextIsDeleted) {
  EXPECT_EQ(CXMDeleteContext(nullptr), kNullDeleteContextErr);
  root_.WriteFile("Documents2/keep.txt", "precious");
  const FSSpec plain = jobstest::SpecOf(root_.Join("Documents2"));
  // A folder without the marks of a context, and below it a plain file, get the same dirNFErr, and
  // the contents stay. Null has an error of its own.
  EXPECT_EQ(CXMDeleteContext(&plain), dirNFErr);
  EXPECT_TRUE(Has("Documents2/keep.txt"));
  const FSSpec file = jobstest::SpecOf(root_.Join("Documents2/keep.txt"));
  EXPECT_EQ(CXMDeleteContext(&file), dirNFErr);

  FSSpec context = jobstest::SpecOf(root_.Join("Ctx"));
  // The save below names no folder, so the context is made current before its preferences are
  // saved.
  ASSERT_EQ(CXMSetCurrentContext(&context), noErr);
  UIPB p{};
  GetDefaultUIPB(&p);
  ASSERT_EQ(CXMSavePreference(kPrefContext, 0x30, &p), noErr);
  SuiteFile("Ctx/Job.rsj", FourCC("r030"));
  // Starts at 0, so that the 0x30 checked below can only have come from the call.
  SInt16 model = 0;
  EXPECT_EQ(CXMFindModelCodeAndValidateContext(&context, &model, nullptr), 1);
  EXPECT_EQ(model, 0x30);
  EXPECT_EQ(CXMDeleteContext(&context), noErr);
  EXPECT_FALSE(Has("Ctx"));
}

// Every job file of the chosen materials goes, with its image, whether or
// not it has one.
TEST_F(ContextsTest, DeletingJobsByMaterialRemovesEveryOneWithItsImage) {
  jobstest::MakeFolder(root_.Join("Ctx"));
  // Several files in a row matter here. If a walk by index deleted A and then stepped on, B would
  // move into A's place and be passed over.
  for (const char* name : {"A.rsj", "B.rsj", "C.rsj", "D.rsj"}) SuiteFile(std::string("Ctx/") + name, FourCC("r030"));
  root_.WriteFile("Ctx/_A.rsj.tif", "i");
  root_.WriteFile("Ctx/_C.rsj.tif", "i");
  SuiteFile("Ctx/P.psj", FourCC("p030"));
  const FSSpec context = jobstest::SpecOf(root_.Join("Ctx"));
  // The last argument chooses materials: 1 takes the .rsj files and leaves P.psj, while 3 below
  // takes both kinds, which fits one bit for each material.
  ASSERT_EQ(CXMDeleteJobsInContext(&context, 0x30, 1), noErr);
  for (const char* gone : {"A.rsj", "B.rsj", "C.rsj", "D.rsj", "_A.rsj.tif", "_C.rsj.tif"})
    EXPECT_FALSE(Has(std::string("Ctx/") + gone)) << gone;
  EXPECT_TRUE(Has("Ctx/P.psj"));
  SuiteFile("Ctx/E.rsj", FourCC("r031"));  // found by its extension alone
  ASSERT_EQ(CXMDeleteJobsInContext2(&context, 0, 3), noErr);
  EXPECT_FALSE(Has("Ctx/P.psj") || Has("Ctx/E.rsj"));
}

TEST_F(ContextsTest, CopyingAContextTakesTheCurrentModelsFiles) {
  jobstest::MakeFolder(root_.Join("From"));
  jobstest::MakeFolder(root_.Join("To"));
  SuiteFile("From/A.rsj", FourCC("r030"));
  root_.WriteFile("From/_A.rsj.tif", "image");
  SuiteFile("From/N.nsj", FourCC("n030"));
  SuiteFile("From/Reflective Overview.ovw", FourCC("l030"));
  SuiteFile("From/Scanner Preferences 30", kPrefFileType);
  // Same extension as A.rsj, but the type ends in 031 and not 030. It is the type that keeps this
  // file from being copied.
  SuiteFile("From/Other.rsj", FourCC("r031"));
  const FSSpec from = jobstest::SpecOf(root_.Join("From")), to = jobstest::SpecOf(root_.Join("To"));
  ASSERT_EQ(CXMCopyContext(&from, &to), noErr);
  for (const char* copied : {"A.rsj", "_A.rsj.tif", "N.nsj", "Reflective Overview.ovw", "Scanner Preferences 30"})
    EXPECT_TRUE(Has(std::string("To/") + copied)) << copied;
  EXPECT_FALSE(Has("To/Other.rsj"));
  // Copying and clearing both depend on the scanner's model, so each is refused without one, with
  // its own error code.
  scanner_.open = false;
  EXPECT_EQ(CXMCopyContext(&from, &to), kCopyNoScannerErr);
  EXPECT_EQ(CXMClearContext(&from), kClearNoScannerErr);
}

TEST_F(ContextsTest, TemplatesCopyOnlyJobFiles) {
  jobstest::MakeFolder(root_.Join("Template"));
  jobstest::MakeFolder(root_.Join("New"));
  // Written without a type or creator, so those read from the copy further down were set by the
  // call.
  root_.WriteFile("Template/One.rsj", "job");
  root_.WriteFile("Template/Notes.txt", "text");
  root_.WriteFile("Template/.DS_Store", "finder");
  const FSSpec templ = jobstest::SpecOf(root_.Join("Template")), dest = jobstest::SpecOf(root_.Join("New"));
  // A template of job files alone (as shipped: the installation keeps no
  // file types, so it carries no preference file) is copied whole.
  EXPECT_EQ(CXMCopyTemplateContext(&templ, &dest, 1), noErr);
  EXPECT_TRUE(Has("New/One.rsj"));
  EXPECT_FALSE(Has("New/Notes.txt") || Has("New/.DS_Store"));
  FInfo info{};
  const FSSpec copy = jobstest::SpecOf(root_.Join("New/One.rsj"));
  ASSERT_EQ(FSpGetFInfo(&copy, &info), noErr);
  // The digits are the model 0x30. With 1 passed as the last argument the letter is p, although
  // the name ends in .rsj.
  EXPECT_EQ(info.fdType, FourCC("p030"));
  EXPECT_EQ(info.fdCreator, kSuiteCreator);
}

TEST_F(ContextsTest, LoadingAnEmptyContextMakesOneJob) {
  FSSpec context = jobstest::SpecOf(root_.Join("Empty"));
  ASSERT_EQ(CXMSetCurrentContext(&context), noErr);
  // A job index left from earlier work. With nothing stored in the folder, the load makes one new
  // job and sets the index to -1.
  uipb_.setS16(uipb::kCurrentJob, 4);
  ASSERT_EQ(CXMLoadContextNoUI(nullptr, 0x30, &uipb_), noErr);
  EXPECT_EQ(SJDBGetTotal(), 1);
  EXPECT_EQ(uipb_.s16(uipb::kCurrentJob), -1);

  // With jobs stored there, they come back and the index is held to them.
  uipb_.setS16(uipb::kMaterial, 0);
  // The one job is saved under material 0, so the folder holds no files for material 2, which is
  // asked for below.
  EXPECT_EQ(SaveAutoFiles(0x30), 1);
  // Flushed between saving and loading, so that the job counted at the end belongs to the second
  // load.
  SJDBFlush();
  uipb_.setS16(uipb::kCurrentJob, 0);
  uipb_.setS16(uipb::kMaterial, 2);
  ASSERT_EQ(CXMLoadContextWithSameMaterialNoUI(nullptr, 0x30, &uipb_), noErr);
  EXPECT_EQ(uipb_.s16(uipb::kMaterial), 2) << "the material before the load";
  EXPECT_EQ(SJDBGetTotal(), 1) << "a new job: no negative-film files";
}

}  // namespace
