// SPDX-License-Identifier: GPL-3.0-or-later
// The scan module against the test engine bundle: a final-scan sequence to
// memory read in blocks, in chunks and in one read, with progress and stop;
// the block path's hand-out, its bounded read-ahead and its end; odd engine
// row bytes.
#include "AccessTest.h"
#include "PipelineFixtures.h"

#include <servicore/EngineCalls.h>
#include <servicore/ScanModule.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace pipelinetest {
namespace {

using accesstest::AccessTest;
using accessfixtures::Engine;

class ScanModuleTest : public AccessTest {
 protected:
  void SetUp() override {
    Engine(0).answers[{kSECmdTestReady, kSEOpAvailable}] = {kSEStatusOK, {}};
    LoadEngineA();
  }
  void TearDown() override {
    if (list_) seq_->deallocation(list_);
    if (seq_) seq_->term();
    delete seq_;
    SSEQ::disposeSequence(table_);
  }

  // Engine image: `width` grey pixels a line, `lines` lines, `rowBytes`.
  void Image(SInt32 width, SInt32 lines, SInt32 rowBytes) { Engine(0).image = EImageInfo{width, lines, rowBytes}; }

  // Builds, allocates and starts a final scan of the engine's image; the
  // scan buffer holds `bufferRows` rows at the module's row bytes.
  void Start(SInt32 chunk, SInt32 bufferRows, ProgBase* progress) {
    table_ = MakeTable({{"scan", "none", 0, 0, 0, 0, 0, 0x80000001u}, {"mom ", "scn1", 1}});
    seq_ = new SSEQ(table_);
    ASSERT_EQ(1, seq_->constructResult());
    ASSERT_EQ(1, seq_->init());
    ASSERT_EQ(1, seq_->parameters(settings_.uisb, settings_.uipb, 0));
    if (chunk != -1) {
      ASSERT_EQ(1, seq_->setModule(nullptr, kScanModuleType, kObjChunkSizeRequest, 0, 0, chunk, 0));
    }
    const SInt32 rb = (Engine(0).image.bytesPerLine + 1) & ~1;
    list_ = seq_->allocation(rb * bufferRows, rb * bufferRows);
    ASSERT_NE(nullptr, list_);
    ASSERT_EQ(1, seq_->assignBuffers(list_));
    ImageInfo info{-1, -1, 0};
    ASSERT_EQ(1, seq_->imageInfo(&info));
    ASSERT_EQ(1, seq_->lockBuffers());
    ASSERT_EQ(1, seq_->start(nullptr, progress));
  }

  // Reads strips of `rows` until the image ends or a step fails; the
  // rows as delivered, and the last result.
  SInt16 ReadAll(SInt32 rows, ProgBase* progress, std::vector<std::vector<UInt8>>* out) {
    LONGRECT image = seq_->imageRect();
    SInt32 top = 0;
    while (top < image.bottom) {
      LONGRECT want{0, top, image.right, std::min(top + rows, image.bottom)}, got{};
      IMAGEBUF strip{};
      const SInt16 r = seq_->cont(&want, &got, &strip, progress);
      if (r != 1) return r;
      EXPECT_EQ(top, got.top);
      EXPECT_LE(got.bottom - got.top, rows);
      for (SInt32 y = 0; y < got.bottom - got.top; ++y) {
        const UInt8* row = reinterpret_cast<UInt8*>(strip.planes[0]) + std::size_t(y) * std::size_t(strip.rowBytes);
        out->emplace_back(row, row + strip.width);
      }
      top = got.bottom;
    }
    return 1;
  }

  Settings settings_{8, 2};
  ModuleTableHdl table_ = nullptr;
  SSEQ* seq_ = nullptr;
  BufferListRef list_ = nullptr;
};

// Every delivered line of the test engine is filled with its line number.
void ExpectLines(const std::vector<std::vector<UInt8>>& rows, SInt32 lines, SInt32 width) {
  ASSERT_EQ(std::size_t(lines), rows.size());
  for (SInt32 y = 0; y < lines; ++y) {
    ASSERT_EQ(std::size_t(width), rows[std::size_t(y)].size());
    EXPECT_EQ(std::vector<UInt8>(std::size_t(width), UInt8(y)), rows[std::size_t(y)]) << "line " << y;
  }
}

TEST_F(ScanModuleTest, AWholeImageArrivesInBlocksInChunksAndInOneRead) {
  struct Case {
    const char* name;
    SInt32 chunk;
    bool progress;
    SInt32 rows;  // asked per step
  };
  const Case cases[] = {
      {"blocks", -1, true, 7}, {"chunks", 0, true, 100}, {"chunk of 5", 5, true, 100}, {"one read", -1, false, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image(10, 100, 10);
    RecordingProgress progress;
    Start(c.chunk, 100, c.progress ? &progress : nullptr);
    std::vector<std::vector<UInt8>> rows;
    EXPECT_EQ(1, ReadAll(c.rows, c.progress ? &progress : nullptr, &rows));
    ExpectLines(rows, 100, 10);
    if (c.progress) {
      EXPECT_EQ(progress.total, progress.done);
      ExpectLines(progress.shown, 100, 10);
    }
    EXPECT_EQ(1, seq_->finish());
    EXPECT_EQ(1, seq_->unlockBuffers());
    TearDown();
    list_ = nullptr, seq_ = nullptr, table_ = nullptr;
  }
}

TEST_F(ScanModuleTest, BlocksHandOutAtMostTheRowsAskedAndKeepTheRest) {
  // The first step asks for 64 rows, so blocks hold 64; later steps ask 5.
  Image(4, 80, 4);
  RecordingProgress progress;
  Start(-1, 80, &progress);
  std::vector<std::vector<UInt8>> rows;
  LONGRECT want{0, 0, 4, 64}, got{};
  IMAGEBUF strip{};
  ASSERT_EQ(1, seq_->cont(&want, &got, &strip, &progress));
  EXPECT_EQ(64, got.bottom);
  for (SInt32 top = 64; top < 80; top = got.bottom) {
    want = LONGRECT{0, top, 4, std::min(top + 5, 80)};
    ASSERT_EQ(1, seq_->cont(&want, &got, &strip, &progress));
    EXPECT_EQ(want.bottom, got.bottom);
    EXPECT_EQ(UInt8(top), UInt8(strip.planes[0][0]));
  }
}

// The block task ends with each scan: a scan ended early, then whole scans
// through the same sequence, each read in blocks from its first line (the
// old task's end used to be taken for the new scan's, with no rows).
TEST_F(ScanModuleTest, ScansAgainThroughTheSequenceReadInBlocksAgain) {
  Image(10, 40, 10);
  RecordingProgress progress;
  Start(-1, 40, &progress);
  LONGRECT want{0, 0, 10, 5}, got{};
  IMAGEBUF strip{};
  ASSERT_EQ(1, seq_->cont(&want, &got, &strip, &progress));
  EXPECT_EQ(1, seq_->finish());
  for (int scan = 0; scan < 2; ++scan) {
    SCOPED_TRACE(scan);
    ASSERT_EQ(1, seq_->start(nullptr, &progress));
    std::vector<std::vector<UInt8>> rows;
    EXPECT_EQ(1, ReadAll(7, &progress, &rows));
    ExpectLines(rows, 40, 10);
    EXPECT_EQ(1, seq_->finish());
  }
}

TEST_F(ScanModuleTest, TheBlockTasksEndReachesTheWaitingSide) {
  struct Case {
    const char* name;
    SInt16 engine;
    SInt16 expected;
  };
  const Case cases[] = {{"engine error", -1004, -1004}, {"no memory", -109, kSSEQMemoryErr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image(4, 200, 4);
    int reads = 0;
    Engine(0).readStatus = kSEStatusOK;
    Engine(0).onCommand = [&](const ECDB& b) {
      if (b.code == kSECmdReadImage && ++reads == 2) Engine(0).readStatus = c.engine;
    };
    RecordingProgress progress;
    Start(-1, 200, &progress);
    std::vector<std::vector<UInt8>> rows;
    EXPECT_EQ(c.expected, ReadAll(10, &progress, &rows));
    EXPECT_EQ(10u, rows.size());  // the first block (10 lines, as first asked), then the status
    EXPECT_EQ(1, seq_->finish());
    seq_->unlockBuffers();
    Engine(0).onCommand = nullptr;
    TearDown();
    list_ = nullptr, seq_ = nullptr, table_ = nullptr;
  }
}

// The block task reads ahead only as many blocks as the budget allows (16
// blocks of 40 bytes here), however far the sequence lags, and a finish
// while it waits for room ends it.
TEST_F(ScanModuleTest, TheBlockTaskReadsAheadABoundedNumberOfBlocks) {
  Image(4, 2000, 4);
  std::atomic<int> reads{0};
  Engine(0).onCommand = [&](const ECDB& b) {
    if (b.code == kSECmdReadImage) ++reads;
  };
  RecordingProgress progress;
  Start(-1, 2000, &progress);
  LONGRECT want{0, 0, 4, 10}, got{};
  IMAGEBUF strip{};
  ASSERT_EQ(1, seq_->cont(&want, &got, &strip, &progress));
  // The first block, handed out whole, and the 16 the task may hold.
  constexpr int kMostReads = 17;
  // (up to twenty seconds for them, on a loaded machine)
  for (int i = 0; i < 4000 && reads.load() < kMostReads; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(kMostReads, reads.load());
  EXPECT_EQ(1, seq_->finish());
  EXPECT_EQ(kMostReads, reads.load());
  Engine(0).onCommand = nullptr;
}

// The progress is shown the rows as delivered, in chunks and in blocks.
TEST_F(ScanModuleTest, OddEngineRowBytesScan) {
  for (const SInt32 chunk : {0, -1}) {
    SCOPED_TRACE(chunk);
    Image(7, 30, 7);
    RecordingProgress progress;
    Start(chunk, 30, &progress);
    std::vector<std::vector<UInt8>> rows;
    EXPECT_EQ(1, ReadAll(4, &progress, &rows));
    ExpectLines(rows, 30, 7);
    ExpectLines(progress.shown, 30, 7);
    EXPECT_EQ(1, seq_->finish());
    EXPECT_EQ(1, seq_->unlockBuffers());
    TearDown();
    list_ = nullptr, seq_ = nullptr, table_ = nullptr;
  }
}

TEST_F(ScanModuleTest, AStopFromTheProgressEndsTheScan) {
  Image(4, 100, 4);
  RecordingProgress progress(2);
  Start(0, 100, &progress);
  std::vector<std::vector<UInt8>> rows;
  EXPECT_EQ(kSSEQUserStopErr, ReadAll(100, &progress, &rows));
  EXPECT_EQ(1, seq_->finish());
}

// The engine turns a call away while another thread's is inside it (the
// windows ask for the scanner's depths while a prescan reads): a read it
// turned away reached no scanner and is read again once the other call is
// out. The block task took it for a read of no rows and ended the scan,
// which failed with "The scanner sent no rows".
TEST_F(ScanModuleTest, AReadTheEngineTurnsAwayIsReadAgain) {
  using namespace std::chrono_literals;
  Image(10, 60, 10);
  RecordingProgress progress;
  Start(-1, 60, &progress);
  // The other call stays inside the engine until the engine has turned a
  // call away (at most twenty seconds, against a hang).
  std::atomic<bool> inside{false};
  Engine(0).onCommand = [&](const ECDB& b) {
    if (b.code != kSECmdDepth) return;
    inside = true;
    for (int i = 0; i < 20000 && accessfixtures::RefusedBusyCalls(0) == 0; ++i) std::this_thread::sleep_for(1ms);
  };
  std::thread other([] {
    UInt16 depths = 0;
    SInt16 status = 0;
    SECapAvail(kSECmdDepth, 0, SEData(&depths), &status);
  });
  for (int i = 0; i < 20000 && !inside; ++i) std::this_thread::sleep_for(1ms);
  std::vector<std::vector<UInt8>> rows;
  const SInt16 result = inside ? ReadAll(7, &progress, &rows) : SInt16(0);
  other.join();
  Engine(0).onCommand = nullptr;
  ASSERT_TRUE(inside) << "the other call reached the engine";
  EXPECT_GE(accessfixtures::RefusedBusyCalls(0), 1) << "the scan's first read was turned away";
  EXPECT_EQ(1, result);
  ExpectLines(rows, 60, 10);
}

TEST_F(ScanModuleTest, RowsAboveThoseDeliveredAreRefused) {
  Image(4, 20, 4);
  Start(-1, 20, nullptr);
  LONGRECT want{0, 0, 4, 10}, got{};
  IMAGEBUF strip{};
  ASSERT_EQ(1, seq_->cont(&want, &got, &strip, nullptr));
  want = LONGRECT{0, 5, 4, 10};
  EXPECT_EQ(kSSEQRowOrderErr, seq_->cont(&want, &got, &strip, nullptr));
}

}  // namespace
}  // namespace pipelinetest
