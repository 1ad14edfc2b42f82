// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks over a preview share: the framework's resources and
// globals, the preview buffers of a width x height overview at a resolution
// filled with a pattern every pixel tells apart from its neighbours, and one
// colour job over all of it, current.
#pragma once

#include <vector>

#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewManager.h>

#include <servicore/BaseGlobals.h>
#include <servicore/JobDatabase.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <utilkit/Units.h>

#include <string>

class BenchPreview {
 public:
  BenchPreview(SInt32 width, SInt32 height, UInt16 resolution, UIPB& prefs) {
    const std::string path = TBInstalledPath(kTBInstallData, "GlimmersetCore.rsrc");
    resFile_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    // The colour transform to the display is measured by cms_bench: here
    // colour management is off, and the display runs the tables without it.
    prefs.set16(uipb::kCMSFlags, UInt16(prefs.u16(uipb::kCMSFlags) & ~1u));
    BaseModule_Init(nullptr, &prefs, resFile_, 0, nullptr);
    SJDBInit();
    PRVMInitPreviewManager();
    PRVM_EnablePreviewUpdate();
    PRVMAllocatePreviewBuffers(SInt64(width) * height);
    PRVMSetPreviewLayout(width, height, SInt16(resolution));
    const Rect bounds{0, 0, SInt16(height), SInt16(width)};
    const UInt32 flags = kPVKindOverview;
    PRVMSetPreviewInfo(&resolution, nullptr, nullptr, &bounds, &flags);
    IMAGEBUF image{};
    if (PRVMLockPreviewBuffer(kPreviewImageBuffer, &image)) {
      for (SInt32 y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<UInt8*>(image.planes[0]) + Size(y) * image.rowBytes;
        for (SInt32 x = 0; x < 3 * width; ++x) row[x] = UInt8(x * 7 + y * 3);
      }
      PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
    }
    job_ = AddJob(LONGRECT{0, 0, Pixels2InterUnits(resolution, width), Pixels2InterUnits(resolution, height)});
    SJDBSetCur(job_);
  }
  ~BenchPreview() {
    for (SJDBJobID job : jobs_) {
      Handle h = nullptr;
      if (SJDBGetUISB(job, nullptr, &h)) reinterpret_cast<UISB*>(*h)->set32(uisb::kProfileSetRef, 0);
    }
    PRVMFreePreviewBuffers();
    PRVMTermPreviewManager();
    SJDBTerm();
    BaseModule_term();
    if (resFile_ > 0) CloseResFile(resFile_);
  }
  BenchPreview(const BenchPreview&) = delete;
  BenchPreview& operator=(const BenchPreview&) = delete;

  // A colour job with this frame (internal units).
  SJDBJobID AddJob(const LONGRECT& frame) {
    Handle h = NewUISBHandleClear();
    auto* s = reinterpret_cast<UISB*>(*h);
    GetDefaultUISB(s, 0, 0);
    s->setS16(uisb::kImageType, 3);
    s->setS16(uisb::kBitsPerChannel, 8);
    s->setRect(uisb::kScanFrame, frame);
    // The job's colour profiles are not what is measured: a set is named.
    s->set32(uisb::kProfileSetRef, 1);
    const SJDBJobID job = SJDBAdd(h, const_cast<StringPtr>(reinterpret_cast<ConstStringPtr>("\x03Job")), nullptr);
    DisposeUISBHandle(h, kAllBlocksMask);
    jobs_.push_back(job);
    return job;
  }

  // The settings of the job over the whole preview.
  UISB* Current() const {
    Handle h = nullptr;
    return SJDBGetUISB(job_, nullptr, &h) == 1 && h ? reinterpret_cast<UISB*>(*h) : nullptr;
  }

  // A tone edit: the job's brightness.
  void Edit(SInt16 brightness) {
    Handle h = nullptr;
    if (SJDBGetUISB(job_, nullptr, &h)) reinterpret_cast<UISB*>(*h)->setS16(uisb::kBrightness, brightness);
  }

  // Colour restoration levels on the job (highlights at 240 of 255, every
  // channel), so its display runs the restoration pass too.
  void Restore() {
    Handle h = nullptr;
    if (!SJDBGetUISB(job_, nullptr, &h)) return;
    auto* s = reinterpret_cast<UISB*>(*h);
    for (std::size_t c = 0; c < 4; ++c) s->set16(uisb::kRestoreValues + 8 + 2 * c, 240 * 257);
  }

 private:
  SInt16 resFile_ = 0;
  SJDBJobID job_ = 0;
  std::vector<SJDBJobID> jobs_;
};
