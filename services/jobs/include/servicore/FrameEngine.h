// SPDX-License-Identifier: GPL-3.0-or-later
// The frame engine: keeps one job's scan frame, resolution, output-
// resolution mode, scaling and output size consistent while the user edits
// one of them, keeps the frame inside the scannable area and the
// resolution and scaling inside their limits, and reports which displayed
// values changed. One engine per process; its state is module-wide and
// unguarded, so one job is edited at a time: FEFrameFromUI, any number of
// FEChangeParam, then FEUIFromFrame.
#pragma once

#include <servicore/ScannerAccess.h>
#include <servicore/UISB.h>

#include <pixelmill/LongRectType.h>

// The job's geometry as the engine holds it.
struct FrameEngRec {
  double scaling;  // percent
  double aspect;   // output width / output height; 0 when no lock bit is set
  SInt16 bits;
  SInt16 type;
  UInt32 resolution;
  SInt16 mode;  // output-resolution mode
  SInt32 outputWidth;
  SInt32 outputHeight;
  LONGRECT frame;
  SInt16 lock;
  SInt16 standardSize;
  SInt16 unit;  // 0 inch, 1 cm, 2 mm, 3 point, 4 pica, -1 pixels at the output resolution
  LONGRECT secondFrame;
};

// Parameter codes of FEChangeParam and FEGetParam.
enum : UInt32 {
  kFEScanResolution = 0x1,        // read, kind 0: resolution to ask of the scanner
  kFEAdjustedFrame = 0x2,         // read, kind 3
  kFEScaling = 0x4,               // kind 2
  kFEFrameWidth = 0x8,            // kind 2 (user unit) or 0 (internal units)
  kFEFrameHeight = 0x10,
  kFEOutputWidth = 0x20,
  kFEOutputHeight = 0x40,
  kFEJobSize = 0x80,              // read, any kind: kilobytes
  kFEImageType = 0x200,           // kind 0
  kFEBits = 0x400,                // kind 0
  kFEOutputResMode = 0x800,       // change kind 0 or 1, read kind 1
  kFEResolution = 0x1000,         // change kind 0 or 1, read kind 1
  kFEFrame = 0x8000,              // kind 3
  kFEStandardSize = 0x10000,      // change, any kind
  kFELock = 0x20000,              // change, kind 0
  kFEUnit = 0x40000,              // kind 0
  kFEOutputPixels = 0x100000,     // read, kind 4: two SInt32
  kFESecondFrame = 0x200000,      // change, kind 3
};

// Value kinds.
enum : SInt16 { kFEKindInteger = 0, kFEKindResolution = 1, kFEKindDouble = 2, kFEKindRect = 3, kFEKindPair = 4 };

// Changed-value bits ORed into the caller's word.
enum : UInt32 {
  kFEChangedScaling = 0x4,
  kFEChangedFrameWidth = 0x8,
  kFEChangedFrameHeight = 0x10,
  kFEChangedOutputWidth = 0x20,
  kFEChangedOutputHeight = 0x40,
  kFEChangedJobSize = 0x80,
  kFEChangedResolutionLimited = 0x1000,
  kFEChangedPixelWidth = 0x2000,
  kFEChangedPixelHeight = 0x4000,
  kFEChangedFrame = 0x8000,
  kFEChangedStandardSize = 0x10000,
  kFEChangedDustMinimum = 0x10000000,
};

// Special bits; bit 0 means dust removal is on for the job.
enum : UInt32 { kFESpecialDustRemoval = 1 };

SInt16 FEInitFrameEngineOpticalRes(const SInt16* res);
SInt16 FEInitFrameEngineForScanner(const ESCANFRAMECAP* cap, const _ERANGE* range, const SInt16* prevRes,
                                   const Rect* prevBounds);
SInt16 FETermFrameEngineForScanner();

// Loads the job (and the user unit) into the engine; 0 for a null block.
SInt16 FEFrameFromUI(const UISB* settings, SInt16 unit);
// Writes back resolution, output size, frame, second frame and standard size.
SInt16 FEUIFromFrame(UISB* settings);
SInt16 FEChangeParam(UInt32 code, SInt16 kind, void* value, UInt32* changed);
SInt16 FEGetParam(UInt32 code, SInt16 kind, void* value);

SInt16 CheckScaling(const FrameEngRec* rec, double* scaling);
SInt16 CheckScanFrame(const FrameEngRec* rec, LONGRECT* r);
void FECenterScanFrame(LONGRECT* r, SInt16 flags);
UInt32 FECalOutputRes(UInt32 res, SInt16 mode);
UInt32 FECalInvOutputRes(UInt32 res, SInt16 mode);
SInt16 FECalOutputWidthHeight(LONGRECT frame, double scaling, SInt32* width, SInt32* height);
// Kilobytes of the job's output; -1 above 2147483647.
SInt32 FECalJobSize(const UISB* settings);
SInt32 MyCalcInterUnits(double value);
double MyCalcUserUnits(UInt32 value);
UInt32 FESetSpecialFlag(UInt32 bits);
UInt32 FEGetSpecialFlag();
UInt32 FEClearSpecialFlag(UInt32 bits);
SInt16 CalcScanFrameWall(LONGRECT* wall);
SInt16 UISBStdSizeToUnitsStdSize(SInt16 code);
