// SPDX-License-Identifier: GPL-3.0-or-later
// Acquisition control: the prepare, start and finish selectors, the start
// and finish of one job's scan, and the small readers they use.
#include "AcquireFields.h"
#include "AcquireState.h"

#include <glimmerset/Managers.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/ScanJobUtils.h>
#include <glimmerset/ScanManager.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/ColorModules.h>
#include <servicore/Contexts.h>
#include <servicore/EngineCalls.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/ModalDialogs.h>
#include <servicore/ProgBar.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>
#include <servicore/UIStrings.h>
#include <servicore/WindowLayers.h>

#include <utilkit/DisplayUtils.h>

#include <toolbox/DeviceWaits.h>
#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/Time.h>
#include <toolbox/Windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

long gSMRef = 0;
SInt16 gRemainingJobs = 0;

namespace {

constexpr SInt16 kLampControlCap = 131;
// The question whether several jobs are scanned through the document feeder.
constexpr SInt16 kFeederJobsMessage = -16206;
constexpr SInt16 kJobEntrySize = 38;
constexpr SInt16 kListNameMax = 27;
constexpr UInt32 kNoJob = 0xFFFFFFFF;

SInt16 gSaveScanQuality = 2;
// The waits for the busy scanner that had run out when the job's scan began.
std::uint32_t gBusyWaitsRunOutAtStart = 0;
SInt32 gSaveMultipleSampling = 1;
// The record of the adaptive palette pass (the palette the pass makes and
// the settings block it scans with).
ICMPaletteRecord palData;

// The first s16 of a resource of the "CFGData" file beside the settings,
// by model, falling back to `fallbackID` (none when negative).
SInt16 ReadConfigWord(ResType type, SInt16 model, SInt16 fallbackID, SInt16 fallback) {
  FSSpec folder{};
  if (SJFMGetKorvessaFolder(&folder, 0) != 1) return fallback;
  SInt16 length = 0, found = 0;
  const unsigned char* name = GetUIString(106, 0, &length, &found);
  if (!found) return fallback;
  FSSpec sub{};
  if (FSMakeFSSpec(folder.vRefNum, folder.parID, name, &sub) == fnfErr) {
    SInt32 made = 0;
    FSpDirCreate(&sub, smSystemScript, &made);
  }
  if (SJFMMakeDirFSSp(&sub) != noErr) return fallback;
  FSSpec file{};
  if (FSMakeFSSpec(sub.vRefNum, sub.parID, reinterpret_cast<ConstStr255Param>("\x07" "CFGData"), &file) != noErr) return fallback;
  const SInt16 saved = CurResFile();
  const SInt16 ref = FSpOpenResFile(&file, fsRdPerm);
  if (ref <= 0) return fallback;
  Handle h = Get1Resource(type, model);
  if (!h && fallbackID >= 0) h = Get1Resource(type, fallbackID);
  SInt16 value = fallback;
  if (h && GetHandleSize(h) >= 2) value = be::GetS16(reinterpret_cast<UInt8*>(*h));
  CloseResFile(ref);
  UseResFile(saved);
  return value;
}

// The acquisition's use of the scanner ends. A scan the person stopped (a
// scan that ends, or a start, while the person's stop holds) is followed by
// the windows, which come back at once: a scanner it left busy is kept open
// for them, not asked again who it is.
void EndScannerUse(bool scanOrStart) {
  if (scanOrStart && TBDeviceWaitsStopped())
    SMHoldDoScan();
  else
    SMTermDoScan();
}

// Teardown of a start that leaves no scan running.
SInt16 EndStart(SInt16 result) {
  if (GetAcquireHooks().jobsPutAway) GetAcquireHooks().jobsPutAway(0);
  SaveAutoFiles(GetCurrentModelCode());
  SJDBFlush();
  SJDBTerm();
  EndScannerUse(result == kSSEQUserStopErr);
  AIMCloseAbout();
  return gResult = result;
}


void DecideScanQuality(SInt16 model, UISB* job) {
  const SInt16 material = PB().s16(uipb::kMaterial);
  const bool sampling = PB().s32(uipb::kMultiSampling) != 0;
  bool best = sampling && job->s32(uisb::kSampling) > 1;
  if (material == kMaterialNegative) {
    best = true;
    if (sampling) job->setS32(uisb::kSampling, aimSetNegativeMultipleSamplingLines(job->s32(uisb::kSampling), model));
  }
  if (material == kMaterialPositive && aimDoBestQuality4Positive(model) == 1) best = true;
  if ((material == kMaterialPositive || material == kMaterialNegative) && job->s16(uisb::kDustRemoval) != 0)
    best = true;
  if (best) PB().setS16(uipb::kScanQuality, 1);
}

// Feeder check for several marked jobs; 0 to go on.
SInt16 CheckFeeder() {
  Handle first = nullptr;
  SJUtil_GetFirstCheckedScanJob(&first);
  if (!first) return 0;
  AIMScanFrom(reinterpret_cast<UISB*>(*first), &PB());
  SInt16 marked = 0;
  SJUtil_AreAllJobsChecked(&marked);
  SInt16 queued = 0;
  DoAllScanJobs([](Handle s, SInt16, long n) -> SInt16 {
    if (reinterpret_cast<UISB*>(*s)->s16(uisb::kMarked) == kJobQueued) ++*reinterpret_cast<SInt16*>(n);
    return 1;
  }, 0, 0, long(&queued));
  if (!(PB().s16(aimfield::kScanSource) & kFeederBit) || marked + queued <= 1) return 0;
  if (!ErrorMessage(FourCC("CIM0"), 3, 2, kFeederJobsMessage, 0)) return kAcqJobCancelled;
  const SInt16 type = reinterpret_cast<UISB*>(*first)->s16(uisb::kImageType);
  return type >= 3 && type <= 7 ? kAcqFeederColour : kAcqJobCancelled;
}

// The scan's progress window goes, and the engine's yields no longer serve it.
void CloseScanProgress() {
  SetSECallBacksPBarRef(nullptr);
  AIMCloseProgressBar(&gPBarRef);
}

// The steps that ready the scanner before the scan's own (the source, the
// lamp, its warm-up, the paper): 0 to go on; the Stop pressed in the
// progress window meanwhile, or a question the person called off, ends
// the start: no dialog comes after the Stop (its commands would find the
// scanner busy at once, their wait ended).
SInt16 ReadyTheScanner() {
  const auto stopped = [] { return gPBarRef && gPBarRef->testAbort(0); };
  if (PB().u16(aimfield::kScanSource) == kSourceUndecided) {
    if (const SInt16 feeder = CheckFeeder()) return feeder;
  }
  ApplyLampControl();
  if (stopped()) return kSSEQUserStopErr;
  if (!GetAcquireHooks().warmUp(&PB())) return kAcqJobCancelled;
  PB().setS16(aimfield::kCalibrateMode, PB().s16(aimfield::kCalibrationOption) & 1);
  if (stopped()) return kSSEQUserStopErr;
  if (!GetAcquireHooks().paperCheck(0)) return kAcqJobCancelled;
  return stopped() ? SInt16(kSSEQUserStopErr) : SInt16(0);
}

}  // namespace

void ApplyLampControl() {
  SInt16 status = 0;
  // The engine describes what it offers as a value range, not as the pair;
  // whether it offers it is its status word (engines answer the call itself
  // with their own result).
  _ERANGE offered{};
  SECapAvail(kLampControlCap, 0, std::uintptr_t(&offered), &status);
  if (status != 1) return;
  UInt16 pair[2]{};
  SEGet(kLampControlCap, 0, std::uintptr_t(pair), &status);
  // Only a lit lamp takes the time. A lamp read as out is left alone: the
  // engine may still be reading the other source's lamp (a scanner opened
  // again between a batch's jobs starts on the reflective one), and
  // switching that "off" puts out the film lamp the preview warmed.
  if (status != kSEStatusOK || !pair[0]) return;
  UInt16 value = UInt16(PB().s16(aimfield::kLampControl));
  if (!value) {
    UInt16 def[2]{};
    SEGetDefault(kLampControlCap, 0, std::uintptr_t(def), &status);
    value = def[1];
  }
  pair[0] = 1;
  pair[1] = value;
  SESet(kLampControlCap, std::uintptr_t(pair), 0, &status);
}

SInt16 aimSetNegativeMultipleSamplingLines(SInt32 lines, SInt16 model) {
  return SInt16(std::max<SInt32>(lines, ReadConfigWord(FourCC("NmSL"), model, 0, 1)));
}
SInt16 aimDoBestQuality4Positive(SInt16 model) { return ReadConfigWord(FourCC("PbsQ"), model, -1, 0); }
SInt16 AIMDoMagnificationCompensation(SInt16 model) { return ReadConfigWord(FourCC("mGCp"), model, 0, 0); }

SInt16 AIMScanFrom(UISB* job, UIPB* uipb) {
  SInt16 source = 0;
  const SInt16 status = GetAcquireHooks().scanFrom(job, uipb, &source);
  uipb->setS16(aimfield::kScanSource, source);
  return status;
}

void AIMInitGlobals() {
  std::memset(&gAIM, 0, sizeof gAIM);
  gAIM.signature = kAIMSignature;
  gAIM.aboutState = 2;
  gAIM.skipEngineTest = 1;
  gAIM.showInterface = 1;
  gAIM.scanJobs = 0;
  gAIM.jobID = kNoJob;
}

namespace {
std::vector<std::string> gWorkingPlacesTried;  // when no working folder could be had
}  // namespace

std::vector<std::string> AIMWorkingFolderPlacesTried() { return gWorkingPlacesTried; }

OSErr AIMGetDiskSpace(SInt64* freeSpace) {
  *freeSpace = 0;
  gWorkingPlacesTried.clear();
  const FSSpec scratch = PB().fsspec(uipb::kScratchFolder);
  std::string path;
  UInt64 available = 0;
  OSErr missing = noErr;
  if (scratch.name[0] && FSSpecToPath(&scratch, &path) == noErr) {
    if (TBFreeSpace(path.c_str(), &available) == noErr && available) return *freeSpace = SInt64(available), noErr;
  } else {
    // The settings name no working folder when it could not be made in the
    // person's data folder: its reason, not a disk without room.
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    missing = SJFMGetUserWorkFolder(&vRefNum, &dirID, kCreateFolder);
  }
  const char* tmp = std::getenv("TMPDIR");
  if (TBFreeSpace(tmp && *tmp ? tmp : "/tmp", &available) == noErr) return *freeSpace = SInt64(available), noErr;
  if (missing == noErr) return noErr;
  gWorkingPlacesTried = {TBUserFolderPath(kApplicationSupportFolderType), TBUserFolderPath(kTemporaryFolderType)};
  return missing;
}

SInt64 AIMSpaceAfterImage(SInt64 freeSpace, SInt32 height, SInt32 rowBytes) {
  return freeSpace - SInt64(height) * SInt64(rowBytes);
}

SInt16 aimDoFindResidualJobs() {
  if (gEXTShowAboutBox) return SJUtil_FindResidualJobs();
  SJUtil_ClearCheckedJobs();
  return 0;
}

SInt16 doEXTAcquireRetainPlugInUI(UIPB* uipb, const EXTParamBlock* block) {
  if (!uipb || !block) return kAcqBadSelector;
  if (block->s16(2) == 3) gPluginUIRetain = block->s16(4) ? 1 : 0;
  return 0;
}

namespace {

// The start-scan callback is being asked about the jobs an earlier run left.
bool gAskingAboutLeftJobs = false;

// The job list the start-scan callback gets, of the jobs in `state`; null
// when there are none or memory is short.
Handle ScanJobList(SInt16 state) {
  std::vector<UInt8> entries;
  for (SJDBJobID job = SJDBFirst(); job; job = job == SJDBLast() ? 0 : SJDBNext(job, 1)) {
    Str255 name{};
    Handle settings = nullptr;
    SJDBGetUISB(job, name, &settings);
    const UISB* s = settings ? reinterpret_cast<UISB*>(*settings) : nullptr;
    if (!s || s->s16(uisb::kMarked) != state) continue;
    UInt8 e[kJobEntrySize]{};
    const SInt16 type = s->s16(uisb::kImageType);
    be::Put16(e, kJobEntrySize);
    be::Put16(e + 2, UInt16(type >= 0 && type <= 7 ? type : 0));
    be::Put16(e + 4, UInt16(s->s16(uisb::kBitsPerChannel)));
    e[6] = std::min<UInt8>(name[0], kListNameMax);
    std::memcpy(e + 7, name + 1, e[6]);
    entries.insert(entries.end(), e, e + kJobEntrySize);
  }
  Handle list = entries.empty() ? nullptr : NewHandleClear(Size(2 + entries.size()));
  if (!list) return nullptr;
  be::Put16(*list, UInt16(entries.size() / kJobEntrySize));
  std::memcpy(*list + 2, entries.data(), entries.size());
  return list;
}

// The host's answer to its start-scan callback about the jobs of `list`,
// which goes once answered.
SInt16 AskHostToScan(Handle list, long eventProc) {
  const SInt16 saved = CurResFile();
  const SInt16 answer =
      gEXTStartScanCallbackProc(list, eventProc ? reinterpret_cast<AcquireEventProc>(eventProc) : AIMEventHandler);
  UseResFile(saved);
  if (list) DisposeHandle(list);
  return answer;
}

// The jobs an earlier run left, which the person agreed to scan now, are
// scanned once the host agreed as it does to a Scan pressed: it names
// their files before their scan. Refused, they stay ticked for the windows.
bool HostScansLeftJobs() {
  if (!gEXTStartScanCallbackProc) return true;
  gAskingAboutLeftJobs = true;
  const SInt16 answer = AskHostToScan(ScanJobList(kJobQueued), 0);
  gAskingAboutLeftJobs = false;
  if (answer) return true;
  SJUtil_ClearCheckedJobs();
  return false;
}

}  // namespace

bool AIMStartScanOfLeftJobs() { return gAskingAboutLeftJobs; }

SInt16 AIMStartScanCallbackProc(long, long eventProc) {
  if (!gEXTStartScanCallbackProc) return 1;
  SJUtil_FindCheckedJobs(nullptr);
  SJUtil_ClearCheckedJobs();
  return AskHostToScan(ScanJobList(kJobMarked), eventProc);
}

SInt16 acquireDoPrepare(AcquireRecord* r) {
  AIMInitGlobals();
  const SInt32 grant = r->s32(acquirerecord::kMaxDataSize);
  r->setS32(acquirerecord::kMaxDataSize, grant - (grant >> 2));
  SInt32 quantum[4] = {0, 5, 0, 10};
  Handle h = GetResource(FourCC("AqTm"), 128);
  if (h && GetHandleSize(h) >= 16)
    for (int i = 0; i < 4; ++i) quantum[i] = be::GetS32(reinterpret_cast<UInt8*>(*h) + 4 * i);
  AIMSetQuantum(quantum);
  return gResult = 0;
}

SInt16 aquireStartAScanJob(AcquireRecord* r) {
  gSaveScanQuality = PB().s16(uipb::kScanQuality);
  gBusyWaitsRunOutAtStart = SEBusyWaitsRunOut();
  // The progress window opens before the scan's first command: a scanner
  // answering busy to any of them (one a Stop left busy) is said there,
  // and its Stop ends the wait and the scan.
  gPBarRef = AIMOpenProgressBar();
  SetSECallBacksPBarRef(gPBarRef);
  SInt16 length = 0, found = 0;
  Str255 caption{};
  if (const unsigned char* s = UISM_GetUIString(120, 0, &length, &found, 0)) std::memcpy(caption, s, s[0] + 1u);
  Str255 scanner{};
  SInt16 m = 0, v = 0, id = 0;
  SEM2_GetCurrentScannerInfo(scanner, &m, &v, &id);
  const UInt8 room = UInt8(std::min<int>(scanner[0], 255 - caption[0]));
  std::memcpy(caption + 1 + caption[0], scanner + 1, room);
  caption[0] = UInt8(caption[0] + room);
  AIMSetProgressBarCaption(gPBarRef, caption);
  Str255 settings{};
  if (CXMGetCurrentContextName(settings) == noErr) AIMSetProgressBarContextName(gPBarRef, settings);
  if (const SInt16 early = ReadyTheScanner(); early != 0) {
    CloseScanProgress();
    return early;
  }

  gAIM.showInterface = 0;
  Str255 name{};
  Handle job = nullptr;
  SJDBJobID id32 = 0;
  SJUtil_GetScanJob(&job, &PB(), &id32, name);
  gAIM.job = job;
  gAIM.jobID = id32;
  if (!job) {
    CloseScanProgress();
    return kAcqUserLeft;
  }
  Str255 shown{};
  SJDB_GetDisplayedJobNameFromJobFileName(name, shown);
  AIMSetProgressBarScanJobName(gPBarRef, shown);
  if (AIMGetRunningMode() == kRunInteractive) AIMSetProgressBarDockStatus(gPBarRef, gRemainingJobs);

  HLock(job);
  UISB* s = AIMJob();
  gSaveMultipleSampling = s->s32(uisb::kSampling);
  const SInt16 model = GetCurrentModelCode();
  DecideScanQuality(model, s);

  SInt16 result = T3InitMgrs(model, &PB(), s, nullptr, nullptr);
  SInt64 space = 0;
  if (result == 1) {
    if (const OSErr missing = AIMGetDiskSpace(&space); missing != noErr) result = missing;
  }
  if (result == 1) {
    if (GetAcquireHooks().hideNegativeSettings) GetAcquireHooks().hideNegativeSettings();
    AIMSetProgressBarStatusString(16201);
    gSMRef = SMStartScan(model, job, &PB(), &space, gPBarRef, AIMSetupPalette, long(&palData), &result);
    if (gSMRef && result == 1) {
      SMGetImageInfo(gSMRef, &gAIM.width, &gAIM.height, &gAIM.rowBytes);
      SetGlobalValues(s);
      result = AIMSetupAquireRecord(s, r);
      space = AIMSpaceAfterImage(space, gAIM.height, gAIM.rowBytes);
      if (result == 1 && space > 0) {
        AIMSetProgressBarStatusString(16202);
        return gResult = 0;
      }
      if (result == 1) result = kAcqNoDiskSpace;
      SInt16 state = s->s16(uisb::kMarked);
      SMFinishScan(gSMRef, &state, 1);
      s->setS16(uisb::kMarked, state);
      gSMRef = 0;
    }
  }
  T3TermMgrs(&PB(), s);
  HUnlock(job);
  CloseScanProgress();
  return result == 1 ? 0 : result;
}

SInt16 acquireDoStart(AcquireRecord* r) {
  if (gAIM.signature != kAIMSignature) return kAcqNotPrepared;
  KDSP_SetWatchCursor();
  InitKVSAWindows();
  AIMOpenAbout();
  Rect desktop{};
  GetRegionBounds(GetGrayRgn(), &desktop);
  const auto modalEvents = [](EventRecord* event, long) { AIMEventHandler(event); };
  MDUInit(modalEvents, 0, modalEvents, 0, &desktop);
  SInt16 answer = SMInitDoScan(r->s32(acquirerecord::kMaxDataSize), &gAIM.skipEngineTest, gAIM.showInterface, &PB());
  AIMUpdateAbout();
  if (answer != 1) {
    AIMCloseAbout();
    return gResult = answer;
  }
  SInt16 retain = PB().s16(aimfield::kRetainWord);
  if (gPluginUIRetain == -1) {
    retain &= ~kRetainByHost;
  } else {
    retain = gPluginUIRetain == 1 ? (retain | kRetainByHost) : (retain & ~kRetainByHost);
    gPluginUIRetain = -1;
  }
  PB().setS16(aimfield::kRetainWord, retain);
  const SInt16 model = GetCurrentModelCode();
  SInt16 magnification = PB().s16(aimfield::kMagnification);
  PB().setS16(aimfield::kMagnification,
              AIMDoMagnificationCompensation(model) == 1 ? (magnification | 1) : (magnification & ~1));

  SJDBInit();
  SInt16 result = LoadAutoFiles(model);
  if (result >= 0 && gAIM.showInterface) {
    PB().set16(aimfield::kScanSource, kSourceUndecided);
    if (aimDoFindResidualJobs() && HostScansLeftJobs()) {
      gAIM.scanJobs = 1;
    } else {
      SInt16 scan = 0;
      result = acquireDoShowUI(r, kRunInteractive, model, &scan, nullptr);
      if (result == 1) {
        result = kAcqUserLeft;
        if (scan) {
          SJUtil_FindCheckedJobs(&gAIM.markedCount);
          if (gAIM.markedCount > 0) {
            gAIM.scanJobs = 1;
            gRemainingJobs = gAIM.markedCount;
            result = 1;
          } else {
            ErrorMessage(FourCC("AIM1"), 2, 1, kPWNoJobMarkedErr, 0);
          }
        }
      }
    }
    PB().set16(aimfield::kScanSource, kSourceUndecided);
  } else if (result == kJobProfileErr) {
    result = kAcqJobLoadFailed;
  } else {
    --gRemainingJobs;
  }
  AIMCloseAbout();
  if (gAIM.scanJobs) {
    gResult = aquireStartAScanJob(r);
    if (gResult == 0) return 0;
    result = gResult;
  }
  return EndStart(result > 0 ? SInt16(0) : result);
}

SInt16 acquireFinishAScanJob(AcquireRecord* r) {
  // The job is found again in the list: a host may have taken it away while
  // its scan ran (an unattended run that failed leaves the list as it found
  // it), and its scan is finished all the same.
  if (gAIM.job && !SJDBGetUISB(gAIM.jobID, nullptr, nullptr)) gAIM.job = nullptr;
  UISB* s = AIMJob();
  // A finish with no job scanned (a second finish) has no job to follow:
  // asking the stopped engine whether the feeder holds paper would wait
  // for ever.
  const bool aborted = gResult != 0 || !s;
  if (s || gSMRef) {
    if (s) HLock(gAIM.job);
    AIMSetProgressBarStatusString(16203);
    SInt16 state = s ? s->s16(uisb::kMarked) : SInt16(kJobNotMarked);
    SMFinishScan(gSMRef, &state, aborted ? 1 : 0);
    if (s) s->setS16(uisb::kMarked, state);
    gSMRef = 0;
    T3TermMgrs(&PB(), s);
    if (s) HUnlock(gAIM.job);
  }
  // Stop pressed while the scan wound down (a scanner busy once its image
  // had come) stops the jobs after it too: the next would wait for the
  // busy scanner again. So does a wait for the busy scanner that ran its
  // time out, nobody pressing Stop: the scanner is left as a Stop leaves
  // it, waited for no longer until the person's next work, and held open
  // for the windows (not searched for while it is busy).
  const bool personStopped = gPBarRef && gPBarRef->testAbort(0);
  if (SEBusyWaitsRunOut() != gBusyWaitsRunOutAtStart) SELeaveScannerBusy();
  const bool stopped = personStopped || SEScannerLeftBusy();
  CloseScanProgress();

  UInt8 again = 0;
  const SInt16 source = PB().s16(aimfield::kScanSource);
  // The jobs after it that the busy scanner kept from starting are its
  // failure (the files before them kept); a person's Stop is no failure.
  // A feeder's paper is not asked about on a scanner left busy.
  const bool busyLeftJobs =
      !aborted && stopped && !personStopped && !(source & kFeederBit) && SJUtil_FindMoreJobs(source, gAIM.jobID);
  if (!aborted && !stopped) {
    if (SJUtil_FindMoreJobs(source, gAIM.jobID)) {
      again = 1;
      gAIM.scanJobs = 1;
    } else {
      if (source & kFeederBit) SJUtil_ClearCheckedJobs();
      if (PB().s16(aimfield::kRetainWord) == 1) {
        again = 1;
        gAIM.showInterface = 1;
        gAIM.scanJobs = 0;
        gAIM.jobID = kNoJob;
        gAIM.aboutState = 2;
      }
    }
  }
  if (r) r->set8(acquirerecord::kAcquireAgain, again);
  PB().setS16(uipb::kScanQuality, gSaveScanQuality);
  if (s) s->setS32(uisb::kSampling, gSaveMultipleSampling);
  gResult = 0;
  return busyLeftJobs ? SInt16(kSEErrBusy) : SInt16(0);
}

SInt16 acquireDoFinish(AcquireRecord* r) {
  // Only the finish of a scan holds the scanner for the windows, not a
  // finish after a start that left no scan running.
  const bool scanEnds = gSMRef != 0;
  const SInt16 result = acquireFinishAScanJob(r);
  const SInt16 model = GetCurrentModelCode();
  SaveAutoFiles(model);
  gAIM.job = nullptr;
  if (GetAcquireHooks().jobsPutAway) GetAcquireHooks().jobsPutAway(1);
  SJDBFlush();
  SJDBTerm();
  UInt32 now = 0;
  GetDateTime(&now);
  PB().set32(aimfield::kLastFinish, now);
  PB().set16(aimfield::kSearchWindow, kScannerSearchSeconds);
  PB().setS16(aimfield::kScannerCount, SEM2_GetScannerNumber());
  CXMSavePreference(1, model, &PB());
  EndScannerUse(scanEnds);
  return gResult = result;
}
