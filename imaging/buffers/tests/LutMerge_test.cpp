// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/LutMerge.h>

#include <gtest/gtest.h>
#include <toolbox/Errors.h>
#include <toolbox/Memory.h>

#include <bit>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace lutmerge_test {

constexpr int kGuard = 16;
constexpr unsigned char kGuardByte = 0xEE;

// A table record over test-owned memory: each table is followed by guard
// bytes, so a write past its entries shows.
struct TestLut {
  LUT lut{};
  std::vector<unsigned char> mem[4];

  TestLut(SInt32 entries, SInt16 outBytes, unsigned channels = 15, unsigned seed = 1) {
    const Size bytes = entries == 256 || outBytes == 1 ? entries : 2 * Size(entries);
    std::mt19937 gen(seed);
    void* t[4] = {};
    for (int c = 0; c < 4; ++c) {
      if (!(channels >> c & 1)) continue;
      mem[c].assign(std::size_t(bytes + kGuard), kGuardByte);
      for (Size i = 0; i < bytes; ++i) mem[c][i] = static_cast<unsigned char>(gen());
      t[c] = mem[c].data();
    }
    IP2_SetLut(&lut, t[0], t[1], t[2], t[3], entries, outBytes);
  }
  LUT* get() { return &lut; }

  bool Words() const { return lut.entries != 256 && lut.outBytes == 2; }
  UInt32 At(int c, SInt32 i) const {
    if (!Words()) return mem[c][i];
    UInt16 v;
    std::memcpy(&v, &mem[c][2 * i], 2);
    return v;
  }
  void Set(int c, SInt32 i, UInt32 v) {
    if (!Words()) {
      mem[c][i] = UInt8(v);
    } else {
      const UInt16 w = UInt16(v);
      std::memcpy(&mem[c][2 * i], &w, 2);
    }
  }
  // Values within the entry width's depth, as the table builders make them.
  void Limit(int bits) {
    for (int c = 0; c < 4; ++c)
      if (!mem[c].empty())
        for (SInt32 i = 0; i < lut.entries; ++i) Set(c, i, At(c, i) & ((1u << bits) - 1));
  }
  void Identity() {
    for (int c = 0; c < 4; ++c)
      if (!mem[c].empty())
        for (SInt32 i = 0; i < lut.entries; ++i) Set(c, i, Words() ? i : i * 256 / lut.entries);
  }
  bool GuardsIntact() const {
    for (const auto& m : mem)
      for (std::size_t i = m.size() < kGuard ? 0 : m.size() - kGuard; i < m.size(); ++i)
        if (m[i] != kGuardByte) return false;
    return true;
  }
};

struct Deep {
  SInt32 entries;
  int bits;
  SInt32 k;  // entries per 8-bit step
};
constexpr Deep kDeep[] = {{1024, 10, 4}, {4096, 12, 16}, {16384, 14, 64}, {65536, 16, 256}};

std::string Name(const Deep& d, int width) {
  return std::to_string(d.entries) + "x" + std::to_string(width);
}

// ---- IPConvertLut ----------------------------------------------------------

TEST(ConvertLut, SpreadsA256EntryTableToEachDeepCount) {
  for (const Deep& d : kDeep)
    for (int width : {1, 2}) {
      TestLut src(256, 1, 15, 3), dst(d.entries, SInt16(width), 15, 4);
      ASSERT_EQ(1, IPConvertLut(src.get(), 15, dst.get())) << Name(d, width);
      const int shift = width == 2 ? d.bits - 8 : 0;
      for (int c = 0; c < 4; ++c)
        for (SInt32 i = 0; i < d.entries; ++i)
          ASSERT_EQ(src.At(c, i / d.k) << shift, dst.At(c, i)) << Name(d, width) << " entry " << i;
      EXPECT_TRUE(dst.GuardsIntact());
    }
}

// The values the 4096-entry conversions give for a source whose entry i is
// i: entries 0 to 15 take entry 0, 4080 to 4095 entry 255, and 16-bit
// entries are the bytes times 16.
TEST(ConvertLut, SpreadTo4096ByHand) {
  TestLut src(256, 1, 1);
  src.Identity();
  TestLut bytes(4096, 1, 1), words(4096, 2, 1);
  ASSERT_EQ(1, IPConvertLut(src.get(), 1, bytes.get()));
  ASSERT_EQ(1, IPConvertLut(src.get(), 1, words.get()));
  for (SInt32 i : {0, 15}) EXPECT_EQ(0u, bytes.At(0, i));
  EXPECT_EQ(1u, bytes.At(0, 16));
  for (SInt32 i : {4080, 4095}) {
    EXPECT_EQ(255u, bytes.At(0, i));
    EXPECT_EQ(4080u, words.At(0, i));
  }
  EXPECT_EQ(16u, words.At(0, 31));
}

TEST(ConvertLut, ThinsEachDeepCountTo256Entries) {
  for (const Deep& d : kDeep)
    for (int width : {1, 2}) {
      TestLut src(d.entries, SInt16(width), 15, 5), dst(256, 1, 15, 6);
      if (width == 2) src.Limit(d.bits);
      ASSERT_EQ(1, IPConvertLut(src.get(), 15, dst.get())) << Name(d, width);
      const int shift = width == 2 ? d.bits - 8 : 0;
      for (int c = 0; c < 4; ++c)
        for (SInt32 j = 0; j < 256; ++j)
          ASSERT_EQ(src.At(c, j * d.k) >> shift, dst.At(c, j)) << Name(d, width) << " entry " << j;
      EXPECT_TRUE(dst.GuardsIntact()) << Name(d, width);
    }
}

// 65536 16-bit entries to 256: entry j is source entry j * 256 shifted
// right by 8, and exactly 256 bytes are written even into a larger table.
TEST(ConvertLut, ThinFrom65536WritesExactly256Entries) {
  TestLut src(65536, 2, 1);
  src.Identity();
  std::vector<unsigned char> memory(1024, 0x5A);
  LUT dst{};
  SetLut(&dst, memory.data(), nullptr, nullptr, 256, 1);
  ASSERT_EQ(1, IPConvertLut(src.get(), 1, &dst));
  for (int j = 0; j < 256; ++j) ASSERT_EQ(j, memory[j]);
  for (std::size_t i = 256; i < memory.size(); ++i) ASSERT_EQ(0x5A, memory[i]);
}

// Equal counts copy, narrowing or widening to the destination's width.
TEST(ConvertLut, EqualCountsCopyToTheDestinationWidth) {
  for (const Deep& d : kDeep)
    for (int from : {1, 2})
      for (int to : {1, 2}) {
        TestLut src(d.entries, SInt16(from), 15, 7), dst(d.entries, SInt16(to), 15, 8);
        if (from == 2) src.Limit(d.bits);
        ASSERT_EQ(1, IPConvertLut(src.get(), 15, dst.get())) << Name(d, from) << " to " << to;
        for (int c = 0; c < 4; ++c)
          for (SInt32 i = 0; i < d.entries; ++i) {
            UInt32 want = src.At(c, i);
            if (from == 1 && to == 2) want <<= d.bits - 8;
            if (from == 2 && to == 1) want >>= d.bits - 8;
            ASSERT_EQ(want, dst.At(c, i)) << Name(d, from) << " to " << to << " entry " << i;
          }
        EXPECT_TRUE(dst.GuardsIntact());
      }
  TestLut src(256, 1, 15, 9), dst(256, 1, 15, 10);
  ASSERT_EQ(1, IPConvertLut(src.get(), 15, dst.get()));
  EXPECT_EQ(src.mem[2], dst.mem[2]);
}

// 4095 narrows to 255, and a stray entry above 12 bits tops out at 255
// instead of wrapping to a dark value.
TEST(ConvertLut, NarrowingTruncatesAndNeverWraps) {
  TestLut src(4096, 2, 1), dst(4096, 1, 1);
  src.Set(0, 0, 4095);
  src.Set(0, 1, 4080);
  src.Set(0, 2, 4079);
  src.Set(0, 3, 0x1000);
  src.Set(0, 4, 0xFFFF);
  ASSERT_EQ(1, IPConvertLut(src.get(), 1, dst.get()));
  EXPECT_EQ(255u, dst.At(0, 0));
  EXPECT_EQ(255u, dst.At(0, 1));
  EXPECT_EQ(254u, dst.At(0, 2));
  EXPECT_EQ(255u, dst.At(0, 3));
  EXPECT_EQ(255u, dst.At(0, 4));
}

TEST(ConvertLut, ChannelsFollowTheFlagsAndTheSourceTables) {
  TestLut src(256, 1, 0b1011, 11), dst(4096, 1, 15, 12);
  const TestLut before = dst;
  // Flag 4 selects table 3, which the source lacks; flag 8 selects table 4.
  ASSERT_EQ(1, IPConvertLut(src.get(), 2 | 4 | 8, dst.get()));
  EXPECT_EQ(before.mem[0], dst.mem[0]);
  EXPECT_EQ(before.mem[2], dst.mem[2]);
  EXPECT_EQ(src.At(1, 200), dst.At(1, 200 * 16));
  EXPECT_EQ(src.At(3, 255), dst.At(3, 4095));
}

TEST(ConvertLut, RefusalsWriteNothing) {
  struct Case {
    const char* why;
    SInt32 srcEntries;
    SInt16 srcWidth;
    SInt32 dstEntries;
    SInt16 dstWidth;
    unsigned dstChannels;
  } const cases[] = {
      {"deep to another deep count", 1024, 1, 4096, 1, 15},
      {"deep to another deep count, 16-bit", 65536, 2, 16384, 2, 15},
      {"destination count no table has", 256, 1, 2048, 1, 15},
      {"source count no table has", 512, 1, 256, 1, 15},
      {"equal counts no table has", 512, 1, 512, 1, 15},
      {"destination of three-byte entries", 256, 1, 4096, 3, 15},
      {"source of three-byte entries", 4096, 3, 256, 1, 15},
      {"equal counts, source of three-byte entries", 1024, 3, 1024, 1, 15},
      {"equal counts, destination of zero-byte entries", 4096, 1, 4096, 0, 15},
      {"a selected destination table missing", 256, 1, 4096, 1, 0b0111},
  };
  for (const Case& c : cases) {
    TestLut src(c.srcEntries, c.srcWidth == 3 ? 2 : c.srcWidth, 15, 1);
    src.lut.outBytes = c.srcWidth;
    TestLut dst(c.dstEntries, c.dstWidth == 1 ? 1 : 2, c.dstChannels, 2);
    dst.lut.outBytes = c.dstWidth;
    const TestLut before = dst;
    EXPECT_EQ(0, IPConvertLut(src.get(), 15, dst.get())) << c.why;
    for (int t = 0; t < 4; ++t) EXPECT_EQ(before.mem[t], dst.mem[t]) << c.why;
  }
  TestLut lut(256, 1);
  EXPECT_EQ(0, IPConvertLut(nullptr, 15, lut.get()));
  EXPECT_EQ(0, IPConvertLut(lut.get(), 15, nullptr));
}

// ---- IPMergeLuts -------------------------------------------------------------

struct Shape {
  SInt32 entries;
  SInt16 width;
};

// Merging a table with the identity of its shape, in either order, leaves it.
TEST(MergeLuts, IdentityLeavesATableAlone) {
  const Shape shapes[] = {{256, 1},  {1024, 1}, {4096, 1},  {16384, 1}, {65536, 1},
                          {1024, 2}, {4096, 2}, {16384, 2}, {65536, 2}};
  for (const Shape& s : shapes) {
    const std::string name = std::to_string(s.entries) + "x" + std::to_string(s.width);
    const int bits = s.entries == 256 ? 8 : std::countr_zero(UInt32(s.entries));
    TestLut t(s.entries, s.width, 15, 21), id(s.entries, s.width, 15);
    if (s.width == 2) t.Limit(bits);
    id.Identity();
    const TestLut original = t;
    ASSERT_EQ(1, IPMergeLuts(t.get(), 15, t.get(), id.get(), nullptr)) << name;
    for (int c = 0; c < 4; ++c) EXPECT_EQ(original.mem[c], t.mem[c]) << name;
    // Identity first: the one-byte deep identity holds only 256 levels, so
    // only the 256-entry and 16-bit shapes come back whole.
    if (s.entries == 256 || s.width == 2) {
      ASSERT_EQ(1, IPMergeLuts(id.get(), 15, id.get(), t.get(), nullptr)) << name;
      for (int c = 0; c < 4; ++c) EXPECT_EQ(original.mem[c], id.mem[c]) << name;
    }
  }
}

// One-byte deep entries index the next table scaled to its depth:
// r[i] becomes t[r[i] * 16] at 4096 entries, and likewise at every count.
TEST(MergeLuts, OneByteDeepEntriesIndexScaled) {
  for (const Deep& d : kDeep) {
    TestLut r(d.entries, 1, 15, 31), t(d.entries, 1, 15, 32);
    const TestLut before = r;
    ASSERT_EQ(1, IPMergeLuts(r.get(), 15, r.get(), t.get(), nullptr)) << d.entries;
    for (int c = 0; c < 4; ++c)
      for (SInt32 i = 0; i < d.entries; ++i)
        ASSERT_EQ(t.At(c, before.At(c, i) * d.k), r.At(c, i)) << d.entries << " entry " << i;
    EXPECT_TRUE(r.GuardsIntact());
  }
}

TEST(MergeLuts, DeepByteTableThroughA256EntryTable) {
  for (const Deep& d : kDeep) {
    TestLut r(d.entries, 1, 15, 33), t(256, 1, 15, 34);
    const TestLut before = r;
    ASSERT_EQ(1, IPMergeLuts(r.get(), 15, r.get(), t.get(), nullptr)) << d.entries;
    for (int c = 0; c < 4; ++c)
      for (SInt32 i = 0; i < d.entries; ++i)
        ASSERT_EQ(t.At(c, before.At(c, i)), r.At(c, i)) << d.entries << " entry " << i;
  }
}

// 16-bit entries index the next table directly; the result takes the next
// table's entry width (bytes here, written into the front of each table).
TEST(MergeLuts, SixteenBitEntriesIndexDirectly) {
  for (const Deep& d : kDeep)
    for (int width : {1, 2}) {
      TestLut r(d.entries, 2, 15, 35), t(d.entries, SInt16(width), 15, 36);
      r.Limit(d.bits);
      const TestLut before = r;
      ASSERT_EQ(1, IPMergeLuts(r.get(), 15, r.get(), t.get(), nullptr)) << Name(d, width);
      for (int c = 0; c < 4; ++c)
        for (SInt32 i = 0; i < d.entries; ++i) {
          const UInt32 got = width == 2 ? r.At(c, i) : r.mem[c][i];
          ASSERT_EQ(t.At(c, before.At(c, i)), got) << Name(d, width) << " entry " << i;
        }
      EXPECT_TRUE(r.GuardsIntact());
    }
}

TEST(MergeLuts, SixteenBitEntryBeyondTheNextTableReadsItsLastEntry) {
  TestLut r(4096, 2, 1), t(4096, 2, 1, 37);
  r.Set(0, 0, 4096);
  r.Set(0, 1, 0xFFFF);
  ASSERT_EQ(1, IPMergeLuts(r.get(), 1, r.get(), t.get(), nullptr));
  EXPECT_EQ(t.At(0, 4095), r.At(0, 0));
  EXPECT_EQ(t.At(0, 4095), r.At(0, 1));
}

// A one-byte deep table followed by a 16-bit one reads the second's words
// and leaves words, so it needs a result that holds them.
TEST(MergeLuts, ByteTableThroughWordTableIntoAWordResult) {
  TestLut first(4096, 1, 1, 38), t(4096, 2, 1, 39), r(4096, 2, 1, 40);
  ASSERT_EQ(1, IPMergeLuts(r.get(), 1, first.get(), t.get(), nullptr));
  for (SInt32 i = 0; i < 4096; ++i) ASSERT_EQ(t.At(0, first.At(0, i) * 16), r.At(0, i)) << i;
  const TestLut before = first;
  EXPECT_EQ(0, IPMergeLuts(first.get(), 1, first.get(), t.get(), nullptr));
  EXPECT_EQ(before.mem[0], first.mem[0]);
}

TEST(MergeLuts, ComposesTheListInOrder) {
  TestLut r(256, 1, 7, 41), t1(256, 1, 7, 42), t2(256, 1, 7, 43), t3(256, 1, 7, 44);
  const TestLut before = r;
  ASSERT_EQ(1, IPMergeLuts(r.get(), 7, r.get(), t1.get(), t2.get(), t3.get(), nullptr));
  for (int c = 0; c < 3; ++c)
    for (SInt32 i = 0; i < 256; ++i)
      ASSERT_EQ(t3.At(c, t2.At(c, t1.At(c, before.At(c, i)))), r.At(c, i)) << c << " " << i;
}

// Each step reads the entries the step before left: 16-bit entries through
// a byte table leave bytes, which index the next deep table scaled.
TEST(MergeLuts, EachStepReadsTheWidthThePreviousLeft) {
  TestLut r(4096, 2, 1, 81), t1(4096, 1, 1, 82), t2(4096, 1, 1, 83);
  r.Limit(12);
  const TestLut before = r;
  ASSERT_EQ(1, IPMergeLuts(r.get(), 1, r.get(), t1.get(), t2.get(), nullptr));
  for (SInt32 i = 0; i < 4096; ++i)
    ASSERT_EQ(t2.At(0, t1.At(0, before.At(0, i)) * 16), r.mem[0][i]) << i;
}

TEST(MergeLuts, OnlySelectedChannelsWithAFirstTableChange) {
  TestLut r(4096, 1, 0b1011, 45), t(4096, 1, 15, 46);
  const TestLut before = r;
  ASSERT_EQ(1, IPMergeLuts(r.get(), 2, r.get(), t.get(), nullptr));
  for (int c : {0, 3}) EXPECT_EQ(before.mem[c], r.mem[c]) << c;
  EXPECT_NE(before.mem[1], r.mem[1]);
  EXPECT_EQ(t.At(1, before.At(1, 7) * 16), r.At(1, 7));
  // Flag 4 selects table 3, which the first lacks: skipped, not refused.
  const TestLut merged = r;
  ASSERT_EQ(1, IPMergeLuts(r.get(), 4, r.get(), t.get(), nullptr));
  for (int c = 0; c < 4; ++c) EXPECT_EQ(merged.mem[c], r.mem[c]) << c;
}

TEST(MergeLuts, CopiesFirstIntoAnotherResult) {
  TestLut first(1024, 1, 15, 47), result(1024, 1, 15, 48), t(1024, 1, 15, 49);
  ASSERT_EQ(1, IPMergeLuts(result.get(), 15, first.get(), nullptr));
  for (int c = 0; c < 4; ++c) EXPECT_EQ(first.mem[c], result.mem[c]);

  TestLut other(1024, 1, 15, 50);
  ASSERT_EQ(1, IPMergeLuts(other.get(), 15, first.get(), t.get(), nullptr));
  for (SInt32 i = 0; i < 1024; ++i) ASSERT_EQ(t.At(2, first.At(2, i) * 4), other.At(2, i));
}

TEST(MergeLuts, NullResultOrFirstIsRefused) {
  TestLut t(256, 1);
  EXPECT_EQ(0, IPMergeLuts(t.get(), 15, nullptr, t.get(), nullptr));
  EXPECT_EQ(0, IPMergeLuts(nullptr, 15, t.get(), t.get(), nullptr));
}

// One step that cannot run refuses the whole list before anything changes.
TEST(MergeLuts, ARefusedStepLeavesEveryTableAlone) {
  TestLut r(4096, 1, 7, 51), good(4096, 1, 7, 52), missing(4096, 1, 0b011, 53),
      otherCount(1024, 1, 7, 54), words(4096, 2, 7, 55);
  const TestLut before = r;
  EXPECT_EQ(0, IPMergeLuts(r.get(), 7, r.get(), good.get(), missing.get(), nullptr));
  EXPECT_EQ(0, IPMergeLuts(r.get(), 7, r.get(), good.get(), otherCount.get(), nullptr));
  EXPECT_EQ(
      0, IPMergeLuts(r.get(), 7, r.get(), words.get(), nullptr));  // words do not fit a byte table
  TestLut wide(4096, 2, 7, 56), toDeep(256, 1, 7, 57);
  const TestLut wideBefore = wide;
  EXPECT_EQ(0, IPMergeLuts(wide.get(), 7, wide.get(), toDeep.get(),
                           nullptr));  // 16-bit through 256 entries
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(before.mem[c], r.mem[c]) << c;
    EXPECT_EQ(wideBefore.mem[c], wide.mem[c]) << c;
  }
}

// A first table larger than the result: the composition is built at first's
// shape and brought to the result's.
TEST(MergeLuts, LargerFirstIsComposedThenNarrowedOrThinned) {
  TestLut first(4096, 2, 3, 61), t(4096, 2, 3, 62);
  first.Limit(12);
  t.Limit(12);
  TestLut narrow(4096, 1, 3, 63);
  ASSERT_EQ(1, IPMergeLuts(narrow.get(), 3, first.get(), t.get(), nullptr));
  for (int c = 0; c < 2; ++c)
    for (SInt32 i = 0; i < 4096; ++i)
      ASSERT_EQ(t.At(c, first.At(c, i)) >> 4, narrow.At(c, i)) << c << " " << i;

  TestLut thin(256, 1, 3, 64);
  ASSERT_EQ(1, IPMergeLuts(thin.get(), 3, first.get(), t.get(), nullptr));
  for (int c = 0; c < 2; ++c)
    for (SInt32 j = 0; j < 256; ++j)
      ASSERT_EQ(t.At(c, first.At(c, j * 16)) >> 4, thin.At(c, j)) << c << " " << j;
  EXPECT_TRUE(thin.GuardsIntact());

  // Deep counts that differ cannot be brought over.
  TestLut smaller(1024, 1, 3, 65);
  const TestLut before = smaller;
  EXPECT_EQ(0, IPMergeLuts(smaller.get(), 3, first.get(), t.get(), nullptr));
  EXPECT_EQ(before.mem[0], smaller.mem[0]);
}

TEST(MergeLuts, NoMemoryForTheTemporaryChangesNothing) {
  TestLut first(65536, 2, 1, 71), t(65536, 2, 1, 72), result(65536, 1, 1, 73);
  const TestLut before = result;
  const Size baseline = TBBytesInUse();
  TBSetMemoryLimit(baseline + 1024);
  EXPECT_EQ(lutMergeMemErr, IPMergeLuts(result.get(), 1, first.get(), t.get(), nullptr));
  TBSetMemoryLimit(0);
  EXPECT_EQ(before.mem[0], result.mem[0]);
  EXPECT_EQ(baseline, TBBytesInUse());
  EXPECT_EQ(1, IPMergeLuts(result.get(), 1, first.get(), t.get(), nullptr));
  EXPECT_EQ(baseline, TBBytesInUse());
}

}  // namespace lutmerge_test
