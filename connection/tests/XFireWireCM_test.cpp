// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkhubTest.h"
#include "XFireWireCM.h"
#include "XFireWireManager.h"

#include <devicecodes/VendorIds.h>
#include <toolbox/Endian.h>

namespace {

// Runs the FireWire command manager and its device list against a simulated SCSI device. The
// fixture lists one unit and opens a command manager on it, which costs one INQUIRY, so entry 0 of
// the device's log is taken before a test body starts. Tests queue an answer before the command it
// is for, send blocks through Initiator and read back the log; with nothing queued, the device
// answers good.
SCSIDeviceInfo Unit(UInt32 vendor) {
  SCSIDeviceInfo info;
  info.peripheralType = 6;
  info.transport = kSCSITransportSBP2;
  info.firewireVendor = vendor;
  return info;
}

class XFireWireCMTest : public LinkhubTest {
 protected:
  void SetUp() override {
    LinkhubTest::SetUp();
    dev_ = scsi_->Add(Unit(kFWIdVendor), fakescsi::Inquiry(6, "KORVESSA", "FW SCANNER", "1.00", 0x50));
    manager_.Init();
    std::uintptr_t ref = 0;
    ASSERT_EQ(manager_.PickNewDeviceInfo(&ref), 1);
    SInt16 status = 0;
    cm_ = std::make_unique<XFireWireCM>(ref, &status);
    ASSERT_EQ(status, 1);
  }
  // Image information reporting this line length.
  void LearnLineLength(UInt32 line) {
    // The line length is big-endian in bytes 4 to 7 of the reply, so 6000 arrives as 00 00 17 70.
    std::vector<UInt8> info(16, 0);
    be::Put32(info.data() + 4, line);
    dev_->Queue(fakescsi::Data(info));
    UInt8 cdb[10] = {0x28, 0, 0x80, 0, 0, 0, 0, 0, 16, 0};
    std::vector<UInt8> buf(16);
    CMDOUT cmd{60, 10, cdb};
    DATAPTR in{16, buf.data()}, out{0, nullptr};
    ASSERT_EQ(cm_->Initiator(&cmd, &in, &out), kTransportDone);
  }
  SInt16 ReadImage(UInt32 length, std::vector<UInt8>* buffer, DATAPTR* in) {
    buffer->assign(length, 0);
    // The length bytes stay zero here. What the device receives in bytes 6 to 8 is therefore the
    // command manager's work, which the chunk test checks.
    UInt8 cdb[10] = {0x28, 0, 0x00};
    CMDOUT cmd{60, 10, cdb};
    *in = {length, buffer->data()};
    DATAPTR out{0, nullptr};
    return cm_->Initiator(&cmd, in, &out);
  }

  std::shared_ptr<fakescsi::Device> dev_;
  XFireWireManager manager_;
  // Declared last, so it is destroyed before the manager whose list supplied its reference.
  std::unique_ptr<XFireWireCM> cm_;
};

TEST_F(XFireWireCMTest, ImageReadsGoInChunksOfWholeLines) {
  LearnLineLength(6000);
  EXPECT_EQ(cm_->LineLength(), 6000u);
  std::vector<UInt8> buffer;
  DATAPTR in;
  ASSERT_EQ(ReadImage(2000000, &buffer, &in), kTransportDone);
  const auto log = dev_->Log();
  ASSERT_EQ(log.size(), 4u);  // INQUIRY, image information, two chunks
  // The first chunk is 174 lines of 6000 bytes, 0x0FEE20. The second carries the remaining 956000
  // bytes, 0x0E9660, which need not be whole lines.
  EXPECT_EQ(log[2].length, 1044000u);
  EXPECT_EQ(std::vector<UInt8>(log[2].cdb.begin() + 6, log[2].cdb.begin() + 9), (std::vector<UInt8>{0x0F, 0xEE, 0x20}));
  EXPECT_EQ(log[3].length, 956000u);
  EXPECT_EQ(std::vector<UInt8>(log[3].cdb.begin() + 6, log[3].cdb.begin() + 9), (std::vector<UInt8>{0x0E, 0x96, 0x60}));
  // The caller's record must come back with its full length and first address, although the read
  // was split.
  EXPECT_EQ(in.length, 2000000u);
  EXPECT_EQ(in.buffer, buffer.data());
}

TEST_F(XFireWireCMTest, OneChunkIsSentOnce) {
  LearnLineLength(6000);
  std::vector<UInt8> buffer;
  DATAPTR in;
  ASSERT_EQ(ReadImage(1044000, &buffer, &in), kTransportDone);
  EXPECT_EQ(dev_->Log().size(), 3u);
}

TEST_F(XFireWireCMTest, FailedChunkEndsTheRead) {
  LearnLineLength(6000);
  // Sense 3A/00 is -122 in the table of RetErrCode. The log then holds INQUIRY, image information
  // and one chunk: the second chunk is not sent.
  dev_->Queue(fakescsi::Status(2, 0x3A, 0x00));
  std::vector<UInt8> buffer;
  DATAPTR in;
  EXPECT_EQ(ReadImage(2000000, &buffer, &in), -122);
  EXPECT_EQ(dev_->Log().size(), 3u);
  EXPECT_EQ(in.length, 2000000u);
}

TEST_F(XFireWireCMTest, WithoutALineLengthTheReadGoesWhole) {
  std::vector<UInt8> buffer;
  DATAPTR in;
  ASSERT_EQ(ReadImage(2000000, &buffer, &in), kTransportDone);
  EXPECT_EQ(dev_->Log().size(), 2u);
  // A failing image-information read keeps the line length.
  dev_->Queue(fakescsi::Status(2, 0x00, 0x00));
  UInt8 cdb[10] = {0x28, 0, 0x80, 0, 0, 0, 0, 0, 16, 0};
  // The buffer already holds 4096 where the line length belongs, so a failed read that still
  // looked at it would show up below.
  UInt8 info[16] = {0, 0, 0, 0, 0, 0, 0x10, 0};
  CMDOUT cmd{60, 10, cdb};
  DATAPTR i{16, info}, out{0, nullptr};
  EXPECT_NE(cm_->Initiator(&cmd, &i, &out), kTransportDone);
  EXPECT_EQ(cm_->LineLength(), 0u);
}

TEST_F(XFireWireCMTest, BusyRetriesWait) {
  dev_->Queue(fakescsi::Status(kSCSIStatusBusy));
  dev_->Queue(fakescsi::Status(kSCSIStatusBusy));
  // Two busy answers cost 60 ticks each; the third try finds the queue empty and succeeds.
  const UInt32 start = TickCount();
  EXPECT_EQ(cm_->AccessSystemStatus(kDirectionOut, nullptr, 0), 1);
  EXPECT_EQ(TickCount() - start, 120u);  // the 10-byte record's delay, twice
}

TEST_F(XFireWireCMTest, ManagerListsTheMakersUnitsOnce) {
  // Neither a FireWire unit of another vendor nor a scanner without FireWire transport may be
  // listed, which leaves the fixture's unit.
  scsi_->Add(Unit(0x123456));
  SCSIDeviceInfo parallel;
  parallel.peripheralType = 6;
  scsi_->Add(parallel);
  XFireWireManager m;
  m.Init();
  m.Init();
  std::uintptr_t ref = 0;
  EXPECT_EQ(m.PickNewDeviceInfo(&ref), 1);
  EXPECT_EQ(m.PickNewDeviceInfo(&ref), 0);
  EXPECT_EQ(m.BusCount(), 1);
}

}  // namespace
