// SPDX-License-Identifier: GPL-3.0-or-later
// Text in the real faces: the port's text state, measuring, drawing
// (anti-aliased), wrapping into a box, truncation, and font names.

#include "FontEngine.h"
#include "QDState.h"

#include <toolbox/TextLayout.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

using namespace qd;

namespace {

// Measures and draws runs of Mac Roman bytes in the current port's text state. The setters only
// store into the port, and measuring and drawing read those fields back on each call, so a width
// holds only while they stay unchanged. FixedWidth and DrawText add up the same advances and round
// alike, so a measured width is also how far the pen moves. Line breaking and truncation search by
// measuring, and TextBox then places and draws each line under a temporary clip. Font names and
// numbers are looked up in one fixed table.
constexpr UInt8 kEllipsis = 0xC9;  // Mac Roman

// Width in 16.16 fixed point, so that space extras add up before rounding.
long long FixedWidth(const FontRequest& request, Fixed spaceExtra, const UInt8* text, int count) {
  long long w = 0;
  for (int i = 0; i < count; ++i) {
    w += (long long)IntToFixed(GlyphOf(request, text[i]).advance) + (text[i] == ' ' ? spaceExtra : 0);
  }
  return w;
}

// Adding half a pixel (0x8000) before the shift rounds to nearest: 10.25 gives 10 and 10.5 gives
// 11.
SInt16 Round(long long fixedWidth) { return SInt16((fixedWidth + 0x8000) >> 16); }

SInt16 MeasureText(const void* textBuf, SInt16 firstByte, SInt16 byteCount) {
  if (!textBuf || byteCount <= 0) return 0;
  CGrafPtr port = CurrentPort();
  const auto* text = static_cast<const UInt8*>(textBuf) + firstByte;
  return Round(FixedWidth(RequestOf(port), port->spExtra, text, byteCount));
}

struct FontName {
  SInt16 id;
  std::string_view name;
};

// Searches take the first match, so "Geneva" is found at applFont's entry, which GetFNum turns
// into geneva.
constexpr FontName kFonts[] = {
    {systemFont, "Chicago"}, {applFont, "Geneva"},   {newYork, "New York"},       {geneva, "Geneva"},
    {monaco, "Monaco"},      {venice, "Venice"},     {london, "London"},          {athens, "Athens"},
    {sanFran, "San Francisco"}, {toronto, "Toronto"}, {cairo, "Cairo"},           {losAngeles, "Los Angeles"},
    {times, "Times"},        {helvetica, "Helvetica"}, {courier, "Courier"},      {symbol, "Symbol"},
    {mobile, "Mobile"},
};

bool SameName(std::string_view a, std::string_view b) {
  // The sizes must be compared first, because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values other than EOF, and a plain char above 0x7F
           // may be negative.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void TextFont(SInt16 font) { CurrentPort()->txFont = font; }
void TextFace(StyleParameter face) { CurrentPort()->txFace = Style(face); }
void TextMode(SInt16 mode) { CurrentPort()->txMode = mode; }
void TextSize(SInt16 size) { CurrentPort()->txSize = size; }
void SpaceExtra(Fixed extra) { CurrentPort()->spExtra = extra; }

SInt16 CharWidth(SInt16 ch) {
  UInt8 c = UInt8(ch);
  return MeasureText(&c, 0, 1);
}

SInt16 StringWidth(ConstStr255Param s) { return s ? MeasureText(s + 1, 0, s[0]) : 0; }

SInt16 TextWidth(const void* textBuf, SInt16 firstByte, SInt16 byteCount) {
  return MeasureText(textBuf, firstByte, byteCount);
}

void GetFontInfo(FontInfo* info) {
  if (!info) return;
  const FaceMetrics m = MetricsOf(RequestOf(CurrentPort()));
  info->ascent = SInt16(m.ascent);
  info->descent = SInt16(m.descent);
  info->widMax = SInt16(m.widMax);
  info->leading = SInt16(m.leading);
}

// The pen location is the left end of the baseline. One pass over the glyphs finds the ink's
// bounds, a second fills the mask, and the transfer mode then decides how the mask reaches the
// port.
void DrawText(const void* textBuf, SInt16 firstByte, SInt16 byteCount) {
  if (!textBuf || byteCount <= 0) return;
  CGrafPtr port = CurrentPort();
  const auto* text = static_cast<const UInt8*>(textBuf) + firstByte;
  const FontRequest request = RequestOf(port);
  const FaceMetrics metrics = MetricsOf(request);
  const int baseline = port->pnLoc.v, left = port->pnLoc.h;
  const int right = left + Round(FixedWidth(request, port->spExtra, text, byteCount));

  // The ink of the whole run in one mask: the cell from ascent to descent,
  // widened by whatever glyphs reach beyond their advance.
  int inkLeft = left, inkRight = right;
  int inkTop = baseline - metrics.ascent, inkBottom = baseline + metrics.descent + metrics.underlineThickness;
  long long penX = IntToFixed(left);
  for (int i = 0; i < byteCount; ++i) {
    const Glyph& g = GlyphOf(request, text[i]);
    // Only the drawn position is rounded; penX keeps its fraction, so fractional space extras do
    // not drift along the run.
    const int x = Round(penX) + g.left;
    inkLeft = std::min(inkLeft, x);
    inkRight = std::max(inkRight, x + g.width);
    // g.top counts upwards from the baseline while y grows downwards: with baseline 20, top 9 and
    // height 12 the glyph covers rows 11 to 22.
    inkTop = std::min(inkTop, baseline - g.top);
    inkBottom = std::max(inkBottom, baseline - g.top + g.height);
    penX += IntToFixed(g.advance) + (text[i] == ' ' ? port->spExtra : 0);
  }
  // The second pass must step the pen exactly as the first did, or glyph pixels could fall outside
  // the mask.
  penX = IntToFixed(left);
  Coverage mask(inkLeft, inkTop, inkRight - inkLeft, inkBottom - inkTop);
  for (int i = 0; i < byteCount; ++i) {
    const Glyph& g = GlyphOf(request, text[i]);
    const int x0 = Round(penX) + g.left, y0 = baseline - g.top;
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        UInt8& a = mask.At(x0 + x, y0 + y);
        // Neighbouring glyph boxes may overlap; taking the maximum keeps a later glyph's empty
        // pixels from wiping out earlier ink.
        a = std::max(a, g.coverage[std::size_t(y) * std::size_t(g.width) + std::size_t(x)]);
      }
    }
    penX += IntToFixed(g.advance) + (text[i] == ' ' ? port->spExtra : 0);
  }
  if (port->txFace & underline) {
    const int top = baseline + metrics.underlinePosition;
    const int bottom = std::min(top + metrics.underlineThickness, inkBottom);
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) mask.At(x, y) = 255;
    }
  }

  const int mode = port->txMode;
  // The background goes down first, over the advance width from ascent to descent; the text is
  // then drawn on top by the ordinary branch below.
  if (mode == srcCopy) {
    Rect cell{SInt16(baseline - metrics.ascent), SInt16(left), SInt16(baseline + metrics.descent), SInt16(right)};
    DrawInPort(port, Bands(cell), [&](const Surface& surface) { return BackInk(port, surface); });
  }
  if (mode == srcXor) {
    // Exclusive-or cannot blend; the pixels at least half covered flip, so
    // drawing the same text twice restores them.
    Pattern black;
    GetQDGlobalsBlack(&black);
    DrawInPort(port, mask.Area(128), [&](const Surface& surface) {
      return MakeInk(surface, patXor, black, port->rgbFgColor, port->rgbBkColor);
    });
  } else {
    RGBColor ink = mode == srcBic ? port->rgbBkColor : port->rgbFgColor;
    if (mode == grayishTextOr) {
      const RGBColor& b = port->rgbBkColor;
      // The sums are made in int, so two 16-bit components cannot overflow: black on white gives
      // 0x7FFF.
      ink = RGBColor{UInt16((ink.red + b.red) / 2), UInt16((ink.green + b.green) / 2), UInt16((ink.blue + b.blue) / 2)};
    }
    mask.rowColor.assign(1, ToRGB24(ink));
    DrawCoverage(port, mask);
  }
  // The pen ends after the run's advance, not its ink, so a following DrawText continues the line.
  port->pnLoc.h = SInt16(right);
}

void DrawString(ConstStr255Param s) {
  if (s) DrawText(s + 1, 0, s[0]);
}

void DrawChar(SInt16 ch) {
  UInt8 c = UInt8(ch);
  DrawText(&c, 0, 1);
}

std::vector<TBTextLine> TBBreakLines(const void* text, long length, int width) {
  std::vector<TBTextLine> lines;
  if (!text || length <= 0) return lines;
  const auto* bytes = static_cast<const UInt8*>(text);
  // Offsets are handed to TextWidth as SInt16, so text beyond 32767 bytes is left out.
  const long count = std::min<long>(length, 32767);
  long start = 0;
  while (start < count) {
    long end = count, next = count, lastSpace = -1;
    for (long i = start; i < count; ++i) {
      // The return belongs to neither line, and one at the very end of the text starts no further
      // line.
      if (bytes[i] == '\r' || bytes[i] == '\n') {
        end = i;
        next = i + 1;
        break;
      }
      if (bytes[i] == ' ') {
        lastSpace = i;
        continue;
      }
      // Requiring i > start leaves at least one character on a line, so the loop advances even
      // when the box is narrower than a glyph.
      if (i > start && TextWidth(bytes, SInt16(start), SInt16(i + 1 - start)) > width) {
        // If "ab cd" overflows at 'd', the line ends at the space (2) and the next starts after it
        // (3). Without a space past the line's start, the word is cut before the character that
        // overflowed.
        end = next = lastSpace > start ? lastSpace : i;
        if (lastSpace > start) ++next;
        break;
      }
    }
    lines.push_back(TBTextLine{start, end});
    start = next;
  }
  return lines;
}

void TextBox(const void* text, long length, const Rect* box, SInt16 just) {
  if (!box) return;
  EraseRect(box);
  FontInfo info;
  GetFontInfo(&info);
  const int lineHeight = info.ascent + info.descent + info.leading;
  const int width = box->right - box->left;
  RgnHandle savedClip = NewRgn();
  GetClip(savedClip);
  RgnHandle clip = NewRgn();
  RectRgn(clip, box);
  // Intersecting with the caller's clip keeps the text inside both, and savedClip stays intact for
  // restoring.
  SectRgn(clip, savedClip, clip);
  SetClip(clip);
  const auto* bytes = static_cast<const UInt8*>(text);
  int y = box->top + info.ascent;
  for (const TBTextLine& line : TBBreakLines(text, length, width)) {
    // A line that starts above the bottom edge is still drawn, and the clip cuts it off.
    if (y - info.ascent >= box->bottom) break;
    long end = line.end;
    while (end > line.start && bytes[end - 1] == ' ') --end;  // trailing spaces take no room
    const SInt16 count = SInt16(end - line.start);
    const int lineWidth = TextWidth(bytes, SInt16(line.start), count);
    int x = box->left;
    // For a box 100 wide and a line of 40, centring shifts by 30 and right alignment by 60; other
    // values of just stay left.
    if (just == teJustCenter) x += (width - lineWidth) / 2;
    if (just == teJustRight) x += width - lineWidth;
    MoveTo(SInt16(x), SInt16(y));
    DrawText(bytes, SInt16(line.start), count);
    y += lineHeight;
  }
  SetClip(savedClip);
  DisposeRgn(clip);
  DisposeRgn(savedClip);
}

void GetFNum(ConstStr255Param name, SInt16* familyID) {
  if (!familyID) return;
  *familyID = systemFont;
  if (!name) return;
  std::string_view wanted(reinterpret_cast<const char*>(name + 1), name[0]);
  for (const FontName& f : kFonts) {
    if (SameName(f.name, wanted)) {
      *familyID = f.id == applFont ? SInt16(geneva) : f.id;
      return;
    }
  }
}

void GetFontName(SInt16 familyID, Str255 name) {
  if (!name) return;
  name[0] = 0;
  for (const FontName& f : kFonts) {
    if (f.id == familyID) {
      name[0] = UInt8(f.name.size());
      std::memcpy(name + 1, f.name.data(), f.name.size());
      return;
    }
  }
}

SInt16 TruncString(SInt16 width, Str255 theString, TruncCode truncWhere) {
  if (!theString || (truncWhere != truncEnd && truncWhere != truncMiddle)) return truncErr;
  const int length = theString[0];
  if (StringWidth(theString) <= width) return notTruncated;
  const UInt8* text = theString + 1;
  const SInt16 ellipsis = CharWidth(kEllipsis);
  // Keep the most characters that fit beside the ellipsis: the head alone at
  // the end, or head and tail (the head one longer on odd counts) in the middle.
  int keep = length - 1, head = 0, tail = 0;
  for (; keep > 0; --keep) {
    // In the middle case, keeping 5 characters gives a head of 3 and a tail of 2.
    head = truncWhere == truncEnd ? keep : (keep + 1) / 2;
    tail = keep - head;
    if (TextWidth(text, 0, SInt16(head)) + ellipsis + TextWidth(text, SInt16(length - tail), SInt16(tail)) <= width) {
      break;
    }
  }
  // When no character fits, head and tail still hold the last attempt's values and must be
  // cleared.
  if (keep == 0) head = tail = 0;
  if (keep == 0 && ellipsis > width) {
    theString[0] = 0;
    return truncated;
  }
  // The tail moves before the ellipsis is written, and memmove allows the ranges to overlap. With
  // length 10, head 3 and tail 2, bytes 9 and 10 move to 5 and 6, the ellipsis goes to 4 and the
  // length becomes 6.
  std::memmove(theString + 2 + head, theString + 1 + length - tail, std::size_t(tail));
  theString[1 + head] = kEllipsis;
  theString[0] = UInt8(head + 1 + tail);
  return truncated;
}
