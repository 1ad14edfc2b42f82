// SPDX-License-Identifier: GPL-3.0-or-later
// Engine tests against the simulated scanner: a fresh simulator as the USB
// backend, the manual clock (so busy waits take no real time), and the
// engine's time-outs at their defaults.
#pragma once

#include "Mac/CallBack.h"
#include "Mac/EngineGlobals.h"
#include "Mac/Interface/USB/XUSBCM.h"

#include <simscanner/SimScanner.h>
#include <toolbox/Time.h>

#include <gtest/gtest.h>

#include <memory>

namespace enginetest {

using simscanner::Transfer;

class SimulatedDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TBClockSetManual(true);
    ClearCallBacks();
    gETimeOutInfo = {7200, 60};
    gCurrentFirmwareRevision = 0;
    sim_ = simscanner::Install();
  }
  void TearDown() override {
    transport_.reset();
    TBUSBSetBackend(nullptr);
    TBClockSetManual(false);
    gCurrentFirmwareRevision = 0;
  }

  std::shared_ptr<simscanner::Scanner> Attach(const simscanner::Config& config = simscanner::Config()) {
    scanner_ = sim_->Attach(config);
    return scanner_;
  }

  // The first attached device (retained for the caller).
  USBDeviceRef FirstDevice() {
    std::vector<USBDeviceRef> found;
    USBCopyMatchingDevices(nullptr, &found);
    for (size_t i = 1; i < found.size(); ++i) USBDeviceRelease(found[i]);
    return found.empty() ? nullptr : found[0];
  }

  // Opens the transport on the first device; the recording starts empty.
  CInterface* Open() {
    USBDeviceRef d = FirstDevice();
    SInt16 ok = 0;
    transport_ = std::make_unique<CInterface>(reinterpret_cast<std::uintptr_t>(d), &ok);
    USBDeviceRelease(d);
    EXPECT_EQ(ok, 1);
    scanner_->ClearRecording();
    return transport_.get();
  }

  static Transfer Control(UInt8 type, UInt8 request, UInt16 value, UInt16 index, UInt16 length,
                          std::vector<UInt8> out = {}) {
    Transfer t;
    t.kind = Transfer::Control;
    t.bmRequestType = type;
    t.bRequest = request;
    t.wValue = value;
    t.wIndex = index;
    t.wLength = t.length = length;
    t.dataOut = std::move(out);
    return t;
  }
  static Transfer Bulk(Transfer::Kind kind, UInt32 length, std::vector<UInt8> out = {}) {
    Transfer t;
    t.kind = kind;
    t.length = length;
    t.dataOut = std::move(out);
    return t;
  }
  static Transfer Status() { return Control(0xC0, 0x40, 0, 0, 1); }

  // The recording with the outcome fields cleared, so only what was asked
  // compares.
  std::vector<Transfer> Asked() const {
    std::vector<Transfer> r = scanner_->Recording();
    for (Transfer& t : r) {
      t.moved = 0;
      t.result = noErr;
    }
    return r;
  }

  // A window the device accepts: grey, 8 bits, at the base resolution.
  static std::vector<UInt8> GreyWindow(UInt32 width, UInt32 length, UInt16 resolution = 1600, UInt8 composition = 2,
                                       UInt8 bits = 8, UInt32 left = 0) {
    std::vector<UInt8> w(69, 0);
    w[7] = 0x3D;
    w[10] = UInt8(resolution >> 8);
    w[11] = UInt8(resolution);
    w[12] = UInt8(resolution >> 8);
    w[13] = UInt8(resolution);
    for (int i = 0; i < 4; ++i) {
      w[14 + i] = UInt8(left >> (24 - 8 * i));
      w[22 + i] = UInt8(width >> (24 - 8 * i));
      w[26 + i] = UInt8(length >> (24 - 8 * i));
    }
    w[33] = composition;
    w[34] = bits;
    return w;
  }

  std::shared_ptr<simscanner::Simulator> sim_;
  std::shared_ptr<simscanner::Scanner> scanner_;
  std::unique_ptr<CInterface> transport_;
};

}  // namespace enginetest
