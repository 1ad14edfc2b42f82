// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the connection-manager tests: the manual tick clock, the
// staged bundle's Info.plist for the name look-ups, and a fresh simulator
// and fake SCSI backend.
#pragma once

#include <simscanner/SimScanner.h>
#include <testsupport/BuildTree.h>
#include <testsupport/FakeSCSI.h>
#include <toolbox/CFBundle.h>
#include <toolbox/DeviceWaits.h>
#include <toolbox/SCSI.h>
#include <toolbox/Time.h>
#include <toolbox/USB.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class LinkhubTest : public testing::Test {
 protected:
  void SetUp() override {
    TBClockSetManual(true);
    const std::string bundle = testsupport::BuildPath(LINKHUB_BUNDLE);
    TBAddBundleSearchFolder(bundle.substr(0, bundle.rfind('/')).c_str());
  }
  void TearDown() override {
    TBUSBSetBackend(nullptr);
    TBSCSISetBackend(nullptr);
    TBClockSetManual(false);
  }
  // A simulated USB scanner of the maker with this product identifier.
  std::shared_ptr<simscanner::Scanner> AttachUSB(UInt16 product, UInt16 gpio = 0xFFFF) {
    simscanner::Config c;
    c.product = product;
    c.gpio = gpio;
    return sim_->Attach(c);
  }

  // Attaches a simulated scanner and opens a command manager of type M on
  // it, as the listing would.
  template <class M>
  std::unique_ptr<M> OpenOn(const simscanner::Config& config) {
    dev_ = sim_->Attach(config);
    std::vector<USBDeviceRef> refs;
    USBCopyMatchingDevices(nullptr, &refs);
    SInt16 status = 0;
    auto cm = std::make_unique<M>(reinterpret_cast<std::uintptr_t>(refs.back()), &status);
    for (USBDeviceRef r : refs) USBDeviceRelease(r);
    EXPECT_EQ(status, 1);
    return cm;
  }

  // A command to a device that stays busy, asked to end its wait from
  // another thread, by the person's Stop and by the program's end: the
  // command answers `busy` on the system clock, long before its limit of
  // two minutes (a wait the limit ended fails the case). Each case runs in
  // a process of its own: the program's end holds for the rest of it.
  // `command` opens what it needs; its ticks are counted once it has.
  void ExpectWaitEndsWhenAsked(const std::function<std::function<SInt16()>()>& command, SInt16 busy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
      const char* name;
      void (*ask)();
    } asks[] = {{"Stop", TBStopDeviceWaits}, {"the program's end", TBEndDeviceWaits}};
    for (const auto& a : asks) {
      SCOPED_TRACE(a.name);
      EXPECT_EXIT(
          {
            TBClockSetManual(false);
            const std::function<SInt16()> issue = command();
            std::thread asker([&] {
              std::this_thread::sleep_for(std::chrono::milliseconds(300));
              a.ask();
            });
            const UInt32 start = TickCount();
            const SInt16 result = issue();
            const UInt32 waited = TickCount() - start;
            asker.join();
            std::fprintf(stderr, "answered %d after %u ticks\n", result, unsigned(waited));
            std::exit(result == busy && waited < 7200 ? 0 : 1);
          },
          testing::ExitedWithCode(0), "answered");
    }
  }

  std::shared_ptr<simscanner::Scanner> dev_;
  std::shared_ptr<simscanner::Simulator> sim_ = simscanner::Install();
  std::shared_ptr<fakescsi::Backend> scsi_ = fakescsi::Install();
};
