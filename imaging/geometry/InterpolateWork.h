// SPDX-License-Identifier: GPL-3.0-or-later
// The work memory of the interpolation engine: its header, the sampler's
// header, the layout rules both share, and the entries of the sampling and
// enlargement stages. Private to the engine.
//
// Records in the work memory hold offsets from the work block's start, never
// pointers, so a handle that moves between calls stays valid.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <toolbox/MacTypes.h>

#include <cstddef>

namespace pixelmill::interp {

constexpr SInt32 kOne = 16384;  // Q14: one source pixel

// Channels of a pixel by format: 1, 3 or 4; 0 for a format above 7.
constexpr int Channels(int format) {
  if (format == 0) return 1;
  if (format == 1 || format == 4) return 3;
  return format >= 2 && format <= 7 ? 4 : 0;
}

constexpr bool DepthAccepted(int depth) {
  switch (depth) {
    case 1: case 8: case 10: case 12: case 14: case 16: case 24: case 30: case 32: case 36:
    case 42: case 48:
      return true;
    default:
      return false;
  }
}

// Bits of one sample (depth / channels) when the engine has a sample type
// for it: 8, 10, 12, 14 or 16; 0 otherwise. Bilevel images and depths that
// leave a component of 24 bits or more (multi-channel depths in format 0)
// have none.
constexpr int ComponentBits(int depth, int format) {
  const int channels = Channels(format);
  if (!DepthAccepted(depth) || channels == 0) return 0;
  const int bits = depth / channels;
  return bits == 8 || bits == 10 || bits == 12 || bits == 14 || bits == 16 ? bits : 0;
}

// Bytes of one sample: one for 8 bits, a host-order 16-bit word otherwise.
constexpr int SampleBytes(int bits) { return bits <= 8 ? 1 : 2; }

constexpr Size Align8(Size n) { return (n + 7) & ~Size(7); }

// ---- Sampler ---------------------------------------------------------------------

enum SampleMethod : SInt16 { kDrop = 0, kAverage = 1, kInterpolate = 2 };

struct SAMPLESTR {
  SInt32 mode;  // 1 or 2
  SInt32 bits;  // of one sample
  SInt32 format, channels;
  SInt32 srcW, srcH, dstW, dstH;
  SInt32 srcRowBytes, dstRowBytes;
  SInt32 colsToDrop, linesToDrop;
  SInt32 consumed;    // source lines fed by earlier blocks
  // Block status: the row-table entries that fall in the current block
  // (drop: dropped lines; average: destination lines it completes), the first
  // of them (-1 for none) and the last entry handled by the blocks so far.
  SInt32 blockFirst, blockEntries, lastHandled;
  SInt32 carried;     // average: source lines summed into the accumulators
  SInt32 produced;    // interpolate: destination lines written
  SInt32 blockLines;  // interpolate: lines one block may carry
  SInt64 xStep, yStep;  // interpolate, Q14
  SInt16 method;
  // Offsets from the sampler header's own start.
  Size colTable, rowTable, colCounts, rowCounts, accumulators, workLine, reduced;
};
constexpr Size kSampleHeader = Align8(sizeof(SAMPLESTR));

// Bytes the sampler needs after its start, header included; 0 when refused.
Size SampleNegotiate(UInt8 mode, int depth, int format, SInt32 srcW, SInt32 srcH, SInt32 dstW,
                     SInt32 dstH, SInt32 blockLines);
// 1 started, 0 refused (destination larger or empty, mode not 1 or 2,
// layout without a sample type). `state` has SampleNegotiate's bytes.
SInt32 SampleStart(SAMPLESTR* state, UInt8 mode, int depth, int format, SInt32 srcW, SInt32 srcH,
                   SInt32 dstW, SInt32 dstH, SInt32 srcRowBytes, SInt32 dstRowBytes,
                   SInt32 blockLines);
SInt32 SampleContinue(SAMPLESTR* state, const UInt8* src, UInt8* dst, UInt32 lines);
void SampleFinish(SAMPLESTR* state);
// What SampleContinue would return; reads the tables, changes nothing.
SInt32 Sample_CaculateNextOutputLines(const SAMPLESTR* state, UInt32 lines);
// Finds the row-table entries of the next block of `lines` source lines and
// advances the last handled entry past them; the interpolating method keeps
// no block status. `rows` is the sampler's row table (a copy of the header
// reads its original's).
void SetBlockStatus(SAMPLESTR* state, const SInt32* rows, SInt32 lines);

// ---- Enlargement and the job header ---------------------------------------------

enum Stage : SInt16 { kEnlarge = 0, kReduce = 1, kLinesThenWiden = 2, kWidthThenLines = 3 };

struct INTERPSTATE {
  UInt16 mode;
  UInt16 bits;  // of one sample
  UInt16 format;
  UInt16 channels;
  SInt32 srcRowBytes;  // stage 3: the destination's (enlargement reads the sampler's lines)
  SInt32 dstRowBytes;
  SInt32 srcWidth, srcHeight, dstWidth, dstHeight;  // of the enlargement step, in pixels
  Size savedLine, columnTable, rowTable, lineCache, sampler;  // offsets in the work block
  SInt32 colsToInsert;
  SInt32 linesToInsert;     // mode 1: insertions owed; mode 2: lines still to produce
  SInt32 srcLinesRemaining;
  SInt32 rowCursor;         // mode 1: next entry of the row table
  SInt32 colTableLength, rowTableLength;
  SInt32 upperIndex;        // mode 2: source index of the pending line
  SInt64 xStep, yStep, yPos;  // mode 2, Q14
  SInt16 firstBand;
  SInt16 stage;
  UInt32 maxInLines;   // the band limit this job's handle was negotiated for
  UInt32 iMaxInLines;  // lines the enlargement step may receive per call
  Size workBytes;      // bytes the handle must keep while the job runs
};
constexpr Size kInterpHeader = Align8(sizeof(INTERPSTATE));

// Bytes of the job header and the enlargement area for enlarging an image of
// the source's depth and format to the destination's size, receiving
// `lines` lines per call; 0 when the depth, format or mode is refused.
Size UpNegotiate(UInt16 mode, const IMAGEBUF* source, const IMAGEBUF* destination, UInt32 lines);
// Sets up the enlargement fields of `h` (mode, bits, channels and row
// lengths already there); the area starts at kInterpHeader. 1, or -2.
SInt16 UpStart(INTERPSTATE* h, SInt32 srcW, SInt32 srcH, SInt32 dstW, SInt32 dstH);
// True when the enlargement of this mode has a routine for the layout.
bool EnlargeServes(int mode, int bits, int format);
// Runs the enlargement routine of the layout over one band.
SInt32 EnlargeBand(INTERPSTATE* h, const UInt8* src, UInt8* dst, UInt32 lines);
// Lines EnlargeBand would write for a band of `lines`, worked on a copy of
// the header, in mode 1 and in mode 2.
SInt32 Linear_CaculateNextOutputLines(const INTERPSTATE* h, UInt32 lines);
SInt32 BiLinear_CaculateNextOutputLines(const INTERPSTATE* h, UInt32 lines);

// The mode-1 insertion table for S positions growing to D >= S: one
// character per source position ('0' keep once, '1' keep and insert one
// more, then a '2' per further insertion in the same interval). Writes at
// most D bytes; returns the number written.
SInt32 FillInsertTable(UInt8* table, SInt32 S, SInt32 D);

}  // namespace pixelmill::interp
