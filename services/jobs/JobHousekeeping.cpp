// SPDX-License-Identifier: GPL-3.0-or-later
// Housekeeping around job files: temporary copies during a prescan,
// deletion of job files, discarded prescans and overviews, job-file icons.
#include <servicore/JobFiles.h>

#include <servicore/FolderUtils.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsFiles.h>

#include "JobFileNames.h"

#include <toolbox/Errors.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/Resources.h>
#include <toolbox/Sound.h>

#include <cstring>

namespace {

// Works on the files that lie beside a job's settings file and on the icons of job files and
// folders. Companion names are derived from the settings file's own spec, so a caller hands over
// that spec or a job whose spec the database holds. A temporary copy is made first and later
// either swapped back or dropped; both ways end by deleting the copies. Discarding prescans also
// touches memory, since a job's thumbnail block goes along with its image file.
enum : SInt16 { kUIStrIconFile = 139 };
// Pascal strings: the octal first byte is the length, \011 for 9 characters here and \015 for 13
// below, and has to change with the text.
constexpr unsigned char kTemporary[] = "\011Temporary";
constexpr unsigned char kTemporaryImage[] = "\015Temporary.tif";

// A name in the folder of `file`.
OSErr Beside(const FSSpec& file, const unsigned char* name, FSSpec* spec) {
  const FSSpec folder{file.vRefNum, file.parID, {}};
  return NSJMakeFileSpec(&folder, name, spec);
}

void DeleteIfThere(const FSSpec& file, const unsigned char* name) {
  FSSpec spec;
  if (Beside(file, name, &spec) == noErr) FSpDelete(&spec);
}

// Copies `from` beside itself under `name`.
OSErr CopyBeside(const FSSpec& from, const unsigned char* name) {
  const FSSpec folder{from.vRefNum, from.parID, {}};
  return FSpFileCopy(&from, &folder, name, nullptr, 0, true);
}

}  // namespace

// Only the top byte counts, and letter case matters: 'P000' gives 171, 'p000' gives 174. An
// unknown letter gives 0.
SInt16 GetJobFileIconID(OSType type) {
  switch (type >> 24) {
    case 'r': return 175;
    case 'p': return 174;
    case 'n': return 173;
    case 'R': return 172;
    case 'P': return 171;
    case 'N': return 170;
    case 'l': return 132;
    case 's': return 133;
    case 'g': return 131;
    default: return 0;
  }
}

// A job without a stored file gives fnfErr. The result is that of the settings file alone; a
// missing image does not stop its deletion.
OSErr SJFMDeleteJobFile(SJDBJobID job) {
  FSSpec file{};
  if (SJDBGetJobFSSp(job, &file) != 1 || file.name[0] == 0) return fnfErr;
  FSSpec image;
  if (JobImageSpec(file, &image) == noErr) DeleteImageWithTag(image);
  return FSpDelete(&file);
}

// The copies lie beside the job's own files, where they are restored.
OSErr SJFMCopyJobFile(const FSSpec* file) {
  if (!file) return fnfErr;
  // A leftover copy has to go first, as the file copy does not replace an existing file of that
  // name.
  DeleteIfThere(*file, kTemporary);
  OSErr err = CopyBeside(*file, kTemporary);
  // Done even when the job has no image now, so that a later restore cannot meet an image from an
  // earlier copy.
  DeleteIfThere(*file, kTemporaryImage);
  FSSpec image;
  if (JobImageSpec(*file, &image) == noErr) err = CopyBeside(image, kTemporaryImage);
  return err;
}

OSErr SJFMRestoreJobFile(const FSSpec* file, SInt16 discard) {
  if (!file) return fnfErr;
  OSErr err = noErr;
  FSSpec temp, tempImage, image;
  if (discard != 1) {
    // The exchange swaps contents while both names stay, so the temporary file then holds the
    // changed version, which the deletion below drops.
    if (Beside(*file, kTemporary, &temp) == noErr) err = FSpExchangeFiles(file, &temp);
    if (JobImageSpec(*file, &image) == noErr && Beside(*file, kTemporaryImage, &tempImage) == noErr)
      err = FSpExchangeFiles(&image, &tempImage);
  }
  if (Beside(*file, kTemporary, &temp) == noErr) err = FSpDelete(&temp);
  if (Beside(*file, kTemporaryImage, &tempImage) == noErr) err = FSpDelete(&tempImage);
  return err;
}

SInt16 SJFMDeleteOverview(SInt16, SInt16 material, SInt16 doIt) {
  FSSpec folder, image, tag;
  // The gWFMRef test is needed besides the call before it: without a manager SJFGetWIDDir returns
  // noErr and leaves the folder unset.
  if (!doIt || material < 0 || material > 2 || SJFGetWIDDir(&folder) != noErr || !gWFMRef) return 0;
  const unsigned char* name = GetUIString(SInt16(kUIStrOverviewImage + material), 0, nullptr, nullptr);
  if (NSJMakeFileSpec(&folder, name, &image) != noErr) return 0;
  if (NSJGetTagWindowFileFromImageFile(&image, &tag, 0) != noErr) {
    FSpDelete(&image);
    return 0;
  }
  // 1 means that both files went; the tag-window file is tried only once the image is deleted.
  return FSpDelete(&image) == noErr && FSpDelete(&tag) == noErr ? 1 : 0;
}

SInt16 SJFMDelete1Prescan(const FSSpec* file, SInt16) {
  FSSpec image;
  return file && JobImageSpec(*file, &image) == noErr && FSpDelete(&image) == noErr ? 1 : 0;
}

SInt16 SJFMDeleteAllPrescan(SInt16, SInt16 all) {
  for (SJDBJobID job = SJDBFirst(), previous = kSJDBBeforeFirst; job && job != previous;
       previous = job, job = SJDBNext(job, 1)) {
    UInt32 word = 0;
    SJDBGetJobRefCon(job, &word);
    // Unless all are wanted, only jobs marked 0x40 within these bits are taken: a word of 0x42
    // passes, 0x22 is skipped.
    if (!all && (word & 0x70) != 0x40) continue;
    FSSpec file{};
    if (SJDBGetJobFSSp(job, &file) == 1 && file.name[0]) SJFMDelete1Prescan(&file, 0);
    Handle settings = nullptr;
    if (SJDBGetUISB(job, nullptr, &settings) == 1 && settings) {
      UISB* block = reinterpret_cast<UISB*>(*settings);
      if (Handle thumbnail = block->blockHandle(kBlockThumbnail)) DisposeHandle(thumbnail);
      // Clearing the slot keeps the block from holding a disposed handle.
      block->clearBlock(kBlockThumbnail);
    }
  }
  return 1;
}

OSErr writeJobFileIcon(SInt16 iconID, OSType type) {
  static constexpr OSType kFamily[] = {FourCC("icl4"), FourCC("icl8"), FourCC("ICN#"),
                                       FourCC("ics#"), FourCC("ics4"), FourCC("ics8")};
  // An ID of 0 falls back to the icon of the file type.
  const SInt16 id = iconID != 0 ? iconID : GetJobFileIconID(type);
  OSErr err = noErr;
  for (OSType kind : kFamily) {
    Handle icon = GetResource(kind, id);
    err = ResError();
    // GetResource can return null while ResError reports noErr, hence the substitute error.
    if (!icon) return err != noErr ? err : OSErr(resNotFound);
    if (err != noErr) break;
    // Once detached, the handle is ordinary memory that DisposeHandle may free; the beep tells
    // that it is still marked as a resource.
    DetachResource(icon);
    if (HGetState(icon) & kHandleIsResourceMask) SysBeep(10);
    DisposeHandle(icon);
    err = ResError();
  }
  return err;
}

// The icon file is made directly: the working-file manager would give it an
// image companion.
OSErr SJFMWriteFolderIcon(const FSSpec* folder, SInt16 iconID) {
  // A copy is handed to the folder call, leaving the caller's spec unchanged for the custom-icon
  // flag below.
  FSSpec contents = folder ? *folder : FSSpec{};
  if (!folder || SJFMMakeDirFSSp(&contents) != noErr) return fnfErr;
  const SInt16 savedRes = CurResFile();
  FSpSetHasCustomIcon(folder);
  FSSpec icon;
  Str255 name;
  std::memcpy(name, GetUIString(kUIStrIconFile, 0, nullptr, nullptr), sizeof name);
  OSErr err = NSJMakeFileSpec(&contents, name, &icon);
  // fnfErr means the name is free and the spec usable; an existing icon file is reused.
  if (err == fnfErr) err = FSpCreate(&icon, kSuiteCreator, FourCC("icon"), smSystemScript);
  if (err == noErr) {
    err = writeJobFileIcon(iconID, 0);
    if (err == noErr) {
      FSpSetHasCustomIcon(&icon);
      FSpSetIsInvisible(&icon);
    } else {
      FSpDelete(&icon);
    }
  }
  UseResFile(savedRes);
  return err;
}
