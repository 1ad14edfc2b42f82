// SPDX-License-Identifier: GPL-3.0-or-later
// Ring buffer of equal units whose cursor rotates, so rows are never copied.
#include <pixelmill/Diffusion.h>

#include <toolbox/Memory.h>

// The cleared handle leaves current at 0, so the cursor starts on the first unit. A unitSize of 0
// is accepted, but units must be at least 1.
RBUFHdl NewRBuffer(SInt16 units, SInt32 unitSize) {
  if (units <= 0 || unitSize < 0) return nullptr;
  Handle h = NewHandleClear(sizeof(RBUF));
  if (!h) return nullptr;
  auto rb = reinterpret_cast<RBUFHdl>(h);
  (*rb)->units = units;
  (*rb)->unitSize = unitSize;
  (*rb)->cells = NewPtrClear(Size(units) * unitSize + 1);  // never a zero-size block
  if (!(*rb)->cells) {
    DisposeHandle(h);
    return nullptr;
  }
  return rb;
}

void DisposeRBuffer(RBUFHdl rb) {
  if (!rb) return;
  // The cells pointer lives inside the handle, so the cells have to be freed first.
  DisposePtr((*rb)->cells);
  DisposeHandle(reinterpret_cast<Handle>(rb));
}

Ptr RBUFGetCurUnit(RBUFHdl rb) {
  return rb ? (*rb)->cells + Size((*rb)->current) * (*rb)->unitSize : nullptr;
}

// Returns the unit under the cursor before moving on: with 3 units, successive calls give units 0,
// 1, 2, then 0 again.
Ptr RBUFGetNextUnit(RBUFHdl rb) {
  if (!rb) return nullptr;
  Ptr unit = RBUFGetCurUnit(rb);
  RBUF& r = **rb;
  r.current = r.current + 1 == r.units ? 0 : r.current + 1;
  return unit;
}

SInt16 RBUFGetUnits(RBUFHdl rb) { return rb ? SInt16((*rb)->units) : 0; }
SInt16 RBUFGetUnitSize(RBUFHdl rb) { return rb ? SInt16((*rb)->unitSize) : 0; }
