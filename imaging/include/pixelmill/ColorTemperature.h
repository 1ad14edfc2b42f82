// SPDX-License-Identifier: GPL-3.0-or-later
// Colour-temperature correction of negative scans: a scanner model's
// colour-process profile becomes three per-channel tone tables and, for a
// colour temperature other than 5000 K, a white-point adaptation applied after
// them: device RGB to XYZ through the profile's matrix, a von Kries adaptation
// from the white of the chosen temperature to D50, and back through the
// profile's inverse matrix. Works on interleaved RGB bands.
//
// Each correction record keeps its own profile matrices and temperature, so
// records are independent; a record may be used by one thread at a time.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <toolbox/MacTypes.h>

#include <cstdint>

// ---- The colour-process profile ("VG%04XT.CP", 468 bytes) ----------------------
// Big-endian; doubles are IEEE 754 64-bit. Byte offsets of the fields read.
constexpr Size kColorProcessFileSize = 468;
enum : Size {
  kCPDepth = 150,         // u16: bits per channel d of the tone tables, 8 to 16
  kCPPolynomials = 180,   // 3 x 6 doubles c0..c5: red, green, blue tone polynomials
  kCPDeviceToXYZ = 324,   // 3 x 3 doubles, row by row
  kCPXYZToDevice = 396,   // 3 x 3 doubles, row by row
};

// The temperature at which no adaptation is applied, and the range served
// (in steps of 100 K; a temperature between steps takes the step below).
constexpr UInt16 kNeutralColorTemperature = 5000;
constexpr UInt16 kLowestColorTemperature = 4000;
constexpr UInt16 kHighestColorTemperature = 8500;

// ---- The correction record -------------------------------------------------------
// A relocatable block of this layout, in memory only. Only the first `count`
// entries of each table are filled; the rest stay 0. `matrix` is all zero
// until a temperature other than 5000 K is set.
struct ColorTempCorrection {
  SInt32 count;             // 2^d
  UInt16 tables[3][65536];  // red, green, blue
  double matrix[3][3];      // the correction, row by row
  UInt16 max;               // count - 1: the largest level written
  UInt16 temperature;       // kelvin; 5000 applies the tables only
  double deviceToXYZ[3][3];  // the profile's matrices, kept for later updates
  double xyzToDevice[3][3];
};

// Reads the colour-process profile at `profilePath` and builds the record for
// `temperature`. `referencePath` is not used. The record as a pointer-width
// value (a Handle), or negFileNotOpenedErr, negFileDamagedErr (short file,
// depth outside 8 to 16, or a coefficient that is not a finite number) or
// negColorTempRangeErr; nothing stays allocated then.
intptr_t CP_Start(const char* profilePath, const char* referencePath, UInt16 temperature);

// Sets the record's temperature and rebuilds its matrix from its own
// profile. The record as a pointer-width value, or negColorTempRangeErr
// (the record unchanged) or paramErr for a dead record.
intptr_t CP_ColorTempUpdate(Handle record, UInt16 temperature);

// Passes the source's pixels through the tables and, unless the record's
// temperature is 5000 K, the matrix (results rounded to the nearest level,
// halves upward, and kept within 0 to max) into three samples per pixel at
// the destination's first plane. The source's width and height; each
// buffer's own row bytes (the destination's request is resolved first).
// Samples are bytes at 8 bits and 16-bit words above. 0; negPixelFormatErr
// when the source is not interleaved RGB (format 1); negDepthMismatchErr when
// 2^(depth / 3) is not the record's count; paramErr for a dead record or a
// buffer without room for the rows. Nothing is written on failure.
SInt32 CP_Continue(Handle record, const IMAGEBUF* src, IMAGEBUF* dst);

void CP_Finish(Handle record);

// The von Kries matrix that adapts XYZ values from the white of chromaticity
// (x, y) to D50, in the cone space of Hunt, Pointer and Estevez.
void ComputeVonKriesMatrix(double x, double y, double out[3][3]);
