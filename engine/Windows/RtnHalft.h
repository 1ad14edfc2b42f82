// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's built-in halftone threshold patterns and the converter that
// turns 8-bit lines into packed single-bit lines (line art or halftone).
#pragma once

#include <toolbox/MacTypes.h>

#include <cstdint>

constexpr int kHalftonePatterns = 12;
constexpr int kMaxPatternSize = 16;  // a caller's pattern is at most 16 × 16

struct SingleBitState;
using SingleBitRoutine = void (*)(SingleBitState*, UInt8* destination, const UInt8* source, long pixels);

struct SingleBitState {
  SInt16 mask;  // 0, or 0xFFFF to invert every output byte
  UInt16 row;
  UInt16 size;
  const UInt8* map;  // 256 values
  const UInt8* pattern;
  UInt8 own[kMaxPatternSize * kMaxPatternSize];
  SingleBitRoutine routine;
};

SInt16 GetNumOfHTPattern();
// Copies the descriptors (index × 256 + size × 17) of patterns first on;
// answers the number copied.
SInt16 GetHTPatStruct(SInt16* out, int first, int count);
// Copies the n × n bytes of a built-in pattern; answers n, 0 for a bad index.
int GetHTPattern(void* out, int index);

// index 0-11: that built-in pattern, and patternBuffer receives its download
// block (n, then the n × n bytes). Otherwise a patternBuffer with size 1 to
// 16 is the caller's pattern; no pattern and size 0 is line art. Null when
// memory lacks or the caller's pattern size is out of range.
SingleBitState* SingleBitProcessPrologue(int polarity, const UInt8* map, int index, UInt8* patternBuffer, int size,
                                         std::uintptr_t* handle);
void SingleBitProcess(SingleBitState* state, UInt8* destination, const UInt8* source, long pixels);
void SingleBitEpilogue(std::uintptr_t* handle, SingleBitState** state);
