// SPDX-License-Identifier: GPL-3.0-or-later
// DList: a doubly linked list of relocatable blocks that remembers a current
// node. The list only links and unlinks; the caller allocates every node as
// a handle whose block begins with a KVsaNode, followed by the caller's own
// data, and the caller frees it:
//
//   struct JobNode { KVsaNode link; SInt32 value; };
//   auto node = reinterpret_cast<KVsaNode**>(NewHandleClear(sizeof(JobNode)));
//
// A list is identified by its header handle (DListID). The header and the
// link fields are in-memory records holding native handles, so a header
// block is exactly the size of the private header record and a node block
// is at least sizeof(KVsaNode) bytes (three handles).
//
// Every operation validates what it is given through the Memory Manager: a
// null, disposed, purged or wrong-size handle, a header that does not name
// itself, or a node that its list does not reach from its neighbour is
// refused (0, -1 or null as documented) and nothing changes. Links met while
// walking are validated the same way, so a node disposed while still linked
// ends a walk instead of being followed.
//
// Lists are not shared between threads without the caller's locking.
#pragma once

#include <toolbox/MacTypes.h>

using DListID = Handle;

struct KVsaNode {
  KVsaNode** previous;  // null for the first node
  KVsaNode** next;      // null for the last node
  DListID owner;        // the list the node is linked into; null once detached
};

// Walk callback: nonzero stops the walk. refCon is the caller's value,
// pointer-width so it may carry a pointer.
using DLVisitProc = SInt16 (*)(KVsaNode** node, long refCon);
// Sort callback: negative means a must come after b.
using DLCompareProc = SInt16 (*)(KVsaNode** a, KVsaNode** b, long refCon);

// Insertion positions: before the reference node, or (any other value) after it.
enum : SInt16 { kDLInsertAfter = 0, kDLInsertBefore = 1 };

// A new empty list, or null when memory is short.
DListID NewDList();
// Walks the nodes forwards calling visit (which may free the node it is
// given) until it returns nonzero, then frees the header. A null visit skips
// the walk. 1, or 0 for an invalid list (nothing freed).
SInt32 DisposeDList(DListID list, DLVisitProc visit, long refCon);

// Links node before or after ref and makes it current; into an empty list
// the reference is ignored. Returns node, or null when refused: an invalid
// list, a node block too small or already linked, or a reference that is
// not a node of this list.
KVsaNode** DLAddNode(DListID list, KVsaNode** node, KVsaNode** ref, SInt16 position);
KVsaNode** DLAddNode2Current(DListID list, KVsaNode** node, SInt16 position);
// Unlinks the node from its list (its own previous and next fields are left
// as they were; owner becomes null). When it was current, the current node
// becomes its next node, or its previous one when it was last. Returns the
// node, or null.
KVsaNode** DLDeattachNode(KVsaNode** node);
KVsaNode** DLDeattachCurrentNode(DListID list);
// Moves the node up to `distance` places (positive towards the end), never
// past an end. The current node stays the same node. 1 when moved or
// already there, 0 when refused.
SInt32 DLMoveNode(KVsaNode** node, SInt16 distance);
SInt32 DLMoveCurrentNode(DListID list, SInt16 distance);

// -1 for an invalid list.
SInt32 DLGetCount(DListID list);
KVsaNode** DLGetFirst(DListID list);
KVsaNode** DLGetLast(DListID list);
KVsaNode** DLGetCurrent(DListID list);
// Makes the node its list's current node; returns it, or null.
KVsaNode** DLSetCurrent(KVsaNode** node);
KVsaNode** DLSetCurrentFirst(DListID list);
KVsaNode** DLSetCurrentLast(DListID list);
// The node `distance` places away, stopping at the first or last node; the
// node itself for 0; null for an invalid node.
KVsaNode** DLGetNextNode(KVsaNode** node, SInt16 distance);
KVsaNode** DLGetCurrentNextNode(DListID list, SInt16 distance);

SInt32 DLIsFirst(KVsaNode** node);
SInt32 DLIsLast(KVsaNode** node);
SInt32 DLIsCurrentNode(KVsaNode** node);
SInt32 DLIsCurrentFirst(DListID list);
SInt32 DLIsCurrentLast(DListID list);
// The node when it is a valid linked node, else null.
KVsaNode** DLValidateNode(KVsaNode** node);
// 1 when the list is valid and a forward walk meets the node.
SInt32 DLValidateNodeInList(DListID list, KVsaNode** node);

// Calls visit for each node, reading the next node before each call so the
// callback may free the one it is given. Starts at *at when `at` holds a
// node of this list, else at the first (last, backwards) node. Returns 0 when
// visit stopped the walk (the node is stored through `at` when given), 1 when
// every node was visited (`at` untouched), -1 for an invalid list or a null
// callback.
SInt32 DLDoAllNodes(DListID list, DLVisitProc visit, long refCon, KVsaNode*** at);
SInt32 DLDoAllNodesBackwards(DListID list, DLVisitProc visit, long refCon, KVsaNode*** at);

// Stable bubble sort over the links: afterwards compare(a, next of a) >= 0
// throughout. The current node stays the same node. 1, or 0 for an invalid
// or empty list or a null callback.
SInt32 DLSortAllNodes(DListID list, DLCompareProc compare, long refCon);
