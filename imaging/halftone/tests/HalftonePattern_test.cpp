// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/HalftonePattern.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

namespace {

using Pattern = std::array<unsigned char, kPatternCells>;

Pattern Make(SInt16 kind, UInt16 step) {
  Pattern p{};
  EXPECT_EQ(CreatePattern(step, p.data(), kind), 1);
  return p;
}

// Index of the cell whose order value is `order` (step 64 gives the matrix itself).
int CellOf(SInt16 kind, int order) {
  // Each order from 1 to 64 occurs once, as the permutation test checks. A missing one would give
  // index 64, past the last cell.
  const Pattern m = Make(kind, 64);
  return int(std::find(m.begin(), m.end(), order) - m.begin());
}

std::string KindName(const ::testing::TestParamInfo<SInt16>& info) {
  static const char* kNames[] = {"Round", "Diamond", "Ellipse", "Line", "Square", "Cross"};
  // Relies on the six kinds being consecutive and in the order of kNames.
  return kNames[info.param - kPatternRound];
}

class EveryKind : public ::testing::TestWithParam<SInt16> {};

TEST_P(EveryKind, MatrixIsAPermutationOfOneTo64) {
  Pattern m = Make(GetParam(), 64);
  // Once sorted, a permutation reads 1, 2, up to 64, which catches gaps as well as repeats.
  std::sort(m.begin(), m.end());
  Pattern want;
  std::iota(want.begin(), want.end(), 1);
  EXPECT_EQ(m, want);
}

TEST_P(EveryKind, ScalesByTheStep) {
  const SInt16 kind = GetParam();
  const Pattern p51 = Make(kind, 51);
  // A cell is step * order / 64 rounded down: 51 * 32 / 64 = 25.5 gives 25, and order 1 gives 0.
  EXPECT_EQ(p51[CellOf(kind, 64)], 51);
  EXPECT_EQ(p51[CellOf(kind, 1)], 0);
  EXPECT_EQ(p51[CellOf(kind, 32)], 25);
  const Pattern p255 = Make(kind, 255);
  EXPECT_EQ(p255[CellOf(kind, 64)], 255);
  // 255 * 63 / 64 is just over 251. The product needs more than 8 bits although the result fits
  // one byte.
  EXPECT_EQ(p255[CellOf(kind, 63)], 251);
  EXPECT_EQ(Make(kind, 0), Pattern{});
  const Pattern m = Make(kind, 64);
  for (int i = 0; i < kPatternCells; ++i) EXPECT_EQ(p255[i], 255 * m[i] / 64) << i;
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind,
                         ::testing::Values(kPatternRound, kPatternDiamond, kPatternEllipse,
                                           kPatternLine, kPatternSquare, kPatternCross),
                         KindName);

TEST(CreatePattern, KnownCells) {
  // Cells are stored row by row, eight to a row, so 3 * 8 + 3 is row 3, column 3.
  EXPECT_EQ(Make(kPatternCross, 64)[1], 41);
  EXPECT_EQ(Make(kPatternRound, 64)[3 * 8 + 3], 64);
  EXPECT_EQ(Make(kPatternLine, 64)[7 * 8 + 7], 64);
  EXPECT_EQ(Make(kPatternSquare, 64)[0], 61);
}

TEST(CreatePattern, UnknownKindWritesNothing) {
  for (SInt16 kind : {SInt16(200), SInt16(207)}) {
    Pattern p;
    p.fill(0xAA);
    EXPECT_EQ(CreatePattern(51, p.data(), kind), 0);
    EXPECT_TRUE(std::all_of(p.begin(), p.end(), [](unsigned char c) { return c == 0xAA; }));
  }
}

}  // namespace
