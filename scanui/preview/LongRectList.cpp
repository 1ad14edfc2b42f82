// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangle lists of the preview's display update.
#include <glimmerset/LongRectList.h>
#include <glimmerset/AutoFunctions.h>

#include <servicore/JobDatabase.h>
#include <servicore/PreviewImage.h>

#include <toolbox/Memory.h>
#include <utilkit/LongRect.h>

#include <array>

namespace {

using Pieces = std::array<LONGRECT, kSectStripCount>;

LongRectNode* NewNode(const LONGRECT& rect, UInt32 job) {
  // NewPtrClear zeroes the block, so next starts out null and a node appended last already ends
  // its chain.
  auto* node = reinterpret_cast<LongRectNode*>(NewPtrClear(sizeof(LongRectNode)));
  if (node) {
    node->rect = rect;
    node->job = job;
  }
  return node;
}

void FreeNode(LongRectNode* node) { DisposePtr(reinterpret_cast<Ptr>(node)); }

// A piece counts as absent only when top and bottom are both zero. A strip from top 0 to bottom 10
// is still present, because one non-zero edge is enough.
bool Present(const LONGRECT& piece) { return piece.top != 0 || piece.bottom != 0; }

// The present pieces, in the order left, right, top, bottom.
int PresentPieces(const Pieces& pieces, LONGRECT* out) {
  int n = 0;
  for (const LONGRECT& p : pieces)
    if (Present(p)) out[n++] = p;
  return n;
}

// `count` cleared nodes chained together, or null (none kept) when memory
// runs out.
LongRectNode* NewChain(const LONGRECT* rects, int count, LongRectNode** last) {
  LongRectNode* first = nullptr;
  LongRectNode* tail = nullptr;
  for (int i = 0; i < count; ++i) {
    LongRectNode* node = NewNode(rects[i], 0);
    if (!node) {
      // The nodes made so far hang from first and end in null, so the partial chain can be freed
      // whole. In this case the caller's last is left unwritten.
      DestroyLongRectList(first);
      return nullptr;
    }
    (tail ? tail->next : first) = node;
    tail = node;
  }
  if (last) *last = tail;
  return first;
}

const UISB* Settings(UISB** job) { return job && *job ? *job : nullptr; }

}  // namespace

// The list keeps the array's order and its nodes carry job 0. Empty input succeeds with a null
// list, so callers must tell it from a failure by the return value.
SInt16 LongRectArray2LongRectList(const LONGRECT* rects, SInt16 count, LongRectNode** list) {
  if (!list) return kLongRectListMemErr;
  *list = nullptr;
  if (!rects || count < 1) return 0;
  LongRectNode* last = nullptr;
  LongRectNode* first = NewChain(rects, count, &last);
  if (!first) return kLongRectListMemErr;
  *list = first;
  return 0;
}

// Returns 0 with a null array for an empty list, an oversized one or a failed allocation alike. On
// success the caller owns the block obtained from NewPtr.
SInt16 LongRectList2LongRectArray(const LongRectNode* list, LONGRECT** array) {
  if (!array) return 0;
  *array = nullptr;
  SInt32 count = 0;
  for (const LongRectNode* n = list; n; n = n->next) ++count;
  // The count is returned as SInt16, so 32768 nodes would no longer fit.
  if (count == 0 || count > 0x7FFF) return 0;
  auto* out = reinterpret_cast<LONGRECT*>(NewPtr(Size(count) * Size(sizeof(LONGRECT))));
  if (!out) return 0;
  SInt32 i = 0;
  for (const LongRectNode* n = list; n; n = n->next) out[i++] = n->rect;
  *array = out;
  return SInt16(count);
}

void DestroyLongRectList(LongRectNode* list) {
  while (list) {
    // The link has to be read before the node that holds it is freed.
    LongRectNode* next = list->next;
    FreeNode(list);
    list = next;
  }
}

// Compares each node n with the nodes after it and cuts away what n already covers. The earlier
// rectangle stays whole and the later one is trimmed, dropped or split, except where n lies inside
// m and n itself goes.
SInt16 DisjointLongRectList(LongRectNode** list) {
  if (!list) return 0;
  LongRectNode* before = nullptr;  // the node before n
  LongRectNode* n = *list;
  while (n && n->next) {
    bool freedN = false;
    LongRectNode* prev = n;
    LongRectNode* m = n->next;
    while (m) {
      LONGRECT common{};
      Pieces pieces{};
      const SInt32 overlap = SectLongRect(&n->rect, &m->rect, &common, pieces.data());
      if (overlap == 0) {
        prev = m;
        m = m->next;
      } else if (overlap == -1 || overlap == 3) {
        // n already covers m entirely, so m goes. prev stays put because it now precedes the next
        // candidate.
        prev->next = m->next;
        FreeNode(m);
        m = prev->next;
      } else if (overlap == 1) {
        LONGRECT present[kSectStripCount];
        const int count = PresentPieces(pieces, present);
        LongRectNode* last = nullptr;
        // m is reused for the first piece, so only the others need nodes: three pieces take two
        // new ones. Allocating before m changes lets a failure leave the list intact.
        LongRectNode* extra = count > 1 ? NewChain(present + 1, count - 1, &last) : nullptr;
        if (count > 1 && !extra) {
          // No memory for the pieces: m stays whole and overlapping.
          prev = m;
          m = m->next;
          continue;
        }
        if (count > 0) m->rect = present[0];
        if (extra) {
          last->next = m->next;
          m->next = extra;
        }
        // The pieces lie outside n, so the walk steps over them to the node that followed m.
        prev = extra ? last : m;
        m = prev->next;
      } else {  // n lies strictly inside m
        // m covers n, so n is unlinked through before, or through the list head if n was first.
        // The outer loop then resumes at the following node with before unchanged.
        LongRectNode* following = n->next;
        (before ? before->next : *list) = following;
        FreeNode(n);
        n = following;
        freedN = true;
        break;
      }
    }
    if (!freedN) {
      before = n;
      n = n->next;
    }
  }
  return 0;
}

// Stamps the job's id on the parts of the list inside its scan frame. Claimed nodes are gathered
// at the front and claimMarker points to the last of them, so a later call with the same marker
// starts behind it and leaves earlier claims alone. Start with a null marker for a fresh list.
void CheckJobWithLongRectList(UISB** job, LongRectNode** list, LongRectNode** claimMarker) {
  const UISB* settings = Settings(job);
  if (!settings || !list || !claimMarker) return;
  const LONGRECT frame = settings->rect(uisb::kScanFrame);
  const UInt32 id = settings->u32(uisb::kJobID);
  LongRectNode* q = *claimMarker;
  LongRectNode* n = q ? q->next : *list;
  while (n) {
    LONGRECT common{};
    Pieces pieces{};
    const SInt32 overlap = SectLongRect(&frame, &n->rect, &common, pieces.data());
    if (overlap == 0) {
      q = n;
      n = n->next;
      continue;
    }
    // With 2 the frame lies inside this node, and -1 leaves no pieces outside it. In a disjoint
    // list no later node can then hold any of the frame, so the walk ends after this one.
    const bool last = overlap == 2 || overlap == -1;
    if (overlap == 1 || overlap == 2) {
      LONGRECT present[kSectStripCount];
      const int count = PresentPieces(pieces, present);
      LongRectNode* tail = nullptr;
      LongRectNode* outside = count > 0 ? NewChain(present, count, &tail) : nullptr;
      if (count > 0 && !outside) {
        // No memory for the pieces outside the frame: n stays unclaimed.
        q = n;
        n = n->next;
        if (last) break;
        continue;
      }
      if (outside) {
        // The pieces outside the frame go in before n with job 0, still free for another job.
        // Moving q to their tail keeps it directly before n, as the unlinking below needs.
        tail->next = n;
        (q ? q->next : *list) = outside;
        q = tail;
      }
    }
    n->rect = common;
    n->job = id;
    LongRectNode* following = n->next;
    // When q is the marker, or both are null, n already sits right behind the claimed nodes and
    // need not move. Otherwise it is unlinked and put there: if B and then C are claimed from A,
    // B, C, the list becomes B, A, C and then B, C, A.
    if (q == *claimMarker) {
      *claimMarker = n;
      q = n;
    } else {
      (q ? q->next : *list) = following;
      if (*claimMarker) {
        n->next = (*claimMarker)->next;
        (*claimMarker)->next = n;
      } else {
        n->next = *list;
        *list = n;
      }
      *claimMarker = n;
    }
    if (last) break;
    n = following;
  }
}

// Joins rectangles of the same job that share a full edge. Only an unbroken run of equal job
// values is searched, so it depends on each job's nodes standing together.
void CleanUpLongRectList(LongRectNode** list, LongRectNode**) {
  if (!list) return;
  for (LongRectNode* n = *list; n && n->next; n = n->next) {
    LongRectNode* r = n;
    LongRectNode* m = n->next;
    while (m && m->job == n->job) {
      LONGRECT& a = n->rect;
      const LONGRECT& b = m->rect;
      bool merged = true;
      // Same top and bottom with touching sides: 0 to 10 and 10 to 20 across become 0 to 20. The
      // next branch does the same for stacked rectangles.
      if (a.top == b.top && a.bottom == b.bottom && (a.left == b.right || a.right == b.left)) {
        if (a.left == b.right)
          a.left = b.left;
        else
          a.right = b.right;
      } else if (a.left == b.left && a.right == b.right && (a.top == b.bottom || a.bottom == b.top)) {
        if (a.top == b.bottom)
          a.top = b.top;
        else
          a.bottom = b.bottom;
      } else {
        merged = false;
      }
      if (merged) {
        // r stays where it is after a merge, since its new next node has yet to be compared with
        // the grown rectangle.
        r->next = m->next;
        FreeNode(m);
      } else {
        r = m;
      }
      m = r->next;
    }
  }
}

namespace {

// A missing preview image is reported as kPVKindNone, so callers need no null check.
UInt32 PreviewState() {
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  return image ? image->flags & kPVKindMask : kPVKindNone;
}

}  // namespace

// The settings alone can decide the answer. Only for image types 4 and 7 does it also count that
// the job owns a node in the list.
Boolean IsAnyAutoUpdateNeeded(UInt32 jobID, UISB** job, const LongRectNode* list) {
  UISB* settings = job && *job ? *job : nullptr;
  if (!settings) return false;
  if (settings->u16(uisb::kAutoFlags) & uisb::kAutoRecompute) return true;
  if (AUTMCheckAutoFlagsUisb(settings, long(kAutoAllFunctions), AUTMPreviewStage())) return true;
  const SInt16 type = settings->s16(uisb::kImageType);
  if (type != 4 && type != 7) return false;
  for (const LongRectNode* n = list; n; n = n->next)
    if (n->job == jobID) return true;
  return false;
}

namespace {

// Widens a rectangle to take in another.
void Widen(LONGRECT* r, const LONGRECT& by) {
  if (by.left < r->left) r->left = by.left;
  if (by.top < r->top) r->top = by.top;
  if (by.right > r->right) r->right = by.right;
  if (by.bottom > r->bottom) r->bottom = by.bottom;
}

}  // namespace

// Visits the current job first, then the others, and makes the list cover the full scan frame of
// each job that needs an automatic update. Returns 0 if nothing changed, 1 if the list changed, or
// memFullErr.
SInt16 WMPW_FixRectListForAutoFunctions(LongRectNode** list) {
  const UInt32 state = PreviewState();
  if ((state != kPVKindOverview && state != kPVKindPrescan) || !list) return 0;
  // oldFirst marks where the original nodes begin; those ahead of it were added here.
  LongRectNode* oldFirst = *list;
  SInt16 result = 0;
  const SJDBJobID current = SJDBGetCur();
  SJDBJobID job = current;
  SJDBJobID walk = SJDBFirst();
  bool walkDone = walk == kSJDBNoJob;
  while (job != kSJDBNoJob && result >= 0) {
    Handle settings = nullptr;
    if (SJDBGetUISB(job, nullptr, &settings) && settings &&
        IsAnyAutoUpdateNeeded(job, reinterpret_cast<UISB**>(settings), oldFirst)) {
      const LONGRECT frame = reinterpret_cast<UISB*>(*settings)->rect(uisb::kScanFrame);
      // If the current job already owns the first node, widening that node to the frame avoids an
      // allocation.
      if (job == current && oldFirst && oldFirst->job == current) {
        Widen(&oldFirst->rect, frame);
        result = 1;
      } else if (LongRectNode* node = NewNode(frame, job)) {
        node->next = *list;
        *list = node;
        // The new node covers the whole frame, so the job's original nodes are redundant. The
        // search for them starts at oldFirst, which spares the node just added.
        LongRectNode** link = list;
        while (*link != oldFirst) link = &(*link)->next;
        while (*link) {
          LongRectNode* victim = *link;
          if (victim->job != job) {
            link = &victim->next;
            continue;
          }
          // oldFirst must move on before its node is freed, as later rounds still use it.
          if (victim == oldFirst) oldFirst = victim->next;
          *link = victim->next;
          FreeNode(victim);
        }
        result = 1;
      } else {
        // This error is negative, so it ends the outer loop; changes made for earlier jobs stay in
        // the list.
        result = memFullErr;
      }
    }
    // The next job: every other job in the database's order.
    job = kSJDBNoJob;
    while (!walkDone) {
      const SJDBJobID candidate = walk;
      const SJDBJobID next = SJDBNext(walk, 1);
      // The end shows either as no job or as the same job again. candidate was saved beforehand,
      // so the last job is still handled.
      walkDone = next == walk || next == kSJDBNoJob;
      walk = next;
      // The current job had its turn in the first round and is passed over here.
      if (candidate != current) {
        job = candidate;
        break;
      }
    }
  }
  return result;
}
