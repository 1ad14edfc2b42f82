// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/FilmTableSave.h>

#include "NegFilmFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace {

using negfilmtest::Hold;
using negfilmtest::Str;
using negfilmtest::FileBytes;
using negfilmtest::FolderFiles;

class FilmTableSaveTest : public negfilmtest::NegFilmTest {
 protected:
  void SetUp() override {
    Install({{"negfilm001.00N7", "Brand", "Colour", 100},
             {"negfilm002.00N7", "Brand", "Colour", 200},
             {"UserNFP00000.00N7", "Mine", "Warm", 400}});
    catalogue_.reset(NewNegFilmCatalogue());
    ASSERT_TRUE(catalogue_);
    current_ = SInt16(IndexOf("negfilm001.00N7"));
    unsigned char path[256] = {};
    ASSERT_EQ(NEGCFPM_GetFilmProfileInfo(current_, nullptr, nullptr, path, nullptr, nullptr), 1);
    const intptr_t record = NEG_Start(reinterpret_cast<char*>(path), 16);
    ASSERT_GT(record, 0);
    data_.filmTable = reinterpret_cast<Handle>(record);
    NEG_LoadFilmTable(data_.filmTable, data_.red, data_.green, data_.blue, data_.master);
    // An edit: the curves as they will be stored.
    data_.red[5].output = UInt16(data_.red[5].output + 700);
    ASSERT_EQ(NEG_UpdateFilmTable(data_.filmTable, data_.red, data_.green, data_.blue), 0);
    save_.curves = &data_;
  }
  void TearDown() override { NEG_Finish(data_.filmTable); }

  SInt32 Store(const char* brand, const char* type, SInt32 iso) {
    const auto b = Hold(Str(brand)), t = Hold(Str(type));
    return StoreUserFilmTable(&save_, *catalogue_, current_, static_cast<CFStringRef>(b.get()),
                              static_cast<CFStringRef>(t.get()), iso);
  }
  std::string Folder() const { return colourtest::ColourDataFolder(root_); }
  // The files of the shipped and the user's film-table folders.
  std::set<std::string> Files() const {
    std::set<std::string> all;
    for (const auto& name : FolderFiles(Folder())) all.insert("shipped/" + name);
    for (const auto& name : FolderFiles(UserFilmFolder())) all.insert("user/" + name);
    return all;
  }
  static std::vector<unsigned char> Bytes(const std::string& path) { return FileBytes(path); }

  std::unique_ptr<NEGCPF_XML_Rep> catalogue_;
  SInt16 current_ = 0;
  FTB_CurveData data_ = {};
  ST_FilmTableDlgSavePara save_ = {};
};

// A new name makes the next free user file beside the current table; it
// holds the working table byte for byte and reads back with the edited
// curves and the name.
TEST_F(FilmTableSaveTest, ANewNameMakesTheNextFreeUserFile) {
  const auto before = Files();
  ASSERT_EQ(Store("Brand", "Colour Copy", 100), 0);
  const std::string path = UserFilmFolder() + "/UserNFP00001.00N7";
  EXPECT_STREQ(save_.profile.path, path.c_str());
  EXPECT_STREQ(save_.profile.filmName, "Brand");
  EXPECT_STREQ(save_.profile.secondName, "Colour Copy");
  EXPECT_EQ(save_.profile.filmValue, 100);
  EXPECT_EQ(save_.profile.colorTemperature, 5000);
  auto after = Files();
  after.erase("user/UserNFP00001.00N7");
  EXPECT_EQ(after, before);  // nothing else, no temporary left

  const auto bytes = Bytes(path);
  const auto* work = reinterpret_cast<const FilmTableRecord*>(*data_.filmTable)->work;
  ASSERT_EQ(bytes.size(), kFilmTableFileSize);
  EXPECT_EQ(std::memcmp(bytes.data(), work, kFilmTableFileSize), 0);

  const intptr_t back = NEG_Start(path.c_str(), 16);
  ASSERT_GT(back, 0);
  UPOINT r[kMaxCurvePoints] = {}, g[kMaxCurvePoints] = {}, b[kMaxCurvePoints] = {}, m[kMaxCurvePoints] = {};
  NEG_LoadFilmTable(reinterpret_cast<Handle>(back), r, g, b, m);
  NEG_Finish(reinterpret_cast<Handle>(back));
  EXPECT_EQ(std::memcmp(r, data_.red, sizeof r), 0);
  EXPECT_EQ(std::memcmp(b, data_.blue, sizeof b), 0);
}

TEST_F(FilmTableSaveTest, AUserProfilesNameOverwritesItsFileInPlace) {
  const auto before = Files();
  const std::string path = UserFilmFolder() + "/UserNFP00000.00N7";
  const auto old = Bytes(path);
  ASSERT_EQ(Store("Mine", "Warm", 400), 0);
  EXPECT_STREQ(save_.profile.path, path.c_str());
  EXPECT_EQ(Files(), before);
  EXPECT_NE(Bytes(path), old);
}

// A factory profile's name is refused and nothing is written, also when
// typed with spaces around it.
TEST_F(FilmTableSaveTest, FactoryNamesAreRefused) {
  const auto before = Files();
  const auto factory = Bytes(Folder() + "/negfilm002.00N7");
  save_.profile.filmValue = 77;
  for (const char* brand : {"Brand", "  Brand "}) {
    EXPECT_EQ(Store(brand, "Colour", 200), kFTSaveFactoryProfile) << brand;
    EXPECT_EQ(Store(brand, " Colour", 200), kFTSaveFactoryProfile) << brand;
  }
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(Bytes(Folder() + "/negfilm002.00N7"), factory);
  EXPECT_EQ(save_.profile.filmValue, 77);  // the record's profile part untouched
}

TEST_F(FilmTableSaveTest, NamesThatCannotBeStoredAreRefused) {
  const auto before = Files();
  const std::string longName(200, 'x');
  const struct {
    const char *brand, *type;
    SInt32 wrong;
  } cases[] = {{"   ", "Colour", kFTSaveNameEmpty},
               {"Brand", "", kFTSaveNameEmpty},
               {"Brand", "A film type name far longer than 31", kFTSaveNameTooLong},
               {longName.c_str(), "Colour", kFTSaveNameTooLong},
               {"Br\xC3\xA4nd", "Colour", kFTSaveNameNotPlain}};
  for (const auto& c : cases) EXPECT_EQ(Store(c.brand, c.type, 100), c.wrong) << c.brand << "/" << c.type;
  EXPECT_EQ(Files(), before);
}

// What a person saves goes to the user's folder, made when missing, and is
// listed after the shipped tables once the profiles are read again. The
// shipped folder (read-only, as an installation is; its bytes are compared
// too, as the super-user may write there anyway) keeps every file as it
// was, also a user table an earlier version saved there: its name is
// refused like a factory one.
TEST_F(FilmTableSaveTest, ThePersonsTablesGoToTheUsersFolderAndTheShippedOnesStay) {
  ASSERT_TRUE(filmdata::WriteBytes(Folder() + "/UserNFP00000.00N7",
                                   negfilmtest::FilmTable({"UserNFP00000.00N7", "Old", "Place", 100})));
  std::filesystem::remove_all(UserFilmFolder());
  NEGCFPM_Term();
  ASSERT_EQ(NEGCFPM_Init(2, negfilmtest::kFilmModel), 1);
  catalogue_.reset(NewNegFilmCatalogue());
  current_ = SInt16(IndexOf("negfilm001.00N7"));
  std::map<std::string, std::vector<unsigned char>> shipped;
  for (const auto& name : FolderFiles(Folder())) shipped[name] = Bytes(Folder() + "/" + name);
  std::filesystem::permissions(Folder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

  EXPECT_EQ(Store("Old", "Place", 100), kFTSaveFactoryProfile);
  ASSERT_EQ(Store("Brand", "Mine", 400), 0);

  std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all);
  std::map<std::string, std::vector<unsigned char>> after;
  for (const auto& name : FolderFiles(Folder())) after[name] = Bytes(Folder() + "/" + name);
  EXPECT_EQ(after, shipped);
  // The shipped folder's user table holds the first number: the new one
  // takes the next, so that no two listed tables share a file name.
  const std::string path = UserFilmFolder() + "/UserNFP00001.00N7";
  EXPECT_STREQ(save_.profile.path, path.c_str());
  EXPECT_EQ(FolderFiles(UserFilmFolder()), std::set<std::string>{"UserNFP00001.00N7"});

  NEGCFPM_Term();
  ASSERT_EQ(NEGCFPM_Init(2, negfilmtest::kFilmModel), 1);
  ASSERT_EQ(NEGCFPM_GetFilmProfileNumber(), 4);
  EXPECT_EQ(IndexOf("UserNFP00001.00N7"), 3) << "the user's tables follow the shipped ones";
}

// A user file that cannot be replaced (here a folder took its name) gives
// the write's error; the save record's profile stays as it was.
TEST_F(FilmTableSaveTest, AFailedWriteIsReported) {
  const std::string path = UserFilmFolder() + "/UserNFP00000.00N7";
  std::filesystem::remove(path);
  std::filesystem::create_directories(path + "/inside");
  EXPECT_NE(Store("Mine", "Warm", 400), 0);
  EXPECT_EQ(save_.profile.path[0], '\0');
  EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
}

}  // namespace
