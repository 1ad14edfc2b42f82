// SPDX-License-Identifier: GPL-3.0-or-later
// The curves screen's file dialogs: the load dialog (item list 701, a
// caption) and the save dialog (item list 702: 1 format menu, 2 channels
// menu, 3 a note, 4 and 5 the captions of the two menus).
#include <glimmerset/CurveFiles.h>
#include <glimmerset/CurveScreen.h>
#include <glimmerset/WindowManager.h>

#include "WindowLinks.h"

#include <toolbox/Navigation.h>
#include <toolbox/Resources.h>

#include <cstdlib>

namespace {

// Runs the load and save dialogs through Navigation Services and hands the chosen file to the
// curve file code. Navi_LoadCurve and Navi_SaveCurve build the options, then wait in NavGetFile or
// NavPutFile while the event procedures add the custom items at the start, lay them out and
// release their resource at the end. The save dialog writes the user's format and channel count
// into a CurveSaveRecord, which Navi_SaveCurve reads once the dialog has closed. The item list
// handle and the last rectangle edges are globals shared by both dialogs, so the code relies on
// one dialog being open at a time.
enum : SInt16 { kCurveLoadItems = 701, kCurveSaveItems = 702, kCurveLoadTitle = 2, kCurveSaveTitle = 3 };
enum : SInt16 { kCurveFormatMenu = 1, kCurveChannelsMenu = 2, kCurveChannelsCaption = 5, kCurveFormatCaption = 4 };
enum : SInt16 { kCurveCurrentChannel = 1, kCurveAllChannels = 2 };

// Lives in Navi_SaveCurve and reaches the callback as its user data. A count of 1 stands for the
// current channel, a larger one for the channels from 0 upwards.
struct CurveSaveRecord {
  SInt16 format;
  SInt16 count;
  SInt16 colourMode;
};

Handle gCurveDitlList = nullptr;
// This and the next hold the right and bottom edges last asked for, as coordinates rather than
// sizes, for comparison in CurveDialogCustomize.
SInt16 gCurveLastTryWidth = 0;
SInt16 gCurveLastTryHeight = 0;

ControlRef CurveDialogItem(NavCBRec* p, SInt16 n) {
  SInt16 first = 0;
  ControlRef c = nullptr;
  // The added items are numbered after the dialog's own, so n counts from the first custom item. A
  // failed lookup leaves c null, which the layout helpers accept.
  if (NavCustomControl(p->context, kNavCtlGetFirstControlID, &first) == noErr)
    GetDialogItemAsControl(GetDialogFromWindow(p->window), SInt16(first + n), &c);
  return c;
}

void CurveDialogCustomize(NavCBRec* p, SInt16 width, SInt16 height) {
  Rect& r = p->customRect;
  // An empty corner marks the first request, answered with the wanted size. Navigation Services
  // may then come back with another rectangle and asks again until it stops changing. An edge that
  // differs from the last try and leaves too little room is widened once more: with left 0 and
  // width 400, an offer of 380 goes back to 400. An edge equal to the last try is left alone,
  // which lets the exchange end.
  if (r.right == 0 && r.bottom == 0) {
    r.right = SInt16(r.left + width);
    r.bottom = SInt16(r.top + height);
  } else {
    if (r.right != gCurveLastTryWidth && r.right - r.left < width) r.right = SInt16(r.left + width);
    if (r.bottom != gCurveLastTryHeight && r.bottom - r.top < height) r.bottom = SInt16(r.top + height);
  }
  gCurveLastTryWidth = r.right;
  gCurveLastTryHeight = r.bottom;
}

void MoveCurveItemLeftTo(ControlRef c, SInt16 left) {
  if (!c) return;
  Rect r{};
  GetControlBounds(c, &r);
  MoveControl(c, left, r.top);
}

SInt16 CurveItemRight(ControlRef c) {
  Rect r{};
  // A null control leaves the rectangle zeroed, so the right edge reads as 0.
  if (c) GetControlBounds(c, &r);
  return r.right;
}

void HandleLoaDlgUIItemsLayout(NavCBRec* p) {
  const SInt16 width = SInt16(p->customRect.right - p->customRect.left);
  // Half the difference from 450 becomes the left margin: at the requested width of 496 it is (496
  // - 450) / 2 = 23.
  MoveCurveItemLeftTo(CurveDialogItem(p, 1), SInt16(p->customRect.left + std::abs(width - 450) / 2));
}

void HandleSaveDlgUIItemsLayout(NavCBRec* p) {
  const SInt16 width = SInt16(p->customRect.right - p->customRect.left);
  // The items are placed from left to right, each from the right edge of the one before, which has
  // already moved. Changing the order would read stale edges.
  MoveCurveItemLeftTo(CurveDialogItem(p, kCurveFormatCaption), SInt16(p->customRect.left + std::abs(width - 354) / 2));
  MoveCurveItemLeftTo(CurveDialogItem(p, kCurveFormatMenu), CurveItemRight(CurveDialogItem(p, kCurveFormatCaption)));
  MoveCurveItemLeftTo(CurveDialogItem(p, kCurveChannelsCaption), SInt16(CurveItemRight(CurveDialogItem(p, kCurveFormatMenu)) + 38));
  MoveCurveItemLeftTo(CurveDialogItem(p, kCurveChannelsMenu), SInt16(CurveItemRight(CurveDialogItem(p, kCurveChannelsCaption)) + 1));
}

bool AddCurveDialogItems(NavCBRec* p, SInt16 id) {
  // The handle stays in the global even when adding the items fails, so that the terminate
  // callback can still release it.
  gCurveDitlList = GetResource(FourCC("DITL"), id);
  return gCurveDitlList && NavCustomControl(p->context, kNavCtlAddControlList, gCurveDitlList) == noErr;
}

void ReleaseCurveDialogItems() {
  if (gCurveDitlList) ReleaseResource(gCurveDitlList);
  gCurveDitlList = nullptr;
}

// An update of another window goes to the window manager, so that the
// tool dialog behind the file dialog redraws.
void PassCurveDialogUpdate(NavCBRec* p, EventRecord* event) {
  if (event->what == updateEvt && reinterpret_cast<WindowRef>(event->message) != p->window)
    if (auto process = GetWindowLinks().WM_ProcessEvent) process(event);
}

SInt16 CurveSaveAllCount(SInt16 colourMode) { return CurveModeChannels(colourMode); }

void StartCurveSave(NavCBRec* p, CurveSaveRecord* record) {
  if (!AddCurveDialogItems(p, kCurveSaveItems)) return;
  ControlRef channels = CurveDialogItem(p, kCurveChannelsMenu);
  // Grey and Lab have a single channel, so the item for all channels is disabled and the current
  // channel is chosen. RGB and CMYK start on all channels, with counts of 4 and 5.
  const bool single = CurveModeChannels(record->colourMode) == 1;
  if (channels) {
    MenuRef menu = nullptr;
    GetControlData(channels, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr);
    if (single) DisableMenuItem(menu, kCurveAllChannels);
    else EnableMenuItem(menu, kCurveAllChannels);
    SetControlValue(channels, single ? kCurveCurrentChannel : kCurveAllChannels);
  }
  record->count = CurveSaveAllCount(record->colourMode);
  if (ControlRef format = CurveDialogItem(p, kCurveFormatMenu)) SetControlValue(format, record->format);
  HandleSaveDlgUIItemsLayout(p);
}

// A press on a custom item: the dialog leaves the tracking to us.
ControlRef TrackCurveDialogItem(NavCBRec* p, EventRecord* event) {
  CGrafPtr saved = nullptr;
  // GlobalToLocal works in the current port, so the dialog's port is set for the conversion and
  // the caller's port is put back afterwards.
  GetPort(&saved);
  SetPortWindowPort(p->window);
  Point local = event->where;
  GlobalToLocal(&local);
  ControlRef control = FindControlUnderMouse(local, p->window, nullptr);
  // Letting go of the mouse outside the control gives kControlNoPart, which counts as no click.
  if (control && HandleControlClick(control, local, event->modifiers, nullptr) == kControlNoPart) control = nullptr;
  SetPort(saved);
  return control;
}

void ClickCurveSave(NavCBRec* p, EventRecord* event, CurveSaveRecord* record) {
  ControlRef control = TrackCurveDialogItem(p, event);
  if (!control) return;
  ControlRef channels = CurveDialogItem(p, kCurveChannelsMenu);
  if (control == CurveDialogItem(p, kCurveFormatMenu)) {
    const SInt16 value = GetControlValue(control);
    // Choosing the same format again changes nothing, so a channel choice already made survives.
    if (value == record->format) return;
    record->format = value;
    // The editor format takes the channels together, so the menu is set to all and locked, and the
    // count follows it. Going back to another format unlocks the menu but keeps that count until
    // the user picks again.
    if (value == kCurveFileEditor) {
      SetControlValue(channels, kCurveAllChannels);
      DeactivateControl(channels);
      record->count = CurveSaveAllCount(record->colourMode);
    } else {
      ActivateControl(channels);
    }
  } else if (control == channels) {
    record->count = GetControlValue(control) == kCurveAllChannels ? CurveSaveAllCount(record->colourMode) : 1;
  }
}

void mySaveEventProc(NavEventCallbackMessage selector, NavCBRecPtr p, void* userData) {
  auto* record = static_cast<CurveSaveRecord*>(userData);
  switch (selector) {
    case kNavCBStart: StartCurveSave(p, record); break;
    case kNavCBEvent: {
      EventRecord* event = p->eventData.eventDataParms.event;
      // Mouse presses go to the custom items; other events matter here just when they are updates
      // for another window.
      if (event->what == mouseDown) ClickCurveSave(p, event, record);
      else PassCurveDialogUpdate(p, event);
      break;
    }
    case kNavCBCustomize: CurveDialogCustomize(p, 400, 40); break;
    case kNavCBAdjustRect: HandleSaveDlgUIItemsLayout(p); break;
    case kNavCBTerminate: ReleaseCurveDialogItems(); break;
    default: break;
  }
}

void myLoadEventProc(NavEventCallbackMessage selector, NavCBRecPtr p, void*) {
  switch (selector) {
    case kNavCBStart:
      if (AddCurveDialogItems(p, kCurveLoadItems)) HandleLoaDlgUIItemsLayout(p);
      break;
    case kNavCBEvent: PassCurveDialogUpdate(p, p->eventData.eventDataParms.event); break;
    case kNavCBCustomize: CurveDialogCustomize(p, 496, 40); break;
    case kNavCBAdjustRect: HandleLoaDlgUIItemsLayout(p); break;
    case kNavCBTerminate: ReleaseCurveDialogItems(); break;
    default: break;
  }
}

NavDialogOptions CurveDialogOptions(SInt16 title, NavDialogOptionFlags off) {
  NavDialogOptions options;
  NavGetDefaultDialogOptions(&options);
  // Flags are cleared from the defaults first, then the fixed one is added. Previews go in both
  // dialogs, and the caller's flags go with them.
  options.dialogOptionFlags &= ~(kNavAllowPreviews | off);
  options.dialogOptionFlags |= kNavDontAutoTranslate;
  GetIndString(options.windowTitle, kCurveFileStrings, title);
  return options;
}

bool FirstChosenCurveFile(NavReplyRecord* reply, FSSpec* file) {
  long count = 0;
  // Descriptor lists count from 1, so index 1 is the first chosen file; further files are ignored.
  return AECountItems(&reply->selection, &count) == noErr && count > 0 &&
         AEGetNthPtr(&reply->selection, 1, typeFSS, nullptr, nullptr, file, sizeof *file, nullptr) == noErr;
}

}  // namespace

OSErr QCurveScreen::Navi_LoadCurve() {
  NavDialogOptions options = CurveDialogOptions(kCurveLoadTitle, 0);
  // The block is a NavTypeList: an 8-byte header, then 4 bytes for each type, 16 in all. The clear
  // allocation leaves the header fields not set below at zero.
  Handle types = NewHandleClear(8 + 2 * 4);
  if (!types) return memFullErr;
  unsigned char* t = reinterpret_cast<unsigned char*>(*types);
  // The type count is a big-endian 16-bit field in bytes 6 and 7, so setting the low byte is
  // enough.
  t[7] = 2;
  for (int i = 0; i < 2; ++i) {
    const OSType type = i == 0 ? FourCC("crvQ") : FourCC("8BSC");
    // The codes are written byte by byte with the high byte first, which gives the same layout on
    // either host byte order.
    for (int b = 0; b < 4; ++b) t[8 + 4 * i + b] = UInt8(type >> (24 - 8 * b));
  }
  NavReplyRecord reply{};
  OSErr result = NavGetFile(nullptr, &reply, &options, myLoadEventProc, nullptr, nullptr, types, nullptr);
  DisposeHandle(types);
  if (!reply.validRecord || result != noErr) {
    NavDisposeReply(&reply);
    // Cancelled: nothing read, so nothing to report.
    return result == noErr ? OSErr(userCanceledErr) : result;
  }
  FSSpec file{};
  const bool chosen = FirstChosenCurveFile(&reply, &file);
  // The file has been copied out by now, so the reply can go before the slower reading starts.
  NavDisposeReply(&reply);
  if (!chosen) return fnfErr;
  return LoadCurveFile(file, mFileColorMode, &mRecord);
}

OSErr QCurveScreen::Navi_SaveCurve() {
  // All channels until the dialog's channels menu says otherwise.
  CurveSaveRecord record{kCurveFileOwn, CurveModeChannels(mFileColorMode), mFileColorMode};
  NavDialogOptions options = CurveDialogOptions(kCurveSaveTitle, kNavAllowMultipleFiles);
  // The custom format menu makes this choice, so the standard type menu is turned off.
  options.dialogOptionFlags |= kNavNoTypePopup;
  NavReplyRecord reply{};
  OSErr result = NavPutFile(nullptr, &reply, &options, mySaveEventProc, 0, 0, &record);
  // Comes before the result is checked, so a cancelled dialog drops its menus too.
  DisposeCurvePopupMenus({16558, 16559});
  if (!reply.validRecord || result != noErr) {
    NavDisposeReply(&reply);
    return result;
  }
  FSSpec file{};
  if (!FirstChosenCurveFile(&reply, &file)) {
    NavDisposeReply(&reply);
    return fnfErr;
  }
  result = SaveCurveFile(file, reply.replacing, mRecord, record.format, record.count);
  // Completing the save needs the reply still alive and the file already written, so it sits
  // between SaveCurveFile and NavDisposeReply.
  if (result == noErr) result = NavCompleteSave(&reply, kNavTranslateInPlace);
  NavDisposeReply(&reply);
  return result;
}
