// SPDX-License-Identifier: GPL-3.0-or-later
// The directory-ID catalogue: IDs that last across runs, its stored form,
// and what happens to IDs when folders move or go.
#include "FilesTestSupport.h"

#include <testsupport/ScopedEnv.h>
#include <toolbox/Endian.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>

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

// One entry as stored: ID, base code and the path below the base.
struct StoredEntry {
  UInt32 id;
  UInt16 base;
  std::string below;
};

std::vector<StoredEntry> StoredEntries(const std::string& bytes) {
  std::vector<StoredEntry> entries;
  be::Reader r(bytes.data(), bytes.size());
  EXPECT_EQ(FourCC("DIRc"), r.U32());
  EXPECT_EQ(3, r.U16());
  EXPECT_EQ(0, r.U16());
  UInt32 count = r.U32();
  for (UInt32 i = 0; i < count && r.ok(); ++i) {
    UInt32 id = r.U32();
    UInt16 base = r.U16();
    UInt16 length = r.U16();
    const unsigned char* text = r.Take(length);
    if (!text) break;
    entries.push_back({id, base, std::string(reinterpret_cast<const char*>(text), length)});
  }
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(0u, r.remaining());
  return entries;
}

// The bytes of a catalogue file; versions 1 and 2 have a next ID (0x20),
// version 1 leaves out the bases.
std::string FileOf(UInt16 version, const std::vector<StoredEntry>& entries) {
  std::string bytes(version == 3 ? 12 : 16, '\0');
  be::Put32(&bytes[0], FourCC("DIRc"));
  be::Put16(&bytes[4], version);
  if (version != 3) be::Put32(&bytes[8], 0x20);
  be::Put32(&bytes[bytes.size() - 4], UInt32(entries.size()));
  for (const StoredEntry& e : entries) {
    std::string head(version == 1 ? 6 : 8, '\0');
    be::Put32(&head[0], e.id);
    if (version != 1) be::Put16(&head[4], e.base);
    be::Put16(&head[head.size() - 2], UInt16(e.below.size()));
    bytes += head + e.below;
  }
  return bytes;
}

// A catalogue file of one entry with ID 16.
std::string OneEntryFile(UInt16 version, UInt16 base, const std::string& path) {
  return FileOf(version, {{16, base, path}});
}

constexpr UInt16 kRootBase = 0;
constexpr UInt16 kInstallBase = 1;
constexpr UInt16 kHomeBase = 2;

// The stored entries by ID: base and path below it.
std::map<SInt32, std::pair<UInt16, std::string>> StoredByID(const std::string& bytes) {
  std::map<SInt32, std::pair<UInt16, std::string>> byID;
  for (const StoredEntry& e : StoredEntries(bytes)) byID[SInt32(e.id)] = {e.base, e.below};
  return byID;
}

TEST_F(Catalogue, StoredFormIsBigEndianIdsAndPathsBelowTheirBase) {
  SInt32 a = FolderID(dir_ + "/a");
  SInt32 b = FolderID(dir_ + "/a/b");
  const auto stored = StoredByID(CatalogueBytes());
  EXPECT_EQ(std::make_pair(kHomeBase, std::string("a")), stored.at(a));
  EXPECT_EQ(std::make_pair(kHomeBase, std::string("a/b")), stored.at(b));
  for (const auto& [id, entry] : stored) EXPECT_EQ(kHomeBase, entry.first) << entry.second;
}

// A home copied elsewhere (or restored from a backup) finds its folders in
// the copy; a folder the copy lacks is refused, never taken from the
// original.
TEST_F(Catalogue, CopiedHomeResolvesIntoTheCopy) {
  SInt32 b = FolderID(dir_ + "/a/b");
  SInt32 c = FolderID(dir_ + "/c");
  testsupport::TempRoot copy;  // SUITE_HOME names the copy now
  const std::string copyDir = std::filesystem::canonical(copy.path()).string();
  for (const char* kept : {"/a", "/Library"})
    std::filesystem::copy(dir_ + kept, copyDir + kept, std::filesystem::copy_options::recursive);
  TBResetDirectoryCatalog();
  FSSpec spec{};
  ASSERT_EQ(fnfErr, FSMakeFSSpec(-1, b, PStr("x"), &spec));
  EXPECT_EQ(copyDir + "/a/b/x", PathOf(spec));
  EXPECT_EQ(dirNFErr, FSMakeFSSpec(-1, c, PStr("x"), &spec));
  EXPECT_EQ(FolderID(copyDir + "/a/b"), b);
}

// Folders of the install are stored below its prefix, so another install
// with the same layout resolves them into itself, also once the first one
// is removed.
TEST_F(Catalogue, ShippedFoldersResolveIntoTheRunningInstall) {
  for (const char* install : {"/A", "/B"}) std::filesystem::create_directories(dir_ + install + "/share/x");
  SInt32 shipped = 0;
  {
    testsupport::ScopedEnv prefix("SUITE_PREFIX", (dir_ + "/A").c_str());
    shipped = FolderID(dir_ + "/A/share/x");
  }
  EXPECT_EQ(std::make_pair(kInstallBase, std::string("share/x")), StoredByID(CatalogueBytes()).at(shipped));
  std::filesystem::remove_all(dir_ + "/A");
  testsupport::ScopedEnv prefix("SUITE_PREFIX", (dir_ + "/B").c_str());
  TBResetDirectoryCatalog();
  FSSpec spec{};
  ASSERT_EQ(fnfErr, FSMakeFSSpec(-1, shipped, PStr("y"), &spec));
  EXPECT_EQ(dir_ + "/B/share/x/y", PathOf(spec));
}

// A catalogue of the former form (absolute paths) is read, and written back
// relative to the bases.
TEST_F(Catalogue, FormerAbsoluteFormIsReadAndWrittenRelative) {
  std::filesystem::create_directories(dir_ + "/Library/State");
  std::ofstream(CatalogueFile(), std::ios::binary | std::ios::trunc) << OneEntryFile(1, 0, dir_ + "/c");
  TBResetDirectoryCatalog();
  EXPECT_EQ(16, FolderID(dir_ + "/c"));
  SInt32 a = FolderID(dir_ + "/a");
  const auto stored = StoredByID(CatalogueBytes());
  EXPECT_EQ(std::make_pair(kHomeBase, std::string("c")), stored.at(16));
  EXPECT_EQ(std::make_pair(kHomeBase, std::string("a")), stored.at(a));
}

// Two entries may name one folder (one below its base, one by its absolute
// path, written while the base lay elsewhere): both IDs keep naming it.
TEST_F(Catalogue, TwoEntriesNamingOneFolderBothKeepIt) {
  std::filesystem::create_directories(dir_ + "/Library/State");
  std::ofstream(CatalogueFile(), std::ios::binary | std::ios::trunc)
      << FileOf(2, {{16, kHomeBase, "c"}, {17, kRootBase, dir_.substr(1) + "/c"}});
  TBResetDirectoryCatalog();
  for (SInt32 id : {16, 17}) {
    FSSpec spec{};
    ASSERT_EQ(fnfErr, FSMakeFSSpec(-1, id, PStr("y"), &spec)) << id;
    EXPECT_EQ(dir_ + "/c/y", PathOf(spec));
  }
  EXPECT_EQ(16, FolderID(dir_ + "/c"));
  FolderID(dir_ + "/a");  // the file is written again, with both
  const auto stored = StoredByID(CatalogueBytes());
  EXPECT_EQ(1u, stored.count(16));
  EXPECT_EQ(1u, stored.count(17));
}

// An entry resolves only inside its base: one that climbs out of it, leads
// out through a link, or names a base this run does not know is refused.
TEST_F(Catalogue, EntriesOutsideTheirBaseAreRefused) {
  const std::string home = dir_ + "/home";
  std::filesystem::create_directories(home + "/inside");
  std::filesystem::create_directory_symlink(dir_ + "/c", home + "/link");
  testsupport::ScopedEnv root("SUITE_HOME", home.c_str());
  struct Case {
    UInt16 base;
    std::string below;
    OSErr err;  // of a spec made in the folder with ID 16
  } cases[] = {
      {kHomeBase, "inside", fnfErr},
      {kRootBase, dir_.substr(1) + "/c", fnfErr},
      {kHomeBase, "../c", dirNFErr},
      {kHomeBase, "inside/../../c", dirNFErr},
      {kHomeBase, "link", dirNFErr},
      {kHomeBase, "/" + dir_.substr(1) + "/c", dirNFErr},
      {kRootBase, "", dirNFErr},
      {9, "inside", dirNFErr},
  };
  for (const auto& [base, below, err] : cases) {
    std::filesystem::create_directories(home + "/Library/State");
    std::ofstream(home + "/Library/State/directory-ids", std::ios::binary | std::ios::trunc)
        << OneEntryFile(3, base, below);
    TBResetDirectoryCatalog();
    FSSpec spec{};
    EXPECT_EQ(err, FSMakeFSSpec(-1, 16, PStr("y"), &spec)) << base << " " << below;
  }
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

// A catalogue lost, emptied or damaged gives each folder its ID again when
// it is next asked for, in any order; until then an ID of before names no
// folder, never another one.
TEST_F(Catalogue, ALostCatalogueNeverTurnsAnIdIntoAnotherFolder) {
  const std::map<std::string, std::function<void()>> losses = {
      {"removed", [&] { std::filesystem::remove_all(dir_ + "/Library/State"); }},
      {"emptied", [&] { std::ofstream(CatalogueFile(), std::ios::binary | std::ios::trunc); }},
      {"random bytes",
       [&] {
         std::mt19937 random(7);
         std::string bytes(300, '\0');
         for (char& byte : bytes) byte = char(random());
         std::ofstream(CatalogueFile(), std::ios::binary | std::ios::trunc) << bytes;
       }},
  };
  for (const auto& [loss, lose] : losses) {
    std::filesystem::remove_all(dir_ + "/Library/State");
    TBResetDirectoryCatalog();
    const SInt32 a = FolderID(dir_ + "/a");
    const SInt32 b = FolderID(dir_ + "/a/b");
    const SInt32 c = FolderID(dir_ + "/c");
    lose();
    TBResetDirectoryCatalog();
    EXPECT_EQ(c, FolderID(dir_ + "/c")) << loss;
    FSSpec spec{};
    EXPECT_EQ(dirNFErr, FSMakeFSSpec(-1, a, PStr("x"), &spec)) << loss;
    EXPECT_EQ(dirNFErr, FSMakeFSSpec(-1, b, PStr("x"), &spec)) << loss;
    EXPECT_EQ(b, FolderID(dir_ + "/a/b")) << loss;
    EXPECT_EQ(a, FolderID(dir_ + "/a")) << loss;
    ASSERT_EQ(fnfErr, FSMakeFSSpec(-1, a, PStr("x"), &spec)) << loss;
    EXPECT_EQ(dir_ + "/a/x", PathOf(spec)) << loss;
  }
}

// IDs handed out in order by the former form keep naming their folders; once
// that catalogue is lost they name none, and new folders never take them.
TEST_F(Catalogue, FormerSequentialIdsAreKeptAndNeverHandedOutAgain) {
  std::filesystem::create_directories(dir_ + "/Library/State");
  std::ofstream(CatalogueFile(), std::ios::binary | std::ios::trunc)
      << FileOf(2, {{16, kHomeBase, "c"}, {17, kHomeBase, "a"}});
  TBResetDirectoryCatalog();
  EXPECT_EQ(16, FolderID(dir_ + "/c"));
  EXPECT_EQ(17, FolderID(dir_ + "/a"));
  const SInt32 b = FolderID(dir_ + "/a/b");
  const auto stored = StoredByID(CatalogueBytes());
  EXPECT_EQ(std::make_pair(kHomeBase, std::string("c")), stored.at(16));
  EXPECT_EQ(std::make_pair(kHomeBase, std::string("a/b")), stored.at(b));
  std::filesystem::remove(CatalogueFile());
  TBResetDirectoryCatalog();
  std::filesystem::create_directories(dir_ + "/d/e");
  for (const char* folder : {"/a/b", "/d", "/d/e", "/a"}) {
    const SInt32 id = FolderID(dir_ + folder);
    EXPECT_NE(16, id) << folder;
    EXPECT_NE(17, id) << folder;
  }
  for (SInt32 id : {16, 17}) {
    FSSpec spec{};
    EXPECT_EQ(dirNFErr, FSMakeFSSpec(-1, id, PStr("x"), &spec)) << id;
  }
}

// The ID a folder would be given may already name another folder (an entry
// that took it first): that entry keeps it, and the folder is given another.
TEST_F(Catalogue, AnIdTakenByAnotherFolderIsPassedOver) {
  const SInt32 wanted = FolderID(dir_ + "/a");
  std::ofstream(CatalogueFile(), std::ios::binary | std::ios::trunc)
      << FileOf(3, {{UInt32(wanted), kHomeBase, "c"}});
  TBResetDirectoryCatalog();
  const SInt32 a = FolderID(dir_ + "/a");
  EXPECT_NE(wanted, a);
  for (int run = 0; run < 2; ++run) {
    FSSpec spec{};
    ASSERT_EQ(fnfErr, FSMakeFSSpec(-1, wanted, PStr("x"), &spec));
    EXPECT_EQ(dir_ + "/c/x", PathOf(spec));
    EXPECT_EQ(wanted, FolderID(dir_ + "/c"));
    EXPECT_EQ(a, FolderID(dir_ + "/a"));
    TBResetDirectoryCatalog();
  }
}

// The catalogue file is outside input: a path that is not in canonical form
// (a NUL, an empty, "." or ".." element) would name a folder other than its
// text says, so such an entry is refused.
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
    std::filesystem::create_directories(dir_ + "/Library/State");
    std::ofstream(CatalogueFile(), std::ios::binary | std::ios::trunc) << OneEntryFile(1, 0, path);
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
  // A new folder elsewhere never takes the old ID; one made again in the
  // same place is given it again, as after a lost catalogue.
  std::filesystem::create_directories(dir_ + "/d");
  EXPECT_NE(c, FolderID(dir_ + "/d"));
  EXPECT_EQ(dirNFErr, FSMakeFSSpec(-1, c, PStr("x"), &gone));
  std::filesystem::create_directories(dir_ + "/c");
  EXPECT_EQ(c, FolderID(dir_ + "/c"));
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
