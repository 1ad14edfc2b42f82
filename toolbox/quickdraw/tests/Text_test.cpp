// SPDX-License-Identifier: GPL-3.0-or-later
#include "QDTestWorld.h"

#include <toolbox/QuickDraw.h>
#include <toolbox/TextLayout.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using qdtest::kBlack;
using qdtest::kWhite;
using qdtest::R;
using qdtest::World;

// A length-prefixed copy of a C string.
struct PStr {
  // The length goes into a single byte, so the text must not be longer than 255 characters. The
  // array starts out zeroed and only the length and the text are written.
  explicit PStr(const char* s) {
    bytes[0] = UInt8(std::strlen(s));
    std::memcpy(bytes + 1, s, bytes[0]);
  }
  // Takes the length from the first byte, so it shows any shortening a call has made in place.
  std::string str() const { return std::string(reinterpret_cast<const char*>(bytes + 1), bytes[0]); }
  Str255 bytes{};
};

// Ink of a colour channel: 0 for white, 255 for black.
int Darkness(UInt32 c) { return 255 - int(c & 0xFF); }

// The rows and columns of a world that hold any ink inside r.
Rect InkBounds(const World& w, const Rect& r) {
  // Starts inside out, so the first inked pixel sets all four edges. With no ink the right edge
  // stays at -32768, which the missing-font test checks for.
  Rect ink{32767, 32767, -32768, -32768};
  for (SInt16 v = r.top; v < r.bottom; ++v) {
    for (SInt16 h = r.left; h < r.right; ++h) {
      if (w.At(h, v) == kWhite) continue;
      ink.top = std::min(ink.top, v);
      ink.left = std::min(ink.left, h);
      // One is added because bottom and right lie just outside the ink, as in other rectangles
      // here.
      ink.bottom = std::max<SInt16>(ink.bottom, SInt16(v + 1));
      ink.right = std::max<SInt16>(ink.right, SInt16(h + 1));
    }
  }
  return ink;
}

TEST(QDText, MetricsAndWidthsComeFromTheFace) {
  World w(8, 8);
  PStr hello("Hello, world");
  int previousHeight = 0;
  // Sizes must rise from one to the next, because each height is compared with the one before.
  for (SInt16 size : {9, 12, 18, 24, 40}) {
    SCOPED_TRACE(size);
    TextSize(size);
    FontInfo info;
    GetFontInfo(&info);
    // The line is about the size asked for, and grows with it.
    const int height = info.ascent + info.descent;
    EXPECT_GE(height, size);
    // For size 9 the limit is 27 / 2 + 1 = 14 in whole numbers.
    EXPECT_LE(height, size * 3 / 2 + 1);
    EXPECT_GT(height, previousHeight);
    previousHeight = height;
    EXPECT_GE(info.leading, 0);
    EXPECT_GE(info.widMax, CharWidth('W'));
    // Proportional: a W is wider than an i; widths add up.
    EXPECT_GT(CharWidth('W'), CharWidth('i'));
    int sum = 0;
    for (int i = 1; i <= hello.bytes[0]; ++i) sum += CharWidth(hello.bytes[i]);
    EXPECT_EQ(StringWidth(hello.bytes), sum);
    // The second argument is the first byte to measure and the third is the count, so 2 and 3 pick
    // "cde" out of "abcdef".
    EXPECT_EQ(TextWidth("abcdef", 2, 3), TextWidth("cde", 0, 3));
  }
  // Size 0 asks for the default size, which must measure the same as 12.
  TextSize(0);
  const SInt16 byDefault = StringWidth(hello.bytes);
  TextSize(12);
  EXPECT_EQ(StringWidth(hello.bytes), byDefault);
  TextFace(bold);
  EXPECT_GT(StringWidth(hello.bytes), byDefault);
  TextFace(normal);
  TextFont(monaco);
  EXPECT_EQ(CharWidth('W'), CharWidth('i'));
  // The text has 12 characters, and in a fixed-width face all of them are as wide as the x.
  EXPECT_EQ(StringWidth(hello.bytes), 12 * CharWidth('x'));
}

TEST(QDText, SpaceExtraWidensSpacesOnly) {
  World w(8, 8);
  PStr s("a b c");
  const SInt16 plain = StringWidth(s.bytes), a = CharWidth('a');
  SpaceExtra(IntToFixed(1) / 2);
  // The string has two spaces with half a pixel extra each. The halves must be summed before
  // rounding; rounding at each space would add 0 or 2.
  EXPECT_EQ(StringWidth(s.bytes), plain + 1);  // two half pixels
  EXPECT_EQ(CharWidth('a'), a);
}

TEST(QDText, DrawStringInksAntiAliasedPixelsInTheLineAndAdvancesThePen) {
  World w(80, 24);
  MoveTo(2, 16);
  PStr s("Hi");
  const SInt16 width = StringWidth(s.bytes);
  DrawString(s.bytes);
  Point pen;
  GetPen(&pen);
  // The pen moves by exactly the measured width, so text drawn next continues where this ended.
  EXPECT_EQ(pen.h, 2 + width);
  EXPECT_EQ(pen.v, 16);
  FontInfo info;
  GetFontInfo(&info);
  const Rect ink = InkBounds(w, R(0, 0, 80, 24));
  EXPECT_GE(ink.top, 16 - info.ascent);
  EXPECT_LE(ink.bottom, 16);  // neither letter descends
  EXPECT_GE(ink.left, 2);
  EXPECT_LE(ink.right, 2 + width);
  // Cap height: an H stands most of the ascent high.
  EXPECT_GE(ink.bottom - ink.top, info.ascent * 2 / 3);
  // Edges are smoothed: some pixels are neither white nor black, and the
  // stems are solid.
  int grey = 0, black = 0;
  for (SInt16 v = 0; v < 24; ++v) {
    for (SInt16 h = 0; h < 80; ++h) {
      const UInt32 c = w.At(h, v);
      // Counts every partly inked pixel, while the next line counts those with more than 200 of
      // 255 ink; a dark edge pixel can fall in both.
      grey += c != kWhite && c != kBlack;
      black += Darkness(c) > 200;
    }
  }
  EXPECT_GT(grey, 0);
  EXPECT_GT(black, 10);
}

TEST(QDText, SameTextDrawsTheSamePixelsAtAnyPlace) {
  World w(80, 50);
  PStr s("Ag@");
  MoveTo(0, 14);
  DrawString(s.bytes);
  MoveTo(20, 39);
  DrawString(s.bytes);
  for (SInt16 v = 0; v < 25; ++v) {
    // The second copy was drawn 20 columns to the right and 25 rows down, so each pixel of the
    // first block is compared with its counterpart at that offset.
    for (SInt16 h = 0; h < 20; ++h) ASSERT_EQ(w.At(h, v), w.At(SInt16(h + 20), SInt16(v + 25))) << h << "," << v;
  }
  // The descender of 'g' reaches below the baseline.
  const SInt16 a = CharWidth('A');
  // The g starts where the A ends, and rows 15 to 18 lie below the baseline at 14. Some of this
  // strip must be white and some inked, so the count lies between 0 and its full area of four
  // rows.
  EXPECT_GT(w.Count(R(a, 15, SInt16(a + CharWidth('g')), 19), kWhite), 0);
  EXPECT_LT(w.Count(R(a, 15, SInt16(a + CharWidth('g')), 19), kWhite), CharWidth('g') * 4);
}

TEST(QDText, LargerSizesDrawLargerGlyphs) {
  World w(80, 60);
  PStr s("H");
  MoveTo(0, 20);
  DrawString(s.bytes);
  TextSize(24);
  MoveTo(20, 50);
  DrawString(s.bytes);
  // The first glyph lies left of column 20 and above row 25 and the second beyond both, so each
  // area holds one letter.
  const Rect small = InkBounds(w, R(0, 0, 20, 25)), large = InkBounds(w, R(20, 25, 80, 60));
  const int smallHeight = small.bottom - small.top, largeHeight = large.bottom - large.top;
  // Size 24 is twice the default 12. The tolerance allows for edges rounded to whole pixels.
  EXPECT_NEAR(largeHeight, 2 * smallHeight, 2);
  EXPECT_NEAR(large.right - large.left, 2 * (small.right - small.left), 3);
  EXPECT_EQ(small.bottom, 20);  // both stand on their baselines
  EXPECT_EQ(large.bottom, 50);
}

TEST(QDText, ModesCopyXorAndColour) {
  World w(90, 40);
  RGBColor red{0xFFFF, 0, 0}, grey{0x8080, 0x8080, 0x8080};
  Rect all = R(0, 0, 90, 40);
  RGBForeColor(&grey);
  // A mid-grey ground tells the modes apart: white can only come from the background colour, and
  // 0x7F7F7F only from inverting the ground.
  PaintRect(&all);
  RGBForeColor(&red);
  TextSize(24);
  FontInfo info;
  GetFontInfo(&info);
  PStr s("I");
  const SInt16 width = StringWidth(s.bytes);
  // srcCopy fills the cell with the background colour first.
  TextMode(srcCopy);
  MoveTo(0, 30);
  DrawString(s.bytes);
  // The cell runs from the ascent above the baseline to the descent below it, and no grey may be
  // left anywhere in it.
  EXPECT_EQ(w.Count(R(0, SInt16(30 - info.ascent), width, SInt16(30 + info.descent)), 0x808080), 0);
  EXPECT_GT(w.Count(R(0, 0, width, 40), 0xFF0000), 0);  // the stem's solid middle
  // srcOr leaves the background and mixes the edges with it.
  TextMode(srcOr);
  MoveTo(30, 30);
  DrawString(s.bytes);
  EXPECT_GT(w.Count(R(30, 0, SInt16(30 + width), 40), 0xFF0000), 0);
  EXPECT_GT(w.Count(R(30, 0, SInt16(30 + width), 40), 0x808080), 0);
  // No white may appear, as this mode must not bring in the background colour.
  EXPECT_EQ(w.Count(R(30, 0, SInt16(30 + width), 40), kWhite), 0);
  // srcXor twice restores.
  TextMode(srcXor);
  MoveTo(60, 30);
  DrawString(s.bytes);
  // The solid part of the letter inverts the ground: 0xFF - 0x80 = 0x7F in each component. The red
  // foreground does not show.
  EXPECT_GT(w.Count(R(60, 0, SInt16(60 + width), 40), 0x7F7F7F), 0);
  MoveTo(60, 30);
  DrawString(s.bytes);
  // All 30 by 40 pixels must be grey again, the smoothed edges included.
  EXPECT_EQ(w.Count(R(60, 0, 90, 40), 0x808080), 30 * 40);
}

TEST(QDText, UnderlineAndBoldChangeTheInk) {
  World w(60, 20);
  PStr s("ii");
  TextFace(underline);
  MoveTo(0, 12);
  DrawString(s.bytes);
  const SInt16 width = StringWidth(s.bytes);
  // A solid line under the whole run, below the baseline.
  int underlined = 0;
  // The row that holds the line depends on the font, so every row from the baseline down is tried
  // and the fullest one kept. It must be black over the whole width of the text.
  for (SInt16 v = 12; v < 20; ++v) underlined = std::max(underlined, w.Count(R(0, v, width, SInt16(v + 1)), kBlack));
  EXPECT_EQ(underlined, width);
  auto darkness = [](const World& world) {
    int sum = 0;
    for (SInt16 v = 0; v < 20; ++v) {
      for (SInt16 h = 0; h < 60; ++h) sum += Darkness(world.At(h, v));
    }
    return sum;
  };
  // A new world brings a new port with plain text settings, so the underline set on the first one
  // does not carry over.
  World b(60, 20);
  MoveTo(0, 12);
  DrawString(s.bytes);
  const int plain = darkness(b);
  World bb(60, 20);
  TextFace(bold);
  MoveTo(0, 12);
  DrawString(s.bytes);
  EXPECT_GT(darkness(bb), plain);
  World it(60, 20);
  TextFace(italic);
  MoveTo(0, 12);
  DrawString(s.bytes);
  // Slanted: the top of the stems lies further right than their foot.
  const Rect top = InkBounds(it, R(0, 0, 60, 7)), foot = InkBounds(it, R(0, 9, 60, 12));
  // Rows 0 to 6 hold the upper part of the letters and rows 9 to 11 the part just above the
  // baseline at 12. An upright face would give nearly the same right edge in both.
  EXPECT_GT(top.right, foot.right);
}

TEST(QDText, FontconfigFindsTheSameFaceAsThePinnedFolder) {
  World w(8, 8);
  PStr s("Scanner settings");
  const SInt16 pinned = StringWidth(s.bytes);
  TBSetFontFolder(nullptr);
  EXPECT_EQ(StringWidth(s.bytes), pinned);
  // The font folder outlives the test's world, so it is put back for the tests that follow.
  TBSetFontFolder(std::getenv("SUITE_FONT_DIR"));
}

// Without the font, text takes room but draws no ink, and standard error
// says why once, however much is drawn and however often the faces are
// looked for again.
TEST(QDText, AMissingFontIsSaidOnceOnStandardError) {
  const std::string empty = ::testing::TempDir() + "qdtext-no-fonts";
  std::filesystem::create_directories(empty);
  World w(80, 20);
  PStr s("Scanner");
  // Capturing starts before the folder is changed, so a message is caught whether it comes from
  // the search or from the drawing.
  testing::internal::CaptureStderr();
  for (int pass = 0; pass < 2; ++pass) {
    TBSetFontFolder(empty.c_str());
    MoveTo(2, 15);
    DrawString(s.bytes);
    // Widths must stay positive without a font, so that layout still leaves room for the text.
    EXPECT_GT(StringWidth(s.bytes), 0);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  TBSetFontFolder(std::getenv("SUITE_FONT_DIR"));
  // InkBounds leaves its starting value on the right edge only if it met no inked pixel.
  EXPECT_EQ(InkBounds(w, R(0, 0, 80, 20)).right, -32768) << "ink drawn without a font";
  const std::string line = "The DejaVu Sans font is missing and no other font was found: no text is drawn "
                           "(the fonts-dejavu-core package installs it)\n";
  EXPECT_EQ(said, line);
}

TEST(QDText, LinesBreakAtSpacesReturnsAndOverlongWords) {
  World w(8, 8);
  const std::string text = "alpha beta gamma\rdelta epsilonzetaeta";
  // The limit is exactly the width of the first two words, so a line that just fits must not be
  // broken.
  const int width = TextWidth("alpha beta", 0, 10);
  std::vector<std::string> lines;
  for (const TBTextLine& l : TBBreakLines(text.data(), long(text.size()), width)) {
    // Start and end are offsets into the text, with end just past the last character. The space or
    // return at which a line breaks belongs to neither line.
    lines.push_back(text.substr(std::size_t(l.start), std::size_t(l.end - l.start)));
  }
  // Three lines come from the short words, so at least five means that the long word was split.
  // Stopping here also protects the indexing below.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "alpha beta");
  EXPECT_EQ(lines[1], "gamma");
  EXPECT_EQ(lines[2], "delta");
  // A word wider than the line breaks where it must, every piece fitting.
  std::string word;
  for (std::size_t i = 3; i < lines.size(); ++i) {
    EXPECT_LE(TextWidth(lines[i].data(), 0, SInt16(lines[i].size())), width) << lines[i];
    EXPECT_LT(lines[i].size(), std::string("epsilonzetaeta").size());
    // Joining the pieces must give back the whole word, which shows that no character is lost or
    // repeated where it is split.
    word += lines[i];
  }
  EXPECT_EQ(word, "epsilonzetaeta");
  EXPECT_TRUE(TBBreakLines(text.data(), 0, width).empty());
}

TEST(QDText, TextBoxWrapsJustifiesAndClipsToTheBox) {
  World w(120, 60);
  const std::string text = "one two three four five six seven eight nine ten";
  Rect box = R(10, 5, 70, 40);
  TextBox(text.data(), long(text.size()), &box, teJustCenter);
  FontInfo info;
  GetFontInfo(&info);
  const int line = info.ascent + info.descent + info.leading;
  // Ink on at least two lines, none outside the box.
  EXPECT_GT(w.Count(R(10, 5, 70, SInt16(5 + line)), kWhite), 0);
  // The box is 60 pixels wide, so fewer than 60 * line white pixels means that the second line has
  // ink.
  EXPECT_LT(w.Count(R(10, SInt16(5 + line), 70, SInt16(5 + 2 * line)), kWhite), 60 * line);
  EXPECT_EQ(w.Count(R(0, 0, 120, 5), kWhite), 120 * 5);
  EXPECT_EQ(w.Count(R(0, 40, 120, 60), kWhite), 120 * 20);
  EXPECT_EQ(w.Count(R(70, 0, 120, 60), kWhite), 50 * 60);
  // Centred: the first line's ink is about as far from both sides.
  const Rect first = InkBounds(w, R(10, 5, 70, SInt16(5 + line)));
  // Compares the gap on the left of the ink with the gap on the right. Side bearings and rounding
  // can shift it a little, hence the tolerance of 3.
  EXPECT_NEAR(first.left - 10, 70 - first.right, 3);
  TBSavePortPNG(w.get(), TBUITestPicturePath("text-box").c_str());
}

TEST(QDText, SamplePicture) {
  // Sizes, styles and the monospaced family, for a person to look at.
  World w(360, 150);
  struct Line {
    SInt16 font, size;
    StyleParameter face;
    const char* text;
  } lines[] = {{systemFont, 12, normal, "Scanner settings: 300 dpi, 48-bit colour"},
               {systemFont, 12, bold, "Bold: Preview and Scan"},
               {systemFont, 12, italic, "Italic: the slanted upright face"},
               {systemFont, 12, underline, "Underlined text"},
               {monaco, 12, normal, "Monaco -> DejaVu Sans Mono 0123"},
               {systemFont, 24, normal, "Large 24 px Ag"}};
  SInt16 y = 4;
  for (const Line& l : lines) {
    // Font, size and style have to be set before GetFontInfo, which measures with the current
    // ones.
    TextFont(l.font);
    TextSize(l.size);
    TextFace(l.face);
    FontInfo info;
    GetFontInfo(&info);
    // Here y is the top of the line; adding the ascent gives the baseline that MoveTo needs. After
    // drawing, descent, leading and a gap of 2 lead to the top of the next line.
    y = SInt16(y + info.ascent);
    MoveTo(6, y);
    PStr s(l.text);
    DrawString(s.bytes);
    y = SInt16(y + info.descent + info.leading + 2);
  }
  // The last advance must still end within the picture's height of 150.
  EXPECT_LE(y, 150);
  EXPECT_EQ(TBSavePortPNG(w.get(), TBUITestPicturePath("text-sample").c_str()), noErr);
}

TEST(QDText, TextIsClipped) {
  World w(40, 16);
  Rect clip = R(0, 0, 3, 16);
  ClipRect(&clip);
  PStr s("MMMM");
  MoveTo(0, 10);
  DrawString(s.bytes);
  // The clip leaves columns 0 to 2, so all 37 others over 16 rows must stay white.
  EXPECT_EQ(w.Count(R(3, 0, 40, 16), kWhite), 37 * 16);
  EXPECT_LT(w.Count(R(0, 0, 3, 16), kWhite), 3 * 16);
}

TEST(QDText, FontNamesAndNumbers) {
  const struct {
    const char* name;
    SInt16 id;
  } cases[] = {{"Geneva", geneva}, {"helvetica", helvetica}, {"Times", times}, {"Chicago", systemFont},
               {"No Such Font", systemFont}};
  for (const auto& c : cases) {
    PStr name(c.name);
    // Starts from a value that no case expects, so the call has to write the number itself, even
    // for the unknown name, which gives systemFont.
    SInt16 id = -1;
    GetFNum(name.bytes, &id);
    EXPECT_EQ(id, c.id) << c.name;
  }
  Str255 name;
  GetFontName(monaco, name);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Monaco");
  GetFontName(applFont, name);
  // The application font is a number that stands for another family, so the name returned is that
  // of Geneva.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Geneva");
  GetFontName(999, name);
  // An unknown number gives an empty string, with a length byte of 0.
  EXPECT_EQ(name[0], 0);
}

TEST(QDText, TruncStringKeepsWhatFitsBesideAnEllipsis) {
  World w(8, 8);
  // A single byte, the ellipsis in Mac Roman, so it counts as one character of the string.
  const std::string ell = "\xC9";
  auto width = [](const std::string& t) { return SInt16(TextWidth(t.data(), 0, SInt16(t.size()))); };
  const SInt16 e = width(ell);
  ASSERT_GT(e, 0);
  // Limits are built from measured widths, so the cases hold for whatever font is in use. Room for
  // "abcde" and the ellipsis keeps five letters, and one pixel less keeps four. With truncMiddle
  // the kept letters are shared between both ends, "abc" and "ij". If only the ellipsis fits, it
  // stands alone, and if even that is one pixel too wide, the string becomes empty.
  const struct {
    const char* text;
    SInt16 width;
    TruncCode where;
    SInt16 result;
    std::string expected;
  } cases[] = {
      {"abcdefghij", width("abcdefghij"), truncEnd, notTruncated, "abcdefghij"},
      {"abcdefghijklmnop", SInt16(width("abcdefgh") + e), truncEnd, truncated, "abcdefgh" + ell},
      {"abcdefghijklmnop", SInt16(width("abcde") + e), truncEnd, truncated, "abcde" + ell},
      {"abcdefghijklmnop", SInt16(width("abcde") + e - 1), truncEnd, truncated, "abcd" + ell},
      {"abcdefghij", SInt16(width("abc") + e + width("ij")), truncMiddle, truncated, "abc" + ell + "ij"},
      {"abcdefghij", e, truncMiddle, truncated, ell},
      {"abcdefghij", SInt16(e - 1), truncEnd, truncated, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    PStr s(c.text);
    // The string is shortened in place, so its contents are read only after the call.
    EXPECT_EQ(TruncString(c.width, s.bytes, c.where), c.result);
    EXPECT_EQ(s.str(), c.expected);
  }
}

}  // namespace
