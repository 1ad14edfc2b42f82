// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner list over the real engine bundle and two simulated scanners of
// one model: both are listed, and each entry opens its own device after any
// kind of search, though the engine makes new device references every time.
#include "AccessTest.h"

#include <servicore/ScannerAccess.h>

#include <memory>
#include <vector>

namespace accesstest {
namespace {

class TwoScannersTest : public AccessTest {
 protected:
  void SetUp() override {
    const std::shared_ptr<simscanner::Simulator> sim = simscanner::Install();
    // The firmware revision tells the two devices apart.
    for (const char* revision : {"1.41", "1.60"}) {
      simscanner::Config config;
      config.revision = revision;
      scanners_.push_back(sim->Attach(config));
    }
    InstallEngineR26QT(testsupport::BuildPath(ENGINE_BUNDLE));
    ASSERT_EQ(1, SEM2_Init(nullptr));
  }
  void TearDown() override {
    SEM2_UnSetScanner();
    CloseSimulatedScanner();
  }

  // Every entry opens the device whose revision it lists, and only that one.
  void ExpectEachEntryOpensItsOwnDevice() {
    ASSERT_EQ(2, gScannerNumber);
    const SEM2_SCANNER* list = SEM2_GetScannerList();
    EXPECT_NE(list[0].deviceID, list[1].deviceID);
    for (SInt16 index : {1, 0, 1}) {
      SCOPED_TRACE(index);
      const int wanted = list[index].infoWord == 0x160 ? 1 : 0;
      ASSERT_EQ(1, SEM2_SetCurrentScannerByIndex(index));
      EXPECT_TRUE(scanners_[wanted]->IsOpen());
      EXPECT_FALSE(scanners_[1 - wanted]->IsOpen());
      EXPECT_EQ(index, SEM2_GetCurrentScannerIndex());
      EXPECT_EQ(kSEStatusOK, SEM2_UnSetScanner());
    }
    EXPECT_NE(list[0].infoWord, list[1].infoWord);
  }

  std::vector<std::shared_ptr<simscanner::Scanner>> scanners_;
};

TEST_F(TwoScannersTest, BothAreListedAndEachOpensItsOwnDevice) {
  SInt16 count = 0;
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  ASSERT_EQ(2, count);
  const SEM2_SCANNER* list = SEM2_GetScannerList();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(kScannerUsable, list[i].status) << i;
    EXPECT_EQ(list[0].modelCode, list[i].modelCode) << i;
  }
  ExpectEachEntryOpensItsOwnDevice();
}

TEST_F(TwoScannersTest, EachEntryOpensItsOwnDeviceAfterEverySearch) {
  SInt16 count = 0;
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  struct Step {
    const char* name;
    SEMSearchMethod method;
  } steps[] = {{"every engine", kSearchAll}, {"saved list", kSearchSavedElseAll}, {"every engine again", kSearchAll}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // The second scanner is in use while the list is rebuilt and stays so.
    const SEM2_SCANNER* list = SEM2_GetScannerList();
    const SInt16 second = list[0].infoWord == 0x160 ? 0 : 1;
    ASSERT_EQ(1, SEM2_SetCurrentScannerByIndex(second));
    ASSERT_EQ(noErr, SEM2_RebuildScannerList(step.method, &count));
    EXPECT_EQ(2, count);
    EXPECT_EQ(0x160, SEM2_GetScannerList()[SEM2_GetCurrentScannerIndex()].infoWord);
    EXPECT_TRUE(scanners_[1]->IsOpen());
    EXPECT_EQ(kSEStatusOK, SEM2_UnSetScanner());
    ExpectEachEntryOpensItsOwnDevice();
  }
}

TEST_F(TwoScannersTest, ANewStartFindsBothSavedScanners) {
  SInt16 count = 0;
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  SEM2_Term();
  ASSERT_EQ(1, SEM2_Init(nullptr));
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  EXPECT_EQ(2, count);
  ExpectEachEntryOpensItsOwnDevice();
}

}  // namespace
}  // namespace accesstest
