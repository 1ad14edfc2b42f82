// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/ColorProfiles.h>

#include "ColourRoot.h"

#include <toolbox/Errors.h>
#include <toolbox/Memory.h>

#include <cstring>
#include <filesystem>

namespace {

using colourtest::ColourTest;
using jobstest::JobServicesTest;
using colourtest::NameOf;
using testsupport::FromPStr;

// Tests the colour-profile module from file names up to working transforms. The first tests check
// how a model and material become a profile name; later ones find, validate and list profiles in a
// folder that the fixture fills. The last ones join four profiles into a set under a manager,
// fetch a transform from the set and run a pixel through it. Sets and transforms are small
// references that belong to their manager, so the order is setup, set, transform, flush, unsetup.
// Lists come back as handles that the caller disposes of.
struct NameCase {
  SInt16 model, material, variant;
  const char* name;  // null: refused
};

TEST(ColorProfiles, DefaultScannerFileNames) {
  // A name is VG, the model in at least two hex digits (0x0C gives 0C, 0x1A3 gives 1A3), R or T
  // for material 1 or 2, then K, F or A for variant 1, 2 or 3. Model 0 becomes Gen and -1 becomes
  // FF, while material 3 ignores the model altogether.
  const NameCase cases[] = {
      {0, 1, 1, "VGGenRK.PF"},      {0, 2, 1, "VGGenTK.PF"},   {0x1A3, 1, 1, "VG1A3RK.PF"},
      {0x0C, 1, 1, "VG0CRK.PF"},    {0x12, 2, 1, "VG12TK.PF"}, {0x12, 3, 1, "VGNEGRK.PF"},
      {0, 3, 1, "VGNEGRK.PF"},      {-1, 1, 1, "VGFFRK.PF"},   {0x12, 1, 2, "VG12RF.PF"},
      {0x12, 2, 3, "VG12TA.PF"},    {0x12, 4, 1, nullptr},     {0x12, 1, 0, nullptr},
      {0x12, 0, 1, nullptr},
  };
  for (const NameCase& c : cases) {
    Str255 name;
    // The filler shows that a refused combination leaves the caller's buffer alone.
    colourtest::SetPStr(name, "untouched");
    EXPECT_EQ(CMSM_GetDefaultScannerFileName(c.model, c.material, c.variant, name), c.name ? 1 : 0) << c.model;
    EXPECT_EQ(FromPStr(name), c.name ? c.name : "untouched") << c.model << " " << c.material << " " << c.variant;
  }
}

TEST(ColorProfiles, PleasantNames) {
  // The rules differ from the default names: -1 counts as generic here instead of FF, and material
  // 3 drops the letter pair but keeps the model. The third column is not used.
  const NameCase cases[] = {{0x12, 1, 0, "VG12RK_Present.PF"},  {0x12, 2, 0, "VG12TK_Present.PF"},
                            {-1, 1, 0, "VGGenRK_Present.PF"},   {0, 2, 0, "VGGenTK_Present.PF"},
                            {0x1A3, 1, 0, "VG1A3RK_Present.PF"}, {5, 3, 0, "VG05_Present.PF"}};
  for (const NameCase& c : cases) {
    Str255 name;
    EXPECT_EQ(CMSM_GetPleasantScannerProfileName(c.model, c.material, name), 1);
    EXPECT_EQ(FromPStr(name), c.name);
  }
}

TEST_F(ColourTest, InitFindsTheProfilesFolder) {
  FSSpec folder;
  ASSERT_EQ(CMSM_GetSystemProfilesFolder(&folder), 1);
  EXPECT_EQ(folder.name[0], 0);
  EXPECT_EQ(CMSM_GetSystemProfilesFolder(nullptr), 0);
  EXPECT_EQ(CMSM_Init(nullptr), 1);
  CMSM_Term();
}

TEST_F(JobServicesTest, InitFailsWithoutAProfilesFolder) {
  FSSpec folder;
  // A nonzero fill makes the clearing visible, since a failing call must still not leave garbage
  // in the result.
  std::memset(&folder, 0x5A, sizeof folder);
  EXPECT_EQ(CMSM_GetSystemProfilesFolder(&folder), 0);
  EXPECT_EQ(folder.parID, 0) << "cleared";
  EXPECT_EQ(CMSM_Init(nullptr), 0);
  // A default name is never looked up in the working directory instead.
  root_.WriteFile("OutputRGB.PF", "x");
  const std::filesystem::path before = std::filesystem::current_path();
  // The working directory now holds a file with a default profile's name, so a lookup by bare name
  // would succeed wrongly. It is restored before the checks, because the directory belongs to the
  // whole process and later tests rely on it.
  std::filesystem::current_path(root_.path());
  FSSpec rgb{};
  const SInt16 found = CMSM_GetDefaultProfiles(&rgb, nullptr, nullptr);
  std::filesystem::current_path(before);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(rgb.name[0], 0);
}

TEST_F(ColourTest, DefaultProfilesStopAtTheFirstMissing) {
  FSSpec rgb{}, cmyk{}, display{};
  ASSERT_EQ(CMSM_GetDefaultProfiles(&rgb, &cmyk, &display), 1);
  EXPECT_EQ(NameOf(rgb), "OutputRGB.PF");
  EXPECT_EQ(NameOf(cmyk), "OutputCMYK.PF");
  EXPECT_EQ(NameOf(display), "Display.PF");
  EXPECT_EQ(CMSM_GetDefaultProfiles(nullptr, nullptr, nullptr), 1);

  // Display.PF is still there, but it comes after CMYK in the search order, so its output has to
  // stay empty.
  std::filesystem::remove(colourtest::ProfilesFolder(root_) + "/OutputCMYK.PF");
  FSSpec rgb2{}, cmyk2{}, display2{};
  EXPECT_EQ(CMSM_GetDefaultProfiles(&rgb2, &cmyk2, &display2), 0);
  EXPECT_EQ(NameOf(rgb2), "OutputRGB.PF") << "filled before the stop";
  EXPECT_EQ(cmyk2.name[0], 0);
  EXPECT_EQ(display2.name[0], 0);
}

TEST_F(ColourTest, ValidationFallsBackToTheProfilesFolder) {
  ASSERT_EQ(CMSM_Init(nullptr), 1);
  jobstest::MakeFolder(root_.Join("gone"));
  // The spec is made while its folder exists and the folder is then removed, leaving a stale
  // location with a good file name. Validation has to find the same name in the profiles folder.
  FSSpec moved = colourtest::SpecOf(root_.Join("gone/VG1FRK.PF"));
  std::filesystem::remove(root_.Join("gone"));
  FSSpec out{};
  ASSERT_EQ(CMSM_ValidateProfile(1, &moved, &out), 1);
  EXPECT_EQ(colourtest::PathOf(out), colourtest::ProfilesFolder(root_) + "/VG1FRK.PF");

  FSSpec cmyk = Profile("OutputCMYK.PF"), untouched{};
  EXPECT_EQ(CMSM_ValidateProfile(1, &cmyk, &untouched), 0) << "a CMYK profile is no scanner profile";
  EXPECT_EQ(untouched.name[0], 0);
  // Class 4 takes the CMYK profile that classes 1 and 5 refuse.
  EXPECT_EQ(CMSM_ValidateProfile(4, &cmyk, &untouched), 1);
  EXPECT_EQ(CMSM_ValidateProfile(5, &cmyk, nullptr), 0);
  FSSpec missing = Profile("Nothing.PF");
  EXPECT_EQ(CMSM_ValidateProfile(2, &missing, nullptr), 0);
  EXPECT_EQ(CMSM_ValidateProfile(2, nullptr, nullptr), 0);
  CMSM_Term();
}

TEST_F(ColourTest, RightProfilesByClass) {
  ASSERT_EQ(CMSM_Init(nullptr), 1);
  FSSpec scanner = Profile("VG1FTK.PF"), display = Profile("Display.PF");
  // Class numbers here are not those of CMSM_ValidateProfile: a scanner profile is 4 and a display
  // profile 1, whereas validation takes a scanner profile as 1 and a CMYK profile as 4.
  EXPECT_EQ(CMSM_IsRightProfile(&scanner, 4, 0x1F, 2), 1);
  EXPECT_EQ(CMSM_IsRightProfile(&scanner, 4, 0x1F, 1), 0) << "film profile asked as reflective";
  EXPECT_EQ(CMSM_IsRightProfile(&scanner, 4, 0x1F, 4), 0);
  EXPECT_EQ(CMSM_IsRightProfile(&display, 1, 0, 0), 1);
  EXPECT_EQ(CMSM_IsRightProfile(&display, 3, 0, 0), 0);
  EXPECT_EQ(CMSM_IsRightProfile(nullptr, 1, 0, 0), 0);
  CMSM_Term();
}

// A list of the given file names.
CMSProfilesDesc** ListOf(const std::vector<std::string>& names) {
  // The block is sized for exactly these entries and zeroed, so the unset fields of each entry
  // read as empty. The caller disposes of the handle.
  auto list = reinterpret_cast<CMSProfilesDesc**>(NewHandleClear(CMSProfilesDescSize(names.size())));
  (*list)->count = SInt16(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) colourtest::SetPStr(CMSProfileAt(*list, i)->file.name, names[i]);
  return list;
}

TEST(ColorProfiles, OnlyTheFirstPleasantProfileLeavesAList) {
  // The name for model 0x12, material 1 appears twice, differing only in case. One call takes out
  // the first, moves B.PF from place 2 to place 1 and keeps the later one.
  CMSProfilesDesc** list = ListOf({"A.PF", "VG12RK_Present.PF", "B.PF", "vg12rk_present.pf"});
  CMSM_RemovePleasantProfileFromList(&list, 0x12, 1);
  ASSERT_EQ((*list)->count, 3);
  EXPECT_EQ(FromPStr(CMSProfileAt(*list, 0)->file.name), "A.PF");
  EXPECT_EQ(FromPStr(CMSProfileAt(*list, 1)->file.name), "B.PF");
  EXPECT_EQ(FromPStr(CMSProfileAt(*list, 2)->file.name), "vg12rk_present.pf");
  EXPECT_EQ(CMSProfileAt(*list, 3)->file.name[0], 0) << "the last place is cleared";
  CMSM_RemovePleasantProfileFromList(&list, 0x13, 1);
  EXPECT_EQ((*list)->count, 3) << "no match, no change";
  DisposeHandle(Handle(list));
}

TEST_F(ColourTest, ScannerListsLeaveThePleasantProfileOut) {
  profilegen::Texts texts{"pleasant", "maker", "model", "1.0"};
  // This profile matches the model and material asked for below, so only the removal step can keep
  // it out of the list.
  testsupport::WriteProfile(root_, std::string(testsupport::kProfilesFolder) + "/VG1FRK_Present.PF",
                            profilegen::ScannerProfile(0x1F, false, texts));
  FSSpec folder;
  ASSERT_EQ(CMSM_GetSystemProfilesFolder(&folder), 1);
  ASSERT_EQ(CMSM_Init(nullptr), 1);
  CMSProfilesDesc** list = nullptr;
  ASSERT_EQ(CMSM_GetScannerProfileList(&folder, &list, 0x1F, 1, 1), 1);
  ASSERT_NE(list, nullptr);
  std::vector<std::string> names;
  for (SInt16 i = 0; i < (*list)->count; ++i) names.push_back(FromPStr(CMSProfileAt(*list, i)->file.name));
  EXPECT_EQ(names, std::vector<std::string>{"VG1FRK.PF"});
  DisposeHandle(Handle(list));
  EXPECT_EQ(CMSM_GetScannerProfileList(&folder, &list, 0x1F, 0, 1), 0);
  EXPECT_EQ(CMSM_GetScannerProfileList(&folder, nullptr, 0x1F, 1, 1), 1);

  CMSProfilesDesc** cmyk = nullptr;
  EXPECT_EQ(CMSM_GetCMYKProfileList(&folder, &cmyk), 1);
  ASSERT_NE(cmyk, nullptr);
  EXPECT_EQ((*cmyk)->count, 1);
  DisposeHandle(Handle(cmyk));
  CMSM_Term();
}

TEST_F(ColourTest, ProfileDataIsNeverReadPastTheHandle) {
  FSSpec profile = Profile("Display.PF");
  const SInt32 size = CMSM_GetProfileDataSize(&profile);
  // An ICC profile starts with a 128-byte header, so a real one must be longer.
  ASSERT_GT(size, 128);
  const std::string bytes = root_.ReadFile(std::string(testsupport::kProfilesFolder) + "/Display.PF");
  ASSERT_EQ(size_t(size), bytes.size());

  // With no handle the call just reports the size. The last argument is the largest size the
  // caller accepts, not the size of the buffer.
  EXPECT_EQ(CMSM_LoadProfileData(&profile, nullptr, size), size) << "the size alone";
  EXPECT_EQ(CMSM_LoadProfileData(&profile, nullptr, size - 1), 0) << "larger than accepted";
  // The handle is 16 bytes short although the accepted size passed is the full one, so the loader
  // must check the handle's own size as well.
  Handle small = NewHandleClear(size - 16);
  auto data = reinterpret_cast<char**>(small);
  EXPECT_EQ(CMSM_LoadProfileData(&profile, &data, size), 0) << "a handle too small is not overrun";
  DisposeHandle(small);
  Handle whole = NewHandle(size);
  data = reinterpret_cast<char**>(whole);
  ASSERT_EQ(CMSM_LoadProfileData(&profile, &data, size), size);
  EXPECT_EQ(std::memcmp(*whole, bytes.data(), bytes.size()), 0);
  // The handle is locked while data is read into it; left locked, it could no longer be moved by
  // the Memory Manager.
  EXPECT_EQ(HGetState(whole) & kHandleLockedMask, 0) << "unlocked again";
  DisposeHandle(whole);
  FSSpec missing = Profile("Nothing.PF");
  EXPECT_EQ(CMSM_GetProfileDataSize(&missing), 0);
  EXPECT_EQ(CMSM_LoadProfileData(&missing, nullptr, 1 << 20), 0);
}

TEST_F(ColourTest, ProfileSetsThroughTheManager) {
  ASSERT_EQ(CMSM_Init(nullptr), 1);
  const PSGroupRef manager = CMSM_Setup(0);
  ASSERT_NE(manager, 0u);
  FSSpec scanner = Profile("VG1FRK.PF"), rgb = Profile("OutputRGB.PF"), cmyk = Profile("OutputCMYK.PF"),
         display = Profile("Display.PF");
  EXPECT_EQ(CMSM_NewProfilesSet(0, &scanner, &rgb, &cmyk, &display), -1);
  const PSRef set = CMSM_NewProfilesSet(manager, &scanner, &rgb, &cmyk, &display);
  ASSERT_GT(set, 0);
  // The same four profiles give the same reference and add a second use, which the dispose further
  // down depends on.
  EXPECT_EQ(CMSM_NewProfilesSet(manager, &scanner, &rgb, &cmyk, &display), set);

  FSSpec s{}, r{}, c{}, d{};
  ASSERT_EQ(CMSM_GetProfilesSet(manager, set, &s, &r, &c, &d), 1);
  EXPECT_EQ(NameOf(s), "VG1FRK.PF");
  EXPECT_EQ(NameOf(r), "OutputRGB.PF") << "outputs in the order scanner, RGB, CMYK, display";
  EXPECT_EQ(NameOf(c), "OutputCMYK.PF");
  EXPECT_EQ(NameOf(d), "Display.PF");
  // A null manager gives -1, while a set that the manager no longer knows gives 0.
  EXPECT_EQ(CMSM_GetProfilesSet(0, set, &s, &r, &c, &d), -1);

  const CMXformRef toCMYK = CMSM_GetXformRef(manager, set, 3);
  ASSERT_GT(toCMYK, 0);
  EXPECT_EQ(CMSM_GetXformRef(manager, set, 3), toCMYK) << "cached";
  EXPECT_EQ(CMSM_GetXformRef(manager, set, 9), 0);
  EXPECT_EQ(CMSM_Start(toCMYK), 1);
  // The output starts at four nines, a sum of 36, so a transform that wrote nothing would fail the
  // limit of 8 below.
  UInt8 in[3] = {255, 255, 255}, out[4] = {9, 9, 9, 9};
  IMAGEBUF src{}, dst{};
  // Row bytes follow from the depth for a single pixel: 24 bits make 3 bytes here, and 32 bits
  // make 4 in the destination.
  src.depth = 24, src.format = 1, src.width = 1, src.height = 1, src.rowBytes = 3, src.planes[0] = reinterpret_cast<Ptr>(in);
  dst.depth = 32, dst.format = 7, dst.width = 1, dst.height = 1, dst.rowBytes = 4, dst.planes[0] = reinterpret_cast<Ptr>(out);
  EXPECT_GE(CMSM_Continue(toCMYK, &src, &dst), 0);
  EXPECT_LE(out[0] + out[1] + out[2] + out[3], 8) << "white takes no ink";
  CMSM_Finish(toCMYK);

  // Two uses were counted, so one dispose leaves the set alive; the flush then drops it whatever
  // its count.
  CMSM_DisposeProfilesSet(manager, set);
  EXPECT_EQ(CMSM_GetProfilesSet(manager, set, &s, &r, &c, &d), 1) << "one use left";
  EXPECT_EQ(CMSM_FlushAllProfilesSet(manager), 1);
  EXPECT_EQ(CMSM_GetProfilesSet(manager, set, &s, &r, &c, &d), 0) << "stale after the flush";
  EXPECT_EQ(CMSM_GetXformRef(manager, set, 3), 0);
  EXPECT_EQ(CMSM_FlushAllProfilesSet(0), -1);
  CMSM_Unsetup(manager);
  // The old reference is still nonzero, so a test for zero alone would not refuse it.
  EXPECT_EQ(CMSM_NewProfilesSet(manager, &scanner, &rgb, &cmyk, &display), -1) << "a manager gone is refused";
  CMSM_Term();
}

TEST_F(ColourTest, PleasantProfileOfAJob) {
  FSSpec folder;
  ASSERT_EQ(CMSM_GetSystemProfilesFolder(&folder), 1);
  // Materials count from 0 here and in the preferences: 0 is reflective, 1 positive film and 2
  // negative film. The file-name calls above use 1, 2 and 3 for the same three.
  EXPECT_EQ(CMSM_PleasantProfileExist(&folder, 0x1F, 0), fnfErr);
  UISB job{};
  UIPB prefs{};
  job.setFSSpec(uisb::kScannerProfile, Profile("VG1FRK.PF"));
  prefs.setS16(uipb::kModelCode, 0x1F);
  prefs.setFSSpec(uipb::kRGBProfile, Profile("OutputRGB.PF"));
  prefs.setFSSpec(uipb::kCMYKProfile, Profile("OutputCMYK.PF"));
  const PSGroupRef manager = CMSM_Setup(0);
  // The job call takes its manager from the preferences, so the manager has to be set up and
  // stored there first.
  prefs.set32(uipb::kGroupManager, manager);
  EXPECT_EQ(CMSM_GetPleasantScannerProfileSetupRef(&job, &prefs), 0) << "no pleasant profile";

  // No profile for model 0x1F exists, so the lookup has to fall through to the generic name.
  testsupport::WriteProfile(root_, std::string(testsupport::kProfilesFolder) + "/VGGenRK_Present.PF",
                            profilegen::ScannerProfile(0, false));
  EXPECT_EQ(CMSM_PleasantProfileExist(&folder, 0x1F, 0), noErr) << "the generic one";
  EXPECT_EQ(CMSM_PleasantProfileExist(&folder, 0x1F, 1), fnfErr);
  const PSRef set = CMSM_GetPleasantScannerProfileSetupRef(&job, &prefs);
  ASSERT_GT(set, 0);
  FSSpec s{};
  // Outputs that are not wanted may be null.
  ASSERT_EQ(CMSM_GetProfilesSet(manager, set, &s, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(NameOf(s), "VGGenRK_Present.PF");
  prefs.setS16(uipb::kMaterial, 2);
  EXPECT_EQ(CMSM_GetPleasantScannerProfileSetupRef(&job, &prefs), 0) << "never for negative film";
  CMSM_Unsetup(manager);
}

}  // namespace
