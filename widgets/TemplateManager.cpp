// SPDX-License-Identifier: GPL-3.0-or-later
// The template manager: template folders found by model and kind, their
// files and names listed, their icons registered with Icon Services.
#include <pixelmill/PString.h>
#include <servicore/FolderUtils.h>
#include <toolbox/CFBundle.h>
#include <toolbox/Controls.h>
#include <toolbox/Errors.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <widgetry/DialogResourceFiles.h>
#include <widgetry/TemplateManager.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// Finds a model's template folder on disk, lists the numbered template files of one kind and
// version, and registers their icons with Icon Services. TMPLGetInfo returns the list in a new
// handle that passes to the caller; ReadNames adds names and icons from a resource file in the
// model folder. The kItem constants index the string list holding folder and file names. Icons are
// looked up by a creator and a type derived from the template number, so they must be registered
// before TMPLSetUpTemplateItemIcon can find them. Code that opens a resource file puts the former
// current one back.
constexpr SInt16 kItemTemplatesFolder = 1;
constexpr SInt16 kItemNamesFile = 2;
constexpr SInt16 kItemKind2Folder = 3;
constexpr SInt16 kItemKind1Folder = 4;
constexpr SInt16 kMaxVersions = 4;

// The manager's resource file, open and current for the object's life; the
// file current before is current again afterwards.
class ManagerResources {
 public:
  ManagerResources() : saved_(CurResFile()) {
    FSSpec spec{};
    T3_DLG_GetResourceFSSpec(&spec, CFBundleGetBundleWithIdentifier(CFSTR("org.scannersuite.GlimmersetCore")),
                             CFSTR("TemplateMgr"), CFSTR("rsrc"));
    if (T3_DLG_OpenFlatResourceFile(&spec, &ref_, fsRdPerm) != noErr) ref_ = 0;
  }
  ~ManagerResources() {
    if (ref_ > 0) CloseResFile(ref_);
    UseResFile(saved_);
  }
  bool open() const { return ref_ > 0; }
  // Item index of a list of this file (empty when missing).
  void Get(StringPtr text, SInt16 list, SInt16 index) const {
    const SInt16 current = CurResFile();
    UseResFile(ref_);
    GetIndString(text, list, index);
    UseResFile(current);
  }
  SInt16 saved() const { return saved_; }

 private:
  SInt16 saved_;
  SInt16 ref_ = 0;
};

void AppendNumber(StringPtr name, SInt16 number) {
  char text[16];
  std::snprintf(text, sizeof text, " %d", number);
  Str255 suffix;
  C2Pcopy(text, suffix);
  Pstrcat(name, suffix);
}

// The spec of `name` inside the folder (contents form); noErr when it exists.
OSErr Inside(const FSSpec& folder, ConstStr255Param name, FSSpec* spec) {
  return FSMakeFSSpec(folder.vRefNum, folder.parID, name, spec);
}

// A name from a file names one item of a folder.
bool IsSingleName(ConstStr255Param name) {
  // name[0] is the Pascal length byte. Separators and .. are refused because the name is joined to
  // a folder and could lead out of it.
  if (name[0] == 0) return false;
  return std::none_of(name + 1, name + 1 + name[0], [](unsigned char c) { return c == ':' || c == '/'; }) &&
         !(name[0] == 2 && name[1] == '.' && name[2] == '.');
}

// The contents form of the model's folder: the first entry of the templates
// folder whose upper-cased name begins with the model code.
bool FindModelFolder(const ManagerResources& resources, SInt16 modelCode, FSSpec* model) {
  FSSpec maker{};
  if (SJFMGetKorvessaFolder(&maker, 0) != 1) return false;
  Str255 name;
  resources.Get(name, kTemplateStrings, kItemTemplatesFolder);
  FSSpec templates{};
  if (name[0] == 0 || Inside(maker, name, &templates) != noErr || SJFMMakeDirFSSp(&templates) != noErr) return false;
  char code[8];
  // Four upper-case hex digits: 0x1A2 gives 01A2. The UInt16 cast keeps a negative code to four
  // digits.
  std::snprintf(code, sizeof code, "%04X", unsigned(UInt16(modelCode)));
  for (SInt16 index = 1; index > 0; ++index) {
    Str255 entry;
    CInfoPBRec pb{};
    pb.dirInfo.ioNamePtr = entry;
    pb.dirInfo.ioVRefNum = templates.vRefNum;
    // ioDrDirID is the folder to search on entry and the found folder's own ID on return, so it
    // has to be set again for each index.
    pb.dirInfo.ioDrDirID = templates.parID;
    pb.dirInfo.ioFDirIndex = index;
    // The call fails past the last entry, which is how a search without a match ends.
    if (PBGetCatInfoSync(&pb) != noErr) return false;
    if (!(pb.dirInfo.ioFlAttrib & kioFlAttribDirMask) || entry[0] < 4) continue;
    bool match = true;
    for (int i = 0; i < 4; ++i) match = match && std::toupper(entry[1 + i]) == code[i];
    if (match) {
      *model = FSSpec{templates.vRefNum, pb.dirInfo.ioDrDirID, {}};
      return true;
    }
  }
  return false;
}

void KindFolderName(const ManagerResources& resources, SInt16 kind, SInt16 version, StringPtr name) {
  resources.Get(name, kTemplateStrings, kind == 2 ? kItemKind2Folder : kItemKind1Folder);
  // Version 1 has no number in its folder name; version 2 adds a space and a 2.
  if (version > 1) AppendNumber(name, version);
}

bool Exists(const FSSpec& folder, ConstStr255Param name) {
  FSSpec spec{};
  // An empty name would stand for the folder itself and so seem to exist.
  return name[0] != 0 && Inside(folder, name, &spec) == noErr;
}

// The names and icons of the listed templates from the per-model resource
// file, when the model folder has one.
void ReadNames(const ManagerResources& resources, const FSSpec& model, SInt16 version, TemplateInfo* info) {
  Str255 fileName;
  resources.Get(fileName, kTemplateStrings, kItemNamesFile);
  FSSpec file{};
  // Without the file, names and icons keep the zeros of the cleared handle.
  if (fileName[0] == 0 || Inside(model, fileName, &file) != noErr) return;
  const SInt16 current = CurResFile();
  SInt16 ref = 0;
  if (T3_DLG_OpenFlatResourceFile(&file, &ref, fsRdPerm) != noErr || ref <= 0) {
    UseResFile(current);
    return;
  }
  for (SInt16 n = 1; n <= info->count; ++n) {
    TemplateEntry& entry = info->entries[n - 1];
    UseResFile(ref);
    GetIndString(entry.name, kTemplateNames, n);
    UseResFile(current);
    // A copy is passed because the registration may append to the name it is given.
    Str255 iconName;
    Pstrcpy(iconName, entry.name);
    TMPLRegisterTemplateIconRef(&model, iconName, n, version, &entry.icon);
  }
  CloseResFile(ref);
  UseResFile(current);
}

}  // namespace

// Numbers 1 to 4 have types of their own, 3 giving tmp3; other numbers share tmp5.
OSType TMPLIconType(SInt16 number) { return FourCC("tmp0") + OSType(number >= 1 && number <= 4 ? number : 5); }

// With a null info this just tells whether the kind's unnumbered folder exists, ignoring version.
// Otherwise *info stays null unless 1 is returned.
SInt16 TMPLGetInfo(SInt16 modelCode, SInt16 kind, SInt16 version, TemplateInfo*** info) {
  if (info) *info = nullptr;
  ManagerResources resources;
  if (!resources.open()) return 0;
  FSSpec model{};
  if (!FindModelFolder(resources, modelCode, &model)) return 0;
  if (!info) {
    Str255 kindName;
    KindFolderName(resources, kind, 1, kindName);
    return Exists(model, kindName) ? 1 : 0;
  }

  SInt16 versions = 1;
  // Counts up to the first gap: folders 2 and 4 without 3 give two versions.
  for (SInt16 n = 2; n <= kMaxVersions; ++n) {
    Str255 name;
    KindFolderName(resources, kind, n, name);
    if (!Exists(model, name)) break;
    versions = n;
  }
  // A version above the highest falls back to it: 5 becomes 3 when three exist.
  if (versions == 1 || version > versions) version = versions;
  Str255 kindName;
  KindFolderName(resources, kind, version, kindName);
  FSSpec kindFolder{};
  if (kindName[0] == 0 || Inside(model, kindName, &kindFolder) != noErr || SJFMMakeDirFSSp(&kindFolder) != noErr)
    return 0;

  auto list = reinterpret_cast<TemplateInfo**>(NewHandleClear(sizeof(TemplateInfo)));
  if (!list) return 0;
  // Locked because the calls below may move memory while record points into the handle.
  HLock(reinterpret_cast<Handle>(list));
  TemplateInfo* record = *list;
  record->versions = versions;
  for (SInt16 n = 1; n <= kMaxTemplates; ++n) {
    Str255 number;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%d", n);
    C2Pcopy(digits, number);
    // Files are named 1, 2, 3 and so on, and the list ends at the first one missing.
    if (Inside(kindFolder, number, &record->entries[n - 1].file) != noErr) break;
    record->count = n;
  }
  // Must follow the loop above, as ReadNames runs up to record->count.
  ReadNames(resources, model, version, record);
  record->vRefNum = model.vRefNum;
  record->dirID = model.parID;
  HUnlock(reinterpret_cast<Handle>(list));
  *info = list;
  return 1;
}

SInt16 TMPLGetInfo(SInt16 modelCode, SInt16 kind, TemplateInfo*** info) {
  return TMPLGetInfo(modelCode, kind, 1, info);
}

// name is changed when the plain file is tried, so its buffer needs room for five more characters.
OSErr TMPLRegisterTemplateIconRef(const FSSpec* folder, StringPtr name, SInt16 number, SInt16 version,
                                  OpaqueIconRef** icon) {
  if (!folder || !name || !icon) return paramErr;
  *icon = nullptr;
  if (!IsSingleName(name)) return fnfErr;
  Str255 icns;
  C2Pcopy(".icns", icns);
  FSSpec file{};
  OSErr err = fnfErr;
  // Highest number first: version 3 tries the names ending in 3 and 2, then the plain one below.
  for (SInt16 v = version; v >= 2 && err != noErr; --v) {
    Str255 numbered;
    Pstrcpy(numbered, name);
    AppendNumber(numbered, v);
    Pstrcat(numbered, icns);
    err = Inside(*folder, numbered, &file);
  }
  if (err != noErr) {
    Pstrcat(name, icns);
    err = Inside(*folder, name, &file);
  }
  if (err != noErr) return err;
  return RegisterIconRefFromIconFile(kTemplateIconCreator, TMPLIconType(number), &file, icon);
}

OSErr TMPLRegisterTemplateIconRef(const FSSpec* folder, StringPtr name, SInt16 number, OpaqueIconRef** icon) {
  return TMPLRegisterTemplateIconRef(folder, name, number, 1, icon);
}

OSErr UnTMPLRegisterTemplateIconRef(SInt16 number, OpaqueIconRef** icon) {
  // The caller's reference is released and cleared before the type is unregistered; a null icon
  // skips that step.
  if (icon && *icon) ReleaseIconRef(*icon);
  if (icon) *icon = nullptr;
  return UnregisterIconRef(kTemplateIconCreator, TMPLIconType(number));
}

OSErr TMPLSetUpTemplateItemIcon(DialogRef dialog, SInt16 item, SInt16 number) {
  IconRef icon = nullptr;
  if (OSErr err = GetIconRef(kOnSystemDisk, kTemplateIconCreator, TMPLIconType(number), &icon); err != noErr)
    return err;
  ControlRef control = nullptr;
  OSErr err = GetDialogItemAsControl(dialog, item, &control);
  if (err == noErr) {
    ControlButtonContentInfo content{};
    content.contentType = kControlContentIconRef;
    content.u.iconRef = icon;
    err = SetControlData(control, kControlEntireControl, kControlBevelButtonContentTag, sizeof content, &content);
    if (err == noErr) Draw1Control(control);
  }
  // Gives back the reference from GetIconRef, also when setting the control failed.
  ReleaseIconRef(icon);
  return err;
}

SInt16 TMPLGetString(StringPtr text, SInt16 listID, SInt16 index) {
  ManagerResources resources;
  if (!text || !resources.open()) return 0;
  // Read into a local first, so text is untouched when the string is missing.
  Str255 read;
  resources.Get(read, listID, index);
  if (read[0] == 0) return 0;
  Pstrcpy(text, read);
  return 1;
}
