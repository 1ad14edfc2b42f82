// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/DensityTables.h>

#include "ColourRoot.h"

#include <toolbox/Errors.h>
#include <toolbox/Memory.h>

#include <cstring>

namespace {

// Checks the density table files and the counted cache that hands out references to them. Tables
// are written under names built from a model and a film flag, read back by the DCTF calls, and
// then reached through the DCTM calls, which give the same reference for as long as a table stays
// cached. DCTMInit has to come before any reference can be had. The cache belongs to the process
// and not to the fixture, so it is ended after each test to keep its entries and size out of the
// next.
class DensityTablesTest : public colourtest::ColourTest {
 protected:
  // Runs also after tests that never called DCTMInit, so ending a cache that was not started has
  // to be harmless.
  void TearDown() override { DCTMTerm(); }
  // The table file of a model and film flag, with `points` points.
  void WriteTable(SInt16 model, SInt16 film, int points = 4) {
    // The longest name used, such as VGDCT.RDCT001F, has 14 characters and a closing zero, which
    // fits.
    char name[16];
    DCTFCreateFileName(model, film, name);
    root_.WriteFile("Local/Library/Application Support/Korvessa/Color Data/" + std::string(name),
                    colourtest::DensityTableFile(points));
  }
};

TEST(DensityTables, FileNames) {
  char name[16];
  ASSERT_EQ(DCTFCreateFileName(0x0C, 0, name), 1);
  EXPECT_STREQ(name, "VGDCT.RDCT000C");
  DCTFCreateFileName(0x0C, 1, name);
  EXPECT_STREQ(name, "VGDCT.TDCT000C");
  DCTFCreateFileName(0x1A3, 0, name);
  EXPECT_STREQ(name, "VGDCT.RDCT01A3");
  // Any film flag other than 0 gives the T name, so 7 acts like 1. The model fills four upper-case
  // hex digits: 0x1A3 becomes 01A3.
  DCTFCreateFileName(0x1A3, 7, name);
  EXPECT_STREQ(name, "VGDCT.TDCT01A3");
  EXPECT_EQ(DCTFCreateFileName(1, 0, nullptr), 0);
  // Materials 1 and 2 both map to 1; 0 and the values outside the range, 3 and -1, map to 0.
  EXPECT_EQ(DCTMGlimmerset_2_IPDCMaterialType(0), 0);
  EXPECT_EQ(DCTMGlimmerset_2_IPDCMaterialType(1), 1);
  EXPECT_EQ(DCTMGlimmerset_2_IPDCMaterialType(2), 1);
  EXPECT_EQ(DCTMGlimmerset_2_IPDCMaterialType(3), 0);
  EXPECT_EQ(DCTMGlimmerset_2_IPDCMaterialType(-1), 0);
}

TEST_F(DensityTablesTest, FilesAreFoundMadeWrittenAndReadBack) {
  FSSpec spec{};
  // With a last argument of 0 the file is only looked for; with 1 it is made, typed and ready for
  // writing. Success is 1 here, not noErr.
  EXPECT_EQ(DCTFConstructDCTFSSpec(0x1F, 0, &spec, 0), fnfErr);
  EXPECT_EQ(DCTFConstructDCTFSSpec(0x1F, 0, nullptr, 0), 0);
  ASSERT_EQ(DCTFConstructDCTFSSpec(0x1F, 0, &spec, 1), 1);
  FInfo info;
  ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
  EXPECT_EQ(info.fdType, kDCTFileType);
  EXPECT_EQ(info.fdCreator, kDCTCreator);

  const std::string bytes = colourtest::DensityTableFile(5);
  DCTFileHeader header;
  // A table file is the header followed directly by the points. The write call is given no count,
  // so the header must already state the 5 points that the array holds.
  std::memcpy(header.bytes, bytes.data(), kDCTFileHeaderSize);
  std::vector<DC_DATA> points(5);
  std::memcpy(points.data(), bytes.data() + kDCTFileHeaderSize, 5 * kDCDataSize);
  ASSERT_EQ(DCTFWriteDensityTable(&spec, &header, points.data()), 1);
  EXPECT_EQ(colourtest::PathOf(spec), colourtest::ColourDataFolder(root_) + "/VGDCT.RDCT001F");
  EXPECT_EQ(root_.ReadFile("Local/Library/Application Support/Korvessa/Color Data/VGDCT.RDCT001F"), bytes);
  EXPECT_EQ(DCTFWriteDensityTable(&spec, nullptr, points.data()), 0);

  DCTFileHeader* readHeader = nullptr;
  DC_DATA* readPoints = nullptr;
  ASSERT_EQ(DCTFReadDensityTable(&spec, &readHeader, &readPoints), 1);
  EXPECT_EQ(std::memcmp(readHeader->bytes, bytes.data(), kDCTFileHeaderSize), 0);
  EXPECT_EQ(std::memcmp(readPoints, bytes.data() + kDCTFileHeaderSize, 5 * kDCDataSize), 0);
  // The reader allocates the header and the points as two separate blocks, and the caller disposes
  // of both.
  DisposePtr(Ptr(readHeader));
  DisposePtr(Ptr(readPoints));
}

TEST_F(DensityTablesTest, PointCountIsCheckedAgainstTheFileLength) {
  struct Case {
    const char* what;
    std::string bytes;
    OSErr result;
  };
  const std::string good = colourtest::DensityTableFile(3);
  std::string negative = good;
  // Bytes 6 and 7 become FF FE, which is -2 as a signed 16-bit big-endian number.
  negative[6] = char(0xFF);
  negative[7] = char(0xFE);
  // The length must match the count exactly, too long being as wrong as too short. With 20 bytes
  // cut off, the header still counts 3 points but only 2 are there. A count of 0 is valid.
  const Case cases[] = {
      {"exact", good, 1},
      {"no points", colourtest::DensityTableFile(0), 1},
      {"a point short", good.substr(0, good.size() - 20), eofErr},
      {"a byte short", good.substr(0, good.size() - 1), eofErr},
      {"longer than its points", good + std::string(20, '\0'), eofErr},
      {"header cut", good.substr(0, 100), eofErr},
      {"negative count", negative, paramErr},
  };
  for (const Case& c : cases) {
    root_.WriteFile("table", c.bytes);
    FSSpec spec = colourtest::SpecOf(root_.Join("table"));
    DCTFileHeader* header = nullptr;
    DC_DATA* points = nullptr;
    EXPECT_EQ(DCTFReadDensityTable(&spec, &header, &points), c.result) << c.what;
    // On failure the header pointer stays null, so the caller has nothing to dispose of.
    EXPECT_EQ(header != nullptr, c.result == 1) << c.what;
    if (header) DisposePtr(Ptr(header));
    if (points) DisposePtr(Ptr(points));
  }
}

TEST_F(DensityTablesTest, ReferencesAreCachedByModelAndMaterial) {
  WriteTable(0x1F, 0);
  WriteTable(0x1F, 1);
  EXPECT_EQ(DCTMGetDensityCorrectionRef(0x1F, 0), nullptr) << "no cache before DCTMInit";
  ASSERT_EQ(DCTMInit(nullptr), 1);
  const DCRef reflective = DCTMGetDensityCorrectionRef(0x1F, 0);
  ASSERT_NE(reflective, nullptr);
  EXPECT_EQ(DCTMGetDensityCorrectionRef(0x1F, 0), reflective);
  // The second request read no new table: it gave the same reference and raised the count from 1
  // to 2.
  EXPECT_EQ(DCTMUseCount(reflective), 2);
  EXPECT_EQ(DCTMReleaseDensityCorrectionRef(reflective), 0);
  EXPECT_EQ(DCTMUseCount(reflective), 1) << "stays cached";
  EXPECT_EQ(DCTMGetDensityCorrectionRef(0x1F, 2), nullptr) << "negative film has no table";
  const DCRef positive = DCTMGetDensityCorrectionRef(0x1F, 1);
  ASSERT_NE(positive, nullptr);
  EXPECT_NE(positive, reflective);
  EXPECT_EQ(DCTMGetDensityCorrectionRef(0x20, 0), nullptr) << "no table for the model";
  EXPECT_GT(IPDCLevel2Density(positive, 16, 32768, 2), 0);
  // A handle the cache never gave out. Releasing it returns 1 instead of 0 and leaves it alone, so
  // the test still has to dispose of it.
  Handle stranger = NewHandle(4);
  EXPECT_EQ(DCTMReleaseDensityCorrectionRef(stranger), 1);
  DisposeHandle(stranger);
}

TEST_F(DensityTablesTest, AFullCacheReplacesOnlyAnEntryNobodyHolds) {
  WriteTable(1, 0);
  WriteTable(2, 0);
  WriteTable(3, 0);
  ASSERT_EQ(DCTMInit(nullptr), 1);
  ASSERT_EQ(DCTMCapacity(), 2);
  const DCRef a = DCTMGetDensityCorrectionRef(1, 0), b = DCTMGetDensityCorrectionRef(2, 0);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(DCTMGetDensityCorrectionRef(3, 0), nullptr) << "every entry held";
  EXPECT_EQ(DCTMUseCount(a), 1);
  EXPECT_EQ(DCTMUseCount(b), 1);
  // The count of a drops to 0, which makes its entry the only one that may be replaced; b is still
  // held.
  DCTMReleaseDensityCorrectionRef(a);
  const DCRef c = DCTMGetDensityCorrectionRef(3, 0);
  ASSERT_NE(c, nullptr);
  // The reference a is stale by now and serves only as a value to look up; -1 means it is not in
  // the cache.
  EXPECT_EQ(DCTMUseCount(a), -1) << "the released entry went";
  EXPECT_EQ(DCTMUseCount(b), 1);
  DCTMDeleteDensityCorrectionRef(b);
  EXPECT_EQ(DCTMUseCount(b), -1) << "deleted whatever its count";
}

TEST_F(DensityTablesTest, CurrentReferenceFollowsTheScanner) {
  WriteTable(0x1F, 0);
  ASSERT_EQ(DCTMInit(nullptr), 1);
  EXPECT_EQ(DCTMSetCurrentScannerSpec(0x1F, 0, 0), 1);
  const DCRef current = DCTMGetCurrentDensityCorrectionRef();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(DCTMUseCount(current), 1);
  // Material 2 has no table, yet the call succeeds: the current reference becomes null and the
  // earlier one is released, its count going from 1 to 0.
  EXPECT_EQ(DCTMSetCurrentScannerSpec(0x1F, 2, 0), 1);
  EXPECT_EQ(DCTMGetCurrentDensityCorrectionRef(), nullptr);
  EXPECT_EQ(DCTMUseCount(current), 0) << "released, still cached";
  // The table was still cached, so this takes the same reference again. The last argument 1 in the
  // next call then also removes it from the cache.
  DCTMSetCurrentScannerSpec(0x1F, 0, 0);
  DCTMSetCurrentScannerSpec(0x1F, 2, 1);
  EXPECT_EQ(DCTMUseCount(current), -1) << "released and deleted";
}

TEST_F(DensityTablesTest, InitFitsTheCacheToTheMemoryOffered) {
  // The value goes both ways: 0 asks for the usual size, and the bytes used come back in it.
  SInt32 memory = 0;
  ASSERT_EQ(DCTMInit(&memory), 1);
  const SInt32 twoEntries = memory;
  EXPECT_EQ(DCTMCapacity(), 2);
  EXPECT_GT(twoEntries, 2 * 196784);
  DCTMTerm();
  // One byte less than two entries need leaves room for one, and the amount handed back falls to
  // half.
  memory = twoEntries - 1;
  ASSERT_EQ(DCTMInit(&memory), 1);
  EXPECT_EQ(DCTMCapacity(), 1);
  EXPECT_EQ(memory, twoEntries / 2);
  DCTMTerm();
  EXPECT_EQ(DCTMCapacity(), 2) << "back to two";
  memory = 1000;
  EXPECT_EQ(DCTMInit(&memory), 0) << "too little for one table";
  EXPECT_EQ(DCTMGetDensityCorrectionRef(0x1F, 0), nullptr);
}

}  // namespace
