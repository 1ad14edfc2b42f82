// SPDX-License-Identifier: GPL-3.0-or-later
// The overview set-up dialog's overview runs on a cooperative thread of the
// preview: the thread's record of the sequence to run, the job and the
// preview image it fills.
#pragma once

#include <servicore/MThread.h>
#include <servicore/PreviewImage.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/MacTypes.h>

class MOverviewSetupThread : public MThread {
 public:
  long fBufferRef = 0;
  SInt16 fSequenceID = 0;
  SInt16 fModel = 0;
  UISB** fSettings = nullptr;
  UIPB* fPrefs = nullptr;
  PREVIEWIMAGE* fImage = nullptr;
};
class MOverviewSetupThreadwithFlag : public MOverviewSetupThread {};
