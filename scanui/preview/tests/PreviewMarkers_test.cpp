// SPDX-License-Identifier: GPL-3.0-or-later
// The darkest and brightest markers over the preview of the simulated
// scanner's chart: where the search puts them, which marker is which for
// a negative, their place in the window at each zoom, and their drawing.
#include "PreviewWindowFixture.h"

#include <glimmerset/PreviewMarkers.h>

namespace {

using namespace previewtest;

constexpr std::size_t kShadowLevels = 1174, kHighlightLevels = 1180, kSearchArea = 1190;
constexpr SInt16 kShowMarkers = 0x2;

class PreviewMarkersTest : public PreviewWindowTest {
 protected:
  void SetUp() override {
    PreviewWindowTest::SetUp();
    for (std::size_t i = 0; i < 3; ++i) {
      prefs_.setS16(kShadowLevels + 2 * i, 0);
      prefs_.set16(kHighlightLevels + 2 * i, 0xFFFF);
    }
    prefs_.setS16(kSearchArea, 0);
    prefs_.setS16(uipb::kPreviewEffect, 0);
    prefs_.setS16(uipb::kMaterial, kMaterialReflective);
  }
  // The green sample of the preview image at a buffer pixel.
  static int Green(SInt32 h, SInt32 v) {
    IMAGEBUF image{};
    if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &image)) return -1;
    const int g = reinterpret_cast<const UInt8*>(image.planes[0])[v * image.rowBytes + 3 * h + 1];
    PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
    return g;
  }
  static Rect BufferFrame(const UISB* s) {
    const LONGRECT units = s->rect(uisb::kScanFrame);
    Rect r{};
    PRVM_IURect2PWRect(&units, nullptr, &r, 1);
    return r;
  }
  static bool Inside(const PWMarker& m, const Rect& r) {
    return m.h >= r.left && m.h < r.right && m.v >= r.top && m.v < r.bottom;
  }
};

TEST_F(PreviewMarkersTest, SetUpLoadsBothIconsAndTheSearchFindsTheChartsExtremes) {
  PreviewWindowRecord* pw = gPreviewWindow;
  ASSERT_NE(nullptr, pw->brightest.icon);
  ASSERT_NE(nullptr, pw->darkest.icon);
  EXPECT_EQ(0, WMPWGetDarkestBrightest());
  // The chart's paper and its black patch.
  EXPECT_GT(Green(pw->brightest.h, pw->brightest.v), 200);
  EXPECT_LT(Green(pw->darkest.h, pw->darkest.v), 60);
  // Searched within the current job's frame, both markers fall inside it.
  prefs_.setS16(kSearchArea, 2);
  WMPWGetDarkestBrightest();
  const Rect frame = BufferFrame(Job());
  EXPECT_TRUE(Inside(pw->brightest, frame));
  EXPECT_TRUE(Inside(pw->darkest, frame));
  EXPECT_GT(Green(pw->brightest.h, pw->brightest.v), Green(pw->darkest.h, pw->darkest.v));
}

// The points are found on the preview image as scanned: on a negative the
// darkest is the positive's brightest. The preview's effect preference
// changes neither.
TEST_F(PreviewMarkersTest, ANegativeSwapsTheMarkersAndThePreviewEffectDoesNot) {
  WMPWGetDarkestBrightest();
  const PWMarker bright = gPreviewWindow->brightest, dark = gPreviewWindow->darkest;
  struct Case {
    SInt16 material, effect;
    bool swapped;
  } cases[] = {
      {kMaterialReflective, 0, false},
      {kMaterialReflective, 1, false},
      {kMaterialNegative, 0, true},
      {kMaterialNegative, 1, true},
      {kMaterialPositive, 1, false},
  };
  for (const Case& k : cases) {
    prefs_.setS16(uipb::kMaterial, k.material);
    prefs_.setS16(uipb::kPreviewEffect, k.effect);
    WMPWGetDarkestBrightest();
    const PWMarker& first = k.swapped ? dark : bright;
    EXPECT_EQ(first.h, gPreviewWindow->brightest.h) << k.material << " " << k.effect;
    EXPECT_EQ(first.v, gPreviewWindow->brightest.v) << k.material << " " << k.effect;
  }
}

TEST_F(PreviewMarkersTest, AMarkerSitsInTheMiddleOfItsZoomedPixel) {
  PreviewWindowRecord* pw = gPreviewWindow;
  Rect area{};
  GetDisplayArea(&area);
  pw->brightest.h = 10;
  pw->brightest.v = 20;
  struct Case {
    SInt16 zoom, centreOffset;
  } cases[] = {{1, 0}, {2, 1}, {4, 2}, {8, 4}};
  for (const Case& k : cases) {
    gPWZoomLevel = k.zoom;
    SetScrollValue();
    SetControlValue(pw->horizontalBar, 0);
    SetControlValue(pw->verticalBar, 0);
    Rect r{};
    WMPWGetPWMarkerRect(&pw->brightest, &r);
    EXPECT_EQ(16, r.right - r.left);
    EXPECT_EQ(area.left + 10 * k.zoom + k.centreOffset, (r.left + r.right) / 2) << k.zoom;
    EXPECT_EQ(area.top + 20 * k.zoom + k.centreOffset, (r.top + r.bottom) / 2) << k.zoom;
  }
  // Without an icon the rectangle is left alone.
  PWMarker bare{nullptr, 10, 20};
  Rect untouched{1, 2, 3, 4};
  WMPWGetPWMarkerRect(&bare, &untouched);
  EXPECT_EQ(4, untouched.right);
}

TEST_F(PreviewMarkersTest, MarkersAreDrawnOnlyWhenTheDisplayFlagsAskForThem) {
  PreviewWindowRecord* pw = gPreviewWindow;
  WMPWGetDarkestBrightest();
  Rect bright{}, dark{};
  WMPWGetPWMarkerRect(&pw->brightest, &bright);
  WMPWGetPWMarkerRect(&pw->darkest, &dark);
  // The red dot at each icon's centre.
  auto dotAt = [&](const Rect& r) {
    const RGBColor c = PixelAt(Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
    return c.red >> 8 == 0xFF && c.green >> 8 == 0 && c.blue >> 8 == 0;
  };
  prefs_.setS16(uipb::kPreviewTool, 0);
  NewDrawImage(2, 1);
  DrawPreviewWindowNonImageItems(0);
  WMPWDrawDarkestBrightest();
  EXPECT_FALSE(dotAt(bright));
  EXPECT_FALSE(dotAt(dark));
  prefs_.setS16(uipb::kPreviewTool, kShowMarkers);
  DrawPreviewWindowNonImageItems(kShowMarkers);
  EXPECT_TRUE(dotAt(bright));
  EXPECT_TRUE(dotAt(dark));
  Picture("markers");
}

}  // namespace
