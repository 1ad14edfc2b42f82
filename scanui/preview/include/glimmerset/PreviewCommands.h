// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window's commands that start an overview and that check a
// job's prescan against its scan frame. The overview runs on the overview
// thread the preview makes from message 187; HandlePostOverviewClick
// finishes the display when that thread has ended.
#pragma once

#include <toolbox/MacTypes.h>

// 1 when some job has a prescan image.
SInt16 isThereAnyPrescanedJob();
// Starts an overview (force: no question about prescanned jobs). Nothing
// while the preview is busy; the engine not ready is reported ('PW02'
// -9402); 0 when the warm-up was cancelled; else what posting 187 answers.
SInt16 HandleOverviewClick(SInt16 force);
// Rebuilds the display after the overview thread ended. An overview of the
// film scanner (model 31) first has its film holder checked, which keeps or
// switches off the current job's dust removal. 0.
SInt16 HandlePostOverviewClick();
// Tells the preview (message 133) when a job's scan frame has left the
// area its prescan covers. 1.
SInt16 ValidatePrescanImageByScanFrame(UInt32 job);
