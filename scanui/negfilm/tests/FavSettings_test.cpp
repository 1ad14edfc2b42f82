// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/FavSettings.h>

#include "NegFilmFixture.h"

#include <testsupport/TempRoot.h>

#include <fstream>
#include <iterator>

namespace {

using negfilmtest::Hold;
using negfilmtest::Str;
using negfilmtest::Text;

// Each test gets its own favourites file in a temporary folder, at first with no bytes in it. A
// store built on ref_ reads that file, and a test checks the outcome through the store, through
// the raw bytes, or through a second store that can know only what was saved.
class FavSettingsTest : public ::testing::Test {
 protected:
  FavSettingsTest() { Write(""); }
  // The stream is a temporary, closed at the end of its statement, so the bytes are on disk before
  // the reference is made. FSPathMakeRef needs an existing file, which is why the constructor
  // writes even an empty one.
  void Write(const std::string& bytes) {
    std::ofstream(path_, std::ios::binary) << bytes;
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path_.c_str()), &ref_, nullptr), noErr);
  }
  std::string Read() {
    std::ifstream in(path_, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::vector<std::string> Names(const CCPF_FavSettings_XML_Rep& favs) {
    CFArrayRef names = nullptr;
    EXPECT_EQ(favs.getFavSettingsName(&names), 0);
    const auto held = Hold(names);
    std::vector<std::string> out;
    for (CFIndex i = 0; i < CFArrayGetCount(names); ++i) out.push_back(Text(CFArrayGetValueAtIndex(names, i)));
    return out;
  }
  OSStatus Add(CCPF_FavSettings_XML_Rep& favs, const char* name, SInt32 index = 1, SInt32 temp = 5000) {
    const auto s = Hold(Str(name));
    return favs.addFavSetting(static_cast<CFStringRef>(s.get()), index, temp);
  }

  // Must stay ahead of path_, whose initializer calls root_.Join; members are initialized in the
  // order they are declared.
  testsupport::TempRoot root_;
  std::string path_ = root_.Join("favourites.plist");
  FSRef ref_{};
};

TEST_F(FavSettingsTest, AnEmptyFileHoldsNoneAndOneSavedReadsBack) {
  {
    // The inner scope destroys this store before the next one is built, so 3 and 6500 can reach
    // the second store only through the file.
    CCPF_FavSettings_XML_Rep favs(&ref_);
    EXPECT_EQ(favs.getFavSettingsCount(), 0);
    ASSERT_EQ(Add(favs, "Daylight", 3, 6500), 0);
    ASSERT_EQ(favs.saveFavSettings(), 0);
  }
  EXPECT_NE(Read().find("<key>Daylight</key>"), std::string::npos);
  EXPECT_NE(Read().find("<key>FAVORITE_PROFILE_INDEX</key>"), std::string::npos);
  CCPF_FavSettings_XML_Rep back(&ref_);
  SInt32 index = -9, temp = -9;
  back.getFavSetting(CFSTR("Daylight"), &index, &temp);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(temp, 6500);
}

TEST_F(FavSettingsTest, TwelveAtMostNoDuplicatesNoEmptyName) {
  CCPF_FavSettings_XML_Rep favs(&ref_);
  for (int i = 0; i < 12; ++i) ASSERT_EQ(Add(favs, ("Film " + std::to_string(i)).c_str()), 0);
  EXPECT_EQ(Add(favs, "Film 12"), -43);
  EXPECT_EQ(favs.getFavSettingsCount(), 12);
  // Down to eleven names, so the refusal of "Film 1" comes from the duplicate and not from the
  // limit; "FILM 1" then fills the twelfth place.
  favs.removeFavSetting(CFSTR("Film 3"));
  EXPECT_EQ(Add(favs, "Film 1"), -43) << "a name held already";
  EXPECT_EQ(Add(favs, "FILM 1"), 0) << "names differ in case";
  EXPECT_EQ(favs.addFavSetting(nullptr, 1, 1), -43);
  EXPECT_EQ(Add(favs, ""), -43);
}

TEST_F(FavSettingsTest, NamesSortIgnoringCaseAndByNumber) {
  CCPF_FavSettings_XML_Rep favs(&ref_);
  for (const char* n : {"Film 10", "film 2", "Beta", "alpha", "Film 9"}) ASSERT_EQ(Add(favs, n), 0);
  // Digits compare as numbers, giving 2, 9, 10; character by character "Film 10" would come before
  // "film 2".
  EXPECT_EQ(Names(favs), (std::vector<std::string>{"alpha", "Beta", "film 2", "Film 9", "Film 10"}));
}

TEST_F(FavSettingsTest, UnknownNamesLeaveOutputsAndUnsavedChangesLeaveTheFile) {
  {
    CCPF_FavSettings_XML_Rep favs(&ref_);
    ASSERT_EQ(Add(favs, "Keep"), 0);
    ASSERT_EQ(favs.saveFavSettings(), 0);
  }
  const std::string saved = Read();
  {
    CCPF_FavSettings_XML_Rep favs(&ref_);
    SInt32 index = 42, temp = 43;
    favs.getFavSetting(CFSTR("Missing"), &index, &temp);
    EXPECT_EQ(index, 42);
    EXPECT_EQ(temp, 43);
    // The removal stays in memory: without a call to saveFavSettings, neither it nor the store's
    // destructor may alter the file's bytes.
    favs.removeFavSetting(CFSTR("Keep"));
    EXPECT_EQ(favs.getFavSettingsCount(), 0);
  }
  EXPECT_EQ(Read(), saved);
}

// The file is outside input: only dictionaries of named entries count, and
// a value that is no 32-bit integer reads as 0.
TEST_F(FavSettingsTest, ReadingKeepsOnlyWellFormedFavourites) {
  // "Text" and "List" are dropped because their values are no dictionaries. "Odd" and "Huge" stay
  // with zeros: a string "2" is not converted, 9999999999 exceeds the 32-bit maximum of
  // 2147483647, and 5000.5 has a fraction.
  Write(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>Good</key><dict><key>FAVORITE_PROFILE_INDEX</key><integer>2</integer><key>FAVORITE_CUSTOMCOLORTEMP</key><integer>5600</integer></dict>
<key>Text</key><string>not an entry</string>
<key>Odd</key><dict><key>FAVORITE_PROFILE_INDEX</key><string>2</string><key>FAVORITE_CUSTOMCOLORTEMP</key><real>nan</real></dict>
<key>Huge</key><dict><key>FAVORITE_PROFILE_INDEX</key><integer>9999999999</integer><key>FAVORITE_CUSTOMCOLORTEMP</key><real>5000.5</real></dict>
<key>List</key><array/>
</dict></plist>)");
  CCPF_FavSettings_XML_Rep favs(&ref_);
  EXPECT_EQ(Names(favs), (std::vector<std::string>{"Good", "Huge", "Odd"}));
  struct Case {
    CFStringRef name;
    SInt32 index, temp;
  } cases[] = {{CFSTR("Good"), 2, 5600}, {CFSTR("Odd"), 0, 0}, {CFSTR("Huge"), 0, 0}};
  for (const Case& c : cases) {
    // Starting from -1 shows that a 0 was really written and is not an output left alone.
    SInt32 index = -1, temp = -1;
    favs.getFavSetting(c.name, &index, &temp);
    EXPECT_EQ(index, c.index) << Text(c.name);
    EXPECT_EQ(temp, c.temp) << Text(c.name);
  }
}

TEST_F(FavSettingsTest, ARootThatIsNoDictionaryOrNoPlistGivesNone) {
  for (const char* bytes : {"<plist version=\"1.0\"><array><dict/></array></plist>", "garbage", "<plist><dict>"}) {
    Write(bytes);
    CCPF_FavSettings_XML_Rep favs(&ref_);
    EXPECT_EQ(favs.getFavSettingsCount(), 0) << bytes;
    // A failed read still leaves an empty store that takes new entries.
    EXPECT_EQ(Add(favs, "New"), 0);
  }
}

TEST_F(FavSettingsTest, AFileThatCannotBeReplacedIsAnError) {
  CCPF_FavSettings_XML_Rep favs(&ref_);
  ASSERT_EQ(Add(favs, "Lost"), 0);
  std::filesystem::remove(path_);
  // Puts a folder at the file's path. The child keeps it from being empty, so a rename cannot
  // replace it.
  std::filesystem::create_directories(path_ + "/in-the-way");
  EXPECT_NE(favs.saveFavSettings(), 0);
}

}  // namespace
