// SPDX-License-Identifier: GPL-3.0-or-later
// The colour list in a dialog: rows added after the current one, deleted,
// made current by program and by click, check boxes toggled by click, the
// swatches drawn, and the limits (a full list, rows that do not exist, the
// browser's rows left after every row was deleted).
#include "SelClrDialog.h"

#include <glimmerset/ColorList.h>

#include <memory>

namespace colorlist_test {

using selclrtest::kListItem;

// Drives a colour list through its own calls and through simulated clicks in a real dialog, then
// compares three views of it: the rows it hands back, the items and pixels the browser shows, and
// the hooks it called. The fixture puts this recording subclass in the dialog, and each hook notes
// the current row at the moment it ran, so the tests can check both the order of reports and their
// absence. Rows carry the address of an array element as attached data, which lets a test follow a
// row by identity while its number changes. The hit test and the swatch picture are tested by
// direct calls, without a list's rows.
class Recording : public QColorList {
 public:
  using QColorList::QColorList;
  void HandleFocusChange() override { heard.push_back("focus " + std::to_string(GetCurr())); }
  void HandleCheckBoxChange() override { heard.push_back("check " + std::to_string(GetCurr())); }
  std::vector<std::string> heard;
};

// Channels are 16 bits wide here, while the pixels read back have 8 bits a channel: kBlue on
// screen is 0x0000FF.
constexpr RGBColor kRed{0xFFFF, 0, 0}, kGreen{0, 0xFFFF, 0}, kBlue{0, 0, 0xFFFF};

class ColorListTest : public selclrtest::SelClrDialogTest {
 protected:
  // The base fixture goes first because the list is built on its dialog. A failed assertion here
  // keeps the test body from running.
  void SetUp() override {
    SelClrDialogTest::SetUp();
    list_ = std::make_unique<Recording>(dialog_, kListItem, 0);
    ASSERT_EQ(list_->Init(), 1);
  }
  // The list is destroyed after Close but before the base fixture is torn down, the reverse of the
  // order in SetUp.
  void TearDown() override {
    Close();
    list_.reset();
    SelClrDialogTest::TearDown();
  }
  // Rows tagged by their attached data: the address of tags_[tag].
  void AddRow(int tag, RGBColor from = kRed, RGBColor to = kGreen, SInt16 check = 1) {
    // The row is a local that ends with this call, yet Tags reads the rows later, so the list
    // cannot depend on this struct staying alive. The tag's address stays valid, because tags_
    // belongs to the fixture.
    const QSelColListData row{check, from, to, &tags_[tag]};
    ASSERT_EQ(list_->Add(&row), 1);
  }
  // The rows' tags in list order.
  std::vector<int> Tags() const {
    std::vector<int> tags;
    for (long row = 1; row <= list_->GetCount(); ++row) {
      QSelColListData data{};
      list_->GetItemData(row, &data);
      // Subtracting the array's start turns the address back into the tag: &tags_[4] gives 4. This
      // holds only for rows whose attached data points into tags_.
      tags.push_back(int(static_cast<int*>(data.attachedData) - tags_));
    }
    return tags;
  }
  bool BrowserSelects(DataBrowserItemID item) const { return IsDataBrowserItemSelected(list_->Browser(), item); }
  Rect Cell(DataBrowserItemID item, DataBrowserPropertyID property) const {
    Rect r;
    TBGetDataBrowserCellRect(list_->Browser(), item, property, &r);
    return r;
  }

  // Only the addresses matter; the values are never read. Tags 0 to 9 are possible, one of them
  // for a ninth row that a full list refuses.
  int tags_[10] = {};
  std::unique_ptr<Recording> list_;
};

TEST_F(ColorListTest, TheBrowserTakesTheUserItemsPlace) {
  ControlRef pane = nullptr;
  GetDialogItemAsControl(dialog_, kListItem, &pane);
  EXPECT_FALSE(IsControlVisible(pane));
  // The browser becomes an item after the one that follows the list's.
  ControlRef inserted = nullptr;
  ASSERT_EQ(GetDialogItemAsControl(dialog_, kListItem + 2, &inserted), noErr);
  EXPECT_EQ(inserted, list_->Browser());
  Rect r;
  GetControlBounds(list_->Browser(), &r);
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.bottom, 160);
  EXPECT_EQ(list_->GetMaxItemNum(), 8);  // 0 asks for the usual eight
}

TEST_F(ColorListTest, RowsGoAfterTheCurrentOneAndBecomeCurrent) {
  AddRow(1);
  EXPECT_EQ(list_->GetCurr(), 1u);
  AddRow(2);
  AddRow(3);
  list_->SetCurr(2);
  // With row 2 current, tag 4 becomes row 3 and pushes tag 3 down to row 4.
  AddRow(4);
  EXPECT_EQ(Tags(), (std::vector<int>{1, 2, 4, 3}));
  EXPECT_EQ(list_->GetCurr(), 3u);
  EXPECT_TRUE(BrowserSelects(3));
  EXPECT_TRUE(list_->heard.empty()) << "made current by program, not by the user";
  for (int tag = 5; tag <= 8; ++tag) AddRow(tag);
  const QSelColListData ninth{0, kRed, kRed, &tags_[9]};
  EXPECT_EQ(list_->Add(&ninth), 0);
  EXPECT_EQ(list_->GetCount(), 8);
  EXPECT_EQ(list_->Add(nullptr), 0);
}

TEST_F(ColorListTest, DeletingTheCurrentRowMakesTheNextOrTheNewLastCurrent) {
  AddRow(1);
  list_->Delete();
  EXPECT_EQ(list_->GetCount(), 1) << "the last row stays";
  AddRow(2);
  AddRow(3);
  list_->Delete();  // the last of three
  EXPECT_EQ(Tags(), (std::vector<int>{1, 2}));
  EXPECT_EQ(list_->GetCurr(), 2u);
  AddRow(3);
  list_->SetCurr(2);
  // The current number stays 2 but now means tag 3. The browser's item 2 must be selected as well,
  // since its items are numbered like the rows.
  list_->Delete();  // the middle one: the old third row moves up and is current
  EXPECT_EQ(Tags(), (std::vector<int>{1, 3}));
  EXPECT_EQ(list_->GetCurr(), 2u);
  EXPECT_TRUE(BrowserSelects(2));
  UInt32 items = 0;
  // Counts the top-level items, so a row removed from the list but left in the browser would show
  // up here.
  GetDataBrowserItemCount(list_->Browser(), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &items);
  EXPECT_EQ(items, 2u);
}

TEST_F(ColorListTest, ACheckBoxClickTogglesItsRowReportingTheFocusFirst) {
  AddRow(1, kRed, kGreen, 1);
  AddRow(2, kBlue, kRed, 0);
  AddRow(3, kGreen, kBlue, 1);
  list_->SetCurr(1);
  Click(Centre(Cell(2, kQColorListCheck)));
  QSelColListData row{};
  list_->GetItemData(2, &row);
  EXPECT_EQ(row.checkValue, 1);
  // Both entries name row 1, although it was row 2 that toggled: a check box click leaves the
  // current row alone.
  EXPECT_EQ(list_->heard, (std::vector<std::string>{"focus 1", "check 1"}));
  Click(Centre(Cell(2, kQColorListCheck)));
  list_->GetItemData(2, &row);
  EXPECT_EQ(row.checkValue, 0);
  // The swatches show the rows' colours.
  const Point from = Centre(Cell(2, kQColorListFrom)), to = Centre(Cell(3, kQColorListTo));
  EXPECT_EQ(Pixel(from.h, from.v), 0x0000FFu);
  EXPECT_EQ(Pixel(to.h, to.v), 0x0000FFu);
  SavePicture("colour_list");
}

TEST_F(ColorListTest, AClickOnAFromSwatchSelectsItsRowAndTheToColumnTakesNone) {
  AddRow(1);
  AddRow(2);
  AddRow(3);
  Click(Centre(Cell(3, kQColorListTo)));
  EXPECT_EQ(list_->GetCurr(), 3u);
  EXPECT_TRUE(list_->heard.empty());
  Click(Centre(Cell(1, kQColorListFrom)));
  EXPECT_EQ(list_->GetCurr(), 1u);
  EXPECT_EQ(list_->heard, (std::vector<std::string>{"focus 1"}));
  // A second click there is a double click: a beep, and nothing else.
  Click(Centre(Cell(1, kQColorListFrom)));
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 1u);
  EXPECT_EQ(list_->heard.size(), 1u);
  // Making the current row current again reports nothing either.
  list_->SetCurr(1);
  EXPECT_EQ(list_->heard.size(), 1u);
}

TEST_F(ColorListTest, AHitMustLieWhollyInsideTheFromCell) {
  // Rect runs top, left, bottom, right, so the cell spans 50 to 110 across and 10 to 28 down. The
  // second case's mouse rectangle, 109 to 111, starts inside and still misses.
  const Rect cell{10, 50, 28, 110};
  struct Case {
    const char* behaviour;
    DataBrowserPropertyID property;
    Rect mouse;
    Boolean hit;
  } cases[] = {
      {"inside", kQColorListFrom, Rect{12, 60, 13, 61}, true},
      {"past the right edge", kQColorListFrom, Rect{12, 109, 13, 111}, false},
      {"above the top", kQColorListFrom, Rect{9, 60, 10, 61}, false},
      {"the to column", kQColorListTo, Rect{12, 60, 13, 61}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QColorList::myCustomHitTest(nullptr, 1, c.property, &cell, &c.mouse), c.hit) << c.behaviour;
}

TEST_F(ColorListTest, SettingARowBeyondTheLastMakesTheLastCurrent) {
  AddRow(1);
  AddRow(2);
  AddRow(3);
  list_->SetCurr(9);
  EXPECT_EQ(list_->GetCurr(), 3u);
  EXPECT_TRUE(BrowserSelects(3));
  QSelColListData row{};
  // The clamped number must also be usable as a row number, not just look right.
  EXPECT_EQ(list_->GetItemData(long(list_->GetCurr()), &row), 1);
  EXPECT_EQ(row.attachedData, &tags_[3]);
  list_->SetCurr(0);  // no row 0: nothing changes
  EXPECT_EQ(list_->GetCurr(), 3u);
}

TEST_F(ColorListTest, RowsLeftInTheBrowserAfterDeleteAllTakeNoClicks) {
  AddRow(1);
  AddRow(2);
  AddRow(3);
  // The cells are measured while the rows exist, so the clicks land where rows 2 and 3 were drawn,
  // numbers the emptied list no longer has.
  const Rect check = Cell(2, kQColorListCheck), from = Cell(3, kQColorListFrom);
  list_->DeleteAll();
  EXPECT_EQ(list_->GetCount(), 0);
  Click(Centre(check));
  Click(Centre(from));
  EXPECT_TRUE(list_->heard.empty());
  // The next row clears the browser and is row 1.
  AddRow(4);
  UInt32 items = 0;
  GetDataBrowserItemCount(list_->Browser(), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &items);
  EXPECT_EQ(items, 1u);
  EXPECT_EQ(list_->GetCurr(), 1u);
  EXPECT_EQ(Tags(), std::vector<int>{4});
}

TEST_F(ColorListTest, UpdatingTheCurrentRowKeepsItsCheckValue) {
  AddRow(1, kRed, kGreen, 0);
  // The update carries check value 1 against the stored 0, so a result of 0 shows that only the
  // colours and attached data were taken over.
  const QSelColListData changed{1, kBlue, kBlue, &tags_[7]};
  ASSERT_EQ(list_->UpdateCurrElem(&changed), 1);
  QSelColListData row{};
  list_->GetItemData(1, &row);
  EXPECT_EQ(row.checkValue, 0);
  EXPECT_EQ(row.toColor.blue, 0xFFFF);
  EXPECT_EQ(row.attachedData, &tags_[7]);
  const Point to = Centre(Cell(1, kQColorListTo));
  EXPECT_EQ(Pixel(to.h, to.v), 0x0000FFu);
  EXPECT_EQ(list_->UpdateCurrElem(nullptr), 0);
}

TEST_F(ColorListTest, RowsThatDoNotExistClearTheAttachedData) {
  AddRow(1);
  for (long row : {0L, 2L, -1L}) {
    // The attached data starts out non-null, so finding null afterwards proves that the failed
    // call cleared it.
    QSelColListData out{1, kRed, kRed, &tags_[5]};
    EXPECT_EQ(list_->GetItemData(row, &out), 0) << row;
    EXPECT_EQ(out.attachedData, nullptr) << row;
  }
  EXPECT_EQ(list_->GetItemData(1, nullptr), 0);
}

// A plain test without the fixture, so it opens its own toolbox session before drawing.
TEST(ColorListPicture, TheSwatchIsAFilledFrame) {
  TBUITestSession session;
  const RGBColor colour{0x1234, 0x5678, 0x9ABC};
  PicHandle picture = myDrawMyPict(&colour);
  ASSERT_NE(picture, nullptr);
  const Rect frame{2, 2, 16, 23};
  Rect bounds{};
  QDGetPictureBounds(picture, &bounds);
  EXPECT_TRUE(EqualRect(&frame, &bounds));
  // The caller owns the returned picture and must dispose of it.
  KillPicture(picture);
  EXPECT_EQ(myDrawMyPict(nullptr), nullptr);
}

}  // namespace colorlist_test
