// SPDX-License-Identifier: GPL-3.0-or-later
// The older, self-contained band interpolation entry: 8-bit grey and 24-bit
// interleaved RGB only. Method 0 is a linear interpolator driven by integer
// counts; method 1 interpolates bilinearly about pixel centres, or averages
// boxes when both axes shrink by a factor product (sH/dH + 1)(sW/dW + 1)
// from 9 to 255. Also the memory wrappers and copy helpers it uses.
#pragma once

#include <pixelmill/ImageBuf.h>

#include <cstdint>

// A job: the address of its record, pointer-width.
using IPInterpJob = std::intptr_t;

constexpr SInt32 kOldInterpRefused = -108;

// Starts a job: 1 with the record in *job; kOldInterpRefused for another layout or
// method, a size of 0 or less, or memory that runs out (nothing is kept).
SInt32 IPInterpolateStart(SInt16 method, SInt32 depth, SInt16 format, SInt32 sourceWidth,
                          SInt32 sourceHeight, SInt32 destinationWidth, SInt32 destinationHeight,
                          SInt32 sourceRowBytes, SInt32 destinationRowBytes, IPInterpJob* job);
// One band: the source's first plane and height are the band; the lines go
// to the destination's first plane. Method 0 writes at most the
// destination's height and keeps the rest for the next band. Returns the
// lines written, or kOldInterpRefused (more than 16 lines for one source line, memory
// that runs out, or no live job).
SInt32 IPInterpolateBits(IPInterpJob job, const IMAGEBUF* source, IMAGEBUF* destination);
// Releases the record and its buffers; 1.
SInt32 IPInterpolateFinish(IPInterpJob job);

// Memory wrappers over the Memory Manager; each ignores a null handle.
Handle SmartAlloc(Size size);
void SmartFree(Handle h);
Ptr SmartLock(Handle h);
void SmartUnlock(Handle h);
void SmartResize(Handle h, Size size);
Size SmartFreeSpace();
// SmartAlloc that also stores the handle in *out.
Handle AllocMemHadle(Size size, Handle* out);

// Copies with overlap allowed; nothing for a length of 0 or less.
void Block2MoveTemp(const void* source, void* destination, Size length);
void hmemcpy(void* destination, const void* source, Size length);
