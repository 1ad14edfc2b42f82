// Thumbnail control: fitting to the original's aspect, mapping points back
// to the original (also beyond 16-bit coordinates), clicks and buffers.
#include "WidgetWindow.h"

#include <widgetry/Thumbnail.h>

namespace {

class ThumbnailTest : public widgettest::WidgetWindowTest {
 protected:
  // Image area (10, 10)..(110, 110) with a frame of 5.
  void SetUp() override {
    WidgetWindowTest::SetUp();
    pane_ = MakePane(Rect{5, 5, 115, 115}, kQFeatureTracking | kQFeatureIdle);
    thumb_.LinkControl(pane_);
  }
  Rect Fit(SInt32 w, SInt32 h) {
    LONGRECT original{0, 0, w, h};
    thumb_.SetOriginalRect(&original);
    Rect r;
    thumb_.GetThumbnailRect(&r);
    return r;
  }
  ControlRef pane_ = nullptr;
  ThumbnailCustomControl thumb_{5};
};

TEST_F(ThumbnailTest, FitsTheOriginalsAspect) {
  struct Case {
    SInt32 w, h;
    Rect want;
  };
  const Case cases[] = {{400, 300, Rect{22, 10, 97, 110}},
                        {300, 400, Rect{10, 22, 110, 97}},
                        {500, 500, Rect{10, 10, 110, 110}},
                        {0, 100, Rect{10, 60, 110, 60}}};
  for (const Case& c : cases) {
    Rect r = Fit(c.w, c.h);
    EXPECT_EQ(r.top, c.want.top) << c.w << "x" << c.h;
    EXPECT_EQ(r.left, c.want.left) << c.w << "x" << c.h;
    EXPECT_EQ(r.bottom, c.want.bottom) << c.w << "x" << c.h;
    EXPECT_EQ(r.right, c.want.right) << c.w << "x" << c.h;
  }
  EXPECT_EQ(thumb_.CheckThumbnailRect(), 1);
}

TEST_F(ThumbnailTest, MapsPointsInto32BitOriginals) {
  struct Case {
    LONGRECT original;
    Point point;
    LPoint want;
  };
  const Case cases[] = {
      {{0, 0, 1000, 1000}, Point{60, 60}, {500, 500}},
      {{0, 0, 100000, 100000}, Point{110 - 1, 10}, {0, 99000}},  // beyond 16 bits
      {{40000, 50000, 140000, 150000}, Point{35, 85}, {115000, 75000}},
  };
  for (const Case& c : cases) {
    LONGRECT original = c.original;
    thumb_.SetOriginalRect(&original);
    Point p = c.point;
    LPoint got{};
    ASSERT_EQ(thumb_.ThumbPoint2OrigPoint(&p, &got), 1);
    EXPECT_EQ(got.h, c.want.h);
    EXPECT_EQ(got.v, c.want.v);
  }
}

TEST_F(ThumbnailTest, ClicksRecordThePointOnlyOverTheImage) {
  Fit(400, 300);  // image rows 22..97
  TBUITestClick(window_, Point{50, 60});
  EXPECT_EQ(TrackNextPress(), 1);
  LPoint p{};
  ASSERT_EQ(thumb_.GetBufferPoint(&p), 1);
  EXPECT_EQ(p.h, 200);
  EXPECT_EQ(p.v, 112);
  TBUITestClick(window_, Point{15, 60});  // in the control, above the image
  EXPECT_EQ(TrackNextPress(), 0);
  EXPECT_EQ(thumb_.GetBufferPoint(&p), 0);
}

TEST_F(ThumbnailTest, ABufferNodeRefusesARawPixelAddress) {
  char pixels[4] = {};
  EXPECT_EQ(thumb_.SetThumbnailImagePtr(pixels), 1);
  EXPECT_EQ(thumb_.SetThumbnailImageHdl(nullptr), 0);
  char* master = pixels;
  EXPECT_EQ(thumb_.SetThumbnailImageHdl(&master), 1);
  EXPECT_EQ(thumb_.SetThumbnailImagePtr(pixels), 0);
  short depth = 24;
  long width = 2;
  thumb_.SetThumbnailBuffer(&depth, nullptr, nullptr, &width, nullptr, nullptr);
  IMAGEBUF out{};
  thumb_.GetThumbnailBuffer(&out);
  EXPECT_EQ(out.depth, 24);
  EXPECT_EQ(out.width, 2);
}

}  // namespace
