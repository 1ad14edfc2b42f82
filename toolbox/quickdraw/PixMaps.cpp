// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel map records: making, disposing of and reading them.

#include "QDState.h"

#include <toolbox/Memory.h>

namespace qd {

// Builds, frees and reads PixMap records. MakePixMap fills a zeroed handle that describes pixels
// it neither allocates nor copies, and FreePixMap gives back the record and, on request, its
// colour table, but not the pixels. The readers check the handle first, and a bad one yields null,
// 0 or an untouched rectangle.
PixMapHandle MakePixMap(Ptr base, long rowBytes, const Rect& bounds, int depth, CTabHandle table) {
  auto pm = reinterpret_cast<PixMapHandle>(NewHandleClear(sizeof(PixMap)));
  if (!pm) return nullptr;
  PixMap& m = **pm;
  const bool direct = depth > 8;
  m.baseAddr = base;
  // The high bit marks a PixMap rather than a BitMap and the low 14 bits hold the row length, so
  // 256 is stored as 0x8100.
  m.rowBytes = SInt16(0x8000 | (rowBytes & 0x3FFF));
  m.bounds = bounds;
  m.hRes = m.vRes = IntToFixed(72);
  m.pixelType = direct ? RGBDirect : 0;
  m.pixelSize = SInt16(depth);
  m.cmpCount = direct ? 3 : 1;
  m.cmpSize = SInt16(depth == 32 ? 8 : depth == 16 ? 5 : depth);
  m.pixelFormat = OSType(depth);  // the format codes of plain depths are the depths
  m.pmTable = table;
  return pm;
}

void FreePixMap(PixMapHandle pm, bool withTable) {
  Handle h = reinterpret_cast<Handle>(pm);
  if (!IsHandleValid(h)) return;
  // The table's handle lives in the record, so the table has to go first.
  if (withTable && (**pm).pmTable && IsHandleValid(reinterpret_cast<Handle>((**pm).pmTable))) {
    DisposeHandle(reinterpret_cast<Handle>((**pm).pmTable));
  }
  DisposeHandle(h);
}

}  // namespace qd

using namespace qd;

namespace {

bool IsPixMap(PixMapHandle pm) { return pm && IsHandleValid(reinterpret_cast<Handle>(pm)) && *pm; }

}  // namespace

PixMapHandle NewPixMap() {
  PixMapHandle pm = MakePixMap(nullptr, 0, Rect{0, 0, 0, 0}, 32, nullptr);
  SetError(pm ? noErr : memFullErr);
  return pm;
}

void DisposePixMap(PixMapHandle pm) { FreePixMap(pm, true); }

Ptr GetPixBaseAddr(PixMapHandle pm) { return IsPixMap(pm) ? (**pm).baseAddr : nullptr; }
long GetPixRowBytes(PixMapHandle pm) { return IsPixMap(pm) ? (**pm).rowBytes & 0x3FFF : 0; }

Rect* GetPixBounds(PixMapHandle pm, Rect* bounds) {
  if (IsPixMap(pm) && bounds) *bounds = (**pm).bounds;
  return bounds;
}

SInt16 GetPixDepth(PixMapHandle pm) { return IsPixMap(pm) ? (**pm).pixelSize : 0; }
