// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/NegScanPresets.h>

#include "FrameworkFiles.h"

#include <servicore/JobFiles.h>
#include <servicore/WorkingFiles.h>

#include <toolbox/Endian.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

namespace {

// Checks scan presets at three levels: the 120-byte record, the copy between a preset and a job,
// and the preset file in the work folder. Sample supplies a preset with recognisable values, and
// Same compares two presets through their encoded records. The file tests need a working folder,
// which their fixture sets up and takes down again, while one plain test runs without any.
NSSPreset Sample(const char* name) {
  NSSPreset p;
  SetNSSText(p.name, name);
  SetNSSText(p.brand, "Kestrel");
  SetNSSText(p.filmType, "Alpha");
  p.iso = 400;
  p.autoExposure = 1;
  p.exposure = 2.5;
  p.colorTemp = 6500;
  p.autoCast = 1;
  p.negCurve = 0;
  p.cast[0] = -12;
  p.cast[1] = 300;
  p.cast[2] = -32768;
  return p;
}

// Comparing encoded bytes covers what a record stores and keeps padding inside the structs out of
// the result.
bool Same(const NSSPreset& a, const NSSPreset& b) {
  unsigned char x[kNSSPresetSize], y[kNSSPresetSize];
  EncodeNSSPreset(a, x);
  EncodeNSSPreset(b, y);
  return std::memcmp(x, y, kNSSPresetSize) == 0;
}

TEST(NegScanPresetCodec, RecordIsBigEndianAtItsOffsets) {
  unsigned char bytes[kNSSPresetSize];
  EncodeNSSPreset(Sample("Warm"), bytes);
  EXPECT_STREQ(reinterpret_cast<char*>(bytes), "Warm");
  EXPECT_STREQ(reinterpret_cast<char*>(bytes + 32), "Kestrel");
  EXPECT_STREQ(reinterpret_cast<char*>(bytes + 64), "Alpha");
  EXPECT_EQ(be::Get16(bytes + 96), 400);
  EXPECT_EQ(be::Get16(bytes + 98), 1);
  // 2.5 is 1.25 times 2, so the exponent field is 1023 + 1 = 0x400 and the fraction .25 gives the
  // next digit 4. The value is exact in binary and can be compared bit for bit.
  EXPECT_EQ(be::Get64(bytes + 100), 0x4004000000000000ull);  // 2.5
  EXPECT_EQ(be::Get16(bytes + 108), 6500);
  EXPECT_EQ(be::Get16(bytes + 110), 1);
  EXPECT_EQ(be::Get16(bytes + 112), 0);
  EXPECT_EQ(be::GetS16(bytes + 114), -12);
  EXPECT_EQ(be::GetS16(bytes + 116), 300);
  // The last field starts at 118 and takes two bytes, which closes the record at 120.
  EXPECT_EQ(be::GetS16(bytes + 118), -32768);
  EXPECT_TRUE(Same(DecodeNSSPreset(bytes), Sample("Warm")));
}

// A record from a file is outside input: whatever it holds, the preset read
// has terminated texts and values the window can show.
TEST(NegScanPresetCodec, OutsideValuesAreMadeSafe) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::size_t offset;
    std::size_t size;
    UInt64 value;
    double exposure;
    UInt16 colorTemp;
    UInt16 flags;
  } cases[] = {
      {"NaN exposure", 100, 8, std::bit_cast<UInt64>(nan), 0.0, 6500, 1},
      {"infinite exposure", 100, 8, std::bit_cast<UInt64>(HUGE_VAL), 0.0, 6500, 1},
      {"exposure above 4", 100, 8, std::bit_cast<UInt64>(4.5), 0.0, 6500, 1},
      {"exposure below -2", 100, 8, std::bit_cast<UInt64>(-2.1), 0.0, 6500, 1},
      {"exposure at 4", 100, 8, std::bit_cast<UInt64>(4.0), 4.0, 6500, 1},
      {"colour temperature 60000", 108, 2, 60000, 2.5, 0, 1},
      {"colour temperature 3999", 108, 2, 3999, 2.5, 0, 1},
      {"flag 2", 98, 2, 2, 2.5, 6500, 0},
      {"flag 0xFFFF", 110, 2, 0xFFFF, 2.5, 6500, 0},
  };
  // Each row spoils one field of a good record. Values out of range become 0 and are not moved to
  // the nearest limit: 4.5 reads as 0 while 4.0 stays, and a flag word of 2 reads as off, not as
  // on.
  for (const Case& c : cases) {
    unsigned char bytes[kNSSPresetSize];
    EncodeNSSPreset(Sample("x"), bytes);
    if (c.size == 8)
      be::Put64(bytes + c.offset, c.value);
    else
      be::Put16(bytes + c.offset, UInt16(c.value));
    const NSSPreset p = DecodeNSSPreset(bytes);
    EXPECT_EQ(p.exposure, c.exposure) << c.what;
    EXPECT_EQ(p.colorTemp, c.colorTemp) << c.what;
    // Only the row at offset 98 spoils autoExposure. The others look at autoCast, which must stay
    // 1 unless the row changes offset 110.
    EXPECT_EQ(c.offset == 98 ? p.autoExposure : p.autoCast, c.flags) << c.what;
  }
  unsigned char unterminated[kNSSPresetSize];
  std::memset(unterminated, 'A', sizeof unterminated);
  const NSSPreset p = DecodeNSSPreset(unterminated);
  // Each text field has 32 bytes and none holds a terminator here, so 31 characters remain beside
  // the added zero.
  EXPECT_EQ(std::strlen(p.name), 31u);
  EXPECT_EQ(std::strlen(p.brand), 31u);
  EXPECT_EQ(std::strlen(p.filmType), 31u);
}

TEST(NegScanPresetCodec, AFileReadsOnlyTheRecordsItHoldsWhole) {
  std::vector<NSSPreset> two = {Sample("One"), Sample("Two")};
  std::vector<unsigned char> bytes = EncodeNSSPresets(two);
  ASSERT_EQ(bytes.size(), 2 + 2 * kNSSPresetSize);
  struct Case {
    std::size_t keep;
    UInt16 count;
    std::size_t read;
  } cases[] = {{bytes.size(), 2, 2}, {bytes.size() - 1, 2, 1}, {bytes.size(), 9, 2}, {bytes.size(), 1, 1},
               {1, 2, 0}, {0, 2, 0}};
  // The whole file is 242 bytes. Cut to 241 it holds one full record, a count of 9 still yields
  // the two present, and a count of 1 stops after the first. With fewer than 2 bytes there is no
  // count word, so nothing is read.
  for (const Case& c : cases) {
    std::vector<unsigned char> b(bytes.begin(), bytes.begin() + std::ptrdiff_t(c.keep));
    if (b.size() >= 2) be::Put16(b.data(), c.count);
    // Starts with one preset in the list to show that decoding appends and leaves earlier entries
    // in place.
    std::vector<NSSPreset> out = {Sample("Before")};
    DecodeNSSPresets(b.data(), b.size(), &out);
    ASSERT_EQ(out.size(), 1 + c.read) << c.keep << " " << c.count;
    for (std::size_t i = 0; i < c.read; ++i) EXPECT_TRUE(Same(out[1 + i], two[i]));
  }
}

TEST(NegScanPresetJob, APresetCopiedIntoAJobSetsWholeFlags) {
  UISB job{};
  // Both words start with extra bits set. The copy has to replace the whole word, since setting
  // just the lowest bit would turn 0x1E into 0x1F instead of 1.
  job.set16(uisb::kNegAutoExposure, 0x1F);
  job.set16(uisb::kNegCastAuto, 0x1E);
  NSSPreset p = Sample("Warm");
  p.autoExposure = 0;
  NSSPresetToJob(p, &job);
  EXPECT_EQ(job.u16(uisb::kNegAutoExposure), 0) << "state bits cleared with the flag";
  EXPECT_EQ(job.u16(uisb::kNegCastAuto), 1);
  EXPECT_EQ(job.f64(uisb::kNegExposure), 2.5);
  EXPECT_EQ(job.u16(uisb::kColorTemperature), 6500);
  EXPECT_EQ(job.u16(uisb::kFilmSpeed), 400);
  EXPECT_STREQ(reinterpret_cast<const char*>(job.at(uisb::kNamePreset)), "Warm");
  EXPECT_STREQ(reinterpret_cast<const char*>(job.at(uisb::kFilmBrand)), "Kestrel");
  // The three cast values are 16-bit words in a row, so the third lies 4 bytes in.
  EXPECT_EQ(job.s16(uisb::kNegCast + 4), -32768);
  const NSSPreset back = NSSPresetFromJob(job, "Warm");
  EXPECT_TRUE(Same(back, p));
}

TEST(NegScanPresetJob, AJobTextLongerThanItsFieldIsCut) {
  UISB job{};
  // Forty letters fill the 32-byte field without a terminator, so the copy has to stop by length.
  std::memset(job.at(uisb::kFilmBrand), 'B', 40);
  const NSSPreset p = NSSPresetFromJob(job, std::string(50, 'n').c_str());
  EXPECT_EQ(std::strlen(p.name), 31u);
  EXPECT_EQ(std::strlen(p.brand), 31u);
}

// The working folder of the job files, as their start sets it.
class NegScanPresetFile : public jobstest::JobServicesTest {
 protected:
  NegScanPresetFile() {
    gWFMRef = WFMNew();
    // The folder is made before its path is turned into an FSSpec and handed to the job files as
    // their working folder.
    jobstest::MakeFolder(root_.Join("work"));
    FSSpec folder{};
    PathToFSSpec(root_.Join("work").c_str(), &folder);
    SJFSetWDir(&folder);
  }
  ~NegScanPresetFile() override {
    WFMDispose(gWFMRef);
    // Clears the global so that a later test does not reach the disposed reference.
    gWFMRef = nullptr;
  }
  std::string Path() {
    std::string path;
    EXPECT_EQ(NSSPresetFilePath(&path), noErr);
    return path;
  }
};

// A plain TEST, so no fixture has set a folder. Even saving an empty list must then answer fnfErr.
TEST(NegScanPresetFolder, WithoutAWorkingFolderNothingIsWritten) {
  std::string path;
  EXPECT_EQ(NSSPresetFilePath(&path), fnfErr);
  EXPECT_EQ(SaveNSSPresets({}), fnfErr);
}

TEST_F(NegScanPresetFile, SavedPresetsReadBackInOrder) {
  std::vector<NSSPreset> list;
  EXPECT_EQ(LoadNSSPresets(&list), fnfErr);
  EXPECT_TRUE(list.empty());
  list = {Sample("One"), Sample("Two"), Sample("Three")};
  ASSERT_EQ(SaveNSSPresets(list), noErr);
  EXPECT_TRUE(Path().ends_with("/NSSPreset.pref"));
  std::ifstream in(Path(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A 2-byte count and three records of 120 bytes make 362.
  EXPECT_EQ(bytes.size(), 362u);
  std::vector<NSSPreset> back;
  ASSERT_EQ(LoadNSSPresets(&back), noErr);
  ASSERT_EQ(back.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Same(back[i], list[i]));
}

TEST_F(NegScanPresetFile, AFileThatCannotBeWrittenIsAnError) {
  // A folder where the file should be: the rename over it fails.
  std::filesystem::create_directories(Path() + "/in-the-way");
  // The target is a folder with something in it, which a rename cannot replace; the error must
  // come back to the caller and the folder must survive.
  EXPECT_NE(SaveNSSPresets({Sample("A")}), noErr);
  EXPECT_TRUE(std::filesystem::is_directory(Path()));
}

}  // namespace
