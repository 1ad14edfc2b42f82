// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/ImageBuf.h>

#include <toolbox/Memory.h>

#include "BufferFixture.h"

#include <climits>
#include <vector>

namespace imagebuf_test {

// The alignment may be a row-bytes request code or a plain byte count; the table uses both.
struct SizeCase {
  const char* name;
  SInt16 depth;
  SInt32 alignment;
  SInt32 pixels;
  Size bytes;
};

TEST(ImageBufSizes, Pixels2BytesRoundsEachDepthToItsAlignment) {
  // Bits are first rounded up to whole bytes and then to the alignment: 33 bilevel pixels need 5
  // bytes, which become 8. Samples of 10 bits occupy two bytes, so 3 pixels take 6 and round to 8.
  // An unknown depth or alignment gives 0, and the last case needs the product computed in Size,
  // since it exceeds 32 bits.
  const SizeCase cases[] = {
      {"bilevel to 4 bytes", 1, kRowBytesRequest4, 33, 8},
      {"bilevel to 1 byte", 1, 1, 9, 2},
      {"bilevel to 2 bytes", 1, 2, 17, 4},
      {"nibbles to 1 byte", 4, 1, 3, 2},
      {"nibbles to 2 bytes", 4, 2, 5, 4},
      {"nibbles to 4 bytes", 4, 4, 9, 8},
      {"grey", 8, 1, 7, 7},
      {"24-bit to 4 bytes", 24, 4, 5, 16},
      {"16-bit grey", 16, 1, 7, 14},
      {"10-bit grey to 4 bytes", 10, 4, 3, 8},
      {"deep RGB", 36, 2, 3, 18},
      {"CMYK 8-bit", 32, 1, 3, 12},
      {"CMYK 16-bit", 64, 1, 3, 24},
      {"unknown depth", 20, 1, 10, 0},
      {"unknown alignment", 8, 3, 10, 0},
      {"largest count does not wrap", 64, 1, INT32_MAX, 8 * Size(INT32_MAX)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Pixels2Bytes(c.depth, c.alignment, c.pixels), c.bytes) << c.name;
}

// Depth alone is ambiguous: at depth 48 a pixel takes 6 bytes in format 1 but 8 in formats 2 and
// 7. Planar RGB (24/0) is counted over all three planes here, 15 bytes for 5 pixels, whereas
// resolving a row-bytes request measures a single plane.
TEST(ImageBufSizes, FormatAwareSizeCountsWhatPixelsReallyTake) {
  struct Case {
    SInt16 depth, format;
    SInt32 pixels;
    Size bytes;
  } const cases[] = {
      {48, 7, 10, 80},  // 12-bit CMYK: four words
      {48, 1, 10, 60},
      {24, 1, 5, 15},
      {24, 0, 5, 15},
      {24, 2, 5, 20},  // pad byte
      {24, 3, 5, 20},
      {48, 2, 10, 80},  // four 16-bit samples
      {36, 6, 10, 80},
      {36, 4, 10, 60},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IP2_Pixels2Bytes(c.depth, c.format, 1, c.pixels), c.bytes)
        << c.depth << "/" << c.format;
  EXPECT_EQ(IP2_Bytes2Pixels(48, 7, 80), 10);
  // A partial pixel is dropped: 80 / 6 leaves 13 whole pixels.
  EXPECT_EQ(IP2_Bytes2Pixels(48, 1, 80), 13);
}

// The divisor is the stored size, not the nominal depth: 12-bit samples take 2 bytes, so 5 bytes
// hold 2 pixels, and depth 42 takes 6, so 13 bytes hold 2. Depth 20 is unknown and gives 0.
TEST(ImageBufSizes, Bytes2PixelsTruncates) {
  struct Case {
    SInt16 depth;
    Size bytes, pixels;
  } const cases[] = {{1, 3, 24}, {4, 3, 6}, {8, 5, 5}, {12, 5, 2}, {24, 7, 2},
                     {32, 7, 1}, {42, 13, 2}, {56, 17, 2}, {20, 100, 0}};
  for (const auto& c : cases) EXPECT_EQ(Bytes2Pixels(c.depth, c.bytes), c.pixels) << c.depth;
}

// A result of 0 does not mean that the layout is unknown. Planar RGB (24/0) and 12-bit CMYK (48/7)
// give 0 here although IP2_Pixels2Bytes can size both.
TEST(ImageBufSizes, BytesPerPixelKnowsOnlyWholeBytePixels) {
  struct Case {
    SInt16 depth, format, bytes;
  } const cases[] = {
      {8, 0, 1},  {12, 0, 2}, {16, 1, 2},  {32, 7, 4},  {24, 1, 3},  {24, 8, 3},
      {24, 2, 4}, {24, 5, 4}, {24, 0, 0},  {24, 4, 0},  {24, 7, 0},  {48, 1, 6},
      {30, 9, 6}, {48, 3, 8}, {48, 7, 0},  {36, 0, 0},  {1, 0, 0},   {64, 7, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(bytesPerPixel(c.depth, c.format), c.bytes) << c.depth << "/" << c.format;
}

// Builds a record with null planes, enough for tests that only do arithmetic on the description
// and never touch pixels.
IMAGEBUF Described(SInt16 depth, SInt16 format, SInt32 rowBytes, SInt32 w = 0, SInt32 h = 0) {
  IMAGEBUF b{};
  SetImageBuf(&b, depth, format, rowBytes, w, h, nullptr, nullptr, nullptr);
  return b;
}

TEST(ImageBufRowBytes, RequestIsResolvedPerLayout) {
  // The request code in rowBytes is replaced by the real stride for 5 pixels: 15 bytes of crgb
  // round to 16, one plane of planar RGB rounds from 5 to 8, and 5 bilevel pixels take 1 byte,
  // rounded to 2. Width and height are stored in the same call.
  struct Case {
    const char* name;
    SInt16 depth, format;
    SInt32 request;
    SInt32 rowBytes;
  } const cases[] = {
      {"0rgb counts its pad byte", 24, 2, kRowBytesRequest4, 20},
      {"crgb", 24, 1, kRowBytesRequest4, 16},
      {"planar RGB measures one plane", 24, 0, kRowBytesRequest4, 8},
      {"deep 0rgb reserves four words", 48, 2, kRowBytesRequest1, 40},
      {"deep crgb", 48, 1, kRowBytesRequest2, 30},
      {"bilevel", 1, 0, kRowBytesRequest2, 2},
  };
  for (const auto& c : cases) {
    IMAGEBUF b = Described(c.depth, c.format, c.request);
    EXPECT_EQ(SetImageBufRowBytes(&b, 5, 3), 1) << c.name;
    EXPECT_EQ(b.rowBytes, c.rowBytes) << c.name;
    EXPECT_EQ(b.width, 5) << c.name;
    EXPECT_EQ(b.height, 3) << c.name;
  }
}

// A positive stride counts as already resolved, so the call succeeds without taking over the new
// width and height. A null record also returns 1, unlike SetImageBuf, which returns 0 for one.
TEST(ImageBufRowBytes, PositiveRowBytesAndNullAreLeftAlone) {
  IMAGEBUF b = Described(24, 1, 100, 7, 9);
  EXPECT_EQ(SetImageBufRowBytes(&b, 50, 60), 1);
  EXPECT_EQ(b.rowBytes, 100);
  EXPECT_EQ(b.width, 7);
  EXPECT_EQ(b.height, 9);
  EXPECT_EQ(SetImageBufRowBytes(nullptr, 1, 1), 1);
}

TEST(ImageBufRowBytes, UnusableRequestIsRefusedAndLeavesTheRecord) {
  struct Case {
    const char* name;
    SInt16 depth;
    SInt32 request, w, h;
  } const cases[] = {
      {"row wider than 32 bits", 64, kRowBytesRequest4, 1 << 30, 1},
      {"negative width", 8, kRowBytesRequest1, -4, 2},
      {"negative height", 8, kRowBytesRequest1, 4, -2},
      {"unknown alignment", 8, SInt32(0x80000003u), 4, 2},
      {"unknown depth", 20, kRowBytesRequest4, 4, 2},
  };
  for (const auto& c : cases) {
    IMAGEBUF b = Described(c.depth, 1, c.request, 3, 4);
    EXPECT_EQ(SetImageBufRowBytes(&b, c.w, c.h), 0) << c.name;
    // The request code and the old 3 by 4 size must survive, so a refused call cannot leave a
    // half-updated record.
    EXPECT_EQ(b.rowBytes, c.request) << c.name;
    EXPECT_EQ(b.width, 3) << c.name;
    EXPECT_EQ(b.height, 4) << c.name;
  }
}

class ImageBufMemory : public buffertest::MemoryAccounting {};

// One plane holds one byte per pixel: 5 bytes round up to a stride of 8, and 3 rows make 24 bytes
// in each plane.
TEST_F(ImageBufMemory, PlanarBufferGetsThreePlanesOfRowBytesTimesHeight) {
  IMAGEBUF* b = NewImageBuf(24, 0, kRowBytesRequest4, 5, 3);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->rowBytes, 8);
  for (Ptr p : b->planes) {
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GetPtrSize(p), 24);
  }
  // The pointer form owns its planes through planes alone; planeHandles belongs to the handle
  // form.
  for (Handle h : b->planeHandles) EXPECT_EQ(h, nullptr);
  DisposImageBuf(b);
}

TEST_F(ImageBufMemory, InterleavedBufferHasOnePlane) {
  IMAGEBUF* b = NewImageBuf(48, 2, kRowBytesRequest4, 3, 2);
  ASSERT_NE(b, nullptr);
  // Four 16-bit samples make 8 bytes per pixel, so 3 pixels give a stride of 24, which needs no
  // padding, times 2 rows.
  EXPECT_EQ(GetPtrSize(b->planes[0]), 24 * 2);
  EXPECT_EQ(b->planes[1], nullptr);
  EXPECT_EQ(b->planes[2], nullptr);
  DisposImageBuf(b);
  // Disposing of null is allowed and does nothing the test would notice.
  DisposImageBuf(nullptr);
}

// Both allocators must refuse the same inputs. Explicit row bytes are checked against the width: 5
// crgb pixels need 15 bytes, so 10 is too small. In the last case 2^20 * 2^14 asks for 2^34 bytes
// in one plane.
TEST_F(ImageBufMemory, UnusableSizesAreRefused) {
  struct Case {
    const char* name;
    SInt16 depth, format;
    SInt32 rowBytes, w, h;
  } const cases[] = {
      {"zero width", 8, 0, kRowBytesRequest4, 0, 5},
      {"zero height", 8, 0, kRowBytesRequest4, 5, 0},
      {"negative height", 8, 0, 16, 5, -1},
      {"negative row bytes after resolving", 8, 0, SInt32(0x80000003u), 5, 5},
      {"row bytes too small for the width", 24, 1, 10, 5, 5},
      {"plane larger than any block", 8, 0, 1 << 20, 1 << 20, 1 << 14},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NewImageBuf(c.depth, c.format, c.rowBytes, c.w, c.h), nullptr) << c.name;
    EXPECT_EQ(NewImageBufHdl(c.depth, c.format, c.rowBytes, c.w, c.h), nullptr) << c.name;
  }
}

TEST_F(ImageBufMemory, FailedPlaneFreesEverythingAllocated) {
  // Room for the record and two planes, not the third.
  TBSetMemoryLimit(baseline_ + 2 * 1000 + 512);
  // A plane is 100 * 10 = 1000 bytes, so the third one goes over the limit. Usage must then fall
  // back to baseline_, which shows that the record and the earlier planes were released.
  EXPECT_EQ(NewImageBuf(24, 0, 100, 100, 10), nullptr);
  EXPECT_EQ(TBBytesInUse(), baseline_);
  EXPECT_EQ(NewImageBufHdl(24, 0, 100, 100, 10), nullptr);
  EXPECT_EQ(TBBytesInUse(), baseline_);
}

TEST_F(ImageBufMemory, HandleFormFillsPlanePointersOnlyWhileLocked) {
  IMAGEBUFHdl h = NewImageBufHdl(24, 0, kRowBytesRequest4, 5, 3);
  ASSERT_NE(h, nullptr);
  IMAGEBUF* b = *h;
  EXPECT_EQ(b->rowBytes, 8);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(b->planeHandles[i], nullptr);
    EXPECT_EQ(GetHandleSize(b->planeHandles[i]), 24);
    // The plane blocks exist already, but their addresses stay out of the record until it is
    // locked.
    EXPECT_EQ(b->planes[i], nullptr);
  }
  // Locking copies each handle's current address into planes and sets the handle's lock flag. The
  // addresses hold only while the blocks are locked.
  LockImageBufHdl(h);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b->planes[i], *b->planeHandles[i]);
    EXPECT_TRUE(HGetState(b->planeHandles[i]) & kHandleLockedMask);
  }
  // Unlocked blocks may move, so the plane pointers are cleared along with the lock flags. Code
  // that needs the pixels again has to lock again.
  UnlockImageBufHdl(h);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b->planes[i], nullptr);
    EXPECT_FALSE(HGetState(b->planeHandles[i]) & kHandleLockedMask);
  }
  DisposImageBufHdl(h);
  // The three handle calls accept null, which lets cleanup code run without a check.
  LockImageBufHdl(nullptr);
  UnlockImageBufHdl(nullptr);
  DisposImageBufHdl(nullptr);
}

TEST(ImageBufRecord, RectangleRoundTripAndDuplicate) {
  char plane[4];
  IMAGEBUF b{};
  ASSERT_EQ(SetImageBuf(&b, 8, 0, 4, 4, 1, plane, nullptr, nullptr), 1);
  LONGRECT r{};
  ASSERT_EQ(GetImageBufRect(&b, &r), 1);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, 4);
  EXPECT_EQ(r.bottom, 1);
  // Writing back the rectangle just read must keep the size, as width and height are taken as
  // right - left and bottom - top.
  ASSERT_EQ(SetImageBufRect(&b, &r), 1);
  EXPECT_EQ(b.width, 4);
  EXPECT_EQ(b.height, 1);

  Handle fake = reinterpret_cast<Handle>(&b);  // only compared, never used
  // Setting handles replaces the description but leaves the plane pointers as they were, so
  // planes[0] still points to the local array.
  ASSERT_EQ(SetImageBufHdl(&b, 16, 1, 8, 2, 3, fake, nullptr, nullptr), 1);
  EXPECT_EQ(b.planes[0], plane);  // kept
  IMAGEBUF copy{};
  // The duplicate copies the pointers and handles, not the pixels, so both records refer to the
  // same memory.
  ASSERT_EQ(DuplicateImageBuf(&b, &copy), 1);
  EXPECT_EQ(copy.depth, 16);
  EXPECT_EQ(copy.rowBytes, 8);
  EXPECT_EQ(copy.planes[0], plane);
  EXPECT_EQ(copy.planeHandles[0], fake);

  // Null arguments are reported as 0 by these record functions.
  EXPECT_EQ(GetImageBufRect(nullptr, &r), 0);
  EXPECT_EQ(SetImageBufRect(&b, nullptr), 0);
  EXPECT_EQ(DuplicateImageBuf(&b, nullptr), 0);
  EXPECT_EQ(SetImageBuf(nullptr, 8, 0, 4, 4, 1, plane, nullptr, nullptr), 0);
}

TEST(ImageBufRecord, TrueDepthAndWorkSize) {
  IMAGEBUF b = Described(24, 2, 40, 10, 5);
  // The record says 24, but 0rgb carries a pad byte, so a pixel really occupies 32 bits. Changing
  // only the format to 1 brings the answer back to 24.
  EXPECT_EQ(IP2_GetTrueBufferDepth(&b), 32);
  b.format = 1;
  EXPECT_EQ(IP2_GetTrueBufferDepth(&b), 24);
  SInt32 w = 0, h = 0;
  // Without a rectangle the work size is that of the record. With one it is the rectangle's own
  // size, here 7 - 2 = 5 by 4 - 3 = 1.
  SetWHPIxels(&b, nullptr, &w, &h);
  EXPECT_EQ(w, 10);
  EXPECT_EQ(h, 5);
  const LONGRECT r{2, 3, 7, 4};
  SetWHPIxels(&b, &r, &w, &h);
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, 1);
}

// The result is top * rowBytes plus left times the pixel size in one plane: deep 0rgb at left 3,
// top 2 gives 2 * 1000 + 3 * 8 = 2024. Bilevel offsets round up to a whole byte, so left 9 and
// left 16 both add 2. Both functions must agree.
TEST(ImageBufAddressing, OffsetsCountEachLayoutsPixelInOnePlane) {
  struct Case {
    const char* name;
    SInt16 depth, format;
    SInt32 left;
    Size expected;  // besides top x rowBytes
  } const cases[] = {
      {"planar RGB: one byte per plane", 24, 0, 3, 3},
      {"crgb", 24, 1, 3, 9},
      {"0rgb", 24, 2, 3, 12},
      {"deep 0rgb", 36, 2, 3, 24},
      {"12-bit CMYK", 48, 7, 3, 24},
      {"bilevel rounds up", 1, 0, 9, 2},
      {"bilevel on a byte", 1, 0, 16, 2},
  };
  for (const auto& c : cases) {
    IMAGEBUF b = Described(c.depth, c.format, 1000);
    const LONGRECT r{c.left, 2, c.left + 1, 3};
    EXPECT_EQ(OffsetBytes(&b, &r), 2000 + c.expected) << c.name;
    EXPECT_EQ(IPGetPixelOffset(&b, c.left, 2), 2000 + c.expected) << c.name;
  }
  IMAGEBUF b = Described(8, 0, 10);
  EXPECT_EQ(OffsetBytes(&b, nullptr), 0);
  // The missing record gives -1, because 0 is a valid offset.
  EXPECT_EQ(IPGetPixelOffset(nullptr, 1, 1), -1);
}

// The unit is the largest of 4, 2 and 1 that divides both strides and the byte length of a row in
// the rectangle. Five crgb pixels are 15 bytes and allow only 1, while four are 12 and allow 4. A
// stride that is still a request counts as its alignment.
TEST(ImageBufAddressing, OptimalBoundaryTakesTheWidestUnitBothStridesAllow) {
  struct Case {
    const char* name;
    SInt16 depth, format;
    SInt32 srcRowBytes, dstRowBytes, width;  // width 0: no rectangle
    SInt16 unit;
  } const cases[] = {
      {"odd row of crgb", 24, 1, 400, 400, 5, 1},
      {"four crgb pixels", 24, 1, 400, 400, 4, 4},
      {"even strides only", 24, 1, 402, 400, 4, 2},
      {"odd stride", 24, 1, 401, 400, 4, 1},
      {"0rgb counts four bytes", 24, 2, 400, 400, 1, 4},
      {"16-bit samples, odd count", 16, 0, 400, 400, 3, 2},
      {"unresolved request counts its alignment", 8, 0, 400, kRowBytesRequest2, 8, 2},
      {"no rectangle", 8, 0, 400, 400, 0, 4},
  };
  for (const auto& c : cases) {
    IMAGEBUF s = Described(c.depth, c.format, c.srcRowBytes);
    IMAGEBUF d = Described(c.depth, c.format, c.dstRowBytes);
    // Left is 3 throughout, which puts crgb at byte 9, yet a unit of 4 is still expected: the left
    // edge plays no part in the choice.
    const LONGRECT r{3, 0, 3 + c.width, 1};
    EXPECT_EQ(OptimalBoundary(&s, &d, c.width ? &r : nullptr, nullptr), c.unit) << c.name;
  }
}

TEST(ImageBufViews, RectangleViewAddressesThePixelAndSharesTheRows) {
  std::vector<char> mem(40 * 10);
  IMAGEBUF src{};
  SetImageBuf(&src, 24, 2, 40, 10, 10, mem.data(), nullptr, nullptr);
  const LONGRECT r{2, 3, 7, 9};
  IMAGEBUF view{};
  ASSERT_EQ(ImageBufRect2ImageBuf(&src, &r, &view), 1);
  // The view starts at the rectangle's first pixel, 3 * 40 + 2 * 4 = 128 bytes in. It keeps the
  // source stride of 40 so that stepping down a row still lands in the source's rows. It borrows
  // the memory, which must outlive it.
  EXPECT_EQ(view.planes[0], mem.data() + 3 * 40 + 2 * 4);
  EXPECT_EQ(view.width, 5);
  EXPECT_EQ(view.height, 6);
  EXPECT_EQ(view.rowBytes, 40);
  EXPECT_EQ(view.format, 2);
}

TEST(ImageBufViews, RectangleViewRefusals) {
  std::vector<char> mem(40 * 10);
  // The three planes share one block, which is enough because these cases are refused and no pixel
  // is read.
  const auto make = [&](SInt16 depth, SInt16 format) {
    IMAGEBUF b{};
    SetImageBuf(&b, depth, format, 40, 10, 10, mem.data(), mem.data(), mem.data());
    return b;
  };
  // The view needs whole-byte, interleaved pixels, a rectangle inside the buffer and a resolved
  // stride. In the wrapping case, INT32_MIN - 5 in 32 bits would come out as a large positive
  // width, so a check on the difference alone would miss it.
  struct Case {
    const char* name;
    IMAGEBUF src;
    LONGRECT rect;
  } const cases[] = {
      {"planar RGB", make(24, 0), {0, 0, 2, 2}},
      {"bilevel", make(1, 0), {0, 0, 2, 2}},
      {"negative left", make(8, 0), {-1, 0, 2, 2}},
      {"negative top", make(8, 0), {0, -1, 2, 2}},
      {"right beyond the width", make(8, 0), {5, 0, 11, 2}},
      {"bottom beyond the height", make(8, 0), {0, 5, 2, 11}},
      {"negative width", make(8, 0), {4, 0, 2, 2}},
      {"width that would wrap", make(8, 0), {5, 0, INT32_MIN, 2}},
      {"unresolved row bytes", [&] { IMAGEBUF b = make(8, 0); b.rowBytes = kRowBytesRequest4; return b; }(),
       {0, 0, 2, 2}},
  };
  for (const auto& c : cases) {
    IMAGEBUF out{};
    // A marker value: if it is still there after the refusal, the output record was not
    // overwritten.
    out.depth = 77;
    EXPECT_EQ(ImageBufRect2ImageBuf(&c.src, &c.rect, &out), 0) << c.name;
    EXPECT_EQ(out.depth, 77) << c.name;
  }
  IMAGEBUF b = make(8, 0);
  EXPECT_EQ(ImageBufRect2ImageBuf(&b, nullptr, &b), 0);
}

// The view's narrower pixels are pushed against the right end of the source block. For deep crgb
// to crgb, the block spans bytes 206 to 230 and the view's 4 * 3 = 12 bytes start at 218. With the
// ends aligned, converting in place from right to left does not overwrite source pixels that are
// still unread.
TEST(ImageBufViews, InsetViewRowsEndWhereSourceRowsEnd) {
  struct Case {
    const char* name;
    SInt16 srcDepth, srcFormat, newDepth, newFormat;
    SInt16 viewDepth;
    Size srcPixelBytes, viewPixelBytes;
  } const cases[] = {
      {"deep crgb to crgb", 48, 1, 24, 1, 24, 6, 3},
      {"deep crgb to 0rgb", 48, 1, 24, 2, 32, 6, 4},
      {"0rgb to crgb", 24, 2, 24, 1, 24, 4, 3},
      {"12-bit CMYK to 8-bit CMYK", 48, 7, 32, 7, 32, 8, 4},
      {"deep 0rgb to deep crgb", 48, 2, 48, 1, 48, 8, 6},
      {"16-bit grey to 8-bit", 16, 0, 8, 0, 8, 2, 1},
  };
  std::vector<char> mem(100 * 10);
  for (const auto& c : cases) {
    IMAGEBUF src{};
    SetImageBuf(&src, c.srcDepth, c.srcFormat, 100, 10, 10, mem.data(), nullptr, nullptr);
    const LONGRECT r{1, 2, 5, 4};
    IMAGEBUF view{};
    ASSERT_EQ(IP2_InsetImageBuffer(&src, &r, &view, c.newDepth, c.newFormat), 1) << c.name;
    // A 0rgb view asked for at depth 24 reports 32, since its depth includes the pad byte.
    EXPECT_EQ(view.depth, c.viewDepth) << c.name;
    EXPECT_EQ(view.format, c.newFormat) << c.name;
    EXPECT_EQ(view.width, 4) << c.name;
    EXPECT_EQ(view.height, 2) << c.name;
    // Row end of the view == row end of the source block.
    const char* srcEnd = mem.data() + 2 * 100 + (1 + 4) * c.srcPixelBytes;
    EXPECT_EQ(view.planes[0] + 4 * c.viewPixelBytes, srcEnd) << c.name;
  }
}

TEST(ImageBufViews, InsetViewRefusals) {
  std::vector<char> mem(100 * 10);
  IMAGEBUF src{};
  SetImageBuf(&src, 48, 1, 100, 10, 10, mem.data(), nullptr, nullptr);
  IMAGEBUF view{};
  EXPECT_EQ(IP2_InsetImageBuffer(&src, nullptr, &view, 24, 0), 0) << "planar result";
  // The new pixel must be smaller than the source pixel. Here both take 6 bytes, and in the 0rgb
  // case below both take 4.
  EXPECT_EQ(IP2_InsetImageBuffer(&src, nullptr, &view, 48, 1), 0) << "not narrower";
  SetImageBuf(&src, 24, 2, 100, 10, 10, mem.data(), nullptr, nullptr);
  EXPECT_EQ(IP2_InsetImageBuffer(&src, nullptr, &view, 24, 2), 0) << "0rgb into itself";
  // The default format is crgb.
  SetImageBuf(&src, 48, 1, kRowBytesRequest4, 10, 10, mem.data(), nullptr, nullptr);
  // The source record is changed too: its request becomes 10 * 6 = 60 bytes. With no rectangle the
  // view covers whole rows, so it starts at 60 - 10 * 3 = 30.
  ASSERT_EQ(InsetImageBuffer(&src, nullptr, &view, 24), 1);
  EXPECT_EQ(src.rowBytes, 60) << "source request resolved";
  EXPECT_EQ(view.format, 1);
  EXPECT_EQ(view.planes[0], mem.data() + 30);
}

}  // namespace imagebuf_test
