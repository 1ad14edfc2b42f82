// SPDX-License-Identifier: GPL-3.0-or-later
// The driver as tests use it: pictures written and read back, typing on a
// US keyboard, double clicks, and scripted actions that answer a modal loop.

#include <toolbox/QDOffscreen.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

namespace {

// Drives windows and input through the TBUITest calls, then checks the outcome with ordinary
// Toolbox calls. Saved pictures are loaded back into offscreen worlds and sampled at single
// pixels; posted input is checked through the event queue, the mouse and keyboard state, or the
// end of a modal loop. Posted input has to be received or run before its effect can be seen, so
// tests do that before they look. The fixture carries the session and removes leftover windows
// after each test.
constexpr RGBColor kRed{0xFFFF, 0, 0};

class UITestDriverTest : public ::testing::Test, public TBUITestSession {
 protected:
  // This body runs before the base destructors, so the windows go while the session still exists.
  // Asking for the list's head each time avoids stepping on from a window already disposed.
  ~UITestDriverTest() override {
    while (WindowRef w = GetWindowList()) DisposeWindow(w);
  }
  static WindowRef StandardWindow(const Rect& r) {
    WindowRef w = nullptr;
    CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes | kWindowStandardHandlerAttribute, &r,
                    &w);
    ShowWindow(w);
    return w;
  }
  // GetCPixel reads the current port, so the world is made current for the read and the caller's
  // port and device are put back afterwards. h and v are in the world's own coordinates.
  static RGBColor PixelOf(CGrafPtr world, SInt16 h, SInt16 v) {
    CGrafPtr saved = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&saved, &device);
    SetGWorld(world, nullptr);
    RGBColor c{};
    GetCPixel(h, v, &c);
    SetGWorld(saved, device);
    return c;
  }
};

TEST_F(UITestDriverTest, PicturesOfAWindowAndTheScreenReadBack) {
  const Rect bounds{100, 200, 260, 440};
  WindowRef w = StandardWindow(bounds);
  // The first byte is the Pascal length, 7 for the letters of Picture. P is not a hex digit, so
  // the escape ends before it.
  SetWTitle(w, reinterpret_cast<const unsigned char*>("\x07Picture"));
  SetPortWindowPort(w);
  const Rect square{10, 20, 50, 80};
  RGBForeColor(&kRed);
  PaintRect(&square);

  const std::string windowPath = TBUITestPicturePath("uitest-window");
  ASSERT_EQ(noErr, TBUITestSaveWindowPNG(w, windowPath.c_str()));
  CGrafPtr picture = nullptr;
  ASSERT_EQ(noErr, TBLoadPNG(windowPath.c_str(), &picture));
  Rect structure{};
  GetWindowBounds(w, kWindowStructureRgn, &structure);
  Rect pictureBounds{};
  GetPortBounds(picture, &pictureBounds);
  EXPECT_EQ(structure.right - structure.left, pictureBounds.right);
  EXPECT_EQ(structure.bottom - structure.top, pictureBounds.bottom);
  // The square, offset by the frame; the title bar above the content.
  const SInt16 dh = SInt16(bounds.left - structure.left), dv = SInt16(bounds.top - structure.top);
  // Content point h 30, v 20 lies inside the square, which spans h 20 to 80 and v 10 to 50.
  EXPECT_EQ(0xFFFF, PixelOf(picture, SInt16(dh + 30), SInt16(dv + 20)).red);
  EXPECT_EQ(0, PixelOf(picture, SInt16(dh + 30), SInt16(dv + 20)).green);
  // Row 5 is in the title bar, which must not show the full blue of white content.
  EXPECT_NE(0xFFFF, PixelOf(picture, 30, 5).blue);
  DisposeGWorld(picture);

  const std::string screenPath = TBUITestPicturePath("uitest-screen");
  ASSERT_EQ(noErr, TBUITestSaveScreenPNG(screenPath.c_str()));
  ASSERT_EQ(noErr, TBLoadPNG(screenPath.c_str(), &picture));
  // Screen pictures use global coordinates: h 200 + 30 = 230, v 100 + 20 = 120.
  const RGBColor onSquare = PixelOf(picture, SInt16(bounds.left + 30), SInt16(bounds.top + 20));
  const RGBColor onContent = PixelOf(picture, SInt16(bounds.left + 200), SInt16(bounds.top + 100));
  const RGBColor onDesk = PixelOf(picture, 900, 700);
  EXPECT_EQ(0xFFFF, onSquare.red);
  EXPECT_EQ(0, onSquare.blue);
  EXPECT_EQ(0xFFFF, onContent.blue);  // white content
  EXPECT_NE(onDesk.red, onDesk.blue);  // the desktop's own colour
  DisposeGWorld(picture);
  // Part of the screen: the square at its place within the area.
  const Rect area{SInt16(bounds.top + 10), SInt16(bounds.left + 10), SInt16(bounds.top + 60), SInt16(bounds.left + 110)};
  const std::string areaPath = TBUITestPicturePath("uitest-screen-area");
  ASSERT_EQ(noErr, TBUITestSaveScreenAreaPNG(&area, areaPath.c_str()));
  ASSERT_EQ(noErr, TBLoadPNG(areaPath.c_str(), &picture));
  GetPortBounds(picture, &pictureBounds);
  // The area spans h 210 to 310 and v 110 to 160, hence 100 by 50.
  EXPECT_EQ(pictureBounds.right, 100);
  EXPECT_EQ(pictureBounds.bottom, 50);
  EXPECT_EQ(0xFFFF, PixelOf(picture, 20, 10).red);
  // Column 9 is global h 219, one pixel left of the square's edge at 220.
  EXPECT_EQ(0xFFFF, PixelOf(picture, 9, 10).blue) << "white content left of the square";
  DisposeGWorld(picture);
  // This area lies wholly above and left of the screen's origin, so there is nothing to picture.
  const Rect off{-50, -50, -10, -10};
  EXPECT_EQ(paramErr, TBUITestSaveScreenAreaPNG(&off, areaPath.c_str()));
}

TEST_F(UITestDriverTest, TypedTextUsesTheKeysOfAUSKeyboard) {
  TBUITestTypeText("aQ1!");
  struct Want {
    UInt8 charCode;
    UInt16 keyCode;
    bool shift;
  } wants[] = {{'a', 0x00, false}, {'Q', 0x0C, true}, {'1', 0x12, false}, {'!', 0x12, true}};
  for (const Want& want : wants) {
    EventRecord e{};
    ASSERT_TRUE(WaitNextEvent(keyDownMask, &e, 0, nullptr));
    EXPECT_EQ(want.charCode, e.message & charCodeMask);
    // The message holds the character in its low byte and the key code in the next: Q gives
    // 0x0C51, so the shift leaves 0x0C.
    EXPECT_EQ(want.keyCode, (e.message & keyCodeMask) >> 8);
    EXPECT_EQ(want.shift, (e.modifiers & shiftKey) != 0);
  }
  // A character that no key types answers 0xFF.
  EXPECT_EQ(0xFF, TBUITestKeyCodeOf('\x01'));
}

TEST_F(UITestDriverTest, ClicksCloseInTimeAndPlaceCountAsDoubleClicks) {
  EventRef e = nullptr;
  const EventTypeSpec down{kEventClassMouse, kEventMouseDown};
  auto clicksOfNextPress = [&] {
    UInt32 clicks = 0;
    // Passing true takes the press off the queue, so the next call sees the following one; the
    // event is then ours to release.
    EXPECT_EQ(noErr, ReceiveNextEvent(1, &down, kEventDurationNoWait, true, &e));
    GetEventParameter(e, kEventParamClickCount, typeUInt32, nullptr, sizeof clicks, nullptr, &clicks);
    ReleaseEvent(e);
    return clicks;
  };
  TBUITestClickGlobal(Point{300, 300});
  // Two pixels down and three across is still near enough to count as the same place.
  TBUITestClickGlobal(Point{302, 303});
  EXPECT_EQ(1u, clicksOfNextPress());
  EXPECT_EQ(2u, clicksOfNextPress());
  // The third press repeats the second's place, so only the elapsed time can bring the count back
  // to 1.
  TBUITestAdvanceTicks(GetDblTime());
  TBUITestClickGlobal(Point{302, 303});
  EXPECT_EQ(1u, clicksOfNextPress());
}

// Hovering moves the mouse with the button up and holds the modifiers
// given until the next event.
TEST_F(UITestDriverTest, HoverMovesTheMouseAndHoldsModifiers) {
  TBUITestMouseHoverGlobal(Point{120, 240}, shiftKey | optionKey);
  TBUITestRunQueuedEvents();
  Point where{};
  GetGlobalMouse(&where);
  EXPECT_EQ(where.v, 120);
  EXPECT_EQ(where.h, 240);
  EXPECT_FALSE(Button());
  KeyMapByteArray keys{};
  GetKeys(reinterpret_cast<UInt32*>(keys));
  // The map has one bit per key code: Shift is 0x38, so byte 7, bit 0.
  EXPECT_TRUE(keys[kVK_Shift >> 3] & (1 << (kVK_Shift & 7)));
  EXPECT_TRUE(keys[kVK_Option >> 3] & (1 << (kVK_Option & 7)));
  EXPECT_FALSE(keys[kVK_Command >> 3] & (1 << (kVK_Command & 7)));
  TBUITestMouseHoverGlobal(Point{121, 240});
  TBUITestRunQueuedEvents();
  GetKeys(reinterpret_cast<UInt32*>(keys));
  EXPECT_FALSE(keys[kVK_Shift >> 3] & (1 << (kVK_Shift & 7)));
}

TEST_F(UITestDriverTest, IdleActionsPlayTheUserInsideAModalLoop) {
  const Rect bounds{200, 200, 300, 400};
  WindowRef dialog = StandardWindow(bounds);
  // The user waits three seconds, then clicks the dialog's close box.
  TBUITestWhenIdle([] { TBUITestAdvanceSeconds(3); });
  // The close box is measured when the action runs, not when it is queued.
  TBUITestWhenIdle([dialog] {
    Rect close{};
    GetWindowBounds(dialog, kWindowCloseBoxRgn, &close);
    TBUITestClickGlobal(Point{SInt16(close.top + 2), SInt16(close.left + 2)});
  });
  const UInt32 before = TickCount();
  EXPECT_EQ(noErr, RunAppModalLoopForWindow(dialog));
  EXPECT_FALSE(IsValidWindowPtr(dialog));  // closed by its standard handler
  // Three seconds at 60 ticks each make 180; the exact match requires that the loop itself adds no
  // time.
  EXPECT_EQ(180u, TickCount() - before);
  EXPECT_EQ(0u, TBUITestPendingIdleActions());
}

}  // namespace
