// SPDX-License-Identifier: GPL-3.0-or-later
// The scan-job window's set-up, the buttons' active states, the click
// dispatch to the job commands and the layout after a resize. The list
// (ScanJobList.cpp), the commands (ScanJobCommands.cpp), the thumbnails
// (JobThumbnails.cpp) and the format button (FormatButton.cpp) are their
// own units.
#include <glimmerset/FormatButton.h>
#include <glimmerset/JobThumbnails.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/ScanJobWindow.h>
#include <glimmerset/UIRegistry.h>
#include <glimmerset/WindowBodies.h>

#include "ScanJobWindowRecord.h"

#include <widgetry/YellowTags.h>

#include <toolbox/CarbonEvents.h>
#include <toolbox/Endian.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>
#include <toolbox/Windows.h>

#include <algorithm>

ScanJobWindowRecord* gScanJobWindow = nullptr;

namespace {

namespace sjw {
constexpr SInt16 kButtonRise = 27;     // a button's top above the bottom edge
constexpr SInt16 kListGap = 35;        // the list's bottom above the bottom edge
constexpr SInt16 kGrowBox = 15;
constexpr SInt16 kRowHeight = 30;
constexpr SInt16 kHelpTags = 16140;
constexpr SInt16 kFormatTagItem = 8;
enum : SInt16 {
  kMoveUp = 19001,
  kMoveDown = 19002,
  kAdd = 19003,
  kDuplicate = 19004,
  kDelete = 19005,
  kJobManager = 19006,
  kCheck = 19007,
  kSelectAll = 19008,
  kFormat = 19010,
};
constexpr SInt16 kNoThumbnail = 19001, kAltThumbnail = 19002;

ScanJobWindowRecord& SJW() { return *gScanJobWindow; }

Rect PortBounds() {
  Rect r{};
  GetPortBounds(GetWindowPort(SJW().window), &r);
  return r;
}

// The buttons that follow the bottom edge, the format button apart.
constexpr ControlRef ScanJobWindowRecord::*kBottomButtons[] = {
    &ScanJobWindowRecord::checkButton,      &ScanJobWindowRecord::deleteButton,
    &ScanJobWindowRecord::jobManagerButton, &ScanJobWindowRecord::addButton,
    &ScanJobWindowRecord::duplicateButton,  &ScanJobWindowRecord::moveUpButton,
    &ScanJobWindowRecord::moveDownButton,   &ScanJobWindowRecord::selectAllButton};

SInt16 gPreviousSelected = -1;  // rows selected at the last active-state update
Rect gReferenceSize{};          // only its width and height are used
EventHandlerRef gResizeHandler = nullptr;

void SetActive(ControlRef c, bool on) {
  if (!c) return;
  if (on) ActivateControl(c);
  else DeactivateControl(c);
}

void RunCommandOf(ControlRef c) {
  ScanJobWindowRecord& w = SJW();
  if (c == w.addButton) AddNewJob();
  else if (c == w.deleteButton) DeleteJob();
  else if (c == w.duplicateButton) DuplicateJob();
  else if (c == w.jobManagerButton) SaveTemplate();
  else if (c == w.checkButton) CheckJob();
  else if (c == w.moveUpButton) MoveUpJob();
  else if (c == w.moveDownButton) MoveDownJob();
  else if (c && c == w.formatButton) WMSJWHandleFormatButtonClick();
  else if (c == w.selectAllButton) SelectAll();
}

// A size change ends with bounds that keep the width and change the height
// in whole rows from the size of the last layout; bounds that do not are
// set right, which comes back here once more with the right size. The
// size the window manager gives a maximized window (and the one it gives
// back when it restores it) is taken as it is: the desktop would not take
// another.
OSStatus WMSJWCustomWindowEventHandler(EventHandlerCallRef, EventRef event, void*) {
  if (!gScanJobWindow || !SJW().window) return eventNotHandledErr;
  UInt32 attributes = 0;
  GetEventParameter(event, kEventParamAttributes, typeUInt32, nullptr, sizeof attributes, nullptr, &attributes);
  if (!(attributes & kWindowBoundsChangeSizeChanged)) return eventNotHandledErr;
  Rect now{};
  GetEventParameter(event, kEventParamCurrentBounds, typeQDRectangle, nullptr, sizeof now, nullptr, &now);
  if (attributes & kWindowBoundsChangeZoom) {
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPortWindowPort(SJW().window);
    const Rect port = PortBounds();
    WMSJWResizeWindow(SInt16(port.right - port.left), SInt16(port.bottom - port.top));
    SetPort(saved);
    return noErr;
  }
  // The resize starts from the size of the last layout.
  const Rect start{now.top, now.left, SInt16(now.top + gReferenceSize.bottom - gReferenceSize.top),
                   SInt16(now.left + gReferenceSize.right - gReferenceSize.left)};
  Rect row{};
  TBGetDataBrowserItemRect(gSJQWDataBrowser, 1, &row);
  const SInt16 rowHeight = row.bottom > row.top ? SInt16(row.bottom - row.top) : kRowHeight;
  Rect fixed = WMSJWConstrainResize(start, now, rowHeight);
  if (now.bottom - now.top == kMinScanJobHeight) fixed.bottom = now.bottom;  // the minimum, set by the rule above
  GrafPtr saved = nullptr;
  GetPort(&saved);
  if (!EqualRect(&fixed, &now)) {
    SetWindowBounds(SJW().window, kWindowContentRgn, &fixed);
  } else {
    SetPortWindowPort(SJW().window);
    const Rect port = PortBounds();
    WMSJWResizeWindow(SInt16(port.right - port.left), SInt16(port.bottom - port.top));
  }
  SetPort(saved);
  return noErr;
}

}  // namespace sjw
}  // namespace

ControlRef WMSJWGetButtonControl(SInt16 id) {
  using namespace sjw;
  Handle place = GetResource(FourCC("RECT"), id);
  if (!place || GetHandleSize(place) < 4) return nullptr;  // no placement: no button
  const SInt16 top = SInt16(be::Get16(*place)), left = SInt16(be::Get16(*place + 2));
  ControlRef c = GetNewControl(id, sjw::SJW().window);
  if (!c) return nullptr;
  const Rect port = PortBounds();
  MoveControl(c, SInt16(port.left + left), SInt16(port.bottom - top));
  ShowControl(c);
  return c;
}

ControlRef scanjobs::controlID2Handle(SInt16 id) {
  using namespace sjw;
  if (!gScanJobWindow) return nullptr;
  switch (id) {
    case kMoveUp: return sjw::SJW().moveUpButton;
    case kMoveDown: return sjw::SJW().moveDownButton;
    case kAdd: return sjw::SJW().addButton;
    case kDuplicate: return sjw::SJW().duplicateButton;
    case kDelete: return sjw::SJW().deleteButton;
    case kJobManager: return sjw::SJW().jobManagerButton;
    case kCheck: return sjw::SJW().checkButton;
    default: return nullptr;
  }
}

void InitScanJobWindowYellowTags() {
  YTMRegisterYellowTagsByResource(sjw::SJW().window, [](short key) { return scanjobs::controlID2Handle(key); }, sjw::kHelpTags);
}

void InitScanJobWindow() {
  using namespace sjw;
  ScanJobWindowRecord& w = sjw::SJW();
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(w.window);
  gPreviousSelected = -1;
  w.checkButton = GetNewControl(kCheck, w.window);
  w.deleteButton = GetNewControl(kDelete, w.window);
  w.jobManagerButton = GetNewControl(kJobManager, w.window);
  w.addButton = GetNewControl(kAdd, w.window);
  w.duplicateButton = GetNewControl(kDuplicate, w.window);
  w.selectAllButton = GetNewControl(kSelectAll, w.window);
  w.moveUpButton = WMSJWGetButtonControl(kMoveUp);
  w.moveDownButton = WMSJWGetButtonControl(kMoveDown);
  if (w.moveUpButton) HideControl(w.moveUpButton);
  if (w.moveDownButton) HideControl(w.moveDownButton);
  const Rect port = PortBounds();
  for (ControlRef ScanJobWindowRecord::*b : kBottomButtons) {
    if (!(w.*b)) continue;
    Rect r{};
    GetControlBounds(w.*b, &r);
    MoveControl(w.*b, r.left, SInt16(port.bottom - kButtonRise));
  }
  ControlFontStyleRec style{};
  style.flags = kControlUseSizeMask;
  style.size = 10;
  for (ControlRef c : {w.checkButton, w.addButton, w.deleteButton, w.jobManagerButton, w.duplicateButton,
                       w.selectAllButton})
    if (c) SetControlFontStyle(c, &style);
  if (UIGetUIRunningMode() == kRunBatch) {
    w.formatButton = WMSJWSetupFormatButton(kFormat, kFormat);
    if (w.formatButton) YTMRegisterYellowTag(w.window, w.formatButton, 0, nullptr, kHelpTags, kFormatTagItem);
  }
  w.noThumbnailPicture = GetPicture(kNoThumbnail);
  w.altThumbnailPicture = GetPicture(kAltThumbnail);
  CreateList(&gSJQWDataBrowser);
  InitScanJobWindowYellowTags();
  WMSJWNewThumbnailBuffer();
  WMSJWCreateStoredOverviewThumbnails();
  WMSJWSetupCustomWindow(&w.window);
  SetPort(saved);
}

void TermScanJobWindow() {
  // The format button's menu was installed among the pop-up menus with the
  // host's formats in it: it goes, so the next set-up starts from the
  // resource again.
  if (sjw::SJW().formatButton) {
    MenuRef menu = nullptr;
    GetControlData(sjw::SJW().formatButton, kControlMenuPart, kControlBevelButtonMenuHandleTag, sizeof menu, &menu,
                   nullptr);
    if (menu) DisposeMenu(menu);
  }
  WMSJWDisposeThumbnailBuffer();
  if (sjw::gResizeHandler) RemoveEventHandler(sjw::gResizeHandler);
  sjw::gResizeHandler = nullptr;
  // The stock pictures are resources of the framework's file: they go with it.
  sjw::SJW().noThumbnailPicture = nullptr;
  sjw::SJW().altThumbnailPicture = nullptr;
  gSJQWDataBrowser = nullptr;  // goes with the window
}

void DrawScanJobWindow() { DrawControls(sjw::SJW().window); }

SInt16 HandleScanJobWindowIdle() {
  if (!gScanJobWindow || !sjw::SJW().window || !IsWindowVisible(sjw::SJW().window)) return 0;
  Point mouse{};
  GetGlobalMouse(&mouse);
  WindowRef under = nullptr;
  if (FindWindow(mouse, &under) == inDesk || under != sjw::SJW().window) return 0;
  InitCursor();
  return 1;
}

// Activation changes nothing in the window: its buttons keep the states the
// selection gave them.
void ScanJobWinActivateHandler(WindowRef, Boolean) {}

SInt16 WMSJWGetGrowBoxRect(Rect* out) {
  const Rect port = sjw::PortBounds();
  *out = Rect{SInt16(port.bottom - sjw::kGrowBox), SInt16(port.right - sjw::kGrowBox), port.bottom, port.right};
  return 1;
}

void HandleScanJobWindowClick(EventRecord* event, Point where) {
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(sjw::SJW().window);
  Rect grow{};
  WMSJWGetGrowBoxRect(&grow);
  ControlRef hit = PtInRect(where, &grow) ? nullptr : FindControlUnderMouse(where, sjw::SJW().window, nullptr);
  // The list ends its own edit; the edit field keeps it.
  ControlRef field = nullptr;
  GetKeyboardFocus(sjw::SJW().window, &field);
  if (hit != gSJQWDataBrowser && hit != field) WMSJWAcceptJobEdit();
  if (hit && IsControlActive(hit)) {
    const EventModifiers modifiers = event ? event->modifiers : 0;
    if (hit == gSJQWDataBrowser) {
      HandleControlClick(hit, where, modifiers, nullptr);  // the list tracks and tells its own callbacks
    } else if (HandleControlClick(hit, where, modifiers, reinterpret_cast<ControlActionUPP>(-1)) != kControlNoPart) {
      sjw::RunCommandOf(hit);
    }
  }
  SetPort(saved);
}

SInt16 HandleScanJobWindowKey(const EventRecord* event) {
  DataBrowserItemID item = kDataBrowserNoItem;
  if (!event || !gScanJobWindow || !gSJQWDataBrowser) return 0;
  if (GetDataBrowserEditItem(gSJQWDataBrowser, &item, nullptr) != noErr || item == kDataBrowserNoItem) {
    const char c = char(event->message & charCodeMask);
    if (TBKeyboardWindow() != sjw::SJW().window || !(event->modifiers & cmdKey) || (c != 'a' && c != 'A')) return 0;
    SelectAll();
    return 1;
  }
  ControlRef field = nullptr;
  GetKeyboardFocus(sjw::SJW().window, &field);
  if (!field) return 0;
  const bool took = HandleControlKey(field, SInt16((event->message & keyCodeMask) >> 8),
                                     SInt16(event->message & charCodeMask), event->modifiers) != kControlNoPart;
  return took || !(event->modifiers & cmdKey) ? 1 : 0;
}

void WMSJWHiliteControls() {
  const SInt16 selected = WMSJWSelectNum();
  if (selected == sjw::gPreviousSelected) return;
  sjw::gPreviousSelected = selected;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(sjw::SJW().window);
  ScanJobWindowRecord& w = sjw::SJW();
  const bool any = selected > 0, one = selected == 1;
  sjw::SetActive(w.moveUpButton, one);
  sjw::SetActive(w.moveDownButton, one);
  sjw::SetActive(w.duplicateButton, any);
  sjw::SetActive(w.deleteButton, any);
  sjw::SetActive(w.checkButton, any);
  SetPort(saved);
}

SInt16 WMSJWHandleJobSelect(SInt16 value) {
  WMSJWHiliteControls();
  CIMEvent(CIM_SelectionChanged, kCIMScanJob, value, 0);
  return 1;
}

void WMSJWSetBusyButtons(SInt16 mode) {
  if (!gScanJobWindow || !sjw::SJW().window) return;
  sjw::SetActive(sjw::SJW().deleteButton, mode != 2);
  sjw::SetActive(sjw::SJW().jobManagerButton, mode != 2);
}

Rect WMSJWConstrainResize(const Rect& start, const Rect& proposed, SInt16 rowHeight) {
  Rect r = proposed;
  if (r.bottom - r.top <= kMinScanJobHeight - 1) {
    r.bottom = SInt16(r.top + kMinScanJobHeight);
  } else if (rowHeight > 0 && (r.bottom - start.bottom) % rowHeight != 0) {
    r.bottom = SInt16(start.bottom + (r.bottom - start.bottom) / rowHeight * rowHeight);
  }
  r.right = start.right;
  return r;
}

void WMSJWResizeWindow(SInt16 width, SInt16 height) {
  using namespace sjw;
  ScanJobWindowRecord& w = sjw::SJW();
  const SInt16 dw = SInt16(width - (gReferenceSize.right - gReferenceSize.left));
  const SInt16 dh = SInt16(height - (gReferenceSize.bottom - gReferenceSize.top));
  if (dw == 0 && dh == 0) return;
  const Rect port = PortBounds();
  EraseRect(&port);
  // The buttons keep their places from the left edge and follow the bottom
  // one; the list follows both.
  for (ControlRef ScanJobWindowRecord::*b : kBottomButtons) {
    if (!(w.*b)) continue;
    Rect r{};
    GetControlBounds(w.*b, &r);
    MoveControl(w.*b, r.left, SInt16(r.top + dh));
  }
  if (w.formatButton) {
    Rect r{};
    GetControlBounds(w.formatButton, &r);
    MoveControl(w.formatButton, r.left, SInt16(r.top + dh));
  }
  if (gSJQWDataBrowser) {
    Rect r{};
    GetControlBounds(gSJQWDataBrowser, &r);
    SizeControl(gSJQWDataBrowser, SInt16(r.right - r.left + dw), SInt16(port.bottom - kListGap - r.top));
  }
  gReferenceSize = port;
  InvalWindowRect(w.window, &port);
}

SInt16 WMSJWSetupCustomWindow(WindowRef* window) {
  static const EventTypeSpec kEvents[] = {{kEventClassWindow, kEventWindowBoundsChanged}};
  if (!window || !*window) return 0;
  if (!sjw::gResizeHandler)
    InstallWindowEventHandler(*window, sjw::WMSJWCustomWindowEventHandler, 1, kEvents, nullptr, &sjw::gResizeHandler);
  GetPortBounds(GetWindowPort(*window), &sjw::gReferenceSize);
  return 0;
}

void InstallScanJobWindowBodies() {
  WindowBodies& b = GetWindowBodies();
  b.InitScanJobWindow = InitScanJobWindow;
  b.TermScanJobWindow = TermScanJobWindow;
  b.DrawScanJobWindow = DrawScanJobWindow;
  b.HandleScanJobWindowClick = HandleScanJobWindowClick;
  b.HandleScanJobWindowKey = HandleScanJobWindowKey;
  b.HandleScanJobWindowIdle = HandleScanJobWindowIdle;
  b.ScanJobWinActivateHandler = ScanJobWinActivateHandler;
  b.WMSJWRebuildRows = []() {
    // The preview's depth may have changed: the thumbnail sequence follows.
    WMSJWDisposeThumbnailBuffer();
    WMSJWNewThumbnailBuffer();
    SJWRebuildRows();
    WMSJWHandleJobSelect(0);
    if (UIGetUIRunningMode() == kRunBatch) WMSJWUpdateFileFormatMenu();
    SJWSelectRowQuietly(DataBrowserItemID(SJDBGetPos(SJDBGetCur()) + 1));
  };
  b.WMSJWAddRow = []() {
    SJWRebuildRows();
    SJWSelectRowQuietly(DataBrowserItemID(SJDBGetTotal()));
  };
  b.WMSJWSelectRow = [](long job) { SJWSelectRowQuietly(DataBrowserItemID(SJDBGetPos(SJDBJobID(job)) + 1)); };
  b.WMSJWUpdateCell = [](long job, SInt16 property) { SJWUpdateCell(SJDBJobID(job), DataBrowserPropertyID(property)); };
  b.WMSJWAcceptJobEdit = []() { WMSJWAcceptJobEdit(); };
  b.WMSJWSetButtonsActive = [](Boolean active) { WMSJWSetBusyButtons(active ? 0 : 2); };
  b.WMSJWCreateJobPrescanThumbnail = [](long job) { WMSJWCreateJobPrescanThumbnail(SJDBJobID(job)); };
  b.WMSJWCreateJobOverviewThumbnail = [](long job) { WMSJWCreateJobOverviewThumbnail(SJDBJobID(job)); };
  b.WMSJWRemakeJobThumbnail = [](long job) { WMSJWRemakeJobThumbnail(SJDBJobID(job)); };
  b.WMSJWSetPrescanThumbnail = [](long job, long kind) { WMSJWSetPrescanThumbnail(SJDBJobID(job), SInt16(kind)); };
}
