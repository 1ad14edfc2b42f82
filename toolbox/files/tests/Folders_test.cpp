// SPDX-License-Identifier: GPL-3.0-or-later
// FindFolder under the configurable root and under XDG, and the install
// prefix.
#include "FilesTestSupport.h"

#include <testsupport/ScopedEnv.h>

#include <toolbox/Folders.h>
#include <toolbox/Resources.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

using filestest::FolderID;

namespace {

namespace fs = std::filesystem;

using testsupport::ScopedEnv;

// The tests ask FindFolder for a folder by domain and type, then compare the ID it returns with
// the one FolderID finds for the expected path. With SUITE_HOME in force, all domains lie below
// the temporary root; tests that take it away send the user domain to the XDG folders and the
// others to the install prefix or the sound theme. The last tests check that the install is
// refused to writers and how its paths are built.
class Folders : public testsupport::TempRootTest {
 protected:
  std::string Root() const { return fs::canonical(root_.path()).string(); }
};

TEST_F(Folders, FoldersLieUnderTheRoot) {
  struct Case {
    SInt16 domain;
    OSType type;
    std::string relative;
  };
  // The system disk stands for no single domain: the type decides. Preferences asked for there are
  // the user's, application support is the local domain's, and extensions are the system's. The
  // volume's own number also leads to the user's preferences, and an empty relative path means the
  // root itself.
  const Case cases[] = {
      {kUserDomain, kPreferencesFolderType, "/Library/Preferences"},
      {kOnSystemDisk, kPreferencesFolderType, "/Library/Preferences"},
      {kUserDomain, kApplicationSupportFolderType, "/Library/Application Support"},
      {kLocalDomain, kApplicationSupportFolderType, "/Local/Library/Application Support"},
      {kOnSystemDisk, kApplicationSupportFolderType, "/Local/Library/Application Support"},
      {kUserDomain, kDocumentsFolderType, "/Documents"},
      {kUserDomain, kDesktopFolderType, "/Desktop"},
      {kUserDomain, kTemporaryFolderType, "/tmp"},
      {kUserDomain, kCurrentUserFolderType, ""},
      {kUserDomain, kCachedDataFolderType, "/Library/Caches"},
      {kSystemDomain, kSystemFolderType, "/System/Library"},
      {kOnSystemDisk, kExtensionFolderType, "/System/Library/Extensions"},
      {kOnSystemDisk, kHelpFolderType, "/System/Library/Help"},
      {kSystemDomain, kSystemSoundsFolderType, "/System/Library/Sounds"},
      {kOnSystemDisk, kColorSyncProfilesFolderType, "/System/Library/ColorSync/Profiles"},
      {kTBVolumeRefNum, kPreferencesFolderType, "/Library/Preferences"},
  };
  for (const Case& c : cases) {
    SInt16 vol = 0;
    SInt32 id = 0;
    ASSERT_EQ(noErr, FindFolder(c.domain, c.type, kCreateFolder, &vol, &id)) << c.relative;
    EXPECT_EQ(kTBVolumeRefNum, vol);
    EXPECT_TRUE(fs::is_directory(Root() + c.relative)) << c.relative;
    // FolderID needs an existing folder, so this comparison has to follow the creating call.
    EXPECT_EQ(FolderID(Root() + c.relative), id) << c.relative;
  }
}

TEST_F(Folders, MissingFolderIsMadeOnlyWhenAsked) {
  SInt16 vol = 0;
  SInt32 id = 0;
  EXPECT_EQ(fnfErr, FindFolder(kLocalDomain, kApplicationSupportFolderType, kDontCreateFolder, &vol, &id));
  // The wanted folder lies three levels below Local, so checking the topmost level shows that a
  // failed look-up leaves none of the parents behind either.
  EXPECT_FALSE(fs::exists(Root() + "/Local"));
  ASSERT_EQ(noErr, FindFolder(kLocalDomain, kApplicationSupportFolderType, kCreateFolder, &vol, &id));
  SInt32 again = 0;
  ASSERT_EQ(noErr, FindFolder(kLocalDomain, kApplicationSupportFolderType, kDontCreateFolder, &vol, &again));
  // The ID given when the folder was made must be found again by a call that may not create
  // anything.
  EXPECT_EQ(id, again);
}

TEST_F(Folders, FoldersADomainLacks) {
  SInt16 vol = 0;
  SInt32 id = 0;
  struct Case {
    SInt16 vRefNum;
    OSType type;
    OSErr err;
  };
  // Creation is asked for in each case, so fnfErr means that the domain has no folder of that
  // type, not that one is missing from the disk. The number 7 is neither a domain nor the volume,
  // which gives nsvErr instead.
  const Case cases[] = {
      {kLocalDomain, kDocumentsFolderType, fnfErr},
      {kSystemDomain, kTemporaryFolderType, fnfErr},
      {kUserDomain, kSystemFolderType, fnfErr},
      {kNetworkDomain, kPreferencesFolderType, fnfErr},
      {kUserDomain, FourCC("zzzz"), fnfErr},
      {7, kPreferencesFolderType, nsvErr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.err, FindFolder(c.vRefNum, c.type, kCreateFolder, &vol, &id)) << c.type;
  // Domain and type are valid here, leaving the null result pointer as the only reason for
  // paramErr.
  EXPECT_EQ(paramErr, FindFolder(kUserDomain, kPreferencesFolderType, kCreateFolder, nullptr, &id));
}

TEST_F(Folders, WithoutARootTheUserFoldersFollowXdg) {
  const std::string home = Root() + "/home";
  // A null value stands for a variable that is not set. The suite's root has to go first, since
  // the XDG variables below count only without it.
  ScopedEnv noRoot("SUITE_HOME", nullptr);
  ScopedEnv homeEnv("HOME", home.c_str());
  ScopedEnv config("XDG_CONFIG_HOME", (home + "/cfg").c_str());
  // The XDG rules accept absolute paths only, so this value is passed over and application support
  // falls back to .local/share below HOME.
  ScopedEnv data("XDG_DATA_HOME", "relative/is/ignored");
  ScopedEnv state("XDG_STATE_HOME", nullptr);
  ScopedEnv cache("XDG_CACHE_HOME", nullptr);
  ScopedEnv documents("XDG_DOCUMENTS_DIR", nullptr);
  ScopedEnv prefix("SUITE_PREFIX", (Root() + "/prefix").c_str());
  struct Case {
    SInt16 domain;
    OSType type;
    std::string path;
  };
  // Only preferences follow a variable here, to home/cfg; the other user folders take their
  // defaults below HOME. The local and system rows lie below SUITE_PREFIX, in the data folder
  // share/scanner-suite.
  const Case cases[] = {
      {kUserDomain, kPreferencesFolderType, home + "/cfg"},
      {kUserDomain, kApplicationSupportFolderType, home + "/.local/share"},
      {kUserDomain, kCachedDataFolderType, home + "/.cache"},
      {kUserDomain, kDocumentsFolderType, home + "/Documents"},
      {kUserDomain, kCurrentUserFolderType, home},
      {kLocalDomain, kApplicationSupportFolderType, Root() + "/prefix/share/scanner-suite/Application Support"},
      {kSystemDomain, kColorSyncProfilesFolderType, Root() + "/prefix/share/scanner-suite/System/ColorSync/Profiles"},
  };
  // The install's folders are made by installing, never by the suite.
  for (const Case& c : cases) {
    SInt16 vol = 0;
    SInt32 id = 0;
    // Outside the user domain, the first call must fail with permErr and make nothing, even though
    // creation was asked for. The test then makes the folder as an installer would, and the same
    // call below has to find it. User folders skip this step and are made by that call.
    if (c.domain != kUserDomain) {
      EXPECT_EQ(permErr, FindFolder(c.domain, c.type, kCreateFolder, &vol, &id)) << c.path;
      EXPECT_FALSE(fs::exists(c.path)) << c.path;
      fs::create_directories(c.path);
    }
    ASSERT_EQ(noErr, FindFolder(c.domain, c.type, kCreateFolder, &vol, &id)) << c.path;
    EXPECT_EQ(FolderID(c.path), id) << c.path;
  }
  // The catalogue went to the XDG state folder of that home.
  EXPECT_TRUE(fs::exists(home + "/.local/state/scanner-suite/directory-ids"));
}

TEST_F(Folders, WithoutARootTheSystemSoundsAreTheSoundTheme) {
  ScopedEnv noRoot("SUITE_HOME", nullptr);
  ScopedEnv home("HOME", (Root() + "/home").c_str());
  ScopedEnv userData("XDG_DATA_HOME", nullptr);
  ScopedEnv prefix("SUITE_PREFIX", (Root() + "/prefix").c_str());
  // The first data folder of the list that holds the theme; relative and
  // empty entries are passed over.
  fs::create_directories(Root() + "/second/sounds/freedesktop/stereo");
  // The theme lies in two folders, so the result shows that the order of the list decides.
  fs::create_directories(Root() + "/third/sounds/freedesktop/stereo");
  // The list reads: a relative entry, first, an empty entry between the two colons, second, third.
  // The folder first is absolute but holds no theme, so the search goes on to second and stops
  // there.
  const std::string dirs = "relative:" + Root() + "/first::" + Root() + "/second:" + Root() + "/third";
  ScopedEnv data("XDG_DATA_DIRS", dirs.c_str());
  SInt16 vol = 0;
  SInt32 id = 0;
  ASSERT_EQ(noErr, FindFolder(kSystemDomain, kSystemSoundsFolderType, kDontCreateFolder, &vol, &id));
  EXPECT_EQ(FolderID(Root() + "/second/sounds/freedesktop/stereo"), id);
  // The user's own domain keeps its library folder.
  ASSERT_EQ(noErr, FindFolder(kUserDomain, kSystemSoundsFolderType, kCreateFolder, &vol, &id));
  // With XDG_DATA_HOME not set, the user's library is .local/share below HOME, and the theme list
  // has no say in it.
  EXPECT_EQ(FolderID(Root() + "/home/.local/share/Sounds"), id);
}

// What a folder holds before each write: a file, a resource file and a
// folder.
void FillFolder(const std::string& folder) {
  // Clearing the folder first removes what an earlier call left, such as new, g or r, so that the
  // next call meets the same items again.
  fs::remove_all(folder);
  fs::create_directories(folder + "/d");
  std::ofstream(folder + "/f") << "x";
  ASSERT_EQ(noErr, TBCreateResFilePath((folder + "/res").c_str()));
}

// A listing of a tree, each file with its bytes.
std::map<std::string, std::string> TreeOf(const std::string& root) {
  // Keyed by path, so two listings compare equal whatever order the directory is read in.
  std::map<std::string, std::string> tree;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    std::ifstream in(item.path(), std::ios::binary);
    // A folder is listed with an empty string; its key alone records that it is there.
    tree[item.path().string()] = item.is_regular_file() ? std::string(std::istreambuf_iterator<char>(in), {}) : "";
  }
  return tree;
}

// The suite never writes its install, even where the file system would let
// it (as root, below /usr): every call that creates, writes, renames,
// deletes or marks an item in the install's folders, named directly or
// through a link, is refused with permErr and leaves the install as it was.
// The same calls work beside those folders.
TEST_F(Folders, NothingIsWrittenInTheInstall) {
  const std::string install = Root() + "/install";
  for (const char* part : {"/bin", "/lib/scanner-suite/private", "/share/scanner-suite/Profiles"})
    FillFolder(install + part);
  // Set only after the folders are filled: once the prefix names this install, FillFolder's own
  // resource file would be refused there.
  ScopedEnv prefix("SUITE_PREFIX", install.c_str());
  // The link lies outside the install but leads into it, so link/Profiles and the Profiles folder
  // of the install are one place under two names.
  fs::create_directory_symlink(install + "/share/scanner-suite", Root() + "/link");
  std::ofstream(Root() + "/outside") << "copied";
  // Taken after the folders are filled and before the first refused call, as the state to compare
  // with at the end.
  const auto shipped = TreeOf(install);
  const auto spec = [](const std::string& path) { return filestest::SpecOf(path); };
  // Each entry takes the folder to write in and brings its result down to an OSErr, so one loop
  // can expect either permErr or noErr from all of them.
  const struct {
    const char* call;
    std::function<OSErr(const std::string& folder)> write;
  } calls[] = {
      {"FSpCreate", [&](auto& f) { FSSpec s = spec(f + "/new"); return FSpCreate(&s, 'ttxt', 'TEXT', 0); }},
      {"FSpDirCreate", [&](auto& f) { FSSpec s = spec(f + "/new"); SInt32 id; return FSpDirCreate(&s, 0, &id); }},
      {"FSpOpenDF", [&](auto& f) {
         FSSpec s = spec(f + "/f");
         SInt16 ref = 0;
         const OSErr err = FSpOpenDF(&s, fsRdWrPerm, &ref);
         // A refused open leaves ref at 0. One that succeeds is closed here, or the file would
         // stay open for writing after the call.
         if (ref) FSClose(ref);
         return err;
       }},
      {"FSpDelete", [&](auto& f) { FSSpec s = spec(f + "/f"); return FSpDelete(&s); }},
      {"FSpRename", [&](auto& f) { FSSpec s = spec(f + "/f"); return FSpRename(&s, filestest::PStr("g")); }},
      {"FSpSetFInfo", [&](auto& f) {
         FSSpec s = spec(f + "/f");
         FInfo info{'TEXT', 'ttxt', 0, {}, 0};
         return FSpSetFInfo(&s, &info);
       }},
      {"FSpFileCopy", [&](auto& f) {
         // The source lies outside the install, so a refusal can come only from the target folder.
         FSSpec from = spec(Root() + "/outside"), to = spec(f);
         return FSpFileCopy(&from, &to, nullptr, nullptr, 0, false);
       }},
      {"DeleteDirectory", [&](auto& f) { FSSpec s = spec(f + "/d"); return DeleteDirectory(s.vRefNum, s.parID, s.name); }},
      {"TBFolderTakesFiles", [&](auto& f) { return TBFolderTakesFiles(kTBVolumeRefNum, FolderID(f)); }},
      {"TBReplaceFile", [&](auto& f) { return TBReplaceFile((f + "/f").c_str(), "y", 1); }},
      {"TBReserveName", [&](auto& f) { return TBReserveName((f + "/r").c_str()) == 0 ? OSErr(noErr) : OSErr(permErr); }},
      {"TBCreateResFilePath", [&](auto& f) { return TBCreateResFilePath((f + "/r").c_str()); }},
      {"TBOpenResFilePath", [&](auto& f) {
         const SInt16 ref = TBOpenResFilePath((f + "/res").c_str(), fsRdWrPerm);
         if (ref > 0) CloseResFile(ref);
         // ResError is asked only when the open failed, before another resource call can replace
         // its value.
         return ref > 0 ? OSErr(noErr) : ResError();
       }},
  };
  // The same calls run in four places that belong to the install, one of them through the link,
  // and in one beside it. That last place shows that the refusals come from the place and not from
  // a badly made call.
  const struct {
    std::string folder;
    OSErr result;
  } places[] = {
      {install + "/share/scanner-suite/Profiles", permErr},
      {Root() + "/link/Profiles", permErr},
      {install + "/lib/scanner-suite/private", permErr},
      {install + "/bin", permErr},
      {Root() + "/beside", noErr},
  };
  for (const auto& [folder, result] : places) {
    for (const auto& c : calls) {
      // Where calls succeed they use up their items: FSpDelete removes f, which FSpRename needs
      // next, so the folder is filled anew before each call. In the install nothing changes, and
      // filling there would itself be refused for the resource file.
      if (result == noErr) FillFolder(folder);
      EXPECT_EQ(result, c.write(folder)) << c.call << " in " << folder;
    }
  }
  // An error code alone would not show that nothing was touched, so names and bytes are compared
  // as well.
  EXPECT_EQ(shipped, TreeOf(install));
  // Asked for as allowed, a file of the install opens for reading only.
  FSSpec file = spec(install + "/bin/f");
  SInt16 ref = 0;
  ASSERT_EQ(noErr, FSpOpenDF(&file, fsCurPerm, &ref));
  long count = 1;
  // The open succeeds and the write is what fails, with the error of a read-only path rather than
  // the permErr of the calls above.
  EXPECT_EQ(wrPermErr, FSWrite(ref, &count, "y"));
  FSClose(ref);
}

TEST(InstallPrefix, FromTheEnvironmentElseAboveTheLibrary) {
  {
    // The inner block ends this setting before the next part looks at the prefix without it.
    ScopedEnv prefix("SUITE_PREFIX", "/opt/suite");
    EXPECT_STREQ("/opt/suite", TBInstallPrefix());
  }
  ScopedEnv prefix("SUITE_PREFIX", nullptr);
  // Tests run from the stage folder: bin/ for programs, the suite's own
  // libraries folder for libraries.
  fs::path stage = fs::canonical("/proc/self/exe").parent_path().parent_path();
  // The test program lies at stage/bin/name, so two steps up from it give the stage folder, which
  // must also be the prefix found without the variable.
  EXPECT_EQ(stage, fs::canonical(TBInstallPrefix()));
  EXPECT_TRUE(fs::exists(TBInstalledPath(kTBInstallLibraries, "libToolbox.so")));
}

// Each part of an install in its own folder; the compiled items a path of the
// install's data names lie at the same path below the bundles folder, while a
// path elsewhere (a SUITE_HOME root) stays where it is.
TEST(InstallPrefix, PartsAndCompiledItemsLieInTheirOwnFolders) {
  ScopedEnv prefix("SUITE_PREFIX", "/opt/suite");
  EXPECT_EQ("/opt/suite/bin/Quasset", TBInstalledPath(kTBInstallPrograms, "Quasset"));
  // Without a name the folder of that part is returned, with no slash at its end.
  EXPECT_EQ("/opt/suite/lib/scanner-suite/private", TBInstalledPath(kTBInstallLibraries));
  EXPECT_EQ("/opt/suite/lib/scanner-suite/Quasset.app", TBInstalledPath(kTBInstallBundles, "Quasset.app"));
  EXPECT_EQ("/opt/suite/share/scanner-suite/Quasset.rsrc", TBInstalledPath(kTBInstallData, "Quasset.rsrc"));
  // A path below share/scanner-suite moves to lib/scanner-suite with its remainder unchanged. The
  // data folder itself stays as it is, and so does scanner-suite-old: it begins with the same text
  // but is another folder, so the match has to end at a whole path component.
  const struct {
    const char* path;
    const char* compiled;
  } cases[] = {
      {"/opt/suite/share/scanner-suite/Application Support/M/Support Bundles",
       "/opt/suite/lib/scanner-suite/Application Support/M/Support Bundles"},
      {"/opt/suite/share/scanner-suite", "/opt/suite/share/scanner-suite"},
      {"/opt/suite/share/scanner-suite-old/M", "/opt/suite/share/scanner-suite-old/M"},
      {"/home/u/Local/Library/Application Support/M", "/home/u/Local/Library/Application Support/M"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.compiled, TBCompiledPath(c.path)) << c.path;
}

}  // namespace
