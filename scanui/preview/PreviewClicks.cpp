// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks in the preview window: its buttons, the tools in the image area,
// the scan button's checks, and the values the dropper picks into the job.
#include <glimmerset/PreviewWindow.h>

#include "CursorShape.h"
#include "InputUtils.h"
#include "MenuOwners.h"
#include "WindowLinks.h"
#include "WindowMenus.h"
#include "PreviewWindowParts.h"

#include <glimmerset/PreviewAutoFocus.h>
#include <glimmerset/PreviewFrameEdit.h>
#include <glimmerset/PreviewFrames.h>
#include <glimmerset/PreviewGeometry.h>
#include <glimmerset/PreviewMarkers.h>

#include <glimmerset/DropperUtils.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewCommands.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewHooks.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewMenus.h>
#include <glimmerset/PreviewViewMenu.h>
#include <glimmerset/PreviewPrescan.h>
#include <glimmerset/PreviewThreads.h>
#include <glimmerset/UIRegistry.h>
#include <glimmerset/WindowBodies.h>
#include <glimmerset/ScanJobUtils.h>
#include <glimmerset/WindowManager.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/FrameEngine.h>
#include <servicore/JobDatabase.h>
#include <servicore/PreviewImage.h>
#include <servicore/ProgBar.h>
#include <servicore/ScannerList.h>
#include <utilkit/HandleStateLock.h>
#include <utilkit/Units.h>
#include <servicore/UISB.h>

#include <widgetry/WindowMenuBar.h>

#include <toolbox/DataBrowser.h>
#include <toolbox/Events.h>
#include <toolbox/Menus.h>
#include <utilkit/DisplayUtils.h>
#include <toolbox/Sound.h>

#include <algorithm>
#include <cstdlib>

namespace pw_clicks {

// The paper check before a scan: false when refused.
bool PaperChecked() {
  auto check = GetWindowLinks().StartScanPaperCheck;
  return check && check(1);
}

// The preferences menu's preview-effect item, and the parameter-block word
// that shifts the preference items by one.
constexpr SInt16 kEffectItem = 11;
constexpr SInt16 kMaterialMenu = 128;
constexpr SInt16 kShowPrescanMenu = 16136;  // the View menu
constexpr std::size_t kEffectMenuOffset = 1236;
// The test-scan chord: Control and Option held with the scan button.
constexpr UInt16 kTestScanKeys[2] = {0x3B, 0x3A};
// The View menu, and its tag-window item's distance from the image items.
constexpr MenuID kViewMenuID = 16136;
constexpr SInt16 kTagWindowsViewItem = 10;

bool IsToolButton(ControlRef c, SInt16* tool) {
  PreviewWindowRecord* pw = gPreviewWindow;
  const std::pair<ControlRef, SInt16> tools[] = {{pw->marqueeButton, kPWToolFrame},
                                                 {pw->zoomButton, kPWToolZoom},
                                                 {pw->moveButton, kPWToolMove},
                                                 {pw->dropperButton, kPWToolDropper},
                                                 {pw->autoFocusButton, kPWToolAutoFocus}};
  for (auto [button, id] : tools)
    if (button && button == c) {
      *tool = id;
      return true;
    }
  return false;
}

ControlRef ToolButton(SInt16 tool) {
  PreviewWindowRecord* pw = gPreviewWindow;
  switch (tool) {
    case kPWToolFrame: return pw->marqueeButton;
    case kPWToolZoom: return pw->zoomButton;
    case kPWToolMove: return pw->moveButton;
    case kPWToolDropper: return pw->dropperButton;
    case kPWToolAutoFocus: return pw->autoFocusButton;
    default: return nullptr;
  }
}

Rect ImageArea() {
  Rect area{}, dst{}, image{};
  GetDisplayArea(&area);
  GetSrcDestRect(nullptr, &dst, nullptr, false);
  SectRect(&area, &dst, &image);
  return image;
}

// Whether jobs are marked for scanning. With none, the person is asked
// whether to mark the current job, and it is marked when they agree; false
// (after the alert) when nothing is marked.
bool JobsMarked() {
  SInt16 count = 0;
  const UIAllJobsCheckedProc marked = UIGetAllJobsCheckedCallback();
  const SInt16 status = marked ? marked(&count) : SJUtil_AreAllJobsChecked(&count);
  if (status == 1 && count >= 1) return true;
  const SJDBJobID current = SJDBGetCur();
  Handle h = nullptr;
  if (current == kSJDBNoJob || !SJDBGetUISB(current, nullptr, &h) || !h || !*h) {
    ErrorMessage(FourCC("PW01"), 2, 1, kPWNoJobMarkedErr, 1);
    return false;
  }
  if (!ErrorMessage(FourCC("PW01"), 1, 2, kPWMarkCurrentJobQuestion, 1)) return false;
  reinterpret_cast<UISB*>(*h)->setS16(uisb::kMarked, kJobMarked);
  if (const auto showMark = GetWindowLinks().ShowScanJobMark) showMark(current);
  return true;
}

// A marked job whose output is larger than the scanner can deliver on a
// side is refused: its output size in pixels at its output resolution.
bool MarkedJobsFit() {
  for (SJDBJobID job = SJDBFirst(), last = kSJDBNoJob; job != kSJDBNoJob && job != last;
       last = job, job = SJDBNext(job, 1)) {
    Handle h = nullptr;
    if (!SJDBGetUISB(job, nullptr, &h) || !h || !*h) continue;
    const auto* s = reinterpret_cast<const UISB*>(*h);
    if (s->s16(uisb::kMarked) == 0) continue;
    const UInt32 res = FECalOutputRes(s->u32(uisb::kResolution), s->s16(uisb::kOutputResMode));
    if (InterUnits2Pixels(res, s->s32(uisb::kOutputWidth)) > kPWMaxScanPixels ||
        InterUnits2Pixels(res, s->s32(uisb::kOutputHeight)) > kPWMaxScanPixels) {
      ErrorMessage(FourCC("PW01"), 2, 1, kPWJobTooLargeErr, 1);
      return false;
    }
  }
  return true;
}

// The dropper's black or white point: the job's values before its
// corrections at the spot, read through the dropper as a readout, 16 bits a
// sample, in the format the job's tools take (LCH on the LCH tool set, CMYK
// and Lab for those jobs, else grey or RGB).
void PickPoint(Point where, bool white) {
  const SJDBJobID job = SJDBGetCur();
  Handle h = nullptr;
  UIPB* prefs = PWPrefs();
  if (!prefs || job == kSJDBNoJob || !SJDBGetUISB(job, nullptr, &h) || !h || !*h) return;
  HandleStateLock lock(h);
  UISB* settings = reinterpret_cast<UISB*>(*h);
  const SInt16 type = settings->s16(uisb::kImageType);
  const SInt16 wanted = prefs->s16(uipb::kAutoCorrectionMode) == 1 ? kIBFormatLCH
                        : type == 5                                 ? kIBFormatCMYK
                        : type == 6                                 ? kIBFormatLAB
                                                                    : kIBFormatcrgb;
  Rect image{}, avg{};
  if (!T3DU_GetImageAndAveragingRect(&image, &avg, &where, prefs->s16(uipb::kDropperSize))) return;
  SInt16 count = 0, depth = 16, format = wanted;
  UInt16 values[4] = {};
  DropperRequest request;
  request.before = DropperGroup{&count, values, &depth, &format};
  if (T3DU_GetValuesFromDropper(settings, prefs, GetCurrentModelCode(), kT3DUNoScreen, &image, &avg, &request) == 1 &&
      count > 0)
    SetShadowHighlightValuesToJob(settings, white ? 1 : 0, format, depth, count, values);
}

// The sampler's click: a tag on the clicked pixel, its window at the
// click's place on the screen. The tags are switched on first (through the
// View menu, as the user would) when they are hidden.
void NewTagAt(Point where) {
  PreviewWindowRecord* pw = PWRec();
  const WindowBodies& bodies = GetWindowBodies();
  if (!pw || !pw->tagWindowList || !bodies.T3_TAGW_NewTagWindow) return;
  if (bodies.DrawAuxLine) bodies.DrawAuxLine(1);
  auto shown = [] { return (UInt16(PWPrefWord(uipb::kPreviewTool)) & 1) != 0; };
  if (!shown())
    HandleHideShowPreviewWindowItem(1, 1, SInt16(T3WMPWGetVMImageItem() + kTagWindowsViewItem),
                                    GetMenuHandle(kViewMenuID));
  Point global = where;
  LocalToGlobal(&global);
  Point buffer = where;
  UI2BufferPoint(&buffer, 0, gPWZoomLevel, 1);
  const LPoint pixel{buffer.h, buffer.v};
  WindowRef tag = bodies.T3_TAGW_NewTagWindow(pw->tagWindowList, &global, &pixel, 0);
  if (!tag || !shown()) return;
  if (bodies.T3_TAGW_ShowTagWindow) bodies.T3_TAGW_ShowTagWindow(pw->tagWindowList, tag);
  if (bodies.T3_TAGW_ShowTagWindowIndicator) bodies.T3_TAGW_ShowTagWindowIndicator(pw->tagWindowList, tag);
}

}  // namespace pw_clicks

using namespace pw_clicks;

// ---- Clicks -------------------------------------------------------------------------

void HandlePreviewWindowClick(EventRecord* event, Point where) {
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return;
  PWPortScope port;
  const Rect image = ImageArea();
  ControlRef control = nullptr;
  const ControlPartCode part = FindControl(where, pw->window, &control);
  if (control) {
    if (control == pw->verticalBar || control == pw->horizontalBar) {
      if (part == kControlIndicatorPart) {
        TrackControl(control, where, kControlUseOwnAction);
        NewDrawImage(2, 0);
        DrawPreviewWindowNonImageItems(PWPrefWord(uipb::kPreviewTool));
        DrawRuler();
      } else {
        ControlActionUPP action = NewControlActionUPP(ScrollProc);
        TrackControl(control, where, action);
        DisposeControlActionUPP(action);
      }
      return;
    }
    if (control == pw->materialButton) return HandleMaterialButtonClick(event, where, control);
    if (control == pw->rulerPopup) return HandleRulerButtonSelect(event, where, control);
    if (TrackControl(control, where, nullptr) == kControlNoPart) return;
    SInt16 tool = 0;
    if (IsToolButton(control, &tool)) {
      if (tool == kPWToolAutoFocus && !IsControlActive(control)) return;
      HandlePWToolClick(tool);
    } else if (control == pw->overviewButton) {
      HandleOverviewClick((event && (event->modifiers & optionKey)) ? 1 : 0);
    } else if (control == pw->prescanButton) {
      if (PaperChecked()) GetWindowBodies().HandlePrescanClick ? GetWindowBodies().HandlePrescanClick() : void();
    } else if (control == pw->scanButton) {
      HandleScanButtonClick();
    } else if (control == pw->overviewCancelButton || control == pw->prescanCancelButton) {
      HandlePBCancelClick();
    } else if (control == pw->cancelButton) {
      gDone = SInt16(gDone | 0x41);
    } else if (control == pw->flashButton) {
      HandleFlashBWButtonClick();
    } else if (control == pw->zoomOutButton || control == pw->zoomInButton) {
      HandleZoomButtonClick(control == pw->zoomInButton ? 1 : 0);
    }
    return;
  }
  if (PtInRect(where, &image)) {
    // The tools act by the cursor at the press's own place: a quick hand
    // presses before an idle tick has followed it there.
    if (gStopCursorShapeUpdate != 1) UpdateCursorShapeAt(where);
    switch (gPWCurrentTool) {
      case kPWToolFrame: HandleFrameToolClick(where, event); break;
      case kPWToolZoom: HandleZoomToolClick(where, event); break;
      case kPWToolMove: DoPaneTool(where); break;
      case kPWToolDropper: HandleDropperToolClick(event, where); break;
      case kPWToolAutoFocus: HandleAutoFocusToolClick(where, event); break;
      default: break;
    }
    return;
  }
  Rect zoomLevel{};
  WMPWGetRect(&zoomLevel, kPWPartZoomLevel);
  if (PtInRect(where, &zoomLevel)) {
    HandlePWZoomLevelClick();
  } else if (where.v < WMBMGetWindowMenuBarHeight(pw->windowMenuBar)) {
    // Idle leaves the cursor alone while the menu tracks the mouse.
    gStopCursorShapeUpdate = 1;
    const long chosen = WMBMDoWindowMenuSelect(pw->windowMenuBar, where);
    gStopCursorShapeUpdate = 0;
    if (chosen > 0xFFFF) HandleMenuChoice(chosen);
  }
}

void HandlePWToolClick(SInt16 tool) {
  if (!PWRec() || tool == gPWCurrentTool) return;
  if (ControlRef old = ToolButton(gPWCurrentTool)) WMPWSetupToolsButton(old, gPWCurrentTool, 0);
  gPWCurrentTool = tool;
  // The status names the tool picked, in place of what it said.
  gPreviewWindow->statusNotice[0] = 0;
  DrawPreviewStatusBar(0);
  if (ControlRef now = ToolButton(tool)) WMPWSetupToolsButton(now, tool, 1);
}

void HandlePBCancelClick() {
  if (PWRec() && gPreviewWindow->progress) gPreviewWindow->progress->setAbort();
}

SJDBJobID WMFindClickedJob(Point point) {
  UI2BufferPoint(&point, 0, gPWZoomLevel, 1);
  auto under = [point](SJDBJobID job) {
    Handle h = nullptr;
    if (SJDBGetUISB(job, nullptr, &h) != 1 || !h || !*h) return false;
    const LONGRECT frame = reinterpret_cast<UISB*>(*h)->rect(uisb::kScanFrame);
    Rect r{};
    return PRVM_IURect2PWRect(&frame, nullptr, &r, 0) && PtInRect(point, &r);
  };
  if (const SJDBJobID current = SJDBGetCur(); current != kSJDBNoJob && under(current)) return current;
  SJDBJobID job = SJDBFirst();
  for (SInt32 left = SJDBGetTotal(); left > 0 && job != kSJDBNoJob; --left, job = SJDBNext(job, 1))
    if (under(job)) return job;
  return kSJDBNoJob;
}

void HandleScanButtonClick() {
  if (!JobsMarked() || !MarkedJobsFit()) return;
  UIPB* prefs = PWPrefs();
  // The resolution scanned joins the recent resolutions of the settings window.
  Handle current = nullptr;
  SJDBGetUISB(SJDBGetCur(), nullptr, &current);
  if (auto add = GetWindowLinks().SWIMAddNewResolution; add && current) add(current, prefs);
  if (prefs && (prefs->u16(uipb::kScanButtonWord) & 0xFF) == 1 && IsPressed(kTestScanKeys[0]) &&
      IsPressed(kTestScanKeys[1])) {
    gTestScanMode = 1;
    SysBeep(10);
  }
  switch (UIGetUIRunningMode()) {
    case kRunBatch: gDone = SInt16(gDone | 0x1); break;
    case kRunCommandAPI:
      if (UIGetUICAPIUIFlag() & 0x20000)
        gDone = SInt16(gDone | 0x21);
      else if (PaperChecked())
        gDone = SInt16(gDone | 0x11);
      if (auto report = GetWindowLinks().CAPIUIEventMessage) report(gDone);
      break;
    default: {
      const UIStartScanProc ask = UIGetStartScanCallback();
      if ((!ask || ask(0, 0)) && PaperChecked()) gDone = SInt16(gDone | 0x11);
      break;
    }
  }
}

bool PWIsDoubleClick(PWClickMemory* last, Point where, const EventRecord* event) {
  const UInt32 now = event ? event->when : TickCount();
  const bool twice = now - last->ticks < GetDblTime() && std::abs(where.h - last->where.h) <= 4 &&
                     std::abs(where.v - last->where.v) <= 4;
  *last = PWClickMemory{now, where};
  return twice;
}

namespace pw_clicks {

// The job's menu item in the View menu (the top byte of its reference
// word) when it holds a prescan that can be shown; 0 otherwise.
SInt16 ShownPrescanItem(SJDBJobID job) {
  UInt32 reference = 0;
  if (job == kSJDBNoJob || !SJDBGetJobRefCon(job, &reference)) return 0;
  const SInt16 item = SInt16(reference >> 24);
  const bool stored = (reference & (kPVStateStored | kPVStateScanned)) != 0;
  return item != 0 && stored && (reference & kPVKindPrescan) ? item : 0;
}

// The selected jobs prescanned, or a beep while the preview is busy.
void PrescanSelectedJobs(const PreviewWindowRecord* pw) {
  if (pw->busy == 0)
    HandlePrescanClick();
  else
    SysBeep(50);
}

// A double click in the current job's frame: the selected jobs prescanned,
// or the current job's prescan shown when it has one, else prescanned.
void PrescanOrShowCurrent(const PreviewWindowRecord* pw) {
  if (SJDB_SelectedJobNum() > 1) {
    PrescanSelectedJobs(pw);
    return;
  }
  const SJDBJobID job = SJDBGetCur();
  if (const SInt16 item = ShownPrescanItem(job)) {
    HandleMenuChoice(long(kShowPrescanMenu) << 16 | item);
  } else if (pw->busy == 0) {
    if (SJDB_IsJobSelected(job)) SJDB_JobSelect(1, job);
    HandlePrescanClick();
  } else {
    SysBeep(50);
  }
}

// While a prescan runs, the frame of the job it works on (or any frame when
// the thread is not known) is neither moved nor drawn anew.
bool PrescanHoldsFrames(const PreviewWindowRecord* pw) {
  return pw->busy == 2 && (!gPrescanMT || gPrescanMT->fJob == SJDBGetCur());
}

void SelectCurrentJob() { WMPWHandleJobSelect(1, SJDBGetCur(), 0); }

// A frame drawn or copied as a new job makes that job current everywhere,
// alone selected. The switch comes once the drag has let go of the job it
// started from: switched inside the drag, the windows would take up the
// new job while the drag still held the old one's settings.
void NewJobFromDrag(Point where, bool copy) {
  const SInt32 jobs = SJDBGetTotal();
  if (copy) MoveFrame(where, 1);
  else DoMarchingAnts(where, 0, 1);
  if (SJDBGetTotal() <= jobs) return;
  SetNewCurrentJob(SJDBLast(), SJDBGetCur());
  SelectCurrentJob();
}

// Shift on a frame that is not current: its job and its row in the scan-job
// list join the selection, or leave it.
void ToggleClickedJob(Point where) {
  const SJDBJobID job = WMFindClickedJob(where);
  if (job == kSJDBNoJob) return;
  WMPWHandleJobSelect(2, job, 1);
  if (auto toggle = GetWindowLinks().ToggleScanJobRow) toggle(job);
}

}  // namespace pw_clicks

bool PWIsHandleCursor(SInt16 cursor) {
  switch (cursor) {
    case kPWCursorTopLeft:
    case kPWCursorTopRight:
    case kPWCursorBottomRight:
    case kPWCursorBottomLeft:
    case kPWCursorLeftEdge:
    case kPWCursorTopEdge:
    case kPWCursorRightEdge:
    case kPWCursorBottomEdge: return true;
    default: return false;
  }
}

void HandleFrameToolClick(Point where, EventRecord* event) {
  static PWClickMemory last;
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return;
  const bool twice = PWIsDoubleClick(&last, where, event);
  const EventModifiers modifiers = event ? event->modifiers : 0;
  const bool shift = (modifiers & shiftKey) != 0;
  // With one job's prescan shown only that job's own frame can be edited.
  const bool prescanShown = pw->viewMode == 2;
  if (PWIsHandleCursor(gPWCurrentCursor)) {
    AdjustFrameSize(where);
    SelectCurrentJob();
  } else if (gPWCurrentCursor == kPWCursorMoveFrame) {
    if (shift) {
      WMPWHandleJobSelect(2, SJDBGetCur(), 1);
    } else if (modifiers & (cmdKey | optionKey)) {
      // A copy by Ctrl-drag: Alt-drag moves the window on many desktops.
      NewJobFromDrag(where, true);
    } else if (twice) {
      if (!prescanShown) PrescanOrShowCurrent(pw);
    } else if (!PrescanHoldsFrames(pw)) {
      MoveFrame(where, 0);
      SelectCurrentJob();
    }
  } else if (gPWCurrentCursor == kPWCursorNewFrame) {
    if (shift) {
      if (!prescanShown) NewJobFromDrag(where, false);
    } else if (!PrescanHoldsFrames(pw)) {
      DoMarchingAnts(where, 0, 0);
      SelectCurrentJob();
      FindAutoFocusFrame();
    }
  } else if (!prescanShown) {
    if (shift) {
      ToggleClickedJob(where);
    } else if (twice) {
      if (SJDB_SelectedJobNum() > 1) PrescanSelectedJobs(pw);
    } else if (SetNewCurrentFrame(where, 0)) {
      KDSP_SetWatchCursor();
      SetNewCurrentFrame(where, 1);
      SelectCurrentJob();
      InitCursor();
    }
  }
  gPWEraseAlready = 1;
}

void DoPaneTool(Point where) {
  PreviewWindowRecord* pw = PWRec();
  if (!pw || !pw->horizontalBar || !pw->verticalBar) return;
  // The image follows the hand from where it was taken, whole buffer pixels
  // at a time.
  const SInt16 z = gPWZoomLevel < 1 ? 1 : gPWZoomLevel;
  const SInt16 h0 = GetControlValue(pw->horizontalBar), v0 = GetControlValue(pw->verticalBar);
  while (WaitMouseUp()) {
    Point now{};
    GetMouse(&now);
    const SInt16 h = SInt16(h0 + (where.h - now.h) / z), v = SInt16(v0 + (where.v - now.v) / z);
    if (h == GetControlValue(pw->horizontalBar) && v == GetControlValue(pw->verticalBar)) continue;
    SetControlValue(pw->horizontalBar, h);
    SetControlValue(pw->verticalBar, v);
    NewDrawImage(2, 0);
    DrawPreviewWindowNonImageItems(PWPrefWord(uipb::kPreviewTool));
    DrawRuler();
  }
}

void HandleDropperToolClick(EventRecord*, Point where) {
  if (gPWCurrentCursor == kPWCursorBlackPoint || gPWCurrentCursor == kPWCursorWhitePoint)
    PickPoint(where, gPWCurrentCursor == kPWCursorWhitePoint);
  else if (gPWCurrentCursor == kPWCursorSampler)
    NewTagAt(where);
}

// ---- The preview's menus ---------------------------------------------------------------

void HandlePrefEffectChoice(MenuRef menu, SInt16 item) {
  UIPB* prefs = PWPrefs();
  if (!menu || !prefs) return;
  // With the offset the menu carries one more item before these; the
  // effect's flag follows the mark of the item that shows it.
  const SInt16 menuItem = SInt16(item + (prefs->s16(kEffectMenuOffset) != 0 ? 1 : 0));
  KDSP_SetWatchCursor();
  CharParameter mark = 0;
  GetItemMark(menu, menuItem, &mark);
  const bool marked = mark == 0;
  CheckMenuItem(menu, menuItem, marked);
  if (item == kEffectItem) {
    prefs->setS16(uipb::kPreviewEffect, marked ? 1 : 0);
    PrepareDisplayBuffer(nullptr, 0);
    if (GetMenuOwners().T3_TAGW_UpdateValuesAllTagWindows) GetMenuOwners().T3_TAGW_UpdateValuesAllTagWindows();
    CIMEvent(CIM_DisplayOptionsChanged, kCIMTargetPreview, 4, 0);
  }
  InitCursor();
}

void HandleCheckAuxLines(MenuRef menu, SInt16 item) {
  static constexpr SInt16 kModes[] = {0, 3, 1, 2, 0};
  if (item < 1 || item > 4 || !PWPrefs()) return;
  PWPrefs()->setS16(uipb::kAuxLines, kModes[item]);
  if (menu)
    for (SInt16 i = 1; i <= 4; ++i) CheckMenuItem(menu, i, i == item);
}

void PreviewMenuOwners(MenuOwners& o) {
  PreviewViewMenuOwners(o);
  o.DoResizeToFit = DoResizeToFit;
  PreviewScannerMenuOwners(o);
  o.HandleZoomButtonClick = HandleZoomButtonClick;
  o.HandlePrefEffectChoice = HandlePrefEffectChoice;
  o.HandleUnitsAndRulers = HandleUnitsAndRulers;
  o.HandleCheckAuxLines = HandleCheckAuxLines;
  o.WMPWInvalPWMarkerRects = WMPWInvalPWMarkerRects;
  o.UpdateCorrectionsMenu = UpdateCorrectionsMenu;
  o.UpdateHelpMenu = UpdateHelpMenu;
  o.WMPWSetupToolsButton = [](SInt16 tool, SInt16 state) {
    if (!PWRec()) return;
    ControlRef button = ToolButton(tool);
    if (button) WMPWSetupToolsButton(button, tool, state == 1 ? 1 : 0);
  };
  o.RedrawPreview = [](SInt16 flags) {
    PrepareDisplayBuffer(nullptr, 0);
    DrawPreviewWindowNonImageItems(flags);
  };
}

// ---- Values picked into the job -------------------------------------------------------

namespace pw_clicks {

UISB* CurrentSettings(Handle* handle) {
  const SJDBJobID job = SJDBGetCur();
  if (job == kSJDBNoJob || !SJDBGetUISB(job, nullptr, handle) || !*handle || !**handle) return nullptr;
  return reinterpret_cast<UISB*>(**handle);
}

UInt16* Words(UISB* s, std::size_t at) { return reinterpret_cast<UInt16*>(s->bytes + at); }

// A picked value array in the block's byte order and back.
void Read(UISB* s, std::size_t at, UInt16* out, int n) {
  for (int i = 0; i < n; ++i) out[i] = s->u16(at + 2 * std::size_t(i));
}
void Write(UISB* s, std::size_t at, const UInt16* in, int n) {
  for (int i = 0; i < n; ++i) s->set16(at + 2 * std::size_t(i), in[i]);
}

}  // namespace pw_clicks

using namespace pw_clicks;

void SetShadowHighlightValuesToJob(UISB* given, SInt16 white, SInt16 format, SInt16, SInt16 count,
                                   const UInt16* values) {
  Handle h = nullptr;
  UISB* current = CurrentSettings(&h);
  UISB* s = given ? given : current;
  if (!s || !values) return;
  const bool isCurrent = s == current;
  const SInt16 mode = PWPrefWord(uipb::kAutoCorrectionMode) == 1 ? 1 : 0;
  const SInt16 type = s->s16(uisb::kImageType);
  bool changed = false;
  if (mode == 0) {
    if (type == 5) {
      if (format == 7 && count >= 4) {
        UInt16 lower[5], upper[5];
        Read(s, uisb::kCMYKShadow, lower, 5);
        Read(s, uisb::kCMYKHighlight, upper, 5);
        // The roles turn round in CMYK: a white point is the lower ink.
        if (white)
          SetShadowValues(nullptr, &values[0], &values[1], &values[2], &values[3], lower, upper);
        else
          SetHighlightValues(nullptr, &values[0], &values[1], &values[2], &values[3], lower, upper);
        Write(s, uisb::kCMYKShadow, lower, 5);
        Write(s, uisb::kCMYKHighlight, upper, 5);
        changed = true;
      }
    } else if (type == 6) {
      s->set16(white ? uisb::kLabHighlight : uisb::kLabShadow, values[0]);
      changed = true;
    } else if (count == 1 || count == 3) {
      UInt16 shadow[4], highlight[4];
      Read(s, uisb::kShadow, shadow, 4);
      Read(s, uisb::kHighlight, highlight, 4);
      const UInt16* master = count == 1 ? &values[0] : nullptr;
      const UInt16* r = count == 3 ? &values[0] : nullptr;
      const UInt16* g = count == 3 ? &values[1] : nullptr;
      const UInt16* b = count == 3 ? &values[2] : nullptr;
      if (white)
        SetHighlightValues(master, r, g, b, nullptr, shadow, highlight);
      else
        SetShadowValues(master, r, g, b, nullptr, shadow, highlight);
      Write(s, uisb::kShadow, shadow, 4);
      Write(s, uisb::kHighlight, highlight, 4);
      changed = true;
    }
  } else if (format == 9 || count == 1) {
    s->set16(white ? uisb::kLchHighlightL : uisb::kLchShadowL, values[0]);
    changed = true;
  }
  if (changed && isCurrent) {
    CIMEvent(CIM_SettingsEdited, kCIMTargetPreview, mode == 1 ? 0x1000000 : 8, 0);
  }
  const LONGRECT frame = s->rect(uisb::kScanFrame);
  PrepareDisplayBuffer(&frame, 1);
}

SInt16 SetColorCastToJob(UISB* given, SInt16 sign, SInt16 format, SInt16 depth, SInt16 count, UInt16* values) {
  Handle h = nullptr;
  UISB* current = CurrentSettings(&h);
  UISB* s = given ? given : current;
  if (!s || !values) return 0;
  const SInt16 type = s->s16(uisb::kImageType);
  if (type < 3 || type > 7) return 0;
  const SInt16 mode = PWPrefWord(uipb::kAutoCorrectionMode) == 1 ? 1 : 0;
  long flags = 0;
  SInt16 result = 0;
  if (mode == 1 && format == 9) {
    if (depth != 16 && depth > 0 && depth < 16)
      for (SInt16 i = 0; i < count; ++i)
        values[i] = UInt16((UInt32(values[i]) << (16 - depth)) + (UInt32(values[i]) >> (2 * depth - 16 > 0 ? 2 * depth - 16 : 0)));
    s->set16(uisb::kCastMode, UInt16(sign == 0 ? 1 : 0));
    if (count >= 3) Write(s, uisb::kCastLightness, values, 3);
    flags = 0x8000000;
    result = 1;
  } else if (mode == 0 && type != 5 && type != 6 && format == 1 && count >= 3) {
    UInt16 radius = 0;
    SInt16 angle = 0;
    result = setNeutralPointRGB(values[0], values[1], values[2], sign, depth, &radius, &angle);
    if (result) {
      s->set16(uisb::kRadius, radius);
      s->setS16(uisb::kAngle, angle);
      flags = 0x400;
    }
  }
  if (flags && s == current) {
    CIMCallSelf(CIM_SettingsChanged, kCIMTargetPreview, flags, 0);
    CIMEvent(CIM_SettingsEdited, kCIMTargetPreview, flags, 0);
  }
  return result;
}

SInt16 setNeutralPointRGB(UInt16 r, UInt16 g, UInt16 b, SInt16 sign, SInt16 depth, UInt16* radius, SInt16* angle) {
  if (!radius || !angle) return 0;
  if (depth > 8) {
    r = UInt16(r >> (depth - 8));
    g = UInt16(g >> (depth - 8));
    b = UInt16(b >> (depth - 8));
  }
  double hue = 0, saturation = 0, lightness = 0;
  RGB2HSV(r, g, b, &hue, &saturation, &lightness);
  *radius = UInt16(saturation * 65535);
  SInt16 a = SInt16(hue);
  if (a > 360) a = SInt16(a % 360);
  if (sign == 0) a = SInt16(a > 180 ? a - 180 : a + 180);
  *angle = a;
  return 1;
}

void RGB2HSV(int r, int g, int b, double* hue, double* saturation, double* lightness) {
  const float rf = float(r) / 255.0f, gf = float(g) / 255.0f, bf = float(b) / 255.0f;
  const float mx = std::max({rf, gf, bf}), mn = std::min({rf, gf, bf});
  const double l = (double(mx) + double(mn)) / 2;
  double h = 0, s = 0;
  if (mx != mn) {
    const double d = double(mx) - double(mn);
    s = l <= 0.5 ? d / (double(mx) + double(mn)) : d / (2 - double(mx) - double(mn));
    if (rf == mx)
      h = (double(gf) - double(bf)) / d;
    else if (gf == mx)
      h = (double(bf) - double(rf)) / d + 2;
    else
      h = (double(rf) - double(gf)) / d + 4;
    h *= 60;
    if (h < 0) h += 360;
  }
  if (hue) *hue = h;
  if (saturation) *saturation = s;
  if (lightness) *lightness = l;
}
