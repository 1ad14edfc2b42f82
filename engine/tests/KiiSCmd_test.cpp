// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows/KiiSCmd.h"

#include "SimulatedDevice.h"

#include <deque>
#include <functional>

namespace enginetest {
namespace {

// A transport that records command blocks and answers scripted statuses.
class ScriptedTransport : public CInterface {
 public:
  // Handed out from the front. The last one stays and is repeated, so {3} means busy forever, and
  // an empty queue answers 0.
  std::deque<SInt16> answers;
  std::vector<std::vector<UInt8>> blocks;
  std::vector<UInt16> delays;
  std::vector<std::pair<UInt32, UInt32>> phases;  // in, out lengths
  UInt8 senseCode = 0, senseQualifier = 0;

  SInt16 IssueKiiCommand(CMDOUT* command, DATAPTR* in, DATAPTR* out) override {
    // The bytes are copied, since the pointer leads into a command block that the sender may fill
    // again for its next command.
    blocks.emplace_back(command->cdb, command->cdb + command->length);
    delays.push_back(command->delay);
    phases.emplace_back(in->length, out->length);
    // Request sense is answered from the two fields and takes nothing from the queue, so a script
    // lists only the answers to the commands under test. Bytes 12 and 13 are the additional sense
    // code and its qualifier in SCSI sense data, so the buffer must hold at least 14 bytes.
    if (command->cdb[0] == 0x03) {
      in->buffer[12] = senseCode;
      in->buffer[13] = senseQualifier;
      return 0;
    }
    if (answers.empty()) return 0;
    SInt16 a = answers.front();
    // Keeping the last answer lets a retry loop run as long as it likes without an end to the
    // script.
    if (answers.size() > 1) answers.pop_front();
    return a;
  }
};

class CommandSetTest : public ::testing::Test {
 protected:
  void SetUp() override { TBClockSetManual(true); }
  void TearDown() override { TBClockSetManual(false); }
  // Declared before cmd_, which keeps its address: members are built in this order and destroyed
  // in reverse.
  ScriptedTransport transport_;
  CSCSICmd cmd_{&transport_};
};

using Hex = std::vector<UInt8>;

// Checks the exact bytes and the data direction of each command. Lengths are sent high byte first:
// 0x012345 gives 01 23 45 in bytes 6 to 8. Some arguments are changed on the way: the inquiry
// length has one byte, so 256 becomes 255; a halftone read asks for 257 bytes whatever length is
// passed; shading qualifier 0x21 is sent as 0xA1, with bit 7 added.
TEST_F(CommandSetTest, CommandBlocks) {
  // Much smaller than the 0x012345 bytes one case asks for. That works because ScriptedTransport
  // only records the length and fills no buffer except for request sense.
  UInt8 b[300];
  struct Case {
    const char* name;
    std::function<SInt16(CSCSICmd&)> run;
    Hex cdb;
    UInt32 in, out;
  } cases[] = {
      {"ReadImage", [&](CSCSICmd& c) { return c.ReadImage(b, 0x012345); },
       {0x28, 0, 0, 0, 0x80, 0, 0x01, 0x23, 0x45, 0}, 0x012345, 0},
      {"ReadImage 0", [&](CSCSICmd& c) { return c.ReadImage(nullptr, 0); }, {0x28, 0, 0, 0, 0x80, 0, 0, 0, 0, 0}, 0, 0},
      {"ReadImageInfo", [&](CSCSICmd& c) { return c.ReadImageInfo(b, 26); }, {0x28, 0, 0x80, 0, 0, 0, 0, 0, 26, 0}, 26, 0},
      {"status read", [&](CSCSICmd& c) { return c.AccessSystemStatus(1, b, 9, 1); },
       {0x28, 0, 0x81, 0, 0, 0, 0, 0, 9, 0}, 9, 0},
      {"status write", [&](CSCSICmd& c) { return c.AccessSystemStatus(2, b, 9, 0); },
       {0x2A, 0, 0x81, 0, 0, 0, 0, 0, 9, 0}, 0, 9},
      {"attributes", [&](CSCSICmd& c) { return c.ReadScannerAttr(2, b, 1, 50); },
       {0x28, 0, 0x82, 0, 1, 2, 0, 0, 50, 0}, 50, 0},
      {"image status", [&](CSCSICmd& c) { return c.ReadImageStatus(); }, {0x28, 0, 0x83, 0, 0x80, 0, 0, 0, 0, 0}, 0, 0},
      {"control bits", [&](CSCSICmd& c) { return c.AccessImageControlBits(2, b, 4); },
       {0x2A, 0, 0x90, 0, 0, 0, 0, 0, 4, 0}, 0, 4},
      {"shading", [&](CSCSICmd& c) { return c.AccessShading(1, 0x21, b, 0x1000); },
       {0x28, 0, 0x01, 0, 0, 0xA1, 0, 0x10, 0, 0}, 0x1000, 0},
      {"halftone read", [&](CSCSICmd& c) { return c.AccessHalftone(1, 7, b, 5); },
       {0x28, 0, 0x02, 0, 0, 7, 0, 1, 1, 0}, 257, 0},
      {"halftone write", [&](CSCSICmd& c) { return c.AccessHalftone(2, 7, b, 17); },
       {0x2A, 0, 0x02, 0, 0, 0x80, 0, 0, 17, 0}, 0, 17},
      {"gamma", [&](CSCSICmd& c) { return c.AccessGamma(2, 0x40, 1, b, 8192); },
       {0x2A, 0, 0x03, 0, 0, 0xC1, 0, 0x20, 0, 0}, 0, 8192},
      {"window", [&](CSCSICmd& c) { return c.SetWindow(b, 69); }, {0x24, 0, 0, 0, 0, 0, 0, 0, 69, 0}, 0, 69},
      {"write buffer", [&](CSCSICmd& c) { return c.WriteBuffer(3, b, 10); }, {0x3B, 4, 3, 0, 0, 0, 0, 0, 10, 0}, 0, 10},
      {"inquiry", [&](CSCSICmd& c) { return c.Inquiry(b, 37); }, {0x12, 0, 0, 0, 37, 0}, 37, 0},
      {"inquiry 256", [&](CSCSICmd& c) { return c.Inquiry(b, 256); }, {0x12, 0, 0, 0, 255, 0}, 255, 0},
      {"reserve", [&](CSCSICmd& c) { return c.ReserveUnit(); }, {0x16, 0, 0, 0, 0, 0}, 0, 0},
      {"release", [&](CSCSICmd& c) { return c.ReleaseUnit(); }, {0x17, 0, 0, 0, 0, 0}, 0, 0},
      {"diagnostics", [&](CSCSICmd& c) { return c.DoDiagnosstics(); }, {0x1D, 0, 0, 0, 0, 0}, 0, 0},
      {"test unit ready", [&](CSCSICmd& c) { return c.TestUnitReady(1); }, {0, 0, 0, 0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, as the checks below expect exactly one command and look at the first
    // entry.
    transport_.blocks.clear();
    transport_.phases.clear();
    EXPECT_EQ(c.run(cmd_), 1);
    ASSERT_EQ(transport_.blocks.size(), 1u);
    EXPECT_EQ(transport_.blocks[0], c.cdb);
    // A command moves data one way at most, so at least one of the two lengths is 0. This catches
    // a read sent as a write.
    EXPECT_EQ(transport_.phases[0], std::make_pair(c.in, c.out));
  }
}

// The command blocks are kept between calls, so a delay left behind would carry over to the next
// six-byte command. The call must go out with 30 and the block must then be back at 1, with the
// ten-byte block still at 60.
TEST_F(CommandSetTest, TestUnitReadyLendsItsDelay) {
  cmd_.TestUnitReady(30);
  EXPECT_EQ(transport_.delays.back(), 30);
  EXPECT_EQ(cmd_.Command6().delay, 1);
  EXPECT_EQ(cmd_.Command10().delay, 60);
}

// 0 becomes 1, 2 becomes -1004 and 24 becomes -501, while 7 and -180 pass through unchanged.
// Status 3 means busy and is sent again: {3, 3, 0} takes three calls and ends with 1.
TEST_F(CommandSetTest, TransportStatusesTranslate) {
  struct Case {
    std::deque<SInt16> answers;
    SInt16 result;
    size_t calls;
  } cases[] = {
      {{0}, 1, 1}, {{2}, -1004, 1}, {{24}, -501, 1}, {{7}, 7, 1}, {{-180}, -180, 1}, {{3, 3, 0}, 1, 3},
  };
  UInt8 b[9];
  for (const Case& c : cases) {
    transport_.answers = c.answers;
    transport_.blocks.clear();
    EXPECT_EQ(cmd_.AccessSystemStatus(1, b, 9, 1), c.result);
    EXPECT_EQ(transport_.blocks.size(), c.calls);
  }
  // With 0 as the last argument a busy answer isn't retried: 3 comes back as it is after one call,
  // though the script would go on answering busy.
  transport_.answers = {3};
  transport_.blocks.clear();
  EXPECT_EQ(cmd_.AccessSystemStatus(1, b, 9, 0), 3);
  EXPECT_EQ(transport_.blocks.size(), 1u);
}

// The script never stops answering 3, so only the time limit can end the retries, with -100.
TEST_F(CommandSetTest, BusyForeverEndsAtTheTimeOut) {
  transport_.answers = {3};
  UInt32 start = TickCount();
  EXPECT_EQ(cmd_.Inquiry(nullptr, 0), -100);
  // The unsigned difference stays right even if the tick counter wraps. One tick more than the
  // limit is allowed.
  EXPECT_LE(TickCount() - start, UInt32(gETimeOutInfo.busyTimeOut) + 1);
}

TEST_F(CommandSetTest, CheckConditionReadsSense) {
  // The 1 makes the command read the sense data by itself. The sense request doesn't use the
  // queue, and code 0x40 with qualifier 0x30 turns into -208.
  transport_.answers = {1, 0};
  transport_.senseCode = 0x40;
  transport_.senseQualifier = 0x30;
  UInt8 b[26];
  EXPECT_EQ(cmd_.ReadImageInfo(b, 26), -208);
  // The last block sent is the request sense for 14 bytes, just enough to include the qualifier in
  // byte 13.
  EXPECT_EQ(transport_.blocks.back(), (Hex{0x03, 0, 0, 0, 14, 0}));
  UInt8 sense[16];
  // Gives out the sense data kept from the failed command. A length of 0 or 17 is refused with -1.
  EXPECT_EQ(cmd_.GetSenseData(sense, 14), 1);
  EXPECT_EQ(sense[13], 0x30);
  EXPECT_EQ(cmd_.GetSenseData(sense, 17), -1);
  EXPECT_EQ(cmd_.GetSenseData(sense, 0), -1);
}

// Against the simulated scanner, through the real transport: the USB
// requests each command produces.
class CommandSetOnDeviceTest : public SimulatedDeviceTest {};

// Each command has to turn into exactly the listed USB requests. Image, shading and gamma data go
// as a control request carrying the length, followed by a bulk transfer; the shorter blocks travel
// in the control request itself. Commands with no USB form answer with an error and send nothing,
// and test unit ready answers 1 without a request.
TEST_F(CommandSetOnDeviceTest, RequestSequences) {
  simscanner::Config config;
  config.warmUpPolls = 0;
  Attach(config);
  Open();
  CSCSICmd cmd(transport_.get());
  std::vector<UInt8> window = GreyWindow(100, 10);
  // Asserted, so that the table doesn't run on a device that refused its window.
  ASSERT_EQ(cmd.SetWindow(window.data(), 69), 1);
  EXPECT_EQ(Asked(), (std::vector<Transfer>{Control(0x40, 0x24, 0, 0, 69, window), Status()}));
  UInt8 b[8192] = {};
  UInt8 st[9] = {1, 0x10, 0, 0, 15, 4, 1, 0, 0};
  UInt8 out[256];
  // A rising pattern, so that the bytes written can be compared in place: a shifted or reordered
  // transfer would differ.
  for (int i = 0; i < 256; ++i) out[i] = UInt8(i);
  // The shading qualifier depends on this global: above revision 1.40 it keeps bit 7, so 0x21
  // appears as 0xA1 in the high byte of 0xA101.
  gCurrentFirmwareRevision = 0x141;
  struct Case {
    const char* name;
    std::function<SInt16()> run;
    SInt16 result;
    std::vector<Transfer> asked;
  } cases[] = {
      {"image information", [&] { return cmd.ReadImageInfo(b, 26); }, 1, {Control(0xC0, 0x28, 0x80, 0, 26), Status()}},
      {"status read", [&] { return cmd.AccessSystemStatus(1, b, 9, 1); }, 1, {Control(0xC0, 0x28, 0x81, 0, 9), Status()}},
      {"status write", [&] { return cmd.AccessSystemStatus(2, st, 9, 0); }, 1,
       {Control(0x40, 0x2A, 0x81, 0, 9, Hex(st, st + 9)), Status()}},
      {"attributes", [&] { return cmd.ReadScannerAttr(2, b, 0, 50); }, 1, {Control(0xC0, 0x28, 0x0282, 0, 50), Status()}},
      {"image status", [&] { return cmd.ReadImageStatus(); }, 1, {Control(0xC0, 0x28, 0x8083, 0, 1)}},
      {"shading read", [&] { return cmd.AccessShading(1, 0x21, b, 100); }, 1,
       {Control(0xC0, 0x2B, 0xA101, 100, 1), Bulk(Transfer::BulkIn, 100)}},
      {"shading write", [&] { return cmd.AccessShading(2, 0x01, out, 100); }, 1,
       {Control(0xC0, 0x29, 0x8101, 100, 1), Bulk(Transfer::BulkOut, 100, Hex(out, out + 100))}},
      {"gamma read", [&] { return cmd.AccessGamma(1, 0x20, 1, b, 8192); }, 1,
       {Control(0xC0, 0x25, 0xA100, 8192, 1), Bulk(Transfer::BulkIn, 8192)}},
      {"gamma write", [&] { return cmd.AccessGamma(2, 0x40, 0, out, 256); }, 1,
       {Control(0xC0, 0x27, 0x4000, 256, 1), Bulk(Transfer::BulkOut, 256, Hex(out, out + 256))}},
      {"inquiry", [&] { return cmd.Inquiry(b, 300); }, 1, {Control(0xC0, 0x12, 0, 0, 255), Status()}},
      {"end of image", [&] { return cmd.ReadImage(nullptr, 0); }, 1, {Control(0xC0, 0x26, 0x8000, 0, 1), Status()}},
      {"image", [&] { return cmd.ReadImage(b, 200); }, 1,
       {Control(0xC0, 0x26, 0x8000, 200, 1), Bulk(Transfer::BulkIn, 200)}},
      {"test unit ready", [&] { return cmd.TestUnitReady(30); }, 1, {}},
      {"control bits", [&] { return cmd.AccessImageControlBits(1, b, 4); }, -1, {}},
      {"halftone", [&] { return cmd.AccessHalftone(2, 0, b, 17); }, -1, {}},
      {"write buffer", [&] { return cmd.WriteBuffer(0, b, 4); }, -1, {}},
      {"reserve", [&] { return cmd.ReserveUnit(); }, -1, {}},
      {"request sense", [&] { return cmd.RequestSense(); }, kCommandSenseFailed, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the requests of the case before, so that the comparison sees this command's alone.
    scanner_->ClearRecording();
    EXPECT_EQ(c.run(), c.result);
    EXPECT_EQ(Asked(), c.asked);
  }
}

}  // namespace
}  // namespace enginetest
