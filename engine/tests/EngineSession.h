// SPDX-License-Identifier: GPL-3.0-or-later
// Engine-command tests through SE_main: the bundle opened, one simulated
// scanner attached and found by the search, the device opened, and every
// command sent as the host sends it.
#pragma once

#include "Mac/BAS.h"
#include "Mac/CallBack.h"
#include "Mac/main.h"

#include <simscanner/SimScanner.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Time.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace enginetest {

class EngineSessionTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root_.Join("Library/Preferences"));
    TBClockSetManual(true);
    ClearCallBacks();
    sim_ = simscanner::Install();
  }
  void TearDown() override {
    ECDB block{};
    SE_main(kSEMainClose, &block);
    TBUSBSetBackend(nullptr);
    TBClockSetManual(false);
  }

  // Attaches a scanner, opens the engine, searches and opens the device.
  void OpenDevice(const simscanner::Config& config = simscanner::Config()) {
    scanner_ = sim_->Attach(config);
    ECDB open{};
    ASSERT_EQ(SE_main(kSEMainOpen, &open), 1);
    ASSERT_EQ(Command(kSECmdInfo2, 0, 0, reinterpret_cast<std::uintptr_t>(&info_)), 1);
    ASSERT_EQ(info_.deviceCount, 1);
    ASSERT_EQ(Command(kSECmdOpen2, 0, 0, info_.deviceRef[0]), 1);
  }

  // One engine command; the block's status must agree with the result.
  SInt16 Command(std::int16_t code, std::int16_t operation, std::uintptr_t value = 0, std::uintptr_t data = 0) {
    ECDB b{};
    b.code = code;
    b.operation = operation;
    b.value = value;
    b.data = data;
    const SInt16 r = SE_main(kSEMainCommand, &b);
    EXPECT_EQ(b.status, r);
    return r;
  }
  template <class T>
  SInt16 Command(std::int16_t code, std::int16_t operation, std::uintptr_t value, T* data) {
    return Command(code, operation, value, reinterpret_cast<std::uintptr_t>(data));
  }

  std::vector<std::int16_t> Effective() const {
    std::vector<std::int16_t> list;
    for (int i = 0; i < 20 && EffFncCodeBuf[i] != -1; ++i) list.push_back(EffFncCodeBuf[i]);
    return list;
  }

  std::shared_ptr<simscanner::Simulator> sim_;
  std::shared_ptr<simscanner::Scanner> scanner_;
  EngineInfo2 info_{};
};

}  // namespace enginetest
