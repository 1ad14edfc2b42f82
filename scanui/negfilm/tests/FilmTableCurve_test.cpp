// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/FilmTableCurve.h>

#include "NegFilmFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using negfilmtest::Film;

// A list of n points, evenly spaced in input from 0 to 65535, on the
// diagonal.
std::vector<UPOINT> Even(int n) {
  std::vector<UPOINT> list(kMaxCurvePoints, UPOINT{0, 0});
  for (int i = 0; i < n; ++i) {
    const UInt16 v = UInt16(65535L * i / (n - 1));
    list[i] = {v, v};
  }
  return list;
}

TEST(FilmTableCurveCheck, ListRules) {
  struct Case {
    const char* what;
    int points;
    void (*spoil)(std::vector<UPOINT>&);
    short count;
    SInt32 result;
  };
  const Case cases[] = {
      {"five valid points", 5, [](std::vector<UPOINT>&) {}, 5, 0},
      {"count one short", 5, [](std::vector<UPOINT>&) {}, 4, -1},
      {"first input 1", 5, [](std::vector<UPOINT>& l) { l[0].input = 1; }, 5, -1},
      {"second input below 300", 5, [](std::vector<UPOINT>& l) { l[1].input = 299; }, 5, -1},
      {"second input exactly 300", 5, [](std::vector<UPOINT>& l) { l[1].input = 300; }, 5, 0},
      {"third point only 299 above", 5, [](std::vector<UPOINT>& l) { l[2].input = UInt16(l[1].input + 299); }, 5,
       -1},
      {"a falling point ends the list", 5, [](std::vector<UPOINT>& l) { l[3].input = 10; }, 3, 0},
      {"thirty-two points", 32, [](std::vector<UPOINT>&) {}, 32, 0},
  };
  for (const Case& c : cases) {
    auto spoilt = Even(c.points);
    c.spoil(spoilt);
    const UPOINT* l = spoilt.data();
    EXPECT_EQ(CheckAllPoint(l, l, l, l, c.count), c.result) << c.what;
    if (c.result == 0 || c.count != c.points) continue;
    // A bad list in any one place spoils the four.
    const auto good = Even(c.points);
    for (int place = 0; place < 4; ++place) {
      const UPOINT* four[4] = {good.data(), good.data(), good.data(), good.data()};
      four[place] = spoilt.data();
      EXPECT_EQ(CheckAllPoint(four[0], four[1], four[2], four[3], short(c.points)), -1) << c.what << " in list " << place;
    }
  }
  const auto good = Even(5);
  EXPECT_EQ(CheckAllPoint(good.data(), nullptr, good.data(), good.data(), 5), -1);
}

TEST(FilmTableCurveCheck, HandleCoordinatesAreLimitedAndDeepTablesRefused) {
  const struct {
    short bits;
    unsigned short value, handle;
  } cases[] = {{16, 40000, 40000}, {8, 255, 65280}, {8, 256, 65535}, {12, 4095, 65520},
               {12, 4096, 65535}, {17, 40000, 0}, {24, 65535, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(FilmTableLutC2HndlC(c.bits, c.value), c.handle) << c.bits << " bits, " << c.value;
}

TEST(FilmTableCurveCheck, DragLimits) {
  const UPOINT start{20000, 30000};
  // Input towards the neighbours (10000 and 50000).
  EXPECT_EQ(LimitDragPoint(start, {20000, 10300}, 10000, 50000).input, 10300);
  EXPECT_EQ(LimitDragPoint(start, {20000, 10299}, 10000, 50000).input, 10301);
  EXPECT_EQ(LimitDragPoint(start, {20000, 49700}, 10000, 50000).input, 49700);
  EXPECT_EQ(LimitDragPoint(start, {20000, 49701}, 10000, 50000).input, 49699);
  // A handle already closer to a neighbour comes no closer, but may leave.
  EXPECT_EQ(LimitDragPoint({20000, 10100}, {20000, 10050}, 10000, 50000).input, 10100);
  EXPECT_EQ(LimitDragPoint({20000, 10100}, {20000, 10200}, 10000, 50000).input, 10200);
  // Output jumps of more than 30000 are pinned to the start's end.
  EXPECT_EQ(LimitDragPoint({40000, 30000}, {5000, 30000}, 10000, 50000).output, 65535);
  EXPECT_EQ(LimitDragPoint({20000, 30000}, {60000, 30000}, 10000, 50000).output, 0);
  EXPECT_EQ(LimitDragPoint({20000, 30000}, {50000, 30000}, 10000, 50000).output, 50000);
}

// The shipped colour negative's table as the editor opens it.
class ShippedFilmDragTest : public negfilmtest::NegFilmTest {
 protected:
  void SetUp() override {
    Install({{"negfilm001.00N7", "Brand", "Colour", 100}});
    unsigned char path[256] = {};
    ASSERT_EQ(NEGCFPM_GetFilmProfileInfo(0, nullptr, nullptr, path, nullptr, nullptr), 1);
    const intptr_t record = NEG_Start(reinterpret_cast<char*>(path), 16);
    ASSERT_GT(record, 0);
    data_.depth = 16;
    data_.tool = kFTToolHandle;
    data_.filmTable = reinterpret_cast<Handle>(record);
    count_ = short(NEG_LoadFilmTable(data_.filmTable, data_.red, data_.green, data_.blue, data_.master));
    ASSERT_GE(count_, 3);
  }
  void TearDown() override { NEG_Finish(data_.filmTable); }
  // The film table's lookup table of a colour (0 red, 1 green, 2 blue).
  std::vector<UInt16> Table(int colour) const {
    const auto* r = reinterpret_cast<const FilmTableRecord*>(*data_.filmTable);
    return std::vector<UInt16>(r->tables[colour], r->tables[colour] + r->count);
  }
  std::vector<UInt16> RedTable() const { return Table(0); }

  FTB_CurveData data_ = {};
  short count_ = 0;
};

// Every curve of a shipped colour negative bends under a drag, though the
// dense end of its green and blue curves holds points closer together than
// the editor's spacing: a point in the middle and one at that end, bending
// the curve or (with the modifier) alone, each move the table.
TEST_F(ShippedFilmDragTest, EveryCurveOfAShippedColourNegativeBends) {
  int crowded = 0;
  for (int i = 1; i < count_; ++i)
    if (data_.blue[i].input - data_.blue[i - 1].input < kFTMinPointSpacing) crowded = i;
  ASSERT_GT(crowded, 1) << "the stock's blue curve keeps the spacing: nothing to show";
  for (SInt16 channel : {kFTChannelMaster, kFTChannelRed, kFTChannelGreen, kFTChannelBlue})
    for (const int i : {count_ / 2, crowded})
      for (const bool onePoint : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "channel " << channel << ", point " << i << (onePoint ? ", alone" : ""));
        data_.channel = channel;
        const int colour = channel == kFTChannelMaster ? 2 : channel - 1;
        const auto table = Table(colour);
        const UPOINT start = ChannelPoints(data_, channel)[i];
        const UPOINT* list = ChannelPoints(data_, channel);
        const UPOINT next = LimitDragPoint(start, {UInt16(start.output - 800), UInt16(start.input - 100)},
                                           list[i - 1].input, list[i + 1].input);
        EXPECT_EQ(ApplyFilmTableDragStep(data_, SInt16(i), count_, start, next, onePoint), 0);
        EXPECT_NE(Table(colour), table) << "the table did not move";
      }
}

// A step that would bring two points that lie the spacing apart closer is
// still taken back on a shipped table.
TEST_F(ShippedFilmDragTest, PointsThatLieApartStayApart) {
  data_.channel = kFTChannelRed;
  const int i = count_ / 2;
  ASSERT_GE(data_.red[i].input - data_.red[i - 1].input, kFTMinPointSpacing);
  const auto table = RedTable();
  const UPOINT start = data_.red[i];
  EXPECT_EQ(ApplyFilmTableDragStep(data_, SInt16(i), count_, start, {start.output, UInt16(data_.red[i - 1].input + 100)},
                                   true),
            -1);
  EXPECT_EQ(RedTable(), table);
}

class FilmTableDragTest : public ShippedFilmDragTest {
 protected:
  void SetUp() override {
    ShippedFilmDragTest::SetUp();
    // Curves that keep the editor's spacing rules (the generated stock's
    // dark end lies closer), falling like a negative's.
    UPOINT lists[3][kMaxCurvePoints] = {};
    for (int c = 0; c < 3; ++c)
      for (int k = 0; k < 14; ++k) {
        const UInt16 in = UInt16(65535L * k / 13);
        lists[c][k] = {UInt16(65535 - in + (k > 0 && k < 13 ? 1000 * c : 0)), in};
      }
    ASSERT_EQ(NEG_UpdateFilmTable(data_.filmTable, lists[0], lists[1], lists[2]), 0);
    count_ = short(NEG_LoadFilmTable(data_.filmTable, data_.red, data_.green, data_.blue, data_.master));
    ASSERT_EQ(count_, 14);  // the generated tables hold 14
    ASSERT_EQ(CheckAllPoint(data_.master, data_.red, data_.green, data_.blue, count_), 0);
  }
};

TEST_F(FilmTableDragTest, BendingTheMasterMovesAllThreeColours) {
  data_.channel = kFTChannelMaster;
  const int i = count_ / 2;
  const FTB_CurveData before = data_;
  const UPOINT start = data_.master[i];
  const UPOINT next{UInt16(start.output + 2000), start.input};
  ASSERT_EQ(ApplyFilmTableDragStep(data_, SInt16(i), count_, start, next, false), 0);
  EXPECT_GT(data_.red[i].output, before.red[i].output);
  EXPECT_GT(data_.green[i].output, before.green[i].output);
  EXPECT_GT(data_.blue[i].output, before.blue[i].output);
  // The ends stay.
  EXPECT_EQ(data_.red[0].output, before.red[0].output);
  EXPECT_EQ(CheckAllPoint(data_.master, data_.red, data_.green, data_.blue, count_), 0);
}

TEST_F(FilmTableDragTest, OptionMovesOnlyTheDraggedRedPoint) {
  data_.channel = kFTChannelRed;
  const int i = count_ / 2;
  const FTB_CurveData before = data_;
  const UPOINT start = data_.red[i];
  const UPOINT next{UInt16(start.output - 1500), start.input};
  ASSERT_EQ(ApplyFilmTableDragStep(data_, SInt16(i), count_, start, next, true), 0);
  EXPECT_EQ(data_.red[i].output, next.output);
  for (int k = 0; k < count_; ++k) {
    if (k != i) EXPECT_EQ(std::memcmp(&data_.red[k], &before.red[k], sizeof(UPOINT)), 0) << k;
    EXPECT_EQ(std::memcmp(&data_.green[k], &before.green[k], sizeof(UPOINT)), 0) << k;
  }
}

// A step that brings two points closer than 300 is taken back whole, in a
// colour channel as in the master: the lists and the film table's lookup
// tables are exactly as before the step.
TEST_F(FilmTableDragTest, ARejectedStepRestoresAllFourListsAndTheTable) {
  for (SInt16 channel : {kFTChannelMaster, kFTChannelRed, kFTChannelBlue}) {
    data_.channel = channel;
    const int i = count_ / 2;
    const FTB_CurveData before = data_;
    const auto table = RedTable();
    UPOINT* list = ChannelPoints(data_, channel);
    const UPOINT start = list[i];
    const UPOINT tooClose{start.output, UInt16(list[i - 1].input + 100)};
    EXPECT_EQ(ApplyFilmTableDragStep(data_, SInt16(i), count_, start, tooClose, true), -1) << channel;
    EXPECT_EQ(std::memcmp(data_.master, before.master, sizeof before.master), 0) << channel;
    EXPECT_EQ(std::memcmp(data_.red, before.red, sizeof before.red), 0) << channel;
    EXPECT_EQ(std::memcmp(data_.green, before.green, sizeof before.green), 0) << channel;
    EXPECT_EQ(std::memcmp(data_.blue, before.blue, sizeof before.blue), 0) << channel;
    EXPECT_EQ(RedTable(), table) << channel;
  }
}

TEST_F(FilmTableDragTest, NoChannelOrNoTableChangesNothing) {
  data_.channel = kFTChannelNone;
  const FTB_CurveData before = data_;
  EXPECT_EQ(ApplyFilmTableDragStep(data_, 2, count_, data_.master[2], {1000, 1000}, false), paramErr);
  EXPECT_EQ(std::memcmp(&data_, &before, sizeof data_), 0);
}

}  // namespace
