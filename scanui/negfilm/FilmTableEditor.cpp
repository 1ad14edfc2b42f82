// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/FilmTableEditor.h>

#include <glimmerset/MessageBus.h>
#include <glimmerset/NegScanSettings.h>
#include <glimmerset/ToolMessages.h>
#include <glimmerset/WindowBodies.h>

#include "DialogSupport.h"

#include <servicore/ErrorAlerts.h>
#include <servicore/JobDatabase.h>
#include <servicore/MThread.h>
#include <servicore/ModalDialogs.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/SequenceSelection.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>
#include <servicore/WindowLayers.h>

#include <utilkit/DisplayUtils.h>

#include <toolbox/Memory.h>
#include <toolbox/Menus.h>
#include <toolbox/Sound.h>
#include <toolbox/TerminalText.h>
#include <toolbox/Time.h>

#include <cstdio>
#include <cstring>
#include <new>

// Opens a dialog for editing a film's curves against the current scan job, then keeps or undoes
// what was done to the job. FilmTableInit builds the single editor, which copies the job, makes a
// working table from the film's profile and puts that table's ID into the job for the preview.
// Events come in through ProcessEvent, while buttons and the curve screen report through
// ListenToMessage. OK and Cancel take the table out of the job before they close the dialog. The
// object outlives its dialog until the event is finished, and RouteEditorEvent then deletes it.
FilmTableMainDlg* gFilmTableDlgObj = nullptr;

namespace {

// The remembered place of the editor in the parameter block: flag, left, top.
constexpr std::size_t kFTPlaceFlag = uipb::kFilmEditor, kFTPlaceLeft = uipb::kFilmEditor + 2,
                      kFTPlaceTop = uipb::kFilmEditor + 4;
constexpr UInt16 kLivePreview = 0x2;  // bit of the parameter block's word 124
// The selective-colour word of the parameter block; bit 15 asks for a
// refresh when a tool window closes.
constexpr std::size_t kSelColorWord = 1096;
constexpr SInt16 kChannelMenuID = 26131;
// A wait on the preview window gives up after ten seconds.
constexpr UInt32 kPreviewWaitTicks = 600;
constexpr short kWindowWidth = 270, kWindowHeight = 320;
constexpr SInt16 kFTHelpItem = 8, kFTHelpIndex = 23;

WindowRef OpenEditorWindow() { return gFilmTableDlgObj ? GetDialogWindow(gFilmTableDlgObj->GetDialogPtr()) : nullptr; }
// The window manager's part: the editor ended by an event is deleted once
// the event is done with.
SInt16 RouteEditorEvent(EventRecord* event) {
  const SInt16 result = gFilmTableDlgObj ? FilmTableProcessEvent(gFilmTableDlgObj->GetDialogPtr(), event) : 0;
  if (result & kFTClosed) FilmTableTerm();
  return result;
}
constexpr DialogBodies kEditorBodies{&WindowBodies::FilmTableProcessEvent, RouteEditorEvent,
                                     &WindowBodies::FilmTableWindow, OpenEditorWindow};

}  // namespace

// ---- Entry -----------------------------------------------------------------------------

SInt16 FilmTableInit(DialogRef* dialogOut, UIPB* parameters, void (*eventProc)(EventRecord*)) {
  if (gFilmTableDlgObj) return 0;  // one editor at a time
  auto* editor = new (std::nothrow) FilmTableMainDlg(kFilmTableDialogID);
  // Init can fail halfway. The destructor cleans up whatever was built by then, so a plain delete
  // is enough here.
  if (!editor || editor->Init(parameters, eventProc) != 1) {
    delete editor;
    if (dialogOut) *dialogOut = nullptr;
    return 0;
  }
  if (dialogOut) *dialogOut = editor->GetDialogPtr();
  // Set before Open, because the functions in kEditorBodies reach the editor through this pointer.
  gFilmTableDlgObj = editor;
  kEditorBodies.Open();
  return 1;
}

SInt16 FilmTableProcessEvent(DialogRef dialog, EventRecord* event) {
  if (!dialog || !gFilmTableDlgObj || !event) return 0;
  return gFilmTableDlgObj->ProcessEvent(dialog, event);
}

void FilmTableTerm() {
  // Closed first, while the window lookup still has an object to ask.
  kEditorBodies.Close();
  delete gFilmTableDlgObj;
  gFilmTableDlgObj = nullptr;
}

// ---- The object ----------------------------------------------------------------------

FilmTableMainDlg::FilmTableMainDlg(SInt16 dialogID) : mDialogID(dialogID) {}

// After OK or Cancel the dialog is gone and Term is skipped; it runs here when the editor is
// deleted while still open. The keep flag is cleared either way, so the job doesn't stay marked
// after the editor has gone.
FilmTableMainDlg::~FilmTableMainDlg() {
  if (mDialog) Term();
  if (UISB* job = Job()) job->setS16(uisb::kKeepNegProfile, 0);
  if (mSavedJob) DisposeHandle(mSavedJob);
}

UISB* FilmTableMainDlg::Job() const { return UISBFromHandle(mUISB); }

ControlRef FilmTableMainDlg::ItemControl(short item) const {
  ControlRef control = nullptr;
  return mDialog && GetDialogItemAsControl(mDialog, item, &control) == noErr ? control : nullptr;
}

void FilmTableMainDlg::SendCommand(short item, long command, void* param) {
  if (QMsgBase* object = QMsgBase::FromControl(ItemControl(item))) object->ListenToCommand(command, param);
}

void FilmTableMainDlg::BroadcastItemMessage(short item, long message, void* param) {
  BroadcastControlMessage(ItemControl(item), message, param);
}

void FilmTableMainDlg::BroadcastControlMessage(ControlRef control, long message, void* param) {
  if (QMsgBase* object = QMsgBase::FromControl(control)) object->BroadcastMessage(message, param);
}

void FilmTableMainDlg::SendCommandToScreen(long command, void* param) {
  if (mScreen) mScreen->ListenToCommand(command, param);
}

// The result points into a handle that is locked only around certain calls, so use it at once and
// don't store it.
const FTB_CurveData* FilmTableMainDlg::ScreenData() const {
  return mScreenData ? reinterpret_cast<const FTB_CurveData*>(*mScreenData) : nullptr;
}

// Takes ownership of the object: it is deleted here if the control is missing, and otherwise goes
// with its control. A null object from a failed allocation also returns 0. Adding the editor as
// listener is what brings the button messages to ListenToMessage.
SInt16 FilmTableMainDlg::SetupControlObj(short item, QMsgBase* object) {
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
  object->AddListener(this);
  return 1;
}

SInt16 FilmTableMainDlg::Init(UIPB* parameters, void (*eventProc)(EventRecord*)) {
  mUIPB = parameters;
  mEventProc = eventProc;
  // Used once the dialog exists. Only negative codes show an alert; 0 fails silently. Term removes
  // the screen and the dialog in both cases.
  auto fail = [this](SInt16 code) {
    if (code < 0) ErrorMessage(FourCC("AIE "), 0, 1, code, 0);
    Term();
    return code;
  };
  DialogResourceScope file(CFSTR("T3_DLGFilmTable"));
  if (!file.IsOpen()) return 0;
  mDialog = GetNewDialog(mDialogID, nullptr, WindowRef(-1));
  if (!mDialog) return 0;
  SetDialogItemDisposeProc(mDialog, DeleteDialogItemObject);
  // Counted before InitScreen adds its own items. ProcessEvent uses this number to tell the
  // dialog's items from those of the screen.
  mBaseItemCount = CountDITL(mDialog);
  SetDialogDefaultItem(mDialog, 1);
  SetDialogCancelItem(mDialog, 2);
  if (mUIPB && mUIPB->s16(kFTPlaceFlag) == 1) {
    const SInt16 h = mUIPB->s16(kFTPlaceLeft), v = mUIPB->s16(kFTPlaceTop);
    Rect desktop{};
    GetRegionBounds(GetGrayRgn(), &desktop);
    // The remembered corner is used only if it still lies on the desktop. After a monitor has been
    // removed the window would otherwise open out of reach.
    if (PtInRect(Point{v, h}, &desktop)) MoveWindow(GetDialogWindow(mDialog), h, v, false);
  }
  Handle settings = nullptr;
  if (SJDBGetUISB(SJDBGetCur(), nullptr, &settings) != 1 || !UISBFromHandle(settings)) return fail(kScreenNoSettingsErr);
  mUISB = settings;
  // Cancel's copy of the job, the editor's own.
  mSavedJob = NewHandle(GetHandleSize(mUISB));
  if (!mSavedJob) return fail(memFullErr);
  std::memcpy(*mSavedJob, *mUISB, std::size_t(GetHandleSize(mUISB)));
  // Set after the copy was taken, so the copy still holds the job's earlier flag.
  Job()->setS16(uisb::kKeepNegProfile, 1);
  mPreviewDepth = Policy_PreviewDepth(reinterpret_cast<char*>(Job()), reinterpret_cast<char*>(mUIPB));
  int failures = 0;
  for (short item = 1; item <= 4; ++item) failures += SetupControlObj(item, new QMsgButton) ? 0 : 1;
  for (short item : {6, 7}) failures += SetupControlObj(item, new QMsgCheckBox) ? 0 : 1;
  if (failures) return fail(0);
  const SInt16 started = InitScreen(kFilmTableScreen);
  if (started != 1) return fail(started < 0 ? started : 0);
  WindowRef window = GetDialogWindow(mDialog);
  SetPortWindowPort(window);
  SetKvsaModalDialogGroup(window);
  SetUpHelpButton(mDialog, kFTHelpItem, gFilmTableHelpMgr, kFTHelpIndex);
  SizeWindow(window, kWindowWidth, kWindowHeight, true);
  Show();
  KDSPAdjustWindowOntoScreenArea(window);
  return 1;
}

// Returns 1, 0 or the negative error of the screen's own Init, which the caller shows. Each
// failure after the screen is allocated goes through TermScreen, so no half-built screen or table
// is left.
SInt16 FilmTableMainDlg::InitScreen(SInt16 screen) {
  mScreenNumber = screen;
  mScreen = new (std::nothrow) QFT_QCurveScreenRGB(mDialog, 0, &mSave);
  if (!mScreen) return 0;
  // Cleared memory matters: filmTable starts as null, so the first SetUpScreenData has no old
  // table to release.
  mScreenData = NewHandleClear(sizeof(FTB_CurveData));
  auto* data = mScreenData ? reinterpret_cast<FTB_CurveData*>(*mScreenData) : nullptr;
  if (!data || !SetUpScreenData(data)) {
    TermScreen();
    return 0;
  }
  // Locked because the screen gets a plain pointer into the handle, which would go stale if the
  // block moved during Init.
  HLock(mScreenData);
  const int running = mScreen->Init(data);
  HUnlock(mScreenData);
  if (running != 1) {
    TermScreen();
    return running < 0 ? SInt16(running) : 0;
  }
  mScreen->AddListener(this);
  return 1;
}

// The table is released before its handle, since the only reference to it lies in that block.
// Calling this again does nothing.
void FilmTableMainDlg::TermScreen() {
  delete mScreen;
  mScreen = nullptr;
  if (mScreenData) {
    ReleaseWorkingTable(reinterpret_cast<FTB_CurveData*>(*mScreenData));
    DisposeHandle(mScreenData);
  }
  mScreenData = nullptr;
}

void FilmTableMainDlg::ReleaseWorkingTable(FTB_CurveData* data) {
  if (!data || !data->filmTable) return;
  // The job's reference is cleared only if it names this very table. When Reset swaps tables, or
  // another one has been set since, a reference to a different table stays.
  if (UISB* job = Job(); job && job->u32(uisb::kNegProfileRef) == HandleToID(data->filmTable))
    job->set32(uisb::kNegProfileRef, 0);
  NEG_Finish(data->filmTable);
  data->filmTable = nullptr;
}

SInt16 FilmTableMainDlg::SetUpScreenData(FTB_CurveData* data) {
  UISB* job = Job();
  if (!job || mPreviewDepth > 16) return 0;  // no working table deeper than 16 bits
  // The master curve answers a drag from the start.
  data->channel = kFTChannelMaster;
  data->depth = mPreviewDepth;
  data->tool = kFTToolHandle;
  unsigned char path[256] = {};
  // If the job's film type has no profile, type 0 stands in. The setup fails only when both
  // lookups do.
  if (NEGCFPM_GetFilmProfileInfo(job->s16(uisb::kNegFilmType), nullptr, nullptr, path, nullptr, nullptr) != 1 &&
      NEGCFPM_GetFilmProfileInfo(0, nullptr, nullptr, path, nullptr, nullptr) != 1)
    return 0;
  const intptr_t started = NEG_Start(reinterpret_cast<char*>(path), UInt16(mPreviewDepth));
  if (started <= 0) {
    SysBeep(30);
    return 0;
  }
  Handle table = reinterpret_cast<Handle>(started);
  // The exposure is passed in hundredths as a whole number: 1.5 becomes 150.
  if (NEG_ExposureCorrection(table, SInt16(job->f64(uisb::kNegExposure) * 100)) != 0) {
    std::fprintf(stderr, "FilmTableMainDlg: the exposure correction of %s failed\n",
                 Printable(reinterpret_cast<char*>(path)).c_str());
    SysBeep(30);
    NEG_Finish(table);
    return 0;
  }
  // The old table goes only now, when the new one is loaded and corrected. A failure above returns
  // earlier, so after a failed Reset the editor still has its former table.
  ReleaseWorkingTable(data);
  data->filmTable = table;
  NEG_LoadFilmTable(table, data->red, data->green, data->blue, data->master);
  job->set32(uisb::kNegProfileRef, HandleToID(table));
  return 1;
}

// Can be called repeatedly: each part is skipped once its pointer is null. The screen goes before
// the dialog it was built on, and the window's place is read while the window still exists.
void FilmTableMainDlg::Term() {
  if (mScreen) {
    if (mUIPB && (mUIPB->u16(kSelColorWord) & 0x8000)) {
      // The request bit is cleared before the refresh, so it is answered once.
      mUIPB->set16(kSelColorWord, UInt16(mUIPB->u16(kSelColorWord) & ~0x8000));
      UpdateThumbnail(1, 1);
    }
    TermScreen();
  }
  if (mDialog) {
    StoreWindowLoc();
    // The window layers forget the window before it goes.
    KVSAUnregisterNonWindowReferenceWindow(GetDialogWindow(mDialog));
    DisposeDialog(mDialog);  // the items' objects go with their controls
    if (MenuRef menu = GetMenuHandle(kChannelMenuID)) {
      DeleteMenu(kChannelMenuID);
      DisposeMenu(menu);
    }
  }
  // ProcessEvent tests this after handling an item to learn whether the dialog was closed
  // meanwhile.
  mDialog = nullptr;
}

void FilmTableMainDlg::StoreWindowLoc() {
  WindowRef window = GetDialogWindow(mDialog);
  if (!window || !mUIPB) return;
  Rect content{};
  GetWindowBounds(window, kWindowContentRgn, &content);
  mUIPB->setS16(kFTPlaceFlag, 1);
  mUIPB->setS16(kFTPlaceLeft, content.left);
  mUIPB->setS16(kFTPlaceTop, content.top);
}

void FilmTableMainDlg::Show() {
  if (mDialog) ShowWindow(GetDialogWindow(mDialog));
}

void FilmTableMainDlg::Hide() {
  if (mDialog) HideWindow(GetDialogWindow(mDialog));
}

// Only the second argument counts: nonzero announces the edited settings. The window is redrawn in
// any case while the dialog exists.
void FilmTableMainDlg::UpdateThumbnail(SInt16, SInt16 post) {
  if (post) CIMEvent(CIM_SettingsEdited, kCIMToolDialog, 16, 0);
  if (mDialog) {
    Rect all{};
    GetWindowPortBounds(GetDialogWindow(mDialog), &all);
    InvalWindowRect(GetDialogWindow(mDialog), &all);
  }
}

// One refresh with live preview on, whatever its setting.
void FilmTableMainDlg::RefreshOnce() {
  // Without a parameter block the word counts as having live preview on, so neither of the writes
  // below touches the null pointer. A word of 0x5 becomes 0x7 for the refresh and goes back to 0x5
  // afterwards.
  const UInt16 word = mUIPB ? mUIPB->u16(uipb::kPrefWord124) : kLivePreview;
  if (!(word & kLivePreview)) mUIPB->set16(uipb::kPrefWord124, UInt16(word | kLivePreview));
  UpdateThumbnail(0, 1);
  if (!(word & kLivePreview)) mUIPB->set16(uipb::kPrefWord124, word);
}

void FilmTableMainDlg::WaitForPreview() const {
  const UInt32 start = TickCount();
  // The difference is unsigned, so it stays right when the tick counter wraps: from 4294967290 to
  // 4 is 10 ticks. The loop yields and sleeps a tick so that the preview can get on with its work.
  while (TickCount() - start < kPreviewWaitTicks && CIMEvent(CIM_ToolIsPreviewUpdating, kCIMToolDialog, 0, 0) != 0) {
    MThreadYieldCPU();
    Delay(1, nullptr);
  }
}

// The job's reference is zeroed before the table is finished, so the job never names a table that
// is already gone.
void FilmTableMainDlg::DetachFromJob() {
  if (UISB* job = Job()) {
    job->setS16(uisb::kKeepNegProfile, 0);
    job->set32(uisb::kNegProfileRef, 0);
  }
  if (mScreenData) ReleaseWorkingTable(reinterpret_cast<FTB_CurveData*>(*mScreenData));
}

void FilmTableMainDlg::OK() {
  const UInt16 word = mUIPB ? mUIPB->u16(uipb::kPrefWord124) : kLivePreview;
  if (!(word & kLivePreview)) RefreshOnce();
  // The preview may still be reading the working table, so the wait comes before DetachFromJob
  // finishes it.
  WaitForPreview();
  DetachFromJob();
  // The settings window gets the stored profile, or null when the user closed with OK without
  // having saved one.
  if (gNegScanSettingWindow) gNegScanSettingWindow->AfterSaveFilmTable(mSave.saved == 1 ? &mSave.profile : nullptr);
  Term();
}

void FilmTableMainDlg::Cancel() {
  DetachFromJob();
  // The copy goes back only if the job still has the size it had at the start; otherwise memcpy
  // would run past one of the blocks.
  if (mSavedJob && mUISB && GetHandleSize(mSavedJob) == GetHandleSize(mUISB)) {
    std::memcpy(*mUISB, *mSavedJob, std::size_t(GetHandleSize(mUISB)));
    // The copied bytes bring back the old flag and table reference, so both are cleared again
    // after the restore.
    Job()->setS16(uisb::kKeepNegProfile, 0);
    Job()->set32(uisb::kNegProfileRef, 0);
  }
  if (gNegScanSettingWindow) gNegScanSettingWindow->AfterCancelFilmTable();
  // Runs after the job is restored, so that the preview shows the job without the edits.
  RefreshOnce();
  WaitForPreview();
  Term();
}

// Builds a fresh table from the film's profile, which drops the edits made since opening. If that
// fails, screen and preview are left alone.
void FilmTableMainDlg::Reset() {
  if (!mScreenData) return;
  auto* data = reinterpret_cast<FTB_CurveData*>(*mScreenData);
  if (!SetUpScreenData(data)) return;
  HLock(mScreenData);
  // The screen takes the new curves first; the two commands after it then turn off saving and set
  // the channel buttons, both with a value of 0.
  SendCommandToScreen(qcmd_SetValue, data);
  SInt32 any = 0;
  SendCommandToScreen(kFTSaveDisableCommand, &any);
  SendCommandToScreen(kFTShowChannelButtons, &any);
  HUnlock(mScreenData);
  UpdateThumbnail(0, 1);
}

void FilmTableMainDlg::ListenToMessage(long message, void* param) {
  switch (message) {
    case qmsg_OK: OK(); break;
    case qmsg_Cancel: Cancel(); break;
    case qmsg_ResetClicked:
    case qmsg_DefaultsClicked: Reset(); break;
    case qmsg_ChannelSwitchOnly:
      // Remembers the channel in the parameter block; the curves don't change, so no refresh
      // follows.
      if (param && mUIPB) mUIPB->setS16(uipb::kToneChannel, SInt16(*static_cast<SInt32*>(param)));
      break;
    case qmsg_CurveScreenSetValue:
      if (param && Job()) {
        // The reference is set again with each change of the curves, so the preview renders from
        // the table the screen is editing.
        Job()->set32(uisb::kNegProfileRef, HandleToID(static_cast<FTB_CurveData*>(param)->filmTable));
        UpdateThumbnail(0, 1);
      }
      break;
    default: break;
  }
}

// The screen can veto by setting the value to 0, and the event then counts as handled with the
// editor still open. Otherwise the message to item 1 comes back to OK(), which has disposed of the
// dialog by the time the flags are returned.
SInt16 FilmTableMainDlg::CloseWithOK() {
  SInt32 mayClose = 1;
  SendCommandToScreen(kFTMayClose, &mayClose);
  if (!mayClose) return kFTHandled;
  BroadcastItemMessage(1, qmsg_OK, nullptr);
  return kFTHandled | kFTClosed | kFTClosedOK;
}

SInt16 FilmTableMainDlg::ProcessEvent(DialogRef, EventRecord* event) {
  if (!mDialog || !event) return 0;
  WindowRef window = GetDialogWindow(mDialog);
  // Update and activate events name their window in the message field. Those for other windows are
  // left to their owners.
  if ((event->what == updateEvt || event->what == activateEvt) && WindowRef(event->message) != window) return 0;
  GrafPtr port = nullptr;
  GetPort(&port);
  SetPortWindowPort(window);
  SInt16 result = 0;
  short item = 0;
  bool hit = false;
  switch (event->what) {
    case nullEvent: {
      if (mScreen) mScreen->Idle();
      Idle(event);
      Point local = event->where;
      GlobalToLocal(&local);
      KVSACustomControl* drawn = KVSACustomControl::FromControl(FindControlUnderMouse(local, window, nullptr));
      if (drawn && drawn->SetTheCursor(event)) result |= kFTHandled;
      else InitCursor();
      break;
    }
    case keyDown:
    case autoKey: {
      SInt16 mapped = 0;
      if (MDUIsReturnESC(char(event->message & charCodeMask), &mapped)) {
        MDUFlashButton(mDialog, mapped);
        if (mapped == 1) {
          // Return stores the curves as edited, as the Save button does,
          // and a stored table closes the editor as OK.
          result |= kFTHandled;
          // Both tests are needed: SaveCurve must report no error and a profile must really have
          // been stored. Otherwise the editor stays open with the key used up.
          if (mScreen && mScreen->SaveCurve() == 0 && mSave.saved == 1) result |= CloseWithOK();
          if (mDialog) SetPort(port);
          return result;
        }
        // Other mapped keys continue as if their item had been clicked, so Escape (2) ends in the
        // Cancel case below.
        item = mapped;
        hit = true;
      } else if (mScreen && mScreen->KeyPress(event)) {
        result |= kFTHandled;
      }
      break;
    }
    case mouseDown: {
      Point local = event->where;
      GlobalToLocal(&local);
      ControlRef control = FindControlUnderMouse(local, window, nullptr);
      if (KVSACustomControl::FromControl(control)) {
        HandleControlClick(control, local, event->modifiers, nullptr);
        // Marked as handled so that DialogSelect doesn't get the same click a second time.
        result |= kFTHandled;
      }
      break;
    }
    default: break;
  }
  // DialogSelect sees only what nothing above has used, including idle events. A hit counts only
  // if it belongs to this dialog.
  if (!hit && !(result & kFTHandled)) {
    DialogRef d = nullptr;
    DialogItemIndex selected = 0;
    if (DialogSelect(event, &d, &selected) && d == mDialog) {
      item = selected;
      hit = true;
    }
  }
  if (hit) {
    result |= kFTHandled;
    switch (item) {
      case 1: result |= CloseWithOK(); break;
      case 2:
        BroadcastItemMessage(2, qmsg_Cancel, nullptr);
        result |= kFTClosed;
        break;
      case 3: BroadcastItemMessage(3, qmsg_DefaultsClicked, nullptr); break;
      case 4: BroadcastItemMessage(4, qmsg_RevertClicked, nullptr); break;
      case kFTHelpItem: gFilmTableHelpMgr.doBtnHelp(kFTHelpIndex, 0); break;
      default:
        // Numbers above the base count belong to the screen. With a base of 8, item 11 is the
        // screen's third. Its Save item closes the editor as OK, but only after ItemHit has run
        // and a profile was stored.
        if (item > mBaseItemCount && mScreen) {
          if (event->what == mouseDown) mScreen->ItemHit(item, event);
          if (item == mBaseItemCount + kFTSaveItem && mSave.saved == 1) result |= CloseWithOK();
        } else if (item <= mBaseItemCount) {
          // An item of the dialog itself that has no case here is reported as not handled, so the
          // caller may still act on the event.
          result &= ~kFTHandled;
        }
        break;
    }
  }
  // Once the editor has closed, the earlier port is not set again, as it may be that of the window
  // just disposed of.
  if (mDialog) SetPort(port);
  return result;
}
