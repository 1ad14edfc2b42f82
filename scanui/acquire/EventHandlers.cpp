// SPDX-License-Identifier: GPL-3.0-or-later
// The event handlers of the message bus: the cross-window consequences of
// one event (job database changes, settings-context switches, the preview
// threads' completions) and the fixed order of commands that follows.
#include <glimmerset/MessageBus.h>
#include <glimmerset/WindowHandlers.h>

#include "BodyCalls.h"
#include "WindowRecords.h"

#include <glimmerset/AcquireInterface.h>
#include <glimmerset/AutoFunctions.h>
#include <glimmerset/NegScanSettings.h>
#include <glimmerset/PreferenceDialogs.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewRuns.h>
#include <glimmerset/PreviewThreads.h>
#include <glimmerset/SettingsWindow.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ColorProfiles.h>
#include <servicore/Contexts.h>
#include <servicore/DensityTables.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/JobProfiles.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/NewJobs.h>
#include <servicore/PreviewFiles.h>
#include <servicore/PreviewImage.h>
#include <servicore/ScannerList.h>
#include <servicore/SequencePacket.h>
#include <servicore/SequenceSelection.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <utilkit/HandleStateLock.h>

#include <servicore/ProgBar.h>

#include <widgetry/AlertSound.h>

#include <toolbox/DeviceWaits.h>
#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>

#include <algorithm>
#include <new>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr SInt16 kCancelled = kSSEQUserStopErr;  // a run the person stopped
// The question whether the job frames outside a new overview frame go.
constexpr SInt16 kFramesOutsideOverviewMessage = -9306;
constexpr long kTagWindowsShown = 0x1;      // display-option word bit
constexpr long kSettingsNoWindows = 0x10000;
constexpr long kProfileOnly = 0x100000;
constexpr long kMaterialChanged = 0x10;

UISB* SettingsOf(SJDBJobID job, Handle* handle = nullptr) {
  Handle h = nullptr;
  if (SJDBGetUISB(job, nullptr, &h) != 1 || !h || !*h) return nullptr;
  if (handle) *handle = h;
  return reinterpret_cast<UISB*>(*h);
}

long PreviewJob() {
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  return image ? long(image->job) : 0;
}

void TagWindowsShownByPreference() {
  if (BaseGetUIPB()->s16(uipb::kPreviewTool) & kTagWindowsShown) PWCall(CIM_ShowTagWindows, 0, 0, 0);
}

// ---- Settings-context switches ---------------------------------------------------

struct KeptWords {
  SInt16 words[4];
  UInt32 groupManager;
  SInt16 material;
};

KeptWords StoreContext(SInt16 model, SInt16 material) {
  UIPB* uipb = BaseGetUIPB();
  if (uipb->u32(uipb::kGroupManager)) CMSM_FlushAllProfilesSet(PSGroupRef(uipb->u32(uipb::kGroupManager)));
  PFLM_ResetPFRef2AllJobs();
  BodyCall(&WindowBodies::CXMUpdateContext, SInt16(0), model, uipb, material);
  SJDBFlush();
  KeptWords kept{};
  static constexpr std::size_t kWords[4] = {10, 12, 14, uipb::kAuxLines};
  for (int i = 0; i < 4; ++i) kept.words[i] = uipb->s16(kWords[i]);
  kept.groupManager = uipb->u32(uipb::kGroupManager);
  kept.material = uipb->s16(uipb::kMaterial);
  return kept;
}

void PutBack(const KeptWords& kept) {
  UIPB* uipb = BaseGetUIPB();
  static constexpr std::size_t kWords[4] = {10, 12, 14, uipb::kAuxLines};
  for (int i = 0; i < 4; ++i) uipb->setS16(kWords[i], kept.words[i]);
  uipb->set32(uipb::kGroupManager, kept.groupManager);
}

void ReselectScannerFiles(SInt16 model) {
  const SInt16 material = BaseGetUIPB()->s16(uipb::kMaterial);
  PFLM_SetScannerFSSpec(model, SInt16(material + 1), 1, 0, nullptr);
  CIMBroadcastToAll(CIM_ScannerProfilesChanged, 0, 0, 0);
  DCTMSetCurrentScannerSpec(model, material, 1);
}

// The preview image's page becomes the full page the frames are fitted to.
void RefitFrame() {
  if (const PREVIEWIMAGE* image = PRVMGetPreviewImage()) PRVMSaveFullPagePreviewInfo(SInt16(image->resolution), &image->bounds);
  Handle h = nullptr;
  if (!SettingsOf(SJDBGetCur(), &h)) return;
  const SInt8 state = HGetState(h);
  HLock(h);
  AdjustScanFrame(reinterpret_cast<UISB*>(*h));
  HSetState(h, state);
}

void AnnouncePreview() {
  CIMBroadcastToAll(CIM_LoadTagWindows, 0, PreviewJob(), 0);
  CIMBroadcastToAll(CIM_PreviewImageChanged, 0, long(PRVMGetPreviewImage()), 0);
}

// After the loader failed: the context stored a moment ago is loaded again
// (or, when even that fails or leaves no job, one default job is made), so
// the windows never show the half-loaded one; they are told as after a load.
void RecoverContext(const FSSpec& previous, SInt16 model) {
  FSSpec again = previous;
  if (BodyCall(&WindowBodies::CXMLoadContext, SInt16(-1), &again, model) != 0 || SJDBGetTotal() == 0) {
    if (SJDBGetTotal() == 0) CIMCreateOneJob();
  }
  SJDB_SetJobSelection(SJDBGetCur(), 1);
}

// The common frame of the switches: store, load, put the kept words back;
// on failure the previous context comes back and the windows still hear of
// it. `load` answers 0 or the loader's error.
template <typename Load, typename Closing>
SInt16 SwitchContext(SInt16 storeModel, SInt16 storeMaterial, bool rebuildBuffers, Load load, Closing closing) {
  FSSpec previous{};
  CXMGetCurrentContext(&previous);
  const KeptWords kept = StoreContext(storeModel, storeMaterial);
  CIMBroadcastToAll(CIM_DisposeTagWindows, 0, 0, 0);
  // Another scanner may need preview buffers of another depth.
  if (ScenarioHandle scenario = BaseGetHPreviewScenario(); rebuildBuffers && scenario && *scenario) {
    auto table = static_cast<ModuleTableHdl>((*scenario)->sequence);
    SQUTILUnsetUpBuffers(table);
    SQUTILSetUpBuffers(table, Policy_PreviewDepth(nullptr, nullptr));
  }
  const SInt16 result = load(kept);
  SJDB_SetJobSelection(SJDBGetCur(), 1);
  PutBack(kept);
  BaseGetUIPB()->setS32(uipb::kScanSetup, SEM2_GetCurrentScannerIndex());
  if (result != 0) {
    CXMSetCurrentContext(&previous);
    BaseGetUIPB()->setFSSpec(uipb::kContext, previous);
    RecoverContext(previous, GetCurrentModelCode());
    PutBack(kept);
    AnnouncePreview();
    CIMBroadcastToAll(CIM_RebuildAll, 0, 0, 0);
    return result;
  }
  closing(kept);
  return 1;
}

void ClosingRebuild() {
  AnnouncePreview();
  CIMBroadcastToAll(CIM_RebuildAll, 0, 0, 0);
}

SInt16 ScannerChanged(long oldModel) {
  return SwitchContext(
      SInt16(oldModel), -1, true,
      [](const KeptWords&) -> SInt16 {
        UIPB* uipb = BaseGetUIPB();
        const SInt16 model = GetCurrentModelCode();
        const FSSpec rgb = uipb->fsspec(uipb::kRGBProfile), cmyk = uipb->fsspec(uipb::kCMYKProfile);
        const bool bothSet = rgb.name[0] && cmyk.name[0];
        CXMLoadPreference(kPrefModel, model, uipb);
        if (bothSet && (!uipb->fsspec(uipb::kRGBProfile).name[0] || !uipb->fsspec(uipb::kCMYKProfile).name[0])) {
          uipb->setFSSpec(uipb::kRGBProfile, rgb);
          uipb->setFSSpec(uipb::kCMYKProfile, cmyk);
        }
        FSSpec context = uipb->fsspec(uipb::kContext);
        CXMSetCurrentContext(&context);
        uipb->setFSSpec(uipb::kContext, context);
        return BodyCall(&WindowBodies::CXMLoadContext, SInt16(0), &context, model);
      },
      [](const KeptWords&) {
        ReselectScannerFiles(GetCurrentModelCode());
        AnnouncePreview();
        SWCall(CIM_RebuildAll, 0, 0, 0);
        SJWCall(CIM_RebuildAll, 0, 0, 0);
        PWCall(CIM_RebuildViewMenu, 0, 0, 0);
      });
}

SInt16 LoadContext(long p1) {
  auto* data = reinterpret_cast<CXSwitchData*>(p1);
  if (!data) return 0;
  return SwitchContext(
      data->switchModelCode, -1, false,
      [data](const KeptWords&) -> SInt16 {
        CXMSetCurrentContext(data->contextFolder);
        const SInt16 r = BodyCall(&WindowBodies::CXMLoadContext, SInt16(0), data->contextFolder, data->switchModelCode);
        if (r == 0) BaseGetUIPB()->setFSSpec(uipb::kContext, *data->contextFolder);
        return r;
      },
      [data](const KeptWords& kept) {
        RefitFrame();
        if (BaseGetUIPB()->s16(uipb::kMaterial) != kept.material) ReselectScannerFiles(data->switchModelCode);
        ClosingRebuild();
      });
}

// Both name the same folder once resolved.
bool SameResolvedFolder(const FSSpec& a, const FSSpec& b) {
  SInt32 first = 0, second = 0;
  Boolean folder = false;
  return GetDirectoryID(a.vRefNum, a.parID, a.name, &first, &folder) == noErr && folder &&
         GetDirectoryID(b.vRefNum, b.parID, b.name, &second, &folder) == noErr && folder && first == second &&
         a.vRefNum == b.vRefNum;
}

SInt16 SaveContextAs(long model, long p2) {
  auto* file = reinterpret_cast<FSSpec*>(p2);
  return SwitchContext(
      SInt16(model), -1, false,
      [file](const KeptWords&) -> SInt16 {
        FSSpec old{};
        CXMGetCurrentContext(&old);
        // The context was stored a moment ago: saved as itself there is
        // nothing to copy, and copying a folder onto itself loses its files.
        if (!SameResolvedFolder(old, *file)) {
          const OSErr copied = CXMCopyContext(&old, file);
          if (copied != noErr) return copied;
        }
        CXMSetCurrentContext(file);
        const SInt16 r = BodyCall(&WindowBodies::CXMLoadContext, SInt16(0), file, GetCurrentModelCode());
        if (r == 0) BaseGetUIPB()->setFSSpec(uipb::kContext, *file);
        return r;
      },
      [](const KeptWords&) {
        RefitFrame();
        ClosingRebuild();
      });
}

SInt16 NewContext(long model, long p2) {
  auto* file = reinterpret_cast<FSSpec*>(p2);
  return SwitchContext(
      SInt16(model), -1, false,
      [file, model](const KeptWords& kept) -> SInt16 {
        // The material stays, and so does what lies in the holder: the new
        // context starts with the overview the preview showed.
        FSSpec left{};
        const bool stored = CXMGetCurrentContext(&left) == noErr;
        CXMSetCurrentContext(file);
        if (stored) CXMCopyOverview(&left, file, kept.material);
        const SInt16 r = BodyCall(&WindowBodies::CXMLoadContextWithSameMaterial, SInt16(0), file, SInt16(model));
        if (r != 0) return r;
        BaseGetUIPB()->setFSSpec(uipb::kContext, *file);
        PutBack(kept);
        CXMSavePreference(kPrefContext, SInt16(model), BaseGetUIPB());
        return 0;
      },
      [](const KeptWords&) {
        ClosingRebuild();
        // The new jobs' thumbnails show their parts of that overview.
        SJWCall(CIM_OverviewDone, 0, 0, 0);
      });
}

SInt16 MaterialChanged(long material) {
  return SwitchContext(
      GetCurrentModelCode(), SInt16(material), false,
      [](const KeptWords&) -> SInt16 {
        FSSpec context{};
        CXMGetCurrentContext(&context);
        // The context comes back with the jobs of the material now chosen;
        // its stored preferences (written under the previous material a
        // moment ago) must not take the material back.
        return BodyCall(&WindowBodies::CXMLoadContextWithSameMaterial, SInt16(0), &context, GetCurrentModelCode());
      },
      [](const KeptWords&) {
        RefitFrame();
        ReselectScannerFiles(GetCurrentModelCode());
        AnnouncePreview();
        SWCall(CIM_RebuildAll, 0, 0, 0);
        SJWCall(CIM_RebuildAll, 0, 0, 0);
        PWCall(CIM_RebuildViewMenu, 0, 0, 0);
      });
}

// ---- Jobs ----------------------------------------------------------------------------

// The job file for a job named `name` in the job folder: a name that could
// leave the folder has its separators replaced, and a name whose file
// exists already gets a number, so no other job's file is overwritten.
// 0, or the File Manager's error.
OSErr MakeJobFile(ConstStr255Param name, FSSpec* file) {
  FSSpec folder{};
  OSErr err = SJFGetWIDDir(&folder);
  if (err != noErr) return err;
  Str255 base{};
  const UInt8 length = std::min<UInt8>(name ? name[0] : 0, 27);
  base[0] = length;
  for (UInt8 i = 1; i <= length; ++i) base[i] = (name[i] == '/' || name[i] == ':' || name[i] == 0) ? '-' : name[i];
  if (length == 0 || (length <= 2 && base[1] == '.')) {
    base[0] = 3;
    std::memcpy(base + 1, "Job", 3);
  }
  Str255 candidate{};
  std::memcpy(candidate, base, base[0] + 1);
  for (int n = 2; n < 10000; ++n) {
    err = FSMakeFSSpec(folder.vRefNum, folder.parID, candidate, file);
    if (err == fnfErr) return noErr;
    if (err != noErr) return err;
    char suffix[8];
    const int s = std::snprintf(suffix, sizeof suffix, " %d", n);
    std::memcpy(candidate, base, base[0] + 1);
    std::memcpy(candidate + 1 + candidate[0], suffix, std::size_t(s));
    candidate[0] = UInt8(candidate[0] + s);
  }
  return dupFNErr;
}

// Writes the job file and appends the job after the last one, the current
// job kept. 0 when nothing was added.
SJDBJobID AddJob(long settings, long name) {
  auto* h = reinterpret_cast<Handle>(settings);
  auto* jobName = reinterpret_cast<StringPtr>(name);
  FSSpec file{};
  if (MakeJobFile(jobName, &file) != noErr) return 0;
  const OSType type = MDUSetFileType(SJFMGetFileTypeForMaterial(GetCurrentMaterial(BaseGetUIPB()), 1), GetCurrentModelCode());
  if (SJFWrite1Job(&file, h, type) != noErr) return 0;
  const SJDBJobID previous = SJDBGetCur();
  SJDBSetCur(SJDBLast());
  const SJDBJobID job = SJDBAdd(h, jobName, &file);
  SJDBSetCur(previous);
  if (job) BodyCall(&WindowBodies::WMSJWCreateJobOverviewThumbnail, long(job));
  return job;
}

void MarkPrescanOutdated(SJDBJobID job) {
  Handle h = nullptr;
  UISB* settings = SettingsOf(job, &h);
  if (!settings) return;
  UInt32 ref = 0;
  SJDBGetJobRefCon(job, &ref);
  PRVMSetPVFlag(&ref, kPVStateMask, kPVStateDiscarded);
  SJDBSetJobRefCon(job, ref & 0x100FF);
  if (Handle block = settings->blockHandle(kBlockThumbnail)) DisposeHandle(block);
  reinterpret_cast<UISB*>(*h)->clearBlock(kBlockThumbnail);
}

SInt16 DeleteJobs(long array, long count) {
  auto* jobs = reinterpret_cast<const SJDBJobID*>(array);
  std::vector<LONGRECT> frames(std::size_t(count > 0 ? count : 0) + 1);
  if (UISB* current = SettingsOf(SJDBGetCur())) frames[0] = current->rect(uisb::kScanFrame);
  SInt16 n = 1;
  for (long i = 0; i < count; ++i) {
    Handle h = nullptr;
    UISB* settings = SettingsOf(jobs[i], &h);
    if (!settings) continue;
    frames[std::size_t(n++)] = settings->rect(uisb::kScanFrame);
    SJFMDeleteJobFile(jobs[i]);
    const SInt8 state = HGetState(h);
    HLock(h);
    PFLM_DisposeUISBProfileSet(reinterpret_cast<UISB*>(*h), BaseGetUIPB());
    HSetState(h, state);
    SJDBDelete(jobs[i]);
  }
  SWCall(CIM_JobsDeleted, 0, 0, 0);
  PWCall(CIM_JobsDeleted, 0, long(frames.data()), n);
  return 1;
}

void ReportStatus(SInt16 status) { ErrorMessage(FourCC("CIM3"), 0, 1, status, 0); }

// SJDBNext stops at the last job, so the walks go through SJDBDoAll.
bool JobExists(SJDBJobID wanted) {
  return wanted != kSJDBNoJob &&
         SJDBDoAll([](SJDBJobID job, long wanted) -> SInt16 { return job == SJDBJobID(wanted) ? 1 : 0; }, long(wanted),
                   nullptr) == 0;
}

// Every job's prescan is outdated by a new overview: its thumbnail shows
// the placeholder until the job is prescanned again.
void OutdateAllPrescans() {
  SJDBDoAll(
      [](SJDBJobID job, long) -> SInt16 {
        MarkPrescanOutdated(job);
        SJWCall(CIM_SetPrescanThumbnail, 0, long(job), 0);
        return 0;
      },
      0, nullptr);
  PWCall(CIM_RebuildViewMenu, 0, 0, 0);
}

// A new overview of the preview frame on its thread: jobs whose frames
// fall outside the frame go (when the user agrees), and the windows show
// the preview busy until the thread posts its end. The prescans are
// outdated once the overview has replaced the preview's image.
SInt16 StartOverview(const Rect* display, ProgBase* bar) {
  if (!display) {
    delete bar;
    return 0;
  }
  // A frame chosen in the overview set-up since the last overview is taken
  // now; the user may still keep the old one.
  UIPB* uipb = BaseGetUIPB();
  const SInt16 material = uipb->s16(uipb::kMaterial);
  const std::size_t frameAt = UIPB::previewFrameAt(material);
  const LONGRECT oldFrame = uipb->rect(frameAt);
  if (LONGRECT pending{}; PSDlgGetNewOVFrame(&pending, material)) uipb->setRect(frameAt, pending);
  if (PRVMTestAllSFInsidePreviewFrame()) {
    if (!ErrorMessage(FourCC("CIME"), 2, 2, kFramesOutsideOverviewMessage, 1)) {
      uipb->setRect(frameAt, oldFrame);
      delete bar;
      PWCall(CIM_OverviewBusy, 0, 0, 0);
      SWCall(CIM_OverviewBusy, 0, 0, 0);
      PWCall(CIM_RebuildAll, 0, 0, 0);
      return 0;
    }
    PRVMDeleteAllSFOutsidePreviewFrame();
    if (!JobExists(SJDBGetCur()) && SJDBFirst() != kSJDBNoJob) {
      SJDBSetCur(SJDBFirst());
      SJDB_JobSelect(1, SJDBFirst());
    }
  }
  PWCall(CIM_OverviewBusy, 0, 1, 0);
  SWCall(CIM_OverviewBusy, 0, 1, 0);
  auto* thread = new (std::nothrow) MOverviewThread(long(BaseGetPreviewBufRef(nullptr, nullptr)), *display, nullptr);
  if (!thread || thread->makeThread(OverviewThreadEntry, long(bar), AIMGetUIProgBarRefPtr(), nullptr) != noErr) {
    // No thread: the preview is idle again.
    delete thread;
    delete bar;
    PWCall(CIM_OverviewBusy, 0, 0, 0);
    SWCall(CIM_OverviewBusy, 0, 0, 0);
    return 0;
  }
  SJWCall(CIM_RebuildAll, 0, 0, 0);
  // The person's new work waits for the scanner again, whatever stopped
  // the last.
  TBResumeDeviceWaits();
  if (bar) bar->openDialog(0, nullptr, nullptr, nullptr, nullptr);
  return 0;
}

// A new prescan image of the job re-arms its automatic functions (the
// density range recomputed when on).
void RearmAutoFunctions(SJDBJobID job) {
  if (Handle h = nullptr; UISB* settings = SettingsOf(job, &h)) {
    const HandleStateLock lock(h);
    if (settings->s16(uisb::kAutoFlags) & uisb::kAutoDensityRange)
      settings->setS16(uisb::kAutoFlags, SInt16(settings->s16(uisb::kAutoFlags) | uisb::kAutoRecompute));
    AUTMResetAutoFlagsUisb(settings, -1);
  }
}

// A finished prescan re-arms the job's automatic functions and plays the
// sound the user chose.
void PrescanDone(SJDBJobID job) {
  RearmAutoFunctions(job);
  if (const SInt16 sound = BaseGetUIPB()->s16(uipb::kPrescanWords + 2); sound > 0) {
    QAlertSound player;
    player.playQAlert(sound);
  }
}

// The windows told whether a prescan runs (2) or not (0).
void TellPrescanBusy(long busy) {
  PWCall(CIM_PrescanBusy, 0, busy, 0);
  SWCall(CIM_PrescanBusy, 0, busy, 0);
  SJWCall(CIM_PrescanBusy, 0, busy, 0);
}

// The next prescan of a chain on its thread; without a progress object
// the chain ends here.
SInt16 StartPrescan(const PrescanHandOver* handOver, ProgBase* bar) {
  MPrescanThread* thread = handOver ? handOver->thread : nullptr;
  if (!thread) {
    delete bar;
    return 0;
  }
  gPrescanMT = thread;
  if (!bar) {
    gPrescanMT = nullptr;
    if (thread->fMarkedJobs) DisposeHandle(thread->fMarkedJobs);
    delete thread->fCallback;
    delete thread;
    return 0;
  }
  if (BaseGetUIPB() && BaseGetUIPB()->s16(uipb::kPrescanWords) == 0) AIMSetUIProgBarRef(long(bar));
  TellPrescanBusy(2);
  const SJDBJobID job = thread->fJob;
  if (thread->makeThread(PrescanThreadEntry, long(bar), &gPrescanMT, nullptr) != noErr) {
    // No thread: the preview is idle again, as after an overview's.
    gPrescanMT = nullptr;
    TellPrescanBusy(0);
    return 0;
  }
  Str255 name{};
  Handle settings = nullptr;
  SJDBGetUISB(job, name, &settings);
  TBResumeDeviceWaits();
  bar->openDialog(0, nullptr, name, nullptr, nullptr);
  return 0;
}

// Turns and mirrors the shown prescan as the job's settings say.
SInt16 RotatePrescan(const long* record) {
  const SJDBJobID job = record ? SJDBJobID(record[1]) : kSJDBNoJob;
  SInt16 status = 0;
  if (const UISB* settings = SettingsOf(job)) {
    status = PRVMRotatePrescan(long(BaseGetPreviewBufRef(nullptr, nullptr)), nullptr, nullptr,
                               settings->s16(uisb::kRotation), settings->s16(uisb::kMirror));
  }
  if (status != 1 && status != kCancelled) {
    ReportStatus(status);
    return 0;
  }
  PWCall(CIM_PrescanRotated, 0, status, 0);
  if (status == 1) {
    SWCall(CIM_PrescanRotated, 0, status, 0);
    SJWCall(CIM_MakePrescanThumbnail, 0, PreviewJob(), 0);
  }
  return 0;
}

// Whether the job's stored prescan can be shown: one was made and is not
// outdated.
bool HasUsablePrescan(SJDBJobID job) {
  UInt32 reference = 0;
  if (!SJDBGetJobRefCon(job, &reference)) return false;
  const UInt32 state = reference & kPVStateMask;
  return state != 0 && state != kPVStateDiscarded && SJDB_IsJobPrescaned(job);
}

// Shows the overview (job 0) or a job's stored prescan in the preview: the
// image shown so far is stored first, with its tag windows, then the
// wanted one is read back from its file. *wanted becomes 0 when the job has
// no usable prescan and the overview is shown instead.
SInt16 ViewJobPreview(long* wanted, long p2) {
  if (!wanted) return 0;
  SJDBJobID job = SJDBJobID(*wanted);
  if (job != kSJDBNoJob && !HasUsablePrescan(job)) {
    job = kSJDBNoJob;
    *wanted = 0;
  }
  PREVIEWIMAGE* image = PRVMGetPreviewImage();
  if (!image) return 0;
  const SJDBJobID shown = SJDBJobID(image->job);
  if (job == shown && p2 != -1) return 0;
  if (shown == kSJDBNoJob || SJDB_IsJobPrescaned(shown)) {
    SJFMSavePreviewImage(shown, nullptr);
    PWCall(CIM_SaveTagWindows, 0, long(shown), 0);
    PWCall(CIM_DisposeTagWindows, 0, 0, 0);
  }
  if (PRVMReadStoredPreview(GetCurrentModelCode(), job) != 1) return 0;
  if (job != kSJDBNoJob) {
    RearmAutoFunctions(job);
    UInt32 reference = 0;
    if (SJDBGetJobRefCon(job, &reference)) SJDBSetJobRefCon(job, reference | (image->flags & 0xFF));
  }
  PWCall(CIM_LoadTagWindows, 0, long(job), 0);
  PWCall(CIM_PreviewImageChanged, 0, long(image), 0);
  if (job != kSJDBNoJob) SJWCall(CIM_MakePrescanThumbnail, 0, long(job), 0);
  return 0;
}

// The negative scan settings window shows the current job's film again.
void ShowJobsFilmInNegativeWindow() {
  Handle settings = nullptr;
  if (gNegScanSettingWindow && BaseGetUIPB()->s16(uipb::kMaterial) == kMaterialNegative &&
      SJDBGetUISB(SJDBGetCur(), nullptr, &settings) == 1)
    gNegScanSettingWindow->ChangeUisb(settings);
}

}  // namespace

SInt16 PWEvent(SInt16 message, long p1, long p2) {
  switch (message) {
    case CIM_JobSwitch:
      SJDBSetCur(SJDBJobID(p1));
      PWCall(CIM_ValidatePrescan, 0, 0, 0);
      SJWCall(CIM_JobSwitch, 0, p1, p2);
      SWCall(CIM_JobSwitch, 0, p1, p2);
      IWCall(CIM_JobSwitch, 0, p1, p2);
      return 0;
    case CIM_ViewJobPreview: return ViewJobPreview(reinterpret_cast<long*>(p1), p2);
    case CIM_ScannerChanged: return ScannerChanged(p1);
    case CIM_LoadContext: return LoadContext(p1);
    case CIM_SaveContextAs: return SaveContextAs(p1, p2);
    case CIM_NewContext: return NewContext(p1, p2);
    case CIM_PreviewWindowReady: {
      Handle handle = nullptr;
      const long ref = long(BaseGetPreviewBufRef(nullptr, &handle));
      PWCall(CIM_SetPreviewBuffer, 0, ref, long(handle));
      PWCall(CIM_PreviewImageChanged, 0, 0, 0);
      return 0;
    }
    case CIM_SelectionChanged:
      if (p1) PWCall(CIM_RedrawPreviewMode2, 0, 0, 0);
      PWCall(CIM_UpdateSelection, 0, 0, 0);
      SJWCall(CIM_UpdateSelection, 0, 0, 0);
      SWCall(CIM_UpdateSelection, 0, 0, 0);
      return 0;
    case CIM_LoadTagWindowsRequest: PWCall(CIM_LoadTagWindows, 0, p1, 0); return 0;
    case CIM_SaveTagWindowsRequest: PWCall(CIM_SaveTagWindows, 0, p1, 0); return 0;
    case CIM_PrescanOutdated:
      if (SettingsOf(SJDBJobID(p1))) {
        MarkPrescanOutdated(SJDBJobID(p1));
        SJWCall(CIM_SetPrescanThumbnail, 0, p1, p2);
      }
      return 0;
    case CIM_PreferencesChanged:
      SWCall(CIM_PreferencesApplied, 0, p1, p2);
      SWCall(CIM_RebuildAll, 0, 0, p2);
      PWCall(CIM_PreferencesApplied, 0, p1, p2);
      IWCall(CIM_PreferencesApplied, 0, p1, p2);
      PWCall(CIM_RebuildAll, 0, 0, p2);
      return 0;
    case CIM_SettingsWindowRebuild: SWCall(CIM_RebuildAll, 0, 0, p2); return 0;
    case CIM_NewJob: {
      const SJDBJobID job = AddJob(p1, p2);
      if (Handle h = nullptr; job && SettingsOf(job, &h)) reinterpret_cast<UISB*>(*h)->set32(uisb::kProfileSetRef, 0);
      SWCall(CIM_JobAdded, 0, 0, 0);
      IWCall(CIM_RebuildAll, 0, 0, 0);
      SJWCall(CIM_JobAdded, 0, p1, p2);
      if (job) SJDB_JobSelect(1, job);
      PWCall(CIM_RedrawPreviewMode2, 0, 0, 0);
      SWCall(CIM_UpdateSelection, 0, 0, 0);
      PWCall(CIM_UpdateSelection, 0, 0, 0);
      SJWCall(CIM_UpdateSelection, 0, 0, 0);
      return 0;
    }
    case CIM_DeleteJobs:
      SJWCall(CIM_JobsDeleted, 0, p1, p2);
      SWCall(CIM_JobsDeleted, 0, p1, p2);
      return 0;
    case CIM_SettingsEdited:
      if (!(p1 & kSettingsNoWindows)) {
        SWCall(CIM_SettingsChanged, 0, p1, p2);
        IWCall(CIM_SettingsChanged, 0, p1, p2);
      }
      if (p1 & kCIMFrameChanged) {
        PWCall(CIM_ValidatePrescan, 0, p2, 0);
        SJWCall(CIM_SettingsChanged, 0, p1, p2);
      }
      return 0;
    case CIM_DisplayOptionsChanged:
      if (p1 & kMaterialChanged) return MaterialChanged(p2);
      if (p1 & 0x1) {
        SWCall(CIM_DisplayOptionsChanged, 0, p1, p2);
        PWCall(CIM_DisplayOptionsChanged, 0, p1, p2);
      } else if (p1 & 0x800000) {
        PWCall(CIM_DisplayOptionsChanged, 0, p1, p2);
      } else if (p1 & 0x4000) {
        IWCall(CIM_DisplayOptionsChanged, 0, p1, p2);
      }
      return 0;
    case CIM_StartOverview: return StartOverview(reinterpret_cast<const Rect*>(p1), reinterpret_cast<ProgBase*>(p2));
    case CIM_StartPrescan:
      return StartPrescan(reinterpret_cast<const PrescanHandOver*>(p1), reinterpret_cast<ProgBase*>(p2));
    case CIM_RotatePrescan: return RotatePrescan(reinterpret_cast<const long*>(p1));
    case CIM_OverviewFinished:
      PWCall(CIM_OverviewBusy, 0, 0, 0);
      SWCall(CIM_OverviewBusy, 0, 0, 0);
      // An overview stopped before its first rows kept the image the
      // preview showed, and the prescans with it.
      if (!PRVMLastRunKeptImage()) OutdateAllPrescans();
      if (p1 == 1 || p1 == kCancelled) {
        RefitFrame();
        SJDBAdrCheck();
        AUTMResetAutoFlagsForJobs(-1, nullptr, -1);
        // The film holder's check runs first in the preview's handling of
        // the overview's end.
        PWCall(CIM_PreviewImageChanged, 0, 0, 0);
        PWCall(CIM_OverviewDone, 0, 0, 0);
        SWCall(CIM_RebuildAll, 0, 0, 0);
        SJWCall(CIM_OverviewDone, 0, 0, 0);
      } else {
        ReportStatus(SInt16(p1));
      }
      return 0;
    case CIM_PrescanFinished: {
      TellPrescanBusy(0);
      if (p1 != 1 && p1 != kCancelled) {
        ReportStatus(SInt16(p1));
        return 0;
      }
      const bool prescanned = SJDB_IsJobPrescaned(SJDBJobID(p2));
      if (prescanned) {
        FSSpec file{};
        if (SJDBGetJobFSSp(SJDBJobID(p2), &file) == 1) SJFMRestoreJobFile(&file, SInt16(p1));
      }
      if (p1 == 1) PrescanDone(SJDBJobID(p2));
      if (p1 == kCancelled) SJWCall(prescanned ? CIM_RestorePrescanThumbnail : CIM_SetPrescanThumbnail, 0, p2, 0);
      PWCall(CIM_RebuildViewMenu, 0, 0, 0);
      return 0;
    }
    default: return 0;
  }
}

SInt16 SWEvent(SInt16 message, long p1, long p2) {
  switch (message) {
    case CIM_JobSwitch: {
      SJDBSetCur(SJDBJobID(p1));
      SJDB_JobSelect(1, SJDBJobID(p1));
      long job = p1;
      if (PWCall(CIM_ViewJob, 0, p1, p2) != 0) {
        TagWindowsShownByPreference();
        job = PreviewJob();
      }
      PWCall(CIM_JobSwitch, 0, job, p2);
      SJWCall(CIM_JobSwitch, 0, p1, p2);
      SWCall(CIM_UpdateSelection, 0, p1, p2);
      SJWCall(CIM_UpdateSelection, 0, p1, p2);
      IWCall(CIM_JobSwitch, 0, p1, p2);
      return 1;
    }
    case CIM_TextEditBegin: SJWCall(CIM_TextAreaOff, 0, 0, 0); return 1;
    case CIM_SettingsEdited:
      if (p1 == kProfileOnly) SWCall(CIM_SettingsChanged, 0, p1, p2);
      // The settings window names the job's film: the negative scan
      // settings window may have given the job another (a job of a
      // template takes its film there).
      if (p1 == kCIMNegativeSettingsEdited) SWSMShowJobsFilm();
      // And the other way: the settings window's film (a favourite, the
      // film chosen in its dialog) shows in the negative scan settings
      // window.
      if ((p1 & kCIMFilmChanged) && p1 != kCIMNegativeSettingsEdited) ShowJobsFilmInNegativeWindow();
      if (!BodyCall(&WindowBodies::ToolDialogWindow, WindowRef(nullptr)) || (gPWUIPB && (gPWUIPB->s16(uipb::kPrefWord124) & 0x2)))
        PWCall(CIM_SettingsChanged, 0, p1, p2);
      SJWCall(CIM_SettingsChanged, 0, p1, p2);
      // A film goes to every selected job: each one's thumbnail shows it.
      if (p2 == 0 && (p1 == kCIMNegativeSettingsEdited || (p1 & kCIMFilmChanged)))
        for (SJDBJobID j = SJDB_FindNextSelectedJob(kSJDBBeforeFirst); j; j = SJDB_FindNextSelectedJob(j))
          if (j != SJDBGetCur()) SJWCall(CIM_SettingsChanged, 0, p1, long(j));
      return 1;
    case CIM_DisplayOptionsChanged: PWCall(CIM_DisplayOptionsChanged, 0, p1, p2); return 1;
    case CIM_JobValueChanged: SJWCall(CIM_JobRowChanged, 0, p1, p2); return 1;
    case CIM_ImageTypeEdited:
      SJWCall(CIM_ImageTypeChanged, 0, p1, p2);
      IWCall(CIM_ImageTypeChanged, 0, p1, p2);
      PWCall(CIM_ImageTypeChanged, 0, p1, p2);
      return 1;
    case CIM_FilmTypeSelect: SWCall(CIM_FilmTypeSelect, kCIMSettings, 0, 0); return 1;
    default: return 0;
  }
}

SInt16 SJWEvent(SInt16 message, long p1, long p2) {
  switch (message) {
    case CIM_JobSwitch: {
      SJDBSetCur(SJDBJobID(p1));
      const SInt16 r = PWCall(CIM_ViewJob, 0, p1, p2);
      long job = p1;
      if (r != 0) {
        TagWindowsShownByPreference();
        if (PreviewJob() != -1) job = PreviewJob();
      }
      PWCall(CIM_JobSwitch, 0, job, p2);
      SWCall(CIM_JobSwitch, 0, p1, p2);
      IWCall(CIM_JobSwitch, 0, p1, p2);
      ShowJobsFilmInNegativeWindow();
      return r;
    }
    case CIM_ViewJobPreview: {
      const SInt16 r = PWCall(CIM_ViewJob, 0, p1, p2);
      if (r != 0) {
        PWCall(CIM_RebuildAll, 0, 0, 0);
        TagWindowsShownByPreference();
      }
      return r;
    }
    case CIM_SelectionChanged:
      if (p1) PWCall(CIM_RedrawPreviewMode2, 0, p1, p2);
      PWCall(CIM_UpdateSelection, 0, p1, p2);
      SWCall(CIM_UpdateSelection, 0, p1, p2);
      return 1;
    case CIM_TextEditBegin: SWCall(CIM_TextAreaOff, 0, p1, p2); return 1;
    case CIM_TextEditEnd: SWCall(CIM_TextAreaOn, 0, p1, p2); return 1;
    case CIM_NewJob:
      AddJob(p1, p2);
      SWCall(CIM_JobAdded, 0, p1, p2);
      PWCall(CIM_JobAdded, 0, p1, p2);
      return 1;
    // A running prescan holds its jobs: none is deleted or duplicated
    // under it.
    case CIM_DeleteJobs: return gPrescanMT ? 0 : DeleteJobs(p1, p2);
    case CIM_DuplicateJob: {
      if (gPrescanMT) return 0;
      const SJDBJobID job = AddJob(p1, p2);
      if (job) {
        SJDBSetCur(job);
        Handle h = nullptr;
        if (SettingsOf(job, &h)) {
          PFLM_SetProfileSet2Job(reinterpret_cast<UISB*>(*h), gPWUIPB ? gPWUIPB : BaseGetUIPB());
          NEGCFPM_SetNegProfileRef2Job(reinterpret_cast<UISB*>(*h), gPWUIPB ? gPWUIPB : BaseGetUIPB());
        }
      }
      SWCall(CIM_JobDuplicated, 0, 0, 0);
      return job ? 1 : 0;
    }
    case CIM_JobsDeletedNotice: SWCall(CIM_JobsDeleted, 0, p1, p2); return 1;
    case CIM_RenameJob:
      SJDBRename(reinterpret_cast<ConstStringPtr>(p1), SJDBJobID(p2));
      SJFMSave1JobFile(SJDBJobID(p2), nullptr);
      PWCall(CIM_RebuildViewMenu, 0, 0, 0);
      SWCall(CIM_JobRenamed, 0, 0, 0);
      return 1;
    case CIM_JobListReset:
      PWCall(CIM_RebuildViewMenu, 0, 0, 0);
      SWCall(CIM_JobAdded, 0, 0, 0);
      SJWCall(CIM_RebuildAll, 0, 0, 0);
      return 1;
    case CIM_ImageTypeEdited: {
      const SInt16 r = SWCall(CIM_ImageTypeChanged, 0, p1, p2);
      if (r == 1) {
        PWCall(CIM_ImageTypeChanged, 0, p1, p2);
        IWCall(CIM_ImageTypeChanged, 0, p1, p2);
      }
      return r;
    }
    default: return 1;
  }
}

SInt16 IWEvent(SInt16 message, long p1, long p2) {
  switch (message) {
    case CIM_GetPreviewPoint: return PWCall(CIM_PreviewPointAt, 0, p1, p2);
    case CIM_IsPreviewUpdating: {
      SInt16 updating = 0;
      PWCall(CIM_QueryPreviewUpdate, 0, 0, long(&updating));
      return updating;
    }
    case CIM_DisplayOptionsChanged: PWCall(CIM_DisplayOptionsChanged, 0, p1, p2); return 0;
    default: return 0;
  }
}

SInt16 AIEEvent(SInt16 message, long p1, long p2) {
  switch (message) {
    case CIM_JobSwitch:
      SJDBSetCur(SJDBJobID(p1));
      PWCall(CIM_JobSwitch, 0, p1, p2);
      SWCall(CIM_JobSwitch, 0, p1, p2);
      SJWCall(CIM_JobSwitch, 0, p1, p2);
      return 1;
    case CIM_GetPreviewPoint: return PWCall(CIM_PreviewPointAt, 0, p1, p2);
    case CIM_GetSettingsMenu: return SWCall(CIM_GetSettingsMenuControl, 0, p1, p2);
    case CIM_SettingsEdited:
      PWCall(CIM_SetUpdateDelay, 0, p2, 0);
      PWCall(CIM_SettingsChanged, 0, p1, 0);
      PWCall(CIM_ResetUpdateDelay, 0, 0, 0);
      SWCall(CIM_ToolSettingsApplied, 0, p1, 0);
      return 1;
    case CIM_DisplayOptionsChanged:
      if (p1 & 0x400000) PWCall(CIM_ValidatePrescan, 0, 0, 0);
      return 1;
    case CIM_ToolScreenSwitch: SWCall(CIM_ToolScreenChanged, 0, p1, p2); return 1;
    case CIM_ToolMenuCustom: SWCall(CIM_SetMenuCustom, 0, p1, p2); return 1;
    case CIM_ToolMenuSwitch: SWCall(CIM_SwitchSettingsMenu, 0, p1, p2); return 1;
    case CIM_ToolMenusReset: SWCall(CIM_ResetSettingsMenus, 0, p1, p2); return 1;
    case CIM_ToolPreviewRefresh:
      PWCall(CIM_SetUpdateDelay, 0, p2, 0);
      PWCall(CIM_SettingsChanged, 0, p1, 0);
      PWCall(CIM_ResetUpdateDelay, 0, 0, 0);
      return 1;
    case CIM_ToolPreviewRedraw: PWCall(CIM_RedrawPreviewMode4, 0, 0, 0); return 1;
    case CIM_ToolIsPreviewUpdating:
    case CIM_ToolIsPreviewUpdating2: {
      SInt16 updating = 0;
      PWCall(CIM_QueryPreviewUpdate, 0, 0, long(&updating));
      return updating;
    }
    default: return 1;
  }
}
