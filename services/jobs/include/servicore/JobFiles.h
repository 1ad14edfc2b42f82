// SPDX-License-Identifier: GPL-3.0-or-later
// The job-file manager: the jobs of the scan-job database stored as
// settings files in the working folder of the current settings context and
// read back, the working folder itself, the file types by material, and the
// housekeeping around job files (temporary copies during a prescan,
// deletion of job files, discarded prescans and overviews, job-file icons).
//
// A job file is outside input: every size it declares is checked against
// the file before anything is read or allocated, and a file that declares
// more than it holds is refused (eofErr); reading all jobs skips it. A job
// file is rewritten whole through a temporary beside it, so a failed save
// leaves the last good copy.
#pragma once

#include <servicore/JobDatabase.h>
#include <servicore/UISB.h>
#include <servicore/WorkingFiles.h>

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

#include <string>

enum : OSErr {
  kJobFilesStartErr = -4001,    // no working-file manager, maker's folder, module folder or module host
  kJobProfileErr = -5008,       // a job's scanner profile cannot be confirmed
  kWorkingFolderErr = -1015,    // shown when the working folder cannot be given
};
enum : SInt16 { kFileKindJob = 1, kFileKindTemplate = 2, kFileKindPreview = 3 };
constexpr OSType kSuiteCreator = FourCC("zrQ5");

// Module state, 0 before SJFMInit.
extern WFMRef gWFMRef;
extern SInt16 gIEFMExportIndex;  // 1-based positions of the preview-image module
extern SInt16 gIEFMImportIndex;
extern SInt16 gIsImpModuleLoaded;

// ---- Start and working folder -------------------------------------------------
OSErr SJFMInit();
OSErr SJFMTerm();
void SJFSetWDir(const FSSpec* folder);
// The working folder's own FSSpec, or (SJFGetWIDDir) its contents form.
OSErr SJFGetWDir(FSSpec* folder);
OSErr SJFGetWIDDir(FSSpec* folder);

// ---- Jobs and files ----------------------------------------------------------------
// A new settings handle (3508 bytes, version 6, external blocks attached)
// that the caller owns: 0; -5008 (handle still given) when the job's
// scanner profile cannot be confirmed; memFullErr when memory runs out; another
// code with a null handle when the file cannot be read.
OSErr SJFRead1Job(const FSSpec* file, Handle* settings);
OSErr SJFRead1JobVersion2(const FSSpec* file, Handle* settings, SInt16 model, SInt16* notice);
OSErr SJFWrite1Job(const FSSpec* file, Handle settings, OSType fileType);
SInt16 SJFMSave1JobFile(SJDBJobID job, FSSpec* file);
// The number of jobs after reading and sorting, 0 when no file was read,
// or -5008.
SInt16 SJFReadAllJobs(const FSSpec* folder, SInt16 model);
// The number of job files written.
SInt16 SJFWriteAllJobs(const FSSpec* folder, SInt16 model, SInt16 material);
SInt16 SJFWriteAllJobs(const FSSpec* folder, SInt16 model, SInt16 material, SInt16 unused);
SInt16 LoadAutoFiles(SInt16 model);
SInt16 SaveAutoFiles(SInt16 model);
SInt16 SaveAutoFiles(SInt16 model, SInt16 material);
SInt16 SaveAutoFiles(SInt16 model, SInt16 material, SInt16 media);
// What the last save of all jobs (SJFWriteAllJobs, SaveAutoFiles) could not
// write: noErr when it wrote every job's file (or had none to write), else
// its first failure, with the path of the file or folder it met in *path
// (its name alone where no path leads to it). Taken once: it is noErr
// after that until a save fails again.
OSErr SJFTakeJobsSaveFailure(std::string* path);

// External blocks of the current working file. The sizes stored in the
// block must fit the area the file's table declares (eofErr otherwise,
// nothing changed).
OSErr readExternalBlocks(SInt32* total, UISB* block);
OSErr writeExternalBlocks(SInt32* total, UISB* block);
void checkExternalBlocks(UISB* block);
SInt32 getExtlBlockSize(const UISB* block);
// 'r000' 'p000' 'n000' (jobs), 'R000'... (templates), 'l000' 's000' 'g000'
// (previews) by material 0-2; 0 for anything else.
OSType SJFMGetFileTypeForMaterial(SInt16 material, SInt16 kind);

// ---- Housekeeping -------------------------------------------------------------------
// Icon resource of a job, template or preview file type.
SInt16 GetJobFileIconID(OSType type);
// Deletes the job's image file and its tag-window file, then its settings
// file; the last deletion's result.
OSErr SJFMDeleteJobFile(SJDBJobID job);
// Copies the job's settings and image files to "Temporary" and
// "Temporary.tif" beside them, and restores (discard other than 1) or
// discards them; both work in the job's own folder.
OSErr SJFMCopyJobFile(const FSSpec* file);
OSErr SJFMRestoreJobFile(const FSSpec* file, SInt16 discard);
// 1 when the material's overview image and its tag-window file were both
// deleted; 0 otherwise and when doIt is 0.
SInt16 SJFMDeleteOverview(SInt16 model, SInt16 material, SInt16 doIt);
// Deletes the image files of jobs whose prescans were discarded (every
// job's with all) and their thumbnails. 1.
SInt16 SJFMDeleteAllPrescan(SInt16 model, SInt16 all);
// 1 when the image file of the settings file was deleted.
SInt16 SJFMDelete1Prescan(const FSSpec* file, SInt16 ignored);
OSErr SJFMWriteFolderIcon(const FSSpec* folder, SInt16 iconID);
OSErr writeJobFileIcon(SInt16 iconID, OSType type);
