// SPDX-License-Identifier: GPL-3.0-or-later
// The scan task driving the real engine bundle, which drives the simulated
// scanner (SUITE_USB=simulated): search, open, the settings download, image
// information, start, chunked reads and finish, in every colour mode and
// depth; then the device state commands on the scanner's status.
#include "AccessTest.h"

#include <servicore/ScanTask.h>
#include <servicore/ScannerCapabilities.h>
#include <simscanner/SimScanner.h>
#include <simscanner/originals/Chart.h>
#include <simscanner/originals/Film.h>
#include <testsupport/BuildTree.h>
#include <testsupport/ProfileFiles.h>

#include <filmdata/FilmData.h>
#include <pixelmill/FilmTables.h>
#include <pixelmill/ImageBuf.h>
#include <toolbox/Endian.h>

#include <lcms2.h>

#include <toolbox/Time.h>
#include <toolbox/USB.h>

#include <cmath>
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

// ---- Originals through the engine -----------------------------------------

using simscanner::originals::Chart;
using simscanner::originals::Film;
using simscanner::originals::FilmKind;
using simscanner::originals::Rect;
using simscanner::originals::Sampling;
using simscanner::originals::Strip;

constexpr UInt32 kBase = 1600;  // the simulated scanner's base resolution

// A whole scan through the scan task of the frame [left, top] to [right,
// bottom] in base-resolution units, as the rows arrive.
std::vector<UInt8> ScanBytes(ScanTaskRef task, UInt32 dpi, SInt16 source, const SInt16 (&frame)[4], SInt16 bits,
                             UInt16 scanMode) {
  ScanSettings s{};
  s.resolution = dpi;
  s.source = source;
  s.bitsPerSample = bits;
  s.scanMode = scanMode;
  std::copy(frame, frame + 4, s.frame);
  s.quality = 8;
  EXPECT_EQ(1, STDownloadUISB(task, &s, nullptr));
  long width = 0, lines = 0, rowBytes = 0;
  EXPECT_EQ(1, STScanImageInfo(task, &width, &lines, &rowBytes));
  EXPECT_EQ(1, STScanStart(task, &width, &lines, &rowBytes));
  std::vector<UInt8> got(std::size_t(rowBytes) * std::size_t(lines));
  for (long done = 0, reads = 0; done < lines && reads < lines; ++reads) {
    IMAGEBUF out{};
    if (STScanImage(task, got.data() + std::size_t(done) * std::size_t(rowBytes), 64, &out) != 1) break;
    done += out.height;
  }
  STScanFinish(task);
  return got;
}

// The same in 16-bit colour, host-order words.
std::vector<UInt16> ScanColour16(ScanTaskRef task, UInt32 dpi, SInt16 source, const SInt16 (&frame)[4]) {
  const std::vector<UInt8> got = ScanBytes(task, dpi, source, frame, 16, 64);
  std::vector<UInt16> words(got.size() / 2);
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = be::Get16(&got[2 * i]);
  return words;
}

// What the scanner should read: the original sampled over the same frame.
std::vector<UInt16> Sampled(const simscanner::Original& original, UInt32 dpi, const SInt16 (&frame)[4]) {
  const Sampling s{double(frame[0]) / kBase, double(frame[1]) / kBase, double(dpi), double(dpi),
                   UInt32(frame[2] - frame[0] + 1) * dpi / kBase, UInt32(frame[3] - frame[1] + 1) * dpi / kBase};
  std::vector<UInt16> rgb(3 * std::size_t(s.pixels) * s.lines);
  EXPECT_TRUE(original.Render(s, Strip{0, s.lines, rgb.data()}));
  return rgb;
}

// Mean of channel c over the pixels (of a scan at `dpi` from the chart's
// corner) whose centres lie inside r.
double MeanIn(const std::vector<UInt16>& rgb, UInt32 width, UInt32 dpi, const Rect& r, int c) {
  double sum = 0;
  int count = 0;
  for (UInt32 y = UInt32(r.top * dpi) + 1; y + 1 < UInt32(r.bottom() * dpi); ++y)
    for (UInt32 x = UInt32(r.left * dpi) + 1; x + 1 < UInt32(r.right() * dpi); ++x, ++count)
      sum += rgb[3 * (std::size_t(y) * width + x) + c];
  return sum / count;
}

class OriginalScanTest : public ScanTaskSimulatedTest {
 protected:
  void SetUp() override {}
  void Open(const char* original) {
    OpenSimulatedScanner(testsupport::BuildPath(ENGINE_BUNDLE), original);
    task_ = NewScanTask();
  }
  void Open(const simscanner::Config& config) {
    OpenSimulatedScanner(testsupport::BuildPath(ENGINE_BUNDLE), config);
    task_ = NewScanTask();
  }
};

// The whole chart at 50 dpi, every sample as the original has it; read
// through the generic reflective scanner profile its wedge has its
// densities and its patches their Lab values.
TEST_F(OriginalScanTest, TheChartArrivesWholeAndReadsAsItsWedgeAndPatches) {
  Open("chart");
  ASSERT_FALSE(HasFatalFailure());
  constexpr UInt32 kDpi = 50;
  const SInt16 frame[4] = {0, 0, SInt16(Chart::kWidth * kBase - 1), SInt16(Chart::kHeight * kBase - 1)};
  const std::vector<UInt16> scan = ScanColour16(task_, kDpi, kSESourceFlatbed, frame);
  const Chart chart;
  ASSERT_EQ(Sampled(chart, kDpi, frame), scan);

  const UInt32 width = UInt32(Chart::kWidth * kDpi);
  for (int k = 0; k < Chart::kWedgeSteps; ++k) {
    const double encoded = MeanIn(scan, width, kDpi, Chart::WedgeStep(k), 1) / 65535;
    EXPECT_NEAR(-std::log10(std::pow(encoded, Chart::kReflectiveGamma)), Chart::WedgeDensity(k), 0.01) << "step " << k;
  }
  testsupport::WriteProfile(root_, "scanner.icc", profilegen::ScannerProfile(0, false));
  std::vector<UInt16> patches;
  for (int k = 0; k < Chart::kPatches; ++k)
    for (int c = 0; c < 3; ++c) patches.push_back(UInt16(MeanIn(scan, width, kDpi, Chart::Patch(k), c) + 0.5));
  // Lab in the 16-bit encoding of version 4: L 0 to 100, a and b -128 to 127.
  const std::vector<std::uint8_t> lab =
      testsupport::LcmsConvert(root_.Join("scanner.icc"), TYPE_RGB_16, "", TYPE_Lab_16, patches.data(), Chart::kPatches);
  ASSERT_EQ(lab.size(), Chart::kPatches * 3 * sizeof(UInt16));
  for (int k = 0; k < Chart::kPatches; ++k) {
    UInt16 words[3];
    std::memcpy(words, lab.data() + k * sizeof words, sizeof words);
    const double got[3] = {words[0] * 100.0 / 65535, words[1] / 257.0 - 128, words[2] / 257.0 - 128};
    const Chart::Lab want = Chart::PatchLab(k);
    const double dE = std::hypot(got[0] - want.L, got[1] - want.a, got[2] - want.b);
    EXPECT_LT(dE, 1.0) << "patch " << k << ": " << got[0] << " " << got[1] << " " << got[2];
  }
}

// The whole chart at 300 dpi in 8-bit grey: its border is the second pixel
// from every edge, so the frame arrives neither cropped nor shifted.
TEST_F(OriginalScanTest, TheChartsBorderIsOnePixelInFromEveryEdge) {
  Open("chart");
  ASSERT_FALSE(HasFatalFailure());
  constexpr UInt32 kDpi = 300, kWidth = UInt32(Chart::kWidth * kDpi), kHeight = UInt32(Chart::kHeight * kDpi);
  const SInt16 frame[4] = {0, 0, SInt16(Chart::kWidth * kBase - 1), SInt16(Chart::kHeight * kBase - 1)};
  const std::vector<UInt8> grey = ScanBytes(task_, kDpi, kSESourceFlatbed, frame, 8, 4);
  ASSERT_EQ(std::size_t(kWidth) * kHeight, grey.size());
  auto at = [&](UInt32 x, UInt32 y) { return grey[std::size_t(y) * kWidth + x]; };
  for (UInt32 x = 3; x + 3 < kWidth; x += 7) {
    EXPECT_GT(at(x, 0), 200) << x;
    EXPECT_LT(at(x, 1), 64) << x;
    EXPECT_LT(at(x, kHeight - 2), 64) << x;
    EXPECT_GT(at(x, kHeight - 1), 200) << x;
  }
  for (UInt32 y = 3; y + 3 < kHeight; y += 7) {
    EXPECT_GT(at(0, y), 200) << y;
    EXPECT_LT(at(1, y), 64) << y;
    EXPECT_LT(at(kWidth - 2, y), 64) << y;
    EXPECT_GT(at(kWidth - 1, y), 200) << y;
  }
}

// A mirrored model sends its lines right to left from the other side of the
// glass; the engine turns them round, so the scan is the chart as it lies.
TEST_F(OriginalScanTest, AMirroredModelScansTheChartTheRightWayRound) {
  simscanner::Config config;
  config.mirrored = true;
  config.original = std::make_shared<Chart>();
  Open(config);
  ASSERT_FALSE(HasFatalFailure());
  constexpr UInt32 kDpi = 100;
  const SInt16 frame[4] = {0, 0, 1599, 799};  // the top left inch by half an inch: the mark
  EXPECT_EQ(Sampled(*config.original, kDpi, frame), ScanColour16(task_, kDpi, kSESourceFlatbed, frame));
}

// A colour negative on the transparency unit, inverted by the shipped film
// table of its stock, gives the scene back.
TEST_F(OriginalScanTest, TheNegativeThroughItsFilmTableGivesTheSceneBack) {
  Open("negative");
  ASSERT_FALSE(HasFatalFailure());
  constexpr UInt32 kDpi = 100;
  const Rect f = Film::Frame(1);
  const SInt16 frame[4] = {SInt16(f.left * kBase), SInt16(f.top * kBase), SInt16(f.left * kBase + 1.4 * kBase - 1),
                           SInt16(f.top * kBase + 0.9 * kBase - 1)};
  std::vector<UInt16> scan = ScanColour16(task_, kDpi, kSESourceTransparency, frame);
  const Film film(FilmKind::ColourNegative);
  ASSERT_EQ(Sampled(film, kDpi, frame), scan);

  const std::string table = root_.Join("CN100.00N7");
  ASSERT_TRUE(filmdata::WriteBytes(table, filmdata::FilmTableImage(filmdata::kShippedStocks[0])));
  const intptr_t record = NEG_Start(table.c_str(), 16);
  ASSERT_GT(record, 0);
  const SInt32 width = 140, height = 90;
  std::vector<UInt16> positive(scan.size());
  IMAGEBUF src{48, 1, 6 * width, width, height, {reinterpret_cast<Ptr>(scan.data())}, {}};
  IMAGEBUF dst = src;
  dst.planes[0] = reinterpret_cast<Ptr>(positive.data());
  ASSERT_EQ(0, NEG_Continue(reinterpret_cast<Handle>(record), &src, &dst));
  NEG_Finish(reinterpret_cast<Handle>(record));

  std::vector<UInt16> scene(scan.size());
  const Sampling s{double(frame[0]) / kBase, double(frame[1]) / kBase, kDpi, kDpi, UInt32(width), UInt32(height)};
  film.Render(s, Strip{0, UInt32(height), nullptr, nullptr, nullptr, scene.data()});
  double sum = 0;
  for (std::size_t i = 0; i < scene.size(); ++i)
    sum += std::fabs(positive[i] / 65535.0 - std::pow(scene[i] / 65535.0, 1 / filmdata::kPositiveGamma));
  EXPECT_LT(sum / scene.size(), 0.03) << "mean error of the positive, at the film tables' gamma";
}

}  // namespace
}  // namespace accesstest
