// SPDX-License-Identifier: GPL-3.0-or-later
#include "QDTestResources.h"

#include <toolbox/QuickDraw.h>

#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>

namespace {

// Checks the cursor calls by comparing snapshots of the toolbox's cursor state. State returns a
// copy, so it has to be called again after each change. The cursor is shared by the whole process,
// which is why the QDCursors tests start with InitCursor: it brings back the arrow, a hide level
// of 0 and an unobscured cursor.
TBCursorState State() {
  TBCursorState s;
  TBGetCursorState(&s);
  return s;
}

TEST(QDCursors, ArrowShownAfterInit) {
  InitCursor();
  TBCursorState s = State();
  EXPECT_TRUE(s.isArrow);
  EXPECT_EQ(s.hideLevel, 0);
  EXPECT_FALSE(s.obscured);
}

TEST(QDCursors, SetCursorKeepsTheRecord) {
  InitCursor();
  Cursor c{};
  c.data[0] = 0x80;
  // The hot spot is kept as four bytes, v then h with the high byte first, so this sets h to 7.
  c.hotSpot[3] = 7;
  SetCursor(&c);
  TBCursorState s = State();
  EXPECT_FALSE(s.isArrow);
  EXPECT_EQ(s.cursor.data[0], 0x80);
  EXPECT_EQ(s.cursor.hotSpot[3], 7);
  SetThemeCursor(kThemeWatchCursor);
  s = State();
  EXPECT_TRUE(s.isTheme);
  EXPECT_EQ(s.theme, kThemeWatchCursor);
  SetThemeCursor(kThemeArrowCursor);
  EXPECT_TRUE(State().isArrow);
}

TEST(QDCursors, HideAndShowNestAndShowNeverGoesAboveZero) {
  InitCursor();
  HideCursor();
  HideCursor();
  EXPECT_EQ(State().hideLevel, -2);
  ShowCursor();
  EXPECT_EQ(State().hideLevel, -1);
  ShowCursor();
  // One show more than there were hides. The level must stop at 0, or the next HideCursor would
  // only cancel the surplus.
  ShowCursor();
  EXPECT_EQ(State().hideLevel, 0);
}

TEST(QDCursors, ObscuredUntilTheMouseMoves) {
  InitCursor();
  ObscureCursor();
  EXPECT_TRUE(State().obscured);
  TBCursorMoved();
  EXPECT_FALSE(State().obscured);
}

class QDCursorResources : public testsupport::TempRootTest {};

TEST_F(QDCursorResources, CursorsComeFromCursResourcesAsStored) {
  // 32 bytes of image, 32 of mask and 4 of hot spot.
  std::vector<UInt8> cursor(68, 0);
  cursor[0] = 0xC0;
  cursor[32] = 0xE0;
  cursor[65] = 3;  // hot spot v
  cursor[67] = 5;  // hot spot h
  qdtest::OpenResources files(root_.Join("cursors.rsrc"),
                              {{FourCC("CURS"), 128, cursor}, {FourCC("CURS"), 129, std::vector<UInt8>(10, 0)}});
  CursHandle c = GetCursor(128);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ((**c).data[0], 0xC0);
  EXPECT_EQ((**c).mask[0], 0xE0);
  EXPECT_EQ((**c).hotSpot[1], 3);
  EXPECT_EQ((**c).hotSpot[3], 5);
  SetCursor(*c);
  TBCursorState s = State();
  EXPECT_EQ(s.cursor.data[0], 0xC0);
  ReleaseResource(reinterpret_cast<Handle>(c));
  EXPECT_EQ(GetCursor(129), nullptr);  // too short to be a cursor
  // No resource has this ID, while 129 exists but holds 10 of the 68 bytes needed; both give null.
  EXPECT_EQ(GetCursor(30000), nullptr);
}

}  // namespace
