// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the preview tests that scan: the framework's resources, a
// parameter block with a preview frame, the job database, the preview
// manager and its buffers, and the real engine bundle over the simulated
// scanner with an original on it.
#pragma once

#include "AccessTest.h"

#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewHooks.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewRuns.h>

#include <servicore/ColorProfiles.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobProfiles.h>
#include <servicore/SequenceSelection.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>
#include <simscanner/SimScanner.h>
#include <testsupport/ProfileFiles.h>

#include <memory>
#include <vector>

namespace previewtest {

constexpr SInt32 kUnitsPerInch = 144000;
// The parameter block's smoked-glass word: 1 updates only what was asked.
constexpr std::size_t kSmokedGlassWord = 178;

class PreviewTest : public accesstest::AccessTest {
 protected:
  void Open(const char* original, LONGRECT frame = {0, 0, kUnitsPerInch, kUnitsPerInch}) {
    testsupport::InstallProfiles(root_);
    ASSERT_EQ(1, GetDefaultUIPB(&prefs_));
    ASSERT_EQ(1, CMSM_Init(nullptr));
    ASSERT_EQ(1, PFLM_Init(nullptr));
    manager_ = CMSM_Setup(0);
    ASSERT_NE(0u, manager_);
    prefs_.set32(uipb::kGroupManager, manager_);
    prefs_.setRect(UIPB::previewFrameAt(0), frame);
    BaseModule_UpdateGlobals(nullptr, &prefs_, 0, 0, nullptr);
    SQID_InstallScanPolicy();
    ASSERT_EQ(1, SJDBInit());
    PRVMInitPreviewManager();
    PRVM_EnablePreviewUpdate();
    OpenScanner(original);
  }
  // The engine open over the simulated scanner with `original` on it.
  virtual void OpenScanner(const char* original) {
    OpenSimulatedScanner(testsupport::BuildPath(ENGINE_BUNDLE), original);
  }
  void TearDown() override {
    PRVMFreePreviewBuffers();
    PRVMTermPreviewManager();
    SJDBTerm();
    SetPreviewHooks(nullptr);
    if (manager_) {
      PFLM_Term();
      CMSM_Unsetup(manager_);
      CMSM_Term();
      manager_ = 0;
    }
    if (IsScanner()) CloseSimulatedScanner();
    // The base globals keep the last parameter block they were given: one
    // that outlives this test's.
    static UIPB none;
    BaseModule_UpdateGlobals(nullptr, &none, 0, 0, nullptr);
  }
  // The preview image buffer's pixels, row by row without padding.
  static std::vector<UInt8> PreviewPixels(BufferType type = kPreviewImageBuffer) {
    IMAGEBUF image{};
    std::vector<UInt8> out;
    if (!PRVMLockPreviewBuffer(type, &image)) return out;
    const SInt32 bytes = type == kPreviewImageBuffer ? 3 : 4;
    for (SInt32 y = 0; y < image.height; ++y) {
      const UInt8* row = reinterpret_cast<UInt8*>(image.planes[0]) + Size(y) * image.rowBytes;
      out.insert(out.end(), row, row + bytes * image.width);
    }
    PRVMUnlockPreviewBuffer(type);
    return out;
  }
  // An overview of the whole preview frame, the display laid out alike.
  void Overview(SInt64 pixels = 200 * 200, Rect display = {0, 0, 100, 100}) {
    ASSERT_EQ(1, PRVMAllocatePreviewBuffers(pixels));
    ASSERT_EQ(1, PRVMDoPreviewSSEQNew(reinterpret_cast<long>(PRVMGetPreviewBuffers()), &display, nullptr,
                                      PRVMGetPreviewImage(), nullptr, 0));
  }
  // Adds a job with this frame and makes it current.
  static SJDBJobID AddJob(LONGRECT frame) {
    Handle h = NewUISBHandleClear();
    auto* s = reinterpret_cast<UISB*>(*h);
    GetDefaultUISB(s, 0, 0);
    s->setS16(uisb::kImageType, 3);
    s->setS16(uisb::kBitsPerChannel, 8);
    s->setRect(uisb::kScanFrame, frame);
    const SJDBJobID id = SJDBAdd(h, const_cast<StringPtr>(reinterpret_cast<ConstStringPtr>("\x03Job")), nullptr);
    DisposeUISBHandle(h, kAllBlocksMask);
    return id;
  }
  UIPB prefs_{};
  PSGroupRef manager_ = 0;
};

}  // namespace previewtest
