// SPDX-License-Identifier: GPL-3.0-or-later
// The prescan command of the preview window: each job selected in the
// scan-job list is prescanned in turn on a chain of threads (one
// MPrescanThread a job, started through message 188), and the preview
// follows when a prescan or a turn of its image ends.
#pragma once

#include <toolbox/MacTypes.h>

// Errors the command reports: the engine is not ready ('PW02',
// kPWEngineNotReadyErr of PreviewWindow.h), no job is selected ('PWPS').
enum : SInt16 { kPWNoJobSelectedErr = -18001 };

// Starts the chain with the first selected job; nothing while the preview
// is busy, the engine is not ready, the warm-up is declined or no job is
// selected. For focusing scanners the first job's auto-focus data goes to
// the engine first (a drawn area is replaced by the automatic point).
void HandlePrescanClick();
// After a prescan or a turn of the preview image (result 1): the display
// rebuilt at once, rulers, the frame tool and the resolution readout. Any
// other result: the job whose image the preview held is current again and
// the display area redrawn.
void HandlePostPrescanClick(long result);
