// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkhubTest.h"
#include "USBSQModelCM.h"
#include "USBT815CM.h"
#include "XUSBCM.h"

#include <toolbox/Errors.h>

#include <cstring>
#include <sstream>
#include <functional>

namespace {

using simscanner::Transfer;

// Opens managers of several scanner classes on simulated devices and sends them raw command
// blocks, to show which are answered by the manager itself and which cause USB traffic. Open is
// public because the functions stored in the GPIO table call it from outside the class. It leaves
// the simulated device in dev_, through which a test sets the GPIO lines, injects faults and reads
// the recording.
class USBSQCMTest : public LinkhubTest {
 public:
  // Opens a command manager of type M on a simulated device.
  template <class M>
  std::unique_ptr<M> Open(UInt16 product, UInt16 gpio = 0xFFFF) {
    simscanner::Config c;
    c.product = product;
    c.gpio = gpio;
    return OpenOn<M>(c);
  }

 protected:
  // Runs one command block through the manager's transport.
  SInt16 Run(KSGD& cm, std::vector<UInt8> cdb, DATAPTR in, DATAPTR out = {0, nullptr}) {
    // The block is held by value in the parameter, so the pointer stays good for the whole call,
    // and its length always matches the bytes given.
    CMDOUT cmd{1, UInt16(cdb.size()), cdb.data()};
    return cm.Initiator(&cmd, &in, &out);
  }
};

std::vector<UInt8> Status(KSGD& cm) {
  // The preset 0xEE makes a byte that the manager did not write show up as a wrong value.
  std::vector<UInt8> s(9, 0xEE);
  EXPECT_EQ(cm.AccessSystemStatus(kDirectionIn, s.data(), 9), 1);
  return s;
}

// One row of the table: the lines as they are while the manager opens, the lines when the status
// is read, and the two status bytes expected to depend on them.
struct GPIOCase {
  const char* name;
  std::function<std::unique_ptr<KSGD>(USBSQCMTest*, UInt16 gpioAtOpen)> open;
  UInt16 gpioAtOpen;
  UInt16 gpio;
  UInt8 byte1, byte6;
};

// Hides the manager's type behind KSGD so that one table can hold rows for many classes. The
// product is captured by value because the returned function outlives this call.
template <class M>
std::function<std::unique_ptr<KSGD>(USBSQCMTest*, UInt16)> Opener(UInt16 product) {
  return [product](USBSQCMTest* t, UInt16 gpio) -> std::unique_ptr<KSGD> { return t->Open<M>(product, gpio); };
}

class GPIOTable : public USBSQCMTest, public testing::WithParamInterface<GPIOCase> {};

TEST_P(GPIOTable, StatusBlockFromTheLines) {
  const GPIOCase& c = GetParam();
  auto cm = c.open(this, c.gpioAtOpen);
  // The lines change only after opening, so a button mask taken at opening comes from gpioAtOpen
  // and not from the state under test.
  dev_->SetGPIO(c.gpio);
  const auto s = Status(*cm);
  EXPECT_EQ(s[0], 0x01);
  EXPECT_EQ(s[1], c.byte1);
  EXPECT_EQ(s[6], c.byte6);
  for (int i : {2, 3, 4, 5, 7, 8}) EXPECT_EQ(s[i], 0) << i;
}

const GPIOCase kGPIOCases[] = {
    {"SQ_Released", Opener<USBSQCM>(0x3001), 0xFFFF, 0xFFFF, 0x01, 0x00},
    {"SQ_Line0", Opener<USBSQCM>(0x3001), 0xFFFF, 0xFFFE, 0x41, 0x00},
    {"SQ_Line6", Opener<USBSQCM>(0x3001), 0xFFFF, 0xFFBF, 0x01, 0x80},
    {"SQ_Lines2to5", Opener<USBSQCM>(0x3001), 0xFFFF, 0xFFC3, 0x01, 0x78},
    {"Scan11_AllButtons", Opener<USBSQScan11CM>(0x30D9), 0xFFFF, 0xFFBE, 0x61, 0x00},
    {"Scan11_Line3", Opener<USBSQScan11CM>(0x30D9), 0xFFFF, 0xFFF7, 0x01, 0x08},
    {"Scan11_MaskedLine3", Opener<USBSQScan11CM>(0x30D9), 0xFFB7, 0xFFF7, 0x01, 0x00},
    {"Scan11_MaskKeepsLine0", Opener<USBSQScan11CM>(0x30D9), 0xFFB7, 0xFFFE, 0x41, 0x00},
    {"Scan113_Line0", Opener<USBSQScan113CM>(0x3077), 0xFFFF, 0xFFFE, 0xE1, 0x00},
    {"Scan113_Line1", Opener<USBSQScan113CM>(0x3077), 0xFFFF, 0xFFFD, 0x21, 0x60},
    {"Scan113_Line2", Opener<USBSQScan113CM>(0x3077), 0xFFFF, 0xFFFB, 0x41, 0x30},
    {"Dovra_Code0", Opener<USBSQScan11DovraCM>(0x30D8), 0xFFFF, 0xFFF8, 0x01, 0x08},
    {"Dovra_Code5", Opener<USBSQScan11DovraCM>(0x30D8), 0xFFFF, 0xFFFD, 0x41, 0x00},
    {"Dovra_Released", Opener<USBSQScan11DovraCM>(0x30D8), 0xFFFF, 0xFFFF, 0x01, 0x00},
    {"Torvel_Code7", Opener<USBSQScan113TorvelCM>(0x30E5), 0xFFFF, 0xFFFF, 0x01, 0x08},
    {"Torvel_Code0", Opener<USBSQScan113TorvelCM>(0x30E5), 0xFFFF, 0xFFF8, 0x01, 0x00},
    {"Torvel_HighLinesIgnored", Opener<USBSQScan113TorvelCM>(0x30E5), 0xFFFF, 0x00F9, 0x01, 0x20},
    {"Quelix_Code2", Opener<USBSQScan113Quelix_ICECM>(0x30E6), 0xFFFF, 0xFFFA, 0x41, 0x00},
    {"VGR63_Code6", Opener<USBSQScan113VGR63CM>(0x3008), 0xFFFF, 0xFFFE, 0x81, 0x00},
    {"Ambrin_Line15", Opener<USBSQScan113AmbrinCM>(0x30E4), 0xFFFF, 0x7FFF, 0x01, 0x20},
    {"Ambrin_Lines0And1", Opener<USBSQScan113AmbrinCM>(0x30E4), 0xFFFF, 0xFFFC, 0x01, 0x00},
    {"Ambrin_Line0WithLine3", Opener<USBSQScan113AmbrinCM>(0x30E4), 0xFFFF, 0xFFF6, 0x41, 0x00},
    {"Ambrin_Line7", Opener<USBSQScan113AmbrinCM>(0x30E4), 0xFFFF, 0xFF7F, 0x81, 0x00},
    {"VGw52_Pressed", Opener<USBSQScan113VGw52CM>(0x300A), 0xFFFF, 0x0000, 0x01, 0x00},
};

// The row names become test names, so they must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Classes, GPIOTable, testing::ValuesIn(kGPIOCases),
                         [](const testing::TestParamInfo<GPIOCase>& info) { return std::string(info.param.name); });

TEST_F(USBSQCMTest, Scan11MaskFromTheButtonsAtOpening) {
  EXPECT_EQ(Open<USBSQScan11CM>(0x30D9)->SupportedButtons(), 0x7F);
  EXPECT_EQ(Open<USBSQScan11CM>(0x30D9, 0xFFB7)->SupportedButtons(), 0x37);  // lines 3 and 6
  EXPECT_EQ(Open<USBSQScan11CM>(0x30D9, 0xFFB4)->SupportedButtons(), 0x34);  // and 0, 1
  EXPECT_EQ(Open<USBSQScan11CM>(0x30D9, 0xFF80)->SupportedButtons(), 0);
  // This class keeps its mask of 7 even when all seven lines are low at opening.
  EXPECT_EQ(Open<USBSQScan113CM>(0x3077, 0xFF80)->SupportedButtons(), 7);
}

TEST_F(USBSQCMTest, SQGpioReadIsOneChipSession) {
  auto cm = Open<USBSQCM>(0x3001);
  // Opening wrote the GPIO outputs 0x00FF after waking the chip.
  EXPECT_EQ(dev_->Register(0xA1), 0xFF);
  EXPECT_EQ(dev_->Register(0xA2), 0x00);
  dev_->ClearRecording();
  UInt16 gpio = 0;
  EXPECT_EQ(cm->GetGPIO(&gpio), 1);
  EXPECT_EQ(gpio, 0xFFFF);
  std::vector<std::string> seen;
  for (const Transfer& t : dev_->Recording()) {
    std::ostringstream s;
    // Comparing the transfers as text makes a failed check print them in readable form.
    s << t;
    seen.push_back(s.str());
  }
  // Five one-byte writes open the session and four close it. In between, the 16 bits are fetched
  // in two one-byte reads, the first prepared by the write ending in 97 0A and the second by 97
  // 0B.
  const std::vector<std::string> expected = {
      "40/0C v=0080 i=0000 l=1: D4", "40/0C v=0090 i=0000 l=1: 64",
      "40/0C v=0090 i=0000 l=1: 65", "40/0C v=0090 i=0000 l=1: 44",
      "40/0C v=0090 i=0000 l=1: 45", "40/04 v=00B0 i=0000 l=8: 83 00 A3 00 A4 00 97 0A",
      "40/04 v=0004 i=008B l=1: 00", "C0/04 v=0007 i=0000 l=1",
      "40/04 v=00B0 i=0000 l=2: 97 0B", "40/04 v=0004 i=008B l=1: 00",
      "C0/04 v=0007 i=0000 l=1", "40/0C v=0090 i=0000 l=1: 64",
      "40/0C v=0090 i=0000 l=1: 65", "40/0C v=0090 i=0000 l=1: 16",
      "40/0C v=0090 i=0000 l=1: 17",
  };
  // The whole list is compared, so an added, missing or reordered transfer fails the test.
  EXPECT_EQ(seen, expected);
}

TEST_F(USBSQCMTest, ModelsSetTheInterruptLineAndWriteNoOutputs) {
  auto cm = Open<USBSQScan113TorvelCM>(0x30E5);
  // No command runs before these checks, so the register values are those that opening left
  // behind.
  EXPECT_EQ(dev_->Register(0x8B), 0x22);
  EXPECT_EQ(dev_->Register(0x86), 0x00);
  EXPECT_EQ(dev_->Register(0x95), 0x00);  // no GPIO output or prelude at opening
}

TEST_F(USBSQCMTest, VGw52SendsNoGPIORequest) {
  auto cm = Open<USBSQScan113VGw52CM>(0x300A);
  dev_->ClearRecording();
  Status(*cm);
  // Status has already checked that the read succeeded, so the block was made up without asking
  // the device.
  EXPECT_TRUE(dev_->Recording().empty());
}

TEST_F(USBSQCMTest, CommandsAnsweredWithoutTheScanner) {
  auto cm = Open<USBSQCM>(0x30A7);
  dev_->ClearRecording();
  EXPECT_EQ(cm->TestUnitReady(1), 1);
  UInt8 status[9] = {};
  // Writing the status is accepted as a success although nothing is sent to the scanner.
  EXPECT_EQ(cm->AccessSystemStatus(kDirectionOut, status, 9), 1);
  EXPECT_TRUE(dev_->Recording().empty());
  // The preset 0xAA shows which inquiry bytes the manager leaves alone, as it does with byte 16
  // below.
  std::vector<UInt8> inquiry(96, 0xAA);
  ASSERT_EQ(Run(*cm, {0x12, 0, 0, 0, 37, 0}, {37, inquiry.data()}), kTransportDone);
  EXPECT_EQ(inquiry[0], 6);
  // The length 5 is given because the string holds a zero byte, at which a plain literal would be
  // cut off.
  EXPECT_EQ(std::string(inquiry.begin() + 8, inquiry.begin() + 13), std::string("Korv\0", 5));
  EXPECT_EQ(std::string(inquiry.begin() + 32, inquiry.begin() + 36), "0.00");
  // The model code is the low byte of the product identifier 0x30A7.
  EXPECT_EQ(inquiry[36], 0xA7);
  EXPECT_EQ(inquiry[16], 0xAA);  // the product is left to the name table
  UInt8 rev[5];
  cm->GetDeviceFwRev(rev);
  // The length 4 comes first, then the characters. The literal is split because a hex escape takes
  // in every hex digit after it, so the 0 of the revision would become part of it.
  EXPECT_EQ(std::string(rev, rev + 5), "\x04" "0.00");
  EXPECT_EQ(cm->GetDeviceModelCode(), 0xA7);
  // Blocks that this manager does not serve answer -1, here a write to 0x82 and command 0x1B.
  EXPECT_EQ(Run(*cm, {0x2A, 0, 0x82, 0, 0, 0, 0, 0, 50, 0}, {0, nullptr}), -1);
  EXPECT_EQ(Run(*cm, {0x1B, 0, 0, 0, 0, 0}, {0, nullptr}), -1);
}

TEST_F(USBSQCMTest, FixedBlocksAreCopiedAtTheirOwnSize) {
  auto cm = Open<USBSQCM>(0x3001);
  std::vector<UInt8> attr(60, 0xEE);
  ASSERT_EQ(cm->ReadScannerAttr(0, attr.data(), 0, 60), 1);
  // The attribute block is all zeros except for byte 29.
  for (int i = 0; i < 60; ++i) EXPECT_EQ(attr[i], i == 29 ? 0x02 : 0x00) << i;
  std::vector<UInt8> status(32, 0xEE);
  ASSERT_EQ(cm->AccessSystemStatus(kDirectionIn, status.data(), 32), 1);
  // The status block is 9 bytes long, but 32 were asked for; the rest must be cleared and not left
  // at 0xEE.
  for (int i = 9; i < 32; ++i) EXPECT_EQ(status[i], 0) << i;
}

TEST_F(USBSQCMTest, InquiryWithoutAProductIsAFailedCommand) {
  USBSQCM cm;  // no device: no product identifier to read
  std::vector<UInt8> inquiry(96, 0xAA);
  EXPECT_EQ(Run(cm, {0x12, 0, 0, 0, 37, 0}, {37, inquiry.data()}), kTransportFailed);
  // A failed inquiry must not leave a half-filled answer behind.
  EXPECT_EQ(inquiry[0], 0xAA);
}

TEST_F(USBSQCMTest, EdgeDataOfAnotherProductAreLeftAlone) {
  // fnfErr is the toolbox's file-not-found code, so each manager reports that it had no edge data
  // to delete.
  EXPECT_EQ(Open<USBSQCM>(0x30D8)->DeleteEdgeInfo(), fnfErr);
  EXPECT_EQ(Open<USBT815CM>(0x5013)->DeleteEdgeInfo(), fnfErr);
}

// Bulk pipes of the simulated device: two of each direction with different
// packet sizes, an interrupt pipe that is smaller still.
simscanner::Config WithPipes(UInt16 product) {
  simscanner::Config c;
  c.product = product;
  // Bit 0x80 of an endpoint address marks the IN direction, so the bulk inputs are 0x81, 0x84 and
  // 0x86, and the outputs 0x02 and 0x05. The interrupt pipe has the smallest packets of all, so a
  // choice by size that ignored the type would pick it. Each endpoint number equals its place in
  // the list, counted from 1.
  c.endpoints = {{0x81, kUSBBulk, 512}, {0x02, kUSBBulk, 512}, {0x83, kUSBInterrupt, 8},
                 {0x84, kUSBBulk, 64},  {0x05, kUSBBulk, 64},  {0x86, kUSBBulk, 64}};
  return c;
}

// Announces a gamma table of `length` bytes to the simulated scanner: 0x27
// sends one (bulk out), 0x25 reads one back (bulk in).
SInt16 AnnounceGamma(USBSQCM& cm, UInt8 request, UInt32 length) {
  UInt8 status = 0xFF;
  // The length is split over two fields: the bits above 16 go into the low byte of the value and
  // the rest into the index. 300 bytes give 0x0100 and 0x012C. A length of more than 24 bits would
  // run into the 0x01.
  const SInt16 r = cm.CommandTransfer(0xC0, request, UInt16(0x0100 | (length >> 16)), UInt16(length), 1, &status);
  return r == 1 && status == 0 ? 1 : 0;
}

TEST_F(USBSQCMTest, BulkPipesAreTheSmallestOfEachDirection) {
  auto cm = OpenOn<USBSQCM>(WithPipes(0x3001));
  EXPECT_FALSE(cm->InterfaceOpen());  // opening a command manager opens no interface
  // Without a device the call is refused, and the real one below can still succeed on the same
  // manager.
  ASSERT_EQ(cm->CreateInterface(nullptr), kUSBNotOpenErr);
  std::vector<USBDeviceRef> refs;
  USBCopyMatchingDevices(nullptr, &refs);
  ASSERT_EQ(refs.size(), 1u);
  EXPECT_EQ(cm->CreateInterface(refs[0]), noErr);
  // The search handed this reference to the test, which gives it up; the interface has to stay
  // open without it.
  USBDeviceRelease(refs[0]);
  EXPECT_TRUE(cm->InterfaceOpen());
  // 64 beats 512; the later pipe of equal size does not replace the earlier.
  EXPECT_EQ(cm->BulkInPipe(), 4);
  EXPECT_EQ(cm->BulkOutPipe(), 5);
}

TEST_F(USBSQCMTest, AnInterfaceWithoutBulkPipesOfBothDirectionsIsClosedAgain) {
  simscanner::Config c;
  c.product = 0x3001;
  c.endpoints = {{0x81, kUSBBulk, 512}, {0x83, kUSBInterrupt, 8}};
  auto cm = OpenOn<USBSQCM>(c);
  // There is a bulk input but no bulk output, so the search fails as a whole, and the input
  // already seen must not be kept as the chosen pipe.
  EXPECT_NE(cm->FindUSBEndpoint(0), noErr);
  EXPECT_FALSE(cm->InterfaceOpen());
  EXPECT_EQ(cm->BulkInPipe(), 0);
  UInt8 byte = 0;
  // With no interface open, a bulk read answers 0 and does not reach the device.
  EXPECT_EQ(cm->BulkIn(1, &byte, 1), 0);
}

TEST_F(USBSQCMTest, BulkDataMoveBothWaysOnTheChosenPipes) {
  auto cm = OpenOn<USBSQCM>(WithPipes(0x3001));
  ASSERT_EQ(cm->FindUSBEndpoint(0), noErr);
  std::vector<UInt8> table(300);
  // Neighbouring bytes differ and the pattern repeats only after 256 bytes, so shifted or swapped
  // data would not compare equal.
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = UInt8(i * 7 + 3);
  // The scanner has to be told the length before the data, so each bulk transfer in these tests
  // follows an announcement of its own.
  ASSERT_EQ(AnnounceGamma(*cm, 0x27, UInt32(table.size())), 1);
  dev_->ClearRecording();
  ASSERT_EQ(cm->BulkOut(cm->BulkOutPipe(), table.data(), UInt32(table.size())), 1);
  EXPECT_EQ(dev_->GammaData(1), table);
  // 300 bytes are more than one packet of 64, yet they go out as a single transfer.
  ASSERT_EQ(dev_->Recording().size(), 1u);
  EXPECT_EQ(dev_->Recording()[0].kind, Transfer::BulkOut);

  ASSERT_EQ(AnnounceGamma(*cm, 0x25, UInt32(table.size())), 1);
  std::vector<UInt8> back(table.size());
  ASSERT_EQ(cm->BulkIn(cm->BulkInPipe(), back.data(), UInt32(back.size())), 1);
  EXPECT_EQ(back, table);
}

TEST_F(USBSQCMTest, FailedOrShortBulkTransfersAnswerZero) {
  auto cm = OpenOn<USBSQCM>(WithPipes(0x3001));
  ASSERT_EQ(cm->FindUSBEndpoint(0), noErr);
  std::vector<UInt8> buffer(100);
  // Nothing announced: the device never answers.
  EXPECT_EQ(cm->BulkIn(cm->BulkInPipe(), buffer.data(), 100), 0);
  // An IN pipe cannot carry data out.
  ASSERT_EQ(AnnounceGamma(*cm, 0x27, 100), 1);
  EXPECT_EQ(cm->BulkOut(cm->BulkInPipe(), buffer.data(), 100), 0);
  // A read that brings less than asked for loses data: it is a failure.
  ASSERT_EQ(AnnounceGamma(*cm, 0x25, 40), 1);
  // Only 40 of the 100 bytes can arrive.
  EXPECT_EQ(cm->BulkIn(cm->BulkInPipe(), buffer.data(), 100), 0);
  // The stall hits the announcement itself, so AnnounceGamma gives 0 and no bulk transfer is
  // tried.
  dev_->InjectFault({simscanner::FaultKind::Stall});
  ASSERT_EQ(AnnounceGamma(*cm, 0x27, 100), 0);
  // Closing the command manager closes the interface with it.
  cm->DisableCommandManager();
  EXPECT_FALSE(cm->InterfaceOpen());
  // Pipe 5 was the output while the interface was open; after closing, the same number answers 0.
  EXPECT_EQ(cm->BulkOut(5, buffer.data(), 100), 0);
}

TEST_F(USBSQCMTest, T815AnswersFromItsIdentity) {
  auto cm = Open<USBT815CM>(0x5013);
  EXPECT_EQ(cm->GetDeviceModelCode(), 0x13);
  std::vector<UInt8> status(9, 0x5A);
  EXPECT_EQ(cm->AccessSystemStatus(kDirectionIn, status.data(), 9), 1);
  // The read reports success but leaves the buffer as it was, so a caller must not take these
  // bytes for a device status.
  EXPECT_EQ(status, std::vector<UInt8>(9, 0x5A));
  EXPECT_EQ(Run(*cm, {0x2A, 0, 0x82, 0, 0, 0, 0, 0, 50, 0}, {0, nullptr}), -1);
}

}  // namespace
