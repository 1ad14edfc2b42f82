// SPDX-License-Identifier: GPL-3.0-or-later
// The tool dialog's scenario file: module tables of the thumbnails.
// Identifiers are 0x6000 plus the sequence image type (bits 0-3), the
// action (bits 4-6: 0 the buffers, 2 the source, 3 the first stage, 4 the
// second), the depth flag (bit 7) and the screen code (bits 8-11).
//
// The dialog's buffers: 'tsrc' the job's area of the preview at the
// thumbnail's size (three bytes a pixel), 'tdsp' the display pixels the
// thumbnails show (four bytes a pixel); each laid out at the thumbnail's
// size when a screen starts. 'tgry' holds the job's area as grey samples
// for grey and bilevel jobs, 'tgr2' their tone before the one-bit step;
// 'tcmy' a CMYK job's colors and 'tcm2' their display colors.

resource 'ssqN' (24579, "Thumbnail buffers, RGB") {
  long 9;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24707, "Thumbnail buffers, RGB, high-depth preview") {
  long 9;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24581, "Thumbnail buffers, CMYK") {
  long 9;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24709, "Thumbnail buffers, CMYK, high-depth preview") {
  long 9;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

// The source stage of a negative: the job's area of the preview, copied into
// the source buffer as the preview holds it, is turned positive there
// through the job's film, as the preview shows it (a deep preview's bytes of
// density steps widened first, init flag 1). The CMYK jobs' tables go by
// their own type. The copies of other materials run no source stage.

resource 'ssqN' (24611, "Thumbnail source, RGB") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24739, "Thumbnail source, RGB, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24613, "Thumbnail source, CMYK") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24741, "Thumbnail source, CMYK, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

// Second stages: the job's tone from the source buffer into display pixels,
// for color jobs (sequence image types 3 tagged, 8 matched, 9 without
// color management) on the classic screens: density range (0), curves
// (1), filter (2), white/black points (3), brightness/contrast or threshold
// (4), color correction (5). The filter and the color correction are not
// drawn on the thumbnails yet: their tables carry the tone alone.

resource 'ssqN' (24643, "Thumbnail, density range, type 3") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24771, "Thumbnail, density range, type 3, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24648, "Thumbnail, density range, type 8") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24776, "Thumbnail, density range, type 8, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24649, "Thumbnail, density range, type 9") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24777, "Thumbnail, density range, type 9, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24899, "Thumbnail, curves, type 3") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25027, "Thumbnail, curves, type 3, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24904, "Thumbnail, curves, type 8") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25032, "Thumbnail, curves, type 8, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24905, "Thumbnail, curves, type 9") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25033, "Thumbnail, curves, type 9, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25411, "Thumbnail, white and black points, type 3") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25539, "Thumbnail, white and black points, type 3, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25416, "Thumbnail, white and black points, type 8") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25544, "Thumbnail, white and black points, type 8, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25417, "Thumbnail, white and black points, type 9") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25545, "Thumbnail, white and black points, type 9, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25667, "Thumbnail, brightness and contrast, type 3") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25795, "Thumbnail, brightness and contrast, type 3, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25672, "Thumbnail, brightness and contrast, type 8") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25800, "Thumbnail, brightness and contrast, type 8, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25673, "Thumbnail, brightness and contrast, type 9") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25801, "Thumbnail, brightness and contrast, type 9, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25155, "Thumbnail, filter, type 3") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25283, "Thumbnail, filter, type 3, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25160, "Thumbnail, filter, type 8") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25288, "Thumbnail, filter, type 8, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25161, "Thumbnail, filter, type 9") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25289, "Thumbnail, filter, type 9, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25923, "Thumbnail, color correction, type 3") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (26051, "Thumbnail, color correction, type 3, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25928, "Thumbnail, color correction, type 8") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (26056, "Thumbnail, color correction, type 8, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25929, "Thumbnail, color correction, type 9") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (26057, "Thumbnail, color correction, type 9, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

// First stages on the classic screens: the source buffer as the screen's
// second stage reads it. The color and indexed jobs' copies are drawn as
// they are (an indexed job's tone and palette come in the second stage), so
// the stage reads the rows in place.

resource 'ssqN' (24627, "Thumbnail, first stage, density range, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24755, "Thumbnail, first stage, density range, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24632, "Thumbnail, first stage, density range, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24760, "Thumbnail, first stage, density range, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24633, "Thumbnail, first stage, density range, type 9") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24761, "Thumbnail, first stage, density range, type 9, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24628, "Thumbnail, first stage, density range, indexed color") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24756, "Thumbnail, first stage, density range, indexed color, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24631, "Thumbnail, first stage, density range, indexed color, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24759, "Thumbnail, first stage, density range, indexed color, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24883, "Thumbnail, first stage, curves, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25011, "Thumbnail, first stage, curves, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24888, "Thumbnail, first stage, curves, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25016, "Thumbnail, first stage, curves, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24889, "Thumbnail, first stage, curves, type 9") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25017, "Thumbnail, first stage, curves, type 9, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24884, "Thumbnail, first stage, curves, indexed color") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25012, "Thumbnail, first stage, curves, indexed color, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24887, "Thumbnail, first stage, curves, indexed color, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25015, "Thumbnail, first stage, curves, indexed color, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25139, "Thumbnail, first stage, filter, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25267, "Thumbnail, first stage, filter, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25144, "Thumbnail, first stage, filter, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25272, "Thumbnail, first stage, filter, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25145, "Thumbnail, first stage, filter, type 9") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25273, "Thumbnail, first stage, filter, type 9, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25140, "Thumbnail, first stage, filter, indexed color") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25268, "Thumbnail, first stage, filter, indexed color, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25143, "Thumbnail, first stage, filter, indexed color, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25271, "Thumbnail, first stage, filter, indexed color, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25395, "Thumbnail, first stage, white and black points, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25523, "Thumbnail, first stage, white and black points, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25400, "Thumbnail, first stage, white and black points, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25528, "Thumbnail, first stage, white and black points, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25401, "Thumbnail, first stage, white and black points, type 9") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25529, "Thumbnail, first stage, white and black points, type 9, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25396, "Thumbnail, first stage, white and black points, indexed color") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25524, "Thumbnail, first stage, white and black points, indexed color, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25399, "Thumbnail, first stage, white and black points, indexed color, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25527, "Thumbnail, first stage, white and black points, indexed color, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25651, "Thumbnail, first stage, brightness and contrast, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25779, "Thumbnail, first stage, brightness and contrast, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25656, "Thumbnail, first stage, brightness and contrast, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25784, "Thumbnail, first stage, brightness and contrast, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25657, "Thumbnail, first stage, brightness and contrast, type 9") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25785, "Thumbnail, first stage, brightness and contrast, type 9, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25652, "Thumbnail, first stage, brightness and contrast, indexed color") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25780, "Thumbnail, first stage, brightness and contrast, indexed color, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25655, "Thumbnail, first stage, brightness and contrast, indexed color, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25783, "Thumbnail, first stage, brightness and contrast, indexed color, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25907, "Thumbnail, first stage, color correction, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (26035, "Thumbnail, first stage, color correction, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25912, "Thumbnail, first stage, color correction, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (26040, "Thumbnail, first stage, color correction, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25913, "Thumbnail, first stage, color correction, type 9") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (26041, "Thumbnail, first stage, color correction, type 9, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25908, "Thumbnail, first stage, color correction, indexed color") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (26036, "Thumbnail, first stage, color correction, indexed color, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25911, "Thumbnail, first stage, color correction, indexed color, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (26039, "Thumbnail, first stage, color correction, indexed color, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

// Second stages of indexed jobs (sequence image types 4 and 7): the tone,
// then the job's palette, which the preview window made; the display module
// shows the palette's colors. The dialog switches the palette module off
// while an event is handled and on again for the redraw at its end.

resource 'ssqN' (24644, "Thumbnail, density range, indexed color") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24772, "Thumbnail, density range, indexed color, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24647, "Thumbnail, density range, indexed color, second kind") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24775, "Thumbnail, density range, indexed color, second kind, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24900, "Thumbnail, curves, indexed color") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25028, "Thumbnail, curves, indexed color, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24903, "Thumbnail, curves, indexed color, second kind") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25031, "Thumbnail, curves, indexed color, second kind, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25156, "Thumbnail, filter, indexed color") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25284, "Thumbnail, filter, indexed color, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25159, "Thumbnail, filter, indexed color, second kind") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25287, "Thumbnail, filter, indexed color, second kind, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25412, "Thumbnail, white and black points, indexed color") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25540, "Thumbnail, white and black points, indexed color, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25415, "Thumbnail, white and black points, indexed color, second kind") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25543, "Thumbnail, white and black points, indexed color, second kind, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25668, "Thumbnail, brightness and contrast, indexed color") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25796, "Thumbnail, brightness and contrast, indexed color, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25671, "Thumbnail, brightness and contrast, indexed color, second kind") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25799, "Thumbnail, brightness and contrast, indexed color, second kind, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25924, "Thumbnail, color correction, indexed color") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (26052, "Thumbnail, color correction, indexed color, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25927, "Thumbnail, color correction, indexed color, second kind") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (26055, "Thumbnail, color correction, indexed color, second kind, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

// The LCH tool set ('ssqL', the same identifiers) for color jobs
// (sequence image types 3 tagged, 8 matched) on its own screens: white
// and black points (3), gradation (4), color cast (5), saturation (6),
// selective color (7). The first stage takes the source buffer through the
// classic curves, brightness and contrast the set keeps (0x198, into
// 'trgb'), from the scanner's colors to Lab ('cms ' kind 5) and to LCH
// ('lchc' 1) into 'tlch'; the second
// runs the LCH tools from there into 'tlc2' (the first stage's copy stays
// as it is for the next redraw), back to Lab and to the RGB destination
// (kind 9) into the display pixels. Tools the job does not use stand aside
// and copy.

resource 'ssqL' (25395, "Thumbnail, LCH first stage, white and black points, type 3") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25411, "Thumbnail, LCH, white and black points, type 3") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25523, "Thumbnail, LCH first stage, white and black points, type 3, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25539, "Thumbnail, LCH, white and black points, type 3, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25400, "Thumbnail, LCH first stage, white and black points, type 8") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25416, "Thumbnail, LCH, white and black points, type 8") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25528, "Thumbnail, LCH first stage, white and black points, type 8, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25544, "Thumbnail, LCH, white and black points, type 8, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25651, "Thumbnail, LCH first stage, gradation, type 3") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25667, "Thumbnail, LCH, gradation, type 3") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25779, "Thumbnail, LCH first stage, gradation, type 3, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25795, "Thumbnail, LCH, gradation, type 3, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25656, "Thumbnail, LCH first stage, gradation, type 8") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25672, "Thumbnail, LCH, gradation, type 8") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25784, "Thumbnail, LCH first stage, gradation, type 8, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25800, "Thumbnail, LCH, gradation, type 8, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25907, "Thumbnail, LCH first stage, color cast, type 3") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25923, "Thumbnail, LCH, color cast, type 3") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26035, "Thumbnail, LCH first stage, color cast, type 3, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26051, "Thumbnail, LCH, color cast, type 3, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25912, "Thumbnail, LCH first stage, color cast, type 8") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25928, "Thumbnail, LCH, color cast, type 8") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26040, "Thumbnail, LCH first stage, color cast, type 8, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26056, "Thumbnail, LCH, color cast, type 8, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26163, "Thumbnail, LCH first stage, saturation, type 3") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26179, "Thumbnail, LCH, saturation, type 3") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26291, "Thumbnail, LCH first stage, saturation, type 3, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26307, "Thumbnail, LCH, saturation, type 3, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26168, "Thumbnail, LCH first stage, saturation, type 8") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26184, "Thumbnail, LCH, saturation, type 8") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26296, "Thumbnail, LCH first stage, saturation, type 8, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26312, "Thumbnail, LCH, saturation, type 8, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26419, "Thumbnail, LCH first stage, selective color, type 3") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26435, "Thumbnail, LCH, selective color, type 3") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26547, "Thumbnail, LCH first stage, selective color, type 3, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26563, "Thumbnail, LCH, selective color, type 3, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26424, "Thumbnail, LCH first stage, selective color, type 8") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26440, "Thumbnail, LCH, selective color, type 8") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26552, "Thumbnail, LCH first stage, selective color, type 8, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26568, "Thumbnail, LCH, selective color, type 8, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

// Grey and bilevel jobs (sequence image types 2 and 10 grey, 0 line art, 1
// halftone): the source copy holds their area as grey samples in 'tgry',
// which the first stage leaves as it is. The second stage applies the
// job's tone into the display buffer, where the display module widens the
// grey samples to display pixels; line art takes its threshold and
// halftone its error diffusion on the toned samples ('tgr2') first, as
// bytes of black and white (display flag 0x2).
resource 'ssqN' (24626, "Thumbnail, first stage, density range, grey") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (24642, "Thumbnail, density range, grey") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24754, "Thumbnail, first stage, density range, grey, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (24770, "Thumbnail, density range, grey, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24634, "Thumbnail, first stage, density range, grey, no color management") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (24650, "Thumbnail, density range, grey, no color management") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24762, "Thumbnail, first stage, density range, grey, no color management, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (24778, "Thumbnail, density range, grey, no color management, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24882, "Thumbnail, first stage, curves, grey") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (24898, "Thumbnail, curves, grey") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25010, "Thumbnail, first stage, curves, grey, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25026, "Thumbnail, curves, grey, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24890, "Thumbnail, first stage, curves, grey, no color management") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (24906, "Thumbnail, curves, grey, no color management") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25018, "Thumbnail, first stage, curves, grey, no color management, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25034, "Thumbnail, curves, grey, no color management, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25138, "Thumbnail, first stage, filter, grey") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25154, "Thumbnail, filter, grey") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25266, "Thumbnail, first stage, filter, grey, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25282, "Thumbnail, filter, grey, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25146, "Thumbnail, first stage, filter, grey, no color management") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25162, "Thumbnail, filter, grey, no color management") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25274, "Thumbnail, first stage, filter, grey, no color management, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25290, "Thumbnail, filter, grey, no color management, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25394, "Thumbnail, first stage, white and black points, grey") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25410, "Thumbnail, white and black points, grey") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25522, "Thumbnail, first stage, white and black points, grey, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25538, "Thumbnail, white and black points, grey, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25402, "Thumbnail, first stage, white and black points, grey, no color management") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25418, "Thumbnail, white and black points, grey, no color management") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25530, "Thumbnail, first stage, white and black points, grey, no color management, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25546, "Thumbnail, white and black points, grey, no color management, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25650, "Thumbnail, first stage, brightness and contrast, grey") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25666, "Thumbnail, brightness and contrast, grey") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25778, "Thumbnail, first stage, brightness and contrast, grey, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25794, "Thumbnail, brightness and contrast, grey, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25658, "Thumbnail, first stage, brightness and contrast, grey, no color management") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25674, "Thumbnail, brightness and contrast, grey, no color management") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25786, "Thumbnail, first stage, brightness and contrast, grey, no color management, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25802, "Thumbnail, brightness and contrast, grey, no color management, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25136, "Thumbnail, first stage, filter, line art") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25152, "Thumbnail, filter, line art") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'tshl'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000022; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25264, "Thumbnail, first stage, filter, line art, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25280, "Thumbnail, filter, line art, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'tshl'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000022; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25648, "Thumbnail, first stage, threshold, line art") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25664, "Thumbnail, threshold, line art") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'tshl'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000022; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25776, "Thumbnail, first stage, threshold, line art, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25792, "Thumbnail, threshold, line art, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'tshl'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000022; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25137, "Thumbnail, first stage, filter, halftone") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25153, "Thumbnail, filter, halftone") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dffs'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000022; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25265, "Thumbnail, first stage, filter, halftone, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25281, "Thumbnail, filter, halftone, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dffs'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000022; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25649, "Thumbnail, first stage, brightness and contrast, halftone") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25665, "Thumbnail, brightness and contrast, halftone") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dffs'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000022; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25777, "Thumbnail, first stage, brightness and contrast, halftone, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqN' (25793, "Thumbnail, brightness and contrast, halftone, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dffs'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000022; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

// CMYK jobs (type 5) on the classic screens, as their scans are made: the
// job's contrast and brightness on the scanner's colors (0x18), the
// transform to the CMYK destination ('cms ' kind 1, evaluated exactly as a
// CMYK scan is) into 'tcmy', the CMYK set's levels and curves or gamma on
// the inks there (0x1E0, in place), shown through the transform from the
// CMYK destination to the display (kind 3); the first stage leaves the
// source as it is.

resource 'ssqN' (24629, "Thumbnail, first stage, density range, CMYK") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24645, "Thumbnail, density range, CMYK") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24757, "Thumbnail, first stage, density range, CMYK, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24773, "Thumbnail, density range, CMYK, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24885, "Thumbnail, first stage, curves, CMYK") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24901, "Thumbnail, curves, CMYK") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25013, "Thumbnail, first stage, curves, CMYK, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25029, "Thumbnail, curves, CMYK, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25141, "Thumbnail, first stage, filter, CMYK") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25157, "Thumbnail, filter, CMYK") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25269, "Thumbnail, first stage, filter, CMYK, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25285, "Thumbnail, filter, CMYK, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25397, "Thumbnail, first stage, white and black points, CMYK") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25413, "Thumbnail, white and black points, CMYK") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25525, "Thumbnail, first stage, white and black points, CMYK, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25541, "Thumbnail, white and black points, CMYK, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25653, "Thumbnail, first stage, brightness and contrast, CMYK") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25669, "Thumbnail, brightness and contrast, CMYK") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25781, "Thumbnail, first stage, brightness and contrast, CMYK, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25797, "Thumbnail, brightness and contrast, CMYK, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

// Lab jobs (type 6), as their scans are made: contrast and brightness on
// the scanner's colors, the transform to Lab ('cms ' kind 5) into 'tlab',
// the Lab set's lightness levels and curve or gamma there (in place), and
// from Lab to the display (kind 6).

resource 'ssqN' (24630, "Thumbnail, first stage, density range, Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24646, "Thumbnail, density range, Lab") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24758, "Thumbnail, first stage, density range, Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24774, "Thumbnail, density range, Lab, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24886, "Thumbnail, first stage, curves, Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24902, "Thumbnail, curves, Lab") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25014, "Thumbnail, first stage, curves, Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25030, "Thumbnail, curves, Lab, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25142, "Thumbnail, first stage, filter, Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25158, "Thumbnail, filter, Lab") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25270, "Thumbnail, first stage, filter, Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25286, "Thumbnail, filter, Lab, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25398, "Thumbnail, first stage, white and black points, Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25414, "Thumbnail, white and black points, Lab") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25526, "Thumbnail, first stage, white and black points, Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25542, "Thumbnail, white and black points, Lab, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25654, "Thumbnail, first stage, brightness and contrast, Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25670, "Thumbnail, brightness and contrast, Lab") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25782, "Thumbnail, first stage, brightness and contrast, Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25798, "Thumbnail, brightness and contrast, Lab, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

// The LCH tool set's density range and brightness and contrast (0), curves
// (1) and filter (2) for color jobs: their first stage runs on the job's
// colors as they are, so it leaves the source as it is, and the second
// takes it through the classic tone and the LCH space as the set's own
// screens do, so that the thumbnails show the job as its LCH scan makes
// it.

resource 'ssqL' (24627, "Thumbnail, LCH first stage, density range, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24643, "Thumbnail, LCH density range, type 3") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24755, "Thumbnail, LCH first stage, density range, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24771, "Thumbnail, LCH density range, type 3, high-depth preview") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24632, "Thumbnail, LCH first stage, density range, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24648, "Thumbnail, LCH density range, type 8") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24760, "Thumbnail, LCH first stage, density range, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24776, "Thumbnail, LCH density range, type 8, high-depth preview") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24883, "Thumbnail, LCH first stage, curves, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24899, "Thumbnail, LCH curves, type 3") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25011, "Thumbnail, LCH first stage, curves, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25027, "Thumbnail, LCH curves, type 3, high-depth preview") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24888, "Thumbnail, LCH first stage, curves, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24904, "Thumbnail, LCH curves, type 8") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25016, "Thumbnail, LCH first stage, curves, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25032, "Thumbnail, LCH curves, type 8, high-depth preview") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25139, "Thumbnail, LCH first stage, filter, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25155, "Thumbnail, LCH filter, type 3") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25267, "Thumbnail, LCH first stage, filter, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25283, "Thumbnail, LCH filter, type 3, high-depth preview") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25144, "Thumbnail, LCH first stage, filter, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25160, "Thumbnail, LCH filter, type 8") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25272, "Thumbnail, LCH first stage, filter, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25288, "Thumbnail, LCH filter, type 8, high-depth preview") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}


// Grey, CMYK and Lab jobs on the LCH tool set, as their LCH scans are made.
// Grey takes the classic curves, brightness and contrast (0x198), then the
// lightness tools, on its grey samples. CMYK and Lab take contrast and
// brightness on the scanner's colors (0x18) and go through the LCH space
// as color does (from the source on the set's classic screens, from the
// first stage's LCH copy on its own), then CMYK to the CMYK destination
// ('cms ' kind 10), its own set's curve or gamma there (0x180) and through
// it to the display (kind 3), Lab its own set's curve or gamma on the Lab
// image and from Lab to the display (kind 6).

resource 'ssqL' (24626, "Thumbnail, LCH first stage, density range, grey") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqL' (24642, "Thumbnail, LCH, density range, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24754, "Thumbnail, LCH first stage, density range, grey, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqL' (24770, "Thumbnail, LCH, density range, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24882, "Thumbnail, LCH first stage, curves, grey") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqL' (24898, "Thumbnail, LCH, curves, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25010, "Thumbnail, LCH first stage, curves, grey, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqL' (25026, "Thumbnail, LCH, curves, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25138, "Thumbnail, LCH first stage, filter, grey") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqL' (25154, "Thumbnail, LCH, filter, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25266, "Thumbnail, LCH first stage, filter, grey, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqL' (25282, "Thumbnail, LCH, filter, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25394, "Thumbnail, LCH first stage, white and black points, grey") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqL' (25410, "Thumbnail, LCH, white and black points, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25522, "Thumbnail, LCH first stage, white and black points, grey, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqL' (25538, "Thumbnail, LCH, white and black points, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25650, "Thumbnail, LCH first stage, gradation, grey") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqL' (25666, "Thumbnail, LCH, gradation, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25778, "Thumbnail, LCH first stage, gradation, grey, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
}

resource 'ssqL' (25794, "Thumbnail, LCH, gradation, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tgry'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tgr2'; word 1, 8, 0, 2; long 0; long 0;
  ostype 'dom '; long 0x80000024; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24629, "Thumbnail, LCH first stage, density range, CMYK") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24645, "Thumbnail, LCH, density range, CMYK") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24757, "Thumbnail, LCH first stage, density range, CMYK, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24773, "Thumbnail, LCH, density range, CMYK, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24885, "Thumbnail, LCH first stage, curves, CMYK") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24901, "Thumbnail, LCH, curves, CMYK") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25013, "Thumbnail, LCH first stage, curves, CMYK, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25029, "Thumbnail, LCH, curves, CMYK, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25141, "Thumbnail, LCH first stage, filter, CMYK") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25157, "Thumbnail, LCH, filter, CMYK") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25269, "Thumbnail, LCH first stage, filter, CMYK, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25285, "Thumbnail, LCH, filter, CMYK, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25397, "Thumbnail, LCH first stage, white and black points, CMYK") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25413, "Thumbnail, LCH, white and black points, CMYK") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25525, "Thumbnail, LCH first stage, white and black points, CMYK, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25541, "Thumbnail, LCH, white and black points, CMYK, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25653, "Thumbnail, LCH first stage, gradation, CMYK") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25669, "Thumbnail, LCH, gradation, CMYK") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25781, "Thumbnail, LCH first stage, gradation, CMYK, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25797, "Thumbnail, LCH, gradation, CMYK, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25909, "Thumbnail, LCH first stage, color cast, CMYK") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25925, "Thumbnail, LCH, color cast, CMYK") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26037, "Thumbnail, LCH first stage, color cast, CMYK, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26053, "Thumbnail, LCH, color cast, CMYK, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26165, "Thumbnail, LCH first stage, saturation, CMYK") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26181, "Thumbnail, LCH, saturation, CMYK") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26293, "Thumbnail, LCH first stage, saturation, CMYK, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26309, "Thumbnail, LCH, saturation, CMYK, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26421, "Thumbnail, LCH first stage, selective color, CMYK") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26437, "Thumbnail, LCH, selective color, CMYK") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26549, "Thumbnail, LCH first stage, selective color, CMYK, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26565, "Thumbnail, LCH, selective color, CMYK, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24630, "Thumbnail, LCH first stage, density range, Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24646, "Thumbnail, LCH, density range, Lab") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24758, "Thumbnail, LCH first stage, density range, Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24774, "Thumbnail, LCH, density range, Lab, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24886, "Thumbnail, LCH first stage, curves, Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24902, "Thumbnail, LCH, curves, Lab") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25014, "Thumbnail, LCH first stage, curves, Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25030, "Thumbnail, LCH, curves, Lab, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25142, "Thumbnail, LCH first stage, filter, Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25158, "Thumbnail, LCH, filter, Lab") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25270, "Thumbnail, LCH first stage, filter, Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25286, "Thumbnail, LCH, filter, Lab, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25398, "Thumbnail, LCH first stage, white and black points, Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25414, "Thumbnail, LCH, white and black points, Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25526, "Thumbnail, LCH first stage, white and black points, Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25542, "Thumbnail, LCH, white and black points, Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25654, "Thumbnail, LCH first stage, gradation, Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25670, "Thumbnail, LCH, gradation, Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25782, "Thumbnail, LCH first stage, gradation, Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25798, "Thumbnail, LCH, gradation, Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25910, "Thumbnail, LCH first stage, color cast, Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25926, "Thumbnail, LCH, color cast, Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26038, "Thumbnail, LCH first stage, color cast, Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26054, "Thumbnail, LCH, color cast, Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26166, "Thumbnail, LCH first stage, saturation, Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26182, "Thumbnail, LCH, saturation, Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26294, "Thumbnail, LCH first stage, saturation, Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26310, "Thumbnail, LCH, saturation, Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26422, "Thumbnail, LCH first stage, selective color, Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26438, "Thumbnail, LCH, selective color, Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26550, "Thumbnail, LCH first stage, selective color, Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26566, "Thumbnail, LCH, selective color, Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

// Indexed jobs (sequence image types 4 and 7) on the LCH tool set, as their
// LCH scans are made: the color jobs' stages, with the job's palette
// ('indc', made by the preview window) after the RGB destination, whose
// colors the display module shows. The dialog switches the palette module
// off while an event is handled and on again for the redraw at its end.

resource 'ssqL' (24628, "Thumbnail, LCH first stage, density range, indexed color") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24644, "Thumbnail, LCH density range, indexed color") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24756, "Thumbnail, LCH first stage, density range, indexed color, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24772, "Thumbnail, LCH density range, indexed color, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24884, "Thumbnail, LCH first stage, curves, indexed color") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24900, "Thumbnail, LCH curves, indexed color") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25012, "Thumbnail, LCH first stage, curves, indexed color, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25028, "Thumbnail, LCH curves, indexed color, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25140, "Thumbnail, LCH first stage, filter, indexed color") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25156, "Thumbnail, LCH filter, indexed color") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25268, "Thumbnail, LCH first stage, filter, indexed color, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25284, "Thumbnail, LCH filter, indexed color, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25396, "Thumbnail, LCH first stage, white and black points, indexed color") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25412, "Thumbnail, LCH, white and black points, indexed color") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25524, "Thumbnail, LCH first stage, white and black points, indexed color, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25540, "Thumbnail, LCH, white and black points, indexed color, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25652, "Thumbnail, LCH first stage, gradation, indexed color") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25668, "Thumbnail, LCH, gradation, indexed color") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25780, "Thumbnail, LCH first stage, gradation, indexed color, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25796, "Thumbnail, LCH, gradation, indexed color, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25908, "Thumbnail, LCH first stage, color cast, indexed color") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25924, "Thumbnail, LCH, color cast, indexed color") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26036, "Thumbnail, LCH first stage, color cast, indexed color, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26052, "Thumbnail, LCH, color cast, indexed color, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26164, "Thumbnail, LCH first stage, saturation, indexed color") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26180, "Thumbnail, LCH, saturation, indexed color") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26292, "Thumbnail, LCH first stage, saturation, indexed color, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26308, "Thumbnail, LCH, saturation, indexed color, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26420, "Thumbnail, LCH first stage, selective color, indexed color") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26436, "Thumbnail, LCH, selective color, indexed color") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26548, "Thumbnail, LCH first stage, selective color, indexed color, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26564, "Thumbnail, LCH, selective color, indexed color, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24631, "Thumbnail, LCH first stage, density range, indexed color, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24647, "Thumbnail, LCH density range, indexed color, second kind") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24759, "Thumbnail, LCH first stage, density range, indexed color, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24775, "Thumbnail, LCH density range, indexed color, second kind, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24887, "Thumbnail, LCH first stage, curves, indexed color, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24903, "Thumbnail, LCH curves, indexed color, second kind") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25015, "Thumbnail, LCH first stage, curves, indexed color, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25031, "Thumbnail, LCH curves, indexed color, second kind, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25143, "Thumbnail, LCH first stage, filter, indexed color, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25159, "Thumbnail, LCH filter, indexed color, second kind") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25271, "Thumbnail, LCH first stage, filter, indexed color, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25287, "Thumbnail, LCH filter, indexed color, second kind, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25399, "Thumbnail, LCH first stage, white and black points, indexed color, second kind") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25415, "Thumbnail, LCH, white and black points, indexed color, second kind") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25527, "Thumbnail, LCH first stage, white and black points, indexed color, second kind, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25543, "Thumbnail, LCH, white and black points, indexed color, second kind, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25655, "Thumbnail, LCH first stage, gradation, indexed color, second kind") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25671, "Thumbnail, LCH, gradation, indexed color, second kind") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25783, "Thumbnail, LCH first stage, gradation, indexed color, second kind, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25799, "Thumbnail, LCH, gradation, indexed color, second kind, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25911, "Thumbnail, LCH first stage, color cast, indexed color, second kind") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25927, "Thumbnail, LCH, color cast, indexed color, second kind") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26039, "Thumbnail, LCH first stage, color cast, indexed color, second kind, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26055, "Thumbnail, LCH, color cast, indexed color, second kind, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26167, "Thumbnail, LCH first stage, saturation, indexed color, second kind") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26183, "Thumbnail, LCH, saturation, indexed color, second kind") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26295, "Thumbnail, LCH first stage, saturation, indexed color, second kind, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26311, "Thumbnail, LCH, saturation, indexed color, second kind, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26423, "Thumbnail, LCH first stage, selective color, indexed color, second kind") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26439, "Thumbnail, LCH, selective color, indexed color, second kind") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26551, "Thumbnail, LCH first stage, selective color, indexed color, second kind, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26567, "Thumbnail, LCH, selective color, indexed color, second kind, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

// Color and indexed jobs on the LCH tool set whose filter works in the LCH
// space (sequence image types 9 tagged and 13 matched for color, 10 and 12
// for the two indexed kinds), as their LCH scans are made: the stages of the
// same kinds unfiltered, with the job's filter on the Lab image the LCH tools
// leave ('lchc' 2, into 'tlab') before the RGB destination. The filter
// writes into the LCH edit buffer, whose rows the way back to Lab has read
// by then, and the destination transform reads them from there. Without a
// filter named in the job the filter module copies, and the thumbnails are
// those of the unfiltered kinds.

resource 'ssqL' (24633, "Thumbnail, LCH first stage, density range, type 9, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24649, "Thumbnail, LCH density range, type 9, filtered in Lab") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24761, "Thumbnail, LCH first stage, density range, type 9, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24777, "Thumbnail, LCH density range, type 9, filtered in Lab, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24889, "Thumbnail, LCH first stage, curves, type 9, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24905, "Thumbnail, LCH curves, type 9, filtered in Lab") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25017, "Thumbnail, LCH first stage, curves, type 9, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25033, "Thumbnail, LCH curves, type 9, filtered in Lab, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25145, "Thumbnail, LCH first stage, filter, type 9, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25161, "Thumbnail, LCH filter, type 9, filtered in Lab") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25273, "Thumbnail, LCH first stage, filter, type 9, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25289, "Thumbnail, LCH filter, type 9, filtered in Lab, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25401, "Thumbnail, LCH first stage, white and black points, type 9, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25417, "Thumbnail, LCH, white and black points, type 9, filtered in Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25529, "Thumbnail, LCH first stage, white and black points, type 9, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25545, "Thumbnail, LCH, white and black points, type 9, filtered in Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25657, "Thumbnail, LCH first stage, gradation, type 9, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25673, "Thumbnail, LCH, gradation, type 9, filtered in Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25785, "Thumbnail, LCH first stage, gradation, type 9, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25801, "Thumbnail, LCH, gradation, type 9, filtered in Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25913, "Thumbnail, LCH first stage, color cast, type 9, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25929, "Thumbnail, LCH, color cast, type 9, filtered in Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26041, "Thumbnail, LCH first stage, color cast, type 9, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26057, "Thumbnail, LCH, color cast, type 9, filtered in Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26169, "Thumbnail, LCH first stage, saturation, type 9, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26185, "Thumbnail, LCH, saturation, type 9, filtered in Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26297, "Thumbnail, LCH first stage, saturation, type 9, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26313, "Thumbnail, LCH, saturation, type 9, filtered in Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26425, "Thumbnail, LCH first stage, selective color, type 9, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26441, "Thumbnail, LCH, selective color, type 9, filtered in Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26553, "Thumbnail, LCH first stage, selective color, type 9, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26569, "Thumbnail, LCH, selective color, type 9, filtered in Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24637, "Thumbnail, LCH first stage, density range, type 13, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24653, "Thumbnail, LCH density range, type 13, filtered in Lab") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24765, "Thumbnail, LCH first stage, density range, type 13, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24781, "Thumbnail, LCH density range, type 13, filtered in Lab, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24893, "Thumbnail, LCH first stage, curves, type 13, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24909, "Thumbnail, LCH curves, type 13, filtered in Lab") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25021, "Thumbnail, LCH first stage, curves, type 13, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25037, "Thumbnail, LCH curves, type 13, filtered in Lab, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25149, "Thumbnail, LCH first stage, filter, type 13, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25165, "Thumbnail, LCH filter, type 13, filtered in Lab") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25277, "Thumbnail, LCH first stage, filter, type 13, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25293, "Thumbnail, LCH filter, type 13, filtered in Lab, high-depth preview") {
  long 16;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25405, "Thumbnail, LCH first stage, white and black points, type 13, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25421, "Thumbnail, LCH, white and black points, type 13, filtered in Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25533, "Thumbnail, LCH first stage, white and black points, type 13, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25549, "Thumbnail, LCH, white and black points, type 13, filtered in Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25661, "Thumbnail, LCH first stage, gradation, type 13, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25677, "Thumbnail, LCH, gradation, type 13, filtered in Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25789, "Thumbnail, LCH first stage, gradation, type 13, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25805, "Thumbnail, LCH, gradation, type 13, filtered in Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25917, "Thumbnail, LCH first stage, color cast, type 13, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25933, "Thumbnail, LCH, color cast, type 13, filtered in Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26045, "Thumbnail, LCH first stage, color cast, type 13, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26061, "Thumbnail, LCH, color cast, type 13, filtered in Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26173, "Thumbnail, LCH first stage, saturation, type 13, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26189, "Thumbnail, LCH, saturation, type 13, filtered in Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26301, "Thumbnail, LCH first stage, saturation, type 13, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26317, "Thumbnail, LCH, saturation, type 13, filtered in Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26429, "Thumbnail, LCH first stage, selective color, type 13, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26445, "Thumbnail, LCH, selective color, type 13, filtered in Lab") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26557, "Thumbnail, LCH first stage, selective color, type 13, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26573, "Thumbnail, LCH, selective color, type 13, filtered in Lab, high-depth preview") {
  long 13;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24634, "Thumbnail, LCH first stage, density range, indexed color, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24650, "Thumbnail, LCH density range, indexed color, filtered in Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24762, "Thumbnail, LCH first stage, density range, indexed color, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24778, "Thumbnail, LCH density range, indexed color, filtered in Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24890, "Thumbnail, LCH first stage, curves, indexed color, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24906, "Thumbnail, LCH curves, indexed color, filtered in Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25018, "Thumbnail, LCH first stage, curves, indexed color, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25034, "Thumbnail, LCH curves, indexed color, filtered in Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25146, "Thumbnail, LCH first stage, filter, indexed color, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25162, "Thumbnail, LCH filter, indexed color, filtered in Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25274, "Thumbnail, LCH first stage, filter, indexed color, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25290, "Thumbnail, LCH filter, indexed color, filtered in Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25402, "Thumbnail, LCH first stage, white and black points, indexed color, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25418, "Thumbnail, LCH, white and black points, indexed color, filtered in Lab") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25530, "Thumbnail, LCH first stage, white and black points, indexed color, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25546, "Thumbnail, LCH, white and black points, indexed color, filtered in Lab, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25658, "Thumbnail, LCH first stage, gradation, indexed color, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25674, "Thumbnail, LCH, gradation, indexed color, filtered in Lab") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25786, "Thumbnail, LCH first stage, gradation, indexed color, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25802, "Thumbnail, LCH, gradation, indexed color, filtered in Lab, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25914, "Thumbnail, LCH first stage, color cast, indexed color, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25930, "Thumbnail, LCH, color cast, indexed color, filtered in Lab") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26042, "Thumbnail, LCH first stage, color cast, indexed color, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26058, "Thumbnail, LCH, color cast, indexed color, filtered in Lab, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26170, "Thumbnail, LCH first stage, saturation, indexed color, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26186, "Thumbnail, LCH, saturation, indexed color, filtered in Lab") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26298, "Thumbnail, LCH first stage, saturation, indexed color, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26314, "Thumbnail, LCH, saturation, indexed color, filtered in Lab, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26426, "Thumbnail, LCH first stage, selective color, indexed color, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26442, "Thumbnail, LCH, selective color, indexed color, filtered in Lab") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26554, "Thumbnail, LCH first stage, selective color, indexed color, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26570, "Thumbnail, LCH, selective color, indexed color, filtered in Lab, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24636, "Thumbnail, LCH first stage, density range, indexed color, second kind, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24652, "Thumbnail, LCH density range, indexed color, second kind, filtered in Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24764, "Thumbnail, LCH first stage, density range, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24780, "Thumbnail, LCH density range, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24892, "Thumbnail, LCH first stage, curves, indexed color, second kind, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24908, "Thumbnail, LCH curves, indexed color, second kind, filtered in Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25020, "Thumbnail, LCH first stage, curves, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25036, "Thumbnail, LCH curves, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25148, "Thumbnail, LCH first stage, filter, indexed color, second kind, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25164, "Thumbnail, LCH filter, indexed color, second kind, filtered in Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25276, "Thumbnail, LCH first stage, filter, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25292, "Thumbnail, LCH filter, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25404, "Thumbnail, LCH first stage, white and black points, indexed color, second kind, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25420, "Thumbnail, LCH, white and black points, indexed color, second kind, filtered in Lab") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25532, "Thumbnail, LCH first stage, white and black points, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25548, "Thumbnail, LCH, white and black points, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25660, "Thumbnail, LCH first stage, gradation, indexed color, second kind, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25676, "Thumbnail, LCH, gradation, indexed color, second kind, filtered in Lab") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25788, "Thumbnail, LCH first stage, gradation, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25804, "Thumbnail, LCH, gradation, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25916, "Thumbnail, LCH first stage, color cast, indexed color, second kind, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25932, "Thumbnail, LCH, color cast, indexed color, second kind, filtered in Lab") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26044, "Thumbnail, LCH first stage, color cast, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26060, "Thumbnail, LCH, color cast, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26172, "Thumbnail, LCH first stage, saturation, indexed color, second kind, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26188, "Thumbnail, LCH, saturation, indexed color, second kind, filtered in Lab") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26300, "Thumbnail, LCH first stage, saturation, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26316, "Thumbnail, LCH, saturation, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26428, "Thumbnail, LCH first stage, selective color, indexed color, second kind, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26444, "Thumbnail, LCH, selective color, indexed color, second kind, filtered in Lab") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26556, "Thumbnail, LCH first stage, selective color, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26572, "Thumbnail, LCH, selective color, indexed color, second kind, filtered in Lab, high-depth preview") {
  long 14;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

// CMYK jobs on the LCH tool set whose filter works in the LCH space
// (sequence image type 11), as their LCH scans are made: the stages of the
// unfiltered CMYK kind, with the job's filter on the Lab image the LCH tools
// leave ('lchc' 2, into 'tlab') before the transform to the CMYK
// destination. The filter writes into the LCH edit buffer, whose rows the
// way back to Lab has read by then, and the CMYK transform reads them from
// there. Without a filter named in the job the filter module copies, and
// the thumbnails are those of the unfiltered kind.

resource 'ssqL' (24635, "Thumbnail, LCH first stage, density range, CMYK, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24651, "Thumbnail, LCH, density range, CMYK, filtered in Lab") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24763, "Thumbnail, LCH first stage, density range, CMYK, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24779, "Thumbnail, LCH, density range, CMYK, filtered in Lab, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (24891, "Thumbnail, LCH first stage, curves, CMYK, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (24907, "Thumbnail, LCH, curves, CMYK, filtered in Lab") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25019, "Thumbnail, LCH first stage, curves, CMYK, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25035, "Thumbnail, LCH, curves, CMYK, filtered in Lab, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25147, "Thumbnail, LCH first stage, filter, CMYK, filtered in Lab") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25163, "Thumbnail, LCH, filter, CMYK, filtered in Lab") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25275, "Thumbnail, LCH first stage, filter, CMYK, filtered in Lab, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (25291, "Thumbnail, LCH, filter, CMYK, filtered in Lab, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25403, "Thumbnail, LCH first stage, white and black points, CMYK, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25419, "Thumbnail, LCH, white and black points, CMYK, filtered in Lab") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25531, "Thumbnail, LCH first stage, white and black points, CMYK, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25547, "Thumbnail, LCH, white and black points, CMYK, filtered in Lab, high-depth preview") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25659, "Thumbnail, LCH first stage, gradation, CMYK, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25675, "Thumbnail, LCH, gradation, CMYK, filtered in Lab") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25787, "Thumbnail, LCH first stage, gradation, CMYK, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25803, "Thumbnail, LCH, gradation, CMYK, filtered in Lab, high-depth preview") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25915, "Thumbnail, LCH first stage, color cast, CMYK, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25931, "Thumbnail, LCH, color cast, CMYK, filtered in Lab") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26043, "Thumbnail, LCH first stage, color cast, CMYK, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26059, "Thumbnail, LCH, color cast, CMYK, filtered in Lab, high-depth preview") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26171, "Thumbnail, LCH first stage, saturation, CMYK, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26187, "Thumbnail, LCH, saturation, CMYK, filtered in Lab") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26299, "Thumbnail, LCH first stage, saturation, CMYK, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26315, "Thumbnail, LCH, saturation, CMYK, filtered in Lab, high-depth preview") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26427, "Thumbnail, LCH first stage, selective color, CMYK, filtered in Lab") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26443, "Thumbnail, LCH, selective color, CMYK, filtered in Lab") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26555, "Thumbnail, LCH first stage, selective color, CMYK, filtered in Lab, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26571, "Thumbnail, LCH, selective color, CMYK, filtered in Lab, high-depth preview") {
  long 15;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x8000000A; long 0; ostype 'tlc2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'tcmy'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'tcm2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}
