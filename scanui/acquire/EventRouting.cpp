// SPDX-License-Identifier: GPL-3.0-or-later
// Event routing while the four windows are up: every platform event of the
// application and of the windows becomes a classic event record and goes to
// the window it belongs to; the open tool dialog and film-table editor look
// first; idle work runs on a 0.05-second timer; gDone tells the loop to end.
#include <glimmerset/WindowManager.h>

#include "AcquireState.h"
#include "BodyCalls.h"
#include "CursorShape.h"
#include "InfoWindowRecord.h"
#include "MenuOwners.h"
#include "PreviewWindowRecord.h"
#include "ScanJobWindowRecord.h"
#include "SettingTextFields.h"
#include "SettingWindowRecord.h"
#include "WindowMenus.h"

#include <glimmerset/CommandAPI.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewThreads.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/MThread.h>
#include <servicore/PreviewImage.h>
#include <servicore/ProgBar.h>
#include <servicore/ModalDialogs.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/WindowLayers.h>

#include <toolbox/Controls.h>
#include <toolbox/Sound.h>
#include <toolbox/Time.h>

#include <cstdio>

SInt16 gHaveFocus = 0;
SInt16 gFilmTypeSelectPopup = 0;
EventLoopTimerRef gFilmTypeSelectTimerRef = nullptr;

extern UInt32 gWMUIResSettings[2];
extern Rect gDragArea;

namespace {

constexpr OSStatus kNotHandled = eventNotHandledErr;
constexpr EventTime kIdleDelay = 1.0, kIdleInterval = 0.05;
constexpr UInt32 kTestScanWait = 150;
constexpr UInt32 kFieldIdleTicks = 17999;
constexpr UInt16 kQKeyCode = 0x0C;
// The question before a close box ends a running preview.
constexpr SInt16 kCloseDuringRunQuestion = -9206;

EventLoopTimerRef idleProcessTimerRef = nullptr;
EventHandlerRef WMEventHandlerRef[6] = {};
UInt64 gPollButton = 0;
bool checkAutoOverview = true;

bool IsWindow(WindowRef w, const void* record) {
  return w && record && *static_cast<const WindowRef*>(record) == w;
}
bool IsSettings(WindowRef w) { return IsWindow(w, gSettingWindow); }
bool IsPreview(WindowRef w) { return IsWindow(w, gPreviewWindow); }
bool IsScanJob(WindowRef w) { return IsWindow(w, gScanJobWindow); }
bool IsInfo(WindowRef w) { return IsWindow(w, gInfoWindow); }
bool IsTag(WindowRef w) {
  return w && BodyCall(&WindowBodies::T3_TAGW_IsTagWindow, SInt16(0), PreviewTagWindowList(), w) != 0;
}

WindowRef ToolDialog() { return BodyCall(&WindowBodies::ToolDialogWindow, WindowRef(nullptr)); }
WindowRef FilmTable() { return BodyCall(&WindowBodies::FilmTableWindow, WindowRef(nullptr)); }

void SetDone(SInt16 bits) {
  gDone = SInt16(gDone | bits);
  if (UIGetUIRunningMode() == kRunCommandAPI) CAPIUIEventMessage(gDone);
}

// False when the settings window's field keeps a value out of range: the
// window comes forward with it for correcting.
bool AcceptSettingsText() {
  if (!gSettingWindow) return true;
  if (!AcceptSettingText()) {
    SelectReferencedWindow(gSettingWindow->window);
    return false;
  }
  TurnOffTextArea(gSettingWindow->window, gSettingWindow->focusTextControl);
  return true;
}
void AcceptJobEdit() { BodyCall(&WindowBodies::WMSJWAcceptJobEdit); }

UInt64 NowMicroseconds() {
  UnsignedWide t{};
  Microseconds(&t);
  return (UInt64(t.hi) << 32) | t.lo;
}

// A modeless dialog's first look at an event. 1 when it took the event.
bool ModelessFirst(WindowRef dialog, SInt16 (*WindowBodies::*process)(EventRecord*), EventRef event,
                   EventRecord* record, OSStatus* result) {
  if (!dialog || !gHaveFocus) return false;
  const SInt16 r = BodyCall(process, SInt16(0), record);
  if (r & 0x2) {
    *result = noErr;  // the dialog ended; its body has taken its answer
    return true;
  }
  if (r || record->what == keyDown || record->what == autoKey) {
    *result = noErr;
    return true;
  }
  if (GetEventClass(event) == kEventClassMouse && GetEventKind(event) == kEventMouseDown) {
    WindowRef under = nullptr;
    FindWindow(record->where, &under);
    Rect title{};
    GetWindowBounds(dialog, kWindowTitleBarRgn, &title);
    if (under == dialog && PtInRect(record->where, &title)) {
      HandleMouseDown(record);
      *result = kNotHandled;
    } else {
      *result = noErr;
    }
    return true;
  }
  return false;
}

// A key the window in front left to the application target: the negative
// scan settings and the other framework windows route no keys of their own.
// Its command keys go to the menus as in the four windows; any other key,
// and every key while a modal dialog is up, stays with the host's loop.
bool IsLeftCommandKey(const EventRecord& record) {
  return (record.modifiers & cmdKey) && !MDUGetTopDialog() && !WindowIsModal(ActiveNonFloatingWindow());
}

// The keys every framework window shares: a job name being edited in the
// scan-job list takes them first (the scan-job window floats over whichever
// window is in front), then Command-Q and the menus' key equivalents. A
// settings field being typed in keeps its editing commands (the Corrections
// menu's keys for Curves and Color are V and C). True when one of them took
// the key.
bool HandleSharedKey(EventRecord* event) {
  if (BodyCall(&WindowBodies::HandleScanJobWindowKey, SInt16(0), static_cast<const EventRecord*>(event))) return true;
  if (SettingFieldTakesEditKey(*event)) return false;
  const long choice = MenuEvent(event);
  // Command-Q ends the loop; a Q typed without Command is text.
  if ((event->modifiers & cmdKey) && ((event->message & keyCodeMask) >> 8) == kQKeyCode) {
    gDone = SInt16(gDone | kWMLeaveLoop);
    return true;
  }
  if (!(choice >> 16)) return false;
  InitCursor();
  HandleMenuChoice(choice);
  return true;
}

void TakeOverIdleField() {
  if (gSWIdleStart <= 0 || TickCount() - UInt32(gSWIdleStart) <= kFieldIdleTicks) return;
  const long flag = SWEditFieldFlag(gSettingWindow->focusTextControl);
  if (!flag) {
    // The typed value has no numeric field to go to: the focus is put back
    // on the first field and the stale stroke forgotten.
    std::fprintf(stderr, "Settings window: the focused edit field is none of the numeric fields; focus reset\n");
    gSettingWindow->focusTextControl = gSettingWindow->*kSWEditFields[0];
    gSWIdleStart = 0;
    return;
  }
  // A value out of range waits for the person's Tab or Return.
  if (gSettingWindow->badValueFlags & UInt32(flag)) return;
  BodyCall(&WindowBodies::UpdateSettingValue, 0L, 0L, long(kSWCommit | UInt32(flag)), 0L);
  gSWIdleStart = -1;  // taken over once
}

// A close box of one of the four windows does what Settings > Close does;
// while the preview runs it asks first, stops the run and closes once the
// run has ended.
bool gCloseWhenIdle = false;

bool PreviewRunning() { return gPreviewWindow && gPreviewWindow->progress; }

// Leaves the event loop from a handler: the loop waits for its next event
// without end, so one is posted for it to see the flag by. A dialog of the
// windows waiting for an answer (New Scan Job, opened while a preview ran
// on) would keep the loop from seeing it: it is closed as its close box
// would close it.
void LeaveLoopNow() {
  SetDone(kWMLeaveLoop);
  PostEvent(osEvt, UInt32(mouseMovedMessage) << 24);
  TBCloseModalWindows();
}

void CloseFromCloseBox() {
  if (gDone || gCloseWhenIdle) return;
  if (!PreviewRunning()) return LeaveLoopNow();
  if (!ErrorMessage(FourCC("AIM1"), 2, 2, kCloseDuringRunQuestion, 0)) return;
  // The run may have ended while the question was up (a busy wait that ran
  // out, a preview that finished): nothing is left to wait for.
  if (!PreviewRunning()) return LeaveLoopNow();
  gPreviewWindow->progress->setAbort();
  gCloseWhenIdle = true;
}

}  // namespace

void wmPopupFilmTypeSelectDialog(EventLoopTimerRef, void*) { CIMEvent(CIM_FilmTypeSelect, kCIMSettings, 0, 0); }

SInt16 WM_SetupEventHandler() {
  InstallEventLoopTimer(GetMainEventLoop(), kIdleDelay, kIdleInterval, WM_IdleEventProcess, nullptr,
                        &idleProcessTimerRef);
  // Waits unarmed until the idle work fires it.
  if (!gFilmTypeSelectTimerRef)
    InstallEventLoopTimer(GetMainEventLoop(), kEventDurationForever, 0, wmPopupFilmTypeSelectDialog, nullptr,
                          &gFilmTypeSelectTimerRef);
  // The keys here are those the window in front left.
  static constexpr EventTypeSpec kApplication[] = {
      {kEventClassApplication, kEventAppActivated}, {kEventClassApplication, kEventAppDeactivated},
      {kEventClassMouse, kEventMouseDown},          {kEventClassKeyboard, kEventRawKeyDown},
      {kEventClassKeyboard, kEventRawKeyRepeat}};
  InstallApplicationEventHandler(WMEventHandler, 5, kApplication, nullptr, &WMEventHandlerRef[0]);
  static constexpr EventTypeSpec kWindow[] = {
      {kEventClassWindow, kEventWindowUpdate},     {kEventClassWindow, kEventWindowActivated},
      {kEventClassKeyboard, kEventRawKeyDown},     {kEventClassKeyboard, kEventRawKeyRepeat},
      {kEventClassMouse, kEventMouseDown},         {kEventClassWindow, kEventWindowClose}};
  WindowRef windows[4] = {gSettingWindow ? gSettingWindow->window : nullptr,
                          gPreviewWindow ? gPreviewWindow->window : nullptr,
                          gScanJobWindow ? gScanJobWindow->window : nullptr,
                          gInfoWindow ? gInfoWindow->window : nullptr};
  gCloseWhenIdle = false;
  for (int i = 0; i < 4; ++i) {
    if (!windows[i]) continue;
    // The desktop's close box reaches the window as its close event.
    ChangeWindowAttributes(windows[i], kWindowCloseBoxAttribute, 0);
    InstallWindowEventHandler(windows[i], WMEventHandler, 6, kWindow, windows[i], &WMEventHandlerRef[i + 1]);
  }
  static constexpr EventTypeSpec kCommand[] = {{kEventClassCommand, kEventCommandProcess}};
  InstallApplicationEventHandler(DoAppCommandProcess, 1, kCommand, nullptr, &WMEventHandlerRef[5]);
  return 1;
}

void WM_RemoveEventHandlers() {
  if (idleProcessTimerRef) RemoveEventLoopTimer(idleProcessTimerRef);
  idleProcessTimerRef = nullptr;
  for (EventHandlerRef& ref : WMEventHandlerRef) {
    if (ref) RemoveEventHandler(ref);
    ref = nullptr;
  }
}

OSStatus DoAppCommandProcess(EventHandlerCallRef, EventRef event, void*) {
  HICommand command{};
  GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command);
  if (command.commandID != kHICommandQuit) return kNotHandled;
  AcceptJobEdit();
  LeaveLoopNow();
  return noErr;
}

SInt16 WM_ProcessEvent(EventRecord* event) {
  SInt16 taken = 0;
  if (ToolDialog()) taken = BodyCall(&WindowBodies::AIEProcessEvent, SInt16(0), event);
  else if (FilmTable()) taken = BodyCall(&WindowBodies::FilmTableProcessEvent, SInt16(0), event);
  // Another window's update is drawn here: left pending, it would come back
  // at every wait ahead of the dialog's own.
  if (!taken && event && event->what == updateEvt) HandleUpdateEvent(event);
  return gDone;
}

OSStatus WMEventHandler(EventHandlerCallRef, EventRef event, void* window) {
  // Always taken: the standard handling would dispose of the window.
  if (GetEventClass(event) == kEventClassWindow && GetEventKind(event) == kEventWindowClose) {
    CloseFromCloseBox();
    return noErr;
  }
  if (gDone) return kNotHandled;
  EventRecord record{};
  ConvertEventRefToEventRecord(event, &record);
  if (!window && GetEventClass(event) == kEventClassKeyboard && !IsLeftCommandKey(record)) return kNotHandled;
  OSStatus result = noErr;
  if (ModelessFirst(ToolDialog(), &WindowBodies::AIEProcessEvent, event, &record, &result)) return result;
  if (ModelessFirst(FilmTable(), &WindowBodies::FilmTableProcessEvent, event, &record, &result)) return result;
  const UInt32 kind = GetEventKind(event);
  switch (GetEventClass(event)) {
    case kEventClassKeyboard:
      if (window) HandleKeyDown(&record);
      else if (!HandleSharedKey(&record)) return kNotHandled;
      break;
    case kEventClassMouse: {
      if (!gHaveFocus) return kNotHandled;
      if (kind != kEventMouseDown) break;
      WindowRef under = nullptr;
      FindWindow(record.where, &under);
      // A click the window's own handler passed on reaches the application
      // handler too; it has been dealt with.
      if (!window && (IsSettings(under) || IsPreview(under) || IsScanJob(under) || IsInfo(under))) return kNotHandled;
      // A click on a window not in front brings it forward and acts, as on
      // the desktop.
      if (under && !IsWindowHilited(under) && IsT2Window(under) && !IsKVSAFloatingWindow(under)) {
        SelectReferencedWindow(under);
      }
      if (HandleMouseDown(&record) == kNotHandled) return kNotHandled;
      break;
    }
    case kEventClassWindow:
      if (kind == kEventWindowUpdate) {
        HandleUpdateEvent(&record);
      } else if (kind == kEventWindowActivated) {
        gHaveFocus = 1;
      }
      break;
    case kEventClassApplication:
      CIMEvent(CIM_HostEvent, kCIMHost, long(&record), 0);
      if (kind == kEventAppActivated) {
        ResumeFloatingWindows();
        gHaveFocus = 1;
        if (!(ToolDialog() && FilmTable()))
          if (WindowRef front = FrontNonFloatingWindow()) SelectReferencedWindow(front);
      } else if (kind == kEventAppDeactivated) {
        AcceptJobEdit();
        SuspendFloatingWindows();
        gHaveFocus = 0;
      }
      break;
    case kEventClassCommand: break;
    default: return kNotHandled;
  }
  return gDone ? kNotHandled : noErr;
}

SInt16 HandleMouseDown(EventRecord* event) {
  const Rect drag = gDragArea;
  WindowRef window = nullptr;
  const WindowPartCode part = FindWindow(event->where, &window);
  if (DialogRef top = MDUGetTopDialog()) {
    if (window == GetDialogWindow(top)) MDUSetPseudoEvent(event);
    else SysBeep(10);
    return kNotHandled;
  }
  // A press on the menu bar keeps a job name being edited: the Edit menu's
  // commands act on it (Quit ends it first).
  if (!window || !IsT2Window(window)) {
    if (part != inMenuBar) AcceptJobEdit();
    return kNotHandled;
  }
  for (WindowRef modeless : {ToolDialog(), FilmTable()}) {
    if (!modeless) continue;
    if (window == modeless) {
      if (part == inDrag) {
        DragMyModalWindow(window, event->where, &gDragArea);
        if (modeless == ToolDialog()) CIMEvent(CIM_ToolMouseDown, kCIMToolDialog, 0, 0);
      }
    } else if (part == inDrag && (event->modifiers & cmdKey)) {
      DragReferencedWindow(window, event->where, &drag);
    } else {
      SysBeep(10);
    }
    return kNotHandled;
  }
  switch (part) {
    case inContent:
      if (IsSettings(window)) TurnOnTextArea(window, gSettingWindow->focusTextControl);
      else if (!AcceptSettingsText()) return 0;
      if (!IsScanJob(window)) AcceptJobEdit();
      DoContentClick(window, event);
      return 0;
    case inDrag: {
      if (!IsSettings(window)) AcceptSettingsText();
      if (!IsScanJob(window)) AcceptJobEdit();
      Rect bounds{};
      GetRegionBounds(GetGrayRgn(), &bounds);
      DragReferencedWindow(window, event->where, &bounds);
      if (IsTag(window)) BodyCall(&WindowBodies::T3_TAGW_MarkTagWindowListDirty, PreviewTagWindowList());
      return 0;
    }
    case inGrow:
      if (IsPreview(window)) {
        AcceptSettingsText();
        AcceptJobEdit();
      }
      if (IsPreview(window) || IsScanJob(window)) DoGrowWindow(event);
      return 0;
    case inGoAway: HandleGoAway(window, event); return 0;
    case inZoomIn:
    case inZoomOut:
      // The preview's zoom box fits the window to its image.
      if (IsPreview(window) && TrackBox(window, event->where, part) && GetMenuOwners().DoResizeToFit)
        GetMenuOwners().DoResizeToFit(0);
      return 0;
    default: return kNotHandled;
  }
}

void DoContentClick(WindowRef window, EventRecord* event) {
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(window);
  Point local = event->where;
  GlobalToLocal(&local);
  SelectReferencedWindow(window);
  if (IsSettings(window)) BodyCall(&WindowBodies::HandleSettingsWindowClick, event, local);
  else if (IsPreview(window)) BodyCall(&WindowBodies::HandlePreviewWindowClick, event, local);
  else if (IsScanJob(window)) BodyCall(&WindowBodies::HandleScanJobWindowClick, event, local);
  else if (IsInfo(window)) BodyCall(&WindowBodies::HandleInfoWindowClick, event, local);
  else if (IsTag(window)) BodyCall(&WindowBodies::T3_TAGW_HandleEventTagWindow, SInt16(0), PreviewTagWindowList(), window, event);
  SetPort(saved);
}

void HandleGoAway(WindowRef window, EventRecord* event) {
  if (!AcceptSettingsText()) return;
  AcceptJobEdit();
  if (!TrackGoAway(window, event->where)) return;
  if (IsTag(window)) {
    // Option closes every tag.
    BodyCall(&WindowBodies::T3_TAGW_CloseTagWindow, PreviewTagWindowList(), window,
             Boolean((event->modifiers & optionKey) != 0));
    return;
  }
  UIPB* pb = &gAIM.uipb;
  Rect c{};
  GetWindowBounds(window, kWindowContentRgn, &c);
  using namespace wmplace;
  if (IsInfo(window)) {
    pb->set16(kFlags, UInt16(pb->u16(kFlags) | kInfoValid));
    pb->setS16(kInfo, c.left);
    pb->setS16(kInfo + 2, c.top);
    pb->setS16(kInfoShown, 0);
  } else if (IsScanJob(window)) {
    pb->set16(kFlags, UInt16(pb->u16(kFlags) | kScanJobValid));
    pb->setS16(kScanJob, c.left);
    pb->setS16(kScanJob + 2, c.top);
    pb->setS16(kScanJobFar, c.right);
    pb->setS16(kScanJobFar + 2, c.bottom);
    pb->setS16(kScanJobShown, 0);
  }
  HideReferencedWindow(window);
}

void DoGrowWindow(EventRecord* event) {
  WindowRef window = nullptr;
  FindWindow(event->where, &window);
  Rect content{};
  if (IsScanJob(window)) {
    ResizeWindow(window, event->where, nullptr, &content);
  } else if (IsPreview(window)) {
    const Rect limits{kMinPreviewHeight, WMPWSmallestWidth(), SInt16(gDragArea.bottom - gDragArea.top),
                      SInt16(gDragArea.right - gDragArea.left)};
    const long size = GrowWindow(window, event->where, &limits);
    if (size) {
      WMUTResizeWindow(window, SInt16(size & 0xFFFF), SInt16(size >> 16));
      gTogglePWZoomInOut = 1;
    }
  }
}

void HandleKeyDown(EventRecord* event) {
  if (HandleSharedKey(event)) return;
  WindowRef front = KVSAFrontNonFloatingWindow();
  if (!IsPreview(front)) {
    DoTEKey(event);
    return;
  }
  const UInt16 key = UInt16((event->message & keyCodeMask) >> 8);
  if (key >= kVK_LeftArrow && key <= kVK_UpArrow) {
    BodyCall(&WindowBodies::MoveResizeFrameByKeys, EventModifiers(event->modifiers), SInt16(key << 8));
    return;
  }
  if (event->modifiers & (cmdKey | shiftKey | optionKey | controlKey)) return;
  static constexpr struct {
    char letter;
    SInt16 tool;
  } kTools[] = {{'M', 139}, {'Z', 140}, {'H', 141}, {'D', 142}, {'F', 134}};
  const char c = char(event->message & charCodeMask);
  const char upper = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
  for (const auto& t : kTools)
    if (upper == t.letter) BodyCall(&WindowBodies::HandlePWToolClick, t.tool);
  if (upper == 'O') BodyCall(&WindowBodies::HandleOverviewClick, SInt16(0));
  if (upper == 'P') BodyCall(&WindowBodies::HandlePrescanClick);
  if (upper == 'S') BodyCall(&WindowBodies::HandleScanButtonClick);
}

void HandleUpdateEvent(EventRecord* event) {
  auto window = reinterpret_cast<WindowRef>(event->message);
  if (!window) return;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(window);
  RGBColor back{};
  GetBackColor(&back);
  BeginUpdate(window);
  if (IsSettings(window)) {
    BodyCall(&WindowBodies::DrawSettingWindow);
    DrawControls(window);
  } else if (IsPreview(window)) {
    BodyCall(&WindowBodies::DrawPreviewWindow, SInt16(1));
    DrawControls(window);
  } else if (IsScanJob(window)) {
    BodyCall(&WindowBodies::DrawScanJobWindow);
    DrawControls(window);
  } else if (IsInfo(window)) {
    DrawControls(window);
    BodyCall(&WindowBodies::DrawInfoWindow);
  } else if (IsTag(window)) {
    BodyCall(&WindowBodies::T3_TAGW_DrawTagWindow, PreviewTagWindowList(), window);
  }
  EndUpdate(window);
  RGBBackColor(&back);
  SetPort(saved);
}

void WM_IdleEventProcess(EventLoopTimerRef, void*) {
  // The timer also fires inside a host's modal loop (its About box), whose
  // resource file is then current: the idle drawing (the frame's ants, the
  // tag windows, the cursor) finds the preview's layout in the framework's.
  BasePIResFileScope resources;
  MThreadYieldCPU();
  HandleIdle();
}

void HandleIdle() {
  if (gCloseWhenIdle && !PreviewRunning()) {
    gCloseWhenIdle = false;
    LeaveLoopNow();
  }
  if (ToolDialog() || FilmTable()) return;
  WindowRef front = KVSAFrontNonFloatingWindow();
  GrafPtr saved = nullptr;
  GetPort(&saved);
  const UInt32 now = TickCount();
  // An armed test scan fires once: it ends the loop with the scan flag and
  // disarms itself, so the next set-up does not scan again.
  if (gTestScanMode && now - gTestScanMode > kTestScanWait) {
    gTestScanMode = 0;
    gDone = SInt16(gDone | kWMLeaveLoop | kWMScanJobs);
    return;
  }
  // The tag windows, the information and scan-job windows set the cursor
  // over themselves; the preview then leaves it alone.
  bool taken = false;
  if (gHaveFocus) {
    taken = BodyCall(&WindowBodies::T3_TAGW_HandleIdle, SInt16(0), PreviewTagWindowList()) != 0;
    taken = BodyCall(&WindowBodies::InfoWindowIdle, SInt16(0)) != 0 || taken;
    taken = BodyCall(&WindowBodies::HandleScanJobWindowIdle, SInt16(0)) != 0 || taken;
  }
  if (gHaveFocus && gSettingWindow && IsSettings(front)) {
    SetPortWindowPort(front);
    TakeOverIdleField();
    IdleControls(front);
    if (!taken) BodyCall(&WindowBodies::UpdateCurSorSW);
    BodyCall(&WindowBodies::WMSWHandleWebStyleControlIdle, SInt16(1));
  } else if (gHaveFocus && gPreviewWindow && IsPreview(front)) {
    SetPortWindowPort(front);
    if (taken) gPWCurrentCursor = 0;
    else UpdateCursorShape();
  }
  if (gHaveFocus && gPreviewWindow) {
    if (gPreviewWindow->window) IdleControls(gPreviewWindow->window);
    BodyCall(&WindowBodies::AnimateCurrentFrame);
    BodyCall(&WindowBodies::HandleFlashBWMarkerIdle, gPreviewWindow->window);
    // Cross-hair lines follow the mouse with the frame tool and the dropper.
    if (gPWCurrentTool == 139 || gPWCurrentTool == 142)
      BodyCall(&WindowBodies::DrawAuxLine, SInt16(0));
    if (checkAutoOverview) {
      if (gPreviewWindow->busy == 0 && (gAIM.uipb.u32(uipb::kPrefFlags) & 0x10))
        BodyCall(&WindowBodies::HandleOverviewClick, SInt16(0));
      checkAutoOverview = false;
    }
    const UInt32 options = gAIM.uipb.u32(uipb::kPrefFlags);
    if (gPreviewWindow->busy == 0 && (options & 0xC) == 0xC && NowMicroseconds() >= gPollButton) {
      SInt16 presses = 0;
      if (SEMGetGoButton(0, &presses) == 1 && presses > 0) {
        if (gPreviewWindow->overviewButton) {
          HiliteControl(gPreviewWindow->overviewButton, 10);
          HiliteControl(gPreviewWindow->overviewButton, 0);
        }
        BodyCall(&WindowBodies::HandleOverviewClick, SInt16(0));
        SEMSetGoButton(0, 1);
      }
      gPollButton = NowMicroseconds() + gWMUIResSettings[0];
    }
    // A prescan that ended while the windows were inactive shows its job now.
    PREVIEWIMAGE* image = PRVMGetPreviewImage();
    if (gPreviewWindow->busy == 0 && image && (image->flags & kPVViewSwitchPending) && T3WM_AreMainWindowsActive()) {
      image->flags &= ~kPVViewSwitchPending;
      BodyCall(&WindowBodies::WMPWDoViewChanged, long(SJDBGetCur()), -1L);
      CIMCallSelf(CIM_RebuildAll, kCIMPreview, 0, 0);
    }
    if (gFilmTypeSelectPopup == 1) {
      gFilmTypeSelectPopup = 0;
      if (gFilmTypeSelectTimerRef) SetEventLoopTimerNextFireTime(gFilmTypeSelectTimerRef, kEventDurationNoWait);
    }
  }
  SetPort(saved);
}
