// The scanner dialogs: what the system knows of the current scanner, the
// devices that answer on each bus, and the driver manager over the saved
// scanner list. Each runs modally and returns when it is gone; main thread
// only.
#pragma once

#include <servicore/ScannerList.h>

#include <toolbox/MacTypes.h>

extern "C" {
// The scanner information dialog; 0. Without a scanner, or when the dialog
// cannot be made, an error alert instead.
__attribute__((visibility("default"))) SInt16 ScanInfoDlg();
// The probe dialog: closes the current scanner's connection while it is
// up and opens it again afterwards. 1 when it ran; 0 when the connection
// manager could not be started or the dialog could not be shown.
__attribute__((visibility("default"))) SInt16 DLGScannerProbe();
// The driver manager over gSSPFileRef: SEMDoSDMDialog's answer.
__attribute__((visibility("default"))) SInt16 SEM2_DoScannerDriverManager();
}

// The driver manager over the saved list `ssp`: the number of active saved
// entries after the last change (0 when nothing changed), -108 when the
// dialog cannot be made, or the memory error of its state.
SInt16 SEMDoSDMDialog(SSPFileRef ssp);
