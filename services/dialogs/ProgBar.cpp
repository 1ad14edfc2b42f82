// SPDX-License-Identifier: GPL-3.0-or-later
// Progress objects: weights, the progress dialog with its stop button, the
// remaining-jobs counter on the dock tile, and the rationed yields of
// worker threads.

#include <servicore/MThread.h>
#include <servicore/ProgBar.h>
#include <servicore/WindowLayers.h>

#include "DialogItems.h"

#include <toolbox/CarbonEvents.h>
#include <toolbox/DeviceWaits.h>
#include <toolbox/DockTile.h>
#include <toolbox/Gestalt.h>
#include <toolbox/Processes.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Stands for "no position remembered yet"; openDialog tests only the horizontal coordinate against
// it, so the two coordinates have to be set together, as closeDialog does.
constexpr SInt16 kNoPosition = -10000;
constexpr char kEscapeChar = 0x1B;

// The bar's share of the dock tile, and its colours.
constexpr float kDockBarLeft = 12;
constexpr UInt32 kDockBarWidth = 104;
constexpr DockTileColor kDockBarFill{0.41f, 0.79f, 0.98f, 0.6f};
constexpr DockTileColor kDockBarTop{0.25f, 0.47f, 0.59f, 0.6f};
constexpr DockTileColor kDockBarBottom{0.49f, 0.95f, 1.0f, 0.6f};
constexpr DockTileColor kDockBarEmpty{1, 1, 1, 0.7f};
constexpr DockTileColor kDockBadge{1, 0, 0, 0.6f};
constexpr DockTileColor kDockBadgeText{1, 1, 1, 1};
constexpr const char* kDockFont = "Helvetica Bold";

// done x scale / total in unsigned 32-bit arithmetic, as the stored records
// of the suite expect; no weight announced shows no progress.
UInt32 Share(UInt32 done, UInt32 scale, UInt32 total) { return total ? UInt32(UInt64(done) * scale / total) : 0; }

// The bar counts in thousandths, so that a long job moves it from the first
// strips on.
constexpr SInt32 kBarSteps = 1000;

// "42%, about 3 min left" ("42%" while no time can be told yet).
void ProgressText(Str255 text, UInt32 percent, long secondsLeft) {
  char s[64];
  int n = 0;
  // A negative time means unknown and leaves the estimate out. Minutes round up, so 60 s reads as
  // 1 min and 61 s as (61 + 59) / 60 = 2 min, while 0 s is raised to 1 s.
  if (secondsLeft < 0)
    n = std::snprintf(s, sizeof s, "%u%%", unsigned(percent));
  else if (secondsLeft < 60)
    n = std::snprintf(s, sizeof s, "%u%%, about %ld s left", unsigned(percent), std::max(secondsLeft, 1L));
  else
    n = std::snprintf(s, sizeof s, "%u%%, about %ld min left", unsigned(percent), (secondsLeft + 59) / 60);
  // snprintf returns the length it wanted, which can exceed the buffer, or a negative value on
  // failure. The clamp keeps the Pascal length byte within the 63 characters that s can hold.
  text[0] = UInt8(std::clamp(n, 0, 63));
  std::memcpy(text + 1, s, text[0]);
}

// A null text leaves the item as it stands, which lets drawStrings change some of the texts and
// keep the others.
void SetItemText(DialogRef dialog, SInt16 item, ConstStr255Param text) {
  if (!text) return;
  if (Handle h = ItemHandle(dialog, item)) SetDialogItemText(h, text);
}

// Escape typed while the dialog shows with its stop button active.
bool IsStopKey(EventRef event, DialogRef dialog, SInt16 stopItem) {
  if (GetEventClass(event) != kEventClassKeyboard || GetEventKind(event) != kEventRawKeyDown) return false;
  // Starts as zero so that an event without a character parameter cannot match Escape.
  char ch = 0;
  GetEventParameter(event, kEventParamKeyMacCharCodes, typeChar, nullptr, sizeof ch, nullptr, &ch);
  ControlRef stop = ItemControl(dialog, stopItem);
  return ch == kEscapeChar && stop && IsControlActive(stop) && IsWindowVisible(GetDialogWindow(dialog));
}

}  // namespace

// Static, so the place where one progress dialog was closed is where the next one opens, whichever
// object owns it.
SInt16 ProgBase::xDlogCoord = kNoPosition;
SInt16 ProgBase::yDlogCoord = kNoPosition;

ProgBase::ProgBase() = default;

ProgBase::ProgBase(long interval, long nextTick) : fYieldInterval(SInt32(interval)), fNextYieldTick(UInt32(nextTick)) {}

ProgBase::~ProgBase() {
  if (HasDialog()) DisposeDialog(fDialog);
}

// closeDialog hides the dialog without disposing of it, so this stays true after a close. The
// pointer is not cleared on disposal either, hence the validity test beside the null test.
bool ProgBase::HasDialog() const { return fDialog && IsValidWindowPtr(GetDialogWindow(fDialog)); }

// There is a single slot for the saved port, so SetDialogPort and RestorePort must pair up and
// cannot nest. Methods that run between the two, such as PollStopButton, moveDialog and
// drawStrings, save the port in a local variable instead.
void ProgBase::SetDialogPort() {
  GetPort(&fSavedPort);
  SetPortWindowPort(GetDialogWindow(fDialog));
}

void ProgBase::RestorePort() { SetPort(fSavedPort); }

UInt32 ProgBase::add2TotalWeight(UInt32 amount) { return fTotalWeight += amount; }
void ProgBase::setTotalWeight(UInt32 total) { fTotalWeight = total; }
void ProgBase::setProcessedWeight(UInt32 processed) { fProcessedWeight = processed; }

// Advances the count, then draws, then handles events. The sum is capped at the total: 150 of 200
// plus 100 gives 200. The port is restored before ServiceDialog, since the events dispatched there
// can run other handlers. Without a dialog the method returns early and does not yield.
UInt32 ProgBase::update(UInt32 amount, LONGRECT* area, IMAGEBUF* image) {
  fProcessedWeight += amount;
  if (fProcessedWeight > fTotalWeight) fProcessedWeight = fTotalWeight;
  if (fDockTileFlag) {
    if (DockTileContextRef context = BeginDockTileContext()) {
      // The filled width follows the share done: weight 50 of 200 gives 50 x 104 / 200 = 26. A
      // total of zero gives width 0.
      const float width = float(Share(fProcessedWeight, kDockBarWidth, fTotalWeight));
      DockTileFillRect(context, kDockBarLeft, 15, width, 10, kDockBarFill);
      DockTileFillRect(context, kDockBarLeft, 14, width, 1, kDockBarTop);
      DockTileFillRect(context, kDockBarLeft, 24, width, 1, kDockBarBottom);
      DockTileFlush(context);
      EndDockTileContext(context);
    }
  }
  if (!HasDialog()) return fProcessedWeight;
  SetDialogPort();
  drawProgressBar(fProcessedWeight, fTotalWeight, area, image);
  RestorePort();
  ServiceDialog();
  if (checkForYield()) MThreadYieldCPU();
  return fProcessedWeight;
}

void ProgBase::PollStopButton() {
  // Only a press can stop the work: tracking with the button up would take
  // a mouse merely resting on the stop button for a click.
  if (!Button()) return;
  // The control is looked up at each poll, and a dialog without a stop item cannot be stopped by
  // the mouse.
  ControlRef stop = ItemControl(fDialog, fStopItem);
  if (!stop) return;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(GetDialogWindow(fDialog));
  Point where;
  // GetMouse answers in the local coordinates of the current port, so the dialog's port must be
  // set first or the click would be tested at the wrong place.
  GetMouse(&where);
  // Tracks the press until the button is released; the result is zero when the release falls
  // outside the control, and the work then goes on.
  const ControlPartCode part = HandleControlClick(stop, where, 0, kControlUseOwnAction);
  SetPort(saved);
  if (part) Stop();
}

// Only requests the stop: the work runs on until its own code asks testAbort. The window is
// hidden, not disposed of, so callers further up the stack can go on using fDialog.
void ProgBase::Stop() {
  setAbort();
  // A scanner that keeps the work waiting (busy) is waited for no longer.
  TBStopDeviceWaits();
  HideWindow(GetDialogWindow(fDialog));
}

// Needs an existing dialog, which update and animateProgressBar check beforehand. The mouse is
// polled only while this process is in front and the dialog is visible, so a dialog hidden by Stop
// takes no second click.
void ProgBase::ServiceDialog() {
  WindowRef window = GetDialogWindow(fDialog);
  if (IsFrontProcess() && IsWindowVisible(window)) PollStopButton();
  if (!HasDialog()) return;
  EventRef event = nullptr;
  const EventTypeSpec activated{kEventClassApplication, kEventAppActivated};
  if (ReceiveNextEvent(1, &activated, kEventDurationNoWait, false, &event) == noErr) {
    if (myEventCompare(event, nullptr)) SelectWindow(window);
    ReleaseEvent(event);
  }
  // Takes at most one event per call and does not wait for one, so the queue drains at the pace at
  // which the job calls update or animateProgressBar.
  if (ReceiveNextEvent(0, nullptr, kEventDurationNoWait, true, &event) == noErr) {
    // Escape, which the window manager's close box of the dialog also
    // sends, presses Stop.
    if (IsStopKey(event, fDialog, fStopItem))
      Stop();
    else
      SendEventToEventTarget(event, GetEventDispatcherTarget());
    ReleaseEvent(event);
  }
}

// The flag is read before it is cleared, so a nonzero argument consumes the request: the first
// such call returns 1, the next 0 unless Stop ran in between.
SInt16 ProgBase::testAbort(SInt16 clear) {
  const SInt16 aborted = (fFlags & kAbortFlag) ? 1 : 0;
  if (clear) clearAbort();
  return aborted;
}

void ProgBase::setAbort() { fFlags |= kAbortFlag; }
void ProgBase::clearAbort() { fFlags &= ~kAbortFlag; }

OSErr ProgBase::openDialog(SInt16 deactivateFloaters, ConstStr255Param title, ConstStr255Param jobName,
                           ConstStr255Param status, ConstStr255Param buttonTitle) {
  // New work: the scanner is waited for again, whatever stopped the last.
  TBResumeDeviceWaits();
  // Comes before the new dialog exists, because the deactivation does nothing while a modal window
  // is in front.
  setFloaterStuff(deactivateFloaters);
  // A dialog kept hidden by an earlier closeDialog is disposed of here and built afresh.
  if (HasDialog()) DisposeDialog(fDialog);
  fDialog = GetNewDialog(fDialogID, nullptr, kFirstWindowOfClass);
  if (!fDialog) return kNoDialogErr;
  WindowRef window = GetDialogWindow(fDialog);
  SetDialogPort();
  // Point takes the vertical coordinate first. The move comes before ShowWindow so that the dialog
  // does not jump on screen.
  if (xDlogCoord != kNoPosition) moveDialog(Point{yDlogCoord, xDlogCoord});
  drawProgressBar(fProcessedWeight, fTotalWeight, nullptr, nullptr);
  drawStrings(title, jobName, status, buttonTitle, nullptr);
  ShowWindow(window);
  DrawControls(window);
  PollStopButton();
  RestorePort();
  return HasDialog() ? OSErr(noErr) : kNoDialogErr;
}

OSErr ProgBase::closeDialog() {
  // A Stop's request outlives the window: the stopped scan's wind-down and
  // the way back to the windows go on after it closes, and a scanner still
  // busy is not waited for there.
  RestoreApplicationDockTileImage();
  if (!HasDialog()) return noErr;
  WindowRef window = GetDialogWindow(fDialog);
  SetDialogPort();
  Rect bounds;
  // These are the global bounds of the content, whose top left corner is what MoveWindow takes in
  // moveDialog, so the dialog does not creep by its title bar from one opening to the next.
  GetWindowBounds(window, kWindowGlobalPortRgn, &bounds);
  xDlogCoord = bounds.left;
  yDlogCoord = bounds.top;
  HideWindow(window);
  // Follows HideWindow because reactivation is refused while a modal window is in front.
  unsetFloaterStuff();
  RestorePort();
  return noErr;
}

void ProgBase::moveDialog(Point topLeft) {
  if (!HasDialog()) return;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  MoveWindow(GetDialogWindow(fDialog), topLeft.h, topLeft.v, false);
  SetPort(saved);
}

void ProgBase::setDialogFilter(ModalFilterUPP filter) { fModalFilter = filter; }

void ProgBase::setFloaterStuff(SInt16 deactivate) {
  if (!deactivate) return;
  DeactivateFloatersAndFirstDocumentWindow();
  // Remembers that this object did the deactivating, so unsetFloaterStuff reactivates once and
  // does nothing for a dialog opened without it.
  fFlags |= kFloatersDeactivatedFlag;
}

void ProgBase::unsetFloaterStuff() {
  if (fFlags & kFloatersDeactivatedFlag) ActivateFloatersAndFirstDocumentWindow();
  fFlags &= ~kFloatersDeactivatedFlag;
}

// A null argument keeps the text already shown; openDialog passes null for the context this way.
void ProgBase::drawStrings(ConstStr255Param title, ConstStr255Param jobName, ConstStr255Param status,
                           ConstStr255Param buttonTitle, ConstStr255Param contextName) {
  if (!HasDialog()) return;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(GetDialogWindow(fDialog));
  if (title) SetWTitle(GetDialogWindow(fDialog), title);
  SetItemText(fDialog, fJobNameItem, jobName);
  SetItemText(fDialog, fStatusItem, status);
  SetItemText(fDialog, fContextItem, contextName);
  if (buttonTitle) {
    if (ControlRef stop = ItemControl(fDialog, fStopItem)) SetControlTitle(stop, buttonTitle);
  }
  DrawDialog(fDialog);
  SetPort(saved);
}

// A count of 7 shows "7", 42 shows "42" and 250 shows "99", because the badge has room for two
// digits. The empty bar is painted first for update to fill.
void ProgBase::setUpDockStatus(SInt16 count) {
  DockTileContextRef context = BeginDockTileContext();
  if (!context) return;
  DockTileFillRect(context, 12, 13, 104, 14, kDockBarEmpty);
  DockTileFillCircle(context, 38, 98, 26, kDockBadge);
  char digits[16];
  if (count <= 9) {
    std::snprintf(digits, sizeof digits, "%ld", long(count));
    DockTileShowText(context, kDockFont, 40, 26, 86, digits, kDockBadgeText);
  } else if (count <= 99) {
    std::snprintf(digits, sizeof digits, "%ld", long(count));
    DockTileShowText(context, kDockFont, 36, 17, 86, digits, kDockBadgeText);
  } else {
    DockTileShowText(context, kDockFont, 36, 17, 86, "99", kDockBadgeText);
  }
  DockTileFlush(context);
  EndDockTileContext(context);
  // Set only after a successful drawing; from then on update paints its bar into the tile.
  fDockTileFlag = 1;
}

// Yields at most once per interval. With an interval of 10 and a next tick of 100, tick 100 gives
// false and tick 101 gives true and moves the limit to 111. Counting from now means that a long
// gap is not made up by a burst of yields.
Boolean ProgBase::checkForYield() {
  const UInt32 now = TickCount();
  if (now <= fNextYieldTick) return false;
  fNextYieldTick = now + UInt32(fYieldInterval);
  return true;
}

// Keeps the bar moving and the stop button alive during stretches that report no weight; the count
// is untouched and the thread does not yield.
void ProgBase::animateProgressBar() {
  if (!HasDialog()) return;
  IdleControls(GetDialogWindow(fDialog));
  ServiceDialog();
}

// ---- ProgBar ----------------------------------------------------------------------

ProgBar::ProgBar() {
  // The numbers below must match the item list of the dialog resource with this ID, since items
  // are found by number alone.
  fDialogID = kDialogID;
  fBarItem = 2;
  fStopItem = 1;
  fJobNameItem = 4;
  fStatusItem = 3;
  fContextItem = 10;
  fProgressTextItem = 7;
}

OSErr ProgBar::drawProgressBar(UInt32 done, UInt32 total, LONGRECT*, IMAGEBUF*) {
  if (!HasDialog()) return 0;
  ControlRef bar = ItemControl(fDialog, fBarItem);
  // Activated at each drawing, before the bar is looked up, because IsStopKey accepts Escape only
  // while this control is active.
  if (ControlRef stop = ItemControl(fDialog, fStopItem)) ActivateControl(stop);
  if (!bar) return 0;
  // With no total announced the bar runs as indeterminate and the text stays empty.
  const Boolean indeterminate = total == 0;
  SetControlData(bar, 0, kControlProgressBarIndeterminateTag, sizeof indeterminate, &indeterminate);
  Str255 text{};
  if (!indeterminate) {
    done = std::min(done, total);
    SetControl32BitMaximum(bar, kBarSteps);
    // Weight 1 of 400 already gives 1 x 1000 / 400 = 2 steps, where a percentage would still be 0.
    SetControl32BitValue(bar, SInt32(Share(done, kBarSteps, total)));
    if (done == 0) fProgressStarted = false;  // a new start of the count
    // The first nonzero weight is the base of the estimate, so preparation time before it does not
    // count as working speed.
    if (done > 0 && !fProgressStarted) {
      fProgressStarted = true;
      fFirstProgressTick = TickCount();
      fFirstProgressWeight = done;
    }
    long secondsLeft = -1;
    const UInt32 elapsed = TickCount() - fFirstProgressTick;
    // The weight test prevents a division by zero, and 60 ticks is about one second. With a base
    // of 100, 300 of 900 done and 600 ticks elapsed, 600 x 600 / 200 / 60 gives 30 seconds left.
    if (fProgressStarted && done > fFirstProgressWeight && elapsed >= 60)
      secondsLeft = long(UInt64(elapsed) * (total - done) / (done - fFirstProgressWeight) / 60);
    ProgressText(text, Share(done, 100, total), secondsLeft);
  }
  if (fProgressTextItem) {
    Str255 shown{};
    if (Handle h = ItemHandle(fDialog, fProgressTextItem)) GetDialogItemText(h, shown);
    // Compares the length byte and the characters, so the item is set only when its text really
    // changes.
    if (std::memcmp(shown, text, text[0] + 1u) != 0) SetItemText(fDialog, fProgressTextItem, text);
  }
  return 0;
}

// ---- ProgBarPlain -------------------------------------------------------------------

OSErr ProgBarPlain::openDialog(SInt16 deactivateFloaters, ConstStr255Param title, ConstStr255Param jobName,
                               ConstStr255Param status, ConstStr255Param buttonTitle) {
  // The filter belongs to this object from here on, and closeDialog must be called to dispose of
  // it.
  fModalFilter = NewModalFilterUPP(oneEventFilter);
  return ProgBar::openDialog(deactivateFloaters, title, jobName, status, buttonTitle);
}

OSErr ProgBarPlain::closeDialog() {
  ProgBar::closeDialog();
  if (fModalFilter) {
    DisposeModalFilterUPP(fModalFilter);
    // Cleared so that a second close does not dispose of the filter again.
    fModalFilter = nullptr;
  }
  return noErr;
}

// ---- ProgBarFaceless -----------------------------------------------------------------

UInt32 ProgBarFaceless::update(UInt32, LONGRECT*, IMAGEBUF*) {
  // The reported weight is ignored, but worker threads still yield at the usual rate, here without
  // needing a dialog.
  if (checkForYield()) MThreadYieldCPU();
  return fProcessedWeight;
}

// Reports success so that a job runs the same way with or without a visible dialog.
OSErr ProgBarFaceless::openDialog(SInt16, ConstStr255Param, ConstStr255Param, ConstStr255Param, ConstStr255Param) {
  return noErr;
}

void ProgBarFaceless::setFloaterStuff(SInt16) {}
void ProgBarFaceless::unsetFloaterStuff() {}
OSErr ProgBarFaceless::drawProgressBar(UInt32, UInt32, LONGRECT*, IMAGEBUF*) { return 0; }

// ---- Support ---------------------------------------------------------------------

Boolean oneEventFilter(DialogRef, EventRecord* event, DialogItemIndex* itemHit) {
  // Accepting a null event makes ModalDialog return with item 0 instead of waiting for the user;
  // other events go through its normal handling.
  if (event->what != nullEvent) return false;
  *itemHit = 0;
  return true;
}

Boolean myEventCompare(EventRef event, void*) {
  return GetEventClass(event) == kEventClassApplication && GetEventKind(event) == kEventAppActivated;
}

Boolean IsFrontProcess() {
  ProcessSerialNumber front, current;
  // A failed query counts as not being in front.
  if (GetFrontProcess(&front) != noErr || GetCurrentProcess(&current) != noErr) return false;
  Boolean same = false;
  return SameProcess(&front, &current, &same) == noErr && same;
}

SInt16 IsThisOSX103() {
  SInt32 version = 0;
  // The version is binary coded decimal: 10.2.8 is 0x1028 and gives 0, 10.3 is 0x1030 and gives 1.
  // Later systems also give 1.
  return Gestalt(gestaltSystemVersion, &version) == noErr && version > 0x102F ? 1 : 0;
}
