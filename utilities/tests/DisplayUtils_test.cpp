// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/DisplayUtils.h>

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/Resources.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The largest 16-bit colour component, as opposed to the 0xFF00 that an 8-bit 255 becomes in the
// ramps below.
constexpr UInt16 kFull = 0xFFFF;

bool SameColor(const RGBColor& a, const RGBColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// ---- Colour tables -----------------------------------------------------------------

TEST(ColorTables, EachModeHasItsEntriesAndColours) {
  struct Sample {
    int index;
    RGBColor color;
  };
  // One mode with its expected size and sample entries. A block is 8 bytes of header plus 8 per
  // entry, so 2 entries take 24 bytes and 256 take 2056. Modes 10 and 11 use two entries of a full
  // 2056-byte block. In modes 3 and 6 red varies fastest, then green, then blue, which is why
  // entries 1, 6 and 36 of mode 3 are single steps of one component.
  struct Case {
    SInt16 mode;
    int entries;
    Size blockSize;
    std::vector<Sample> samples;
  } cases[] = {
      {0, 2, 24, {{0, {0, 0, 0}}, {1, {kFull, kFull, kFull}}}},
      {1, 2, 24, {{0, {0, 0, 0}}, {1, {kFull, kFull, kFull}}}},
      {2, 256, 2056, {{0, {0, 0, 0}}, {0x80, {0x8000, 0x8000, 0x8000}}, {255, {0xFF00, 0xFF00, 0xFF00}}}},
      {3, 216, 1736, {{0, {0, 0, 0}}, {1, {0x3300, 0, 0}}, {6, {0, 0x3300, 0}}, {36, {0, 0, 0x3300}},
                      {215, {0xFF00, 0xFF00, 0xFF00}}}},
      {5, 256, 2056, {{0, {0x4000, 0x4000, 0x4000}}, {255, {0xBF00, 0xBF00, 0xBF00}}}},
      {6, 216, 1736, {{0, {0x4000, 0x4000, 0x4000}}, {5, {0xBF00, 0x4000, 0x4000}}, {215, {0xBF00, 0xBF00, 0xBF00}}}},
      {7, 16, 144, {{0, {0, 0, 0}}, {1, {kFull, 0, 0}}, {2, {0, kFull, 0}}, {3, {kFull, kFull, 0}},
                    {4, {0, 0, kFull}}, {5, {kFull, 0, kFull}}, {6, {0, kFull, kFull}}, {7, {kFull, kFull, kFull}},
                    {9, {kFull, 0, 0}}, {15, {kFull, kFull, kFull}}}},
      {10, 2, 2056, {{0, {kFull, kFull, kFull}}, {1, {0, 0, 0}}}},
      {11, 2, 2056, {{0, {kFull, kFull, kFull}}, {1, {0, 0, 0}}}},
      {14, 16, 144, {{0, {0, 0, 0}}, {1, {kFull, kFull, kFull}}, {3, {0, kFull, 0}}, {7, {kFull, kFull, 0}},
                     {9, {0xC000, 0xC000, 0xC000}}, {11, {kFull, kFull, 0}}, {15, {kFull, kFull, kFull}}}},
  };
  SInt32 lastSeed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    CTabHandle t = NewCTabHandle(c.mode);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(GetHandleSize(reinterpret_cast<Handle>(t)), c.blockSize);
    // ctSize holds the index of the last entry, not the count, so a table of 256 entries says 255.
    EXPECT_EQ((**t).ctSize, c.entries - 1);
    EXPECT_EQ((**t).ctFlags, 0);
    // QuickDraw uses the seed to tell tables apart, so two tables made in a row must differ, and
    // the first must not be zero.
    EXPECT_NE((**t).ctSeed, lastSeed);
    lastSeed = (**t).ctSeed;
    // Each entry's value must equal its index, since that is the pixel value it stands for.
    for (int i = 0; i < c.entries; ++i) EXPECT_EQ((**t).ctTable[i].value, i);
    for (const Sample& s : c.samples) EXPECT_TRUE(SameColor((**t).ctTable[s.index].rgb, s.color)) << "entry " << s.index;
    DisposCTabHandle(t);
  }
}

TEST(ColorTables, UnknownModesAndShortBlocksAreRefused) {
  EXPECT_EQ(NewCTabHandle(4), nullptr);
  EXPECT_EQ(NewCTabHandle(-1), nullptr);
  CTabHandle t = NewCTabHandle(kCTabGreyRamp);
  // Copied out before the refused call, to show that an unknown mode leaves the existing entries
  // alone.
  const ColorSpec before = (**t).ctTable[5];
  EXPECT_EQ(SetupColorTable(t, 4), 0);
  EXPECT_EQ((**t).ctTable[5].rgb.red, before.rgb.red);
  EXPECT_EQ(SetupColorTable(nullptr, kCTabGreyRamp), 0);
  // A block with room for 16 entries: too short for the 256 grey levels, but enough for the tag
  // colours. The size check therefore depends on the mode asked for.
  CTabHandle small = reinterpret_cast<CTabHandle>(NewHandleClear(ColorTableSize(16)));
  EXPECT_EQ(SetupColorTable(small, kCTabGreyRamp), 0);
  EXPECT_EQ(SetupColorTable(small, kCTabTagColors), 1);
  DisposCTabHandle(small);
  DisposCTabHandle(t);
  DisposCTabHandle(nullptr);
}

// ---- Pixel maps -------------------------------------------------------------------------

// A pixel map full of a marker byte, to see what SetPixMap wrote.
PixMap MarkedMap() {
  PixMap m;
  // Fills each byte, so a field that SetPixMap skips can be recognised afterwards: a 16-bit one
  // reads 0x5A5A.
  std::memset(&m, 0x5A, sizeof m);
  return m;
}

// True when a map still holds the marker in all its bytes, that is, when a refused call wrote
// nothing.
bool Untouched(const PixMap& m) {
  const PixMap marked = MarkedMap();
  return std::memcmp(&m, &marked, sizeof m) == 0;
}

TEST(PixMaps, DescribesOneTwoAndFourBytePixelsInPlace) {
  // Sized for the largest case, 160 bytes a row over 9 rows.
  std::vector<UInt8> pixels(4 * 40 * 9);
  // Row bytes exceed what 37 pixels need in each case: 6 instead of 5 at one bit, 40 instead of 37
  // at eight, 160 instead of 148 at four bytes a pixel. This shows that the stored value comes
  // from the buffer and is not worked out from the width.
  struct Case {
    SInt16 depth, format;
    SInt32 rowBytes;
    SInt16 pixelType, pixelSize, cmpCount, cmpSize;
  } cases[] = {
      {1, 0, 6, 0, 1, 1, 1},
      {8, 0, 40, 0, 8, 1, 8},
      {24, kIBFormat0rgb, 160, RGBDirect, 32, 3, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("depth " + std::to_string(c.depth));
    IMAGEBUF buf{};
    SetImageBuf(&buf, c.depth, c.format, c.rowBytes, 37, 9, pixels.data(), nullptr, nullptr);
    PixMap m = MarkedMap();
    ASSERT_EQ(SetPixMap(&m, &buf), 1);
    EXPECT_EQ(m.baseAddr, reinterpret_cast<Ptr>(pixels.data()));
    // The top bit tells QuickDraw that this is a pixel map and not a plain bitmap, so 40 is stored
    // as 0x8028. The cast is needed because the field is signed.
    EXPECT_EQ(UInt16(m.rowBytes), 0x8000 | c.rowBytes);
    // Combining the two with OR gives zero only if both are zero.
    EXPECT_EQ(m.bounds.top | m.bounds.left, 0);
    EXPECT_EQ(m.bounds.bottom, 9);
    EXPECT_EQ(m.bounds.right, 37);
    EXPECT_EQ(m.pmVersion | m.packType, 0);
    EXPECT_EQ(m.packSize, 0);
    EXPECT_EQ(m.hRes, IntToFixed(72));
    EXPECT_EQ(m.vRes, IntToFixed(72));
    EXPECT_EQ(m.pixelType, c.pixelType);
    EXPECT_EQ(m.pixelSize, c.pixelSize);
    EXPECT_EQ(m.cmpCount, c.cmpCount);
    EXPECT_EQ(m.cmpSize, c.cmpSize);
    EXPECT_EQ(m.pixelFormat, 32u);
    EXPECT_EQ(m.pmTable, nullptr);
    EXPECT_EQ(m.pmExt, nullptr);
  }
}

TEST(PixMaps, RefusesWhatItCannotDescribe) {
  std::vector<UInt8> pixels(0x8000);
  // Each row spoils one condition and keeps the rest plausible. For example, 39 row bytes is one
  // short for 40 eight-bit pixels, and 0x4000 is one more than 14 bits hold. The 0x9000-pixel row
  // has 0x3000 row bytes, enough for 98304 one-bit pixels, so its width alone is at fault.
  struct Case {
    const char* what;
    SInt16 depth, format;
    SInt32 rowBytes, width, height;
    bool withPixels;
  } cases[] = {
      {"planar 24-bit", 24, 0, 120, 40, 4, true},
      {"24-bit three-sample", 24, kIBFormatcrgb, 120, 40, 4, true},
      {"row bytes past 14 bits", 8, 0, 0x4000, 40, 1, true},
      {"row bytes too few for the width", 8, 0, 39, 40, 4, true},
      {"row bytes too few for 32-bit pixels", 24, kIBFormat0rgb, 100, 40, 4, true},
      {"an unresolved alignment request", 8, 0, kRowBytesRequest4, 40, 4, true},
      {"a width beyond 16 bits", 1, 0, 0x3000, 0x9000, 1, true},
      {"no pixels", 8, 0, 40, 40, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IMAGEBUF buf{};
    SetImageBuf(&buf, c.depth, c.format, c.rowBytes, c.width, c.height, c.withPixels ? pixels.data() : nullptr,
                nullptr, nullptr);
    PixMap m = MarkedMap();
    EXPECT_EQ(SetPixMap(&m, &buf), 0);
    // These refusals come before the first write, unlike the depth refusal in the next test.
    EXPECT_TRUE(Untouched(m));
  }
  PixMap m = MarkedMap();
  EXPECT_EQ(SetPixMap(&m, nullptr), 0);
  EXPECT_TRUE(Untouched(m));
}

TEST(PixMaps, AnotherDepthIsRefusedAfterTheCommonFields) {
  std::vector<UInt8> pixels(80 * 4);
  IMAGEBUF buf{};
  SetImageBuf(&buf, 16, 0, 80, 40, 4, pixels.data(), nullptr, nullptr);
  PixMap m = MarkedMap();
  // The result is 0 although the address and bounds have been filled in, so a caller must go by
  // the result and not by the state of the map.
  EXPECT_EQ(SetPixMap(&m, &buf), 0);
  EXPECT_EQ(m.baseAddr, reinterpret_cast<Ptr>(pixels.data()));
  EXPECT_EQ(m.bounds.right, 40);
  EXPECT_EQ(m.pixelSize, 0x5A5A);  // not described
}

TEST(PixMaps, GetPixMapGivesEightBitMapsAGreyRamp) {
  std::vector<UInt8> pixels(40 * 4);
  // The three buffers share one block of pixels. That is harmless because only their descriptions
  // are used; nothing is drawn.
  IMAGEBUF grey{}, bilevel{}, sixteen{};
  SetImageBuf(&grey, 8, 0, 40, 40, 4, pixels.data(), nullptr, nullptr);
  SetImageBuf(&bilevel, 1, 0, 5, 40, 4, pixels.data(), nullptr, nullptr);
  SetImageBuf(&sixteen, 16, 0, 80, 20, 2, pixels.data(), nullptr, nullptr);

  PixMapHandle pm = GetPixMap(&grey);
  ASSERT_NE(pm, nullptr);
  ASSERT_NE((**pm).pmTable, nullptr);
  EXPECT_EQ((**(**pm).pmTable).ctSize, 255);
  // The ramp repeats the index in the high byte, so entry 0x80 is 0x8000.
  EXPECT_EQ((**(**pm).pmTable).ctTable[0x80].rgb.green, 0x8000);
  ReleasePixMap(pm);

  pm = GetPixMap(&bilevel);
  ASSERT_NE(pm, nullptr);
  // One-bit maps come without a colour table, so code that takes a map from GetPixMap must allow
  // for a null here.
  EXPECT_EQ((**pm).pmTable, nullptr);
  EXPECT_EQ((**pm).pixelSize, 1);
  ReleasePixMap(pm);

  // SetPixMap refuses this depth, and GetPixMap passes that on as null instead of handing out a
  // partly filled map.
  EXPECT_EQ(GetPixMap(&sixteen), nullptr);
  ReleasePixMap(nullptr);
}

// ---- Off-screen ports over a caller's pixels ----------------------------------------------

// Writes pixel value v at (x, y) the way the pixel map lays it out; 32-bit
// pixels take their colour bytes only.
void PutPixel(std::vector<UInt8>& mem, SInt32 rowBytes, int depth, int x, int y, UInt32 v) {
  UInt8* row = mem.data() + long(y) * rowBytes;
  if (depth == 32) {
    // The top byte of a 32-bit pixel is kept as it was. Over the guard bytes, 0x123456 becomes
    // 0xA5123456, so the test also notices drawing that writes the unused byte.
    be::Put32(row + x * 4, (be::Get32(row + x * 4) & 0xFF000000u) | v);
    return;
  }
  const long bit = long(x) * depth;
  // The leftmost pixel takes the highest bits of its byte. At one bit and x = 10, the byte index
  // is 1 and the shift 8 - 1 - 2 = 5, giving mask 0x20. At eight bits the shift is 0 and the mask
  // covers the whole byte.
  const int shift = 8 - depth - int(bit & 7);
  const UInt8 mask = UInt8(((1u << depth) - 1) << shift);
  // Changes only the bits of this pixel; its neighbours in the same byte keep theirs.
  row[bit >> 3] = UInt8((row[bit >> 3] & ~mask) | ((v << shift) & mask));
}

class OffscreenTest : public ::testing::Test {
 protected:
  // The screens are built at QuickDraw's first use: before any memory limit.
  void SetUp() override { ASSERT_NE(GetMainDevice(), nullptr); }
  // Cleans up after a test that stopped early. Tests that dispose of the port or table themselves
  // set the field to null, which keeps this from doing it again.
  void TearDown() override {
    if (port_) KDSPDisposeOffscreenBuffer(port_, device_);
    DisposCTabHandle(table_);
  }

  CGrafPtr port_ = nullptr;
  GDHandle device_ = nullptr;
  CTabHandle table_ = nullptr;
};

TEST_F(OffscreenTest, DrawingAtEachDepthStaysInsideTheCallersPixels) {
  // An odd width, so that at one bit a row ends inside its second byte and the three bits after it
  // must keep the guard pattern.
  constexpr SInt16 kWidth = 13, kHeight = 7;
  constexpr UInt8 kGuard = 0xA5;
  // The pixel values follow from the colours: white is entry 1 of the two-colour table, 0x8000 is
  // entry 0x80 of the grey ramp, and the 32-bit values join the high bytes of red, green and blue.
  struct Case {
    SInt16 depth, format, tableMode;
    int pixelBits;
    SInt32 rowBytes;  // a few bytes more than a row needs
    RGBColor back, fore;
    UInt32 backValue, foreValue;
  } cases[] = {
      {1, 0, kCTabBlackWhite, 1, 4, {kFull, kFull, kFull}, {0, 0, 0}, 1, 0},
      {8, 0, kCTabGreyRamp, 8, 16, {0x2000, 0x2000, 0x2000}, {0x8000, 0x8000, 0x8000}, 0x20, 0x80},
      {24, kIBFormat0rgb, -1, 32, 56, {kFull, 0, 0}, {0x1200, 0x3400, 0x5600}, 0xFF0000, 0x123456},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("depth " + std::to_string(c.depth));
    // Sixteen guard bytes follow the last row, to catch writes that run past the end.
    std::vector<UInt8> memory(std::size_t(c.rowBytes) * kHeight + 16, kGuard);
    table_ = c.tableMode >= 0 ? NewCTabHandle(c.tableMode) : nullptr;
    // A value the call would not return, so a success has to store 0 itself.
    SInt16 status = 99;
    port_ = KDSPNewOffscreenBuffer(Rect{0, 0, kHeight, kWidth}, c.depth, c.format, c.rowBytes,
                                   reinterpret_cast<Ptr>(memory.data()), table_, &device_, &status);
    ASSERT_NE(port_, nullptr);
    EXPECT_EQ(status, 0);

    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
    // The port and device are saved and put back before the checks, so that the offscreen port is
    // no longer current when it is disposed of.
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(port_, device_);
    // Far past the bounds on every side, then a rectangle inside them.
    const Rect all{-20, -20, 60, 80}, inner{2, 3, 5, 9};
    // The background is painted as well, so it too is set as the foreground colour.
    RGBForeColor(&c.back);
    PaintRect(&all);
    RGBForeColor(&c.fore);
    PaintRect(&inner);
    SetGWorld(savedPort, savedDevice);

    // Built from guard bytes and the same length as the real memory, so the comparison covers the
    // spare bytes of each row and the tail, not just the pixels.
    std::vector<UInt8> want(memory.size(), kGuard);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool in = x >= inner.left && x < inner.right && y >= inner.top && y < inner.bottom;
        PutPixel(want, c.rowBytes, c.pixelBits, x, y, in ? c.foreValue : c.backValue);
      }
    }
    EXPECT_EQ(memory, want);

    KDSPDisposeOffscreenBuffer(port_, device_);
    port_ = nullptr;
    // Disposing of the port must neither free nor clear the memory it was drawing into.
    EXPECT_EQ(memory, want) << "the pixels stay the caller's";
    DisposCTabHandle(table_);
    table_ = nullptr;
  }
}

TEST_F(OffscreenTest, RefusesDescriptionsThatWouldRunPastTheMemory) {
  std::vector<UInt8> memory(4096);
  const Ptr pixels = reinterpret_cast<Ptr>(memory.data());
  table_ = NewCTabHandle(kCTabGreyRamp);
  // The bounds below are 8 rows of 16 pixels, so 15 row bytes is one short at eight bits. The last
  // case differs from the others: the description itself is valid and the call fails on the
  // missing table, hence nilHandleErr and not kOffscreenRefused.
  struct Case {
    const char* what;
    SInt16 depth, format;
    SInt32 rowBytes;
    Ptr pixels;
    CTabHandle table;
    SInt16 status;
  } cases[] = {
      {"no pixels", 8, 0, 16, nullptr, table_, kOffscreenRefused},
      {"16-bit pixels", 16, 0, 32, pixels, table_, kOffscreenRefused},
      {"4-bit pixels, which a pixel map description cannot hold", 4, 0, 8, pixels, table_, kOffscreenRefused},
      {"8-bit three-sample pixels without a table", 8, kIBFormatcrgb, 16, pixels, nullptr, kOffscreenRefused},
      {"planar 24-bit pixels", 24, 0, 64, pixels, nullptr, kOffscreenRefused},
      {"row bytes too few for the width", 8, 0, 15, pixels, table_, kOffscreenRefused},
      {"row bytes past 14 bits", 1, 0, 0x4000, pixels, table_, kOffscreenRefused},
      {"8-bit pixels without a table to copy", 8, 0, 16, pixels, nullptr, nilHandleErr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SInt16 status = 99;
    GDHandle device = nullptr;
    EXPECT_EQ(KDSPNewOffscreenBuffer(Rect{0, 0, 8, 16}, c.depth, c.format, c.rowBytes, c.pixels, c.table, &device,
                                     &status),
              nullptr);
    EXPECT_EQ(status, c.status);
    // The caller gets no device on failure, so there is nothing to dispose of.
    EXPECT_EQ(device, nullptr);
  }
}

TEST_F(OffscreenTest, AllocationFailuresAreReportedAndTheTableKeepsItsState) {
  // The headroom decides which allocation fails. 1500 bytes cannot hold the 2056-byte table copy;
  // 2500 can hold a 24-byte one but not the 4096 bytes of the inverse table.
  struct Case {
    const char* what;
    SInt16 depth, tableMode;
    SInt32 rowBytes;
    Size headroom;
  } cases[] = {
      {"room for the port, not for the 2056-byte copy of the table", 8, kCTabGreyRamp, 16, 1500},
      {"room for the port and a small table, not for a 4 KB inverse table", 1, kCTabBlackWhite, 2, 2500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<UInt8> memory(std::size_t(c.rowBytes) * 8);
    table_ = NewCTabHandle(c.tableMode);
    // Makes the table purgeable, a state that is not the default. If the call locks or protects
    // the table while copying and fails to undo that, the comparison below shows it.
    HPurge(reinterpret_cast<Handle>(table_));
    const SignedByte state = HGetState(reinterpret_cast<Handle>(table_));
    // The limit is relative to what is in use now, so earlier allocations do not shift the point
    // of failure.
    TBSetMemoryLimit(TBBytesInUse() + c.headroom);
    SInt16 status = 0;
    GDHandle device = nullptr;
    CGrafPtr port = KDSPNewOffscreenBuffer(Rect{0, 0, 8, 16}, c.depth, 0, c.rowBytes,
                                           reinterpret_cast<Ptr>(memory.data()), table_, &device, &status);
    // Lifted right after the call, before the checks and before the next case makes its table.
    TBSetMemoryLimit(0);
    EXPECT_EQ(port, nullptr);
    EXPECT_EQ(status, memFullErr);
    EXPECT_EQ(HGetState(reinterpret_cast<Handle>(table_)), state);
    DisposCTabHandle(table_);
    table_ = nullptr;
  }
}

TEST_F(OffscreenTest, DevicesDescribeTheirPixelMap) {
  // Each case uses 64 row bytes, exactly what 16 four-byte pixels need and more than enough at the
  // smaller depths.
  std::vector<UInt8> memory(64 * 8);
  struct Case {
    SInt16 depth, format, tableMode;
    SInt16 type;
    bool colour;
  } cases[] = {
      {1, 0, kCTabBlackWhite, clutType, false},
      {8, 0, kCTabGreyRamp, clutType, true},
      {24, kIBFormat0rgb, -1, directType, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("depth " + std::to_string(c.depth));
    table_ = c.tableMode >= 0 ? NewCTabHandle(c.tableMode) : nullptr;
    SInt16 status = 0;
    port_ = KDSPNewOffscreenBuffer(Rect{0, 0, 8, 16}, c.depth, c.format, 64, reinterpret_cast<Ptr>(memory.data()),
                                   table_, &device_, &status);
    ASSERT_NE(port_, nullptr);
    const GDevice& d = **device_;
    EXPECT_EQ(d.gdType, c.type);
    EXPECT_EQ(d.gdPMap, GetPortPixMap(port_));
    EXPECT_EQ(d.gdResPref, 4);
    EXPECT_EQ(d.gdMode, -1);
    EXPECT_EQ(d.gdRect.bottom, 8);
    EXPECT_EQ(d.gdRect.right, 16);
    // The colour attribute is clear only for the one-bit device, so it depends on the depth and
    // not merely on the device being offscreen.
    EXPECT_EQ(TestDeviceAttribute(device_, gdDevType), c.colour);
    EXPECT_TRUE(TestDeviceAttribute(device_, noDriver));
    // Only devices with a colour table need an inverse table to turn colours into indexes; the
    // direct device is left out.
    if (c.type == clutType) {
      // Four bits for each component give 16 * 16 * 16 = 4096 entries, the 4 KB that the
      // allocation test counts on.
      EXPECT_EQ((**d.gdITable).iTabRes, 4);
    }
    if (table_) {
      // With its own copy in the map, the caller's table can be changed or disposed of without
      // affecting the port.
      EXPECT_NE((**GetPortPixMap(port_)).pmTable, table_) << "the map holds its own copy of the table";
    }
    KDSPDisposeOffscreenBuffer(port_, device_);
    port_ = nullptr;
    DisposCTabHandle(table_);
    table_ = nullptr;
  }
  EXPECT_EQ(CreateOffscreenGDevice(nullptr, &device_), paramErr);
}

TEST_F(OffscreenTest, DisposingTheCurrentPortAndDeviceLeavesValidOnesCurrent) {
  const Rect bounds{100, 100, 200, 300};
  WindowRef window = nullptr;
  ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowNoAttributes, &bounds, &window), noErr);
  // Gives the toolbox a visible window whose port can become current once the offscreen one is
  // gone.
  ShowWindow(window);
  std::vector<UInt8> memory(64 * 8);
  SInt16 status = 0;
  port_ = KDSPNewOffscreenBuffer(Rect{0, 0, 8, 16}, 24, kIBFormat0rgb, 64, reinterpret_cast<Ptr>(memory.data()),
                                 nullptr, &device_, &status);
  ASSERT_NE(port_, nullptr);
  // Makes the port current on purpose and leaves it so: the disposal that follows has to find
  // replacements for both port and device, or later drawing would use freed ones.
  SetGWorld(port_, device_);
  KDSPDisposeOffscreenBuffer(port_, device_);
  port_ = nullptr;
  GrafPtr current = nullptr;
  GetPort(&current);
  EXPECT_EQ(current, GetWindowPort(window));
  EXPECT_EQ(GetGDevice(), GetMainDevice());
  DisposeWindow(window);
}

// ---- Windows and screens -------------------------------------------------------------------

TEST(ScreenOffsets, TopAndLeftTakePrecedence) {
  // The top edge is at 20, not 0, so a rectangle at the very top still has to move down.
  const Rect screen{20, 0, 768, 1024};
  // Offsets are the smallest that bring the rectangle in. Below and right needs 1024 - 1100 = -76
  // across and 768 - 800 = -32 down. The oversized rectangle cannot fit, so its top and left edges
  // are aligned, by 20 and 10, and the other two stick out.
  struct Case {
    const char* what;
    Rect r;
    SInt16 h, v, result;
  } cases[] = {
      {"inside", {100, 100, 200, 300}, 0, 0, 0},
      {"above", {-50, 100, 50, 300}, 0, 70, 1},
      {"left", {100, -300, 200, -100}, 300, 0, 1},
      {"below and right", {700, 900, 800, 1100}, -76, -32, 1},
      {"larger than the screen", {0, -10, 900, 1100}, 10, 20, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts at a nonzero value, so the inside case proves that a zero offset is written and not
    // just left.
    Point offset{-1, -1};
    EXPECT_EQ(FindRectOffset(&screen, &c.r, &offset), c.result);
    EXPECT_EQ(offset.h, c.h);
    EXPECT_EQ(offset.v, c.v);
  }
  // The cost of a move is the sum of both distances without their signs, 76 + 32.
  EXPECT_EQ(EvalOffset(Point{-76, -32}), 108);
  EXPECT_EQ(EvalOffset(Point{0, 0}), 0);
}

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A main screen and a taller one to its right.
    const Rect layout[] = {{0, 0, 768, 1024}, {0, 1024, 900, 2224}};
    ASSERT_EQ(TBSetScreens(layout, 2), noErr);
  }
  // The window goes first, while the screens it was placed on still exist. The screen layout is
  // global to the toolbox, so a single standard screen is set again for whatever runs next.
  void TearDown() override {
    if (window_) DisposeWindow(window_);
    const Rect standard{0, 0, 1024, 1280};
    TBSetScreens(&standard, 1);
  }
  // Replaces the fixture's window, so one test can try several positions and at most one window
  // needs cleaning up.
  WindowRef NewWindowAt(const Rect& content) {
    if (window_) DisposeWindow(window_);
    // Cleared before the new window is made, so a failed creation does not leave the disposed one
    // to be freed again.
    window_ = nullptr;
    CreateNewWindow(kDocumentWindowClass, kWindowNoAttributes, &content, &window_);
    ShowWindow(window_);
    return window_;
  }
  Rect Content() {
    Rect r{};
    GetWindowBounds(window_, kWindowContentRgn, &r);
    return r;
  }

  WindowRef window_ = nullptr;
};

TEST_F(ScreensTest, AWindowOffEveryScreenMovesByTheCheapestOffset) {
  // The offset with the smallest total distance wins. The window ending at 2500 needs -276 to fit
  // the right screen but -1476 for the main one. The one below the main screen needs 232 up,
  // against 924 across plus 100 up for the taller screen. Windows keep their size throughout.
  struct Case {
    const char* what;
    Rect content;
    Rect want;
  } cases[] = {
      {"the title bar partly on a screen stays", {40, -150, 140, 50}, {40, -150, 140, 50}},
      {"right of both screens goes to the nearer one", {100, 2300, 200, 2500}, {100, 2024, 200, 2224}},
      {"below the main screen goes back up", {900, 100, 1000, 300}, {668, 100, 768, 300}},
      {"a title bar under the menu bar comes down below it", {12, 100, 112, 300}, {20, 100, 120, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewWindowAt(c.content);
    KDSPAdjustWindowOntoScreenArea(window_);
    const Rect got = Content();
    // The actual edges are printed on failure, since the comparison alone gives only true or
    // false.
    EXPECT_TRUE(EqualRect(&got, &c.want)) << got.top << ", " << got.left << ", " << got.bottom << ", " << got.right;
  }
  // A hidden window is left where it is.
  NewWindowAt(Rect{100, 2300, 200, 2500});
  HideWindow(window_);
  KDSPAdjustWindowOntoScreenArea(window_);
  const Rect hidden = Content();
  EXPECT_EQ(hidden.left, 2300);
  // A null window must be accepted without a crash; there is no result to check.
  KDSPAdjustWindowOntoScreenArea(nullptr);
}

TEST_F(ScreensTest, MonitorSizes) {
  // An unlikely rectangle, used to detect that an unknown choice leaves the output alone while
  // still returning 1.
  const Rect untouched{1, 2, 3, 4};
  // Largest goes by area: 900 * 1200 = 1080000 for the right screen against 768 * 1024 = 786432.
  // Current is the main screen until another device is set.
  struct Case {
    SInt16 choice;
    Rect want;
  } cases[] = {
      {kMonitorMain, {0, 0, 768, 1024}},
      {kMonitorLargest, {0, 1024, 900, 2224}},
      {kMonitorCurrent, {0, 0, 768, 1024}},
      {3, untouched},
  };
  for (const Case& c : cases) {
    Rect r = untouched;
    EXPECT_EQ(UTGetMonitorSize(c.choice, &r), 1);
    EXPECT_TRUE(EqualRect(&r, &c.want)) << "choice " << c.choice;
  }
  // Makes the second screen's device current, which is what tells the current choice apart from
  // the main one.
  SetGDevice(GetNextDevice(GetMainDevice()));
  Rect r{};
  UTGetMonitorSize(kMonitorCurrent, &r);
  EXPECT_EQ(r.left, 1024);
  // Put back before the layout is replaced, so the current device is not one of the screens about
  // to go.
  SetGDevice(GetMainDevice());

  // Equal areas: the first one.
  const Rect equal[] = {{0, 0, 600, 800}, {0, 800, 800, 1400}};
  ASSERT_EQ(TBSetScreens(equal, 2), noErr);
  UTGetMonitorSize(kMonitorLargest, &r);
  // Both screens measure 480000 pixels in different shapes, so a later one has to be strictly
  // larger to win.
  EXPECT_EQ(r.left, 0);
}

// ---- Text styles, cursors and colours -------------------------------------------------------

// A font-table entry as stored: name, smallest size, text mode.
std::string FontEntry(const std::string& name, SInt16 smallest, SInt16 mode) {
  // Zero bytes pad the name and fill any part of the entry not set below.
  std::string e(kFontTableEntrySize, '\0');
  // The name is stored with its length in front. It must fit in the 31 bytes before the size at
  // offset 32.
  e[0] = char(name.size());
  e.replace(1, name.size(), name);
  // The numbers are stored big-endian, as resource data is, whatever the machine running the test.
  be::Put16(&e[32], UInt16(smallest));
  be::Put16(&e[34], UInt16(mode));
  return e;
}

// Runs each test in a small 32-bit offscreen world with a known text style, and with a temporary
// directory for resource files.
class TextAndCursorTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    const Rect bounds{0, 0, 20, 20};
    ASSERT_EQ(NewGWorld(&world_, 32, &bounds, nullptr, nullptr, 0), noErr);
    GetGWorld(&savedPort_, &savedDevice_);
    SetGWorld(world_, nullptr);
    // Font, size and mode are set to values the font tables would not give together, so a test can
    // tell whether a call changed them.
    TextFont(monaco);
    TextSize(24);
    TextMode(srcXor);
  }
  // The saved port is made current again before the world is disposed of. The file is closed only
  // if one was opened and not yet closed.
  void TearDown() override {
    if (file_ > 0) CloseResFile(file_);
    SetGWorld(savedPort_, savedDevice_);
    DisposeGWorld(world_);
  }
  // Writes the resources to a temporary file and leaves it open, so later resource lookups find
  // them ahead of any others. TearDown closes it.
  void OpenResources(const std::vector<testsupport::TestResource>& resources) {
    const std::string path = root_.Join("test.rsrc");
    ASSERT_EQ(testsupport::WriteResourceFile(path, resources), noErr);
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_GT(file_, 0);
  }

  GWorldPtr world_ = nullptr;
  CGrafPtr savedPort_ = nullptr;
  GDHandle savedDevice_ = nullptr;
  SInt16 file_ = 0;
};

TEST_F(TextAndCursorTest, UtilkitsOwnFontTableServesWhenNoFileHasOne) {
  SInt16 size = 9;
  // The size works both ways: 9 is below this entry's smallest size, so 10 is used and also handed
  // back. The 12 asked for later is large enough and stays.
  UTIL_SetMyFont(0, &size);
  EXPECT_EQ(size, 10);
  EXPECT_EQ(GetPortTextFont(world_), geneva);
  EXPECT_EQ(GetPortTextSize(world_), 10);
  EXPECT_EQ(GetPortTextMode(world_), srcXor);  // entry 0 keeps the mode
  size = 12;
  UTIL_SetMyFont(2, &size);
  EXPECT_EQ(size, 12);
  EXPECT_EQ(GetPortTextFont(world_), monaco);
  EXPECT_EQ(GetPortTextMode(world_), srcCopy);
}

TEST_F(TextAndCursorTest, AnOpenFilesFontTableComesFirst) {
  // The table is just its entries joined together, so entry 1 starts one entry length in.
  OpenResources({{kFontTableType, kFontTableID, "", FontEntry("Courier", 14, srcOr) + FontEntry("Times", 8, -1)}});
  SInt16 size = 9;
  UTIL_SetMyFont(0, &size);
  EXPECT_EQ(size, 14);
  EXPECT_EQ(GetPortTextFont(world_), courier);
  EXPECT_EQ(GetPortTextSize(world_), 14);
  EXPECT_EQ(GetPortTextMode(world_), srcOr);
  // Without a size only the font (and mode) change.
  UTIL_SetMyFont(1, nullptr);
  EXPECT_EQ(GetPortTextFont(world_), times);
  // With no size given, the 14 from the previous call stays, even though this entry names a
  // smallest size of 8.
  EXPECT_EQ(GetPortTextSize(world_), 14);
}

TEST_F(TextAndCursorTest, AMissingTableOrEntryChangesNothing) {
  // A damaged table: one whole entry and part of a second.
  OpenResources({{kFontTableType, kFontTableID, "", FontEntry("Courier", 14, srcOr) + std::string(20, 'x')}});
  // Entry 1 begins inside the table but is cut off, -1 lies before it and 7 beyond it. Each must
  // be refused without reading past the data, and the caller's size must stay 9.
  for (SInt16 entry : {SInt16(1), SInt16(-1), SInt16(7)}) {
    SInt16 size = 9;
    UTIL_SetMyFont(entry, &size);
    EXPECT_EQ(size, 9) << "entry " << entry;
    EXPECT_EQ(GetPortTextFont(world_), monaco);
    EXPECT_EQ(GetPortTextSize(world_), 24);
    EXPECT_EQ(GetPortTextMode(world_), srcXor);
  }
  CloseResFile(file_);
  // Tells TearDown that the file is already closed.
  file_ = 0;
  // No file open and no installed resources.
  setenv("SUITE_PREFIX", root_.path().c_str(), 1);
  SInt16 size = 9;
  UTIL_SetMyFont(0, &size);
  unsetenv("SUITE_PREFIX");
  EXPECT_EQ(size, 9);
  EXPECT_EQ(GetPortTextFont(world_), monaco);
}

TEST_F(TextAndCursorTest, CursorsComeFromTheirResources) {
  // Starts from the arrow, so that a failed lookup would show up as isArrow still being true.
  InitCursor();
  KDSP_SetWatchCursor();
  TBCursorState state{};
  TBGetCursorState(&state);
  EXPECT_FALSE(state.isArrow);
  EXPECT_EQ(be::Get16(state.cursor.data), 0x0FF0);
  // Cursor rows are two bytes each, so offset 14 is row 7 of the mask.
  EXPECT_EQ(be::Get16(state.cursor.mask + 14), 0x7FFF);
  EXPECT_EQ(be::Get16(state.cursor.hotSpot), 7);

  // A cursor is 32 bytes of image, 32 of mask and 4 of hot spot. Byte 0 sets the top left pixel,
  // and byte 67, the low byte of the horizontal coordinate, puts the hot spot at 3.
  std::string cross(sizeof(Cursor), '\0');
  cross[0] = char(0x80);
  cross[67] = 3;
  OpenResources({{FourCC("CURS"), 128, "", cross}});
  MySetCursor(128);
  TBGetCursorState(&state);
  EXPECT_EQ(state.cursor.data[0], 0x80);
  EXPECT_EQ(state.cursor.hotSpot[3], 3);
  // An unknown number must leave the previous cursor in place, and the image byte read below shows
  // that it did.
  MySetCursor(999);  // missing: the cursor stays
  TBGetCursorState(&state);
  EXPECT_EQ(state.cursor.data[0], 0x80);
}

TEST_F(TextAndCursorTest, ColoursFromEightBitComponents) {
  // Each component moves into the high byte with zeros below: 128 becomes 0x8000, and 255 becomes
  // 0xFF00, not full white's 0xFFFF.
  MyForeColor(255, 128, 1);
  MyBackColor(0, 16, 200);
  RGBColor fore{}, back{};
  GetForeColor(&fore);
  GetBackColor(&back);
  EXPECT_TRUE(SameColor(fore, RGBColor{0xFF00, 0x8000, 0x0100}));
  EXPECT_TRUE(SameColor(back, RGBColor{0, 0x1000, 0xC800}));
}

TEST_F(TextAndCursorTest, TheTitleBarOutlineHasThreeSides) {
  const Rect all{0, 0, 20, 20};
  // Clears to the background first, so any black pixel found later comes from the outline.
  EraseRect(&all);
  ForeColor(blackColor);
  // The content spans columns 4 to 11. The outline runs one pixel outside it, at columns 3 and 12
  // or beyond, which the probes below pin down at 3 and 13.
  const Rect r{15, 4, 19, 12};  // the bar spans rows 2 to 13 above it
  drawInfinityWindoidTitleBar(nullptr, &r);
  // The probes cover the left, top and right sides, then the open bottom at (8, 13), the interior,
  // and the columns just outside at 2 and 14, which must stay clear.
  struct Probe {
    SInt16 h, v;
    bool black;
  } probes[] = {
      {3, 13, true}, {3, 2, true}, {8, 2, true}, {13, 2, true}, {13, 13, true},
      {8, 13, false}, {8, 7, false}, {2, 7, false}, {14, 7, false},
  };
  for (const Probe& p : probes) {
    RGBColor c{};
    GetCPixel(p.h, p.v, &c);
    // Only black and the background are present here, so a zero red component is enough to
    // recognise black.
    EXPECT_EQ(c.red == 0, p.black) << "(" << p.h << ", " << p.v << ")";
  }
}

}  // namespace
