#include "QDTestWorld.h"

#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>

#include <gtest/gtest.h>

namespace {

using qdtest::R;

// Restores the default single screen after a test that changes the screens.
class QDScreens : public testing::Test {
 protected:
  void TearDown() override {
    Rect main = R(0, 0, 1280, 1024);
    ASSERT_EQ(TBSetScreens(&main, 1), noErr);
  }
};

TEST_F(QDScreens, DefaultIsOneMainScreenOf1280By1024At32Bits) {
  GDHandle main = GetMainDevice();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(GetDeviceList(), main);
  EXPECT_EQ(GetNextDevice(main), nullptr);
  Rect expected = R(0, 0, 1280, 1024);
  EXPECT_TRUE(EqualRect(&(**main).gdRect, &expected));
  EXPECT_EQ((**(**main).gdPMap).pixelSize, 32);
  EXPECT_EQ((**main).gdType, directType);
  EXPECT_TRUE(TestDeviceAttribute(main, mainScreen));
  EXPECT_TRUE(TestDeviceAttribute(main, screenDevice));
  EXPECT_TRUE(TestDeviceAttribute(main, gdDevType));
}

TEST_F(QDScreens, SeveralScreensFormTheDeviceListInOrder) {
  const Rect layout[] = {R(0, 0, 800, 600), R(800, 0, 2400, 1200), R(-640, 100, 0, 580)};
  ASSERT_EQ(TBSetScreens(layout, 3), noErr);
  GDHandle gd = GetDeviceList();
  for (const Rect& r : layout) {
    ASSERT_NE(gd, nullptr);
    EXPECT_TRUE(EqualRect(&(**gd).gdRect, &r));
    EXPECT_EQ(TestDeviceAttribute(gd, mainScreen), &r == &layout[0]);
    gd = GetNextDevice(gd);
  }
  EXPECT_EQ(gd, nullptr);
  Rect spanning = R(700, 10, 900, 20), offAll = R(5000, 5000, 5010, 5010), left = R(-10, 200, -5, 210);
  EXPECT_EQ(GetMaxDevice(&spanning), GetMainDevice());  // equal depths: the first
  EXPECT_EQ(GetMaxDevice(&offAll), nullptr);
  EXPECT_EQ(GetNextDevice(GetNextDevice(GetMainDevice())), GetMaxDevice(&left));
}

TEST_F(QDScreens, BadLayoutsAreRefused) {
  const Rect notAtOrigin = R(10, 0, 800, 600), empty = R(0, 0, 0, 600);
  EXPECT_EQ(TBSetScreens(&notAtOrigin, 1), paramErr);
  EXPECT_EQ(TBSetScreens(&empty, 1), paramErr);
  EXPECT_EQ(TBSetScreens(nullptr, 1), paramErr);
}

TEST_F(QDScreens, ScreensCannotChangeUnderAPortDrawingIntoThem) {
  CGrafPtr port = CreateNewPort();
  ASSERT_NE(port, nullptr);
  Rect small = R(0, 0, 640, 480);
  EXPECT_EQ(TBSetScreens(&small, 1), cDevErr);
  DisposePort(port);
  EXPECT_EQ(TBSetScreens(&small, 1), noErr);
  Rect bounds = (**GetMainDevice()).gdRect;
  EXPECT_TRUE(EqualRect(&bounds, &small));
}

TEST_F(QDScreens, NewDevicesAreNotScreensAndCanBeDisposed) {
  GDHandle gd = NewGDevice(0, -1);
  ASSERT_NE(gd, nullptr);
  EXPECT_FALSE(TestDeviceAttribute(gd, screenDevice));
  SetDeviceAttribute(gd, ramInit, false);
  EXPECT_FALSE(TestDeviceAttribute(gd, ramInit));
  SetGDevice(gd);
  EXPECT_EQ(GetGDevice(), gd);
  DisposeGDevice(gd);
  EXPECT_EQ(GetGDevice(), GetMainDevice());
  DisposeGDevice(GetMainDevice());
  EXPECT_EQ(QDError(), paramErr);
}

}  // namespace
