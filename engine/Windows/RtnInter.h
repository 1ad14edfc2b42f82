// SPDX-License-Identifier: GPL-3.0-or-later
// Line interpolation and scaling: resizes a stream of lines in both
// directions, one call at a time. Two families (bilinear and linear) share
// the state, the start and end calls and the per-sample helpers here.
#pragma once

#include <toolbox/MacTypes.h>

#include <cstdint>

struct InterpSetUp {
  SInt16 method;    // 1 bilinear, else linear
  UInt16 bitDepth;  // above 8: 2-byte samples
  SInt16 colour;    // non-zero: three samples per pixel
  UInt32 sw, sh, srcBytes;
  UInt32 dw, dh, dstBytes;
};

struct InterpState;
// Answers -1 when the current source line yields more output on the next
// call, else 0.
using InterpLineRoutine = int (*)(InterpState*, UInt8* out, UInt32 wanted, const UInt8* src, UInt32 given,
                                  UInt32* consumed, UInt32* produced);
using InterpHorRoutine = void (*)(const InterpState*, UInt8* destination, const UInt8* source);

struct InterpState {
  InterpSetUp setUp;
  SInt32 firstLine;
  SInt64 phaseA, phaseB;  // 64-bit: they grow by sh per output line
  SInt32 group;  // linear: remainder carried between groups
  std::uintptr_t handle;
  std::uintptr_t lineHandle;
  UInt8* previous;      // first half of the line block
  UInt8* work;          // second half
  UInt32 remaining;     // source lines of the image not yet consumed
  UInt32 outRemaining;  // output lines of the image not yet produced
  UInt32 maxValue;
  InterpLineRoutine line;
  InterpHorRoutine horizontal;  // null when dw = sw
  SInt32 extra, step;           // linear up: lines of the current group
};

// The state, or null when memory lacks for it or for its line buffers.
InterpState* InterpStart(std::uintptr_t* handle, const InterpSetUp* setUp);
int Interpolate(InterpState* state, UInt8* output, UInt32 wanted, const UInt8* source, UInt32 given,
                UInt32* consumed, UInt32* produced);
void InterpEnd(std::uintptr_t* handle, InterpState** state);

// ---- Shared by the two families ------------------------------------------
void BilinearInterpPrologue(InterpState* state);
void LinearInterpPrologue(InterpState* state);

inline int SampleWidth(const InterpState* s) { return s->setUp.bitDepth > 8 ? 2 : 1; }
inline int Channels(const InterpState* s) { return s->setUp.colour ? 3 : 1; }
inline UInt32 SourceSamples(const InterpState* s) { return s->setUp.sw * UInt32(Channels(s)); }

// p + (c − p) × w / W, truncated toward p.
inline UInt32 Blend(UInt32 p, UInt32 c, UInt64 w, UInt64 W) {
  return p < c ? UInt32(p + (c - p) * w / W) : UInt32(p - (p - c) * w / W);
}
// clamp(2a − b) to 0 .. the largest sample value.
UInt32 Extrapolate(const InterpState* s, UInt32 a, UInt32 b);
// The previous line of an image's first call: line 0 for colour, else the
// line extrapolated from lines 0 and 1.
void FirstPreviousLine(InterpState* s, const UInt8* src, UInt32 given);
// Scales one source-width line into an output line (copied when dw = sw).
void ScaleLine(const InterpState* s, UInt8* destination, const UInt8* source);
int CopyLines(InterpState* s, UInt8* out, UInt32 wanted, const UInt8* src, UInt32 given, UInt32* consumed,
              UInt32* produced);

// One horizontal routine for each sample width and layout.
struct HorizontalFamily {
  InterpHorRoutine up[2][2];    // [wide][colour]
  InterpHorRoutine down[2][2];
};
// A family's routines: horizontal by sample width and layout, and the line
// routine that interpolates, copies or scales.
void ChooseRoutines(InterpState* s, const HorizontalFamily& family, InterpLineRoutine up, InterpLineRoutine down);
