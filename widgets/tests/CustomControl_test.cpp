// SPDX-License-Identifier: GPL-3.0-or-later
// The custom-control base: which procedures reach the user pane, routing of
// platform calls to the linked object, and a tracking loop driven by the
// scripted mouse.
#include "WidgetWindow.h"

#include <widgetry/CustomControl.h>

#include <vector>

namespace customcontrol_test {

// Reads back the procedure stored in the pane under a tag. The status of GetControlData is
// ignored, so p starts as null and stays so when nothing is written; Proc must be the pointer type
// that belongs to the tag.
template <typename Proc>
Proc Installed(ControlRef c, ResType tag) {
  Proc p = nullptr;
  GetControlData(c, 0, tag, sizeof p, &p, nullptr);
  return p;
}

class CustomControlTest : public widgettest::WidgetWindowTest {};

TEST_F(CustomControlTest, ProceduresNeedBothFeatureSets) {
  // The pane offers tracking but not idle, while the object asks for both, so the idle procedure
  // stays out.
  ControlRef pane = MakePane(Rect{10, 10, 50, 50}, kQFeatureTracking);
  KVSACustomControl object(kQFeatureTracking | kQFeatureIdle);
  object.LinkControl(pane);
  EXPECT_NE(Installed<ControlUserPaneDrawUPP>(pane, kControlUserPaneDrawProcTag), nullptr);
  EXPECT_NE(Installed<ControlUserPaneHitTestUPP>(pane, kControlUserPaneHitTestProcTag), nullptr);
  EXPECT_NE(Installed<ControlUserPaneTrackingUPP>(pane, kControlUserPaneTrackingProcTag), nullptr);
  EXPECT_EQ(Installed<ControlUserPaneIdleUPP>(pane, kControlUserPaneIdleProcTag), nullptr);

  // The reverse case: the pane offers the bits of 0xFF and the object asks for none. Hit testing
  // is installed all the same.
  ControlRef full = MakePane(Rect{60, 10, 100, 50}, 0xFF);
  KVSACustomControl bare(0);
  bare.LinkControl(full);
  EXPECT_NE(Installed<ControlUserPaneHitTestUPP>(full, kControlUserPaneHitTestProcTag), nullptr);
  EXPECT_EQ(Installed<ControlUserPaneTrackingUPP>(full, kControlUserPaneTrackingProcTag), nullptr);
  EXPECT_EQ(Installed<ControlUserPaneKeyDownUPP>(full, kControlUserPaneKeyDownProcTag), nullptr);
  EXPECT_EQ(bare.GetSignature(), kQCustomSignature);
  EXPECT_EQ(KVSACustomControl::FromControl(full), &bare);
  // Called while both objects still exist; as locals they are destroyed before the fixture is.
  Close();
}

TEST_F(CustomControlTest, HitTestAndValuesThroughThePlatform) {
  ControlRef pane = MakePane(Rect{10, 10, 50, 50}, kQFeatureTracking);
  KVSACustomControl object(kQFeatureTracking);
  EXPECT_EQ(object.HitTest(Point{20, 20}), 0);  // unbound
  object.LinkControl(pane);
  EXPECT_EQ(TestControl(pane, Point{20, 20}), 1);
  EXPECT_EQ(TestControl(pane, Point{60, 60}), 0);
  SInt32 v = 5;
  object.SetValue(&v);
  // The 5 does not show up in the platform control's own value.
  EXPECT_EQ(GetControlValue(pane), 0);
  // A pane whose reference value was cleared answers nothing.
  SetControlReference(pane, 0);
  EXPECT_EQ(TestControl(pane, Point{20, 20}), 0);
}

// Follows the mouse while the button is held, as the drawn controls do.
class Follower : public KVSACustomControl {
 public:
  Follower() : KVSACustomControl(kQFeatureTracking) {}
  ControlPartCode Tracking(Point where) override {
    // Seeds the list with the press position, so back() is valid in the loop.
    seen.push_back(where.h);
    while (StillDown()) {
      Point mouse;
      GetMouse(&mouse);
      // Records changes only, so the list does not depend on how often the loop polls.
      if (mouse.h != seen.back()) seen.push_back(mouse.h);
    }
    return 1;
  }
  std::vector<SInt16> seen;
};

TEST_F(CustomControlTest, TrackingFollowsAScriptedDrag) {
  ControlRef pane = MakePane(Rect{10, 10, 50, 200}, kQFeatureTracking);
  Follower follower;
  follower.LinkControl(pane);
  // Points are vertical first: h runs from 20 to 100 in 4 steps of 20.
  TBUITestDrag(window_, Point{20, 20}, Point{20, 100}, 0, 4);
  EXPECT_EQ(TrackNextPress(), 1);
  EXPECT_EQ(follower.seen, (std::vector<SInt16>{20, 40, 60, 80, 100}));
  Close();
}

}  // namespace customcontrol_test
