// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner search, device opening and device information through SE_main.
#include "EngineSession.h"

#include <testsupport/BuildTree.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>

namespace enginetest {
namespace {

using ScannerSearchTest = EngineSessionTest;

std::int32_t gFreeSpaceCalls = 0;
// The returned number grows with each call, so the counter doubles as the answer. The test checks
// how often the engine asked, not what it did with the value.
std::int32_t FreeSpace(std::uintptr_t) { return ++gFreeSpaceCalls; }

// Walks one session in order: open the engine, search, query a found device, open it, search again
// while it is open, close it and reopen it. The steps depend on each other, since the references
// used throughout come from the first search.
TEST_F(ScannerSearchTest, FindsChecksListsAndOpensTheScanner) {
  simscanner::Config config;
  config.revision = "1.80";
  scanner_ = sim_->Attach(config);
  simscanner::Config other;  // another model of the family is not listed
  other.product = 0x20B7;
  other.modelCode = 0xB7;
  // The result is dropped on purpose, so scanner_ keeps pointing at the first device. With two
  // devices attached, a deviceCount of 1 below proves that the search filters by model.
  sim_->Attach(other);
  ECDB open{};
  ASSERT_EQ(SE_main(kSEMainOpen, &open), 1);
  ECALLBACKS callbacks{};
  callbacks.refCon = 255;
  callbacks.FreeSpaceProc = FreeSpace;
  // The counter outlives a single test run, so it is cleared here. Otherwise a repeated run in the
  // same process would start above 0 and the exact count of 1 would fail.
  gFreeSpaceCalls = 0;
  EngineInfo2 info{};
  // The callbacks travel as an integer in the third argument, while the fourth receives the
  // result. The searches further down pass 0 there and still answer 1, so installing callbacks is
  // optional.
  ASSERT_EQ(Command(kSECmdInfo2, 0, reinterpret_cast<std::uintptr_t>(&callbacks), &info), 1);
  EXPECT_STREQ(info.name, "Scanner Engine R26QT");
  EXPECT_EQ(info.busKind, kSEBusUSB);
  EXPECT_EQ(info.version, 100u) << "the version in hundredths: 1.00, shown as 1.0";
  ASSERT_EQ(info.deviceCount, 1);
  EXPECT_NE(info.deviceRef[0], 0u);
  // The slot after the last found device holds 0, so a reader of the list can stop either at
  // deviceCount or at the first zero reference.
  EXPECT_EQ(info.deviceRef[1], 0u);
  EXPECT_EQ(gFreeSpaceCalls, 1);  // the callbacks were installed and asked once

  EngineDeviceInfo device{};
  EXPECT_EQ(Command(kSECmdDeviceInfo, 0, info.deviceRef[0], &device), 1);
  EXPECT_EQ(device.revision, 0x180);  // "1.80": byte 33 is not read
  EXPECT_EQ(device.busKind, kSEBusUSB);
  EXPECT_EQ(device.deviceRef, info.deviceRef[0]);
  // A reference that no search handed out is refused with -102, by the information query here and
  // by the open command just below.
  EXPECT_EQ(Command(kSECmdDeviceInfo, 0, 0x1234, &device), -102);

  EXPECT_EQ(Command(kSECmdOpen2, 0, 0, 0x1234), -102);
  // A setting command needs an open device, and -103 is the answer both before the first open and
  // after the close further down.
  EXPECT_EQ(Command(kSECmdResolution, kSEOpGet), -103);
  ASSERT_EQ(Command(kSECmdOpen2, 0, 0, info.deviceRef[0]), 1);
  // Opening is not counted or nested: a second open of the same reference answers -100, and the
  // one close below is enough to end the session.
  EXPECT_EQ(Command(kSECmdOpen2, 0, 0, info.deviceRef[0]), -100);
  // A search while the scanner is open reports none and keeps the slots.
  EngineInfo2 again{};
  EXPECT_EQ(Command(kSECmdInfo2, 0, 0, &again), 1);
  EXPECT_EQ(again.deviceCount, 0);
  EXPECT_EQ(again.deviceRef[0], 0u);
  std::uint32_t resolution = 0;
  EXPECT_EQ(Command(kSECmdResolution, kSEOpGet, 0, &resolution), 1);
  // A freshly opened device already has a resolution, 300, before any command has set one.
  EXPECT_EQ(resolution, 300u);
  // Closing the device ends the command engine; the device opens again.
  EXPECT_EQ(Command(kSECmdCloseDevice, 0), 1);
  EXPECT_EQ(Command(kSECmdResolution, kSEOpGet, 0, &resolution), -103);
  // This reference comes from the first search. It still opens the scanner although the later
  // search returned zeros, which shows that the empty answer did not wipe the engine's own slots.
  EXPECT_EQ(Command(kSECmdOpen2, 0, 0, info.deviceRef[0]), 1);
}

// Each case breaks one condition. "0.99" keeps the model byte 0xB4 and lowers the revision. The
// second uses revision "1.41", which is listed elsewhere in these tests, and changes the model
// byte to 0xB5. The USB product stays at its default in both, so the rejection comes from what the
// device itself reports.
TEST_F(ScannerSearchTest, ScannersBelowTheLowestRevisionOrOfAnotherModelAreSkipped) {
  struct Case {
    const char* name;
    const char* revision;
    UInt8 inquiryModel;
  } cases[] = {{"old firmware", "0.99", 0xB4}, {"other model in INQUIRY", "1.41", 0xB5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new simulator for each case drops the scanner attached in the previous pass, which would
    // otherwise be searched as well.
    sim_ = simscanner::Install();
    simscanner::Config config;
    config.revision = c.revision;
    config.modelCode = c.inquiryModel;
    sim_->Attach(config);
    ECDB open{};
    ASSERT_EQ(SE_main(kSEMainOpen, &open), 1);
    EngineInfo2 info{};
    EXPECT_EQ(Command(kSECmdInfo2, 0, 0, &info), 1);
    EXPECT_EQ(info.deviceCount, 0);
    EXPECT_EQ(info.deviceRef[0], 0u);
    ECDB close{};
    SE_main(kSEMainClose, &close);
  }
}

// The udev rule lets the user at the seat open the scanners the engine
// drives and no other device: each rule names the vendor and one product,
// each product it names is a scanner the search lists, and so is the
// scanner the simulator stands in for.
TEST_F(ScannerSearchTest, TheUdevRuleNamesTheScannersTheSearchLists) {
  std::ifstream rules(testsupport::BuildPath(UDEV_RULE));
  ASSERT_TRUE(rules) << UDEV_RULE;
  // regex_match must cover the whole line, so a rule with a condition missing or added fails.
  // Group 1 is the vendor and group 2 the product, each as four lowercase hexadecimal digits.
  const std::regex rule(R"re(SUBSYSTEM=="usb", ENV\{DEVTYPE\}=="usb_device", ATTR\{idVendor\}=="([0-9a-f]{4})", )re"
                        R"re(ATTR\{idProduct\}=="([0-9a-f]{4})", TAG\+="uaccess")re");
  std::vector<UInt16> products;
  for (std::string line; std::getline(rules, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, rule)) << "a rule broader than one product: " << line;
    EXPECT_EQ(std::stoul(m[1], nullptr, 16), kIdVendor) << line;
    products.push_back(UInt16(std::stoul(m[2], nullptr, 16)));
  }
  // This check also catches a rule file without any rules: the product list would be empty, and
  // the loop below would pass without testing anything.
  EXPECT_NE(std::find(products.begin(), products.end(), simscanner::Config().product), products.end())
      << "the simulated scanner's product is not named";
  for (UInt16 product : products) {
    SCOPED_TRACE(product);
    sim_ = simscanner::Install();
    simscanner::Config config;
    config.product = product;
    // The model byte is the low byte of the product number, as with 0x20B7 and 0xB7 in the first
    // test. Without this the search would skip the scanner for a mismatched model.
    config.modelCode = UInt8(product);
    sim_->Attach(config);
    ECDB open{};
    ASSERT_EQ(SE_main(kSEMainOpen, &open), 1);
    EngineInfo2 info{};
    EXPECT_EQ(Command(kSECmdInfo2, 0, 0, &info), 1);
    EXPECT_EQ(info.deviceCount, 1);
    ECDB close{};
    SE_main(kSEMainClose, &close);
  }
}

// If a search appended to the earlier list, the second pass would report 6 devices or fill slot 3.
TEST_F(ScannerSearchTest, EverySearchStartsFromTheFirstSlot) {
  for (int i = 0; i < 3; ++i) sim_->Attach(simscanner::Config());
  ECDB open{};
  ASSERT_EQ(SE_main(kSEMainOpen, &open), 1);
  for (int search = 0; search < 3; ++search) {
    EngineInfo2 info{};
    ASSERT_EQ(Command(kSECmdInfo2, 0, 0, &info), 1);
    EXPECT_EQ(info.deviceCount, 3) << search;
    for (int i = 0; i < 3; ++i) EXPECT_NE(info.deviceRef[i], 0u);
    EXPECT_EQ(info.deviceRef[3], 0u);
    // Each listed scanner opens.
    EXPECT_EQ(Command(kSECmdOpen2, 0, 0, info.deviceRef[search]), 1);
    // The close must come before the next pass, because a search with a scanner open reports no
    // devices.
    EXPECT_EQ(Command(kSECmdCloseDevice, 0), 1);
  }
}

TEST_F(ScannerSearchTest, TwoScannersOfOneModelKeepTheirIdentifiersFromSearchToSearch) {
  // The firmware revision tells the two devices apart.
  const char* revisions[] = {"1.41", "1.60"};
  for (const char* revision : revisions) {
    simscanner::Config config;
    config.revision = revision;
    sim_->Attach(config);
  }
  ECDB open{};
  ASSERT_EQ(SE_main(kSEMainOpen, &open), 1);
  for (int search = 0; search < 2; ++search) {
    SCOPED_TRACE(search);
    EngineInfo2 info{};
    ASSERT_EQ(Command(kSECmdInfo2, 0, 0, &info), 1);
    ASSERT_EQ(info.deviceCount, 2);
    EXPECT_EQ(info.modelCode[0], 0xB4);
    EXPECT_EQ(info.modelCode[1], 0xB4);
    // The digits of the revision text become hexadecimal digits, so "1.41" reads as 0x141. The
    // order is that of attachment, and it must be the same in both searches.
    const SInt16 expected[] = {0x141, 0x160};
    for (SInt32 slot = 0; slot < 2; ++slot) {
      EngineDeviceInfo device{};
      ASSERT_EQ(Command(kSECmdDeviceInfo, 0, info.deviceRef[slot], &device), 1);
      EXPECT_EQ(device.deviceID, slot);
      EXPECT_EQ(device.revision, expected[slot]);
      EXPECT_EQ(device.deviceRef, info.deviceRef[slot]);
    }
  }
}

// Eighteen devices are more than the list can hold. The count must stop at kSEMaxDevices with each
// slot filled, so the surplus is dropped without failing the search.
TEST_F(ScannerSearchTest, NeverListsMoreThanSixteenScanners) {
  for (int i = 0; i < 18; ++i) sim_->Attach(simscanner::Config());
  ECDB open{};
  ASSERT_EQ(SE_main(kSEMainOpen, &open), 1);
  EngineInfo2 info{};
  ASSERT_EQ(Command(kSECmdInfo2, 0, 0, &info), 1);
  EXPECT_EQ(info.deviceCount, kSEMaxDevices);
  for (int i = 0; i < kSEMaxDevices; ++i) EXPECT_NE(info.deviceRef[i], 0u);
}

TEST_F(ScannerSearchTest, AFailedStatusReadClearsTheList) {
  scanner_ = sim_->Attach(simscanner::Config());
  ECDB open{};
  ASSERT_EQ(SE_main(kSEMainOpen, &open), 1);
  // INQUIRY and its status pass; the status read of the check stalls.
  scanner_->InjectFault({simscanner::FaultKind::Stall, 1, 0, 0, 0, 0, 2});
  EngineInfo2 info{};
  // The search itself still answers 1. A device that fails its check shows up only as an empty
  // list, so callers have to look at deviceCount.
  ASSERT_EQ(Command(kSECmdInfo2, 0, 0, &info), 1);
  EXPECT_EQ(info.deviceCount, 0);
  EXPECT_EQ(info.deviceRef[0], 0u);
}

}  // namespace
}  // namespace enginetest
