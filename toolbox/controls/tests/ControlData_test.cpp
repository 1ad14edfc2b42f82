// SPDX-License-Identifier: GPL-3.0-or-later
// Tagged control data: the tags each kind knows, their sizes, and what
// setting them does.
#include "ControlTestWindow.h"

#include <string>

namespace {

using ctltest::PStr;

// Sets tagged data on controls made in the fixture's window and checks it by reading the tag back,
// by the control's value and range, or by the pixels drawn. Text and SetText wrap the edit text
// tags, and Differing compares the faces of two controls. Setting data and drawing are separate
// steps, so pixel checks draw the controls first. Menus stay with the test: it disposes of the
// control that uses a menu, then of the menu.
class ControlDataTest : public ctltest::ControlWindowTest {
 protected:
  // The size reported is that of the whole text, even when the buffer is smaller, so the string is
  // cut to the lesser of the two: 300 characters read through a 255-byte buffer give 255.
  std::string Text(ControlRef c, ResType tag = kControlEditTextTextTag, Size buffer = 32767) {
    std::string text(size_t(buffer), '\0');
    Size size = -1;
    EXPECT_EQ(GetControlData(c, 0, tag, buffer, text.data(), &size), noErr);
    text.resize(size_t(std::min(size, buffer)));
    return text;
  }
  // A failed ASSERT leaves only this helper; the calling test carries on with whatever text the
  // field had.
  void SetText(ControlRef c, const std::string& text) {
    ASSERT_EQ(SetControlData(c, 0, kControlEditTextTextTag, Size(text.size()), text.data()), noErr);
  }
  // The pixels in which two controls of one size, one below the other,
  // differ once both are drawn.
  int Differing(ControlRef a, ControlRef b) {
    Draw1Control(a);
    Draw1Control(b);
    Rect top{}, below{};
    GetControlBounds(a, &top);
    GetControlBounds(b, &below);
    int n = 0;
    // Rows are matched by their distance from each control's top: with tops at 10 and 40, row 12
    // is compared with row 42. Columns are not shifted, so both controls must have the same left
    // edge.
    for (SInt16 v = top.top; v < top.bottom; ++v)
      for (SInt16 h = top.left; h < top.right; ++h) n += Pixel(h, v) != Pixel(h, SInt16(v + below.top - top.top));
    return n;
  }
};

// Which kinds know which tags: a tag a kind does not know is refused.
TEST_F(ControlDataTest, TagsBelongToTheirKinds) {
  struct Case {
    SInt16 procID;
    ResType tag;
    bool known;
  } cases[] = {
      {pushButProc, kControlPushButtonDefaultTag, true},
      {checkBoxProc, kControlPushButtonDefaultTag, false},
      {kControlProgressBarProc, kControlProgressBarIndeterminateTag, true},
      {kControlSliderProc, kControlProgressBarIndeterminateTag, false},
      {kControlEditTextProc, kControlEditTextSelectionTag, true},
      {kControlEditTextProc, kControlEditTextPasswordTag, false},
      {kControlEditTextPasswordProc, kControlEditTextPasswordTag, true},
      {kControlStaticTextProc, kControlStaticTextTextHeightTag, true},
      {kControlStaticTextProc, kControlEditTextSelectionTag, false},
      {kControlUserPaneProc, kControlUserPaneDrawProcTag, true},
      {kControlPopupButtonProc, kControlPopupButtonMenuHandleTag, true},
      {kControlBevelButtonSmallBevelProc, kControlBevelButtonMenuValueTag, true},
      {kControlBevelButtonSmallBevelProc, kControlBevelButtonContentTag, true},
      {scrollBarProc, kControlFontStyleTag, true},  // every control has a font style
      {kControlGroupBoxTextTitleProc, kControlEditTextTextTag, false},
  };
  for (const Case& c : cases) {
    ControlRef control = Make(c.procID, Rect{10, 10, 40, 200});
    Size size = 0;
    // A null buffer of size 0 asks only for the data's size, which is enough to tell a known tag
    // from an unknown one for data of any type.
    OSErr err = GetControlData(control, 0, c.tag, 0, nullptr, &size);
    EXPECT_EQ(err, c.known ? noErr : errDataNotSupported) << c.procID;
  }
}

TEST_F(ControlDataTest, FixedSizeTagsRefuseOtherSizes) {
  ControlRef bar = Make(kControlProgressBarProc, Rect{10, 10, 26, 200});
  // The tag holds a one-byte Boolean; these four bytes must be refused, not cut down.
  UInt32 wide = 1;
  EXPECT_EQ(SetControlData(bar, 0, kControlProgressBarIndeterminateTag, sizeof(wide), &wide), errDataSizeMismatch);
  Boolean indeterminate = true;
  EXPECT_EQ(SetControlData(bar, 0, kControlProgressBarIndeterminateTag, 1, &indeterminate), noErr);
  // Starts as the opposite of the value set, so the true has to come from the control.
  Boolean read = false;
  EXPECT_EQ(GetControlData(bar, 0, kControlProgressBarIndeterminateTag, 1, &read, nullptr), noErr);
  EXPECT_TRUE(read);
}

// A text longer than the reader's buffer: the buffer gets its start, the
// size reported is the whole text's.
TEST_F(ControlDataTest, LongTextsReportTheirFullSize) {
  ControlRef field = Make(kControlEditTextProc, Rect{10, 10, 30, 200});
  SetText(field, std::string(300, 'x'));
  char buffer[255];
  Size size = 0;
  EXPECT_EQ(GetControlData(field, 0, kControlEditTextTextTag, sizeof(buffer), buffer, &size), noErr);
  EXPECT_EQ(size, 300);
  // The last byte of the buffer holds text too: no room is kept for a terminator or a length byte.
  EXPECT_EQ(buffer[254], 'x');
}

TEST_F(ControlDataTest, SelectionsArePinnedAndOrdered) {
  ControlRef field = Make(kControlEditTextProc, Rect{10, 10, 30, 200});
  SetText(field, "12345");
  // With five characters, -1 stands for the end of the text and 99 is pinned to 5. Negative
  // offsets are resolved before the two ends are ordered, so 0,-1 selects 0 to 5, while 4,1 is
  // swapped to 1,4. A pair of -1 leaves an insertion point at 5.
  struct Case {
    SInt16 start, end, wantStart, wantEnd;
  } cases[] = {{1, 3, 1, 3}, {0, -1, 0, 5}, {4, 1, 1, 4}, {2, 99, 2, 5}, {-1, -1, 5, 5}};
  for (const Case& c : cases) {
    ControlEditTextSelectionRec selection{c.start, c.end};
    ASSERT_EQ(SetControlData(field, 0, kControlEditTextSelectionTag, sizeof(selection), &selection), noErr);
    ControlEditTextSelectionRec read{};
    GetControlData(field, 0, kControlEditTextSelectionTag, sizeof(read), &read, nullptr);
    EXPECT_EQ(read.selStart, c.wantStart) << c.start << "," << c.end;
    EXPECT_EQ(read.selEnd, c.wantEnd) << c.start << "," << c.end;
  }
}

TEST_F(ControlDataTest, PasswordFieldsShowBulletsAndKeepTheClearText) {
  ControlRef field = Make(kControlEditTextPasswordProc, Rect{10, 10, 30, 200});
  // The clear text goes in through the ordinary text tag; only reading tells the two tags apart.
  SetText(field, "secret");
  EXPECT_EQ(Text(field, kControlEditTextPasswordTag), "secret");
  // 0xA5 is the bullet in Mac Roman, one for each of the six characters.
  EXPECT_EQ(Text(field), std::string(6, char(0xA5)));
}

TEST_F(ControlDataTest, StaticTextHeightFollowsTheWrapping) {
  // A control just wide enough for "three four" in the system font.
  SetPortWindowPort(window_);
  // The expected sizes are measured here, so the port must use the font and size the control draws
  // with.
  TextFont(systemFont);
  TextSize(12);
  FontInfo info;
  GetFontInfo(&info);
  const SInt16 lineHeight = SInt16(info.ascent + info.descent + info.leading);
  // Two spare pixels keep "three four" on one line, while "one two three" is still too wide and
  // has to break.
  const SInt16 width = SInt16(TextWidth("three four", 0, 10) + 2);
  ControlRef text = Make(kControlStaticTextProc, Rect{10, 10, 200, SInt16(10 + width)});
  std::string words = "one two three four five";
  ASSERT_EQ(SetControlData(text, 0, kControlStaticTextTextTag, Size(words.size()), words.data()), noErr);
  SInt16 height = 0;
  EXPECT_EQ(GetControlData(text, 0, kControlStaticTextTextHeightTag, sizeof(height), &height, nullptr), noErr);
  EXPECT_EQ(height, 3 * lineHeight);  // "one two", "three four", "five"
  // A return starts a new line even though both letters would fit on one.
  std::string lines = "a\rb";
  SetControlData(text, 0, kControlStaticTextTextTag, Size(lines.size()), lines.data());
  GetControlData(text, 0, kControlStaticTextTextHeightTag, sizeof(height), &height, nullptr);
  EXPECT_EQ(height, 2 * lineHeight);
}

// Setting the text does not draw; the caller draws.
TEST_F(ControlDataTest, TextChangesWaitForTheCallerToDraw) {
  ControlRef text = Make(kControlStaticTextProc, Rect{10, 10, 30, 200});
  Rect line{10, 10, 30, 200};
  // Counts the pixels in the control's rectangle that are no longer white.
  auto inked = [&] {
    int n = 0;
    for (SInt16 v = line.top; v < line.bottom; ++v) {
      for (SInt16 h = line.left; h < line.right; ++h) n += Pixel(h, v) != ctltest::kWhite;
    }
    return n;
  };
  EXPECT_EQ(inked(), 0);
  std::string words = "Hello";
  SetControlData(text, 0, kControlStaticTextTextTag, Size(words.size()), words.data());
  EXPECT_EQ(inked(), 0);
  Draw1Control(text);
  // A loose lower bound, as the exact count depends on the font's glyphs.
  EXPECT_GT(inked(), 20);
}

TEST_F(ControlDataTest, FontStyleIsKeptWholeForEveryPart) {
  ControlRef field = Make(kControlEditTextProc, Rect{10, 10, 30, 200});
  // The flags say which fields count: here the size, 9, and the red text colour.
  ControlFontStyleRec style{kControlUseForeColorMask | kControlUseSizeMask, 0, 9, 0, 0, 0, {0xFFFF, 0, 0}, {}};
  EXPECT_EQ(SetControlFontStyle(field, &style), noErr);
  ControlFontStyleRec read{};
  Size size = 0;
  // The style was set for the control as a whole, yet reading it through the text part gives the
  // same record.
  EXPECT_EQ(GetControlData(field, kControlEditTextPart, kControlFontStyleTag, sizeof(read), &read, &size), noErr);
  EXPECT_EQ(size, Size(sizeof(ControlFontStyleRec)));
  EXPECT_EQ(read.flags, style.flags);
  EXPECT_EQ(read.size, 9);
  EXPECT_EQ(read.foreColor.red, 0xFFFF);
  // Setting only colour flags drops the size again.
  ControlFontStyleRec colours{kControlUseForeColorMask, 0, 0, 0, 0, 0, {0, 0, 0xFFFF}, {}};
  // The other way round: written through the part, read back with part 0. The new flags replace
  // the old ones and are not merged with them.
  SetControlData(field, kControlEditTextPart, kControlFontStyleTag, sizeof(colours), &colours);
  GetControlData(field, 0, kControlFontStyleTag, sizeof(read), &read, nullptr);
  EXPECT_EQ(read.flags, kControlUseForeColorMask);
}

TEST_F(ControlDataTest, PopupMenusGiveTheRange) {
  MenuRef menu = NewMenu(300, PStr("Units"));
  AppendMenu(menu, PStr("Inches;Centimetres;Pixels"));
  ControlRef popup = Make(kControlPopupButtonProc, Rect{10, 10, 30, 250}, "Units:", 0, 0, 60);
  // For a pop-up the maximum given at creation, 60, is the width of its title, so it does not show
  // up as the range.
  EXPECT_EQ(GetControlMaximum(popup), 0);
  ASSERT_EQ(SetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof(menu), &menu), noErr);
  EXPECT_EQ(GetControlMinimum(popup), 1);
  // The range now runs over the menu's item numbers, 1 to 3.
  EXPECT_EQ(GetControlMaximum(popup), 3);
  SetControlValue(popup, 3);
  EXPECT_EQ(GetControlValue(popup), 3);
  MenuRef read = nullptr;
  GetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof(read), &read, nullptr);
  EXPECT_EQ(read, menu);
  DisposeControl(popup);
  EXPECT_TRUE(IsValidMenu(menu));  // the caller's menu stays the caller's
  DisposeMenu(menu);
}

// A face suffix leaves a unit off the face of the items that end in it, and
// only there: a face without it draws the same pixels; the menu keeps the
// items' whole texts.
TEST_F(ControlDataTest, PopupFacesLeaveTheirSuffixOff) {
  MenuRef withUnit = NewMenu(302, PStr("Resolution"));
  // Semicolons separate items, so the third is " dpi", the suffix and nothing else. The other menu
  // has the same third item, which means such an item must keep its text and not end up with an
  // empty face.
  AppendMenu(withUnit, PStr("9600 dpi;72; dpi"));
  MenuRef bare = NewMenu(303, PStr("Resolution"));
  AppendMenu(bare, PStr("9600;72; dpi"));
  // Same size and same left edge, as Differing needs.
  const Rect top{10, 10, 30, 70}, below{40, 10, 60, 70};
  ControlRef suffixed = Make(kControlPopupButtonProc, top);
  ControlRef plain = Make(kControlPopupButtonProc, below);
  ASSERT_EQ(SetControlData(suffixed, 0, kControlPopupButtonMenuHandleTag, sizeof withUnit, &withUnit), noErr);
  ASSERT_EQ(SetControlData(plain, 0, kControlPopupButtonMenuHandleTag, sizeof bare, &bare), noErr);
  // The length is passed separately, so the four bytes count the leading space and no terminator.
  ASSERT_EQ(SetControlData(suffixed, 0, kControlPopupButtonFaceSuffixTag, 4, " dpi"), noErr);
  // One byte more than a Str255 can hold. The literal is far shorter than that, so the size alone
  // has to cause the refusal.
  EXPECT_EQ(SetControlData(suffixed, 0, kControlPopupButtonFaceSuffixTag, 256, " dpi"), paramErr);
  for (SInt16 item = 1; item <= 3; ++item) {
    SCOPED_TRACE(item);
    SetControlValue(suffixed, item);
    SetControlValue(plain, item);
    EXPECT_EQ(Differing(suffixed, plain), 0);
  }
  Str255 text{};
  // Reads the menu after the faces were drawn: leaving the suffix off must not have edited the
  // item.
  GetMenuItemText(withUnit, 1, text);
  EXPECT_EQ(ctltest::FromPStr(text), "9600 dpi");
  DisposeControl(suffixed);
  DisposeControl(plain);
  DisposeMenu(withUnit);
  DisposeMenu(bare);
}

// With no item chosen a pop-up's face shows the text its owner gave (a
// value typed beside it), as an item of that text would; an item chosen
// shows the item.
TEST_F(ControlDataTest, APopupWithNoItemShowsItsFaceText) {
  MenuRef presets = NewMenu(304, PStr("Resolution"));
  AppendMenu(presets, PStr("72;150"));
  MenuRef typed = NewMenu(305, PStr("Resolution"));
  // This menu's single item is the text given to the other pop-up as its face text, so its face
  // serves as the reference picture.
  AppendMenu(typed, PStr("321"));
  const Rect top{10, 10, 30, 90}, below{40, 10, 60, 90};
  ControlRef face = Make(kControlPopupButtonProc, top);
  ControlRef item = Make(kControlPopupButtonProc, below);
  ASSERT_EQ(SetControlData(face, 0, kControlPopupButtonMenuHandleTag, sizeof presets, &presets), noErr);
  ASSERT_EQ(SetControlData(item, 0, kControlPopupButtonMenuHandleTag, sizeof typed, &typed), noErr);
  EXPECT_EQ(SetControlData(face, 0, kControlPopupButtonFaceTextTag, 256, "321"), paramErr);
  ASSERT_EQ(SetControlData(face, 0, kControlPopupButtonFaceTextTag, 3, "321"), noErr);
  // Attaching a menu makes the minimum 1, and SetControlValue pins to the range; without this the
  // value 0 for "no item" could not be set.
  SetControlMinimum(face, 0);
  SetControlValue(face, 0);
  EXPECT_EQ(Differing(face, item), 0) << "the face text shown";
  // The face text is still set, but item 2, "150", takes its place.
  SetControlValue(face, 2);
  EXPECT_GT(Differing(face, item), 0) << "the item shown";
  DisposeControl(face);
  DisposeControl(item);
  DisposeMenu(presets);
  DisposeMenu(typed);
}

// A pop-up button made with a menu ID finds the installed menu.
TEST_F(ControlDataTest, PopupButtonsFindTheirMenuByID) {
  MenuRef menu = NewMenu(301, PStr("Material"));
  AppendMenu(menu, PStr("Reflective;Positive;Negative"));
  // The menu must be in the menu list before the control is made, as it is looked up there by ID.
  // Inserting it as hierarchical keeps it out of the menu bar.
  InsertMenu(menu, kInsertHierarchicalMenu);
  // At creation the minimum carries the menu ID, 301, and the maximum the title's width, 70.
  ControlRef popup = Make(popupMenuProc, Rect{10, 10, 30, 250}, "Material:", 0, 301, 70);
  // The 0 passed as the value gives way to the first item.
  EXPECT_EQ(GetControlValue(popup), 1);
  EXPECT_EQ(GetControlMaximum(popup), 3);
  DisposeControl(popup);
  // Disposing of the control neither removes the menu from the list nor disposes of it.
  EXPECT_EQ(GetMenuHandle(301), menu);
  DisposeMenu(menu);
}

TEST_F(ControlDataTest, BevelButtonsTakeBehaviourAndContentFromTheRange) {
  // Offset contents, colour icon 18005 (NewControl: minimum 0x8002, maximum the ID).
  ControlRef bevel = Make(kControlBevelButtonSmallBevelProc, Rect{10, 10, 34, 34}, "", 0, SInt16(0x8002), 18005);
  ControlButtonContentInfo content{};
  ASSERT_EQ(GetControlData(bevel, 0, kControlBevelButtonContentTag, sizeof(content), &content, nullptr), noErr);
  EXPECT_EQ(content.contentType, kControlContentCIconRes);
  EXPECT_EQ(content.u.resID, 18005);
  // The minimum and maximum given at creation were used up as behaviour and content, so the button
  // is left with an ordinary range of 0 to 1.
  EXPECT_EQ(GetControlValue(bevel), 0);
  EXPECT_EQ(GetControlMaximum(bevel), 1);
  SInt16 menuValue = 4;
  EXPECT_EQ(SetControlData(bevel, 2, kControlBevelButtonMenuValueTag, sizeof(menuValue), &menuValue), noErr);
  // Cleared so that the 4 read next can only come from the control.
  menuValue = 0;
  GetControlData(bevel, 2, kControlBevelButtonMenuValueTag, sizeof(menuValue), &menuValue, nullptr);
  EXPECT_EQ(menuValue, 4);
}

}  // namespace
