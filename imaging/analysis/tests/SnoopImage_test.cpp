// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/SnoopImage.h>

#include <testsupport/WindowPixels.h>
#include <toolbox/Events.h>
#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace snoopimage {

using testsupport::WindowPixel;

// An owned image buffer with padded rows.
struct Image {
  std::vector<UInt8> bytes;
  IMAGEBUF buf{};
  // The spare bytes at the end of each row make any reader that ignores rowBytes drift sideways.
  // buf points into bytes and is good only as long as they are.
  Image(SInt16 depth, SInt32 w, SInt32 h, SInt32 pad = 5) {
    const SInt32 rb = SInt32(Pixels2Bytes(depth, 1, w)) + pad;
    bytes.assign(std::size_t(rb) * h, 0);
    SetImageBuf(&buf, depth, depth == 8 || depth == 16 ? 0 : kIBFormatcrgb, rb, w, h, bytes.data(),
                nullptr, nullptr);
  }
  UInt8* Row(int y) { return bytes.data() + std::size_t(y) * buf.rowBytes; }
};

// Quadrants of red, green, blue and white, so a picture shows orientation.
Image Colours(SInt32 w, SInt32 h) {
  Image img(24, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      UInt8* p = img.Row(y) + 3 * x;
      // Numbers the quadrants 0 to 3, left to right and then top to bottom.
      const int q = (y >= h / 2) * 2 + (x >= w / 2);
      const UInt8 c[4][3] = {{220, 30, 30}, {30, 200, 30}, {30, 30, 220}, {250, 250, 250}};
      std::memcpy(p, c[q], 3);
    }
  // Returning by elision or move keeps the vector's storage, so the plane pointer in buf stays
  // good. A copy would leave it pointing at the bytes of the source.
  return img;
}

// A picture of four coloured quadrants (as Colours) over its frame,
// recorded in a scratch world.
PicHandle Quadrants(const Rect& frame) {
  CGrafPtr port;
  GDHandle device;
  GetGWorld(&port, &device);
  // A single pixel is enough: the picture records the drawing commands, and nothing reads this
  // world's pixels.
  GWorldPtr world = nullptr;
  const Rect one{0, 0, 1, 1};
  EXPECT_EQ(NewGWorld(&world, 32, &one, nullptr, nullptr, 0), noErr);
  SetGWorld(world, nullptr);
  const OpenCPicParams params{frame, 0x480000, 0x480000, -2, 0, 0};
  PicHandle pic = OpenCPicture(&params);
  const SInt16 midH = SInt16((frame.left + frame.right) / 2), midV = SInt16((frame.top + frame.bottom) / 2);
  const Rect quads[4] = {{frame.top, frame.left, midV, midH},
                         {frame.top, midH, midV, frame.right},
                         {midV, frame.left, frame.bottom, midH},
                         {midV, midH, frame.bottom, frame.right}};
  // The same colours as in Colours, each byte doubled to 16 bits: 220 is 0xDC and becomes 0xDCDC.
  // Pictures and image buffers can therefore be checked against the same window pixels.
  const RGBColor colours[4] = {{0xDCDC, 0x1E1E, 0x1E1E}, {0x1E1E, 0xC8C8, 0x1E1E}, {0x1E1E, 0x1E1E, 0xDCDC},
                               {0xFAFA, 0xFAFA, 0xFAFA}};
  for (int q = 0; q < 4; ++q) {
    RGBForeColor(&colours[q]);
    PaintRect(&quads[q]);
  }
  ClosePicture();
  // The caller's port has to be current again before the world goes, or drawing would continue
  // into a disposed port.
  SetGWorld(port, device);
  DisposeGWorld(world);
  return pic;
}

class SnoopImageTest : public ::testing::Test, public TBUITestSession {
 protected:
  void SetUp() override {
    // A fixed screen of 1024 x 768 keeps the expected zoom factors and positions the same on any
    // machine.
    const Rect screen{0, 0, 768, 1024};
    ASSERT_EQ(TBSetScreens(&screen, 1), noErr);
  }
  // Takes h before v, whereas Point stores v first.
  static Point Global(WindowRef w, SInt16 h, SInt16 v) { return TBUITestLocalToGlobal(w, Point{v, h}); }
};

TEST_F(SnoopImageTest, BestViewFitsTheScreenAndIsShownAsAPicture) {
  Image img = Colours(1000, 1000);
  // Names are Pascal strings: the first byte is the length, 5 for quads.
  CSnoopImage snoop(reinterpret_cast<const unsigned char*>("\x05quads"), &img.buf);
  ASSERT_EQ(snoop.Init(), 0);
  EXPECT_NEAR(snoop.zoom(), 0.685, 1e-9);  // (768 - 83) / 1000
  // The picture is centred, so its quadrants meet near column 512; this point lies in the red one
  // and the next in the white one.
  EXPECT_EQ(WindowPixel(snoop.window(), 300, 100), 0xDC1E1Eu);
  EXPECT_EQ(WindowPixel(snoop.window(), 600, 600), 0xFAFAFAu);
  Str255 title;
  GetWTitle(snoop.window(), title);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(title) + 1, title[0]).substr(0, 20), "Filename:quads Zoom:");
  // These blocks wait until the event loop started by Run falls idle, and they run in order. The
  // key press and the checks are separate blocks so that the loop can handle the key in between.
  TBUITestWhenIdle([&] { TBUITestPressKey(0, '*'); });  // actual size: scroll bars appear
  TBUITestWhenIdle([&] {
    EXPECT_EQ(snoop.zoom(), 1.0);
    EXPECT_TRUE(IsControlVisible(snoop.scrollBar(1)));
    EXPECT_EQ(TBUITestSaveWindowPNG(snoop.window(), TBUITestPicturePath("snoop_image").c_str()),
              noErr);
    // Without this the modal loop would keep running and Run would not return.
    QuitAppModalLoopForWindow(snoop.window());
  });
  EXPECT_EQ(snoop.Run(), noErr);
}

// A small or very low image keeps its size (the best view never enlarges,
// nor drops to 0 below 43 rows), centred with both bars hidden.
TEST_F(SnoopImageTest, SmallImagesAreCentredAtActualSize) {
  for (SInt32 h : {50, 43, 1}) {
    Image img = Colours(100, h);
    CSnoopImage snoop(nullptr, &img.buf);
    ASSERT_EQ(snoop.Init(), 0);
    EXPECT_EQ(snoop.zoom(), 1.0) << h;
    for (int v = 0; v < 2; ++v) {
      EXPECT_FALSE(IsControlVisible(snoop.scrollBar(v)));
      EXPECT_EQ(GetControl32BitValue(snoop.scrollBar(v)), 0);
    }
    Rect r{};
    GetWindowPortBounds(snoop.window(), &r);
    // Where the image's first pixel should appear when it is centred. The pixels just left of and
    // just above it must be the white background.
    const SInt16 left = SInt16((r.right - 100) / 2), top = SInt16((r.bottom - h) / 2);
    // The expected colour is read from the image because it changes with the height: with one row,
    // h / 2 is 0, so row 0 already counts as the lower half and starts blue, not red.
    const UInt8* first = img.Row(0);
    const UInt32 colour = UInt32(first[0]) << 16 | UInt32(first[1]) << 8 | first[2];
    EXPECT_EQ(WindowPixel(snoop.window(), left, top), colour) << h;
    EXPECT_EQ(WindowPixel(snoop.window(), SInt16(left - 1), top), 0xFFFFFFu);
    EXPECT_EQ(WindowPixel(snoop.window(), left, SInt16(top - 1)), 0xFFFFFFu);
  }
}

TEST_F(SnoopImageTest, ZoomStepsStopAtTheirLimits) {
  Image img = Colours(200, 100);
  CSnoopImage snoop(nullptr, &img.buf);
  ASSERT_EQ(snoop.Init(), 0);
  // More steps than are needed are taken in each direction, and the comparison is exact, so the
  // zoom must stop on the limit itself and not near it.
  for (int i = 0; i < 14; ++i) snoop.ZoomIn();
  EXPECT_EQ(snoop.zoom(), 10.0);
  for (int i = 0; i < 40; ++i) snoop.ZoomOut();
  EXPECT_EQ(snoop.zoom(), 0.01);
}

TEST_F(SnoopImageTest, EscapeReturnsADragToWhereItBegan) {
  Image img = Colours(1000, 1000);
  CSnoopImage snoop(nullptr, &img.buf);
  ASSERT_EQ(snoop.Init(), 0);
  // The best view fits the window and has nothing to scroll; at actual size the 1000 rows exceed
  // it.
  snoop.SetToOriginalSize();
  WindowRef w = snoop.window();
  TBUITestWhenIdle([&] {
    TBUITestMouseDownGlobal(Global(w, 400, 500));
    TBUITestMouseMoveGlobal(Global(w, 400, 300));
  });
  TBUITestWhenIdle([&] {
    // One step of the bar is therefore 20 pixels.
    EXPECT_EQ(GetControl32BitValue(snoop.scrollBar(1)), 10);  // 200 pixels up: 10 steps
    // Escape arrives while the button is still down. The release that follows must not scroll the
    // image again.
    TBUITestPressKey(53, 27);
    TBUITestMouseUpGlobal(Global(w, 400, 300));
  });
  TBUITestWhenIdle([&] {
    EXPECT_EQ(GetControl32BitValue(snoop.scrollBar(1)), 0);
    QuitAppModalLoopForWindow(w);
  });
  EXPECT_EQ(snoop.Run(), noErr);
}

TEST_F(SnoopImageTest, ZoomRectangleZoomsAndAVerticalLineDoesNot) {
  Image img = Colours(400, 300);
  CSnoopImage snoop(nullptr, &img.buf);
  ASSERT_EQ(snoop.Init(), 0);
  WindowRef w = snoop.window();
  Rect r{};
  GetWindowPortBounds(w, &r);
  const SInt16 left = SInt16((r.right - 400) / 2), top = SInt16((r.bottom - 300) / 2);
  // The first drag has no width, so no zoom factor can be drawn from it and the view must stay at
  // 1.0.
  TBUITestWhenIdle([&] {
    TBUITestDrag(w, Point{SInt16(top + 10), SInt16(left + 50)}, Point{SInt16(top + 200), SInt16(left + 50)}, shiftKey);
  });
  TBUITestWhenIdle([&] {
    EXPECT_EQ(snoop.zoom(), 1.0);
    // This rectangle is 200 wide and 100 high. The new zoom is the largest at which all of it fits
    // the window, the smaller of the two ratios.
    TBUITestDrag(w, Point{SInt16(top + 10), SInt16(left + 10)}, Point{SInt16(top + 110), SInt16(left + 210)}, shiftKey);
  });
  TBUITestWhenIdle([&] {
    EXPECT_NEAR(snoop.zoom(), std::min(double(r.bottom) / 100, double(r.right) / 200), 1e-9);
    QuitAppModalLoopForWindow(w);
  });
  EXPECT_EQ(snoop.Run(), noErr);
}

// Deep samples show their high byte, each row read at the caller's row bytes.
TEST_F(SnoopImageTest, SixteenBitRowsFollowTheRowBytes) {
  // Rows take 240 + 14 = 254 bytes. Stepping by 240 instead, row 30 would start at byte 7200,
  // which lies in true row 28 and is still dark, so the last check below would fail.
  Image img(16, 120, 60, 14);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x) {
      const UInt16 v = y < 30 ? 0x1000 : 0xE000;
      // The samples are stored in the machine's own byte order, and copying them avoids a 16-bit
      // access through a byte buffer.
      std::memcpy(img.Row(y) + 2 * x, &v, 2);
    }
  CSnoopImage snoop(nullptr, &img.buf);
  ASSERT_EQ(snoop.Init(), 0);
  Rect r{};
  GetWindowPortBounds(snoop.window(), &r);
  const SInt16 left = SInt16((r.right - 120) / 2), top = SInt16((r.bottom - 60) / 2);
  EXPECT_EQ(WindowPixel(snoop.window(), SInt16(left + 119), SInt16(top + 29)), 0x101010u);
  EXPECT_EQ(WindowPixel(snoop.window(), SInt16(left + 119), SInt16(top + 59)), 0xE0E0E0u);
  EXPECT_EQ(WindowPixel(snoop.window(), left, SInt16(top + 30)), 0xE0E0E0u);
}

// A press of the secondary button, which the driver's clicks do not make.
void PostSecondaryPress(Point global) {
  EventRef e = nullptr;
  ASSERT_EQ(CreateEvent(nullptr, kEventClassMouse, kEventMouseDown, 0, 0, &e), noErr);
  SetEventParameter(e, kEventParamMouseLocation, typeQDPoint, sizeof global, &global);
  const EventMouseButton button = kEventMouseButtonSecondary;
  SetEventParameter(e, kEventParamMouseButton, typeMouseButton, sizeof button, &button);
  PostEventToQueue(GetMainEventQueue(), e, kEventPriorityStandard);
  // The queue keeps its own reference to the posted event, so the one from CreateEvent is given up
  // here.
  ReleaseEvent(e);
}

// Both ways out end the loop and leave the window to its owner, which
// disposes of it once.
TEST_F(SnoopImageTest, SecondaryClickAndCloseBoxEndTheLoop) {
  Image img = Colours(100, 80);
  WindowRef shown = nullptr;
  // Runs inside the loop that SnoopImage starts below, when its window is the front one. The
  // pointer is kept so that its disposal can be checked after the call returns.
  TBUITestWhenIdle([&] {
    shown = FrontWindow();
    Rect content{};
    GetWindowBounds(shown, kWindowContentRgn, &content);
    PostSecondaryPress(Point{SInt16(content.top + 5), SInt16(content.left + 5)});
  });
  EXPECT_EQ(SnoopImage(nullptr, &img.buf), 0);
  EXPECT_FALSE(IsValidWindowPtr(shown));
  TBUITestWhenIdle([&] {
    shown = FrontWindow();
    Rect box{};
    ASSERT_EQ(GetWindowBounds(shown, kWindowCloseBoxRgn, &box), noErr);
    // The middle of the close box, found through its region so that the test does not depend on
    // the title bar's layout.
    TBUITestClickGlobal(Point{SInt16((box.top + box.bottom) / 2), SInt16((box.left + box.right) / 2)});
  });
  // The literal is split because b is a hexadecimal digit and would otherwise become part of the
  // escape.
  EXPECT_EQ(SnoopImage(reinterpret_cast<const unsigned char*>("\x03" "box"), &img.buf), 0);
  EXPECT_FALSE(IsValidWindowPtr(shown));
  // The cast chooses between the image and picture forms, as a bare nullptr would fit both.
  EXPECT_EQ(SnoopImage(nullptr, static_cast<IMAGEBUF*>(nullptr)), -1);
}

// A picture is shown at the size of its frame, wherever the frame lies,
// and the window disposes of it.
TEST_F(SnoopImageTest, PicturesAreShownScaledFromTheirFrameAndDisposed) {
  // The frame is 1000 x 1000 but starts at row 20, column 10, so drawing it without allowing for
  // its origin would shift the picture.
  PicHandle pic = Quadrants(Rect{20, 10, 1020, 1010});
  {
    CSnoopImage snoop(reinterpret_cast<const unsigned char*>("\x04pict"), pic);
    ASSERT_EQ(snoop.Init(), 0);
    EXPECT_NEAR(snoop.zoom(), 0.685, 1e-9);
    EXPECT_EQ(WindowPixel(snoop.window(), 300, 100), 0xDC1E1Eu);
    EXPECT_EQ(WindowPixel(snoop.window(), 600, 100), 0x1EC81Eu);
    EXPECT_EQ(WindowPixel(snoop.window(), 300, 600), 0x1E1EDCu);
    EXPECT_EQ(WindowPixel(snoop.window(), 600, 600), 0xFAFAFAu);
    EXPECT_EQ(WindowPixel(snoop.window(), 100, 300), 0xFFFFFFu);  // left of the centred picture
    TBUITestWhenIdle([&] {
      EXPECT_EQ(TBUITestSaveWindowPNG(snoop.window(), TBUITestPicturePath("snoop_picture").c_str()), noErr);
      TBUITestPressKey(0, '*');
    });
    TBUITestWhenIdle([&] {
      EXPECT_EQ(snoop.zoom(), 1.0);
      EXPECT_EQ(WindowPixel(snoop.window(), 20, 10), 0xDC1E1Eu);  // 1000 of 1024 columns, centred
      EXPECT_TRUE(IsControlVisible(snoop.scrollBar(1)));
      QuitAppModalLoopForWindow(snoop.window());
    });
    EXPECT_EQ(snoop.Run(), noErr);
    // Ending the loop must not dispose of the picture; that happens when snoop is destroyed at the
    // end of this block, so the check for disposal stands outside it.
    EXPECT_TRUE(IsHandleValid(reinterpret_cast<Handle>(pic)));
  }
  EXPECT_FALSE(IsHandleValid(reinterpret_cast<Handle>(pic)));
}

// The entry owns the picture whatever becomes of it.
TEST_F(SnoopImageTest, ThePictureEntryDisposesOfWhatItIsGiven) {
  EXPECT_EQ(SnoopImage(nullptr, static_cast<PicHandle>(nullptr)), -1);
  // Four bytes are too few for a picture's size and frame, which take ten.
  Handle notAPicture = NewHandleClear(4);
  // Top and bottom are both 5, so the frame has no height and no scale can be worked out.
  PicHandle noFrame = Quadrants(Rect{5, 5, 5, 40});
  for (PicHandle p : {reinterpret_cast<PicHandle>(notAPicture), noFrame}) {
    // A failure returns 1, distinct from the -1 for a null picture, and the handle is still
    // disposed of.
    EXPECT_EQ(SnoopImage(nullptr, p), 1);
    EXPECT_FALSE(IsHandleValid(reinterpret_cast<Handle>(p)));
  }
  PicHandle pic = Quadrants(Rect{0, 0, 60, 80});
  TBUITestWhenIdle([&] {
    Rect content{};
    GetWindowBounds(FrontWindow(), kWindowContentRgn, &content);
    PostSecondaryPress(Point{SInt16(content.top + 5), SInt16(content.left + 5)});
  });
  EXPECT_EQ(SnoopImage(nullptr, pic), 0);
  // The entry disposes of the picture after a normal showing as well, so callers must not use the
  // handle again.
  EXPECT_FALSE(IsHandleValid(reinterpret_cast<Handle>(pic)));
}

TEST_F(SnoopImageTest, LongNamesAndUnshowableImages) {
  unsigned char name[256];
  // The longest length a Pascal string can hold. With the words placed before the name, the full
  // title would exceed 255, so it has to be cut to fit.
  name[0] = 255;
  std::memset(name + 1, 'n', 255);
  Image img = Colours(40, 30);
  CSnoopImage snoop(name, &img.buf);
  ASSERT_EQ(snoop.Init(), 0);
  Str255 title;
  GetWTitle(snoop.window(), title);
  EXPECT_EQ(title[0], 255);
  Image wide(24, 5000, 2);  // its rows do not fit a pixel map
  EXPECT_EQ(SnoopImage(nullptr, &wide.buf), 1);
}

}  // namespace snoopimage
