// SPDX-License-Identifier: GPL-3.0-or-later
#include "QDTestResources.h"
#include "QDTestWorld.h"

#include <toolbox/Memory.h>
#include <toolbox/QuickDraw.h>

#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>

namespace {

using qdtest::Rgb;

// Checks the colour calls through their public results: seeds, standard tables and tables from
// resources, the mapping between RGB values and device indexes, inverse tables, the port's two
// colours, single pixels and the highlight colour. A table got with GetCTable belongs to the test,
// which disposes of it. Making a qdtest::World also makes it current, so the calls that follow use
// its port and device. Refusals are read from QDError straight after the call, before another call
// can replace the code.
TEST(QDColors, SeedsAreNewEveryTime) {
  SInt32 a = GetCTSeed(), b = GetCTSeed();
  EXPECT_NE(a, b);
  EXPECT_GE(a, 1024);
  CTabHandle t = GetCTable(8);
  ASSERT_NE(t, nullptr);
  SInt32 before = (**t).ctSeed;
  // The table stays in place and only its seed changes, so anything that recorded the old seed, as
  // an inverse table does in iTabSeed, no longer matches it.
  CTabChanged(t);
  EXPECT_NE((**t).ctSeed, before);
  // b was drawn before this table was made or changed, so a larger value shows that seeds rise and
  // an old one does not come back.
  EXPECT_GT((**t).ctSeed, b);
  DisposeCTable(t);
}

TEST(QDColors, StandardTables) {
  const struct {
    SInt16 id;
    int entries;
    int index;
    UInt16 red, green, blue;
  } cases[] = {
      {1, 2, 0, 0xFFFF, 0xFFFF, 0xFFFF},   {1, 2, 1, 0, 0, 0},
      {8, 256, 0, 0xFFFF, 0xFFFF, 0xFFFF}, {8, 256, 35, 0xFFFF, 0, 0},
      {8, 256, 215, 0xEEEE, 0, 0},         {8, 256, 255, 0, 0, 0},
      {40, 256, 0, 0xFFFF, 0xFFFF, 0xFFFF}, {40, 256, 255, 0, 0, 0},
      {40, 256, 1, 0xFEFE, 0xFEFE, 0xFEFE}, {36, 16, 15, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << "/" << c.index);
    CTabHandle t = GetCTable(c.id);
    ASSERT_NE(t, nullptr);
    // ctSize holds the last index, not the count: 255 for a table of 256 entries.
    EXPECT_EQ((**t).ctSize, c.entries - 1);
    EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(t)), ColorTableSize(c.entries));
    const ColorSpec& e = (**t).ctTable[c.index];
    EXPECT_EQ(e.value, c.index);
    EXPECT_EQ(e.rgb.red, c.red);
    EXPECT_EQ(e.rgb.green, c.green);
    EXPECT_EQ(e.rgb.blue, c.blue);
    DisposeCTable(t);
  }
}

TEST(QDColors, UnknownTableIsMissing) {
  EXPECT_EQ(GetCTable(12345), nullptr);
  EXPECT_EQ(QDError(), cResErr);
}

class QDColorResources : public testsupport::TempRootTest {};

TEST_F(QDColorResources, TablesFromClutResourcesAndDamagedOnesRefused) {
  // seed, flags, count - 1, then value, red, green, blue per entry (big-endian).
  const std::vector<UInt8> twoColours = {0, 0, 0, 7, 0x80, 0, 0, 1, 0, 0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC,
                                         0, 1, 0xFF, 0xFF, 0, 0, 0, 0};
  std::vector<UInt8> claimsMore = twoColours;
  // Byte 7 is the low byte of the count field. Ten entries would take 8 + 10 * 8 = 88 bytes, but
  // the resource holds 24, so reading it on trust would run past its end.
  claimsMore[7] = 9;  // ten entries claimed, two held
  qdtest::OpenResources files(root_.Join("colours.rsrc"),
                              {{FourCC("clut"), 300, twoColours}, {FourCC("clut"), 301, claimsMore}});
  CTabHandle t = GetCTable(300);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ((**t).ctSize, 1);
  // The field is signed, so the stored 0x8000 reads as -32768; without the cast it would be
  // compared with 32768.
  EXPECT_EQ((**t).ctFlags, SInt16(0x8000));
  EXPECT_GE((**t).ctSeed, 1024);  // a fresh seed, not the stored one
  EXPECT_EQ((**t).ctTable[0].rgb.red, 0x1234);
  EXPECT_EQ((**t).ctTable[0].rgb.blue, 0x9ABC);
  EXPECT_EQ((**t).ctTable[1].value, 1);
  EXPECT_EQ((**t).ctTable[1].rgb.red, 0xFFFF);
  DisposeCTable(t);
  EXPECT_EQ(GetCTable(301), nullptr);
  EXPECT_EQ(QDError(), cResErr);
}

TEST(QDColors, IndexAndColourOnTheCurrentDevice) {
  // The main screen is direct: indexes are the pixel values.
  RGBColor c = Rgb(0x123456);
  EXPECT_EQ(Color2Index(&c), 0x123456);
  EXPECT_TRUE(RealColor(&c));
  // An indexed world's device maps through its table.
  CTabHandle greys = GetCTable(40);
  qdtest::World w(2, 2, 8, greys);
  RGBColor out;
  Index2Color(255, &out);
  EXPECT_EQ(out.red, 0);
  RGBColor grey = Rgb(0x404040);
  // Table 40 runs from white at 0 to black at 255, so grey level g sits at 255 - g: 0x40 is entry
  // 191.
  EXPECT_EQ(Color2Index(&grey), 255 - 0x40);
  EXPECT_TRUE(RealColor(&grey));
  RGBColor red = Rgb(0xFF0000);
  // RealColor asks for an exact match. Red has a nearest grey in this table but no entry of its
  // own.
  EXPECT_FALSE(RealColor(&red));
  DisposeCTable(greys);
}

TEST(QDColors, InverseTableHoldsNearestEntries) {
  CTabHandle greys = GetCTable(40);
  // Two bytes are too few for an inverse table; MakeITable resizes the handle it is given.
  ITabHandle itab = reinterpret_cast<ITabHandle>(NewHandle(2));
  MakeITable(greys, itab, 4);
  ASSERT_EQ(QDError(), noErr);
  // Six bytes of seed and resolution come first, then one byte for each cell: 4 bits a component
  // give 16 * 16 * 16 = 4096 cells.
  EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(itab)), Size(6 + 4096));
  EXPECT_EQ((**itab).iTabRes, 4);
  EXPECT_EQ((**itab).iTabSeed, (**greys).ctSeed);
  EXPECT_EQ((**itab).iTTable[0], 255 - 0x08);      // the darkest cell's centre, 0x080808
  EXPECT_EQ((**itab).iTTable[4095], 255 - 0xF8);   // the lightest, 0xF8F8F8
  MakeITable(greys, itab, 7);
  EXPECT_EQ(QDError(), paramErr);
  DisposeHandle(reinterpret_cast<Handle>(itab));
  DisposeCTable(greys);
}

TEST(QDColors, ForeAndBackColoursOfThePort) {
  qdtest::World w(2, 2);
  const struct {
    long classic;
    UInt32 rgb;
  } cases[] = {{blackColor, 0x000000}, {whiteColor, 0xFFFFFF}, {redColor, 0xFF0000},
               {greenColor, 0x00FF00}, {blueColor, 0x0000FF}, {yellowColor, 0xFFFF00}};
  for (const auto& c : cases) {
    ForeColor(c.classic);
    BackColor(c.classic);
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    // Components have 16 bits and the table above has 8, so the high byte is compared: 0xFFFF
    // gives 0xFF.
    EXPECT_EQ(fore.red >> 8, int(c.rgb >> 16));
    EXPECT_EQ(back.blue >> 8, int(c.rgb & 0xFF));
  }
}

TEST(QDColors, SetCPixelIsClippedAndGetCPixelReadsBack) {
  qdtest::World w(4, 4);
  // Rect lists top, left, bottom, right, so this clip keeps columns 0 and 1 of all four rows, and
  // the pixel set at column 3 must not appear.
  Rect clip{0, 0, 4, 2};
  ClipRect(&clip);
  RGBColor red = Rgb(0xFF0000);
  SetCPixel(1, 1, &red);
  SetCPixel(3, 1, &red);
  EXPECT_EQ(w.At(1, 1), 0xFF0000u);
  EXPECT_EQ(w.At(3, 1), qdtest::kWhite);
  RGBColor outside;
  // (10, 10) lies off the 4 by 4 map and reads as black.
  GetCPixel(10, 10, &outside);
  EXPECT_EQ(outside.red | outside.green | outside.blue, 0);
}

TEST(QDColors, HighlightColourIsKept) {
  RGBColor saved, c{1, 2, 3}, got;
  LMGetHiliteRGB(&saved);
  LMSetHiliteRGB(&c);
  LMGetHiliteRGB(&got);
  EXPECT_EQ(got.blue, 3);
  // The highlight colour outlives the test, so the value found at the start goes back for the
  // tests that follow.
  LMSetHiliteRGB(&saved);
}

}  // namespace
