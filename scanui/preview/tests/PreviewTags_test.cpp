// SPDX-License-Identifier: GPL-3.0-or-later
// Tags over the preview of the simulated scanner's chart: their indicators
// drawn on the image, and the tags kept beside the stored preview image by
// the window manager's preview branches.
#include "PreviewWindowFixture.h"

#include <glimmerset/InfoWindow.h>
#include <glimmerset/TagWindowList.h>
#include <glimmerset/WindowHandlers.h>

#include <servicore/PreviewFiles.h>
#include <servicore/SettingsFiles.h>
#include <servicore/WindowLayers.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace previewtest;

class PreviewTagsTest : public PreviewJobFilesTest {
 protected:
  void SetUp() override {
    PreviewJobFilesTest::SetUp();
    ReadoutWindowBodies(GetWindowBodies());
    InitKVSAWindows();
    T3_TAGW_Init(nullptr);
    gPreviewWindow->tagWindowList = T3_TAGW_NewTagWindowList(gPreviewWindow->window, 0);
    ForgetStoredPreview();
  }
  void TearDown() override {
    ForgetStoredPreview();
    T3_TAGW_DisposeTagWindowList(List());
    gPreviewWindow->tagWindowList = 0;
    T3_TAGW_Term();
    TermKVSAWindows();
    PreviewJobFilesTest::TearDown();
  }
  static long List() { return gPreviewWindow->tagWindowList; }
  // A shown tag with its indicator on the pixel under a window point.
  WindowRef TagAt(Point local, LPoint* pixel) {
    SInt32 h = 0, v = 0;
    if (GetWindowBodies().PreviewPointToBuffer(local, &h, &v) != 1) return nullptr;
    *pixel = LPoint{h, v};
    const Point where{400, 700};
    WindowRef tag = T3_TAGW_NewTagWindow(List(), &where, pixel, 0);
    if (tag) {
      T3_TAGW_ShowTagWindow(List(), tag);
      T3_TAGW_ShowTagWindowIndicator(List(), tag);
    }
    return tag;
  }
  // The indicator is a dark plate: a row inside it, clear of its frame and
  // its number, is black throughout.
  bool DarkPlateAt(Point corner) {
    for (SInt16 h = SInt16(corner.h + 3); h < corner.h + 20; ++h) {
      const RGBColor c = PixelAt(Point{SInt16(corner.v + 3), h});
      if (c.red > 0x0FFF || c.green > 0x0FFF || c.blue > 0x0FFF) return false;
    }
    return true;
  }
  static FSSpec PreviewImageFile(long job) {
    FSSpec image{};
    SJFMOpenPreviewFSSp(SJDBJobID(job), &image, 0, 0, PRVMGetPreviewImage()->material);
    return image;
  }
  // The preview's image file in its place, as storing the preview leaves it.
  static void StorePreviewImage(long job) {
    const FSSpec image = PreviewImageFile(job);
    ASSERT_EQ(noErr, FSpCreate(&image, FourCC("zrQ5"), FourCC("TIFF"), smSystemScript));
  }
  // No image and no tags of the preview from an earlier test.
  static void ForgetStoredPreview() {
    const FSSpec image = PreviewImageFile(long(PRVMGetPreviewImage()->job));
    FSSpec tags{};
    if (NSJGetTagWindowFileFromImageFile(&image, &tags, 0) == noErr) FSpDelete(&tags);
    FSpDelete(&image);
  }
  std::vector<LPoint> Pixels() {
    std::vector<LPoint> out(size_t(T3_TAGW_NumTagWindows(List())));
    if (!out.empty()) T3_TAGW_GetAllTagWindowPixelLocations(List(), out.data());
    return out;
  }
};

TEST_F(PreviewTagsTest, IndicatorsAreDrawnWhenThePreviewToolWordAsksForThem) {
  Rect area{};
  GetDisplayArea(&area);
  // A patch of the chart above the job's frame.
  const Point spot{SInt16(area.top + 60), SInt16(area.left + 60)};
  LPoint pixel{};
  ASSERT_NE(nullptr, TagAt(spot, &pixel));

  prefs_.setS16(uipb::kPreviewTool, 0);
  Redraw();
  EXPECT_FALSE(DarkPlateAt(spot)) << "without bit 0 the image shows through";
  prefs_.setS16(uipb::kPreviewTool, 1);
  Picture("tag_indicator");
  EXPECT_TRUE(DarkPlateAt(spot));

  // A hidden indicator is not drawn even when the word asks for indicators.
  T3_TAGW_HideAllTagWindowIndicators(List());
  Redraw();
  EXPECT_FALSE(DarkPlateAt(spot));
}

// A job's turn or mirror turns the prescan the preview shows; every tag
// stays on the spot of the chart it marked, its indicator drawn there.
TEST_F(PreviewTagsTest, TagsFollowTheImageWhenItIsTurnedOrMirrored) {
  Rect area{};
  GetDisplayArea(&area);
  LPoint first{}, second{};
  ASSERT_NE(nullptr, TagAt(Point{SInt16(area.top + 60), SInt16(area.left + 60)}, &first));
  ASSERT_NE(nullptr, TagAt(Point{SInt16(area.top + 200), SInt16(area.left + 130)}, &second));
  // The preview shows the job's prescan, and the bus turns it as the
  // preview's handler does.
  PREVIEWIMAGE* image = PRVMGetPreviewImage();
  image->flags = kPVKindPrescan;
  image->job = UInt32(job_);
  gPreviewWindow->viewMode = 2;
  PreviewHooks hooks = GetPreviewHooks();
  hooks.WMPWGetViewMode = []() -> SInt16 { return gPreviewWindow->viewMode; };
  hooks.CIMEvent = [](SInt16 message, SInt16, long, long) -> SInt16 {
    Handle h = nullptr;
    if (message != kCIMRotatePrescan || !SJDBGetUISB(SJDBGetCur(), nullptr, &h)) return 0;
    const UISB* s = reinterpret_cast<const UISB*>(*h);
    return PRVMRotatePrescan(reinterpret_cast<long>(PRVMGetPreviewBuffers()), nullptr, nullptr,
                             s->s16(uisb::kRotation), s->s16(uisb::kMirror));
  };
  SetPreviewHooks(&hooks);
  auto colourAt = [](const LPoint& p) {
    const auto pixels = PreviewPixels();
    const PREVIEWIMAGE* i = PRVMGetPreviewImage();
    const std::size_t at = (std::size_t(p.v) * std::size_t(i->bounds.right - i->bounds.left) + std::size_t(p.h)) * 3;
    return std::vector<UInt8>(pixels.begin() + long(at), pixels.begin() + long(at) + 3);
  };
  const std::vector<UInt8> firstColour = colourAt(first), secondColour = colourAt(second);
  ASSERT_NE(firstColour, secondColour) << "two different patches";
  struct Turn {
    SInt16 rotation, mirror;
  };
  for (const Turn t : {Turn{90, 0}, Turn{180, 1}, Turn{270, 0}, Turn{0, 1}, Turn{0, 0}}) {
    SCOPED_TRACE(std::to_string(t.rotation) + (t.mirror ? " mirrored" : ""));
    Job()->setS16(uisb::kRotation, t.rotation);
    Job()->setS16(uisb::kMirror, t.mirror);
    ASSERT_EQ(1, PrepareDisplayBuffer(nullptr, 0));
    ASSERT_EQ(UInt32(t.rotation / 90), (image->flags & kPVRotationMask) >> kPVRotationShift) << "the image turned";
    const std::vector<LPoint> now = Pixels();
    ASSERT_EQ(2u, now.size());
    EXPECT_EQ(firstColour, colourAt(now[0]));
    EXPECT_EQ(secondColour, colourAt(now[1]));
    EXPECT_EQ(1, T3_TAGW_IsTagWindowListDirty(List()));
    if (t.rotation == 90) {
      Update();
      prefs_.setS16(uipb::kPreviewTool, 1);
      Picture("tags_turned_90");
    }
  }
  const std::vector<LPoint> back = Pixels();
  EXPECT_EQ(first.h, back[0].h);
  EXPECT_EQ(first.v, back[0].v);
}

TEST_F(PreviewTagsTest, TagsComeBackWithTheStoredPreview) {
  Rect area{};
  GetDisplayArea(&area);
  LPoint first{}, second{};
  ASSERT_NE(nullptr, TagAt(Point{SInt16(area.top + 30), SInt16(area.left + 40)}, &first));
  ASSERT_NE(nullptr, TagAt(Point{SInt16(area.top + 90), SInt16(area.left + 150)}, &second));

  const long job = long(PRVMGetPreviewImage()->job);
  StorePreviewImage(job);
  WM_PWCommand(CIM_SaveTagWindows, 0, job, prefs_.s16(uipb::kModelCode));

  T3_TAGW_DisposeAllTagWindows(List());
  ASSERT_EQ(0, T3_TAGW_NumTagWindows(List()));
  WM_PWCommand(CIM_LoadTagWindows, 0, job, 0);
  const std::vector<LPoint> back = Pixels();
  ASSERT_EQ(2u, back.size());
  EXPECT_EQ(first.h, back[0].h);
  EXPECT_EQ(first.v, back[0].v);
  EXPECT_EQ(second.h, back[1].h);
  EXPECT_EQ(second.v, back[1].v);
  EXPECT_EQ(0, T3_TAGW_IsTagWindowListDirty(List()));

  // A clean list is not written again: a tag disposed without the list
  // being marked leaves the stored pair as it was.
  T3_TAGW_DisposeAllTagWindows(List());
  WM_PWCommand(CIM_SaveTagWindows, 0, job, 0);
  WM_PWCommand(CIM_LoadTagWindows, 0, job, 0);
  EXPECT_EQ(2, T3_TAGW_NumTagWindows(List()));
}

TEST_F(PreviewTagsTest, APreviewNeverStoredBringsNoTagsAndTakesNone) {
  LPoint pixel{};
  Rect area{};
  GetDisplayArea(&area);
  ASSERT_NE(nullptr, TagAt(Point{SInt16(area.top + 30), SInt16(area.left + 40)}, &pixel));
  const long job = long(PRVMGetPreviewImage()->job);
  FSSpec image{};
  ASSERT_EQ(fnfErr, SJFMOpenPreviewFSSp(SJDBJobID(job), &image, 0, 0, PRVMGetPreviewImage()->material));
  WM_PWCommand(CIM_SaveTagWindows, 0, job, 0);
  EXPECT_EQ(1, T3_TAGW_IsTagWindowListDirty(List())) << "nothing was stored";
  WM_PWCommand(CIM_LoadTagWindows, 0, job, 0);
  EXPECT_EQ(1, T3_TAGW_NumTagWindows(List()));
}

// The dropper's sampler: a click on the preview tags the pixel under it,
// switching the tags on when they were hidden; the next click takes the
// next number.
TEST_F(PreviewTagsTest, ASamplerClickTagsThePixelUnderIt) {
  PreviewWindowRecord* pw = gPreviewWindow;
  ClickControl(pw->dropperButton);
  ASSERT_EQ(kPWToolDropper, gPWCurrentTool);
  gPWCurrentCursor = kPWCursorSampler;  // the dropper's cursor without a modifier
  prefs_.setS16(uipb::kPreviewTool, 0);
  Rect area{};
  GetDisplayArea(&area);
  // A tag's window opens at its click, reaching right and down: the second
  // spot lies above and left of the first, clear of that window.
  const Point spots[2] = {{SInt16(area.top + 120), SInt16(area.left + 200)},
                          {SInt16(area.top + 30), SInt16(area.left + 30)}};
  for (int k = 0; k < 2; ++k) {
    Click(spots[k]);
    ASSERT_EQ(k + 1, T3_TAGW_NumTagWindows(List())) << "click " << k;
    EXPECT_EQ(1, prefs_.s16(uipb::kPreviewTool) & 1) << "the tags are shown";
    SInt32 h = 0, v = 0;
    ASSERT_EQ(1, GetWindowBodies().PreviewPointToBuffer(spots[k], &h, &v));
    const std::vector<LPoint> pixels = Pixels();
    EXPECT_EQ(h, pixels[size_t(k)].h) << "click " << k;
    EXPECT_EQ(v, pixels[size_t(k)].v) << "click " << k;
  }
  // The windows stand where the clicks were, numbered 1 and 2.
  WindowRef front = FrontWindow();
  ASSERT_NE(nullptr, front);
  ASSERT_EQ(1, T3_TAGW_IsTagWindow(List(), front));
  EXPECT_TRUE(IsWindowVisible(front));
  Str255 title{};
  GetWTitle(front, title);
  const std::string text(reinterpret_cast<const char*>(title + 1), title[0]);
  EXPECT_EQ(" #2", text.substr(text.size() >= 3 ? text.size() - 3 : 0));
  Rect bounds{};
  GetWindowBounds(front, kWindowContentRgn, &bounds);
  Point global = spots[1];
  SetPortWindowPort(pw->window);
  LocalToGlobal(&global);
  EXPECT_EQ(global.h, bounds.left);
  EXPECT_EQ(global.v, bounds.top);
  T3_TAGW_DrawAllTagWindows(List());
  TBUITestSaveWindowPNG(front, TBUITestPicturePath("tag_window_sampler").c_str());
  // Each window covers its own indicator until it is moved aside.
  for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w))
    if (T3_TAGW_IsTagWindow(List(), w)) MoveWindow(w, 700, SInt16(bounds.top), false);
  Update();
  for (const Point spot : spots) EXPECT_TRUE(DarkPlateAt(spot)) << "the indicator is on the pixel";
  Picture("sampler_tags");
  gPWCurrentCursor = 0;
}

}  // namespace
