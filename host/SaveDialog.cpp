// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog: the answer taken over into the record, the base name,
// and the check of the files the scan will write.
#include <quasset/SaveDialog.h>

#include <quasset/Failures.h>

#include <toolbox/CFBundle.h>
#include <toolbox/CarbonEvents.h>
#include <toolbox/Dialogs.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

SaveDialogProc gSaveDialogProc = nullptr;
SInt16 gReplaceConfirmed = 0;
bool gHandOver = false;

// The extensions a typed name loses, whatever the chosen format, in their
// long spellings too.
constexpr const char* kKnownExtensions[] = {".tif", ".tiff", ".jpg", ".jpeg", ".eps"};

bool EndsWithNoCase(const std::string& s, const std::string& tail) {
  if (tail.empty() || s.size() < tail.size()) return false;
  return std::equal(tail.begin(), tail.end(), s.end() - std::ptrdiff_t(tail.size()),
                    [](char a, char b) { return std::tolower(UInt8(a)) == std::tolower(UInt8(b)); });
}

// A name on disk that is taken: a file is there that no killed run
// reserved and left empty.
bool Taken(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && !TBNameAbandoned(path.c_str());
}

// The first number from `from` on at which the names of `jobs` numbered
// files of the base name `save` names are all free; 0 when none is before
// kLastFileNumber. The names are checked on disk, long ones included.
SInt16 FirstFreeNumbers(const FSSpec& save, SInt16 from, SInt16 jobs, const std::string& extension) {
  std::string base;
  if (FSSpecToPath(&save, &base) != noErr) return from;
  SInt32 first = std::max<SInt16>(from, 1);
  for (SInt32 k = first; k <= kLastFileNumber && k < first + jobs; ++k)
    if (Taken(base + "_" + std::to_string(k) + extension)) first = k + 1;
  return first + jobs - 1 <= kLastFileNumber ? SInt16(first) : SInt16(0);
}

bool SameFolderAndName(const FSSpec& a, const FSSpec& b) {
  return a.vRefNum == b.vRefNum && a.parID == b.parID && SpecName(a) == SpecName(b);
}

// The base name the answer gives, in UTF-8 as the disk names it: the
// arguments' name; in the dialog, the record's own where it was left as
// it was, else the name of the file chosen or typed.
std::string GivenBaseName(const QSSETHeader& before, const QSSETHeader& working, const SaveDialogAnswer& answer) {
  if (!answer.name.empty()) return SaveBaseName(working, answer.name);
  const std::string shown = SaveBaseName(working, SpecName(answer.file));
  return shown == SpecName(before.fsspec(qsset::kSaveSpec)) ? QSSETSaveName(before)
                                                              : SaveBaseName(working, DiskName(answer.file));
}

constexpr SInt16 kReplaceDialog = 24301;
constexpr UInt32 kReplaceOK = FourCC("  ok"), kReplaceCancel = FourCC("canl");

struct ReplaceRun {
  WindowRef window = nullptr;
  bool ok = false;
};

OSStatus QSSET_ReplaceAll_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* run = static_cast<ReplaceRun*>(data);
  HICommand command{};
  if (GetEventClass(event) != kEventClassCommand || GetEventKind(event) != kEventCommandProcess ||
      GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command) !=
          noErr)
    return eventNotHandledErr;
  QuitAppModalLoopForWindow(run->window);
  if (command.commandID != kReplaceOK && command.commandID != kReplaceCancel) return eventNotHandledErr;
  run->ok = command.commandID == kReplaceOK;
  return noErr;
}

constexpr SInt16 kReplaceFilesMessage = 2, kReplaceFileMessage = 39;

// The confirmation dialog for the files to be written that exist, naming
// the first of them: Replace (OK) lets the scan write over them; Cancel,
// the default, refuses the scan.
bool RunReplaceDialog(const std::vector<std::string>& existing) {
  UseQuassetResources resources;
  Str255 message{};
  SetPString(message, existing.size() == 1
                          ? QuassetMessage(kReplaceFileMessage, {existing.front()})
                          : QuassetMessage(kReplaceFilesMessage, {existing.front(), std::to_string(existing.size())}));
  ParamText(message, nullptr, nullptr, nullptr);
  DialogRef dialog = GetNewDialog(kReplaceDialog, nullptr, kFirstWindowOfClass);
  if (!dialog) return false;
  ReplaceRun run{GetDialogWindow(dialog)};
  ControlRef button = nullptr;
  if (GetDialogItemAsControl(dialog, 1, &button) == noErr) SetControlCommandID(button, kReplaceOK);
  if (GetDialogItemAsControl(dialog, 2, &button) == noErr) SetControlCommandID(button, kReplaceCancel);
  SetDialogDefaultItem(dialog, 2);
  SetDialogCancelItem(dialog, 2);
  ChangeWindowAttributes(run.window, kWindowStandardHandlerAttribute, 0);
  const EventTypeSpec command{kEventClassCommand, kEventCommandProcess};
  EventHandlerRef handler = nullptr;
  InstallWindowEventHandler(run.window, QSSET_ReplaceAll_EventHandler, 1, &command, &run, &handler);
  RunAppModalLoopForWindow(run.window);
  RemoveEventHandler(handler);
  DisposeDialog(dialog);
  return run.ok;
}

// One confirmation for all the files to be written that exist; 1 for Replace.
SInt16 ConfirmReplace(SInt16 answeredAhead, const std::vector<std::string>& existing) {
  if (answeredAhead != 0) return answeredAhead > 0 ? 1 : 0;
  return RunReplaceDialog(existing) ? 1 : 0;
}

}  // namespace

SInt16 NumberOfName(const FSSpec& last, SInt16 counter, const FSSpec& save, SInt16 jobs, const std::string& extension) {
  return SameFolderAndName(last, save) ? counter : FirstFreeNumbers(save, 1, std::max<SInt16>(jobs, 1), extension);
}

void SetSaveDialogProc(SaveDialogProc proc) { gSaveDialogProc = proc; }
SInt16 ReplaceConfirmed() { return gReplaceConfirmed; }
bool SaveHandsOver() { return gHandOver; }

// The host's information list: its main bundle's, or the one found by its
// identifier below the install prefix (the program runs outside a bundle).
static CFDictionaryRef HostInfo() {
  CFBundleRef host = CFBundleGetMainBundle();
  if (!host) host = CFBundleGetBundleWithIdentifier(CFSTR("org.scannersuite.Quasset"));
  return host ? CFBundleGetInfoDictionary(host) : nullptr;
}

SInt16 GetFileExtensionFromKey(CFStringRef formatName, unsigned char* extension, int size) {
  CFDictionaryRef info = HostInfo();
  if (!info) return 0;
  const auto* table = static_cast<CFDictionaryRef>(CFDictionaryGetValue(info, CFSTR("ExportedImageExtensions")));
  if (!table || CFGetTypeID(table) != CFDictionaryGetTypeID()) return -1;
  const auto* value = formatName ? static_cast<CFStringRef>(CFDictionaryGetValue(table, formatName)) : nullptr;
  char text[256] = {};
  if (!value || !extension || size < 1 || CFGetTypeID(value) != CFStringGetTypeID() ||
      !CFStringGetCString(value, text, sizeof text, kCFStringEncodingMacRoman))
    return 0;
  const std::size_t length = std::min<std::size_t>(std::strlen(text), std::size_t(std::min(size - 1, 255)));
  extension[0] = UInt8(length);
  std::memcpy(extension + 1, text, length);
  return 0;
}

std::string FormatExtension(const std::string& formatName) {
  CFStringRef key = CFStringCreateWithCString(nullptr, formatName.c_str(), kCFStringEncodingMacRoman);
  unsigned char extension[32] = {};
  GetFileExtensionFromKey(key, extension, sizeof extension);
  if (key) CFRelease(key);
  return std::string(reinterpret_cast<const char*>(extension + 1), extension[0]);
}

std::string ComposeSaveName(const std::string& base, bool numbering, SInt16 number, bool withExtension,
                            const std::string& extension) {
  return base + (numbering ? "_" + std::to_string(number) : std::string()) + (withExtension ? extension : std::string());
}

std::string StripSaveName(const std::string& name, const std::string& extension, SInt16 number) {
  std::string base = name;
  std::vector<std::string> known{extension};
  for (const char* e : kKnownExtensions) known.push_back(e);
  for (const std::string& e : known)
    if (EndsWithNoCase(base, e) && base.size() > e.size()) {
      base.erase(base.size() - e.size());
      break;
    }
  const std::string suffix = "_" + std::to_string(number);
  if (number >= 0 && base.size() > suffix.size() && base.compare(base.size() - suffix.size(), suffix.size(), suffix) == 0)
    base.erase(base.size() - suffix.size());
  return base;
}

std::vector<std::string> NamesToBeWritten(const std::string& base, bool numbering, SInt16 first, SInt16 jobs,
                                          bool withExtension, const std::string& extension) {
  std::vector<std::string> names;
  if (!numbering) {
    names.push_back(ComposeSaveName(base, false, 0, withExtension, extension));
    return names;
  }
  for (SInt32 k = first; k < SInt32(first) + std::max<SInt16>(jobs, 1) && k <= 0x7FFF; ++k)
    names.push_back(ComposeSaveName(base, true, SInt16(k), withExtension, extension));
  return names;
}

void ApplySaveAnswer(QSSETHeader* record, const IEFM_ShowUI* formats, const SaveDialogAnswer& answer) {
  QSSETHeader& working = *record;
  const SInt16 jobs = working.s16(qsset::kJobsInScan);
  SInt32 formatIndex = 0;
  for (SInt32 i = 0; i < ShowUICount(formats); ++i)
    if (ShowUIType(formats, i) == answer.format) {
      formatIndex = i;
      break;
    }
  if (ShowUICount(formats) > 0) {
    working.set32(qsset::kExportType, ShowUIType(formats, formatIndex));
    const std::string extension = FormatExtension(ShowUIName(formats, formatIndex));
    if (!extension.empty()) QSSETSetExtension(&working, extension);
  }
  working.setS16(qsset::kNextNumber, std::clamp<SInt16>(answer.startNumber, 1, kLastFileNumber));
  // A batch numbers its files whatever the box says; the choice is kept.
  if (jobs < 2) working.setS16(qsset::kNumbering, answer.numbering ? 1 : 0);
  working.setS16(qsset::kExtensionFlag, answer.extensionFlag ? 1 : 0);
  // While a log names the application, the log decides. The arguments'
  // --send is their run's alone: the box the person's dialog shows keeps
  // what the person left in it.
  if (GetHostAppLog(nullptr) != noErr && !answer.fromArguments) {
    working.setS16(qsset::kSendToApp, answer.send ? 1 : 0);
    if (QSSETEntryUsed(working, answer.target))
      working.setFSSpec(qsset::kTargetApp, working.fsspec(qsset::AppEntry(answer.target)));
  }
  CheckQuassetHeaders(&working);
}

std::string SaveBaseName(const QSSETHeader& record, const std::string& name) {
  return StripSaveName(name, QSSETExtension(record),
                       QSSETNumbersFiles(record) ? record.s16(qsset::kNextNumber) : SInt16(-1));
}

std::string ShownBaseName(const QSSETHeader& record, const std::string& shown) {
  return shown == SpecName(record.fsspec(qsset::kSaveSpec))
             ? QSSETSaveName(record)
             : TBMacRomanToUTF8(reinterpret_cast<const unsigned char*>(shown.data()), shown.size());
}

std::string FirstNameToBeWritten(const QSSETHeader& record, const std::string& name) {
  return NamesToBeWritten(SaveBaseName(record, name), QSSETNumbersFiles(record), record.s16(qsset::kNextNumber), 1,
                          record.s16(qsset::kExtensionFlag) != 0, QSSETExtension(record))
      .front();
}

OSErr CheckFilesToBeWritten(const QSSETHeader& record, SInt16 jobs, FSSpec* refused) {
  const FSSpec save = record.fsspec(qsset::kSaveSpec);
  std::string base;
  if (const OSErr err = FSSpecToPath(&save, &base); err != noErr) {
    *refused = save;
    return err;
  }
  const std::size_t leaf = base.rfind('/') + 1;
  for (const std::string& name :
       NamesToBeWritten(base.substr(leaf), QSSETNumbersFiles(record), record.s16(qsset::kNextNumber), jobs,
                        record.s16(qsset::kExtensionFlag) != 0, QSSETExtension(record))) {
    const std::string path = base.substr(0, leaf) + name;
    if (const OSErr err = TBCheckReplaceable(path.c_str()); err != noErr) {
      PathToFSSpec(path.c_str(), refused);
      return err;
    }
  }
  return noErr;
}

bool NameLeftJobs(QSSETHeader* record, SInt16 jobs) {
  gReplaceConfirmed = 0;
  gHandOver = record->s16(qsset::kSendToApp) != 0;
  // Several files are numbered, and the rest of a numbered scan is too
  // (the record keeps the jobs of that scan).
  record->setS16(qsset::kJobsInScan, std::max(record->s16(qsset::kJobsInScan), jobs));
  const FSSpec save = record->fsspec(qsset::kSaveSpec);
  const bool withExtension = record->s16(qsset::kExtensionFlag) != 0;
  const std::string extension = QSSETExtension(*record);
  if (QSSETNumbersFiles(*record)) {
    const SInt16 start = FirstFreeNumbers(save, record->s16(qsset::kNextNumber), jobs,
                                          withExtension ? extension : std::string());
    if (start < 1) {
      QuassetAlert(kAlertStopAlert, QuassetFailure(QuassetMessage(29, {QSSETSaveName(*record),
                                                                       std::to_string(kLastFileNumber)}),
                                                   paramErr));
      return false;
    }
    record->setS16(qsset::kNextNumber, start);
    return true;
  }
  // The name the person chose, asked about when a file stands there.
  std::string base;
  if (FSSpecToPath(&save, &base) != noErr) return true;
  const std::vector<std::string> name =
      NamesToBeWritten(base.substr(base.rfind('/') + 1), false, 0, 1, withExtension, extension);
  if (!Taken(base.substr(0, base.rfind('/') + 1) + name.front())) return true;
  gReplaceConfirmed = ConfirmReplace(0, name);
  return gReplaceConfirmed != 0;
}

SInt16 Navi_GetSaveFile(QSSETHeader* record, SInt16* accepted, const IEFM_ShowUI* formats, SaveEventProc eventProc) {
  if (!record || !formats) return -1;
  const QSSETHeader before = *record;
  QSSETHeader working = *record;
  CheckQuassetHeaders(&working);
  AddHostAppFromLog(&working);
  gReplaceConfirmed = 0;
  const SInt16 jobs = working.s16(qsset::kJobsInScan);

  SaveDialogAnswer answer{};
  answer.file = working.fsspec(qsset::kSaveSpec);
  answer.format = working.u32(qsset::kExportType);
  answer.numbering = QSSETNumbersFiles(working) ? 1 : 0;
  answer.startNumber = std::max<SInt16>(working.s16(qsset::kNextNumber), 1);
  answer.extensionFlag = working.s16(qsset::kExtensionFlag);
  answer.send = working.s16(qsset::kSendToApp);
  const bool answered = gSaveDialogProc ? gSaveDialogProc(working, formats, &answer)
                                        : RunSaveDialogWindow(&working, formats, eventProc, &answer);

  // The controls' values go into the record whatever the person did; the
  // arguments of a refused run change nothing.
  ApplySaveAnswer(&working, formats, answer);
  *record = answer.fromArguments && !answered ? before : working;
  if (!answered || !answer.save) {
    if (accepted) *accepted = 0;
    return 1;
  }

  const bool numbering = QSSETNumbersFiles(working);
  const bool withExtension = working.s16(qsset::kExtensionFlag) != 0;
  const std::string extension = QSSETExtension(working);
  const std::string base = GivenBaseName(before, working, answer);
  // The folder and the name field the file system gives the base name
  // there; the files' names are made from the base name itself.
  const std::string folder = FolderPath(answer.file);
  FSSpec save = answer.file;
  SetPString(save.name, base, 63);
  if (!folder.empty() && IsValidNameComponent(base)) PathToFSSpec((folder + "/" + base).c_str(), &save);
  SInt16 start = working.s16(qsset::kNextNumber);
  // A name continues its own numbers, never the counter another name left.
  const FSSpec lastSave = before.fsspec(qsset::kSaveSpec);
  const SInt16 counter = before.s16(qsset::kNextNumber);
  const bool ownNumbers = answer.nextFree || answer.followsName;
  if (numbering && ownNumbers && IsValidNameComponent(base)) {
    const std::string named = withExtension ? extension : std::string();
    start = answer.nextFree ? FirstFreeNumbers(save, SameFolderAndName(lastSave, save) ? counter : SInt16(1),
                                               std::max<SInt16>(jobs, 1), named)
                            : NumberOfName(lastSave, counter, save, jobs, named);
    if (start > 0) working.setS16(qsset::kNextNumber, start);
  }
  SInt16 go = 0;
  // Every job's number must lie in the range: a batch that would pass it is
  // refused before anything is scanned. A start number given ends its batch
  // by kLastStartNumber; the counter the runs advance, or the next free
  // number, goes on to kLastFileNumber.
  const bool counted = ownNumbers || start == counter;
  const SInt32 last = counted ? kLastFileNumber : kLastStartNumber;
  if (numbering && ownNumbers && start < 1) {
    // No number was given: none is left to the name.
    QuassetFailure(QuassetMessage(29, {base, std::to_string(kLastFileNumber)}), paramErr);
  } else if (numbering && (start < 1 || start + std::max<SInt16>(jobs, 1) - 1 > last)) {
    QuassetFailure(QuassetMessage(4), paramErr);
  } else if (IsValidNameComponent(base)) {
    QSSETSetSaveSpec(&working, save, base);
    // The first file, which the dialog asked about, is asked about no more
    // once the person agreed to replace it.
    const std::vector<std::string> names = NamesToBeWritten(base, numbering, start, jobs, withExtension, extension);
    std::vector<std::string> existing;
    for (const std::string& n : names)
      if (!folder.empty() && Taken(folder + "/" + n) && !(answer.replacing && n == names.front()))
        existing.push_back(n);
    go = existing.empty() ? 1 : ConfirmReplace(answer.replaceAnswer, existing);
    // Answered ahead, replacing was agreed to for whatever the scan meets.
    gReplaceConfirmed = ((!existing.empty() || answer.replacing) && go) || answer.replaceAnswer > 0 ? 1 : 0;
    if (!go && answer.replaceAnswer < 0) QuassetFailure(QuassetMessage(13, {existing.front()}), dupFNErr);
  }
  CheckQuassetHeaders(&working);
  *record = answer.fromArguments && !go ? before : working;
  if (accepted) *accepted = go;
  // The files this save names are handed over as its answer asked: the
  // arguments' own --send, or the record's box (the person's, or a log's).
  if (go)
    gHandOver = answer.fromArguments && GetHostAppLog(nullptr) != noErr ? answer.send != 0
                                                                          : working.s16(qsset::kSendToApp) != 0;
  return 0;
}
