// The scan task driving the real engine bundle, which drives the simulated
// scanner (SUITE_USB=simulated): search, open, the settings download, image
// information, start, chunked reads and finish, in every colour mode and
// depth; then the device state commands on the scanner's status.
#include "AccessTest.h"

#include <servicore/ScanTask.h>
#include <servicore/ScannerCapabilities.h>
#include <simscanner/SimScanner.h>
#include <testsupport/BuildTree.h>

#include <toolbox/Time.h>
#include <toolbox/USB.h>

#include <cstdlib>
#include <string>

namespace accesstest {
namespace {

class ScanTaskSimulatedTest : public AccessTest {
 protected:
  void SetUp() override {
    OpenSimulatedScanner(testsupport::BuildPath(ENGINE_BUNDLE));
    task_ = NewScanTask();
    ASSERT_NE(0, task_);
  }
  void TearDown() override {
    DisposeScanTask(task_);
    CloseSimulatedScanner();
  }

  ScanTaskRef task_ = 0;
};

struct ModeCase {
  const char* name;
  SInt16 bits;
  UInt16 scanMode;  // engine image type
  int channels;
};

class FullScan : public ScanTaskSimulatedTest, public ::testing::WithParamInterface<ModeCase> {};

// 10 × 12 pixels at 400 dots per inch of the scanner's 1600.
constexpr long kPixels = 10, kLines = 12;

TEST_P(FullScan, DeliversThePageThroughTheScanTask) {
  const ModeCase& c = GetParam();
  ScanSettings s{};
  s.resolution = 400;
  s.source = kSESourceFlatbed;
  s.bitsPerSample = c.bits;
  s.scanMode = c.scanMode;
  s.frame[2] = 39;
  s.frame[3] = 47;
  s.quality = 8;
  ASSERT_EQ(1, STDownloadUISB(task_, &s, nullptr));
  long width = 0, lines = 0, rowBytes = 0;
  ASSERT_EQ(1, STScanImageInfo(task_, &width, &lines, &rowBytes));
  const std::vector<UInt8> page = simscanner::TestPage(kPixels, kLines, c.channels, c.bits);
  EXPECT_EQ(kPixels, width);
  EXPECT_EQ(kLines, lines);
  ASSERT_EQ(long(page.size()) / kLines, rowBytes);
  EXPECT_GT(STGetScanWorkBuffer(task_), 0);
  ASSERT_EQ(1, STScanStart(task_, &width, &lines, &rowBytes));
  std::vector<UInt8> got;
  std::vector<UInt8> chunk(std::size_t(rowBytes) * 5);
  for (int reads = 0; long(got.size()) < long(page.size()) && reads < 20; ++reads) {
    IMAGEBUF out{};
    ASSERT_EQ(1, STScanImage(task_, chunk.data(), 5, &out));
    got.insert(got.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(out.height) * rowBytes);
  }
  STScanFinish(task_);
  EXPECT_EQ(page, got);
}

INSTANTIATE_TEST_SUITE_P(ScanTask, FullScan,
                         ::testing::Values(ModeCase{"LineArt", 1, 1, 1}, ModeCase{"Grey8", 8, 4, 1},
                                           ModeCase{"Grey16", 16, 4, 1}, ModeCase{"Colour8", 8, 64, 3},
                                           ModeCase{"Colour16", 16, 64, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

using DeviceStateTest = ScanTaskSimulatedTest;

TEST_F(DeviceStateTest, SourceLampSwitchOffButtonsAndCalibrationReachTheScanner) {
  SInt16 status = 0;
  EXPECT_EQ(7, SEMGetScannerAttached());  // flatbed and transparency adapter
  ESCANFRAMECAP flatbed{}, film{};
  SECapAvail(kSECmdScanFrame, 0, SEData(&flatbed), &status);
  ASSERT_EQ(kSEStatusOK, status);
  EXPECT_EQ(kSEStatusOK, SEMSetMaterial(0, 2));  // negative film on the adapter
  SECapAvail(kSECmdScanFrame, 0, SEData(&film), &status);
  EXPECT_LT(film.bottom, flatbed.bottom);

  std::uint16_t off[2] = {0, 0}, on[2] = {1, 20}, words[2] = {};
  SESet(kSECmdLampControl, SEData(off), 0, &status);
  EXPECT_EQ(kSEStatusOK, status);
  SEGet(kSECmdLampControl, 0, SEData(words), &status);
  EXPECT_EQ(0, words[0]);
  SESet(kSECmdLampControl, SEData(on), 0, &status);
  SEGet(kSECmdLampControl, 0, SEData(words), &status);
  EXPECT_EQ(3, words[0]);
  EXPECT_EQ(20, words[1]);

  std::uint16_t autoOff[2] = {1, 600};
  SESet(kSECmdAutoLamp, SEData(autoOff), 0, &status);
  EXPECT_EQ(kSEStatusOK, status);
  SEGet(kSECmdAutoLamp, 0, SEData(words), &status);
  EXPECT_EQ(0x80, words[0]);
  EXPECT_EQ(600, words[1]);

  EXPECT_EQ(kSEStatusOK, SEMSetFunctionButton(0, 1));
  SInt16 buttons = -1;
  EXPECT_EQ(kSEStatusOK, SEMGetFunctionButton(0, &buttons));
  EXPECT_EQ(0, buttons);

  std::uint16_t mode = 0;
  SESet(kSECmdCalibrationMode, 0x1000, 0, &status);
  EXPECT_EQ(kSEStatusOK, status);
  SEGet(kSECmdCalibrationMode, 0, SEData(&mode), &status);
  EXPECT_EQ(0x1000, mode);
}

}  // namespace
}  // namespace accesstest
