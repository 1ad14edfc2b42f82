// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/AutoFunctions.h>
#include <glimmerset/LongRectList.h>

#include <servicore/JobDatabase.h>
#include <servicore/PreviewImage.h>
#include <servicore/SettingsBlocks.h>

#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

// Checks the lists of rectangles that say which part of the preview belongs to which job: building
// them from arrays, cutting them until no two overlap, letting jobs claim pieces, merging pieces,
// and widening pieces to a job's whole frame. List makes a list, Pieces turns it into values for
// comparison in order, and Cells and Union compare bare coverage where the order or the cutting is
// left open. Each test destroys its own list. The toolbox's memory limit is shared by all tests,
// so a test that sets it puts it back to 0; the AutoFix tests also share the job database and the
// registered preview image.
struct Piece {
  LONGRECT r;
  UInt32 job;
  bool operator==(const Piece& o) const {
    return r.left == o.r.left && r.top == o.r.top && r.right == o.r.right && r.bottom == o.r.bottom && job == o.job;
  }
};
std::ostream& operator<<(std::ostream& out, const Piece& p) {
  return out << "{" << p.r.left << "," << p.r.top << "," << p.r.right << "," << p.r.bottom << " job " << p.job << "}";
}

// The caller owns the list and releases it with DestroyLongRectList. The check is an EXPECT
// because a fatal ASSERT cannot be used in a function that returns a value.
LongRectNode* List(std::vector<LONGRECT> rects) {
  LongRectNode* list = nullptr;
  EXPECT_EQ(0, LongRectArray2LongRectList(rects.data(), SInt16(rects.size()), &list));
  return list;
}

std::vector<Piece> Pieces(const LongRectNode* list) {
  std::vector<Piece> out;
  for (; list; list = list->next) out.push_back({list->rect, list->job});
  return out;
}

// The cells of a small grid each rectangle covers, with how often.
std::multiset<std::pair<int, int>> Cells(const LongRectNode* list) {
  // A multiset keeps repeats, so a cell under two rectangles counts twice and overlap shows in the
  // size. Right and bottom are exclusive: rectangles that only touch share no cell.
  std::multiset<std::pair<int, int>> cells;
  for (; list; list = list->next)
    for (int y = list->rect.top; y < list->rect.bottom; ++y)
      for (int x = list->rect.left; x < list->rect.right; ++x) cells.insert({x, y});
  return cells;
}

using CellSetT = std::set<std::pair<int, int>>;
CellSetT CellSet(const std::multiset<std::pair<int, int>>& m) { return CellSetT(m.begin(), m.end()); }

// Works out the expected cover from the input alone, without the list code under test; the set
// counts an overlapped cell once.
std::set<std::pair<int, int>> Union(const std::vector<LONGRECT>& rects) {
  std::set<std::pair<int, int>> cells;
  for (const LONGRECT& r : rects)
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) cells.insert({x, y});
  return cells;
}

TEST(LongRectList, ArrayAndBackKeepTheOrder) {
  std::vector<LONGRECT> rects{{0, 0, 5, 5}, {10, 2, 20, 4}, {-3, -3, 1, 1}};
  LongRectNode* list = List(rects);
  EXPECT_EQ(3u, Pieces(list).size());
  EXPECT_EQ(0u, Pieces(list)[0].job);
  LONGRECT* array = nullptr;
  // Fatal on a wrong count, because the loop below reads three elements of the array. The array is
  // the caller's to release, with DisposePtr.
  ASSERT_EQ(3, LongRectList2LongRectArray(list, &array));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Piece({rects[i], 0}), Piece({array[i], 0}));
  DisposePtr(reinterpret_cast<Ptr>(array));
  DestroyLongRectList(list);
}

TEST(LongRectList, AnEmptyArrayIsAnEmptyList) {
  // A non-null marker that is never dereferenced: finding null afterwards proves that the call
  // wrote its output even with nothing to convert.
  LongRectNode* list = reinterpret_cast<LongRectNode*>(1);
  LONGRECT one{0, 0, 1, 1};
  EXPECT_EQ(0, LongRectArray2LongRectList(&one, 0, &list));
  EXPECT_EQ(nullptr, list);
  list = reinterpret_cast<LongRectNode*>(1);
  EXPECT_EQ(0, LongRectArray2LongRectList(nullptr, 3, &list));
  EXPECT_EQ(nullptr, list);
  LONGRECT* array = reinterpret_cast<LONGRECT*>(1);
  EXPECT_EQ(0, LongRectList2LongRectArray(nullptr, &array));
  EXPECT_EQ(nullptr, array);
}

TEST(LongRectList, ArrayThatRunsOutOfMemoryKeepsNothing) {
  std::vector<LONGRECT> rects(64, LONGRECT{0, 0, 1, 1});
  const Size before = TBBytesInUse();
  // Leaves room for roughly ten nodes of the 64, so the failure comes when part of the list
  // already exists. The byte count at the end then shows that this part was released.
  TBSetMemoryLimit(before + 10 * Size(sizeof(LongRectNode)) + 64);
  LongRectNode* list = reinterpret_cast<LongRectNode*>(1);
  EXPECT_EQ(kLongRectListMemErr, LongRectArray2LongRectList(rects.data(), 64, &list));
  TBSetMemoryLimit(0);
  EXPECT_EQ(nullptr, list);
  EXPECT_EQ(before, TBBytesInUse());
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct DisjointCase {
  const char* name;
  std::vector<LONGRECT> in;
  std::vector<LONGRECT> out;  // empty: only the covering is checked
};

class Disjoint : public ::testing::TestWithParam<DisjointCase> {};

TEST_P(Disjoint, CoversTheSameAreaOnce) {
  const DisjointCase& c = GetParam();
  LongRectNode* list = List(c.in);
  EXPECT_EQ(0, DisjointLongRectList(&list));
  const auto cells = Cells(list);
  const auto want = Union(c.in);
  // Both checks are needed: equal sizes alone would pass with one cell missing and another
  // doubled, and equal sets alone would hide an overlap.
  EXPECT_EQ(want.size(), cells.size()) << "some cell is covered twice";
  EXPECT_EQ(want, CellSet(cells));
  if (!c.out.empty()) {
    std::vector<Piece> expected;
    for (const LONGRECT& r : c.out) expected.push_back({r, 0});
    EXPECT_EQ(expected, Pieces(list));
  }
  DestroyLongRectList(list);
}

// In CornerOverlapMakesThree the first square stays whole and the second loses the shared cells 2
// to 4 both ways. What is left of it is the strip {4,2,6,4} beside the overlap and the full-width
// strip {2,4,6,6} below: 16 + 4 + 8 = 28 cells, the same as 16 + 16 - 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, Disjoint,
    ::testing::Values(
        DisjointCase{"IdenticalBecomeOne", {{0, 0, 4, 4}, {0, 0, 4, 4}}, {{0, 0, 4, 4}}},
        DisjointCase{"LaterInsideEarlierGoes", {{0, 0, 8, 8}, {2, 2, 4, 4}}, {{0, 0, 8, 8}}},
        DisjointCase{"EarlierInsideLaterGoes", {{2, 2, 4, 4}, {0, 0, 8, 8}}, {{0, 0, 8, 8}}},
        DisjointCase{"CornerOverlapMakesThree", {{0, 0, 4, 4}, {2, 2, 6, 6}}, {{0, 0, 4, 4}, {4, 2, 6, 4}, {2, 4, 6, 6}}},
        DisjointCase{"FirstInsideSecondWithOthers", {{3, 3, 4, 4}, {0, 0, 8, 8}, {7, 7, 10, 10}}, {}},
        DisjointCase{"Tangle", {{0, 0, 5, 3}, {1, 1, 7, 6}, {4, 0, 9, 2}, {2, 2, 3, 8}, {0, 0, 5, 3}, {6, 5, 9, 9}}, {}},
        DisjointCase{"Empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LongRectList, DisjointWithoutMemoryLosesNothing) {
  std::vector<LONGRECT> in{{0, 0, 4, 4}, {2, 2, 6, 6}, {10, 10, 12, 12}};
  LongRectNode* list = List(in);
  // Set only after the list is built, so that the first new node the cutting asks for is refused.
  // The call still returns 0 and the three rectangles remain; overlap may stay, so only the set of
  // cells is compared.
  TBSetMemoryLimit(TBBytesInUse());
  EXPECT_EQ(0, DisjointLongRectList(&list));
  TBSetMemoryLimit(0);
  const auto cells = Cells(list);
  EXPECT_EQ(Union(in), CellSet(cells));
  EXPECT_EQ(3u, Pieces(list).size());
  DestroyLongRectList(list);
}

// A settings block whose frame and job identifier the claiming reads.
struct Job {
  explicit Job(UInt32 id, LONGRECT frame, SInt16 type = 3) : h(NewUISBHandleClear()) {
    auto* s = reinterpret_cast<UISB*>(*h);
    s->set32(uisb::kJobID, id);
    s->setRect(uisb::kScanFrame, frame);
    s->setS16(uisb::kImageType, type);
  }
  ~Job() { DisposeUISBHandle(h, kAllBlocksMask); }
  UISB** settings() const { return reinterpret_cast<UISB**>(h); }
  Handle h;
};

TEST(LongRectList, AFrameClaimsItsPartAndLeavesThePiecesOutside) {
  LongRectNode* list = List({{0, 0, 10, 10}});
  Job job(7, {2, 3, 6, 12});
  LongRectNode* marker = nullptr;
  CheckJobWithLongRectList(job.settings(), &list, &marker);
  ASSERT_NE(nullptr, marker);
  EXPECT_EQ(list, marker);
  // The frame reaches down to 12 but the claim stops at the list's edge, 10. The unclaimed rest
  // follows as left, right and top pieces with job 0; nothing remains below. The areas add up to
  // the whole: 28 + 14 + 28 + 30 = 100.
  EXPECT_EQ((std::vector<Piece>{{{2, 3, 6, 10}, 7}, {{0, 3, 2, 10}, 0}, {{6, 3, 10, 10}, 0}, {{0, 0, 10, 3}, 0}}),
            Pieces(list));
  DestroyLongRectList(list);
}

TEST(LongRectList, ClaimsOfTwoJobsKeepTheClaimedPrefixFirst) {
  LongRectNode* list = List({{0, 0, 4, 4}, {10, 0, 14, 4}, {20, 0, 24, 4}});
  Job first(1, {10, 0, 30, 4}), second(2, {0, 0, 4, 4});
  LongRectNode* marker = nullptr;
  // The same marker goes through both calls. It points at the last claimed node, so the second
  // job's claim lands behind the first's two pieces and the marker moves on to it.
  CheckJobWithLongRectList(first.settings(), &list, &marker);
  CheckJobWithLongRectList(second.settings(), &list, &marker);
  EXPECT_EQ((std::vector<Piece>{{{10, 0, 14, 4}, 1}, {{20, 0, 24, 4}, 1}, {{0, 0, 4, 4}, 2}}), Pieces(list));
  EXPECT_EQ(marker, list->next->next);
  // Both claimed pieces of job 1 share no whole edge; job 2's is another job.
  CleanUpLongRectList(&list, &marker);
  EXPECT_EQ(3u, Pieces(list).size());
  DestroyLongRectList(list);
}

TEST(LongRectList, CleanUpMergesOnlyTheSameJobAlongAWholeEdge) {
  LongRectNode* list = List({{0, 0, 4, 4}, {4, 0, 8, 4}, {0, 4, 8, 6}, {8, 0, 10, 4}, {0, 6, 8, 9}});
  const UInt32 jobs[] = {3, 3, 3, 5, 5};
  int i = 0;
  for (LongRectNode* n = list; n; n = n->next) n->job = jobs[i++];
  CleanUpLongRectList(&list, nullptr);
  // The first two pieces join along x = 4 into {0,0,8,4}, which only then shares its whole lower
  // edge with {0,4,8,6} and grows to {0,0,8,6}. The last piece also borders it along a whole edge
  // but belongs to job 5, so it stays apart.
  EXPECT_EQ((std::vector<Piece>{{{0, 0, 8, 6}, 3}, {{8, 0, 10, 4}, 5}, {{0, 6, 8, 9}, 5}}), Pieces(list));
  DestroyLongRectList(list);
}

// The automatic-function fix reads the job database, the preview state and
// the jobs' automatic switches.
class AutoFix : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(1, SJDBInit());
    image_.flags = kPVKindOverview;
    PRVMInitBasePreviewImage(&image_);
  }
  void TearDown() override {
    // The registered pointer refers to a member of this fixture, so it is withdrawn before the
    // fixture goes. Tests change image_.flags after registration and rely on the change being seen
    // through that pointer.
    PRVMInitBasePreviewImage(nullptr);
    SJDBTerm();
  }
  // A job with this frame; `restoration` is its colour-restoration word
  // (0x0001: on and due).
  static SJDBJobID Add(LONGRECT frame, bool automatic, SInt16 type = 3, UInt16 restoration = 0x0001) {
    Job job(0, frame, type);
    (*job.settings())->set16(uisb::kRestoreAuto, automatic ? restoration : 0);
    // The name is a Pascal string: a length byte of 1, then the letter. The identifier to use is
    // the one returned here, not the 0 put into the block.
    return SJDBAdd(job.h, const_cast<StringPtr>(reinterpret_cast<ConstStringPtr>("\x01J")), nullptr);
  }
  PREVIEWIMAGE image_{};
};

TEST_F(AutoFix, JobsThatNeedTheirFrameGetItWhole) {
  const SJDBJobID a = Add({0, 0, 10, 10}, true);
  const SJDBJobID b = Add({20, 0, 30, 10}, false);
  const SJDBJobID c = Add({40, 0, 50, 10}, true);
  SJDBSetCur(a);
  LongRectNode* list = List({{1, 1, 2, 2}, {21, 1, 22, 2}, {41, 1, 42, 2}, {43, 1, 44, 2}});
  list->job = a;
  list->next->job = b;
  list->next->next->job = c;
  list->next->next->next->job = c;
  // 1 reports a changed list, 0 an unchanged one, and a negative value an error.
  EXPECT_EQ(1, WMPW_FixRectListForAutoFunctions(&list));
  // c's frame replaces its pieces at the head; a's own piece is widened.
  EXPECT_EQ((std::vector<Piece>{{{40, 0, 50, 10}, c}, {{0, 0, 10, 10}, a}, {{21, 1, 22, 2}, b}}), Pieces(list));
  DestroyLongRectList(list);
}

// A restoration computed on the overview (stage 2) is not due again on the
// overview, but is on a prescan (stage 3).
TEST_F(AutoFix, TheFunctionsAreAskedAtThePreviewsStage) {
  // The stage sits above the lowest bit: stage 2 shifted by one is 0x0004, and with the switch bit
  // the word is 0x0005.
  const SJDBJobID a = Add({0, 0, 10, 10}, true, 3, 0x0001 | (kAutoStageOverview << 1));
  SJDBSetCur(a);
  for (UInt32 kind : {UInt32(kPVKindOverview), UInt32(kPVKindPrescan)}) {
    image_.flags = kind;
    // A fresh list for each kind, since the fix widens the piece in place of the old one.
    LongRectNode* list = List({{1, 1, 2, 2}});
    list->job = a;
    const bool due = kind == kPVKindPrescan;
    EXPECT_EQ(due ? 1 : 0, WMPW_FixRectListForAutoFunctions(&list)) << kind;
    EXPECT_EQ((std::vector<Piece>{{due ? LONGRECT{0, 0, 10, 10} : LONGRECT{1, 1, 2, 2}, a}}), Pieces(list)) << kind;
    DestroyLongRectList(list);
  }
}

TEST_F(AutoFix, NothingChangesWithoutAPreviewImage) {
  const SJDBJobID a = Add({0, 0, 10, 10}, true);
  image_.flags = kPVKindNone;
  LongRectNode* list = List({{1, 1, 2, 2}});
  EXPECT_EQ(0, WMPW_FixRectListForAutoFunctions(&list));
  EXPECT_EQ((std::vector<Piece>{{{1, 1, 2, 2}, 0}}), Pieces(list));
  (void)a;
  DestroyLongRectList(list);
}

TEST_F(AutoFix, AnIndexedJobWithAPieceIsRedrawnWhole) {
  // Neither job is automatic, so the widening comes from type 4; with type 3 such a job keeps its
  // small piece, as b does in the first AutoFix test. The current job a has no piece and gets
  // none.
  const SJDBJobID a = Add({0, 0, 10, 10}, false, 4);
  const SJDBJobID b = Add({20, 0, 30, 10}, false, 4);
  SJDBSetCur(a);
  LongRectNode* list = List({{21, 1, 22, 2}});
  list->job = b;
  EXPECT_EQ(1, WMPW_FixRectListForAutoFunctions(&list));
  EXPECT_EQ((std::vector<Piece>{{{20, 0, 30, 10}, b}}), Pieces(list));
  DestroyLongRectList(list);
}

TEST_F(AutoFix, WithoutMemoryTheListStays) {
  const SJDBJobID a = Add({0, 0, 10, 10}, true);
  const SJDBJobID b = Add({20, 0, 30, 10}, false);
  SJDBSetCur(b);
  LongRectNode* list = List({{1, 1, 2, 2}});
  list->job = a;
  // Set once the jobs and the list exist, so that only the fix itself runs short. It returns -108,
  // the toolbox's memory-full error, and the old piece must still be there with its job: dropping
  // it before the new one is secured would lose that area.
  TBSetMemoryLimit(TBBytesInUse());
  EXPECT_EQ(-108, WMPW_FixRectListForAutoFunctions(&list));
  TBSetMemoryLimit(0);
  EXPECT_EQ((std::vector<Piece>{{{1, 1, 2, 2}, a}}), Pieces(list));
  DestroyLongRectList(list);
}

}  // namespace
