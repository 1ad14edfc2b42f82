// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/ImageMode.h>

#include <toolbox/Memory.h>

#include "BufferFixture.h"

#include <array>
#include <string>

namespace imagemode_test {

using namespace buffertest;

// ---- A reference model of the conversions, pixel by pixel ----------------

enum class Kind { kGrey, kBilevel, kPlanar, kcrgb, k0rgb, kIndexed };

// The depth and format go to the buffers under test, while the kind tells the model how to read or
// write a pixel. They are separate because one kind can have several codes: kGrey and kGreyCoded3
// differ only in format and are read alike.
struct Layout {
  SInt16 depth, format;
  Kind kind;
};

constexpr Layout kGrey{8, 0, Kind::kGrey};
constexpr Layout kGreyCoded3{8, 3, Kind::kGrey};  // any 8-bit format is grey going forward
constexpr Layout kBits{1, 0, Kind::kBilevel};
constexpr Layout kPlanar{24, 0, Kind::kPlanar};
constexpr Layout kCrgb{24, 1, Kind::kcrgb};
constexpr Layout kZrgb{24, 2, Kind::k0rgb};
constexpr Layout kIndexed{8, 1, Kind::kIndexed};

using RGB = std::array<int, 3>;

// The first pixel a rectangle's left edge reaches: bilevel edges round up to
// whole bytes.
SInt32 FirstPixel(const Layout& l, SInt32 left) {
  // Integer division after adding 7 rounds up to a multiple of 8: a left edge of 0 stays 0, while
  // 2 or 3 becomes 8.
  return l.kind == Kind::kBilevel ? (left + 7) / 8 * 8 : left;
}

// Handles just the two colour sources. Planar takes one byte at the same offset from each of three
// planes; any other layout is read as three adjacent bytes of plane 0, so a k0rgb buffer must not
// be passed here.
RGB ReadRGB(const IMAGEBUF& b, const Layout& l, SInt32 x, SInt32 y) {
  const Size row = y * b.rowBytes;
  if (l.kind == Kind::kPlanar) return {*At(b, 0, row + x), *At(b, 1, row + x), *At(b, 2, row + x)};
  const unsigned char* p = At(b, 0, row + 3 * x);
  return {p[0], p[1], p[2]};
}

// Bilevel pixels are widened to 0 or 255 here, so that the threshold rule in Value can treat them
// like grey samples.
int ReadOne(const IMAGEBUF& b, const Layout& l, SInt32 x, SInt32 y) {
  if (l.kind == Kind::kBilevel) return Bit(At(b, 0, 0), b.rowBytes, x, y) ? 255 : 0;
  return *At(b, 0, y * b.rowBytes + x);
}

// What the model needs to know about one conversion. Convert passes on only the mode and channel;
// the word, pattern and palette here are for the model, and the conversion gets its own through a
// separate integer parameter.
struct Params {
  SInt16 mode;
  SInt16 channel;
  UInt16 word;  // threshold word
  const EDITHER* pattern;
  const UInt8* palette;
};

// The row stride is the matrix height, not its width. In the 4 x 3 pattern, pixel (3, 1) reads
// index 1 * 3 + 3 = 6, which holds 30. Coordinates wrap, so the pattern tiles the block.
int MatrixAt(const EDITHER& e, SInt32 x, SInt32 y) {
  return e.matrix[(y % e.matrixHeight) * e.matrixHeight + x % e.matrixWidth];
}

// Maps a sample to one of six levels, 51 apart, with the matrix deciding whether the remainder
// rounds up. For 128 the base is 2 and the remainder 26, so a matrix value of 25 gives 3 and 26
// gives 2. At 255 the remainder is 0, so the result stays at 5 whatever the matrix.
int Level(int v, int m) { return v * 5 / 255 + (m < v % 51 ? 1 : 0); }

// The value a block pixel (bx, by) gets before it is laid out: 0/255 for
// line art, a grey or an index otherwise. For a bilevel destination a 0
// sets the bit.
int Value(const Params& p, const Layout& from, const Layout& to, const IMAGEBUF& src, SInt32 sx,
          SInt32 sy, SInt32 bx, SInt32 by) {
  // Bilevel output needs its own flag because an inverted threshold treats a sample equal to the
  // threshold differently for bits and for bytes.
  const bool toBits = to.kind == Kind::kBilevel;
  int v;
  // Only 0 and 1 select themselves; any other number, negative ones included, falls through to the
  // third component.
  const int ch = p.channel == 0 || p.channel == 1 ? p.channel : 2;
  if (from.kind == Kind::kPlanar || from.kind == Kind::kcrgb) {
    const RGB c = ReadRGB(src, from, sx, sy);
    // The weights add up to 128, so shifting by 7 keeps white at 255. Truncation happens once,
    // after the sum.
    if (p.mode == kIPModeCompositeGray) return (38 * c[0] + 75 * c[1] + 15 * c[2]) >> 7;
    if (p.mode == kIPModeIndexColor) {
      // The matrix is indexed by the position within the block, not in the source or destination,
      // so moving either rectangle leaves the pattern's phase alone.
      const int m = MatrixAt(*p.pattern, bx, by);
      // Red counts in ones, green in sixes and blue in thirty-sixes, which gives indices from 0 to
      // 5 + 30 + 180 = 215.
      return Level(c[0], m) + 6 * Level(c[1], m) + 36 * Level(c[2], m);
    }
    v = c[ch];
  } else {
    v = ReadOne(src, from, sx, sy);
  }
  // Grey is expanded into 24 bits whatever the mode.
  if (from.kind == Kind::kIndexed || (from.kind == Kind::kGrey && to.depth == 24)) return v;
  // A bilevel source goes through the threshold whatever the mode, so its parameter is read as a
  // threshold word even when the mode would otherwise call for a pattern.
  const bool text = p.mode == kIPModeText || from.kind == Kind::kBilevel;
  if (text) {
    // The low byte is the threshold and the top bit inverts the result. The bits between are
    // ignored: 0x7F40 is a plain threshold of 64.
    const int t = p.word & 0xFF;
    const bool inverted = p.word & 0x8000;
    // Uninverted, bits and bytes agree. Inverted, they part at equality: with word 0x8080 a sample
    // of 128 gives 0 here, which sets the bit, but 255 in the 8-bit rule below.
    if (toBits) return (inverted ? v >= t : v < t) ? 0 : 255;
    return (inverted ? v > t : v < t) ? 0 : 255;
  }
  // The comparison is strict, so a sample equal to the matrix entry comes out as 255.
  if (p.mode == kIPModeDithered) return v < MatrixAt(*p.pattern, bx, by) ? 0 : 255;
  return v;
}

// What the destination holds after converting the w x h block at (sl, st)
// to (dl, dt).
Snapshot Expected(const Params& p, const Layout& from, const Layout& to, const IMAGEBUF& src,
                  const IMAGEBUF& dst, SInt32 sl, SInt32 st, SInt32 dl, SInt32 dt, SInt32 w,
                  SInt32 h) {
  // Starting from the destination's present contents makes every byte that the loops below leave
  // alone an expectation too. This must therefore run before the conversion does.
  Snapshot want = Snap(dst);
  // Either side may be bilevel, so each left edge is rounded by its own layout. The top edges are
  // used as they are.
  const SInt32 sx0 = FirstPixel(from, sl), dx0 = FirstPixel(to, dl);
  for (SInt32 by = 0; by < h; ++by) {
    const Size row = (dt + by) * dst.rowBytes;
    // A width of 13 clears two bytes, so the three bits after the last pixel are expected to be 0
    // instead of keeping the old noise.
    if (to.kind == Kind::kBilevel)  // every byte the row touches is written whole
      for (SInt32 i = 0; i < (w + 7) / 8; ++i) want[0][row + dx0 / 8 + i] = 0;
    for (SInt32 bx = 0; bx < w; ++bx) {
      const int v = Value(p, from, to, src, sx0 + bx, st + by, bx, by);
      const SInt32 x = dx0 + bx;
      RGB rgb{v, v, v};
      // For an indexed source the value is a palette position, not a shade. Entries are three
      // bytes each, so index 255 ends at byte 767, the last one of the palette.
      if (from.kind == Kind::kIndexed)
        rgb = {p.palette[3 * v], p.palette[3 * v + 1], p.palette[3 * v + 2]};
      switch (to.kind) {
        case Kind::kBilevel:
          // The leftmost pixel of a byte is its highest bit. Only zeros need work, since the whole
          // byte was cleared before the pixel loop.
          if (v == 0) want[0][row + x / 8] |= UInt8(0x80 >> (x % 8));
          break;
        case Kind::kGrey: want[0][row + x] = UInt8(v); break;
        case Kind::kPlanar:
          for (int c = 0; c < 3; ++c) want[c][row + x] = UInt8(rgb[c]);
          break;
        case Kind::kcrgb:
          for (int c = 0; c < 3; ++c) want[0][row + 3 * x + c] = UInt8(rgb[c]);
          break;
        case Kind::k0rgb:
          // The unused byte comes first and is written as 0, not preserved. Pixel 2 takes bytes 8
          // to 11, with its red in byte 9.
          want[0][row + 4 * x] = 0;
          for (int c = 0; c < 3; ++c) want[0][row + 4 * x + 1 + c] = UInt8(rgb[c]);
          break;
        default: break;
      }
    }
  }
  return want;
}

// ---- Fixtures ----------------------------------------------------------------

// A 4 x 3 matrix whose rows begin 3 bytes apart, and a 3 x 2 one whose rows
// begin 2 bytes apart and so overlap: the rows follow the height, not the
// width.
const UInt8 kMatrix4x3[] = {10, 200, 60, 130, 250, 90, 30, 170, 0, 220, 110, 40};
// Five values are enough: the last index is 1 * 2 + 2 = 4. Row 0 reads 128, 20, 240 and row 1
// reads 240, 70, 180, sharing the 240.
const UInt8 kMatrix3x2[] = {128, 20, 240, 70, 180};
const EDITHER kPattern4x3{0, "four by three", 4, 3, 0, kMatrix4x3};
const EDITHER kPattern3x2{0, "three by two", 3, 2, 0, kMatrix3x2};

// Successive components step by 37 and wrap at 256, so entry 0 is 11, 48, 85 and entry 1 is 122,
// 159, 196. Swapped components or a wrong stride therefore show up as different colours.
std::array<UInt8, 768> MakePalette() {
  std::array<UInt8, 768> p{};
  for (int i = 0; i < 768; ++i) p[i] = UInt8(i * 37 + 11);
  return p;
}
const std::array<UInt8, 768> kPalette = MakePalette();

// The conversions take one integer parameter that holds either a threshold word or an address, so
// patterns and palettes have to be cast to pass through it.
std::intptr_t Param(const void* p) { return reinterpret_cast<std::intptr_t>(p); }

// Chooses between the forward and backward entry points, which take the same arguments. Of the
// Params only the mode and channel are read, so callers that need no model can leave its pointers
// null.
SInt32 Convert(bool back, const Params& p, std::intptr_t param, IMAGEBUF* src, IMAGEBUF* dst,
               const LONGRECT* sr, const LONGRECT* dr) {
  return back ? IPImageModeBack(p.mode, p.channel, param, src, dst, sr, dr)
              : IPImageMode(p.mode, p.channel, param, src, dst, sr, dr);
}

// One supported route. The name becomes the test's suffix, so it must be unique within the table
// and hold only letters, digits and underscores.
struct ModeCase {
  const char* name;
  Layout from, to;
  SInt16 mode;
  bool back;
};

// Each row runs against the model in ModeRoutes. The AnyMode rows use a mode foreign to their
// route on purpose, to pin down that the mode does not matter there. The Back rows with a
// non-indexed source expect the backward call to follow the same rule as the forward one.
const ModeCase kCases[] = {
    {"Gray8toText1", kGrey, kBits, kIPModeText, false},
    {"Gray8toDithered1", kGrey, kBits, kIPModeDithered, false},
    {"Gray8toText8", kGrey, kGrey, kIPModeText, false},
    {"Gray8toDithered8", kGrey, kGrey, kIPModeDithered, false},
    {"Gray8Coded3toText8", kGreyCoded3, kGrey, kIPModeText, false},
    {"Gray8to0rgb", kGrey, kZrgb, kIPModeGray, false},
    {"Gray8to0rgbAnyMode", kGrey, kZrgb, 7, false},
    {"Gray8tocrgb", kGrey, kCrgb, kIPModeText, false},
    {"Text1toText8", kBits, kGrey, kIPModeText, false},
    {"Text1toText8AnyMode", kBits, kGrey, kIPModeIndexColor, false},
    {"RGBtoText8", kPlanar, kGrey, kIPModeText, false},
    {"RGBtoDithered8", kPlanar, kGrey, kIPModeDithered, false},
    {"RGBtoGray8", kPlanar, kGrey, kIPModeGray, false},
    {"RGBtoIndexColor", kPlanar, kGrey, kIPModeIndexColor, false},
    {"Text_RGBtoRGB", kPlanar, kPlanar, kIPModeText, false},
    {"Text_RGBtocrgb", kPlanar, kCrgb, kIPModeText, false},
    {"Text_RGBto0rgb", kPlanar, kZrgb, kIPModeText, false},
    {"Dithered_RGBtoRGB", kPlanar, kPlanar, kIPModeDithered, false},
    {"Dithered_RGBtocrgb", kPlanar, kCrgb, kIPModeDithered, false},
    {"Dithered_RGBto0rgb", kPlanar, kZrgb, kIPModeDithered, false},
    {"Gray_RGBtoRGB", kPlanar, kPlanar, kIPModeGray, false},
    {"Gray_RGBtocrgb", kPlanar, kCrgb, kIPModeGray, false},
    {"Gray_RGBto0rgb", kPlanar, kZrgb, kIPModeGray, false},
    {"crgbtoText1", kCrgb, kBits, kIPModeText, false},
    {"crgbtoText8", kCrgb, kGrey, kIPModeText, false},
    {"crgbtoDithered8", kCrgb, kGrey, kIPModeDithered, false},
    {"crgbtoGray8", kCrgb, kGrey, kIPModeGray, false},
    {"crgbtoIndexColor", kCrgb, kGrey, kIPModeIndexColor, false},
    {"crgbtoCompositeGray8", kCrgb, kGrey, kIPModeCompositeGray, false},
    {"Text_crgbtoRGB", kCrgb, kPlanar, kIPModeText, false},
    {"Text_crgbtocrgb", kCrgb, kCrgb, kIPModeText, false},
    {"Text_crgbto0rgb", kCrgb, kZrgb, kIPModeText, false},
    {"Dithered_crgbtoRGB", kCrgb, kPlanar, kIPModeDithered, false},
    {"Dithered_crgbtocrgb", kCrgb, kCrgb, kIPModeDithered, false},
    {"Dithered_crgbto0rgb", kCrgb, kZrgb, kIPModeDithered, false},
    {"Gray_crgbtocrgb", kCrgb, kCrgb, kIPModeGray, false},
    {"Gray_crgbto0rgb", kCrgb, kZrgb, kIPModeGray, false},
    {"BackIndexed8to0rgb", kIndexed, kZrgb, kIPModeText, true},
    {"BackIndexed8tocrgb", kIndexed, kCrgb, kIPModeDithered, true},
    {"BackGray8to0rgb", kGrey, kZrgb, kIPModeGray, true},
    {"BackGray8tocrgb", kGrey, kCrgb, kIPModeGray, true},
    {"BackGray8toText1", kGrey, kBits, kIPModeText, true},
    {"BackGray_crgbto0rgb", kCrgb, kZrgb, kIPModeGray, true},
    {"BackText_RGBto0rgb", kPlanar, kZrgb, kIPModeText, true},
    {"BackcrgbtoIndexColor", kCrgb, kGrey, kIPModeIndexColor, true},
};

// Tells which sources have a channel to choose. The 0rgb layout is left out because it occurs only
// as a destination in the table of routes.
bool Colour(const Layout& l) { return l.kind == Kind::kPlanar || l.kind == Kind::kcrgb; }

class ModeRoutes : public ::testing::TestWithParam<ModeCase> {};

// Noise through a source rectangle to another origin, in blocks narrower and
// wider than the conversions' staging runs, for every channel, several
// threshold words and both patterns. Every byte outside the block stays.
TEST_P(ModeRoutes, EveryPixelFollowsTheRule) {
  const ModeCase& c = GetParam();
  // The model's own test for the threshold rule, repeated here so that a bilevel source gets the
  // full set of words in any mode.
  const bool text = c.mode == kIPModeText || c.from.kind == Kind::kBilevel;
  // Goes by the mode alone. Some sources ignore the pattern even in these modes, and the choice of
  // the parameter further down sorts those out.
  const bool usesPattern = c.mode == kIPModeDithered || c.mode == kIPModeIndexColor;
  // Thresholds in the middle and at both ends, each plain and inverted, plus 0x7F40, whose extra
  // bits must have no effect.
  const std::vector<UInt16> words =
      text ? std::vector<UInt16>{0x0080, 0x8080, 0x0000, 0x8000, 0x00FF, 0x80FF, 0x7F40}
           : std::vector<UInt16>{0};
  const std::vector<const EDITHER*> patterns = {&kPattern4x3, &kPattern3x2};
  // The selectors 5 and -1 must both behave like 2. Sources without colour ignore the selector, so
  // one value is enough for them.
  const std::vector<SInt16> channels =
      Colour(c.from) ? std::vector<SInt16>{0, 1, 5, -1} : std::vector<SInt16>{0};
  for (SInt32 w : {13, 1100})
    for (SInt16 channel : channels)
      for (UInt16 word : words)
        for (const EDITHER* pattern : patterns) {
          // Without a pattern in play the second pass would only repeat the first.
          if (!usesPattern && pattern != patterns[0]) continue;
          const Params p{c.mode, channel, word, pattern, kPalette.data()};
          std::intptr_t param = word;
          // The pattern's address is passed only where the route reads one. A bilevel source still
          // needs the threshold word here, since an address in its place would be taken for an
          // arbitrary threshold.
          if (usesPattern && c.from.kind != Kind::kBilevel && c.from.kind != Kind::kIndexed &&
              !(c.from.kind == Kind::kGrey && c.to.depth == 24))
            param = Param(pattern);
          // An indexed source needs its palette in every mode, including the row that asks for
          // dithering.
          if (c.from.kind == Kind::kIndexed) param = Param(kPalette.data());
          // The 12 spare pixels leave room for rounded bilevel edges. At width 1100 a row has 1112
          // pixels, or 139 bytes; the block starts at byte 1 and takes 138, so it ends exactly at
          // the row's end.
          OwnedBuf src = MakeBuf(c.from.depth, c.from.format, w + 12, 5);
          OwnedBuf dst = MakeBuf(c.to.depth, c.to.format, w + 12, 5);
          ASSERT_TRUE(src && dst);
          // The two buffers get different noise, so a byte that was never written is unlikely to
          // match the expected one by chance.
          FillNoise(*src, unsigned(w + channel));
          FillNoise(*dst, 2);
          const Snapshot source = Snap(*src);
          // The source rectangle covers w pixels in rows 1 to 3. Of the destination rectangle only
          // the left and top count, as its right and bottom are 0; the size comes from the source,
          // and the block fills rows 2 to 4 of 5.
          const LONGRECT sr{3, 1, 3 + w, 4}, dr{2, 2, 0, 0};
          const Snapshot want = Expected(p, c.from, c.to, *src, *dst, 3, 1, 2, 2, w, 3);
          ASSERT_EQ(1, Convert(c.back, p, param, src.get(), dst.get(), &sr, &dr))
              << "width " << w << " channel " << channel << " word " << word;
          ExpectSameBytes(want, *dst);
          // Separate buffers must leave the source unchanged, padding included as far as the
          // snapshot covers it.
          ExpectSameBytes(source, *src);
          // Stops at the first combination that differs, since one broken rule would otherwise
          // report itself for the remaining words, channels and patterns.
          if (HasFailure()) return;
        }
}

INSTANTIATE_TEST_SUITE_P(, ModeRoutes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Values worked by hand -----------------------------------------------------

// One grey row through text mode into `depth` bits; the bytes out.
std::vector<UInt8> GreyRow(const std::vector<UInt8>& grey, SInt16 depth, UInt16 word) {
  const SInt32 w = SInt32(grey.size());
  IMAGEBUF src{}, dst{};
  // The output is filled with 0xAA, which is neither 0 nor 255, so an 8-bit sample left unwritten
  // cannot pass for a result. It is sized for 8-bit output, which is more than the packed bits
  // need.
  std::vector<UInt8> in = grey, out(std::size_t(w), 0xAA);
  SetImageBuf(&src, 8, 0, w, w, 1, in.data(), nullptr, nullptr);
  SetImageBuf(&dst, depth, 0, w, w, 1, out.data(), nullptr, nullptr);
  EXPECT_EQ(1, IPImageMode(kIPModeText, 0, word, &src, &dst, nullptr, nullptr));
  // Drops the bytes that packed output does not use: ten pixels leave (10 + 7) / 8 = 2.
  out.resize(depth == 1 ? std::size_t(w + 7) / 8 : std::size_t(w));
  return out;
}

TEST(ImageMode, ThresholdAtTheEdge) {
  // 127 lies below the threshold and gives 0; 128 is not below it and gives 255.
  EXPECT_EQ((std::vector<UInt8>{0, 255, 255}), GreyRow({127, 128, 129}, 8, 0x0080));
  // Inverted: a sample equal to the threshold is 255 in both.
  EXPECT_EQ((std::vector<UInt8>{255, 255, 0}), GreyRow({127, 128, 129}, 8, 0x8080));
  // Into bits: 127 sets its bit, 128 does not; inverted the other way round.
  EXPECT_EQ((std::vector<UInt8>{0x80}), GreyRow({127, 128}, 1, 0x0080));
  // Inverted, 127 is not at or above 128 and leaves its bit clear, while 128 is and sets the
  // second bit, 0x40.
  EXPECT_EQ((std::vector<UInt8>{0x40}), GreyRow({127, 128}, 1, 0x8080));
}

// Pixels 0 to 7 fill the first byte; pixels 8 and 9 lie in bits 7 and 6 of
// the second, whose other bits are 0.
TEST(ImageMode, TenPixelsPackIntoTwoBytes) {
  const std::vector<UInt8> row = {0, 255, 0, 255, 0, 0, 255, 255, 0, 0};
  // Zeros at pixels 0, 2, 4 and 5 set 0x80, 0x20, 0x08 and 0x04, which make 0xAC. The zeros at 8
  // and 9 make 0xC0.
  EXPECT_EQ((std::vector<UInt8>{0xAC, 0xC0}), GreyRow(row, 1, 0x0080));
}

TEST(ImageMode, CompositeGreyWeights) {
  // Full red gives 38 * 255 = 9690, and shifted by 7 that is 75; green gives 149 and blue 29 in
  // the same way. These add up to 253, not 255, because each has been truncated alone, so white
  // shows that the sum is taken before the shift.
  const std::pair<RGB, int> cases[] = {
      {{255, 255, 255}, 255}, {{255, 0, 0}, 75}, {{0, 255, 0}, 149}, {{0, 0, 255}, 29}};
  for (const auto& [rgb, grey] : cases) {
    UInt8 in[3] = {UInt8(rgb[0]), UInt8(rgb[1]), UInt8(rgb[2])}, out = 0;
    IMAGEBUF src{}, dst{};
    SetImageBuf(&src, 24, 1, 3, 1, 1, in, nullptr, nullptr);
    SetImageBuf(&dst, 8, 0, 1, 1, 1, &out, nullptr, nullptr);
    EXPECT_EQ(1, IPImageMode(kIPModeCompositeGray, 0, 0, &src, &dst, nullptr, nullptr));
    EXPECT_EQ(grey, out);
  }
}

TEST(ImageMode, IndexColourCorners) {
  // The values 25 and 26 sit on either side of the remainder that a sample of 128 leaves, which
  // tests that the comparison is strict.
  const UInt8 low[] = {0, 25, 26, 200};
  const EDITHER e{0, "", 4, 1, 0, low};
  UInt8 in[4 * 3];
  UInt8 out[4];
  IMAGEBUF src{}, dst{};
  SetImageBuf(&src, 24, 1, 12, 4, 1, in, nullptr, nullptr);
  SetImageBuf(&dst, 8, 0, 4, 4, 1, out, nullptr, nullptr);
  // White is the cube's last entry and black its first whatever the matrix.
  for (UInt8 v : {UInt8(255), UInt8(0)}) {
    std::fill(std::begin(in), std::end(in), v);
    ASSERT_EQ(1, IPImageMode(kIPModeIndexColor, 0, Param(&e), &src, &dst, nullptr, nullptr));
    // White reaches level 5 in all three components: 5 + 6 * 5 + 36 * 5 = 215.
    for (UInt8 i : out) EXPECT_EQ(v ? 215 : 0, i);
  }
  // 128 lies 26 above level 2 (102): level 3 where the matrix is below 26.
  std::fill(std::begin(in), std::end(in), 128);
  ASSERT_EQ(1, IPImageMode(kIPModeIndexColor, 0, Param(&e), &src, &dst, nullptr, nullptr));
  // Matrix values 0 and 25 are below the remainder 26, so all components round up to level 3 and
  // the index is 129.
  EXPECT_EQ(3 + 6 * 3 + 36 * 3, out[0]);
  EXPECT_EQ(3 + 6 * 3 + 36 * 3, out[1]);
  // Matrix values 26 and 200 are not below 26, so the components stay at level 2 and the index is
  // 86.
  EXPECT_EQ(2 + 6 * 2 + 36 * 2, out[2]);
  EXPECT_EQ(2 + 6 * 2 + 36 * 2, out[3]);
}

// A flat 128 through (64, 192 / 192, 64) is a checkerboard that starts with
// 255 at the block's top-left, wherever the block lies in the source.
TEST(ImageMode, DitherStartsAtTheBlock) {
  const UInt8 m[] = {64, 192, 192, 64};
  const EDITHER e{0, "", 2, 2, 0, m};
  OwnedBuf src = MakeBuf(8, 0, 6, 5), dst = MakeBuf(8, 0, 4, 3);
  std::memset(src->planes[0], 128, std::size_t(src->rowBytes) * 5);
  // Takes a 4 x 3 block from inside the source, which matches the destination's size exactly.
  const LONGRECT r{1, 1, 5, 4};
  ASSERT_EQ(1, IPImageMode(kIPModeDithered, 0, Param(&e), src.get(), dst.get(), &r, nullptr));
  for (SInt32 y = 0; y < 3; ++y)
    for (SInt32 x = 0; x < 4; ++x)
      EXPECT_EQ((x + y) % 2 ? 0 : 255, *At(*dst, 0, y * dst->rowBytes + x)) << x << "," << y;
}

// A set bit is 255, a clear one 0, and that value then meets the threshold
// word: threshold 0 makes everything 255, inverted the bits flip.
TEST(ImageMode, BilevelExpansionMeetsTheThresholdWord) {
  UInt8 bits[1] = {0xA0};  // pixels 0 and 2 set
  UInt8 out[4];
  IMAGEBUF src{}, dst{};
  SetImageBuf(&src, 1, 0, 1, 4, 1, bits, nullptr, nullptr);
  SetImageBuf(&dst, 8, 0, 4, 4, 1, out, nullptr, nullptr);
  // Both ends of the range are covered. No value is below 0, so word 0x0000 gives 255 throughout;
  // none is above 255, so 0x80FF does the same. With 0x00FF the set pixels equal the threshold and
  // stay 255.
  const std::pair<UInt16, std::array<UInt8, 4>> cases[] = {
      {0x0080, {255, 0, 255, 0}}, {0x00FF, {255, 0, 255, 0}},     {0x0000, {255, 255, 255, 255}},
      {0x8080, {0, 255, 0, 255}}, {0x80FF, {255, 255, 255, 255}},
  };
  for (const auto& [word, want] : cases) {
    // Grey mode is passed although the threshold rule is expected, because a bilevel source is
    // thresholded in any mode.
    ASSERT_EQ(1, IPImageMode(kIPModeGray, 0, word, &src, &dst, nullptr, nullptr));
    EXPECT_EQ(want, (std::array<UInt8, 4>{out[0], out[1], out[2], out[3]})) << word;
  }
}

TEST(ImageMode, ChannelSelectorBeyondOneIsBlue) {
  UInt8 in[3] = {10, 20, 30}, out = 0;
  IMAGEBUF src{}, dst{};
  SetImageBuf(&src, 24, 1, 3, 1, 1, in, nullptr, nullptr);
  SetImageBuf(&dst, 8, 0, 1, 1, 1, &out, nullptr, nullptr);
  // Grey mode copies the chosen component without change, so the output names the channel
  // directly.
  for (const auto& [channel, want] : {std::pair{0, 10}, {1, 20}, {2, 30}, {5, 30}, {-7, 30}}) {
    ASSERT_EQ(1, IPImageMode(kIPModeGray, SInt16(channel), 0, &src, &dst, nullptr, nullptr));
    EXPECT_EQ(want, out) << channel;
  }
}

// ---- In place --------------------------------------------------------------------

struct InPlace {
  const char* name;
  Layout from, to;
  SInt16 mode;
  int toBytes;  // per destination pixel
};

// Widening conversions of the backward operation in one buffer whose rows
// hold the destination's pixels: the same pixels as between two buffers,
// across more than one staging run.
TEST(ImageModeBack, WideningRunsInPlace) {
  // In one buffer a wider pixel lands on source bytes still to be read: going to 0rgb, pixel 0
  // writes bytes 0 to 3, where indexed pixels 1 to 3 are stored. A plain left-to-right loop would
  // destroy them.
  const InPlace cases[] = {
      {"indexed to 0rgb", kIndexed, kZrgb, kIPModeText, 4},
      {"indexed to crgb", kIndexed, kCrgb, kIPModeText, 3},
      {"grey to 0rgb", kGrey, kZrgb, kIPModeGray, 4},
      {"grey to crgb", kGrey, kCrgb, kIPModeGray, 3},
      {"one channel of crgb to 0rgb", kCrgb, kZrgb, kIPModeGray, 4},
  };
  for (const InPlace& c : cases)
    for (SInt32 w : {5, 700, 1500}) {
      // Rows are sized for the destination without padding, so the source pixels fill only the
      // front of each row and the converted ones fill all of it. That is what allows whole vectors
      // to be compared at the end.
      const SInt32 h = 3, rowBytes = c.toBytes * w;
      std::vector<char> memory(std::size_t(rowBytes) * h), separate(memory.size(), 0x11);
      std::mt19937 gen{unsigned(w)};
      for (char& b : memory) b = char(gen());
      IMAGEBUF src{}, dst{}, other{};
      // The source and destination share both memory and row length, so each row is widened within
      // itself and never reaches into the next one.
      SetImageBuf(&src, c.from.depth, c.from.format, rowBytes, w, h, memory.data(), nullptr,
                  nullptr);
      SetImageBuf(&dst, c.to.depth, c.to.format, rowBytes, w, h, memory.data(), nullptr, nullptr);
      SetImageBuf(&other, c.to.depth, c.to.format, rowBytes, w, h, separate.data(), nullptr,
                  nullptr);
      // Only the indexed rows need the palette. The others get it as well for simplicity; their
      // counterparts among the routes pass 0.
      const std::intptr_t param = Param(kPalette.data());
      // The conversion into separate memory has to come first, because the in-place one overwrites
      // the source they share.
      ASSERT_EQ(1, IPImageModeBack(c.mode, 1, param, &src, &other, nullptr, nullptr)) << c.name;
      ASSERT_EQ(1, IPImageModeBack(c.mode, 1, param, &src, &dst, nullptr, nullptr)) << c.name;
      EXPECT_EQ(separate, memory) << c.name << " width " << w;
    }
}

// ---- Refusals ----------------------------------------------------------------------

struct Refusal {
  const char* why;
  Layout from, to;
  SInt16 mode;
  bool back;
};

TEST(ImageMode, RefusedCombinationsWriteNothing) {
  // Depth and format decide what is refused here; the kind only selects the parameter, so the
  // 16-bit and Lab rows can borrow any kind that is not indexed.
  const Refusal refusals[] = {
      {"index colour into 24 bits", kCrgb, kZrgb, kIPModeIndexColor, false},
      {"index colour into 1 bit", kCrgb, kBits, kIPModeIndexColor, false},
      {"composite grey from planar", kPlanar, kGrey, kIPModeCompositeGray, false},
      {"composite grey into crgb", kCrgb, kCrgb, kIPModeCompositeGray, false},
      {"grey mode on grey into 8 bits", kGrey, kGrey, kIPModeGray, false},
      {"grey into planar", kGrey, kPlanar, kIPModeText, false},
      {"grey index colour", kGrey, kGrey, kIPModeIndexColor, false},
      {"planar into 1 bit by threshold", kPlanar, kBits, kIPModeText, false},
      {"planar into 1 bit by matrix", kPlanar, kBits, kIPModeDithered, false},
      {"crgb into 1 bit by matrix", kCrgb, kBits, kIPModeDithered, false},
      {"grey mode from crgb into planar", kCrgb, kPlanar, kIPModeGray, false},
      {"0rgb source", kZrgb, kGrey, kIPModeText, false},
      {"bilevel into bilevel", kBits, kBits, kIPModeText, false},
      {"bilevel into crgb", kBits, kCrgb, kIPModeText, false},
      {"unknown mode", kCrgb, kGrey, 4, false},
      {"grey into 16-bit", kGrey, Layout{16, 0, Kind::kGrey}, kIPModeText, false},
      {"Lab source", Layout{24, 8, Kind::kcrgb}, kGrey, kIPModeGray, false},
      {"indexed into 8 bits", kIndexed, kGrey, kIPModeText, true},
      {"indexed into planar", kIndexed, kPlanar, kIPModeText, true},
      {"indexed into 1 bit", kIndexed, kBits, kIPModeText, true},
  };
  const UInt8 matrix[] = {1, 2, 3, 4};
  // A complete 2 x 2 record, so that a refusal comes from the combination and not from a missing
  // pattern.
  const EDITHER e{0, "", 2, 2, 0, matrix};
  for (const Refusal& r : refusals) {
    OwnedBuf src = MakeBuf(r.from.depth, r.from.format, 16, 2);
    OwnedBuf dst = MakeBuf(r.to.depth, r.to.format, 16, 2);
    ASSERT_TRUE(src && dst) << r.why;
    FillNoise(*src, 1);
    FillNoise(*dst, 2);
    const Snapshot before = Snap(*dst);
    const std::intptr_t param = r.from.kind == Kind::kIndexed ? Param(kPalette.data()) : Param(&e);
    // Convert does not read the pointers, and no expected pixels are computed here, so both stay
    // null.
    const Params p{r.mode, 0, 0, nullptr, nullptr};
    EXPECT_EQ(0, Convert(r.back, p, param, src.get(), dst.get(), nullptr, nullptr)) << r.why;
    ExpectSameBytes(before, *dst);
  }
}

TEST(ImageMode, MissingPatternOrPaletteIsRefused) {
  const UInt8 matrix[] = {1, 2, 3, 4};
  // Each record has a single defect: no matrix, a width of 0 or a negative height. The last two
  // would break the wrapping of coordinates, which divides by these sizes.
  const EDITHER noMatrix{0, "", 2, 2, 0, nullptr};
  const EDITHER noWidth{0, "", 0, 2, 0, matrix};
  const EDITHER negativeHeight{0, "", 2, -1, 0, matrix};
  struct Case {
    const char* why;
    Layout from, to;
    SInt16 mode;
    bool back;
    const void* param;
  } const cases[] = {
      {"dither without a record", kGrey, kBits, kIPModeDithered, false, nullptr},
      {"dither without a matrix", kGrey, kGrey, kIPModeDithered, false, &noMatrix},
      {"dither of width 0", kCrgb, kGrey, kIPModeDithered, false, &noWidth},
      {"dither of negative height", kPlanar, kCrgb, kIPModeDithered, false, &negativeHeight},
      {"index colour without a record", kCrgb, kGrey, kIPModeIndexColor, false, nullptr},
      {"index colour of width 0", kPlanar, kGrey, kIPModeIndexColor, false, &noWidth},
      {"indexed without a palette", kIndexed, kZrgb, kIPModeText, true, nullptr},
  };
  for (const Case& c : cases) {
    OwnedBuf src = MakeBuf(c.from.depth, c.from.format, 8, 2);
    OwnedBuf dst = MakeBuf(c.to.depth, c.to.format, 8, 2);
    FillNoise(*src, 1);
    FillNoise(*dst, 2);
    const Snapshot before = Snap(*dst);
    const Params p{c.mode, 0, 0, nullptr, nullptr};
    EXPECT_EQ(0, Convert(c.back, p, Param(c.param), src.get(), dst.get(), nullptr, nullptr))
        << c.why;
    ExpectSameBytes(before, *dst);
  }
}

TEST(ImageMode, ResolvesTheDestinationRequestEvenWhenRefused) {
  OwnedBuf src = MakeBuf(24, 1, 5, 3);
  std::vector<char> memory(128, 0x55);
  IMAGEBUF dst{};
  // Width and height are 0 and the row length is a request, so the call has to fill in all three
  // from the source: 5 pixels of 4 bytes make rows of 20.
  SetImageBuf(&dst, 24, 2, kRowBytesRequest4, 0, 0, memory.data(), nullptr, nullptr);
  EXPECT_EQ(
      0, IPImageMode(kIPModeIndexColor, 0, Param(&kPattern4x3), src.get(), &dst, nullptr, nullptr));
  EXPECT_EQ(5, dst.width);
  EXPECT_EQ(3, dst.height);
  EXPECT_EQ(20, dst.rowBytes);
  EXPECT_EQ(std::vector<char>(128, 0x55), memory);
}

TEST(ImageMode, RectanglesOutsideEitherBufferAreRefused) {
  // The lambda fixes the mode and the threshold, so that the outcome depends only on the
  // rectangles the helper passes in.
  ExpectRefusesBlocksOutside(
      {8, 0}, [](IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect, const LONGRECT* dstRect) {
        return IPImageMode(kIPModeText, 0, 128, src, dst, srcRect, dstRect);
      });
}

// A bilevel block starts at the byte its left edge rounds up to and must end
// within the bytes that hold the row's 16 pixels.
TEST(ImageMode, BilevelBlocksEndWithinTheRowsPixels) {
  OwnedBuf grey = MakeBuf(8, 0, 16, 2), bits = MakeBuf(1, 0, 16, 2);
  FillNoise(*grey, 1);
  FillNoise(*bits, 2);
  const LONGRECT six{0, 0, 6, 2}, nine{0, 0, 9, 2}, at1{1, 0, 0, 0}, at9{9, 0, 0, 0};
  const LONGRECT sixFrom3{3, 0, 9, 2}, nineFrom3{3, 0, 12, 2};
  // Left edge 1 rounds up to pixel 8, and six pixels need one byte, so the block ends with byte 1,
  // the last of the row's two.
  EXPECT_EQ(1, IPImageMode(kIPModeText, 0, 128, grey.get(), bits.get(), &six, &at1));
  // Nine pixels need two bytes, and starting at byte 1 they would run one byte past the row.
  EXPECT_EQ(0, IPImageMode(kIPModeText, 0, 128, grey.get(), bits.get(), &nine, &at1));
  // Left edge 9 rounds up to pixel 16, which already lies behind the row.
  EXPECT_EQ(0, IPImageMode(kIPModeText, 0, 128, grey.get(), bits.get(), &six, &at9));
  // The same limits hold for a bilevel source: left edge 3 also becomes pixel 8, so six pixels fit
  // and nine do not.
  EXPECT_EQ(1, IPImageMode(kIPModeText, 0, 128, bits.get(), grey.get(), &sixFrom3, nullptr));
  EXPECT_EQ(0, IPImageMode(kIPModeText, 0, 128, bits.get(), grey.get(), &nineFrom3, nullptr));
}

TEST(ImageMode, EmptyBlockWritesNothing) {
  OwnedBuf src = MakeBuf(24, 1, 4, 4), dst = MakeBuf(8, 0, 4, 4);
  FillNoise(*dst, 1);
  const Snapshot before = Snap(*dst);
  // Left equals right, so the block is 0 pixels wide and 2 high. That counts as success, not as a
  // refusal.
  const LONGRECT r{1, 1, 1, 3};
  EXPECT_EQ(
      1, IPImageMode(kIPModeIndexColor, 0, Param(&kPattern4x3), src.get(), dst.get(), &r, nullptr));
  ExpectSameBytes(before, *dst);
}

// The dither tables are the only allocation of any conversion.
TEST(ImageMode, NoMemoryForTheCubeTablesGivesMinusOne) {
  OwnedBuf src = MakeBuf(24, 0, 4, 2), dst = MakeBuf(8, 0, 4, 2);
  FillNoise(*src, 1);
  FillNoise(*dst, 2);
  const Snapshot before = Snap(*dst);
  // Measured after the buffers exist, so the limit set next leaves just 100 bytes for the
  // conversion itself.
  const Size baseline = TBBytesInUse();
  TBSetMemoryLimit(baseline + 100);
  // Lack of memory has its own result, -1, apart from the 0 of a refused request. This is an
  // EXPECT, so the limit is still reset below if it fails.
  EXPECT_EQ(-1, IPImageMode(kIPModeIndexColor, 0, Param(&kPattern4x3), src.get(), dst.get(),
                            nullptr, nullptr));
  ExpectSameBytes(before, *dst);
  // The other conversions need none.
  EXPECT_EQ(1, IPImageMode(kIPModeDithered, 0, Param(&kPattern4x3), src.get(), dst.get(), nullptr,
                           nullptr));
  TBSetMemoryLimit(0);
  // Neither the failed conversion nor the successful one may leave anything allocated.
  EXPECT_EQ(baseline, TBBytesInUse());
}

}  // namespace imagemode_test
