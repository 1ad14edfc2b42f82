// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/LchBuffers.h>

#include "ColourRoot.h"

#include <pixelmill/LabLch.h>

#include <cstring>
#include <filesystem>

namespace {

// Exercises the cache of Lab/LCH conversion tables. A table is requested by bit depth and expected
// size and comes back as a pointer to the table pointer, so the tests can compare that pointer for
// identity and follow it to compare bytes with a table the library builds directly. The fixture
// starts the cache before a test body and ends it afterwards. 16-bit Lab to LCH is the case that
// depends on a resources file, which the tests write when they want it present.
class LchBuffersTest : public colourtest::ColourTest {
 protected:
  void SetUp() override { ASSERT_EQ(T3_LCH2LABInit(nullptr), 1); }
  void TearDown() override { T3_LCH2LABTerm(); }
  std::string ResourcesPath() const { return colourtest::SettingsFolder(root_) + "/" + kLchResourcesName; }
  // Drops cut bytes from the end of the image: 2 takes off the last 16-bit word. cut must not
  // exceed the image size, because the unsigned subtraction would wrap.
  void WriteResources(std::size_t cut = 0) {
    std::vector<unsigned char> bytes = colourdata::LchResourcesImage();
    ASSERT_FALSE(bytes.empty());
    bytes.resize(bytes.size() - cut);
    ASSERT_TRUE(colourdata::WriteFile(ResourcesPath(), bytes));
  }
  // The table as the library builds it.
  static std::vector<char> Built(UInt16 depth, ConvMode mode) {
    const UInt32 size = mode == kConvLab2LCH ? T3_LCH2LAB_GetLab2LCHBufferSize(depth)
                                             : T3_LCH2LAB_GetLCH2LabBufferSize(depth);
    std::vector<char> table(size);
    if (mode == kConvLab2LCH)
      LCH_PrepareLab2LCHBuffer(SInt16(depth), size, table.data());
    else
      LCH_PrepareLCH2LabBuffer(SInt16(depth), size, table.data());
    return table;
  }
};

TEST_F(LchBuffersTest, TablesAreBuiltOnceAndHandedOutAgain) {
  const UInt32 size = T3_LCH2LAB_GetLab2LCHBufferSize(8);
  EXPECT_EQ(size, UInt32(LCH_GetLab2LCHBufferSize(8)));
  char** first = nullptr;
  char** second = nullptr;
  ASSERT_EQ(T3_LCH2LAB_GetLab2LCHBuffer(8, size, &first), 1);
  ASSERT_EQ(T3_LCH2LAB_GetLab2LCHBuffer(8, size, &second), 1);
  EXPECT_EQ(first, second);
  const std::vector<char> built = Built(8, kConvLab2LCH);
  EXPECT_EQ(std::memcmp(*first, built.data(), size), 0);
  char** back = nullptr;
  ASSERT_EQ(T3_LCH2LAB_GetLCH2LabBuffer(8, T3_LCH2LAB_GetLCH2LabBufferSize(8), &back), 1);
  EXPECT_NE(back, first) << "one table per direction";
}

TEST_F(LchBuffersTest, SizesAreComparedOnEveryRequest) {
  const UInt32 size = T3_LCH2LAB_GetLab2LCHBufferSize(10);
  char** table = nullptr;
  EXPECT_EQ(T3_LCH2LAB_GetLab2LCHBuffer(10, size - 2, &table), -108);
  EXPECT_EQ(table, nullptr);
  ASSERT_EQ(T3_LCH2LAB_GetLab2LCHBuffer(10, size, &table), 1);
  // Starts as a non-null marker that is never followed, so the null check below proves that the
  // refused call cleared it.
  char** wrong = reinterpret_cast<char**>(1);
  EXPECT_EQ(T3_LCH2LAB_GetLab2LCHBuffer(10, size * 2, &wrong), -108) << "a cached table of another size";
  EXPECT_EQ(wrong, nullptr);
  // The size is right here, so the refusal can come only from the mode.
  EXPECT_EQ(GetBuffer(10, size, &wrong, ConvMode(2)), -108);
  EXPECT_EQ(T3_LCH2LAB_GetLab2LCHBuffer(10, size, nullptr), -108);
}

TEST_F(LchBuffersTest, SixteenBitLabToLchComesFromTheResourcesFile) {
  const UInt32 size = T3_LCH2LAB_GetLab2LCHBufferSize(16);
  char** table = nullptr;
  EXPECT_EQ(T3_LCH2LAB_GetLab2LCHBuffer(16, size, &table), -108) << "no file";
  EXPECT_EQ(table, nullptr);
  // Missing, short and whole files are tried in this order within one run of the cache, so a
  // failed read must not be remembered.
  WriteResources(2);
  EXPECT_EQ(T3_LCH2LAB_GetLab2LCHBuffer(16, size, &table), -108) << "a short file";
  WriteResources();
  ASSERT_EQ(T3_LCH2LAB_GetLab2LCHBuffer(16, size, &table), 1) << "tried again once the file is there";
  const std::vector<char> built = Built(16, kConvLab2LCH);
  EXPECT_EQ(std::memcmp(*table, built.data(), size), 0) << "the file's words in host order";
}

TEST_F(LchBuffersTest, DeepLchToLabIsComputed) {
  char** table = nullptr;
  const UInt32 size = T3_LCH2LAB_GetLCH2LabBufferSize(16);
  ASSERT_EQ(T3_LCH2LAB_GetLCH2LabBuffer(16, size, &table), 1);
  // With no resources file on disk, the table just handed out must have been computed.
  EXPECT_FALSE(std::filesystem::exists(ResourcesPath()));
  const std::vector<char> built = Built(16, kConvLCH2Lab);
  EXPECT_EQ(std::memcmp(*table, built.data(), size), 0);
}

// Plain TEST skips the fixture, so T3_LCH2LABInit is not called first and even a correct size is
// refused.
TEST(LchBuffers, NothingIsHandedOutWithoutTheCache) {
  char** table = nullptr;
  EXPECT_EQ(T3_LCH2LAB_GetLab2LCHBuffer(8, T3_LCH2LAB_GetLab2LCHBufferSize(8), &table), -108);
  EXPECT_EQ(T3_LCH2LABTerm(), 0);
}

}  // namespace
