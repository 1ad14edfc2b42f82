// SPDX-License-Identifier: GPL-3.0-or-later
// The host's main loop, its two framework callbacks and the hand-over of the
// written files.
#include <quasset/HostMain.h>
#include <quasset/PrefDialog.h>
#include <quasset/SaveDialog.h>
#include <quasset/ThumbnailCache.h>
#include <quasset/ThumbnailCollector.h>
#include <quasset/Unattended.h>

#include <glimmerset/AcquireInterface.h>
#include <glimmerset/ScanManager.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/ProgBar.h>
#include <servicore/ScannerCapabilities.h>

#include <utilkit/AppLaunch.h>

#include <toolbox/AppleEvents.h>
#include <toolbox/Controls.h>
#include <toolbox/DeviceWaits.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Display.h>
#include <toolbox/Icons.h>
#include <toolbox/Memory.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>
#include <toolbox/Scrap.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <atomic>
#include <cstring>
#include <string>
#include <utility>
#include <thread>

#include <unistd.h>

namespace {

namespace ar = acquirerecord;

constexpr SInt16 kHandOverBatch = 10;
constexpr std::size_t kProfileBlockBytes = 350;
constexpr std::size_t kCMYKProfileAt = 140;
constexpr std::size_t kDisplayProfileAt = 210;
constexpr SInt16 kJobEntryBytes = 38;
// The framework's message for a job the chosen format cannot store.
constexpr SInt16 kUnsupportedJobTypeErr = -16403;
constexpr SInt16 kScanCancelledMessage = 20, kQuitDuringScanMessage = 21;
constexpr SInt16 kLampWarmingMessage = 22, kLampNotWarmMessage = 23, kScannerBusyMessage = 24;
constexpr SInt16 kStartFailedMessage = 7, kScanFailedMessage = 19;
constexpr SInt16 kNoWorkingFolderMessage = 27, kWindowsNotBackMessage = 28;
constexpr SInt16 kLastScanSavedMessage = 32, kLastScanFilesSavedMessage = 33;
constexpr SInt16 kEndedBySignalMessage = 41, kDisplayWentAwayMessage = 42;
constexpr SInt16 kSavedAtSignalMessage = 43, kSavedAsDisplayWentMessage = 47;

IEFM_ShowUI* gShowUIPtr = nullptr;
SInt16 gFileIndexNum = 0;
// The jobs of the scan under way, as the start-scan callback was told.
SInt16 gScanJobs = 0;
AcquireEventProc gCustomProc = nullptr;
bool gTargetConfirmed = false;
SInt32 gFilesWritten = 0, gFilesNotHandedOver = 0;
std::vector<std::string> gPathsWritten;
volatile std::sig_atomic_t gStopSignal = 0;
// The signal handler's note to the thread that posts Quit: its write end.
int gSignalPipe[2] = {-1, -1};
// A scan is under way from the moment the person's Scan was accepted until
// its image has ended; Quit during it stops the scan, and the run ends once
// the framework has finished it.
bool gScanning = false;
// The folder the save dialog chose, as a path while it was there: a folder
// gone by the time the file is written can no longer say where it was.
std::string gSaveFolder;
bool gQuitAfterScan = false;
// The engine said the lamp was warming during this image; the line that
// says so, read while the resources may be used (the engine's notices come
// on the scan task).
std::atomic<bool> gLampWarming{false};
std::string gLampWarmingLine, gScannerBusyLine;

void LampNotice(std::int16_t notice, const char* seconds) {
  if (notice != kSENoticeLampWarming && notice != kSENoticeScannerBusy) return;
  if (notice == kSENoticeLampWarming) gLampWarming = true;
  std::string line = notice == kSENoticeLampWarming ? gLampWarmingLine : gScannerBusyLine;
  if (const auto at = line.find("^0"); at != std::string::npos) line.replace(at, 2, seconds);
  std::fprintf(stderr, "Quasset: %s\n", line.c_str());
}

// The words for a scan that failed with `code`: a scanner still busy past
// the time-out while its lamp was warming failed for the lamp.
std::string ScanFailureWords(SInt16 message, SInt16 code) {
  return QuassetMessage(gLampWarming && code == kSEErrBusy ? kLampNotWarmMessage : message);
}

// A stop is the person's choice: said on the output, no failure.
void SayCancelled() { std::fprintf(stderr, "Quasset: %s\n", QuassetMessage(kScanCancelledMessage).c_str()); }

// The framework's progress window shows from the start of each job's scan
// (the later jobs of a chain included) until it is finished.
bool ScanUnderway() { return gScanning || AIMGetProgBarRef() != nullptr; }

// Stops the scan as Stop would once the person agreed to quit; a scan whose
// progress window has not come yet is stopped as soon as it comes.
void StopForQuit() {
  if (!gQuitAfterScan) return;
  if (ProgBase* bar = AIMGetProgBarRef()) bar->setAbort();
}

// The run ends without a question: a signal came, or the desktop went away
// under the windows.
bool EndingWithoutAsking() { return gStopSignal != 0 || TBDisplayLost(); }

// Quit while a scan is under way: once the person agreed, the scan stops
// and the run ends after it.
void AskToStopAndQuit() {
  if (gQuitAfterScan) return;
  if (!EndingWithoutAsking() && !QuassetConfirm(QuassetMessage(kQuitDuringScanMessage), kAlertStdAlertOKButton))
    return;
  gQuitAfterScan = true;
  // Quasset ends: a busy scanner is waited for no longer, in the scan nor
  // in its wind-down.
  TBEndDeviceWaits();
  StopForQuit();
}

// Control-Q typed while a scan is under way, when the framework's event
// loop that takes it otherwise does not run.
OSStatus QuitKeyDuringScan(EventHandlerCallRef, EventRef event, void*) {
  if (!ScanUnderway()) return eventNotHandledErr;
  UInt32 modifiers = 0;
  char ch = 0;
  GetEventParameter(event, kEventParamKeyModifiers, typeUInt32, nullptr, sizeof modifiers, nullptr, &modifiers);
  GetEventParameter(event, kEventParamKeyMacCharCodes, typeChar, nullptr, sizeof ch, nullptr, &ch);
  if (!(modifiers & cmdKey) || std::toupper(int(UInt8(ch))) != int(kQuitKeyMessage & charCodeMask))
    return eventNotHandledErr;
  AskToStopAndQuit();
  return noErr;
}

// The Edit menu's commands on a text field are the keys a person would
// type for them (Clear is the Delete key on a selection): chosen from the
// menu they are sent to the window in front as those keys, and the window
// takes them as it takes the typed ones. Undo has no key a field takes.
struct EditKey {
  MenuItemIndex item;
  UInt16 keyCode;
  char charCode;
  EventModifiers modifiers;
};
constexpr MenuItemIndex kUndoItem = 1, kCutItem = 3, kCopyItem = 4, kPasteItem = 5, kClearItem = 6;
constexpr EditKey kEditKeys[] = {{kCutItem, 0x07, 'x', cmdKey},
                                 {kCopyItem, 0x08, 'c', cmdKey},
                                 {kPasteItem, 0x09, 'v', cmdKey},
                                 {kClearItem, kVK_Delete, 8, 0}};

// The text field that has the keyboard in `window`; null when there is none.
ControlRef TextFieldOf(WindowRef window) {
  ControlRef field = nullptr;
  if (GetKeyboardFocus(window, &field) != noErr || !field || !IsControlVisible(field)) return nullptr;
  ControlEditTextSelectionRec selection{};
  const bool text = GetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof selection,
                                   &selection, nullptr) == noErr;
  return text ? field : nullptr;
}

// The text field the keys edit: one being edited in a window floating over
// the window in front (a job name in the scan-job list) takes them first,
// then the front window's; null when there is none.
ControlRef FocusedTextField() {
  WindowRef front = FrontNonFloatingWindow();
  if (!front) return nullptr;
  for (WindowRef w = GetWindowList(); w && w != front; w = GetNextWindow(w))
    if (IsWindowVisible(w))
      if (ControlRef field = TextFieldOf(w)) return field;
  return TextFieldOf(front);
}

// Each Edit command enabled only where the focused field would take its
// key: Cut, Copy and Clear on a selection (a password is not cut or
// copied), Paste while the clipboard holds text.
void AdjustEditMenu() {
  MenuRef edit = GetMenuHandle(kEditMenu);
  if (!edit) return;
  ControlRef field = FocusedTextField();
  ControlEditTextSelectionRec selection{};
  if (field) GetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof selection, &selection, nullptr);
  Size size = 0;
  const bool password =
      field && GetControlData(field, kControlEditTextPart, kControlEditTextPasswordTag, 0, nullptr, &size) == noErr;
  const bool selected = field && selection.selStart != selection.selEnd;
  std::string clipboard;
  const bool pastable = field && TBGetScrapText(&clipboard) && !clipboard.empty();
  const auto enable = [edit](MenuItemIndex item, bool on) {
    on ? EnableMenuItem(edit, item) : DisableMenuItem(edit, item);
  };
  enable(kUndoItem, false);
  enable(kCutItem, selected && !password);
  enable(kCopyItem, selected && !password);
  enable(kPasteItem, pastable);
  enable(kClearItem, selected);
}

// The key goes to the window of the field that takes it.
void SendEditKey(MenuItemIndex item) {
  ControlRef field = FocusedTextField();
  if (!field) return;
  for (const EditKey& key : kEditKeys) {
    if (key.item != item) continue;
    EventRecord record{};
    record.what = keyDown;
    record.message = (UInt32(key.keyCode) << 8) | UInt8(key.charCode);
    record.modifiers = key.modifiers;
    EventRef event = nullptr;
    if (!CreateEventWithEventRecord(&record, &event)) return;
    SendEventToEventTarget(event, GetWindowEventTarget(GetControlOwner(field)));
    ReleaseEvent(event);
  }
}

void ReportWriteFailure(const FSSpec& file, SInt16 error, bool beforeScan = false) {
  // A folder removed, or replaced by a file, after it was chosen is named,
  // and so is one that takes no file (its disk made read-only during the
  // scan, its permissions), with its own reason: the file itself is named
  // only when its folder would take another, as the one that kept the scan
  // from starting when it was refused before.
  FSSpec contents{};
  OSErr folder = gSaveFolder.empty() ? OSErr(noErr) : FolderContents(gSaveFolder, &contents);
  if (folder == noErr && !gSaveFolder.empty()) folder = TBFolderTakesFiles(contents.vRefNum, contents.parID);
  // Unattended, an existing file is replaced only when the arguments say so.
  if (error == dupFNErr && QuassetUnattended())
    QuassetFailure(QuassetMessage(13, {DiskName(file)}), error);
  else if (folder != noErr)
    QuassetAlert(kAlertStopAlert, QuassetFailure(QuassetMessage(10, {gSaveFolder}), folder));
  else
    QuassetAlert(kAlertStopAlert, QuassetFailure(QuassetMessage(beforeScan ? 30 : 5, {DiskName(file)}), error));
}

// The target application receives files only when it is an application of
// the user's own list, and once the user confirmed it in this run.
bool TargetListed(const QSSETHeader& record) {
  FSSpec target = record.fsspec(qsset::kTargetApp);
  bool listed = false;
  for (int i = 0; i < qsset::kAppListCount && !listed; ++i) {
    FSSpec entry = record.fsspec(qsset::AppEntry(i));
    listed = QSSETEntryUsed(record, i) && IsSameFSSpec(&entry, &target) == 1;
  }
  return listed && IsApplication(&target);
}

bool TargetAccepted(const QSSETHeader& record) {
  if (gTargetConfirmed) return true;
  FSSpec target = record.fsspec(qsset::kTargetApp);
  gTargetConfirmed = QuassetConfirm(QuassetMessage(1, {ApplicationName(target)}), kAlertStdAlertOKButton);
  return gTargetConfirmed;
}

void HandOver(const FSSpec* files, SInt16 count) {
  if (count <= 0 || !SaveHandsOver()) return;
  if (!TargetListed(gStHeader)) {
    if (QuassetUnattended()) QuassetFailure(QuassetMessage(15), fnfErr);
    return;
  }
  if (!TargetAccepted(gStHeader)) return;
  FSSpec target = gStHeader.fsspec(qsset::kTargetApp);
  if (OSErr err = DoLaunchAP(&target, files, count); err != noErr) QuassetFailure(QuassetMessage(8), err);
}

// Settings that could not be stored, said on standard error and not yet
// in an alert.
std::string gSettingsNotSaved;

// Unattended, the settings are stored once the run has written a file: a run
// refused, or failing before its first file was whole, changes no setting
// (the folder, the name, the counter and the count of jobs stay as the run
// before left them).
void StoreSettings() {
  if (QuassetUnattended() && gFilesWritten == 0) return;
  if (std::string said = StoreQuassetSettings(&gStHeader, gFilesWritten > 0); !said.empty())
    gSettingsNotSaved = std::move(said);
}

// With the windows, settings that could not be stored are said in an alert
// too, where no scan is under way (a save dialog answered, Quit, the run's
// end), and not to a run a signal ends: nobody is there to answer.
void AlertSettingsNotSaved() {
  if (!gSettingsNotSaved.empty() && !gStopSignal) QuassetAlert(kAlertCautionAlert, gSettingsNotSaved);
  gSettingsNotSaved.clear();
}

// Scan jobs the framework could not store as its windows ended, said on
// standard error and, where the person ended them (Quit, a close box), in
// an alert as the settings are; empty when they were stored.
std::string gJobsNotSaved;

void SayJobsNotSaved() {
  gJobsNotSaved = QuassetJobsNotSaved();
  if (QuassetUnattended()) gJobsNotSaved.clear();
  if (gJobsNotSaved.empty()) return;
  QuassetSay(gJobsNotSaved);
  if (!EndingWithoutAsking()) QuassetAlert(kAlertCautionAlert, gJobsNotSaved);
}

bool Exists(const FSSpec& file) {
  FInfo info{};
  return FSpGetFInfo(&file, &info) == noErr;
}

// The state of one run of the acquisition loop.
class AcquisitionLoop {
 public:
  explicit AcquisitionLoop(AcquireEntryProc entry) : entry_(entry), collector_(128, 128, 0) {}

  SInt16 Call(SInt16 selector, void* data = nullptr) {
    result_ = 0;
    entry_(selector, &record_, static_cast<long*>(data), &result_);
    return result_;
  }

  // The run: its set-up, the acquisitions one after another, its end. 0
  // after a normal end, 1 when it ended on a failure it said, or the
  // error that kept the export modules from being set up.
  int Run() {
    if (const SInt16 err = SetUp(); err != 0) return err;
    const bool failed = Acquisitions();
    TearDown();
    return failed ? 1 : 0;
  }

 private:
  // The framework's entry told of the host's callbacks, the export modules,
  // menus, preferences and event handlers set up.
  SInt16 SetUp() {
    InitStuff(&record_);
    Call(kSelPrepare);
    // The person's settings are kept only in folders of their own: one that
    // another user made among them refuses the run before anything is
    // scanned (the framework's strings name its folders once it prepared).
    if (const std::string refused = SJFMOwnFoldersRefused(); !refused.empty()) {
      QuassetSay(refused);
      return 1;
    }
    Call(kSelStartScanProc, reinterpret_cast<void*>(&StartScanCallBackProc));
    Call(kSelNextEventProc, reinterpret_cast<void*>(&GetNExtEventCallBackProc));
    // The module manager finds the maker's folder through the framework's
    // strings, which the framework's first call opens.
    if (const SInt16 err = InitIEFMSupport(&gShowUIPtr); err != 0) {
      QuassetFailure(QuassetMessage(9), err);
      return err;
    }
    InitQuassetMenus(0);
    GetQuassetPreference(&gStHeader);
    CheckQuassetHeaders(&gStHeader);
    const EventTypeSpec command{kEventClassCommand, kEventCommandProcess};
    InstallApplicationEventHandler(QSSET_AppEventHandler, 1, &command, nullptr, &commandHandler_);
    const EventTypeSpec key{kEventClassKeyboard, kEventRawKeyDown};
    InstallApplicationEventHandler(QuitKeyDuringScan, 1, &key, nullptr, &quitKeyHandler_);
    return 0;
  }

  // One acquisition after another until the person leaves, a start fails,
  // or an unattended run has scanned its jobs; true when a failure ended
  // them.
  bool Acquisitions() {
    // A scan was started in this run: a later start brings the windows back.
    bool scanned = false;
    while (result_ == 0) {
      gLampWarming = false;
      if (Call(kSelStart) != 0) {
        // No scan is underway once its start failed (a Quit later asks nothing).
        gScanning = false;
        if (!CalledOff()) return StartFailed(scanned);
        SayCancelled();
        PrepareNextScan();
        continue;
      }
      scanned = true;
      const bool written = OneImage();
      FinishScan(written);
      if (!GoOnAfterScan(written)) break;
    }
    return false;
  }

  // Stop pressed while the scan started (the scanner getting ready, no
  // image yet), or the scan called off in a question before it (Cancel in
  // the lamp's warm-up): the person's choice, and the windows come back. An
  // unattended run has no windows to go back to, and a Quit agreed to ends
  // the run.
  bool CalledOff() const {
    const bool calledOff = result_ == kSSEQUserStopErr ||
                           (result_ == kAcqJobCancelled && !QuassetUnattended() && !EndingWithoutAsking());
    return calledOff && !gQuitAfterScan;
  }

  // A start that failed ends the acquisitions: the failure is said, and is
  // the run's, unless a signal ended the wait the start was in (a lamp
  // warming, a busy scanner: a cancel, said as one, not the scanner's
  // failure), the person left, or stopped. With no scanner found as the
  // windows come back after a scan (the person declined to search again),
  // no scan was starting: the windows could not come back, in an alert
  // that also says where the last scan was saved. True when the start's
  // failure was said.
  bool StartFailed(bool scanned) {
    if (gStopSignal || result_ == kAcqUserLeft || result_ == kSSEQUserStopErr) return false;
    // A scan without a working folder names the places it was looked for,
    // with the first one's reason.
    const std::vector<std::string> places = AIMWorkingFolderPlacesTried();
    if (places.size() == 2) {
      QuassetFailure(QuassetMessage(kNoWorkingFolderMessage, places), result_);
      return true;
    }
    if (!scanned || result_ != kAcqNoScanner) {
      QuassetFailure(ScanFailureWords(kStartFailedMessage, result_), result_);
      return true;
    }
    const std::string words = QuassetFailure(QuassetMessage(kWindowsNotBackMessage), result_);
    const std::string saved = LastScanSaved();
    if (!saved.empty()) QuassetSay(saved);
    QuassetAlert(kAlertStopAlert, words, saved);
    return true;
  }

  // The files the scan under way has written whole.
  SInt32 ScanFiles() const { return gFilesWritten - filesBeforeScan_; }

  // Where the last scan's files were saved; empty when it saved none.
  std::string LastScanSaved() const {
    const SInt32 files = lastScanFiles_;
    if (files == 0 || gPathsWritten.empty()) return {};
    const std::string& last = gPathsWritten.back();
    if (files == 1) return QuassetMessage(kLastScanSavedMessage, {last});
    return QuassetMessage(kLastScanFilesSavedMessage, {last.substr(0, last.rfind('/')), std::to_string(files)});
  }

  // The framework finishes the image's job. Once every file the scan asked
  // for is whole, the commands that close it wait a few seconds at most for
  // a scanner still busy (the files are safe): with the windows, that wait
  // cut short leaves the scanner as a Stop does, and is said.
  void FinishScan(bool written) {
    // A failed image ends an unattended run: its jobs go while the
    // framework still holds them.
    if (QuassetUnattended() && (!written || gStopSignal)) EndUnattendedRun();
    const bool whole = written && ScanFiles() >= gScanJobs;
    if (whole) TBBoundDeviceWaits(kSEWindDownTicks);
    // A scanner that stayed busy past a job's wind-down (its wait run
    // out, nobody pressing Stop) ends the batch there, its files kept:
    // the next job could not start, for the busy scanner. The windows
    // then come back on the scanner as it is, saying it is still busy.
    if (const SInt16 finished = Call(kSelFinish); finished == kSEErrBusy && !gStopSignal)
      QuassetAlert(kAlertStopAlert, QuassetFailure(QuassetMessage(kStartFailedMessage), finished));
    if (!whole || QuassetUnattended()) return;
    if (TBDeviceWaitsCutShort()) QuassetSay(QuassetKeptPastBusyScanner());
    // The bound was for this scan's end: the windows' own work waits for
    // the scanner as long as ever (a scanner a Stop or the bound left busy
    // stays so until the person's next Preview or Scan).
    if (!TBDeviceWaitsEnded()) TBResumeDeviceWaits();
  }

  // After a scan: false when the run ends here (an unattended run done or
  // failed, a signal, a Quit agreed to); else the framework is made ready
  // for the next job of a chain, or for the person's next Scan.
  bool GoOnAfterScan(bool written) {
    // Unattended, a file that could not be written ends the run: the
    // next one would fail alike, and nobody is there to mend the cause.
    if ((!written && QuassetUnattended()) || gStopSignal) return false;
    // Unattended, the run is over once its last job is scanned: no other
    // acquisition starts, so a scanner that fails after its files are
    // whole (stalled, gone) fails nothing of the run.
    const bool again = record_.u8(ar::kAcquireAgain) != 0;
    if (gQuitAfterScan || (QuassetUnattended() && !again)) {
      HandOver(list_, count_);
      count_ = 0;
      return false;
    }
    if (count_ >= kHandOverBatch) {
      HandOver(list_, count_);
      count_ = 0;
    }
    if (again) {
      InitStuff(&record_);
      record_.set8(ar::kAcquireAgain, 1);
      return true;
    }
    PrepareNextScan();
    return true;
  }

  // The run's end: a scanner still held is closed, what was written handed
  // over, the settings stored and the handlers and menus removed.
  void TearDown() {
    // A run that ends on a finish that held the scanner for the windows
    // (its wait for the busy scanner run out), with no start after it to
    // take it, closes it.
    SMReleaseHeldScanner();
    // A signal ends the run before the files it wrote since the last
    // hand-over are handed over.
    if (gStopSignal && SaveHandsOver()) gFilesNotHandedOver = count_;
    IEFM_UnloadExpModule();
    RemoveHostAppLog(&gStHeader);
    StoreSettings();
    AlertSettingsNotSaved();
    SayJobsNotSaved();
    RemoveEventHandler(commandHandler_);
    RemoveEventHandler(quitKeyHandler_);
    for (const SInt16 menu : {kAppMenu, kFileMenu, kEditMenu}) DisposeMenu(GetMenuHandle(menu));
  }

  // The scan ended (or never started): its files go to the target, and the
  // framework is made ready for the person's next Scan.
  void PrepareNextScan() {
    IEFM_UnloadExpModule();
    HandOver(list_, count_);
    count_ = 0;
    lastScanFiles_ = ScanFiles();
    filesBeforeScan_ = gFilesWritten;
    InitStuff(&record_);
    record_.set8(ar::kAcquireAgain, 1);
    Call(kSelPrepare);
    gStHeader.setS16(qsset::kNextNumber, gFileIndexNum);
    SInt16 noAbout = 0;
    Call(kSelShowAboutBox, &noAbout);
  }

  // The bands of one image into its file; the file counted when it was
  // written whole, its thumbnail stored. False when the file failed.
  bool OneImage() {
    bool started = false, existed = false, failed = false;
    SInt16 failure = 0;
    FSSpec& file = list_[count_ % kHandOverBatch];
    gScanning = true;
    StopForQuit();
    while (Call(kSelContinue) == 0 && AcquireRecordBandData(&record_)) {
      if (!started) {
        if (!IEFM_IsExpModuleLoaded() && (failure = IEFM_LoadExpModule(gStHeader.u32(qsset::kExportType), gShowUIPtr)) != 0)
          break;
        if ((failure = StartImage(&file, &existed)) != 0) break;
        started = true;
      }
      collector_.Collect(&record_);
      if ((failure = IEFM_ContinueExport(&record_, gStHeader.u32(qsset::kExportType))) != 0) {
        failed = true;
        break;
      }
      if (gStopSignal) {
        failed = true;
        break;
      }
    }
    gScanning = false;
    DisposeRecordProfile();
    // Stop in the progress window ends the image short: the person's
    // choice, said on the output but no failure of the file.
    const bool stopped = result_ == kSSEQUserStopErr;
    if (started) {
      // A scan that failed part-way (a scanner that stopped answering, or
      // stayed busy past its wait) failed its half file's end too: the
      // scan's failure is the one said.
      if (result_ < 0 && failure == 0 && !stopped) failure = result_;
      const SInt16 finish = IEFM_FinishExport();
      if (finish != 0 && failure == 0 && !stopped) failure = finish;
      failed = failed || failure != 0 || result_ != 0;
      // A file this export made and could not finish goes; a file being
      // replaced is only ever overwritten whole by the module.
      if (failed && !existed && Exists(file)) FSpDelete(&file);
    }
    // A stop is said as such. The framework's failure is the scan's, said
    // with the scanner's words (in the windows too: the framework reports
    // its own failures as positive results); any other is the file's.
    const bool scanFailed = result_ < 0 && result_ != kAcqUserLeft && !stopped;
    if (stopped) {
      SayCancelled();
    } else if (!gStopSignal && scanFailed && (!started || failure == result_)) {
      QuassetAlert(kAlertStopAlert, QuassetFailure(ScanFailureWords(kScanFailedMessage, result_), result_));
      failure = result_;
    } else if (!gStopSignal && failure != 0) {
      ReportWriteFailure(file, failure);
    }
    if (!started || failed) return failure == 0 && !failed;
    ++count_;
    ++gFilesWritten;
    CountFile();
    if (std::string path; FSSpecToPath(&file, &path) == noErr) gPathsWritten.push_back(path);
    StoreThumbnail(file);
    return true;
  }

  // A numbered file written whole takes its number: the counter goes on
  // from the one after, past 999 too (never back to 1, whose file is
  // there); the last number stays, to be found taken. A file that was not
  // written leaves the counter where it was.
  void CountFile() {
    if (fileNumber_ > 0) gFileIndexNum = fileNumber_ < kLastFileNumber ? SInt16(fileNumber_ + 1) : kLastFileNumber;
    gStHeader.setS16(qsset::kNextNumber, gFileIndexNum);
    StoreSettings();
  }

  // The image's profile belongs to the host once the framework handed it
  // over; the export module was given its own copy.
  void DisposeRecordProfile() {
    if (Handle profile = IDToHandle(record_.u32(ar::kProfile))) DisposeHandle(profile);
    record_.set32(ar::kProfile, 0);
    record_.setS32(ar::kProfileSize, 0);
  }

  // Names the file and starts its export; 0 or the failure.
  SInt16 StartImage(FSSpec* file, bool* existed) {
    SInt16 err = IEFM_PrepareExpModule(FourCC("????"));
    if (err != 0) {
      IEFM_UnloadExpModule();
      return err;
    }
    *file = gStHeader.fsspec(qsset::kSaveSpec);
    const bool numbering = QSSETNumbersFiles(gStHeader);
    const std::string extension = gStHeader.s16(qsset::kExtensionFlag) ? QSSETExtension(gStHeader) : std::string();
    // Numbered names skip existing files unless the user agreed to replace
    // them; one plain name is the file the user chose, which an unattended
    // run replaces only when its arguments said so.
    const SInt16 reuse = numbering || QuassetUnattended() ? ReplaceConfirmed() : 1;
    // Runs of this user killed while they wrote there left their
    // temporaries and the names they reserved, empty, beside the files.
    if (const std::string folder = FolderPath(*file); !folder.empty()) {
      TBRemoveLeftTemporaries(folder.c_str());
      TBRemoveAbandonedReservations(folder.c_str());
    }
    bool created = false;
    const SInt16 number =
        GetIndexFSSpec(file, numbering ? gFileIndexNum : 0, extension, reuse, &err, &created);
    if (number < 0) {
      IEFM_UnloadExpModule();
      return err;
    }
    fileNumber_ = number;
    *existed = !created;

    collector_.SetBorderSize(0);
    collector_.SetWidthHeight(128, 128);
    collector_.SetSrcImageInfo(&record_);
    collector_.StartCollect();

    SInt32 width = record_.s32(ar::kWidth32), height = record_.s32(ar::kHeight32);
    if (width < 1 || height < 1) {
      width = record_.s16(ar::kWidth16);
      height = record_.s16(ar::kHeight16);
    }
    Handle profile = IDToHandle(record_.u32(ar::kProfile));
    err = IEFM_SetExpImageInfo(file, SInt16(record_.s32(ar::kHRes) >> 16),
                               SInt16(record_.s16(ar::kDepth) * record_.s16(ar::kPlanes)), PIStuff2IBFormat(&record_),
                               width, height, record_.s32(ar::kRowBytes), 0, record_.s32(ar::kProfileSize), profile);
    SInt16 status = 0;
    if (err == 0) err = IEFM_StartExport(&status);
    if (err == 0 && status < 0) err = status;
    if (err == 0 && record_.s16(ar::kImageMode) == 2) err = WritePalette();
    if (err != 0) {
      if (status >= 0 && err != 0) IEFM_FinishExport();
      IEFM_UnloadExpModule();
      // The name this run reserved goes with the file it could not start.
      if (created) FSpDelete(file);
    }
    return err;
  }

  SInt16 WritePalette() {
    ColorSpec palette[256];
    for (int i = 0; i < 256; ++i) {
      palette[i].value = SInt16(i);
      palette[i].rgb.red = UInt16(record_.u8(ar::kRedTable + i) * 256);
      palette[i].rgb.green = UInt16(record_.u8(ar::kGreenTable + i) * 256);
      palette[i].rgb.blue = UInt16(record_.u8(ar::kBlueTable + i) * 256);
    }
    return IEFM_WritePaletteExport(palette, 256);
  }

  // A thumbnail that cannot be made or stored leaves the file without one.
  void StoreThumbnail(const FSSpec& file) {
    collector_.FinishCollect();
    UInt8 profiles[kProfileBlockBytes]{};
    Call(kSelJobProfiles, profiles);
    result_ = 0;
    FSSpec cmyk{}, display{};
    TBLoadFSSpec(profiles + kCMYKProfileAt, &cmyk);
    TBLoadFSSpec(profiles + kDisplayProfileAt, &display);
    IMAGEBUF thumb{};
    if (collector_.GetThumbImageBuf(&thumb, &cmyk, nullptr, &display) != 1) return;
    if (record_.s16(ar::kImageMode) == 2) ApplyIndexedColours(&thumb, &record_);
    WriteCachedThumbnail(&file, &thumb);
    // The export module gets the thumbnail as a picture in an icon family;
    // the colours of an indexed image are in its pixels already.
    PicHandle picture = nullptr;
    if (GeneratePICTFromImageBuffer(&thumb, &picture, 0) == 1) {
      if (IconFamilyHandle family = TBNewIconFamily()) {
        if (SetIconFamilyData(family, FourCC("PICT"), reinterpret_cast<Handle>(picture)) == noErr)
          IEFM_NewSetExportThumbnail(family);
        DisposeHandle(family);
      }
      KillPicture(picture);
    }
    DisposePtr(thumb.planes[0]);
  }

  AcquireEntryProc entry_;
  AcquireRecord record_{};
  SInt16 result_ = 0;
  ThumbnailCollector collector_;
  FSSpec list_[kHandOverBatch]{};
  SInt16 count_ = 0;
  // The number of the file being written; 0 when it is not numbered.
  SInt16 fileNumber_ = 0;
  // The files the run had written whole before the scan under way (or the
  // next), and those the scan before wrote.
  SInt32 filesBeforeScan_ = 0, lastScanFiles_ = 0;
  EventHandlerRef commandHandler_ = nullptr, quitKeyHandler_ = nullptr;
};

}  // namespace

void SetTargetConfirmed(bool confirmed) { gTargetConfirmed = confirmed; }
void QuassetStopOnSignal(int signal) {
  gStopSignal = signal;
  TBEndDeviceWaits();
  const int saved = errno;
  const char note = 1;
  if (gSignalPipe[1] >= 0) (void)!write(gSignalPipe[1], &note, 1);
  errno = saved;
}

void QuassetQuitOnSignals() {
  if (gSignalPipe[0] >= 0 || pipe(gSignalPipe) != 0) return;
  std::thread([] {
    char note = 0;
    while (read(gSignalPipe[0], &note, 1) < 0 && errno == EINTR) {
    }
    TBQuitWithoutAsking();
  }).detach();
}
int QuassetStopSignal() { return gStopSignal; }
std::string QuassetKeptPastBusyScanner() {
  return "the scanner was still busy after the scan and was not waited for: its files are kept";
}
std::string QuassetWindowsEnded(int signal) {
  // The words for what is saved, in the order all, not the settings, not
  // the scan jobs, neither.
  const SInt16 saved = SInt16((QuassetSettingsSaved() ? 0 : 1) + (gJobsNotSaved.empty() ? 0 : 2));
  if (signal == 0) return QuassetMessage(kDisplayWentAwayMessage, {QuassetMessage(kSavedAsDisplayWentMessage + saved)});
  return QuassetMessage(kEndedBySignalMessage,
                        {std::to_string(signal), strsignal(signal), QuassetMessage(kSavedAtSignalMessage + saved)});
}
SInt32 QuassetFilesWritten() { return gFilesWritten; }
SInt32 QuassetFilesNotHandedOver() { return gFilesNotHandedOver; }
const std::vector<std::string>& QuassetPathsWritten() { return gPathsWritten; }
const IEFM_ShowUI* HostFormatList() { return gShowUIPtr; }

int QuassetMain(AcquireEntryProc entry) {
  // The host's own resources stay open for the run.
  const QuassetResources resources;
  gFilesWritten = gFilesNotHandedOver = 0;
  gPathsWritten.clear();
  gJobsNotSaved.clear();
  ClearQuassetFailure();
  gScanning = false;
  gQuitAfterScan = false;
  gLampWarmingLine = QuassetMessage(kLampWarmingMessage);
  gScannerBusyLine = QuassetMessage(kScannerBusyMessage);
  SetSENoticeHandler(LampNotice);
  const int answer = AcquisitionLoop(entry).Run();
  SetSENoticeHandler(nullptr);
  TermIEFMSupport(&gShowUIPtr);
  return answer;
}

SInt16 InitStuff(AcquireRecord* record) {
  std::memset(record->bytes, 0, kAcquireRecordSize);
  record->setS32(ar::kMaxDataSize, 256 << 20);
  record->setS32(ar::kAcceptsProfile, 1);
  return 1;
}

SInt16 StartScanCallBackProc(Handle jobList, AcquireEventProc eventProc) {
  gCustomProc = eventProc;
  const SInt16 jobs = jobList && GetHandleSize(jobList) >= 2 ? be::GetS16(*jobList) : 0;
  gScanJobs = jobs;
  SInt16 accepted = 0;
  // The jobs an earlier run left are named as that run named its files,
  // from the settings it stored, without the dialog.
  if (AIMStartScanOfLeftJobs()) {
    accepted = NameLeftJobs(&gStHeader, jobs) ? 1 : 0;
  } else {
    gStHeader.setS16(qsset::kJobsInScan, jobs);
    Navi_GetSaveFile(&gStHeader, &accepted, gShowUIPtr, eventProc);
  }
  gFileIndexNum = gStHeader.s16(qsset::kNextNumber);
  StoreSettings();
  AlertSettingsNotSaved();
  if (!accepted) return 0;
  gSaveFolder = FolderPath(gStHeader.fsspec(qsset::kSaveSpec));
  // A file that could not be written is refused before the scan, not once
  // its image is there: its folder takes no file, or what stands at its name
  // may not be replaced (another user's file or link in a shared folder, a
  // FIFO, a file that may not be written).
  FSSpec refused{};
  if (const OSErr err = CheckFilesToBeWritten(gStHeader, jobs, &refused); err != noErr) {
    ReportWriteFailure(refused, err, true);
    return 0;
  }
  if (CheckReturnedScanJobList(jobList, gStHeader.u32(qsset::kExportType), gShowUIPtr) == 1) {
    gScanning = true;
    return 1;
  }
  QuassetFailure(QuassetMessage(6), kUnsupportedJobTypeErr);
  // The framework's message, with its floating windows out of the way.
  GrafPtr saved = nullptr;
  GetPort(&saved);
  HideFloatingWindows();
  ErrorMessage(FourCC("SAVE"), 1, 1, kUnsupportedJobTypeErr, 1);
  ShowFloatingWindows();
  SetPort(saved);
  return 0;
}

void GetNExtEventCallBackProc(SInt16 mask, EventRecord* event, SInt32 sleep, void* mouseRgn,
                              AcquireEventProc eventProc) {
  // Known before the wait: a command dispatched inside it may need it.
  gCustomProc = eventProc;
  WaitNextEvent(EventMask(mask), event, UInt32(sleep), static_cast<RgnHandle>(mouseRgn));
  if (event->what == mouseDown) {
    WindowRef window = nullptr;
    if (FindWindow(event->where, &window) != inMenuBar) return;
    AdjustEditMenu();
    // A press that chose nothing (a greyed item, outside the menu) leaves
    // no title highlighted either.
    if (const long choice = MenuSelect(event->where)) DoMenuSelect(choice, eventProc);
    else HiliteMenu(0);
    // The click is consumed, and the framework gets a null event at once:
    // a choice may have ended its loop (Quit), and a further wait, as long
    // as the framework asked for, would keep it until the next input.
    event->what = nullEvent;
    event->message = 0;
    return;
  }
  // The button's state and the case of the letter do not matter: a
  // key-down carries btnState while the button is up, and Command leaves
  // the letter as typed.
  const bool quitKey = (event->message & keyCodeMask) == (kQuitKeyMessage & keyCodeMask) &&
                       std::toupper(int(event->message & charCodeMask)) == int(kQuitKeyMessage & charCodeMask);
  if (event->what == keyDown && (event->modifiers & ~btnState) == cmdKey && quitKey && gCustomProc) gCustomProc(event);
  if (event->what == kHighLevelEvent) AEProcessAppleEvent(event);
}

void InitQuassetMenus(SInt16) {
  UseQuassetResources resources;
  Handle bar = GetNewMBar(kQuassetMenuBar);
  if (!bar) return;
  SetMenuBar(bar);
  DisposeHandle(bar);
  DisableMenuItem(GetMenuHandle(kFileMenu), 0);
  SetMenuItemCommandID(GetMenuHandle(kAppMenu), kPreferencesItem, kHICommandPreferences);
  SetMenuItemCommandID(GetMenuHandle(kAppMenu), kQuitItem, kHICommandQuit);
  EnableMenuCommand(nullptr, kHICommandPreferences);
}

SInt16 DoMenuSelect(long menuChoice, AcquireEventProc) {
  const SInt16 menu = SInt16(menuChoice >> 16);
  const SInt16 item = SInt16(menuChoice & 0xFFFF);
  if (menu == kAppMenu && item == kAboutItem) DoAbout();
  else if (menu == kEditMenu && item == kApplicationsItem) DoPreferenceDialog(0);
  else if (menu == kEditMenu) SendEditKey(MenuItemIndex(item));
  HiliteMenu(0);
  return 0;
}

// Return and Enter press Close, and so does Escape (the window manager's
// close box sends it); a click ends the box only on Close itself.
Boolean AboutDialogFilter(DialogRef, EventRecord* event, DialogItemIndex* itemHit) {
  bool hit = false;
  if (event->what == keyDown || event->what == autoKey) {
    const char c = char(event->message & charCodeMask);
    hit = c == 13 || c == 3 || c == 0x1B;
  }
  if (hit) *itemHit = ok;
  return hit;
}

SInt16 DoAbout() {
  UseQuassetResources resources;
  DialogRef dialog = GetNewDialog(kAboutDialog, nullptr, kFirstWindowOfClass);
  if (!dialog) return -1;
  Str255 version{};
  // 'vers': numbers (4), region (2), then the short version string.
  if (Handle vers = Get1Resource(FourCC("vers"), 1); vers && GetHandleSize(vers) > 6 &&
                                                     GetHandleSize(vers) >= 7 + Size(UInt8((*vers)[6])))
    std::memcpy(version, *vers + 6, std::size_t(UInt8((*vers)[6])) + 1);
  DialogItemType type = 0;
  Handle item = nullptr;
  Rect box{};
  GetDialogItem(dialog, kAboutVersionItem, &type, &item, &box);
  SetDialogItemText(item, version);
  SetDialogDefaultItem(dialog, ok);
  SelectWindow(GetDialogWindow(dialog));
  // Only Close ends it; headless, a wait nothing can end gives item 0.
  DialogItemIndex hit = 0;
  do {
    ModalDialog(AboutDialogFilter, &hit);
  } while (hit > ok);
  DisposeDialog(dialog);
  return 0;
}

SInt16 DoPreferenceDialog(long) {
  QuassetPrefDialog dialog(&gStHeader, gShowUIPtr);
  if (dialog.acceptChanges()) gStHeader = dialog.getQuassetHeader();
  return 1;
}

OSStatus QSSET_AppEventHandler(EventHandlerCallRef, EventRef event, void*) {
  HICommand command{};
  OSStatus answer = eventNotHandledErr;
  if (GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command) ==
      noErr) {
    if (command.commandID == kHICommandPreferences) {
      DoPreferenceDialog(0);
      answer = noErr;
    } else if (command.commandID == kHICommandQuit && ScanUnderway()) {
      AskToStopAndQuit();
      answer = noErr;
    } else if (command.commandID == kHICommandQuit) {
      RemoveHostAppLog(&gStHeader);
      StoreSettings();
      AlertSettingsNotSaved();
      EventRecord quit{};
      ConvertEventRefToEventRecord(event, &quit);
      quit.what = keyDown;
      quit.message = kQuitKeyMessage;
      quit.modifiers = cmdKey;
      if (gCustomProc) gCustomProc(&quit);
      answer = noErr;
    }
  }
  HiliteMenu(0);
  return answer;
}

SInt16 CheckReturnedScanJobList(Handle jobList, OSType fileType, const IEFM_ShowUI* formats) {
  if (!jobList || !formats || !IsHandleValid(jobList) || GetHandleSize(jobList) < 2) return 0;
  const Size bytes = GetHandleSize(jobList);
  const auto* p = reinterpret_cast<const UInt8*>(*jobList);
  const SInt16 jobs = be::GetS16(p);
  SInt32 found = -1;
  for (SInt32 i = 0; i < ShowUICount(formats) && found < 0; ++i)
    if (ShowUIType(formats, i) == fileType) found = i;
  if (found < 0 || jobs <= 0 || bytes < 2 + Size(jobs) * kJobEntryBytes) return 0;
  const UInt32 modes = ShowUIModes(formats, found);
  SInt16 answer = 0;
  for (SInt16 j = 0; j < jobs; ++j) {
    const UInt8* e = p + 2 + std::size_t(j) * kJobEntryBytes;
    if ((answer = IsJobImageTypeSupported(be::GetS16(e + 2), be::GetS16(e + 4), modes)) == 0) break;
  }
  return answer;
}

SInt16 IsJobImageTypeSupported(SInt16 imageType, SInt16 bitDepth, UInt32 modeBits) {
  UInt32 mask = 0;
  switch (imageType) {
    case 0: case 1: mask = 0xFFFF8000u; break;
    case 2: mask = bitDepth > 8 ? kModeBitGrey16 : kModeBitGrey; break;
    case 3: mask = bitDepth > 8 ? kModeBitRGB48 : kModeBitRGB; break;
    case 4: case 7: mask = kModeBitIndexed; break;
    case 5: mask = kModeBitCMYK; break;
    case 6: mask = kModeBitLab; break;
    default: return 0;
  }
  return (mask & modeBits) ? 1 : 0;
}
