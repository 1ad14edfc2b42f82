// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/WordShift.h>

#include "BufferFixture.h"

#include <string>

namespace wordshift_test {

using namespace buffertest;

// The expected value of a shifted word, kept apart from the library: negative shifts go left,
// positive ones right. The result is cut back to 16 bits, so bits pushed past the top are lost.
UInt16 Shifted(UInt16 v, SInt16 shift) {
  // Must come first: the lines below then shift by at most 15, and even 0xFFFF << 15 still fits a
  // 32-bit int.
  if (shift <= -16 || shift >= 16) return 0;
  return shift < 0 ? UInt16(v << -shift) : UInt16(v >> shift);
}

TEST(WordShift, MovesTwelveBitSamplesToTheTopAndBack) {
  OwnedBuf b = MakeBuf(12, 0, 3, 1);
  for (int x = 0; x < 3; ++x) PutWord(At(*b, 0, 2 * x), 0x0FFF);
  // With no rectangle all three words move: 0x0FFF << 4 is 0xFFF0. The top four bits were zero, so
  // shifting back by 4 loses nothing.
  EXPECT_EQ(1, IPWordShift(-4, b.get(), nullptr));
  for (int x = 0; x < 3; ++x) EXPECT_EQ(0xFFF0, Word(At(*b, 0, 2 * x)));
  EXPECT_EQ(1, IPWordShift(4, b.get(), nullptr));
  for (int x = 0; x < 3; ++x) EXPECT_EQ(0x0FFF, Word(At(*b, 0, 2 * x)));
}

struct ShiftCase {
  const char* name;
  SInt16 depth, format;
  int pixelBytes;  // in one plane; the words shifted are exactly these
};

// Each pixelBytes is even, so a run of pixels is always whole words. In the 4-byte layouts one
// word spans two samples, and bits cross from one into the other.
const ShiftCase kCases[] = {
    {"Grey12", 12, 0, 2},  {"Grey16", 16, 0, 2},  {"Crgb36", 36, 1, 6},
    {"Lab48", 48, 8, 6},   {"Zrgb36", 36, 2, 8},  {"Cmyk48", 48, 7, 8},
    {"Cmyk64", 64, 7, 8},  {"Cmyk40", 40, 7, 8},  {"Zrgb24", 24, 2, 4},
    {"Cmyk32", 32, 7, 4},
};

class ShiftLayouts : public ::testing::TestWithParam<ShiftCase> {};

// Between two buffers with different origins, and in place: the words of the
// rectangle's pixels are shifted, nothing else changes, and both agree.
TEST_P(ShiftLayouts, ShiftsExactlyTheRectangleWords) {
  const ShiftCase& c = GetParam();
  // -15 is the longest left shift that can leave a bit; 16, -16 and -32768 must all give zero
  // words.
  for (SInt16 shift : {SInt16(-4), SInt16(3), SInt16(-15), SInt16(16), SInt16(-16), SInt16(-32768)}) {
    OwnedBuf src = MakeBuf(c.depth, c.format, 7, 4);
    OwnedBuf dst = MakeBuf(c.depth, c.format, 6, 3);
    ASSERT_TRUE(src && dst);
    FillNoise(*src, 1);
    FillNoise(*dst, 2);
    const Snapshot source = Snap(*src);
    Snapshot want = Snap(*dst);
    // The block is 4 by 2 pixels, sized by sr. dr runs far past the 6 by 3 destination, yet the
    // call must succeed: only its origin counts, giving columns 1-4 of rows 0-1.
    const LONGRECT sr{2, 1, 6, 3}, dr{1, 0, 99, 99};
    // Only the block is overwritten in want; the rest keeps the destination's own noise, so a
    // stray write shows up.
    for (SInt32 y = 0; y < 2; ++y)
      for (SInt32 i = 0; i < 4 * c.pixelBytes; i += 2)
        PutWord(&want[0][(dr.top + y) * dst->rowBytes + dr.left * c.pixelBytes + i],
                Shifted(Word(&source[0][(sr.top + y) * src->rowBytes + sr.left * c.pixelBytes + i]),
                        shift));
    EXPECT_EQ(1, IP2_IPWordShift(shift, src.get(), dst.get(), &sr, &dr)) << "shift " << shift;
    ExpectSameBytes(want, *dst);
    ExpectSameBytes(source, *src);

    // In place, the same rectangle of the source gives the same words.
    EXPECT_EQ(1, IPWordShift(shift, src.get(), &sr));
    // dst already matched want, so it serves as the reference here.
    for (SInt32 y = 0; y < 2; ++y)
      ASSERT_EQ(0, std::memcmp(At(*src, 0, (sr.top + y) * src->rowBytes + sr.left * c.pixelBytes),
                               At(*dst, 0, (dr.top + y) * dst->rowBytes + dr.left * c.pixelBytes),
                               4 * c.pixelBytes))
          << "shift " << shift << " row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(, ShiftLayouts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Planar 24-bit: each plane's own bytes are shifted as words, and no plane
// row is read or written past its pixels.
TEST(WordShift, PlanarShiftsEachPlaneWithinItsRows) {
  OwnedBuf b = MakeBuf(24, 0, 4, 2, 0);
  // Four one-byte pixels fill the row with no padding, which lets the loop below shift every word
  // of a plane.
  ASSERT_EQ(4, b->rowBytes);
  FillNoise(*b, 5);
  Snapshot want = Snap(*b);
  for (auto& plane : want)
    for (Size i = 0; i < Size(plane.size()); i += 2) PutWord(&plane[i], Shifted(Word(&plane[i]), 1));
  EXPECT_EQ(1, IPWordShift(1, b.get(), nullptr));
  ExpectSameBytes(want, *b);
}

TEST(WordShift, RefusesDifferentLayouts) {
  // b differs from a only in depth, c only in format.
  OwnedBuf a = MakeBuf(24, 1, 4, 2), b = MakeBuf(48, 1, 4, 2), c = MakeBuf(24, 2, 4, 2);
  FillNoise(*b, 1);
  FillNoise(*c, 1);
  // A refused call must also leave its destination untouched.
  const Snapshot beforeB = Snap(*b), beforeC = Snap(*c);
  EXPECT_EQ(0, IP2_IPWordShift(4, a.get(), b.get(), nullptr, nullptr));
  EXPECT_EQ(0, IP2_IPWordShift(4, a.get(), c.get(), nullptr, nullptr));
  ExpectSameBytes(beforeB, *b);
  ExpectSameBytes(beforeC, *c);
}

TEST(WordShift, RefusesRectanglesOutsideEitherBuffer) {
  ExpectRefusesBlocksOutside({16, 0}, [](IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect,
                                         const LONGRECT* dstRect) {
    return IP2_IPWordShift(4, src, dst, srcRect, dstRect);
  });
}

}  // namespace wordshift_test
