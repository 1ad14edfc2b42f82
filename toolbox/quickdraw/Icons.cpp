// Colour icons: the mask becomes a region so the one CopyBits draws only the
// icon's opaque pixels.
#include <toolbox/Icons.h>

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
