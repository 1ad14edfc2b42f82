// SPDX-License-Identifier: GPL-3.0-or-later
#include "QDTestWorld.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/QuickDraw.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using qdtest::kBlack;
using qdtest::kWhite;
using qdtest::FillTagged;
using qdtest::R;
using qdtest::Rgb;
using qdtest::Tag;
using qdtest::World;

PicHandle Open(const Rect& frame) {
  OpenCPicParams params{frame, IntToFixed(72), IntToFixed(72), -2, 0, 0};
  return OpenCPicture(&params);
}

const BitMap* PortBits() {
  CGrafPtr port;
  GetPort(&port);
  return GetPortBitMapForCopyBits(port);
}

void ExpectSamePixels(const World& a, const World& b, SInt16 width, SInt16 height) {
  for (SInt16 v = 0; v < height; ++v) {
    for (SInt16 h = 0; h < width; ++h) ASSERT_EQ(a.At(h, v), b.At(h, v)) << h << "," << v;
  }
}

struct Script {
  const char* name;
  std::function<void(const BitMap* source)> draw;
};

// Each kind of drawing a picture holds, played at its frame's own size,
// lands on the same pixels as drawing it directly; recording draws nothing
// and the player leaves the port's colours and pen as they were.
TEST(QDPictures, PlayedAtItsFrameAPictureDrawsWhatItRecorded) {
  const Script scripts[] = {
      {"paint in the foreground colour",
       [](const BitMap*) {
         RGBColor red = Rgb(0xD02010);
         RGBForeColor(&red);
         Rect r = R(2, 3, 15, 11);
         PaintRect(&r);
       }},
      {"wide frame in xor over paint",
       [](const BitMap*) {
         Rect r = R(1, 1, 20, 16);
         PaintRect(&r);
         PenSize(3, 2);
         PenMode(patXor);
         Rect f = R(4, 2, 18, 14);
         FrameRect(&f);
       }},
      {"erase in a background colour, then invert",
       [](const BitMap*) {
         RGBColor blue = Rgb(0x1030C0);
         RGBBackColor(&blue);
         Rect r = R(0, 0, 12, 12);
         EraseRect(&r);
         Rect i = R(6, 6, 22, 18);
         InvertRect(&i);
       }},
      {"fill with a pattern and with a colour pattern",
       [](const BitMap*) {
         RGBColor green = Rgb(0x20A040);
         RGBForeColor(&green);
         Pattern gray;
         Rect r = R(0, 0, 14, 20);
         FillRect(&r, GetQDGlobalsGray(&gray));
         PixPatHandle pp = NewPixPat();
         RGBColor c = Rgb(0x8040C0);
         MakeRGBPat(pp, &c);
         Rect r2 = R(10, 5, 24, 9);
         FillCRect(&r2, pp);
         DisposePixPat(pp);
       }},
      {"pixels colourised by the foreground colour",
       [](const BitMap* source) {
         RGBColor red = Rgb(0xFF0000);
         RGBForeColor(&red);
         Rect from = R(0, 0, 6, 5), to = R(3, 4, 9, 9);
         CopyBits(source, PortBits(), &from, &to, srcCopy, nullptr);
       }},
      {"pixels scaled with dithering, the source rectangle leaving the source",
       [](const BitMap* source) {
         Rect from = R(-2, 2, 8, 7), to = R(1, 1, 21, 11);
         CopyBits(source, PortBits(), &from, &to, srcCopy | ditherCopy, nullptr);
       }},
      {"pixels over paint, transparent",
       [](const BitMap* source) {
         Rect r = R(0, 0, 24, 20);
         PaintRect(&r);
         RGBColor back = Rgb(Tag(1, 1));
         RGBBackColor(&back);
         Rect from = R(0, 0, 6, 5), to = R(5, 5, 11, 10);
         CopyBits(source, PortBits(), &from, &to, transparent, nullptr);
       }},
  };
  World source(6, 5);
  FillTagged(6, 5);
  const Rect frame = R(0, 0, 24, 20);
  for (const Script& s : scripts) {
    SCOPED_TRACE(s.name);
    World direct(24, 20);
    s.draw(source.bits());
    World recorded(24, 20);
    PicHandle pic = Open(frame);
    ASSERT_NE(pic, nullptr);
    s.draw(source.bits());
    ClosePicture();
    EXPECT_EQ(QDError(), noErr);
    EXPECT_EQ(recorded.Count(frame, kWhite), 24 * 20);
    Rect bounds{};
    EXPECT_EQ(QDGetPictureBounds(pic, &bounds), noErr);
    EXPECT_TRUE(EqualRect(&bounds, &frame));
    EXPECT_EQ(be::Get16(*pic), UInt16(GetHandleSize(reinterpret_cast<Handle>(pic))));
    World played(24, 20);
    DrawPicture(pic, &frame);
    EXPECT_EQ(QDError(), noErr);
    ExpectSamePixels(direct, played, 24, 20);
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    EXPECT_EQ(fore.red | fore.green | fore.blue, 0);
    EXPECT_EQ(back.red & back.green & back.blue, 0xFFFF);
    KillPicture(pic);
  }
}

TEST(QDPictures, ScaledPlaybackScalesPixelsAndPens) {
  World source(4, 3);
  FillTagged(4, 3);
  World w(40, 40);
  PicHandle pixels = Open(R(0, 0, 4, 3));
  Rect from = R(0, 0, 4, 3);
  CopyBits(source.bits(), PortBits(), &from, &from, srcCopy, nullptr);
  ClosePicture();
  PicHandle frame = Open(R(0, 0, 10, 10));
  Rect box = R(0, 0, 10, 10);
  FrameRect(&box);
  ClosePicture();

  Rect doubled = R(10, 10, 18, 16);
  DrawPicture(pixels, &doubled);
  for (SInt16 v = 10; v < 16; ++v) {
    for (SInt16 h = 10; h < 18; ++h) ASSERT_EQ(w.At(h, v), Tag((h - 10) / 2, (v - 10) / 2)) << h << "," << v;
  }
  EXPECT_EQ(w.At(18, 12), kWhite);

  Rect big = R(0, 20, 20, 40), small = R(25, 0, 30, 5);
  DrawPicture(frame, &big);
  DrawPicture(frame, &small);
  EXPECT_EQ(w.At(1, 30), kBlack);  // a 1-pixel pen drawn twice the size is 2 pixels
  EXPECT_EQ(w.At(2, 30), kWhite);
  EXPECT_EQ(w.At(25, 2), kBlack);  // and half the size still 1 pixel
  EXPECT_EQ(w.At(26, 2), kWhite);
  KillPicture(pixels);
  KillPicture(frame);
}

// The frame, wherever it lies, maps onto the destination, and nothing is
// drawn outside the destination.
TEST(QDPictures, PlaybackIsClippedToTheDestination) {
  World w(50, 50);
  PicHandle pic = Open(R(5, 5, 15, 15));
  Rect all = R(0, 0, 20, 20), corner = R(5, 5, 7, 7);
  PaintRect(&all);
  RGBColor red = Rgb(0xFF0000);
  RGBForeColor(&red);
  PaintRect(&corner);
  ClosePicture();
  Rect dst = R(30, 30, 40, 40);
  DrawPicture(pic, &dst);
  EXPECT_EQ(w.Count(R(0, 0, 50, 50), kWhite), 50 * 50 - 100);
  EXPECT_EQ(w.Count(dst, 0xFF0000), 4);
  EXPECT_EQ(w.At(30, 30), 0xFF0000u);
  KillPicture(pic);
}

// A byte copy of the block is the same picture, and drawing a picture while
// another records adds what it draws to that one.
TEST(QDPictures, CopiesAndNestedRecordingsDrawTheSame) {
  World source(6, 5);
  FillTagged(6, 5);
  World w(30, 10);
  PicHandle pic = Open(R(0, 0, 10, 10));
  Rect from = R(0, 0, 6, 5), to = R(1, 1, 9, 9), bar = R(0, 8, 10, 10);
  CopyBits(source.bits(), PortBits(), &from, &to, srcCopy, nullptr);
  PaintRect(&bar);
  ClosePicture();
  Handle copy = reinterpret_cast<Handle>(pic);
  ASSERT_EQ(HandToHand(&copy), noErr);
  PicHandle nested = Open(R(0, 0, 10, 10));
  Rect same = R(0, 0, 10, 10);
  DrawPicture(pic, &same);
  ClosePicture();
  Rect first = R(0, 0, 10, 10), second = R(10, 0, 20, 10), third = R(20, 0, 30, 10);
  DrawPicture(pic, &first);
  KillPicture(pic);
  DrawPicture(reinterpret_cast<PicHandle>(copy), &second);
  DrawPicture(nested, &third);
  for (SInt16 v = 0; v < 10; ++v) {
    for (SInt16 h = 0; h < 10; ++h) {
      ASSERT_EQ(w.At(h, v), w.At(SInt16(h + 10), v)) << h << "," << v;
      ASSERT_EQ(w.At(h, v), w.At(SInt16(h + 20), v)) << h << "," << v;
    }
  }
  EXPECT_EQ(w.At(1, 1), Tag(0, 0));
  DisposeHandle(copy);
  KillPicture(nested);
}

// Sources wider than a 32-bit pixel map row play back in strips.
TEST(QDPictures, WideSourcesPlayBackWhole) {
  World source(5000, 2, 8);
  for (SInt16 h = 0; h < 5000; h += 7) {
    RGBColor c = Rgb(h % 2 ? 0xFF0000 : 0x0000FF);
    SetCPixel(h, 1, &c);
  }
  World direct(2500, 2);
  Rect from = R(0, 0, 5000, 2), to = R(0, 0, 2500, 2);
  CopyBits(source.bits(), PortBits(), &from, &to, srcCopy, nullptr);
  World played(2500, 2);
  PicHandle pic = Open(to);
  CopyBits(source.bits(), PortBits(), &from, &to, srcCopy, nullptr);
  ClosePicture();
  DrawPicture(pic, &to);
  ExpectSamePixels(direct, played, 2500, 2);
  EXPECT_EQ(played.At(2499, 1), 0x0000FFu);  // source column 4998 = 7 x 714, even
  KillPicture(pic);
}

std::vector<UInt8> Bytes(PicHandle pic) {
  const auto* p = reinterpret_cast<const UInt8*>(*pic);
  return std::vector<UInt8>(p, p + GetHandleSize(reinterpret_cast<Handle>(pic)));
}

// The stored form, byte for byte: header and clip, the colours in force,
// then an indexed map's pixels with its colour table (rows shorter than 8
// bytes are not packed), and the end.
TEST(QDPictures, AnIndexedMapIsStoredWithItsColourTable) {
  UInt8 pixels[4] = {0xA0, 0x00, 0x40, 0x00};  // rows 1 0 1 and 0 1 0
  CTabHandle table = reinterpret_cast<CTabHandle>(NewHandleClear(ColorTableSize(2)));
  (**table).ctSeed = 77;
  (**table).ctSize = 1;
  (**table).ctTable[0] = ColorSpec{0, Rgb(0xFF0000)};
  (**table).ctTable[1] = ColorSpec{1, Rgb(0x0000FF)};
  PixMap pm{};
  pm.baseAddr = reinterpret_cast<Ptr>(pixels);
  pm.rowBytes = SInt16(0x8000 | 2);
  pm.bounds = R(0, 0, 3, 2);
  pm.pixelSize = 1;
  pm.cmpCount = 1;
  pm.cmpSize = 1;
  pm.pmTable = table;
  World w(3, 2);
  const Rect frame = R(0, 0, 3, 2);
  PicHandle pic = Open(frame);
  CopyBits(reinterpret_cast<const BitMap*>(&pm), PortBits(), &frame, &frame, srcCopy, nullptr);
  ClosePicture();
  const std::vector<UInt8> want = {
      0x00, 0xA6, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03,  // size, frame
      0x00, 0x11, 0x02, 0xFF,                                      // version 2
      0x0C, 0x00, 0xFF, 0xFE, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00,  // header, 72 dpi
      0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x1E,                                                  // default highlight
      0x00, 0x01, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03,  // clip
      0x00, 0x1A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,              // black foreground
      0x00, 0x1B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,              // white background
      0x00, 0x98, 0x80, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03,  // pixels: row bytes, bounds
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,              // version, packing
      0x00, 0x48, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00,              // resolution
      0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01,              // indexed, 1 bit
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x4D, 0x00, 0x00, 0x00, 0x01,              // table: seed 77, 2 entries
      0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00,              // red
      0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF,              // blue
      0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03,              // source
      0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00,  // destination, source copy
      0xA0, 0x00, 0x40, 0x00,                                      // the rows
      0x00, 0xFF,
  };
  EXPECT_EQ(Bytes(pic), want);
  World played(3, 2);
  DrawPicture(pic, &frame);
  EXPECT_EQ(played.At(0, 0), 0x0000FFu);
  EXPECT_EQ(played.At(1, 0), 0xFF0000u);
  EXPECT_EQ(played.At(1, 1), 0x0000FFu);
  KillPicture(pic);
  DisposeHandle(reinterpret_cast<Handle>(table));
}

// Rows of 8 bytes and more are PackBits runs with their byte count; a
// picture written elsewhere with ovals and round rectangles plays too.
TEST(QDPictures, PackedRowsAndStoredShapesPlayBack) {
  World source(40, 3, 8);
  for (SInt16 h = 0; h < 40; h += 3) {
    RGBColor c = Rgb(h < 20 ? 0xFF0000 : 0x00FF00);
    SetCPixel(h, 1, &c);
  }
  const Rect frame = R(0, 0, 40, 3);
  World direct(40, 3);
  CopyBits(source.bits(), PortBits(), &frame, &frame, srcCopy, nullptr);
  World played(40, 3);
  PicHandle pic = Open(frame);
  CopyBits(source.bits(), PortBits(), &frame, &frame, srcCopy, nullptr);
  ClosePicture();
  const std::vector<UInt8> stored = Bytes(pic);
  // 2184 bytes of picture around the rows (the standard table's 256
  // entries among them); unpacked, the rows would take 3 x (1 + 40).
  EXPECT_LT(stored.size(), 2184u + 3 * 41) << "the white rows are runs";
  DrawPicture(pic, &frame);
  ExpectSamePixels(direct, played, 40, 3);
  KillPicture(pic);

  const std::vector<UInt8> shapes = {
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x20, 0x00, 0x11, 0x02, 0xFF,
      0x0C, 0x00, 0xFF, 0xFE, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x1A, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00,                          // red
      0x00, 0x51, 0x00, 0x02, 0x00, 0x02, 0x00, 0x1E, 0x00, 0x1E,              // paint oval
      0x00, 0x1A, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF,                          // blue
      0x00, 0x0B, 0x00, 0x04, 0x00, 0x04, 0x00, 0x41, 0x00, 0x0E, 0x00, 0x0E,  // oval size, paint round rect
      0x00, 0x12, 0x00, 0x12, 0x00, 0xA0, 0x00, 0x05,                          // a comment
      0x00, 0xFF,
  };
  Handle h = NewHandle(Size(shapes.size()));
  std::copy(shapes.begin(), shapes.end(), *h);
  World w(32, 32);
  Rect all = R(0, 0, 32, 32);
  DrawPicture(reinterpret_cast<PicHandle>(h), &all);
  EXPECT_EQ(QDError(), noErr);
  EXPECT_EQ(w.At(16, 4), 0xFF0000u);
  EXPECT_EQ(w.At(16, 16), 0x0000FFu);
  EXPECT_EQ(w.At(0, 0), kWhite);
  EXPECT_EQ(w.At(31, 16), kWhite);
  DisposeHandle(h);
}

// Ovals are made row by row over their whole height: a picture whose
// ovals, scaled to the destination, span more than half a million rows (a
// few bytes an oval, repeated by the same-oval opcode) is refused and draws
// nothing; eight as tall as the coordinate plane still play.
TEST(QDPictures, OvalsSpanningTooManyRowsAreRefused) {
  const struct {
    int ovals;
    OSErr said;
  } kCases[] = {{8, noErr}, {9, paramErr}, {1000, paramErr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.ovals);
    // A 2 x 2 frame played into 40 x 40: the plane's ovals, scaled, clamp
    // to the plane (65,534 rows each).
    std::vector<UInt8> b = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x11, 0x02, 0xFF,
                            0x00, 0x51, 0x80, 0x00, 0x80, 0x00, 0x7F, 0xFF, 0x7F, 0xFF};  // paint oval
    for (int i = 1; i < c.ovals; ++i) b.insert(b.end(), {0x00, 0x59});  // paint the same oval
    b.insert(b.end(), {0x00, 0xFF});
    Handle h = NewHandle(Size(b.size()));
    std::copy(b.begin(), b.end(), *h);
    World w(40, 40);
    Rect all = R(0, 0, 40, 40);
    DrawPicture(reinterpret_cast<PicHandle>(h), &all);
    EXPECT_EQ(QDError(), c.said);
    EXPECT_EQ(w.Count(all, kWhite), c.said == noErr ? 0 : 1600);
    DisposeHandle(h);
  }
}

TEST(QDPictures, BlocksThatAreNoWholePictureAreRefused) {
  World w(20, 20);
  PicHandle pic = Open(R(0, 0, 20, 20));
  Rect r = R(0, 0, 20, 20);
  PaintRect(&r);
  ClosePicture();
  Handle cut = reinterpret_cast<Handle>(pic);
  ASSERT_EQ(HandToHand(&cut), noErr);
  SetHandleSize(cut, GetHandleSize(cut) - 1);
  Handle zeros = NewHandleClear(64);
  Handle bad[] = {nullptr, cut, zeros};
  for (Handle h : bad) {
    DrawPicture(reinterpret_cast<PicHandle>(h), &r);
    EXPECT_EQ(QDError(), paramErr);
  }
  DrawPicture(pic, nullptr);
  EXPECT_EQ(QDError(), paramErr);
  EXPECT_EQ(w.Count(r, kWhite), 400);
  KillPicture(pic);
  DrawPicture(pic, &r);  // a killed picture
  EXPECT_EQ(QDError(), paramErr);
  DisposeHandle(cut);
  DisposeHandle(zeros);
}

TEST(QDPictures, RecordingMistakesAreRefusedAndThePenComesBack) {
  World source(4, 4);
  World w(20, 20);
  EXPECT_EQ(OpenCPicture(nullptr), nullptr);
  EXPECT_EQ(QDError(), paramErr);
  ClosePicture();
  EXPECT_EQ(QDError(), paramErr);
  PicHandle pic = Open(R(0, 0, 20, 20));
  EXPECT_EQ(Open(R(0, 0, 5, 5)), nullptr);  // one picture at a time
  RgnHandle mask = NewRgn();
  Rect r = R(0, 0, 4, 4);
  CopyBits(source.bits(), PortBits(), &r, &r, srcCopy, mask);
  EXPECT_EQ(QDError(), paramErr);
  DisposeRgn(mask);
  MoveTo(0, 10);
  LineTo(19, 10);  // hidden, not recorded
  ClosePicture();
  EXPECT_EQ(QDError(), noErr);
  EXPECT_EQ(w.Count(R(0, 0, 20, 20), kWhite), 400);
  LineTo(19, 12);
  EXPECT_EQ(w.At(19, 12), kBlack);
  Rect all = R(0, 0, 20, 20);
  EraseRect(&all);
  DrawPicture(pic, &all);  // holds nothing
  EXPECT_EQ(w.Count(all, kWhite), 400);
  KillPicture(pic);
}

// A picture killed while recording is never written again; a port disposed
// of while recording leaves the picture as far as it went.
TEST(QDPictures, KilledPicturesAndDisposedPortsEndTheRecording) {
  World w(10, 10);
  Rect r = R(0, 0, 10, 10);
  PicHandle killed = Open(r);
  KillPicture(killed);
  PaintRect(&r);
  ClosePicture();
  EXPECT_EQ(QDError(), noErr);

  PicHandle kept = nullptr;
  {
    World recording(10, 10);
    kept = Open(r);
    PaintRect(&r);
  }
  DrawPicture(kept, &r);
  EXPECT_EQ(QDError(), noErr);
  EXPECT_EQ(w.Count(r, kBlack), 100);
  KillPicture(kept);
}

TEST(QDPictures, APictureThatCannotGrowKeepsWhatItHad) {
  World source(200, 200);
  World w(10, 10);
  Rect r = R(0, 0, 10, 10), half = R(0, 0, 5, 10), all = R(0, 0, 200, 200);
  PicHandle pic = Open(r);
  PaintRect(&half);
  TBSetMemoryLimit(TBBytesInUse() + 4096);
  CopyBits(source.bits(), PortBits(), &all, &r, srcCopy, nullptr);  // 160,000 bytes of pixels
  TBSetMemoryLimit(0);
  PaintRect(&r);  // after a failure nothing more is recorded
  ClosePicture();
  EXPECT_EQ(QDError(), memFullErr);
  DrawPicture(pic, &r);
  EXPECT_EQ(QDError(), noErr);
  EXPECT_EQ(w.Count(r, kBlack), 50);
  KillPicture(pic);
}

}  // namespace
