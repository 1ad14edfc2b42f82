// Set-up, placement, show and tear-down of the four main windows.
#include <glimmerset/WindowManager.h>

#include "AcquireState.h"
#include "BodyCalls.h"
#include "WindowMenus.h"
#include "WindowRecords.h"

#include <glimmerset/CalibrationAlert.h>
#include <glimmerset/DropperUtils.h>
#include <glimmerset/FormatList.h>
#include <glimmerset/InterfaceManager.h>
#include <glimmerset/Managers.h>
#include <glimmerset/NegScanSettings.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/MultiEdit.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewFrames.h>
#include <glimmerset/PreviewHooks.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/SettingsWindow.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/BaseGlobals.h>
#include <servicore/EngineCalls.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FrameEngine.h>
#include <servicore/JobDatabase.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>
#include <servicore/UIPB.h>
#include <servicore/WindowLayers.h>

#include <utilkit/DisplayUtils.h>

#include <toolbox/Display.h>
#include <toolbox/Gestalt.h>
#include <toolbox/Memory.h>
#include <toolbox/Menus.h>
#include <toolbox/Processes.h>
#include <toolbox/Resources.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <cstdlib>

UInt32 gWMUIResSettings[2] = {1500000, 0};
Rect gDragArea{};

namespace {

constexpr UInt32 kUIStringSplash = 66;
constexpr UInt32 kUIStringPreviewSplash = 67;
constexpr ResType kWmStType = FourCC("WmSt");
constexpr SInt16 kTestScanDelay = 150;
constexpr SInt16 kNegHomeMargin = 8;  // pixels between the preview's image edges and the window
constexpr SInt16 kLayoutGap = 2;      // pixels between the first layout's windows and the screen's edges

namespace place = wmplace;

UIPB* WMPB() { return CIMGetUIPB(); }
UInt16 PlaceFlags() { return WMPB()->u16(place::kFlags); }
void SetPlaceFlag(UInt16 flag) { WMPB()->set16(place::kFlags, UInt16(PlaceFlags() | flag)); }

GrafPtr gSavePort = nullptr;
Handle gSavedMenuList = nullptr;  // the host's menu bar while the windows are up
void* gTWAINDataHndl = nullptr;

long WindowActivated(WindowRef window, Boolean active) {
  if (active) {
    SetPortWindowPort(window);
    gHaveFocus = 1;
  }
  if (gSettingWindow && window && window == gSettingWindow->window)
    BodyCall(&WindowBodies::SettingWinActivateHandler, window, active);
  if (gScanJobWindow && window && window == gScanJobWindow->window)
    BodyCall(&WindowBodies::ScanJobWinActivateHandler, window, active);
  if (gPreviewWindow && window && window == gPreviewWindow->window)
    BodyCall(&WindowBodies::PreviewWinActivateHandler, window, active);
  return 0;
}

Rect ContentOf(WindowRef w) {
  Rect r{};
  GetWindowBounds(w, kWindowContentRgn, &r);
  return r;
}
Rect StructureOf(WindowRef w) {
  Rect r{};
  GetWindowBounds(w, kWindowStructureRgn, &r);
  return r;
}
SInt16 Width(const Rect& r) { return SInt16(r.right - r.left); }
SInt16 Height(const Rect& r) { return SInt16(r.bottom - r.top); }

// The content's top-left goes to (h, v).
void MoveTo(WindowRef w, SInt16 h, SInt16 v) { MoveWindow(w, h, v, false); }

// What a window takes of the screen beyond its content: its structure's
// frame, on the desktop the window manager's frame around that, and the
// rows of a menu bar the window carries above its content.
struct Room {
  SInt16 top, left, bottom, right;
  Room(WindowRef w, SInt16 barRows) {
    const Rect s = StructureOf(w), c = ContentOf(w);
    const TBDesktopFrame desk = TBGetDesktopFrame(w);
    top = SInt16(c.top - s.top + desk.top + barRows);
    left = SInt16(c.left - s.left + desk.left);
    bottom = SInt16(s.bottom - c.bottom + desk.bottom);
    right = SInt16(s.right - c.right + desk.right);
  }
  // The whole window, its content being `c`.
  Rect Around(const Rect& c) const {
    return Rect{SInt16(c.top - top), SInt16(c.left - left), SInt16(c.bottom + bottom), SInt16(c.right + right)};
  }
};

// The whole window's top-left goes to (h, v).
void MoveWholeTo(WindowRef w, const Room& room, SInt16 h, SInt16 v) {
  MoveWindow(w, SInt16(h + room.left), SInt16(v + room.top), false);
}

// The first layout, frames and title bars counted so that no window covers
// another: the settings window at the top left, the information window at
// the top right and the preview sized to the room between them. The
// scan-job window, wider than the information window, goes under it where
// the screen is wide enough for that column beside a preview of its
// smallest width or more; else into the bottom right corner, the preview
// ending above it. Headless the menu bar is the screen's top strip; on the
// desktop the preview carries it above its content.
void DefaultLayout() {
  Rect m{};
  WMUTGetMonitorSize(4, &m);
  Rect bar{};
  TBGetMenuBarRect(&bar);
  const bool desktop = TBGetDisplay() == kTBDisplayDesktop;
  const SInt16 top = SInt16(desktop ? m.top : m.top + Height(bar));
  WindowRef settings = gSettingWindow->window, info = gInfoWindow->window, jobs = gScanJobWindow->window;
  WindowRef preview = gPreviewWindow->window;
  const Room sRoom(settings, 0), iRoom(info, 0), jRoom(jobs, 0);
  const Room pRoom(preview, desktop ? Height(bar) : 0);
  const Rect s = sRoom.Around(ContentOf(settings)), i = iRoom.Around(ContentOf(info));
  const Rect j = jRoom.Around(ContentOf(jobs));
  const SInt16 left = SInt16(m.left + kLayoutGap + Width(s) + kLayoutGap);
  const SInt16 column = std::max(Width(i), Width(j));
  const bool beside = m.right - kLayoutGap - column - kLayoutGap - left - pRoom.left - pRoom.right >= kMinPreviewWidth;
  const SInt16 jobsTop = SInt16(beside ? top + Height(i) + kLayoutGap : m.bottom - kLayoutGap - Height(j));
  const Rect p{top, left, SInt16(beside ? m.bottom - kLayoutGap : jobsTop - kLayoutGap),
               SInt16(m.right - kLayoutGap - (beside ? column : Width(i)) - kLayoutGap)};
  SizeWindow(preview, SInt16(Width(p) - pRoom.left - pRoom.right), SInt16(Height(p) - pRoom.top - pRoom.bottom), true);
  MoveWholeTo(preview, pRoom, p.left, p.top);
  MoveWholeTo(settings, sRoom, SInt16(m.left + kLayoutGap), top);
  BringToFront(settings);
  MoveWholeTo(info, iRoom, SInt16(m.right - kLayoutGap - Width(i)), top);
  MoveWholeTo(jobs, jRoom, SInt16(m.right - kLayoutGap - Width(j)), jobsTop);
}

void Place() {
  UIPB* pb = WMPB();
  if (PlaceFlags() & place::kPreviewValid) {
    const SInt16 l = pb->s16(place::kPreview), t = pb->s16(place::kPreview + 2);
    const SInt16 r = pb->s16(place::kPreview + 4), b = pb->s16(place::kPreview + 6);
    MoveTo(gPreviewWindow->window, l, t);
    SizeWindow(gPreviewWindow->window, SInt16(r - l), SInt16(b - t), true);
  } else {
    DefaultLayout();
  }
  Rect m{};
  WMUTGetMonitorSize(4, &m);
  if (pb->s16(uipb::kFilmEditor) == 0) {
    pb->setS16(uipb::kFilmEditor + 2, SInt16(Width(m) / 2 - 150));
    pb->setS16(uipb::kFilmEditor + 4, SInt16(Height(m) / 2 + 200));
    pb->setS16(uipb::kFilmEditor, 1);
  }
  // The negative scan settings first open in the bottom-right corner of the
  // screen, above the preview's lower bar: over the preview's image (the
  // film holder's strips lie at the top of the bed) and its vertical scroll
  // bar, and out beyond the preview, so that the part beyond stays in sight
  // when a click brings the preview to the front.
  const Rect preview = ContentOf(gPreviewWindow->window);
  Rect image{};
  if (WMPWGetRect(&image, kPWPartImage, &preview)) {
    Rect monitor{};
    WMUTGetMonitorSize(4, &monitor);
    const Rect home{SInt16(image.top + kNegHomeMargin), SInt16(image.left + kNegHomeMargin),
                    SInt16(image.bottom - kNegHomeMargin), SInt16(monitor.right - 2)};
    SetNegScanSettingsHome(&home);
  }
  SelectReferencedWindow(gSettingWindow->window);
  if (PlaceFlags() & place::kScanJobValid) {
    const Rect r{pb->s16(place::kScanJob + 2), pb->s16(place::kScanJob), pb->s16(place::kScanJobFar + 2),
                 pb->s16(place::kScanJobFar)};
    if (Width(r) > 0 && Height(r) > 0) SetWindowBounds(gScanJobWindow->window, kWindowContentRgn, &r);
  }
}

void ReadWmSt() {
  gWMUIResSettings[0] = 1500000;
  gWMUIResSettings[1] = 0;
  Handle r = GetResource(kWmStType, 128);
  if (!r) return;
  if (*r && GetHandleSize(r) >= 8) {
    HLock(r);
    gWMUIResSettings[0] = be::Get32(reinterpret_cast<const UInt8*>(*r));
    gWMUIResSettings[1] = be::Get32(reinterpret_cast<const UInt8*>(*r) + 4);
    HUnlock(r);
  }
  ReleaseResource(r);
}

void FreeRecords() {
  std::free(gPreviewWindow);
  std::free(gSettingWindow);
  std::free(gScanJobWindow);
  std::free(gInfoWindow);
  gPreviewWindow = nullptr;
  gSettingWindow = nullptr;
  gScanJobWindow = nullptr;
  gInfoWindow = nullptr;
}

void DisposeWindows() {
  if (gInfoWindow && gInfoWindow->window) BodyCall(&WindowBodies::TermInfoWindow);
  if (gSettingWindow && gSettingWindow->window) BodyCall(&WindowBodies::TermSettingWindow);
  if (gScanJobWindow && gScanJobWindow->window) BodyCall(&WindowBodies::TermScanJobWindow);
  WindowRef* windows[4] = {gSettingWindow ? &gSettingWindow->window : nullptr,
                           gPreviewWindow ? &gPreviewWindow->window : nullptr,
                           gScanJobWindow ? &gScanJobWindow->window : nullptr,
                           gInfoWindow ? &gInfoWindow->window : nullptr};
  for (WindowRef* w : windows)
    if (w && *w) {
      DisposeT2WindowReference(*w);
      *w = nullptr;
    }
}

// The host's menu bar as it was at set-up (the bar is redrawn, sizes and
// all, as the screen is composed); false when none was saved.
bool PutBackMenuBar() {
  if (!gSavedMenuList) return false;
  SetMenuBar(gSavedMenuList);
  DisposeHandle(gSavedMenuList);
  gSavedMenuList = nullptr;
  return true;
}

// Undoes a set-up that failed after the records were made.
SInt16 FailSetup(SInt16 result) {
  PutBackMenuBar();
  DisposeAllGlobals();
  if (gSavePort) SetPort(gSavePort);
  gSavePort = nullptr;
  return result;
}

void ShowPlaced(WindowRef w, std::size_t at, UInt16 flag) {
  if (PlaceFlags() & flag) MoveTo(w, WMPB()->s16(at), WMPB()->s16(at + 2));
  ShowReferencedWindow(w);
  KDSPAdjustWindowOntoScreenArea(w);
}

// The preview engine's calls into the windows: the bus, the preview
// window's commands, whether the windows are active and the preview busy.
void InstallPreviewHooks() {
  PreviewHooks hooks = GetPreviewHooks();
  hooks.CIMEvent = CIMEvent;
  hooks.PWCall = PWCall;
  hooks.T3WM_AreMainWindowsActive = []() -> Boolean { return T3WM_AreMainWindowsActive() != 0; };
  hooks.WMPWIsBusy = []() -> SInt16 { return gPreviewWindow ? gPreviewWindow->busy : SInt16(0); };
  hooks.FilmTypeSelectPopup = []() { gFilmTypeSelectPopup = 1; };
  SetPreviewHooks(&hooks);
}

}  // namespace

SInt16 WM_Init() { return 0; }
void WM_Term() {}

WindowRef SetUpWindow(SInt16 windowID) {
  WindowRef window = nullptr;
  OSErr err = noErr;
  {
    BasePIResFileScope resources;
    err = GetNewWindowReference(&window, windowID, kFirstWindowOfClass, WindowActivated);
  }
  if (err != noErr || !window) {
    ErrorMessage(FourCC("T2UI"), 0, 1, 0, 1);
    return nullptr;
  }
  return window;
}

void DisposeT2WindowReference(WindowRef window) { DisposeWindowReference(window); }

SInt16 WM_SetupUI(SInt16, void* hostData, Handle formats, long) {
  if (GetAcquireHooks().aboutString) GetAcquireHooks().aboutString(kUIStringSplash, nullptr, 0);
  gDone = 0;
  gCurrentTime = TickCount();
  if (gTestScanMode) gTestScanMode = gCurrentTime + kTestScanDelay;
  SInt32 version = 0;
  if (Gestalt(FourCC("sysv"), &version) == noErr && (version & 0xFFFF) <= 0x100F) return kWMSystemTooOldErr;
  GetPort(&gSavePort);
  gSavedMenuList = GetMenuBar();
  gTWAINDataHndl = hostData;

  gPreviewWindow = static_cast<PreviewWindowRecord*>(std::calloc(1, sizeof(PreviewWindowRecord)));
  gSettingWindow = static_cast<SettingWindowRecord*>(std::calloc(1, sizeof(SettingWindowRecord)));
  gScanJobWindow = static_cast<ScanJobWindowRecord*>(std::calloc(1, sizeof(ScanJobWindowRecord)));
  gInfoWindow = static_cast<InfoWindowRecord*>(std::calloc(1, sizeof(InfoWindowRecord)));
  if (!gPreviewWindow || !gSettingWindow || !gScanJobWindow || !gInfoWindow) {
    ErrorMessage(FourCC("T2UI"), 0, 1, kWMNoMemoryErr, 1);
    FreeRecords();
    return FailSetup(kWMNoMemoryErr);
  }
  gSettingWindow->window = SetUpWindow(kWMWindowSettings);
  gPreviewWindow->window = SetUpWindow(kWMWindowPreview);
  gScanJobWindow->window = SetUpWindow(kWMWindowScanJob);
  gInfoWindow->window = SetUpWindow(kWMWindowInfo);
  // Every later step needs all four windows: a resource that yields none
  // ends the set-up here.
  if (!gSettingWindow->window || !gPreviewWindow->window || !gScanJobWindow->window || !gInfoWindow->window)
    return FailSetup(kWMNoWindowErr);
  if (UIGetUIRunningMode() == kRunBatch) gScanJobWindow->formatList = formats;
  GetWindowColor(&swbackcolor, kWMWindowPreview, 0);
  InitUIForScanner();
  InitT2Menu(1);
  if (GetCurrentModelCode() != 31 && T3_showCalibrationAlert(WMPB(), nullptr) == kWMCalibrationStartedErr)
    return FailSetup(kWMCalibrationStartedErr);
  PRVM_EnablePreviewUpdate();
  BodyCall(&WindowBodies::InitSettingWindow);
  // Placed once the settings window has its own width, before the preview
  // lays its parts out in its size.
  Place();
  // The display update renders the preview through the list's sequences.
  InitPreviewScenarioList();
  T3DU_InitDropperSequenceList();
  if (GetAcquireHooks().aboutString) GetAcquireHooks().aboutString(kUIStringPreviewSplash, nullptr, 0);
  BodyCall(&WindowBodies::InitPreviewWindow);
  BodyCall(&WindowBodies::InitInfoWindow);
  BodyCall(&WindowBodies::InitScanJobWindow);
  BringToFront(gScanJobWindow->window);
  ReadWmSt();
  // With negative film, the negative scan-settings window shows the
  // current job's settings; with another material it stays hidden.
  Handle job = nullptr;
  SJDBGetUISB(SJDBGetCur(), nullptr, &job);
  SWInstallNegScanSettingsDialogs();
  NegScanSettingsFollowMaterial(job, WMPB());
  InstallPreviewHooks();
  return 0;
}

SInt16 WM_ShowUI() {
  UIPB* pb = WMPB();
  ShowPlaced(gSettingWindow->window, place::kSettings, place::kSettingsValid);
  if (pb->s16(place::kScanJobShown) == 1 || SJDBGetTotal() > 1) {
    ShowPlaced(gScanJobWindow->window, place::kScanJob, place::kScanJobValid);
    pb->setS16(place::kScanJobShown, 1);
  }
  if (pb->s16(place::kInfoShown) == 1) ShowPlaced(gInfoWindow->window, place::kInfo, place::kInfoValid);
  ShowReferencedWindow(gPreviewWindow->window);
  KDSPAdjustWindowOntoScreenArea(gPreviewWindow->window);
  if (IsFrontProcess()) ActivateFloatersAndFirstDocumentWindow();
  GetRegionBounds(GetGrayRgn(), &gDragArea);
  return 0;
}

void WM_UnSetupUI() {
  PRVM_DisablePreviewUpdate();
  SetPreviewHooks(nullptr);  // headless again
  SetNegScanSettingsDialogs(nullptr);
  SetNegScanSettingsHome(nullptr);
  WM_RemoveEventHandlers();
  RememberWindowPosition();
  TermUIForScanner();
  DisposeAllGlobals();
  if (WindowRef host = FindHostStandardWindow()) HiliteWindow(host, true);
  if (gSavePort) SetPort(gSavePort);
  gSavePort = nullptr;
  if (!PutBackMenuBar()) SysBeep(10);
}

void RememberWindowPosition() {
  if (!gPreviewWindow || !gPreviewWindow->window) return;
  UIPB* pb = WMPB();
  const Rect p = ContentOf(gPreviewWindow->window);
  SetPlaceFlag(place::kPreviewValid);
  pb->setS16(place::kPreview, p.left);
  pb->setS16(place::kPreview + 2, p.top);
  pb->setS16(place::kPreview + 4, p.right);
  pb->setS16(place::kPreview + 6, p.bottom);
  const struct {
    WindowRef window;
    std::size_t at;
    UInt16 flag;
  } others[] = {{gSettingWindow ? gSettingWindow->window : nullptr, place::kSettings, place::kSettingsValid},
                {gScanJobWindow ? gScanJobWindow->window : nullptr, place::kScanJob, place::kScanJobValid},
                {gInfoWindow ? gInfoWindow->window : nullptr, place::kInfo, place::kInfoValid}};
  for (const auto& o : others) {
    if (!o.window || !IsWindowVisible(o.window)) continue;
    const Rect c = ContentOf(o.window);
    SetPlaceFlag(o.flag);
    pb->setS16(o.at, c.left);
    pb->setS16(o.at + 2, c.top);
    if (o.flag == place::kScanJobValid) {
      pb->setS16(place::kScanJobFar, c.right);
      pb->setS16(place::kScanJobFar + 2, c.bottom);
    }
  }
}

void DisposeAllGlobals() {
  if (gFilmTypeSelectTimerRef) RemoveEventLoopTimer(gFilmTypeSelectTimerRef);
  gFilmTypeSelectTimerRef = nullptr;
  gFilmTypeSelectPopup = 0;
  if (gMECB.backupSettings) DisposeHandle(gMECB.backupSettings);
  gMECB = MultiEditControlBlock{};
  if (gInfoWindow && gInfoWindow->region) DisposeRgn(gInfoWindow->region);
  TermT3Menu();
  TermPreviewWindow();
  TermPreviewScenarioList();
  T3DU_TermDropperSequenceList();
  delete gNegScanSettingWindow;
  DisposeWindows();
  FreeRecords();
}

void WMInitUIForScanner() {
  // Every step asks the engine; without an open scanner there is none to
  // ask (and its waits would only run out).
  if (!IsScanner()) return;
  UIPB* pb = WMPB();
  T3_InitUIFEForScanner(pb);
  UInt32 options = pb->u32(uipb::kPrefFlags) & ~0x2u;
  SInt16 status = 0;
  if (SECapAvail(kSECmdScanButton, 0, 0, &status) == 1 && status == kSEStatusOK) {
    options |= 0xC;
    SEMSetGoButton(10, 1);
  }
  if (SECapAvail(kSECmdAutoLamp, 0, 0, &status) == 1 && status == kSEStatusOK) {
    UInt16 lamp[2] = {UInt16(pb->s16(uipb::kLampSetting)), UInt16(pb->s16(uipb::kLampTime))};
    SESet(kSECmdAutoLamp, std::uintptr_t(lamp), 0, &status);
  }
  ApplyLampControl();
  UInt32 quality = 0;
  SEGet(kSECmdScanQuality, 9, std::uintptr_t(&quality), &status);
  pb->set32(uipb::kScanQuality, (status == kSEStatusOK && (quality & 0x10)) ? 1 : 0);
  UInt32 dust = 0;
  options &= ~0x30000u;
  if (SECapAvail(kSECmdDustRemoval, 0, std::uintptr_t(&dust), &status) == 1 && status == kSEStatusOK) {
    if (dust & 0x1) options |= 0x10000;
    if (dust & 0x4) options |= 0x20000;
  }
  pb->set32(uipb::kPrefFlags, options);
}

Boolean IsFrontProcess() {
  ProcessSerialNumber front{}, current{};
  Boolean same = false;
  if (GetFrontProcess(&front) != noErr || GetCurrentProcess(&current) != noErr) return false;
  return SameProcess(&front, &current, &same) == noErr && same;
}

WindowRef FindHostStandardWindow() {
  for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
    if (!IsWindowVisible(w)) continue;
    const SInt16 kind = GetWindowKind(w);
    if (kind == kKVsaFloatingWindowKind) continue;
    if (kind <= 4 || kind == 8 || kind == 12) {
      if (IsKVSAWindow(w)) continue;
      return w;
    }
  }
  return nullptr;
}
