// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/RubberBand.h>

#include <testsupport/TempRoot.h>
#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// Found by argument lookup, so they live beside LONGRECT.
bool operator==(const LONGRECT& a, const LONGRECT& b) { return DRREqualRect(&a, &b) == 1; }
// Lets a failed EXPECT_EQ print the edges of both rectangles.
std::ostream& operator<<(std::ostream& os, const LONGRECT& r) {
  return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace rubberband {

// The window's content is 300 x 200; the image view fills the display area,
// at 1:1 with the view origin at image (0, 0), so image = window - (20, 20).
constexpr Rect kContent{100, 100, 300, 400};
// In Rect order this is 260 wide and 160 high, with left and top both 20. A single offset
// therefore serves for both directions.
constexpr Rect kDisplay{20, 20, 180, 280};
constexpr SInt16 kDisplayOffset = 20;

// Point stores v first. The tests think horizontal first, and this is where the two are swapped.
Point Pt(SInt16 h, SInt16 v) { return Point{v, h}; }
LONGRECT LR(SInt32 l, SInt32 t, SInt32 r, SInt32 b) { return LONGRECT{l, t, r, b}; }
// The window point of an image point.
Point W(SInt32 h, SInt32 v) { return Pt(SInt16(h + kDisplayOffset), SInt16(v + kDisplayOffset)); }


// A soft gradient that differs from one image pixel to the next, so that
// scrolled content can be told from content drawn again.
void ImageColor(SInt32 x, SInt32 y, UInt8* pixel) {
  // The second byte follows x and the third follows y. Both wrap at 256, but neighbouring pixels
  // still differ, and so do pixels 10 apart, which is one scroll step.
  pixel[0] = 0;
  pixel[1] = UInt8(x);
  pixel[2] = UInt8(64 + y);
  pixel[3] = 0xC0;
}

// "" when the pixels are equal, else where they first differ.
std::string FirstDifference(const std::vector<UInt8>& a, const std::vector<UInt8>& b, long rowBytes) {
  // Turns the byte offset back into a position, at 4 bytes a pixel: with rows of 1200 bytes,
  // offset 2410 is row 2, byte 10, so pixel (2, 2).
  if (a.size() != b.size()) return "different sizes";
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) {
      const long offset = long(i);
      return "pixel (" + std::to_string(offset % rowBytes / 4) + ", " + std::to_string(offset / rowBytes) + ")";
    }
  }
  return "";
}

// Holds the window, its coordinate record and at most one drag record. A typical test calls Init,
// queues mouse movements, runs DRRDoDrag, and compares the returned rectangle and the window's
// pixels with what it expects.
class RubberBandTest : public ::testing::Test, public TBUITestSession {
 protected:
  void SetUp() override {
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowNoAttributes, &kContent, &window_), noErr);
    ShowWindow(window_);
    SetPortWindowPort(window_);
    coord_ = NewCoord();
    ASSERT_EQ(CMSetDocCoord(coord_, &kDisplay), 1);
    // Painted last because it writes straight into the window's pixels, which exist once the
    // window does.
    PaintView();
  }
  // The drag record goes first because it was made from the other two. In a test that never calls
  // Init, record_ is still null here.
  void TearDown() override {
    DRRTerm(record_);
    DisposeCoord(coord_);
    DisposeWindow(window_);
  }

  PixMap& Map() { return **GetPortPixMap(GetWindowPort(window_)); }
  // The base address belongs to the top-left of the pixel map's bounds, so those are subtracted
  // first. The mask drops the two high bits of rowBytes, which are flags and not part of the
  // length.
  UInt8* PixelAt(SInt16 h, SInt16 v) {
    PixMap& m = Map();
    return reinterpret_cast<UInt8*>(m.baseAddr) + long(v - m.bounds.top) * (m.rowBytes & 0x3FFF) +
           long(h - m.bounds.left) * 4;
  }
  long RowBytes() { return Map().rowBytes & 0x3FFF; }
  // A copy, so drawing done later does not change it. It covers whole rows of the map, including
  // the grey around the display area.
  std::vector<UInt8> Pixels() {
    PixMap& m = Map();
    const UInt8* base = reinterpret_cast<const UInt8*>(m.baseAddr);
    return std::vector<UInt8>(base, base + long(m.rowBytes & 0x3FFF) * (m.bounds.bottom - m.bounds.top));
  }

  // Grey around the display area, the image inside it as the view shows it.
  void PaintView(SInt32 originH = 0) {
    // Writes the pixels directly instead of drawing, so no clipping applies. With originH at 30
    // the leftmost display column, h = 20, shows image column 30.
    for (SInt16 v = 0; v < 200; ++v) {
      for (SInt16 h = 0; h < 300; ++h) {
        const Point p = Pt(h, v);
        UInt8* px = PixelAt(h, v);
        if (PtInRect(p, &kDisplay))
          ImageColor(h - kDisplayOffset + originH, v - kDisplayOffset, px);
        else
          px[0] = 0, px[1] = px[2] = px[3] = 0x99;
      }
    }
  }

  // Posts the press and takes it out of the queue again, as an application does before it starts a
  // drag. DRRDoDrag then begins with the button down and the movements waiting. A failed assertion
  // ends this helper but not the calling test.
  void Press(Point local) {
    TBUITestMouseDownGlobal(TBUITestLocalToGlobal(window_, local));
    EventRecord e{};
    ASSERT_TRUE(WaitNextEvent(mDownMask, &e, 0, nullptr));
    ASSERT_EQ(e.what, mouseDown);
  }
  void Move(Point local) { TBUITestMouseMoveGlobal(TBUITestLocalToGlobal(window_, local)); }
  void Release(Point local) { TBUITestMouseUpGlobal(TBUITestLocalToGlobal(window_, local)); }

  // Ends the previous record before making the next, so table tests can call it in a loop. The
  // callbacks come in a different order than in DRRInit: here area and scroll are last. The
  // address of limits is good just for the length of the call, as it is a parameter.
  DRRID Init(SInt16 flags, const LONGRECT* start, LONGRECT limits, Point click, DRRDrawProc draw = nullptr,
             long drawRef = 0, DRRChangeProc change = nullptr, long changeRef = 0, const Rect* area = nullptr,
             DRRAutoScrollProc scroll = nullptr, long scrollRef = 0) {
    DRRTerm(record_);
    record_ = DRRInit(window_, coord_, flags, start, &limits, click, area, scroll, scrollRef, draw, drawRef, change,
                      changeRef);
    return record_;
  }

  WindowRef window_ = nullptr;
  CoordID coord_ = nullptr;
  DRRID record_ = nullptr;
};

// ---- Set-up -----------------------------------------------------------------------

TEST_F(RubberBandTest, InitRefusesMissingOrStaleParts) {
  const LONGRECT limits = LR(0, 0, 100, 100);
  EXPECT_EQ(DRRInit(nullptr, coord_, 0x10, nullptr, &limits, Pt(30, 30), nullptr, nullptr, 0, nullptr, 0, nullptr, 0),
            nullptr);
  EXPECT_EQ(DRRInit(window_, nullptr, 0x10, nullptr, &limits, Pt(30, 30), nullptr, nullptr, 0, nullptr, 0, nullptr, 0),
            nullptr);
  EXPECT_EQ(DRRInit(window_, coord_, 0x10, nullptr, nullptr, Pt(30, 30), nullptr, nullptr, 0, nullptr, 0, nullptr, 0),
            nullptr);
  // An identifier that was valid once must be recognised as disposed, not just a null one.
  CoordID stale = NewCoord();
  DisposeCoord(stale);
  EXPECT_EQ(DRRInit(window_, stale, 0x10, nullptr, &limits, Pt(30, 30), nullptr, nullptr, 0, nullptr, 0, nullptr, 0),
            nullptr);
  // A record that is gone is refused, not read.
  DRRID gone = DRRInit(window_, coord_, 0x10, nullptr, &limits, Pt(30, 30), nullptr, nullptr, 0, nullptr, 0, nullptr, 0);
  ASSERT_NE(gone, nullptr);
  DRRTerm(gone);
  EXPECT_EQ(DRRDoDrag(gone), LR(0, 0, 0, 0));
  LONGRECT r{};
  EXPECT_EQ(DRRGetNewRect(gone, &r, Pt(40, 40)), 0);
}

// The anchor is the corner or edge opposite the dragged one, in image coordinates. The grab offset
// is the dragged edge minus the click, in window coordinates: for the bottom-right corner, 70 - 69
// = 1 and 50 - 48 = 2. A move is anchored at the click itself and has no grab offset.
TEST_F(RubberBandTest, InitSetsFlagsAnchorAndGrabOffsets) {
  const LONGRECT start = LR(10, 10, 50, 30);  // window (30, 30, 70, 50)
  struct Case {
    const char* what;
    SInt16 flags;
    Point click;
    // The low four bits stand for the edges: 1 left, 2 right, 4 top, 8 bottom. The new-rectangle
    // bit 0x10 turns all of them on, giving 0x1F.
    UInt16 wantFlags;
    // LPoint lists h first, the reverse of Point.
    LPoint wantAnchor;
    SInt16 wantHGrab, wantVGrab;
  } cases[] = {
      {"a move keeps no other bit", 0x0120, W(20, 20), 0x0100, {20, 20}, 0, 0},
      {"the new-rectangle bit adds the edges", 0x0010, Pt(72, 53), 0x001F, {10, 10}, -2, -3},
      {"bottom-right corner", 0x000A, Pt(69, 48), 0x000A, {10, 10}, 1, 2},
      {"top-left corner", 0x0005, Pt(31, 29), 0x0005, {50, 30}, -1, 1},
      {"left edge", 0x0001, Pt(28, 40), 0x0001, {50, 10}, 2, 0},
      {"top edge", 0x0004, Pt(40, 33), 0x0004, {10, 30}, 0, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DRRData* d = Init(c.flags, &start, LR(0, 0, 200, 120), c.click);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->flags, c.wantFlags);
    EXPECT_EQ(d->anchor.h, c.wantAnchor.h);
    EXPECT_EQ(d->anchor.v, c.wantAnchor.v);
    EXPECT_EQ(d->hGrab, c.wantHGrab);
    EXPECT_EQ(d->vGrab, c.wantVGrab);
    EXPECT_EQ(d->startRect, start);
  }
  // Without a start rectangle the click is the anchor and an empty start.
  DRRData* d = Init(0x10, nullptr, LR(0, 0, 200, 120), W(33, 44));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->startRect, LR(33, 44, 33, 44));
  // The combined value is zero just when both offsets are.
  EXPECT_EQ(d->hGrab | d->vGrab, 0);
}

// ---- Geometry ----------------------------------------------------------------------

TEST_F(RubberBandTest, NewRectFollowsTheMouseWithinTheLimits) {
  // The mouse is given in window coordinates and the result is in image coordinates. With pixel
  // cells both the anchor pixel and the mouse pixel belong to the rectangle, so from 100 to 101 it
  // spans 100 to 102. In the move that is stopped, a shift of 130 would put the right edge at 210,
  // so it is cut to 120 and the width stays 40.
  const LONGRECT start = LR(40, 30, 80, 50);
  struct Case {
    const char* what;
    SInt16 flags;
    const LONGRECT* start;
    LONGRECT limits;
    Point click;
    Point mouse;
    LONGRECT want;
  } cases[] = {
      {"a new rectangle grows towards any side of the click", 0x10, nullptr, LR(0, 0, 200, 120), W(100, 50), W(70, 20),
       LR(70, 20, 100, 50)},
      {"pixel cells: release on the click gives the empty rectangle at the anchor", 0x50, nullptr, LR(0, 0, 200, 120),
       W(100, 50), W(100, 50), LR(100, 50, 100, 50)},
      {"pixel cells: one pixel right is two pixels wide", 0x50, nullptr, LR(0, 0, 200, 120), W(100, 50), W(101, 50),
       LR(100, 50, 102, 51)},
      {"pixel cells: up and left keep the anchor pixel", 0x50, nullptr, LR(0, 0, 200, 120), W(100, 50), W(97, 45),
       LR(97, 45, 101, 51)},
      {"the right edge stops at the right limit", 0x02, &start, LR(0, 0, 120, 120), W(80, 40), W(150, 10),
       LR(40, 30, 120, 50)},
      {"the right edge flips over its anchor", 0x02, &start, LR(0, 0, 200, 120), W(80, 40), W(25, 40),
       LR(25, 30, 40, 50)},
      {"a top-left corner stops at the top and left limits", 0x05, &start, LR(10, 20, 200, 120), W(40, 30), W(0, 0),
       LR(10, 20, 80, 50)},
      {"a move shifts every edge", 0x100, &start, LR(0, 0, 200, 120), W(50, 40), W(70, 35), LR(60, 25, 100, 45)},
      {"a move stops at a limit without changing size", 0x100, &start, LR(0, 0, 200, 120), W(50, 40), W(180, 40),
       LR(160, 30, 200, 50)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DRRData* d = Init(c.flags, c.start, c.limits, c.click);
    ASSERT_NE(d, nullptr);
    LONGRECT r{};
    // Works on the record alone. No button is pressed and no drag runs in this test.
    ASSERT_EQ(DRRGetNewRect(d, &r, c.mouse), 1);
    EXPECT_EQ(r, c.want);
  }
}

// The rectangle can't fit, so one side has to give way. The right edge is held at 80 and the left
// goes out to -20, past its own limit, which keeps the width at 100.
TEST_F(RubberBandTest, MovingARectangleWiderThanTheLimitsKeepsItsWidth) {
  const LONGRECT start = LR(0, 0, 100, 20);
  DRRData* d = Init(0x100, &start, LR(0, 0, 80, 200), W(50, 10));
  ASSERT_NE(d, nullptr);
  LONGRECT r{};
  DRRGetNewRect(d, &r, W(60, 10));
  EXPECT_EQ(r, LR(-20, 0, 80, 20));
}

// The result names the edge that leads when the ratio is applied, with the same bits as the edge
// flags. It is 0 for corners and new rectangles, where neither direction leads.
TEST(RubberBandLock, PriorityFollowsTheDraggedEdge) {
  const LPoint anchor{100, 100};
  struct Case {
    SInt16 flags;
    LONGRECT r;
    SInt16 want;
  } cases[] = {
      {0x0010, LR(0, 0, 10, 10), 0},    {0x001F, LR(0, 0, 10, 10), 0},    {0x0005, LR(0, 0, 100, 100), 0},
      {0x000A, LR(100, 100, 200, 200), 0}, {0x0001, LR(50, 100, 100, 200), 1}, {0x0002, LR(100, 100, 150, 200), 2},
      {0x0004, LR(100, 50, 200, 100), 4}, {0x0008, LR(100, 100, 200, 150), 8}, {0x0020, LR(50, 0, 100, 10), 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DRRSetLockPriority(c.flags, anchor, c.r), c.want) << "flags " << c.flags;
  }
}

// The ratio is width divided by height. A leading top or bottom edge sets the width, a leading
// left or right edge sets the height, and priority 0 shrinks whichever side is too long. When the
// derived side meets a limit, the leading side is worked out again: height 300 asks for width 600,
// the limit allows 500, so the height becomes 250.
TEST(RubberBandLock, AdjustKeepsTheRatio) {
  // Far enough out that the limits play no part in the rows about the ratio alone.
  const LONGRECT wide = LR(-100000, -100000, 100000, 100000);
  struct Case {
    const char* what;
    LONGRECT r;
    LONGRECT limits;
    double ratio;
    // These tell which side of the anchor the rectangle lies on, and so which edge moves. With
    // leftOf set, (100, 0, 200, 60) at ratio 2 needs a width of 120, so right stays at 200 and
    // left goes to 80.
    bool leftOf, above;
    SInt16 priority;
    LONGRECT want;
  } cases[] = {
      {"the bottom edge leads: width follows height", LR(0, 0, 200, 300), wide, 2.0, false, false, 8,
       LR(0, 0, 600, 300)},
      {"the width stops at the right limit, the height follows it", LR(0, 0, 200, 300), LR(0, 0, 500, 1000), 2.0,
       false, false, 8, LR(0, 0, 500, 250)},
      {"the top edge leads, growing left of the anchor", LR(100, 0, 200, 60), wide, 2.0, true, false, 4,
       LR(80, 0, 200, 60)},
      {"the right edge leads: height follows width", LR(0, 0, 90, 10), wide, 3.0, false, false, 2, LR(0, 0, 90, 30)},
      {"the left edge leads, growing above the anchor", LR(0, 50, 90, 100), wide, 3.0, false, true, 1,
       LR(0, 70, 90, 100)},
      {"the height stops at the bottom limit, the width follows it", LR(0, 0, 90, 10), LR(0, 0, 1000, 20), 3.0, false,
       false, 2, LR(0, 0, 60, 20)},
      {"a corner shrinks a wide rectangle to the ratio", LR(0, 0, 300, 100), wide, 2.0, false, false, 0,
       LR(0, 0, 200, 100)},
      {"a corner shrinks a tall rectangle to the ratio", LR(0, 0, 100, 100), wide, 2.0, false, false, 0,
       LR(0, 0, 100, 50)},
      {"sizes beyond 16 bits", LR(0, 0, 100, 40000), wide, 2.0, false, false, 8, LR(0, 0, 80000, 40000)},
      {"a ratio of zero changes nothing", LR(0, 0, 30, 40), wide, 0.0, false, false, 0, LR(0, 0, 30, 40)},
      {"a ratio that is not a number changes nothing", LR(0, 0, 30, 40), wide, std::nan(""), false, false, 8,
       LR(0, 0, 30, 40)},
      {"limits behind the rectangle end the adjustment", LR(50, 50, 60, 70), LR(0, 0, 10, 10), 1.0, false, false, 0,
       LR(50, 50, 10, 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The adjustment rewrites its argument, so it gets a copy and the table stays as it is.
    LONGRECT r = c.r;
    DRRAdjustRectForLock(&r, c.limits, c.ratio, c.leftOf, c.above, c.priority);
    EXPECT_EQ(r, c.want);
  }
}

// ---- Drags through the test driver ---------------------------------------------------------

// The frame of `r` (window coordinates): pixels on its one-pixel outline.
bool OnOutline(const Rect& r, SInt16 h, SInt16 v) {
  // Right and bottom lie just outside the rectangle, so the last column and row of the frame are
  // at right - 1 and bottom - 1.
  const bool inside = h >= r.left && h < r.right && v >= r.top && v < r.bottom;
  return inside && (h == r.left || h == r.right - 1 || v == r.top || v == r.bottom - 1);
}

TEST_F(RubberBandTest, DragWithLimitsAndRatioLeavesThePixelsAsTheyWere) {
  testsupport::TempRoot root;
  const std::string picture = root.Join("rubber-band-drag.png");
  // Taken before the drag, to be compared twice: in the middle, where differences must lie on the
  // frame, and at the end, where there must be none.
  const std::vector<UInt8> before = Pixels();
  const LONGRECT start = LR(40, 30, 80, 50);  // 40 x 20: ratio 2
  ASSERT_NE(Init(kDRRBottomEdge | kDRRRightEdge | kDRRKeepRatio, &start, LR(0, 0, 200, 120), W(80, 50)), nullptr);

  Press(W(80, 50));
  Move(W(120, 70));  // 80 x 40 keeps the ratio
  Move(W(280, 80));  // stops at the right limit: 160 x 50 shrinks to 100 x 50
  // Runs inside DRRDoDrag once the queued movements are used up, so the screen shows the frame of
  // the last one. The drag goes on afterwards, which is why the final movement and the release are
  // posted from in here.
  TBUITestWhenIdle([&] {
    // Ants along the outline of (40, 30, 140, 80) and nowhere else.
    const Rect frame{50, 60, 100, 160};
    long changed = 0;
    for (SInt16 v = 0; v < 200; ++v) {
      for (SInt16 h = 0; h < 300; ++h) {
        const UInt8* now = PixelAt(h, v);
        const UInt8* was = before.data() + (long(v) * RowBytes() + h * 4);
        // Unchanged pixels are skipped wherever they are, because ants cover the outline with
        // gaps.
        if (std::equal(now, now + 4, was)) continue;
        ++changed;
        EXPECT_TRUE(OnOutline(frame, h, v)) << "ants at (" << h << ", " << v << ")";
      }
    }
    // The outline is about 300 pixels long, so more than 150 must have changed. Without this the
    // loop would also pass if nothing had been drawn.
    EXPECT_GT(changed, (2 * 100 + 2 * 50) / 2);
    EXPECT_EQ(TBUITestSaveWindowPNG(window_, picture.c_str()), noErr);
    Move(W(240, 170));  // both limits: 160 x 90 shrinks to 160 x 80
    Release(W(240, 170));
  });
  EXPECT_EQ(DRRDoDrag(record_), LR(40, 30, 200, 110));
  EXPECT_EQ(FirstDifference(Pixels(), before, RowBytes()), "") << "frames drawn and erased must leave the pixels";
  EXPECT_TRUE(std::filesystem::exists(picture));
  if (HasFailure()) {
    // The root goes away with the test: keep the picture where a person finds it.
    const std::string kept = TBUITestPicturePath("rubber-band-drag");
    std::filesystem::copy_file(picture, kept, std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << "picture of the drag: " << kept;
  }
}

TEST_F(RubberBandTest, AStillMouseOnlyAdvancesTheAntsEveryThirdTick) {
  const std::vector<UInt8> before = Pixels();
  const LONGRECT start = LR(40, 30, 80, 50);
  int changes = 0;
  // The lambda captures nothing, so it can be passed as a plain function pointer. The counter
  // reaches it through ref.
  auto counter = [](WindowRef, CoordID, LONGRECT, LONGRECT*, long ref) -> SInt16 {
    ++*reinterpret_cast<int*>(ref);
    return 0;
  };
  DRRData* d = Init(kDRRNewRect, &start, LR(0, 0, 200, 120), W(80, 50), nullptr, 0, counter,
                    reinterpret_cast<long>(&changes));
  ASSERT_NE(d, nullptr);
  // Without a drawing callback of the test's own, drawRef points at the phase counter of the
  // built-in ants. It is read after the drag, while the record still exists; TearDown ends it
  // later.
  const SInt16* phase = reinterpret_cast<const SInt16*>(d->drawRef);
  Press(W(80, 50));
  for (int tick = 0; tick < 9; ++tick) {
    // Nine idle turns, each one tick long and followed by a movement to the same place. The drag
    // gets events to handle, yet the rectangle never changes, so the change callback must stay
    // silent.
    TBUITestWhenIdle([this] {
      TBUITestAdvanceTicks(1);
      Move(W(80, 50));
    });
  }
  EXPECT_EQ(DRRDoDrag(d), start);
  EXPECT_EQ(*phase, 3);  // ticks 3, 6 and 9
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(FirstDifference(Pixels(), before, RowBytes()), "");
}

// One call of the drawing callback. Mode 1 draws the frame and mode 0 erases it.
struct DrawCall {
  Rect frame;
  SInt16 mode;
};

SInt16 RecordDraw(WindowRef, Rect frame, Point, SInt16 mode, long ref) {
  reinterpret_cast<std::vector<DrawCall>*>(ref)->push_back({frame, mode});
  return 0;
}

TEST_F(RubberBandTest, ACustomDrawingErasesEachFrameBeforeTheNextAndNeverAnimates) {
  std::vector<DrawCall> calls;
  ASSERT_NE(Init(kDRRNewRect, nullptr, LR(0, 0, 200, 120), W(10, 10), RecordDraw, reinterpret_cast<long>(&calls)),
            nullptr);
  Press(W(10, 10));
  Move(W(30, 20));
  TBUITestWhenIdle([this] {
    // Ten ticks would move the built-in ants on three times. With a custom drawing they must cause
    // no call at all.
    TBUITestAdvanceTicks(10);
    Move(W(30, 20));  // the same place: nothing to draw
    Move(W(50, 25));
    Release(W(50, 25));
  });
  EXPECT_EQ(DRRDoDrag(record_), LR(10, 10, 50, 25));

  // Without a start rectangle the frame begins empty at the click, window (30, 30). The mouse at
  // image (30, 20) then gives right 50 and bottom 40, which Rect lists bottom first.
  const Rect empty{30, 30, 30, 30}, first{30, 30, 40, 50}, second{30, 30, 45, 70};
  const std::vector<std::pair<Rect, SInt16>> want = {
      {empty, 0}, {empty, 0}, {first, 1}, {first, 0}, {second, 1}, {second, 0}};
  // Fatal on purpose, since the loop below indexes calls by the length of want and would run past
  // the end of a shorter list.
  ASSERT_EQ(calls.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_TRUE(EqualRect(&calls[i].frame, &want[i].first)) << "call " << i;
    EXPECT_EQ(calls[i].mode, want[i].second) << "call " << i;
  }
}

TEST_F(RubberBandTest, TheChangeCallbackMayRewriteTheProposal) {
  struct Seen {
    int calls = 0;
    bool differed = true;
  } seen;
  // Snaps the proposal to multiples of 10 image pixels.
  auto snap = [](WindowRef, CoordID, LONGRECT current, LONGRECT* proposed, long ref) -> SInt16 {
    auto* s = reinterpret_cast<Seen*>(ref);
    ++s->calls;
    // Compared before the proposal is rewritten, and combined over the calls, so one call with an
    // unchanged rectangle is enough to fail the test.
    s->differed = s->differed && !DRREqualRect(&current, proposed);
    // Whole-number division drops the remainder: 57 becomes 50 and 88 becomes 80.
    proposed->right = proposed->right / 10 * 10;
    proposed->bottom = proposed->bottom / 10 * 10;
    return 0;
  };
  const LONGRECT start = LR(20, 20, 40, 40);
  ASSERT_NE(Init(kDRRBottomEdge | kDRRRightEdge, &start, LR(0, 0, 200, 120), W(40, 40), nullptr, 0, snap,
                 reinterpret_cast<long>(&seen)),
            nullptr);
  const std::vector<UInt8> before = Pixels();
  Press(W(40, 40));
  // The mouse is still on the corner, so the proposal equals the start rectangle and no call is
  // made. The next three movements make one call each, and the release adds none.
  Move(W(40, 40));
  Move(W(57, 63));
  Move(W(57, 63));
  Move(W(88, 71));
  Release(W(88, 71));
  EXPECT_EQ(DRRDoDrag(record_), LR(20, 20, 80, 70));
  // The same mouse twice still proposes its own rectangle against the snapped one.
  EXPECT_EQ(seen.calls, 3);
  EXPECT_TRUE(seen.differed);
  EXPECT_EQ(FirstDifference(Pixels(), before, RowBytes()), "");
}

// The start is the click itself, with no width or height to take a ratio from. The result is
// therefore the 50 x 20 that the mouse describes.
TEST_F(RubberBandTest, TheRatioIsIgnoredWhileTheStartRectangleIsEmpty) {
  ASSERT_NE(Init(kDRRNewRect | kDRRKeepRatio, nullptr, LR(0, 0, 200, 120), W(10, 10)), nullptr);
  Press(W(10, 10));
  Move(W(60, 30));
  Release(W(60, 30));
  EXPECT_EQ(DRRDoDrag(record_), LR(10, 10, 60, 30));
}

// ---- Auto-scroll ------------------------------------------------------------------------------

TEST_F(RubberBandTest, WithoutAnAreaTheAutoScrollIsNeverCalled) {
  int calls = 0;
  auto scroll = [](WindowRef, CoordID, Point*, const Rect*, UInt16, long ref) -> Point {
    ++*reinterpret_cast<int*>(ref);
    return Point{0, 0};
  };
  const LONGRECT start = LR(20, 20, 40, 40);
  ASSERT_NE(Init(kDRRRightEdge, &start, LR(0, 0, 1000, 140), W(40, 30), nullptr, 0, nullptr, 0, nullptr, scroll,
                 reinterpret_cast<long>(&calls)),
            nullptr);
  Press(W(40, 30));
  Move(Pt(295, 190));  // far outside the display area
  Release(Pt(295, 190));
  // 295 - 20 = 275 for the right edge. The vertical position of the mouse has no effect, because
  // just the right edge is being dragged.
  EXPECT_EQ(DRRDoDrag(record_), LR(20, 20, 275, 40));
  EXPECT_EQ(calls, 0);
}

// Adds a view that scrolls during the drag. The callback is static so that it fits
// DRRAutoScrollProc, and it finds the fixture through ref.
class RubberBandScrollTest : public RubberBandTest {
 public:
  // Scrolls the view 10 image pixels right while the mouse is right of the
  // area: the pixels move left, the uncovered strip is drawn afresh.
  static Point ScrollRight(WindowRef, CoordID coord, Point* mouse, const Rect* area, UInt16, long ref) {
    auto* self = reinterpret_cast<RubberBandScrollTest*>(ref);
    if (mouse->h < area->right) return Point{0, 0};
    ++self->scrolls_;
    self->originH_ += 10;
    // The view origin, the pixels and the returned offset must all move by the same 10. If one
    // were left out, image points would be placed wrongly or the old frame would be erased where
    // it no longer is.
    LPoint origin{self->originH_, 0};
    CMSetViewCoord(coord, &origin, nullptr);
    // ScrollRect reports the uncovered area in this region, but the strip is known to be the last
    // 10 columns, so the region is thrown away.
    RgnHandle uncovered = NewRgn();
    ScrollRect(&kDisplay, -10, 0, uncovered);
    DisposeRgn(uncovered);
    // Draws the new strip for the origin just set. After the first scroll, window columns 270 to
    // 279 show image columns 260 to 269.
    for (SInt16 v = kDisplay.top; v < kDisplay.bottom; ++v) {
      for (SInt16 h = kDisplay.right - 10; h < kDisplay.right; ++h)
        ImageColor(h - kDisplayOffset + self->originH_, v - kDisplayOffset, self->PixelAt(h, v));
    }
    // In Point order this is v 0 and h -10: the pixels moved left. The early return above gives
    // (0, 0), meaning nothing was scrolled.
    return Point{0, -10};
  }

 protected:
  int scrolls_ = 0;
  SInt32 originH_ = 0;
};

TEST_F(RubberBandScrollTest, FramesScrolledWithTheViewAreErased) {
  ClipRect(&kDisplay);  // the view draws inside its display area only
  const LONGRECT start = LR(20, 20, 100, 60);
  struct Case {
    const char* what;
    LONGRECT limits;
    std::vector<Point> moves;  // the last is where the button goes up
    LONGRECT want;
  } const cases[] = {
      // Outside the area: one scroll per movement.
      {"the rectangle follows the scrolled view", LR(0, 0, 1000, 140),
       {Pt(200, 70), Pt(285, 70), Pt(286, 70), Pt(286, 70), Pt(250, 75)}, LR(20, 20, 260, 60)},
      // The frame moved with the pixels although the rectangle did not.
      {"the rectangle is held at a limit while the view scrolls on", LR(0, 0, 150, 140),
       {Pt(285, 70), Pt(286, 70), Pt(287, 70), Pt(250, 75)}, LR(20, 20, 150, 60)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before leaves the view scrolled by 30, so the counters, the coordinate record and
    // the painted image all go back to the start together.
    originH_ = 0;
    scrolls_ = 0;
    const LPoint origin{0, 0};
    CMSetViewCoord(coord_, &origin, nullptr);
    PaintView();
    ASSERT_NE(Init(kDRRRightEdge, &start, c.limits, W(100, 40), nullptr, 0, nullptr, 0, &kDisplay, ScrollRight,
                   reinterpret_cast<long>(this)),
              nullptr);
    Press(W(100, 40));
    for (const Point& p : c.moves) Move(p);
    Release(c.moves.back());
    // Three movements outside the area bring the origin to 30, so the last mouse position, 250, is
    // image column 250 - 20 + 30 = 260. The second case reaches the same column and is held at its
    // limit of 150.
    EXPECT_EQ(DRRDoDrag(record_), c.want);
    EXPECT_EQ(scrolls_, 3);

    // Nothing but the view as it now lies: no ant was left behind.
    const std::vector<UInt8> after = Pixels();
    PaintView(originH_);
    EXPECT_EQ(FirstDifference(after, Pixels(), RowBytes()), "");
  }
}

}  // namespace rubberband
