// SPDX-License-Identifier: GPL-3.0-or-later
// Walks over the scan-job database that read and change each job's check
// state (settings-block word 74: 0 not marked, 1 marked, 3 queued for the
// running acquisition): queue the marked jobs, find the next one to scan,
// tell whether more remain, find jobs left queued by an interrupted run.
#pragma once

#include <servicore/JobDatabase.h>

#include <toolbox/MacTypes.h>

struct UIPB;

enum : SInt16 { kJobNotMarked = 0, kJobMarked = 1, kJobQueued = 3 };

// Calls fn(settings, arg, data) for each job from `start` (0: the first) to
// the last; fn answers 1 to go on. The job it stopped at, the last job, 0
// for an empty database, or -9202 for a job without settings.
using ScanJobProc = SInt16 (*)(Handle settings, SInt16 arg, long data);
SJDBJobID DoAllScanJobs(ScanJobProc fn, SJDBJobID start, SInt16 arg, long data);

SJDBJobID SJUtil_GetFirstCheckedScanJob(Handle* out);
SJDBJobID SJUtil_GetNextCheckedScanJob(SJDBJobID job, Handle* out);
SInt16 SJUtil_FindResidualJobs();
SInt16 SJUtil_FindCheckedJobs(SInt16* count);
SInt16 SJUtil_AreAllJobsChecked(SInt16* count);
void SJUtil_ClearCheckedJobs();
// The feeder bit of a scan source.
constexpr SInt16 kFeederBit = 0x2;
SInt16 SJUtil_FindMoreJobs(SInt16 scanSource, SJDBJobID job);
SInt16 SJUtil_GetScanJob(Handle* out, UIPB* uipb, SJDBJobID* job, StringPtr name);
// Copies the groups of the mask from the defaults of the current model and
// the material into the job: 1, or 0 (job untouched) for a null job, a zero
// mask or no memory.
SInt16 SetDefaultValuesToUISB(UISB* job, long mask, SInt16 material);
