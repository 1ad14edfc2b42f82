// SPDX-License-Identifier: GPL-3.0-or-later
// The selective-colour controls in a dialog, driven as a person does: the
// messages each broadcasts when dragged or clicked, and the commands each
// answers; and the list's current row rebuilt from a replacement.
#include "PassingConverter.h"
#include "SelClrDialog.h"
#include "widgets/tests/TestIcon.h"

#include <glimmerset/SelClrControls.h>
#include <glimmerset/SelClrValues.h>
#include <glimmerset/ToolMessages.h>

#include <testsupport/PascalStrings.h>

#include <memory>

namespace selclrcontrols_test {

using selclrtest::Recorder;
using widgettest::TestIcon;
using Heard = std::vector<std::pair<long, SInt32>>;


// Packs a bar's low end and width as the bar's commands and messages carry them: the low end in
// the upper 16 bits, the width in the lower 16. Pair(40, 20) is 0x00280014. Both halves go through
// UInt16 first, so a negative width could not spread its sign bits over the low end.
SInt32 Pair(short lo, short width) { return SInt32(UInt32(UInt16(lo)) << 16 | UInt16(width)); }

class SelClrControlsTest : public selclrtest::SelClrDialogTest {
 protected:
  // Reads the text from the dialog item itself, not from the object under test, so an expectation
  // on it sees what the field really shows.
  std::string FieldText() {
    DialogItemType type;
    Handle h;
    Rect r;
    GetDialogItem(dialog_, selclrtest::kFieldItem, &type, &h, &r);
    Str255 text{};
    GetDialogItemText(h, text);
    return testsupport::FromPStr(text);
  }
  ControlRef FieldControl() {
    ControlRef c = nullptr;
    GetDialogItemAsControl(dialog_, selclrtest::kFieldItem, &c);
    return c;
  }
  // Members rather than locals: an indicator or bar is given only the icon's handle, and the icons
  // have to last until the dialog is closed.
  TestIcon icons_[2] = {TestIcon(8, 10, 0xFF0000u), TestIcon(8, 10, 0x0000FFu)};
  Recorder heard_;
};

// The field works in tenths: with a scale of 10 and one decimal, the value 500 is shown as "50.0"
// and 655 as "65.5". The check for a new value compares numbers and not strings, which is why "50"
// survives a set to 500 below.
TEST_F(SelClrControlsTest, AFieldRewritesItsTextOnlyForANewValue) {
  SCSEditTextControl& field = Own<SCSEditTextControl>(qcmd_SCS_SetFromL, 0, 10, 1);
  field.LinkControl(FieldControl());
  field.AddListener(&heard_);
  SInt32 maximum = 1000, minimum = 0, value = 500;
  field.SetMinMaxValues(&maximum, &minimum);
  field.SetControlValue(&value);
  EXPECT_EQ(FieldText(), "50.0");
  // The person typed "50": the same value, so the text (and caret) stay.
  SetKeyboardFocus(window_, FieldControl(), kControlFocusNextPart);
  // Puts the text into the control behind the field object's back, without its zero decimal. If
  // the next command rewrote the text, it would read "50.0" again.
  SetDialogItemText(reinterpret_cast<Handle>(FieldControl()), testsupport::PStr("50"));
  field.ListenToCommand(qcmd_SCS_SetFromL, &value);
  EXPECT_EQ(FieldText(), "50");
  value = 655;
  field.ListenToCommand(qcmd_SCS_SetFromL, &value);
  EXPECT_EQ(FieldText(), "65.5");
  // No get command: command 0 answers nothing; the generic get still does.
  SInt32 read = -7;
  // The field was made with 0 as its get command, so a command number of 0 must not be mistaken
  // for a match. The odd start value of -7 shows whether anything was written.
  field.ListenToCommand(0, &read);
  EXPECT_EQ(read, -7);
  field.ListenToCommand(qcmd_GetValue, &read);
  EXPECT_EQ(read, 655);
  // The listener has been attached since before the first set, so this covers the limits, the sets
  // and the gets: none of them broadcasts.
  EXPECT_TRUE(heard_.heard.empty());
  Close();
}

// A field with a scale of 1 and no decimals: 128 is shown as "128". Here the get command has a
// number of its own, and it is answered from the text, as the text is changed without telling the
// field.
TEST_F(SelClrControlsTest, AChannelFieldAnswersItsGetCommand) {
  SCSEditTextControl& field = Own<SCSEditTextControl>(qcmd_SCS_SetFromCorR, qcmd_SCS_GetFromCorR, 1, 0);
  field.LinkControl(FieldControl());
  SInt32 maximum = 255, minimum = 0, value = 128;
  field.SetMinMaxValues(&maximum, &minimum);
  field.ListenToCommand(qcmd_SCS_SetFromCorR, &value);
  EXPECT_EQ(FieldText(), "128");
  SetDialogItemText(reinterpret_cast<Handle>(FieldControl()), testsupport::PStr("300"));
  SInt32 read = 0;
  field.ListenToCommand(qcmd_SCS_GetFromCorR, &read);
  EXPECT_EQ(read, 255) << "read back within the limits";
  Close();
}

TEST_F(SelClrControlsTest, AnIndicatorReportsItsDragOnceItHasAMessage) {
  TestIcon& red = icons_[0];
  TestIcon& blue = icons_[1];
  // The pane is 110 rows high for 100 units, which leaves ten rows over for the icon at the ends
  // of its travel.
  ControlRef pane = MakePane(Rect{40, 420, 150, 428}, kQFeatureTracking);  // a pixel a unit
  SCSFromToIndicator& indicator = Own<SCSFromToIndicator>(pane, 21, red.Handle(), 0, 100, 100);
  indicator.LinkControl(pane);
  ASSERT_EQ(indicator.Init(pane, 21, red.Handle(), 0, 100, 100), 1);
  indicator.AddListener(&heard_);
  // Pressed on its icon's hot spot and dragged down.
  const auto dragDown = [&] {
    short at = 0;
    // Only the row of the hot spot is wanted. It is asked for again on each call, because the drag
    // before has moved the icon and a press on the old place would miss it.
    indicator.GetIndicatorUIInfo(&at, nullptr, nullptr);
    Drag(Point{at, 424}, Point{SInt16(at + 20), 424});
  };
  // The scale has its high values at the top, so twenty rows down lowers the value from 100. The
  // indicator moves although it has nothing to broadcast yet.
  dragDown();
  EXPECT_LT(indicator.GetIndicatorValue(), 100);
  EXPECT_TRUE(heard_.heard.empty()) << "no message number yet";
  // The arguments are the set command, the get command and the message. The get command stays 0,
  // which the check with command 0 further down depends on.
  indicator.SetListenCommand(qcmd_SCS_SetFromIndL, 0, qmsg_SCS_FromLIndMoved);
  const short before = indicator.GetIndicatorValue();
  dragDown();
  ASSERT_FALSE(heard_.heard.empty());
  // The last message must carry the value the indicator came to rest on, otherwise a listener
  // would be left showing an earlier step of the drag.
  EXPECT_EQ(heard_.heard.back(), (std::pair<long, SInt32>{qmsg_SCS_FromLIndMoved, indicator.GetIndicatorValue()}));
  EXPECT_LT(indicator.GetIndicatorValue(), before);
  // Its set command moves it; with no get command 0 answers nothing.
  SInt32 value = 75;
  indicator.ListenToCommand(qcmd_SCS_SetFromIndL, &value);
  EXPECT_EQ(indicator.GetIndicatorValue(), 75);
  SInt32 read = -1;
  indicator.ListenToCommand(0, &read);
  EXPECT_EQ(read, -1);
  // A new icon is drawn at once.
  CIcon** icon = blue.Handle();
  // The parameter is the address of the variable holding the icon handle, one level more than the
  // handle itself.
  indicator.ListenToCommand(qcmd_SCS_Set_FromToIndicatorIcon, &icon);
  EXPECT_EQ(indicator.GetIndicatorCIcon(), blue.Handle());
  SavePicture("selective_colour_indicator");
  Close();
}

class SelClrBarTest : public SelClrControlsTest {
 protected:
  // A bar over pixels 20 to 120 for lightness 0 to 100 (one a pixel), its
  // pair at 40 to 70.
  void SetUp() override {
    SelClrControlsTest::SetUp();
    // The 110 rows leave five beyond the scale at either end. Lightness L lies at row 120 - L: the
    // high indicator at 70 is at row 50 and the low one at 40 is at row 80. The presses in the
    // tests are worked out from this.
    pane_ = MakePane(Rect{15, 420, 125, 428}, kQFeatureTracking);
    bar_ = std::make_unique<SCSLBar>(pane_, 22, red_.Handle(), blue_.Handle(), 17240);
    bar_->LinkControl(pane_);
    ASSERT_EQ(bar_->Init(0, 100), 1);
    SetPair(40, 30);
    bar_->AddListener(&heard_);
  }
  void TearDown() override {
    // The dialog has to go while the bar linked to its pane still exists. The base TearDown closes
    // too, but by then the bar would be gone; its second Close finds dialog_ null and does
    // nothing.
    Close();
    bar_.reset();
    SelClrControlsTest::TearDown();
  }
  void SetPair(short lo, short width) {
    SInt32 pair = Pair(lo, width);
    bar_->ListenToCommand(qcmd_SCS_SetLBarData, &pair);
  }
  std::pair<short, short> Ends() const { return {bar_->GetLoIndicatorValue(), bar_->GetHiIndicatorValue()}; }
  // Presses at row v, moves through the rows, releases at the last.
  void Press(SInt16 v, std::initializer_list<SInt16> moves) {
    // Column 424 is the middle of the pane, which spans 420 to 428, so only the row matters to the
    // callers.
    const auto global = [&](SInt16 row) { return TBUITestLocalToGlobal(window_, Point{row, 424}); };
    TBUITestMouseDownGlobal(global(v));
    SInt16 last = v;
    for (SInt16 m : moves) TBUITestMouseMoveGlobal(global(last = m));
    TBUITestMouseMoveGlobal(global(last));  // the last reading, taken before the release
    TBUITestMouseUpGlobal(global(last));
    // Comes after the whole gesture has been posted, in the same order as the fixture's Click and
    // Drag, so the moves and the release are there when the control tracks the press.
    testsupport::TrackNextPress(window_);
  }

  TestIcon red_{8, 10, 0xFF0000u}, blue_{8, 10, 0x0000FFu};
  ControlRef pane_ = nullptr;
  std::unique_ptr<SCSLBar> bar_;
};

// Half the width, rounded down, goes on either side of the stick: 6 about 50 gives 47 to 53, and 5
// gives 48 to 52, since 5 / 2 is 2. At a bound the span is shifted and keeps its width: 5 about 1
// would start at -1 and becomes 0 to 5, and 5 about 99 becomes 95 to 100. A width beyond the scale
// gives the whole scale.
TEST_F(SelClrBarTest, ANewWidthIsCentredOnTheStickWithinTheBounds) {
  struct Case {
    short stick, width;
    std::pair<short, short> ends;
  } cases[] = {{1, 5, {0, 5}}, {99, 5, {95, 100}}, {50, 6, {47, 53}}, {50, 5, {48, 52}}, {50, 200, {0, 100}}};
  for (const Case& c : cases) {
    // Back to the full span, so that no case depends on the ends the one before it left.
    SetPair(0, 100);
    SInt32 stick = c.stick, width = c.width;
    // The stick goes first, because the width command carries no centre and uses the stick as it
    // stands.
    bar_->ListenToCommand(qcmd_SCS_SetFromIndL, &stick);
    bar_->ListenToCommand(qcmd_SCS_SetLBarDeltaL, &width);
    EXPECT_EQ(Ends(), c.ends) << "stick " << c.stick << ", width " << c.width;
  }
}

// Guards the order in which the two ends are set. Going from 0-5 to 60-70, the new low end lies
// above the old high end; going from 60-70 to 20-50, the new high end lies below the old low end.
// An end held back by its partner's old value would stop short in one of the two directions.
TEST_F(SelClrBarTest, APairIsSetWhicheverWayItMoves) {
  SetPair(0, 5);
  SetPair(60, 10);  // entirely above the old pair
  EXPECT_EQ(Ends(), (std::pair<short, short>{60, 70}));
  SetPair(20, 30);  // and back below it
  EXPECT_EQ(Ends(), (std::pair<short, short>{20, 50}));
  SInt32 read = 0;
  bar_->ListenToCommand(qcmd_SCS_GetLBarData, &read);
  // The pair reads back as low end and width, not as two ends: 20 to 50 comes back as 20 and 30.
  EXPECT_EQ(read, Pair(20, 30));
  EXPECT_TRUE(heard_.heard.empty()) << "set by command, not dragged";
}

TEST_F(SelClrBarTest, OneIndicatorDraggedReportsTheWidthBothTogetherOnlyTheLow) {
  // The high indicator (70) sits at row 50: dragged down to 60 it reads 60.
  Press(50, {60});
  EXPECT_EQ(Ends(), (std::pair<short, short>{40, 60}));
  ASSERT_GE(heard_.heard.size(), 2u);
  // The last message but one has the new width, 60 - 40 = 20. The closing one has width 0, and
  // only its low end counts.
  EXPECT_EQ(heard_.heard[heard_.heard.size() - 2], (std::pair<long, SInt32>{qmsg_SCS_LBarMoved, Pair(40, 20)}));
  EXPECT_EQ(heard_.heard.back(), (std::pair<long, SInt32>{qmsg_SCS_LBarMoved, Pair(40, 0)}));
  heard_.heard.clear();
  // A press between them drags the span: only the new low end is told.
  Press(70, {75});
  ASSERT_FALSE(heard_.heard.empty());
  // The lower 16 bits are the width, so this holds for the messages sent during the drag as well
  // as for the last.
  for (const auto& message : heard_.heard) EXPECT_EQ(message.second & 0xFFFF, 0);
  EXPECT_EQ(heard_.heard.back(), (std::pair<long, SInt32>{qmsg_SCS_LBarMoved, Pair(Ends().first, 0)}));
  // Row 70 is lightness 50, between the ends at 40 and 60. Five rows down takes 5 from both, so
  // the span keeps its width of 20.
  EXPECT_EQ(Ends(), (std::pair<short, short>{35, 55}));
  SavePicture("selective_colour_lightness_bar");
}

TEST_F(SelClrControlsTest, TheWheelTakesItsDataAndModeAndReportsADraggedMark) {
  ControlRef pane = MakePane(Rect{220, 300, 380, 460}, kQFeatureTracking);
  SCSColorWheel& wheel = Own<SCSColorWheel>(pane, 20);
  wheel.LinkControl(pane);
  const ColorWheelData start{150, 300, 0, 1000, 0, 500, 0, 500};
  ASSERT_EQ(wheel.Init(&start), 1);
  wheel.AddListener(&heard_);
  SCSWheelSetting setting{0, ColorWheelData{900, 400, 200, 600, 800, 500, 2700, 300}};
  wheel.ListenToCommand(qcmd_SCS_SetClrWheelData, &setting);
  ColorWheelData now{};
  wheel.GetColorWheelData(&now);
  EXPECT_EQ(now.wedgeAngle, 900);
  EXPECT_EQ(now.toAngle, 2700);
  SInt32 mode = 2;
  wheel.ListenToCommand(qcmd_SCS_SetClrWheelSelMode, &mode);
  SInt32 read = 0;
  wheel.ListenToCommand(qcmd_SCS_GetClrWheelSelMode, &read);
  EXPECT_EQ(read, 2);
  heard_.heard.clear();
  // The recorder's two lists run in step, one entry in each per message, so they have to be
  // cleared together.
  heard_.params.clear();
  // The to mark dragged across the wheel.
  const Point to = wheel.ToMark();
  // The mark's place follows from the data set above, so it is asked for and not fixed. The drag
  // goes 20 rows up and 30 columns right, which changes the angle.
  Drag(to, Point{SInt16(to.v - 20), SInt16(to.h + 30)});
  ASSERT_FALSE(heard_.heard.empty());
  EXPECT_EQ(heard_.heard.back().first, qmsg_SCS_ClrWheelDataChanged);
  // This message points to more than a number, so the value the recorder read through it means
  // nothing here. The pointer is only compared with null, and the new angle is asked of the wheel
  // itself.
  ASSERT_NE(heard_.params.back(), nullptr);
  wheel.GetColorWheelData(&now);
  EXPECT_NE(now.toAngle, 2700);
  SavePicture("selective_colour_wheel");
  Close();
}

TEST_F(SelClrControlsTest, TheColourButtonReportsAClickAndShowsItsColour) {
  ControlRef pane = MakePane(Rect{220, 500, 244, 540}, kQFeatureTracking);
  SCSColorIcon& button = Own<SCSColorIcon>(pane, 51);
  button.LinkControl(pane);
  RGBColor grey{0x8000, 0x8000, 0x8000};
  ASSERT_EQ(button.Init(&grey), 1);
  button.AddListener(&heard_);
  Click(Point{232, 520});
  ASSERT_EQ(heard_.heard.size(), 1u);
  EXPECT_EQ(heard_.heard[0].first, qmsg_SCSColorIconClicked);
  EXPECT_EQ(heard_.params[0], nullptr);
  RGBColor red{0xFFFF, 0, 0};
  button.ListenToCommand(qcmd_SCS_Set_ColorIconColor, &red);
  // Pixel takes the column first, while Point takes the row first: this is the same spot as the
  // click at Point{232, 520}.
  EXPECT_EQ(Pixel(520, 232), 0xFF0000u) << "redrawn at once";
  RGBColor read{};
  button.ListenToCommand(qcmd_SCS_Get_ColorIconColor, &read);
  EXPECT_EQ(read.red, 0xFFFF);
  EXPECT_EQ(read.green, 0);
  Close();
}

class SelClrListTest : public SelClrControlsTest {
 protected:
  void SetUp() override {
    SelClrControlsTest::SetUp();
    list_ = std::make_unique<SCSColorList>(dialog_, selclrtest::kListItem);
    ASSERT_EQ(list_->Init(), 1);
    list_->AddListener(&heard_);
  }
  void TearDown() override {
    // The copies go after the dialog, so no row on show still points to one when it is deleted.
    Close();
    // The rows' replacement copies belong to whoever filled the list.
    for (SCS_OneSetting* copy : copies_) delete copy;
    list_.reset();
    SelClrControlsTest::TearDown();
  }
  void AddRow(SInt16 check, RGBColor from) {
    // The list keeps only the pointer to this copy. The test remembers it in copies_, both to free
    // it and to recognise the row by it later.
    auto* copy = new SCS_OneSetting{check, {}, {}, {}, {}};
    copies_.push_back(copy);
    QSelColListData row{check, from, from, copy};
    list_->ListenToCommand(qcmd_SCS_ListBox_Add, &row);
  }
  SInt32 Ask(long command) {
    // Starts at -1, which is neither a count nor a row number, so an unanswered command shows up
    // as a failure.
    SInt32 v = -1;
    list_->ListenToCommand(command, &v);
    return v;
  }
  Rect Cell(DataBrowserItemID item, DataBrowserPropertyID property) const {
    Rect r;
    TBGetDataBrowserCellRect(list_->Browser(), item, property, &r);
    return r;
  }

  std::vector<SCS_OneSetting*> copies_;
  std::unique_ptr<SCSColorList> list_;
};

TEST_F(SelClrListTest, CommandsReachTheRows) {
  AddRow(1, RGBColor{0xFFFF, 0, 0});
  AddRow(0, RGBColor{0, 0xFFFF, 0});
  AddRow(1, RGBColor{0, 0, 0xFFFF});
  EXPECT_EQ(Ask(qcmd_SCS_ListBox_GetCount), 3);
  // Rows are counted from 1 and an added row becomes the current one, so row n carries copies_[n -
  // 1].
  EXPECT_EQ(Ask(qcmd_SCS_ListBox_GetCurIndex), 3);
  SInt32 row = 2;
  list_->ListenToCommand(qcmd_SCS_ListBox_SetIndex, &row);
  QSelColListData current{};
  list_->ListenToCommand(qcmd_SCS_ListBox_GetCurData, &current);
  EXPECT_EQ(current.attachedData, copies_[1]);
  current.toColor = RGBColor{0x1111, 0x2222, 0x3333};
  list_->ListenToCommand(qcmd_SCS_ListBox_UpdateCurrent, &current);
  QSelColListData third{};
  SCSListRowRequest request{3, &third};
  list_->ListenToCommand(qcmd_SCS_ListBox_GetDataByIndex, &request);
  // The update went to the current row, 2, so the third must still have its own data.
  EXPECT_EQ(third.attachedData, copies_[2]);
  list_->ListenToCommand(qcmd_SCS_ListBox_Delete, nullptr);
  EXPECT_EQ(Ask(qcmd_SCS_ListBox_GetCount), 2);
  // The third row has moved up into the deleted one's place and is now current. The deleted row's
  // copy remains in copies_ and is freed in TearDown.
  EXPECT_EQ(Ask(qcmd_SCS_ListBox_GetCurIndex), 2);
  // Row 0 does not exist: the destination's attached data is cleared.
  QSelColListData none{1, {}, {}, copies_[0]};
  SCSListRowRequest nothing{0, &none};
  list_->ListenToCommand(qcmd_SCS_ListBox_GetDataByIndex, &nothing);
  EXPECT_EQ(none.attachedData, nullptr);
  list_->ListenToCommand(qcmd_SCS_ListBox_Reset, nullptr);
  EXPECT_EQ(Ask(qcmd_SCS_ListBox_GetCount), 0);
  EXPECT_TRUE(heard_.heard.empty());
}

TEST_F(SelClrListTest, ClicksReportTheCurrentRowAndCheckBoxes) {
  AddRow(1, RGBColor{0xFFFF, 0, 0});
  AddRow(1, RGBColor{0, 0xFFFF, 0});
  Click(Centre(Cell(1, kQColorListFrom)));
  Click(Centre(Cell(2, kQColorListCheck)));
  // Row 2 was current after the adding, so the click on row 1 changes the selection. The click on
  // the check box of row 2 first selects that row and then reports the box, now 0. The selection
  // message's value is not a row number: it is 1 for both rows.
  EXPECT_EQ(heard_.heard, (Heard{{qmsg_SCS_ListBoxSelectChanged, 1}, {qmsg_SCS_ListBoxSelectChanged, 1}, {qmsg_SCS_ListBoxCheckboxChanged, 0}}));
  QSelColListData second{};
  SCSListRowRequest request{2, &second};
  list_->ListenToCommand(qcmd_SCS_ListBox_GetDataByIndex, &request);
  EXPECT_EQ(second.checkValue, 0);
  SavePicture("selective_colour_list");
}

TEST_F(SelClrListTest, TheCurrentRowIsReplacedOnlyOnceTheNewOneIsMade) {
  selclrtest::PassingConverter converter;
  QSelClrValues values(&converter);
  const SCS_OneSetting first{1, {1000, 1000, 300}, {0, 0, 150}, {1000, 0, 0}, {1000, 0, 0}};
  QSelColListData row{};
  // Makes the row's own copy of the replacement. It is not put in copies_, because the successful
  // ReplaceCurrentRow below frees it and TearDown would delete it a second time.
  ASSERT_EQ(values.Data_SCS2ListBox(&first, &row), 1);
  EXPECT_EQ(row.fromColor.red, 0xFFFF);  // lightness 100.0 through the passing converter
  EXPECT_EQ(row.checkValue, 1);
  list_->ListenToCommand(qcmd_SCS_ListBox_Add, &row);
  // Without a converter the new row cannot be made: the row keeps its
  // replacement, which is still whole.
  QSelClrValues unconverted(nullptr);
  SCS_OneSetting second = first;
  // A different lightness is enough to tell the old copy from the new one through the row's
  // pointer.
  second.fromColor.L = 250;
  EXPECT_EQ(unconverted.ReplaceCurrentRow(list_.get(), &second), 0);
  QSelColListData current{};
  list_->ListenToCommand(qcmd_SCS_ListBox_GetCurData, &current);
  // Both the pointer and the lightness behind it are checked: a failed replacement must neither
  // swap the copy nor change it in place.
  ASSERT_EQ(current.attachedData, row.attachedData);
  EXPECT_EQ(static_cast<SCS_OneSetting*>(current.attachedData)->fromColor.L, 1000);
  // With one, the row takes a new copy and the old one is freed.
  ASSERT_EQ(values.ReplaceCurrentRow(list_.get(), &second), 1);
  list_->ListenToCommand(qcmd_SCS_ListBox_GetCurData, &current);
  ASSERT_NE(current.attachedData, nullptr);
  EXPECT_EQ(static_cast<SCS_OneSetting*>(current.attachedData)->fromColor.L, 250);
  // The new copy now belongs to the test. The reset below empties the list without freeing it.
  copies_.push_back(static_cast<SCS_OneSetting*>(current.attachedData));
  // An empty list has no current row to replace.
  list_->ListenToCommand(qcmd_SCS_ListBox_Reset, nullptr);
  EXPECT_EQ(values.ReplaceCurrentRow(list_.get(), &second), 0);
}

}  // namespace selclrcontrols_test
