// SPDX-License-Identifier: GPL-3.0-or-later
// Private helpers of the module handlers: packet words as the records they
// carry, and the layout record of a fixed buffer.
#pragma once

#include <servicore/BufferManager.h>
#include <servicore/SequencePacket.h>

#include <cstdint>

namespace pipeline {

template <class T>
T* Arg(std::intptr_t word) {
  return reinterpret_cast<T*>(word);
}

// The BufferLayoutRec a buffer carries, or null.
inline BufferLayoutRec* LayoutOf(Handle bufferRef) {
  long refCon = 0;
  return bufferRef && BUFMGetBufferRefCon(bufferRef, &refCon) == 0 ? reinterpret_cast<BufferLayoutRec*>(refCon)
                                                                  : nullptr;
}
inline BufferLayoutRec* LayoutOf(const XactionDesc* d) { return d ? LayoutOf(d->bufferRef) : nullptr; }

// Init-flag bit 1 of a scan module: the scanner applies the tone table.
constexpr UInt32 kScannerAppliesLut = 2;

}  // namespace pipeline
