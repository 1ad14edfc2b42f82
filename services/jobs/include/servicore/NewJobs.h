// SPDX-License-Identifier: GPL-3.0-or-later
// New scan jobs made from the defaults: a default settings block for the
// current scanner and material, its frame fitted to the full-page preview
// area and the scan limits, its scanner profile confirmed, named after the
// material and (for CIMCreateOneJob) added to the job database as the
// current job.
#pragma once

#include <servicore/UISB.h>

#include <toolbox/MacTypes.h>

enum : SInt16 { kNewJobErr = -9305 };

// The name a new job of the material starts from, as a person reads it
// (no file extension, no number yet).
void DefaultJobName(SInt16 material, Str255 name);
// A new unlocked 3508-byte handle holding the defaults of the current model
// and material; null when memory runs out.
Handle NewDefaultUISB();
// Fits the frame to the full-page preview area and the scan limits; the
// output size follows the job's scaling. 1, or 0 for a null block.
SInt16 AdjustScanFrame(UISB* settings);
// 1 with a new default block (external blocks included; the caller owns
// it) and the default name of the material, or -9305 with a null block and
// an empty name.
SInt16 CIMCreateNewOneJob(Handle* job, Str255 name);
// CIMCreateNewOneJob, then on 1 the job is added to the database and made
// current.
SInt16 CIMCreateOneJob();
