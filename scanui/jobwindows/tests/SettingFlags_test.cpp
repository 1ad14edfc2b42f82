// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/SettingFlags.h>

#include "SettingWindowDriving.h"
#include "WindowMenus.h"

#include <toolbox/Menus.h>

#include <gtest/gtest.h>

namespace {

// The redraw masks name the controls the window has always redrawn.
static_assert(kAICImageTypeClassic == 0x1003FFF);
// These are checked while compiling, so changing a bit in one of the masks stops the build here.
static_assert(kAICImageTypeLCH == 0x1FFF965);
static_assert(kAICStateRows == 0x1108208);
static_assert((kAICEveryControl | kAICReset) == 0x0FFFFFFF);  // the reset bit redraws nothing (below)

// The translation is not one to one, so a round trip can change a flag: window flag 0x8 becomes
// 0x1000, which comes back as 0x4. Likewise 0x1000 and 0x4000 both become 0x20000, which comes
// back as the wider set 0x17000. Flags without a counterpart become 0.
TEST(SettingFlagsTest, TranslatesBetweenWindowAndEngineFlags) {
  struct Case {
    UInt32 sw, fe;
  };
  const Case toEngine[] = {{0x4, 0x1000},   {0x8, 0x1000}, {0x10, 0x800},  {0x1000, 0x20000}, {0x4000, 0x20000},
                           {0x20, 0x8},     {0x100, 0x40}, {0x400, 0x4},   {0x800, 0x40000},  {0x8000, 0x80},
                           {0x80000000, 0}, {0x1, 0},      {0x200000, 0}};
  for (const Case& c : toEngine) EXPECT_EQ(SWFlag2FEFlag(c.sw), c.fe) << std::hex << c.sw;
  // The columns keep the order window, engine, so here the second number is the input and the
  // first the expected answer.
  const Case toWindow[] = {{0x4, 0x1000},      {0x200, 0x4},  {0x2, 0x200},    {0x2, 0x400},
                           {0x17000, 0x20000}, {0x800, 0x40000}, {0x0, 0x10000000}, {0x8000, 0x80}};
  for (const Case& c : toWindow) EXPECT_EQ(FEFlag2SWFlag(c.fe), c.sw) << std::hex << c.fe;
}

class ImageTypeMenuTest : public ::testing::Test {
 protected:
  // The mask is global; putting all its bits back keeps a shortened menu from reaching later
  // tests.
  void TearDown() override { gWMImageTypeMenuBitMask = 0xFFFFFFFF; }
};

TEST_F(ImageTypeMenuTest, PositionsFollowTheItemsLeftInTheMenu) {
  gWMImageTypeMenuBitMask = 0xFFFFFFFF;
  for (SInt16 i = 1; i <= 13; ++i) {
    EXPECT_EQ(SWImageTypeMenuToRsrc(i), i);
    EXPECT_EQ(SWImageTypeRsrcToMenu(i), i);
  }
  // Bit n - 1 stands for item n, so clearing 0x2 removes item 2 and later items move up: item 3 is
  // now at position 2, and position 2 leads back to item 3.
  gWMImageTypeMenuBitMask = ~0x2u;  // item 2 deleted
  EXPECT_EQ(SWImageTypeRsrcToMenu(3), 2);
  EXPECT_EQ(SWImageTypeMenuToRsrc(2), 3);
  gWMImageTypeMenuBitMask = 0x1;
  // With one item left there is no second position. The search passes all 32 bits and answers 33,
  // one more than the highest item a mask can hold.
  EXPECT_EQ(SWImageTypeMenuToRsrc(2), 33);
}

TEST_F(ImageTypeMenuTest, JobsShowTheirItemAndItemsWriteTheirType) {
  gWMImageTypeMenuBitMask = 0xFFFFFFFF;
  struct Case {
    // The table puts the type before the depth, while SWUISBToImageType takes the depth first.
    SInt16 type, depth, subMode, item;
  };
  const Case cases[] = {{0, 1, 0, 12}, {1, 1, 0, 13}, {2, 8, 0, 3}, {2, 16, 0, 4}, {3, 8, 0, 1}, {3, 9, 0, 2},
                        {4, 8, 0, 9},  {4, 8, 2, 10}, {5, 8, 0, 5}, {6, 8, 0, 6},  {7, 8, 0, 8}, {9, 8, 0, 0}};
  for (const Case& c : cases) {
    SInt16 position = -1;
    EXPECT_EQ(SWUISBToImageType(&position, c.depth, c.type, 0, c.subMode), c.item) << c.type;
    EXPECT_EQ(position, c.item);
    // Item 0 means the type has no place in the menu, so there is nothing to translate back.
    if (c.item == 0) continue;
    // The starting values are ones the table does not expect, so an untouched output shows. Item 9
    // writes 0 over the 5; the others, item 10 included, leave the sub mode alone.
    SInt16 depth = -1, type = -1, subMode = 5;
    SWImageTypeToUISB(c.item, 16, &depth, &type, &subMode);
    EXPECT_EQ(type, c.type) << "item " << c.item;
    // A deep item writes the 16 passed in, not the job's old depth: type 3 at depth 9 shows item
    // 2, which comes back as 16.
    EXPECT_EQ(depth, c.depth > 8 && c.type >= 2 ? 16 : c.depth) << "item " << c.item;
    EXPECT_EQ(subMode, c.item == 9 ? 0 : 5) << "item " << c.item;
  }
  SInt16 depth = -1, type = -1, subMode = -1;
  for (SInt16 item : {7, 11, 14}) SWImageTypeToUISB(item, 16, &depth, &type, &subMode);
  EXPECT_EQ(type, -1) << "items 7, 11 and unknown ones write nothing";
}

TEST(SettingFlagsTest, UnitsAndDepths) {
  // Units count from 0 and menu items from 1, so unit 4 is item 5. The exception is item 6, which
  // stands for unit -1.
  SInt16 unit = 9, item = 0;
  SWRulerUnitToUIPB(6, &unit);
  EXPECT_EQ(unit, -1);
  SWRulerUnitToUIPB(1, &unit);
  EXPECT_EQ(unit, 0);
  SWUIPBToRulerUnit(&item, -1);
  EXPECT_EQ(item, 6);
  SWUIPBToRulerUnit(&item, 4);
  EXPECT_EQ(item, 5);
  // Bit n - 1 stands for depth n and the highest set bit wins: 0x0880 has bits 11 and 7, giving
  // 12. An empty bitmap gives 0.
  const std::pair<UInt16, SInt16> depths[] = {{0x8000, 16}, {0x0880, 12}, {0x0001, 1}, {0, 0}, {0x00FF, 8}};
  for (auto [bitmap, depth] : depths) EXPECT_EQ(SWFindMaxDepthFromBitmap(bitmap), depth) << bitmap;
}

using RedrawTest = wmtest::SettingWindowTest;

// The window's pending update region after a redraw request on a window
// with nothing pending.
class RedrawRequest : public RedrawTest {
 protected:
  void SetUp() override {
    RedrawTest::SetUp();
    update_ = NewRgn();
  }
  void TearDown() override {
    DisposeRgn(update_);
    RedrawTest::TearDown();
  }
  // The whole port is validated first, so what is pending afterwards comes from this request
  // alone. The returned handle is the fixture's own: the next request overwrites it and TearDown
  // disposes of it, so callers must not.
  RgnHandle Request(UInt32 sw, UInt32 aic) {
    Rect all{};
    GetWindowPortBounds(gSettingWindow->window, &all);
    ValidWindowRect(gSettingWindow->window, &all);
    GrafPtr before = nullptr, after = nullptr;
    GetPort(&before);
    EXPECT_EQ(InvalidateSWRects(sw, aic), 0);
    GetPort(&after);
    EXPECT_EQ(before, after) << "the caller's port is kept";
    GetWindowRegion(gSettingWindow->window, kWindowUpdateRgn, update_);
    return update_;
  }
  // Whether the control's middle is to be redrawn (the region is global).
  bool Pending(ControlRef c) {
    Rect r{};
    GetControlBounds(c, &r);
    Point mid{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
    Rect content{};
    GetWindowBounds(gSettingWindow->window, kWindowContentRgn, &content);
    // A copy is moved, since update_ must stay global for later checks. With the content's left
    // edge at 200, a global 250 becomes 50, which matches the control's local bounds.
    RgnHandle local = NewRgn();
    CopyRgn(update_, local);
    OffsetRgn(local, SInt16(-content.left), SInt16(-content.top));
    const bool inside = PtInRgn(mid, local);
    DisposeRgn(local);
    return inside;
  }
  RgnHandle update_ = nullptr;
};

TEST_F(RedrawRequest, NamesExactlyTheControlsOfItsBits) {
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  EXPECT_TRUE(EmptyRgn(Request(0, 0)));
  EXPECT_TRUE(EmptyRgn(Request(0x4000000, 0))) << "that SW bit names nothing";
  EXPECT_TRUE(EmptyRgn(Request(0, kAICReset))) << "the reset bit redraws nothing";
  Request(0, kAICACR);
  EXPECT_TRUE(Pending(w.acrCheckBox));
  EXPECT_FALSE(Pending(w.resetButton));
  Request(0, kAICToneCurve);
  EXPECT_TRUE(Pending(w.toneCurveButton));
  Request(kSWFrameWidth, 0);
  EXPECT_TRUE(Pending(w.frameWidthEdit));
  EXPECT_FALSE(Pending(w.frameHeightEdit));
  Rect ring{};
  GetControlBounds(w.frameWidthEdit, &ring);
  // A negative inset grows the box by 6 on each side, so a field 16 high gives 28. Only heights
  // are compared, so local and global coordinates need no conversion.
  InsetRect(&ring, -6, -6);
  Rect bounds{};
  GetRegionBounds(update_, &bounds);
  EXPECT_EQ(bounds.bottom - bounds.top, ring.bottom - ring.top) << "the focus ring is taken in";
  Request(0, kAICBrightnessContrast);
  EXPECT_TRUE(Pending(w.brightnessContrastButton));
}

TEST_F(RedrawRequest, TheToolModeChoosesTheToneCurveControls) {
  Open(1);
  const SettingWindowRecord& w = *gSettingWindow;
  // The same tone curve bit that named toneCurveButton in mode 0 must reach the LCH controls in
  // mode 1.
  Request(0, kAICToneCurve | kAICToneCurveMenu);
  EXPECT_TRUE(Pending(w.lchToneCurveButton));
  EXPECT_TRUE(Pending(w.lchToneCurveMenu));
}

TEST_F(RedrawTest, MenuStatesReachTheCustomItem) {
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  MenuRef menu = nullptr;
  GetControlData(w.densityRangeMenu, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr);
  ASSERT_NE(menu, nullptr);
  // The custom item is found from the end, as stored settings vary the number of items before it:
  // in a menu of 6 it is item 3.
  const MenuItemIndex custom = MenuItemIndex(CountMenuItems(menu) - 3);
  // States 0x4 and 0x8 disable and enable the custom item alone, while 0x1 and 0x2 switch the
  // whole control.
  MySetMenuState(w.densityRangeMenu, 0x4);
  EXPECT_FALSE(IsMenuItemEnabled(menu, custom));
  EXPECT_TRUE(IsMenuItemEnabled(menu, 1));
  MySetMenuState(w.densityRangeMenu, 0x8);
  EXPECT_TRUE(IsMenuItemEnabled(menu, custom));
  MySetMenuState(w.densityRangeMenu, 0x1);
  EXPECT_FALSE(IsControlActive(w.densityRangeMenu));
  MySetMenuState(w.densityRangeMenu, 0x2);
  EXPECT_TRUE(IsControlActive(w.densityRangeMenu));
  MySetControlState(nullptr, 1);  // nothing for a null control
  MenuRef film = nullptr;
  GetControlData(w.filmTypeMenu, 0, kControlPopupButtonMenuHandleTag, sizeof film, &film, nullptr);
  ASSERT_NE(film, nullptr);
  MySetMenuState(w.filmTypeMenu, 0x4);
  EXPECT_FALSE(IsMenuItemEnabled(film, CountMenuItems(film))) << "the film type's last item";
  // The item is enabled again so that the disabled state does not stay in the menu.
  EnableMenuItem(film, CountMenuItems(film));
}

}  // namespace
