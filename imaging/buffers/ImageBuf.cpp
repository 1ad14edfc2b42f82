// SPDX-License-Identifier: GPL-3.0-or-later
// The image-buffer record: size rules, creation in pointer and handle form,
// description, addressing and views.
#include <pixelmill/ImageBuf.h>

#include <toolbox/Memory.h>

#include <climits>
#include <new>

#include "PixelAccess.h"

namespace {

using pixelmill::PlaneBytes;
using pixelmill::PlaneDepth;
using pixelmill::StoredDepth;

// Bits one pixel takes by the depth-only size rule; 0 for an unknown depth.
int SizeBits(int depth) {
  switch (depth) {
    case 1: case 4: case 8: case 24: case 32:
      return depth;
    case 10: case 12: case 14: case 16:
      return 16;
    case 30: case 36: case 42: case 48:
      return 48;
    case 40: case 56: case 64:
      return 64;
    default:
      return 0;
  }
}

// The record inside a handle-form buffer. The master pointer is read as the
// char* it is and only then converted.
IMAGEBUF* Record(IMAGEBUFHdl h) { return reinterpret_cast<IMAGEBUF*>(*reinterpret_cast<Handle>(h)); }

// Bytes of one plane of a freshly created buffer, or 0 when the buffer
// cannot be made: an empty or negative plane, or row bytes too small for its
// width (every operation would write past the plane).
Size PlaneSizeFor(const IMAGEBUF& b) {
  if (b.rowBytes <= 0 || b.height <= 0 || b.width < 0) return 0;
  if (b.rowBytes < PlaneBytes(b, b.width)) return 0;
  return Size(b.rowBytes) * Size(b.height);
}

bool IsPlanarRGB(SInt16 depth, SInt16 format) { return depth == 24 && format == 0; }

// hi - lo without signed overflow: an absurd rectangle gives a wrapped
// (usually negative) size that the callers refuse, never undefined behaviour.
SInt32 Span(SInt32 lo, SInt32 hi) { return SInt32(UInt32(hi) - UInt32(lo)); }

// Fills a new record and resolves its alignment request; false when the
// planes could not be sized.
bool InitRecord(IMAGEBUF& b, SInt16 depth, SInt16 format, SInt32 rowBytes, SInt32 width,
                SInt32 height, Size* planeSize) {
  b.depth = depth;
  b.format = format;
  b.rowBytes = rowBytes;
  b.width = width;
  b.height = height;
  if (!SetImageBufRowBytes(&b, width, height)) return false;
  *planeSize = PlaneSizeFor(b);
  return *planeSize > 0;
}

}  // namespace

// ---- Size rules -------------------------------------------------------------

Size Pixels2Bytes(SInt16 depth, SInt32 alignment, SInt32 pixels) {
  const Size align = alignment & 0x7FFFFFFF;
  if (align != 1 && align != 2 && align != 4) return 0;
  const int bits = SizeBits(depth);
  if (bits == 0) return 0;
  const Size n = pixels;
  if (bits < 8) {
    const Size perUnit = Size(8 / bits) * align;  // pixels in one aligned unit
    return (n + perUnit - 1) / perUnit * align;
  }
  const Size b = n * (bits / 8);
  return (b + align - 1) / align * align;
}

Size IP2_Pixels2Bytes(SInt16 depth, SInt16 format, SInt32 alignment, SInt32 pixels) {
  return Pixels2Bytes(SInt16(StoredDepth(depth, format)), alignment, pixels);
}

Size Bytes2Pixels(SInt16 depth, Size bytes) {
  const int bits = SizeBits(depth);
  if (bits == 0) return 0;
  return bits < 8 ? bytes * (8 / bits) : bytes / (bits / 8);
}

Size IP2_Bytes2Pixels(SInt16 depth, SInt16 format, Size bytes) {
  return Bytes2Pixels(SInt16(StoredDepth(depth, format)), bytes);
}

SInt16 bytesPerPixel(SInt16 depth, SInt16 format) {
  const bool three = format == 1 || format == 8 || format == 9;
  const bool four = format == 2 || format == 3 || format == 5 || format == 6;
  if (depth == 8) return 1;
  if (depth >= 10 && depth <= 16) return 2;
  if (depth == 32) return 4;
  if (depth == 24) return three ? 3 : four ? 4 : 0;
  if (depth == 30 || depth == 36 || depth == 42 || depth == 48) return three ? 6 : four ? 8 : 0;
  return 0;
}

// ---- Creation ---------------------------------------------------------------

IMAGEBUF* NewImageBuf(SInt16 depth, SInt16 format, SInt32 rowBytes, SInt32 width, SInt32 height) {
  Ptr mem = NewPtrClear(sizeof(IMAGEBUF));
  if (!mem) return nullptr;
  auto* buf = new (mem) IMAGEBUF{};
  Size planeSize = 0;
  if (!InitRecord(*buf, depth, format, rowBytes, width, height, &planeSize)) {
    DisposePtr(mem);
    return nullptr;
  }
  const int count = IsPlanarRGB(depth, format) ? 3 : 1;
  for (int i = 0; i < count; ++i) {
    buf->planes[i] = NewPtr(planeSize);
    if (!buf->planes[i]) {
      DisposImageBuf(buf);
      return nullptr;
    }
  }
  return buf;
}

void DisposImageBuf(IMAGEBUF* buf) {
  if (!buf) return;
  for (Ptr p : buf->planes)
    if (p) DisposePtr(p);
  DisposePtr(reinterpret_cast<Ptr>(buf));
}

IMAGEBUFHdl NewImageBufHdl(SInt16 depth, SInt16 format, SInt32 rowBytes, SInt32 width,
                           SInt32 height) {
  Handle rec = NewHandleClear(sizeof(IMAGEBUF));
  if (!rec) return nullptr;
  auto hdl = reinterpret_cast<IMAGEBUFHdl>(rec);
  HLock(rec);
  IMAGEBUF* buf = new (*rec) IMAGEBUF{};
  Size planeSize = 0;
  const bool sized = InitRecord(*buf, depth, format, rowBytes, width, height, &planeSize);
  HUnlock(rec);
  if (!sized) {
    DisposeHandle(rec);
    return nullptr;
  }
  const int count = IsPlanarRGB(depth, format) ? 3 : 1;
  for (int i = 0; i < count; ++i) {
    Handle plane = NewHandle(planeSize);
    if (!plane) {
      DisposImageBufHdl(hdl);
      return nullptr;
    }
    Record(hdl)->planeHandles[i] = plane;
  }
  return hdl;
}

void DisposImageBufHdl(IMAGEBUFHdl buf) {
  if (!buf) return;
  for (Handle h : Record(buf)->planeHandles)
    if (h) DisposeHandle(h);
  DisposeHandle(reinterpret_cast<Handle>(buf));
}

void LockImageBufHdl(IMAGEBUFHdl buf) {
  if (!buf) return;
  IMAGEBUF* b = Record(buf);
  for (int i = 0; i < 3; ++i) {
    if (!b->planeHandles[i]) continue;
    HLock(b->planeHandles[i]);
    b->planes[i] = *b->planeHandles[i];
  }
}

void UnlockImageBufHdl(IMAGEBUFHdl buf) {
  if (!buf) return;
  IMAGEBUF* b = Record(buf);
  for (int i = 0; i < 3; ++i) {
    if (!b->planeHandles[i]) continue;
    HUnlock(b->planeHandles[i]);
    b->planes[i] = nullptr;
  }
}

// ---- Describing -------------------------------------------------------------

SInt32 DuplicateImageBuf(const IMAGEBUF* src, IMAGEBUF* dst) {
  if (!src || !dst) return 0;
  *dst = *src;
  return 1;
}

SInt32 GetImageBufRect(const IMAGEBUF* buf, LONGRECT* rect) {
  if (!buf || !rect) return 0;
  *rect = LONGRECT{0, 0, buf->width, buf->height};
  return 1;
}

SInt32 SetImageBufRect(IMAGEBUF* buf, const LONGRECT* rect) {
  if (!buf || !rect) return 0;
  buf->width = Span(rect->left, rect->right);
  buf->height = Span(rect->top, rect->bottom);
  return 1;
}

SInt32 SetImageBuf(IMAGEBUF* buf, SInt16 depth, SInt16 format, SInt32 rowBytes, SInt32 width,
                   SInt32 height, void* plane0, void* plane1, void* plane2) {
  if (!buf) return 0;
  *buf = IMAGEBUF{depth, format, rowBytes, width, height,
                  {static_cast<Ptr>(plane0), static_cast<Ptr>(plane1), static_cast<Ptr>(plane2)},
                  {nullptr, nullptr, nullptr}};
  return 1;
}

SInt32 SetImageBufHdl(IMAGEBUF* buf, SInt16 depth, SInt16 format, SInt32 rowBytes, SInt32 width,
                      SInt32 height, Handle plane0, Handle plane1, Handle plane2) {
  if (!buf) return 0;
  buf->depth = depth;
  buf->format = format;
  buf->rowBytes = rowBytes;
  buf->width = width;
  buf->height = height;
  buf->planeHandles[0] = plane0;
  buf->planeHandles[1] = plane1;
  buf->planeHandles[2] = plane2;
  return 1;
}

SInt32 SetImageBufRowBytes(IMAGEBUF* buf, SInt32 w, SInt32 h) {
  if (!buf || buf->rowBytes >= 0) return 1;
  if (w < 0 || h < 0) return 0;
  // Planar RGB measures one plane (a byte per pixel); padded layouts measure
  // the bits their pixels really take.
  const Size rowBytes = Pixels2Bytes(SInt16(PlaneDepth(buf->depth, buf->format)), buf->rowBytes, w);
  if (rowBytes > INT32_MAX || (rowBytes == 0 && w > 0)) return 0;  // or unknown depth/alignment
  buf->width = w;
  buf->height = h;
  buf->rowBytes = SInt32(rowBytes);
  return 1;
}

SInt16 IP2_GetTrueBufferDepth(const IMAGEBUF* buf) {
  return buf->depth == 24 && buf->format == 2 ? 32 : buf->depth;
}

SInt32 SetWHPIxels(const IMAGEBUF* buf, const LONGRECT* rect, SInt32* w, SInt32* h) {
  if (rect) {
    *w = Span(rect->left, rect->right);
    *h = Span(rect->top, rect->bottom);
  } else {
    *w = buf->width;
    *h = buf->height;
  }
  return 1;
}

// ---- Addressing -------------------------------------------------------------

Size OffsetBytes(const IMAGEBUF* buf, const LONGRECT* rect) {
  if (!buf || !rect) return 0;
  return IPGetPixelOffset(buf, rect->left, rect->top);
}

Size IPGetPixelOffset(const IMAGEBUF* buf, SInt32 x, SInt32 y) {
  if (!buf) return -1;
  return Size(y) * buf->rowBytes + PlaneBytes(*buf, x);
}

SInt16 OptimalBoundary(const IMAGEBUF* src, const IMAGEBUF* dst, const LONGRECT* srcRect,
                       const LONGRECT*) {
  SInt16 unit = 4;
  if (srcRect) {
    const Size bytes = PlaneBytes(*src, Span(srcRect->left, srcRect->right));
    unit = bytes % 4 == 0 ? 4 : bytes % 2 != 0 ? 1 : 2;
  }
  // An unresolved request stands for the alignment it asks for.
  const auto stride = [](SInt32 rb) { return rb < 0 ? rb & 0x7FFFFFFF : rb; };
  const SInt32 s = stride(src->rowBytes);
  const SInt32 d = stride(dst->rowBytes);
  if (unit == 4 && s % 4 == 0 && d % 4 == 0) return 4;
  if (unit % 2 == 0 && s % 2 == 0 && d % 2 == 0) return 2;
  return 1;
}

// ---- Views ------------------------------------------------------------------

SInt32 ImageBufRect2ImageBuf(const IMAGEBUF* src, const LONGRECT* rect, IMAGEBUF* out) {
  if (!src || !rect || !out) return 0;
  // Compared, not subtracted, so no absurd rectangle can wrap into a size.
  if (rect->left < 0 || rect->top < 0 || rect->right < rect->left || rect->bottom < rect->top)
    return 0;
  if (rect->right > src->width || rect->bottom > src->height) return 0;
  const SInt32 w = rect->right - rect->left;
  const SInt32 h = rect->bottom - rect->top;
  const SInt16 bpp = bytesPerPixel(src->depth, src->format);
  if (bpp == 0 || src->rowBytes < 0 || !src->planes[0]) return 0;
  *out = *src;
  out->width = w;
  out->height = h;
  out->planes[0] = src->planes[0] + Size(rect->top) * src->rowBytes + Size(rect->left) * bpp;
  return 1;
}

SInt32 IP2_InsetImageBuffer(IMAGEBUF* src, const LONGRECT* rect, IMAGEBUF* out, SInt16 newDepth,
                            SInt16 newFormat) {
  if (!src || !out || !src->planes[0]) return 0;
  if (IsPlanarRGB(newDepth, newFormat)) return 0;
  if (newDepth == 24 && newFormat == 2) newDepth = 32;
  // Both widths are what the pixels really take, so a padded source (0rgb,
  // 12-bit CMYK) still ends its view rows exactly where its own rows end.
  const int srcBits = PlaneDepth(*src);
  const int newBits = PlaneDepth(newDepth, newFormat);
  if (newBits >= srcBits) return 0;
  if (!SetImageBufRowBytes(src, src->width, src->height)) return 0;
  *out = *src;
  out->depth = newDepth;
  out->format = newFormat;
  if (rect) SetImageBufRect(out, rect);
  const Size tail = Pixels2Bytes(SInt16(srcBits), 1, out->width) -
                    Pixels2Bytes(SInt16(newBits), 1, out->width);
  out->planes[0] = src->planes[0] + OffsetBytes(src, rect) + tail;
  return 1;
}

SInt32 InsetImageBuffer(IMAGEBUF* src, const LONGRECT* rect, IMAGEBUF* out, SInt16 newDepth) {
  return IP2_InsetImageBuffer(src, rect, out, newDepth, 1);
}
