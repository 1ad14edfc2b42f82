// SPDX-License-Identifier: GPL-3.0-or-later
// Colour icons: the mask becomes a region so the one CopyBits draws only the
// icon's opaque pixels.
#include <toolbox/Icons.h>

#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

// Builds, loads, draws and frees colour icons, each held as two handles: a CIcon record, and a
// data block with the 32-bit pixels first and the one-bit mask after them. TBNewCIcon lays out
// both, cleared and locked, since the record keeps raw pointers into the data. GetCIcon fills them
// from a resource and PlotCIcon draws them. DisposeCIcon must end an icon, as disposing of the
// record alone would leave its data behind.
CIconHandle TBNewCIcon(SInt16 width, SInt16 height) {
  if (width <= 0 || height <= 0) return nullptr;
  const SInt16 pixelRow = SInt16(width * 4);
  // Mask rows round up to whole 16-bit words: width 17 gives (17 + 15) / 16 * 2 = 4 bytes.
  const SInt16 maskRow = SInt16(((width + 15) / 16) * 2);
  Handle record = NewHandleClear(sizeof(CIcon));
  Handle data = NewHandleClear(Size(pixelRow + maskRow) * height);
  if (!record || !data) {
    if (record) DisposeHandle(record);
    if (data) DisposeHandle(data);
    return nullptr;
  }
  HLock(record);
  HLock(data);
  auto* icon = reinterpret_cast<CIcon*>(*record);
  const Rect bounds{0, 0, height, width};
  icon->iconPMap.baseAddr = *data;
  // The high bit marks a pixel map, which lets PlotCIcon pass it to CopyBits cast to a BitMap.
  icon->iconPMap.rowBytes = SInt16(0x8000 | pixelRow);
  icon->iconPMap.bounds = bounds;
  icon->iconPMap.pixelType = RGBDirect;
  icon->iconPMap.pixelSize = 32;
  icon->iconPMap.cmpCount = 3;
  icon->iconPMap.cmpSize = 8;
  icon->iconPMap.pixelFormat = k32ARGBPixelFormat;
  icon->iconMask = BitMap{*data + Size(pixelRow) * height, maskRow, bounds};
  icon->iconData = data;
  return reinterpret_cast<CIconHandle>(record);
}

void DisposeCIcon(CIconHandle icon) {
  if (icon == nullptr) return;
  // The data goes first, because its handle is reached through the record.
  if (*icon && (*icon)->iconData) DisposeHandle((*icon)->iconData);
  DisposeHandle(reinterpret_cast<Handle>(icon));
}

void PlotCIcon(const Rect* r, CIcon** icon) {
  if (r == nullptr || icon == nullptr || *icon == nullptr) return;
  CIcon& ic = **icon;
  RgnHandle mask = NewRgn();
  if (mask == nullptr) return;
  if (BitMapToRegion(mask, &ic.iconMask) == noErr) {
    const Rect& b = ic.iconMask.bounds;
    OffsetRgn(mask, SInt16(r->left - b.left), SInt16(r->top - b.top));
    GrafPtr port;
    GetPort(&port);
    // An icon shows its own colours whatever the port's pen colours are.
    RGBColor fore{}, back{};
    GetForeColor(&fore);
    GetBackColor(&back);
    const RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&black);
    RGBBackColor(&white);
    CopyBits(reinterpret_cast<const BitMap*>(&ic.iconPMap), GetPortBitMapForCopyBits(port), &ic.iconPMap.bounds, r,
             srcCopy, mask);
    RGBForeColor(&fore);
    RGBBackColor(&back);
  }
  DisposeRgn(mask);
}

CIconHandle GetCIcon(SInt16 id) {
  Handle h = GetResource(FourCC("cicn"), id);
  if (!h) return nullptr;
  const auto* p = reinterpret_cast<const UInt8*>(*h);
  const Size size = GetHandleSize(h);
  auto u16 = [p](Size at) { return UInt16(p[at] << 8 | p[at + 1]); };
  if (size < 82) return nullptr;
  const SInt16 rowBytes = SInt16(u16(4) & 0x3FFF), height = SInt16(u16(10) - u16(6)),
               width = SInt16(u16(12) - u16(8)), depth = SInt16(u16(32)), maskRow = SInt16(u16(54));
  if (width <= 0 || height <= 0 || (depth != 1 && depth != 2 && depth != 4 && depth != 8) ||
      rowBytes * 8 < width * depth || maskRow * 8 < width)
    return nullptr;
  // Two blocks of maskRow * height bytes lie before the colour table: at 32 by 32 with maskRow 4,
  // table = 82 + 256 = 338.
  const Size mask = 82, table = mask + 2 * Size(maskRow) * height;
  if (size < table + 8) return nullptr;
  // The stored count is one less than the number of 8-byte entries: with table at 338, 15 means 16
  // entries and pixels = 338 + 8 + 128 = 474.
  const Size entries = Size(u16(table + 6)) + 1, pixels = table + 8 + 8 * entries;
  if (size < pixels + Size(rowBytes) * height) return nullptr;
  CIconHandle icon = TBNewCIcon(width, height);
  if (!icon) return nullptr;
  CIcon& c = **icon;
  const SInt16 outRow = SInt16(c.iconPMap.rowBytes & 0x3FFF);
  for (SInt16 y = 0; y < height; ++y) {
    for (SInt16 x = 0; x < width; ++x) {
      const UInt8 byte = p[pixels + Size(y) * rowBytes + x * depth / 8];
      // At depth 4, x = 3 starts at bit 12: byte 1, shift 8 - 4 - 4 = 0, so the low four bits are
      // the index.
      const int index = (byte >> (8 - depth - (x * depth) % 8)) & ((1 << depth) - 1);
      UInt8* out = reinterpret_cast<UInt8*>(c.iconPMap.baseAddr) + y * outRow + x * 4;
      out[0] = 0xFF;
      // The search runs on after a match, so the last of duplicate entries wins; an index with no
      // entry keeps the cleared black.
      for (Size e = 0; e < entries; ++e) {
        if (u16(table + 8 + 8 * e) != index) continue;
        for (int k = 0; k < 3; ++k) out[1 + k] = UInt8(u16(table + 10 + 8 * e + 2 * k) >> 8);
      }
      if (p[mask + Size(y) * maskRow + x / 8] & (0x80 >> (x % 8)))
        reinterpret_cast<UInt8*>(c.iconMask.baseAddr)[y * c.iconMask.rowBytes + x / 8] |= UInt8(0x80 >> (x % 8));
    }
  }
  return icon;
}
