// SPDX-License-Identifier: GPL-3.0-or-later
// The overview set-up and its frame editor: the frame typed, dragged or
// chosen by size, what OK checks and stores, the pending frame handed to
// the preview, the unit, the dialog's own overview and its stop button, and
// the editor's cursor zones.
#include "OverviewFrameEditor.h"
#include "PrefDialogDriving.h"

#include <glimmerset/PreferenceDialogs.h>

#include <servicore/MThread.h>

#include <utilkit/Units.h>

#include <toolbox/Events.h>

#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace preftest {
namespace {

constexpr SInt32 kInch = 144000;

// Runs `look` once the editor's timer has ticked meanwhile.
void AfterTicks(DialogRef dialog, std::function<void(DialogRef)> look) {
  TBUITestAfter(1.5, [dialog, look] { TBUITestWhenIdle([dialog, look] { look(dialog); }); });
}

// A step of the person at the dialog. While an overview runs the person
// waits for the controls to come back, unless the step is one for the
// running overview (DuringOverview: it waits for the bar to move and Stop
// to be offered); the hand resting on the mouse while waiting lets the
// dialog's wait loop turn.
struct PersonStep {
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, DialogRef>>>
  PersonStep(F act, bool duringOverview = false) : act(std::move(act)), duringOverview(duringOverview) {}
  std::function<void(DialogRef)> act;
  bool duringOverview;
};

PersonStep DuringOverview(std::function<void(DialogRef)> act) { return PersonStep(std::move(act), true); }

constexpr SInt16 kOverviewButton = 3, kStopButton = 24, kProgressBar = 25;

bool StepReady(DialogRef dialog, const PersonStep& step) {
  if (!step.duringOverview) return ItemVisible(dialog, kOverviewButton) && ItemEnabled(dialog, kOverviewButton);
  return ItemVisible(dialog, kStopButton) && ItemEnabled(dialog, kStopButton) && ItemValue(dialog, kProgressBar) > 0;
}

// Turns of the dialog's wait a step waits at most.
constexpr int kPatience = 100000;

void RunPersonSteps(std::shared_ptr<std::vector<PersonStep>> steps, std::size_t i, int waited = 0) {
  if (i >= steps->size()) return;
  TBUITestWhenIdle([steps, i, waited] {
    DialogRef dialog = DialogUp();
    ASSERT_NE(nullptr, dialog) << "step " << i;
    const PersonStep& step = (*steps)[i];
    if (!StepReady(dialog, step) && waited < kPatience) {
      Point mouse{};
      GetGlobalMouse(&mouse);
      TBUITestMouseHoverGlobal(mouse);
      RunPersonSteps(steps, i, waited + 1);
      return;
    }
    EXPECT_LT(waited, kPatience) << "step " << i << " never found the dialog ready";
    step.act(dialog);
    RunPersonSteps(steps, i + 1);
  });
}

class OverviewSetupTest : public PrefDialogTest {
 protected:
  void SetUp() override {
    PrefDialogTest::SetUp();
    // The dialog opens from the preferences menu, with the user interface
    // and its thread package started: the overview thread yields.
    ASSERT_EQ(1, MThread::MThreadInit());
    pb_.setS16(uipb::kMaterial, 0);
    pb_.setS16(uipb::kRulerUnit, 0);
    pb_.setRect(UIPB::previewFrameAt(0), LONGRECT{kInch, kInch, 3 * kInch, 4 * kInch});
    LONGRECT drop{};
    for (SInt16 m = 0; m < 3; ++m) PSDlgGetNewOVFrame(&drop, m);  // none pending from another test
  }
  void TearDown() override {
    MThread::MThreadTerm();
    PrefDialogTest::TearDown();
  }
  void Run(std::vector<PersonStep> steps) {
    RunPersonSteps(std::make_shared<std::vector<PersonStep>>(std::move(steps)), 0);
    PSDialog(&pb_);
  }
  static std::function<void(DialogRef)> Press(SInt16 item) {
    return [item](DialogRef dialog) { ClickItem(dialog, item); };
  }
  static void ChooseBevelItem(DialogRef dialog, SInt16 item, SInt16 choice) {
    const Rect b = ItemBounds(dialog, item);
    MenuRef menu = nullptr;
    GetControlData(ItemControl(dialog, item), kControlMenuPart, kControlBevelButtonMenuRefTag, sizeof menu, &menu,
                   nullptr);
    ASSERT_NE(nullptr, menu);
    const Point below = TBUITestLocalToGlobal(GetDialogWindow(dialog), Point{b.bottom, b.left});
    Rect r{};
    TBGetPopUpMenuItemRect(menu, below.v, below.h, 1, MenuItemIndex(choice), &r);
    const Point from = TBUITestLocalToGlobal(GetDialogWindow(dialog), Point{SInt16(b.top + 8), SInt16(b.left + 8)});
    TBUITestDragGlobal(from, Point{SInt16(r.top + 4), SInt16(r.left + 4)});
  }
};

TEST_F(OverviewSetupTest, PendingFramesAreHandedOutOncePerMaterial) {
  LONGRECT out{};
  EXPECT_EQ(0, PSDlgGetNewOVFrame(&out, 2));
  pb_.setS16(uipb::kMaterial, 2);
  pb_.setRect(UIPB::previewFrameAt(2), LONGRECT{0, 0, kInch, kInch});
  Run({[](DialogRef dialog) { TypeInto(dialog, 15, "2"); }, Press(1)});
  // OK takes the pending frame over into the block at once.
  EXPECT_EQ(0, PSDlgGetNewOVFrame(&out, 5));
  EXPECT_EQ(2 * kInch, pb_.rect(UIPB::previewFrameAt(2)).right);
  EXPECT_EQ(0, PSDlgGetNewOVFrame(nullptr, 2));
}

// Typing a new frame is changing it: OK stores it.
TEST_F(OverviewSetupTest, AFrameTypedIntoTheBoxesIsStored) {
  SInt32 pixel = 0;  // the display's grid
  Run({[&pixel](DialogRef dialog) {
         pixel = kInch / psw::Editor().resolution + 1;
         EXPECT_EQ("1.00", ItemText(dialog, 13));
         EXPECT_EQ("2.00", ItemText(dialog, 15));
         EXPECT_EQ("Inches", ItemText(dialog, 11));
         SavePicture(dialog, "overview_options.png");
         TypeInto(dialog, 13, "2");
         TypeInto(dialog, 16, "5");
       },
       Press(1)});
  const LONGRECT f = pb_.rect(UIPB::previewFrameAt(0));
  EXPECT_NEAR(2 * kInch, f.left, pixel);
  EXPECT_NEAR(5 * kInch, f.bottom - f.top, pixel);
}

// A frame changed in one opening is not stored by the next one's OK.
TEST_F(OverviewSetupTest, TheFrameCountsAsChangedOnlyInTheOpeningThatChangedIt) {
  const LONGRECT offGrid{1, 1, 2 * kInch + 1, 3 * kInch + 1};
  pb_.setRect(UIPB::previewFrameAt(0), offGrid);
  Run({[](DialogRef dialog) { TypeInto(dialog, 13, "1"); },
       [](DialogRef dialog) { TBUITestAfter(1.5, [dialog] { ClickItem(dialog, 2); }); }});
  Run({Press(1)});
  const LONGRECT now = pb_.rect(UIPB::previewFrameAt(0));
  EXPECT_EQ(offGrid.left, now.left);
  EXPECT_EQ(offGrid.right, now.right);
}

// The timer keeps the frame in step with the boxes but leaves the box
// being typed into as it is until the typing leaves it.
TEST_F(OverviewSetupTest, TheTimerLeavesTheBoxBeingTypedAlone) {
  Run({[](DialogRef dialog) {
         ClickItem(dialog, 15);
         TBUITestPressKey(TBUITestKeyCodeOf('a'), 'a', cmdKey);
         TBUITestTypeText("3");
         AfterTicks(dialog, [](DialogRef dialog) {
           EXPECT_EQ("3", ItemText(dialog, 15));
           ClickItem(dialog, 13);  // the typing leaves the box
           TBUITestWhenIdle([dialog] {
             AfterTicks(dialog, [](DialogRef dialog) {
               EXPECT_EQ("3.00", ItemText(dialog, 15));
               ClickItem(dialog, 2);
             });
           });
         });
       }});
}

TEST_F(OverviewSetupTest, AWidthBeyondTheBedIsClampedAndAnEmptyFrameRefused) {
  Run({[](DialogRef dialog) {
         TypeInto(dialog, 15, "0");
         TBUITestAnswerAlert(1);
         ClickItem(dialog, 28);
         ClickItem(dialog, 1);  // refused: the width box is selected
       },
       [](DialogRef dialog) {
         EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectAlert));
         TypeInto(dialog, 15, "99");
         ClickItem(dialog, 13);
         TBUITestWhenIdle([dialog] {
           AfterTicks(dialog, [](DialogRef dialog) {
             const double width = std::atof(ItemText(dialog, 15).c_str());
             const double bed = double(psw::Editor().area.right - psw::Editor().area.left) / psw::Editor().resolution;
             EXPECT_NEAR(bed - 1.0, width, 0.05);  // from the left edge at 1 inch to the bed's edge
             ClickItem(dialog, 2);
           });
         });
       }});
  EXPECT_TRUE(pb_.u32(uipb::kPrefFlags) & 0x10) << "the check boxes are kept though the frame was refused";
}

TEST_F(OverviewSetupTest, CancelLeavesTheOptionsAlone) {
  const UIPB before = pb_;
  Run({[](DialogRef dialog) {
         ClickItem(dialog, 28);
         ClickItem(dialog, 29);
         ClickItem(dialog, 30);
       },
       Press(2)});
  EXPECT_EQ(0, std::memcmp(before.bytes, pb_.bytes, kUIPBSize));
}

TEST_F(OverviewSetupTest, SizesThatFitTheBedAndTheLargestArea) {
  pb_.setS16(96, 0);
  SInt32 pixel = 0;
  Run({[&pixel](DialogRef dialog) {
         pixel = kInch / psw::Editor().resolution + 1;
         MenuRef menu = ItemMenu(dialog, 12);
         const SInt16 n = SInt16(CountMenuItems(menu));
         EXPECT_EQ(n - 1, ItemValue(dialog, 12));  // a stored 0 is the largest area
         EXPECT_EQ("Letter (8.5 x 11 in)", MenuText(menu, 1));
         ChoosePopupItem(dialog, 12, 1);
       },
       Press(1)});
  const LONGRECT f = pb_.rect(UIPB::previewFrameAt(0));
  EXPECT_NEAR(CalcInterUnits(8.5, kUnitInch), f.right - f.left, 2 * pixel);
  EXPECT_EQ(1, pb_.s16(96));
}

TEST_F(OverviewSetupTest, DraggingACornerPastTheBedStopsAtItsEdgeAndMakesACustomSize) {
  Run({[](DialogRef dialog) {
         const psw::FrameEditor& e = psw::Editor();
         const Point corner{SInt16(e.frame.bottom - 1), SInt16(e.frame.right - 1)};
         WindowRef w = GetDialogWindow(dialog);
         TBUITestDragGlobal(TBUITestLocalToGlobal(w, corner),
                            TBUITestLocalToGlobal(w, Point{SInt16(e.area.bottom + 40), SInt16(e.area.right + 40)}));
       },
       [](DialogRef dialog) {
         const psw::FrameEditor& e = psw::Editor();
         EXPECT_EQ(e.area.right, e.frame.right);
         EXPECT_EQ(e.area.bottom, e.frame.bottom);
         EXPECT_EQ(SInt16(CountMenuItems(ItemMenu(dialog, 12))), ItemValue(dialog, 12));
         SavePicture(dialog, "overview_options_dragged.png");
         ClickItem(dialog, 1);
       }});
  EXPECT_GT(pb_.rect(UIPB::previewFrameAt(0)).right, 3 * kInch);
}

TEST_F(OverviewSetupTest, PixelsAreStoredAsSuchAndShownInInches) {
  Run({[](DialogRef dialog) { ChooseBevelItem(dialog, 23, 6); },
       [](DialogRef dialog) {
         EXPECT_EQ("1.00", ItemText(dialog, 13));
         ClickItem(dialog, 1);
       }});
  EXPECT_EQ(-1, pb_.s16(uipb::kRulerUnit));
  Run({[](DialogRef dialog) { ChooseBevelItem(dialog, 23, 2); }, Press(1)});
  EXPECT_EQ(1, pb_.s16(uipb::kRulerUnit));
}

// Pixels of the pane's display image that are not white.
size_t Scanned(const psw::FrameEditor& e) {
  size_t n = 0;
  for (SInt32 y = 0; y < e.buf.height; ++y) {
    const auto* row = reinterpret_cast<const UInt8*>(e.buf.planes[0]) + y * e.buf.rowBytes;
    for (SInt32 x = 0; x < e.buf.width; ++x)
      if (row[4 * x + 1] != 255 || row[4 * x + 2] != 255 || row[4 * x + 3] != 255) ++n;
  }
  return n;
}

TEST_F(OverviewSetupTest, TheOverviewFillsThePaneAndAFrameCanBeDrawnOnIt) {
  Run({Press(3),
       [](DialogRef dialog) {
         const psw::FrameEditor& e = psw::Editor();
         EXPECT_EQ(1, e.overview);
         // The simulated original's stripes cover the bed.
         EXPECT_GT(Scanned(e), size_t(e.buf.width) * size_t(e.buf.height) / 4);
         for (SInt16 item : {1, 2, 3, 13, 23, 28}) EXPECT_TRUE(IsControlActive(ItemControl(dialog, item))) << item;
         EXPECT_FALSE(IsControlVisible(ItemControl(dialog, 24)));
         EXPECT_FALSE(IsControlVisible(ItemControl(dialog, 25)));
         SavePicture(dialog, "overview_setup_scanned.png");
         // A new frame drawn from a point of the bed outside the frame.
         WindowRef w = GetDialogWindow(dialog);
         const Point from{SInt16(e.area.bottom - 60), SInt16(e.area.left + 10)};
         TBUITestDragGlobal(TBUITestLocalToGlobal(w, from),
                            TBUITestLocalToGlobal(w, Point{SInt16(from.v + 40), SInt16(from.h + 50)}));
       },
       [](DialogRef dialog) {
         const psw::FrameEditor& e = psw::Editor();
         EXPECT_EQ(SInt16(e.area.left + 10), e.frame.left);
         EXPECT_EQ(SInt16(e.area.left + 60), e.frame.right);
         EXPECT_EQ(1, e.overview);
         SavePicture(dialog, "overview_setup_framed.png");
         ClickItem(dialog, 1);
       }});
  const LONGRECT f = pb_.rect(UIPB::previewFrameAt(0));
  EXPECT_GT(f.top, 4 * kInch);
  EXPECT_LT(f.left, kInch);
}

TEST_F(OverviewSetupTest, CancelAfterAnOverviewKeepsTheFrameAndTheNextOpeningStartsBlank) {
  Run({Press(3),
       [](DialogRef dialog) {
         ASSERT_EQ(1, psw::Editor().overview);
         const psw::FrameEditor& e = psw::Editor();
         WindowRef w = GetDialogWindow(dialog);
         TBUITestDragGlobal(TBUITestLocalToGlobal(w, Point{SInt16(e.area.bottom - 30), SInt16(e.area.left + 5)}),
                            TBUITestLocalToGlobal(w, Point{SInt16(e.area.bottom - 10), SInt16(e.area.left + 30)}));
       },
       Press(2)});
  EXPECT_EQ(3 * kInch, pb_.rect(UIPB::previewFrameAt(0)).right);
  LONGRECT pending{};
  EXPECT_EQ(0, PSDlgGetNewOVFrame(&pending, 0));
  Run({[](DialogRef dialog) {
    EXPECT_EQ(0, psw::Editor().overview);
    ClickItem(dialog, 2);
  }});
}

// What the person sees of the dialog while no overview runs.
void ExpectControlsBack(DialogRef dialog) {
  for (SInt16 item : {1, 2, 3, 12, 13, 17, 20, 23, 28}) EXPECT_TRUE(ItemEnabled(dialog, item)) << item;
  EXPECT_TRUE(ItemVisible(dialog, kOverviewButton));
  EXPECT_FALSE(ItemVisible(dialog, kStopButton));
  EXPECT_FALSE(ItemVisible(dialog, kProgressBar));
}

// Stop ends the overview without an image; the dialog is as before it, and
// the next overview runs to its end.
TEST_F(OverviewSetupTest, StopEndsTheOverviewWithoutAnImageAndTheNextOneRuns) {
  Run({Press(kOverviewButton),
       DuringOverview([](DialogRef dialog) {
         EXPECT_FALSE(ItemVisible(dialog, kOverviewButton));
         EXPECT_TRUE(ItemVisible(dialog, kProgressBar));
         Boolean indeterminate = true;
         GetControlData(ItemControl(dialog, kProgressBar), 0, kControlProgressBarIndeterminateTag,
                        sizeof indeterminate, &indeterminate, nullptr);
         EXPECT_FALSE(indeterminate);
         // Nothing but Stop can be worked while the bed is scanned.
         for (SInt16 item : {1, 2, 12, 13, 17, 20, 23, 28}) EXPECT_FALSE(ItemEnabled(dialog, item)) << item;
         SavePicture(dialog, "overview_setup_running.png");
         ClickItem(dialog, kStopButton);
       }),
       [](DialogRef dialog) {
         EXPECT_EQ(0, psw::Editor().overview);
         ExpectControlsBack(dialog);
         SavePicture(dialog, "overview_setup_stopped.png");
         ClickItem(dialog, kOverviewButton);
       },
       [](DialogRef dialog) {
         const psw::FrameEditor& e = psw::Editor();
         EXPECT_EQ(1, e.overview);
         EXPECT_GT(Scanned(e), size_t(e.buf.width) * size_t(e.buf.height) / 4);
         ClickItem(dialog, 2);
       }});
  // A stop is the user's wish, not a fault.
  EXPECT_EQ(0u, Beeps());
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert));
}

// A stopped overview leaves the image of the one before in the pane.
TEST_F(OverviewSetupTest, AStoppedOverviewKeepsTheImageShownBeforeIt) {
  auto shown = std::make_shared<std::vector<UInt8>>();
  Run({Press(kOverviewButton),
       [shown](DialogRef dialog) {
         const psw::FrameEditor& e = psw::Editor();
         ASSERT_EQ(1, e.overview);
         const auto* bytes = reinterpret_cast<const UInt8*>(e.buf.planes[0]);
         shown->assign(bytes, bytes + std::size_t(e.buf.rowBytes) * std::size_t(e.buf.height));
         ClickItem(dialog, kOverviewButton);
       },
       DuringOverview([](DialogRef dialog) { ClickItem(dialog, kStopButton); }),
       [shown](DialogRef dialog) {
         const psw::FrameEditor& e = psw::Editor();
         EXPECT_EQ(1, e.overview);
         EXPECT_EQ(0, std::memcmp(shown->data(), e.buf.planes[0], shown->size()));
         ExpectControlsBack(dialog);
         SavePicture(dialog, "overview_setup_stopped_over_image.png");
         ClickItem(dialog, 2);
       }});
}

TEST(OverviewFrameEditorTest, EveryZoneOfASmallFrameCanBeReached) {
  const Rect area{0, 0, 200, 200};
  const Rect frame{50, 50, 56, 56};  // the inner rectangle is the pixel at (53, 53)
  const struct {
    Point where;
    SInt16 zone;
  } cases[] = {{{53, 53}, psw::kZoneInside},   {{53, 50}, psw::kZoneLeft},      {{53, 55}, psw::kZoneRight},
               {{50, 53}, psw::kZoneTop},      {{55, 53}, psw::kZoneBottom},    {{50, 50}, psw::kZoneTopLeft},
               {{55, 55}, psw::kZoneBottomRight}, {{100, 100}, psw::kZoneNewFrame}, {{300, 10}, psw::kZoneOutside}};
  for (const auto& c : cases) {
    SInt16 inFrame = 0;
    EXPECT_EQ(c.zone, psw::changePSWFrameCursor(c.where, &area, &frame, &inFrame)) << c.where.v << "," << c.where.h;
  }
}

}  // namespace
}  // namespace preftest
