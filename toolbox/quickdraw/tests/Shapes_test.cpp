// SPDX-License-Identifier: GPL-3.0-or-later
#include "QDTestWorld.h"

#include <toolbox/QuickDraw.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using qdtest::kBlack;
using qdtest::kWhite;
using qdtest::R;
using qdtest::Rgb;
using qdtest::World;

// Checks rectangles, lines, ovals, arcs, patterns and transfer modes by drawing into small
// off-screen worlds and reading the pixels back. Creating a World makes it the current port, so
// where a test makes two, drawing goes to the newest, while At() can still read either because it
// switches ports and switches back. Pixels() takes a snapshot row by row, so in a rectangle that
// starts at (0, 0) and is 64 wide, pixel (h, v) is at index v * 64 + h. Comparing such snapshots
// shows that drawing twice with exclusive or, or inverting twice, restores everything. Expected
// counts are worked out from the shape's size.
std::vector<UInt32> Pixels(const World& w, Rect r) {
  std::vector<UInt32> out;
  for (SInt16 v = r.top; v < r.bottom; ++v) {
    for (SInt16 h = r.left; h < r.right; ++h) out.push_back(w.At(h, v));
  }
  return out;
}

// A background with several colours, so that inverting shows everywhere.
void PaintBackground(Rect r) {
  const UInt32 colours[] = {0x123456, 0xC0FFEE, 0x808080, 0xFF0000, 0x00FF7F};
  int i = 0;
  // Each band is 7 rows high and the last may run past the bottom of r: with 16 rows the bands
  // start at 0, 7 and 14, and the third would end at 21. The colours repeat after five bands.
  for (SInt16 v = r.top; v < r.bottom; v = SInt16(v + 7)) {
    RGBColor c = Rgb(colours[i++ % 5]);
    RGBForeColor(&c);
    Rect band = R(r.left, v, r.right, SInt16(v + 7));
    PaintRect(&band);
  }
  // Black is put back because callers go on to draw with the same port.
  ForeColor(blackColor);
}

// The marching-ants pen pattern of one phase: bytes p to p + 7 of the strip.
Pattern AntsPattern(int phase) {
  // Eight rows, each with five bits set, followed by the first seven again. Any phase from 0 to 7
  // can therefore take eight consecutive bytes without wrapping; phase 7 ends at index 14, the
  // last one.
  static const UInt8 kStrip[15] = {0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E, 0x7C,
                                   0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E};
  Pattern p;
  for (int i = 0; i < 8; ++i) p.pat[i] = kStrip[phase + i];
  return p;
}

void DrawAnts(const Rect& r, int phase) {
  PenState saved;
  GetPenState(&saved);
  // Has to come before the mode and pattern are set, since it resets both. It also makes the frame
  // one pixel thick whatever pen the caller had.
  PenNormal();
  PenMode(patXor);
  Pattern p = AntsPattern(phase);
  PenPat(&p);
  FrameRect(&r);
  SetPenState(&saved);
}

TEST(QDShapes, PaintRectCoversLeftAndTopButNotRightAndBottom) {
  World w(32, 32);
  Rect r = R(10, 10, 20, 15);
  PaintRect(&r);
  EXPECT_EQ(w.At(10, 10), kBlack);
  EXPECT_EQ(w.At(19, 14), kBlack);
  EXPECT_EQ(w.At(20, 10), kWhite);
  EXPECT_EQ(w.At(10, 15), kWhite);
  // 10 columns by 5 rows.
  EXPECT_EQ(w.Count(R(0, 0, 32, 32), kBlack), 50);
}

TEST(QDShapes, FrameRectLiesInsideWithThePenSize) {
  World w(32, 32);
  Rect r = R(0, 0, 20, 10);
  PenSize(3, 2);
  FrameRect(&r);
  // The pen is 3 wide and 2 high, so the frame takes 3 columns from each side and 2 rows from top
  // and bottom. The open middle is 20 - 6 = 14 by 10 - 4 = 6, which leaves 200 - 84 = 116 black
  // pixels.
  EXPECT_EQ(w.Count(R(0, 0, 32, 32), kBlack), 20 * 10 - 14 * 6);
  EXPECT_EQ(w.At(2, 5), kBlack);
  EXPECT_EQ(w.At(3, 5), kWhite);
  EXPECT_EQ(w.At(5, 1), kBlack);
  EXPECT_EQ(w.At(5, 2), kWhite);
  EXPECT_EQ(w.At(19, 9), kBlack);
  EXPECT_EQ(w.At(20, 9), kWhite);
}

TEST(QDShapes, LinesIncludeBothEndsAndGrowDownRightWithThePen) {
  const struct {
    const char* name;
    SInt16 pw, ph;
    // Points in the table are v first: {2, 2} to {2, 12} stays on row 2 and covers columns 2 to
    // 12, which is 11 pixels. A pen 2 wide and 3 high hangs to the right and down, so the same
    // line covers 12 columns and 3 rows.
    Point from, to;
    int pixels;
  } cases[] = {
      {"horizontal", 1, 1, {2, 2}, {2, 12}, 11},
      {"vertical", 1, 1, {2, 5}, {9, 5}, 8},
      {"thick horizontal", 2, 3, {2, 2}, {2, 12}, 12 * 3},
      {"diagonal", 1, 1, {0, 0}, {5, 5}, 6},
      {"single point", 1, 1, {4, 4}, {4, 4}, 1},
      {"no pen", 0, 1, {4, 4}, {4, 10}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w(32, 32);
    PenSize(c.pw, c.ph);
    MoveTo(c.from.h, c.from.v);
    LineTo(c.to.h, c.to.v);
    EXPECT_EQ(w.Count(R(0, 0, 32, 32), kBlack), c.pixels);
    Point pen;
    GetPen(&pen);
    // The pen ends at the target even when a pen of zero width has drawn nothing.
    EXPECT_TRUE(EqualPt(pen, c.to));
  }
}

TEST(QDShapes, PatternXorFrameIsItsOwnInverseInEveryPhase) {
  World w(64, 48);
  Rect all = R(0, 0, 64, 48);
  PaintBackground(all);
  const std::vector<UInt32> before = Pixels(w, all);
  const Rect ants = R(5, 3, 50, 40);
  for (int phase = 0; phase < 8; ++phase) {
    SCOPED_TRACE(phase);
    DrawAnts(ants, phase);
    // Striped: five of every eight frame pixels change, and nothing else.
    const std::vector<UInt32> drawn = Pixels(w, all);
    int changed = 0, changedOutside = 0;
    for (SInt16 v = 0; v < 48; ++v) {
      for (SInt16 h = 0; h < 64; ++h) {
        bool differs = drawn[std::size_t(v * 64 + h)] != before[std::size_t(v * 64 + h)];
        // Right and bottom edges are excluded, so the frame's last column is 49 and its last row
        // 39.
        bool onFrame = PtInRect(Point{v, h}, &ants) && (h == 5 || h == 49 || v == 3 || v == 39);
        (onFrame ? changed : changedOutside) += differs;
      }
    }
    // The frame is 45 by 37 and one pixel thick. The four corners are counted in both directions,
    // so they are taken off once: 164 - 4 = 160.
    const int framePixels = 2 * (45 + 37) - 4;
    // Five eighths of 160 is 100. The exact number varies with how the stripes meet the edges, so
    // only loose limits are checked.
    EXPECT_GT(changed, framePixels / 2);
    EXPECT_LT(changed, framePixels);
    EXPECT_EQ(changedOutside, 0);
    DrawAnts(ants, phase);
    EXPECT_EQ(Pixels(w, all), before);
  }
}

TEST(QDShapes, AntsDrawnBeforeAScrollAreErasedThroughTheMovedOrigin) {
  // The rubber band scrolls the view under its frame, then erases the old
  // frame by drawing it again with the origin moved by the scroll.
  const Rect all = R(0, 0, 64, 48), ants = R(6, 4, 40, 30);
  const SInt16 dh = 3, dv = 5;
  World expected(64, 48);
  PaintBackground(all);
  RgnHandle update = NewRgn();
  ScrollRect(&all, dh, dv, update);
  // The reference picture is the same background scrolled by the same amount, with no frame ever
  // drawn on it.
  const std::vector<UInt32> want = Pixels(expected, all);

  World w(64, 48);
  PaintBackground(all);
  DrawAnts(ants, 2);
  ScrollRect(&all, dh, dv, update);
  // The scroll carried the frame's corner from (6, 4) to (9, 9). With the origin at (-3, -5),
  // local (6, 4) is again the pixel at (9, 9). Patterns follow local coordinates as well, so the
  // stripes fall on the same pixels and the exclusive or cancels them.
  SetOrigin(-dh, -dv);
  DrawAnts(ants, 2);
  SetOrigin(0, 0);
  EXPECT_EQ(Pixels(w, all), want);
  DisposeRgn(update);
}

TEST(QDShapes, InvertTwiceRestoresAndInvertsColours) {
  World w(16, 16);
  PaintBackground(R(0, 0, 16, 16));
  const std::vector<UInt32> before = Pixels(w, R(0, 0, 16, 16));
  Rect r = R(2, 2, 12, 12);
  InvertRect(&r);
  // The snapshot is 16 pixels wide, so (2, 2) is at index 34. The mask drops the unused top byte
  // that the complement has set.
  EXPECT_EQ(w.At(2, 2), ~before[2 * 16 + 2] & 0xFFFFFF);
  EXPECT_EQ(w.At(1, 1), before[1 * 16 + 1]);
  InvertRect(&r);
  EXPECT_EQ(Pixels(w, R(0, 0, 16, 16)), before);
}

TEST(QDShapes, EraseUsesTheBackgroundColourAndPaintTheForeground) {
  World w(16, 16);
  RGBColor red = Rgb(0xFF0000), blue = Rgb(0x0000FF);
  RGBBackColor(&red);
  RGBForeColor(&blue);
  Rect r = R(0, 0, 8, 8), s = R(4, 4, 6, 6);
  EraseRect(&r);
  PaintRect(&s);
  EXPECT_EQ(w.At(0, 0), 0xFF0000u);
  EXPECT_EQ(w.At(4, 4), 0x0000FFu);
  // Outside the erased square the white from the world's creation stays; changing the background
  // colour does not touch pixels already drawn.
  EXPECT_EQ(w.At(8, 8), kWhite);
}

TEST(QDShapes, DrawingStaysInsideTheClipRegion) {
  World w(32, 32);
  Rect clip = R(5, 5, 10, 10), big = R(0, 0, 32, 32);
  ClipRect(&clip);
  PaintRect(&big);
  // The clip is 5 by 5, so 25 pixels of the large rectangle get through.
  EXPECT_EQ(w.Count(big, kBlack), 25);
  EXPECT_EQ(w.At(5, 5), kBlack);
  EXPECT_EQ(w.At(10, 9), kWhite);
}

TEST(QDShapes, HiddenPenDrawsNothingUntilShown) {
  World w(16, 16);
  Rect r = R(0, 0, 8, 8);
  HidePen();
  PaintRect(&r);
  FrameRect(&r);
  MoveTo(0, 10);
  LineTo(15, 10);
  EXPECT_EQ(w.Count(R(0, 0, 16, 16), kBlack), 0);
  Point pen;
  GetPen(&pen);
  EXPECT_EQ(pen.h, 15);  // the pen still moves
  ShowPen();
  PaintRect(&r);
  EXPECT_EQ(w.Count(R(0, 0, 16, 16), kBlack), 64);
}

TEST(QDShapes, OvalIsSymmetricAndInsideItsRectangle) {
  World w(48, 40);
  Rect r = R(3, 4, 43, 34);
  PaintOval(&r);
  for (SInt16 v = 0; v < 40; ++v) {
    for (SInt16 h = 0; h < 48; ++h) {
      UInt32 c = w.At(h, v);
      if (!PtInRect(Point{v, h}, &r)) {
        ASSERT_EQ(c, kWhite);
        continue;
      }
      // The rectangle holds columns 3 to 42 and rows 4 to 33, so the mirror of h is 45 - h and
      // that of v is 37 - v; column 3 is compared with column 42.
      ASSERT_EQ(c, w.At(SInt16(3 + 42 - h), v)) << h << "," << v;
      ASSERT_EQ(c, w.At(h, SInt16(4 + 33 - v))) << h << "," << v;
    }
  }
  // Full width on the middle rows and height on the middle columns; corners open.
  EXPECT_EQ(w.At(3, 19), kBlack);
  EXPECT_EQ(w.At(42, 19), kBlack);
  EXPECT_EQ(w.At(23, 4), kBlack);
  EXPECT_EQ(w.At(23, 33), kBlack);
  EXPECT_EQ(w.At(4, 5), kWhite);
  // The frame is a subset of the painted oval.
  World frame(48, 40);
  // The new world is current now, so this draws into it and leaves the painted oval in w for
  // comparison.
  FrameOval(&r);
  int framed = 0;
  for (SInt16 v = 4; v < 34; ++v) {
    for (SInt16 h = 3; h < 43; ++h) {
      if (frame.At(h, v) == kBlack) {
        ++framed;
        ASSERT_EQ(w.At(h, v), kBlack);
      }
    }
  }
  EXPECT_GT(framed, 90);  // about the perimeter
  EXPECT_EQ(frame.At(23, 19), kWhite);
}

TEST(QDShapes, RoundRectCornersAreRounded) {
  World w(32, 32);
  Rect r = R(0, 0, 20, 20);
  // The 8 by 8 corner ovals round only about four pixels at each corner, so the middles of the
  // edges stay straight and full.
  PaintRoundRect(&r, 8, 8);
  EXPECT_EQ(w.At(0, 0), kWhite);
  EXPECT_EQ(w.At(19, 19), kWhite);
  EXPECT_EQ(w.At(10, 0), kBlack);
  EXPECT_EQ(w.At(0, 10), kBlack);
  EXPECT_EQ(w.At(3, 3), kBlack);
}

TEST(QDShapes, PatternModesUseForeAndBackWhereTheyShould) {
  Pattern gray;
  GetQDGlobalsGray(&gray);  // row 0 is 0xAA: even columns set
  const struct {
    SInt16 mode;
    UInt32 setPixel;    // column 0 of row 0 (a 1 bit)
    UInt32 clearPixel;  // column 1 of row 0 (a 0 bit)
  } cases[] = {
      {patCopy, 0x0000FF, 0xFF0000}, {patOr, 0x0000FF, 0x00FF00},    {patXor, 0xFF00FF, 0x00FF00},
      {patBic, 0xFF0000, 0x00FF00},  {notPatCopy, 0xFF0000, 0x0000FF}, {notPatOr, 0x00FF00, 0x0000FF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    World w(8, 8);
    RGBColor green = Rgb(0x00FF00), blue = Rgb(0x0000FF), red = Rgb(0xFF0000);
    RGBForeColor(&green);
    Rect r = R(0, 0, 8, 8);
    // Lays down green first, so that a pixel left alone can be told from blue foreground and red
    // background. In patXor a set bit gives 0xFF00FF, the complement of the green below, and the
    // blue foreground plays no part. The not modes swap the roles of set and clear bits.
    PaintRect(&r);
    RGBForeColor(&blue);
    RGBBackColor(&red);
    PenMode(c.mode);
    PenPat(&gray);
    PaintRect(&r);
    EXPECT_EQ(w.At(0, 0), c.setPixel);
    EXPECT_EQ(w.At(1, 0), c.clearPixel);
  }
}

TEST(QDShapes, PatternsAreAlignedToLocalCoordinates) {
  World w(8, 8);
  Pattern gray;
  GetQDGlobalsGray(&gray);
  SetOrigin(1, 0);
  // In the moved coordinates this covers the whole 8 by 8 world.
  Rect r = R(1, 0, 9, 8);
  FillRect(&r, &gray);
  SetOrigin(0, 0);
  // Memory column 0 is local column 1 while filling: a 0 bit of row 0.
  EXPECT_EQ(w.At(0, 0), kWhite);
  EXPECT_EQ(w.At(1, 0), kBlack);
}

TEST(QDShapes, IndexedWorldTakesTheNearestEntry) {
  CTabHandle grey = GetCTable(40);  // 256 greys from white to black
  ASSERT_NE(grey, nullptr);
  World w(8, 8, 8, grey);
  RGBColor mid = Rgb(0x808080);
  RGBForeColor(&mid);
  Rect r = R(0, 0, 4, 4);
  PaintRect(&r);
  PixMapHandle pm = w.pixMap();
  // Reads the stored indices directly, because At() gives only the colours they stand for.
  const UInt8* row0 = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm));
  EXPECT_EQ(row0[0], 127);  // entry i shows 255 - i
  EXPECT_EQ(row0[4], 0);    // white
  EXPECT_EQ(w.At(0, 0), 0x808080u);
  // Inverting complements the index.
  InvertRect(&r);
  // 255 - 127 = 128, seen through the same pointer because the pixels change in place.
  EXPECT_EQ(row0[0], 128);
  DisposeCTable(grey);
}

TEST(QDShapes, OneBitWorldSetsBitsForBlack) {
  World w(16, 2, 1);
  Rect r = R(4, 0, 12, 1);
  PaintRect(&r);
  const UInt8* row0 = reinterpret_cast<const UInt8*>(GetPixBaseAddr(w.pixMap()));
  // Columns 4 to 11 are the low four bits of byte 0 and the high four bits of byte 1, since the
  // leftmost pixel is the highest bit.
  EXPECT_EQ(row0[0], 0x0F);
  EXPECT_EQ(row0[1], 0xF0);
}

}  // namespace

TEST(QDShapes, FrameArcKeepsTheFramePartOnTheArc) {
  // A circle of radius 10 around (20, 20); the arc from 12 o'clock a quarter
  // turn clockwise is its top-right quarter.
  const Rect r{10, 10, 31, 31};
  World w(40, 40);
  // Takes a start angle and an extent in degrees, with 0 at 12 o'clock and positive extents
  // running clockwise.
  FrameArc(&r, 0, 90);
  EXPECT_EQ(w.At(21, 10), kBlack);  // top, just right of 12 o'clock
  EXPECT_EQ(w.At(30, 21), kWhite);  // just below 3 o'clock
  EXPECT_EQ(w.At(10, 20), kWhite);  // 9 o'clock
  EXPECT_EQ(w.At(20, 20), kWhite);
  // A negative arc runs counter-clockwise: the top-left quarter.
  World back(40, 40);
  // Draws into the newer world, which is current, so the first arc does not mix with this one.
  FrameArc(&r, 0, -90);
  EXPECT_EQ(back.At(10, 19), kBlack);
  EXPECT_EQ(back.At(21, 10), kWhite);
}
