// SPDX-License-Identifier: GPL-3.0-or-later
// The working-file manager: the working folder and the settings files
// resolved in it.
#include <servicore/WorkingFiles.h>

#include <servicore/SettingsFiles.h>

#include <toolbox/Errors.h>
#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/Resources.h>

#include <cstring>

namespace {

// Keeps a relocatable record of a working folder and a current file, and turns names into file
// specs inside that folder. A manager is made first and given its folder; opening then resolves a
// settings file, creates it if allowed and remembers it as current, without opening a fork. Image
// names are mapped to their settings names on the way. Keyed reads bypass the record and take
// resources from the resource chain.
constexpr OSType kTiffFileType = FourCC("TIFF");

struct WorkingFiles {
  SInt16 openRef;  // always -1: working files are never kept open here
  FSSpec folder;
  FSSpec current;
};

// The size check turns away handles that are not such a record. The pointer leads into the
// handle's block, so use it only within the call and never after the handle is disposed of.
WorkingFiles* Record(WFMRef manager) {
  if (!manager || GetHandleSize(manager) != Size(sizeof(WorkingFiles))) return nullptr;
  return reinterpret_cast<WorkingFiles*>(*manager);
}

// An image file is known by its ".tif" extension.
bool IsImageName(ConstStr255Param name) {
  // The length test keeps the comparison inside the name: "scan.tif" has length 8, so bytes 5 to 8
  // are compared. Case matters, so ".TIF" does not match.
  return name[0] >= 4 && std::memcmp(name + 1 + name[0] - 4, ".tif", 4) == 0;
}

// The working folder's contents form.
OSErr FolderContents(const FSSpec& folder, FSSpec* contents) {
  // The spec's parID is the parent of the folder; files inside need the folder's own ID, which is
  // looked up here.
  SInt32 id = 0;
  Boolean isDirectory = false;
  const OSErr err = GetDirectoryID(folder.vRefNum, folder.parID, folder.name, &id, &isDirectory);
  if (err != noErr) return err;
  if (!isDirectory) return dirNFErr;
  *contents = FSSpec{folder.vRefNum, id, {}};
  return noErr;
}

// Looks the folder up afresh on each call, so one removed or replaced since it was set is noticed
// here.
OSErr ResolveInWorkingFolder(const WorkingFiles& wf, ConstStr255Param name, FSSpec* spec) {
  FSSpec contents;
  if (const OSErr err = FolderContents(wf.folder, &contents); err != noErr) return err;
  return NSJMakeFileSpec(&contents, name, spec);
}

// Makes `spec` the current file, creating it first when allowed.
OSErr Resolved(WorkingFiles* wf, OSErr err, const FSSpec& spec, SInt16 noCreate, OSType creator, OSType type) {
  // Any nonzero `noCreate` leaves fnfErr standing. On failure the previous current file is kept.
  if (err == fnfErr && noCreate == 0) err = FSpCreate(&spec, creator, type, smSystemScript);
  if (err == noErr) wf->current = spec;
  return err;
}

}  // namespace

WFMRef WFMNew() {
  WFMRef manager = NewHandleClear(sizeof(WorkingFiles));
  // The cleared block leaves folder and current file empty until they are set.
  if (manager) Record(manager)->openRef = -1;
  return manager;
}

void WFMDispose(WFMRef manager) {
  if (manager) DisposeHandle(manager);
}

OSErr WFMSetWorkingDir(WFMRef manager, const FSSpec* folder, SInt16 create) {
  WorkingFiles* wf = Record(manager);
  if (!wf || !folder) return kWFMNullErr;
  // Stored before the lookup, so the folder stays set even when an error is returned.
  wf->folder = *folder;
  FSSpec found;
  OSErr err = FSMakeFSSpec(folder->vRefNum, folder->parID, folder->name, &found);
  // Only exactly 1 creates the folder. A plain file of that name passes here and is refused later
  // by FolderContents with dirNFErr.
  if (err == fnfErr && create == 1) {
    SInt32 created = 0;
    err = FSpDirCreate(folder, smSystemScript, &created);
  }
  return err;
}

OSErr WFMGetWorkingDir(WFMRef manager, FSSpec* folder) {
  const WorkingFiles* wf = Record(manager);
  if (!wf || !folder) return kWFMNullErr;
  *folder = wf->folder;
  return noErr;
}

OSErr WFMGetCurrentFile(WFMRef manager, FSSpec* file) {
  const WorkingFiles* wf = Record(manager);
  if (!wf || !file) return kWFMNullErr;
  *file = wf->current;
  return noErr;
}

OSErr WFMOpenWorkingFile(WFMRef manager, ConstStr255Param name, SInt16 noCreate, OSType creator, OSType type) {
  WorkingFiles* wf = Record(manager);
  if (!wf || !name) return kWFMNullErr;
  Str255 settingsName;
  if (IsImageName(name))
    NSJGetScanJobSettingsNameFromImageFile(name, settingsName);
  else
    std::memcpy(settingsName, name, std::size_t(name[0]) + 1);
  FSSpec spec{};
  const OSErr err = ResolveInWorkingFolder(*wf, settingsName, &spec);
  return Resolved(wf, err, spec, noCreate, creator, type);
}

// Works in the spec's own folder, not the working folder, yet the result still becomes the
// manager's current file.
OSErr WFMOpenFSSPWorkingFile(WFMRef manager, const FSSpec* spec, SInt16 noCreate, OSType creator, OSType type) {
  WorkingFiles* wf = Record(manager);
  if (!wf || !spec) return kWFMNullErr;
  // The settings name first, so that an image file given here never gets an
  // image companion of its own.
  Str255 settingsName, imageName;
  // The file type also catches images named without ".tif"; the cheaper name test runs first.
  if (IsImageName(spec->name) || WFMIsTIFFfile(spec) == 1)
    NSJGetScanJobSettingsNameFromImageFile(spec->name, settingsName);
  else
    std::memcpy(settingsName, spec->name, std::size_t(spec->name[0]) + 1);
  const FSSpec folder{spec->vRefNum, spec->parID, {}};
  NSJGetImageFileFromScanJobSettingsName(settingsName, imageName);
  FSSpec image;
  // `noCreate` governs only the settings file. The outcome for the image does not reach the
  // caller.
  if (NSJMakeFileSpec(&folder, imageName, &image) == fnfErr) FSpCreate(&image, 0, kTiffFileType, smSystemScript);
  FSSpec file{};
  const OSErr err = NSJMakeFileSpec(&folder, settingsName, &file);
  return Resolved(wf, err, file, noCreate, creator, type);
}

void WFMCloseWorkingFile(WFMRef manager) {
  if (WorkingFiles* wf = Record(manager)) wf->openRef = -1;
}

// Takes the name as given: an image name deletes the image, not its settings file.
OSErr WFMDeleteWorkingFile(WFMRef manager, ConstStr255Param name) {
  const WorkingFiles* wf = Record(manager);
  if (!wf || !name) return kWFMNullErr;
  FSSpec spec;
  if (const OSErr err = ResolveInWorkingFolder(*wf, name, &spec); err != noErr) return err;
  return FSpDelete(&spec);
}

SInt16 WFMIsTIFFfile(const FSSpec* spec) {
  FInfo info{};
  // Goes by the file type, not the name or contents; a null spec or unreadable file info gives 0.
  return spec && FSpGetFInfo(spec, &info) == noErr && info.fdType == kTiffFileType ? 1 : 0;
}

// ---- Keyed settings ---------------------------------------------------------------

namespace {

OSErr Detached(Handle resource, Handle* data) {
  *data = nullptr;
  if (!resource) {
    // A null resource can come with no error set, so resNotFound stands in and the caller never
    // sees success without data.
    const OSErr err = ResError();
    return err != noErr ? err : OSErr(resNotFound);
  }
  // Once detached, the handle belongs to the caller and outlives the closing of its resource file.
  DetachResource(resource);
  *data = resource;
  return ResError();
}

// No working file stays open on this system, so a keyed read finds what
// the resource chain holds: the first resource of the type.
OSErr ReadFromChain(WFMRef manager, ResType type, Handle* data) {
  // The manager is only checked for validity; its folder and current file play no part in the
  // read.
  if (!Record(manager) || !data) return kWFMNullErr;
  return Detached(GetIndResource(type, 1), data);
}

}  // namespace

// The ID is ignored, so every ID of a type yields the same resource.
OSErr WFMReadSetting(WFMRef manager, ResType type, SInt16, Handle* data) {
  return ReadFromChain(manager, type, data);
}

OSErr WFMReadIndSetting(WFMRef manager, ResType type, Handle* data) { return ReadFromChain(manager, type, data); }

OSErr WFMGetDefault(WFMRef manager, ResType type, Handle* data) { return ReadFromChain(manager, type, data); }

// No working file is open to receive them.
void WFMWriteSetting(WFMRef, ResType, SInt16, Handle) {}
// The handle is neither kept nor released, so it remains the caller's.
void WFMWriteIndSetting(WFMRef, ResType, Handle) {}
