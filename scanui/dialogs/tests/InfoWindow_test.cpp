// SPDX-License-Identifier: GPL-3.0-or-later
// The information window over a synthetic preview: the readouts of a
// pixel, blanking when the pointer leaves, and the meter button's menu.
#include "InfoWindowRecord.h"
#include "ReadoutFixture.h"

#include <glimmerset/InfoWindow.h>

#include <servicore/PreviewImage.h>
#include <servicore/WindowLayers.h>

#include <testsupport/WindowPixels.h>

#include <toolbox/Menus.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace readouttest {
namespace {

class InfoWindowTest : public ReadoutTest {
 protected:
  InfoWindowTest() {
    SyntheticPreview();
    PREVIEWIMAGE* image = PRVMGetPreviewImage();
    image->resolution = 100;
    image->flags = 1;  // an overview is shown
    Job()->set32(uisb::kResolution, 100);
    Prefs().setS16(uipb::kRulerUnit, -1);
    Prefs().setS16(uipb::kDropperSize, 1);
    Prefs().setS16(uipb::kAutoCorrectionMode, 0);
    Prefs().set16(uipb::kColorMeter, 0);
    gInfoWindow = static_cast<InfoWindowRecord*>(std::calloc(1, sizeof(InfoWindowRecord)));
    GetNewWindowReference(&gInfoWindow->window, 130, reinterpret_cast<WindowRef>(-1), nullptr);
    ShowReferencedWindow(gInfoWindow->window);
    InitInfoWindow();
    DrawInfoWindow();
    WM_SetupEventHandler();
  }
  ~InfoWindowTest() override {
    WM_RemoveEventHandlers();
    if (gInfoWindow->region) DisposeRgn(gInfoWindow->region);
    DisposeWindowReference(gInfoWindow->window);
    std::free(gInfoWindow);
    gInfoWindow = nullptr;
  }
  void Picture(const char* name) {
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(gInfoWindow->window, TBUITestPicturePath(name).c_str()));
  }
  // Presses the meter button and lets go on the menu's item.
  void ChooseMeterItem(SInt16 item) {
    ControlRef button = gInfoWindow->meterButton;
    ASSERT_NE(nullptr, button);
    Rect b{};
    GetControlBounds(button, &b);
    const Point top = TBUITestLocalToGlobal(gInfoWindow->window, Point{b.bottom, b.left});
    Rect r{};
    TBGetPopUpMenuItemRect(GetMenuHandle(16138), top.v, top.h, 1, MenuItemIndex(item), &r);
    ASSERT_FALSE(EmptyRect(&r));
    const Point from = TBUITestLocalToGlobal(gInfoWindow->window,
                                             Point{SInt16((b.top + b.bottom) / 2), SInt16((b.left + b.right) / 2)});
    TBUITestDragGlobal(from, Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
    TBUITestRunQueuedEvents();
  }
};

TEST_F(InfoWindowTest, APixelsValuesAreReadAndShown) {
  DrawColorMeterBufferPoint(LPoint{20, 12});
  EXPECT_EQ(20, gMeterPoint.h);
  ASSERT_EQ(3, gInfoWindow->channelCount);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(Before(c, 20, 12), gInfoWindow->before[c]) << c;
    EXPECT_EQ(After(c, 20, 12), gInfoWindow->after[c]) << c;
  }
  EXPECT_EQ(3, gInfoWindow->densityCount);
  // Darker samples are denser.
  EXPECT_GT(gInfoWindow->densities[0], gInfoWindow->densities[2]);
  Picture("info_window_rgb");
}

// The pixels of a label's place (20 by 10, ending 10 left of its value's
// box) as the window shows them.
std::vector<UInt32> LabelPixels(const Rect& value) {
  std::vector<UInt32> pixels;
  for (SInt16 v = value.top; v < value.top + 10; ++v)
    for (SInt16 h = SInt16(value.left - 30); h < value.left - 10; ++h)
      pixels.push_back(testsupport::WindowPixel(gInfoWindow->window, h, v));
  return pixels;
}

// Each kind of job names its densities as its colour values: a colour job
// R, G and B under both, a grey or line-art job one grey (K) under both,
// each with its value; no row without a value has a label.
TEST_F(InfoWindowTest, TheDensitiesAreNamedAsTheColourValues) {
  const struct {
    const char* name;
    SInt16 type, rows;
  } kinds[] = {{"line art", 0, 1}, {"grey", 2, 1}, {"colour", 3, 3}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    SetImageType(kind.type);
    DrawInfoWindow();
    DrawColorMeterBufferPoint(LPoint{20, 12});
    // The fourth colour value's place: none of these kinds has one.
    const std::vector<UInt32> blank = LabelPixels(gInfoWindow->channelBoxes[3]);
    Picture((std::string("info_window_") + kind.name).c_str());
    EXPECT_EQ(kind.rows, gInfoWindow->channelCount);
    for (int row = 0; row < 3; ++row) {
      const std::vector<UInt32> density = LabelPixels(gInfoWindow->densityBoxes[row]);
      if (row < kind.rows) {
        EXPECT_NE(density, blank) << "row " << row;
        EXPECT_EQ(density, LabelPixels(gInfoWindow->channelBoxes[row])) << "row " << row;
      } else {
        EXPECT_EQ(density, blank) << "row " << row;
      }
    }
  }
}

TEST_F(InfoWindowTest, LeavingThePreviewBlanksOnceAndStayingStillRedrawsNothing) {
  DrawColorMeterBufferPoint(LPoint{20, 12});
  gInfoWindow->before[0] = 999;  // a redraw would read the values again
  DrawColorMeterBufferPoint(LPoint{20, 12});
  EXPECT_EQ(999, gInfoWindow->before[0]) << "the same pixel again is not read again";
  DrawColorMeterBufferPoint(LPoint{-1, -1});
  EXPECT_EQ(-1, gMeterPoint.h);
  Picture("info_window_blank");
  // After a window update the same pixel is drawn again.
  DrawColorMeterBufferPoint(LPoint{20, 12});
  DrawInfoWindow();
  EXPECT_EQ(-2, gMeterPoint.h);
  DrawColorMeterBufferPoint(LPoint{20, 12});
  EXPECT_EQ(Before(0, 20, 12), gInfoWindow->before[0]);
}

TEST_F(InfoWindowTest, TheMeterButtonChoosesTheDropperSizeAndTheScale) {
  ChooseMeterItem(11);
  EXPECT_EQ(5, Prefs().s16(uipb::kDropperSize));
  Str255 text{};
  GetMenuItemText(GetMenuHandle(16138), 11, text);
  EXPECT_EQ("5 by 5 Average", std::string(reinterpret_cast<const char*>(text + 1), text[0])) << "says what it does";
  CharParameter mark = 0;
  GetItemMark(GetMenuHandle(16138), 11, &mark);
  EXPECT_NE(0, mark);
  // The frame of a 5-pixel square in the magnifier: five cells wide.
  const Rect& box = gInfoWindow->magnifierBox;
  const SInt16 cell = SInt16((box.right - box.left) / 9);
  EXPECT_EQ(5 * cell, gInfoWindow->pickerFrame.right - gInfoWindow->pickerFrame.left);
  ChooseMeterItem(2);  // percent
  EXPECT_EQ(1, Prefs().u16(uipb::kColorMeter) & 0xF);
  DrawColorMeterBufferPoint(LPoint{20, 12});
  Picture("info_window_percent_5x5");
  // Near the corner the 5-pixel square's frame is clipped to the magnifier.
  DrawColorMeterBufferPoint(LPoint{0, 0});
  EXPECT_EQ(box.left, gInfoWindow->pickerFrame.left);
  EXPECT_EQ(box.top, gInfoWindow->pickerFrame.top);
  Picture("info_window_corner");
}

TEST_F(InfoWindowTest, MenuMarksFollowTheImageTypeAndTheToolMode) {
  const struct {
    SInt16 type, model;
    UInt16 meter;
    bool levelsOn, percentMarked;
  } cases[] = {{3, 0, 1, true, true}, {5, 0, 0, false, true}, {6, 0, 0, false, false}, {3, 1, 0x10, false, false}};
  MenuRef menu = GetMenuHandle(16138);
  ASSERT_NE(nullptr, menu);
  for (const auto& c : cases) {
    SetImageType(c.type);
    Prefs().setS16(uipb::kAutoCorrectionMode, c.model);
    Prefs().set16(uipb::kColorMeter, c.meter);
    EnableDisableCheckMeterMenuItems();
    CharParameter mark = 0;
    GetItemMark(menu, 2, &mark);
    EXPECT_EQ(c.levelsOn, IsMenuItemEnabled(menu, 1)) << c.type << " " << c.model;
    EXPECT_EQ(c.percentMarked, mark != 0) << c.type << " " << c.model;
    EXPECT_EQ(c.model != 0, IsMenuItemEnabled(menu, 5));
  }
}

}  // namespace
}  // namespace readouttest
