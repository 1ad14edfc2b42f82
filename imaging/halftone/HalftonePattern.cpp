// SPDX-License-Identifier: GPL-3.0-or-later
// The six halftone order matrices and their scaling to a level step.
#include <pixelmill/HalftonePattern.h>

namespace {

using Matrix = unsigned char[kPatternCells];

// Cells run row by row over an 8 by 8 tile, so each source line holds two tile rows. DitherPattern
// raises a pixel one level where its excess passes the scaled cell, so low cells go first: here
// growth starts at the 1 in the last corner, spreads over the tile's wrapped edges and reaches the
// 64 last.
constexpr Matrix kRound = {
    18, 24, 32, 38, 31, 23, 17, 2,  25, 43, 50, 55, 49, 42, 22, 6,
    33, 51, 56, 60, 59, 48, 30, 10, 39, 52, 61, 64, 63, 54, 37, 14,
    34, 44, 57, 62, 58, 47, 29, 13, 26, 40, 45, 53, 46, 41, 21, 9,
    19, 27, 35, 36, 28, 20, 16, 5,  3,  7,  11, 15, 12, 8,  4,  1};
constexpr Matrix kDiamond = {
    8,  17, 29, 42, 28, 16, 7,  2,  18, 30, 43, 53, 41, 27, 15, 6,
    31, 44, 54, 60, 52, 40, 26, 14, 45, 55, 61, 64, 63, 59, 51, 39,
    32, 46, 56, 62, 58, 50, 38, 25, 19, 33, 47, 57, 49, 37, 24, 13,
    9,  20, 34, 48, 36, 23, 12, 5,  3,  10, 21, 35, 22, 11, 4,  1};
constexpr Matrix kEllipse = {
    2,  19, 18, 36, 35, 34, 17, 16, 20, 38, 37, 52, 51, 50, 33, 15,
    21, 39, 53, 60, 59, 49, 32, 14, 40, 54, 61, 64, 63, 58, 48, 31,
    22, 41, 55, 62, 57, 47, 30, 13, 23, 42, 43, 56, 45, 46, 29, 12,
    3,  24, 25, 44, 27, 28, 10, 11, 4,  5,  6,  26, 7,  8,  9,  1};
// Values rise along each row, top row first, so a growing excess thickens a horizontal line
// downwards.
constexpr Matrix kLine = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
    33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
    49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64};
// Each 4 by 4 quarter fills completely before the next: top right, bottom left, bottom right, then
// top left.
constexpr Matrix kSquare = {
    61, 62, 63, 64, 1,  2,  3,  4,  60, 59, 58, 57, 8,  7,  6,  5,
    53, 54, 55, 56, 9,  10, 11, 12, 52, 51, 50, 49, 16, 15, 14, 13,
    20, 19, 18, 17, 48, 47, 46, 45, 21, 22, 23, 24, 41, 42, 43, 44,
    28, 27, 26, 25, 40, 39, 38, 37, 29, 30, 31, 32, 33, 34, 35, 36};
// Successive values lie far apart (1 at row 0, column 0; 2 at row 4, column 4), so raised pixels
// scatter instead of clustering.
constexpr Matrix kCross = {
    1,  41, 9,  33, 4,  44, 12, 36, 53, 29, 61, 21, 56, 32, 64, 24,
    13, 37, 5,  45, 16, 40, 8,  48, 49, 25, 57, 17, 52, 28, 60, 20,
    3,  43, 11, 35, 2,  42, 10, 34, 55, 31, 63, 23, 54, 30, 62, 22,
    15, 39, 7,  47, 14, 38, 6,  46, 51, 27, 59, 19, 50, 26, 58, 18};

// The step goes through single precision as the stored patterns always did;
// for steps up to 255 every product is exact.
void Scale(const Matrix& m, UInt16 step, unsigned char* pattern) {
  const float unit = float(step) / 64.0f;
  // The cast drops the fraction: at step 51 cell 11 gives 8 and cell 12 gives 9, so an excess of 9
  // passes cells 1 to 11 only. Cell 64 gives the step itself, which must therefore fit in a byte.
  for (int i = 0; i < kPatternCells; ++i) pattern[i] = (unsigned char)(unit * float(m[i]));
}

}  // namespace

void CreateRoundPattern(UInt16 step, unsigned char* pattern) { Scale(kRound, step, pattern); }
void CreateDiamondPattern(UInt16 step, unsigned char* pattern) { Scale(kDiamond, step, pattern); }
void CreateEllipsePattern(UInt16 step, unsigned char* pattern) { Scale(kEllipse, step, pattern); }
void CreateLinePattern(UInt16 step, unsigned char* pattern) { Scale(kLine, step, pattern); }
void CreateSquarePattern(UInt16 step, unsigned char* pattern) { Scale(kSquare, step, pattern); }
void CreateCrossPattern(UInt16 step, unsigned char* pattern) { Scale(kCross, step, pattern); }

SInt16 CreatePattern(UInt16 step, unsigned char* pattern, SInt16 patternKind) {
  // Must stay in the order of the pattern kind constants, since the kind less kPatternRound is the
  // index.
  static constexpr void (*kMakers[])(UInt16, unsigned char*) = {
      CreateRoundPattern, CreateDiamondPattern, CreateEllipsePattern,
      CreateLinePattern,  CreateSquarePattern,  CreateCrossPattern};
  if (patternKind < kPatternRound || patternKind > kPatternCross || !pattern) return 0;
  kMakers[patternKind - kPatternRound](step, pattern);
  return 1;
}
