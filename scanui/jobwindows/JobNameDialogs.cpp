// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs that name scan jobs: the rename dialog opened by a double
// click on a row, which steps through the jobs with Previous and Next, and
// the name dialog of a new job; the check every renamed name passes, in the
// dialog or edited in the list; and the rule that strips a trailing number
// before a fresh numbered name is made.
#include <glimmerset/HelpManager.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/ScanJobWindow.h>

#include "DialogSupport.h"

#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>

#include <toolbox/Sound.h>

#include <algorithm>
#include <cstring>

// Lets the user type scan job names in two modal dialogs, one that renames existing jobs and one
// that asks for the name of a new job. Each entry function fills a record on its own stack and
// passes it to its event handler, which works on that record until it quits the modal loop.
// Renames go through SJWRenameJob, which either sends the change on or overwrites the typed text
// with a proposal that the dialog then shows. The new name is checked in its own handler and
// copied back to the caller after OK; no job is made here.
QKvsaHelpMgr gEditScanJobHelpMgr(nullptr, kHelpButtons);
QKvsaHelpMgr gNewScanJobHelpMgr(nullptr, kHelpButtons);

namespace {
namespace jobnames {

constexpr SInt16 kRenameDialog = 2700, kNewJobDialog = 2101;
constexpr SInt16 kNewJobTitle = 195;
constexpr SInt16 kRenameHelp = 18, kNewJobHelp = 20;
// A new job may be given up to 23 characters, while the rename check and the key filter stop at
// 21.
constexpr SInt16 kMaxNewName = 23;
constexpr SInt16 kMaxTyped = 21;
enum : SInt16 { kOK = 1, kCancel = 2, kNameField = 4, kPrevious = 5, kNext = 6, kRenameHelpButton = 7 };
enum : SInt16 { kNewJobHelpButton = 5 };

// State of the rename dialog, kept while the user steps from job to job. The position counts from
// 0 and the row from 1. The stored name is the one held by the job database, which passes through
// Displayed before it is shown.
struct RenameRecord {
  DialogRef dialog = nullptr;
  Str63 stored{};
  SJDBJobID job = kSJDBNoJob;
  SInt16 position = 0;
  SInt32 row = 0;
};

// The result stays 0 until OK is accepted, so every other ending leaves the caller's name as it
// was. The proposal is kept beside the typed name so that the handler can tell whether the user
// changed it.
struct NewNameRecord {
  DialogRef dialog = nullptr;
  SInt16 result = 0;
  Str255 proposed{};
  Str255 name{};
};

Handle FieldOf(DialogRef dialog) {
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect box{};
  GetDialogItem(dialog, kNameField, &type, &handle, &box);
  return handle;
}

// Selects the text as well, so that the next key typed replaces the whole name; the range up to 23
// takes in the 21 characters a typed name may have.
void ShowName(DialogRef dialog, ConstStr255Param name) {
  SetDialogItemText(FieldOf(dialog), name);
  SelectDialogItemText(dialog, kNameField, 0, 23);
}

void Displayed(ConstStr255Param stored, Str255 out) { SJDB_GetDisplayedJobNameFromJobFileName(stored, out); }

// Reads the job at the record's position; false when there is none.
bool Load(RenameRecord& r) {
  const SJDBJobID job = SJDBNext(SJDBFirst(), r.position);
  Str255 name{};
  // Nothing in the record changes before the job has been read, so a failed load leaves the
  // previous job in place.
  if (!job || SJDBGetUISB(job, name, nullptr) != 1) return false;
  r.job = job;
  std::memcpy(r.stored, name, std::size_t(std::min<UInt8>(name[0], 63)) + 1);
  // The copy above also brings the original length byte. For a name of 70 characters it would say
  // 70 in a string with room for 63, so it is set again here.
  r.stored[0] = std::min<UInt8>(name[0], 63);
  r.row = r.position + 1;
  return true;
}

// With five jobs, Previous is dimmed at position 0 and Next at position 4; with a single job both
// are dimmed.
void DimSteps(const RenameRecord& r) {
  ControlRef previous = nullptr, next = nullptr;
  GetDialogItemAsControl(r.dialog, kPrevious, &previous);
  GetDialogItemAsControl(r.dialog, kNext, &next);
  if (previous) HiliteControl(previous, r.position == 0 ? kControlInactivePart : kControlNoPart);
  if (next) HiliteControl(next, SInt32(r.position) >= SJDBGetTotal() - 1 ? kControlInactivePart : kControlNoPart);
}

// Takes the typed name for the job; false (and the dialog stays, offering
// what the check proposes) when it was refused.
bool Accept(RenameRecord& r) {
  Str255 typed{};
  GetDialogItemText(FieldOf(r.dialog), typed);
  // An unchanged name counts as accepted, so the user can step through the jobs without editing
  // anything. On refusal the typed buffer already holds the proposal to show.
  if (SJWRenameJob(r.job, typed) == kSJWNameRefused) {
    ShowName(r.dialog, typed);
    return false;
  }
  // The rename may add a suffix to the name, so the stored form is read back from the database
  // instead of being taken from the field.
  Str255 now{};
  if (SJDBGetUISB(r.job, now, nullptr) == 1) {
    r.stored[0] = std::min<UInt8>(now[0], 63);
    std::memcpy(r.stored + 1, now + 1, r.stored[0]);
  }
  return true;
}

// OK, Previous and Next all take the typed name before they act. Cancel drops what is in the
// field, but names accepted by earlier steps stay renamed.
OSStatus editScanJob_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  RenameRecord& r = *static_cast<RenameRecord*>(data);
  const UInt32 command = CommandOf(event);
  switch (command) {
    case kOK:
    case kPrevious:
    case kNext: {
      if (!Accept(r)) return noErr;
      if (command == kOK) {
        QuitAppModalLoopForWindow(GetDialogWindow(r.dialog));
        return noErr;
      }
      // When no job can be read at the new position, the old position is put back and its job
      // loaded again, so the record and the dialog keep matching a real job.
      const SInt16 before = r.position;
      r.position = SInt16(r.position + (command == kNext ? 1 : -1));
      Str255 shown{};
      if (!Load(r)) {
        r.position = before;
        Load(r);
      }
      Displayed(r.stored, shown);
      ShowName(r.dialog, shown);
      DimSteps(r);
      return noErr;
    }
    case kCancel: QuitAppModalLoopForWindow(GetDialogWindow(r.dialog)); return noErr;
    case kRenameHelpButton: gEditScanJobHelpMgr.doBtnHelp(kRenameHelp, 0); return noErr;
    default: return eventNotHandledErr;
  }
}

OSStatus newScanJob_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  NewNameRecord& r = *static_cast<NewNameRecord*>(data);
  switch (CommandOf(event)) {
    case kOK: {
      GetDialogItemText(FieldOf(r.dialog), r.name);
      // An untouched proposal is accepted even if the database already knows the name. It must
      // still pass the tests for an empty or too long name.
      const bool proposed = r.name[0] == r.proposed[0] && std::memcmp(r.name + 1, r.proposed + 1, r.name[0]) == 0;
      if (r.name[0] == 0 || r.name[0] > kMaxNewName || (!proposed && SJDBNameExist(r.name))) {
        SysBeep(10);
        return noErr;
      }
      r.result = 1;
      QuitAppModalLoopForWindow(GetDialogWindow(r.dialog));
      return noErr;
    }
    case kCancel:
      r.result = 0;
      QuitAppModalLoopForWindow(GetDialogWindow(r.dialog));
      return noErr;
    case kNewJobHelpButton: gNewScanJobHelpMgr.doBtnHelp(kNewJobHelp, 0); return noErr;
    default: return eventNotHandledErr;
  }
}

}  // namespace jobnames
}  // namespace

// Holds the rename field to 21 characters while typing. Control characters, the space and delete
// pass without a length test, and pasted text does not come through as keys, so SJWRenameJob
// checks the length again.
ControlKeyFilterResult editKeyFilter(ControlRef control, SInt16*, SInt16* charCode, EventModifiers*) {
  using namespace jobnames;
  if (!charCode || *charCode <= 32 || *charCode == 127) return kControlKeyFilterPassKey;
  char text[256];
  Size length = 0;
  ControlEditTextSelectionRec selection{};
  if (GetControlData(control, kControlEntireControl, kControlEditTextTextTag, sizeof text, text, &length) != noErr ||
      GetControlData(control, kControlEntireControl, kControlEditTextSelectionTag, sizeof selection, &selection,
                     nullptr) != noErr)
    return kControlKeyFilterPassKey;
  // With text selected the key replaces it, and with up to 20 characters there is room for one
  // more.
  if (selection.selStart != selection.selEnd || length <= kMaxTyped - 1) return kControlKeyFilterPassKey;
  // If 30 characters were pasted, the next key is swallowed and the text is cut to 21.
  SetControlData(control, kControlEntireControl, kControlEditTextTextTag, std::min<Size>(length, kMaxTyped), text);
  return kControlKeyFilterBlockKey;
}

void WMSJWEditJobTitleDialog2(unsigned long row) {
  using namespace jobnames;
  RenameRecord r;
  // The row counts from 1, and 0 has to be turned away before the subtraction below, which would
  // wrap.
  if (row < 1) return;
  r.position = SInt16(row - 1);
  if (!Load(r)) return;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  r.dialog = NewFrameworkDialog(kRenameDialog);
  if (!r.dialog) return;
  SetPortWindowPort(GetDialogWindow(r.dialog));
  Str255 shown{};
  Displayed(r.stored, shown);
  ShowName(r.dialog, shown);
  SetDialogDefaultItem(r.dialog, kOK);
  SetDialogCancelItem(r.dialog, kCancel);
  SetUpHelpButton(r.dialog, kRenameHelpButton, gEditScanJobHelpMgr, kRenameHelp);
  SetItemCommands(r.dialog, {kOK, kPrevious, kNext, kRenameHelpButton, kCancel});
  ControlRef field = nullptr;
  if (GetDialogItemAsControl(r.dialog, kNameField, &field) == noErr && field) {
    ControlKeyFilterUPP filter = editKeyFilter;
    SetControlData(field, kControlEntireControl, kControlEditTextKeyFilterTag, sizeof filter, &filter);
  }
  DimSteps(r);
  RunDialogModally(r.dialog, editScanJob_EventHandler, &r);
  DisposeDialog(r.dialog);
  gEditScanJobHelpMgr.Term();
  SetPort(saved);
}

// The name carries the proposal in and the chosen name out. Returns 1 after OK; on 0, for a cancel
// or a dialog that could not be made, the caller's name is untouched.
SInt16 GetFileName(SInt16, Str255 name) {
  using namespace jobnames;
  if (!name) return 0;
  NewNameRecord r;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  r.dialog = NewFrameworkDialog(kNewJobDialog);
  if (!r.dialog) return 0;
  SetPortWindowPort(GetDialogWindow(r.dialog));
  SetWTitle(GetDialogWindow(r.dialog), GetUIString(kNewJobTitle, 0, nullptr, nullptr));
  std::memcpy(r.proposed, name, std::size_t(name[0]) + 1);
  SetDialogItemText(FieldOf(r.dialog), name);
  SelectDialogItemText(r.dialog, kNameField, 0, 32767);
  SetDialogDefaultItem(r.dialog, kOK);
  SetDialogCancelItem(r.dialog, kCancel);
  SetUpHelpButton(r.dialog, kNewJobHelpButton, gNewScanJobHelpMgr, kNewJobHelp);
  SetItemCommands(r.dialog, {kOK, kCancel, kNewJobHelpButton});
  RunDialogModally(r.dialog, newScanJob_EventHandler, &r);
  DisposeDialog(r.dialog);
  gNewScanJobHelpMgr.Term();
  SetPort(saved);
  if (r.result == 1) std::memcpy(name, r.name, std::size_t(r.name[0]) + 1);
  return r.result;
}

// Typed is input and output: on refusal it receives the current name, the cut name or a numbered
// one. For a job that cannot be read it is left alone.
SJWNameCheck SJWRenameJob(SJDBJobID job, Str255 typed) {
  using namespace jobnames;
  Str255 stored{}, shown{};
  if (!typed || SJDBGetUISB(job, stored, nullptr) != 1) return kSJWNameRefused;
  Displayed(stored, shown);
  if (typed[0] == 0) {
    SysBeep(10);
    std::memcpy(typed, shown, std::size_t(shown[0]) + 1);
    return kSJWNameRefused;
  }
  // This test comes before the length and duplicate tests, so a job may keep its present name even
  // if that is longer than 21 characters or is found in the database as its own.
  if (typed[0] == shown[0] && std::memcmp(typed + 1, shown + 1, typed[0]) == 0) return kSJWNameUnchanged;
  // Typed or pasted, a name longer than the field allows is refused: the
  // editor offers it cut to that length.
  if (typed[0] > kMaxTyped) {
    SysBeep(10);
    typed[0] = kMaxTyped;
    return kSJWNameRefused;
  }
  if (SJDBNameExist(typed)) {
    SysBeep(10);
    SInt16 counter = 1;
    // The old number goes first, so that "Scan 7" is numbered afresh from "Scan" and does not gain
    // a second number.
    RemoveDigitsFromName(typed);
    if (typed[0] > 19) typed[0] = 19;  // the longest name the job database makes unique
    SJDBUniqName(typed, &counter);
    return kSJWNameRefused;
  }
  // The suffix for the current material is added to a copy, so typed keeps the name as the user
  // entered it.
  Str255 name{};
  std::memcpy(name, typed, std::size_t(typed[0]) + 1);
  SJDB_AppendSuffixToJobName(GetCurrentMaterial(), name);
  CIMEvent(CIM_RenameJob, kCIMScanJob, long(name), long(job));
  SJWUpdateCell(job, kSJWNameColumn);
  return kSJWNameRenamed;
}

// Cuts trailing blanks, then the digits, then one blank before them: "Scan 12 " becomes "Scan".
// Just the first 27 characters are looked at, so a longer name is also shortened to that.
void RemoveDigitsFromName(Str255 name) {
  if (!name) return;
  auto space = [](unsigned char c) { return c == ' ' || c == '\t'; };
  SInt16 i = std::min<SInt16>(name[0], 27);
  while (i > 0 && space(name[i])) --i;
  const SInt16 trimmed = i;
  while (i > 0 && name[i] >= '0' && name[i] <= '9') --i;
  if (i > 0 && space(name[i])) --i;
  // A name made of digits alone, such as "2024", would end up empty, so it keeps its digits and
  // loses just the trailing blanks.
  name[0] = UInt8(i > 0 ? i : trimmed);
}
