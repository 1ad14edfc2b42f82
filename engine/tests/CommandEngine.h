// SPDX-License-Identifier: GPL-3.0-or-later
// A command engine built directly on a transport to the simulated scanner,
// for the operations no command reaches, and a window on its kept state.
#pragma once

#include "SimulatedDevice.h"
#include "Mac/BAS.h"

namespace enginetest {

class CommandEngineTest : public SimulatedDeviceTest {
 protected:
  void TearDown() override {
    engine_.reset();
    SimulatedDeviceTest::TearDown();
  }
  EBase& Engine(const simscanner::Config& config = simscanner::Config()) {
    Attach(config);
    engine_ = std::make_unique<EBase>(Open(), 6);
    EXPECT_EQ(engine_->Ready(), 1);
    return *engine_;
  }
  std::unique_ptr<EBase> engine_;
};

}  // namespace enginetest

// The tests' reach into the engine's kept state.
struct EBaseAccess {
  static UInt16& CompressionCap(EBase& e) { return e.compressionCap_; }
  static std::array<UInt8, 128>& Tables(EBase& e) { return e.qtables_; }
  static UInt16& Quality(EBase& e) { return e.quality_; }
  static UInt16& Depth(EBase& e) { return e.depth_; }
  static std::array<SInt32, 4>& Contrast(EBase& e) { return e.contrast_; }
  static std::array<SInt32, 4>& Offset(EBase& e) { return e.offset_; }
  static std::array<SInt32, 4>& Exposure(EBase& e) { return e.exposure_; }
  static std::array<std::array<UInt8, 3>, 4>& SmhIn(EBase& e) { return e.smhIn_; }
  static std::array<std::array<UInt8, 3>, 4>& SmhOut(EBase& e) { return e.smhOut_; }
};
