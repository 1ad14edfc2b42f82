// SPDX-License-Identifier: GPL-3.0-or-later
// Memory and counting routines of the line-image library.
#include "RtnMem.h"

#include "../Mac/Util.h"

#include <cstring>
#include <limits>

// Wraps the engine's memory service and fills buffers with a repeated word or a counting sequence.
// Sizes of zero or beyond the range of long are refused, since the service takes a long.
void* lpMyGlobalAlloc(std::uintptr_t* handle, std::size_t size) {
  if (size == 0 || size > std::size_t(std::numeric_limits<long>::max())) return nullptr;
  return AllocateMemory(handle, long(size));
}

void vMyGlobalFree(std::uintptr_t* handle, void** pointer) {
  if (*pointer) FreeMemory(handle, pointer);
}

void MyMemReset(void* buffer, std::size_t count, UInt16 value) {
  auto* p = static_cast<UInt8*>(buffer);
  const UInt8 word[2] = {UInt8(value >> 8), UInt8(value)};
  // The odd byte is the low one: value 0x1234 with count 7 writes 34, 12 34, 12 34 12 34.
  if (count & 1) *p++ = word[1];
  if (count & 2) {
    std::memcpy(p, word, 2);
    p += 2;
  }
  for (std::size_t i = 0; i < count / 4; ++i, p += 4) {
    std::memcpy(p, word, 2);
    std::memcpy(p + 2, word, 2);
  }
}

void AssignCountW(SInt16* array, long count) {
  for (long i = 0; i < count; ++i) array[i] = SInt16(i);
}
void AssignCountB(char* array, long count) {
  // Values repeat after 255, so entry 256 is 0 again.
  for (long i = 0; i < count; ++i) array[i] = char(UInt8(i));
}
// Start 10 with step −2 gives 10, 8, 6.
void AssignCountIBO(SInt32* array, SInt32 start, SInt32 step, long count) {
  for (long i = 0; i < count; ++i) array[i] = SInt32(start + step * i);
}
void AssignCountWBO(SInt16* array, SInt16 start, SInt16 step, long count) {
  for (long i = 0; i < count; ++i) array[i] = SInt16(start + step * i);
}
