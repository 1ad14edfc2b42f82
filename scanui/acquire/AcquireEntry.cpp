// SPDX-License-Identifier: GPL-3.0-or-later
// The acquire entry: what every host call does before and after its
// selector, the selector switch and the rule that turns a failure into one
// reported to the user.
#include "AcquireState.h"

#include <devicecodes/ModelCodes.h>

#include <glimmerset/ScanManager.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ColorProfiles.h>
#include <servicore/EngineInterface.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/ScannerList.h>

#include <toolbox/CFBundle.h>
#include <toolbox/CoreFoundation.h>
#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

AIMParams gAIM;
SInt16 gResult = 0;
SInt16 gEXTShowAboutBox = 1;
AcquireStartScanProc gEXTStartScanCallbackProc = nullptr;
AcquireNextEventProc gEXTGetNextEventCallbackProc = nullptr;
SInt16 gPluginUIRetain = -1;
SInt16 gAIMPIResFile = -1;

namespace {

constexpr OSType kNoticeCode = FourCC("GLPi");
constexpr SInt16 kNoticeList = 200;

UInt32 gProcessEvent = 0;  // token of the host's event procedure
CFBundleRef gOwnBundleRef = nullptr;
CFBundleRefNum gRefNum = 0;
CFBundleRefNum gLocalizedRefNum = 0;

void OpenOwnResources() {
  if (gAIMPIResFile == -1) {
    gOwnBundleRef = CFBundleGetBundleWithIdentifier(CFSTR(kGlimmersetBundleID));
    if (gOwnBundleRef) CFBundleOpenBundleResourceFiles(gOwnBundleRef, &gRefNum, &gLocalizedRefNum);
    if (gRefNum < 0) gRefNum = 0;
    if (gLocalizedRefNum < 0) gLocalizedRefNum = 0;
  }
  gAIMPIResFile = CurResFile();
}

void CloseOwnResources() {
  if (gLocalizedRefNum) CFBundleCloseBundleResourceMap(gOwnBundleRef, gLocalizedRefNum);
  gLocalizedRefNum = 0;
  if (gRefNum) CFBundleCloseBundleResourceMap(gOwnBundleRef, gRefNum);
  gRefNum = 0;
  gAIMPIResFile = -1;
}

// The four colour profiles of the job whose scan the start step began.
SInt16 JobProfiles(long* data) {
  UISB* job = AIMJob();
  if (!data || !job) return kAcqBadSelector;
  FSSpec specs[4]{};
  if (CMSM_GetProfilesSet(gAIM.uipb.u32(uipb::kGroupManager), PSRef(job->u32(uisb::kProfileSetRef)), &specs[0],
                          &specs[1], &specs[2], &specs[3]) != 1)
    return kAcqBadSelector;
  auto* out = reinterpret_cast<UInt8*>(data);
  for (int i = 0; i < 4; ++i) TBStoreFSSpec(specs[i], out + 70 * i);
  return 0;
}

SInt16 OfferElsewhere(short selector, AcquireRecord* record, long* data) {
  const AcquireHooks& hooks = GetAcquireHooks();
  SInt16 answer = kAcqBadSelector;
  if (hooks.commandEntry && hooks.commandEntry(selector, record, data, &answer) == 1) return answer;
  answer = kAcqBadSelector;
  if (hooks.batchEntry && hooks.batchEntry(selector, record, data, &answer) == 1) return answer;
  return kAcqBadSelector;
}

}  // namespace

void AcquireCloseOwnResources() { CloseOwnResources(); }

SInt16 AcquireFailureTextCode(SInt16 result) { return result == kSMNoModuleTable ? SInt16(kSSEQNoTableErr) : result; }

// Reported failures come back positive, so the host knows the user saw them.
short ErrorReport(short* result) {
  if (*result == 0) return 0;
  if (*result == kAcqUserLeft) return *result = -kAcqUserLeft;
  // A stop or a cancel is the person's choice, not a failure to tell them
  // about.
  if (*result == kSSEQUserStopErr || *result == kAcqJobCancelled) return *result;
  const SInt16 said = *result == memFullErr ? OSErr(kAcqOutOfMemoryReported) : AcquireFailureTextCode(*result);
  ErrorMessage(FourCC("AIM1"), 0, 1, said, 0);
  return *result = SInt16(-*result);
}

void MAINENTRY(short selector, AcquireRecord* record, long* data, short* result) {
  if (record) gProcessEvent = record->u32(acquirerecord::kEventProc);
  OpenOwnResources();
  BaseModule_Init(nullptr, &gAIM.uipb, gAIMPIResFile, 0, nullptr);

  switch (selector) {
    case kSelAbout:
      if (GetAcquireHooks().doAbout) GetAcquireHooks().doAbout();
      *result = gResult = 0;
      break;
    case kSelStart:
      SendGLWithHostPSNToApp(kStartNotice, kNoticeCode, kNoticeList);
      *result = acquireDoStart(record);
      if (*result != 0) SendGLWithHostPSNToApp(kEndNotice, kNoticeCode, kNoticeList);
      break;
    case kSelContinue: *result = acquireDoContinue(record); break;
    case kSelFinish:
      *result = acquireDoFinish(record);
      // A failure is said in the framework's words: as after a failed
      // start, its resources stay open for the host to say it.
      if (*result == 0) CloseOwnResources();
      SendGLWithHostPSNToApp(kEndNotice, kNoticeCode, kNoticeList);
      break;
    case kSelPrepare: *result = acquireDoPrepare(record); break;
    case kSelShowAboutBox:
      if (data) gEXTShowAboutBox = *reinterpret_cast<SInt16*>(data) != 0 ? 1 : 0;
      *result = 0;
      break;
    case kSelStartScanProc:
      if (data) gEXTStartScanCallbackProc = reinterpret_cast<AcquireStartScanProc>(data);
      *result = 0;
      break;
    case kSelNextEventProc:
      if (data) gEXTGetNextEventCallbackProc = reinterpret_cast<AcquireNextEventProc>(data);
      *result = 0;
      break;
    case kSelJobProfiles: *result = JobProfiles(data); break;
    case kSelRetainPlugInUI:
      *result = data ? doEXTAcquireRetainPlugInUI(&gAIM.uipb, reinterpret_cast<const EXTParamBlock*>(data))
                     : OSErr(kAcqBadSelector);
      break;
    default: *result = OfferElsewhere(selector, record, data); return;
  }

  // Only the acquire selectors' failures are reported; command-API and
  // batch answers keep their own sign.
  const bool acquireSelector = selector >= kSelAbout && selector <= kSelPrepare;
  if (acquireSelector && *result < 0 && *result != kAcqCalibrationStarted && *result != kSEErrNoDocument) {
    // A failed start has already let the scanner go; its model stays in the
    // parameter block.
    SInt16 model = GetCurrentModelCode();
    if (model <= 0) model = gAIM.uipb.s16(uipb::kModelCode);
    if (IsDualFrameModel(model)) *result = ErrorReport(result);
  }
}

extern "C" void ScannerServiceEntry(short selector, AcquireRecord* record, long* data, short* result) {
  MAINENTRY(selector, record, data, result);
}

void* AcquireRecordBandData(const AcquireRecord* record) {
  return TBPointerFromToken(record->u32(acquirerecord::kData));
}
