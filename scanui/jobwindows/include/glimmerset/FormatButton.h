// SPDX-License-Identifier: GPL-3.0-or-later
// The output file-format button of the scan-job window in batch mode: a
// bevel button whose menu lists the host's formats (FormatList.h), shows the
// chosen one, keeps its code in the parameter block (kOutputFormat) and
// dims the formats that cannot store every job.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/MacTypes.h>

// The button made from control `controlID` and placed by 'RECT' `placeID`,
// filled and set to the chosen format; null when it cannot be made.
ControlRef WMSJWSetupFormatButton(SInt16 placeID, SInt16 controlID);
// Takes the item chosen in the button's menu. 1.
SInt16 WMSJWHandleFormatButtonClick();
SInt16 WMSJWUpdateFileFormatMenu();
// Enables the formats every job supports, disables the others; 0 when the
// button's menu cannot be read, else 1 (also for a null button).
SInt16 updateFileFormatMenu(ControlRef button);
// 1 when every job whose settings can be read can be stored with the mask.
SInt16 AreAllJobsSupported(unsigned long mask);
// 1 when the mask has the bit of that image type and depth.
SInt16 WMSJWIsJobImageTypeSupported(SInt16 imageType, SInt16 bitDepth, unsigned long mask);
// 1 when the output format chosen in the button can store that image type
// and depth, or when no format is chosen (outside batch mode).
SInt16 WMSJWIsImageTypeOfChosenFormat(SInt16 imageType, SInt16 bitDepth);
