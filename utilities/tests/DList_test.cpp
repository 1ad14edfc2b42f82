// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/DList.h>

#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A list node as the tests allocate it. The link must stay the first member, because the same
// handle is read as a KVsaNode by the list calls and as a TestNode by the helpers below, so both
// must start at the same address.
struct TestNode {
  KVsaNode link;
  SInt32 value;
  SInt32 tag;
};

using Node = KVsaNode**;

// Returns a handle to a new, unlinked node. Clearing the block matters: it leaves the owner and
// both neighbour links null, which is what marks the node as free to add.
Node MakeNode(SInt32 value, SInt32 tag = 0) {
  Handle h = NewHandleClear(sizeof(TestNode));
  auto* n = reinterpret_cast<TestNode*>(*h);
  n->value = value;
  n->tag = tag;
  return reinterpret_cast<Node>(h);
}

SInt32 ValueOf(Node n) { return reinterpret_cast<TestNode*>(*n)->value; }
SInt32 TagOf(Node n) { return reinterpret_cast<TestNode*>(*n)->tag; }
void FreeNode(Node n) { DisposeHandle(reinterpret_cast<Handle>(n)); }

// Walk callback that empties a list. The detach has to come first because it reads the link fields
// inside the block that FreeNode then releases. Returning 0 lets the walk go on.
SInt16 DetachAndFree(Node n, long) {
  DLDeattachNode(n);
  FreeNode(n);
  return 0;
}

class DListTest : public ::testing::Test {
 protected:
  // Frees whatever is still linked, then the empty list, then the loose nodes. A node must
  // therefore be either in list_ or in loose_ when a test ends: in both it would be freed twice,
  // in neither it would leak. A test that disposes of the list itself sets list_ to null.
  void TearDown() override {
    if (list_) {
      DLDoAllNodes(list_, DetachAndFree, 0, nullptr);
      EXPECT_EQ(DisposeDList(list_, nullptr, 0), 1);
    }
    for (Node n : loose_) FreeNode(n);
  }

  // A list holding nodes with these values, in this order; the last is current.
  std::vector<Node> Fill(std::initializer_list<SInt32> values) {
    std::vector<Node> nodes;
    for (SInt32 v : values) {
      // The tag records the insertion index, which SortIsStable later uses to tell equal values
      // apart.
      Node n = MakeNode(v, SInt32(nodes.size()));
      // An added node becomes current, so inserting after the current node each time appends, and
      // 1, 2, 3 stay in that order.
      EXPECT_EQ(DLAddNode2Current(list_, n, kDLInsertAfter), n);
      nodes.push_back(n);
    }
    return nodes;
  }

  // Values from first to last, checking the backward links on the way.
  std::vector<SInt32> Order() {
    std::vector<SInt32> out;
    Node prev = nullptr;
    // Follows the raw links instead of the navigation calls, so the stored pointers themselves are
    // checked along with each node's owner.
    for (Node n = DLGetFirst(list_); n; n = (*n)->next) {
      EXPECT_EQ((*n)->previous, prev);
      EXPECT_EQ((*n)->owner, list_);
      out.push_back(ValueOf(n));
      prev = n;
    }
    EXPECT_EQ(DLGetCount(list_), SInt32(out.size()));
    // After the loop prev is the last node visited, or null for an empty list, and DLGetLast must
    // agree in both cases.
    EXPECT_EQ(DLGetLast(list_), prev);
    return out;
  }

  // The test framework builds a fresh fixture for each test, so each one starts with its own empty
  // list.
  DListID list_ = NewDList();
  std::vector<Node> loose_;  // nodes the test keeps outside the list
};

using Seq = std::vector<SInt32>;

TEST_F(DListTest, NewListIsEmpty) {
  ASSERT_NE(list_, nullptr);
  EXPECT_EQ(DLGetCount(list_), 0);
  EXPECT_EQ(DLGetFirst(list_), nullptr);
  EXPECT_EQ(DLGetLast(list_), nullptr);
  EXPECT_EQ(DLGetCurrent(list_), nullptr);
  EXPECT_EQ(DLSortAllNodes(list_, [](Node, Node, long) -> SInt16 { return 0; }, 0), 0);
}

TEST_F(DListTest, FirstNodeIgnoresTheReference) {
  Node a = MakeNode(1);
  Node stranger = MakeNode(9);
  loose_.push_back(stranger);
  // The stranger belongs to no list, yet the call succeeds because an empty list has no position
  // to choose.
  EXPECT_EQ(DLAddNode(list_, a, stranger, kDLInsertBefore), a);
  EXPECT_EQ(DLGetFirst(list_), a);
  EXPECT_EQ(DLGetCurrent(list_), a);
  EXPECT_EQ(Order(), Seq({1}));

  // Once the list has nodes, the reference must be one of them.
  Node b = MakeNode(2);
  loose_.push_back(b);
  EXPECT_EQ(DLAddNode(list_, b, nullptr, kDLInsertAfter), nullptr);
  EXPECT_EQ(DLAddNode(list_, b, stranger, kDLInsertAfter), nullptr);
  EXPECT_EQ(DLAddNode(list_, nullptr, a, kDLInsertAfter), nullptr);
  EXPECT_EQ(DLAddNode(nullptr, b, a, kDLInsertAfter), nullptr);
  EXPECT_EQ(Order(), Seq({1}));
  // A refused add must not leave a half-made link behind: b still has no owner and can be freed
  // from loose_.
  EXPECT_EQ((*b)->owner, nullptr);
}

TEST_F(DListTest, AddBeforeAndAfterCurrent) {
  Node a = MakeNode(1), b = MakeNode(2), c = MakeNode(3);
  DLAddNode2Current(list_, a, kDLInsertAfter);
  DLAddNode2Current(list_, b, kDLInsertAfter);
  // The current node is b at this point, so c lands between a and b, giving 1, 3, 2.
  EXPECT_EQ(DLAddNode2Current(list_, c, kDLInsertBefore), c);
  EXPECT_EQ(Order(), Seq({1, 3, 2}));
  EXPECT_EQ(DLGetCurrent(list_), c);
  EXPECT_EQ(DLIsCurrentNode(c), 1);
  EXPECT_EQ(DLIsFirst(a), 1);
  EXPECT_EQ(DLIsLast(b), 1);
  EXPECT_EQ(DLIsFirst(c), 0);
  EXPECT_EQ(DLIsLast(c), 0);

  // Before the first node makes the new node first.
  Node d = MakeNode(4);
  DLAddNode(list_, d, a, kDLInsertBefore);
  EXPECT_EQ(Order(), Seq({4, 1, 3, 2}));
  // The added node became current here too, although its position was given by a and not by the
  // current node.
  EXPECT_EQ(DLIsCurrentFirst(list_), 1);
  EXPECT_EQ(DLIsCurrentLast(list_), 0);
}

TEST_F(DListTest, LinkingANodeTwiceIsRefused) {
  auto n = Fill({1, 2});
  DListID other = NewDList();
  EXPECT_EQ(DLAddNode(list_, n[0], n[1], kDLInsertAfter), nullptr);
  // The other list is empty and would ignore the reference, so only the node's existing owner can
  // be the reason for this refusal.
  EXPECT_EQ(DLAddNode(other, n[1], nullptr, kDLInsertAfter), nullptr);
  EXPECT_EQ(Order(), Seq({1, 2}));
  EXPECT_EQ(DLGetCount(other), 0);
  EXPECT_EQ(DisposeDList(other, nullptr, 0), 1);
}

TEST_F(DListTest, DetachMovesCurrent) {
  auto n = Fill({1, 2, 3});
  // Current is the last node: its predecessor takes over.
  EXPECT_EQ(DLDeattachCurrentNode(list_), n[2]);
  loose_.push_back(n[2]);
  EXPECT_EQ((*n[2])->owner, nullptr);
  EXPECT_EQ(DLGetCurrent(list_), n[1]);
  // Current in the middle: its successor takes over.
  DLSetCurrentFirst(list_);
  // The node detached here is both first and current, so n[1] has to take over both roles.
  EXPECT_EQ(DLDeattachNode(n[0]), n[0]);
  loose_.push_back(n[0]);
  EXPECT_EQ(DLGetCurrent(list_), n[1]);
  EXPECT_EQ(DLGetFirst(list_), n[1]);
  // The only node: the list empties.
  EXPECT_EQ(DLDeattachNode(n[1]), n[1]);
  loose_.push_back(n[1]);
  EXPECT_EQ(DLGetCount(list_), 0);
  EXPECT_EQ(DLGetFirst(list_), nullptr);
  EXPECT_EQ(DLGetCurrent(list_), nullptr);
  // Detached nodes are no longer valid.
  EXPECT_EQ(DLDeattachNode(n[1]), nullptr);
  EXPECT_EQ(DLValidateNode(n[1]), nullptr);
  EXPECT_EQ(DLDeattachCurrentNode(list_), nullptr);
}

TEST_F(DListTest, NavigationStopsAtTheEnds) {
  auto n = Fill({1, 2, 3, 4, 5});
  EXPECT_EQ(DLGetNextNode(n[1], 0), n[1]);
  EXPECT_EQ(DLGetNextNode(n[1], 2), n[3]);
  // A step count past the end is cut short at the last node: from index 1, 100 steps give index 4,
  // not null. Negative counts stop at the first node in the same way.
  EXPECT_EQ(DLGetNextNode(n[1], 100), n[4]);
  EXPECT_EQ(DLGetNextNode(n[3], -2), n[1]);
  EXPECT_EQ(DLGetNextNode(n[3], -100), n[0]);
  EXPECT_EQ(DLGetNextNode(nullptr, 1), nullptr);
  DLSetCurrent(n[2]);
  EXPECT_EQ(DLGetCurrentNextNode(list_, -1), n[1]);
  EXPECT_EQ(DLSetCurrentLast(list_), n[4]);
  EXPECT_EQ(DLGetCurrent(list_), n[4]);
  EXPECT_EQ(DLValidateNodeInList(list_, n[3]), 1);
  Node stranger = MakeNode(0);
  loose_.push_back(stranger);
  EXPECT_EQ(DLValidateNodeInList(list_, stranger), 0);
  EXPECT_EQ(DLValidateNodeInList(nullptr, n[3]), 0);
}

TEST_F(DListTest, MoveKeepsTheCurrentNode) {
  auto n = Fill({1, 2, 3, 4, 5});
  DLSetCurrent(n[2]);
  // Moves are clamped like navigation, so 2 goes to the end. Current follows the node and not the
  // position, so it stays on 3.
  EXPECT_EQ(DLMoveNode(n[1], 100), 1);
  EXPECT_EQ(Order(), Seq({1, 3, 4, 5, 2}));
  EXPECT_EQ(DLGetCurrent(list_), n[2]);

  // The node is already first. Nothing changes, and that still counts as success.
  EXPECT_EQ(DLMoveNode(n[0], -1), 1);
  EXPECT_EQ(Order(), Seq({1, 3, 4, 5, 2}));

  // Value 5 sits at index 3 of 1, 3, 4, 5, 2, so two steps back put it at index 1.
  EXPECT_EQ(DLMoveNode(n[4], -2), 1);
  EXPECT_EQ(Order(), Seq({1, 5, 3, 4, 2}));

  // Moving the current node itself keeps it current.
  EXPECT_EQ(DLMoveCurrentNode(list_, -10), 1);
  EXPECT_EQ(Order(), Seq({3, 1, 5, 4, 2}));
  EXPECT_EQ(DLGetCurrent(list_), n[2]);

  EXPECT_EQ(DLMoveNode(nullptr, 1), 0);
  EXPECT_EQ(DLMoveCurrentNode(nullptr, 1), 0);
}

// What Record shares with its test. Its address travels through the walk's long argument, which
// needs a long as wide as a pointer.
struct WalkLog {
  std::vector<SInt32> seen;
  // Matches none of the node values used in these walks, so by default a walk runs to its end.
  SInt32 stopAt = -1;
};

// Logs the node before testing for the stop value, so the stopping node appears in the log. A
// nonzero result ends the walk.
SInt16 Record(Node n, long ref) {
  auto* log = reinterpret_cast<WalkLog*>(ref);
  log->seen.push_back(ValueOf(n));
  return ValueOf(n) == log->stopAt;
}

TEST_F(DListTest, WalksStopAndResume) {
  auto n = Fill({1, 2, 3, 4, 5});
  WalkLog log;
  log.stopAt = 3;
  Node at = nullptr;
  // A null start node means the walk begins at the first node. Stopping early returns 0 and stores
  // the stopping node in at.
  EXPECT_EQ(DLDoAllNodes(list_, Record, reinterpret_cast<long>(&log), &at), 0);
  EXPECT_EQ(log.seen, Seq({1, 2, 3}));
  EXPECT_EQ(at, n[2]);

  // Resume from the node handed back.
  log = WalkLog{};
  // The fresh log has no stop value, so the walk completes and returns 1. It starts with the node
  // in at itself, not the one after, and leaves at unchanged.
  EXPECT_EQ(DLDoAllNodes(list_, Record, reinterpret_cast<long>(&log), &at), 1);
  EXPECT_EQ(log.seen, Seq({3, 4, 5}));
  EXPECT_EQ(at, n[2]);

  log = WalkLog{};
  Node untouched = nullptr;
  EXPECT_EQ(DLDoAllNodesBackwards(list_, Record, reinterpret_cast<long>(&log), &untouched), 1);
  EXPECT_EQ(log.seen, Seq({5, 4, 3, 2, 1}));
  EXPECT_EQ(untouched, nullptr);

  log = WalkLog{};
  log.stopAt = 2;
  at = n[3];
  EXPECT_EQ(DLDoAllNodesBackwards(list_, Record, reinterpret_cast<long>(&log), &at), 0);
  EXPECT_EQ(log.seen, Seq({4, 3, 2}));
  EXPECT_EQ(at, n[1]);

  EXPECT_EQ(DLDoAllNodes(list_, nullptr, 0, nullptr), -1);
  // The reference is 0, which Record would dereference, so the refusal has to happen before any
  // callback runs.
  EXPECT_EQ(DLDoAllNodes(nullptr, Record, 0, nullptr), -1);
}

// Leaves the neighbours' links pointing at a freed block, so it suits only the disposal of a whole
// list. A walk over a list that lives on needs DetachAndFree.
SInt16 FreeWithoutDetaching(Node n, long) {
  FreeNode(n);
  return 0;
}

TEST_F(DListTest, DisposeWithAFreeingCallbackLeavesNothing) {
  Fill({1, 2, 3, 4});
  DListID list = list_;
  // Keeps TearDown away from the disposed list, while the local copy of the handle serves for the
  // stale-handle checks.
  list_ = nullptr;
  EXPECT_EQ(DisposeDList(list, FreeWithoutDetaching, 0), 1);
  EXPECT_FALSE(IsHandleValid(list));
  EXPECT_EQ(DLGetCount(list), -1);
  EXPECT_EQ(DisposeDList(list, nullptr, 0), 0);
}

TEST_F(DListTest, WalkMayDetachAndFreeEachNode) {
  Fill({1, 2, 3});
  // The callback frees the node being visited, so this passes only if the walk does not need that
  // node's link afterwards.
  EXPECT_EQ(DLDoAllNodes(list_, DetachAndFree, 0, nullptr), 1);
  EXPECT_EQ(DLGetCount(list_), 0);
  EXPECT_EQ(DLGetFirst(list_), nullptr);
}

// A positive result means a belongs before b: for 1 and 2 this gives 1, so 1 goes first. The
// difference is narrowed to 16 bits, so values must lie close enough together for it to fit.
SInt16 Ascending(Node a, Node b, long) { return SInt16(ValueOf(b) - ValueOf(a)); }
SInt16 Descending(Node a, Node b, long) { return SInt16(ValueOf(a) - ValueOf(b)); }

TEST_F(DListTest, SortOrdersByTheCallback) {
  struct Case {
    const char* name;
    Seq input;
    DLCompareProc compare;
    Seq expected;
  } const cases[] = {
      {"ascending", {3, 1, 2}, Ascending, {1, 2, 3}},
      {"descending", {3, 1, 2}, Descending, {3, 2, 1}},
      {"longer", {5, 9, 1, 7, 3, 8, 2}, Ascending, {1, 2, 3, 5, 7, 8, 9}},
      {"single", {4}, Ascending, {4}},
  };
  for (const auto& c : cases) {
    for (SInt32 v : c.input) {
      Node n = MakeNode(v);
      DLAddNode2Current(list_, n, kDLInsertAfter);
    }
    // Filling leaves the last node current. Choosing the first instead makes the check stronger:
    // in the ascending case 3 starts first and ends last, and must still be current.
    Node current = DLSetCurrentFirst(list_);
    EXPECT_EQ(DLSortAllNodes(list_, c.compare, 0), 1) << c.name;
    EXPECT_EQ(Order(), c.expected) << c.name;
    EXPECT_EQ(DLGetCurrent(list_), current) << c.name;
    // Empties the list without disposing of it, so the next case starts from nothing.
    DLDoAllNodes(list_, DetachAndFree, 0, nullptr);
  }
  EXPECT_EQ(DLSortAllNodes(list_, Ascending, 0), 0);  // empty
  Fill({2, 1});
  EXPECT_EQ(DLSortAllNodes(list_, nullptr, 0), 0);
  EXPECT_EQ(DLSortAllNodes(nullptr, Ascending, 0), 0);
}

TEST_F(DListTest, SortIsStable) {
  // value is the key, tag the insertion order.
  auto n = Fill({2, 1, 2, 1, 2, 1});
  ASSERT_EQ(DLSortAllNodes(list_, Ascending, 0), 1);
  std::vector<std::pair<SInt32, SInt32>> got;
  // Reads the pairs in list order. The keys 2 carry tags 0, 2, 4 and the keys 1 carry 1, 3, 5, and
  // each group must keep its tags rising.
  for (Node x = DLGetFirst(list_); x; x = (*x)->next) got.push_back({ValueOf(x), TagOf(x)});
  const std::vector<std::pair<SInt32, SInt32>> want = {{1, 1}, {1, 3}, {1, 5}, {2, 0}, {2, 2}, {2, 4}};
  EXPECT_EQ(got, want);
}

// ---- Validity ------------------------------------------------------------

TEST_F(DListTest, WrongSizeBlocksAreRefused) {
  auto n = Fill({1});
  // A list header one byte off either way, even with the right contents.
  for (Size delta : {Size(-1), Size(1)}) {
    Handle h = NewHandle(GetHandleSize(list_) + delta);
    // Copies no more than the smaller block holds, so the short block is not overrun.
    BlockMove(*list_, *h, std::min(GetHandleSize(h), GetHandleSize(list_)));
    // The header stores its own handle after two pointers. Patching it in leaves the size as the
    // thing that is wrong.
    std::memcpy(*h + 2 * sizeof(void*), &h, sizeof h);  // self
    auto bad = reinterpret_cast<DListID>(h);
    EXPECT_EQ(DLGetCount(bad), -1) << delta;
    EXPECT_EQ(DLGetFirst(bad), nullptr);
    EXPECT_EQ(DisposeDList(bad, nullptr, 0), 0);
    DisposeHandle(h);
  }
  // A header copied to another handle does not name itself.
  Handle copy = list_;
  // HandToHand replaces copy with a new handle to the same bytes. Size and contents are right, but
  // the stored handle is still that of list_.
  ASSERT_EQ(HandToHand(&copy), noErr);
  EXPECT_EQ(DLGetCount(copy), -1);
  DisposeHandle(copy);

  // A node block smaller than the link fields is never written.
  Handle small = NewHandleClear(sizeof(KVsaNode) - 1);
  // The reference n[0] is valid, so the block's size decides the refusal.
  EXPECT_EQ(DLAddNode(list_, reinterpret_cast<Node>(small), n[0], kDLInsertAfter), nullptr);
  DisposeHandle(small);
  EXPECT_EQ(Order(), Seq({1}));
}

TEST_F(DListTest, StaleNodeInAReusedSlotIsRefused) {
  auto n = Fill({1, 2, 3});
  // Taken while the node is still linked, so it holds pointers to both neighbours. The detach then
  // joins those neighbours to each other.
  const KVsaNode leftover = **n[1];  // what the freed block held
  ASSERT_EQ(DLDeattachNode(n[1]), n[1]);
  FreeNode(n[1]);
  EXPECT_EQ(DLValidateNode(n[1]), nullptr);

  // Churn until the Memory Manager hands the slot out again, then make the
  // new block look exactly like the old node's leftovers.
  Handle reused = nullptr;
  for (int i = 0; i < 100000 && !reused; ++i) {
    Handle h = NewHandle(sizeof(TestNode));
    // Compares handle values only; the freed block is not read.
    if (h == reinterpret_cast<Handle>(n[1]))
      reused = h;
    else
      DisposeHandle(h);
  }
  ASSERT_NE(reused, nullptr);
  KVsaNode mimic = leftover;
  // The forged node now claims the right list and real neighbours. What gives it away is that n[0]
  // and n[2] no longer point back at it.
  mimic.owner = list_;
  std::memcpy(*reused, &mimic, sizeof mimic);

  Node stale = n[1];
  EXPECT_EQ(DLValidateNode(stale), nullptr);
  EXPECT_EQ(DLDeattachNode(stale), nullptr);
  EXPECT_EQ(DLSetCurrent(stale), nullptr);
  EXPECT_EQ(DLMoveNode(stale, 1), 0);
  EXPECT_EQ(DLIsCurrentNode(stale), 0);
  EXPECT_EQ(DLValidateNodeInList(list_, stale), 0);
  // None of the refused calls may have changed the list, which still runs straight from 1 to 3.
  EXPECT_EQ(Order(), Seq({1, 3}));
  DisposeHandle(reused);
}

TEST_F(DListTest, NodeFreedWhileLinkedIsNotFollowed) {
  auto n = Fill({1, 2, 3});
  FreeNode(n[1]);  // the caller's mistake: still linked
  WalkLog log;
  // The walk ends at the broken link and reports 1, since no callback asked it to stop. Only the
  // first value was logged.
  EXPECT_EQ(DLDoAllNodes(list_, Record, reinterpret_cast<long>(&log), nullptr), 1);
  EXPECT_EQ(log.seen, Seq({1}));
  // The first step would reach the freed block, so the result stays at the last valid node, here
  // the starting one.
  EXPECT_EQ(DLGetNextNode(n[0], 2), n[0]);
  EXPECT_EQ(DLValidateNode(n[2]), nullptr);  // its predecessor is gone
  // Repair by hand so the fixture can clean up.
  (*n[0])->next = nullptr;
  (*n[2])->owner = nullptr;
  // This node is now unlinked by hand, so TearDown must free it as a loose one, while n[0] is
  // still reached through the list.
  loose_.push_back(n[2]);
}

// Uses no fixture because the list is disposed of at once; only its stale handle value is passed
// on.
TEST(DList, StaleListIsRefused) {
  DListID list = NewDList();
  ASSERT_EQ(DisposeDList(list, nullptr, 0), 1);
  Node n = MakeNode(1);
  EXPECT_EQ(DLAddNode(list, n, nullptr, kDLInsertAfter), nullptr);
  EXPECT_EQ(DLGetCount(list), -1);
  EXPECT_EQ(DLGetCurrent(list), nullptr);
  EXPECT_EQ(DLDoAllNodes(list, Record, 0, nullptr), -1);
  FreeNode(n);
}

}  // namespace
