// SPDX-License-Identifier: GPL-3.0-or-later
// Hit-testing and tracking driven by the driver's mouse: buttons, sliders,
// scroll bars, little arrows, pop-up and bevel buttons, user panes, and the
// events a hit sends through the window's standard handler.
#include "ControlTestWindow.h"

#include <testsupport/TrackPress.h>

#include <toolbox/Menus.h>

#include <thread>
#include <vector>

namespace {

using ctltest::PStr;

struct Recorded {
  std::vector<ControlPartCode> hits;
  std::vector<UInt32> commands;
};

OSStatus RecordEvent(EventHandlerCallRef, EventRef e, void* data) {
  auto* recorded = static_cast<Recorded*>(data);
  if (GetEventClass(e) == kEventClassControl) {
    ControlPartCode part = 0;
    GetEventParameter(e, kEventParamControlPart, typeControlPartCode, nullptr, sizeof(part), nullptr, &part);
    recorded->hits.push_back(part);
    return eventNotHandledErr;  // let the command follow
  }
  HICommand command{};
  GetEventParameter(e, kEventParamDirectObject, typeHICommand, nullptr, sizeof(command), nullptr, &command);
  recorded->commands.push_back(command.commandID);
  return noErr;
}

class TrackingTest : public ctltest::ControlWindowTest {
 protected:
  Point Global(SInt16 h, SInt16 v) const { return TBUITestLocalToGlobal(window_, Point{v, h}); }

  // Clicks and drags reach the controls through the standard window handler.
  void UseStandardHandler() {
    ChangeWindowAttributes(window_, kWindowStandardHandlerAttribute, 0);
    const EventTypeSpec types[] = {{kEventClassControl, kEventControlHit},
                                   {kEventClassCommand, kEventCommandProcess}};
    InstallWindowEventHandler(window_, RecordEvent, 2, types, &recorded_, nullptr);
  }

  // The classic way: the program takes the press and tracks the control.
  ControlPartCode TrackNextPress(ControlRef* hit = nullptr, ControlActionUPP action = kControlUseOwnAction) {
    return testsupport::TrackNextPress(window_, hit, action);
  }

  Recorded recorded_;
};

TEST_F(TrackingTest, PushButtonHitsOnlyWhenReleasedInside) {
  ControlRef button = Make(pushButProc, Rect{20, 20, 40, 100}, "OK");
  TBUITestClick(window_, Point{30, 50});
  ControlRef hit = nullptr;
  EXPECT_EQ(TrackNextPress(&hit), kControlButtonPart);
  EXPECT_EQ(hit, button);
  TBUITestDrag(window_, Point{30, 50}, Point{100, 200});
  EXPECT_EQ(TrackNextPress(), kControlNoPart);
  // Out and back in again counts.
  TBUITestMouseDownGlobal(Global(50, 30));
  TBUITestMouseMoveGlobal(Global(200, 100));
  TBUITestMouseUpGlobal(Global(60, 32));
  EXPECT_EQ(TrackNextPress(), kControlButtonPart);
}

TEST_F(TrackingTest, InactiveControlsAreNotFound) {
  ControlRef button = Make(pushButProc, Rect{20, 20, 40, 100}, "OK");
  DeactivateControl(button);
  TBUITestClick(window_, Point{30, 50});
  ControlRef hit = button;
  EXPECT_EQ(TrackNextPress(&hit), kControlNoPart);
  EXPECT_EQ(hit, nullptr);
  ControlPartCode part = 1;
  EXPECT_EQ(FindControlUnderMouse(Point{30, 50}, window_, &part), button);
  EXPECT_EQ(part, kControlNoPart);
}

// A horizontal slider 200 pixels wide moves its 12-pixel thumb over 188
// pixels: dragging by 94 pixels moves the value by half the range.
TEST_F(TrackingTest, DraggingTheSliderThumbChangesTheValue) {
  ControlRef slider = Make(kControlSliderProc, Rect{20, 20, 40, 220}, "", 0, 0, 100);
  TBUITestDrag(window_, Point{30, 26}, Point{30, 26 + 94});
  EXPECT_EQ(TrackNextPress(), kControlIndicatorPart);
  EXPECT_EQ(GetControlValue(slider), 50);
  // Past the end: pinned at the maximum.
  TBUITestDrag(window_, Point{30, 120}, Point{30, 400});
  EXPECT_EQ(TrackNextPress(), kControlIndicatorPart);
  EXPECT_EQ(GetControlValue(slider), 100);
  // The track beside the thumb is no part.
  EXPECT_EQ(TestControl(slider, Point{30, 40}), kControlNoPart);
}

TEST_F(TrackingTest, LiveSlidersReportEveryStep) {
  static std::vector<SInt16> seen;
  seen.clear();
  ControlRef slider = Make(kControlSliderProc + kControlSliderLiveFeedback, Rect{20, 20, 40, 220}, "", 0, 0, 188);
  SetControlAction(slider, [](ControlRef c, ControlPartCode part) {
    EXPECT_EQ(part, kControlIndicatorPart);
    seen.push_back(GetControlValue(c));
  });
  TBUITestDrag(window_, Point{30, 26}, Point{30, 66}, 0, 4);
  EXPECT_EQ(TrackNextPress(), kControlIndicatorPart);
  EXPECT_EQ(seen, (std::vector<SInt16>{10, 20, 30, 40}));

  // A plain slider keeps its value until the button goes up.
  seen.clear();
  ControlRef plain = Make(kControlSliderProc, Rect{60, 20, 80, 220}, "", 0, 0, 188);
  SetControlAction(plain, [](ControlRef c, ControlPartCode) { seen.push_back(GetControlValue(c)); });
  TBUITestDrag(window_, Point{70, 26}, Point{70, 66}, 0, 4);
  EXPECT_EQ(TrackNextPress(), kControlIndicatorPart);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(GetControlValue(plain), 40);
}

TEST_F(TrackingTest, EscapeWhileDraggingPutsTheValueBack) {
  ControlRef slider = Make(kControlSliderProc + kControlSliderLiveFeedback, Rect{20, 20, 40, 220}, "", 0, 0, 188);
  TBUITestMouseDownGlobal(Global(26, 30));
  TBUITestMouseMoveGlobal(Global(100, 30));
  TBUITestPressKey(kVK_Escape, 0x1B);
  EXPECT_EQ(TrackNextPress(), kControlNoPart);
  EXPECT_EQ(GetControlValue(slider), 0);
}

// A press being tracked when the program is told to quit without asking:
// the tracking ends as cancelled, nothing hit and the value put back,
// where the release that will not come would have set it.
TEST_F(TrackingTest, QuittingWithoutAskingCancelsTheTracking) {
  ControlRef slider = Make(kControlSliderProc + kControlSliderLiveFeedback, Rect{20, 20, 40, 220}, "", 0, 0, 188);
  TBUITestMouseDownGlobal(Global(26, 30));
  TBUITestMouseMoveGlobal(Global(100, 30));
  std::thread(TBQuitWithoutAsking).join();
  EXPECT_EQ(TrackNextPress(), kControlNoPart);
  EXPECT_EQ(GetControlValue(slider), 0);
  EXPECT_FALSE(StillDown());
}

// A vertical bar 16 wide and 200 high: arrows of 16, a track of 168 and a
// square thumb moving over 152 pixels.
TEST_F(TrackingTest, ScrollBarParts) {
  ControlRef bar = Make(scrollBarProc, Rect{10, 400, 210, 416}, "", 0, 0, 100);
  struct Case {
    SInt16 value;
    SInt16 v;
    ControlPartCode part;
  } cases[] = {
      {0, 12, kControlUpButtonPart},    {0, 200, kControlDownButtonPart}, {0, 30, kControlIndicatorPart},
      {0, 100, kControlPageDownPart},   {100, 100, kControlPageUpPart},   {100, 190, kControlIndicatorPart},
      {50, 90, kControlPageUpPart},     {50, 110, kControlIndicatorPart}, {50, 130, kControlPageDownPart},
  };
  for (const Case& c : cases) {
    SetControlValue(bar, c.value);
    EXPECT_EQ(TestControl(bar, Point{c.v, 408}), c.part) << c.value << " at " << c.v;
  }
  // Nothing to scroll: no thumb and no page parts.
  SetControlMaximum(bar, 0);
  EXPECT_EQ(TestControl(bar, Point{100, 408}), kControlNoPart);
  EXPECT_EQ(TestControl(bar, Point{12, 408}), kControlUpButtonPart);
}

TEST_F(TrackingTest, ScrollBarArrowsCallTheActionWhileHeld) {
  static int calls = 0;
  calls = 0;
  ControlRef bar = Make(scrollBarProc, Rect{10, 400, 210, 416}, "", 50, 0, 100);
  ControlActionUPP scroll = [](ControlRef c, ControlPartCode part) {
    ++calls;
    SetControlValue(c, SInt16(GetControlValue(c) + (part == kControlDownButtonPart ? 1 : -1)));
  };
  // The press, three moves inside the arrow and the release.
  TBUITestDrag(window_, Point{200, 404}, Point{203, 410}, 0, 3);
  ControlRef hit = nullptr;
  EXPECT_EQ(TrackNextPress(&hit, scroll), kControlDownButtonPart);
  EXPECT_EQ(hit, bar);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(GetControlValue(bar), 54);
}

TEST_F(TrackingTest, ScrollBarThumbDrag) {
  ControlRef bar = Make(scrollBarProc, Rect{10, 400, 210, 416}, "", 0, 0, 100);
  TBUITestDrag(window_, Point{30, 408}, Point{30 + 76, 408});
  EXPECT_EQ(TrackNextPress(), kControlIndicatorPart);
  EXPECT_EQ(GetControlValue(bar), 50);
}

TEST_F(TrackingTest, LittleArrowsReportTheirHalf) {
  static std::vector<ControlPartCode> parts;
  parts.clear();
  ControlRef arrows = Make(kControlLittleArrowsProc, Rect{20, 20, 42, 33}, "", 5, 0, 10);
  SetControlAction(arrows, [](ControlRef, ControlPartCode part) { parts.push_back(part); });
  TBUITestClick(window_, Point{24, 26});
  EXPECT_EQ(TrackNextPress(), kControlUpButtonPart);
  TBUITestClick(window_, Point{38, 26});
  EXPECT_EQ(TrackNextPress(), kControlDownButtonPart);
  EXPECT_EQ(parts, (std::vector<ControlPartCode>{kControlUpButtonPart, kControlDownButtonPart}));
  EXPECT_EQ(GetControlValue(arrows), 5);  // the program changes the value
}

TEST_F(TrackingTest, PopupButtonChoosesTheItemReleasedOn) {
  MenuRef menu = NewMenu(310, PStr("Units"));
  AppendMenu(menu, PStr("Inches;(Points;Centimetres;Pixels"));
  ControlRef popup = Make(kControlPopupButtonProc, Rect{20, 20, 40, 260}, "Units:", 0, 0, 60);
  SetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof(menu), &menu);
  Point box = Global(80, 20);  // the menu opens with the current item over the box
  auto itemCentre = [&](MenuItemIndex item) {
    Rect r;
    TBGetPopUpMenuItemRect(menu, box.v, box.h, GetControlValue(popup), item, &r);
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
  };
  TBUITestDragGlobal(Global(100, 30), itemCentre(3));
  EXPECT_EQ(TrackNextPress(), kControlMenuPart);
  EXPECT_EQ(GetControlValue(popup), 3);
  CharParameter mark;
  GetItemMark(menu, 1, &mark);
  EXPECT_EQ(mark, checkMark);  // the item current when the menu opened

  // A disabled item and a release outside the menu choose nothing.
  TBUITestDragGlobal(Global(100, 30), itemCentre(2));
  EXPECT_EQ(TrackNextPress(), kControlNoPart);
  TBUITestDragGlobal(Global(100, 30), Point{900, 1200});
  EXPECT_EQ(TrackNextPress(), kControlNoPart);
  EXPECT_EQ(GetControlValue(popup), 3);
  DisposeControl(popup);
  DisposeMenu(menu);
}

TEST_F(TrackingTest, BevelButtonBehaviours) {
  ControlRef toggle = Make(kControlBevelButtonNormalBevelProc, Rect{20, 20, 44, 60}, "T", 0,
                           kControlBehaviorToggles, 0);
  ControlRef sticky = Make(kControlBevelButtonNormalBevelProc, Rect{20, 80, 44, 120}, "S", 0,
                           kControlBehaviorSticky, 0);
  for (SInt16 expected : {1, 0, 1}) {
    TBUITestClick(window_, Point{30, 40});
    EXPECT_EQ(TrackNextPress(), kControlButtonPart);
    EXPECT_EQ(GetControlValue(toggle), expected);
  }
  for (int i = 0; i < 2; ++i) {
    TBUITestClick(window_, Point{30, 100});
    EXPECT_EQ(TrackNextPress(), kControlButtonPart);
    EXPECT_EQ(GetControlValue(sticky), 1);
  }
}

TEST_F(TrackingTest, BevelButtonMenusSetTheMenuValue) {
  MenuRef menu = NewMenu(311, PStr("Ruler"));
  AppendMenu(menu, PStr("Pixels;Inches;Millimetres"));
  InsertMenu(menu, kInsertHierarchicalMenu);
  ControlRef bevel = Make(kControlBevelButtonSmallBevelProc, Rect{20, 20, 40, 60}, "", 311, 0, 0);
  Rect item;
  Point below = Global(20, 40);
  TBGetPopUpMenuItemRect(menu, below.v, below.h, 1, 2, &item);
  TBUITestDragGlobal(Global(30, 30), Point{SInt16(item.top + 4), SInt16(item.left + 4)});
  EXPECT_EQ(TrackNextPress(), kControlMenuPart);
  SInt16 menuValue = 0;
  GetControlData(bevel, kControlMenuPart, kControlBevelButtonMenuValueTag, sizeof(menuValue), &menuValue, nullptr);
  EXPECT_EQ(menuValue, 2);
  DisposeControl(bevel);
  DisposeMenu(menu);
}

// A user pane answers hits and tracks through the program's procedures.
TEST_F(TrackingTest, UserPaneProcedures) {
  static Point started{};
  ControlRef pane = Make(kControlUserPaneProc, Rect{20, 20, 80, 80}, "", kControlHandlesTracking, 0, 0);
  ControlUserPaneHitTestUPP hitTest = [](ControlRef, Point where) -> ControlPartCode {
    return where.h < 50 ? 3 : 4;
  };
  ControlUserPaneTrackingUPP tracking = [](ControlRef, Point start, ControlActionUPP) -> ControlPartCode {
    started = start;
    return 7;
  };
  SetControlData(pane, 0, kControlUserPaneHitTestProcTag, sizeof(hitTest), &hitTest);
  EXPECT_EQ(TestControl(pane, Point{30, 30}), 3);
  EXPECT_EQ(TestControl(pane, Point{30, 60}), 4);
  // Without a tracking procedure the part is tracked like a button.
  TBUITestClick(window_, Point{30, 60});
  EXPECT_EQ(TrackNextPress(), 4);
  SetControlData(pane, 0, kControlUserPaneTrackingProcTag, sizeof(tracking), &tracking);
  TBUITestClick(window_, Point{31, 32});
  EXPECT_EQ(TrackNextPress(), 7);
  EXPECT_EQ(started.h, 32);
  EXPECT_EQ(started.v, 31);
}

TEST_F(TrackingTest, HitsThroughTheStandardHandlerSendEventsAndCommands) {
  UseStandardHandler();
  ControlRef ok = Make(pushButProc, Rect{20, 20, 40, 100}, "OK");
  ControlRef box = Make(checkBoxProc, Rect{60, 20, 80, 200}, "Check");
  SetControlCommandID(ok, FourCC("ok  "));
  TBUITestClick(window_, Point{30, 50});
  TBUITestClick(window_, Point{70, 30});
  TBUITestDrag(window_, Point{30, 50}, Point{150, 300});  // released outside: nothing
  TBUITestRunQueuedEvents();
  EXPECT_EQ(recorded_.hits, (std::vector<ControlPartCode>{kControlButtonPart, kControlCheckBoxPart}));
  EXPECT_EQ(recorded_.commands, (std::vector<UInt32>{FourCC("ok  ")}));
  EXPECT_EQ(GetControlValue(box), 0);  // check boxes leave their value to the program
}

TEST_F(TrackingTest, ReturnAndEscapePressTheWindowButtons) {
  UseStandardHandler();
  ControlRef ok = Make(pushButProc, Rect{20, 20, 40, 100}, "OK");
  ControlRef cancel = Make(pushButProc, Rect{20, 120, 40, 200}, "Cancel");
  SetControlCommandID(ok, 1);
  SetControlCommandID(cancel, 2);
  EXPECT_EQ(SetWindowDefaultButton(window_, ok), noErr);
  EXPECT_EQ(SetWindowCancelButton(window_, cancel), noErr);
  ControlRef read = nullptr;
  GetWindowDefaultButton(window_, &read);
  EXPECT_EQ(read, ok);
  Boolean isDefault = false;
  GetControlData(ok, 0, kControlPushButtonDefaultTag, 1, &isDefault, nullptr);
  EXPECT_TRUE(isDefault);
  TBUITestPressKey(kVK_Return, '\r');
  TBUITestPressKey(kVK_Escape, 0x1B);
  TBUITestPressKey(kVK_ANSI_KeypadEnter, 3);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(recorded_.commands, (std::vector<UInt32>{1, 2, 1}));
  // An inactive default button cannot be pressed.
  DeactivateControl(ok);
  TBUITestPressKey(kVK_Return, '\r');
  TBUITestRunQueuedEvents();
  EXPECT_EQ(recorded_.commands.size(), 3u);
}

// Tab visits the buttons, check boxes and pop-ups of a window; Space acts on
// the focused one as a click would, and Down opens a focused pop-up.
TEST_F(TrackingTest, TabAndSpaceActOnTheFocusedControl) {
  UseStandardHandler();
  ControlRef ok = Make(pushButProc, Rect{20, 20, 40, 100}, "OK");
  ControlRef box = Make(checkBoxProc, Rect{60, 20, 80, 200}, "Check");
  MenuRef menu = NewMenu(311, PStr("Units"));
  AppendMenu(menu, PStr("Inches;Points;Centimetres"));
  ControlRef popup = Make(kControlPopupButtonProc, Rect{100, 20, 120, 260}, "Units:", 0, 0, 60);
  SetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof(menu), &menu);
  SetControlCommandID(ok, FourCC("ok  "));
  ControlRef focus = nullptr;
  for (ControlRef want : {ok, box, popup}) {
    TBUITestPressKey(kVK_Tab, '\t');
    TBUITestPressKey(kVK_Space, want == popup ? 0 : ' ');  // a key nobody takes on the pop-up
    TBUITestRunQueuedEvents();
    GetKeyboardFocus(window_, &focus);
    EXPECT_EQ(focus, want);
    if (want == box) TBUITestSaveWindowPNG(window_, TBUITestPicturePath("check_box_focused").c_str());
  }
  EXPECT_EQ(recorded_.hits, (std::vector<ControlPartCode>{kControlButtonPart, kControlCheckBoxPart}));
  EXPECT_EQ(recorded_.commands, (std::vector<UInt32>{FourCC("ok  ")}));

  Rect item;
  Point boxTopLeft = Global(80, 100);
  TBGetPopUpMenuItemRect(menu, boxTopLeft.v, boxTopLeft.h, 1, 3, &item);
  TBUITestPressKey(kVK_DownArrow, 31);  // opens the menu, which stays open for the click
  TBUITestClickGlobal(Point{SInt16((item.top + item.bottom) / 2), SInt16((item.left + item.right) / 2)});
  TBUITestRunQueuedEvents();
  EXPECT_EQ(GetControlValue(popup), 3);
  EXPECT_EQ(recorded_.hits.back(), kControlMenuPart);
  TBUITestSaveWindowPNG(window_, TBUITestPicturePath("popup_focused").c_str());
  TBUITestPressKey(kVK_Tab, '\t', shiftKey);
  TBUITestRunQueuedEvents();
  GetKeyboardFocus(window_, &focus);
  EXPECT_EQ(focus, box);
  DisposeControl(popup);
  DisposeMenu(menu);
}

// Bevel buttons are in the Tab order like the other buttons: a focused one
// shows the ring inside its face, Space presses it as a click does (a
// toggling one turns over) and Space opens a bevel button's menu.
TEST_F(TrackingTest, TabReachesBevelButtonsAndSpacePressesThem) {
  UseStandardHandler();
  ControlRef ok = Make(pushButProc, Rect{20, 20, 40, 100}, "OK");
  const Rect faceBounds{60, 20, 84, 100};
  ControlRef toggle = Make(kControlBevelButtonNormalBevelProc, faceBounds, "Zoom", 0, kControlBehaviorToggles, 0);
  MenuRef menu = NewMenu(312, PStr("Unit"));
  AppendMenu(menu, PStr("Inch;Point;Pixel"));
  InsertMenu(menu, kInsertHierarchicalMenu);
  ControlRef withMenu = Make(kControlBevelButtonNormalBevelProc, Rect{100, 20, 124, 100}, "Unit", 312, 0, 0);
  ControlRef focus = nullptr;

  // The ring lies inside the face, three pixels in from its edge.
  const SInt16 ringH = SInt16(faceBounds.left + 4), middle = SInt16((faceBounds.top + faceBounds.bottom) / 2);
  const UInt32 faceBefore = Pixel(ringH, middle);
  TBUITestPressKey(kVK_Tab, '\t');
  TBUITestRunQueuedEvents();
  GetKeyboardFocus(window_, &focus);
  EXPECT_EQ(focus, ok);
  TBUITestPressKey(kVK_Tab, '\t');
  TBUITestRunQueuedEvents();
  GetKeyboardFocus(window_, &focus);
  EXPECT_EQ(focus, toggle);
  EXPECT_NE(Pixel(ringH, middle), faceBefore);
  TBUITestSaveWindowPNG(window_, TBUITestPicturePath("bevel_button_focused").c_str());
  TBUITestPressKey(kVK_Space, ' ');
  TBUITestRunQueuedEvents();
  EXPECT_EQ(GetControlValue(toggle), 1);
  EXPECT_EQ(recorded_.hits, (std::vector<ControlPartCode>{kControlButtonPart}));

  TBUITestPressKey(kVK_Tab, '\t');
  TBUITestPressKey(kVK_Space, ' ');  // opens the menu; Down and Return choose in it
  TBUITestPressKey(kVK_DownArrow, 31);
  TBUITestPressKey(kVK_Return, 13);
  TBUITestRunQueuedEvents();
  GetKeyboardFocus(window_, &focus);
  EXPECT_EQ(focus, withMenu);
  SInt16 chosen = 0;
  GetControlData(withMenu, 0, kControlBevelButtonMenuValueTag, sizeof chosen, &chosen, nullptr);
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(recorded_.hits.back(), kControlMenuPart);
  DisposeControl(withMenu);
  DisposeMenu(menu);
}

}  // namespace
