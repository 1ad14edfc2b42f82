// SPDX-License-Identifier: GPL-3.0-or-later
// Lab and LCH conversion: the LCH sample encoding of a Lab colour, and the
// conversions between the two for whole images (format 8 Lab, format 9 LCH)
// and for single pixels, either through two precomputed tables (integer
// work per pixel, for images) or through the trigonometric formulas.
//
// Samples are `bits` = depth / 3 wide: bytes at depth 24, right-aligned
// 16-bit words above. With N = 2^bits and mid = N / 2 (neutral a and b):
//   L  is copied unchanged;
//   C  = r × (N − 1) / (mid × √2), r the distance of (a − mid, b − mid) from
//        the origin, so the corner of the a/b square is N − 1;
//   H  = the angle of (a − mid, b − mid) from +a towards +b in units of a
//        turn / N: 0 is +a, N/4 is +b, N/2 is −a, 3N/4 is −b.
// The two paths may differ by a unit or two; each is exact to its own rule.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <toolbox/MacTypes.h>

// ---- Table buffers ----------------------------------------------------------
// Plain caller-owned memory without header. The Lab-to-LCH buffer holds a
// hue table then a chroma table of N entries each, the LCH-to-Lab buffer one
// cosine table of N entries; entries are bytes for 8 bits and host-order
// 16-bit words for 9 to 16 bits. Byte sizes, for any bits from 0 to 32
// (0 otherwise): 2 × ((bits + 7) / 8) × N and ((bits + 7) / 8) × N.
Size GetLab2LCHBufferSize(SInt16 bits);
Size GetLCH2LabBufferSize(SInt16 bits);
Size LCH_GetLab2LCHBufferSize(SInt16 bits);
Size LCH_GetLCH2LabBufferSize(SInt16 bits);

// Clear the first required bytes of `buffer` and fill its tables for `bits`.
// 1, or 0 with nothing written for bits outside 8 to 16, a size below the
// required size or a null buffer. Both finish in milliseconds at 16 bits.
SInt32 LCH_PrepareLab2LCHBuffer(SInt16 bits, UInt32 bufferSize, void* buffer);
SInt32 LCH_PrepareLCH2LabBuffer(SInt16 bits, UInt32 bufferSize, void* buffer);

// ---- Images -----------------------------------------------------------------
// Convert `width` x `height` pixels of the source into the top-left of the
// destination, each stepped by its own rowBytes; with a null table buffer
// the formulas serve. The table buffer must have been prepared for the
// images' bits. Source and destination may share memory.
//
// 1 done; 0, with nothing written, unless the source is format 8 (Lab2LCH)
// or 9 (LCH2Lab) and the destination the other, both of one depth (24, or 27 to
// 48) with a pixel pointer and rows that hold their width, and the
// destination at least the source's size. A destination row-bytes request
// is resolved with the source's size first.
//
// Hue samples with bits above the depth are taken modulo N; other stray
// high bits give wrong colours but never reach outside the tables.
SInt32 LCH_Lab2LCH(IMAGEBUF* src, IMAGEBUF* dst, const void* lab2lchBuffer);
SInt32 LCH_LCH2Lab(IMAGEBUF* src, IMAGEBUF* dst, const void* lch2labBuffer);

// ---- Single pixels ----------------------------------------------------------
// The same conversions for one pixel of `bits` (8 to 16) bit samples, with
// the same table buffers (byte tables for 8 bits, word tables otherwise) or
// null for the formulas. 1, or 0 with nothing written for bits outside 8 to 16.
SInt32 LCH_PixelLab2LCH(SInt16 bits, const void* lab2lchBuffer, UInt16 L, UInt16 a, UInt16 b,
                        UInt16* outL, UInt16* outC, UInt16* outH);
SInt32 LCH_PixelLCH2Lab(SInt16 bits, const void* lch2labBuffer, UInt16 L, UInt16 C, UInt16 H,
                        UInt16* outL, UInt16* outA, UInt16* outB);

// Octant reduction of a centred a/b pair (da = a − mid, db = b − mid): the
// larger and smaller magnitude, the octant base k (hue = k × N/4 ± table
// angle) and whether the table angle is subtracted. False only for 0, 0.
// For magnitudes below 2^31.
Boolean FindABQuad(SInt32 da, SInt32 db, SInt32* larger, SInt32* smaller, SInt32* octant,
                   SInt16* reflect);
