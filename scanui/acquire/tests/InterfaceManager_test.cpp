// SPDX-License-Identifier: GPL-3.0-or-later
// The central interface manager and the window utilities: the preview's
// buffer budget, the image classes of the jobs, a whole interface run of
// the acquisition's event loop, and the geometry and value limits.
#include "WindowFixture.h"

#include "PreviewWindowRecord.h"

#include <glimmerset/InterfaceManager.h>
#include <glimmerset/PreviewManager.h>

#include <servicore/PreviewImage.h>
#include <servicore/UISB.h>

#include <toolbox/Endian.h>

namespace wmtest {
namespace {

using Lines = std::vector<std::string>;

TEST(InterfaceBudget, IsEightTenthsOfTheMonitorAreaRoundedDown) {
  // Rect fields run top, left, bottom, right, so the first area is 1024 × 1280 = 1310720 and eight
  // tenths of it is exactly 1048576; only the second, 9 × 0.8, has a fraction to drop.
  EXPECT_EQ(CIMPreviewBudget(Rect{0, 0, 1024, 1280}), 1048576);
  EXPECT_EQ(CIMPreviewBudget(Rect{0, 0, 3, 3}), 7) << "7.2 bytes";
}

class InterfaceTest : public WindowTest {
 protected:
  // The acquisition's loop hands its events to the windows, as with a display.
  InterfaceTest() { GetAcquireHooks().processEvent = CIMProcessEvent; }
  // The hooks are shared by the whole process, so a processEvent left set would reach the loop in
  // later tests.
  ~InterfaceTest() override { ResetAcquireHooks(); }
};

TEST_F(InterfaceTest, ImageClassesOfTheJobs) {
  struct {
    SInt16 type, bits;
  } const kJobs[] = {{2, 16}, {3, 8}};
  // Type 2 at 16 bits counts as deep grey and type 3 at 8 bits as 8-bit colour; one check over
  // both jobs joins their classes as bits.
  for (const auto& j : kJobs) {
    const SJDBJobID job = AddJob("Job");
    Handle h = nullptr;
    SJDBGetUISB(job, nullptr, &h);
    // The handle leads to the job's own settings, so these writes change the stored job and
    // nothing is copied back.
    reinterpret_cast<UISB*>(*h)->setS16(uisb::kImageType, j.type);
    reinterpret_cast<UISB*>(*h)->setS16(uisb::kBitsPerChannel, j.bits);
  }
  EXPECT_EQ(CIMCheckScanJobTypes(), kCIMClassGreyDeep | kCIMClassRGB8);
}

TEST_F(InterfaceTest, NoPreviewBufferBeforeTheInterfaceIsUp) {
  // The values 7 and 8 are markers which show that a refused call writes neither output; the
  // made-up handle must not be dereferenced.
  BufferType type = 7;
  Handle handle = reinterpret_cast<Handle>(8);
  EXPECT_EQ(0, CIMGetPreviewBufRef(&type, &handle));
  EXPECT_EQ(type, 7u);
  EXPECT_EQ(handle, reinterpret_cast<Handle>(8));
}

TEST_F(InterfaceTest, ARunOfTheAcquisitionsLoopEndsOnCommandQWithoutAScan) {
  AddJob("One");
  ASSERT_EQ(0, CIMShowFrameworkWindows(0, &gAIM.uipb));
  ASSERT_NE(gPreviewWindow, nullptr);
  EXPECT_NE(CIMGetPreviewBufRef(nullptr, nullptr), 0);
  // Queued before the loop starts, because AIMEventLoop returns only when something ends it. 0x0C
  // is the Mac key code of Q.
  TBUITestWhenIdle([] { TBUITestPressKey(0x0C, 'q', cmdKey); });
  EXPECT_EQ(0, AIMEventLoop());
  CIMHideFrameworkWindows();
  EXPECT_EQ(gPreviewWindow, nullptr);
  EXPECT_EQ(GetWindowList(), nullptr);
  EXPECT_EQ(0, CIMGetPreviewBufRef(nullptr, nullptr)) << "the preview scenario is gone";
}

// With the windows up the preview window draws from the interface's
// buffers through the preview image record, and its display may be updated;
// when they go, nothing of it is left registered.
TEST_F(InterfaceTest, TheWindowsUpShowThePreviewBuffersThroughTheImageRecord) {
  AddJob("One");
  ASSERT_EQ(0, CIMShowFrameworkWindows(0, &gAIM.uipb));
  ASSERT_NE(gPreviewWindow, nullptr);
  Handle buffer = nullptr;
  const long ref = CIMGetPreviewBufRef(nullptr, &buffer);
  EXPECT_EQ(gPreviewWindow->bufferRef, ref);
  // The window record keeps the handle as a long, hence the cast; the nonzero check after it rules
  // out two nulls that merely agree.
  EXPECT_EQ(gPreviewWindow->bufferHandle, long(buffer));
  EXPECT_NE(gPreviewWindow->bufferHandle, 0);
  EXPECT_NE(PRVMGetPreviewImage(), nullptr);
  EXPECT_EQ(1, PRVM_IsPreviewUpdateEnable());
  CIMHideFrameworkWindows();
  EXPECT_EQ(PRVMGetPreviewImage(), nullptr);
  EXPECT_EQ(0, PRVM_IsPreviewUpdateEnable());
}

TEST_F(InterfaceTest, ATestScanEndsTheLoopWithTheScanFlag) {
  AddJob("One");
  gTestScanMode = 1;
  ASSERT_EQ(0, CIMShowFrameworkWindows(0, &gAIM.uipb));
  TBUITestWhenIdle([] {
    // A tick is a sixtieth of a second, so the clock moves on by about 5.3 seconds before the key
    // arrives.
    TBUITestAdvanceTicks(320);
    TBUITestPressKey(TBUITestKeyCodeOf('x'), 'x');
  });
  EXPECT_EQ(1, AIMEventLoop());
  CIMHideFrameworkWindows();
}

// ---- Geometry and limits ----------------------------------------------------------

TEST(ValueLimits, ShadowAndHighlightKeepTheirDistance) {
  // Two gaps are at work. Setting a shadow keeps 514: 30000 moves the highlight from 30100 to
  // 30514, while 65535 leaves no room above and is itself cut to 65021. Setting a highlight keeps
  // 512: 20000 pulls the shadow from 19800 down to 19488, and 100 is first raised to 512, which
  // leaves 0 for the shadow.
  struct {
    const char* name;
    bool shadowSet;
    UInt16 value, shadow, highlight, wantShadow, wantHighlight;
  } const kCases[] = {
      {"TopShadowPullsTheHighlightUp", true, 65535, 0, 40000, 65021, 65535},
      {"ShadowNearTheHighlight", true, 30000, 0, 30100, 30000, 30514},
      {"ShadowWellBelow", true, 100, 0, 40000, 100, 40000},
      {"LowHighlightIsRaisedAndPushesTheShadowDown", false, 100, 300, 0, 0, 512},
      {"HighlightNearTheShadow", false, 20000, 19800, 0, 19488, 20000},
  };
  for (const auto& c : kCases) {
    UInt16 shadows[5] = {c.shadow}, highlights[5] = {c.highlight};
    if (c.shadowSet) SetShadowValues(&c.value, nullptr, nullptr, nullptr, nullptr, shadows, highlights);
    else SetHighlightValues(&c.value, nullptr, nullptr, nullptr, nullptr, shadows, highlights);
    EXPECT_EQ(shadows[0], c.wantShadow) << c.name;
    EXPECT_EQ(highlights[0], c.wantHighlight) << c.name;
    EXPECT_EQ(shadows[1], 0) << "channels without a value are left alone";
  }
}

TEST(WindowGeometry, RectanglesAreKeptInsideTheImage) {
  const Rect bounds{0, 0, 100, 200};
  // With keepSize 0 the overhang is cut off, so left -20 becomes 0 and the width shrinks from 50
  // to 30. With 1 the whole rectangle shifts: 20 to the right there, and 20 upwards when bottom
  // 120 passes 100.
  struct {
    const char* name;
    Rect in;
    SInt16 keepSize;
    Rect out;
  } const kCases[] = {
      {"LeftOutsideClipped", {10, -20, 50, 30}, 0, {10, 0, 50, 30}},
      {"LeftOutsideMoved", {10, -20, 50, 30}, 1, {10, 0, 50, 50}},
      {"BottomOutsideMoved", {80, 10, 120, 40}, 1, {60, 10, 100, 40}},
      {"Inside", {10, 10, 20, 20}, 1, {10, 10, 20, 20}},
  };
  for (const auto& c : kCases) {
    Rect r = c.in;
    CheckRectBoundary(&r, bounds, c.keepSize);
    EXPECT_TRUE(EqualRect(&r, &c.out)) << c.name;
  }
}

class GeometryTest : public WindowTest {};

TEST_F(GeometryTest, AWindowTallerThanItsDisplayIsNotMoved) {
  Rect screen{};
  WMUTGetMonitorSize(1, &screen);
  WindowRef w = NewCWindow(nullptr, &screen, reinterpret_cast<ConstStr255Param>("\001w"), false, documentProc, kFirstWindowOfClass, false, 0);
  const Rect tall{-10, 5, SInt16(screen.bottom + 50), 100};
  Rect out{1, 1, 1, 1};
  EXPECT_EQ(0, WMUTGetNearestPositionScreenRect(GetWindowPort(w), &tall, &out));
  // This one is only 100 high, so it fits once moved down; the height must survive the move.
  const Rect above{-30, 10, 70, 110};
  EXPECT_EQ(1, WMUTGetNearestPositionScreenRect(GetWindowPort(w), &above, &out));
  Rect bar{};
  TBGetMenuBarRect(&bar);
  EXPECT_EQ(out.top, screen.top + (bar.bottom - bar.top)) << "below the menu bar";
  EXPECT_EQ(out.bottom - out.top, 100);
  DisposeWindow(w);
}

TEST_F(GeometryTest, WindowColourComesFromItsTable) {
  RGBColor c{};
  // The second argument picks the table and the third the part in it; a miss on either answers 0.
  EXPECT_EQ(1, GetWindowColor(&c, 128, 0));
  EXPECT_EQ(c.red, 0xDDDD);
  EXPECT_EQ(0, GetWindowColor(&c, 128, 5)) << "no such part";
  EXPECT_EQ(0, GetWindowColor(&c, 999, 0)) << "no such table";
}

}  // namespace
}  // namespace wmtest
