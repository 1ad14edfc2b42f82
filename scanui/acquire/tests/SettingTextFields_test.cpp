// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's edit fields as a person uses them: clicks move the
// focus, typed keys are filtered and followed by the value updater, Tab and
// Shift-Tab skip the fields a lock ties, Return takes the value over or
// places the caret, and pasted text is held to what could be typed.
#include "SettingsWindowFixture.h"

#include <toolbox/Scrap.h>

namespace {

using settingswindowtest::SettingsWindowTest;
using settingswindowtest::ValueCalls;

constexpr long kTakeOver = long(0x80000000u);

TEST_F(SettingsWindowTest, TypedDigitsReachTheClickedFieldAndTheUpdater) {
  Click(Field(2));
  EXPECT_EQ(Focused(), 2);
  TBUITestAdvanceTicks(30);
  Type("12.5");
  EXPECT_EQ(Text(2), "12.5");
  ASSERT_EQ(ValueCalls().size(), 4u);
  for (const auto& call : ValueCalls()) EXPECT_EQ(call.flags, 0x20);
  EXPECT_GT(gSWIdleStart, 0);
  EXPECT_EQ(Beeps(), 0u);
  TBUITestSaveWindowPNG(window_, TBUITestPicturePath("settings_fields_typed").c_str());

  Key(kVK_Return, 13);
  ASSERT_EQ(ValueCalls().size(), 5u);
  EXPECT_EQ(ValueCalls().back().flags, kTakeOver | 0x20);
  EXPECT_EQ(gSWIdleStart, -1);
}

// Each case types into a field holding some text; refused keys beep and
// change nothing.
TEST_F(SettingsWindowTest, KeysAreFiltered) {
  struct Case {
    const char* name;
    int field;
    const char* before;
    const char* typed;
    const char* after;
    size_t beeps;
  } cases[] = {
      {"a period in field 1 beeps", 1, "300", ".", "300", 1},
      {"one period in field 2", 2, "4", ".", "4.", 0},
      {"a second period beeps", 2, "4.5", ".", "4.5", 1},
      {"letters beep", 6, "12", "aQ", "12", 2},
      {"backspace", 3, "125", "\b", "12", 0},
      {"a space beeps", 4, "7", " ", "7", 1},
  };
  for (const Case& c : cases) {
    Click(Field(c.field));
    SetText(c.field, c.before);
    TBUITestClearEffects();
    Type(c.typed);
    EXPECT_EQ(Text(c.field), c.after) << c.name;
    EXPECT_EQ(Beeps(), c.beeps) << c.name;
  }
}

// Tab order: each case sets the two locks, focuses a field and presses Tab
// or Shift-Tab.
TEST_F(SettingsWindowTest, TabSkipsTheFieldsALockTies) {
  struct Case {
    bool first, second;
    int from;
    bool back;
    int to;
  } cases[] = {
      {false, false, 1, false, 2}, {true, false, 1, false, 4}, {false, false, 1, true, 6},
      {false, true, 1, true, 4},   {false, false, 3, false, 4}, {false, false, 4, false, 5},
      {false, true, 4, false, 1},  {true, false, 4, true, 1},  {false, false, 4, true, 3},
      {false, false, 6, false, 1}, {false, false, 5, true, 4},
  };
  for (const Case& c : cases) {
    SetControlValue(record_.frameSizeLockButton, c.first);
    SetControlValue(record_.outputSizeLockButton, c.second);
    Click(Field(c.from));
    Key(kVK_Tab, 9, c.back ? shiftKey : 0);
    EXPECT_EQ(Focused(), c.to) << c.from << (c.back ? " back" : "") << " locks " << c.first << c.second;
    ControlRef platform = nullptr;
    GetKeyboardFocus(window_, &platform);
    EXPECT_EQ(platform, Field(c.to));
    EXPECT_EQ(Selection(c.to).selStart, 0);  // the caret at the start
    EXPECT_EQ(Selection(c.to).selEnd, 0);
  }
}

// A person ticks the first lock with the mouse, then tabs from field 1.
TEST_F(SettingsWindowTest, ALockTickedWithTheMouseChangesTheTabOrder) {
  Click(record_.frameSizeLockButton, 8);
  EXPECT_EQ(GetControlValue(record_.frameSizeLockButton), 1);
  Click(Field(1));
  Type("600");
  Key(kVK_Tab, 9);
  EXPECT_EQ(Focused(), 4);
  // The pending edit of field 1 was taken over before the focus moved.
  ASSERT_FALSE(ValueCalls().empty());
  EXPECT_EQ(ValueCalls().back().flags, kTakeOver | 0x4);
  TBUITestSaveWindowPNG(window_, TBUITestPicturePath("settings_fields_locked_tab").c_str());
}

TEST_F(SettingsWindowTest, ReturnWithoutAnEditPutsTheCaretAfterAtMostFiveCharacters) {
  for (const char* text : {"25", "1234567"}) {
    Click(Field(5));
    SetText(5, text);
    gSWIdleStart = 0;
    ValueCalls().clear();
    Key(kVK_Return, 13);
    const SInt16 at = SInt16(std::min<size_t>(std::string(text).size(), 5));
    EXPECT_EQ(Selection(5).selStart, at) << text;
    EXPECT_EQ(Selection(5).selEnd, at) << text;
    EXPECT_TRUE(ValueCalls().empty()) << text;
  }
}

TEST_F(SettingsWindowTest, KeysAreLeftAloneUnlessTheWindowTakesThem) {
  Click(Field(1));
  record_.textAreaActive = 0;
  Type("5");
  EXPECT_EQ(Text(1), "");
  record_.textAreaActive = 1;
  const Rect bounds{100, 400, 200, 600};
  WindowRef other = nullptr;
  ASSERT_EQ(NewWindowReference(&other, &bounds, testsupport::PStr("Other"), true, kKVsaDocumentLayer,
                               kFirstWindowOfClass, 0, nullptr),
            noErr);
  SelectReferencedWindow(other);
  EventRecord key{keyDown, UInt32(0x1700 | '5'), TickCount(), {}, 0};
  DoTEKey(&key);
  EXPECT_EQ(Text(1), "");
  EXPECT_TRUE(ValueCalls().empty());
  DisposeWindowReference(other);
}

// The platform's focus moved elsewhere behind the window's back: the key
// still goes to the remembered field and the focus is put back.
TEST_F(SettingsWindowTest, AWrongFocusIsMended) {
  Click(Field(3));
  SetKeyboardFocus(window_, Field(6), kControlEditTextPart);
  testing::internal::CaptureStderr();
  Type("8");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Text(3), "8");
  EXPECT_EQ(Text(6), "");
  ControlRef platform = nullptr;
  GetKeyboardFocus(window_, &platform);
  EXPECT_EQ(platform, Field(3));
  EXPECT_NE(said.find("focus"), std::string::npos);
}

// Pasted text must be what could be typed into the field.
TEST_F(SettingsWindowTest, PastesAreCheckedAsTypedKeys) {
  struct Case {
    const char* name;
    int field;
    const char* before;
    const char* scrap;
    const char* after;
    size_t beeps;
  } cases[] = {
      {"digits", 1, "", "2400", "2400", 0},
      {"a period into field 1", 1, "", "2.5", "", 1},
      {"one period into field 4", 4, "", "2.5", "2.5", 0},
      {"a period beside another", 4, "1.5", ".5", "1.5", 1},
      {"a letter", 2, "", "12px", "", 1},
      {"a line of digits", 6, "", "300\n", "300", 0},
  };
  for (const Case& c : cases) {
    Click(Field(c.field));
    SetText(c.field, c.before);
    TBPutScrapText(c.scrap);
    TBUITestClearEffects();
    ValueCalls().clear();
    Type("v", cmdKey);
    EXPECT_EQ(Text(c.field), c.after) << c.name;
    EXPECT_EQ(Beeps(), c.beeps) << c.name;
    EXPECT_EQ(ValueCalls().size(), c.beeps ? 0u : 1u) << c.name;
  }
}

// Cut and copy through the keys; a cut is an edit the window follows.
TEST_F(SettingsWindowTest, CutAndCopyGoThroughTheScrap) {
  Click(Field(4));
  Type("1200");
  Type("a", cmdKey);
  Type("c", cmdKey);
  std::string scrap;
  ASSERT_TRUE(TBGetScrapText(&scrap));
  EXPECT_EQ(scrap, "1200");
  EXPECT_EQ(Text(4), "1200");
  ValueCalls().clear();
  Type("x", cmdKey);
  EXPECT_EQ(Text(4), "");
  ASSERT_EQ(ValueCalls().size(), 1u);
  EXPECT_EQ(ValueCalls().back().flags, 0x200);
  Click(Field(5));
  Type("v", cmdKey);
  EXPECT_EQ(Text(5), "1200");
  TBUITestClearEffects();
  Type("q", cmdKey);  // no command of a field
  EXPECT_EQ(Beeps(), 1u);
}

// The desktop's editing keys: Control-A, Home and End (Shift with them
// selecting), Up and Down to the ends, and Control-Z taking back what was
// typed; none beeps, and each edit reaches the value updater.
TEST_F(SettingsWindowTest, FieldsTakeTheDesktopsEditingKeys) {
  Click(Field(1));
  Type("300");
  TBUITestClearEffects();
  Type("a", cmdKey);
  Type("5");
  Key(0x73, 0x01);  // Home
  Type("1");
  Key(0x77, 0x04);  // End
  Type("0");
  EXPECT_EQ(Text(1), "150");
  Key(kVK_UpArrow, 30);
  Key(0x77, 0x04, shiftKey);
  Type("72");
  EXPECT_EQ(Text(1), "72");
  ValueCalls().clear();
  Type("z", cmdKey);
  EXPECT_EQ(Text(1), "150");
  EXPECT_EQ(ValueCalls().size(), 1u);
  Key(kVK_DownArrow, 31);
  Type("0");
  EXPECT_EQ(Text(1), "1500");
  EXPECT_EQ(Beeps(), 0u);
}

}  // namespace
