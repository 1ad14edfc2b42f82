// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the current job's frame on the preview window through the test
// driver: a locked frame drawn, a frame moved and copied, resized by an
// edge, and nudged by the arrow keys (what the windows are told of it on a
// scanner that focuses too).
#include "PreviewWindowFixture.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewFrameEdit.h>
#include <glimmerset/PreviewGeometry.h>

#include <servicore/FrameEngine.h>

#include <utilkit/Units.h>

#include <ostream>
#include <vector>

namespace {

using namespace previewtest;

class PreviewFrameEditTest : public PreviewJobFilesTest {
 protected:
  void TearDown() override {
    gPWCurrentCursor = 0;
    PreviewJobFilesTest::TearDown();
  }
  void Key(UInt16 code, EventModifiers modifiers) {
    TBUITestPressKey(code, 0x1C, modifiers);
    for (EventRecord e : TBUITestRunQueuedEvents())
      if (e.what == keyDown) HandleKeyDown(&e);
  }
  // The frame in buffer pixels and in the window.
  Rect BufferFrame() {
    const LONGRECT f = Job()->rect(uisb::kScanFrame);
    Rect r{};
    PRVM_IURect2PWRect(&f, nullptr, &r, 0);
    return r;
  }
  Rect WindowFrame() {
    Rect r = BufferFrame();
    Buffer2UIRect(&r);
    return r;
  }
};

TEST_F(PreviewFrameEditTest, ALockedFrameKeepsTheOutputsShape) {
  Job()->setS16(uisb::kFrameLock, 1);
  Job()->setS32(uisb::kOutputWidth, 2 * kUnitsPerInch);
  Job()->setS32(uisb::kOutputHeight, kUnitsPerInch);
  Rect area{};
  GetDisplayArea(&area);
  gPWCurrentCursor = kPWCursorNewFrame;
  Drag(Point{SInt16(area.top + 20), SInt16(area.left + 30)}, Point{SInt16(area.top + 150), SInt16(area.left + 190)});
  const LONGRECT f = Job()->rect(uisb::kScanFrame);
  ASSERT_GT(f.bottom, f.top);
  EXPECT_NEAR(2.0, double(f.right - f.left) / double(f.bottom - f.top), 0.05);
  Update();
  Picture("locked_frame");
}

TEST_F(PreviewFrameEditTest, MovingKeepsTheSizeAndOptionMovesACopy) {
  const LONGRECT before = Job()->rect(uisb::kScanFrame);
  const Rect shown = WindowFrame();
  const Point inside{SInt16(shown.top + 10), SInt16(shown.left + 10)};
  gPWCurrentCursor = kPWCursorMoveFrame;
  Drag(inside, Point{SInt16(inside.v + 15), SInt16(inside.h + 25)});
  const LONGRECT moved = Job()->rect(uisb::kScanFrame);
  EXPECT_EQ(before.right - before.left, moved.right - moved.left);
  EXPECT_EQ(before.bottom - before.top, moved.bottom - moved.top);
  EXPECT_GT(moved.left, before.left);
  EXPECT_GT(moved.top, before.top);
  const SInt32 jobs = SJDBGetTotal();
  const Rect now = WindowFrame();
  gPWCurrentCursor = kPWCursorMoveFrame;
  Drag(Point{SInt16(now.top + 10), SInt16(now.left + 10)}, Point{SInt16(now.top + 10), SInt16(now.left + 120)},
       optionKey);
  EXPECT_EQ(jobs + 1, SJDBGetTotal());
  Handle h = nullptr;
  ASSERT_TRUE(SJDBGetUISB(SJDBLast(), nullptr, &h));
  const LONGRECT copy = reinterpret_cast<UISB*>(*h)->rect(uisb::kScanFrame);
  EXPECT_GT(copy.left, moved.left);
  EXPECT_EQ(moved.right - moved.left, copy.right - copy.left);
  EXPECT_EQ(moved.left, Job()->rect(uisb::kScanFrame).left) << "the dragged frame stays";
  Update();
  Picture("moved_and_copied");
}

TEST_F(PreviewFrameEditTest, AFrameStopsAtTheBufferEdge) {
  const Rect bounds = [] {
    Rect b{};
    GetBufferBounds(&b);
    return b;
  }();
  const Rect shown = WindowFrame();
  gPWCurrentCursor = kPWCursorMoveFrame;
  Drag(Point{SInt16(shown.top + 5), SInt16(shown.left + 5)}, Point{SInt16(shown.top + 5), SInt16(shown.left - 400)});
  EXPECT_EQ(bounds.left, BufferFrame().left);
}

TEST_F(PreviewFrameEditTest, TheRightEdgeWidensTheFrameAndTheOutputFollows) {
  const Rect before = BufferFrame();
  const SInt32 output = Job()->s32(uisb::kOutputWidth);
  const Rect shown = WindowFrame();
  gPWCurrentCursor = kPWCursorRightEdge;
  Drag(Point{SInt16((shown.top + shown.bottom) / 2), shown.right},
       Point{SInt16((shown.top + shown.bottom) / 2), SInt16(shown.right + 40)});
  const Rect after = BufferFrame();
  EXPECT_EQ(before.left, after.left);
  EXPECT_EQ(before.top, after.top);
  EXPECT_EQ(before.bottom, after.bottom);
  EXPECT_NEAR(before.right + 40, after.right, 1);
  EXPECT_GT(Job()->s32(uisb::kOutputWidth), output);
  Update();
  Picture("resized");
}

TEST_F(PreviewFrameEditTest, ArrowKeysMoveAndResizeTheFrame) {
  struct Case {
    const char* what;
    UInt16 key;
    EventModifiers modifiers;
    SInt16 dl, dt, dr, db;
  } cases[] = {
      {"right", kVK_RightArrow, 0, 1, 0, 1, 0},
      {"shift down", kVK_DownArrow, shiftKey, 0, 5, 0, 5},
      {"option left: the top-left corner", kVK_LeftArrow, optionKey, -1, 0, 0, 0},
      {"command shift right: the bottom-right corner", kVK_RightArrow, cmdKey | shiftKey, 0, 0, 5, 0},
  };
  for (const Case& c : cases) {
    const Rect before = BufferFrame();
    Key(c.key, c.modifiers);
    const Rect after = BufferFrame();
    EXPECT_EQ(before.left + c.dl, after.left) << c.what;
    EXPECT_EQ(before.top + c.dt, after.top) << c.what;
    EXPECT_EQ(before.right + c.dr, after.right) << c.what;
    EXPECT_EQ(before.bottom + c.db, after.bottom) << c.what;
  }
  Update();
  Picture("keys");
}

// A 35 mm frame (36 by 24 mm, off the preview's pixel grid) nudged by the
// arrow keys moves and keeps its size in scan-bed units, so its output and
// its bytes stay what every window says of them; a corner moved by the keys
// takes the output along through the frame engine, as the settings window
// and the scan-job list read it.
TEST_F(PreviewFrameEditTest, ANudgedFrameKeepsItsSizeAndWhatTheWindowsSayOfIt) {
  const SInt32 width = 36 * kUnitsPerInch * 10 / 254, height = 24 * kUnitsPerInch * 10 / 254;
  const SInt32 left = kUnitsPerInch / 3 + 7, top = 2 * kUnitsPerInch / 3 + 11;
  Job()->setRect(uisb::kScanFrame, LONGRECT{left, top, left + width, top + height});
  Job()->setS32(uisb::kOutputWidth, width);
  Job()->setS32(uisb::kOutputHeight, height);
  Job()->set32(uisb::kResolution, 300);
  const SInt32 bytes = FECalJobSize(Job());
  // What the settings window promises of the job: the frame engine's
  // output in pixels and its size, read from the job as the window does;
  // and the pixels its scan writes, from the job's output.
  const auto promised = [this] {
    FEFrameFromUI(Job(), 0);
    SInt32 pixels[2] = {};
    FEGetParam(kFEOutputPixels, kFEKindPair, pixels);
    SInt32 kilobytes = 0;
    FEGetParam(kFEJobSize, kFEKindInteger, &kilobytes);
    return std::vector<SInt32>{pixels[0], pixels[1], kilobytes};
  };
  const auto written = [this] {
    const UInt32 res = Job()->u32(uisb::kResolution);
    return std::vector<SInt32>{InterUnits2Pixels(res, Job()->s32(uisb::kOutputWidth)),
                               InterUnits2Pixels(res, Job()->s32(uisb::kOutputHeight)), FECalJobSize(Job())};
  };
  const struct {
    const char* what;
    UInt16 key;
    EventModifiers modifiers;
    bool resized;
  } steps[] = {{"down", kVK_DownArrow, 0, false},
               {"down again", kVK_DownArrow, 0, false},
               {"shift right", kVK_RightArrow, shiftKey, false},
               {"command right: the bottom-right corner", kVK_RightArrow, cmdKey, true}};
  for (const auto& s : steps) {
    const LONGRECT before = Job()->rect(uisb::kScanFrame);
    Key(s.key, s.modifiers);
    const LONGRECT after = Job()->rect(uisb::kScanFrame);
    const SInt32 w = after.right - after.left, h = after.bottom - after.top;
    if (!s.resized) {
      EXPECT_NE(after.top + after.left, before.top + before.left) << s.what << ": the frame moved";
      EXPECT_EQ(w, width) << s.what;
      EXPECT_EQ(h, height) << s.what;
      EXPECT_EQ(Job()->s32(uisb::kOutputWidth), width) << s.what;
      EXPECT_EQ(Job()->s32(uisb::kOutputHeight), height) << s.what;
      EXPECT_EQ(FECalJobSize(Job()), bytes) << s.what << ": the scan-job list's size";
    } else {
      EXPECT_GT(w, width) << s.what;
      EXPECT_EQ(Job()->s32(uisb::kOutputWidth), w) << s.what << ": the output follows at 100 %";
      EXPECT_EQ(Job()->s32(uisb::kOutputHeight), h) << s.what;
    }
    EXPECT_EQ(promised(), written()) << s.what << ": pixels across, down and kilobytes";
  }
  Update();
  Picture("nudged_35mm");
}

// ---- A scanner that focuses ---------------------------------------------------------

// The first word of a "settings edited" message for the focus area.
constexpr long kFocusAreaChanged = 0x40000000;

// What the settings window hears of each edit through the bus: the first
// word of every "settings changed" message, and whether the display was
// being brought up to date by then.
struct Told {
  long what;
  bool displayUpdated;
  bool operator==(const Told&) const = default;
};
void PrintTo(const Told& t, std::ostream* os) {
  *os << std::hex << "0x" << t.what << (t.displayUpdated ? " after" : " before") << " the display update";
}
std::vector<Told>& Heard() {
  static std::vector<Told> heard;
  return heard;
}
WindowCommandProc& SettingsOwnCommand() {
  static WindowCommandProc own = nullptr;
  return own;
}

class FocusingFrameEdit : public OnAFocusingScanner<PreviewFrameEditTest> {
 protected:
  void SetUp() override {
    OnAFocusingScanner<PreviewFrameEditTest>::SetUp();
    Heard().clear();
    SettingsOwnCommand() = GetWindowCommands().settings;
    GetWindowCommands().settings = [](SInt16 message, SInt16 sender, long p1, long p2) -> SInt16 {
      if (message == CIM_SettingsChanged) Heard().push_back({p1, IsPreviewUpdateActive() != 0});
      return SettingsOwnCommand()(message, sender, p1, p2);
    };
  }
  void TearDown() override {
    ResetWindowCommands();
    OnAFocusingScanner<PreviewFrameEditTest>::TearDown();
  }
};

// On a scanner with an auto-focus point, a key step tells the windows of
// the frame and of the focus area with it, and of the focus area once more
// once the display is being brought up to date (the job's automatic
// density range makes that a fresh rendering): a listener then sees the
// area beside the display that shows it. A move and a corner alike.
TEST_F(FocusingFrameEdit, AKeyStepTellsOfTheFocusAreaAgainAfterTheDisplayUpdate) {
  const std::vector<Told> expected = {
      {kCIMFrameChanged, false}, {kFocusAreaChanged, false}, {kFocusAreaChanged, true}};
  const struct {
    const char* what;
    UInt16 key;
    EventModifiers modifiers;
  } steps[] = {{"down: a move", kVK_DownArrow, 0}, {"option left: the top-left corner", kVK_LeftArrow, optionKey}};
  for (const auto& s : steps) {
    for (int i = 0; i < 1000 && IsPreviewUpdateActive(); ++i) MThreadYieldCPU();
    Job()->set16(uisb::kAutoFlags, uisb::kAutoDensityRange);
    Heard().clear();
    Key(s.key, s.modifiers);
    EXPECT_EQ(Heard(), expected) << s.what;
  }
  Update();
  Picture("focusing_nudged");
}

}  // namespace
