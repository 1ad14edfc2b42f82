// SPDX-License-Identifier: GPL-3.0-or-later
// The density-range screen in the tool dialog over a job: indicators
// dragged, densities typed, modes and channels switched, droppers and the
// automatic range, each change checked in the job's settings.
#include "ToolFixture.h"

#include <glimmerset/DRangeScreen.h>

#include <servicore/JobDatabase.h>
#include <servicore/PreviewImage.h>
#include <servicore/SequenceSelection.h>

#include <pixelmill/DensityRange.h>
#include <pixelmill/FilmTables.h>
#include <pixelmill/Histogram.h>

#include <glimmerset/PreviewBuffer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <functional>

#include <utilkit/ControlAccess.h>

namespace tooltest {
namespace {

// Checks density-range editing at three levels: the conversion between densities and display
// positions, the live screen, and the functions that copy between the screen's record and the
// settings. The screen tests plant densities in a job, act through mouse, keys and droppers, and
// compare the job with the record, the indicators and the text fields. Tests that address items
// call OpenOver first, since it sets base_, the offset from the numbers below to dialog items.
// Densities are whole numbers with 10000 for 1.0, and index 0 is the master or grey range,
// followed by red, green and blue.
enum : SInt16 {
  kHistogram = 1, kMasterMode, kChannelMode, kChannelPopup, kValueText, kIndicators, kSpectrum, kDMaxText,
  kDMinText, kDMaxPicker, kDMinPicker, kAutomatic,
};

TEST(DRangeConverter, MapsDensitiesAndDisplayValuesBothWays) {
  // The scale runs backwards: the highest density, 30000, is display value 0 and the lowest, 500,
  // is 255. Values outside are held at the ends in both directions. For 15250 the position is
  // 14750 * 255 / 29500 = 127.5, rounded to 128.
  const DRangeDensToDispConverter256 c(30000, 500);
  struct Case {
    UInt16 density;
    short display;
  } toDisplay[] = {{30000, 0}, {40000, 0}, {500, 255}, {0, 255}, {15250, 128}, {29999, 0}, {501, 255}};
  for (const Case& k : toDisplay) EXPECT_EQ(k.display, c.DensityToDisplayValue(k.density)) << k.density;
  struct Back {
    short display;
    UInt16 density;
  } toDensity[] = {{128, 15192}, {0, 30000}, {-1, 30000}, {255, 500}, {300, 500}, {1, 29884}};
  // Going back does not restore the exact density, as one display step covers about 116: 128 gives
  // 30000 - 128 * 29500 / 255, about 15192, not 15250.
  for (const Back& k : toDensity) EXPECT_EQ(k.density, c.DisplayValueToDensity(k.display)) << k.display;
}

class DRangeScreenTest : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    AICRegisterScreenClass(AICScreenClass{kAICDRangeScreen, 0xFF, nullptr, 0, nullptr, nullptr, 0});
    AICRegisterDRangeScreens();
  }
  // A colour (or grey) job with its densities: master 25000/1000, red,
  // green, blue one step apart.
  void OpenOver(SInt16 imageType, UInt16 adrFlags = 0, SInt16 channel = 0, SInt16 material = kMaterialReflective,
                const std::function<void(UISB*)>& adjust = nullptr) {
    // The preview comes first, and all settings are in place before OpenDialog, so the screen's
    // first reading finds them.
    WithPreview(imageType);
    prefs_.setS16(uipb::kMaterial, material);
    UISB* job = Job();
    job->set16(uisb::kAutoFlags, adrFlags);
    // Gives DMax 25000, 24000, 23000, 22000 and DMin 1000, 1500, 2000, 2500, so each channel can
    // be told apart by its numbers. The fields are two bytes apart.
    for (int k = 0; k < 4; ++k) {
      job->set16(uisb::kDMax + 2 * k, UInt16(25000 - 1000 * k));
      job->set16(uisb::kDMin + 2 * k, UInt16(1000 + 500 * k));
    }
    // Runs after the defaults, so a test can replace single densities, and before the screen
    // opens.
    if (adjust) adjust(job);
    prefs_.setS16(uipb::kToneChannel, channel);
    ASSERT_EQ(1, OpenDialog(1));
    ASSERT_EQ(kAICDRangeScreen, gAICDlgObj->ScreenNumber());
    base_ = gAICDlgObj->Screen()->ItemBase();
  }
  SInt16 At(SInt16 item) const { return SInt16(base_ + item); }
  // The unchecked cast relies on OpenOver having confirmed the screen's number.
  QDRangeScreen* DRScreen() const { return static_cast<QDRangeScreen*>(gAICDlgObj->Screen()); }
  DRangeDMinDMaxIndicators* Pair() const {
    return dynamic_cast<DRangeDMinDMaxIndicators*>(QMsgBase::FromControl(Item(At(kIndicators))));
  }
  // Takes an item number that has already been through At(), whereas Type() adds the base itself.
  std::string Text(SInt16 item) const {
    Str255 text{};
    GetDialogItemText(reinterpret_cast<Handle>(Item(item)), text);
    return std::string(reinterpret_cast<char*>(text + 1), text[0]);
  }
  // Window point of the low (DMax) or high (DMin) indicator.
  Point IndicatorAt(bool low) const {
    // The low indicator marks DMax because high densities have low display values and lie to the
    // left.
    QIndicatorBase* indicator = low ? Pair()->LowIndicator() : Pair()->HighIndicator();
    short position = 0;
    indicator->GetIndicatorUIInfo(&position, nullptr, nullptr);
    Rect r{};
    GetControlBounds(Item(At(kIndicators)), &r);
    return Point{SInt16(r.top + 5), position};  // within the icon's triangle
  }
  // The click gives the field the focus, and the selection makes the first key replace the old
  // text. Each key is handled on its own, so the field also sees the unfinished numbers.
  void Type(SInt16 item, const char* text) {
    Click(At(item));
    SetEditTextSelection(Item(At(item)), 0, -1);
    for (const char* p = text; *p; ++p) Key(*p);
  }
  // Hands the dialog three densities as if sampled from the image, then runs its dropper handling.
  // Which end of the range they change depends on the picker turned on before.
  void Pick(UInt16 r, UInt16 g, UInt16 b) {
    gAICDlgObj->SetPicks({3, 16, {r, g, b, 0}, 0}, {});
    gAICDlgObj->HandleDropperClick(nullptr);
  }
  UInt16 DMax(int k) { return Job()->u16(uisb::kDMax + 2 * k); }
  UInt16 DMin(int k) { return Job()->u16(uisb::kDMin + 2 * k); }

  short base_ = 0;
};

// A negative's preview from a scanner deeper than a byte holds bytes of
// density steps: the screen's histograms count each byte at its density on
// the screen's density scale (read as a level, a middle byte fell near the
// scale's light end).
TEST_F(DRangeScreenTest, TheHistogramsCountANegativesBytesAtTheirDensity) {
  constexpr UInt8 kStep = 128;
  WithPreview(3);
  PRVMGetPreviewImage()->material = kMaterialNegative;
  // The premise of the test: if this material's preview did not hold density bytes, the expected
  // position below would mean nothing.
  ASSERT_TRUE(Policy_PreviewHoldsDensityBytes(kMaterialNegative));
  IMAGEBUF image{};
  ASSERT_EQ(1, PRVMLockPreviewBuffer(kPreviewImageBuffer, &image));
  // Rows are filled one at a time because rowBytes, not the width, separates them. With three
  // bytes to a pixel and the same byte everywhere, the three channels must peak at the same place.
  for (SInt32 y = 0; y < image.height; ++y) std::memset(image.planes[0] + Size(y) * image.rowBytes, kStep, Size(image.width) * 3);
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  prefs_.setS16(uipb::kMaterial, kMaterialNegative);
  ASSERT_EQ(1, OpenDialog(1));
  ASSERT_EQ(kAICDRangeScreen, gAICDlgObj->ScreenNumber());
  const double density = IP2_Level2Density(16, NEG_PreviewLevel(kStep, 16));
  // The histograms' scale: the material's whole density range.
  const double high = AICMainDlg::GetMaximumDMax(Job(), &prefs_), low = AICMainDlg::GetMinimumDMin(Job(), &prefs_);
  // Turns the density into a histogram position, with the highest density at 0 and the lowest at
  // 255; one halfway between gives 127.5 and so 128.
  const int expected = int(std::lround((high - density) * 255 / (high - low)));
  UInt32* counts[4] = {};
  Handle storage = gAICDlgObj->HistogramStorage();
  ASSERT_NE(nullptr, storage);
  // The count pointers lead into the locked storage, so they are used only until the unlock below.
  ASSERT_TRUE(LockHistogram256Storage(storage, 3, &counts[0], &counts[1], &counts[2], &counts[3]));
  for (int c = 0; c < 3; ++c) {
    const auto peak = std::max_element(counts[c], counts[c] + 256) - counts[c];
    EXPECT_NEAR(expected, peak, 2) << "channel " << c;
  }
  UnlockHistogram256Storage(storage);
}

TEST_F(DRangeScreenTest, ShowsTheJobsMasterRangeAndDragsGoIntoTheJob) {
  OpenOver(3);
  EXPECT_EQ("2.5000", Text(At(kDMaxText)));
  EXPECT_EQ("0.1000", Text(At(kDMinText)));
  // The indicators move in display steps of about 116 on the scale from 30000 to 500, so a
  // tolerance of 120 allows for one step.
  EXPECT_NEAR(25000, Pair()->GetDMaxValue(), 120) << "the pair starts at the job's DMax";
  Save("drange_master");
  const Point from = IndicatorAt(true);
  TBUITestDrag(Window(), from, Point{from.v, SInt16(from.h + 40)});
  Route();
  const UInt16 dragged = DMax(0);
  EXPECT_LT(dragged, 25000);
  // No tolerance here: after a drag the job, the indicator and the record must hold the very same
  // number.
  EXPECT_EQ(Pair()->GetDMaxValue(), dragged);
  EXPECT_EQ(dragged, DRScreen()->Record().dmax[0]);
  // The DMax field follows the indicator.
  char shown[16];
  // The fraction is padded to four digits, so 20500 reads 2.0500 and not 2.500.
  std::snprintf(shown, sizeof shown, "%u.%04u", dragged / 10000, dragged % 10000);
  EXPECT_EQ(shown, Text(At(kDMaxText)));
  Save("drange_dragged");
}

TEST_F(DRangeScreenTest, TheDMinIndicatorStopsTwoPixelsRightOfDMax) {
  OpenOver(3);
  const Point dmin = IndicatorAt(false);
  // The target lies 30 pixels beyond the DMax indicator, so only the limit between the two can
  // stop the drag.
  TBUITestDrag(Window(), dmin, Point{dmin.v, SInt16(IndicatorAt(true).h - 30)});
  Route();
  EXPECT_GT(DMax(0), DMin(0));
  EXPECT_GE(Pair()->GetHiIndicatorValue() - Pair()->GetLoIndicatorValue(), 2);
}

TEST_F(DRangeScreenTest, ATypedDensityGoesIntoTheJobAndOutOfRangeOnesAreRefused) {
  OpenOver(3);
  Type(kDMinText, "0.2");
  EXPECT_EQ(2000, DMin(0));
  EXPECT_NEAR(2000, Pair()->GetDMinValue(), 120);
  Type(kDMaxText, "5");  // above the reflective scale's 3.0
  // 5 stands for 50000, above the scale's 30000, so the job keeps its former DMax.
  EXPECT_EQ(25000, DMax(0));
  Save("drange_typed");
}

TEST_F(DRangeScreenTest, PerChannelModeEditsTheChosenChannelOnly) {
  OpenOver(3);
  Click(At(kChannelMode));
  // Bit 0x4 of the flags is the per-channel mode. Turning it on moves the stored channel from
  // master to red, and turning it off below returns it to 0.
  EXPECT_EQ(0x4, Job()->u16(uisb::kAutoFlags) & 0x4);
  EXPECT_EQ(1, prefs_.s16(uipb::kToneChannel));
  EXPECT_EQ("2.4000", Text(At(kDMaxText)));  // red
  // In this popup the item number equals the channel number, so 2 is green.
  ChooseMenuItem(At(kChannelPopup), 2);
  EXPECT_EQ(2, prefs_.s16(uipb::kToneChannel));
  EXPECT_EQ("2.3000", Text(At(kDMaxText)));
  Save("drange_green");
  const Point from = IndicatorAt(true);
  TBUITestDrag(Window(), from, Point{from.v, SInt16(from.h + 20)});
  Route();
  EXPECT_LT(DMax(2), 23000);
  EXPECT_EQ(24000, DMax(1));
  EXPECT_EQ(22000, DMax(3));
  Click(At(kMasterMode));
  EXPECT_EQ(0, Job()->u16(uisb::kAutoFlags) & 0x4);
  EXPECT_EQ(0, prefs_.s16(uipb::kToneChannel));
}

// Switching to a range lying wholly on the light side of the old one: the
// pair takes both points however they lie against the old ones.
TEST_F(DRangeScreenTest, ThePairTakesARangeBeyondTheOldOne) {
  // Red's whole range, 1500 to 600, lies below the master's DMin of 3400. If the new DMax were
  // held against the old DMin, it would stop at 3400.
  OpenOver(3, 0, 0, kMaterialReflective, [](UISB* job) {
    job->set16(uisb::kDMin, 3400);      // master
    job->set16(uisb::kDMax + 2, 1500);  // red, lighter than the master's DMin
    job->set16(uisb::kDMin + 2, 600);
  });
  Click(At(kChannelMode));
  ASSERT_EQ(1, DRScreen()->Record().channel);
  EXPECT_NEAR(1500, Pair()->GetDMaxValue(), 120);
  EXPECT_NEAR(600, Pair()->GetDMinValue(), 120);
  Save("drange_light_range");
}

TEST_F(DRangeScreenTest, StoredChannelsOutsideTheRangeAreClampedBeforeUse) {
  // Flag 0x4 makes the stored channel count; 9 is brought down to 3, whose DMax is 22000.
  OpenOver(3, 0x4, 9);
  EXPECT_EQ(3, DRScreen()->Record().channel);
  EXPECT_EQ("2.2000", Text(At(kDMaxText)));
  Save("drange_blue");
}

TEST_F(DRangeScreenTest, DroppersPickDensitiesWithinTheScale) {
  OpenOver(3);
  // The scanner's highest DMin (the simulated scanner answers one) bounds DMin picks.
  const UInt16 range = DRScreen()->Record().dminRange[0];
  ASSERT_GT(range, 500);
  ASSERT_LT(range, 9000);
  // Stands in the table for the scanner's own limit, known only at run time. No real result can be
  // 1, since DMin never goes below 500.
  constexpr UInt16 kRange = 1;
  Click(At(kDMaxPicker));
  // The active picker is reported by its item number: 10 is kDMaxPicker and 11 is kDMinPicker.
  EXPECT_EQ(10, DRScreen()->ActivePicker());
  struct Case {
    SInt16 picker;
    UInt16 r, g, b;
    UInt16 dmax, dmin;
  } cases[] = {
      {kDMaxPicker, 12000, 15000, 9000, 15000, 1000},  // master: the largest of the three
      {kDMaxPicker, 1000, 1000, 1000, 1000, 998},      // DMin makes room below
      {kDMaxPicker, 50000, 50000, 50000, 30000, 998},  // clamped to the scale's top
      {kDMinPicker, 20000, 9000, 30000, 30000, kRange},  // the smallest, lowered to the range
      {kDMinPicker, 100, 100, 100, 30000, 500},          // never below the scale's end
      {kDMinPicker, 2000, 700, 900, 30000, 700},
  };
  // The cases build on each other in one job. Picking 1000 for DMax pushes DMin from 1000 to 998,
  // two below it, and the next case still finds 998; the DMax of 30000 then stays through the DMin
  // picks.
  for (const Case& c : cases) {
    if (DRScreen()->ActivePicker() != (c.picker == kDMaxPicker ? 10 : 11)) Click(At(c.picker));
    Pick(c.r, c.g, c.b);
    EXPECT_EQ(c.dmax, DMax(0)) << c.r;
    EXPECT_EQ(c.dmin == kRange ? range : c.dmin, DMin(0)) << c.r;
  }
  EXPECT_EQ(range, DRScreen()->Record().dminRange[0]) << "refreshes keep the scanner's range";
  EXPECT_EQ(0, GetControlValue(Item(At(kDMaxPicker))));  // turning one picker on released the other
  Save("drange_picked");
}

// In a negative the dense parts are the light parts of the scene, so the DMax picker sets DMin
// here and leaves DMax alone.
TEST_F(DRangeScreenTest, OnNegativeFilmTheDroppersSwap) {
  OpenOver(3, 0, 0, kMaterialNegative);
  Click(At(kDMaxPicker));
  Pick(2000, 2000, 2000);
  EXPECT_EQ(2000, DMin(0));
  EXPECT_EQ(25000, DMax(0));
}

TEST_F(DRangeScreenTest, TheAutomaticRangeIsComputedAndAManualChangeTurnsItOff) {
  OpenOver(3);
  Click(At(kAutomatic));
  // The mask takes in two bits, so this also demands that 0x2 is clear.
  EXPECT_EQ(0x1, Job()->u16(uisb::kAutoFlags) & 0x3);
  EXPECT_EQ(1, GetControlValue(Item(At(kAutomatic))));
  const Point from = IndicatorAt(true);
  TBUITestDrag(Window(), from, Point{from.v, SInt16(from.h + 10)});
  Route();
  EXPECT_EQ(0, Job()->u16(uisb::kAutoFlags) & 0x1);
  EXPECT_EQ(0, GetControlValue(Item(At(kAutomatic))));
}

TEST_F(DRangeScreenTest, GreyJobsHaveOneRangeAndNoModes) {
  // The per-channel flag and channel 2 are passed on purpose: a grey job must ignore both and use
  // range 0.
  OpenOver(2, 0x4, 2);
  EXPECT_EQ(0, DRScreen()->Record().channel);
  EXPECT_FALSE(IsControlVisible(Item(At(kChannelMode))));
  EXPECT_FALSE(IsControlVisible(Item(At(kChannelPopup))));
  Click(At(kDMinPicker));
  Pick(1000, 2000, 3000);  // the middle density
  // The smallest value, which the DMin picker takes in a colour job, would have been 1000.
  EXPECT_EQ(2000, DMin(0));
  Save("drange_grey");
}

TEST(DRangeSettings, UnchangedDensitiesAreNotRewrittenAndBadDepthsRefused) {
  auto job = std::make_unique<UISB>();
  UIPB params{};
  job->setS16(uisb::kImageType, 3);
  for (int k = 0; k < 4; ++k) {
    job->set16(uisb::kDMax + 2 * k, 20000);
    job->set16(uisb::kDMin + 2 * k, 1000);
  }
  DRangeData record{};
  // Each unsupported depth must be refused in both directions, with 0 as the answer.
  for (short depth : {short(4), short(7), short(17)}) {
    EXPECT_EQ(0, SettingBlocks2DRangeScreenData(depth, job.get(), &params, &record)) << depth;
    EXPECT_EQ(0, DRangeScreenData2SettingBlocks(depth, &record, job.get(), &params)) << depth;
  }
  ASSERT_EQ(1, SettingBlocks2DRangeScreenData(8, job.get(), &params, &record));
  // The marker shows whether a write took place: it must survive writing back an unchanged record,
  // and give way once dmax[0] differs from the job.
  job->set16(uisb::kDensityExtra, 0x1234);  // a level no setter ran for
  ASSERT_EQ(1, DRangeScreenData2SettingBlocks(8, &record, job.get(), &params));
  EXPECT_EQ(0x1234, job->u16(uisb::kDensityExtra));
  record.dmax[0] = 21000;
  ASSERT_EQ(1, DRangeScreenData2SettingBlocks(8, &record, job.get(), &params));
  EXPECT_EQ(21000, job->u16(uisb::kDMax));
  EXPECT_NE(0x1234, job->u16(uisb::kDensityExtra));
  // A null record is refused with 0 as well.
  EXPECT_EQ(0, DRangeScreenData2SettingBlocks(8, nullptr, job.get(), &params));
}

}  // namespace
}  // namespace tooltest
