// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the readout tests: the window manager's test set-up with a
// synthetic preview whose pixels are known, a current job and the windows'
// parameter block.
#pragma once

#include "SyntheticPreview.h"
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewManager.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

namespace readouttest {

class ReadoutTest : public wmtest::WindowTest {
 protected:
  ReadoutTest() {
    PRVMInitPreviewManager();
    gPWUIPB = &gAIM.uipb;
    job_ = wmtest::AddJob("Readout");
    SJDBSetCur(job_);
    SetImageType(3);
  }
  ~ReadoutTest() override {
    PRVMFreePreviewBuffers();
    PRVMTermPreviewManager();
    gPWUIPB = nullptr;
  }
  UISB* Job() {
    Handle h = nullptr;
    SJDBGetUISB(job_, nullptr, &h);
    return h ? reinterpret_cast<UISB*>(*h) : nullptr;
  }
  void SetImageType(SInt16 type) { Job()->setS16(uisb::kImageType, type); }
  UIPB& Prefs() { return gAIM.uipb; }

  SJDBJobID job_ = kSJDBNoJob;
};

}  // namespace readouttest
