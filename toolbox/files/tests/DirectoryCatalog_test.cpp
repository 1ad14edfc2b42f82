// The directory-ID catalogue: IDs that last across runs, its stored form,
// and what happens to IDs when folders move or go.
#include "FilesTestSupport.h"

#include <toolbox/Endian.h>

#include <filesystem>
#include <fstream>
#include <set>

using filestest::FolderID;
using filestest::PathOf;
using filestest::PStr;

namespace {

class Catalogue : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    TBResetDirectoryCatalog();
    dir_ = std::filesystem::canonical(root_.path()).string();
    std::filesystem::create_directories(dir_ + "/a/b");
    std::filesystem::create_directories(dir_ + "/c");
  }
  void TearDown() override { TBResetDirectoryCatalog(); }
  std::string CatalogueFile() const { return dir_ + "/Library/State/directory-ids"; }
  std::string CatalogueBytes() const {
    std::ifstream in(CatalogueFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string dir_;
};

TEST_F(Catalogue, IdsStayTheSameInTheNextRun) {
  SInt32 a = FolderID(dir_ + "/a");
  SInt32 b = FolderID(dir_ + "/a/b");
  SInt32 c = FolderID(dir_ + "/c");
  EXPECT_EQ(3u, std::set<SInt32>({a, b, c}).size());
  EXPECT_GE(a, 16);
  TBResetDirectoryCatalog();
  // The next run asks in another order and gets the same answers.
  EXPECT_EQ(c, FolderID(dir_ + "/c"));
  EXPECT_EQ(b, FolderID(dir_ + "/a/b"));
  FSSpec spec{};
  ASSERT_EQ(noErr, FSMakeFSSpec(-1, a, PStr("b"), &spec));
  EXPECT_EQ(dir_ + "/a/b", PathOf(spec));
}

TEST_F(Catalogue, StoredFormIsBigEndianIdsAndPaths) {
  SInt32 a = FolderID(dir_ + "/a");
  const std::string bytes = CatalogueBytes();
  ASSERT_GE(bytes.size(), 16u);
  be::Reader r(bytes.data(), bytes.size());
  EXPECT_EQ(FourCC("DIRc"), r.U32());
  EXPECT_EQ(1, r.U16());
  EXPECT_EQ(0, r.U16());
  UInt32 next = r.U32();
  UInt32 count = r.U32();
  bool found = false;
  for (UInt32 i = 0; i < count; ++i) {
    UInt32 id = r.U32();
    UInt16 length = r.U16();
    std::string path(reinterpret_cast<const char*>(r.Take(length)), length);
    EXPECT_LT(id, next);
    if (path == dir_ + "/a") found = SInt32(id) == a;
  }
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(0u, r.remaining());
  EXPECT_TRUE(found);
}

TEST_F(Catalogue, DamagedCatalogueIsReplacedByAFreshOne) {
  FolderID(dir_ + "/a");
  const std::string good = CatalogueBytes();
  const std::string damaged[] = {"not a catalogue", good.substr(0, good.size() - 3), good + "x", ""};
  for (const std::string& bytes : damaged) {
    std::ofstream(CatalogueFile(), std::ios::binary | std::ios::trunc) << bytes;
    TBResetDirectoryCatalog();
    SInt32 again = FolderID(dir_ + "/a");
    EXPECT_GE(again, 16);
    FSSpec spec{};
    ASSERT_EQ(noErr, FSMakeFSSpec(-1, again, nullptr, &spec));
    EXPECT_EQ(dir_ + "/a", PathOf(spec));
    // What was written now reads back.
    TBResetDirectoryCatalog();
    EXPECT_EQ(again, FolderID(dir_ + "/a"));
  }
}

// The catalogue file is outside input: a path that is not in canonical form
// (a NUL, an empty, "." or ".." element) would name a folder other than its
// text says, so such a file is dropped like any other damaged one.
TEST_F(Catalogue, PathsNotInCanonicalFormAreRefused) {
  struct Case {
    std::string path;
    OSErr err;  // of a spec made in the folder with ID 16
  } cases[] = {
      {dir_ + "/c", fnfErr},  // well formed: the ID names the folder
      {dir_ + "/a/../c", dirNFErr},
      {dir_ + "/./c", dirNFErr},
      {dir_ + "//c", dirNFErr},
      {dir_ + "/c/", dirNFErr},
      {dir_ + "/c" + std::string(1, '\0') + "x", dirNFErr},
  };
  for (const auto& [path, err] : cases) {
    std::string bytes = "DIRc" + std::string("\0\1\0\0", 4) + std::string("\0\0\0\x20", 4) +
                        std::string("\0\0\0\1", 4) + std::string("\0\0\0\x10", 4) + "??" + path;
    be::Put16(&bytes[20], UInt16(path.size()));
    std::filesystem::create_directories(dir_ + "/Library/State");
    std::ofstream(CatalogueFile(), std::ios::binary | std::ios::trunc) << bytes;
    TBResetDirectoryCatalog();
    FSSpec spec{};
    EXPECT_EQ(err, FSMakeFSSpec(-1, 16, PStr("x"), &spec)) << path;
  }
}

TEST_F(Catalogue, RenamedFolderKeepsItsIdAndItsChildrenTheirs) {
  SInt32 a = FolderID(dir_ + "/a");
  SInt32 b = FolderID(dir_ + "/a/b");
  FSSpec spec = filestest::SpecOf(dir_ + "/a");
  ASSERT_EQ(noErr, FSpRename(&spec, PStr("renamed")));
  TBResetDirectoryCatalog();
  EXPECT_EQ(a, FolderID(dir_ + "/renamed"));
  EXPECT_EQ(b, FolderID(dir_ + "/renamed/b"));
  FSSpec inside{};
  EXPECT_EQ(fnfErr, FSMakeFSSpec(-1, b, PStr("x"), &inside));
  EXPECT_EQ(dir_ + "/renamed/b/x", PathOf(inside));
}

TEST_F(Catalogue, DeletedFolderIdIsRefused) {
  SInt32 c = FolderID(dir_ + "/c");
  FSSpec spec = filestest::SpecOf(dir_ + "/c");
  ASSERT_EQ(noErr, FSpDelete(&spec));
  FSSpec gone{};
  EXPECT_EQ(dirNFErr, FSMakeFSSpec(-1, c, PStr("x"), &gone));
  // A folder removed behind the system's back is refused as well.
  SInt32 b = FolderID(dir_ + "/a/b");
  std::filesystem::remove(dir_ + "/a/b");
  EXPECT_EQ(dirNFErr, FSMakeFSSpec(-1, b, PStr("x"), &gone));
  // A new folder never takes an old ID.
  std::filesystem::create_directories(dir_ + "/c");
  EXPECT_NE(c, FolderID(dir_ + "/c"));
}

TEST_F(Catalogue, EachRootHasItsOwnCatalogue) {
  FolderID(dir_ + "/a");
  testsupport::TempRoot other;
  std::string otherDir = std::filesystem::canonical(other.path()).string();
  std::filesystem::create_directories(otherDir + "/z");
  FolderID(otherDir + "/z");
  EXPECT_TRUE(std::filesystem::exists(otherDir + "/Library/State/directory-ids"));
}

}  // namespace
