// SPDX-License-Identifier: GPL-3.0-or-later
// The bundle as the services framework's client loads it: by path, its one
// entry looked up by name, the device records read as the client reads them.
#include "LinkhubTest.h"

#include <devicecodes/VendorIds.h>
#include <servicore/ConnectionInterface.h>
#include <testsupport/BuildTree.h>

#include <cstring>

namespace {

// Drives the loaded bundle only through its entry function and checks what lands in the caller's
// memory. SetUp prepares the shared simulators first, then loads the bundle and looks up the
// entry; TearDown unloads the bundle before the base class removes the simulators. Ask sends
// requests that answer with one number, while List asks for device records and leaves them in
// records_ for the test to read.
class SCMEntryTest : public LinkhubTest {
 protected:
  void SetUp() override {
    LinkhubTest::SetUp();
    const std::string path = testsupport::BuildPath(LINKHUB_BUNDLE);
    CFURLRef url = CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(path.data()),
                                                           CFIndex(path.size()), true);
    bundle_ = CFBundleCreate(nullptr, url);
    // The URL came from a Create function, so the test owns it and releases it once the bundle
    // exists.
    CFRelease(url);
    ASSERT_NE(bundle_, nullptr);
    // The pointer leads into the bundle's own code and is valid only until TearDown unloads the
    // executable.
    entry_ = reinterpret_cast<SCMDeviceServicesProc>(
        CFBundleGetFunctionPointerForName(bundle_, CFSTR("SCM_DeviceServices")));
    ASSERT_NE(entry_, nullptr);
  }
  void TearDown() override {
    CFBundleUnloadExecutable(bundle_);
    CFRelease(bundle_);
    LinkhubTest::TearDown();
  }
  std::int16_t Ask(std::int16_t kind, std::int16_t request, std::int16_t* answer) {
    // Value initialisation zeroes the fields not set below, so a request sent through Ask carries
    // a null devices pointer and a maximum of 0.
    SCM_DevInfoServiceBlock block{};
    block.interfaceKind = kind;
    block.request = request;
    block.answer = answer;
    return entry_(&block);
  }
  // Request 3; the records are preset to 0xEE so untouched bytes show.
  std::int16_t List(std::int16_t kind, std::int16_t max, std::int16_t* count, std::int16_t bus = 0) {
    std::memset(records_, 0xEE, sizeof records_);
    SCM_DevInfoServiceBlock block{};
    block.interfaceKind = kind;
    block.request = kSCMRequestDeviceInfo;
    block.busIndex = bus;
    block.maxDevices = max;
    block.answer = count;
    block.devices = records_;
    return entry_(&block);
  }

  CFBundleRef bundle_ = nullptr;
  SCMDeviceServicesProc entry_ = nullptr;
  // List does not check its maximum against this array, so a test must not ask for more than 8
  // records.
  SCMDeviceRecord records_[8];
};

TEST_F(SCMEntryTest, UnknownKindsAndRequestsAreRefused) {
  for (std::int16_t kind : {0, 4, -1}) {
    // 77 is neither a result nor a count used here, so finding it afterwards proves that a refused
    // call wrote nothing.
    std::int16_t answer = 77;
    EXPECT_EQ(Ask(kind, kSCMRequestSupported, &answer), 0);
    EXPECT_EQ(answer, 77);
  }
  for (std::int16_t request : {0, 4}) {
    std::int16_t answer = 77;
    EXPECT_EQ(Ask(kSCMInterfaceUSB, request, &answer), 0);
    EXPECT_EQ(answer, 77);
  }
}

TEST_F(SCMEntryTest, EveryKindIsSupportedOnOneBus) {
  for (std::int16_t kind : {kSCMInterfaceSCSI, kSCMInterfaceUSB, kSCMInterfaceFireWire}) {
    std::int16_t supported = 0, buses = 0;
    EXPECT_EQ(Ask(kind, kSCMRequestSupported, &supported), 1);
    EXPECT_EQ(Ask(kind, kSCMRequestBusCount, &buses), 1);
    EXPECT_EQ(supported, 1);
    EXPECT_EQ(buses, 1);
  }
}

TEST_F(SCMEntryTest, USBRecordsOfSimulatedScanners) {
  auto n602 = AttachUSB(0x20B4);
  auto scan11 = AttachUSB(0x30D9);
  AttachUSB(0x5012);  // no command manager
  std::int16_t count = -1;
  ASSERT_EQ(List(kSCMInterfaceUSB, 8, &count), 1);
  // Three scanners are attached, but the one without a command manager takes up no record; the
  // other two fill records 0 and 1 without a gap.
  ASSERT_EQ(count, 2);
  const SCMDeviceRecord& a = records_[0];
  EXPECT_EQ(a.valid, 1);
  EXPECT_NE(a.deviceRef, 0u);
  EXPECT_EQ(std::string(a.inquiry + 8, a.inquiry + 16), "SIMULATE");
  // B4 is registered as "Vistagrab R26"; the rest of the field is the device's.
  EXPECT_EQ(std::string(a.inquiry + 16, a.inquiry + 32), "Vistagrab R2626 ");
  EXPECT_EQ(std::string(a.inquiry + 32, a.inquiry + 36), "1.41");
  const SCMDeviceRecord& b = records_[1];
  EXPECT_EQ(b.valid, 1);
  EXPECT_EQ(std::string(b.inquiry + 16, b.inquiry + 30), "Scan11 Flatbed");
  EXPECT_EQ(std::string(b.inquiry + 32, b.inquiry + 36), "0.00");
  EXPECT_EQ(b.inquiry[36], 0xD9);
  // The last inquiry byte no longer holds the preset 0xEE, so the record is filled beyond the
  // model byte at 36 as well.
  EXPECT_EQ(b.inquiry[95], 0);
  EXPECT_EQ(records_[2].valid, 0xEE);  // nothing written past the count
  // Listing has to open the scanners to identify them, and must leave them closed for whoever uses
  // them next.
  EXPECT_FALSE(n602->IsOpen());
  EXPECT_FALSE(scan11->IsOpen());
}

TEST_F(SCMEntryTest, ListingStopsAtTheMaximum) {
  // All three share one product identifier, so they have to be told apart as devices, not by
  // product.
  auto a = AttachUSB(0x5013);
  auto b = AttachUSB(0x5013);
  auto c = AttachUSB(0x5013);
  std::int16_t count = -1;
  ASSERT_EQ(List(kSCMInterfaceUSB, 2, &count), 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(records_[2].valid, 0xEE);
  EXPECT_TRUE(c->Recording().empty());  // never opened
  // A maximum of 0 is a valid request: it succeeds, sets the count to 0 and leaves the records
  // alone.
  ASSERT_EQ(List(kSCMInterfaceUSB, 0, &count), 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(records_[0].valid, 0xEE);
}

TEST_F(SCMEntryTest, SCSIRecordsCarryTheTarget) {
  SCSIDeviceInfo info;
  // Type 6 is the SCSI peripheral type of a scanner.
  info.peripheralType = 6;
  info.target = 5;
  scsi_->Add(info, fakescsi::Inquiry(6, "KORVESSA", "SCSI SCANNER", "2.10", 0x40));
  std::int16_t count = -1;
  ASSERT_EQ(List(kSCMInterfaceSCSI, 8, &count), 1);
  ASSERT_EQ(count, 1);
  // For SCSI the reference is the target number itself, here 5, and not a pointer or handle.
  EXPECT_EQ(records_[0].deviceRef, 5u);
  // The product field is 16 bytes wide, so the 12 characters of the name are followed by four
  // spaces.
  EXPECT_EQ(std::string(records_[0].inquiry + 16, records_[0].inquiry + 32), "SCSI SCANNER    ");
  // A bus the manager does not have: count and records untouched.
  count = -1;
  ASSERT_EQ(List(kSCMInterfaceSCSI, 8, &count, 1), 1);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(records_[0].valid, 0xEE);
}

TEST_F(SCMEntryTest, FireWireRecordsOfTheMakersUnits) {
  SCSIDeviceInfo info;
  info.peripheralType = 6;
  info.transport = kSCSITransportSBP2;
  info.firewireVendor = kFWIdVendor;
  auto unit = scsi_->Add(info, fakescsi::Inquiry(6, "KORVESSA", "FW SCANNER", "1.00", 0x50));
  // The second unit is again a scanner on the same transport; its FireWire vendor number is what
  // must keep it out of the list.
  info.firewireVendor = 0x0A0B0C;
  scsi_->Add(info, fakescsi::Inquiry(6, "OTHER", "FW SCANNER", "1.00", 0x50));
  std::int16_t count = -1;
  ASSERT_EQ(List(kSCMInterfaceFireWire, 8, &count), 1);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(records_[0].valid, 1);
  // The reference is only checked for being set, since its value is not fixed in advance as a SCSI
  // target is.
  EXPECT_NE(records_[0].deviceRef, 0u);
  EXPECT_EQ(std::string(records_[0].inquiry + 8, records_[0].inquiry + 16), "KORVESSA");
  EXPECT_EQ(unit->Log().size(), 2u);  // INQUIRY when opened, and for the record
  EXPECT_FALSE(unit->IsOpen());
}

TEST_F(SCMEntryTest, DeviceThatFailsInquiryIsSkipped) {
  SCSIDeviceInfo info;
  info.peripheralType = 6;
  auto dev = scsi_->Add(info, {});
  // Every command fails, so the failure does not depend on how many commands the listing sends
  // before it gives the device up.
  dev->AnswerAlways(fakescsi::Status(kSCSIStatusCheckCondition, 0x3A, 0x00));
  std::int16_t count = -1;
  ASSERT_EQ(List(kSCMInterfaceSCSI, 8, &count), 1);
  // One failing device does not fail the request: the call still returns 1, and the device is just
  // not counted.
  EXPECT_EQ(count, 0);
}

}  // namespace
