// SPDX-License-Identifier: GPL-3.0-or-later
// The scan-job database: the ordered jobs of the current acquisition, each
// owning its settings block (UISB), one of them current, plus the backup
// job through which the tool dialog undoes its edits. Every window reaches
// jobs only through here, by job identifier.
//
// A job identifier is the 32-bit ID of the job's list node handle (the
// Memory Manager's handle ID), so the settings block, the preview record and
// preview files can hold it in their 32-bit words. 0 is no job; -1
// (0xFFFFFFFF) is the position before the first job in walks. An identifier
// whose job was deleted is refused (0) by every operation.
#pragma once

#include <servicore/UISB.h>

#include <pixelmill/LongRectType.h>
#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

using SJDBJobID = UInt32;
constexpr SJDBJobID kSJDBNoJob = 0;
constexpr SJDBJobID kSJDBBeforeFirst = 0xFFFFFFFF;
using DListID = Handle;

// Reference word bits the database itself reads.
enum : UInt32 { kJobSelected = 0x10000 };
// Longest job name.
constexpr SInt16 kJobNameMax = 31;

// Walker: nonzero stops the walk.
using SJDBVisitProc = SInt16 (*)(SJDBJobID job, long param);

// ---- Opening and closing ---------------------------------------------------
SInt16 SJDBInit();
void SJDBTerm();
SInt16 SJDBInit2();
void SJDBTerm2();
DListID SJDBNewList();
void SJDBDisposeList(DListID list);
SInt16 SJDBSetCurList(DListID list);
DListID SJDBGetCurList();

// ---- Walking and order -------------------------------------------------------
SJDBJobID SJDBFirst();
SJDBJobID SJDBLast();
SJDBJobID SJDBGetCur();
// -1 without a valid list.
SInt32 SJDBGetTotal();
// steps places on (negative: back), stopping at the ends; 0 for an invalid job.
SJDBJobID SJDBNext(SJDBJobID job, SInt16 steps);
SInt16 SJDBSetCur(SJDBJobID job);
SInt16 SJDBMove(SJDBJobID job, SInt16 steps);
// 0 when fn stopped the walk (that job in *stopped), 1 when every job was
// visited, -1 without a list or a function.
SInt16 SJDBDoAll(SJDBVisitProc fn, long param, SJDBJobID* stopped);
SInt16 SJDBGetPos(SJDBJobID job);
// Sorts by job number (UISB byte 76), keeping the order of equal numbers.
// The number of jobs, 0 for an empty or invalid list.
SInt16 SJDBSort();

// ---- Adding and removing -------------------------------------------------------
// Adds a job holding its own copy of settings (external blocks included)
// after the current job and makes it current. name is cut in place to 31
// characters; the job's name is the cut name made safe as a file name
// (':' and control characters become '-', "." and ".." are replaced). 0
// when either is null or memory runs out.
SJDBJobID SJDBAdd(Handle settings, StringPtr name, const FSSpec* file);
SInt16 SJDBDelete(SJDBJobID job);
void SJDBFlush();

// ---- One job ---------------------------------------------------------------------
// The job's settings handle (still owned by the job) and its name.
SInt16 SJDBGetUISB(SJDBJobID job, StringPtr name, Handle* settings);
// Renames to a name of 1 to 31 characters (made safe as for SJDBAdd);
// other names leave the job unchanged. The job, or 0 when invalid.
SJDBJobID SJDBRename(ConstStr255Param name, SJDBJobID job);
SInt16 SJDBGetJobRefCon(SJDBJobID job, UInt32* value);
SInt16 SJDBSetJobRefCon(SJDBJobID job, UInt32 value);
SInt16 SJDBGetJobFSSp(SJDBJobID job, FSSpec* spec);
SInt16 SJDBSetJobFSSp(SJDBJobID job, const FSSpec* spec);
SInt16 SJDBGetPvBounds(SJDBJobID job, LONGRECT* rect);
SInt16 SJDBSetPvBounds(SJDBJobID job, const LONGRECT* rect);
// Marks every job with automatic density range on for recomputation; the
// number marked.
SInt16 SJDBAdrCheck();
// Walker: marks the current job for scanning and unmarks the others. 0.
SInt16 CheckCurrentJobOnly(SJDBJobID job, long param);

// ---- Backup job ------------------------------------------------------------------
// flags: the change flags of CopyUISB2UISB (servicore/SettingsBlocks.h),
// kWholeRecord for the whole record.
Handle SJDBGetBackupJob();
SInt16 SJDBCopyJob2Backup(SJDBJobID job, SInt32 flags);
SInt16 SJDBCopyBackup2Job(SJDBJobID job, SInt32 flags);

// ---- Selection -------------------------------------------------------------------
SInt16 SJDB_SetJobSelection(SJDBJobID job, SInt16 on);
// Mode 1 selects job alone; any other mode toggles it. 1.
SInt16 SJDB_JobSelect(SInt16 mode, SJDBJobID job);
SInt16 SJDB_IsJobSelected(SJDBJobID job);
SInt16 SJDB_SelectedJobNum();
// Kind 3: the number of selected jobs; other kinds 0.
SInt16 SJDB_FindSelectJobs(SInt16 kind);
SJDBJobID SJDB_FindNextSelectedJob(SJDBJobID after);
// A new handle: big-endian s16 count, two zero bytes, then the count job
// identifiers (u32) in list order. 0 with a null handle when nothing is
// selected or memory runs out. The caller disposes it.
SInt16 SJDB_GetSelectedJobsArray(Handle* array);
SJDBJobID SJDB_FindNextJobInArray(Handle array, SJDBJobID after);

// ---- Prescan and names -------------------------------------------------------------
SInt16 SJDB_IsJobPrescaned(SJDBJobID job);
// 1 when some job's displayed name equals name, ignoring case.
SInt16 SJDBNameExist(ConstStr255Param name);
// name becomes name + " " + (counter mod 1000), the first such that no job
// shows; the counter is left at the number used. 0 (name unchanged) for a
// null argument, a name over 19 characters, or when 1000 numbers in a row
// are taken.
SInt16 SJDBUniqName(StringPtr name, SInt16* counter);
// The name without its last four characters (the extension) when it has
// five or more.
void SJDB_GetDisplayedJobNameFromJobFileName(ConstStr255Param fileName, Str255 out);
void SJDB_GetJobNameFromJobID(SJDBJobID job, Str255 out);
// Appends the material's job-file extension (interface strings 183, 185,
// 184 for materials 0, 1, 2).
void SJDB_AppendSuffixToJobName(SInt16 material, Str255 name);
SJDBJobID SJDB_AppendSuffixToJobNameToJobID(SJDBJobID job, SInt16 material, Str255 name);
