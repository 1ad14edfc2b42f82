// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkhubTest.h"
#include "XSCSICM.h"
#include "XSCSIManager.h"

namespace {

// Runs the parallel SCSI command manager, its device list and the command block builders against
// simulated devices. A test adds devices first, then OpenFirst fills the list, picks the first
// entry and constructs a command manager on it, whose outcome arrives in the status argument.
// Opening sends an INQUIRY, so answers meant for later commands are queued only after it. Results
// are judged by the returned code, the device's log and the tick clock.
SCSIDeviceInfo Scanner(UInt8 target, UInt8 type = 6) {
  SCSIDeviceInfo info;
  info.peripheralType = type;
  info.target = target;
  return info;
}

std::vector<UInt8> ScannerInquiry(UInt8 model = 0x40) {
  return fakescsi::Inquiry(6, "KORVESSA", "SCSI SCANNER", "2.10", model);
}

class XSCSICMTest : public LinkhubTest {
 protected:
  // Opens the command manager on the first listed device.
  std::unique_ptr<XSCSICM> OpenFirst(SInt16* status) {
    manager_.Init();
    std::uintptr_t ref = 0;
    UInt8 bus = 0, target = 0;
    if (!manager_.PickNewDeviceInfo(&ref, &bus, &target)) return nullptr;
    return std::make_unique<XSCSICM>(ref, bus, target, status);
  }
  XSCSIManager manager_;
};

TEST_F(XSCSICMTest, ManagerListsScannersNewestFirst) {
  scsi_->Add(Scanner(2));
  scsi_->Add(Scanner(4, 5));  // not a scanner
  scsi_->Add(Scanner(5));
  EXPECT_EQ(manager_.BusCount(), 1);
  manager_.Init();
  manager_.Init();  // listed twice, kept once
  // The arguments start with values that the calls must overwrite; the last pick has to set the
  // reference to 0.
  std::uintptr_t ref = 1;
  UInt8 bus = 9, target = 0;
  ASSERT_EQ(manager_.PickNewDeviceInfo(&ref, &bus, &target), 1);
  // Target 5 was added after target 2 and comes out first; target 4 has peripheral type 5 and is
  // skipped.
  EXPECT_EQ(target, 5);
  EXPECT_EQ(bus, 0);
  ASSERT_EQ(manager_.PickNewDeviceInfo(&ref, &bus, &target), 1);
  EXPECT_EQ(target, 2);
  // The unit listed is the device its commands go to.
  EXPECT_EQ(manager_.SearchDeviceNub(reinterpret_cast<SCSIDeviceRef>(ref)), reinterpret_cast<SCSIDeviceRef>(ref));
  EXPECT_EQ(manager_.SearchDeviceNub(nullptr), nullptr);
  EXPECT_EQ(manager_.PickNewDeviceInfo(&ref, &bus, &target), 0);
  EXPECT_EQ(ref, 0u);
}

TEST_F(XSCSICMTest, OpensExclusivelyAndFillsTheIdentity) {
  auto dev = scsi_->Add(Scanner(3), ScannerInquiry(0x41));
  SInt16 status = 0;
  auto cm = OpenFirst(&status);
  ASSERT_EQ(status, 1);
  EXPECT_TRUE(dev->IsOpen());
  EXPECT_EQ(cm->GetDeviceInterface(), kKSGDSCSI);
  EXPECT_EQ(cm->GetDeviceModelCode(), 0x41);
  // On this bus the device identifier is the SCSI target number.
  EXPECT_EQ(cm->GetDeviceID(), 3u);
  UInt8 rev[5];
  cm->GetDeviceFwRev(rev);
  // The revision is a Pascal string, a length byte of 4 and then the text. The literal is split
  // because a hex escape takes every hex digit that follows, so the 2 would otherwise become part
  // of it.
  EXPECT_EQ(std::string(rev, rev + 5), "\x04" "2.10");
  cm->DisableCommandManager();
  EXPECT_FALSE(dev->IsOpen());
  // A disabled manager has closed the device and answers busy until it is activated again.
  EXPECT_EQ(cm->TestUnitReady(1), kTransportBusy);
  EXPECT_EQ(cm->ActivateCommandManager(), 1);
  EXPECT_TRUE(dev->IsOpen());
  cm.reset();
  EXPECT_FALSE(dev->IsOpen());
}

TEST_F(XSCSICMTest, RefusedOpenOrInquiryGivesStatusZero) {
  auto dev = scsi_->Add(Scanner(3), ScannerInquiry());
  dev->RefuseOpen(true);
  // Starts at 1 so that the 0 checked below must have been written by the constructor.
  SInt16 status = 1;
  EXPECT_NE(OpenFirst(&status), nullptr);
  EXPECT_EQ(status, 0);
  SInt16 classic = 1;
  // A reference of 0 names no device, so construction reports failure in the same way.
  XSCSICM noService(0, 0, 3, &classic);
  EXPECT_EQ(classic, 0);
}

TEST_F(XSCSICMTest, DataPhases) {
  auto dev = scsi_->Add(Scanner(3), ScannerInquiry());
  SInt16 status = 0;
  auto cm = OpenFirst(&status);
  ASSERT_EQ(status, 1);
  EXPECT_EQ(cm->TestUnitReady(1), 1);
  UInt8 cdb[6] = {}, a[4] = {}, b[4] = {};
  CMDOUT cmd{1, 6, cdb};
  // Both directions ask for four bytes. The block is then sent once with no data phase and length
  // 0, and still counts as done.
  DATAPTR in{4, a}, out{4, b};
  EXPECT_EQ(cm->Initiator(&cmd, &in, &out), kTransportDone);
  const auto log = dev->Log();
  ASSERT_EQ(log.size(), 3u);  // INQUIRY, TEST UNIT READY, both phases
  EXPECT_EQ(log[1].direction, kSCSIDataNone);
  EXPECT_EQ(log[2].direction, kSCSIDataNone);
  EXPECT_EQ(log[2].length, 0u);
}

TEST(SCSICommandBlock, BuildersCopyTheirLengthIntoAClearedBlock) {
  const UInt8 bytes[16] = {0x28, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  SCSICommandBlock block;
  // The filler shows that the builders clear the bytes beyond their length.
  std::fill(std::begin(block.bytes), std::end(block.bytes), 0xEE);
  FillCmdBufScsi10(&block, bytes);
  EXPECT_EQ(block.length, 10);
  EXPECT_EQ(std::vector<UInt8>(block.bytes, block.bytes + 16),
            std::vector<UInt8>({0x28, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0}));
  // Reuses the block on purpose: bytes 6 to 9 of the ten-byte command must not survive in the
  // six-byte one.
  FillCmdBufScsi6(&block, bytes);
  EXPECT_EQ(block.length, 6);
  EXPECT_EQ(std::vector<UInt8>(block.bytes, block.bytes + 16),
            std::vector<UInt8>({0x28, 1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(XSCSICMTest, OnlyBlocksOfSixOrTenBytesReachTheDevice) {
  auto dev = scsi_->Add(Scanner(3), ScannerInquiry());
  SInt16 status = 0;
  auto cm = OpenFirst(&status);
  ASSERT_EQ(status, 1);
  // As long as the longest case, so a length of 20 still describes memory that exists.
  UInt8 cdb[20];
  for (int i = 0; i < 20; ++i) cdb[i] = UInt8(0xA0 + i);
  DATAPTR none{0, nullptr};
  const struct {
    UInt16 length;
    SInt16 result;
  } cases[] = {{6, kTransportDone}, {10, kTransportDone}, {12, kTransportFailed}, {20, kTransportFailed}, {0, kTransportFailed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::size_t before = dev->Log().size();
    CMDOUT cmd{1, c.length, cdb};
    EXPECT_EQ(cm->Initiator(&cmd, &none, &none), c.result);
    const auto log = dev->Log();
    if (c.result != kTransportDone) {
      // A refused length fails before anything is sent, so the log does not grow.
      EXPECT_EQ(log.size(), before);
      continue;
    }
    ASSERT_EQ(log.size(), before + 1);
    EXPECT_EQ(log.back().cdb, std::vector<UInt8>(cdb, cdb + c.length));
  }
}

struct StatusCase {
  const char* name;
  fakescsi::Answer answer;
  SInt16 transport;
};

TEST_F(XSCSICMTest, EveryStatusMapsToAResult) {
  auto dev = scsi_->Add(Scanner(3), ScannerInquiry());
  SInt16 status = 0;
  auto cm = OpenFirst(&status);
  ASSERT_EQ(status, 1);
  // Sense 3A/00 gives -122, the value of RetErrCode; the REQUEST SENSE table has -704 for the same
  // pair. Status 0x18 is reported as its own number, 24, while condition met counts as a failure.
  const StatusCase cases[] = {
      {"good", fakescsi::Status(0), kTransportDone},
      {"check condition", fakescsi::Status(2, 0x3A, 0x00), -122},
      {"reservation conflict", fakescsi::Status(0x18), kTransportReserved},
      {"condition met", fakescsi::Status(0x04), kTransportFailed},
      {"platform error", fakescsi::Error(OSStatus(0xE0000000)), kTransportFailed},
  };
  UInt8 cdb[6] = {};
  CMDOUT cmd{1, 6, cdb};
  DATAPTR in{0, nullptr}, out{0, nullptr};
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    dev->Queue(c.answer);
    EXPECT_EQ(cm->Initiator(&cmd, &in, &out), c.transport);
  }
}

TEST_F(XSCSICMTest, BusyEndsAfterTwoMinutes) {
  auto dev = scsi_->Add(Scanner(3), ScannerInquiry());
  SInt16 status = 0;
  auto cm = OpenFirst(&status);
  ASSERT_EQ(status, 1);
  // Set after the open, whose INQUIRY needs a good answer. Unlike a queued answer, this one is not
  // used up.
  dev->AnswerAlways(fakescsi::Status(kSCSIStatusBusy));
  const UInt32 start = TickCount();
  EXPECT_EQ(cm->ReserveUnit(), kCommandTimedOut);  // 6-byte record: a retry every tick
  // An elapsed time equal to the limit still allows another try; with a retry every tick, the wait
  // ends one tick past it.
  EXPECT_EQ(TickCount() - start, kTaskBusyLimitTicks + 1);
}

TEST_F(XSCSICMTest, ABusyWaitEndsWhenAsked) {
  ExpectWaitEndsWhenAsked(
      [this]() -> std::function<SInt16()> {
        auto dev = scsi_->Add(Scanner(3), ScannerInquiry());
        SInt16 status = 0;
        // Shared because std::function needs a callable that can be copied, which a lambda holding
        // a unique_ptr is not. The lambda also keeps the command manager alive after this setup
        // returns.
        std::shared_ptr<XSCSICM> cm = OpenFirst(&status);
        dev->AnswerAlways(fakescsi::Status(kSCSIStatusBusy));
        return [cm] { return cm->ReserveUnit(); };
      },
      kCommandTimedOut);
}

}  // namespace
