// SPDX-License-Identifier: GPL-3.0-or-later
// The scan-job manager dialog: job files of any folder brought into the job
// list, listed jobs saved as template files, jobs removed from the list; the
// changes are made final by the confirming button and taken back by Cancel.
#pragma once

#include <toolbox/MacTypes.h>

// Runs the dialog for the scanner model; 1.
SInt16 DLGScanJobMgr(short modelCode);
SInt16 Navi_DLGScanJobMgr(short modelCode);
