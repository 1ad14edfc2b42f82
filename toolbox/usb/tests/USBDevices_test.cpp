// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/USB.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A device that only knows its identity and counts its owners.
class Plain final : public TBUSBDevice {
 public:
  explicit Plain(USBDeviceInfo info) : info_(info) {}
  USBDeviceInfo Info() const override { return info_; }
  OSStatus Open() override { return noErr; }
  OSStatus Close() override { return noErr; }
  // The comma operator binds last, so the count is written through the pointer first and noErr is
  // what gets returned.
  OSStatus GetConfigurationCount(UInt8* c) override { return *c = 1, noErr; }
  OSStatus GetConfigurationValue(UInt8, UInt8* v) override { return *v = 1, noErr; }
  OSStatus SetConfiguration(UInt8) override { return noErr; }
  OSStatus GetInterfaceCount(UInt8* c) override { return *c = 0, noErr; }
  OSStatus OpenInterface(UInt8) override { return kUSBBadArgumentErr; }
  OSStatus CloseInterface(UInt8) override { return kUSBNotOpenErr; }
  OSStatus GetEndpointCount(UInt8, UInt8*) override { return kUSBNotOpenErr; }
  OSStatus GetPipeProperties(UInt8, UInt8, USBPipeProperties*) override { return kUSBNotOpenErr; }
  // Counts the requests that got this far, which lets a test prove that a bad one was turned down
  // earlier.
  OSStatus DeviceRequest(USBDevRequest*, UInt32) override { return ++requests, noErr; }
  OSStatus ReadPipe(UInt8, UInt8, void*, UInt32*, UInt32) override { return kUSBNotOpenErr; }
  OSStatus WritePipe(UInt8, UInt8, const void*, UInt32, UInt32) override { return kUSBNotOpenErr; }
  int requests = 0;

 private:
  USBDeviceInfo info_;
};

// Lists exactly the devices a test puts in it, in that order.
class Fixed final : public TBUSBBackend {
 public:
  // Left public so that a test can still change the list after the backend has been installed.
  std::vector<std::shared_ptr<TBUSBDevice>> devices;
  // Copying the vector copies the shared pointers, so the caller becomes a co-owner of the devices
  // and replaces whatever its list held.
  OSStatus Enumerate(std::vector<std::shared_ptr<TBUSBDevice>>* out) override {
    *out = devices;
    return noErr;
  }
};

class USBDevicesTest : public ::testing::Test {
 protected:
  // The installed backend outlives a single test, so it is dropped here, which also happens when
  // an ASSERT ends the test early.
  void TearDown() override { TBUSBSetBackend(nullptr); }
};

// The vectors are compared in order, so this also fixes that matches come back in the order the
// backend listed them. In the first case the third device fails on 2 against 3 and the fourth on
// 0x2222 against 0x1111, which leaves 0x20B4 and 0x10B4.
TEST_F(USBDevicesTest, MatchesOnEveryGivenField) {
  auto backend = std::make_shared<Fixed>();
  backend->devices = {std::make_shared<Plain>(USBDeviceInfo{0x1111, 0x20B4, 0xFF, 3, 0}),
                      std::make_shared<Plain>(USBDeviceInfo{0x1111, 0x10B4, 0xFF, 3, 0}),
                      std::make_shared<Plain>(USBDeviceInfo{0x1111, 0x20B5, 0xFF, 2, 0}),
                      std::make_shared<Plain>(USBDeviceInfo{0x2222, 0x20B4, 0xFF, 3, 0})};
  TBUSBSetBackend(backend);
  // Fields left out of a matching must not restrict it: {0x1111, 0x20B5} still has to find the
  // device with 0xFF and 2 in its later fields. No match at all is an empty list with noErr, not
  // an error.
  struct Case {
    USBMatching m;
    std::vector<UInt16> products;
  } cases[] = {
      {{0x1111, kUSBAnyValue, kUSBAnyValue, 3}, {0x20B4, 0x10B4}},
      {{0x1111, 0x20B5}, {0x20B5}},
      {{kUSBAnyValue, 0x20B4}, {0x20B4, 0x20B4}},
      {{0x3333}, {}},
  };
  for (const Case& c : cases) {
    std::vector<USBDeviceRef> found;
    ASSERT_EQ(USBCopyMatchingDevices(&c.m, &found), noErr);
    std::vector<UInt16> products;
    for (USBDeviceRef d : found) {
      USBDeviceInfo info;
      ASSERT_EQ(USBDeviceGetInfo(d, &info), noErr);
      products.push_back(info.product);
      // Each reference in the list belongs to the caller and is released once.
      USBDeviceRelease(d);
    }
    EXPECT_EQ(products, c.products);
  }
}

TEST_F(USBDevicesTest, ReferenceKeepsItsDeviceWhileRetained) {
  auto backend = std::make_shared<Fixed>();
  auto device = std::make_shared<Plain>(USBDeviceInfo{1, 2, 0, 0, 0});
  backend->devices = {device};
  TBUSBSetBackend(backend);
  std::vector<USBDeviceRef> a, b;
  ASSERT_EQ(USBCopyMatchingDevices(nullptr, &a), noErr);
  // A second lookup gives a second reference to the same device, and releasing it must leave the
  // first one usable.
  ASSERT_EQ(USBCopyMatchingDevices(nullptr, &b), noErr);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_TRUE(USBDeviceSame(a[0], b[0]));
  USBDeviceRelease(b[0]);
  // The backend forgets the device; the retained reference still reaches it.
  backend->devices.clear();
  // The list is cleared as well as the backend dropped, because the local pointer keeps the
  // backend itself alive. After the reset below, a[0] is what still holds the device.
  TBUSBSetBackend(nullptr);
  device.reset();
  // A retain and a release cancel out, so the request that follows must still reach the device.
  USBDeviceRetain(a[0]);
  USBDeviceRelease(a[0]);
  UInt8 buffer[4];
  USBDevRequest request{0xC0, 0x40, 0, 0, 1, buffer, 1};
  EXPECT_EQ(USBDeviceRequestTO(a[0], &request, 100), noErr);
  USBDeviceRelease(a[0]);
}

// The request asks for 37 bytes but states room for 4, so it must fail before the device sees it.
TEST_F(USBDevicesTest, RefusesRequestsLongerThanTheirBuffer) {
  auto backend = std::make_shared<Fixed>();
  auto device = std::make_shared<Plain>(USBDeviceInfo{1, 2, 0, 0, 0});
  backend->devices = {device};
  TBUSBSetBackend(backend);
  std::vector<USBDeviceRef> found;
  ASSERT_EQ(USBCopyMatchingDevices(nullptr, &found), noErr);
  UInt8 buffer[4];
  USBDevRequest request{0xC0, 0x12, 0, 0, 37, buffer, 4};
  EXPECT_EQ(USBDeviceRequestTO(found[0], &request, 100), kUSBBadArgumentErr);
  UInt32 count = 4;
  // Plain would answer kUSBNotOpenErr, so kUSBBadArgumentErr shows that the call was refused
  // before it reached the device.
  EXPECT_EQ(USBReadPipeTO(found[0], 0, 0, buffer, &count, 100), kUSBBadArgumentErr);
  EXPECT_EQ(device->requests, 0);
  USBDeviceRelease(found[0]);
}

TEST_F(USBDevicesTest, SettingChoosesTheBackend) {
  // The last argument overwrites a value inherited from the environment, so the result doesn't
  // depend on how the tests are started.
  setenv("SUITE_USB", "none", 1);
  TBUSBSetBackend(nullptr);
  std::vector<USBDeviceRef> found;
  EXPECT_EQ(USBCopyMatchingDevices(nullptr, &found), noErr);
  EXPECT_TRUE(found.empty());
  // TearDown doesn't touch the environment. The checks above are EXPECTs, so this line is reached
  // even when one fails.
  unsetenv("SUITE_USB");
}

// With no scanner attached, the real backend lists no scanner of the maker
// and opens nothing.
TEST_F(USBDevicesTest, LibusbListsNoScannerWhenNoneIsAttached) {
  setenv("SUITE_USB", "libusb", 1);
  TBUSBSetBackend(nullptr);
  std::vector<USBDeviceRef> found;
  USBMatching scanners{0xF0E1, kUSBAnyValue, kUSBAnyValue, 3};
  EXPECT_EQ(USBCopyMatchingDevices(&scanners, &found), noErr);
  EXPECT_TRUE(found.empty());
  // Everything else attached is only described, never opened.
  std::vector<USBDeviceRef> all;
  // The status is ignored because the machine may have any devices or none; the loop checks only
  // what was listed.
  USBCopyMatchingDevices(nullptr, &all);
  for (USBDeviceRef d : all) {
    USBDeviceInfo info;
    EXPECT_EQ(USBDeviceGetInfo(d, &info), noErr);
    USBDeviceRelease(d);
  }
  unsetenv("SUITE_USB");
}

}  // namespace
