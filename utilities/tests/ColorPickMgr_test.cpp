// SPDX-License-Identifier: GPL-3.0-or-later
// The ruler's colour picker, answered and typed into through the driver, and
// recolouring entries of a colour icon read from a resource file.
#include <utilkit/ColorPickMgr.h>

#include <testsupport/IconFiles.h>
#include <utilkit/ColorIconTables.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <string>

namespace {

// Drives QPColorPickMgr from two sides. The first fixture opens a driver session, gives the colour
// picker an answer or keystrokes beforehand, then checks the result code and the colour. The
// second writes three 'cicn' resources to a temporary file, recolours table entries through the
// handles GetResource returns, and compares the raw bytes before and after. Offsets into those
// bytes are worked out by hand from the record layout, so new bit map sizes in the test icon must
// be carried into kTableAt.
class ColorPickMgrTest : public ::testing::Test {
 protected:
  TBUITestSession session_;
  QPColorPickMgr picker_;
};

TEST_F(ColorPickMgrTest, TheDriversAnswerDecidesTheColour) {
  struct Case {
    const char* behaviour;
    bool ok;
    RGBColor expected;
  } cases[] = {
      {"OK takes the colour chosen", true, {0xFFFF, 0x8000, 0}},
      {"Cancel keeps the starting colour", false, {0x1111, 0x2222, 0x3333}},
  };
  for (const Case& c : cases) {
    // Effects pile up within the session, so without clearing them the second case would find two
    // entries where one is expected.
    TBUITestClearEffects();
    RGBColor colour{0x1111, 0x2222, 0x3333};
    TBUITestAnswerColorPicker(c.ok, RGBColor{0xFFFF, 0x8000, 0});
    // Cancel returns noErr as OK does, so a caller can tell the two apart only by the unchanged
    // colour.
    ASSERT_EQ(noErr, picker_.DoGetColorDlg(&colour, 527, 0)) << c.behaviour;
    EXPECT_EQ(c.expected.red, colour.red) << c.behaviour;
    EXPECT_EQ(c.expected.green, colour.green) << c.behaviour;
    EXPECT_EQ(c.expected.blue, colour.blue) << c.behaviour;
    const auto effects = TBUITestEffects();
    ASSERT_EQ(1u, effects.size());
    EXPECT_EQ(kTBEffectColorPicker, effects[0].kind);
    EXPECT_EQ("Choose a New Color:", effects[0].text);
  }
  EXPECT_EQ(paramErr, picker_.DoGetColorDlg(nullptr, 0, 0));
}

// The picker's dialog itself, typed into as a person would.
TEST_F(ColorPickMgrTest, TheColourTypedIntoThePicker) {
  // Set up before the call because the dialog keeps control until it is closed. Tabs separate the
  // three components and the return accepts them; the numbers arrive as 16-bit components without
  // scaling.
  TBUITestWhenIdle([] { TBUITestTypeText("100\t200\t300\r"); });
  RGBColor colour{0x1111, 0x2222, 0x3333};
  ASSERT_EQ(noErr, picker_.DoGetColorDlg(&colour, 0, 0));
  EXPECT_EQ(100, colour.red);
  EXPECT_EQ(200, colour.green);
  EXPECT_EQ(300, colour.blue);
}

// ---- Colour icons ---------------------------------------------------------------------

using testsupport::IconRecord;

// The fixed part of a 'cicn' record takes 82 bytes (pixel map 50, two bit maps of 14, a handle of
// 4). The 16 bytes of mask and bit map data follow, which puts the colour table at 98.
constexpr Size kTableAt = 82 + 16;

class ColorIconTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    const std::string path = root_.Join("Icons.rsrc");
    std::string damaged = IconRecord(2);
    be::Put16(damaged.data() + 60, 0x7FFF);  // a mask of 32767 rows puts the table far past the end
    // Icon 128 is sound with entries 0 to 3, 129 has its table out of reach, and 130 ends after 60
    // bytes, inside the fixed part.
    ASSERT_EQ(noErr, testsupport::WriteResourceFile(path, {{FourCC("cicn"), 128, "", IconRecord(4)},
                                                           {FourCC("cicn"), 129, "", damaged},
                                                           {FourCC("cicn"), 130, "", std::string(60, '\0')}}));
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_GT(file_, 0);
  }
  // Closing the file also releases the icons loaded from it, so the tests never dispose what Icon
  // returns.
  void TearDown() override { CloseResFile(file_); }

  Handle Icon(SInt16 id) {
    Handle h = GetResource(FourCC("cicn"), id);
    EXPECT_NE(nullptr, h);
    return h;
  }
  // Copies the block, so a snapshot taken before a call is not touched by what the call writes.
  static std::string Bytes(Handle h) { return std::string(*h, size_t(GetHandleSize(h))); }

  SInt16 file_ = -1;
  QPColorPickMgr picker_;
};

TEST_F(ColorIconTest, TheEntryTakesTheColourAndTheTableANewSeed) {
  Handle icon = Icon(128);
  const std::string before = Bytes(icon);
  const RGBColor colour{0xABCD, 0x1234, 0xFEDC};
  ASSERT_EQ(noErr, picker_.ChangeCIconIXColor(icon, 2, &colour));
  const std::string after = Bytes(icon);
  // Skips the table's 8-byte header (seed, flags, size) and two 8-byte entries: 98 + 8 + 16 = 122.
  // An entry is a 2-byte value followed by red, green and blue.
  const char* entry = after.data() + kTableAt + 8 + 2 * 8;
  EXPECT_EQ(2, be::Get16(entry));  // the value stays
  EXPECT_EQ(0xABCD, be::Get16(entry + 2));
  EXPECT_EQ(0x1234, be::Get16(entry + 4));
  EXPECT_EQ(0xFEDC, be::Get16(entry + 6));
  const UInt32 seed = be::Get32(after.data() + kTableAt);
  EXPECT_NE(77u, seed);
  // Nothing else moved: the bit maps, the other entries, the pixels.
  std::string expected = before;
  // Carries the new seed and the six colour bytes into the old image; comparing the whole block
  // then catches a stray write anywhere else.
  std::copy(after.begin() + kTableAt, after.begin() + kTableAt + 4, expected.begin() + kTableAt);
  std::copy(entry + 2, entry + 8, expected.begin() + (entry + 2 - after.data()));
  EXPECT_EQ(expected, after);

  ASSERT_EQ(noErr, picker_.ChangeCIconIXColor(icon, 0, &colour));
  // A second change needs yet another seed, since anything that caches by seed would otherwise
  // keep the previous colours.
  EXPECT_NE(seed, be::Get32(*icon + kTableAt));
}

TEST_F(ColorIconTest, AnEntryReadsBackAsWrittenAndABadIndexLeavesTheColour) {
  Handle icon = Icon(128);
  RGBColor colour{};
  ASSERT_EQ(noErr, GetCIconTableColor(icon, 3, &colour));
  EXPECT_EQ(0x3000, colour.red);
  EXPECT_EQ(0x3000, colour.blue);
  const RGBColor written{0x0102, 0x0304, 0x0506};
  ASSERT_EQ(noErr, picker_.ChangeCIconIXColor(icon, 3, &written));
  ASSERT_EQ(noErr, GetCIconTableColor(icon, 3, &colour));
  EXPECT_EQ(0x0102, colour.red);
  EXPECT_EQ(0x0304, colour.green);
  EXPECT_EQ(0x0506, colour.blue);
  EXPECT_EQ(paramErr, GetCIconTableColor(icon, 4, &colour));
  EXPECT_EQ(paramErr, GetCIconTableColor(Icon(129), 0, &colour));
  // Both refused reads must leave the caller's colour as the last good read set it.
  EXPECT_EQ(0x0102, colour.red);
  EXPECT_FALSE(HGetState(icon) & kHandleLockedMask);
}

TEST_F(ColorIconTest, BadIndexesAndDamagedIconsChangeNothing) {
  const RGBColor colour{1, 2, 3};
  struct Case {
    const char* behaviour;
    SInt16 id;
    SInt16 index;
  } cases[] = {
      {"index -1", 128, -1},
      {"index past the last entry", 128, 4},
      {"table beyond the block", 129, 0},
      {"record shorter than its bit maps", 130, 0},
  };
  for (const Case& c : cases) {
    Handle icon = Icon(c.id);
    const std::string before = Bytes(icon);
    EXPECT_EQ(paramErr, picker_.ChangeCIconIXColor(icon, c.index, &colour)) << c.behaviour;
    EXPECT_EQ(before, Bytes(icon)) << c.behaviour;
    // The lock has to be released on the failing paths too, not just after a successful change.
    EXPECT_FALSE(HGetState(icon) & kHandleLockedMask) << c.behaviour;
  }
}

TEST_F(ColorIconTest, TheBlockKeepsItsStateAndIsLoadedWhenPurged) {
  const RGBColor colour{0x4444, 0x5555, 0x6666};
  Handle icon = Icon(128);
  HLock(icon);
  // Takes the whole state byte, so a call that unlocks a block its caller had locked is noticed,
  // on success and on the refused index 9 alike.
  const SignedByte locked = HGetState(icon);
  ASSERT_EQ(noErr, picker_.ChangeCIconIXColor(icon, 1, &colour));
  EXPECT_EQ(locked, HGetState(icon));
  EXPECT_EQ(paramErr, picker_.ChangeCIconIXColor(icon, 9, &colour));
  EXPECT_EQ(locked, HGetState(icon));
  HUnlock(icon);

  // Drops the contents but keeps the handle, as a purge would; the block must be unlocked first.
  // The change then has to reload the icon from the file before it writes entry 1, whose green
  // lies at 98 + 8 + 8 + 4 = 118.
  EmptyHandle(icon);
  ASSERT_EQ(noErr, picker_.ChangeCIconIXColor(icon, 1, &colour));
  EXPECT_EQ(0x5555, be::Get16(*icon + kTableAt + 8 + 8 + 4));
  EXPECT_FALSE(HGetState(icon) & kHandleLockedMask);
}

TEST_F(ColorIconTest, OnlyResourceIconsAreTaken) {
  const RGBColor colour{0, 0, 0};
  Handle copy = Icon(128);
  // HandToHand replaces the handle with that of the duplicate, which no resource map lists; the
  // test therefore owns it and disposes it.
  ASSERT_EQ(noErr, HandToHand(&copy));  // an ordinary block with the same bytes
  EXPECT_EQ(resNotFound, picker_.ChangeCIconIXColor(copy, 0, &colour));
  DisposeHandle(copy);
  EXPECT_EQ(paramErr, picker_.ChangeCIconIXColor(nullptr, 0, &colour));
  EXPECT_EQ(paramErr, picker_.ChangeCIconIXColor(Icon(128), 0, nullptr));
}

}  // namespace
