// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/Lut.h>

#include <toolbox/Memory.h>

#include "BufferFixture.h"

#include <cstring>
#include <vector>

namespace lut_test {

// The tests use baseline_ as the bytes in use before they allocate: memory limits are set relative
// to it, and a failed call must bring the count back to it.
class LutMemory : public buffertest::MemoryAccounting {};

// Follows the handle once to reach the record. The pointer is good only while the record stays
// where it is.
LUT* Rec(LUTHdl h) { return reinterpret_cast<LUT*>(*reinterpret_cast<Handle>(h)); }

// Bit t of channels asks for table t: 10 is binary 1010, so tables 1 and 3 exist, each of 65536 *
// 2 = 131072 bytes.
TEST_F(LutMemory, PointerFormMakesOneTablePerFlagSizedByEntries) {
  struct Case {
    SInt16 channels;
    SInt32 entries;
    SInt16 outBytes;
    Size tableBytes;
  } const cases[] = {
      {7, 1024, 2, 2048},
      {15, 256, 2, 256},  // 256-entry tables always hold bytes
      {1, 4096, 1, 4096},
      {10, 65536, 2, 131072},
      {4, 16384, 1, 16384},
  };
  for (const auto& c : cases) {
    LUT* lut = NewLut(c.channels, c.entries, c.outBytes);
    ASSERT_NE(lut, nullptr) << c.entries;
    EXPECT_EQ(lut->entries, c.entries);
    // The record keeps the width it was asked for, so the 256-entry case reads 2 here although its
    // tables hold one byte per entry.
    EXPECT_EQ(lut->outBytes, c.outBytes);
    for (int t = 0; t < 4; ++t) {
      if (c.channels & (1 << t))
        EXPECT_EQ(GetPtrSize(lut->tables[t]), c.tableBytes) << c.entries << " table " << t;
      else
        EXPECT_EQ(lut->tables[t], nullptr);
      EXPECT_EQ(lut->tableHandles[t], nullptr);
    }
    EXPECT_EQ(DisposLut(lut), 1);
  }
  EXPECT_EQ(DisposLut(nullptr), 0);
}

TEST_F(LutMemory, OtherEntryCountsAreRefused) {
  for (SInt32 entries : {0, 255, 512, 2048, 65535, -256}) {
    EXPECT_EQ(NewLut(1, entries, 1), nullptr) << entries;
    EXPECT_EQ(IP2_NewLutHdl(1, entries, 1), nullptr) << entries;
    EXPECT_EQ(IP2_NewLutTempHdl(1, entries, 1), nullptr) << entries;
  }
}

TEST_F(LutMemory, FailedTableFreesEverythingAllocated) {
  // The extra 512 bytes leave room for the record and overhead. The same limit serves all three
  // calls, since each has to give back everything it took.
  TBSetMemoryLimit(baseline_ + 2 * 4096 + 512);  // room for two tables, not three
  EXPECT_EQ(NewLut(7, 4096, 1), nullptr);
  EXPECT_EQ(TBBytesInUse(), baseline_);
  EXPECT_EQ(IP2_NewLutHdl(7, 4096, 1), nullptr);
  EXPECT_EQ(TBBytesInUse(), baseline_);
  EXPECT_EQ(IP2_NewLutTempHdl(7, 4096, 1), nullptr);
  EXPECT_EQ(TBBytesInUse(), baseline_);
}

using NewHdlProc = LUTHdl (*)(SInt16, SInt32, SInt16);

// LutMemory already is a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class LutHandleForms : public LutMemory, public ::testing::WithParamInterface<NewHdlProc> {};

TEST_P(LutHandleForms, TablesAreReachableOnlyWhileLocked) {
  // Channels 5 selects tables 0 and 2, so table 1 is the absent one below. Each table takes 4096 *
  // 2 = 8192 bytes.
  LUTHdl h = GetParam()(5, 4096, 2);
  ASSERT_NE(h, nullptr);
  LUT* rec = Rec(h);
  EXPECT_EQ(rec->tableHandles[1], nullptr);
  EXPECT_EQ(GetHandleSize(rec->tableHandles[0]), 8192);
  for (Ptr t : rec->tables) EXPECT_EQ(t, nullptr);

  // Locking returns the same record address as before and fills tables with the handles' current
  // pointers. Unlocking clears them again, so no pointer remains to a block that may move.
  ASSERT_EQ(IP2_LockLutHdl(h), rec);
  EXPECT_TRUE(HGetState(reinterpret_cast<Handle>(h)) & kHandleLockedMask);
  EXPECT_EQ(rec->tables[0], *rec->tableHandles[0]);
  EXPECT_EQ(rec->tables[2], *rec->tableHandles[2]);
  EXPECT_EQ(rec->tables[1], nullptr);

  EXPECT_EQ(IP2_UnlockLutHdl(h), 1);
  for (Ptr t : rec->tables) EXPECT_EQ(t, nullptr);
  EXPECT_FALSE(HGetState(rec->tableHandles[0]) & kHandleLockedMask);
  EXPECT_TRUE(HGetState(reinterpret_cast<Handle>(h)) & kHandleLockedMask) << "record stays locked";
  EXPECT_EQ(IP2_DisposLutHdl(h), 1);
}

TEST_P(LutHandleForms, PurgedTablesAreRecoveredAtTheirCreationSize) {
  struct Case {
    SInt32 entries;
    SInt16 outBytes;
    Size bytes;
  } const cases[] = {{256, 2, 256}, {1024, 2, 2048}, {16384, 1, 16384}};
  for (const auto& c : cases) {
    LUTHdl h = GetParam()(5, c.entries, c.outBytes);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(IP2_IsLutHdlPurged(h), 0);
    // This only marks the tables as purgeable; PurgeMem is what empties them. The record itself
    // must survive, because the calls that follow still read it.
    EXPECT_EQ(IP2_HPurgeLutHdl(h), 1);
    PurgeMem(0);
    EXPECT_EQ(IP2_IsLutHdlPurged(h), 1) << c.entries;
    EXPECT_EQ(IP2_RecoverLutHdl(h), 1);
    EXPECT_EQ(IP2_IsLutHdlPurged(h), 0);
    EXPECT_EQ(GetHandleSize(Rec(h)->tableHandles[0]), c.bytes) << c.entries;
    EXPECT_EQ(GetHandleSize(Rec(h)->tableHandles[2]), c.bytes) << c.entries;
    // While marked unpurgeable nothing is lost.
    EXPECT_EQ(IP2_HNoPurgeLutHdl(h), 1);
    PurgeMem(0);
    EXPECT_EQ(IP2_IsLutHdlPurged(h), 0);
    EXPECT_EQ(IP2_DisposLutHdl(h), 1);
  }
}

TEST_P(LutHandleForms, RecoveryStopsAtTheFirstFailureWithItsMemoryError) {
  LUTHdl h = GetParam()(3, 65536, 2);
  ASSERT_NE(h, nullptr);
  IP2_HPurgeLutHdl(h);
  PurgeMem(0);
  IP2_HNoPurgeLutHdl(h);  // else making room for one table would purge the other
  // The limit is measured after the purge, when neither table counts. One table of 65536 * 2 =
  // 131072 bytes fits under it.
  TBSetMemoryLimit(TBBytesInUse() + 131072 + 100);  // one table back, not two
  EXPECT_EQ(IP2_RecoverLutHdl(h), memFullErr);
  // The table recovered before the failure is kept, and one missing table is enough for the whole
  // set to count as purged. The later call, with the limit lifted, completes the set.
  EXPECT_NE(*Rec(h)->tableHandles[0], nullptr);
  EXPECT_EQ(*Rec(h)->tableHandles[1], nullptr);
  EXPECT_EQ(IP2_IsLutHdlPurged(h), 1);
  TBSetMemoryLimit(0);
  EXPECT_EQ(IP2_RecoverLutHdl(h), 1);
  EXPECT_EQ(IP2_DisposLutHdl(h), 1);
}

// The names go by position, so the lambda must follow the order of the Values list.
INSTANTIATE_TEST_SUITE_P(Forms, LutHandleForms,
                         ::testing::Values(&IP2_NewLutHdl, &IP2_NewLutTempHdl),
                         [](const auto& info) { return info.index == 0 ? "Handle" : "Temporary"; });

TEST(LutHandles, NullRecordsAreRefused) {
  EXPECT_EQ(IP2_DisposLutHdl(nullptr), 0);
  EXPECT_EQ(IP2_LockLutHdl(nullptr), nullptr);
  EXPECT_EQ(IP2_UnlockLutHdl(nullptr), 0);
  EXPECT_EQ(IP2_HPurgeLutHdl(nullptr), 0);
  EXPECT_EQ(IP2_HNoPurgeLutHdl(nullptr), 0);
  // For a null handle, 0 means refused, the same value that a set with all its tables present
  // gives.
  EXPECT_EQ(IP2_IsLutHdlPurged(nullptr), 0);
  EXPECT_EQ(IP2_RecoverLutHdl(nullptr), 0);
  EXPECT_EQ(IP2_SetLut(nullptr, nullptr, nullptr, nullptr, nullptr, 256, 1), 0);
}

TEST(LutRecord, SetLutFillsTablesAndKeepsHandles) {
  UInt8 a[256], b[256], c[256], d[256];
  LUT lut{};
  Handle marker = reinterpret_cast<Handle>(&lut);  // only compared
  lut.tableHandles[3] = marker;
  ASSERT_EQ(IP2_SetLut(&lut, a, b, c, d, 256, 1), 1);
  EXPECT_EQ(lut.tables[3], reinterpret_cast<Ptr>(d));
  EXPECT_EQ(lut.tableHandles[3], marker);
  // The form with three tables clears the fourth pointer, set to d just before. The arrays are
  // still 256 bytes despite the new shape, as the test looks only at the record's fields.
  ASSERT_EQ(SetLut(&lut, a, b, c, 4096, 2), 1);
  EXPECT_EQ(lut.tables[0], reinterpret_cast<Ptr>(a));
  EXPECT_EQ(lut.tables[3], nullptr);
  EXPECT_EQ(lut.entries, 4096);
  EXPECT_EQ(lut.outBytes, 2);
}

// Tables in caller storage, 16-bit destination entries read back in host order.
struct TableSet {
  // Owns the storage that lut points into, so the pointers in a copied TableSet would still lead
  // to the original's tables.
  std::vector<UInt8> bytes[4];
  LUT lut{};
  TableSet(SInt32 entries, SInt16 outBytes, int tableBytes) {
    void* t[4];
    for (int i = 0; i < 4; ++i) {
      // The fill marks what was never written: an untouched word reads 0xEEEE.
      bytes[i].assign(tableBytes, 0xEE);
      t[i] = bytes[i].data();
    }
    IP2_SetLut(&lut, t[0], t[1], t[2], t[3], entries, outBytes);
  }
  UInt16 Word(int table, int i) const {
    UInt16 v;
    std::memcpy(&v, bytes[table].data() + 2 * i, 2);
    return v;
  }
};

TEST(LutCopy, WidensEightBitTablesToTheDestinationWidth) {
  struct Case {
    SInt32 srcEntries, dstEntries;
    int shift;
  } const cases[] = {{256, 1024, 2}, {256, 65536, 8}, {4096, 4096, 4}, {1024, 16384, 6}};
  for (const auto& c : cases) {
    TableSet src(c.srcEntries, 1, c.srcEntries);
    // Seven is odd, so the bytes run through all 256 values before they repeat.
    for (int i = 0; i < c.srcEntries; ++i) src.bytes[0][i] = UInt8(i * 7 + 3);
    TableSet dst(c.dstEntries, 2, 2 * c.dstEntries);
    ASSERT_EQ(LutCopy(1, &src.lut, &dst.lut), 1) << c.dstEntries;
    for (int i : {0, 1, 255, c.srcEntries - 1}) {
      // The shift is the destination's depth less 8, and i / 256 is added in the low bits. For
      // 4096 to 4096 at entry 4095 the source byte is 252, giving 252 * 16 + 15 = 4047. A
      // 256-entry source always adds 0.
      const int expected = (UInt8(i * 7 + 3) << c.shift) + i / 256;
      EXPECT_EQ(dst.Word(0, i), expected) << c.srcEntries << "->" << c.dstEntries << " at " << i;
    }
    EXPECT_EQ(dst.Word(1, 0), 0xEEEE) << "only table 1 outside mode 7";
  }
}

TEST(LutCopy, ModeSevenWidensThreeTables) {
  TableSet src(256, 1, 256);
  // Each table gets its own constant, so a mix-up between channels would show. Entry 5 adds 5 /
  // 256 = 0, leaving the plain shifted value.
  for (int t = 0; t < 3; ++t) src.bytes[t].assign(256, UInt8(10 * (t + 1)));
  TableSet dst(4096, 2, 8192);
  ASSERT_EQ(LutCopy(7, &src.lut, &dst.lut), 1);
  EXPECT_EQ(dst.Word(0, 5), 10 << 4);
  EXPECT_EQ(dst.Word(1, 5), 20 << 4);
  EXPECT_EQ(dst.Word(2, 5), 30 << 4);
  EXPECT_EQ(dst.Word(3, 5), 0xEEEE);
}

TEST(LutCopy, DestinationsThatCannotHoldTheResultAreRefused) {
  struct Case {
    const char* name;
    SInt32 srcEntries;
    SInt16 srcOut;
    SInt32 dstEntries;
    SInt16 dstOut;
  } const cases[] = {
      {"256-entry destination holds bytes", 256, 1, 256, 2},
      {"8-bit destination", 256, 1, 1024, 1},
      {"destination shorter than source", 4096, 1, 1024, 2},
      {"source of 16-bit entries", 1024, 2, 1024, 2},
      {"source too long", 65536, 1, 65536, 2},
      {"unknown destination count", 256, 1, 2000, 2},
  };
  for (const auto& c : cases) {
    // Both sides get two bytes per entry whatever their stated width, so only the record's fields
    // make a case invalid.
    TableSet src(c.srcEntries, c.srcOut, 2 * c.srcEntries);
    TableSet dst(c.dstEntries, c.dstOut, 2 * c.dstEntries);
    const std::vector<UInt8> before = dst.bytes[0];
    EXPECT_EQ(LutCopy(7, &src.lut, &dst.lut), 0) << c.name;
    EXPECT_EQ(dst.bytes[0], before) << c.name;
  }
  TableSet src(256, 1, 256), dst(1024, 2, 2048);
  // Mode 7 needs the first three tables. Table 0 must stay unchanged too, so the missing one has
  // to be noticed before anything is written.
  dst.lut.tables[2] = nullptr;
  const std::vector<UInt8> before = dst.bytes[0];
  EXPECT_EQ(LutCopy(7, &src.lut, &dst.lut), 0) << "missing table";
  EXPECT_EQ(dst.bytes[0], before);
  EXPECT_EQ(LutCopy(1, nullptr, &dst.lut), 0);
  EXPECT_EQ(LutCopy(1, &src.lut, nullptr), 0);
}

TEST(LutNumbers, Clamps) {
  struct Case {
    SInt16 (*fn)(SInt16);
    SInt16 in, out;
  } const cases[] = {
      {Clamp8, 255, 255},     {Clamp8, 256, 255},       {Clamp8, -3, 0},     {Clamp8, 17, 17},
      {Clamp10, 1023, 1023},  {Clamp10, 1024, 1023},    {Clamp12, 5000, 4095}, {Clamp12, 0, 0},
      {Clamp14, 16383, 16383}, {Clamp14, 32767, 16383}, {Clamp14, -32768, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.in;
  // Clamp16 takes a wider argument than the others, since 70000 does not fit in an SInt16.
  EXPECT_EQ(Clamp16(70000), 65535);
  EXPECT_EQ(Clamp16(-1), 0);
  EXPECT_EQ(Clamp16(65535), 65535);
  EXPECT_EQ(Clamp(5, 10, 20), 10);
  EXPECT_EQ(Clamp(20, 10, 20), 20);
  EXPECT_EQ(Clamp(15, 10, 20), 15);
}

// Gamma values from 1 to 999 are accepted; 0, negatives and 1000 are not.
TEST(LutNumbers, GammaAndBitCount) {
  EXPECT_EQ(ValidateGammaVal(0), 0);
  EXPECT_EQ(ValidateGammaVal(1), 1);
  EXPECT_EQ(ValidateGammaVal(999), 1);
  EXPECT_EQ(ValidateGammaVal(1000), 0);
  EXPECT_EQ(ValidateGammaVal(-100), 0);
  EXPECT_EQ(NumBits(7), 3);
  EXPECT_EQ(NumBits(0), 0);
  EXPECT_EQ(NumBits(0xFFFF), 16);
}

// The divisor is range / (levels - 1): 255 / 5 = 51 for six levels and 255 / 15 = 17 for sixteen.
// So q[255] is the top level, and r[52] is 52 - 51 = 1.
TEST_F(LutMemory, DitherTablesQuotientAndRemainder) {
  SInt16 *q = nullptr, *r = nullptr;
  ASSERT_EQ(NewDitherTables(255, 6, &q, &r), 1);
  EXPECT_EQ(q[51], 1);
  EXPECT_EQ(q[50], 0);
  EXPECT_EQ(r[52], 1);
  EXPECT_EQ(q[255], 5);
  EXPECT_EQ(r[255], 0);
  DisposDitherTables(q, r);
  ASSERT_EQ(NewDitherTables(255, 16, &q, &r), 1);
  EXPECT_EQ(q[17], 1);
  EXPECT_EQ(r[18], 1);
  EXPECT_EQ(q[255], 15);
  DisposDitherTables(q, r);
  DisposDitherTables(nullptr, nullptr);
}

// One level makes levels - 1 zero. The other two give a step of zero in integer division: 0 / 5
// and 3 / 9.
TEST_F(LutMemory, DitherTablesRefuseZeroDivisorsAndReportMemory) {
  struct Case {
    const char* name;
    SInt16 range, levels;
  } const cases[] = {
      {"one level", 255, 1},
      {"zero range", 0, 6},
      {"step below one", 3, 10},
  };
  for (const auto& c : cases) {
    // The pointers start out non-null, so the checks prove that a refusal clears them.
    SInt16 *q = reinterpret_cast<SInt16*>(1), *r = reinterpret_cast<SInt16*>(1);
    EXPECT_EQ(NewDitherTables(c.range, c.levels, &q, &r), 0) << c.name;
    EXPECT_EQ(q, nullptr) << c.name;
    EXPECT_EQ(r, nullptr) << c.name;
  }
  // Range 255 needs 256 entries of two bytes, 512 bytes per array. The second array fails, the
  // first must be freed, and -1 tells this apart from the 0 for bad arguments.
  TBSetMemoryLimit(baseline_ + 600);  // one array, not two
  SInt16 *q = nullptr, *r = nullptr;
  EXPECT_EQ(NewDitherTables(255, 6, &q, &r), -1);
  EXPECT_EQ(TBBytesInUse(), baseline_);
}

}  // namespace lut_test
