// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner dialogs: what the system knows of the current scanner, the
// devices that answer on each bus, where the current settings live, the
// driver manager over the saved
// scanner list, the two steps before a scan (the lamp's warm-up and the
// feeder's paper), and the message that dust removal was switched off.
// Each runs modally and returns when it is gone; main thread only.
#pragma once

#include <servicore/ScannerList.h>

#include <toolbox/MacTypes.h>

struct UIPB;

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
// The folder of the current settings context, its full path in a dialog
// (an error alert when the dialog cannot be made).
__attribute__((visibility("default"))) void ShowCurrentContextPath();
}

// Before a scan: 1 to go on, 0 when the user cancelled. The warm-up
// selects the material's source, switches the lamp on and counts down
// until it is ready (no dialog when it is ready or nearly); the paper
// check waits for paper in a feeder-only scanner. flag: the framework's
// windows are up.
SInt16 DoScannerWarmUpDialog(UIPB* uipb);
SInt16 StartScanPaperCheck(SInt16 flag);

// Tells the user that dust removal was switched off because the overview
// showed no film holder the scanner removes dust with; 1 when it was shown,
// 0 when the dialog could not be made.
SInt16 ShowICEMessageDialog();

// The driver manager over the saved list `ssp`: the number of active saved
// entries after the last change (0 when nothing changed), memFullErr when the
// dialog cannot be made, or the memory error of its state.
SInt16 SEMDoSDMDialog(SSPFileRef ssp);
