// SPDX-License-Identifier: GPL-3.0-or-later
// Thumbnail control: fitting to the original's aspect, mapping points back
// to the original (also beyond 16-bit coordinates), clicks, buffers, and
// drawing (pixel probes of the scaled image, the erased bands, the frame and
// the clip to the control; buffer nodes locked for one drawing only).
#include "WidgetWindow.h"

#include <widgetry/Thumbnail.h>

#include <servicore/BufferManager.h>
#include <utilkit/DisplayUtils.h>

#include <toolbox/Memory.h>

#include <cstring>
#include <vector>

namespace thumbnail_test {

constexpr UInt32 kBlue = 0x0000FF, kRed = 0xFF0000, kWhite = 0xFFFFFF, kFrameGrey = 0xAFAFAF;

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
  // Paints r in the window, so that what drawing leaves alone shows.
  void Paint(Rect r, UInt32 rgb) {
    GrafPtr saved;
    GetPort(&saved);
    SetPortWindowPort(window_);
    const RGBColor c{UInt16((rgb >> 16) * 257), UInt16((rgb >> 8 & 0xFF) * 257), UInt16((rgb & 0xFF) * 257)};
    RGBForeColor(&c);
    PaintRect(&r);
    ForeColor(blackColor);
    SetPort(saved);
  }
  // Describes a 4 by 3 image standing for a 400 by 300 original (thumbnail
  // rows 22 to 97: source pixels become blocks of 25 by 25), paints the
  // control's surroundings blue and draws.
  void DrawImage(SInt16 depth, SInt16 format, SInt32 rowBytes, void* pixels, CTabHandle table = nullptr) {
    IMAGEBUF buf{};
    SetImageBuf(&buf, depth, format, rowBytes, 4, 3, pixels, nullptr, nullptr);
    thumb_.SetThumbnailBuffer(&buf);
    if (table) thumb_.SetThumbnailColorTable(table);
    Fit(400, 300);
    DrawPane();
  }
  void DrawPane() {
    Paint(Rect{0, 0, 130, 130}, kBlue);
    Draw1Control(pane_);
  }
  UInt32 Block(int column, int row) { return Pixel(SInt16(22 + 25 * column), SInt16(34 + 25 * row)); }
  // The frame and erase bands around a 400 by 300 thumbnail: erase colour
  // red, grey outline on the top and left, the dialog background (white)
  // on the right and bottom, nothing past the control's bounds.
  void ExpectFrameAndBands() {
    EXPECT_EQ(Pixel(50, 15), kRed);  // above the image
    EXPECT_EQ(Pixel(50, 103), kRed); // below it
    EXPECT_EQ(Pixel(7, 50), kFrameGrey);
    EXPECT_EQ(Pixel(50, 7), kFrameGrey);
    EXPECT_EQ(Pixel(112, 50), kWhite);
    EXPECT_EQ(Pixel(50, 112), kWhite);
    EXPECT_EQ(Pixel(117, 50), kBlue);  // the outline's pen stops at the bounds
    EXPECT_EQ(Pixel(50, 117), kBlue);
    EXPECT_EQ(Pixel(117, 117), kBlue);
  }

  ControlRef pane_ = nullptr;
  ThumbnailCustomControl thumb_{5};
};

// A buffer manager list with one fixed buffer of `bytes`, freed at the end.
class BufferNode {
 public:
  explicit BufferNode(SInt32 bytes) {
    table_ = reinterpret_cast<ModuleTableHdl>(NewHandleClear(Size(kModuleTableHeaderSize + 2 * kModuleDescSize)));
    (*table_)->count = 2;
    (*table_)->entries[0] = ModuleDesc{FourCC("mim "), 0x80000000u, {}, kNoBufferType, 0, 0, 0, 0, 0, 0};
    (*table_)->entries[1] = ModuleDesc{FourCC("mom "), 0x80000000u, {}, FourCC("thmb"), 0, 0, 0, -1, bytes, 0};
    list_ = BUFMAllocateBuffers(table_, -1, 0, 0);
  }
  ~BufferNode() {
    BUFMFreeBuffers(list_);
    DisposeHandle(reinterpret_cast<Handle>(table_));
  }
  BufferRef Ref() const { return BUFMGetBufferHandle(list_, FourCC("thmb")); }
  Handle Memory() const { return BUFMGetRealHandle(Ref()); }
  bool Locked() const { return (HGetState(Memory()) & kHandleLockedMask) != 0; }

 private:
  ModuleTableHdl table_;
  BufferListRef list_ = nullptr;
};

// Notes whether the node is locked while the image is placed.
class ProbingThumbnail : public ThumbnailCustomControl {
 public:
  ProbingThumbnail(short frame, const BufferNode& node) : ThumbnailCustomControl(frame), node_(node) {}
  int CheckThumbnailRect() override {
    lockedWhileDrawing = node_.Locked();
    return ThumbnailCustomControl::CheckThumbnailRect();
  }
  bool lockedWhileDrawing = false;

 private:
  const BufferNode& node_;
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

// The grey levels of a 4 by 3 image, row by row.
constexpr UInt8 kGreys[12] = {0x00, 0x40, 0x80, 0xC0, 0x10, 0x50, 0x90, 0xD0, 0x20, 0x60, 0xA0, 0xE0};

// A 1-bit 4 by 3 image: 1 black, 0 white.
constexpr UInt8 kBits[3] = {0xA0, 0x50, 0xF0};

UInt32 Grey(UInt8 g) { return UInt32(g) * 0x010101; }

TEST_F(ThumbnailTest, DrawsEachDepthScaledIntoTheThumbnail) {
  RGBColor red{65535, 0, 0};
  thumb_.GetEraseAndFrameColors(&red, nullptr);  // stores the erase colour
  CTabHandle grey = NewCTabHandle(kCTabGreyRamp), bilevel = NewCTabHandle(kCTabWhiteBlack);
  std::vector<UInt8> grey8(kGreys, kGreys + 12);
  std::vector<UInt8> colour24(4 * 12);
  for (int i = 0; i < 12; ++i) {
    colour24[std::size_t(4 * i + 1)] = UInt8(85 * (i % 4));
    colour24[std::size_t(4 * i + 2)] = UInt8(127 * (i / 4));
    colour24[std::size_t(4 * i + 3)] = 200;
  }
  std::vector<UInt8> bits(kBits, kBits + 3);
  struct Case {
    const char* what;
    SInt16 depth, format;
    SInt32 rowBytes;
    UInt8* pixels;
    CTabHandle table;
    UInt32 (*want)(int column, int row);
  } cases[] = {
      {"8-bit grey", 8, 0, 4, grey8.data(), grey, [](int c, int r) { return Grey(kGreys[4 * r + c]); }},
      {"24-bit colour", 24, kIBFormat0rgb, 16, colour24.data(), nullptr,
       [](int c, int r) { return UInt32(85 * c) << 16 | UInt32(127 * r) << 8 | 200u; }},
      {"1-bit", 1, 0, 1, bits.data(), bilevel,
       [](int c, int r) { return (kBits[r] & 0x80 >> c) ? 0u : kWhite; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawImage(c.depth, c.format, c.rowBytes, c.pixels, c.table);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 4; ++column)
        EXPECT_EQ(Block(column, row), c.want(column, row)) << column << "," << row;
    }
    // Block edges: the last row of a source pixel and the first of the next.
    EXPECT_EQ(Pixel(34, 46), c.want(0, 0));
    EXPECT_EQ(Pixel(34, 47), c.want(0, 1));
    EXPECT_EQ(Pixel(109, 96), c.want(3, 2));
    ExpectFrameAndBands();
    if (c.depth == 24) {
      EXPECT_EQ(TBUITestSaveWindowPNG(window_, "thumbnail.png"), noErr);
    }
  }
  // Called straight, outside the platform's drawing of the control, the
  // drawing stays inside the bounds as well.
  Paint(Rect{0, 0, 130, 130}, kBlue);
  thumb_.Draw(0);
  ExpectFrameAndBands();
  DisposCTabHandle(grey);
  DisposCTabHandle(bilevel);
}

TEST_F(ThumbnailTest, ATallOriginalErasesTheSideBands) {
  RGBColor red{65535, 0, 0};
  thumb_.GetEraseAndFrameColors(&red, nullptr);
  std::vector<UInt8> pixels(4 * 6, 0x80);
  IMAGEBUF buf{};
  SetImageBuf(&buf, 8, 0, 4, 4, 6, pixels.data(), nullptr, nullptr);
  thumb_.SetThumbnailBuffer(&buf);
  CTabHandle grey = NewCTabHandle(kCTabGreyRamp);
  thumb_.SetThumbnailColorTable(grey);
  Fit(300, 400);  // columns 22 to 97
  DrawPane();
  EXPECT_EQ(Pixel(15, 50), kRed);
  EXPECT_EQ(Pixel(103, 50), kRed);
  EXPECT_EQ(Pixel(22, 12), Grey(0x80));
  EXPECT_EQ(Pixel(96, 108), Grey(0x80));
  DisposCTabHandle(grey);
}

TEST_F(ThumbnailTest, ImagesItCannotDrawGetTheFrameOnly) {
  std::vector<UInt8> pixels(8 * 12, 0x80);
  struct Case {
    const char* what;
    SInt16 depth, format;
    SInt32 rowBytes;
  } cases[] = {
      {"8-bit without a colour table", 8, 0, 4},
      {"16-bit", 16, 0, 8},
      {"planar 24-bit", 24, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawImage(c.depth, c.format, c.rowBytes, pixels.data());
    EXPECT_EQ(Pixel(7, 50), kFrameGrey);
    EXPECT_EQ(Pixel(50, 15), kBlue);  // no band erased
    EXPECT_EQ(Pixel(60, 60), kBlue);  // no image
  }
}

TEST_F(ThumbnailTest, NothingIsDrawnWithoutPixelsOrAThumbnail) {
  DrawPane();  // no pixels yet
  EXPECT_EQ(Pixel(7, 50), kBlue);
  std::vector<UInt8> grey8(kGreys, kGreys + 12);
  CTabHandle grey = NewCTabHandle(kCTabGreyRamp);
  DrawImage(8, 0, 4, grey8.data(), grey);
  Fit(0, 100);  // an empty thumbnail
  DrawPane();
  EXPECT_EQ(Pixel(7, 50), kBlue);
  EXPECT_EQ(Pixel(60, 60), kBlue);
  DisposCTabHandle(grey);
}

TEST_F(ThumbnailTest, RefitsAThumbnailTheControlNoLongerHolds) {
  std::vector<UInt8> grey8(kGreys, kGreys + 12);
  CTabHandle grey = NewCTabHandle(kCTabGreyRamp);
  DrawImage(8, 0, 4, grey8.data(), grey);
  SizeControl(pane_, 50, 50);  // bounds (5, 5)..(55, 55), image area 10..50
  DrawPane();
  Rect r;
  thumb_.GetThumbnailRect(&r);
  EXPECT_EQ(r.top, 15);
  EXPECT_EQ(r.bottom, 45);
  EXPECT_EQ(r.right, 50);
  EXPECT_EQ(Pixel(10, 15), Grey(0x00));
  EXPECT_EQ(Pixel(49, 44), Grey(0xE0));
  EXPECT_EQ(Pixel(80, 80), kBlue);  // beyond the control now
  DisposCTabHandle(grey);
}

TEST_F(ThumbnailTest, ABufferNodeIsLockedForOneDrawingOnly) {
  BufferNode node(12);
  ASSERT_NE(node.Ref(), nullptr);
  std::memcpy(*node.Memory(), kGreys, 12);
  ProbingThumbnail thumb(5, node);
  thumb.LinkControl(pane_);
  CTabHandle grey = NewCTabHandle(kCTabGreyRamp);
  IMAGEBUF buf{};
  SetImageBuf(&buf, 8, 0, 4, 4, 3, nullptr, nullptr, nullptr);  // pixels from the node only
  thumb.SetThumbnailBuffer(&buf);
  thumb.SetThumbnailColorTable(grey);
  ASSERT_EQ(thumb.SetThumbnailImageHdl(node.Ref()), 1);
  LONGRECT original{0, 0, 400, 300};
  thumb.SetOriginalRect(&original);
  DrawPane();
  EXPECT_TRUE(thumb.lockedWhileDrawing);
  EXPECT_FALSE(node.Locked());
  EXPECT_EQ(thumb.GetThumbnailImagePtr(), *node.Memory());  // the address of the last lock
  EXPECT_EQ(Block(0, 0), Grey(0x00));
  EXPECT_EQ(Block(3, 2), Grey(0xE0));
  // Between drawings the owner may change the pixels.
  (*node.Memory())[0] = char(0x33);
  DrawPane();
  EXPECT_EQ(Block(0, 0), Grey(0x33));
  EXPECT_FALSE(node.Locked());
  // A handle that is no buffer of the manager cannot be locked: frame only.
  Handle stranger = NewHandleClear(12);
  thumb.SetThumbnailImageHdl(stranger);
  DrawPane();
  EXPECT_EQ(thumb.GetThumbnailImagePtr(), nullptr);
  EXPECT_EQ(Pixel(7, 50), kFrameGrey);
  EXPECT_EQ(Pixel(60, 60), kBlue);
  EXPECT_EQ(HGetState(stranger) & kHandleLockedMask, 0);
  Close();
  DisposeHandle(stranger);
  DisposCTabHandle(grey);
}

}  // namespace thumbnail_test
