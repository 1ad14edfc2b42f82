// SPDX-License-Identifier: GPL-3.0-or-later
// Basic types of the platform layer: fixed-width integers, result codes,
// length-prefixed strings, 16-bit rectangles and points, four-character codes.
#pragma once

#include <cstddef>
#include <cstdint>

using UInt8 = std::uint8_t;
using SInt8 = std::int8_t;
using UInt16 = std::uint16_t;
using SInt16 = std::int16_t;
using UInt32 = std::uint32_t;
using SInt32 = std::int32_t;
using UInt64 = std::uint64_t;
using SInt64 = std::int64_t;

using Byte = UInt8;
using SignedByte = SInt8;
using Boolean = unsigned char;
using OSErr = SInt16;
using OSStatus = SInt32;

// Block sizes are pointer-width here; stored formats carry 32-bit sizes and
// the allocators refuse anything a 32-bit signed size could not express.
using Size = long;
using Ptr = char*;
using Handle = char**;
using ProcPtr = void (*)();

using FourCharCode = UInt32;
using OSType = FourCharCode;
using ResType = FourCharCode;
using ScriptCode = SInt16;

using Fixed = SInt32;  // 16.16 fixed point
using Fract = SInt32;  // 2.30 fixed point
using UniChar = UInt16;

using Str255 = unsigned char[256];
using Str63 = unsigned char[64];
using Str32 = unsigned char[33];
using Str31 = unsigned char[32];
using Str27 = unsigned char[28];
using Str15 = unsigned char[16];
using StringPtr = unsigned char*;
using ConstStringPtr = const unsigned char*;
using ConstStr255Param = const unsigned char*;
using ConstStr63Param = const unsigned char*;
using ConstStr31Param = const unsigned char*;
using StringHandle = unsigned char**;

constexpr Boolean kTrue = 1;
constexpr Boolean kFalse = 0;

struct Point {
  SInt16 v;
  SInt16 h;
};

struct Rect {
  SInt16 top;
  SInt16 left;
  SInt16 bottom;
  SInt16 right;
};

// Four-character code from its text, first character in the top byte: FourCC("PICT").
constexpr OSType FourCC(const char (&s)[5]) {
  return (OSType(UInt8(s[0])) << 24) | (OSType(UInt8(s[1])) << 16) | (OSType(UInt8(s[2])) << 8) |
         OSType(UInt8(s[3]));
}

constexpr Fixed IntToFixed(int v) { return Fixed(UInt32(v) << 16); }
constexpr int FixedToInt(Fixed f) { return int(f >> 16); }

#include <toolbox/Errors.h>
