// SPDX-License-Identifier: GPL-3.0-or-later
// Settings contexts inside an interface run on the simulated scanner: the
// running state stored into a context folder and loaded back, what a load
// keeps of the state before it, and the output-profile check with its
// alert and dialog played as a person would.
#include "AcquireState.h"
#include "CommandAPIFixture.h"
#include "DialogSteps.h"

#include <glimmerset/ColourDialogs.h>
#include <glimmerset/SettingsContexts.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ColorProfiles.h>
#include <servicore/Contexts.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobProfiles.h>
#include <servicore/NewJobs.h>
#include <servicore/ScannerList.h>

#include <filesystem>
#include <string>

namespace capitest {
namespace {

using dialogtest::ClickItem;
using dialogtest::PlayDialog;

constexpr std::size_t kKeptWord = 1228;

class SettingsContextTest : public CommandAPITest {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, Open());
    model_ = GetCurrentModelCode();
    std::filesystem::create_directories(root_.Join("Contexts/Stored"));
    ASSERT_EQ(noErr, PathToFSSpec(root_.Join("Contexts/Stored").c_str(), &folder_));
    ASSERT_EQ(noErr, CXMSetCurrentContext(&folder_));
    SJDBFlush();
    // The colour layer is open, as in an interface run, with the installed
    // default output profiles in use.
    ASSERT_EQ(1, CMSM_Init(nullptr));
    FSSpec rgb{}, cmyk{};
    ASSERT_EQ(1, CMSM_GetDefaultProfiles(&rgb, &cmyk, nullptr));
    Prefs()->setFSSpec(uipb::kRGBProfile, rgb);
    Prefs()->setFSSpec(uipb::kCMYKProfile, cmyk);
  }
  void TearDown() override {
    PFLM_Term();  // the profile lists the checks read are a kept cache
    CMSM_Term();
  }
  static UIPB* Prefs() { return BaseGetUIPB(); }
  // count default jobs, the one at position current made current.
  static void MakeJobs(int count, SInt16 current) {
    for (int i = 0; i < count; ++i) ASSERT_GT(CIMCreateOneJob(), 0);
    SJDBSetCur(SJDBNext(SJDBFirst(), current));
  }
  // Stores the running state and empties the job database, as a switch does.
  void Store() {
    ASSERT_EQ(0, CXMUpdateContext(model_, Prefs()));
    SJDBFlush();
  }
  static FSSpec Named(const char* name) {
    FSSpec spec{};
    spec.name[0] = UInt8(std::strlen(name));
    std::memcpy(spec.name + 1, name, spec.name[0]);
    return spec;
  }

  SInt16 model_ = 0;
  FSSpec folder_{};
};

TEST_F(SettingsContextTest, StoredJobsComeBackWithTheRememberedJobCurrent) {
  MakeJobs(3, 1);
  Store();
  EXPECT_EQ(1, CXMValidateContext(&folder_));
  EXPECT_EQ(1, Prefs()->s16(uipb::kCurrentJob));
  Prefs()->setS16(uipb::kCurrentJob, 0);  // the file's value rules
  CXSwitchData record{};
  ASSERT_EQ(1, CXMInitSwitchData(&record));
  ASSERT_EQ(0, CXMLoadContext(&record));
  EXPECT_EQ(3, SJDBGetTotal());
  EXPECT_EQ(1, SJDBGetPos(SJDBGetCur()));
  EXPECT_EQ(0, CXMInitSwitchData(nullptr));
}

TEST_F(SettingsContextTest, TheCurrentJobIsClampedToTheJobsRead) {
  const struct {
    const char* name;
    int jobs;
    SInt16 remembered;
    SInt32 total;
    SInt16 current;
  } cases[] = {
      {"position beyond the jobs: the last", 2, 5, 2, 1},
      {"no job files: one default job", 0, 3, 1, 0},
  };
  for (const auto& c : cases) {
    SJDBFlush();
    CXMDeleteJobsInContext(&folder_, model_, 7);
    MakeJobs(c.jobs, 0);
    Store();
    Prefs()->setS16(uipb::kCurrentJob, c.remembered);
    CXMSavePreference(kPrefContext, model_, Prefs());
    EXPECT_EQ(0, CXMLoadContext(nullptr)) << c.name;
    EXPECT_EQ(c.total, SJDBGetTotal()) << c.name;
    EXPECT_EQ(c.current, SJDBGetPos(SJDBGetCur())) << c.name;
  }
}

TEST_F(SettingsContextTest, ALoadKeepsWhatTheSwitchRecordAndTheRunningStateAskFor) {
  MakeJobs(1, 0);
  Prefs()->setS16(uipb::kMaterial, kMaterialReflective);
  Prefs()->setS16(uipb::kCurrentMedia, 0);
  const FSSpec rgb = Prefs()->fsspec(uipb::kRGBProfile), cmyk = Prefs()->fsspec(uipb::kCMYKProfile);
  Prefs()->setFSSpec(uipb::kRGBProfile, FSSpec{});  // the file has no output profiles
  Prefs()->setFSSpec(uipb::kCMYKProfile, FSSpec{});
  Store();
  Prefs()->setFSSpec(uipb::kRGBProfile, rgb);
  Prefs()->setFSSpec(uipb::kCMYKProfile, cmyk);
  Prefs()->setS16(uipb::kMaterial, kMaterialNegative);
  Prefs()->set32(kKeptWord, 0xCAFEBABE);

  // No record: the file's material; the word and the profile in use stay.
  ASSERT_EQ(0, CXMLoadContext(nullptr));
  EXPECT_EQ(kMaterialReflective, Prefs()->s16(uipb::kMaterial));
  EXPECT_EQ(0xCAFEBABEu, Prefs()->u32(kKeptWord));
  EXPECT_EQ(0, std::memcmp(rgb.name, Prefs()->fsspec(uipb::kRGBProfile).name, rgb.name[0] + 1u));
  EXPECT_EQ(0, std::memcmp(cmyk.name, Prefs()->fsspec(uipb::kCMYKProfile).name, cmyk.name[0] + 1u));

  // Both flags: material and media from the record, the frame reloaded.
  SJDBFlush();
  CXSwitchData record{};
  CXMInitSwitchData(&record);
  record.switchFlags = kCXSwitchMaterial | kCXSwitchMedia;
  record.switchMaterial = kMaterialPositive;
  record.switchMedia = 3;
  ASSERT_EQ(0, CXMLoadContext(&record));
  EXPECT_EQ(kMaterialPositive, Prefs()->s16(uipb::kMaterial));
  EXPECT_EQ(3, Prefs()->s16(uipb::kCurrentMedia));
  EXPECT_NE(-1, Prefs()->rect(UIPB::previewFrameAt(kMaterialPositive)).left);
}

// A load cannot go on without usable profiles: the dialog offers no Cancel
// and its OK hands the options back as colour-management flags.
TEST_F(SettingsContextTest, UnusableProfilesAreReplacedThroughTheProfileDialog) {
  MakeJobs(1, 0);
  Handle job = nullptr;
  ASSERT_EQ(1, SJDBGetUISB(SJDBGetCur(), nullptr, &job));
  Prefs()->setFSSpec(uipb::kCMYKProfile, Named("Missing CMYK.icc"));
  Prefs()->set16(uipb::kCMSFlags, 0x0009);
  PlayDialog({[](DialogRef alert) { ClickItem(alert, kErrorAlertFirstButton); },
              [](DialogRef dialog) {
                ControlRef cancel = nullptr;
                GetDialogItemAsControl(dialog, kStdCancelItemIndex, &cancel);
                EXPECT_FALSE(IsControlActive(cancel));
                EXPECT_EQ(noErr, TBUITestSaveWindowPNG(GetDialogWindow(dialog),
                                                       TBUITestPicturePath("context_profile_check").c_str()));
                ClickItem(dialog, kStdOkItemIndex);
              }});
  EXPECT_EQ(1, cxm_validateUIPBProfiles(Prefs(), reinterpret_cast<UISB**>(job)));
  EXPECT_EQ(0x0009, Prefs()->u16(uipb::kCMSFlags));
  // The default took the missing profile's place.
  FSSpec rgb{}, cmyk{};
  ASSERT_EQ(1, CMSM_GetDefaultProfiles(&rgb, &cmyk, nullptr));
  EXPECT_EQ(0, std::memcmp(Prefs()->fsspec(uipb::kCMYKProfile).name, cmyk.name, cmyk.name[0] + 1u));
}

TEST_F(SettingsContextTest, WithFlag0x80TheRGBProfileIsNotChecked) {
  MakeJobs(1, 0);
  Handle job = nullptr;
  ASSERT_EQ(1, SJDBGetUISB(SJDBGetCur(), nullptr, &job));
  Prefs()->setFSSpec(uipb::kRGBProfile, Named("Missing RGB.icc"));
  Prefs()->set16(uipb::kCMSFlags, 0x80);
  EXPECT_EQ(1, cxm_validateUIPBProfiles(Prefs(), reinterpret_cast<UISB**>(job)));
  EXPECT_EQ(0, std::memcmp(Prefs()->fsspec(uipb::kRGBProfile).name, "\x0FMissing RGB.icc", 16));
}

}  // namespace
}  // namespace capitest
