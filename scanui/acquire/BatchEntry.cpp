// SPDX-License-Identifier: GPL-3.0-or-later
// Batch acquisition: showing the interface to prepare jobs, opening a
// prepared settings-context folder with the list of output names, scanning
// its marked jobs one by one, and reporting the last result with its text.
#include "AcquireFields.h"
#include "CommandAPIState.h"

#include <glimmerset/BatchEntry.h>
#include <glimmerset/ContextDialogs.h>
#include <glimmerset/ScanJobUtils.h>
#include <glimmerset/ScanManager.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/ColorProfiles.h>
#include <servicore/Contexts.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/JobProfiles.h>
#include <servicore/ModalDialogs.h>
#include <servicore/ScannerList.h>

#include <utilkit/SmartMem.h>

#include <toolbox/Memory.h>
#include <toolbox/Windows.h>

#include <algorithm>
#include <cstring>

namespace {

// Carries out the batch selectors a host sends, and keeps the outcome of the last working one in
// gResult so that it can be asked for again with its text. batchAcquireEntry hands each selector
// to one function. Setting the folder opens the scanner and the job database, loads the context
// and builds the list of output names. The host then starts, continues and finishes one job at a
// time, and unsetting the folder closes the database again. gAIM.scanJobs and gFirstBatchScan
// carry the state between these calls, so starting before a folder is set scans nothing new.
constexpr OSType kBatchVersionCode = FourCC("KBat");
constexpr SInt16 kNameSuffixString = 136;

SInt16 gFirstBatchScan = 1;

// The dialog, set-folder and start selectors call this before their work, so the mode holds even
// if something else changed it between two calls.
void BatchMode() {
  AIMSetRunningMode(kRunBatch);
  SetErrorMessageDlgFeature(1);
}

void ReleaseJobs() {
  capiReleaseProfiles();
  SJDBFlush();
  SJDBTerm();
}

// Needs an earlier prepare: without the signature in gAIM nothing is opened. Inside, 1 means
// success, as the scan manager answers it, and it becomes 0 only just before the host sees it.
SInt16 batchAcquireShowUI(AcquireRecord* r, UInt8* showUI) {
  if (gAIM.signature != kAIMSignature) return gResult = kAcqNotPrepared;
  gAIM.showInterface = 1;
  gAIM.skipEngineTest = 1;
  AIMOpenAbout();
  capiInitModalSupport();
  SInt16 result = SMInitDoScan(r->s32(acquirerecord::kMaxDataSize), &gAIM.skipEngineTest, gAIM.showInterface, &PB());
  if (result == 1) {
    SJDBInit();
    const SInt16 model = GetCurrentModelCode();
    result = LoadAutoFiles(model);
    // A negative answer skips the interface but not the teardown below, so the database and the
    // scan are closed on both paths. Only kJobProfileErr gets a code of its own; other errors pass
    // through as they are.
    if (result >= 0) {
      PB().set16(aimfield::kScanSource, kSourceUndecided);
      SInt16 scan = 0;
      result = acquireDoShowUI(r, kRunBatch, model, &scan, showUI);
    } else if (result == kJobProfileErr) {
      result = kAcqJobLoadFailed;
    }
    FSSpec context{};
    // The buffer that came in with the selector goes back holding the current context's folder. It
    // is left alone when there is no current context.
    if (showUI && CXMGetCurrentContext(&context) == noErr) TBStoreFSSpec(context, showUI);
    capiReleaseProfiles();
    SaveAutoFiles(model);
    SJDBFlush();
    SJDBTerm();
    SMTermDoScan();
    if (result == 1) result = 0;
  }
  AIMCloseAbout();
  return gResult = result;
}

// The user picks a folder; the host reads a cancel from an all-zero one.
SInt16 batchAcquireBatchDialog(UInt8* spec) {
  // A cancel is no error: the result is 0 either way, and only the stored folder tells the two
  // apart.
  AIMRegisterWithUI();
  FSSpec chosen{};
  const bool picked = CXMLoadContextDialog(&chosen, kCXMAnyFolder) == noErr;
  if (spec && picked) TBStoreFSSpec(chosen, spec);
  if (spec && !picked) std::memset(spec, 0, kFSSpecStoredSize);
  return gResult = 0;
}

// The output name of one queued job: its name cut to 27 characters and
// the framework's suffix, within the 32-byte field.
void PutOutputName(UInt8* entry, ConstStr255Param name, ConstStr255Param suffix) {
  // A 30-character name is cut to 27, which leaves 32 - 1 - 27 = 4 bytes for the suffix; a
  // 10-character name leaves 21. The length byte therefore never exceeds 31.
  const UInt8 length = std::min<UInt8>(name[0], batchnames::kNameMax);
  std::memset(entry, 0, batchnames::kEntrySize);
  std::memcpy(entry + 1, name + 1, length);
  const UInt8 room = UInt8(batchnames::kEntrySize - 1 - length);
  const UInt8 add = suffix ? std::min<UInt8>(suffix[0], room) : 0;
  if (add) std::memcpy(entry + 1 + length, suffix + 1, add);
  entry[0] = UInt8(length + add);
}

// Builds a header with the output format and the count, followed by one fixed-size entry per
// marked job. On success the caller owns the handle; on memFullErr it is left untouched.
SInt16 MakeNameList(SInt16 queued, Handle* out) {
  Handle list = NewHandleClear(batchnames::kFirst + batchnames::kEntrySize * Size(queued));
  if (!list) return memFullErr;
  auto* p = reinterpret_cast<UInt8*>(*list);
  be::Put32(p + batchnames::kFormat, PB().u32(uipb::kOutputFormat));
  SInt16 length = 0, found = 0;
  const unsigned char* suffix = GetUIString(kNameSuffixString, 0, &length, &found);
  SInt32 listed = 0;
  Handle settings = nullptr;
  // The bound on listed keeps the entries within the space allocated for queued jobs, even if the
  // walk finds more of them.
  for (SJDBJobID job = SJUtil_GetFirstCheckedScanJob(&settings); job && settings && listed < queued;
       job = SJUtil_GetNextCheckedScanJob(job, &settings)) {
    Str255 name{};
    SJDBGetUISB(job, name, &settings);
    PutOutputName(p + batchnames::kFirst + batchnames::kEntrySize * listed, name, found ? suffix : nullptr);
    ++listed;
    // Cleared so that a next call that supplies no settings ends the loop instead of reusing the
    // last job's.
    settings = nullptr;
  }
  // The count says how many entries were really filled.
  be::Put32(p + batchnames::kCount, UInt32(listed));
  *out = list;
  return 0;
}

SInt16 batchAcquireSetBatchFolder(AcquireRecord* r, Batch* batch) {
  if (!batch) return gResult = paramErr;
  // Zeroed before anything can fail, so the host finds no name list after an error.
  batch->set32(batchrecord::kNameList, 0);
  AIMInitGlobals();
  capiInitModalSupport();
  FSSpec folder{};
  if (TBLoadFSSpec(batch->bytes + batchrecord::kFolder, &folder) != noErr) return gResult = paramErr;
  SInt16 result = SMInitDoScanNoUI(r->s32(acquirerecord::kMaxDataSize), &gAIM.skipEngineTest, &folder, &PB());
  if (result != 1) {
    SMTermDoScan();
    return gResult = result;
  }
  // Makes the next start skip SEM2_Init, which only the later jobs of this folder need.
  gFirstBatchScan = 1;
  SJDBInit();
  OSErr err = CXMSetCurrentContext(&folder);
  if (err == noErr) err = CXMLoadContextNoUI(&folder, GetCurrentModelCode(), &PB());
  if (err != noErr) {
    ReleaseJobs();
    SMTermDoScan();
    return gResult = err;
  }
  SJUtil_ClearCheckedJobs();
  SInt16 queued = 0;
  SJUtil_FindCheckedJobs(&queued);
  // The count also sizes the name list, so a folder without marked jobs stops here, before
  // anything is allocated.
  if (queued <= 0) return gResult = kBatchNoMarkedJob;
  Handle list = nullptr;
  if ((result = MakeNameList(queued, &list)) != 0) return gResult = result;
  // Set only once the list exists; batchAcquireStart does nothing while it is zero.
  gAIM.scanJobs = 1;
  batch->set32(batchrecord::kNameList, HandleToID(list));
  return gResult = 0;
}

SInt16 batchAcquireUnsetBatchFolder() {
  ReleaseJobs();
  SJFMTerm();
  SmartMemMgrTerm();
  return gResult = 0;
}

SInt16 batchAcquireStart(AcquireRecord* r) {
  MDUTerm();
  capiInitModalSupport();
  if (!gAIM.scanJobs) return gResult = 0;
  // The first job skips the reopening below, so it has to begin with the success value.
  SInt16 result = 1;
  // Each finish closes the engines; every job after the first opens them again.
  if (!gFirstBatchScan && (result = SEM2_Init(nullptr)) == 1) SEM2_SetScanner();
  if (result == 1) result = aquireStartAScanJob(r);
  if (gFirstBatchScan) {
    // Cleared even when the first scan failed, so the preference is saved once per folder and the
    // next start reopens the engines.
    gFirstBatchScan = 0;
    CXMSavePreference(3, GetCurrentModelCode(), &PB());
  }
  return gResult = result;
}

SInt16 batchAcquireFinish(AcquireRecord* r) {
  // The job is finished while the engines are still open, and its result is kept over the closing
  // calls.
  const SInt16 result = acquireFinishAScanJob(r);
  SEM2_UnSetScanner();
  SEM2_Term();
  return gResult = result;
}

SInt16 batchAcquireContinue(AcquireRecord* r) { return gResult = acquireDoContinue(r); }

SInt16 batchAcquireFinalize() { return gResult = 0; }

// Writes the result word, then the text as a Pascal string with its length byte. gResult itself is
// not changed, so asking twice gives the same answer.
SInt16 batchAcquireGetErrorInfo(BatchErrorInfo* info) {
  if (!info) return 0;
  info->setS16(0, gResult);
  Str255 text{};
  GetErrorMessageString(AcquireFailureTextCode(gResult), text);
  std::memcpy(info->bytes + 2, text, text[0] + 1u);
  return 0;
}

}  // namespace

// Returns 1 when the selector was known, with the outcome in *result; an unknown selector returns
// 0 and leaves *result alone.
SInt16 batchAcquireEntry(SInt16 selector, AcquireRecord* r, long* data, SInt16* result) {
  auto* bytes = reinterpret_cast<UInt8*>(data);
  switch (selector) {
    case kBatchVersion:
      if (data) *reinterpret_cast<UInt32*>(data) = kBatchVersionCode;
      *result = 0;
      return 1;
    case kBatchPrepare: *result = acquireDoPrepare(r); return 1;
    case kBatchShowUI:
      capiNotice(kStartNotice);
      *result = batchAcquireShowUI(r, bytes);
      return 1;
    case kBatchDialog:
      capiNotice(kStartNotice);
      BatchMode();
      *result = batchAcquireBatchDialog(bytes);
      return 1;
    case kBatchSetFolder:
      capiNotice(kStartNotice);
      BatchMode();
      *result = batchAcquireSetBatchFolder(r, reinterpret_cast<Batch*>(data));
      return 1;
    case kBatchUnsetFolder: *result = batchAcquireUnsetBatchFolder(); return 1;
    case kBatchStart:
      BatchMode();
      *result = batchAcquireStart(r);
      return 1;
    case kBatchContinue: *result = batchAcquireContinue(r); return 1;
    case kBatchFinish: *result = batchAcquireFinish(r); return 1;
    case kBatchFinalize:
      *result = batchAcquireFinalize();
      capiNotice(kEndNotice);
      return 1;
    case kBatchErrorInfo: *result = batchAcquireGetErrorInfo(reinterpret_cast<BatchErrorInfo*>(data)); return 1;
    default: return 0;
  }
}

extern "C" void ScannerServiceBatchEntry(short selector, AcquireRecord* record, long* data, short* result) {
  ScannerServiceEntry(selector, record, data, result);
}
