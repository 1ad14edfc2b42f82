// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkhubTest.h"
#include "USBN602CM.h"

#include <sstream>

namespace {

// Runs the command manager against a simulated scanner and compares its results with the USB
// traffic the scanner recorded. Open attaches the scanner and builds the manager, leaving the
// scanner in dev_; tests that look at traffic then clear the recording, so that the transfers of
// opening do not count. The fault cases inject a fault before the command that is to meet it.
class USBN602CMTest : public LinkhubTest {
 protected:
  std::unique_ptr<USBN602CM> Open(UInt8 model) {
    simscanner::Config c;
    // The model is the low byte of the product identifier: 180 (0xB4) gives 0x20B4.
    c.product = UInt16(0x2000 | model);
    c.modelCode = model;
    c.productName = "Sim Product Name";
    return OpenOn<USBN602CM>(c);
  }
  std::string Name(KSGD& cm) {
    // A length byte and up to 16 characters, with no terminating zero.
    UInt8 name[17];
    cm.GetDeviceName(name);
    return std::string(name + 1, name + 1 + name[0]);
  }
};

TEST_F(USBN602CMTest, Model180CarriesTheBuiltInName) {
  // B4 (180) is also registered in the Info.plist; the built-in name wins.
  auto cm = Open(180);
  EXPECT_EQ(Name(*cm), "Vistagrab R31   ");
  std::vector<UInt8> inquiry(96, 0);
  ASSERT_EQ(cm->Inquiry(inquiry.data()), 1);
  // The two paths differ for this model: GetDeviceName gives the built-in name, while Inquiry
  // still puts in the registered one.
  EXPECT_EQ(std::string(inquiry.begin() + 16, inquiry.begin() + 29), "Vistagrab R26");
}

TEST_F(USBN602CMTest, OtherModelsKeepTheInquiryName) {
  auto cm = Open(181);
  EXPECT_EQ(Name(*cm), "Sim Product Name");
}

TEST_F(USBN602CMTest, InquiryIsARequestAndItsStatus) {
  auto cm = Open(181);
  dev_->ClearRecording();
  std::vector<UInt8> inquiry(96, 0);
  ASSERT_EQ(cm->Inquiry(inquiry.data()), 1);
  const auto rec = dev_->Recording();
  ASSERT_EQ(rec.size(), 2u);
  std::ostringstream a, b;
  a << rec[0];
  b << rec[1];
  EXPECT_EQ(a.str(), "C0/12 v=0000 i=0000 l=37");
  EXPECT_EQ(b.str(), "C0/40 v=0000 i=0000 l=1");
  // Byte 36 is the last of the 37 requested, so the whole answer arrived.
  EXPECT_EQ(inquiry[36], 181);
}

TEST_F(USBN602CMTest, ImageStatusNeedsNoTraffic) {
  auto cm = Open(181);
  dev_->ClearRecording();
  UInt8 cdb[10] = {0x28, 0, 0x83};
  CMDOUT cmd{60, 10, cdb};
  UInt8 status = 0;
  DATAPTR in{1, &status}, out{0, nullptr};
  // The manager answers this block (0x28 with 0x83 in byte 2) by itself, and the empty recording
  // below confirms it.
  EXPECT_EQ(cm->Initiator(&cmd, &in, &out), kTransportDone);
  EXPECT_TRUE(dev_->Recording().empty());
}

TEST_F(USBN602CMTest, FaultsEndInTheirResults) {
  auto cm = Open(181);
  std::vector<UInt8> inquiry(96, 0);
  // The faults come one at a time, each followed by the Inquiry that meets it, so one manager can
  // serve all four cases.
  dev_->InjectFault({simscanner::FaultKind::CheckCondition, 1, 0, 0, 0x3A, 0x00});
  EXPECT_EQ(cm->Inquiry(inquiry.data()), -122);
  dev_->InjectFault({simscanner::FaultKind::BadStatus, 1, 0, 0x44});
  EXPECT_EQ(cm->Inquiry(inquiry.data()), kUSBUnknownStatus);
  // Three busy answers stay within the retry limit, so the command still succeeds.
  dev_->InjectFault({simscanner::FaultKind::Busy, 3});
  EXPECT_EQ(cm->Inquiry(inquiry.data()), 1);
  dev_->InjectFault({simscanner::FaultKind::Stall});
  EXPECT_EQ(cm->Inquiry(inquiry.data()), kUSBTransferFailed);
}

// A scanner that stays busy is asked again a second apart for two minutes:
// 121 tries, each a request and its status, then the busy time-out.
TEST_F(USBN602CMTest, AScannerThatStaysBusyIsAskedASecondApart) {
  auto cm = Open(181);
  // Far more busy answers than the 121 tries can use up, so only the time limit can end the
  // command.
  dev_->InjectFault({simscanner::FaultKind::Busy, 20000});
  dev_->ClearRecording();
  std::vector<UInt8> inquiry(96, 0);
  const UInt32 start = TickCount();
  EXPECT_EQ(cm->Inquiry(inquiry.data()), kUSBBusyTimeOut);
  // Every try is followed by a wait of 60 ticks, the last one included: 7260 ticks in all.
  EXPECT_EQ(TickCount() - start, 121u * 60u);
  EXPECT_EQ(dev_->Recording().size(), 2u * 121u);
}

TEST_F(USBN602CMTest, ABusyWaitEndsWhenAsked) {
  ExpectWaitEndsWhenAsked(
      [this]() -> std::function<SInt16()> {
        // Shared ownership keeps the manager alive inside the returned function, which runs after
        // this one has ended; std::function also needs a callable that can be copied.
        std::shared_ptr<USBN602CM> cm = Open(181);
        dev_->InjectFault({simscanner::FaultKind::Busy, 1000000});
        return [cm] {
          std::vector<UInt8> inquiry(96, 0);
          return cm->Inquiry(inquiry.data());
        };
      },
      kUSBBusyTimeOut);
}

TEST_F(USBN602CMTest, BulkDataCommandsAreNotCarried) {
  auto cm = Open(181);
  dev_->ClearRecording();
  // Bytes 6 to 8 hold the length, high byte first: 00 10 00 is 4096, the size of the buffer.
  UInt8 cdb[10] = {0x28, 0, 0x00, 0, 0, 0, 0, 0x10, 0, 0};
  std::vector<UInt8> image(4096);
  CMDOUT cmd{60, 10, cdb};
  DATAPTR in{4096, image.data()}, out{0, nullptr};
  EXPECT_EQ(cm->Initiator(&cmd, &in, &out), kUSBNotCarried);
  EXPECT_TRUE(dev_->Recording().empty());
}

}  // namespace
