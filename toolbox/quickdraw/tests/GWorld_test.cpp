// SPDX-License-Identifier: GPL-3.0-or-later
#include "QDTestWorld.h"

#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using qdtest::R;
using qdtest::Rgb;

// Checks offscreen worlds: making them with their own pixels or over the caller's memory, refusing
// bad requests, making them current, and disposing of them. The current port and device go
// together, so tests save the pair with GetGWorld, switch with SetGWorld and put the pair back
// before disposing, except where disposal of the current world is itself under test. Drawing is
// then judged by the bytes in memory, which fixes the pixel layout as well as the colours.
TEST(QDGWorld, NewWorldDescribesItsPixelsAndHasItsOwnDevice) {
  // Rounding examples for ten pixels: at depth 1 they need 2 bytes and take 4, at depth 4 they
  // need 5 and take 8, and at depth 8 they need 10 and take 12.
  const struct {
    SInt16 depth;
    long rowBytes;  // for 10 pixels, rounded to 4 bytes
    bool indexed;
  } cases[] = {{1, 4, true}, {2, 4, true}, {4, 8, true}, {8, 12, true}, {16, 20, false}, {32, 40, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    GWorldPtr gw = nullptr;
    Rect bounds = R(5, 7, 15, 10);
    ASSERT_EQ(NewGWorld(&gw, c.depth, &bounds, nullptr, nullptr, 0), noErr);
    PixMapHandle pm = GetGWorldPixMap(gw);
    EXPECT_EQ(GetPixDepth(pm), c.depth);
    EXPECT_EQ(GetPixRowBytes(pm), c.rowBytes);
    // The top bit of the stored field marks a PixMap and is not part of the length, so
    // GetPixRowBytes leaves it out: 0x8004 in the record is 4 bytes.
    EXPECT_EQ((**pm).rowBytes & 0x8000, 0x8000);
    // No table was passed in, so an indexed world has to supply its own; direct depths carry none.
    EXPECT_EQ((**pm).pmTable != nullptr, c.indexed);
    Rect pixBounds, portBounds;
    GetPixBounds(pm, &pixBounds);
    GetPortBounds(gw, &portBounds);
    EXPECT_TRUE(EqualRect(&pixBounds, &bounds));
    EXPECT_TRUE(EqualRect(&portBounds, &bounds));
    EXPECT_TRUE(LockPixels(pm));
    GDHandle device = GetGWorldDevice(gw);
    EXPECT_NE(device, GetMainDevice());
    EXPECT_EQ((**device).gdPMap, pm);
    EXPECT_EQ((**device).gdType, c.indexed ? clutType : directType);
    DisposeGWorld(gw);
    EXPECT_EQ(QDError(), noErr);
  }
}

TEST(QDGWorld, BadRequestsAreRefused) {
  GWorldPtr gw = nullptr;
  Rect empty = R(0, 0, 0, 10), wide = R(0, 0, 5000, 2), ok = R(0, 0, 4, 4);
  EXPECT_EQ(NewGWorld(&gw, 32, &empty, nullptr, nullptr, 0), paramErr);
  EXPECT_EQ(NewGWorld(&gw, 24, &ok, nullptr, nullptr, 0), paramErr);
  // The width is what fails here: 5000 pixels of 4 bytes make rows of 20000 bytes, although the
  // whole world would take only 40000.
  EXPECT_EQ(NewGWorld(&gw, 32, &wide, nullptr, nullptr, 0), cNoMemErr);
  EXPECT_EQ(gw, nullptr);
  DisposeGWorld(nullptr);
  EXPECT_EQ(QDError(), paramErr);
}

TEST(QDGWorld, APurgedColourTableCountsAsNone) {
  auto table = reinterpret_cast<CTabHandle>(NewHandleClear(ColorTableSize(256)));
  // The handle stays valid but its block is gone, so reading the table through it would follow a
  // null pointer.
  EmptyHandle(reinterpret_cast<Handle>(table));
  GWorldPtr gw = nullptr;
  Rect bounds = R(0, 0, 4, 4);
  ASSERT_EQ(NewGWorld(&gw, 8, &bounds, table, nullptr, 0), noErr);
  CTabHandle used = (**GetGWorldPixMap(gw)).pmTable;
  ASSERT_NE(used, nullptr);
  EXPECT_EQ((**used).ctSize, 255);  // the standard table of 8 bits
  DisposeGWorld(gw);
  // The emptied handle still belongs to the test, because the world used another table.
  DisposeHandle(reinterpret_cast<Handle>(table));
}

TEST(QDGWorld, DepthZeroTakesTheScreensDepth) {
  GWorldPtr gw = nullptr;
  Rect bounds = R(0, 0, 4, 4);
  ASSERT_EQ(NewGWorld(&gw, 0, &bounds, nullptr, nullptr, 0), noErr);
  EXPECT_EQ(GetPixDepth(GetGWorldPixMap(gw)), 32);
  DisposeGWorld(gw);
}

TEST(QDGWorld, SetGWorldMakesTheWorldsDeviceCurrentAndRestores) {
  CGrafPtr oldPort;
  GDHandle oldDevice;
  GetGWorld(&oldPort, &oldDevice);
  GWorldPtr gw = nullptr;
  Rect bounds = R(0, 0, 4, 4);
  ASSERT_EQ(NewGWorld(&gw, 8, &bounds, nullptr, nullptr, 0), noErr);
  // With a null device, the world's own device becomes current along with its port.
  SetGWorld(gw, nullptr);
  CGrafPtr port;
  GDHandle device;
  GetGWorld(&port, &device);
  EXPECT_EQ(port, gw);
  EXPECT_EQ(device, GetGWorldDevice(gw));
  EXPECT_EQ(GetGDevice(), device);
  SetGWorld(oldPort, oldDevice);
  GetGWorld(&port, &device);
  EXPECT_EQ(port, oldPort);
  EXPECT_EQ(device, oldDevice);
  DisposeGWorld(gw);
}

TEST(QDGWorld, DisposingTheCurrentWorldLeavesAUsablePort) {
  GWorldPtr gw = nullptr;
  Rect bounds = R(0, 0, 4, 4);
  ASSERT_EQ(NewGWorld(&gw, 32, &bounds, nullptr, nullptr, 0), noErr);
  SetGWorld(gw, nullptr);
  // The world is still current here, so disposal must first move both port and device elsewhere;
  // otherwise later drawing would use freed memory.
  DisposeGWorld(gw);
  CGrafPtr port;
  GDHandle device;
  GetGWorld(&port, &device);
  // Only the pointer's value is compared; gw must not be followed any more.
  EXPECT_NE(port, gw);
  EXPECT_TRUE(IsValidPort(port));
  EXPECT_EQ(device, GetMainDevice());
}

TEST(QDGWorld, NoNewDeviceSharesTheGivenDevice) {
  GWorldPtr gw = nullptr;
  Rect bounds = R(0, 0, 4, 4);
  ASSERT_EQ(NewGWorld(&gw, 32, &bounds, nullptr, nullptr, noNewDevice), noErr);
  // With noNewDevice and a null device argument, the world falls back on the main screen's device.
  EXPECT_EQ(GetGWorldDevice(gw), GetMainDevice());
  DisposeGWorld(gw);
}

TEST(QDGWorld, ThirtyTwoBitPixelsArePadRedGreenBlueBytes) {
  qdtest::World w(2, 1);
  RGBColor c = Rgb(0x123456);
  SetCPixel(1, 0, &c);
  const UInt8* p = reinterpret_cast<const UInt8*>(GetPixBaseAddr(w.pixMap()));
  // Pixel 1 starts at byte 4. Reading single bytes makes the check independent of the host's byte
  // order.
  EXPECT_EQ(p[4], 0x00);
  EXPECT_EQ(p[5], 0x12);
  EXPECT_EQ(p[6], 0x34);
  EXPECT_EQ(p[7], 0x56);
}

// Runs `draw` with a world over the caller's `pixels` current, then disposes
// of the world again.
template <class Draw>
void DrawOverPixels(std::vector<UInt8>& pixels, UInt32 pixelFormat, Rect bounds, CTabHandle table,
                    SInt32 rowBytes, Draw draw) {
  GWorldPtr gw = nullptr;
  // A failed ASSERT returns from this helper only, which is why it returns void; the calling test
  // carries on to its own checks.
  ASSERT_EQ(NewGWorldFromPtr(&gw, pixelFormat, &bounds, table, nullptr, 0,
                             reinterpret_cast<Ptr>(pixels.data()), rowBytes),
            noErr);
  CGrafPtr savedPort;
  GDHandle savedDevice;
  GetGWorld(&savedPort, &savedDevice);
  SetGWorld(gw, nullptr);
  draw();
  // The saved port and device go back before the disposal, so the world is no longer current when
  // it goes.
  SetGWorld(savedPort, savedDevice);
  DisposeGWorld(gw);
}

TEST(QDGWorld, WorldsOverCallerMemoryAtDepthsOneEightAndThirtyTwo) {
  // A "0rgb" buffer shows as is; drawing lands in the caller's bytes.
  {
    std::vector<UInt8> pixels = {0, 0xAA, 0xBB, 0xCC, 0, 1, 2, 3};
    DrawOverPixels(pixels, k32ARGBPixelFormat, R(0, 0, 2, 1), nullptr, 8, [] {
      RGBColor c;
      GetCPixel(0, 0, &c);
      // Eight bits widen to sixteen by repeating: 0xAA becomes 0xAAAA.
      EXPECT_EQ(c.red, 0xAAAA);
      EXPECT_EQ(c.blue, 0xCCCC);
      RGBColor red = Rgb(0xFF0000);
      SetCPixel(1, 0, &red);
    });
    EXPECT_EQ(pixels, (std::vector<UInt8>{0, 0xAA, 0xBB, 0xCC, 0, 0xFF, 0, 0}));
  }
  {
    CTabHandle greys = GetCTable(40);
    std::vector<UInt8> pixels(8, 0);
    DrawOverPixels(pixels, 8, R(0, 0, 4, 2), greys, 4, [] {
      Rect r = R(1, 1, 3, 2);
      PaintRect(&r);
    });
    // The rectangle covers columns 1 and 2 of row 1, bytes 4 + 1 and 4 + 2, and black is entry 255
    // of table 40.
    EXPECT_EQ(pixels, (std::vector<UInt8>{0, 0, 0, 0, 0, 255, 255, 0}));
    DisposeCTable(greys);
  }
  {
    std::vector<UInt8> pixels(4, 0);
    DrawOverPixels(pixels, 1, R(0, 0, 16, 2), nullptr, 2, [] {
      MoveTo(3, 1);
      LineTo(9, 1);
    });
    // The line includes both ends, columns 3 to 9. Row 1 starts at byte 2: columns 3 to 7 fill its
    // low five bits, 0x1F, and columns 8 and 9 the top two of the next byte, 0xC0.
    EXPECT_EQ(pixels, (std::vector<UInt8>{0, 0, 0x1F, 0xC0}));
  }
}

TEST(QDGWorld, CallerMemoryWithTooFewRowBytesIsRefused) {
  UInt8 pixels[16];
  GWorldPtr gw = nullptr;
  Rect bounds = R(0, 0, 4, 2);
  // Four pixels of 4 bytes need 16 bytes a row, twice what is offered.
  EXPECT_EQ(NewGWorldFromPtr(&gw, 32, &bounds, nullptr, nullptr, 0, reinterpret_cast<Ptr>(pixels), 8), paramErr);
  EXPECT_EQ(NewGWorldFromPtr(&gw, 32, &bounds, nullptr, nullptr, 0, nullptr, 16), paramErr);
  // The row length is enough this time, so the refusal comes from the pixel format alone.
  EXPECT_EQ(NewGWorldFromPtr(&gw, FourCC("2vuy"), &bounds, nullptr, nullptr, 0, reinterpret_cast<Ptr>(pixels), 16),
            paramErr);
}

TEST(QDGWorld, PortOverCallerPixelsDescribedByHand) {
  // What an off-screen buffer over an image buffer does: a fresh port whose
  // pixel map is filled in to describe the caller's 8-bit pixels.
  std::vector<UInt8> pixels(6 * 3, 0);
  CGrafPtr port = CreateNewPort();
  ASSERT_NE(port, nullptr);
  Rect bounds = R(0, 0, 6, 3);
  SetPortBounds(port, &bounds);
  RgnHandle vis = NewRgn();
  RectRgn(vis, &bounds);
  // The region can be disposed of next because the port does not hold on to this handle.
  SetPortVisibleRegion(port, vis);
  DisposeRgn(vis);
  // This is the port's own map, not a copy, so filling in its fields redirects the port's drawing
  // to the caller's pixels.
  PixMapHandle pm = GetPortPixMap(port);
  CTabHandle greys = GetCTable(40);
  (**pm).baseAddr = reinterpret_cast<Ptr>(pixels.data());
  (**pm).rowBytes = SInt16(0x8000 | 6);
  (**pm).bounds = bounds;
  (**pm).pixelType = 0;
  (**pm).pixelSize = 8;
  (**pm).cmpCount = 1;
  (**pm).cmpSize = 8;
  (**pm).pmTable = greys;
  CGrafPtr savedPort;
  GDHandle savedDevice;
  GetGWorld(&savedPort, &savedDevice);
  SetPort(port);
  // ClipRect acts on the current port, so it has to come after SetPort.
  ClipRect(&bounds);
  Rect r = R(2, 1, 4, 3);
  PaintRect(&r);
  SetGWorld(savedPort, savedDevice);
  // Columns 2 and 3 of rows 1 and 2 were painted; these two bytes are opposite corners of that
  // block, at 6 bytes a row.
  EXPECT_EQ(pixels[1 * 6 + 2], 255);
  EXPECT_EQ(pixels[2 * 6 + 3], 255);
  EXPECT_EQ(pixels[0], 0);
  (**pm).pmTable = nullptr;  // the table is the caller's, as the pixels are
  // The map's field was cleared first, so the table is freed here and not again by DisposePort.
  DisposeCTable(greys);
  DisposePort(port);
  EXPECT_EQ(QDError(), noErr);
}

}  // namespace
