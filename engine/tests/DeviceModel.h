// SPDX-License-Identifier: GPL-3.0-or-later
// Device-model tests: a CKsdScanner on the simulated scanner, a start
// record for a small frame, and delivery of a whole scan.
#pragma once

#include "SimulatedDevice.h"
#include "Windows/KsdEntry.h"

#include <memory>
#include <vector>

namespace enginetest {

class DeviceModelTest : public SimulatedDeviceTest {
 protected:
  void TearDown() override {
    model_.reset();
    SimulatedDeviceTest::TearDown();
  }

  // A device model on a fresh simulated scanner (replacing any earlier one).
  CKsdScanner* Model(const simscanner::Config& config = simscanner::Config()) {
    model_.reset();
    transport_.reset();
    sim_ = simscanner::Install();
    Attach(config);
    model_ = std::make_unique<CKsdScanner>(Open());
    return model_.get();
  }

  // A frame of pixels × lines at the resolution (base-resolution pixels from 0).
  static stScannerAttri Record(UInt16 channel, UInt16 depth, UInt16 resolution, UInt32 pixels, UInt32 lines,
                               UInt16 base = 1600) {
    stScannerAttri r{};
    r.header.function = 3;
    r.channel = channel;
    r.source = 1;
    r.bitDepth = depth;
    r.singleBitKind = 1;
    r.resolution = resolution;
    r.right = UInt16(pixels * base / resolution - 1);
    r.bottom = UInt16(lines * base / resolution - 1);
    r.options = 0x20;
    return r;
  }

  SInt32 Start(stScannerAttri* r) {
    model_->KsdEntry(r);
    return r->header.result;
  }

  // Every line of the started scan, lineBytes each, asking for `each` lines
  // per request into a destination of exactly that size.
  std::vector<UInt8> ReadAll(const stScannerAttri& r, std::size_t lineBytes, UInt32 each = 2) {
    std::vector<UInt8> all;
    for (SInt32 remaining = r.lineCount; remaining > 0;) {
      std::vector<UInt8> chunk(each * lineBytes);
      stGetImage g{};
      g.header.function = 4;
      g.destination = chunk.data();
      g.linesWanted = each;
      model_->KsdEntry(&g);
      lastResult_ = g.header.result;
      if (g.header.result != 1 || g.linesDelivered <= 0) break;
      all.insert(all.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(g.linesDelivered * lineBytes));
      remaining = g.linesRemaining;
    }
    return all;
  }

  std::unique_ptr<CKsdScanner> model_;
  SInt32 lastResult_ = 0;
};

}  // namespace enginetest
