// SPDX-License-Identifier: GPL-3.0-or-later
// Control-data accessors on live controls, and dialog items by number.
#include "ControlWindow.h"

#include <utilkit/ControlAccess.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::FromPStr;
using testsupport::PStr;

// Writes settings through the accessors and reads them back, through the matching getter or raw
// from the control, then checks the error codes for unknown tags, a disposed control and null
// arguments. The control tests make their controls in the window that ControlWindowTest opens. The
// dialog tests build a four-item dialog from a 'DITL' image made in memory and reach its items by
// number, so the order in that image must match the item constants. PassAll serves as a key filter
// whose address can be compared.
ControlKeyFilterResult PassAll(ControlRef, SInt16*, SInt16*, EventModifiers*) { return kControlKeyFilterPassKey; }

class ControlAccessTest : public uitest::ControlWindowTest {
 protected:
  // Reads a tag straight from the control, past the accessor under test, to show the form in which
  // the control stores it. T must have the size of the tag's data; a failed read reports itself
  // and yields a zero value.
  template <typename T>
  T Raw(ControlRef c, ResType tag) {
    T value{};
    EXPECT_EQ(noErr, GetControlData(c, 0, tag, sizeof value, &value, nullptr));
    return value;
  }
};

TEST_F(ControlAccessTest, TextsGoInAndOutWithoutLengthByte) {
  ControlRef edit = Make(kControlEditTextProc, Rect{10, 10, 30, 200});
  ControlRef label = Make(kControlStaticTextProc, Rect{40, 10, 60, 200});
  ControlRef password = Make(kControlEditTextPasswordProc, Rect{70, 10, 90, 200});
  Str255 text{};
  ASSERT_EQ(noErr, SetEditTextText(edit, PStr("600 dpi"), true));
  ASSERT_EQ(noErr, GetEditTextText(edit, text));
  EXPECT_EQ("600 dpi", FromPStr(text));
  ASSERT_EQ(noErr, SetStaticTextText(label, PStr("Resolution"), true));
  ASSERT_EQ(noErr, GetStaticTextText(label, text));
  EXPECT_EQ("Resolution", FromPStr(text));
  ASSERT_EQ(noErr, SetEditTextText(password, PStr("secret"), false));
  ASSERT_EQ(noErr, GetEditTextPasswordText(password, text));
  EXPECT_EQ("secret", FromPStr(text));
  // A plain edit field has no password text. The buffer still holds "secret" from the call before,
  // so the zero length shows that a failed read empties it rather than leaving old text behind.
  EXPECT_EQ(errDataNotSupported, GetEditTextPasswordText(edit, text));
  EXPECT_EQ(0, text[0]);

  // A longer text is cut to what a length byte can say.
  const std::string longText(300, '7');
  // Goes around SetEditTextText because a Str255 cannot carry 300 characters. The getter has to
  // clip to 255, the most its length byte can hold.
  SetControlData(edit, 0, kControlEditTextTextTag, Size(longText.size()), longText.data());
  ASSERT_EQ(noErr, GetEditTextText(edit, text));
  EXPECT_EQ(255, text[0]);
  EXPECT_EQ(std::string(255, '7'), FromPStr(text));
}

TEST_F(ControlAccessTest, TextIsDrawnOnlyWhenAsked) {
  const Rect box{10, 10, 30, 200};
  ControlRef edit = Make(kControlEditTextProc, box);
  // Lies 3 pixels inside the box on each side, so that black found here comes from the text and
  // not from the frame.
  const Rect inside{13, 13, 27, 197};
  ASSERT_FALSE(Shows(inside, 0x000000));
  // Stores the text without drawing; the same text is then set again with drawing on, so the
  // pixels can differ only because of the last argument.
  ASSERT_EQ(noErr, SetEditTextText(edit, PStr("888"), false));
  EXPECT_FALSE(Shows(inside, 0x000000));
  ASSERT_EQ(noErr, SetEditTextText(edit, PStr("888"), true));
  EXPECT_TRUE(Shows(inside, 0x000000));
}

TEST_F(ControlAccessTest, KeyFilterAndSelection) {
  ControlRef edit = Make(kControlEditTextProc, Rect{10, 10, 30, 200});
  // A null filter is refused before anything is stored, which the raw read confirms.
  EXPECT_EQ(paramErr, SetEditTextKeyFilter(edit, nullptr));
  EXPECT_EQ(nullptr, Raw<ControlKeyFilterUPP>(edit, kControlKeyFilterTag));
  ASSERT_EQ(noErr, SetEditTextKeyFilter(edit, PassAll));
  EXPECT_EQ(&PassAll, Raw<ControlKeyFilterUPP>(edit, kControlKeyFilterTag));

  SetEditTextText(edit, PStr("12345"), false);
  // Offsets lie between characters: 1 to 3 selects "23" in "12345".
  ASSERT_EQ(noErr, SetEditTextSelection(edit, 1, 3));
  SInt16 start = -1, end = -1;
  ASSERT_EQ(noErr, GetEditTextSelection(edit, &start, &end));
  EXPECT_EQ(1, start);
  EXPECT_EQ(3, end);
  // Both ends are required; one null pointer is enough to refuse the call.
  EXPECT_EQ(paramErr, GetEditTextSelection(edit, &start, nullptr));
}

TEST_F(ControlAccessTest, FlagsAreStoredAsTheControlsKeepThem) {
  ControlRef bar = Make(kControlProgressBarProc, Rect{10, 10, 26, 200}, "", 0, 100);
  ASSERT_EQ(noErr, SetProgressIndicatorState(bar, true));
  // The accessors speak of a determinate bar while the control keeps an indeterminate flag, so the
  // value is inverted on the way in and again on the way out. Reading the raw tag catches a
  // missing inversion that a round trip would hide.
  EXPECT_FALSE(Raw<Boolean>(bar, kControlProgressBarIndeterminateTag));
  Boolean determinate = false;
  ASSERT_EQ(noErr, GetProgressIndicatorState(bar, &determinate));
  EXPECT_TRUE(determinate);
  ASSERT_EQ(noErr, SetProgressIndicatorState(bar, false));
  EXPECT_TRUE(Raw<Boolean>(bar, kControlProgressBarIndeterminateTag));
  ASSERT_EQ(noErr, GetProgressIndicatorState(bar, &determinate));
  EXPECT_FALSE(determinate);

  ControlRef button = Make(kControlPushButtonProc, Rect{40, 10, 60, 90}, "Scan");
  // Starts as the opposite of the expected answer, so a getter that wrote nothing would fail the
  // check.
  Boolean isDefault = true;
  ASSERT_EQ(noErr, GetPushButtonDefaultState(button, &isDefault));
  EXPECT_FALSE(isDefault);
  ASSERT_EQ(noErr, SetPushButtonDefaultState(button, true));
  ASSERT_EQ(noErr, GetPushButtonDefaultState(button, &isDefault));
  EXPECT_TRUE(isDefault);
}

TEST_F(ControlAccessTest, StaticTextHeightFollowsItsLines) {
  // The label is 50 pixels wide: "A" fits on one line, while "wrapped words" breaks at the space
  // into two. A different width or font could change the line count and with it the factor of 2
  // below.
  ControlRef label = Make(kControlStaticTextProc, Rect{10, 10, 100, 60});
  SetStaticTextText(label, PStr("A"), false);
  SInt16 oneLine = 0, twoLines = 0;
  ASSERT_EQ(noErr, GetStaticTextTextHeight(label, &oneLine));
  EXPECT_GT(oneLine, 0);
  SetStaticTextText(label, PStr("wrapped words"), false);
  ASSERT_EQ(noErr, GetStaticTextTextHeight(label, &twoLines));
  EXPECT_EQ(2 * oneLine, twoLines);
}

// A control that does not know a tag reports it; nothing else happens.
TEST_F(ControlAccessTest, TagsTheControlDoesNotKnowAreReported) {
  // An edit field stands in for a list box, an icon, a clock and a progress bar, none of whose
  // tags it knows.
  ControlRef edit = Make(kControlEditTextProc, Rect{10, 10, 30, 200});
  ListHandle list = nullptr;
  LongDateRec date{};
  date.year = 2004;
  EXPECT_EQ(errDataNotSupported, GetListBoxListHandle(edit, &list));
  EXPECT_EQ(errDataNotSupported, SetIconControlTransform(edit, 1));
  EXPECT_EQ(errDataNotSupported, SetIconControlAlignment(edit, 2));
  EXPECT_EQ(errDataNotSupported, SetClockDateTime(edit, &date));
  EXPECT_EQ(errDataNotSupported, GetClockDateTime(edit, &date));
  EXPECT_EQ(errDataNotSupported, SetProgressIndicatorState(edit, true));
  // A disposed control gets an error of its own, distinct from errDataNotSupported for an unknown
  // tag and paramErr for a null control.
  DisposeControl(edit);
  EXPECT_EQ(errUnknownControl, SetEditTextSelection(edit, 0, 0));
}

TEST_F(ControlAccessTest, EveryAccessorRefusesANullControl) {
  Str255 text{};
  SInt16 a = 0, b = 0;
  Boolean flag = false;
  ListHandle list = nullptr;
  LongDateRec date{};
  // The other arguments are all valid, so paramErr can only come from the null control. The
  // lambdas capture the locals by reference, which must therefore outlive the loop; the names
  // identify the failing call.
  const std::vector<std::pair<const char*, std::function<OSErr()>>> calls = {
      {"GetEditTextText", [&] { return GetEditTextText(nullptr, text); }},
      {"SetEditTextText", [&] { return SetEditTextText(nullptr, PStr("x"), true); }},
      {"GetStaticTextText", [&] { return GetStaticTextText(nullptr, text); }},
      {"SetStaticTextText", [&] { return SetStaticTextText(nullptr, PStr("x"), true); }},
      {"GetEditTextPasswordText", [&] { return GetEditTextPasswordText(nullptr, text); }},
      {"GetStaticTextTextHeight", [&] { return GetStaticTextTextHeight(nullptr, &a); }},
      {"SetEditTextKeyFilter", [&] { return SetEditTextKeyFilter(nullptr, PassAll); }},
      {"SetListBoxKeyFilter", [&] { return SetListBoxKeyFilter(nullptr, PassAll); }},
      {"SetEditTextSelection", [&] { return SetEditTextSelection(nullptr, 0, 1); }},
      {"GetEditTextSelection", [&] { return GetEditTextSelection(nullptr, &a, &b); }},
      {"SetProgressIndicatorState", [&] { return SetProgressIndicatorState(nullptr, true); }},
      {"GetProgressIndicatorState", [&] { return GetProgressIndicatorState(nullptr, &flag); }},
      {"SetPushButtonDefaultState", [&] { return SetPushButtonDefaultState(nullptr, true); }},
      {"GetPushButtonDefaultState", [&] { return GetPushButtonDefaultState(nullptr, &flag); }},
      {"GetListBoxListHandle", [&] { return GetListBoxListHandle(nullptr, &list); }},
      {"SetIconControlTransform", [&] { return SetIconControlTransform(nullptr, 1); }},
      {"SetIconControlAlignment", [&] { return SetIconControlAlignment(nullptr, 1); }},
      {"SetClockDateTime", [&] { return SetClockDateTime(nullptr, &date); }},
      {"GetClockDateTime", [&] { return GetClockDateTime(nullptr, &date); }},
  };
  for (const auto& [name, call] : calls) EXPECT_EQ(paramErr, call()) << name;
}

// ---- Dialog items -------------------------------------------------------------------

enum : SInt16 { kButton = 1, kCheckBox = 2, kLabel = 3, kField = 4, kNoSuchItem = 99 };

// A 'DITL' image: count minus one, then per item 4 reserved bytes, the
// rectangle, the type, the text (length-prefixed) padded to an even length.
Handle ItemList() {
  struct Item {
    Rect rect;
    UInt8 type;
    std::string text;
  };
  // Position sets the item number, counted from 1: the button is kButton = 1 and the field kField
  // = 4. Inserting an item in between shifts those after it.
  const Item items[] = {
      {{100, 200, 120, 260}, kButtonDialogItem, "OK"},
      {{20, 20, 36, 150}, kCheckBoxDialogItem, "Descreen"},
      {{40, 20, 56, 200}, kStaticTextDialogItem, "Resolution"},
      {{60, 20, 80, 120}, kEditTextDialogItem, "300"},
  };
  std::vector<UInt8> bytes(2);
  // The format stores the count less one, so four items are written as 3.
  be::Put16(bytes.data(), UInt16(std::size(items) - 1));
  for (const Item& it : items) {
    // Holds 4 reserved bytes, 8 of rectangle, the type and the text length, 14 in all. The
    // reserved bytes stay zero.
    UInt8 head[14] = {};
    be::Put16(head + 4, UInt16(it.rect.top));
    be::Put16(head + 6, UInt16(it.rect.left));
    be::Put16(head + 8, UInt16(it.rect.bottom));
    be::Put16(head + 10, UInt16(it.rect.right));
    head[12] = it.type;
    // Records the true length without the pad byte. "300" is stored as length 3 and takes 14 + 3 +
    // 1 = 18 bytes, which keeps the next item at an even offset.
    head[13] = UInt8(it.text.size());
    bytes.insert(bytes.end(), head, head + 14);
    bytes.insert(bytes.end(), it.text.begin(), it.text.end());
    if (it.text.size() % 2) bytes.push_back(0);
  }
  Handle h = NewHandle(Size(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), *h);
  return h;
}

// Opens a fresh dialog for each test. The session is a member, so it exists before SetUp creates
// the dialog and outlasts its disposal in TearDown.
class DialogUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const Rect bounds{80, 80, 220, 360};
    // The dialog takes over the item list handle, and DisposeDialog releases it together with the
    // dialog.
    dialog_ = NewDialog(nullptr, &bounds, PStr("Settings"), true, dBoxProc, kFirstWindowOfClass, false, 0, ItemList());
    ASSERT_NE(dialog_, nullptr);
  }
  void TearDown() override {
    // TearDown runs even when the assertion in SetUp has failed, and then there is no dialog to
    // dispose.
    if (dialog_) DisposeDialog(dialog_);
  }
  // Returns null for an item without a control; the error code is dropped because the null already
  // says so.
  ControlRef ItemControl(SInt16 item) {
    ControlRef c = nullptr;
    GetDialogItemAsControl(dialog_, item, &c);
    return c;
  }

  TBUITestSession session_;
  DialogRef dialog_ = nullptr;
};

TEST_F(DialogUtilsTest, CheckBoxesToggleAndValuesNeedAControl) {
  EXPECT_EQ(0, UDialogUtils::GetDialogItemValue(dialog_, kCheckBox));
  EXPECT_EQ(1, UDialogUtils::ToggleCheckBox(dialog_, kCheckBox));
  EXPECT_EQ(1, GetControlValue(ItemControl(kCheckBox)));
  EXPECT_EQ(0, UDialogUtils::ToggleCheckBox(dialog_, kCheckBox));
  UDialogUtils::SetDialogItemValue(dialog_, kCheckBox, 2);  // mixed
  EXPECT_EQ(2, UDialogUtils::GetDialogItemValue(dialog_, kCheckBox));
  // Toggling turns a nonzero value into 0, so a mixed box becomes unchecked and not checked.
  EXPECT_EQ(0, UDialogUtils::ToggleCheckBox(dialog_, kCheckBox));

  // Without a control there is nothing to set; the value reads as 0.
  UDialogUtils::SetDialogItemValue(dialog_, kNoSuchItem, 5);
  EXPECT_EQ(0, UDialogUtils::GetDialogItemValue(dialog_, kNoSuchItem));
  // The missing item reads as 0, so the toggle reports 1, but there is no control to store it in
  // and the next read gives 0 again.
  EXPECT_EQ(1, UDialogUtils::ToggleCheckBox(dialog_, kNoSuchItem));
  EXPECT_EQ(0, UDialogUtils::GetDialogItemValue(dialog_, kNoSuchItem));
}

TEST_F(DialogUtilsTest, RectAndHandleChangeOneAtATime) {
  const Handle control = UDialogUtils::GetDialogItemHandle(dialog_, kField);
  EXPECT_EQ(reinterpret_cast<Handle>(ItemControl(kField)), control);
  const Rect moved{64, 30, 84, 150};
  // The toolbox sets an item's type, handle and rectangle in one call, so a setter for one of them
  // has to read the other two and pass them back unchanged.
  UDialogUtils::SetDialogItemRect(dialog_, kField, &moved);
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect rect{};
  GetDialogItem(dialog_, kField, &type, &handle, &rect);
  // The disable bit shares the type byte and is masked off to leave the bare item type.
  EXPECT_EQ(kEditTextDialogItem, type & ~kItemDisableBit);
  EXPECT_EQ(control, handle);
  Rect read{};
  UDialogUtils::GetDialogItemRect(dialog_, kField, &read);
  EXPECT_EQ(moved.top, read.top);
  EXPECT_EQ(moved.right, read.right);

  // A check box's control handed to the field item: the field keeps its
  // type and place.
  const Handle box = UDialogUtils::GetDialogItemHandle(dialog_, kCheckBox);
  UDialogUtils::SetDialogItemHandle(dialog_, kField, box);
  GetDialogItem(dialog_, kField, &type, &handle, &rect);
  EXPECT_EQ(box, handle);
  EXPECT_EQ(kEditTextDialogItem, type & ~kItemDisableBit);
  EXPECT_EQ(moved.left, rect.left);
  EXPECT_EQ(moved.bottom, rect.bottom);
  // Gives the field its own control back; otherwise two items would name the check box's control
  // when TearDown disposes the dialog.
  UDialogUtils::SetDialogItemHandle(dialog_, kField, control);
}

TEST_F(DialogUtilsTest, TextGoesThroughTheRootControlWhenThereIsOne) {
  Str255 text{};
  UDialogUtils::SetDialogItemText(dialog_, kField, PStr("1200"));
  UDialogUtils::GetDialogItemText(dialog_, kField, text);
  EXPECT_EQ("1200", FromPStr(text));

  ControlRef root = nullptr;
  // From here on the window has a control hierarchy. The text is read from the field's control
  // itself, to show that it arrived there.
  ASSERT_EQ(noErr, CreateRootControl(GetDialogWindow(dialog_), &root));
  UDialogUtils::SetDialogItemText(dialog_, kField, PStr("2400"));
  ASSERT_EQ(noErr, GetEditTextText(ItemControl(kField), text));
  EXPECT_EQ("2400", FromPStr(text));
  UDialogUtils::SetDialogItemText(dialog_, kLabel, PStr("Scale"));
  UDialogUtils::GetDialogItemText(dialog_, kLabel, text);
  EXPECT_EQ("Scale", FromPStr(text));
}

TEST_F(DialogUtilsTest, EnablingAndStylingNeedTheItemsControl) {
  ASSERT_EQ(noErr, UDialogUtils::EnableDialogItem(dialog_, kButton, false));
  EXPECT_FALSE(IsControlActive(ItemControl(kButton)));
  ASSERT_EQ(noErr, UDialogUtils::EnableDialogItem(dialog_, kButton, true));
  EXPECT_TRUE(IsControlActive(ItemControl(kButton)));
  EXPECT_EQ(errItemNotControl, UDialogUtils::EnableDialogItem(dialog_, kNoSuchItem, true));

  ControlFontStyleRec style{};
  // Marks the size as the one field that counts, so font, style and colours in the record are
  // ignored.
  style.flags = kControlUseSizeMask;
  style.size = 9;
  ASSERT_EQ(noErr, UDialogUtils::SetFontStyle(dialog_, kLabel, &style));
  ControlFontStyleRec read{};
  GetControlData(ItemControl(kLabel), 0, kControlFontStyleTag, sizeof read, &read, nullptr);
  EXPECT_EQ(kControlUseSizeMask, read.flags);
  EXPECT_EQ(9, read.size);
  EXPECT_EQ(errItemNotControl, UDialogUtils::SetFontStyle(dialog_, kNoSuchItem, &style));
}

TEST_F(DialogUtilsTest, FlashHighlightsForEightTicks) {
  // The comparison is exact: the flash must account for all 8 ticks, and none may pass elsewhere
  // in between.
  const UInt32 before = TickCount();
  UDialogUtils::FlashDialogItem(dialog_, kButton);
  EXPECT_EQ(before + 8, TickCount());
  EXPECT_EQ(kControlNoPart, GetControlHilite(ItemControl(kButton)));
  // An item that is not there returns at once, with no wait, so the tick count stays where the
  // first flash left it.
  UDialogUtils::FlashDialogItem(dialog_, kNoSuchItem);
  EXPECT_EQ(before + 8, TickCount());
}

}  // namespace
