// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-correction wheel: radius and angle of the hot spot as tables,
// the mask that leaves the light grey background out, the drag inside the
// wheel and along its rim, and the glide of a hue button.
#include "TestPictures.h"
#include "WidgetWindow.h"

#include <widgetry/ClrCorrWheel.h>

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Resources.h>

#include <cmath>

namespace clrcorrwheel_test {

constexpr SInt16 kWheelPicture = 501;

// 140 x 100: a red disc of diameter 100 in the middle, a blue hue button
// left and right of it, light grey (210) elsewhere.
std::string WheelPicture() {
  return widgettest::RecordPicture(Rect{0, 0, 100, 140}, [](GWorldPtr) {
    const RGBColor grey{210 * 257, 210 * 257, 210 * 257}, red{65535, 0, 0}, blue{0, 0, 65535};
    Rect all{0, 0, 100, 140}, disc{0, 20, 100, 120}, left{45, 2, 55, 12}, right{45, 128, 55, 138};
    RGBForeColor(&grey);
    PaintRect(&all);
    RGBForeColor(&red);
    PaintOval(&disc);
    RGBForeColor(&blue);
    PaintRect(&left);
    PaintRect(&right);
    ForeColor(blackColor);
  });
}

class Counting : public QClrCorrWheelControl {
 public:
  using QClrCorrWheelControl::QClrCorrWheelControl;
  void HandleRadiusAngleChange() override { ++changes; }
  int changes = 0;
};

// The wheel at (20, 20): centre h 90, v 70, radius 50.
class ClrCorrWheelTest : public widgettest::WidgetWindowTest {
 protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    const std::string path = root_.Join("wheel.rsrc");
    ASSERT_EQ(testsupport::WriteResourceFile(path, {{FourCC("PICT"), kWheelPicture, "", WheelPicture()}}), noErr);
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_GT(file_, 0);
    control_ = MakePane(Rect{20, 20, 120, 160}, kQFeatureTracking | kQFeatureIdle);
    wheel_.LinkControl(control_);
    ASSERT_EQ(wheel_.Init(control_, 1, 0, 0), 1);
  }
  void TearDown() override {
    Close();
    if (file_ > 0) CloseResFile(file_);
    WidgetWindowTest::TearDown();
  }
  Point Hot() const { return wheel_.HotSpot(); }

  testsupport::TempRoot root_;
  SInt16 file_ = 0;
  ControlRef control_ = nullptr;
  Counting wheel_{kWheelPicture};
};

TEST_F(ClrCorrWheelTest, RadiusAndAnglePlaceTheHotSpot) {
  EXPECT_EQ(wheel_.Center().h, 90);
  EXPECT_EQ(wheel_.Center().v, 70);
  EXPECT_EQ(Hot().h, 90);
  struct Case {
    short radius, angle;
    int result;
    SInt16 h, v;
  };
  for (Case c : {Case{1000, 0, 1, 140, 70}, Case{1000, 90, 1, 90, 20}, Case{500, 180, 1, 65, 70},
                 Case{1000, 270, 1, 90, 120}, Case{1001, 0, 0, 90, 120}, Case{0, 360, 0, 90, 120},
                 Case{-1, 0, 0, 90, 120}, Case{0, 0, 1, 90, 70}}) {
    EXPECT_EQ(wheel_.SetRadiusAngle(c.radius, c.angle), c.result) << c.radius << " " << c.angle;
    EXPECT_EQ(Hot().h, c.h) << c.radius << " " << c.angle;
    EXPECT_EQ(Hot().v, c.v) << c.radius << " " << c.angle;
  }
  ASSERT_EQ(wheel_.SetRadiusAngle(500, 45), 1);
  short r = 0, a = 0;
  EXPECT_EQ(wheel_.GetRadiusAngle(&r, &a), 1);
  EXPECT_NEAR(r, 500, 20);
  EXPECT_NEAR(a, 45, 2);
  EXPECT_EQ(wheel_.GetRadiusAngle(nullptr, nullptr), 1);
  EXPECT_EQ(wheel_.changes, 0) << "setting is not a user change";
}

TEST_F(ClrCorrWheelTest, LightGreyBackgroundIsLeftOutOfTheMask) {
  struct Case {
    UInt8 r, g, b;
    bool in;
  };
  const Case cases[] = {{181, 181, 181, false}, {210, 210, 210, false}, {239, 239, 239, false},
                        {180, 180, 180, true},  {240, 240, 240, true},  {210, 210, 211, true},
                        {0, 0, 0, true},        {255, 0, 0, true}};
  std::vector<UInt8> pixels;
  for (const Case& c : cases) pixels.insert(pixels.end(), {0, c.r, c.g, c.b});
  PixMap pm{};
  pm.baseAddr = reinterpret_cast<Ptr>(pixels.data());
  pm.rowBytes = SInt16(0x8000 | pixels.size());
  pm.bounds = Rect{0, 0, 1, SInt16(std::size(cases))};
  pm.pixelSize = 32;
  std::vector<UInt8> bits;
  BitMap map{};
  ASSERT_TRUE(QClrCorrWheelControl::ConvertToBitMap(pm, &bits, &map));
  EXPECT_EQ(map.rowBytes, 4);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ((bits[i / 8] >> (7 - i % 8)) & 1, cases[i].in ? 1 : 0) << i;
  PixMap oneBit = pm;
  oneBit.rowBytes = 4;
  EXPECT_FALSE(QClrCorrWheelControl::ConvertToBitMap(oneBit, &bits, &map));

  EXPECT_FALSE(PtInRgn(Point{22, 25}, wheel_.WheelRgn())) << "the background corner";
  EXPECT_TRUE(PtInRgn(Point{70, 90}, wheel_.WheelRgn()));
  EXPECT_TRUE(PtInRgn(Point{70, 25}, wheel_.WheelRgn())) << "the left hue button";
  const UInt32 before = Pixel(25, 22);
  wheel_.Draw(0);
  EXPECT_EQ(Pixel(25, 22), before) << "the window shows through the background";
  TBUITestDrag(window_, Point{22, 25}, Point{70, 90}, 0, 2);
  EXPECT_EQ(TrackNextPress(), 0);
  EXPECT_EQ(wheel_.changes, 0);
}

TEST_F(ClrCorrWheelTest, DragFollowsInsideAndRunsAlongTheRim) {
  TBUITestDrag(window_, Point{60, 100}, Point{60, 110}, 0, 2);
  EXPECT_EQ(TrackNextPress(), 0);
  EXPECT_EQ(Hot().h, 105);
  EXPECT_EQ(Hot().v, 60);
  EXPECT_GE(wheel_.changes, 2);
  // Out beyond the circle (still over the control) the spot stays on the
  // rim at the mouse's angle.
  TBUITestDrag(window_, Point{70, 100}, Point{70, 300}, 0, 4);
  EXPECT_EQ(TrackNextPress(), 0);
  EXPECT_EQ(Hot().h, 140);
  EXPECT_EQ(Hot().v, 70);
  short r, a;
  wheel_.GetRadiusAngle(&r, &a);
  EXPECT_EQ(r, 1000);
  EXPECT_EQ(a, 0);
}

TEST_F(ClrCorrWheelTest, HueButtonGlidesTowardsTheRim) {
  ASSERT_EQ(wheel_.SetRadiusAngle(0, 0), 1);
  // The left button (standard angle 180) aims at the rim point h 40.
  const Point press = TBUITestLocalToGlobal(window_, Point{70, 27});
  TBUITestMouseDownGlobal(press);
  // Held still while the clock runs: two ticks between the loop's turns.
  for (int i = 0; i < 60; ++i)
    TBUITestWhenIdle([press] {
      TBUITestAdvanceTicks(2);
      TBUITestMouseMoveGlobal(press);
    });
  TBUITestWhenIdle([press] { TBUITestMouseUpGlobal(press); });
  EXPECT_EQ(TrackNextPress(), 0);
  EXPECT_EQ(Hot().v, 70);
  EXPECT_LT(Hot().h, 90) << "moved towards the target";
  EXPECT_GE(Hot().h, 40);
  EXPECT_LE(Hot().h, 42) << "ends 1 or 2 pixels short of the rim";
  EXPECT_GE(wheel_.changes, 20);
}

}  // namespace clrcorrwheel_test
