// SPDX-License-Identifier: GPL-3.0-or-later
// The descreen engine (DSCRN_): removes the halftone screen of printed
// matter from a scan. For one job it chooses the scan resolution (a
// power-of-two fraction of the optical resolution), whether the rows are
// blurred first and with which square kernel (about one halftone cell), then
// turns scanned rows into output rows: blurred (by the blur filter bundle it
// loads and drives itself) or as scanned, resampled to the output
// resolution by the interpolation service.
//
// All state is process-wide: one job at a time. Job functions answer 1 or 0.
#pragma once

#include <pixelmill/LongRectType.h>
#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

// The job's parameters.
struct DescreenParam {
  UInt16 opticalResolution;
  UInt16 screenRuling;  // lines per inch
  UInt16 outputResolution;
  UInt16 interpolationMode;  // 1 or 2
  UInt16 imageKind;          // 11-14 grey of 8, 10, 12, 16 bits; 21-24 RGB of the same
};

// Owned by the caller: the sizes come from the negotiation, the caller
// allocates and frees both handles (the blur handle stays null without blur).
struct DescreenBuffers {
  SInt32 blurSize;
  SInt32 workSize;
  Handle blur;
  Handle work;
};

// Loads "Support Bundles/Others/RODErid.imagefilter" below the maker's
// folder; 1 when it is loaded and exports its entry. The library name of
// older systems is not used.
SInt16 DSCRN_Init(FSSpec* folder, char* libraryName);
void DSCRN_Term();
// Sets up a job; writes the scan resolution.
SInt16 DSCRN_Parameter(DescreenParam* param, long* scanResolution);
// sizes: destination width, destination height, source width, source height.
SInt16 DSCRN_GetMinInOutRect(const SInt32* sizes, LONGRECT* inBlock, LONGRECT* outBlock);
// Agrees on the input block (the agreed one again, or a taller one from row
// 0); writes both blocks back and the two buffer sizes.
SInt16 DSCRN_Negotiate(LONGRECT* inBlock, LONGRECT* outBlock, DescreenBuffers* buffers);
SInt16 DSCRN_Start(LONGRECT* inBlock, LONGRECT* outBlock, long sourceRowBytes, long destinationRowBytes,
                   DescreenBuffers* buffers);
// Turns the rows of the input block (at source) into the rows of the output
// block (at destination) and moves both blocks on; the input block comes
// back all zero when the image is done.
SInt16 DSCRN_Continue(LONGRECT* inBlock, LONGRECT* outBlock, const UInt8* source, UInt8* destination,
                      DescreenBuffers* buffers);
void DSCRN_Finish(DescreenBuffers* buffers);
// The job's blur kernel size B (0 when the job does not blur).
SInt16 DSCRN_BlurKernel();
