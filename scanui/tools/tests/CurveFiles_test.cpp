// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/CurveFiles.h>

#include <testsupport/TempRoot.h>

#include <toolbox/Errors.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Points = std::initializer_list<std::pair<UInt16, UInt16>>;  // (input, output)

// Builds file contents as 16-bit words, high byte first: 1000 (0x03E8) becomes 03 E8. The cast to
// UInt16 comes before the shift, so -1 gives FF FF and negative counts can be written too.
Bytes Words(std::initializer_list<int> words) {
  Bytes out;
  for (int w : words) {
    out.push_back(std::uint8_t(UInt16(w) >> 8));
    out.push_back(std::uint8_t(w));
  }
  return out;
}

// Takes points as (input, output), while UPOINT holds the output first, hence the swap. The filler
// 0x5A5A makes whatever lies past the end differ from zero, so a reader that forgets the closing
// {0, 0} shows up. A curve that fills the array gets no closing point.
void SetCurve(UPOINT* curve, Points points) {
  for (int i = 0; i < kMaxCurvePoints; ++i) curve[i] = UPOINT{0x5A5A, 0x5A5A};
  int i = 0;
  for (const auto& [input, output] : points) curve[i++] = UPOINT{output, input};
  if (i < kMaxCurvePoints) curve[i] = UPOINT{0, 0};
}

// Reads a curve back in the (input, output) order of SetCurve and stops at the counted points, so
// the filler behind them never takes part in a comparison.
std::vector<std::pair<UInt16, UInt16>> CurveOf(const UPOINT* curve) {
  std::vector<std::pair<UInt16, UInt16>> out;
  for (int i = 0; i < CurvePointCount(curve); ++i) out.emplace_back(curve[i].input, curve[i].output);
  return out;
}

// Each curve differs from the others, so a curve written from or loaded into the wrong channel is
// noticed. The channel matters when a file holds one curve: it names the curve saved or replaced.
CurveData Record(SInt16 channel) {
  CurveData record{};
  record.channel = channel;
  SetCurve(record.curves[0], {{0, 0}, {65535, 65535}});
  SetCurve(record.curves[1], {{0, 1000}, {32768, 40000}, {65535, 60000}});
  SetCurve(record.curves[2], {{0, 0}, {65535, 50000}});
  // A first point whose input is already 65535 counts as an empty curve; the own format then
  // writes a point count of 0.
  record.curves[3][0] = UPOINT{65535, 65535};  // no points
  SetCurve(record.curves[4], {{0, 512}, {65535, 65280}});
  return record;
}

TEST(CurveFiles, OwnFormatBytesForAllChannelsAndForTheCurrentOne) {
  const CurveData record = Record(2);
  Bytes bytes;
  ASSERT_EQ(MakeCurveFileBytes(record, kCurveFileOwn, 4, &bytes), noErr);
  // After the words 1 and the curve count comes, for each curve, its point count and then output
  // before input. Count 4 writes curves 0 to 3, so curve 4 with its 512 does not appear.
  EXPECT_EQ(bytes, Words({1, 4, 2, 0, 0, 65535, 65535, 3, 1000, 0, 40000, 32768, 60000, 65535, 2, 0, 0, 50000,
                          65535, 0}));
  // With a count of 1 the current channel is written, here curve 2 with its 50000, and not curve
  // 0.
  ASSERT_EQ(MakeCurveFileBytes(record, kCurveFileOwn, 1, &bytes), noErr);
  EXPECT_EQ(bytes, Words({1, 1, 2, 0, 0, 50000, 65535}));
}

TEST(CurveFiles, EditorFormatFromAGreyScreenPadsToFiveCurves) {
  CurveData record = Record(0);
  // The editor format keeps the high byte of a level: 25600 / 256 = 100, 32768 / 256 = 128, and
  // 65535 becomes 255.
  SetCurve(record.curves[0], {{0, 0}, {32768, 25600}, {65535, 65535}});
  Bytes bytes;
  ASSERT_EQ(MakeCurveFileBytes(record, kCurveFileEditor, 1, &bytes), noErr);
  Bytes expected = Words({1, 5, 3, 0, 0, 100, 128, 255, 255});
  for (int i = 0; i < 4; ++i) {
    const Bytes identity = Words({2, 0, 0, 255, 255});
    expected.insert(expected.end(), identity.begin(), identity.end());
  }
  EXPECT_EQ(bytes, expected);
}

TEST(CurveFiles, EditorFormatWritesAnEmptyCurveAsTheIdentity) {
  Bytes bytes;
  ASSERT_EQ(MakeCurveFileBytes(Record(0), kCurveFileEditor, 4, &bytes), noErr);
  // Channel 3 holds no points.
  const Bytes head = Words({1, 5, 2, 0, 0, 255, 255, 3, 3, 0, 156, 128, 234, 255, 2, 0, 0, 195, 255, 2, 0, 0, 255, 255});
  // The levels are cut, not rounded: 1000 / 256 = 3.9 gives 3 and 60000 / 256 = 234.4 gives 234.
  // Only curves 0 to 3 are compared; the fifth record, the padding, lies behind them.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + head.size()), head);
}

TEST(CurveFiles, EditorFormatRefusesMoreThanNineteenPoints) {
  CurveData record = Record(0);
  // Twenty points, inputs 0 to 57000, are one more than the editor format takes.
  for (int i = 0; i < 20; ++i) record.curves[1][i] = UPOINT{UInt16(i * 3000), UInt16(i * 3000)};
  record.curves[1][20] = UPOINT{0, 0};
  // The preset byte shows that a refusal leaves the caller's buffer alone. The own format accepts
  // the same curve.
  Bytes bytes{9};
  EXPECT_EQ(MakeCurveFileBytes(record, kCurveFileEditor, 4, &bytes), kCurveFileEditorPointsErr);
  EXPECT_EQ(bytes, Bytes{9});
  EXPECT_EQ(MakeCurveFileBytes(record, kCurveFileOwn, 4, &bytes), noErr);
}

TEST(CurveFiles, EditorFileLoadsWidenedTo16Bits) {
  CurveData record = Record(1);
  const Bytes file = Words({1, 1, 3, 0, 0, 100, 128, 255, 255});
  // The single curve goes to the record's channel, 1. Widening multiplies by 257, so 255 becomes
  // exactly 65535 and 128 becomes 32896.
  ASSERT_EQ(ReadCurveFileBytes(file.data(), file.size(), FourCC("8BSC"), kCurveModeRGB, &record), noErr);
  EXPECT_EQ(CurveOf(record.curves[1]),
            (std::vector<std::pair<UInt16, UInt16>>{{0, 0}, {128 * 257, 100 * 257}, {65535, 65535}}));
  // The reader has to close the curve itself, because the three loaded points are followed by old
  // contents.
  EXPECT_EQ(record.curves[1][3].input, 0);
  EXPECT_EQ(record.curves[1][3].output, 0);
}

TEST(CurveFiles, ReaderCompletesCurvesAtBothEnds) {
  struct Case {
    const char* name;
    Bytes file;
    std::vector<std::pair<UInt16, UInt16>> expected;
  };
  std::vector<std::pair<UInt16, UInt16>> full;  // 33 stored points, none at 65535
  Bytes longFile = Words({1, 1, 33});
  for (int k = 0; k < 33; ++k) {
    const Bytes point = Words({k * 1000, k * 1000});
    longFile.insert(longFile.end(), point.begin(), point.end());
  }
  // Of the 33 points the first 31 stay, up to input 30000; the last place goes to input 65535,
  // which repeats the output of the last point kept. A missing start is completed the same way,
  // with the first point's output at input 0.
  for (int k = 0; k < 31; ++k) full.emplace_back(k * 1000, k * 1000);
  full.emplace_back(65535, 30000);
  const Case cases[] = {
      {"starts late, ends early", Words({1, 1, 2, 700, 100, 50000, 60000}),
       {{0, 700}, {100, 700}, {60000, 50000}, {65535, 50000}}},
      {"complete already", Words({1, 1, 2, 10, 0, 20, 65535}), {{0, 10}, {65535, 20}}},
      {"too many points, end made room for", longFile, full},
  };
  for (const Case& c : cases) {
    CurveData record = Record(2);
    ASSERT_EQ(ReadCurveFileBytes(c.file.data(), c.file.size(), FourCC("crvQ"), kCurveModeRGB, &record), noErr)
        << c.name;
    EXPECT_EQ(CurveOf(record.curves[2]), c.expected) << c.name;
    // Only the current channel may change when the file has one curve.
    EXPECT_EQ(CurveOf(record.curves[1]), CurveOf(Record(2).curves[1])) << c.name;
  }
}

TEST(CurveFiles, CurveCountPicksTheChannels) {
  // Five records into an RGB screen: channels 0 to 3 from records 0 to 3.
  Bytes file = Words({1, 5});
  for (int r = 0; r < 5; ++r) {
    // Record r carries outputs r * 100 and 65535 - r, so each channel shows which record it came
    // from: channel 2 must hold 200 and 65533. The fifth record has no channel in RGB and is
    // dropped.
    const Bytes record = Words({2, r * 100, 0, 65535 - r, 65535});
    file.insert(file.end(), record.begin(), record.end());
  }
  CurveData record = Record(0);
  ASSERT_EQ(ReadCurveFileBytes(file.data(), file.size(), FourCC("crvQ"), kCurveModeRGB, &record), noErr);
  for (int c = 0; c < 4; ++c)
    EXPECT_EQ(CurveOf(record.curves[c]), (std::vector<std::pair<UInt16, UInt16>>{{0, UInt16(c * 100)},
                                                                                 {65535, UInt16(65535 - c)}}));
  EXPECT_EQ(CurveOf(record.curves[4]), CurveOf(Record(0).curves[4]));

  // A record without points leaves the channel without a curve.
  const Bytes empty = Words({1, 1, 0});
  ASSERT_EQ(ReadCurveFileBytes(empty.data(), empty.size(), FourCC("crvQ"), kCurveModeCMYK, &record), noErr);
  EXPECT_EQ(CurvePointCount(record.curves[0]), 0);
}

TEST(CurveFiles, BadFilesAreRefusedWithTheRecordUntouched) {
  struct Case {
    const char* name;
    OSType type;
    Bytes file;
  };
  const OSType own = FourCC("crvQ"), editor = FourCC("8BSC");
  // The counts are checked against the format and against the bytes present. In "second record cut
  // off" the first curve is whole and the second announces two points with none following, so
  // nothing may be stored before the entire file has been read.
  const Case cases[] = {
      {"own count 2", own, Words({1, 2, 2, 0, 0, 1, 1, 2, 0, 0, 1, 1})},
      {"own count 3", own, Words({1, 3, 2, 0, 0, 1, 1})},
      {"editor count 20", editor, Words({1, 20, 2, 0, 0, 255, 255})},
      {"negative count", editor, Words({1, -1})},
      {"no header", own, Words({1})},
      {"point count beyond the data", own, Words({1, 1, 3, 0, 0, 1, 1})},
      {"second record cut off", own, Words({1, 4, 1, 0, 0, 2})},
      {"negative point count", own, Words({1, 1, -2, 0, 0})},
  };
  for (const Case& c : cases) {
    CurveData record = Record(1);
    EXPECT_EQ(ReadCurveFileBytes(c.file.data(), c.file.size(), c.type, kCurveModeCMYK, &record), kCurveFileCountErr)
        << c.name;
    const CurveData before = Record(1);
    // Comparing the whole record also covers the channel number and the filler behind the curves'
    // ends, which CurveOf would miss.
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0) << c.name;
  }
}

class CurveFileDisk : public testsupport::TempRootTest {
 protected:
  // The file need not exist: specs are also made for files about to be saved and for one that is
  // missing on purpose.
  FSSpec Spec(const std::string& name) {
    FSSpec spec{};
    PathToFSSpec(root_.Join(name).c_str(), &spec);
    return spec;
  }
};

TEST_F(CurveFileDisk, EachFormatRoundTripsWithItsTypeAndCreator) {
  const struct {
    SInt16 format;
    OSType type, creator;
  } kinds[] = {{kCurveFileOwn, FourCC("crvQ"), FourCC("zrQ5")},
               {kCurveFileEditor, FourCC("8BSC"), FourCC("8BIM")},
               {kCurveFileText, FourCC("TEXT"), FourCC("????")}};
  for (const auto& kind : kinds) {
    CurveData saved = Record(0);
    // Levels the editor's 8 bits hold exactly.
    SetCurve(saved.curves[1], {{0, 257}, {128 * 257, 100 * 257}, {65535, 65535}});
    SetCurve(saved.curves[2], {{0, 0}, {65535, 195 * 257}});
    const FSSpec spec = Spec("curves-" + std::to_string(kind.format));
    ASSERT_EQ(SaveCurveFile(spec, false, saved, kind.format, 4), noErr);
    FInfo info{};
    ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
    EXPECT_EQ(info.fdType, kind.type);
    EXPECT_EQ(info.fdCreator, kind.creator);

    CurveData loaded = Record(0);
    // Every curve is first set to a flat 9, so that equal curves afterwards can only have come
    // from the file.
    for (auto& curve : loaded.curves) SetCurve(curve, {{0, 9}, {65535, 9}});
    ASSERT_EQ(LoadCurveFile(spec, kCurveModeRGB, &loaded), noErr);
    for (int c = 0; c < 4; ++c) {
      if (c == 3)  // no points: the own format keeps it empty, the editor's makes it the identity
        EXPECT_EQ(CurvePointCount(loaded.curves[c]), kind.format == kCurveFileEditor ? 2 : 0);
      else
        EXPECT_EQ(CurveOf(loaded.curves[c]), CurveOf(saved.curves[c])) << kind.format << " channel " << c;
    }
  }
}

TEST_F(CurveFileDisk, ReplacingCutsTheOldFileAndNothingElseIsOverwritten) {
  const FSSpec spec = Spec("curves");
  // The old file is far longer than the 14 bytes that replace it, so a tail left behind would show
  // in the comparison.
  root_.WriteFile("curves", std::string(4000, 'x'));
  const CurveData record = Record(0);
  EXPECT_EQ(SaveCurveFile(spec, false, record, kCurveFileOwn, 1), dupFNErr);
  EXPECT_EQ(root_.ReadFile("curves"), std::string(4000, 'x'));
  ASSERT_EQ(SaveCurveFile(spec, true, record, kCurveFileOwn, 1), noErr);
  const Bytes expected = Words({1, 1, 2, 0, 0, 65535, 65535});
  EXPECT_EQ(root_.ReadFile("curves"), std::string(expected.begin(), expected.end()));
}

TEST_F(CurveFileDisk, FailuresLeaveFilesAndCurvesAsTheyWere) {
  CurveData record = Record(0);
  // With 25 points the editor format refuses the curve, and the refusal must come before a file is
  // created: looking for it afterwards gives fnfErr.
  for (int i = 0; i < 25; ++i) record.curves[0][i] = UPOINT{UInt16(i * 2000), UInt16(i * 2000)};
  record.curves[0][25] = UPOINT{0, 0};
  EXPECT_EQ(SaveCurveFile(Spec("long"), false, record, kCurveFileEditor, 1), kCurveFileEditorPointsErr);
  const FSSpec longSpec = Spec("long");
  FInfo info{};
  EXPECT_EQ(FSpGetFInfo(&longSpec, &info), fnfErr);

  // One byte above the limit is enough for the loader to refuse the file, with the curves left as
  // they were.
  root_.WriteFile("huge", std::string(kCurveFileMaxBytes + 1, '\0'));
  const CurveData before = Record(0);
  CurveData loaded = before;
  EXPECT_EQ(LoadCurveFile(Spec("huge"), kCurveModeRGB, &loaded), kCurveFileReadErr);
  EXPECT_EQ(std::memcmp(&loaded, &before, sizeof loaded), 0);
  EXPECT_EQ(LoadCurveFile(Spec("missing"), kCurveModeRGB, &loaded), fnfErr);
}

}  // namespace
