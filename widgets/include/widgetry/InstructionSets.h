// SPDX-License-Identifier: GPL-3.0-or-later
// Instruction sets: a job's settings stored as the list of fields that
// differ from a reference block, each named by a four-character code, so
// that applying a stored item changes only what the user changed.
//
// Stored layout, big-endian, nothing padded:
//   set header     8 bytes: 'IPst', block count (u32; the reader takes the low
//   16 bits) block header  36 bytes: 32 reserved zero bytes, flags (u16, bit 0
//   apply;
//                 the other bits belong to the caller), instruction count (u16)
//   instruction   12 bytes: code, action 'ISet' or 'IAdd', element size (s16),
//                 element count (s16); then size x count bytes of data
// Blocks follow the set header back to back, instructions their block header.
#pragma once

#include <servicore/UISB.h>
#include <toolbox/MacTypes.h>

#include <cstddef>

constexpr OSType kIPSetMagic = FourCC("IPst");
constexpr OSType kIPActionSet = FourCC("ISet");
constexpr OSType kIPActionAdd = FourCC("IAdd");
constexpr std::size_t kIPSetHeaderSize = 8;
constexpr std::size_t kIPBlockHeaderSize = 36;
constexpr std::size_t kIPInstrHeaderSize = 12;
constexpr UInt16 kIPDefaultBlockFlags = 0x71;
constexpr UInt16 kIPBlockApply = 0x1;
// The filter instruction's element: the filter word, the filter file's
// 70-byte FSSpec, then the filter's settings.
constexpr std::size_t kIPFilterHeaderSize = 74;

// How a code's field is stored and applied.
enum class IPFieldKind : UInt8 { kS16, kU16, kS32, kU32, kFrame, kCurve, kFilter, kDMax, kDMin };

struct IPField {
  OSType code;
  UInt16 offset;  // byte of the field in the settings block
  IPFieldKind kind;
  SInt64 minimum;  // the reader's clamp
  SInt64 maximum;
  bool setOnly;    // 'IAdd' leaves the field alone
  SInt16 channel;  // densities: 0 master, 1 red, 2 green, 3 blue
};

// The codes the writer stores, in its order of emission; null for a code
// outside the table.
const IPField* IPFieldTable(std::size_t* count);
const IPField* FindIPField(OSType code);

// ---- Writer ---------------------------------------------------------------
// A new pointer block in *set holding one block with an instruction for
// every field of the table in which current differs from reference; *size
// receives the bytes used. Flags 0 store 0x71. 0, or the memory error (or
// paramErr for a filter settings block its handle does not hold) with *set
// null and *size 0. The caller disposes the block with DisposePtr.
OSErr UISB2IPInstrs(const UISB* current, const UISB* reference, UInt16 flags, Ptr* set, UInt32* size);
// Makes sure `needed` bytes fit behind *position, growing the block by at
// least 128 bytes. 0, or the memory error with block and capacity unchanged.
OSErr CheckPtrSize(Ptr* set, Size* capacity, Size* position, Size needed);
// Appends one instruction (header and size x count bytes of data).
OSErr AddIPInstr(OSType code, OSType action, SInt16 size, SInt16 count, const void* data, Ptr* set, Size* capacity,
                 Size* position, SInt16* instructions);
// Points in use of a 32-point curve field (output, input, big-endian): 1 when
// the first input is nonzero, else the run of rising inputs, at most 32.
SInt16 GetNumHandleBlockPoints(const UInt8* curve);
// 1 when the curve field named by code differs between the blocks, 0 when
// equal, -1 for a code that is not a curve code.
SInt16 CompareHandleFields(const UISB* current, const UISB* reference, OSType code);

// ---- Reader ---------------------------------------------------------------
// Applies the set's blocks (each with its own flags) from source into target,
// which may be the same block. The walk is bounded by length and by each
// instruction's own size and count: 1 when the whole set was well-formed and
// applied; 0 (nothing changed) for a null pointer, a wrong magic, or a set
// whose blocks or instructions run past its end or are too short for what
// their codes read.
SInt16 IPInstrs2UISB(const UISB* source, UISB* target, const void* set, UInt32 length);
// Applies one block and answers the address behind it, or null when the
// block runs past end. With flags given its value decides for every
// instruction, else the block's own flags word does.
const UInt8* IPBlock2UISB(const UISB* source, UISB* target, const UInt8* block, const UInt8* end, const UInt16* flags);
// The address behind a block, applying nothing; null when it runs past end.
const UInt8* GetNextIPBlockPtr(const UInt8* block, const UInt8* end);
// One instruction: 1 with *next behind its data (12 + size x count bytes),
// 0 (and *next untouched) for a null instruction, one that runs past end or
// one whose data is too short for its code. The settings change only when
// bit 0 of flags is set and both blocks are given.
SInt16 ParseIP(const UISB* source, UISB* target, const UInt8* instruction, const UInt8* end, const UInt8** next,
               SInt16 flags);
// Moves the colour-correction point of source (radius on 0-65535, angle in
// degrees) by radius towards the rim point at angle. 1, or 0 when the point
// stopped at the rim.
SInt16 AddRadAngle(const UISB* source, UInt16 radius, SInt16 angle, UInt16* newRadius, SInt16* newAngle);
// The value at x of the line through (xa, a) and (xb, b), held to the range
// of a and b outside the span.
UInt16 InterpHandle(UInt16 a, UInt16 b, UInt16 x, UInt16 xa, UInt16 xb);
// A curve instruction of count points (4 bytes each, output then input):
// 'ISet' stores them, 'IAdd' composes them onto the source curve (x to
// points(source(x))) and sets the tone-curve mode to 2. 1, or 0 when nothing
// or only the source curve was stored.
SInt16 DoHandleField(OSType code, OSType action, const UISB* source, UISB* target, SInt16 count, const UInt8* points);
// The filter instruction ('ISet' only): the filter file must be a single name
// (no separators, not "." or "..", at most 63 bytes) that exists where its
// FSSpec says or in the maker's "Support Bundles/Filters" folder.
// 1 when the filter was stored, else 0.
SInt16 DoExternalFilterField(OSType action, UISB* target, UInt16 size, const UInt8* data);
