// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedDevice.h"

#include <toolbox/Endian.h>

namespace enginetest {
namespace {

// Checks the USB transport against a simulated scanner, both by the result each command returns
// and by the transfers the scanner recorded. A test attaches a device, opens the transport on it
// and sends command blocks through Issue; Asked then gives the recorded transfers, to be compared
// with a list of expected ones. Tests that read image data call Prepare first, because the read is
// cut up by the transfer unit. Waits are measured on the tick clock, 60 ticks to the second.
class TransportTest : public SimulatedDeviceTest {
 protected:
  SInt16 Issue(std::vector<UInt8> cdb, UInt8* in = nullptr, UInt32 inLength = 0, UInt8* out = nullptr,
               UInt32 outLength = 0) {
    // Callers write just the leading bytes and the rest must be zero, since the block is passed on
    // as 10 bytes even for a command written with six.
    cdb.resize(10, 0);
    CMDOUT command{60, 10, cdb.data()};
    DATAPTR dataIn{inLength, in}, dataOut{outLength, out};
    return transport_->IssueKiiCommand(&command, &dataIn, &dataOut);
  }
  SInt16 Inquiry() {
    UInt8 buffer[37];
    return Issue({0x12, 0, 0, 0, 37, 0}, buffer, 37);
  }
  // Sends a window and reads the image information, which sets the transfer
  // unit to the raw line's length.
  void Prepare(const std::vector<UInt8>& window) {
    std::vector<UInt8> w = window;
    // A failed assertion here leaves Prepare but not the calling test, which runs on with the
    // transfer unit not set up.
    ASSERT_EQ(Issue({0x24}, nullptr, 0, w.data(), UInt32(w.size())), 0);
    UInt8 info[26];
    ASSERT_EQ(Issue({0x28, 0, 0x80}, info, 26), 0);
    scanner_->ClearRecording();
  }
};

TEST_F(TransportTest, ChoosesTheLargestBulkPipes) {
  simscanner::Config config;
  config.endpoints = {{0x83, kUSBInterrupt, 8}, {0x81, kUSBBulk, 64}, {0x82, kUSBBulk, 512},
                      {0x03, kUSBBulk, 64},     {0x04, kUSBBulk, 64}};
  Attach(config);
  Open();
  // Pipes are numbered from 1 in the order of the endpoint list: the interrupt endpoint takes pipe
  // 1, so the 512-byte endpoint 0x82 is pipe 3 and the two bulk-out endpoints are pipes 4 and 5.
  EXPECT_EQ(transport_->BulkInPipe(), 3);
  EXPECT_EQ(transport_->BulkOutPipe(), 4);  // equal sizes: the lower pipe
}

TEST_F(TransportTest, DeviceWithoutBulkOutIsRefused) {
  simscanner::Config config;
  config.endpoints = {{0x81, kUSBBulk, 512}};
  Attach(config);
  USBDeviceRef d = FirstDevice();
  SInt16 ok = 1;
  CInterface transport(reinterpret_cast<std::uintptr_t>(d), &ok);
  USBDeviceRelease(d);
  EXPECT_EQ(ok, 0);
  EXPECT_FALSE(scanner_->IsOpen());  // closed again
}

// A device someone else holds open is tried ten times, a second apart on the
// tick clock, and then given up; each refusal is said on standard error,
// none on standard output (a program's result may be read there).
TEST_F(TransportTest, OpenRetriesTenTimes) {
  Attach();
  USBDeviceRef d = FirstDevice();
  ASSERT_EQ(USBDeviceOpen(d), noErr);
  UInt32 start = TickCount();
  SInt16 ok = 1;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  {
    CInterface transport(reinterpret_cast<std::uintptr_t>(d), &ok);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(ok, 0);
  // Ten tries have nine waits between them, 540 ticks; there is no wait after the last refusal.
  EXPECT_EQ(TickCount() - start, 9u * 60);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 10);
  EXPECT_NE(said.find("Scanner engine: the scanner's USB device could not be opened (error 0xe00002c5)\n"),
            std::string::npos);
  USBDeviceClose(d);
  USBDeviceRelease(d);
}

TEST_F(TransportTest, CommandBlocksBecomeVendorRequests) {
  Attach();
  Open();
  EXPECT_EQ(Issue({0x00}), 0);
  EXPECT_TRUE(Asked().empty());
  EXPECT_EQ(Inquiry(), 0);
  EXPECT_EQ(Asked(), (std::vector<Transfer>{Control(0xC0, 0x12, 0, 0, 37), Status()}));
  scanner_->ClearRecording();
  EXPECT_EQ(Issue({0x28, 0, 0x00, 0, 0x80}), 0);  // READ of no image data ends a transfer
  // The 0x80 in byte 4 of the block becomes the high byte of wValue; the zero length leaves its
  // low byte and the index at 0.
  EXPECT_EQ(Asked(), (std::vector<Transfer>{Control(0xC0, 0x26, 0x8000, 0, 1), Status()}));
}

TEST_F(TransportTest, ImageReadsGoInPiecesOfWholeUnits) {
  Attach();
  Open();
  Prepare(GreyWindow(1000, 250));  // 1000-byte lines: transfer unit 1000
  ASSERT_EQ(transport_->TransferUnit(), 1000u);
  std::vector<UInt8> buffer(200000);
  // The length bytes 0x030D40 are 200000. The largest multiple of the 1000-byte unit that fits in
  // 16 bits is 65000, so the read becomes 3 × 65000 + 5000.
  ASSERT_EQ(Issue({0x28, 0, 0x00, 0, 0x80, 0, 0x03, 0x0D, 0x40}, buffer.data(), 200000), 0);
  std::vector<Transfer> expected;
  for (UInt32 piece : {65000u, 65000u, 65000u, 5000u}) {
    expected.push_back(Control(0xC0, 0x26, UInt16(0x8000 | (piece >> 16)), UInt16(piece), 1));
    expected.push_back(Bulk(Transfer::BulkIn, piece));
  }
  EXPECT_EQ(Asked(), expected);
  // Line 199 of the test page, pixel 7.
  EXPECT_EQ(buffer[199 * 1000 + 7], simscanner::PatternSample(7, 199, 0));
}

// A transfer unit too large for one piece reads the whole length at once.
TEST_F(TransportTest, UnitAbove65535ReadsInOneRequest) {
  Attach();
  Open();
  Prepare(GreyWindow(13600, 4, 3200, 5, 16));  // 27200 pixels × 6 bytes
  ASSERT_EQ(transport_->TransferUnit(), 163200u);
  std::vector<UInt8> buffer(326400);
  // 0x04FB00 is 326400, two units of 163200. The top byte of the length goes into the low byte of
  // wValue (0x8004), the other two into the index (0xFB00).
  ASSERT_EQ(Issue({0x28, 0, 0x00, 0, 0x80, 0, 0x04, 0xFB, 0x00}, buffer.data(), 326400), 0);
  EXPECT_EQ(Asked(), (std::vector<Transfer>{Control(0xC0, 0x26, 0x8004, 0xFB00, 1), Bulk(Transfer::BulkIn, 326400)}));
}

TEST_F(TransportTest, ShadingSendFollowsTheFirmwareRevision) {
  // At revision 0x140 the bytes of each pair go out swapped and bit 0x8000 of wValue is clear. At
  // 0x141 the order is kept and the high byte is 0x81, as in byte 5 of the block.
  struct Case {
    UInt16 revision, wValue;
    std::vector<UInt8> sent;
  } cases[] = {{0x140, 0x0101, {2, 1, 4, 3}}, {0x141, 0x8101, {1, 2, 3, 4}}};
  Attach();
  Open();
  for (const Case& c : cases) {
    gCurrentFirmwareRevision = c.revision;
    scanner_->ClearRecording();
    std::vector<UInt8> data{1, 2, 3, 4};
    ASSERT_EQ(Issue({0x2A, 0, 0x01, 0, 0, 0x81, 0, 0, 4}, nullptr, 0, data.data(), 4), 0);
    EXPECT_EQ(Asked(), (std::vector<Transfer>{Control(0xC0, 0x29, c.wValue, 4, 1), Bulk(Transfer::BulkOut, 4, c.sent)}));
  }
}

TEST_F(TransportTest, BlocksNotCarriedSendNothing) {
  Attach();
  Open();
  UInt8 buffer[257];
  for (std::vector<UInt8> cdb : std::vector<std::vector<UInt8>>{
           {0x28, 0, 0x02}, {0x16}, {0x17}, {0x1D}, {0x3B, 4}, {0x2A, 0, 0x82}, {0x28, 0, 0x90}, {0x03}}) {
    EXPECT_EQ(Issue(cdb, buffer, 9, buffer, 9), -1) << int(cdb[0]);
  }
  EXPECT_TRUE(Asked().empty());
}

// Each injected fault ends the command with its result, within the busy
// time-out on the tick clock.
TEST_F(TransportTest, FaultsEndInTheirResults) {
  using simscanner::Fault;
  using simscanner::FaultKind;
  struct Case {
    const char* name;
    Fault fault;
    SInt16 result;
  } cases[] = {
      {"busy for a while", {FaultKind::Busy, 1, 600}, 0},
      {"busy past the time-out", {FaultKind::Busy, 1, 20000}, -100},
      {"busy three times", {FaultKind::Busy, 3}, 0},
      {"check condition", {FaultKind::CheckCondition, 1, 0, 0, 0x3A, 0x00}, -122},
      {"reservation conflict", {FaultKind::BadStatus, 1, 0, 24}, 24},
      {"undefined status", {FaultKind::BadStatus, 1, 0, 0x55}, 0x55},
      {"another undefined status", {FaultKind::BadStatus, 1, 0, 0x28}, 0x28},
      {"status that reads as busy to the command set", {FaultKind::BadStatus, 1, 0, 3}, -181},
      {"status that would read as success", {FaultKind::BadStatus, 1, 0, 1}, -181},
      {"stalled request", {FaultKind::Stall}, -180},
      {"stalled status request", {FaultKind::Stall, 1, 0, 0, 0, 0, 1}, -180},
      {"disconnect", {FaultKind::Disconnect}, -180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim_ = simscanner::Install();
    Attach();
    Open();
    // Injected after Open, so that the fault meets the INQUIRY and not the transfers of opening.
    scanner_->InjectFault(c.fault);
    UInt32 start = TickCount();
    EXPECT_EQ(Inquiry(), c.result);
    EXPECT_LE(TickCount() - start, 7200u + 60);
    transport_.reset();
  }
}

TEST_F(TransportTest, ShortBulkReadIsAnError) {
  Attach();
  Open();
  Prepare(GreyWindow(1000, 10));
  scanner_->InjectFault({simscanner::FaultKind::ShortRead});
  std::vector<UInt8> buffer(2000);
  EXPECT_EQ(Issue({0x28, 0, 0x00, 0, 0x80, 0, 0, 0x07, 0xD0}, buffer.data(), 2000), -180);
}

// The image-status poll waits while the lamp warms up, and gives up at the
// busy time-out.
TEST_F(TransportTest, ImageStatusPoll) {
  // Three polls find the lamp still warming, each costing a 60-tick wait, and the fourth succeeds:
  // 180 ticks and four equal requests. The other case ends one wait beyond the 7200-tick limit, at
  // 7260.
  struct Case {
    int warmUpPolls;
    SInt16 result;
    UInt32 ticks;
  } cases[] = {{3, 0, 3 * 60}, {1000000, -100, 7200 + 60}};
  for (const Case& c : cases) {
    sim_ = simscanner::Install();
    simscanner::Config config;
    config.warmUpPolls = c.warmUpPolls;
    Attach(config);
    Open();
    Prepare(GreyWindow(100, 10));
    UInt32 start = TickCount();
    EXPECT_EQ(Issue({0x28, 0, 0x83, 0, 0x80}), c.result);
    EXPECT_EQ(TickCount() - start, c.ticks);
    if (c.result == 0) {
      EXPECT_EQ(Asked(), std::vector<Transfer>(4, Control(0xC0, 0x28, 0x8083, 0, 1)));
    }
  }
}

TEST_F(TransportTest, CheckConditionReadsTheSense) {
  Attach();
  Open();
  UInt8 info[26];
  // No window yet: the device refuses the image information.
  EXPECT_EQ(Issue({0x28, 0, 0x80}, info, 26), -131);
  // The transport fetches the sense itself, 118 bytes by request 0x03, after the status request;
  // the caller gets a negative result and need not ask for the sense.
  EXPECT_EQ(Asked(), (std::vector<Transfer>{Control(0xC0, 0x28, 0x80, 0, 26), Status(),
                                            Control(0xC0, 0x03, 0, 0, 118)}));
}

}  // namespace
}  // namespace enginetest
