// SPDX-License-Identifier: GPL-3.0-or-later
// Curve files of the curves screen. Two formats share one big-endian
// layout: version (s16, 1), curve count (s16), then per curve a point count
// n (s16) and n points of two u16 (output, then input). The own format
// ("crvQ") holds 1, 4 or 5 curves in the 16-bit handle scale and writes a
// curve without points as n = 0; the image editor's curves format ("8BSC")
// always holds 5 curves of levels 0 to 255, of at most 19 points each, an
// empty curve written as (0, 0), (255, 255). A third kind stores the own
// format's bytes as plain data ("TEXT").
//
// A one-curve file stands for the screen's current channel; otherwise
// curve i is channel i of the record.
#pragma once

#include <glimmerset/CurveData.h>

#include <toolbox/Files.h>

#include <cstdint>
#include <vector>

enum : SInt16 { kCurveFileOwn = 1, kCurveFileEditor = 2, kCurveFileText = 3 };
// Colour modes of the screens, which bound what a file loads.
enum : SInt16 { kCurveModeRGB = 1, kCurveModeGrey = 2, kCurveModeCMYK = 3, kCurveModeLab = 4 };
enum : SInt16 {
  kCurveFileReadErr = -509,    // unreadable or larger than any curve file
  kCurveFileCountErr = -510,   // a bad curve count, or fewer bytes than the counts say
  kCurveFileEditorPointsErr = -512,  // a curve too long for the editor's format
};
constexpr std::size_t kCurveFileMaxBytes = 64 * 1024;
constexpr int kCurveFileEditorMaxPoints = 19;

// The channels the screen of a colour mode has: 5 CMYK, 4 RGB, 1 otherwise.
SInt16 CurveModeChannels(SInt16 colourMode);
// File type and creator of a format choice (1-3).
void CurveFileKind(SInt16 format, OSType* type, OSType* creator);

// The file's bytes: `count` curves (1 = the current channel, else channels 0
// to count - 1) in the format chosen. kCurveFileEditorPointsErr, with
// nothing in *bytes, when an editor-format curve has too many points.
OSErr MakeCurveFileBytes(const CurveData& record, SInt16 format, SInt16 count, std::vector<std::uint8_t>* bytes);
// Reads a file's bytes of type `type` into the curves of `record` for a
// screen of `colourMode`. 0, or kCurveFileCountErr with the record
// untouched; everything is checked before the first curve changes.
OSErr ReadCurveFileBytes(const std::uint8_t* data, std::size_t size, OSType type, SInt16 colourMode,
                         CurveData* record);

// The file's type and bytes read and loaded; kCurveFileReadErr for a file
// larger than kCurveFileMaxBytes, the platform's error for one that cannot
// be read.
OSErr LoadCurveFile(const FSSpec& file, SInt16 colourMode, CurveData* record);
// Writes the file (replacing it only when `replacing`: dupFNErr otherwise),
// through a temporary renamed over it, then gives it the format's type and
// creator. The old file stays as it was on any failure.
OSErr SaveCurveFile(const FSSpec& file, bool replacing, const CurveData& record, SInt16 format, SInt16 count);
