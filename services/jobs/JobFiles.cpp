// SPDX-License-Identifier: GPL-3.0-or-later
// The job-file manager: jobs of the database stored as settings files in
// the working folder and read back, old layouts brought up to date.
#include <servicore/JobFiles.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobServiceHooks.h>
#include <servicore/NewJobs.h>
#include <servicore/ScanPolicy.h>
#include <servicore/ScannerAccess.h>
#include <servicore/ServiceHooks.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsFiles.h>

#include "ChildSpec.h"
#include "FolderListing.h"
#include "JobFileNames.h"
#include "SettingsFileBytes.h"

#include <pixelmill/PString.h>
#include <toolbox/Errors.h>
#include <toolbox/Resources.h>

#include <cstring>
#include <string>
#include <vector>

WFMRef gWFMRef = nullptr;
SInt16 gIEFMExportIndex = 0;
SInt16 gIEFMImportIndex = 0;
SInt16 gIsImpModuleLoaded = 0;

namespace {

enum : SInt16 { kUIStrPreviewModule = 79, kUIStrModuleFolder = 88 };
constexpr OSType kSJModule = FourCC("SVSJ");
constexpr SInt16 kCommandAPIFlag = 1;
constexpr SInt16 kImageTypeCommandAPIOnly = 6, kImageTypeInstead = 3;
constexpr int kUniqueNameTries = 1000;  // the numbers a unique name can end in

// The 1-based position of `want` among count packed length-prefixed names
// handed over by the module host (outside input: bounded by the block);
// 0 when it is not there.
SInt16 PositionOf(Ptr names, SInt16 count, ConstStr255Param want) {
  if (!names || !IsPointerValid(names)) return 0;
  const Size size = GetPtrSize(names);
  Size at = 0;
  for (SInt16 i = 1; i <= count && at < size; ++i) {
    const auto* name = reinterpret_cast<const unsigned char*>(names + at);
    if (at + 1 + name[0] > size) return 0;
    if (Pstrcmp(name, want) == 0) return i;
    at += 1 + name[0];
  }
  return 0;
}

UISB* Block(Handle h) { return reinterpret_cast<UISB*>(*h); }

// What the last save of all jobs could not write: its first failure and
// the path of the file or folder it met.
struct JobsSave {
  OSErr failure = noErr;
  std::string path;
  void Begin() { *this = JobsSave{}; }
  void Failed(OSErr err, const FSSpec& at) {
    if (err == noErr || failure != noErr) return;
    failure = err;
    if (FSSpecToPath(&at, &path) != noErr) path.assign(reinterpret_cast<const char*>(at.name + 1), at.name[0]);
  }
} gJobsSave;

// Disposes a block handed out by the reader with its external blocks.
void DisposeRead(Handle* block) {
  DisposeUISBHandle(*block, kAllBlocksMask);
  *block = nullptr;
}

// Splits the file's external-block area among the block's five slots by
// the sizes stored in it; eofErr when they do not fit the area or the area
// the file. The slots must hold no live handles of the block's own.
OSErr SplitExternalArea(const SettingsFileBytes& file, UISB* block, SInt32* total) {
  const SInt32 area = SJTableEntry(file, kSJEntryExternal);
  if (area < 0 || file.size() < kSJExternalOffset + long(area)) return eofErr;
  long sum = 0;
  for (int i = 0; i < kExternalBlockCount; ++i) sum += block->blockSize(i) > 0 ? long(block->blockSize(i)) : 0;
  if (sum > area) return eofErr;
  long at = kSJExternalOffset;
  for (int i = 0; i < kExternalBlockCount; ++i) {
    const SInt32 size = block->blockSize(i);
    if (size <= 0) {
      block->clearBlock(i);
      continue;
    }
    Handle h = NewHandle(size);
    if (!h) {
      for (int j = 0; j < i; ++j)
        if (Handle made = block->blockHandle(j)) DisposeHandle(made);
      for (int j = 0; j < kExternalBlockCount; ++j) block->clearBlock(j);
      return memFullErr;
    }
    file.Read(at, *h, size);
    block->setBlock(i, h, size);
    at += size;
    if (total) *total += size;
  }
  return noErr;
}

// The external-block area of a block: its blocks with a size above 0, in
// order 0 to 4.
std::vector<unsigned char> ExternalArea(const UISB* block) {
  std::vector<unsigned char> area;
  for (int i = 0; i < kExternalBlockCount; ++i) {
    const SInt32 size = block->blockSize(i);
    Handle h = block->blockHandle(i);
    if (size <= 0 || !h || GetHandleSize(h) < size) continue;
    area.insert(area.end(), *h, *h + size);
  }
  return area;
}

void PutExternalArea(SettingsFileBytes& file, const UISB* block, SInt32* total) {
  const std::vector<unsigned char> area = ExternalArea(block);
  file.Write(kSJExternalOffset, area.data(), long(area.size()));
  SJSetTableEntry(file, kSJEntryExternal, SInt32(area.size()));
  if (total) *total = SInt32(area.size());
}

OSErr LoadCurrentFile(SettingsFileBytes* bytes) {
  FSSpec file;
  if (const OSErr err = WFMGetCurrentFile(gWFMRef, &file); err != noErr) return err;
  return bytes->Load(&file);
}

OSErr SaveCurrentFile(const SettingsFileBytes& bytes) {
  FSSpec file;
  if (const OSErr err = WFMGetCurrentFile(gWFMRef, &file); err != noErr) return err;
  return bytes.Save(&file);
}

// Version-1 blocks: the default scanner profile of the model and the
// current material, and density-range levels from the current table.
OSErr UpdateVersion1(UISB* block, SInt16 model) {
  OSErr status = noErr;
  if (model != 0) {
    const ServiceHooks& hooks = Hooks();
    const SInt16 material = SInt16(GetCurrentMaterial() + 1);
    FSSpec folder{}, profile{};
    Str255 name{};
    if (!hooks.CMSM_GetSystemProfilesFolder || !hooks.CMSM_GetDefaultScannerFileName ||
        hooks.CMSM_GetSystemProfilesFolder(&folder) != 1 ||
        hooks.CMSM_GetDefaultScannerFileName(model, material, 1, name) == 0) {
      status = -1;
    } else {
      status = NSJMakeFileSpec(&folder, name, &profile);
      if (status == fnfErr && hooks.CMSM_GetDefaultScannerFileName(0, material, 1, name) != 0)
        status = NSJMakeFileSpec(&folder, name, &profile);
      if (status == noErr) block->setFSSpec(uisb::kScannerProfile, profile);
    }
  }
  const JobServiceHooks& jobs = JobHooks();
  const std::uintptr_t table = jobs.DCTMGetCurrentDensityCorrectionRef ? jobs.DCTMGetCurrentDensityCorrectionRef() : 0;
  if (jobs.ADR_SetDMaxLevel) jobs.ADR_SetDMaxLevel(block, nullptr, table, 0, 0, block->s16(uisb::kDMax));
  if (jobs.ADR_SetDMinLevel) jobs.ADR_SetDMinLevel(block, nullptr, table, 0, 0, block->s16(uisb::kDMin));
  return status;
}

SInt16 ConfirmProfile(UISB* block, SInt16 model, SInt16* notice) {
  auto confirm = JobHooks().PFLM_ScannerPFConfirm;
  if (!confirm) return 1;
  FSSpec profile = block->fsspec(uisb::kScannerProfile);
  const SInt16 answer = confirm(&profile, &profile, model, notice);
  block->setFSSpec(uisb::kScannerProfile, profile);
  return answer;
}

// Scan resolutions of older files: the 32-bit word at 2884 when within the
// policy's limits, else the 16-bit word at 44.
void TakeOldResolution(UISB* block) {
  if (block->u32(uisb::kResolution) != 0) return;
  const UInt32 old = block->u32(uisb::kOldResolution32);
  if (old > Policy().Policy_MinScanRes() && old < Policy().Policy_MaxScanRes()) {
    block->set32(uisb::kResolution, old);
    block->set32(uisb::kOldResolution32, 0);
  } else if (const SInt16 res16 = block->s16(uisb::kOldResolution); res16 != 0) {
    block->set32(uisb::kResolution, UInt32(UInt16(res16)));
    block->setS16(uisb::kOldResolution, 0);
  }
}

// A block that fell back to the defaults takes the file's external blocks
// when the defaults' sizes fit the file's area; otherwise it keeps its own
// (the sizes that describe the area were in the block that could not be
// read).
void AdoptExternalArea(const SettingsFileBytes& file, UISB* block) {
  UISB sizes;
  std::memcpy(sizes.bytes, block->bytes, kUISBSize);
  for (int i = 0; i < kExternalBlockCount; ++i) sizes.setBlockHandle(i, nullptr);
  if (SplitExternalArea(file, &sizes, nullptr) != noErr) return;
  disposeExternalBlocks(block, kAllBlocksMask);
  for (int i = 0; i < kExternalBlockCount; ++i) block->setBlock(i, sizes.blockHandle(i), sizes.blockSize(i));
}

// Makes a job name that another job shows unique: a trailing number (and
// the blank before it) gives way to the first free one. 0 when the name is
// too long to take a number.
SInt16 MakeJobNameUnique(Str255 name, SInt16* counter) {
  const UInt8 length = name[0];
  while (name[0] > 0 && name[name[0]] >= '0' && name[name[0]] <= '9') --name[0];
  if (name[0] < length && name[0] > 0 && name[name[0]] == ' ') --name[0];
  return SJDBUniqName(name, counter);
}

// True when a job before `job` in the database has its name (letter case
// ignored, as job names are compared everywhere).
bool NameTakenBefore(SJDBJobID job) {
  Str255 name, other;
  SJDBGetUISB(job, name, nullptr);
  for (SJDBJobID each = SJDBFirst(), previous = kSJDBBeforeFirst; each && each != job && each != previous;
       previous = each, each = SJDBNext(each, 1))
    if (SJDBGetUISB(each, other, nullptr) == 1 && PstrcmpCase(name, other, 0) == 0) return true;
  return false;
}

// Where a job is written: its file when it still has its name; renamed to
// the job's name (its image file following, or deleted with its tag-window
// file) when the job was renamed; else the job's name in `folder`.
OSErr TargetFor(SJDBJobID job, const FSSpec& folder, bool imageFollows, FSSpec* target) {
  Str255 name;
  FSSpec file{}, found;
  SJDBGetUISB(job, name, nullptr);
  SJDBGetJobFSSp(job, &file);
  if (file.name[0] == 0 || FSMakeFSSpec(file.vRefNum, file.parID, file.name, &found) != noErr) {
    const OSErr err = NSJMakeFileSpec(&folder, name, target);
    return err == fnfErr ? OSErr(noErr) : err;
  }
  if (Pstrcmp(file.name, name) == 0) {
    *target = file;
    return noErr;
  }
  if (!NSJIsSafeFileName(name)) return bdNamErr;
  if (const OSErr err = FSpRename(&file, name); err != noErr) return err;
  const FSSpec home{file.vRefNum, file.parID, {}};
  FSSpec oldImage;
  if (JobImageSpec(file, &oldImage) == noErr) {
    if (imageFollows) {
      Str255 newImage;
      NSJGetImageFileFromScanJobSettingsName(name, newImage);
      FSpRename(&oldImage, newImage);
    } else {
      DeleteImageWithTag(oldImage);
    }
  }
  const OSErr err = NSJMakeFileSpec(&home, name, target);
  return err == fnfErr ? OSErr(noErr) : err;
}

OSErr WorkingContents(FSSpec* folder) { return SJFGetWIDDir(folder); }

OSType JobType(SInt16 material, SInt16 model) {
  return MDUSetFileType(SJFMGetFileTypeForMaterial(material, kFileKindJob), model);
}

}  // namespace

// ---- Shared names ------------------------------------------------------------

OSErr JobImageSpec(const FSSpec& settingsFile, FSSpec* image) {
  Str255 imageName;
  NSJGetImageFileFromScanJobSettingsName(settingsFile.name, imageName);
  const FSSpec folder{settingsFile.vRefNum, settingsFile.parID, {}};
  return NSJMakeFileSpec(&folder, imageName, image);
}

OSErr DeleteImageWithTag(const FSSpec& image) {
  FSSpec tag;
  const bool hasTag = NSJGetTagWindowFileFromImageFile(&image, &tag, 0) == noErr;
  const OSErr err = FSpDelete(&image);
  if (err == noErr && hasTag) return FSpDelete(&tag);
  return err;
}

// ---- Start and working folder ------------------------------------------------

OSErr SJFMInit() {
  gWFMRef = WFMNew();
  if (!gWFMRef) return kJobFilesStartErr;
  FSSpec parent, modules;
  if (SJFMGetSupportBundlesFolder(&parent) != noErr ||
      MakeUIStringChildSpec(parent.vRefNum, parent.parID, kUIStrModuleFolder, &modules) != noErr ||
      SJFMMakeDirFSSp(&modules) != noErr)
    return kJobFilesStartErr;
  auto init = JobHooks().IEFMInit;
  Ptr exports = nullptr, imports = nullptr;  // null asks for name lists
  SInt16 exportCount = 0, importCount = 0;
  if (!init || init(&modules, &exports, &exportCount, &imports, &importCount) != noErr) return kJobFilesStartErr;
  Str255 module;
  std::memcpy(module, GetUIString(kUIStrPreviewModule, 0, nullptr, nullptr), sizeof module);
  gIEFMExportIndex = PositionOf(exports, exportCount, module);
  gIEFMImportIndex = PositionOf(imports, importCount, module);
  if (exports) DisposePtr(exports);
  if (imports) DisposePtr(imports);
  return noErr;
}

OSErr SJFMTerm() {
  WFMDispose(gWFMRef);
  gWFMRef = nullptr;
  const JobServiceHooks& hooks = JobHooks();
  if (gIsImpModuleLoaded && hooks.SJFMUnloadIEFMImportModule) hooks.SJFMUnloadIEFMImportModule();
  if (hooks.IEFMTerm) hooks.IEFMTerm();
  gIEFMExportIndex = gIEFMImportIndex = 0;
  return noErr;
}

void SJFSetWDir(const FSSpec* folder) {
  if (gWFMRef && folder && folder->vRefNum != 0 && folder->parID != 0) WFMSetWorkingDir(gWFMRef, folder, 1);
}

OSErr SJFGetWDir(FSSpec* folder) {
  if (!gWFMRef) return noErr;
  if (!folder || WFMGetWorkingDir(gWFMRef, folder) != noErr)
    return OSErr(ErrorMessage(SInt32(kSJModule), 1, 1, kWorkingFolderErr, 0));
  return noErr;
}

OSErr SJFGetWIDDir(FSSpec* folder) {
  if (!gWFMRef) return noErr;
  FSSpec wd;
  if (!folder || WFMGetWorkingDir(gWFMRef, &wd) != noErr || SJFMMakeDirFSSp(&wd) != noErr)
    return OSErr(ErrorMessage(SInt32(kSJModule), 1, 1, kWorkingFolderErr, 0));
  *folder = wd;
  return noErr;
}

// ---- One job ----------------------------------------------------------------------

OSErr SJFRead1Job(const FSSpec* file, Handle* settings) {
  return SJFRead1JobVersion2(file, settings, Scanner().GetCurrentModelCode(), nullptr);
}

OSErr SJReadJobImage(const SettingsFileBytes& file, Handle* settings) {
  *settings = nullptr;
  Handle block = NewUISBHandleClear();
  if (!block) return memFullErr;
  OSErr err = SJReadStoredSettings(file, Block(block), true);
  if (err == noErr) err = SplitExternalArea(file, Block(block), nullptr);
  if (err != noErr) {
    DisposeRead(&block);
    return err;
  }
  *settings = block;
  return noErr;
}

OSErr SJFRead1JobVersion2(const FSSpec* file, Handle* settings, SInt16 model, SInt16* notice) {
  if (!settings) return paramErr;
  *settings = nullptr;
  const SInt16 savedRes = CurResFile();
  auto finish = [&](OSErr err) {
    WFMCloseWorkingFile(gWFMRef);
    UseResFile(savedRes);
    return err;
  };
  FSSpec current;
  SettingsFileBytes bytes;
  OSErr err = WFMOpenFSSPWorkingFile(gWFMRef, file, 1, 0, 0);
  if (err == noErr) err = WFMGetCurrentFile(gWFMRef, &current);
  if (err == noErr) err = bytes.Load(&current);
  if (err != noErr) return finish(err);
  Handle block = nullptr;
  err = SJReadJobImage(bytes, &block);
  if (err == fnfErr) {
    // Another layout or version: the defaults, or the fields of an old block.
    block = NewDefaultUISB();
    if (!block) return finish(memFullErr);
    if (ConfirmProfile(Block(block), Scanner().GetCurrentModelCode(), nullptr) == 0) {
      err = SJReadOldSettings(bytes, Block(block));
      if (err == noErr)
        *settings = block;
      else
        DisposeRead(&block);
      return finish(err);
    }
    AdoptExternalArea(bytes, Block(block));
  } else if (err != noErr) {
    return finish(err);
  }
  finish(noErr);

  UISB* b = Block(block);
  OSErr status = noErr;
  if (b->s32(uisb::kVersion) == 1) status = UpdateVersion1(b, model);
  if (status == noErr) {
    b->set32(uisb::kProfileSetRef, 0);
    status = ConfirmProfile(b, model, notice) == 1 ? OSErr(noErr) : OSErr(kJobProfileErr);
    if ((BaseGetOperationFlag() & kCommandAPIFlag) && b->s16(uisb::kImageType) == kImageTypeCommandAPIOnly)
      b->setS16(uisb::kImageType, kImageTypeInstead);
  }
  TakeOldResolution(b);
  b->setS16(uisb::kSize, SInt16(kUISBSize));
  b->setS32(uisb::kVersion, kUISBVersion);
  *settings = block;
  return status;
}

OSErr SJFWrite1Job(const FSSpec* file, Handle settings, OSType fileType) {
  if (!file || !settings || !IsHandleValid(settings) || GetHandleSize(settings) < Size(kUISBSize)) return paramErr;
  const SInt16 savedRes = CurResFile();
  Handle copy = NewUISBHandleClear();
  if (!copy) return memFullErr;
  OSErr err = CopyUISB2UISB(Block(settings), Block(copy), kWholeRecord);
  if (err != noErr) {
    DisposeUISBHandle(copy, kAllBlocksMask);
    return err;
  }
  FSSpec existing;
  const bool existed = FSMakeFSSpec(file->vRefNum, file->parID, file->name, &existing) == noErr;
  FSSpec current{};
  err = WFMOpenFSSPWorkingFile(gWFMRef, file, 0, kSuiteCreator, fileType);
  if (err == noErr) err = WFMGetCurrentFile(gWFMRef, &current);
  if (err == noErr) {
    UISB* c = Block(copy);
    checkExternalBlocks(c);
    c->set32(uisb::kProfileSetRef, 0);
    SettingsFileBytes bytes;
    err = bytes.Load(&current);
    if (err == noErr) {
      SJSetTableEntry(bytes, kSJEntrySettings, SInt32(kUISBSize));
      bytes.Write(kSJSettingsOffset, c->bytes, kUISBSize);
      PutExternalArea(bytes, c, nullptr);
      err = bytes.Save(&current);
    }
  }
  DisposeUISBHandle(copy, kAllBlocksMask);
  WFMCloseWorkingFile(gWFMRef);
  if (FInfo info{}; current.name[0] && FSpGetFInfo(&current, &info) == noErr) {
    info.fdType = fileType;
    FSpSetFInfo(&current, &info);
  }
  // The file is replaced whole or not at all: only a file this call made
  // is removed after a failure, never the last good copy.
  if (err != noErr && !existed && current.name[0]) FSpDelete(&current);
  UseResFile(savedRes);
  return err;
}

SInt16 SJFMSave1JobFile(SJDBJobID job, FSSpec* file) {
  Handle settings = nullptr;
  if (!gWFMRef || SJDBGetUISB(job, nullptr, &settings) != 1 || !settings) return 0;
  FSSpec folder, target;
  if (WorkingContents(&folder) != noErr || TargetFor(job, folder, true, &target) != noErr) return 0;
  if (file) *file = target;
  SJDBSetJobFSSp(job, &target);
  return SJFWrite1Job(&target, settings, JobType(GetCurrentMaterial(), Scanner().GetCurrentModelCode())) == noErr
             ? 1
             : 0;
}

// ---- All jobs ---------------------------------------------------------------------

SInt16 SJFReadAllJobs(const FSSpec* folder, SInt16 model) {
  if (!folder) return 0;
  const OSType type = JobType(GetCurrentMaterial(), model);
  // The files first: reading a job creates its image companion in the
  // same folder, which would shift a walk by index.
  const std::vector<FSSpec> files = ListSuiteFiles(*folder, type);
  SInt16 counter = 1, count = 0, notice = 1;
  const UIPB* uipb = BaseGetUIPB();
  const bool keepPrescans = uipb && (uipb->s16(uipb::kPrescanFlags) & 2);
  for (const FSSpec& file : files) {
    Handle block = nullptr;
    const OSErr err = SJFRead1JobVersion2(&file, &block, model, &notice);
    if (err == kJobProfileErr) {
      DisposeRead(&block);
      return kJobProfileErr;
    }
    if (err != noErr) {
      DisposeRead(&block);
      continue;
    }
    Str255 name;
    std::memcpy(name, file.name, std::size_t(file.name[0]) + 1);
    if (SJDBNameExist(name)) MakeJobNameUnique(name, &counter);
    if (const SJDBJobID job = SJDBAdd(block, name, &file)) {
      LONGRECT bounds{};
      auto hasPreview = JobHooks().SJFMIsJobFileHasPreview;
      if (hasPreview && hasPreview(job, &bounds) == 1) {
        UInt32 word = 0;
        SJDBGetJobRefCon(job, &word);
        if (keepPrescans) {
          SJDBSetJobRefCon(job, word | 0x22);
          SJDBSetPvBounds(job, &bounds);
        } else {
          SJDBSetJobRefCon(job, word | 0x42);
        }
      }
      ++count;
    }
    DisposeRead(&block);
  }
  if (count == 0) return 0;
  const SInt16 total = SJDBSort();
  SJDBSetCur(SJDBLast());
  return total;
}

SInt16 SJFWriteAllJobs(const FSSpec* folder, SInt16 model, SInt16 material) {
  gJobsSave.Begin();
  if (!folder) return 0;
  const OSType type = JobType(material, model);
  SInt16 written = 0, number = 0, counter = 1;
  for (SJDBJobID job = SJDBFirst(), previous = kSJDBBeforeFirst; job && job != previous;
       previous = job, job = SJDBNext(job, 1)) {
    Str255 name;
    Handle settings = nullptr;
    if (SJDBGetUISB(job, name, &settings) != 1 || !settings) continue;
    Block(settings)->setS16(uisb::kJobNumber, ++number);
    // Jobs of one name would share one file, each overwriting the one
    // before it: a later one is renamed, as reading the files would, and
    // gets a file of its own. The unique name looks at displayed names
    // (the extension cut), so the whole name is checked again.
    if (NameTakenBefore(job)) {
      const FSSpec none{};
      SJDBSetJobFSSp(job, &none);
      for (int tries = 0; tries < kUniqueNameTries && NameTakenBefore(job); ++tries, ++counter) {
        Str255 unique;
        std::memcpy(unique, name, std::size_t(name[0]) + 1);
        if (!MakeJobNameUnique(unique, &counter)) break;
        SJDBRename(unique, job);
      }
    }
    FSSpec target;
    if (const OSErr err = TargetFor(job, *folder, false, &target); err != noErr) {
      gJobsSave.Failed(err, *folder);
      continue;
    }
    SJDBSetJobFSSp(job, &target);
    const OSErr err = SJFWrite1Job(&target, settings, type);
    if (err == noErr) ++written;
    gJobsSave.Failed(err, target);
  }
  return written;
}

OSErr SJFTakeJobsSaveFailure(std::string* path) {
  if (path) *path = gJobsSave.path;
  const OSErr failure = gJobsSave.failure;
  gJobsSave.Begin();
  return failure;
}

SInt16 SJFWriteAllJobs(const FSSpec* folder, SInt16 model, SInt16 material, SInt16) {
  return SJFWriteAllJobs(folder, model, material);
}

SInt16 LoadAutoFiles(SInt16 model) {
  FSSpec folder;
  if (!gWFMRef || WorkingContents(&folder) != noErr) return 0;
  return SJFReadAllJobs(&folder, model);
}

SInt16 SaveAutoFiles(SInt16 model) { return SaveAutoFiles(model, GetCurrentMaterial()); }

SInt16 SaveAutoFiles(SInt16 model, SInt16 material) {
  FSSpec folder;
  if (!gWFMRef) return 0;
  if (const OSErr err = WorkingContents(&folder); err != noErr) {
    gJobsSave.Begin();
    if (WFMGetWorkingDir(gWFMRef, &folder) != noErr) folder = FSSpec{};
    gJobsSave.Failed(err, folder);
    return 0;
  }
  return SJFWriteAllJobs(&folder, model, material);
}

SInt16 SaveAutoFiles(SInt16 model, SInt16 material, SInt16) { return SaveAutoFiles(model, material); }

// ---- External blocks ----------------------------------------------------------

OSErr readExternalBlocks(SInt32* total, UISB* block) {
  if (!block) return paramErr;
  if (total) *total = 0;
  SettingsFileBytes bytes;
  if (const OSErr err = LoadCurrentFile(&bytes); err != noErr) return err;
  return SplitExternalArea(bytes, block, total);
}

OSErr writeExternalBlocks(SInt32* total, UISB* block) {
  if (!block) return paramErr;
  SettingsFileBytes bytes;
  if (const OSErr err = LoadCurrentFile(&bytes); err != noErr) return err;
  PutExternalArea(bytes, block, total);
  return SaveCurrentFile(bytes);
}

void checkExternalBlocks(UISB* block) {
  if (!block) return;
  if (block->u8(uisb::kFilterName) == 0) {
    if (Handle h = block->blockHandle(kBlockFilterSettings)) DisposeHandle(h);
    block->clearBlock(kBlockFilterSettings);
  }
  for (int i = 0; i < kExternalBlockCount; ++i) {
    Handle h = block->blockHandle(i);
    block->setBlock(i, h, h ? SInt32(GetHandleSize(h)) : 0);
  }
}

SInt32 getExtlBlockSize(const UISB* block) {
  if (!block) return 0;
  SInt32 sum = 0;
  for (int i = 0; i < kExternalBlockCount; ++i) sum += block->blockSize(i) > 0 ? block->blockSize(i) : 0;
  return sum;
}

OSType SJFMGetFileTypeForMaterial(SInt16 material, SInt16 kind) {
  static constexpr char kLetters[3][4] = {"rpn", "RPN", "lsg"};
  if (material < 0 || material > 2 || kind < kFileKindJob || kind > kFileKindPreview) return 0;
  return (OSType(UInt8(kLetters[kind - 1][material])) << 24) | 0x303030;  // "x000"
}
