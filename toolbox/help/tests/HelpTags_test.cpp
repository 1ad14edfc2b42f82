// SPDX-License-Identifier: GPL-3.0-or-later
// Help tags as a person meets them: the pointer rests on a control through
// the driver, the tag shows once the delay has passed (recorded, drawn and
// pictured) and goes when the pointer leaves or a button goes down; a
// window's callback answers for its own areas; texts from string lists.
#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <testsupport/WindowPixels.h>
#include <toolbox/Controls.h>
#include <toolbox/MacHelp.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using testsupport::PStr;

HMHelpContentRec TextContent(const std::string& text) {
  HMHelpContentRec rec{};
  rec.version = kMacHelpVersion;
  rec.content[kHMMinimumContentIndex].contentType = kHMPascalStrContent;
  std::memcpy(rec.content[kHMMinimumContentIndex].u.tagString, PStr(text), text.size() + 1);
  rec.content[kHMMaximumContentIndex].contentType = kHMNoContent;
  return rec;
}

HMHelpContentRec ListContent(SInt16 id, SInt16 index) {
  HMHelpContentRec rec{};
  rec.version = kMacHelpVersion;
  rec.content[kHMMinimumContentIndex].contentType = kHMStringResContent;
  rec.content[kHMMinimumContentIndex].u.tagStringRes = HMStringResType{id, index};
  rec.content[kHMMaximumContentIndex].contentType = kHMNoContent;
  return rec;
}

OSStatus SetHelp(ControlRef control, const HMHelpContentRec& rec) { return HMSetControlHelpContent(control, &rec); }

std::vector<std::string> TagsShown() {
  std::vector<std::string> texts;
  for (const TBEffect& e : TBUITestEffects())
    if (e.kind == kTBEffectHelpTag) texts.push_back(e.text);
  return texts;
}

class HelpTags : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    Rect bounds{80, 60, 260, 400};
    window_ = NewCWindow(nullptr, &bounds, PStr("Help"), true, documentProc, kFirstWindowOfClass, false, 0);
    ASSERT_NE(nullptr, window_);
    Rect b1{20, 20, 44, 120}, b2{20, 140, 44, 240};
    scan_ = NewControl(window_, &b1, PStr("Scan"), true, 0, 0, 1, pushButProc, 0);
    stop_ = NewControl(window_, &b2, PStr("Stop"), true, 0, 0, 1, pushButProc, 0);
    TBUITestRunQueuedEvents();
  }
  void TearDown() override { DisposeWindow(window_); }
  // The pointer rests at a local point for that many seconds.
  void Rest(Point local, double seconds) {
    TBUITestMouseHoverGlobal(TBUITestLocalToGlobal(window_, local));
    TBUITestRunQueuedEvents();
    TBUITestAdvanceSeconds(seconds);
    TBUITestRunQueuedEvents();
  }

  TBUITestSession session_;
  WindowRef window_ = nullptr;
  ControlRef scan_ = nullptr, stop_ = nullptr;
};

TEST_F(HelpTags, ATagShowsOnceThePointerHasRestedForTheDelay) {
  ASSERT_EQ(noErr, SetHelp(scan_, TextContent("Scans the marked jobs into files.")));
  Rest(Point{30, 70}, 0.4);
  EXPECT_TRUE(TagsShown().empty());  // not yet
  EXPECT_EQ(nullptr, TBHelpTagWindow());
  TBUITestAdvanceSeconds(0.1);
  TBUITestRunQueuedEvents();
  ASSERT_EQ(std::vector<std::string>{"Scans the marked jobs into files."}, TagsShown());
  WindowRef tag = TBHelpTagWindow();
  ASSERT_NE(nullptr, tag);
  // Below the pointer, yellow, framed, with the text in dark ink.
  const Point pointer = TBUITestLocalToGlobal(window_, Point{30, 70});
  Rect placed{};
  GetWindowBounds(tag, kWindowContentRgn, &placed);
  EXPECT_EQ(pointer.h, placed.left);
  EXPECT_GT(placed.top, pointer.v);
  EXPECT_EQ(0xFFFFE1u, testsupport::WindowPixel(tag, 2, 2));
  EXPECT_TRUE(testsupport::WindowContains(tag, Rect{3, 3, SInt16(placed.bottom - placed.top - 3), 60}, 0x1E1E1Eu));
  EXPECT_EQ(noErr, TBUITestSaveScreenPNG(TBUITestPicturePath("help_tag").c_str()));
  // Moving inside the button keeps it; leaving the button takes it away.
  TBUITestMouseHoverGlobal(TBUITestLocalToGlobal(window_, Point{40, 100}));
  TBUITestRunQueuedEvents();
  EXPECT_EQ(tag, TBHelpTagWindow());
  TBUITestMouseHoverGlobal(TBUITestLocalToGlobal(window_, Point{120, 300}));
  TBUITestRunQueuedEvents();
  EXPECT_EQ(nullptr, TBHelpTagWindow());
  EXPECT_EQ(1u, TagsShown().size());
}

TEST_F(HelpTags, EachControlShowsItsOwnTextAndAPressEndsIt) {
  ASSERT_EQ(noErr, SetHelp(scan_, TextContent("Scan")));
  ASSERT_EQ(noErr, SetHelp(stop_, TextContent("Stop")));
  // Passing over Scan on the way to Stop shows only Stop's tag.
  TBUITestMouseHoverGlobal(TBUITestLocalToGlobal(window_, Point{30, 70}));
  TBUITestRunQueuedEvents();
  TBUITestAdvanceSeconds(0.3);
  Rest(Point{30, 190}, 0.5);
  EXPECT_EQ(std::vector<std::string>{"Stop"}, TagsShown());
  TBUITestClick(window_, Point{30, 190});
  TBUITestRunQueuedEvents();
  EXPECT_EQ(nullptr, TBHelpTagWindow());
  // Resting on the control just pressed brings no tag back.
  TBUITestAdvanceSeconds(1);
  TBUITestRunQueuedEvents();
  EXPECT_EQ(nullptr, TBHelpTagWindow());
  // Content of kind none takes the text away; tags off show nothing.
  HMHelpContentRec none = TextContent("");
  none.content[kHMMinimumContentIndex].contentType = kHMNoContent;
  ASSERT_EQ(noErr, HMSetControlHelpContent(stop_, &none));
  ASSERT_EQ(noErr, HMSetHelpTagsDisplayed(false));
  Rest(Point{30, 70}, 1);
  EXPECT_EQ(nullptr, TBHelpTagWindow());
  ASSERT_EQ(noErr, HMSetHelpTagsDisplayed(true));
  Rest(Point{30, 190}, 1);
  EXPECT_EQ(nullptr, TBHelpTagWindow());
  EXPECT_EQ(1u, TagsShown().size());
}

TEST_F(HelpTags, TextsComeFromStringListsWhenSet) {
  const std::string list = std::string("\0\2", 2) + "\5First" + "\x0bSecond text";
  const std::string path = root_.Join("Help.rsrc");
  ASSERT_EQ(noErr, testsupport::WriteResourceFile(path, {{FourCC("STR#"), 5000, "", list}}));
  const SInt16 file = TBOpenResFilePath(path.c_str(), fsRdPerm);
  ASSERT_GT(file, 0);
  EXPECT_EQ(noErr, SetHelp(scan_, ListContent(5000, 2)));
  EXPECT_EQ(resNotFound, SetHelp(stop_, ListContent(5000, 3)));
  EXPECT_EQ(resNotFound, SetHelp(stop_, ListContent(5001, 1)));
  HMHelpContentRec wrong = ListContent(5000, 1);
  wrong.version = 2;
  EXPECT_EQ(paramErr, HMSetControlHelpContent(stop_, &wrong));
  CloseResFile(file);
  // The text was taken when set: the closed file does not matter.
  Rest(Point{30, 70}, 0.6);
  EXPECT_EQ(std::vector<std::string>{"Second text"}, TagsShown());
  Rest(Point{30, 190}, 0.6);
  EXPECT_EQ(nullptr, TBHelpTagWindow());
  HMHelpContentRec back{};
  ASSERT_EQ(noErr, HMGetControlHelpContent(scan_, &back));
  EXPECT_EQ(kHMStringResContent, back.content[kHMMinimumContentIndex].contentType);
  EXPECT_EQ(2, back.content[kHMMinimumContentIndex].u.tagStringRes.hmmIndex);
}

// A window that answers for one area of its own.
struct Asked {
  int supplied = 0, disposed = 0;
  Point where{};
};
Asked gAsked;
Rect gArea;

OSStatus AreaTag(WindowRef, Point global, HMContentRequest request, HMContentProvidedType* provided,
                 HMHelpContentPtr content) {
  if (request == kHMDisposeContent) {
    ++gAsked.disposed;
    return noErr;
  }
  ++gAsked.supplied;
  gAsked.where = global;
  *provided = PtInRect(global, &gArea) ? kHMContentProvided : kHMContentNotProvided;
  if (*provided == kHMContentProvided) {
    *content = TextContent("The preview area");
    content->absHotRect = gArea;
  }
  return noErr;
}

TEST_F(HelpTags, AWindowsCallbackAnswersForItsAreas) {
  gAsked = Asked{};
  const Point topLeft = TBUITestLocalToGlobal(window_, Point{80, 20}), bottomRight = TBUITestLocalToGlobal(window_, Point{160, 200});
  gArea = Rect{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
  ASSERT_EQ(noErr, HMInstallWindowContentCallback(window_, AreaTag));
  Rest(Point{170, 300}, 1);  // outside the area: asked, nothing shown
  EXPECT_EQ(nullptr, TBHelpTagWindow());
  Rest(Point{100, 50}, 1);
  EXPECT_EQ(std::vector<std::string>{"The preview area"}, TagsShown());
  EXPECT_EQ(TBUITestLocalToGlobal(window_, Point{100, 50}).h, gAsked.where.h);
  EXPECT_EQ(2, gAsked.supplied);
  TBUITestMouseHoverGlobal(TBUITestLocalToGlobal(window_, Point{90, 150}));  // still inside: it holds
  TBUITestRunQueuedEvents();
  EXPECT_NE(nullptr, TBHelpTagWindow());
  EXPECT_EQ(0, gAsked.disposed);
  TBUITestPressKey(0x31, ' ');
  TBUITestRunQueuedEvents();
  EXPECT_EQ(nullptr, TBHelpTagWindow());
  EXPECT_EQ(1, gAsked.disposed);
  // A control's own text comes first.
  ASSERT_EQ(noErr, SetHelp(scan_, TextContent("Scan")));
  Rest(Point{30, 70}, 1);
  EXPECT_EQ("Scan", TagsShown().back());
}

}  // namespace
