// SPDX-License-Identifier: GPL-3.0-or-later
// The command-API entry: the selector switch, the opening and closing of a
// run with its one queued job, the scan steps with the pixel flavour of
// delivered bands, and the dispatch of commands to their handlers.
#include "AcquireFields.h"
#include "CommandAPIState.h"

#include <glimmerset/ScanJobUtils.h>
#include <glimmerset/ScanManager.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ColorProfiles.h>
#include <servicore/Contexts.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/JobProfiles.h>
#include <servicore/ModalDialogs.h>
#include <servicore/ScannerList.h>
#include <servicore/WindowLayers.h>

#include <pixelmill/Invert.h>

#include <toolbox/Memory.h>
#include <toolbox/Time.h>
#include <toolbox/Windows.h>

// Serves a scan client that drives the scanner by selector codes instead of the interactive
// window. CAPIAcquireEntry maps each selector to a step: opening creates a run folder, loads a
// context into PB() and trims the job database to one job; start, continue and finish then scan
// it; closing removes the folder and saves preferences. Commands travel in a parameter block to a
// handler found by code. The steps share PB(), gAIM and the flags below, and most leave their
// outcome in gResult too. Start depends on the job flag that opening sets.
SInt32 gCAPIUIFlag = 0x10202;
SInt32 gCAPIOperationFlag = 0;
// The resting values differ: 2 leaves one-bit bands untouched and 1 leaves the deeper ones so, see
// capiHandlePixelFlavor.
SInt16 gCAPIPixelFlavorBW = 2;
SInt16 gCAPIPixelFlavor = 1;
SInt16 gCAPIUseDefaultProgBar = 0;
// May stay null; the progress object then takes every message as answered with 1, which lets the
// scan go on.
CAPIProgressProc gCAPIProgBarProc = nullptr;
SInt32 gCAPIPBarUserData = 0;
SInt16 gCAPI_ADFUSAGE = 0;

namespace {

constexpr OSType kCommandAPIVersionCode = FourCC("kCaP");
constexpr SInt32 kAlertsSuppressed = 2;  // error-dialog feature bit

// The client's message procedure, called by the user-interface run.



// Opening failed or the run closes: nothing of it stays open.
void EndRun() {
  // Profiles go first because releasing them also resets references held by the jobs, which needs
  // the job database still open.
  capiReleaseProfiles();
  SJDBFlush();
  SJDBTerm();
  SMTermDoScan();
}

// Opens folder, scan manager, job database and context in that order; a failure takes down what
// was already opened. The helpers report success as 1, while this function reports it as 0.
SInt16 capiAcquireInit(AcquireRecord* r) {
  InitKVSAWindows();
  capiInitModalSupport();
  FSSpec spec{};
  SInt16 result = CAPIGetCAPIFolder(&spec, 1);
  if (result != 1) return gResult = result;
  result = SMInitDoScanForCAPI(r->s32(acquirerecord::kMaxDataSize), &gAIM.skipEngineTest, &spec, &PB());
  // The job database is not open yet, so EndRun would be too much here.
  if (result != 1) {
    SMTermDoScan();
    CAPIRemoveRunFolder();
    return gResult = result;
  }
  SJDBInit();
  CAPIParamBlock block{};
  result = capiReloadRun(&block, false);
  // kCAPINoJob is no load failure: the run stays open with nothing queued, and the code still
  // reaches the caller.
  if (result != 0 && result != kCAPINoJob) {
    // The load failed: take down what was opened, and the run folder with it.
    CAPIRemoveRunFolder();
    EndRun();
    return gResult = result;
  }
  SInt16 retain = PB().s16(aimfield::kRetainWord);
  // Without the host's wish the whole high byte is dropped, for example 0x0103 becomes 0x0003.
  retain = gPluginUIRetain == 1 ? SInt16(retain | kRetainByHost) : SInt16(retain & 0xFF);
  PB().setS16(aimfield::kRetainWord, retain);
  // The opposite sense of the interactive start.
  const SInt16 magnification = PB().s16(aimfield::kMagnification);
  // Only the lowest bit changes: with compensation 5 becomes 4, without it 4 becomes 5.
  PB().setS16(aimfield::kMagnification, AIMDoMagnificationCompensation(GetCurrentModelCode()) == 1
                                            ? SInt16(magnification & ~1)
                                            : SInt16(magnification | 1));
  return gResult = result;
}

SInt16 capiAcquireTerm() {
  capiReleaseProfiles();
  CAPIRemoveRunFolder();
  SJDBFlush();
  SJDBTerm();
  // A zero size word means there is no filled record to save, so the stored preferences are left
  // alone.
  if (PB().s16(uipb::kSize) != 0) {
    UInt32 now = 0;
    GetDateTime(&now);
    PB().set32(aimfield::kLastFinish, now);
    PB().set16(aimfield::kSearchWindow, kScannerSearchSeconds);
    PB().setS16(aimfield::kScannerCount, SEM2_GetScannerNumber());
    CXMSavePreference(1, GetCurrentModelCode(), &PB());
  }
  // The next opening hands this flag to SMInitDoScanForCAPI.
  gAIM.skipEngineTest = 1;
  SMTermDoScan();
  return gResult = 0;
}

SInt16 capiAcquireStart(AcquireRecord* r) {
  MDUTerm();
  capiInitModalSupport();
  // With no job queued nothing is started and the answer is still 0; capiReloadRun sets scanJobs.
  return gResult = gAIM.scanJobs ? aquireStartAScanJob(r) : SInt16(0);
}

// The clean-up runs whatever acquireFinishAScanJob answers, and that answer is what the caller
// gets.
SInt16 capiAcquireFinish(AcquireRecord* r) {
  const SInt16 result = acquireFinishAScanJob(r);
  // The sets are released before their words are cleared, so none is lost.
  if (UISB* job = AIMJob()) PFLM_DisposeUISBProfileSet(job, &PB());
  if (const PSGroupRef manager = PB().u32(uipb::kGroupManager)) {
    CMSM_FlushAllProfilesSet(manager);
    CMSM_Unsetup(manager);
  }
  // Clearing the word keeps a later capiReleaseProfiles from flushing a manager that is already
  // taken down.
  PB().set32(uipb::kGroupManager, 0);
  SaveAutoFiles(GetCurrentModelCode());
  return gResult = result;
}

// Expects two 32-bit words: the first must be 1, the second is passed on as the command's data. So
// 1, 42 issues kCmdIdentityInfo with data 42. A null pointer or another first word gives -1, which
// the prepare step ignores.
SInt16 capiIdentify(const long* data) {
  const auto* request = reinterpret_cast<const UInt8*>(data);
  if (!request || be::Get32(request) != 1) return -1;
  CAPIParamBlock block{};
  block.setS16(capiblock::kCommand, kCmdIdentityInfo);
  block.setS16(capiblock::kAction, kActionCurrent);
  block.set32(capiblock::kData, be::Get32(request + 4));
  const SInt16 answer = capiAcquireDoCAPI(nullptr, &block);
  gCAPIOperationFlag |= 3;
  BaseSetOperationFlag(BaseGetOperationFlag() | 1);
  SetErrorMessageDlgFeature(GetErrorMessageDlgFeature() | kAlertsSuppressed);
  return answer;
}

}  // namespace

void capiNotice(SInt16 notice) { SendGLWithHostPSNToApp(notice, FourCC("GLPi"), 200); }

void capiInitModalSupport() {
  Rect desktop{};
  GetRegionBounds(GetGrayRgn(), &desktop);
  const auto modalEvents = [](EventRecord* event, long) { AIMEventHandler(event); };
  MDUInit(modalEvents, 0, modalEvents, 0, &desktop);
}

// The result points into the handle's block, so do not keep it across calls that may move or
// resize that block; take the handle for that. Null means no current job or no settings.
UISB* CAPICurrentJob(Handle* handle) {
  const SJDBJobID job = SJDBGetCur();
  Handle settings = nullptr;
  if (!job || SJDBGetUISB(job, nullptr, &settings) != 1 || !settings) return nullptr;
  if (handle) *handle = settings;
  return reinterpret_cast<UISB*>(*settings);
}

void capiReleaseProfiles() {
  if (const PSGroupRef manager = PB().u32(uipb::kGroupManager)) CMSM_FlushAllProfilesSet(manager);
  PFLM_ResetPFRef2AllJobs();
}

SInt16 capiReloadRun(CAPIParamBlock* block, bool sameMaterial) {
  FSSpec spec{};
  // Passing 0 only looks the folder up; a run that was never opened ends here with fnfErr.
  if (CAPIGetCAPIFolder(&spec, 0) != 1) return CAPIDone(block, fnfErr);
  const SInt16 model = GetCurrentModelCode();
  OSErr err = CXMSetCurrentContext(&spec);
  if (err == noErr) {
    err = sameMaterial ? CXMLoadContextWithSameMaterialNoUI(&spec, model, &PB())
                       : CXMLoadContextNoUI(&spec, model, &PB());
  }
  if (err != noErr) {
    block->setS16(capiblock::kStatus, 0);
    return err;
  }
  // Follows the load because the load is given PB() as well and could overwrite the folder and
  // profiles set here.
  capiAdoptRunContext(spec, model);
  CAPI_DisableMutipleJobs();
  SJUtil_ClearCheckedJobs();
  SInt16 queued = 0;
  SJUtil_FindCheckedJobs(&queued);
  // A yes-or-no flag, not a count: three queued jobs still give 1.
  gAIM.scanJobs = queued > 0 ? 1 : 0;
  return CAPIDone(block, queued > 0 ? SInt16(0) : SInt16(kCAPINoJob));
}

void capiAdoptRunContext(const FSSpec& folder, SInt16 model) {
  PB().setFSSpec(uipb::kContext, folder);
  FSSpec rgb{}, cmyk{};
  // When no defaults are found the profile fields keep their present values, and the record is
  // saved all the same.
  if (CAPIGetCMSDefaultProfiles(&rgb, &cmyk)) {
    PB().setFSSpec(uipb::kRGBProfile, rgb);
    PB().setFSSpec(uipb::kCMYKProfile, cmyk);
  }
  CXMSavePreference(3, model, &PB());
}

SInt16 CAPIGetCMSDefaultProfiles(FSSpec* first, FSSpec* second) {
  if (!first || !second) return 0;
  return CMSM_GetDefaultProfiles(first, second, nullptr);
}

SInt16 CAPIUseDefaultPBar() { return gCAPIUseDefaultProgBar; }
SInt32 CAPIGetUIFlag() { return gCAPIUIFlag; }
SInt32 CAPIGetOperationFlag() { return gCAPIOperationFlag; }

SInt16 CAPI_DisableMutipleJobs() {
  if (SJDBGetTotal() <= 1) return 1;
  const SJDBJobID first = SJDBFirst();
  // Asks for the successor of the first job anew each time, since the one just deleted cannot be
  // stepped from. With A, B, C it deletes B, then C, and stops on zero or on coming back to A. A
  // refused deletion must break out, or the same job would come up forever.
  for (SJDBJobID next = SJDBNext(first, 1); next && next != first; next = SJDBNext(first, 1)) {
    if (SJDBDelete(next) != 1) break;
  }
  SJDBSetCur(first);
  return 1;
}

// Inverts the delivered band when the client's flavour asks for the other
// sense; the band's size comes from its 32-bit rectangle, which holds the
// truth for images wider or taller than 32767.
void capiHandlePixelFlavor(AcquireRecord* r) {
  using namespace acquirerecord;
  const SInt16 mode = r->s16(kImageMode);
  const SInt16 depth = r->s16(kDepth);
  // Stays -1 for unlisted mode and depth pairs and for bands already in the wanted sense; both
  // return without touching the pixels.
  SInt16 format = -1;
  if (mode == 0 && depth == 1) {
    if (gCAPIPixelFlavorBW != 2) format = kIBFormatRGB;
  } else if (((mode == 1 || mode == 10) && (depth == 8 || depth == 16)) ||
             ((mode == 3 || mode == 11) && (depth == 8 || depth == 16)) || (mode == 4 && depth == 8)) {
    if (gCAPIPixelFlavor != 1) format = mode == 4 ? kIBFormatCMYK : (mode == 3 || mode == 11) ? kIBFormatcrgb : kIBFormatRGB;
  }
  void* data = AcquireRecordBandData(r);
  if (format < 0 || !data) return;
  IMAGEBUF band{};
  // Bits per whole pixel: 8 bits in 3 planes give 24.
  band.depth = SInt16(depth * r->s16(kPlanes));
  band.format = format;
  band.rowBytes = r->s32(kRowBytes);
  // The rectangle holds top, left, bottom, right. For 100, 0, 164, 40000 the height is 64 and the
  // width 40000.
  band.height = r->s32(kRect32 + 8) - r->s32(kRect32);
  band.width = r->s32(kRect32 + 12) - r->s32(kRect32 + 4);
  band.planes[0] = static_cast<Ptr>(data);
  const LONGRECT all{0, 0, band.width, band.height};
  IPNotBWImage(&band, &all);
}

namespace {

// The next band, in the sense the client's pixel flavour asks for.
SInt16 capiAcquireContinue(AcquireRecord* r) {
  const SInt16 result = acquireDoContinue(r);
  // A successful step may bring no data, so both are checked before inverting.
  if (result == 0 && AcquireRecordBandData(r)) capiHandlePixelFlavor(r);
  return gResult = result;
}

SInt16 capiAcquireFinalize() { return gResult = 0; }

}  // namespace

// The record is unused, which lets capiIdentify pass null. Device commands are looked up before
// settings, so a code known to both goes to the device handler.
SInt16 capiAcquireDoCAPI(AcquireRecord*, CAPIParamBlock* block) {
  if (!block) return kCAPINoBlock;
  const SInt16 code = block->s16(capiblock::kCommand);
  CAPICommandProc handler = CAPIDeviceCommand(code);
  if (!handler) handler = CAPISettingCommand(code);
  return gResult = handler ? handler(block) : SInt16(kCAPIBadCommand);
}

// Returns 1 when the selector is handled and 0 otherwise, leaving *result unwritten. What data
// points to depends on the selector: a version word, a parameter block, an event or a procedure.
SInt16 CAPIAcquireEntry(SInt16 selector, AcquireRecord* r, long* data, SInt16* result) {
  switch (selector) {
    case kCAPIVersion:
      if (data) *reinterpret_cast<UInt32*>(data) = kCommandAPIVersionCode;
      *result = gResult = data ? SInt16(0) : SInt16(kCAPINoBlock);
      return 1;
    case kCAPIPrepare: {
      *result = acquireDoPrepare(r);
      if (*result == 0) {
        const SInt16 identity = capiIdentify(data);
        if (identity != -1) *result = identity;
      }
      return 1;
    }
    case kCAPIFinalize:
      *result = capiAcquireFinalize();
      capiNotice(kEndNotice);
      AcquireCloseOwnResources();
      return 1;
    case kCAPIOpenRun:
      capiNotice(kStartNotice);
      *result = capiAcquireInit(r);
      // The start notice went out before the attempt, so a failed one is answered with the end
      // notice.
      if (*result != 0) capiNotice(kEndNotice);
      return 1;
    case kCAPICloseRun:
      *result = capiAcquireTerm();
      capiNotice(kEndNotice);
      return 1;
    case kCAPICommand: *result = capiAcquireDoCAPI(r, reinterpret_cast<CAPIParamBlock*>(data)); return 1;
    case kCAPIStart:
      AIMSetRunningMode(kRunCommandAPI);
      *result = capiAcquireStart(r);
      return 1;
    case kCAPIContinue: *result = capiAcquireContinue(r); return 1;
    case kCAPIFinish: *result = capiAcquireFinish(r); return 1;
    case kCAPIUIOpen:
      gCAPIUseDefaultProgBar = 1;
      // Takes back the bit that capiIdentify set, 3 becoming 1, and the next line lets error
      // dialogs appear again while the interface is open.
      gCAPIOperationFlag &= ~2;
      SetErrorMessageDlgFeature(GetErrorMessageDlgFeature() & ~2);
      *result = data ? capiAcquireUIOpen(r, *data) : SInt16(gResult = kCAPINoBlock);
      return 1;
    case kCAPIUIEvent: *result = capiAcquireUIEvent(r, reinterpret_cast<CAPIUIEvent*>(data)); return 1;
    case kCAPIUIClose: *result = capiAcquireUIClose(r, data); return 1;
    case kCAPIUIMessageProc:
      // Here data is the procedure itself, not a pointer to one; null removes the current
      // procedure.
      gCAPIUIEventMessageProc = reinterpret_cast<UIEventProc>(data);
      *result = gResult = 0;
      return 1;
    default: return 0;
  }
}

extern "C" void ScannerServiceCAPIEntry(short selector, AcquireRecord* record, long* data, short* result) {
  ScannerServiceEntry(selector, record, data, result);
}
