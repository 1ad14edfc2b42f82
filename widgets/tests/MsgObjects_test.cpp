// SPDX-License-Identifier: GPL-3.0-or-later
// Message objects: limits as a table, the 16-bit platform view, the value
// protocol through messages, commands and broadcasts, and linking.
#include "WidgetWindow.h"

#include <widgetry/MsgObjects.h>

namespace msgobjects_test {

class MsgObjectsTest : public widgettest::WidgetWindowTest {};

TEST_F(MsgObjectsTest, LimitsAndClampingFollowTheirRules) {
  struct Case {
    const char* name;
    const SInt32* max;
    const SInt32* min;
    SInt32 value;
    SInt32 wantMax, wantMin, wantAdjusted;
  };
  static const SInt32 k10 = 10, k20 = 20, k255 = 255, k0 = 0;
  const Case cases[] = {
      {"minimum above maximum is lowered", &k10, &k20, 15, 10, 10, 10},
      {"above the maximum", &k255, &k0, 300, 255, 0, 255},
      {"below the minimum", &k255, &k0, -5, 255, 0, 0},
      {"null maximum keeps it", nullptr, &k20, 100, 255, 20, 100},
  };
  // One object serves all rows, so their order matters: the last row passes no maximum and relies
  // on the 255 left by the row before.
  QMsgInt object;
  for (const Case& c : cases) {
    object.SetMinMaxValues(c.max, c.min);
    SInt32 v = c.value;
    EXPECT_EQ(object.AdjustControlValue(&v), c.wantAdjusted) << c.name;
    // Without a value the result is the minimum.
    EXPECT_EQ(object.AdjustControlValue(nullptr), c.wantMin) << c.name;
  }
}

TEST_F(MsgObjectsTest, PlatformControlsSeeTheLow16Bits) {
  ControlRef bar = Make(scrollBarProc, Rect{10, 10, 26, 200});
  QMsgInt object;
  ASSERT_EQ(object.LinkControl(bar), 1);
  EXPECT_EQ(QMsgBase::FromControl(bar), &object);
  const SInt32 max = 0x10005, min = 1;
  // The object accepts 32-bit limits and values but the control receives their low halves: 0x10005
  // becomes 5 and 0x10003 becomes 3. Reading back gives 3 as well, so the value comes from the
  // control and the upper half is lost.
  object.SetMinMaxValues(&max, &min);
  EXPECT_EQ(GetControlMaximum(bar), 5);
  SInt32 v = 0x10003;
  EXPECT_EQ(object.SetValue(&v), 1);
  EXPECT_EQ(GetControlValue(bar), 3);
  SInt32 read = 0;
  object.ListenToCommand(kQCmdGetValue, &read);
  EXPECT_EQ(read, 3);
}

TEST_F(MsgObjectsTest, ValuesTravelByMessagesCommandsAndBroadcasts) {
  ControlRef bar = Make(scrollBarProc, Rect{10, 10, 26, 200});
  QMsgInt object;
  object.LinkControl(bar);
  const SInt32 max = 100, min = 0;
  object.SetMinMaxValues(&max, &min);
  SInt32 v = 42;
  LBroadcaster screen;
  screen.AddListener(&object);
  screen.BroadcastMessage(kQMsgSetValue, &v);
  EXPECT_EQ(GetControlValue(bar), 42);
  v = 7;
  // These two numbers are not part of the value protocol. They carry a valid pointer to 7, and the
  // control must still keep 42.
  object.ListenToMessage(10002, &v);
  object.ListenToCommand(20002, &v);
  EXPECT_EQ(GetControlValue(bar), 42);
  // The value is set by a command and read by a broadcast, so both routes must reach the same
  // control.
  object.ListenToCommand(kQCmdSetValue, &v);
  SInt32 read = 0;
  screen.BroadcastMessage(kQMsgGetValue, &read);
  EXPECT_EQ(read, 7);
}

TEST_F(MsgObjectsTest, LinkingANullControlChangesNothing) {
  QMsgInt object;
  EXPECT_EQ(object.LinkControl(nullptr), 0);
  EXPECT_EQ(object.GetControlHandle(), nullptr);
  EXPECT_EQ(object.GetSignature(), kQMsgSignature);
  SInt32 v = 1;
  EXPECT_EQ(object.SetControlValue(&v), 1);  // unbound: nothing to do, still 1
}

TEST_F(MsgObjectsTest, CheckBoxesKeepTheirOwnLimits) {
  ControlRef box = Make(checkBoxProc, Rect{10, 10, 26, 100}, 0, 0, 1);
  QMsgCheckBox object;
  object.LinkControl(box);
  const SInt32 max = 50, min = 10;
  object.SetMinMaxValues(&max, &min);
  SInt32 v = 9;
  // Neither 50 nor 10 takes effect: 9 is clamped to 2, the check box's own upper limit, and the
  // control keeps the maximum of 1 it was made with.
  EXPECT_EQ(object.AdjustControlValue(&v), 2);
  EXPECT_EQ(GetControlMaximum(box), 1);
}

}  // namespace msgobjects_test
