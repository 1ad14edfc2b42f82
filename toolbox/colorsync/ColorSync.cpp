// SPDX-License-Identifier: GPL-3.0-or-later
// ColorSync Manager over profile files: open profiles, headers,
// descriptions, and the walk over the profile folders.
#include <toolbox/ColorSync.h>

#include <toolbox/Folders.h>
#include <toolbox/MoreFiles.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>

#include "ProfileFile.h"
#include "Registry.h"

namespace {

using colorsync::ProfileFile;

// Holds the open profiles behind each CMProfileRef. Register adds an entry, the getters look one
// up and CMCloseProfile takes it out, so a reference is good only between those two calls.
colorsync::Registry<const ProfileFile>& OpenProfiles() {
  static colorsync::Registry<const ProfileFile> registry;
  return registry;
}

// Writes a length byte and then the text, with no terminator, so out needs room for 256 bytes. A
// text of 300 bytes is cut to its first 255.
void ToPascal(const std::string& text, unsigned char* out) {
  const std::size_t n = text.size() < 255 ? text.size() : 255;
  out[0] = static_cast<unsigned char>(n);
  std::memcpy(out + 1, text.data(), n);
}

void FileLocation(const FSSpec& spec, CMProfileLocation* location) {
  // Cleared first so that the bytes the spec does not cover are zero rather than left over from
  // the caller's memory.
  std::memset(location, 0, sizeof *location);
  location->locType = cmFileBasedProfile;
  location->u.fileLoc.spec = spec;
}

// The ICC folders of the machine, in the order they are searched.
std::vector<std::string> MachineProfileFolders() {
  const char* root = std::getenv("SUITE_HOME");
  // With SUITE_HOME set and not empty, the walk stays within the folder that FindFolder gives.
  if (root && *root) return {};
  std::vector<std::string> folders;
  // HOME is consulted only when XDG_DATA_HOME is unset or empty, so at most one per-user folder is
  // listed, ahead of the shared ones.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    folders.push_back(std::string(data) + "/color/icc");
  else if (const char* home = std::getenv("HOME"); home && *home)
    folders.push_back(std::string(home) + "/.local/share/color/icc");
  folders.push_back("/usr/local/share/color/icc");
  folders.push_back("/usr/share/color/icc");
  return folders;
}

// Called with each readable profile of the profile folders until it
// returns false. The number of profiles visited.
using ProfileVisitor = std::function<bool(const std::shared_ptr<const ProfileFile>&)>;

// Carries the visitor and the walk's progress through the untyped data pointer of the directory
// iteration. The visitor is borrowed and must outlive the walk.
struct Walk {
  const ProfileVisitor* visit;
  UInt32 count = 0;
  bool stopped = false;
};

void VisitItem(const CInfoPBRec* item, Boolean* quitFlag, void* data) {
  auto* walk = static_cast<Walk*>(data);
  if (item->hFileInfo.ioFlAttrib & kioFlAttribDirMask) return;
  FSSpec spec;
  if (FSMakeFSSpec(item->hFileInfo.ioVRefNum, item->hFileInfo.ioFlParID, item->hFileInfo.ioNamePtr, &spec))
    return;
  std::shared_ptr<const ProfileFile> profile;
  // A file that does not read as a profile is passed over: it neither counts nor ends the walk.
  if (colorsync::ReadProfileFile(spec, &profile)) return;
  // Counted before the visitor answers, so a walk stopped at its third profile returns 3.
  ++walk->count;
  // quitFlag ends only the iteration of the current folder; stopped is what keeps
  // WalkProfileFolders from starting on the next one.
  if (!(*walk->visit)(profile)) *quitFlag = walk->stopped = true;
}

UInt32 WalkProfileFolders(const ProfileVisitor& visit) {
  Walk walk{&visit};
  SInt16 vRefNum;
  SInt32 dirID;
  const unsigned char here[1] = {0};
  if (FindFolder(kOnSystemDisk, kColorSyncProfilesFolderType, kDontCreateFolder, &vRefNum, &dirID) == noErr)
    IterateDirectory(vRefNum, dirID, here, 0, VisitItem, &walk);
  for (const std::string& folder : MachineProfileFolders()) {
    struct stat st;
    FSSpec spec;
    // Folders that do not exist are normal here and are skipped.
    if (walk.stopped || TBStatItem(folder.c_str(), true, &st) != noErr || !S_ISDIR(st.st_mode)) continue;
    if (PathToFSSpec(folder.c_str(), &spec) == noErr) FSpIterateDirectory(&spec, 0, VisitItem, &walk);
  }
  return walk.count;
}

CMProfileRef Register(std::shared_ptr<const ProfileFile> profile) {
  return OpenProfiles().Add(std::move(profile));
}

}  // namespace

CMError CMOpenProfile(CMProfileRef* prof, const CMProfileLocation* theProfile) {
  if (!prof || !theProfile) return paramErr;
  if (theProfile->locType != cmFileBasedProfile) return cmInvalidProfileLocation;
  std::shared_ptr<const ProfileFile> profile;
  // The reader's error goes back unchanged, and *prof is written only on success.
  if (OSErr err = colorsync::ReadProfileFile(theProfile->u.fileLoc.spec, &profile)) return err;
  *prof = Register(std::move(profile));
  return noErr;
}

CMError CMCloseProfile(CMProfileRef prof) { return OpenProfiles().Take(prof) ? noErr : paramErr; }

CMError CMGetProfileHeader(CMProfileRef prof, CM2Header* header) {
  auto profile = OpenProfiles().Get(prof);
  if (!profile || !header) return paramErr;
  *header = profile->header;
  return noErr;
}

CMError CMGetProfileLocation(CMProfileRef prof, CMProfileLocation* location) {
  auto profile = OpenProfiles().Get(prof);
  if (!profile || !location) return paramErr;
  FileLocation(profile->spec, location);
  return noErr;
}

CMError CMGetScriptProfileDescription(CMProfileRef prof, Str255 name, ScriptCode* code) {
  auto profile = OpenProfiles().Get(prof);
  if (!profile || !name) return paramErr;
  std::string text;
  OSType type;
  // Every outcome but kFound gives the same error, and name is then left untouched.
  if (colorsync::ReadTagText(*profile, FourCC("desc"), &text, &type) != colorsync::TagText::kFound)
    return cmElementTagNotFound;
  ToPascal(text, name);
  if (code) *code = smRoman;
  return noErr;
}

CMError CMGetColorSyncFolderSpec(SInt16 vRefNum, Boolean createFolder, SInt16* foundVRefNum,
                                 SInt32* foundDirID) {
  return FindFolder(vRefNum, kColorSyncProfilesFolderType, createFolder, foundVRefNum, foundDirID);
}

CMError CMIterateColorSyncFolder(CMProfileIterateUPP proc, UInt32* seed, UInt32* count, void* refCon) {
  if (!proc) return paramErr;
  OSErr result = noErr;
  const UInt32 visited = WalkProfileFolders([&](const std::shared_ptr<const ProfileFile>& profile) {
    CMProfileIterateData data;
    std::memset(&data, 0, sizeof data);
    data.header = profile->header;
    data.code = smRoman;
    std::string text;
    OSType type;
    // A profile without a readable description is still reported; its name keeps the zero length
    // set by the memset.
    if (colorsync::ReadTagText(*profile, FourCC("desc"), &text, &type) == colorsync::TagText::kFound)
      ToPascal(text, data.name);
    FileLocation(profile->spec, &data.location);
    // data lives only for this call, so proc must copy what it wants to keep. Its first nonzero
    // result ends the walk and becomes the function's result.
    result = proc(&data, refCon);
    return result == noErr;
  });
  // Set even when proc ended the walk early, and then includes the profile it stopped at.
  if (count) *count = visited;
  return result;
}

// Tries one fixed file name in the ColorSync folder first, then falls back to the first RGB
// display profile the walk meets, so folder order decides between several.
CMError CMGetDefaultProfileByUse(OSType use, CMProfileRef* prof) {
  if (use != cmDisplayUse || !prof) return paramErr;
  SInt16 vRefNum;
  SInt32 dirID;
  FSSpec spec;
  std::shared_ptr<const ProfileFile> found;
  // A Pascal string: 0x0A is the length of the ten characters that follow. The literal is split
  // because D is a hex digit and would otherwise be read as part of the escape.
  static const unsigned char kDisplayName[] = "\x0A" "Display.PF";
  if (FindFolder(kOnSystemDisk, kColorSyncProfilesFolderType, kDontCreateFolder, &vRefNum, &dirID) == noErr &&
      FSMakeFSSpec(vRefNum, dirID, kDisplayName, &spec) == noErr)
    colorsync::ReadProfileFile(spec, &found);
  if (!found) {
    WalkProfileFolders([&](const std::shared_ptr<const ProfileFile>& profile) {
      // Returning true passes over this profile and goes on with the walk.
      if (profile->header.profileClass != cmDisplayClass || profile->header.dataColorSpace != cmRGBData)
        return true;
      found = profile;
      return false;
    });
  }
  if (!found) return cmProfileNotFound;
  *prof = Register(std::move(found));
  // The caller now holds an open reference, to be released with CMCloseProfile.
  return noErr;
}
