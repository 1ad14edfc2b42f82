// SPDX-License-Identifier: GPL-3.0-or-later
// A final-scan sequence from the framework's module table, driving the real
// engine bundle over the simulated scanner (SUITE_USB=simulated) into
// memory: the whole test page in blocks, in chunks and in one read, in 8-
// and in 16-bit samples, and the chart's corner in 16-bit samples (the
// scanner sends deeper samples as big-endian words; the pipeline's modules
// read them in host order).
#include "AccessTest.h"
#include "PipelineFixtures.h"

#include <servicore/ScanModule.h>
#include <servicore/ScanTask.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/SequenceSelection.h>
#include <servicore/SettingsDefaults.h>
#include <simscanner/SimScanner.h>
#include <testsupport/BuildTree.h>

#include <toolbox/Endian.h>
#include <toolbox/Time.h>
#include <toolbox/USB.h>

#include <cstdlib>
#include <cstring>

namespace pipelinetest {
namespace {

using accesstest::AccessTest;

constexpr SInt32 kDpi = 400;
constexpr SInt32 kUnitsPerPixel = 144000 / kDpi;

class FinalScanSimulatedTest : public AccessTest {
 protected:
  void SetUp() override { OpenSimulatedScanner(testsupport::BuildPath(ENGINE_BUNDLE)); }
  void TearDown() override { CloseSimulatedScanner(); }
};

struct Case {
  const char* name;
  SInt32 pixels;
  SInt32 chunk;  // -1: none
  bool progress;
  SInt16 bits = 8;
};

// The test page as the pipeline holds it: deeper samples in host order.
std::vector<UInt8> HostOrderPage(UInt32 pixels, UInt32 lines, SInt16 bits) {
  std::vector<UInt8> page = simscanner::TestPage(pixels, lines, 3, bits);
  if (bits > 8)
    for (std::size_t i = 0; i + 1 < page.size(); i += 2) {
      const UInt16 v = be::Get16(&page[i]);
      std::memcpy(&page[i], &v, 2);
    }
  return page;
}

// A job of `pixels` by `lines` from the bed's corner at kDpi, its tone at
// rest, with the default output highlights (red, green, blue and master):
// the tone module stands aside.
void SetUpJob(Settings& job, SInt16 bits, SInt32 pixels, SInt32 lines) {
  GetDefaultUISB(job.uisb, 0, 0);
  for (int word : {579, 580, 581, 586}) job.uipb->set16(UIPB::whiteBlackWordAt(word), 65535);
  job.uisb->setS16(uisb::kImageType, 3);
  job.uisb->setS16(uisb::kBitsPerChannel, bits);
  job.uisb->set32(uisb::kResolution, kDpi);
  job.uisb->setRect(uisb::kScanFrame, LONGRECT{0, 0, pixels * kUnitsPerPixel, lines * kUnitsPerPixel});
  job.uisb->setS32(uisb::kOutputWidth, pixels * kUnitsPerPixel);
  job.uisb->setS32(uisb::kOutputHeight, lines * kUnitsPerPixel);
  job.uipb->setS16(uipb::kMediaCode, 1);
}

// The job's final scan through its sequence into memory, nine rows a step,
// the colour rows appended to `got`; chunk -1 reads without a chunk size.
void ScanThroughTheSequence(Settings& job, SInt32 pixels, SInt32 lines, SInt32 chunk, ProgBase* p,
                            std::vector<UInt8>* got) {
  const SInt32 rowBytes = 3 * pixels * (job.uisb->s16(uisb::kBitsPerChannel) > 8 ? 2 : 1);
  ModuleTableHdl table = SSEQ::getSequence(SQID_GetFinalScanID(0, GetSequenceImageType(job.uisb, job.uipb), 0, 0, 1));
  ASSERT_NE(nullptr, table);
  auto seq = std::make_unique<SSEQ>(table);
  ASSERT_EQ(1, seq->init());
  ASSERT_EQ(1, seq->parameters(job.uisb, job.uipb, 0));
  if (chunk != -1) {
    ASSERT_EQ(1, seq->setModule(nullptr, kScanModuleType, kObjChunkSizeRequest, 0, 0, chunk, 0));
  }
  BufferListRef list = seq->allocation(0, 0);
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(1, seq->assignBuffers(list));
  ImageInfo info{-1, -1, 0};
  ASSERT_EQ(1, seq->imageInfo(&info));
  EXPECT_EQ(pixels, info.width);
  EXPECT_EQ(lines, info.height);
  ASSERT_EQ(1, seq->lockBuffers());
  ASSERT_EQ(1, seq->start(nullptr, p));
  for (SInt32 top = 0; top < lines;) {
    LONGRECT want{0, top, pixels, std::min(top + 9, lines)}, rows{};
    IMAGEBUF strip{};
    ASSERT_EQ(1, seq->cont(&want, &rows, &strip, p));
    for (SInt32 y = 0; y < rows.bottom - rows.top; ++y) {
      const UInt8* row = reinterpret_cast<UInt8*>(strip.planes[0]) + std::size_t(y) * std::size_t(strip.rowBytes);
      got->insert(got->end(), row, row + rowBytes);
    }
    top = rows.bottom;
  }
  EXPECT_EQ(1, seq->finish());
  seq->unlockBuffers();
  seq->deallocation(list);
  seq->term();
  seq.reset();
  SSEQ::disposeSequence(table);
}

class FinalScan : public FinalScanSimulatedTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FinalScan, TheTestPageArrivesWhole) {
  const Case& c = GetParam();
  constexpr SInt32 kLines = 40;
  Settings job(c.bits, 3);
  SetUpJob(job, c.bits, c.pixels, kLines);
  RecordingProgress progress;
  std::vector<UInt8> got;
  ScanThroughTheSequence(job, c.pixels, kLines, c.chunk, c.progress ? &progress : nullptr, &got);
  EXPECT_EQ(HostOrderPage(UInt32(c.pixels), kLines, c.bits), got);
  if (c.progress) {
    EXPECT_EQ(progress.total, progress.done);
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, FinalScan,
                         ::testing::Values(Case{"Blocks", 10, -1, true}, Case{"Chunks", 10, 0, true},
                                           Case{"OneRead", 10, -1, false}, Case{"OddWidthBlocks", 7, -1, true},
                                           Case{"Blocks16", 10, -1, true, 16}, Case{"Chunks16", 10, 0, true, 16},
                                           Case{"OneRead16", 10, -1, false, 16}),
                         [](const auto& i) { return std::string(i.param.name); });

// The chart's top left corner in 16 bits a channel: the samples reach the
// modules in host order, the paper light and the orientation mark dark
// (read the other way round, the paper's words come out dim).
class FinalChartScanTest : public AccessTest {
 protected:
  void SetUp() override { OpenSimulatedScanner(testsupport::BuildPath(ENGINE_BUNDLE), "chart"); }
  void TearDown() override { CloseSimulatedScanner(); }
};

TEST_F(FinalChartScanTest, SixteenBitSamplesReachTheModulesInHostOrder) {
  // Half an inch square from the corner: paper, then the mark from 0.15 inch.
  constexpr SInt32 kSide = kDpi / 2;
  Settings job(16, 3);
  SetUpJob(job, 16, kSide, kSide);
  std::vector<UInt8> got;
  ScanThroughTheSequence(job, kSide, kSide, -1, nullptr, &got);
  ASSERT_EQ(got.size(), std::size_t(kSide) * kSide * 6);
  auto green = [&](SInt32 x, SInt32 y) {
    UInt16 v = 0;
    std::memcpy(&v, &got[(std::size_t(y) * kSide + std::size_t(x)) * 6 + 2], 2);
    return double(v) / 65535;
  };
  const SInt32 paper = kDpi / 20, mark = kDpi * 3 / 10;  // 0.05 and 0.3 inch in
  EXPECT_GT(green(paper, paper), 0.85);
  EXPECT_LT(green(mark, mark), 0.3);
}

}  // namespace
}  // namespace pipelinetest
