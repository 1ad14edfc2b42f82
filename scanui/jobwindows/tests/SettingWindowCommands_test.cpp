// SPDX-License-Identifier: GPL-3.0-or-later
// What the window manager asks of the settings window outside its clicks:
// the cursor on idle, an image type chosen in another window and a
// measurement unit changed elsewhere.
#include "DialogSteps.h"
#include "SettingWindowDriving.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/WindowHandlers.h>

#include <toolbox/QuickDraw.h>

namespace wmtest {
namespace swcommands {

constexpr SInt16 kColour = 3, kGreyType = 2;
constexpr SInt16 kFixedPaletteItem = 8, kPaletteDialogItem = 10;

class SettingCommandsTest : public SettingWindowTest {
 protected:
  // The mouse rests over the middle of a control; then one idle tick.
  void HoverAndIdle(ControlRef control) {
    Rect r{};
    GetControlBounds(control, &r);
    const Point middle{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
    TBUITestMouseHoverGlobal(TBUITestLocalToGlobal(Window(), middle));
    TBUITestRunQueuedEvents();
    HandleIdle();
  }
  static bool ArrowShown() {
    TBCursorState s{};
    TBGetCursorState(&s);
    return s.isArrow;
  }
  // The image-type menu position of a resource item.
  static SInt16 PositionOf(SInt16 resourceItem) {
    for (SInt16 p = 1; p < 32; ++p)
      if (SWImageTypeMenuToRsrc(p) == resourceItem) return p;
    return 0;
  }
  static SInt16 PositionOfType(SInt16 type) {
    SInt16 item = 0;
    SWUISBToImageType(&item, 8, type, 0, 0);
    return item;
  }
};

// The I-beam over the fields that take typing; the size fields take none
// while their lock is on.
TEST_F(SettingCommandsTest, IdleCursorOverTheEditFields) {
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  struct Case {
    const char* name;
    ControlRef SettingWindowRecord::*field;
    ControlRef SettingWindowRecord::*lock;  // clicked on first, when set
    bool beam;
  } cases[] = {
      {"resolution", &SettingWindowRecord::resolutionEdit, nullptr, true},
      {"scaling", &SettingWindowRecord::scalingEdit, nullptr, true},
      {"output width", &SettingWindowRecord::outputWidthEdit, nullptr, true},
      {"frame height", &SettingWindowRecord::frameHeightEdit, nullptr, true},
      {"a lock button", &SettingWindowRecord::outputSizeLockButton, nullptr, false},
      {"output width, locked", &SettingWindowRecord::outputWidthEdit, &SettingWindowRecord::outputSizeLockButton,
       false},
      {"frame height, locked", &SettingWindowRecord::frameHeightEdit, &SettingWindowRecord::frameSizeLockButton, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.lock) {
      ClickOn(w.*(c.lock));
      ASSERT_EQ(GetControlValue(w.*(c.lock)), 1);
    }
    HoverAndIdle(w.*(c.field));
    EXPECT_EQ(ArrowShown(), !c.beam);
    if (c.lock) ClickOn(w.*(c.lock));  // off again
  }
}

// Another window under the mouse (a tag window, the information window)
// keeps the cursor it set.
TEST_F(SettingCommandsTest, IdleCursorLeftToTheWindowThatTookIt) {
  Open(0);
  GetWindowBodies().InfoWindowIdle = []() -> SInt16 { return 1; };
  InitCursor();
  HoverAndIdle(gSettingWindow->resolutionEdit);
  EXPECT_TRUE(ArrowShown());
  GetWindowBodies().InfoWindowIdle = nullptr;
  HandleIdle();
  EXPECT_FALSE(ArrowShown());
}

TEST_F(SettingCommandsTest, ImageTypeChosenElsewhereForTheCurrentJob) {
  Job().setS16(kImageType, kColour);
  Job().setS16(kBitsPerChannel, 8);
  Open(0);
  const SInt16 grey = PositionOfType(kGreyType);
  ASSERT_GT(grey, 0);
  EXPECT_EQ(WM_SWCommand(CIM_ImageTypeChanged, 0, long(job_), grey), 1);
  EXPECT_EQ(Job().s16(kImageType), kGreyType);
  EXPECT_EQ(GetControlValue(gSettingWindow->imageTypeMenu), grey);
  Redraw();
  Save("settings_image_type_from_job_list");

  // The fixed palette: its settings come with the type.
  const SInt16 fixed = PositionOf(kFixedPaletteItem);
  ASSERT_GT(fixed, 0);
  EXPECT_EQ(WM_SWCommand(CIM_ImageTypeChanged, 0, long(job_), fixed), 1);
  EXPECT_EQ(Job().s16(kPaletteMethod), 1);
  EXPECT_EQ(Job().s16(kDithering), 103);
  EXPECT_EQ(GetControlValue(gSettingWindow->imageTypeMenu), fixed);
}

TEST_F(SettingCommandsTest, ImageTypeOfAnotherJobLeavesThePopup) {
  Job().setS16(kImageType, kColour);
  const SJDBJobID other = AddJob("Other");
  Job(other).setS16(kImageType, kColour);
  SJDBSetCur(job_);
  Open(0);
  const SInt16 shown = GetControlValue(gSettingWindow->imageTypeMenu);
  EXPECT_EQ(WM_SWCommand(CIM_ImageTypeChanged, 0, long(other), PositionOfType(kGreyType)), 1);
  EXPECT_EQ(Job(other).s16(kImageType), kGreyType);
  EXPECT_EQ(Job().s16(kImageType), kColour);
  EXPECT_EQ(GetControlValue(gSettingWindow->imageTypeMenu), shown);
}

TEST_F(SettingCommandsTest, CancelledPaletteSetUpKeepsTheImageType) {
  Job().setS16(kImageType, kColour);
  Open(0);
  const SInt16 shown = GetControlValue(gSettingWindow->imageTypeMenu);
  const SInt16 indexed = PositionOf(kPaletteDialogItem);
  ASSERT_GT(indexed, 0);
  dialogtest::PlayDialog({[](DialogRef dialog) { dialogtest::ClickItem(dialog, 2); }});
  EXPECT_EQ(WM_SWCommand(CIM_ImageTypeChanged, 0, long(job_), indexed), 0);
  EXPECT_EQ(Job().s16(kImageType), kColour);
  EXPECT_EQ(GetControlValue(gSettingWindow->imageTypeMenu), shown);
}

// A measurement unit chosen elsewhere: the window shows it and its sizes
// in it; other display options leave it.
TEST_F(SettingCommandsTest, MeasurementUnitChangedElsewhere) {
  gAIM.uipb.setS16(uipb::kRulerUnit, 0);
  Open(0);
  const SettingWindowRecord& w = *gSettingWindow;
  const SInt16 before = GetControlValue(w.rulerUnitMenu);
  WM_SWCommand(CIM_DisplayOptionsChanged, 0, 0x200000, -1);
  EXPECT_EQ(GetControlValue(w.rulerUnitMenu), before);

  WM_SWCommand(CIM_DisplayOptionsChanged, 0, 1, -1);
  char unit[16];
  WMSWGetControlStatText(w.rulerUnitMenu, unit, 15);
  EXPECT_STREQ(unit, "Pixels");
  EXPECT_EQ(GetControlValue(w.rulerUnitMenu), 6);
  MenuRef units = GetMenuHandle(16130);
  ASSERT_NE(units, nullptr);
  CharParameter mark = 0;
  GetItemMark(units, 6, &mark);
  EXPECT_NE(mark, 0);
  GetItemMark(units, MenuItemIndex(before), &mark);
  EXPECT_EQ(mark, 0);
  EXPECT_EQ(gAIM.uipb.s16(uipb::kRulerUnit), -1);
  EXPECT_EQ(Text(w.frameWidthEdit), "1200");
  Redraw();
  Save("settings_unit_from_elsewhere");
}

}  // namespace swcommands
}  // namespace wmtest
