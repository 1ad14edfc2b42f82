// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/CurveTables.h>
#include <pixelmill/FilmTables.h>
#include <pixelmill/Lut.h>
#include <toolbox/Memory.h>
#include <toolbox/Time.h>

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "NegFilmFixture.h"

namespace filmtables_test {

using namespace negtest;
using testsupport::TempRootTest;

// A table whose three curves are given; the rest is the first shipped stock.
Bytes TableWithCurves(const std::vector<UPOINT>& red, const std::vector<UPOINT>& green,
                      const std::vector<UPOINT>& blue) {
  Bytes t = StockTable();
  // Clears the three curve areas first, so that a curve shorter than the stock's leaves no old
  // points behind its own.
  std::fill(t.begin() + kFTCurves, t.begin() + kFTCurves + 3 * kFTCurveBytes, 0);
  PutCurve(t.data(), 0, red);
  PutCurve(t.data(), 1, green);
  PutCurve(t.data(), 2, blue);
  return t;
}

// A UPOINT lists the output first and the input second. Inputs rise from 0 to 65535 while outputs
// fall, which turns a negative into a positive; the middle point sits at input 32767, where
// bending has its full weight.
const std::vector<UPOINT> kFivePoints = {
    {65535, 0}, {40000, 16384}, {30000, 32767}, {20000, 49152}, {0, 65535}};

// The 16-bit tables of three curves, built as the curve editor's tables are.
std::vector<std::vector<UInt16>> CurveTables(const std::vector<UPOINT> (&curves)[3]) {
  // The LUT below is given the addresses of these vectors' storage, so they get their full size
  // here and are not resized afterwards.
  std::vector<std::vector<UInt16>> tables(3, std::vector<UInt16>(65536));
  // Unused slots stay {0, 0}, the same filling that TableWithCurves leaves behind a short curve.
  UPOINT lists[3][kMaxCurvePoints] = {};
  for (int c = 0; c < 3; ++c) std::copy(curves[c].begin(), curves[c].end(), lists[c]);
  LUT lut;
  // 65536 entries of 2 bytes each, one for every 16-bit level; mask 7 in the next call builds the
  // three channels together.
  SetLut(&lut, tables[0].data(), tables[1].data(), tables[2].data(), 65536, 2);
  EXPECT_EQ(IPPts2Lut(kCurveSmooth, 7, lists[0], lists[1], lists[2], &lut), 1);
  return tables;
}

std::vector<UPOINT> LoadChannel(Handle record, int channel) {
  UPOINT arrays[4][kMaxCurvePoints] = {};
  // The fourth array receives the mean of the three curves, so channel 3 would read that mean.
  const SInt32 n = NEG_LoadFilmTable(record, arrays[0], arrays[1], arrays[2], arrays[3]);
  // A refused record returns a negative code instead of a count; taking it as 0 gives an empty
  // list rather than a range that ends before it starts.
  return std::vector<UPOINT>(arrays[channel], arrays[channel] + std::max<SInt32>(n, 0));
}

// One 48-bit pixel through a record.
std::vector<UInt16> MapPixel(Handle record, UInt16 r, UInt16 g, UInt16 b) {
  // A single pixel of three 16-bit samples is enough to read one entry from each channel's table.
  OwnedBuf src = MakeBuf(48, kIBFormatcrgb, 1, 1), dst = MakeBuf(48, kIBFormatcrgb, 1, 1);
  FillRgb(*src, r, g, b);
  EXPECT_EQ(NEG_Continue(record, src.get(), dst.get()), 0);
  return {Get(*dst, 3, 0, 0, 0), Get(*dst, 3, 0, 0, 1), Get(*dst, 3, 0, 0, 2)};
}

class FilmTables : public TempRootTest {
 protected:
  // The listing tests do not dispose of the entries NEG_EnumProfile hands them; NEG_Terminate runs
  // after each test instead.
  void TearDown() override { NEG_Terminate(); }
  std::string Write(const std::string& name, const Bytes& bytes) { return WriteBytes(root_, name, bytes); }
  std::vector<std::string> List(const FILM_PROFILE_INFO* entries, SInt32 n) {
    std::vector<std::string> names;
    // Cuts the temporary root and the slash after it from the path, so expected names can be
    // written relative to the root. This relies on each listed path starting with that root. With
    // n of 0 the entries are not touched and may be null.
    for (SInt32 i = 0; i < n; ++i) names.push_back(entries[i].path + root_.path().size() + 1);
    return names;
  }
};

// ---- Listing -------------------------------------------------------------------

TEST_F(FilmTables, ListsTheModelsTablesElseTheFallbackOnes) {
  // The first two characters of the extension are the low byte of the model code in hexadecimal,
  // followed by N7. Tables ending in 00N7 belong to no particular model and serve as the fallback.
  Write("films/a.1aN7", StockTable());
  Write("films/b.1AN7", StockTable(1));  // extensions match without regard to case
  Write("films/c.00N7", StockTable());
  Write("films/e.txt", StockTable());
  ASSERT_EQ(mkdir(root_.Join("films/d.1aN7").c_str(), 0755), 0);  // a folder is no table
  const std::string folder = root_.Join("films");

  // The fallback is used when the model has no table of its own, not in addition to them: 0x1a has
  // two and c.00N7 stays out, while 0x1b has none and gets it. A wide code is cut to its low byte,
  // 0x11a to 0x1a.
  struct Case {
    const char* name;
    UInt16 model;
    std::vector<std::string> listed;
  } cases[] = {
      {"model's own tables only", 0x1a, {"films/a.1aN7", "films/b.1AN7"}},
      {"low byte of a wide model code", 0x11a, {"films/a.1aN7", "films/b.1AN7"}},
      {"fallback without tables of its own", 0x1b, {"films/c.00N7"}},
      {"model 0 is the fallback", 0, {"films/c.00N7"}},
  };
  for (const Case& c : cases) {
    // Starts from null in each round, so a listing left by the round before cannot pass for this
    // one's.
    FILM_PROFILE_INFO* entries = nullptr;
    const SInt32 n = NEG_EnumProfile(folder.c_str(), &entries, c.model);
    EXPECT_EQ(List(entries, n), c.listed) << c.name;
  }
}

TEST_F(FilmTables, ListsNothingWithoutMatchingTables) {
  Write("films/a.txt", StockTable());
  // Stays null through the three calls below: a folder without tables, a missing folder and a file
  // given as the folder each count 0 and leave the caller's pointer as it was.
  FILM_PROFILE_INFO* entries = nullptr;
  EXPECT_EQ(NEG_EnumProfile(root_.Join("films").c_str(), &entries, 0x35), 0);
  EXPECT_EQ(NEG_EnumProfile(root_.Join("missing").c_str(), &entries, 0x35), 0);
  EXPECT_EQ(NEG_EnumProfile(root_.Join("films/a.txt").c_str(), &entries, 0x35), 0);
  EXPECT_EQ(entries, nullptr);
}

TEST_F(FilmTables, EntryHoldsTheTablesFields) {
  // Exposures of the table's own (the shipped stocks ask for none).
  auto table = StockTable(1);
  // Three big-endian words two bytes apart, set to 100, 145 and 190 so that swapped channels would
  // show.
  for (int c = 0; c < 3; ++c) be::Put16(table.data() + kFTExposures + 2 * c, UInt16(100 + 45 * c));
  const std::string path = Write("t.00N7", table);
  FILM_PROFILE_INFO* e = nullptr;
  // Model 0x35 has no table here, so the 00N7 file is reached through the fallback.
  ASSERT_EQ(NEG_EnumProfile(root_.path().c_str(), &e, 0x35), 1);
  EXPECT_STREQ(e->path, path.c_str());
  EXPECT_STREQ(e->filmName, "Generic");
  EXPECT_STREQ(e->secondName, "Color Negative 400");
  EXPECT_STREQ(e->version, "1.0");
  // The date is kept with a length byte in front, 6 for the six characters. The literal is split
  // because a hexadecimal escape would otherwise swallow the digit that follows it.
  EXPECT_STREQ(e->date, "\x06" "1/1/24");
  EXPECT_EQ(e->filmValue, 400);
  EXPECT_EQ(e->exposures[0], 100);
  EXPECT_EQ(e->exposures[1], 145);
  EXPECT_EQ(e->exposures[2], 190);
  EXPECT_EQ(e->colorTemperature, 5000);
  EXPECT_EQ(e->bitsPerChannel, 16);
  EXPECT_STREQ(e->thirdText, "daylight color negative, fast");
}

TEST_F(FilmTables, EntryTextsStayWithinTheirFields) {
  Bytes t = StockTable();
  // The texts fill their table fields up to the end, so a copy that looked for a NUL would run
  // into the next field. The entry must keep 63 characters and end with a NUL of its own.
  std::fill(t.begin() + kFTFilmName, t.begin() + kFTFilmName + 64, 'F');      // no NUL
  std::fill(t.begin() + kFTSecondName, t.begin() + kFTSecondName + 127, 'S');  // 127 characters
  std::fill(t.begin() + kFTThirdText, t.begin() + kFTThirdText + 64, 'T');    // no NUL
  t[kFTVersionMajor] = 0xFF;  // a signed byte -1 once printed as "ffffffff"
  t[kFTVersionMinor] = 0x80;
  // A length of 19 is more than the entry's date can hold. It keeps 14 characters, and its length
  // byte has to be lowered to match.
  t[kFTDate] = 19;
  std::fill(t.begin() + kFTDate + 1, t.begin() + kFTDate + 20, '9');
  Write("t.00N7", t);
  FILM_PROFILE_INFO* e = nullptr;
  ASSERT_EQ(NEG_EnumProfile(root_.path().c_str(), &e, 0x35), 1);
  EXPECT_EQ(std::string(e->filmName), std::string(63, 'F'));
  EXPECT_EQ(std::string(e->secondName), std::string(63, 'S'));
  EXPECT_EQ(std::string(e->thirdText), std::string(63, 'T'));
  // The version bytes are printed as unsigned hexadecimal, so 0xFF and 0x80 give ff.80.
  EXPECT_STREQ(e->version, "ff.80");
  EXPECT_EQ(std::string(e->date), "\x0e" + std::string(14, '9'));  // length byte agrees with the text
  EXPECT_EQ(e->filmValue, 100);  // the fields after the texts are intact
}

TEST_F(FilmTables, DamagedTablesAreNotListed) {
  Bytes shortFile = StockTable();
  shortFile.resize(995);
  Bytes noPoints = StockTable(), tooManyPoints = StockTable(), badDepth = StockTable();
  // Point counts of 1 and 33 lie outside what a curve may have: one point spans no segment, and 33
  // is more than a table is accepted with.
  be::Put32(noPoints.data() + kFTPointCount, 1);
  be::Put32(tooManyPoints.data() + kFTPointCount, 33);
  be::Put16(badDepth.data() + kFTBitsPerChannel, 300);
  // Damaged files stand both before and after the good one in name order, so skipping one must not
  // end the listing or leave a gap in the entries.
  Write("a.00N7", shortFile);
  Write("b.00N7", noPoints);
  Write("c.00N7", StockTable());
  Write("d.00N7", tooManyPoints);
  Write("e.00N7", badDepth);
  FILM_PROFILE_INFO* e = nullptr;
  ASSERT_EQ(NEG_EnumProfile(root_.path().c_str(), &e, 0x35), 1);
  EXPECT_EQ(List(e, 1), std::vector<std::string>{"c.00N7"});
}

TEST_F(FilmTables, FailedListingKeepsThePreviousList) {
  Write("a.35N7", StockTable());
  FILM_PROFILE_INFO* first = nullptr;
  ASSERT_EQ(NEG_EnumProfile(root_.path().c_str(), &first, 0x35), 1);
  // Starts as a copy of the first pointer, so the check below can tell an untouched pointer from
  // one that was set to null or to a new list.
  FILM_PROFILE_INFO* second = first;
  EXPECT_EQ(NEG_EnumProfile(root_.Join("missing").c_str(), &second, 0x35), 0);
  EXPECT_EQ(second, first);
  EXPECT_STREQ(first->filmName, "Generic");  // still readable
}

TEST(FilmTableExtension, ComparesTheLastExtensionWithoutRegardToCase) {
  struct Case {
    const char* name;
    SInt32 matches;
  } cases[] = {{"x.1aN7", 1}, {"x.1AN7", 1}, {"x.tar.1an7", 1}, {"x1aN7", 0},
               {"x.1aN7.bak", 0}, {"x.1aN", 0}, {"x.", 0}};
  for (const Case& c : cases) {
    // The name carries its length in byte 0 and its text from byte 1. The rest of the spec is
    // zero, because the comparison needs nothing but the name.
    FSSpec spec{};
    spec.name[0] = UInt8(std::strlen(c.name));
    std::memcpy(spec.name + 1, c.name, spec.name[0]);
    // The wanted extension is passed in lower case. What counts is the text after the last dot:
    // x.tar.1an7 matches, while x.1aN7.bak and the cut-off x.1aN do not.
    EXPECT_EQ(macCheckFileExt(&spec, "1an7"), c.matches) << c.name;
  }
}

// ---- Opening -------------------------------------------------------------------

TEST_F(FilmTables, OpeningRefusesWhatItCannotUse) {
  Bytes shortFile = StockTable();
  shortFile.resize(500);
  Bytes noPoints = StockTable();
  be::Put32(noPoints.data() + kFTPointCount, 0);
  const std::string good = Write("good.00N7", StockTable());
  // NEG_Start returns an error code or the opened record through the same integer type, so the
  // results are compared as intptr_t. The Write calls run while this array is initialised, so the
  // files exist before the loop opens them.
  struct Case {
    const char* name;
    std::string path;
    UInt16 bits;
    intptr_t result;
  } cases[] = {
      {"missing file", root_.Join("none.00N7"), 16, negFileNotOpenedErr},
      {"a folder", root_.path(), 16, negFileNotOpenedErr},
      {"short file", Write("short.00N7", shortFile), 16, negFileDamagedErr},
      {"no curve points", Write("empty.00N7", noPoints), 16, negFileDamagedErr},
      {"7 bits", good, 7, negDepthMismatchErr},
      {"17 bits", good, 17, negDepthMismatchErr},
  };
  for (const Case& c : cases) EXPECT_EQ(NEG_Start(c.path.c_str(), c.bits), c.result) << c.name;
}

TEST_F(FilmTables, FewerBitsRescaleTheWorkingPolynomials) {
  const Bytes file = StockTable();
  const std::string path = Write("t.00N7", file);
  // The same file is opened at its stored depth and at 12 bits, so that differences in the records
  // come from the requested depth alone.
  FilmRecord full(NEG_Start(path.c_str(), 16)), twelve(NEG_Start(path.c_str(), 12));
  ASSERT_TRUE(full.handle && twelve.handle);
  EXPECT_EQ((*full).count, 65536);
  EXPECT_EQ((*twelve).count, 4096);
  // At the stored depth the working table is the file byte for byte. At 12 bits that holds for the
  // file copy, which is kept for later restoring and saving.
  EXPECT_TRUE(std::equal(file.begin(), file.end(), (*full).work));
  EXPECT_TRUE(std::equal(file.begin(), file.end(), (*twelve).fileCopy));
  // 65535 / 4095, the ratio of the two full scales.
  const double f = 16.003663003663004;
  for (int c = 0; c < 3; ++c) {
    // Each channel has six doubles, the coefficients of powers 0 to 5, so channels are 48 bytes
    // apart and power 5 begins at byte 40.
    const Size poly = kFTPolynomials + 48 * c;
    const double c0 = be::GetDouble(file.data() + poly), c1 = be::GetDouble(file.data() + poly + 8);
    const double c5 = be::GetDouble(file.data() + poly + 40);
    // Input and output both shrink by f, so the coefficient of power k is multiplied by f^(k - 1):
    // the constant is divided by f, the linear one stays exactly as it was, and power 5 gains f^4.
    EXPECT_DOUBLE_EQ(be::GetDouble((*twelve).work + poly), c0 * 4095 / 65535);
    EXPECT_EQ(be::GetDouble((*twelve).work + poly + 8), c1);
    EXPECT_DOUBLE_EQ(be::GetDouble((*twelve).work + poly + 40), c5 * f * f * f * f);
  }
}

// ---- Applying --------------------------------------------------------------------

TEST_F(FilmTables, RgbBandsGoThroughTheCurvesOfTheirChannels) {
  // The curves differ in shape and in number of points, so a channel sent through another
  // channel's curve would give wrong levels.
  const std::vector<UPOINT> curves[3] = {
      {{65535, 0}, {30000, 20000}, {0, 50000}},
      {{60000, 0}, {40000, 10000}, {10000, 40000}, {0, 65535}},
      kFivePoints};
  const std::string path = Write("t.00N7", TableWithCurves(curves[0], curves[1], curves[2]));
  FilmRecord rec(NEG_Start(path.c_str(), 16));
  ASSERT_TRUE(rec.handle);
  const auto expected = CurveTables(curves);
  // 257 pixels let a row step through the scale by 256 and still reach the top; two rows also test
  // the step from one row to the next.
  OwnedBuf src = MakeBuf(48, kIBFormatcrgb, 257, 2), dst = MakeBuf(48, kIBFormatcrgb, 257, 2);
  for (SInt32 x = 0; x < 257; ++x)
    for (int c = 0; c < 3; ++c) {
      // Without the limit the last pixel, 256 * 256 = 65536, would wrap to 0. Adding c gives the
      // three samples of a pixel different levels.
      Set(*src, 3, x, 0, c, UInt16(std::min(65535, x * 256 + c)));
      // The second row falls from 65535 to 255, so it reads the tables in the opposite direction.
      Set(*src, 3, x, 1, c, UInt16(65535 - x * 255));
    }
  ASSERT_EQ(NEG_Continue(rec.handle, src.get(), dst.get()), 0);
  for (SInt32 y = 0; y < 2; ++y)
    for (SInt32 x = 0; x < 257; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(Get(*dst, 3, x, y, c), expected[std::size_t(c)][Get(*src, 3, x, y, c)])
            << "pixel " << x << "," << y << " channel " << c;
}

TEST_F(FilmTables, ShippedTablesTurnNegativesIntoPositives) {
  for (const filmdata::FilmStock& stock : filmdata::kShippedStocks) {
    const std::string path = Write(stock.fileName, filmdata::FilmTableImage(stock));
    FilmRecord rec(NEG_Start(path.c_str(), 16));
    ASSERT_TRUE(rec.handle);
    std::vector<UInt16> base(3), dense(3);
    for (int c = 0; c < 3; ++c) {
      // Film of density D passes 10^-D of the light. The bare base is the clearest part of a
      // negative and must come out near black; film 2.0 denser passes a hundredth of that and must
      // come out near white.
      base[std::size_t(c)] = UInt16(65535 * std::pow(10.0, -stock.baseDensity[c]));
      dense[std::size_t(c)] = UInt16(65535 * std::pow(10.0, -(stock.baseDensity[c] + 2.0)));
    }
    const std::vector<UInt16> black = MapPixel(rec.handle, base[0], base[1], base[2]);
    const std::vector<UInt16> white = MapPixel(rec.handle, dense[0], dense[1], dense[2]);
    for (int c = 0; c < 3; ++c) {
      // The limits are loose because the exact levels depend on each stock's curves; what matters
      // is the direction and that the ends are nearly reached in each channel.
      EXPECT_LT(black[std::size_t(c)], 1500) << stock.fileName << " channel " << c;
      EXPECT_GT(white[std::size_t(c)], 50000) << stock.fileName << " channel " << c;
    }
  }
}

TEST_F(FilmTables, ShallowRecordsUseTheWholeCurve) {
  const std::string path = Write("t.00N7", StockTable());
  FilmRecord full(NEG_Start(path.c_str(), 16)), twelve(NEG_Start(path.c_str(), 12)),
      eight(NEG_Start(path.c_str(), 8));
  ASSERT_TRUE(full.handle && twelve.handle && eight.handle);
  // Both ends, their neighbours and some levels between. A record that used only the first 4096
  // entries of the curve would fail at most of them.
  const UInt16 levels12[] = {0, 1, 100, 700, 2048, 2300, 4094, 4095};
  OwnedBuf src = MakeBuf(36, kIBFormatcrgb, 8, 1), dst = MakeBuf(36, kIBFormatcrgb, 8, 1);
  for (SInt32 x = 0; x < 8; ++x)
    for (int c = 0; c < 3; ++c) Set(*src, 3, x, 0, c, levels12[x]);
  ASSERT_EQ(NEG_Continue(twelve.handle, src.get(), dst.get()), 0);
  for (SInt32 x = 0; x < 8; ++x) {
    // Widens 12 bits to 16 by repeating the top bits: 700 becomes 11200 + 2 = 11202, and 4095
    // becomes 65535, the last entry. The result is then cut back to 12 bits by a shift of 4.
    const UInt16 wide = UInt16((levels12[x] << 4) | (levels12[x] >> 8));
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(Get(*dst, 3, x, 0, c), (*full).tables[c][wide] >> 4) << levels12[x];
  }
  // Eight bits: byte samples in a 24-bit band.
  OwnedBuf src8 = MakeBuf(24, kIBFormatcrgb, 2, 1), dst8 = MakeBuf(24, kIBFormatcrgb, 2, 1);
  FillRgb(*src8, 40, 120, 255);
  ASSERT_EQ(NEG_Continue(eight.handle, src8.get(), dst8.get()), 0);
  const UInt16 in8[3] = {40, 120, 255};
  // The second pixel is read, so the step between byte samples is tested too. Level 40 looks up
  // entry 40 * 257 = 10280 of the 16-bit table.
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(Get(*dst8, 3, 1, 0, c), (*full).tables[c][in8[c] * 257] >> 8) << "channel " << c;
}

// An 8-bit preview through a record made for the scanner's 16 bits: each
// sample comes out as a record opened at 8 bits gives it.
TEST_F(FilmTables, ShallowSamplesComeOutAsFromARecordOfTheirDepth) {
  const std::string path = Write("t.00N7", StockTable());
  FilmRecord full(NEG_Start(path.c_str(), 16)), eight(NEG_Start(path.c_str(), 8));
  ASSERT_TRUE(full.handle && eight.handle);
  for (const SInt16 format : {kIBFormatcrgb, kIBFormatRGB}) {
    // The kIBFormatcrgb band packs three byte samples into 24 bits; the kIBFormatRGB band has one
    // 8-bit sample per pixel.
    const SInt16 depth = format == kIBFormatcrgb ? 24 : 8, samples = format == kIBFormatcrgb ? 3 : 1;
    OwnedBuf src = MakeBuf(depth, format, 256, 1), wide = MakeBuf(depth, format, 256, 1),
             narrow = MakeBuf(depth, format, 256, 1);
    // Each channel runs through the 256 byte levels, shifted by 85 from the one before, so every
    // level is tested in every channel and mixed-up channels would show.
    for (SInt32 x = 0; x < 256; ++x)
      for (int c = 0; c < samples; ++c) Set(*src, samples, x, 0, c, UInt16((x + 85 * c) & 0xFF));
    // The same source goes through both records: the 16-bit one has to widen the samples for its
    // table and narrow the result, the 8-bit one matches them already.
    ASSERT_EQ(NEG_Continue(full.handle, src.get(), wide.get()), 0) << depth;
    ASSERT_EQ(NEG_Continue(eight.handle, src.get(), narrow.get()), 0) << depth;
    for (SInt32 x = 0; x < 256; ++x)
      for (int c = 0; c < samples; ++c)
        ASSERT_EQ(Get(*wide, samples, x, 0, c), Get(*narrow, samples, x, 0, c)) << depth << " bits, sample " << x;
  }
}

TEST_F(FilmTables, OneChannelBandsGoThroughTheGreenCurve) {
  const std::string path = Write("t.00N7", StockTable());
  FilmRecord rec(NEG_Start(path.c_str(), 16));
  ASSERT_TRUE(rec.handle);
  OwnedBuf src = MakeBuf(16, kIBFormatRGB, 3, 1), dst = MakeBuf(16, kIBFormatRGB, 3, 1);
  const UInt16 in[3] = {0, 9000, 40000};
  for (SInt32 x = 0; x < 3; ++x) Set(*src, 1, x, 0, 0, in[x]);
  ASSERT_EQ(NEG_Continue(rec.handle, src.get(), dst.get()), 0);
  // Table 1 is the green one. The expected levels come from the record itself, since the tests of
  // RGB bands cover how its tables are built.
  for (SInt32 x = 0; x < 3; ++x) EXPECT_EQ(Get(*dst, 1, x, 0, 0), (*rec).tables[1][in[x]]);
}

TEST_F(FilmTables, ApplyingRefusesMismatchesAndWritesNothing) {
  const std::string path = Write("t.00N7", StockTable());
  FilmRecord rec(NEG_Start(path.c_str(), 16)), twelve(NEG_Start(path.c_str(), 12));
  ASSERT_TRUE(rec.handle && twelve.handle);
  // A valid handle whose zeroed contents do not identify it as a film-table record, so it has to
  // be recognised by what it holds.
  Handle stranger = NewHandleClear(64);
  ExpectRefusedUnwritten(
      NEG_Continue,
      {
          {"48-bit band on a 12-bit record", twelve.handle, 48, kIBFormatcrgb, 2, negDepthMismatchErr},
          {"CMYK", rec.handle, 32, kIBFormatCMYK, 2, negPixelFormatErr},
          {"Lab", rec.handle, 48, kIBFormatLAB, 2, negPixelFormatErr},
          {"destination shorter than the band", rec.handle, 48, kIBFormatcrgb, 1, paramErr},
          {"not a film-table record", stranger, 48, kIBFormatcrgb, 2, paramErr},
      });
  // The refusal leaves the handle with its owner, the test.
  DisposeHandle(stranger);
}

// ---- Editing ---------------------------------------------------------------------

TEST_F(FilmTables, LoadingGivesTheCurvesAndTheirMeans) {
  // The points differ by small amounts between channels, so the sums are not multiples of three
  // and show how the mean is rounded.
  const std::vector<UPOINT> r = {{65535, 0}, {30001, 20000}, {0, 50000}};
  const std::vector<UPOINT> g = {{60000, 0}, {30000, 20002}, {1, 50000}};
  const std::vector<UPOINT> b = {{50000, 0}, {30000, 20000}, {0, 50001}};
  const std::string path = Write("t.00N7", TableWithCurves(r, g, b));
  FilmRecord rec(NEG_Start(path.c_str(), 16));
  UPOINT arrays[4][kMaxCurvePoints] = {};
  // Returns the number of points per curve, which also tells how many slots of each array were
  // filled.
  ASSERT_EQ(NEG_LoadFilmTable(rec.handle, arrays[0], arrays[1], arrays[2], arrays[3]), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(arrays[0][i], r[std::size_t(i)]);
    EXPECT_EQ(arrays[1][i], g[std::size_t(i)]);
    EXPECT_EQ(arrays[2][i], b[std::size_t(i)]);
  }
  EXPECT_EQ(arrays[3][0], (UPOINT{58511, 0}));      // 175535 / 3, truncated
  EXPECT_EQ(arrays[3][1], (UPOINT{30000, 20000}));  // 90001 / 3 and 60002 / 3
  EXPECT_EQ(arrays[3][2], (UPOINT{0, 50000}));
  // The array started as zeros, so this shows that loading stops at the count and does not fill
  // the remaining slots.
  EXPECT_EQ(arrays[0][3], (UPOINT{0, 0}));  // nothing past the last point
}

TEST_F(FilmTables, UpdatingReplacesTheCurvesAndTheirTables) {
  const std::string path = Write("t.00N7", TableWithCurves(kFivePoints, kFivePoints, kFivePoints));
  FilmRecord rec(NEG_Start(path.c_str(), 16));
  // Inputs rise in each list, but the first curve's outputs go down and up again and the third
  // ends at input 40000. Points are stored as given, without being sorted or forced to fall.
  const std::vector<UPOINT> curves[3] = {
      {{0, 0}, {50000, 30000}, {20000, 40000}, {60000, 50000}, {65535, 65535}},
      {{65535, 0}, {50000, 10000}, {40000, 30000}, {10000, 60000}, {5000, 65535}},
      {{10000, 0}, {20000, 10000}, {30000, 20000}, {40000, 30000}, {50000, 40000}}};
  ASSERT_EQ(NEG_UpdateFilmTable(rec.handle, curves[0].data(), curves[1].data(), curves[2].data()), 0);
  // Checks the stored points; the pixel below then checks that the lookup tables were rebuilt from
  // them as well.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(LoadChannel(rec.handle, c), curves[c]);
  const auto expected = CurveTables(curves);
  // One grey level of 35000 lies between two points of each curve, so the three results come from
  // interpolated entries.
  EXPECT_EQ(MapPixel(rec.handle, 35000, 35000, 35000),
            (std::vector<UInt16>{expected[0][35000], expected[1][35000], expected[2][35000]}));
}

TEST_F(FilmTables, BendingMovesMidLevelsMostAndKeepsTheEnds) {
  // The weight of a coordinate v fits min(v, 65535 - v) / 32767, worked out separately for input
  // and output and cut toward zero. Input 32767 takes the whole 2000; output 40000 has weight
  // 25535 / 32767 and moves by -779 to 39221. Values 0 and 65535 have weight 0 and stay.
  const std::vector<UPOINT> bent = {
      {65535, 0}, {39221, 17384}, {29085, 34767}, {19390, 50151}, {0, 65535}};
  // One call moves either the three channels or a single one: with both the green and the blue
  // flag set, green wins, and a value with none of the known flags moves blue.
  struct Case {
    const char* name;
    SInt16 channels;
    bool moved[3];
  } cases[] = {
      {"all channels", kNegAllChannels, {true, true, true}},
      {"red", kNegRed, {true, false, false}},
      {"green before blue", kNegGreen | kNegBlue, {false, true, false}},
      {"no flag falls to blue", 8, {false, false, true}},
  };
  for (const Case& c : cases) {
    // Writes the file and opens a new record for each case, so one case's bend does not carry over
    // into the next.
    const std::string path = Write("t.00N7", TableWithCurves(kFivePoints, kFivePoints, kFivePoints));
    FilmRecord rec(NEG_Start(path.c_str(), 16));
    UPOINT arrays[4][kMaxCurvePoints] = {};
    // Input +2000, output -1000.
    ASSERT_EQ(NEG_UpdateAllCurvePoints(rec.handle, c.channels, PackUPoint({30000, 30000}),
                                       PackUPoint({29000, 32000}), arrays[0], arrays[1], arrays[2],
                                       arrays[3]),
              0);
    for (int ch = 0; ch < 3; ++ch) {
      const std::vector<UPOINT>& want = c.moved[ch] ? bent : kFivePoints;
      // The caller's arrays are refreshed along with the record, including the channels that were
      // not moved.
      EXPECT_EQ(std::vector<UPOINT>(arrays[ch], arrays[ch] + 5), want) << c.name << " channel " << ch;
      EXPECT_EQ(LoadChannel(rec.handle, ch), want) << c.name << " channel " << ch;
    }
    for (int i = 0; i < 5; ++i) {
      // The fourth array is the mean of the curves after the bend. The sums are taken as int, so
      // three 16-bit values cannot wrap before the division.
      const UPOINT mean = {UInt16((arrays[0][i].output + arrays[1][i].output + arrays[2][i].output) / 3),
                           UInt16((arrays[0][i].input + arrays[1][i].input + arrays[2][i].input) / 3)};
      EXPECT_EQ(arrays[3][i], mean) << c.name << " point " << i;
    }
  }
}

TEST_F(FilmTables, LongDragsBendWithoutWrapping) {
  const std::string path = Write("t.00N7", TableWithCurves(kFivePoints, kFivePoints, kFivePoints));
  FilmRecord rec(NEG_Start(path.c_str(), 16));
  UPOINT arrays[4][kMaxCurvePoints] = {};
  // An input move of +40000 is -25536 as a signed 16-bit difference.
  ASSERT_EQ(NEG_UpdateAllCurvePoints(rec.handle, kNegRed, PackUPoint({0, 0}), PackUPoint({0, 40000}),
                                     arrays[0], arrays[1], arrays[2], arrays[3]),
            0);
  // The weight 16384 / 32767 times 40000 is 20000 after truncation, so the point lands at 36384. A
  // wrapped, negative move would have lowered it.
  EXPECT_EQ(arrays[0][1].input, 16384 + 16384 * 40000 / 32767);
  EXPECT_EQ(arrays[0][2].input, 65535);  // 72767, kept on the scale
  // The end point has weight 0, so even this long move leaves it in place.
  EXPECT_EQ(arrays[0][4].input, 65535);
}

TEST_F(FilmTables, MovingOnePointOfAllChannelsSharesTheMove) {
  // The middle points are in the ratio 3:2:1 and their mean is {20000, 20000}, the point the drag
  // starts from.
  const std::vector<UPOINT> r = {{65535, 0}, {30000, 30000}, {0, 65535}};
  const std::vector<UPOINT> g = {{65535, 0}, {20000, 20000}, {0, 65535}};
  const std::vector<UPOINT> b = {{65535, 0}, {10000, 10000}, {0, 65535}};
  const std::string path = Write("t.00N7", TableWithCurves(r, g, b));
  FilmRecord rec(NEG_Start(path.c_str(), 16));
  UPOINT arrays[4][kMaxCurvePoints] = {};
  ASSERT_EQ(NEG_LoadFilmTable(rec.handle, arrays[0], arrays[1], arrays[2], arrays[3]), 3);
  const UPOINT averageBefore = arrays[3][1];
  // Input +600, output -300: three times that, shared in proportion 3:2:1.
  ASSERT_EQ(NEG_UpdateOneCurvePoint(rec.handle, kNegAllChannels, 1, PackUPoint({20000, 20000}),
                                    PackUPoint({19700, 20600}), arrays[0], arrays[1], arrays[2],
                                    arrays[3]),
            0);
  // The output moves by -300 for the mean, -900 in total: red takes 450, green 300 and blue 150.
  // The mean of the three then lies at 19700, just where the drag put it.
  EXPECT_EQ(arrays[0][1], (UPOINT{29550, 30900}));
  EXPECT_EQ(arrays[1][1], (UPOINT{19700, 20600}));
  EXPECT_EQ(arrays[2][1], (UPOINT{9850, 10300}));
  EXPECT_EQ(arrays[3][1], averageBefore);  // the mean array is the caller's to redraw
  // The record got the same points as the arrays, and the check of point 2 shows that its
  // neighbour was left alone.
  EXPECT_EQ(LoadChannel(rec.handle, 0)[1], (UPOINT{29550, 30900}));
  EXPECT_EQ(LoadChannel(rec.handle, 2)[1], (UPOINT{9850, 10300}));
  EXPECT_EQ(LoadChannel(rec.handle, 0)[2], (UPOINT{0, 65535}));
}

TEST_F(FilmTables, MovingAPointWhoseChannelsAreAllZeroMovesEachByTheMove) {
  // Point 0 is zero in all channels, so there is no proportion by which to share a move, and
  // dividing by the sum would divide by zero.
  const std::vector<UPOINT> flat = {{0, 0}, {65535, 65535}};
  const std::string path = Write("t.00N7", TableWithCurves(flat, flat, flat));
  FilmRecord rec(NEG_Start(path.c_str(), 16));
  UPOINT arrays[4][kMaxCurvePoints] = {};
  NEG_LoadFilmTable(rec.handle, arrays[0], arrays[1], arrays[2], arrays[3]);
  ASSERT_EQ(NEG_UpdateOneCurvePoint(rec.handle, kNegAllChannels, 0, PackUPoint({0, 0}),
                                    PackUPoint({500, 0}), arrays[0], arrays[1], arrays[2], arrays[3]),
            0);
  // Each channel takes the full 500, so the mean moves by 500 here too.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(arrays[c][0], (UPOINT{500, 0})) << "channel " << c;
}

TEST_F(FilmTables, MovingOnePointOfOneChannelStoresTheCallersPoint) {
  const std::string path = Write("t.00N7", TableWithCurves(kFivePoints, kFivePoints, kFivePoints));
  FilmRecord rec(NEG_Start(path.c_str(), 16));
  UPOINT arrays[4][kMaxCurvePoints] = {};
  NEG_LoadFilmTable(rec.handle, arrays[0], arrays[1], arrays[2], arrays[3]);
  arrays[1][2] = {33000, 36000};   // the editor moved green's middle point
  arrays[0][2] = {1, 1};           // and scribbled on red, which is not selected
  // For a single channel the point is taken from the caller's array; the two packed positions are
  // 0 and play no part.
  ASSERT_EQ(NEG_UpdateOneCurvePoint(rec.handle, kNegGreen, 2, 0, 0, arrays[0], arrays[1], arrays[2],
                                    arrays[3]),
            0);
  EXPECT_EQ(LoadChannel(rec.handle, 1)[2], (UPOINT{33000, 36000}));
  // The scribbled red point stays out of the record, because only the selected channel is stored.
  EXPECT_EQ(LoadChannel(rec.handle, 0)[2], kFivePoints[2]);
  // The mean is made from the caller's arrays, not from the record, so the scribbled red counts:
  // (1 + 33000 + 30000) / 3 = 21000.
  EXPECT_EQ(arrays[3][2], (UPOINT{(1 + 33000 + 30000) / 3, (1 + 36000 + 32767) / 3}));
  // Five points have the indexes 0 to 4, so 5 is the first one past the end; the call below tries
  // the one before the start.
  EXPECT_EQ(NEG_UpdateOneCurvePoint(rec.handle, kNegGreen, 5, 0, 0, arrays[0], arrays[1], arrays[2],
                                    arrays[3]),
            paramErr);
  EXPECT_EQ(NEG_UpdateOneCurvePoint(rec.handle, kNegGreen, -1, 0, 0, arrays[0], arrays[1], arrays[2],
                                    arrays[3]),
            paramErr);
}

TEST_F(FilmTables, ExposureCorrectionStartsFromTheFile) {
  const std::string path = Write("t.00N7", TableWithCurves(kFivePoints, kFivePoints, kFivePoints));
  // Curve points keep their 16-bit scale in a 12-bit record; what the lower depth changes is the
  // polynomials, which the last check of each round looks at.
  FilmRecord rec(NEG_Start(path.c_str(), 12));
  // At the middle point, where the weight is 1, one unit of exposure moves the input by +10 when
  // positive and by -13 when negative: 400 gives +4000 and -200 gives -2600.
  struct Case {
    SInt16 exposure;
    UInt16 middle;  // where level 32767 goes
  } cases[] = {{400, 32767 + 4000}, {-200, 32767 - 2600}, {0, 32767}, {1, 32767 + 10}, {-1, 32767 - 13}};
  for (const Case& c : cases) {
    UPOINT arrays[4][kMaxCurvePoints] = {};
    // Bends the curves before each correction. As the corrections also run one after another on
    // the same record, results would add up if each did not begin again from the file copy; the
    // case of exposure 0 has to bring the plain curve back.
    NEG_UpdateAllCurvePoints(rec.handle, kNegAllChannels, 0, PackUPoint({5000, 5000}), arrays[0],
                             arrays[1], arrays[2], arrays[3]);  // an edit the correction drops
    ASSERT_EQ(NEG_ExposureCorrection(rec.handle, c.exposure), 0);
    for (int ch = 0; ch < 3; ++ch) {
      const std::vector<UPOINT> curve = LoadChannel(rec.handle, ch);
      // The correction moves inputs and uses the same weights as bending, so the two end points
      // stay where they are.
      EXPECT_EQ(curve[2].input, c.middle) << c.exposure;
      EXPECT_EQ(curve[0], (UPOINT{65535, 0})) << c.exposure;
      EXPECT_EQ(curve[4], (UPOINT{0, 65535})) << c.exposure;
    }
    // Restoring the file copy also drops the 12-bit rescaling.
    EXPECT_TRUE(std::equal((*rec).fileCopy + kFTPolynomials,
                           (*rec).fileCopy + kFTPolynomials + kFTPolynomialBytes,
                           (*rec).work + kFTPolynomials));
  }
}

// ---- Saving -------------------------------------------------------------------------

class FilmTableSaving : public FilmTables {
 protected:
  // Sets the toolbox clock to a fixed day, because saving stamps the table with the current date
  // and the tests compare whole files.
  void SetUp() override {
    DateTimeRec d{2024, 3, 5, 12, 0, 0, 0};
    UInt32 secs = 0;
    DateToSeconds(&d, &secs);
    TBClockSetDateTime(secs);
  }
  void TearDown() override {
    // Returns the clock to normal running, so that tests after this one do not see the fixed time.
    TBClockSetManual(false);
    FilmTables::TearDown();
  }
  // Fills in only what a save takes from the entry. The other fields stay zero, which lets the
  // byte comparison show that they do not overwrite the table's version, exposures or third text.
  FILM_PROFILE_INFO Entry(const std::string& path) {
    FILM_PROFILE_INFO info{};
    std::snprintf(info.path, sizeof info.path, "%s", path.c_str());
    std::snprintf(info.filmName, sizeof info.filmName, "House");
    std::snprintf(info.secondName, sizeof info.secondName, "Portrait 160");
    info.filmValue = 160;
    return info;
  }
  std::vector<std::string> FolderItems() {
    std::vector<std::string> names;
    DIR* d = opendir(root_.Join("films").c_str());
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') names.push_back(e->d_name);
    closedir(d);
    // readdir gives names in no particular order, so they are sorted before being compared with a
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FilmTableSaving, SavedTablesReadBackByteExact) {
  const Bytes original = StockTable();
  const std::string path = Write("t.00N7", original);
  FilmRecord rec(NEG_Start(path.c_str(), 16));
  UPOINT arrays[4][kMaxCurvePoints] = {};
  // Bends the curves first, so that the saved file differs from the one opened and a plain copy of
  // it would not pass.
  NEG_UpdateAllCurvePoints(rec.handle, kNegAllChannels, 0, PackUPoint({1000, 3000}), arrays[0],
                           arrays[1], arrays[2], arrays[3]);
  FILM_PROFILE_INFO info = Entry(root_.Join("saved.00N7"));
  ASSERT_EQ(NEG_SaveFilmTable(rec.handle, &info, arrays[0], arrays[1], arrays[2]), 0);

  // Begins with the original bytes and changes just the fields a save replaces: two names, film
  // value, date and curves. Any other difference fails the comparison.
  Bytes expected = original;
  // The whole fields are cleared before the new names go in: House is shorter than the old name,
  // whose last letters must not remain behind it.
  std::fill(expected.begin() + kFTFilmName, expected.begin() + kFTFilmName + 64, 0);
  std::fill(expected.begin() + kFTSecondName, expected.begin() + kFTSecondName + 128, 0);
  std::memcpy(expected.data() + kFTFilmName, "House", 5);
  std::memcpy(expected.data() + kFTSecondName, "Portrait 160", 12);
  be::Put16(expected.data() + kFTFilmValue, 160);
  std::fill(expected.begin() + kFTDate, expected.begin() + kFTDate + 20, 0);
  // Seven bytes: the length 6 and the six characters of the fixed clock's date.
  std::memcpy(expected.data() + kFTDate, "\x06" "3/5/24", 7);
  for (int c = 0; c < 3; ++c)
    PutCurve(expected.data(), c, std::vector<UPOINT>(arrays[c], arrays[c] + filmdata::kCurvePoints));
  EXPECT_EQ(ReadBytes(root_, "saved.00N7"), expected);
  // The record's working table takes on the saved names, date and curves as well, so record and
  // file agree after a save.
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), (*rec).work));

  // Opens the new file as any other table, which shows that it passes the checks made on opening
  // and gives the same points.
  FilmRecord again(NEG_Start(info.path, 16));
  ASSERT_TRUE(again.handle);
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(LoadChannel(again.handle, c), std::vector<UPOINT>(arrays[c], arrays[c] + filmdata::kCurvePoints));
  // The record's file copy stays the table as first read.
  EXPECT_TRUE(std::equal(original.begin(), original.end(), (*rec).fileCopy));
}

// Curves shown under an exposure correction are stored without it: the
// saved table under the same correction gives the shown curves again.
TEST_F(FilmTableSaving, SavedCurvesLeaveTheExposureCorrectionOut) {
  const std::string path = Write("t.00N7", StockTable());
  for (SInt16 exposure : {SInt16(-200), SInt16(100), SInt16(400)}) {
    FilmRecord rec(NEG_Start(path.c_str(), 16));
    // The correction comes before the edit because it restores the file's curves and would drop an
    // earlier bend.
    ASSERT_EQ(NEG_ExposureCorrection(rec.handle, exposure), 0);
    UPOINT arrays[4][kMaxCurvePoints] = {};
    NEG_UpdateAllCurvePoints(rec.handle, kNegAllChannels, 0, PackUPoint({500, 0}), arrays[0], arrays[1],
                             arrays[2], arrays[3]);
    FILM_PROFILE_INFO info = Entry(root_.Join("saved.00N7"));
    ASSERT_EQ(NEG_SaveFilmTable(rec.handle, &info, arrays[0], arrays[1], arrays[2]), 0);
    FilmRecord again(NEG_Start(info.path, 16));
    // Applying the same correction to the saved table must lead back to the curves shown at the
    // time of saving; had the save included it, it would now count twice.
    ASSERT_EQ(NEG_ExposureCorrection(again.handle, exposure), 0);
    for (int c = 0; c < 3; ++c) {
      const std::vector<UPOINT> shown(arrays[c], arrays[c] + filmdata::kCurvePoints), back = LoadChannel(again.handle, c);
      ASSERT_EQ(back.size(), shown.size());
      for (std::size_t i = 0; i < shown.size(); ++i) {
        // Taking the correction out and putting it back rounds to whole levels, so a point may end
        // up one level off.
        EXPECT_NEAR(back[i].output, shown[i].output, 1) << exposure << " channel " << c << " point " << i;
        EXPECT_NEAR(back[i].input, shown[i].input, 1) << exposure << " channel " << c << " point " << i;
      }
    }
  }
}

TEST_F(FilmTableSaving, ShallowRecordsSaveThePolynomialsOfTheStoredDepth) {
  const Bytes original = StockTable();
  const std::string path = Write("films/t.00N7", original);
  FilmRecord rec(NEG_Start(path.c_str(), 12));
  UPOINT arrays[4][kMaxCurvePoints] = {};
  NEG_LoadFilmTable(rec.handle, arrays[0], arrays[1], arrays[2], arrays[3]);
  // Saves over the file the record was opened from, so the replacement of an existing table is
  // tested too.
  FILM_PROFILE_INFO info = Entry(path);
  ASSERT_EQ(NEG_SaveFilmTable(rec.handle, &info, arrays[0], arrays[1], arrays[2]), 0);
  const Bytes saved = ReadBytes(root_, "films/t.00N7");
  // The file keeps its stored depth of 16 although the record works at 12, so its polynomials must
  // be the unscaled ones. They are compared as bytes, which leaves no room for rounding from
  // scaling there and back.
  EXPECT_EQ(be::Get16(saved.data() + kFTBitsPerChannel), 16);
  EXPECT_TRUE(std::equal(original.begin() + kFTPolynomials,
                         original.begin() + kFTPolynomials + kFTPolynomialBytes,
                         saved.begin() + kFTPolynomials));
  EXPECT_EQ(FolderItems(), std::vector<std::string>{"t.00N7"});  // replaced, no temporary left
}

TEST_F(FilmTableSaving, FailedSavesReportAndLeaveFilesAlone) {
  const Bytes original = StockTable();
  const std::string path = Write("films/t.00N7", original);
  FilmRecord rec(NEG_Start(path.c_str(), 16));
  UPOINT arrays[4][kMaxCurvePoints] = {};
  NEG_LoadFilmTable(rec.handle, arrays[0], arrays[1], arrays[2], arrays[3]);

  // The parent folder does not exist. This check and the one with a folder in the way ask for any
  // error, since the code may depend on the step that fails.
  FILM_PROFILE_INFO missingFolder = Entry(root_.Join("films/none/t.00N7"));
  EXPECT_NE(NEG_SaveFilmTable(rec.handle, &missingFolder, arrays[0], arrays[1], arrays[2]), 0);

  FILM_PROFILE_INFO unterminated = Entry(path);
  // Fills the path to its last byte, leaving no NUL; the save has to notice this within the field
  // instead of reading on into the next one.
  std::memset(unterminated.path, 'p', sizeof unterminated.path);
  EXPECT_EQ(NEG_SaveFilmTable(rec.handle, &unterminated, arrays[0], arrays[1], arrays[2]), paramErr);

  // A folder stands where the file should go.
  ASSERT_EQ(mkdir(root_.Join("films/dir.00N7").c_str(), 0755), 0);
  FILM_PROFILE_INFO overFolder = Entry(root_.Join("films/dir.00N7"));
  EXPECT_NE(NEG_SaveFilmTable(rec.handle, &overFolder, arrays[0], arrays[1], arrays[2]), 0);

  // After the three failures the table opened at the start still has its bytes, although the
  // record was made from it.
  EXPECT_EQ(ReadBytes(root_, "films/t.00N7"), original);
  EXPECT_EQ(FolderItems(), (std::vector<std::string>{"dir.00N7", "t.00N7"}));  // no temporary left
}

}  // namespace filmtables_test
