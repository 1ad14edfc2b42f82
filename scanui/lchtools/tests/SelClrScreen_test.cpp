// SPDX-License-Identifier: GPL-3.0-or-later
// The selective-colour screen in the tool dialog, used as a person does:
// replacements added and deleted, colours typed, picked with the droppers
// and dragged on the wheel, the colour space and the mapping switched, and
// what each lands in the job.
#include "LchScreenFixture.h"

#include "PassingConverter.h"

#include <glimmerset/SelClrScreen.h>

namespace selclrscreen_test {

enum : SInt16 { kSelClrTool = 12 };
// The settings block's selective-colour fields.
enum : std::size_t {
  // Byte offsets. A colour takes three 16-bit values, 6 bytes, and there is room for eight
  // replacements: kFrom + 48 is kTo, kTo + 48 is kRangeLow, and kRangeLow + 48 is kRangeWidth.
  // kEnabled has one 16-bit value for each of the eight. kMapWord is the exception: it is an
  // offset into the tool's own settings, prefs_, and not into the job.
  kCount = 2476, kCurrent = 2478, kArea = 2480, kEnabled = 2482, kFrom = 2498, kTo = 2546, kRangeLow = 2594,
  kRangeWidth = 2642, kMapWord = 1096
};
using S = QSelClrScreen;

// The screen over a converter that hands each colour on unchanged, so the
// RGB and CMYK fields and the swatches show numbers that follow the colours
// (the dialog's own converter has no profiles here).
selclrtest::PassingConverter gPassing;
// FromJob and ToJob only give the conversions the signature the screen table asks for. The record
// arrives untyped, so the size registered with them must be that of SCS_ScreenSetting.
SInt16 FromJob(void* record, UISB* job, UIPB* params, AICMainDlg*) {
  return SInt16(UISB_To_LCHSelClrScreenData(job, params, static_cast<SCS_ScreenSetting*>(record)));
}
SInt16 ToJob(void* record, UISB* job, UIPB* params, AICMainDlg*) {
  return SInt16(LCHSelClrScreenData_To_UISB(static_cast<const SCS_ScreenSetting*>(record), job, params));
}
// Hands the screen a converter with static lifetime, so it is still there however late the dialog
// lets go of the screen.
QScreenBase* MakePassing(DialogRef dialog, short placement, AICMainDlg*) {
  return new QSelClrScreen(dialog, placement, &gPassing, kSCSMaxSettings);
}

class SelClrScreenTest : public lchscreentest::LchScreenTest {
 protected:
  void SetUp() override {
    LchScreenTest::SetUp();
    // Done before a test opens the dialog, so that the tool's screen is made by MakePassing.
    AICRegisterScreenClass(AICScreenClass{kAICSelColorScreen, 0xF8, MakePassing, sizeof(SCS_ScreenSetting), FromJob,
                                          ToJob, 0});
  }
  SInt16 Open() { return LchScreenTest::Open(kSelClrTool); }
  S* Screen() const { return static_cast<S*>(gAICDlgObj->Screen()); }
  // Channel k (0 L, 1 C, 2 H) of a colour of replacement i in the job.
  static UInt16 Stored(std::size_t field, int i, int k) { return Job()->u16(field + 6 * i + 2 * k); }
  static void SetStored(std::size_t field, int i, UInt16 L, UInt16 C, UInt16 H) {
    Job()->set16(field + 6 * i, L);
    Job()->set16(field + 6 * i + 2, C);
    Job()->set16(field + 6 * i + 4, H);
  }
  // Two replacements in the job, the second current.
  static void TwoInTheJob() {
    // The count is a number of rows but the current replacement is an index from 0, so 1 means the
    // second. Percentages and hues are stored with 65535 as full scale: 20.0 is 13107, 120.0
    // degrees is 21845, and the hue width of 5461 is 30.0 degrees.
    Job()->setS16(kCount, 2);
    Job()->setS16(kCurrent, 1);
    Job()->set16(kArea, 0x8001);
    for (int i = 0; i < 2; ++i) {
      Job()->setS16(kEnabled + 2 * i, 1);
      SetStored(kRangeWidth, i, 65535, 65535, 5461);
      SetStored(kRangeLow, i, 0, 0, 0);
    }
    SetStored(kFrom, 0, 32768, 32768, 0);
    SetStored(kTo, 0, 32768, 32768, 0);
    SetStored(kFrom, 1, 13107, 19661, 21845);  // 20.0, 30.0, 120.0
    SetStored(kTo, 1, 39321, 19661, 21845);    // 60.0, 30.0, 120.0
  }
  std::string StaticText(SInt16 k) const {
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect r{};
    GetDialogItem(dialog_, ScreenItem(k), &type, &handle, &r);
    Str255 s{};
    GetDialogItemText(handle, s);
    // The item's text is a Pascal string: its length is in the first byte and the characters
    // follow.
    return std::string(reinterpret_cast<char*>(s + 1), s[0]);
  }
  // A click on row n's from swatch in the list's browser (the item after
  // the to dropper).
  void ClickRow(DataBrowserItemID n) {
    // The swatch is used and not the check box, as a click there would also switch the replacement
    // on or off.
    Rect cell{};
    TBGetDataBrowserCellRect(Item(ScreenItem(S::kToDropper + 1)), n, kQColorListFrom, &cell);
    TBUITestClick(Window(), Point{SInt16((cell.top + cell.bottom) / 2), SInt16((cell.left + cell.right) / 2)});
    Route();
  }
  void Pick(SInt16 depth, UInt16 a, UInt16 b, UInt16 c, SInt16 format, SInt16 modifiers = 0) {
    // Goes straight to the screen as a dropper command, without a click in the preview, so a test
    // can choose any depth and format. Whether the reading is taken depends on the dropper that is
    // on.
    AICMainDlg::DropperReading reading{3, depth, format, modifiers, {a, b, c, 0}};
    gAICDlgObj->SendCommandToScreen(qcmd_SetDropperValue, &reading);
  }
};

TEST_F(SelClrScreenTest, AJobWithoutReplacementsGetsTheDefaultRowWrittenBackOnTheFirstChange) {
  WithPreview(3);
  Job()->setS16(kCount, 0);
  ASSERT_EQ(1, Open());
  EXPECT_EQ("100.0", Text(S::kDeltaL));
  EXPECT_EQ("30.0", Text(S::kDeltaL + 2));
  EXPECT_EQ("50.0", Text(S::kFromL));
  EXPECT_EQ("0.0", Text(S::kToL + 2));
  EXPECT_EQ(1, Screen()->FromToMode());
  EXPECT_FALSE(IsControlActive(Item(ScreenItem(S::kDelete)))) << "one row cannot be deleted";
  EXPECT_TRUE(IsControlActive(Item(ScreenItem(S::kNew))));
  Save("selective_colour");
  // Opening leaves the job as it was, with no replacements. This change concerns only the mapping,
  // yet it writes the whole record, so the default row lands in the job with it.
  Click(ScreenItem(S::kMappingCheck));
  EXPECT_EQ(1, Job()->s16(kCount));
  EXPECT_EQ(0, Job()->s16(kCurrent));
  // Hues 345.0 to 15.0 degrees: stored from where the range starts.
  EXPECT_EQ(62804, Stored(kRangeLow, 0, 2));
  EXPECT_EQ(32768, Stored(kFrom, 0, 0));
  EXPECT_EQ(1, prefs_.u16(kMapWord) & 1) << "the mapping is on";
}

TEST_F(SelClrScreenTest, NewAddsUpToEightRowsAndDeleteTakesTheCurrentOne) {
  WithPreview(3);
  TwoInTheJob();
  ASSERT_EQ(1, Open());
  EXPECT_EQ("20.0", Text(S::kFromL)) << "the job's current replacement";
  EXPECT_EQ("120.0", Text(S::kFromL + 2));
  for (int n = 3; n <= 8; ++n) {
    Click(ScreenItem(S::kNew));
    EXPECT_EQ(n, Job()->s16(kCount));
    // The second row was current at the start, so the first new row gets index 2, which is n - 1
    // for n = 3, and so on up to index 7.
    EXPECT_EQ(n - 1, Job()->s16(kCurrent)) << "the new row follows the current one and becomes current";
  }
  EXPECT_FALSE(IsControlActive(Item(ScreenItem(S::kNew))));
  EXPECT_EQ("8", StaticText(S::kCount));
  Click(ScreenItem(S::kNew));
  // The button is inactive at eight rows, so the extra click must leave the count alone.
  EXPECT_EQ(8, Job()->s16(kCount));
  Save("selective_colour_eight");
  // Back to the second row: its colours come back on the controls.
  ClickRow(2);
  EXPECT_EQ(1, Job()->s16(kCurrent));
  EXPECT_EQ("20.0", Text(S::kFromL));
  Click(ScreenItem(S::kDelete));
  EXPECT_EQ(7, Job()->s16(kCount));
  // The first row added came directly after row 2 and has moved up into its place. Its 50.0 is the
  // default lightness, where the deleted row had 20.0.
  EXPECT_EQ("50.0", Text(S::kFromL)) << "the default row that followed is current";
  EXPECT_EQ(32768, Stored(kFrom, 0, 0)) << "the first row is untouched";
  EXPECT_TRUE(IsControlActive(Item(ScreenItem(S::kNew))));
}

TEST_F(SelClrScreenTest, TypedValuesLandInTheCurrentReplacement) {
  WithPreview(3);
  TwoInTheJob();
  ASSERT_EQ(1, Open());
  struct Case {
    SInt16 field;
    const char* typed;
    std::size_t at;
    int channel;
    UInt16 stored;
    SInt16 mode;
  } cases[] = {
      {S::kFromL, "40.0\t", kFrom, 0, 26214, 1},
      {S::kToL + 1, "10.0\t", kTo, 1, 6554, 2},
      {S::kDeltaL + 1, "50.0\t", kRangeWidth, 1, 32768, 2},  // the width leaves the mode
      {S::kFromL + 2, "90.0\t", kFrom, 2, 16384, 1},
  };
  // The order of the cases matters for the mode: a from field sets 1 and a to field 2, and the
  // width typed third must leave the 2 set just before it. Stored values are rounded from a full
  // scale of 65535: 10.0 is 6553.5 and becomes 6554, and 90.0 degrees is 16383.75 and becomes
  // 16384.
  for (const Case& c : cases) {
    TypeInto(c.field, c.typed);
    EXPECT_EQ(c.stored, Stored(c.at, 1, c.channel)) << c.typed;
    EXPECT_EQ(c.mode, Screen()->FromToMode()) << c.typed;
  }
  EXPECT_EQ(32768, Stored(kFrom, 0, 0)) << "the other replacement keeps its colours";
  // A typed RGB value goes back through the converter into the colour.
  TypeInto(S::kToRGB, "250\t");
  EXPECT_EQ(2, Screen()->FromToMode());
  EXPECT_GT(Stored(kTo, 1, 0), 60000) << "the lightness follows the first channel";
  // The converter passes the samples on unchanged, so the first channel becomes the lightness: 250
  // / 255 is 98.0 percent.
  EXPECT_EQ("98.0", Text(S::kToL));
  Save("selective_colour_typed");
}

TEST_F(SelClrScreenTest, TheFromDropperMovesLinkedColoursTogetherAndTheToDropperOnlyTheTo) {
  WithPreview(3);
  Job()->setS16(kCount, 0);
  ASSERT_EQ(1, Open());
  Pick(8, 255, 128, 0, 9);
  // The count doubles as a sign that nothing was written: the default row reaches the job only
  // with a first change.
  EXPECT_EQ(0, Job()->s16(kCount)) << "no dropper on: nothing taken";
  Click(ScreenItem(S::kFromDropper));
  EXPECT_EQ(S::kFromDropper, Screen()->ActivePicker());
  // An 8-bit LCH reading: 255 is full scale.
  Pick(8, 255, 128, 0, 9);
  EXPECT_EQ(65535, Stored(kFrom, 0, 0));
  EXPECT_EQ(Stored(kFrom, 0, 1), Stored(kTo, 0, 1)) << "from and to were linked";
  EXPECT_EQ(65535, Stored(kTo, 0, 0));
  EXPECT_EQ("100.0", Text(S::kToL));
  Click(ScreenItem(S::kToDropper));
  EXPECT_EQ(S::kToDropper, Screen()->ActivePicker());
  EXPECT_EQ(0, GetControlValue(Item(ScreenItem(S::kFromDropper)))) << "one dropper at a time";
  EXPECT_EQ(2, Screen()->FromToMode());
  Pick(16, 32768, 0, 16384, 9);
  // A 16-bit reading is already on the job's scale, so half lightness arrives as the same 32768.
  // The from colour, left at 65535 by the pick before, shows that the link does not work in this
  // direction.
  EXPECT_EQ(32768, Stored(kTo, 0, 0));
  EXPECT_EQ(65535, Stored(kFrom, 0, 0)) << "the from colour stays";
  Save("selective_colour_dropper");
  Click(ScreenItem(S::kToDropper));
  // A second click on the dropper that is on turns it off, and no picker is left active.
  EXPECT_EQ(0, Screen()->ActivePicker());
}

TEST_F(SelClrScreenTest, TheRangeDropperWidensTheRangeToTakeThePickIn) {
  WithPreview(3);
  TwoInTheJob();
  ASSERT_EQ(1, Open());
  // The hue width of the second replacement, read after opening, so that only the pick can account
  // for a difference.
  const UInt16 widthBefore = Stored(kRangeWidth, 1, 2);
  Click(ScreenItem(S::kRangeDropper));
  Pick(8, 128, 128, 200, 9);  // hue about 282 degrees, outside 90 to 120
  EXPECT_GT(Stored(kRangeWidth, 1, 2), widthBefore);
  EXPECT_EQ(Text(S::kDeltaL + 2).empty(), false);
}

TEST_F(SelClrScreenTest, SwitchingToCMYKShowsTheColoursAgainWithoutChangingThem) {
  WithPreview(3);
  TwoInTheJob();
  ASSERT_EQ(1, Open());
  EXPECT_TRUE(IsControlVisible(Item(ScreenItem(S::kFromRGB))));
  EXPECT_FALSE(IsControlVisible(Item(ScreenItem(S::kFromRGB + 3)))) << "no K with RGB";
  const std::string red = Text(S::kFromRGB) + " " + Text(S::kFromRGB + 1) + " " + Text(S::kFromRGB + 2);
  ChooseMenuItem(ScreenItem(S::kSpaceMenu), 2);
  // The low bits hold the colour space, 1 for RGB and 2 for CMYK, and the top bit must survive the
  // switch.
  EXPECT_EQ(0x8002, Job()->u16(kArea));
  EXPECT_TRUE(IsControlVisible(Item(ScreenItem(S::kFromRGB + 3))));
  EXPECT_NE(red, Text(S::kFromRGB) + " " + Text(S::kFromRGB + 1) + " " + Text(S::kFromRGB + 2)) << "CMYK in place of RGB";
  // The job keeps the LCH colours. The RGB or CMYK numbers are worked out from them for display,
  // so the switch must not send them back through the converter into the job.
  EXPECT_EQ(13107, Stored(kFrom, 1, 0));
  EXPECT_EQ(21845, Stored(kFrom, 1, 2));
  Save("selective_colour_cmyk");
}

TEST_F(SelClrScreenTest, DraggingTheFromMarkOnTheWheelMovesTheColour) {
  WithPreview(3);
  TwoInTheJob();
  ASSERT_EQ(1, Open());
  auto* wheel = ObjectAt<SCSColorWheel>(S::kWheel);
  ASSERT_NE(nullptr, wheel);
  // The mark's place depends on the colour, so the wheel is asked for it. The end point is
  // relative to it, which is why the test only checks that the hue has left 21845, or 120.0
  // degrees.
  const Point from = wheel->FromMark();
  Drag(from, Point{SInt16(from.v + 25), SInt16(from.h - 25)});
  EXPECT_NE(21845, Stored(kFrom, 1, 2)) << "the hue moved";
  EXPECT_EQ(1, Screen()->FromToMode());
  Save("selective_colour_wheel_dragged");
}

TEST_F(SelClrScreenTest, TheCustomMappingColourStaysChosenWhenThePickerIsCancelled) {
  WithPreview(3);
  TwoInTheJob();
  ASSERT_EQ(1, Open());
  // The mapping-colour button pressed, the menu's fourth item chosen, the
  // colour picker cancelled.
  MenuRef menu = GetMenu(17248);
  ASSERT_NE(nullptr, menu);
  const Rect button = Bounds(S::kMappingButton);
  const Point corner = TBUITestLocalToGlobal(Window(), Point{button.top, button.left});
  Rect entry{};
  // The menu is measured as if popped up with its first item at the button's top left corner, in
  // global coordinates. The release has to land in this rectangle.
  TBGetPopUpMenuItemRect(menu, corner.v, corner.h, 1, 4, &entry);
  DisposeMenu(menu);
  const Point there{SInt16((entry.top + entry.bottom) / 2), SInt16((entry.left + entry.right) / 2)};
  // The answer is set before the press, because the picker opens while the click is being handled.
  // It is a refusal that still carries a colour, so a screen that ignored the refusal would end up
  // with 65535 in red.
  TBUITestAnswerColorPicker(false, RGBColor{65535, 0, 0});
  TBUITestMouseDownGlobal(TBUITestLocalToGlobal(Window(), Centre(ScreenItem(S::kMappingButton))));
  TBUITestMouseMoveGlobal(there);
  TBUITestMouseUpGlobal(there);
  Route();
  // Bits 4 to 7 of the mapping word hold the chosen colour's number, here the fourth item. Bit 0
  // of the same word is the mapping's on switch.
  EXPECT_EQ(4, (prefs_.u16(kMapWord) >> 4) & 0xF) << "the custom colour is chosen";
  EXPECT_EQ(32768, Screen()->Setting().customMappingRGB.red) << "and keeps its colour";
  EXPECT_EQ(nullptr, GetMenuHandle(17248)) << "the menu is gone again";
  Save("selective_colour_mapping");
}

}  // namespace selclrscreen_test
