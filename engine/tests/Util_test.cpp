// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mac/CallBack.h"
#include "Mac/Util.h"

#include <toolbox/Time.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Util, ShadingFilterTakesTheSamplesNearTheMedian) {
  struct Case {
    std::vector<UInt16> samples;
    UInt16 expected;
  } cases[] = {
      {{100, 100, 100, 200}, 100},
      {{10, 50, 100, 150}, 75},  // none within 5 %: the extremes are dropped
      {{300}, 300},
      {{10, 200}, 105},  // two samples leave nothing once both extremes go
  };
  for (auto& c : cases) EXPECT_EQ(ARLSortShadingData(c.samples.data(), long(c.samples.size())), c.expected);
}

TEST(Util, CalculateMeanTakesTheCentredSamples) {
  UInt16 s[] = {0, 0, 10, 20, 30, 40, 0, 0};
  EXPECT_EQ(CalculateMean(s, 8, 4), 25);
  EXPECT_EQ(CalculateMean(s, 8, 0), 0);
}

TEST(Util, MemoryRangesMustBeApart) {
  static char block[32];
  EXPECT_EQ(TestMemOverLap(block, 10, block + 10, 10), -115);
  EXPECT_EQ(TestMemOverLap(block, 10, block + 11, 10), 1);
  EXPECT_EQ(TestMemOverLap(block + 11, 10, block, 10), 1);
}

TEST(Util, DepthCodes) {
  UInt32 out = 0;
  EXPECT_EQ(GetGammaEntry(32768, &out), 1);
  EXPECT_EQ(out, 65536u);  // one entry per 16-bit sample value
  GetGammaEntry(512, &out);
  EXPECT_EQ(out, 1024u);
  GetGammaEntry(8, &out);
  EXPECT_EQ(out, 256u);
  EXPECT_EQ(GetDepthMaxVal(0x800, &out), 1);
  EXPECT_EQ(out, 4095u);
  GetDepthMaxVal(8, &out);  // below 128 counts as 128
  EXPECT_EQ(out, 255u);
  EXPECT_EQ(GetDepthMaxVal(0x40000, &out), -107);
  UInt16 cap = 0;
  EXPECT_EQ(GetDepthMaxValfromDepthCap(0x0881, &cap), 1);
  EXPECT_EQ(cap, 0x0800);
  EXPECT_EQ(GetDepthMaxValfromDepthCap(0, &cap), 0);
}

TEST(Util, TablesAndBuffers) {
  UInt16 table[4];
  InitGammaTab(table, 4, 2, 1023);
  EXPECT_EQ(std::vector<UInt16>(table, table + 4), (std::vector<UInt16>{0, 256, 512, 768}));
  EXPECT_EQ(DivisRowBytes(13, 4), 16);
  EXPECT_EQ(DivisRowBytes(16, 4), 16);
  UInt8 bytes[5] = {1, 2, 3, 4, 5};
  ReverHiLoBytes(bytes, 5);
  EXPECT_EQ(std::vector<UInt8>(bytes, bytes + 5), (std::vector<UInt8>{2, 1, 4, 3, 5}));
  SInt16 v[] = {3, 9, 1, 7};
  ShiftMax(v, 4);
  EXPECT_EQ(std::vector<SInt16>(v, v + 4), (std::vector<SInt16>{3, 1, 7, 7}));
  SInt16 w[] = {3, 9, 1, 7};
  ShiftMin(w, 4);
  EXPECT_EQ(std::vector<SInt16>(w, w + 4), (std::vector<SInt16>{3, 9, 7, 7}));
  EXPECT_EQ(StrCmp("ab\0x", "ab\0y", 4), 1);
  EXPECT_EQ(StrCmp("abc", "abd", 3), 0);
  EXPECT_EQ(StrCmpLong("abcd", "abxd", 4), 2);
  EXPECT_EQ(StrCmpLong("abcd", "abcd", 4), 1);
}

class UtilClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TBClockSetManual(true);
    ClearCallBacks();
  }
  void TearDown() override {
    ClearCallBacks();
    TBClockSetManual(false);
  }
};

TEST_F(UtilClockTest, ThreadDelayWaitsTheFullTimeWithoutAHostYield) {
  UInt32 start = TickCount(), final = 0;
  ThreadDelay(90, &final);
  EXPECT_GE(final - start, 90u);
  EXPECT_GE(TickCount() - start, 90u);
}

int gYields = 0;
// A host whose yield takes ten ticks, and one whose yield returns at once
// (on the manual clock a wait that spun would never end: past 100 calls the
// clock jumps, so such a wait fails the counts instead).
void SlowYield(std::uintptr_t) {
  ++gYields;
  TBClockAdvanceTicks(10);
}
void QuickYield(std::uintptr_t) {
  if (++gYields > 100) TBClockAdvanceTicks(1000);
}

struct YieldCase {
  const char* name;
  void (*yield)(std::uintptr_t);
  UInt32 ticks;
  int yields;       // calls of the host's yield
  UInt32 elapsed;   // ticks when the wait ends
};

class ThreadDelayYields : public UtilClockTest, public ::testing::WithParamInterface<YieldCase> {};

// The wait yields to the host until its time is up, and never more than once
// a tick: a yield that returns at once does not make it spin.
TEST_P(ThreadDelayYields, AsTheHostsYieldTakesTime) {
  const YieldCase& c = GetParam();
  gYields = 0;
  SetCallBackfunc(reinterpret_cast<void (*)()>(c.yield), kCBYield);
  UInt32 start = TickCount(), final = 0;
  ThreadDelay(c.ticks, &final);
  EXPECT_EQ(gYields, c.yields);
  EXPECT_EQ(final - start, c.elapsed);
}

INSTANTIATE_TEST_SUITE_P(Hosts, ThreadDelayYields,
                         ::testing::Values(YieldCase{"SlowYield", SlowYield, 35, 4, 40},
                                           YieldCase{"QuickYield", QuickYield, 6, 6, 6}),
                         [](const ::testing::TestParamInfo<YieldCase>& i) { return std::string(i.param.name); });

std::int32_t Cancelling(std::int16_t, std::int32_t) { return -27603; }

TEST_F(UtilClockTest, ThreadDelay2EndsOnCancel) {
  EXPECT_EQ(ThreadDelay2(100, nullptr, Cancelling, 0), -27603);
}

std::int16_t NoHandle(std::uintptr_t, std::int32_t, std::uintptr_t*) { return 0; }

TEST_F(UtilClockTest, AllocateMemoryFallsBackToThePlatform) {
  SetCallBackfunc(reinterpret_cast<void (*)()>(NoHandle), kCBAllocMem);
  std::uintptr_t handle = 1;
  void* p = AllocateMemory(&handle, 64);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(handle, 0u);
  EXPECT_EQ(static_cast<UInt8*>(p)[63], 0);
  FreeMemory(&handle, &p);
  EXPECT_EQ(p, nullptr);
}

}  // namespace
