// SPDX-License-Identifier: GPL-3.0-or-later
// The bulk pipes chosen on the simulated scanner's interface.
#include <devicecodes/BulkPipes.h>

#include <simscanner/SimScanner.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks which bulk pipes ChooseBulkPipes picks from an interface's endpoints. Each row of the
// table gives the endpoints, the packet size asked for and the expected answer. For each row the
// test installs a new simulator, attaches one scanner and opens device, configuration and
// interface in that order before it asks.
struct PipeCase {
  const char* name;
  std::vector<simscanner::Endpoint> endpoints;
  BulkPipeSize size;
  OSStatus result;
  // An endpoint's place in its row, counted from 1, matches the low digit of its address, so 0x83
  // in third place is expected as pipe 3.
  UInt8 in, out;
};

TEST(ChooseBulkPipes, ByPacketSizeTheLowerPipeOnATie) {
  const PipeCase cases[] = {
      {"largest", {{0x81, kUSBBulk, 64}, {0x02, kUSBBulk, 64}, {0x83, kUSBBulk, 512}, {0x04, kUSBBulk, 512}},
       BulkPipeSize::kLargest, noErr, 3, 4},
      {"smallest", {{0x81, kUSBBulk, 64}, {0x02, kUSBBulk, 64}, {0x83, kUSBBulk, 512}, {0x04, kUSBBulk, 512}},
       BulkPipeSize::kSmallest, noErr, 1, 2},
      {"tie", {{0x81, kUSBBulk, 512}, {0x82, kUSBBulk, 512}, {0x03, kUSBBulk, 512}}, BulkPipeSize::kSmallest, noErr,
       1, 3},
      {"interrupt pipes do not count", {{0x81, kUSBInterrupt, 8}, {0x82, kUSBBulk, 512}, {0x03, kUSBBulk, 512}},
       BulkPipeSize::kSmallest, noErr, 2, 3},
      {"no OUT pipe", {{0x81, kUSBBulk, 512}, {0x82, kUSBInterrupt, 8}}, BulkPipeSize::kLargest, -1, 1, 0},
  };
  for (const PipeCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto sim = simscanner::Install();
    simscanner::Config config;
    config.endpoints = c.endpoints;
    sim->Attach(config);
    std::vector<USBDeviceRef> devices;
    ASSERT_EQ(USBCopyMatchingDevices(nullptr, &devices), noErr);
    ASSERT_EQ(devices.size(), 1u);
    ASSERT_EQ(USBDeviceOpen(devices[0]), noErr);
    ASSERT_EQ(USBDeviceSetConfiguration(devices[0], 1), noErr);
    ASSERT_EQ(USBInterfaceOpen(devices[0], 0), noErr);
    // No row expects 9, so the checks below show that both outputs are written even on failure:
    // the row without an OUT pipe expects 1 and 0 along with -1.
    UInt8 in = 9, out = 9;
    EXPECT_EQ(ChooseBulkPipes(devices[0], 0, UInt8(c.endpoints.size()), c.size, &in, &out), c.result);
    EXPECT_EQ(in, c.in);
    EXPECT_EQ(out, c.out);
    // A pipe past the interface's last is the platform's error.
    EXPECT_NE(ChooseBulkPipes(devices[0], 0, UInt8(c.endpoints.size() + 1), c.size, &in, &out), noErr);
    USBInterfaceClose(devices[0], 0);
    USBDeviceClose(devices[0]);
    USBDeviceRelease(devices[0]);
  }
  TBUSBSetBackend(nullptr);
}

}  // namespace
