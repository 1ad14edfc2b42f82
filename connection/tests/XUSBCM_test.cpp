// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkhubTest.h"
#include "USBN602CM.h"
#include "USBSQModelCM.h"
#include "USBT815CM.h"
#include "XUSBCM.h"
#include "XUSBManager.h"

#include <typeinfo>

namespace {

// Runs the USB device object and its device list against a simulated bus. XUSBCM opens the listed
// device and picks a command manager by product identifier; the tests check that choice, which
// devices are listed, and how opening fails, is retried and is undone. Devices are attached before
// Init, and a constructor's outcome is read from its status argument, 1 for success and 0 for
// failure.
class XUSBCMTest : public LinkhubTest {
 protected:
  // Opens the device object on the first listed device.
  std::unique_ptr<XUSBCM> OpenFirst(SInt16* status) {
    manager_.Init();
    std::uintptr_t ref = 0;
    if (!manager_.PickNewDeviceInfo(&ref)) return nullptr;
    return std::make_unique<XUSBCM>(ref, status);
  }
  XUSBManager manager_;
};

struct Choice {
  UInt16 product;
  const std::type_info* manager;  // null: none
};

TEST_F(XUSBCMTest, ProductIdentifierChoosesTheCommandManager) {
  // The 0x20xx products share one command manager. Within 0x30xx, listed products have their own
  // and others, such as 0x3001, fall back to USBSQCM. Of the 0x50xx products tried, 0x5013 alone
  // has one; its neighbours on both sides check that the match is exact.
  const Choice cases[] = {
      {0x2001, &typeid(USBN602CM)},          {0x20FF, &typeid(USBN602CM)},
      {0x3008, &typeid(USBSQScan113VGR63CM)}, {0x300A, &typeid(USBSQScan113VGw52CM)},
      {0x30D8, &typeid(USBSQScan11DovraCM)},  {0x30D9, &typeid(USBSQScan11CM)},
      {0x30E4, &typeid(USBSQScan113AmbrinCM)}, {0x30E5, &typeid(USBSQScan113TorvelCM)},
      {0x30E6, &typeid(USBSQScan113Quelix_ICECM)}, {0x3001, &typeid(USBSQCM)},
      {0x30FF, &typeid(USBSQCM)},            {0x5013, &typeid(USBT815CM)},
      {0x5012, nullptr},                     {0x5014, nullptr},
      {0x4013, nullptr},
  };
  for (const Choice& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product);
    // A fresh simulator for each case, so the first listed device is the one just attached.
    sim_ = simscanner::Install();
    AttachUSB(c.product);
    XUSBManager m;
    m.Init();
    std::uintptr_t ref = 0;
    ASSERT_EQ(m.PickNewDeviceInfo(&ref), 1);
    SInt16 status = 0;
    XUSBCM cm(ref, &status);
    if (!c.manager) {
      EXPECT_EQ(status, 0);
      EXPECT_EQ(cm.CommandManager(), nullptr);
      continue;
    }
    ASSERT_EQ(status, 1);
    const auto* manager = cm.CommandManager();
    ASSERT_NE(manager, nullptr);
    // The pointer is dereferenced so that typeid gives the class of the object itself and not the
    // pointer's declared type.
    EXPECT_EQ(typeid(*manager), *c.manager);
    EXPECT_EQ(cm.GetDeviceInterface(), kKSGDUSB);
    // Here the identifier is the device reference, whereas a SCSI device gives its target number.
    EXPECT_EQ(cm.GetDeviceID(), ref);
  }
}

TEST_F(XUSBCMTest, ManagerMatchesTheMakersDevicesOnce) {
  simscanner::Config classless;  // found by the first pass and again by none
  classless.product = 0x3001;
  classless.deviceClass = 0;
  classless.deviceSubClass = 0;
  auto first = sim_->Attach(classless);
  auto vendorSpecific = AttachUSB(0x3002);  // pass 2
  // Has the same zero class and subclass as the first device, so the vendor is what keeps it off
  // the list.
  simscanner::Config other;
  other.vendor = 0x1234;
  other.deviceClass = 0;
  other.deviceSubClass = 0;
  sim_->Attach(other);
  manager_.Init();
  manager_.Init();
  std::vector<UInt16> products;
  std::uintptr_t ref = 0;
  while (manager_.PickNewDeviceInfo(&ref)) {
    USBDeviceInfo info;
    USBDeviceGetInfo(reinterpret_cast<USBDeviceRef>(ref), &info);
    products.push_back(info.product);
  }
  EXPECT_EQ(products, (std::vector<UInt16>{0x3001, 0x3002}));
  EXPECT_EQ(ref, 0u);
  EXPECT_EQ(manager_.PickNewDeviceInfo(&ref), 0);
}

TEST_F(XUSBCMTest, EmptyListPicksNothing) {
  std::uintptr_t ref = 7;
  EXPECT_EQ(manager_.PickNewDeviceInfo(&ref), 0);
  EXPECT_EQ(ref, 0u);
  EXPECT_EQ(manager_.IsSupport(), 1);
  EXPECT_EQ(manager_.BusCount(), 1);
}

TEST_F(XUSBCMTest, DeviceWithoutConfigurationsIsNotOpened) {
  simscanner::Config c;
  c.product = 0x3001;
  c.configurations = 0;
  auto dev = sim_->Attach(c);
  SInt16 status = 1;
  // The object is held until the end of the test, so the closed device seen below is the
  // constructor's doing and not the destructor's.
  auto cm = OpenFirst(&status);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(dev->IsOpen());
}

TEST_F(XUSBCMTest, DisabledManagerRefusesCommandsUntilReactivated) {
  auto dev = AttachUSB(0x5013);
  SInt16 status = 0;
  auto cm = OpenFirst(&status);
  ASSERT_EQ(status, 1);
  cm->DisableCommandManager();
  EXPECT_FALSE(dev->IsOpen());
  EXPECT_EQ(cm->TestUnitReady(1), kTransportBusy);
  EXPECT_EQ(cm->ActivateCommandManager(), 1);
  EXPECT_TRUE(dev->IsOpen());
  EXPECT_EQ(cm->TestUnitReady(1), 1);
}

TEST_F(XUSBCMTest, OpenIsRetriedOnTheTickClock) {
  auto dev = AttachUSB(0x5013);
  manager_.Init();
  std::uintptr_t ref = 0;
  ASSERT_EQ(manager_.PickNewDeviceInfo(&ref), 1);
  // Another holder keeps the device open: every attempt is refused.
  ASSERT_EQ(USBDeviceOpen(reinterpret_cast<USBDeviceRef>(ref)), noErr);
  const UInt32 start = TickCount();
  SInt16 status = 1;
  XUSBCM cm(ref, &status);
  EXPECT_EQ(status, 0);
  // Ten tries have nine waits of 60 ticks between them, 540 in all; the tenth refusal returns
  // without waiting.
  EXPECT_EQ(TickCount() - start, 9u * 60u);
  USBDeviceClose(reinterpret_cast<USBDeviceRef>(ref));
}

}  // namespace
