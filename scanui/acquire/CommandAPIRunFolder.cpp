// The working folder of a command-API run. It lies in the user's cache
// folder, is made private (0700) under a name no other folder can hold
// (mkdtemp), and carries a marker file; the run removes only the folder it
// made itself, so a user's folder of the same name or the user's settings
// context is never touched.
#include "CommandAPIState.h"

#include <servicore/UIStrings.h>

#include <toolbox/Folders.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

constexpr const char* kMarkerName = ".command-api-run";
constexpr SInt16 kRunFolderString = 16801;
constexpr std::size_t kBaseNameMax = 40;  // room for the unique suffix within 63 characters

FSSpec gRunFolder{};
bool gRunFolderMade = false;

std::string RunPath() {
  std::string path;
  return FSSpecToPath(&gRunFolder, &path) == noErr ? path : std::string();
}

bool HasMarker(const std::string& folder) {
  std::error_code ec;
  return !folder.empty() && std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec)) &&
         std::filesystem::is_regular_file(std::filesystem::symlink_status(folder + "/" + kMarkerName, ec));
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

OSErr CachePath(std::string* out) {
  SInt16 vRef = 0;
  SInt32 dirID = 0;
  if (const OSErr e = FindFolder(kUserDomain, kCachedDataFolderType, kCreateFolder, &vRef, &dirID)) return e;
  FSSpec probe{};
  const OSErr e = FSMakeFSSpec(vRef, dirID, reinterpret_cast<ConstStr255Param>("\x01x"), &probe);
  if (e != noErr && e != fnfErr) return e;
  std::string path;
  if (const OSErr p = FSSpecToPath(&probe, &path)) return p;
  *out = std::filesystem::path(path).parent_path().string();
  return noErr;
}

OSErr MakeRunFolder(FSSpec* spec) {
  std::string cache;
  if (const OSErr e = CachePath(&cache)) return e;
  std::string templ = cache + "/" + BaseName() + "-XXXXXX";
  if (!mkdtemp(templ.data())) return ioErr;
  std::ofstream marker(templ + "/" + kMarkerName);
  marker << "command-api run folder\n";
  marker.close();
  if (!marker) {
    std::error_code ec;
    std::filesystem::remove_all(templ, ec);
    return ioErr;
  }
  if (const OSErr e = PathToFSSpec(templ.c_str(), spec)) {
    std::error_code ec;
    std::filesystem::remove_all(templ, ec);
    return e;
  }
  gRunFolder = *spec;
  gRunFolderMade = true;
  return noErr;
}

bool SameFolder(const FSSpec& a, const FSSpec& b) {
  return a.vRefNum == b.vRefNum && a.parID == b.parID && a.name[0] == b.name[0] &&
         std::memcmp(a.name + 1, b.name + 1, a.name[0]) == 0;
}

}  // namespace

SInt16 CAPIIsRunFolder(const FSSpec* folder) {
  return folder && gRunFolderMade && SameFolder(*folder, gRunFolder) && HasMarker(RunPath()) ? 1 : 0;
}

OSErr CAPIRemoveRunFolder() {
  if (!gRunFolderMade) return fnfErr;
  const std::string path = RunPath();
  gRunFolderMade = false;
  gRunFolder = FSSpec{};
  if (!HasMarker(path)) return fnfErr;
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  return ec ? OSErr(ioErr) : OSErr(noErr);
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
