// SPDX-License-Identifier: GPL-3.0-or-later
// Yellow tags through the driver: controls listed in a 'ytmR' resource show
// their string-list texts when the pointer rests on them; tags registered
// one by one are hit-tested in order, switched off, shown and hidden.
#include "WidgetWindow.h"

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/MacHelp.h>
#include <toolbox/Resources.h>
#include <widgetry/YellowTags.h>

#include <string>
#include <vector>

namespace yellowtags_test {

using widgettest::WidgetWindowTest;

// Checks which help text appears for a resting pointer, and when it goes away. The small builders
// below write big-endian 'ytmR' data, whose entries name a control by key and a text by string
// list and index; Lookup turns the keys into the fixture's controls. Rest then moves the pointer
// and the clock, and TagsShown reads the texts the driver recorded. Other tests register tags
// directly and question the lookup, the shown tag and its flags.
std::string Word(int v) { return std::string{char((v >> 8) & 0xFF), char(v & 0xFF)}; }
// An entry is 16 bytes: item, key, eight zero bytes, string list ID and index into that list. A
// key other than 0 is resolved through Lookup.
std::string Entry(int item, int key, int list, int index) {
  return Word(item) + Word(key) + std::string(8, '\0') + Word(list) + Word(index);
}
// A zero word precedes the count. Two entries thus make 4 + 2 * 16 = 36 bytes; resource 203 claims
// three entries but holds one.
std::string Count(int n) { return Word(0) + Word(n); }

std::vector<ControlRef> gControls;
// Keys start at 1, so key 2 is gControls[1]; others give null. The controls are global because
// this plain function receives nothing but the key.
ControlRef Lookup(short key) { return key >= 1 && key <= short(gControls.size()) ? gControls[key - 1] : nullptr; }

// The effects aren't cleared, so a later call in the same test returns the earlier texts as well,
// oldest first.
std::vector<std::string> TagsShown() {
  std::vector<std::string> texts;
  for (const TBEffect& e : TBUITestEffects())
    if (e.kind == kTBEffectHelpTag) texts.push_back(e.text);
  return texts;
}

class YellowTagsTest : public WidgetWindowTest {
 protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    // A string list: a count word of 3, then each text behind its length byte, such as 0x0d for
    // the 13 characters of the first.
    const std::string texts = std::string("\0\3", 2) + "\x0dStarts a scan" + "\x0eStops the scan" + "\x0bThe preview";
    const std::string path = root_.Join("Tags.rsrc");
    ASSERT_EQ(noErr, testsupport::WriteResourceFile(
                         path, {{FourCC("STR#"), 16110, "", texts},
                                {kYellowTagResourceType, 200, "", Count(2) + Entry(0, 1, 16110, 1) + Entry(0, 2, 16110, 2)},
                                {kYellowTagResourceType, 201, "", Count(0)},
                                {kYellowTagResourceType, 202, "", Count(2) + Entry(0, 1, 16110, 1) + Entry(3, 0, 16110, 2)},
                                {kYellowTagResourceType, 203, "", Count(3) + Entry(0, 1, 16110, 1)}}));
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_GT(file_, 0);
    scan_ = NewControl(window_, &kScan, testsupport::PStr("Scan"), true, 0, 0, 1, pushButProc, 0);
    stop_ = NewControl(window_, &kStop, testsupport::PStr("Stop"), true, 0, 0, 1, pushButProc, 0);
    gControls = {scan_, stop_};
  }
  void TearDown() override {
    CloseResFile(file_);
    WidgetWindowTest::TearDown();
  }
  // Hovers at a point in window coordinates, moves the clock on by 0.6 seconds so that the tag's
  // delay passes, and runs the queue again to let the tag appear.
  void Rest(Point local) {
    TBUITestMouseHoverGlobal(TBUITestLocalToGlobal(window_, local));
    TBUITestRunQueuedEvents();
    TBUITestAdvanceSeconds(0.6);
    TBUITestRunQueuedEvents();
  }
  static constexpr Rect kScan{20, 20, 44, 120}, kStop{20, 140, 44, 240};
  testsupport::TempRoot root_;
  SInt16 file_ = -1;
  ControlRef scan_ = nullptr, stop_ = nullptr;
};

TEST_F(YellowTagsTest, ControlsListedInAResourceShowTheirTexts) {
  ASSERT_EQ(noErr, YTMRegisterYellowTagsByResource(window_, Lookup, 200));
  Rest(Point{30, 190});
  EXPECT_EQ(std::vector<std::string>{"Stops the scan"}, TagsShown());
  EXPECT_EQ(noErr, TBUITestSaveScreenPNG(TBUITestPicturePath("yellow_tag").c_str()));
  Rest(Point{30, 70});
  EXPECT_EQ((std::vector<std::string>{"Stops the scan", "Starts a scan"}), TagsShown());
}

TEST_F(YellowTagsTest, ResourceErrorsStopTheWalk) {
  EXPECT_EQ(noErr, YTMRegisterYellowTagsByResource(window_, Lookup, 201));  // no entries
  EXPECT_EQ(resNotFound, YTMRegisterYellowTagsByResource(window_, Lookup, 299));
  EXPECT_EQ(paramErr, YTMRegisterYellowTagsByResource(window_, Lookup, 203));  // count past the data
  // Key 0 takes the dialog item: this window is no dialog, so the walk
  // stops there, after the first entry.
  EXPECT_NE(noErr, YTMRegisterYellowTagsByResource(window_, Lookup, 202));
  HMHelpContentRec content{};
  // The failed walk doesn't undo its first entry: Scan keeps its help content, while Stop, listed
  // second, has none and shows nothing.
  ASSERT_EQ(noErr, HMGetControlHelpContent(scan_, &content));
  EXPECT_EQ(kHMStringResContent, content.content[kHMMinimumContentIndex].contentType);
  ASSERT_EQ(noErr, HMGetControlHelpContent(stop_, &content));
  EXPECT_EQ(kHMNoContent, content.content[kHMMinimumContentIndex].contentType);
  Rest(Point{30, 190});
  EXPECT_TRUE(TagsShown().empty());
}

TEST_F(YellowTagsTest, RegisteredTagsAreHitInOrderWhileActive) {
  Rect area{60, 20, 160, 200}, inner{80, 40, 120, 100};
  EXPECT_EQ(0, YTMRegisterYellowTag(nullptr, nullptr, 0, &area, 16110, 3));
  // A tag needs a window and either a rectangle or a control; with neither of the last two, 0
  // comes back.
  EXPECT_EQ(0, YTMRegisterYellowTag(window_, nullptr, 0, nullptr, 16110, 3));
  ASSERT_NE(0, YTMRegisterYellowTag(window_, nullptr, 0, &area, 16110, 3));
  ASSERT_NE(0, YTMRegisterYellowTag(window_, nullptr, 0, &inner, 16110, 2));
  ASSERT_NE(0, YTMRegisterYellowTag(window_, stop_, 0, nullptr, 16110, 2));
  // Row 100, column 60 lies in both area and inner, so the order of registration decides.
  YTag** first = FindYellowTagByPointInWindow(window_, Point{100, 60});
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(3, (**first).index);  // overlapping: the first registered
  EXPECT_EQ(nullptr, FindYellowTagByPointInWindow(window_, Point{200, 300}));
  // The pointer rests in the area: its tag shows, and switching it off
  // hides it and leaves the inner tag to be found.
  Rest(Point{100, 60});
  EXPECT_EQ(std::vector<std::string>{"The preview"}, TagsShown());
  EXPECT_EQ(first, YTMShownYellowTag());
  EXPECT_TRUE((**first).flags & kYTShown);
  // Nonzero while a tag has been shown; HideYellowTag sets it back to 0 below.
  EXPECT_NE(0u, YTMLastYellowTagTicks());
  ASSERT_EQ(noErr, ActivateYellowTag(first, 0));
  EXPECT_EQ(nullptr, TBHelpTagWindow());
  EXPECT_EQ(nullptr, YTMShownYellowTag());
  EXPECT_FALSE((**first).flags & kYTShown);
  Point p{100, 60};
  EXPECT_FALSE(IsPointInIsActiveTag(first, &p));
  EXPECT_EQ(2, (**FindYellowTagByPointInWindow(window_, p)).index);
  // A control's tag follows the control.
  Rest(Point{30, 190});
  EXPECT_EQ("Stops the scan", TagsShown().back());
  HideYellowTag();
  EXPECT_EQ(nullptr, TBHelpTagWindow());
  EXPECT_EQ(0u, YTMLastYellowTagTicks());
}

TEST_F(YellowTagsTest, ADisposedWindowTakesItsTagsAlong) {
  Rect bounds{300, 300, 400, 500}, area{0, 0, 50, 50};
  WindowRef other = NewCWindow(nullptr, &bounds, testsupport::PStr("Other"), true, documentProc, kFirstWindowOfClass, false, 0);
  ASSERT_NE(0, YTMRegisterYellowTag(other, nullptr, 0, &area, 16110, 3));
  ASSERT_NE(0, YTMRegisterYellowTag(window_, nullptr, 0, &area, 16110, 1));
  ASSERT_NE(nullptr, FindYellowTagWindowList(other, nullptr));
  // No tag is unregistered by hand: disposing the window alone must drop its list, and the same
  // rectangle in window_ must still be found.
  DisposeWindow(other);
  EXPECT_EQ(nullptr, FindYellowTagWindowList(other, nullptr));
  EXPECT_EQ(nullptr, FindYellowTagByPointInWindow(other, Point{10, 10}));
  EXPECT_NE(nullptr, FindYellowTagByPointInWindow(window_, Point{10, 10}));
  // The stale window reference is refused like a null one, so no new list is started for it.
  EXPECT_EQ(0, YTMRegisterYellowTag(other, nullptr, 0, &area, 16110, 3));
}

}  // namespace yellowtags_test
