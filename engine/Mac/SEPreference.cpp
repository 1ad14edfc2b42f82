// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's preference file.
#include "SEPreference.h"

#include "EngineGlobals.h"

#include <toolbox/Errors.h>
#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr ResType kConfigType = FourCC("SEcf"), kShadType = FourCC("Shad"), kDateType = FourCC("Date");
// The first id is the record kept in the preference file; the second is the fallback that
// LoadConfigRecord takes when the file has none.
constexpr SInt16 kConfigID = 16004, kBundleConfigID = 16003;
constexpr int kMaxNameLength = 31;

// Set by OpenPreferenceFile once both names are resolved. DataPath derives the raw block's path
// from it, so a raw save or load needs an earlier open.
FSSpec gPrefSpec{};
// Describes the last open that got as far as finding or creating the file; an open that fails
// earlier leaves the older answer standing.
bool gCreated = false;

// Shading and date resources: lens type 1, 4, anything else.
SInt16 LensBase(SInt16 lens) { return lens == 1 ? 16000 : lens == 4 ? 16002 : 16004; }

// One path component from the resources: a plain name, never a path.
bool PlainName(const unsigned char* name) {
  const int n = name[0];
  if (n == 0 || n > kMaxNameLength) return false;
  if ((n == 1 && name[1] == '.') || (n == 2 && name[1] == '.' && name[2] == '.')) return false;
  // The names are later joined with colons into a partial path, so a colon inside one would add a
  // folder level. A slash or zero byte would do similar harm in a slash-separated, zero-terminated
  // path.
  for (int i = 1; i <= n; ++i)
    if (name[i] == ':' || name[i] == '/' || name[i] == 0) return false;
  return true;
}

// Appends to a Pascal string, whose byte 0 is the length. There is no bounds check: callers keep
// the total within 255, as two names of at most 31 and two colons (64) do.
void Append(Str255 path, const unsigned char* text, int n) {
  std::memcpy(path + 1 + path[0], text, size_t(n));
  path[0] = UInt8(path[0] + n);
}

// Runs f with the preference file open and current; answers fail when it
// cannot be opened. The previous resource file is current again afterwards.
template <class F>
SInt16 WithPreferenceFile(SInt16 fail, F f) {
  SInt16 saved = CurResFile();
  SInt16 ref = -1;
  if (OpenPreferenceFile(&ref) != noErr) {
    UseResFile(saved);
    return fail;
  }
  UseResFile(ref);
  SInt16 r = f(ref);
  ClosePreferenceFile(ref);
  UseResFile(saved);
  return r;
}

// Replaces type/id in the current file with a copy of the bytes: 1, or 0
// when adding or writing the resource fails.
SInt16 ReplaceResource(SInt16 ref, ResType type, SInt16 id, const void* data, long size) {
  Handle h = nullptr;
  // The copy is made before the old resource is touched, so running out of memory leaves the
  // stored one in place.
  if (PtrToHand(data, &h, size) != noErr) return 0;
  if (Handle old = Get1Resource(type, id)) {
    // Removing takes the resource out of the file's map but not out of memory; the handle is then
    // an ordinary one and has to be disposed of here.
    RemoveResource(old);
    DisposeHandle(old);
  }
  const unsigned char empty[1] = {0};
  AddResource(h, type, id, empty);
  // Once added, the handle belongs to the resource file and goes when that closes. Only a failed
  // add leaves it to be freed here.
  if (ResError() != noErr) {
    DisposeHandle(h);
    return 0;
  }
  // Writing now rather than at close lets a disk error still reach the caller through ResError.
  UpdateResFile(ref);
  return ResError() == noErr ? 1 : 0;
}

SInt16 SaveResource(ResType type, SInt16 id, const void* data, long size) {
  if (!data || size < 0) return 0;
  return WithPreferenceFile(0, [&](SInt16 ref) { return ReplaceResource(ref, type, id, data, size); });
}

// Copies at most what the resource holds.
SInt16 LoadResourceBytes(ResType type, SInt16 id, void* data, long size) {
  SInt16 saved = CurResFile();
  SInt16 ref = -1;
  OSErr openErr = OpenPreferenceFile(&ref);
  SInt16 result = -1;
  if (openErr == noErr) {
    UseResFile(ref);
    Handle h = Get1Resource(type, id);
    if (h) {
      // A longer resource is cut at size and a shorter one leaves the rest of data untouched: 40
      // stored bytes read with size 64 change only the first 40.
      std::memcpy(data, *h, size_t(std::clamp<long>(GetHandleSize(h), 0, size)));
      ReleaseResource(h);
      result = 1;
    } else if (ResError() != noErr) {
      result = openErr;
    }
    ClosePreferenceFile(ref);
  } else {
    result = openErr;
  }
  UseResFile(saved);
  return result;
}

}  // namespace

bool PreferenceFileWasCreated() { return gCreated; }

// Finds or creates the folder and the file, then opens the file for reading and writing. The
// caller's current resource file is restored, so callers must select refNum themselves before
// using it, and close it afterwards.
OSErr OpenPreferenceFile(SInt16* refNum) {
  *refNum = -1;
  SInt16 saved = CurResFile();
  SInt16 vRef = 0;
  SInt32 prefDir = 0;
  OSErr err = FindFolder(kOnSystemDisk, kPreferencesFolderType, kDontCreateFolder, &vRef, &prefDir);
  if (err != noErr) return err;
  const unsigned char* folder = gEngine.prefFolder;
  const unsigned char* file = gEngine.prefFile;
  if (!PlainName(folder) || !PlainName(file)) return bdNamErr;
  FSSpec folderSpec, fileSpec;
  err = FSMakeFSSpec(vRef, prefDir, folder, &folderSpec);
  // With fnfErr the spec is still filled in, which is what lets the missing folder be created from
  // it.
  if (err == fnfErr) {
    SInt32 newDir = 0;
    err = FSpDirCreate(&folderSpec, smSystemScript, &newDir);
    if (err != noErr) return err;
    err = FSMakeFSSpec(vRef, newDir, file, &fileSpec);
  } else if (err == noErr) {
    // The leading colon makes the path relative to the preferences folder: folder "Ab" and file
    // "C" give ":Ab:C", length 5.
    Str255 partial = {0};
    const unsigned char colon = ':';
    Append(partial, &colon, 1);
    Append(partial, folder + 1, folder[0]);
    Append(partial, &colon, 1);
    Append(partial, file + 1, file[0]);
    err = FSMakeFSSpec(vRef, prefDir, partial, &fileSpec);
  } else {
    return err;
  }
  if (err == fnfErr) {
    FSpCreateResFile(&fileSpec, FourCC("????"), FourCC("pref"), smSystemScript);
    err = ResError();
    if (err != noErr) return err;
    gCreated = true;
  } else if (err != noErr) {
    return err;
  } else {
    gCreated = false;
  }
  SInt16 ref = FSpOpenResFile(&fileSpec, fsRdWrPerm);
  err = ref == -1 ? ResError() : OSErr(noErr);
  // Opening or creating a resource file can change the current one, so the caller's is put back
  // whether or not the open succeeded.
  UseResFile(saved);
  gPrefSpec = fileSpec;
  *refNum = ref;
  return err;
}

void ClosePreferenceFile(SInt16 refNum) {
  if (refNum != -1) CloseResFile(refNum);
}

// The handle is a resource, not a copy: it is valid only while its file is open, and is given back
// with ReleaseResource.
OSErr LoadConfigRecord(SInt16 refNum, Handle* handle) {
  *handle = nullptr;
  if (refNum != -1) {
    SInt16 saved = CurResFile();
    UseResFile(refNum);
    *handle = Get1Resource(kConfigType, kConfigID);
    UseResFile(saved);
  }
  // GetResource searches the whole chain of open resource files, starting from the caller's
  // current one, unlike Get1Resource above.
  if (!*handle) *handle = GetResource(kConfigType, kBundleConfigID);
  return ResError();
}

void SaveConfigRecord(SInt16 refNum, Handle handle) {
  if (refNum == -1 || !handle) return;
  SInt16 saved = CurResFile();
  UseResFile(refNum);
  // The bytes are copied, so the file never takes over the caller's handle. But a handle that
  // LoadConfigRecord got from this same file is the old resource, which is disposed of here and
  // must not be used again.
  ReplaceResource(refNum, kConfigType, kConfigID, *handle, GetHandleSize(handle));
  UseResFile(saved);
}

void GetSEConfig() {
  SInt16 saved = CurResFile();
  SInt16 ref = -1;
  // A new file is seeded with the configuration in memory, so the load below finds a record in it.
  // The flag is tested only after a successful open, since a failed one can leave it stale.
  if (OpenPreferenceFile(&ref) == noErr && gCreated) {
    UseResFile(ref);
    ReplaceResource(ref, kConfigType, kConfigID, gEngine.config.data(), long(gEngine.config.size()));
  }
  Handle h = nullptr;
  // With ref still -1 after a failed open, this goes straight to the fallback record.
  LoadConfigRecord(ref, &h);
  if (h) {
    std::memcpy(gEngine.config.data(), *h,
                size_t(std::clamp<long>(GetHandleSize(h), 0, long(gEngine.config.size()))));
    ReleaseResource(h);
  }
  ClosePreferenceFile(ref);
  UseResFile(saved);
}

void SavePreferences() { SaveResource(kConfigType, kConfigID, gEngine.config.data(), long(gEngine.config.size())); }

SInt16 SaveWhiteShaddingData(const void* data, long size, SInt16 lens) {
  return SaveResource(kShadType, LensBase(lens), data, size);
}
SInt16 SaveDarkShaddingData(const void* data, long size, SInt16 lens) {
  // Dark data sits one id above the white data of the same lens type: 16001 for type 1, 16003 for
  // type 4, 16005 for others.
  return SaveResource(kShadType, SInt16(LensBase(lens) + 1), data, size);
}
SInt16 LoadWhiteShaddingData(void* data, long size, SInt16 lens) {
  return LoadResourceBytes(kShadType, LensBase(lens), data, size);
}
SInt16 LoadDarkShaddingData(void* data, long size, SInt16 lens) {
  return LoadResourceBytes(kShadType, SInt16(LensBase(lens) + 1), data, size);
}
SInt16 SaveDateOfShading(const void* date, long size, SInt16 lens) {
  // One date serves both white and dark data; its own resource type keeps the shared ids from
  // clashing.
  return SaveResource(kDateType, LensBase(lens), date, size);
}
SInt16 LoadDateOfShading(void* date, long size, SInt16 lens) {
  return LoadResourceBytes(kDateType, LensBase(lens), date, size);
}

namespace {
// The raw block's file, beside the preference file of the last open.
bool DataPath(std::string* path) {
  if (FSSpecToPath(&gPrefSpec, path) != noErr) return false;
  *path += ".data";
  return true;
}
}  // namespace

// Writes the block over the start of what the file holds; the file is
// replaced as a whole, so a failed write leaves the old one.
SInt16 SaveShaddingData(const void* data, long size) {
  std::string path;
  if (!data || size < 0 || !DataPath(&path)) return 0;
  std::vector<unsigned char> bytes;
  // The result is not checked, because a file that does not exist yet is normal on a first save.
  TBReadRegularFile(path.c_str(), SIZE_MAX, &bytes);
  // Grows but never shrinks: saving 60 bytes over a 100-byte file keeps bytes 60 to 99.
  if (bytes.size() < size_t(size)) bytes.resize(size_t(size));
  std::memcpy(bytes.data(), data, size_t(size));
  return TBReplaceFile(path.c_str(), bytes.data(), bytes.size()) == noErr ? 1 : 0;
}

// All or nothing, unlike the resource loads: a file shorter than size answers 0 and leaves data
// untouched.
SInt16 LoadShaddingData(void* data, long size) {
  std::string path;
  std::vector<unsigned char> bytes;
  if (!data || size < 0 || !DataPath(&path) || TBReadRegularFile(path.c_str(), SIZE_MAX, &bytes) != noErr ||
      bytes.size() < size_t(size))
    return 0;
  std::memcpy(data, bytes.data(), size_t(size));
  return 1;
}
