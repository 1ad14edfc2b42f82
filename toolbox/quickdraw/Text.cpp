// Text in the built-in face: the port's text state, measuring, drawing,
// truncation, and font names.

#include "Font.h"
#include "QDState.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

using namespace qd;

namespace {

constexpr UInt8 kEllipsis = 0xC9;  // Mac Roman

// Scale of the face and advance of one character in a port.
struct Metrics {
  int scale;
  int advance;
  Fixed spaceExtra;

  explicit Metrics(CGrafPtr port) {
    int size = port->txSize > 0 ? port->txSize : 12;
    scale = std::max(1, (size + 6) / 12);
    advance = kCellWidth * scale + ((port->txFace & bold) ? 1 : 0);
    spaceExtra = port->spExtra;
  }
  // In 16.16 fixed point, so that space extras add up before rounding.
  long long Width(const UInt8* text, int count) const {
    long long w = 0;
    for (int i = 0; i < count; ++i) w += (long long)IntToFixed(advance) + (text[i] == ' ' ? spaceExtra : 0);
    return w;
  }
};

SInt16 Round(long long fixedWidth) { return SInt16((fixedWidth + 0x8000) >> 16); }

SInt16 MeasureText(const void* textBuf, SInt16 firstByte, SInt16 byteCount) {
  if (!textBuf || byteCount <= 0) return 0;
  const auto* text = static_cast<const UInt8*>(textBuf) + firstByte;
  return Round(Metrics(CurrentPort()).Width(text, byteCount));
}

struct FontName {
  SInt16 id;
  std::string_view name;
};

constexpr FontName kFonts[] = {
    {systemFont, "Chicago"}, {applFont, "Geneva"},   {newYork, "New York"},       {geneva, "Geneva"},
    {monaco, "Monaco"},      {venice, "Venice"},     {london, "London"},          {athens, "Athens"},
    {sanFran, "San Francisco"}, {toronto, "Toronto"}, {cairo, "Cairo"},           {losAngeles, "Los Angeles"},
    {times, "Times"},        {helvetica, "Helvetica"}, {courier, "Courier"},      {symbol, "Symbol"},
    {mobile, "Mobile"},
};

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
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
  Metrics m(CurrentPort());
  info->ascent = SInt16(kAscent * m.scale);
  info->descent = SInt16(kDescent * m.scale);
  info->widMax = SInt16(m.advance);
  info->leading = 0;
}

void DrawText(const void* textBuf, SInt16 firstByte, SInt16 byteCount) {
  if (!textBuf || byteCount <= 0) return;
  CGrafPtr port = CurrentPort();
  const auto* text = static_cast<const UInt8*>(textBuf) + firstByte;
  const Metrics m(port);
  const int baseline = port->pnLoc.v, top = baseline - kAscent * m.scale, s = m.scale;
  const bool emboldened = port->txFace & bold;

  SpanCollector ink;
  long long penX = IntToFixed(port->pnLoc.h);
  for (int i = 0; i < byteCount; ++i) {
    const int x = Round(penX);
    const GlyphRows& g = GlyphOf(text[i]);
    for (int r = 0; r < kCellRows; ++r) {
      for (int c = 0; c < 5; ++c) {
        if (!((g[std::size_t(r)] >> (4 - c)) & 1)) continue;
        int x0 = x + c * s;
        ink.AddRect(x0, top + r * s, x0 + s + (emboldened ? 1 : 0), top + (r + 1) * s);
      }
    }
    penX += m.Width(text + i, 1);
  }
  const int left = port->pnLoc.h, right = Round(penX);
  if (port->txFace & underline) ink.AddRect(left, baseline, right, baseline + s);

  const int mode = port->txMode;
  if (mode == srcCopy) {
    Rect cell{SInt16(top), SInt16(left), SInt16(baseline + kDescent * s), SInt16(right)};
    DrawInPort(port, Bands(cell), [&](const Surface& surface) { return BackInk(port, surface); });
  }
  RGBColor fore = port->rgbFgColor;
  if (mode == grayishTextOr) {
    const RGBColor& b = port->rgbBkColor;
    fore = RGBColor{UInt16((fore.red + b.red) / 2), UInt16((fore.green + b.green) / 2),
                    UInt16((fore.blue + b.blue) / 2)};
  }
  // Glyph pixels are the 1 bits of the source: or, xor and bic act on them
  // alone; a copy has just filled the cells with the background.
  SInt16 inkMode = (mode == srcXor || mode == srcBic) ? SInt16(patCopy + mode) : SInt16(patOr);
  Pattern black;
  GetQDGlobalsBlack(&black);
  DrawInPort(port, ink.Build(),
             [&](const Surface& surface) { return MakeInk(surface, inkMode, black, fore, port->rgbBkColor); });
  port->pnLoc.h = SInt16(right);
}

void DrawString(ConstStr255Param s) {
  if (s) DrawText(s + 1, 0, s[0]);
}

void DrawChar(SInt16 ch) {
  UInt8 c = UInt8(ch);
  DrawText(&c, 0, 1);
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
    head = truncWhere == truncEnd ? keep : (keep + 1) / 2;
    tail = keep - head;
    if (TextWidth(text, 0, SInt16(head)) + ellipsis + TextWidth(text, SInt16(length - tail), SInt16(tail)) <= width) {
      break;
    }
  }
  if (keep == 0) head = tail = 0;
  if (keep == 0 && ellipsis > width) {
    theString[0] = 0;
    return truncated;
  }
  std::memmove(theString + 2 + head, theString + 1 + length - tail, std::size_t(tail));
  theString[1 + head] = kEllipsis;
  theString[0] = UInt8(head + 1 + tail);
  return truncated;
}
