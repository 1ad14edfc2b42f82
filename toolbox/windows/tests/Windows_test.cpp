// SPDX-License-Identifier: GPL-3.0-or-later
// Windows driven as a user would drive them: order and part codes, 'WIND'
// resources, dragging within limits, updates after showing and uncovering,
// the update clip, groups and properties.

#include <toolbox/QDOffscreen.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>
#include <toolbox/Windows.h>

#include <gtest/gtest.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <cstring>
#include <string>

namespace {

// A Pascal string: the first byte counts the five characters after it. The zero C adds at the end
// lies outside that count.
const unsigned char kTitle[] = "\x05Hello";

// Gives each test a fresh UI session with helpers to make windows and read their regions. Tests
// leave their windows open: the destructor below removes them while the session base still exists,
// since C++ runs a derived destructor's body before the bases'.
class WindowsTest : public ::testing::Test, public TBUITestSession {
 protected:
  // Asks for the head of the list on each pass instead of walking it, because a disposed window
  // can't be asked for its successor. The loop ends when the list is empty.
  ~WindowsTest() override {
    while (WindowRef w = GetWindowList()) DisposeWindow(w);
  }
  // Takes left before top, while Rect stores top first, so the order is turned round here. The
  // bounds are the content's, in global coordinates. Each new window goes in front of its class,
  // so the one made last starts frontmost.
  WindowRef Document(SInt16 left, SInt16 top, SInt16 right, SInt16 bottom, bool visible = true) {
    Rect r{top, left, bottom, right};
    return NewCWindow(nullptr, &r, kTitle, visible, zoomDocProc, kFirstWindowOfClass, true, 0);
  }
  // Uses EXPECT because an ASSERT can't return from a function with a result. After a failure the
  // caller goes on, with a zero rectangle if nothing was filled in.
  static Rect Bounds(WindowRef w, WindowRegionCode code) {
    Rect r{};
    EXPECT_EQ(noErr, GetWindowBounds(w, code, &r));
    return r;
  }
  // Holds when the update region has exactly this shape in global coordinates; a larger or smaller
  // one fails. The answer is taken before both regions are disposed of.
  static bool UpdateRegionIs(WindowRef w, const Rect& global) {
    RgnHandle r = NewRgn(), want = NewRgn();
    GetWindowRegion(w, kWindowUpdateRgn, r);
    RectRgn(want, &global);
    const bool same = EqualRgn(r, want);
    DisposeRgn(r);
    DisposeRgn(want);
    return same;
  }
  // Takes events until no update is pending, clearing each update region.
  static void DrainUpdates() {
    // Events of other kinds taken here are thrown away, activations among them, so call this
    // before causing the events a test wants to see.
    EventRecord e{};
    while (WaitNextEvent(everyEvent, &e, 0, nullptr)) {
      if (e.what == updateEvt) {
        auto w = reinterpret_cast<WindowRef>(e.message);
        // This pair is what empties the update region. Without it the same window would be
        // reported again and the loop would not end.
        BeginUpdate(w);
        EndUpdate(w);
      }
    }
  }
};

TEST_F(WindowsTest, FindWindowReportsThePartsOfTheFrontWindow) {
  WindowRef back = Document(100, 100, 400, 300);
  WindowRef front = Document(200, 150, 500, 350);
  ASSERT_TRUE(back && front);
  EXPECT_EQ(front, FrontWindow());
  EXPECT_EQ(back, GetNextWindow(front));
  SetWindowResizeLimits(front, nullptr, nullptr);
  ChangeWindowAttributes(front, kWindowResizableAttribute, 0);

  // The parts are asked of the window, so the points below follow its frame instead of assuming
  // the height of a title bar.
  const Rect content = Bounds(front, kWindowContentRgn);
  const Rect title = Bounds(front, kWindowTitleBarRgn);
  const Rect close = Bounds(front, kWindowCloseBoxRgn);
  const Rect zoom = Bounds(front, kWindowZoomBoxRgn);
  // A Point is written vertical first. The last case, {200, 120}, is 120 across: inside back's
  // content, which spans 100 to 400, and left of front's, which starts at 200.
  struct Case {
    const char* name;
    Point where;
    WindowPartCode part;
    WindowRef window;
  } cases[] = {
      {"menu bar", {5, 300}, inMenuBar, nullptr},
      {"desktop", {600, 900}, inDesk, nullptr},
      {"content", {SInt16(content.top + 10), SInt16(content.left + 10)}, inContent, front},
      {"title bar", {SInt16(title.top + 5), SInt16((title.left + title.right) / 2)}, inDrag, front},
      {"close box", {SInt16(close.top + 2), SInt16(close.left + 2)}, inGoAway, front},
      {"zoom box", {SInt16(zoom.top + 2), SInt16(zoom.left + 2)}, inZoomOut, front},
      {"grow box", {SInt16(content.bottom - 3), SInt16(content.right - 3)}, inGrow, front},
      {"back window's uncovered content", {200, 120}, inContent, back},
  };
  for (const Case& c : cases) {
    // Starts as a value that is neither null nor a window, so the null expected for the menu bar
    // and desktop must have been written by FindWindow.
    WindowRef hit = reinterpret_cast<WindowRef>(1);
    EXPECT_EQ(c.part, FindWindow(c.where, &hit)) << c.name;
    EXPECT_EQ(c.window, hit) << c.name;
  }
  // The overlap belongs to whichever window is in front.
  const Point overlap{250, 250};
  WindowRef hit = nullptr;
  FindWindow(overlap, &hit);
  EXPECT_EQ(front, hit);
  // The point stays the same while the order changes, so the different answer comes from the
  // layering alone.
  SelectWindow(back);
  EXPECT_EQ(back, FrontWindow());
  FindWindow(overlap, &hit);
  EXPECT_EQ(back, hit);
  EXPECT_TRUE(IsWindowHilited(back));
  EXPECT_FALSE(IsWindowHilited(front));
  EXPECT_TRUE(IsWindowActive(back));
}

TEST_F(WindowsTest, SelectingQueuesDeactivateThenActivate) {
  WindowRef a = Document(100, 100, 300, 300);
  WindowRef b = Document(400, 100, 600, 300);
  // Creating the windows may have queued activations too. They are dropped here, so the next two
  // come from SelectWindow.
  DrainUpdates();
  SelectWindow(a);
  EventRecord e{};
  // The mask passes over the updates, which may be waiting as well. The window made last, b, was
  // active and must be told first that it lost that place.
  ASSERT_TRUE(WaitNextEvent(activMask, &e, 0, nullptr));
  EXPECT_EQ(activateEvt, e.what);
  EXPECT_EQ(reinterpret_cast<unsigned long>(b), e.message);
  // Both events are of the same kind: the flag is clear for a window being deactivated and set for
  // one being activated.
  EXPECT_EQ(0, e.modifiers & activeFlag);
  ASSERT_TRUE(WaitNextEvent(activMask, &e, 0, nullptr));
  EXPECT_EQ(reinterpret_cast<unsigned long>(a), e.message);
  EXPECT_EQ(activeFlag, e.modifiers & activeFlag);
}

// The active window is the front document window whatever moved it there:
// brought forward, sent behind or hidden. A window brought forward while
// another is in front of it, or while none is active, takes nothing.
TEST_F(WindowsTest, TheActivationFollowsTheFrontDocumentWindow) {
  WindowRef a = Document(100, 100, 300, 300);
  WindowRef b = Document(400, 100, 600, 300);
  ASSERT_TRUE(IsWindowActive(b));
  BringToFront(a);
  EXPECT_TRUE(IsWindowActive(a));
  EXPECT_TRUE(IsWindowHilited(a));
  EXPECT_FALSE(IsWindowHilited(b));
  // A null window to go behind means the very back, which leaves b in front.
  SendBehind(a, nullptr);
  EXPECT_TRUE(IsWindowActive(b));
  HideWindow(b);
  EXPECT_TRUE(IsWindowActive(a));
  // This changes b's place in the order but does not show it, so a is still the front visible
  // document.
  BringToFront(b);
  EXPECT_TRUE(IsWindowActive(a)) << "a hidden window takes no activation";
  Rect r{50, 50, 150, 200};
  WindowRef palette = NewCWindow(nullptr, &r, kTitle, true, floatProc, kFirstWindowOfClass, true, 0);
  BringToFront(palette);
  EXPECT_TRUE(IsWindowActive(a)) << "nor does a floating window";
}

TEST_F(WindowsTest, FloatingWindowsStayInFrontOfDocuments) {
  WindowRef doc = Document(100, 100, 300, 300);
  Rect r{50, 50, 150, 200};
  WindowRef palette = NewCWindow(nullptr, &r, kTitle, true, floatProc, kFirstWindowOfClass, true, 0);
  // Selecting brings the document to the front of its own layer, below the palette. FrontWindow
  // counts floating windows and FrontNonFloatingWindow passes over them, hence the two answers.
  SelectWindow(doc);
  EXPECT_EQ(palette, FrontWindow());
  EXPECT_EQ(doc, FrontNonFloatingWindow());
  WindowClass c = 0;
  GetWindowClass(palette, &c);
  EXPECT_EQ(kFloatingWindowClass, c);
  EXPECT_TRUE(IsWindowHilited(palette));
}

// The window the person types to follows the presses, onto a floating
// window too while the document stays the active one, and is none once it
// is gone.
TEST_F(WindowsTest, TheKeyboardWindowIsTheLastPressedIn) {
  WindowRef doc = Document(300, 100, 500, 300);
  Rect r{50, 50, 150, 200};
  WindowRef palette = NewCWindow(nullptr, &r, kTitle, true, floatProc, kFirstWindowOfClass, true, 0);
  SelectWindow(doc);
  // Selecting from code is no press, so the document is active here without being the keyboard
  // window.
  EXPECT_EQ(nullptr, TBKeyboardWindow()) << "nothing pressed yet";
  // The click is only queued by the first call; the second handles it, and the keyboard window is
  // read after that.
  const auto press = [](WindowRef w) {
    TBUITestClick(w, Point{20, 20});
    TBUITestRunQueuedEvents();
  };
  press(palette);
  EXPECT_EQ(palette, TBKeyboardWindow());
  EXPECT_EQ(doc, FrontNonFloatingWindow());
  press(doc);
  EXPECT_EQ(doc, TBKeyboardWindow());
  press(palette);
  // The palette was pressed last, so disposing of it leaves no keyboard window; the document
  // pressed before it does not take over.
  DisposeWindow(palette);
  EXPECT_EQ(nullptr, TBKeyboardWindow());
}

// Hiding the floating windows hides the visible ones only; showing them
// again brings back exactly those, and documents stay as they were.
TEST_F(WindowsTest, FloatingWindowsAreHiddenAndShownAgainTogether) {
  WindowRef doc = Document(100, 100, 300, 300);
  Rect r{50, 50, 150, 200};
  WindowRef shown = NewCWindow(nullptr, &r, kTitle, true, floatProc, kFirstWindowOfClass, true, 0);
  // Hidden before the pair of calls, so it tells windows hidden by HideFloatingWindows from those
  // hidden already.
  WindowRef hidden = NewCWindow(nullptr, &r, kTitle, false, floatProc, kFirstWindowOfClass, true, 0);
  EXPECT_EQ(noErr, HideFloatingWindows());
  EXPECT_FALSE(IsWindowVisible(shown));
  EXPECT_FALSE(IsWindowVisible(hidden));
  EXPECT_TRUE(IsWindowVisible(doc));
  // With both palettes out of sight the document is the front visible window, though its layer has
  // not moved.
  EXPECT_EQ(doc, FrontWindow());
  EXPECT_EQ(noErr, ShowFloatingWindows());
  EXPECT_TRUE(IsWindowVisible(shown));
  EXPECT_FALSE(IsWindowVisible(hidden));
  EXPECT_EQ(shown, FrontWindow());
  EXPECT_EQ(noErr, ShowFloatingWindows());  // nothing left to show
  EXPECT_FALSE(IsWindowVisible(hidden));
}

TEST_F(WindowsTest, GroupsLayerTheirWindows) {
  WindowGroupRef high = nullptr, low = nullptr;
  ASSERT_EQ(noErr, CreateWindowGroup(0, &high));
  ASSERT_EQ(noErr, CreateWindowGroup(0, &low));
  WindowGroupRef floating = GetWindowGroupOfClass(kFloatingWindowClass);
  // Both right in front of the floating windows' layer, high in front of low.
  ASSERT_EQ(noErr, SendWindowGroupBehind(high, GetWindowGroupSibling(floating, false)));
  // The order from front to back is now high, low, floating. The sibling calls below ask with true
  // for the group behind.
  ASSERT_EQ(noErr, SendWindowGroupBehind(low, high));
  EXPECT_EQ(low, GetWindowGroupSibling(high, true));
  EXPECT_EQ(floating, GetWindowGroupSibling(low, true));

  WindowRef a = Document(100, 100, 300, 300);
  WindowRef b = Document(150, 150, 350, 350);
  // Moves a, made first and so behind b, into the higher layer. From here the group decides which
  // window is in front, before the order of making or selecting does.
  SetWindowGroup(a, high);
  SetWindowGroup(b, low);
  SelectWindow(b);
  EXPECT_EQ(a, FrontWindow());  // selecting b does not lift it out of its layer
  EXPECT_EQ(high, GetWindowGroup(a));
  // The group goes while a is still in it, and a returns to the group of its own class.
  ReleaseWindowGroup(high);
  EXPECT_EQ(GetWindowGroupOfClass(kDocumentWindowClass), GetWindowGroup(a));
  ReleaseWindowGroup(low);
}

TEST_F(WindowsTest, WindowsComeFromWindResources) {
  // The resource bytes below contain zeros, so their length is given outright: 18 bytes of fixed
  // fields, one length byte and five characters make 24. Without it the string would end at the
  // first byte.
  testsupport::TempRoot root;
  // bounds 40,50,240,350; procID 1985 (floating); visible; goAway; refCon 77; "Tools"
  std::string wind("\x00\x28\x00\x32\x00\xF0\x01\x5E\x07\xC1\x01\x00\x01\x00\x00\x00\x00\x4D\x05Tools", 24);
  const std::string path = root.Join("wind.rsrc");
  // The second resource stops after 12 bytes, just past the visible word, so the fields from
  // goAway on are absent.
  ASSERT_EQ(noErr, testsupport::WriteResourceFile(path, {{FourCC("WIND"), 128, "", wind},
                                                         {FourCC("WIND"), 129, "", wind.substr(0, 12)}}));
  const SInt16 file = TBOpenResFilePath(path.c_str(), 1);
  ASSERT_GT(file, 0);
  WindowRef w = GetNewCWindow(128, nullptr, kFirstWindowOfClass);
  ASSERT_NE(nullptr, w);
  Rect content = Bounds(w, kWindowContentRgn);
  EXPECT_EQ(40, content.top);
  EXPECT_EQ(50, content.left);
  EXPECT_EQ(240, content.bottom);
  EXPECT_EQ(350, content.right);
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ(77, GetWRefCon(w));
  Str255 title;
  GetWTitle(w, title);
  // Six bytes are compared: the length byte and the five characters.
  EXPECT_EQ(0, std::memcmp(title, "\x05Tools", 6));
  WindowClass c = 0;
  GetWindowClass(w, &c);
  EXPECT_EQ(kFloatingWindowClass, c);
  EXPECT_EQ(nullptr, GetNewCWindow(129, nullptr, kFirstWindowOfClass));  // cut short
  EXPECT_EQ(nullptr, GetNewCWindow(130, nullptr, kFirstWindowOfClass));  // missing
  CloseResFile(file);
}

TEST_F(WindowsTest, DraggingFollowsTheMouseWithinItsLimits) {
  WindowRef w = Document(100, 100, 300, 300);
  const Rect start = Bounds(w, kWindowContentRgn);
  const Rect title = Bounds(w, kWindowTitleBarRgn);
  const Point grab{SInt16(title.top + 8), SInt16((title.left + title.right) / 2)};
  // Top, left, bottom, right. The bottom and right edges lie outside a rectangle, so the furthest
  // point within is 599 down and 419 across.
  const Rect limit{50, 50, 600, 420};
  // The expected move is the mouse's, held to the limits, less where it grabbed. With a grab at
  // 200 across, going to 900 is held at 419 and moves the window 219.
  struct Case {
    const char* name;
    Point to;
    SInt16 dh, dv;
  } cases[] = {
      {"inside the limits", {SInt16(grab.v + 30), SInt16(grab.h + 40)}, 40, 30},
      {"past the right and bottom limits", {900, 900}, SInt16(419 - grab.h), SInt16(599 - grab.v)},
  };
  for (const Case& c : cases) {
    // Puts the window back first, so that each case measures from the same start.
    MoveWindow(w, start.left, start.top, false);
    // The whole drag is queued before DragWindow runs, which then follows it to the release; the
    // button must be up afterwards.
    TBUITestDragGlobal(grab, c.to);
    EventRecord e{};
    ASSERT_TRUE(WaitNextEvent(mDownMask, &e, 0, nullptr)) << c.name;
    WindowRef hit = nullptr;
    ASSERT_EQ(inDrag, FindWindow(e.where, &hit)) << c.name;
    DragWindow(hit, e.where, &limit);
    const Rect now = Bounds(w, kWindowContentRgn);
    EXPECT_EQ(start.left + c.dh, now.left) << c.name;
    EXPECT_EQ(start.top + c.dv, now.top) << c.name;
    EXPECT_FALSE(Button()) << c.name;
    // Clears what the drag left, or the next case could take an old event as its press.
    FlushEvents(everyEvent, 0);
  }
}

TEST_F(WindowsTest, ShowingAndUncoveringMakeUpdateRegions) {
  // Made hidden: there is nothing on screen to redraw until it is shown, and then the whole
  // content is due.
  WindowRef back = Document(100, 100, 300, 300, false);
  EXPECT_FALSE(IsWindowUpdatePending(back));
  ShowWindow(back);
  EXPECT_TRUE(UpdateRegionIs(back, Rect{100, 100, 300, 300}));
  DrainUpdates();
  WindowRef front = Document(200, 200, 400, 400);
  DrainUpdates();
  EXPECT_FALSE(IsWindowUpdatePending(back));
  HideWindow(front);
  // The part that front's structure covered, within back's content.
  const Rect s = Bounds(front, kWindowStructureRgn);
  // The covered part starts at front's frame, not its content: with a title bar 20 high it would
  // start at 180, not 200. Front reaches past back to 400, so back's own edges at 300 end it.
  const Rect uncovered{s.top, s.left, 300, 300};
  EXPECT_TRUE(UpdateRegionIs(back, uncovered));
  EventRecord e{};
  ASSERT_TRUE(WaitNextEvent(updateMask, &e, 0, nullptr));
  EXPECT_EQ(updateEvt, e.what);
  EXPECT_EQ(reinterpret_cast<unsigned long>(back), e.message);
}

TEST_F(WindowsTest, BeginUpdateClipsDrawingToTheUpdateRegion) {
  WindowRef w = Document(100, 100, 300, 300);
  DrainUpdates();
  // The painting and pixel calls below work on the current port, so it has to be this window's.
  SetPortWindowPort(w);
  const Rect all{0, 0, 200, 200};
  // In the window's own coordinates: 20 to 60 down and 30 to 90 across.
  const Rect invalid{20, 30, 60, 90};
  InvalWindowRect(w, &invalid);
  // Empties the update region and narrows drawing to what it held, until EndUpdate.
  BeginUpdate(w);
  EXPECT_FALSE(IsWindowUpdatePending(w));
  ForeColor(blackColor);
  PaintRect(&all);
  EndUpdate(w);
  RGBColor inside{}, outside{};
  // GetCPixel takes across before down, unlike Point and Rect: 40 across and 30 down is inside the
  // invalid part, and 100, 100 is outside it. Red alone tells black, 0, from white, 0xFFFF.
  GetCPixel(40, 30, &inside);
  GetCPixel(100, 100, &outside);
  EXPECT_EQ(0, inside.red);
  EXPECT_EQ(0xFFFF, outside.red);
  // After EndUpdate the whole visible content draws again.
  PaintRect(&all);
  GetCPixel(100, 100, &outside);
  EXPECT_EQ(0, outside.red);
}

TEST_F(WindowsTest, PropertiesKindsAndReferenceConstants) {
  WindowRef w = Document(100, 100, 300, 300);
  SetWRefCon(w, 0x1234);
  SetWindowKind(w, 2001);
  EXPECT_EQ(0x1234, GetWRefCon(w));
  EXPECT_EQ(2001, GetWindowKind(w));
  const UInt32 value = 0xCAFEF00D;
  ASSERT_EQ(noErr, SetWindowProperty(w, FourCC("test"), FourCC("prop"), sizeof value, &value));
  UInt32 got = 0, size = 0;
  // A buffer of 2 bytes is refused for a property of 4; it is not filled with a part of the value.
  EXPECT_EQ(errInvalidWindowProperty, GetWindowProperty(w, FourCC("test"), FourCC("prop"), 2, &size, &got));
  ASSERT_EQ(noErr, GetWindowProperty(w, FourCC("test"), FourCC("prop"), sizeof got, &size, &got));
  EXPECT_EQ(value, got);
  // A property of no bytes still exists: reading it succeeds with size 0, where the removed one
  // below is not found.
  ASSERT_EQ(noErr, SetWindowProperty(w, FourCC("test"), FourCC("none"), 0, nullptr));
  EXPECT_EQ(noErr, GetWindowProperty(w, FourCC("test"), FourCC("none"), sizeof got, &size, &got));
  EXPECT_EQ(0u, size);
  EXPECT_EQ(noErr, RemoveWindowProperty(w, FourCC("test"), FourCC("prop")));
  EXPECT_EQ(errWindowPropertyNotFound, GetWindowProperty(w, FourCC("test"), FourCC("prop"), 4, &size, &got));
  EXPECT_EQ(w, GetWindowFromPort(GetWindowPort(w)));
  DisposeWindow(w);
  // The stale reference is checked for validity and not used as a window. The fixture's destructor
  // won't meet it again, as it has left the list.
  EXPECT_FALSE(IsValidWindowPtr(w));
  EXPECT_EQ(errInvalidWindowPtr, SetWindowProperty(w, FourCC("test"), FourCC("prop"), 0, nullptr));
}

TEST_F(WindowsTest, GrowWindowReportsTheSizeWithinItsLimits) {
  WindowRef w = Document(100, 100, 300, 300);
  const Rect content = Bounds(w, kWindowContentRgn);
  const Point corner{SInt16(content.bottom - 2), SInt16(content.right - 2)};
  const Rect limits{100, 150, 250, 400};  // heights 100..250, widths 150..400
  // The content is 200 by 200. Dragging 500 down asks for a height of 700, held to 250; 10 to the
  // left gives a width of 190, within 150 to 400.
  TBUITestDragGlobal(corner, Point{SInt16(corner.v + 500), SInt16(corner.h - 10)});
  EventRecord e{};
  ASSERT_TRUE(WaitNextEvent(mDownMask, &e, 0, nullptr));
  const long size = GrowWindow(w, e.where, &limits);
  // The height is in the upper 16 bits of the result and the width in the lower.
  EXPECT_EQ(250, size >> 16);
  EXPECT_EQ(190, size & 0xFFFF);
}

}  // namespace
