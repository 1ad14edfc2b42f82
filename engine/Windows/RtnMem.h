// SPDX-License-Identifier: GPL-3.0-or-later
// Memory and counting routines of the engine's line-image library, and the
// big-endian access to 16-bit samples that every line routine shares
// (scanner data, gamma tables and shading values are big-endian words).
#pragma once

#include <toolbox/MacTypes.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Memory through the engine's memory service (the host's when it offers it).
void* lpMyGlobalAlloc(std::uintptr_t* handle, std::size_t size);
void vMyGlobalFree(std::uintptr_t* handle, void** pointer);

template <class T>
void vMyGlobalFree(std::uintptr_t* handle, T** pointer) {
  void* p = *pointer;
  vMyGlobalFree(handle, &p);
  *pointer = static_cast<T*>(p);
}

// Fills count bytes with the 16-bit value: an odd first byte, one word when
// bit 1 of count is set, then whole 32-bit words.
void MyMemReset(void* buffer, std::size_t count, UInt16 value);

void AssignCountW(SInt16* array, long count);
void AssignCountB(char* array, long count);
void AssignCountIBO(SInt32* array, SInt32 start, SInt32 step, long count);
void AssignCountWBO(SInt16* array, SInt16 start, SInt16 step, long count);

inline UInt16 GetWord(const UInt8* p) { return UInt16(p[0] << 8 | p[1]); }
inline void PutWord(UInt8* p, UInt32 v) {
  p[0] = UInt8(v >> 8);
  p[1] = UInt8(v);
}
inline UInt32 GetLong(const UInt8* p) { return UInt32(p[0]) << 24 | UInt32(p[1]) << 16 | UInt32(p[2]) << 8 | p[3]; }
inline void PutLong(UInt8* p, UInt32 v) {
  PutWord(p, v >> 16);
  PutWord(p + 2, v);
}
// One sample of width 1 or 2 bytes.
inline UInt32 GetSample(const UInt8* line, std::size_t index, int width) {
  return width == 2 ? GetWord(line + 2 * index) : line[index];
}
inline void PutSample(UInt8* line, std::size_t index, int width, UInt32 v) {
  if (width == 2)
    PutWord(line + 2 * index, v);
  else
    line[index] = UInt8(v);
}
// Runs body with the sample width (1 or 2 bytes) as a compile-time constant,
// so the per-sample loops it holds carry no test of the width.
template <class Body>
inline void WithSampleWidth(int width, Body&& body) {
  if (width == 2)
    body(std::integral_constant<int, 2>{});
  else
    body(std::integral_constant<int, 1>{});
}
