// SPDX-License-Identifier: GPL-3.0-or-later
// The thumbnails: the job's area of the preview at the thumbnail's size,
// before with the settings the dialog opened with, after with the edits;
// shown and hidden with the check box.
#include "FilmTablesFixture.h"
#include "InfoWindowRecord.h"
#include "ToolFixture.h"

#include <glimmerset/InfoWindow.h>
#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/ThresholdScreen.h>

#include <pixelmill/IndexedColor.h>
#include <pixelmill/ScaleBits.h>

#include <servicore/ImageFilters.h>
#include <servicore/MThread.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/SequenceSelection.h>
#include <servicore/WindowLayers.h>

#include <simscanner/originals/Film.h>
#include <testsupport/FileModules.h>

#include <toolbox/Endian.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <set>
#include <string>

namespace tooltest {
namespace {

class ToolThumbnailsTest : public ToolDialogTest {
 protected:
  AICThumbnail* Thumbnail(SInt16 item) const {
    return dynamic_cast<AICThumbnail*>(QMsgBase::FromControl(Item(item)));
  }
  // The thumbnail's pixels as red, green, blue; drawn first through the
  // dialog's update.
  std::vector<UInt8> Pixels(SInt16 item) {
    InvalWindowRect(Window(), &Bounds());
    Route();
    IMAGEBUF image{};
    Thumbnail(item)->GetThumbnailBuffer(&image);
    std::vector<UInt8> out(Size(image.width) * Size(image.height) * 3);
    // Through plain pointers: this code is unoptimised and runs per pixel.
    UInt8* to = out.data();
    for (SInt32 y = 0; y < image.height; ++y) {
      const UInt8* row = reinterpret_cast<const UInt8*>(image.planes[0]) + Size(y) * image.rowBytes;
      for (const UInt8 *from = row, *end = row + Size(image.width) * 4; from != end; from += 4, to += 3) {
        to[0] = from[1];
        to[1] = from[2];
        to[2] = from[3];
      }
    }
    return out;
  }
  // The job's area of the preview scaled by Pixelmill to the thumbnail.
  std::vector<UInt8> ScaledPreview() {
    const Rect r = gAICDlgObj->AfterThumbRect();
    const SInt32 w = r.right - r.left, h = r.bottom - r.top;
    std::vector<UInt8> pixels(size_t(w * h * 3));
    IMAGEBUF preview{}, out{};
    EXPECT_EQ(1, PRVMLockPreviewBuffer(kPreviewImageBuffer, &preview));
    out.depth = 24;
    out.format = kIBFormatcrgb;
    out.width = w;
    out.height = h;
    out.rowBytes = w * 3;
    out.planes[0] = reinterpret_cast<Ptr>(pixels.data());
    LONGRECT frame = gAICDlgObj->JobFrame(), to{0, 0, w, h};
    EXPECT_EQ(1, IPScaleBits(&preview, &out, &frame, &to));
    PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
    return pixels;
  }
  // The palette's colours of the pixels Pixelmill's indexed conversion
  // (without dithering) gives for `rgb`.
  static std::vector<UInt8> InPalette(std::vector<UInt8> rgb, SInt32 width, Handle palette) {
    const auto* colours = reinterpret_cast<const unsigned char*>(*palette);
    const SInt32 height = SInt32(rgb.size() / 3 / size_t(width));
    Handle work = NewHandleClear(CH_Prepare(kDitherNone, kPaletteUniform, width));
    EXPECT_EQ(1, CH_Start(work, kDitherNone, kPaletteUniform, 8, colours, 206));
    std::vector<UInt8> indices(rgb.size() / 3);
    IMAGEBUF src{}, dst{};
    src.depth = 24, src.format = kIBFormatcrgb, src.width = width, src.height = height, src.rowBytes = width * 3;
    src.planes[0] = reinterpret_cast<Ptr>(rgb.data());
    dst = src;
    dst.depth = 8, dst.rowBytes = width;
    dst.planes[0] = reinterpret_cast<Ptr>(indices.data());
    EXPECT_EQ(1, CH_Continue(work, colours, &src, &dst));
    CH_Finish(work);
    DisposeHandle(work);
    std::vector<UInt8> out;
    for (UInt8 k : indices) out.insert(out.end(), colours + 3 * k, colours + 3 * k + 3);
    return out;
  }
  Rect& Bounds() {
    GetWindowPortBounds(Window(), &bounds_);
    return bounds_;
  }
  Rect bounds_{};
};

// Jobs of any shape: the thumbnail's rows of three bytes a pixel are padded
// to whole words, which its buffer has room for.
TEST_F(ToolThumbnailsTest, BothShowTheJobsAreaOfThePreviewAsTheSettingsLeaveIt) {
  WithPreview();
  std::vector<LONGRECT> frames{{0, 0, kUnitsPerInch / 2, kUnitsPerInch / 2},
                               {kUnitsPerInch / 7, kUnitsPerInch / 5, kUnitsPerInch, kUnitsPerInch / 2}};
  for (SInt32 twelfths = 1; twelfths <= 11; ++twelfths) frames.push_back({0, 0, kUnitsPerInch * twelfths / 12, kUnitsPerInch});
  for (const LONGRECT& frame : frames) {
    Job()->setRect(uisb::kScanFrame, frame);
    ASSERT_EQ(1, OpenDialog(4)) << frame.right;
    const std::vector<UInt8> expected = ScaledPreview();
    EXPECT_EQ(expected, Pixels(10)) << frame.right;
    EXPECT_EQ(expected, Pixels(9)) << frame.right;
    if (frame.left == 0 && frame.right == kUnitsPerInch / 2) Save("tool_dialog_thumbnails");
    Click(2);
  }
}

TEST_F(ToolThumbnailsTest, AnEditRedrawsTheAfterThumbnailAloneAndEveryRedrawReusesItsBuffer) {
  WithPreview();
  ASSERT_EQ(1, OpenDialog(4));
  const std::vector<UInt8> before = Pixels(10);
  IMAGEBUF first{}, firstBefore{};
  Thumbnail(10)->GetThumbnailBuffer(&first);
  Thumbnail(9)->GetThumbnailBuffer(&firstBefore);
  Click(SInt16(Screen()->ItemBaseForTest() + 1));
  Click(SInt16(Screen()->ItemBaseForTest() + 1));
  const std::vector<UInt8> after = Pixels(10);
  ASSERT_EQ(before.size(), after.size());
  long raised = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    ASSERT_GE(after[i], before[i]) << i;
    raised += after[i] > before[i];
  }
  EXPECT_GT(raised, long(after.size() / 2));
  EXPECT_EQ(before, Pixels(9));  // the backup's settings
  // Every redraw writes the pixels it wrote before: nothing new is made.
  IMAGEBUF last{}, lastBefore{};
  Thumbnail(10)->GetThumbnailBuffer(&last);
  Thumbnail(9)->GetThumbnailBuffer(&lastBefore);
  EXPECT_EQ(first.planes[0], last.planes[0]);
  EXPECT_EQ(firstBefore.planes[0], lastBefore.planes[0]);
  EXPECT_NE(last.planes[0], lastBefore.planes[0]);  // the before-thumbnail keeps its own
  Save("tool_dialog_thumbnails_edited");
}

TEST_F(ToolThumbnailsTest, TheCheckBoxHidesTheThumbnailsAndMovesEverythingUp) {
  WithPreview();
  ASSERT_EQ(1, OpenDialog(4));
  Rect port{};
  GetWindowPortBounds(Window(), &port);
  const Point ok = Centre(1), field = Centre(SInt16(Screen()->ItemBaseForTest() + 2));
  Rect after{};
  GetControlBounds(Item(10), &after);
  Click(18);
  EXPECT_TRUE(prefs_.u16(uipb::kPrefWord124) & 1);
  EXPECT_FALSE(IsControlVisible(Item(9)));
  EXPECT_FALSE(IsControlVisible(Item(10)));
  EXPECT_EQ(ok.v - after.bottom, Centre(1).v);
  EXPECT_EQ(field.v - after.bottom, Centre(SInt16(Screen()->ItemBaseForTest() + 2)).v);  // the screen's too
  Rect smaller{};
  GetWindowPortBounds(Window(), &smaller);
  EXPECT_EQ(port.bottom - port.top - after.bottom, smaller.bottom - smaller.top);
  EXPECT_EQ(0, GetControlValue(Item(18)));
  Save("tool_dialog_thumbnails_hidden");
  Click(18);
  EXPECT_FALSE(prefs_.u16(uipb::kPrefWord124) & 1);
  EXPECT_EQ(ok.v, Centre(1).v);
  EXPECT_TRUE(IsControlVisible(Item(10)));
}

// A stage whose module table the scenario file lacks (every kind of job
// has its tables, so the test removes one from the maker folder's copy):
// the dialog opens on its screen without thumbnails, and edits still reach
// the job.
TEST_F(ToolThumbnailsTest, AJobTheThumbnailsDoNotDrawOpensWithoutThem) {
  WithPreview();
  const std::string scenarios = MakerFolder() + "/Settings/Tool Scenarios.rsrc";
  const SInt16 kind = GetSequenceImageType(Job(), &prefs_);
  // The first stage's tables and the second's (sequence actions 3 and 4).
  for (const SInt16 action : {3, 4}) {
    SCOPED_TRACE(testing::Message() << "without the tables of action " << action);
    std::filesystem::copy_file(testsupport::BuildPath(SCENARIO_FILE), scenarios,
                               std::filesystem::copy_options::overwrite_existing);
    {
      // Brightness and contrast (screen code 4) of the colour job, at
      // either preview depth.
      const SInt16 file = TBOpenResFilePath(scenarios.c_str(), fsRdWrPerm);
      ASSERT_NE(-1, file);
      for (const SInt16 depth : {0, 1}) {
        Handle table = Get1Resource(FourCC("ssqN"), SInt16(SQID_GetAICScreenID(0, kind, 4, depth, action)));
        ASSERT_NE(nullptr, table) << depth;
        RemoveResource(table);
        ASSERT_EQ(noErr, ResError()) << depth;
        DisposeHandle(table);
      }
      CloseResFile(file);
      ASSERT_EQ(noErr, ResError());
    }
    Job()->setS16(uisb::kBrightness, 0);
    ASSERT_EQ(1, OpenDialog(4));
    EXPECT_NE(nullptr, Screen());
    for (const SInt16 item : {9, 10}) {
      InvalWindowRect(Window(), &Bounds());
      Route();
      IMAGEBUF image{};
      Thumbnail(item)->GetThumbnailBuffer(&image);
      EXPECT_EQ(nullptr, image.planes[0]) << item;
    }
    Save(action == 3 ? "tool_dialog_thumbnails_missing_first_stage" : "tool_dialog_thumbnails_missing_second_stage");
    Click(SInt16(Screen()->ItemBaseForTest() + 1));
    Click(1);
    EXPECT_EQ(20, Job()->s16(uisb::kBrightness));
  }
}

// An indexed job's thumbnails show its palette's colours, as Pixelmill's
// conversion gives them for the job's area; an edit draws the
// after-thumbnail again through a palette the preview window made anew.
TEST_F(ToolThumbnailsTest, AnIndexedJobIsDrawnInItsPalette) {
  WithPreview();
  for (const SInt16 type : {4, 7}) {
    Job()->setS16(uisb::kImageType, type);
    Job()->setS16(uisb::kPaletteMethod, kPaletteUniform);
    Job()->setS16(uisb::kDithering, kDitherNone);
    MakeJobPalette();
    ASSERT_EQ(1, OpenDialog(4)) << type;
    const SInt32 width = gAICDlgObj->AfterThumbRect().right - gAICDlgObj->AfterThumbRect().left;
    const std::vector<UInt8> expected = InPalette(ScaledPreview(), width, Job()->blockHandle(kBlockPalette));
    const std::vector<UInt8> before = Pixels(10);
    EXPECT_EQ(expected, before) << type;
    EXPECT_EQ(expected, Pixels(9)) << type;
    std::set<UInt32> used;
    for (size_t i = 0; i < before.size(); i += 3) used.insert(UInt32(before[i]) << 16 | before[i + 1] << 8 | before[i + 2]);
    EXPECT_GT(used.size(), 2u) << "the stripes, not one colour";
    if (type == 4) Save("tool_dialog_thumbnails_indexed");

    gBus.lines.clear();
    Click(SInt16(Screen()->ItemBaseForTest() + 1));
    EXPECT_NE(gBus.lines.end(), std::find(gBus.lines.begin(), gBus.lines.end(), "PW " + std::to_string(CIM_SettingsChanged) + " 262144")) << type;
    ASSERT_NE(nullptr, Job()->blockHandle(kBlockPalette));
    const std::vector<UInt8> after = Pixels(10);
    EXPECT_NE(before, after) << type;
    // Every colour drawn after the edit is one of the palette's.
    const auto* colours = reinterpret_cast<const UInt8*>(*Job()->blockHandle(kBlockPalette));
    std::set<UInt32> inPalette;
    for (int k = 0; k < 256; ++k) inPalette.insert(UInt32(colours[3 * k]) << 16 | colours[3 * k + 1] << 8 | colours[3 * k + 2]);
    for (size_t i = 0; i < after.size(); i += 3)
      ASSERT_TRUE(inPalette.count(UInt32(after[i]) << 16 | after[i + 1] << 8 | after[i + 2])) << i;
    EXPECT_EQ(before, Pixels(9)) << type;
    if (type == 4) Save("tool_dialog_thumbnails_indexed_edited");
    Click(2);
  }
}

}  // namespace
}  // namespace tooltest

namespace tooltest {
namespace {

using ToolThumbnailsLCHTest = ToolThumbnailsTest;

// The gradation screen of the LCH tool set: its record's value is the
// lightness gamma (100 + the test screen's value).
SInt16 GammaTo(void* record, UISB* job, UIPB*, AICMainDlg*) {
  job->set16(uisb::kGradMode, 0);
  job->set16(uisb::kGradGamma, UInt16(100 + static_cast<TestRecord*>(record)->brightness));
  return 1;
}
SInt16 GammaFrom(void* record, UISB* job, UIPB*, AICMainDlg*) {
  static_cast<TestRecord*>(record)->brightness = SInt32(job->u16(uisb::kGradGamma)) - 100;
  return 1;
}

// The thumbnails of a colour job on the LCH tool set go through the LCH
// space and back: the job's colours, near the preview's; each edit of the
// gradation redraws the after-thumbnail from the first stage's copy, so two
// edits draw what a dialog opened on the final gamma draws.
TEST_F(ToolThumbnailsLCHTest, AnEditOnTheLCHToolSetRedrawsFromTheFirstStage) {
  AICRegisterScreenClass(
      AICScreenClass{23, 0xFF, MakeTestScreen<23>, sizeof(TestRecord), GammaFrom, GammaTo, 0});
  WithPreview();
  Job()->set16(uisb::kGradMode, 0);
  Job()->set16(uisb::kGradGamma, 100);
  ASSERT_EQ(1, OpenDialog(4, 1));
  const std::vector<UInt8> source = ScaledPreview(), before = Pixels(10);
  ASSERT_EQ(source.size(), before.size());
  int far = 0;
  for (size_t i = 0; i < before.size(); ++i) far += std::abs(int(before[i]) - int(source[i])) > 40;
  EXPECT_EQ(0, far) << "the colours through the LCH space stay near the preview's";
  EXPECT_EQ(before, Pixels(9));
  Save("tool_dialog_thumbnails_lch");

  Click(SInt16(Screen()->ItemBaseForTest() + 1));
  const std::vector<UInt8> once = Pixels(10);
  EXPECT_NE(before, once);
  Click(SInt16(Screen()->ItemBaseForTest() + 1));
  const std::vector<UInt8> twice = Pixels(10);
  EXPECT_NE(once, twice);
  EXPECT_EQ(before, Pixels(9)) << "the before-thumbnail keeps the settings the dialog opened with";
  Save("tool_dialog_thumbnails_lch_edited");
  Click(1);
  ASSERT_EQ(140, Job()->u16(uisb::kGradGamma));

  ASSERT_EQ(1, OpenDialog(4, 1));
  EXPECT_EQ(twice, Pixels(10));
  Click(2);
}

}  // namespace
}  // namespace tooltest

namespace tooltest {
namespace {

// The thumbnails of every kind of job over an overview of the chart: the
// current job over the grey wedge and the first rows of colour patches.
class ToolThumbnailsChartTest : public ToolThumbnailsTest {
 protected:
  ToolThumbnailsChartTest() { original_ = {"chart", {0, 0, 4 * kUnitsPerInch, 3 * kUnitsPerInch}}; }
  void WithChart(SInt16 imageType) {
    Overview(400 * 300, Rect{0, 0, 300, 400});
    SJDBSetCur(AddJob({kUnitsPerInch / 2, 7 * kUnitsPerInch / 10, 3 * kUnitsPerInch, 5 * kUnitsPerInch / 2}));
    Job()->setS16(uisb::kImageType, imageType);
  }
  // The grey of each pixel of red, green, blue triples, as the source copy
  // of a grey job weighs it.
  static std::vector<UInt8> Grey(const std::vector<UInt8>& rgb) {
    std::vector<UInt8> out;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
      out.push_back(UInt8((38 * rgb[i] + 75 * rgb[i + 1] + 15 * rgb[i + 2]) >> 7));
    return out;
  }
  static long Sum(const std::vector<UInt8>& v) { return std::accumulate(v.begin(), v.end(), 0L); }
};

struct KindCase {
  SInt16 imageType, tool;
  const char* picture;
};

// Every thumbnail pixel of a grey job is the grey of the job's area; line
// art shows it black below the threshold and white above, halftone in
// black and white dots of the area's mean; CMYK jobs show
// the area's colours through the CMYK destination, Lab jobs through Lab. An edit lightens the after-thumbnail alone.
TEST_F(ToolThumbnailsChartTest, EveryKindOfJobShowsTheChartAndFollowsAnEdit) {
  WithChart(3);
  const KindCase cases[] = {{2, 4, "grey"}, {2, 3, nullptr}, {0, 4, "line_art"}, {1, 4, "halftone"},
                            {5, 4, "cmyk"}, {5, 1, nullptr}, {6, 4, "lab"},       {6, 2, nullptr}};
  for (const KindCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "image type " << c.imageType << ", tool " << c.tool);
    Job()->setS16(uisb::kImageType, c.imageType);
    Job()->setS16(uisb::kBrightness, 0);
    ASSERT_EQ(1, OpenDialog(c.tool));
    const std::vector<UInt8> source = ScaledPreview(), grey = Grey(source), before = Pixels(10);
    ASSERT_EQ(source.size(), before.size());
    ASSERT_FALSE(before.empty());
    switch (c.imageType) {
      case 2:
        for (size_t i = 0; i < grey.size(); ++i)
          ASSERT_TRUE(before[3 * i] == grey[i] && before[3 * i + 1] == grey[i] && before[3 * i + 2] == grey[i]) << i;
        break;
      case 0: {
        const SInt16 threshold = Job()->s16(uisb::kThreshold);
        for (size_t i = 0; i < grey.size(); ++i) {
          const UInt8 want = grey[i] < threshold ? 0 : 255;
          ASSERT_TRUE(before[3 * i] == want && before[3 * i + 1] == want && before[3 * i + 2] == want) << i;
        }
        break;
      }
      case 1:
        // Black and white dots with the area's mean.
        for (size_t i = 0; i < grey.size(); ++i)
          ASSERT_TRUE(before[3 * i] == before[3 * i + 2] && (before[3 * i] == 0 || before[3 * i] == 255)) << i;
        EXPECT_NEAR(double(Sum(before)) / 3, double(Sum(grey)), 0.05 * double(Sum(grey)));
        break;
      default: {
        // Through the CMYK destination or Lab to the display: near the
        // preview's colours, the wedge's greys too.
        double off = 0;
        for (size_t i = 0; i < source.size(); ++i) off += std::abs(int(before[i]) - int(source[i]));
        EXPECT_LT(off / double(source.size()), 16.0);
        break;
      }
    }
    EXPECT_EQ(before, Pixels(9));
    if (c.picture) Save((std::string("tool_dialog_thumbnails_chart_") + c.picture).c_str());

    Click(SInt16(Screen()->ItemBaseForTest() + 1));
    Click(SInt16(Screen()->ItemBaseForTest() + 1));
    const std::vector<UInt8> after = Pixels(10);
    EXPECT_NE(before, after);
    EXPECT_GT(Sum(after), Sum(before)) << "brighter";
    EXPECT_EQ(before, Pixels(9)) << "the before-thumbnail keeps the settings the dialog opened with";
    if (c.picture) Save((std::string("tool_dialog_thumbnails_chart_") + c.picture + "_edited").c_str());
    Click(2);
  }
}

// Grey, CMYK and Lab jobs on the LCH tool set: the gradation screen shows
// the chart in the job's kind, follows an edit of the lightness gamma, and
// the set's curves screen draws as its own screens do.
TEST_F(ToolThumbnailsChartTest, OtherKindsOfJobOnTheLCHToolSetFollowTheGradation) {
  AICRegisterScreenClass(AICScreenClass{23, 0xFF, MakeTestScreen<23>, sizeof(TestRecord), GammaFrom, GammaTo, 0});
  WithChart(3);
  for (const SInt16 type : {2, 5, 6}) {
    SCOPED_TRACE(testing::Message() << "image type " << type);
    Job()->setS16(uisb::kImageType, type);
    Job()->set16(uisb::kGradMode, 0);
    Job()->set16(uisb::kGradGamma, 100);
    ASSERT_EQ(1, OpenDialog(4, 1));  // gradation
    const std::vector<UInt8> source = ScaledPreview(), grey = Grey(source), before = Pixels(10);
    ASSERT_EQ(source.size(), before.size());
    if (type == 2) {
      for (size_t i = 0; i < grey.size(); ++i) {
        ASSERT_TRUE(before[3 * i] == before[3 * i + 1] && before[3 * i] == before[3 * i + 2]) << i;
        ASSERT_NEAR(grey[i], before[3 * i], 2) << i;
      }
    } else {
      double off = 0;
      for (size_t i = 0; i < source.size(); ++i) off += std::abs(int(before[i]) - int(source[i]));
      EXPECT_LT(off / double(source.size()), 16.0);
    }
    Save(type == 2 ? "tool_dialog_thumbnails_chart_lch_grey" : type == 5 ? "tool_dialog_thumbnails_chart_lch_cmyk"
                                                                           : "tool_dialog_thumbnails_chart_lch_lab");
    Click(SInt16(Screen()->ItemBaseForTest() + 1));
    const std::vector<UInt8> after = Pixels(10);
    EXPECT_NE(before, after);
    EXPECT_EQ(before, Pixels(9));
    Click(2);
    ASSERT_EQ(1, OpenDialog(3, 1));  // curves
    EXPECT_EQ(before, Pixels(10));
    Click(2);
  }
}

// Indexed jobs on the LCH tool set: the colour job's thumbnail through the
// LCH space, in the job's palette as Pixelmill's conversion gives it, on
// the set's own screens and its classic ones; an edit of the gradation
// draws the after-thumbnail again in a palette the preview window made anew.
TEST_F(ToolThumbnailsChartTest, AnIndexedJobOnTheLCHToolSetIsDrawnInItsPalette) {
  AICRegisterScreenClass(AICScreenClass{23, 0xFF, MakeTestScreen<23>, sizeof(TestRecord), GammaFrom, GammaTo, 0});
  WithChart(3);
  Job()->set16(uisb::kGradMode, 0);
  Job()->set16(uisb::kGradGamma, 100);
  ASSERT_EQ(1, OpenDialog(4, 1));  // gradation
  const std::vector<UInt8> colour = Pixels(10);
  const SInt32 width = gAICDlgObj->AfterThumbRect().right - gAICDlgObj->AfterThumbRect().left;
  Click(2);
  for (const SInt16 type : {4, 7}) {
    SCOPED_TRACE(testing::Message() << "image type " << type);
    Job()->setS16(uisb::kImageType, type);
    Job()->setS16(uisb::kPaletteMethod, kPaletteUniform);
    Job()->setS16(uisb::kDithering, kDitherNone);
    Job()->set16(uisb::kGradGamma, 100);
    MakeJobPalette();
    ASSERT_EQ(1, OpenDialog(4, 1));
    const std::vector<UInt8> expected = InPalette(colour, width, Job()->blockHandle(kBlockPalette));
    const std::vector<UInt8> before = Pixels(10);
    EXPECT_EQ(expected, before);
    EXPECT_EQ(expected, Pixels(9));
    if (type == 4) Save("tool_dialog_thumbnails_chart_lch_indexed");

    gBus.lines.clear();
    Click(SInt16(Screen()->ItemBaseForTest() + 1));
    EXPECT_NE(gBus.lines.end(),
              std::find(gBus.lines.begin(), gBus.lines.end(), "PW " + std::to_string(CIM_SettingsChanged) + " 262144"));
    ASSERT_NE(nullptr, Job()->blockHandle(kBlockPalette));
    const std::vector<UInt8> after = Pixels(10);
    EXPECT_NE(before, after);
    const auto* colours = reinterpret_cast<const UInt8*>(*Job()->blockHandle(kBlockPalette));
    std::set<UInt32> inPalette;
    for (int k = 0; k < 256; ++k) inPalette.insert(UInt32(colours[3 * k]) << 16 | colours[3 * k + 1] << 8 | colours[3 * k + 2]);
    for (size_t i = 0; i < after.size(); i += 3)
      ASSERT_TRUE(inPalette.count(UInt32(after[i]) << 16 | after[i + 1] << 8 | after[i + 2])) << i;
    EXPECT_EQ(before, Pixels(9));
    if (type == 4) Save("tool_dialog_thumbnails_chart_lch_indexed_edited");
    Click(2);
    Job()->set16(uisb::kGradGamma, 100);
    ASSERT_EQ(1, OpenDialog(3, 1));  // curves
    EXPECT_EQ(before, Pixels(10));
    Click(2);
  }
}

// The job's filter working in the LCH space, on the LCH tool set: colour
// (tagged and matched), indexed (both kinds) and CMYK jobs show it on the
// Lab image the LCH tools leave, before the RGB or CMYK destination and the
// palette. A
// filter the job names that cannot be found changes nothing; the installed
// sharpening filter changes the edges between the chart's patches and leaves
// their insides; the gradation and the set's classic screens draw through
// it alike.
struct FilteredCase {
  SInt16 imageType;
  UInt16 cmsFlags;
  SInt16 sequenceType;
  const char* picture;
};

// The image filters found in the test's folder, for the test's length.
class InstalledFilters {
 public:
  explicit InstalledFilters(const testsupport::TempRoot& root) {
    testsupport::InstallFilter(root, "Filters", "UnsharpMask");
    ready_ = FM2_Init(nullptr) == 1 && FM2_AddFilter(nullptr, nullptr, 0, nullptr) == 1 &&
             FM2_GetFilterInfo(FM2_GetFirstFilter(), &info_) == 1;
  }
  ~InstalledFilters() { FM2_Term(); }
  InstalledFilters(const InstalledFilters&) = delete;
  InstalledFilters& operator=(const InstalledFilters&) = delete;
  bool ready() const { return ready_; }
  const FSSpec& file() const { return info_.file; }

 private:
  FM2FilterInfo info_{};
  bool ready_ = false;
};

TEST_F(ToolThumbnailsChartTest, AJobFilteredInTheLCHSpaceShowsItsFilter) {
  AICRegisterScreenClass(AICScreenClass{23, 0xFF, MakeTestScreen<23>, sizeof(TestRecord), GammaFrom, GammaTo, 0});
  InstalledFilters filters(root_);
  ASSERT_TRUE(filters.ready());
  FSSpec missing = filters.file();
  std::memcpy(missing.name, "\x07Missing", 8);
  WithChart(3);
  // The sharpening's amount (per cent), radius (tenths of a pixel) and
  // threshold.
  Handle sharpening = NewHandleClear(12);
  be::Put32(*sharpening, 180);
  be::Put32(*sharpening + 4, 15);
  if (Handle defaults = Job()->blockHandle(kBlockFilterSettings)) DisposeHandle(defaults);
  Job()->setBlock(kBlockFilterSettings, sharpening, 12);  // the job owns it now
  prefs_.setS16(uipb::kAutoCorrectionMode, 1);
  const FilteredCase cases[] = {
      {3, 0, 9, "colour"}, {3, 8, 13, nullptr}, {4, 0, 10, "indexed"}, {7, 0, 12, nullptr}, {5, 0, 11, "cmyk"}};
  for (const FilteredCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "image type " << c.imageType << ", colour options " << c.cmsFlags);
    Job()->setS16(uisb::kImageType, c.imageType);
    prefs_.set16(uipb::kCMSFlags, c.cmsFlags);
    const bool indexed = c.imageType == 4 || c.imageType == 7;
    if (indexed) {
      Job()->setS16(uisb::kPaletteMethod, kPaletteUniform);
      Job()->setS16(uisb::kDithering, kDitherNone);
      MakeJobPalette();
    }
    Job()->set16(uisb::kGradMode, 0);
    Job()->set16(uisb::kGradGamma, 100);
    // The same job with its filter outside the LCH space: the unfiltered
    // kind's thumbnail.
    Job()->setFSSpec(uisb::kFilterSpec, missing);
    prefs_.setS16(uipb::kFilterFlag2, 0);
    ASSERT_NE(c.sequenceType, GetSequenceImageType(Job(), &prefs_));
    ASSERT_EQ(1, OpenDialog(4, 1));  // gradation
    const std::vector<UInt8> plain = Pixels(10);
    ASSERT_FALSE(plain.empty());
    Click(2);

    prefs_.setS16(uipb::kFilterFlag2, 1);
    ASSERT_EQ(c.sequenceType, GetSequenceImageType(Job(), &prefs_));
    ASSERT_EQ(1, OpenDialog(4, 1));
    EXPECT_EQ(plain, Pixels(10)) << "a filter not found leaves the unfiltered kind's image";
    Click(2);

    Job()->setFSSpec(uisb::kFilterSpec, filters.file());
    ASSERT_EQ(c.sequenceType, GetSequenceImageType(Job(), &prefs_));
    ASSERT_EQ(1, OpenDialog(4, 1));
    const std::vector<UInt8> filtered = Pixels(10);
    ASSERT_EQ(plain.size(), filtered.size());
    size_t changed = 0;
    for (size_t i = 0; i < plain.size(); i += 3)
      changed += !std::equal(plain.begin() + long(i), plain.begin() + long(i) + 3, filtered.begin() + long(i));
    const size_t pixels = plain.size() / 3;
    EXPECT_GT(changed, pixels / 50) << "the patches' edges";
    EXPECT_LT(changed, pixels / 2) << "not their insides";
    if (indexed) {
      const auto* colours = reinterpret_cast<const UInt8*>(*Job()->blockHandle(kBlockPalette));
      std::set<UInt32> inPalette;
      for (int k = 0; k < 256; ++k) inPalette.insert(UInt32(colours[3 * k]) << 16 | colours[3 * k + 1] << 8 | colours[3 * k + 2]);
      for (size_t i = 0; i < filtered.size(); i += 3)
        ASSERT_TRUE(inPalette.count(UInt32(filtered[i]) << 16 | filtered[i + 1] << 8 | filtered[i + 2])) << i;
    }
    EXPECT_EQ(filtered, Pixels(9));
    if (c.picture) Save((std::string("tool_dialog_thumbnails_chart_lch_filtered_") + c.picture).c_str());

    Click(SInt16(Screen()->ItemBaseForTest() + 1));
    const std::vector<UInt8> after = Pixels(10);
    EXPECT_NE(filtered, after);
    EXPECT_EQ(filtered, Pixels(9)) << "the before-thumbnail keeps the settings the dialog opened with";
    if (c.picture) Save((std::string("tool_dialog_thumbnails_chart_lch_filtered_") + c.picture + "_edited").c_str());
    Click(2);
    Job()->set16(uisb::kGradGamma, 100);
    ASSERT_EQ(1, OpenDialog(3, 1));  // curves
    EXPECT_EQ(filtered, Pixels(10));
    Click(2);
  }
  Job()->setFSSpec(uisb::kFilterSpec, FSSpec{});
}

// The thumbnails take the tone where the job's scan takes it. CMYK and Lab
// jobs apply their own set's curves after the transform and ignore the RGB
// set's white and black points (which the automatic points also write); on
// the LCH tool set the classic brightness reaches every kind of job, on the
// set's own screens and its classic ones alike, and the RGB set's points
// (whose place the LCH white and black points take) stay out.
void CMYKCyanGamma(UISB* s) {
  s->setS16(uisb::kCurveMethod, 0);
  s->set16(uisb::kCMYKGamma + 2, 150);
}
void LabLightnessGamma(UISB* s) {
  s->setS16(uisb::kCurveMethod, 0);
  s->set16(uisb::kLabGamma, 70);
}
void RGBSetPoints(UISB* s) {
  s->set16(uisb::kShadow, 9000);
  s->set16(uisb::kHighlight, 52428);
}
void Brighter(UISB* s) { s->setS16(uisb::kBrightness, 40); }

struct ToneCase {
  const char* name;
  SInt16 imageType, tool, toolSet;
  void (*edit)(UISB*);
  bool shows;
};

TEST_F(ToolThumbnailsChartTest, TheToneActsWhereTheScanTakesIt) {
  WithChart(3);
  const ToneCase cases[] = {
      {"CMYK, its own curves", 5, 4, 0, CMYKCyanGamma, true},
      {"CMYK, the RGB set's points", 5, 4, 0, RGBSetPoints, false},
      {"Lab, its own curves", 6, 4, 0, LabLightnessGamma, true},
      {"Lab, the RGB set's points", 6, 4, 0, RGBSetPoints, false},
      {"LCH colour, brightness on the gradation screen", 3, 4, 1, Brighter, true},
      {"LCH colour, brightness on the curves screen", 3, 3, 1, Brighter, true},
      {"LCH colour, the RGB set's points", 3, 4, 1, RGBSetPoints, false},
      {"LCH grey, brightness", 2, 4, 1, Brighter, true},
      {"LCH CMYK, brightness", 5, 4, 1, Brighter, true},
      {"LCH CMYK, its own curves", 5, 4, 1, CMYKCyanGamma, true},
      {"LCH Lab, its own curves", 6, 3, 1, LabLightnessGamma, true},
  };
  for (const ToneCase& c : cases) {
    SCOPED_TRACE(c.name);
    Job()->setS16(uisb::kImageType, c.imageType);
    ASSERT_EQ(1, OpenDialog(c.tool, c.toolSet));
    const std::vector<UInt8> atRest = Pixels(10);
    ASSERT_FALSE(atRest.empty());
    Click(2);
    // The fields the edits touch, put back after the case.
    const std::size_t fields[] = {uisb::kCurveMethod, uisb::kCMYKGamma + 2, uisb::kLabGamma,
                                  uisb::kShadow,      uisb::kHighlight,     uisb::kBrightness};
    std::vector<UInt16> saved;
    for (std::size_t at : fields) saved.push_back(Job()->u16(at));
    c.edit(Job());
    ASSERT_EQ(1, OpenDialog(c.tool, c.toolSet));
    const std::vector<UInt8> edited = Pixels(10);
    if (c.shows) EXPECT_NE(atRest, edited);
    else EXPECT_EQ(atRest, edited);
    if (c.imageType == 5 && c.toolSet == 0 && c.shows) Save("tool_dialog_thumbnails_chart_cmyk_cyan_gamma");
    Click(2);
    for (std::size_t i = 0; i < saved.size(); ++i) Job()->set16(fields[i], saved[i]);
  }
}

// The LCH tool set's density range, curves and filter draw their thumbnails
// as its own screens do.
TEST_F(ToolThumbnailsChartTest, TheLCHToolSetsClassicScreensDrawAsItsOwn) {
  WithChart(3);
  ASSERT_EQ(1, OpenDialog(4, 1));  // gradation
  const std::vector<UInt8> lch = Pixels(10);
  ASSERT_FALSE(lch.empty());
  Click(2);
  for (const SInt16 tool : {1, 3, 6}) {
    ASSERT_EQ(1, OpenDialog(tool, 1)) << tool;
    EXPECT_EQ(lch, Pixels(10)) << tool;
    if (tool == 3) Save("tool_dialog_thumbnails_chart_lch_curves");
    Click(2);
  }
}

// With the information window open, the pointer resting over either
// thumbnail shows the colour meter the preview pixel the thumbnail shows
// there; off the thumbnails the meter goes blank.
// The information window as the window manager opens it, reading the
// readouts' settings from `prefs`.
class OpenInfoWindow {
 public:
  explicit OpenInfoWindow(UIPB* prefs) {
    gPWUIPB = prefs;
    layers_ = InitKVSAWindows() == 1;
    gInfoWindow = static_cast<InfoWindowRecord*>(std::calloc(1, sizeof(InfoWindowRecord)));
    if (GetNewWindowReference(&gInfoWindow->window, 130, reinterpret_cast<WindowRef>(-1), nullptr) != noErr) return;
    ShowReferencedWindow(gInfoWindow->window);
    InitInfoWindow();
    DrawInfoWindow();
  }
  ~OpenInfoWindow() {
    if (gInfoWindow->window) DisposeWindowReference(gInfoWindow->window);
    // The meter button's menu, which the button loaded.
    if (MenuRef menu = GetMenuHandle(kMeterMenu)) {
      DeleteMenu(kMeterMenu);
      DisposeMenu(menu);
    }
    if (gInfoWindow->region) DisposeRgn(gInfoWindow->region);
    std::free(gInfoWindow);
    gInfoWindow = nullptr;
    if (layers_) TermKVSAWindows();
    gPWUIPB = nullptr;
  }
  OpenInfoWindow(const OpenInfoWindow&) = delete;
  OpenInfoWindow& operator=(const OpenInfoWindow&) = delete;
  bool open() const { return layers_ && gInfoWindow->window; }

 private:
  static constexpr SInt16 kMeterMenu = 16138;
  bool layers_ = false;
};

// The colour meter over the tool dialog's thumbnails.
class ToolMeterTest : public ToolThumbnailsChartTest {
 protected:
  // The pointer at a point of the dialog; the events the wait gives go to
  // the dialog (the information window draws its own updates) up to the
  // first null event.
  void RestAt(Point local) {
    TBUITestMouseMoveGlobal(TBUITestLocalToGlobal(Window(), local));
    EventRecord e{};
    for (int turns = 0; turns < 100; ++turns) {
      WaitNextEvent(everyEvent, &e, 0, nullptr);
      if (e.what == updateEvt && reinterpret_cast<WindowRef>(e.message) == gInfoWindow->window) {
        BeginUpdate(gInfoWindow->window);
        DrawInfoWindow();
        EndUpdate(gInfoWindow->window);
        continue;
      }
      AIEProcessEvent(dialog_, &e);
      if (e.what == nullEvent) break;
    }
    ASSERT_EQ(nullEvent, e.what);
  }
  // The point of the dialog over pixel (x, y) of a thumbnail's image: the
  // before-thumbnail lies where the after-thumbnail does, moved by their
  // items' offset.
  Point OverThumbnail(SInt16 item, SInt32 x, SInt32 y) const {
    const Rect r = gAICDlgObj->AfterThumbRect();
    Rect thumb{}, after{};
    GetControlBounds(Item(item), &thumb);
    GetControlBounds(Item(10), &after);
    return Point{SInt16(r.top + thumb.top - after.top + y), SInt16(r.left + thumb.left - after.left + x)};
  }
  // The preview-buffer point under pixel (x, y) of the thumbnails' image.
  LPoint UnderThumbnail(SInt32 x, SInt32 y) const {
    const Rect r = gAICDlgObj->AfterThumbRect();
    const LONGRECT frame = gAICDlgObj->JobFrame();
    const SInt32 w = r.right - r.left, h = r.bottom - r.top;
    return LPoint{frame.left + x * (frame.right - frame.left) / w, frame.top + y * (frame.bottom - frame.top) / h};
  }
};

TEST_F(ToolMeterTest, TheColourMeterReadsThePixelUnderThePointerOverAThumbnail) {
  WithChart(3);
  prefs_.setS16(uipb::kDropperSize, 1);
  OpenInfoWindow info(&prefs_);
  ASSERT_TRUE(info.open());
  ASSERT_EQ(1, OpenDialog(4));

  IMAGEBUF preview{};
  ASSERT_EQ(1, PRVMLockPreviewBuffer(kPreviewImageBuffer, &preview));
  auto sample = [&](LPoint p, int c) {
    return reinterpret_cast<const UInt8*>(preview.planes[0])[Size(p.v) * preview.rowBytes + 3 * p.h + c];
  };
  const Rect r = gAICDlgObj->AfterThumbRect();
  const SInt32 w = r.right - r.left, h = r.bottom - r.top;
  struct Spot {
    SInt16 item;
    SInt32 x, y;  // in the thumbnail's image
  } spots[] = {{10, w / 3, h / 2}, {9, w / 5, h / 4}, {10, 3 * w / 4, h / 5}};
  for (const Spot& spot : spots) {
    SCOPED_TRACE(testing::Message() << "item " << spot.item << " at " << spot.x << ", " << spot.y);
    RestAt(OverThumbnail(spot.item, spot.x, spot.y));
    const LPoint want = UnderThumbnail(spot.x, spot.y);
    EXPECT_NEAR(want.h, gMeterPoint.h, 1);
    EXPECT_NEAR(want.v, gMeterPoint.v, 1);
    ASSERT_EQ(3, gInfoWindow->channelCount);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(sample(gMeterPoint, c), gInfoWindow->before[c]) << c;
  }
  TBUITestSaveWindowPNG(gInfoWindow->window, TBUITestPicturePath("tool_dialog_info_window_meter").c_str());

  // Off the thumbnails: over the OK button.
  RestAt(Centre(1));
  EXPECT_EQ(-1, gMeterPoint.h);
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  Click(2);
}

// The preview window's display update, held at its end (where it hands
// the finished display to the window) until Release or the holder's end.
class HeldUpdate {
 public:
  HeldUpdate() {
    PreviewHooks hooks = GetPreviewHooks();
    hooks.RefreshPreviewImageFromThread = Hold;
    SetPreviewHooks(&hooks);
    reached_ = released_ = false;
  }
  ~HeldUpdate() { Release(); }
  HeldUpdate(const HeldUpdate&) = delete;
  HeldUpdate& operator=(const HeldUpdate&) = delete;
  // Starts the update and lets it run up to its end; true once held there.
  bool Start() {
    if (PrepareDisplayBuffer(nullptr, 0) != 1) return false;
    for (int i = 0; i < 10000 && !reached_; ++i) {
      TBClockAdvanceTicks(1);
      MThreadYieldCPU();
    }
    return reached_;
  }
  // Lets the update end; true once it has.
  static bool Release() {
    released_ = true;
    for (int i = 0; i < 10000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
    return !IsPreviewUpdateActive();
  }

 private:
  static void Hold(long, long) {
    reached_ = true;
    while (!released_) MThreadYieldCPU();
  }
  static inline bool reached_ = false, released_ = false;
};

// While the preview window's display update runs, the meter stays as it
// was wherever the pointer rests over the thumbnails; at the first rest
// after the update it follows the pointer again.
TEST_F(ToolMeterTest, TheColourMeterHoldsStillWhileThePreviewUpdates) {
  struct Threads {
    Threads() : on(MThread::MThreadInit() == 1) {}
    ~Threads() { MThread::MThreadTerm(); }
    const bool on;
  } threads;
  ASSERT_TRUE(threads.on);
  WithChart(3);
  prefs_.setS16(uipb::kDropperSize, 1);
  OpenInfoWindow info(&prefs_);
  ASSERT_TRUE(info.open());
  ASSERT_EQ(1, OpenDialog(4));
  const Rect r = gAICDlgObj->AfterThumbRect();
  const SInt32 w = r.right - r.left, h = r.bottom - r.top;
  RestAt(OverThumbnail(10, w / 3, h / 2));
  const LPoint first = gMeterPoint;
  ASSERT_NEAR(UnderThumbnail(w / 3, h / 2).h, first.h, 1);
  const std::vector<UInt8> values(gInfoWindow->before, gInfoWindow->before + 3);

  {
    HeldUpdate update;
    ASSERT_TRUE(update.Start());
    ASSERT_EQ(1, IsPreviewUpdateActive());
    for (const Point at : {OverThumbnail(10, 3 * w / 4, h / 5), OverThumbnail(9, w / 5, h / 4)}) {
      RestAt(at);
      EXPECT_EQ(first.h, gMeterPoint.h);
      EXPECT_EQ(first.v, gMeterPoint.v);
      EXPECT_EQ(values, std::vector<UInt8>(gInfoWindow->before, gInfoWindow->before + 3));
    }
    TBUITestSaveWindowPNG(gInfoWindow->window, TBUITestPicturePath("tool_dialog_info_window_meter_held").c_str());
    ASSERT_TRUE(update.Release());
  }
  RestAt(OverThumbnail(9, w / 5, h / 4));
  const LPoint now = UnderThumbnail(w / 5, h / 4);
  EXPECT_NEAR(now.h, gMeterPoint.h, 1);
  EXPECT_NEAR(now.v, gMeterPoint.v, 1);
  Click(2);
}

// The picker on the threshold screen of a line-art job: a click on the
// after-thumbnail measures the preview there, the level becomes the
// green of the chart's wedge step under the mouse, and the thumbnail is
// thresholded at it. A click on the thumbnail's frame, off its image,
// measures nothing.
TEST_F(ToolThumbnailsChartTest, APickerClickOnTheThumbnailMeasuresThePreviewThere) {
  AICRegisterScreenClass(AICScreenClass{kAICThresholdScreen, 0xFF, nullptr, 0, nullptr, nullptr, 0});
  AICRegisterThresholdScreen();
  WithChart(0);
  Job()->setS16(uisb::kThreshold, 128);
  ASSERT_EQ(1, OpenDialog(4));
  ASSERT_EQ(kAICThresholdScreen, gAICDlgObj->ScreenNumber());
  Click(ScreenItem(QThresholdScreen::kDropper));
  ASSERT_EQ(qmsg_ThresholdScreenDropper, gAICDlgObj->GetAICDropperItem());

  // Off the image: the thumbnail's frame.
  Rect bounds{};
  GetControlBounds(Item(10), &bounds);
  TBUITestClick(Window(), Point{bounds.top, bounds.left});
  Route();
  EXPECT_EQ(128, Job()->s16(uisb::kThreshold));

  // The middle of the wedge's fifth step: 2 inches across, 1 inch down; the
  // job's frame starts at half an inch and 0.7 inch and is 2.5 by 1.8
  // inches.
  const Rect r = gAICDlgObj->AfterThumbRect();
  Point at{SInt16(r.top + (r.bottom - r.top) * 3 / 18), SInt16(r.left + (r.right - r.left) * 3 / 5)};
  LPoint buffer{};
  ASSERT_EQ(1, Thumbnail(10)->ThumbPoint2OrigPoint(&at, &buffer));
  IMAGEBUF preview{};
  ASSERT_EQ(1, PRVMLockPreviewBuffer(kPreviewImageBuffer, &preview));
  auto green = [&](SInt32 h, SInt32 v) {
    return reinterpret_cast<const UInt8*>(preview.planes[0])[Size(v) * preview.rowBytes + 3 * h + 1];
  };
  const UInt8 expected = green(buffer.h, buffer.v);
  for (SInt32 dv = -2; dv <= 2; ++dv)
    for (SInt32 dh = -2; dh <= 2; ++dh) ASSERT_EQ(expected, green(buffer.h + dh, buffer.v + dv)) << "a uniform step";
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  ASSERT_NE(128, expected);

  TBUITestClick(Window(), at);
  Route();
  EXPECT_EQ(expected, Job()->s16(uisb::kThreshold));
  const std::vector<UInt8> grey = Grey(ScaledPreview()), shown = Pixels(10);
  for (size_t i = 0; i < grey.size(); ++i) ASSERT_EQ(grey[i] < expected ? 0 : 255, shown[3 * i]) << i;
  Save("tool_dialog_thumbnails_chart_picked");
}

// A picker click over the preview window's image measures the preview at
// the point the preview window finds there.
TEST_F(ToolThumbnailsChartTest, APickerClickOnThePreviewMeasuresThePreviewThere) {
  AICRegisterScreenClass(AICScreenClass{kAICThresholdScreen, 0xFF, nullptr, 0, nullptr, nullptr, 0});
  AICRegisterThresholdScreen();
  WithChart(0);
  Job()->setS16(uisb::kThreshold, 128);
  ASSERT_EQ(1, OpenDialog(4));
  Click(ScreenItem(QThresholdScreen::kDropper));
  Rect dialog{};
  GetWindowBounds(Window(), kWindowStructureRgn, &dialog);
  Rect bounds{dialog.top, SInt16(dialog.right + 20), SInt16(dialog.top + 200), SInt16(dialog.right + 320)};
  WindowRef preview = NewCWindow(nullptr, &bounds, reinterpret_cast<ConstStr255Param>("\007Preview"), true,
                                 documentProc, WindowRef(-1), false, 0);
  ASSERT_NE(nullptr, preview);
  // The middle of the wedge's fifth step at the overview's 100 dpi.
  const LPoint at{200, 100};
  IMAGEBUF image{};
  ASSERT_EQ(1, PRVMLockPreviewBuffer(kPreviewImageBuffer, &image));
  const UInt8 expected = reinterpret_cast<const UInt8*>(image.planes[0])[Size(at.v) * image.rowBytes + 3 * at.h + 1];
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  ASSERT_NE(128, expected);

  gBus.previewPoint = LPoint{-1, -1};  // off the preview's image
  TBUITestClick(preview, Point{50, 50});
  Route();
  EXPECT_EQ(128, Job()->s16(uisb::kThreshold));
  gBus.previewPoint = at;
  TBUITestClick(preview, Point{50, 50});
  Route();
  EXPECT_EQ(expected, Job()->s16(uisb::kThreshold));
  DisposeWindow(preview);
}

// The selective colour's wedge picker follows the Option key over the
// image, without a click; off the image it stays as it was.
TEST_F(ToolThumbnailsChartTest, TheWedgePickerFollowsTheOptionKeyOverTheImage) {
  WithChart(3);
  ASSERT_EQ(1, OpenDialog(4));
  gAICDlgObj->SetAICDropperItem(qmsg_SCSColorWedgeDropper);
  const Rect r = gAICDlgObj->AfterThumbRect();
  auto idleAt = [&](Point local, EventModifiers modifiers) {
    EventRecord e{};
    e.what = nullEvent;
    e.where = TBUITestLocalToGlobal(Window(), local);
    e.modifiers = modifiers;
    return AIEProcessEvent(dialog_, &e);
  };
  const Point over{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  idleAt(over, optionKey);
  EXPECT_EQ(qmsg_SCSColorWedgeDropperRemove, gAICDlgObj->GetAICDropperItem());
  idleAt(over, 0);
  EXPECT_EQ(qmsg_SCSColorWedgeDropper, gAICDlgObj->GetAICDropperItem());
  idleAt(Centre(1), optionKey);  // the OK button
  EXPECT_EQ(qmsg_SCSColorWedgeDropper, gAICDlgObj->GetAICDropperItem());
}

}  // namespace
}  // namespace tooltest

namespace tooltest {
namespace {

namespace originals = simscanner::originals;

// A colour negative in the film holder under the material negative film,
// with the shipped film tables, the current job a little inside a frame of
// the film.
class ToolThumbnailsNegativeTest : public ToolThumbnailsTest {
 protected:
  ToolThumbnailsNegativeTest() { original_ = {"negative", {0, 0, 17 * kUnitsPerInch / 2, 4 * kUnitsPerInch}}; }
  void SetUp() override {
    ToolThumbnailsTest::SetUp();
    films_ = std::make_unique<previewtest::FilmTables>(MakerFolder(), prefs_.s16(uipb::kModelCode));
    prefs_.setS16(uipb::kMaterial, kMaterialNegative);
    ASSERT_EQ(kSEStatusOK, SEMSetMaterial(0, kMaterialNegative));
    prefs_.setRect(UIPB::previewFrameAt(kMaterialNegative), original_.frame);
    ASSERT_EQ(1, InitPreviewScenarioList());
    Overview(600 * 300, Rect{0, 0, 300, 600});
    const originals::Rect f = originals::Film::Frame(1);
    const auto units = [](double inches) { return SInt32(std::lround(inches * kUnitsPerInch)); };
    SJDBSetCur(AddJob({units(f.left + 0.05), units(f.top + 0.05), units(f.right() - 0.05), units(f.bottom() - 0.05)}));
  }
  void TearDown() override {
    TermPreviewScenarioList();
    ToolThumbnailsTest::TearDown();
  }
  std::unique_ptr<previewtest::FilmTables> films_;
};

// The thumbnails of a colour negative show its positive, as the preview
// does (they showed the negative as the scanner read it, the orange mask
// and all): the Tone Curve tool's thumbnails against the positive the
// preview's display of the job is made from (its restored image, before the
// colours are taken to the display's, which the thumbnails of every colour
// job are drawn without), the mean colour of each block of a 4 x 4 grid
// over the frame.
TEST_F(ToolThumbnailsNegativeTest, TheCurvesThumbnailsShowThePositiveThePreviewShows) {
  // Levels a channel's mean may stray: the thumbnail is the preview scaled
  // down, its blocks' edges a pixel off the preview's.
  constexpr int kLimit = 12, kGrid = 4;
  LongRectNode* list = NewLongRectUpdateList(nullptr, 0);
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(1, UpdateLongRectList(list, nullptr, nullptr));
  DisposeLongRectUpdateList(list);
  IMAGEBUF restored{};
  ASSERT_EQ(1, PRVMLockPreviewBuffer(kPreviewRestoredBuffer, &restored));
  std::vector<UInt8> positive;
  for (SInt32 y = 0; y < restored.height; ++y) {
    const UInt8* row = reinterpret_cast<UInt8*>(restored.planes[0]) + Size(y) * restored.rowBytes;
    positive.insert(positive.end(), row, row + 3 * restored.width);
  }
  PRVMUnlockPreviewBuffer(kPreviewRestoredBuffer);
  ASSERT_EQ(1, OpenDialog(3));
  const Rect r = gAICDlgObj->AfterThumbRect();
  const SInt32 w = r.right - r.left, h = r.bottom - r.top;
  const LONGRECT frame = gAICDlgObj->JobFrame();
  const SInt32 fw = frame.right - frame.left, fh = frame.bottom - frame.top;
  // The mean of each channel over [x0, x1) x [y0, y1) of red, green and
  // blue rows `width` pixels long.
  const auto mean = [](const std::vector<UInt8>& pixels, SInt32 width, SInt32 x0, SInt32 y0, SInt32 x1, SInt32 y1) {
    std::array<double, 3> sum{};
    for (SInt32 y = y0; y < y1; ++y)
      for (SInt32 x = x0; x < x1; ++x)
        for (std::size_t c = 0; c < 3; ++c) sum[c] += pixels[std::size_t(y * width + x) * 3 + c];
    for (double& s : sum) s /= double((x1 - x0) * (y1 - y0));
    return sum;
  };
  for (const SInt16 item : {9, 10}) {
    SCOPED_TRACE(item == 9 ? "before" : "after");
    const std::vector<UInt8> thumbnail = Pixels(item);
    double worst = 0;
    std::string where;
    for (int by = 0; by < kGrid; ++by)
      for (int bx = 0; bx < kGrid; ++bx) {
        const auto shown = mean(thumbnail, w, bx * w / kGrid + 1, by * h / kGrid + 1, (bx + 1) * w / kGrid - 1,
                                (by + 1) * h / kGrid - 1);
        const auto preview = mean(positive, restored.width, frame.left + bx * fw / kGrid + 1,
                                  frame.top + by * fh / kGrid + 1, frame.left + (bx + 1) * fw / kGrid - 1,
                                  frame.top + (by + 1) * fh / kGrid - 1);
        for (std::size_t c = 0; c < 3; ++c) {
          const double off = std::abs(shown[c] - preview[c]);
          if (off <= worst) continue;
          worst = off;
          char text[160];
          std::snprintf(text, sizeof text, "block %d,%d: thumbnail %.0f %.0f %.0f, preview %.0f %.0f %.0f", bx, by,
                        shown[0], shown[1], shown[2], preview[0], preview[1], preview[2]);
          where = text;
        }
      }
    EXPECT_LE(worst, kLimit) << where;
  }
  Save("tool_dialog_thumbnails_negative");
  Click(2);
}

}  // namespace
}  // namespace tooltest
