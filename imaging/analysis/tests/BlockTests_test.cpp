// SPDX-License-Identifier: GPL-3.0-or-later
#include "../DocumentBlocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace docarea;

// Checks the block, corner, filter, geometry, list and array helpers against answers that can be
// worked out by hand. Most image tests draw into a Grey, an 8-bit plane whose buf points into its
// own byte vector. Its rows are three bytes longer than its width, so code that steps by width
// instead of rowBytes reads the wrong pixels.
struct Grey {
  std::vector<UInt8> bytes;
  IMAGEBUF buf{};
  Grey(SInt32 w, SInt32 h, UInt8 fill) : bytes(std::size_t(w + 3) * h, fill) {
    SetImageBuf(&buf, 8, 0, w + 3, w, h, bytes.data(), nullptr, nullptr);
  }
  UInt8& At(int x, int y) { return bytes[std::size_t(y) * buf.rowBytes + x]; }
};

TEST(BlockAnalysis, VarianceThresholdAndMedianConfirmation) {
  Grey g(4, 4, 0);
  // 8 x 106, 7 x 94, 1 x 95: integer mean 100, variance 565 / 16 = 35.
  for (int i = 0; i < 16; ++i) g.At(i % 4, i / 4) = i < 8 ? 106 : i < 15 ? 94 : 95;
  EXPECT_EQ(BlockAnalysis(&g.buf, 36), 0);
  Grey halves(8, 8, 90);
  for (int y = 0; y < 8; ++y)
    for (int x = 4; x < 8; ++x) halves.At(x, y) = 110;  // variance 100, kept by the filter
  EXPECT_EQ(BlockAnalysis(&halves.buf, 36), 1);

  // The mean 6555 / 64 is cut to 102, which gives (63 x 4 + 153 x 153) / 64 = 369.
  Grey spot(8, 8, 100);
  spot.At(4, 4) = 255;  // variance 369, but a lone pixel never survives the median
  EXPECT_EQ(BlockAnalysis(&spot.buf, 36), 0);

  // Two white pixels among 24 give a raw variance of 4967, far above 36, so the 0 cannot come from
  // the variance test.
  Grey tiny(3, 8, 0);
  tiny.At(1, 1) = 255;
  tiny.At(2, 5) = 255;
  EXPECT_EQ(BlockAnalysis(&tiny.buf, 36), 0);  // too narrow to filter: flat
}

TEST(BlockAnalysis, ThreeChannelsTakeTheLargestVariance) {
  std::vector<UInt8> px(8 * 8 * 3, 50);
  for (int y = 0; y < 8; ++y)
    for (int x = 4; x < 8; ++x) px[(y * 8 + x) * 3 + 2] = 150;  // blue halves only
  IMAGEBUF v{};
  SetImageBuf(&v, 24, kIBFormatcrgb, 24, 8, 8, px.data(), nullptr, nullptr);
  EXPECT_EQ(BlockAnalysis(&v, 36), 1);
  // Read as one 8 x 8 plane, the first 64 bytes still hold nine scattered 150s, a raw variance of
  // 1208, so a flat answer needs the median step as well.
  v.format = 0;  // planar 24-bit: only the first plane's byte a pixel is read
  v.rowBytes = 8;
  EXPECT_EQ(BlockAnalysis(&v, 36), 0);
}

TEST(CornerAnalysis, ModesOrderQuadrantsAndSidesKeepTheirHalf) {
  Grey g(16, 16, 100);
  // Fills an 8 x 8 quadrant with 2 x 2 squares of 30 and 220, coarse enough to outlast the median
  // filter.
  auto texture = [&](int x0, int y0) {
    for (int y = y0; y < y0 + 8; ++y)
      for (int x = x0; x < x0 + 8; ++x) g.At(x, y) = (x / 2 + y / 2) % 2 ? 30 : 220;
  };
  texture(0, 8);  // bottom-left quadrant
  texture(8, 0);  // top-right quadrant
  EXPECT_EQ(CornerAnalysis(&g.buf, 1, 36), 2);
  EXPECT_EQ(CornerAnalysis(&g.buf, 3, 36), 3);
  EXPECT_EQ(CornerAnalysis(&g.buf, 4, 36), 3);
  // From mode 5 on the result is a mask of quadrants, 0x10 for top-right and 0x100 for
  // bottom-left, where the earlier modes give a single number.
  EXPECT_EQ(CornerAnalysis(&g.buf, 5, 36), 0x100);   // left side: bottom-left only
  EXPECT_EQ(CornerAnalysis(&g.buf, 6, 36), 0x10);    // right side: top-right only
  EXPECT_EQ(CornerAnalysis(&g.buf, 7, 36), 0x10);
  EXPECT_EQ(CornerAnalysis(&g.buf, 8, 36), 0x100);
  Grey flatLeft(16, 16, 100);
  for (int y = 0; y < 16; ++y)
    for (int x = 8; x < 16; ++x) flatLeft.At(x, y) = (x / 2 + y / 2) % 2 ? 30 : 220;
  EXPECT_EQ(CornerAnalysis(&flatLeft.buf, 5, 36), 0x10 | 0x1000);  // then the far pair
}

TEST(Filters, MiddleValueAndNeighbourhoods) {
  // MiddleValue sorts its argument in place, so the array reads 1, 3, 5, 7, 9 afterwards and
  // callers lose the original order.
  unsigned char five[5] = {9, 3, 7, 1, 5};
  EXPECT_EQ(MiddleValue(five), 5);
  EXPECT_EQ(five[0], 1);
  EXPECT_EQ(five[4], 9);
  Grey g(5, 5, 0);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) g.At(x, y) = UInt8(10 * y + x);
  // Mode 1 at (0, 0): (0,0) (2,0) (1,1) (0,2) (2,2) = 0, 2, 11, 20, 22.
  EXPECT_EQ(SortMiddleVal(1, &g.At(0, 0), g.buf.rowBytes, 1), 11);
  // Mode 4 at (4, 4): (4,4) (2,4) (3,3) (4,2) (2,2) = 44, 42, 33, 24, 22.
  EXPECT_EQ(SortMiddleVal(4, &g.At(4, 4), g.buf.rowBytes, 1), 33);
  // The output is packed at the image width, 5 bytes a row, while the source rows take 8.
  std::vector<unsigned char> out(25, 0xEE);
  FilterMedian(&g.buf, out.data(), 0);
  EXPECT_EQ(out[2 * 5 + 2], 22);  // interior: the diagonal cross
  EXPECT_EQ(out[0], 11);
  EXPECT_EQ(out[24], 33);
}

TEST(Filters, EdgeNeedsADiagonalStepOfTwenty) {
  Grey g(6, 4, 100);
  std::vector<SInt32> edges(kEdgeSide * kEdgeSide, -7);
  g.At(1, 1) = 120;  // 20 x 13 = 260 from (0, 0)
  g.At(4, 1) = 119;  // 19 x 13 = 247 from (3, 0)
  FilterFindEdge(&g.buf, edges.data());
  // The filter stores the weighted step and applies no cut of its own: 19 levels are kept as 247,
  // just below the 260 that 20 levels give.
  EXPECT_EQ(edges[0], 260);
  EXPECT_EQ(edges[3], 247);
  EXPECT_EQ(edges[kEdgeSide + 2], 0);
  // The last column looks down-left, the last row up-right.
  g.At(4, 2) = 160;
  FilterFindEdge(&g.buf, edges.data());
  EXPECT_EQ(edges[1 * kEdgeSide + 5], 13 * 60);
  EXPECT_EQ(edges[29 * kEdgeSide + 29], 0);  // the cleared corner
  // Clearing covers only the first 30 columns here, so column 30 of the first row keeps its fill
  // value.
  EXPECT_EQ(edges[30], -7);
}

TEST(Geometry, AnglesAndSquaring) {
  // The middle argument is the vertex, and the result is the cosine between the two arms: 0 for a
  // right angle, 34 / 1000.6 = 0.034 for the arm at 88 degrees. An angle out of tolerance or an
  // arm of no length gives 999.
  const SInt32 o[2] = {10, 10}, right[2] = {30, 10}, up[2] = {10, 0};
  EXPECT_DOUBLE_EQ(AnalyzeAngle(right, o, up), 0.0);
  const SInt32 at88[2] = {10 + 34, 10 - 1000}, at93[2] = {10 - 60, 10 - 1000};
  EXPECT_NEAR(AnalyzeAngle(right, o, at88), 0.034, 0.001);  // 88.05 degrees
  EXPECT_EQ(AnalyzeAngle(right, o, at93), 999.0);           // 93.4 degrees
  EXPECT_EQ(AnalyzeAngle(o, o, up), 999.0);

  const SInt32 a[2] = {5, 0}, c[2] = {40, 33};
  SInt32 b[2] = {5, 20};
  ModifyCornerPoint(a, b, c);  // vertical a-b: b takes c's y
  EXPECT_EQ(b[0], 5);
  EXPECT_EQ(b[1], 33);
  SInt32 d[2] = {-1, -1};
  // The fourth corner completes the parallelogram opposite b: a + c - b = (5 + 40 - 5, 0 + 33 -
  // 33) = (40, 0).
  Compute4THCorner(a, b, c, d);
  EXPECT_EQ(d[0], 40);
  EXPECT_EQ(d[1], 0);
  // A tilted side: b moves to the foot of the perpendicular from c.
  const SInt32 ta[2] = {0, 0}, tc[2] = {0, 20};
  // The foot of the perpendicular from (0, 20) onto the line through (0, 0) and (10, 10) is (10,
  // 10) itself, so b must not move.
  SInt32 tb[2] = {10, 10};
  ModifyCornerPoint(ta, tb, tc);
  EXPECT_EQ(tb[0], 10);
  EXPECT_EQ(tb[1], 10);
}

TEST(Lists, SortByEitherKey) {
  Grey g(40, 40, 0);
  AreaList list;
  // Shared x and y values make the second key matter: key 0 orders by x and then y, key 1 by y and
  // then x.
  const SInt32 blocks[][2] = {{20, 0}, {0, 10}, {10, 10}, {0, 0}};
  for (const auto& b : blocks) ASSERT_TRUE(AddAreaBlock(list, g.buf, b[0], b[1], 5, 5));
  SortBKList(list, 0);
  std::vector<std::pair<SInt32, SInt32>> got;
  for (AreaBlock* b = list.first; b; b = b->next) got.emplace_back(b->x, b->y);
  EXPECT_EQ(got, (std::vector<std::pair<SInt32, SInt32>>{{0, 0}, {0, 10}, {10, 10}, {20, 0}}));
  SortBKList(list, 1);
  got.clear();
  for (AreaBlock* b = list.first; b; b = b->next) got.emplace_back(b->x, b->y);
  EXPECT_EQ(got, (std::vector<std::pair<SInt32, SInt32>>{{0, 0}, {20, 0}, {0, 10}, {10, 10}}));
  // The block now in front lies at (0, 0), so its view starts at the image's own first byte; the
  // views alias the image's pixels.
  EXPECT_EQ(list.first->view.planes[0], g.buf.planes[0]);
  FreeList(list);
  EXPECT_EQ(list.first, nullptr);
}

TEST(Arrays, RowMajorAccess) {
  std::vector<SInt32> a(3 * 7, 0), b(2 * 5, 0);
  SetArrayValue32(a.data(), 7, 2, 3, 42);
  EXPECT_EQ(a[2 * 7 + 3], 42);
  EXPECT_EQ(GetArrayValue32(a.data(), 7, 2, 3), 42);
  // The two arrays have different row lengths, so each index must use its own: 1 x 5 + 4 = 9 from
  // 2 x 7 + 3 = 17.
  AssignArray32(b.data(), 5, 1, 4, a.data(), 7, 2, 3);
  EXPECT_EQ(b[9], 42);
}

}  // namespace
