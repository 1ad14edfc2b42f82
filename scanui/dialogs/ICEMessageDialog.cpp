// SPDX-License-Identifier: GPL-3.0-or-later
// The message that dust removal was switched off because the film scanner
// found no holder it works with: one text and OK.
#include "DialogSupport.h"

#include <glimmerset/ScannerDialogs.h>

namespace {

constexpr SInt16 kICEMessageDialog = 1710;

OSStatus ICEMsgDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  if (CommandOf(event) != kOKCommand) return eventNotHandledErr;
  QuitAppModalLoopForWindow(GetDialogWindow(static_cast<DialogRef>(data)));
  return noErr;
}

}  // namespace

SInt16 ShowICEMessageDialog() {
  DialogResourceScope file(CFSTR("T3_DLGICEMessage"));
  DialogRef dialog = file.IsOpen() ? NewFrameworkDialog(kICEMessageDialog) : nullptr;
  if (!dialog) return 0;
  SetPortWindowPort(GetDialogWindow(dialog));
  SetDialogDefaultItem(dialog, kStdOkItemIndex);
  SetDialogCancelItem(dialog, kStdOkItemIndex);  // Escape and the close box: OK
  ControlRef ok = nullptr;
  if (GetDialogItemAsControl(dialog, kStdOkItemIndex, &ok) == noErr) SetControlCommandID(ok, kOKCommand);
  RunDialogModally(dialog, ICEMsgDlg_EventHandler, dialog);
  DisposeDialog(dialog);
  return 1;
}
