// SPDX-License-Identifier: GPL-3.0-or-later
// The interpolation engine: changes the pixel size of an image that arrives
// in bands of lines. Enlarges (mode 1 repeats pixels and lines at evenly
// spread places, mode 2 interpolates bilinearly in Q14 fixed point), reduces
// by sampling (mode 1 drops, mode 2 averages or interpolates), and in mode 2
// reduces one axis and enlarges the other.
//
// The caller owns the work memory: it negotiates the size, allocates one
// relocatable handle at least that big, starts, feeds the source band by
// band (exactly the source height in all) and finishes. The engine keeps
// everything in the handle, including the band limit: the largest band the
// handle's size was negotiated for. The handle is locked only during a call
// and must not be resized while a job runs. Jobs on different handles are
// independent and may run at the same time.
#pragma once

#include <pixelmill/ImageBuf.h>

enum : SInt16 {
  kInterpNoHandle = -1,      // no handle, it cannot be locked, or it is smaller than negotiated
  kInterpRefused = -2,       // a layout, mode or size combination the engine has no routine for
  kInterpBadDepth = -100,
  kInterpBadMode = -101,
  kInterpBadFormat = -103,
  kInterpTooManyLines = -104,  // a band larger than the handle was negotiated for
};

// Bytes of work memory for a job whose bands hold at most inLines source
// lines; 0 when the job is refused (unknown depth or format, a layout or
// mode with no routine, one axis up and the other down outside mode 2, an
// empty image, or a size beyond 32 bits). Changes no state.
SInt32 IP_InterpolateNegotiate(UInt16 mode, const IMAGEBUF* source, const IMAGEBUF* destination,
                               UInt32 inLines);

// Starts a job in the handle: 1, or one of the codes above. The band limit
// is the largest band whose negotiated size fits the handle; a handle too
// small for a band of one line is refused with kInterpNoHandle.
SInt16 IP_InterpolateStart(Handle work, UInt16 mode, const IMAGEBUF* source,
                           const IMAGEBUF* destination);

// Feeds `lines` source lines (line i at source + i x source row bytes) and
// writes the destination lines they complete (at the destination row bytes).
// Returns the number written, or a negative code; a refused band changes
// nothing. In mixed jobs the destination buffer also receives the reduced
// intermediate lines, so it must hold a band of those as well.
SInt32 IP_InterpolateBits(Handle work, const UInt8* source, UInt8* destination, UInt32 lines);

// What IP_InterpolateBits would return for a band of `lines`, without
// advancing the job.
SInt32 IP_CaculateNextOutputLines(Handle work, UInt32 lines);

// Ends the job; frees nothing (the caller disposes of the handle).
void IP_InterpolateFinish(Handle work);
