// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/ImageType.h>

#include "../ImageTypeContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Checks the page classifier through IPGetImageType, by its type code and its text and photo
// chains, and then the block list, line probe and region helpers on their own. The tests paint
// into an Image, whose buf points into its own byte vector. Some state outlives a call: the
// progress record and the index image belong to the latest analysis, which is why the line probe
// test runs one first.
struct Image {
  std::vector<UInt8> bytes;
  IMAGEBUF buf{};
  int bpp;
  Image(SInt32 w, SInt32 h, int bytesPerPixel, UInt8 fill = 255) : bpp(bytesPerPixel) {
    // 8-bit rows are rounded up to a multiple of four bytes, so 70 pixels take 72. 24-bit rows get
    // one spare byte, so 20 pixels take 61 and rows need not be aligned.
    const SInt32 rb = bpp == 1 ? (w + 3) & ~3 : 3 * w + 1;
    bytes.assign(std::size_t(rb) * h, fill);
    SetImageBuf(&buf, SInt16(8 * bpp), bpp == 3 ? kIBFormatcrgb : 0, rb, w, h, bytes.data(),
                nullptr, nullptr);
  }
  UInt8* At(int x, int y) { return bytes.data() + std::size_t(y) * buf.rowBytes + x * bpp; }
  // All four edges are inclusive, and an 8-bit image takes only the first value of c.
  void Paint(int l, int t, int r, int b, std::array<UInt8, 3> c) {
    for (int y = t; y <= b; ++y)
      for (int x = l; x <= r; ++x)
        for (int k = 0; k < bpp; ++k) At(x, y)[k] = c[k];
  }
};

struct Chains {
  BlockNode* text = nullptr;
  BlockNode* photo = nullptr;
  // A failed ASSERT returns from the test at once; the destructor still frees both chains then.
  ~Chains() { IPGetImageTypeFreeMemory(text, photo); }
};

int Count(const BlockNode* n) {
  int k = 0;
  for (; n; n = n->next) ++k;
  return k;
}

struct SizeCase {
  SInt32 resolution;
  SInt32 side;
  bool accepted;
};
class MinimumSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MinimumSize, FollowsTheResolution) {
  const SizeCase& c = GetParam();
  // The image is flat, so only its size and resolution can decide. Any type other than 0 counts as
  // accepted.
  Image img(c.side, c.side, 1, 128);
  EXPECT_EQ(IPGetImageType(&img.buf, nullptr, nullptr, nullptr, c.resolution) != 0, c.accepted);
}

// ADC_MIN_DIM: 75 dpi -> 7, 74 -> 6, 15 -> 1, 300 -> 25; a side needs 10 of them.
INSTANTIATE_TEST_SUITE_P(
    ImageType, MinimumSize,
    ::testing::Values(SizeCase{75, 70, true}, SizeCase{75, 69, false}, SizeCase{74, 60, true},
                      SizeCase{74, 59, false}, SizeCase{15, 10, true}, SizeCase{14, 200, false},
                      SizeCase{300, 250, true}, SizeCase{300, 249, false}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, hence forms such as 75dpi70px.
      return std::to_string(info.param.resolution) + "dpi" + std::to_string(info.param.side) + "px";
    });

TEST(ImageType, AreaRulesAndRefusalsLeaveThePlaneAlone) {
  Image img(300, 300, 1, 250);
  const std::vector<UInt8> before = img.bytes;
  const LONGRECT outside{10, 10, 300, 280};  // right is past the last column
  const LONGRECT reversed{200, 10, 100, 280};
  const LONGRECT small{0, 0, 248, 248};  // 249 x 249 at 300 dpi
  for (const LONGRECT* a : {&outside, &reversed, &small})
    EXPECT_EQ(IPGetImageType(&img.buf, a, nullptr, nullptr, 300), 0);
  // This header shares the plane and changes only the depth; the format stays 0.
  IMAGEBUF rgb0 = img.buf;
  rgb0.depth = 24;  // planar 24-bit is not accepted
  EXPECT_EQ(IPGetImageType(&rgb0, nullptr, nullptr, nullptr, 300), 0);
  // This comparison has to come before the accepted call below, which rewrites the plane.
  EXPECT_EQ(img.bytes, before);
  // With inclusive edges this is 250 x 250 pixels, exactly ten times 25. The cleaning checked
  // below covers the full 300 x 300 plane, not just this area.
  const LONGRECT fits{0, 0, 249, 249};
  EXPECT_EQ(IPGetImageType(&img.buf, &fits, nullptr, nullptr, 300), kImageTypeBlackWhite);
  // Accepted 8-bit input is cleaned: 250 becomes 255.
  EXPECT_TRUE(std::all_of(img.bytes.begin(), img.bytes.end(), [](UInt8 v) { return v == 255; }));
  EXPECT_EQ(GetpState()->state.load(), 1);
  EXPECT_FLOAT_EQ(GetpState()->progress.load(), 1.0f);
}

TEST(ImageType, GreyRampIsGrey) {
  Image img(200, 200, 1);
  // The values run from 60 to 219, so no pixel is close to pure black or white.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) *img.At(x, y) = UInt8(60 + (x + y) * 160 / 400);
  EXPECT_EQ(IPGetImageType(&img.buf, nullptr, nullptr, nullptr, 150), kImageTypeGrey);
}

TEST(ImageType, ColourPhotographIsOnePhotoBlock) {
  Image img(240, 240, 3);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 240; ++x) {
      UInt8* p = img.At(x, y);
      // Red stays within 200 to 249, green within 40 to 99 and blue within 90 to 129, so every
      // pixel is strongly coloured while the levels vary as in a photograph.
      p[0] = UInt8(200 + x % 50);
      p[1] = UInt8(40 + y % 60);
      p[2] = UInt8(90 + (x + y) % 40);
    }
  Chains chains;
  // A stale pointer is planted on purpose. If the call did not reset it, Chains would try to free
  // the image as a block.
  chains.text = reinterpret_cast<BlockNode*>(&img);  // must come back null
  EXPECT_EQ(IPGetImageType(&img.buf, nullptr, &chains.text, &chains.photo, 100), kImageTypeColour);
  EXPECT_EQ(chains.text, nullptr);
  ASSERT_EQ(Count(chains.photo), 1);
  EXPECT_EQ(chains.photo->left, 0);
  EXPECT_EQ(chains.photo->top, 0);
  EXPECT_EQ(chains.photo->right, 239);
  EXPECT_EQ(chains.photo->bottom, 239);
  EXPECT_EQ(TestReturnBuf(), nullptr);  // the index image is released, not handed out
}

TEST(ImageType, NoBlockRequestMakesNoIndexImage) {
  Image img(120, 120, 3, 200);
  img.Paint(10, 10, 60, 60, {20, 20, 20});
  EXPECT_NE(IPGetImageType(&img.buf, nullptr, nullptr, nullptr, 100), 0);
  EXPECT_EQ(TestReturnBuf(), nullptr);
}

// A white page at 75 dpi (M = 7) with lines of text at the top and a
// smooth photograph below, separated by wide white gutters.
TEST(ImageType, PageSplitsIntoTextAndPhotoBlocks) {
  Image img(300, 400, 1, 255);
  for (int line = 0; line < 3; ++line) {
    // The lines start at rows 30, 60 and 90, each 12 rows high, so the text ends at row 101.
    // Across a line, three white columns alternate with six black ones.
    const int top = 30 + line * 30;
    for (int y = top; y < top + 12; ++y)
      for (int x = 30; x < 270; ++x) *img.At(x, y) = (x / 3) % 3 ? 0 : 255;
  }
  // The photograph covers columns 60 to 239 and rows 200 to 359, with levels from 30 to 219.
  for (int y = 200; y < 360; ++y)
    for (int x = 60; x < 240; ++x) *img.At(x, y) = UInt8(30 + ((x - 60) * 3 + (y - 200) * 2) % 190);
  Chains chains;
  const SInt32 type = IPGetImageType(&img.buf, nullptr, &chains.text, &chains.photo, 75);
  EXPECT_NE(type, 0);
  ASSERT_GE(Count(chains.text), 1);
  // The number of blocks is left open; each must lie within about ten pixels of the painted text,
  // and likewise for the photograph below.
  for (const BlockNode* n = chains.text; n; n = n->next) {
    EXPECT_GE(n->top, 20) << n->left << "," << n->top;
    EXPECT_LE(n->bottom, 110);
  }
  ASSERT_GE(Count(chains.photo), 1);
  for (const BlockNode* n = chains.photo; n; n = n->next) {
    EXPECT_GE(n->top, 190);
    EXPECT_LE(n->bottom, 370);
    EXPECT_GE(n->left, 50);
    EXPECT_LE(n->right, 250);
  }
}

TEST(BlockLists, AddRemoveAndFree) {
  BlockList list{nullptr, nullptr, 0};
  BlockNode* a = AddBlock(0, 0, 1, 1, &list);
  BlockNode* b = AddBlock(2, 2, 3, 3, &list);
  BlockNode* c = AddBlock(4, 4, 5, 5, &list);
  EXPECT_EQ(list.count, 3);
  BlockNode* at = b;
  // Removal moves the caller's cursor on to the following node, so a loop can remove while it
  // walks the list.
  EXPECT_EQ(RemoveBlock(&at, &list), 1);
  EXPECT_EQ(at, c);
  EXPECT_EQ(a->next, c);
  at = c;
  EXPECT_EQ(RemoveBlock(&at, &list), 1);
  // Removing the tail must also pull last back, or the next AddBlock would link onto a removed
  // node.
  EXPECT_EQ(list.last, a);
  EXPECT_EQ(list.count, 1);
  // This node lives on the stack and was never added, so RemoveBlock must refuse it without
  // freeing it.
  BlockNode stranger{};
  BlockNode* s = &stranger;
  EXPECT_EQ(RemoveBlock(&s, &list), 0);
  EXPECT_EQ(FreeBlock(list.first), 1);
  EXPECT_EQ(FreeBlock(nullptr), 0);
}

// Lines of the index image: values within 14 of the reference are
// background; a difference of 15 ends the run.
TEST(BlockSearch, LineRunsStopAtFifteenLevels) {
  Image img(100, 100, 1, 100);
  ASSERT_NE(IPGetImageType(&img.buf, nullptr, nullptr, nullptr, 75), 0);
  // After the analysis the index image is this plane (stretched: all 0 now).
  std::fill(img.bytes.begin(), img.bytes.end(), 100);
  *img.At(6, 5) = 114;
  *img.At(9, 5) = 115;
  imagetype::EdgeProbe p{0, 5, 50, 3, 1, 0, 0, 0};
  EXPECT_EQ(imagetype::TestLine(&p, 100, &img.buf), 1);
  // The start counts too: columns 0 to 8 make 9. The 114 at column 6 differs by 14 and is passed,
  // while the 115 at column 9 ends the run.
  EXPECT_EQ(p.run, 9);  // (1,5) to (8,5) after the start
  // One more than the run found, so the same line now fails.
  p.minimumRun = 10;
  EXPECT_EQ(imagetype::TestLine(&p, 100, &img.buf), 0);
  // A column probe that runs off the image ends there instead of reading past it.
  imagetype::EdgeProbe down{20, 90, 50, 5, 1, 0, 0, imagetype::kProbeColumn};
  EXPECT_EQ(imagetype::TestLine(&down, 100, &img.buf), 1);
  // Rows 90 to 99, the start included.
  EXPECT_EQ(down.run, 10);
}

TEST(Companions, CleanRegionAndRandomPositionsStayInside) {
  Image img(20, 10, 3, 0);
  // CleanRegion takes its fill from the pixel up and left of the region, here (4, 2) for a region
  // starting at (5, 3). Both far edges are inclusive, so (8, 6) is filled and (9, 6) is not.
  img.Paint(4, 2, 4, 2, {9, 8, 7});
  EXPECT_EQ(CleanRegion(&img.buf, 5, 3, 8, 6), 1);
  EXPECT_EQ(img.At(8, 6)[0], 9);
  EXPECT_EQ(img.At(8, 6)[2], 7);
  EXPECT_EQ(img.At(9, 6)[0], 0);
  EXPECT_EQ(CleanRegion(&img.buf, 15, 0, 20, 4), 0);  // reaches past the right edge
  for (int i = 0; i < 50; ++i) {
    const Ptr p = GetRandomPos(24, 3, 2, 17, 8, &img.buf);
    // Rows take 61 bytes, so the remainder is the byte offset within a row: columns 3 to 17 give 9
    // to 51.
    const Size off = Size(p - img.buf.planes[0]);
    EXPECT_GE(off % img.buf.rowBytes, 9u);
    EXPECT_LE(off % img.buf.rowBytes, 51u);
    EXPECT_LE(off / img.buf.rowBytes, 8u);
  }
  // Column 25 lies outside the 20-pixel image, so no position is given.
  EXPECT_EQ(GetRandomPos(24, 3, 2, 25, 8, &img.buf), nullptr);
}

}  // namespace
