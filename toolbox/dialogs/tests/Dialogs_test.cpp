// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs from resources and arguments, items by number, item texts and
// parameter texts, item lists appended, inserted and removed.
#include <testsupport/DialogResources.h>

#include <string>
#include <vector>

namespace {

using dlgtest::FromPStr;
using dlgtest::PStr;

// Builds dialogs from resources, and in one test from an item list passed as an argument, then
// checks what the toolbox reports about them. SetUp opens a resource file with one sound dialog,
// 128, and three that must fail to load. A test stores its dialog in dialog_ before it uses the
// item helpers, which read that field, and TearDown disposes whatever is still there. Items are
// numbered from 1, and inserting or removing shifts the numbers after it, so the helpers look an
// item up afresh on each call.
class DialogsTest : public dlgtest::DialogFileTest {
 protected:
  void SetUp() override {
    std::string items = dlgtest::Ditl(dlgtest::StandardItems());
    std::string overlong = items;
    // The list begins with a 16-bit count that is one less than the number of items, so 20
    // overstates a list whose data holds only eight.
    be::Put16(overlong.data(), 20);  // claims 21 items
    // Dialog 129 names item list 999, which is not in the file, and 131 names the overlong list
    // 130. The 15 bytes kept of 132 end before the field that holds its item list's number.
    Open({
        {FourCC("DLOG"), 128, "", dlgtest::Dlog(Rect{100, 100, 280, 420}, movableDBoxProc, true, 128, "Scan", 77)},
        {FourCC("DITL"), 128, "", items},
        {FourCC("DLOG"), 129, "", dlgtest::Dlog(Rect{100, 100, 280, 420}, dBoxProc, true, 999, "")},
        {FourCC("DITL"), 130, "", overlong},
        {FourCC("DLOG"), 131, "", dlgtest::Dlog(Rect{100, 100, 280, 420}, dBoxProc, true, 130, "")},
        {FourCC("DLOG"), 132, "", dlgtest::Dlog(Rect{100, 100, 280, 420}, dBoxProc, true, 128, "").substr(0, 15)},
    });
  }
  // The dialog goes before the base class tears down the resource file. Parameter texts belong to
  // the toolbox and not to a dialog, so they are cleared here to keep them out of the next test.
  void TearDown() override {
    if (dialog_) DisposeDialog(dialog_);
    ParamText(nullptr, nullptr, nullptr, nullptr);
    DialogFileTest::TearDown();
  }

  Handle ItemHandle(DialogItemIndex n) {
    DialogItemType type;
    Handle h = nullptr;
    Rect box;
    GetDialogItem(dialog_, n, &type, &h, &box);
    return h;
  }
  // Goes through the item's handle, so it reads a button's title and a text item's contents alike.
  std::string ItemText(DialogItemIndex n) {
    Str255 text;
    GetDialogItemText(ItemHandle(n), text);
    return FromPStr(text);
  }
  // Stays null for an item without a control and for a number outside the list, since the call's
  // error is dropped.
  ControlRef ItemControl(DialogItemIndex n) {
    ControlRef c = nullptr;
    GetDialogItemAsControl(dialog_, n, &c);
    return c;
  }

  DialogRef dialog_ = nullptr;
};

TEST_F(DialogsTest, GetNewDialogBuildsTheWindowAndItsItems) {
  dialog_ = GetNewDialog(128, nullptr, kFirstWindowOfClass);
  ASSERT_NE(dialog_, nullptr);
  WindowRef window = GetDialogWindow(dialog_);
  EXPECT_EQ(GetDialogFromWindow(window), dialog_);
  EXPECT_EQ(GetDialogPort(dialog_), GetWindowPort(window));
  EXPECT_EQ(GetWindowKind(window), dialogKind);
  EXPECT_EQ(GetWRefCon(window), 77);
  EXPECT_TRUE(IsWindowVisible(window));
  Str255 title;
  GetWTitle(window, title);
  EXPECT_EQ(FromPStr(title), "Scan");
  Rect content;
  GetWindowBounds(window, kWindowContentRgn, &content);
  EXPECT_EQ(content.left, 100);
  EXPECT_EQ(content.bottom, 280);

  ASSERT_EQ(CountDITL(dialog_), 8);
  DialogItemType type;
  Handle h;
  Rect box;
  GetDialogItem(dialog_, 4, &type, &h, &box);
  EXPECT_EQ(type, kEditTextDialogItem);
  EXPECT_EQ(box.left, 100);
  // For an item with a control, the handle handed out is the control itself under another type.
  EXPECT_EQ(reinterpret_cast<ControlRef>(h), ItemControl(4));
  GetDialogItem(dialog_, 8, &type, &h, &box);
  EXPECT_EQ(type, statText | itemDisable);
  // One past the last item: the type reads as 0 and the handle as null.
  GetDialogItem(dialog_, 9, &type, &h, &box);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(h, nullptr);

  EXPECT_EQ(ItemText(1), "OK");  // a button's title
  EXPECT_EQ(ItemText(3), "Scanning ");
  EXPECT_EQ(ItemText(4), "300");
  EXPECT_EQ(GetControlMaximum(ItemControl(5)), kControlCheckBoxMixedValue);
  UInt32 features = 1;
  EXPECT_EQ(GetControlFeatures(ItemControl(6), &features), noErr);  // the user item's pane
  ControlRef none = nullptr;
  // Item 7 exists but has no control, while item 9 does not exist; both give the same error.
  EXPECT_EQ(GetDialogItemAsControl(dialog_, 7, &none), errItemNotControl);
  EXPECT_EQ(GetDialogItemAsControl(dialog_, 9, &none), errItemNotControl);

  // The first edit text has the focus with its text selected.
  ControlRef focus = nullptr;
  GetKeyboardFocus(window, &focus);
  EXPECT_EQ(focus, ItemControl(4));
  ControlEditTextSelectionRec selection{};
  GetControlData(focus, 0, kControlEditTextSelectionTag, sizeof(selection), &selection, nullptr);
  // The selection ends at 3 because "300" has three characters.
  EXPECT_EQ(selection.selEnd, 3);
}

TEST_F(DialogsTest, MissingOrMalformedResourcesMakeNoDialog) {
  WindowRef before = GetWindowList();
  EXPECT_EQ(GetNewDialog(129, nullptr, kFirstWindowOfClass), nullptr);  // no item list
  EXPECT_EQ(GetNewDialog(131, nullptr, kFirstWindowOfClass), nullptr);  // items beyond the data
  EXPECT_EQ(GetNewDialog(132, nullptr, kFirstWindowOfClass), nullptr);  // cut short
  EXPECT_EQ(GetNewDialog(200, nullptr, kFirstWindowOfClass), nullptr);
  EXPECT_EQ(GetWindowList(), before);  // no window left behind
}

TEST_F(DialogsTest, ParamTextFillsStaticTexts) {
  dialog_ = GetNewDialog(128, nullptr, kFirstWindowOfClass);
  // Set after the dialog was built, so the item must keep its text with the markers and fill it in
  // again.
  ParamText(PStr("film"), PStr("2"), nullptr, nullptr);
  EXPECT_EQ(ItemText(3), "Scanning film");
  // ^1 gives "2", ^3 was passed as null and gives nothing, and ^0 gives "film". Parameters run
  // from ^0 to ^3, so ^4 stays as typed.
  SetDialogItemText(ItemHandle(3), PStr("^1 of ^3^0 ^4"));
  EXPECT_EQ(ItemText(3), "2 of film ^4");
  SetDialogItemText(ItemHandle(4), PStr("^0"));  // edit texts are left as they are
  EXPECT_EQ(ItemText(4), "^0");
  // A label without parameters whose window gave its control a text of its
  // own keeps that text through a later alert's parameters.
  SetControlData(ItemControl(8), 0, kControlStaticTextTextTag, 5, "7300K");
  ParamText(PStr("slide"), nullptr, nullptr, nullptr);
  EXPECT_EQ(ItemText(8), "7300K");
  // The second parameter is now null, so ^1 is empty and the text begins with the space that
  // followed it.
  EXPECT_EQ(ItemText(3), " of slide ^4");
}

TEST_F(DialogsTest, ItemTextsThroughHandles) {
  dialog_ = GetNewDialog(128, nullptr, kFirstWindowOfClass);
  SetDialogItemText(ItemHandle(2), PStr("Stop"));
  Str255 title;
  GetControlTitle(ItemControl(2), title);
  EXPECT_EQ(FromPStr(title), "Stop");
  // A handle that belongs to no item is treated as bare characters, without a length byte.
  Handle plain = dlgtest::BytesHandle("abc");
  Str255 text;
  GetDialogItemText(plain, text);
  EXPECT_EQ(FromPStr(text), "abc");
  SetDialogItemText(plain, PStr("longer text"));
  // The handle was resized from 3 bytes to the 11 characters of the new text.
  EXPECT_EQ(GetHandleSize(plain), 11);
  DisposeHandle(plain);
  // Offsets 1 to 2 select the middle character of "300".
  SelectDialogItemText(dialog_, 4, 1, 2);
  ControlEditTextSelectionRec selection{};
  GetControlData(ItemControl(4), 0, kControlEditTextSelectionTag, sizeof(selection), &selection, nullptr);
  EXPECT_EQ(selection.selStart, 1);
  EXPECT_EQ(selection.selEnd, 2);
}

TEST_F(DialogsTest, UserItemsDrawThroughTheirProcedure) {
  // Static, because the drawing procedure is a plain function pointer and can capture nothing;
  // cleared so that a repeated run starts empty.
  static std::vector<DialogItemIndex> drawn;
  static CGrafPtr port = nullptr;
  drawn.clear();
  dialog_ = GetNewDialog(128, nullptr, kFirstWindowOfClass);
  UserItemUPP draw = NewUserItemUPP([](DialogRef, DialogItemIndex item) {
    drawn.push_back(item);
    GetPort(&port);
  });
  Rect box{100, 10, 140, 80};
  // A user item's handle slot carries its drawing procedure, so reading the item back gives the
  // procedure and not the pane.
  SetDialogItem(dialog_, 6, userItem, reinterpret_cast<Handle>(draw), &box);
  DialogItemType type;
  Handle h;
  Rect read;
  GetDialogItem(dialog_, 6, &type, &h, &read);
  EXPECT_EQ(reinterpret_cast<UserItemUPP>(h), draw);
  EXPECT_EQ(read.right, 80);
  // The new box must reach the pane's control as well as the item's record.
  Rect paneBounds;
  GetControlBounds(ItemControl(6), &paneBounds);
  EXPECT_EQ(paneBounds.right, 80);
  DrawDialog(dialog_);
  EXPECT_EQ(drawn, std::vector<DialogItemIndex>{6});
  // The dialog's port was current while the procedure ran, so it can draw without setting one.
  EXPECT_EQ(port, GetDialogPort(dialog_));
}

TEST_F(DialogsTest, DefaultAndCancelItems) {
  dialog_ = GetNewDialog(128, nullptr, kFirstWindowOfClass);
  // Item 1 is the default without being asked for, whereas 0 means that there is no cancel item.
  EXPECT_EQ(GetDialogDefaultItem(dialog_), 1);
  EXPECT_EQ(GetDialogCancelItem(dialog_), 0);
  EXPECT_EQ(SetDialogDefaultItem(dialog_, 2), noErr);
  EXPECT_EQ(SetDialogCancelItem(dialog_, 1), noErr);
  ControlRef button = nullptr;
  GetWindowDefaultButton(GetDialogWindow(dialog_), &button);
  EXPECT_EQ(button, ItemControl(2));
  GetWindowCancelButton(GetDialogWindow(dialog_), &button);
  EXPECT_EQ(button, ItemControl(1));
  EXPECT_EQ(SetDialogDefaultItem(nullptr, 1), paramErr);
}

TEST_F(DialogsTest, HiddenItemsStayInTheList) {
  dialog_ = GetNewDialog(128, nullptr, kFirstWindowOfClass);
  HideDialogItem(dialog_, 5);
  EXPECT_FALSE(IsControlVisible(ItemControl(5)));
  EXPECT_EQ(CountDITL(dialog_), 8);
  ShowDialogItem(dialog_, 5);
  EXPECT_TRUE(IsControlVisible(ItemControl(5)));
}

// Item lists added to a dialog built from arguments, placed by the method.
TEST_F(DialogsTest, AppendedListsArePlacedByTheirMethod) {
  Rect bounds{100, 100, 200, 300};  // 200 x 100
  Handle items = dlgtest::BytesHandle(dlgtest::Ditl({{kButtonDialogItem, Rect{60, 110, 80, 190}, "OK"}}));
  dialog_ = NewDialog(nullptr, &bounds, PStr("Pane"), true, documentProc, kFirstWindowOfClass, false, 0, items);
  ASSERT_NE(dialog_, nullptr);
  // NewDialog disposes of this list itself, so the test must not.
  EXPECT_FALSE(IsHandleValid(items));  // the dialog took the list

  Handle pane = dlgtest::BytesHandle(dlgtest::Ditl({{kCheckBoxDialogItem, Rect{10, 10, 30, 150}, "A"},
                                                    {statText, Rect{40, 10, 60, 150}, "B"}}));
  // With the dialog 100 high and 200 wide, the first item's corner at 10, 10 moves to 10 + 100 =
  // 110 down or 10 + 200 = 210 across. A negative method places the list relative to that item's
  // corner: -1 means OK at 60, 110, which gives 70, 120.
  struct Case {
    DITLMethod method;
    SInt16 top, left;
  } cases[] = {{overlayDITL, 10, 10}, {appendDITLBottom, 110, 10}, {appendDITLRight, 10, 210}, {-1, 70, 120}};
  for (const Case& c : cases) {
    // Taken before the append: the pane adds two items, so the count afterwards is first + 1.
    DialogItemIndex first = DialogItemIndex(CountDITL(dialog_) + 1);
    // Unlike NewDialog, this leaves the list with the caller, so one handle serves all four
    // appends and is disposed at the end.
    AppendDITL(dialog_, pane, c.method);
    ASSERT_EQ(CountDITL(dialog_), first + 1);
    DialogItemType type;
    Handle h;
    Rect box;
    GetDialogItem(dialog_, first, &type, &h, &box);
    EXPECT_EQ(box.top, c.top) << c.method;
    EXPECT_EQ(box.left, c.left) << c.method;
    Rect bounds1;
    GetControlBounds(ItemControl(first), &bounds1);
    EXPECT_EQ(bounds1.top, c.top) << c.method;
  }
  // Appending below and to the right grew the window to hold the items.
  Rect port;
  GetWindowPortBounds(GetDialogWindow(dialog_), &port);
  // The lowest item ends at 100 + 60 = 160, and the rightmost at 200 + 150 = 350.
  EXPECT_EQ(port.bottom - port.top, 160);
  EXPECT_EQ(port.right - port.left, 350);

  // Shortening takes the panes away again, controls and all.
  ControlRef last = ItemControl(CountDITL(dialog_));
  // OK and four pairs make nine items, so taking off six leaves three.
  ShortenDITL(dialog_, 6);
  EXPECT_EQ(CountDITL(dialog_), 3);
  EXPECT_FALSE(IsValidControlHandle(last));
  // Asking for more items than there are empties the list.
  ShortenDITL(dialog_, 10);
  EXPECT_EQ(CountDITL(dialog_), 0);
  DisposeHandle(pane);
}

// Objects bound to items' controls go with the items: the dispose procedure
// hears of each control while it is still valid, for removed lists and for
// the whole dialog, and never of items removed without their data.
std::vector<std::pair<DialogItemIndex, long>> gDisposed;
// Records the number an item has as it goes together with the reference set on its control. The
// reference stays with the control when items are renumbered, so the pair shows which one it was.
void RecordDisposal(DialogRef, DialogItemIndex item, ControlRef control) {
  EXPECT_TRUE(IsValidControlHandle(control));
  gDisposed.emplace_back(item, GetControlReference(control));
}

TEST_F(DialogsTest, TheDisposeProcedureHearsOfEveryControlThatGoes) {
  gDisposed.clear();
  dialog_ = GetNewDialog(128, nullptr, kFirstWindowOfClass);
  ASSERT_NE(dialog_, nullptr);
  SetDialogItemDisposeProc(dialog_, RecordDisposal);
  const DialogItemIndex base = CountDITL(dialog_);
  Handle pane = dlgtest::BytesHandle(dlgtest::Ditl({{kCheckBoxDialogItem, Rect{10, 10, 30, 150}, "A"},
                                                    {statText, Rect{40, 10, 60, 150}, "B"}}));
  // Placed relative to item 2; only the numbering matters here.
  AppendDITL(dialog_, pane, DITLMethod(-2));
  DisposeHandle(pane);
  // Each control is tagged with 100 plus its present number. With eight items at first, the two
  // appended ones are 9 and 10, tagged 109 and 110.
  for (DialogItemIndex n = 1; n <= CountDITL(dialog_); ++n) SetControlReference(ItemControl(n), 100 + n);
  ShortenDITL(dialog_, 2);
  EXPECT_EQ((std::vector<std::pair<DialogItemIndex, long>>{{base + 1, 101 + base}, {base + 2, 102 + base}}),
            gDisposed);
  gDisposed.clear();
  // The items behind move down by one, so the old item 2 becomes item 1 but keeps its tag 102.
  EXPECT_EQ(RemoveDialogItems(dialog_, 1, 1, false), noErr);  // left to the caller: not told
  EXPECT_TRUE(gDisposed.empty());
  // Counted before the disposal, because the procedure is called only for items that have a
  // control.
  size_t withControls = 0;
  for (DialogItemIndex n = 1; n <= CountDITL(dialog_); ++n) withControls += ItemControl(n) != nullptr;
  DisposeDialog(dialog_);
  // Keeps TearDown from disposing the dialog a second time.
  dialog_ = nullptr;
  EXPECT_EQ(withControls, gDisposed.size());
  EXPECT_EQ(DialogItemIndex(1), gDisposed.front().first);
  EXPECT_EQ(102, gDisposed.front().second);  // the old item 2
}

TEST_F(DialogsTest, ItemsInsertedAndRemoved) {
  dialog_ = GetNewDialog(128, nullptr, kFirstWindowOfClass);
  WindowRef window = GetDialogWindow(dialog_);
  Rect box{100, 100, 140, 300};
  ControlRef list = NewControl(window, &box, nullptr, true, 0, 0, 0, kControlUserPaneProc, 0);
  // The number given is the item to insert after, so the control becomes item 6. For this type the
  // handle passed is the control itself.
  EXPECT_EQ(InsertDialogItem(dialog_, 5, kResourceControlDialogItem, reinterpret_cast<Handle>(list), &box), noErr);
  EXPECT_EQ(CountDITL(dialog_), 9);
  EXPECT_EQ(ItemControl(6), list);
  Handle text = dlgtest::BytesHandle("Inserted");
  Rect top{0, 0, 20, 100};
  // Inserting after 0 puts the item at the front. Its text is copied, so the handle can go before
  // the text is read.
  EXPECT_EQ(InsertDialogItem(dialog_, 0, statText, text, &top), noErr);
  DisposeHandle(text);
  EXPECT_EQ(ItemText(1), "Inserted");
  EXPECT_EQ(ItemText(2), "OK");

  // Removing without disposing leaves the control to the caller.
  EXPECT_EQ(RemoveDialogItems(dialog_, 7, 1, false), noErr);
  EXPECT_TRUE(IsValidControlHandle(list));
  EXPECT_EQ(RemoveDialogItems(dialog_, 1, 1, true), noErr);
  EXPECT_EQ(ItemText(1), "OK");
  // Only eight items are left, so two from item 8 would run past the end; the call is refused
  // whole and item 8 stays.
  EXPECT_EQ(RemoveDialogItems(dialog_, 8, 2, true), paramErr);
  EXPECT_EQ(RemoveDialogItems(dialog_, 0, 1, true), paramErr);
  EXPECT_EQ(CountDITL(dialog_), 8);
  EXPECT_EQ(InsertDialogItem(dialog_, 0, userItem, nullptr, nullptr), paramErr);
}

}  // namespace
