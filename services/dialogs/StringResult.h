// SPDX-License-Identifier: GPL-3.0-or-later
// The form in which the string services hand a text back: its length, and
// when asked the buffer (256 bytes) turned into zero-terminated text in place.
#pragma once

#include <toolbox/MacTypes.h>

#include <cstring>

inline void FinishStringResult(unsigned char* buffer, SInt16 asCString, SInt16* length) {
  const std::size_t n = buffer[0];
  if (length) *length = SInt16(n);
  if (asCString) {
    std::memmove(buffer, buffer + 1, n);
    buffer[n] = 0;
  }
}
