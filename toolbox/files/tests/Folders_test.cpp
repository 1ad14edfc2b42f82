// SPDX-License-Identifier: GPL-3.0-or-later
// FindFolder under the configurable root and under XDG, and the install
// prefix.
#include "FilesTestSupport.h"

#include <testsupport/ScopedEnv.h>

#include <toolbox/Folders.h>

#include <cstdlib>
#include <filesystem>

using filestest::FolderID;

namespace {

namespace fs = std::filesystem;

using testsupport::ScopedEnv;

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
    EXPECT_EQ(FolderID(Root() + c.relative), id) << c.relative;
  }
}

TEST_F(Folders, MissingFolderIsMadeOnlyWhenAsked) {
  SInt16 vol = 0;
  SInt32 id = 0;
  EXPECT_EQ(fnfErr, FindFolder(kLocalDomain, kApplicationSupportFolderType, kDontCreateFolder, &vol, &id));
  EXPECT_FALSE(fs::exists(Root() + "/Local"));
  ASSERT_EQ(noErr, FindFolder(kLocalDomain, kApplicationSupportFolderType, kCreateFolder, &vol, &id));
  SInt32 again = 0;
  ASSERT_EQ(noErr, FindFolder(kLocalDomain, kApplicationSupportFolderType, kDontCreateFolder, &vol, &again));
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
  EXPECT_EQ(paramErr, FindFolder(kUserDomain, kPreferencesFolderType, kCreateFolder, nullptr, &id));
}

TEST_F(Folders, WithoutARootTheUserFoldersFollowXdg) {
  const std::string home = Root() + "/home";
  ScopedEnv noRoot("SUITE_HOME", nullptr);
  ScopedEnv homeEnv("HOME", home.c_str());
  ScopedEnv config("XDG_CONFIG_HOME", (home + "/cfg").c_str());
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
  const Case cases[] = {
      {kUserDomain, kPreferencesFolderType, home + "/cfg"},
      {kUserDomain, kApplicationSupportFolderType, home + "/.local/share"},
      {kUserDomain, kCachedDataFolderType, home + "/.cache"},
      {kUserDomain, kDocumentsFolderType, home + "/Documents"},
      {kUserDomain, kCurrentUserFolderType, home},
      {kLocalDomain, kApplicationSupportFolderType, Root() + "/prefix/share/scanner-suite/Application Support"},
      {kSystemDomain, kColorSyncProfilesFolderType, Root() + "/prefix/share/scanner-suite/System/ColorSync/Profiles"},
  };
  for (const Case& c : cases) {
    SInt16 vol = 0;
    SInt32 id = 0;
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
  fs::create_directories(Root() + "/third/sounds/freedesktop/stereo");
  const std::string dirs = "relative:" + Root() + "/first::" + Root() + "/second:" + Root() + "/third";
  ScopedEnv data("XDG_DATA_DIRS", dirs.c_str());
  SInt16 vol = 0;
  SInt32 id = 0;
  ASSERT_EQ(noErr, FindFolder(kSystemDomain, kSystemSoundsFolderType, kDontCreateFolder, &vol, &id));
  EXPECT_EQ(FolderID(Root() + "/second/sounds/freedesktop/stereo"), id);
  // The user's own domain keeps its library folder.
  ASSERT_EQ(noErr, FindFolder(kUserDomain, kSystemSoundsFolderType, kCreateFolder, &vol, &id));
  EXPECT_EQ(FolderID(Root() + "/home/.local/share/Sounds"), id);
}

TEST(InstallPrefix, FromTheEnvironmentElseAboveTheLibrary) {
  {
    ScopedEnv prefix("SUITE_PREFIX", "/opt/suite");
    EXPECT_STREQ("/opt/suite", TBInstallPrefix());
  }
  ScopedEnv prefix("SUITE_PREFIX", nullptr);
  // Tests run from the stage folder: bin/ for programs, the suite's own
  // libraries folder for libraries.
  fs::path stage = fs::canonical("/proc/self/exe").parent_path().parent_path();
  EXPECT_EQ(stage, fs::canonical(TBInstallPrefix()));
  EXPECT_TRUE(fs::exists(TBInstalledPath(kTBInstallLibraries, "libToolbox.so")));
}

// Each part of an install in its own folder; the compiled items a path of the
// install's data names lie at the same path below the bundles folder, while a
// path elsewhere (a SUITE_HOME root) stays where it is.
TEST(InstallPrefix, PartsAndCompiledItemsLieInTheirOwnFolders) {
  ScopedEnv prefix("SUITE_PREFIX", "/opt/suite");
  EXPECT_EQ("/opt/suite/bin/Quasset", TBInstalledPath(kTBInstallPrograms, "Quasset"));
  EXPECT_EQ("/opt/suite/lib/scanner-suite/private", TBInstalledPath(kTBInstallLibraries));
  EXPECT_EQ("/opt/suite/lib/scanner-suite/Quasset.app", TBInstalledPath(kTBInstallBundles, "Quasset.app"));
  EXPECT_EQ("/opt/suite/share/scanner-suite/Quasset.rsrc", TBInstalledPath(kTBInstallData, "Quasset.rsrc"));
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
