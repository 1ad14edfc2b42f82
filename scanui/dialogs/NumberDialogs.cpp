// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's two number dialogs: the custom descreen ruling
// (which can also become a named entry of the descreen settings menu) and
// the custom output factor.
#include "DialogSupport.h"

#include <glimmerset/HelpManager.h>
#include "PrefDialogItems.h"

#include <glimmerset/PreferenceDialogs.h>

#include <utilkit/ControlAccess.h>

#include <toolbox/Sound.h>
#include <servicore/WindowLayers.h>

#include <toolbox/Windows.h>

#include <cmath>
#include <cstdio>

// Each of the two modal dialogs here asks for one number, checks its range on OK and stays open
// with a beep when it is refused. The descreen dialog returns its ruling to the caller and borrows
// the job's ruling field only while Add runs; the factor dialog writes its result into the job
// itself. Each run's state sits on the stack of RunDescreen or RunLpi and reaches the handler as
// its data pointer. The procedure behind the Add button has to be set before the descreen dialog
// opens.
QKvsaHelpMgr gDescreenHelpMgr(nullptr, kHelpButtons);
QKvsaHelpMgr gLPIHelpMgr(nullptr, kHelpButtons);

namespace {
namespace number {

using namespace prefitems;

constexpr SInt16 kDescreenDialog = 751, kLpiDialog = 2300;
enum : SInt16 { kDescreenField = 4, kAddItem = 6, kDescreenHelp = 7 };
enum : SInt16 { kLpiField = 3, kLpiHelp = 7 };
constexpr SInt16 kDescreenHelpIndex = 3, kLpiHelpIndex = 12;
constexpr SInt16 kLowestRuling = 50, kHighestRuling = 250, kUnsetRuling = 150;
// Factors are counted in hundredths, so the range is 1.00 to 4.00. kCustomFactor goes into the low
// three bits of the mode word, below the factor.
constexpr long kLowestFactor = 100, kHighestFactor = 400, kCustomFactor = 4;

DescreenMenuAddProc gDescreenMenuAdd = nullptr;

// addedValue stays 0 until an Add succeeds, and 0 cannot equal an accepted ruling, which is at
// least 50.
struct DescreenRun {
  DialogRef dialog;
  SInt16 result;
  SInt16 valueAtOpening;
  SInt16* menuItem;
  UISB** job;
  SInt16 addedValue;  // the value and menu item of the last Add
  SInt16 addedItem;
};

// The field's ruling, or 0 (after a beep) when it is out of range.
SInt16 CheckedRuling(DialogRef dialog) {
  const double n = Number(dialog, kDescreenField);
  // Written as a negated range test so that a NaN, for which both comparisons are false, is
  // refused too. 133.7 passes and is cut to 133; 250.5 is refused.
  if (!(n >= kLowestRuling && n <= kHighestRuling)) {
    SysBeep(1);
    return 0;
  }
  return SInt16(n);
}

OSStatus DescreenDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* run = static_cast<DescreenRun*>(data);
  switch (CommandOf(event)) {
    case kStdOkItemIndex: {
      const SInt16 ruling = CheckedRuling(run->dialog);
      if (ruling == 0) break;
      run->result = ruling;
      // The caller's menu item is touched only when the ruling has changed. After adding 133, OK
      // with 133 reports the added item, while OK with 140 reports 0; OK with the opening value
      // leaves the variable alone.
      if (ruling != run->valueAtOpening && run->menuItem)
        *run->menuItem = ruling == run->addedValue ? run->addedItem : 0;
      QuitAppModalLoopForWindow(GetDialogWindow(run->dialog));
      break;
    }
    case kStdCancelItemIndex:
      run->result = 0;
      QuitAppModalLoopForWindow(GetDialogWindow(run->dialog));
      break;
    case kAddItem: {
      const SInt16 ruling = CheckedRuling(run->dialog);
      if (ruling == 0 || !gDescreenMenuAdd) break;
      UISB* job = *run->job;
      // The add procedure is handed nothing but the job, so the typed ruling is put there for the
      // call and the old one restored afterwards, whether or not an item was made.
      const SInt16 kept = job->s16(uisb::kDescreen);
      job->setS16(uisb::kDescreen, ruling);
      if (const SInt16 item = gDescreenMenuAdd(job)) {
        run->addedValue = ruling;
        run->addedItem = item;
      }
      job->setS16(uisb::kDescreen, kept);
      break;
    }
    case kDescreenHelp: gDescreenHelpMgr.doBtnHelp(kDescreenHelpIndex, 0); break;
    default: return eventNotHandledErr;
  }
  return noErr;
}

// Digits, the full stop, the arrows left and right, Backspace and forward
// delete; other keys are dropped without a beep.
ControlKeyFilterResult MyControlKeyFilterProc(ControlRef, SInt16*, SInt16* charCode, EventModifiers*) {
  if (!charCode) return kControlKeyFilterBlockKey;
  const SInt16 c = *charCode;
  const bool pass = (c >= '0' && c <= '9') || c == '.' || c == 28 || c == 29 || c == 8 || c == 127;
  return pass ? kControlKeyFilterPassKey : kControlKeyFilterBlockKey;
}

struct LpiRun {
  DialogRef dialog;
  UISB* job;
};

OSStatus LpiCustomDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* run = static_cast<LpiRun*>(data);
  switch (CommandOf(event)) {
    case kStdOkItemIndex: {
      const double x = Number(run->dialog, kLpiField);
      // The 0.001 makes up for binary fractions: 1.15 times 100 comes out just under 115 and would
      // be floored to 114, while 1.151 times 100 gives 115.
      const long v = long(std::floor((x + 0.001) * 100));
      if (v > kHighestFactor || v < kLowestFactor) {
        SysBeep(1);
        SelectAll(run->dialog, kLpiField);
        break;
      }
      // 1.50 becomes 150, shifted to 1200, and with the low bits 1204; RunLpi gets 150 back by
      // shifting right. The largest value, 3204, fits the 16-bit field.
      run->job->setS16(uisb::kOutputResMode, SInt16((v << 3) | kCustomFactor));
      QuitAppModalLoopForWindow(GetDialogWindow(run->dialog));
      break;
    }
    case kStdCancelItemIndex: QuitAppModalLoopForWindow(GetDialogWindow(run->dialog)); break;
    case kLpiHelp: gLPIHelpMgr.doBtnHelp(kLpiHelpIndex, 0); break;
    default: return eventNotHandledErr;
  }
  return noErr;
}

// A null job returns before any window is deactivated. After that there is no early return, so the
// activation at the end also happens when the dialog could not be created.
SInt16 RunDescreen(UISB** job, SInt16 flag, SInt16* menuItem) {
  if (!job || !*job) return 0;
  if (flag) DeactivateFloatersAndFirstDocumentWindow();
  DescreenRun run{nullptr, 0, (*job)->s16(uisb::kDescreen), menuItem, job, 0, 0};
  {
    DialogResourceScope file(CFSTR("T3_DLGCustomDescreen"));
    run.dialog = file.IsOpen() ? NewFrameworkDialog(kDescreenDialog) : nullptr;
    if (run.dialog) {
      SetPortWindowPort(GetDialogWindow(run.dialog));
      const SInt16 v = run.valueAtOpening;
      // A stored 0 shows as 150, 300 as 250 and 20 as 50. The run keeps the unadjusted value, so
      // accepting 250 for a stored 300 counts as a change.
      const SInt16 shown = v == 0 ? kUnsetRuling : v > kHighestRuling ? kHighestRuling : v < kLowestRuling ? kLowestRuling : v;
      SetText(run.dialog, kDescreenField, std::to_string(shown));
      SelectAll(run.dialog, kDescreenField);
      SetDialogDefaultItem(run.dialog, kStdOkItemIndex);
      SetDialogCancelItem(run.dialog, kStdCancelItemIndex);
      SetUpHelpButton(run.dialog, kDescreenHelp, gDescreenHelpMgr, kDescreenHelpIndex);
      Enable(run.dialog, kAddItem, gDescreenMenuAdd != nullptr);
      SetItemCommands(run.dialog, {kStdOkItemIndex, kStdCancelItemIndex, kAddItem});
      RunDialogModally(run.dialog, DescreenDlg_EventHandler, &run);
      DisposeDialog(run.dialog);
    }
  }
  if (flag) ActivateFloatersAndFirstDocumentWindow();
  return run.result;
}

void RunLpi(UISB* job) {
  if (!job) return;
  DialogResourceScope file(CFSTR("T3_DLGLPI_Dialog"));
  LpiRun run{file.IsOpen() ? NewFrameworkDialog(kLpiDialog) : nullptr, job};
  if (!run.dialog) return;
  const SInt16 factor = SInt16(job->s16(uisb::kOutputResMode) >> 3);
  char text[32];
  // 150 is printed as 1.50; a factor outside 100 to 400 shows as 1.00.
  std::snprintf(text, sizeof text, "%-.2f", factor > 99 && factor <= kHighestFactor ? factor / 100.0 + 0.001 : 1.001);
  SetText(run.dialog, kLpiField, text);
  SetEditTextKeyFilter(Control(run.dialog, kLpiField), MyControlKeyFilterProc);
  SetPortWindowPort(GetDialogWindow(run.dialog));
  SetDialogDefaultItem(run.dialog, kStdOkItemIndex);
  SetDialogCancelItem(run.dialog, kStdCancelItemIndex);
  SetUpHelpButton(run.dialog, kLpiHelp, gLPIHelpMgr, kLpiHelpIndex);
  SetItemCommands(run.dialog, {kStdOkItemIndex, kStdCancelItemIndex, kLpiField});
  RunDialogModally(run.dialog, LpiCustomDlg_EventHandler, &run);
  DisposeDialog(run.dialog);
}

}  // namespace number
}  // namespace

// Null switches Add off. RunDescreen sets the button's state once, while building the dialog.
void SetDescreenMenuAddProc(DescreenMenuAddProc proc) { number::gDescreenMenuAdd = proc; }

// Returns 50 to 250, or 0 for Cancel, a null job or a dialog that could not be created. Storing
// the ruling in the job is left to the caller.
SInt16 DoCustomDescreenDlg(UISB** job, SInt16 flag, SInt16* menuItem) { return number::RunDescreen(job, flag, menuItem); }

void DoLpiCustomDlg(UISB* job) { number::RunLpi(job); }
