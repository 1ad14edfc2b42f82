// SPDX-License-Identifier: GPL-3.0-or-later
// Records shared by the engine's command set and its transport.
#pragma once

#include <devicecodes/CommandRecords.h>
#include <toolbox/MacTypes.h>

// ---- Requests of the device model ----------------------------------------
// Every request begins with this header: the caller zero-fills it and sets
// the function code; the device model writes the result (1, or a negative
// engine code). Callers read the result as a signed 16-bit code.
struct stFunctionHeader {
  UInt16 function;
  SInt32 result;
  UInt32 reserved;
};

struct stScannerAttri {
  stFunctionHeader header;
  SInt16 lineWidth;  // out: bytes per line for single-bit scans, else pixels
  SInt16 lineCount;  // out
  SInt32 contrast[3], offset[3], exposure[3];
  UInt16 channel;  // 1 grey, 2 red, 4 green, 8 blue, 14 colour
  UInt16 source;   // 1 flatbed, 2 document feeder, 4 transparency adapter
  UInt16 bitDepth;
  UInt16 singleBitKind;  // 1 line art; bit 1 built-in pattern; bit 2 caller's pattern
  UInt16 halftonePattern;
  UInt16 patternSize;
  UInt8* pattern;
  UInt16 resolution;
  UInt16 left, top, right, bottom;  // inclusive, base-resolution pixels
  SInt16 reserved1;
  SInt32 reserved2;
  SInt16 reserved3, reserved4, reserved5;
  UInt16 options;
  SInt16* shadowMidHigh;  // 9 entries: shadow RGB, midtone RGB, highlight RGB
  UInt16 gammaEntryCode;
  UInt8* gammaTable;
  SInt16 resolutionCopies[2];
};

// The entry of the per-channel arrays (contrast, offset, exposure) that a
// single-channel scan of `channel` uses: red for grey and red, green, blue.
inline int ScannerChannelEntry(UInt16 channel) { return channel == 4 ? 1 : channel == 8 ? 2 : 0; }

struct stGetImage {
  stFunctionHeader header;
  UInt8* destination;
  UInt32 linesWanted;
  SInt32 linesDelivered;  // out
  SInt32 linesRemaining;  // out
};

struct stScannerInit {
  stFunctionHeader header;
  SInt16 unused[2];
  SInt16 out255;
  UInt16 deviceFlags;
  SInt16 firmwareVersion;
  SInt16 fixed[5];  // 256, 256, 256, 150, 13
};

struct stScannerCapab {
  stFunctionHeader header;
  SInt16 one1, one2;
  SInt32* tables[3];    // 256 entries each
  SInt16* resolutions;  // 150 entries, may be null
  SInt16 maxXResolution;
  SInt16 capability;  // 15 or 1
  UInt16 sources;     // in: attribute mode; out: available sources
  SInt16 depthFlags;
  SInt16 seven;
  SInt16* halftones;  // 12 descriptors, may be null
  SInt16 fixed[7];    // 8, 0, 1000, maximum length, maximum width, 8, 1
  SInt16 two;
  UInt16 flags;
  SInt16 converterCode;
  SInt16 baseResolution;
  SInt16 maxYResolution;
  UInt16 lampTimer;
  SInt16 lensCount;
};

struct stSetLens {
  stFunctionHeader header;
  UInt16 lens;
};

struct stLampStatus {
  stFunctionHeader header;
  UInt16 flags;
  UInt32 offTime;  // seconds
  SInt32 onTime;   // seconds
};

struct IMAGE_SAMPLE_LINES {
  stFunctionHeader header;
  SInt16 count;
  SInt16 maximum;
};

struct GET_SUPPORTED_BUTTONS {
  stFunctionHeader header;
  UInt32 count;
};

// Calibration mode: 1 calibrate before each scan, 4 keep the calibration.
struct stCalibrationMode {
  stFunctionHeader header;
  UInt16 mode;
};

// Requests whose fields the device model does not read.
struct stAbort {
  stFunctionHeader header;
};
