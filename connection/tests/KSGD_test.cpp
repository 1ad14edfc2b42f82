// SPDX-License-Identifier: GPL-3.0-or-later
#include "KSGD.h"
#include "LinkhubTest.h"

#include <devicecodes/SenseTables.h>

#include <cstring>
#include <deque>
#include <vector>

namespace {

// A device whose transport answers from a script and records each block.
class ScriptedDevice : public KSGD {
 public:
  // Used up from the front, one per command; once empty, every further command answers
  // kTransportDone.
  std::deque<SInt16> answers;
  std::vector<std::vector<UInt8>> sent;
  std::vector<UInt16> delays;
  UInt8 senseCode = 0, senseQualifier = 0;
  std::vector<UInt8> inquiry = std::vector<UInt8>(96, 'x');

  // Records the block and its delay before anything else, so commands scripted to fail are
  // recorded too. Only REQUEST SENSE (0x03) and INQUIRY (0x12) get data; the returned code comes
  // from the script.
  SInt16 Initiator(CMDOUT* c, DATAPTR* in, DATAPTR*) override {
    sent.emplace_back(c->cdb, c->cdb + c->length);
    delays.push_back(c->delay);
    if (c->cdb[0] == 0x03 && in->length >= 14) {
      std::memset(in->buffer, 0, in->length);
      // Bytes 12 and 13 of fixed-format sense data hold the sense code and its qualifier, hence
      // the check for at least 14 bytes.
      in->buffer[12] = senseCode;
      in->buffer[13] = senseQualifier;
    }
    // Copies as much as the caller asks for, so a request must not exceed the 96 bytes of inquiry.
    if (c->cdb[0] == 0x12) std::memcpy(in->buffer, inquiry.data(), in->length);
    if (answers.empty()) return kTransportDone;
    const SInt16 r = answers.front();
    answers.pop_front();
    return r;
  }
  void SetModel(UInt16 code) { modelCode_ = code; }
  void SetActive(SInt16 a) { active_ = a; }
};

class KSGDTest : public LinkhubTest {
 protected:
  ScriptedDevice dev_;
};

struct Mapping {
  const char* name;
  std::vector<SInt16> answers;  // of the command, then of REQUEST SENSE
  UInt8 asc, ascq;
  SInt16 result;
};

TEST_F(KSGDTest, TransportCodesBecomeResults) {
  const Mapping cases[] = {
      {"completed", {0}, 0, 0, 1},
      {"failed", {2}, 0, 0, -1004},
      {"reserved", {24}, 0, 0, -501},
      {"final code passes", {-188}, 0, 0, -188},
      {"check condition, medium sense", {1, 0}, 0x3A, 0x00, -704},
      {"check condition, no sense", {1, 0}, 0x00, 0x00, 1},
      {"check condition, unknown pair is an error", {1, 0}, 0x11, 0x00, kUnknownSense},
      {"sense request fails", {1, 2}, 0, 0, kCommandSenseFailed},
      {"sense request itself checks", {1, 1}, 0, 0, kCommandSenseFailed},
  };
  // Each row gets a device of its own, so answers left unused by one row cannot reach the next.
  // For {1, 0} with 0x3A/0x00, the command takes the 1, the sense request takes the 0, and the
  // result is -704.
  for (const Mapping& m : cases) {
    SCOPED_TRACE(m.name);
    ScriptedDevice d;
    d.answers.assign(m.answers.begin(), m.answers.end());
    d.senseCode = m.asc;
    d.senseQualifier = m.ascq;
    EXPECT_EQ(d.TestUnitReady(1), m.result);
  }
}

TEST_F(KSGDTest, BusyIsRetriedEvery2000Ticks) {
  dev_.answers = {3, 3, 0};
  const UInt32 start = TickCount();
  EXPECT_EQ(dev_.ReserveUnit(), 1);
  // Each of the two busy answers costs one wait of 2000 ticks, and the third try succeeds.
  EXPECT_EQ(TickCount() - start, 4000u);
  EXPECT_EQ(dev_.sent.size(), 3u);
}

// A device that stays busy is tried every 2000 ticks for two minutes,
// then the command answers busy: the thread that issued it is not held
// for as long as the device stays busy.
TEST_F(KSGDTest, ADeviceStillBusyAfterTwoMinutesIsAnsweredBusy) {
  // The script must outlast the retries, because an empty one would answer kTransportDone and end
  // the busy state.
  dev_.answers = std::deque<SInt16>(100, kTransportBusy);
  const UInt32 start = TickCount();
  EXPECT_EQ(dev_.ReserveUnit(), kTransportBusy);
  EXPECT_EQ(dev_.sent.size(), 4u) << "tried at 0, 2000, 4000 and 6000 ticks";
  // The wait after the fourth try is counted too: 4 x 2000 = 8000 ticks, the first total past the
  // 7200 ticks of two minutes.
  EXPECT_EQ(TickCount() - start, 8000u);
}

TEST_F(KSGDTest, InactiveDeviceIssuesNothing) {
  dev_.SetActive(0);
  EXPECT_EQ(dev_.ReleaseUnit(), kTransportBusy);
  // The sense request has its own failure code, so a caller can tell it from the busy answer of an
  // ordinary command.
  EXPECT_EQ(dev_.RequestSense(), kCommandSenseFailed);
  EXPECT_TRUE(dev_.sent.empty());
}

TEST_F(KSGDTest, TestUnitReadyUsesTheCallersDelayOnce) {
  EXPECT_EQ(dev_.TestUnitReady(0), 1);
  EXPECT_EQ(dev_.delays.back(), 0);
  EXPECT_EQ(dev_.ReserveUnit(), 1);
  // The 0 given to TestUnitReady must not stick: the next command goes out with a delay of 1
  // again.
  EXPECT_EQ(dev_.delays.back(), 1);
}

TEST_F(KSGDTest, CommandBlocks) {
  UInt8 buffer[64] = {};
  dev_.AccessSystemStatus(kDirectionIn, buffer, 9);
  dev_.AccessSystemStatus(kDirectionOut, buffer, 9);
  dev_.ReadScannerAttr(0x1234, buffer, 7, 50);
  dev_.Inquiry(buffer);
  ASSERT_EQ(dev_.sent.size(), 4u);
  EXPECT_EQ(dev_.sent[0], (std::vector<UInt8>{0x28, 0, 0x81, 0, 0, 0, 0, 0, 9, 0}));
  EXPECT_EQ(dev_.sent[1], (std::vector<UInt8>{0x2A, 0, 0x81, 0, 0, 0, 0, 0, 9, 0}));
  // Only the low byte of 0x1234 is sent, in byte 5; the 7 goes to byte 4 and the length 50 to byte
  // 8.
  EXPECT_EQ(dev_.sent[2], (std::vector<UInt8>{0x28, 0, 0x82, 0, 7, 0x34, 0, 0, 50, 0}));
  EXPECT_EQ(dev_.sent[3], (std::vector<UInt8>{0x12, 0, 0, 0, 37, 0}));
  EXPECT_EQ(dev_.delays[0], 60);
}

TEST_F(KSGDTest, StatusTopBitClearedForModels163And182) {
  // Model 181 lies between the two affected models, so a test for a range instead of the two exact
  // codes would fail here.
  for (UInt16 model : {163, 181, 182}) {
    ScriptedDevice d;
    d.SetModel(model);
    UInt8 status[9];
    std::memset(status, 0xFF, sizeof status);
    ASSERT_EQ(d.AccessSystemStatus(kDirectionIn, status, 9), 1);
    EXPECT_EQ(status[1], model == 181 ? 0xFF : 0x7F) << model;
  }
}

TEST_F(KSGDTest, RegisteredNameReplacesTheProductWithinItsField) {
  // D9 is registered as "Scan11 Flatbed" (14 characters).
  dev_.inquiry[36] = 0xD9;
  std::vector<UInt8> buffer(96, 0);
  ASSERT_EQ(dev_.Inquiry(buffer.data()), 1);
  EXPECT_EQ(std::string(buffer.begin() + 16, buffer.begin() + 30), "Scan11 Flatbed");
  // The 14-character name ends at byte 29. Bytes 30 to 35 stay as the device sent them, and byte
  // 36 is the model code that the name was looked up by.
  EXPECT_EQ(std::string(buffer.begin() + 30, buffer.begin() + 37), std::string(6, 'x') + "\xD9");
  // A model without a name keeps the device's characters.
  dev_.inquiry[36] = 0x77;
  // The buffer still holds the name from the first inquiry, so this also shows that the device's
  // characters replace it.
  ASSERT_EQ(dev_.Inquiry(buffer.data()), 1);
  EXPECT_EQ(std::string(buffer.begin() + 16, buffer.begin() + 32), std::string(16, 'x'));
  EXPECT_EQ(buffer[37], 0);  // never past the 37 bytes asked for
}

}  // namespace
