// SPDX-License-Identifier: GPL-3.0-or-later
// The tool screens' picker buttons wear the icon of their state, read from
// the icon files the build stages in the framework bundle: the picture
// alone while off, on its light blue plate while on. A click switches the
// picker and its icon; switching one of a pair on puts the other back up.
#include "PickerFaces.h"
#include "ToolFixture.h"

#include <glimmerset/ColorCorrScreen.h>
#include <glimmerset/CurveScreen.h>
#include <glimmerset/DRangeScreen.h>
#include <glimmerset/DropperUtils.h>
#include <glimmerset/ThresholdScreen.h>
#include <glimmerset/WBPointsScreen.h>

namespace tooltest {
namespace {

class PickerIconsTest : public ToolDialogTest {
 protected:
  std::string Face(SInt16 item) const { return PickerFace(Window(), Item(item)); }
};

struct PickerScreen {
  const char* name;
  SInt16 screen;
  void (*registerScreen)();
  SInt16 tool, imageType;
  SInt16 first, second;  // screen items; 0: a single picker
  SInt16 dropperScreen;  // where the information window reads while a picker is on
};

class PickerPairTest : public PickerIconsTest, public ::testing::WithParamInterface<PickerScreen> {};

TEST_P(PickerPairTest, ClicksSwitchThePickersAndTheirIcons) {
  const PickerScreen& s = GetParam();
  AICRegisterScreenClass(AICScreenClass{s.screen, 0xFF, nullptr, 0, nullptr, nullptr, 0});
  s.registerScreen();
  WithPreview(s.imageType);
  ASSERT_EQ(1, OpenDialog(s.tool));
  ASSERT_EQ(s.screen, gAICDlgObj->ScreenNumber());
  QScreenBase* screen = gAICDlgObj->Screen();
  const SInt16 first = SInt16(screen->ItemBase() + s.first), second = SInt16(screen->ItemBase() + s.second);
  EXPECT_EQ("up", Face(first));
  if (s.second) EXPECT_EQ("up", Face(second));
  Save((std::string("pickers_") + s.name + "_off").c_str());
  // The number the information window read at before the picker's use.
  T3DU_SetAICScreen(-1);

  Click(first);
  EXPECT_EQ(s.dropperScreen, T3DU_GetAICScreen());
  EXPECT_EQ(1, GetControlValue(Item(first)));
  EXPECT_NE(0, screen->ActivePicker());
  EXPECT_EQ("down", Face(first));
  if (s.second) {
    EXPECT_EQ("up", Face(second));
    Click(second);
    EXPECT_EQ("up", Face(first)) << "switching the other on released this one";
    EXPECT_EQ(0, GetControlValue(Item(first)));
    EXPECT_EQ("down", Face(second));
    EXPECT_EQ(s.dropperScreen, T3DU_GetAICScreen());
    Save((std::string("pickers_") + s.name + "_second").c_str());
    Click(second);
    EXPECT_EQ("up", Face(second));
  } else {
    Save((std::string("pickers_") + s.name + "_on").c_str());
    Click(first);
    EXPECT_EQ("up", Face(first));
  }
  EXPECT_EQ(0, screen->ActivePicker());
  EXPECT_EQ(-1, T3DU_GetAICScreen()) << "given back when the picker is off";
  Click(first);
  EXPECT_EQ(kAICClosed, Click(2) & kAICClosed);  // Cancel
  EXPECT_EQ(-1, T3DU_GetAICScreen()) << "given back when the dialog ends with the picker on";
  T3DU_SetAICScreen(-99);
}

INSTANTIATE_TEST_SUITE_P(
    ToolScreens, PickerPairTest,
    ::testing::Values(PickerScreen{"drange", kAICDRangeScreen, AICRegisterDRangeScreens, 1, 3, 10, 11, 0},
                      PickerScreen{"wbpoints", kAICWBPointsScreen, AICRegisterWBPointsScreens, 2, 3, 13, 14, 3},
                      PickerScreen{"threshold", kAICThresholdScreen, AICRegisterThresholdScreen, 4, 0, 14, 0, 4},
                      PickerScreen{"colorcorr", kAICColorCorrScreen, AICRegisterColorCorrScreen, 5, 3, 9, 0, 5}),
    [](const ::testing::TestParamInfo<PickerScreen>& info) { return std::string(info.param.name); });

// The curve tools: one of three down at a time, the pan tool faded until
// the curve is zoomed.
TEST_F(PickerIconsTest, CurveToolsShowTheChosenTool) {
  AICRegisterScreenClass(AICScreenClass{kAICCurvesScreen, 0xFF, nullptr, 0, nullptr, nullptr, 0});
  AICRegisterCurveScreens();
  WithPreview(3);
  ASSERT_EQ(1, OpenDialog(3));
  const short base = gAICDlgObj->Screen()->ItemBase();
  const SInt16 handle = SInt16(base + QCurveScreen::kHandleTool), zoom = SInt16(base + QCurveScreen::kZoomTool),
               pane = SInt16(base + QCurveScreen::kPaneTool);
  EXPECT_EQ("down", Face(handle));
  EXPECT_EQ("up", Face(zoom));
  EXPECT_EQ("faded", Face(pane));
  Save("pickers_curve_handle");

  Click(zoom);
  EXPECT_EQ(1, GetControlValue(Item(zoom)));
  EXPECT_EQ(0, GetControlValue(Item(handle)));
  EXPECT_EQ("up", Face(handle));
  EXPECT_EQ("down", Face(zoom));
  Save("pickers_curve_zoom");
  Click(handle);
  EXPECT_EQ("down", Face(handle));
  EXPECT_EQ("up", Face(zoom));
}

}  // namespace
}  // namespace tooltest
