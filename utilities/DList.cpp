// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/DList.h>

#include <toolbox/Memory.h>

#include <cstdlib>

#include "HandleBlock.h"

namespace {

// The header block. In memory only, so it holds native handles; its exact
// size is part of the validity check.
struct DListHeader {
  KVsaNode** first;    // null when empty
  SInt32 count;        // nodes reachable from first
  DListID self;        // the header's own handle
  KVsaNode** current;  // null exactly when the list is empty
  SInt32 spare;        // always 0
};

DListHeader* HeaderOf(DListID list) {
  char* block = utilkit::CheckedBlock(list, sizeof(DListHeader), true);
  if (!block) return nullptr;
  auto* header = reinterpret_cast<DListHeader*>(block);
  return header->self == list ? header : nullptr;
}

// The link fields of a live node block, whatever it is linked into.
KVsaNode* LinksOf(KVsaNode** node) {
  return reinterpret_cast<KVsaNode*>(utilkit::CheckedBlock(reinterpret_cast<Handle>(node), sizeof(KVsaNode), false));
}

// The link fields of a live node block that names `list` as its owner.
KVsaNode* MemberLinks(KVsaNode** node, DListID list) {
  KVsaNode* links = LinksOf(node);
  return (links && links->owner == list) ? links : nullptr;
}

// The neighbour of a member in one direction, or null at the end or where
// the link does not lead to a live member of the same list.
KVsaNode** Step(const KVsaNode* links, bool forward) {
  KVsaNode** to = forward ? links->next : links->previous;
  return MemberLinks(to, links->owner) ? to : nullptr;
}

struct Linked {
  KVsaNode* links;
  DListHeader* header;
};

// A node that is really linked: a live block of node size, owned by a valid
// list, and reached from its previous node (or first in the list). The last
// test refuses a stale handle whose slot now holds leftover bytes that still
// name the list.
bool Resolve(KVsaNode** node, Linked& out) {
  KVsaNode* links = LinksOf(node);
  if (!links) return false;
  DListHeader* header = HeaderOf(links->owner);
  if (!header) return false;
  if (links->previous) {
    KVsaNode* prev = MemberLinks(links->previous, links->owner);
    if (!prev || prev->next != node) return false;
  } else if (header->first != node) {
    return false;
  }
  out = {links, header};
  return true;
}

KVsaNode** Unlink(KVsaNode** node, const Linked& n) {
  DListHeader* header = n.header;
  KVsaNode* links = n.links;
  if (header->count <= 0) return nullptr;
  if (header->current == node) header->current = links->next ? links->next : links->previous;
  if (header->first == node) header->first = links->next;
  if (KVsaNode* next = MemberLinks(links->next, links->owner)) next->previous = links->previous;
  if (KVsaNode* prev = MemberLinks(links->previous, links->owner)) prev->next = links->next;
  links->owner = nullptr;
  --header->count;
  return node;
}

SInt32 Walk(DListID list, DLVisitProc visit, long refCon, KVsaNode*** at, bool forward) {
  if (!HeaderOf(list) || !visit) return -1;
  KVsaNode** node = nullptr;
  Linked start;
  if (at && Resolve(*at, start) && start.links->owner == list) {
    node = *at;
  } else {
    node = forward ? DLGetFirst(list) : DLGetLast(list);
  }
  // Each node is checked again after the previous callback ran, since the
  // callback may have freed or unlinked it.
  while (KVsaNode* links = MemberLinks(node, list)) {
    KVsaNode** following = forward ? links->next : links->previous;
    if (visit(node, refCon)) {
      if (at) *at = node;
      return 0;
    }
    node = following;
  }
  return 1;
}

}  // namespace

DListID NewDList() {
  Handle h = NewHandleClear(sizeof(DListHeader));
  if (!h) return nullptr;
  reinterpret_cast<DListHeader*>(*h)->self = h;
  return h;
}

SInt32 DisposeDList(DListID list, DLVisitProc visit, long refCon) {
  if (!HeaderOf(list)) return 0;
  if (visit) Walk(list, visit, refCon, nullptr, true);
  // Looked up again: the callbacks ran in between.
  DListHeader* header = HeaderOf(list);
  if (!header) return 0;
  // A later block that reuses this memory must not pass for a list.
  header->self = nullptr;
  DisposeHandle(list);
  return 1;
}

KVsaNode** DLAddNode(DListID list, KVsaNode** node, KVsaNode** ref, SInt16 position) {
  DListHeader* header = HeaderOf(list);
  KVsaNode* links = LinksOf(node);
  if (!header || !links) return nullptr;
  Linked already;
  if (Resolve(node, already)) return nullptr;  // linking it twice would corrupt both chains

  if (!header->first) {
    links->previous = nullptr;
    links->next = nullptr;
    header->first = node;
  } else {
    Linked r;
    if (!Resolve(ref, r) || r.links->owner != list) return nullptr;
    if (position == kDLInsertBefore) {
      links->next = ref;
      links->previous = r.links->previous;
      if (KVsaNode* prev = MemberLinks(links->previous, list)) prev->next = node;
      r.links->previous = node;
    } else {
      links->previous = ref;
      links->next = r.links->next;
      if (KVsaNode* next = MemberLinks(links->next, list)) next->previous = node;
      r.links->next = node;
    }
    if (!links->previous) header->first = node;
  }
  links->owner = list;
  ++header->count;
  header->current = node;
  return node;
}

KVsaNode** DLAddNode2Current(DListID list, KVsaNode** node, SInt16 position) {
  DListHeader* header = HeaderOf(list);
  return header ? DLAddNode(list, node, header->current, position) : nullptr;
}

KVsaNode** DLDeattachNode(KVsaNode** node) {
  Linked n;
  return Resolve(node, n) ? Unlink(node, n) : nullptr;
}

KVsaNode** DLDeattachCurrentNode(DListID list) { return DLDeattachNode(DLGetCurrent(list)); }

SInt32 DLMoveNode(KVsaNode** node, SInt16 distance) {
  Linked n;
  if (!Resolve(node, n)) return 0;
  KVsaNode** target = DLGetNextNode(node, distance);
  if (target == node) return 1;
  const DListID list = n.links->owner;
  KVsaNode** current = n.header->current;
  if (!Unlink(node, n)) return 0;
  DLAddNode(list, node, target, distance >= 0 ? kDLInsertAfter : kDLInsertBefore);
  if (DListHeader* header = HeaderOf(list)) header->current = current;
  return 1;
}

SInt32 DLMoveCurrentNode(DListID list, SInt16 distance) { return DLMoveNode(DLGetCurrent(list), distance); }

SInt32 DLGetCount(DListID list) {
  DListHeader* header = HeaderOf(list);
  return header ? header->count : -1;
}

KVsaNode** DLGetFirst(DListID list) {
  DListHeader* header = HeaderOf(list);
  return header ? header->first : nullptr;
}

KVsaNode** DLGetLast(DListID list) {
  DListHeader* header = HeaderOf(list);
  if (!header) return nullptr;
  KVsaNode** node = header->current;
  KVsaNode* links = MemberLinks(node, list);
  if (!links) return nullptr;
  while (KVsaNode** next = Step(links, true)) {
    node = next;
    links = MemberLinks(node, list);
  }
  return node;
}

KVsaNode** DLGetCurrent(DListID list) {
  DListHeader* header = HeaderOf(list);
  return header ? header->current : nullptr;
}

KVsaNode** DLSetCurrent(KVsaNode** node) {
  Linked n;
  if (!Resolve(node, n)) return nullptr;
  n.header->current = node;
  return node;
}

KVsaNode** DLSetCurrentFirst(DListID list) { return DLSetCurrent(DLGetFirst(list)); }

KVsaNode** DLSetCurrentLast(DListID list) { return DLSetCurrent(DLGetLast(list)); }

KVsaNode** DLGetNextNode(KVsaNode** node, SInt16 distance) {
  Linked n;
  if (!Resolve(node, n)) return nullptr;
  const bool forward = distance > 0;
  KVsaNode* links = n.links;
  for (int steps = std::abs(int(distance)); steps > 0; --steps) {
    KVsaNode** next = Step(links, forward);
    if (!next) break;
    node = next;
    links = LinksOf(node);
  }
  return node;
}

KVsaNode** DLGetCurrentNextNode(DListID list, SInt16 distance) {
  return DLGetNextNode(DLGetCurrent(list), distance);
}

SInt32 DLIsFirst(KVsaNode** node) {
  Linked n;
  return Resolve(node, n) && !n.links->previous;
}

SInt32 DLIsLast(KVsaNode** node) {
  Linked n;
  return Resolve(node, n) && !n.links->next;
}

SInt32 DLIsCurrentNode(KVsaNode** node) {
  Linked n;
  return Resolve(node, n) && n.header->current == node;
}

SInt32 DLIsCurrentFirst(DListID list) { return DLIsFirst(DLGetCurrent(list)); }

SInt32 DLIsCurrentLast(DListID list) { return DLIsLast(DLGetCurrent(list)); }

KVsaNode** DLValidateNode(KVsaNode** node) {
  Linked n;
  return Resolve(node, n) ? node : nullptr;
}

SInt32 DLValidateNodeInList(DListID list, KVsaNode** node) {
  DListHeader* header = HeaderOf(list);
  if (!header || !node) return 0;
  for (KVsaNode** at = header->first; KVsaNode* links = MemberLinks(at, list); at = Step(links, true))
    if (at == node) return 1;
  return 0;
}

SInt32 DLDoAllNodes(DListID list, DLVisitProc visit, long refCon, KVsaNode*** at) {
  return Walk(list, visit, refCon, at, true);
}

SInt32 DLDoAllNodesBackwards(DListID list, DLVisitProc visit, long refCon, KVsaNode*** at) {
  return Walk(list, visit, refCon, at, false);
}

SInt32 DLSortAllNodes(DListID list, DLCompareProc compare, long refCon) {
  DListHeader* header = HeaderOf(list);
  if (!header || !header->first || !compare) return 0;
  for (SInt32 pass = header->count - 1; pass >= 1; --pass) {
    KVsaNode** a = DLGetFirst(list);
    for (SInt32 i = 0; i < pass; ++i) {
      KVsaNode* links = MemberLinks(a, list);
      KVsaNode** b = links ? Step(links, true) : nullptr;
      if (!b) break;
      // A negative answer moves a one place on, behind b; a is compared again next.
      if (compare(a, b, refCon) < 0) {
        DLMoveNode(a, 1);
      } else {
        a = b;
      }
    }
  }
  return 1;
}
