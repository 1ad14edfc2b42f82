#include "QDTestWorld.h"

#include <toolbox/QuickDraw.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using qdtest::kBlack;
using qdtest::kWhite;
using qdtest::R;
using qdtest::World;

// A length-prefixed copy of a C string.
struct PStr {
  explicit PStr(const char* s) {
    bytes[0] = UInt8(std::strlen(s));
    std::memcpy(bytes + 1, s, bytes[0]);
  }
  std::string str() const { return std::string(reinterpret_cast<const char*>(bytes + 1), bytes[0]); }
  Str255 bytes{};
};

TEST(QDText, WidthsAndMetricsAreFixedBySizeAndFace) {
  World w(8, 8);
  const struct {
    SInt16 size;
    StyleParameter face;
    SInt16 charWidth, ascent, descent;
  } cases[] = {
      {0, normal, 6, 9, 3}, {9, normal, 6, 9, 3},  {12, normal, 6, 9, 3},
      {12, bold, 7, 9, 3},  {24, normal, 12, 18, 6}, {40, normal, 18, 27, 9},
  };
  PStr hello("Hello, world");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    TextSize(c.size);
    TextFace(c.face);
    EXPECT_EQ(CharWidth('W'), c.charWidth);
    EXPECT_EQ(CharWidth('i'), c.charWidth);
    EXPECT_EQ(StringWidth(hello.bytes), 12 * c.charWidth);
    EXPECT_EQ(TextWidth("abcdef", 2, 3), 3 * c.charWidth);
    FontInfo info;
    GetFontInfo(&info);
    EXPECT_EQ(info.ascent, c.ascent);
    EXPECT_EQ(info.descent, c.descent);
    EXPECT_EQ(info.widMax, c.charWidth);
    EXPECT_EQ(info.leading, 0);
  }
}

TEST(QDText, SpaceExtraWidensSpacesOnly) {
  World w(8, 8);
  SpaceExtra(IntToFixed(1) / 2);
  PStr s("a b c");
  EXPECT_EQ(StringWidth(s.bytes), 5 * 6 + 1);  // two half pixels
  EXPECT_EQ(CharWidth('a'), 6);
}

TEST(QDText, DrawStringInksPixelsAboveTheBaselineAndAdvancesThePen) {
  World w(80, 20);
  MoveTo(2, 12);
  PStr s("Hi");
  DrawString(s.bytes);
  Point pen;
  GetPen(&pen);
  EXPECT_EQ(pen.h, 2 + 12);
  EXPECT_EQ(pen.v, 12);
  int inked = w.Count(R(0, 0, 80, 20), kBlack);
  EXPECT_GT(inked, 10);
  // All ink lies in the cells: from the ascent above the baseline to the
  // descent below it, within the advance.
  EXPECT_EQ(w.Count(R(2, 3, 14, 15), kBlack), inked);
  // 'H' has a full-height left stem on the cell's first column.
  for (SInt16 v = 5; v < 12; ++v) EXPECT_EQ(w.At(2, v), kBlack) << v;
}

TEST(QDText, SameTextDrawsTheSamePixelsAtAnyPlace) {
  World w(80, 40);
  PStr s("Ag@");
  MoveTo(0, 10);
  DrawString(s.bytes);
  MoveTo(20, 30);
  DrawString(s.bytes);
  for (SInt16 v = 0; v < 13; ++v) {
    for (SInt16 h = 0; h < 18; ++h) ASSERT_EQ(w.At(h, v), w.At(SInt16(h + 20), SInt16(v + 20))) << h << "," << v;
  }
  // The descender of 'g' reaches below the baseline.
  EXPECT_GT(w.Count(R(6, 10, 12, 13), kBlack), 0);
}

TEST(QDText, DoubleSizeScalesEachDot) {
  World w(40, 40);
  PStr s("H");
  MoveTo(0, 9);
  DrawString(s.bytes);
  TextSize(24);
  MoveTo(10, 30);
  DrawString(s.bytes);
  for (SInt16 v = 0; v < 12; ++v) {
    for (SInt16 h = 0; h < 6; ++h) {
      UInt32 small = w.At(h, v);
      SInt16 bh = SInt16(10 + 2 * h), bv = SInt16(12 + 2 * v);
      for (int d = 0; d < 4; ++d) ASSERT_EQ(w.At(SInt16(bh + d % 2), SInt16(bv + d / 2)), small) << h << "," << v;
    }
  }
}

TEST(QDText, ModesCopyXorAndColour) {
  World w(40, 16);
  RGBColor red{0xFFFF, 0, 0}, grey{0x8080, 0x8080, 0x8080};
  Rect all = R(0, 0, 40, 16);
  RGBForeColor(&grey);
  PaintRect(&all);
  RGBForeColor(&red);
  PStr s("X");
  // srcCopy fills the cell with the background colour.
  TextMode(srcCopy);
  MoveTo(0, 10);
  DrawString(s.bytes);
  EXPECT_EQ(w.Count(R(0, 1, 6, 13), 0x808080), 0);
  EXPECT_EQ(w.At(0, 3), 0xFF0000u);  // the X's top-left dot
  // srcOr leaves the background.
  TextMode(srcOr);
  MoveTo(10, 10);
  DrawString(s.bytes);
  EXPECT_EQ(w.At(10, 3), 0xFF0000u);
  EXPECT_EQ(w.At(11, 3), 0x808080u);
  // srcXor twice restores.
  TextMode(srcXor);
  MoveTo(20, 10);
  DrawString(s.bytes);
  EXPECT_EQ(w.At(20, 3), 0x7F7F7Fu);
  MoveTo(20, 10);
  DrawString(s.bytes);
  EXPECT_EQ(w.Count(R(20, 0, 26, 16), 0x808080), 6 * 16);
}

TEST(QDText, UnderlineAndBoldChangeTheInk) {
  World w(40, 16);
  PStr s("ii");
  TextFace(underline);
  MoveTo(0, 10);
  DrawString(s.bytes);
  EXPECT_EQ(w.Count(R(0, 10, 12, 11), kBlack), 12);
  World b(40, 16);
  MoveTo(0, 10);
  DrawString(s.bytes);
  int plain = b.Count(R(0, 0, 40, 16), kBlack);
  World bb(40, 16);
  TextFace(bold);
  MoveTo(0, 10);
  DrawString(s.bytes);
  EXPECT_GT(bb.Count(R(0, 0, 40, 16), kBlack), plain);
}

TEST(QDText, TextIsClipped) {
  World w(40, 16);
  Rect clip = R(0, 0, 3, 16);
  ClipRect(&clip);
  PStr s("MMMM");
  MoveTo(0, 10);
  DrawString(s.bytes);
  EXPECT_EQ(w.Count(R(3, 0, 40, 16), kBlack), 0);
  EXPECT_GT(w.Count(R(0, 0, 3, 16), kBlack), 0);
}

TEST(QDText, FontNamesAndNumbers) {
  const struct {
    const char* name;
    SInt16 id;
  } cases[] = {{"Geneva", geneva}, {"helvetica", helvetica}, {"Times", times}, {"Chicago", systemFont},
               {"No Such Font", systemFont}};
  for (const auto& c : cases) {
    PStr name(c.name);
    SInt16 id = -1;
    GetFNum(name.bytes, &id);
    EXPECT_EQ(id, c.id) << c.name;
  }
  Str255 name;
  GetFontName(monaco, name);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Monaco");
  GetFontName(applFont, name);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Geneva");
  GetFontName(999, name);
  EXPECT_EQ(name[0], 0);
}

TEST(QDText, TruncStringKeepsWhatFitsBesideAnEllipsis) {
  World w(8, 8);
  const std::string ell = "\xC9";
  const struct {
    const char* text;
    SInt16 width;
    TruncCode where;
    SInt16 result;
    std::string expected;
  } cases[] = {
      {"abcdefghij", 60, truncEnd, notTruncated, "abcdefghij"},
      {"abcdefghij", 59, truncEnd, truncated, "abcdefgh" + ell},
      {"abcdefghij", 36, truncEnd, truncated, "abcde" + ell},
      {"abcdefghij", 36, truncMiddle, truncated, "abc" + ell + "ij"},
      {"abcdefghij", 6, truncMiddle, truncated, ell},
      {"abcdefghij", 5, truncEnd, truncated, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    PStr s(c.text);
    EXPECT_EQ(TruncString(c.width, s.bytes, c.where), c.result);
    EXPECT_EQ(s.str(), c.expected);
  }
}

}  // namespace
