// The Data Browser's list view: rows asked of the item-data callback,
// selection by click and by call with its notifications, removal, and the
// selected rows drawn in the accent.
#include "ControlTestWindow.h"

#include <toolbox/DataBrowser.h>

#include <map>
#include <utility>
#include <vector>

namespace databrowser {

constexpr UInt32 kAccent = 0x2E70E0;
constexpr DataBrowserPropertyID kName = FourCC("name");

struct Seen {
  std::vector<std::pair<DataBrowserItemID, DataBrowserItemNotification>> notes;
};
Seen* gSeen = nullptr;

OSStatus ItemData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef data,
                  Boolean setValue) {
  if (setValue || property != kName) return noErr;
  const std::string text = "Row " + std::to_string(item);
  CFStringRef s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingMacRoman);
  SetDataBrowserItemDataText(data, s);
  CFRelease(s);
  return noErr;
}

void Notification(ControlRef, DataBrowserItemID item, DataBrowserItemNotification message) {
  if (message != kDataBrowserItemAdded) gSeen->notes.emplace_back(item, message);
}

class DataBrowserTest : public ctltest::ControlWindowTest {
 protected:
  void SetUp() override {
    ControlWindowTest::SetUp();
    ChangeWindowAttributes(window_, kWindowStandardHandlerAttribute, 0);
    gSeen = &seen_;
    const Rect bounds{20, 20, 120, 220};
    ASSERT_EQ(CreateDataBrowserControl(window_, &bounds, kDataBrowserListView, &list_), noErr);
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = ItemData;
    callbacks.u.v1.itemNotificationCallback = Notification;
    SetDataBrowserCallbacks(list_, &callbacks);
    DataBrowserListViewColumnDesc column{};
    column.propertyDesc = {kName, kDataBrowserTextType, kDataBrowserDefaultPropertyFlags};
    column.headerBtnDesc.minimumWidth = column.headerBtnDesc.maximumWidth = 200;
    ASSERT_EQ(AddDataBrowserListViewColumn(list_, &column, kDataBrowserListViewAppendColumn), noErr);
    EXPECT_EQ(AddDataBrowserListViewColumn(list_, &column, kDataBrowserListViewAppendColumn), paramErr);
    SetDataBrowserTableViewRowHeight(list_, 18);
    SetDataBrowserSelectionFlags(list_, kDataBrowserSelectOnlyOne);
    const DataBrowserItemID items[] = {1000, 1001, 1002, 1001};
    AddDataBrowserItems(list_, kDataBrowserNoItem, 4, items, kDataBrowserItemNoProperty);
  }
  void TearDown() override {
    gSeen = nullptr;
    ControlWindowTest::TearDown();
  }
  void ClickRow(DataBrowserItemID item) {
    Rect r;
    TBGetDataBrowserItemRect(list_, item, &r);
    TBUITestClick(window_, Point{SInt16(r.top + 4), SInt16(r.left + 40)});
    TBUITestRunQueuedEvents();
  }
  UInt32 Count(DataBrowserItemState state) {
    UInt32 n = 0;
    GetDataBrowserItemCount(list_, kDataBrowserNoItem, false, state, &n);
    return n;
  }

  Seen seen_;
  ControlRef list_ = nullptr;
};

TEST_F(DataBrowserTest, ClicksSelectOneRowAndTwoClicksMakeADoubleClick) {
  EXPECT_EQ(Count(kDataBrowserItemAnyState), 3u);
  ClickRow(1001);
  ClickRow(1002);
  DataBrowserItemID first = 0, last = 0;
  GetDataBrowserSelectionAnchor(list_, &first, &last);
  EXPECT_EQ(first, 1002u);
  EXPECT_EQ(Count(kDataBrowserItemIsSelected), 1u);
  ClickRow(1002);
  using Note = std::pair<DataBrowserItemID, DataBrowserItemNotification>;
  EXPECT_EQ(seen_.notes, (std::vector<Note>{{1001, kDataBrowserItemSelected},
                                           {1001, kDataBrowserItemDeselected},
                                           {1002, kDataBrowserItemSelected},
                                           {1002, kDataBrowserItemDoubleClicked}}));
  // The selected row is filled with the accent; the others are white.
  Rect r;
  TBGetDataBrowserItemRect(list_, 1002, &r);
  EXPECT_EQ(Pixel(SInt16(r.right - 3), SInt16(r.top + 2)), kAccent);
  TBGetDataBrowserItemRect(list_, 1000, &r);
  EXPECT_EQ(Pixel(SInt16(r.right - 3), SInt16(r.top + 2)), ctltest::kWhite);
  // The row's text is drawn from the callback.
  EXPECT_TRUE(Contains(Rect{r.top, r.left, r.bottom, SInt16(r.left + 60)}, ctltest::kBlack));
  TBUITestSaveWindowPNG(window_, "data_browser.png");
}

TEST_F(DataBrowserTest, RemovingItemsDropsThemFromTheSelection) {
  const DataBrowserItemID middle = 1001;
  SetDataBrowserSelectedItems(list_, 1, &middle, kDataBrowserItemsAssign);
  RemoveDataBrowserItems(list_, kDataBrowserNoItem, 1, &middle, kDataBrowserItemNoProperty);
  EXPECT_EQ(Count(kDataBrowserItemAnyState), 2u);
  EXPECT_EQ(Count(kDataBrowserItemIsSelected), 0u);
  EXPECT_FALSE(IsDataBrowserItemSelected(list_, middle));
  Rect r;
  TBGetDataBrowserItemRect(list_, 1002, &r);
  EXPECT_EQ(r.top, 20 + 1 + 18);  // moved up into the freed row
  RemoveDataBrowserItems(list_, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
  EXPECT_EQ(Count(kDataBrowserItemAnyState), 0u);
  DataBrowserItemID first = 1;
  GetDataBrowserSelectionAnchor(list_, &first, nullptr);
  EXPECT_EQ(first, kDataBrowserNoItem);
}

TEST_F(DataBrowserTest, OtherStylesAndNonBrowsersAreRefused) {
  const Rect bounds{0, 0, 10, 10};
  ControlRef other = nullptr;
  EXPECT_EQ(CreateDataBrowserControl(window_, &bounds, FourCC("clmv"), &other), paramErr);
  ControlRef button = Make(pushButProc, Rect{200, 20, 220, 100}, "OK");
  UInt32 n = 0;
  EXPECT_EQ(GetDataBrowserItemCount(button, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &n), paramErr);
}

}  // namespace databrowser
