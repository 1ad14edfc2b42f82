// SPDX-License-Identifier: GPL-3.0-or-later
// Set-up, placement, show and tear-down of the four main windows.
#include <devicecodes/ModelCodes.h>

#include <glimmerset/WindowManager.h>

#include "AcquireState.h"
#include "BodyCalls.h"
#include "InfoWindowRecord.h"
#include "PreviewWindowRecord.h"
#include "ScanJobWindowRecord.h"
#include "SettingWindowRecord.h"
#include "WindowMenus.h"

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
#include <glimmerset/PreviewRuns.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/SettingsWindow.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/BaseGlobals.h>
#include <servicore/EngineCalls.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FrameEngine.h>
#include <servicore/JobDatabase.h>
#include <servicore/MThread.h>
#include <servicore/ProgBar.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>
#include <servicore/UIPB.h>
#include <servicore/WindowLayers.h>

#include <utilkit/DisplayUtils.h>

#include <toolbox/DeviceWaits.h>
#include <toolbox/Display.h>
#include <toolbox/Gestalt.h>
#include <toolbox/Memory.h>
#include <toolbox/Menus.h>
#include <toolbox/Processes.h>
#include <toolbox/Resources.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

UInt32 gWMUIResSettings[2] = {1500000, 0};
Rect gDragArea{};

namespace {

constexpr UInt32 kUIStringSplash = 66;
constexpr UInt32 kUIStringPreviewSplash = 67;
constexpr ResType kWmStType = FourCC("WmSt");
constexpr SInt16 kTestScanDelay = 150;
constexpr SInt16 kNegHomeMargin = 8;  // pixels between the preview's image edges and the negative scan settings
constexpr SInt16 kLayoutGap = 1;      // pixels between the first layout's windows and the screen's edges
// How long the end of the windows waits for the preview's runs once they
// were stopped. Every wait a run can be in ends with the stop but for a
// transfer under way, which ends by its own time-out (two minutes at the
// most); past that a run is not going to end.
constexpr UInt32 kEndRunsTicks = 3 * 60 * 60;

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

bool OnDesktop() { return TBGetDisplay() == kTBDisplayDesktop; }
SInt16 MenuBarRows() {
  Rect bar{};
  TBGetMenuBarRect(&bar);
  return Height(bar);
}
// What a window takes of the screen; the preview carries the menu bar on
// the desktop.
Room RoomOf(WindowRef w) { return Room(w, w == gPreviewWindow->window && OnDesktop() ? MenuBarRows() : 0); }
Rect WholeOf(WindowRef w) { return RoomOf(w).Around(ContentOf(w)); }

// The screen the windows share: headless below the menu bar, which on the
// desktop the preview carries; a gap from its other edges.
Rect ScreenRoom() {
  Rect m{};
  WMUTGetMonitorSize(4, &m);
  return Rect{SInt16(OnDesktop() ? m.top : m.top + MenuBarRows()), SInt16(m.left + kLayoutGap),
              SInt16(m.bottom - kLayoutGap), SInt16(m.right - kLayoutGap)};
}

Rect Moved(const Rect& r, SInt16 h, SInt16 v) { return Rect{v, h, SInt16(v + Height(r)), SInt16(h + Width(r))}; }

// The top-left of a place of `size` (h wide, v high) on the screen that
// overlaps none of `taken`, a gap away from them, the one whose middle
// lies nearest that of `near`; false when there is none.
bool FreePlace(const std::vector<Rect>& taken, Point size, const Rect& near, Point* at) {
  const Rect screen = ScreenRoom();
  std::vector<int> hs{screen.left, screen.right - size.h}, vs{screen.top, screen.bottom - size.v};
  for (const Rect& t : taken) {
    hs.insert(hs.end(), {t.right + kLayoutGap, t.left - kLayoutGap - size.h});
    vs.insert(vs.end(), {t.bottom + kLayoutGap, t.top - kLayoutGap - size.v});
  }
  const auto middle = [](int low, int high) { return low + high; };  // doubled
  long best = -1;
  for (int h : hs)
    for (int v : vs) {
      if (h < screen.left || v < screen.top || h + size.h > screen.right || v + size.v > screen.bottom) continue;
      const Rect r{SInt16(v), SInt16(h), SInt16(v + size.v), SInt16(h + size.h)};
      Rect common{};
      if (std::any_of(taken.begin(), taken.end(), [&](const Rect& t) { return SectRect(&r, &t, &common); }))
        continue;
      const long dh = middle(h, h + size.h) - middle(near.left, near.right);
      const long dv = middle(v, v + size.v) - middle(near.top, near.bottom);
      if (best >= 0 && dh * dh + dv * dv >= best) continue;
      best = dh * dh + dv * dv;
      *at = Point{SInt16(v), SInt16(h)};
    }
  return best >= 0;
}

// The negative scan settings' whole size (h wide, v high), measured on an
// unseen copy; 0 x 0 when none can be made.
Point NegScanSettingsSize() {
  Point size{};
  MeasureNegScanSettings([&](WindowRef w) {
    const Rect whole = Room(w, 0).Around(ContentOf(w));
    size = Point{Height(whole), Width(whole)};
  });
  return size;
}

// The settings window with the room it opens out into: from its top to
// the screen's bottom, where no other window is placed.
Rect SettingsColumn(const Rect& whole) { return Rect{whole.top, whole.left, ScreenRoom().bottom, whole.right}; }

// The whole height of a preview whose image holds the whole blank page of
// the current material at its smallest; 0 where the page is not known.
int PreviewHighForPage() {
  WindowRef preview = gPreviewWindow->window;
  const Point page = PRVMSmallestBlankPage();
  const Rect content = ContentOf(preview);
  Rect image{};
  if (page.v <= 0 || !WMPWGetRect(&image, kPWPartImage, &content)) return 0;
  const Room room = RoomOf(preview);
  return room.top + Height(content) - Height(image) + page.v + room.bottom;
}

// The scan-job window `whole` (its room `room`) below a preview at the
// screen's top: as high as it is, less where the preview above it would
// then not hold the whole blank page at its smallest, down to its own
// smallest height.
Rect UnderPreview(const Rect& whole, const Room& room, const Rect& screen) {
  const int previewHigh = PreviewHighForPage();
  if (previewHigh <= 0) return whole;
  const int smallest = room.top + kMinScanJobHeight + room.bottom;
  const int high = std::clamp<int>(Height(screen) - previewHigh - kLayoutGap, std::min<int>(smallest, Height(whole)),
                                   Height(whole));
  return Rect{whole.top, whole.left, SInt16(whole.top + high), whole.right};
}

// The first layout, frames and title bars counted so that no window covers
// another: the settings window at the top left, its column below it kept
// for it to open out, the information window at the top right and the
// preview sized to the room between them. The scan-job window, wider than
// the information window, goes under it where the screen is wide enough
// for that column beside a preview of its smallest width or more; else
// into the bottom right corner, made shorter where the preview ending above
// it would not hold the whole blank page (see UnderPreview), and the column
// under the information window wide enough for the negative scan settings
// (they open with film) where the preview keeps its smallest width beside
// it. Headless the menu bar is the screen's top strip; on the desktop the
// preview carries it above its content.
void DefaultLayout() {
  const Rect screen = ScreenRoom();
  WindowRef settings = gSettingWindow->window, info = gInfoWindow->window, jobs = gScanJobWindow->window;
  WindowRef preview = gPreviewWindow->window;
  const Room sRoom = RoomOf(settings), iRoom = RoomOf(info), jRoom = RoomOf(jobs), pRoom = RoomOf(preview);
  const Rect i = WholeOf(info), j = WholeOf(jobs);
  const Rect s = Moved(WholeOf(settings), screen.left, screen.top);
  const Point negative = NegScanSettingsSize();
  const SInt16 left = SInt16(s.right + kLayoutGap);
  // Whether a preview right of the settings window keeps its smallest
  // width beside a column of `width` on the right.
  const auto fitsBeside = [&](SInt16 width) {
    return screen.right - width - kLayoutGap - left - pRoom.left - pRoom.right >= WMPWSmallestWidth();
  };
  const SInt16 column = std::max(Width(i), Width(j));
  const bool beside = fitsBeside(column);
  const SInt16 underInfo = std::max(Width(i), negative.h);
  const SInt16 right = beside ? column : fitsBeside(underInfo) ? underInfo : Width(i);
  const Rect jobsWhole = beside ? j : UnderPreview(j, jRoom, screen);
  const SInt16 jobsTop = SInt16(beside ? screen.top + Height(i) + kLayoutGap : screen.bottom - Height(jobsWhole));
  const Rect p{screen.top, left, SInt16(beside ? screen.bottom : jobsTop - kLayoutGap),
               SInt16(screen.right - right - kLayoutGap)};
  const Rect infoWhole = Moved(i, SInt16(screen.right - Width(i)), screen.top);
  const Rect jobsPlace = Moved(jobsWhole, SInt16(screen.right - Width(j)), jobsTop);
  SizeWindow(preview, SInt16(Width(p) - pRoom.left - pRoom.right), SInt16(Height(p) - pRoom.top - pRoom.bottom), true);
  MoveWholeTo(preview, pRoom, p.left, p.top);
  MoveWholeTo(settings, sRoom, s.left, s.top);
  BringToFront(settings);
  MoveWholeTo(info, iRoom, infoWhole.left, infoWhole.top);
  SizeWindow(jobs, SInt16(Width(jobsWhole) - jRoom.left - jRoom.right),
             SInt16(Height(jobsWhole) - jRoom.top - jRoom.bottom), true);
  MoveWholeTo(jobs, jRoom, jobsPlace.left, jobsPlace.top);
}

// Where no place is free for the negative scan settings (`size`, h wide, v
// high) among the windows `taken` (the preview last), the preview gives
// them the rows at its bottom that it needs for neither the whole blank
// page of film nor its own smallest height: true, with `at` the place
// found then.
bool PreviewMakesRoom(Point size, std::vector<Rect> taken, Point* at) {
  WindowRef preview = gPreviewWindow->window;
  const Room room = RoomOf(preview);
  const int page = PreviewHighForPage();
  const int needs = std::max(page, room.top + kMinPreviewHeight + room.bottom);
  Rect& p = taken.back();
  const SInt16 bottom = SInt16(ScreenRoom().bottom - size.v - kLayoutGap);
  if (page <= 0 || bottom >= p.bottom || bottom - p.top < needs) return false;
  p.bottom = bottom;
  if (!FreePlace(taken, size, p, at)) return false;
  WMUTResizeWindow(preview, Width(ContentOf(preview)), SInt16(Height(p) - room.top - room.bottom));
  return true;
}

// Where the negative scan settings open while they have no place: in the
// free place on the screen nearest the preview, else in one the preview
// makes below it (see PreviewMakesRoom), else over the preview's image,
// inset from its rulers and scroll bars, in its bottom-right corner (a
// film holder's strips lie at the top of the bed).
void PlaceNegScanSettings(WindowRef negative) {
  if (!gPreviewWindow) return;
  const Room room(negative, 0);
  const Rect whole = room.Around(ContentOf(negative));
  const Point size{Height(whole), Width(whole)};
  std::vector<Rect> taken{SettingsColumn(WholeOf(gSettingWindow->window))};
  for (WindowRef w : {gInfoWindow->window, gScanJobWindow->window, gPreviewWindow->window})
    taken.push_back(WholeOf(w));
  Point at{};
  if (!FreePlace(taken, size, taken.back(), &at) && !PreviewMakesRoom(size, taken, &at)) {
    const Rect content = ContentOf(gPreviewWindow->window);
    Rect image{};
    if (!WMPWGetRect(&image, kPWPartImage, &content)) return;
    at.h = SInt16(std::max(image.left + kNegHomeMargin, image.right - kNegHomeMargin - size.h));
    at.v = SInt16(std::max(image.top + kNegHomeMargin, image.bottom - kNegHomeMargin - size.v));
  }
  MoveWholeTo(negative, room, at.h, at.v);
}

void Place() {
  UIPB* pb = WMPB();
  // A person's resizing on the desktop, by the window manager's frame as by
  // the grow box, keeps the preview's whole tool bar.
  const SInt16 smallest[2] = {kMinPreviewHeight, WMPWSmallestWidth()};
  SetWindowResizeLimits(gPreviewWindow->window, smallest, nullptr);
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
  SetNegScanSettingsPlacer(PlaceNegScanSettings);
  SelectReferencedWindow(gSettingWindow->window);
  // The other windows go to their stored places now, not as they show, so
  // that a window opened during the set-up finds them where they will be.
  const struct {
    WindowRef window;
    std::size_t at;
    UInt16 flag;
  } stored[] = {{gSettingWindow->window, place::kSettings, place::kSettingsValid},
                {gInfoWindow->window, place::kInfo, place::kInfoValid},
                {gScanJobWindow->window, place::kScanJob, place::kScanJobValid}};
  for (const auto& w : stored)
    if (PlaceFlags() & w.flag) MoveTo(w.window, pb->s16(w.at), pb->s16(w.at + 2));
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

// Shows a window where the set-up placed it, kept on the screen.
void ShowOnScreen(WindowRef w) {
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
    return FailSetup(resNotFound);
  if (UIGetUIRunningMode() == kRunBatch) gScanJobWindow->formatList = formats;
  GetWindowColor(&swbackcolor, kWMWindowPreview, 0);
  InitUIForScanner();
  InitT2Menu(1);
  if (GetCurrentModelCode() != kFilmHolderModel && T3_showCalibrationAlert(WMPB(), nullptr) == kWMCalibrationStartedErr)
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
  ShowOnScreen(gSettingWindow->window);
  if (pb->s16(place::kScanJobShown) == 1 || SJDBGetTotal() > 1) {
    ShowOnScreen(gScanJobWindow->window);
    pb->setS16(place::kScanJobShown, 1);
  }
  if (pb->s16(place::kInfoShown) == 1) ShowOnScreen(gInfoWindow->window);
  ShowOnScreen(gPreviewWindow->window);
  // Back from a Stop that cut the busy scanner's wait, which nothing waits
  // for until the next Preview or Scan: the person is told, once. A wait
  // the host's bound cut in a scan's wind-down (its files whole) says the
  // scan is kept.
  if (SESayScannerLeftBusy())
    WMPWSayStatusNotice(TBDeviceWaitsCutShort() ? kPreviewStatusScanKeptScannerBusy : kPreviewStatusScannerBusy);
  if (IsFrontProcess()) ActivateFloatersAndFirstDocumentWindow();
  GetRegionBounds(GetGrayRgn(), &gDragArea);
  return 0;
}

void WM_EndPreviewRuns() {
  const auto running = [] { return gPreviewWindow && (gPreviewWindow->busy || gPreviewWindow->progress); };
  if (!running()) return;
  TBStopDeviceWaits();
  const UInt32 start = TickCount();
  while (running()) {
    if (TickCount() - start > kEndRunsTicks) {
      std::fprintf(stderr,
                   "Preview: the preview's run had not ended %u minutes after it was stopped: the windows close "
                   "without waiting for it any longer\n",
                   unsigned(kEndRunsTicks / 3600));
      return;
    }
    // A prescan chain's next job gets a progress object of its own.
    if (gPreviewWindow->progress) gPreviewWindow->progress->setAbort();
    MThreadYieldCPU();
    // The runs' threads get their turns a tick apart: a preview said busy
    // with no thread to end it holds no processor while it is waited for.
    Delay(1, nullptr);
  }
}

void WM_UnSetupUI() {
  PRVM_DisablePreviewUpdate();
  SetPreviewHooks(nullptr);  // headless again
  SetNegScanSettingsDialogs(nullptr);
  SetNegScanSettingsPlacer(nullptr);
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
