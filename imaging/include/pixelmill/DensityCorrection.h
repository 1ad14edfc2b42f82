// SPDX-License-Identifier: GPL-3.0-or-later
// Density-correction references: turn a scanner's raw levels into optical
// densities and back, channel by channel, from a measured correction table
// (a polynomial per channel plus a list of measured points). The density-
// table manager reads the table files, makes one reference per table with
// IPDCSetup and frees it with IPDCUnsetup; everything else reaches the
// references through the corrected conversions of DensityRange.h.
//
// Densities here are on the corrected scale: 10000 × optical density, kept
// between 500 and 40000. A corrected level is the level a linear scanner of
// the given depth would give for a density: level + 1 = 2^depth × 10^-density.
// Channels are the flags 1 (red), 2 (green) and 4 (blue).
#pragma once

#include <toolbox/Endian.h>
#include <toolbox/MacTypes.h>

#include <bit>

// ---- Stored table records -------------------------------------------------
// Both records are byte-exact big-endian images of the table file: the
// header (288 bytes) followed by the points (20 bytes each).

constexpr Size kDCTFileHeaderSize = 288;
constexpr Size kDCDataSize = 20;

// Byte offsets inside DCTFileHeader. The polynomial block (DC_POLYEQ, 152
// bytes) starts at kDCTPolyEq: order, start point and extension point as
// unsigned 16-bit words, two spare bytes, then six IEEE doubles c0..c5 per
// channel, red, green, blue.
enum : Size {
  kDCTDepth = 4,       // signed 16: bit depth of the table's levels
  kDCTPointCount = 6,  // signed 16: points that follow the header
  kDCTPolyEq = 8,
  kDCTPolyOrder = kDCTPolyEq + 0,       // 0 to 5
  kDCTPolyStart = kDCTPolyEq + 2,       // point below which the table follows the polynomial
  kDCTPolyExtension = kDCTPolyEq + 4,   // point the table is extended to above 13 bits
  kDCTPolyCoefficients = kDCTPolyEq + 8,
};

struct DCTFileHeader {
  UInt8 bytes[kDCTFileHeaderSize];

  SInt16 depth() const { return be::GetS16(bytes + kDCTDepth); }
  SInt16 pointCount() const { return be::GetS16(bytes + kDCTPointCount); }
  UInt16 polyOrder() const { return be::Get16(bytes + kDCTPolyOrder); }
  UInt16 polyStart() const { return be::Get16(bytes + kDCTPolyStart); }
  UInt16 polyExtension() const { return be::Get16(bytes + kDCTPolyExtension); }
  // Coefficient i (0 to 5) of channel c (0 red, 1 green, 2 blue).
  double coefficient(int c, int i) const {
    return std::bit_cast<double>(be::Get64(bytes + kDCTPolyCoefficients + 48 * c + 8 * i));
  }
};

// One measured point. Channel c is 0 (red), 1 (green) or 2 (blue).
struct DC_DATA {
  UInt8 bytes[kDCDataSize];

  // Bit 0 marks a point added by the high-density extension.
  UInt16 flags() const { return be::Get16(bytes); }
  UInt16 raw(int c) const { return be::Get16(bytes + 2 + 2 * c); }
  UInt16 corrected(int c) const { return be::Get16(bytes + 8 + 2 * c); }
  // Corrected scale; 0 means "compute it from the corrected level".
  UInt16 density(int c) const { return be::Get16(bytes + 14 + 2 * c); }
};

// ---- References ------------------------------------------------------------

// An opaque density-correction reference: a handle made by IPDCSetup. Every
// operation that takes one first checks that it is a live handle of the
// reference's size and tag, and refuses anything else with 0.
using DCRef = Handle;

// Methods (low 12 bits of a method word); the high 4 bits are flags.
enum : UInt16 {
  kDCMethodSmart = 1,        // reduced-depth table for the dark end, points above it
  kDCMethodLut = 2,          // a table of 2^depth entries per channel
  kDCMethodSimple = 3,       // the points, interpolated on every call
  kDCMethodAdvanced = 4,     // the points; converts exactly as method 3
  kDCMethodMask = 0x0FFF,
  kDCHighDensityFlag = 0x8000,  // extend the points past the darkest one
};

// Sets the process-wide default method word (whatever follows) used by
// IPDCSetup for method 0. With a work-size pointer, reports the memory one
// reference needs (12944, 196784, 656 or 656 bytes for methods 1 to 4, plus
// 400 when the method word's lowest bit is set) when *workSize is 0 or at
// least that, else refuses and leaves *workSize alone. 1, or 0 for a method
// outside 1 to 4 or too small a budget. Not thread-safe.
SInt32 IPDCInit(SInt32* workSize, UInt16 method);

// A new reference for the table, or null: for null records, a method
// outside 1 to 4, a table the method cannot use (depth outside 8 to 16, or
// one whose table size the method cannot build: 9, 11, 13 or 15 bits for
// method 2, 13 and 15 for method 1; a negative point count; a polynomial
// order above 5; a start or extension point past the last point; fewer than
// two points for methods 1, 3 and 4) or when memory runs out. `points` must
// hold the header's point count of records. Nothing is left allocated on
// failure.
DCRef IPDCSetup(const DCTFileHeader* header, const DC_DATA* points, UInt16 method);
// Frees a valid reference with everything it owns; ignores anything else.
void IPDCUnsetup(DCRef ref);
void IPDCTerm();

// Density (corrected scale) of `level`, a level of `bits` bits (8 to 16).
// 0 for an invalid reference, another bit count or a channel other than 1,
// 2, 4. Interpolated densities stay within 500 to 40000.
UInt16 IPDCLevel2Density(DCRef ref, SInt16 bits, UInt16 level, SInt16 channel);
// The level of `bits` bits (8 to 16) for a density, or 0 as above. A density
// darker than the darkest table entry gives level 0; interpolated levels
// stay within the reference's depth.
UInt16 IPDCDensity2Level(DCRef ref, SInt16 bits, UInt16 density, SInt16 channel);

// The corrected level of raw level x by the channel's polynomial, limited to
// 0..maximum; 0 for an invalid reference, a polynomial order of 0 or another
// channel.
SInt32 IPDC_RGB2CorrectedRGB(DCRef ref, SInt32 maximum, SInt16 channel, UInt16 x);
// Corrected level of `depth` bits to density, kept within 500 to 40000 (a
// level above the depth's maximum is white, 500); and back, kept to 0..65535.
UInt16 IPDC_CorrectedRGBtoDensity(SInt16 depth, UInt16 corrected);
UInt16 IPDC_DensitytoCorrectedRGB(SInt16 depth, UInt16 density);

// A cleared, untagged reference block (the operations above refuse it), and
// its disposal with the table and points it owns. DisposeDCRef ignores
// anything that is not a live handle of the reference's size.
DCRef NewDCRef();
void DisposeDCRef(DCRef ref);
