// SPDX-License-Identifier: GPL-3.0-or-later
// The maker's folders, the default settings context, folder FSSpecs
// turned into their contents' FSSpecs, and the system-version test.
#include <servicore/FolderUtils.h>
#include <servicore/ScannerAccess.h>

#include "ChildSpec.h"
#include "FolderListing.h"

#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/Gestalt.h>
#include <toolbox/MoreFiles.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Mac Roman letters with diacritical marks (0x80 up) and their plain
// letters; every other byte stands for itself.
unsigned char PlainLetter(unsigned char c) {
  // One letter for each of the 32 bytes from 0x80 to 0x9F, indexed by the byte less 0x80; dropping
  // a letter would shift those after it.
  static constexpr char kFrom80[] = "AACENOUaaaaaaceeeeiiiinooooouuuu";  // 0x80-0x9F
  if (c >= 0x80 && c <= 0x9F) return static_cast<unsigned char>(kFrom80[c - 0x80]);
  switch (c) {
    case 0xCB: case 0xCC: case 0xE5: case 0xE7: return 'A';
    case 0xCD: case 0xEE: case 0xEF: case 0xF1: return 'O';
    case 0xE6: case 0xE8: case 0xE9: return 'E';
    case 0xEA: case 0xEB: case 0xEC: case 0xED: return 'I';
    case 0xF2: case 0xF3: case 0xF4: return 'U';
    case 0xD8: return 'y';
    case 0xD9: return 'Y';
    default: return c;
  }
}

bool SameIgnoringDiacritics(ConstStr255Param a, ConstStr255Param b) {
  // One byte maps to one byte, so names of different length cannot match. Upper and lower case
  // stay distinct.
  if (a[0] != b[0]) return false;
  for (int i = 1; i <= a[0]; ++i)
    if (PlainLetter(a[i]) != PlainLetter(b[i])) return false;
  return true;
}

// Where earlier versions kept the default settings context: the user's
// Documents folder, or the home folder for the super-user.
OSErr OldContextsFolder(SInt16* vRefNum, SInt32* dirID) {
  const OSType folder = geteuid() == 0 ? kCurrentUserFolderType : kDocumentsFolderType;
  return FindFolder(kUserDomain, folder, kDontCreateFolder, vRefNum, dirID);
}

// Looks up `name` in the folder; creates it when missing and allowed.
OSErr ResolveContext(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, SInt16 create, FSSpec* out) {
  FSSpec spec;
  // A missing item gives fnfErr but still a usable spec, which the creation below needs.
  OSErr err = FSMakeFSSpec(vRefNum, dirID, name, &spec);
  if (err == fnfErr && create == 1) {
    CXMCreateFolder(&spec, 0);
    // CXMCreateFolder returns noErr even when nothing was made, so this second lookup is what
    // tells whether the folder now exists.
    err = FSMakeFSSpec(vRefNum, dirID, name, &spec);
  }
  if (err != noErr) return err;
  if (!IsFolder(spec)) return dupFNErr;  // the name belongs to a file
  *out = spec;
  return noErr;
}

// The spec of the folder named by user-interface string `index` in the
// folder, made when missing and `create` is set.
OSErr UIStringChildFolder(SInt16 vRefNum, SInt32 dirID, SInt16 index, Boolean create, FSSpec* folder) {
  OSErr err = MakeUIStringChildSpec(vRefNum, dirID, index, folder);
  // On fnfErr the spec already holds volume, parent and name, ready for creation. Without create
  // the caller gets fnfErr.
  if (err == fnfErr && create) {
    SInt32 made = 0;
    err = FSpDirCreate(folder, smSystemScript, &made);
  }
  return err;
}

}  // namespace

OSErr MakeChildSpec(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, FSSpec* spec) {
  // A colon would make the File Manager read the name as a path, which could lead out of the given
  // folder; an empty name would mean the folder itself.
  if (!name || name[0] == 0 || std::memchr(name + 1, ':', name[0])) return bdNamErr;
  return FSMakeFSSpec(vRefNum, dirID, name, spec);
}

OSErr MakeUIStringChildSpec(SInt16 vRefNum, SInt32 dirID, SInt16 index, FSSpec* spec) {
  Str255 name;
  std::memcpy(name, GetUIString(index, 0, nullptr, nullptr), sizeof(name));
  return MakeChildSpec(vRefNum, dirID, name, spec);
}

namespace {

// The disk name of user-interface string `index`.
std::string UIStringName(SInt16 index) {
  const unsigned char* name = GetUIString(index, 0, nullptr, nullptr);
  return TBMacRomanToUTF8(name + 1, name[0]);
}

// What an item another user made on the way to a folder is, in words: as
// its folder lists it, for the item itself is refused.
std::string ItemKind(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  std::vector<TBFolderItem> items;
  // For an item directly under the root the slash is at 0 and the cut path would be empty, so "/"
  // is listed instead.
  if (slash == std::string::npos || TBListFolder(slash == 0 ? "/" : path.substr(0, slash).c_str(), &items) != noErr)
    return "item";
  const std::string name = path.substr(slash + 1);
  for (const TBFolderItem& item : items)
    if (item.name == name)
      return S_ISLNK(item.st.st_mode) ? "symbolic link" : S_ISDIR(item.st.st_mode) ? "folder" : "file";
  return "item";
}

}  // namespace

// Checks the folders in turn and words a message for the first one refused; an empty string means
// that none was. The list joins the toolbox's own folders with the preferences folder, the
// settings folder inside it and the maker folder.
std::string SJFMOwnFoldersRefused() {
  std::vector<std::string> folders = TBOwnFolders();
  const std::string preferences = TBUserFolderPath(kPreferencesFolderType) + "/" + UIStringName(kUIStrPreferencesFolder);
  folders.push_back(preferences);
  folders.push_back(preferences + "/" + UIStringName(kUIStrSettingsFolder));
  folders.push_back(TBUserFolderPath(kApplicationSupportFolderType) + "/" + UIStringName(kUIStrMakerFolder));
  for (const std::string& folder : folders) {
    std::string refused;
    if (TBCheckOwnFolder(folder, &refused) == noErr) continue;
    const std::string what = "\"" + refused + "\" is another user's " + ItemKind(refused) +
                             " in a shared folder (one anyone may write, such as /tmp)";
    // The refused path may be a folder higher up than the one checked, and then the message names
    // both.
    const std::string where = refused == folder ? "" : ", on the way to \"" + folder + "\"";
    return what + where +
           ", where the suite keeps your settings: nothing is read or written there, and nothing is scanned; remove "
           "it, or set XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_STATE_HOME and XDG_CACHE_HOME to folders of your own";
  }
  return {};
}

// Finds the maker folder inside the user's application support folder; with create set, both
// levels are made when missing. The two results are to be used only after noErr, since dirID is
// handed straight to the lookup before the folder test.
OSErr SJFMGetUserWorkFolder(SInt16* vRefNum, SInt32* dirID, Boolean create) {
  SInt16 dataVRefNum = 0;
  SInt32 dataDirID = 0;
  OSErr err = FindFolder(kUserDomain, kApplicationSupportFolderType, create, &dataVRefNum, &dataDirID);
  if (err != noErr) return err;
  FSSpec folder;
  err = UIStringChildFolder(dataVRefNum, dataDirID, kUIStrMakerFolder, create, &folder);
  if (err != noErr) return err;
  Boolean isDirectory = false;
  err = GetDirectoryID(folder.vRefNum, folder.parID, folder.name, dirID, &isDirectory);
  // A plain file of that name is turned into an error here, because the lookup itself succeeds for
  // files too.
  if (err == noErr && !isDirectory) err = dirNFErr;
  if (err == noErr) *vRefNum = folder.vRefNum;
  return err;
}

SInt16 IsThisX() {
  SInt32 version = 0;
  // The system version is coded in hexadecimal digits, so the test holds from 0x1010, which is
  // 10.1. A failed Gestalt call counts as 0.
  return Gestalt(FourCC("sysv"), &version) == noErr && version > 0x100F ? 1 : 0;
}

SInt16 IsThis103() {
  SInt32 version = 0;
  // Holds from 0x1030, which is 10.3.
  return Gestalt(FourCC("sysv"), &version) == noErr && version > 0x102F ? 1 : 0;
}

void CopyFSSp(const FSSpec* from, FSSpec* to) {
  if (from && to) *to = *from;
}

// Turns a spec that names a folder into contents form: parID becomes the folder's own ID and the
// name becomes empty. Children can then be looked up with vRefNum and parID directly.
OSErr SJFMMakeDirFSSp(FSSpec* spec) {
  if (!spec) return paramErr;
  SInt32 dirID = 0;
  Boolean isDirectory = false;
  // isDirectory is not consulted afterwards, so callers that must have a folder test it with
  // IsFolder beforehand. On failure the spec stays as it was.
  const OSErr err = GetDirectoryID(spec->vRefNum, spec->parID, spec->name, &dirID, &isDirectory);
  if (err != noErr) return err;
  spec->parID = dirID;
  spec->name[0] = 0;
  return noErr;
}

OSErr SJFGetCurrentDir(FSSpec* spec) {
  if (!spec) return paramErr;
  // The root has no real parent directory whose entries could be listed, so its fixed ID is filled
  // in directly.
  if (spec->parID == fsRtParID) {
    spec->parID = fsRtDirID;
    spec->name[0] = 0;
    return noErr;
  }
  // Stepping past 32767 makes the 16-bit index negative, which ends the loop with fnfErr.
  for (SInt16 index = 1; index > 0; ++index) {
    Str255 name;
    CInfoPBRec pb{};
    pb.dirInfo.ioNamePtr = name;
    pb.dirInfo.ioVRefNum = spec->vRefNum;
    pb.dirInfo.ioDrDirID = spec->parID;
    pb.dirInfo.ioFDirIndex = index;
    const OSErr err = PBGetCatInfoSync(&pb);
    if (err != noErr) return err;
    // The first folder whose name matches wins; its ID then replaces the parent's, as in
    // SJFMMakeDirFSSp.
    if ((pb.dirInfo.ioFlAttrib & kioFlAttribDirMask) && SameIgnoringDiacritics(name, spec->name)) {
      spec->parID = pb.dirInfo.ioDrDirID;
      spec->name[0] = 0;
      return noErr;
    }
  }
  return fnfErr;
}

// The result is no OSErr: 1 means found, 0 not found, and a null spec gives an error code. Callers
// therefore compare with 1. The spec is written only on success.
SInt16 SJFMGetKorvessaFolder(FSSpec* spec, SInt16) {
  if (!spec) return kNullFolderSpecErr;
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  if (FindFolder(kLocalDomain, kApplicationSupportFolderType, kDontCreateFolder, &vRefNum, &dirID) != noErr) return 0;
  FSSpec folder;
  if (MakeUIStringChildSpec(vRefNum, dirID, kUIStrMakerFolder, &folder) != noErr || !IsFolder(folder)) return 0;
  if (SJFMMakeDirFSSp(&folder) != noErr) return 0;
  *spec = folder;
  return 1;
}

OSErr SJFMGetSupportBundlesPath(std::string* path) {
  if (!path) return paramErr;
  FSSpec maker;
  std::string folder;
  if (SJFMGetKorvessaFolder(&maker, 0) != 1) return fnfErr;
  if (OSErr err = FSSpecToPath(&maker, &folder); err != noErr) return err;
  // A trailing slash would double up with the one that begins the appended name.
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  *path = TBCompiledPath(folder) + "/Support Bundles";
  return noErr;
}

OSErr SJFMGetSupportBundlesFolder(FSSpec* contents) {
  if (!contents) return paramErr;
  std::string path;
  if (OSErr err = SJFMGetSupportBundlesPath(&path); err != noErr) return err;
  if (OSErr err = PathToFSSpec(path.c_str(), contents); err != noErr) return err;
  // PathToFSSpec names the folder itself; callers of this function expect its contents form.
  return SJFMMakeDirFSSp(contents);
}

// Resolves a named folder inside the maker folder and hands it back in contents form. Nothing is
// created here, unlike in SJFMGetUserMakerSubFolder.
OSErr MakerSubFolder(SInt16 index, FSSpec* contents) {
  FSSpec folder;
  if (SJFMGetKorvessaFolder(&folder, 0) != 1) return fnfErr;
  // The maker folder is in contents form, so its parID is the parent for the child. The IDs are
  // passed by value, which lets the same variable take the result.
  const OSErr err = MakeUIStringChildSpec(folder.vRefNum, folder.parID, index, &folder);
  if (err != noErr) return err;
  if (!IsFolder(folder)) return dirNFErr;
  *contents = folder;
  return SJFMMakeDirFSSp(contents);
}

// With create set, the application support folder, the maker folder and the named folder are made
// in that order when missing.
OSErr SJFMGetUserMakerSubFolder(SInt16 index, FSSpec* contents, Boolean create) {
  if (!contents) return paramErr;
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  OSErr err = SJFMGetUserWorkFolder(&vRefNum, &dirID, create);
  if (err != noErr) return err;
  FSSpec folder;
  err = UIStringChildFolder(vRefNum, dirID, index, create, &folder);
  if (err != noErr) return err;
  // The lookup also succeeds for a plain file, which must not pass as a folder.
  if (!IsFolder(folder)) return dirNFErr;
  *contents = folder;
  return SJFMMakeDirFSSp(contents);
}

// Uses the same results as SJFMGetKorvessaFolder, 1 for found and 0 for not. Creation happens for
// a create value of exactly 1.
SInt16 SJFMGetKorvessaPreferencesFolder(FSSpec* spec, SInt16 create) {
  if (!spec) return kNullFolderSpecErr;
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  if (FindFolder(kUserDomain, kPreferencesFolderType, Boolean(create == 1), &vRefNum, &dirID) != noErr) return 0;
  FSSpec folder;
  OSErr err = MakeUIStringChildSpec(vRefNum, dirID, kUIStrPreferencesFolder, &folder);
  if (err == fnfErr && create == 1) {
    SInt32 created = 0;
    if (FSpDirCreate(&folder, smSystemScript, &created) != noErr) return 0;
    FSSpec sub;
    // The settings folder is made only together with a new preferences folder. Its own failure is
    // not reported, as the preferences folder is already usable.
    if (MakeUIStringChildSpec(vRefNum, created, kUIStrSettingsFolder, &sub) == fnfErr)
      FSpDirCreate(&sub, smSystemScript, &created);
    err = noErr;
  }
  if (err != noErr || !IsFolder(folder) || SJFMMakeDirFSSp(&folder) != noErr) return 0;
  *spec = folder;
  return 1;
}

OSErr MDUGetDeskFolderSpec(FSSpec* spec, SInt16 volume, SInt16 want) {
  if (!spec) return paramErr;
  // The caller wants no folder: the spec is marked by its volume number, and name and parID keep
  // their old values.
  if (want == 0) {
    spec->vRefNum = -9999;
    return -1;
  }
  spec->name[0] = 0;
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  const OSErr err = FindFolder(volume, kDesktopFolderType, kDontCreateFolder, &vRefNum, &dirID);
  if (err != noErr) return err;
  spec->vRefNum = vRefNum;
  spec->parID = dirID;
  // The spec is already in contents form; this call confirms that the directory can be reached.
  return SJFMMakeDirFSSp(spec);
}

// Creation errors are not passed on, so a caller that needs the folder has to look it up
// afterwards, as ResolveContext does.
OSErr CXMCreateFolder(const FSSpec* spec, SInt16) {
  if (!spec) return noErr;
  SInt32 created = 0;
  FSpDirCreate(spec, smSystemScript, &created);
  FSpSetHasCustomIcon(spec);
  return noErr;
}

// Chooses a name, then a place, then resolves the folder. The name is the caller's, else the
// current scanner's, else the default string. The place is the given parent, else the user's work
// folder, with the old place as a fallback.
OSErr CXMGetDefaultContext(const FSSpec* parent, const unsigned char* name, FSSpec* out, SInt16 create) {
  Str255 chosen{};
  if (name && name[0]) {
    std::memcpy(chosen, name, size_t(name[0]) + 1);
  } else {
    Scanner().SEM2_GetCurrentScannerInfo(chosen, nullptr, nullptr, nullptr);
    if (chosen[0] == 0) std::memcpy(chosen, GetUIString(kUIStrDefaultContext, 0, nullptr, nullptr), sizeof(chosen));
  }
  // Scanner names come from the engine and names from callers: cleaned
  // before they become a folder name.
  Str63 folderName;
  TBSanitizeFileName(chosen, folderName);
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  FSSpec found;
  if (parent) {
    vRefNum = parent->vRefNum;
    dirID = parent->parID;
  } else {
    const OSErr work = SJFMGetUserWorkFolder(&vRefNum, &dirID, Boolean(create == 1));
    // A context an earlier version left at the old place is still used
    // there until one exists at the new place.
    SInt16 oldVRefNum = 0;
    SInt32 oldDirID = 0;
    // Both probes pass 0 for create, so that no new folder hides a context still kept at the old
    // place. A failed work folder is reported only after the old place was tried.
    const bool atNewPlace = work == noErr && ResolveContext(vRefNum, dirID, folderName, 0, &found) == noErr;
    if (!atNewPlace && OldContextsFolder(&oldVRefNum, &oldDirID) == noErr &&
        ResolveContext(oldVRefNum, oldDirID, folderName, 0, &found) == noErr) {
      if (out) *out = found;
      return noErr;
    }
    if (work != noErr) return work;
  }
  OSErr err = ResolveContext(vRefNum, dirID, folderName, create, &found);
  // Tried after any failure, a missing folder included. If a file is named Scan, ResolveContext
  // gives dupFNErr and the folder Scan-1 is found or made instead.
  if (err != noErr) {
    Str255 second;
    // The suffix can push a full Str63 past its limit, so the name is joined in a Str255 and
    // sanitized back into a Str63.
    std::memcpy(second, folderName, size_t(folderName[0]) + 1);
    char suffix[8];
    const int n = std::snprintf(suffix, sizeof(suffix), "-%d", 1);
    std::memcpy(second + 1 + second[0], suffix, size_t(n));
    second[0] = UInt8(second[0] + n);
    TBSanitizeFileName(second, folderName);
    err = ResolveContext(vRefNum, dirID, folderName, create, &found);
  }
  if (err == noErr && out) *out = found;
  return err;
}
