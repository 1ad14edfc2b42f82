// SPDX-License-Identifier: GPL-3.0-or-later
// The central interface manager: the preview scenario and the order of the
// interface's set-up and tear-down.
#include <glimmerset/InterfaceManager.h>

#include "AcquireState.h"
#include "BodyCalls.h"
#include "WindowRecords.h"

#include <glimmerset/FormatList.h>
#include <glimmerset/Managers.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewRuns.h>
#include <glimmerset/SettingsContexts.h>
#include <glimmerset/SettingsMenus.h>
#include <glimmerset/ScanJobWindow.h>
#include <glimmerset/SettingsWindow.h>
#include <glimmerset/ToolDialog.h>
#include <glimmerset/WindowManager.h>

#include <servicore/BufferManager.h>
#include <servicore/DensityTables.h>
#include <servicore/EngineCalls.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobProfiles.h>
#include <servicore/NewJobs.h>
#include <servicore/PreviewImage.h>
#include <servicore/ScanSequence.h>
#include <servicore/ScannerList.h>
#include <servicore/SequenceSelection.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/Memory.h>
#include <toolbox/Windows.h>

#include <utilkit/DisplayUtils.h>

namespace {

// Brings the acquire interface up and down around one shared preview scenario, a handle that owns
// the module sequence and refers to the preview buffers. Start-up allocates the scenario and
// buffers, broadcasts them to the windows, restores the overview and picks a current job; then the
// window bodies are installed, set up and shown. Tear-down stores the context while the windows
// still exist, removes them, and releases the scenario before the window manager ends. A second
// flag records whether the windows were set up, so that a failed start undoes only the steps it
// reached.
ScenarioHandle ghPreviewScenario = nullptr;
constexpr long kBufferUnit = 1536000;

// Copes with a half-built scenario: the buffers are freed only if their reference was recorded,
// and the sequence only if it was loaded. Clearing the handle makes a repeated call do nothing,
// and the base module is then told of the null handle.
void DisposeScenario() {
  if (!ghPreviewScenario) return;
  ScenarioInfo* s = *ghPreviewScenario;
  auto table = static_cast<ModuleTableHdl>(s->sequence);
  if (s->bufferRef) PRVMFreePreviewBuffers();
  if (table) SSEQ::disposeSequence(table);
  DisposeHandle(reinterpret_cast<Handle>(ghPreviewScenario));
  ghPreviewScenario = nullptr;
  BaseModule_UpdateGlobals(&ghPreviewScenario, nullptr, 0, 0, nullptr);
}

}  // namespace

UIPB* CIMGetUIPB() { return &gAIM.uipb; }

void CIMGetScratchFolder(FSSpec* out) {
  if (out) *out = CIMGetUIPB()->fsspec(uipb::kScratchFolder);
}

// Eighty per cent of the monitor's pixel count: 1920 by 1080 gives 2073600 * 8 / 10 = 1658880.
long CIMPreviewBudget(const Rect& m) {
  return long(m.right - m.left) * long(m.bottom - m.top) * 8 / 10;
}

// Returns 0 once the scenario, buffers, preview and current job are ready. The window manager
// starts only after the buffers exist, because the first broadcast already carries their reference
// and handle.
SInt16 CIMInitUI(UIPB* uipb) {
  ghPreviewScenario = reinterpret_cast<ScenarioHandle>(NewHandleClear(sizeof(ScenarioInfo)));
  if (!ghPreviewScenario) return kCIMNoPreviewScenarioErr;
  BaseModule_Init(&ghPreviewScenario, nullptr, 0, 0, nullptr);
  SInt16 depth = 8;
  Policy_AllocPreviewMemory(nullptr, reinterpret_cast<char*>(uipb), &depth);
  // The depth starts at 8 and may be changed by the policy call; only a value above 8 selects the
  // other preview sequence.
  ModuleTableHdl table = SSEQ::getSequence(SInt16(SQID_GetPreviewWindID(-1, 3, depth > 8 ? 1 : 0, 0, 0)));
  if (!table) {
    DisposeScenario();
    return kCIMNoPreviewScenarioErr;
  }
  (*ghPreviewScenario)->sequence = table;
  Rect monitor{};
  UTGetMonitorSize(2, &monitor);
  // The preview's own buffers (the image as scanned and its display) hold
  // as many pixels as the budget has bytes; this scenario shares them.
  const BufferListRef buffers =
      PRVMAllocatePreviewBuffers(CIMPreviewBudget(monitor)) == 1 ? PRVMGetPreviewBuffers() : nullptr;
  // The buffer reference is still zero here, so disposing of the scenario releases the sequence
  // and the handle but no preview buffers.
  if (!buffers) {
    DisposeScenario();
    ErrorMessage(FourCC("CIM0"), 0, 1, kCIMNoPreviewScenarioErr, 1);
    return kCIMNoPreviewScenarioErr;
  }
  BaseModule_UpdateGlobals(&ghPreviewScenario, nullptr, 0, 0, nullptr);
  ScenarioInfo* s = *ghPreviewScenario;
  s->bufferRef = std::uintptr_t(buffers);
  s->bufferType = kPreviewImageBuffer;
  s->bufferData = reinterpret_cast<Handle>(BUFMGetBufferHandle(buffers, s->bufferType));
  WM_Init();
  CIMBroadcastToAll(CIM_SetPreviewBuffer, 0, long(s->bufferRef), long(s->bufferData));
  CIMBroadcastToAll(CIM_SetUIPB, 0, long(CIMGetUIPB()), 0);
  const SInt16 model = GetCurrentModelCode();
  const SInt16 material = uipb->s16(uipb::kMaterial);
  // This call takes the material counted from one, whereas the density call below takes it as
  // stored: material 0 goes out as 1 here and as 0 there.
  PFLM_SetScannerFSSpec(model, SInt16(material + 1), 1, 0, nullptr);
  DCTMSetCurrentScannerSpec(model, material, 1);
  CIMBroadcastToAll(CIM_ScannerProfilesChanged, 0, 0, 0);
  if (GetAcquireHooks().aboutString) GetAcquireHooks().aboutString(65, nullptr, 0);
  // The preview manager's image record is the one every window reads: the
  // overview fills it, the display update maps its pieces through it.
  PRVMInitPreviewManager();
  // The stored overview comes back into the preview (a blank page when
  // there is none).
  PRVMSetupOriginalBuffer(model, 0);
  PRVMSetupDisplayBuffer(model);
  if (IsScanner()) T3_InitUIFEForScanner(uipb);
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  // Without a preview image the windows get -1 in place of a job number.
  CIMBroadcastToAll(CIM_LoadTagWindows, 0, image ? long(image->job) : -1, 0);
  CIMBroadcastToAll(CIM_PreviewImageChanged, 0, long(image), 0);
  // At least one job has to exist before the stored position is clamped, since the upper limit is
  // the total less one.
  if (SJDBGetTotal() == 0) {
    const SInt16 made = CIMCreateOneJob();
    if (made <= 0) return made;
  }
  // The remembered position may exceed the present job list: with 3 jobs and a stored 7 it becomes
  // 2. A negative one becomes 0. The corrected value is written back before the job is looked up
  // by it.
  const SInt16 position = std::min<SInt16>(uipb->s16(uipb::kCurrentJob), SInt16(SJDBGetTotal() - 1));
  uipb->setS16(uipb::kCurrentJob, position < 0 ? 0 : position);
  SJDBSetCur(SJDBNext(SJDBFirst(), uipb->s16(uipb::kCurrentJob)));
  return 0;
}

// The bodies and built-in screens are registered before the window manager sets up its windows,
// and the format list is stored first because the last call reads it back.
SInt16 CIMSetUpUI(SInt16 mode, void* data, const UInt8* show) {
  WMSetFormatList(show);
  InstallSettingWindowBodies();
  InstallContextBodies();
  InstallSettingsMenuBodies();
  InstallScanJobWindowBodies();
  AICRegisterBuiltinScreens();
  return WM_SetupUI(mode, data, WMGetFormatList(), 0);
}

SInt16 CIMShowUI() { return WM_ShowUI(); }
SInt16 CIMSetupEventHandler() { return WM_SetupEventHandler(); }
SInt16 CIMProcessEvent(EventRecord* event) { return WM_ProcessEvent(event); }

// Preview runs end first, and the context is stored before the windows go, since it includes their
// positions. The format list outlives the windows that were set up from it.
void CIMUnSetUpUI(UIPB* uipb) {
  WM_EndPreviewRuns();
  PFLM_ResetPFRef2AllJobs();
  // The settings context is stored: jobs, preferences, window positions and
  // the overview the next run shows again.
  BodyCall(&WindowBodies::CXMUpdateContext, SInt16(0), GetCurrentModelCode(), uipb, SInt16(-1));
  WM_UnSetupUI();
  WMDisposeFormatList();
}

void CIMTermUI(UIPB*) {
  PRVMTermPreviewManager();
  DisposeScenario();
  WM_Term();
}

// Without a scenario the answer is 0 and both outputs keep their old contents; either output
// pointer may be null.
long CIMGetPreviewBufRef(BufferType* type, Handle* handle) {
  if (!ghPreviewScenario) return 0;
  const ScenarioInfo* s = *ghPreviewScenario;
  if (type) *type = s->bufferType;
  if (handle) *handle = s->bufferData;
  return long(s->bufferRef);
}

// Callback for the job walk, which passes the address of a 32-bit mask as a long. Each job ORs in
// its class, so the order of jobs does not matter; a job without settings or with an unlisted
// image type adds nothing.
SInt16 CheckScanJobType(UInt32 job, long maskAddress) {
  Handle h = nullptr;
  if (SJDBGetUISB(job, nullptr, &h) != 1 || !h || !*h) return 0;
  const auto* settings = reinterpret_cast<const UISB*>(*h);
  const SInt16 depth = settings->s16(uisb::kBitsPerChannel);
  SInt32 add = 0;
  switch (settings->s16(uisb::kImageType)) {
    case 0:
    case 1: add = kCIMClassBilevel; break;
    // Any depth other than 8 counts as deep, so a 16-bit grey job sets the deep grey class. Types
    // 4 and 7 below count as 8-bit RGB whatever their depth.
    case 2: add = depth == 8 ? kCIMClassGrey8 : kCIMClassGreyDeep; break;
    case 3: add = depth == 8 ? kCIMClassRGB8 : kCIMClassRGBDeep; break;
    case 4:
    case 7: add = kCIMClassRGB8; break;
    case 5:
    case 6: add = kCIMClassCMYKLab; break;
    default: break;
  }
  *reinterpret_cast<SInt32*>(maskAddress) |= add;
  return 0;
}

SInt32 CIMCheckScanJobTypes() {
  SInt32 mask = 0;
  SJDBDoAll(CheckScanJobType, long(&mask), nullptr);
  return mask;
}

namespace {

bool gSetUp = false;

}  // namespace

SInt16 CIMShowFrameworkWindows(SInt16 mode, UIPB* uipb) {
  SInt16 r = CIMInitUI(uipb);
  if (r != 0) return r;
  r = CIMSetUpUI(mode, nullptr, nullptr);
  if (r == 0) {
    // Set before showing, so that a failure to show also removes the windows; if the set-up itself
    // fails, only the termination below runs.
    gSetUp = true;
    r = CIMShowUI();
  }
  if (r != 0) {
    if (gSetUp) CIMUnSetUpUI(uipb);
    gSetUp = false;
    CIMTermUI(uipb);
    return r;
  }
  CIMSetupEventHandler();
  return 0;
}

// Does nothing unless a start got through its set-up, so a second call has no effect.
void CIMHideFrameworkWindows() {
  if (!gSetUp) return;
  CIMUnSetUpUI(CIMGetUIPB());
  CIMTermUI(CIMGetUIPB());
  gSetUp = false;
}
