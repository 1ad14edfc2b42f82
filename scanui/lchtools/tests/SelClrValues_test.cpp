// SPDX-License-Identifier: GPL-3.0-or-later
// Selective colour's arithmetic: scaling, the stored form of a replacement
// and of the whole record, one colour through a converter, the hue circle,
// dropper ranges and colour-icon entries.
#include "PassingConverter.h"

#include <glimmerset/SelClrValues.h>

#include <pixelmill/LabLch.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>
#include <widgetry/LabConverter.h>

#include <testsupport/IconFiles.h>
#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// Found by argument lookup from the test macros.
inline bool operator==(const SCS_LCH& a, const SCS_LCH& b) { return a.L == b.L && a.C == b.C && a.H == b.H; }
// Streams a colour as three plain numbers, so a failed EXPECT_EQ reports (850, 160, 300) instead
// of the bytes of the struct.
inline std::ostream& operator<<(std::ostream& os, const SCS_LCH& c) {
  return os << "(" << c.L << ", " << c.C << ", " << c.H << ")";
}

namespace selclrvalues_test {

using V = QSelClrValues;

// The replacement a new list row starts with, in screen units.
SCS_OneSetting DefaultReplacement() { return SCS_OneSetting{1, {1000, 1000, 300}, {0, 0, 150}, {500, 500, 0}, {500, 500, 0}}; }

// The cases fix the rule value * to / from, rounded to nearest and capped at the target scale. On
// a scale of 1000, 1 becomes 65.535 and so 66; 3450 of 3600 becomes 62804.375 and so 62804, which
// comes back as 3450. An input above its own scale, 101 of 100, gives 65535 instead of wrapping
// past 16 bits.
TEST(SelClrValues, NormalizeRescalesRoundingHalfUp) {
  struct Case {
    UInt16 from, to, value, expected;
  } cases[] = {
      {1000, 65535, 1000, 65535}, {1000, 65535, 0, 0},  {65535, 1000, 65535, 1000}, {255, 65535, 128, 32896},
      {3600, 65535, 3450, 62804}, {65535, 3600, 62804, 3450}, {100, 65535, 101, 65535}, {65535, 255, 32896, 128},
      {1000, 65535, 1, 66},
  };
  for (const Case& c : cases)
    EXPECT_EQ(V::SCS_Normalize(c.from, c.to, c.value), c.expected) << c.from << " to " << c.to << ": " << c.value;
}

// On screen rangeLow.H holds the end of the hue range, while the stored form holds its start. With
// end 150 and width 300 the start is 150 - 300 = -150, which wraps to 3450 tenths of a degree and
// is stored as 62804. Going back, 3450 + 300 = 3750 wraps to 150 again. Lightness and chroma have
// no such shift, because their rangeLow really is the low end.
TEST(SelClrValues, TheDefaultReplacementStoresItsHueRangeByItsStart) {
  SCS_OneSetting s = DefaultReplacement();
  ASSERT_EQ(V::Data_SCS2Normal(&s), 1);
  EXPECT_EQ(s.enabled, 1);
  EXPECT_EQ(s.rangeWidth, (SCS_LCH{65535, 65535, 5461}));
  EXPECT_EQ(s.rangeLow, (SCS_LCH{0, 0, 62804}));  // 345.0 degrees, where the range starts
  EXPECT_EQ(s.fromColor, (SCS_LCH{32768, 32768, 0}));
  EXPECT_EQ(s.toColor, (SCS_LCH{32768, 32768, 0}));
  ASSERT_EQ(V::Data_Normal2SCS(&s), 1);
  const SCS_OneSetting d = DefaultReplacement();
  EXPECT_EQ(s.rangeWidth, d.rangeWidth);
  EXPECT_EQ(s.rangeLow, d.rangeLow);
  EXPECT_EQ(s.fromColor, d.fromColor);
  EXPECT_EQ(V::Data_SCS2Normal(nullptr), 0);
  EXPECT_EQ(V::Data_Normal2SCS(nullptr), 0);
}

// Angles are tenths of a degree and both ends of the arc count as inside. An arc from 3500 of
// width 200 ends at 3700, which is 100 past zero, so 100 is in and 101 is out. Width 0 still
// contains its start. Angle 3600, start 3600 and angle -1 all expect 0 even with a width of 3600,
// so callers must bring angles into 0 to 3599 first.
TEST(SelClrValues, HueArcsCrossZero) {
  struct Case {
    SInt32 angle, start, width;
    int inside;
  } cases[] = {
      {100, 3500, 200, 1}, {101, 3500, 200, 0}, {3499, 3500, 200, 0}, {3500, 3500, 0, 1},
      {3600, 0, 3600, 0},  {0, 3600, 3600, 0},  {-1, 0, 3600, 0},     {1799, 0, 1800, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(V::IsAngleInsideRange(c.angle, c.start, c.width), c.inside) << c.angle << " in " << c.start << "+" << c.width;
}

// A difference of one unit in hue alone is enough to make the colours unequal, and a null record
// counts as not equal.
TEST(SelClrValues, FromEqualsToOnlyWhenAllThreeAgree) {
  SCS_OneSetting s = DefaultReplacement();
  EXPECT_EQ(V::isFromEqualTo(&s), 1);
  s.toColor.H = 1;
  EXPECT_EQ(V::isFromEqualTo(&s), 0);
  EXPECT_EQ(V::isFromEqualTo(nullptr), 0);
}

// A replacement over lightness 100 to 900, chroma 100 to 200 and hues 10.0
// to 40.0 degrees, from colour (500, 150, 25.0 degrees).
SCS_OneSetting Ranged() { return SCS_OneSetting{1, {800, 100, 300}, {100, 100, 400}, {500, 150, 250}, {600, 600, 900}}; }

// In these expectations low.H is the end of the hue range, so the start is low.H - width.H, here
// 400 - 300 = 100. A moved hue edge lands 10 units, one degree, outside the sampled hue: 80 puts
// the start at 70 and the width at 330, and 500 puts the end at 510. Lightness and chroma edges
// land exactly on the sample: 950 raises the top from 900, giving width 950 - 100 = 850.
TEST(SelClrValues, TheRangeDropperWidensOrNarrowsTheRange) {
  struct Case {
    const char* behaviour;
    short mode;  // 1 widens, 2 narrows
    UInt16 L, C, H;
    SCS_LCH width, low;
  } cases[] = {
      {"widening, inside: nothing", 1, 300, 150, 200, {800, 100, 300}, {100, 100, 400}},
      {"widening, lightness above, chroma below", 1, 950, 40, 200, {850, 160, 300}, {100, 40, 400}},
      {"widening, hue just before the start: the start moves", 1, 300, 150, 80, {800, 100, 330}, {100, 100, 400}},
      {"widening, hue below one degree: the start wraps", 1, 300, 150, 5, {800, 100, 405}, {100, 100, 400}},
      {"widening, hue after the end: the end moves", 1, 300, 150, 500, {800, 100, 410}, {100, 100, 510}},
      {"narrowing below the from colour: the low end rises", 2, 300, 120, 350, {600, 80, 260}, {300, 120, 360}},
      {"narrowing above it: the high end falls", 2, 700, 180, 150, {600, 80, 260}, {100, 100, 400}},
      {"narrowing, outside: nothing", 2, 950, 50, 1000, {800, 100, 300}, {100, 100, 400}},
  };
  // Each case starts from a fresh Ranged(), because the dropper edits the record in place. When
  // narrowing, the from colour (500, 150, 250) decides which edge moves: hue 350 lies after 250,
  // so the end drops to 360, while hue 150 lies before it, so the start rises to 140 and the end
  // stays at 400. A sample that changes nothing still returns 1.
  for (const Case& c : cases) {
    SCS_OneSetting s = Ranged();
    ASSERT_EQ(V::AdjustByWedgeDropper(&s, c.mode, c.L, c.C, c.H), 1) << c.behaviour;
    EXPECT_EQ(s.rangeWidth, c.width) << c.behaviour;
    EXPECT_EQ(s.rangeLow, c.low) << c.behaviour;
  }
  // The wrapped start lies at 359.5 degrees.
  SCS_OneSetting s = Ranged();
  V::AdjustByWedgeDropper(&s, 1, 300, 150, 5);
  // Adding a full circle before subtracting keeps the remainder from going negative: 400 + 3600 -
  // 405 = 3595. The sampled hue 5 less the margin of 10 gives -5, the same angle.
  EXPECT_EQ((s.rangeLow.H + 3600 - s.rangeWidth.H) % 3600, 3595);
  s = Ranged();
  // Mode 3 is neither widening nor narrowing, so the call must return 0 and leave the range alone,
  // even for a hue that widening would have taken in.
  EXPECT_EQ(V::AdjustByWedgeDropper(&s, 3, 300, 150, 80), 0);
  EXPECT_EQ(s.rangeWidth, Ranged().rangeWidth);
  EXPECT_EQ(V::AdjustByWedgeDropper(nullptr, 1, 0, 0, 0), 0);
}

using selclrtest::PassingConverter;

// The converter records which call it got, the formats and the 16-bit samples, so the scaling
// before and after the transform can be checked separately. Screen units go up to 65535 on the way
// in, and the results come down to the range of the target space.
TEST(SelClrValues, PixelConvertScalesEachSideOfTheTransform) {
  PassingConverter converter;
  V values(&converter);
  // The outputs start at values that no expectation below uses, with 77 in the fourth, so the 0
  // expected there has to have been written by the call.
  UInt16 o[4] = {7, 7, 7, 77};
  // White: lightness full, no chroma; Lab's a and b sit at the middle.
  ASSERT_EQ(values.PixelConvert(1000, 0, 0, 0, &o[0], &o[1], &o[2], &o[3], SCS_LCH2RGB), 1);
  EXPECT_EQ(converter.called, "Lab2DisplayRGB");
  EXPECT_EQ(converter.from, (std::pair<SInt16, SInt16>{48, 8}));
  EXPECT_EQ(converter.to, (std::pair<SInt16, SInt16>{48, 1}));
  EXPECT_EQ(converter.input[0], 65535);
  EXPECT_EQ(converter.input[1], 32768);
  // The first input, 65535, comes out as 255, and the middle value 32768 comes out as 127.502,
  // rounded to 128. RGB has no fourth sample, hence the 0.
  EXPECT_EQ((std::vector<UInt16>{o[0], o[1], o[2], o[3]}), (std::vector<UInt16>{255, 128, 128, 0}));

  ASSERT_EQ(values.PixelConvert(500, 0, 0, 0, &o[0], &o[1], &o[2], &o[3], SCS_LCH2CMYK), 1);
  EXPECT_EQ(converter.to, (std::pair<SInt16, SInt16>{64, 7}));
  EXPECT_EQ(o[0], 50);  // 32768 of 65535 on a scale of 100

  // RGB in: the fourth sample is 0 whatever c4 says; 45 degrees of hue
  // from equal a and b above the middle.
  ASSERT_EQ(values.PixelConvert(255, 160, 160, 99, &o[0], &o[1], &o[2], &o[3], SCS_RGB2LCH), 1);
  // The 99 passed as c4 must not reach the transform. Red 255 scales to 65535 and becomes
  // lightness 1000; green and blue 160 scale to 41120, both equally far above 32768, which makes
  // the hue 45 degrees, or 450 tenths.
  EXPECT_EQ(converter.called, "OutputRGB2Lab");
  EXPECT_EQ(converter.input[3], 0);
  EXPECT_EQ(o[0], 1000);
  EXPECT_EQ(o[2], 450);
  EXPECT_EQ(o[3], 0);
  ASSERT_EQ(values.PixelConvert(100, 50, 50, 100, &o[0], &o[1], &o[2], &o[3], SCS_CMYK2LCH), 1);
  EXPECT_EQ(converter.called, "CMYK2Lab");
  // For CMYK the fourth sample is real input: 100 on a scale of 100 must arrive as 65535.
  EXPECT_EQ(converter.input[3], 65535);

  // An unknown conversion flag must fail before any output is stored, so the 4 put here has to
  // survive.
  UInt16 untouched[4] = {1, 2, 3, 4};
  EXPECT_EQ(values.PixelConvert(1, 1, 1, 1, &untouched[0], &untouched[1], &untouched[2], &untouched[3],
                                SCSConvertFlag(5)),
            0);
  EXPECT_EQ(untouched[3], 4);
  // Without a converter the conversion returns 0.
  V without(nullptr);
  EXPECT_EQ(without.PixelConvert(1, 1, 1, 1, &o[0], &o[1], &o[2], &o[3], SCS_LCH2RGB), 0);
}

// Profile descriptions of the RGB and CMYK outputs; another kind fails.
class DescribingConverter : public QLabConverter {
 public:
  // Writes a Pascal string: the length goes in the first byte and the characters follow without a
  // terminator. The caller must supply size + 1 bytes, here up to 65.
  int GetProfileInfoString(short kind, unsigned char* text) override {
    const std::string d = kind == 1 ? "Display P3" : kind == 2 ? std::string(64, 'P') : "";
    if (d.empty() || !text) return 0;
    text[0] = UInt8(d.size());
    std::copy(d.begin(), d.end(), text + 1);
    return 1;
  }
};

// Takes exactly text[0] characters, since a Pascal string has no terminating zero to stop at.
std::string ItemText(MenuRef menu, MenuItemIndex item) {
  Str255 text{};
  GetMenuItemText(menu, item, text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

TEST(SelClrValues, TheColourSpaceItemsNameTheirProfilesWithin255Characters) {
  TBUITestSession session;
  const std::string p64(64, 'P');
  // The text added is two spaces and a pair of brackets, four characters, plus the description. A
  // 240-character item leaves 255 - 240 - 4 = 11 for the description. At 252 only three characters
  // remain, too few even for the brackets, so the item must stay unchanged.
  struct Case {
    const char* behaviour;
    std::size_t length;
    std::string added;
  } cases[] = {
      {"whole", 4, "  (" + p64 + ")"},
      {"the description shortened to fit", 240, "  (" + std::string(11, 'P') + ")"},
      {"no room: left as it was", 252, ""},
  };
  for (const Case& c : cases) {
    MenuRef menu = NewMenu(17245, testsupport::PStr("Space"));
    AppendMenu(menu, testsupport::PStr("RGB"));
    const std::string cmyk(c.length, 'C');
    AppendMenu(menu, testsupport::PStr(cmyk));
    DescribingConverter converter;
    V(&converter).SetupMappingMenuItemText(menu);
    EXPECT_EQ(ItemText(menu, 1), "RGB  (Display P3)") << c.behaviour;
    EXPECT_EQ(ItemText(menu, 2), cmyk + c.added) << c.behaviour;
    DisposeMenu(menu);
  }
  // Neither a missing converter nor a missing menu may crash the call; reaching the end of the
  // test is the check.
  V(nullptr).SetupMappingMenuItemText(nullptr);
}

// Gives each test its own resource file holding one colour icon with ID 383, and keeps it open for
// the length of the test so the icon can be found by ID.
class SelClrIconTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    const std::string path = root_.Join("Icons.rsrc");
    ASSERT_EQ(noErr, testsupport::WriteResourceFile(path, {{FourCC("cicn"), 383, "", testsupport::IconRecord(2)}}));
    // The file is opened for reading only, so a test that changes the icon depends on the loaded
    // resource, not on writing to disk.
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_GT(file_, 0);
  }
  void TearDown() override { CloseResFile(file_); }
  SInt16 file_ = -1;
};

// Entries 0 and 1 are valid here, so 2 and -1 mark the two edges and must give paramErr. An ID
// with no icon gives resNotFound instead, which lets a caller tell a bad index from a missing
// resource.
TEST_F(SelClrIconTest, AnIconsEntryIsReadAndRewrittenByResourceID) {
  RGBColor colour{};
  ASSERT_EQ(V::GetCIconIXColor(383, 1, &colour), noErr);
  EXPECT_EQ(colour.green, 0x1000);
  const RGBColor custom{0xFFFF, 0x8000, 0};
  ASSERT_EQ(V::ChangeCIconIXColor(383, 0, &custom), noErr);
  ASSERT_EQ(V::GetCIconIXColor(383, 0, &colour), noErr);
  EXPECT_EQ(colour.red, 0xFFFF);
  EXPECT_EQ(colour.green, 0x8000);
  EXPECT_EQ(V::GetCIconIXColor(383, 2, &colour), paramErr);
  EXPECT_EQ(V::ChangeCIconIXColor(383, -1, &custom), paramErr);
  EXPECT_EQ(V::GetCIconIXColor(384, 0, &colour), resNotFound);
  EXPECT_EQ(V::GetCIconIXColor(383, 0, nullptr), paramErr);
}

class SelClrBlocksTest : public ::testing::Test {
 protected:
  std::unique_ptr<UISB> uisb_ = std::make_unique<UISB>();
  std::unique_ptr<UIPB> uipb_ = std::make_unique<UIPB>();
  SCS_ScreenSetting record_{};
};

// The numbers differ from field to field within a replacement, so two swapped fields show up as a
// wrong value. They are also stored as given: this step does no scaling, and the record must
// already be in stored units.
TEST_F(SelClrBlocksTest, TheRecordGoesIntoTheBlocksFieldByFieldAndBack) {
  uipb_->set16(1096, 0x0F0E);  // bits other than the mapping's are kept
  record_.mappingOn = 1;
  record_.mappingColorKind = 3;
  record_.mappingLCH = {34734, 27063, 7136};
  record_.customMappingRGB = {0x1111, 0x2222, 0x3333};
  record_.areaFlags = 0x8002;
  record_.settingCount = 2;
  record_.currentSetting = 1;
  record_.settings[0] = SCS_OneSetting{1, {10, 11, 12}, {13, 14, 15}, {16, 17, 18}, {19, 20, 21}};
  record_.settings[1] = SCS_OneSetting{0, {30, 31, 32}, {33, 34, 35}, {36, 37, 38}, {39, 40, 41}};
  ASSERT_EQ(LCHSelClrScreenData_To_UISB(&record_, uisb_.get(), uipb_.get()), 1);
  // Switching the mapping on sets 0x8000 and 0x0001, and colour kind 3 fills 0x0030. Together with
  // the earlier 0x0F0E that gives 0x8F3F.
  EXPECT_EQ(uipb_->u16(1096), 0x8F3F);
  EXPECT_EQ(uipb_->u16(1102), 7136);
  EXPECT_EQ(uipb_->u16(1108), 0x3333);
  EXPECT_EQ(uisb_->s16(2476), 2);
  EXPECT_EQ(uisb_->s16(2478), 1);
  EXPECT_EQ(uisb_->u16(2480), 0x8002);
  // The offsets fit parallel tables of eight, not one block per replacement. Eight 2-byte switches
  // start at 2482, then come 6-byte colours: from at 2498, to at 2546, range low at 2594 and range
  // width at 2642. Replacement 1 therefore has its from colour at 2498 + 6 = 2504 and its width
  // hue at 2642 + 6 + 4 = 2652.
  EXPECT_EQ(uisb_->s16(2484), 0);   // replacement 1 switched off
  EXPECT_EQ(uisb_->u16(2504), 36);  // its from lightness
  EXPECT_EQ(uisb_->u16(2552), 39);  // to
  EXPECT_EQ(uisb_->u16(2600), 33);  // range low
  EXPECT_EQ(uisb_->u16(2652), 32);  // range width hue

  SCS_ScreenSetting back{};
  ASSERT_EQ(UISB_To_LCHSelClrScreenData(uisb_.get(), uipb_.get(), &back), 1);
  EXPECT_EQ(back.mappingOn, 1);
  EXPECT_EQ(back.mappingColorKind, 3);
  EXPECT_EQ(back.mappingLCH, record_.mappingLCH);
  EXPECT_EQ(back.customMappingRGB.blue, 0x3333);
  EXPECT_EQ(back.settingCount, 2);
  EXPECT_EQ(back.currentSetting, 1);
  EXPECT_EQ(back.settings[1].rangeWidth, record_.settings[1].rangeWidth);
  EXPECT_EQ(back.settings[0].enabled, 1);

  // Switching off clears both mapping bits but keeps the colour kind, so 0x8F3F becomes 0x0F3E.
  record_.mappingOn = 0;
  LCHSelClrScreenData_To_UISB(&record_, uisb_.get(), uipb_.get());
  EXPECT_EQ(uipb_->u16(1096), 0x0F3E);
  EXPECT_EQ(LCHSelClrScreenData_To_UISB(nullptr, uisb_.get(), uipb_.get()), 0);
  EXPECT_EQ(UISB_To_LCHSelClrScreenData(uisb_.get(), nullptr, &back), 0);
}

// The count is held to 0 to 8 and the current index to 0 to count - 1, or 0 when the table is
// empty. The count is settled first: for 40 and 12 it becomes 8, and only then does 12 become 7.
TEST_F(SelClrBlocksTest, CountsAndTheCurrentReplacementStayWithinTheTable) {
  struct Case {
    SInt16 count, current, keptCount, keptCurrent;
  } cases[] = {{40, 12, 8, 7}, {-3, 2, 0, 0}, {3, -1, 3, 0}, {3, 3, 3, 2}, {0, 5, 0, 0}};
  for (const Case& c : cases) {
    uisb_->setS16(2476, c.count);
    uisb_->setS16(2478, c.current);
    SCS_ScreenSetting read{};
    ASSERT_EQ(UISB_To_LCHSelClrScreenData(uisb_.get(), uipb_.get(), &read), 1);
    EXPECT_EQ(read.settingCount, c.keptCount) << c.count;
    EXPECT_EQ(read.currentSetting, c.keptCurrent) << c.count << ", " << c.current;
    // And on the way back, a record that claims more than it holds.
    read.settingCount = c.count;
    read.currentSetting = c.current;
    ASSERT_EQ(LCHSelClrScreenData_To_UISB(&read, uisb_.get(), uipb_.get()), 1);
    EXPECT_EQ(uisb_->s16(2476), c.keptCount);
    EXPECT_EQ(uisb_->s16(2478), c.keptCurrent);
  }
  // 2690 is the first offset after the eighth width, 2642 + 8 * 6. A count of 40 taken at face
  // value would run past it.
  EXPECT_EQ(uisb_->u16(2690), 0);  // nothing written past the table
}

}  // namespace selclrvalues_test
