// SPDX-License-Identifier: GPL-3.0-or-later
// Module tables: the resources ('ssqN' native, 'ssqL' LCH colour space) that
// list the modules of one scan sequence, and the buffer each module reads.
//
// Stored form (big-endian): a signed 32-bit entry count, then that many
// 32-byte entries. Once loaded, a table is a detached handle converted in
// place to host order (CResourceConverter::Cnvt_hMT), so it is read through
// the native records below. The last entry is the entry module: every
// packet of the sequence starts there.
#pragma once

#include <toolbox/MacTypes.h>

#include <cstddef>

using BufferType = OSType;
using ModuleType = OSType;

enum : OSType {
  kNativeSequenceType = FourCC("ssqN"),
  kLCHSequenceType = FourCC("ssqL"),
  kNoBufferType = FourCC("none"),  // a buffer that never gets memory
};

// One entry, host order after conversion. The buffer manager reads the type,
// share and fixed size, and writes the size and reference back.
struct ModuleDesc {
  ModuleType moduleType;  // 0: the factory's class
  UInt32 initFlags;       // 4: bit 31 enabled at start; other bits the module's own
  UInt8 reserved[4];      // 8: left as stored
  BufferType bufferType;  // 12: the module's input buffer; equal types share one buffer
  SInt16 pixelSize;       // 16: bytes per pixel of a fixed buffer shared by sequences; 0 none
  SInt16 bitsPerPixel;    // 18: of a fixed buffer; -1 three times the bits per channel
  SInt16 pixelFormat;     // 20: of a fixed buffer
  SInt16 share;           // 22: shares of the budget; -1 fixed size; 0 no buffer of its own
  SInt32 size;            // 24: fixed size in bytes; after allocation the buffer's size
  UInt32 bufferRef;       // 28: handle ID of the buffer description; 0 in the resource
};
static_assert(sizeof(ModuleDesc) == 32);
static_assert(offsetof(ModuleDesc, share) == 22 && offsetof(ModuleDesc, bufferRef) == 28);

struct ModuleTable {
  SInt32 count;
  ModuleDesc entries[1];  // `count` of them
};
using ModuleTableHdl = ModuleTable**;

constexpr std::size_t kModuleTableHeaderSize = 4;
constexpr std::size_t kModuleDescSize = 32;
