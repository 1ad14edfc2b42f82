// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/DocumentArea.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A page of flat bed (level 210) holding a textured document, the
// quadrilateral whose corners `inside` tests.
struct Page {
  std::vector<UInt8> bytes;
  IMAGEBUF buf{};
  int channels;
  // Each row ends in two spare bytes. They keep the bed level, as Document writes only real
  // pixels.
  Page(SInt32 w, SInt32 h, int ch = 1) : bytes(std::size_t(w * ch + 2) * h, 210), channels(ch) {
    SetImageBuf(&buf, SInt16(8 * ch), ch == 3 ? kIBFormatcrgb : 0, w * ch + 2, w, h, bytes.data(),
                nullptr, nullptr);
  }
  // Paints 3 x 3 squares of 40 and 120 wherever inside(x, y) holds. All channels get the same
  // value, so a three-channel page is still neutral grey.
  template <class Inside>
  void Document(Inside inside) {
    for (int y = 0; y < buf.height; ++y)
      for (int x = 0; x < buf.width; ++x)
        if (inside(x, y))
          for (int c = 0; c < channels; ++c)
            bytes[std::size_t(y) * buf.rowBytes + x * channels + c] =
                UInt8((x / 3 + y / 3) % 2 ? 40 : 120);
  }
};

// The corner pairs are x, y, unlike the box, which starts with top. An upright document fills p
// clockwise from its top-left corner; a tilted one fills it with the leftmost, topmost, rightmost
// and bottommost corners.
struct Found {
  SInt32 result;
  SInt32 box[4];  // top, left, bottom, right
  SInt32 p[4][2];
};
Found Find(const IMAGEBUF* image) {
  Found f{};
  // No real edge is -5, so a box left untouched by a refusal can be told from the all-zero box of
  // an empty bed.
  for (auto& v : f.box) v = -5;
  f.result = FindImageArea(image, f.box, f.p[0], f.p[1], f.p[2], f.p[3]);
  return f;
}

void ExpectNear(const SInt32 got[2], int x, int y, int slack, const char* what) {
  EXPECT_NEAR(got[0], x, slack) << what;
  EXPECT_NEAR(got[1], y, slack) << what;
}

TEST(FindImageArea, UprightDocumentGivesItsBoxAndCorners) {
  for (int channels : {1, 3}) {
    Page page(240, 320, channels);
    page.Document([](int x, int y) { return x >= 50 && x <= 189 && y >= 70 && y <= 269; });
    // The copy, spare row bytes included, shows that the search leaves the caller's pixels
    // unchanged.
    const std::vector<UInt8> before = page.bytes;
    const Found f = Find(&page.buf);
    ASSERT_EQ(f.result, 1);
    EXPECT_NEAR(f.box[0], 70, 2);
    EXPECT_NEAR(f.box[1], 50, 2);
    EXPECT_NEAR(f.box[2], 269, 2);
    EXPECT_NEAR(f.box[3], 189, 2);
    ExpectNear(f.p[0], 50, 70, 2, "top-left");
    ExpectNear(f.p[1], 189, 70, 2, "top-right");
    ExpectNear(f.p[2], 189, 269, 2, "bottom-right");
    ExpectNear(f.p[3], 50, 269, 2, "bottom-left");
    EXPECT_EQ(page.bytes, before);
  }
}

TEST(FindImageArea, TiltedDocumentGivesItsExtremeCorners) {
  Page page(240, 320);
  // A rectangle turned by about 20 degrees around the page centre.
  const double a = 20 * M_PI / 180, cx = 120, cy = 160;
  // Turns each pixel back by the angle into the document's own axes, where the test is a plain box
  // of half width 60 and half height 90.
  page.Document([&](int x, int y) {
    const double u = (x - cx) * std::cos(a) + (y - cy) * std::sin(a);
    const double v = -(x - cx) * std::sin(a) + (y - cy) * std::cos(a);
    return std::fabs(u) <= 60 && std::fabs(v) <= 90;
  });
  const Found f = Find(&page.buf);
  ASSERT_EQ(f.result, 1);
  // The opposite turn, from document axes to page pixels: (-60, 90) gives x = 120 - 56.4 - 30.8
  // and y = 160 - 20.5 + 84.6, rounded to (33, 224), the leftmost corner.
  auto corner = [&](double u, double v, int* out) {
    out[0] = int(std::lround(cx + u * std::cos(a) - v * std::sin(a)));
    out[1] = int(std::lround(cy + u * std::sin(a) + v * std::cos(a)));
  };
  int left[2], top[2], right[2], bottom[2];
  corner(-60, 90, left);
  corner(-60, -90, top);
  corner(60, -90, right);
  corner(60, 90, bottom);
  ExpectNear(f.p[0], left[0], left[1], 6, "leftmost");
  ExpectNear(f.p[1], top[0], top[1], 6, "topmost");
  ExpectNear(f.p[2], right[0], right[1], 6, "rightmost");
  ExpectNear(f.p[3], bottom[0], bottom[1], 6, "bottommost");
  EXPECT_NEAR(f.box[1], left[0], 4);
  EXPECT_NEAR(f.box[3], right[0], 4);
}

TEST(FindImageArea, FlatBedFindsNothing) {
  Page page(120, 160);
  const Found f = Find(&page.buf);
  // Finding nothing still counts as success, so a caller has to look for a zero box rather than
  // rely on the result.
  EXPECT_EQ(f.result, 1);
  for (SInt32 v : f.box) EXPECT_EQ(v, 0);
  for (const auto& p : f.p) EXPECT_TRUE(p[0] == 0 && p[1] == 0);
}

TEST(FindImageArea, Refusals) {
  Page tiny(23, 40);
  // The page has texture to find, so the refusal is due to its 23 columns and not to an empty bed.
  tiny.Document([](int x, int) { return x > 10; });
  EXPECT_EQ(Find(&tiny.buf).result, 0);
  EXPECT_EQ(Find(&tiny.buf).box[0], -5);  // outputs untouched
  Page low(40, 31);
  EXPECT_EQ(Find(&low.buf).result, 0);
  Page page(48, 64);
  // The copied header shares the page's pixels and differs only in depth.
  IMAGEBUF deep = page.buf;
  deep.depth = 16;
  EXPECT_EQ(Find(&deep).result, 0);
  EXPECT_EQ(Find(nullptr).result, 0);
}

// A very flat page refines its blocks to 100 x 4 pixels; their widened
// views no longer fit the 100-wide edge array and are passed over.
TEST(FindImageArea, ViewsWiderThanTheEdgeArrayArePassedOver) {
  Page page(1200, 64);
  page.Document([](int x, int y) { return x >= 300 && x <= 900 && y >= 20 && y <= 40; });
  const Found f = Find(&page.buf);
  // Only completion is asked for here; the box is left open because blocks are skipped.
  EXPECT_EQ(f.result, 1);
}

// An 8-bit image in a format other than 0 is still one byte a pixel.
TEST(FindImageArea, EightBitIsOneChannelInAnyFormat) {
  Page page(96, 128);
  page.Document([](int x, int y) { return x >= 20 && x <= 75 && y >= 30 && y <= 99; });
  // Both headers describe the same bytes, so any difference between the two boxes would come from
  // the format field.
  IMAGEBUF odd = page.buf;
  odd.format = kIBFormatcrgb;
  const Found a = Find(&page.buf), b = Find(&odd);
  ASSERT_EQ(b.result, 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(a.box[k], b.box[k]);
}

}  // namespace
