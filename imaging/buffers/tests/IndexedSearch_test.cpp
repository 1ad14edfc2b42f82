// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/IndexedSearch.h>

#include <testsupport/TempRoot.h>
#include <toolbox/Errors.h>
#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/Time.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace indexedsearch_test {

// Every folder of a fixture tree gets this modification date, so that any
// change made during a test moves a folder's date without waiting a second.
constexpr time_t kOldDate = 1577836800;  // 2020-01-01 UTC

// Sets the access and the modification time together. The ASSERT leaves only this helper, so a
// caller carries on after a failure.
void SetOldDate(const std::string& path) {
  timespec times[2] = {{kOldDate, 0}, {kOldDate, 0}};
  ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0)) << path;
}

// The first byte of a Pascal string is its length; the characters follow without a terminator.
std::string Text(const unsigned char* p) { return std::string(reinterpret_cast<const char*>(p + 1), p[0]); }

// The text must be at most 255 bytes long, because the length has to fit in one byte and the array
// holds no more after it.
void SetPascal(Str255 out, const std::string& text) {
  out[0] = static_cast<unsigned char>(text.size());
  std::memcpy(out + 1, text.data(), text.size());
}

// Creating a file also moves the modification date of the folder that holds it, which the tests of
// changed folders depend on. A file that already exists keeps its contents.
void Touch(const std::string& path) {
  int fd = open(path.c_str(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0) << path;
  close(fd);
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. If a look-up
// fails, the ID may still be 0 and the test goes on with it.
SInt32 FolderID(const std::string& path) {
  FSSpec spec{};
  EXPECT_EQ(noErr, PathToFSSpec(path.c_str(), &spec)) << path;
  SInt32 id = 0;
  Boolean isDir = false;
  EXPECT_EQ(noErr, GetDirectoryID(spec.vRefNum, spec.parID, spec.name, &id, &isDir)) << path;
  return id;
}

// A search for the items whose names hold ".plug" below <root>/Search:
//   Search/a.plug, readme.txt, sub/b.plug, sub/deeper/c.plug
// The walk finds a.plug, b.plug and c.plug in that order.
class IndexedSearchTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    // The path is made canonical so that a temporary folder reached through a symbolic link does
    // not give two spellings of the same place.
    base_ = fs::canonical(root_.path()).string() + "/Search";
    MakeTree();
    SetPascal(name_, ".PLUG");  // names match without regard to case
    // The search keeps a pointer to name_, so a test changes what is searched for simply by
    // writing another name into it.
    values_.hFileInfo.ioNamePtr = name_;
    pb_.ioVRefNum = kTBVolumeRefNum;
    pb_.ioMatchPtr = matches_;
    // One match per call is the default, so most tests stop and resume between matches. A test may
    // raise this to 30, the size of matches_, but no further.
    pb_.ioReqMatchCount = 1;
    pb_.ioSearchBits = fsSBPartialName;
    pb_.ioSearchInfo1 = &values_;
    pb_.ioSearchInfo2 = &masks_;
  }
  void TearDown() override { DisposeHandle(stack_); }

  void MakeTree() {
    // Clearing the old tree first lets a test call this once per case and start from the same four
    // files each time.
    fs::remove_all(base_);
    fs::create_directories(Path("sub/deeper"));
    for (const char* file : {"a.plug", "readme.txt", "sub/b.plug", "sub/deeper/c.plug"}) Touch(Path(file));
  }

  // An empty relative path gives the start folder itself, without a trailing slash.
  std::string Path(const std::string& relative) const { return base_ + (relative.empty() ? "" : "/" + relative); }
  // Must come after the last item has been created, because adding an item would move its folder's
  // date again. Files keep their own dates.
  void AgeFolders() {
    SetOldDate(base_);
    for (const auto& e : fs::recursive_directory_iterator(base_))
      if (e.is_directory()) SetOldDate(e.path().string());
  }

  // The start folder's ID is looked up on each call, so the folder must still exist; a test that
  // removes it has to call the search directly.
  OSErr Search() { return KVSAIndexedSearch(&pb_, FolderID(base_), &stack_); }
  // Only the first ioActMatchCount entries belong to the latest call. Later calls reuse the array,
  // so the names must be collected before searching again.
  std::vector<std::string> Found() const {
    std::vector<std::string> names;
    for (SInt32 i = 0; i < pb_.ioActMatchCount; ++i) names.push_back(Text(matches_[i].name));
    return names;
  }
  // Calls until the walk stops on anything but noErr; the names found by all
  // calls, in order.
  OSErr SearchToEnd(std::vector<std::string>* all, int* calls = nullptr) {
    OSErr err;
    int n = 0;
    do {
      err = Search();
      ++n;
      // The matches are collected before the result is examined, because the call that ends with
      // eofErr can carry matches too. The cap of 10000 calls keeps a walk that never advances from
      // hanging the test.
      for (const std::string& name : Found()) all->push_back(name);
    } while (err == noErr && n < 10000);
    if (calls) *calls = n;
    return err;
  }

  std::string base_;
  Str255 name_{};
  CInfoPBRec values_{}, masks_{};
  FSSpec matches_[30]{};
  // Carries the resume position in ioCatPosition from one call to the next; clearing that field
  // starts a new walk.
  CSParam pb_{};
  // Starts out null and is filled in by the search, but the fixture owns it and disposes of it.
  Handle stack_ = nullptr;
};

TEST_F(IndexedSearchTest, BatchesOfOneResumeWhereTheLastStopped) {
  struct Expect {
    OSErr result;
    const char* name;  // null: no match
    const char* folder;
  };
  // The end is reported by a fourth call without a match, not together with c.plug, since a batch
  // stops as soon as it is full.
  const Expect steps[] = {
      {noErr, "a.plug", ""}, {noErr, "b.plug", "sub"}, {noErr, "c.plug", "sub/deeper"}, {eofErr, nullptr, ""}};
  for (const Expect& step : steps) {
    ASSERT_EQ(step.result, Search()) << (step.name ? step.name : "end");
    if (!step.name) {
      EXPECT_EQ(0, pb_.ioActMatchCount);
      continue;
    }
    ASSERT_EQ(1, pb_.ioActMatchCount);
    EXPECT_EQ(step.name, Text(matches_[0].name));
    // The names alone would not show where a match was found, so the parent folder is checked as
    // well.
    EXPECT_EQ(FolderID(Path(step.folder)), matches_[0].parID);
    EXPECT_EQ(kTBVolumeRefNum, matches_[0].vRefNum);
    // Building a spec from the three returned parts shows that together they lead to an existing
    // item.
    FSSpec made{};
    EXPECT_EQ(noErr, FSMakeFSSpec(matches_[0].vRefNum, matches_[0].parID, matches_[0].name, &made));
  }
  // The walk is over: its position no longer resumes.
  EXPECT_EQ(paramErr, Search());
}

TEST_F(IndexedSearchTest, OneCallFindsEverythingWhenThereIsRoom) {
  pb_.ioReqMatchCount = 30;
  EXPECT_EQ(eofErr, Search());
  EXPECT_EQ((std::vector<std::string>{"a.plug", "b.plug", "c.plug"}), Found());
  // The handle gets its full first size even for this shallow tree, instead of growing level by
  // level.
  EXPECT_EQ(Size(kKVSASearchStackLevels * sizeof(KVSASearchLevel)), GetHandleSize(stack_));
}

TEST_F(IndexedSearchTest, FoldersAndTheStartFolderItselfCanMatch) {
  SetPascal(name_, "e");  // "Search", "deeper", "readme.txt"
  // The same bit is set in values and masks, so an item must have the directory attribute to
  // match. That drops readme.txt, although its name holds an "e".
  values_.hFileInfo.ioFlAttrib = kioFlAttribDirMask;
  masks_.hFileInfo.ioFlAttrib = kioFlAttribDirMask;
  pb_.ioSearchBits = fsSBPartialName | fsSBFlAttrib;
  pb_.ioReqMatchCount = 30;
  EXPECT_EQ(eofErr, Search());
  // The start folder is reported first, ahead of anything inside it.
  EXPECT_EQ((std::vector<std::string>{"Search", "deeper"}), Found());
}

TEST_F(IndexedSearchTest, AChangedFolderOnTheStackStopsTheSearchWhenTheWalkComesBack) {
  struct Case {
    const char* what;
    std::function<void(const std::string& base)> change;
    std::vector<std::string> foundAfter;  // by the calls after the change
    OSErr end;
  };
  // The change comes after two calls: the walk stands in "sub" (on top of
  // the stack), "Search" lies below it, and "deeper" has not been entered.
  const Case cases[] = {
      {"file added to the folder the walk stands in", [](const std::string& base) { Touch(base + "/sub/new.txt"); },
       {}, catChangedErr},
      {"item renamed in a folder further down the stack",
       [](const std::string& base) { fs::rename(base + "/readme.txt", base + "/readme2.txt"); }, {"c.plug"},
       catChangedErr},
      {"folder on the stack removed", [](const std::string& base) { fs::remove_all(base + "/sub"); }, {},
       catChangedErr},
      {"item added to a folder not yet entered",
       [](const std::string& base) { Touch(base + "/sub/deeper/d.plug"); }, {"c.plug", "d.plug"}, eofErr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs an undamaged tree with old dates and a cleared position, in this order,
    // since rebuilding the tree moves the folder dates.
    MakeTree();
    AgeFolders();
    pb_.ioCatPosition = CatPositionRec{};
    ASSERT_EQ(noErr, Search());
    ASSERT_EQ(noErr, Search());
    ASSERT_EQ((std::vector<std::string>{"b.plug"}), Found());
    c.change(base_);
    std::vector<std::string> found;
    EXPECT_EQ(c.end, SearchToEnd(&found));
    EXPECT_EQ(c.foundAfter, found);
  }
}

TEST_F(IndexedSearchTest, AnotherVolumeSignatureStopsTheSearch) {
  ASSERT_EQ(noErr, Search());
  // Flipping one bit makes the stored signature differ from the volume's, as if the position came
  // from another volume.
  pb_.ioCatPosition.initialize ^= 1;
  EXPECT_EQ(catChangedErr, Search());
  EXPECT_EQ(0, pb_.ioActMatchCount);
}

TEST_F(IndexedSearchTest, BadRequestsAndResumePositionsAreRefused) {
  struct Case {
    const char* what;
    std::function<void(CSParam* pb, Handle* stack)> spoil;
  };
  // The first entry of priv is the depth of the stack. It must be at least 1 and within the 20
  // levels of the first handle, so 0, -3 and 21 are all out of range.
  const Case cases[] = {
      {"no result array", [](CSParam* pb, Handle*) { pb->ioMatchPtr = nullptr; }},
      {"depth 0", [](CSParam* pb, Handle*) { pb->ioCatPosition.priv[0] = 0; }},
      {"negative depth", [](CSParam* pb, Handle*) { pb->ioCatPosition.priv[0] = -3; }},
      {"depth beyond the stack", [](CSParam* pb, Handle*) { pb->ioCatPosition.priv[0] = 21; }},
      {"resume without a stack",
       [](CSParam*, Handle* stack) {
         // The handle is cleared after disposal so that neither the search nor TearDown meets a
         // stale one.
         DisposeHandle(*stack);
         *stack = nullptr;
       }},
  };
  // Restoring this copy undoes the previous case's damage and puts the position back to the start.
  const CSParam fresh = pb_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pb_ = fresh;
    // A successful first call produces a valid resume position, so the second can fail only
    // because of what was spoiled in between.
    ASSERT_EQ(noErr, Search());
    c.spoil(&pb_, &stack_);
    EXPECT_EQ(paramErr, Search());
  }
  EXPECT_EQ(paramErr, KVSAIndexedSearch(&pb_, FolderID(base_), nullptr));
}

TEST_F(IndexedSearchTest, AMissingStartFolderIsAnErrorNotTheEnd) {
  // The ID has to be read while the folder still exists.
  SInt32 id = FolderID(base_);
  fs::remove_all(base_);
  EXPECT_EQ(dirNFErr, KVSAIndexedSearch(&pb_, id, &stack_));
  EXPECT_EQ(0, pb_.ioActMatchCount);
}

// The stack holds the folders above the one the walk stands in, plus the
// resume position: 20 levels fit the first handle, the 21st grows it.
TEST_F(IndexedSearchTest, DeepTreesGrowTheStackTwentyLevelsAtATime) {
  struct Case {
    int nesting;
    Size stackSize;
  };
  // One level per folder above plus one for the position: 19 nested folders need 20 levels, which
  // fit in 240 bytes. Nesting 20 needs 21 and takes 480; nesting 45 needs 46 and takes 720.
  for (Case c : {Case{19, 240}, Case{20, 480}, Case{45, 720}}) {
    SCOPED_TRACE(c.nesting);
    fs::remove_all(base_);
    std::string folders;
    for (int i = 0; i < c.nesting; ++i) folders += "/d" + std::to_string(i);
    fs::create_directories(base_ + folders);
    Touch(base_ + folders + "/deep.plug");
    // This file sorts after the nested folder, so it is found only if the walk climbs all the way
    // back through the stack.
    Touch(Path("z.plug"));
    // Each case starts without a handle, so the size measured at the end is its own.
    DisposeHandle(stack_);
    stack_ = nullptr;
    pb_.ioCatPosition = CatPositionRec{};
    std::vector<std::string> found;
    EXPECT_EQ(eofErr, SearchToEnd(&found));
    EXPECT_EQ((std::vector<std::string>{"deep.plug", "z.plug"}), found);
    EXPECT_EQ(c.stackSize, GetHandleSize(stack_));
  }
}

TEST_F(IndexedSearchTest, AStackThatCannotGrowEndsTheBatchWithWhatWasFound) {
  // Inside the 19th folder below "deeper" the stack needs its 21st level.
  std::string folders;
  for (int i = 0; i < 19; ++i) folders += "/d" + std::to_string(i);
  fs::create_directories(Path("sub/deeper") + folders);
  // Allocated before the limit is set, so that growing the handle is what fails and not creating
  // it.
  stack_ = NewHandle(240);
  ASSERT_NE(nullptr, stack_);
  pb_.ioReqMatchCount = 30;
  // The 100 bytes left cannot hold another block of twenty levels, which takes 240.
  TBSetMemoryLimit(TBBytesInUse() + 100);
  OSErr err = Search();
  TBSetMemoryLimit(0);
  EXPECT_EQ(memFullErr, err);
  EXPECT_EQ((std::vector<std::string>{"a.plug", "b.plug", "c.plug"}), Found());
  // The failed growth leaves the old handle at its size, and the matches already found are still
  // delivered. The position, however, cannot be resumed.
  EXPECT_EQ(240, GetHandleSize(stack_));
  EXPECT_EQ(paramErr, Search());
}

TEST_F(IndexedSearchTest, ATimeLimitEndsBatchesButEveryCallMovesOn) {
  pb_.ioReqMatchCount = 30;
  TBClockSetManual(true);  // a clock that stands still never runs out
  pb_.ioSearchTime = 1;
  EXPECT_EQ(eofErr, Search());
  EXPECT_EQ(3, pb_.ioActMatchCount);

  TBClockSetManual(false);
  // With the time already used up, a call still has to advance by at least one item, or the loop
  // would never reach the end.
  pb_.ioSearchTime = kDurationMicrosecond;  // over before the first item is read
  pb_.ioCatPosition = CatPositionRec{};
  std::vector<std::string> found;
  int calls = 0;
  EXPECT_EQ(eofErr, SearchToEnd(&found, &calls));
  EXPECT_EQ((std::vector<std::string>{"a.plug", "b.plug", "c.plug"}), found);
  // Ending only at matches would take at most four calls, three matches and the end, so more than
  // four shows that batches also stopped between matches.
  EXPECT_GT(calls, 4);
}

// Catalog indices are 16-bit: a folder the walk would have to index past
// 32767 is reported, not wrapped round to the folder itself.
TEST_F(IndexedSearchTest, AFolderBeyondSixteenBitIndicesIsReported) {
  std::string big = Path("big");
  fs::create_directories(big);
  for (int i = 0; i < 32767; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "f%05d", i);
    Touch(big + "/" + name);
  }
  // Done after the last file is created, because the hand-made stack level below records this date
  // and a mismatch would count as a changed folder.
  SetOldDate(big);
  // Resume as if the walk had reached the last indexable item of "big".
  stack_ = NewHandle(240);
  ASSERT_NE(nullptr, stack_);
  // The index counts from 1, so 32767 stands for f32766, the last of the 32767 files.
  KVSASearchLevel level{TBMacDateFromUnix(kOldDate), FolderID(big), 32767};
  std::memcpy(*stack_, &level, sizeof level);
  UInt32 signature = 0;
  ASSERT_EQ(noErr, TBGetVolumeSignature(kTBVolumeRefNum, &signature));
  // The position must carry the real volume signature, or the search would stop with catChangedErr
  // before reading the folder.
  pb_.ioCatPosition.initialize = SInt32(signature);
  pb_.ioCatPosition.priv[0] = 1;
  SetPascal(name_, "f32766");
  // The last item is still examined and reported; the error arises only on stepping to index
  // 32768.
  EXPECT_EQ(dirFulErr, Search());
  EXPECT_EQ((std::vector<std::string>{"f32766"}), Found());
}

class ProductFolderTest : public testsupport::TempRootTest {
 protected:
  std::string SupportFolder() const {
    return fs::canonical(root_.path()).string() + "/Local/Library/Application Support";
  }
};

// Compares the names only up to their length, as the bytes behind a Pascal string may hold
// anything. The length byte is compared first, so names of different length differ.
bool SameSpec(const FSSpec& a, const FSSpec& b) {
  return a.vRefNum == b.vRefNum && a.parID == b.parID && std::memcmp(a.name, b.name, a.name[0] + 1u) == 0;
}

TEST_F(ProductFolderTest, FoundOnlyWhenTheFolderExists) {
  Str255 name;
  SetPascal(name, "Scanner Suite");
  // An arbitrary but recognisable value, which shows that a failed look-up leaves the caller's
  // spec alone.
  const FSSpec untouched{7, 77, {1, '?'}};
  FSSpec out = untouched;
  // A look-up that went on without the application-support folder would find
  // the name somewhere else, such as the working directory.
  fs::create_directories(root_.Join("elsewhere/Scanner Suite"));
  fs::path cwd = fs::current_path();
  fs::current_path(root_.Join("elsewhere"));
  OSErr err = GetProductFolderFromApplicationSupportFolder(&out, name);
  // The working directory is restored before anything is checked, so a failure cannot carry it
  // over into other tests.
  fs::current_path(cwd);
  EXPECT_EQ(fnfErr, err) << "no application support";
  EXPECT_TRUE(SameSpec(untouched, out));

  fs::create_directories(SupportFolder());
  EXPECT_EQ(fnfErr, GetProductFolderFromApplicationSupportFolder(&out, name)) << "no product folder";
  EXPECT_TRUE(SameSpec(untouched, out));

  fs::create_directories(SupportFolder() + "/Scanner Suite");
  ASSERT_EQ(noErr, GetProductFolderFromApplicationSupportFolder(&out, name));
  EXPECT_EQ("Scanner Suite", Text(out.name));
  EXPECT_EQ(FolderID(SupportFolder()), out.parID);
  std::string path;
  ASSERT_EQ(noErr, FSSpecToPath(&out, &path));
  // Both sides are made canonical because the look-up may spell the same folder differently.
  EXPECT_EQ(fs::canonical(SupportFolder() + "/Scanner Suite"), fs::canonical(path));
}

TEST_F(ProductFolderTest, BadArgumentsAreRefused) {
  // The folder exists, so each refusal below comes from the arguments and not from a missing
  // product.
  fs::create_directories(SupportFolder() + "/Suite");
  Str255 name;
  FSSpec out{};
  SetPascal(name, "Suite");
  EXPECT_EQ(fnfErr, GetProductFolderFromApplicationSupportFolder(nullptr, name));
  EXPECT_EQ(paramErr, GetProductFolderFromApplicationSupportFolder(&out, nullptr));
  SetPascal(name, "");
  EXPECT_EQ(paramErr, GetProductFolderFromApplicationSupportFolder(&out, name));
  // A colon separates folders in this kind of path, so such a name could lead out of the support
  // folder or below the product's, and is refused as a bad name.
  SetPascal(name, "::Suite");
  EXPECT_EQ(bdNamErr, GetProductFolderFromApplicationSupportFolder(&out, name));
  SetPascal(name, "Suite:x");
  EXPECT_EQ(bdNamErr, GetProductFolderFromApplicationSupportFolder(&out, name));
}

}  // namespace indexedsearch_test
