// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/WindowLayers.h>

#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>
#include <toolbox/Endian.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <map>
#include <string>
#include <vector>

namespace windowlayers {

using testsupport::PStr;

// Calls of the activate hooks, per window: +1 activated, -1 deactivated.
std::map<WindowRef, std::vector<int>>& HookCalls() {
  // One map for the whole test program, built at first use. It outlives a single test, so SetUp
  // empties it.
  static std::map<WindowRef, std::vector<int>> calls;
  return calls;
}

long RecordingHook(WindowRef window, Boolean active) {
  HookCalls()[window].push_back(active ? 1 : -1);
  // Two different results let a test see that ActivateWindow and DeactivateWindow pass the hook's
  // answer on.
  return active ? 11 : 22;
}

// Resources store numbers with the high byte first, whatever the machine's own order: 500 becomes
// 0x01 0xF4.
std::string Word(SInt16 v) {
  std::string b(2, '\0');
  be::Put16(b.data(), UInt16(v));
  return b;
}

// Builds the data of a window resource. The sum starts with a string, so the single characters are
// appended as bytes and not added up as integers. The title is a Pascal string, its length 3 in
// front of "Win".
std::string Wind(const Rect& r, SInt16 procID, bool visible) {
  std::string refCon(4, '\0');
  be::Put32(refCon.data(), 4242);
  return Word(r.top) + Word(r.left) + Word(r.bottom) + Word(r.right) + Word(procID) + char(visible) + '\0' +
         char(1) + '\0' + refCon + char(3) + "Win";
}

// Fixture that makes windows through the layer calls and checks where they lie, what is
// highlighted and which hooks ran. Windows made with Make() are kept in made_ and disposed of in
// TearDown, so a test must not dispose of one itself.
class WindowLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HookCalls().clear();
    ASSERT_EQ(InitKVSAWindows(), 1);
  }
  void TearDown() override {
    // The windows go before the layers are shut down, as they still belong to the layers' groups.
    for (WindowRef w : made_) DisposeWindowReference(w);
    TermKVSAWindows();
  }

  // All windows share the same bounds, so only the layers and the placement decide their order.
  // The reference constant 7 and RecordingHook are what later tests read back. A refusal is
  // reported here, and the caller gets null.
  WindowRef Make(KVsaWindowAttributes attributes, WindowRef behind = kFirstWindowOfClass, bool visible = true) {
    WindowRef w = nullptr;
    const Rect bounds{100, 100, 200, 300};
    EXPECT_EQ(NewWindowReference(&w, &bounds, PStr("w"), visible, attributes, behind, 7, RecordingHook), noErr);
    if (w) made_.push_back(w);
    return w;
  }
  WindowRef Document(bool visible = true) { return Make(kKVsaDocumentLayer | kKVsaCloseBox, kFirstWindowOfClass, visible); }
  WindowRef Floater(WindowRef behind = kFirstWindowOfClass) { return Make(kKVsaFloatingLayer, behind); }

  // The visible windows, front to back.
  static std::vector<WindowRef> VisibleOrder() {
    std::vector<WindowRef> order;
    // Hidden windows stay in the window list and have to be skipped.
    for (WindowRef w = GetWindowList(); w; w = GetNextWindow(w)) {
      if (IsWindowVisible(w)) order.push_back(w);
    }
    return order;
  }

  TBUITestSession session_;
  std::vector<WindowRef> made_;
};

TEST_F(WindowLayersTest, GroupsLieFrontToBackBeforeThePlatformFloaters) {
  WindowGroupRef platform = GetWindowGroupOfClass(kFloatingWindowClass);
  // Each step asks for the group before the given one, so the checks run from back to front: the
  // platform's floaters, documents, our floaters, then the yellow tags.
  EXPECT_EQ(GetWindowGroupSibling(platform, false), KVsaDocWinGroup());
  EXPECT_EQ(GetWindowGroupSibling(KVsaDocWinGroup(), false), KVsaFloatingWinGroup());
  EXPECT_EQ(GetWindowGroupSibling(KVsaFloatingWinGroup(), false), KVsaYellowTagGroup());
}

TEST_F(WindowLayersTest, AttributesChooseTheWindowDefinition) {
  struct Case {
    const char* name;
    KVsaWindowAttributes attributes;
    WindowClass windowClass;
    WindowAttributes expected;
  } cases[] = {
      {"document with close, zoom and grow", kKVsaDocumentLayer | kKVsaCloseBox | kKVsaZoomBox | kKVsaGrowBox,
       kDocumentWindowClass, kWindowCloseBoxAttribute | kWindowFullZoomAttribute | kWindowResizableAttribute},
      {"plain document", kKVsaDocumentLayer, kDocumentWindowClass, 0},
      {"floater with grow box and side title bar", kKVsaFloatingLayer | kKVsaGrowBox | kKVsaSideTitleBar,
       kFloatingWindowClass, kWindowResizableAttribute | kWindowSideTitlebarAttribute},
      {"movable modal", kKVsaModalLayer | kKVsaMovableModal, kModalWindowClass, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made hidden, since only class and attributes matter here.
    WindowRef w = Make(c.attributes, kFirstWindowOfClass, false);
    ASSERT_NE(w, nullptr);
    WindowClass windowClass = 0;
    WindowAttributes attributes = 0;
    GetWindowClass(w, &windowClass);
    GetWindowAttributes(w, &attributes);
    EXPECT_EQ(windowClass, c.windowClass);
    // The collapse box is masked out, so these cases leave it open whether a window has one.
    EXPECT_EQ(attributes & ~kWindowCollapseBoxAttribute, c.expected);
  }
}

TEST_F(WindowLayersTest, RefusedAttributesAndPlacements) {
  WindowRef w = nullptr;
  const Rect bounds{100, 100, 200, 300};
  // Refused attributes give -1, a refused place gives -3. In both cases no window is made and w
  // stays null.
  EXPECT_EQ(NewWindowReference(&w, &bounds, PStr("x"), true, 0x4000, kFirstWindowOfClass, 0, nullptr), -1);
  EXPECT_EQ(w, nullptr);
  // A null window to lie behind means the very back, which is not open to floaters or modal
  // windows.
  EXPECT_EQ(NewWindowReference(&w, &bounds, PStr("x"), true, kKVsaFloatingLayer, nullptr, 0, nullptr), -3)
      << "a floater never goes to the back";
  WindowRef first = Floater();
  WindowRef second = Floater();
  // The new floater goes behind first, so the order is second, first and this one. A document may
  // follow only the last of them, which is why second is refused below.
  EXPECT_NE(Floater(first), nullptr) << "behind another floater is accepted";
  EXPECT_EQ(NewWindowReference(&w, &bounds, PStr("x"), true, kKVsaDocumentLayer, second, 0, nullptr), -3)
      << "a document behind a floater other than the last one";
  EXPECT_EQ(NewWindowReference(&w, &bounds, PStr("x"), true, kKVsaModalLayer, nullptr, 0, nullptr), -3);
}

TEST_F(WindowLayersTest, DocumentInFrontGoesRightBehindTheFloaters) {
  WindowRef older = Document();
  WindowRef floater = Floater();
  // Made after the floater and asked to go in front, yet it lands behind the floater and ahead of
  // the older document: front means the front of its own layer.
  WindowRef document = Document();
  EXPECT_EQ(VisibleOrder(), (std::vector<WindowRef>{floater, document, older}));
  EXPECT_EQ(LastFloatingWindow(), floater);
  EXPECT_EQ(GetWindowKind(floater), kKVsaFloatingWindowKind);
  EXPECT_TRUE(IsKVSAFloatingWindow(floater));
  EXPECT_FALSE(IsKVSAFloatingWindow(document));
}

TEST_F(WindowLayersTest, DocumentFloatingAndTagWindowsKeepTheirLayers) {
  WindowRef document = Document();
  WindowRef floater = Floater();
  // Starts as an ordinary document and gets its place on top only by joining the tag group.
  WindowRef tag = Make(kKVsaDocumentLayer);
  SetKvsaYellowTagGroup(tag);
  WindowRef second = Document();
  // Moves the document ahead of second but not past the floater or the tag.
  SelectReferencedWindow(document);
  EXPECT_EQ(VisibleOrder(), (std::vector<WindowRef>{tag, floater, document, second}));
  BringToFront(second);  // the platform's own call stays inside the layer too
  SelectReferencedWindow(floater);
  EXPECT_EQ(VisibleOrder(), (std::vector<WindowRef>{tag, floater, second, document}));
}

TEST_F(WindowLayersTest, SelectingADocumentMovesTheActivation) {
  WindowRef back = Document();
  WindowRef front = Document();
  // Making the windows already ran the hooks, so the record starts afresh for the selection alone.
  HookCalls().clear();
  SelectReferencedWindow(back);
  EXPECT_EQ(KVSAFrontNonFloatingWindow(), back);
  EXPECT_EQ(HookCalls()[front], std::vector<int>{-1});
  EXPECT_EQ(HookCalls()[back], std::vector<int>{1});
  EXPECT_TRUE(IsWindowHilited(back));
  EXPECT_FALSE(IsWindowHilited(front));
  // A second activation would add another entry, so the size must stay 1.
  SelectReferencedWindow(back);  // already current: nothing
  EXPECT_EQ(HookCalls()[back].size(), 1u);
}

TEST_F(WindowLayersTest, HidingTheFrontFloaterBringsTheNextOneForward) {
  WindowRef back = Floater();
  WindowRef front = Floater();
  HideReferencedWindow(front);
  EXPECT_EQ(FrontWindow(), back);
  // An explicit hide clears the mark. Suspending keeps it, and that is how resuming tells which
  // floaters to bring back.
  EXPECT_FALSE(GetWasVisible(front));
}

TEST_F(WindowLayersTest, HidingTheFrontDocumentActivatesTheNextModuleWindow) {
  WindowRef next = Document();
  WindowRef front = Document();
  HookCalls().clear();
  // Hiding does two things: the next document is activated, and the hidden one moves behind it.
  // Showing it again therefore leaves the activation where it is.
  HideReferencedWindow(front);
  EXPECT_EQ(HookCalls()[next], std::vector<int>{1});
  EXPECT_EQ(GetNextWindow(next), front) << "the hidden window was sent behind it";
  ShowReferencedWindow(front);
  EXPECT_FALSE(IsWindowHilited(front)) << "it lies behind the front document now";
  // Empty also means that the window got no deactivation when it was hidden.
  EXPECT_TRUE(HookCalls()[front].empty());
}

TEST_F(WindowLayersTest, ShowingANewFrontDocumentDeactivatesTheOldOne) {
  WindowRef old = Document();
  // Made hidden in front of the old document, which stays active until the new one is shown.
  WindowRef fresh = Document(false);
  HookCalls().clear();
  ShowReferencedWindow(fresh);
  EXPECT_EQ(HookCalls()[old], std::vector<int>{-1});
  EXPECT_EQ(HookCalls()[fresh], std::vector<int>{1});
  EXPECT_TRUE(GetWasVisible(fresh));
}

TEST_F(WindowLayersTest, ShowingInTheBackgroundNeitherHighlightsNorActivates) {
  TBUITestSetApplicationFront(false);
  // Runs the queued events so that the change to the background has been handled before the window
  // is made.
  TBUITestRunQueuedEvents();
  WindowRef w = Document();
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_FALSE(IsWindowHilited(w));
  EXPECT_TRUE(HookCalls()[w].empty());
  TBUITestSetApplicationFront(true);
  TBUITestRunQueuedEvents();
}

TEST_F(WindowLayersTest, FloatersAndFirstDocumentAreDeactivatedAndBack) {
  WindowRef back = Document();
  WindowRef document = Document();
  WindowRef floater = Floater();
  // Highlighted by hand, so that the check after the deactivation has something to detect.
  HiliteWindow(floater, true);
  HookCalls().clear();
  DeactivateFloatersAndFirstDocumentWindow();
  EXPECT_FALSE(IsWindowHilited(floater));
  EXPECT_FALSE(IsWindowHilited(document));
  EXPECT_EQ(HookCalls()[document], std::vector<int>{-1});
  EXPECT_TRUE(HookCalls()[back].empty()) << "only down to the first document";
  ActivateFloatersAndFirstDocumentWindow();
  EXPECT_TRUE(IsWindowHilited(floater));
  EXPECT_TRUE(IsWindowHilited(document));
  EXPECT_EQ(HookCalls()[document], (std::vector<int>{-1, 1}));
}

TEST_F(WindowLayersTest, FloatersHideWhileSuspendedAndComeBack) {
  WindowRef document = Document();
  WindowRef floater = Floater();
  SuspendFloatingWindows();
  // Suspending twice must do no harm. The floater is already hidden the second time, and recording
  // that state would lose the mark that it was visible. One resume is enough, so the calls are not
  // counted.
  SuspendFloatingWindows();
  EXPECT_FALSE(IsWindowVisible(floater));
  EXPECT_TRUE(GetWasVisible(floater));
  EXPECT_FALSE(IsWindowHilited(document));
  ResumeFloatingWindows();
  EXPECT_TRUE(IsWindowVisible(floater));
  EXPECT_TRUE(IsWindowHilited(document));
  EXPECT_EQ(VisibleOrder(), (std::vector<WindowRef>{floater, document}));
}

TEST_F(WindowLayersTest, RegisteredWindowsHaveNoRecord) {
  const Rect bounds{50, 50, 90, 90};
  // Made by the platform's own call, so it has no record behind its reference constant, only the
  // plain number 99.
  WindowRef w = NewCWindow(nullptr, &bounds, PStr("own"), false, floatProc, kFirstWindowOfClass, false, 99);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(KVSARegisterNonWindowReferenceWindow(w, 1), 1);
  EXPECT_TRUE(IsKVSAWindow(w));
  EXPECT_EQ(GetWindowKind(w), kKVsaFloatingWindowKind);
  // Without a record the setters have nowhere to store a value: they do nothing, and the getters
  // answer 0 and false.
  SetExtWRefCon(w, 5);
  SetWasVisible(w, true);
  EXPECT_EQ(GetExtWRefCon(w), 0);
  EXPECT_FALSE(GetWasVisible(w));
  EXPECT_EQ(GetWRefCon(w), 99) << "a foreign reference constant is never taken for a record";
  EXPECT_EQ(HighlightAndActivateWindow(w, true), 0);
  EXPECT_EQ(KVSAUnregisterNonWindowReferenceWindow(w), 1);
  // The first call already removed the window, and the second reports that it was not registered.
  EXPECT_EQ(KVSAUnregisterNonWindowReferenceWindow(w), 0);
  // The window is not in made_, so the test disposes of it itself, with the platform's call that
  // matches its creation.
  DisposeWindow(w);
}

TEST_F(WindowLayersTest, RecordsKeepTheOwnersReferenceAndHook) {
  WindowRef w = Document();
  EXPECT_EQ(GetExtWRefCon(w), 7);
  EXPECT_EQ(GetActivateHandlerProc(w), &RecordingHook);
  EXPECT_EQ(ActivateWindow(w), 11);
  EXPECT_EQ(DeactivateWindow(w), 22);
  SetActivateHandlerProc(w, nullptr);
  // Without a hook the call still works and answers 0.
  EXPECT_EQ(ActivateWindow(w), 0);
}

// Adds a resource file with three windows and a rectangle, opened so that loading by ID finds
// them.
class WindowResourcesTest : public WindowLayersTest {
 protected:
  void SetUp() override {
    WindowLayersTest::SetUp();
    const std::string path = root_.Join("windows.rsrc");
    ASSERT_EQ(testsupport::WriteResourceFile(path, {{FourCC("WIND"), 200, "", Wind({60, 60, 160, 260}, 0, true)},
                                                    {FourCC("WIND"), 201, "", Wind({60, 300, 160, 400}, 1985, true)},
                                                    {FourCC("WIND"), 140, "", Wind({0, 0, 10, 10}, 1985, false)},
                                                    {FourCC("RECT"), 16306, "", Word(40) + Word(500) + Word(140) +
                                                                                    Word(620)}}),
              noErr);
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_GT(file_, 0);
  }
  void TearDown() override {
    // Windows first, then the file they were loaded from. The number stays 0 if SetUp failed
    // before opening it, and then there is nothing to close.
    WindowLayersTest::TearDown();
    if (file_ > 0) CloseResFile(file_);
  }
  // Takes the expected error, so a failing load can be tested too; w then stays null and is not
  // kept for disposal.
  WindowRef Load(SInt16 id, OSErr expected = noErr) {
    WindowRef w = nullptr;
    EXPECT_EQ(GetNewWindowReference(&w, id, kFirstWindowOfClass, RecordingHook), expected);
    if (w) made_.push_back(w);
    return w;
  }

  testsupport::TempRoot root_;
  SInt16 file_ = 0;
};

TEST_F(WindowResourcesTest, WindowsFromResourcesJoinTheirLayer) {
  WindowRef document = Load(200);
  WindowRef floater = Load(201);
  WindowRef palette = Load(140);
  ASSERT_NE(document, nullptr);
  ASSERT_NE(floater, nullptr);
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(GetWindowGroup(document), KVsaDocWinGroup());
  EXPECT_EQ(GetExtWRefCon(document), 4242) << "the resource's reference constant";
  EXPECT_EQ(GetWindowGroup(floater), KVsaFloatingWinGroup());
  EXPECT_EQ(GetWindowKind(floater), kKVsaFloatingWindowKind);
  Rect bounds;
  GetWindowBounds(palette, kWindowContentRgn, &bounds);
  EXPECT_EQ(bounds.left, 500);
  EXPECT_EQ(bounds.bottom, 140);
  // No window has the ID 333, and -192 is the platform's code for a resource that was not found.
  EXPECT_EQ(Load(333, -192), nullptr);
}

TEST_F(WindowResourcesTest, FloaterFromResourceStaysHiddenInTheBackground) {
  TBUITestSetApplicationFront(false);
  TBUITestRunQueuedEvents();
  WindowRef floater = Load(201);
  // The resource asks for a visible window, but floaters stay hidden while the application is in
  // the background. The wish is kept in the mark, and ResumeFloatingWindows() carries it out
  // later.
  EXPECT_FALSE(IsWindowVisible(floater));
  EXPECT_TRUE(GetWasVisible(floater));
  TBUITestSetApplicationFront(true);
  TBUITestRunQueuedEvents();
  ResumeFloatingWindows();
  EXPECT_TRUE(IsWindowVisible(floater));
}

}  // namespace windowlayers
