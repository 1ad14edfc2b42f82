// SPDX-License-Identifier: GPL-3.0-or-later
// The curves screen in the tool dialog over a job, driven by clicks, drags
// and keys at its items.
#include "ToolFixture.h"

#include <glimmerset/CurveFiles.h>
#include <glimmerset/CurveScreen.h>

#include <utilkit/ControlAccess.h>

#include <toolbox/Navigation.h>

#include <fstream>
#include <iterator>

namespace tooltest {
namespace {

// Drives a curve editor through simulated clicks, drags and typing, then compares the job's
// settings, the stored preferences and what the screen shows. Each test puts its channel
// preference, and where needed its curves, in place before the dialog opens, so the screen starts
// from them. The helpers look up the current screen and its controls afresh on each call, so they
// need an open dialog. JobCurve and SetJobCurve work on the job's bytes directly and let a test
// check a result without the screen's own code. The file tests further down add a folder on disk
// and scripted file dialogs.
class CurveScreenTest : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    AICRegisterScreenClass(AICScreenClass{kAICCurvesScreen, 0xFF, nullptr, 0, nullptr, nullptr, 0});
    AICRegisterCurveScreens();
  }
  // Opens the curves screen on a job of the image type.
  void OpenCurves(SInt16 imageType) {
    WithPreview(imageType);
    ASSERT_EQ(OpenDialog(3), 1);
    ASSERT_NE(Curves(), nullptr);
  }
  // Null when no dialog is open or when the screen in front is of another class.
  QCurveScreen* Curves() const {
    return gAICDlgObj ? dynamic_cast<QCurveScreen*>(gAICDlgObj->Screen()) : nullptr;
  }
  // Item constants count from the start of this screen, so the screen's base is added to reach the
  // dialog's numbering.
  SInt16 At(SInt16 k) const { return SInt16(Curves()->ItemBase() + k); }
  CurveScreenCurveControl* Editor() const {
    return dynamic_cast<CurveScreenCurveControl*>(QMsgBase::FromControl(Item(At(QCurveScreen::kCurve))));
  }
  // Control text is a Pascal string: the length is in s[0] and the characters start at s + 1. A
  // control of another class leaves the zeroed buffer alone and so reads as an empty string.
  std::string Text(SInt16 k) const {
    auto* text = dynamic_cast<QMsgIntTextCtrl*>(QMsgBase::FromControl(Item(At(k))));
    Str255 s{};
    if (text) text->GetControlText(s);
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
  }
  bool Visible(SInt16 k) const { return IsControlVisible(Item(At(k))); }
  // A point of the editor's plot (column and row 0..191 from its bottom left).
  Point Plot(int column, int row) const {
    Rect r{};
    GetControlBounds(Item(At(QCurveScreen::kCurve)), &r);
    return Point{SInt16(r.bottom - 3 - row), SInt16(r.left + 2 + column)};
  }
  // All three mouse events are given before Route runs once, and its result is what the caller
  // gets.
  SInt16 Drag(Point from, Point to) {
    TBUITestMouseDownGlobal(TBUITestLocalToGlobal(Window(), from));
    TBUITestMouseMoveGlobal(TBUITestLocalToGlobal(Window(), to));
    TBUITestMouseUpGlobal(TBUITestLocalToGlobal(Window(), to));
    return Route();
  }
  SInt16 Type(const char* text) {
    SInt16 r = 0;
    for (const char* c = text; *c; ++c) r |= Key(*c);
    return r;
  }
  // The job's curve at a byte offset, as (input, output) pairs while it runs.
  static std::vector<std::pair<UInt16, UInt16>> JobCurve(std::size_t at) {
    std::vector<std::pair<UInt16, UInt16>> out;
    for (std::size_t i = 0; i < kCurvePoints; ++i) {
      const UInt16 input = Job()->u16(at + 4 * i + 2);
      if (i > 0 && input <= out.back().first) break;
      if (i == 0 && input != 0) break;
      out.emplace_back(input, Job()->u16(at + 4 * i));
    }
    return out;
  }
  // Unused places are filled with zero pairs, whose input does not rise, so JobCurve stops there.
  // Points beyond kCurvePoints are dropped, and an empty list reads back as the single point (0,
  // 0).
  static void SetJobCurve(std::size_t at, std::vector<std::pair<UInt16, UInt16>> points) {
    for (std::size_t i = 0; i < kCurvePoints; ++i) {
      const auto p = i < points.size() ? points[i] : std::pair<UInt16, UInt16>{0, 0};
      Job()->set16(at + 4 * i, p.second);
      Job()->set16(at + 4 * i + 2, p.first);
    }
  }
  bool Colour(RGBColor expected) const {
    // Starting from 1, 1, 1 keeps a colour the editor never filled in from matching, as the
    // expected ones use only 0 and 65535.
    RGBColor c{1, 1, 1};
    Editor()->getCurveColor(&c);
    return c.red == expected.red && c.green == expected.green && c.blue == expected.blue;
  }
};

TEST_F(CurveScreenTest, RgbStartsOnTheStoredChannelWithTheHandleToolAndEditsTheJobsCurve) {
  prefs_.setS16(uipb::kToneChannel, 2);
  OpenCurves(3);
  // Planted once the screen is open; the check near the end expects the handle tool's number here
  // after the drag.
  Job()->setS16(uisb::kCurveMethodValue, 16);
  // The colour channels sit two places further down the menu than their numbers: channel 2 is item
  // 4, and channel 1 is item 3 in the switching test.
  EXPECT_EQ(GetControlValue(Item(At(QCurveScreen::kRGBChannelMenu))), 4);
  EXPECT_TRUE(Colour({0, 65535, 0}));
  EXPECT_EQ(Curves()->Record().tool, QCurveScreen::kHandleTool);
  EXPECT_EQ(GetControlValue(Item(At(QCurveScreen::kHandleTool))), 1);
  EXPECT_EQ(GetControlHilite(Item(At(QCurveScreen::kPaneTool))), 255);  // nothing to pan at 100%
  EXPECT_FALSE(Visible(QCurveScreen::kGamma));
  EXPECT_TRUE(Visible(QCurveScreen::kSave));
  // The preview holds 16 bits a channel.
  EXPECT_EQ(Curves()->Record().depth, 16);
  EXPECT_EQ(Text(QCurveScreen::kInputHigh), "65535");
  EXPECT_EQ(Text(QCurveScreen::kInput), "");
  Save("curves_rgb");

  // A handle dragged up from the middle of the line.
  Drag(Plot(96, 96), Plot(96, 140));
  const auto green = JobCurve(uisb::kCurveGreen);
  // Two end points plus the new handle. This has to stop the test on a mismatch, since green[1] is
  // read next.
  ASSERT_EQ(green.size(), 3u);
  EXPECT_EQ(green.front(), (std::pair<UInt16, UInt16>{0, 0}));
  EXPECT_GT(green[1].second, green[1].first);
  EXPECT_EQ(green.back().first, 65535);
  EXPECT_EQ(JobCurve(uisb::kCurveRed).size(), 0u);  // untouched: still without points
  EXPECT_EQ(Job()->s16(uisb::kCurveMethodValue), QCurveScreen::kHandleTool);
  Save("curves_rgb_edited");
}

TEST_F(CurveScreenTest, GammaMethodShowsTheGammaFieldAndTypedGammaReachesTheJob) {
  prefs_.setS16(uipb::kToneChannel, 0);
  OpenCurves(4);
  // The menu item's number is also the method's number in the job, as the next check shows.
  ChooseMenuItem(At(QCurveScreen::kMethodMenu), 3);
  EXPECT_EQ(Job()->s16(uisb::kCurveMethod), 3);
  EXPECT_TRUE(Visible(QCurveScreen::kGamma));
  EXPECT_FALSE(Visible(QCurveScreen::kZoom));
  EXPECT_FALSE(Visible(QCurveScreen::kSave));
  EXPECT_FALSE(Visible(QCurveScreen::kLoad));
  EXPECT_FALSE(IsControlActive(Item(At(QCurveScreen::kHandleTool))));

  Click(At(QCurveScreen::kGamma));
  // Selecting from 0 to -1 takes in the whole text, so the typed keys replace the old gamma
  // instead of joining it.
  SetEditTextSelection(Item(At(QCurveScreen::kGamma)), 0, -1);
  Type("1.5");
  // Gamma is kept in hundredths: 1.5 is stored as 150.
  EXPECT_EQ(Job()->s16(uisb::kGamma), 150);
  EXPECT_EQ(Editor()->getGammaValue(), 150);
  Save("curves_gamma");

  // "1" is taken as it is typed; "12" lies above the maximum: red, and not taken.
  SetEditTextSelection(Item(At(QCurveScreen::kGamma)), 0, -1);
  Type("12");
  // The first key alone stored 1.00 as 100, replacing the earlier 150; the second key made it 12,
  // and 1200 never arrives.
  EXPECT_EQ(Job()->s16(uisb::kGamma), 100);
  RGBColor colour{};
  UTCGetControlColor(Item(At(QCurveScreen::kGamma)), &colour, nullptr);
  EXPECT_EQ(colour.red, 65535);
  EXPECT_EQ(colour.green, 0);
}

TEST_F(CurveScreenTest, SwitchingTheChannelShowsItsGammaAndCurveAndTellsOnlyTheChannel) {
  prefs_.setS16(uipb::kToneChannel, 0);
  WithPreview(3);
  // Gammas lie two bytes apart by channel, so this is red's. It is written between WithPreview and
  // OpenDialog, which is why OpenCurves is not used here.
  Job()->setS16(uisb::kGamma + 2, 220);
  SetJobCurve(uisb::kCurveRed, {{0, 1000}, {30000, 40000}, {65535, 65535}});
  ASSERT_EQ(OpenDialog(3), 1);
  // The whole block is copied, so the comparison at the end catches a change in any setting, not
  // just in the curves.
  const UISB before = *Job();
  ChooseMenuItem(At(QCurveScreen::kRGBChannelMenu), 3);
  EXPECT_EQ(prefs_.s16(uipb::kToneChannel), 1);
  EXPECT_EQ(Curves()->Record().channel, 1);
  EXPECT_TRUE(Colour({65535, 0, 0}));
  EXPECT_EQ(Editor()->getHandleCount(), 3);
  auto* gamma = dynamic_cast<QMsgIntTextCtrl*>(QMsgBase::FromControl(Item(At(QCurveScreen::kGamma))));
  EXPECT_EQ(gamma->GetCurrentValue(), 220);
  EXPECT_EQ(std::memcmp(&before, Job(), sizeof before), 0);  // no record reported
}

TEST_F(CurveScreenTest, EachColourModeShowsItsChannelItemReadoutsAndColours) {
  const struct {
    SInt16 imageType, storedChannel;
    short channelItem;
    SInt16 channel;
    const char *inputHigh, *outputLow;
    RGBColor colour;
    const char* picture;
  } cases[] = {
      {2, 3, QCurveScreen::kGreyChannel, 0, "100%", "0%", {0, 0, 0}, "curves_grey"},
      {6, 1, QCurveScreen::kLabChannel, 0, "100%", "0%", {0, 0, 0}, "curves_lab"},
      {5, 4, QCurveScreen::kCMYKChannelMenu, 4, "100%", "0%", {0, 0, 0}, "curves_cmyk"},
      {5, 2, QCurveScreen::kCMYKChannelMenu, 2, "100%", "0%", {65535, 0, 65535}, "curves_cmyk_magenta"},
      {7, 9, QCurveScreen::kRGBChannelMenu, 3, "65535", "0", {0, 0, 65535}, "curves_rgb_blue"},
  };
  // The stored channel may not fit the image type: grey and Lab bring 3 and 1 down to 0, RGB
  // brings 9 down to 3, while CMYK keeps 4.
  for (const auto& c : cases) {
    prefs_.setS16(uipb::kToneChannel, c.storedChannel);
    OpenCurves(c.imageType);
    EXPECT_EQ(Curves()->ChannelItem(), c.channelItem) << c.picture;
    for (short item : {QCurveScreen::kRGBChannelMenu, QCurveScreen::kGreyChannel, QCurveScreen::kCMYKChannelMenu,
                       QCurveScreen::kLabChannel})
      EXPECT_EQ(Visible(item), item == c.channelItem) << c.picture << " item " << item;
    EXPECT_EQ(Curves()->Record().channel, c.channel) << c.picture;
    EXPECT_EQ(Text(QCurveScreen::kInputHigh), c.inputHigh) << c.picture;
    EXPECT_EQ(Text(QCurveScreen::kOutputLow), c.outputLow) << c.picture;
    EXPECT_TRUE(Colour(c.colour)) << c.picture;
    Save(c.picture);
    // Each case needs a dialog of its own, so this one is ended and the fixture's pointer cleared
    // before the next pass opens another.
    AIETerm();
    dialog_ = nullptr;
  }
}

TEST_F(CurveScreenTest, ReadoutsConvertLevelsToPercentages) {
  CurveInputPercentageTextControl input(8);
  const struct {
    unsigned short level;
    SInt16 percent;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {127, 50}, {128, 50}, {254, 100}, {255, 100}};
  // The percentage is level * 100 / 255, rounded to nearest: 1 gives 0.39 and so 0, 2 gives 0.78
  // and so 1, and 127 and 128 both land on 50.
  for (const auto& c : cases) EXPECT_EQ(input.ConvertValueToPercentage(c.level), c.percent) << c.level;
  Str255 text{};
  EXPECT_EQ(input.ValueToText(128, text), 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(text + 1), text[0]), "50%");
  // Without a buffer the conversion reports 0.
  EXPECT_EQ(input.ValueToText(128, nullptr), 0);
  CurveZoomTextControl zoom;
  EXPECT_EQ(zoom.ValueToText(133, text), 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(text + 1), text[0]), "133%");
}

class CurveFileScreenTest : public CurveScreenTest {
 protected:
  // The file dialog in front.
  static void SaveFront(const char* name) {
    EXPECT_EQ(noErr, TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath(name).c_str()));
  }
  // A folder in the fixture's home.
  std::string Path(const char* name = "") const { return MakerFolder() + "/Curves/" + name; }
  // The folder is created before its spec is made; calling this again is harmless, as existing
  // directories are accepted.
  FSSpec Folder() const {
    std::filesystem::create_directories(Path());
    FSSpec spec{};
    PathToFSSpec(Path().c_str(), &spec);
    return spec;
  }
  // A file that cannot be opened reads as an empty string.
  std::string Bytes(const char* name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(CurveFileScreenTest, SavedCurvesLoadBackAndACancelledLoadChangesNothing) {
  WithPreview(3);
  SetJobCurve(uisb::kCurveBlue, {{0, 0}, {32768, 50000}, {65535, 65535}});
  ASSERT_EQ(OpenDialog(3), 1);

  // The file dialog's answers are lined up before the click, because the dialog runs within it:
  // the saved file is read straight after.
  TBUITestFileDialogGoTo(Folder());
  TBUITestFileDialogTypeName("tones");
  TBUITestWhenIdle([] { SaveFront("curves_save_dialog"); });
  TBUITestFileDialogPress(kTBFileDialogDefault);
  Click(At(QCurveScreen::kSave));
  const std::string saved = Bytes("tones");
  // Four curves: master, red and green without points, blue of three.
  const std::string expected("\0\1\0\4" "\0\0" "\0\0" "\0\0" "\0\3" "\0\0\0\0" "\xC3\x50\x80\x00" "\xFF\xFF\xFF\xFF", 24);
  EXPECT_EQ(saved, expected);
  FSSpec file = Folder();
  PathToFSSpec(Path("tones").c_str(), &file);
  FInfo info{};
  ASSERT_EQ(FSpGetFInfo(&file, &info), noErr);
  EXPECT_EQ(info.fdType, FourCC("crvQ"));

  const std::vector<std::string> busBefore = gBus.lines;
  const UISB before = *Job();
  TBUITestFileDialogGoTo(Folder());
  TBUITestFileDialogPress(kTBFileDialogCancel);
  Click(At(QCurveScreen::kLoad));
  EXPECT_EQ(std::memcmp(&before, Job(), sizeof before), 0);
  EXPECT_EQ(gBus.lines, busBefore);

  // Blue gets a different curve, so the load has something to restore.
  SetJobCurve(uisb::kCurveBlue, {{0, 0}, {65535, 20000}});
  TBUITestFileDialogGoTo(Folder());
  TBUITestWhenIdle([] { SaveFront("curves_load_dialog"); });
  TBUITestFileDialogOpen("tones");
  Click(At(QCurveScreen::kLoad));
  EXPECT_EQ(JobCurve(uisb::kCurveBlue),
            (std::vector<std::pair<UInt16, UInt16>>{{0, 0}, {32768, 50000}, {65535, 65535}}));
  // The screen's record must follow the job as well; index 3 is blue, after master, red and green.
  EXPECT_EQ(CurvePointCount(Curves()->Record().curves[3]), 3);
}

}  // namespace
}  // namespace tooltest
