// SPDX-License-Identifier: GPL-3.0-or-later
// Mirrors image lines left to right, for each pixel layout.
#pragma once

#include <toolbox/MacTypes.h>

#include <array>

extern const std::array<UInt8, 256> mirrorByte;  // v with its eight bits reversed

enum MirrorType : int {
  kMirrorSingleBit = 0,
  kMirrorGray = 1,
  kMirrorIndexColor = 2,  // line-sequential colour: tagged sub-lines
  kMirrorRGB = 3,         // pixel-interleaved colour
  kMirrorLine = 4,        // planar colour: untagged sub-lines
};

// Other types leave the image as it is.
void MirrorImage(int type, int bitDepth, long pixels, long bytesPerLine, long lines, UInt8* image);
