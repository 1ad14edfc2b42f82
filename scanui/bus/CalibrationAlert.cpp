// SPDX-License-Identifier: GPL-3.0-or-later
// The calibration-age reminder: the due test over the calibration log and
// the postponement times, the per-model preference file, and the alert.
#include <glimmerset/CalibrationAlert.h>

#include "WindowLinks.h"

#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobFiles.h>
#include <servicore/ScannerList.h>
#include <servicore/WindowLayers.h>

#include <toolbox/CFPropertyList.h>
#include <toolbox/CarbonEvents.h>
#include <toolbox/Controls.h>
#include <toolbox/CoreFoundation.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Files.h>
#include <toolbox/Sound.h>
#include <toolbox/Time.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Decides whether the calibration reminder is due, runs its dialog and stores the answer. The due
// test takes the later of the log's modification time and the last postponement and compares its
// age with an interval in days. The answer is kept twice, in a preference file per model and in
// the UIPB. T3_showCalibrationAlert believes the file first, falls back on the UIPB when the file
// does not load, and writes both once the dialog has closed. In the tests that feed it, 1 means
// that no reminder is due.
constexpr SInt16 kNeverInterval = -1;  // 255 read as a signed byte
constexpr SInt16 kFirstAlertDialog = 6300;
constexpr SInt16 kLaterAlertDialog = 6301;
// These two commands are also the item numbers of their buttons: RunAlert uses them both ways, so
// a button moved in the dialog needs a new number here.
constexpr UInt32 kPostponeCommand = 5;
constexpr UInt32 kCalibrateCommand = 6;
constexpr SInt16 kIntervalItem = 8;
// Load succeeds only when it gets exactly this many bytes, and save writes this many.
constexpr std::size_t kPrefSize = 16;

UInt32 Now() {
  UInt32 now = 0;
  GetDateTime(&now);
  return now;
}

// An empty path stands for either failure, no folder or no path for it; the callers test for that.
std::string MakerPath() {
  FSSpec maker{};
  std::string path;
  if (SJFMGetKorvessaFolder(&maker, 0) != 1) return path;
  if (FSSpecToPath(&maker, &path) != noErr) path.clear();
  return path;
}

std::string PrefPath(SInt16 model) {
  FSSpec folder{};
  if (SJFMGetKorvessaPreferencesFolder(&folder, 1) != 1) return {};
  std::string path;
  if (FSSpecToPath(&folder, &path) != noErr) return {};
  char name[40];
  // Model 0x0A gives "pref 0A" and 0x123 gives "pref 123". The UInt16 cast keeps a negative code
  // to four digits instead of eight.
  std::snprintf(name, sizeof name, model < 256 ? "Korvessa Dialog pref %02X" : "Korvessa Dialog pref %03X",
                unsigned(UInt16(model)));
  return path + "/" + name;
}

// Content-modification time of the calibration log in seconds since 1904;
// false when there is no log.
bool LogTime(const std::string& maker, SInt16 model, SInt16 material, UInt32* time) {
  char name[32];
  // Material 0 with model 0x12 gives QVRLOG.RLOG0012; any other material reads the TLOG file.
  std::snprintf(name, sizeof name, "QVRLOG.%s%04X", material == 0 ? "RLOG" : "TLOG", unsigned(UInt16(model)));
  struct stat st {};
  if (TBStatItem((maker + "/Profiles/" + name).c_str(), true, &st) != noErr) return false;
  *time = TBMacDateFromUnix(st.st_mtime);
  return true;
}

// 1 when no reminder is due for this interval and postponement time.
SInt16 NotDue(SInt16 interval, UInt32 postponed, SInt16 material, SInt16 model, SInt16 noFolderAnswer) {
  // Tested first, so "never" holds even when the folder cannot be found.
  if (interval == kNeverInterval) return 1;
  const std::string maker = MakerPath();
  // The callers differ here: the preference overload passes 0, so the reminder counts as due, and
  // the UIPB overload passes 1.
  if (maker.empty()) return noFolderAnswer;
  UInt32 since = postponed;
  UInt32 log = 0;
  // The newer event wins. Without a log the postponement time stands alone; if that is 0 too, the
  // age counts from 1904 and the reminder is due.
  if (LogTime(maker, model, material, &log) && log > postponed) since = log;
  // Both times are widened before the subtraction, so a log dated ahead of the clock gives a
  // negative age, not a huge unsigned one.
  return CalibrationAgeIsDue(SInt64(Now()) - SInt64(since), interval) ? 0 : 1;
}

// Lives on RunAlert's stack and is shared with the event handler while the modal loop runs. A hit
// of 0 means that neither command has come.
struct AlertRun {
  DialogRef dialog;
  UInt32 hit;
};

OSStatus AlertDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* run = static_cast<AlertRun*>(data);
  HICommand command{};
  if (GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command) ==
          noErr &&
      (command.commandID == kPostponeCommand || command.commandID == kCalibrateCommand)) {
    run->hit = command.commandID;
    QuitAppModalLoopForWindow(GetDialogWindow(run->dialog));
  }
  // Returned even for the two commands handled above, so the event still passes on to the next
  // handler.
  return eventNotHandledErr;
}

// Runs the alert; the command hit (5 later, 6 now) and the interval menu's
// choice (0 when the dialog could not be made). Calibrate Now is offered
// only when `canCalibrate`; Later is then the default.
UInt32 RunAlert(SInt16 dialogID, bool canCalibrate, SInt16* choice) {
  *choice = 0;
  DialogRef dialog = GetNewDialog(dialogID, nullptr, kFirstWindowOfClass);
  // The caller treats this as a postponement; the choice stays 0, which keeps the interval as it
  // was.
  if (!dialog) return kPostponeCommand;
  WindowRef window = GetDialogWindow(dialog);
  SetKvsaModalDialogGroup(window);
  SetWindowModality(window, kWindowModalityAppModal, nullptr);
  SysBeep(3);
  // A button sends a command event only once its control carries a command ID, and the handler
  // listens for nothing else.
  for (SInt16 item : {SInt16(kPostponeCommand), SInt16(kCalibrateCommand)}) {
    ControlRef control = nullptr;
    if (GetDialogItemAsControl(dialog, item, &control) == noErr) SetControlCommandID(control, UInt32(item));
  }
  if (!canCalibrate) HideDialogItem(dialog, kCalibrateCommand);
  SetDialogDefaultItem(dialog, canCalibrate ? kCalibrateCommand : kPostponeCommand);
  SetDialogCancelItem(dialog, kPostponeCommand);
  AlertRun run{dialog, 0};
  // The standard handler tracks the clicks and turns them into the command events.
  ChangeWindowAttributes(window, kWindowStandardHandlerAttribute, 0);
  const EventTypeSpec command{kEventClassCommand, kEventCommandProcess};
  InstallWindowEventHandler(window, AlertDlg_EventHandler, 1, &command, &run, nullptr);
  SelectWindow(window);
  RunAppModalLoopForWindow(window);
  ControlRef menu = nullptr;
  // Read before DisposeDialog, since the menu control goes away with the dialog.
  if (GetDialogItemAsControl(dialog, kIntervalItem, &menu) == noErr) *choice = GetControlValue(menu);
  DisposeDialog(dialog);
  return run.hit ? run.hit : kPostponeCommand;
}

// The scanner calibrates in place, with the scanner control dialog's
// Calibrate Now, when it can.
bool CanCalibrate() {
  const WindowLinks& links = GetWindowLinks();
  return links.CalibrateScannerNow && links.ScannerCanCalibrate && links.ScannerCanCalibrate();
}

size_t SkipField(SInt16 material) { return material == 0 ? calpref::kSkipReflective : calpref::kSkipFilm; }
// The film time lies four bytes, one UInt32, after the reflective one.
size_t SkipFieldPB(SInt16 material) { return material == 0 ? uipb::kSkippedCalibration : uipb::kSkippedCalibration + 4; }

}  // namespace

// Reads the age as a calendar date counted from 1 January 1904. With an interval of 7, an age of 7
// days is 8 January, where 8 - 1 is not above 7, so it is not due; 8 days is. From 31 days the
// month has changed, and the answer is true whatever the interval.
bool CalibrationAgeIsDue(SInt64 ageSeconds, SInt16 intervalDays) {
  if (ageSeconds < 0) ageSeconds = 0;
  // SecondsToDate takes 32 bits; a larger age would wrap round to a recent date.
  if (ageSeconds > 0xFFFFFFFFll) return true;
  DateTimeRec d{};
  SecondsToDate(UInt32(ageSeconds), &d);
  return d.year - 1904 > 0 || d.month - 1 > 0 || d.day - 1 > intervalDays;
}

// Answers 0 only when the list was read as a dictionary and lacks the model. Every failure on the
// way answers 1, which lets the reminder go on.
SInt16 CheckCalibrationAlert(SInt16 model) {
  const std::string maker = MakerPath();
  SInt16 length = 0, found = 0;
  const unsigned char* name = GetUIString(234, 1, &length, &found);
  if (maker.empty() || !found || !length) return 1;
  std::vector<UInt8> bytes;
  if (TBReadRegularFile((maker + "/" + reinterpret_cast<const char*>(name)).c_str(), SIZE_MAX, &bytes) != noErr)
    return 1;
  CFDataRef data = CFDataCreate(nullptr, bytes.data(), CFIndex(bytes.size()));
  CFPropertyListRef list = data ? CFPropertyListCreateFromXMLData(nullptr, data, kCFPropertyListImmutable, nullptr)
                                : nullptr;
  if (data) CFRelease(data);
  if (!list || CFGetTypeID(list) != CFDictionaryGetTypeID()) {
    if (list) CFRelease(list);
    return 1;
  }
  char key[8];
  std::snprintf(key, sizeof key, "%04X", unsigned(UInt16(model)));
  CFStringRef k = CFStringCreateWithCString(nullptr, key, kCFStringEncodingASCII);
  // Only the key's presence counts, for example "0012" for model 0x12; its value is not read.
  const SInt16 listed = CFDictionaryContainsKey(CFDictionaryRef(list), k) ? 1 : 0;
  CFRelease(k);
  CFRelease(list);
  return listed;
}

// The interval byte is read as signed, so a stored 255 arrives as kNeverInterval.
SInt16 checkQVRLogFile(const QVRCalibrationAlertPref* pref) {
  const SInt16 material = GetCurrentMaterial();
  return NotDue(SInt8(pref->u8(calpref::kInterval)), pref->u32(SkipField(material)), material, GetCurrentModelCode(),
                0);
}

// Takes the material from the UIPB, where the other overload asks for the current one.
SInt16 checkQVRLogFile(const UIPB* uipb, const UISB*) {
  const SInt16 material = uipb->s16(uipb::kMaterial);
  return NotDue(SInt8(uipb->u8(uipb::kCalInterval)), uipb->u32(SkipFieldPB(material)), material,
                GetCurrentModelCode(), 1);
}

OSErr LoadCalibrationDiaolgPref(QVRCalibrationAlertPref* pref) {
  const std::string path = PrefPath(GetCurrentModelCode());
  if (path.empty()) return fnfErr;
  std::vector<UInt8> bytes;
  if (TBReadRegularFile(path.c_str(), kPrefSize, &bytes) != noErr) return fnfErr;
  // The bytes are copied before the length is judged, so after eofErr pref is partly filled.
  std::copy(bytes.begin(), bytes.end(), pref->bytes);
  return bytes.size() == kPrefSize ? noErr : eofErr;
}

OSErr SaveCalibrationDiaolgPref(const QVRCalibrationAlertPref* pref) {
  const std::string path = PrefPath(GetCurrentModelCode());
  if (path.empty()) return fnfErr;
  const OSErr err = TBReplaceFile(path.c_str(), pref->bytes, kPrefSize);
  if (err != noErr) return err;
  FSSpec spec{};
  if (PathToFSSpec(path.c_str(), &spec) == noErr) {
    // Reading the info first keeps its other fields; only type and creator change. A failure here
    // is not reported, as the contents are already written.
    FInfo info{};
    FSpGetFInfo(&spec, &info);
    info.fdType = FourCC("pref");
    info.fdCreator = kSuiteCreator;
    FSpSetFInfo(&spec, &info);
  }
  return noErr;
}

// Answers 0 only for a model missing from the list; 1 says nothing about whether the alert was
// shown.
SInt16 T3_showCalibrationAlert(UIPB* uipb, UISB*) {
  SInt32 state = uipb->s32(uipb::kCalReminder);
  QVRCalibrationAlertPref pref{};
  if (!CheckCalibrationAlert(GetCurrentModelCode())) return 0;
  if (LoadCalibrationDiaolgPref(&pref) == noErr) {
    // Only state 1 is subject to the due test; with any other state the alert shows at once.
    if (pref.s32(calpref::kState) == 1 && checkQVRLogFile(&pref)) return 1;
    state = pref.s32(calpref::kState);
  } else if (state == 1 && checkQVRLogFile(uipb, nullptr)) {
    return 1;
  }
  SInt16 choice = 0;
  const bool canCalibrate = CanCalibrate();
  // The start-up splash steps aside while the reminder and the calibration
  // it starts show (it would stand behind them) and comes back for the
  // steps after them.
  WindowLinks& links = GetWindowLinks();
  const bool splash = links.StepSplashAside && links.StepSplashAside();
  const UInt32 hit = RunAlert(state < 0 ? kFirstAlertDialog : kLaterAlertDialog, canCalibrate, &choice);
  static constexpr UInt8 kDays[] = {7, 14, 30, 255};
  UInt8 interval = uipb->u8(uipb::kCalInterval);
  // The menu counts from 1: choice 2 gives 14 days and choice 4 gives 255, never. Any other value
  // keeps the UIPB's interval, which then goes to the file as well.
  if (choice >= 1 && choice <= 4) interval = kDays[choice - 1];
  pref.set8(calpref::kInterval, interval);
  uipb->set8(uipb::kCalInterval, interval);
  pref.setS32(calpref::kState, 1);
  uipb->setS32(uipb::kCalReminder, 1);
  if (hit == kCalibrateCommand && canCalibrate) links.CalibrateScannerNow(uipb);
  if (splash && links.BringSplashBack) links.BringSplashBack();
  // The answer (a calibration, or the reminder put off) counts for the
  // scanner, whatever the material: a change of material a moment later
  // does not ask again.
  const UInt32 now = Now();
  for (SInt16 material : {kMaterialReflective, kMaterialNegative}) {
    pref.set32(SkipField(material), now);
    uipb->set32(SkipFieldPB(material), now);
  }
  SaveCalibrationDiaolgPref(&pref);
  return 1;
}
