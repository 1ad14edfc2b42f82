// SPDX-License-Identifier: GPL-3.0-or-later
// The working folder of a command-API run. It lies in the user's cache
// folder, or in the temporary folder when the cache cannot hold it (not
// writable, full, or not a folder), is made private (0700) under a name no
// other folder can hold (TBMakeTemporaryFolder), and carries a marker file;
// the run removes only the folder it made itself, so a user's folder of the
// same name or the user's settings context is never touched, nor anything
// another account put where run folders lie.
//
// The run holds a lock on its marker for as long as the folder lives, and
// the system drops the lock when the process ends, however it ends: a
// marked folder whose marker nobody holds was left by a run that was
// killed, and the next run removes it.
#include "CommandAPIState.h"

#include <servicore/UIStrings.h>

#include <toolbox/Files.h>
#include <toolbox/Folders.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kMarkerName = ".command-api-run";
constexpr SInt16 kRunFolderString = 16801;
constexpr std::size_t kBaseNameMax = 40;  // room for the unique suffix within 63 characters

FSSpec gRunFolder{};
bool gRunFolderMade = false;
int gMarkerLock = -1;  // the open marker whose lock says the run is alive

std::string RunPath() {
  std::string path;
  return FSSpecToPath(&gRunFolder, &path) == noErr ? path : std::string();
}

bool HasMarker(const std::string& folder) {
  struct stat st {};
  return !folder.empty() && TBStatItem(folder.c_str(), false, &st) == noErr && S_ISDIR(st.st_mode) &&
         TBStatItem((folder + "/" + kMarkerName).c_str(), false, &st) == noErr && S_ISREG(st.st_mode);
}

// The base of the folder name: the framework's string, kept to a safe
// file name.
std::string BaseName() {
  SInt16 length = 0, found = 0;
  const unsigned char* s = UISM_GetUIString(kRunFolderString, 0, &length, &found, 0);
  std::string name = found && s ? std::string(reinterpret_cast<const char*>(s) + 1, s[0]) : std::string();
  for (char& c : name)
    if (c == '/' || c == ':' || static_cast<unsigned char>(c) < 0x20) c = '_';
  if (name.empty() || name[0] == '.') name = "Command API Run";
  return name.substr(0, kBaseNameMax);
}

// The path of a user folder of `type`, made when missing.
OSErr UserFolderPath(OSType type, std::string* out) {
  SInt16 vRef = 0;
  SInt32 dirID = 0;
  if (const OSErr e = FindFolder(kUserDomain, type, kCreateFolder, &vRef, &dirID)) return e;
  FSSpec probe{};
  const OSErr e = FSMakeFSSpec(vRef, dirID, reinterpret_cast<ConstStr255Param>("\x01x"), &probe);
  if (e != noErr && e != fnfErr) return e;
  std::string path;
  if (const OSErr p = FSSpecToPath(&probe, &path)) return p;
  *out = std::filesystem::path(path).parent_path().string();
  return noErr;
}

// Removes the run folders in `place` that a killed run of this user left:
// marked, and their marker locked by no one. A folder being made has no
// marker yet (it is put in place locked), and a live run's is locked.
void RemoveLeftRunFolders(const std::string& place) {
  const std::string prefix = BaseName() + "-";
  std::vector<TBFolderItem> items;
  TBListFolder(place.c_str(), &items);
  for (const TBFolderItem& item : items) {
    if (item.name.compare(0, prefix.size(), prefix) != 0 || !S_ISDIR(item.st.st_mode) || item.st.st_uid != geteuid())
      continue;
    const std::string folder = place + "/" + item.name;
    int marker = -1;
    if (TBOpenRegularFile((folder + "/" + kMarkerName).c_str(), O_RDONLY | O_NOFOLLOW, 0, &marker) != noErr) continue;
    if (flock(marker, LOCK_EX | LOCK_NB) == 0) TBRemoveTree(folder.c_str());
    close(marker);
  }
}

// Makes a marked run folder in `place`; the marker stays open and locked.
OSErr MakeRunFolderIn(const std::string& place, FSSpec* spec) {
  RemoveLeftRunFolders(place);
  std::string folder = place + "/" + BaseName() + "-XXXXXX";
  if (const OSErr e = TBMakeTemporaryFolder(&folder); e != noErr) return e;
  // Written and locked under another name, then put in place: no other
  // run ever sees the marker unlocked.
  const std::string marker = folder + "/" + kMarkerName, draft = marker + ".new";
  int fd = -1;
  static constexpr char kText[] = "command-api run folder\n";
  // The reason a step failed is the folder's: a full disk is said as one.
  int failed = TBCreateNewFile(draft.c_str(), O_WRONLY, 0600, &fd) != noErr ? errno : 0;
  if (!failed && flock(fd, LOCK_EX) != 0) failed = errno;
  if (!failed) {
    const ssize_t put = write(fd, kText, sizeof kText - 1);
    if (put != ssize_t(sizeof kText - 1)) failed = put < 0 ? errno : ENOSPC;
  }
  if (!failed && TBRenameItem(draft.c_str(), marker.c_str()) != noErr) failed = errno;
  OSErr e = failed ? TBErrnoToOSErr(failed, true) : PathToFSSpec(folder.c_str(), spec);
  if (e != noErr) {
    if (fd >= 0) close(fd);
    TBRemoveTree(folder.c_str());
    return e;
  }
  gMarkerLock = fd;
  gRunFolder = *spec;
  gRunFolderMade = true;
  return noErr;
}

std::vector<std::string> gPlacesTried;  // when no place could hold the run folder

// The run folder in the cache, else in the temporary folder; the cache's
// error when neither can hold it.
OSErr MakeRunFolder(FSSpec* spec) {
  OSErr first = noErr;
  gPlacesTried.clear();
  for (const OSType type : {kCachedDataFolderType, kTemporaryFolderType}) {
    std::string place;
    OSErr e = UserFolderPath(type, &place);
    if (e == noErr) e = MakeRunFolderIn(place, spec);
    if (e == noErr) {
      gPlacesTried.clear();
      return noErr;
    }
    if (first == noErr) first = e;
    gPlacesTried.push_back(place.empty() ? TBUserFolderPath(type) : place);
  }
  return first;
}

bool SameFolder(const FSSpec& a, const FSSpec& b) {
  return a.vRefNum == b.vRefNum && a.parID == b.parID && a.name[0] == b.name[0] &&
         std::memcmp(a.name + 1, b.name + 1, a.name[0]) == 0;
}

}  // namespace

std::vector<std::string> CAPIRunFolderPlacesTried() { return gPlacesTried; }

SInt16 CAPIIsRunFolder(const FSSpec* folder) {
  return folder && gRunFolderMade && SameFolder(*folder, gRunFolder) && HasMarker(RunPath()) ? 1 : 0;
}

OSErr CAPIRemoveRunFolder() {
  if (!gRunFolderMade) return fnfErr;
  const std::string path = RunPath();
  gRunFolderMade = false;
  gRunFolder = FSSpec{};
  OSErr result = fnfErr;
  if (HasMarker(path)) result = TBRemoveTree(path.c_str()) == noErr ? noErr : ioErr;
  // The lock is let go only once the folder is gone.
  if (gMarkerLock >= 0) close(gMarkerLock);
  gMarkerLock = -1;
  return result;
}

SInt16 CAPIGetCAPIFolder(FSSpec* spec, SInt16 create) {
  if (!spec) return paramErr;
  if (!create) {
    if (!gRunFolderMade || !HasMarker(RunPath())) return fnfErr;
    *spec = gRunFolder;
    return 1;
  }
  if (gRunFolderMade) {
    if (const OSErr e = CAPIRemoveRunFolder(); e != noErr && e != fnfErr) return e;
  }
  const OSErr e = MakeRunFolder(spec);
  return e == noErr ? SInt16(1) : e;
}
