// Colour icons: the mask becomes a region so the one CopyBits draws only the
// icon's opaque pixels.
#include <toolbox/Icons.h>

#include <toolbox/Memory.h>

CIconHandle TBNewCIcon(SInt16 width, SInt16 height) {
  if (width <= 0 || height <= 0) return nullptr;
  const SInt16 pixelRow = SInt16(width * 4);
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
    CopyBits(reinterpret_cast<const BitMap*>(&ic.iconPMap), GetPortBitMapForCopyBits(port), &ic.iconPMap.bounds, r,
             srcCopy, mask);
  }
  DisposeRgn(mask);
}
