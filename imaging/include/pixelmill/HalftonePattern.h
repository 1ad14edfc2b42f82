// SPDX-License-Identifier: GPL-3.0-or-later
// Ordered-dither threshold patterns: six 8 x 8 order matrices, each scaled
// to a channel's palette level step for the pattern dithering of the
// indexed-colour conversion.
#pragma once

#include <toolbox/MacTypes.h>

// Pattern kinds.
enum : SInt16 {
  kPatternRound = 201,
  kPatternDiamond = 202,
  kPatternEllipse = 203,
  kPatternLine = 204,
  kPatternSquare = 205,
  kPatternCross = 206,
};

constexpr int kPatternCells = 64;  // row by row, byte index row x 8 + column

// Fills `pattern` (64 bytes) with floor(step x M[i] / 64) from the kind's
// order matrix M; 1, or 0 (nothing written) for an unknown kind.
SInt16 CreatePattern(UInt16 step, unsigned char* pattern, SInt16 patternKind);

void CreateRoundPattern(UInt16 step, unsigned char* pattern);
void CreateDiamondPattern(UInt16 step, unsigned char* pattern);
void CreateEllipsePattern(UInt16 step, unsigned char* pattern);
void CreateLinePattern(UInt16 step, unsigned char* pattern);
void CreateSquarePattern(UInt16 step, unsigned char* pattern);
void CreateCrossPattern(UInt16 step, unsigned char* pattern);
