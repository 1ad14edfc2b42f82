// SPDX-License-Identifier: GPL-3.0-or-later
// Small platform-facing helpers shared by the managers of this library: the
// system-version test, the user-interface strings of list 10000 (read
// through UIStrings.h), the maker's folders and the default settings
// context, folder FSSpecs turned into their contents' FSSpecs, files found
// by creator and type or by extension, the job file type of a model, path
// and file comparison.
//
// A folder travels in two forms: an FSSpec of the folder itself
// (volume, parent, name) or of its contents (volume, the folder's own ID as
// parent, empty name). The folder functions return the contents form.
#pragma once

#include <servicore/UIStrings.h>

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

#include <string>

enum : OSErr { kNullFolderSpecErr = -4002 };

// User-interface string numbers of list 10000 read here.
enum : SInt16 {
  kUIStrPreferencesFolder = 87,
  kUIStrDefaultContext = 102,
  kUIStrFilterFolder = 105,
  kUIStrSettingsFolder = 106,
  kUIStrMakerFolder = 199,
};

// 1 on 10.1 or later (Gestalt 'sysv' above 0x100F), else 0.
SInt16 IsThisX();
// 1 on 10.3 or later (above 0x102F), else 0.
SInt16 IsThis103();

// 1 with spec naming the contents of the maker's folder (user-interface
// string 199 in the local Application Support folder), 0 when it does not
// exist, -4002 for a null spec.
SInt16 SJFMGetKorvessaFolder(FSSpec* spec, SInt16 ignored);
// The path of the maker's "Support Bundles" folder, where the compiled
// plug-ins lie (an install keeps them below its bundles folder, apart from
// the maker's data: TBCompiledPath); fnfErr without a maker folder.
OSErr SJFMGetSupportBundlesPath(std::string* path);
// The same folder as the FSSpec of its contents; fnfErr when it is missing.
OSErr SJFMGetSupportBundlesFolder(FSSpec* contents);
// The same for the maker's preferences folder (string 87 in the user's
// Preferences folder); with create 1 a missing folder is made, with its
// settings sub-folder (string 106).
SInt16 SJFMGetKorvessaPreferencesFolder(FSSpec* spec, SInt16 create);
// A folder's FSSpec becomes its contents' FSSpec, a file's its parent
// folder's; an empty name names the folder (volume, parent) itself.
OSErr SJFMMakeDirFSSp(FSSpec* spec);
// The same for a folder, found by walking its parent (names compared
// case-sensitively, diacritical marks ignored); fnfErr when it is not there.
OSErr SJFGetCurrentDir(FSSpec* spec);
// want 0: volume -9999 and -1. Otherwise the contents of the Desktop folder.
OSErr MDUGetDeskFolderSpec(FSSpec* spec, SInt16 volume, SInt16 want);

// Whether the person's folders where the suite keeps its files (the
// toolbox's own, the maker's preferences folder with its settings
// sub-folder, and the user work folder below) lie only where the suite may
// use them (TBCheckOwnFolder): empty, or what refuses them and what to do,
// in words a program says before it scans anything.
std::string SJFMOwnFoldersRefused();

// The folder of the user's own working files of the suite (settings
// contexts, scratch files): the maker's folder (user-interface string 199)
// in the user's data folder ($XDG_DATA_HOME), made when `create` is set.
// dirNFErr when the name is taken by a file.
OSErr SJFMGetUserWorkFolder(SInt16* vRefNum, SInt32* dirID, Boolean create);
// The contents of the sub-folder named by user-interface string `index` of
// that folder, where what a person makes for the shipped data's folders of
// the same name goes (the shipped ones are never written); made with the
// work folder when `create` is set.
OSErr SJFMGetUserMakerSubFolder(SInt16 index, FSSpec* contents, Boolean create);

// The default settings-context folder: `name` (else the scanner's name,
// else string 102) in `parent` (contents form; null: the user's work folder
// above, or the Documents folder (the home folder for the super-user) where
// earlier versions kept it, while only that one exists). A name taken by a file or otherwise
// unusable is tried once more with "-1" appended. The folder's
// FSSpec goes to `out` on success; the result is 0 or the last
// File Manager code.
OSErr CXMGetDefaultContext(const FSSpec* parent, const unsigned char* name, FSSpec* out, SInt16 create);
// Creates the folder when missing and marks it with a custom icon. 0.
OSErr CXMCreateFolder(const FSSpec* spec, SInt16 unused);

// Walk a folder from *index (1 to start), adding 1 per entry examined: 0
// with the name in folder->name at the first match, else the catalog error
// (fnfErr past the last entry). FindFile matches files by creator and type;
// FindFile2 and FindFile3 match the name's last four characters against
// ".rsj", ".psj" or ".nsj" for job types 'r000', 'p000', 'n000' or
// materials 0, 1, 2 (anything else matches nothing).
OSErr SJFMFindFile(FSSpec* folder, SInt16* index, OSType creator, OSType type);
OSErr SJFMFindFile2(FSSpec* folder, SInt16* index, OSType jobType);
OSErr SJFMFindFile3(FSSpec* folder, SInt16* index, SInt16 material);

// The first character of type, then the model formatted "%03X" (its first
// three characters): MDUSetFileType('ABCD', 7) is 'A007'.
OSType MDUSetFileType(OSType type, SInt16 model);
// Same volume, parent and name (case-insensitive, diacritics significant).
Boolean MDUSameFile(const FSSpec* a, const FSSpec* b);
// The full path, cut to 255 characters; an empty result leaves path alone.
OSErr MDUT3_GetFullPath(const FSSpec* spec, Str255 path);

// Copies a 70-byte FSSpec.
void CopyFSSp(const FSSpec* from, FSSpec* to);
