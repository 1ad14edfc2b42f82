// SPDX-License-Identifier: GPL-3.0-or-later
// The screen base as a person meets it on the test screen: its items
// appended at the anchor and removed with their objects, an edit field
// checked on Tab and OK with the out-of-range alert, Shift-Tab.
#include "ToolFixture.h"

#include <utilkit/ControlAccess.h>

namespace tooltest {
namespace {

class ScreenBaseTest : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    WithPreview();
    ASSERT_EQ(1, OpenDialog(4));
    base_ = Screen()->ItemBaseForTest();
  }
  ControlRef Field() const { return Item(SInt16(base_ + 2)); }
  std::string Text() const {
    Str255 text{};
    GetEditTextText(Field(), text);
    return std::string(reinterpret_cast<char*>(text + 1), text[0]);
  }
  void TypeIntoField(const char* text) {
    Click(SInt16(base_ + 2));
    SetEditTextSelection(Field(), 0, -1);
    TBUITestTypeText(text);
    Route();
  }
  // The alert, when it comes, answered with button `button`.
  void AnswerAlert(SInt16 button) {
    TBUITestWhenIdle([button, this] {
      DialogRef alert = GetDialogFromWindow(FrontWindow());
      ASSERT_NE(nullptr, alert);
      ASSERT_NE(dialog_, alert);
      alertShown_ = true;
      ControlRef b = nullptr;
      GetDialogItemAsControl(alert, button, &b);
      Rect r{};
      GetControlBounds(b, &r);
      TBUITestClick(FrontWindow(), Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)});
    });
  }
  short base_ = 0;
  bool alertShown_ = false;
};

TEST_F(ScreenBaseTest, TheItemsArePlacedAtTheAnchorAndGoWithTheirObjects) {
  Rect anchor{}, button{};
  GetControlBounds(Item(28), &anchor);
  GetControlBounds(Item(SInt16(base_ + 1)), &button);
  EXPECT_EQ(anchor.top + 10, button.top);
  EXPECT_EQ(anchor.left + 0, button.left);
  const SInt16 count = CountDITL(dialog_);
  EXPECT_EQ(base_ + 2, count);
  Click(2);
  EXPECT_EQ(1, gDeletedButtons);
}

TEST_F(ScreenBaseTest, TabTakesAValueInRangeAndOKAnOutOfRangeOneClampedWhenTheUserSaysSo) {
  TypeIntoField("35");
  Key('\t');
  EXPECT_EQ("35", Text());
  TypeIntoField("500");
  AnswerAlert(1);  // the nearest valid value
  Key('\t');
  EXPECT_TRUE(alertShown_);
  EXPECT_EQ("100", Text());
  EXPECT_EQ(100, Job()->s16(uisb::kBrightness));
}

TEST_F(ScreenBaseTest, EditingAgainKeepsTheDialogOpenWithTheTextSelected) {
  TypeIntoField("-300");
  AnswerAlert(2);  // edit again
  EXPECT_EQ(0, Click(1) & kAICClosed);
  EXPECT_TRUE(alertShown_);
  ASSERT_NE(nullptr, gAICDlgObj);
  SInt16 start = -1, end = -1;
  GetEditTextSelection(Field(), &start, &end);
  EXPECT_EQ(0, start);
  EXPECT_EQ(4, end);
  EXPECT_EQ(0, Job()->s16(uisb::kBrightness));
  Save("tool_dialog_field_refused");
  alertShown_ = false;
  AnswerAlert(1);
  EXPECT_EQ(kAICClosed | kAICClosedOK, Click(1) & (kAICClosed | kAICClosedOK));
  EXPECT_EQ(-100, Job()->s16(uisb::kBrightness));
}

TEST_F(ScreenBaseTest, AnyOtherKeyIsLeftToTheField) {
  Click(SInt16(base_ + 2));
  SetEditTextSelection(Field(), 0, -1);
  EventRecord e{};
  e.what = keyDown;
  e.message = '7';
  EXPECT_EQ(0, Screen()->KeyPress(&e));
}

}  // namespace
}  // namespace tooltest
