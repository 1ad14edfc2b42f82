// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the simulated scanner's USB device with retries on the tick
// clock, and selecting its first configuration.
#include <devicecodes/UsbOpen.h>

#include <simscanner/SimScanner.h>

#include <toolbox/Time.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<OSStatus>& FailedTries() {
  static std::vector<OSStatus> tries;
  return tries;
}
void NoteFailedTry(OSStatus status) { FailedTries().push_back(status); }

class UsbOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    FailedTries().clear();
    TBClockSetManual(true);
  }
  void TearDown() override {
    if (device_) USBDeviceRelease(device_);
    TBUSBSetBackend(nullptr);
    TBClockSetManual(false);
  }
  // The first listed device of a scanner with `configurations`.
  std::shared_ptr<simscanner::Scanner> Attach(UInt8 configurations = 1) {
    simscanner::Config config;
    config.configurations = configurations;
    auto scanner = sim_->Attach(config);
    std::vector<USBDeviceRef> devices;
    EXPECT_EQ(USBCopyMatchingDevices(nullptr, &devices), noErr);
    EXPECT_EQ(devices.size(), 1u);
    if (!devices.empty()) device_ = devices[0];
    return scanner;
  }
  std::shared_ptr<simscanner::Simulator> sim_ = simscanner::Install();
  USBDeviceRef device_ = nullptr;
};

TEST_F(UsbOpen, OpensAndSelectsTheFirstConfiguration) {
  auto scanner = Attach();
  ASSERT_EQ(OpenUSBDeviceWithRetries(device_, NoteFailedTry), noErr);
  EXPECT_TRUE(scanner->IsOpen());
  EXPECT_TRUE(FailedTries().empty());
  EXPECT_EQ(SetFirstUSBConfiguration(device_), noErr);
  USBDeviceClose(device_);
}

TEST_F(UsbOpen, ADeviceWithoutConfigurationsIsRefused) {
  Attach(0);
  ASSERT_EQ(OpenUSBDeviceWithRetries(device_), noErr);
  EXPECT_EQ(SetFirstUSBConfiguration(device_), kUSBNoDeviceErr);
  USBDeviceClose(device_);
}

// Another holder keeps the device open: ten tries a second apart, each
// refusal heard.
TEST_F(UsbOpen, ARefusedOpenIsTriedTenTimesASecondApart) {
  Attach();
  ASSERT_EQ(USBDeviceOpen(device_), noErr);
  const UInt32 start = TickCount();
  const OSStatus status = OpenUSBDeviceWithRetries(device_, NoteFailedTry);
  EXPECT_NE(status, noErr);
  EXPECT_EQ(TickCount() - start, 9u * 60u);
  EXPECT_EQ(FailedTries(), std::vector<OSStatus>(10, status));
  USBDeviceClose(device_);
}

// A device that has gone away is not waited for.
TEST_F(UsbOpen, AGoneDeviceIsTriedOnce) {
  auto scanner = Attach();
  sim_->Detach(scanner);
  const UInt32 start = TickCount();
  EXPECT_EQ(OpenUSBDeviceWithRetries(device_, NoteFailedTry), kUSBNoDeviceErr);
  EXPECT_EQ(TickCount() - start, 0u);
  EXPECT_EQ(FailedTries().size(), 1u);
}

}  // namespace
