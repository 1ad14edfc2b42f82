// SPDX-License-Identifier: GPL-3.0-or-later
// The tool dialog's shell: the entry functions, set-up and tear-down, the
// events, OK and Cancel.
#include "ToolDialogParts.h"

#include "DialogSupport.h"
#include "FamilyLinks.h"
#include "HookTable.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewMaps.h>
#include <glimmerset/WindowBodies.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/JobDatabase.h>
#include <servicore/MThread.h>
#include <servicore/ModalDialogs.h>
#include <servicore/PreviewImage.h>
#include <servicore/ScanSequence.h>
#include <servicore/SequenceSelection.h>
#include <servicore/SequenceUtils.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>
#include <servicore/WindowLayers.h>

#include <utilkit/DisplayUtils.h>

#include <widgetry/YellowTags.h>

#include <toolbox/Menus.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Time.h>

// Runs one modal-style tool dialog at a time, held in this pointer. AIEInit builds the object and
// publishes it only after Init returns 1. From then on events come through AIEProcessEvent to
// ProcessEvent, which turns keys, clicks and item hits into broadcast messages or commands to the
// current screen. Init copies the job to a backup before anything is edited, and OKOrCancel copies
// it back on Cancel. Term undoes whatever part of Init was reached, so the failure paths, AIETerm
// and the destructor share it.
AICMainDlg* gAICDlgObj = nullptr;

namespace {

// Button help 1 is the tool window's page.
constexpr SInt16 kHelpItem = 32, kHelpIndex = 1;
// Set-up of the help button in Init and the hit on item 32 in ProcessEvent must use this same
// manager and index, so that the button opens the page it was set up for.
QKvsaHelpMgr gAICHelpMgr(nullptr, kHelpButtons);

// Both functions here look the dialog up through the global at each call, so they answer null or 0
// once AIETerm has cleared it, instead of keeping a pointer to a deleted object.
WindowRef OpenToolDialogWindow() { return gAICDlgObj ? GetDialogWindow(gAICDlgObj->GetDialogPtr()) : nullptr; }
SInt16 RouteToolDialogEvent(EventRecord* event) {
  return gAICDlgObj ? AIEProcessEvent(gAICDlgObj->GetDialogPtr(), event) : 0;
}
// Each slot of the window manager is paired with the function that fills it. AIEInit calls Open as
// its last step, and AIETerm calls Close as its first, so events are routed here only while the
// object is whole.
constexpr DialogBodies kToolDialogBodies{&WindowBodies::AIEProcessEvent, RouteToolDialogEvent,
                                         &WindowBodies::ToolDialogWindow, OpenToolDialogWindow};

}  // namespace

// ---- Entry -----------------------------------------------------------------------------

SInt16 AIEInit(DialogRef* outDialog, SInt16 toolIndex, UIPB* uipb, long previewBufferRef,
               void (*eventProc)(EventRecord*)) {
  // The nothrow form gives null when memory runs out, which the next line turns into result 0, the
  // same as a dialog that could not be built.
  auto* dialog = new (std::nothrow) AICMainDlg(kAICDialogID);
  const SInt16 result = dialog ? dialog->Init(toolIndex, uipb, previewBufferRef, eventProc) : 0;
  // Only 1 counts as success. A negative code is passed on to the caller, while 0 or another
  // positive value becomes 0. Deleting the object is enough here, because the destructor calls
  // Term if a window is still there.
  if (result != 1) {
    delete dialog;
    if (outDialog) *outDialog = nullptr;
    gAICDlgObj = nullptr;
    return result < 0 ? result : 0;
  }
  if (outDialog) *outDialog = dialog->GetDialogPtr();
  gAICDlgObj = dialog;
  // The window manager hands the open dialog its events first.
  kToolDialogBodies.Open();
  return 1;
}

// The dialog argument is only tested for null; the event goes to the object in the global,
// whichever dialog was passed.
SInt16 AIEProcessEvent(DialogRef dialog, EventRecord* event) {
  if (!dialog || !gAICDlgObj || !event) return 0;
  return gAICDlgObj->ProcessEvent(nullptr, event);
}

void AIETerm() {
  kToolDialogBodies.Close();
  // Term clears mDialog, so the destructor run by the delete below finds no window and does not
  // tear down a second time.
  if (gAICDlgObj && gAICDlgObj->GetDialogPtr()) gAICDlgObj->Term();
  delete gAICDlgObj;
  gAICDlgObj = nullptr;
}

// The locals start at null so that an item number the dialog does not have gives a null handle and
// not a stray value.
Handle SnatchHandle(DialogRef dialog, short item) {
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect box{};
  GetDialogItem(dialog, item, &type, &handle, &box);
  return handle;
}

// ---- The object ---------------------------------------------------------------------

AICMainDlg::AICMainDlg(SInt16 dialogID) : mDialogID(dialogID) {}

AICMainDlg::~AICMainDlg() {
  if (mDialog) Term();
}

// Null stands for both cases, no dialog window and no control at that item, so callers need a
// single test.
ControlRef AICMainDlg::ItemControl(short item) const {
  ControlRef control = nullptr;
  return mDialog && GetDialogItemAsControl(mDialog, item, &control) == noErr ? control : nullptr;
}

QMsgBase* AICMainDlg::ItemObject(short item) const { return QMsgBase::FromControl(ItemControl(item)); }

void AICMainDlg::SendCommand(short item, long command, void* param) {
  if (QMsgBase* object = ItemObject(item)) object->ListenToCommand(command, param);
}

void AICMainDlg::BroadcastItemMessage(short item, long message, void* param) {
  BroadcastControlMessage(ItemControl(item), message, param);
}

void AICMainDlg::BroadcastControlMessage(ControlRef control, long message, void* param) {
  if (QMsgBase* object = QMsgBase::FromControl(control)) object->BroadcastMessage(message, param);
}

// The screen is tested again after the command because handling it may take the screen away, and
// the icons are then no longer there to draw.
void AICMainDlg::SendCommandToScreen(long command, void* param) {
  if (!mScreen) return;
  mScreen->ListenToCommand(command, param);
  if (mScreen) mScreen->ShowPickerIcons();
}

// Takes ownership of the object: if the item has no control the object is deleted here, so the
// caller must not touch it after a 0. On success it belongs to the control and goes when the
// dialog is disposed of. Range and value start at 0 until someone sends real ones.
SInt16 AICMainDlg::SetupControlObj(short item, QMsgBase* object) {
  ControlRef control = object ? ItemControl(item) : nullptr;
  if (!control) {
    delete object;
    return 0;
  }
  SetControlAction(control, nullptr);
  object->LinkControl(control);
  object->SetControlItemNum(item);
  const SInt32 zero = 0;
  object->SetMinMaxValues(&zero, &zero);
  object->SetControlValue(&zero);
  return 1;
}

// mJobFrame must be filled in before this call, since the thumbnail takes its original rectangle
// from it. A 0 from the first step means that the thumbnail has already been deleted; after a
// later failure it still belongs to its control, and Term disposes of it with the dialog.
SInt16 AICMainDlg::SetupAICThumbnail(short item, AICThumbnail* thumbnail, Rect* imageRect) {
  if (!SetupControlObj(item, thumbnail)) return 0;
  if (!thumbnail->SetOriginalRect(&mJobFrame)) return 0;
  return !imageRect || thumbnail->GetThumbnailRect(imageRect) ? 1 : 0;
}

// The pointer comes from dereferencing a handle, so it holds only until the block moves. Call this
// again after anything that may move memory, or lock the handle first, as the dropper does.
UISB* AICMainDlg::Job() const { return mUISB && *mUISB ? reinterpret_cast<UISB*>(*mUISB) : nullptr; }
SInt16 AICMainDlg::ToolMode() const { return mUIPB ? mUIPB->s16(uipb::kAutoCorrectionMode) : 0; }
SInt16 AICMainDlg::ImageType() const { return Job() ? Job()->s16(uisb::kImageType) : 0; }

bool AICMainDlg::PreviewHoldsImage() const {
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  if (!image) return false;  // no preview yet
  const UInt32 flags = image->flags;
  return PRVMCheckFlag(flags, kPVKindMask, kPVKindPrescan) || PRVMCheckFlag(flags, kPVKindMask, kPVKindOverview);
}

// Waits, yielding, while the preview window updates, for at most
// kPreviewWaitTicks; then goes on as if it had ended.
void AICMainDlg::WaitForPreviewUpdate(bool askBus) const {
  // Unsigned subtraction keeps the limit right when the tick counter wraps: from 0xFFFFFFF0 to
  // 0x10 the difference is 32 ticks, not a huge number.
  const UInt32 start = TickCount();
  while (TickCount() - start < kPreviewWaitTicks) {
    const bool busy = askBus ? CIMEvent(CIM_ToolIsPreviewUpdating, kCIMToolDialog, 0, 0) != 0 : CallHook(GetFamilyLinks().IsPreviewUpdateActive);
    if (!busy) return;
    MThreadYieldCPU();
    Delay(1, nullptr);  // a tick at a time, so that the limit is reached on any clock
  }
}

// The corner is stored in global coordinates, the form in which Init hands it to MoveWindow. Bit
// 0x2 marks it as valid and the other flag bits are kept. Term must call this before it disposes
// of the dialog.
void AICMainDlg::StoreWindowLoc() {
  WindowRef window = GetDialogWindow(mDialog);
  if (!window || !mUIPB) return;
  Rect content{};
  GetWindowBounds(window, kWindowContentRgn, &content);
  mUIPB->set16(kAICLocationFlags, UInt16(mUIPB->u16(kAICLocationFlags) | 0x2));
  mUIPB->setS16(kAICDialogLeft, content.left);
  mUIPB->setS16(kAICDialogTop, content.top);
}

// Builds the dialog in stages, each of which leaves a state that Term can undo. The order matters:
// settings before backup, scenario resources before the buffer table, thumbnails before the
// buffers sized from them, and controls and listeners before the first screen. The event procedure
// passed in is not used.
SInt16 AICMainDlg::Init(SInt16 toolIndex, UIPB* uipb, long previewBufferRef, void (*)(EventRecord*)) {
  mDialog = GetNewDialog(mDialogID, nullptr, WindowRef(-1));
  if (!mDialog) return 0;
  SetDialogItemDisposeProc(mDialog, DeleteDialogItemObject);
  // Counted before InitScreen runs, this is the border between the dialog's own items and those
  // ProcessEvent passes to the screen: higher item numbers are the screen's.
  mBaseItemCount = CountDITL(mDialog);
  SetDialogDefaultItem(mDialog, 1);
  SetDialogCancelItem(mDialog, 2);
  // A negative code is shown as an alert, while 0 fails silently. Term runs in both cases, so no
  // stage needs a clean-up of its own.
  auto fail = [this](SInt16 code) {
    if (code < 0) ErrorMessage(FourCC("AIE "), 2, 1, code, 0);
    Term();
    return code;
  };
  // The stored corner is used only if it still lies inside the bounds of the desktop. With a
  // display since removed, the window stays where its resource puts it.
  if (uipb && (uipb->u16(kAICLocationFlags) & 0x2)) {
    const SInt16 h = uipb->s16(kAICDialogLeft), v = uipb->s16(kAICDialogTop);
    Rect desktop{};
    GetRegionBounds(GetGrayRgn(), &desktop);
    if (PtInRect(Point{v, h}, &desktop)) MoveWindow(GetDialogWindow(mDialog), h, v, false);
  }
  Handle settings = nullptr;
  if (SJDBGetUISB(SJDBGetCur(), nullptr, &settings) != 1 || !settings) return fail(kScreenNoSettingsErr);
  mUISB = settings;
  mUIPB = uipb;
  if (PreviewHoldsImage()) {
    LONGRECT frame = Job()->rect(uisb::kScanFrame);
    PRVM_IURect2PWRect(&frame, &mJobFrame, nullptr, 1);
  }
  // The backup has to be taken before any screen can change the job, because Cancel restores
  // exactly this copy.
  SJDBCopyJob2Backup(SJDBGetCur(), kWholeRecord);
  if (OpenAICScenarioResources() != noErr) return fail(kAICNoScenarioErr);
  mPreviewDepth = Policy_PreviewDepth(reinterpret_cast<char*>(Job()), reinterpret_cast<char*>(uipb));
  {
    // The sequence is looked up with the scenario file as the current resource file. The earlier
    // file is put back before the result is tested, so a failure does not leave the wrong file
    // current.
    const SInt16 previous = CurResFile();
    UseResFile(mScenarioResFile);
    mBufferTable = SSEQ::getSequence(SInt16(SQID_GetAICScreenID(-1, ImageType() == 5 ? 5 : 3, 0, mPreviewDepth > 8, 0)));
    UseResFile(previous);
  }
  if (!mBufferTable) return fail(kAICNoScenarioErr);
  mPreviewBufferRef = previewBufferRef;
  for (short item : {20, 17, 5}) HideDialogItem(mDialog, item);
  SetScreenIconsForModeAndImageType();
  {
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect box{};
    GetDialogItem(mDialog, 10, &type, &h, &box);
    mThumbnailBlockHeight = box.bottom;
  }
  // Mode 1 uses check boxes 22 to 26 where the other modes use 12, 14 and 15. The listener list
  // below must make the same choice, or a control would be bound without being heard.
  const bool lch = ToolMode() == 1;
  // Failures are counted and tested once after the last binding. One missing control therefore
  // does not stop the others from being set up, but any failure ends Init.
  int failures = 0;
  auto bind = [&](short item, QMsgBase* object) { failures += SetupControlObj(item, object) ? 0 : 1; };
  if (lch) {
    for (short item = 22; item <= 26; ++item) bind(item, new QMsgCheckBox);
  } else {
    for (short item : {12, 14, 15}) bind(item, new QMsgCheckBox);
  }
  for (short item : {11, 13, 16}) bind(item, new QMsgCheckBox);
  for (short item = 1; item <= 5; ++item) bind(item, new QMsgButton);
  for (short item : {18, 19}) bind(item, new QMsgCheckBox);
  for (short item : {21, 31}) bind(item, new QMsgMenu);
  failures += SetupAICThumbnail(9, new AICThumbnail(qmsg_BeforeThumbnailStartDraw, qmsg_BeforeThumbnailEndDraw,
                                                     qmsg_BeforeThumbnailClicked, qmsg_BeforeThumbnailNull),
                                nullptr)
                  ? 0
                  : 1;
  failures += SetupAICThumbnail(10, new AICThumbnail(qmsg_AfterThumbnailStartDraw, qmsg_AfterThumbnailEndDraw,
                                                      qmsg_AfterThumbnailClicked, qmsg_AfterThumbnailNull),
                                &mAfterThumbRect)
                  ? 0
                  : 1;
  if (failures) return fail(0);
  {
    // Buffers at the after-thumbnail's size, described once.
    // A pixel more a row: the three-byte rows are padded to whole words.
    const SInt64 pixels = SInt64(std::max(mAfterThumbRect.right - mAfterThumbRect.left, 1) + 1) *
                          std::max(mAfterThumbRect.bottom - mAfterThumbRect.top, 1);
    // The size is in pixels: a thumbnail 100 wide and 80 high asks for 101 x 80 = 8080. An empty
    // rectangle is raised to one pixel each way before the extra column is added, so at least 2
    // are asked for.
    mBufferRef = BUFMAllocateBuffers(mBufferTable, long(pixels), 0, 0, 1);
    if (!mBufferRef || SQUTILSetUpBuffers(mBufferTable, mPreviewDepth) != 0) return fail(kAICNoScenarioErr);
  }
  std::vector<short> listened{1, 2, 3, 4, 5, 11, 13};
  if (lch) listened.insert(listened.end(), {22, 23, 24, 25, 26});
  else listened.insert(listened.end(), {12, 14, 15});
  listened.insert(listened.end(), {16, 18, 19, 21, 31, 9, 10});
  for (short item : listened)
    if (QMsgBase* object = ItemObject(item)) object->AddListener(this);
  if (!(mUIPB->u16(uipb::kPrefWord124) & kThumbnailsHidden)) {
    SInt32 on = 1;
    SendCommand(18, qcmd_SetValue, &on);
  } else {
    ShowHideThumbnails(0, 1, mThumbnailBlockHeight, 0, 0);
  }
  // The listeners are in place by now, so messages sent while the first screen sets itself up
  // reach the dialog. Unlike the fail path above, a negative code is shown but the caller gets 0.
  const SInt16 started = InitScreen(SWScreenNumberToAICScreenNumber(ToolMode(), toolIndex));
  if (started != 1) {
    if (started < 0) ErrorMessage(FourCC("AIE "), 2, 1, started, 0);
    Term();
    return 0;
  }
  SetPortWindowPort(GetDialogWindow(mDialog));
  SetKvsaModalDialogGroup(GetDialogWindow(mDialog));
  SetUpHelpButton(mDialog, kHelpItem, gAICHelpMgr, kHelpIndex);
  Show();
  KDSPAdjustWindowOntoScreenArea(GetDialogWindow(mDialog));
  YTMRegisterYellowTagsByResource(GetDialogWindow(mDialog), nullptr, kAICHelpTags);
  return 1;
}

// Can be called after a partly finished Init or a second time, because each resource is tested and
// its member cleared. The screen goes first, while its dialog and buffers still exist, and the
// window location is read before the dialog is disposed of.
void AICMainDlg::Term() {
  if (mScreen) TermScreen();
  SetAICDropperItem(0);
  if (mDialog && mUIPB) StoreWindowLoc();
  CloseAICSceanrioResources();
  if (mSequence) {
    mSequence->term();
    delete mSequence;
    mSequence = nullptr;
  }
  if (mHistogramStorage) DisposeHistogram256Storage(mHistogramStorage);
  mHistogramStorage = nullptr;
  if (mBufferTable) {
    // The set-up of the buffers is undone before they are freed, and the sequence that describes
    // them goes last, since the first step still needs it.
    SQUTILUnsetUpBuffers(mBufferTable);
    if (mBufferRef) BUFMFreeBuffers(mBufferRef);
    SSEQ::disposeSequence(mBufferTable);
  }
  mBufferTable = nullptr;
  mBufferRef = nullptr;
  if (mBeforePixels) DisposeHandle(mBeforePixels);
  mBeforePixels = nullptr;
  if (mDropperCursor) ReleaseResource(reinterpret_cast<Handle>(mDropperCursor));
  mDropperCursor = nullptr;
  if (mDialog) {
    DisposeDialog(mDialog);  // the items' objects go with their controls
    // The pop-up menus the dialog's menu items loaded.
    for (MenuID id : {kAICSettingsMenuID, kAICScreenMenuID}) {
      // The handle is fetched before DeleteMenu, which takes the menu out of the menu list; a
      // look-up by ID afterwards would not find it and the menu could not be disposed of.
      if (MenuRef menu = GetMenuHandle(id)) {
        DeleteMenu(id);
        DisposeMenu(menu);
      }
    }
  }
  mDialog = nullptr;
}

void AICMainDlg::Show() {
  if (mDialog) ShowWindow(GetDialogWindow(mDialog));
}

void AICMainDlg::Hide() {
  if (mDialog) HideWindow(GetDialogWindow(mDialog));
}

// Option switches button 3 between two titles. The title is set only when the key's state has
// changed, which avoids a redraw at each null event. ProcessEvent reads mResetTitleID to choose
// the message, so the button does what its title last said.
void AICMainDlg::Idle(EventRecord* event) {
  const SInt16 wanted = (event->modifiers & optionKey) ? 16515 : 16514;
  if (wanted == mResetTitleID) return;
  mResetTitleID = wanted;
  if (ControlRef reset = ItemControl(3)) SetControlTitle(reset, UIString(wanted));
}

void AICMainDlg::OKOrCancel(bool ok) {
  // The backup goes back before the thumbnail update below, so that update already works from the
  // restored settings.
  if (!ok) SJDBCopyBackup2Job(SJDBGetCur(), kWholeRecord);
  const UInt16 word = mUIPB->u16(uipb::kPrefWord124);
  // The bit is switched on just for the update if the user had it off. Its old state is taken from
  // the copy in word, and the later line clears this bit alone in a freshly read value, so other
  // bits changed meanwhile survive.
  if (!(word & kPreviewFollows)) mUIPB->set16(uipb::kPrefWord124, UInt16(word | kPreviewFollows));
  UpdateThumbnail(0, 1);
  if (!(word & kPreviewFollows)) mUIPB->set16(uipb::kPrefWord124, UInt16(mUIPB->u16(uipb::kPrefWord124) & ~kPreviewFollows));
  WaitForPreviewUpdate(true);
  Term();
}

// Returns a set of bits: handled, closed, and closed with OK. An event first goes through the
// dialog's own handling, then through DialogSelect if nothing took it, and an item hit from either
// a key or the mouse ends in the same switch.
SInt16 AICMainDlg::ProcessEvent(DialogRef, EventRecord* event) {
  if (!mDialog || !event) return 0;
  WindowRef window = GetDialogWindow(mDialog);
  // Update and activate events carry their window in the message field. Those of other windows are
  // turned away before the port or any state is changed.
  if ((event->what == updateEvt || event->what == activateEvt) && WindowRef(event->message) != window) return 0;
  GrafPtr port = nullptr;
  GetPort(&port);
  SetPortWindowPort(window);
  // An indexed job's thumbnails go without their palette while the event
  // is handled, and get one redraw with it at the end.
  SetAICModuleDisableRequestFlags(1);
  SInt16 result = 0;
  short item = 0;
  bool hit = false;
  switch (event->what) {
    case nullEvent: {
      if (mScreen) mScreen->Idle();
      Idle(event);
      // The cursor: the picker's over an image while a picker is on, a
      // drawn control's own, else the arrow.
      if (AICDropperEventFilter(event)) break;
      Point local = event->where;
      GlobalToLocal(&local);
      KVSACustomControl* drawn = KVSACustomControl::FromControl(FindControlUnderMouse(local, window, nullptr));
      if (!drawn || !drawn->SetTheCursor(event)) InitCursor();
      break;
    }
    case keyDown:
    case autoKey: {
      SInt16 mapped = 0;
      // Return and Escape become an item number and join the common item switch, so the keyboard
      // takes the same path as a click on the button. Other keys are offered to the screen first.
      if (MDUIsReturnESC(char(event->message & charCodeMask), &mapped)) {
        MDUFlashButton(mDialog, mapped);
        item = mapped;
        hit = true;
      } else if (mScreen && mScreen->KeyPress(event)) {
        result |= kAICHandled;
      }
      break;
    }
    case mouseDown: {
      // A picked colour ends the click here; otherwise the same click would also reach the
      // thumbnail as an ordinary control.
      if (AICDropperEventFilter(event) == kAICDropperPicked) {
        HandleDropperClick(event);
        result |= kAICHandled;
        break;
      }
      Point local = event->where;
      GlobalToLocal(&local);
      ControlRef control = FindControlUnderMouse(local, window, nullptr);
      if (control && control == ItemControl(21)) SetSettingsMenuCustomState(false);
      if (KVSACustomControl::FromControl(control)) {
        HandleControlClick(control, local, event->modifiers, nullptr);
        result |= kAICHandled;
      }
      break;
    }
    default: break;
  }
  // Skipping DialogSelect after a hit or a handled event keeps one key or click from being acted
  // on twice.
  if (!hit && !(result & kAICHandled)) {  // null events give the controls idle time
    DialogRef d = nullptr;
    DialogItemIndex selected = 0;
    if (DialogSelect(event, &d, &selected) && d == mDialog) {
      item = selected;
      hit = true;
    }
  }
  if (hit) {
    result |= kAICHandled;
    switch (item) {
      case 1: {
        // The screen gets the address of this flag and can set it to 0 to keep the dialog open
        // while an edit field holds a bad entry. With no screen it stays 1.
        SInt32 mayClose = 1;
        SendCommandToScreen(qcmd_CheckEditTextItem, &mayClose);
        if (mayClose) {
          BroadcastItemMessage(1, qmsg_OK, nullptr);
          result |= kAICClosed | kAICClosedOK;
        }
        break;
      }
      case 2:
        BroadcastItemMessage(2, qmsg_Cancel, nullptr);
        result |= kAICClosed;
        break;
      case 3: BroadcastItemMessage(3, mResetTitleID == 16515 ? qmsg_ResetClicked : qmsg_DefaultsClicked, nullptr); break;
      case 4: BroadcastItemMessage(4, qmsg_RevertClicked, nullptr); break;
      case 5: BroadcastItemMessage(5, qmsg_AddToMenuClicked, nullptr); break;
      case 18: {
        // The message carries the opposite of the box's present value, 0 for a ticked box. Unlike
        // item 19, the control itself is not set here.
        SInt32 inverted = GetControlValue(ItemControl(18)) ? 0 : 1;
        BroadcastItemMessage(18, qmsg_ShowThumbnail, &inverted);
        break;
      }
      case 19: {
        ControlRef box = ItemControl(19);
        // DialogSelect left the check box as it was: the dialog toggles it.
        SInt32 value = GetControlValue(box) ? 0 : 1;
        SetControlValue(box, SInt16(value));
        BroadcastItemMessage(19, qmsg_Preview, &value);
        break;
      }
      case 21: {
        SInt32 value = GetControlValue(ItemControl(21));
        // Choosing the present entry or the custom one does nothing. If entry 2 needs a preview
        // and the check refuses it, the earlier value is put back into the menu and is also the
        // one broadcast.
        if (value != mSettingsMenuValue && value != mSettingsMenuCustomItem) {
          const bool needsPreview = mScreenNumber == 12 || mScreenNumber == 13 || mScreenNumber == 22 ||
                                    mScreenNumber == 23 || mScreenNumber == 24;
          if (value == 2 && needsPreview && !CheckForPreviewChecked(kToolNeedsPreviewErr)) value = mSettingsMenuValue;
          mSettingsMenuValue = SInt16(value);
          SInt32 stored = value;
          SendCommand(21, qcmd_SetValue, &stored);
          BroadcastItemMessage(21, qmsg_SettingPopup, &stored);
        }
        break;
      }
      case kHelpItem: gAICHelpMgr.doBtnHelp(kHelpIndex, 0); break;
      case 31: {
        long message = 0;
        const SInt16 screen = ScreenMenuToScreenNumber(ToolMode(), SInt16(GetControlValue(ItemControl(31))), &message);
        // The message starts at 0 and must be filled in by the look-up, so a menu entry without a
        // message, or the screen already shown, changes nothing.
        if (screen != mScreenNumber && message) {
          BroadcastItemMessage(ScreenNumberToItemNumber(ToolMode(), screen), message, nullptr);
        }
        break;
      }
      default:
        if (item > mBaseItemCount && event->what == mouseDown && mScreen) {
          mScreen->ItemHit(item, event);
          if (mScreen) mScreen->ShowPickerIcons();
        } else if (item <= mBaseItemCount) result &= ~kAICHandled;
        break;
    }
  }
  // The request bit is cleared before the redraw is posted, so it is served once. A closing dialog
  // skips it, as there is nothing left to draw in.
  if ((mIndexedState & 0x8000) && mDialog && !(result & kAICClosed)) {
    mIndexedState &= UInt16(~0x8000);
    PostUpdateThumbnail(1, 1);
  }
  if (mDialog) SetPort(port);
  return result;
}
