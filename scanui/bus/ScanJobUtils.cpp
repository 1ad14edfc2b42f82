// SPDX-License-Identifier: GPL-3.0-or-later
// Scan-job iteration: each public walk is DoAllScanJobs with one small rule.
#include <glimmerset/ScanJobUtils.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

namespace {

// Walks the job database and reads or changes the marks of its scan jobs. DoAllScanJobs hands the
// settings of one job after another to a small rule, which answers 1 to go on and reports through
// data, a pointer carried as a long. SJUtil_FindCheckedJobs moves jobs from kJobMarked to
// kJobQueued and SJUtil_ClearCheckedJobs moves them back, so these marks are the state the
// functions share.
constexpr SJDBJobID kNoSettings = SJDBJobID(-9202);
// The question whether the jobs left queued by the last run are scanned.
constexpr SInt16 kResidualJobsMessage = -9300;

SInt16 CheckState(Handle settings) { return reinterpret_cast<UISB*>(*settings)->s16(uisb::kMarked); }
void SetCheckState(Handle settings, SInt16 state) { reinterpret_cast<UISB*>(*settings)->setS16(uisb::kMarked, state); }
bool Checked(Handle settings) {
  const SInt16 s = CheckState(settings);
  return s == kJobMarked || s == kJobQueued;
}

SInt16 GetFirstCheckedUISB(Handle settings, SInt16, long data) {
  if (!Checked(settings)) return 1;
  if (data) *reinterpret_cast<Handle*>(data) = settings;
  return 0;
}
// Stops at the first queued job, raising the flag at data.
SInt16 FindQueuedUISB(Handle settings, SInt16, long data) {
  if (CheckState(settings) != kJobQueued) return 1;
  if (data) *reinterpret_cast<SInt16*>(data) = 1;
  return 0;
}
// Counts only the jobs it changes: marked, marked, queued gives 2 and leaves three queued, and a
// second walk gives 0. Unlike the two rules above it needs a data pointer that is not null.
SInt16 FindCheckedUISB(Handle settings, SInt16, long data) {
  if (CheckState(settings) == kJobMarked) {
    SetCheckState(settings, kJobQueued);
    ++*reinterpret_cast<SInt16*>(data);
  }
  return 1;
}
SInt16 countCheckedUISB(Handle settings, SInt16, long data) {
  if (CheckState(settings) == kJobMarked) ++*reinterpret_cast<SInt16*>(data);
  return 1;
}
SInt16 ClearCheckedUISB(Handle settings, SInt16, long) {
  if (CheckState(settings) == kJobQueued) SetCheckState(settings, kJobMarked);
  return 1;
}

}  // namespace

// A start of 0 means the first job. The result is the job where the walk ended, whether the rule
// stopped there or it was simply the last one, so a match has to be read from data. A job without
// settings ends the walk with kNoSettings, which is not 0.
SJDBJobID DoAllScanJobs(ScanJobProc fn, SJDBJobID start, SInt16 arg, long data) {
  SJDBJobID current = start ? start : SJDBFirst();
  const SJDBJobID last = SJDBLast();
  while (current) {
    Handle settings = nullptr;
    SJDBGetUISB(current, nullptr, &settings);
    if (!settings || !*settings) return kNoSettings;
    if (fn(settings, arg, data) != 1 || current == last) break;
    current = SJDBNext(current, 1);
  }
  return current;
}

SJDBJobID SJUtil_GetFirstCheckedScanJob(Handle* out) {
  return DoAllScanJobs(GetFirstCheckedUISB, 0, 0, long(out));
}

SJDBJobID SJUtil_GetNextCheckedScanJob(SJDBJobID job, Handle* out) {
  const SJDBJobID next = SJDBNext(job, 1);
  // A next of 0 passed on as start would begin the walk again at the first job.
  if (!next || next == job) return 0;
  return DoAllScanJobs(GetFirstCheckedUISB, next, 0, long(out));
}

SInt16 SJUtil_FindResidualJobs() {
  if (!SJDBFirst()) return 0;
  SInt16 found = 0;
  DoAllScanJobs(FindQueuedUISB, 0, 0, long(&found));
  // The question is put only when a queued job was found; an answer of 0 turns the queued jobs
  // back into marked ones.
  if (found && !ErrorMessage(FourCC("CIM0"), 3, 2, kResidualJobsMessage, 0)) {
    SJUtil_ClearCheckedJobs();
    found = 0;
  }
  return found;
}

SInt16 SJUtil_FindCheckedJobs(SInt16* count) {
  SInt16 n = 0;
  DoAllScanJobs(FindCheckedUISB, 0, 0, long(&n));
  if (count) *count = n;
  return n > 0 ? 1 : 0;
}

// One marked job is enough for the answer 1. Queued jobs are not counted, and no mark changes.
SInt16 SJUtil_AreAllJobsChecked(SInt16* count) {
  SInt16 n = 0;
  DoAllScanJobs(countCheckedUISB, 0, 0, long(&n));
  if (count) *count = n;
  return n > 0 ? 1 : 0;
}

void SJUtil_ClearCheckedJobs() { DoAllScanJobs(ClearCheckedUISB, 0, 0, 0); }

SInt16 SJUtil_FindMoreJobs(SInt16 scanSource, SJDBJobID job) {
  // With the feeder the scanner's readiness decides and job is not looked at.
  if (scanSource & kFeederBit) return SEMIsADFReady();
  const SJDBJobID next = SJDBNext(job, 1);
  SInt16 found = 0;
  if (next && next != job) DoAllScanJobs(FindQueuedUISB, next, 0, long(&found));
  return found;
}

SInt16 SJUtil_GetScanJob(Handle* out, UIPB* uipb, SJDBJobID* job, StringPtr name) {
  if (!job) return 0;
  if (uipb->s16(uipb::kMediaCode) & kFeederBit)
    *job = SJUtil_GetFirstCheckedScanJob(out);
  else
    *job = DoAllScanJobs(FindQueuedUISB, 0, 0, 0);
  // The walk for queued jobs gets no data pointer, so the settings handle is filled in here, along
  // with the name.
  SJDBGetUISB(*job, name, out);
  return 1;
}

SInt16 SetDefaultValuesToUISB(UISB* job, long mask, SInt16 material) {
  if (!job || mask == 0) return 0;
  UISB* defaults = NewUISBPtrClear();
  if (!defaults) return 0;
  GetDefaultUISB(defaults, GetCurrentModelCode(), material);
  CopyUISB2UISB(defaults, job, SInt32(mask));
  // Disposes of the temporary with kAllBlocksMask, not with mask, so that its release does not
  // depend on which blocks were copied.
  DisposeUISBPtr(defaults, kAllBlocksMask);
  return 1;
}
