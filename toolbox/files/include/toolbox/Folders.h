// SPDX-License-Identifier: GPL-3.0-or-later
// Folder Manager: the system's special folders, and where the installed
// system lies.
//
// With SUITE_HOME set (every test sets it), all folders lie under that root:
//   user domain    R/Library/<folder>, R/Documents, R/Desktop, R/tmp; R is home
//   local domain   R/Local/Library/<folder>
//   system domain  R/System/Library/<folder>
// Without it, the user domain follows XDG: Preferences in XDG_CONFIG_HOME,
// Application Support (and the other library folders) in XDG_DATA_HOME,
// Caches in XDG_CACHE_HOME, Documents and Desktop in XDG_DOCUMENTS_DIR and
// XDG_DESKTOP_DIR (else ~/Documents, ~/Desktop), temporary items in TMPDIR
// (else /tmp); the local domain is <prefix>/share/scanner-suite/<folder> and
// the system domain <prefix>/share/scanner-suite/System/<folder>, <prefix>
// being TBInstallPrefix().
//
// <folder> is the folder type's name: Preferences, Application Support,
// Caches, Extensions, Fonts, Help, Sounds, ColorSync/Profiles; the System
// Folder type is the system domain's library folder itself.
#pragma once

#include <toolbox/MacTypes.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Domains, passed where a volume reference goes.
enum : SInt16 {
  kOnSystemDisk = -32768,  // each folder type in its usual domain (below)
  kOnAppropriateDisk = -32767,
  kSystemDomain = -32766,
  kLocalDomain = -32765,
  kNetworkDomain = -32764,  // none here: fnfErr
  kUserDomain = -32763,
  kClassicDomain = -32762,  // the system domain
};

enum : Boolean { kDontCreateFolder = 0, kCreateFolder = 1 };

// On the system disk, Application Support is the local domain's; System
// Folder, Extensions, Fonts, Help, Sounds and ColorSync profiles are the
// system domain's; the rest are the user's.
enum : OSType {
  kSystemFolderType = FourCC("macs"),
  kDesktopFolderType = FourCC("desk"),
  kPreferencesFolderType = FourCC("pref"),
  kExtensionFolderType = FourCC("extn"),
  kFontsFolderType = FourCC("font"),
  kApplicationSupportFolderType = FourCC("asup"),
  kTemporaryFolderType = FourCC("temp"),
  kChewableItemsFolderType = FourCC("flnt"),
  kDocumentsFolderType = FourCC("docs"),
  kCurrentUserFolderType = FourCC("cusr"),
  kCachedDataFolderType = FourCC("cach"),
  kHelpFolderType = FourCC("hlp "),
  kSystemSoundsFolderType = FourCC("ssnd"),
  kColorSyncProfilesFolderType = FourCC("prof"),
};

// The folder's volume and directory ID. A missing folder gives fnfErr unless
// createFolder asks for it to be made (with its missing parents). An unknown
// folder type, or Documents, Desktop, home and temporary items outside the
// user domain, give fnfErr; a volume other than this one gives nsvErr. A
// folder another user made on its path, in a shared folder (sticky and
// writable by all, as /tmp), is not used, made or gone into, nor a link of
// theirs there followed: fileRefusedErr, linkRefusedErr.
OSErr FindFolder(SInt16 vRefNum, OSType folderType, Boolean createFolder, SInt16* foundVRefNum,
                 SInt32* foundDirID);
// The path FindFolder looks at for the user's folder of `folderType`, there
// or not; empty for a type it does not know.
std::string TBUserFolderPath(OSType folderType);
// The person's folders the suite itself keeps files in, there or not: the
// user domain's Preferences, Application Support and Caches, and the
// folder of the folder catalogue (see TBCheckOwnFolder).
std::vector<std::string> TBOwnFolders();

// The install prefix of the running system (bin/, lib/, share/ below it):
// SUITE_PREFIX when set; else the folder above the lib/ folder (or the
// suite's libraries folder) holding the platform library, or above the bin/ folder holding the running program; a
// build's stage folder is laid out the same way. The text stays valid until
// the next call on the same thread.
const char* TBInstallPrefix();

// The parts of an install, each in one folder below the prefix: the
// programs (bin), the private libraries the programs find through their run
// paths (lib/scanner-suite/private), the compiled plug-ins: bundles, frameworks
// and support bundles (lib/scanner-suite), and the shipped data: resources,
// profiles, tables (share/scanner-suite). Every look-up of an installed item
// goes through TBInstalledPath, so the layout is said once.
enum TBInstallPart : UInt32 { kTBInstallPrograms, kTBInstallLibraries, kTBInstallBundles, kTBInstallData };

// The path of an item of the running install: TBInstallPrefix(), the part's
// folder and `relative` below it (empty: the folder itself).
std::string TBInstalledPath(TBInstallPart part, std::string_view relative = {});

// The suite never writes its install: creating, writing, renaming,
// deleting or marking an item in or below the programs, plug-ins or data
// folder of the running install is refused with permErr, whatever the
// file system would allow (as root, below /usr too), and a file there
// asked for "as allowed" opens read-only. noErr for a path elsewhere
// (relative to the working folder when not absolute).
OSErr TBRefuseInstallWrite(const std::string& path);
// Called first by a build-time tool that writes the install tree it is
// part of (the resource compiler, the data writers): nothing is refused.
void TBAllowInstallWrites();

// The first of `items` (a part of the install and a path below it) that
// the running install lacks, as a line for the person: which item is
// missing, where it was looked for, and that SUITE_PREFIX chose the place
// when it did. Empty when the install holds them all.
struct TBInstalledItem {
  TBInstallPart part;
  std::string_view relative;
};
std::string TBMissingInstalledItem(std::initializer_list<TBInstalledItem> items);

// Where the compiled items lie that a path of the local domain names (the
// maker's support bundles, below its Application Support folder): an install
// keeps them apart from its data, so a path below the data folder
// (TBInstalledPath(kTBInstallData)) becomes the same path below the bundles
// folder; any other path, as under SUITE_HOME, is kept.
std::string TBCompiledPath(const std::string& path);
