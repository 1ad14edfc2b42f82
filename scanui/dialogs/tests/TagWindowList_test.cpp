// SPDX-License-Identifier: GPL-3.0-or-later
// Tag windows over a synthetic preview: numbering, the side file beside the
// preview image, the values they show, and the droppers a person clicks.
#include "PreviewWindowRecord.h"
#include "ReadoutFixture.h"
#include "TagWindowFile.h"

#include <glimmerset/TagWindowList.h>

#include <servicore/PreviewImage.h>
#include <servicore/WindowLayers.h>

#include <testsupport/WindowPixels.h>

#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace readouttest {
namespace {

class TagWindowListTest : public ReadoutTest {
 protected:
  TagWindowListTest() {
    GetNewWindowReference(&owner_, 128, reinterpret_cast<WindowRef>(-1), nullptr);
    list_ = T3_TAGW_NewTagWindowList(owner_, 0);
    // The owner stands for the preview window, whose list the window
    // manager routes the tag windows' events through.
    preview_.window = owner_;
    preview_.tagWindowList = list_;
    gPreviewWindow = &preview_;
    PRVMGetPreviewImage()->resolution = 100;
    Job()->set32(uisb::kResolution, 100);
    Prefs().setS16(uipb::kRulerUnit, -1);
    Prefs().setS16(uipb::kDropperSize, 1);
    Prefs().setS16(uipb::kAutoCorrectionMode, 0);
  }
  ~TagWindowListTest() override {
    gPreviewWindow = nullptr;
    T3_TAGW_DisposeTagWindowList(list_);
    if (owner_) DisposeWindowReference(owner_);
  }
  WindowRef NewTag(SInt32 h, SInt32 v, SInt16 number = 0, Point where = {200, 600}) {
    const LPoint pixel{h, v};
    return T3_TAGW_NewTagWindow(list_, &where, &pixel, number);
  }
  std::vector<SInt16> Numbers() {
    std::vector<SInt16> out;
    std::vector<LPoint> pixels(size_t(T3_TAGW_NumTagWindows(list_)));
    if (pixels.empty()) return out;
    T3_TAGW_GetAllTagWindowPixelLocations(list_, pixels.data());
    for (const LPoint& p : pixels) out.push_back(SInt16(p.h));  // the tests pin tag n at column n
    return out;
  }
  std::string Title(WindowRef w) {
    Str255 t{};
    GetWTitle(w, t);
    return std::string(reinterpret_cast<const char*>(t + 1), t[0]);
  }
  // A preview image file beside which the side file lies.
  FSSpec ImageFile() {
    const std::string path = Working() + "/Scan.tif";
    std::ofstream(path) << "tif";
    FSSpec spec{};
    PathToFSSpec(path.c_str(), &spec);
    return spec;
  }
  std::vector<unsigned char> SideFileBytes() {
    std::ifstream in(Working() + "/Scan.tag", std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
  }
  WindowRef owner_ = nullptr;
  long list_ = 0;
  PreviewWindowRecord preview_{};
};

TEST_F(TagWindowListTest, NewTagsTakeTheLowestFreeNumberInOrder) {
  WindowRef tags[3] = {};
  for (SInt32 n = 1; n <= 3; ++n) ASSERT_NE(nullptr, tags[n - 1] = NewTag(n, 1));
  EXPECT_EQ((std::vector<SInt16>{1, 2, 3}), Numbers());
  WindowRef second = tags[1];
  EXPECT_EQ(2, T3_TAGW_TagNumber(list_, second));
  EXPECT_EQ("Tag #2", Title(second));
  ASSERT_EQ(1, T3_TAGW_DisposeTagWindow(list_, second));
  WindowRef again = NewTag(2, 1);
  ASSERT_NE(nullptr, again);
  EXPECT_EQ(2, T3_TAGW_TagNumber(list_, again));
  EXPECT_EQ((std::vector<SInt16>{1, 2, 3}), Numbers()) << "placed between 1 and 3";
  // With 1..n taken the next is n + 1; a given number keeps the order.
  EXPECT_EQ(4, T3_TAGW_TagNumber(list_, NewTag(4, 1)));
  EXPECT_EQ(7, T3_TAGW_TagNumber(list_, NewTag(7, 1, 7)));
  EXPECT_EQ(6, T3_TAGW_TagNumber(list_, NewTag(6, 1, 6)));
  EXPECT_EQ((std::vector<SInt16>{1, 2, 3, 4, 6, 7}), Numbers());
  ASSERT_EQ(1, T3_TAGW_RenumberAllTagWindows(list_));
  EXPECT_EQ(6, T3_TAGW_NumTagWindows(list_));
}

TEST_F(TagWindowListTest, BadListsAndStrangeWindowsAreRefused) {
  NewTag(1, 1);
  const long bad = list_ + 1;
  EXPECT_EQ(0, T3_TAGW_IsTagWindow(list_, owner_));
  EXPECT_EQ(0, T3_TAGW_IsTagWindow(bad, owner_));
  EXPECT_EQ(0, T3_TAGW_NumTagWindows(0));
  EXPECT_EQ(0, T3_TAGW_IsTagWindowListDirty(bad));
  EXPECT_EQ(-1, T3_TAGW_WriteAllTagWindowsToFile(bad, nullptr));
  LPoint p{};
  EXPECT_EQ(0, T3_TAGW_GetTagWindowPixelLocation(list_, owner_, &p));
  const long empty = T3_TAGW_NewTagWindowList(owner_, 0);
  EXPECT_EQ(0, T3_TAGW_ShowAllTagWindows(empty)) << "an empty list";
  EXPECT_EQ(0, T3_TAGW_RenumberAllTagWindows(empty));
  T3_TAGW_DisposeTagWindowList(empty);
}

// Tags 1 and 3 saved and read back: the same numbers at the same pixels,
// and a list just read is clean, so writing it again changes nothing.
TEST_F(TagWindowListTest, TagsComeBackFromTheSideFile) {
  const FSSpec image = ImageFile();
  NewTag(1, 1, 1, Point{150, 500});
  NewTag(3, 7, 3, Point{260, 520});
  ASSERT_EQ(1, T3_TAGW_IsTagWindowListDirty(list_));
  ASSERT_EQ(0, T3_TAGW_WriteAllTagWindowsToFile(list_, &image));
  const std::vector<unsigned char> saved = SideFileBytes();
  ASSERT_EQ(2u + 32u, saved.size());
  EXPECT_EQ(2, saved[1]);
  const std::vector<TagWRes> records = ParseTagSideFile(saved.data(), saved.size());
  ASSERT_EQ(2u, records.size());
  EXPECT_EQ(3, records[1].number);
  EXPECT_EQ(7, records[1].pixelV);

  const long back = T3_TAGW_NewTagWindowListFromFile(owner_, 0, &image);
  ASSERT_NE(0, back);
  EXPECT_EQ(2, T3_TAGW_NumTagWindows(back));
  EXPECT_EQ(0, T3_TAGW_IsTagWindowListDirty(back));
  std::vector<LPoint> pixels(2);
  T3_TAGW_GetAllTagWindowPixelLocations(back, pixels.data());
  EXPECT_EQ(3, pixels[1].h);
  EXPECT_EQ(7, pixels[1].v);
  std::remove((Working() + "/Scan.tag").c_str());
  EXPECT_EQ(0, T3_TAGW_WriteAllTagWindowsToFile(back, &image));
  EXPECT_TRUE(SideFileBytes().empty()) << "a clean list writes nothing";
  T3_TAGW_DisposeTagWindowList(back);

  // An empty dirty list writes a count of 0, which reads as no tags.
  T3_TAGW_DisposeAllTagWindows(list_);
  T3_TAGW_MarkTagWindowListDirty(list_);
  ASSERT_EQ(0, T3_TAGW_WriteAllTagWindowsToFile(list_, &image));
  EXPECT_EQ((std::vector<unsigned char>{0, 0}), SideFileBytes());
  ASSERT_EQ(0, T3_TAGW_ReadAllTagWindowsFromFile(list_, &image));
  EXPECT_EQ(0, T3_TAGW_NumTagWindows(list_));
  EXPECT_EQ(0, T3_TAGW_IsTagWindowListDirty(list_));
}

// Outside input: a count beyond the records, duplicate and invalid numbers.
TEST_F(TagWindowListTest, ASideFileIsReadOnlyAsFarAsItHoldsValidTags) {
  const FSSpec image = ImageFile();
  std::vector<TagWRes> records(4);
  records[0].number = 2;
  records[1].number = 2;
  records[2].number = 0;
  records[3].number = 5;
  std::vector<unsigned char> bytes = BuildTagSideFile(records);
  bytes[0] = 0x7F;  // the count claims 32 767 records
  std::ofstream(Working() + "/Scan.tag", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  ASSERT_EQ(0, T3_TAGW_ReadAllTagWindowsFromFile(list_, &image));
  EXPECT_EQ(2, T3_TAGW_NumTagWindows(list_));
}

class TagWindowClickTest : public TagWindowListTest {
 protected:
  TagWindowClickTest() {
    SyntheticPreview();
    WM_SetupEventHandler();
  }
  ~TagWindowClickTest() override { WM_RemoveEventHandlers(); }
  void Click(WindowRef w, SInt16 rectID, EventModifiers modifiers = 0) {
    Handle h = GetResource(FourCC("RECT"), rectID);
    ASSERT_NE(nullptr, h);
    const auto* p = reinterpret_cast<const UInt8*>(*h);
    const Point centre{SInt16(((p[0] << 8 | p[1]) + (p[4] << 8 | p[5])) / 2),
                       SInt16(((p[2] << 8 | p[3]) + (p[6] << 8 | p[7])) / 2)};
    TBUITestClick(w, centre, modifiers);
    TBUITestRunQueuedEvents();
  }
  void Picture(WindowRef w, const char* name) {
    T3_TAGW_DrawTagWindow(list_, w);
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(w, TBUITestPicturePath(name).c_str()));
  }
};

TEST_F(TagWindowClickTest, ATagShowsItsPixelsValuesAndSetsShadowAndHighlight) {
  WindowRef w = NewTag(20, 12);
  ASSERT_NE(nullptr, w);
  ASSERT_EQ(1, T3_TAGW_ShowTagWindow(list_, w));
  EXPECT_TRUE(IsWindowVisible(w));
  Picture(w, "tag_window_rgb");
  // The black icon: the pixel's values, 16 bits a sample, become the shadow.
  Click(w, 26050);
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(Before(c, 20, 12) * 257, Job()->u16(uisb::kShadow + 2 * (c + 1))) << "channel " << c;
  Click(w, 26051);
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(Before(c, 20, 12) * 257, Job()->u16(uisb::kHighlight + 2 * (c + 1))) << "channel " << c;
}

// The droppers wear the icons of the bundle's icon files, each centred in
// its place: the dropper's barrel holds the point's colour inside a dark
// outline, and the add-cast icon carries its plus sign.
TEST_F(TagWindowClickTest, TheDroppersShowTheirIcons) {
  WindowRef w = NewTag(20, 12);
  ASSERT_EQ(1, T3_TAGW_ShowTagWindow(list_, w));
  T3_TAGW_DrawTagWindow(list_, w);
  struct Case {
    SInt16 rectID;
    UInt32 barrel;
    bool sign;
  };
  for (const Case c : {Case{26050, 0x000000, false}, Case{26051, 0xFFFFFF, false}, Case{26053, 0x8C8C8C, true}}) {
    Handle h = GetResource(FourCC("RECT"), c.rectID);
    ASSERT_NE(nullptr, h);
    const auto* p = reinterpret_cast<const UInt8*>(*h);
    const SInt16 top = SInt16(((p[0] << 8 | p[1]) + (p[4] << 8 | p[5]) - 16) / 2),
                 left = SInt16(((p[2] << 8 | p[3]) + (p[6] << 8 | p[7]) - 16) / 2);
    EXPECT_EQ(c.barrel, testsupport::WindowPixel(w, SInt16(left + 7), SInt16(top + 8))) << "icon " << c.rectID;
    EXPECT_EQ(0x303034u, testsupport::WindowPixel(w, SInt16(left + 5), SInt16(top + 8))) << "icon " << c.rectID;
    if (c.sign) EXPECT_EQ(0u, testsupport::WindowPixel(w, SInt16(left + 3), SInt16(top + 1))) << "the plus sign";
  }
}

// The neutral icon makes the pixel the job's grey point; with Option held
// the icon shows the cast being taken away.
TEST_F(TagWindowClickTest, TheNeutralIconSetsTheJobsCast) {
  WindowRef w = NewTag(20, 12);
  T3_TAGW_ShowTagWindow(list_, w);
  const UInt16 radius = Job()->u16(uisb::kRadius);
  Click(w, 26053);
  EXPECT_NE(radius, Job()->u16(uisb::kRadius)) << "a coloured pixel made neutral moves the cast";
  // A grey job has no neutral point: the icon is not there.
  SetImageType(2);
  Job()->set16(uisb::kRadius, radius);
  Click(w, 26053);
  EXPECT_EQ(radius, Job()->u16(uisb::kRadius));
}

TEST_F(TagWindowClickTest, TheFirstRowAndColumnShowTheirPlace) {
  WindowRef w = NewTag(0, 0);
  T3_TAGW_ShowTagWindow(list_, w);
  Picture(w, "tag_window_corner");
  // Both location fields hold text (dark pixels): "0" is a place too.
  for (SInt16 id : {26001, 26002}) {
    Handle h = GetResource(FourCC("RECT"), id);
    ASSERT_NE(nullptr, h);
    const auto* p = reinterpret_cast<const UInt8*>(*h);
    const Rect field{SInt16(p[0] << 8 | p[1]), SInt16(p[2] << 8 | p[3]), SInt16(p[4] << 8 | p[5]),
                     SInt16(p[6] << 8 | p[7])};
    bool dark = false;
    for (SInt16 v = field.top; v < field.bottom; ++v)
      for (SInt16 h = field.left; h < field.right; ++h) dark = dark || (testsupport::WindowPixel(w, h, v) & 0xFF) < 0x60;
    EXPECT_TRUE(dark) << "field " << id;
  }
}

// One channel row for grey, three for Lab, four for CMYK: the labels'
// column (left of the values, under the separator) holds that many lines
// of text (runs of rows with dark pixels, where glyphs' edges count).
TEST_F(TagWindowClickTest, GreyAndCMYKJobsShowTheirChannels) {
  for (const auto& [type, rows] : {std::pair{SInt16(2), 1}, {SInt16(6), 3}, {SInt16(5), 4}}) {
    SetImageType(type);
    WindowRef w = NewTag(10, 10);
    T3_TAGW_ShowTagWindow(list_, w);
    Picture(w, ("tag_window_type" + std::to_string(type)).c_str());
    Rect port{};
    GetWindowPortBounds(w, &port);
    int lines = 0;
    bool inLine = false;
    for (SInt16 v = SInt16(port.top + 40); v < port.top + 105; ++v) {
      bool dark = false;
      for (SInt16 h = SInt16(port.left + 4); h < port.left + 22; ++h)
        dark = dark || (testsupport::WindowPixel(w, h, v) & 0xFF) < 0xB0;  // glyph edges included
      lines += dark && !inLine;
      inLine = dark;
    }
    EXPECT_EQ(lines, rows) << "image type " << type;
    T3_TAGW_DisposeTagWindow(list_, w);
  }
}

}  // namespace
}  // namespace readouttest
