// SPDX-License-Identifier: GPL-3.0-or-later
// Edit text: keys typed through the window's standard handler, key filters,
// editing at the selection, the keyboard focus, clicks placing the caret,
// and cutting, copying and pasting through the scrap.
#include "ControlTestWindow.h"

#include <toolbox/Scrap.h>

#include <string>

namespace {

using ctltest::PStr;

// Digits, backspace and the arrows pass; everything else is blocked.
ControlKeyFilterResult DigitsOnly(ControlRef, SInt16*, SInt16* charCode, EventModifiers*) {
  int ch = *charCode & 0xFF;
  bool pass = (ch >= '0' && ch <= '9') || ch == 8 || (ch >= 28 && ch <= 31);
  return pass ? kControlKeyFilterPassKey : kControlKeyFilterBlockKey;
}

class EditTextTest : public ctltest::ControlWindowTest {
 protected:
  void SetUp() override {
    ControlWindowTest::SetUp();
    ChangeWindowAttributes(window_, kWindowStandardHandlerAttribute, 0);
    field_ = Make(kControlEditTextProc, Rect{20, 20, 40, 220});
    ASSERT_EQ(SetKeyboardFocus(window_, field_, kControlEditTextPart), noErr);
  }

  std::string Text(ControlRef c) {
    char buffer[256];
    Size size = 0;
    GetControlData(c, 0, kControlEditTextTextTag, sizeof(buffer), buffer, &size);
    return std::string(buffer, size_t(size));
  }
  void SetText(const std::string& text) {
    SetControlData(field_, 0, kControlEditTextTextTag, Size(text.size()), text.data());
  }
  void Select(SInt16 start, SInt16 end) {
    ControlEditTextSelectionRec s{start, end};
    SetControlData(field_, 0, kControlEditTextSelectionTag, sizeof(s), &s);
  }
  ControlEditTextSelectionRec Selection(ControlRef c) {
    ControlEditTextSelectionRec s{};
    GetControlData(c, 0, kControlEditTextSelectionTag, sizeof(s), &s, nullptr);
    return s;
  }
  void Type(const char* text) {
    TBUITestTypeText(text);
    TBUITestRunQueuedEvents();
  }

  ControlRef field_ = nullptr;
};

TEST_F(EditTextTest, TypedKeysReachTheFocusedField) {
  Type("Scan 1");
  EXPECT_EQ(Text(field_), "Scan 1");
  EXPECT_EQ(Selection(field_).selStart, 6);
}

TEST_F(EditTextTest, AKeyFilterBlocksLetters) {
  ControlKeyFilterUPP filter = NewControlKeyFilterUPP(DigitsOnly);
  ASSERT_EQ(SetControlData(field_, 0, kControlEditTextKeyFilterTag, sizeof(filter), &filter), noErr);
  Type("1a2B3!");
  EXPECT_EQ(Text(field_), "123");
  EXPECT_EQ(HandleControlKey(field_, 0, 'x', 0), kControlNoPart);
  EXPECT_EQ(HandleControlKey(field_, 0, '4', 0), kControlEditTextPart);
  EXPECT_EQ(Text(field_), "1234");
  Type("\b");
  EXPECT_EQ(Text(field_), "123");
}

// A filter may change the key it passes.
TEST_F(EditTextTest, AKeyFilterMayChangeTheKey) {
  ControlKeyFilterUPP upper = [](ControlRef, SInt16*, SInt16* ch, EventModifiers*) -> ControlKeyFilterResult {
    if (*ch >= 'a' && *ch <= 'z') *ch = SInt16(*ch - 'a' + 'A');
    return kControlKeyFilterPassKey;
  };
  SetControlData(field_, 0, kControlKeyFilterTag, sizeof(upper), &upper);
  Type("tiff");
  EXPECT_EQ(Text(field_), "TIFF");
}

// Editing at the selection: each case starts from "abcdef" with a selection.
TEST_F(EditTextTest, EditingKeys) {
  struct Case {
    const char* name;
    SInt16 start, end;
    SInt16 ch;
    EventModifiers modifiers;
    const char* text;
    SInt16 wantStart, wantEnd;
  } cases[] = {
      {"type replaces the selection", 1, 3, 'X', 0, "aXdef", 2, 2},
      {"backspace deletes the selection", 1, 3, 8, 0, "adef", 1, 1},
      {"backspace deletes before the caret", 2, 2, 8, 0, "acdef", 1, 1},
      {"backspace at the start does nothing", 0, 0, 8, 0, "abcdef", 0, 0},
      {"forward delete after the caret", 2, 2, 0x7F, 0, "abdef", 2, 2},
      {"left arrow moves the caret", 2, 2, 28, 0, "abcdef", 1, 1},
      {"left arrow collapses to the start", 1, 4, 28, 0, "abcdef", 1, 1},
      {"right arrow collapses to the end", 1, 4, 29, 0, "abcdef", 4, 4},
      {"shift right extends", 1, 2, 29, shiftKey, "abcdef", 1, 3},
      {"up arrow goes to the start", 3, 3, 30, 0, "abcdef", 0, 0},
      {"down arrow goes to the end", 3, 3, 31, 0, "abcdef", 6, 6},
      {"home goes to the start", 3, 5, 1, 0, "abcdef", 0, 0},
      {"end goes to the end", 1, 3, 4, 0, "abcdef", 6, 6},
      {"shift home selects to the start", 3, 3, 1, shiftKey, "abcdef", 0, 3},
      {"shift end selects to the end", 2, 2, 4, shiftKey, "abcdef", 2, 6},
  };
  for (const Case& c : cases) {
    SetText("abcdef");
    Select(c.start, c.end);
    EXPECT_EQ(HandleControlKey(field_, 0, c.ch, c.modifiers), kControlEditTextPart) << c.name;
    EXPECT_EQ(Text(field_), c.text) << c.name;
    EXPECT_EQ(Selection(field_).selStart, c.wantStart) << c.name;
    EXPECT_EQ(Selection(field_).selEnd, c.wantEnd) << c.name;
  }
  // Return, Enter, Tab and Escape are not the field's.
  for (SInt16 ch : {13, 3, 9, 27}) EXPECT_EQ(HandleControlKey(field_, 0, ch, 0), kControlNoPart) << ch;
}

// Shift moves the selection's moving end and keeps where it started, as a
// desktop's fields do: back past the start and forward again.
TEST_F(EditTextTest, ShiftExtendsFromWhereTheSelectionStarted) {
  SetText("abcdef");
  Select(3, 3);
  const struct {
    SInt16 ch;
    SInt16 start, end;
  } steps[] = {{28, 2, 3}, {28, 1, 3}, {29, 2, 3}, {29, 3, 3}, {29, 3, 4}, {1, 0, 3}, {4, 3, 6}};
  for (const auto& step : steps) {
    ASSERT_EQ(HandleControlKey(field_, 0, step.ch, shiftKey), kControlEditTextPart);
    EXPECT_EQ(Selection(field_).selStart, step.start) << int(step.ch);
    EXPECT_EQ(Selection(field_).selEnd, step.end) << int(step.ch);
  }
  // Typed keys through the window: Control-A selects everything, Home and
  // End (the desktop's keys' character codes 1 and 4) move the caret.
  TBUITestTypeText("a", cmdKey);
  Type("12");
  EXPECT_EQ(Text(field_), "12");
  TBUITestPressKey(0x73, 0x01);
  Type("0");
  TBUITestPressKey(0x77, 0x04);
  Type("5");
  EXPECT_EQ(Text(field_), "0125");
}

// Command-Z takes back the last edit: a run of typed characters at once,
// then a paste, a cut and a deletion each on its own.
TEST_F(EditTextTest, CommandZUndoesTheLastEdit) {
  SetText("scan");
  Type(" 42");
  TBPutScrapText("-b");
  TBUITestTypeText("v", cmdKey);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Text(field_), "scan 42-b");
  Type("");
  Select(0, 4);
  TBUITestTypeText("x", cmdKey);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Text(field_), " 42-");
  const char* back[] = {"scan 42-", "scan 42-b", "scan 42", "scan", "scan"};
  for (const char* want : back) {
    TBUITestTypeText("z", cmdKey);
    TBUITestRunQueuedEvents();
    EXPECT_EQ(Text(field_), want);
  }
  // The program's own text is not undone into the person's.
  SetText("1200");
  EXPECT_EQ(HandleControlKey(field_, 0, 'z', cmdKey), kControlEditTextPart);
  EXPECT_EQ(Text(field_), "1200");
}

// A double click selects the word under it, a triple click the whole text.
TEST_F(EditTextTest, ADoubleClickSelectsAWordATripleClickAll) {
  SetText("Scan 0042.tif");
  SetPortWindowPort(window_);
  TextFont(systemFont);
  TextSize(12);
  TextFace(normal);
  auto inside = [](int characters) {
    return SInt16(20 + 3 + TextWidth("Scan 0042.tif", 0, SInt16(characters)) + 2);
  };
  const struct {
    int at;
    SInt16 start, end;
  } cases[] = {{1, 0, 4}, {6, 5, 9}, {11, 10, 13}};
  for (const auto& c : cases) {
    TBUITestAdvanceTicks(GetDblTime() + 1);
    TBUITestClick(window_, Point{30, inside(c.at)});
    TBUITestClick(window_, Point{30, inside(c.at)});
    TBUITestRunQueuedEvents();
    EXPECT_EQ(Selection(field_).selStart, c.start) << c.at;
    EXPECT_EQ(Selection(field_).selEnd, c.end) << c.at;
  }
  TBUITestClick(window_, Point{30, inside(11)});
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Selection(field_).selStart, 0);
  EXPECT_EQ(Selection(field_).selEnd, 13);
  TBUITestSaveWindowPNG(window_, TBUITestPicturePath("edit_text_triple_click").c_str());
  TBUITestAdvanceTicks(GetDblTime() + 1);
  TBUITestClick(window_, Point{30, inside(6)});
  TBUITestClick(window_, Point{30, inside(6)});
  TBUITestRunQueuedEvents();
  TBUITestSaveWindowPNG(window_, TBUITestPicturePath("edit_text_word_selected").c_str());
}

TEST_F(EditTextTest, TabMovesTheFocusAndSelectsTheText) {
  ControlRef button = Make(pushButProc, Rect{50, 20, 70, 100}, "OK");
  ControlRef hidden = Make(kControlEditTextProc, Rect{80, 20, 100, 220});
  ControlRef second = Make(kControlEditTextProc, Rect{110, 20, 130, 220});
  HideControl(hidden);
  SetControlData(second, 0, kControlEditTextTextTag, 4, "1200");
  Type("\t");  // the button takes the focus on the way
  ControlRef focus = nullptr;
  GetKeyboardFocus(window_, &focus);
  EXPECT_EQ(focus, button);
  Type("\t");
  GetKeyboardFocus(window_, &focus);
  EXPECT_EQ(focus, second);
  EXPECT_EQ(Selection(second).selStart, 0);
  EXPECT_EQ(Selection(second).selEnd, 4);
  Type("600");
  EXPECT_EQ(Text(second), "600");
  Type("\t");
  GetKeyboardFocus(window_, &focus);
  EXPECT_EQ(focus, field_);  // round to the first again
  TBUITestPressKey(kVK_Tab, '\t', shiftKey);  // and back, selecting the whole text again
  TBUITestRunQueuedEvents();
  GetKeyboardFocus(window_, &focus);
  EXPECT_EQ(focus, second);
  EXPECT_EQ(Selection(second).selStart, 0);
  EXPECT_EQ(Selection(second).selEnd, 3);
  Type("\t");

  ControlRef label = Make(kControlStaticTextProc, Rect{140, 20, 160, 220});
  EXPECT_EQ(SetKeyboardFocus(window_, label, kControlFocusNextPart), errControlDoesntSupportFocus);
  EXPECT_EQ(SetKeyboardFocus(window_, hidden, kControlFocusNextPart), errControlHiddenOrDisabled);
  EXPECT_EQ(SetKeyboardFocus(window_, field_, kControlFocusNoPart), noErr);
  GetKeyboardFocus(window_, &focus);
  EXPECT_EQ(focus, nullptr);
  Type("zz");
  EXPECT_EQ(Text(field_), "");
}

// The text starts 3 pixels inside the frame; a click goes to the nearest
// gap between characters.
TEST_F(EditTextTest, ClicksPlaceTheCaretAndDragsSelect) {
  SetText("0123456789");
  ControlRef other = Make(kControlEditTextProc, Rect{60, 20, 80, 220});
  SetKeyboardFocus(window_, other, kControlEditTextPart);
  SetPortWindowPort(window_);
  TextFont(systemFont);
  TextSize(12);
  TextFace(normal);
  auto gap = [](int characters) { return SInt16(20 + 3 + TextWidth("0123456789", 0, SInt16(characters))); };
  TBUITestClick(window_, Point{30, SInt16(gap(4) + 2)});
  TBUITestRunQueuedEvents();
  ControlRef focus = nullptr;
  GetKeyboardFocus(window_, &focus);
  EXPECT_EQ(focus, field_);
  EXPECT_EQ(Selection(field_).selStart, 4);
  EXPECT_EQ(Selection(field_).selEnd, 4);
  TBUITestDrag(window_, Point{30, gap(7)}, Point{30, gap(2)});
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Selection(field_).selStart, 2);
  EXPECT_EQ(Selection(field_).selEnd, 7);
}

// A person drags over part of one field, copies, clicks into another and
// pastes; then cuts from the first.
TEST_F(EditTextTest, CopyAndPasteBetweenFieldsWithTheMouseAndCommandKeys) {
  SetText("2400 dpi");
  ControlRef other = Make(kControlEditTextProc, Rect{60, 20, 80, 220});
  SetControlData(other, 0, kControlEditTextTextTag, 2, "x=");
  SetPortWindowPort(window_);
  TextFont(systemFont);
  TextSize(12);
  TextFace(normal);
  auto gap = [](int characters) { return SInt16(20 + 3 + TextWidth("2400 dpi", 0, SInt16(characters))); };
  TBUITestDrag(window_, Point{30, gap(0)}, Point{30, gap(4)});
  TBUITestTypeText("c", cmdKey);
  TBUITestClick(window_, Point{70, 200});  // after the other field's text
  TBUITestTypeText("v", cmdKey);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Text(other), "x=2400");
  ControlRef focus = nullptr;
  GetKeyboardFocus(window_, &focus);
  EXPECT_EQ(focus, other);
  TBUITestSaveWindowPNG(window_, TBUITestPicturePath("edit_text_pasted").c_str());

  TBUITestClick(window_, Point{30, gap(5)});
  TBUITestTypeText("a", cmdKey);  // select all
  TBUITestTypeText("x", cmdKey);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(Text(field_), "");
  std::string scrap;
  ASSERT_TRUE(TBGetScrapText(&scrap));
  EXPECT_EQ(scrap, "2400 dpi");
}

// Pasted text is checked as typed keys are: the key filter sees every
// character, and a refused one leaves the field as it was. Only the first
// line is pasted.
TEST_F(EditTextTest, PastedTextPassesTheKeyFilter) {
  ControlKeyFilterUPP filter = NewControlKeyFilterUPP(DigitsOnly);
  SetControlData(field_, 0, kControlEditTextKeyFilterTag, sizeof(filter), &filter);
  struct Case {
    const char* name;
    const char* scrap;
    bool taken;
    const char* text;
  } cases[] = {
      {"digits replace the selection", "600", true, "16004"},
      {"a letter refuses the whole paste", "6a0", false, "1234"},
      {"a tab is no text", "6\t0", false, "1234"},
      {"only the first line", "75\r\n99", true, "1754"},
      {"nothing to paste", "", false, "1234"},
  };
  for (const Case& c : cases) {
    SetText("1234");
    Select(1, 3);
    TBPutScrapText(c.scrap);
    EXPECT_EQ(HandleControlKey(field_, 9, 'v', cmdKey), c.taken ? kControlEditTextPart : kControlNoPart) << c.name;
    EXPECT_EQ(Text(field_), c.text) << c.name;
    if (!c.taken) {
      EXPECT_EQ(Selection(field_).selEnd, 3) << c.name;
    }
  }
  ClearCurrentScrap();
  EXPECT_EQ(HandleControlKey(field_, 9, 'v', cmdKey), kControlNoPart);
}

TEST_F(EditTextTest, APasswordIsNeverCopied) {
  ControlRef secret = Make(kControlEditTextPasswordProc, Rect{60, 20, 80, 220});
  SetControlData(secret, 0, kControlEditTextTextTag, 6, "hunter");
  TBPutScrapText("kept");
  for (SInt16 ch : {'c', 'x'}) EXPECT_EQ(HandleControlKey(secret, 0, ch, cmdKey), kControlNoPart) << char(ch);
  std::string scrap;
  TBGetScrapText(&scrap);
  EXPECT_EQ(scrap, "kept");
  char clear[8];
  Size size = 0;
  GetControlData(secret, 0, kControlEditTextPasswordTag, sizeof clear, clear, &size);
  EXPECT_EQ(std::string(clear, size_t(size)), "hunter");
  EXPECT_EQ(HandleControlKey(field_, 0, 'q', cmdKey), kControlNoPart);  // not an editing command
}

}  // namespace
