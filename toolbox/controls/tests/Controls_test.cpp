// SPDX-License-Identifier: GPL-3.0-or-later
// Control records: creation, values and ranges, titles and references, IDs,
// embedding, visibility and activity, disposal, and the root control.
#include "ControlTestWindow.h"

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Endian.h>
#include <toolbox/Resources.h>

#include <cstdlib>
#include <vector>

namespace {

using ctltest::PStr;

// Each test starts with an empty window from the base fixture, makes its own controls there and
// checks them through the public calls. Controls a test leaves behind go with the window in
// TearDown, so only extra windows and menus need disposing of by hand.
class ControlsTest : public ctltest::ControlWindowTest {};

// A program may end with windows of controls open (its display gone, exit
// called from a library): the windows' teardown at exit still finds their
// controls, whatever order the statics were made in.
TEST_F(ControlsTest, ExitingWithControlsInOpenWindowsIsClean) {
  // In this style the child process runs the test again from its start, SetUp included, instead of
  // only forking. The exit therefore happens in a process with its own session and windows, and
  // the parent's are untouched.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto exitWithWindowsOpen = [this] {
    Make(pushButProc, Rect{10, 10, 30, 110}, "OK");
    Make(kControlEditTextProc, Rect{40, 10, 60, 110}, "text");
    const Rect bounds{100, 100, 200, 300};
    WindowRef front = NewCWindow(nullptr, &bounds, PStr("Front"), true, documentProc, kFirstWindowOfClass, false, 0);
    NewControl(front, &bounds, PStr("Cancel"), true, 0, 0, 1, pushButProc, 0);
    SelectWindow(front);
    // std::exit destroys statics but unwinds no stack, so neither TearDown nor the fixture's
    // destructor runs. Both windows and their controls are still open when the static teardown
    // begins, which is the state this test needs.
    std::exit(0);
  };
  EXPECT_EXIT(exitWithWindowsOpen(), ::testing::ExitedWithCode(0), "");
}

TEST_F(ControlsTest, EveryKindIsMadeAndUnknownProcIDsAreRefused) {
  const SInt16 kinds[] = {pushButProc,
                          checkBoxProc,
                          radioButProc,
                          pushButProc + useWFont,
                          scrollBarProc,
                          popupMenuProc,
                          kControlBevelButtonNormalBevelProc,
                          kControlSliderProc,
                          kControlProgressBarProc,
                          kControlLittleArrowsProc,
                          kControlGroupBoxTextTitleProc,
                          kControlUserPaneProc,
                          kControlEditTextProc,
                          kControlEditTextPasswordProc,
                          kControlStaticTextProc,
                          kControlPushButtonProc,
                          kControlCheckBoxProc,
                          kControlRadioButtonProc,
                          kControlScrollBarLiveProc,
                          kControlPopupButtonProc};
  // The controls pile up at the same place in one window, each with the default value 0 in the
  // range 0 to 1. Only creation and ownership are checked, so the overlap does not matter.
  for (SInt16 procID : kinds) {
    ControlRef c = Make(procID, Rect{10, 10, 30, 110}, "x");
    EXPECT_TRUE(IsValidControlHandle(c)) << procID;
    EXPECT_EQ(GetControlOwner(c), window_);
  }
  EXPECT_EQ(Make(4000, Rect{10, 10, 30, 110}), nullptr);
  EXPECT_EQ(Make(-1, Rect{10, 10, 30, 110}), nullptr);
  // Make always passes window_, so the case without an owner has to call NewControl directly.
  Rect r{0, 0, 10, 10};
  EXPECT_EQ(NewControl(nullptr, &r, PStr(""), true, 0, 0, 1, pushButProc, 0), nullptr);
}

TEST_F(ControlsTest, ValuesArePinnedToTheRange) {
  // The steps build on one another: each call starts from the value and range the one before it
  // left, so their order matters.
  ControlRef bar = Make(scrollBarProc, Rect{10, 10, 26, 200}, "", 50, 0, 100);
  SetControlValue(bar, 150);
  EXPECT_EQ(GetControlValue(bar), 100);
  SetControlValue(bar, -3);
  EXPECT_EQ(GetControlValue(bar), 0);
  // The range has to grow first. With the maximum still at 100, a value of 70000 would be pinned
  // to 100.
  SetControl32BitMaximum(bar, 100000);
  SetControl32BitValue(bar, 70000);
  EXPECT_EQ(GetControl32BitValue(bar), 70000);
  EXPECT_EQ(GetControlValue(bar), 32767);  // the 16-bit view is pinned
  // Lowering the maximum pulls the value along: 70000 no longer fits a range of 0 to 40 and
  // becomes 40.
  SetControlMaximum(bar, 40);
  EXPECT_EQ(GetControlValue(bar), 40);
  SetControlMaximum(bar, -10);  // below the minimum: the minimum follows
  EXPECT_EQ(GetControlMinimum(bar), -10);
  EXPECT_EQ(GetControlValue(bar), -10);
  // The range is -10 to -10 at this point, so a minimum of 20 moves the maximum and the value to
  // 20 as well.
  SetControlMinimum(bar, 20);  // above the maximum: the maximum follows
  EXPECT_EQ(GetControlMaximum(bar), 20);
  EXPECT_EQ(GetControlValue(bar), 20);
}

TEST_F(ControlsTest, TitleReferenceActionAndIDs) {
  ControlRef button = Make(pushButProc, Rect{10, 10, 30, 90}, "Start");
  Str255 title;
  GetControlTitle(button, title);
  EXPECT_EQ(ctltest::FromPStr(title), "Start");
  SetControlTitle(button, PStr("Stop"));
  GetControlTitle(button, title);
  EXPECT_EQ(ctltest::FromPStr(title), "Stop");

  // Only the address of this local is used, as a distinctive number that fills a long. Nothing
  // reads through it.
  long object = 0;
  SetControlReference(button, reinterpret_cast<long>(&object));
  EXPECT_EQ(GetControlReference(button), reinterpret_cast<long>(&object));
  // The lambda captures nothing, so it converts to the plain function pointer that an action
  // procedure is.
  ControlActionUPP action = NewControlActionUPP([](ControlRef, ControlPartCode) {});
  SetControlAction(button, action);
  EXPECT_EQ(GetControlAction(button), action);

  // The ID goes on the second control made, so a lookup that simply returned the window's first
  // control would fail the test.
  ControlRef other = Make(pushButProc, Rect{40, 10, 60, 90}, "Other");
  ControlID id{FourCC("asmp"), 7}, found{};
  EXPECT_EQ(SetControlID(other, &id), noErr);
  EXPECT_EQ(GetControlID(other, &found), noErr);
  EXPECT_EQ(found.id, 7);
  ControlRef byID = nullptr;
  EXPECT_EQ(GetControlByID(window_, &id, &byID), noErr);
  EXPECT_EQ(byID, other);
  // The signature matches and only the number differs, so both parts of an ID count. byID still
  // points at the other button from the lookup before, which lets the null check show that a
  // failed search clears its result.
  ControlID missing{FourCC("asmp"), 8};
  EXPECT_EQ(GetControlByID(window_, &missing, &byID), errUnknownControl);
  EXPECT_EQ(byID, nullptr);

  // Starts at a value other than the one expected, so the comparison passes only if the call
  // writes the result.
  UInt32 command = 1;
  EXPECT_EQ(SetControlCommandID(button, FourCC("ok  ")), noErr);
  EXPECT_EQ(GetControlCommandID(button, &command), noErr);
  EXPECT_EQ(command, UInt32(FourCC("ok  ")));
}

TEST_F(ControlsTest, RootControlIsImplicitUntilCreated) {
  ControlRef root = nullptr;
  EXPECT_EQ(GetRootControl(window_, &root), errNoRootControl);
  // Making a control does not count as creating the root: GetRootControl goes on reporting
  // errNoRootControl until CreateRootControl is called.
  Make(pushButProc, Rect{10, 10, 30, 90}, "A");
  EXPECT_EQ(GetRootControl(window_, &root), errNoRootControl);
  EXPECT_EQ(CreateRootControl(window_, &root), noErr);
  ControlRef again = nullptr;
  EXPECT_EQ(GetRootControl(window_, &again), noErr);
  EXPECT_EQ(again, root);
  // A second creation is an error, not another way of fetching the existing root.
  EXPECT_EQ(CreateRootControl(window_, &again), errRootAlreadyExists);
  UInt16 count = 0;
  EXPECT_EQ(CountSubControls(root, &count), noErr);
  EXPECT_EQ(count, 1);  // the button made before the root was asked for
}

TEST_F(ControlsTest, EmbeddingRules) {
  ControlRef root = nullptr;
  CreateRootControl(window_, &root);
  ControlRef group = Make(kControlGroupBoxTextTitleProc, Rect{10, 10, 150, 200}, "Group");
  // A user pane takes its feature bits from its initial value, so this is what lets the pane embed
  // the button below.
  ControlRef pane = Make(kControlUserPaneProc, Rect{30, 20, 140, 190}, "", kControlSupportsEmbedding, 0, 0);
  ControlRef button = Make(pushButProc, Rect{40, 30, 60, 100}, "In");

  // Builds the chain root, group, pane, button, on which the refusals below depend.
  EXPECT_EQ(EmbedControl(pane, group), noErr);
  EXPECT_EQ(EmbedControl(button, pane), noErr);
  ControlRef parent = nullptr;
  EXPECT_EQ(GetSuperControl(button, &parent), noErr);
  EXPECT_EQ(parent, pane);
  // The three refusals differ in cause: a push button cannot embed, putting the group into its own
  // descendant would close a loop, and the root cannot be put into anything.
  EXPECT_EQ(EmbedControl(group, button), errControlIsNotEmbedder);
  EXPECT_EQ(EmbedControl(group, pane), errCantEmbedIntoSelf);
  EXPECT_EQ(EmbedControl(root, group), errCantEmbedRoot);
  UInt16 count = 0;
  EXPECT_EQ(CountSubControls(button, &count), errControlIsNotEmbedder);
  ControlRef sub = nullptr;
  // Indexes start at 1. The group directly holds only the pane, since the button is one level
  // deeper, so index 2 is already out of range.
  EXPECT_EQ(GetIndexedSubControl(group, 1, &sub), noErr);
  EXPECT_EQ(sub, pane);
  EXPECT_EQ(GetIndexedSubControl(group, 2, &sub), paramErr);

  // Sub-controls move with their embedder.
  MoveControl(group, 20, 30);
  // MoveControl takes the new left and top, in that order. The group goes from left 10, top 10 to
  // left 20, top 30, a shift of 10 across and 20 down, so the button two levels below goes from
  // left 30, top 40 to left 40, top 60.
  Rect bounds;
  GetControlBounds(button, &bounds);
  EXPECT_EQ(bounds.left, 40);
  EXPECT_EQ(bounds.top, 60);

  // Disposing of an embedder disposes of what it embeds.
  DisposeControl(group);
  EXPECT_FALSE(IsValidControlHandle(pane));
  EXPECT_FALSE(IsValidControlHandle(button));
  // The group was the root's only direct sub-control, so nothing is left to count.
  EXPECT_EQ(CountSubControls(root, &count), noErr);
  EXPECT_EQ(count, 0);
}

TEST_F(ControlsTest, AutoEmbedFindsTheDeepestEnclosingEmbedder) {
  // The bounds decide the outcome: inner lies within outer, box within both, and loose starts at
  // 210, below outer's bottom edge of 200.
  ControlRef outer = Make(kControlGroupBoxTextTitleProc, Rect{10, 10, 200, 300}, "Outer");
  ControlRef inner = Make(kControlGroupBoxTextTitleProc, Rect{40, 20, 180, 280}, "Inner");
  ControlRef loose = Make(checkBoxProc, Rect{210, 10, 230, 120}, "Outside");
  ControlRef box = Make(checkBoxProc, Rect{60, 40, 80, 200}, "Inside");
  // inner is embedded before box, so the two group boxes are already nested when box looks for the
  // deepest one around it.
  EXPECT_EQ(AutoEmbedControl(inner, window_), noErr);
  EXPECT_EQ(AutoEmbedControl(box, window_), noErr);
  EXPECT_EQ(AutoEmbedControl(loose, window_), noErr);
  ControlRef parent = nullptr;
  GetSuperControl(inner, &parent);
  EXPECT_EQ(parent, outer);
  GetSuperControl(box, &parent);
  EXPECT_EQ(parent, inner);
  GetSuperControl(loose, &parent);
  // No embedder encloses loose, so its parent is the root, which TBGetWindowRootControl returns
  // although the test never called CreateRootControl.
  EXPECT_EQ(parent, TBGetWindowRootControl(window_));
}

TEST_F(ControlsTest, VisibilityAndActivityFollowTheEmbedder) {
  ControlRef group = Make(kControlGroupBoxTextTitleProc, Rect{10, 10, 150, 200}, "Group");
  ControlRef box = Make(checkBoxProc, Rect{40, 30, 60, 150}, "Box");
  // Embedding works without CreateRootControl having been called.
  EmbedControl(box, group);

  // Only the group is hidden and shown. IsControlVisible on the box answers for its embedder too,
  // so the box follows without a call of its own.
  HideControl(group);
  EXPECT_FALSE(IsControlVisible(box));
  ShowControl(group);
  EXPECT_TRUE(IsControlVisible(box));

  // Activity is inherited in the same way, and the inherited state reaches the box's hilite and
  // its hit-testing: the point that gives no part here gives the check box part once the group is
  // active again.
  DeactivateControl(group);
  EXPECT_FALSE(IsControlActive(box));
  EXPECT_EQ(GetControlHilite(box), kControlInactivePart);
  EXPECT_EQ(TestControl(box, Point{50, 40}), kControlNoPart);
  ActivateControl(group);
  EXPECT_TRUE(IsControlActive(box));
  EXPECT_EQ(TestControl(box, Point{50, 40}), kControlCheckBoxPart);

  // HiliteControl: 255 deactivates, a part highlights and reactivates.
  HiliteControl(box, kControlInactivePart);
  EXPECT_FALSE(IsControlActive(box));
  HiliteControl(box, kControlCheckBoxPart);
  EXPECT_TRUE(IsControlActive(box));
  EXPECT_EQ(GetControlHilite(box), kControlCheckBoxPart);
  HiliteControl(box, kControlNoPart);
  EXPECT_EQ(GetControlHilite(box), kControlNoPart);
}

// A second window taking the activation leaves the first one's controls
// active and drawn as they were (as on the desktop, a window behind keeps
// its controls' look and a click on one acts); user panes that want
// activation hear of it.
TEST_F(ControlsTest, WindowActivationLeavesTheControlsAsTheyAre) {
  // Static because the activation procedure is a plain function pointer and cannot capture. It is
  // cleared so that a repeated run in the same process starts empty.
  static std::vector<bool> calls;
  calls.clear();
  ControlRef pane = Make(kControlUserPaneProc, Rect{10, 10, 50, 50}, "", kControlWantsActivate, 0, 0);
  ControlUserPaneActivateUPP activate = [](ControlRef, Boolean active) { calls.push_back(active); };
  ASSERT_EQ(SetControlData(pane, 0, kControlUserPaneActivateProcTag, sizeof(activate), &activate), noErr);
  ControlRef button = Make(pushButProc, Rect{60, 10, 80, 90}, "Scan");
  // Redraws the button and reads back its whole 80 by 20 rectangle, three colour components a
  // pixel, 4800 values in all. Drawing afresh shows how the button looks in the window's present
  // state, not what was left on the screen. The port is set first because GetCPixel reads from the
  // current one, and the other window may have changed it.
  auto pixels = [this, button] {
    SetPortWindowPort(window_);
    Draw1Control(button);
    std::vector<UInt16> seen;
    for (SInt16 v = 60; v < 80; ++v)
      for (SInt16 h = 10; h < 90; ++h) {
        RGBColor c{};
        GetCPixel(h, v, &c);
        seen.insert(seen.end(), {c.red, c.green, c.blue});
      }
    return seen;
  };
  const std::vector<UInt16> inFront = pixels();

  // Starts at 500 across, clear of the first window's right edge at 460, so the button is not
  // covered and its pixels can be compared.
  Rect bounds{100, 500, 200, 700};
  WindowRef other = NewCWindow(nullptr, &bounds, PStr("Other"), true, documentProc, kFirstWindowOfClass, false, 0);
  SelectWindow(other);
  EXPECT_TRUE(IsControlActive(pane));
  EXPECT_TRUE(IsControlActive(button));
  // Compared inside EXPECT_TRUE so that a failure prints this message and not two lists of
  // thousands of numbers.
  EXPECT_TRUE(pixels() == inFront) << "the button of the window behind is drawn otherwise";
  SelectWindow(window_);
  EXPECT_TRUE(IsControlActive(pane));
  // One call for losing the activation and one for getting it back. Installing the procedure makes
  // no call, nor does opening the other window add a second one.
  EXPECT_EQ(calls, (std::vector<bool>{false, true}));
  DisposeWindow(other);
}

TEST_F(ControlsTest, DisposedControlsAreRefused) {
  ControlRef button = Make(pushButProc, Rect{10, 10, 30, 90}, "Gone");
  // From here on button is a stale reference, used on purpose: each call has to notice that before
  // it touches the record. Getters answer 0 or null, SetControlData returns an error, and setting
  // the value or disposing again does nothing.
  DisposeControl(button);
  EXPECT_FALSE(IsValidControlHandle(button));
  EXPECT_EQ(GetControlValue(button), 0);
  EXPECT_EQ(GetControlOwner(button), nullptr);
  EXPECT_EQ(SetControlData(button, 0, kControlFontStyleTag, 0, nullptr), errUnknownControl);
  SetControlValue(button, 1);  // ignored, not touched
  DisposeControl(button);
}

TEST_F(ControlsTest, DisposingTheWindowDisposesItsControls) {
  ControlRef a = Make(pushButProc, Rect{10, 10, 30, 90}, "A");
  ControlRef b = Make(kControlEditTextProc, Rect{40, 10, 60, 90});
  // Gives the edit field the keyboard focus, so the window goes away while one of its controls is
  // focused.
  SetKeyboardFocus(window_, b, kControlEditTextPart);
  // window_ keeps the old pointer afterwards, and the validity check in TearDown stops it from
  // being disposed of twice.
  DisposeWindow(window_);
  EXPECT_FALSE(IsValidControlHandle(a));
  EXPECT_FALSE(IsValidControlHandle(b));
}

TEST_F(ControlsTest, KillControlsEmptiesTheWindow) {
  ControlRef a = Make(pushButProc, Rect{10, 10, 30, 90}, "A");
  KillControls(window_);
  EXPECT_FALSE(IsValidControlHandle(a));
  // KillControls takes the root as well as the controls, yet the window stays usable, as the
  // control made next shows.
  EXPECT_EQ(TBGetWindowRootControl(window_), nullptr);
  EXPECT_TRUE(IsValidControlHandle(Make(pushButProc, Rect{10, 10, 30, 90}, "B")));
}

TEST_F(ControlsTest, UserPaneFeaturesComeFromItsValue) {
  // The third number from the end is the initial value. It is taken as the feature bits and does
  // not remain as the value: with a range of 0 to 0 the pane reads 0 afterwards.
  ControlRef pane = Make(kControlUserPaneProc, Rect{10, 10, 50, 50}, "", 0x428, 0, 0);
  UInt32 features = 0;
  EXPECT_EQ(GetControlFeatures(pane, &features), noErr);
  EXPECT_EQ(features, 0x428u);
  EXPECT_EQ(GetControlValue(pane), 0);
}

// 'CNTL' resources: the fields in order, and short resources refused.
class ControlResourceTest : public ctltest::ControlWindowTest {
 protected:
  // Packs the record by hand: the rectangle at 0, value at 8, visible flag at 10, maximum at 12,
  // minimum at 14, procID at 16 and reference at 18, with numbers big-endian. The maximum comes
  // before the minimum, the reverse of NewControl's order. Byte 11 is left at zero.
  static std::string Cntl(Rect r, SInt16 value, bool visible, SInt16 max, SInt16 min, SInt16 procID, UInt32 ref,
                          const std::string& title) {
    std::string b(22, '\0');
    SInt16 fields[] = {r.top, r.left, r.bottom, r.right, value};
    for (int i = 0; i < 5; ++i) be::Put16(&b[size_t(2 * i)], UInt16(fields[i]));
    b[10] = char(visible);
    be::Put16(&b[12], UInt16(max));
    be::Put16(&b[14], UInt16(min));
    be::Put16(&b[16], UInt16(procID));
    be::Put32(&b[18], ref);
    // The title follows the 22 fixed bytes as a Pascal string. Its length has to fit one byte, so
    // a title may have at most 255 characters.
    return b + char(title.size()) + title;
  }

  testsupport::TempRoot root_;
};

TEST_F(ControlResourceTest, GetNewControlReadsTheFields) {
  std::string good = Cntl(Rect{20, 30, 36, 230}, 5, true, 10, 2, kControlSliderProc, 0x1234, "Level");
  std::string path = root_.Join("cntl.rsrc");
  // Resource 129 is the same record cut to 20 bytes. It ends halfway through the reference, which
  // takes bytes 18 to 21, and has no title at all.
  ASSERT_EQ(testsupport::WriteResourceFile(path, {{FourCC("CNTL"), 128, "", good},
                                                  {FourCC("CNTL"), 129, "", good.substr(0, 20)}}),
            noErr);
  SInt16 file = TBOpenResFilePath(path.c_str(), fsRdPerm);
  ASSERT_GT(file, 0);
  ControlRef slider = GetNewControl(128, window_);
  ASSERT_NE(slider, nullptr);
  Rect bounds;
  GetControlBounds(slider, &bounds);
  EXPECT_EQ(bounds.left, 30);
  EXPECT_EQ(bounds.right, 230);
  // Value, minimum and maximum are all different, so a reader that swapped two of the fields would
  // be caught.
  EXPECT_EQ(GetControlValue(slider), 5);
  EXPECT_EQ(GetControlMinimum(slider), 2);
  EXPECT_EQ(GetControlMaximum(slider), 10);
  EXPECT_EQ(GetControlReference(slider), 0x1234);
  Str255 title;
  GetControlTitle(slider, title);
  EXPECT_EQ(ctltest::FromPStr(title), "Level");
  // Two different failures give the same null: 129 is there but too short, and 130 is not in the
  // file.
  EXPECT_EQ(GetNewControl(129, window_), nullptr);
  EXPECT_EQ(GetNewControl(130, window_), nullptr);
  CloseResFile(file);
}

// A pop-up button naming a menu that is not installed loads its 'MENU'
// resource and installs it, for every control that names it.
TEST_F(ControlResourceTest, PopupButtonsLoadAndShareTheirMenu) {
  // Menu 320: all enabled, title "T", items "A" and "B".
  const char menu[] = "\x01\x40\0\0\0\0\0\0\0\0\xFF\xFF\xFF\xFF\x01T\x01" "A\0\0\0\0\x01" "B\0\0\0\0";
  std::string path = root_.Join("menu.rsrc");
  // The length is given explicitly because the data contains zero bytes, at which a string built
  // from the pointer alone would stop. sizeof also counts the literal's own closing zero.
  ASSERT_EQ(testsupport::WriteResourceFile(path, {{FourCC("MENU"), 320, "", std::string(menu, sizeof(menu))}}),
            noErr);
  SInt16 file = TBOpenResFilePath(path.c_str(), fsRdPerm);
  // For a pop-up button the minimum argument carries the menu ID, here 320. It is not kept as a
  // range: the maximum reads 2 afterwards, one for each item in the menu.
  ControlRef first = Make(kControlPopupButtonProc, Rect{10, 10, 30, 200}, "", 0, 320, 40);
  ControlRef second = Make(kControlPopupButtonProc, Rect{40, 10, 60, 200}, "", 0, 320, 40);
  EXPECT_EQ(GetControlMaximum(first), 2);
  MenuRef a = nullptr, b = nullptr;
  GetControlData(first, 0, kControlPopupButtonMenuHandleTag, sizeof(a), &a, nullptr);
  GetControlData(second, 0, kControlPopupButtonMenuHandleTag, sizeof(b), &b, nullptr);
  // Both controls hold the installed menu itself, so the second one found it by its ID and did not
  // load another copy.
  EXPECT_EQ(a, GetMenuHandle(320));
  EXPECT_EQ(a, b);
  DisposeControl(first);
  EXPECT_EQ(CountMenuItems(GetMenuHandle(320)), 2);  // still there for the second
  CloseResFile(file);
  // Disposing of a pop-up button leaves the shared menu installed, so the test removes it itself.
  DisposeMenu(a);
}

}  // namespace
