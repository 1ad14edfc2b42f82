// SPDX-License-Identifier: GPL-3.0-or-later
// Block lists, 32-bit arrays and the corner geometry of the document-area
// detection.
#include "DocumentBlocks.h"

#include <pixelmill/WinPort.h>
#include <toolbox/Memory.h>

#include <cmath>
#include <utility>

// Keeps document-area blocks in linked lists, then measures and squares the corners found from
// them. A list threads two parallel chains, the node pointers and the handles that own the nodes,
// and every change must move both together. The array helpers address a flat array by row and
// column without bounds checks. The corner functions build on each other: AnalyzeAngle rates a
// corner, ModifyCornerPoint makes its angle right, and Compute4THCorner derives the corner
// opposite.
SInt32* AssignArray32(SInt32* dst, UInt16 dstLength, SInt32 row, SInt32 column, const SInt32* src,
                      UInt16 srcLength, SInt32 srcRow, SInt32 srcColumn) {
  dst[Size(row) * dstLength + column] = src[Size(srcRow) * srcLength + srcColumn];
  return dst;
}

SInt32 GetArrayValue32(const SInt32* a, UInt16 length, SInt32 row, SInt32 column) {
  return a[Size(row) * length + column];
}

SInt32* SetArrayValue32(SInt32* a, UInt16 length, SInt32 row, SInt32 column, SInt32 value) {
  a[Size(row) * length + column] = value;
  return a;
}

namespace docarea {

// Appends at the tail. The view copies the image header and keeps its rowBytes, so the pixels stay
// shared and must outlive the list. A failed allocation leaves the list unchanged.
bool AddAreaBlock(AreaList& list, const IMAGEBUF& image, SInt32 x, SInt32 y, SInt32 w, SInt32 h) {
  Handle h0 = NewHandleClear(sizeof(AreaBlock));
  if (!h0) return false;
  auto* node = reinterpret_cast<AreaBlock*>(GlobalLock(h0));
  node->x = x;
  node->y = y;
  node->view = image;
  node->view.width = w;
  node->view.height = h;
  node->view.planes[0] = image.planes[0] + Size(y) * image.rowBytes + Size(x) * ViewChannels(image);
  AreaBlock** link = &list.first;
  Handle* linkHandle = &list.firstHandle;
  while (*link) {
    linkHandle = &(*link)->nextHandle;
    link = &(*link)->next;
  }
  *link = node;
  *linkHandle = h0;
  return true;
}

void FreeList(AreaList& list) {
  AreaBlock* node = list.first;
  Handle h = list.firstHandle;
  while (node) {
    // Both successors are read first because they live inside the node being disposed.
    AreaBlock* next = node->next;
    Handle nextHandle = node->nextHandle;
    HUnlock(h);
    DisposeHandle(h);
    node = next;
    h = nextHandle;
  }
  list = AreaList{};
}

// Relinks the nodes without copying them: keys 3, 1, 2 are taken as 3, 2, 1 and, each pushed to
// the front, end as 1, 2, 3. Equal keys come out in reverse of their old order.
void SortBKList(AreaList& list, SInt16 order) {
  auto key = [order](const AreaBlock* b) {
    return order == 0 ? std::pair(b->x, b->y) : std::pair(b->y, b->x);
  };
  AreaList sorted;
  while (list.first) {
    // Take the greatest remaining node (the first met on equal keys) to the front.
    AreaBlock** bestLink = &list.first;
    Handle* bestHandle = &list.firstHandle;
    AreaBlock** link = &list.first;
    Handle* linkHandle = &list.firstHandle;
    while (*link) {
      if (key(*link) > key(*bestLink)) {
        bestLink = link;
        bestHandle = linkHandle;
      }
      linkHandle = &(*link)->nextHandle;
      link = &(*link)->next;
    }
    AreaBlock* best = *bestLink;
    Handle bestH = *bestHandle;
    *bestLink = best->next;
    *bestHandle = best->nextHandle;
    best->next = sorted.first;
    best->nextHandle = sorted.firstHandle;
    sorted.first = best;
    sorted.firstHandle = bestH;
  }
  list = sorted;
}

namespace {
constexpr double kPi = 3.1415926535;  // as the angle bounds always used it
SInt32 Truncated(double v) { return v < 0 ? 0 : SInt32(v); }
}  // namespace

double AnalyzeAngle(const SInt32 a[2], const SInt32 b[2], const SInt32 c[2]) {
  const double ux = a[0] - b[0], uy = a[1] - b[1], vx = c[0] - b[0], vy = c[1] - b[1];
  const double lengths = std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy);
  if (lengths == 0) return 999.0;
  // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
  const double cosine = std::fmax(-1.0, std::fmin(1.0, (ux * vx + uy * vy) / lengths));
  const double theta = std::acos(cosine);
  // The deviation itself is measured from a full-precision right angle, so
  // a right angle deviates by exactly 0.
  if (kPi * 88 / 180 < theta && theta < kPi * 92 / 180) return std::fabs(M_PI / 2 - theta);
  return 999.0;
}

void ModifyCornerPoint(const SInt32 a[2], SInt32 b[2], const SInt32 c[2]) {
  // The two axis-parallel cases return early, which keeps m finite and nonzero below.
  if (b[0] == a[0]) {
    b[1] = c[1];
    return;
  }
  if (b[1] == a[1]) {
    b[0] = c[0];
    return;
  }
  // The foot of the perpendicular from c onto the line through a and b.
  const double m = double(b[1] - a[1]) / double(b[0] - a[0]);
  const double x = ((c[1] - b[1]) + b[0] * m + c[0] / m) / (1 / m + m);
  const double y = (b[1] - b[0] * m) + m * x;
  b[0] = Truncated(x);
  b[1] = Truncated(y);
}

void Compute4THCorner(const SInt32 a[2], const SInt32 b[2], const SInt32 c[2], SInt32 d[2]) {
  if (b[0] == a[0] || b[1] == c[1]) {
    d[0] = c[0];
    d[1] = a[1];
    return;
  }
  if (b[1] == a[1] || b[0] == c[0]) {
    d[0] = a[0];
    d[1] = c[1];
    return;
  }
  const double m1 = double(b[1] - a[1]) / double(b[0] - a[0]);
  const double m2 = double(b[1] - c[1]) / double(b[0] - c[0]);
  if (m2 == m1) return;  // parallel sides meet nowhere
  d[0] = Truncated(((c[1] - a[1]) + a[0] * m2 - c[0] * m1) / (m2 - m1));
  // This form relies on m1 * m2 = -1, so the angle at b must already be right. With a (0, 5), b
  // (10, 0), c (15, 10) the slopes are -0.5 and 2, and d becomes (5, 15).
  d[1] = Truncated(((c[0] - a[0]) + c[1] * m2 - a[1] * m1) / (m2 - m1));
}

}  // namespace docarea
