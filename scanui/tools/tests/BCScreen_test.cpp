// SPDX-License-Identifier: GPL-3.0-or-later
// The brightness and contrast screen in the tool dialog over a job.
#include "ToolFixture.h"

#include <glimmerset/BCScreen.h>

#include <utilkit/ControlAccess.h>

namespace tooltest {
namespace {

// Runs the brightness and contrast screen inside a real tool dialog: the job's values are set, the
// dialog is opened, controls are driven by mouse and key events, and the job is read back to see
// what arrived. Item numbers are relative to the screen's own first item, so At must be used only
// while BC() is not null.
class BCScreenTest : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    // A class with a null make function removes the one registered for the same screen and image
    // types, so the registration below starts from an empty place.
    AICRegisterScreenClass(AICScreenClass{kAICBCScreen, 0xFF, nullptr, 0, nullptr, nullptr, 0});
    AICRegisterBCScreen();
  }
  // The job is filled before the dialog opens, so the screen's first record already holds these
  // values.
  void OpenBC(SInt16 brightness, SInt16 contrast) {
    WithPreview(3);
    Job()->setS16(uisb::kBrightness, brightness);
    Job()->setS16(uisb::kContrast, contrast);
    ASSERT_EQ(OpenDialog(4), 1);
    ASSERT_NE(BC(), nullptr);
  }
  QBCScreen* BC() const { return gAICDlgObj ? dynamic_cast<QBCScreen*>(gAICDlgObj->Screen()) : nullptr; }
  SInt16 At(SInt16 k) const { return SInt16(BC()->ItemBase() + k); }
  // Control text is a Pascal string: s[0] is the length and the characters start at s[1]. An item
  // that is no integer field gives "".
  std::string Text(SInt16 k) const {
    auto* field = dynamic_cast<QMsgIntTextCtrl*>(QMsgBase::FromControl(Item(At(k))));
    Str255 s{};
    if (field) field->GetControlText(s);
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
  }
  // From the thumb (drawn at the value's place along the track) to toX.
  void DragSlider(SInt16 k, SInt16 toX) {
    Rect r{};
    ControlRef c = Item(At(k));
    GetControlBounds(c, &r);
    const SInt32 span = GetControlMaximum(c) - GetControlMinimum(c);
    const Point from{SInt16((r.top + r.bottom) / 2),
                     SInt16(r.left + 8 + (GetControlValue(c) - GetControlMinimum(c)) * (r.right - r.left - 16) / span)};
    // The thumb travels the track less 8 pixels at each end: with a width of 216, a range of -100
    // to 100 and value 0, the press lands at left + 8 + 100 * 200 / 200 = left + 108.
    const Point to{from.v, toX};
    TBUITestMouseDownGlobal(TBUITestLocalToGlobal(Window(), from));
    TBUITestMouseMoveGlobal(TBUITestLocalToGlobal(Window(), to));
    TBUITestMouseUpGlobal(TBUITestLocalToGlobal(Window(), to));
    Route();
  }
};

TEST_F(BCScreenTest, SlidersAndFieldsMirrorEachOtherAndEditTheJob) {
  OpenBC(20, -30);
  EXPECT_EQ(Text(QBCScreen::kBrightnessField), "20");
  EXPECT_EQ(Text(QBCScreen::kContrastField), "-30");
  EXPECT_EQ(GetControlValue(Item(At(QBCScreen::kContrastSlider))), -30);
  Save("bc_screen");

  // Dragged past its left end the slider gives -101; the field shows -100.
  Rect slider{};
  GetControlBounds(Item(At(QBCScreen::kBrightnessSlider)), &slider);
  DragSlider(QBCScreen::kBrightnessSlider, SInt16(slider.left - 40));
  EXPECT_EQ(Job()->s16(uisb::kBrightness), -101);
  EXPECT_EQ(Text(QBCScreen::kBrightnessField), "-100");

  // Typed digits reach the job one by one; 101 is out of range and not taken.
  Click(At(QBCScreen::kContrastField));
  // The whole text is selected so that the first digit replaces "-30" instead of joining it.
  SetEditTextSelection(Item(At(QBCScreen::kContrastField)), 0, -1);
  Key('1');
  EXPECT_EQ(Job()->s16(uisb::kContrast), 1);
  Key('0');
  EXPECT_EQ(Job()->s16(uisb::kContrast), 10);
  EXPECT_EQ(GetControlValue(Item(At(QBCScreen::kContrastSlider))), 10);
  Key('1');
  EXPECT_EQ(Job()->s16(uisb::kContrast), 10);
  RGBColor colour{};
  UTCGetControlColor(Item(At(QBCScreen::kContrastField)), &colour, nullptr);
  EXPECT_EQ(colour.red, 65535);
  Save("bc_screen_out_of_range");
}

TEST_F(BCScreenTest, ConversionsKeepTheStoredValues) {
  UISB job{};
  UIPB params{};
  // -120 lies below the slider's lowest value, -101, and must still come through: the conversions
  // copy and do not clamp.
  job.setS16(uisb::kBrightness, -120);
  job.setS16(uisb::kContrast, 55);
  BCData data{};
  ASSERT_EQ(SettingBlocks2BCScreenData(&job, &params, &data), 1);
  EXPECT_EQ(data.brightness, -120);
  EXPECT_EQ(data.contrast, 55);
  data = BCData{-101, 100};
  ASSERT_EQ(BCScreenData2SettingBlocks(&data, &job, &params), 1);
  EXPECT_EQ(job.s16(uisb::kBrightness), -101);
  EXPECT_EQ(job.s16(uisb::kContrast), 100);
  EXPECT_EQ(BCScreenData2SettingBlocks(nullptr, &job, &params), 0);
}

}  // namespace
}  // namespace tooltest
