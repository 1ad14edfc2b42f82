// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrum bar: value positions as a table, the three slices of the
// coloured ramp by pixel probes, colours, and rebinding.
#include "TestPictures.h"
#include "WidgetWindow.h"

#include <widgetry/SpectrumBar.h>

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Resources.h>

#include <cstdlib>

namespace spectrumbar_test {

// The fixture stores a grey ramp picture in a resource file and keeps that file open, so that
// SpectrumControl can load the picture by this ID. The tests link a bar to a pane, set its input,
// output or colour values, draw and read pixels from the window. As column x of the ramp has grey
// x, a pixel's grey tells which ramp column it came from. The window is closed before the resource
// file.
constexpr SInt16 kRampPicture = 500;

// A picture of a grey ramp 256 columns wide: column x has grey x.
std::string RampPicture() {
  return widgettest::RecordPicture(Rect{0, 0, 4, 256}, [](GWorldPtr world) {
    PixMapHandle pm = GetGWorldPixMap(world);
    auto* base = reinterpret_cast<UInt8*>(GetPixBaseAddr(pm));
    for (int v = 0; v < 4; ++v)
      for (int x = 0; x < 256; ++x) {
        // A pixel has four bytes: an unused one, then red, green and blue. Rows are stepped by the
        // world's own row length, which may exceed 4 x 256 bytes.
        UInt8* p = base + v * GetPixRowBytes(pm) + 4 * x;
        p[0] = 0;
        p[1] = p[2] = p[3] = UInt8(x);
      }
  });
}

class SpectrumBarTest : public widgettest::WidgetWindowTest {
 protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    const std::string path = root_.Join("ramp.rsrc");
    ASSERT_EQ(testsupport::WriteResourceFile(path, {{FourCC("PICT"), kRampPicture, "", RampPicture()}}), noErr);
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_GT(file_, 0);
  }
  void TearDown() override {
    // Tests that end normally have called Close already, so it must bear a second call; this one
    // covers a test stopped early by an assertion.
    Close();
    // The file number is still 0 if SetUp failed before opening it, as TearDown runs then too.
    if (file_ > 0) CloseResFile(file_);
    WidgetWindowTest::TearDown();
  }
  // The 8-bit grey world may hold a level one off the picture's.
  static bool NearGrey(UInt32 pixel, int g) {
    // The three channels must agree exactly; the tolerance of one level applies to their common
    // grey.
    const int r = int(pixel >> 16) & 0xFF, gr = int(pixel >> 8) & 0xFF, b = int(pixel) & 0xFF;
    return r == gr && gr == b && std::abs(r - g) <= 1;
  }

  testsupport::TempRoot root_;
  SInt16 file_ = 0;
};

TEST_F(SpectrumBarTest, ValuesArePlacedAcrossTheSpan) {
  SpectrumControl bar(kRampPicture);
  struct Case {
    short width, value, position;
  };
  // Values 0 to 255 are spread over the width, so 128 falls on column 50 of 101. Values outside
  // are held at the ends: -20 gives 0 and 400 gives 100.
  for (Case c : {Case{256, 0, 0}, Case{256, 128, 128}, Case{256, 255, 255}, Case{101, 128, 50}, Case{101, 255, 100},
                 Case{101, -20, 0}, Case{101, 400, 100}, Case{256, -1, 0}, Case{256, 300, 255}}) {
    Rect r{0, 10, 5, SInt16(10 + c.width)};
    short p = -99;
    bar.CalibrateDrawValue(c.value, &p, &r);
    // The rectangle starts at 10, which shows that positions count from the port's origin and not
    // from the bar's edge.
    EXPECT_EQ(p, 10 + c.position) << c.width << " " << c.value;
  }
  bar.CalibrateDrawValue(5, nullptr, nullptr);  // nothing to do
}

TEST_F(SpectrumBarTest, WholeRampWithoutFlatEnds) {
  SpectrumControl bar(kRampPicture);
  ControlRef c = MakePane(Rect{20, 30, 30, 286}, 0);
  bar.LinkControl(c);
  bar.Draw(0);
  // Columns 0 and 255 are left out because the outline covers them.
  for (int x : {1, 64, 200, 254}) EXPECT_TRUE(NearGrey(Pixel(SInt16(30 + x), 25), x)) << x;
  EXPECT_EQ(Pixel(30, 25), 0xAFAFAFu) << "the grey outline (45000)";
  Close();
}

TEST_F(SpectrumBarTest, EndsShowTheOutputColours) {
  SpectrumControl bar(kRampPicture);
  ControlRef c = MakePane(Rect{20, 30, 30, 286}, 0);
  bar.LinkControl(c);
  bar.SetLowInputValue(100);
  // Equal input values leave no width for the middle slice, so the low end meets the high end at
  // column 100.
  bar.SetHighInputValue(100);
  bar.SetLowOutputValue(50);
  bar.SetHighOutputValue(200);
  bar.Draw(0);
  EXPECT_TRUE(NearGrey(Pixel(31, 25), 50));
  EXPECT_TRUE(NearGrey(Pixel(30 + 99, 25), 50));
  EXPECT_TRUE(NearGrey(Pixel(30 + 100, 25), 199)) << "the last slice starts where the empty middle one ended";
  EXPECT_TRUE(NearGrey(Pixel(30 + 254, 25), 199));
  bar.SetHighInputValue(200);
  bar.Draw(0);
  EXPECT_TRUE(NearGrey(Pixel(30 + 100, 25), 51));
  // The middle slice stretches ramp columns 51 to 199 over the 100 columns from 100 to 200;
  // halfway, at 150, that is 51 + 74 = 125.
  EXPECT_TRUE(NearGrey(Pixel(30 + 150, 25), 51 + (50 * 148) / 100));
  EXPECT_TRUE(NearGrey(Pixel(30 + 220, 25), 199));
  Close();
}

TEST_F(SpectrumBarTest, RampIsColouredBetweenTheGradientColours) {
  SpectrumControl bar(kRampPicture);
  ControlRef c = MakePane(Rect{20, 30, 30, 286}, 0);
  bar.LinkControl(c);
  // With both colours null there is nothing to set and the answer is 0; one colour alone is
  // accepted below.
  EXPECT_EQ(bar.SetGradientColors(nullptr, nullptr), 0);
  RGBColor first{}, second{};
  EXPECT_EQ(bar.GetGradientColors(&first, &second), 1);
  EXPECT_EQ(second.green, 65535);
  const RGBColor red{65535, 0, 0};
  EXPECT_EQ(bar.SetGradientColors(nullptr, &red), 1);
  bar.Draw(0);
  // The mask drops red, so this checks that neither green nor blue is left in the ramp.
  EXPECT_EQ(Pixel(30 + 1, 25) & 0x00FFFFu, 0u);
  EXPECT_GE(Pixel(30 + 254, 25) >> 16, 0xFDu);
  EXPECT_EQ(Pixel(30 + 254, 25) & 0x00FFFFu, 0u);
  Close();
}

TEST_F(SpectrumBarTest, RebindingRebuildsForTheNewControl) {
  SpectrumControl bar(kRampPicture);
  ControlRef wide = MakePane(Rect{20, 30, 30, 286}, 0);
  ControlRef narrow = MakePane(Rect{40, 30, 50, 131}, 0);
  bar.LinkControl(wide);
  bar.SetHighOutputValue(128);
  // The output value set while the wide pane was linked must carry over, and the ramp must be
  // rebuilt for 101 columns without a call to Init.
  bar.LinkControl(narrow);
  bar.Draw(0);
  // 101 wide: the ramp is squeezed (column x shows grey x x 256 / 101) and
  // output 128 lands on column 50; the last column shows column 49's grey.
  EXPECT_TRUE(NearGrey(Pixel(30 + 100, 45), 124));
  EXPECT_EQ(bar.Init(), 1);
  // No picture is stored under ID 0, so Init answers 0, and Draw has to return without a ramp to
  // show.
  SpectrumControl none(0);
  none.LinkControl(MakePane(Rect{60, 30, 70, 131}, 0));
  EXPECT_EQ(none.Init(), 0);
  none.Draw(0);
  Close();
}

}  // namespace spectrumbar_test
