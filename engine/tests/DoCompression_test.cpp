// SPDX-License-Identifier: GPL-3.0-or-later
// Compression settings, quantisation tables and the line count of a
// compressed chunk.
#include "CommandEngine.h"

#include <vector>

using namespace enginetest;

namespace {

using DoCompressionTest = CommandEngineTest;

// The engine reads this through an untyped address, so field order and widths must match its own
// view. A tables address of 0 means none are supplied; otherwise it points to 128 bytes.
struct Record {
  UInt32 word;
  UInt16 quality;
  std::uintptr_t tables;
};

// The meaning of value changes with the operation: for 3 it switches compression on (1) or off
// (0), for 1 and 2 it is the address where the mode is written. Operation 0 writes the capability
// through data.
ECDB Block(std::int16_t op, std::uintptr_t value, void* data) {
  ECDB b{};
  b.code = kSECmdCompression;
  b.operation = op;
  b.value = value;
  b.data = reinterpret_cast<std::uintptr_t>(data);
  return b;
}

TEST_F(DoCompressionTest, WithoutTheCapabilityCompressionStaysOff) {
  EBase& e = Engine();
  // Starts nonzero so that the 0 read back must have been written by the engine.
  UInt16 cap = 9;
  ECDB ask = Block(0, 0, &cap);
  EXPECT_EQ(e.DoCompression(&ask), 1);
  EXPECT_EQ(cap, 0);
  Record r{7, 50, 0};
  ECDB on = Block(3, 1, &r);
  EXPECT_EQ(e.DoCompression(&on), -108);
  EXPECT_FALSE(e.Compressing());
}

TEST_F(DoCompressionTest, QualityAndTables) {
  EBase& e = Engine();
  // Without a capability, every request to switch on would end in -108, as the test above shows.
  EBaseAccess::CompressionCap(e) = 3;
  e.JpegInit();
  const auto quality50 = EBaseAccess::Tables(e);
  EXPECT_EQ(quality50[0], 8);
  EXPECT_EQ(quality50[3], 8);
  Record r{7, 55, 0};
  ECDB set = Block(3, 1, &r);
  EXPECT_EQ(e.DoCompression(&set), 1);
  EXPECT_EQ(EBaseAccess::Tables(e), quality50);  // 55 selects the quality-50 pair
  EXPECT_EQ(EBaseAccess::Quality(e), 55);
  r.quality = 100;
  EXPECT_EQ(e.DoCompression(&set), 1);
  const auto quality100 = EBaseAccess::Tables(e);
  EXPECT_EQ(quality100[0], 1);
  r.quality = 0;  // keeps the current tables
  EXPECT_EQ(e.DoCompression(&set), 1);
  EXPECT_EQ(EBaseAccess::Tables(e), quality100);
  r.quality = 101;
  // Quality runs up to 100; 101 is refused.
  EXPECT_EQ(e.DoCompression(&set), -108);
  // Tables given in zig-zag order come back unchanged.
  std::vector<UInt8> mine(128), back(128);
  // Distinct values from 1 to 128 expose any entry that lands in the wrong place.
  for (int i = 0; i < 128; ++i) mine[i] = UInt8(i + 1);
  r = {7, 80, reinterpret_cast<std::uintptr_t>(mine.data())};
  EXPECT_EQ(e.DoCompression(&set), 1);
  EXPECT_EQ(EBaseAccess::Tables(e)[8], 3);  // row-major entry 8 is zig-zag position 2
  UInt16 mode = 0;
  // The 9 must come back as 0, which shows that reading overwrites the word.
  Record out{9, 0, reinterpret_cast<std::uintptr_t>(back.data())};
  ECDB get = Block(1, reinterpret_cast<std::uintptr_t>(&mode), &out);
  EXPECT_EQ(e.DoCompression(&get), 1);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(out.word, 0u);
  EXPECT_EQ(out.quality, 80);
  EXPECT_EQ(back, mine);
  ECDB defaults = Block(2, reinterpret_cast<std::uintptr_t>(&mode), &out);
  EXPECT_EQ(e.DoCompression(&defaults), 1);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(out.quality, 50);
  // The default tables are also delivered in zig-zag order, so position 2 holds row-major entry 8.
  EXPECT_EQ(back[2], quality50[8]);
  // Switching off needs no record.
  ECDB off = Block(3, 0, nullptr);
  EXPECT_EQ(e.DoCompression(&off), 1);
  EXPECT_FALSE(e.Compressing());
}

TEST_F(DoCompressionTest, StoppingEndsCompressionBeforeTheAbort) {
  EBase& e = Engine();
  EBaseAccess::CompressionCap(e) = 3;
  Record r{0, 50, 0};
  ECDB on = Block(3, 1, &r);
  ASSERT_EQ(e.DoCompression(&on), 1);
  ASSERT_TRUE(e.Compressing());
  // Cleared after compression is on, so the recording holds only what the stop command sends.
  scanner_->ClearRecording();
  ECDB stop{};
  stop.code = 33;
  e.Entry(&stop);
  EXPECT_FALSE(e.Compressing());
  // Nothing was held in the scanner, so nothing was drained: only the abort.
  for (const auto& t : scanner_->Recording()) EXPECT_NE(t.kind, simscanner::Transfer::BulkIn);
}

TEST_F(DoCompressionTest, RestartMarkersCountEightLinesEach) {
  EBase& e = Engine();
  // FF D0, FF D7 and FF D3 are restart markers, giving 3 x 8 = 24 lines. FF D8 starts an image and
  // does not count, nor does the lone FF at the end. The first four bytes end between FF and D0,
  // hence 0 below.
  const std::vector<UInt8> chunk = {0xFF, 0xD8, 1, 0xFF, 0xD0, 2, 0xFF, 0xD7, 0xFF, 0xD3, 0xFF, 0xD8, 0xFF};
  EXPECT_EQ(e.GetCompressionLineCount(chunk.data(), UInt32(chunk.size())), 24u);
  // A marker cut at the end of the data does not count.
  EXPECT_EQ(e.GetCompressionLineCount(chunk.data(), 4), 0u);
}

TEST_F(DoCompressionTest, CompressedReadsNeedEightBitColour) {
  EBase& e = Engine();
  std::vector<UInt8> buffer(64);
  // Passed by address like the record above, so its layout must match what the engine reads.
  struct {
    std::uintptr_t buffer;
    UInt32 wanted, delivered, lines;
    UInt16 flags;
  } read{reinterpret_cast<std::uintptr_t>(buffer.data()), 64, 0, 0, 0};
  ECDB b{};
  b.code = kSECmdReadCompressed;
  b.data = reinterpret_cast<std::uintptr_t>(&read);
  EXPECT_EQ(e.DoScanCompressionImage(&b), -108);
}

}  // namespace
