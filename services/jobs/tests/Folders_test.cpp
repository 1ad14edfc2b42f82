// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/FolderUtils.h>

#include "FrameworkFiles.h"

#include <testsupport/FakeScanner.h>
#include <testsupport/PascalStrings.h>

#include <toolbox/Errors.h>
#include <toolbox/MoreFiles.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using jobstest::JobServicesTest;
using testsupport::FromPStr;
using testsupport::PStr;

// The directory ID of a folder given by POSIX path.
SInt32 DirID(const std::string& path) {
  FSSpec spec;
  // EXPECT and not ASSERT, as ASSERT returns without a value and cannot be used in a function that
  // returns one.
  EXPECT_EQ(PathToFSSpec(path.c_str(), &spec), noErr) << path;
  SInt32 id = 0;
  Boolean isDirectory = false;
  // The FSSpec names the folder inside its parent; this call turns that into the ID of the folder
  // itself.
  GetDirectoryID(spec.vRefNum, spec.parID, spec.name, &id, &isDirectory);
  return id;
}

std::string PathOf(const FSSpec& spec) {
  std::string path;
  FSSpecToPath(&spec, &path);
  return path;
}

TEST(Folders, SystemVersion) {
  EXPECT_EQ(IsThisX(), 1);
  EXPECT_EQ(IsThis103(), 1);
}

TEST_F(JobServicesTest, MakersFolderIsFoundAndNeverMade) {
  FSSpec spec{};
  EXPECT_EQ(SJFMGetKorvessaFolder(nullptr, 0), kNullFolderSpecErr);
  // A missing folder gives 0 and, as the next check shows, is not created by the search.
  EXPECT_EQ(SJFMGetKorvessaFolder(&spec, 0), 0);
  EXPECT_FALSE(std::filesystem::exists(jobstest::MakerFolder(root_)));
  jobstest::MakeFolder(jobstest::MakerFolder(root_));
  ASSERT_EQ(SJFMGetKorvessaFolder(&spec, 0), 1);
  // In the contents form parID is the folder's own ID and the name is empty, so a child is reached
  // by filling in its name.
  EXPECT_EQ(spec.parID, DirID(jobstest::MakerFolder(root_))) << "the contents form";
  EXPECT_EQ(spec.name[0], 0);
}

TEST_F(JobServicesTest, PreferencesFolderIsMadeWithItsSettingsFolder) {
  FSSpec spec{};
  EXPECT_EQ(SJFMGetKorvessaPreferencesFolder(nullptr, 1), kNullFolderSpecErr);
  // A last argument of 0 only looks and 1 also creates. The second look further down must then
  // find the same folder ID.
  EXPECT_EQ(SJFMGetKorvessaPreferencesFolder(&spec, 0), 0);
  ASSERT_EQ(SJFMGetKorvessaPreferencesFolder(&spec, 1), 1);
  const std::string folder = jobstest::PreferencesFolder(root_) + "/Korvessa Preferences";
  EXPECT_TRUE(std::filesystem::is_directory(folder + "/Settings"));
  EXPECT_EQ(spec.parID, DirID(folder));
  FSSpec again{};
  EXPECT_EQ(SJFMGetKorvessaPreferencesFolder(&again, 0), 1);
  EXPECT_EQ(again.parID, spec.parID);
}

// The person's folders where the suite keeps files lie only where the suite
// may use them: a folder of the suite's that another user made in a shared
// one (sticky and writable by all) among them is refused, in words naming
// it, before anything is kept there; the person's own is not, nor the
// folder owner's. Giving a folder to another user needs root.
TEST_F(JobServicesTest, AnotherUsersFolderAmongThePersonsIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  // Needs no account behind it, since chown takes a bare number.
  constexpr uid_t kOther = 54321;
  const std::string library = root_.Join("Library");
  const struct {
    const char* shared;  // made sticky and writable by all
    const char* folder;  // made in it
    uid_t folderOwner, sharedOwner;
    bool refused;
  } cases[] = {
      {"Preferences", "Preferences/Korvessa Preferences", kOther, 0, true},
      {"Preferences/Korvessa Preferences", "Preferences/Korvessa Preferences/Settings", kOther, 0, true},
      {"Application Support", "Application Support/Korvessa", kOther, 0, true},
      {"", "State", kOther, 0, true},
      {"", "Caches", kOther, 0, true},
      {"Application Support", "Application Support/Korvessa", 0, 0, false},
      {"Application Support", "Application Support/Korvessa", kOther, kOther, false},
  };
  // Refusal takes both a foreign folder and a parent with a different owner. In the sixth case the
  // folder belongs to root, who runs the test; in the seventh its owner also owns the parent, so
  // both are accepted.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string shared = library + "/" + c.shared, folder = library + "/" + c.folder;
    // Made first, as this also creates the shared parent whose mode and owner are changed next.
    jobstest::MakeFolder(folder);
    // 01777 is read, write and search for everyone plus the sticky bit, the mode usual for /tmp.
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(chown(shared.c_str(), c.sharedOwner, 0), 0);
    ASSERT_EQ(chown(folder.c_str(), c.folderOwner, 0), 0);
    const std::string said = SJFMOwnFoldersRefused();
    if (c.refused)
      EXPECT_EQ(said.rfind("\"" + folder + "\" is another user's folder in a shared folder", 0), 0) << said;
    else
      EXPECT_EQ(said, "");
    // Each case needs a fresh Library, as a foreign folder left by one case would be refused in
    // the next.
    std::filesystem::remove_all(library);
  }
}

TEST_F(JobServicesTest, FolderFSSpecsBecomeTheirContents) {
  root_.WriteFile("a/b/file.txt", "x");
  FSSpec spec;
  ASSERT_EQ(PathToFSSpec(root_.Join("a/b").c_str(), &spec), noErr);
  // Rewrites the FSSpec in place, from the folder's name in its parent to the contents form.
  ASSERT_EQ(SJFMMakeDirFSSp(&spec), noErr);
  EXPECT_EQ(spec.parID, DirID(root_.Join("a/b")));
  EXPECT_EQ(spec.name[0], 0);
  ASSERT_EQ(PathToFSSpec(root_.Join("a/b/file.txt").c_str(), &spec), noErr);
  ASSERT_EQ(SJFMMakeDirFSSp(&spec), noErr);
  EXPECT_EQ(spec.parID, DirID(root_.Join("a/b"))) << "a file gives its folder";
}

TEST_F(JobServicesTest, CurrentDirIgnoresDiacriticsButNotCase) {
  jobstest::MakeFolder(root_.Join("R\xc3\xa9sum\xc3\xa9"));  // "Résumé" on disk
  // A longer name with the same beginning, which must not be taken for the folder.
  root_.WriteFile("Resume2", "a file");
  FSSpec spec{kTBVolumeRefNum, DirID(root_.path()), {}};
  // Seven bytes: the length byte and the six letters of the name.
  std::memcpy(spec.name, PStr("Resume"), 7);
  ASSERT_EQ(SJFGetCurrentDir(&spec), noErr);
  EXPECT_EQ(spec.parID, DirID(root_.Join("R\xc3\xa9sum\xc3\xa9")));
  spec = FSSpec{kTBVolumeRefNum, DirID(root_.path()), {}};
  std::memcpy(spec.name, PStr("resume"), 7);
  EXPECT_EQ(SJFGetCurrentDir(&spec), fnfErr);
  // The parent of the root with an empty name stands for the volume's root folder, so the answer
  // is fsRtDirID.
  spec = FSSpec{kTBVolumeRefNum, fsRtParID, {}};
  EXPECT_EQ(SJFGetCurrentDir(&spec), noErr);
  EXPECT_EQ(spec.parID, fsRtDirID);
}

TEST_F(JobServicesTest, DesktopFolder) {
  FSSpec spec{};
  EXPECT_EQ(MDUGetDeskFolderSpec(&spec, kUserDomain, 0), -1);
  // On this failure the volume number is set to -9999, so the FSSpec does not look usable.
  EXPECT_EQ(spec.vRefNum, -9999);
  // A last argument of 1 changes the error but makes no folder; the call succeeds only once
  // Desktop exists.
  EXPECT_EQ(MDUGetDeskFolderSpec(&spec, kUserDomain, 1), fnfErr) << "never created here";
  jobstest::MakeFolder(root_.Join("Desktop"));
  ASSERT_EQ(MDUGetDeskFolderSpec(&spec, kUserDomain, 1), noErr);
  EXPECT_EQ(spec.parID, DirID(root_.Join("Desktop")));
}

// Names the two places a context may lie in: the user's work folder, where new ones are made, and
// the Documents folder, which is only searched for old ones.
class DefaultContext : public JobServicesTest {
 protected:
  std::string Work() const { return jobstest::UserWorkFolder(root_); }
  std::string Documents() const { return jobstest::DocumentsFolder(root_); }
};

TEST_F(DefaultContext, NamedFolderIsFoundOrMadeInTheUsersWorkFolder) {
  FSSpec out{};
  EXPECT_NE(CXMGetDefaultContext(nullptr, PStr("Mine"), &out, 0), noErr);
  EXPECT_EQ(out.name[0], 0) << "nothing on failure";
  ASSERT_EQ(CXMGetDefaultContext(nullptr, PStr("Mine"), &out, 1), noErr);
  EXPECT_EQ(PathOf(out), Work() + "/Mine");
  EXPECT_FALSE(std::filesystem::exists(Documents() + "/Mine")) << "nothing at the old place";
  // The parent ID and name together pick out the new folder. The remaining fields are zero, which
  // makes the catalogue call go by name and not by index.
  CInfoPBRec pb{};
  pb.dirInfo.ioVRefNum = out.vRefNum;
  pb.dirInfo.ioDrDirID = out.parID;
  pb.dirInfo.ioNamePtr = out.name;
  ASSERT_EQ(PBGetCatInfoSync(&pb), noErr);
  EXPECT_TRUE(pb.dirInfo.ioDrUsrWds.frFlags & kHasCustomIcon);
}

// Contexts that earlier versions kept in the Documents folder (the home
// folder for the super-user) are still read there, until one exists at the
// new place.
TEST_F(DefaultContext, AContextAtTheOldPlaceIsStillUsed) {
  jobstest::MakeFolder(Documents() + "/Kept");
  std::ofstream(Documents() + "/Kept/Reflective Scan") << "jobs";
  FSSpec out{};
  // Creation is allowed here, yet the old folder is used and none is made in the work folder.
  ASSERT_EQ(CXMGetDefaultContext(nullptr, PStr("Kept"), &out, 1), noErr);
  EXPECT_EQ(PathOf(out), Documents() + "/Kept");
  EXPECT_FALSE(std::filesystem::exists(Work() + "/Kept"));
  // Now both places have a folder of that name, and the one in the work folder wins.
  jobstest::MakeFolder(Work() + "/Kept");
  ASSERT_EQ(CXMGetDefaultContext(nullptr, PStr("Kept"), &out, 0), noErr);
  EXPECT_EQ(PathOf(out), Work() + "/Kept");
}

TEST_F(DefaultContext, NameTakenByAFileGetsAnotherFolder) {
  jobstest::MakeFolder(Work());
  std::ofstream(Work() + "/Taken") << "a file";
  FSSpec out{};
  // Looking alone fails, because the name belongs to a file. Only when creating is allowed does
  // the name get the suffix -1.
  EXPECT_NE(CXMGetDefaultContext(nullptr, PStr("Taken"), &out, 0), noErr);
  ASSERT_EQ(CXMGetDefaultContext(nullptr, PStr("Taken"), &out, 1), noErr);
  EXPECT_EQ(FromPStr(out.name), "Taken-1");
  EXPECT_TRUE(std::filesystem::is_directory(Work() + "/Taken-1"));
}

TEST_F(DefaultContext, NameComesFromTheScannerOrTheStrings) {
  FSSpec out{};
  // No scanner exists yet, so the name comes from the strings. The fake one is set up only after
  // this call.
  ASSERT_EQ(CXMGetDefaultContext(nullptr, nullptr, &out, 1), noErr);
  EXPECT_EQ(FromPStr(out.name), "Scanner Settings");
  testsupport::FakeScanner scanner;
  scanner.name = "Scan/ner: 5";  // names from the engine are cleaned
  ASSERT_EQ(CXMGetDefaultContext(nullptr, nullptr, &out, 1), noErr);
  EXPECT_EQ(PathOf(out).substr(0, Work().size()), Work());
  // The slash and the colon both separate folders in paths. A parent equal to the work folder
  // shows that neither split the name into a subfolder.
  EXPECT_EQ(out.parID, DirID(Work()));
  // Inside a given parent (contents form).
  jobstest::MakeFolder(root_.Join("parent"));
  const FSSpec parent{kTBVolumeRefNum, DirID(root_.Join("parent")), {}};
  // A given parent takes the place of the work folder.
  ASSERT_EQ(CXMGetDefaultContext(&parent, PStr("Ctx"), &out, 1), noErr);
  EXPECT_EQ(PathOf(out), root_.Join("parent/Ctx"));
}

}  // namespace
