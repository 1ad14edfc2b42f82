// SPDX-License-Identifier: GPL-3.0-or-later
#include "QDTestWorld.h"

#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using qdtest::R;

// Restores the default single screen after a test that changes the screens.
class QDScreens : public testing::Test {
 protected:
  // The screens are shared by the whole process, so a layout left behind would reach later tests.
  // TBSetScreens refuses while a port draws into the screens, so a test must dispose of its ports
  // before it ends, or this assertion fails.
  void TearDown() override {
    Rect main = R(0, 0, 1280, 1024);
    ASSERT_EQ(TBSetScreens(&main, 1), noErr);
  }
};

TEST_F(QDScreens, DefaultIsOneMainScreenOf1280By1024At32Bits) {
  GDHandle main = GetMainDevice();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(GetDeviceList(), main);
  // The main screen heads the list, and with a single screen nothing follows it.
  EXPECT_EQ(GetNextDevice(main), nullptr);
  Rect expected = R(0, 0, 1280, 1024);
  EXPECT_TRUE(EqualRect(&(**main).gdRect, &expected));
  EXPECT_EQ((**(**main).gdPMap).pixelSize, 32);
  EXPECT_EQ((**main).gdType, directType);
  EXPECT_TRUE(TestDeviceAttribute(main, mainScreen));
  EXPECT_TRUE(TestDeviceAttribute(main, screenDevice));
  EXPECT_TRUE(TestDeviceAttribute(main, gdDevType));
}

TEST_F(QDScreens, SeveralScreensFormTheDeviceListInOrder) {
  // The first screen has its corner at (0, 0) and becomes the main one; the third lies left of it,
  // at negative coordinates.
  const Rect layout[] = {R(0, 0, 800, 600), R(800, 0, 2400, 1200), R(-640, 100, 0, 580)};
  ASSERT_EQ(TBSetScreens(layout, 3), noErr);
  GDHandle gd = GetDeviceList();
  for (const Rect& r : layout) {
    ASSERT_NE(gd, nullptr);
    EXPECT_TRUE(EqualRect(&(**gd).gdRect, &r));
    // Only the first entry is the main screen. The test is on the address, so r has to stay a
    // reference into layout; a copy would never match.
    EXPECT_EQ(TestDeviceAttribute(gd, mainScreen), &r == &layout[0]);
    gd = GetNextDevice(gd);
  }
  EXPECT_EQ(gd, nullptr);
  // The spanning rectangle covers 100 columns of each of the first two screens, and the left one
  // lies wholly in the third.
  Rect spanning = R(700, 10, 900, 20), offAll = R(5000, 5000, 5010, 5010), left = R(-10, 200, -5, 210);
  EXPECT_EQ(GetMaxDevice(&spanning), GetMainDevice());  // equal depths: the first
  EXPECT_EQ(GetMaxDevice(&offAll), nullptr);
  EXPECT_EQ(GetNextDevice(GetNextDevice(GetMainDevice())), GetMaxDevice(&left));
}

TEST_F(QDScreens, BadLayoutsAreRefused) {
  // The second rectangle has a height but no width.
  const Rect notAtOrigin = R(10, 0, 800, 600), empty = R(0, 0, 0, 600);
  EXPECT_EQ(TBSetScreens(&notAtOrigin, 1), paramErr);
  EXPECT_EQ(TBSetScreens(&empty, 1), paramErr);
  EXPECT_EQ(TBSetScreens(nullptr, 1), paramErr);
}

TEST_F(QDScreens, ScreensCannotChangeUnderAPortDrawingIntoThem) {
  CGrafPtr port = CreateNewPort();
  ASSERT_NE(port, nullptr);
  Rect small = R(0, 0, 640, 480);
  // The new port draws into the screen's pixels, so the layout is held until DisposePort lets go
  // of them; the same call then succeeds.
  EXPECT_EQ(TBSetScreens(&small, 1), cDevErr);
  DisposePort(port);
  EXPECT_EQ(TBSetScreens(&small, 1), noErr);
  Rect bounds = (**GetMainDevice()).gdRect;
  EXPECT_TRUE(EqualRect(&bounds, &small));
}

TEST_F(QDScreens, NewDevicesAreNotScreensAndCanBeDisposed) {
  GDHandle gd = NewGDevice(0, -1);
  ASSERT_NE(gd, nullptr);
  EXPECT_FALSE(TestDeviceAttribute(gd, screenDevice));
  SetDeviceAttribute(gd, ramInit, false);
  EXPECT_FALSE(TestDeviceAttribute(gd, ramInit));
  SetGDevice(gd);
  EXPECT_EQ(GetGDevice(), gd);
  DisposeGDevice(gd);
  // Disposing of the current device makes the main one current, so GetGDevice does not return a
  // dead handle.
  EXPECT_EQ(GetGDevice(), GetMainDevice());
  // The main device itself is refused, and the error is the only sign of it.
  DisposeGDevice(GetMainDevice());
  EXPECT_EQ(QDError(), paramErr);
}

}  // namespace

namespace {

// A grey ramp of 256 entries for 8-bit maps.
CTabHandle GreyTable() {
  // Cleared memory leaves the flags at 0, so only the seed, the size and the entries need filling
  // in.
  auto table = reinterpret_cast<CTabHandle>(NewHandleClear(ColorTableSize(256)));
  (**table).ctSeed = GetCTSeed();
  (**table).ctSize = 255;
  for (int i = 0; i < 256; ++i) {
    // Multiplying by 0x101 repeats the byte in both halves: 0x88 becomes 0x8888 and 255 becomes
    // 0xFFFF. Brightness rises with the index here, the reverse of table 40.
    const UInt16 level = UInt16(i * 0x101);
    (**table).ctTable[i] = ColorSpec{SInt16(i), RGBColor{level, level, level}};
  }
  return table;
}

// Disposes of a device made for a map that stays its owner's.
void DisposeKeepingMap(GDHandle gd) {
  (**gd).gdPMap = nullptr;
  // The map's field has to be null by now, or the device would take along pixels that the world
  // still uses.
  DisposeGDevice(gd);
}

TEST(PixMapDevices, DescribeTheirMap) {
  struct Case {
    SInt16 depth;
    bool withTable;
    SInt16 type;
    bool colour;
  } const cases[] = {
      {1, false, clutType, false},
      {8, true, clutType, true},
      {32, false, directType, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("depth " + std::to_string(c.depth));
    CTabHandle table = c.withTable ? GreyTable() : nullptr;
    qdtest::World world(16, 8, c.depth, table);
    PixMapHandle pm = world.pixMap();
    GDHandle gd = nullptr;
    ASSERT_EQ(TBNewPixMapDevice(pm, &gd), noErr);
    ASSERT_NE(gd, nullptr);
    const GDevice& d = **gd;
    EXPECT_EQ(d.gdType, c.type);
    EXPECT_EQ(d.gdPMap, pm);
    EXPECT_EQ(d.gdResPref, 4);
    EXPECT_EQ(d.gdMode, -1);
    EXPECT_TRUE(EqualRect(&d.gdRect, &(**pm).bounds));
    EXPECT_EQ(d.gdNextGD, nullptr);
    // At depth 1 the device is of clutType like the 8-bit one, yet it does not count as a colour
    // device.
    EXPECT_EQ(TestDeviceAttribute(gd, gdDevType), c.colour);
    EXPECT_TRUE(TestDeviceAttribute(gd, noDriver));
    EXPECT_FALSE(TestDeviceAttribute(gd, screenDevice));
    EXPECT_FALSE(TestDeviceAttribute(gd, ramInit));
    if (c.type == clutType) {
      const ITab& itab = **d.gdITable;
      EXPECT_EQ(itab.iTabRes, 4);
      // At 4 bits a component the table has 16 * 16 * 16 one-byte cells after its header.
      EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(d.gdITable)), Size(offsetof(ITab, iTTable) + 4096));
      if (table) {
        EXPECT_EQ(itab.iTabSeed, (**(**pm).pmTable).ctSeed);
        // The cell of mid grey (component 8 of 16) maps to an entry near 0x88.
        const UInt8 index = itab.iTTable[(8 << 8) | (8 << 4) | 8];
        // Cell 0x888 covers components 0x80 to 0x8F. In this ramp the index equals the level, so
        // its centre is entry 0x88, with one step either way allowed.
        EXPECT_NEAR(index, 0x88, 1);
      }
    }
    DisposeKeepingMap(gd);
    // Reading through pm after the device is gone shows that the map was not disposed of with it.
    EXPECT_EQ((**pm).pixelSize, c.depth) << "the map stays usable";
    if (table) DisposeHandle(reinterpret_cast<Handle>(table));
  }
}

TEST(PixMapDevices, FailuresKeepNothing) {
  GDHandle gd = nullptr;
  EXPECT_EQ(TBNewPixMapDevice(nullptr, &gd), paramErr);
  EXPECT_EQ(QDError(), paramErr);
  qdtest::World world(16, 8, 1);
  // A null place for the result is refused even though the map is good.
  EXPECT_EQ(TBNewPixMapDevice(world.pixMap(), nullptr), paramErr);

  // Room for the device record, not for the 4 KB inverse table.
  const Size before = TBBytesInUse();
  // 1024 bytes remain, while the inverse table alone needs over 4096, so the call fails partway
  // through its work.
  TBSetMemoryLimit(before + 1024);
  const OSErr err = TBNewPixMapDevice(world.pixMap(), &gd);
  // Zero lifts the limit again. The result is kept in err and the limit lifted before the checks,
  // which then run with memory available.
  TBSetMemoryLimit(0);
  EXPECT_EQ(err, memFullErr);
  EXPECT_EQ(QDError(), memFullErr);
  EXPECT_EQ(gd, nullptr);
  // The same total as before shows that the parts already allocated were released on failure.
  EXPECT_EQ(TBBytesInUse(), before);
}

}  // namespace
