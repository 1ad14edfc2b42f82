// SPDX-License-Identifier: GPL-3.0-or-later
// The image-buffer record: the one image descriptor every pixel operation
// takes, the size rules that turn pixels into bytes, and the small
// operations that create, describe, address and cut buffers.
//
// Samples deeper than 8 bits lie right-aligned in host-order 16-bit words;
// bilevel pixels lie eight to a byte, the leftmost in the top bit. Results
// are 1 for done and 0 for a refused request unless a function says otherwise.
#pragma once

#include <pixelmill/LongRectType.h>
#include <toolbox/MacTypes.h>

// Pixel layout codes of IMAGEBUF::format.
enum : SInt16 {
  kIBFormatRGB = 0,   // planar RGB at depth 24, one grey or bilevel plane otherwise
  kIBFormatcrgb = 1,  // three interleaved samples
  kIBFormat0rgb = 2,  // pad sample (0), red, green, blue
  kIBFormatCMYK = 7,
  kIBFormatLAB = 8,
  kIBFormatLCH = 9,
};

// Row-bytes alignment requests: a negative rowBytes whose low bits ask for
// the row bytes to be computed, rounded up to 1, 2 or 4 bytes, by the first
// operation that needs them.
constexpr SInt32 kRowBytesRequest1 = SInt32(0x80000001u);
constexpr SInt32 kRowBytesRequest2 = SInt32(0x80000002u);
constexpr SInt32 kRowBytesRequest4 = SInt32(0x80000004u);

// An in-memory record only (never stored), so it keeps native layout.
struct IMAGEBUF {
  SInt16 depth;     // nominal bits per pixel
  SInt16 format;    // layout code above
  SInt32 rowBytes;  // stride of every plane, or an alignment request
  SInt32 width;
  SInt32 height;
  Ptr planes[3];            // planes 1 and 2 only for depth 24 in format 0
  Handle planeHandles[3];   // the same planes when made in handle form
};
using IMAGEBUFHdl = IMAGEBUF**;

// ---- Size rules ---------------------------------------------------------
// Bytes `pixels` pixels take at `depth`, rounded up to the alignment in the
// low bits of `alignment` (1, 2 or 4; the top bit is ignored). 0 for an
// unknown depth or alignment. Computed in 64 bits, so it never overflows.
Size Pixels2Bytes(SInt16 depth, SInt32 alignment, SInt32 pixels);
// The format-aware size: depth 48 in format 7 counts 8 bytes per pixel, and
// the four-sample formats 2, 3, 5 and 6 count 4 bytes per pixel at depth 24
// and 8 at depths 30 to 48, as their pixels really lie in memory.
Size IP2_Pixels2Bytes(SInt16 depth, SInt16 format, SInt32 alignment, SInt32 pixels);
// Whole pixels in `bytes` bytes; 0 for an unknown depth.
Size Bytes2Pixels(SInt16 depth, Size bytes);
Size IP2_Bytes2Pixels(SInt16 depth, SInt16 format, Size bytes);
// Bytes per pixel for sub-buffer views; 0 where a pixel is not whole bytes in
// one plane (planar RGB, bilevel, CMYK above 32 bits, formats 0, 4, 7 at 24 to 48).
SInt16 bytesPerPixel(SInt16 depth, SInt16 format);

// ---- Creation ------------------------------------------------------------
// A buffer whose record and planes are plain blocks (the planes not
// cleared), or null when memory runs out or the size is unusable: a plane of
// zero or negative size, or row bytes that cannot hold `width` pixels.
IMAGEBUF* NewImageBuf(SInt16 depth, SInt16 format, SInt32 rowBytes, SInt32 width, SInt32 height);
void DisposImageBuf(IMAGEBUF* buf);
// The same over relocatable handles. The plane pointers stay null until
// LockImageBufHdl.
IMAGEBUFHdl NewImageBufHdl(SInt16 depth, SInt16 format, SInt32 rowBytes, SInt32 width,
                           SInt32 height);
void DisposImageBufHdl(IMAGEBUFHdl buf);
void LockImageBufHdl(IMAGEBUFHdl buf);
void UnlockImageBufHdl(IMAGEBUFHdl buf);

// ---- Describing ----------------------------------------------------------
// Copies all fields; the planes are shared.
SInt32 DuplicateImageBuf(const IMAGEBUF* src, IMAGEBUF* dst);
SInt32 GetImageBufRect(const IMAGEBUF* buf, LONGRECT* rect);
SInt32 SetImageBufRect(IMAGEBUF* buf, const LONGRECT* rect);
// Fills a caller-owned record around caller-owned memory; clears the handles.
SInt32 SetImageBuf(IMAGEBUF* buf, SInt16 depth, SInt16 format, SInt32 rowBytes, SInt32 width,
                   SInt32 height, void* plane0, void* plane1, void* plane2);
// Fills the first five fields and the handles; the plane pointers are kept.
SInt32 SetImageBufHdl(IMAGEBUF* buf, SInt16 depth, SInt16 format, SInt32 rowBytes, SInt32 width,
                      SInt32 height, Handle plane0, Handle plane1, Handle plane2);
// Resolves an alignment request with width w and height h; a buffer without
// a request (or null) is left alone. 1, or 0 (record unchanged) when w or h
// is negative, the depth or alignment is unknown, or the row bytes would not
// fit a signed 32-bit value.
SInt32 SetImageBufRowBytes(IMAGEBUF* buf, SInt32 w, SInt32 h);
// 32 for depth 24 in format 2, the depth field otherwise.
SInt16 IP2_GetTrueBufferDepth(const IMAGEBUF* buf);
// The rectangle's size, or the buffer's when the rectangle is null.
SInt32 SetWHPIxels(const IMAGEBUF* buf, const LONGRECT* rect, SInt32* w, SInt32* h);

// ---- Addressing ----------------------------------------------------------
// Byte offset of the rectangle's top-left pixel from the start of a plane
// (every plane of a planar buffer uses the same offset: one byte per pixel).
// A bilevel left edge rounds up to the next whole byte. 0 for a null argument.
Size OffsetBytes(const IMAGEBUF* buf, const LONGRECT* rect);
// Byte offset of pixel (x, y); -1 for a null buffer.
Size IPGetPixelOffset(const IMAGEBUF* buf, SInt32 x, SInt32 y);
// The widest unit, 4, 2 or 1 bytes, in which a copy of the source rectangle
// between the two buffers may move memory.
SInt16 OptimalBoundary(const IMAGEBUF* src, const IMAGEBUF* dst, const LONGRECT* srcRect,
                       const LONGRECT* dstRect);

// ---- Views (own nothing) -------------------------------------------------
// A view of `rect` inside `src`. Refused when the rectangle has a negative
// edge or size or reaches outside the source, when the source has no whole-
// byte pixel (bytesPerPixel 0), unresolved row bytes or no plane 0.
SInt32 ImageBufRect2ImageBuf(const IMAGEBUF* src, const LONGRECT* rect, IMAGEBUF* out);
// A view with a narrower pixel whose rows end where the source rows end, for
// narrowing conversions run in place. Resolves the source's own request.
SInt32 IP2_InsetImageBuffer(IMAGEBUF* src, const LONGRECT* rect, IMAGEBUF* out, SInt16 newDepth,
                            SInt16 newFormat);
SInt32 InsetImageBuffer(IMAGEBUF* src, const LONGRECT* rect, IMAGEBUF* out, SInt16 newDepth);
