// SPDX-License-Identifier: GPL-3.0-or-later
// What the preview files use of the scan-sequence pipeline: its buffer
// manager (the preview buffer and its second part for deep images) and the
// preview depth policy. The built-in table locks through the buffer manager
// and asks the scan policy for the depth; the look-up of the preview buffer
// comes with the preview window, so until it is installed there is no
// preview buffer to save.
#pragma once

#include <servicore/BaseGlobals.h>

#include <toolbox/MacTypes.h>

#include <cstdint>

enum : OSErr { kBUFMNoBufferErr = -9106 };
// The second part of the preview buffer, for images deeper than 24 bits.
constexpr BufferType kPreviewSpareBuffer = FourCC("c2  ");

struct PreviewBufferHooks {
  // 0 or -9106; each output only when asked.
  OSErr (*BUFMGetBufferInfo)(std::uintptr_t owner, BufferType type, std::uintptr_t* refCon, Size* size,
                             Handle* data, Handle* imageBuf);
  Ptr (*BUFMLock)(Handle data);
  void (*BUFMUnlock)(Handle data);
  // Bits per sample of the preview (8, 10, 12, 14 or 16).
  SInt16 (*Policy_PreviewDepth)(char*, char*);
};

const PreviewBufferHooks& PreviewBuffers();
// Installs a table (copied); null restores the built-in one.
void SetPreviewBufferHooks(const PreviewBufferHooks* table);
