// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/ApplyLut.h>

#include "BufferFixture.h"

#include <algorithm>
#include <string>

namespace applylut_test {

using namespace buffertest;

// Describes where the samples of one pixel lie in memory, which is what SampleAt needs to find
// them. The depth counts bits across the colour samples and leaves out storage padding: kCrgb36
// has three 12-bit samples, each kept in a 2-byte word.
struct Layout {
  SInt16 depth, format;
  int sampleBytes;
  bool pad;     // a leading pad sample
  int samples;  // colour samples; planar layouts hold one per plane
  bool planar;
  // Distance in bytes from one pixel to the next within a plane. Worked from the constants below:
  // kZrgb24 gives 1 * (3 + 1) = 4, kCrgb48 gives 2 * 3 = 6, and a planar layout steps by one byte
  // in each plane.
  int PixelBytes() const { return planar ? 1 : sampleBytes * (samples + (pad ? 1 : 0)); }
};

constexpr Layout kGrey8{8, 0, 1, false, 1, false};
constexpr Layout kGrey12{12, 0, 2, false, 1, false};
constexpr Layout kGrey14{14, 0, 2, false, 1, false};
constexpr Layout kGrey16{16, 0, 2, false, 1, false};
constexpr Layout kPlanar24{24, 0, 1, false, 3, true};
constexpr Layout kCrgb24{24, 1, 1, false, 3, false};
constexpr Layout kZrgb24{24, 2, 1, true, 3, false};
constexpr Layout kLab24{24, 8, 1, false, 3, false};
constexpr Layout kCmyk32{32, 7, 1, false, 4, false};
constexpr Layout kCrgb36{36, 1, 2, false, 3, false};
constexpr Layout kCrgb48{48, 1, 2, false, 3, false};
constexpr Layout kCrgb30{30, 1, 2, false, 3, false};
constexpr Layout kCmyk48{48, 7, 2, false, 4, false};
constexpr Layout kCmyk64{64, 7, 2, false, 4, false};
constexpr Layout kLab36{36, 8, 2, false, 3, false};
constexpr Layout kLab30{30, 8, 2, false, 3, false};
constexpr Layout kLab48{48, 8, 2, false, 3, false};

// One supported route: the layouts on both sides and the table shape that NoiseLut builds for it.
// Both layouts must have the same number of colour samples, since Expected writes source sample s
// to destination sample s.
struct LutCase {
  const char* name;
  Layout src, dst;
  SInt32 entries;
  SInt16 outBytes;
  int lutSamples;  // samples passed through tables; the rest are copied
};

// The layouts and entry counts decide what a row tests, not the digits in its name:
// Lut12x12_GraytoGray, for example, sends 16-bit grey through 65536 entries. Lab rows set
// lutSamples to 1, so L alone goes through a table.
const LutCase kCases[] = {
    {"Lut8x8_GraytoGray", kGrey8, kGrey8, 256, 1, 1},
    {"Lut12x8_GraytoGray", kGrey12, kGrey8, 4096, 1, 1},
    {"Lut12x12_GraytoGray", kGrey16, kGrey16, 65536, 2, 1},
    {"Lut12x12_GraytoGray14", kGrey14, kGrey14, 16384, 2, 1},
    {"Lut8x8_RGBtoRGB", kPlanar24, kPlanar24, 256, 1, 3},
    {"Lut8x8_RGBto0rgb", kPlanar24, kZrgb24, 256, 1, 3},
    {"Lut8x8_crgbtocrgb", kCrgb24, kCrgb24, 256, 1, 3},
    {"Lut8x8_crgbto0rgb", kCrgb24, kZrgb24, 256, 1, 3},
    {"Lut8x8_0rgbto0rgb", kZrgb24, kZrgb24, 256, 1, 3},
    {"Lut8x8_0rgbtocrgb", kZrgb24, kCrgb24, 256, 1, 3},
    {"Lut8x8_LABtoLAB", kLab24, kLab24, 256, 1, 1},
    {"Lut8x8_CMYKtoCMYK", kCmyk32, kCmyk32, 256, 1, 4},
    {"Lut12x8_crgbtocrgb", kCrgb36, kCrgb24, 4096, 1, 3},
    {"Lut12x8_crgbto0rgb", kCrgb36, kZrgb24, 4096, 1, 3},
    {"Lut12x12_crgbtocrgb", kCrgb48, kCrgb48, 65536, 2, 3},
    {"Lut12x12_crgbtocrgb30", kCrgb30, kCrgb30, 1024, 2, 3},
    {"Lut12x8_CMYKtoCMYK", kCmyk48, kCmyk32, 4096, 1, 4},
    {"Lut12x12_CMYKtoCMYK", kCmyk64, kCmyk64, 65536, 2, 4},
    {"Lut12x8_LABtoLAB", kLab36, kLab24, 4096, 1, 1},
    {"Lut12x8_LABtoLAB48", kLab48, kLab24, 65536, 1, 1},
    {"Lut12x12_LABtoLAB", kLab30, kLab30, 1024, 2, 1},
};

struct LutDeleter {
  void operator()(LUT* l) const { DisposLut(l); }
};
using OwnedLut = std::unique_ptr<LUT, LutDeleter>;

// Builds tables filled from a fixed seed, so a failure repeats with the same values. Noise makes a
// wrong index or a swapped channel table likely to show, which a smooth or identity table could
// hide.
OwnedLut NoiseLut(SInt32 entries, SInt16 outBytes, unsigned seed) {
  OwnedLut lut(NewLut(15, entries, outBytes));
  // Size of one table in bytes, not entries: 4096 entries of 2 bytes fill 8192 bytes, while byte
  // tables, and tables of 256 entries, fill one byte per entry.
  const Size bytes = entries == 256 || outBytes == 1 ? entries : 2 * Size(entries);
  std::mt19937 gen(seed);
  for (Ptr t : lut->tables)
    for (Size i = 0; i < bytes; ++i) t[i] = char(gen());
  return lut;
}

// Address of sample c of pixel (x, y) inside a snapshot, using the row bytes of the buffer it was
// taken from. In kZrgb24, pixel 2, sample 1 lies at 2 * 4 + (1 + 1) * 1 = 10 in its row. Passing c
// = -1 yields the pad, here byte 8; without a pad it would land in the preceding pixel, so callers
// check l.pad first.
unsigned char* SampleAt(Snapshot& s, const IMAGEBUF& b, const Layout& l, SInt32 x, SInt32 y, int c) {
  if (l.planar) return &s[c][y * b.rowBytes + x];
  return &s[0][y * b.rowBytes + x * l.PixelBytes() + ((l.pad ? 1 : 0) + c) * l.sampleBytes];
}

UInt32 ReadSample(const unsigned char* p, int bytes) { return bytes == 1 ? *p : Word(p); }
void WriteSample(unsigned char* p, int bytes, UInt32 v) {
  if (bytes == 1) *p = UInt8(v);
  else PutWord(p, UInt16(v));
}

// What the destination should hold after the pass: written by the plain
// rule (index limited to the table's last entry, a and b shifted), every
// other byte as it was.
Snapshot Expected(const LutCase& c, const LUT& lut, const IMAGEBUF& src, const Snapshot& srcBytes,
                  const IMAGEBUF& dst, const Snapshot& dstBytes, const LONGRECT& sr, SInt32 dx,
                  SInt32 dy) {
  // The output starts as a copy of the destination before the pass, so bytes outside the work keep
  // their old values and a later whole-buffer comparison also catches writes beyond the rectangle.
  Snapshot in = srcBytes, out = dstBytes;
  // Brings a deep a or b sample down to 8 bits: depth 36 gives 12 - 8 = 4, depth 48 gives 8. The
  // division by three fits Lab; for 12-bit grey it gives -4, which goes unused because grey has no
  // sample past lutSamples.
  const int abShift = c.src.sampleBytes == 2 && c.dst.sampleBytes == 1 ? c.src.depth / 3 - 8 : 0;
  for (SInt32 y = 0; y < sr.bottom - sr.top; ++y)
    for (SInt32 x = 0; x < sr.right - sr.left; ++x) {
      // A padded destination gets a zero pad whatever it or the source's pad held before, so noise
      // left there counts as a mismatch.
      if (c.dst.pad) std::memset(SampleAt(out, dst, c.dst, dx + x, dy + y, -1), 0, c.dst.sampleBytes);
      for (int s = 0; s < c.src.samples; ++s) {
        const UInt32 v =
            ReadSample(SampleAt(in, src, c.src, sr.left + x, sr.top + y, s), c.src.sampleBytes);
        UInt32 result;
        if (s < c.lutSamples) {
          // A 16-bit sample can exceed a smaller table: with 4096 entries, 0xFFFF is read as index
          // 4095. Without the limit the model itself would read past the table.
          const UInt32 i = std::min<UInt32>(v, UInt32(lut.entries - 1));
          result = c.outBytes == 2 ? Word(reinterpret_cast<unsigned char*>(lut.tables[s]) + 2 * i)
                                   : UInt8(lut.tables[s][i]);
        } else {
          // Stray bits above the depth survive the shift but not the write to a byte: a 12-bit
          // sample holding 0xF123 becomes 0xF12, and WriteSample keeps 0x12. With equal sample
          // widths the shift is 0 and the word is copied whole.
          result = v >> abShift;
        }
        WriteSample(SampleAt(out, dst, c.dst, dx + x, dy + y, s), c.dst.sampleBytes, result);
      }
    }
  return out;
}

class LutRoutes : public ::testing::TestWithParam<LutCase> {};

// Between separate buffers, from a source rectangle to another origin. Deep
// sources are tried as a scanner sends them (samples within the table) and
// with stray bits above their depth in some rows, which must land on the
// table's last entry.
TEST_P(LutRoutes, WritesTheTableOfEverySample) {
  const LutCase& c = GetParam();
  // The first round masks every row of a deep source; the second masks row 2 alone, so rows 1 and
  // 3 of the work keep their noise and one pass meets both kinds of row.
  for (bool stray : {false, true}) {
    OwnedLut lut = NoiseLut(c.entries, c.outBytes, 11);
    OwnedBuf src = MakeBuf(c.src.depth, c.src.format, 8, 5);
    OwnedBuf dst = MakeBuf(c.dst.depth, c.dst.format, 9, 4);
    ASSERT_TRUE(lut && src && dst);
    FillNoise(*src, 1);
    FillNoise(*dst, 2);
    if (c.src.sampleBytes == 2)
      for (SInt32 y = 0; y < src->height; ++y)
        if (!stray || y == 2)
          for (SInt32 i = 0; i < src->rowBytes - 1; i += 2) {
            unsigned char* p = At(*src, 0, y * src->rowBytes + i);
            // Entry counts are powers of two, so entries - 1 works as a bit mask: 4096 gives
            // 0x0FFF. For 65536 the mask changes nothing, as no 16-bit sample can be out of range.
            PutWord(p, UInt16(Word(p) & (c.entries - 1)));
          }
    const Snapshot source = Snap(*src);
    // The work is 6 by 3 pixels and lands on columns 2 to 7 and rows 1 to 3 of a 9 by 4
    // destination. Columns 0, 1 and 8 and row 0 stay outside it and must keep their noise.
    const LONGRECT sr{1, 1, 7, 4}, dr{2, 1, 0, 0};  // the destination's size is not used
    // Has to be computed before the call, since it takes the destination's old bytes as its
    // starting point.
    const Snapshot want = Expected(c, *lut, *src, source, *dst, Snap(*dst), sr, 2, 1);
    EXPECT_EQ(1, IPApplyLut(src.get(), dst.get(), &sr, &dr, lut.get())) << "stray " << stray;
    ExpectSameBytes(want, *dst);
    ExpectSameBytes(source, *src);
  }
}

// The case names become test names, so they must be unique and hold nothing but letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(, LutRoutes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Picks the routes whose source and destination agree in depth and format, so one buffer can serve
// as both. Lut8x8_crgbto0rgb drops out because the format changes, Lut12x8_GraytoGray because the
// depth does.
std::vector<LutCase> SameLayoutCases() {
  std::vector<LutCase> out;
  for (const LutCase& c : kCases)
    if (c.src.depth == c.dst.depth && c.src.format == c.dst.format) out.push_back(c);
  return out;
}

class LutInPlace : public ::testing::TestWithParam<LutCase> {};

// Where layout and sample width stay, the pass may run in place and gives
// what it gives between separate buffers.
TEST_P(LutInPlace, MatchesSeparateBuffers) {
  const LutCase& c = GetParam();
  OwnedLut lut = NoiseLut(c.entries, c.outBytes, 12);
  OwnedBuf b = MakeBuf(c.src.depth, c.src.format, 8, 5);
  OwnedBuf separate = MakeBuf(c.src.depth, c.src.format, 8, 5);
  FillNoise(*b, 3);
  // The same seed as for the other buffer, so pixels outside the rectangle already agree and the
  // final comparison can cover whole buffers. Deep samples are left unmasked, which brings stray
  // bits into the in-place pass too.
  FillNoise(*separate, 3);
  const LONGRECT r{2, 1, 7, 5};
  EXPECT_EQ(1, IPApplyLut(b.get(), separate.get(), &r, &r, lut.get()));
  // Must come after the separate pass, because it overwrites the source that both passes read.
  EXPECT_EQ(1, IPApplyLut(b.get(), b.get(), &r, &r, lut.get()));
  ExpectSameBytes(Snap(*separate), *b);
}

INSTANTIATE_TEST_SUITE_P(, LutInPlace, ::testing::ValuesIn(SameLayoutCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A band narrowed from deep samples to bytes may be written over itself
// (same memory, same row bytes): each byte written lies at or before the
// samples still to be read, so the pass gives what it gives between separate
// buffers.
TEST(ApplyLut, NarrowingInPlaceMatchesSeparateBuffers) {
  struct Case {
    const char* name;
    SInt16 deep, narrow, format;
    SInt32 entries;
    int samples;
  } cases[] = {
      {"crgb48 to crgb24", 48, 24, 1, 65536, 3},
      {"crgb36 to crgb24", 36, 24, 1, 4096, 3},
      {"grey16 to grey8", 16, 8, 0, 65536, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnedLut lut = NoiseLut(c.entries, 1, 21);
    OwnedBuf band = MakeBuf(c.deep, c.format, 9, 4);
    OwnedBuf separate = MakeBuf(c.narrow, c.format, 9, 4);
    ASSERT_TRUE(lut && band && separate);
    FillNoise(*band, 4);
    // Copies the record, not the pixels, and keeps the deep row bytes, so each narrowed row starts
    // where its deep row did. The memory still belongs to band.
    IMAGEBUF narrowed = *band;  // the same memory seen as bytes
    narrowed.depth = c.narrow;
    EXPECT_EQ(1, IPApplyLut(band.get(), separate.get(), nullptr, nullptr, lut.get()));
    EXPECT_EQ(1, IPApplyLut(band.get(), &narrowed, nullptr, nullptr, lut.get()));
    // Counts samples, which are bytes after narrowing: 9 * 3 = 27 for crgb. The rest of each
    // in-place row still holds old deep data and the two buffers may differ in row bytes, so just
    // this much is compared, row by row.
    const Size rowPixels = Size(band->width) * c.samples;
    for (SInt32 y = 0; y < band->height; ++y)
      EXPECT_EQ(0, std::memcmp(At(narrowed, 0, y * narrowed.rowBytes), At(*separate, 0, y * separate->rowBytes),
                               std::size_t(rowPixels)))
          << "row " << y;
  }
}

TEST(ApplyLut, DeepLabTakesLThroughTheTableAndShiftsAAndB) {
  OwnedLut lut = NoiseLut(4096, 1, 5);
  OwnedBuf src = MakeBuf(36, 8, 1, 1), dst = MakeBuf(24, 8, 1, 1);
  const UInt16 lab[3] = {0x0ABC, 0x0123, 0x0FED};
  for (int i = 0; i < 3; ++i) PutWord(At(*src, 0, 2 * i), lab[i]);
  EXPECT_EQ(1, IPApplyLut(src.get(), dst.get(), nullptr, nullptr, lut.get()));
  EXPECT_EQ(UInt8(lut->tables[0][0x0ABC]), *At(*dst, 0, 0));
  // 0x0123 >> 4 is 0x12, and 0x0FED >> 4 below is 0xFE: a and b keep their top eight of twelve
  // bits and never touch a table.
  EXPECT_EQ(0x12, *At(*dst, 0, 1));
  EXPECT_EQ(0xFE, *At(*dst, 0, 2));
}

TEST(ApplyLut, SampleAboveTheTableReadsItsLastEntry) {
  OwnedLut lut = NoiseLut(4096, 2, 6);
  OwnedBuf b = MakeBuf(12, 0, 2, 1);
  PutWord(At(*b, 0, 0), 0xFFFF);
  // 0x1000 is 4096, the first value past the last index, so an off-by-one in the limit shows here
  // while 0xFFFF tests the far end.
  PutWord(At(*b, 0, 2), 0x1000);
  EXPECT_EQ(1, IPApplyLut(b.get(), b.get(), nullptr, nullptr, lut.get()));
  const UInt16 last = Word(reinterpret_cast<unsigned char*>(lut->tables[0]) + 2 * 4095);
  EXPECT_EQ(last, Word(At(*b, 0, 0)));
  EXPECT_EQ(last, Word(At(*b, 0, 2)));
}

// A row long enough to be checked for stray bits in several runs, with
// strays in its last run only (one among the row's whole groups of eight,
// one in its last few): those land on the last entry, the clean samples
// around them on their own; into byte and into 16-bit tables.
TEST(ApplyLut, StraysLateInAWideRowReadTheLastEntry) {
  // 1300 is 162 groups of eight plus four, so the stray at 1201 falls in a whole group and the one
  // at 1299 in the remainder.
  constexpr SInt32 kWidth = 1300;
  auto sample = [](SInt32 x) { return UInt16(x == 1201 ? 0x8000 : x == 1299 ? 0x1234 : (x * 37) & 0xFFF); };
  for (SInt16 outBytes : {1, 2}) {
    OwnedLut lut = NoiseLut(4096, outBytes, 7);
    OwnedBuf src = MakeBuf(12, 0, kWidth, 1), dst = MakeBuf(outBytes == 1 ? 8 : 12, 0, kWidth, 1);
    for (SInt32 x = 0; x < kWidth; ++x) PutWord(At(*src, 0, 2 * x), sample(x));
    EXPECT_EQ(1, IPApplyLut(src.get(), dst.get(), nullptr, nullptr, lut.get()));
    const auto* table = reinterpret_cast<unsigned char*>(lut->tables[0]);
    for (SInt32 x = 0; x < kWidth; ++x) {
      const UInt32 i = std::min<UInt32>(sample(x), 4095);
      if (outBytes == 1) ASSERT_EQ(table[i], *At(*dst, 0, x)) << x;
      else ASSERT_EQ(Word(table + 2 * i), Word(At(*dst, 0, 2 * x))) << x;
    }
  }
}

TEST(ApplyLut, IdentityOntoItselfKeepsSamplesAndClearsThePad) {
  OwnedLut lut(NewLut(7, 256, 1));
  for (Ptr t : {lut->tables[0], lut->tables[1], lut->tables[2]})
    for (int i = 0; i < 256; ++i) t[i] = char(i);
  OwnedBuf b = MakeBuf(24, 2, 5, 2);
  FillNoise(*b, 8);
  Snapshot want = Snap(*b);
  // Identity tables leave the colours alone, so the first byte of each 4-byte pixel is the sole
  // change expected. A pass skipped as having nothing to do would leave noise there and fail.
  for (SInt32 y = 0; y < 2; ++y)
    for (SInt32 x = 0; x < 5; ++x) want[0][y * b->rowBytes + 4 * x] = 0;
  EXPECT_EQ(1, IPApplyLut(b.get(), b.get(), nullptr, nullptr, lut.get()));
  ExpectSameBytes(want, *b);
}

TEST(ApplyLut, EmptyRectangleWritesNothing) {
  OwnedLut lut = NoiseLut(256, 1, 1);
  OwnedBuf src = MakeBuf(8, 0, 4, 4), dst = MakeBuf(8, 0, 4, 4);
  FillNoise(*dst, 1);
  const Snapshot before = Snap(*dst);
  // The first rectangle has no width, the second no height. Both count as success, not refusal.
  for (const LONGRECT& r : {LONGRECT{1, 1, 1, 3}, LONGRECT{0, 2, 4, 2}}) {
    EXPECT_EQ(1, IPApplyLut(src.get(), dst.get(), &r, nullptr, lut.get()));
    ExpectSameBytes(before, *dst);
  }
}

TEST(ApplyLut, ResolvesTheDestinationRequestWithTheWork) {
  OwnedLut lut = NoiseLut(256, 1, 1);
  OwnedBuf src = MakeBuf(24, 1, 8, 3);
  FillNoise(*src, 1);
  // Three rows of 5 * 4 = 20 bytes, plus 8 guard bytes. Byte 60 is the first one past the last row
  // and must keep its 0x55.
  std::vector<char> memory(3 * 20 + 8, 0x55);
  IMAGEBUF dst{};
  SetImageBuf(&dst, 24, 2, kRowBytesRequest4, 0, 0, memory.data(), nullptr, nullptr);
  const LONGRECT r{0, 0, 5, 3};
  EXPECT_EQ(1, IPApplyLut(src.get(), &dst, &r, nullptr, lut.get()));
  EXPECT_EQ(20, dst.rowBytes);
  // The size comes from the rectangle, not from the source, which is 8 pixels wide.
  EXPECT_EQ(5, dst.width);
  EXPECT_EQ(3, dst.height);
  EXPECT_EQ(0x55, memory[60]);
}

// Refusals write no sample. The destination's request is resolved first
// (as the work's size), except for a bilevel source, which is refused before
// anything is looked at.
TEST(ApplyLut, BilevelSourceLeavesTheDestinationRecordAlone) {
  OwnedLut lut = NoiseLut(256, 1, 1);
  OwnedBuf src = MakeBuf(1, 0, 16, 2);
  IMAGEBUF dst{};
  std::vector<char> memory(64);
  SetImageBuf(&dst, 8, 0, kRowBytesRequest4, 0, 0, memory.data(), nullptr, nullptr);
  const IMAGEBUF before = dst;
  EXPECT_EQ(0, IPApplyLut(src.get(), &dst, nullptr, nullptr, lut.get()));
  // Compares the whole record, so the row bytes request must still be unresolved and the size
  // still zero.
  EXPECT_EQ(0, std::memcmp(&before, &dst, sizeof dst));
}

TEST(ApplyLut, GreyIntoDeepDestinationIsRefusedAfterSizing) {
  OwnedLut lut = NoiseLut(256, 1, 1);
  OwnedBuf src = MakeBuf(8, 0, 6, 2);
  std::vector<char> memory(64, 0x55);
  IMAGEBUF dst{};
  SetImageBuf(&dst, 16, 0, kRowBytesRequest2, 0, 0, memory.data(), nullptr, nullptr);
  EXPECT_EQ(0, IPApplyLut(src.get(), &dst, nullptr, nullptr, lut.get()));
  EXPECT_EQ(6, dst.width);
  EXPECT_EQ(2, dst.height);
  // Six 2-byte pixels: the record is sized for the deep destination even though the call then
  // returns 0 and leaves the memory alone.
  EXPECT_EQ(12, dst.rowBytes);
  EXPECT_EQ(std::vector<char>(64, 0x55), memory);
}

struct Refusal {
  const char* why;
  SInt16 srcDepth, srcFormat, dstDepth, dstFormat;
  SInt32 entries;
  SInt16 outBytes;
};

TEST(ApplyLut, RefusedCombinationsWriteNothing) {
  const Refusal refusals[] = {
      {"crgb into planar", 24, 1, 24, 0, 256, 1},
      {"24-bit LCH source", 24, 9, 24, 9, 256, 1},
      {"24-bit CMYK-labelled source", 24, 7, 24, 7, 256, 1},
      {"32-bit source not CMYK", 32, 1, 32, 1, 256, 1},
      {"deep crgb, 16-bit table, 0rgb", 36, 1, 36, 2, 4096, 2},
      {"deep source, 3-byte entries", 36, 1, 36, 1, 4096, 3},
      {"deep 0rgb source", 36, 2, 36, 2, 4096, 2},
      {"10-bit grey source", 10, 0, 10, 0, 1024, 2},
      {"CMYK at a three-sample depth", 36, 7, 36, 7, 4096, 2},
      {"crgb at a CMYK depth", 40, 1, 40, 1, 1024, 2},
      {"16-bit table into 8-bit grey", 12, 0, 8, 0, 4096, 2},
      {"byte table into deep grey", 12, 0, 12, 0, 4096, 1},
      {"deep crgb byte table into 48-bit", 48, 1, 48, 1, 65536, 1},
      {"8-bit crgb into 48-bit crgb", 24, 1, 48, 1, 256, 1},
  };
  for (const Refusal& r : refusals) {
    // The 3-byte case gets real 2-byte tables and is relabelled on the next line, so the entry
    // size alone is at fault and NewLut is never asked for it.
    OwnedLut lut = NoiseLut(r.entries, r.outBytes == 3 ? 2 : r.outBytes, 1);
    lut->outBytes = r.outBytes;
    OwnedBuf src = MakeBuf(r.srcDepth, r.srcFormat, 4, 2);
    OwnedBuf dst = MakeBuf(r.dstDepth, r.dstFormat, 4, 2);
    // Without this check a failed allocation could pass for the refusal under test.
    ASSERT_TRUE(lut && src && dst) << r.why;
    FillNoise(*src, 1);
    FillNoise(*dst, 2);
    const Snapshot before = Snap(*dst);
    EXPECT_EQ(0, IPApplyLut(src.get(), dst.get(), nullptr, nullptr, lut.get())) << r.why;
    ExpectSameBytes(before, *dst);
  }
}

TEST(ApplyLut, RefusesMissingTablesAndUnknownSizes) {
  OwnedBuf src = MakeBuf(24, 1, 4, 2), dst = MakeBuf(24, 1, 4, 2);
  FillNoise(*src, 1);
  FillNoise(*dst, 2);
  const Snapshot before = Snap(*dst);
  std::vector<char> t1(256), t2(256), t3(256);
  LUT lut{};
  SetLut(&lut, t1.data(), nullptr, t3.data(), 256, 1);
  EXPECT_EQ(0, IPApplyLut(src.get(), dst.get(), nullptr, nullptr, &lut));
  // With all three tables present, the count of 100 is the one thing left to refuse.
  SetLut(&lut, t1.data(), t2.data(), t3.data(), 100, 1);
  EXPECT_EQ(0, IPApplyLut(src.get(), dst.get(), nullptr, nullptr, &lut));
  EXPECT_EQ(0, IPApplyLut(src.get(), dst.get(), nullptr, nullptr, nullptr));
  ExpectSameBytes(before, *dst);
}

TEST(ApplyLut, RefusesRectanglesOutsideEitherBuffer) {
  OwnedLut lut = NoiseLut(256, 1, 1);
  // The helper supplies the buffers and rectangles, and the lambda adds the table, which it
  // borrows by reference from this test.
  ExpectRefusesBlocksOutside(
      {8, 0}, [&](IMAGEBUF* src, IMAGEBUF* dst, const LONGRECT* srcRect, const LONGRECT* dstRect) {
        return IPApplyLut(src, dst, srcRect, dstRect, lut.get());
      });
}

}  // namespace applylut_test
