// SPDX-License-Identifier: GPL-3.0-or-later
// The paper check before a scan or prescan: a scanner that reads only from
// its document feeder waits in a dialog until paper is loaded (OK becomes
// available) or the user cancels.
#include "DialogSupport.h"

#include <glimmerset/ScannerDialogs.h>

#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>
#include <servicore/ScannerCapabilities.h>

namespace {

// Decides whether a scan may go ahead. The result is 1 at once when a flatbed or transmissive
// check answers non-zero or the feeder already reports paper; otherwise a modal dialog sets it.
// One PaperRun on the stack is shared by the timer and the event handler, and both ask the scanner
// again and set the OK button to match. The handler stores the result and ends the modal loop,
// then the timer is removed before the dialog goes.
constexpr SInt16 kPaperDialog = 1700;
constexpr UInt32 kCancelCommand = FourCC("canl");
// Either bit is enough, because PaperLoaded only asks for a non-zero AND.
constexpr UInt16 kFeederPaper = 0x2 | 0x8;
constexpr EventTimerInterval kRecheckSeconds = 0.25;

struct PaperRun {
  DialogRef dialog;
  SInt16 result;
};

bool PaperLoaded() {
  ESOURCEWORDS words{};
  SInt16 status = 0;
  SEGet(kSECmdSource, 0, SEData(&words), &status);
  return status == kSEStatusOK && (words.current & kFeederPaper);
}

// OK is available exactly while the feeder reports paper.
void FollowPaper(DialogRef dialog) {
  ControlRef ok = nullptr;
  if (GetDialogItemAsControl(dialog, kStdOkItemIndex, &ok) == noErr)
    HiliteControl(ok, PaperLoaded() ? kControlNoPart : kControlInactivePart);
}

void CheckPaperTimer(EventLoopTimerRef, void* data) { FollowPaper(static_cast<PaperRun*>(data)->dialog); }

OSStatus CheckPaper_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* run = static_cast<PaperRun*>(data);
  const UInt32 command = CommandOf(event);
  if (command != kOKCommand && command != kCancelCommand) {
    // Any other event is one more chance to refresh OK, and is then passed on so that its normal
    // handling still runs.
    FollowPaper(run->dialog);
    return eventNotHandledErr;
  }
  run->result = command == kOKCommand ? 1 : 0;
  QuitAppModalLoopForWindow(GetDialogWindow(run->dialog));
  return noErr;
}

}  // namespace

SInt16 StartScanPaperCheck(SInt16) {
  if (SEMIsFlatbed() != 0 || SEMIsTransmissive() != 0) return 1;
  if (PaperLoaded()) return 1;
  DialogResourceScope file(CFSTR("T3_DLGCheckPaper"));
  PaperRun run{file.IsOpen() ? NewFrameworkDialog(kPaperDialog) : nullptr, 0};
  // A dialog that cannot be made gives 0, the same answer as Cancel.
  if (!run.dialog) return 0;
  SetPortWindowPort(GetDialogWindow(run.dialog));
  FollowPaper(run.dialog);
  SetDialogDefaultItem(run.dialog, kStdOkItemIndex);
  SetDialogCancelItem(run.dialog, kStdCancelItemIndex);
  SetItemCommand(run.dialog, kStdOkItemIndex, kOKCommand);
  SetItemCommand(run.dialog, kStdCancelItemIndex, kCancelCommand);
  EventLoopTimerRef timer = nullptr;
  InstallEventLoopTimer(GetMainEventLoop(), kRecheckSeconds, kRecheckSeconds, CheckPaperTimer, &run, &timer);
  RunDialogModally(run.dialog, CheckPaper_EventHandler, &run);
  // The timer holds the addresses of run and its dialog, so it must stop before either goes away.
  if (timer) RemoveEventLoopTimer(timer);
  DisposeDialog(run.dialog);
  return run.result;
}
