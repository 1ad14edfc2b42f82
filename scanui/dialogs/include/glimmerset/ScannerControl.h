// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner control dialog, opened from the framework's Scanner menu:
// the automatic lamp-off switch and time, the lamp switched on or off at
// once, whether the scanner calibrates before prescans and final scans,
// and a calibration on request with its progress dialog. Main thread only.
#pragma once

#include <toolbox/MacTypes.h>

struct UIPB;

// 1 after the dialog ran; 0 when the scanner is not ready or the dialog
// could not be shown (an error alert says which). OK writes the lamp-off
// switch and time and the calibration choices to `uipb` (and the lamp-off
// to the scanner); Cancel writes nothing. The lamp button and Calibrate Now
// act at once.
SInt16 DoScannerControlDialog(UIPB* uipb);
// A full calibration with its progress dialog, which Cancel closes at once
// (the scanner then stops); 1 when the dialog could be made, else 0.
SInt16 DoScannerCalibrationProcessDialog();
// Whether the current scanner calibrates on request.
Boolean ScannerCanCalibrate();
// Calibrate Now: once the scanner is ready, the lamp's warm-up and the
// calibration with its progress dialog. 1 when the calibration ran; 0 when
// the scanner was not ready (an alert says so) or the warm-up was cancelled.
SInt16 CalibrateScannerNow(UIPB* uipb);
