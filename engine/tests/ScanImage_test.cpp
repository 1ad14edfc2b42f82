// SPDX-License-Identifier: GPL-3.0-or-later
// Whole scans through SE_main: settings, image information, start, line
// reads and stop, against the simulated scanner.
#include "EngineSession.h"

#include <simscanner/originals/Chart.h>

#include <jpeglib.h>

#include <cstdlib>
#include <string>

namespace enginetest {
namespace {

struct ScanCase {
  const char* name;
  SInt16 type;    // image type code
  UInt16 depth;   // depth code
  int channels, bits;
  UInt32 each;    // lines per read
};

class WholeScan : public EngineSessionTest, public ::testing::WithParamInterface<ScanCase> {};

// At 400 dots per inch of the 1600 base, frame 0..39 × 0..47 is 10 × 12.
constexpr UInt32 kPixels = 10, kLines = 12;

TEST_P(WholeScan, DeliversThePage) {
  const ScanCase& c = GetParam();
  OpenDevice();
  ASSERT_EQ(Command(kSECmdResolution, kSEOpSet, 400), 1);
  ASSERT_EQ(Command(kSECmdDepth, kSEOpSet, c.depth), 1);
  EIMAGETYPE image{c.type, {0, 0}};
  ASSERT_EQ(Command(kSECmdImage, kSEOpSet, 0, &image), 1);
  SInt16 frame[4] = {0, 0, 39, 47};
  ASSERT_EQ(Command(kSECmdScanFrame, kSEOpSet, 0, frame), 1);
  std::int32_t none[3] = {0, 0, 0};
  ASSERT_EQ(Command(kSECmdExposure, kSEOpSet, kSEChannelRGB, none), 1);
  ASSERT_EQ(Command(kSECmdExposure, kSEOpSet, kSEChannelMaster, none), 1);
  EImageInfo info{};
  ASSERT_EQ(Command(kSECmdImageInfo, kSEOpGet, 0, &info), 1);
  const std::vector<UInt8> page = simscanner::TestPage(kPixels, kLines, c.channels, c.bits);
  const auto lineBytes = std::int32_t(page.size() / kLines);
  EXPECT_EQ(info.pixelsPerLine, std::int32_t(kPixels));
  EXPECT_EQ(info.lines, std::int32_t(kLines));
  EXPECT_EQ(info.bytesPerLine, lineBytes);
  std::uint32_t workBuffer = 0;
  EXPECT_EQ(Command(kSECmdIntBufferSize, kSEOpAvailable, 0, &workBuffer), 1);
  EXPECT_GT(workBuffer, 0x4000u);

  EScratchBuffer scratch{};
  EImageInfo started{};
  ASSERT_EQ(Command(kSECmdStartScan, kSEOpSet, reinterpret_cast<std::uintptr_t>(&scratch), &started), 1);
  EXPECT_EQ(started.pixelsPerLine, info.pixelsPerLine);
  EXPECT_EQ(started.lines, info.lines);
  EXPECT_EQ(started.bytesPerLine, info.bytesPerLine);
  std::vector<UInt8> got;
  while (got.size() < page.size()) {
    std::vector<UInt8> chunk(c.each * std::size_t(lineBytes));
    EReadImage read{reinterpret_cast<std::uintptr_t>(chunk.data()), 0, 0, std::int32_t(c.each), -1};
    ASSERT_EQ(Command(kSECmdReadImage, kSEOpSet, 0, &read), 1);
    ASSERT_GT(read.linesDelivered, 0);
    got.insert(got.end(), chunk.begin(), chunk.begin() + read.linesDelivered * lineBytes);
  }
  EXPECT_EQ(got, page);
  // Asking again after the last line delivers nothing and is no error.
  std::vector<UInt8> more(static_cast<std::size_t>(lineBytes));
  EReadImage after{reinterpret_cast<std::uintptr_t>(more.data()), 0, 0, 1, 0};
  EXPECT_EQ(Command(kSECmdReadImage, kSEOpSet, 0, &after), 1);
  EXPECT_EQ(after.linesDelivered, 0);
  EXPECT_EQ(Command(kSECmdStopScan, kSEOpSet), 1);
}

INSTANTIATE_TEST_SUITE_P(Engine, WholeScan,
                         ::testing::Values(ScanCase{"Grey8", 4, 128, 1, 8, 5}, ScanCase{"Grey16", 4, 32768, 1, 16, 4},
                                           ScanCase{"Colour8", 64, 128, 3, 8, 5},
                                           ScanCase{"Colour16", 64, 32768, 3, 16, 12},
                                           ScanCase{"LineArt", 1, 1, 1, 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

class ScanImageTest : public EngineSessionTest {
 protected:
  // An 8-bit grey scan of the square 0..last started.
  void StartGreyScan(SInt16 last, EImageInfo* info) {
    ASSERT_EQ(Command(kSECmdDepth, kSEOpSet, 128), 1);
    EIMAGETYPE image{4, {0, 0}};
    ASSERT_EQ(Command(kSECmdImage, kSEOpSet, 0, &image), 1);
    SInt16 frame[4] = {0, 0, last, last};
    ASSERT_EQ(Command(kSECmdScanFrame, kSEOpSet, 0, frame), 1);
    ASSERT_EQ(Command(kSECmdImageInfo, kSEOpGet, 0, info), 1);
    EScratchBuffer scratch{};
    ASSERT_EQ(Command(kSECmdStartScan, kSEOpSet, reinterpret_cast<std::uintptr_t>(&scratch), info), 1);
  }
};

// A compressing model: the engine turned to compression reads the scanner's
// JPEG stream (command 35), counting its lines by the restart markers, and
// the stream decodes to the chart.
TEST_F(ScanImageTest, ACompressedScanDecodesToTheChart) {
  simscanner::Config config;
  config.compression = true;
  config.original = std::make_shared<simscanner::originals::Chart>();
  OpenDevice(config);
  UInt16 capability = 0;
  ASSERT_EQ(Command(135, kSEOpAvailable, 0, &capability), 1);
  EXPECT_EQ(3, capability);
  struct {
    UInt32 word;
    UInt16 quality;
    std::uintptr_t tables;
  } parameters{0, 50, 0};
  ASSERT_EQ(Command(135, kSEOpSet, 1, &parameters), 1);
  ASSERT_EQ(Command(kSECmdResolution, kSEOpSet, 100), 1);
  ASSERT_EQ(Command(kSECmdDepth, kSEOpSet, 128), 1);
  EIMAGETYPE image{64, {0, 0}};
  ASSERT_EQ(Command(kSECmdImage, kSEOpSet, 0, &image), 1);
  SInt16 frame[4] = {0, 0, 1599, 1199};  // the chart's top left inch by 3/4
  ASSERT_EQ(Command(kSECmdScanFrame, kSEOpSet, 0, frame), 1);
  EImageInfo info{};
  ASSERT_EQ(Command(kSECmdImageInfo, kSEOpGet, 0, &info), 1);
  EXPECT_EQ(100, info.pixelsPerLine);
  EXPECT_EQ(75, info.lines);
  EScratchBuffer scratch{};
  EImageInfo started{};
  ASSERT_EQ(Command(kSECmdStartScan, kSEOpSet, reinterpret_cast<std::uintptr_t>(&scratch), &started), 1);
  std::vector<UInt8> stream;
  UInt32 lines = 0;
  for (int guard = 0; guard < 100 && lines < 75; ++guard) {
    std::vector<UInt8> chunk(1000);
    struct {
      std::uintptr_t buffer;
      UInt32 wanted, delivered, lines;
      UInt16 flags;
    } read{reinterpret_cast<std::uintptr_t>(chunk.data()), UInt32(chunk.size()), 0, 0, 0};
    ASSERT_EQ(Command(35, kSEOpSet, 0, &read), 1);
    stream.insert(stream.end(), chunk.begin(), chunk.begin() + read.delivered);
    lines += read.lines;
  }
  EXPECT_EQ(75u, lines);
  EXPECT_EQ(Command(kSECmdStopScan, kSEOpSet), 1);

  jpeg_decompress_struct d{};
  jpeg_error_mgr errors{};
  d.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, stream.data(), static_cast<unsigned long>(stream.size()));
  ASSERT_EQ(JPEG_HEADER_OK, jpeg_read_header(&d, TRUE));
  jpeg_start_decompress(&d);
  ASSERT_EQ(100u, d.output_width);
  ASSERT_EQ(75u, d.output_height);
  std::vector<UInt8> decoded(100 * 75 * 3);
  while (d.output_scanline < d.output_height) {
    JSAMPROW row = decoded.data() + std::size_t(d.output_scanline) * 300;
    jpeg_read_scanlines(&d, &row, 1);
  }
  jpeg_finish_decompress(&d);
  jpeg_destroy_decompress(&d);
  std::vector<UInt16> chart(decoded.size());
  config.original->Render({0, 0, 100, 100, 100, 75}, {0, 75, chart.data()});
  double error = 0;
  for (std::size_t i = 0; i < decoded.size(); ++i) error += std::abs(decoded[i] - (chart[i] >> 8));
  EXPECT_LT(error / decoded.size(), 3) << "mean level error of the decoded stream";
}

class SingleChannelTest : public EngineSessionTest {
 protected:
  // One 8-bit single-channel scan of the 10 x 12 frame with the given master
  // exposure; the delivered bytes.
  std::vector<UInt8> Scan(SInt16 type, std::int32_t master);
};

std::vector<UInt8> SingleChannelTest::Scan(SInt16 type, std::int32_t master) {
  EIMAGETYPE image{type, {0, 0}};
  SInt16 frame[4] = {0, 0, 39, 47};
  std::int32_t exposure = master;
  EImageInfo info{};
  EScratchBuffer scratch{};
  const SInt16 steps[] = {Command(kSECmdResolution, kSEOpSet, 400),
                          Command(kSECmdDepth, kSEOpSet, 128),
                          Command(kSECmdImage, kSEOpSet, 0, &image),
                          Command(kSECmdScanFrame, kSEOpSet, 0, frame),
                          Command(kSECmdExposure, kSEOpSet, kSEChannelMaster, &exposure),
                          Command(kSECmdImageInfo, kSEOpGet, 0, &info),
                          Command(kSECmdStartScan, kSEOpSet, reinterpret_cast<std::uintptr_t>(&scratch), &info)};
  for (std::size_t i = 0; i < std::size(steps); ++i)
    if (steps[i] != 1) {
      ADD_FAILURE() << "step " << i << " answered " << steps[i];
      return {};
    }
  std::vector<UInt8> got(std::size_t(info.bytesPerLine) * std::size_t(info.lines));
  EReadImage read{reinterpret_cast<std::uintptr_t>(got.data()), 0, 0, info.lines, 0};
  EXPECT_EQ(Command(kSECmdReadImage, kSEOpSet, 0, &read), 1);
  EXPECT_EQ(read.linesDelivered, info.lines);
  EXPECT_EQ(Command(kSECmdStopScan, kSEOpSet), 1);
  return got;
}

// A grey scan (the one single-channel kind this scanner offers) takes the
// master exposure: -50 halves every sample of the plain scan.
TEST_F(SingleChannelTest, GreyScansTakeTheMasterExposure) {
  OpenDevice();
  const std::vector<UInt8> plain = Scan(4, 0);
  const std::vector<UInt8> darker = Scan(4, -50);
  ASSERT_EQ(plain.size(), kPixels * kLines);
  ASSERT_EQ(darker.size(), plain.size());
  int changed = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    ASSERT_EQ(darker[i], plain[i] / 2) << "sample " << i;
    changed += darker[i] != plain[i];
  }
  EXPECT_GT(changed, 0);
}

TEST_F(ScanImageTest, ReadingWithoutAScanIsAnError) {
  OpenDevice();
  std::vector<UInt8> buffer(64);
  EReadImage read{reinterpret_cast<std::uintptr_t>(buffer.data()), 0, 0, 1, 7};
  // The device has no prepared scan: -1003 reaches the host as -185.
  EXPECT_EQ(Command(kSECmdReadImage, kSEOpSet, 0, &read), -185);
  EXPECT_EQ(read.linesDelivered, 0);
  // A request for no lines answers at once and leaves the count alone.
  EReadImage none{reinterpret_cast<std::uintptr_t>(buffer.data()), 0, 0, 0, 7};
  EXPECT_EQ(Command(kSECmdReadImage, kSEOpSet, 0, &none), 1);
  EXPECT_EQ(none.linesDelivered, 7);
}

TEST_F(ScanImageTest, AStoppedScanDeliversNoMoreLines) {
  OpenDevice();
  EImageInfo info{};
  ASSERT_NO_FATAL_FAILURE(StartGreyScan(159, &info));
  std::vector<UInt8> buffer(std::size_t(info.bytesPerLine) * 2);
  EReadImage read{reinterpret_cast<std::uintptr_t>(buffer.data()), 0, 0, 2, 0};
  ASSERT_EQ(Command(kSECmdReadImage, kSEOpSet, 0, &read), 1);
  EXPECT_EQ(read.linesDelivered, 2);
  EXPECT_EQ(Command(kSECmdStopScan, kSEOpSet), 1);
  EXPECT_EQ(Command(kSECmdReadImage, kSEOpSet, 0, &read), -185);
}

// The lamp tells its own warmth: once the scanner has started a scan on it
// (which it does only past its own warm-up) the engine asks for no more
// wait, whatever the warm-up time set; a lamp switched off and on again
// must warm up again.
TEST_F(ScanImageTest, ALampAScanStartedOnAsksForNoWarmUp) {
  OpenDevice();
  std::uint16_t off[2] = {0, 0}, on[2] = {1, 180}, lamp[2] = {};
  ASSERT_EQ(Command(kSECmdLampControl, kSEOpSet, reinterpret_cast<std::uintptr_t>(off)), 1);
  ASSERT_EQ(Command(kSECmdLampControl, kSEOpSet, reinterpret_cast<std::uintptr_t>(on)), 1);
  ASSERT_EQ(Command(kSECmdLampControl, kSEOpGet, 0, lamp), 1);
  EXPECT_EQ(lamp[0], 3);
  EXPECT_EQ(lamp[1], 180);
  // The simulated lamp warms in seconds.
  TBClockAdvanceTicks(5 * 60);
  EImageInfo info{};
  ASSERT_NO_FATAL_FAILURE(StartGreyScan(15, &info));
  EXPECT_EQ(Command(kSECmdStopScan, kSEOpSet), 1);
  ASSERT_EQ(Command(kSECmdLampControl, kSEOpGet, 0, lamp), 1);
  EXPECT_EQ(lamp[0], 5);
  EXPECT_EQ(lamp[1], 0);

  ASSERT_EQ(Command(kSECmdLampControl, kSEOpSet, reinterpret_cast<std::uintptr_t>(off)), 1);
  ASSERT_EQ(Command(kSECmdLampControl, kSEOpSet, reinterpret_cast<std::uintptr_t>(on)), 1);
  ASSERT_EQ(Command(kSECmdLampControl, kSEOpGet, 0, lamp), 1);
  EXPECT_EQ(lamp[0], 3);
  EXPECT_EQ(lamp[1], 180);
}

}  // namespace
}  // namespace enginetest
