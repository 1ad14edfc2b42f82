// SPDX-License-Identifier: GPL-3.0-or-later
// The shared input utilities: the job-size text, menu-item searches, digit
// strings, scaling, the preview's tool buttons, and the key, mouse and menu
// tests driven through the test driver.
#include "InputUtils.h"
#include "WindowLinks.h"

#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>

#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using testsupport::PStr;

// The unit changes just past 1024 and not at it: 1024 stays in KB and 1025 goes to MB, 1048576 is
// still 1024.0 MB and 1048577 goes to GB. 1025 KB, barely over 1 MB, already reads 1.1. The
// largest value and -1 give dashes, while -5 is written as a number.
TEST(JobSizeText, NumbersAndUnits) {
  const SInt16 file = testsupport::OpenFrameworkResources();
  ASSERT_GT(file, 0);
  struct Case {
    SInt32 kilobytes;
    const char* text;
  } cases[] = {
      {0x7FFFFFFF, "---"},   {-1, "---"},          {0, "0 KB"},             {-5, "-5 KB"},
      {1024, "1024 KB"},     {1025, "1.1 MB"},      {1536, "1.5 MB"},        {1048576, "1024.0 MB"},
      {1048577, "1.1 GB"},   {10485760, "10.1 GB"}, {0x7FFFFFFE, "2048.1 GB"},
  };
  for (const Case& c : cases) {
    char text[kJobSizeTextSize];
    EXPECT_EQ(WMUIJobSizeToJobString(c.kilobytes, text, sizeof text), 1);
    EXPECT_STREQ(text, c.text) << c.kilobytes;
  }
  // A short buffer gets what fits, terminated.
  char small[6];
  std::memset(small, 'x', sizeof small);
  // The size of 5 includes the terminator, so four characters of "1.1 GB" fit. The array is one
  // byte longer and filled with x beforehand, so a write past the given size would show in
  // small[5].
  WMUIJobSizeToJobString(1048577, small, 5);
  EXPECT_STREQ(small, "1.1 ");
  EXPECT_EQ(small[5], 'x');
  CloseResFile(file);
}

class MenuSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    menu_ = NewMenu(700, PStr("Resolution"));
    // Semicolons separate the items, giving numbers 1 to 6. Both item 2 and item 6 begin with 600,
    // and items 4 and 5 differ only in case, so the searches show where they start and how they
    // compare.
    AppendMenu(menu_, PStr("300 dpi;600;1200 dpi;Custom;custom;600 again"));
  }
  void TearDown() override { DisposeMenu(menu_); }
  MenuRef menu_ = nullptr;
};

TEST_F(MenuSearch, ByNumberAndByText) {
  EXPECT_EQ(MenuItemToInteger(menu_, 3), 1200);
  EXPECT_EQ(MenuItemToInteger(menu_, 4), 0);
  struct Case {
    long value;
    // A 0 for first or last leaves that end open. From item 3 on, 600 is found at 6 and no longer
    // at 2; limited to 3 to 5 it is not found. A last of 99, past the end of the menu, is allowed,
    // and an item of 0 means none.
    SInt16 first, last, item;
  } numbers[] = {{600, 0, 0, 2}, {600, 3, 0, 6}, {600, 3, 5, 0}, {1200, 1, 99, 3}, {7, 0, 0, 0}};
  for (const Case& c : numbers) {
    EXPECT_EQ(IntegerToMenuItem(menu_, c.value, c.first, c.last), c.item) << c.value << " " << c.first;
  }
  EXPECT_EQ(TextToMenuItem(menu_, PStr("custom"), 0, 0), 5);  // case counts
  EXPECT_EQ(TextToMenuItem(menu_, PStr("Custom"), 0, 0), 4);
  EXPECT_EQ(TextToMenuItem(menu_, PStr("Custom"), 5, 0), 0);
  // The whole text has to match: with its trailing blank this is neither "600" nor "600 again".
  EXPECT_EQ(TextToMenuItem(menu_, PStr("600 "), 0, 0), 0);
  EXPECT_EQ(TextToMenuItem(nullptr, PStr("600"), 0, 0), 0);
  EXPECT_EQ(IntegerToMenuItem(nullptr, 600, 0, 0), 0);
}

TEST_F(MenuSearch, ResetMenuCheckItemLeavesOneCheck) {
  CheckMenuItem(menu_, 1, true);
  CheckMenuItem(menu_, 6, true);
  EXPECT_EQ(ResetMenuCheckItem(menu_, 3), 6);
  for (MenuItemIndex i = 1; i <= 6; ++i) {
    CharParameter mark = 0;
    GetItemMark(menu_, i, &mark);
    EXPECT_EQ(mark != 0, i == 3) << i;
  }
  // Item numbers start at 1, so 0 clears the check and sets no new one.
  ResetMenuCheckItem(menu_, 0);
  CharParameter mark = 0;
  GetItemMark(menu_, 3, &mark);
  EXPECT_EQ(mark, 0);
}

TEST(DigitStrings, LeadingDigitsAndCopies) {
  struct Case {
    const char* text;
    const char* digits;
  } cases[] = {{"2400 dpi", "2400"}, {"dpi", ""}, {"", ""}, {"12a3", "12"}, {"0099", "0099"}};
  for (const Case& c : cases) {
    unsigned char s[256] = {};
    s[0] = static_cast<unsigned char>(std::strlen(c.text));
    std::memcpy(s + 1, c.text, s[0]);
    // Shortens the Pascal string in place: "2400 dpi" goes from length 8 to 4. Text without a
    // leading digit becomes empty and still returns 1; 0 is the answer to null.
    EXPECT_EQ(GetFirstDigitsFromPString(s), 1);
    char out[256];
    MyPtoC(s, out);
    EXPECT_STREQ(out, c.digits) << c.text;
  }
  EXPECT_EQ(GetFirstDigitsFromPString(nullptr), 0);
}

TEST(Scaling, RoundedToHundredths) {
  struct Case {
    double in, out;
  } cases[] = {{1.004, 1.0}, {1.125, 1.13}, {2.499, 2.5}, {0.0, 0.0}, {-1.006, -1.01}, {333.333, 333.33}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundScaling(c.in), c.out) << c.in;
}

// The preview's five tool buttons (auto focus, frame, zoom, move, dropper),
// handed to the bus by the preview's link as the window manager's is.
constexpr SInt16 kTools[5] = {134, 139, 140, 141, 142};
// Holds the buttons in the order of kTools. It lies outside the fixture because the link's lambda
// captures nothing and could not reach a member.
ControlRef sToolButtons[5] = {};

class PreviewButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    const Rect bounds{60, 40, 200, 400};
    window_ = NewCWindow(nullptr, &bounds, PStr("Preview"), true, documentProc, kFirstWindowOfClass, false, 0);
    for (int i = 0; i < 5; ++i) {
      // Rect runs top, left, bottom, right. Each button is 36 wide and the next starts 40 further
      // on, so 139, the second, spans 50 to 86 across and 10 to 40 down.
      const Rect r{10, SInt16(10 + 40 * i), 40, SInt16(46 + 40 * i)};
      sToolButtons[i] = NewControl(window_, &r, PStr(""), true, 0, 0, 1, kControlBevelButtonSmallBevelProc, 0);
    }
    GetWindowLinks().PreviewToolButton = [](SInt16 tool) -> ControlRef {
      for (int i = 0; i < 5; ++i)
        if (kTools[i] == tool) return sToolButtons[i];
      return nullptr;
    };
  }
  void TearDown() override {
    // The link goes first and the pointers next, so nothing can reach a button once DisposeWindow
    // has disposed of the window and its controls.
    ResetWindowLinks();
    for (ControlRef& button : sToolButtons) button = nullptr;
    DisposeWindow(window_);
  }
  static ControlRef Button(SInt16 tool) {
    for (int i = 0; i < 5; ++i)
      if (kTools[i] == tool) return sToolButtons[i];
    return nullptr;
  }
  TBUITestSession session_;
  WindowRef window_ = nullptr;
};

TEST_F(PreviewButtons, ToolIdentifiersSetTheirButtons) {
  for (SInt16 tool : kTools) {
    MySetCtlValue(tool, 1);
    EXPECT_EQ(GetControlValue(Button(tool)), 1) << tool;
    for (SInt16 other : kTools)
      if (other != tool) EXPECT_EQ(GetControlValue(Button(other)), 0) << tool << " turned " << other;
    MySetCtlValue(tool, 2);  // only 1 is on
    // The button's maximum is 1 and the toolbox pins larger values to it, so passing 2 straight on
    // would have read 1 here.
    EXPECT_EQ(GetControlValue(Button(tool)), 0) << tool;
  }
  MySetCtlValue(143, 1);
  for (SInt16 tool : kTools) EXPECT_EQ(GetControlValue(Button(tool)), 0) << tool;
  sToolButtons[0] = nullptr;  // a scanner without auto focus
  MySetCtlValue(134, 1);
  ResetWindowLinks();  // no preview window: nothing to turn
  MySetCtlValue(139, 1);
  EXPECT_EQ(GetControlValue(Button(139)), 0);
}

TEST_F(PreviewButtons, MouseKeysAndMenuChoices) {
  SetPortWindowPort(window_);
  // Point is vertical first: 20 down and 60 across falls in 139, while 140 starts only at 90.
  TBUITestClick(window_, Point{20, 60});  // on the marquee button
  TBUITestRunQueuedEvents();
  EXPECT_EQ(ButtonIsClicked(Button(139)), 1);
  EXPECT_EQ(ButtonIsClicked(Button(140)), 0);
  EXPECT_EQ(ButtonIsClicked(nullptr), 0);

  TBUITestMouseDownGlobal(TBUITestLocalToGlobal(window_, Point{100, 100}), controlKey | shiftKey);
  EventRecord e;
  ASSERT_TRUE(WaitNextEvent(mDownMask, &e, 0, nullptr));
  EXPECT_EQ(IsPressed(kVK_Control), 1);
  EXPECT_EQ(IsPressed(kVK_Shift), 1);
  EXPECT_EQ(IsPressed(kVK_Option), 0);
  TBUITestMouseUpGlobal(TBUITestLocalToGlobal(window_, Point{100, 100}));
  TBUITestRunQueuedEvents();
  EXPECT_EQ(IsPressed(kVK_Control), 0);

  MenuRef menu = NewMenu(701, PStr("Tools"));
  // The opening parenthesis disables item 2, Zoom.
  AppendMenu(menu, PStr("Marquee;(Zoom"));
  MenuRef other = NewMenu(702, PStr("Other"));
  Rect item;
  // Takes the same place and first item as PopUpMenuSelect below, so the rectangle matches the
  // menu as it will open.
  TBGetPopUpMenuItemRect(menu, 300, 100, 1, 2, &item);
  const Point disabled{SInt16(item.top + 4), SInt16(item.left + 8)};
  TBUITestMouseDownGlobal(Point{300, 110});
  // Only the press is taken off the queue below; the release waits there to end the menu's
  // tracking.
  TBUITestMouseUpGlobal(disabled);
  ASSERT_TRUE(WaitNextEvent(mDownMask, &e, 0, nullptr));
  EXPECT_EQ(PopUpMenuSelect(menu, 300, 100, 1), 0);
  EXPECT_EQ(IsValidMenuSelect(menu), 1);  // a choice, even of a disabled item
  EXPECT_EQ(IsValidMenuSelect(other), 0);
  // Releasing far outside the menu makes no choice, so the answer for the same menu goes back to
  // 0.
  TBUITestDragGlobal(Point{300, 110}, Point{700, 700});
  ASSERT_TRUE(WaitNextEvent(mDownMask, &e, 0, nullptr));
  PopUpMenuSelect(menu, 300, 100, 1);
  EXPECT_EQ(IsValidMenuSelect(menu), 0);
  DisposeMenu(menu);
  DisposeMenu(other);
}

TEST_F(PreviewButtons, TitleBecomesStaticText) {
  const Rect r{100, 10, 120, 200};
  ControlRef label = NewControl(window_, &r, PStr("Output size"), true, 0, 0, 0, kControlStaticTextProc, 0);
  EXPECT_EQ(WMControlTitleToStaticText(label), 1);
  char text[32];
  Size size = 0;
  GetControlData(label, 0, kControlStaticTextTextTag, sizeof text, text, &size);
  EXPECT_EQ(std::string(text, size_t(size)), "Output size");
  EXPECT_EQ(WMControlTitleToStaticText(nullptr), 0);
  // A bevel button holds no static text, so an error code comes back, where null gave 0.
  EXPECT_EQ(WMControlTitleToStaticText(Button(140)), errDataNotSupported);
}

}  // namespace
