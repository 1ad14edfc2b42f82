// SPDX-License-Identifier: GPL-3.0-or-later
#include "QDTestWorld.h"

#include <toolbox/QuickDraw.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using qdtest::kBlack;
using qdtest::kWhite;
using qdtest::FillTagged;
using qdtest::R;
using qdtest::Rgb;
using qdtest::Tag;
using qdtest::World;

// Checks CopyBits and ScrollRect pixel by pixel. Tag gives a colour for a pair of coordinates, so
// a pixel that lands in the wrong place shows, and kWhite marks destination pixels that were not
// drawn. The order of the lines matters: a new World becomes the current port, so the source is
// filled before the destination world is made, and the clip and colours set after that are the
// destination's, which CopyBits then uses.
TEST(QDCopyBits, UnscaledCopyMovesPixelsToTheDestinationRectangle) {
  World src(8, 6);
  FillTagged(8, 6);
  World dst(20, 20);
  Rect from = R(2, 1, 6, 5), to = R(10, 12, 14, 16);
  CopyBits(src.bits(), dst.bits(), &from, &to, srcCopy, nullptr);
  EXPECT_EQ(QDError(), noErr);
  for (SInt16 v = 0; v < 20; ++v) {
    for (SInt16 h = 0; h < 20; ++h) {
      // The offsets are the differences of the rectangles' corners, 10 - 2 and 12 - 1: destination
      // (10, 12) takes source (2, 1).
      UInt32 want = PtInRect(Point{v, h}, &to) ? Tag(h - 8, v - 11) : kWhite;
      ASSERT_EQ(dst.At(h, v), want) << h << "," << v;
    }
  }
}

TEST(QDCopyBits, DoublingRepeatsEachPixelTwiceEachWay) {
  World src(4, 3);
  FillTagged(4, 3);
  World dst(8, 6);
  Rect from = R(0, 0, 4, 3), to = R(0, 0, 8, 6);
  CopyBits(src.bits(), dst.bits(), &from, &to, srcCopy, nullptr);
  for (SInt16 v = 0; v < 6; ++v) {
    // Integer division gives the source pixel: columns 4 and 5 both show source column 2.
    for (SInt16 h = 0; h < 8; ++h) ASSERT_EQ(dst.At(h, v), Tag(h / 2, v / 2)) << h << "," << v;
  }
}

TEST(QDCopyBits, HalvingTakesTheFirstPixelOfEachPair) {
  World src(8, 6);
  FillTagged(8, 6);
  World dst(4, 3);
  Rect from = R(0, 0, 8, 6), to = R(0, 0, 4, 3);
  CopyBits(src.bits(), dst.bits(), &from, &to, srcCopy, nullptr);
  for (SInt16 v = 0; v < 3; ++v) {
    // Nothing is averaged: destination column 3 takes source column 6, and column 7 is dropped.
    for (SInt16 h = 0; h < 4; ++h) ASSERT_EQ(dst.At(h, v), Tag(h * 2, v * 2)) << h << "," << v;
  }
}

TEST(QDCopyBits, ScaledCopyIsClippedByMaskAndByTheCurrentPortsClip) {
  World src(4, 4);
  FillTagged(4, 4);
  World dst(16, 16);
  Rect clip = R(0, 0, 16, 6);  // the port's clip: rows 0 to 5
  ClipRect(&clip);
  RgnHandle mask = NewRgn();
  SetRectRgn(mask, 2, 0, 16, 16);  // columns 2 and on
  Rect from = R(0, 0, 4, 4), to = R(0, 0, 8, 8);
  CopyBits(src.bits(), dst.bits(), &from, &to, srcCopy, mask);
  for (SInt16 v = 0; v < 16; ++v) {
    for (SInt16 h = 0; h < 16; ++h) {
      // Three limits meet here: the mask's left edge, the right edge of the destination rectangle
      // and the port's clip. Pixel (2, 5) gets Tag(1, 2), while (2, 6) stays white. Clipping must
      // not shift the scaling, which still counts from the rectangle's corner at 0.
      bool inside = h >= 2 && h < 8 && v < 6;
      ASSERT_EQ(dst.At(h, v), inside ? Tag(h / 2, v / 2) : kWhite) << h << "," << v;
    }
  }
  DisposeRgn(mask);
}

TEST(QDCopyBits, SourcePixelsOutsideTheSourceBoundsLeaveTheDestination) {
  World src(4, 4);
  FillTagged(4, 4);
  World dst(8, 8);
  // The source rectangle runs two pixels past the 4 by 4 map on the right and at the bottom. Only
  // source columns and rows 2 and 3 exist, so only the top left 2 by 2 of the destination is
  // drawn.
  Rect from = R(2, 2, 6, 6), to = R(0, 0, 4, 4);
  CopyBits(src.bits(), dst.bits(), &from, &to, srcCopy, nullptr);
  EXPECT_EQ(dst.At(0, 0), Tag(2, 2));
  EXPECT_EQ(dst.At(1, 1), Tag(3, 3));
  // This pixel would come from source column 4, which is off the map.
  EXPECT_EQ(dst.At(2, 0), kWhite);
  EXPECT_EQ(dst.At(0, 3), kWhite);
}

// One transfer mode with the results expected over one destination colour, for a black, a white
// and a coloured source pixel in that order.
struct ModeCase {
  const char* name;
  SInt16 mode;
  UInt32 overBlack;  // result where the source is black
  UInt32 overWhite;  // where the source is white
  UInt32 overColour; // where the source is 0x3366CC
};

// Destination 0x55AA00 everywhere; boolean modes work on "ink" (black = all
// ones), so or keeps black, bic erases under black, xor inverts under black.
const ModeCase kModes[] = {
    {"srcCopy", srcCopy, kBlack, kWhite, 0x3366CC},
    {"ditherCopy", ditherCopy, kBlack, kWhite, 0x3366CC},
    {"srcOr", srcOr, kBlack, 0x55AA00, 0x55AA00 & 0x3366CC},
    {"srcXor", srcXor, 0xAA55FF, 0x55AA00, 0x55AA00 ^ (~0x3366CCu & 0xFFFFFF)},
    {"srcBic", srcBic, kWhite, 0x55AA00, 0x55AA00 | (~0x3366CCu & 0xFFFFFF)},
    {"notSrcCopy", notSrcCopy, kWhite, kBlack, ~0x3366CCu & 0xFFFFFF},
    {"transparent", transparent, kBlack, 0x55AA00, 0x3366CC},
};

TEST(QDCopyBits, TransferModes) {
  for (const ModeCase& c : kModes) {
    SCOPED_TRACE(c.name);
    World src(3, 1);
    RGBColor colour = Rgb(0x3366CC), white = Rgb(kWhite), black = Rgb(kBlack);
    SetCPixel(0, 0, &black);
    SetCPixel(1, 0, &white);
    SetCPixel(2, 0, &colour);
    // Made only after the three source pixels are set, since from here on drawing goes to this
    // world.
    World dst(3, 1);
    RGBColor base = Rgb(0x55AA00);
    RGBForeColor(&base);
    Rect r = R(0, 0, 3, 1);
    PaintRect(&r);
    // CopyBits colours its source with the port's foreground and background. If the foreground
    // stayed at the base colour, black source pixels would not arrive as black.
    ForeColor(blackColor);
    CopyBits(src.bits(), dst.bits(), &r, &r, c.mode, nullptr);
    EXPECT_EQ(QDError(), noErr);
    EXPECT_EQ(dst.At(0, 0), c.overBlack);
    EXPECT_EQ(dst.At(1, 0), c.overWhite);
    // The coloured pixel shows that the boolean modes work bit by bit: srcOr gives 0x55AA00 &
    // 0x3366CC = 0x112200, and srcXor gives 0x55AA00 ^ 0xCC9933 = 0x993333.
    EXPECT_EQ(dst.At(2, 0), c.overColour);
  }
}

TEST(QDCopyBits, ArithmeticAndUnknownModesAreRefusedAndDrawNothing) {
  World src(2, 2), dst(2, 2);
  Rect r = R(0, 0, 2, 2);
  // The source is painted first, so that a copy which went ahead would show on the white
  // destination.
  SetGWorld(src.get(), nullptr);
  PaintRect(&r);
  SetGWorld(dst.get(), nullptr);
  // -1 has every bit set, the ditherCopy bit among them; the entry after it has that bit cleared,
  // so the mode is refused with the dither flag and without it.
  const SInt16 modes[] = {32 /* blend */, patCopy, SInt16(-1), SInt16(-1 & ~ditherCopy), SInt16(0x8000)};
  for (SInt16 mode : modes) {
    CopyBits(src.bits(), dst.bits(), &r, &r, mode, nullptr);
    EXPECT_EQ(QDError(), paramErr) << mode;
    // All four pixels must still be white: a refused mode draws nothing, not even part of the
    // rectangle.
    EXPECT_EQ(dst.Count(r, kWhite), 4) << mode;
  }
  CopyBits(nullptr, dst.bits(), &r, &r, srcCopy, nullptr);
  EXPECT_EQ(QDError(), paramErr);
}

TEST(QDCopyBits, BitMapSourceDrawsOnesInForegroundAndZerosInBackground) {
  // The highest bit is the leftmost pixel, and the low half of the first byte lies outside the
  // bounds.
  UInt8 bits[2] = {0xA0, 0x00};  // 4 pixels: 1 0 1 0
  // The row bytes have their top bit clear, which tells a one-bit BitMap from a PixMap.
  BitMap map{reinterpret_cast<Ptr>(bits), 2, R(0, 0, 4, 1)};
  World dst(4, 1);
  RGBColor red = Rgb(0xFF0000), yellow = Rgb(0xFFFF00);
  RGBForeColor(&red);
  RGBBackColor(&yellow);
  Rect r = R(0, 0, 4, 1);
  CopyBits(&map, dst.bits(), &r, &r, srcCopy, nullptr);
  EXPECT_EQ(dst.At(0, 0), 0xFF0000u);
  EXPECT_EQ(dst.At(1, 0), 0xFFFF00u);
  EXPECT_EQ(dst.At(2, 0), 0xFF0000u);
}

TEST(QDCopyBits, GreyRampIsColourisedFromForegroundToBackground) {
  // An 8-bit grey ramp drawn through black-to-white colours stays grey; through
  // blue-to-white it keeps white and turns black blue.
  CTabHandle greys = GetCTable(40);
  World ramp(3, 1, 8, greys);
  RGBColor black = Rgb(kBlack), grey = Rgb(0x808080), white = Rgb(kWhite);
  SetCPixel(0, 0, &black);
  SetCPixel(1, 0, &grey);
  SetCPixel(2, 0, &white);
  World dst(3, 1);
  RGBColor blue = Rgb(0x0000FF);
  RGBForeColor(&blue);
  Rect r = R(0, 0, 3, 1);
  CopyBits(ramp.bits(), dst.bits(), &r, &r, srcCopy, nullptr);
  EXPECT_EQ(dst.At(0, 0), 0x0000FFu);
  // Black becomes the foreground and white the background, component by component. Mid grey
  // between blue and white keeps blue at 0xFF and has 0x80 for red and green.
  EXPECT_EQ(dst.At(1, 0), 0x8080FFu);
  EXPECT_EQ(dst.At(2, 0), kWhite);
  DisposeCTable(greys);
}

TEST(QDCopyBits, IndexedDestinationGetsNearestEntries) {
  World src(2, 1);
  RGBColor nearlyRed = Rgb(0xFA0505), grey = Rgb(0x777777);
  SetCPixel(0, 0, &nearlyRed);
  SetCPixel(1, 0, &grey);
  World dst(2, 1, 8);  // the standard 256-colour table
  Rect r = R(0, 0, 2, 1);
  // Each pixel is matched on its own even with ditherCopy: the difference between 0xFA0505 and the
  // red entry is not carried into the grey beside it, which must come out exactly.
  CopyBits(src.bits(), dst.bits(), &r, &r, ditherCopy, nullptr);
  EXPECT_EQ(dst.At(0, 0), 0xFF0000u);
  EXPECT_EQ(dst.At(1, 0), 0x777777u);
}

TEST(QDCopyBits, SixteenBitMapsKeepFiveBitsAComponent) {
  World src(2, 1);
  RGBColor exact = Rgb(0xF80808), fine = Rgb(0x0F0F0F);
  SetCPixel(0, 0, &exact);
  SetCPixel(1, 0, &fine);
  World mid(2, 1, 16);
  World back(2, 1);
  Rect r = R(0, 0, 2, 1);
  CopyBits(src.bits(), mid.bits(), &r, &r, srcCopy, nullptr);
  CopyBits(mid.bits(), back.bits(), &r, &r, srcCopy, nullptr);
  EXPECT_EQ(back.At(0, 0), 0xFF0808u);  // 5 bits widened by repeating: 0xF8 -> 0xFF, 0x08 -> 0x08
  // 0x0F loses its low three bits and becomes 1 of 31, which widens to 0x08.
  EXPECT_EQ(back.At(1, 0), 0x080808u);
  const UInt8* p = reinterpret_cast<const UInt8*>(GetPixBaseAddr(mid.pixMap()));
  // A 16-bit pixel is stored high byte first, with red from bit 10, green from bit 5 and blue from
  // bit 0; the first pixel is 0x7C21.
  EXPECT_EQ((p[0] << 8) | p[1], (31 << 10) | (1 << 5) | 1);
}

TEST(QDCopyBits, OverlappingCopyWithinOneMapReadsTheOldPixels) {
  World w(10, 1);
  FillTagged(10, 1);
  // Source and destination share columns 2 to 7. A plain copy from left to right would read column
  // 2 after overwriting it and give column 4 Tag(0, 0) where Tag(2, 0) belongs.
  Rect from = R(0, 0, 8, 1), to = R(2, 0, 10, 1);
  CopyBits(w.bits(), w.bits(), &from, &to, srcCopy, nullptr);
  for (SInt16 h = 2; h < 10; ++h) EXPECT_EQ(w.At(h, 0), Tag(h - 2, 0)) << h;
  EXPECT_EQ(w.At(1, 0), Tag(1, 0));
}

TEST(QDCopyBits, ScrollRectMovesPixelsAndErasesTheUncoveredArea) {
  World w(12, 10);
  FillTagged(12, 10);
  RGBColor back = Rgb(0x00FF00);
  RGBBackColor(&back);
  Rect r = R(2, 1, 10, 9);
  RgnHandle update = NewRgn();
  // The pixels move 3 to the right and 2 up, which uncovers the three left columns and the two
  // bottom rows of the rectangle.
  ScrollRect(&r, 3, -2, update);
  for (SInt16 v = 0; v < 10; ++v) {
    for (SInt16 h = 0; h < 12; ++h) {
      bool inR = PtInRect(Point{v, h}, &r);
      // The source of each pixel is found by undoing the move; Point takes v before h.
      Point from{SInt16(v + 2), SInt16(h - 3)};
      bool moved = inR && PtInRect(from, &r);
      // Pixel (5, 1) shows what was at (2, 3). Pixel (4, 1) would come from (1, 3), outside the
      // rectangle, so it takes the background colour instead of a pixel from beyond the edge.
      UInt32 want = !inR ? Tag(h, v) : moved ? Tag(from.h, from.v) : 0x00FF00;
      ASSERT_EQ(w.At(h, v), want) << h << "," << v;
      // The update region must be just the uncovered part, neither the whole rectangle nor
      // anything outside it.
      ASSERT_EQ(PtInRgn(Point{v, h}, update), inR && !moved) << h << "," << v;
    }
  }
  DisposeRgn(update);
}

TEST(QDCopyBits, ScrollRectStaysInsideTheClip) {
  World w(10, 10);
  FillTagged(10, 10);
  Rect clip = R(0, 0, 5, 10), r = R(0, 0, 10, 10);
  ClipRect(&clip);
  RgnHandle update = NewRgn();
  ScrollRect(&r, 1, 0, update);
  EXPECT_EQ(w.At(4, 3), Tag(3, 3));
  EXPECT_EQ(w.At(5, 3), Tag(5, 3));  // outside the clip: untouched
  Rect bounds;
  GetRegionBounds(update, &bounds);
  // The clip leaves columns 0 to 4 to scroll, so only column 0 is uncovered; what moves past
  // column 4 is lost.
  Rect expected = R(0, 0, 1, 10);
  EXPECT_TRUE(EqualRect(&bounds, &expected));
  DisposeRgn(update);
}

}  // namespace
