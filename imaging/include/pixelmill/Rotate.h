// SPDX-License-Identifier: GPL-3.0-or-later
// Rotating an image by any whole number of degrees, block by block, so that
// neither the whole source nor the whole result has to be in memory.
// Positive angles turn the picture clockwise (rows run downward).
//
// Calling order: zero a ROTATEINFO; set the angle, the source's depth,
// format, width and height (optionally a mask of 1 or 8 bits of the same
// size), fillValue and srcOrder; ask for a block size (a block rectangle)
// or a budget (srcBlockBytes); IPRotateNegotiate; IPRotateStart; then per
// block: fill a source buffer with the pixels of srcRect, point srcImage
// (and srcMask) at it, point dstImage (and dstMask) at a destination
// buffer (cleared when 1-bit: bilevel routines only set bits), remember
// dstRect, IPRotateContinue, place the buffer at the remembered rectangle;
// stop when both rectangles come back all zero; IPRotateFinish.
#pragma once

#include <pixelmill/ImageBuf.h>

class MLibRotate;

// Last-error codes kept per job.
enum ERRROTATE : SInt32 {
  kRotNoError = 0,         // also: negotiation asked for neither a block nor a budget
  kRotMaskSize = 2,        // the mask's size differs from the image's
  kRotBadLayout = 4,       // depth and format give no pixel layout
  kRotNoDepthCopy = 5,     // no copy routine for the bits per sample
  kRotBadMaskDepth = 6,    // a right-angle path got a mask neither 1 nor 8 bits deep
  kRotNoPlaneCopy = 7,     // no copy routine for the plane count
  kRotZeroAngle = 8,       // the angle is 0 modulo 360
  kRotNothingAsked = 9,    // zero budget, or no block with a positive size
  kRotBadSize = 10,        // a source side not positive, or a budget too small for any block
  kRotNoMoreBlocks = 11,
  kRotEmptyBlock = 12,     // a negotiated block has no width or no height
};

// The job record. In memory only (native layout); the caller zero-fills it.
struct ROTATEINFO {
  SInt16 angle;               // degrees clockwise, taken modulo 360
  LONGRECT srcRect;           // request, then block size, then the current source block
  LONGRECT dstRect;           // the same for the destination, in destination pixels
  UInt8 fillValue[6];         // written outside the source (unmasked arbitrary angles)
  SInt32 blockCount;          // blocks the walk makes
  SInt32 srcBlockBytes;       // in: budget of one source block buffer; out: its bytes
  SInt32 dstBlockBytes;
  SInt32 srcMaskBlockBytes;
  SInt32 dstMaskBlockBytes;
  IMAGEBUF srcImage;          // whole-image size by the caller; planes and row bytes: the block buffer
  IMAGEBUF dstImage;          // size written by negotiation; planes and row bytes: the block buffer
  IMAGEBUF srcMask;           // optional: present when width and height are positive
  IMAGEBUF dstMask;
  SInt16 srcOrder;            // nonzero: walk the source image (right angles only)
  MLibRotate* libRotate;      // the engine, between negotiation and finish
};

// All return 1 or 0. Negotiation first finishes the engine this record made
// in an earlier negotiation; finish clears libRotate. A libRotate that is no
// live engine (stale, or garbage) counts as none and is never followed.
SInt32 IPRotateNegotiate(ROTATEINFO* info);
SInt32 IPRotateStart(ROTATEINFO* info);
SInt32 IPRotateContinue(ROTATEINFO* info);
SInt32 IPRotateFinish(ROTATEINFO* info);
// The job's last code, or 1 when the record holds no engine.
SInt32 GetLastRotateError(ROTATEINFO* info);
