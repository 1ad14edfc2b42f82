// SPDX-License-Identifier: GPL-3.0-or-later
#include "QDTestWorld.h"

#include <toolbox/QuickDraw.h>

#include <gtest/gtest.h>

namespace {

using qdtest::R;

// Exercises port handling: opening and disposing ports, switching the current port, origins, clip
// and visible regions, and the accessors for pen, text and background state. The first three tests
// work on ports directly. The others create a qdtest::World, which makes its off-screen port
// current, so calls without a port argument such as SetOrigin, MoveTo or PenSize act on it while
// w.get() names the same port for the accessors. Results come back through getters or as pixels
// through At(), which reads in the port's local coordinates.
TEST(QDPorts, ANewPortCoversTheMainScreenWithDefaultState) {
  CGrafPtr port = CreateNewPort();
  ASSERT_NE(port, nullptr);
  EXPECT_TRUE(IsValidPort(port));
  EXPECT_TRUE(IsPortColor(port));
  Rect bounds, screen = (**GetMainDevice()).gdRect;
  GetPortBounds(port, &bounds);
  EXPECT_TRUE(EqualRect(&bounds, &screen));
  RGBColor fore, back;
  GetPortForeColor(port, &fore);
  GetPortBackColor(port, &back);
  // The OR is zero only if all three components are zero, and the AND is 0xFFFF only if all three
  // are full, so one check each proves black and white.
  EXPECT_EQ(fore.red | fore.green | fore.blue, 0);
  EXPECT_EQ(back.red & back.green & back.blue, 0xFFFF);
  Point pen;
  GetPortPenSize(port, &pen);
  EXPECT_EQ(pen.h, 1);
  EXPECT_EQ(pen.v, 1);
  EXPECT_EQ(GetPortPenMode(port), patCopy);
  EXPECT_EQ(GetPortTextMode(port), srcOr);
  DisposePort(port);
  EXPECT_FALSE(IsValidPort(port));
}

TEST(QDPorts, UnknownPortsAreRefused) {
  GrafPtr before;
  GetPort(&before);
  // A zeroed record of the right type that was never opened as a port.
  CGrafPort stranger{};
  SetPort(&stranger);
  EXPECT_EQ(QDError(), paramErr);
  GrafPtr after;
  GetPort(&after);
  // A refused SetPort must leave the old port current, or later drawing would go to the stack
  // record.
  EXPECT_EQ(after, before);
  DisposePort(&stranger);
  EXPECT_EQ(QDError(), paramErr);
}

TEST(QDPorts, EmbeddedPortsOpenAndClose) {
  GrafPtr before;
  GetPort(&before);
  CGrafPort record;
  OpenCPort(&record);
  ASSERT_EQ(QDError(), noErr);
  GrafPtr current;
  GetPort(&current);
  EXPECT_EQ(current, &record);
  // The record lives on the stack, so it must stop being the current port before the function
  // returns.
  CloseCPort(&record);
  GetPort(&current);
  EXPECT_NE(current, &record);
  SetPort(before);
}

TEST(QDPorts, SetOriginMovesLocalCoordinatesButNotThePixels) {
  qdtest::World w(20, 20);
  SetOrigin(100, 50);
  Rect bounds;
  GetPortBounds(w.get(), &bounds);
  Rect expected = R(100, 50, 120, 70);
  EXPECT_TRUE(EqualRect(&bounds, &expected));
  Rect r = R(100, 50, 102, 52);  // the top-left pixels
  PaintRect(&r);
  // Point holds v before h, so this is h 100, v 50: the corner that SetOrigin has just renamed
  // from (0, 0).
  Point p{50, 100};
  LocalToGlobal(&p);
  EXPECT_EQ(p.h, 0);
  EXPECT_EQ(p.v, 0);
  GlobalToLocal(&p);
  EXPECT_EQ(p.h, 100);
  EXPECT_EQ(p.v, 50);
  // At() takes local coordinates, so the origin goes back to zero before pixels are checked by
  // their plain positions.
  SetOrigin(0, 0);
  EXPECT_EQ(w.At(0, 0), qdtest::kBlack);
  EXPECT_EQ(w.At(1, 1), qdtest::kBlack);
  EXPECT_EQ(w.At(2, 2), qdtest::kWhite);
}

TEST(QDPorts, MovePortToPlacesThePortInGlobalCoordinates) {
  qdtest::World w(20, 20);
  MovePortTo(300, 200);
  Point p{0, 0};
  LocalToGlobal(&p);
  EXPECT_EQ(p.h, 300);
  EXPECT_EQ(p.v, 200);
  SetOrigin(10, 10);  // the same pixel keeps its global place
  // With the origin at (10, 10) the port's corner is local (10, 10), so its global place is 300 +
  // 10 - 10 = 300 across and 200 down.
  Point q{10, 10};
  LocalToGlobal(&q);
  EXPECT_EQ(q.h, 300);
  EXPECT_EQ(q.v, 200);
}

TEST(QDPorts, ClipRegionRoundTripsThroughGetAndSet) {
  qdtest::World w(20, 20);
  RgnHandle rgn = NewRgn(), got = NewRgn();
  SetRectRgn(rgn, 2, 3, 8, 9);
  SetClip(rgn);
  GetClip(got);
  EXPECT_TRUE(EqualRgn(rgn, got));
  GetPortClipRegion(w.get(), got);
  EXPECT_TRUE(EqualRgn(rgn, got));
  // ClipRect must replace the clip. Intersecting with the earlier (2, 3)-(8, 9) would give bounds
  // starting at (2, 3), not at (0, 0).
  Rect r = R(0, 0, 5, 5);
  ClipRect(&r);
  GetClip(got);
  Rect b;
  GetRegionBounds(got, &b);
  EXPECT_TRUE(EqualRect(&b, &r));
  DisposeRgn(rgn);
  DisposeRgn(got);
}

TEST(QDPorts, VisibleRegionLimitsDrawing) {
  qdtest::World w(20, 20);
  RgnHandle vis = NewRgn();
  SetRectRgn(vis, 0, 0, 10, 20);
  // Ten columns are visible, 0 to 9, so column 10 is the first one that must stay white.
  SetPortVisibleRegion(w.get(), vis);
  Rect all = R(0, 0, 20, 20);
  PaintRect(&all);
  EXPECT_EQ(w.At(9, 5), qdtest::kBlack);
  EXPECT_EQ(w.At(10, 5), qdtest::kWhite);
  DisposeRgn(vis);
}

TEST(QDPorts, PortAccessorsReadAndWriteTheRecord) {
  qdtest::World w(4, 4);
  // Point{3, 2} is v 3, h 2, that is a pen 2 wide and 3 high.
  SetPortPenSize(w.get(), Point{3, 2});
  SetPortTextFont(w.get(), geneva);
  SetPortTextSize(w.get(), 9);
  SetPortTextFace(w.get(), bold);
  SetPortTextMode(w.get(), srcCopy);
  Point size;
  GetPortPenSize(w.get(), &size);
  EXPECT_EQ(size.h, 2);
  EXPECT_EQ(size.v, 3);
  EXPECT_EQ(GetPortTextFont(w.get()), geneva);
  EXPECT_EQ(GetPortTextSize(w.get()), 9);
  EXPECT_EQ(GetPortTextFace(w.get()), bold);
  EXPECT_EQ(GetPortTextMode(w.get()), srcCopy);
  MoveTo(1, 2);
  Point loc;
  GetPortPenLocation(w.get(), &loc);
  EXPECT_EQ(loc.h, 1);
  EXPECT_EQ(loc.v, 2);
}

TEST(QDPorts, BackgroundPatternCopiesOut) {
  qdtest::World w(4, 4);
  RGBColor red{0xFFFF, 0, 0};
  PixPatHandle solid = NewPixPat(), got = NewPixPat();
  MakeRGBPat(solid, &red);
  BackPixPat(solid);
  GetPortBackPixPat(w.get(), got);
  EXPECT_EQ((**got).patType, kPatTypeRGB);
  EXPECT_EQ((**got).patRGB.red, 0xFFFF);
  Rect r = R(0, 0, 2, 2);
  // Erasing paints with the background pattern, so the pixels turn red although the background
  // colour was never changed.
  EraseRect(&r);
  EXPECT_EQ(w.At(0, 0), 0xFF0000u);
  // A pattern filled from it paints the same colour elsewhere.
  Rect s = R(2, 2, 4, 4);
  FillCRect(&s, got);
  EXPECT_EQ(w.At(3, 3), 0xFF0000u);
  DisposePixPat(solid);
  DisposePixPat(got);
}

TEST(QDPorts, PenStateRoundTrips) {
  qdtest::World w(4, 4);
  Pattern gray;
  GetQDGlobalsGray(&gray);
  PenSize(2, 3);
  PenMode(patXor);
  PenPat(&gray);
  MoveTo(1, 1);
  PenState saved;
  GetPenState(&saved);
  // PenNormal resets size, mode and pattern but not the location, hence the extra MoveTo. After
  // both, the saved values can only return through SetPenState.
  PenNormal();
  MoveTo(0, 0);
  SetPenState(&saved);
  PenState again;
  GetPenState(&again);
  EXPECT_EQ(again.pnSize.h, 2);
  EXPECT_EQ(again.pnSize.v, 3);
  EXPECT_EQ(again.pnMode, patXor);
  EXPECT_EQ(again.pnLoc.h, 1);
  EXPECT_EQ(again.pnPat.pat[0], 0xAA);
}

}  // namespace
