// SPDX-License-Identifier: GPL-3.0-or-later
// The scan manager: scanner access for an acquisition and the final-scan
// sequence of one job, run band by band.
#include <glimmerset/ScanManager.h>

#include "AcquireFields.h"

#include <devicecodes/ModelCodes.h>

#include <glimmerset/AcquireEntry.h>
#include <glimmerset/AcquireHooks.h>
#include <glimmerset/CalibrationAlert.h>
#include <glimmerset/Managers.h>

#include <servicore/BaseModule.h>
#include <servicore/BufferManager.h>
#include <servicore/ColorModules.h>
#include <servicore/Contexts.h>
#include <servicore/EngineCalls.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FrameEngine.h>
#include <servicore/JobFiles.h>
#include <servicore/JobProfiles.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/PreviewImage.h>
#include <servicore/ScanModule.h>
#include <servicore/ScanSequence.h>
#include <servicore/ScanTask.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>
#include <servicore/SequenceSelection.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SmartSave.h>

#include <utilkit/SmartMem.h>

#include <toolbox/Memory.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <utility>

namespace {

constexpr BufferType kScanBuffer = FourCC("scn2");
constexpr SInt32 kComputedRowBytes = SInt32(0x80000004u);
constexpr SInt16 kDustRemovalCap = 160;
constexpr SInt16 kEngineReadyTicks = 900;
// The message that no scanner was found, offering the driver manager.
constexpr SInt16 kNoScannerFoundMessage = -9301;
constexpr UInt32 kSearchPauseTicks = 60;
constexpr SInt16 kSearchStatusString = 64;
// The palette pass reads the whole frame into at most this much of the
// scan module's buffer.
constexpr Size kPalettePassBufferCap = 0x400000;

// Channels the scanner delivers for a job's image type: one for line art,
// halftone and grey, four for CMYK, three otherwise (indexed colour is
// scanned in colour).
SInt16 ScanChannels(SInt16 imageType) {
  if (imageType >= 0 && imageType <= 2) return 1;
  return imageType == 5 ? 4 : 3;
}

struct SMRecord {
  SInt16 model;
  BufferListRef buffers;
  ProgBase* progress;
  SSEQ* sequence;
  ModuleTableHdl table;
  ImageInfo info;
  IMAGEBUF out;
  SInt32 rowsDone;
  WorkBufferAssign work;
};

SMRecord* Record(SMRef ref) { return reinterpret_cast<SMRecord*>(ref); }

// The scanner the last acquisition left open (SMHoldDoScan).
bool gScannerHeld = false;

UISB* Job(Handle job) { return reinterpret_cast<UISB*>(*job); }

// Searches until the remembered number of scanners answers or the search
// window (seconds since the last finish) runs out, pausing between tries.
// With `list`, the search fills that list instead of the saved scanners'.
SInt16 SearchScanners(const UIPB* uipb, SInt16* count, SEM2_SCANNER* list = nullptr) {
  auto search = [&] { return list ? SEM2_FindAllScanners(list, count, 0) : SEM2_FindAllScanners(count, 0); };
  SInt16 found = search();
  const UInt32 lastFinish = uipb->u32(aimfield::kLastFinish);
  const UInt32 window = uipb->u16(aimfield::kSearchWindow);
  const SInt16 remembered = uipb->s16(aimfield::kScannerCount);
  UInt32 now = 0;
  GetDateTime(&now);
  while (now >= lastFinish && now - lastFinish < window && (found != 1 || *count != remembered)) {
    Delay(kSearchPauseTicks, nullptr);
    found = search();
    GetDateTime(&now);
  }
  return found;
}

// The engine manager's status lines go to the splash.
SInt16 StatusOnSplash(SInt16 index, unsigned char* text, SInt16 isCString) {
  const AcquireHooks& hooks = GetAcquireHooks();
  return hooks.aboutString ? hooks.aboutString(index, text, isCString) : SInt16(0);
}

// A start that fails after the job files were started stops them too
// (they hold the working-file manager and a use of the file modules).
SInt16 StopEngines(SInt16 answer) {
  SJFMTerm();
  SEM2_Term();
  return answer;
}

// Steps 1 to 4 of every start: memory shim, engine manager, job files and
// the engine test; 1, or the failure with the engine manager and the job
// files stopped.
SInt16 StartEngines(SInt32 memory, SInt16* skipEngineTest) {
  SmartMemMgrInit(memory, 0);
  SInt16 answer = SEM2_Init(StatusOnSplash);
  if (answer != 1) return answer;
  SJFMInit();
  if (*skipEngineTest) {
    *skipEngineTest = 0;
  } else if ((answer = SEMTestSEReady(kEngineReadyTicks)) != 1) {
    return StopEngines(answer == 0 ? SInt16(kAcqNoEngine) : answer);
  }
  return 1;
}

// Bytes of the buffer the scan module fills: the input buffer of the entry
// that follows it in the table (0 when the table has no scan module).
Size ScanModuleBufferSize(const SMRecord* r) {
  const ModuleTable* table = *r->table;
  for (SInt32 i = 0; i + 1 < table->count; ++i)
    if (table->entries[i].moduleType == kScanModuleType)
      return BUFMGetBufferSize(r->buffers, table->entries[i + 1].bufferType);
  return 0;
}

// The resolution of the palette pass over `frame`: the whole frame in a
// third of the scan module's buffer, at most half the optical resolution
// and the job's own output resolution, and even.
UInt32 PalettePassResolution(const SMRecord* r, const LONGRECT& frame, UInt32 outputRes) {
  UInt16 fitting = 0;
  PRVMGetMaxPreviewRes(&fitting, std::min(ScanModuleBufferSize(r), kPalettePassBufferCap) / 3, nullptr, &frame);
  UInt32 res = std::min<UInt32>(fitting, outputRes);
  if (const long optical = STGetOpticalRes(0); optical > 0) res = std::min<UInt32>(res, UInt32(optical) / 2);
  return res & ~1u;
}

void DisposeRecord(SMRecord* r) {
  ReleaseWorkingBuffers(&r->work);
  delete r;
}

}  // namespace

SInt16 SMInitDoScan(SInt32 memory, SInt16* skipEngineTest, SInt16 fullStart, UIPB* uipb) {
  // The scanner held open by the last acquisition is the one to use.
  const bool held = std::exchange(gScannerHeld, false);
  SInt16 answer = StartEngines(memory, skipEngineTest);
  if (answer != 1) return answer;
  if (!fullStart) {
    FSSpec context = uipb->fsspec(uipb::kContext);
    if (!held) SEM2_SetScanner();
    CXMSetCurrentContext(&context);
    return 1;
  }
  CXMLoadPreference(1, 0, uipb);
  StatusOnSplash(kSearchStatusString, nullptr, 0);

  if (!held) {
    SInt16 count = 0;
    SInt16 found = SearchScanners(uipb, &count);
    while (found != 1) {
      if (!ErrorMessage(FourCC("CIM0"), 1, 2, kNoScannerFoundMessage, 0)) break;
      // The driver manager answers how many scanners it found; with none the
      // search starts again.
      const SInt16 managed = GetAcquireHooks().driverManager();
      found = managed > 0 ? SInt16(1) : managed == 0 ? SearchScanners(uipb, &count) : managed;
    }
    if (found != 1) return StopEngines(kAcqNoScanner);

    SEM2_DoMaxDepthFromScannerChain();
    const SInt16 index = SEM2_GetLastScannerIndex(uipb->s32(uipb::kScanSetup), uipb->s16(uipb::kModelCode));
    if ((answer = SEM2_SetCurrentScannerByIndex(index)) != 1) return StopEngines(answer);
  }

  const SInt16 model = GetCurrentModelCode();
  const FSSpec remembered = SMLoadModelPreferences(model, uipb);

  SInt16 calibration = 1;
  if (uipb->s32(uipb::kCalReminder) == -1 && model != kFilmHolderModel) calibration = T3_showCalibrationAlert(uipb, nullptr);

  SMStorePreferences(model, remembered, uipb);
  return calibration == kWMCalibrationStartedErr ? SInt16(kAcqCalibrationStarted) : SInt16(1);
}

FSSpec SMLoadModelPreferences(SInt16 model, UIPB* uipb) {
  uipb->setS16(uipb::kModelCode, model);
  CXMLoadPreference(2, model, uipb);
  FSSpec context = uipb->fsspec(uipb::kContext);
  CXMSetCurrentContext(&context);
  CXMLoadPreference(3, model, uipb);
  return context;
}

void SMStorePreferences(SInt16 model, const FSSpec& context, UIPB* uipb) {
  SaveBase::deleteScratchFiles();
  uipb->setS32(uipb::kScanSetup, SEM2_GetCurrentScannerIndex());
  uipb->setS16(uipb::kModelCode, model);
  uipb->setFSSpec(uipb::kContext, context);
  for (SInt16 level = 1; level <= 3; ++level) CXMSavePreference(level, model, uipb);
}

SInt16 SMSelectRememberedScanner(UIPB* uipb) {
  if (uipb->s32(uipb::kScanSetup) == SEM2_GetCurrentScannerIndex()) return 1;
  SEM2_UnSetScanner();
  SEM2_Term();
  SInt16 answer = SEM2_Init(PutStringOnAboutDialog);
  if (answer != 1) return answer;
  SInt16 count = 0;
  if ((answer = SearchScanners(uipb, &count)) != 1) return answer;
  return SEM2_SetCurrentScannerByIndex(SEM2_GetLastScannerIndex(uipb->s32(uipb::kScanSetup), uipb->s16(uipb::kModelCode)));
}

SInt16 SMInitDoScanNoUI(SInt32 memory, SInt16* skipEngineTest, FSSpec* context, UIPB* uipb) {
  SMReleaseHeldScanner();
  SInt16 answer = StartEngines(memory, skipEngineTest);
  if (answer != 1) return answer;
  SInt16 model = 0;
  if (CXMFindModelCodeAndValidateContext(context, &model, uipb) != 1) return kSMInvalidContext;
  SInt16 count = 0;
  if (SearchScanners(uipb, &count) != 1) return kAcqNoScanner;
  if ((answer = SEM2_SetCurrentScannerByIndex(SEM2_ModelCode2Index(model))) != 1) return answer;
  CXMSetCurrentContext(context);
  uipb->setFSSpec(uipb::kContext, *context);
  return 1;
}

SInt16 SMInitDoScanForCAPI(SInt32 memory, SInt16* skipEngineTest, FSSpec*, UIPB* uipb) {
  SMReleaseHeldScanner();
  SInt16 answer = StartEngines(memory, skipEngineTest);
  if (answer != 1) return answer;
  SInt16 count = 0;
  const SInt16 found = SearchScanners(uipb, &count, SEM2_GetScannerList());
  gScannerNumber = count;
  if (found != 1) return kAcqNoScanner;
  return SEM2_SetCurrentScannerByIndex(0);
}

UInt16 SMGetScanScenarioID(const UISB* job, const UIPB* uipb) {
  UInt16 depths = 0;
  SInt16 status = 0;
  if (SECapAvail(kSECmdDepth, 0, SEData(&depths), &status) != 1 || status != 1) depths = 0;
  const SInt16 type = job->s16(uisb::kImageType);
  SQSC_Depth depth = 0, depth2 = 0;
  if ((depths & 0xAA00) != 0 && type != 0 && type != 1) {
    if (job->s16(uisb::kBitsPerChannel) > 8) {
      depth = depth2 = 1;
    } else if (uipb->s16(uipb::kScanQuality) == 1) {
      depth = 1;
    }
  }
  const SQSC_ColorSpace space = uipb->s16(aimfield::kColourToolMode) != 0 ? 1 : 0;
  return GetSequenceID(kSQSCFinalScan, space, GetSequenceImageType(job, uipb), -1, depth, depth2, 1);
}

ModuleTableHdl SMGetFinalScanTable(const UISB* job, const UIPB* uipb) {
  const SQSC_ColorSpace space = uipb->s16(aimfield::kColourToolMode) != 0 ? 1 : 0;
  return SSEQ::getSequence(GetSequenceResType(space), SInt16(SMGetScanScenarioID(job, uipb)));
}

void SMTermDoScan() {
  gScannerHeld = false;
  SEM2_UnSetScanner();
  SJFMTerm();
  SEM2_Term();
  SmartMemMgrTerm();
}

void SMHoldDoScan() {
  SJFMTerm();
  SmartMemMgrTerm();
  gScannerHeld = true;
}

void SMReleaseHeldScanner() {
  if (gScannerHeld) SMTermDoScan();
}

SMRef SMStartScan(SInt16 model, Handle job, UIPB* uipb, SInt64* freeSpace, ProgBase* bar, SMPaletteProc palette,
                  long palData, SInt16* result) {
  const AcquireHooks& hooks = GetAcquireHooks();
  if (IsDualFrameModel(model)) {
    const SInt16 mode = uipb->s16(uipb->s16(uipb::kMaterial) == 0 ? aimfield::kAutoFocusReflective : aimfield::kAutoFocusFilm);
    SEMSetAutoFocus(mode, 0, 0, Job(job)->rect(uisb::kSecondFrame), Job(job)->rect(uisb::kScanFrame));
  }
  auto* r = new (std::nothrow) SMRecord{};
  if (!r) {
    *result = memFullErr;
    return 0;
  }
  const SInt8 jobState = HGetState(job);
  HLock(job);
  r->model = model;
  SInt16 answer = 1;
  enum Stage { kNone, kTable, kSequence, kInit, kBuffers, kFinish, kLocked } stage = kNone;

  [&] {
    r->table = hooks.finalScanTable ? hooks.finalScanTable(Job(job), uipb) : nullptr;
    if (!r->table) return void(answer = kSMNoModuleTable);
    stage = kTable;
    UISB* s = Job(job);
    const SInt16 type = s->s16(uisb::kImageType);
    SInt16 capStatus = 0;
    UInt32 dust = 0;
    SECapAvail(kDustRemovalCap, 0, std::uintptr_t(&dust), &capStatus);
    const bool dustRemoval = capStatus == 1 && s->s16(uisb::kDustRemoval) > 0 && (type == 3 || type == 2) &&
                             s->s16(uisb::kDescreen) == 0;
    r->sequence = hooks.newSequence(r->table, dustRemoval ? 1 : 0);
    if (!r->sequence) return void(answer = memFullErr);
    stage = kSequence;
    if (r->sequence->constructResult() != 0 && r->sequence->constructResult() != 1)
      return void(answer = r->sequence->constructResult());
    if ((answer = r->sequence->init()) != 1) return;
    stage = kInit;
    SEMSetUpScanDCRExposure(s, uipb);
    // Without a profile set the job cannot be colour-matched: colour management is not up.
    if (PFLM_SetProfileSet2Job(s, uipb) == 0) return void(answer = kMgrColourFailed);
    NEGCFPM_SetNegProfileRef2Job(s, uipb);
    if ((answer = r->sequence->parameters(s, uipb, model)) != 1) return;

    // A frame without width has no resolution to speak of.
    const LONGRECT frame = s->rect(uisb::kScanFrame);
    if (frame.right <= frame.left) return void(answer = paramErr);
    const double effective =
        double(s->u32(uisb::kResolution)) * double(s->s32(uisb::kOutputWidth)) / double(frame.right - frame.left) + 0.5;
    r->sequence->setModule(nullptr, FourCC("lut "), kObjNoiseRemovalParams, 0, 0, 0, 0);
    r->sequence->setModule(nullptr, FourCC("filt"), kObjPreviewSimulationParams, SInt16(SInt32(effective)), 0, 0, 0);

    const Size estimate = BaseModule::doEstimateChannelSize(s, uipb);
    BufferReq req{1, estimate, 0};
    r->sequence->bufferRequirements(&req);
    const Size channelSize = std::max(estimate, req.unitSize);
    WorkBufferReq work{};
    r->sequence->getModule(nullptr, 0, kObjWorkBufferReq, 0, 0, std::intptr_t(work.words), 0);

    r->buffers = r->sequence->allocation(long(channelSize), long(req.minimumSize));
    if (!r->buffers) return void(answer = memFullErr);
    stage = kBuffers;
    if (AllocateWorkingBuffers(&r->work, &work, uipb->s16(aimfield::kMemoryKind)) != 1)
      return void(answer = memFullErr);
    const SInt16 assigned = r->sequence->assignWorkBuffers(&r->work);
    if (assigned != 0 && assigned != 1) return void(answer = memFullErr);
    // The modules' minimum counts one channel (the filter and descreen
    // modules divide theirs by the channels); the scan buffer holds it for
    // every channel of the job's image.
    if (BUFMGetBufferSize(r->buffers, kScanBuffer) < Size(ScanChannels(s->s16(uisb::kImageType))) * req.minimumSize)
      return void(answer = memFullErr);
    if ((answer = r->sequence->assignBuffers(r->buffers)) != 1) return;

    SInt32 diskNeeds = 0;
    r->sequence->getModule(nullptr, 0, kObjDiskSpaceReq, 0, 0, 0, std::intptr_t(&diskNeeds));
    *freeSpace -= diskNeeds;
    if (*freeSpace <= 0) return void(answer = kAcqNoDiskSpace);

    Handle old = s->blockHandle(kBlockPalette);
    if (old) {
      DisposeHandle(old);
      s->setBlockHandle(kBlockPalette, nullptr);
      s->setS32(UISB::sizeAt(kBlockPalette), 0);
    }
    const SInt16 pal = palette ? palette(SMRef(r), long(r->buffers), job, uipb, model, bar, palData) : 0;
    if (pal == 1) {
      r->sequence->parameters(Job(job), uipb, model);
      r->sequence->assignWorkBuffers(&r->work);
    } else if (pal != 0) {
      return void(answer = pal);
    }

    FEFrameFromUI(Job(job), uipb->s16(uipb::kRulerUnit));
    SInt32 size[2]{};
    FEGetParam(kFEOutputPixels, kFEKindPair, size);
    r->info = ImageInfo{size[0], size[1], kComputedRowBytes};
    if ((answer = r->sequence->imageInfo(&r->info)) != 1) return;
    stage = kFinish;
    if (*freeSpace <= 0) return void(answer = kAcqNoDiskSpace);
    if ((answer = r->sequence->lockBuffers()) != 1) return;
    stage = kLocked;
    r->progress = bar;
    answer = r->sequence->start(nullptr, bar);
  }();

  if (answer == 1) {
    *result = 1;
    HSetState(job, jobState);
    return SMRef(r);
  }
  // Unwind what was built, newest first.
  switch (stage) {
    case kLocked: r->progress = nullptr; r->sequence->unlockBuffers(); [[fallthrough]];
    case kFinish: r->sequence->finish(); [[fallthrough]];
    case kBuffers: r->sequence->deallocation(r->buffers); [[fallthrough]];
    case kInit: r->sequence->term(); [[fallthrough]];
    case kSequence: delete r->sequence; [[fallthrough]];
    case kTable: SSEQ::disposeSequence(r->table); [[fallthrough]];
    case kNone: break;
  }
  HSetState(job, jobState);
  DisposeRecord(r);
  *result = answer;
  return 0;
}

SInt16 SMContinueScan(SMRef smRef) {
  SMRecord* r = Record(smRef);
  if (!r || r->rowsDone >= r->info.height) return 0;
  const SInt32 rowBytes = r->out.rowBytes > 0 ? r->out.rowBytes : r->info.rowBytes;
  const Size lines = rowBytes > 0 ? BUFMGetBufferSize(r->buffers, kScanBuffer) / rowBytes : 0;
  // A buffer that cannot hold one row would never finish the image.
  if (lines < 1) return memFullErr;
  LONGRECT band{0, r->rowsDone, r->info.width, SInt32(std::min<Size>(r->rowsDone + lines, r->info.height))};
  LONGRECT produced{};
  const SInt16 answer = r->sequence->cont(&band, &produced, &r->out, r->progress);
  if (answer != 1) return answer;
  // Rows missing before the last one would be a truncated image.
  if (produced.bottom <= produced.top) return kSSEQNoRowsErr;
  r->rowsDone += produced.bottom - produced.top;
  return 1;
}

void SMFinishScan(SMRef smRef, SInt16* jobState, SInt16 aborted) {
  SMRecord* r = Record(smRef);
  if (!r) return;
  r->sequence->unlockBuffers();
  r->sequence->finish();
  r->sequence->deallocation(r->buffers);
  r->sequence->term();
  delete r->sequence;
  SSEQ::disposeSequence(r->table);
  DisposeRecord(r);
  if (!aborted && jobState && *jobState == 3) *jobState = 1;
}

SInt16 SMGetOutBuffer(SMRef smRef, IMAGEBUF* out) {
  if (!smRef || !out) return 0;
  *out = Record(smRef)->out;
  return 1;
}

SInt16 SMGetImageInfo(SMRef smRef, SInt32* width, SInt32* height, SInt32* rowBytes) {
  if (!smRef) return 0;
  const ImageInfo& info = Record(smRef)->info;
  if (width) *width = info.width;
  if (height) *height = info.height;
  if (rowBytes) *rowBytes = info.rowBytes;
  return 1;
}

SInt16 SMSetupPaletteUniform(SMRef, long, Handle job, UIPB*, SInt16, ProgBase*, long) {
  Handle palette = NewHandleClear(768);
  if (!palette) return memFullErr;
  IMAGEBUF none{};
  const AcquireHooks& hooks = GetAcquireHooks();
  const SInt16 answer = hooks.createPalette
                            ? hooks.createPalette(UInt16(Job(job)->s16(uisb::kPaletteMethod)), &none, palette)
                            : SInt16(memFullErr);
  if (answer == 1) {
    Job(job)->setBlockHandle(kBlockPalette, palette);
    Job(job)->setS32(UISB::sizeAt(kBlockPalette), 768);
  } else {
    DisposeHandle(palette);
  }
  return answer;
}

SInt16 SMSetupPalette(SMRef smRef, long, Handle job, UIPB* uipb, SInt16 model, ProgBase* bar, long palData) {
  if (!palData) return 0;
  SMRecord* r = Record(smRef);
  const SInt8 jobState = HGetState(job);
  HLock(job);
  if (Handle old = Job(job)->blockHandle(kBlockPalette)) DisposeHandle(old);
  Job(job)->clearBlock(kBlockPalette);
  Handle temp = NewUISBHandleClear();
  if (!temp) {
    HSetState(job, jobState);
    return memFullErr;
  }
  // The pass scans the whole frame once at 100 %, with nothing that would
  // change its colours or its geometry; the job's blocks are shared, not copied.
  HLock(temp);
  UISB* t = reinterpret_cast<UISB*>(*temp);
  CopyUISB2UISB(Job(job), t, kWholeRecord, 0);
  const LONGRECT frame = t->rect(uisb::kScanFrame);
  t->setS32(uisb::kOutputWidth, frame.right - frame.left);
  t->setS32(uisb::kOutputHeight, frame.bottom - frame.top);
  t->setS16(uisb::kDescreen, 0);
  t->setS16(uisb::kRotation, 0);
  t->set8(uisb::kFilterExtra, 0);
  t->setS32(uisb::kSampling, 0);
  const UInt32 outputRes = FECalOutputRes(t->u32(uisb::kResolution), t->s16(uisb::kOutputResMode));
  t->setS16(uisb::kOutputResMode, 0);
  const SInt16 interpolation = uipb->s16(uipb::kInterpolationPref);
  const SInt32 sampling = uipb->s32(uipb::kMultiSampling);
  uipb->setS16(uipb::kInterpolationPref, 0);
  uipb->setS32(uipb::kMultiSampling, 0);
  t->set32(uisb::kResolution, PalettePassResolution(r, frame, outputRes));

  SSEQ* seq = r->sequence;
  SInt16 answer = seq->parameters(t, uipb, model);
  if (answer == 1) {
    // The indexed-colour module hands the image to the palette callback,
    // which leaves the palette in the temporary block.
    auto* record = reinterpret_cast<ICMPaletteRecord*>(palData);
    *record = ICMPaletteRecord{0, HandleToID(temp)};
    seq->setModule(nullptr, kIndexColorModuleType, kObjCallBacks, 0, 0, std::intptr_t(&ICM256ColorPaletteScan),
                   std::intptr_t(record));
    seq->setModule(nullptr, kScanModuleType, kObjChunkSizeRequest, 0, 0, 0, 0);
    ImageInfo info{-1, -1, kComputedRowBytes};
    answer = seq->imageInfo(&info);
    if (answer == 1) {
      LONGRECT produced{};
      IMAGEBUF image{};
      if ((answer = seq->lockBuffers()) == 1 && (answer = seq->start(nullptr, bar)) == 1 &&
          (answer = seq->cont(nullptr, &produced, &image, bar)) == 1 && (answer = seq->finish()) == 1) {
        Handle palette = t->blockHandle(kBlockPalette);
        Job(job)->setBlock(kBlockPalette, palette, palette ? t->blockSize(kBlockPalette) : 0);
        t->clearBlock(kBlockPalette);
      }
      seq->unlockBuffers();
    }
  }
  seq->setModule(nullptr, kScanModuleType, kObjChunkSizeRequest, 0, 0, -1, 0);
  DisposeUISBHandle(temp, 1u << kBlockPalette);
  uipb->setS16(uipb::kInterpolationPref, interpolation);
  uipb->setS32(uipb::kMultiSampling, sampling);
  HSetState(job, jobState);
  return answer;
}

Size GetWorkBufferSize(const WorkBufferReq* req) { return req->words[0] + req->words[2] + req->words[4]; }

SInt16 AllocateWorkingBuffers(WorkBufferAssign* assign, const WorkBufferReq* req, SInt16 memoryKind) {
  *assign = WorkBufferAssign{100, req->words[3], nullptr, req->words[5], nullptr};
  SInt16 status = 1;
  if (assign->size1) assign->buffer1 = SMMNewHandle(SInt32(assign->size1), memoryKind, &status);
  if (status == 1 && assign->size2) assign->buffer2 = SMMNewHandle(SInt32(assign->size2), memoryKind, &status);
  if (status != 1) ReleaseWorkingBuffers(assign);
  return status;
}

SInt16 ReleaseWorkingBuffers(WorkBufferAssign* assign) {
  if (assign->buffer1) SMMDisposeHandle(assign->buffer1);
  if (assign->buffer2) SMMDisposeHandle(assign->buffer2);
  *assign = WorkBufferAssign{};
  return 1;
}
