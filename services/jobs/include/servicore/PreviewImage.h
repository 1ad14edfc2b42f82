// SPDX-License-Identifier: GPL-3.0-or-later
// The state of the one preview image (the overview of the scan bed or the
// prescan of a job). The preview window owns the record and registers it
// here, so the job database, the job and preview files and the pipeline
// reach it without a reference to the window.
#pragma once

#include <pixelmill/LongRectType.h>
#include <toolbox/MacTypes.h>

// Flag word (also the low byte of a job's reference word).
enum : UInt32 {
  kPVKindMask = 0x3,
  kPVKindNone = 0,
  kPVKindOverview = 1,
  kPVKindPrescan = 2,
  kPVStateMask = 0x70,
  kPVStateScanned = 0x10,
  kPVStateStored = 0x20,
  kPVStateDiscarded = 0x40,
  kPVRotationMask = 0x300000,  // quarter turns
  kPVRotationShift = 20,
  kPVMirrored = 0x400000,
  kPVFileFlagsMask = 0x700000,  // what a preview file's description carries
};

struct PREVIEWIMAGE {
  UInt16 resolution;  // dots per inch
  SInt16 depth;       // bits per sample
  SInt16 material;    // 0 reflective, 1 positive film, 2 negative film
  SInt16 model;       // model code of the scanner that made the image
  Rect bounds;        // preview pixels, as rotated
  UInt32 flags;
  UInt32 job;         // identifier of the job of a prescan; 0 for the overview
};

// PRVMGetMaxPreviewRes results besides 1 and 0.
enum : SInt16 { kPreviewResEmptyFrame = 4 };

void PRVMInitBasePreviewImage(PREVIEWIMAGE* preview);
PREVIEWIMAGE* PRVMGetPreviewImage();
// Copies each field of the registered record to the non-null arguments.
void PRVMGetPreviewInfo(UInt16* resolution, SInt16* model, SInt16* material, Rect* bounds, UInt32* flags);
// 1 when (word AND mask) equals value.
SInt16 PRVMCheckFlag(UInt32 word, UInt32 mask, UInt32 value);
// word = value OR (word AND NOT mask); value is not masked.
void PRVMSetPVFlag(UInt32* word, UInt32 mask, UInt32 value);
// The bounds before rotation (transposed for a quarter or three-quarter
// turn). 1, or 0 for a null argument.
SInt16 PRVMGetUnrotatedBounds(const PREVIEWIMAGE* preview, Rect* rect);
// The largest preview resolution at which an 8-bit single-channel image of
// the frame (internal units) fits `budget` bytes and, when given, the view
// (pixels). 1 when the engine supports the resolution stored, 0 when it had
// to be lowered past what the engine offers, 4 (resolution untouched) for
// an empty or inverted frame.
SInt16 PRVMGetMaxPreviewRes(UInt16* resolution, Size budget, const Rect* view, const LONGRECT* frame);
