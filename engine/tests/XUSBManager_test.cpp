// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mac/Interface/USB/XUSBManager.h"

#include "SimulatedDevice.h"

namespace enginetest {
namespace {

// Checks which attached USB devices the finder queues and how its queues hand them out. Tests
// attach simulated devices, or set a backend of their own, before they make the finder, then pick
// services until a pick returns 0. A service is an opaque integer that the finder can turn back
// into a product ID.
class FinderTest : public SimulatedDeviceTest {
 protected:
  // The defaults describe a device the finder accepts, so a test overrides just the property it
  // wants refused.
  void AttachProduct(UInt16 product, UInt16 vendor = kIdVendor, UInt8 subClass = 3) {
    simscanner::Config c;
    c.product = product;
    c.vendor = vendor;
    c.deviceSubClass = subClass;
    Attach(c);
  }
};

TEST_F(FinderTest, QueuesOnlyTheEnginesFamily) {
  AttachProduct(0x20B4);
  AttachProduct(0x10B4);
  AttachProduct(0x30B4);  // has bit 0x2000, but is another family
  AttachProduct(0x20B5, 0x1234);
  AttachProduct(0x20B6, kIdVendor, 2);
  AttachProduct(0x20B7);
  XUSBManager finder;
  EXPECT_EQ(finder.IsSupport(), 1);
  std::vector<UInt32> products;
  std::uintptr_t service = 0;
  while (finder.PickNewDeviceInfo(&service)) products.push_back(finder.GetProductID(service));
  EXPECT_EQ(products, (std::vector<UInt32>{0x20B4, 0x20B7}));
  EXPECT_EQ(finder.PickNewDeviceInfo(&service), 0);
  EXPECT_EQ(service, 0u);
}

TEST_F(FinderTest, RemovalQueueIsSeparate) {
  AttachProduct(0x20B4);
  XUSBManager finder;
  // Starts non-zero, so the 0 expected below must have been written by the failed pick.
  std::uintptr_t service = 7;
  EXPECT_EQ(finder.PickRemovedDeviceInfo(&service), 0);
  EXPECT_EQ(service, 0u);
  finder.InsertRemovedDevice2Queue(42);
  EXPECT_EQ(finder.PickRemovedDeviceInfo(&service), 1);
  EXPECT_EQ(service, 42u);
  EXPECT_EQ(finder.PickRemovedDeviceInfo(&service), 0);
  EXPECT_EQ(finder.PickNewDeviceInfo(&service), 1);
}

// A backend that lists its one device twice.
class Twice final : public TBUSBBackend {
 public:
  explicit Twice(std::shared_ptr<TBUSBDevice> d) : device_(std::move(d)) {}
  OSStatus Enumerate(std::vector<std::shared_ptr<TBUSBDevice>>* out) override {
    *out = {device_, device_};
    return noErr;
  }

 private:
  std::shared_ptr<TBUSBDevice> device_;
};

TEST_F(FinderTest, DeviceListedTwiceIsQueuedOnce) {
  TBUSBSetBackend(std::make_shared<Twice>(std::make_shared<simscanner::Scanner>(simscanner::Config())));
  XUSBManager finder;
  std::uintptr_t service = 0;
  EXPECT_EQ(finder.PickNewDeviceInfo(&service), 1);
  EXPECT_EQ(finder.PickNewDeviceInfo(&service), 0);
}

// Handed-out devices stay valid until the finder goes, even when the
// backend has moved on.
TEST_F(FinderTest, ServicesLiveWithTheFinder) {
  AttachProduct(0x20B4);
  XUSBManager finder;
  std::uintptr_t service = 0;
  ASSERT_EQ(finder.PickNewDeviceInfo(&service), 1);
  // The backend, the simulator and the fixture's scanner are all let go, so the product ID below
  // can be read only if the finder keeps its own hold on the device.
  TBUSBSetBackend(nullptr);
  sim_.reset();
  scanner_.reset();
  EXPECT_EQ(finder.GetProductID(service), 0x20B4u);
}

}  // namespace
}  // namespace enginetest
